#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CabinetAdjustKeeper;
class CabinetInfo;

// The corrections recorded as sent to the cards, one keeper per cabinet
// key; a second keeper for a key is folded in by multiplying equal areas.
// The copy keeps the keepers handed to it and does not free them, apart
// from its own children.
class SeamAdjustDataSentModel : public QObject
{
    Q_OBJECT

public:
    explicit SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper*>& keepers = {}, QObject* parent = nullptr);

    void insertKeeper(CabinetAdjustKeeper* keeper);
    // Puts the keeper under its key in place of what was there, and drops
    // a key. A keeper that is a child of the copy is freed when it goes.
    void replaceKeeper(CabinetAdjustKeeper* keeper);
    void removeKeeper(const QString& key);
    QList<CabinetAdjustKeeper*> getKeeperList() const { return m_keepers.values(); }
    const CabinetAdjustKeeper* keeper(const QString& key) const { return m_keepers.value(key, nullptr); }
    static QString makeKeeperKey(CabinetInfo* cabinet);

private:
    QMap<QString, CabinetAdjustKeeper*> m_keepers;
};
