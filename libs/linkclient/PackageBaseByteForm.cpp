#include "PackageBase.h"

#include "ByteFormStream.h"
#include "LinkClientLog.h"

#include <QDebug>

// The compact byte form of a package: a request of 23 bytes plus the port
// name and the tag, and a full or short reply. Nothing in the system sends
// packages this way; the proxy's byte-array send path is its only user.

namespace {

constexpr int kTextLengthBytes = 2;

} // namespace

QByteArray PackageBase::MackPackageRequest() const
{
    QByteArray bytes;
    ByteFormStream::appendNumber(&bytes, 1, 0); // marker: request
    ByteFormStream::appendText(&bytes, kTextLengthBytes, portName);
    ByteFormStream::appendText(&bytes, kTextLengthBytes, tag);
    ByteFormStream::appendNumber(&bytes, 4, timeout);
    ByteFormStream::appendNumber(&bytes, 2, serialNum);
    ByteFormStream::appendNumber(&bytes, 1, scrAddr);
    ByteFormStream::appendNumber(&bytes, 1, desAddr);
    ByteFormStream::appendNumber(&bytes, 1, deviceType);
    ByteFormStream::appendNumber(&bytes, 1, portAddr);
    ByteFormStream::appendNumber(&bytes, 2, scanBoardAddr);
    ByteFormStream::appendNumber(&bytes, 1, packageType != PackTypes::read ? 1 : 0);
    ByteFormStream::appendNumber(&bytes, 1, reserved2);
    ByteFormStream::appendNumber(&bytes, 2, lowAddr);
    ByteFormStream::appendNumber(&bytes, 2, highAddr);
    return bytes;
}

bool PackageBase::UnPackageRequest(QByteArray bytes, int position, int* consumed)
{
    ByteFormStream in(bytes, position);
    in.number(1); // marker
    portName = in.text(kTextLengthBytes);
    tag = in.text(kTextLengthBytes);
    timeout = in.number(4);
    serialNum = in.number(2);
    scrAddr = static_cast<unsigned char>(in.number(1));
    desAddr = static_cast<unsigned short>(in.number(1));
    deviceType = in.number(1);
    portAddr = static_cast<unsigned char>(in.number(1));
    scanBoardAddr = in.number(2);
    packageType = in.number(1) != 0 ? PackTypes::write : PackTypes::read;
    reserved2 = in.number(1);
    lowAddr = static_cast<unsigned short>(in.number(2));
    highAddr = static_cast<unsigned short>(in.number(2));
    if (consumed)
        *consumed = in.consumed();
    if (in.truncated()) {
        qCWarning(lcLinkClient) << "byte form: request truncated after" << in.consumed() << "bytes";
        return false;
    }
    return true;
}

QByteArray PackageBase::MackPackageReply(bool full) const
{
    QByteArray bytes;
    if (full) {
        bytes = MackPackageRequest();
        bytes[0] = 1; // marker: full reply
    } else {
        ByteFormStream::appendNumber(&bytes, 1, 0);
        ByteFormStream::appendNumber(&bytes, 2, serialNum);
    }
    ByteFormStream::appendNumber(&bytes, 1, ackCode);
    ByteFormStream::appendNumber(&bytes, 1, commResult);
    ByteFormStream::appendNumber(&bytes, 1, replyByte);
    return bytes;
}

bool PackageBase::UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full)
{
    // The marker is the first byte of the buffer (0 when there is none).
    const bool isFull = ByteFormStream(bytes, 0).number(1) != 0;
    if (full)
        *full = isFull;

    bool requestOk = true;
    int requestBytes = 0;
    if (isFull)
        requestOk = UnPackageRequest(bytes, position, &requestBytes);
    else
        requestBytes = qBound(0, bytes.size() - position, 1); // the marker
    ByteFormStream in(bytes, position + requestBytes);
    if (!isFull)
        serialNum = in.number(2);
    const int ack = in.number(1);
    const int comm = in.number(1);
    replyByte = static_cast<unsigned char>(in.number(1));
    setAckCode(static_cast<unsigned int>(ack));
    setCommResult(static_cast<CommResults>(comm));
    if (consumed)
        *consumed = requestBytes + in.consumed();
    if (in.truncated()) {
        if (requestOk) // a truncated request part has been reported already
            qCWarning(lcLinkClient) << "byte form: reply truncated after" << requestBytes + in.consumed() << "bytes";
        return false;
    }
    return requestOk;
}

void PackageBase::AppendDataToPackage(bool, QByteArray*) const
{
}

bool PackageBase::ParseDataFromPackage(bool, QByteArray, int, int* consumed)
{
    if (consumed)
        *consumed = 0;
    return true;
}

QByteArray PackageBase::byteFormWithFields(QByteArray basePart, bool full) const
{
    AppendDataToPackage(full, &basePart);
    return basePart;
}

bool PackageBase::unPackageWithFields(bool reply, const QByteArray& bytes, int position, int* consumed, bool* full)
{
    int baseBytes = 0;
    bool isFull = true;
    const bool baseOk = reply ? PackageBase::UnPackageReply(bytes, position, &baseBytes, &isFull)
                              : PackageBase::UnPackageRequest(bytes, position, &baseBytes);
    if (full)
        *full = isFull;
    int ownBytes = 0;
    const bool ownOk = ParseDataFromPackage(isFull, bytes, position + baseBytes, &ownBytes);
    if (consumed)
        *consumed = baseBytes + ownBytes;
    if (baseOk && !ownOk)
        qCWarning(lcLinkClient) << "byte form:" << (reply ? "reply" : "request") << "truncated after"
                                << baseBytes + ownBytes << "bytes";
    return baseOk && ownOk;
}
