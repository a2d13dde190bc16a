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

class DeviceCapability;
class DeviceSendCardParas;
class EventArgs;
class NotifyRegisterErrorEventArgs;
class PackageBase;
class RequestLane;
class SendCardAccessorEDID;
class loadProgramAcc;
struct RequestReply;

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
    void serverLinkRestored() { m_bServerLost = false; }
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
    void writeSourceEDID(int source) override;
    void readBackSourceEDID() override;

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
    // The read-back mode as the EDID accessor gets it: the real one only
    // while a read-back runs, so that a write's failure keeps its own text.
    void passModeToEdid(bool readingBack);

    bool m_bConnecting = false;
    // The server's loss is told once (the link raises it for every missed
    // handshake and for the change of server that follows).
    bool m_bServerLost = false;
    bool m_bRefreshing = false;
    int m_iReadBackSource = 0x10;
    IPaxServerBaseProxy* m_pServerProxy = nullptr;
    CapabilityMap m_mapDeviceCapability;
    QList<DeviceBaseInfo> m_listDeviceBaseInfo;
    SenderDataInfo m_senderDataInfo;
    SendCardAccessorEDID* m_pEDIDAccessor = nullptr;
    loadProgramAcc* m_pLoadProgramAcc = nullptr;
    QPointer<DeviceSendCardParas> m_pDeviceParas;
    RequestLane* m_lane = nullptr;
};
