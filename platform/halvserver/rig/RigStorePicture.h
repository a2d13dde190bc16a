#pragma once

#include "RigBehaviour.h"

// Receiving cards: the store command keeps the picture the card shows as its
// start-up picture. The rig counts the stores per card: a generation number
// kept in flash (and RAM) at a rig-only address, which tests and the dump
// read back. The reply waits for the model's pictureStoreMs, as the flash
// write of a real card takes its time; a failure comes from the rig's faults.
class RigStorePicture : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000015;
    // Four bytes, little-endian; outside every register area the system writes.
    static constexpr quint32 GenerationAddress = 0x0FF00015;
    static constexpr quint32 SelfTestRegister = 0x02000101;
    RigStorePicture();
    void written(RigBehaviourContext& context) override;
};
