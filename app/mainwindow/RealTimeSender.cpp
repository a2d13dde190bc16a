// The real-time send of the current screen to the online devices that take
// it, and the device edit mode of the screens' device frames.

#include "RealTimeSender.h"

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "EditorCommonFunction.h"
#include "ExportModels.h"
#include "HWScreenTPDOAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "sendProperty.h"

#include <QCoreApplication>

// One real-time send in flight: the accessor and the two maps it reads
// until its completion. The maps hold copies only, keyed by the device
// record of each device's first cabinet copy, so that a screen or device
// removed meanwhile leaves the send nothing dangling.
struct RealTimeSender::RealTimeSend {
    HWScreenTPDOAccessor* accessor = nullptr;
    HWScreenTPDOAccessor::CabinetMap cabinets;
    HWScreenTPDOAccessor::OffsetMap offsets;

    ~RealTimeSend()
    {
        CommonFunction::deleteCabinetMap(cabinets);
        delete accessor;
    }
};

namespace {

// High-speed mode lets the proxy's message threads work through the
// requests of a send without their sleeps; only the real link has it.
void setHighSpeed(IPaxServerBaseProxy* proxy, bool on)
{
    if (proxy)
        proxy->IsHighSpeed(on);
}

IPaxServerBaseProxy* serverProxy()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    return adapter ? adapter->serverProxy() : nullptr;
}

} // namespace

RealTimeSender::RealTimeSender(JobHost& host, Window& window)
    : m_host(host)
    , m_window(window)
{
}

// The window released its sends while it could still resume the monitor
// server; whatever is left goes without a word to it.
RealTimeSender::~RealTimeSender()
{
    qDeleteAll(m_realTimeSends);
}

void RealTimeSender::slot_currScreenDataChanged()
{
    m_window.updatePortLoads();
    sendRealTimeScreenData();
    m_window.requestCabinetRefresh();
}

void RealTimeSender::sendRealTimeScreenData()
{
    if (!m_window.isOnlineMode() || m_window.projectDevices().isEmpty())
        return;
    const QList<SceneView*> views = m_host.sceneViews();
    bool conflict = false;
    QList<ScreenDataInEditZone*> screens
        = ExportModels::collectScreenCabinets(views, m_window.projectDevices(), conflict);
    ExportModels::releaseScreenRecords(screens);
    if (conflict) {
        m_host.showStatus(QCoreApplication::translate(
                              "MainWindow", "设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!"),
                          true);
        return;
    }

    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability*> capabilities =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
    QList<int> modelIds;
    QList<const DeviceBaseInfo*> targets;
    for (const DeviceBaseInfo* device : m_window.onlineDevices()) {
        const DeviceCapability* capability = device ? capabilities.value(device->getDevModelID(), nullptr) : nullptr;
        if (!capability || !capability->m_sendProperty || !capability->m_sendProperty->RealTime)
            continue;
        modelIds.append(device->getDevModelID());
        if (device->getDevOnlineState() != 0)
            targets.append(device);
    }

    ScreenScene* scene = m_host.currentScene();
    SceneView* current = nullptr;
    for (SceneView* view : views) {
        if (scene && view && view->getScreenScene() == scene)
            current = view;
    }
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>* found
        = EditorCommonFunction::getSceneDevicesCabinetsMap(views, current, modelIds, true, true);
    auto* send = new RealTimeSend;
    for (auto it = found->begin(); it != found->end(); ++it) {
        QList<CabinetInfo*>* copies = it.value();
        // Only a device that is online now is a target: an offline device
        // of a real-time model in the project gets nothing.
        bool online = false;
        for (const DeviceBaseInfo* target : qAsConst(targets))
            online = online || *target == *it.key();
        if (!online || copies->isEmpty()) {
            qDeleteAll(*copies);
            delete copies;
            continue;
        }
        send->cabinets.insert(copies->first()->getDeviceInfo(), copies);
    }
    delete found;
    if (send->cabinets.isEmpty()) {
        delete send;
        return;
    }

    m_host.monitorPause().hold(MonitorServerPause::Holder::RealTime);
    for (DeviceBaseInfo* device : send->cabinets.keys())
        send->offsets.insert(device, m_window.storedDeviceOffset(device));
    if (DeviceBaseInfo* selected = m_window.currentDevice()) {
        for (SceneView* view : views) {
            DeviceControl* frame = view->deviceControl(selected);
            if (!frame)
                continue;
            const QPoint offset = m_window.updateDeviceScreenOffset(frame);
            if (CommonFunction::isDeviceSurpportRotation(frame->getDeviceBaseInfo()->getDevModelID())) {
                for (DeviceBaseInfo* device : send->cabinets.keys()) {
                    if (*device == *frame->getDeviceBaseInfo()) {
                        send->offsets.insert(device, offset);
                        break;
                    }
                }
            }
            break;
        }
    }

    IPaxServerBaseProxy* proxy = serverProxy();
    if (m_realTimeSends.isEmpty())
        setHighSpeed(proxy, true);
    send->accessor = new HWScreenTPDOAccessor(proxy, capabilities);
    m_realTimeSends.append(send);
    m_host.checkConnection(connect(send->accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete, this,
                                   &RealTimeSender::slot_realTimeSendComplete),
                           "realTimeAccessor.signal_sendScreenDataComplete");
    send->accessor->sendScreenData(&send->cabinets, &send->offsets);
}

void RealTimeSender::slot_realTimeSendComplete(void* sender, bool success)
{
    for (RealTimeSend* send : qAsConst(m_realTimeSends)) {
        if (send->accessor == sender) {
            finishRealTimeSend(send, success);
            return;
        }
    }
}

void RealTimeSender::finishRealTimeSend(RealTimeSend* send, bool success)
{
    m_realTimeSends.removeOne(send);
    // The completion is the accessor's last act, but it is still inside it.
    send->accessor->disconnect(this);
    send->accessor->deleteLater();
    send->accessor = nullptr;
    delete send;
    // Sends may overlap; the link slows down and the monitor server polls
    // again only when the last one has ended.
    if (m_realTimeSends.isEmpty()) {
        setHighSpeed(serverProxy(), false);
        m_host.monitorPause().release(MonitorServerPause::Holder::RealTime);
    }
    if (!success)
        m_host.showStatus(QCoreApplication::translate("MainWindow", "实时数据发送失败!"), true);
}

void RealTimeSender::slot_deviceEnterEditMode(DeviceControl* frame, bool enter)
{
    if (enter) {
        m_window.setPlacementHardwareTools(false);
        return;
    }
    bool anyInEditMode = false;
    for (SceneView* view : m_host.sceneViews()) {
        if (view->getScreenScene() && view->getScreenScene()->isDeviceEditMode())
            anyInEditMode = true;
    }
    m_window.setPlacementHardwareTools(!anyInEditMode);
    m_window.updateDeviceScreenOffset(frame);
}

void RealTimeSender::releaseSends()
{
    const QList<RealTimeSend*> sends = m_realTimeSends;
    m_realTimeSends.clear();
    qDeleteAll(sends);
    if (!sends.isEmpty())
        setHighSpeed(serverProxy(), false);
    m_host.monitorPause().release(MonitorServerPause::Holder::RealTime);
}
