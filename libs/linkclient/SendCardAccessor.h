#ifndef SENDCARDACCESSOR_H
#define SENDCARDACCESSOR_H

#include "linkclient_export.h"

#include "DeviceBase.h"
#include "HardwareInteractBase.h"
#include "PackageEnums.h"
#include "ResultDataBase.h"
#include "ResultDataOfDevice.h"
#include "SenderDataInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PackageBase;
class PackageRequestWriteData;
class QEventLoop;
class RequestLane;
struct RequestReply;

// Multi-step operations on one sending card: EDID and video source, video
// adjustment, base information, source selection, audio and scaling, DVI
// offsets, mirror and flip, the front-to-receiving-card mapping and saving
// the parameters.
//
// The caller sets the target device and a parameter set, starts an
// operation and learns its end from OnNotifyCompletedEvent, which carries a
// ResultDataOfDevice with one operation flag set. Each step is started by
// the completion of the previous one, so one step is in flight at a time.
// Every operation that reports ends with exactly one report: a request the
// proxy refuses (or a builder that cannot make) reports from the event loop
// with packageResult sendError, a card that does not answer reports the
// proxy's time-out. Operations that return a bool (mapping) report nothing
// when they return false.
//
// Every request goes through the accessor's request lane; operations and
// step handlers run on the thread the accessor lives on, the proxy may
// complete on a thread of its own.
class LINKCLIENT_EXPORT SendCardAccessor : public HardwareInteractBase
{
    Q_OBJECT
    Q_DISABLE_COPY(SendCardAccessor)

public:
    // Size of the DVI 4K information block as built, and of the register
    // block it is written into (whose last two bytes are the source-type and
    // mosaic registers).
    static constexpr int DviOf4KBlockSize = 45;
    static constexpr int DviOf4KRegisterSize = 47;
    // Largest mapping a single write can carry (its length field is 16 bits).
    static constexpr int MaxMappingSize = 0xFFFF;
    static constexpr unsigned char MosaicModeOn = 0xA8;

    SendCardAccessor();
    explicit SendCardAccessor(IPaxServerBaseProxy* proxy);
    ~SendCardAccessor() override;

    void setWriteDevice(const DeviceBase& device);
    DeviceBase writeDevice() const { return m_writeDevice; }
    SenderDataInfo SendCardDataInfo() const;
    // Assigns with the set's own assignment: map entries are merged.
    void setSendCardDataInfo(const SenderDataInfo& info);
    void SetIsZoom(bool on);
    void SetIsMutiplySourceLayout(bool on);
    void SetIsEachSourceCanSet(bool on);
    void SetIsAdjustColorParam(bool on);
    void ApplyScreenMontageCtrl(DeviceBase device);

    // The last EDID read from the card (256 bytes after a good read).
    QByteArray storedEDID() const { return m_edid; }
    void setStoredEDID(const QByteArray& edid) { m_edid = edid; }

    // Fills the result from the package's codes (each failure code overrides
    // kind), sets flag (one of result's operation flags) and emits it.
    void NotifyCompletedResult(ResultDataOfDevice* result, PackageBase* package, bool isWrite, bool& flag,
                               EResultType kind);

    // ---- EDID, source type and DVI 4K information --------------------------
    void SetEDID();
    void ReadEDIDInfo();
    void ReadEDIDOpr();
    void ReadEDID();
    void SetEDIDSourceType(uchar type);
    void WriteEDID();
    void SendHDEnableMode();
    void Read4KMode();
    void ReadDVI4KInfo();
    void SendDVI4KInfo();
    // Stored EDID to parameter set. False, and the set unchanged, when the
    // first detailed timing has a zero total (no refresh rate follows).
    bool AnalysisNewValue();
    // Parameter set to stored EDID (timing and both checksums). False, and
    // the EDID unchanged, when it holds fewer than 128 bytes or the timing
    // does not fit the descriptor: active width or height outside 1..4095,
    // or a pixel clock outside 0.01..655.35 MHz.
    bool ReplaceNewValue();
    void From4KInfoToBytes(QByteArray* out);

    // ---- Video adjustment, source selection, base information, scaling -----
    void SetContrast();
    void SetHue();
    void SetSaturation();
    void ReadAllParameter();
    void SetSourceType();
    void SetDviSelectMode();
    void SetAudioControlMode();
    void ReadSendBaseInfo();
    void ReadSourceInfo();
    void ReadMcuEdition();
    void ReadHDEnableMode();
    void Read0220DviOffset();
    // Scaling mode, then the input cut and the window together; one report
    // when the last of the three writes has completed.
    void SetIntercept();
    void SetEnableIntercept();
    void SetInputCut();
    void SetWindow();
    void ReadEnableIntercept();
    void ReadInputCut();
    void ReadWindow();
    void ReadIntercept();

    // ---- Offsets, mirror and flip, mapping, saving --------------------------
    void SetDviOffsetX(DeviceBase device, int offset, bool flag);
    void SetDviOffsetY(DeviceBase device, int offset, bool flag);
    void setVideoScreenOffset(QString portName, uchar senderIndex, short x, short y);
    void ReadMirrorFlip1_3(QString portName, uchar senderIndex);
    void ReadMirrorFlip4_6(QString portName, uchar senderIndex);
    // values: the ports 1-3 byte, then the ports 4-6 byte.
    void writeMirrorFlipPort1_3(QString portName, uchar senderIndex, QList<uchar>& values);
    void writeMirrorFlipPort4_6(QString portName, uchar senderIndex, QList<uchar>& values);
    // False, data unchanged, when no file exists at path; otherwise true,
    // with data emptied when the file cannot be read whole. A relative path
    // is taken from the program's folder.
    static bool ReadMappingDataFromLocalFile(QString path, QByteArray& data);
    // False, nothing sent, when the file is missing, unreadable, empty or
    // larger than MaxMappingSize, or when the proxy refuses the request.
    bool WriteMappingFrontToScan(QString path, DeviceBase device);
    bool SolidifyMappingFrontToScan(DeviceBase device);
    // Saves the devices one after the other and returns when the list is
    // done: one report after the last device, or after the first failure
    // (the devices behind it are not sent). Each wait is bounded by the
    // request's time-out and the link's margin. An empty list sends and
    // reports nothing; a call made while a save runs is refused with a report.
    void SaveParameter(QList<DeviceBase> devices);

signals:
    void signal_curMirrorData(uchar ports1to3, uchar ports4to6);
    void signal_curPortMirrorEnd(bool done);

private:
    using Flag = bool ResultOperationFlags::*;
    using Step = void (SendCardAccessor::*)(const RequestReply& reply);

    // Hands the request to the lane; `step` handles its end, also a
    // refusal or a request that could not be built.
    bool send(PackageBase* request, const QString& tag, Step step);
    // Answered, and every result code good.
    static bool answered(const RequestReply& reply);
    // A report with the reply's codes (each failure code overrides kind).
    void report(const RequestReply& reply, bool isWrite, Flag flag, EResultType kind);
    void reportCodes(bool isWrite, Flag flag, EResultType kind, AckResults ack, CommResults comm,
                     PackageResults result);

    // The step handlers.
    void CompletedReadEDIDInfos(const RequestReply& reply);
    void CompletedSetEDIDSourceTypeInfos(const RequestReply& reply);
    void CompletedReadDeviceInfos(const RequestReply& reply);
    void CompletedParameterInfos(const RequestReply& reply);
    void CompletedDeviceInfos(const RequestReply& reply);
    void CompletedDeviceInterceptInfos(const RequestReply& reply);
    void CompletedDVIOffestInfos(const RequestReply& reply);
    void CompletedWriteMappingFrontToScan(const DeviceBase& device, const RequestReply& reply);
    void CompletedSolidifyMappingFrontToScan(const RequestReply& reply);
    void CompletedSaveParameter(const DeviceBase& device, const RequestReply& reply);
    void slot_CompletedReadMirrorFlip(const RequestReply& reply);
    void slot_CompletedParameterMirrorFlipPort(const RequestReply& reply);

    // The cut and window writes of SetIntercept are reported together.
    void sendInterceptWrite(PackageRequestWriteData* request, const QString& tag);
    void noteInterceptFailure(AckResults ack, CommResults comm, PackageResults result);
    void interceptWriteDone(const RequestReply& reply);

    // State.
    DeviceBase m_writeDevice;
    QByteArray m_edid;
    SenderDataInfo m_dataInfo;
    bool m_isSetEDID = false;
    bool m_isSourceType = false;
    bool m_saveFailed = false;

    // Tag texts of the requests; the handlers tell the steps apart by them.
    const QString m_tagReadSenderEDIDSpace = QStringLiteral("readSenderEDIDSpace");
    const QString m_tagWritesenderSourceType = QStringLiteral("writesenderSourceType");
    const QString m_tagWriteSenderEDIDSpace = QStringLiteral("writeSenderEDIDSpace");
    const QString m_tagWriteDviOf4KInfo = QStringLiteral("WriteDviOf4KInfo");
    const QString m_tagVideoContrastData = QStringLiteral("VideoContrastData");
    const QString m_tagVideoHueData = QStringLiteral("VideoHueData");
    const QString m_tagVideoSaturationData = QStringLiteral("VideoSaturationData");
    const QString m_tagReadVideoAllData = QStringLiteral("Read_VideoAllData");
    const QString m_tagWriteDviMode = QStringLiteral("m_writeDviMode");
    const QString m_tagWriteDviSelect = QStringLiteral("m_writeDviSelect");
    const QString m_tagSetAudioControl = QStringLiteral("m_Set_AudioControl");
    const QString m_tagControllerBaseInfo = QStringLiteral("ControllerBaseInfo");
    const QString m_tagMcuProgramInfo = QStringLiteral("McuProgramInfo");
    const QString m_tagReadDviOf4KInfo = QStringLiteral("m_ReadDviOf4KInfo");
    const QString m_tagRead4KMode = QStringLiteral("m_Read4KMode");
    const QString m_tagWriteHDEnable = QStringLiteral("m_writeHDEnable");
    const QString m_tagVideoscalingmode = QStringLiteral("Videoscalingmode");
    const QString m_tagVideoinputcut = QStringLiteral("Videoinputcut");
    const QString m_tagVideowindowrect = QStringLiteral("Videowindowrect");
    const QString m_tagReadsenderVideosValue = QStringLiteral("m_readsenderVideosValue");
    const QString m_tagReadHDEnable = QStringLiteral("m_readHDEnable");
    const QString m_tagWriteDviOffsetX = QStringLiteral("m_writeDviOffsetX");
    const QString m_tagWriteDviOffsetY = QStringLiteral("m_writeDviOffsetY");
    const QString m_tagWriteSaveParameters = QStringLiteral("writeSaveParameters");
    const QString m_tagSaveCmd = QStringLiteral("saveCmd");
    const QString m_tagReadVideoscalingmode = QStringLiteral("readVideoscalingmode");
    const QString m_tagReadVideoinputcut = QStringLiteral("readVideoinputcut");
    const QString m_tagReadVideowindowrect = QStringLiteral("readVideowindowrect");
    bool m_saveDone = false;
    const QString m_tagWriteMappingFrontToScanner = QStringLiteral("WriteMappingFrontToScannerTag");
    const QString m_tagSolidifyMappingFrontToScanner = QStringLiteral("SolidifyMappingFrontToScannerTag");
    int m_curSourceNumber = 1;
    const int m_lastSourceNumber = 2;
    const QString m_tagRead0220DviOffset = QStringLiteral("m_read0220DviOffset");
    const QString m_tagReadMirrorFlip1_3 = QStringLiteral("m_read_mirrorFlip1_3");
    const QString m_tagReadMirrorFlip4_6 = QStringLiteral("m_read_mirrorFlip4_6");
    const QString m_tagWriteMirrorFlip1_3 = QStringLiteral("m_write_mirrorFlip1_3");
    const QString m_tagWriteMirrorFlip4_6 = QStringLiteral("m_write_mirrorFlip4_6");
    uchar m_mirror1_3 = 0;
    uchar m_mirror4_6 = 0;
    QList<uchar> m_mirrorValues;

    RequestLane* m_lane = nullptr; // frees itself after the accessor

    // The save's wait, and the writes reported together.
    bool m_saveRunning = false;
    QEventLoop* m_saveLoop = nullptr;
    int m_interceptPending = 0;
    bool m_interceptFailed = false;
    AckResults m_interceptAck = 0;
    CommResults m_interceptComm = CommResults::ok;
    PackageResults m_interceptResult = PackageResults::ok;
};

#endif // SENDCARDACCESSOR_H
