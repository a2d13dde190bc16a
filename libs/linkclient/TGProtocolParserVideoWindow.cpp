#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

// Sending-card settings outside the port tables: the video parameter block
// (scaling, offset, input cut, output window), 3D, audio, backup state,
// sync and totals, the hot-backup table and the controller base information.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kControllerBaseInfo = 0x02000000;
constexpr int kControllerBaseInfoSize = 256;
constexpr quint32 kAudioControl = 0x0200000B;
constexpr quint32 k3DSwitch = 0x02000039;
constexpr quint32 k3DParameters = 0x02000041;
constexpr int k3DParametersSize = 2;
constexpr quint32 kBackupState = 0x0200009D;
constexpr quint32 kSyncAndTotals = 0x020000D4;
constexpr quint32 kVideoBlock = 0x02200000; // byte 0: scaling mode
constexpr int kVideoBlockSize = 256;
constexpr quint32 kScreenOffset = 0x02200001;
constexpr int kScreenOffsetSize = 4;
constexpr quint32 kInputCut = 0x02200005;
constexpr int kInputCutSize = 8;
constexpr quint32 kWindowRect = 0x0220000D;
constexpr int kWindowRectSize = 8;

constexpr unsigned char k3DOn = 0xA8;
constexpr unsigned char k3DFlag = 0x32;

unsigned char byteAt(const PackageRequestReadData* reply, int index)
{
    return static_cast<unsigned char>(reply->data().at(index));
}

bool parseExact(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (!out || !TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

bool parseClearing(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (!out)
        return false;
    out->clear();
    return parseExact(reply, out, length);
}

} // namespace

// ---- Video parameter block ------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderVideoscalingmode(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kVideoBlock, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderVideoscalingmode(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       unsigned char mode)
{
    return write(portName, device, kSenderCard, 0, 0, kVideoBlock, timeout, tag, broadcast,
                 QByteArray(1, static_cast<char>(mode)));
}

PackageRequestReadData* TGProtocolParser::readsenderVideosValue(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kVideoBlock, kVideoBlockSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderVideoscreenoffset(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kScreenOffset, kScreenOffsetSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderVideoscreenoffset(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kScreenOffset, timeout, tag, false, data,
                      kScreenOffsetSize);
}

PackageRequestReadData* TGProtocolParser::readsenderVideoinputcut(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kInputCut, kInputCutSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderVideoinputcut(const QString& portName,
                                                                    unsigned char device, int timeout,
                                                                    const QString& tag, bool broadcast,
                                                                    QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kInputCut, timeout, tag, broadcast, data,
                      kInputCutSize);
}

PackageRequestReadData* TGProtocolParser::readsenderVideowindowrect(const QString& portName,
                                                                    unsigned char device, int timeout,
                                                                    const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kWindowRect, kWindowRectSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderVideowindowrect(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, bool broadcast,
                                                                      QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kWindowRect, timeout, tag, broadcast, data,
                      kWindowRectSize);
}

// ---- 3D, audio, backup state, sync and totals -----------------------------------

PackageRequestReadData* TGProtocolParser::readSenderEnable3DStateSpace(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, k3DSwitch, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeSenderEnable3DStateSpace(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         bool on)
{
    return write(portName, device, kSenderCard, 0, 0, k3DSwitch, timeout, tag, broadcast,
                 QByteArray(1, static_cast<char>(on ? k3DOn : 0x00)));
}

PackageRequestReadData* TGProtocolParser::readSenderThreeDPerSpace(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, k3DParameters, k3DParametersSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeSenderThreeDPerSpace(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag, bool broadcast,
                                                                     QByteArray data)
{
    return write(portName, device, kSenderCard, 0, 0, k3DParameters, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::Read_AudioControl(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kAudioControl, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::Set_AudioControl(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kAudioControl, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData* TGProtocolParser::readSenderBKinfo(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kBackupState, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeSenderBKinfo(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool broadcast,
                                                             QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, kBackupState, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData* TGProtocolParser::setSender_EnableSyncAndTotalData(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, bool broadcast,
                                                                            bool sync, unsigned int firstTotal,
                                                                            unsigned int secondTotal)
{
    QByteArray data(1, sync ? '\x01' : '\0');
    data.append(littleEndian(firstTotal, 2));
    data.append(littleEndian(secondTotal, 2));
    return write(portName, device, kSenderCard, 0, 0, kSyncAndTotals, timeout, tag, broadcast, data);
}

// ---- Controller base information, hot-backup table ------------------------------

PackageRequestReadData* TGProtocolParser::Read_ControllerBaseInfo(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kControllerBaseInfo, kControllerBaseInfoSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readHotBackUpInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, int base, int offset,
                                                            int length)
{
    if (length < 0) {
        refuse("readHotBackUpInfo", tag, "negative length");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, static_cast<quint32>(base) + static_cast<quint32>(offset),
                length, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeHotBackUpInfo(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              int base, int offset, int length, QByteArray data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0,
                      static_cast<quint32>(base) + static_cast<quint32>(offset), timeout, tag, broadcast, data,
                      length);
}

// ---- Parsers ------------------------------------------------------------------------

bool TGProtocolParser::parsereadsenderVideoscreenoffset(PackageRequestReadData* reply, QByteArray* out)
{
    return parseExact(reply, out, kScreenOffsetSize);
}

bool TGProtocolParser::parsereadsenderVideowindowrect(PackageRequestReadData* reply, QByteArray* out)
{
    return parseExact(reply, out, kWindowRectSize);
}

bool TGProtocolParser::parsereadsenderVideoinputcut(PackageRequestReadData* reply, QByteArray* out)
{
    return parsereadsenderVideowindowrect(reply, out);
}

bool TGProtocolParser::parsereadsenderVideosValue(PackageRequestReadData* reply, QByteArray* out)
{
    return parseExact(reply, out, kVideoBlockSize);
}

bool TGProtocolParser::parseSenderEnable3DStateSpace(PackageRequestReadData* reply, bool& enabled)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    enabled = byteAt(reply, 0) == k3DOn;
    return true;
}

bool TGProtocolParser::parseSenderThreeDPerSpace(PackageRequestReadData* reply, QByteArray* out)
{
    return parseExact(reply, out, k3DParametersSize);
}

bool TGProtocolParser::parseSenderThreeDPerSpaceOther(PackageRequestReadData* reply, bool& enabled,
                                                      Model3D& model)
{
    if (!IsPackageIntegrated(reply, k3DParametersSize))
        return false;
    enabled = byteAt(reply, 0) == k3DFlag;
    const unsigned char number = byteAt(reply, 1);
    model = number == Model3D_8 || number == Model3D_24 ? static_cast<Model3D>(number) : Model3D_0;
    return true;
}

bool TGProtocolParser::Parse_AudioControlOther(PackageRequestReadData* reply, AudioControl& control)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    const unsigned char number = byteAt(reply, 0);
    control = number == AudioControl_0 || number == AudioControl_1 ? static_cast<AudioControl>(number)
                                                                   : AudioControl_Unknown;
    return true;
}

bool TGProtocolParser::Parse_AudioControl(PackageRequestReadData* reply, QByteArray* out)
{
    return parseClearing(reply, out, 1);
}

bool TGProtocolParser::Parse_ControllerBaseInfo(PackageRequestReadData* reply, QByteArray* out)
{
    return parseClearing(reply, out, kControllerBaseInfoSize);
}
