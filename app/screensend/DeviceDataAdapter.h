#pragma once

#include "BackInfo.h"
#include "CardSaveCommands.h"
#include "ChipGainMath.h"
#include "DeviceBase.h"
#include "DeviceLinkSupervisor.h"
#include "DevicePropertyData.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "SenderDataInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CabinetInfo;
class CardSettingsWriter;
class CurrentGainStepInfo;
class DeviceBaseInfo;
class DeviceCapability;
class DeviceRefreshRun;
class EventArgs;
class IPaxServerBaseProxy;
class MirrorFlipWalk;
class NotifyRegisterErrorEventArgs;
class PackageBase;
class PortInfo;
class QThread;
class ResultDataBase;
class ScannerAccessor;
class SendCardAccessor;

// The main program's one gateway to the controllers: the link to the
// communication server (and the restart of the server and its sibling
// tools), the list of known sending devices built from the server's
// equipment table, the per-device cache of what was read from or written
// to the cards, and every sending-card and receiving-card setting.
//
// The work is done by four delegates, one per job: the link and equipment
// (DeviceLinkSupervisor), the update run (DeviceRefreshRun), the card
// settings (CardSettingsWriter) and the mirror walks (MirrorFlipWalk). The
// adapter keeps the names the rest of the program calls, the signals, and
// the dispatch of the accessors' results among the delegates.
//
// The screen data accessor of the main build reaches it as its
// CardSaveCommands, set where the one instance is made.
//
// GUI thread only. The proxy lives on the link thread; the accessors'
// completions reach the adapter's slots queued.
class DeviceDataAdapter : public QObject, public CardSaveCommands
{
    Q_OBJECT

public:
    using LinkWaits = DeviceLinkSupervisor::LinkWaits;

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
    // Whether the server process of the link runs, asked now: a death not
    // reported yet counts (the watch reports it from the event loop).
    bool isServerRunning() const;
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
    QString programFolder() const;

    void setLinkWaits(const LinkWaits& waits);
    LinkWaits linkWaits() const;

    IPaxServerBaseProxy* serverProxy() const;
    ScannerAccessor* receivingCardAccessor() const;
    SendCardAccessor* sendingCardAccessor() const;

    // Runs the adapter over a proxy of the caller's (not owned, no link
    // thread): creates the accessors over it once. Null detaches it again;
    // the accessors then stay over the old proxy.
    void setServerProxyForTest(IPaxServerBaseProxy* testProxy);

    // ---- device list and lookups ---------------------------------------------
    void updateDeviceList(QList<DeviceBaseInfo*>* out);
    DeviceBaseInfo* getDevice(int index);
    int deviceCount() const;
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
    bool isUpdating() const;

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
    // The sending cards of senders, and the receiving cards named apart: the
    // devices and ports given whole, and single cabinets' cards.
    void saveParametersToHW(const QList<DeviceBaseInfo*>& senders, const QList<DeviceBaseInfo*>& wholeDevices,
                            const QList<PortInfo*>& ports, const QList<CabinetInfo*>& cabinets);
    // The receiving cards' save: each cabinet's card, or exactly the targets
    // a write went to (whole devices, output ports, single cabinets).
    void sendScannerSaveCmd(QList<CabinetInfo*> cabinets);
    void sendScannerSaveCmd(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                            const QList<CabinetInfo*>& cabinets);
    bool sendSaveFlashCommand(DeviceBaseInfo* device) override;
    bool sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second) override;

    // Mirror and flip walks.
    void readMirrorData(QMap<QString, QList<DeviceBaseInfo*>> devices);
    void writeMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> values);

    // Gain conversions of the driver chips (ChipGainMath).
    bool isChipSupportGain(int chipType);
    void calcCurrentByGain(ChipGainRecord& record);
    bool calcGainByCurrent(ChipGainRecord& record);
    bool calcAllGainByCurrent(ChipGainRecord& record);
    int lookupGainStep(int step, const CurrentGainStepInfo& table, float& current);

    // Frees a completion's record once control returns to the event loop,
    // however many receivers release it.
    void releaseResult(ResultDataOfDevice* result);

public slots:
    void CompletedSaveFlash(void* token, PackageBase* package);
    void slot_completedMirrorData(quint8 ports1to3, quint8 ports4to6);
    void slot_completedCurPortEnd(bool ok);
    void on_completeConnectAllController(void* sender, EventArgs* args);
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void NotifyCompletedEvent(ResultDataBase* result);
    void CompleteReadOneScannerEventHandler(void* sender, ScanBoardMsg* set);
    void CompleteOneDeviceScannerEventHandler(void* sender);
    void slot_CompletedOperDataForHW(void* token, PackageBase* package);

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
    // The mirror read walk has ended, after signal_allMirrorData: false when
    // a device could not be read (the data then holds what was read before).
    void signal_readMirrorEnd(bool ok);

private:
    DeviceDataAdapter();
    ~DeviceDataAdapter() override;
    Q_DISABLE_COPY(DeviceDataAdapter)

    // Declared in the order they are made; they go in reverse.
    std::unique_ptr<DeviceLinkSupervisor> m_link;
    std::unique_ptr<DeviceRefreshRun> m_refresh;
    std::unique_ptr<CardSettingsWriter> m_cards;
    std::unique_ptr<MirrorFlipWalk> m_mirror;

    static DeviceDataAdapter* s_instance;
};
