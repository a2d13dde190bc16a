#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

// Receiving cards: the driver-chip image written to the configuration
// register also lands in the parameter block (chip type at 0x0C, the gain
// words at 0x8D to 0x94), so a gain write reads back through the block.
class HALVRIG_EXPORT RigGainImageMirror : public RigBehaviour
{
public:
    static constexpr quint32 Register = 0x01000019;
    static constexpr quint32 ChipTypeAt = 0x0200000C;
    static constexpr quint32 WordsAt = 0x0200008D;
    // Image bytes 3 to 10.
    static constexpr int WordsOffset = 3;
    static constexpr int WordsSize = 8;

    RigGainImageMirror();
    void written(RigBehaviourContext& context) override;
};
