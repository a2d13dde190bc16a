#pragma once

#include <QList>
#include <QObject>

#include <memory>

class CalibMatrix;
class RGBCIE;

// The 3 x 3 conversion matrix of colour restore: C = (T . O^-1)^T, with O
// and T the tristimulus rows of the original and target primaries. C turns
// a pixel meant for the target gamut into the drive of the screen's own
// primaries. Class-level operations only.
class ColorRestoreCalcultor : public QObject
{
    Q_OBJECT

public:
    ColorRestoreCalcultor() = default;

    // Null when a set is missing, has no red, green or blue, or cannot carry
    // a matrix: a chromaticity y or luminance at or below 0, a non-finite
    // value, primaries on one line, or a non-finite result.
    static std::unique_ptr<CalibMatrix> calcCoefMatrix(const RGBCIE* original, const RGBCIE* target);
    static double roundToFourDecimals(double value);

    // The matrix list of a colour restore record: each coefficient times
    // 256, cut toward zero to a signed 16-bit word, row by row with a zero
    // after each row, then four zeros. Empty when a coefficient is not
    // finite or falls outside what a word holds (-128 .. 128).
    static QList<quint16> coefficientWords(const CalibMatrix& matrix);

    // Whether the set's primaries can stand as the rows of a tristimulus
    // matrix (see calcCoefMatrix).
    static bool isUsablePrimarySet(const RGBCIE* set);
};
