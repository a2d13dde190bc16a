#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

struct RigStore;

// Sending devices: the EDID space is a window onto one bank per video
// source; the source-type register chooses the bank. A bank nobody wrote
// shows the device's factory EDID (the description's bytes at the window).
// Banks live in the device's own space, so they are saved, reset and kept
// across restarts with it.
//
// Video processors: an input fed by several links has a bank per link
// (source type + 1 to + 4) beside the source's own (low nibble 0). Outside
// the mosaic arrangement (0xA8 at MosaicMode) one EDID serves every link, so
// a write to the source's own bank reaches the banks of its links too.
class HALVRIG_EXPORT RigEdidBanks : public RigBehaviour
{
public:
    static constexpr quint32 Window = 0x08000000;
    static constexpr int Size = 256;
    static constexpr quint32 Selector = 0x020001A5;
    // Bank b at BankBase + b * Size; byte b of the presence table is
    // non-zero once bank b holds an EDID of its own.
    static constexpr quint32 BankBase = 0x08100000;
    static constexpr quint32 PresenceTable = 0x080F0000;
    static constexpr quint32 MosaicMode = 0x020001A6;
    static constexpr quint8 MosaicMark = 0xA8;
    static constexpr int LinksPerSource = 4;

    static quint32 bankAddress(int bank) { return BankBase + quint32(bank & 0xFF) * Size; }
    // The EDID the window shows for a bank.
    static QByteArray bank(const RigStore& store, int bank);
    static int selectedBank(const RigStore& store);

    RigEdidBanks();
    void written(RigBehaviourContext& context) override;
    void reading(RigBehaviourContext& context, QByteArray& data) override;
};
