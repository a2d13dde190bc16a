/*
 * Turns hit tests, selections and scene modes into plain answers about pointer gestures, keeping
 * no state between calls. The hit tests share one topmost-first lookup and differ in what they
 * skip. For a release, the topmost item goes through releaseAt, and the resulting value is then
 * read by passesOn and endsDoubleClick, so a new Release value must be considered in both. Most
 * functions only read; pressOnCabinet, takeAlone and unmarkPartlySelected also change selection
 * flags, group marks or handle visibility.
 */
#include "PointerGestures.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceBtnItem.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <cmath>

namespace PointerGestures {

namespace {

// Absolute and applied per axis. Near 1000 neighbouring doubles lie about 1.1e-13 apart, so a few
// rounding steps still count as the same point; near 10000 they lie about 1.8e-12 apart, so there
// any difference counts as a move.
constexpr double SamePointTolerance = 1e-12;

QList<QGraphicsItem*> itemsAt(const QGraphicsScene& scene, const QPointF& scenePos)
{
    // Descending order puts the topmost item first, which the callers rely on when they take the
    // first match. The identity transform means items that ignore view transformations are tested
    // as if the view were not zoomed.
    return scene.items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
}

} // namespace

QGraphicsItem* itemUnderPress(const QGraphicsScene& scene, const QPointF& scenePos)
{
    const QList<QGraphicsItem*> under = itemsAt(scene, scenePos);
    for (QGraphicsItem* item : under) {
        // Only device frames are skipped: any other item lying above a cabinet is returned instead
        // of it. With nothing but frames under the point the result is null.
        if (item->type() != DeviceControl::Type)
            return item;
    }
    return nullptr;
}

QGraphicsItem* topItemAt(const QGraphicsScene& scene, const QPointF& scenePos)
{
    const QList<QGraphicsItem*> under = itemsAt(scene, scenePos);
    return under.isEmpty() ? nullptr : under.first();
}

QList<CabinetControl*> marksAt(const QGraphicsScene& scene, const QPointF& scenePos)
{
    QList<CabinetControl*> cabinets;
    const QList<QGraphicsItem*> under = itemsAt(scene, scenePos);
    for (QGraphicsItem* item : under) {
        if (CabinetControl* cabinet = CabinetCenterControl::cabinetOfMark(item))
            cabinets.append(cabinet);
    }
    return cabinets;
}

CabinetPress pressOnCabinet(CabinetControl* hit, const QList<QGraphicsItem*>& selection, bool ctrlHeld,
                            const std::function<QList<QGraphicsItem*>()>& collect)
{
    CabinetPress press;
    if (selection.isEmpty()) {
        // Selected before collect runs, so that a collect reading the scene's selection finds the
        // cabinet there.
        hit->setSelected(true);
        press.selected = collect();
        for (QGraphicsItem* item : qAsConst(press.selected)) {
            item->setSelected(true);
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            if (cabinet && cabinet->getRotationCenterControl())
                cabinet->getRotationCenterControl()->setHandlesVisible(false);
        }
        // With Ctrl the cabinet is deselected again but stays in the working selection if collect
        // returned it, and pressedItem names it for the toggle. Without Ctrl pressedItem stays
        // null, so a click toggles nothing.
        if (ctrlHeld) {
            hit->setSelected(false);
            press.pressedItem = hit;
        }
        press.onSelection = true;
        return press;
    }
    // The scene's selection is left as it is, and ctrlHeld plays no part. Example: with cabinets A
    // and B and a group selected, a press on cabinet C gives selected = A, B, onSelection = false
    // and pressedItem = C.
    for (QGraphicsItem* item : selection) {
        if (item->type() != CabinetControl::Type)
            continue;
        if (item == hit)
            press.onSelection = true;
        press.selected.append(item);
    }
    press.pressedItem = hit;
    return press;
}

bool isOnPort(const CabinetInfo* info, qint16 deviceIndex, qint16 portIndex, const QString& portName)
{
    const DeviceBaseInfo* device = info->getDeviceInfo();
    return device && device->getDeviceID() == deviceIndex && info->getUnPortID() == portIndex
           && device->getCommPortName() == portName;
}

bool onSamePort(const CabinetInfo* a, const CabinetInfo* b)
{
    const DeviceBaseInfo* da = a->getDeviceInfo();
    const DeviceBaseInfo* db = b->getDeviceInfo();
    // Two cabinets without a device never share a port, even if their port ids are equal.
    if (!da || !db)
        return false;
    return da->getDeviceID() == db->getDeviceID() && a->getUnPortID() == b->getUnPortID()
           && da->getCommPortName() == db->getCommPortName();
}

StructCabinet portOf(const CabinetInfo* info)
{
    const DeviceBaseInfo* device = info->getDeviceInfo();
    StructCabinet port;
    // Without a device the name, type and device index keep StructCabinet's defaults; the port
    // index is filled in either way.
    if (device) {
        port.portName = device->getCommPortName();
        port.deviceType = device->getDevModelID();
        port.deviceIndex = device->getDeviceID();
    }
    port.portIndex = info->getUnPortID();
    return port;
}

CabinetControl* chainCabinetNumbered(const QList<QGraphicsItem*>& onPort, const CabinetControl* except,
                                     const DeviceBaseInfo* device, qint8 port, int connect)
{
    for (QGraphicsItem* item : onPort) {
        CabinetControl* other = qgraphicsitem_cast<CabinetControl*>(item);
        if (!other || other == except || !other->getDeviceControl())
            continue;
        const CabinetInfo* otherInfo = other->getCabinetInfo();
        const DeviceBaseInfo* otherDevice = otherInfo->getDeviceInfo();
        // Devices are compared by value, so two separate records of the same device match. A null
        // device on either side matches nothing, and the first match in list order wins.
        if (otherDevice && device && *otherDevice == *device && otherInfo->getUnPortID() == port
            && otherInfo->getUnConnectID() == connect)
            return other;
    }
    return nullptr;
}

bool dropKeepsFrame(const CabinetControl* start)
{
    // A line coming in means the cabinet is no chain head, and 0xFFFF stands for no connect index.
    return start && !start->hasInLine() && start->getDeviceControl()
           && start->getCabinetInfo()->getUnConnectID() != 0xFFFF;
}

Release releaseAt(const QGraphicsItem* top, bool doubleClicked, SceneMode mode)
{
    if (!top)
        return Release::PassOnAndCollect;
    const int type = top->type();
    // Tested before the double click, so a double-clicked centre mark is still CentreMark, for
    // which endsDoubleClick is false.
    if (type == CabinetCenterControl::Type)
        return Release::CentreMark;
    const CabinetControl* cabinet = qgraphicsitem_cast<const CabinetControl*>(top);
    if (cabinet && !doubleClicked)
        return Release::PassOnAndCollect;
    if (cabinet) {
        // Group membership goes before the mode: double-clicking a grouped cabinet in AddLineMode
        // gives GroupMemberAlone, not EndLine.
        if (cabinet->isInGroup())
            return Release::GroupMemberAlone;
        return mode == AddLineMode ? Release::EndLine : Release::DoubleClickDone;
    }
    return isAuxiliaryItem(type) ? Release::PassOnAndCollect : Release::PassOn;
}

bool passesOn(Release release)
{
    return release == Release::PassOnAndCollect || release == Release::PassOn || release == Release::GroupMemberAlone;
}

bool endsDoubleClick(Release release)
{
    // GroupMemberAlone is also in passesOn: that release ends the double click and still reaches
    // the toolkit.
    return release == Release::GroupMemberAlone || release == Release::EndLine || release == Release::DoubleClickDone;
}

QList<QGraphicsItem*> takeAlone(CabinetControl* cabinet, const QList<QGraphicsItem*>& selected, bool deviceEditMode)
{
    // Only items in the given list are deselected; anything else selected in the scene stays so.
    for (QGraphicsItem* item : selected) {
        if (item != cabinet)
            item->setSelected(false);
    }
    cabinet->setSelected(true);
    const DeviceBaseInfo* device = cabinet->getCabinetInfo()->getDeviceInfo();
    // The device is checked for null before its model is asked about rotation. If any condition
    // fails, the handles are left as they were, not hidden.
    if (cabinet->getDeviceControl() && deviceEditMode && device
        && CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) && cabinet->getRotationCenterControl())
        cabinet->getRotationCenterControl()->setHandlesVisible(true);
    return {cabinet};
}

void unmarkPartlySelected(const QList<GroupControl*>& groups)
{
    for (GroupControl* group : groups) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            // One deselected member is enough. A group without members keeps its mark, and no mark
            // is ever set here.
            if (!member->isSelected()) {
                group->setGroupSelected(false);
                break;
            }
        }
    }
}

bool movedAway(const QPointF& from, const QPointF& to)
{
    return std::abs(to.x() - from.x()) > SamePointTolerance || std::abs(to.y() - from.y()) > SamePointTolerance;
}

DoubleClick doubleClickIn(SceneMode mode, Qt::MouseButton button)
{
    // Comes first so that the right button is ignored in every mode, and every button in PanMode.
    if (mode == PanMode || button == Qt::RightButton)
        return DoubleClick::Ignore;
    // In AddLineMode the remembered double click is what lets releaseAt answer EndLine.
    if (mode == SelectMode || mode == AddLineMode)
        return DoubleClick::Mark;
    if (mode == AddCabinetMode || mode == RotateMode)
        return DoubleClick::BackToSelect;
    return DoubleClick::PassOn;
}

bool isAuxiliaryItem(int type)
{
    switch (type) {
    case DeviceControl::Type:
    case GroupControl::Type:
    case RotationControl::Type:
    case RotationCenterControl::Type:
    case RotationLeverControl::Type:
    case CabinetsSelectRectControl::Type:
    case DeviceBtnItemType:
    case QGraphicsTextItem::Type:
        return true;
    // For a type not listed here, releaseAt answers PassOn unless it has already dealt with the
    // item as a centre mark or cabinet.
    default:
        return false;
    }
}

} // namespace PointerGestures
