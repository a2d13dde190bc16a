#pragma once

#include "RigBehaviour.h"

// Receiving cards: a write to their save register keeps the card's
// parameters over a power cycle (its RAM into its flash image), for every
// card the write addresses, wildcards included.
class RigScannerSaveParameters : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000011;
    static constexpr int ReceivingCard = 1;
    RigScannerSaveParameters();
    void written(RigBehaviourContext& context) override;
};
