#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

#include <QHash>
#include <QPair>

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

private:
    // (target, state offset) -> rig time when the operation is finished, and
    // the state it then reads
    QHash<QString, QPair<qint64, quint8>> m_due;
};
