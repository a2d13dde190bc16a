#pragma once

#include <QList>
#include <QObject>

class ColorRestoreInfoList;

// The gamut entry lists of all screens: the root of "colourGamut.xml".
class ArrayOfColorRestoreInfoList : public QObject
{
    Q_OBJECT

public:
    explicit ArrayOfColorRestoreInfoList(QObject* parent = nullptr);
    ArrayOfColorRestoreInfoList(const ArrayOfColorRestoreInfoList& other);
    ArrayOfColorRestoreInfoList& operator=(const ArrayOfColorRestoreInfoList& other);
    ~ArrayOfColorRestoreInfoList() override;

    // Still owned by the array.
    QList<ColorRestoreInfoList*> getColorRestoreInfoLists() const { return m_lists; }
    // Frees the current lists and keeps copies of the given ones.
    void setColorRestoreInfoLists(const QList<ColorRestoreInfoList*>& lists);
    // Takes ownership.
    void appendColorRestoreInfoList(ColorRestoreInfoList* list);
    // The first list of that screen name (exact), or null.
    ColorRestoreInfoList* findScreen(const QString& screenName) const;

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    void clearLists();

    QList<ColorRestoreInfoList*> m_lists;
};
