#pragma once

#include "RigBehaviour.h"

// Sending devices: a write to the factory-reset register puts the device and
// every receiving card of its chains back to their factory images; the reply
// waits for the model's factoryResetMs.
class RigFactoryReset : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000002;
    RigFactoryReset();
    void written(RigBehaviourContext& context) override;
};
