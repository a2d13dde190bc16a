#include "PackageRequestRead.h"

#include "ByteFormStream.h"

// Byte form of the read level: asked length and read kind, in full only.

QByteArray PackageRequestRead::MackPackageRequest() const
{
    return byteFormWithFields(PackageBase::MackPackageRequest(), true);
}

bool PackageRequestRead::UnPackageRequest(QByteArray bytes, int position, int* consumed)
{
    return unPackageWithFields(false, bytes, position, consumed, nullptr);
}

QByteArray PackageRequestRead::MackPackageReply(bool full) const
{
    return byteFormWithFields(PackageBase::MackPackageReply(full), full);
}

bool PackageRequestRead::UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full)
{
    return unPackageWithFields(true, bytes, position, consumed, full);
}

void PackageRequestRead::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes || !full)
        return;
    ByteFormStream::appendNumber(bytes, 4, replyLength);
    ByteFormStream::appendNumber(bytes, 1, readType);
}

bool PackageRequestRead::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    ByteFormStream in(bytes, position);
    if (full) {
        replyLength = in.number(4);
        readType = static_cast<ReadTypes>(in.number(1));
    }
    if (consumed)
        *consumed = in.consumed();
    return !in.truncated();
}
