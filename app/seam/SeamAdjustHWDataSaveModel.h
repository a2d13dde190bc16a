#pragma once

#include "CabinetAdjustKeeper.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class CabinetInfo;

// The corrections recorded as held by the cards, one keeper per cabinet
// key; a second keeper for a key is cut into the first (addRectSplit).
// mergePreview says what the cards hold after new corrections, without
// changing the copy: a card sets the factor it is sent, so the new
// rectangles take the place of the held ones where they overlap (the
// factor shown in the window is the factor on the card, whichever road set
// it; a product would compound every change onto the one before). The copy keeps the keepers handed to it and does not
// free them, apart from its own children.
class SeamAdjustHWDataSaveModel : public QObject
{
    Q_OBJECT

public:
    // The new rectangles of one zone, as a keeper of that zone would hold
    // them, without the keeper and its copy of the cabinet record: those
    // from begin to end of the list the zones are handed over with.
    struct ZoneRects
    {
        const CabinetInfo* cabinet = nullptr;
        int begin = 0;
        int end = 0;
    };

    explicit SeamAdjustHWDataSaveModel(const QList<CabinetAdjustKeeper*>& keepers = {}, QObject* parent = nullptr);

    void insertKeeper(CabinetAdjustKeeper* keeper);
    // Puts the keeper under its key in place of what was there, and drops
    // a key. A keeper that is a child of the copy is freed when it goes.
    void replaceKeeper(CabinetAdjustKeeper* keeper);
    void removeKeeper(const QString& key);
    QList<CabinetAdjustKeeper*> getKeeperList() const { return m_keepers.values(); }
    // Empties the copy; keepers that are its children are freed.
    void clear();
    // The result's values belong to the caller: copies of saved keepers, or
    // keepers of the list for cabinets not saved yet.
    QMap<QString, CabinetAdjustKeeper*> mergePreview(const QList<CabinetAdjustKeeper*>& newKeepers) const;
    // The same preview, built from the new keepers themselves: their
    // rectangles move into the result, and every new keeper the result does
    // not hold is freed.
    QMap<QString, CabinetAdjustKeeper*> takePreview(const QList<CabinetAdjustKeeper*>& newKeepers) const;
    // The same preview from zones as the keepers of those zones would give,
    // with their rectangles in one list: a cabinet new to the copy gets a
    // keeper of its own, and the rectangles of a zone without a cabinet are
    // left out.
    QMap<QString, CabinetAdjustKeeper*> takePreview(const CabinetAdjustKeeper::Rects& rects,
                                                    const QVector<ZoneRects>& zones) const;
    static QString makeKeeperKey(CabinetInfo* cabinet);

private:
    // One zone of new corrections: a keeper of it, or its rectangles alone.
    struct Zone
    {
        const CabinetInfo* cabinet = nullptr;
        CabinetAdjustKeeper* keeper = nullptr;
        const AdjustRectData* begin = nullptr;
        const AdjustRectData* end = nullptr;
    };
    static QVector<Zone> keeperZones(const QList<CabinetAdjustKeeper*>& keepers);
    QMap<QString, CabinetAdjustKeeper*> preview(const QVector<Zone>& zones, bool take) const;

    QMap<QString, CabinetAdjustKeeper*> m_keepers;
};
