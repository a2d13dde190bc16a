#include "PackageRequestWrite.h"

#include "ByteFormStream.h"

// Byte form of the write level: broadcast flag and write kind, in full only.

QByteArray PackageRequestWrite::MackPackageRequest() const
{
    return byteFormWithFields(PackageBase::MackPackageRequest(), true);
}

bool PackageRequestWrite::UnPackageRequest(QByteArray bytes, int position, int* consumed)
{
    return unPackageWithFields(false, bytes, position, consumed, nullptr);
}

QByteArray PackageRequestWrite::MackPackageReply(bool full) const
{
    return byteFormWithFields(PackageBase::MackPackageReply(full), full);
}

bool PackageRequestWrite::UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full)
{
    return unPackageWithFields(true, bytes, position, consumed, full);
}

void PackageRequestWrite::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes || !full)
        return;
    ByteFormStream::appendNumber(bytes, 1, m_broadcast ? 1 : 0);
    ByteFormStream::appendNumber(bytes, 1, m_writeType);
}

bool PackageRequestWrite::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    ByteFormStream in(bytes, position);
    if (full) {
        m_broadcast = in.number(1) == 1;
        m_writeType = static_cast<WriteTypes>(in.number(1));
    }
    if (consumed)
        *consumed = in.consumed();
    return !in.truncated();
}
