#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CabinetAdjustKeeper;
class CabinetInfo;

// The corrections recorded as held by the cards, one keeper per cabinet
// key; a second keeper for a key is cut into the first (addRectSplit).
// mergePreview says what the cards hold after new corrections, without
// changing the copy. The copy keeps the keepers handed to it and does not
// free them, apart from its own children.
class SeamAdjustHWDataSaveModel : public QObject
{
    Q_OBJECT

public:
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
    static QString makeKeeperKey(CabinetInfo* cabinet);

private:
    QMap<QString, CabinetAdjustKeeper*> preview(const QList<CabinetAdjustKeeper*>& newKeepers, bool take) const;

    QMap<QString, CabinetAdjustKeeper*> m_keepers;
};
