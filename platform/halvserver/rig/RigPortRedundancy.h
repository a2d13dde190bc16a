#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

// Sending devices: the two-bit redundancy field of each output (0x0200001E
// for outputs 0-3, 0x0200009E for 4-7, 0x02000120 and 0x02000121 for 8-15)
// reads 2 while the output is in a backup pair and the pair's backup cable
// exists, else 0. Pairs come from the hardware backup table at 0x02300000
// (mst device, mst output, bak device, bak output) and from the master/slave
// banks: an output whose bank byte is 0x80 on a slave device (backup byte
// 0xA5) backs up the same output of the port's master device (0x5A). The
// cable is the backup route the description gives the master's chain; a
// BackupMissing fault takes it away. A field the description or a poke
// already set (non-zero) is kept as it stands.
class HALVRIG_EXPORT RigPortRedundancy : public RigBehaviour
{
public:
    RigPortRedundancy();
    void reading(RigBehaviourContext& context, QByteArray& data) override;
};
