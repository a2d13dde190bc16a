#pragma once

#include <QList>
#include <QMetaObject>

class QGraphicsItem;
class QGraphicsScene;
class QPainterPath;
class QRectF;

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
    // The toolkit stacks top-level items of equal z in the order they became
    // top-level items of the scene (added, or taken out of a parent). The
    // editor's selectable top-level items note that moment with this counter,
    // so that their stacking order can be told without the toolkit's sort of
    // every top-level item.
    static quint64 nextEntry() { return ++s_lastEntry; }
    // Every editor item notes each change of its selected state here: the
    // toolkit announces a batch (a rubber band, a clear) only at its end, so
    // a read from inside the batch (an item's change handler) must not take
    // the list of before the batch.
    static void noteChange() { ++s_changes; }
    // The stamp of an editor item (0 for any other or never selected).
    static quint64 stampOf(const QGraphicsItem* item);
    // A walk's mark on an editor item (false for any other item).
    static void markInWalk(QGraphicsItem* item, quint64 walk);
    static bool inWalk(const QGraphicsItem* item, quint64 walk);
    // Earliest selected first (every selectable item of the editor notes
    // itself; any other keeps its place before them).
    static void sortBySelection(QList<QGraphicsItem*>& items);
    // Whether the path is one axis-parallel rectangle holding the whole
    // (non-empty) rectangle: a select-all or rubber band over an item then
    // hits it without the toolkit's shape-against-path intersection, which
    // builds both outlines for every item of the area.
    static bool pathCovers(const QPainterPath& path, const QRectF& rect);

    explicit SelectionCache(QGraphicsScene* scene);
    ~SelectionCache();
    SelectionCache(const SelectionCache&) = delete;
    SelectionCache& operator=(const SelectionCache&) = delete;

    // Valid until the scene reports a selection change.
    const QList<QGraphicsItem*>& selection();
    // The list while it is known without a walk of the scene, else nullptr.
    const QList<QGraphicsItem*>* known() const { return m_valid && m_changesSeen == s_changes ? &m_items : nullptr; }
    // The size of the list as last known, current or not.
    int lastSize() const { return m_items.size(); }
    // The selection as its maker knows it, in selection order, right after
    // making it: the next read need not walk the scene for it. With
    // reportFollows the scene's next selectionChanged (the maker's own
    // report of it) keeps the list.
    void take(const QList<QGraphicsItem*>& items, bool reportFollows);

private:
    static constexpr quint64 BulkChanges = 1024;
    static quint64 s_lastStamp;
    static quint64 s_lastEntry;
    static quint64 s_changes;
    QGraphicsScene* m_scene = nullptr;
    QList<QGraphicsItem*> m_items;
    bool m_valid = false;
    bool m_keepThroughReport = false;
    quint64 m_changesSeen = 0;
    QMetaObject::Connection m_follow;
};
