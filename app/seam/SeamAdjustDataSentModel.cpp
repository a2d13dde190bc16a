/*
 * Keeps the cabinet keepers in m_keepers and leaves the map handling to SeamKeeperMap, with keys
 * made by SeamCabinetKey.
 */
#include "SeamAdjustDataSentModel.h"

#include "CabinetAdjustKeeper.h"
#include "SeamCabinetKey.h"
#include "SeamKeeperMap.h"

SeamAdjustDataSentModel::SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper*>& keepers, QObject* parent)
    : QObject(parent)
{
    for (CabinetAdjustKeeper* keeper : keepers)
        insertKeeper(keeper);
}

void SeamAdjustDataSentModel::insertKeeper(CabinetAdjustKeeper* keeper)
{
    // Supplies mergeKeeper as the way to fold one keeper into another; replaceKeeper supplies no
    // such step.
    SeamKeeperMap::insert(m_keepers, keeper,
                          [](CabinetAdjustKeeper* into, const CabinetAdjustKeeper* from) { into->mergeKeeper(from); });
}

void SeamAdjustDataSentModel::replaceKeeper(CabinetAdjustKeeper* keeper)
{
    // Replacing and removing also hand this model to the helper, unlike inserting.
    SeamKeeperMap::replace(m_keepers, keeper, this);
}

void SeamAdjustDataSentModel::removeKeeper(const QString& key)
{
    SeamKeeperMap::remove(m_keepers, key, this);
}

QString SeamAdjustDataSentModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
