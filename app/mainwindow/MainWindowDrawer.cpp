// The device drawer: port rows of the drawer items, device and port
// selection, and the states of the backup ports.

#include "MainWindow.h"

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
#include "KvToolButton.h"
#include "OfflinePortItemContentFrame.h"
#include "OfflinePortItemFrame.h"
#include "RowLineItem.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "sendProperty.h"

namespace {

// Fills the drawer's items with port rows, ties each item to a project device and carries a port
// press on to the scenes. An item and a device belong together when model, port name and sender
// index agree. m_isOnline decides which kind of row an item holds, so code that touches rows has
// one branch for each mode. A press, by hand or through pressPortItem, ends in one of two handlers
// that set m_structCabinet and m_currentPortIndex together. Rows number their ports from 1, the
// stored indices from 0.
constexpr int BackupModel = 0x7302;
// Limits both the drawer's height and an item's scroll area online, so the two stay in step.
constexpr int MaxVisibleRows = 4;
// The answer for a known model that declares no ports, as against -1 for an unknown model. It is
// not a number of rows: fillDrawerItemPorts checks the port kind first to keep it out of its loop.
constexpr int NoPorts = 255;

// Null when there is no collection or the model is not in it, so callers must check. value() does
// not add an entry for an unknown model.
DeviceCapability* capabilityOf(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    return collection ? collection->getDeviceCapMap().value(modelId, nullptr) : nullptr;
}

// A null item, an item without content and one with offline content all give an empty list,
// because qobject_cast yields null for them. Callers can loop over the result without checks of
// their own.
QList<RowLineItem*> rowsOf(const DrawerItem* item)
{
    auto* content = item ? qobject_cast<DrawerItemContent*>(item->getItem()) : nullptr;
    return content ? content->lsRowLineItems() : QList<RowLineItem*>();
}

// The offline counterpart of rowsOf; an item filled online gives an empty list here.
QList<OfflinePortItemFrame*> entriesOf(const DrawerItem* item)
{
    auto* content = item ? qobject_cast<OfflinePortItemContentFrame*>(item->getItem()) : nullptr;
    return content ? content->lsOfflinePortItems() : QList<OfflinePortItemFrame*>();
}

} // namespace

// ---- port counts --------------------------------------------------------------

int MainWindow::modelPortCount(int modelId) const
{
    // The first declared count wins, in the order Ethernet, coaxial, fibre, with -1 meaning not
    // declared. Ethernet -1 and coaxial 4 give 4; an Ethernet count of 0 is declared and gives 0.
    const DeviceCapability* capability = capabilityOf(modelId);
    if (!capability)
        return -1;
    const sendProperty* send = capability->m_sendProperty;
    if (!send)
        return NoPorts;
    if (send->getNetCount() != -1)
        return send->getNetCount();
    if (send->getCoaxialCount() != -1) {
        // The backup model's port count depends on how it is wired; the
        // project's own device of that model knows it.
        if (modelId == BackupModel) {
            // The first project device of this model decides. If the project has none, the count
            // from the capability is used.
            for (const DeviceBaseInfo* device : m_deviceList) {
                if (device && device->getDevModelID() == BackupModel)
                    return device->getPortCount();
            }
        }
        return send->getCoaxialCount();
    }
    if (send->getFibreCount() != -1)
        return send->getFibreCount();
    return NoPorts;
}

// Tests the counts in the same order as modelPortCount, and must go on doing so, or the kind would
// describe other ports than the count. 0 is Ethernet, 1 coaxial, 2 fibre, 3 no ports and -1 an
// unknown model.
int MainWindow::portKindOfModel(int modelId) const
{
    const DeviceCapability* capability = capabilityOf(modelId);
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

// ---- drawer item content ---------------------------------------------------------

void MainWindow::connectDrawerItem(DrawerItem* item)
{
    // Connect an item once, when it is made. Connecting it again would run each handler twice for
    // one press.
    checkConnection(connect(item, &DrawerItem::signals_selectedCurrentItem, this, &MainWindow::on_selectedCurrentItem),
                    "drawerItem.signals_selectedCurrentItem");
    checkConnection(connect(item, &DrawerItem::signal_ItemContentPortItemPressed, this,
                            &MainWindow::on_itemContentPortItemPressed),
                    "drawerItem.signal_ItemContentPortItemPressed");
    checkConnection(connect(item, &DrawerItem::signal_offlineItemContentPortItemPressed, this,
                            &MainWindow::slot_offlineItemContentPortItemPressed),
                    "drawerItem.signal_offlineItemContentPortItemPressed");
    checkConnection(connect(item, &DrawerItem::signal_deleteItem, this, &MainWindow::on_deleteDeviceItem),
                    "drawerItem.signal_deleteItem");
    checkConnection(connect(item, &DrawerItem::signal_notifySettings, this, &MainWindow::on_curDeviceSettings),
                    "drawerItem.signal_notifySettings");
}

// Sized for the coaxial ports first, then the Ethernet ones; online the
// drawer shows at most four rows of a device and scrolls the rest.
void MainWindow::resizeDrawerForItem(DrawerItem* item)
{
    if (!item)
        return;
    const DeviceCapability* capability = capabilityOf(item->getMoudelID());
    if (!capability)
        return;
    const sendProperty* send = capability->m_sendProperty;
    int count = -1;
    if (send && send->getCoaxialCount() != -1)
        count = modelPortCount(item->getMoudelID());
    else if (send && send->getNetCount() != -1)
        count = send->getNetCount();
    // Offline the full count stands: 16 ports size the drawer for 16 rows, but for 4 when online.
    if (m_isOnline && count > MaxVisibleRows)
        count = MaxVisibleRows;
    resizeDeviceDrawer(count);
}

// Replaces the item's content with fresh rows for the model. An unknown model returns before
// removeItem, so the old rows stay in that case. The press signal is connected to the item, which
// passes it on to the window through connectDrawerItem.
void MainWindow::fillDrawerItemPorts(DrawerItem* item, int modelId)
{
    if (!item || !capabilityOf(modelId))
        return;
    const int kind = portKindOfModel(modelId);
    // For a model without ports modelPortCount answers 255, which would build 255 rows. -1 builds
    // none instead.
    const int count = kind == 3 ? -1 : modelPortCount(modelId);
    item->removeItem();
    if (!m_isOnline) {
        auto* frame = new OfflinePortItemContentFrame;
        frame->addPortItem(count, static_cast<ItemType>(kind));
        checkConnection(connect(frame, &OfflinePortItemContentFrame::signal_portItemPressed, item,
                                &DrawerItem::slot_itemContentPortItemPressed),
                        "offlinePorts.signal_portItemPressed");
        item->addItem(frame);
        item->setScrollAreaHeight(count > 0 ? frame->height() : 0);
        return;
    }
    auto* content = new DrawerItemContent(nullptr);
    // Ports are numbered from 1 here, which is why the press handler takes 1 off. A count of -1 or
    // 0 skips the loop.
    for (int port = 1; port <= count; ++port)
        content->addRowLineItem(port, static_cast<ItemType>(kind), QList<StructCabinet>());
    checkConnection(connect(content, &DrawerItemContent::signal_ItemContentPortItemPressed, item,
                            &DrawerItem::on_itemContentPortItemPressed),
                    "drawerContent.signal_ItemContentPortItemPressed");
    checkConnection(connect(content, &DrawerItemContent::signal_notifyChangedPortInfo, this,
                            &MainWindow::on_notifyChangedPortInfo),
                    "drawerContent.signal_notifyChangedPortInfo");
    checkConnection(connect(content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel, this,
                            &MainWindow::on_notifyAddBeenTakenCabinetModel),
                    "drawerContent.signal_notifyAddBeenTakenCabinetModel");
    content->setToolTipText(tr("鼠标滚动可操作"));
    item->addItem(content);
    // Turns -1 into 0, so the scroll area cannot get a negative height. Two ports give two row
    // heights, 16 ports give four.
    const int rows = qMax(0, count);
    item->setScrollAreaHeight(rows <= MaxVisibleRows ? rows * m_portRowHeight : MaxVisibleRows * m_portRowHeight);
}

// ---- keys between drawer items and devices -------------------------------------------

DrawerItem* MainWindow::findDrawerItem(const DeviceBaseInfo* device) const
{
    if (!device || !m_pDeviceDrawer)
        return nullptr;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    for (DrawerItem* item : items) {
        // The sender index is cast because a device's ID is signed: 255 on the item has to compare
        // as -1. projectDeviceOfDrawerItem makes the same three comparisons the other way round;
        // change both together, or an item and its device no longer find each other.
        if (item->getMoudelID() == device->getDevModelID() && item->getDevicePortName() == device->getCommPortName()
            && static_cast<signed char>(item->getSenderIndex()) == device->getDeviceID())
            return item;
    }
    return nullptr;
}

DeviceBaseInfo* MainWindow::projectDeviceOfDrawerItem(const DrawerItem* item) const
{
    if (!item)
        return nullptr;
    for (DeviceBaseInfo* device : m_deviceList) {
        if (device->getDevModelID() == item->getMoudelID() && device->getCommPortName() == item->getDevicePortName()
            && device->getDeviceID() == static_cast<signed char>(item->getSenderIndex()))
            return device;
    }
    return nullptr;
}

// ---- selection ---------------------------------------------------------------------

void MainWindow::on_selectedCurrentItem(DrawerItem* item)
{
    // A device frame in edit mode keeps its device selected.
    if (ScreenScene* scene = currentScene()) {
        if (scene->isDeviceEditMode())
            return;
    }
    selectDevice(item, true);
}

// Marks the item as pressed, makes its device current and presses a port if the selection changed.
// showFrames decides whether the device's frames are then shown with their cabinets selected.
void MainWindow::selectDevice(DrawerItem* item, bool showFrames)
{
    if (!item || !m_pDeviceDrawer)
        return;
    const int before = m_pDeviceDrawer->getSelectItem();
    const int index = m_pDeviceDrawer->getItemIndexByDrawerItem(item);
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    // Releases each item before one is pressed, so two items do not look selected at once.
    for (DrawerItem* each : items)
        each->setDrawItemPressed(false);
    item->setDrawItemPressed(true);
    resizeDrawerForItem(item);
    // An item without a model can look pressed, but the current device and port stay as they were.
    if (item->getMoudelID() == -1)
        return;
    m_pSelectedDeviceCapability = capabilityOf(item->getMoudelID());
    // Becomes null when the project has no device for this item. The former device is then no
    // longer current, and neither a port nor a frame follows.
    m_pCurrentDevice = projectDeviceOfDrawerItem(item);
    if (!m_pCurrentDevice)
        return;
    // A new project needs its first port press even if the index is unchanged: with item 0
    // selected before and after, the index alone would not cause one. The flag is cleared first,
    // so it works once.
    if (before != index || m_newProject) {
        m_newProject = false;
        pressPortItem(m_pDeviceDrawer->getSelectItem(), firstEnabledPortIndex());
    }
    if (showFrames && !m_sceneViews.isEmpty())
        showCurrentDeviceFrames(true);
}

void MainWindow::selectDeviceByIndex(int index)
{
    if (!m_pDeviceDrawer || index == -1)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    if (index < 0 || index >= items.size())
        return;
    // Passes false so that choosing a device from code does not go on to select its cabinets, as a
    // click on the item does.
    selectDevice(items.at(index), false);
    highlightDrawerItem(index);
}

void MainWindow::highlightDrawerItem(int index)
{
    if (!m_pDeviceDrawer)
        return;
    // Runs before the range check, so an index such as -1 still reaches the drawer; just the
    // resizing needs an existing item.
    m_pDeviceDrawer->setSelectItemByIndex(index);
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    if (index >= 0 && index < items.size())
        resizeDrawerForItem(items.at(index));
}

// Presses a port from code. Indices out of range and an item without content are ignored without a
// message, so a caller cannot tell from here whether a port was pressed.
void MainWindow::pressPortItem(int itemIndex, int portIndex)
{
    if (!m_pDeviceDrawer || itemIndex < 0 || portIndex < 0)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    if (itemIndex >= items.size() || !items.at(itemIndex)->getItem())
        return;
    DrawerItem* item = items.at(itemIndex);
    if (m_isOnline) {
        const QList<RowLineItem*> rows = rowsOf(item);
        if (portIndex >= rows.size())
            return;
        // Emitting the row's own signal takes the same way as a press by the user, so the handler
        // sets the current port and the look of the rows. Within one thread the handlers have
        // finished when emit returns, and the frames below are shown for the new port.
        emit rows.at(portIndex)->signal_portItemPressed(rows.at(portIndex));
    } else {
        const QList<OfflinePortItemFrame*> entries = entriesOf(item);
        if (portIndex >= entries.size())
            return;
        emit entries.at(portIndex)->signal_portItemPressed(entries.at(portIndex));
    }
    if (!m_sceneViews.isEmpty())
        showCurrentDeviceFrames(false);
}

// Works on the drawer's selected item, not on m_pCurrentDevice. If the first of three ports is
// disabled as a backup port, the answer is 1; with no enabled port it is -1, which pressPortItem
// ignores.
int MainWindow::firstEnabledPortIndex() const
{
    if (!m_pDeviceDrawer)
        return -1;
    const int selected = m_pDeviceDrawer->getSelectItem();
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    if (selected < 0 || selected >= items.size() || !items.at(selected)->getItem())
        return -1;
    if (m_isOnline) {
        const QList<RowLineItem*> rows = rowsOf(items.at(selected));
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->getItemIsEnabled())
                return i;
        }
        return -1;
    }
    const QList<OfflinePortItemFrame*> entries = entriesOf(items.at(selected));
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->getItemIsEnabled())
            return i;
    }
    return -1;
}

void MainWindow::setPortItemDisabled(int itemIndex, int portIndex, bool disabled)
{
    if (!m_pDeviceDrawer || itemIndex < 0 || portIndex < 0)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    if (itemIndex >= items.size())
        return;
    // Only a change of state: the kit draws an entry enabled again as
    // released, which would drop the look of the pressed port.
    if (m_isOnline) {
        const QList<RowLineItem*> rows = rowsOf(items.at(itemIndex));
        // Enabled equal to disabled means that the row is in the opposite of the wanted state. An
        // enabled row (true) asked to be disabled (true) is changed; one already disabled (false)
        // is left alone.
        if (portIndex < rows.size() && rows.at(portIndex)->getItemIsEnabled() == disabled)
            rows.at(portIndex)->setItemDisabled(disabled);
    } else {
        const QList<OfflinePortItemFrame*> entries = entriesOf(items.at(itemIndex));
        if (portIndex < entries.size() && entries.at(portIndex)->getItemIsEnabled() == disabled)
            entries.at(portIndex)->setItemDisabled(disabled);
    }
}

// Every port is usable except those that serve as the backup side of a
// hot-backup pair of the project.
void MainWindow::updateBackupPortItems()
{
    if (!m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    // Enables all ports first, so that a port whose backup pair was removed becomes usable again.
    // The pairs still on record are then disabled in the second pass; the other order would undo
    // them.
    for (int i = 0; i < items.size(); ++i) {
        const int ports = m_isOnline ? rowsOf(items.at(i)).size() : entriesOf(items.at(i)).size();
        for (int port = 0; port < ports; ++port)
            setPortItemDisabled(i, port, false);
    }
    for (auto it = m_pBackup->records().constBegin(); it != m_pBackup->records().constEnd(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo* pair : qAsConst(*it.value())) {
            if (!pair)
                continue;
            for (int i = 0; i < items.size(); ++i) {
                // The pair names its device by port name and index, without the model, so the
                // model is not compared here. SLVPort counts from 0: a value of 1 disables the row
                // of port 2. A port beyond the rows is ignored by setPortItemDisabled.
                const DrawerItem* item = items.at(i);
                if (item->getDevicePortName() == pair->SLVComName
                    && static_cast<signed char>(item->getSenderIndex()) == pair->SLVDevice)
                    setPortItemDisabled(i, pair->SLVPort, true);
            }
        }
    }
}

void MainWindow::on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row)
{
    if (!item || !row || !m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    // Releases the rows of all items, not just this one, because one port is current for the whole
    // drawer.
    for (const DrawerItem* each : items) {
        for (RowLineItem* other : rowsOf(each))
            other->setItemReleased();
    }
    row->setItemPressed();
    m_structCabinet.deviceType = item->getMoudelID();
    m_structCabinet.portName = item->getDevicePortName();
    m_structCabinet.deviceIndex = static_cast<signed char>(item->getSenderIndex());
    // The row of port 1 gives index 0. m_currentPortIndex below gets the same value; the two must
    // not drift apart, since pressSelectedPort reads one and the scenes get the other.
    m_structCabinet.portIndex = row->portIndex() - 1;
    m_structCabinet.onlineState = item->getBOnline() ? 1 : 0;
    if (const DeviceBaseInfo* device = projectDeviceOfDrawerItem(item))
        m_structCabinet.deviceName = device->getDeviceName();
    if (ScreenScene* scene = currentScene())
        scene->setCurrentPortInfo(m_structCabinet, false);
    m_currentPortIndex = row->portIndex() - 1;
}

// Does for the offline entries what on_itemContentPortItemPressed does for the online rows. Both
// fill the same fields of m_structCabinet, so a field added to one is needed in the other.
void MainWindow::slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry)
{
    if (!item || !entry || !m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    for (const DrawerItem* each : items) {
        for (OfflinePortItemFrame* other : entriesOf(each))
            other->setItemReleased();
    }
    entry->setItemPressed();
    m_structCabinet.deviceType = item->getMoudelID();
    m_structCabinet.portName = item->getDevicePortName();
    m_structCabinet.deviceIndex = static_cast<signed char>(item->getSenderIndex());
    m_structCabinet.portIndex = entry->portIndex() - 1;
    m_structCabinet.onlineState = item->getBOnline() ? 1 : 0;
    if (const DeviceBaseInfo* device = projectDeviceOfDrawerItem(item))
        m_structCabinet.deviceName = device->getDeviceName();
    if (ScreenScene* scene = currentScene())
        scene->setCurrentPortInfo(m_structCabinet, false);
    m_currentPortIndex = entry->portIndex() - 1;
}

// Follows a port change reported by the drawer's online rows: finds the item by its three keys and
// presses the port there. The current view returns to select mode first, even when no item
// matches.
void MainWindow::on_notifyChangedPortInfo(StructCabinet cabinet)
{
    if (SceneView* view = currentView())
        view->setSceneMode(SelectMode);
    if (!m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    for (const DrawerItem* item : items) {
        if (item->getMoudelID() != cabinet.deviceType || item->getDevicePortName() != cabinet.portName
            || static_cast<signed char>(item->getSenderIndex()) != static_cast<signed char>(cabinet.deviceIndex))
            continue;
        const QList<RowLineItem*> rows = rowsOf(item);
        if (cabinet.portIndex >= 0 && cabinet.portIndex < rows.size())
            emit rows.at(cabinet.portIndex)->signal_portItemPressed(rows.at(cabinet.portIndex));
        // The keys name one device, so the search ends at the first match, also when the port
        // index lies outside its rows.
        return;
    }
}

void MainWindow::slot_selectPortChanged(const StructCabinet& port)
{
    // A temporary device that carries just the keys, made so that the search can use the
    // comparison of DeviceBaseInfo.
    DeviceBaseInfo wanted;
    wanted.setDevModelID(port.deviceType);
    wanted.setCommPortName(port.portName);
    wanted.setDeviceID(static_cast<signed char>(port.deviceIndex));
    for (int i = 0; i < m_deviceList.size(); ++i) {
        if (*m_deviceList.at(i) == wanted) {
            // The position in m_deviceList is used as the position in the drawer, so both lists
            // must keep the same order, or another device's port would be pressed.
            pressPortItem(i, port.portIndex);
            return;
        }
    }
}

// Shows the frames of the current device in each view and calls showDevice(false) on those of the
// other project devices. With no current device, none is shown.
void MainWindow::showCurrentDeviceFrames(bool selectCabinets)
{
    for (SceneView* view : qAsConst(m_sceneViews)) {
        ScreenScene* scene = view->getScreenScene();
        for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
            // A view need not have a frame for each device; such a device is passed over.
            DeviceControl* frame = view->deviceControl(device);
            if (!frame)
                continue;
            if (device == m_pCurrentDevice) {
                frame->showDevice(true, selectCabinets);
                scene->setCurrDeviceControl(frame);
                // Tells the scene's listeners whether this device model is to be rotated or moved
                // by offsets. It comes after setCurrDeviceControl, so a listener that asks the
                // scene finds the new frame.
                emit scene->signal_deviceSelectChanged(CommonFunction::isDeviceSurpportRotation(device->getDevModelID())
                                                           ? OperateRotate
                                                           : OperateOffset);
            } else {
                frame->showDevice(false);
            }
        }
    }
    // Runs once, after the frames of all views are set, so the window reacts to the finished
    // selection and not to each step.
    if (ScreenScene* scene = currentScene())
        onSelectionChanged(scene);
}

// The hardware tools of the device tab; refresh and reconnect stay usable.
// A tool whose work is not there yet stays disabled.
void MainWindow::setHardwareToolsEnabled(bool enabled)
{
    if (!m_pDeviceToolWidget)
        return;
    // The end of a button's tooltip is the mark of a tool that is not available yet. The sentence
    // must stay the same as the one in the tooltips, translation included, or such a tool would be
    // enabled.
    const QString later = tr("此功能尚未提供。");
    DeviceToolWidget* tools = m_pDeviceToolWidget;
    // The tooltip matters just for enabling; a call with false reaches the setter of each tool. A
    // null button skips the check and its setter is still called.
    const auto apply = [&](const QWidget* button, void (DeviceToolWidget::*setter)(bool)) {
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

// One scene with content is enough for false. With no views at all the answer is true.
bool MainWindow::allScreensEmpty() const
{
    for (const SceneView* view : m_sceneViews) {
        if (!view->isSceneEmpty())
            return false;
    }
    return true;
}
