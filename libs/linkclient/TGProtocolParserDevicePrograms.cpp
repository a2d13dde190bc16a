// Commands on a sending card as a whole: factory values, reset, device
// rename and the program areas (information blocks, upgrade data, lengths).

#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

using namespace CatalogueShapes;

namespace {

constexpr quint32 kReturnFactoryValues = 0x01000002;
constexpr quint32 kReset = 0x04080000;
constexpr quint32 kRenameEnabled = 0x0F800000;
constexpr quint32 kRenameFileNumber = 0x0F800001;
constexpr quint32 kRenameName = 0x0F800100;
constexpr quint32 kRenameFilePseudo = 0x0F801000;
constexpr quint32 kFileSendCompleted = 0x0FF00001;
constexpr quint32 kAllFileProgramLength = 0x01F00000;
constexpr quint32 kCurrentFileProgramLength = 0x01F00004;

constexpr quint32 kMcuArea = 0x04000000;
constexpr quint32 kFpgaArea = 0x04100000;
constexpr quint32 kFpga8028Area = 0x04500000;
constexpr quint32 kImageArea = 0x06000000;
constexpr quint32 kImageTailEdition = 0x067FF000;

// Layout of the information block at the start of every program area.
constexpr int kInfoBlockSize = 256;
constexpr int kEditionOffset = 4;
constexpr int kEditionSize = 4;
constexpr int kRemarksOffset = 8;
constexpr int kRemarksSize = kInfoBlockSize - kRemarksOffset;

constexpr int kRenameNameReadSize = 64;

// Program data and lengths go to every port and every receiving card.
PackageRequestWriteData* writeSenderAll(const QString& portName, unsigned char device, quint32 address,
                                        int timeout, const QString& tag, bool broadcast, const QByteArray& data)
{
    return write(portName, device, kSenderCard, kAllPorts, kAllCards, address, timeout, tag, broadcast, data);
}

// Clears the array first, so that a failed reply leaves it empty.
bool copyBlock(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (out)
        out->clear();
    if (!out || !TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

} // namespace

PackageRequestWriteData* TGProtocolParser::Set_ReturnFactoryValuesData(const QString& portName,
                                                                       unsigned char device,
                                                                       unsigned char portIndex, unsigned short card,
                                                                       int timeout, const QString& tag,
                                                                       bool broadcast)
{
    return write(portName, device, kSenderCard, portIndex, card, kReturnFactoryValues, timeout, tag, broadcast,
                 QByteArray(1, '\x01'));
}

PackageRequestWriteData* TGProtocolParser::SetSender_Reset(const QString& portName, int timeout, const QString& tag)
{
    // Every sending card behind the port resets, whatever its index.
    return write(portName, 0xFF, kSenderCard, kAllPorts, kAllCards, kReset, timeout, tag, false,
                 QByteArray(1, '\0'));
}

PackageRequestWriteData* TGProtocolParser::setEnabledDeviceRenameData(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag,
                                                                      bool broadcast, int value)
{
    return writeSender(portName, device, kRenameEnabled, timeout, tag, broadcast, oneByte(value));
}

PackageRequestWriteData* TGProtocolParser::setDeviceRenameFileNumberData(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         int value)
{
    return writeSender(portName, device, kRenameFileNumber, timeout, tag, broadcast, oneByte(value));
}

PackageRequestWriteData* TGProtocolParser::setDeviceRenameData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               const QByteArray& data)
{
    return writeSender(portName, device, kRenameName, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::ReadDeviceRenameData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kRenameName, kRenameNameReadSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setDeviceRenameFilePseudoData(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         const QByteArray& data)
{
    return writeSender(portName, device, kRenameFilePseudo, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::setFileSendCompleted(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                const QByteArray& data)
{
    return writeSender(portName, device, kFileSendCompleted, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::ReadSender_McuProgramInfo(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag)
{
    return readSender(portName, device, kMcuArea, kInfoBlockSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_McuProgramEdition(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return readSender(portName, device, kMcuArea + kEditionOffset, kEditionSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_McuProgramRemarks(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return readSender(portName, device, kMcuArea + kRemarksOffset, kRemarksSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_FPGA_ProgramInfo(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return readSender(portName, device, kFpgaArea, kInfoBlockSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_FPGA_8028ProgramInfo(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag)
{
    return readSender(portName, device, kFpga8028Area, kInfoBlockSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_FPGA_8028ProgramEdition(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return readSender(portName, device, kFpga8028Area + kEditionOffset, kEditionSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_FPGA_8028ProgramRemarks(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return readSender(portName, device, kFpga8028Area + kRemarksOffset, kRemarksSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_ImageProgramInfo(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return readSender(portName, device, kImageArea, kInfoBlockSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_ImageProgramEdition(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag)
{
    return readSender(portName, device, kImageArea + kEditionOffset, kEditionSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_ImageProgramTailEdition(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return readSender(portName, device, kImageTailEdition, kEditionSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_ProgramInfo(unsigned int editionAddress,
                                                                 const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag)
{
    // Configurations keep the address of the edition word, which sits 4
    // bytes into the block.
    return readSender(portName, device, editionAddress - kEditionOffset, kInfoBlockSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::SetSender_Mcu(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         unsigned int offset, const QByteArray& data)
{
    return writeSenderAll(portName, device, kMcuArea + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::SetSender8028_FPGA(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              unsigned int offset, const QByteArray& data)
{
    return writeSenderAll(portName, device, kFpga8028Area + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::SetSender_ImageFileData(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag, bool broadcast,
                                                                   unsigned int offset, const QByteArray& data)
{
    return writeSenderAll(portName, device, kImageArea + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::SetSender_AllFileProgramLength(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, unsigned int length)
{
    return writeSenderAll(portName, device, kAllFileProgramLength, timeout, tag, false, littleEndian(length, 4));
}

PackageRequestWriteData* TGProtocolParser::SetSender_CurrentFileProgramLength(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              unsigned int length)
{
    return writeSenderAll(portName, device, kCurrentFileProgramLength, timeout, tag, false,
                          littleEndian(length, 4));
}

bool TGProtocolParser::ParseSender_ProgramInfo(PackageRequestReadData* reply, QByteArray& edition,
                                               QString& remarks)
{
    if (!IsPackageIntegrated(reply, kInfoBlockSize))
        return false;
    const QByteArray block = reply->data();
    edition = block.mid(kEditionOffset, kEditionSize);
    QByteArray text = block.mid(kRemarksOffset, kRemarksSize);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    remarks.insert(0, QString::fromUtf8(text));
    return true;
}

bool TGProtocolParser::ParseSender_McuProgramInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kInfoBlockSize);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kInfoBlockSize);
}

bool TGProtocolParser::ParseSender_ImageProgramInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kInfoBlockSize);
}

bool TGProtocolParser::ParseSender_McuProgramEdition(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kEditionSize);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramEdition(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kEditionSize);
}

bool TGProtocolParser::ParseSender_ImageProgramEdition(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kEditionSize);
}

bool TGProtocolParser::ParseSender_ImageProgramTailEdition(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kEditionSize);
}

bool TGProtocolParser::ParseSender_McuProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kRemarksSize);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return copyBlock(reply, out, kRemarksSize);
}
