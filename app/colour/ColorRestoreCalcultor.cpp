/*
 * Derives the 3x3 matrix that relates an original set of red, green and blue primaries to a target
 * set, and packs such a matrix into 16-bit words. Both sets are checked first, then turned into
 * tristimulus matrices and combined through an inverse. Failure is reported as a null matrix or an
 * empty word list, so callers must test for both.
 */
#include "ColorRestoreCalcultor.h"

#include "CIEValue.h"
#include "ColourLog.h"
#include "RGBCIE.h"
#include "calibmath/CalibMatrix.h"
#include "calibmath/CalibMatrixCalculator.h"

#include <QString>

#include <cmath>

namespace {
// Below this the three primaries are taken as lying on one line.
constexpr double MinimumTriangleArea = 1e-6;

// Cy must be above zero because the tristimulus conversion divides by it; a null pointer counts as
// unusable.
bool usableValue(const CIEValue* value)
{
    return value && std::isfinite(value->Cx()) && std::isfinite(value->Cy()) && std::isfinite(value->Lum())
           && value->Cy() > 0 && value->Lum() > 0;
}

void fillTristimulusRow(CalibMatrix& matrix, int row, const CIEValue* value)
{
    const double x = value->Cx();
    const double y = value->Cy();
    const double lum = value->Lum();
    // Turns x, y and luminance into X, Y, Z: x 0.64, y 0.33, luminance 33 give 64, 33 and 3.
    matrix.at(row, 0) = (lum * x) / y;
    matrix.at(row, 1) = lum;
    matrix.at(row, 2) = (lum * ((1 - x) - y)) / y;
}

CalibMatrixPtr tristimulus(const RGBCIE* set)
{
    auto matrix = std::make_unique<CalibMatrix>(3, 3);
    fillTristimulusRow(*matrix, 0, set->getRLed());
    fillTristimulusRow(*matrix, 1, set->getGLed());
    fillTristimulusRow(*matrix, 2, set->getBLed());
    return matrix;
}
} // namespace

bool ColorRestoreCalcultor::isUsablePrimarySet(const RGBCIE* set)
{
    if (!set || !usableValue(set->getRLed()) || !usableValue(set->getGLed()) || !usableValue(set->getBLed()))
        return false;
    const CIEValue* r = set->getRLed();
    const CIEValue* g = set->getGLed();
    const CIEValue* b = set->getBLed();
    // Half the cross product of two edges: corners (0.64, 0.33), (0.30, 0.60) and (0.15, 0.06)
    // give about 0.112. Primaries on one line give 0 and could not be inverted.
    const double area
        = std::fabs((g->Cx() - r->Cx()) * (b->Cy() - r->Cy()) - (b->Cx() - r->Cx()) * (g->Cy() - r->Cy())) / 2;
    return area >= MinimumTriangleArea;
}

std::unique_ptr<CalibMatrix> ColorRestoreCalcultor::calcCoefMatrix(const RGBCIE* original, const RGBCIE* target)
{
    if (!isUsablePrimarySet(original) || !isUsablePrimarySet(target)) {
        qCDebug(lcColour) << "no coefficient matrix: a colour set is missing or degenerate";
        return nullptr;
    }
    const CalibMatrixPtr o = tristimulus(original);
    const CalibMatrixPtr t = tristimulus(target);
    CalibMatrixCalculator calculator;
    const CalibMatrixPtr inverse(calculator.inverse(o.get()));
    if (!inverse)
        return nullptr;
    const CalibMatrixPtr product(calculator.multiply(t.get(), inverse.get()));
    if (!product)
        return nullptr;
    // Primaries are rows up to here; after the transpose each column belongs to one target
    // primary.
    std::unique_ptr<CalibMatrix> result(calculator.transpose(product.get()));
    for (int m = 0; m < 3; ++m) {
        for (int n = 0; n < 3; ++n) {
            // The exact-pivot inverse lets a NaN pivot through: no such matrix leaves here.
            if (!std::isfinite(result->at(m, n)))
                return nullptr;
            qCDebug(lcColour) << "(*coefMatrix)[m, n].................." << result->at(m, n);
        }
    }
    return result;
}

double ColorRestoreCalcultor::roundToFourDecimals(double value)
{
    // Rounds by way of text, so 0.123456 becomes 0.1235.
    return QString::number(value, 'f', 4).toDouble();
}

QList<quint16> ColorRestoreCalcultor::coefficientWords(const CalibMatrix& matrix)
{
    if (matrix.rows() != 3 || matrix.cols() != 3)
        return {};
    QList<quint16> words;
    for (int m = 0; m < 3; ++m) {
        for (int n = 0; n < 3; ++n) {
            // Cut toward zero, but a product within rounding noise of a whole
            // number is that number: an identity computed as 0.99999999
            // must still give 256.
            const double raw = matrix.at(m, n) * 256.0;
            const double nearest = std::round(raw);
            const double scaled = std::fabs(raw - nearest) < 1e-6 ? nearest : std::trunc(raw);
            // The range is that of a signed 16-bit word: 1.5 gives 384, -0.5 gives -128, stored as
            // 65408, while 128.0 gives 32768 and voids the whole list.
            if (!std::isfinite(scaled) || scaled < -32768.0 || scaled > 32767.0)
                return {};
            words.append(quint16(qint16(scaled)));
        }
        // A zero closes each row of three, making 12 words; the loop below pads them to 16.
        words.append(0);
    }
    while (words.size() < 16)
        words.append(0);
    return words;
}
