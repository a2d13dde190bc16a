/*
 * Builds and writes the backup table of a sending card, or reads it back and checks it. For a
 * write, buildBackupData must first fill m_headBuffer, which writeBackupData then sends whole. A
 * read takes two steps, because only the head tells how long the table is and which check sum it
 * must give. m_pending names the step that runs: it blocks new requests, and the completion
 * handlers match it with the reply's tag. Both chains end in report, which resets the state before
 * it calls the requester.
 */
#include "OldSoftspaceOperBackUp.h"

#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"

#include "BackInfo.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "IPaxServerBaseProxy.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QtEndian>

namespace {

// The check sum covers the bytes from here to the end and the table read starts here too, so both
// depend on this offset.
constexpr int LengthFieldOffset = 8;

// Does no range check, so the caller has to know that two bytes are there; the parsers test the
// size first.
quint16 u16At(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Overwrites two bytes in place and does not grow the array: the record must already have its full
// size.
void putU16(QByteArray* bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes->data() + at);
}

// Adds the bytes as unsigned values and keeps the low 16 bits. FF 02 gives 0x101; added as signed
// bytes it would give 1.
quint16 byteSum(const QByteArray& bytes, int from)
{
    quint32 sum = 0;
    for (int i = from; i < bytes.size(); ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

// True once the proxy took the request, even when it failed or got no answer later.
bool handedOver(const RequestReply& reply)
{
    return reply.kind != RequestReply::Kind::Refused && reply.kind != RequestReply::Kind::Unbuilt;
}

HardwareOperResultEventArgs resultOf(const RequestReply& reply, bool success)
{
    return HardwareOperResultEventArgs::fromReply(reply, success);
}

// Everything but a completed read gives an empty array. parseBackupHead and parseBackupTable both
// turn that down, so the callers need no null check.
QByteArray dataOf(const RequestReply& reply)
{
    const auto* read = reply.completed() ? dynamic_cast<const PackageRequestReadData*>(reply.package) : nullptr;
    return read ? read->data() : QByteArray();
}

} // namespace

OldSoftspaceOperBackUp::OldSoftspaceOperBackUp(IPaxServerBaseProxy* proxy)
    : m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
}

// Defined here because the unique_ptr needs the complete DeviceBaseInfo to delete it; the header
// only declares that class.
OldSoftspaceOperBackUp::~OldSoftspaceOperBackUp() = default;

void OldSoftspaceOperBackUp::setDeviceBaseInfo(DeviceBaseInfo* device)
{
    // sendTableRead takes port and card from m_device, and the parsed pairs get its port name. A
    // change between head and table would mix two cards.
    if (m_pending != Pending::None) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: device not changed while a request runs" << where();
        return;
    }
    if (device)
        m_device = std::make_unique<DeviceBaseInfo>(*device);
    else
        m_device.reset();
}

// Empty without a device, so the refusal paths can log it too.
QString OldSoftspaceOperBackUp::where() const
{
    if (!m_device)
        return QString();
    return QStringLiteral("(device %1-%2)").arg(m_device->getCommPortName()).arg(int(m_device->getDeviceID()));
}

// ---- The record ---------------------------------------------------------------------

QByteArray OldSoftspaceOperBackUp::buildBackupRecord(const QList<BackInfo*>& pairs)
{
    // 4095 pairs take 65520 bytes, which the 16-bit length field still holds. One more would make
    // 65536 and wrap to 0.
    if (pairs.size() > MaxEntries) {
        qCWarning(lcHwBridge) << "OldSoftspaceOperBackUp:" << pairs.size()
                              << "backup pairs do not fit a table of at most" << MaxEntries;
        return QByteArray();
    }
    // The zero fill also sets the head word and the gaps between the entry fields, which nothing
    // below writes.
    QByteArray record(HeadLength + EntryLength * pairs.size(), '\0');
    record.replace(0, 4, "REDU", 4);
    int at = HeadLength;
    for (const BackInfo* pair : pairs) {
        // A null pair keeps its 16 bytes as zeros and counts in the length, so the entries after
        // it stay at their list position.
        if (pair) {
            record[at + 0] = char(pair->MSTDevice);
            record[at + 4] = char(pair->MSTPort);
            record[at + 8] = char(pair->SLVDevice);
            record[at + 12] = char(pair->SLVPort);
        }
        at += EntryLength;
    }
    // The length must be stored before the sum is taken, since the sum starts at the length field.
    // One pair 0:1 -> 0:2 gives length 16 and sum 16 + 0 + 1 + 0 + 2 = 19.
    putU16(&record, LengthFieldOffset, quint16(EntryLength * pairs.size()));
    putU16(&record, 6, byteSum(record, LengthFieldOffset));
    return record;
}

// A failed build leaves m_headBuffer empty, so a write after it is refused instead of sending an
// older record.
bool OldSoftspaceOperBackUp::buildBackupData(QString comName, QMap<QString, QList<BackInfo*>*>* backupMap)
{
    m_headBuffer.clear();
    m_headBuffer.append(m_magic, 4);
    m_headBuffer.append(2, '\0');
    m_headWord = 0;
    // A null map and a port without a list end the same way, as a failed build.
    QList<BackInfo*>* pairs = backupMap ? backupMap->value(comName, nullptr) : nullptr;
    if (!pairs) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: no backup pairs for" << comName;
        m_headBuffer.clear();
        return false;
    }
    const QByteArray record = buildBackupRecord(*pairs);
    // An empty pair list still gives the ten head bytes, so an empty record can only mean too many
    // pairs.
    if (record.isEmpty()) {
        m_headBuffer.clear();
        return false;
    }
    m_headBuffer = record;
    m_checkSum = u16At(record, 6);
    m_tableLength = u16At(record, LengthFieldOffset);
    return true;
}

// The three fields are set only after both tests have passed; on failure they keep their old
// values and only the reason is filled in.
bool OldSoftspaceOperBackUp::parseBackupHead(const QByteArray& head, quint16* headWord, quint16* checkSum,
                                             quint16* length, QString* why)
{
    // Tested before the size, so an area without the magic, or a reply without bytes, is reported
    // as holding no table and not as a short head.
    if (!head.startsWith("REDU")) {
        *why = QStringLiteral("the area holds no table (no \"REDU\")");
        return false;
    }
    if (head.size() < HeadLength) {
        *why = QStringLiteral("the head has %1 bytes, not %2").arg(head.size()).arg(HeadLength);
        return false;
    }
    *headWord = u16At(head, 4);
    *checkSum = u16At(head, 6);
    *length = u16At(head, LengthFieldOffset);
    return true;
}

// The table starts with the length field, so it is two bytes longer than the announced length. Two
// pairs give length 32, a table of 34 bytes and entries at 2 and 18.
bool OldSoftspaceOperBackUp::parseBackupTable(const QByteArray& table, quint16 length, quint16 checkSum,
                                              const QString& comName, QList<BackInfo*>* entries, QString* why)
{
    if (int(length) > table.size()) {
        *why = QStringLiteral("the head announces %1 table bytes, %2 came").arg(length).arg(table.size());
        return false;
    }
    // The size test has to come first: it keeps u16At from reading past a table of fewer than two
    // bytes. The second half finds a length that changed between the two reads.
    if (table.size() != int(length) + 2 || u16At(table, 0) != length) {
        *why = QStringLiteral("the table of %1 bytes does not match the head's length %2")
                   .arg(table.size())
                   .arg(length);
        return false;
    }
    // Position 0 of the table is offset 8 of the record, where buildBackupRecord starts its sum as
    // well.
    const quint16 sum = byteSum(table, 0);
    if (sum != checkSum) {
        *why = QStringLiteral("check sum 0x%1, the table gives 0x%2")
                   .arg(checkSum, 4, 16, QLatin1Char('0'))
                   .arg(sum, 4, 16, QLatin1Char('0'));
        return false;
    }
    // The two length bytes vanish in the division, 34 / 16 being 2. A table with no entry gives 0
    // and is refused below.
    const int count = table.size() / EntryLength;
    if ((table.size() - 2) % EntryLength != 0 || count < 1) {
        *why = QStringLiteral("a table of %1 bytes is no whole number of entries").arg(table.size());
        return false;
    }
    // All tests lie behind, so no error return can lose the objects allocated here. They belong to
    // whoever holds the list.
    for (int i = 0; i < count; ++i) {
        const int at = 2 + EntryLength * i;
        auto* pair = new BackInfo;
        pair->MSTComName = comName;
        pair->SLVComName = comName;
        // Bytes from 0x80 on become negative here: 0xFF is read as -1.
        pair->MSTDevice = qint8(table.at(at + 0));
        pair->MSTPort = qint8(table.at(at + 4));
        pair->SLVDevice = qint8(table.at(at + 8));
        pair->SLVPort = qint8(table.at(at + 12));
        entries->append(pair);
    }
    return true;
}

// ---- Requests -----------------------------------------------------------------------

bool OldSoftspaceOperBackUp::readBackupData(SoftSpaceBackCallback callback, void* requester)
{
    if (m_pending != Pending::None) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: read refused, a request is in flight" << where();
        return false;
    }
    if (!m_proxy || !m_device) {
        qCWarning(lcHwBridge) << "OldSoftspaceOperBackUp: a read needs a server proxy and a device";
        return false;
    }
    m_readCallback = callback;
    m_readRequester = requester;
    // Only the ten head bytes are asked for, as the size of the table is not known before they
    // arrive.
    PackageRequestReadData* package = TGProtocolParser::readHotBackUpInfo(
        m_device->getCommPortName(), static_cast<unsigned char>(m_device->getDeviceID()), m_timeout, m_headTag,
        BaseAddress, 0, HeadLength);
    if (!package)
        return false;
    // Set before the send, because the read handler drops a reply that does not fit the current
    // step.
    m_pending = Pending::Head;
    // A refused head read is this start's false: its handler sees nothing of it.
    if (!m_lane->send(package, [this](const RequestReply& reply) {
            if (handedOver(reply))
                onCompleteReadRequest(reply);
        })) {
        m_pending = Pending::None;
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: the proxy refused the head read" << where();
        return false;
    }
    return true;
}

// Needs m_tableLength from the head. Two pairs ask for 34 bytes from offset 8. Reading the length
// field a second time lets parseBackupTable compare it and take the sum over one buffer.
void OldSoftspaceOperBackUp::sendTableRead()
{
    m_pending = Pending::Table;
    // A refusal comes back to the read handler as a table read that never went out.
    m_lane->send(TGProtocolParser::readHotBackUpInfo(m_device->getCommPortName(),
                                                     static_cast<unsigned char>(m_device->getDeviceID()), m_timeout,
                                                     m_dataTag, BaseAddress, LengthFieldOffset,
                                                     int(m_tableLength) + 2),
                 [this](const RequestReply& reply) { onCompleteReadRequest(reply); }, m_dataTag);
}

bool OldSoftspaceOperBackUp::writeBackupData(SoftSpaceBackCallback callback, void* requester)
{
    if (m_pending != Pending::None) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: write refused, a request is in flight" << where();
        return false;
    }
    m_writeCallback = callback;
    m_writeRequester = requester;
    // A built table without pairs has exactly HeadLength bytes and may be written; anything
    // shorter cannot be a record.
    if (m_headBuffer.size() < HeadLength || !m_device || !m_proxy) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: nothing built to write, or no device or proxy"
                                        << where();
        return false;
    }
    PackageRequestWriteData* package = TGProtocolParser::writeHotBackUpInfo(
        m_device->getCommPortName(), static_cast<unsigned char>(m_device->getDeviceID()), m_timeout, m_writeTag,
        false, BaseAddress, 0, m_headBuffer.size(), m_headBuffer);
    if (!package)
        return false;
    // onCompleteWriteRequest accepts a reply only in this step, so it is set before the send and
    // taken back on a refusal.
    m_pending = Pending::Write;
    // A refused write is this start's false: its handler sees nothing of it.
    if (!m_lane->send(package, [this](const RequestReply& reply) {
            if (handedOver(reply))
                onCompleteWriteRequest(reply);
        })) {
        m_pending = Pending::None;
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp: the proxy refused the table write" << where();
        return false;
    }
    return true;
}

bool OldSoftspaceOperBackUp::readBackupDataEx(SoftSpaceBackCallback, void*)
{
    return false;
}

bool OldSoftspaceOperBackUp::setBackupDataList(QList<BackInfo*>*)
{
    return false;
}

bool OldSoftspaceOperBackUp::getBackupDataList(QList<BackInfo*>*)
{
    return false;
}

// ---- Completions --------------------------------------------------------------------

void OldSoftspaceOperBackUp::report(const HardwareOperResultEventArgs& result, const char* why)
{
    // Read before m_pending is reset, since the step decides which callback and requester apply.
    // Every step but Write counts as a read.
    const bool reading = m_pending != Pending::Write;
    if (why)
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOperBackUp:" << (reading ? "read" : "write") << "failed:" << why
                                        << where();
    SoftSpaceBackCallback callback = reading ? m_readCallback : m_writeCallback;
    void* requester = reading ? m_readRequester : m_writeRequester;
    // With the state cleared before the call, the requester can start a new request from inside
    // the callback without having its new callback wiped afterwards.
    m_pending = Pending::None;
    m_readCallback = nullptr;
    m_writeCallback = nullptr;
    // The requester may release us inside: nothing of ours after the call.
    if (callback)
        callback(this, result, requester);
}

// Serves both steps of a read. A reply that fits neither the running head step nor the running
// table step is dropped without a report.
void OldSoftspaceOperBackUp::onCompleteReadRequest(const RequestReply& reply)
{
    // A reply may come without a package; the tag kept by the lane then identifies the request.
    const QString tag = reply.package ? reply.package->getTag() : reply.tag;
    const bool head = tag == m_headTag && m_pending == Pending::Head;
    const bool table = tag == m_dataTag && m_pending == Pending::Table;
    if (!head && !table)
        return;
    const bool success = reply.completed() && reply.package->isPackageSuccess();
    const QByteArray data = dataOf(reply);
    QString why;

    if (head) {
        // The write side uses the same buffer, so a read replaces a built record and
        // buildBackupData has to run again before a write.
        m_headBuffer = data;
        if (!success) {
            report(resultOf(reply, false), "the head read did not succeed");
            return;
        }
        if (!parseBackupHead(data, &m_headWord, &m_checkSum, &m_tableLength, &why)) {
            // The text behind qPrintable lives until this statement ends, which covers all of
            // report.
            report(resultOf(reply, false), qPrintable(why));
            return;
        }
        // A table without pairs is a valid result. It has to end here, because parseBackupTable
        // refuses a table with no entry.
        if (m_tableLength == 0) {
            report(resultOf(reply, true));
            return;
        }
        sendTableRead();
        return;
    }

    m_tableBuffer = data;
    // Only a table read can get here refused: the head read's handler filters refusals out, and
    // readBackupData answers them with false.
    if (!handedOver(reply)) {
        report(resultOf(reply, false), "the proxy refused the table read");
        return;
    }
    if (!success) {
        report(resultOf(reply, false), "the table read did not succeed");
        return;
    }
    QList<BackInfo*> entries;
    if (!parseBackupTable(data, m_tableLength, m_checkSum, m_device->getCommPortName(), &entries, &why)) {
        report(resultOf(reply, false), qPrintable(why));
        return;
    }
    m_entries.append(entries);
    report(resultOf(reply, true));
}

void OldSoftspaceOperBackUp::onCompleteWriteRequest(const RequestReply& reply)
{
    const QString tag = reply.package ? reply.package->getTag() : reply.tag;
    // A stray reply must not reach report, which would end the running step and call its
    // requester.
    if (tag != m_writeTag || m_pending != Pending::Write)
        return;
    const bool success = reply.completed() && reply.package->isPackageSuccess();
    report(resultOf(reply, success), success ? nullptr : "the card did not take the table");
}

void OldSoftspaceOperBackUp::onCompleteReadRequestSSFlag(void*, PackageBase*) {}

void OldSoftspaceOperBackUp::onCompleteWriteRequestSSFlag(void*, PackageBase*) {}

void OldSoftspaceOperBackUp::onCompleteReadRequestHead(void*, PackageBase*) {}

void OldSoftspaceOperBackUp::onCompleteWriteRequestHead(void*, PackageBase* package)
{
    PackageBase::clear(package);
}
