#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"
#include "RigStore.h"

#include <QByteArray>
#include <QRect>
#include <QVector>

class Rig;
struct RigTarget;

// Receiving cards: the pixel coefficients of the colour correction, kept as
// a base matrix and a list of rectangles written over it (newest last), in
// a private part of the card's space so they persist and compare like any
// other memory.
//   - area operation 1 at 0x01000024 overlays its matrix on its rectangle;
//     the 45-byte form (byte 41 = 0x05) brings a mode word at 42, kept with
//     the rectangle (0 for the 41-byte form);
//   - area operation 0 puts the average matrix of the rectangle (each pixel
//     counted by the newest rectangle covering it) at 0x02000110;
//   - 0x01000004 (0x00 / 0xA2) stores the coefficients in flash, 0x01000006
//     (0x00 / 0xA2) reloads them from it; 0xA1 does the same with a factory
//     copy kept beside the user copy in flash;
//   - 0x01000004 0xAA closes the adjustment: kept as a state byte, cleared
//     by the next area record.
// A card nobody wrote to has the identity (2047 on the diagonal) as base.
class HALVRIG_EXPORT RigCoefficientAreas : public RigBehaviour
{
public:
    static constexpr quint32 AreaRegister = 0x01000024;
    static constexpr quint32 StoreRegister = 0x01000004;
    static constexpr quint32 ReloadRegister = 0x01000006;
    static constexpr quint32 AverageAt = 0x02000110;
    static constexpr int AverageSize = 32;
    // Rig-private: base matrix (9 words, card order), record count, records
    // of left, top, width, height, 9 words and the mode word.
    static constexpr quint32 BaseAt = 0x7E000000;
    static constexpr quint32 CountAt = 0x7E000020;
    static constexpr quint32 RecordsAt = 0x7E000040;
    static constexpr int RecordSize = 28;
    static constexpr int MaxRecords = 4096;
    static constexpr int StoredSize = int(RecordsAt - BaseAt) + MaxRecords * RecordSize;
    // Flash: the factory copy, laid out as the user copy at BaseAt.
    static constexpr quint32 FactoryCopyAt = 0x7F000000;
    // RAM: 0xAA after a close of the adjustment, else 0.
    static constexpr quint32 AdjustStateAt = 0x7D000000;

    struct Area
    {
        QRect rect;
        quint16 matrix[9];
        quint16 mode = 0;
    };

    RigCoefficientAreas();
    void written(RigBehaviourContext& context) override;

    // For tests and tools: what a card holds.
    static QVector<quint16> baseMatrix(const RigStore& store);
    static void setBaseMatrix(RigStore& store, const QVector<quint16>& cardOrder);
    static QVector<Area> areas(const RigStore& store);
    // The matrix in effect at one pixel.
    static QVector<quint16> matrixAt(const RigStore& store, int x, int y);
    // The same, read from a card of a running rig: RAM, the user copy
    // (Flash) or the factory copy (Factory, kept in flash beside it).
    static QVector<quint16> baseMatrix(const Rig& rig, const RigTarget& card, RigStore::Image image = RigStore::Ram);
    static QVector<Area> areas(const Rig& rig, const RigTarget& card, RigStore::Image image = RigStore::Ram);
    static QVector<quint16> matrixAt(const Rig& rig, const RigTarget& card, int x, int y,
                                     RigStore::Image image = RigStore::Ram);
    // The rectangles of a card's factory copy (flash).
    static QVector<Area> factoryCopyAreas(const Rig& rig, const RigTarget& card);
    static quint8 adjustState(const Rig& rig, const RigTarget& card);
};
