#pragma once

#include "RigBehaviour.h"

// Sending devices: a write to the save register keeps the device's
// parameters over a power cycle (RAM of every space of the device into flash).
class RigSaveParameters : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000001;
    RigSaveParameters();
    void written(RigBehaviourContext& context) override;
};
