// The real-time send of the current screen to the online devices that take
// it, and the device edit mode of the screens' device frames.

#include "MainWindow.h"

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "EditorCommonFunction.h"
#include "HWScreenTPDOAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "sendProperty.h"

// One real-time send in flight: the accessor and the two maps it reads
// until its completion. The maps hold copies only, keyed by the device
// record of each device's first cabinet copy, so that a screen or device
// removed meanwhile leaves the send nothing dangling.
struct MainWindow::RealTimeSend
{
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

void MainWindow::slot_currScreenDataChanged()
{
    updatePortLoads(true);
    sendRealTimeScreenData();
    m_cabinetRefreshPending = true;
}

void MainWindow::sendRealTimeScreenData()
{
    if (!m_isOnline || m_deviceList.isEmpty())
        return;
    bool conflict = false;
    QList<ScreenDataInEditZone*> screens = collectScreenCabinets(m_deviceList, conflict);
    releaseScreenRecords(screens);
    if (conflict) {
        setStatusBarMsg(tr("设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!"), true);
        return;
    }

    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability*> capabilities =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
    QList<int> modelIds;
    QList<const DeviceBaseInfo*> targets;
    for (const DeviceBaseInfo* device : qAsConst(m_onlineDeviceList)) {
        const DeviceCapability* capability = device ? capabilities.value(device->getDevModelID(), nullptr) : nullptr;
        if (!capability || !capability->m_sendProperty || !capability->m_sendProperty->RealTime)
            continue;
        modelIds.append(device->getDevModelID());
        if (device->getDevOnlineState() != 0)
            targets.append(device);
    }

    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>* found =
        EditorCommonFunction::getSceneDevicesCabinetsMap(m_sceneViews, currentView(), modelIds, true, true);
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

    holdMonitoringPause(MonitorPause::RealTime);
    for (DeviceBaseInfo* device : send->cabinets.keys())
        send->offsets.insert(device, storedDeviceOffset(device));
    if (DeviceBaseInfo* selected = m_pCurrentDevice) {
        for (SceneView* view : qAsConst(m_sceneViews)) {
            DeviceControl* frame = view->deviceControl(selected);
            if (!frame)
                continue;
            const QPoint offset = updateDeviceScreenOffset(frame);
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
    checkConnection(connect(send->accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete, this,
                            &MainWindow::slot_realTimeSendComplete),
                    "realTimeAccessor.signal_sendScreenDataComplete");
    send->accessor->sendScreenData(&send->cabinets, &send->offsets);
}

void MainWindow::slot_realTimeSendComplete(void* sender, bool success)
{
    for (RealTimeSend* send : qAsConst(m_realTimeSends)) {
        if (send->accessor == sender) {
            finishRealTimeSend(send, success);
            return;
        }
    }
}

void MainWindow::finishRealTimeSend(RealTimeSend* send, bool success)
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
        releaseMonitoringPause(MonitorPause::RealTime);
    }
    if (!success)
        setStatusBarMsg(tr("实时数据发送失败!"), true);
}

void MainWindow::slot_deviceEnterEditMode(DeviceControl* frame, bool enter)
{
    if (enter) {
        setPlacementHardwareTools(false);
        return;
    }
    bool anyInEditMode = false;
    for (SceneView* view : qAsConst(m_sceneViews)) {
        if (view->getScreenScene() && view->getScreenScene()->isDeviceEditMode())
            anyInEditMode = true;
    }
    setPlacementHardwareTools(!anyInEditMode);
    updateDeviceScreenOffset(frame);
}

void MainWindow::releasePlacementState()
{
    releaseExportModels();
    const QList<RealTimeSend*> sends = m_realTimeSends;
    m_realTimeSends.clear();
    qDeleteAll(sends);
    if (!sends.isEmpty())
        setHighSpeed(serverProxy(), false);
    releaseMonitoringPause(MonitorPause::RealTime);
}
