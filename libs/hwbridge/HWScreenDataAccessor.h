#pragma once

#include "hwbridge_export.h"

#include "CommonFunction.h"
#include "HWAccessorResData.h"
#include "HardwareOperResultEventArgs.h"
#include "ScreenData.h"
#include "ScreenDataOut.h"
#include "SoftSpaceReadInfo.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class RequestLane;
class ScreenDataInSoftSpace;
class SoftSpaceBackBase;
struct RequestReply;

// The screens stored on all sending cards of a set of devices.
//
// Read: one software-space front per card, all started at once; the screens
// each card holds are filed under a new record of the card in the device
// map, and one notifySendBkResult follows the last card's answer. The
// per-card screens can then be merged into whole screens (one per UUID)
// with a check value and a unique display name.
//
// Send: the software space of every device of the device map (sectioned
// layout), then the screen parameters of every device of the parameter map
// (one ScreenDataSender each), then, for the devices that ask for it, the
// sync control and the flash save; every reply is awaited, and one
// notifySendBkResult ends the send at the first step with failures or
// after the last step. The montage control is a separate one-shot write
// with a signal of its own.
//
// Devices are taken in the order of their device key text ("port-index"),
// never in the maps' pointer order, so merged names, the first card of a
// screen and the send order are the same on every run.
//
// Both signals are the last thing the accessor does: the receiver may
// delete it inside. The fronts and senders it starts are its children.
class HWBRIDGE_EXPORT HWScreenDataAccessor : public HWAccessorResData
{
    Q_OBJECT

public:
    using DeviceScreenMap = QMap<DeviceBaseInfo*, QList<ScreenDataInSoftSpace*>*>;
    using ScreenParamMap = QMap<DeviceBaseInfo*, ScreenData*>;

    static constexpr int RequestTimeout = 3000;
    // A sending card addresses 16 output ports of 1024 receiving cards: no
    // screen of one card holds more cabinets.
    static constexpr int MaxCabinetsPerScreen = CommonFunction::MaxPortLoadCabinets;

    // The map stays the caller's; the read fills it.
    HWScreenDataAccessor(IPaxServerBaseProxy* proxy, DeviceScreenMap* deviceMap);
    // Both maps stay the caller's.
    HWScreenDataAccessor(IPaxServerBaseProxy* proxy, DeviceScreenMap* deviceMap, ScreenParamMap params);
    // A device map of the accessor's own, filled by convertScreenDataByDev.
    HWScreenDataAccessor(IPaxServerBaseProxy* proxy, QList<ScreenDataInSoftSpace*>& screens);
    HWScreenDataAccessor(IPaxServerBaseProxy* proxy, QList<ScreenDataInSoftSpace*>& screens,
                         QList<ScreenDataOut*> outs);
#ifdef TESSMATE_MAIN_BUILD
    // Over the process-wide proxy (InstanceServer::getInstance()); the
    // constructors above stay for a proxy of the caller's own.
    explicit HWScreenDataAccessor(DeviceScreenMap* deviceMap);
    HWScreenDataAccessor(DeviceScreenMap* deviceMap, ScreenParamMap params);
#endif
    // Frees what the accessor made: its own device map, the device records
    // and parameters of the conversions, the failure records.
    ~HWScreenDataAccessor() override;

    // ---- Read ----
    void setReadSoftSpaceInfo(int modelId, const QString& portName, int deviceCount);
    // Every entry, every card index, in the order the entries were added.
    void beginReadScreenDataFromSoftSpace();
#ifdef TESSMATE_MAIN_BUILD
    // Empties the map first (what it held stays the caller's), then files
    // every card that holds screens under a new copy of its device record;
    // the map's keys, lists and screens are the caller's
    // (ScreenDataConvertor::deleteObject). Port-load screens stay as read:
    // ScreenDataConvertor::getScreenDataInEditZone expands them. The
    // devices stay the caller's.
#else
    // Takes the records and deletes them before it returns.
#endif
    void readScreenDataFromSoftwareSpace(QList<DeviceBaseInfo*> devices);
    DeviceScreenMap* getSoftSpaceMap() const { return m_deviceMap; }
    // Appends the merged whole screens (new records, the caller's), then
    // gives every record of the list its check value and a unique name.
    void getSoftSpaceMapByEveryScreen(QList<ScreenDataInSoftSpace*>& screens);
    // Deletes every screen with its children and every list, and the device
    // records the accessor made; empties the map.
    void deleteSoftSpaceMap();
    // A port-load screen becomes a screen of cabinets, walked port by port
    // as each chain runs (CommonFunction::expandPortLoadScreen); device: the
    // card it was read from, whose rotation and port name the cabinets take.
    // A port load that cannot be expanded is skipped, the other ports are
    // walked; the port loads are deleted afterwards.
    static void parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device);

    // ---- Send ----
    void convertScreenDataByDev(const QList<ScreenDataInSoftSpace*>& screens);
    void convertScreenParaByDev(const QList<ScreenDataOut*>& outs);
    ScreenParamMap getScreenParamMap() const { return m_params; }
    void writeScreenDataToSoftwareSpace();
    bool sendNextLoop(SendDataType type) override;
    // countOnly: only reset the failures and counts for the parameter map.
    bool sendDeviceScreenParam(bool countOnly);
    void SaveScreenDataToFlash();
#ifdef TESSMATE_MAIN_BUILD
    // Forwards to the device data adapter, which reports a reply that fails
    // as a failed sending-card save (its result signal). The
    // flash save step of a send does not use these: it writes through the
    // accessor's own lane and awaits every reply.
    static bool sendSaveFlashCommand(DeviceBaseInfo* device);
    static bool sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second);

    // Completion callbacks. onScreenDataRead: a soft-space front of this
    // accessor's read. onBackupDataWritten and onBackupDataRead: handed by
    // the backup data accessor (the context) to its redundancy accessors and
    // backup table operators; the result is filed there and counted once.
    static void onScreenDataRead(void* sender, HardwareOperResultEventArgs* result, void* context);
    static void onBackupDataWritten(QObject* accessor, QString* comName, bool ok, void* context);
    static void onBackupDataRead(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result, void* context);
#else
    // False when the write was not taken; with a device, its reply (or the
    // refusal, posted) is reported as one result of the current step.
    bool sendSaveFlashCommand(DeviceBaseInfo* device) { return writeSaveFlash(device); }
    bool sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second)
    {
        return writeSyncControl(device, enable, first, second);
    }
#endif

    // ---- Montage control ----
    // Devices whose model is known and is a sending card (device type 0, or
    // model VellEnumDefine::VeloraHD) get the write; one
    // signal_completedScreenMontageCtrl follows every call, true when every
    // write succeeded.
    void screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo*> devices);
    // False when the write was not taken; its reply, or the refusal
    // (posted), counts towards a running montage control.
    bool sendScreenMontageCtrl(QString portName, unsigned char deviceIndex, QString tag);

    // Devices in the order the accessor works through them.
    static QList<DeviceBaseInfo*> orderedDevices(const QList<DeviceBaseInfo*>& devices);

signals:
    void signal_completedScreenMontageCtrl(bool success);

private:
    bool writeSaveFlash(DeviceBaseInfo* device);
    bool writeSyncControl(DeviceBaseInfo* device, bool enable, int first, int second);
    void CompletedSaveFlash(const RequestReply& reply, const QString& portName);
    void slot_completedScreenMontageCtrlEvent(const RequestReply& reply, const QString& portName,
                                              unsigned char deviceIndex);

    static void onSoftSpaceRead(void* sender, HardwareOperResultEventArgs* result, void* context);
    static void onSoftSpaceWritten(void* sender, HardwareOperResultEventArgs* result, void* context);
    static void onScreenParamSent(void* sender, HardwareOperResultEventArgs* result, void* context);

    // Reports the failures of devices that could not start, one by one; the
    // last report may end the operation (and the accessor with it).
    void reportStartFailures(QList<DataSendRes*> failures, SendDataType type);
    void freeOwnedDeviceMap();
    void freeOwnedParams();
    void finishMontage();

    QMutex m_mutex;
    QList<SoftSpaceReadInfo> m_readInfos;
    ScreenParamMap m_params;
    DeviceScreenMap* m_deviceMap = nullptr;
    IPaxServerBaseProxy* m_proxy = nullptr;
    RequestLane* m_lane = nullptr;
    const QString m_montageTag = QStringLiteral("screenMontageCtrl");
    const QString m_montageCompleteTag = QStringLiteral("screenMontageCtrlComplete");
    const QString m_syncTag = QStringLiteral("WriteSyncControlInfo");
    const QString m_saveTag = QStringLiteral("writeSaveSendCardsParameters");

    DeviceScreenMap m_ownDeviceMap;
    // Device records the accessor made as keys of the device map, and the
    // parameter records of its conversions.
    QSet<DeviceBaseInfo*> m_ownedDeviceKeys;
    QSet<DeviceBaseInfo*> m_ownedParamKeys;
    QList<ScreenData*> m_ownedScreenData;

    int m_montagePending = 0;
    bool m_montageSuccess = true;
};
