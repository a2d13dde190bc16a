#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

#include <QVector>

// Receiving cards: the bit-error counter (two bytes at 0x0200014B) may hold a
// list of values, one per read, as a card counting errors between reads
// would show them. Each read of the counter itself answers the next value of
// the list, round at its end; a wider read (a whole parameter block) shows
// the value last answered without taking one. A plain value given later
// ends the list.
class HALVRIG_EXPORT RigBitErrorReads : public RigBehaviour
{
public:
    static constexpr quint32 Counter = 0x0200014B;
    // Rig-private: list length, the next index, the index last answered, a
    // spare byte, then the values (low byte first).
    static constexpr quint32 ListAt = 0x7F000000;
    static constexpr int MaxValues = 64;

    RigBitErrorReads();
    void reading(RigBehaviourContext& context, QByteArray& data) override;

    // The bytes that store a list (an empty list ends one).
    static QByteArray listBytes(const QVector<quint16>& values);
};
