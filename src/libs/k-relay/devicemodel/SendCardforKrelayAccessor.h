#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "IKrelayAccessor.h"
#include "SenderDataInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <functional>

class CharacterDiscription;
class DeviceCapability;
class EventArgs;
class NotifyRegisterErrorEventArgs;
class PackageBase;
class PackageRequestWriteData;
class DeviceBase;
class RequestLane;
struct RequestReply;

namespace krelay {

class DeviceSendCardParas;
class SendCardAccessorEDID;
class loadProgramAcc;

// The plug-in's device accessor: every hardware operation of a video
// processor is a chain of requests that it builds, sends through its lane
// and finishes in its completions. This is its frame: target, tag and
// read-back mode, the request and completion shape, the failure report, the
// server events, the device list and the two sub-accessors (EDID, firmware).
// GUI thread; the proxy may live on a thread of its own.
class KRELAY_EXPORT SendCardforKrelayAccessor : public IKrelayAccessor
{
    Q_OBJECT

public:
    using CapabilityMap = QMap<QPair<double, int>, DeviceCapability*>;
    using Completion = std::function<void(const RequestReply& reply)>;

    static constexpr int RequestTimeoutMs = 3000;
    static constexpr int LongRequestTimeoutMs = 5000;
    // Number of request tag texts.
    static constexpr int TagTextCount = 150;

    explicit SendCardforKrelayAccessor(IPaxServerBaseProxy* proxy);
    ~SendCardforKrelayAccessor() override;

    // ---- set-up ----
    void setTagApply(enum_TagApply tag) override;
    void setReadBackMode(int mode) override;
    void setDeviceAddress(const ST_DeviceAddress& address) override;
    void cancelOperation() override;
    // The aggregate whose records the operations use; its port and index
    // become the destination.
    void setCurrentDevice(DeviceSendCardParas* paras);
    // Finds the records of the device an operation is addressed to (the
    // adapter's map), so that every operation works on its own device's records.
    using ParasLookup = std::function<DeviceSendCardParas*(const QString& port, int device)>;
    void setParasLookup(const ParasLookup& lookup) { m_parasLookup = lookup; }
    DeviceSendCardParas* currentDeviceParas() const { return m_pDeviceParas; }
    void setCapabilityMap(const CapabilityMap& map) { m_mapDeviceCapability = map; }
    CapabilityMap capabilityMap() const { return m_mapDeviceCapability; }
    bool hasEquipment() const;
    // The devices of the equipment table whose model has a description with a
    // sending-port part (the highest Version of a model wins). Nothing changes
    // when the table is empty.
    void readDeviceBaseInfoList(QList<DeviceBaseInfo>& list);
    QList<DeviceBaseInfo> deviceBaseInfoList() const { return m_listDeviceBaseInfo; }
    // Asks the proxy to connect all controllers without touching tag, mode or flag.
    bool reconnectControllers();
    bool isConnecting() const { return m_bConnecting; }
    // A connect-all cycle that never completed is given up: the next one may start.
    void stopConnecting() { m_bConnecting = false; }
    // The link is registered again: a later loss of the server is reported anew.
    void serverLinkRestored()
    {
        m_bServerLost = false;
        m_bEverLinked = true;
    }
    QString serverAbsence() const override;
    void stopLoadProgram();
    SenderDataInfo SendCardDataInfo() const { return m_senderDataInfo; }
    void setSendCardDataInfo(const SenderDataInfo& info) { m_senderDataInfo = info; }

    SendCardAccessorEDID* edidAccessor() const { return m_pEDIDAccessor; }
    loadProgramAcc* loadProgram() const { return m_pLoadProgramAcc; }
    // The request tag texts, in member order.
    static const QStringList& tagTexts();

    // ---- operations of this frame ----
    void connectAllControllers() override;
    void updateFirmware(const DeviceBaseInfo& device) override;
    void switchSourceEDID(int source) override;
    void writeSourceEDID(int source, const InputSourceParam* values) override;
    void readBackSourceEDID() override;

    // ---- device refresh ----
    // Reads the whole device into paras (null: the device of the last refresh).
    void refreshDevice(DeviceSendCardParas* paras) override;
    // The refresh from the program list on (the read-back of all parameters).
    void readProgramList();
    void readBackAll() override;
    void writeSourceBackup(QList<SourceBackup> list) override;
    void writeHotBackup(const QList<SourceBackup>& entries);
    // Fills the records from the video block (249 or 498 bytes at 0x02200000);
    // false, storing nothing, for a shorter block or a device without records.
    bool decodeAllParameters(const QByteArray& bytes);
    void storePortStates(const QList<bool>& masters, const QList<bool>& links, int firstPort);
    void storeRedundancy(const QList<bool>& redundant, int firstPort);
    // The protocol register's value as text and as a comparable (major, minor).
    static QString protocolVersionText(quint16 value);
    // The highest description of the model whose version is not above
    // (major, minor); null when the model has none.
    static DeviceCapability* matchCapability(const CapabilityMap& map, int modelId, int major, int minor,
                                             bool* exact);
    QString protocolVersion() const { return m_strProtocolVersion; }

    // ---- DVI and video screen offsets (written beside the queue) ----
    // The offsets of the DVI input: 2 bytes each, little-endian, signed.
    void writeDVIOffsetX(const ST_DeviceAddress& target, qint16 offset);
    void writeDVIOffsetY(const ST_DeviceAddress& target, qint16 offset);
    // The adapter's form: the first target device, the value and whether the
    // device keeps it (its description's SendScreenAndSave).
    void SetDviOffsetX(const DeviceBase& target, int offset, bool save);
    void SetDviOffsetY(const DeviceBase& target, int offset, bool save);
    void writeVideoScreenOffset(const QString& portName, quint8 deviceIndex, qint16 x, qint16 y);
    void setVideoScreenOffset(const QString& portName, quint8 deviceIndex, int x, int y)
    {
        writeVideoScreenOffset(portName, deviceIndex, qint16(x), qint16(y));
    }
    SenderDataInfo getSenderDataInfo() const { return m_senderDataInfo; }
    void setSenderDataInfo(const SenderDataInfo& info) { m_senderDataInfo = info; }
    // Offset writes whose completion came back failed (they report nothing
    // to the user; the count is what a caller can look at).
    int failedOffsetWrites() const { return m_iFailedOffsetWrites; }

    // ---- direct writes (one setting, a short chain for some) ----
    void setVideoAllParas(unsigned char contrast, unsigned char acutance, unsigned char saturation, short hue,
                          int brightness) override;
    void setDisplayControl(int mode) override;
    void loadTemplate(int preset) override;
    void saveTemplate(int preset) override;
    void deleteTemplate(int preset) override;
    void setThresholdParas(thresholdParas* paras) override;
    void setFnKey(int function) override;
    void setADC() override;
    void setVGAAuto() override;
    void setDeInterlace(bool on) override;
    void setSmartGrey(bool on) override;
    void set3DDenoise(int level) override;
    void set3DModel(int mode) override;
    void setLeftFirstThenRight(bool leftFirst) override;
    void setChannelEffect(int effect) override;
    void setHardwareLCDLock(bool lock) override;
    void setZeroFrameDelay(int delay) override;
    void setMosaicParas(MosaicParas* paras) override;
    void applyScalingParas(ScalingParas* paras) override;
    void setScalingToOthers(bool on) override;
    void applyPipParas(PipParas* paras) override;
    void setCascadeModeOfDVI(int mode) override;
    void setHDEnable(int dataBits) override;
    void setDviSelectMode(int type) override;
    void setVolume(unsigned char volume) override;
    void setVoiceEnable(bool on) override;
    void setVoiceMode(int mode) override;
    void setVideoSync(bool on) override;
    void setPIPLayout(unsigned char layout) override;
    void set3DEnable(bool on) override;
    void setSelfTest(selfTestParas* paras) override;
    void setSelfTestOther(selfTestParasPrylOther* paras) override;
    void saveAllParas() override;
    void swapWindows() override;
    void setUDiskPlayControl(int operation) override;
    void setUDiskPlaySound(bool on) override;
    void setUDiskPlayVolume(unsigned char volume) override;
    void setUDiskPlayRoundMode(int mode) override;
    void setUDiskInterface(int port) override;
    void setMirrorFlip(MirrorFlipParas* paras) override;
    void resetDevice() override;
    // The saved parameters of the adapter's first apply device, written group by group.
    void writeAllParas() override;
    // The texts the main program watches for in its shared configuration file.
    static QString resumeText() { return QStringLiteral("ResumeTessmateDataSend"); }
    static QString sendFailText() { return QStringLiteral("KRelaySendFail"); }
    static constexpr int ApplyPictureWaitMs = 1000;
    static constexpr int ResetSpecialId = 7;
    static constexpr int ResetWaitMs = 15000;
    static constexpr int LongResetWaitMs = 45000; // models 0x1103 and 0x1105
    // The apply's input-source group: the user's custom timing written into
    // the EDID of every connector of the device's selected source.
    void applyInputSource();
    void readApplyEDID();
    void writeConnectorSource();
    void writeApplyEDID();
    void applyDataBits();
    void ensureEDIDRecord();
    bool buildEDIDTiming();
    // The byte that selects the connector being written (source, or source + link).
    int connectorSelection() const;
    QByteArray applyWriteEDID() const { return m_baWriteEDID; }
    void switchMainSource(int source) override;
    void switchBackSource(int source) override;
    // A splice switched off before a source switch needs this long.
    static constexpr int SpliceOffWaitMs = 6000;

    // ---- rename ----
    // The device takes names of up to this many UTF-16 code units.
    static constexpr int MaxNameUnits = 32;
    void renameDevice(propertyParas* paras) override;
    // The name block and the pseudo file of a rename (exposed for tests).
    static QByteArray nameBlock(const QString& name);
    static QByteArray namePseudoFile(const QString& name, const CharacterDiscription* description);

    // ---- device backup and restore ----
    void startOneKeyBackup(bool start) override;
    void restoreSystemConfig(int choice) override;
    // Where a finished backup is saved (written whole once its checks hold).
    QString backupFilePath() const { return m_strBackupPath; }
    void setBackupFilePath(const QString& path) { m_strBackupPath = path; }
    static QString defaultBackupFilePath();
    static constexpr int BackupStartWaitMs = 48000;
    static constexpr int BackupPollMs = 3000;
    static constexpr int BackupPollLimit = 200; // ten minutes of polls
    static constexpr int RestoreWaitMs = 90000;
    static constexpr int BackupPartSize = 512;

    // Whether the picture chain writes the layout and scaling mode (raised by
    // a picture write, cleared when that chain ends).
    bool spliceFirst() const { return m_bSpliceFirst; }
    static constexpr int PresetPollLimit = 7;
    static constexpr int PresetPollMs = 500;
    int hardwareVersionFlag() const { return m_iHWVersionFlag; }
    // The name block read back (64 bytes of UTF-16LE); the default name for
    // an empty or unset block.
    static QString decodeDeviceName(const QByteArray& bytes);

    // One request of a chain: built by the catalogue, sent through the lane,
    // completed once (a refusal and a silent proxy included) in done.
    bool sendRequest(PackageBase* request, const QString& tag, const Completion& done);
    // The success test of every completion: acknowledged, communication ok, package ok.
    static bool isSuccess(const RequestReply& reply);

signals:
    void sigCompletedReadProgramAll();
    void sigCompletedReadNetworkStatusPrylOther();
    void sigCompletedReadNetworkReadRedundance();
    void sigCompletedReadSourceEDID(bool success);
    void sig_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void sig_completeConnectAllController(void* sender, EventArgs* args);

public slots:
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void on_completeConnectAllController(void* sender, EventArgs* args);
    void slot_CompletedSwitchSourceEDID(bool success);
    void slot_CompletedWriteSourceEDID(bool success);
    void slot_CompletedReadRollbackSourceEDID(bool success);
    void slot_CompletedUpdate(bool success);

private:
    void wireProxy();
    // ---- refresh chain ----
    using Step = void (SendCardforKrelayAccessor::*)(const RequestReply& reply);
    bool sendRead(PackageBase* request, const QString& tag, Step step);
    void refreshFail(const QString& message);
    void refreshSucceeded();
    int netPortCount() const;
    void readHWVersionFlagStep();
    void readDeviceNameStep();
    void readCommunicationProtocol();
    void readOtherCommunicationProtocol(unsigned char device);
    void readProgramInfo(int index);
    void readAcutanceAndSaturation();
    void readHasDVISignal();
    void readDVIModelAndSelect();
    void readAllParasPryl();
    void readNetworkStatusStep(int group);
    void readHotBackup();
    void readSourceEDIDStep();
    void read3DParas();
    void readNetworkRedundanceStep(int group);
    void completedHWVersionFlag(const RequestReply& reply);
    void completedDeviceName(const RequestReply& reply);
    void completedProtocol(const RequestReply& reply);
    void completedProtocolOthers(const RequestReply& reply);
    void completedProgramInfo(const RequestReply& reply);
    void completedColour(const RequestReply& reply);
    void completedHasDVISignal(const RequestReply& reply);
    void completedDVIModelAndSelect(const RequestReply& reply);
    void completedAllParas(const RequestReply& reply);
    void completedMasterSlave(const RequestReply& reply);
    void completedLink(const RequestReply& reply);
    void completedHotBackup(const RequestReply& reply);
    void completed3DParas(const RequestReply& reply);
    void completed3DOpen(const RequestReply& reply);
    void completedRedundancy(const RequestReply& reply);
    void completedHotBackupWrite(const RequestReply& reply);
    // Side reads of the refresh, sent in the chain: a failure ends the
    // refresh as failed once the chain is through, never a second time.
    void readDVIOffsetX(const std::function<void()>& next);
    void readDVIOffsetY(const std::function<void()>& next);
    void readDeviceTemperature(const std::function<void()>& next);
    void readThresholdStep(int step, const std::function<void()>& next);
    void completedThreshold(int step, const RequestReply& reply, const std::function<void()>& next);
    void sendOffsetWrite(PackageRequestWriteData* request, const QString& tag);
    void readOPTPortState(const std::function<void()>& next);
    void readMirrorFlip(int group, const std::function<void()>& next);
    void readZeroFrameDelay(const std::function<void()>& next);
    // The audio of a device without the video block, after its port groups.
    void readAudioOther();
    bool m_bSideReadFailed = false;
    int m_iFailedOffsetWrites = 0;

    // ---- write chains ----
    struct WriteStep
    {
        quint32 address = 0;
        QByteArray bytes;
        QString tag;
        const char* failText = ""; // translated when reported; empty reports an empty text
        int deviceType = 0;        // 1: every receiving card of the device
        int timeoutMs = RequestTimeoutMs;
        int waitBeforeMs = 0; // the device needs this long after the step before
        bool switchesSplicingOff = false; // once written, the device's record shows splicing off
    };
    void runWrites(const QList<WriteStep>& steps);
    void runWriteStep();
    void writeFailed(const RequestReply& reply, const char* text);
    void reportWriteFailure(const RequestReply& reply, const QString& text);
    bool isProcessor() const;
    void readPresetLoadState();
    void completedPresetState(const RequestReply& reply);
    static QByteArray le16(int value);
    void switchChannelSource(bool mainChannel, int source);
    void finishApply();
    // The writes of the apply are done: the input-source group, when the
    // device takes one, else the end of the device.
    void applyWritesDone();
    void applyEdidFailed(const RequestReply& reply, const QString& text);
    bool sendApplyEdidStep(PackageBase* request, const QString& tag, const Completion& done);
    static void tellMainProgram(const QString& text);

    // ---- backup and restore ----
    void backupEnd(bool success, const QString& message);
    void pollBackupState();
    void fetchBackupPart();
    void restoreNext();
    void notifyProgress(int value);
    void afterDelay(int ms, const std::function<void()>& next);
    bool sendBackupRequest(PackageBase* request, const QString& tag, const std::function<void(const RequestReply&)>& done);
    QString m_strBackupPath;
    QByteArray m_backupImage;
    quint32 m_uBackupSize = 0;
    int m_iBackupPolls = 0;
    bool m_bHighSpeed = false;
    int m_iRestoreChoice = 0;
    // The restore's writes, in order: (address, bytes, device type, tag).
    struct RestoreWrite
    {
        quint32 address;
        QByteArray bytes;
        int deviceType;
        QString tag;
    };
    QList<RestoreWrite> m_listRestore;
    int m_iRestoreIndex = 0;
    qint64 m_iRestoreBytes = 0;
    qint64 m_iRestoreDone = 0;

    // The input-source group of the apply.
    bool m_bApplyEdid = false;
    int m_iApplySource = 0x10;
    int m_iEdidCount = 0;
    int m_iEdidIndex = 0;
    QByteArray m_baReadEDID;
    QByteArray m_baWriteEDID;

    QList<WriteStep> m_listWrites;
    int m_iWriteIndex = 0;
    bool m_bSpliceFirst = false;
    int m_iPresetPolls = 0;

    DeviceCapability* m_pDeviceCapability = nullptr;
    QString m_strProtocolVersion;
    int m_iProtocolMajor = 0;
    int m_iProtocolMinor = 0;
    QList<signed char> m_listOtherDevices;
    int m_iOtherDeviceIndex = 0;
    QList<QPair<QString, QString>> m_listProgram;
    int m_iProgramIndex = 0;
    int m_iPortGroup = 0;
    QList<bool> m_listMasterSlave;
    bool m_bChainReadBack = false;
    int m_iHWVersionFlag = 0;

    // The read-back mode as the EDID accessor gets it: the real one only
    // while a read-back runs, so that a write's failure keeps its own text.
    void passModeToEdid(bool readingBack);

    bool m_bConnecting = false;
    // The server's loss is told once (the link raises it for every missed
    // handshake and for the change of server that follows).
    bool m_bServerLost = false;
    // A loss before the first registration is a server that never was there.
    bool m_bEverLinked = false;
    bool m_bRefreshing = false;
    int m_iReadBackSource = 0x10;
    IPaxServerBaseProxy* m_pServerProxy = nullptr;
    CapabilityMap m_mapDeviceCapability;
    QList<DeviceBaseInfo> m_listDeviceBaseInfo;
    SenderDataInfo m_senderDataInfo;
    SendCardAccessorEDID* m_pEDIDAccessor = nullptr;
    loadProgramAcc* m_pLoadProgramAcc = nullptr;
    QPointer<DeviceSendCardParas> m_pDeviceParas;
    ParasLookup m_parasLookup;
    RequestLane* m_lane = nullptr;
};

} // namespace krelay
