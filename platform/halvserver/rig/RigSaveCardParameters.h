#pragma once

#include "RigBehaviour.h"

// Receiving cards: the save command (0x00) at the card save register keeps
// the card's parameters over a power cycle (its RAM into its flash); another
// byte there stores nothing.
class RigSaveCardParameters : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000011;
    static constexpr char SaveCommand = 0x00;
    RigSaveCardParameters();
    void written(RigBehaviourContext& context) override;
};
