#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

#include <QHash>
#include <QPair>
#include <QRect>

// The video block of a video processor (0x02200000, read whole as 249 or
// 498 bytes) beyond plain memory:
// - port states 0x60+i: bit 0 the link (a card answers through output i),
//   bit 4 the role bit of the output's role byte (0x02000018.., 0x80), so
//   the block and the port registers tell one truth;
// - presets: a write of n to 0x70/0x71/0x72 loads, saves or deletes preset n;
//   its state 0x73/0x74/0x75 reads 1 until PresetDelayMs have passed, then 2
//   (3 for a load of a preset that is not there); the presence bits 0x78/0x79
//   follow saves and deletes;
// - live values: the temperature 0xE0 drifts by one degree over the clock;
// - preset layouts: a write of n (1..7) to 0x44 puts the PIP window 0x33
//   (width, height, x, y; 16-bit little-endian) at the rig's rectangle for n
//   on the device's output (0x02000178: width, height) and switches the PIP
//   on (0x30 := 1). Half the output each way, at least 128 x 64 and at most
//   the output: 1 top left, 2 bottom left, 3 top right, 4 bottom right,
//   5 centred; 6 the lower half (one above the other), 7 the right half
//   (side by side). 0 (the picture chain's reset) and other values move nothing;
// - the swap trigger 0xEE: any write exchanges the main and the PIP source
//   (0x2D and 0x31) and the main and the PIP window (0x0D and 0x33).
// - U-disk playback: a write of an operation to 0x100 sets the play status
//   0x101 (play 1 -> 0 playing, pause 0 -> 1, stop 2, fast forward 3,
//   rewind 4; previous / next piece 5 / 6 keep it) and the fast-play speed
//   step 0x116: a fast forward or rewind while the same one runs steps it
//   0, 1, 2, 3 and round again, any other operation sets it to 0 (a write
//   that also covers 0x101 or 0x116 stores its own bytes).
class HALVRIG_EXPORT RigVideoProcessor : public RigBehaviour
{
public:
    static constexpr quint32 Block = 0x02200000;
    static constexpr int PresetDelayMs = 100;

    RigVideoProcessor();
    void written(RigBehaviourContext& context) override;
    void reading(RigBehaviourContext& context, QByteArray& data) override;

    // The PIP window the rig gives preset n on an output of w x h; empty for
    // values that are no preset.
    static QRect presetWindow(int preset, int width, int height);

private:
    // (target, state offset) -> rig time when the operation is finished, and
    // the state it then reads
    QHash<QString, QPair<qint64, quint8>> m_due;
};
