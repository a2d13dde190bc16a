/*
 * Holds one keeper per cabinet key and works out what that map would contain after new
 * corrections, while the map itself stays as it is. Inserting, replacing and removing go through
 * SeamKeeperMap, and keys come from SeamCabinetKey. The three preview entry points turn their
 * input into a row of Zone records and hand it to preview(), which copies the held keepers
 * concerned and lays the new rectangles over the copies. Its take flag decides whether the new
 * keepers are used up or left to the caller.
 */
#include "SeamAdjustHWDataSaveModel.h"

#include "CabinetAdjustKeeper.h"
#include "SeamCabinetKey.h"
#include "SeamKeeperMap.h"

#include <QSet>
#include <QVector>

SeamAdjustHWDataSaveModel::SeamAdjustHWDataSaveModel(const QList<CabinetAdjustKeeper*>& keepers, QObject* parent)
    : QObject(parent)
{
    for (CabinetAdjustKeeper* keeper : keepers)
        insertKeeper(keeper);
}

void SeamAdjustHWDataSaveModel::insertKeeper(CabinetAdjustKeeper* keeper)
{
    SeamKeeperMap::insert(m_keepers, keeper, [](CabinetAdjustKeeper* into, const CabinetAdjustKeeper* from) {
        into->mergeKeeperSplit(from);
    });
}

void SeamAdjustHWDataSaveModel::replaceKeeper(CabinetAdjustKeeper* keeper)
{
    SeamKeeperMap::replace(m_keepers, keeper, this);
}

void SeamAdjustHWDataSaveModel::clear()
{
    // The values are copied out and the map emptied before anything is deleted, so the map never
    // holds a pointer to a freed keeper.
    const QList<CabinetAdjustKeeper*> keepers = m_keepers.values();
    m_keepers.clear();
    for (CabinetAdjustKeeper* keeper : keepers) {
        if (keeper->parent() == this)
            delete keeper;
    }
}

void SeamAdjustHWDataSaveModel::removeKeeper(const QString& key)
{
    SeamKeeperMap::remove(m_keepers, key, this);
}

QMap<QString, CabinetAdjustKeeper*>
SeamAdjustHWDataSaveModel::mergePreview(const QList<CabinetAdjustKeeper*>& newKeepers) const
{
    return preview(keeperZones(newKeepers), false);
}

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::takePreview(const QList<CabinetAdjustKeeper*>& newKeepers) const
{
    return preview(keeperZones(newKeepers), true);
}

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::takePreview(const CabinetAdjustKeeper::Rects& rects,
                                                                         const QVector<ZoneRects>& zones) const
{
    QVector<Zone> all;
    all.reserve(zones.size());
    const AdjustRectData* data = rects.constData();
    for (const ZoneRects& zone : zones) {
        // Out-of-range bounds are clipped, not refused. With 10 rectangles, a zone 8 to 14 becomes
        // 8 to 10, and a zone 12 to 14 becomes 10 to 10, which is empty. An end before its begin
        // also gives an empty zone.
        const int begin = qBound(0, zone.begin, rects.size());
        const int end = qBound(begin, zone.end, rects.size());
        all.append(Zone{zone.cabinet, nullptr, data + begin, data + end});
    }
    return preview(all, true);
}

QVector<SeamAdjustHWDataSaveModel::Zone>
SeamAdjustHWDataSaveModel::keeperZones(const QList<CabinetAdjustKeeper*>& keepers)
{
    QVector<Zone> zones;
    zones.reserve(keepers.size());
    // A null keeper still gets a zone, without a cabinet; preview() passes over it.
    for (CabinetAdjustKeeper* keeper : keepers)
        zones.append(Zone{keeper ? keeper->getCabinetInfo() : nullptr, keeper, nullptr, nullptr});
    return zones;
}

// Two passes: the first makes the keys, the second merges in list order, so a later zone wins
// where zones overlap. With take set, a keeper may stand in the list only once, since it is freed
// after its rectangles have moved.
QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::preview(const QVector<Zone>& zones, bool take) const
{
    QMap<QString, CabinetAdjustKeeper*> result;
    if (zones.isEmpty())
        return result;
    QVector<QString> keys;
    keys.reserve(zones.size());
    // Whether a zone has the key of the zone before it.
    QVector<bool> repeated;
    repeated.reserve(zones.size());
    QSet<QString> newKeys;
    // The zones of one cabinet come in a row: their key is made once.
    const CabinetInfo* last = nullptr;
    QString lastKey;
    for (const Zone& zone : zones) {
        const CabinetInfo* cabinet = zone.cabinet;
        if (!cabinet) {
            keys.append(QString());
            repeated.append(false);
            continue;
        }
        const bool same = last && SeamCabinetKey::sameKey(last, cabinet);
        // Must be read before this zone's key is appended. A zone without a cabinet breaks the
        // row: for A, A, none, A the marks are false, true, false, false, and the last A is looked
        // up by key.
        repeated.append(same && !keys.last().isNull());
        if (same) {
            keys.append(lastKey);
            continue;
        }
        lastKey = SeamCabinetKey::make(cabinet);
        last = cabinet;
        keys.append(lastKey);
        newKeys.insert(lastKey);
    }
    for (auto it = m_keepers.cbegin(); it != m_keepers.cend(); ++it) {
        if (newKeys.contains(it.key()))
            result.insert(it.key(), new CabinetAdjustKeeper(*it.value()));
    }
    // The keeper of the zone before, for the zones of its cabinet after it.
    CabinetAdjustKeeper* before = nullptr;
    for (int i = 0; i < zones.size(); ++i) {
        const Zone& zone = zones.at(i);
        if (keys.at(i).isNull()) {
            if (take)
                delete zone.keeper;
            before = nullptr;
            continue;
        }
        CabinetAdjustKeeper* into = repeated.at(i) ? before : result.value(keys.at(i), nullptr);
        if (!into) {
            CabinetAdjustKeeper* keeper = zone.keeper;
            if (!keeper) {
                keeper = new CabinetAdjustKeeper(zone.cabinet);
                // Room for the rectangles of the cabinet's zones in a row.
                qptrdiff count = zone.end - zone.begin;
                // Zones of one cabinet with 4, 3 and 3 rectangles in a row reserve 10 at the first
                // of them.
                for (int j = i + 1; j < zones.size() && repeated.at(j); ++j)
                    count += zones.at(j).end - zones.at(j).begin;
                keeper->reserveRects(int(count));
                keeper->appendRectData(zone.begin, zone.end);
            }
            // The zone's keeper itself becomes the entry, and later zones of the same key are
            // merged into it.
            result.insert(keys.at(i), keeper);
            before = keeper;
            continue;
        }
        // The cards set what they are sent: a new factor takes the place
        // of the one held, it does not multiply onto it.
        constexpr auto replace = CabinetAdjustKeeper::Overlap::Replace;
        if (!take) {
            into->mergeKeeperSplit(zone.keeper, replace);
        } else if (zone.keeper) {
            into->takeKeeperSplit(zone.keeper, replace);
            delete zone.keeper;
        } else {
            into->takeRectsSplit(zone.begin, zone.end, replace);
        }
        before = into;
    }
    return result;
}

QString SeamAdjustHWDataSaveModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
