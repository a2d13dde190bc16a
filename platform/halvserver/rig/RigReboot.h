#pragma once

#include "RigBehaviour.h"

// Sending devices: a write to one of the model's restart addresses answers
// (or, for a silent restart, lets the request time out), then the device
// and everything behind it answer nothing for the restart's rebootMs; a
// port whose first device restarts drops out of the equipment table until
// it is back.
class RigReboot : public RigBehaviour
{
public:
    RigReboot();
    void written(RigBehaviourContext& context) override;
};
