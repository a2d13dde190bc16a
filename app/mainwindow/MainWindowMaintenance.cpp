// Maintenance actions of the main window: the locate blink, the receiving
// cards' angle, the mapping display and test patterns, the port-load strip,
// the factory reset and the global brightness targets.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetMaintenance.h"
#include "CabinetPropertyFrame.h"
#include "CabinetSendTargets.h"
#include "ComboBoxEx.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "EditorCommonFunction.h"
#include "HWBinDataBlockInfo.h"
#include "HWResetDevice.h"
#include "KvToolButton.h"
#include "PortLoadControls.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "Ui_MainWindow.h"
#include "sendProperty.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

// Both styles are applied to label_waining by updatePortLoads(): this one while no port is over
// its capacity, the other from the first overloaded port on.
const QString NormalLoadStyle = QStringLiteral(
    "QLabel{border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
    "QLabel:hover{background:rgb(80,80,80);border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
    "QLabel:pressed{background:rgb(38,38,38);border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}");
const QString OverloadStyle = QStringLiteral(
    "QLabel{border-image: url(:/Resource/Image/portLoad/icon_Warning_normal.png);}"
    "QLabel:hover{background:rgb(80,80,80);border-image: url(:/Resource/Image/portLoad/icon_Warning_normal.png);}"
    "QLabel:pressed{background:rgb(38,38,38);border-image: "
    "url(:/Resource/Image/portLoad/icon_Warning_normal.png);}");

// Searches by the ModelID inside each description, not by the map's key. Gives null when there is
// no collection or no description for the model, so callers have to check. The pointer is the one
// the collection's map holds: use it, don't delete it.
const DeviceCapability* capabilityOf(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return nullptr;
    const QMap<int, DeviceCapability*> map = collection->getDeviceCapMap();
    for (const DeviceCapability* capability : map) {
        if (capability && capability->ModelID == modelId)
            return capability;
    }
    return nullptr;
}

// What tells devices apart (CabinetMaintenance::sameDevice): the numbers
// first, so that any port name keeps the key unambiguous.
QString deviceKey(const DeviceBaseInfo* device)
{
    // The line breaks keep the numbers apart: model 1 with device 23 and model 12 with device 3
    // would both start with "123" without them.
    return QString::number(device->getDevModelID()) + QLatin1Char('\n') + QString::number(device->getDeviceID()) +
           QLatin1Char('\n') + device->getCommPortName();
}

// Every screen's wired cabinets by device, screens first, then the scenes'
// order, in one pass: a pass per device costs devices times cabinets.
QHash<QString, QList<CabinetInfo*>> wiredCabinetsByDevice(const QList<SceneView*>& views)
{
    QHash<QString, QList<CabinetInfo*>> wired;
    // Cabinets without wiring or without a device are left out here, so deviceKey() is not called
    // with null. A device with no wired cabinet has no entry at all; updatePortLoads() reads it
    // with value(), which then gives an empty list.
    for (CabinetInfo* cabinet : EditorCommonFunction::screensCabinets(views)) {
        if (CabinetMaintenance::isWired(cabinet) && cabinet->getDeviceInfo())
            wired[deviceKey(cabinet->getDeviceInfo())].append(cabinet);
    }
    return wired;
}

} // namespace

// ---- shared pieces -------------------------------------------------------------

// The accessor goes over the adapter's link, so that the window and the
// adapter always talk to the same server.
ScannerCardFileAccessor* MainWindow::scannerCardFileAccessor()
{
    // The accessor is made on the first call that finds a server proxy and kept in the maintenance
    // object, so its four completion signals are connected just once; connecting on each call
    // would run the slots several times per write. Without an adapter or a proxy the result is
    // null, even if an accessor was made before, and callers treat that as a write that cannot
    // start.
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    IPaxServerBaseProxy* proxy = adapter ? adapter->serverProxy() : nullptr;
    if (!proxy)
        return nullptr;
    if (!d->m_pMaintenance->cardAccessor()) {
        auto* accessor = new ScannerCardFileAccessor(proxy);
        connect(accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus, this,
                &MainWindow::slot_setAllCabinetBeaconStatusComplete);
        connect(accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus, this,
                &MainWindow::slot_setCurrCabinetBeaconStatusComplete);
        connect(accessor, &ScannerCardFileAccessor::signal_completedSendScannerBoardAngle, this,
                &MainWindow::slot_completedSendScannerBoardAngle);
        connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile, this,
                &MainWindow::getCabinetConfigFileComplete);
        d->m_pMaintenance->setCardAccessor(accessor);
    }
    return d->m_pMaintenance->cardAccessor();
}

// Runs first of the window's jobs: the backup records are read by the
// device lists and the project set up after it.
void MainWindowPrivate::connectMaintenanceSignals()
{
    // The slots connected below use m_pMaintenance without a null check, so both objects have to
    // exist before any of these signals can arrive.
    m_pMaintenance = new CabinetMaintenance(q);
    m_pBackup = new BackupRecords(q);
    createHotBackupJob();
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_hotBackClicked, q,
                                     &MainWindow::slot_hotBackClicked),
                    "deviceTool.signal_hotBackClicked");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_apertureCorrectClicked, q,
                                     &MainWindow::slot_toolSeamAdjustClicked),
                    "deviceTool.signal_apertureCorrectClicked");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_apertureRecoverClicked, q,
                                     &MainWindow::slot_toolSeamRecoveryAction),
                    "deviceTool.signal_apertureRecoverClicked");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_beaconClicked, q,
                                     &MainWindow::slot_beaconBtnClicked),
                    "deviceTool.signal_beaconClicked");
    checkConnection(QObject::connect(m_pCabinetPropertyFrame, &CabinetPropertyFrame::signal_BeaconBtnClicked, q,
                                     &MainWindow::slot_beaconBtnClicked),
                    "cabinetPane.signal_BeaconBtnClicked");
    checkConnection(QObject::connect(m_pCabinetPropertyFrame, &CabinetPropertyFrame::signal_cabinetRedirect, q,
                                     &MainWindow::slot_reorientCabinet),
                    "cabinetPane.signal_cabinetRedirect");
    // The mapping row's "高级": the drawer's device over its own input resolution.
    checkConnection(QObject::connect(m_pCabinetPropertyFrame, &CabinetPropertyFrame::signals_advancedMapping, q,
                                     [this] {
                                         // The resolution is asked for at the click, so it belongs
                                         // to the device that is current then, not to the one at
                                         // connection time. If either side is zero or negative,
                                         // the whole size is replaced: 1920 by 0 becomes 1920 by
                                         // 1080.
                                         QSize source = q->getDeviceResolution(m_pCurrentDevice);
                                         if (source.width() <= 0 || source.height() <= 0)
                                             source = QSize(1920, 1080);
                                         q->on_advanceMapping(source.width(), source.height());
                                     }),
                    "cabinetPane.signals_advancedMapping");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_mappingClicked, q,
                                     &MainWindow::slot_mappingClicked),
                    "deviceTool.signal_mappingClicked");
    checkConnection(QObject::connect(m_pTestDisplayCombo, &ComboBoxEx::signal_clickedItem, q,
                                     &MainWindow::on_testDisplayCurrentIndexChanged),
                    "testDisplayCombo.signal_clickedItem");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_toolFactoryClicked, q,
                                     &MainWindow::slot_toolFactoryClicked),
                    "deviceTool.signal_toolFactoryClicked");
    checkConnection(QObject::connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_setScreenBrightnessSenderObject, q,
                                     &MainWindow::slot_setSceensBrightnessSenderObject),
                    "deviceTool.signal_setScreenBrightnessSenderObject");
}

// Takes the accessor straight from the maintenance object, since scannerCardFileAccessor() could
// create a new one during the release. The window is disconnected first, so that a completion
// arriving late no longer reaches its slots, which would work on released state.
void MainWindow::releaseMaintenance()
{
    if (ScannerCardFileAccessor* accessor = d->m_pMaintenance->cardAccessor())
        disconnect(accessor, nullptr, this, nullptr);
    d->m_pMaintenance->release();
    d->m_pBackup->clear();
}

// ---- locate blink ---------------------------------------------------------------

void MainWindow::slot_beaconBtnClicked()
{
    // The tool page's button and the cabinet pane's button both end here, so they share one
    // toggle: switching on with one and off with the other works.
    setBeaconOnSelection(d->m_pMaintenance->toggleBeacon());
}

// The cabinet list is set or cleared before the scene starts or stops blinking, so whatever the
// scene triggers already finds the new list. Without a current scene nothing changes, the list
// included.
void MainWindow::setBeaconOnSelection(bool on)
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    if (on) {
        d->m_pMaintenance->beaconCabinets() = scene->getSelectedCabinetInfos();
        scene->startBeacon(scene->selectedItems());
    } else {
        d->m_pMaintenance->beaconCabinets().clear();
        scene->stopBeacon();
    }
}

// Writes the blink to the cards in up to two steps. BeaconStarted first puts the devices of the
// current scene into maintenance mode, and slot_setAllCabinetBeaconStatusComplete() then sends the
// blink to the chosen cards. BeaconChanged writes to the chosen cards directly, and BeaconStopped
// takes the devices out of maintenance mode.
void MainWindow::slot_setBeaconStatus(const QList<CabinetInfo*>& cabinets, bool on, BeaconStatus status)
{
    ScannerCardFileAccessor* accessor = scannerCardFileAccessor();
    if (!accessor)
        return;
    // Starting with nothing selected takes the toggle back to off, so that the next click counts
    // as a switch-on again. No card is written.
    if (cabinets.isEmpty() && status == BeaconStarted) {
        d->m_pMaintenance->setBeaconOn(false);
        return;
    }
    // This is a reference to the list kept in the maintenance object: the assignment below
    // replaces what the completion slot will read in the second step. Cabinets that are not wired
    // are dropped, so the list can be empty although cabinets was not.
    QList<CabinetInfo*>& targets = d->m_pMaintenance->beaconCabinets();
    targets = CabinetMaintenance::wiredOnly(cabinets);
    // Has to be set before any write starts: the completion slot reads it to tell a switch-on,
    // which needs the second step, from a switch-off, and a refused write calls that slot at once.
    d->m_pMaintenance->setBeaconSwitchState(on);
    ScreenScene* scene = currentScene();
    QList<DeviceBaseInfo*> devices;
    if (scene) {
        const QList<DeviceControl*> frames = scene->getDeviceControls();
        for (DeviceControl* frame : frames) {
            if (frame && frame->getDeviceInfo())
                devices.append(frame->getDeviceInfo());
        }
    }
    // A write the accessor refuses ends like a failed one.
    if (status == BeaconChanged) {
        // With no wired cabinet left there is nothing to send, so the write counts as done and the
        // completion slot still closes it.
        if (targets.isEmpty())
            slot_setCurrCabinetBeaconStatusComplete(accessor, true);
        else if (!accessor->sendBeaconStatus(targets, on))
            slot_setCurrCabinetBeaconStatusComplete(accessor, false);
    } else if (status == BeaconStarted && on) {
        if (!accessor->setAllCabinetBeaconStatus(devices, true))
            slot_setAllCabinetBeaconStatusComplete(accessor, false);
    } else if (status == BeaconStopped && !on) {
        if (!accessor->setAllCabinetBeaconStatus(devices, false))
            slot_setAllCabinetBeaconStatusComplete(accessor, false);
    }
}

// Ends the maintenance mode step. After a successful switch-on it only passes on to the chosen
// cards, and the write stays open until slot_setCurrCabinetBeaconStatusComplete() closes it. In
// the other cases the write ends here.
void MainWindow::slot_setAllCabinetBeaconStatusComplete(void* sender, bool ok)
{
    Q_UNUSED(sender)
    if (ok && d->m_pMaintenance->beaconSwitchState()) {
        // The screen is in maintenance mode; now the chosen cards locate.
        ScannerCardFileAccessor* accessor = scannerCardFileAccessor();
        const QList<CabinetInfo*>& targets = d->m_pMaintenance->beaconCabinets();
        if (targets.isEmpty())
            slot_setCurrCabinetBeaconStatusComplete(accessor, true);
        else if (accessor && !accessor->sendBeaconStatus(targets, true))
            slot_setCurrCabinetBeaconStatusComplete(accessor, false);
        return;
    }
    // Read before endBeaconWrite(), so that the message below describes the write that has just
    // finished, whatever that call resets.
    const bool switchOff = !d->m_pMaintenance->beaconSwitchState();
    d->m_pMaintenance->endBeaconWrite();
    // A switch-off that failed leaves the cards in maintenance mode: say so.
    if (switchOff && !ok)
        setStatusBarMsg(tr("维修模式关闭失败"), true);
    else
        setStatusBarMsg(QString(), false);
}

// Last step of a blink write, reached from the accessor's signal or called directly when a write
// is refused or has no targets. Success leaves the status bar as it is. The sender is not used, so
// a direct call may pass null.
void MainWindow::slot_setCurrCabinetBeaconStatusComplete(void* sender, bool ok)
{
    Q_UNUSED(sender)
    if (!ok)
        setStatusBarMsg(tr("维修模式打开失败"), true);
    d->m_pMaintenance->endBeaconWrite();
}

// Drops a scene's cabinets from the blink list: those of one device, or all of them when device is
// null. The list holds plain pointers, so cabinets have to leave it before they are deleted.
void MainWindow::forgetBeaconCabinets(ScreenScene* scene, const DeviceBaseInfo* device)
{
    if (!scene)
        return;
    const QList<CabinetControl*> items = scene->cabinetsInScene();
    for (CabinetControl* item : items) {
        CabinetInfo* cabinet = item->getCabinetInfo();
        if (!device || CabinetMaintenance::sameDevice(cabinet ? cabinet->getDeviceInfo() : nullptr, device))
            d->m_pMaintenance->forgetBeaconCabinet(cabinet);
    }
}

// ---- receiving-card angle ----------------------------------------------------------

// The selected cabinets' receiving cards turn by a quarter; the scene
// shows the angle only once the cards took it.
void MainWindow::slot_reorientCabinet()
{
    // Only one turn runs at a time. A second click is ignored until
    // slot_completedSendScannerBoardAngle() has finished the first, since the prepared copies
    // belong to the running write.
    ScreenScene* scene = currentScene();
    if (!scene || d->m_pMaintenance->isReorientRunning())
        return;
    if (!d->m_pMaintenance->prepareReorient(scene->getSelectedCabinetInfos())) {
        setStatusBarMsg(tr("所选箱体的接收卡不支持旋转。"), true);
        return;
    }
    if (!d->m_pProcessingDialog)
        d->m_pProcessingDialog = new Dialog_Processing(this);
    d->m_pProcessingDialog->setTextLabelValue(tr("正在修改接收卡角度，请稍候。"), false);
    d->m_pProcessingDialog->showNormal();
    // Held until the completion slot releases it. Each way out after this line has to go through
    // that slot, or the monitoring stays paused.
    d->m_monitorPause.hold(MonitorServerPause::Holder::Reorient);
    ScannerCardFileAccessor* accessor = scannerCardFileAccessor();
    // The cards get the copies, not the scene's own cabinets, so a failed write leaves the shown
    // angle alone. A missing accessor or a refused write is finished here as a failure, which also
    // hides the dialog and ends the pause.
    if (!accessor || !accessor->sendScannerBoardAgnle(d->m_pMaintenance->reorientCopies()))
        slot_completedSendScannerBoardAngle(false);
}

void MainWindow::slot_completedSendScannerBoardAngle(bool ok)
{
    // A completion without a running turn is ignored, so the pause is not released a second time
    // and no stale message appears.
    if (!d->m_pMaintenance->isReorientRunning())
        return;
    if (d->m_pProcessingDialog)
        d->m_pProcessingDialog->hide();
    // Comes before the property pane is filled and the scene redrawn, because both show the
    // cabinets' angle and would otherwise still show the old one.
    d->m_pMaintenance->finishReorient(ok);
    d->m_monitorPause.release(MonitorServerPause::Holder::Reorient);
    if (ok) {
        setStatusBarMsg(tr("接收卡角度修改成功"), false);
        if (ScreenScene* scene = currentScene()) {
            fillCabinetProperty(scene->getSelectedCabinetInfos());
            scene->update();
        }
    } else {
        setStatusBarMsg(tr("接收卡角度修改失败"), true);
    }
}

// ---- mapping and test patterns -------------------------------------------------------

void MainWindow::slot_mappingClicked()
{
    const bool on = d->m_pMaintenance->toggleMapping();
    if (!d->m_isOnline)
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The adapter is given its devices separately from the command, so the list is set anew before
    // each command; otherwise the command would go by whatever list was set last.
    adapter->setListDeviceBase(d->m_deviceList, {}, {});
    adapter->SendMappingCmd(on);
}

// Receives the row clicked in the test pattern combo. A row for which selfTestCommand() returns
// false sends nothing, and command must not be read then, as it is only filled on success.
void MainWindow::on_testDisplayCurrentIndexChanged(int index)
{
    CabinetMaintenance::SelfTestCommand command;
    if (!d->m_isOnline || !CabinetMaintenance::selfTestCommand(index, &command))
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase(d->m_deviceList, {}, {});
    // Some patterns need the mapping display switched off first, so this command has to go out
    // before the self-test command, to the same device list.
    if (command.mappingOffFirst)
        adapter->SendMappingCmd(false);
    adapter->SendSelfTestCmd(command.mode, command.blackScreen, command.freeze);
}

// ---- port loads --------------------------------------------------------------------

void MainWindow::updatePortLoads(bool updateOnly)
{
    // Items nobody sees are not made: a hidden panel gets them as it opens.
    using Pending = MainWindowPrivate::PortLoadsPending;
    // Without a panel object hidden is false. Only the item work is put off while hidden; the
    // loads, the overload count and the summary label are still brought up to date.
    const bool hidden = d->m_pPortLoadControls && d->m_pUi->frame_presetWorkSpace->isHidden();
    // A rebuild put off while the panel was hidden wins over a plain update: its old items were
    // already cleared, so updateItems() would have nothing to fill.
    if (!hidden && d->m_portLoadsPending == Pending::Rebuild)
        updateOnly = false;
    if (!updateOnly && d->m_pPortLoadControls)
        d->m_pPortLoadControls->clearItems();
    int count = 0;
    QStringList keys;
    PortLoadMap loads;
    const QHash<QString, QList<CabinetInfo*>> wired = wiredCabinetsByDevice(d->m_sceneViews);
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
        if (!device)
            continue;
        // A model without a description has no port kind to measure against.
        const DeviceCapability* capability = capabilityOf(device->getDevModelID());
        if (!capability)
            continue;
        // Groups and sizes are allocated for this device alone and freed at the end of its turn. A
        // continue or return added in between would leak them.
        CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(wired.value(deviceKey(device)));
        QMap<unsigned char, QSize*> sizes = CommonFunction::getAllPortLoadSizeByCabinet(groups);
        const bool coaxial = capability->m_sendProperty && capability->m_sendProperty->getCoaxialCount() > 0;
        // The limit is the same for all ports of a device: it depends on the kind of port, coaxial
        // or not, and on whether the 8-bit load is enabled.
        const double capacity = CabinetMaintenance::portCapacity(coaxial, device->getIsEnabled8BitLoad());
        const QString key =
            PortLoadControls::makeDeviceKey(device->getCommPortName(), capability->Name, int(device->getDeviceID()));
        keys.append(key);
        QList<PortLoadData> entries;
        for (int port = 0; port < int(device->getPortCount()); ++port) {
            // Starts at zero, so a port without cabinets that getPortLoading() leaves alone counts
            // as load 0 and still gets its entry. The entries thus line up with the port numbers,
            // starting at 0.
            QSize size(0, 0);
            CommonFunction::getPortLoading(sizes, port, size);
            PortLoadData entry;
            // The load is the area the port has to drive: 1920 by 1080 gives 2073600. A port
            // exactly at its capacity is not overloaded, only one above it.
            entry.load = size.width() * size.height();
            entry.capacity = capacity;
            if (entry.load > capacity)
                ++count;
            entries.append(entry);
        }
        loads.insert(key, entries);
        // The entries hold plain numbers, so nothing refers to the sizes or groups any more.
        // qDeleteAll() frees the sizes the map points to; the map itself goes with the scope.
        qDeleteAll(sizes);
        CommonFunction::deleteCabinetGroupByPort(groups);
    }
    // Kept because updateLanguage() builds the summary text again from this number without
    // measuring the ports.
    d->m_overloadedPortCount = count;
    if (count != 0) {
        d->m_pUi->label_beyondCount->setText(QString::number(count) + tr("个输出口超出带载"));
        d->m_pUi->label_waining->setStyleSheet(OverloadStyle);
    } else {
        d->m_pUi->label_beyondCount->setText(tr("带载正常"));
        d->m_pUi->label_waining->setStyleSheet(NormalLoadStyle);
    }
    d->m_pUi->label_waining->setFixedSize(28, 28);
    if (!d->m_pPortLoadControls)
        return;
    // What was skipped is noted for the next visible call. Rebuild sticks: a hidden rebuild
    // followed by a hidden update stays Rebuild, and only updates in a row give Update.
    if (hidden) {
        d->m_portLoadsPending
            = !updateOnly || d->m_portLoadsPending == Pending::Rebuild ? Pending::Rebuild : Pending::Update;
        return;
    }
    d->m_portLoadsPending = Pending::None;
    if (!updateOnly) {
        // The keys follow the order of the device list, while loads is looked up by key, so this
        // call is what hands the panel the order of the devices.
        d->m_pPortLoadControls->setDeviceKeys(keys);
        d->m_pPortLoadControls->createItems(loads);
        d->m_pPortLoadControls->setControlsWidth(d->m_pUi->frame_workspace->width() - 20);
    } else {
        d->m_pPortLoadControls->updateItems(loads);
    }
}

// ---- factory reset --------------------------------------------------------------------

// Factory reset of the device of the selected drawer port.
void MainWindow::slot_toolFactoryClicked()
{
    DeviceBaseInfo* device = d->m_pCurrentDevice;
    if (d->m_deviceList.isEmpty() || !device) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无在线设备或未选择设备。"), tr("确定"));
        return;
    }
    // The flag stays set from the confirmed start until the settling time after the reset is over,
    // so clicks during that time do nothing.
    if (d->m_pMaintenance->isResetRunning())
        return;
    // The device number is shown counting from 1: a device with ID 0 appears as "-1" after its
    // name, where the dash is only a separator.
    const QString question = tr("恢复到出厂设置后，屏幕和冗余信息需要重新配置。") + QStringLiteral("\n") +
                             tr("是否返回 ") + device->getDeviceName() + QStringLiteral("-") +
                             QString::number(int(device->getDeviceID()) + 1) + QStringLiteral(",") +
                             device->getCommPortName() + tr(" 的出厂设置?");
    if (CustomMegBox::questionMessageBox(this, tr("提示"), question, tr("是"), tr("否")) != 1)
        return;
    // An offline device cannot answer; nothing is paused for it.
    if (device->getDevOnlineState() != 1) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("设备不在线，不能恢复出厂设置。"), tr("确定"));
        return;
    }
    // From here on the flag, the pause and the dialog belong together, and slot_resetDevResult()
    // undoes all three. The checks that can still stop the reset therefore come before this line.
    d->m_pMaintenance->setResetRunning(true);
    d->m_monitorPause.hold(MonitorServerPause::Holder::FactoryReset);
    d->m_pSaveProcessingDialog->setTextLabelValue(tr("设备正在进行恢复出厂设置操作，请稍候。"), false);
    d->m_pSaveProcessingDialog->showNormal();
    auto* reset = new HWResetDevice(DeviceDataAdapter::getInstance()->serverProxy());
    reset->setTargetDevices(device);
    connect(reset, &HWResetDevice::signal_resetComplete, this, &MainWindow::slot_resetDevResult);
    // If the reset does not start, the result slot is called directly. It cannot find the reset
    // object through sender() then, so the object is deleted here.
    if (!reset->startReset()) {
        reset->deleteLater();
        slot_resetDevResult(false, device);
    }
}

// Ends a reset, successful or not, in two parts: the reset object is let go at once, while the
// rest waits in finish until the device has had its settling time.
void MainWindow::slot_resetDevResult(bool success, DeviceBaseInfo* device)
{
    // When called directly by slot_toolFactoryClicked(), sender() is not a HWResetDevice, the cast
    // gives null and nothing is deleted here.
    if (auto* reset = qobject_cast<HWResetDevice*>(sender()))
        reset->deleteLater();
    const int modelId = device ? device->getDevModelID() : 0;
    // The device may be deleted during the wait, for example when the device list changes. The
    // QPointer turns null then, where a plain pointer captured by the lambda would dangle. The
    // model ID is read beforehand, as the waiting time needs it.
    const QPointer<DeviceBaseInfo> target(device);
    const auto finish = [this, success, target]() {
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        if (target) {
            DevicePropertyData* record = nullptr;
            adapter->getDevicePropertyData(target.data(), record);
            // record is filled through a reference and stays null when the adapter has no property
            // data for the device.
            if (record) {
                record->sourceParam().setDviOffsetX(0);
                record->sourceParam().setDviOffsetY(0);
            }
        }
        if (d->m_pSaveProcessingDialog->isVisible())
            d->m_pSaveProcessingDialog->hide();
        // The pause and the running flag end before the result box opens, so neither has to wait
        // until the user has closed it.
        d->m_monitorPause.release(MonitorServerPause::Holder::FactoryReset);
        d->m_pMaintenance->setResetRunning(false);
        if (success) {
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("返回出厂设置成功!"), tr("确定"));
            // The device lost its screen and pairs; the design keeps its cabinets.
            forgetResetDevice(target.data());
            updatePortLoads(true);
        } else {
            CustomMegBox::criticalMessageBox(this, tr("错误"), tr("返回出厂设置失败!"), tr("确定"));
        }
        // Runs after a failure too, since the device's state is uncertain in both cases and the
        // connection is set up anew.
        slot_reconnectClicked();
    };
    // The wait depends on the model; for a null device model ID 0 is asked for.
    CabinetMaintenance::waitSettling(this, CabinetMaintenance::resetSettlingMs(modelId), finish);
}

// ---- global brightness ----------------------------------------------------------

// The global brightness dialog's targets: every cabinet of every screen.
void MainWindow::slot_setSceensBrightnessSenderObject()
{
    if (!d->m_isOnline)
        return;
    const QList<CabinetInfo*> cabinets = EditorCommonFunction::screensCabinets(d->m_sceneViews);
    // Every screen's cards, and no card of the devices that no screen holds:
    // a device or a port goes out whole only when all its cards are on screens.
    CabinetSendTargets targets = getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance());
    // The new ports are handed on before the old ones go.
    d->m_pDeviceToolWidget->setBrightnessTargets(targets.devices, targets.ports(), targets.cabinets);
    // The tool widget has already been given the new ports, so replacing the member can now
    // destroy the previous records. targets.ports() has to be called before this move, which
    // empties portRecords.
    d->m_brightnessPorts = std::move(targets.portRecords);
    // The value is recorded under the current screen.
    if (ScreenScene* scene = currentScene())
        d->m_pDeviceToolWidget->setScreenUuid(scene->getUuid().toString());
    // One cabinet stands for all: the dialog's values come from the first online wired cabinet.
    // With none online, or no record for its device, the widget keeps the data it had.
    if (CabinetInfo* online = firstOnlineCabinet(CabinetMaintenance::wiredOnly(cabinets))) {
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        DevicePropertyData* record = nullptr;
        adapter->getDevicePropertyData(online->getDeviceInfo(), record);
        if (record)
            d->m_pDeviceToolWidget->setBrightnessData(
                adapter->getCabinetKey(online->getUnPortID(), online->getUnConnectID()), *record);
    }
}

// Usable only after connectMaintenanceSignals() has created the object. The window keeps it, so
// callers must not delete it.
CabinetMaintenance* MainWindow::maintenance() const
{
    return d->m_pMaintenance;
}

BackupRecords* MainWindow::backup() const
{
    return d->m_pBackup;
}

// The count of the last updatePortLoads() run. It is not measured again here, so a change in the
// wiring shows only after the next run.
int MainWindow::overloadedPortCount() const
{
    return d->m_overloadedPortCount;
}
