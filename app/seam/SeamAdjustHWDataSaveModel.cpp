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
    return preview(newKeepers, false);
}

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::takePreview(const QList<CabinetAdjustKeeper*>& newKeepers) const
{
    return preview(newKeepers, true);
}

QMap<QString, CabinetAdjustKeeper*> SeamAdjustHWDataSaveModel::preview(const QList<CabinetAdjustKeeper*>& newKeepers,
                                                                       bool take) const
{
    QMap<QString, CabinetAdjustKeeper*> result;
    if (newKeepers.isEmpty())
        return result;
    QVector<QString> keys;
    keys.reserve(newKeepers.size());
    QSet<QString> newKeys;
    // The zones of one cabinet come in a row: their key is made once.
    const CabinetInfo* last = nullptr;
    QString lastKey;
    for (const CabinetAdjustKeeper* keeper : newKeepers) {
        CabinetInfo* cabinet = keeper ? keeper->getCabinetInfo() : nullptr;
        if (!cabinet) {
            keys.append(QString());
            continue;
        }
        if (last && SeamCabinetKey::sameKey(last, cabinet)) {
            keys.append(lastKey);
            continue;
        }
        lastKey = makeKeeperKey(cabinet);
        last = cabinet;
        keys.append(lastKey);
        newKeys.insert(lastKey);
    }
    for (auto it = m_keepers.cbegin(); it != m_keepers.cend(); ++it) {
        if (newKeys.contains(it.key()))
            result.insert(it.key(), new CabinetAdjustKeeper(*it.value()));
    }
    for (int i = 0; i < newKeepers.size(); ++i) {
        CabinetAdjustKeeper* keeper = newKeepers.at(i);
        if (keys.at(i).isNull()) {
            if (take)
                delete keeper;
            continue;
        }
        auto found = result.find(keys.at(i));
        if (found == result.end()) {
            result.insert(keys.at(i), keeper);
        } else if (take) {
            found.value()->takeKeeperSplit(keeper);
            delete keeper;
        } else {
            found.value()->mergeKeeperSplit(keeper);
        }
    }
    return result;
}

QString SeamAdjustHWDataSaveModel::makeKeeperKey(CabinetInfo* cabinet)
{
    return SeamCabinetKey::make(cabinet);
}
