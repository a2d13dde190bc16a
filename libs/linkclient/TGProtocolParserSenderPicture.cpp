#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "LinkClientLog.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <QDebug>

// Picture options of the video-processing sending cards (3D order and model,
// mirror and flip, zero frame delay, picture parameters, HD switch, hold
// time), the input backup table and the U-disk playback settings.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kHoldTime = 0x02000021;
constexpr quint32 kMirrorFlip1_3 = 0x0200003A;
constexpr quint32 kLeftFirst = 0x02000041;
constexpr quint32 kModel3D = 0x02000042;
constexpr quint32 kZeroFrameDelay = 0x02000074;
constexpr quint32 kMirrorFlip4_6 = 0x02000087;
constexpr quint32 kUdiskPlayControl = 0x02200100;
constexpr quint32 kUdiskSound = 0x02200110;
constexpr quint32 kUdiskVolume = 0x02200111;
constexpr quint32 kUdiskRoundMode = 0x02200114;
constexpr quint32 kUdiskInterface = 0x02200115;
constexpr quint32 kHDEnable = 0x03100109;
constexpr quint32 kVideoAllParas = 0x13050001;
constexpr int kVideoAllParasSize = 6;
constexpr quint32 kInputBackup = 0x13120000;

constexpr unsigned char kLeftFirstOn = 0x32;
constexpr unsigned char kZeroDelayOn = 0x78;
constexpr int kZeroDelayOnValue = 120;

// Input backup table: on flag, count, 14 zero bytes, then one 4-byte entry
// per pair (first source, k + 1, second source, k + 1).
constexpr int kBackupTableSize = 256;
constexpr unsigned char kBackupOn = 0x5B;
constexpr int kBackupEntriesStart = 16;
constexpr int kBackupEntrySize = 4;
constexpr int kBackupMaxEntries = (kBackupTableSize - kBackupEntriesStart) / kBackupEntrySize; // 60
constexpr unsigned char kNoSource = 0xFF;

unsigned char byteAt(const QByteArray& bytes, int index)
{
    return static_cast<unsigned char>(bytes.at(index));
}

// One byte, the first of the caller's array; null for an empty array.
PackageRequestWriteData* writeSenderByte(const QString& portName, unsigned char device, quint32 address,
                                         int timeout, const QString& tag, bool broadcast, const QByteArray& data)
{
    return writeSenderFixed(portName, device, address, timeout, tag, broadcast, data, 1);
}

} // namespace

// ---- 3D, mirror and flip, zero frame delay --------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderLeftFirstThenRight(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return readSender(portName, device, kLeftFirst, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderLeftFirstThenRight(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool leftFirst)
{
    return writeSender(portName, device, kLeftFirst, timeout, tag, kNoBroadcast, oneByte(leftFirst ? kLeftFirstOn : 0));
}

PackageRequestReadData* TGProtocolParser::readsenderThreeDModel(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return readSender(portName, device, kModel3D, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderThreeDModel(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, Model3D model)
{
    return writeSender(portName, device, kModel3D, timeout, tag, kNoBroadcast, oneByte(static_cast<int>(model)));
}

PackageRequestReadData* TGProtocolParser::readMirrorFlip1_3(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return readSender(portName, device, kMirrorFlip1_3, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeMirrorFlip1_3(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QByteArray& data)
{
    return writeSenderByte(portName, device, kMirrorFlip1_3, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readMirrorFlip4_6(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return readSender(portName, device, kMirrorFlip4_6, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeMirrorFlip4_6(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QByteArray& data)
{
    return writeSenderByte(portName, device, kMirrorFlip4_6, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readZeroFrameDelay(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag)
{
    return readSender(portName, device, kZeroFrameDelay, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeZeroFrameDelay(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               const QByteArray& data)
{
    return writeSenderByte(portName, device, kZeroFrameDelay, timeout, tag, broadcast, data);
}

// ---- Picture parameters, HD switch, hold time -----------------------------------

PackageRequestReadData* TGProtocolParser::readsenderVideoAllParas(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag)
{
    return readSender(portName, device, kVideoAllParas, kVideoAllParasSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderVideoAllParas(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    unsigned char a, unsigned char b,
                                                                    unsigned char c, short d)
{
    QByteArray bytes(1, '\0');
    bytes.append(static_cast<char>(a));
    bytes.append(static_cast<char>(b));
    bytes.append(static_cast<char>(c));
    bytes += littleEndian(d, 2);
    return writeSender(portName, device, kVideoAllParas, timeout, tag, kNoBroadcast, bytes);
}

PackageRequestReadData* TGProtocolParser::readHDEnablePrestore(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kHDEnable, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readHDEnable(const QString& portName, unsigned char device,
                                                       int timeout, const QString& tag)
{
    return readHDEnablePrestore(portName, device, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setHDEnable(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, const QByteArray& data)
{
    return writeSenderByte(portName, device, kHDEnable, timeout, tag, kNoBroadcast, data);
}

PackageRequestWriteData* TGProtocolParser::setHoldTime(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, const QByteArray& data)
{
    return writeSenderByte(portName, device, kHoldTime, timeout, tag, kNoBroadcast, data);
}

// ---- Input backup table ---------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readInputSourceSave(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag)
{
    return readSender(portName, device, kInputBackup, kBackupTableSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_InputBackupInfo(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag)
{
    return readInputSourceSave(portName, device, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeInputSourceSave(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool on,
                                                                unsigned char count,
                                                                QList<unsigned char> firstSources,
                                                                QList<unsigned char> secondSources)
{
    // Entries past the 60th do not fit, and an entry needs both of its
    // sources: the table announces only the entries it really holds.
    const int entries = qMin(qMin(int(count), kBackupMaxEntries), qMin(firstSources.size(), secondSources.size()));
    if (entries != count) {
        qCWarning(lcLinkClient).nospace() << "catalogue: writeInputSourceSave (tag " << tag << ") writes " << entries
                                          << " of the " << int(count) << " backup entries asked for ("
                                          << firstSources.size() << " first and " << secondSources.size() << " second sources, at most "
                                          << kBackupMaxEntries << ")";
    }
    QByteArray table(kBackupTableSize, '\0');
    table[0] = static_cast<char>(on ? kBackupOn : 0);
    table[1] = static_cast<char>(entries);
    for (int k = 0; k < entries; ++k) {
        const int at = kBackupEntriesStart + kBackupEntrySize * k;
        table[at] = static_cast<char>(firstSources.at(k));
        table[at + 1] = static_cast<char>(k + 1);
        table[at + 2] = static_cast<char>(secondSources.at(k));
        table[at + 3] = static_cast<char>(k + 1);
    }
    return writeSender(portName, device, kInputBackup, timeout, tag, kNoBroadcast, table);
}

// ---- U-disk playback ------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writesender_UdiskPlayControl(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned char command)
{
    return writeSender(portName, device, kUdiskPlayControl, timeout, tag, kNoBroadcast, oneByte(command));
}

PackageRequestWriteData* TGProtocolParser::writesender_UDiskPlaySound(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag, bool on)
{
    return writeSender(portName, device, kUdiskSound, timeout, tag, kNoBroadcast, oneByte(on ? 1 : 0));
}

PackageRequestWriteData* TGProtocolParser::writesender_UDiskPlayVolume(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, unsigned char volume)
{
    return writeSender(portName, device, kUdiskVolume, timeout, tag, kNoBroadcast, oneByte(volume));
}

PackageRequestWriteData* TGProtocolParser::writesender_UDiskPlayRoundMode(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, unsigned char mode)
{
    return writeSender(portName, device, kUdiskRoundMode, timeout, tag, kNoBroadcast, oneByte(mode));
}

PackageRequestWriteData* TGProtocolParser::writesender_UDiskInterfaceChoose(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, bool chosen)
{
    return writeSender(portName, device, kUdiskInterface, timeout, tag, kNoBroadcast, oneByte(chosen ? 0 : 1));
}

// ---- Parsers --------------------------------------------------------------------

bool TGProtocolParser::parsereadsenderLeftFirstThenRight(PackageRequestReadData* reply, bool& leftFirst)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    leftFirst = byteAt(reply->data(), 0) == kLeftFirstOn;
    return true;
}

bool TGProtocolParser::parsereadsenderThreeDModel(PackageRequestReadData* reply, Model3D& model)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    const int number = byteAt(reply->data(), 0);
    model = number == Model3D_8 || number == Model3D_24 ? static_cast<Model3D>(number) : Model3D_0;
    return true;
}

bool TGProtocolParser::parseZeroFrameDelay(PackageRequestReadData* reply, ZeroFrameDelay& delay)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    delay = static_cast<ZeroFrameDelay>(byteAt(reply->data(), 0) == kZeroDelayOn ? kZeroDelayOnValue : 0);
    return true;
}

bool TGProtocolParser::parsereadsenderVideoAllParas(PackageRequestReadData* reply, unsigned char& first,
                                                    unsigned char& contrast, unsigned char& third,
                                                    unsigned char& saturation, short& hue)
{
    if (!IsPackageIntegrated(reply, kVideoAllParasSize))
        return false;
    const QByteArray bytes = reply->data();
    first = byteAt(bytes, 0);
    contrast = byteAt(bytes, 1);
    third = byteAt(bytes, 2);
    saturation = byteAt(bytes, 3);
    hue = static_cast<short>(static_cast<quint16>(byteAt(bytes, 4) | (byteAt(bytes, 5) << 8)));
    return true;
}

bool TGProtocolParser::parseInputSourceSave(PackageRequestReadData* reply, bool& on, unsigned char& count,
                                            QList<unsigned char>& firstSources,
                                            QList<unsigned char>& secondSources)
{
    if (!IsPackageIntegrated(reply, kBackupTableSize))
        return false;
    const QByteArray table = reply->data();
    // A count past what the table can hold would only append entries read
    // from beyond its end.
    const int entries = qMin(int(byteAt(table, 1)), kBackupMaxEntries);
    if (entries != byteAt(table, 1)) {
        qCWarning(lcLinkClient).nospace() << "catalogue: parseInputSourceSave: the card announces " << int(byteAt(table,
                  1))
                                          << " backup entries, the table holds at most " << kBackupMaxEntries;
    }
    on = byteAt(table, 0) == kBackupOn;
    count = static_cast<unsigned char>(entries);
    for (int k = 0; k < entries; ++k) {
        const int at = kBackupEntriesStart + kBackupEntrySize * k;
        const unsigned char first = byteAt(table, at);
        const unsigned char second = byteAt(table, at + 2);
        firstSources.append(GetIsInputsource(first) ? first : kNoSource);
        secondSources.append(GetIsInputsource(second) ? second : kNoSource);
    }
    return true;
}

bool TGProtocolParser::GetIsInputsource(unsigned char code)
{
    return (code & 0x0F) <= 0x04 && (code >> 4) <= 0x0A;
}
