/*
 * Translates between the comma-separated lines of the link, the package classes that read and
 * write them, and the rig's own requests and replies. On the server side decodeRequest turns a
 * line into a Request that keeps the package next to the rig's fields, and replyLine later fills
 * the results into that same package and writes it out. failureLine answers a line that did not
 * decode. requestLine and replyPackage are the opposite end: they write a request and read a
 * reply. The message id chooses the package class throughout, so a package and its id must stay
 * together.
 */
#include "RigLineCodec.h"

#include "LinkMessageTypes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"

#include <QStringList>

namespace {

// Position of the byte count in a read-data reply line.
constexpr int ReadDataCountField = 18;
// A line with fewer fields than this is too short to hold the part that all packages share.
constexpr int BaseFields = 15;

PackageBase* newPackageFor(int messageId)
{
    switch (messageId) {
    case MessageIDs::readData: return new PackageRequestReadData;
    case MessageIDs::readFile: return new PackageRequestReadFile;
    case MessageIDs::readMemData: return new PackageRequestReadMemData;
    case MessageIDs::writeData: return new PackageRequestWriteData;
    case MessageIDs::writeFile: return new PackageRequestWriteFile;
    case MessageIDs::writeMemData: return new PackageRequestWriteMemData;
    default: return nullptr;
    }
}

// The text form's operations are not virtual: each call names its class.
template <typename Op>
auto byClass(int messageId, PackageBase* p, Op op)
{
    switch (messageId) {
    case MessageIDs::readData: return op(static_cast<PackageRequestReadData*>(p));
    case MessageIDs::readFile: return op(static_cast<PackageRequestReadFile*>(p));
    case MessageIDs::readMemData: return op(static_cast<PackageRequestReadMemData*>(p));
    case MessageIDs::writeData: return op(static_cast<PackageRequestWriteData*>(p));
    case MessageIDs::writeFile: return op(static_cast<PackageRequestWriteFile*>(p));
    default: return op(static_cast<PackageRequestWriteMemData*>(p));
    }
}

// Copies what all six kinds have in common; decodeRequest adds the operation, kind, length and
// whatever else the kind needs.
void fillBase(const PackageBase& p, qint64 clientId, RigRequest* r)
{
    r->clientId = clientId;
    r->serial = quint32(p.getSerialNum());
    r->portName = p.getPortName();
    r->deviceType = p.getDeviceType();
    r->srcAddr = p.getScrAddr();
    r->desAddr = p.getDesAddr();
    r->outputPort = p.getPortAddr();
    r->cardIndex = quint16(p.getScanBoardAddr());
    // The two halves form one 32-bit address: high 0x0200 and low 0x0010 give 0x02000010.
    r->address = (quint32(p.getHighAddr()) << 16) | p.getLowAddr();
    r->reserved2 = p.getReserved2() & 0xFF;
    // Milliseconds, as callers pass them; the rig answers no later than this.
    r->timeoutMs = qMax(0, p.getTimeout());
    r->tag = p.getTag();
}

} // namespace

// Treats the ids from readData to writeMemData as one unbroken range, so a new message id must not
// be placed between them unless it carries a package too.
bool RigLineCodec::isPackageMessage(int messageId)
{
    return messageId >= MessageIDs::readData && messageId <= MessageIDs::writeMemData;
}

int RigLineCodec::replyType(int messageId)
{
    // Requests and replies are numbered in the same order, so the distance from readData is also
    // the distance from readDataReply. replyPackage does the reverse sum.
    return isPackageMessage(messageId) ? messageId - MessageIDs::readData + NotifyTypes::readDataReply : -1;
}

// Fills *out only on success; on failure it stays untouched and the reason goes to *error if that
// was given. Ids without a package class are refused before the line is looked at.
bool RigLineCodec::decodeRequest(int messageId, const QString& line, qint64 clientId, Request* out,
                                 QString* error)
{
    std::shared_ptr<PackageBase> package(newPackageFor(messageId));
    if (!package) {
        if (error)
            *error = QStringLiteral("message %1 carries no package").arg(messageId);
        return false;
    }
    const bool decoded = byClass(messageId, package.get(), [&](auto* p) { return p->unPackageRequest(line); });
    if (!decoded) {
        if (error)
            *error = QStringLiteral("request line of message %1 does not decode (%2 fields)")
                         .arg(messageId)
                         .arg(line.count(QLatin1Char(',')) + 1);
        return false;
    }

    RigRequest r;
    fillBase(*package, clientId, &r);
    switch (messageId) {
    case MessageIDs::readData:
    case MessageIDs::readFile:
    case MessageIDs::readMemData: {
        const auto* read = static_cast<const PackageRequestRead*>(package.get());
        r.operation = RigRequest::Read;
        // For a read this is the amount asked for, not the size of anything in the request.
        r.length = read->getReplyDataLength();
        if (messageId == MessageIDs::readData) {
            r.kind = RigRequest::Data;
        } else if (messageId == MessageIDs::readFile) {
            r.kind = RigRequest::File;
            r.filePath = static_cast<const PackageRequestReadFile*>(read)->fileNameWithPath();
        } else {
            r.kind = RigRequest::Memory;
            r.fileOffset = static_cast<const PackageRequestReadMemData*>(read)->offset();
        }
        break;
    }
    case MessageIDs::writeData: {
        const auto* write = static_cast<const PackageRequestWriteData*>(package.get());
        r.operation = RigRequest::Write;
        r.kind = RigRequest::Data;
        r.broadcast = write->bBroadcast();
        // Takes no more than the line declares and no more than it holds: 6 bytes declared as 4
        // give 4, declared as 10 give 6, and a negative length gives none. The length is then
        // taken from the result, so the two agree.
        r.data = write->data().left(qMax(0, write->dataLength()));
        r.length = r.data.size();
        break;
    }
    case MessageIDs::writeFile: {
        const auto* write = static_cast<const PackageRequestWriteFile*>(package.get());
        r.operation = RigRequest::Write;
        r.kind = RigRequest::File;
        r.broadcast = write->bBroadcast();
        r.filePath = write->FileNameWithPaht();
        r.fileOffset = write->Offset();
        break;
    }
    // Only writeMemData is left, as newPackageFor has returned null for every id not listed.
    // Offset and length are passed on; the bytes themselves stay in the package.
    default: {
        const auto* write = static_cast<const PackageRequestWriteMemData*>(package.get());
        r.operation = RigRequest::Write;
        r.kind = RigRequest::Memory;
        r.broadcast = write->bBroadcast();
        r.fileOffset = write->offset();
        r.length = write->validDataLength();
        break;
    }
    }
    out->package = std::move(package);
    out->rig = r;
    out->messageId = messageId;
    return true;
}

// Writes the results into the request's shared package, so the request is changed although the
// reference is const. Calling it again is fine, as each call sets the results anew; the server
// does so after removing a tag. An empty string means that there is no package or that the line
// could not be written.
QString RigLineCodec::replyLine(const Request& request, const RigReply& reply)
{
    PackageBase* p = request.package.get();
    if (!p)
        return QString();
    p->setCommResult(CommResults(reply.commResult));
    p->setPackResult(PackageResults(reply.packResult));
    p->setAckCode(reply.ackCode);
    switch (request.messageId) {
    case MessageIDs::readData: {
        auto* read = static_cast<PackageRequestReadData*>(p);
        read->setData(reply.data);
        read->setDataLength(uint(reply.data.size()));
        QString line = read->makePackageReply();
        // The rig may report a length other than the number of bytes it delivers, which the
        // package cannot express. The count is then replaced in the finished line: with 4 bytes
        // and a reported length of 256, the field at index 18 changes from 4 to 256 and the data
        // stay as they are.
        if (reply.dataLength != reply.data.size() && !line.isEmpty()) {
            QStringList fields = line.split(QLatin1Char(','));
            if (fields.size() > ReadDataCountField) {
                fields[ReadDataCountField] = QString::number(uint(qMax(0, reply.dataLength)));
                line = fields.join(QLatin1Char(','));
            }
        }
        return line;
    }
    case MessageIDs::readFile: {
        auto* read = static_cast<PackageRequestReadFile*>(p);
        // An empty path in the reply keeps the one from the request.
        if (!reply.filePath.isEmpty())
            read->setFileNameWithPath(reply.filePath);
        return read->makePackageReply();
    }
    default:
        // Writes echo what they carried.
        return byClass(request.messageId, p, [](auto* q) { return q->makePackageReply(); });
    }
}

// Saves what it can from a line that did not decode, so the client can match the failure to its
// request. "17,abc" gives a reply for serial 17 with the other fields at their defaults, while
// "x,1" has no serial number and gives an empty string.
QString RigLineCodec::failureLine(int messageId, const QString& line)
{
    const QStringList fields = line.split(QLatin1Char(','));
    bool ok = false;
    const uint serial = fields.value(0).trimmed().toUInt(&ok);
    std::unique_ptr<PackageBase> package(newPackageFor(messageId));
    if (!ok || !package)
        return QString();
    if (fields.size() >= BaseFields)
        package->PackageBase::unPackage(line);
    package->setSerialNum(int(serial));
    // What the line holds is suspect; a tag the text form cannot carry goes.
    if (!PackageBase::isTextSafe(package->getTag()))
        package->setTag(QString());
    if (!PackageBase::isTextSafe(package->getPortName()))
        package->setPortName(QString());
    package->setPackResult(PackageResults::parseFailure);
    return byClass(messageId, package.get(), [](auto* q) { return q->makePackageReply(); });
}

// Finds the message id from the package's actual class. A null pointer or a class not listed gives
// an empty text and id -1.
QString RigLineCodec::requestLine(PackageBase* package, int* messageId)
{
    int id = -1;
    QString text;
    if (auto* p = dynamic_cast<PackageRequestReadData*>(package)) {
        id = MessageIDs::readData;
        text = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestReadFile*>(package)) {
        id = MessageIDs::readFile;
        text = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestReadMemData*>(package)) {
        id = MessageIDs::readMemData;
        text = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteData*>(package)) {
        id = MessageIDs::writeData;
        text = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteFile*>(package)) {
        id = MessageIDs::writeFile;
        text = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteMemData*>(package)) {
        id = MessageIDs::writeMemData;
        text = p->makePackageRequest();
    }
    if (messageId)
        *messageId = id;
    return text;
}

// The caller owns the returned package. A line that does not decode still yields one, marked
// parseFailure, so *decoded or the pack result has to be checked. A notification that is no
// package reply is read with the plain base class.
PackageBase* RigLineCodec::replyPackage(int notifyType, const QString& line, bool* decoded)
{
    const int messageId = notifyType - NotifyTypes::readDataReply + MessageIDs::readData;
    PackageBase* package = isPackageMessage(messageId) ? newPackageFor(messageId) : new PackageBase;
    const bool ok = isPackageMessage(messageId)
                        ? byClass(messageId, package, [&](auto* p) { return p->unPackageReply(line); })
                        : package->unPackageReply(line);
    if (!ok)
        package->setPackResult(PackageResults::parseFailure);
    if (decoded)
        *decoded = ok;
    return package;
}
