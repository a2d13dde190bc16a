// Port chains: linking two cabinets (ChainNumbering numbers them), the
// serpentine wiring patterns and the connect operation that wires
// selected (or newly added) cabinets to output ports.

#include "ScreenScene.h"

#include "AddLineCommand.h"
#include "AddOneCabinetToDevice.h"
#include "AssignPortCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "ChainNumbering.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "WiringState.h"
#include "setConnectIDCommand.h"

#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
}

quint16 connectOf(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    return cabinet && cabinet->getCabinetInfo() ? cabinet->getCabinetInfo()->getUnConnectID() : quint16(0xFFFF);
}

quint8 portByteOf(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    return cabinet && cabinet->getCabinetInfo() ? static_cast<quint8>(cabinet->getCabinetInfo()->getUnPortID())
                                                : quint8(0xFF);
}

bool belongsToDevice(CabinetControl* cabinet)
{
    return cabinet && cabinet->getCabinetInfo() && cabinet->getCabinetInfo()->isBelongDevice();
}

bool samePort(const StructCabinet& a, const StructCabinet& b)
{
    return static_cast<quint8>(a.deviceIndex) == static_cast<quint8>(b.deviceIndex)
        && static_cast<quint8>(a.portIndex) == static_cast<quint8>(b.portIndex) && a.portName == b.portName;
}

} // namespace

// ---- exact undo of wiring operations ----------------------------------------

void ScreenScene::settleWiring(WiringChange& change, bool undoing)
{
    const QVector<CabinetWiringState>& target = undoing ? change.before : change.after;
    for (const CabinetWiringState& state : target)
        applyWiringState(state);
    // Cabinets the operation left alone, touched on the way by its steps.
    const QVector<CabinetWiringState> scratch = std::move(change.scratch);
    change.scratch.clear();
    if (!scratch.isEmpty()) {
        // Cabinets the operation placed are out of the screen after its undo.
        // Only the screen's other cabinets are read again, none at all when
        // the operation settled every one.
        const QList<QGraphicsItem*> others = m_document->cabinetsBesides(change.after);
        if (!others.isEmpty()) {
            QHash<const CabinetControl*, int> kept;
            kept.reserve(scratch.size());
            for (int i = 0; i < scratch.size(); ++i)
                kept.insert(scratch.at(i).cabinet.data(), i);
            const QVector<CabinetWiringState> now = takeWiringStates(others);
            for (const CabinetWiringState& state : now) {
                if (!state.cabinet)
                    continue;
                const auto it = kept.constFind(state.cabinet.data());
                if (it != kept.constEnd() && !scratch.at(it.value()).sameAs(state))
                    applyWiringState(scratch.at(it.value()));
            }
        }
    }
    m_document->setChainCounter(undoing ? change.counterBefore : change.counterAfter);
    update();
}

void ScreenScene::applyWiringState(const CabinetWiringState& state)
{
    CabinetControl* cabinet = state.cabinet.data();
    CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    if (!info)
        return;
    const auto write = [&]() {
        if (state.device)
            info->setDeviceinfo(const_cast<DeviceBaseInfo*>(state.device.get()));
        info->setUnPortID(state.port);
        info->setUnConnectID(state.connect);
        info->setModelId(state.modelId);
        info->setOffsetX(state.offsetX);
        info->setOffsetY(state.offsetY);
    };
    if (DeviceControl* frame = cabinet->getDeviceControl()) {
        const DeviceBaseInfo* device = frame->getDeviceBaseInfo();
        if (!device || device->getDeviceID() != state.frameDevice || device->getCommPortName() != state.framePort)
            leaveDeviceFrame(cabinet, frame);
    }
    write();
    if (state.frameDevice != CabinetWiringState::NoFrame && !cabinet->getDeviceControl()) {
        addCabinetToDeviceFrame(cabinet);
        write();  // joining a frame takes the frame's offsets
    }
    cabinet->update();
}

StructCabinet ScreenScene::portKeyOfCabinet(CabinetControl* cabinet)
{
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

void ScreenScene::assignCurrentPortUndoable(CabinetControl* cabinet)
{
    if (!cabinet || !cabinet->getCabinetInfo())
        return;
    DeviceBaseInfo device;
    if (m_currentDevice)
        device = *m_currentDevice;
    device.setDeviceID(static_cast<signed char>(m_currentDeviceIndex));
    m_wiring.push(new AssignPortCommand(m_document, cabinet, device, static_cast<signed char>(m_currentPortIndex)));
}

void ScreenScene::assignPortUndoable(CabinetControl* cabinet, const StructCabinet& port)
{
    CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    if (!info)
        return;
    DeviceBaseInfo device;
    if (info->getDeviceInfo())
        device = *info->getDeviceInfo();
    device.setCommPortName(port.portName);
    device.setDeviceID(static_cast<signed char>(port.deviceIndex));
    device.setDevModelID(port.deviceType);
    device.setHasChildPort(true);
    m_wiring.push(new AssignPortCommand(m_document, cabinet, device, static_cast<signed char>(port.portIndex)));
}

// ---- linking and renumbering ------------------------------------------------

bool ScreenScene::linkCabinets(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers)
{
    if (!first || !second || first == second || first->hasOutLine())
        return false;
    if (targetCheck && second->hasLine())
        return false;

    m_wiring.begin();
    first->setZValue(m_bottomZValue);
    second->setZValue(m_bottomZValue);
    auto* line = new LineControl(first, second);
    m_wiring.push(new AddLineCommand(m_document, line, keepNumbers));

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
        applyRotatePoint(cabinet, RotateCenter);
        // The handle may not have moved (no frame, outside it, already
        // there): a mark left standing would make some later move, even one
        // made by an undo or redo, push a step of its own.
        if (handle)
            handle->setChangeFinished(false);
        m_wiring.push(new CabinetRotateCommand(m_document, cabinet, cabinet->getRotationCenter(), 0.0, angle));
    }
    m_wiring.end();
    return true;
}

void ScreenScene::renumberForLine(LineControl* line, bool takingBack, bool keepNumbers, quint16 startConnect,
                                  quint16 endConnect)
{
    ChainNumbering::renumberForLine(*m_document, this, line, takingBack, keepNumbers, startConnect, endConnect);
}

void ScreenScene::sortByConnect(QList<QGraphicsItem*>& items) const
{
    std::stable_sort(items.begin(), items.end(),
              [](QGraphicsItem* a, QGraphicsItem* b) { return connectOf(a) < connectOf(b); });
}

void ScreenScene::sortCabinets(QList<QGraphicsItem*>& items, bool byPort) const
{
    if (!byPort) {
        sortByConnect(items);
        return;
    }
    std::stable_sort(items.begin(), items.end(),
              [](QGraphicsItem* a, QGraphicsItem* b) { return portByteOf(a) < portByteOf(b); });
}

// ---- wiring patterns --------------------------------------------------------

// ---- connecting -------------------------------------------------------------

void ScreenScene::setConnectLineType(LineConnectType type, const QList<QGraphicsItem*>& newItems)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0)
        return;
    m_wiring.begin();
    connectCabinets(type, newItems);
    m_wiring.end();
    update();
}

void ScreenScene::connectCabinets(LineConnectType type, const QList<QGraphicsItem*>& newItems)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0)
        return;
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty() && newItems.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体，不能连线。"), false);
        return;
    }
    m_wiring.begin();

    m_selectedItems.clear();
    for (QGraphicsItem* item : selection)
        if (asCabinet(item))
            m_selectedItems.append(item);

    emit signal_getCurrDeviceResolution(m_currentDevice);

    PortGroups groups;
    // A single selected cabinet is re-wired on the current port; cabinets
    // just added come as a list instead and are never taken for it.
    if (m_selectedItems.size() == 1 && newItems.isEmpty()) {
        CabinetControl* cabinet = asCabinet(m_selectedItems.first());
        deleteSelectedLines();
        groups.append(qMakePair(makeCurrentPortRecord(), QList<QGraphicsItem*>{cabinet}));
        const int model = m_currentDevice ? m_currentDevice->getDevModelID() : -1;
        // Turned about the cabinet's own rotation origin (item coordinates),
        // so that an undo turns it back in place.
        if (!m_wiring.deviceSupportsRotation(model))
            m_wiring.push(new CabinetRotateCommand(m_document, cabinet, cabinet->getRotationCenter(), 0.0,
                                                   cabinet->getCabinetInfo()->getRotationAngle()));
    } else {
        collectPortGroups(newItems, groups);
    }

    // Map order: device index, output port, then communication port name.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        const quint8 da = static_cast<quint8>(a.first.deviceIndex);
        const quint8 db = static_cast<quint8>(b.first.deviceIndex);
        if (da != db)
            return da < db;
        const quint8 pa = static_cast<quint8>(a.first.portIndex);
        const quint8 pb = static_cast<quint8>(b.first.portIndex);
        if (pa != pb)
            return pa < pb;
        return a.first.portName < b.first.portName;
    });

    for (const auto& group : qAsConst(groups)) {
        QPointF start;
        QPointF end;
        getPortCabinetsCorners(type, group.first, start, end);
        m_lineOrder.cabinets.clear();
        m_lineOrder.rowParity = 0;
        m_lineOrder.orderFor(group.second, type);
        m_lineOrder.rowParity = 0;
        const QList<QGraphicsItem*> accepted =
            filterCabinetsByPortLoad(group.first, start, end, type, m_lineOrder.cabinets);
        if (!accepted.isEmpty()) {
            m_lineOrder.cabinets.clear();
            linkPortChain(type, newItems, accepted, group.first);
        }
    }

    for (QGraphicsItem* item : qAsConst(m_selectedItems))
        item->setSelected(true);
    m_wiring.end();
    update();
    updateScreenData();
    updateSelection();
}

void ScreenScene::collectPortGroups(QList<QGraphicsItem*> newItems, PortGroups& groups)
{
    if (!newItems.isEmpty()) {
        QList<QGraphicsItem*> cabinets;
        for (QGraphicsItem* item : qAsConst(newItems))
            if (asCabinet(item))
                cabinets.append(item);
        if (!cabinets.isEmpty())
            groups.append(qMakePair(portKeyOfCabinet(asCabinet(cabinets.last())), cabinets));
        return;
    }

    QList<QGraphicsItem*> unwired;
    QList<QGraphicsItem*> wired;
    for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        if (cabinet->hasLine()) {
            wired.append(item);
        } else {
            assignCurrentPortUndoable(cabinet);
            unwired.append(item);
        }
    }
    const StructCabinet currentKey = makeCurrentPortRecord();
    if (wired.isEmpty()) {
        groups.append(qMakePair(currentKey, unwired));
        return;
    }

    const QSet<QGraphicsItem*> selectedSet(m_selectedItems.cbegin(), m_selectedItems.cend());
    QList<StructCabinet> handled;
    for (QGraphicsItem* item : qAsConst(wired)) {
        const StructCabinet key = portKeyOfCabinet(asCabinet(item));
        bool seen = false;
        for (const StructCabinet& other : qAsConst(handled))
            seen = seen || samePort(other, key);
        if (seen)
            continue;
        handled.append(key);
        QList<QGraphicsItem*> members;
        for (QGraphicsItem* other : qAsConst(wired))
            if (samePort(portKeyOfCabinet(asCabinet(other)), key))
                members.append(other);
        groups.append(qMakePair(key, members));

        // A port left with a single unselected cabinet gives it to the group.
        QList<QGraphicsItem*> onPort;
        getPortCabinetItems(key.portName, static_cast<quint8>(key.deviceIndex), static_cast<quint8>(key.portIndex),
                            onPort);
        QGraphicsItem* lone = nullptr;
        int count = 0;
        for (QGraphicsItem* other : qAsConst(onPort)) {
            if (connectOf(other) == 0xFFFF || other->isSelected() || selectedSet.contains(other))
                continue;
            lone = other;
            ++count;
        }
        if (count == 1)
            unwired.append(lone);
    }

    bool merged = false;
    for (auto& group : groups) {
        if (samePort(group.first, currentKey)) {
            group.second.append(unwired);
            merged = true;
            break;
        }
    }
    if (!merged)
        groups.append(qMakePair(currentKey, unwired));

    for (QGraphicsItem* item : qAsConst(wired))
        unlinkItem(item, false, true);
}

CabinetControl* ScreenScene::portTailForLinking(const StructCabinet& port, const QSet<QGraphicsItem*>& skip)
{
    QList<QGraphicsItem*> onPort;
    getPortCabinetItems(port.portName, static_cast<quint8>(port.deviceIndex), static_cast<quint8>(port.portIndex),
                        onPort);
    CabinetControl* tail = nullptr;
    int best = -1;
    for (QGraphicsItem* item : qAsConst(onPort)) {
        if (skip.contains(item) || item->isSelected())
            continue;
        const quint16 connect = connectOf(item);
        // An unconnected cabinet in the frame is no chain tail.
        if (connect == 0xFFFF)
            continue;
        if (connect > best) {
            best = connect;
            tail = asCabinet(item);
        }
    }
    return tail;
}

void ScreenScene::linkPortChain(LineConnectType type, const QList<QGraphicsItem*>& newItems,
                                const QList<QGraphicsItem*>& accepted, const StructCabinet& portKey)
{
    m_lineOrder.cabinets.clear();
    m_lineOrder.rowParity = 0;
    if (accepted.isEmpty())
        return;
    m_wiring.begin();

    const QSet<QGraphicsItem*> fresh(newItems.cbegin(), newItems.cend());
    // The commands clear the selection as they go, so the cabinets being
    // connected are skipped through the selected-item list for every group.
    QSet<QGraphicsItem*> skip = fresh;
    for (QGraphicsItem* item : qAsConst(m_selectedItems))
        skip.insert(item);
    CabinetControl* tail = portTailForLinking(portKey, skip);
    m_lineOrder.orderFor(accepted, type);

    // Every cabinet of the chain is on the chain's port, also one that came
    // from another port (the lone cabinet a port was left with).
    auto needsPort = [&portKey](CabinetControl* cabinet) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        return info->getUnPortID() == -1 || !device || static_cast<quint8>(device->getDeviceID()) == 0xFF
            || !samePort(portKeyOfCabinet(cabinet), portKey);
    };

    if (m_lineOrder.cabinets.size() == 1) {
        CabinetControl* cabinet = asCabinet(m_lineOrder.cabinets.first());
        if (tail) {
            assignPortUndoable(cabinet, portKey);
            linkCabinets(tail, cabinet, true, false);
        } else {
            m_wiring.push(new AddOneCabinetToDevice(m_document, cabinet, portKey));
        }
    } else {
        CabinetControl* previous = tail;
        for (QGraphicsItem* item : qAsConst(m_lineOrder.cabinets)) {
            CabinetControl* cabinet = asCabinet(item);
            if (previous && cabinet) {
                if (needsPort(previous))
                    assignPortUndoable(previous, portKey);
                if (needsPort(cabinet))
                    assignPortUndoable(cabinet, portKey);
                linkCabinets(previous, cabinet, true, false);
            }
            previous = cabinet;
        }
    }

    if (!newItems.isEmpty()) {
        QList<QGraphicsItem*> cabinets;
        for (QGraphicsItem* item : newItems)
            if (asCabinet(item))
                cabinets.append(item);
        if (!cabinets.isEmpty()) {
            sortByConnect(cabinets);
            QGraphicsItem* first = cabinets.first();
            CabinetControl* portTail = asCabinet(getLastCabinetOfPort(first, newItems));
            if (portTail && belongsToDevice(portTail) && !fresh.contains(portTail)) {
                const QList<QGraphicsItem*> after = getNextCabinets(portTail);
                if (!after.isEmpty()) {
                    quint16 number = connectOf(after.first());
                    for (QGraphicsItem* item : after) {
                        // Only numbers that differ need a command.
                        if (connectOf(item) != number)
                            m_wiring.push(new setConnectIDCommand(m_document, asCabinet(item), number));
                        ++number;
                    }
                }
            }
        }
    }
    m_wiring.end();
}
