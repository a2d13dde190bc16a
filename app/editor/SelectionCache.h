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
    // The stamp a selectable item keeps as it becomes selected (one counter
    // for every scene: only the order within a scene counts). Kept in the
    // item itself: the toolkit's item data lives in one process-wide hash,
    // which every selection of thousands of items would fill and walk.
    static quint64 nextStamp() { return ++s_lastStamp; }
    // The stamp of an editor item (0 for any other or never selected).
    static quint64 stampOf(const QGraphicsItem* item);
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
    static quint64 s_lastStamp;
    QGraphicsScene* m_scene = nullptr;
    QList<QGraphicsItem*> m_items;
    bool m_valid = false;
    QMetaObject::Connection m_follow;
};
