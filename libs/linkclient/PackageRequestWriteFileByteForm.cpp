#include "PackageRequestWriteFile.h"

#include "ByteFormStream.h"

// Byte form of a write-file package: in full only, the write level's fields,
// the path behind a four-byte length and the offset.

void PackageRequestWriteFile::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes || !full)
        return;
    PackageRequestWrite::AppendDataToPackage(full, bytes);
    ByteFormStream::appendText(bytes, 4, m_fileNameWithPath);
    ByteFormStream::appendNumber(bytes, 4, m_offset);
}

bool PackageRequestWriteFile::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    if (!full) {
        if (consumed)
            *consumed = 0;
        return true;
    }
    int levelBytes = 0;
    const bool levelOk = PackageRequestWrite::ParseDataFromPackage(full, bytes, position, &levelBytes);
    ByteFormStream in(bytes, position + levelBytes);
    m_fileNameWithPath = in.text(4);
    m_offset = in.number(4);
    if (consumed)
        *consumed = levelBytes + in.consumed();
    return levelOk && !in.truncated();
}
