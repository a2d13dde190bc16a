#include "TGProtocolParser.h"
#include "LinkClientLog.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"


// How a screen is laid out on a sending card: the hardware screen
// configuration record and its flag, the complex-screen flag, the load size
// of a receiving card, the port records, the receiving-card positions per
// port, the zone counts, the port offsets for rotation and the rotation flag.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kScreenConfig = 0x02100000;
constexpr int kScreenConfigSize = 15;
constexpr int kScreenConfigFlagSize = 2;
constexpr quint32 kComplexScreenFlag = 0x0200004A;
constexpr quint32 kApplyScreenInfo = 0x020000D4;
constexpr int kApplyScreenInfoSize = 5;
constexpr quint32 kScanBoardSize = 0x02000017;
constexpr int kScanBoardSizeBytes = 4;
constexpr quint32 kRotateFlag = 0x020001DB;
constexpr quint32 kPortOffsetTable = 0x02700130;
constexpr quint32 kZoneCountTable = 0x02700200;
constexpr quint32 kPositionTable = 0x03000000;
constexpr quint32 kPositionPortSize = 0x1000;
constexpr int kPositionEntrySize = 4;
constexpr int kPositionPlaces = int(kPositionPortSize) / kPositionEntrySize;

constexpr int kPorts = 16;
constexpr int kPortRecordSize = 9;

// The port records sit in three groups of the parameter block; past port 15
// the formula lands in the DVI channel settings.
quint32 portRecordAddress(unsigned char port)
{
    if (port <= 3)
        return 0x02000050 + kPortRecordSize * port;
    if (port <= 7)
        return 0x0200008C + kPortRecordSize * port;
    return 0x020000E8 + kPortRecordSize * port;
}

quint16 word(const QByteArray& bytes, int offset)
{
    // Bytes past the end of the reply count as 0.
    const auto at = [&](int i) { return i < bytes.size() ? static_cast<quint8>(bytes.at(i)) : 0; };
    return static_cast<quint16>(at(offset) | (at(offset + 1) << 8));
}

} // namespace

// ---- Hardware screen configuration ------------------------------------------------

PackageRequestReadData* TGProtocolParser::readHardwareScreenConfig(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kScreenConfig, kScreenConfigSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readHardwareScreenConfigFlag(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kScreenConfig, kScreenConfigFlagSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::WriteHardwareScreenConfigFlag(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char first,
                                                                         unsigned char second, bool broadcast,
                                                                         int timeout, const QString& tag)
{
    QByteArray data;
    data.append(static_cast<char>(first));
    data.append(static_cast<char>(second));
    return write(portName, device, kSenderCard, 0, 0, kScreenConfig, timeout, tag, broadcast, data);
}

// ---- Flags and sizes --------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readComplexScreenFlag(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kComplexScreenFlag, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::WriteComplexScreenFlag(const QString& portName, unsigned char device,
                                                                  bool flag, int timeout, bool broadcast,
                                                                  const QString& tag)
{
    return write(portName, device, kSenderCard, 0, 0, kComplexScreenFlag, timeout, tag, broadcast,
                 QByteArray(1, flag ? '\x01' : '\x00'));
}

PackageRequestWriteData* TGProtocolParser::WriteApplyScreenInfoFlag(const QString& portName,
                                                                    unsigned char device, int timeout,
                                                                    bool broadcast, const QString& tag,
                                                                    QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kApplyScreenInfo, timeout, tag, broadcast, data,
                      kApplyScreenInfoSize);
}

PackageRequestReadData* TGProtocolParser::readScanBoardSize(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag)
{
    return read(portName, device, kScanBoard, portIndex, cardIndex, kScanBoardSize, kScanBoardSizeBytes, timeout,
                tag);
}

PackageRequestWriteData* TGProtocolParser::writeScanBoardSize(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              unsigned short width, unsigned short height)
{
    const QByteArray data = littleEndian(width, 2) + littleEndian(height, 2);
    return write(portName, device, kScanBoard, portIndex, cardIndex, kScanBoardSize, timeout, tag, broadcast,
                 data);
}

PackageRequestWriteData* TGProtocolParser::writeRotateTpFlag(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, unsigned short value)
{
    return write(portName, device, kSenderCard, 0, 0, kRotateFlag, timeout, tag, false, littleEndian(value, 2));
}

// ---- Port records and tables ------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderPortData(const QString& portName, unsigned char device,
                                                             int timeout, unsigned char port, const QString& tag)
{
    if (port >= kPorts) {
        refuse("readsenderPortData", tag, "port outside the port records");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, portRecordAddress(port), kPortRecordSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderPortData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               unsigned char port, TGProtocolParser::PortInfo info)
{
    if (port >= kPorts) {
        refuse("writesenderPortData", tag, "port outside the port records");
        return nullptr;
    }
    QList<PortInfo*> ports{&info};
    QByteArray data;
    PortInfoToPortData(&ports, &data);
    return write(portName, device, kSenderCard, 0, 0, portRecordAddress(port), timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::writeEthernetPortDistribute(const QString& portName,
                                                                       unsigned char device, unsigned char port,
                                                                       QList<QPoint> positions, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       unsigned short firstPlace)
{
    // A place past the port's table would move the cards of the next port.
    if (port >= kPorts || firstPlace >= kPositionPlaces
        || firstPlace + positions.size() > kPositionPlaces) {
        refuse("writeEthernetPortDistribute", tag, "port or card place outside the position table");
        return nullptr;
    }
    QByteArray data;
    CombinePortLocData(&data, positions); // an empty list leaves no bytes
    const quint32 address = kPositionTable + kPositionPortSize * port + kPositionEntrySize * firstPlace;
    return write(portName, device, kSenderCard, port, 0, address, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::writeEthernetPortZoneCount(const QString& portName,
                                                                      unsigned char device,
                                                                      QMap<unsigned char, unsigned short> counts,
                                                                      int timeout, const QString& tag,
                                                                      bool broadcast)
{
    QByteArray data;
    if (!counts.isEmpty())
        CombinePortZoneCountData(&data, counts);
    return write(portName, device, kSenderCard, 0, 0, kZoneCountTable, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::writesenderPortOffsetDataForRotate(
    const QString& portName, unsigned char device, int timeout, const QString& tag, bool broadcast,
    QMap<unsigned char, QPointF*> offsets, QMap<unsigned char, QSize*> sizes)
{
    QByteArray data;
    if (!offsets.isEmpty() && !CombinePortOffsetData(&data, offsets, sizes)) {
        refuse("writesenderPortOffsetDataForRotate", tag, "a port offset has no size");
        return nullptr;
    }
    return write(portName, device, kSenderCard, 0, 0, kPortOffsetTable, timeout, tag, broadcast, data);
}

// ---- Parsers ----------------------------------------------------------------------

bool TGProtocolParser::parseHardwareScreenConfig(PackageRequestReadData* reply, unsigned char* state,
                                                 unsigned char* marker, unsigned short* screenX,
                                                 unsigned short* screenY, unsigned short* cabinetWidth,
                                                 unsigned short* cabinetHeight, unsigned short* columns,
                                                 unsigned short* rows, unsigned short* cabinetsPerPort,
                                                 unsigned char* wiringType)
{
    if (!state || !marker || !screenX || !screenY || !cabinetWidth || !cabinetHeight || !columns || !rows
        || !cabinetsPerPort || !wiringType)
        return false;
    if (!IsPackageIntegrated(reply, kScreenConfigSize))
        return false;
    const QByteArray bytes = reply->data();
    *state = static_cast<quint8>(bytes.at(0));
    *marker = static_cast<quint8>(bytes.at(1));
    *screenX = word(bytes, 2);
    *screenY = word(bytes, 4);
    *cabinetWidth = word(bytes, 6);
    *cabinetHeight = word(bytes, 8);
    *columns = static_cast<quint8>(bytes.at(11));
    *rows = static_cast<quint8>(bytes.at(10));
    *cabinetsPerPort = word(bytes, 13);
    *wiringType = static_cast<quint8>(bytes.at(12));
    return true;
}

bool TGProtocolParser::parseComplexScreenFlag(PackageRequestReadData* reply, bool* flag)
{
    if (!flag || !IsPackageIntegrated(reply, 1))
        return false;
    *flag = reply->data().at(0) == 1;
    return true;
}

bool TGProtocolParser::parseScanBoardSize(PackageRequestReadData* reply, unsigned short& width,
                                          unsigned short& height)
{
    if (!IsPackageIntegrated(reply, kScanBoardSizeBytes))
        return false;
    const QByteArray bytes = reply->data();
    width = word(bytes, 0);
    height = word(bytes, 2);
    return true;
}

bool TGProtocolParser::parsesenderPortData(PackageRequestReadData* reply, QList<TGProtocolParser::PortInfo*>* ports)
{
    if (!reply || !ports)
        return false;
    if (reply->getCommResult() != CommResults::ok) {
        qCDebug(lcLinkClient) << "CommResults::not ok";
        return false;
    }
    if (reply->getAckCode() != 0) {
        qCDebug(lcLinkClient) << "AckResults::not ok";
        return false;
    }
    // The record count comes from the reply, so its bytes must be the ones it
    // announces and the device must not have reported a failure.
    const QByteArray bytes = reply->data();
    if (reply->getPackResult() != PackageResults::ok || bytes.isEmpty()
        || reply->dataLength() != static_cast<unsigned int>(bytes.size()))
        return false;
    for (int offset = 0; offset < bytes.size(); offset += kPortRecordSize) {
        auto* record = new PortInfo;
        record->enabled = bytes.at(offset) == 0;
        record->width = word(bytes, offset + 1);
        record->height = word(bytes, offset + 3);
        record->x = word(bytes, offset + 5);
        record->y = word(bytes, offset + 7);
        ports->append(record);
    }
    return true;
}
