#include "WiringState.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "ScreenDocument.h"

#include <QHash>

namespace {

bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->getDevModelID() == b->getDevModelID() && a->getCommPortName() == b->getCommPortName()
        && a->getDeviceID() == b->getDeviceID() && a->isHasChildPort() == b->isHasChildPort()
        && a->getPortCount() == b->getPortCount() && a->getDeviceName() == b->getDeviceName()
        && a->getDevConnectCount() == b->getDevConnectCount() && a->getDevOnlineState() == b->getDevOnlineState()
        && a->getIsEnabled8BitLoad() == b->getIsEnabled8BitLoad() && a->getRefreshValue() == b->getRefreshValue()
        && a->getBIsLowLatency() == b->getBIsLowLatency() && a->getBIs3DSwitch() == b->getBIs3DSwitch()
        && a->getWidthActive() == b->getWidthActive() && a->getHeightActive() == b->getHeightActive();
}

} // namespace

bool CabinetWiringState::sameAs(const CabinetWiringState& other) const
{
    return port == other.port && connect == other.connect && modelId == other.modelId && offsetX == other.offsetX
        && offsetY == other.offsetY && frameDevice == other.frameDevice && framePort == other.framePort
        && sameDevice(device.get(), other.device.get());
}

QVector<CabinetWiringState> takeWiringStates(const QList<QGraphicsItem*>& items)
{
    QVector<CabinetWiringState> states;
    states.reserve(items.size());
    // A screen holds few distinct device records; the copies are shared.
    QVector<std::shared_ptr<const DeviceBaseInfo>> devices;
    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
        CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
        if (!info)
            continue;
        CabinetWiringState state;
        state.cabinet = cabinet;
        if (const DeviceBaseInfo* device = info->getDeviceInfo()) {
            for (const auto& kept : qAsConst(devices)) {
                if (sameDevice(kept.get(), device)) {
                    state.device = kept;
                    break;
                }
            }
            if (!state.device) {
                state.device = std::make_shared<const DeviceBaseInfo>(*device);
                devices.append(state.device);
            }
        }
        state.port = info->getUnPortID();
        state.connect = info->getUnConnectID();
        state.modelId = info->getModelId();
        state.offsetX = info->getOffsetX();
        state.offsetY = info->getOffsetY();
        if (DeviceControl* frame = cabinet->getDeviceControl()) {
            const DeviceBaseInfo* framed = frame->getDeviceBaseInfo();
            state.frameDevice = framed ? framed->getDeviceID() : -1;
            state.framePort = framed ? framed->getCommPortName() : QString();
        }
        states.append(state);
    }
    return states;
}

namespace WiringSettling {

void apply(ScreenDocument& document, const CabinetWiringState& state, const LeaveFrame& leaveFrame)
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
            leaveFrame(cabinet, frame);
    }
    write();
    if (state.frameDevice != CabinetWiringState::NoFrame && !cabinet->getDeviceControl()) {
        document.joinDeviceFrame(document.idOf(cabinet));
        write(); // joining a frame takes the frame's offsets
    }
    cabinet->update();
}

void settle(ScreenDocument& document, WiringChange& change, bool undoing, const LeaveFrame& leaveFrame)
{
    const QVector<CabinetWiringState>& target = undoing ? change.before : change.after;
    for (const CabinetWiringState& state : target)
        apply(document, state, leaveFrame);
    // Cabinets the operation left alone, touched on the way by its steps.
    const QVector<CabinetWiringState> scratch = std::move(change.scratch);
    change.scratch.clear();
    if (!scratch.isEmpty()) {
        // Cabinets the operation placed are out of the screen after its undo.
        // Only the screen's other cabinets are read again, none at all when
        // the operation settled every one.
        const QList<QGraphicsItem*> others = document.cabinetsBesides(change.after);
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
                    apply(document, scratch.at(it.value()), leaveFrame);
            }
        }
    }
    document.setChainCounter(undoing ? change.counterBefore : change.counterAfter);
}

} // namespace WiringSettling
