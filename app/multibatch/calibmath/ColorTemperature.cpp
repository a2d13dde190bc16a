#include "ColorTemperature.h"

#include "CalibMatrix.h"
#include "CalibMatrixCalculator.h"

#include <cmath>
#include <iostream>

const CctIsotemperatureRow kCctIsotemperatureTable[kCctIsotemperatureRows] = {
    {1667, 0.3372, 0.36051, -115.5},      {1695, 0.33407, 0.36048, -67.958},     {1724, 0.33092, 0.36042, -47.332},
    {1739, 0.32932, 0.36038, -40.819},    {1754, 0.32775, 0.36034, -35.836},     {1786, 0.32448, 0.36024, -28.337},
    {1818, 0.32131, 0.36012, -23.349},    {1852, 0.31805, 0.35996, -19.608},     {1887, 0.3148, 0.35978, -16.785},
    {1905, 0.31318, 0.35968, -15.613},    {1923, 0.31158, 0.35958, -14.585},     {1961, 0.3083, 0.35934, -12.784},
    {2000, 0.30505, 0.35907, -11.324},    {2041, 0.30176, 0.35876, -10.091},     {2083, 0.29852, 0.35842, -9.0644},
    {2105, 0.29687, 0.35823, -8.6007},    {2128, 0.29518, 0.35803, -8.1609},     {2174, 0.29191, 0.35761, -7.3962},
    {2222, 0.28864, 0.35715, -6.7291},    {2273, 0.28532, 0.35663, -6.1335},     {2326, 0.28201, 0.35606, -5.611},
    {2353, 0.28039, 0.35577, -5.3757},    {2381, 0.27875, 0.35546, -5.1504},     {2439, 0.27546, 0.35479, -4.7361},
    {2500, 0.27218, 0.35407, -4.3633},    {2564, 0.26891, 0.35329, -4.0277},     {2632, 0.26561, 0.35244, -3.7211},
    {2667, 0.26399, 0.35199, -3.5801},    {2703, 0.26236, 0.35153, -3.4453},     {2778, 0.25913, 0.35055, -3.1937},
    {2857, 0.25591, 0.34951, -2.9645},    {2941, 0.25271, 0.34838, -2.7535},     {3030, 0.24952, 0.34718, -2.5598},
    {3077, 0.24792, 0.34655, -2.468},     {3125, 0.24635, 0.3459, -2.3807},      {3226, 0.2432, 0.34453, -2.2157},
    {3333, 0.24011, 0.34308, -2.0641},    {3448, 0.23703, 0.34154, -1.9229},     {3571, 0.23399, 0.3399, -1.7921},
    {3636, 0.23248, 0.33904, -1.7301},    {3704, 0.23097, 0.33815, -1.6698},     {3846, 0.22802, 0.33633, -1.5569},
    {4000, 0.22511, 0.33439, -1.4512},    {4167, 0.22225, 0.33234, -1.3525},     {4348, 0.21945, 0.3302, -1.2606},
    {4444, 0.21808, 0.32909, -1.217},     {4545, 0.21671, 0.32795, -1.1747},     {4762, 0.21403, 0.32558, -1.0938},
    {5000, 0.21142, 0.32312, -1.0182},    {5263, 0.20889, 0.32054, -0.94732},    {5556, 0.20644, 0.31785, -0.88064},
    {5714, 0.20525, 0.31648, -0.84907},   {5882, 0.20408, 0.31507, -0.81835},    {6250, 0.2018, 0.31218, -0.75968},
    {6667, 0.19962, 0.3092, -0.70467},    {7143, 0.19754, 0.30614, -0.65317},    {7692, 0.19557, 0.30301, -0.60498},
    {8000, 0.19462, 0.30141, -0.58204},   {8333, 0.19371, 0.2998, -0.55991},     {9091, 0.19195, 0.29655, -0.51789},
    {10000, 0.19032, 0.29326, -0.47888},  {11111, 0.1888, 0.28997, -0.44278},    {12500, 0.1874, 0.28668, -0.40955},
    {14286, 0.18611, 0.28342, -0.37915},  {16667, 0.18494, 0.28021, -0.35156},   {20000, 0.18388, 0.27709, -0.32675},
    {25000, 0.18293, 0.27407, -0.3047},   {33333, 0.18208, 0.27119, -0.28539},   {50000, 0.18133, 0.26846, -0.26876},
    {100000, 0.18066, 0.26589, -0.25479}, {1000000, 0.18012, 0.26375, -0.24443},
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
        // Between the two lines by the point's distances from them, which
        // holds off the locus too, where the lines fan out; and in reciprocal
        // temperature, in which the locus is nearly uniform (steps in kelvin
        // miss by some 20 K in the 9091-10000 K pair).
        const double f = di == dj ? 0.0 : di / (di - dj);
        const double t = 1 / (1 / a.T + f * (1 / b.T - 1 / a.T));
        // An undefined ratio (a point on both lines) still brackets; a NaN
        // temperature would not fit an int.
        cct = std::isfinite(t) && std::fabs(t) < 2147483647.0 ? static_cast<int>(std::lround(t)) : 0;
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
        // In reciprocal temperature, as the converter reads the table back.
        const double f = (1.0 / T - 1 / a.T) / (1 / b.T - 1 / a.T);
        const double u = a.u + f * (b.u - a.u);
        const double m = (b.v - a.v) / (b.u - a.u);
        const double v = a.v + m * (u - a.u);
        x = 3 * u / (2 * u - 8 * v + 4);
        y = (4 * x / u + 2 * x - 3) / 12;
        return;
    }
}
