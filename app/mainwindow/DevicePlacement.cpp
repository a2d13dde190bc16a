// The add-cabinet mode of the cabinet board and the drawer's port rows, and
// the device frames' placement: their map positions per screen, the stored
// screen offset applied online, the input resolution of each device and the
// read-back cabinet data copied onto the frames' cabinets.

#include "DevicePlacement.h"

#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Drawer.h"
#include "EditToolWidget.h"
#include "JobHost.h"
#include "ModalSeam.h"
#include "ProjectConfig.h"
#include "RowLineItem.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "WidgetControllBoard.h"
#include "cabinetlibrary/CabinetManageFrame.h"
#include "sendProperty.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// The count an add mode places of a type the device already drives: up to
// the cards a port can chain.
constexpr int ReadBackTypeQuota = 1024;

// Returns the adapter's record for a device, or null when the adapter, the device or the record is
// missing. Callers have to test the result.
DevicePropertyData* propertyRecordOf(DeviceBaseInfo* device)
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // Starts as null so that a lookup which sets nothing still gives a defined result.
    DevicePropertyData* record = nullptr;
    if (adapter && device)
        adapter->getDevicePropertyData(device, record);
    return record;
}

// An empty name stands for no view or no scene; addedDeviceControl relies on this to fall back to
// the current tab.
QString screenNameOf(SceneView* view)
{
    return view && view->getScreenScene() ? view->getScreenScene()->getScreenName() : QString();
}

} // namespace

// Both references are kept, not owned, and must outlive this object.
DevicePlacement::DevicePlacement(JobHost& host, Window& window)
    : m_host(host)
    , m_window(window)
{
}

// The key is built from values, not from the record's address, so a copy of a device finds the
// same offsets. It also means that offsets are lost from sight when the port or ID changes, unless
// moveDeviceOffsets is called.
DevicePlacement::DeviceOffsetKey DevicePlacement::DeviceOffsetKey::of(const DeviceBaseInfo& device)
{
    DeviceOffsetKey key;
    key.modelId = device.getDevModelID();
    key.portName = device.getCommPortName();
    key.deviceIndex = device.getDeviceID();
    return key;
}

// Orders by model, then port, then device ID. The map treats two keys as equal when neither is
// less, so leaving out a field would merge the offsets of different devices.
bool DevicePlacement::DeviceOffsetKey::operator<(const DeviceOffsetKey& other) const
{
    if (modelId != other.modelId)
        return modelId < other.modelId;
    if (portName != other.portName)
        return portName < other.portName;
    return deviceIndex < other.deviceIndex;
}

// ---- add-cabinet mode --------------------------------------------------------

void DevicePlacement::on_addCabinetClicked()
{
    // The library dialog: the board's types start ticked, the ticked ones
    // become the board.
    CabinetManageFrame dialog(m_host.dialogParent());
    dialog.setBoardCabinets(m_window.cabinetButtons());
    // Cancelling leaves the board and the project's entries untouched.
    if (ModalSeam::exec(&dialog) == QDialog::Accepted)
        on_notifyAddCabinet(dialog.getSelectedCabinets());
}

// Replaces the whole board, not just adds to it: copy the choice, drop the old entries and
// buttons, then build the new ones.
void DevicePlacement::on_notifyAddCabinet(QList<CabinetData*> cabinets)
{
    // The chosen records may be the project's own entries (the project
    // reader hands those in): copy them before the entries go.
    QList<CabinetData*> copies;
    // Null records are dropped here, so the loops below need no test.
    for (CabinetData* cabinet : qAsConst(cabinets)) {
        if (cabinet)
            copies.append(new CabinetData(*cabinet));
    }
    ProjectConfig* project = m_window.projectConfig();
    if (project) {
        qDeleteAll(project->cabinetEntries());
        project->cabinetEntries().clear();
    }
    clearControlBoardCabinets();
    for (CabinetData* cabinet : qAsConst(copies)) {
        m_window.addCabinetButton(cabinet);
        // The project takes ownership of the copy; it is freed when the next choice replaces the
        // entries.
        if (project)
            project->cabinetEntries().append(cabinet);
    }
    // Without a project nobody owns the copies, so they are freed here and must not be needed
    // after this call.
    if (!project)
        qDeleteAll(copies);
    WidgetControllBoard* board = m_window.controlBoard();
    if (board) {
        QList<QWidget*> items;
        for (CabinetButton* button : qAsConst(m_window.cabinetButtons()))
            items.append(button);
        board->setCabinetDataList(items);
    }
}

void DevicePlacement::clearControlBoardCabinets()
{
    // Deletion waits for the event loop, so a button whose own signal led here can still finish
    // its handler.
    for (CabinetButton* button : qAsConst(m_window.cabinetButtons()))
        button->deleteLater();
    // Emptied at once, so that nothing walks over buttons that are waiting for deletion.
    m_window.cabinetButtons().clear();
    WidgetControllBoard* board = m_window.controlBoard();
    if (board)
        board->clearCabinetDataList();
}

// Puts the current view into add mode for a cabinet type the device already drives. Nothing
// happens without a view and a scene, or while the scene is locked against edits.
void DevicePlacement::on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet)
{
    SceneView* view = m_window.currentView();
    ScreenScene* scene = m_host.currentScene();
    if (!view || !scene || scene->isEditDisabled())
        return;
    // A pending online-state refresh first: the count of cabinets the port
    // still has to place depends on it.
    m_window.refreshPendingCabinets();
    // The parameter is a copy, so the caller's count stays as it was.
    cabinet.cabinetCount = ReadBackTypeQuota;
    view->setAddRowFlag(false);
    view->setSceneMode(AddCabinetMode);
    view->setAddHavedCabinet(true, cabinet);
    view->setAddCabinetSize(QSize(cabinet.cabinetWidth, cabinet.cabinetHeight), ReadBackTypeQuota);
    if (!m_host.sceneViews().isEmpty())
        m_window.showCurrentDeviceFrames(false);
}

void DevicePlacement::on_cancelAddCabinetMode()
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    if (drawer->drawerItemList().isEmpty())
        return;
    // The search is recursive, so port rows at any depth in the drawer are found.
    const QList<RowLineItem*> rows = drawer->findChildren<RowLineItem*>();
    for (RowLineItem* row : rows) {
        for (CabinetButton* button : row->cabinetButtonList())
            button->setCursor(Qt::ArrowCursor);
    }
    for (CabinetButton* button : qAsConst(m_window.cabinetButtons()))
        button->setCursor(Qt::ArrowCursor);
}

// ---- device frames: offsets --------------------------------------------------

QList<DevicePlacement::DeviceOffsetEntry> DevicePlacement::deviceOffsets(const DeviceBaseInfo& device) const
{
    // Gives a copy, which is empty for a device without stored offsets.
    return m_deviceOffsets.value(DeviceOffsetKey::of(device));
}

// Rebuilds the device's entries from the frames now shown, one per screen, rather than changing a
// single position. Screens that no longer show the device drop out this way.
void DevicePlacement::slot_currDeviceOffsetChange(DeviceControl* frame)
{
    if (!frame || !frame->getDeviceBaseInfo())
        return;
    DeviceBaseInfo* device = frame->getDeviceBaseInfo();
    QList<DeviceOffsetEntry> entries;
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        if (DeviceControl* shown = view->deviceControl(device))
            entries.append({screenNameOf(view), shown->getMapPosition()});
    }
    // insert() replaces the earlier list under this key.
    m_deviceOffsets.insert(DeviceOffsetKey::of(*device), entries);
    m_window.updateDeviceScreenOffset(frame);
}

void DevicePlacement::slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device)
{
    const auto it = m_deviceOffsets.find(DeviceOffsetKey::of(device));
    if (it == m_deviceOffsets.end())
        return;
    for (int i = 0; i < it->size(); ++i) {
        if (it->at(i).screenName == screenName) {
            it->removeAt(i);
            break;
        }
    }
    // A device without screens keeps no empty entry in the map.
    if (it->isEmpty())
        m_deviceOffsets.erase(it);
}

void DevicePlacement::removeScreenOffsets(const QString& screenName)
{
    for (auto it = m_deviceOffsets.begin(); it != m_deviceOffsets.end();) {
        // Walks backwards so that a removal does not shift the entries still to be checked.
        for (int i = it->size() - 1; i >= 0; --i) {
            if (it->at(i).screenName == screenName)
                it->removeAt(i);
        }
        // erase() returns the next position; stepping on from an erased iterator would be invalid.
        it = it->isEmpty() ? m_deviceOffsets.erase(it) : std::next(it);
    }
}

void DevicePlacement::renameScreenOffsets(const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return;
    // Both loops use references, so the stored names themselves change and not copies.
    for (QList<DeviceOffsetEntry>& entries : m_deviceOffsets) {
        for (DeviceOffsetEntry& entry : entries) {
            if (entry.screenName == oldName)
                entry.screenName = newName;
        }
    }
}

void DevicePlacement::removeDeviceOffsets(const DeviceBaseInfo& device)
{
    m_deviceOffsets.remove(DeviceOffsetKey::of(device));
}

// Hands the entries over to another key, for instance when matching gives the device a new port.
// Entries already under the target are replaced, but if the source has none, the target keeps its
// own.
void DevicePlacement::moveDeviceOffsets(const DeviceBaseInfo& from, const DeviceBaseInfo& to)
{
    const DeviceOffsetKey source = DeviceOffsetKey::of(from);
    const DeviceOffsetKey target = DeviceOffsetKey::of(to);
    // Neither key less than the other means they are equal, so there is nothing to move.
    if (!(source < target) && !(target < source))
        return;
    const auto it = m_deviceOffsets.find(source);
    if (it == m_deviceOffsets.end())
        return;
    // The copy has to be taken before the erase, which ends the life of the stored list.
    const QList<DeviceOffsetEntry> entries = it.value();
    m_deviceOffsets.erase(it);
    m_deviceOffsets.insert(target, entries);
}

// Registers a frame's position for its screen, raises it to the device's stored offset when
// online, and sets the frame's resolution. Calling it again for the same frame is harmless: the
// screen is already known, and raising to the same offset changes nothing.
void DevicePlacement::addedDeviceControl(DeviceControl* frame)
{
    if (!frame || !frame->getDeviceBaseInfo())
        return;
    DeviceBaseInfo* device = frame->getDeviceBaseInfo();
    // Creates an empty list for a device seen for the first time; the reference lets the code
    // below fill it in place.
    QList<DeviceOffsetEntry>& entries = m_deviceOffsets[DeviceOffsetKey::of(*device)];
    // The frame's own screen, which is not always the current tab (a
    // refresh walks every screen).
    const QString screen = screenNameOf(viewOfScene(qobject_cast<ScreenScene*>(frame->scene())));
    const QString name = screen.isEmpty() ? screenNameOf(m_window.currentView()) : screen;
    bool known = false;
    for (const DeviceOffsetEntry& entry : qAsConst(entries))
        known = known || entry.screenName == name;
    // A screen already listed keeps its stored position, and only the online step below can raise
    // it.
    if (!known)
        entries.append({name, frame->getMapPosition()});

    if (m_window.isOnlineMode()) {
        const QPoint stored = storedDeviceOffset(device);
        const QPoint own = frame->getMapPosition();
        // Each axis takes the larger value and never falls: a frame at (100, 0) with a stored
        // offset of (0, 50) moves to (100, 50).
        const QPoint raised(qMax(own.x(), stored.x()), qMax(own.y(), stored.y()));
        frame->setMapPosition(raised);
        // The device's entries on the other screens are raised as well: with (100, 50) from above,
        // an entry at (120, 10) becomes (120, 50).
        for (DeviceOffsetEntry& entry : entries)
            entry.position = QPoint(qMax(entry.position.x(), raised.x()), qMax(entry.position.y(), raised.y()));
    }
    // Looked up by the device itself: the adapter's list is in server
    // order and knows no offline devices, so an index into the window's
    // list would pick another device's record.
    applyDeviceResolution(frame, propertyRecordOf(device));
}

// Without a record the offset is (0, 0), which in addedDeviceControl lifts only negative
// coordinates.
QPoint DevicePlacement::storedDeviceOffset(DeviceBaseInfo* device) const
{
    const DevicePropertyData* record = propertyRecordOf(device);
    if (!record)
        return QPoint(0, 0);
    return QPoint(record->getSourceParam().getDviOffsetX(), record->getSourceParam().getDviOffsetY());
}

// ---- device frames: resolution ------------------------------------------------

QSize DevicePlacement::deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const
{
    // Used whenever no size can be found: no device, no usable capability for an offline one, or
    // no record or current source for an online one.
    const QSize fallback(SourceFormatParam::DefaultWidth, SourceFormatParam::DefaultHeight);
    if (!device)
        return fallback;
    // An offline device has no read-back data to ask, so its size comes from the description of
    // its model.
    if (device->getDevOnlineState() == 0) {
        DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
        const DeviceCapability* capability =
            collection ? collection->getDeviceCapMap().value(device->getDevModelID(), nullptr) : nullptr;
        // A description without a size gives no frame of size 0.
        if (capability && capability->m_sendProperty && capability->m_sendProperty->Width > 0
            && capability->m_sendProperty->Height > 0)
            return QSize(capability->m_sendProperty->Width, capability->m_sendProperty->Height);
        return fallback;
    }
    if (!record)
        return fallback;
    const DeviceSourceParam& source = record->getSourceParam();
    // Tested before the source is read below, since the record may hold no parameters for the
    // current input.
    if (!source.hasSourceParam(source.getCurrentVideoSource()))
        return fallback;
    const SourceFormatParam format = source.getSourceParam(source.getCurrentVideoSource()).getFormat();
    // A card that reports one EDID size per input gives the size of its
    // first input instead of the source's own.
    if (format.getSplitMode() == SourceFormatParam::SplitModePerInputEdid && !format.getEdidSizes().isEmpty())
        return format.getEdidSizes().first();
    return QSize(format.getWidth(), format.getHeight());
}

void DevicePlacement::slot_getCurrDeviceResolution(DeviceBaseInfo* device)
{
    // The answer goes back through the window instead of a return value; a null device is answered
    // with the default size.
    m_window.answerCurrentResolution(deviceResolution(device, propertyRecordOf(device)));
}

void DevicePlacement::applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record)
{
    if (frame)
        frame->setResolution(deviceResolution(frame->getDeviceBaseInfo(), record));
}

void DevicePlacement::applyAllDeviceResolutions()
{
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        for (DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
            // Offline devices are left out, so their frames keep the size they have.
            if (!device || device->getDevOnlineState() == 0)
                continue;
            DeviceControl* frame = view->deviceControl(device);
            DevicePropertyData* record = propertyRecordOf(device);
            // Without a record deviceResolution would give the default size and overwrite a good
            // one, so the frame is skipped.
            if (frame && record)
                applyDeviceResolution(frame, record);
        }
    }
}

// ---- device frames: read-back cabinets ----------------------------------------

void DevicePlacement::slot_cabinetsInDeviceChanged(DeviceControl* frame)
{
    // Read-back data is used only in online mode and, as tested below, for a device that is itself
    // online.
    if (!frame || !m_window.isOnlineMode() || !frame->getDeviceBaseInfo())
        return;
    DeviceBaseInfo* device = frame->getDeviceBaseInfo();
    if (device->getDevOnlineState() == 0)
        return;
    DevicePropertyData* record = propertyRecordOf(device);
    if (!record)
        return;
    const QMap<int, QList<ReadBackCabinetInfo>>& ports = record->getPortCabinets();
    for (CabinetInfo* cabinet : frame->getCabinetInfos()) {
        // The port is read as a signed byte, so 255 becomes -1 and matches only data stored under
        // -1.
        const int port = static_cast<signed char>(cabinet->getUnPortID());
        if (!ports.contains(port))
            continue;
        for (const ReadBackCabinetInfo& card : ports.value(port)) {
            // A card belongs to the cabinet only if width, height, port and position in the chain
            // all agree. The loop does not stop at a hit, so the last matching card wins.
            if (card.getWidth() != static_cast<int>(cabinet->getWidth())
                || card.getHeight() != static_cast<int>(cabinet->getHeight()) || card.getPortIndex() != port
                || card.getScannerIndex() != cabinet->getUnConnectID())
                continue;
            // The full model ID is stored, while the rotation test below looks only at its low 16
            // bits: 0x12345 is tested as 0x2345.
            cabinet->setModelId(card.getModelId());
            // The read-back record keeps no rotation of its own (its
            // reserved word is always 0).
            const int rotation =
                CommonFunction::isScannerSurpportRotation(card.getModelId() & 0xFFFF) ? card.getReserved() : 0;
            cabinet->setScannerAngle(static_cast<unsigned char>(rotation));
        }
    }
}

void DevicePlacement::refreshAllDeviceControls()
{
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        ScreenScene* scene = view->getScreenScene();
        if (!scene)
            continue;
        for (DeviceControl* frame : scene->getDeviceControls()) {
            slot_cabinetsInDeviceChanged(frame);
            addedDeviceControl(frame);
        }
        // One repaint per scene is enough, after all its frames are up to date.
        scene->update();
    }
}

// Shows the position of the first cabinet only. The pane is left alone when it reports that the
// cabinets' angles differ.
void DevicePlacement::on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets)
{
    CabinetPropertyFrame* pane = m_window.cabinetPropertyFrame();
    if (cabinets.isEmpty() || !cabinets.first() || !pane || pane->isCabinetAngleDiffer())
        return;
    // Keeps the pane from emitting signals until this function returns, so the values set here are
    // not reported as edits.
    const QSignalBlocker blocker(pane);
    const QPointF position = cabinets.first()->scenePos();
    // The cast cuts towards zero: 12.9 shows as 12 and -0.5 as 0.
    pane->setCabinetPositionX(static_cast<int>(position.x()));
    pane->setCabinetPositionY(static_cast<int>(position.y()));
}

// ---- helpers ------------------------------------------------------------------

SceneView* DevicePlacement::viewOfScene(const ScreenScene* scene) const
{
    // Scenes are compared by address. A null scene can match only a view without a scene, whose
    // name is empty.
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        if (view->getScreenScene() == scene)
            return view;
    }
    return nullptr;
}

// The device tab's hardware buttons, then the edit tab's wiring tools and
// cabinet board.
void DevicePlacement::setPlacementHardwareTools(bool enabled)
{
    // Recorded first, so the state is kept even when there are no edit tools to switch.
    m_hardwareToolsOn = enabled;
    m_window.setHardwareToolsEnabled(enabled);
    EditToolWidget* tools = m_window.editTools();
    if (!tools)
        return;
    tools->setBreakConnectionBtnEnabled(enabled);
    tools->setCabinetLineGroupEnabled(enabled);
    tools->setCabinetBoardEnabled(enabled);
}
