#pragma once

#include "BackInfo.h"
#include "DeviceBase.h"
#include "DevicePropertyData.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "SenderDataInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CabinetInfo;
class CurrentGainStepInfo;
class DeviceBaseInfo;
class DeviceCapability;
class EventArgs;
class IPaxServerBaseProxy;
class NotifyRegisterErrorEventArgs;
class PackageBase;
class PortInfo;
class QThread;
class ResultDataBase;
class ScannerAccessor;
class SendCardAccessor;

// The gain panel's view of one driver chip: gain registers, gain steps and
// LED currents of the three colours.
struct ChipGainRecord
{
    qint32 chipType = 0;
    qint32 redGain = 0;
    qint32 greenGain = 0;
    qint32 blueGain = 0;
    qint32 redStep = 0;
    qint32 greenStep = 0;
    qint32 blueStep = 0;
    qint32 stepCount = 0;
    float redCurrent = 0.0f;
    float greenCurrent = 0.0f;
    float blueCurrent = 0.0f;
};

// The main program's one gateway to the controllers: the link to the
// communication server (and the restart of the server and its sibling
// tools), the list of known sending devices built from the server's
// equipment table, the per-device cache of what was read from or written
// to the cards, and every sending-card and receiving-card setting.
//
// GUI thread only. The proxy lives on the link thread; the accessors'
// completions reach the adapter's slots queued.
class DeviceDataAdapter : public QObject
{
    Q_OBJECT

public:
    // Upper bounds of the waits while the link opens. Each wait ends as soon
    // as what it waits for is there; tests shorten the bounds.
    struct LinkWaits
    {
        int afterRestartMs = 4000;   // after the restart, for the server window
        int inRestartMs = 3000;      // after starting the server, for its window
        int afterInitalizeMs = 500;  // after Initalize, for the proxy's message window
        int inReconnectMs = 2000;    // after the restart of a reconnect
        int unregisterMs = 100;      // between UnRegister and Terminate
        int stopGraceMs = 1000;      // per stopped program, before it is killed
    };

    // The executable names of the server and its siblings on this platform.
    static QString serverProgramName();
    static QString toolProgramName();
    static QString monitorProgramName();

    static DeviceDataAdapter* getInstance();
    static void deleteInstance();

    // ---- link and sibling programs -------------------------------------------
    bool initServerLink(QString serverPath);
    bool reconnectServer(QString serverPath);
    bool registerServer();
    bool startServerLink();
    void unRegisterServer();
    // Whether the proxy took the request (false without a link).
    bool ConnectController();
    bool isServerConnected();
    bool restartServerProgram(QString serverPath);
    // Stops every process of the current user named name whose executable
    // lies under the program folder; path gets the known path to start it
    // again from (empty when none was found).
    bool killProcessByName(QString name, QString* path);
    QString getProcessPath(qint64 pid);
    void startProgramDetached(QString path);
    void waitMs(int ms);
    // Number of 100 ms passes of waitMs(ms).
    static int waitPasses(int ms);

    // The folder that holds "HalvServerProvider/HalvServerProvider" of serverPath.
    static QString programFolderOf(const QString& serverPath);
    QString programFolder() const { return m_programFolder; }

    void setLinkWaits(const LinkWaits& waits) { m_waits = waits; }
    LinkWaits linkWaits() const { return m_waits; }

    IPaxServerBaseProxy* serverProxy() const { return proxy; }
    ScannerAccessor* receivingCardAccessor() const { return scannerAccessor; }
    SendCardAccessor* sendingCardAccessor() const { return sendCardAccessor; }

    // Runs the adapter over a proxy of the caller's (not owned, no link
    // thread): creates the accessors over it once. Null
    // detaches it again; the accessors then stay over the old proxy.
    void setServerProxyForTest(IPaxServerBaseProxy* testProxy);

    // ---- device list and lookups ---------------------------------------------
    void updateDeviceList(QList<DeviceBaseInfo*>* out);
    DeviceBaseInfo* getDevice(int index);
    int deviceCount() const { return knownDevices.size(); }
    void getDevicePropertyData(int index, DevicePropertyData*& out);
    void getDevicePropertyData(DeviceBaseInfo* device, DevicePropertyData*& out);
    DevicePropertyData* findDevicePropertyData(QString deviceKey);
    QString getDeviceKey(QString commPort, int deviceIndex);
    QString getCabinetKey(int port, int connectIndex);
    void setDeviceCapabilityMap(QMap<int, DeviceCapability*> map);
    DeviceCapability* getDeviceCapability(DeviceBase address);

    // ---- device refresh ------------------------------------------------------
    // Refused (the run going goes on) while a run is going.
    void updateAllDevice();
    // A lone read: stores the flag in the device's record, moves no run on.
    void readCoaxialportState(DeviceBaseInfo* device);
    // Whether an update run is going.
    bool isUpdating() const { return m_runActive; }

    // ---- card operations ----
    // Target selection.
    void setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, QList<CabinetInfo*> cabinets);
    void setSysBackInfoList(QList<BackInfo*> records);
    QList<DeviceBase> buildWriteDeviceList();
    QList<BackInfo> getSysBackInfoList();
    DeviceBase currentWriteDevice();

    // Sending-card setters of the current device.
    bool setSourceType(bool fixedSource, int videoSource);
    bool setAudioControlMode(int audioMode);
    bool setEDID(int videoSource, SourceFormatParam format);
    bool setIntercept(int videoSource, bool scalingOn, bool autoFullScreen, QRect inputCrop, QRect outputWindow);
    bool setHue(int videoSource, int contrast, int hue, int saturation);
    bool setContrast(int videoSource, int contrast, int hue, int saturation);
    bool setSaturation(int videoSource, int contrast, int hue, int saturation);
    bool SetDviOffsetX(int offset);
    bool SetDviOffsetY(int offset);
    bool setVideoScreenOffset(DeviceBaseInfo* device, short x, short y);

    // Receiving-card commands to the targets.
    bool SendGlobalBrightness(int brightness);
    bool SendRBrightness(int value);
    bool SendGBrightness(int value);
    bool SendBBrightness(int value);
    bool SendALLBrightness(uchar value);
    bool SendenableBitCmd(int value);
    bool SendBitCrispViewCmd(int mode, int value);
    bool SendGammaValue(int gamma);
    bool SendGainValue(int redGain, int greenGain, int blueGain);
    bool sendColorTempValue(int temperature, int red, int green, int blue);
    bool SendSelfTestCmd(int pattern, int second, int third);
    bool SendMappingCmd(bool on);

    // Cache only.
    bool updateCorrectionState(int state);
    bool updateColorSwitchState(int state);

    // Saving and the synchronisation control block.
    void saveParametersToHW(QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets);
    void sendScannerSaveCmd(QList<CabinetInfo*> cabinets);
    bool sendSaveFlashCommand(DeviceBaseInfo* device);
    bool sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second);

    // Mirror and flip walks.
    void readMirrorData(QMap<QString, QList<DeviceBaseInfo*>> devices);
    void writeMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> values);

    // Gain conversions of the driver chips. The two gain calculations return
    // false when a step has no gain in the chip's table: that colour keeps
    // its gain and current (the record is not valid for sending), and when
    // the chip has no gain to convert (the record stays as it was).
    bool isChipSupportGain(int chipType);
    void calcCurrentByGain(ChipGainRecord& record);
    bool calcGainByCurrent(ChipGainRecord& record);
    bool calcAllGainByCurrent(ChipGainRecord& record);
    int lookupGainStep(int step, const CurrentGainStepInfo& table, float& current);

public slots:
    void CompletedSaveFlash(void* token, PackageBase* package);
    void slot_completedMirrorData(quint8 ports1to3, quint8 ports4to6);
    void slot_completedCurPortEnd(bool ok);

private:
    // Reached from the result dispatch: a successful sending-card write, a
    // successful receiving-card write (kinds null: only the colour switch
    // and calibration state), and every failed result (a walk that waits for
    // it ends there).
    void updateSendCardWriteResult(const ResultOperationFlags& kinds);
    void updateScanBoardParamCacheOfTargets(const ResultOperationFlags* kinds);
    void cardOperationFailed(const ResultDataOfDevice& result);

    void saveSendCardParameters(QList<DeviceBaseInfo*> devices);
    void saveScanBoardParameters(QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets);
    void readMirrorAtWalkPosition();
    void writeMirrorAtWalkPosition();
    void finishMirrorRead(bool ok);
    void finishMirrorWrite(bool ok);
    // Ends a walk whose step got neither its data nor a failure result in
    // time (a failure the result dispatch gave to another operation).
    void armMirrorWatchdog();
    void mirrorWalkTimedOut();

    // Whether a receiving-card command is a setting the cache follows (kept
    // as lastScanBoardMsg, sent with the hot-backup pairs) or a test pattern.
    enum class ReceivingCardCommand { Setting, Pattern };
    // The one value a cache-only update changes.
    enum class CacheOnlyField { None, CalibrationState, ColorSwitch };
    enum class MirrorWalk { None, Read, Write };

    bool startSendCardSetter(const SenderDataInfo& set, void (SendCardAccessor::*operation)());
    bool sendReceivingCardCommand(const ScanBoardMsg& message, void (ScannerAccessor::*operation)(ScanBoardMsg),
                                  ReceivingCardCommand kind);
    void refreshScanBoardParamCache(const ResultOperationFlags* kinds, CacheOnlyField field);
    DevicePropertyData* propertyDataOfFirstOnlineTarget();
    // Save and sync control requests; the lane is created with the first one.
    bool sendCardOperationRequest(PackageBase* request, const QString& tag);

    QList<DeviceBaseInfo*> onlineTargets;
    QList<PortInfo*> targetPorts;
    QList<CabinetInfo*> targetCabinets;
    ScanBoardMsg lastScanBoardMsg;
    SenderDataInfo sendCardData;
    QList<BackInfo*> backupRecords;
    QMap<QString, QList<DeviceBaseInfo*>> mirrorReadMap;
    int mirrorWalkPort = 0;
    int mirrorWalkDevice = 0;
    QMap<QString, QMap<quint8, QList<quint8>>> mirrorResult;
    QMap<QString, QMap<quint8, QList<quint8>>> mirrorWriteMap;
    MirrorWalk m_mirrorWalk = MirrorWalk::None;
    class QTimer* m_mirrorWatchdog = nullptr;
    class RequestLane* m_cardLane = nullptr; // frees itself after the adapter

signals:
    // The mirror read walk has ended, after signal_allMirrorData: false when
    // a device could not be read (the data then holds what was read before).
    void signal_readMirrorEnd(bool ok);
    // ---- end of card operations ----

signals:
    void signals_completeConnectAllController(void* sender, EventArgs* args);
    void signals_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void signals_updateDeviceStart(void* sender, int index);
    void signals_updateDeviceCompleted(void* sender, int index);
    void signals_updateAllDeviceCompleted(void* sender);
    // Every receiver may read result during the emission; the adapter frees
    // it once all receivers have seen it (a receiver may also free it, or
    // hand it back early through releaseResult()).
    void signals_NotifyCompletedEvent(void* sender, ResultDataOfDevice* result);
    void signal_coaxialportModel(DeviceBaseInfo* device);
    void signal_scannerSaveParamCompleted(void* sender);
    void signal_allMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> data);
    void signal_writeMirrorEnd(bool ok);

public:
    // Frees a completion's record once control returns to the event loop,
    // however many receivers release it.
    void releaseResult(ResultDataOfDevice* result);

public slots:
    void on_completeConnectAllController(void* sender, EventArgs* args);
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void NotifyCompletedEvent(ResultDataBase* result);
    void CompleteReadOneScannerEventHandler(void* sender, ScanBoardMsg* set);
    void CompleteOneDeviceScannerEventHandler(void* sender);
    void slot_CompletedOperDataForHW(void* token, PackageBase* package);

private:
    DeviceDataAdapter();
    ~DeviceDataAdapter() override;
    Q_DISABLE_COPY(DeviceDataAdapter)

    // Emits the completion, then releases its record unless a receiver
    // freed it.
    void emitCompletion(ResultDataOfDevice* result);
    QList<QPointer<ResultDataOfDevice>> m_releasedResults;

    void createScannerAccessor();
    void createSendCardAccessor();
    // The relays of the proxy's connect-all and register-error notifications.
    void connectProxyRelays();
    // Ends a run still going and lets both accessors go.
    void releaseAccessors();
    // Waits, processing events, until ready() holds or ms have passed;
    // whether ready() held.
    bool waitUntil(int ms, const std::function<bool()>& ready);
    bool serverWindowAnswers() const;
    bool proxyWindowExists() const;
    // The link thread exists exactly while the adapter runs the process's
    // own link; a proxy handed in with setServerProxyForTest is not its own.
    bool ownsLink() const { return linkThread != nullptr; }

    // Device refresh steps.
    void updateNextDevice();
    void readSourceInfoOfDevice(int model, QString portName, int deviceIndex);
    void readEDIDOfDevice(int model, QString portName, int deviceIndex);
    void readReceivingCardsOfDevice(int model, QString portName, int deviceIndex);
    int updatePortCountOfModel(int model, QString portName, int deviceIndex);
    void storeReadScanBoardMsg(const ScanBoardMsg& set);
    void baseInfoReadSucceeded();
    void baseInfoReadFailed();
    void edidReadSucceeded();
    void edidReadFailed();
    DevicePropertyData* propertyDataOfCurrentDevice();
    DevicePropertyData* findOrCreatePropertyData(const QString& deviceKey);
    // Whether a step sent for run belongs to the run going: late completions
    // of an ended run (a link closed under it) are dropped.
    bool isCurrentRunStep(quint64 run) const;
    void finishRun();
    // The coaxial-port read of device; run 0 is a lone read that never moves a run on.
    void startCoaxialRead(const DeviceBaseInfo* device, quint64 run);
    void coaxialReadDone(quint64 run);

    QThread* linkThread = nullptr;
    ScannerAccessor* scannerAccessor = nullptr;
    SendCardAccessor* sendCardAccessor = nullptr;
    IPaxServerBaseProxy* proxy = nullptr;
    QMap<int, DeviceCapability*> capabilities;
    QList<DeviceBaseInfo*> knownDevices;
    QMap<QString, DevicePropertyData*> propertyData;
    ScanBoardMsg* receivingCardBaseMessage = nullptr;
    DeviceBaseInfo* currentDevice = nullptr;
    int updateIndex = 0;

    LinkWaits m_waits;
    QString m_programFolder;

    // Update run state: the number of the run going (0: none), of the last
    // run started, and the step whose result is awaited. A start during a
    // run is refused: the running run's end signal answers it.
    enum class RunStep { None, BaseInfo, Edid, Coaxial, ReceivingCards };
    quint64 m_run = 0;
    quint64 m_lastRun = 0;
    bool m_runActive = false;
    RunStep m_runStep = RunStep::None;
    // Set while the receiving-card walk is being started: a refusal is
    // reported at once, and no end of the walk follows it.
    bool m_scannerStarting = false;
    bool m_scannerStartRefused = false;

    // Coaxial-port reads in flight, by the token their completion carries.
    struct CoaxialRead
    {
        quint64 run = 0;
        QString deviceKey;
    };
    QHash<quintptr, CoaxialRead> m_coaxialReads;
    quintptr m_lastCoaxialRead = 0;
    class RequestLane* m_coaxialLane = nullptr; // frees itself after the adapter

    static DeviceDataAdapter* s_instance;
};
