/*
 * Lists devices in a drawer, one entry per port, and keeps m_deviceMap (port name to records by
 * device ID), the entries built from it and the device announced to the panes in step. Server
 * events and list changes alter the map, then entries are rebuilt or kept, and restoreSelection
 * brings back the selection from the records' available flags. Checking a box asks the adapter for
 * a read and marks the record pending; the answer announces it, and a failure goes back to the
 * device shown before. Removed records must leave the shown, pending and adapter state before they
 * are deleted.
 */
#include "BrowseDeviceTreeWidget.h"

#include "CustomMegBox.h"

#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "DrawItemContentKrelay.h"
#include "Drawer.h"
#include "DrawerItemKrelay.h"
#include "EventArgs.h"
#include "GUserDataLogUtils.h"
#include "KRelayGlobals.h"
#include "KRelayListTables.h"
#include "Loger/Loger.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "SendCardforKrelayAccessor.h"

#include <QVBoxLayout>

namespace krelay {

namespace {

// Port, model and device ID must all agree, so another model answering under the same port and ID
// counts as a different device.
bool sameDevice(const DeviceBaseInfo& a, const DeviceBaseInfo& b)
{
    return a.getCommPortName() == b.getCommPortName() && a.getDevModelID() == b.getDevModelID()
        && a.getDeviceID() == b.getDeviceID();
}

// Null when the entry is null, has no content yet or holds content of another type; callers have
// to test the result.
DrawItemContentKrelay* contentOf(DrawerItem* entry)
{
    return entry ? qobject_cast<DrawItemContentKrelay*>(entry->widgetContent()) : nullptr;
}

// The map is returned by value but its pointers are the shared records, so a flag set through the
// result changes the record itself. An entry of another type yields an empty map.
QMap<int, DeviceSendCardParas*> devicesOf(DrawerItem* entry)
{
    auto* krelay = qobject_cast<DrawerItemKrelay*>(entry);
    return krelay ? krelay->devices() : QMap<int, DeviceSendCardParas*>();
}

QString portOf(DrawerItem* entry)
{
    auto* krelay = qobject_cast<DrawerItemKrelay*>(entry);
    return krelay ? krelay->portName() : QString();
}

} // namespace

BrowseDeviceTreeWidget::BrowseDeviceTreeWidget(int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_size(width, height)
{
    setFixedWidth(width);
    setObjectName(QStringLiteral("BrowseDeviceTreeWidget"));
    // The selector names this object, so the rule does not reach the child frames; it matches only
    // while the object name set above stays the same.
    setStyleSheet(QStringLiteral("QFrame#BrowseDeviceTreeWidget{border-radius:0px;}"));
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // With a direct connection the slot runs inside the adapter's emit, in the emitting thread,
    // and has finished when the emit returns.
    connect(adapter, &DeviceDataAdapterForKrelay::sig_notifyRegisterErrEvent, this,
            &BrowseDeviceTreeWidget::slot_notifyRegisterErrEvent, Qt::DirectConnection);
    connect(adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController, this,
            &BrowseDeviceTreeWidget::slot_completeConnectAllController, Qt::DirectConnection);
    connect(adapter, &DeviceDataAdapterForKrelay::sig_autoUpdateController, this,
            &BrowseDeviceTreeWidget::slot_autoUpdateController, Qt::DirectConnection);
    // Once, for the tree's life: a connection per selection would announce
    // one read as many times as devices were chosen.
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChange, Qt::UniqueConnection);
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheivedFailed, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed, Qt::UniqueConnection);
}

BrowseDeviceTreeWidget::~BrowseDeviceTreeWidget() = default;

// ---- building ---------------------------------------------------------------------------

DeviceSendCardParas* BrowseDeviceTreeWidget::representative(const QMap<int, DeviceSendCardParas*>& devices,
                                                            bool firstBuild) const
{
    // A null result means the port has nothing to be judged by: callers then neither list it nor
    // let it be selected.
    if (devices.isEmpty())
        return nullptr;
    DeviceSendCardParas* record = nullptr;
    // On the first build and while online only key 0 speaks for the port. If that key is absent or
    // null, the port has no representative even when other keys hold records.
    if (firstBuild || KRelayGlobals::isOnline()) {
        record = devices.value(0, nullptr);
    } else {
        // The highest device still there: a device gone keeps its key.
        for (auto it = devices.constEnd(); it != devices.constBegin() && !record;)
            record = (--it).value();
    }
    // Callers read the capability's country or name without a further test, so a record without a
    // capability is turned into null here.
    return record && record->getDeviceCapability() ? record : nullptr;
}

// Ports without any key get no entry. A port whose keys all hold null would pass this test; the
// callers filter those out through representative.
void BrowseDeviceTreeWidget::addEntry(const QString& portName, const QMap<int, DeviceSendCardParas*>& devices)
{
    if (devices.isEmpty())
        return;
    auto* entry = new DrawerItemKrelay(portName, devices, m_drawer);
    connect(entry, &DrawerItem::signals_selectedCurrentItem, this, &BrowseDeviceTreeWidget::slot_selectCurrentItem);
    connect(entry, &DrawerItem::signal_checkAllItemContent, this, &BrowseDeviceTreeWidget::slot_checkAllItemContent);
    connect(entry, &DrawerItem::signal_drawItemContentStateChandged, this,
            &BrowseDeviceTreeWidget::slot_drawItemContentStateChandged);
    connect(entry, &DrawerItem::signal_currentCheckBoxCheck, this, &BrowseDeviceTreeWidget::slot_currentCheckBoxCheck);
    connect(entry, &DrawerItem::signal_checkAllHasClicked, this, &BrowseDeviceTreeWidget::slot_checkAllHasClicked);
    // Sets m_lastContent, which addContentWidget takes below, so the content has to be created
    // first.
    createEntryContent(entry);
    entry->initHeader();
    entry->setWidgetVisible(false);
    entry->setDrawItemPressed(false);
    entry->setCheckAllVisible(true);
    entry->setBVisibleScrolArea(false);
    entry->addContentWidget(m_lastContent);
    // Appended to both lists in the same order, because an index found in the drawer is used on
    // m_entries and the other way round; entriesMatchMap also compares the two.
    m_entries.append(entry);
    m_drawer->addDrawerItem(entry);
}

// Leaves its result in m_lastContent. Key presses and releases reach the boxes through this
// widget's signals, and state changes travel from the content to its entry.
void BrowseDeviceTreeWidget::createEntryContent(DrawerItem* entry)
{
    m_lastContent = DrawItemContentKrelay::create(entry, devicesOf(entry));
    connect(this, &BrowseDeviceTreeWidget::sigKeyPress, m_lastContent, &DrawItemContentKrelay::slot_keyPressEvent);
    connect(this, &BrowseDeviceTreeWidget::sigKeyRelease, m_lastContent, &DrawItemContentKrelay::slot_keyReleaseEvent);
    connect(m_lastContent, &DrawItemContentKrelay::signal_itemStateChandged, entry, &DrawerItem::slot_itemStateChandged);
}

// An index of -1 means no entry is expanded, which gives the height of the headers alone.
// Otherwise the content height of that entry is added, provided it is expanded.
void BrowseDeviceTreeWidget::updateTreeSize(int index)
{
    if (!m_drawer)
        return;
    const int width = m_size.width();
    const int count = m_drawer->drawerItemList().size();
    const int spacing = m_drawer->pVBoxlayout() ? m_drawer->pVBoxlayout()->spacing() : 0;
    if (index == -1) {
        m_drawer->setFixedSize(width, krelayDrawerHeight(count, spacing, -1, false, 0));
    } else {
        setFixedSize(width, 0);
        m_drawer->setFixedSize(width, 0);
        DrawerItem* entry = m_drawer->drawerItemList().value(index, nullptr);
        const bool expanded = entry && entry->getWorkSpaceIsShow();
        // Counts as 0 for a collapsed entry, an index out of range or an entry without content, so
        // the same height formula serves those cases too.
        const int content = (expanded && m_entries.value(index, nullptr) && m_entries.at(index)->widgetContent())
            ? m_entries.at(index)->widgetContent()->height()
            : 0;
        m_drawer->setFixedSize(width, krelayDrawerHeight(count, spacing, index, expanded, content));
    }
    // Derived from the drawer's height, so it has to follow the drawer's own resizing.
    setFixedSize(width, krelayTreeHeight(m_drawer->height()));
}

// Both lists hold the same entry pointers, so they are emptied together; m_entries would otherwise
// keep pointers to items the drawer has dropped. The records in m_deviceMap are not touched.
void BrowseDeviceTreeWidget::clearEntries()
{
    if (m_drawer)
        m_drawer->clearDrawerItems();
    m_entries.clear();
}

void BrowseDeviceTreeWidget::firstBuild()
{
    // The drawer and layout are made once. A later setDeviceMap comes through here again and only
    // replaces the entries.
    if (!m_drawer) {
        m_drawer = new Drawer(this);
        m_layout = new QVBoxLayout;
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
        m_layout->addWidget(m_drawer);
        m_layout->addSpacing(5);
        m_layout->addStretch();
        setLayout(m_layout);
        m_drawer->setCursor(Qt::ArrowCursor);
        setCursor(Qt::ArrowCursor);
    }
    clearEntries();
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        // Judged by the record at key 0 even when offline, unlike admittedPorts, which takes the
        // highest remaining record there.
        DeviceSendCardParas* record = representative(it.value(), true);
        if (record && !m_language.isEmpty() && krelayLanguageShows(m_language, record->getDeviceCapability()->Country))
            addEntry(it.key(), it.value());
    }
    // Without a language no entry was added above. updateLanguage then finds that the entries do
    // not match the admitted ports and rebuilds, which is when the selection is restored.
    if (m_language.isEmpty())
        return;
    logEntries();
    restoreSelection();
}

// Taking the map by value lets callers pass m_deviceMap itself. The caller must have settled the
// records and their available flags before, since restoreSelection reads them at the end.
void BrowseDeviceTreeWidget::rebuildTree(DeviceMap map)
{
    m_deviceMap = map;
    // The first call has no drawer to fill yet; firstBuild creates it and also adds the entries,
    // logs them and restores the selection.
    if (!m_drawer) {
        firstBuild();
        return;
    }
    clearEntries();
    if (m_language.isEmpty())
        return;
    for (const QString& port : admittedPorts())
        addEntry(port, m_deviceMap.value(port));
    logEntries();
    restoreSelection();
}

void BrowseDeviceTreeWidget::logEntries() const
{
    // What the operator sees, for whoever reads the plug-in's log.
    QStringList ports;
    for (DrawerItem* entry : m_entries) {
        // Uses the record at key 0, so an entry whose key 0 holds null is logged with its port and
        // empty parentheses.
        const DeviceSendCardParas* record = representative(devicesOf(entry), true);
        ports.append(
            QStringLiteral("%1 (%2)").arg(portOf(entry), record ? record->getDeviceCapability()->Name : QString()));
    }
    KRELAY_LOG(QStringLiteral("the device tree lists %1 device(s): %2")
                   .arg(ports.size())
                   .arg(ports.join(QStringLiteral("; "))));
}

// Takes the selection from the records' available flags, not from the boxes, since the entries may
// have just been created. It expects the entries to be collapsed.
void BrowseDeviceTreeWidget::restoreSelection()
{
    QString port;
    int records = 0;
    int selected = 0;
    // Stops at the first port, in order of port name, that has an available record; selections on
    // later ports are not looked at because devices are chosen within one port.
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd() && port.isEmpty(); ++it) {
        int n = 0;
        int k = 0;
        for (DeviceSendCardParas* record : it.value()) {
            if (!record)
                continue;
            // Null slots of devices that are gone count neither as records nor as selected, so
            // they cannot keep a fully selected port looking partly checked.
            ++n;
            k += record->isAvailable() ? 1 : 0;
        }
        if (k > 0) {
            port = it.key();
            records = n;
            selected = k;
        }
    }
    int index = -1;
    // The map can hold ports that have no entry under the current language, so a port found above
    // may still give no index here.
    for (int i = 0; i < m_entries.size() && !port.isEmpty(); ++i) {
        if (portOf(m_entries.at(i)) == port) {
            index = i;
            break;
        }
    }
    if (index >= 0) {
        // The port is listed, but the language may allow showing it without allowing its
        // selection; another entry is then taken. With none selectable, the flags and the boxes
        // stay as they are.
        const int j = findSelectableEntry(index);
        if (j == -1)
            return;
        // Expanded last: showing the content polishes its boxes at once, and
        // each box whose check state changed after that is polished again.
        DrawerItem* entry = m_drawer->drawerItemList().value(j, nullptr);
        // The selection moves to another port, so that entry is selected as if it had been
        // clicked, with its devices checked, instead of having single checks restored.
        if (j != index) {
            selectEntry(entry);
            expandOnlyEntry(j);
            return;
        }
        // Exactly the devices that were checked, and the one shown stays
        // current: a rebuild that keeps it needs no new read.
        for (DrawerItem* other : m_drawer->drawerItemList()) {
            if (other != entry)
                releaseEntry(other);
        }
        entry->setDrawItemPressed(true);
        if (DrawItemContentKrelay* content = contentOf(entry))
            content->restoreChecks(m_shown.data());
        // With records at keys 0, 1 and 2 and two of them available, records is 3 and selected is
        // 2, so the box shows partly checked; only 3 of 3 shows it checked.
        entry->setCheckAllStyle(selected == records ? CheckStateExChecked : CheckStateExPartChecked);
        expandOnlyEntry(j);
        return;
    }
    // No shown port holds a selection (its entry is hidden under this
    // language): nothing hidden stays selected, the first entry is chosen.
    if (!port.isEmpty())
        clearSelectedFlags();
    // Also reached when no record was available at all, as after a map with no selection was set.
    if (m_drawer && !m_drawer->drawerItemList().isEmpty()) {
        const int j = findSelectableEntry(0);
        if (j != -1) {
            DrawerItem* entry = m_drawer->drawerItemList().at(j);
            selectEntry(entry);
            entry->setWorkSpaceisShow(true);
            updateTreeSize(j);
        }
    }
}

// Stricter than being listed: listing asks krelayLanguageShows, selecting asks
// krelayLanguageSelects. An index out of range gives a null entry, an empty map and so false,
// which lets callers pass 0 for an empty tree.
bool BrowseDeviceTreeWidget::isEntrySelectable(int index) const
{
    const QMap<int, DeviceSendCardParas*> devices = devicesOf(m_entries.value(index, nullptr));
    DeviceSendCardParas* record = representative(devices, false);
    return record && krelayLanguageSelects(m_language, record->getDeviceCapability()->Country);
}

// Keeps the preferred index if it can be selected, otherwise searches from the top. For a
// preferred 2 that is refused, with 0 refused and 1 allowed, the result is 1; -1 means no entry
// qualifies.
int BrowseDeviceTreeWidget::findSelectableEntry(int preferred) const
{
    if (isEntrySelectable(preferred))
        return preferred;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (isEntrySelectable(i))
            return i;
    }
    return -1;
}

// Collapses the whole list before expanding one, so two contents are never open together when the
// height is computed. An index outside the list leaves them collapsed.
void BrowseDeviceTreeWidget::expandOnlyEntry(int index)
{
    if (!m_drawer || m_drawer->drawerItemList().isEmpty())
        return;
    const QList<DrawerItem*> items = m_drawer->drawerItemList();
    for (DrawerItem* entry : items)
        entry->setWorkSpaceisShow(false);
    if (DrawerItem* entry = items.value(index, nullptr))
        entry->setWorkSpaceisShow(true);
    updateTreeSize(index);
}

// Releases the whole list first, the given entry included, so checks left from an earlier partial
// selection do not survive; then the entry is pressed and its check-all box set.
void BrowseDeviceTreeWidget::selectEntry(DrawerItem* entry)
{
    if (!m_drawer || m_drawer->drawerItemList().isEmpty())
        return;
    for (DrawerItem* other : m_drawer->drawerItemList())
        releaseEntry(other);
    if (entry) {
        entry->setDrawItemPressed(true);
        entry->setCheckAllIsCheck(true);
    }
    // A negative index is raised to 0 because updateTreeSize takes -1 as the collapsed size.
    updateTreeSize(qMax(0, m_drawer->getItemIndexByDrawerItem(entry)));
}

// Unpressed, its check-all box and devices unchecked. An entry that shows and
// holds nothing of it already is left alone: every sheet it would be given
// again is the one it has, and each would be applied anew.
void BrowseDeviceTreeWidget::releaseEntry(DrawerItem* entry)
{
    if (entry->getItemPressed())
        entry->setDrawItemPressed(false);
    DrawItemContentKrelay* content = contentOf(entry);
    // Starts false for an entry without content: nothing can be read from it, so it is reset to be
    // sure.
    bool holdsNothing = content != nullptr;
    // The last and current marks count as well as the check itself, since a box can be unchecked
    // and still carry one of them.
    for (int i = 0; holdsNothing && content && i < content->deviceCount(); ++i)
        holdsNothing = !content->isCheckedAt(i) && !content->isLastAt(i) && !content->isCurrentAt(i);
    // The records' flags are tested besides the boxes, because a flag left set would bring the
    // selection back at the next restoreSelection.
    for (DeviceSendCardParas* record : devicesOf(entry))
        holdsNothing = holdsNothing && (!record || !record->isAvailable());
    if (!holdsNothing)
        entry->setCheckAllIsCheck(false);
}

// Clears the flags only; boxes already on screen keep their state until the entries are rebuilt or
// restored.
void BrowseDeviceTreeWidget::clearSelectedFlags()
{
    for (const auto& port : qAsConst(m_deviceMap)) {
        for (DeviceSendCardParas* record : port) {
            if (record)
                record->setAvailable(false);
        }
    }
}

// Replaces the map and its entries. These records stay the caller's: they are not entered in
// m_owned, which setOfflineDeviceList consults before deleting.
void BrowseDeviceTreeWidget::setDeviceMap(DeviceMap map)
{
    m_deviceMap = map;
    firstBuild();
}

void BrowseDeviceTreeWidget::updateLanguage(QString language)
{
    // Set before anything else because the selection tests and slot_CurrentDeviceChange below all
    // read m_language.
    m_language = language;
    for (DrawerItem* entry : qAsConst(m_entries)) {
        if (auto* krelay = qobject_cast<DrawerItemKrelay*>(entry))
            krelay->updateLanguage();
        // An entry without a representative cannot be shown under any
        // language; it does not stop the others from being rebuilt.
        DeviceSendCardParas* record = representative(devicesOf(entry), false);
        if (!record || !krelayLanguageSelects(m_language, record->getDeviceCapability()->Country)) {
            // The shown device may no longer be selected under the new language, so the panes are
            // told that there is none. This clears m_shown, and the entries that follow find
            // nothing more to withdraw.
            if (m_shown && devicesOf(entry).values().contains(m_shown.data()))
                slot_CurrentDeviceChange(nullptr);
        }
    }
    // The same ports and devices under the new language: the entries are
    // already what a rebuild would create (their one translated text was
    // just renewed).
    if (keepMatchingEntries())
        return;
    rebuildTree(m_deviceMap);
}

// Entries that already are what a rebuild would create stay; only the
// selection is restored, from collapsed entries, as after a rebuild.
bool BrowseDeviceTreeWidget::keepMatchingEntries()
{
    if (!entriesMatchMap())
        return false;
    for (DrawerItem* entry : qAsConst(m_entries))
        entry->setWorkSpaceisShow(false);
    restoreSelection();
    return true;
}

// The ports a rebuild would list, in the map's key order. rebuildTree and entriesMatchMap both use
// it, so the comparison and the build cannot disagree about which ports belong in the tree.
QList<QString> BrowseDeviceTreeWidget::admittedPorts() const
{
    QList<QString> ports;
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        bool any = false;
        for (DeviceSendCardParas* record : it.value())
            any = any || record;
        if (!any)
            continue;
        DeviceSendCardParas* record = representative(it.value(), false);
        if (record && krelayLanguageShows(m_language, record->getDeviceCapability()->Country))
            ports.append(it.key());
    }
    return ports;
}

bool BrowseDeviceTreeWidget::entriesMatchMap() const
{
    // Without a drawer or a language there is nothing worth keeping. The two lists are compared as
    // well, because restoring works with indexes common to both.
    if (!m_drawer || m_language.isEmpty() || m_entries != m_drawer->drawerItemList())
        return false;
    const QList<QString> ports = admittedPorts();
    if (ports.size() != m_entries.size())
        return false;
    for (int i = 0; i < ports.size(); ++i) {
        auto* entry = qobject_cast<DrawerItemKrelay*>(m_entries.at(i));
        const QMap<int, DeviceSendCardParas*> devices = m_deviceMap.value(ports.at(i));
        DrawItemContentKrelay* content = contentOf(entry);
        // The null tests come first and end the condition before the entry is used. Comparing the
        // maps compares keys and record pointers, so a record replaced under the same device ID
        // counts as a mismatch; the model name catches a description renewed inside an unchanged
        // record.
        if (!entry || !content || entry->portName() != ports.at(i) || entry->devices() != devices
            || entry->modelName() != DrawerItemKrelay::modelNameOf(devices) || !content->showsDevices(devices))
            return false;
    }
    return true;
}

// ---- slots of the entries --------------------------------------------------------------

void BrowseDeviceTreeWidget::slot_selectCurrentItem(DrawerItem* entry)
{
    selectEntry(entry);
}

// Passes the check-all state on to the content's boxes, then fits the size to this entry. A
// negative index is left out, since -1 would size the drawer as fully collapsed.
void BrowseDeviceTreeWidget::slot_checkAllItemContent(DrawerItem* entry, bool checked)
{
    if (DrawItemContentKrelay* content = contentOf(entry))
        content->setAllChecked(checked);
    if (m_drawer) {
        const int index = m_drawer->getItemIndexByDrawerItem(entry);
        if (index >= 0)
            updateTreeSize(index);
    }
}

// The other entries are unpressed, unchecked and collapsed unconditionally, without releaseEntry's
// test for entries that hold nothing.
void BrowseDeviceTreeWidget::slot_currentCheckBoxCheck(DrawerItem* entry)
{
    if (!m_drawer)
        return;
    for (DrawerItem* other : m_drawer->drawerItemList()) {
        if (other == entry)
            continue;
        other->setDrawItemPressed(false);
        other->setCheckAllIsCheck(false);
        other->setWorkSpaceisShow(false);
    }
    updateTreeSize(qMax(0, m_drawer->getItemIndexByDrawerItem(entry)));
}

// Changes only which entry is expanded; pressed state and checks stay. A null entry collapses the
// whole list.
void BrowseDeviceTreeWidget::slot_notifyIsShrink(DrawerItem* entry)
{
    if (!m_drawer)
        return;
    for (DrawerItem* other : m_drawer->drawerItemList())
        other->setWorkSpaceisShow(false);
    if (entry)
        entry->setWorkSpaceisShow(true);
    updateTreeSize(qMax(0, m_drawer->getItemIndexByDrawerItem(entry)));
}

// The checks are handled elsewhere; only the height is brought in line with the entry here.
void BrowseDeviceTreeWidget::slot_checkAllHasClicked(DrawerItem* entry)
{
    if (!m_drawer)
        return;
    const int index = m_drawer->getItemIndexByDrawerItem(entry);
    if (index >= 0)
        updateTreeSize(index);
}

// ---- the current device ----------------------------------------------------------------

QList<DeviceBaseInfo> BrowseDeviceTreeWidget::reportedDevices() const
{
    // Offline the adapter's device list is used; online the adapter is asked to read the list at
    // the time of the call, so two calls may return different lists. Callers that compare several
    // times keep one result.
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    if (!KRelayGlobals::isOnline())
        return adapter->getDeviceList();
    QList<DeviceBaseInfo> devices;
    adapter->readDeviceBaseInfoList(&devices);
    return devices;
}

// Central step of a selection: releases the other ports, collects the checked devices, and starts
// a read only if the device or its group differs from what is shown or being read.
void BrowseDeviceTreeWidget::slot_drawItemContentStateChandged(DrawerItem* entry, int state)
{
    Q_UNUSED(state)
    // Read from the content's states: a check-all on a collapsed entry makes
    // no box.
    DrawItemContentKrelay* content = contentOf(entry);
    if (!content || content->deviceCount() == 0)
        return;
    const bool anyChecked = content->anyChecked();
    const bool allChecked = content->allChecked();
    // Unchecking the last box only changes the entry's check-all style. The panes keep their
    // device, and a running read is not cancelled.
    if (!anyChecked) {
        entry->setCheckAllStyle(CheckStateExUnchecked);
        return;
    }
    // Devices are chosen within one port: checking here releases the others,
    // so that no hidden selection comes back at the next rebuild.
    if (m_drawer) {
        for (DrawerItem* other : m_drawer->drawerItemList()) {
            DrawItemContentKrelay* otherContent = contentOf(other);
            if (other == entry || !otherContent)
                continue;
            // Only entries with a checked box are reset, so those that are already unchecked are
            // not styled again.
            if (otherContent->anyChecked()) {
                other->setDrawItemPressed(false);
                other->setCheckAllIsCheck(false);
            }
        }
        entry->setDrawItemPressed(true);
    }
    // The two lists grow together, one item per checked record. With boxes for IDs 1, 2 and 3,
    // where 1 and 3 are checked and 3 was checked last, ids becomes {1, 3} and current is the
    // record of 3.
    QList<DeviceBaseInfo> devices;
    QList<signed char> ids;
    DeviceSendCardParas* current = nullptr;
    for (int i = 0; i < content->deviceCount(); ++i) {
        if (!content->isCheckedAt(i))
            continue;
        DeviceSendCardParas* record = content->recordAt(i);
        if (!record)
            continue;
        devices.append(record->getDeviceBaseInfo());
        ids.append(record->getDeviceBaseInfo().getDeviceID());
        // Without a box that is both checked and marked last, current stays null; no read starts
        // and only the check-all style is updated.
        if (content->isLastAt(i))
            current = record;
    }
    if (current) {
        // The group is stored in the record itself, and slot_CurrentDeviceChange takes it from
        // there when the answer is not for the pending record.
        current->deviceBaseInfo().setDeviceIDAssociate(ids);
        if (reportedDevices().isEmpty())
            return;
        // Every record format may become current. The device the panes show
        // with the same group needs no new read, nor does the one whose read
        // is still running (a rebuild in the meantime restores its checks).
        DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
        // The group counts too: with device 1 shown for {1}, checking a second device while 1
        // stays current gives {1, 2}, which differs from m_shownIds and leads to a new read.
        const bool unchanged = current == m_shown.data() && sameDevice(current->getDeviceBaseInfo(), m_shownIdentity)
            && ids == m_shownIds && !m_pending && adapter->getSelectedParas() == current;
        const bool reading = current == m_pending.data() && ids == m_pendingIds && adapter->getSelectedParas() == current;
        if (!unchanged && !reading) {
            DeviceSendCardAssociateBase handle;
            handle.setParas(current);
            handle.m_listDeviceId = ids;
            // Set before selectDevice, so an answer that arrives during the call already finds its
            // record and group here.
            m_pending = current;
            m_pendingIds = ids;
            // Online, a read needs the setting thread, an accessor and equipment behind it. When
            // one is missing, the failure is handled right below, so the record does not stay
            // pending and the previous device comes back.
            const bool canRead = !KRelayGlobals::isOnline()
                || (adapter->getSettingThread() && adapter->getSendCardAccessor()
                    && adapter->getSendCardAccessor()->hasEquipment());
            adapter->selectDevice(devices, &handle);
            if (!canRead)
                slot_CurrentDeviceChangeFailed(current);
        }
        // Logged for a checked current device even when no new read was needed.
        GUserDataLogUtils::writeUserOperationLog(tr("选中设备"), QString(), QString());
    }
    entry->setCheckAllStyle(allChecked ? CheckStateExChecked : CheckStateExPartChecked);
}

// The state is stored before the signal goes out, so a receiver that calls back into the tree
// meets the new device. The handle lives on the stack and is valid only while the signal is
// delivered.
void BrowseDeviceTreeWidget::announce(DeviceSendCardParas* record, const QList<signed char>& ids)
{
    m_shown = record;
    m_shownIdentity = record ? record->getDeviceBaseInfo() : DeviceBaseInfo();
    m_shownIds = ids;
    if (!record) {
        emit sigCurrentDeviceChange(nullptr);
        return;
    }
    DeviceSendCardAssociateBase handle;
    handle.setParas(record);
    emit sigCurrentDeviceChange(&handle);
}

// Success path of a read, also called with null to say that no device is current. A null record
// skips the comparison with the adapter.
void BrowseDeviceTreeWidget::slot_CurrentDeviceChange(DeviceSendCardParas* record)
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // A late answer for a device chosen before the adapter's current one.
    if (record && record != adapter->getSelectedParas())
        return;
    // For the pending record the group asked for with the read is used, otherwise the one stored
    // in the record. It has to be picked before m_pending is cleared below, because the choice
    // depends on it.
    const QList<signed char> ids = record == m_pending.data() ? m_pendingIds : record ? record->getDeviceBaseInfo().getDeviceIDAssociate() : QList<signed char>();
    if (record == m_pending.data())
        m_pending = nullptr;
    // Null and records without a capability have no country to test, so they are announced under
    // any language.
    if (!record || !record->getDeviceCapability()) {
        announce(record, ids);
        return;
    }
    // A record the language does not show is dropped silently, and the device announced before
    // stays the shown one.
    if (krelayLanguageShows(m_language, record->getDeviceCapability()->Country))
        announce(record, ids);
}

void BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed(DeviceSendCardParas* record)
{
    // Noted before m_pending is cleared, because the decision at the end still needs it.
    const bool wasPending = record && record == m_pending.data();
    if (wasPending)
        m_pending = nullptr;
    DeviceSendCardAssociateBase handle;
    handle.setParas(record);
    emit sigCurrentDeviceChangeFailed(&handle);
    // Goes back only if a newly checked device failed. A failed repeat read of the shown device,
    // as readShownAgain starts it, leaves the tree as it is, since that device is still the one
    // checked.
    if (wasPending && record != m_shown.data())
        showCheckedAgain();
}

// The read of a newly checked device failed: the adapter and the tree go back
// to the device the panes show, so that nothing acts on a device not shown.
void BrowseDeviceTreeWidget::showCheckedAgain()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // With no shown device this hands the adapter null, and the loop below then finds no entry
    // that holds one, so no device remains checked.
    adapter->restoreSelectedParas(m_shown.data(), m_shownIds);
    for (DrawerItem* entry : qAsConst(m_entries)) {
        DrawItemContentKrelay* content = contentOf(entry);
        if (!content)
            continue;
        // At most the entry of the shown device's port gets its checks back; the others are given
        // null and an empty group, which takes away the checks of the failed choice.
        const bool holdsShown = m_shown && devicesOf(entry).values().contains(m_shown.data());
        content->showChecked(holdsShown ? m_shown.data() : nullptr, holdsShown ? m_shownIds : QList<signed char>());
        const bool all = content->allChecked();
        const bool any = content->anyChecked();
        // Read back from the boxes after showChecked: none checked gives unchecked, two of three
        // give partly checked, three of three give checked.
        entry->setCheckAllStyle(!any ? CheckStateExUnchecked : all ? CheckStateExChecked : CheckStateExPartChecked);
        entry->setDrawItemPressed(holdsShown);
    }
}

// Hands the caller's handle on under the same language rule as an answered read, but leaves
// m_shown and its group alone. A null handle or record passes through, which tells the panes there
// is no device.
void BrowseDeviceTreeWidget::refreshCurrentDevice(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* record = handle ? handle->getParas() : nullptr;
    if (!record || !record->getDeviceCapability()
        || krelayLanguageShows(m_language, record->getDeviceCapability()->Country))
        emit sigCurrentDeviceChange(handle);
}

// ---- records in step with the server ------------------------------------------------------

bool BrowseDeviceTreeWidget::removeMissingDevices(const QList<DeviceBaseInfo>& devices,
                                                  QList<DeviceSendCardParas*>* removed)
{
    bool any = false;
    for (auto port = m_deviceMap.begin(); port != m_deviceMap.end(); ++port) {
        for (auto it = port.value().begin(); it != port.value().end(); ++it) {
            DeviceSendCardParas* record = it.value();
            if (!record)
                continue;
            bool found = false;
            for (const DeviceBaseInfo& device : devices)
                found = found || sameDevice(device, record->getDeviceBaseInfo());
            if (found)
                continue;
            removed->append(record);
            // The slot is set to null and its key kept, so iteration goes on undisturbed and a
            // device that returns under the same ID fills the same slot. Code walking the map
            // therefore has to expect null records.
            it.value() = nullptr;
            any = true;
        }
    }
    return any;
}

// Adds devices only to ports the tree already has; devices on unknown ports are left to
// reportNewPorts, and the operator brings them in through addDevices.
bool BrowseDeviceTreeWidget::addNewDevices(const QList<DeviceBaseInfo>& devices)
{
    bool any = false;
    for (const DeviceBaseInfo& device : devices) {
        auto port = m_deviceMap.find(device.getCommPortName());
        if (port == m_deviceMap.end())
            continue;
        bool found = false;
        for (DeviceSendCardParas* record : port.value())
            found = found || (record && sameDevice(device, record->getDeviceBaseInfo()));
        if (found)
            continue;
        // Runs after removeMissingDevices, so a device exchanged for another model under the same
        // ID finds its slot already null and no live record is replaced.
        port.value().insert(device.getDeviceID(), newRecord(device));
        any = true;
    }
    return any;
}

// Emits in either case, with false when nothing is new. If the map has COM1 and the report names
// COM1 and COM2, the value is true.
void BrowseDeviceTreeWidget::reportNewPorts(const QList<DeviceBaseInfo>& devices)
{
    bool added = false;
    for (const DeviceBaseInfo& device : devices)
        added = added || !m_deviceMap.contains(device.getCommPortName());
    emit sigDeviceHaveAdded(added);
}

// One remaining record ends the check. A map that is empty or holds only null slots means no
// device is left: the panes get null and the entry list is emptied.
void BrowseDeviceTreeWidget::checkDevicesLeft()
{
    for (const auto& port : qAsConst(m_deviceMap)) {
        for (DeviceSendCardParas* record : port) {
            if (record)
                return;
        }
    }
    slot_CurrentDeviceChange(nullptr);
    m_entries.clear();
}

// The m_owned set marks records created by the tree, as opposed to those that came in through
// setDeviceMap.
DeviceSendCardParas* BrowseDeviceTreeWidget::newRecord(const DeviceBaseInfo& device)
{
    auto* record = new DeviceSendCardParas(device, false);
    m_owned.insert(record);
    return record;
}

// Must run while the records still exist: it withdraws them from the panes, the pending read and
// the adapter, and tells other holders last. Deleting them is left to the caller.
void BrowseDeviceTreeWidget::releaseRecords(const QList<DeviceSendCardParas*>& records)
{
    if (records.isEmpty())
        return;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    if (m_shown && records.contains(m_shown.data()))
        announce(nullptr, {});
    if (m_pending && records.contains(m_pending.data()))
        m_pending = nullptr;
    if (adapter->getSelectedParas() && records.contains(adapter->getSelectedParas()))
        adapter->restoreSelectedParas(nullptr, {});
    emit sigRecordsReleased(records);
}

void BrowseDeviceTreeWidget::serverEvent(bool registrationError)
{
    // One report serves the whole event, so removing, adding and looking for new ports judge the
    // same list.
    const QList<DeviceBaseInfo> devices = reportedDevices();
    if (devices.isEmpty()) {
        // One empty report (a registration error, a transient failure) keeps
        // the records and their unsaved edits; a later report settles them.
        // The shell drops its current device here: the next selection of the
        // one shown reads it and hands it over again.
        m_shownIdentity = DeviceBaseInfo();
        emit sigCurrentDeviceChangeFailed(nullptr);
        return;
    }
    // Before the tree holds a map, the shell takes this very report as the
    // device list once the event is over (the link starts after the window
    // is built): none of its ports is new to the operator.
    const bool firstReport = m_deviceMap.isEmpty();
    QList<DeviceSendCardParas*> removed;
    // Removing comes before adding, so that an exchanged device first frees its slot and is then
    // entered as new.
    const bool removedAny = removeMissingDevices(devices, &removed);
    const bool addedAny = addNewDevices(devices);
    if (removedAny || addedAny) {
        // The removed records are withdrawn before the entries are rebuilt, so restoring the
        // selection cannot meet a shown or pending record that is about to go.
        releaseRecords(removed);
        clearEntries();
        DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
        if (registrationError)
            adapter->setDeviceSendCardParasMap(m_deviceMap);
        else
            adapter->getDeviceSendCardParasMap(m_deviceMap);
        rebuildTree(m_deviceMap);
    }
    if (firstReport)
        emit sigDeviceHaveAdded(false);
    else
        reportNewPorts(devices);
    checkDevicesLeft();
    // Freed once the adapter holds the new map and the event loop is back.
    for (DeviceSendCardParas* record : qAsConst(removed)) {
        m_owned.remove(record);
        record->deleteLater();
    }
    // The map may still hold devices that the language hides; with no entry to select, the shell
    // is told that there is no current device.
    if (m_drawer && m_drawer->drawerItemList().isEmpty())
        emit sigCurrentDeviceChangeFailed(nullptr);
}

// Differs from the completion slot only in the flag, which decides how serverEvent hands the map
// to the adapter.
void BrowseDeviceTreeWidget::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
    serverEvent(true);
}

void BrowseDeviceTreeWidget::slot_completeConnectAllController(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
    serverEvent(false);
}

void BrowseDeviceTreeWidget::slot_autoUpdateController()
{
    // The adapter only fills an empty map and renews the models' descriptions;
    // it frees no record, so the entries may be compared with the result.
    DeviceDataAdapterForKrelay::getInstance()->getDeviceSendCardParasMap(m_deviceMap);
    // The server's periodic update mostly reports what is shown already.
    if (!keepMatchingEntries())
        rebuildTree(m_deviceMap);
    // Comes last because the shown record is looked up in m_deviceMap, which the adapter may just
    // have filled, and because restoring the selection may already have started a read.
    readShownAgain();
}

// The devices were connected anew: the one the panes show is read again, so
// that they hold what the device holds now (a name changed meanwhile) and
// nothing applied from them writes back what was read before.
void BrowseDeviceTreeWidget::readShownAgain()
{
    DeviceSendCardParas* shown = m_shown.data();
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Does nothing while another read is pending, so that one is not overtaken, nor when the
    // adapter has moved on to a different record than the panes show.
    if (!shown || m_pending || !KRelayGlobals::isOnline() || adapter->getSelectedParas() != shown)
        return;
    const QMap<int, DeviceSendCardParas*> port = m_deviceMap.value(shown->getDeviceBaseInfo().getCommPortName());
    // Tested before m_pending is set: without the equipment the read could not be answered and the
    // record would stay pending.
    if (!port.values().contains(shown) || !adapter->getSettingThread() || !adapter->getSendCardAccessor()
        || !adapter->getSendCardAccessor()->hasEquipment())
        return;
    QList<DeviceBaseInfo> devices;
    // The map is keyed by device ID, so the group's IDs find their records directly. With a group
    // {1, 3} and the slot of 3 null, only device 1 goes into the list.
    for (signed char id : qAsConst(m_shownIds)) {
        if (DeviceSendCardParas* record = port.value(id, nullptr))
            devices.append(record->getDeviceBaseInfo());
    }
    // If no ID of the group finds a record, or the group is empty, the shown device alone is read.
    if (devices.isEmpty())
        devices.append(shown->getDeviceBaseInfo());
    DeviceSendCardAssociateBase handle;
    handle.setParas(shown);
    handle.m_listDeviceId = m_shownIds;
    // The pending record equals the shown one here: success announces it again with the same
    // group, and failure does not trigger showCheckedAgain.
    m_pending = shown;
    m_pendingIds = m_shownIds;
    adapter->selectDevice(devices, &handle);
}

void BrowseDeviceTreeWidget::addDevices(QStringList portNames)
{
    // The devices picked now become the selection, so the previous flags must be gone before the
    // matches below are marked available.
    clearSelectedFlags();
    const QList<DeviceBaseInfo> reported = reportedDevices();
    bool created = false;
    for (const QString& port : qAsConst(portNames)) {
        // The operator[] creates an empty map for a new port; it is taken out again below when no
        // reported device belongs to that port.
        QMap<int, DeviceSendCardParas*>& records = m_deviceMap[port];
        for (const DeviceBaseInfo& device : reported) {
            if (device.getCommPortName() != port)
                continue;
            DeviceSendCardParas* match = nullptr;
            for (DeviceSendCardParas* record : qAsConst(records)) {
                if (record && sameDevice(device, record->getDeviceBaseInfo()))
                    match = record;
            }
            // A device already listed keeps its record and whatever was edited in it; only its
            // available flag is set.
            if (!match) {
                match = newRecord(device);
                records.insert(device.getDeviceID(), match);
                created = true;
            }
            match->setAvailable(true);
        }
        if (records.isEmpty())
            m_deviceMap.remove(port);
    }
    if (!created) {
        // The tree does not change: the operator is told why.
        if (!portNames.isEmpty())
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("所选设备已在设备列表中！"), tr("确定"));
        return;
    }
    clearEntries();
    DeviceDataAdapterForKrelay::getInstance()->getDeviceSendCardParasMap(m_deviceMap);
    rebuildTree(m_deviceMap);
    if (!reported.isEmpty())
        reportNewPorts(reported);
}

// Drops ports that no longer report a device, then selects the given devices, creating records for
// those the tree lacks.
void BrowseDeviceTreeWidget::updateDeviceList(QList<DeviceBaseInfo> devices)
{
    clearSelectedFlags();
    const QList<DeviceBaseInfo> reported = reportedDevices();
    QList<DeviceSendCardParas*> removed;
    // The iterator advances by hand, since erase returns the following port. With COM1 and COM2 in
    // the map and only COM2 reported, COM1 is erased and its records are collected for release.
    for (auto port = m_deviceMap.begin(); port != m_deviceMap.end();) {
        bool listed = false;
        for (const DeviceBaseInfo& device : reported)
            listed = listed || device.getCommPortName() == port.key();
        if (listed) {
            ++port;
            continue;
        }
        for (DeviceSendCardParas* record : port.value()) {
            if (record)
                removed.append(record);
        }
        port = m_deviceMap.erase(port);
    }
    // A requested device counts only if it is in the report too; known points into the reported
    // list, which stays unchanged for the rest of the method.
    for (const DeviceBaseInfo& device : qAsConst(devices)) {
        const DeviceBaseInfo* known = nullptr;
        for (const DeviceBaseInfo& candidate : reported) {
            if (candidate.getCommPortName() == device.getCommPortName() && candidate.getDeviceID() == device.getDeviceID())
                known = &candidate;
        }
        if (!known)
            continue;
        QMap<int, DeviceSendCardParas*>& records = m_deviceMap[device.getCommPortName()];
        // Port and device ID decide here, without the model ID that sameDevice also compares.
        DeviceSendCardParas* match = nullptr;
        for (DeviceSendCardParas* record : qAsConst(records)) {
            if (record && record->getDeviceBaseInfo().getCommPortName() == device.getCommPortName()
                && record->getDeviceBaseInfo().getDeviceID() == device.getDeviceID())
                match = record;
        }
        if (!match) {
            match = newRecord(*known);
            records.insert(known->getDeviceID(), match);
        }
        match->setAvailable(true);
    }
    // The erased ports' records are withdrawn before the rebuild and deleted after it, when the
    // map, entries and adapter have been brought up to date.
    releaseRecords(removed);
    clearEntries();
    DeviceDataAdapterForKrelay::getInstance()->getDeviceSendCardParasMap(m_deviceMap);
    rebuildTree(m_deviceMap);
    for (DeviceSendCardParas* record : qAsConst(removed)) {
        m_owned.remove(record);
        record->deleteLater();
    }
    // Reads the report anew, so a port that appeared during the rebuild is noticed; an empty
    // request announces nothing.
    if (!devices.isEmpty())
        reportNewPorts(reportedDevices());
}

void BrowseDeviceTreeWidget::setOfflineDeviceList(QList<DeviceBaseInfo> devices)
{
    // The previous records are the caller's (the shell keeps the map it
    // gave); the tree only forgets them, telling the panes first.
    QList<DeviceSendCardParas*> previous;
    for (const auto& port : qAsConst(m_deviceMap)) {
        for (DeviceSendCardParas* record : port) {
            if (record)
                previous.append(record);
        }
    }
    // Comes before the deletion below, so the panes and the adapter have let go of the old records
    // by then.
    releaseRecords(previous);
    for (DeviceSendCardParas* record : qAsConst(previous)) {
        // remove returns true only for records the tree created itself; those handed in through
        // setDeviceMap are merely forgotten.
        if (m_owned.remove(record))
            record->deleteLater();
    }
    m_deviceMap.clear();
    for (const DeviceBaseInfo& device : qAsConst(devices)) {
        auto* record = newRecord(device);
        // The offline devices all start as available, so restoreSelection checks the first listed
        // port that has them.
        record->setAvailable(true);
        QMap<int, DeviceSendCardParas*>& port = m_deviceMap[device.getCommPortName()];
        delete port.value(device.getDeviceID(), nullptr);
        port.insert(device.getDeviceID(), record);
    }
    clearEntries();
    DeviceDataAdapterForKrelay::getInstance()->getDeviceSendCardParasMap(m_deviceMap);
    rebuildTree(m_deviceMap);
}

} // namespace krelay
