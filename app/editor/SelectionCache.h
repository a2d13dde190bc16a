#pragma once

#include <QList>
#include <QMetaObject>

class QGraphicsItem;
class QGraphicsScene;

// A scene's selection as of its last change: selectedItems() builds a new
// set on every call, too slow for every key press on thousands of cabinets.
// It follows the scene's selectionChanged signal from its construction on.
class SelectionCache
{
public:
    explicit SelectionCache(QGraphicsScene* scene);
    ~SelectionCache();
    SelectionCache(const SelectionCache&) = delete;
    SelectionCache& operator=(const SelectionCache&) = delete;

    // Valid until the scene reports a selection change.
    const QList<QGraphicsItem*>& selection();

private:
    QGraphicsScene* m_scene = nullptr;
    QList<QGraphicsItem*> m_items;
    bool m_valid = false;
    QMetaObject::Connection m_follow;
};
