/*
 * Converts between measured gamuts and coefficient matrices so that several batches can be made to
 * look alike. A gamut becomes a matrix T with one row of X, Y, Z per primary, and coefficients
 * become a matrix K scaled by 2047, so the shown gamut is K times T. Removing coefficients
 * multiplies by the inverse of K, and matching two gamuts solves for K. The batch functions first
 * recover the original primaries from the measurement, then derive a target, a temperature or new
 * coefficients from them. Failures travel as zero or non-finite gamuts until a caller checks them.
 */
#include "BatchCalculations.h"

#include "CalibMatrix.h"
#include "CalibMatrixCalculator.h"
#include "CoefMatrixOps.h"
#include "ColorTemperature.h"
#include "CommonGamut.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double WhiteX = 0.3127;
constexpr double WhiteY = 0.3291;
constexpr double ChromaStep = 0.003;
// Equals the distance between two points whose x and y both differ by one ChromaStep.
constexpr double ChromaThreshold = 0.004242640687119286; // 0.003 * sqrt(2)
constexpr double LumSpread = 0.05;
constexpr double LumLowered = 0.95;
constexpr int MinColorTemperature = 4000;
constexpr int MaxColorTemperature = 9500;

// Row p holds X, Y, Z of primary p. For Lum 900, x 0.69, y 0.30 this gives X 2070, Y 900, Z 30. A
// zero y makes the row non-finite, which isUsable later detects.
CalibMatrixPtr tristimulus(const GamutValues& g)
{
    CalibMatrixPtr m(new CalibMatrix(3, 3));
    for (int p = 0; p < 3; ++p) {
        const double lum = g[p * 3], x = g[p * 3 + 1], y = g[p * 3 + 2];
        m->at(p, 0) = lum * x / y;
        m->at(p, 1) = lum;
        m->at(p, 2) = lum * ((1 - x) - y) / y;
    }
    return m;
}

// Inverse of tristimulus: 2070, 900, 30 add up to 3000, giving back x 0.69 and y 0.30. A row whose
// sum is zero gives non-finite x and y.
GamutValues fromTristimulus(const CalibMatrix& m)
{
    GamutValues g;
    for (int p = 0; p < 3; ++p) {
        const double X = m.at(p, 0), Y = m.at(p, 1), Z = m.at(p, 2);
        g[p * 3] = Y;
        g[p * 3 + 1] = X / (Y + X + Z);
        g[p * 3 + 2] = Y / (Y + X + Z);
    }
    return g;
}

// Row p says how much of each original primary is lit when primary p is shown; 2047 maps to 1.0.
CalibMatrixPtr coefMatrix(const CoefValues& c)
{
    CalibMatrixPtr m(new CalibMatrix(3, 3));
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
            m->at(p, k) = c[p * 3 + k] / 2047.0;
    return m;
}

// A missing key yields a default value instead of inserting one, so the maps can stay const.
template <typename T>
T valueOr(const std::map<int, T>& map, int key)
{
    const auto it = map.find(key);
    return it == map.end() ? T() : it->second;
}

// Only the sizes are compared, not the keys. Unmeasured batches need no gamuts, because the
// built-in primaries replace them.
bool sizesFit(bool measured, const GamutMap& gamuts, const CoefMap& atMeasure, const CoefMap& current)
{
    if (!measured)
        return atMeasure.size() >= 2 && current.size() >= 2 && atMeasure.size() == current.size();
    return gamuts.size() >= 2 && atMeasure.size() == gamuts.size() && current.size() == gamuts.size();
}

// The gamut the first batch shows now.
GamutValues shownGamutOfFirst(bool measured, const GamutMap& gamuts, const CoefMap& atMeasure,
                              const CoefMap& current)
{
    // First means the smallest key, as std::map is ordered. The size check must come before this
    // call, since begin() of an empty map cannot be dereferenced.
    const CoefValues firstCurrent = current.begin()->second;
    if (!measured)
        return applyCoefToGamut(builtInPrimaries(), firstCurrent);
    const int firstKey = gamuts.begin()->first;
    // The measurement was taken with coefficients active, so they are divided out before the
    // current ones are applied.
    const GamutValues original = calcGamutWithoutCoef(gamuts.begin()->second, valueOr(atMeasure, firstKey));
    return applyCoefToGamut(original, firstCurrent);
}

// Looks for INT_MIN as the sign of a failed conversion; it has to run before clamping, while the
// marker is still in place.
bool hasUnconvertible(const CoefValues& c)
{
    for (int i = 0; i < 9; ++i)
        if (c[i] == std::numeric_limits<int>::min())
            return true;
    return false;
}

// Recognises the zero gamut that calcGamutWithoutCoef returns for a singular coefficient matrix.
bool isAllZero(const GamutValues& g)
{
    for (int i = 0; i < 9; ++i)
        if (g[i] != 0)
            return false;
    return true;
}

} // namespace

bool GamutValues::isUsable() const
{
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(v[i]))
            return false;
    // Elements 2, 5 and 8 are the y values, by which tristimulus divides.
    return v[2] != 0 && v[5] != 0 && v[8] != 0;
}

GamutValues builtInPrimaries()
{
    GamutValues g;
    const double values[9] = {900, 0.69, 0.30, 1800, 0.17, 0.74, 300, 0.13, 0.08};
    for (int i = 0; i < 9; ++i)
        g[i] = values[i];
    return g;
}

// The coefficients must be the left factor: each row of K then mixes whole rows of T, which are
// the primaries.
GamutValues applyCoefToGamut(const GamutValues& g, const CoefValues& c)
{
    CalibMatrixCalculator calc;
    CalibMatrixPtr t = tristimulus(g);
    CalibMatrixPtr k = coefMatrix(c);
    CalibMatrixPtr shown(calc.multiply(k.get(), t.get()));
    return fromTristimulus(*shown);
}

// Solves K times original = g for the original gamut. A singular K has no solution and gives an
// all-zero gamut.
GamutValues calcGamutWithoutCoef(const GamutValues& g, const CoefValues& c)
{
    CalibMatrixCalculator calc;
    CalibMatrixPtr k = coefMatrix(c);
    CalibMatrixPtr inv(calc.inverse(k.get()));
    if (!inv)
        return GamutValues();
    CalibMatrixPtr t = tristimulus(g);
    CalibMatrixPtr original(calc.multiply(inv.get(), t.get()));
    return fromTristimulus(*original);
}

// Finds M with M times T1 = T2, so M = T2 times the inverse of T1, scaled by 2047. If the
// primaries of g1 are linearly dependent, a default CoefValues is returned.
CoefValues calcCoefToTargetGamut(const GamutValues& g1, const GamutValues& g2)
{
    CalibMatrixCalculator calc;
    CalibMatrixPtr t1 = tristimulus(g1);
    CalibMatrixPtr inv(calc.inverse(t1.get()));
    CoefValues out;
    if (!inv)
        return out;
    CalibMatrixPtr t2 = tristimulus(g2);
    CalibMatrixPtr m(calc.multiply(t2.get(), inv.get()));
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            out[p * 3 + c] = truncToInt(m->at(p, c) * 2047);
    return out;
}

double calcGamutColorTemperature(const GamutValues& g)
{
    double lw = 0, xw = 0, yw = 0;
    mixPrimariesToWhite(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], lw, xw, yw);
    return calcCctFromXy(float(xw), float(yw));
}

// Finds the brightest white of the given temperature, in steps of 10 down from the present
// luminance sum, that no primary has to exceed its own luminance for. The chromaticities of g are
// kept; only the three luminances change.
GamutValues limitWhiteForColorTemperature(const GamutValues& g, int temperature)
{
    double xw = 0, yw = 0;
    cctToXy(temperature, xw, yw);
    double w = g[0] + g[3] + g[6];
    double lr = 0, lg = 0, lb = 0;
    auto required = [&](double white) {
        calcPrimaryLuminances(lr, g[1], g[2], lg, g[4], g[5], lb, g[7], g[8], white, xw, yw);
    };
    auto tooMuch = [&] { return lr > g[0] || lg > g[3] || lb > g[6]; };
    required(w);
    // The luminances are linear in the white: jump close to the answer and
    // step the last few tens as the step-of-10 loop would.
    if (tooMuch() && w > 0) {
        double fit = w;
        const double need[3] = {lr, lg, lb};
        const double have[3] = {g[0], g[3], g[6]};
        // Each overloaded primary limits the white to w * have / need, and the smallest limit
        // wins.
        for (int i = 0; i < 3; ++i)
            if (need[i] > have[i] && need[i] > 0)
                fit = std::fmin(fit, w * have[i] / need[i]);
        // One step is held back so that the loop below makes the final decision. With w 3000, red
        // needing 1000 and having 900, fit is 2700, so 29 steps lead to 2710 and the loop goes on
        // to 2700.
        const double steps = std::floor((w - fit) / 10) - 1;
        if (std::isfinite(steps) && steps > 0)
            w -= 10 * steps;
        required(w);
    }
    while (tooMuch() && w > 0) {
        w -= 10;
        required(w);
    }
    if (w <= 0 && tooMuch())
        lr = lg = lb = 0;
    GamutValues out = g;
    out[0] = lr;
    out[3] = lg;
    out[6] = lb;
    return out;
}

// Each batch contributes one triangle of its original primaries, in key order; the common triangle
// is then flattened back into the nine-value layout.
GamutValues calcCommonGamutOfBatches(const GamutMap& originals)
{
    std::vector<PrimaryTriangle> list;
    for (const auto& entry : originals) {
        const GamutValues& g = entry.second;
        list.emplace_back(ColorSample(PrimaryRed, g[0], g[1], g[2]), ColorSample(PrimaryGreen, g[3], g[4], g[5]),
                          ColorSample(PrimaryBlue, g[6], g[7], g[8]));
    }
    const PrimaryTriangle common = commonTriangleOfList(list);
    GamutValues out;
    const ColorSample* samples[3] = {&common.red, &common.green, &common.blue};
    for (int p = 0; p < 3; ++p) {
        out[p * 3] = samples[p]->lum;
        out[p * 3 + 1] = samples[p]->x;
        out[p * 3 + 2] = samples[p]->y;
    }
    return out;
}

// Starts from the reference and eases each primary separately where the batches differ too much,
// judged by the largest difference between any two batches.
GamutValues calcTargetGamut(const GamutMap& originals, const GamutValues& reference)
{
    double dl[3] = {0, 0, 0}, dc[3] = {0, 0, 0}, lmax[3] = {0, 0, 0};
    for (const auto& a : originals)
        for (const auto& b : originals)
            for (int p = 0; p < 3; ++p) {
                const GamutValues &i = a.second, &j = b.second;
                dl[p] = std::fmax(dl[p], std::fabs(i[p * 3] - j[p * 3]));
                const double dx = i[p * 3 + 1] - j[p * 3 + 1], dy = i[p * 3 + 2] - j[p * 3 + 2];
                dc[p] = std::fmax(dc[p], std::sqrt(dx * dx + dy * dy));
                lmax[p] = std::fmax(lmax[p], i[p * 3]);
            }
    GamutValues out = reference;
    for (int p = 0; p < 3; ++p) {
        // The luminance is lowered once the spread reaches 5 percent of the brightest batch: 1000
        // against 940 lowers it, 1000 against 960 does not.
        if (!(lmax[p] * LumSpread > dl[p]))
            out[p * 3] = LumLowered * reference[p * 3];
        if (ChromaThreshold > dc[p])
            continue;
        const double x = reference[p * 3 + 1], y = reference[p * 3 + 2];
        double nx = x, ny = y;
        // The primary moves 0.003 along its line to the white point. Red at 0.69, 0.30 becomes
        // 0.687 and about 0.3002, because y follows the slope of that line.
        if (p == 0) {
            nx = x - ChromaStep;
            ny = y - ChromaStep * (y - WhiteY) / (x - WhiteX);
        } else if (p == 1) {
            // Green steps in y and derives x, so the divisor is its height above white rather than
            // a possibly small x difference.
            ny = y - ChromaStep;
            nx = x - ChromaStep * (x - WhiteX) / (y - WhiteY);
        } else {
            nx = x + ChromaStep;
            ny = y + ChromaStep * (y - WhiteY) / (x - WhiteX);
        }
        out[p * 3 + 1] = nx;
        out[p * 3 + 2] = ny;
    }
    return out;
}

bool calcBatchResultCoefs(bool measured, bool hasReference, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                          int referenceKey, CoefMap& out)
{
    if (!measured) {
        if (coefsAtMeasure.size() < 2)
            return false;
        // insert keeps an entry that out already holds for a key, here and in the other functions
        // that fill a map, so callers wanting fresh results pass an empty map.
        for (const auto& entry : coefsAtMeasure)
            out.insert(entry);
        return true;
    }
    if (gamuts.size() < 2 || gamuts.size() != coefsAtMeasure.size())
        return false;
    GamutMap originals;
    for (const auto& entry : coefsAtMeasure) {
        // A key without a gamut gets zeros, whose division by y gives non-finite values, so
        // mismatched keys end in a false return here.
        const GamutValues original = calcGamutWithoutCoef(valueOr(gamuts, entry.first), entry.second);
        if (!original.isUsable() || isAllZero(original))
            return false;
        originals[entry.first] = original;
    }
    CoefMap results;
    if (!hasReference) {
        const GamutValues target = calcTargetGamut(originals, calcCommonGamutOfBatches(originals));
        if (!target.isUsable())
            return false;
        for (const auto& entry : originals)
            results[entry.first] = calcCoefToTargetGamut(entry.second, target);
    } else {
        // With a reference, the other batches are fitted to its original primaries, while the
        // reference keeps the coefficients it was measured with.
        const GamutValues reference = valueOr(originals, referenceKey);
        for (const auto& entry : originals)
            results[entry.first] = entry.first == referenceKey ? valueOr(coefsAtMeasure, entry.first)
                                                               : calcCoefToTargetGamut(entry.second, reference);
    }
    // Results are gathered locally and copied only after every batch has passed, so a late failure
    // leaves out untouched.
    CoefMap clamped;
    for (const auto& entry : results) {
        if (hasUnconvertible(entry.second))
            return false;
        CoefValues c;
        clampCoefMatrix(entry.second, c);
        if (!isCoefMatrixInvertible(c))
            return false;
        clamped[entry.first] = c;
    }
    for (const auto& entry : clamped)
        out.insert(entry);
    return true;
}

// Treats all batches as now looking like the first one, and divides each batch's current
// coefficients out of that shared gamut. A batch with a singular matrix gets an all-zero gamut,
// and the result is still true.
bool calcBatchGamuts(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure, const CoefMap& current,
                     GamutMap& out, GamutValues& reference)
{
    if (!sizesFit(measured, gamuts, coefsAtMeasure, current))
        return false;
    reference = shownGamutOfFirst(measured, gamuts, coefsAtMeasure, current);
    for (const auto& entry : current)
        out.insert({entry.first, calcGamutWithoutCoef(reference, entry.second)});
    return true;
}

bool calcBatchColorTemperature(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                               const CoefMap& current, int& temperature)
{
    // Set before the size check, so a false return leaves 0 rather than an old value.
    temperature = 0;
    if (!sizesFit(measured, gamuts, coefsAtMeasure, current))
        return false;
    temperature = truncToInt(calcGamutColorTemperature(shownGamutOfFirst(measured, gamuts, coefsAtMeasure, current)));
    return true;
}

// A false return has two meanings: with a bad temperature or bad sizes nothing is added, whereas
// with a coefficient out of range out still receives the results for every batch.
bool calcColorTempAdjustCoefs(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                              const CoefMap& current, int temperature, CoefMap& out)
{
    if (temperature < MinColorTemperature || temperature > MaxColorTemperature)
        return false;
    if (!sizesFit(measured, gamuts, coefsAtMeasure, current))
        return false;
    const GamutValues shown = shownGamutOfFirst(measured, gamuts, coefsAtMeasure, current);
    const GamutValues white = limitWhiteForColorTemperature(shown, temperature);
    // Only luminances differ between the two gamuts, so this is in effect a diagonal matrix: red
    // lowered from 900 to 810 gives 0.9 * 2047, about 1842.
    const CoefValues a = calcCoefToTargetGamut(shown, white);
    bool inRange = true;
    for (const auto& entry : current) {
        const CoefValues c = multiplyCoefMatrices(entry.second, a);
        out.insert({entry.first, c});
        for (int i = 0; i < 9 && inRange; ++i)
            inRange = c[i] >= 0 && c[i] <= CoefValues::One;
    }
    return inRange;
}
