#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <initializer_list>

// Hot backup of the sending card's output ports: the master/slave byte of
// every port, the redundancy and link status of the port groups and the
// optical port status.

using namespace CatalogueShapes;

namespace {

constexpr int kPorts = 16;

constexpr quint32 kRoles0To3 = 0x02000018;
constexpr quint32 kRoles4To7 = 0x02000098;
constexpr quint32 kRoles8To15 = 0x02000100;
constexpr quint32 kRedundancy0To3 = 0x0200001E;
constexpr quint32 kLink0To3 = 0x0200001F;
constexpr quint32 kRedundancy4To7 = 0x0200009E;
constexpr quint32 kLink4To7 = 0x0200009F;
constexpr quint32 kRedundancy8To15 = 0x02000120;
constexpr quint32 kLink8To15 = 0x02000126;
constexpr quint32 kOpticalPortStatus = 0x020001D7;

constexpr char kMaster = '\x00';
constexpr char kSlave = '\x80';
// A port runs redundant when its two-bit field holds this value.
constexpr int kRedundantField = 2;

struct Bank
{
    quint32 base;
    int first;
    int size;
};

Bank bankOf(int port)
{
    if (port <= 3)
        return {kRoles0To3, 0, 4};
    if (port <= 7)
        return {kRoles4To7, 4, 4};
    return {kRoles8To15, 8, 8};
}

quint8 byteAt(const QByteArray& bytes, int index)
{
    return static_cast<quint8>(bytes.at(index));
}

void appendRedundancy(QList<bool>& flags, quint8 value)
{
    for (int field = 0; field < 4; ++field)
        flags.append(((value >> (2 * field)) & 0x3) == kRedundantField);
}

void appendLink(QList<bool>& flags, quint8 value)
{
    for (int bit = 0; bit < 4; ++bit)
        flags.append((value >> bit) & 0x1);
}

bool parseRoles(PackageRequestReadData* reply, QList<bool>& slaves, int count)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, count))
        return false;
    const QByteArray bytes = reply->data();
    for (int i = 0; i < count; ++i)
        slaves.append(TGProtocolParser::GetIsSalve(byteAt(bytes, i)));
    return true;
}

// Each byte of `offsets` holds one group of four ports.
bool parseGroups(PackageRequestReadData* reply, int length, std::initializer_list<int> offsets,
                 void (*append)(QList<bool>&, quint8), QList<bool>& flags)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    const QByteArray bytes = reply->data();
    for (int offset : offsets)
        append(flags, byteAt(bytes, offset));
    return true;
}

bool parseCombined(PackageRequestReadData* reply, int length, std::initializer_list<int> redundancyOffsets,
                   std::initializer_list<int> linkOffsets, QList<bool>& redundant, QList<bool>& link)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    const QByteArray bytes = reply->data();
    for (int offset : redundancyOffsets)
        appendRedundancy(redundant, byteAt(bytes, offset));
    for (int offset : linkOffsets)
        appendLink(link, byteAt(bytes, offset));
    return true;
}

} // namespace

// ---- Port roles -------------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::SetMasterOrSlave(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, bool broadcast, int port,
                                                            bool master)
{
    // Outside the device the bank arithmetic would pick another port's byte.
    if (port < 0 || port >= kPorts) {
        refuse("SetMasterOrSlave", tag, "port outside the sending card");
        return nullptr;
    }
    const Bank bank = bankOf(port);
    const quint32 address = bank.base + static_cast<quint32>(port - bank.first);
    return write(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast,
                 QByteArray(1, master ? kMaster : kSlave));
}

PackageRequestWriteData* TGProtocolParser::setMasterOrSlaveForDevMaster(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, bool broadcast,
                                                                        int port, bool master)
{
    const Bank bank = bankOf(port);
    return write(portName, device, kSenderCard, 0, 0, bank.base, timeout, tag, broadcast,
                 QByteArray(bank.size, master ? kMaster : kSlave));
}

// ---- Status reads -----------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderMasterOrSlavePort0_3(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRoles0To3, 4, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderMasterOrSlavePort4_7(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRoles4To7, 4, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderMasterOrSlavePort8_15(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRoles8To15, 8, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderRedundantStatus1_4(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy0To3, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderRedundantStatus5_8(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy4To7, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderRedundantStatus9_16(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy8To15, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderPortLinkStatus1_4(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kLink0To3, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderPortLinkStatus5_8(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kLink4To7, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderPortLinkStatus9_16(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kLink8To15, 2, timeout, tag);
}

// The combined reads take the redundancy byte and the link byte behind it in
// one request; for ports 8-15 the span runs from 0x120 to 0x127.
PackageRequestReadData* TGProtocolParser::readsenderLinkRedundantStatus1_4(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy0To3, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderLinkRedundantStatus5_8(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy4To7, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderLinkRedundantStatus9_16(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kRedundancy8To15, 8, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readOPTPortStatus(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kOpticalPortStatus, 1, timeout, tag);
}

// ---- Parsers ----------------------------------------------------------------------

bool TGProtocolParser::parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData* reply, QList<bool>& slaves)
{
    return parseRoles(reply, slaves, 4);
}

bool TGProtocolParser::parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData* reply, QList<bool>& slaves)
{
    return parseRoles(reply, slaves, 4);
}

bool TGProtocolParser::parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData* reply, QList<bool>& slaves)
{
    return parseRoles(reply, slaves, 8);
}

bool TGProtocolParser::parsereadsenderRedundantStatus1_4(PackageRequestReadData* reply, QList<bool>& redundant)
{
    return parseGroups(reply, 1, {0}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderRedundantStatus5_8(PackageRequestReadData* reply, QList<bool>& redundant)
{
    return parseGroups(reply, 1, {0}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderRedundantStatus9_16(PackageRequestReadData* reply, QList<bool>& redundant)
{
    return parseGroups(reply, 2, {0, 1}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus1_4(PackageRequestReadData* reply, QList<bool>& link)
{
    return parseGroups(reply, 1, {0}, appendLink, link);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus5_8(PackageRequestReadData* reply, QList<bool>& link)
{
    return parseGroups(reply, 1, {0}, appendLink, link);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus9_16(PackageRequestReadData* reply, QList<bool>& link)
{
    return parseGroups(reply, 2, {0, 1}, appendLink, link);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData* reply, QList<bool>& redundant,
                                                             QList<bool>& link)
{
    return parseCombined(reply, 2, {0}, {1}, redundant, link);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData* reply, QList<bool>& redundant,
                                                             QList<bool>& link)
{
    return parseCombined(reply, 2, {0}, {1}, redundant, link);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData* reply,
                                                              QList<bool>& redundant, QList<bool>& link)
{
    return parseCombined(reply, 8, {0, 1}, {6, 7}, redundant, link);
}

bool TGProtocolParser::GetIsSalve(unsigned char value)
{
    return (value & 0x80) != 0;
}
