/*
 * Keeps the entries of the device drawer in step with the project's devices and with the window's
 * current device and port. An entry and a device belong together when model, port name and device
 * index agree, and both lookups rest on that triple. An entry's content has one of two types, port
 * rows online and offline port entries otherwise, so code that walks ports first asks for the
 * mode. Ports are pressed from code by emitting the port's own signal, while the press handlers
 * leave one port marked and record it as the current one. Port positions count from 0 here, but
 * the port items number themselves from 1.
 */
#include "DeviceDrawerController.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceToolWidget.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "EditToolWidget.h"
#include "JobHost.h"
#include "KvToolButton.h"
#include "OfflinePortItemContentFrame.h"
#include "OfflinePortItemFrame.h"
#include "RowLineItem.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "sendProperty.h"

#include <QCoreApplication>
#include <QScrollArea>

namespace {

constexpr int DrawerBackupModel = 0x7302;
constexpr int DrawerVisibleRows = 4;
// Stands for a known model that gives no port count, as distinct from the -1 of an unknown model.
constexpr int DrawerNoPorts = 255;

// Null for a model that is not in the map as well as for a missing collection, so callers must
// test the result.
DeviceCapability* drawerCapabilityOf(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    return collection ? collection->getDeviceCapMap().value(modelId, nullptr) : nullptr;
}

// The cast yields null when the entry is empty or holds offline ports, so asking for the wrong
// kind gives an empty list and callers need only their bounds checks.
QList<RowLineItem*> drawerRowsOf(const DrawerItem* item)
{
    auto* content = item ? qobject_cast<DrawerItemContent*>(item->getItem()) : nullptr;
    return content ? content->lsRowLineItems() : QList<RowLineItem*>();
}

QList<OfflinePortItemFrame*> drawerEntriesOf(const DrawerItem* item)
{
    auto* content = item ? qobject_cast<OfflinePortItemContentFrame*>(item->getItem()) : nullptr;
    return content ? content->lsOfflinePortItems() : QList<OfflinePortItemFrame*>();
}

} // namespace

DeviceDrawerController::DeviceDrawerController(JobHost& host, Window& window)
    : m_host(host)
    , m_window(window)
{
}

// Takes the first count that is not -1, in the order Ethernet, coaxial, fibre: counts of -1, 4 and
// 2 give 4. A count of 0 is a valid answer and ends the search. portKindOfModel tests in the same
// order, so that kind and count describe the same connector; change both together.
int DeviceDrawerController::modelPortCount(int modelId) const
{
    const DeviceCapability* capability = drawerCapabilityOf(modelId);
    if (!capability)
        return -1;
    const sendProperty* send = capability->m_sendProperty;
    if (!send)
        return DrawerNoPorts;
    if (send->getNetCount() != -1)
        return send->getNetCount();
    if (send->getCoaxialCount() != -1) {
        // The backup model's port count depends on how it is wired; the
        // project's own device of that model knows it.
        if (modelId == DrawerBackupModel) {
            // The first project device of this model decides. Without one, the count from the
            // capability below is used.
            for (const DeviceBaseInfo* device : m_window.projectDevices()) {
                if (device && device->getDevModelID() == DrawerBackupModel)
                    return device->getPortCount();
            }
        }
        return send->getCoaxialCount();
    }
    if (send->getFibreCount() != -1)
        return send->getFibreCount();
    return DrawerNoPorts;
}

// The values 0 to 2 are cast to ItemType when the ports are made, so they must stay in line with
// that enumeration. 3 means a known model without ports, -1 an unknown model.
int DeviceDrawerController::portKindOfModel(int modelId) const
{
    const DeviceCapability* capability = drawerCapabilityOf(modelId);
    if (!capability)
        return -1;
    const sendProperty* send = capability->m_sendProperty;
    if (!send)
        return 3;
    if (send->getNetCount() != -1)
        return 0;
    if (send->getCoaxialCount() != -1)
        return 1;
    if (send->getFibreCount() != -1)
        return 2;
    return 3;
}

void DeviceDrawerController::connectDrawerItem(DrawerItem* item)
{
    m_window.connectDrawerItem(item);
}

// Sized for the coaxial ports first, then the Ethernet ones; online the
// drawer shows at most four rows of a device and scrolls the rest.
void DeviceDrawerController::resizeDrawerForItem(DrawerItem* item)
{
    if (!item)
        return;
    const DeviceCapability* capability = drawerCapabilityOf(item->getMoudelID());
    if (!capability)
        return;
    const sendProperty* send = capability->m_sendProperty;
    // Remains -1 for a model that has neither coaxial nor Ethernet ports, and is handed to the
    // window like that. With 16 ports the window receives 4 online and 16 offline.
    int count = -1;
    if (send && send->getCoaxialCount() != -1)
        count = modelPortCount(item->getMoudelID());
    else if (send && send->getNetCount() != -1)
        count = send->getNetCount();
    if (m_window.isOnlineMode() && count > DrawerVisibleRows)
        count = DrawerVisibleRows;
    m_window.resizeDeviceDrawer(count);
}

void DeviceDrawerController::fillDrawerItemPorts(DrawerItem* item, int modelId)
{
    if (!item || !drawerCapabilityOf(modelId))
        return;
    const int kind = portKindOfModel(modelId);
    // A model without ports would report 255 here, and that many rows would be built. Turned into
    // -1, the count makes the online loop below run zero times and the height come out as 0.
    const int count = kind == 3 ? -1 : modelPortCount(modelId);
    item->removeItem();
    if (!m_window.isOnlineMode()) {
        // Made in its place: moved into the styled drawer, the ports made
        // beforehand would be styled a second time.
        auto* frame = new OfflinePortItemContentFrame(item->scrollArea()->viewport());
        frame->addPortItem(count, static_cast<ItemType>(kind));
        m_host.checkConnection(connect(frame, &OfflinePortItemContentFrame::signal_portItemPressed, item,
                                       &DrawerItem::slot_itemContentPortItemPressed),
                               "offlinePorts.signal_portItemPressed");
        item->addItem(frame);
        // Offline the area takes the full height of the frame, without the limit of four rows, so
        // it is set only after the ports have been added.
        item->setScrollAreaHeight(count > 0 ? frame->height() : 0);
        return;
    }
    DrawerItemContent* content = newPortRows(item);
    // Rows are numbered from 1; the press handler subtracts 1 to get back to the index.
    for (int port = 1; port <= count; ++port)
        content->addRowLineItem(port, static_cast<ItemType>(kind), QList<StructCabinet>());
    showPortRows(item, content, count);
}

// Returns an empty, connected container that is not yet the entry's content. The caller adds the
// rows and then hands it to showPortRows, which puts it into the entry and sets the height.
DrawerItemContent* DeviceDrawerController::newPortRows(DrawerItem* item)
{
    // Made in its place, as the offline ports: rows made beforehand would be
    // styled a second time as they move into the styled drawer.
    auto* content = new DrawerItemContent(item->scrollArea()->viewport());
    m_host.checkConnection(connect(content, &DrawerItemContent::signal_ItemContentPortItemPressed, item,
                                   &DrawerItem::on_itemContentPortItemPressed),
                           "drawerContent.signal_ItemContentPortItemPressed");
    m_window.connectPortRows(content);
    return content;
}

void DeviceDrawerController::showPortRows(DrawerItem* item, DrawerItemContent* content, int rows)
{
    content->setToolTipText(QCoreApplication::translate("MainWindow", "鼠标滚动可操作"));
    item->addItem(content);
    rows = qMax(0, rows);
    // Three rows give three row heights, sixteen give four and the rest is scrolled. A negative
    // count was raised to 0 above, so the area collapses instead of getting a negative height.
    item->setScrollAreaHeight(rows <= DrawerVisibleRows ? rows * m_portRowHeight : DrawerVisibleRows * m_portRowHeight);
}

// Inverse of projectDeviceOfDrawerItem; both compare the same three values and must change
// together, or an entry and its device stop finding each other. The sender index is narrowed to a
// signed char to match the device ID, so an index of 255 compares as -1.
DrawerItem* DeviceDrawerController::findDrawerItem(const DeviceBaseInfo* device) const
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!device || !drawer)
        return nullptr;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (DrawerItem* item : items) {
        if (item->getMoudelID() == device->getDevModelID() && item->getDevicePortName() == device->getCommPortName()
            && static_cast<signed char>(item->getSenderIndex()) == device->getDeviceID())
            return item;
    }
    return nullptr;
}

DeviceBaseInfo* DeviceDrawerController::projectDeviceOfDrawerItem(const DrawerItem* item) const
{
    if (!item)
        return nullptr;
    for (DeviceBaseInfo* device : m_window.projectDevices()) {
        if (device->getDevModelID() == item->getMoudelID() && device->getCommPortName() == item->getDevicePortName()
            && device->getDeviceID() == static_cast<signed char>(item->getSenderIndex()))
            return device;
    }
    return nullptr;
}

void DeviceDrawerController::on_selectedCurrentItem(DrawerItem* item)
{
    // A device frame in edit mode keeps its device selected.
    if (ScreenScene* scene = m_host.currentScene()) {
        if (scene->isDeviceEditMode())
            return;
    }
    selectDevice(item, true);
}

void DeviceDrawerController::selectDevice(DrawerItem* item, bool showFrames)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!item || !drawer)
        return;
    const int before = drawer->getSelectItem();
    const int index = drawer->getItemIndexByDrawerItem(item);
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (DrawerItem* each : items)
        each->setDrawItemPressed(false);
    item->setDrawItemPressed(true);
    resizeDrawerForItem(item);
    // An entry without a model is still marked as pressed, but the current device and its
    // capability stay as they were.
    if (item->getMoudelID() == -1)
        return;
    m_pSelectedDeviceCapability = drawerCapabilityOf(item->getMoudelID());
    m_window.setCurrentDevice(projectDeviceOfDrawerItem(item));
    // An entry that matches no project device clears the current device and ends here, before the
    // new-project flag is taken, so the flag still applies to the next selection.
    if (!m_window.currentDevice())
        return;
    // Every selection that gets here ends the new project's first one.
    const bool newProject = m_window.takeNewProject();
    // The flag was read into a variable first because inside this condition a changed index would
    // short-circuit the call. Selecting the same entry again in a project that is not new presses
    // nothing, which keeps the port chosen earlier. If no port is enabled, the index is -1 and
    // pressPortItem ignores it.
    if (before != index || newProject) {
        pressPortItem(drawer->getSelectItem(), firstEnabledPortIndex());
    }
    // A press just above may have shown the frames already, but without selecting cabinets; this
    // call asks for that too.
    if (showFrames && !m_host.sceneViews().isEmpty())
        showCurrentDeviceFrames(true);
}

// Selection from code: unlike on_selectedCurrentItem, it does not ask whether a device frame is
// being edited, and it passes false so that the device's cabinets are not selected on the screens.
void DeviceDrawerController::selectDeviceByIndex(int index)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer || index == -1)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    if (index < 0 || index >= items.size())
        return;
    selectDevice(items.at(index), false);
    highlightDrawerItem(index);
}

void DeviceDrawerController::highlightDrawerItem(int index)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    // Moves only the drawer's own selection; the current device and port are left alone. The index
    // goes to the drawer unchecked, and just the resizing below depends on its being in range.
    drawer->setSelectItemByIndex(index);
    const QList<DrawerItem*> items = drawer->drawerItemList();
    if (index >= 0 && index < items.size())
        resizeDrawerForItem(items.at(index));
}

// Both indices count from 0, and one that is negative or too large makes the call do nothing, the
// frames on the screens included.
void DeviceDrawerController::pressPortItem(int itemIndex, int portIndex)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer || itemIndex < 0 || portIndex < 0)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    if (itemIndex >= items.size() || !items.at(itemIndex)->getItem())
        return;
    DrawerItem* item = items.at(itemIndex);
    if (m_window.isOnlineMode()) {
        const QList<RowLineItem*> rows = drawerRowsOf(item);
        if (portIndex >= rows.size())
            return;
        // Emitted on the row's behalf, so whatever is connected to a press by the user runs here
        // as well, before the frames are refreshed below.
        emit rows.at(portIndex)->signal_portItemPressed(rows.at(portIndex));
    } else {
        const QList<OfflinePortItemFrame*> entries = drawerEntriesOf(item);
        if (portIndex >= entries.size())
            return;
        emit entries.at(portIndex)->signal_portItemPressed(entries.at(portIndex));
    }
    if (!m_host.sceneViews().isEmpty())
        showCurrentDeviceFrames(false);
}

// Searches the entry the drawer has selected, not the current device's. With the first port
// disabled and the second enabled the result is 1. It is -1 without a drawer, a selection, content
// or an enabled port.
int DeviceDrawerController::firstEnabledPortIndex() const
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return -1;
    const int selected = drawer->getSelectItem();
    const QList<DrawerItem*> items = drawer->drawerItemList();
    if (selected < 0 || selected >= items.size() || !items.at(selected)->getItem())
        return -1;
    if (m_window.isOnlineMode()) {
        const QList<RowLineItem*> rows = drawerRowsOf(items.at(selected));
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->getItemIsEnabled())
                return i;
        }
        return -1;
    }
    const QList<OfflinePortItemFrame*> entries = drawerEntriesOf(items.at(selected));
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->getItemIsEnabled())
            return i;
    }
    return -1;
}

void DeviceDrawerController::setPortItemDisabled(int itemIndex, int portIndex, bool disabled)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer || itemIndex < 0 || portIndex < 0)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    if (itemIndex >= items.size())
        return;
    // Only a change of state: the kit draws an entry enabled again as
    // released, which would drop the look of the pressed port.
    if (m_window.isOnlineMode()) {
        const QList<RowLineItem*> rows = drawerRowsOf(items.at(itemIndex));
        // The comparison holds exactly when the present state is the opposite of the wanted one:
        // an enabled port (true) asked to be disabled (true) changes, while an enabled port asked
        // to stay enabled (false) is left untouched.
        if (portIndex < rows.size() && rows.at(portIndex)->getItemIsEnabled() == disabled)
            rows.at(portIndex)->setItemDisabled(disabled);
    } else {
        const QList<OfflinePortItemFrame*> entries = drawerEntriesOf(items.at(itemIndex));
        if (portIndex < entries.size() && entries.at(portIndex)->getItemIsEnabled() == disabled)
            entries.at(portIndex)->setItemDisabled(disabled);
    }
}

// Every port is usable except those that serve as the backup side of a
// hot-backup pair of the project.
void DeviceDrawerController::updateBackupPortItems()
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (int i = 0; i < items.size(); ++i) {
        const int ports
            = m_window.isOnlineMode() ? drawerRowsOf(items.at(i)).size() : drawerEntriesOf(items.at(i)).size();
        // Everything is enabled first and the backup ports are disabled afterwards, so a port
        // whose pair has been removed becomes usable again. In the reverse order this pass would
        // undo the marks.
        for (int port = 0; port < ports; ++port)
            setPortItemDisabled(i, port, false);
    }
    for (auto it = m_window.backupRecords().records().constBegin(); it != m_window.backupRecords().records().constEnd();
         ++it) {
        if (!it.value())
            continue;
        for (const BackInfo* pair : qAsConst(*it.value())) {
            if (!pair)
                continue;
            for (int i = 0; i < items.size(); ++i) {
                const DrawerItem* item = items.at(i);
                // A pair names its backup side by port name and device only, so the model plays no
                // part in this match. SLVPort is used directly as a position counted from 0, and
                // one beyond the entry's ports is ignored by setPortItemDisabled.
                if (item->getDevicePortName() == pair->SLVComName
                    && static_cast<signed char>(item->getSenderIndex()) == pair->SLVDevice)
                    setPortItemDisabled(i, pair->SLVPort, true);
            }
        }
    }
}

void DeviceDrawerController::on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!item || !row || !drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    // The rows of all entries are released, not just this one's, because the drawer as a whole
    // shows a single pressed port. The pressed row is among them, so it must be marked after the
    // loop.
    for (const DrawerItem* each : items) {
        for (RowLineItem* other : drawerRowsOf(each))
            other->setItemReleased();
    }
    row->setItemPressed();
    takePressedPort(item, row->portIndex() - 1);
}

// The pressed port becomes the current port of the window and of the
// current screen.
void DeviceDrawerController::takePressedPort(const DrawerItem* item, int portIndex)
{
    // A reference, so the assignments below change the window's own record; fields that are not
    // assigned keep their former values. The record has to be filled before it is passed to the
    // current screen.
    StructCabinet& port = m_window.currentPort();
    port.deviceType = item->getMoudelID();
    port.portName = item->getDevicePortName();
    port.deviceIndex = static_cast<signed char>(item->getSenderIndex());
    port.portIndex = portIndex;
    port.onlineState = item->getBOnline() ? 1 : 0;
    if (const DeviceBaseInfo* device = projectDeviceOfDrawerItem(item))
        port.deviceName = device->getDeviceName();
    if (ScreenScene* scene = m_host.currentScene())
        scene->setCurrentPortInfo(port, false);
    m_window.setCurrentPortIndex(portIndex);
}

// Offline counterpart of on_itemContentPortItemPressed: the same steps on the offline entries,
// with the port number again reduced by 1, so port 1 is recorded as index 0.
void DeviceDrawerController::slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!item || !entry || !drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (const DrawerItem* each : items) {
        for (OfflinePortItemFrame* other : drawerEntriesOf(each))
            other->setItemReleased();
    }
    entry->setItemPressed();
    takePressedPort(item, entry->portIndex() - 1);
}

void DeviceDrawerController::on_notifyChangedPortInfo(StructCabinet cabinet)
{
    // The view returns to select mode even when no entry matches the cabinet afterwards.
    if (SceneView* view = m_window.currentView())
        view->setSceneMode(SelectMode);
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (const DrawerItem* item : items) {
        // Both indices are narrowed to signed char, so that values stored in different widths
        // still compare equal. The first matching entry ends the search, even if the port index
        // lies outside its rows.
        if (item->getMoudelID() != cabinet.deviceType || item->getDevicePortName() != cabinet.portName
            || static_cast<signed char>(item->getSenderIndex()) != static_cast<signed char>(cabinet.deviceIndex))
            continue;
        const QList<RowLineItem*> rows = drawerRowsOf(item);
        if (cabinet.portIndex >= 0 && cabinet.portIndex < rows.size())
            emit rows.at(cabinet.portIndex)->signal_portItemPressed(rows.at(cabinet.portIndex));
        return;
    }
}

void DeviceDrawerController::slot_selectPortChanged(const StructCabinet& port)
{
    // A temporary device that carries just the identifying values, made so that the device's own
    // comparison operator can do the matching.
    DeviceBaseInfo wanted;
    wanted.setDevModelID(port.deviceType);
    wanted.setCommPortName(port.portName);
    wanted.setDeviceID(static_cast<signed char>(port.deviceIndex));
    for (int i = 0; i < m_window.projectDevices().size(); ++i) {
        if (*m_window.projectDevices().at(i) == wanted) {
            // The position in the project's list serves as the drawer index, so the drawer must
            // keep its entries in the order of the project's devices.
            pressPortItem(i, port.portIndex);
            return;
        }
    }
}

// Goes through all screens, since a device can have a frame on several of them; a screen without a
// frame for the device is passed over. Frames of the other devices are switched off, so that only
// the current device's remain shown.
void DeviceDrawerController::showCurrentDeviceFrames(bool selectCabinets)
{
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        ScreenScene* scene = view->getScreenScene();
        for (DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
            DeviceControl* frame = view->deviceControl(device);
            if (!frame)
                continue;
            if (device == m_window.currentDevice()) {
                frame->showDevice(true, selectCabinets);
                // Set before the signal goes out, so that a receiver asking the scene for its
                // current frame already gets the new one.
                scene->setCurrDeviceControl(frame);
                emit scene->signal_deviceSelectChanged(
                    CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? OperateRotate : OperateOffset);
            } else {
                frame->showDevice(false);
            }
        }
    }
    // Reported once, after the frames on all screens are settled, and for the current screen
    // alone.
    if (ScreenScene* scene = m_host.currentScene())
        m_window.onSelectionChanged(scene);
}

// The hardware tools of the device tab; refresh and reconnect stay usable.
// A tool whose work is not there yet stays disabled.
void DeviceDrawerController::setHardwareToolsEnabled(bool enabled)
{
    if (!m_window.deviceTools())
        return;
    // Recognises an unfinished tool by the end of its tooltip. The text and its translation
    // context must therefore match those the tooltip was made with, or such a tool would be
    // enabled.
    const QString later = QCoreApplication::translate("MainWindow", "此功能尚未提供。");
    DeviceToolWidget* tools = m_window.deviceTools();
    const auto apply = [&](const QWidget* button, void (DeviceToolWidget::*setter)(bool)) {
        // Holds back enabling only; a request to disable goes through to every tool in the list
        // below.
        if (enabled && button && button->toolTip().endsWith(later))
            return;
        (tools->*setter)(enabled);
    };
    apply(tools->getHotBackBtn(), &DeviceToolWidget::setHotBackBtnEnabled);
    apply(tools->getToolFactoryBtn(), &DeviceToolWidget::setToolFactoryBtnEnabled);
    apply(tools->getApertureBtn(), &DeviceToolWidget::setApertureBtnEnabled);
    apply(tools->getBrightnessAdjustBtn(), &DeviceToolWidget::setBrightnessAdjustBtnEnabled);
    apply(tools->getMultiBatchBtn(), &DeviceToolWidget::setMultiBatchBtnEnabled);
}

// Also true when there are no screens at all.
bool DeviceDrawerController::allScreensEmpty() const
{
    const QList<SceneView*> views = m_host.sceneViews();
    for (const SceneView* view : views) {
        if (!view->isSceneEmpty())
            return false;
    }
    return true;
}

void DeviceDrawerController::updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent)
{
    if (!item || !device)
        return;
    // The identifying values are written before any ports are rebuilt, because filling reads the
    // model back from the entry and the backup marks are matched by its port name and sender
    // index.
    item->setDevicePortName(device->getCommPortName(), false);
    item->setMoudelID(device->getDevModelID());
    item->setSenderIndex(device->getDeviceID());
    item->setSettingsWhileOffline(settingsWhileOffline(device->getDevModelID()));
    item->setBOnline(device->getDevOnlineState() == 1);
    Drawer* drawer = m_window.deviceDrawer();
    if (!keepContent && drawer) {
        // Rebuilds the ports of all entries, not just this one's. The new ports know nothing of
        // the hot-backup pairs, hence the update that follows. With keepContent the existing ports
        // and their pressed look survive.
        for (DrawerItem* each : drawer->drawerItemList())
            fillDrawerItemPorts(each, each->getMoudelID());
        updateBackupPortItems();
    }
    item->setDeviceName(drawerItemName(device));
}

bool DeviceDrawerController::settingsWhileOffline(int modelId)
{
    // The plug-in's models (their settings button also tells one that it
    // cannot be set offline); sending cards have none offline.
    const DeviceCapability* capability = drawerCapabilityOf(modelId);
    return capability && (capability->IsSupportKrelay || capability->IsSupportOfflineKrelay);
}

QString DeviceDrawerController::drawerItemName(const DeviceBaseInfo* device)
{
    QString name;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        if (const DeviceCapability* capability = collection->getDeviceCapMap().value(device->getDevModelID(), nullptr))
            name = capability->Name;
    }
    // Device IDs count from 0 and are shown from 1: ID 0 of a model named "X" reads "X-1". An
    // unknown model leaves the name empty, and the text starts with the hyphen. The device is used
    // without a test, so it must not be null.
    return name + QLatin1Char('-') + QString::number(int(device->getDeviceID()) + 1);
}
