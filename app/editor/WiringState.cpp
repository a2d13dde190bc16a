#include "WiringState.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"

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
