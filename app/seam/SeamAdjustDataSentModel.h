#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CabinetAdjustKeeper;
class CabinetInfo;

// The corrections recorded as sent to the cards, one keeper per cabinet
// key; a second keeper for a key is folded in by multiplying equal areas.
// The copy keeps the keepers handed to it and does not free them.
class SeamAdjustDataSentModel : public QObject
{
    Q_OBJECT

public:
    explicit SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper*>& keepers = {}, QObject* parent = nullptr);

    void insertKeeper(CabinetAdjustKeeper* keeper);
    // Drops one cabinet's entry and returns the keeper it held (the caller's).
    CabinetAdjustKeeper* takeKeeper(const QString& key);
    QList<CabinetAdjustKeeper*> getKeeperList() const { return m_keepers.values(); }
    static QString makeKeeperKey(CabinetInfo* cabinet);

private:
    QMap<QString, CabinetAdjustKeeper*> m_keepers;
};
