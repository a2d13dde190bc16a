// The start window's hand-over of a new design, the cabinet board of the
// project's cabinet types and the device drawer's entries.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "AppGuider.h"
#include "BackupRecords.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDrawerController.h"
#include "DeviceLists.h"
#include "DevicePlacement.h"
#include "DeviceRefresh.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceCapability.h"
#include "Drawer.h"
#include "ExportModels.h"
#include "KvTabWidget.h"
#include "DrawerItem.h"
#include "ProjectConfig.h"
#include "ScreenDataInEditZone.h"
#include "ScreenColorParamConfig.h"
#include "SceneView.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "WidgetControllBoard.h"

#include <QFileInfo>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

// Takes a new design over from the start window and keeps the cabinet board and the device drawer
// in step with it. The start window's signals end in createNewProject, which empties the old
// project, sets the mode and cabinet types, builds cabinets and devices, and then fills drawer,
// scene and port loads in that order. The private data d holds what these steps share: the project
// and online device lists, the cabinet buttons and the current device and port. A press on a
// cabinet button ends in on_notifyAddCabinetModel, which prepares the current view for placing
// that type.
constexpr int OnlinePortRowHeight = 74;
// Height of one drawer entry; resizeDeviceDrawer also uses it offline for a row of up to four
// ports.
constexpr int DrawerItemHeight = 52;

} // namespace

// Wires both directions between the start window and this one, then copies the start window's
// language and server state over. The bool pointers in the signals carry the answer back to the
// emitter, so they need a direct call: with a queued one the emitter would read the result before
// the lambda has run.
void MainWindow::attachStartWindow(AppGuider* guider)
{
    d->checkConnection(connect(guider, &AppGuider::signal_offLineDevices, this,
                               [this](ScreenCreateParam param, bool autoLine, bool* created) {
                                   const bool done = createNewProject(param, autoLine, false);
                                   if (created)
                                       *created = done;
                               }),
                       "guider.signal_offLineDevices");
    // Differs from the offline signal above only in the last argument, which makes
    // createNewProject lay the design out on online devices.
    d->checkConnection(connect(guider, &AppGuider::signal_addCabinets, this,
                               [this](ScreenCreateParam param, bool autoLine, bool* created) {
                                   const bool done = createNewProject(param, autoLine, true);
                                   if (created)
                                       *created = done;
                               }),
                       "guider.signal_addCabinets");
    d->checkConnection(connect(guider, &AppGuider::signal_openProject, this,
                               [this](const QString& path, bool* opened) {
                                   const bool done = openProject(path);
                                   if (opened)
                                       *opened = done;
                               }),
                       "guider.signal_openProject");
    d->checkConnection(connect(guider, &AppGuider::signal_screenDataList, this,
                               [this](const QList<ScreenDataInEditZone*>& screens,
                                      const QList<DeviceBaseInfo*>& devices, bool* opened) {
                                   const bool done = openOnlineScreenConfig(screens, devices);
                                   if (opened)
                                       *opened = done;
                               }),
                       "guider.signal_screenDataList");
    d->checkConnection(connect(guider, &AppGuider::signal_saveProject, this, &MainWindow::slot_startSaveProject),
                       "guider.signal_saveProject");
    d->checkConnection(connect(guider, &AppGuider::signal_serverConnected, this, &MainWindow::setServerConnected),
                       "guider.signal_serverConnected");
    // The combo is only brought in line with a language already applied elsewhere; the texts are
    // updated last, once the new language is set.
    d->checkConnection(connect(guider, &AppGuider::signal_languageApplied, this,
                               [this](const QString& language) {
                                   setCurrentLanguage(language);
                                   selectLanguageItem(language);
                                   updateLanguage();
                               }),
                       "guider.signal_languageApplied");
    // Exit only hides the window and sets the closing flag; nothing is deleted here.
    d->checkConnection(connect(guider, &AppGuider::signal_exit, this,
                               [this] {
                                   d->m_closing = true;
                                   hide();
                               }),
                       "guider.signal_exit");
    d->checkConnection(connect(this, &MainWindow::signal_close, guider, &AppGuider::slot_screenConfigWndClosed),
                       "window.signal_close");
    d->checkConnection(connect(this, &MainWindow::signal_languageChanged, guider, &AppGuider::slot_languageChanged),
                       "window.signal_languageChanged(guider)");
    // The project page's New: the start window's new-design form.
    d->checkConnection(connect(this, &MainWindow::signal_createProject, guider, &AppGuider::slot_createScreenConfigWnd),
                       "window.signal_createProject");
    // The combo needs its entries before one of them can be selected.
    fillLanguageCombo(guider->languageList());
    selectLanguageItem(guider->currentLanguage());
    setCurrentLanguage(guider->currentLanguage());
    setServerConnected(guider->isServerConnected());
    guider->setWorkWindow(this);
    // The stored function can outlive the start window. The QPointer turns null when that window
    // is deleted, and the function then answers false instead of calling into it.
    QPointer<AppGuider> start(guider);
    d->m_reviveServer = [start] { return start && start->checkServerConnection(); };
}

// Brings the window back to having no screens, devices or port selection. The screens and drawer
// entries go first because their cabinets and items refer to the devices, which are deleted
// further down. The backup pair records are not freed here; createNewProject does that itself.
void MainWindow::clearProject()
{
    d->m_editedBesideUndo = false;
    removeAllScreenTabs();
    if (d->m_pDeviceDrawer)
        d->m_pDeviceDrawer->clearDrawerItems();
    // Each device is taken out of the other lists while it still exists, since qDeleteAll below
    // leaves no valid pointer to compare or use.
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList))
        d->m_deviceLists->dropDeviceReferences(device);
    // Nothing keyed by the devices may outlive them.
    d->m_pBackup->onlineDevices().clear();
    d->m_pBackup->roles().clear();
    d->m_pBackup->pendingRoles().clear();
    qDeleteAll(d->m_deviceList);
    d->m_deviceList.clear();
    d->m_placement->clearOffsets();
    d->m_exportModels->releaseExportModels();
    // The device it pointed to was deleted with the list above; -1 for the port means that none is
    // chosen.
    d->m_pCurrentDevice = nullptr;
    d->m_currentPortIndex = -1;
}

// Returns false in two places with different effects: without a first cabinet type nothing has
// been changed yet, while a failing addDefaultScreen comes after the old project has been cleared.
bool MainWindow::createNewProject(const ScreenCreateParam& param, bool autoLine, bool online)
{
    // Checked before clearProject, so that a refused design leaves the open project as it was.
    // Only the first entry has to exist; setCabinetList skips null entries further on.
    if (param.cabinetList.isEmpty() || !param.cabinetList.first()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("没有选择箱体，不能创建工程。"), tr("确定"));
        return false;
    }
    clearProject();
    BackupRecords::freeRecords(d->m_pBackup->records());
    if (d->m_pScreenColorParamConfig)
        d->m_pScreenColorParamConfig->clearColorParams();
    d->m_newProject = true;
    d->m_screenCreateParam = param;
    setAutoLine(autoLine);
    const QFileInfo project(param.projectFile);
    // An empty path leaves the project's name and folder unchanged. Only the last suffix is cut
    // off: "/work/wall.v2.abc" gives the name "wall.v2" and the folder "/work".
    if (!param.projectFile.isEmpty()) {
        d->m_pProjectConfig->setProject(project.completeBaseName());
        d->m_pProjectConfig->setPath(project.absolutePath());
    }
    setWindowTitle(getProjectName() + QStringLiteral("-") + d->m_windowTitleText);
    setOnlineMode(online);
    setCabinetList(param.cabinetList);
    if (!addDefaultScreen())
        return false;

    QList<CabinetInfo*> cabinets;
    QList<DeviceBaseInfo*> devices;
    // An online design is laid out on the devices the server reports.
    if (online && d->m_onlineDeviceList.isEmpty() && d->m_pScreenInfPublisher)
        takeOnlineDevices(d->m_pScreenInfPublisher->getDeviceList());
    // Second source, used only when the screen publisher is absent or had no devices to give.
    if (online && d->m_onlineDeviceList.isEmpty())
        d->m_deviceRefresh->takeAdapterDevices();
    // Fills both lists with new objects that this method has to pass on or delete.
    buildNewScreenCabinets(param, cabinets, devices);
    if (online) {
        // Online, the devices made for the layout are thrown away and the project takes the
        // reported ones. Offline, the project's list takes them over, and clearProject deletes
        // them later.
        qDeleteAll(devices);
        devices.clear();
        setProjectDevices(d->m_onlineDeviceList);
    } else {
        d->m_deviceList.append(devices);
    }
    // Only an offline design gets default backup pairs. An online one asks for a backup read with
    // the device refresh below.
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
        addDeviceDrawerItem(d->m_pDeviceDrawer, device, false, false);
        if (!online)
            addDefaultBackupPair(device);
    }
    // The first device's first usable port is the wiring target.
    d->m_newProject = true;
    d->m_currentPortIndex = -1;
    selectDeviceByIndex(0);
    if (ScreenScene* scene = currentScene()) {
        scene->loadCabinets(cabinets);
        if (!d->m_deviceList.isEmpty())
            scene->setCurrentPortInfo(d->m_structCabinet, true);
        scene->updateScreenData();
    }
    // The cabinet infos only carry the layout into the scene, so loadCabinets must not keep these
    // pointers. They are deleted here also when there was no current scene to load them.
    qDeleteAll(cabinets);
    updatePortLoads(false);
    // A new online design starts from the screens the hardware holds.
    if (online && d->m_pScreenInfPublisher && d->m_pScreenInfPublisher->getScreenDataList())
        keepHardwareScreenData(*d->m_pScreenInfPublisher->getScreenDataList());
    // The drawer's port rows and the cabinets' online state follow the read.
    if (online && !d->m_onlineDeviceList.isEmpty()) {
        // Requested before the refresh starts, so that this very refresh is the one followed by
        // the backup read.
        d->m_deviceRefresh->readBackupAfterNextRefresh();
        refreshAllDevices();
    }
    d->m_pToolTabWidget->setCurrentIndex(2);
    showMaximizedOnScreen();
    // The views know their size only once shown.
    QTimer::singleShot(0, this, &MainWindow::zoomAllViewsToFit);
    return true;
}

// ---- cabinet board ----------------------------------------------------------

void MainWindow::setCabinetList(const QList<CabinetData*>& cabinets)
{
    // The old entries are deleted before the new list is read, so the caller must not pass the
    // config's own entries. The config then gets copies, and the passed objects stay with the
    // caller.
    qDeleteAll(d->m_pProjectConfig->cabinetEntries());
    d->m_pProjectConfig->cabinetEntries().clear();
    qDeleteAll(d->m_cabinetButtons);
    d->m_cabinetButtons.clear();
    for (CabinetData* cabinet : cabinets) {
        if (cabinet)
            addCabinetButton(cabinet);
    }
    // Skips null entries just as the button loop does, so that button and config entry share one
    // index. For A, null, B both lists hold A at 0 and B at 1.
    for (CabinetData* cabinet : cabinets) {
        if (cabinet)
            d->m_pProjectConfig->cabinetEntries().append(new CabinetData(*cabinet));
    }
    // The board's former buttons were deleted above, so it gets the complete new list in one call.
    if (d->m_pControlBoard) {
        QList<QWidget*> items;
        for (CabinetButton* button : qAsConst(d->m_cabinetButtons))
            items.append(button);
        d->m_pControlBoard->setCabinetDataList(items);
    }
}

// Copies all the type's data into the button, which can then announce its type without the
// CabinetData it was made from. The button goes into m_cabinetButtons, through which
// setCabinetList deletes it.
void MainWindow::addCabinetButton(CabinetData* cabinet)
{
    auto* button = new CabinetButton(d->m_cabinetButtonParent, BtnCabinetType);
    button->setFixedSize(44, 40);
    d->checkConnection(
        connect(button, &CabinetButton::notifyAddCabineModel, this, &MainWindow::on_notifyAddCabinetModel),
        "cabinetButton.notifyAddCabineModel");
    button->setCabinetName(cabinet->getCabinet());
    button->setCabinetSize(cabinet->getWidth(), cabinet->getheight());
    button->setMakerName(cabinet->getFactory());
    button->setCabinetuisize(cabinet->getcabinetsize());
    button->setCabinetuiHsize(cabinet->getcabinetHsize());
    button->setCabinetweight(cabinet->getcabinetweight());
    button->setCabinetpower(cabinet->getcabinetpower());
    button->setCabinetVoltage(cabinet->getcabinetVoltage());
    button->setCabinetPointspace(cabinet->getcabinetPointspace());
    button->setConfigFilePath(cabinet->getFilePath());
    d->m_cabinetButtons.append(button);
}

void MainWindow::on_controlBoardCabinets(int index)
{
    // value() yields null for a negative or too large index, so a board position without a button
    // does nothing.
    CabinetButton* button = d->m_cabinetButtons.value(index, nullptr);
    if (!button)
        return;
    // The size the button shows; its port record is filled only for the
    // drawer's read-back types.
    emit button->notifyAddCabineModel(QSize(button->cabinetWidth(), button->cabinetHeight()), button->getMakerName(),
                                      button->getCabinetName(), button->getCabinetuisize(),
                                      button->getCabinetuiHsize(), button->getCabinetweight(),
                                      button->getCabinetpower(), button->getCabinetVoltage(),
                                      button->getCabinetPointspace(), button->getConfigFilePath());
}

// A cabinet type chosen on the board: the current screen places cabinets
// of it where the user clicks or drags.
void MainWindow::on_notifyAddCabinetModel(QSize size, QString factory, QString name, float uiSize, float uiHSize,
                                          float weight, int power, int voltage, float pitch, QString configPath)
{
    // The path is a parameter only because the button's signal carries it; placing cabinets does
    // not need it.
    Q_UNUSED(configPath)
    SceneView* view = currentView();
    ScreenScene* scene = currentScene();
    if (!view || !scene)
        return;
    // Leaves before the view is touched, so its mode and the type chosen earlier stay as they are.
    if (scene->isEditDisabled()) {
        setStatusBarMsg(tr("当前屏已禁止编辑，不能添加箱体。"), false);
        return;
    }
    view->setAddRowFlag(false);
    // Mode, size and type data are set together; leaving one out would mix the new type with
    // values of the one chosen before.
    view->setSceneMode(AddCabinetMode);
    view->setAddCabinetSize(size, -1);
    view->setAddCabinetInfo(factory, name, uiSize, uiHSize, weight, power, voltage, pitch);
    view->setAddCabinetFlag(false);
    showCurrentDeviceFrames(false);
}

// ---- device drawer ----------------------------------------------------------

void MainWindow::addDeviceDrawerItem(Drawer* drawer, DeviceBaseInfo* device, bool expanded, bool pressed)
{
    if (!drawer || !device)
        return;
    auto* item = new DrawerItem(drawer);
    item->setSettingsWhileOffline(DeviceDrawerController::settingsWhileOffline(device->getDevModelID()));
    // Only state 1 counts as online; any other value shows the device as offline.
    item->setBOnline(device->getDevOnlineState() == 1);
    item->setWorkSpaceisShow(expanded);
    item->setDrawItemPressed(pressed);
    item->setIsVisibleScrollBar(true);
    // The device's own port count is the fallback. A known model with send properties replaces it
    // by the larger of its network and coaxial counts, so 4 and 2 give 4. The number is used only
    // for the drawer's height.
    int ports = device->getPortCount();
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
        if (const DeviceCapability* capability = capabilities.value(device->getDevModelID(), nullptr)) {
            if (capability->m_sendProperty)
                ports = qMax(capability->m_sendProperty->getNetCount(), capability->m_sendProperty->getCoaxialCount());
        }
    }
    item->setDeviceName(DeviceDrawerController::drawerItemName(device));
    item->setDevicePortName(device->getCommPortName(), true);
    // The cast passes the ID on as a signed byte, so 255 arrives as -1.
    item->setSenderIndex(static_cast<signed char>(device->getDeviceID()));
    item->setMoudelID(device->getDevModelID());
    d->m_drawer->connectDrawerItem(item);
    fillDrawerItemPorts(item, device->getDevModelID());
    // Added before the resize, which counts the drawer's entries and would otherwise miss this
    // one.
    drawer->addDrawerItem(item);
    resizeDeviceDrawer(ports);
}

// Sets the height from the number of entries and the ports of one device, not the sum over all
// devices. The last call decides, so after several additions the last device's port count applies.
void MainWindow::resizeDeviceDrawer(int ports)
{
    if (!d->m_pDeviceDrawer)
        return;
    const int items = d->m_pDeviceDrawer->drawerItemList().size();
    ports = qMax(0, ports);
    // Online each port has its own row: 4 ports and 1 entry give 4 * 74 + 52 = 348. Offline four
    // ports share a row, rounded up: 6 ports and 1 entry give 52 * (2 + 1) + 12 = 168.
    const int height = d->m_isOnline ? ports * OnlinePortRowHeight + items * DrawerItemHeight
                                  : DrawerItemHeight * ((ports + 3) / 4 + items) + 12;
    d->m_pDeviceDrawer->setFixedHeight(height);
}

void MainWindow::updateDeviceDrawerItem(const QString& portName, int index, bool online)
{
    const QList<DrawerItem*> items = d->m_pDeviceDrawer->drawerItemList();
    // The index is the position in the drawer; one outside the list is ignored, as when the drawer
    // has been cleared meanwhile.
    if (index < 0 || index >= items.size())
        return;
    items.at(index)->setBOnline(online);
    items.at(index)->setDevicePortName(portName, true);
}
