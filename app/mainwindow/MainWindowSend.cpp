// The screen send: the checks before it, the chain of hardware stages
// (software space, montage control, hot-backup settings, colour values,
// cabinet base information, receiving-card configuration files) and its
// one result. Every started send ends in showScreenSendResult, which hides
// the wait dialog and lets the monitor server poll again; a stage that stays
// silent past the stage time-out ends it as failed.

#include "MainWindow.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "EditorCommonFunction.h"
#include "HWBinDataBlockInfo.h"
#include "PortInfo.h"
#include "EditToolWidget.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "HWAccessorSender.h"
#include "HWDeviceBkDataAccessor.h"
#include "HWScreenDataAccessor.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenData.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenScene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Each stage ends with one signal of its accessor, which has time-outs of
// its own; the watchdog only catches a stage that never reports.
int s_stageTimeoutMs = 120000;

MainWindow::WaitFunction& waitFunction()
{
    static MainWindow::WaitFunction wait;
    return wait;
}

QString deviceKey(const DeviceBaseInfo* device)
{
    return device->getCommPortName() + QLatin1Char('-') + QString::number(device->getDeviceID());
}

bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    return a && b && a->getCommPortName() == b->getCommPortName() && a->getDeviceID() == b->getDeviceID();
}

void freeEditZones(QList<ScreenDataInEditZone*>& zones, bool withCabinets)
{
    // A zone does not free its cabinets itself: its holder owns them.
    for (ScreenDataInEditZone* zone : qAsConst(zones)) {
        if (withCabinets)
            qDeleteAll(zone->cabinets);
        delete zone;
    }
    zones.clear();
}

QList<ScreenDataInEditZone*> deepCopy(const QList<ScreenDataInEditZone*>& screens)
{
    QList<ScreenDataInEditZone*> copies;
    for (const ScreenDataInEditZone* screen : screens) {
        auto* copy = new ScreenDataInEditZone;
        copy->uuid = screen->uuid;
        copy->devicePoints = screen->devicePoints;
        for (const CabinetInfo* cabinet : screen->cabinets)
            copy->cabinets.append(new CabinetInfo(*cabinet));
        copies.append(copy);
    }
    return copies;
}

// Copies of the device's wired cabinets on every screen (the caller's),
// positions as on the screen or from the device frame's top-left corner.
QList<CabinetInfo*> copyDeviceCabinets(const QList<SceneView*>& views, DeviceBaseInfo* device, bool relative)
{
    std::unique_ptr<QList<CabinetInfo*>> copies(EditorCommonFunction::getDeviceCabinets(views, device, true, relative));
    return copies ? *copies : QList<CabinetInfo*>();
}

} // namespace

MainWindow::WaitFunction MainWindow::setWaitFunction(WaitFunction wait)
{
    WaitFunction previous = waitFunction();
    waitFunction() = std::move(wait);
    return previous;
}

int MainWindow::setSendStageTimeoutMs(int ms)
{
    const int previous = s_stageTimeoutMs;
    s_stageTimeoutMs = ms;
    return previous;
}

void MainWindow::waitWithEvents(int ms)
{
    if (waitFunction()) {
        waitFunction()(ms);
        return;
    }
    for (int step = 0; step < ms / 50; ++step) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
}

void MainWindow::initSendActions()
{
    initScreenColorParamConfig();
    checkConnection(connect(m_pEditToolWidget, &EditToolWidget::signal_sendClicked, this,
                            &MainWindow::slot_toolSendClicked),
                    "editTool.signal_sendClicked");
    checkConnection(connect(m_pEditToolWidget, &EditToolWidget::signal_solidifyClicked, this,
                            &MainWindow::slot_toolSaveClicked),
                    "editTool.signal_solidifyClicked");
}

// The adapter is the process's; it may be replaced (a reconnect, a test's
// rig), so the window connects to the one it is about to use.
void MainWindow::initSendChain()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    m_pSendAdapter = adapter;
    connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, this, &MainWindow::on_notifyfyCompletedEvent,
            Qt::UniqueConnection);
    connect(adapter, &DeviceDataAdapter::signal_scannerSaveParamCompleted, this, &MainWindow::slot_refreshDeviceInfo,
            Qt::UniqueConnection);
    if (!m_pSendStageTimer) {
        m_pSendStageTimer = new QTimer(this);
        m_pSendStageTimer->setSingleShot(true);
        checkConnection(connect(m_pSendStageTimer, &QTimer::timeout, this, &MainWindow::sendStageTimedOut),
                        "sendStageTimer.timeout");
    }
    if (!m_pScreenColorParamConfig)
        initScreenColorParamConfig();
    IPaxServerBaseProxy* proxy = adapter->serverProxy();
    if (m_pSendFileAccessor && proxy && m_pSendFileAccessor->property("proxy").value<void*>() != proxy) {
        m_pSendFileAccessor->deleteLater();
        m_pSendFileAccessor = nullptr;
    }
    if (!m_pSendFileAccessor && proxy) {
        m_pSendFileAccessor = new ScannerCardFileAccessor(proxy);
        m_pSendFileAccessor->setParent(this);
        m_pSendFileAccessor->setProperty("proxy", QVariant::fromValue<void*>(proxy));
        // The one queued connection: the completion is handled after the
        // event that started the send has returned.
        connect(m_pSendFileAccessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete, this,
                &MainWindow::sendCabinetConfigFileComplete, Qt::QueuedConnection);
        connect(m_pSendFileAccessor, &ScannerCardFileAccessor::signal_completeWriteCainetBaseInfo, this,
                &MainWindow::slot_setCabinetBaseInfo);
    }
}

void MainWindow::releaseSendChain()
{
    if (m_pSendStageTimer)
        m_pSendStageTimer->stop();
    if (m_pScreenDataAccessor)
        delete m_pScreenDataAccessor.data();
    if (m_pBkDataAccessor)
        delete m_pBkDataAccessor.data();
    delete m_pSendFileAccessor;
    m_pSendFileAccessor = nullptr;
    if (DeviceDataAdapter* adapter = m_pSendAdapter.data()) {
        disconnect(adapter, nullptr, this, nullptr);
        if (!m_colourPorts.isEmpty())
            adapter->setListDeviceBase({}, {}, {});
    }
    m_sendStage = SendStage::Idle;
    m_solidifyRunning = false;
    m_colorStageRunning = false;
    freeScreenSendData();
    freeConfigFileCabinets();
    freeEditZones(m_pendingSentScreens, true);
    if (m_pSentScreenData) {
        freeEditZones(*m_pSentScreenData, true);
        delete m_pSentScreenData;
        m_pSentScreenData = nullptr;
    }
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    qDeleteAll(m_configFilePorts);
    m_configFilePorts.clear();
    qDeleteAll(m_colourPorts);
    m_colourPorts.clear();
    for (CabinetInfo* cabinet : qAsConst(m_updatedCabinets))
        delete cabinet;
    m_updatedCabinets.clear();
    resumeMonitoring();
}

// ---- monitoring pause ----------------------------------------------------------

void MainWindow::pauseMonitoring()
{
    holdMonitoringPause(MonitorPause::Send);
}

void MainWindow::resumeMonitoring()
{
    releaseMonitoringPause(MonitorPause::Send);
}

// ---- stages -------------------------------------------------------------------------

void MainWindow::enterSendStage(SendStage stage)
{
    m_sendStage = stage;
    if (!m_pSendStageTimer)
        return;
    if (stage == SendStage::Idle)
        m_pSendStageTimer->stop();
    else
        m_pSendStageTimer->start(s_stageTimeoutMs);
}

void MainWindow::sendStageTimedOut()
{
    if (m_solidifyRunning && m_sendStage == SendStage::Idle) {
        finishSolidify(false);
        return;
    }
    if (m_sendStage == SendStage::Idle)
        return;
    qWarning("MainWindow: a send stage stayed silent; the send ends as failed");
    failScreenSend(tr("设备无响应"));
}

void MainWindow::freeScreenSendData()
{
    ScreenDataConvertor::deleteObject(&m_softSpaceData);
    for (ScreenData* data : qAsConst(m_deviceScreenData)) {
        CommonFunction::deleteCabinetList(data->cabinetList);
        delete data;
    }
    m_deviceScreenData.clear();
}

void MainWindow::freeConfigFileCabinets()
{
    for (QList<CabinetInfo*>& cabinets : m_configFileCabinets)
        CommonFunction::deleteCabinetList(cabinets);
    m_configFileCabinets.clear();
}

void MainWindow::failScreenSend(const QString& why)
{
    if (m_sendStage == SendStage::Idle)
        return;
    if (!why.isEmpty())
        setStatusBarMsg(tr("屏体信息发送失败!") + QStringLiteral(" ") + why, true);
    // What is still in flight is dropped with its accessor.
    if (m_pScreenDataAccessor) {
        disconnect(m_pScreenDataAccessor, nullptr, this, nullptr);
        m_pScreenDataAccessor->deleteLater();
    }
    if (m_pBkDataAccessor) {
        disconnect(m_pBkDataAccessor, nullptr, this, nullptr);
        m_pBkDataAccessor->deleteLater();
    }
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    m_sendConfigFiles = false;
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    freeScreenSendData();
    showScreenSendResult(false);
}

// ---- the send ---------------------------------------------------------------------

void MainWindow::slot_toolSendClicked()
{
    on_sendToHW();
}

bool MainWindow::isDeviceOnlineNow(DeviceBaseInfo* device) const
{
    for (const DeviceBaseInfo* online : m_onlineDeviceList) {
        if (sameDevice(online, device))
            return true;
    }
    return false;
}

void MainWindow::on_sendToHW()
{
    if (isSendRunning() || m_solidifyRunning)
        return;
    if (m_onlineDeviceList.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无在线设备，不允许发送!"), tr("确定"));
        return;
    }
    initSendChain();
    freeScreenSendData();
    if (!m_isOnline && !matchDevicesBeforeSend())
        return;

    bool conflict = false;
    QList<ScreenDataInEditZone*> items = collectScreenCabinets(m_deviceList, conflict);
    if (conflict) {
        CustomMegBox::informationMessageBox(this, tr("提示"),
                                            tr("设备同一网口下的接收卡，不能设置在不同的显示屏中!"), tr("确定"));
        return;
    }
    if (items.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无数据发送!"), tr("确定"));
        return;
    }
    if (!checkBackupPorts(items)) {
        freeEditZones(items, false);
        return;
    }
    // Cabinets of a device that is not online would be left out silently
    // and the send reported as done: refuse before anything is written.
    for (const ScreenDataInEditZone* item : qAsConst(items)) {
        for (const CabinetInfo* cabinet : item->cabinets) {
            DeviceBaseInfo* device = cabinet->getDeviceInfo();
            if (!isDeviceOnlineNow(device)) {
                CustomMegBox::informationMessageBox(
                    this, tr("提示"),
                    tr("发送卡:") + device->getCommPortName() + QStringLiteral("-")
                        + QString::number(device->getDeviceID() + 1) + tr("离线，不允许发送!"),
                    tr("确定"));
                freeEditZones(items, false);
                return;
            }
        }
    }
    if (checkPortOverload()) {
        const QStringList parts = m_overloadedDeviceKey.split(QLatin1Char('-'));
        const QString portName = parts.value(0);
        const int index = parts.value(1).toInt();
        QString caption = tr("网口:");
        for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
            if (device->getCommPortName() == portName && device->getDeviceID() == static_cast<signed char>(index)) {
                if (CommonFunction::isSendcardSurpportCoaxial(device->getDevModelID()))
                    caption = tr("同轴口:");
                break;
            }
        }
        const QString text = tr("发送卡:") + portName + QStringLiteral("-") + QString::number(index + 1)
                             + QStringLiteral(",") + caption + QString::number(m_overloadedPortIndex + 1)
                             + tr("超出带载能力，是否继续？");
        // Only "是" goes on; "否" and closing the box stop the send.
        if (CustomMegBox::questionMessageBox(this, tr("提示"), text, tr("是"), tr("否")) != 1) {
            freeEditZones(items, false);
            return;
        }
    }

    if (!ScreenDataConvertor::getScreenDataInSoftSpace(&items, &m_softSpaceData)) {
        freeEditZones(items, false);
        CustomMegBox::criticalMessageBox(this, tr("错误"), tr("屏体信息发送失败!"), tr("确定"));
        return;
    }
    // Kept as the hardware's screens only once the send has succeeded.
    freeEditZones(m_pendingSentScreens, true);
    m_pendingSentScreens = deepCopy(items);
    freeEditZones(items, false);
    if (m_softSpaceData.isEmpty()) {
        freeEditZones(m_pendingSentScreens, true);
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无数据发送!"), tr("确定"));
        return;
    }
    buildScreenDataMap(m_deviceScreenData);
    if (m_devicesMatched) {
        m_sendConfigFiles = collectCabinetConfigFiles()
                            && CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否发送接收卡配置文件？"),
                                                                tr("是"), tr("否"))
                                   == 1;
        m_devicesMatched = false;
    } else {
        m_sendConfigFiles = false;
    }

    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        freeScreenSendData();
        freeEditZones(m_pendingSentScreens, true);
        CustomMegBox::criticalMessageBox(this, tr("错误"), tr("屏体信息发送失败!"), tr("确定"));
        return;
    }
    pauseMonitoring();
    if (m_pProcessingDialog) {
        m_pProcessingDialog->setTextLabelValue(tr("正在发送屏体信息，请稍候。"), false);
        m_pProcessingDialog->showNormal();
    }
    auto* accessor = new HWScreenDataAccessor(proxy, &m_softSpaceData, m_deviceScreenData);
    accessor->setParent(this);
    m_pScreenDataAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &MainWindow::completeScreenDataAccessor);
    enterSendStage(SendStage::SoftSpace);
    accessor->writeScreenDataToSoftwareSpace();
}

void MainWindow::completeScreenDataAccessor(QList<DataSendRes*> results, bool success)
{
    Q_UNUSED(results)
    auto* accessor = qobject_cast<HWScreenDataAccessor*>(sender());
    if (accessor) {
        disconnect(accessor, nullptr, this, nullptr);
        accessor->deleteLater();
    }
    if (m_sendStage != SendStage::SoftSpace || (accessor && accessor != m_pScreenDataAccessor))
        return;
    m_pScreenDataAccessor = nullptr;
    if (!success) {
        failScreenSend(QString());
        return;
    }
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    const QList<DeviceBaseInfo*> sync = CommonFunction::getSupportSyncDevice(m_softSpaceData.keys());
    if (!sync.isEmpty() && proxy)
        HWAccessorSender::getInstance(proxy)->screenMontageCtrlForAllDevInf(sync);

    m_commPortDevices.clear();
    for (DeviceBaseInfo* device : qAsConst(m_onlineDeviceList)) {
        if (!m_commPortDevices.contains(device->getCommPortName()))
            m_commPortDevices.insert(device->getCommPortName(), device);
    }
    auto* backup = new HWDeviceBkDataAccessor(proxy, m_commPortDevices, &m_pBackup->records());
    backup->setParent(this);
    m_pBkDataAccessor = backup;
    connect(backup, &HWAccessorResData::notifySendBkResult, this, &MainWindow::completeBkDataAccessor);
    enterSendStage(SendStage::Backup);
    backup->sendDeviceBkDataToHW();
}

void MainWindow::completeBkDataAccessor(QList<DataSendRes*> results, bool success)
{
    auto* accessor = qobject_cast<HWDeviceBkDataAccessor*>(sender());
    if (accessor) {
        disconnect(accessor, nullptr, this, nullptr);
        accessor->deleteLater();
    }
    if (m_sendStage != SendStage::Backup || (accessor && accessor != m_pBkDataAccessor))
        return;
    m_pBkDataAccessor = nullptr;
    // A port without backup pairs has no table to write, which the accessor
    // reports as a failed table write; any other failure leaves the screen
    // without its backup: that is a failed send, not a silent one.
    bool failed = false;
    if (!success) {
        for (const DataSendRes* result : qAsConst(results)) {
            const QList<BackInfo*>* pairs = m_pBackup->records().value(result->portName, nullptr);
            const bool noTable = result->errorType == DataSendRes::BackupTableWriteFailed && !result->portName.isEmpty()
                                 && (!pairs || pairs->isEmpty());
            if (!noTable)
                failed = true;
        }
        if (results.isEmpty())
            failed = true;
    }
    if (failed) {
        failScreenSend(tr("热备份设置失败"));
        return;
    }
    if (IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy()) {
        const QList<DeviceBaseInfo*> slaves = CommonFunction::getSlvDeviceList(m_pBackup->records(), m_onlineDeviceList);
        if (!slaves.isEmpty())
            HWAccessorSender::getInstance(proxy)->screenMontageCtrlForAllDevInf(slaves);
    }
    m_colorParamIndex = 0;
    if (m_colorParamsPending) {
        m_colorStageRunning = true;
        enterSendStage(SendStage::Colour);
        sendColorParam(0);
    } else {
        sendCabinetBaseInfoToCards();
    }
}

void MainWindow::showScreenSendResult(bool success)
{
    enterSendStage(SendStage::Idle);
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    // Collected files that were not sent are not carried into a later
    // parameter update.
    freeConfigFileCabinets();
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
    if (success) {
        // Only now are the screens the hardware's, and the offsets the devices'.
        keepHardwareScreenData(m_pendingSentScreens);
        for (SceneView* view : qAsConst(m_sceneViews)) {
            ScreenScene* scene = view->getScreenScene();
            if (!scene)
                continue;
            for (DeviceControl* frame : scene->getDeviceControls()) {
                DeviceBaseInfo* device = frame->getDeviceInfo();
                if (!device || device->getDevOnlineState() == 0 || !isDeviceOnlineNow(device))
                    continue;
                const QPoint offset = updateDeviceScreenOffset(frame);
                sendDviOffset(offset.x(), offset.y(), device);
                const QMap<int, DeviceCapability*> capabilities =
                    DeviceCapabilityCollection::getInstance() ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                              : QMap<int, DeviceCapability*>();
                const DeviceCapability* capability = capabilities.value(device->getDevModelID(), nullptr);
                if (capability && capability->IsSupport0220Address)
                    DeviceDataAdapter::getInstance()->setVideoScreenOffset(device, short(offset.x()), short(offset.y()));
            }
        }
    }
    freeEditZones(m_pendingSentScreens, true);
    resumeMonitoring();
    if (success)
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("屏体信息发送成功!"), tr("确定"));
    else
        CustomMegBox::criticalMessageBox(this, tr("错误"), tr("屏体信息发送失败!"), tr("确定"));
    if (m_refreshDevicesAfterSend) {
        m_refreshDevicesAfterSend = false;
        refreshAllDevices();
    }
}

// The plug-in's outcome. Its success goes on with the colour, base
// information and file stages, which end with the one result message.
void MainWindow::slot_krelaySendResults(uchar result)
{
    switch (result) {
    case 0:
        if (isSendRunning())
            return;
        initSendChain();
        pauseMonitoring();
        if (m_pProcessingDialog) {
            m_pProcessingDialog->setTextLabelValue(tr("正在发送屏体信息，请稍候。"), false);
            m_pProcessingDialog->showNormal();
        }
        if (m_devicesMatched) {
            m_sendConfigFiles = collectCabinetConfigFiles()
                                && CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否发送接收卡配置文件？"),
                                                                    tr("是"), tr("否"))
                                       == 1;
            m_devicesMatched = false;
        }
        m_colorParamIndex = 0;
        enterSendStage(SendStage::Colour);
        if (m_colorParamsPending) {
            m_colorStageRunning = true;
            sendColorParam(0);
        } else {
            sendCabinetBaseInfoToCards();
        }
        break;
    case 2:
        if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
            m_pProcessingDialog->hide();
        CustomMegBox::criticalMessageBox(this, tr("错误"), tr("离线参数发送失败！"), tr("确定"));
        break;
    default:
        break;
    }
}

// ---- checks -----------------------------------------------------------------------

bool MainWindow::checkBackupPorts(const QList<ScreenDataInEditZone*>& items)
{
    if (m_pBackup->records().isEmpty())
        return true;
    for (const ScreenDataInEditZone* item : items) {
        for (const CabinetInfo* cabinet : item->cabinets) {
            const DeviceBaseInfo* device = cabinet->getDeviceInfo();
            const QList<BackInfo*>* pairs = m_pBackup->records().value(device->getCommPortName(), nullptr);
            if (!pairs)
                continue;
            for (const BackInfo* pair : *pairs) {
                if (pair->SLVDevice == device->getDeviceID() && pair->SLVPort == cabinet->getUnPortID()) {
                    CustomMegBox::informationMessageBox(
                        this, tr("提示"),
                        tr("发送卡") + QString::number(pair->SLVDevice + 1) + tr(",网口")
                            + QString::number(pair->SLVPort + 1) + QStringLiteral(" ") + tr("已被配置为备份网口"),
                        tr("确定"));
                    return false;
                }
            }
        }
    }
    return true;
}

bool MainWindow::checkPortOverload()
{
    bool overloaded = false;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        QList<CabinetInfo*> cabinets = copyDeviceCabinets(m_sceneViews, device, false);
        CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(cabinets);
        QMap<unsigned char, QSize*> loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
        // The property record of this very device: the adapter's list is in
        // the server's order, not the project's.
        DevicePropertyData* property = nullptr;
        adapter->getDevicePropertyData(device, property);
        if (property) {
            double capacity = property->getPortType() == 1 ? 2070000.0 : 659722.1875;
            if (!device->getIsEnabled8BitLoad())
                capacity /= 2;
            for (int port = 0; port < device->getPortCount(); ++port) {
                QSize load(0, 0);
                CommonFunction::getPortLoading(loads, port, load);
                if (double(load.width()) * double(load.height()) > capacity) {
                    m_overloadedDeviceKey = property->getDeviceKey().isEmpty() ? deviceKey(device)
                                                                               : property->getDeviceKey();
                    m_overloadedPortIndex = port;
                    overloaded = true;
                    break;
                }
            }
        }
        qDeleteAll(loads);
        CommonFunction::deleteCabinetGroupByPort(groups);
        qDeleteAll(cabinets);
    }
    return overloaded;
}

void MainWindow::keepHardwareScreenData(const QList<ScreenDataInEditZone*>& screens)
{
    if (!m_pSentScreenData)
        m_pSentScreenData = new QList<ScreenDataInEditZone*>;
    else
        freeEditZones(*m_pSentScreenData, true);
    *m_pSentScreenData = deepCopy(screens);
}

bool MainWindow::buildScreenDataMap(QMap<DeviceBaseInfo*, ScreenData*>& map)
{
    const QMap<int, DeviceCapability*> capabilities = DeviceCapabilityCollection::getInstance()
                                                          ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                          : QMap<int, DeviceCapability*>();
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (!device->getDevOnlineState())
            continue;
        QList<CabinetInfo*> cabinets = copyDeviceCabinets(m_sceneViews, device, true);
        if (!cabinets.isEmpty()) {
            if (ScreenData* old = map.value(device, nullptr)) {
                CommonFunction::deleteCabinetList(old->cabinetList);
                delete old;
            }
            auto* data = new ScreenData;
            data->cabinetList = cabinets;
            const QSize resolution = getDeviceResolution(device);
            Q_UNUSED(resolution)
            data->isSupportRotation = CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
            Q_UNUSED(capabilities)
            map.insert(device, data);
        }
    }
    return true;
}

void MainWindow::sendDviOffset(int x, int y, DeviceBaseInfo* device)
{
    if (!device || CommonFunction::isDeviceSurpportRotation(device->getDevModelID()))
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase({device}, {}, {});
    adapter->SetDviOffsetX(x);
    adapter->SetDviOffsetY(y);
}

QSize MainWindow::getDeviceResolution(DeviceBaseInfo* device)
{
    DevicePropertyData* property = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(device, property);
    if (!property)
        return QSize(0, 0);
    const DeviceSourceParam& source = property->getSourceParam();
    const VideoSourceParam video = source.getSourceParam(source.getCurrentVideoSource());
    const SourceFormatParam& format = video.getFormat();
    return QSize(qint16(format.getWidth()), qint16(format.getHeight()));
}

int MainWindow::indexOfProjectDevice(DeviceBaseInfo* device)
{
    if (!device)
        return -1;
    const QString key = deviceKey(device);
    for (int i = 0; i < m_deviceList.size(); ++i) {
        if (deviceKey(m_deviceList.at(i)) == key)
            return i;
    }
    return -1;
}

QPoint MainWindow::updateDeviceScreenOffset(DeviceControl* frame)
{
    if (!frame)
        return QPoint(0, 0);
    DeviceBaseInfo* device = frame->getDeviceInfo();
    QPoint offset(0, 0);
    // The device's map positions on every screen: the smallest corner.
    QList<QPoint> entries;
    for (SceneView* view : qAsConst(m_sceneViews)) {
        if (DeviceControl* control = view->deviceControl(device))
            entries.append(control->getMapPosition());
    }
    if (entries.size() == 1) {
        offset = entries.first();
    } else if (entries.size() > 1) {
        int x = -1;
        int y = -1;
        for (const QPoint& entry : qAsConst(entries)) {
            if (x < 0) {
                x = entry.x();
                y = entry.y();
            } else {
                x = qMin(x, entry.x());
                y = qMin(y, entry.y());
            }
        }
        offset = x < 0 ? QPoint(0, 0) : QPoint(x, y);
    }
    if (offset.x() < 0 || offset.y() < 0)
        offset = QPoint(0, 0);
    DevicePropertyData* property = nullptr;
    if (DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance())
        adapter->getDevicePropertyData(device, property);
    if (property) {
        property->sourceParam().setDviOffsetX(qint16(offset.x()));
        property->sourceParam().setDviOffsetY(qint16(offset.y()));
    }
    return offset;
}

// ---- completion of the real-time send ---------------------------------------------

void MainWindow::slot_sendScreenDataComplete(void* accessor, bool ok)
{
    Q_UNUSED(accessor)
    Q_UNUSED(ok)
    // The real-time send's own road frees its maps; here the pause ends.
    resumeMonitoring();
}
