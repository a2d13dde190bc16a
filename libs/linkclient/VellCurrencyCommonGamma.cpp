// Gamma curves and tables of VellCurrencyCommon.

#include "VellCurrencyCommon.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Levels = 256;

// Depths above 16 bits carry no more than the 16-bit output scale, and a
// depth below 1 has no scale at all; both are clamped, which also keeps the
// quantisation shift within 0 to 15.
int clampedDepth(int grayDepth)
{
    return qBound(1, grayDepth, 16);
}

// The pure power curve leaves the dark end flat (many levels on one output);
// raising every level below its index lifts it, and a moving average smooths
// the knee where the raised part meets the curve.
void fullLift(double *c)
{
    int last = 1;
    for (int j = 1; j < Levels; ++j) {
        if (c[j] < j) {
            c[j] = j;
            last = j;
        }
    }
    int lo, mid, hi;
    if (last <= 4) {
        lo = 2, mid = 3, hi = 4;
    } else if (last > 100) {
        lo = 66, mid = 99, hi = 132;
    } else {
        const int t = last / 3;
        lo = 2 * t, mid = 3 * t, hi = 4 * t;
    }
    double smoothed[Levels];
    for (int k = lo; k < hi; ++k) {
        const int n = k < mid ? 2 + (k - lo) : 2 + (mid - lo) - (k - mid);
        const int half = n / 2;
        const int third = n / 3;
        smoothed[k] = 0.2 * (c[k - half] + c[k - third] + c[k] + c[k + third] + c[k + half]);
    }
    for (int k = lo; k < hi; ++k)
        c[k] = smoothed[k];
}

void weightedLift(double *c, double top)
{
    double edge = 0;
    for (int j = 1; j < Levels && c[j] < j; ++j)
        edge = c[j];
    const double p0 = top >= 65535 ? 3.0 : 3.0 / std::pow(std::log2(65535.0 / top), 0.4);
    const double p = p0 > edge ? p0 : edge;
    const double weight = (p - p0) / p;
    for (int j = 1; j < Levels; ++j) {
        if (c[j] < j)
            c[j] = (3 * c[j] + weight * j + p0) / 4;
    }
}

// Replaces the last levels by a parabola from 234 up to the top so that the
// bright end reaches the top without a kink.
void smoothEnds(double *c, double g, double top)
{
    const double y = (2 * top + c[234]) / 3;
    for (int i = 0; i <= 234; ++i)
        c[i] = y * std::pow(i / 234.0, g + 0.2);
    const double k = (g - 0.2) * y / -9828.0;
    const double b = (top - y) / 21.0 - 489.0 * k;
    const double cc = top - 65025.0 * k - 255.0 * b;
    for (int i = 235; i < Levels; ++i)
        c[i] = std::min(k * i * i + b * i + cc, top);
}

// A gamma of 0 or below (or not a number) would leave the range between the
// two end values or convert an infinity to int; the entry stays within them.
int toLevelValue(double value, int low, int high)
{
    if (std::isnan(value))
        return low;
    return int(qBound(double(std::min(low, high)), value, double(std::max(low, high))));
}

} // namespace

int *VellCurrencyCommon::CountGammaCurve(int *count, double gamma, int grayDepth, double ratio,
                                         bool endSmoothing, bool weightedLiftFlag, int maximum)
{
    const double g = (gamma >= 1 && gamma <= 4) ? gamma : 2.8;
    const bool darkEnd = g > 1;
    const int depth = clampedDepth(grayDepth);
    const double scale = std::pow(2.0, depth);
    const int shift = 16 - depth;
    const double r = (ratio >= 0 && ratio <= 1) ? ratio : 1.0;
    double top = scale * r - 1;
    if (top < 1023)
        top = 1023;

    double c[Levels];
    for (int i = 0; i < Levels; ++i)
        c[i] = top * std::pow(i / 255.0, g);

    if (endSmoothing && darkEnd)
        smoothEnds(c, g, top);
    if (darkEnd) {
        if (weightedLiftFlag)
            weightedLift(c, top);
        else
            fullLift(c);
    }

    int *values = new int[Levels];
    for (int i = 0; i < Levels; ++i) {
        int v = int(std::trunc(c[i] * (65535.0 / top) + 0.5));
        v = int(std::trunc(v * r));
        v = int((quint32(v) >> shift) << shift);
        if (maximum != 0 && v > maximum)
            v = maximum;
        values[i] = v;
    }
    if (count)
        *count = Levels;
    return values;
}

int *VellCurrencyCommon::CountGammaCurve(int *count, double gamma, int grayDepth, double ratio,
                                         bool endSmoothing, bool weightedLiftFlag,
                                         LowGrayQueryMode lowGrayMode, GrayRealizeType realizeType,
                                         int maximum)
{
    int *values = CountGammaCurve(count, gamma, grayDepth, ratio, endSmoothing, weightedLiftFlag,
                                  maximum);
    if (lowGrayMode != 1 && lowGrayMode != 2 && realizeType != 3)
        return values;

    // The first lit level becomes the base itself, and the dark levels that
    // follow are lifted by it until the curve rises on its own above 511.
    // Comparing with the lifted level before keeps the curve rising where the
    // walk stops.
    const int base = GetGammaBaseParameters(grayDepth, lowGrayMode, realizeType);
    bool first = true;
    int walkEnd = Levels;
    for (int i = 0; i < Levels; ++i) {
        int &v = values[i];
        if (v == 0)
            continue;
        if (first) {
            v = base;
            first = false;
            continue;
        }
        if (v > values[i - 1] && v > 511) {
            walkEnd = i;
            break;
        }
        v += base;
    }
    for (int i = 0; i < walkEnd; ++i) {
        if (values[i] > 65535)
            values[i] = 65535;
    }
    return values;
}

int VellCurrencyCommon::GetGammaBaseParameters(int grayDepth, LowGrayQueryMode lowGrayMode,
                                               GrayRealizeType realizeType)
{
    if (grayDepth < 1 || grayDepth > 16)
        return 0;
    if (lowGrayMode == 1 || realizeType == 3)
        return 1 << (18 - grayDepth);
    if (lowGrayMode == 2)
        return 1 << (19 - grayDepth);
    return 0;
}

void VellCurrencyCommon::GetGammaTable(int *values, int count, QByteArray *table)
{
    if (!table)
        return;
    if (count <= 0 || !values) {
        table->clear();
        return;
    }
    table->resize(2 * count);
    char *out = table->data();
    for (int i = 0; i < count; ++i) {
        const quint16 v = quint16(quint32(values[i]) & 0xFFFF);
        out[2 * i] = char(v & 0xFF);
        out[2 * i + 1] = char(v >> 8);
    }
}

QByteArray VellCurrencyCommon::GetGammaTable(QByteArray bytes)
{
    QByteArray table(2 * bytes.size(), '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        const qint8 value = qint8(bytes.at(i));
        table[2 * i] = char(value);
        table[2 * i + 1] = char(value < 0 ? 0xFF : 0x00);
    }
    return table;
}

QByteArray VellCurrencyCommon::GetGammaValue(int startLevel, int endLevel, int lowValue,
                                             int highValue, double gamma)
{
    const int start = qBound(0, startLevel, 255);
    const int end = qBound(0, endLevel, 255);
    const int low = qBound(0, lowValue, 65535);
    const int high = qBound(0, highValue, 65535);

    int entries[Levels];
    for (int j = 0; j < Levels; ++j)
        entries[j] = low;
    if (start < end) {
        for (int j = start; j <= end; ++j) {
            const double x = double(j - start) / double(end - start);
            entries[j] = toLevelValue(std::trunc(low + (high - low) * std::pow(x, gamma) + 0.5), low,
                                      high);
        }
    }
    for (int j = end; j < Levels; ++j)
        entries[j] = high;

    // Sixteen-bit entries do not fit one byte each: two bytes per entry, low
    // byte first, as the curve route delivers them.
    QByteArray table;
    GetGammaTable(entries, Levels, &table);
    return table;
}

QByteArray VellCurrencyCommon::GetGammaValue(int startLevel, int lowValue, double gamma)
{
    return GetGammaValue(startLevel, 255, lowValue, 65535, gamma);
}
