#include "CoefMatrixOps.h"

#include "CalibMatrix.h"
#include "CalibMatrixCalculator.h"
#include "CoefHsi.h"

#include <algorithm>
#include <cmath>
#include <limits>

int truncToInt(double value)
{
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

namespace {

// Column-wise: element (i, j) = coefficient j * 3 + i.
CalibMatrixPtr transposedMatrix(const CoefValues& c)
{
    CalibMatrixPtr m(new CalibMatrix(3, 3));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m->at(i, j) = c[j * 3 + i];
    return m;
}

bool inRange(int v)
{
    return static_cast<unsigned>(v) <= static_cast<unsigned>(CoefValues::One);
}

} // namespace

bool isCoefMatrixUsable(const CoefValues& c, int tolerance)
{
    tolerance = std::max(0, tolerance);
    for (int i = 0; i < 9; ++i)
        if (c[i] < -tolerance || c[i] > CoefValues::One + tolerance)
            return false;
    return isCoefMatrixInvertible(coefMatrixToSend(c));
}

CoefValues coefMatrixToSend(const CoefValues& c)
{
    CoefValues out = c;
    for (int i = 0; i < 9; ++i)
        out[i] = std::max(0, out[i]);
    return out;
}

void clampCoefMatrix(const CoefValues& in, CoefValues& out)
{
    out = in;
    for (int i = 0; i < 9; ++i) {
        if (out[i] < 0)
            out[i] = 0;
        if (out[i] > CoefValues::One)
            out[i] = CoefValues::One;
    }
}

bool isCoefMatrixInvertible(const CoefValues& c)
{
    CalibMatrixCalculator calc;
    CalibMatrixPtr m = transposedMatrix(c);
    CalibMatrixPtr inv(calc.inverse(m.get()));
    return inv != nullptr;
}

CoefValues calcRelativeCoefMatrix(const CoefValues& a, const CoefValues& b)
{
    if (a == b)
        return CoefValues::identity();
    CalibMatrixCalculator calc;
    CalibMatrixPtr at = transposedMatrix(a);
    CalibMatrixPtr inv(calc.inverse(at.get()));
    if (!inv)
        return a;
    CalibMatrixPtr bt = transposedMatrix(b);
    CalibMatrixPtr product(calc.multiply(inv.get(), bt.get()));
    CalibMatrixPtr r(calc.transpose(product.get()));
    CalibMatrixPtr scaled(calc.scale(r.get(), CoefValues::One));
    // The transpose of the column-wise product is B A^-1 row by row.
    CoefValues out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i * 3 + j] = truncToInt(scaled->at(i, j));
    return out;
}

CoefValues multiplyCoefMatrices(const CoefValues& a, const CoefValues& b)
{
    CoefValues out;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += (b[p * 3 + k] / 2047.0) * (a[k * 3 + c] / 2047.0);
            out[p * 3 + c] = truncToInt(2047.0 * sum);
        }
    return out;
}

void initCoefLimitsWithSums(CoefLimits& out)
{
    for (int k = 1; k <= 9; ++k) {
        out.minOf(k) = 0;
        out.maxOf(k) = CoefValues::One;
    }
    for (int k = 10; k <= 12; ++k) {
        out.minOf(k) = 0;
        out.maxOf(k) = 3 * CoefValues::One;
    }
}

void calcCoefLimits(const CoefValues& c, CoefLimits& out)
{
    initRgbCoefLimits(out);
    const int others[3] = {c[3] + c[6], c[1] + c[7], c[2] + c[5]};
    for (int i = 0; i < 3; ++i) {
        out.minOf(10 + i) = others[i];
        out.maxOf(10 + i) = others[i] + CoefValues::One;
    }
}

void initRgbCoefLimits(CoefLimits& out)
{
    for (int k = 1; k <= 9; ++k) {
        out.minOf(k) = 0;
        out.maxOf(k) = CoefValues::One;
    }
}

void initHsiCoefLimits(CoefLimits& out)
{
    initRgbCoefLimits(out);
}

bool setCoefByKind(int kind, const int value[3], CoefValues& c)
{
    if (kind < 1 || kind > 9)
        return false;
    const int v = value[(kind - 1) % 3];
    if (!inRange(v))
        return false;
    c[kind - 1] = v;
    return true;
}

bool setCoefWithSumByKind(int kind, const int value[3], CoefValues& c)
{
    if (kind >= 1 && kind <= 9)
        return setCoefByKind(kind, value, c);
    if (kind < 10 || kind > 12)
        return false;
    const int col = kind - 10;
    const int diag = col * 4; // elements 0, 4, 8
    const int others = c[col] + c[col + 3] + c[col + 6] - c[diag];
    const int v = value[col];
    if (v < others || v > others + CoefValues::One)
        return false;
    c[diag] = v - others;
    return true;
}

bool setCoefByHsiKind(int kind, const int triple[3], CoefValues& c)
{
    if (kind < 13 || kind > 21)
        return false;
    const int primary = (kind - 13) / 3;
    int r = 0, g = 0, b = 0;
    if (!hsiToCoefRow(primary, triple, r, g, b))
        return false;
    c[primary * 3] = r;
    c[primary * 3 + 1] = g;
    c[primary * 3 + 2] = b;
    return true;
}
