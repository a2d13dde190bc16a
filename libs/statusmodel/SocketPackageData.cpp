/*
 * Packs and parses one frame body. The extra data stands between the first nine header bytes and
 * the four-byte payload length, so the place of that length depends on ExpLen. packSendRequest
 * writes this layout, while unPackageReply and holdsTogether read it with the same checks and have
 * to be changed together.
 */
#include "SocketPackageData.h"

#include "StatusModelNames.h"

#include <QtEndian>

namespace {

// Lowest byte first whatever the host order: 258 is appended as 02 01 00 00.
void appendLe32(QByteArray* out, qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    out->append(bytes, 4);
}

// Bytes past the end read as 0.
uchar byteAt(const QByteArray& body, int index)
{
    return index >= 0 && index < body.size() ? uchar(body.at(index)) : 0;
}

qint32 le32At(const QByteArray& body, int index)
{
    // Built unsigned from the highest byte down, so the shifts cannot overflow a signed int. 02 01
    // 00 00 gives 1, then 1 * 256 + 2 = 258; four FF bytes give -1.
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | byteAt(body, index + i);
    return qint32(value);
}

} // namespace

SocketPackageData::SocketPackageData()
    : QObject(nullptr)
    , EndTag(MONITOR_PACKAGE_END_TAG)
{
}

SocketPackageData::SocketPackageData(const SocketPackageData& other)
    : QObject(nullptr)
{
    *this = other;
}

SocketPackageData& SocketPackageData::operator=(const SocketPackageData& other)
{
    if (this == &other)
        return *this;
    PackageType = other.PackageType;
    PackageACK = other.PackageACK;
    SeriaNum = other.SeriaNum;
    BaseCode = other.BaseCode;
    OffsetCode = other.OffsetCode;
    ExpLen = other.ExpLen;
    ExpData = other.ExpData;
    DataLen = other.DataLen;
    PackageData = other.PackageData;
    EndTag = other.EndTag;
    return *this;
}

QByteArray SocketPackageData::packSendRequest(unsigned char command) const
{
    // ExpLen and DataLen must match the stored data before the call, since a reader finds the
    // payload and the end tag by them.
    const QByteArray tag = EndTag.toLatin1();
    QByteArray body;
    body.reserve(HeaderSize + ExpData.size() + PackageData.size() + tag.size());
    body.append(char(PackageType));
    body.append(char(PackageACK));
    appendLe32(&body, SeriaNum);
    body.append(char(BaseCode));
    body.append(char(command));
    body.append(char(ExpLen));
    body.append(ExpData);
    appendLe32(&body, DataLen);
    body.append(PackageData);
    body.append(tag);
    return body;
}

bool SocketPackageData::unPackageReply(QByteArray body)
{
    PackageType = byteAt(body, 0);
    if (PackageType == RefusedPackageType)
        return false;
    PackageACK = byteAt(body, 1);
    SeriaNum = le32At(body, 2);
    BaseCode = byteAt(body, 6);
    OffsetCode = byteAt(body, 7);
    ExpLen = byteAt(body, 8);
    // A length byte with the top bit set counts as no extra data.
    const int extra = qint8(ExpLen) > 0 ? ExpLen : 0;
    // With 2 extra bytes and a payload of 5, the payload starts at 13 + 2 = 15, the tag at 20, and
    // the body is 24 bytes long.
    if (HeaderSize + extra > body.size())
        return false;
    ExpData = body.mid(9, extra);
    DataLen = le32At(body, 9 + extra);
    const int payloadAt = HeaderSize + extra;
    // Compared by subtraction, because payloadAt + DataLen could overflow for a huge length; the
    // check above keeps the difference from going negative.
    if (DataLen < 0 || DataLen > body.size() - payloadAt)
        return false;
    PackageData = body.mid(payloadAt, DataLen);
    const QByteArray rest = body.mid(payloadAt + DataLen);
    // EndTag is cut at the first NUL for the reader of the field, but the result below compares
    // the uncut rest, so a tag followed by a NUL still fails.
    const int nul = rest.indexOf('\0');
    EndTag = QString::fromLatin1(nul < 0 ? rest : rest.left(nul));
    return rest == MONITOR_PACKAGE_END_TAG.toLatin1();
}

bool SocketPackageData::holdsTogether(const QByteArray& body)
{
    if (byteAt(body, 0) == RefusedPackageType)
        return false;
    const int extra = qint8(byteAt(body, 8)) > 0 ? byteAt(body, 8) : 0;
    const int payloadAt = HeaderSize + extra;
    if (payloadAt > body.size())
        return false;
    const qint32 length = le32At(body, 9 + extra);
    if (length < 0 || length > body.size() - payloadAt)
        return false;
    const QByteArray tag = MONITOR_PACKAGE_END_TAG.toLatin1();
    const int tagAt = payloadAt + length;
    // The size is compared first, so the raw view never reaches past the body.
    return body.size() - tagAt == tag.size() && QByteArray::fromRawData(body.constData() + tagAt, tag.size()) == tag;
}

SocketPackageData SocketPackageData::forPayload(unsigned char command, const QByteArray& payload)
{
    SocketPackageData body;
    body.OffsetCode = command;
    body.DataLen = payload.size();
    body.PackageData = payload;
    return body;
}
