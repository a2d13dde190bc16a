#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

// Sending devices: the link bits beside the redundancy fields (bits 0-3 of
// 0x0200001F for outputs 0-3, 0x0200009F for 4-7, 0x02000126 and 0x02000127
// for 8-15) follow the wiring: an output's bit is set while a card
// answers through it, so a cut cable shows as a lost link.
class HALVRIG_EXPORT RigPortLinks : public RigBehaviour
{
public:
    RigPortLinks();
    void reading(RigBehaviourContext& context, QByteArray& data) override;
};
