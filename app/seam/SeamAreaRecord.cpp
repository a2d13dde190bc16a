/*
 * Builds the byte records and the gamma table that go to a receiving card, and works out the pause
 * that follows a record. Factors become 16-bit coefficients first; both record forms then share
 * one head, to which the longer form adds four bytes. Nothing here keeps state.
 */
#include "SeamAreaRecord.h"

#include <cmath>

namespace {

void putWord(QByteArray& bytes, int offset, quint16 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

quint16 wordAt(const QByteArray& bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

// Fills bytes 0 to 8 and the three diagonal words, at 9, 19 and 29; the other bytes stay zero. The
// size must be at least 31 for the last word to fit.
QByteArray head(const QRect& area, int coefficient, int size)
{
    QByteArray bytes(size, '\0');
    bytes[0] = char(0x01);
    putWord(bytes, 1, quint16(area.left()));
    putWord(bytes, 3, quint16(area.top()));
    putWord(bytes, 5, quint16(area.width()));
    putWord(bytes, 7, quint16(area.height()));
    // The diagonal (0,0), (1,1), (2,2) of the 4 x 4 matrix at 9 + 8r + 2c.
    for (int i = 0; i < 3; ++i)
        putWord(bytes, 9 + 8 * i + 2 * i, quint16(coefficient));
    return bytes;
}

// Converting a double outside int is undefined: compared first, NaN fails
// both comparisons.
int fitting(double value)
{
    const double whole = std::trunc(value);
    return whole >= SeamAreaRecord::MinCoefficient && whole <= SeamAreaRecord::MaxCoefficient
               ? int(whole)
               : SeamAreaRecord::NoCoefficient;
}

} // namespace

int SeamAreaRecord::coefficient(double factor)
{
    return fitting(factor * 2048.0);
}

int SeamAreaRecord::reciprocalCoefficient(double factor)
{
    return factor > 0.0 ? fitting(2048.0 / factor) : NoCoefficient;
}

bool SeamAreaRecord::isWritableFactor(double factor)
{
    return coefficient(factor) != NoCoefficient && reciprocalCoefficient(factor) != NoCoefficient;
}

quint16 SeamAreaRecord::applyWord(double currentAdjustValue)
{
    const int value = coefficient(currentAdjustValue);
    // The mask keeps 12 bits: 2.0 gives 4096, whose low bits are 0, and so 0x5000.
    return quint16(0x5000 + ((value == NoCoefficient ? 0x0800 : value) & 0x0FFF));
}

QByteArray SeamAreaRecord::full(const QRect& area, int coef, quint16 word)
{
    QByteArray bytes = head(area, coef, FullSize);
    bytes[41] = char(0x05);
    putWord(bytes, 42, word);
    bytes[44] = char(0x00);
    return bytes;
}

QByteArray SeamAreaRecord::restore(const QRect& area, int coef)
{
    return head(area, coef, RestoreSize);
}

int SeamAreaRecord::delayMs(const QByteArray& record)
{
    if (record.size() != FullSize)
        return MinimumDelayMs;
    // A 1 x 256 line gives (4608 - 1) / 100 = 46 ms; one point gives 0 and so the minimum.
    const qint64 n = qint64(wordAt(record, 5)) * wordAt(record, 7);
    const qint64 wait = n > 0 ? (18 * n - 1) / 100 : 0;
    return wait > MinimumDelayMs ? int(wait) : MinimumDelayMs;
}

QByteArray SeamAreaRecord::linearGammaTable()
{
    // Entry i holds the bytes 00 and i; entries 255 to 511 keep the fill FF FF.
    QByteArray table(GammaTableSize, char(0xFF));
    for (int i = 0; i < 255; ++i) {
        table[2 * i] = char(0x00);
        table[2 * i + 1] = char(i);
    }
    return table;
}
