#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

struct RigStore;

// Receiving cards: the cabinet base information (28 bytes at 0x16000000)
// is a window that opens when 0xA5 (announce a read) or 0x05 (commit a
// write) was last written to the base-information flag register. While it
// is closed, its bytes read as zeros. The record itself is the card's
// memory there (the description's blob, or what was written).
class HALVRIG_EXPORT RigCabinetInfoWindow : public RigBehaviour
{
public:
    static constexpr quint32 Window = 0x16000000;
    static constexpr int Size = 28;
    static constexpr quint32 Flag = 0x0100009D;
    static constexpr quint8 AnnounceRead = 0xA5;
    static constexpr quint8 CommitWrite = 0x05;

    static bool isOpen(const RigStore& store);

    RigCabinetInfoWindow();
    void reading(RigBehaviourContext& context, QByteArray& data) override;
};
