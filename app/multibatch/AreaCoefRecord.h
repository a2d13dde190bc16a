#pragma once

#include "calibmath/CoefValues.h"

#include <QByteArray>
#include <QList>
#include <QRect>

// The two records exchanged with a receiving card for area coefficients:
// the 41-byte area operation (0 = compute the average matrix of the
// rectangle, 1 = write the matrix to it) and the 32-byte average matrix.
// On the card the matrix is transposed against the field order: card row 0
// holds redR, greenR, blueR.
class AreaCoefRecord
{
public:
    enum Operation { Calculate = 0, Write = 1 };
    static constexpr int RecordSize = 41;
    static constexpr int AverageSize = 32;

    // Field-order coefficients; the matrix words are the low 16 bits.
    static QByteArray build(Operation op, const QRect& rect, const CoefValues& fieldOrder = CoefValues());
    // The nine used words of each 32-byte block, in card order; false for a
    // length that is not a multiple of 32.
    static bool parseAverageMatrix(const QByteArray& data, QList<int>& out);
    // Nine card-order values into field order.
    static CoefValues cardToFieldOrder(const QList<int>& card);
};
