#include "ColorTemperature.h"

#include "CalibMatrix.h"
#include "CalibMatrixCalculator.h"

#include <cmath>
#include <iostream>

const CctIsotemperatureRow kCctIsotemperatureTable[kCctIsotemperatureRows] = {
    {1667, 0.3371, 0.36051, -113.8},     {1695, 0.3339, 0.3604, -67.9148},    {1724, 0.3307, 0.3604, -47.312},
    {1739, 0.3292, 0.36038, -40.41},     {1754, 0.3276, 0.3603, -35.8251},    {1786, 0.3243, 0.3602, -28.3306},
    {1818, 0.32119, 0.36011, -23.2},     {1852, 0.3179, 0.3599, -19.6059},    {1887, 0.3146, 0.3597, -16.7841},
    {1905, 0.3131, 0.35968, -15.56},     {1923, 0.3114, 0.3595, -14.5844},    {1961, 0.3082, 0.3593, -12.7837},
    {2000, 0.30496, 0.35906, -11.29},    {2041, 0.3016, 0.3587, -10.0914},    {2083, 0.2983, 0.3584, -9.0647},
    {2105, 0.29676, 0.35822, -8.572},    {2128, 0.295, 0.358, -8.1613},       {2174, 0.2918, 0.3575, -7.3967},
    {2222, 0.28854, 0.35713, -6.711},    {2273, 0.2852, 0.3566, -6.1341},     {2326, 0.2819, 0.356, -5.6116},
    {2353, 0.28032, 0.35575, -5.365},    {2381, 0.2786, 0.3554, -5.1511},     {2439, 0.2753, 0.3547, -4.7368},
    {2500, 0.2721, 0.35405, -4.355},     {2564, 0.2688, 0.3532, -4.0284},     {2632, 0.2659, 0.3548, -3.7218},
    {2667, 0.26394, 0.35198, -3.576},    {2703, 0.2623, 0.3515, -3.446},      {2778, 0.259, 0.3505, -3.1944},
    {2857, 0.25585, 0.34948, -2.96},     {2941, 0.2526, 0.3483, -2.7542},     {3030, 0.2494, 0.3471, -2.5605},
    {3077, 0.24787, 0.34653, -2.465},    {3125, 0.2462, 0.3464, -2.3814},     {3226, 0.2432, 0.3445, -2.2164},
    {3333, 0.24005, 0.34306, -2.061},    {3448, 0.2369, 0.3415, -1.9236},     {3571, 0.2339, 0.3398, -1.7928},
    {3636, 0.23243, 0.33901, -1.728},    {3704, 0.2309, 0.3381, -1.6705},     {3846, 0.228, 0.3363, -1.5576},
    {4000, 0.22507, 0.33436, -1.45},     {4167, 0.2222, 0.3323, -1.3533},     {4348, 0.2194, 0.3302, -1.2613},
    {4444, 0.21804, 0.32906, -1.216},    {4545, 0.2166, 0.3279, -1.1754},     {4762, 0.21, 0.3255, -1.0945},
    {5000, 0.2114, 0.32309, -1.017},     {5263, 0.2088, 0.3205, -0.9481},     {5556, 0.2064, 0.3178, -0.8814},
    {5714, 0.20523, 0.31645, -0.8484},   {5882, 0.2045, 0.3158, -0.8191},     {6250, 0.2018, 0.3122, -0.7605},
    {6667, 0.1996, 0.30913, -0.7043},    {7143, 0.1975, 0.3061, -0.654},      {7692, 0.1955, 0.303, -0.6058},
    {8000, 0.19461, 0.30139, -0.5817},   {8333, 0.1936, 0.2999, -0.5607},     {9091, 0.1919, 0.2965, -0.5187},
    {10000, 0.19031, 0.29325, -0.4787},  {11111, 0.18879, 0.28995, -0.4426},  {12500, 0.18739, 0.28666, -0.4094},
    {14286, 0.18611, 0.2834, -0.379},    {16667, 0.18494, 0.2802, -0.3515},   {20000, 0.18388, 0.27708, -0.3267},
    {25000, 0.18293, 0.27407, -0.3047},  {33333, 0.18208, 0.27118, -0.2854},  {50000, 0.18132, 0.26845, -0.2687},
    {100000, 0.18065, 0.26589, -0.2548}, {1000000, 0.1801, 0.2635, -0.2434},
};

void mixPrimariesToWhite(double L1, double x1, double y1, double L2, double x2, double y2, double L3, double x3,
                         double y3, double& Lw, double& xw, double& yw)
{
    const double q1 = L1 / y1;
    const double q2 = L2 / y2;
    const double q3 = L3 / y3;
    const double X = x1 * q1 + x2 * q2 + x3 * q3;
    const double Y = L1 + L2 + L3;
    const double Z = q1 * (1 - x1 - y1) + q2 * (1 - x2 - y2) + q3 * (1 - x3 - y3);
    Lw = Y;
    xw = X / (X + Y + Z);
    yw = Y / (X + Y + Z);
}

namespace {

double det2(CalibMatrixCalculator& calc, double a, double b, double c, double d)
{
    CalibMatrix m(2, 2);
    m.at(0, 0) = a;
    m.at(0, 1) = b;
    m.at(1, 0) = c;
    m.at(1, 1) = d;
    return calc.determinant(&m);
}

double det3(CalibMatrixCalculator& calc, const double (&e)[3][3])
{
    CalibMatrix m(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.at(r, c) = e[r][c];
    return calc.determinant(&m);
}

} // namespace

void calcPrimaryLuminances(double& L1, double x1, double y1, double& L2, double x2, double y2, double& L3, double x3,
                           double y3, double Lw, double xw, double yw)
{
    CalibMatrixCalculator calc;
    const double d = det2(calc, 1 - xw, -xw, yw, yw);
    const double Xw = det2(calc, xw * Lw, -xw, Lw - yw * Lw, yw) / d;
    const double Zw = det2(calc, 1 - xw, xw * Lw, yw, Lw - yw * Lw) / d;
    const double base[3][3] = {{1, 1, 1},
                               {x1 / y1, x2 / y2, x3 / y3},
                               {(1 - x1 - y1) / y1, (1 - x2 - y2) / y2, (1 - x3 - y3) / y3}};
    const double rhs[3] = {Lw, Xw, Zw};
    const double d3 = det3(calc, base);
    double out[3];
    for (int i = 0; i < 3; ++i) {
        double m[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = c == i ? rhs[r] : base[r][c];
        out[i] = det3(calc, m) / d3;
    }
    L1 = out[0];
    L2 = out[1];
    L3 = out[2];
}

double calcCctFromXy(float x, float y)
{
    const double n = (double(x) - 0.329) / (double(y) - 0.187);
    return 669 * std::pow(n, 4) - 779 * std::pow(n, 3) + 3660 * n * n - 7047 * n + 5652;
}

double xyToCctRobertson(double x, double y, int& cct)
{
    cct = 0;
    const double den = -2 * x + 12 * y + 3;
    const double u = 4 * x / den;
    const double v = 6 * y / den;
    bool found = false;
    for (int i = 0; i + 1 < kCctIsotemperatureRows; ++i) {
        const CctIsotemperatureRow& a = kCctIsotemperatureTable[i];
        const CctIsotemperatureRow& b = kCctIsotemperatureTable[i + 1];
        const double di = ((v - a.v) - (u - a.u) * a.t) / std::sqrt(1 + a.t * a.t);
        const double dj = ((v - b.v) - (u - b.u) * b.t) / std::sqrt(1 + b.t * b.t);
        if (di / dj > 0)
            continue;
        const double m = (b.v - a.v) / (b.u - a.u);
        // Rows 1 and 2 share v: the foot of the perpendicular on a level chord is u itself.
        const double up = m == 0 ? u : ((u / m + v) - (a.v - m * a.u)) / (m + 1 / m);
        const double f = (up - a.u) / (b.u - a.u);
        const double t = a.T + f * (b.T - a.T);
        // An undefined ratio (a point on both lines) still brackets; a NaN
        // temperature would not fit an int.
        cct = std::isfinite(t) && std::fabs(t) < 2147483647.0 ? static_cast<int>(t) : 0;
        found = true;
    }
    return found ? 0.0 : -1.0;
}

bool calcDaylightXy(double T, double& x, double& y)
{
    if (T > 7000 && T <= 25000) {
        x = -2.0064e9 / (T * T * T) + 1.9018e6 / (T * T) + 247.48 / T + 0.23704;
    } else if (T >= 4000 && T <= 7000) {
        x = -4.6070e9 / (T * T * T) + 2.9678e6 / (T * T) + 99.11 / T + 0.244063;
    } else {
        x = 0;
        y = 0;
        return false;
    }
    y = -3.0 * x * x + 2.87 * x - 0.275;
    return true;
}

void cctToXy(int T, double& x, double& y)
{
    x = 0;
    y = 0;
    if (T < 1668 || T > 999999) {
        std::cout << "The current Temperature are not within the scope:" << std::endl;
        return;
    }
    for (int i = 0; i + 1 < kCctIsotemperatureRows; ++i) {
        const CctIsotemperatureRow& a = kCctIsotemperatureTable[i];
        const CctIsotemperatureRow& b = kCctIsotemperatureTable[i + 1];
        if ((b.T - T) * (a.T - T) > 0)
            continue;
        const double f = (T - a.T) / (b.T - a.T);
        const double u = a.u + f * (b.u - a.u);
        const double m = (b.v - a.v) / (b.u - a.u);
        const double v = a.v + m * (u - a.u);
        x = 3 * u / (2 * u - 8 * v + 4);
        y = (4 * x / u + 2 * x - 3) / 12;
        return;
    }
}
