/*
 * Turns connecting, breaking and reversing of cabinet chains into undoable commands pushed through
 * the wiring operation. A chain is a row of cabinets on one device port, joined by lines and
 * ordered by connect number, where 0xFFFF means no place in a chain. For connecting,
 * collectPortGroups sorts the cabinets by port, connectGroups orders and filters each group, and
 * linkPortChain joins it to the port's tail. Pushed commands take effect at once, so whatever a
 * later step needs from the old wiring must be read before the push that changes it.
 */
#include "ChainEditor.h"

#include "AddLineCommand.h"
#include "AddOneCabinetToDevice.h"
#include "AssignPortCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CabinetRotation.h"
#include "ChainLineRecords.h"
#include "ChainNumbering.h"
#include "DeleteLineCommand.h"
#include "DeleteOneCabinetFromDevice.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "LineOrder.h"
#include "PortLoad.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"
#include "WiringOperation.h"
#include "setConnectIDCommand.h"
#include "updateCabinetLineCommand.h"
#include "updateLineCommand.h"

#include <QGraphicsScene>
#include <QMap>

#include <algorithm>
#include <utility>

namespace {

// The byte casts make an index of -1 and one of 255 compare equal; both stand for \"none\".
quint8 keyPortByte(const StructCabinet& key)
{
    return static_cast<quint8>(key.portIndex);
}

quint8 keyDeviceByte(const StructCabinet& key)
{
    return static_cast<quint8>(key.deviceIndex);
}

bool drivenByDevice(CabinetControl* cabinet)
{
    return cabinet && cabinet->getCabinetInfo() && cabinet->getCabinetInfo()->isBelongDevice();
}

} // namespace

ChainEditor::ChainEditor(ScreenDocument& document, WiringOperation& wiring, ChainLineRecords& lines,
                         const QGraphicsScene* scene, double bottomZ, std::function<void(LineControl*)> dropHalfLine)
    : m_document(document)
    , m_wiring(wiring)
    , m_lines(lines)
    , m_scene(scene)
    , m_bottomZ(bottomZ)
    , m_dropHalfLine(std::move(dropHalfLine))
{
}

// ---- port keys ----------------------------------------------------------------

StructCabinet ChainEditor::portKeyOf(CabinetControl* cabinet)
{
    // Missing parts get the \"none\" values, so a null or unassigned cabinet still yields a usable
    // key. Two unassigned cabinets therefore count as being on the same port.
    StructCabinet key;
    CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
    key.portName = device ? device->getCommPortName() : QString();
    key.deviceType = device ? device->getDevModelID() : -1;
    key.deviceIndex = device ? device->getDeviceID() : -1;
    key.onlineState = device ? device->getDevOnlineState() : 0;
    key.portIndex = info ? info->getUnPortID() : -1;
    return key;
}

bool ChainEditor::samePort(const StructCabinet& a, const StructCabinet& b)
{
    // Device type and online state are left out on purpose of the comparison: keys that differ in
    // these alone name the same port.
    return keyDeviceByte(a) == keyDeviceByte(b) && keyPortByte(a) == keyPortByte(b) && a.portName == b.portName;
}

void ChainEditor::sortByConnect(QList<QGraphicsItem*>& items)
{
    // Stable, so cabinets with equal numbers keep the order they came in; unconnected ones, at
    // 0xFFFF, go to the end.
    std::stable_sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return ChainNumbering::connectOf(a) < ChainNumbering::connectOf(b);
    });
}

QList<QGraphicsItem*> ChainEditor::cabinetsAmong(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> cabinets;
    for (QGraphicsItem* item : items)
        if (ChainNumbering::asCabinet(item))
            cabinets.append(item);
    return cabinets;
}

QList<LineControl*> ChainEditor::linesAmong(const QList<QGraphicsItem*>& items)
{
    QList<LineControl*> lines;
    for (QGraphicsItem* item : items)
        if (LineControl* line = ChainNumbering::asLine(item))
            lines.append(line);
    return lines;
}

void ChainEditor::assignPort(CabinetControl* cabinet, const DeviceBaseInfo& device, signed char port)
{
    if (!cabinet || !cabinet->getCabinetInfo())
        return;
    // Commands get the cabinet's document id and not its pointer, here and throughout.
    m_wiring.push(new AssignPortCommand(&m_document, m_document.idOf(cabinet), device, port));
}

void ChainEditor::assignPort(CabinetControl* cabinet, const StructCabinet& port)
{
    CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    if (!info)
        return;
    DeviceBaseInfo device;
    // Starts from the cabinet's present device, so that values the port key doesn't carry survive;
    // only the fields below are replaced.
    if (info->getDeviceInfo())
        device = *info->getDeviceInfo();
    device.setCommPortName(port.portName);
    device.setDeviceID(static_cast<signed char>(port.deviceIndex));
    device.setDevModelID(port.deviceType);
    device.setHasChildPort(true);
    m_wiring.push(
        new AssignPortCommand(&m_document, m_document.idOf(cabinet), device, static_cast<signed char>(port.portIndex)));
}

QList<QGraphicsItem*> ChainEditor::portCabinets(const StructCabinet& port) const
{
    QList<QGraphicsItem*> onPort;
    PortLoad::collectPortCabinets(m_document.deviceFrames(), m_scene, port.portName, keyDeviceByte(port),
                                  keyPortByte(port), onPort);
    return onPort;
}

void ChainEditor::portCorners(int type, const StructCabinet& port, QPointF& start, QPointF& end) const
{
    // A type outside 0 to 7 gets an empty list, so no port cabinets are gathered for it.
    PortLoad::cabinetsCorners(type, type >= 0 && type <= 7 ? portCabinets(port) : QList<QGraphicsItem*>(), start, end);
}

QList<CabinetControl*> ChainEditor::cabinetsInScene() const
{
    QList<CabinetControl*> result;
    // A slot may be null or belong to another scene. The cast checks nothing, so the slots must
    // hold cabinets and no other items.
    for (QGraphicsItem* item : m_document.placingSlots())
        if (item && item->scene() == m_scene)
            result.append(static_cast<CabinetControl*>(item));
    return result;
}

// ---- linking ------------------------------------------------------------------

bool ChainEditor::link(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers)
{
    // A cabinet has at most one outgoing line, so a first cabinet that already has one is refused.
    // All refusals come before begin, which keeps begin and end paired.
    if (!first || !second || first == second || first->hasOutLine())
        return false;
    // The check refuses a target with any line, incoming or outgoing. reverseLine turns it off for
    // a target that still leads on to the rest of its chain.
    if (targetCheck && second->hasLine())
        return false;

    // These pairs nest: linkPortChain and reverseLine call link inside a pair of their own.
    m_wiring.begin();
    first->setZValue(m_bottomZ);
    second->setZValue(m_bottomZ);
    m_wiring.push(new AddLineCommand(&m_document, m_document.idOf(first), m_document.idOf(second), keepNumbers));

    for (CabinetControl* cabinet : {first, second}) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        const int model = device ? device->getDevModelID() : -1;
        const double angle = info->getRotationAngle();
        // A NaN angle compares unequal to 0 and is turned back too.
        if (m_wiring.deviceSupportsRotation(model) || angle == 0.0)
            continue;
        RotationCenterControl* handle = cabinet->getRotationCenterControl();
        if (handle)
            handle->setChangeFinished(true);
        CabinetRotation::applyRotatePoint(cabinet, RotateCenter);
        // The handle may not have moved (no frame, outside it, already
        // there): a mark left standing would make some later move, even one
        // made by an undo or redo, push a step of its own.
        if (handle)
            handle->setChangeFinished(false);
        // Pushed after the rotation point was moved, so the command records the new centre. The
        // old angle was read before anything changed.
        m_wiring.push(
            new CabinetRotateCommand(&m_document, m_document.idOf(cabinet), cabinet->getRotationCenter(), 0.0, angle));
    }
    m_wiring.end();
    return true;
}

void ChainEditor::unlink(QGraphicsItem* item, bool reversing, bool rewiring)
{
    if (CabinetControl* cabinet = ChainNumbering::asCabinet(item)) {
        CabinetControl* previous = nullptr;
        CabinetControl* next = nullptr;
        // The neighbour is read before the push, since the command removes the line that leads to
        // it.
        if (LineControl* in = ChainNumbering::inLineOf(cabinet)) {
            previous = ChainNumbering::asCabinet(in->getStartItem());
            m_wiring.push(new DeleteLineCommand(&m_document, m_document.idOf(previous), m_document.idOf(cabinet),
                                                reversing, rewiring, false));
        }
        if (LineControl* out = ChainNumbering::outLineOf(cabinet)) {
            next = ChainNumbering::asCabinet(out->getEndItem());
            m_wiring.push(new DeleteLineCommand(&m_document, m_document.idOf(cabinet), m_document.idOf(next), reversing,
                                                rewiring, false));
        }
        // Closes the gap: taking B out of A-B-C leaves A-C. At either end of a chain one neighbour
        // is missing and nothing is joined.
        if (previous && next)
            m_wiring.push(new AddLineCommand(&m_document, m_document.idOf(previous), m_document.idOf(next), reversing));
        return;
    }
    LineControl* line = ChainNumbering::asLine(item);
    if (!line)
        return;
    // The last argument is true when a line itself was chosen, and false above, where a line goes
    // because its cabinet is taken out.
    if (line->getStartItem() && line->getEndItem())
        m_wiring.push(new DeleteLineCommand(
            &m_document, m_document.idOf(ChainNumbering::asCabinet(line->getStartItem())),
            m_document.idOf(ChainNumbering::asCabinet(line->getEndItem())), reversing, rewiring, true));
    else
        m_dropHalfLine(line); // a half line is no link of any chain
}

// ---- connecting ---------------------------------------------------------------

ChainEditor::PortGroups ChainEditor::collectPortGroups(const QList<QGraphicsItem*>& newItems,
                                                       const QList<QGraphicsItem*>& selected,
                                                       const CurrentPort& current)
{
    // Returns the cabinets to be linked, grouped by port. New items form one group under the port
    // of the last cabinet among them; without new items the selection is split by its present
    // wiring.
    PortGroups groups;
    if (!newItems.isEmpty()) {
        const QList<QGraphicsItem*> cabinets = cabinetsAmong(newItems);
        if (!cabinets.isEmpty())
            groups.append(qMakePair(portKeyOf(ChainNumbering::asCabinet(cabinets.last())), cabinets));
        return groups;
    }

    QList<QGraphicsItem*> unwired;
    QList<QGraphicsItem*> wired;
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(item);
        if (!cabinet)
            continue;
        // Only cabinets without lines are put on the current port here. Wired ones keep their own
        // port, so that their chains can be laid out anew there.
        if (cabinet->hasLine()) {
            wired.append(item);
        } else {
            assignPort(cabinet, current.device, static_cast<signed char>(current.key.portIndex));
            unwired.append(item);
        }
    }
    if (wired.isEmpty()) {
        groups.append(qMakePair(current.key, unwired));
        return groups;
    }

    const QSet<QGraphicsItem*> selectedSet(selected.cbegin(), selected.cend());
    // Holds the ports already dealt with, so that several selected cabinets of one port make a
    // single group.
    QList<StructCabinet> handled;
    for (QGraphicsItem* item : qAsConst(wired)) {
        const StructCabinet key = portKeyOf(ChainNumbering::asCabinet(item));
        bool seen = false;
        for (const StructCabinet& other : qAsConst(handled))
            seen = seen || samePort(other, key);
        if (seen)
            continue;
        handled.append(key);
        QList<QGraphicsItem*> members;
        for (QGraphicsItem* other : qAsConst(wired))
            if (samePort(portKeyOf(ChainNumbering::asCabinet(other)), key))
                members.append(other);
        groups.append(qMakePair(key, members));

        // A port left with a single unselected cabinet gives it to the group.
        QGraphicsItem* lone = nullptr;
        // Counts the connected cabinets that would stay behind. With three of four selected, the
        // fourth joins the unwired ones; with two left over, both stay where they are. The
        // selected set is asked as well as isSelected, because commands can clear the selection on
        // the way.
        int count = 0;
        for (QGraphicsItem* other : portCabinets(key)) {
            if (ChainNumbering::connectOf(other) == 0xFFFF || other->isSelected() || selectedSet.contains(other))
                continue;
            lone = other;
            ++count;
        }
        if (count == 1)
            unwired.append(lone);
    }

    // The current port must not appear twice, or its chain would be built in two parts, so the
    // unwired cabinets join its group if there is one.
    bool merged = false;
    for (auto& group : groups) {
        if (samePort(group.first, current.key)) {
            group.second.append(unwired);
            merged = true;
            break;
        }
    }
    if (!merged)
        groups.append(qMakePair(current.key, unwired));

    // Cutting waits until all groups are complete, because the port keys and the count of cabinets
    // left behind are read from the wiring that is cut here.
    for (QGraphicsItem* item : qAsConst(wired))
        unlink(item, false, true);
    return groups;
}

// Orders each group twice. The first pass shows the filter the cabinets in chain order; the
// second, in linkPortChain, orders only those it accepted, as gaps may have appeared.
void ChainEditor::connectGroups(LineOrder& order, LineConnectType type, PortGroups groups,
                                const QList<QGraphicsItem*>& newItems, const QList<QGraphicsItem*>& selected,
                                const LoadFilter& filter)
{
    // Map order: device index, output port, then communication port name.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        // Unsigned bytes are compared, so a missing index of -1 counts as 255 and sorts last.
        if (keyDeviceByte(a.first) != keyDeviceByte(b.first))
            return keyDeviceByte(a.first) < keyDeviceByte(b.first);
        if (keyPortByte(a.first) != keyPortByte(b.first))
            return keyPortByte(a.first) < keyPortByte(b.first);
        return a.first.portName < b.first.portName;
    });

    for (const auto& group : qAsConst(groups)) {
        // The corners are taken inside the loop, since linking an earlier group can change what
        // stands on a port.
        QPointF start;
        QPointF end;
        portCorners(static_cast<int>(type), group.first, start, end);
        order.cabinets.clear();
        order.rowParity = 0;
        order.orderFor(group.second, type);
        order.rowParity = 0;
        // An empty answer leaves the group unlinked, and the loop goes on with the next one.
        const QList<QGraphicsItem*> accepted = filter(group.first, start, end, order.cabinets);
        if (!accepted.isEmpty()) {
            order.cabinets.clear();
            linkPortChain(order, type, newItems, accepted, group.first, selected);
        }
    }
}

CabinetControl* ChainEditor::portTail(const StructCabinet& port, const QSet<QGraphicsItem*>& skip) const
{
    CabinetControl* tail = nullptr;
    // Starts below 0 so that a cabinet with connect number 0 can be the tail. If the port has no
    // connected cabinet beyond the skipped ones, the result is null.
    int best = -1;
    for (QGraphicsItem* item : portCabinets(port)) {
        if (skip.contains(item) || item->isSelected())
            continue;
        const quint16 connect = ChainNumbering::connectOf(item);
        // An unconnected cabinet in the frame is no chain tail.
        if (connect == 0xFFFF)
            continue;
        if (connect > best) {
            best = connect;
            tail = ChainNumbering::asCabinet(item);
        }
    }
    return tail;
}

void ChainEditor::linkPortChain(LineOrder& order, LineConnectType type, const QList<QGraphicsItem*>& newItems,
                                const QList<QGraphicsItem*>& accepted, const StructCabinet& portKey,
                                const QList<QGraphicsItem*>& selected)
{
    order.cabinets.clear();
    order.rowParity = 0;
    if (accepted.isEmpty())
        return;
    m_wiring.begin();

    // Kept apart from the larger skip set, because the renumbering below asks only whether the
    // last cabinet is a new one.
    const QSet<QGraphicsItem*> fresh(newItems.cbegin(), newItems.cend());
    // The commands clear the selection as they go, so the cabinets being
    // connected are skipped through the selected-item list for every group.
    QSet<QGraphicsItem*> skip = fresh;
    for (QGraphicsItem* item : selected)
        skip.insert(item);
    CabinetControl* tail = portTail(portKey, skip);
    order.orderFor(accepted, type);

    // Every cabinet of the chain is on the chain's port, also one that came
    // from another port (the lone cabinet a port was left with).
    auto needsPort = [&portKey](CabinetControl* cabinet) {
        // True when the port is unset, the device is missing or has the id 0xFF, or the key
        // differs from the chain's. Others need no command.
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        return info->getUnPortID() == -1 || !device || static_cast<quint8>(device->getDeviceID()) == 0xFF
               || !samePort(portKeyOf(cabinet), portKey);
    };

    // One cabinet alone makes no line: it is either linked behind the tail or, on a port without a
    // chain, put on the device by a command of its own.
    if (order.cabinets.size() == 1) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(order.cabinets.first());
        if (tail) {
            assignPort(cabinet, portKey);
            link(tail, cabinet, true, false);
        } else {
            m_wiring.push(new AddOneCabinetToDevice(&m_document, m_document.idOf(cabinet), portKey));
        }
    } else {
        // Starting from the tail joins the new cabinets to the existing chain. With tail T and
        // cabinets A and B the links are T-A and A-B; without a tail the first round only
        // remembers A, and A-B is the one link.
        CabinetControl* previous = tail;
        for (QGraphicsItem* item : qAsConst(order.cabinets)) {
            CabinetControl* cabinet = ChainNumbering::asCabinet(item);
            if (previous && cabinet) {
                // Both ends are put on the port before the line is made, so the line never joins
                // cabinets of different ports.
                if (needsPort(previous))
                    assignPort(previous, portKey);
                if (needsPort(cabinet))
                    assignPort(cabinet, portKey);
                link(previous, cabinet, true, false);
            }
            previous = cabinet;
        }
    }

    // New cabinets put after a port's tail: the chain after that tail is
    // numbered on without gaps.
    QList<QGraphicsItem*> cabinets = cabinetsAmong(newItems);
    if (!cabinets.isEmpty()) {
        sortByConnect(cabinets);
        CabinetControl* last = ChainNumbering::asCabinet(
            ChainNumbering::lastCabinetOfPort(cabinetsInScene(), cabinets.first(), newItems));
        const QList<QGraphicsItem*> after = last && drivenByDevice(last) && !fresh.contains(last)
                                                ? ChainNumbering::nextCabinets(last)
                                                : QList<QGraphicsItem*>();
        // Counting starts from the first following cabinet's own number: 5, 7, 8 become 5, 6, 7
        // with two commands. The 0 for an empty list is never used, as the loop doesn't run.
        quint16 number = after.isEmpty() ? 0 : ChainNumbering::connectOf(after.first());
        for (QGraphicsItem* item : after) {
            // Only numbers that differ need a command.
            if (ChainNumbering::connectOf(item) != number)
                m_wiring.push(
                    new setConnectIDCommand(&m_document, m_document.idOf(ChainNumbering::asCabinet(item)), number));
            ++number;
        }
    }
    m_wiring.end();
}

// Pushes the turn to 0 for a model that can't rotate, whatever the present angle is, and leaves
// the rotation centre alone. The cabinet must have a record.
void ChainEditor::turnBackUnlessRotatable(CabinetControl* cabinet, int model)
{
    if (!m_wiring.deviceSupportsRotation(model))
        m_wiring.push(new CabinetRotateCommand(&m_document, m_document.idOf(cabinet), cabinet->getRotationCenter(), 0.0,
                                               cabinet->getCabinetInfo()->getRotationAngle()));
}

// ---- breaking -----------------------------------------------------------------

ChainEditor::Broken ChainEditor::breakSelection(QList<QGraphicsItem*>& cabinets, const QList<LineControl*>& lines,
                                                const StructCabinet& currentKey)
{
    Broken broken;
    // With no cabinets given, the list of lines must not be empty, as its first entry is read
    // below.
    if (cabinets.isEmpty()) {
        // Only the line nearest the chain's head is broken; on equal numbers
        // the line selected later wins.
        LineControl* chosen = nullptr;
        quint16 best = 0xFFFF;
        for (LineControl* line : lines) {
            const quint16 connect = ChainNumbering::connectOf(line->getStartItem());
            // The test for no choice yet lets the first line in even at number 0xFFFF; <= rather
            // than < makes the later of two equal lines win.
            if (!chosen || connect <= best) {
                chosen = line;
                best = connect;
            }
        }
        unlink(chosen, false, false);
        broken.reselect = {lines.first()};
        broken.changed = true;
        return broken;
    }

    if (cabinets.size() == 1) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(cabinets.first());
        // A cabinet that stands in no device frame has nothing to break, so changed stays false
        // and no command is pushed.
        if (!cabinet->getDeviceControl())
            return broken;
        // A single chain head, or a cabinet without lines, is finished here. One with an incoming
        // line goes on to the general path below.
        if (!cabinet->hasInLine()) {
            if (!cabinet->hasOutLine())
                m_wiring.push(new DeleteOneCabinetFromDevice(&m_document, m_document.idOf(cabinet), currentKey));
            else
                unlink(cabinet, false, false);
            broken.reselect = {cabinet};
            broken.changed = true;
            return broken;
        }
    }

    // Tail end first, so that each cut sees its chain below already cut.
    std::sort(cabinets.begin(), cabinets.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return ChainNumbering::connectOf(a) > ChainNumbering::connectOf(b);
    });
    for (QGraphicsItem* item : qAsConst(cabinets)) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(item);
        if (!cabinet->getDeviceControl())
            continue;
        // Asked anew for each cabinet, because an earlier cut may have taken its last line. With
        // A-B both selected, cutting B removes the line, so A then takes the other branch.
        if (cabinet->hasLine())
            unlink(cabinet, false, false);
        else
            m_wiring.push(new DeleteOneCabinetFromDevice(&m_document, m_document.idOf(cabinet), currentKey));
    }
    // The broken cabinets leave their chains as an undoable change; their
    // offsets were cleared by the line and device commands above.
    for (QGraphicsItem* item : qAsConst(cabinets)) {
        // A second pass, so that numbers are cleared only after all cuts are made; cabinets
        // already at 0xFFFF need no command.
        if (ChainNumbering::connectOf(item) != 0xFFFF)
            m_wiring.push(
                new setConnectIDCommand(&m_document, m_document.idOf(ChainNumbering::asCabinet(item)), 0xFFFF));
    }
    // The list was sorted in place, so both this and the caller's list now run from tail to head.
    broken.reselect = cabinets;
    broken.changed = true;
    return broken;
}

// ---- reversing ----------------------------------------------------------------

void ChainEditor::reverseLine(LineControl* line, LineControl*& reversingLine)
{
    // Swaps the two ends of one line: Z-A-B-D becomes Z-B-A-D. Z and D may be missing. A line with
    // a free end is ignored before anything is opened.
    CabinetControl* a = ChainNumbering::asCabinet(line->getStartItem());
    CabinetControl* b = ChainNumbering::asCabinet(line->getEndItem());
    if (!a || !b)
        return;
    m_wiring.begin();
    reversingLine = line;
    LineControl* before = ChainNumbering::inLineOf(a);
    LineControl* after = ChainNumbering::outLineOf(b);
    // Marking and the reading of the outer neighbours must come before the cuts, while the three
    // lines still exist and point at their cabinets.
    m_lines.markReversed(line, before, after);
    CabinetControl* z = before ? ChainNumbering::asCabinet(before->getStartItem()) : nullptr;
    CabinetControl* d = after ? ChainNumbering::asCabinet(after->getEndItem()) : nullptr;

    // Reversing is passed as true to each cut, and the links below keep the numbers, so the
    // existing numbering isn't worked out afresh for each step.
    unlink(line, true, false);
    if (before)
        unlink(before, true, false);
    if (after)
        unlink(after, true, false);

    // Rebuilt from the head on. By now the lines of A and B are gone, so the target check lets
    // both through; D may still have its outgoing line, so the last link goes without the check.
    if (before)
        link(z, b, true, true);
    link(b, a, true, true);
    if (after)
        link(a, d, false, true);
    m_wiring.end();
}

void ChainEditor::reverseRuns(const QList<QGraphicsItem*>& cabinets, const std::function<void(Refusal)>& refused)
{
    if (cabinets.isEmpty())
        return;
    // Device key "<device index><port name>" in text order, then Port.
    QMap<QString, QMap<quint8, QList<QGraphicsItem*>>> byDevice;
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(item);
        if (!cabinet)
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        // Text order puts index 10 before index 2. That affects only the order in which the runs
        // are reversed, not the grouping.
        const QString key
            = QString::number(device ? device->getDeviceID() : -1) + (device ? device->getCommPortName() : QString());
        byDevice[key][static_cast<quint8>(info->getUnPortID())].append(item);
    }
    m_wiring.begin();
    for (auto device = byDevice.begin(); device != byDevice.end(); ++device) {
        for (auto port = device->begin(); port != device->end(); ++port) {
            QList<QGraphicsItem*> run = port.value();
            sortByConnect(run);
            // Each port is judged by itself: a refused run is reported and skipped, and the other
            // ports are still reversed.
            reverseRun(run, refused);
        }
    }
    m_wiring.end();
}

void ChainEditor::reverseRun(const QList<QGraphicsItem*>& cabinets, const std::function<void(Refusal)>& refused)
{
    QList<QGraphicsItem*> run = cabinetsAmong(cabinets);
    if (run.isEmpty())
        return;
    sortByConnect(run);
    // Both refusals return before begin, so a refused run pushes no command and leaves no open
    // pair.
    if (run.size() == 1) {
        refused(Refusal::SingleCabinet);
        return;
    }
    const QSet<QGraphicsItem*> members(run.cbegin(), run.cend());
    {
        // A neighbour outside the run may only have a number beyond its ends. From a chain 0 to 5,
        // choosing 1, 2 and 4 is refused because 3 follows 2 and lies within 1 to 4; choosing 1, 2
        // and 3 passes.
        const quint16 first = ChainNumbering::connectOf(run.first());
        const quint16 last = ChainNumbering::connectOf(run.last());
        for (QGraphicsItem* item : qAsConst(run)) {
            CabinetControl* cabinet = ChainNumbering::asCabinet(item);
            LineControl* in = ChainNumbering::inLineOf(cabinet);
            LineControl* out = ChainNumbering::outLineOf(cabinet);
            QGraphicsItem* before = in ? in->getStartItem() : nullptr;
            QGraphicsItem* after = out ? out->getEndItem() : nullptr;
            if ((before && ChainNumbering::connectOf(before) >= first && !members.contains(before))
                || (after && ChainNumbering::connectOf(after) <= last && !members.contains(after))) {
                refused(Refusal::NotContiguous);
                return;
            }
        }
    }

    CabinetControl* first = ChainNumbering::asCabinet(run.first());
    CabinetControl* last = ChainNumbering::asCabinet(run.last());
    const int n = run.size();
    // The run is renumbered in two halves, the second taking the odd cabinet. For 3, 4, 5, 6, 7
    // there are h = 2, m = 3 and span = 4. The first half gives 3+4 = 7 and 4+4-2 = 6; the second
    // gives 5+4-4 = 5, 6+4-4-2 = 4 and 7+4-4-4 = 3. Each formula reads the cabinet's own old
    // number, so span must be taken before the first push.
    const int h = n / 2;
    const int m = n - h;
    const quint16 span = static_cast<quint16>(ChainNumbering::connectOf(last) - ChainNumbering::connectOf(first));

    m_wiring.begin();
    for (int i = 0; i < h; ++i)
        m_wiring.push(new setConnectIDCommand(&m_document, m_document.idOf(ChainNumbering::asCabinet(run[i])),
                                              static_cast<quint16>(ChainNumbering::connectOf(run[i]) + span - 2 * i)));
    for (int j = 0; j < m; ++j)
        m_wiring.push(new setConnectIDCommand(
            &m_document, m_document.idOf(ChainNumbering::asCabinet(run[h + j])),
            static_cast<quint16>(ChainNumbering::connectOf(run[h + j]) + 2 * (m - 1) - span - 2 * j)));

    // Collected before any line is turned, because the loop finds the lines through the old links.
    // Entry i is the line from run[i] to run[i + 1].
    QList<LineControl*> inner;
    for (QGraphicsItem* item : qAsConst(run)) {
        LineControl* out = ChainNumbering::outLineOf(ChainNumbering::asCabinet(item));
        if (out && members.contains(out->getEndItem()))
            inner.append(out);
    }

    // Each line is named as its step is made: the steps before it point its
    // ends at other lines already.
    const auto turnLine = [this](LineControl* line, QGraphicsItem* start, QGraphicsItem* end) {
        const LineId key = m_document.newLineId();
        m_lines.name(key, line);
        m_wiring.push(new updateLineCommand(
            &m_document, key, m_document.idOf(ChainNumbering::asCabinet(line->getStartItem())),
            m_document.idOf(ChainNumbering::asCabinet(line->getEndItem())),
            m_document.idOf(ChainNumbering::asCabinet(start)), m_document.idOf(ChainNumbering::asCabinet(end))));
    };
    // The line that led into the first cabinet now leads into the last, which becomes the head of
    // the run. Without such a line the last cabinet's own line state is updated instead.
    if (LineControl* in = ChainNumbering::inLineOf(first))
        turnLine(in, in->getStartItem(), last);
    else
        m_wiring.push(new updateCabinetLineCommand(&m_document, m_document.idOf(last), true, false));
    // The mirror case at the other end: the first cabinet becomes the run's tail and takes over
    // the line leading out.
    if (LineControl* out = ChainNumbering::outLineOf(last))
        turnLine(out, first, out->getEndItem());
    else
        m_wiring.push(new updateCabinetLineCommand(&m_document, m_document.idOf(first), false, true));

    // Each inner line keeps its place and swaps its ends. With Z-A-B-C-D and the run A, B, C, the
    // steps above made Z-C and A-D; here A-B becomes B-A and B-C becomes C-B, which gives
    // Z-C-B-A-D.
    for (int i = 0; i < inner.size() && i + 1 < run.size(); ++i)
        turnLine(inner[i], run[i + 1], run[i]);
    m_wiring.end();
}
