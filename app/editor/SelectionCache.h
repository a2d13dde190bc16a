#pragma once

#include <QList>
#include <QMetaObject>

class QGraphicsItem;
class QGraphicsScene;

// A scene's selection as of its last change: selectedItems() builds a new
// set on every call, too slow for every key press on thousands of cabinets.
// It follows the scene's selectionChanged signal from its construction on.
//
// The list is in the order the items were selected. QGraphicsScene keeps its
// selection in a hash set, whose order follows the items' addresses: the same
// selection made on two screens came back in two orders, and an edit that
// takes something from the order (the line broken among lines of equal
// numbers, the order of cabinets a wiring pattern finds level) gave two
// results.
class SelectionCache
{
public:
    // Called by a selectable item as it becomes selected (one counter for
    // every scene: only the order within a scene counts).
    static void noteSelected(QGraphicsItem* item);
    // Earliest selected first (every selectable item of the editor notes
    // itself; any other keeps its place before them).
    static void sortBySelection(QList<QGraphicsItem*>& items);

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
