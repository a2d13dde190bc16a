// The main window's hot-backup windows: the guide, the graphical editor and
// the table, the chain that writes what they hand back (roles, each port's
// table, montage control of the backup cards, one save on the devices
// written, the port states read back to see the pairs held), and the
// read-back of pairs, roles and port states.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "HotBackupEntries.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "GraphicalHotBackup.h"
#include "HWAccessorSender.h"
#include "HWDeviceBkDataAccessor.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "HotBackupGeometry.h"
#include "HotBackupPortStates.h"
#include "MainWindowLog.h"
#include "SaveSendCardParamAccessor.h"
#include "ScreenDataInEditZone.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QApplication>

#include <memory>

namespace {

SystemConfig* hotBackupConfig()
{
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    return manager ? manager->getSystemConfig() : nullptr;
}

void freeEntryMap(QMap<QString, QList<BackInfo*>*>& map)
{
    BackupRecords::freeRecords(map);
}

} // namespace




void MainWindow::rebuildLoadedPortKeys(QList<ScreenDataInEditZone*>* screens)
{
    d->m_loadedPortKeys.clear();
    if (!screens)
        return;
    for (const ScreenDataInEditZone* screen : qAsConst(*screens)) {
        if (!screen)
            continue;
        for (const CabinetInfo* cabinet : screen->cabinets) {
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            // One shared key form: "P"+"1"+"12" and "P"+"11"+"2" stay apart.
            const QString key =
                HotBackupGeometry::portKey(device->getCommPortName(), device->getDeviceID(), cabinet->getUnPortID());
            if (!d->m_loadedPortKeys.contains(key))
                d->m_loadedPortKeys.append(key);
        }
    }
}

namespace {

// The capability record the editor needs to fill its device area: the
// drawer's model when known, else the first device's.
DeviceCapability* editorCapability(const QList<DeviceBaseInfo*>& devices, QObject* owner)
{
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> caps = collection->getDeviceCapMap();
        for (const DeviceBaseInfo* device : devices) {
            if (device && caps.value(device->getDevModelID()))
                return caps.value(device->getDevModelID());
        }
    }
    static QPointer<DeviceCapability> fallback;
    if (!fallback) {
        fallback = new DeviceCapability();
        fallback->setParent(owner);
    }
    return fallback;
}

// The graphical editor in place of the one before, filled with what both
// ways in share: link, loaded ports, online state, roles.
GraphicalHotBackup* newGraphicalHotBackup(MainWindow* window, MainWindowPrivate& d)
{
    delete d.m_pGraphicalHotBackup;
    d.m_hotBackupWindowsClosed = false;
    window->rebuildLoadedPortKeys(d.m_sendJob.sentScreenData());
    auto* editor = new GraphicalHotBackup(window);
    d.m_pGraphicalHotBackup = editor;
    editor->setServerProxy(window->hotBackupProxy());
    editor->setLoadedPortList(d.m_loadedPortKeys);
    editor->setOnline(d.m_isOnline);
    editor->setBackupInfo(d.m_pBackup->roles(), d.m_portLinkStates);
    return editor;
}

// Wired once the editor holds its devices (and, on a switch, once the user agreed).
void connectGraphicalHotBackup(MainWindow* window, GraphicalHotBackup* editor)
{
    QObject::connect(editor, &GraphicalHotBackup::signal_modeSwitchBtnClicked, window,
                     &MainWindow::slot_modeSwitchBtnClicked, Qt::UniqueConnection);
    QObject::connect(editor, &GraphicalHotBackup::signal_backInfoData, window, &MainWindow::slot_backInfoData,
                     Qt::UniqueConnection);
    QObject::connect(editor, &GraphicalHotBackup::signal_closeWindows, window, &MainWindow::slot_closeHotBKWindows,
                     Qt::UniqueConnection);
}

} // namespace

void MainWindow::slot_hotBackClicked()
{
    const bool notGraphical = HotBackupEntries::hasNonGraphical(d->m_deviceList, d->m_pBackup->records());
    SystemConfig* config = hotBackupConfig();
    if (config && config->getHotBackUpGuiderWidgetVisible()) {
        delete d->m_pHotBackUpGuiderWidget;
        auto* guide = new HotBackUpGuiderWidget(this);
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->setWindowModality(Qt::ApplicationModal);
        d->m_pHotBackUpGuiderWidget = guide;
        connect(guide, &HotBackUpGuiderWidget::signal_hotBackUpGuiderVisible, this,
                &MainWindow::slot_hotBackUpGuiderVisible);
        guide->show();
        return;
    }
    openGraphicalHotBackup(notGraphical);
}

void MainWindow::slot_hotBackUpGuiderVisible(bool dontShowAgain)
{
    if (SystemConfig* config = hotBackupConfig()) {
        config->setHotBackUpGuiderWidgetVisible(!dontShowAgain);
        saveSettings();
    }
    openGraphicalHotBackup(HotBackupEntries::hasNonGraphical(d->m_deviceList, d->m_pBackup->records()));
}

void MainWindow::openGraphicalHotBackup(bool notGraphical)
{
    GraphicalHotBackup* editor = newGraphicalHotBackup(this, *d);
    editor->setDevices(d->m_deviceList, d->m_pBackup->records(), editorCapability(d->m_deviceList, this), notGraphical);
    connectGraphicalHotBackup(this, editor);
    editor->show();
    editor->resetViewScroll();
    editor->updateLanguage();
    // The reference of the next mirror reset.
    d->m_pBackup->copyRecords(d->m_pBackup->writtenRecords());
    monitorPause().hold(MonitorServerPause::Holder::HotBackup);
}

void MainWindow::openHotBackupTable()
{
    delete d->m_pHotBackUpDialog;
    d->m_hotBackupWindowsClosed = false;
    rebuildLoadedPortKeys(d->m_sendJob.sentScreenData());
    auto* table = new HotBackUpDialog(d->m_deviceList, d->m_pBackup->records(), this);
    d->m_pHotBackUpDialog = table;
    table->setLoadedPortList(d->m_loadedPortKeys);
    table->setOnline(d->m_isOnline);
    connect(table, &HotBackUpDialog::sendHotBackUpInfo, this, &MainWindow::slot_SendHotBackUpInfo,
            Qt::UniqueConnection);
    connect(table, &HotBackUpDialog::signal_simpleModeBtnClicked, this, &MainWindow::slot_simpleModeBtnClicked,
            Qt::UniqueConnection);
    connect(table, &HotBackUpDialog::signal_closeWindows, this, &MainWindow::slot_closeHotBKWindows,
            Qt::UniqueConnection);
    table->setWindowModality(Qt::ApplicationModal);
    table->show();
    table->updateLanguage();
    monitorPause().hold(MonitorServerPause::Holder::HotBackup);
}

void MainWindow::slot_modeSwitchBtnClicked()
{
    openHotBackupTable();
}

void MainWindow::slot_simpleModeBtnClicked()
{
    GraphicalHotBackup* editor = newGraphicalHotBackup(this, *d);
    DeviceCapability* capability = editorCapability(d->m_deviceList, this);
    if (!HotBackupEntries::hasNonGraphical(d->m_deviceList, d->m_pBackup->records())) {
        editor->setDevices(d->m_deviceList, d->m_pBackup->records(), capability, false);
    } else {
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), tr("该备份数据不支持切换，继续切换，数据会清空，是否继续？"), tr("是"), tr("否"));
        if (answer != 1) {
            if (d->m_pHotBackUpDialog) {
                d->m_pHotBackUpDialog->show();
                d->m_pHotBackUpDialog->updateLanguage();
            }
            return;
        }
        editor->setDevices(d->m_deviceList, {}, capability, false);
    }
    connectGraphicalHotBackup(this, editor);
    // Shown before the table goes, so that the pause sees a window open.
    editor->show();
    editor->resetViewScroll();
    editor->updateLanguage();
    if (d->m_pHotBackUpDialog)
        d->m_pHotBackUpDialog->close();
    d->m_hotBackupWindowsClosed = false;
}

void MainWindow::slot_SendHotBackUpInfo(QList<BackInfo*>* list, QString port, QList<BackInfo*> all, bool online)
{
    Q_UNUSED(all)
    Q_UNUSED(online)
    QMap<QString, QList<BackInfo*>*> map;
    map.insert(port, list);
    d->m_pBackup->setRolesToWrite({});
    writeHotBackupInfo(map, true);
}

void MainWindow::slot_backInfoData(QMap<QString, QList<BackInfo*>*> entries,
                                   QMap<DeviceBaseInfo*, enumDevMStypeReult> roles)
{
    d->m_pBackup->setRolesToWrite(roles);
    writeHotBackupInfo(entries, false);
}

namespace {

QList<BackInfo*>* entryAt(const QMap<QString, QList<BackInfo*>*>& map, int index, QString* port)
{
    if (index < 0 || index >= map.size())
        return nullptr;
    auto it = map.constBegin() + index;
    *port = it.key();
    return it.value();
}

} // namespace

void MainWindow::writeHotBackupInfo(QMap<QString, QList<BackInfo*>*> entries, bool fromTable)
{
    if (d->m_hotBackupWriting) {
        // One write at a time: a second hand-over while one runs is refused.
        freeEntryMap(entries);
        CustomMegBox::informationMessageBox(QApplication::activeModalWidget(), tr("提示"),
                                            tr("正在发送备份信息，请稍候。"), tr("确定"));
        return;
    }
    freeEntryMap(d->m_backupWriteMap);
    d->m_backupWriteMap = entries;
    d->m_backupWriteCursor = 0;
    d->m_backupWriteFromTable = fromTable;
    if (d->m_deviceList.isEmpty()) {
        CustomMegBox::informationMessageBox(QApplication::activeModalWidget(), tr("提示"), tr("设备不存在!"),
                                            tr("确定"));
        finishHotBackupWrite(false);
        return;
    }
    if (!d->m_isOnline) {
        if (entries.isEmpty())
            return;
        d->m_hotBackupWriting = true;
        d->m_pBackup->roles() = d->m_pBackup->pendingRoles();
        QString port;
        QList<BackInfo*>* list = entryAt(d->m_backupWriteMap, 0, &port);
        applyBackupEntry(list, port, false);
        return;
    }
    if (entries.isEmpty()) {
        CustomMegBox::informationMessageBox(QApplication::activeModalWidget(), tr("提示"), tr("无数据发送!"),
                                            tr("确定"));
        return;
    }
    d->m_hotBackupWriting = true;
    d->m_pBackup->clearPending();
    if (Dialog_Processing* old = d->m_pBackup->takeWaitDialog()) {
        old->hide();
        old->deleteLater();
    }
    QWidget* parent = fromTable ? static_cast<QWidget*>(d->m_pHotBackUpDialog.data())
                                : static_cast<QWidget*>(d->m_pGraphicalHotBackup.data());
    auto* wait = new Dialog_Processing(parent ? parent : this);
    wait->setTextLabelValue(tr("正在发送并固化备份信息到硬件，请稍候。"), false);
    wait->showNormal();
    d->m_pBackup->setWaitDialog(wait);
    writeDeviceRoles();
}

void MainWindow::slot_allSetMesReturn(QMap<DeviceBaseInfo*, bool> results)
{
    if (!d->m_hotBackupWriting)
        return;
    for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
        if (!it.value()) {
            finishHotBackupWrite(false);
            return;
        }
    }
    QString port;
    QList<BackInfo*>* list = entryAt(d->m_backupWriteMap, d->m_backupWriteCursor, &port);
    applyBackupEntry(list, port, d->m_isOnline);
}

void MainWindow::applyBackupEntry(QList<BackInfo*>* list, const QString& port, bool online)
{
    const QList<BackInfo*> empty;
    setBackupRecordsOfPort(port, list ? list : &empty);
    distributeBackupRecords();
    updateBackupPortItems();
    if (online) {
        on_sendBKToSS(port);
        return;
    }
    ++d->m_backupWriteCursor;
    QString next;
    if (QList<BackInfo*>* following = entryAt(d->m_backupWriteMap, d->m_backupWriteCursor, &next)) {
        applyBackupEntry(following, next, false);
        return;
    }
    d->m_hotBackupWriting = false;
    freeEntryMap(d->m_backupWriteMap);
    CustomMegBox::informationMessageBox(this, tr("提示"), tr("保存成功!"), tr("确定"));
    finishHotBackupWrite(true);
}

void MainWindow::completeSingleBkDataAccessor(QList<DataSendRes*> results, bool ok)
{
    Q_UNUSED(results)
    if (!ok) {
        finishHotBackupWrite(false);
        return;
    }
    IPaxServerBaseProxy* proxy = hotBackupProxy();
    if (!proxy) {
        finishHotBackupWrite(false);
        return;
    }
    const QList<DeviceBaseInfo*> backupCards =
        CommonFunction::getSlvDeviceList(d->m_pBackup->records(), d->m_onlineDeviceList);
    HWAccessorSender* sender = HWAccessorSender::getInstance(proxy);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(sender, &HWAccessorSender::signal_completedScreenMontageCtrl, this,
                          [this, connection, proxy](bool montaged) {
                              disconnect(*connection);
                              if (!montaged) {
                                  finishHotBackupWrite(false);
                                  return;
                              }
                              ++d->m_backupWriteCursor;
                              QString port;
                              if (QList<BackInfo*>* next = entryAt(d->m_backupWriteMap, d->m_backupWriteCursor, &port)) {
                                  applyBackupEntry(next, port, d->m_isOnline);
                                  return;
                              }
                              // One save after the last port, to the devices written.
                              auto* save = new SaveSendCardParamAccessor(proxy);
                              connect(save, &SaveSendCardParamAccessor::signal_allSetMesReturn, this,
                                      &MainWindow::slot_saveSendCardParamResult);
                              save->setDeviceList(hotBackupWriteDevices());
                          },
                          Qt::QueuedConnection);
    sender->screenMontageCtrlForAllDevInf(backupCards);
}

QList<DeviceBaseInfo*> MainWindow::hotBackupWriteDevices() const
{
    const BackupRecords::RoleMap& roles = d->m_pBackup->pendingRoles();
    QList<DeviceBaseInfo*> devices;
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
        const bool ported = device && d->m_backupWriteMap.contains(device->getCommPortName());
        const bool roled = device && roles.value(device, devUnknown) != devUnknown;
        if (ported || roled)
            devices.append(device);
    }
    return devices;
}

void MainWindow::verifyHotBackupWrite()
{
    // The master end of every pair written, as the pollers read it.
    QList<QPair<DeviceBaseInfo*, int>> ends;
    for (auto it = d->m_backupWriteMap.constBegin(); it != d->m_backupWriteMap.constEnd(); ++it) {
        for (const BackInfo* pair : it.value() ? *it.value() : QList<BackInfo*>()) {
            for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
                if (pair && device->getCommPortName() == pair->MSTComName && device->getDeviceID() == pair->MSTDevice)
                    ends.append({device, int(pair->MSTPort)});
            }
        }
    }
    if (ends.isEmpty()) {
        finishHotBackupWrite(true);
        return;
    }
    QList<DeviceBaseInfo*> masters;
    for (const auto& end : qAsConst(ends)) {
        if (!masters.contains(end.first))
            masters.append(end.first);
    }
    HotBackupPortStates::read(hotBackupProxy(), masters, this, [this, ends](const HotBackupPortStates& states) {
        d->m_portLinkStates = states;
        bool held = true;
        for (const auto& end : ends) {
            // -1: not read (silent or malformed); bit 2: redundant.
            const int state = states.stateOf(end.first, end.second);
            if (state < 0 || !(state & 2)) {
                held = false;
                qCWarning(lcMainWindow).noquote()
                    << "hot backup: port" << end.second << "of device" << end.first->getDeviceID() << "on"
                    << end.first->getCommPortName() << (state < 0 ? "was not read back" : "is not redundant");
            }
        }
        if (d->m_hotBackupWriting)
            finishHotBackupWrite(held);
    });
}

// Every ending of a write comes here once: the wait dialog goes, one
// message is shown (by finishBackupSend), closed windows go, and the
// monitoring pause is lifted when no window is left open.
void MainWindow::finishHotBackupWrite(bool ok)
{
    const bool wasWriting = d->m_hotBackupWriting;
    d->m_hotBackupWriting = false;
    freeEntryMap(d->m_backupWriteMap);
    d->m_backupWriteCursor = 0;
    if (wasWriting && d->m_isOnline)
        finishBackupSend(ok);
    if (d->m_hotBackupWindowsClosed) {
        delete d->m_pHotBackUpDialog;
        delete d->m_pGraphicalHotBackup;
    }
    releaseHotBackupPauseIfDone();
}

void MainWindow::releaseHotBackupPauseIfDone()
{
    if (d->m_hotBackupWriting || d->m_mirrorTransferPending)
        return;
    const bool open = (d->m_pHotBackUpDialog && d->m_pHotBackUpDialog->isVisible())
        || (d->m_pGraphicalHotBackup && d->m_pGraphicalHotBackup->isVisible());
    if (!open)
        monitorPause().release(MonitorServerPause::Holder::HotBackup);
}

void MainWindow::slot_closeHotBKWindows()
{
    // The editor closes itself after its switch to the table form has opened
    // the table: that table stays, and so does whatever it writes later.
    QObject* from = sender();
    const bool otherOpen =
        (d->m_pHotBackUpDialog && d->m_pHotBackUpDialog.data() != from && d->m_pHotBackUpDialog->isVisible())
        || (d->m_pGraphicalHotBackup && d->m_pGraphicalHotBackup.data() != from && d->m_pGraphicalHotBackup->isVisible());
    if (!from || !otherOpen) {
        d->m_hotBackupWindowsClosed = true;
        d->m_pBackup->setHotBackupWindowsClosing(true);
    }
    if (!d->m_hotBackupWriting && !d->m_mirrorTransferPending) {
        // Nothing runs: the closed windows go at once (later, out of their own slot).
        for (QWidget* w : {static_cast<QWidget*>(d->m_pHotBackUpDialog.data()),
                           static_cast<QWidget*>(d->m_pGraphicalHotBackup.data())}) {
            if (w && !w->isVisible())
                w->deleteLater();
        }
    }
    releaseHotBackupPauseIfDone();
}

void MainWindow::completeReadBkDataAccessor(QList<DataSendRes*> results, bool ok)
{
    Q_UNUSED(ok)
    if (auto* accessor = qobject_cast<HWDeviceBkDataAccessor*>(sender())) {
        // What each port's cards were read to hold: a send leaves such a port
        // alone until the project's pairs differ.
        QStringList failed;
        for (const DataSendRes* result : qAsConst(results)) {
            if (result && result->errorType == DataSendRes::BackupTableReadFailed)
                failed << result->portName;
        }
        for (const QString& port : accessor->comDevMap().keys()) {
            if (!failed.contains(port) && d->m_pBackup->records().value(port, nullptr))
                d->m_pBackup->rememberHardwareRecords(port);
        }
        accessor->deleteLater();
    }
    updateBackupPortItems();
    distributeBackupRecords();
    readDeviceRoles();
    HotBackupPortStates::read(hotBackupProxy(), hotBackupReadDevices(), this,
                              [this](const HotBackupPortStates& states) { slot_getPortLinkStateMap(states); });
}

void MainWindow::slot_getPortLinkStateMap(const HotBackupPortStates& states)
{
    d->m_portLinkStates = states;
}
