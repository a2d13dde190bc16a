#pragma once

#include "RigBehaviour.h"

// Receiving cards: a write to the card save register keeps the card's
// parameters over a power cycle (its RAM into its flash).
class RigSaveCardParameters : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000011;
    RigSaveCardParameters();
    void written(RigBehaviourContext& context) override;
};
