/*
 * Reads and writes screen layouts as one flat image: head, DVI block, screen head with a table of
 * record lengths, records back to back, parameter block. A read is a chain of requests in which
 * m_step names the awaited reply; a reply that passes its checks leads to the next request or to
 * the end in report(). A write builds the whole image first and sends it piece by piece, each
 * after the acknowledgement of the one before. Both use m_screens, m_dviBlock, the device and one
 * lane, so a start is refused while a chain runs.
 */
#include "OldSoftspaceOper.h"

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QDebug>
#include <QUuid>
#include <QtEndian>

#include <climits>

const QByteArray OldSoftspaceOper::LayoutMagic = QByteArrayLiteral("DSCI");

namespace {

// The readers do not check the range; callers compare the size first. The bytes 0x34 0x12 give
// 0x1234 whatever the byte order of the host.
quint16 u16At(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint8 u8At(const QByteArray& bytes, int at)
{
    return quint8(bytes.at(at));
}

void putU16(QByteArray* bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes->data() + at);
}

void putU32(QByteArray* bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes->data() + at);
}

// Keeps the low 8 bits: 300 is stored as 44. appendU16() cuts likewise, 70000 to 4464.
void appendU8(QByteArray* bytes, uint value)
{
    bytes->append(char(quint8(value)));
}

void appendU16(QByteArray* bytes, uint value)
{
    char raw[2];
    qToLittleEndian<quint16>(quint16(value), raw);
    bytes->append(raw, 2);
}

void appendU32(QByteArray* bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    bytes->append(raw, 4);
}

// One cabinet takes 16 bytes: device at 0, net port 1, connect ID 2, x 4, y 6, group 8, zeros 9 to
// 11, width 12, height 14. cabinetAt() reads by these offsets, so both have to change together.
void appendCabinet(QByteArray* bytes, const CabinetInDevice& cabinet)
{
    appendU8(bytes, cabinet.getDevID());
    appendU8(bytes, cabinet.getNetPort());
    appendU16(bytes, cabinet.getConnectID());
    appendU16(bytes, cabinet.getXPos());
    appendU16(bytes, cabinet.getYPos());
    appendU8(bytes, cabinet.getGroupID());
    bytes->append(3, '\0');
    appendU16(bytes, cabinet.getWidth());
    appendU16(bytes, cabinet.getHeight());
}

// The record of one screen by its type; a type the layout does not know
// gives an empty record.
QByteArray recordOf(const ScreenDataInSoftSpace& screen)
{
    QByteArray bytes;
    switch (screen.getScrType()) {
    // 17 fixed bytes, then 10 for each port load. The record holds no load count: the parser takes
    // port columns times port rows, so the list has to match that product. A screen of 2 by 2
    // ports gives 17 + 4 * 10 = 57 bytes.
    case ScreenDataInSoftSpace::Simply:
        appendU8(&bytes, 0);
        appendU8(&bytes, uint(screen.getVirMode()));
        appendU16(&bytes, uint(screen.getScrX()));
        appendU16(&bytes, uint(screen.getScrY()));
        appendU8(&bytes, screen.getDeviceID());
        appendU8(&bytes, screen.getPortCols());
        appendU8(&bytes, screen.getPortRows());
        appendU16(&bytes, screen.getCabinetCol());
        appendU16(&bytes, screen.getCabinetRow());
        appendU16(&bytes, screen.getCabinetWidth());
        appendU16(&bytes, screen.getCabinetHeight());
        for (const OnePortLoadInfo* load : screen.onePortLoadInfoList) {
            appendU8(&bytes, uint(load->getLineType()));
            appendU8(&bytes, load->getPort());
            appendU16(&bytes, load->getStartCabCol());
            appendU16(&bytes, load->getStartCabRow());
            appendU16(&bytes, load->getEndCabCol());
            appendU16(&bytes, load->getEndCabRow());
        }
        break;
    // 10 fixed bytes, then 16 for each cabinet. The count is implied here too, as cabinet columns
    // times rows: a grid of 3 by 2 takes 10 + 6 * 16 = 106 bytes.
    case ScreenDataInSoftSpace::Standard:
        appendU8(&bytes, 1);
        appendU8(&bytes, uint(screen.getVirMode()));
        appendU16(&bytes, uint(screen.getScrX()));
        appendU16(&bytes, uint(screen.getScrY()));
        appendU16(&bytes, screen.getCabinetCol());
        appendU16(&bytes, screen.getCabinetRow());
        for (const CabinetInDevice* cabinet : screen.cabinetInDeviceList)
            appendCabinet(&bytes, *cabinet);
        break;
    // This type states its count, as 32 bits at offset 2; the cabinets follow from offset 6.
    case ScreenDataInSoftSpace::Complex:
        appendU8(&bytes, 2);
        appendU8(&bytes, uint(screen.getVirMode()));
        appendU32(&bytes, quint32(screen.cabinetInDeviceList.size()));
        for (const CabinetInDevice* cabinet : screen.cabinetInDeviceList)
            appendCabinet(&bytes, *cabinet);
        break;
    }
    return bytes;
}

// The caller must have made sure that 16 bytes from `at` on exist, and takes over the new object.
// Without withGroup byte 8 is not looked at and the group keeps its initial value.
CabinetInDevice* cabinetAt(const QByteArray& record, int at, bool withGroup)
{
    auto* cabinet = new CabinetInDevice;
    cabinet->setDevID(u8At(record, at));
    cabinet->setNetPort(u8At(record, at + 1));
    cabinet->setConnectID(u16At(record, at + 2));
    cabinet->setXPos(u16At(record, at + 4));
    cabinet->setYPos(u16At(record, at + 6));
    if (withGroup)
        cabinet->setGroupID(u8At(record, at + 8));
    cabinet->setWidth(u16At(record, at + 12));
    cabinet->setHeight(u16At(record, at + 14));
    return cabinet;
}

// Parses one record into the screen; false (with the reason) for a record
// that does not hold what it announces.
bool parseRecord(const QByteArray& record, bool withGroup, ScreenDataInSoftSpace* screen, QString* why)
{
    if (record.isEmpty()) {
        *why = QStringLiteral("an empty screen record");
        return false;
    }
    const int size = record.size();
    // Each known type checks the fixed part before it reads the fields, and the announced total
    // before it creates a child. A refusal can leave the screen partly filled, so the caller has
    // to drop it.
    switch (u8At(record, 0)) {
    case 0: {
        if (size < 17) {
            *why = QStringLiteral("a port-load screen record of %1 bytes").arg(size);
            return false;
        }
        screen->setScrType(ScreenDataInSoftSpace::Simply);
        screen->setVirMode(ScreenDataInSoftSpace::VirtualMode(u8At(record, 1)));
        screen->setScrX(u16At(record, 2));
        screen->setScrY(u16At(record, 4));
        screen->setDeviceID(u8At(record, 6));
        screen->setPortCols(u8At(record, 7));
        screen->setPortRows(u8At(record, 8));
        screen->setCabinetCol(u16At(record, 9));
        screen->setCabinetRow(u16At(record, 11));
        screen->setCabinetWidth(u16At(record, 13));
        screen->setCabinetHeight(u16At(record, 15));
        const qint64 loads = qint64(screen->getPortCols()) * screen->getPortRows();
        // The last byte needed has the index 16 + 10 * loads, so the size must be greater than
        // that: with 2 loads 36 bytes are refused and 37 accepted. Surplus bytes are ignored.
        if (size <= 16 + 10 * loads) {
            *why = QStringLiteral("%1 port loads announced in %2 bytes").arg(loads).arg(size);
            return false;
        }
        for (int k = 0; k < loads; ++k) {
            const int at = 17 + 10 * k;
            const quint8 lineType = u8At(record, at);
            // The number is cast to the enumeration below, so values past the last line type stop
            // here. Earlier loads of the record may already be in the list by then.
            if (lineType > OnePortLoadInfo::RightBottom_Vertical) {
                *why = QStringLiteral("port load %1 has the unknown line type %2").arg(k).arg(lineType);
                return false;
            }
            auto* load = new OnePortLoadInfo;
            load->setLineType(OnePortLoadInfo::LineConnectType(lineType));
            load->setPort(u8At(record, at + 1));
            load->setStartCabCol(u16At(record, at + 2));
            load->setStartCabRow(u16At(record, at + 4));
            load->setEndCabCol(u16At(record, at + 6));
            load->setEndCabRow(u16At(record, at + 8));
            screen->onePortLoadInfoList.append(load);
        }
        return true;
    }
    case 1: {
        if (size < 10) {
            *why = QStringLiteral("a cabinet grid screen record of %1 bytes").arg(size);
            return false;
        }
        screen->setScrType(ScreenDataInSoftSpace::Standard);
        screen->setVirMode(ScreenDataInSoftSpace::VirtualMode(u8At(record, 1)));
        screen->setScrX(u16At(record, 2));
        screen->setScrY(u16At(record, 4));
        screen->setCabinetCol(u16At(record, 6));
        screen->setCabinetRow(u16At(record, 8));
        // In 64 bits, since 65535 * 65535 exceeds an int. Once the size check has passed, the
        // record's size bounds the count and the int loop counter is wide enough.
        const qint64 cabinets = qint64(screen->getCabinetCol()) * screen->getCabinetRow();
        if (size <= 9 + 16 * cabinets) {
            *why = QStringLiteral("%1 cabinets announced in %2 bytes").arg(cabinets).arg(size);
            return false;
        }
        for (int k = 0; k < cabinets; ++k)
            screen->cabinetInDeviceList.append(cabinetAt(record, 10 + 16 * k, withGroup));
        return true;
    }
    case 2: {
        if (size < 6) {
            *why = QStringLiteral("a cabinet list screen record of %1 bytes").arg(size);
            return false;
        }
        screen->setScrType(ScreenDataInSoftSpace::Complex);
        screen->setVirMode(ScreenDataInSoftSpace::VirtualMode(u8At(record, 1)));
        // In 64 bits, 268435456 cabinets times 16 is 4294967296 and the record is refused; a
        // 32-bit product would wrap to 0 and pass the check.
        const qint64 cabinets = u32At(record, 2);
        if (size <= 5 + 16 * cabinets) {
            *why = QStringLiteral("%1 cabinets announced in %2 bytes").arg(cabinets).arg(size);
            return false;
        }
        for (int k = 0; k < cabinets; ++k)
            screen->cabinetInDeviceList.append(cabinetAt(record, 6 + 16 * k, withGroup));
        return true;
    }
    default:
        *why = QStringLiteral("a screen record of the unknown type %1").arg(u8At(record, 0));
        return false;
    }
}

void deleteScreenList(QList<ScreenDataInSoftSpace*>* screens)
{
    // Entries can be null, because setScreenDataList() keeps null ones in their place.
    for (ScreenDataInSoftSpace* screen : qAsConst(*screens)) {
        if (screen)
            screen->clearChildLists();
        delete screen;
    }
    screens->clear();
}

} // namespace

OldSoftspaceOper::OldSoftspaceOper(IPaxServerBaseProxy* proxy) : QObject(), m_lane(new RequestLane(proxy, this)) {}

OldSoftspaceOper::~OldSoftspaceOper()
{
    deleteScreens();
}

void OldSoftspaceOper::deleteScreens()
{
    deleteScreenList(&m_screens);
}

void OldSoftspaceOper::setDeviceInfo(DeviceBaseInfo* device)
{
    // Each request of a chain takes port name and device ID from m_device, so a change midway
    // would send the remaining requests to another device.
    if (isBusy()) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: device not changed while a read or write runs" << where();
        return;
    }
    if (!device) {
        m_device.reset();
        return;
    }
    auto copy = std::make_unique<DeviceBaseInfo>();
    *copy = *device;
    m_device = std::move(copy);
}

bool OldSoftspaceOper::setScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    // The held screens are replaced, not extended; a null list just empties them and counts as
    // success.
    deleteScreens();
    if (!screens)
        return true;
    // A null entry stays null instead of being dropped. buildImage() then fails, so the write is
    // refused as a whole rather than leaving out one screen.
    for (const ScreenDataInSoftSpace* screen : qAsConst(*screens))
        m_screens.append(screen ? new ScreenDataInSoftSpace(*screen) : nullptr);
    return true;
}

bool OldSoftspaceOper::getScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    if (!screens)
        return false;
    // Appends to whatever the caller's list already holds and passes over null entries. The copies
    // belong to the caller.
    for (const ScreenDataInSoftSpace* screen : qAsConst(m_screens)) {
        if (screen)
            screens->append(new ScreenDataInSoftSpace(*screen));
    }
    return true;
}

// ---- Helpers ----------------------------------------------------------------------

int OldSoftspaceOper::timeoutFor(qint64 length)
{
    // One TimeoutUnit for each started block of 256 bytes: 256 bytes give one unit, 257 give two.
    // The lower bound gives a length of 0 one unit as well, the upper one keeps the result within
    // an int.
    const qint64 ms = qint64(TimeoutUnit) * (length / 256) + (length % 256 ? TimeoutUnit : 0);
    return int(qBound<qint64>(TimeoutUnit, ms, INT_MAX));
}

// Adds the bytes from `from` up to, but not including, `to`; a negative `to` means the end. The
// result is cut to 16 bits, so 70000 becomes 4464. Cut partial sums can be added and cut again
// with the same outcome, which finishRead() and buildImage() rely on when they add record sums.
quint16 OldSoftspaceOper::byteSum(const QByteArray& bytes, int from, int to)
{
    const int end = to < 0 ? bytes.size() : qMin(to, bytes.size());
    quint32 sum = 0;
    for (int i = qMax(from, 0); i < end; ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

QString OldSoftspaceOper::where() const
{
    // Empty without a device, so log messages can append it at any time.
    if (!m_device)
        return QString();
    return QStringLiteral("(device %1-%2)").arg(m_device->getCommPortName()).arg(int(m_device->getDeviceID()));
}

// ---- Read -------------------------------------------------------------------------

bool OldSoftspaceOper::readScreenData(SoftSpaceResultCallback callback, void* context)
{
    if (isBusy()) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: read refused, a read or write is running" << where();
        return false;
    }
    if (!m_lane->proxy() || !m_device) {
        qCWarning(lcHwBridge) << "OldSoftspaceOper: read needs a server proxy and a device";
        return false;
    }
    m_recordLengths.clear();
    m_records.clear();
    m_recordIndex = 0;
    // Stored before the request goes out, because report() takes callback and context from these
    // fields.
    m_readCallback = callback;
    m_readContext = context;
    // Only this first send decides the return value. After true, the outcome comes through the
    // callback; after false, the callback is not called.
    if (!sendRead(0, HeadLength, m_tagHead, Step::Head)) {
        // Nothing was sent: the refusal the lane still reports belongs to no read.
        m_lane->newRun();
        m_step = Step::None;
        m_readCallback = nullptr;
        m_readContext = nullptr;
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: the head read was not sent" << where();
        return false;
    }
    return true;
}

bool OldSoftspaceOper::sendRead(int offset, int length, const QString& tag, Step step)
{
    // Set before the send, since replies and refusals are told apart by this step alone.
    m_step = step;
    return m_lane->send(TGProtocolParser::readSoftwareSpace(m_device->getCommPortName(),
                                                            static_cast<unsigned char>(m_device->getDeviceID()),
                                                            timeoutFor(length), tag, offset, length),
                        [this](const RequestReply& reply) { onCompleteReadRequest(reply); }, tag);
}

void OldSoftspaceOper::onCompleteReadRequest(const RequestReply& reply)
{
    // This test comes first: the package is used only for a completed request.
    if (!reply.completed())
        return failUnanswered(reply);
    PackageBase* package = reply.package;
    if (!package->isPackageSuccess())
        return fail(package, QStringLiteral("%1 was not answered").arg(reply.tag));
    // A package of another class gives empty data, which the steps up to the records refuse as too
    // short.
    auto* read = dynamic_cast<PackageRequestReadData*>(package);
    const QByteArray data = read ? read->data() : QByteArray();

    switch (m_step) {
    case Step::Head: {
        if (data.size() < HeadLength)
            return fail(package, QStringLiteral("the head reply holds %1 bytes").arg(data.size()));
        if (data.left(4) != LayoutMagic)
            return fail(package, QStringLiteral("the space does not begin with the old layout's magic"));
        // Fields of the head: magic at 0, total checksum at 4, DVI length at 6, screens length at
        // 10, parameter length at 14. The checksum is only kept here; it can be compared once all
        // parts it covers have arrived.
        m_head = data.left(HeadLength);
        m_totalChecksum = u16At(m_head, 4);
        m_dviLength = u32At(m_head, 6);
        m_screensLength = u32At(m_head, 10);
        m_screenParamLength = u16At(m_head, 14);
        // No screen bytes are announced: the chain ends as a success without a further request.
        if (m_screensLength == 0)
            return succeed(package);
        // Screens and parameters lie one behind the other from ScreenHeadOffset. The sum is formed
        // in 64 bits so that a huge length cannot wrap, and the cast of the parameter offset to
        // int relies on this bound.
        if (ScreenHeadOffset + qint64(m_screensLength) + m_screenParamLength > SoftSpaceLength)
            return fail(package, QStringLiteral("%1 screen bytes and %2 parameter bytes do not fit the space")
                                     .arg(m_screensLength)
                                     .arg(m_screenParamLength));
        // The result is not looked at: the lane reports a refused send to the same handler, and
        // failUnanswered() then ends the chain. The later sends of a chain count on this too.
        sendRead(DviOffset, DviBlockLength, m_tagDvi, Step::Dvi);
        return;
    }
    case Step::Dvi:
        if (data.size() < DviBlockLength)
            return fail(package, QStringLiteral("the DVI block reply holds %1 bytes").arg(data.size()));
        m_dviBlock = data.left(DviBlockLength);
        sendRead(ScreenHeadOffset, ScreenHeadReadLength, m_tagScreenHead, Step::ScreenHead);
        return;
    case Step::ScreenHead: {
        if (data.size() < ScreenHeadReadLength)
            return fail(package, QStringLiteral("the screen head reply holds %1 bytes").arg(data.size()));
        m_screenHeadVersion = u16At(data, 0);
        m_screenChecksum = u16At(data, 2);
        const int count = static_cast<signed char>(data.at(132));
        // The length table belongs to the screen head: 3 records add 12 bytes to the fixed part.
        // qMax keeps a negative count from shortening the head.
        const int headLength = ScreenHeadFixedLength + 4 * qMax(count, 0);
        // Lengths past the bytes read count as 0.
        QByteArray padded = data;
        if (padded.size() < headLength)
            padded.append(headLength - padded.size(), '\0');
        m_screenHead = data.left(headLength);
        m_recordLengths.clear();
        // Running end of the records, compared after each length. This refuses a table that leads
        // out of the space before any record is requested, and lets offsets and lengths be cast to
        // int later.
        qint64 end = ScreenHeadOffset + headLength;
        for (int i = 0; i < count; ++i) {
            const quint32 length = u32At(padded, ScreenHeadFixedLength + 4 * i);
            end += length;
            if (end > SoftSpaceLength)
                return fail(package,
                            QStringLiteral("screen record %1 of %2 bytes leaves the space").arg(i).arg(length));
            m_recordLengths.append(length);
        }
        // An empty table ends the read as a success here, without finishRead().
        if (m_recordLengths.isEmpty())
            return succeed(package);
        m_records.clear();
        m_recordIndex = 0;
        return readNextRecord(package);
    }
    case Step::Record:
        // An exact match, not a minimum as in the steps before: the reply is kept whole and enters
        // the checksums, so a surplus byte would change them.
        if (data.size() != int(m_recordLengths.at(m_recordIndex)))
            return fail(package, QStringLiteral("screen record %1 came back with %2 of %3 bytes")
                                     .arg(m_recordIndex)
                                     .arg(data.size())
                                     .arg(m_recordLengths.at(m_recordIndex)));
        m_records.append(data);
        ++m_recordIndex;
        return readNextRecord(package);
    case Step::ScreenParam:
        // Taken at any length. The block only supplies identifiers, and applyScreenParams() passes
        // over a short one instead of failing the read.
        m_screenParam = data;
        return finishRead(package);
    case Step::None:
    case Step::Write:
        break;
    }
}

void OldSoftspaceOper::readNextRecord(PackageBase* current)
{
    // A record of length 0 is empty: a read of 0 bytes would be refused.
    while (m_recordIndex < m_recordLengths.size() && m_recordLengths.at(m_recordIndex) == 0) {
        // The empty entry keeps m_records in step with m_recordLengths, so an index means the same
        // record in both.
        m_records.append(QByteArray());
        ++m_recordIndex;
    }
    if (m_recordIndex < m_recordLengths.size()) {
        // The records start behind the whole length table. For lengths 100, 0 and 40 the table
        // takes 12 bytes; the first record is read right behind it, the second is skipped above,
        // the third is read 100 bytes after the first.
        qint64 offset = ScreenHeadOffset + ScreenHeadFixedLength + 4 * qint64(m_recordLengths.size());
        for (int i = 0; i < m_recordIndex; ++i)
            offset += m_recordLengths.at(i);
        sendRead(int(offset), int(m_recordLengths.at(m_recordIndex)), m_tagRecord, Step::Record);
        return;
    }
    if (m_screenParamLength == 0)
        return finishRead(current);
    // This position comes from the screens length in the head, not from the sum of the record
    // lengths.
    sendRead(int(ScreenHeadOffset + qint64(m_screensLength)), m_screenParamLength, m_tagScreenParam,
             Step::ScreenParam);
}

void OldSoftspaceOper::finishRead(PackageBase* current)
{
    // The earlier screens go before the checks, so a read that fails from here on leaves the list
    // empty.
    deleteScreens();
    quint32 recordsSum = 0;
    for (const QByteArray& record : qAsConst(m_records))
        recordsSum += byteSum(record);
    // Covers the screen head from byte 4, behind its version and checksum, and the records.
    const quint16 screenSum = quint16(byteSum(m_screenHead, 4) + recordsSum);
    if (screenSum != m_screenChecksum)
        return fail(current, QStringLiteral("the screen checksum %1 does not match %2")
                                 .arg(screenSum)
                                 .arg(m_screenChecksum));
    // Covers the head from byte 6, behind magic and checksum, the DVI block, the records and the
    // whole screen head with its own checksum. The parameter block is in neither sum; it carries
    // its own.
    const quint16 totalSum =
        quint16(byteSum(m_head, 6) + byteSum(m_dviBlock) + byteSum(m_screenHead) + recordsSum);
    if (totalSum != m_totalChecksum)
        return fail(current, QStringLiteral("the total checksum %1 does not match %2")
                                 .arg(totalSum)
                                 .arg(m_totalChecksum));

    // Parsed into a local list first, so m_screens receives all screens or none.
    QList<ScreenDataInSoftSpace*> screens;
    if (!parseRecords(&screens))
        return fail(current, QStringLiteral("a screen record does not parse"));
    m_screens = screens;
    applyScreenParams();
    succeed(current);
}

bool OldSoftspaceOper::parseRecords(QList<ScreenDataInSoftSpace*>* screens) const
{
    // Strictly greater: a screen head of exactly this version is read without group bytes.
    const bool withGroup = m_screenHeadVersion > GroupByteFromVersion;
    for (int i = 0; i < m_records.size(); ++i) {
        auto* screen = new ScreenDataInSoftSpace;
        QString why;
        if (!parseRecord(m_records.at(i), withGroup, screen, &why)) {
            qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: screen record" << i << "refused:" << why << where();
            // parseRecord() may have added children before it refused, so the child lists are
            // cleared before the screen goes. The screens of the records before it are dropped as
            // well.
            screen->clearChildLists();
            delete screen;
            deleteScreenList(screens);
            return false;
        }
        screens->append(screen);
    }
    return true;
}

void OldSoftspaceOper::applyScreenParams()
{
    // Puts the stored identifiers on the screens just parsed, entry by entry in record order, so
    // it has to run after m_screens is set. Nothing here fails the read: if size, checksum or
    // count does not fit, the screens keep the identifiers they have.
    const QByteArray& block = m_screenParam;
    if (block.size() < int(m_screenParamLength) || block.size() < 4)
        return;
    const int count = block.size() >= ScreenHeadFixedLength ? u8At(block, 132) : 0;
    if (u16At(block, 2) != byteSum(block, 4) || count != m_screens.size()) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: the screen parameter block does not match, screens keep"
                                        << "fresh identifiers" << where();
        return;
    }
    for (int i = 0; i < m_screens.size(); ++i) {
        // A block that ends early still supplies the entries it holds in full; the screens after
        // them keep their identifiers.
        const int at = 138 + IdentifierStride * i;
        if (at + 16 > block.size())
            break;
        // The first three parts are little-endian numbers, the last eight bytes stand in plain
        // order: 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff gives
        // {00112233-4455-6677-8899-aabbccddeeff}.
        const QUuid id(u32At(block, at), u16At(block, at + 4), u16At(block, at + 6), u8At(block, at + 8),
                       u8At(block, at + 9), u8At(block, at + 10), u8At(block, at + 11), u8At(block, at + 12),
                       u8At(block, at + 13), u8At(block, at + 14), u8At(block, at + 15));
        const QString text = id.toString();
        if (text == m_nullIdentifier)
            continue;
        // Both forms are set together: buildImage() takes the text form when the screen is written
        // again.
        m_screens.at(i)->uuid = id;
        m_screens.at(i)->setUUID(text);
    }
}

// ---- Write ------------------------------------------------------------------------

bool OldSoftspaceOper::buildImage(const QList<ScreenDataInSoftSpace*>& screens, const QByteArray& dviBlock,
                                  QByteArray* image)
{
    if (!image)
        return false;
    // The order of the steps below matters, because a checksum needs the final bytes of all it
    // covers: record lengths and count before the screen checksum, DVI block and screen head
    // complete before the total in the head.
    QList<QByteArray> records;
    for (const ScreenDataInSoftSpace* screen : screens) {
        if (!screen)
            return false;
        records.append(recordOf(*screen));
    }
    const int count = records.size();
    quint32 recordsSum = 0;
    qint64 recordsLength = 0;
    for (const QByteArray& record : qAsConst(records)) {
        recordsSum += byteSum(record);
        recordsLength += record.size();
    }

    QByteArray screenHead(ScreenHeadFixedLength + 4 * count, '\0');
    putU16(&screenHead, 0, ScreenHeadVersion);
    screenHead[132] = char(quint8(count));
    for (int i = 0; i < count; ++i)
        putU32(&screenHead, ScreenHeadFixedLength + 4 * i, quint32(records.at(i).size()));
    // Bytes 0 to 3 are outside the sum, so storing the result does not change what was summed.
    // finishRead() forms the same sum.
    putU16(&screenHead, 2, quint16(byteSum(screenHead, 4) + recordsSum));

    QByteArray params(ScreenHeadFixedLength + IdentifierStride * count, '\0');
    putU16(&params, 0, ScreenParamVersion);
    params[132] = char(quint8(count));
    for (int i = 0; i < count; ++i) {
        // A text that is not a valid UUID gives a null QUuid, stored as sixteen zero bytes.
        const QUuid id(screens.at(i)->getUUID());
        const int at = 138 + IdentifierStride * i;
        putU32(&params, at, id.data1);
        putU16(&params, at + 4, id.data2);
        putU16(&params, at + 6, id.data3);
        for (int k = 0; k < 8; ++k)
            params[at + 8 + k] = char(id.data4[k]);
    }
    putU16(&params, 2, byteSum(params, 4));

    QByteArray dvi = dviBlock;
    // A block of any other size is replaced by a default with 1920 at offset 6 and 1080 at offset
    // 8. A block kept from a read goes back as it was, except for the version and checksum set
    // below.
    if (dvi.size() != DviBlockLength) {
        dvi = QByteArray(DviBlockLength, '\0');
        dvi[4] = 1;
        dvi[5] = 1;
        putU16(&dvi, 6, 1920);
        putU16(&dvi, 8, 1080);
    }
    putU16(&dvi, 0, DviBlockVersion);
    putU16(&dvi, 2, byteSum(dvi, 4));

    const qint64 screensLength = screenHead.size() + recordsLength;
    QByteArray head(HeadLength, '\0');
    head.replace(0, LayoutMagic.size(), LayoutMagic);
    putU32(&head, 6, DviBlockLength);
    putU32(&head, 10, quint32(screensLength));
    putU16(&head, 14, quint16(params.size()));
    // Starts at byte 6 to leave out the magic and the checksum itself; the three lengths written
    // just above are covered.
    putU16(&head, 4, quint16(byteSum(head, 6) + byteSum(dvi) + byteSum(screenHead) + recordsSum));

    QByteArray bytes;
    bytes.reserve(int(qMin<qint64>(HeadLength + DviBlockLength + screensLength + params.size(), INT_MAX / 2)));
    // The parts are joined without gaps, while the reader uses the fixed DviOffset and
    // ScreenHeadOffset. These constants have to agree with the lengths of the parts in front of
    // them.
    bytes.append(head);
    bytes.append(dvi);
    bytes.append(screenHead);
    for (const QByteArray& record : qAsConst(records))
        bytes.append(record);
    bytes.append(params);
    *image = bytes;
    return true;
}

bool OldSoftspaceOper::writeScreenData(SoftSpaceResultCallback callback, void* context)
{
    if (isBusy()) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: write refused, a read or write is running" << where();
        return false;
    }
    if (!m_lane->proxy() || !m_device) {
        qCWarning(lcHwBridge) << "OldSoftspaceOper: write needs a server proxy and a device";
        return false;
    }
    // Built and measured before any member changes or anything is sent, so a refusal here leaves
    // the card and the previous image alone.
    QByteArray image;
    if (!buildImage(m_screens, m_dviBlock, &image)) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: a null screen cannot be written" << where();
        return false;
    }
    if (image.size() > SoftSpaceLength) {
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: an image of" << image.size()
                                        << "bytes does not fit the space"
                                        << where();
        return false;
    }
    m_image = image;
    m_written = 0;
    m_writeCallback = callback;
    m_writeContext = context;
    if (!sendPiece()) {
        // Nothing was sent: the refusal the lane still reports belongs to no write.
        m_lane->newRun();
        m_step = Step::None;
        m_writeCallback = nullptr;
        m_writeContext = nullptr;
        qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper: the first piece was not sent" << where();
        return false;
    }
    return true;
}

bool OldSoftspaceOper::sendPiece()
{
    // An image of two and a half WritePieceLength goes out as two full pieces and a half one;
    // m_written is the start of the piece about to be sent.
    const int offset = int(m_written);
    const int length = int(qMin<qint64>(WritePieceLength, m_image.size() - m_written));
    m_step = Step::Write;
    if (!m_lane->send(TGProtocolParser::writeSoftwareSpace(
                          m_device->getCommPortName(), static_cast<unsigned char>(m_device->getDeviceID()),
                          timeoutFor(length), m_tagWrite, false, offset, length, m_image.mid(offset, length)),
                      [this](const RequestReply& reply) { onCompleteWriteRequest(reply); }, m_tagWrite))
        return false;
    // Advanced only when the lane took the piece. After a refusal it still names the start of the
    // refused piece, which failUnanswered() puts into its message.
    m_written += length;
    return true;
}

void OldSoftspaceOper::onCompleteWriteRequest(const RequestReply& reply)
{
    if (!reply.completed())
        return failUnanswered(reply);
    // m_written already stands behind the piece in question, so the message speaks of the piece
    // before that byte.
    if (!reply.package->isPackageSuccess())
        return fail(reply.package, QStringLiteral("the piece before byte %1 was not acknowledged").arg(m_written));
    // The next piece waits for this acknowledgement, so the pieces go out in order and a failure
    // stops the rest.
    if (m_written < m_image.size()) {
        sendPiece();
        return;
    }
    succeed(reply.package);
}

// ---- Reporting --------------------------------------------------------------------

void OldSoftspaceOper::failUnanswered(const RequestReply& reply)
{
    const HardwareOperResultEventArgs result = HardwareOperResultEventArgs::fromReply(reply, false);
    if (reply.kind == RequestReply::Kind::TimedOut)
        return failWith(QStringLiteral("%1 was not answered in time").arg(reply.tag), result);
    QString what;
    // m_step still names the request that was refused; report() resets it, so the text has to be
    // made before that call.
    switch (m_step) {
    case Step::Head: what = QStringLiteral("the head read"); break;
    case Step::Dvi: what = QStringLiteral("the DVI block read"); break;
    case Step::ScreenHead: what = QStringLiteral("the screen head read"); break;
    case Step::Record: what = QStringLiteral("the read of screen record %1").arg(m_recordIndex); break;
    case Step::ScreenParam: what = QStringLiteral("the screen parameter read"); break;
    case Step::Write: what = QStringLiteral("the piece at byte %1").arg(m_written); break;
    case Step::None: what = reply.tag; break;
    }
    failWith(what + QStringLiteral(" was refused"), result);
}

void OldSoftspaceOper::fail(const PackageBase* package, const QString& why)
{
    failWith(why, HardwareOperResultEventArgs::fromPackage(package, false));
}

void OldSoftspaceOper::failWith(const QString& why, const HardwareOperResultEventArgs& result)
{
    qCWarning(lcHwBridge).noquote() << "OldSoftspaceOper:" << (m_step == Step::Write ? "write" : "read")
                                    << "failed:" << why << where();
    report(result);
}

void OldSoftspaceOper::succeed(const PackageBase* package)
{
    report(HardwareOperResultEventArgs::fromPackage(package, true));
}

void OldSoftspaceOper::report(const HardwareOperResultEventArgs& outcome)
{
    // A copy, because the callback receives a pointer through which it could change the result.
    HardwareOperResultEventArgs result = outcome;
    // Taken before m_step is reset below, since it selects the callback and context to use.
    const bool writing = m_step == Step::Write;
    SoftSpaceResultCallback callback = writing ? m_writeCallback : m_readCallback;
    void* context = writing ? m_writeContext : m_readContext;
    // Step and callback fields are cleared before the call, so a new read or write that the
    // receiver starts inside the callback is not wiped afterwards.
    m_step = Step::None;
    if (writing) {
        m_writeCallback = nullptr;
        m_writeContext = nullptr;
    } else {
        m_readCallback = nullptr;
        m_readContext = nullptr;
    }
    // The receiver may delete us inside: nothing of ours after the call.
    if (callback)
        callback(this, &result, context);
}
