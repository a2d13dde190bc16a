#include "SeamAdjustHWDataSaveModel.h"

#include "CabinetAdjustKeeper.h"
#include "SeamCabinetKey.h"
#include "SeamKeeperMap.h"

#include <QSet>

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
    QMap<QString, CabinetAdjustKeeper*> result;
    if (newKeepers.isEmpty())
        return result;
    QSet<QString> newKeys;
    for (const CabinetAdjustKeeper* keeper : newKeepers) {
        if (keeper && keeper->getCabinetInfo())
            newKeys.insert(makeKeeperKey(keeper->getCabinetInfo()));
    }
    for (auto it = m_keepers.cbegin(); it != m_keepers.cend(); ++it) {
        if (newKeys.contains(it.key()))
            result.insert(it.key(), new CabinetAdjustKeeper(*it.value()));
    }
    for (CabinetAdjustKeeper* keeper : newKeepers) {
        if (!keeper || !keeper->getCabinetInfo())
            continue;
        const QString key = makeKeeperKey(keeper->getCabinetInfo());
        auto found = result.find(key);
        if (found == result.end())
            result.insert(key, keeper);
        else
            found.value()->mergeKeeperSplit(keeper);
    }
    return result;
}

QString SeamAdjustHWDataSaveModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
