/*
 * Reads the simple screen layout a sending card holds and rebuilds it as one screen with a port
 * load for each output port in use. The read is a chain on one request lane: configuration, DVI
 * offset X, offset Y, rotation block, each reply starting the next request, and models without
 * rotation stop after the first. However it goes, a started chain ends in finish(), which emits
 * readScreenConfigComplete. A separate lane writes the configuration flag and reports through
 * screenConfigFlagWritten. setDevice has to come first, since both jobs return 0 without a proxy
 * and a device.
 */
#include "HardwareScreenConfigOper.h"

#include "CommonFunction.h"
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
#include "VideoControlDataConversion.h"

#include <QDebug>
#include <QUuid>

namespace {

// Unsigned little-endian; 0 for bytes the reply lacks.
quint32 valueAt(const QByteArray& bytes, int at, int count)
{
    int next = at;
    return quint32(VideoControlDataConversion::GetVauleFromBytes(bytes, at, count, &next));
}

// A package of another type gives an empty array, which valueAt then reads as zeros, so a marker
// test on it simply fails.
QByteArray replyData(PackageBase* package)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(package);
    return read ? read->data() : QByteArray();
}

} // namespace

HardwareScreenConfigOper::HardwareScreenConfigOper()
    : QObject(), m_lane(new RequestLane(nullptr, this)), m_flagLane(new RequestLane(nullptr, this))
{
    // Qt needs the type registered under this name before a queued connection can carry it as a
    // signal argument.
    qRegisterMetaType<HardwareOperResultEventArgs>("HardwareOperResultEventArgs");
}

// The screen still held here goes with the object, so a pointer to it must not be used after that.
HardwareScreenConfigOper::~HardwareScreenConfigOper()
{
    if (m_screen) {
        m_screen->clearChildLists();
        delete m_screen;
    }
}

// Keeps a copy of the record, so later changes to the caller's record do not reach it. The later
// steps of a read address their requests from this copy: set it before a read and leave it until
// the read has ended.
void HardwareScreenConfigOper::setDevice(IPaxServerBaseProxy* proxy, DeviceBaseInfo* device)
{
    m_proxy = proxy;
    m_lane->setProxy(proxy);
    m_flagLane->setProxy(proxy);
    if (!device) {
        m_device.reset();
        return;
    }
    auto copy = std::make_unique<DeviceBaseInfo>();
    *copy = *device;
    m_device = std::move(copy);
}

QString HardwareScreenConfigOper::where() const
{
    if (!m_device)
        return QString();
    return QStringLiteral("(device %1-%2)").arg(m_device->getCommPortName()).arg(int(m_device->getDeviceID()));
}

// Even wiring codes give line types 0 to 3, whose chains run along rows; odd codes give 4 to 7,
// which run along columns. Code 4 becomes 1 and code 3 becomes 6. Codes from 7 up all give 7,
// which also keeps the index inside the table.
quint8 HardwareScreenConfigOper::toLineType(quint8 wiringCode)
{
    static const quint8 lineTypes[] = {0, 4, 2, 6, 1, 5, 3, 7};
    return wiringCode >= 7 ? 7 : lineTypes[wiringCode];
}

// False means that no package was built and step will not be called. True does not mean that the
// request went out: a refusal by the lane is delivered to step as a reply, so each step has to
// handle that kind too.
bool HardwareScreenConfigOper::sendRead(PackageRequestReadData* package,
                                        void (HardwareScreenConfigOper::*step)(const RequestReply&))
{
    if (!package)
        return false;
    // A refusal comes to the step as well: it ends the chain there.
    m_lane->send(package, [this, step](const RequestReply& reply) { (this->*step)(reply); });
    return true;
}

// ---- Read chain -------------------------------------------------------------------

int HardwareScreenConfigOper::readHardwareScreenConfig()
{
    // A return of 1 means that readScreenConfigComplete will follow; 0 means that this call
    // started nothing and brings no signal of its own.
    if (!m_proxy || !m_device)
        return 0;
    // Two reads at once would overwrite each other's screen, offsets and rotation, which are
    // members shared by the whole chain.
    if (m_reading) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: read refused, a read is running" << where();
        return 0;
    }
    PackageRequestReadData* package = TGProtocolParser::readHardwareScreenConfig(
        m_device->getCommPortName(), static_cast<unsigned char>(m_device->getDeviceID()), RequestTimeout, m_tagRead);
    if (!package)
        return 0;
    // What an earlier read found no longer counts, whatever this one finds.
    if (m_screen) {
        m_screen->clearChildLists();
        delete m_screen;
        m_screen = nullptr;
    }
    m_configValid = false;
    m_reading = true;
    if (!m_lane->send(package, [this](const RequestReply& reply) { onCompleteReadRequest(reply); })) {
        // Nothing was sent: the refusal the lane still reports belongs to no read.
        m_lane->newRun();
        m_reading = false;
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the configuration read was not sent" << where();
        return 0;
    }
    return 1;
}

// Both offset reads end in the same step, which tells them apart by their tag. That step also
// carries on with the chain, so calling this on its own runs everything up to the completion
// signal.
int HardwareScreenConfigOper::readDviOffsetX()
{
    if (!m_proxy || !m_device)
        return 0;
    return sendRead(TGProtocolParser::readDviOffsetX(m_device->getCommPortName(),
                                                     static_cast<unsigned char>(m_device->getDeviceID()),
                                                     RequestTimeout, m_tagDviX),
                    &HardwareScreenConfigOper::slot_readDviOffsetComplete)
               ? 1
               : 0;
}

int HardwareScreenConfigOper::readDviOffsetY()
{
    if (!m_proxy || !m_device)
        return 0;
    return sendRead(TGProtocolParser::readDviOffsetY(m_device->getCommPortName(),
                                                     static_cast<unsigned char>(m_device->getDeviceID()),
                                                     RequestTimeout, m_tagDviY),
                    &HardwareScreenConfigOper::slot_readDviOffsetComplete)
               ? 1
               : 0;
}

// The flags are cleared before the checks, so a read that cannot start does not leave the rotation
// of an earlier one standing. A model without rotation support gets 0, which the chain would take
// for a refusal; it therefore tests the model before it asks for the offsets.
int HardwareScreenConfigOper::readRotationFlag()
{
    m_screenRotation = false;
    m_portRotation = false;
    if (!m_proxy || !m_device || !CommonFunction::isDeviceSurpportRotation(m_device->getDevModelID()))
        return 0;
    return sendRead(TGProtocolParser::readRotationData(m_device->getCommPortName(),
                                                       static_cast<unsigned char>(m_device->getDeviceID()),
                                                       RequestTimeout, m_tagRotation, 0, RotationBlockLength),
                    &HardwareScreenConfigOper::slot_readRotationFlagComplete)
               ? 1
               : 0;
}

// The running flag drops before the signal, so a slot may start the next read straight away. The
// three codes are the same for success and failure: receivers have to look at isSuccess.
void HardwareScreenConfigOper::finish(bool success)
{
    m_reading = false;
    HardwareOperResultEventArgs result;
    result.isSuccess = success;
    result.commResult = 1;
    result.packageResult = 0;
    result.ackCode = 0;
    result.spareFlag = false;
    emit readScreenConfigComplete(this, result);
}

void HardwareScreenConfigOper::onCompleteReadRequest(const RequestReply& reply)
{
    // The order matters: completed() is tested before the package is used, and parsing, which
    // builds the screen, runs only for a successful package.
    if (!reply.completed() || !reply.package->isPackageSuccess()
        || !parseScreenConfig(dynamic_cast<PackageRequestReadData*>(reply.package)))
        return finish(false);
    if (!CommonFunction::isDeviceSurpportRotation(m_device->getDevModelID()))
        return finish(true);
    // Every request of the chain must be under way, or nothing would end it.
    if (!readDviOffsetX()) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the DVI offset read was refused" << where();
        return finish(false);
    }
}

void HardwareScreenConfigOper::slot_readDviOffsetComplete(const RequestReply& reply)
{
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the DVI offset read was refused" << where();
        return finish(false);
    }
    if (!reply.completed() || !reply.package->isPackageSuccess())
        return finish(false);
    const QByteArray data = replyData(reply.package);
    // Low byte first: bytes 44 and 1 give 44 + 256 * 1 = 300. A single byte counts as the low one,
    // and an empty reply as offset 0.
    const int value = data.isEmpty() ? 0 : data.size() == 1 ? quint8(data.at(0))
                                                              : quint8(data.at(0)) + 256 * quint8(data.at(1));
    // Both offsets must be stored before the rotation reply arrives, because the port centres are
    // computed from them.
    if (reply.tag == m_tagDviX) {
        m_dviOffsetX = value;
        if (!readDviOffsetY()) {
            qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the DVI offset read was refused" << where();
            return finish(false);
        }
    } else {
        m_dviOffsetY = value;
        if (!readRotationFlag()) {
            qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the rotation read was refused" << where();
            return finish(false);
        }
    }
}

void HardwareScreenConfigOper::slot_readRotationFlagComplete(const RequestReply& reply)
{
    m_screenRotation = false;
    m_portRotation = false;
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the rotation read was refused" << where();
        return finish(false);
    }
    if (!reply.completed() || !reply.package->isPackageSuccess())
        return finish(false);
    const QByteArray data = replyData(reply.package);
    // A block without the marker means that nothing is rotated, which is a good result: the port
    // loads keep the zero angle and centre they were created with.
    if (valueAt(data, 0, 1) != RotationValidMarker)
        return finish(true);

    // Rotation of the whole screen takes precedence, and the entries for single ports are then not
    // read. Angles come in hundredths of a degree and centres in ten-thousandths, so a raw 9000 is
    // 90.0. The centre read here is only stored; applyRotationToPorts works out its own from the
    // cabinet layout.
    if (valueAt(data, 3, 1) == RotationValidMarker) {
        m_screenRotation = true;
        m_screenAngle = valueAt(data, RotationScreenEntryOffset, 2) / 100.0;
        m_storedScreenCentre = QPointF(valueAt(data, RotationScreenEntryOffset + 2, 4) / 10000.0,
                                       valueAt(data, RotationScreenEntryOffset + 6, 4) / 10000.0);
        applyRotationToPorts();
        return finish(true);
    }

    const quint32 mask = valueAt(data, 1, 2);
    // The block claims to be valid yet names neither the screen nor a port, so it contradicts
    // itself and the read fails.
    if (mask == 0) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the rotation block enables no port" << where();
        return finish(false);
    }
    m_rotatedPorts = 0;
    for (int i = 0; i < RotationPortCount; ++i) {
        // A port counts as rotated only when its own marker byte and its mask bit agree. With mask
        // 0x0005 and markers on ports 0 and 1, only port 0 is taken.
        if (valueAt(data, 16 + i, 1) == RotationValidMarker && (mask & (1u << i))) {
            m_rotatedPorts |= quint16(1u << i);
            m_portRotation = true;
        }
    }
    for (int i = 0; i < RotationPortCount; ++i) {
        if (!(m_rotatedPorts & (1u << i)))
            continue;
        const int at = RotationPortEntryOffset + RotationPortEntryLength * i;
        const double angle = valueAt(data, at, 2) / 100.0;
        const double x = valueAt(data, at + 2, 4) / 10000.0;
        const double y = valueAt(data, at + 6, 4) / 10000.0;
        m_portAngles.insert(quint8(i), angle);
        // The DVI offset is taken off so that the centre lies in the screen's own coordinates: a
        // raw x of 5000000 is 500, and with an offset of 100 it lands at ScreenOrigin + 400.
        m_portCentres.insert(quint8(i), QPointF(ScreenOrigin + x - m_dviOffsetX, ScreenOrigin + y - m_dviOffsetY));
    }
    applyRotationToPorts();
    finish(true);
}

// ---- Parsing ----------------------------------------------------------------------

bool HardwareScreenConfigOper::parseScreenConfig(PackageRequestReadData* package)
{
    // The old screen goes first and a new one is made only after every check has passed, so a
    // failed parse leaves no screen and m_configValid false.
    if (m_screen) {
        m_screen->clearChildLists();
        delete m_screen;
        m_screen = nullptr;
    }
    m_configValid = false;
    m_positionOverride = false;

    unsigned char state = 0;
    unsigned char marker = 0;
    unsigned short screenX = 0;
    unsigned short screenY = 0;
    unsigned short width = 0;
    unsigned short height = 0;
    unsigned short columns = 0;
    unsigned short rows = 0;
    unsigned short perPort = 0;
    unsigned char wiring = 0;
    if (!package
        || !TGProtocolParser::parseHardwareScreenConfig(package, &state, &marker, &screenX, &screenY, &width,
                                                        &height, &columns, &rows, &perPort, &wiring))
        return false;
    // Besides refusing an empty layout, the tests for zero rows and columns keep the modulo below
    // from dividing by zero.
    if (state != 1 || marker != 0x55 || !width || !height || !rows || !columns || !perPort)
        return false;
    const quint8 lineType = toLineType(wiring);
    const int across = lineType < 4 ? columns : rows;
    // A port must carry whole rows or whole columns. With 8 columns wired by rows, 16 cabinets per
    // port make 2 rows each, while 12 leave a remainder of 4 and are rejected.
    if (perPort % across != 0) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper:" << perPort
                                        << "cabinets per port do not fill whole"
                                        << (lineType < 4 ? "rows of" : "columns of") << across << where();
        return false;
    }

    m_configValid = true;
    m_cabinetWidth = width;
    m_cabinetHeight = height;
    m_rows = rows;
    m_columns = columns;
    m_screen = new ScreenDataInSoftSpace;
    // Each read makes a new identity, so reading the same card twice gives two screens with
    // different UUIDs.
    const QUuid uuid = QUuid::createUuid();
    m_screen->uuid = uuid;
    m_screen->setUUID(uuid.toString());
    m_screen->setScrType(ScreenDataInSoftSpace::Simply);
    m_screen->setVirMode(ScreenDataInSoftSpace::Disable);
    m_screen->setScrX(ScreenOrigin);
    m_screen->setScrY(ScreenOrigin);
    m_screen->setCabinetWidth(width);
    m_screen->setCabinetHeight(height);
    m_screen->setCabinetRow(rows);
    m_screen->setCabinetCol(columns);
    m_screen->setDeviceID(uint(quint8(m_device ? m_device->getDeviceID() : 0)));
    splitIntoPorts(lineType, rows, columns, perPort / across);
    return true;
}

// Cuts the screen into bands of perPort rows or columns, one port per band, numbered from 0. Five
// rows with two per port give rows 0-1, 2-3 and 4-4 from the near end. From the far end they give
// 4-3, 2-1 and 0-0, so there the start is not below the end. perPort is at least 1 here, because
// the caller admits only nonzero whole multiples.
void HardwareScreenConfigOper::splitIntoPorts(quint8 lineType, int rows, int columns, int perPort)
{
    const int q = perPort;
    const bool odd = q % 2 == 1;
    const bool byRows = lineType < 4;
    // Along the bands: how many rows (columns) there are; the bands of line
    // types 1, 3, 6 and 7 grow from the far end.
    const int length = byRows ? rows : columns;
    const bool fromFarEnd = lineType == 1 || lineType == 3 || lineType == 6 || lineType == 7;
    int ports = 0;
    for (int i = 0; i < length; ++i) {
        int bandStart = 0;
        int bandEnd = 0;
        if (!fromFarEnd) {
            bandStart = i * q;
            bandEnd = qMin((i + 1) * q - 1, length - 1);
        } else {
            bandStart = length - 1 - i * q;
            bandEnd = qMax(length - (i + 1) * q, 0);
        }
        // Across the bands: where the chain starts and, by the parity of q,
        // where it ends.
        const int across = byRows ? columns : rows;
        const bool startFar = byRows ? (lineType == 2 || lineType == 3) : (lineType == 5 || lineType == 7);
        const int crossStart = startFar ? across - 1 : 0;
        // The chain turns back at each edge, so an even count of rows ends on the side where it
        // began and an odd count on the opposite one. With 8 columns starting at column 0, two
        // rows end at column 0 and three at column 7.
        const int crossEnd = odd ? (startFar ? 0 : across - 1) : crossStart;

        auto* load = new OnePortLoadInfo;
        load->setLineType(OnePortLoadInfo::LineConnectType(lineType));
        load->setPort(uint(i));
        load->setRotationAngle(0);
        load->setRotationCenterX(0);
        load->setRotationCenterY(0);
        load->setSpareByte(0);
        if (byRows) {
            load->setStartCabRow(uint(bandStart));
            load->setEndCabRow(uint(bandEnd));
            load->setStartCabCol(uint(crossStart));
            load->setEndCabCol(uint(crossEnd));
        } else {
            load->setStartCabCol(uint(bandStart));
            load->setEndCabCol(uint(bandEnd));
            load->setStartCabRow(uint(crossStart));
            load->setEndCabRow(uint(crossEnd));
        }
        m_screen->onePortLoadInfoList.append(load);
        ++ports;
        // The band that touches the last row or column is the final port; without this stop the
        // loop would go on to add bands beyond the screen.
        if (bandEnd == (fromFarEnd ? 0 : length - 1))
            break;
    }
    // Bands of rows lie one below the other, so the ports form a single column; bands of columns
    // form a single row.
    m_screen->setPortCols(byRows ? 1u : uint(ports));
    m_screen->setPortRows(byRows ? uint(ports) : 1u);
}

void HardwareScreenConfigOper::applyRotationToPorts()
{
    if (!m_screen)
        return;
    for (OnePortLoadInfo* load : qAsConst(m_screen->onePortLoadInfoList)) {
        // The screen turns as one body, so every port gets the same angle and the same centre, the
        // middle of the cabinet area. Eight columns of width 128 put it 512 to the right of
        // ScreenOrigin. Spare byte 1 marks this case, 0 the rotation of single ports.
        if (m_screenRotation) {
            load->setSpareByte(1);
            load->setRotationAngle(m_screenAngle);
            load->setRotationCenterX(ScreenOrigin + m_cabinetWidth * m_columns / 2.0);
            load->setRotationCenterY(ScreenOrigin + m_cabinetHeight * m_rows / 2.0);
            continue;
        }
        load->setSpareByte(0);
        const quint8 port = quint8(load->getPort());
        // A port without an entry keeps the angle and centre it already has.
        if (!m_portAngles.contains(port))
            continue;
        const QPointF centre = m_portCentres.value(port, QPointF(0, 0));
        load->setRotationAngle(m_portAngles.value(port));
        load->setRotationCenterX(centre.x());
        load->setRotationCenterY(centre.y());
    }
}

// ---- Flag write -------------------------------------------------------------------

int HardwareScreenConfigOper::setHardwareScreenConfigFlag()
{
    if (!m_proxy || !m_device)
        return 0;
    // The flag write has its own lane and running flag, so it can overlap a read, and calling
    // newRun() on one lane leaves the other's requests alone.
    if (m_writingFlag) {
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: a flag write is still running" << where();
        return 0;
    }
    PackageRequestWriteData* package = TGProtocolParser::WriteHardwareScreenConfigFlag(
        m_device->getCommPortName(), static_cast<unsigned char>(m_device->getDeviceID()), 0x55, 0x00, false,
        RequestTimeout, m_tagFlag);
    if (!package)
        return 0;
    m_writingFlag = true;
    if (!m_flagLane->send(package, [this](const RequestReply& reply) { onCompleteWriteRequest(reply); })) {
        // Nothing was sent: the refusal the lane still reports belongs to no write.
        m_flagLane->newRun();
        m_writingFlag = false;
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the flag write was not sent" << where();
        return 0;
    }
    return 1;
}

void HardwareScreenConfigOper::onCompleteWriteRequest(const RequestReply& reply)
{
    const bool success = reply.completed() && reply.package->isPackageSuccess();
    // A reply without a package would get codes that claim a good exchange, which is why the block
    // below replaces them with the lane's own.
    HardwareOperResultEventArgs result = HardwareOperResultEventArgs::fromPackage(reply.package, success);
    if (!reply.completed()) {
        // No reply came in time: say so in its codes.
        result.commResult = int(reply.comm);
        result.packageResult = int(reply.pack);
        result.ackCode = int(reply.ack);
    }
    if (success)
        qCDebug(lcHwBridge).noquote() << "配屏标志写完成......" << where();
    else
        qCWarning(lcHwBridge).noquote() << "HardwareScreenConfigOper: the flag write failed" << where();
    // As in finish(), the flag drops before the signal, so a slot can start another write.
    m_writingFlag = false;
    emit screenConfigFlagWritten(this, result);
}
