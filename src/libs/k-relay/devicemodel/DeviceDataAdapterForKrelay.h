#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "KRelayTagApply.h"
#include "PortInfo.h"
#include "ST_AdapterSetting.h"
#include "ST_OperationRes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceBase;
class DeviceCapability;
class EventArgs;
class NotifyRegisterErrorEventArgs;
class PaxServerMessageProxy;
struct ProcessEntry;
class ProcessWatch;
class QThread;
class QTimer;

namespace krelay {

class AdapterSettingThread;
class MirrorFlipParas;
class MosaicParas;
class PipParas;
class ScalingParas;
class colorParas;
class propertyParas;
class selfTestParas;
class selfTestParasPrylOther;
class thresholdParas;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class SendCardforKrelayAccessor;

// The plug-in's one road to the hardware: its own link to the communication
// server (a proxy of its own on a thread of its own, beside the main
// program's), the device accessor, the apply worker and its step timer; the
// registration, connect all, reconnection and the plug-in's device list and
// parameter aggregates. Every operation report reaches the user interface
// through signal_NotifyCompletedApply, on the GUI thread. GUI thread only.
class KRELAY_EXPORT DeviceDataAdapterForKrelay : public QObject
{
    Q_OBJECT

public:
    using ParasMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;
    using CapabilityMap = QMap<QPair<double, int>, DeviceCapability*>;

    // The waits of the link, unscaled (the plug-in's time scale applies).
    struct LinkWaits
    {
        int afterRestartMs = 2100;    // for the restarted server's window
        int afterInitalizeMs = 500;   // for the proxy's message window
        int autoUpdateMs = 500;       // from a reconnection's success to sig_autoUpdateController
        int retryMs = 4000;           // before a reconnection that found no device is tried again
        int watchdogMs = 60000;       // a reconnection that never completes fails after this
        int stepMs = 500;             // the apply worker's step timer
        int stopGraceMs = 1000;       // per stopped program, before it is killed
    };
    static constexpr int MaxReconnectRetries = 2;

    static DeviceDataAdapterForKrelay* getInstance();
    static void deleteInstance();
    static bool hasInstance();
    static QString serverProgramName();

    void setLinkWaits(const LinkWaits& waits) { m_waits = waits; }
    LinkWaits linkWaits() const { return m_waits; }

    // Stand-alone (no device list on the command line): the server program at
    // serverPath is restarted first; hosted, no other program is touched.
    void initServerLink(QString serverPath, bool standaloneStart);
    void reconnectServer();
    bool isLinked() const { return m_pServerProxy != nullptr; }
    bool isRegistered() const;
    // Why the link to the communication server is down, None while it stands
    // (or before it was first tried).
    enum class LinkFailure { None, NotConnected, Exited };
    LinkFailure linkFailure() const { return m_eLinkFailure; }
    // The text of a failure, in the current language.
    static QString linkFailureText(LinkFailure failure);

    SendCardforKrelayAccessor* getSendCardAccessor() const { return m_pAccessor; }
    AdapterSettingThread* getSettingThread() const { return m_pSettingThread; }
    PaxServerMessageProxy* getServerProxy() const { return m_pServerProxy; }
    QString serverPath() const { return m_strServerPath; }
    bool isStandaloneStart() const { return m_bStandaloneStart; }

    // ---- device list and aggregates ----
    void readDeviceBaseInfoList(QList<DeviceBaseInfo>* out);
    QList<DeviceBaseInfo> getDeviceList() const { return m_listDevice; }
    QList<DeviceBaseInfo> getDeviceInfoList() const { return m_listDeviceInfo; }
    void setDeviceList(QList<DeviceBaseInfo> devices);
    // Fills an empty map with one full aggregate per device of the server
    // (the caller owns them); attaches the descriptions.
    void getDeviceSendCardParasMap(ParasMap& map);
    void setDeviceSendCardParasMap(ParasMap map);
    ParasMap deviceSendCardParasMap() const { return m_mapDeviceSendCardParas; }
    void setDeviceCapabilityMap(CapabilityMap map);
    CapabilityMap deviceCapabilityMap() const { return m_mapDeviceCapability; }
    DeviceSendCardParas* getCurrentDeviceSendCardParas() const { return m_pCurrentParas; }
    void setCurrentDevice(DeviceBaseInfo device);
    void selectDevice(QList<DeviceBaseInfo> devices, DeviceSendCardAssociateBase* association);
    DeviceSendCardParas* getSelectedParas() const { return m_pSelectedParas; }
    // Makes `paras` (null for none) the selected device again without reading
    // it: the device list's way back after a failed read of another device.
    void restoreSelectedParas(DeviceSendCardParas* paras, QList<signed char> ids);
    DeviceCapability* getDeviceCapability(const DeviceBase& target) const;
    void attachDeviceCapabilities();
    // The description of a model: the highest Version wins, everywhere.
    DeviceCapability* capabilityOfModel(int modelId) const;

    // Queues one setting for its device (the selected one when it names none)
    // and runs a step. False when it cannot be queued (no equipment, no device).
    bool queueAdapterSetting(ST_AdapterSetting setting);

    // One setting of tag and read-back kind for the device, carrying one value
    // (the field of its type). True when handed over (also without a worker).
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind, int value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind, bool value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             DeviceSendCardParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             colorParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             thresholdParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             selfTestParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             selfTestParasPrylOther* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind, PipParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             MosaicParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             ScalingParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             const QList<SourceBackup>& value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             propertyParas* value);
    bool queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                             MirrorFlipParas* value);

    // ---- one method per operation (nothing without a selected device,
    // unless the method says otherwise) ----
    void setColor(const DeviceBaseInfo& device, colorParas* paras);
    void switchMainSource(const DeviceBaseInfo& device, int source);
    void switchBackSource(const DeviceBaseInfo& device, int source);
    void loadTemplate(const DeviceBaseInfo& device, int preset);
    void setDisplayMode(const DeviceBaseInfo& device, int mode);
    void saveTemplate(const DeviceBaseInfo& device, int preset);
    void deleteTemplate(const DeviceBaseInfo& device, int preset);
    void setFnKey(const DeviceBaseInfo& device, int function);
    void set3DDenoise(const DeviceBaseInfo& device, int level);
    void set3DMode(const DeviceBaseInfo& device, int mode);
    void set3DSettings(const DeviceBaseInfo& device, int value);
    void setChannelEffect(const DeviceBaseInfo& device, int effect);
    void setZeroDelay(const DeviceBaseInfo& device, int delay);
    void setVolume(const DeviceBaseInfo& device, int volume);
    void setVoiceMode(const DeviceBaseInfo& device, int mode);
    void restoreSystemConfig(const DeviceBaseInfo& device, int choice);
    void setThreshold(const DeviceBaseInfo& device, thresholdParas* paras);
    void setBackupSource(const DeviceBaseInfo& device, const QList<SourceBackup>& list);
    void setADCCalibration(const DeviceBaseInfo& device);
    void setVGAAutoAdjust(const DeviceBaseInfo& device);
    void setDeInterlace(const DeviceBaseInfo& device, bool on);
    void setSmartGrey(const DeviceBaseInfo& device, bool on);
    void setHardwareLCDLock(const DeviceBaseInfo& device, bool on);
    void setScalingParasToOthers(const DeviceBaseInfo& device, bool on);
    void setAudioOpen(const DeviceBaseInfo& device, bool on);
    void syncSource(const DeviceBaseInfo& device, bool on);
    void set3D(const DeviceBaseInfo& device, bool on);
    void oneKeyBackup(const DeviceBaseInfo& device, bool start);
    void setMosaicParas(const DeviceBaseInfo& device, MosaicParas* paras);
    void setScalingParas(const DeviceBaseInfo& device, ScalingParas* paras);
    void setPipParas(const DeviceBaseInfo& device, PipParas* paras);
    // The read-back reads everything when the input has several links.
    void setEDID(const DeviceBaseInfo& device, int source);
    void switchEDID(const DeviceBaseInfo& device, int source);
    void setPIPLayout(const DeviceBaseInfo& device, int layout);
    void setSelfTest(const DeviceBaseInfo& device, selfTestParas* paras);
    void setSelfTestOther(const DeviceBaseInfo& device, selfTestParasPrylOther* paras);
    void refreshDevice();
    void factoryReset();
    void firmwareUpgrade(const DeviceBaseInfo& device);
    void solidify();
    void swapMainBack();
    void setPlayOperation(const DeviceBaseInfo& device, int operation);
    void setLoopMode(const DeviceBaseInfo& device, int mode);
    void setUDiskVolume(const DeviceBaseInfo& device, unsigned char volume);
    void setSoundSwitch(const DeviceBaseInfo& device, bool on);
    // The port number itself (a flag would turn port 2 into port 1).
    void setUDiskPort(const DeviceBaseInfo& device, int port);
    void renameDevice(const DeviceBaseInfo& device, propertyParas* paras);
    void setMirrorFlip(const DeviceBaseInfo& device, MirrorFlipParas* paras);

    // ---- the parameter file's send list (the apply list below) ----
    void appendSendTagList(DeviceSendCardParas* paras);
    void clearSendTagList() { m_listApply.clear(); }
    QList<DeviceSendCardParas*> getSendTagList() const { return m_listApply; }
    void removeFirstSendTag() { removeFirstApplyDevice(); }
    // Queues the apply of the list's first device, or tells the main program
    // that it may send again when the list is empty; "KRelaySendFail" when
    // the first device cannot be queued.
    void sendFirstSendTag();

    // ---- direct writes beside the queue ----
    void setListDeviceBase(const QList<DeviceBaseInfo>& devices, const QList<PortInfo*>& ports);
    DeviceBase getFirstTargetDevice() const;
    bool SetDviOffsetX(int x);
    bool SetDviOffsetY(int y);
    bool setVideoScreenOffset(const DeviceBaseInfo& device, int x, int y);

    // The devices whose saved parameters are applied, one after the other;
    // the first is the one being applied.
    QList<DeviceSendCardParas*> applyList() const { return m_listApply; }
    // Starts applying the devices' saved parameters. False, with the main
    // program told of the failure, when nothing could be queued.
    bool applyDevices(const QList<DeviceSendCardParas*>& devices);
    void removeFirstApplyDevice();
    // Queues the apply of the new first device; the main program is told
    // of the failure when it cannot be queued.
    bool applyNextDevice();

signals:
    void sig_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void sig_completeConnectAllController(void* sender, EventArgs* args);
    void sigGetSendDeviceParasListAcheived(krelay::DeviceSendCardParas* paras);
    void sigGetSendDeviceParasListAcheivedFailed(krelay::DeviceSendCardParas* paras);
    void signal_NotifyCompletedApply(krelay::ST_OperationRes result);
    void sig_autoUpdateController();
    // The link went down (the server is not there, or it exited) or stands again.
    void sig_linkFailureChanged(krelay::DeviceDataAdapterForKrelay::LinkFailure failure);

public slots:
    void slotReconnectDeviceTimer();
    void slot_completeConnectAllController(void* sender, EventArgs* args);
    void slot_NotifyCompletedApply(krelay::ST_OperationRes result);
    void slotAdapterSettingThread();
    void slot_compltedExcuteAdapter(krelay::ST_AdapterSetting setting, bool success);
    void slot_compltedExcuteAdapterReconnect(krelay::enum_TagApply tag, bool success);
    void slot_ReconnectTimeout();

private:
    DeviceDataAdapterForKrelay();
    ~DeviceDataAdapterForKrelay() override;

    void setupServerLink();
    bool registerServer(bool connectAll);
    void teardown();
    void endReconnectWatch();
    void setLinkFailure(LinkFailure failure);
    void reportReconnect(bool success, bool inProgress, const QString& message = QString());
    bool waitUntil(int ms, const std::function<bool()>& ready);
    // This user's servers running the plug-in's server program: those
    // started from the plug-in's own server path, and the others (the main
    // program's, when the plug-in's server folder links to its own).
    static void serversOf(const QString& serverPath, QList<ProcessEntry>* own, QList<ProcessEntry>* others);
    // A server of another program serves this user under the link's title,
    // or runs the same program file: the plug-in registers with it.
    bool sharedServerRuns(const QString& serverPath) const;
    void startOwnServerUnlessShared(const QString& serverPath);
    // Stops the plug-in's own servers (and the tools of the server's folder),
    // then starts the server there.
    void restartServerProgram(const QString& serverPath);
    bool stopProcessesByName(const QString& name, const QString& folder, QString* path);
    bool startProgramDetached(const QString& path, const QStringList& arguments = {}, qint64* pid = nullptr);
    // Watches the server started as startedPid, or else the newest one of
    // the server's folder (the one the link found running).
    void watchServer(qint64 startedPid);
    // The watched server has ended: the link and the operation under way
    // learn it now, by the road of the link's own notice of a loss.
    void serverProcessEnded(qint64 pid);
    void replaceCurrentParas(DeviceSendCardParas* paras);
    bool queueValue(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                    const std::function<void(ST_AdapterSetting&)>& fill);

    static DeviceDataAdapterForKrelay* s_instance;

    bool m_bStandaloneStart = false;
    AdapterSettingThread* m_pSettingThread = nullptr;
    QThread* m_pProxyThread = nullptr;
    QTimer* m_pSettingTimer = nullptr;
    ProcessWatch* m_pServerWatch = nullptr;
    SendCardforKrelayAccessor* m_pAccessor = nullptr;
    PaxServerMessageProxy* m_pServerProxy = nullptr;
    CapabilityMap m_mapDeviceCapability;
    ParasMap m_mapDeviceSendCardParas;
    QList<DeviceSendCardParas*> m_listApply;
    QPointer<DeviceSendCardParas> m_pSelectedParas;
    DeviceSendCardParas* m_pCurrentParas = nullptr;
    DeviceBaseInfo m_selectedDevice;
    QList<DeviceBaseInfo> m_listDeviceInfo;
    QList<DeviceBaseInfo*> m_listTargetDevice;
    QList<PortInfo*> m_listTargetPort;
    QString m_strServerPath;
    QTimer* m_pReconnectTimer = nullptr;
    int m_iReconnectCount = 0;
    bool m_bReconnecting = false;
    LinkFailure m_eLinkFailure = LinkFailure::None;
    bool m_bEverRegistered = false;
    QList<DeviceBaseInfo> m_listDevice;
    LinkWaits m_waits;
};

} // namespace krelay
