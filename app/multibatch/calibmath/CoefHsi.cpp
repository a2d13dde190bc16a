#include "CoefHsi.h"

#include "CoefValues.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

bool inRange(int v)
{
    return static_cast<unsigned>(v) <= static_cast<unsigned>(CoefValues::One);
}

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

} // namespace

void rgbToHsi(int r, int g, int b, double& hue, double& saturation, double& intensity)
{
    const double R = r / 2047.0, G = g / 2047.0, B = b / 2047.0;
    const double lo = std::min({R, G, B}), hi = std::max({R, G, B});
    intensity = (R + G + B) / 3;
    if (lo == hi) {
        hue = 0;
        saturation = 0;
        return;
    }
    const double num = ((R - G) + (R - B)) / 2;
    const double den = std::sqrt((R - G) * (R - G) + (G - B) * (R - B));
    const double theta = std::acos(std::clamp(num / den, -1.0, 1.0)) * 180.0 / Pi;
    hue = B > G ? 360 - theta : theta;
    saturation = 1 - 3 * lo / (R + G + B);
}

void hsiToRgb(double H, double S, double I, int& r, int& g, int& b)
{
    double R = 0, G = 0, B = 0;
    if (S == 0) {
        R = G = B = I;
    } else {
        const int sector = static_cast<int>(std::floor(H / 60));
        if (sector == 0 || sector == 1) {
            B = I * (1 - S);
            R = I * (1 + S * std::cos(rad(H)) / std::cos(rad(60 - H)));
            G = 3 * I - (R + B);
        } else if (sector == 2 || sector == 3) {
            R = I * (1 - S);
            G = I * (1 + S * std::cos(rad(H - 120)) / std::cos(rad(180 - H)));
            B = 3 * I - (R + G);
        } else if (sector == 4 || sector == 5) {
            G = I * (1 - S);
            B = I * (1 + S * std::cos(rad(H - 240)) / std::cos(rad(300 - H)));
            R = 3 * I - (G + B);
        }
    }
    r = truncToInt(R * 2047);
    g = truncToInt(G * 2047);
    b = truncToInt(B * 2047);
}

bool coefRowToHsiValues(int primary, int r, int g, int b, int triple[3], double& hue, double& saturation,
                        double& intensity)
{
    hue = saturation = intensity = 0;
    if (!inRange(r) || !inRange(g) || !inRange(b))
        return false;
    double H = 0, S = 0, I = 0;
    rgbToHsi(r, g, b, H, S, I);
    hue = (primary == 0 && H >= 345) ? H - 360 : H;
    saturation = S;
    intensity = I;
    double position = 0;
    switch (primary) {
    case 0:
        if (H > 15 && H < 345)
            return false;
        position = ((H >= 345 ? H - 360 : H) + 15) * 2047 / 30;
        break;
    case 1:
        if (H < 105 || H > 135)
            return false;
        position = (H - 105) * 2047 / 30;
        break;
    case 2:
        if (H < 225 || H > 255)
            return false;
        position = (H - 225) * 2047 / 30;
        break;
    default:
        return false;
    }
    if (S < 0 || S > 1 || I < 0 || I > 1)
        return false;
    triple[0] = truncToInt(position);
    triple[1] = truncToInt(S * 2047);
    triple[2] = truncToInt(I * 2047);
    return true;
}

bool coefRowToHsi(int primary, int r, int g, int b, int triple[3])
{
    double h, s, i;
    return coefRowToHsiValues(primary, r, g, b, triple, h, s, i);
}

bool hsiToCoefRowValues(int primary, const int triple[3], int& r, int& g, int& b, double& hue,
                        double& saturation, double& intensity)
{
    hue = saturation = intensity = 0;
    if (!inRange(triple[0]) || !inRange(triple[1]) || !inRange(triple[2]))
        return false;
    const double S = triple[1] / 2047.0, I = triple[2] / 2047.0;
    double H = 0;
    switch (primary) {
    case 0:
        H = triple[0] * 30.0 / 2047 - 15;
        if (H < 0)
            H += 360;
        break;
    case 1:
        H = triple[0] * 30.0 / 2047 + 105;
        break;
    case 2:
        H = triple[0] * 30.0 / 2047 + 225;
        break;
    default:
        saturation = S;
        intensity = I;
        return false;
    }
    hue = H;
    saturation = S;
    intensity = I;
    if ((primary == 0 && H > 15 && H < 345) || (primary == 1 && (H < 105 || H > 135))
        || (primary == 2 && (H < 225 || H > 255)))
        return false;
    if (S < 0 || S > 1 || I < 0 || I > 1)
        return false;
    hsiToRgb(H, S, I, r, g, b);
    return inRange(r) && inRange(g) && inRange(b);
}

bool hsiToCoefRow(int primary, const int triple[3], int& r, int& g, int& b)
{
    double h, s, i;
    return hsiToCoefRowValues(primary, triple, r, g, b, h, s, i);
}
