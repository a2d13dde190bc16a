// The main window's hot-backup windows: the guide, the graphical editor and
// the table, and their wiring to the write chain (HotBackupWriteJob) that
// writes what they hand back and reads what the cards hold.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "HotBackupEntries.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "DeviceToolWidget.h"
#include "GraphicalHotBackup.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "HotBackupGeometry.h"
#include "HotBackupWriteJob.h"
#include "ScreenDataInEditZone.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <memory>

namespace {

// Opens the hot-backup guide, graphical editor and table, and hands their data to one shared write
// job. The start slot shows the guide or goes straight to the editor, and the mode slots switch
// between editor and table, each built anew from the current devices, pairs and loaded ports. Both
// forms store the roles to write first and then start the job, which reads the window's state
// through HotBackupJobWindow. Closing depends on the job: windows closed during a write are
// deleted at its end, and the monitoring pause is released once the job is idle and neither form
// is visible.
SystemConfig* hotBackupConfig()
{
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    return manager ? manager->getSystemConfig() : nullptr;
}

// The monitoring pause of the hot-backup windows lasts while one of them
// is open or a write or its mirror transfer runs.
void releasePauseIfDone(MainWindow* window, MainWindowPrivate& d)
{
    // While the job is busy the pause stays; writeEnded calls here again later.
    if (d.m_hotBackupJob->isBusy())
        return;
    // Tests for visible rather than existing windows, because a closed one is kept until the
    // running write ends.
    const bool open = (d.m_pHotBackUpDialog && d.m_pHotBackUpDialog->isVisible())
                      || (d.m_pGraphicalHotBackup && d.m_pGraphicalHotBackup->isVisible());
    if (!open)
        window->monitorPause().release(MonitorServerPause::Holder::HotBackup);
}

// What the write chain reads of the window; it shows its messages through
// the window's job host.
class HotBackupJobWindow : public HotBackupWriteJob::Window
{
public:
    HotBackupJobWindow(MainWindow* window, MainWindowPrivate& d)
        : window(window)
        , d(d)
    {
    }

    // Both device lists are handed out by reference, so the job sees changes to them at once and
    // should not keep device pointers across a project change.
    const QList<DeviceBaseInfo*>& projectDevices() const override { return d.m_deviceList; }
    const QList<DeviceBaseInfo*>& onlineDevices() const override { return d.m_onlineDeviceList; }
    bool isOnlineMode() const override { return d.m_isOnline; }
    QStringList loadedPortKeys() const override { return d.m_loadedPortKeys; }
    DeviceDataAdapter* adapter() const override { return DeviceDataAdapter::getInstance(); }
    void recordsChanged() override
    {
        window->distributeBackupRecords();
        window->updateBackupPortItems();
    }
    // Null when the window asked for has already been deleted; the casts give both branches one
    // common type.
    QWidget* waitParent(bool fromTable) const override
    {
        return fromTable ? static_cast<QWidget*>(d.m_pHotBackUpDialog.data())
                         : static_cast<QWidget*>(d.m_pGraphicalHotBackup.data());
    }
    // Deletes the windows that slot_closeHotBKWindows had to leave because the job was busy. If
    // the table is closed in the middle of a write, it is deleted here and the pause can then end.
    // A window opened since has reset the closed flag and stays.
    void writeEnded() override
    {
        if (d.m_hotBackupWindowsClosed && !d.m_hotBackupJob->isWriting()) {
            delete d.m_pHotBackUpDialog;
            delete d.m_pGraphicalHotBackup;
        }
        releasePauseIfDone(window, d);
    }

private:
    MainWindow* window;
    MainWindowPrivate& d;
};

} // namespace

void MainWindowPrivate::createHotBackupJob()
{
    m_hotBackupWindow = std::make_unique<HotBackupJobWindow>(q, *this);
    // The job keeps working through the adapter made above, so the adapter has to exist first and
    // must live as long as the job. The backup records must exist by now too.
    m_hotBackupJob = std::make_unique<HotBackupWriteJob>(*m_pBackup, *this, *m_hotBackupWindow);
}

void MainWindow::rebuildLoadedPortKeys(QList<ScreenDataInEditZone*>* screens)
{
    // Emptied before the null check, so without sent screen data no port counts as loaded.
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
            // Many cabinets hang on one port but give a single key: ten on the same port add one
            // entry, in the order in which ports are first met.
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
        // The first device in list order whose model has a capability record decides; later
        // devices are not looked at.
        for (const DeviceBaseInfo* device : devices) {
            if (device && caps.value(device->getDevModelID()))
                return caps.value(device->getDevModelID());
        }
    }
    // One default record shared by all calls, so the editor gets a record even without a known
    // model. The owner deletes it, which makes the QPointer null, and a later call creates a new
    // one.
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
    // Can be deleted at once because the callers here are reached from the button, the guide or
    // the table, not from a signal of the editor itself.
    delete d.m_pGraphicalHotBackup;
    // Reset for the new editor; otherwise the end of a write still running from before would
    // delete it.
    d.m_hotBackupWindowsClosed = false;
    window->rebuildLoadedPortKeys(d.m_sendJob.sentScreenData());
    auto* editor = new GraphicalHotBackup(window);
    d.m_pGraphicalHotBackup = editor;
    editor->setServerProxy(window->hotBackupProxy());
    editor->setLoadedPortList(d.m_loadedPortKeys);
    editor->setOnline(d.m_isOnline);
    editor->setBackupInfo(d.m_pBackup->roles(), d.m_hotBackupJob->portStates());
    return editor;
}

// Wired once the editor holds its devices (and, on a switch, once the user agreed).
void connectGraphicalHotBackup(MainWindow* window, GraphicalHotBackup* editor)
{
    // Qt::UniqueConnection works only with member functions, not with lambdas, so these targets
    // have to stay slots of the window.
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
    // With the guide switched on this only shows it, and slot_hotBackUpGuiderVisible opens the
    // editor afterwards. Without a configuration the editor opens directly.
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
        // The guide reports "don't show again" while the setting holds "visible", hence the
        // negation. It is saved at once, so the choice does not depend on a later save.
        config->setHotBackUpGuiderWidgetVisible(!dontShowAgain);
        saveSettings();
    }
    openGraphicalHotBackup(HotBackupEntries::hasNonGraphical(d->m_deviceList, d->m_pBackup->records()));
}

void MainWindow::openGraphicalHotBackup(bool notGraphical)
{
    GraphicalHotBackup* editor = newGraphicalHotBackup(this, *d);
    // The editor receives its devices before it is connected, so signals it might send while
    // filling reach no slot.
    editor->setDevices(d->m_deviceList, d->m_pBackup->records(), editorCapability(d->m_deviceList, this), notGraphical);
    connectGraphicalHotBackup(this, editor);
    editor->show();
    editor->resetViewScroll();
    editor->updateLanguage();
    // The reference of the next mirror reset.
    d->m_pBackup->copyRecords(d->m_pBackup->writtenRecords());
    // Switching from the editor to the table holds a second time under the same holder while a
    // single release follows at the end, so the pause has to go by holder, not by count.
    monitorPause().hold(MonitorServerPause::Holder::HotBackup);
}

void MainWindow::openHotBackupTable()
{
    // Only the former table is deleted. The editor may be the sender that led here and is still
    // inside its own signal.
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
    // Pairs that the editor can show are taken over without a question; otherwise the switch
    // starts it empty after the user agrees.
    if (!HotBackupEntries::hasNonGraphical(d->m_deviceList, d->m_pBackup->records())) {
        editor->setDevices(d->m_deviceList, d->m_pBackup->records(), capability, false);
    } else {
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), tr("该备份数据不支持切换，继续切换，数据会清空，是否继续？"), tr("是"), tr("否"));
        // 1 is the answer that continues. On any other the table is shown again, and the new
        // editor stays hidden and unconnected until the next opening or closing removes it.
        if (answer != 1) {
            if (d->m_pHotBackUpDialog) {
                d->m_pHotBackUpDialog->show();
                d->m_pHotBackUpDialog->updateLanguage();
            }
            return;
        }
        // An empty pair list goes to the editor only; the stored records are not changed by the
        // switch itself.
        editor->setDevices(d->m_deviceList, {}, capability, false);
    }
    connectGraphicalHotBackup(this, editor);
    // Shown before the table goes, so that the pause sees a window open.
    editor->show();
    editor->resetViewScroll();
    editor->updateLanguage();
    if (d->m_pHotBackUpDialog)
        d->m_pHotBackUpDialog->close();
    // Closing the table can run slot_closeHotBKWindows, so the flag is cleared after that call and
    // not before.
    d->m_hotBackupWindowsClosed = false;
}

void MainWindow::slot_SendHotBackUpInfo(QList<BackInfo*>* list, QString port, QList<BackInfo*> all, bool online)
{
    Q_UNUSED(all)
    Q_UNUSED(online)
    QMap<QString, QList<BackInfo*>*> map;
    map.insert(port, list);
    // The table has no roles to write. Clearing them keeps roles from an earlier write of the
    // editor out of this one.
    d->m_pBackup->setRolesToWrite({});
    d->m_hotBackupJob->write(map, true);
}

void MainWindow::slot_backInfoData(QMap<QString, QList<BackInfo*>*> entries,
                                   QMap<DeviceBaseInfo*, enumDevMStypeReult> roles)
{
    // Set before the write starts, because write receives only the entries and not the roles.
    d->m_pBackup->setRolesToWrite(roles);
    d->m_hotBackupJob->write(entries, false);
}

void MainWindow::slot_closeHotBKWindows()
{
    // The editor closes itself after its switch to the table form has opened
    // the table: that table stays, and so does whatever it writes later.
    QObject* from = sender();
    // The sender is left out, since it may still count as visible while it reports its closing.
    const bool otherOpen =
        (d->m_pHotBackUpDialog && d->m_pHotBackUpDialog.data() != from && d->m_pHotBackUpDialog->isVisible())
        || (d->m_pGraphicalHotBackup && d->m_pGraphicalHotBackup.data() != from && d->m_pGraphicalHotBackup->isVisible());
    // A call without a sender is treated as closing everything. On a switch the other form is
    // visible, so the flag stays clear and a later write does not delete it.
    if (!from || !otherOpen) {
        d->m_hotBackupWindowsClosed = true;
        d->m_pBackup->setHotBackupWindowsClosing(true);
    }
    // When the job is still busy the windows are kept, as they may be parents of its wait dialogs;
    // writeEnded deletes them then.
    if (!d->m_hotBackupJob->isBusy()) {
        // Nothing runs: the closed windows go at once (later, out of their own slot).
        for (QWidget* w : {static_cast<QWidget*>(d->m_pHotBackUpDialog.data()),
                           static_cast<QWidget*>(d->m_pGraphicalHotBackup.data())}) {
            // Only hidden windows go, so the form that was just switched to survives.
            if (w && !w->isVisible())
                w->deleteLater();
        }
    }
    releasePauseIfDone(this, *d);
}
