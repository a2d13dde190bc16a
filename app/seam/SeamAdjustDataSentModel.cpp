#include "SeamAdjustDataSentModel.h"

#include "CabinetAdjustKeeper.h"
#include "SeamCabinetKey.h"

SeamAdjustDataSentModel::SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper*>& keepers, QObject* parent)
    : QObject(parent)
{
    for (CabinetAdjustKeeper* keeper : keepers)
        insertKeeper(keeper);
}

void SeamAdjustDataSentModel::insertKeeper(CabinetAdjustKeeper* keeper)
{
    if (!keeper || !keeper->getCabinetInfo())
        return;
    const QString key = makeKeeperKey(keeper->getCabinetInfo());
    auto found = m_keepers.find(key);
    if (found == m_keepers.end())
        m_keepers.insert(key, keeper);
    else if (found.value() != keeper)
        found.value()->mergeKeeper(keeper);
}

void SeamAdjustDataSentModel::replaceKeeper(CabinetAdjustKeeper* keeper)
{
    if (!keeper || !keeper->getCabinetInfo())
        return;
    const QString key = makeKeeperKey(keeper->getCabinetInfo());
    CabinetAdjustKeeper* old = m_keepers.value(key, nullptr);
    m_keepers.insert(key, keeper);
    if (old && old != keeper && old->parent() == this)
        delete old;
}

void SeamAdjustDataSentModel::removeKeeper(const QString& key)
{
    CabinetAdjustKeeper* old = m_keepers.take(key);
    if (old && old->parent() == this)
        delete old;
}

QString SeamAdjustDataSentModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
