#include "PackageRequestWriteData.h"

#include "ByteFormStream.h"

// Byte form of a write-data package: in full only, the write level's fields,
// the data length and the bytes; a short reply carries none of them.

void PackageRequestWriteData::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes || !full)
        return;
    PackageRequestWrite::AppendDataToPackage(full, bytes);
    ByteFormStream::appendNumber(bytes, 4, m_dataLength);
    bytes->append(m_data);
}

bool PackageRequestWriteData::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    if (!full) {
        if (consumed)
            *consumed = 0;
        return true;
    }
    int levelBytes = 0;
    const bool levelOk = PackageRequestWrite::ParseDataFromPackage(full, bytes, position, &levelBytes);
    ByteFormStream in(bytes, position + levelBytes);
    const int length = in.number(4);
    if (length < 1) {
        m_dataLength = 0;
        m_data.clear();
    } else {
        m_dataLength = length;
        m_data = in.bytes(length);
    }
    if (consumed)
        *consumed = levelBytes + in.consumed();
    return levelOk && !in.truncated();
}
