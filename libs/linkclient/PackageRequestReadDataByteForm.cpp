#include "PackageRequestReadData.h"

#include "ByteFormStream.h"
#include "LinkClientLog.h"

#include <QDebug>

// Byte form of a read-data package: the read level's fields, then the data
// length and the bytes, which a short reply carries too.

void PackageRequestReadData::AppendDataToPackage(bool full, QByteArray* bytes) const
{
    if (!bytes)
        return;
    PackageRequestRead::AppendDataToPackage(full, bytes);
    ByteFormStream::appendNumber(bytes, 4, m_dataLength);
    bytes->append(m_data);
}

bool PackageRequestReadData::ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed)
{
    int levelBytes = 0;
    const bool levelOk = PackageRequestRead::ParseDataFromPackage(full, bytes, position, &levelBytes);
    ByteFormStream in(bytes, position + levelBytes);
    const int length = in.number(4);
    const bool lengthOk = !in.truncated();
    m_dataLength = static_cast<unsigned int>(length);
    // A request announces the length it asks for and carries no bytes, so a
    // short run is no fault here: data() then holds fewer bytes than
    // dataLength(), which the reply checks of the catalogue refuse.
    m_data = length < 1 ? QByteArray() : in.bytes(length);
    if (consumed)
        *consumed = levelBytes + in.consumed();
    return levelOk && lengthOk;
}

bool PackageRequestReadData::UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full)
{
    if (!PackageRequestRead::UnPackageReply(bytes, position, consumed, full))
        return false;
    if (static_cast<unsigned int>(m_data.size()) != m_dataLength) {
        qCWarning(lcLinkClient) << "byte form: read-data reply announces" << m_dataLength << "bytes and carries"
                                << m_data.size();
        setPackResult(PackageResults::parseFailure);
        return false;
    }
    return true;
}
