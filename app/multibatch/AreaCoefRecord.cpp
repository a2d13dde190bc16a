/*
 * Packs and unpacks the byte records for area coefficients, with words stored low byte first.
 * fieldIndex alone maps between the card's row order and the field order, so both directions
 * agree.
 */
#include "AreaCoefRecord.h"

namespace {

void putWord(QByteArray& out, int offset, int value)
{
    out[offset] = char(value & 0xFF);
    out[offset + 1] = char((value >> 8) & 0xFF);
}

// Card (row, col) -> field index: row r col c holds field c * 3 + r.
int fieldIndex(int row, int col)
{
    return col * 3 + row;
}

} // namespace

QByteArray AreaCoefRecord::build(Operation op, const QRect& rect, const CoefValues& c)
{
    QByteArray out(RecordSize, '\0');
    out[0] = char(op);
    putWord(out, 1, rect.left());
    putWord(out, 3, rect.top());
    putWord(out, 5, rect.width());
    putWord(out, 7, rect.height());
    // Rows lie 8 bytes apart but carry three words: row 1, column 2 takes field 7 and goes to
    // bytes 21 and 22.
    if (op == Write)
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                putWord(out, 9 + 8 * r + 2 * col, c[fieldIndex(r, col)]);
    return out;
}

bool AreaCoefRecord::parseAverageMatrix(const QByteArray& data, QList<int>& out)
{
    out.clear();
    if (data.size() % AverageSize != 0)
        return false;
    for (int block = 0; block < data.size(); block += AverageSize)
        for (int k = 0; k < 16; ++k) {
            // A row of four words ends in an unused one, and the last row is unused: words 0 to 2,
            // 4 to 6 and 8 to 10 remain.
            if (k % 4 == 3 || k > 10)
                continue;
            const int at = block + 2 * k;
            out.append(quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8));
        }
    return true;
}

CoefValues AreaCoefRecord::cardToFieldOrder(const QList<int>& card)
{
    CoefValues c;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            c[fieldIndex(r, col)] = card.value(r * 3 + col);
    return c;
}
