/*
 * Builds requests for the per-port tables of a sending card and turns replies back into port, card
 * and value. A builder that takes an index validates it, derives the register address from a table
 * base plus strides and returns the request; for a bad index it calls refuse and returns a null
 * pointer, so callers have to test the result. The parsers work in reverse: they recover the port,
 * and the place or card type, from the address the reply carries, and reject addresses outside
 * their table. Each address formula and its inverse therefore have to change in step.
 */
#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "LinkClientLog.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"

#include <QDebug>

// The wiring a sending card keeps per output port: port records, card
// counts, card sizes and rotation, plus the distribution tables addressed
// with device type 3. Every index is checked against the table it selects:
// an index past a table would land in the next port's table or in unrelated
// settings, which the card would accept without complaint.

using namespace CatalogueShapes;

namespace {

constexpr unsigned char kDistribution = 3;

constexpr int kPorts = 16;
// At two bytes each these make the 32 bytes per port that the count tables use as their stride.
constexpr int kCardTypes = 16; // two-byte counters per port
constexpr int kPortRecordSize = 9;

// Port records of the parameter block, in three groups.
struct PortGroup
{
    // first and last are zero-based and inclusive. base is the address of the record of port
    // `first`, not of port 0.
    int first;
    int last;
    quint32 base;
};
constexpr PortGroup kPorts1To4{0, 3, 0x02000050};
constexpr PortGroup kPorts5To8{4, 7, 0x020000B0};
// Eight records of nine bytes end at 0x02000177; the register after that already starts the
// multi-source block of the DVI inputs.
constexpr PortGroup kPorts9To16{8, 15, 0x02000130};

// Per-port tables of the sending card.
constexpr quint32 kCountBase = 0x03100000;
// The full port number is added to this base, so port 8 gives 0x03100100 + 32 x 8 = 0x03100200.
// That is the value of kCountUpperStart, which the parser uses; the two have to agree.
constexpr quint32 kCountUpperBase = 0x03100100; // + 32 x p for ports 8-15
constexpr quint32 kCountUpperStart = 0x03100200;
constexpr quint32 kCountGroupSize = 8 * 32;
constexpr quint32 kLoadBase = 0x03200000;
constexpr quint32 kLoadPortSize = 0x1000;
constexpr int kLoadEntrySize = 4;
constexpr quint32 kRotationControl = 0x02700000;
constexpr quint32 kRotationPortMask = 0x02700001;
constexpr int kRotationPortMaskSize = 31;
constexpr quint32 kRotationRecalculate = 0x02700004;
constexpr quint32 kZoneCountBase = 0x02700200;
constexpr quint32 kRotateBase = 0x02701000;
constexpr quint32 kRotatePortSize = 0x2000;
constexpr int kRotateEntrySize = 32;
// 0xA8 lies outside the range of a signed char, hence the explicit cast.
constexpr char kSwitchOn = static_cast<char>(0xA8);

// Distribution tables (device type 3): eight ports of 4096 bytes, then the
// count tables of ports 0-3 and 4-7.
constexpr int kDistributionPorts = 8;
constexpr quint32 kDistributionBase = 0x04000000;
constexpr quint32 kDistributionPortSize = 0x1000;
// Entries are 4 bytes apart, and the first two bytes of a port's table lie before them: card 0 has
// X at 2 and Y at 4, card 1 has X at 6 and Y at 8.
constexpr quint32 kDistributionXOffset = 2;
constexpr quint32 kDistributionYOffset = 4;
// The first address past the eight port tables: 0x04000000 + 8 x 0x1000.
constexpr quint32 kDistributionCountLow = 0x04008000;
constexpr quint32 kDistributionCountHigh = 0x04009000;
constexpr quint32 kDistributionCountGroupSize = 4 * 32;

// Joins the two halves of a register address: high 0x0310 and low 0x0226 give 0x03100226. The cast
// precedes the shift so that the shift works on 32 unsigned bits. The parsers depend on this value
// to find out which port a reply is about.
quint32 addressOf(const PackageBase* package)
{
    return (static_cast<quint32>(package->getHighAddr()) << 16) | package->getLowAddr();
}

// For ports 5 to 6 of the group 4 to 7 the read starts at 0x020000B0 + 9 x 1 = 0x020000B9 and
// spans 2 x 9 = 18 bytes. A range may not cross groups, because their records are not contiguous:
// ports 3 to 4 take two requests. builder is just the name given to refuse.
PackageRequestReadData* readPortRange(const char* builder, const PortGroup& group, const QString& portName,
                                      unsigned char device, int timeout, unsigned char firstPort,
                                      unsigned char lastPort, const QString& tag)
{
    // The last test keeps the length below positive; first port 6 with last port 5 would ask for 0
    // bytes.
    if (firstPort < group.first || lastPort > group.last || firstPort > lastPort) {
        refuse(builder, tag, "port range outside the group");
        return nullptr;
    }
    const quint32 address = group.base + kPortRecordSize * (firstPort - group.first);
    return read(portName, device, kSenderCard, 0, 0, address, kPortRecordSize * (lastPort - firstPort + 1),
                timeout, tag);
}

// The length of the list decides how many ports are written, so there is no lastPort as in
// readPortRange.
PackageRequestWriteData* writePortRange(const char* builder, const PortGroup& group, const QString& portName,
                                        unsigned char device, int timeout, const QString& tag, bool broadcast,
                                        unsigned char firstPort, QList<TGProtocolParser::PortInfo*>* ports)
{
    if (!ports) {
        refuse(builder, tag, "no port list");
        return nullptr;
    }
    // firstPort plus the list size is one past the last port written, hence the comparison with
    // last + 1. In the group 4 to 7, first port 6 with two records gives 8 and passes; three
    // records give 9 and are refused.
    if (firstPort < group.first || firstPort > group.last || firstPort + ports->size() > group.last + 1) {
        refuse(builder, tag, "port range outside the group");
        return nullptr;
    }
    QByteArray data;
    // A failed conversion abandons the whole write; no request is built for part of the ports.
    if (!TGProtocolParser::PortInfoToPortData(ports, &data)) {
        refuse(builder, tag, "a port record is missing");
        return nullptr;
    }
    const quint32 address = group.base + kPortRecordSize * (firstPort - group.first);
    return write(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data);
}

// Finds the two-byte counter of one port and card type, and sets address only when it returns
// true. Port 9 with type 3 has the offset 32 x 9 + 2 x 3 = 294 (0x126), which on the upper base
// makes 0x03100226. parseNumberOfCardOrScanBoardInPort reverses this.
bool countAddress(int port, int type, quint32& address)
{
    if (port < 0 || port >= kPorts || type < 0 || type >= kCardTypes)
        return false;
    const quint32 offset = 32 * static_cast<quint32>(port) + 2 * static_cast<quint32>(type);
    address = (port > 7 ? kCountUpperBase : kCountBase) + offset;
    return true;
}

// Start of the X (or Y) entry of card `place` of `port`; false when the
// two bytes would leave the port's table.
bool distributionAddress(unsigned int port, unsigned int place, quint32 entryOffset, quint32& address)
{
    // port and place are unsigned, so a negative number converted on its way in arrives as a huge
    // one and fails these tests.
    if (port >= kDistributionPorts)
        return false;
    // The limit is (4096 - 2 - 2) / 4 = 1023 for X but (4096 - 4 - 2) / 4 = 1022 for Y, because Y
    // of card 1023 would start at byte 4096, in the next port's table. place is compared with a
    // quotient and not multiplied first, since 4 x place could wrap around in 32 bits and slip
    // under the limit.
    if (place > (kDistributionPortSize - entryOffset - 2) / 4)
        return false;
    address = kDistributionBase + kDistributionPortSize * port + 4 * place + entryOffset;
    return true;
}

// Ports from 8 up fold onto the eight of the table: port 13 becomes 5 and with type 2 gets
// 0x04009000 + 32 x 1 + 2 x 2 = 0x04009024. The parser reports a reply from there as port 5, so a
// caller that asked for 13 has to remember that itself.
bool distributionCountAddress(int port, int type, quint32& address)
{
    // A negative port has to be turned away before the remainder is taken, as % keeps the sign and
    // q would be negative.
    if (port < 0 || type < 0 || type >= kCardTypes)
        return false;
    const int q = port % kDistributionPorts;
    const quint32 offset = 2 * static_cast<quint32>(type);
    address = q < 4 ? kDistributionCountLow + 32 * static_cast<quint32>(q) + offset
                    : kDistributionCountHigh + 32 * static_cast<quint32>(q - 4) + offset;
    return true;
}

// Inverse of distributionAddress for the reply's register.
bool distributionPlace(quint32 address, quint32 entryOffset, int& port, int& place)
{
    if (address < kDistributionBase || address >= kDistributionBase + kDistributionPorts * kDistributionPortSize)
        return false;
    const quint32 a = address - kDistributionBase;
    const quint32 within = a % kDistributionPortSize;
    // The remainder tells X entries from Y entries. Address 0x0400200A lies 10 bytes into the
    // table of port 2: for X that is place (10 - 2) / 4 = 2, while for Y, 10 - 4 leaves remainder
    // 2 and is refused. The comparison with entryOffset comes first because the subtraction is
    // unsigned and would wrap.
    if (within < entryOffset || (within - entryOffset) % 4 != 0 || within + 2 > kDistributionPortSize)
        return false;
    port = static_cast<int>(a / kDistributionPortSize);
    place = static_cast<int>((within - entryOffset) / 4);
    return true;
}

// Common to the X and Y parsers, which differ in entryOffset alone. port and place are zeroed at
// the start and filled in last, so both are 0 after a failure. Since 0 is also a valid port and
// place, callers must go by the return value.
bool parseDistributionValue(PackageRequestReadData* reply, quint32 entryOffset, int& port, int& place, int* value)
{
    port = 0;
    place = 0;
    if (!value || !TGProtocolParser::IsPackageIntegrated(reply, 2))
        return false;
    int foundPort = 0;
    int foundPlace = 0;
    // The address is checked before ParseData runs, so a reply from elsewhere does not reach
    // value.
    if (!distributionPlace(addressOf(reply), entryOffset, foundPort, foundPlace)) {
        qCWarning(lcLinkClient) << "catalogue: distribution reply from an address outside the table";
        return false;
    }
    TGProtocolParser::ParseData(reply, value);
    port = foundPort;
    place = foundPlace;
    return true;
}

} // namespace

// ---- Port records -----------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderPortDataInFirst4Port(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         unsigned char firstPort,
                                                                         unsigned char lastPort,
                                                                         const QString& tag)
{
    return readPortRange("readsenderPortDataInFirst4Port", kPorts1To4, portName, device, timeout, firstPort,
                         lastPort, tag);
}

// The name counts ports from 1, the arguments from 0: valid here are 4 to 7.
PackageRequestReadData* TGProtocolParser::readsenderPortDataIn5To8Port(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       unsigned char firstPort,
                                                                       unsigned char lastPort, const QString& tag)
{
    return readPortRange("readsenderPortDataIn5To8Port", kPorts5To8, portName, device, timeout, firstPort,
                         lastPort, tag);
}

// Takes the zero-based ports 8 to 15; the full range is 72 bytes in one request.
PackageRequestReadData* TGProtocolParser::readsenderPortDataIn9To16Port(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        unsigned char firstPort,
                                                                        unsigned char lastPort,
                                                                        const QString& tag)
{
    return readPortRange("readsenderPortDataIn9To16Port", kPorts9To16, portName, device, timeout, firstPort,
                         lastPort, tag);
}

// Writes as many records as the list holds, beginning at firstPort. From port 0 that is at most
// four, from port 3 just one.
PackageRequestWriteData* TGProtocolParser::writesenderPortDataInFirst4Port(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, bool broadcast,
                                                                           unsigned char firstPort,
                                                                           QList<TGProtocolParser::PortInfo*>* ports)
{
    return writePortRange("writesenderPortDataInFirst4Port", kPorts1To4, portName, device, timeout, tag,
                          broadcast, firstPort, ports);
}

PackageRequestWriteData* TGProtocolParser::writesenderPortDataIn5To8Port(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         unsigned char firstPort,
                                                                         QList<TGProtocolParser::PortInfo*>* ports)
{
    return writePortRange("writesenderPortDataIn5To8Port", kPorts5To8, portName, device, timeout, tag, broadcast,
                          firstPort, ports);
}

// The group has room for eight records, so firstPort 12 leaves space for four at most.
PackageRequestWriteData* TGProtocolParser::writesenderPortDataIn9To16Port(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, bool broadcast,
                                                                          unsigned char firstPort,
                                                                          QList<TGProtocolParser::PortInfo*>* ports)
{
    return writePortRange("writesenderPortDataIn9To16Port", kPorts9To16, portName, device, timeout, tag,
                          broadcast, firstPort, ports);
}

// ---- Card counts --------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readNumberOfCardOrScanBoardInPort(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, int port,
                                                                            CardType type)
{
    quint32 address = 0;
    if (!countAddress(port, type, address)) {
        refuse("readNumberOfCardOrScanBoardInPort", tag, "port or card type outside the count table");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, address, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeNumberOfCardOrScanBoardInPort(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag, bool broadcast,
                                                                              int port, CardType type, int count)
{
    quint32 address = 0;
    if (!countAddress(port, type, address)) {
        refuse("writeNumberOfCardOrScanBoardInPort", tag, "port or card type outside the count table");
        return nullptr;
    }
    QByteArray data;
    // The 2 is the width of one counter; more bytes would run into the counter of the next card
    // type.
    PatchDataWithoutUnLockCodes(&data, 2, count);
    return write(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data);
}

// The caller learns port and type from the reply alone. Both are preset, and a failed call leaves
// port 0 and CardType_ScanBoard behind, which looks like a real answer; the return value has to be
// checked.
bool TGProtocolParser::parseNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port,
                                                          CardType& type, int* count)
{
    port = 0;
    type = CardType_ScanBoard;
    if (!count || !IsPackageIntegrated(reply, 2))
        return false;
    const quint32 address = addressOf(reply);
    quint32 offset = 0;
    int firstPort = 0;
    // Two windows of 256 bytes are accepted, ports 0 to 7 from 0x03100000 and ports 8 to 15 from
    // 0x03100200; the gap between them is refused. Address 0x03100226 has offset 38 in the upper
    // window, so the port is 8 + 38 / 32 = 9 and the type (38 % 32) / 2 = 3.
    if (address >= kCountBase && address < kCountBase + kCountGroupSize) {
        offset = address - kCountBase;
    } else if (address >= kCountUpperStart && address < kCountUpperStart + kCountGroupSize) {
        offset = address - kCountUpperStart;
        firstPort = 8;
    } else {
        qCWarning(lcLinkClient) << "catalogue: card count reply from an address outside the count table";
        return false;
    }
    ParseData(reply, count);
    port = firstPort + static_cast<int>(offset / 32);
    type = static_cast<CardType>((offset % 32) / 2);
    return true;
}

// ---- Per-card tables of one port ---------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeEthernetPortScannerBoardLoad(const QString& portName,
                                                                             unsigned char device,
                                                                             unsigned char port,
                                                                             QList<QSize*>* sizes, int timeout,
                                                                             const QString& tag, bool broadcast,
                                                                             unsigned short startPlace)
{
    // 4096 bytes per port at 4 bytes a card make 1024 places, numbered 0 to 1023.
    constexpr int places = kLoadPortSize / kLoadEntrySize;
    const int count = sizes ? sizes->size() : 0;
    // startPlace is also tested by itself: with an empty or null list the sum 1024 + 0 would pass
    // the last test, although place 1024 is the first entry of the next port.
    if (port >= kPorts || startPlace >= places || startPlace + count > places) {
        refuse("writeEthernetPortScannerBoardLoad", tag, "port or card place outside the load table");
        return nullptr;
    }
    QByteArray data;
    if (sizes && !CombinePortSizeData(&data, sizes)) {
        refuse("writeEthernetPortScannerBoardLoad", tag, "a card size is missing");
        return nullptr;
    }
    // Port 2 with place 5 gives 0x03200000 + 2 x 0x1000 + 4 x 5 = 0x03202014. The port is passed
    // to write as well, where the card count requests pass 0.
    const quint32 address = kLoadBase + kLoadPortSize * port + kLoadEntrySize * startPlace;
    return write(portName, device, kSenderCard, port, 0, address, timeout, tag, broadcast, data);
}

// One two-byte count per port from 0x02700200 on, which puts port 15 at 0x0270021E.
PackageRequestWriteData* TGProtocolParser::writeEthernetPortZoneCount(const QString& portName, unsigned char device,
                                                                      unsigned char port, unsigned short count,
                                                                      int timeout, const QString& tag,
                                                                      bool broadcast)
{
    if (port >= kPorts) {
        refuse("writeEthernetPortZoneCount", tag, "port outside the zone count table");
        return nullptr;
    }
    return write(portName, device, kSenderCard, port, 0, kZoneCountBase + 2 * port, timeout, tag, broadcast,
                 littleEndian(count, 2));
}

// The number of cabinets is taken from firstPoints. The other three lists go to
// CombineCabRotateData along with it, and a false result there refuses the whole request. A
// cabinet takes 32 bytes, so a port has 0x2000 / 32 = 256 places.
PackageRequestWriteData* TGProtocolParser::writeEthernetPortScannerBoardRotate(
    const QString& portName, unsigned char device, unsigned char port, QList<float>* angles,
    QList<QPointF*>* firstPoints, QList<QPointF*>* secondPoints, QList<QSize*>* sizes, int timeout,
    const QString& tag, bool broadcast, unsigned short startPlace)
{
    constexpr int places = kRotatePortSize / kRotateEntrySize;
    const int count = firstPoints ? firstPoints->size() : 0;
    if (port >= kPorts || startPlace >= places || startPlace + count > places) {
        refuse("writeEthernetPortScannerBoardRotate", tag, "port or card place outside the rotation table");
        return nullptr;
    }
    QByteArray data;
    if (firstPoints && !CombineCabRotateData(&data, angles, firstPoints, secondPoints, sizes)) {
        refuse("writeEthernetPortScannerBoardRotate", tag, "the cabinet lists do not match");
        return nullptr;
    }
    // Port 1 with place 2 gives 0x02701000 + 0x2000 + 32 x 2 = 0x02703040.
    const quint32 address = kRotateBase + kRotatePortSize * port + kRotateEntrySize * startPlace;
    return write(portName, device, kSenderCard, port, 0, address, timeout, tag, broadcast, data);
}

// ---- Rotation control -----------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeSenderGlobalRotationControl(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, bool on)
{
    // A single byte at 0x02700000. The port mask starts at the next address, so writing one leaves
    // the other as it is.
    return write(portName, device, kSenderCard, 0, 0, kRotationControl, timeout, tag, false,
                 QByteArray(1, on ? kSwitchOn : '\0'));
}

PackageRequestWriteData* TGProtocolParser::writeSenderPortRotateControl(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag,
                                                                        QList<unsigned char> rotatingPorts)
{
    // One bit per port; a port named twice is still one bit, and numbers
    // beyond the mask name no port.
    quint16 mask = 0;
    for (unsigned char port : rotatingPorts) {
        // Tested before the shift, because C++ leaves a shift by the width of the type or more
        // undefined.
        if (port < kPorts)
            mask |= static_cast<quint16>(1u << port);
    }
    // All 31 bytes from 0x02700001 are sent, two with the mask and 29 with zeros. The range
    // includes kRotationRecalculate at 0x02700004, so this write also puts 0 there and belongs
    // before writeSenderRecalculateRotate, not after it.
    QByteArray data(kRotationPortMaskSize, '\0');
    // Ports 0 to 7 go into the first byte and 8 to 15 into the second: ports 0, 3 and 9 make
    // 0x0209, sent as 0x09 0x02.
    data[0] = static_cast<char>(mask & 0xFF);
    data[1] = static_cast<char>(mask >> 8);
    return write(portName, device, kSenderCard, 0, 0, kRotationPortMask, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::writeSenderRecalculateRotate(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag)
{
    return write(portName, device, kSenderCard, 0, 0, kRotationRecalculate, timeout, tag, false,
                 QByteArray(1, kSwitchOn));
}

PackageRequestReadData* TGProtocolParser::readRotationData(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, int offset,
                                                           int length)
{
    // offset counts from kRotationControl. A negative one would turn into a huge unsigned number
    // in the cast and wrap to an address below the rotation registers: -1 would give 0x026FFFFF.
    if (offset < 0 || length < 0) {
        refuse("readRotationData", tag, "negative offset or length");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, kRotationControl + static_cast<quint32>(offset), length,
                timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeRotationData(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, int offset,
                                                             int length, QByteArray data)
{
    if (offset < 0) {
        refuse("writeRotationData", tag, "negative offset");
        return nullptr;
    }
    // length is handed over separately from data, so the caller states the size of the write apart
    // from the array.
    return writeFixed(portName, device, kSenderCard, 0, 0, kRotationControl + static_cast<quint32>(offset),
                      timeout, tag, false, data, length);
}

// ---- Distribution tables (device type 3) ----------------------------------------

PackageRequestReadData* TGProtocolParser::readDistributeEthernetPortScannerX(const QString& portName,
                                                                             unsigned char device,
                                                                             unsigned char portIndex,
                                                                             unsigned short cardIndex, int timeout,
                                                                             const QString& tag, unsigned int port,
                                                                             unsigned int place)
{
    quint32 address = 0;
    if (!distributionAddress(port, place, kDistributionXOffset, address)) {
        refuse("readDistributeEthernetPortScannerX", tag, "port or place outside the distribution table");
        return nullptr;
    }
    // portIndex and cardIndex go to read as they come, while port and place are already part of
    // the register address. Mixing up the two pairs addresses a different entry.
    return read(portName, device, kDistribution, portIndex, cardIndex, address, 2, timeout, tag);
}

// The last place accepted is 1022, one less than for X; distributionAddress shows why.
PackageRequestReadData* TGProtocolParser::readDistributeEthernetPortScannerY(const QString& portName,
                                                                             unsigned char device,
                                                                             unsigned char portIndex,
                                                                             unsigned short cardIndex, int timeout,
                                                                             const QString& tag, unsigned int port,
                                                                             unsigned int place)
{
    quint32 address = 0;
    if (!distributionAddress(port, place, kDistributionYOffset, address)) {
        refuse("readDistributeEthernetPortScannerY", tag, "port or place outside the distribution table");
        return nullptr;
    }
    return read(portName, device, kDistribution, portIndex, cardIndex, address, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeDistributeEthernetPortScannerY(
    const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex, int timeout,
    const QString& tag, bool broadcast, unsigned int port, unsigned int place, int value)
{
    quint32 address = 0;
    if (!distributionAddress(port, place, kDistributionYOffset, address)) {
        refuse("writeDistributeEthernetPortScannerY", tag, "port or place outside the distribution table");
        return nullptr;
    }
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 2, value);
    return write(portName, device, kDistribution, portIndex, cardIndex, address, timeout, tag, broadcast, data);
}

// Requests the full 4096 bytes of a port from the first byte of its table, X and Y entries
// together. parseDistributeEthernetPortScannerXY relies on exactly that start and that size.
PackageRequestReadFile* TGProtocolParser::readDistributeEthernetPortScannerXY(const QString& portName,
                                                                              unsigned char device,
                                                                              unsigned char portIndex,
                                                                              unsigned short cardIndex,
                                                                              int timeout, const QString& tag,
                                                                              int port, const QString& fileName)
{
    if (port < 0 || port >= kDistributionPorts) {
        refuse("readDistributeEthernetPortScannerXY", tag, "port outside the distribution table");
        return nullptr;
    }
    return readFile(portName, device, kDistribution, portIndex, cardIndex,
                    kDistributionBase + kDistributionPortSize * static_cast<quint32>(port),
                    static_cast<int>(kDistributionPortSize), timeout, tag, fileName);
}

PackageRequestWriteFile* TGProtocolParser::writeDistributeEthernetPortScannerXY(
    const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex, int timeout,
    const QString& tag, bool broadcast, int port, const QString& fileName, int offset)
{
    if (port < 0 || port >= kDistributionPorts) {
        refuse("writeDistributeEthernetPortScannerXY", tag, "port outside the distribution table");
        return nullptr;
    }
    // offset accompanies the file name and does not move the register address, which stays at the
    // start of the port's table.
    return writeFile(portName, device, kDistribution, portIndex, cardIndex,
                     kDistributionBase + kDistributionPortSize * static_cast<quint32>(port), timeout, tag,
                     broadcast, fileName, offset);
}

// Port numbers above 7 are accepted here, unlike in the X and Y requests, and fold in
// distributionCountAddress: port 10 reads the counters of port 2.
PackageRequestReadData* TGProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(
    const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex, int timeout,
    const QString& tag, int port, CardType type)
{
    quint32 address = 0;
    if (!distributionCountAddress(port, type, address)) {
        refuse("readDistributeNumberOfCardOrScanBoardInPort", tag, "port or card type outside the count table");
        return nullptr;
    }
    return read(portName, device, kDistribution, portIndex, cardIndex, address, 2, timeout, tag);
}

// The same folding applies to writes, so ports 2 and 10 share one register address for a given
// card type.
PackageRequestWriteData* TGProtocolParser::writeDistributeNumberOfCardOrScanBoardInPort(
    const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex, int timeout,
    const QString& tag, bool broadcast, int port, CardType type, int count)
{
    quint32 address = 0;
    if (!distributionCountAddress(port, type, address)) {
        refuse("writeDistributeNumberOfCardOrScanBoardInPort", tag, "port or card type outside the count table");
        return nullptr;
    }
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 2, count);
    return write(portName, device, kDistribution, portIndex, cardIndex, address, timeout, tag, broadcast, data);
}

// A reply to a Y request is refused here, since its address leaves remainder 2 against the X
// offset. Replies therefore have to go to the parser that matches their request.
bool TGProtocolParser::parseDistributeEthernetPortScannerX(PackageRequestReadData* reply, int& port, int& place,
                                                           int* value)
{
    return parseDistributionValue(reply, kDistributionXOffset, port, place, value);
}

bool TGProtocolParser::parseDistributeEthernetPortScannerY(PackageRequestReadData* reply, int& port, int& place,
                                                           int* value)
{
    return parseDistributionValue(reply, kDistributionYOffset, port, place, value);
}

bool TGProtocolParser::parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port,
                                                                    CardType& type, int* value)
{
    port = 0;
    type = CardType_ScanBoard;
    if (!value || !IsPackageIntegrated(reply, 2))
        return false;
    const quint32 address = addressOf(reply);
    quint32 offset = 0;
    int firstPort = 0;
    // Each window holds four ports of 32 bytes. Address 0x04009024 has offset 36 in the high
    // window, so the port is 4 + 36 / 32 = 5 and the type (36 % 32) / 2 = 2.
    if (address >= kDistributionCountLow && address < kDistributionCountLow + kDistributionCountGroupSize) {
        offset = address - kDistributionCountLow;
    } else if (address >= kDistributionCountHigh
               && address < kDistributionCountHigh + kDistributionCountGroupSize) {
        offset = address - kDistributionCountHigh;
        firstPort = 4;
    } else {
        qCWarning(lcLinkClient) << "catalogue: distribution count reply from an address outside the count table";
        return false;
    }
    ParseData(reply, value);
    port = firstPort + static_cast<int>(offset / 32);
    type = static_cast<CardType>((offset % 32) / 2);
    return true;
}

bool TGProtocolParser::parseDistributeEthernetPortScannerXY(PackageRequestReadFile* reply, int& port,
                                                            QString& file)
{
    port = 0;
    file.clear();
    if (!reply)
        return false;
    const quint32 address = addressOf(reply);
    // The address has to be the first byte of a port's table: 0x04003000 is port 3, while
    // 0x04003002 is refused.
    if (address < kDistributionBase || address >= kDistributionBase + kDistributionPorts * kDistributionPortSize
        || (address - kDistributionBase) % kDistributionPortSize != 0) {
        qCWarning(lcLinkClient) << "catalogue: distribution table reply from an address outside the table";
        return false;
    }
    // A file of any other size is refused without a log entry, so a table cut off halfway is not
    // passed on. file was cleared above and is still empty when this returns.
    if (localFileSize(reply->fileNameWithPath()) != kDistributionPortSize)
        return false;
    file = reply->fileNameWithPath();
    port = static_cast<int>((address - kDistributionBase) / kDistributionPortSize);
    return true;
}

// ---- Byte-array helpers -----------------------------------------------------------

bool TGProtocolParser::CombinePortLocData(QByteArray* out, QList<QPoint> points)
{
    if (!out || points.isEmpty())
        return false;
    // Collected in a local array and assigned at the end, so out is replaced as a whole and keeps
    // its old contents when the call is refused. A point takes four bytes, x before y, which makes
    // 12 bytes for three points.
    QByteArray table;
    table.reserve(points.size() * 4);
    // qAsConst keeps the loop from detaching the list, which would copy the points while the
    // caller still shares them.
    for (const QPoint& point : qAsConst(points)) {
        table.append(littleEndian(point.x(), 2));
        table.append(littleEndian(point.y(), 2));
    }
    *out = table;
    return true;
}

// Appends to out, where CombinePortLocData replaces it, so several values can be strung together
// in one array by repeated calls.
bool TGProtocolParser::ConvertInt32ToByte(QByteArray* out, uint value, uchar count)
{
    if (!out)
        return false;
    // A larger count is refused before anything is appended, which leaves out unchanged.
    if (count > 4) {
        qCWarning(lcLinkClient) << "catalogue: ConvertInt32ToByte refused" << count << "bytes of a 32-bit value";
        return false;
    }
    out->append(littleEndian(value, count));
    return true;
}
