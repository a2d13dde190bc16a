/*
 * Moves integers to and from little-endian byte fields by shifting, so the result does not depend
 * on the host's byte order. Both methods compute the end of the field in 64 bits before touching a
 * byte.
 */
#include "VideoControlDataConversion.h"

namespace {

constexpr int kIntBytes = 4;

bool inside(const QByteArray& data, int start, int count)
{
    // Widened before adding, so a start near the int maximum cannot wrap to a negative sum and
    // pass the check.
    return start >= 0 && qint64(start) + count <= qint64(data.size());
}

} // namespace

bool VideoControlDataConversion::SetBytesFromInt(QByteArray* data, int start, int count, int value, int* next)
{
    if (next)
        *next = int(qint64(start) + count);
    if (!data || count <= 0 || !inside(*data, start, count))
        return false;
    const quint32 bits = quint32(value);
    for (int i = 0; i < count; ++i)
        (*data)[start + i] = char(i < kIntBytes ? (bits >> (8 * i)) & 0xFF : 0);
    return true;
}

int VideoControlDataConversion::GetVauleFromBytes(QByteArray data, int start, int count, int* next)
{
    const qint64 end = qint64(start) + count;
    // A start before the array is as much outside it as an end past it.
    if (end > qint64(data.size()) || (count > 0 && start < 0))
        return 0;
    if (next)
        *next = int(end);
    if (count <= 0)
        return 0;
    // Bytes 0x34 0x12 give 0x1234, and four bytes of 0xFF give -1 through the final cast.
    quint32 bits = 0;
    for (int i = 0; i < qMin(count, kIntBytes); ++i)
        bits |= quint32(quint8(data.at(start + i))) << (8 * i);
    return int(bits);
}
