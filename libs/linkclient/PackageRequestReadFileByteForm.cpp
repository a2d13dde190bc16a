#include "PackageRequestReadFile.h"

#include "ByteFormStream.h"

// Byte form of a read-file package: the read level's fields, then the path,
// which a short reply carries too.

void PackageRequestReadFile::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes)
        return;
    PackageRequestRead::AppendDataToPackage(full, bytes);
    ByteFormStream::appendText(bytes, 2, m_fileNameWithPath);
}

bool PackageRequestReadFile::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    int levelBytes = 0;
    const bool levelOk = PackageRequestRead::ParseDataFromPackage(full, bytes, position, &levelBytes);
    ByteFormStream in(bytes, position + levelBytes);
    m_fileNameWithPath = in.text(2);
    if (consumed)
        *consumed = levelBytes + in.consumed();
    return levelOk && !in.truncated();
}
