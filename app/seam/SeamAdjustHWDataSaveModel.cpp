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

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::takePreview(const QVector<ZoneRects>& zones) const
{
    QVector<Zone> all;
    all.reserve(zones.size());
    for (const ZoneRects& zone : zones)
        all.append(Zone{zone.cabinet, nullptr, zone.rects});
    return preview(all, true);
}

QVector<SeamAdjustHWDataSaveModel::Zone>
SeamAdjustHWDataSaveModel::keeperZones(const QList<CabinetAdjustKeeper*>& keepers)
{
    QVector<Zone> zones;
    zones.reserve(keepers.size());
    for (CabinetAdjustKeeper* keeper : keepers)
        zones.append(Zone{keeper ? keeper->getCabinetInfo() : nullptr, keeper, {}});
    return zones;
}

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::preview(const QVector<Zone>& zones, bool take) const
{
    QMap<QString, CabinetAdjustKeeper*> result;
    if (zones.isEmpty())
        return result;
    QVector<QString> keys;
    keys.reserve(zones.size());
    QSet<QString> newKeys;
    // The zones of one cabinet come in a row: their key is made once.
    const CabinetInfo* last = nullptr;
    QString lastKey;
    for (const Zone& zone : zones) {
        const CabinetInfo* cabinet = zone.cabinet;
        if (!cabinet) {
            keys.append(QString());
            continue;
        }
        if (last && SeamCabinetKey::sameKey(last, cabinet)) {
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
    for (int i = 0; i < zones.size(); ++i) {
        const Zone& zone = zones.at(i);
        if (keys.at(i).isNull()) {
            if (take) {
                delete zone.keeper;
                qDeleteAll(zone.rects);
            }
            continue;
        }
        auto found = result.find(keys.at(i));
        if (found == result.end()) {
            CabinetAdjustKeeper* keeper = zone.keeper;
            if (!keeper) {
                keeper = new CabinetAdjustKeeper(zone.cabinet);
                keeper->appendRects(zone.rects);
            }
            result.insert(keys.at(i), keeper);
        } else if (!take) {
            found.value()->mergeKeeperSplit(zone.keeper);
        } else if (zone.keeper) {
            found.value()->takeKeeperSplit(zone.keeper);
            delete zone.keeper;
        } else {
            found.value()->takeRectsSplit(zone.rects);
        }
    }
    return result;
}

QString SeamAdjustHWDataSaveModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
