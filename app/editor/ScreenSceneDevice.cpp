// Device replacement and release, the device edit mode; the locate blink and
// the cabinet requests that the main window carries to the receiving cards.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "EnterEditModeCommand.h"
#include "LineControl.h"
#include "MoveCabinetsCommand.h"

#include <QPointer>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

constexpr quint16 Unconnected = 0xFFFF;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// A line of a released device taken out as it is, with no renumbering:
// the release's wiring step around it puts every record back.
class ReleaseLineCommand : public QUndoCommand
{
public:
    ReleaseLineCommand(ScreenScene* scene, LineControl* line)
        : m_scene(scene), m_line(line), m_start(asCabinet(line->getStartItem())), m_end(asCabinet(line->getEndItem()))
    {
    }
    ~ReleaseLineCommand() override
    {
        // Only a line this command took out, and that nobody put back.
        if (m_holdsLineOut && m_line && !m_line->scene())
            delete m_line.data();
    }
    void redo() override
    {
        if (!m_line)
            return;
        m_scene->removeItemNoUndo(m_line, true);
        m_holdsLineOut = true;
    }
    void undo() override
    {
        if (!m_line)
            return;
        m_scene->putItemIntoScene(m_line, true);
        m_holdsLineOut = false;
        if (m_start)
            m_start->setLines(nullptr, m_line);
        if (m_end)
            m_end->setLines(m_line, nullptr);
        m_line->updateLinePosition();
    }

private:
    ScreenScene* m_scene;
    QPointer<LineControl> m_line;
    QPointer<CabinetControl> m_start;
    QPointer<CabinetControl> m_end;
    bool m_holdsLineOut = false;
};

} // namespace

// ---- device replacement and release ------------------------------------------

QList<CabinetControl*> ScreenScene::cabinetsOfDevice(const DeviceBaseInfo& device) const
{
    QList<CabinetControl*> result;
    for (CabinetControl* cabinet : cabinetsInScene()) {
        const DeviceBaseInfo* own = cabinet->getCabinetInfo()->getDeviceInfo();
        if (own && *own == device) {
            result.append(cabinet);
        }
    }
    return result;
}

void ScreenScene::deleteDeviceCabinets(DeviceBaseInfo* device)
{
    if (!device) {
        return;
    }
    // A copy: the record may belong to a cabinet that goes.
    const DeviceBaseInfo wanted(*device);
    QList<CabinetControl*> doomed = cabinetsOfDevice(wanted);
    while (!doomed.isEmpty()) {
        deleteItem(doomed.takeFirst());
    }
}

void ScreenScene::replaceDevice(DeviceBaseInfo* oldDevice, DeviceBaseInfo* newDevice)
{
    if (!oldDevice || !newDevice) {
        return;
    }
    const DeviceBaseInfo from(*oldDevice);
    const DeviceBaseInfo to(*newDevice);
    const QList<CabinetControl*> cabinets = cabinetsOfDevice(from);
    // One undo step of its own, so that the steps before it still find the
    // wiring they made when they are undone.
    m_wiring.begin();
    for (DeviceControl* frame : m_document->deviceFrames()) {
        if (!(*frame->getDeviceBaseInfo() == from)) {
            continue;
        }
        destroyDeviceFrame(frame);
        break;
    }
    for (CabinetControl* cabinet : cabinets) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        info->setDeviceinfo(const_cast<DeviceBaseInfo*>(&to));
        if (DeviceControl* frame = cabinet->getDeviceControl()) {
            frame->removeCabinetItem(cabinet);
        }
        cabinet->setDeviceControl(nullptr);
        addCabinetToDeviceFrame(cabinet);
    }
    m_wiring.end();
}

void ScreenScene::releaseDeviceCabinets(signed char deviceIndex, const QString& portName)
{
    const QList<CabinetControl*> cabinets = cabinetsInScene();
    for (CabinetControl* cabinet : cabinets) {
        cabinet->setSelected(false);
    }
    // One undo step: its undo gives the cabinets their lines and device back
    // before any earlier step is undone.
    m_wiring.begin();
    for (CabinetControl* cabinet : cabinets) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        if (device->getDeviceID() != deviceIndex || device->getCommPortName() != portName) {
            continue;
        }
        if (!cabinet->hasLine()) {
            detachCabinetFromDevice(cabinet);
        } else {
            for (const bool incoming : {true, false}) {
                auto* line = qgraphicsitem_cast<LineControl*>(incoming ? cabinet->getInLineItem()
                                                                       : cabinet->getOutLineItem());
                if (line) {
                    m_wiring.push(new ReleaseLineCommand(this, line));
                }
            }
            // The last line's removal may have left the cabinet in its frame
            // (a chain that crossed into another device's cabinet).
            if (cabinet->getDeviceControl()) {
                detachCabinetFromDevice(cabinet);
            }
        }
        info->setUnConnectID(Unconnected);
        info->setUnPortID(static_cast<signed char>(-1));
        device->setDeviceID(static_cast<signed char>(-1));
        info->setModelId(-1);
        device->setCommPortName(QString());
    }
    m_wiring.end();
    emit sceneHasChangedSignal(this);
    update();
}

// ---- device edit mode --------------------------------------------------------

DeviceControl* ScreenScene::frameInEditModeOtherThan(const DeviceControl* frame) const
{
    for (DeviceControl* other : m_document->deviceFrames()) {
        if (other != frame && other->isEditMode()) {
            return other;
        }
    }
    return nullptr;
}

void ScreenScene::followDeviceEditMode(QGraphicsItem* item)
{
    const DeviceControl* edited = m_deviceEditMode ? frameInEditModeOtherThan(nullptr) : nullptr;
    const auto inside = [edited](QGraphicsItem* end) {
        const CabinetControl* cabinet = asCabinet(end);
        return !edited || !cabinet || cabinet->getDeviceControl() == edited;
    };
    if (asCabinet(item)) {
        item->setEnabled(inside(item));
    } else if (auto* line = qgraphicsitem_cast<LineControl*>(item)) {
        line->setEnabled(inside(line->getStartItem()) && inside(line->getEndItem()));
    }
}

void ScreenScene::slot_enterEditMode(DeviceControl* frame, bool isSetting)
{
    if (!frame || !m_document->hasDeviceFrame(frame)) {
        return;
    }
    // One frame at a time: the scene keeps one edit-mode origin, and another
    // frame's switch would leave the first one in edit mode for good.
    if (frameInEditModeOtherThan(frame)) {
        frame->setEditMode(false);
        return;
    }
    m_currentDeviceControl = frame;
    m_document->undoStack()->beginMacro(QString());
    m_document->undoStack()->push(new EnterEditModeCommand(m_document, frame->getCabinetItems(), isSetting));
    keepDeviceCabinetsOrigin(frame, isSetting);
    m_document->undoStack()->endMacro();
}

void ScreenScene::keepDeviceCabinetsOrigin(DeviceControl* frame, bool enter)
{
    if (!frame) {
        return;
    }
    const QList<QGraphicsItem*> cabinets = frame->getCabinetItems();
    if (enter) {
        m_editModeOrigin.keep(getRotatedItemsRect(cabinets).topLeft());
        return;
    }
    QPointF kept;
    if (!m_editModeOrigin.take(&kept)) {
        return;
    }
    const QPointF now = getRotatedItemsRect(cabinets).topLeft();
    m_document->undoStack()->push(new MoveCabinetsCommand(cabinets, kept - now, m_document, now, kept, false));
}

void ScreenScene::slot_currDeviceModeChanged(OperateDeviceItemStatus status)
{
    if (m_document->deviceFrames().isEmpty()) {
        m_currentDeviceControl = nullptr;
        return;
    }
    DeviceControl* frame = m_document->hasDeviceFrame(m_currentDeviceControl) ? m_currentDeviceControl : nullptr;
    if (!frame || !m_currentDevice) {
        return;
    }
    const DeviceBaseInfo* device = frame->getDeviceBaseInfo();
    if (device->getDeviceID() != m_currentDevice->getDeviceID()
        || device->getCommPortName() != m_currentDevice->getCommPortName()) {
        return;
    }
    slot_enterEditMode(frame, int(status) < int(OperateExit));
}

// ---- locate blinking -----------------------------------------------------------

void ScreenScene::slot_startBeaconStatus()
{
    QList<CabinetInfo*> records;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet) {
            continue;
        }
        records.append(cabinet->getCabinetInfo());
        if (!m_beaconCabinets.contains(cabinet)) {
            m_beaconCabinets.append(cabinet);
        }
    }
    if (isBeaconRunning()) {
        emit signal_setBeaconStatus(records, true, BeaconChanged);
        return;
    }
    if (m_beaconTimer) {
        m_beaconTimer->start(m_beaconInterval);
    }
    emit signal_setBeaconStatus(records, true, BeaconStarted);
}

void ScreenScene::startBeacon(const QList<QGraphicsItem*>& items)
{
    QList<CabinetControl*> found;
    QList<CabinetInfo*> records;
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = asCabinet(item)) {
            found.append(cabinet);
            records.append(cabinet->getCabinetInfo());
        }
    }
    emit signal_setBeaconStatus(records, true, BeaconStarted);
    if (found.isEmpty()) {
        // Nothing to locate: cabinets that were locating are not left
        // frozen in their locate look, and the locate ends with its status.
        if (!m_beaconCabinets.isEmpty()) {
            stopBeacon();
        }
        m_beaconCabinets.clear();
        return;
    }
    m_beaconCabinets.append(found);
    if (m_beaconTimer && !m_beaconTimer->isActive()) {
        m_beaconTimer->start(m_beaconInterval);
    }
}

void ScreenScene::stopBeacon()
{
    m_beaconPhase = false;
    QList<CabinetInfo*> records;
    for (CabinetControl* cabinet : qAsConst(m_beaconCabinets)) {
        cabinet->setBeaconStatus(false);
        records.append(cabinet->getCabinetInfo());
    }
    m_beaconCabinets.clear();
    update();
    if (m_beaconTimer && m_beaconTimer->isActive()) {
        m_beaconTimer->stop();
    }
    emit signal_setBeaconStatus(records, false, BeaconStopped);
}

void ScreenScene::slot_beaconStatusChanged()
{
    // The last locating cabinet was freed meanwhile: the locate ends.
    if (m_beaconCabinets.isEmpty()) {
        stopBeacon();
        return;
    }
    m_beaconPhase = !m_beaconPhase;
    for (CabinetControl* cabinet : qAsConst(m_beaconCabinets)) {
        cabinet->setBeaconStatus(m_beaconPhase);
    }
    update();
}

void ScreenScene::slot_stopBeaconStatus()
{
    m_beaconPhase = false;
    QList<CabinetInfo*> records;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet) {
            continue;
        }
        records.append(cabinet->getCabinetInfo());
        cabinet->setBeaconStatus(false);
        m_beaconCabinets.removeAll(cabinet);
    }
    update();
    if (m_beaconCabinets.isEmpty()) {
        if (m_beaconTimer && m_beaconTimer->isActive()) {
            m_beaconTimer->stop();
        }
        emit signal_setBeaconStatus(records, false, BeaconStopped);
    } else {
        emit signal_setBeaconStatus(records, false, BeaconChanged);
    }
}

bool ScreenScene::isBeaconRunning() const
{
    return m_beaconTimer && m_beaconTimer->isActive();
}

// ---- cabinet requests ------------------------------------------------------------

void ScreenScene::updateCabinetPara()
{
    emit paraUpdateCabinets(getSelectedCabinetInfos());
}

void ScreenScene::slot_sendCabinetFirmware()
{
    const QList<CabinetInfo*> records = getSelectedCabinetInfos();
    if (!records.isEmpty()) {
        emit signal_sendScannerFirmware(records);
    }
}
