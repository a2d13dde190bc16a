/*
 * Copies wiring values out of a cabinet record, compares two such copies and writes one back.
 * Device records that compare equal share one copy within a snapshot.
 */
#include "WiringState.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

namespace {

// Two nulls are equal, and a null differs from any device. This test decides both whether a
// cabinet changed and whether a device copy is shared, so a device value left out of it can change
// unnoticed.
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

// The cabinet id is not compared; the caller pairs states by id first.
bool CabinetWiringState::sameAs(const CabinetWiringState& other) const
{
    return port == other.port && connect == other.connect && modelId == other.modelId && offsetX == other.offsetX
        && offsetY == other.offsetY && frameDevice == other.frameDevice && framePort == other.framePort
        && sameDevice(device.get(), other.device.get());
}

CabinetWiringState takeWiringState(CabinetId id, const CabinetInfo& record, SharedDevices& devices)
{
    CabinetWiringState state;
    state.cabinet = id;
    if (const DeviceBaseInfo* device = record.getDeviceInfo()) {
        // With 100 cabinets on two distinct device records, the list ends up with two copies.
        for (const auto& kept : qAsConst(devices)) {
            if (sameDevice(kept.get(), device)) {
                state.device = kept;
                break;
            }
        }
        if (!state.device) {
            // A copy, so the state does not point at the record's own device object.
            state.device = std::make_shared<const DeviceBaseInfo>(*device);
            devices.append(state.device);
        }
    }
    state.port = record.getUnPortID();
    state.connect = record.getUnConnectID();
    state.modelId = record.getModelId();
    state.offsetX = record.getOffsetX();
    state.offsetY = record.getOffsetY();
    return state;
}

void writeWiringState(const CabinetWiringState& state, CabinetInfo& record)
{
    // A state without a device leaves the record's device as it is, while the other values are
    // still written.
    if (state.device)
        record.setDeviceinfo(const_cast<DeviceBaseInfo*>(state.device.get()));
    record.setUnPortID(state.port);
    record.setUnConnectID(state.connect);
    record.setModelId(state.modelId);
    record.setOffsetX(state.offsetX);
    record.setOffsetY(state.offsetY);
}
