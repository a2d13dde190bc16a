#ifndef TGPROTOCOLPARSER_H
#define TGPROTOCOLPARSER_H

#include "linkclient_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class PackageBase;
class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestWriteData;
class PackageRequestWriteFile;

// The command catalogue: one builder per hardware command (register, length,
// payload) and one parser per reply layout. Stateless; every operation is a
// static member and may be called from any thread.
//
// Builders return a new package that the caller owns until the server proxy
// accepts it. A builder returns null when its arguments cannot make a valid
// command (a byte array shorter than the command's fixed length, an index
// outside the table it addresses); the reason goes to the warning output.
//
// The declarations are grouped by register area; each group is implemented
// in a source file of its own (TGProtocolParser<Area>.cpp).
class LINKCLIENT_EXPORT TGProtocolParser : public QObject
{
    Q_OBJECT

public:
    TGProtocolParser();
    ~TGProtocolParser() override;

    // ---- Frame -------------------------------------------------------------
    static bool IsPackageIntegrated(PackageRequestReadData* reply, int length);
    static unsigned int ParseData(PackageRequestReadData* reply, int* value);
    static unsigned int ParseBytes(PackageRequestReadData* reply, QByteArray* out);
    static void PatchDataWithoutUnLockCodes(QByteArray* data, int count, int value);
    static bool DeletcPackage(PackageBase* package);

    // ---- Port and cabinet data layouts -------------------------------------
    // The area of one output port as the sending card keeps it (9 bytes on
    // the card: enabled flag inverted, width, height, x, y).
    struct PortInfo
    {
        bool enabled = false;
        unsigned short x = 0;
        unsigned short y = 0;
        unsigned short width = 0;
        unsigned short height = 0;
    };

    // Appends one 9-byte record per port to what `out` already holds.
    static bool PortInfoToPortData(QList<TGProtocolParser::PortInfo*>* ports, QByteArray* out);
    // One 4-byte entry (width, height) per size; clears `out` first.
    static bool CombinePortSizeData(QByteArray* out, QList<QSize*>* sizes);
    // One 32-byte rotation entry per first point; every list must hold at
    // least as many entries as `firstPoints` (false otherwise, `out` kept).
    static bool CombineCabRotateData(QByteArray* out, QList<float>* angles, QList<QPointF*>* firstPoints,
                                     QList<QPointF*>* secondPoints, QList<QSize*>* sizes);
    // The 32-byte zone count table of ports 0 to 15.
    static bool CombinePortZoneCountData(QByteArray* out, QMap<unsigned char, unsigned short> counts);
    // The 192-byte offset table of ports 0 to 15; every port of `offsets`
    // needs a size (false otherwise, `out` kept).
    static bool CombinePortOffsetData(QByteArray* out, QMap<unsigned char, QPointF*> offsets,
                                      QMap<unsigned char, QSize*> sizes);

    // ---- Video control of the sending card (0x13xx) ------------------------
    // EDID register of an input type ("DVI", "HDMI", "VGA", case-sensitive)
    // plus block x 256 for a block of 0 or more. 0 (no valid address) for
    // any other source, so that an EDID is never written to another input.
    static unsigned int GetEdidAddress(QString source, int block);

    // Shape R unless marked: the port and receiving-card indices travel in the
    // package although the target is the sending card. Writes take the
    // broadcast flag after the tag, then the caller's bytes.
    static PackageRequestReadData* Read_VideoControlFPGAStatusData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlFPGAStatusData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlEffectData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlEffectData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlSwitchTimeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSwitchTimeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlDisplayModeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlDisplayModeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlTestPatternData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlTestPatternData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlCommunicationData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlCommunicationData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlCutLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlCutLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlSwitchOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSwitchOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlSwitchScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSwitchScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlPresetData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlPresetData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Count-based reads return null for a count below 1.
    static PackageRequestReadData* Read_VideoControlInputResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlInputResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Null for a source GetEdidAddress does not know; the read is also null
    // for a block below 0.
    static PackageRequestReadData* Read_VideoControlEDIDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, QString source, int block);
    static PackageRequestWriteData* Set_VideoControlEDIDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data,
        QString source, int block);
    static PackageRequestReadData* Read_VideoControlFrmTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlFrmTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlFrmData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlFrmData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlScreenTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlScreenTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlScreenData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlScreenData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlImageQualityAdjustmentData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlImageQualityAdjustmentData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Picture block, shape S. The one- and two-byte writes send the first
    // bytes of the array and return null for an array shorter than that.
    static PackageRequestReadData* Read_VideoContrastData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoContrastData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoAllData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoSaturationData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoSaturationData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoHueData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoHueData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The on-screen display and the logo share one register; the overloads
    // with a length read that many bytes (null below 1).
    static PackageRequestReadData* Read_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    static PackageRequestWriteData* Set_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    static PackageRequestWriteData* Set_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlSolidifyScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSolidifyScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    static PackageRequestWriteData* Set_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlTimeTableOfScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlTimeTableOfScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Shape S, every port and receiving card, no broadcast flag.
    static PackageRequestWriteData* SetSender_InputBackupInfo(
        QString portName, unsigned char senderIndex, int timeout, QString tag, QByteArray data);
    // Scene names: scene 0 to 254 (null otherwise), 0x1000 apart.
    static PackageRequestReadData* Read_VideoControlReNameScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoControlReNameScenesDontHaveCharacterLibraryData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int scene);
    static PackageRequestWriteData* Set_VideoControlReNameScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, int scene,
        QByteArray data);
    static PackageRequestWriteData* Set_VideoControlReNameScenesEndData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast);
    // Input-source names, 128 bytes each; null for first below 0 or count
    // below 1.
    static PackageRequestReadData* Read_VideoControlReNameInputSourceData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int first, int count);
    static PackageRequestWriteData* Set_VideoControlReNameInputSourceData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);

    // Parsers: the out array is cleared first and holds exactly the reply
    // bytes on success. The int out-parameters are written only on success
    // (the crop count is set to 0 on failure); "read length" is the length
    // the request asked for.
    static bool Parse_VideoControlFrmTotalData(PackageRequestReadData* reply, int* count);
    static bool Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData* reply, int* count);
    static bool Parse_VideoControlFrmData(PackageRequestReadData* reply, int count, QByteArray* out);
    static bool Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData* reply, int count, QByteArray* out);
    static bool Parse_VideoControlScreenTotalData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoControlScreenData(PackageRequestReadData* reply, int count, QByteArray* out);
    static bool Parse_VideoControlResolutionData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData* reply, int count, QByteArray* out);
    static bool Parse_VideoControlInputResolutionData(PackageRequestReadData* reply, int count, QByteArray* out);
    static bool Parse_VideoAllData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoContrastData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoSaturationData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoHueData(PackageRequestReadData* reply, QByteArray* out);
    // The overloads without a length accept a good reply of the length the
    // request asked for (at least one byte).
    static bool Parse_VideoControlOSDData(PackageRequestReadData* reply, QByteArray* out, int length, int* readLength);
    static bool Parse_VideoControlOSDData(PackageRequestReadData reply, QByteArray* out, int* readLength);
    // The int is not used.
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData* reply, QByteArray* out, int length, int* unused);
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData reply, QByteArray* out, int* unused);
    static bool Parse_VideoControlCommunicationData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSwitchTimeData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlPresetData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSwitchScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSolidifyScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlDisplayModeData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlFPGAStatusData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlCutLogoData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlTestPatternData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlEffectData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSwitchOSDData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // The int is not used.
    static bool Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int length, int* unused);
    static bool Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int* unused);
    static bool Parse_VideoControlScenesStateData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlReNameScenesStateData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlEDIDData(PackageRequestReadData* reply, QByteArray* out, int blocks);
    static bool Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoControlReNameInputSourceData(PackageRequestReadData* reply, QByteArray* out, int* readLength, int count);

    // ---- Device rename, factory reset, programs ----------------------------
    static PackageRequestWriteData* Set_ReturnFactoryValuesData(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short card,
                                                                int timeout, const QString& tag, bool broadcast);
    // Resets every sending card behind the port (destination 0xFF).
    static PackageRequestWriteData* SetSender_Reset(const QString& portName, int timeout, const QString& tag);
    static PackageRequestWriteData* setEnabledDeviceRenameData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               int value);
    static PackageRequestWriteData* setDeviceRenameFileNumberData(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  int value);
    static PackageRequestWriteData* setDeviceRenameData(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestReadData* ReadDeviceRenameData(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestWriteData* setDeviceRenameFilePseudoData(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  const QByteArray& data);
    static PackageRequestWriteData* setFileSendCompleted(const QString& portName, unsigned char device, int timeout,
                                                         const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestReadData* ReadSender_McuProgramInfo(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_McuProgramEdition(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_McuProgramRemarks(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_ProgramInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramInfo(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramEdition(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramRemarks(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_ImageProgramInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_ImageProgramEdition(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_ImageProgramTailEdition(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // editionAddress is the address of a program's edition word; the whole
    // 256-byte information block starts 4 bytes before it.
    static PackageRequestReadData* ReadSender_ProgramInfo(unsigned int editionAddress, const QString& portName,
                                                          unsigned char device, int timeout, const QString& tag);
    // Program data at the area base + offset, for every port and card.
    static PackageRequestWriteData* SetSender_Mcu(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, unsigned int offset,
                                                  const QByteArray& data);
    static PackageRequestWriteData* SetSender8028_FPGA(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, unsigned int offset,
                                                       const QByteArray& data);
    static PackageRequestWriteData* SetSender_ImageFileData(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            unsigned int offset, const QByteArray& data);
    static PackageRequestWriteData* SetSender_AllFileProgramLength(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   unsigned int length);
    static PackageRequestWriteData* SetSender_CurrentFileProgramLength(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag,
                                                                       unsigned int length);

    // The edition (bytes 4-7) and remark text of a 256-byte information
    // block; the text is inserted at the start of remarks. Both are left
    // as they were when the reply fails the check.
    static bool ParseSender_ProgramInfo(PackageRequestReadData* reply, QByteArray& edition, QString& remarks);
    // The parsers below clear the array first, so a failed reply leaves it
    // empty; the int is not written.
    static bool ParseSender_McuProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_FPGA_8028ProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_ImageProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_McuProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_FPGA_8028ProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_ImageProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_ImageProgramTailEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_McuProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_FPGA_8028ProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int* length);

    // ---- Receiving-card parameters -----------------------------------------
    static PackageRequestReadData* readGamma(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    static PackageRequestWriteData* writeGamma(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readGlobalBrightness(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short card, int timeout,
                                                        const QString& tag);
    static PackageRequestWriteData* writeGlobalBrightness(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short card, int timeout,
                                                          const QString& tag, bool broadcast, int value);
    static PackageRequestReadData* readRedBrightness(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag);
    static PackageRequestReadData* readGreenBrightness(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short card, int timeout,
                                                       const QString& tag);
    static PackageRequestReadData* readBlueBrightness(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag);
    static PackageRequestReadData* readRgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    static PackageRequestWriteData* writeRgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readGgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    static PackageRequestWriteData* writeGgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readBgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    static PackageRequestWriteData* writeBgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readScannerBase(const QString& portName, unsigned char device,
                                                   unsigned char portIndex, unsigned short card, int timeout,
                                                   const QString& tag);
    static PackageRequestWriteData* writeScannerBase(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    // Note the order: the time-out comes before the port index.
    static PackageRequestReadData* ReadOnePackageSBParameters(const QString& portName, unsigned char device,
                                                              int timeout, unsigned char portIndex,
                                                              unsigned short card, const QString& tag, int length);
    static PackageRequestReadData* readScannerModeID(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag);
    static PackageRequestReadData* readScannerSerialNumber(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short card, int timeout,
                                                           const QString& tag);
    static PackageRequestReadData* readColorRestoreInfo(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short card, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* readColorRestoreSwitch(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short card, int timeout,
                                                          const QString& tag);
    static PackageRequestReadData* readScannerSmartLedEnable(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag);
    static PackageRequestReadData* readScannerSmartLedNumber(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag);
    // Note the order: the length comes before the time-out.
    static PackageRequestReadData* readScannerSmartLedSerialNumber(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex, unsigned short card,
                                                                   int length, int timeout, const QString& tag);
    static PackageRequestReadData* readScannerBoardAngle(const QString& portName, unsigned char device,
                                                         unsigned char portIndex, unsigned short card, int timeout,
                                                         const QString& tag);
    // Writes angle[0]; null for an empty array.
    static PackageRequestWriteData* writeScannerBoardAngle(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short card, int timeout,
                                                           const QString& tag, bool broadcast,
                                                           const QByteArray& angle);
    static PackageRequestReadData* readScannerMCUinfo(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag);
    static PackageRequestReadData* readScannerFPGAInfo(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short card, int timeout,
                                                       const QString& tag);
    // The bool is the switch; the write is never broadcast.
    static PackageRequestWriteData* writeScanner18BitEnable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag, bool enabled);
    // Bytes: 05/00 for the switch, first level AND 0xFF, second level in
    // sign-and-magnitude form (bit 7 set for a negative value).
    static PackageRequestWriteData* setCrispViewInfo(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag, bool enabled, int firstLevel,
                                                     int secondLevel);
    // Note the order of these three: the time-out comes before the port index.
    static PackageRequestReadData* ReadAllStatus(const QString& portName, unsigned char device, int timeout,
                                                 unsigned char portIndex, unsigned short card, const QString& tag);
    static PackageRequestReadData* ReadDoubleVoltageStatus(const QString& portName, unsigned char device,
                                                           int timeout, unsigned char portIndex, unsigned short card,
                                                           const QString& tag);
    static PackageRequestReadData* ReadBitErrorRateData(const QString& portName, unsigned char device, int timeout,
                                                        unsigned char portIndex, unsigned short card,
                                                        const QString& tag);

    // One-byte family: the reply byte as 0..255. On a failed reply the
    // out-parameter keeps its value.
    static bool parseDviSelect(PackageRequestReadData* reply, int* value);
    static bool parseGamma(PackageRequestReadData* reply, int* value);
    static bool parseGlobalBrightness(PackageRequestReadData* reply, int* value);
    static bool parseRedBrightness(PackageRequestReadData* reply, int* value);
    static bool parseGreenBrightness(PackageRequestReadData* reply, int* value);
    static bool parseBlueBrightness(PackageRequestReadData* reply, int* value);
    static bool parseRgain(PackageRequestReadData* reply, int* value);
    static bool parseGgain(PackageRequestReadData* reply, int* value);
    static bool parseBgain(PackageRequestReadData* reply, int* value);
    // The reply bytes; the array keeps its value on a failed reply.
    static bool parseScannerBase(PackageRequestReadData* reply, QByteArray* out);
    static bool ParseBitErrorRateData(PackageRequestReadData* reply, QByteArray* out);

    // ---- Sending-card DVI, EDID and input ----------------------------------
    static PackageRequestReadData* readDviMode(const QString& portName, unsigned char device, int timeout,
                                               const QString& tag);
    static PackageRequestWriteData* writeDviMode(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag, bool broadcast, int value);
    static PackageRequestReadData* readDviSelect(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag);
    static PackageRequestWriteData* writeDviSelect(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag, bool broadcast, int value);
    // Height, offset X, offset Y, width (8 bytes from 0x02000026).
    static PackageRequestReadData* readDVIInfo(const QString& portName, unsigned char device, int timeout,
                                               const QString& tag);
    // The 10-byte geometry block: width rounded up to a multiple of 8,
    // height, offset X, offset Y, exact width.
    static PackageRequestWriteData* writeDVIInfo(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag, bool broadcast, unsigned short width,
                                                 unsigned short height, unsigned short offsetX,
                                                 unsigned short offsetY);
    static PackageRequestWriteData* writeDVIWidth(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, unsigned short width);
    static PackageRequestWriteData* writeDVIHeight(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag, bool broadcast, unsigned short height);
    static PackageRequestReadData* readDviOffsetX(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readDviOffsetY(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readsenderEdidinterlacedflag(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestReadData* readsenderChannelDVI(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* readsenderDVI1(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readsenderDVI2(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readsenderSourceType(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* ReadDviOf4KInfo(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag);
    static PackageRequestReadData* readDisplayMode(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag);
    static PackageRequestReadData* readSenderEDIDSpace(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag);
    static PackageRequestReadData* ReadSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_InputEDIDCmdInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // Fixed-length writes of the caller's bytes: the first N bytes are sent;
    // an array shorter than N gives null.
    static PackageRequestWriteData* writeDviOffsetX(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writeDviOffsetY(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writesenderChannelDVI(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          const QByteArray& data);
    static PackageRequestWriteData* writesenderDVI1(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writesenderDVI2(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writesenderSourceType(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          const QByteArray& data);
    static PackageRequestWriteData* WriteDviOf4KInfo(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writeHDEnable(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writeSenderEDIDSpace(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         const QByteArray& edid);
    // Input EDID of the video-control area, for every port and card.
    static PackageRequestWriteData* SetSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, const QByteArray& data);
    static PackageRequestWriteData* SetSender_InputEDIDCmdInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data);

    // Parsers of this group leave their out-parameters as they were on a
    // failed reply, except where noted.
    static bool parseDVIInfo(PackageRequestReadData* reply, unsigned short& width, unsigned short& height,
                             unsigned short& offsetX, unsigned short& offsetY);
    static bool parseDviMode(PackageRequestReadData* reply, int* value);
    static bool parseDisplayMode(PackageRequestReadData* reply, int* value);
    // The flag is set to false first; true only for a reply byte of 1.
    static bool parsesenderEdidinterlacedflag(PackageRequestReadData* reply, bool& interlaced);
    static bool parseDviOffsetY(PackageRequestReadData* reply, QByteArray* out);
    static bool parseDviOffsetX(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderChannelDVI(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderDVI2(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderDVI1(PackageRequestReadData* reply, QByteArray* out);
    static bool parseDviOf4KInfo(PackageRequestReadData* reply, QByteArray* out);
    static bool parseSenderEDIDSpace(PackageRequestReadData* reply, QByteArray* out);
    // These three clear the array first; the int is not written.
    static bool ParseSender_InputEDIDInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_InputBackupInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_InputEDIDCmdInfo(PackageRequestReadData* reply, QByteArray* out, int* length);

    // ---- Port distribution and rotation ------------------------------------
    // Selects one of the 16 two-byte counters each port owns in the count
    // tables (address offset 2 x type).
    enum CardType : int {
        CardType_ScanBoard = 0
    };

    // Port records (9 bytes each) of ports 0-3, 4-7 and 8-15. Null when the
    // range leaves the group or a write's list is missing or overruns it.
    static PackageRequestReadData* readsenderPortDataInFirst4Port(const QString& portName, unsigned char device,
                                                                  int timeout, unsigned char firstPort,
                                                                  unsigned char lastPort, const QString& tag);
    static PackageRequestReadData* readsenderPortDataIn5To8Port(const QString& portName, unsigned char device,
                                                                int timeout, unsigned char firstPort,
                                                                unsigned char lastPort, const QString& tag);
    static PackageRequestReadData* readsenderPortDataIn9To16Port(const QString& portName, unsigned char device,
                                                                 int timeout, unsigned char firstPort,
                                                                 unsigned char lastPort, const QString& tag);
    static PackageRequestWriteData* writesenderPortDataInFirst4Port(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    bool broadcast, unsigned char firstPort,
                                                                    QList<TGProtocolParser::PortInfo*>* ports);
    static PackageRequestWriteData* writesenderPortDataIn5To8Port(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  unsigned char firstPort,
                                                                  QList<TGProtocolParser::PortInfo*>* ports);
    static PackageRequestWriteData* writesenderPortDataIn9To16Port(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   bool broadcast, unsigned char firstPort,
                                                                   QList<TGProtocolParser::PortInfo*>* ports);

    // Receiving-card counts per port and card type (ports 0-15, types 0-15;
    // null outside).
    static PackageRequestReadData* readNumberOfCardOrScanBoardInPort(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, int port,
                                                                     CardType type);
    static PackageRequestWriteData* writeNumberOfCardOrScanBoardInPort(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       int port, CardType type, int count);
    // Port and type come back from the reply's register address; false for
    // an address outside the count table.
    static bool parseNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port, CardType& type,
                                                   int* count);

    // Per-card tables of one port (ports 0-15; null when the cards from
    // `startPlace` on do not fit the port's table).
    static PackageRequestWriteData* writeEthernetPortScannerBoardLoad(const QString& portName,
                                                                      unsigned char device, unsigned char port,
                                                                      QList<QSize*>* sizes, int timeout,
                                                                      const QString& tag, bool broadcast,
                                                                      unsigned short startPlace);
    static PackageRequestWriteData* writeEthernetPortZoneCount(const QString& portName, unsigned char device,
                                                               unsigned char port, unsigned short count,
                                                               int timeout, const QString& tag, bool broadcast);
    static PackageRequestWriteData* writeEthernetPortScannerBoardRotate(
        const QString& portName, unsigned char device, unsigned char port, QList<float>* angles,
        QList<QPointF*>* firstPoints, QList<QPointF*>* secondPoints, QList<QSize*>* sizes, int timeout,
        const QString& tag, bool broadcast, unsigned short startPlace);

    // Rotation control registers (0x0270xxxx).
    static PackageRequestWriteData* writeSenderGlobalRotationControl(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, bool on);
    static PackageRequestWriteData* writeSenderPortRotateControl(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 QList<unsigned char> rotatingPorts);
    static PackageRequestWriteData* writeSenderRecalculateRotate(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag);
    static PackageRequestReadData* readRotationData(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, int offset, int length);
    static PackageRequestWriteData* writeRotationData(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag, int offset, int length,
                                                      QByteArray data);

    // Distribution tables of device type 3 (ports 0-7; null outside the
    // tables). The count builders reduce the port modulo 8.
    static PackageRequestReadData* readDistributeEthernetPortScannerX(const QString& portName,
                                                                      unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, unsigned int port,
                                                                      unsigned int place);
    static PackageRequestReadData* readDistributeEthernetPortScannerY(const QString& portName,
                                                                      unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, unsigned int port,
                                                                      unsigned int place);
    static PackageRequestWriteData* writeDistributeEthernetPortScannerY(const QString& portName,
                                                                        unsigned char device,
                                                                        unsigned char portIndex,
                                                                        unsigned short cardIndex, int timeout,
                                                                        const QString& tag, bool broadcast,
                                                                        unsigned int port, unsigned int place,
                                                                        int value);
    static PackageRequestReadFile* readDistributeEthernetPortScannerXY(const QString& portName,
                                                                       unsigned char device,
                                                                       unsigned char portIndex,
                                                                       unsigned short cardIndex, int timeout,
                                                                       const QString& tag, int port,
                                                                       const QString& fileName);
    static PackageRequestWriteFile* writeDistributeEthernetPortScannerXY(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         int port, const QString& fileName,
                                                                         int offset);
    static PackageRequestReadData* readDistributeNumberOfCardOrScanBoardInPort(
        const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex,
        int timeout, const QString& tag, int port, CardType type);
    static PackageRequestWriteData* writeDistributeNumberOfCardOrScanBoardInPort(
        const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex,
        int timeout, const QString& tag, bool broadcast, int port, CardType type, int count);
    // Port and place (or type) come back from the reply's register address;
    // false for an address outside the table.
    static bool parseDistributeEthernetPortScannerX(PackageRequestReadData* reply, int& port, int& place,
                                                    int* value);
    static bool parseDistributeEthernetPortScannerY(PackageRequestReadData* reply, int& port, int& place,
                                                    int* value);
    static bool parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port,
                                                             CardType& type, int* value);
    // The file must exist and hold the whole 4096-byte table.
    static bool parseDistributeEthernetPortScannerXY(PackageRequestReadFile* reply, int& port, QString& file);

    // x, y of every point as 16-bit values; false (array kept) for a null
    // array or an empty list.
    static bool CombinePortLocData(QByteArray* out, QList<QPoint> points);
    // Appends the low `count` bytes (0-4) of `value`, least significant first.
    static bool ConvertInt32ToByte(QByteArray* out, uint value, uchar count);

    // ---- Receiving-card gamma tables, commands, mapping --------------------
    static PackageRequestWriteData* writeScannerBoardRecalculateCmd(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex,
                                                                    unsigned short cardIndex, int timeout,
                                                                    const QString& tag);
    // Null unless `data` holds the command's 11 bytes.
    static PackageRequestWriteData* writeScannerMoudleOperCmd(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data);
    static PackageRequestWriteData* SaveScannerFontLibToFlash(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast);
    // Null for an empty array.
    static PackageRequestWriteData* WriteBitErrorRateClearData(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag, QByteArray data);
    static PackageRequestWriteData* WriteScanerMapping(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast, bool on);
    static PackageRequestReadData* readConfigRegister(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short cardIndex,
                                                      int timeout, const QString& tag);
    static PackageRequestWriteData* writeConfigRegister(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, bool broadcast,
                                                        QByteArray data);
    // Writes the first `length` bytes; null when `data` is shorter.
    static PackageRequestWriteData* WriteMappingFrontToScaner(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data, unsigned short length);
    // The 1024-byte red gamma table, into a file or as data.
    static PackageRequestReadFile* readRedGammaTable(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex,
                                                     int timeout, const QString& tag, const QString& fileName);
    static PackageRequestReadData* readRedGammaTable(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex,
                                                     int timeout, const QString& tag);
    static PackageRequestWriteFile* writeRedGammaTable(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast,
                                                       const QString& fileName, int offset);
    static PackageRequestWriteData* writeRedGammaTable(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast,
                                                       QByteArray data);
    // Offset builders: null for a negative offset.
    static PackageRequestWriteData* writeRedGammaTableData(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           QByteArray data, int offset);
    // The 8192-byte extended gamma table.
    static PackageRequestReadFile* readSender_RedGammaTable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag,
                                                            const QString& fileName);
    static PackageRequestWriteFile* writeSender_RedGammaTable(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QString& fileName, int offset);
    static PackageRequestWriteData* writeSender_RedGammaTableData(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, bool broadcast,
                                                                  QByteArray data, int offset);

    // `out` keeps its content on failure.
    static bool parseConfigRegister(PackageRequestReadData* reply, QByteArray* out);
    // True when the whole table arrived; the caller takes it from the reply.
    static bool parseRedGammaTable(PackageRequestReadData* reply);
    // `file` is emptied first and set to the reply's path when that file
    // holds the whole table.
    static bool parseRedGammaTable(PackageRequestReadFile* reply, QString& file);
    static bool parseSender_RedGammaTable(PackageRequestReadFile* reply, QString& file);

    // ---- Video window, 3D, audio, backup, controller information -----------
    // 3D model numbers the sending card knows.
    enum Model3D : int {
        Model3D_0 = 0,
        Model3D_8 = 8,
        Model3D_24 = 24
    };
    // Audio control byte; 255 stands for a byte the card should not report.
    enum AudioControl : int {
        AudioControl_0 = 0,
        AudioControl_1 = 1,
        AudioControl_Unknown = 255
    };

    static PackageRequestReadData* readsenderVideoscalingmode(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderVideoscalingmode(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                unsigned char mode);
    static PackageRequestReadData* readsenderVideosValue(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    static PackageRequestReadData* readsenderVideoscreenoffset(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // The fixed-length writes below are null when `data` is too short.
    static PackageRequestWriteData* writesenderVideoscreenoffset(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 QByteArray data);
    static PackageRequestReadData* readsenderVideoinputcut(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderVideoinputcut(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool broadcast,
                                                             QByteArray data);
    static PackageRequestReadData* readsenderVideowindowrect(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderVideowindowrect(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               QByteArray data);
    static PackageRequestReadData* readSenderEnable3DStateSpace(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestWriteData* writeSenderEnable3DStateSpace(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag,
                                                                  bool broadcast, bool on);
    static PackageRequestReadData* readSenderThreeDPerSpace(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    static PackageRequestWriteData* writeSenderThreeDPerSpace(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data);
    static PackageRequestReadData* Read_AudioControl(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    static PackageRequestWriteData* Set_AudioControl(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* readSenderBKinfo(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag);
    static PackageRequestWriteData* writeSenderBKinfo(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag, bool broadcast, QByteArray data);
    static PackageRequestWriteData* setSender_EnableSyncAndTotalData(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag,
                                                                     bool broadcast, bool sync,
                                                                     unsigned int firstTotal,
                                                                     unsigned int secondTotal);
    static PackageRequestReadData* Read_ControllerBaseInfo(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // Hot-backup table at base + offset; null for a negative length or, for
    // the write, an array shorter than `length`.
    static PackageRequestReadData* readHotBackUpInfo(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, int base, int offset, int length);
    static PackageRequestWriteData* writeHotBackUpInfo(const QString& portName, unsigned char device,
                                                       int timeout, const QString& tag, bool broadcast, int base,
                                                       int offset, int length, QByteArray data);

    // Unless a parser says otherwise, its out-parameters keep their values
    // when the reply fails the check.
    static bool parsereadsenderVideoscreenoffset(PackageRequestReadData* reply, QByteArray* out);
    static bool parsereadsenderVideowindowrect(PackageRequestReadData* reply, QByteArray* out);
    static bool parsereadsenderVideoinputcut(PackageRequestReadData* reply, QByteArray* out);
    static bool parsereadsenderVideosValue(PackageRequestReadData* reply, QByteArray* out);
    static bool parseSenderEnable3DStateSpace(PackageRequestReadData* reply, bool& enabled);
    static bool parseSenderThreeDPerSpace(PackageRequestReadData* reply, QByteArray* out);
    static bool parseSenderThreeDPerSpaceOther(PackageRequestReadData* reply, bool& enabled, Model3D& model);
    static bool Parse_AudioControlOther(PackageRequestReadData* reply, AudioControl& control);
    // These two clear `out` first.
    static bool Parse_AudioControl(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_ControllerBaseInfo(PackageRequestReadData* reply, QByteArray* out);

    // ---- Software space, parameter saving, raw registers -------------------

    // ---- Screen configuration and port layout ------------------------------

    // ---- Redundancy, master/slave, link status -----------------------------

    // ---- DVI layout, input selection, signal state -------------------------
    // Codes that travel as one byte; the callers give them their meaning.
    enum DviSelectMode : int {};
    // 1, 2 or 3; 255 when the port takes no DVI input.
    enum PortSelDvi : int {};
    enum CascadeModeofDVI : int {};

    // Sending card, shape S, all writes without a broadcast flag.
    static PackageRequestReadData* readsenderModeAndSelect(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderModeAndSelect(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool on,
                                                             DviSelectMode mode);
    static PackageRequestReadData* readsenderDviAllParas(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    static PackageRequestReadData* readsenderIsHasDVISignal(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    static PackageRequestReadData* readsenderGenlockSycnSignal(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderGenlockSycnSignal(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool on);
    // The 46 bytes from the genlock switch to the source signal state.
    static PackageRequestReadData* readsenderSourceInfoAndScreenInfo(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag);
    static PackageRequestReadData* readSourceSingalState(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    static PackageRequestReadData* readsendersourcemutiparas(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    static PackageRequestReadData* readsenderCascadeModeofDVI(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderCascadeModeofDVI(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag,
                                                                CascadeModeofDVI mode);
    static PackageRequestReadData* readSenderMosaicorMultiSendersType(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderMosaicorMultiSendersType(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, bool on);
    // The four 8-byte source rectangles (width, height, x, y).
    static PackageRequestReadData* readsenderFourDvi(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // The rectangle of DVI source `source` (0 to 3).
    static PackageRequestWriteData* writesenderDVISingelSource(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               unsigned short width, unsigned short height,
                                                               unsigned short x, unsigned short y, int source);
    // Note the order: the port comes before the time-out.
    static PackageRequestReadData* readsenderPortSelDvi(const QString& portName, unsigned char device, int port,
                                                        int timeout, const QString& tag);
    static PackageRequestWriteData* writesenderPortSelDvi(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, PortSelDvi value,
                                                          int port);
    static PackageRequestReadData* Read_coaxialportHWStateData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);

    // Out-parameters keep their values on a failed reply, except where noted.
    // Off: `inputs` gets 5F 05 58 01 appended (not cleared), `mode` is kept.
    static bool parsereadsenderModeAndSelect(PackageRequestReadData* reply, bool& on, DviSelectMode& mode,
                                             QList<unsigned char>& inputs);
    static bool parsereadsenderDviAllParas(PackageRequestReadData* reply, QRect& rect, unsigned short& width);
    static bool parsereadsenderIsHasDVISignal(PackageRequestReadData* reply, bool& present);
    // A byte other than 0x20 or 0x00 leaves the flag as it was (still true).
    static bool parsereadsenderGenlockSycnSignal(PackageRequestReadData* reply, bool& on);
    // Off: `inputs` is replaced by 01 5F 05 58, `mode` is kept. Every input
    // key of `sourceSignals` (0x01, 0x05, 0x58, 0x5F, 0x61) is written on success.
    static bool parsesenderSourceInfoAndScreenInfo(PackageRequestReadData* reply, bool& genlock, bool& selectOn,
                                                   DviSelectMode& mode, QList<unsigned char>& inputs,
                                                   QMap<unsigned char, bool>& sourceSignals, QRect& screen);
    // Both lists are appended to; the fifth value of a record is in tenths,
    // the remainder dropped.
    static bool parsereadsendersourcemutiparas(PackageRequestReadData* reply, unsigned short& first,
                                               unsigned short& second, QList<float>& values, QList<QRect>& rects);
    // Keys 0 to 3 are inserted or replaced; other keys are left alone.
    static bool parsereadsenderFourDvi(PackageRequestReadData* reply, QMap<unsigned char, QRect>& rects);
    static bool parsereadsenderPortSelDvi(PackageRequestReadData* reply, PortSelDvi& value);
    // Clears `out` first, also when the reply fails; `count` becomes 1 only
    // on success.
    static bool Parse_coaxialportHWStateData(PackageRequestReadData* reply, QByteArray* out, int* count);
    // True when every bit of `mask` is set in the source signal state byte.
    static bool isSourceSignal(unsigned char state, unsigned char mask);

    // ---- Receiving-card mode, correction, colour, cabinet ------------------

    // ---- Sending-card picture options, input backup, U-disk playback -------

    // ---- Device backup and restore -----------------------------------------

    // ---- Video processors: scaling, window, mosaic -------------------------

    // ---- Video processors: input source, picture-in-picture ----------------

    // ---- Video processors: display, test pattern, preset, keys, audio ------

    // ---- Video processors: picture processing, system, network, panel ------
};

#endif // TGPROTOCOLPARSER_H
