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

    // trunc(factor x 2048) and trunc(2048 / factor), computed in double so
    // that a float such as 0.8 gives 2559 and not a rounded 2560.
    static int coefficient(double factor);
    static int reciprocalCoefficient(double factor);
    // 0x5000 + (trunc(value x 2048) & 0x0FFF).
    static quint16 applyWord(double currentAdjustValue);

    static QByteArray full(const QRect& area, int coefficient, quint16 word);
    static QByteArray restore(const QRect& area, int coefficient);
    // (18 n - 1) / 100 ms for a 45-byte record of n lamp points, at least 10;
    // 10 for any other record.
    static int delayMs(const QByteArray& record);
    static QByteArray linearGammaTable();
};
