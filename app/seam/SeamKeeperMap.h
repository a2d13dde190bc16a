#pragma once

#include "CabinetAdjustKeeper.h"
#include "SeamCabinetKey.h"

#include <QMap>
#include <QObject>
#include <QString>

// The keeper table the sent and the saved seam data share: keepers by their
// cabinet's key, deleted on the way out only when the table's owner owns them.
namespace SeamKeeperMap {

using Map = QMap<QString, CabinetAdjustKeeper*>;

// Adds keeper under its cabinet's key; one already there takes keeper's data
// through merge(existing, keeper).
template<typename Merge>
void insert(Map& keepers, CabinetAdjustKeeper* keeper, Merge merge)
{
    if (!keeper || !keeper->getCabinetInfo())
        return;
    const QString key = SeamCabinetKey::make(keeper->getCabinetInfo());
    auto found = keepers.find(key);
    if (found == keepers.end())
        keepers.insert(key, keeper);
    else if (found.value() != keeper)
        merge(found.value(), keeper);
}

inline void replace(Map& keepers, CabinetAdjustKeeper* keeper, const QObject* owner)
{
    if (!keeper || !keeper->getCabinetInfo())
        return;
    const QString key = SeamCabinetKey::make(keeper->getCabinetInfo());
    CabinetAdjustKeeper* old = keepers.value(key, nullptr);
    keepers.insert(key, keeper);
    if (old && old != keeper && old->parent() == owner)
        delete old;
}

inline void remove(Map& keepers, const QString& key, const QObject* owner)
{
    CabinetAdjustKeeper* old = keepers.take(key);
    if (old && old->parent() == owner)
        delete old;
}

} // namespace SeamKeeperMap
