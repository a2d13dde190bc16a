#pragma once

#include <QByteArray>
#include <QRect>

// The bytes the seam queue writes to a receiving card: the area adjust
// record (register 0x0100/0x0024, little-endian; 2048 stands for 1.0) in
// its 45-byte form with the mode word and its 41-byte restore form, the
// wait after each record, and the linear gamma table.
class SeamAreaRecord
{
public:
    static constexpr int FullSize = 45;
    static constexpr int RestoreSize = 41;
    static constexpr int GammaTableSize = 1024;
    static constexpr int MinimumDelayMs = 10;
    // The coefficient field is 16 bits wide; 0 would write a dark area.
    static constexpr int MinCoefficient = 1;
    static constexpr int MaxCoefficient = 0xFFFF;
    // What the coefficients give for a factor whose result does not fit.
    static constexpr int NoCoefficient = -1;

    // trunc(factor x 2048) and trunc(2048 / factor), computed in double so
    // that a float such as 0.8 gives 2559 and not a rounded 2560.
    // NoCoefficient when the result is not MinCoefficient..MaxCoefficient
    // (NaN, infinite, 0 or less, or too large or small): a file's factor may
    // be anything, so the range is checked before converting.
    static int coefficient(double factor);
    static int reciprocalCoefficient(double factor);
    // Both coefficients fit: a factor that can be written, restored and repealed.
    static bool isWritableFactor(double factor);
    // 0x5000 + (trunc(value x 2048) & 0x0FFF); the word of 1.0 (0x5800) for
    // a value without a coefficient.
    static quint16 applyWord(double currentAdjustValue);

    static QByteArray full(const QRect& area, int coefficient, quint16 word);
    static QByteArray restore(const QRect& area, int coefficient);
    // (18 n - 1) / 100 ms for a 45-byte record of n lamp points, at least 10;
    // 10 for any other record.
    static int delayMs(const QByteArray& record);
    static QByteArray linearGammaTable();
};
