/*
 * Works on lists of scene items: it reduces a selection to the items that editor actions use,
 * works out what an area selection would hit, and changes the selected state of many items at
 * once. For an area selection, hitsTopmostFirst builds the ordered hits, and select applies them
 * against the former selection and returns the new one in selection order. The functions keep no
 * state of their own; what lasts is written into the items, through setSelected and the walk marks
 * of SelectionCache. The two that change item selection block the signals of the object passed as
 * quiet while they run, so reporting the change is left to the caller.
 */
#include "SceneSelection.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "GroupControl.h"
#include "ItemPrefetch.h"
#include "LineControl.h"
#include "ScreenDocument.h"
#include "SelectionCache.h"

#include <QPainterPath>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace SceneSelection {

QList<QGraphicsItem*> cabinetItems(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> cabinets;
    for (QGraphicsItem* item : items) {
        if (item->type() == CabinetControl::Type)
            cabinets.append(item);
    }
    return cabinets;
}

QList<CabinetInfo*> records(const QList<QGraphicsItem*>& items)
{
    QList<CabinetInfo*> result;
    for (QGraphicsItem* item : items) {
        // Items of other types leave no gap, so positions in the result need not match positions
        // in the input.
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
            result.append(cabinet->getCabinetInfo());
    }
    return result;
}

QList<QGraphicsItem*> workingList(const QList<QGraphicsItem*>& selection, bool keepSingle, bool* groupDoubleClicked,
                                  const ScreenDocument& document)
{
    QList<QGraphicsItem*> list;
    if (selection.size() >= 2) {
        for (QGraphicsItem* item : selection) {
            const int type = item->type();
            if (type == CabinetControl::Type || type == LineControl::Type)
                list.append(item);
        }
        // The selection order is given up here on purpose: several items come back in the order
        // the document placed them, whatever order they were picked in.
        document.sortInPlacingOrder(list);
        return list;
    }
    if (selection.isEmpty())
        return list;
    // Only a selection of exactly one item gets this far, so the flag outlives an empty or a
    // multiple selection and is spent by the next single one.
    if (*groupDoubleClicked) {
        *groupDoubleClicked = false;
        return list;
    }
    QGraphicsItem* item = selection.first();
    const int type = item->type();
    if (type == CabinetControl::Type) {
        // With keepSingle the group is not even looked up. Otherwise one selected member stands
        // for its whole group, so the returned list can be longer than the selection.
        GroupControl* group = keepSingle ? nullptr : document.getGroupOfItem(item);
        if (group)
            return group->getItems();
        list.append(item);
    } else if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(item)) {
        list.append(marked);
    } else if (keepSingle && type == LineControl::Type) {
        list.append(item);
    }
    return list;
}

void markWholeGroups(const QList<QGraphicsItem*>& selection, const QList<QGraphicsItem*>& listed,
                     const ScreenDocument& document)
{
    int cabinets = 0;
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : selection) {
        if (item->type() != CabinetControl::Type || !item->isSelected())
            continue;
        ++cabinets;
        document.collectGroupOfItem(item, groups);
    }
    if (groups.isEmpty())
        return;
    // Every group is checked before any is marked, so a single member missing from the list leaves
    // all groups as they were.
    const QSet<QGraphicsItem*> inList(listed.begin(), listed.end());
    for (GroupControl* group : qAsConst(groups)) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            if (!inList.contains(member))
                return;
        }
    }
    int total = 0;
    for (GroupControl* group : qAsConst(groups)) {
        group->setGroupSelected(true);
        total += group->getItems().size();
    }
    // Ungrouped cabinets count in cabinets but not in total. With groups of 3 and 4 members, 7
    // selected cabinets are announced; an eighth outside both groups makes 8 against 7, and the
    // groups stay marked without a signal.
    if (cabinets != total)
        return;
    for (GroupControl* group : qAsConst(groups))
        emit group->signal_groupCabinetsSelect(group);
}

// True needs every visible selectable item to lie wholly inside the rectangle, because one that
// sticks out makes the answer unknown. After false, ordered may be untouched or partly filled and
// must not be used.
bool hitsTopmostFirst(const QList<QGraphicsItem*>& all, const QPainterPath& path, QVector<QGraphicsItem*>* ordered)
{
    const QRectF area = path.controlPointRect();
    if (!SelectionCache::pathCovers(path, area))
        return false;
    struct Top
    {
        double z;
        quint64 entry;
        QGraphicsItem* item;
    };
    QVector<Top> tops;
    int marks = 0;
    tops.reserve(all.size());
    // These flags change the stacking or the hit test in ways that z and entry do not describe.
    // Items that cannot be selected were skipped before this check and may carry them.
    constexpr QGraphicsItem::GraphicsItemFlags Unusual
        = QGraphicsItem::ItemStacksBehindParent | QGraphicsItem::ItemIgnoresTransformations
          | QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape;
    for (QGraphicsItem* item : all) {
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        if (!(flags & QGraphicsItem::ItemIsSelectable))
            continue;
        if (flags & Unusual)
            return false;
        const int type = item->type();
        if (QGraphicsItem* parent = item->parentItem()) {
            // A cabinet's own centre mark, stacked in front of it.
            if (type != CabinetCenterControl::Type || parent->type() != CabinetControl::Type || parent->parentItem()
                || static_cast<CabinetControl*>(parent)->getCabinetCenterControl() != item
                || (parent->flags() & Unusual))
                return false;
            // Counted now and compared at the end with the marks reached through their cabinets.
            ++marks;
            continue;
        }
        quint64 entry = 0;
        if (type == CabinetControl::Type)
            entry = static_cast<CabinetControl*>(item)->stackEntry();
        else if (type == LineControl::Type)
            entry = static_cast<LineControl*>(item)->stackEntry();
        // Zero means that no stacking moment is known, which includes every item that is neither
        // cabinet nor line.
        if (entry == 0)
            return false;
        tops.append({item->zValue(), entry, item});
    }

    // Whether the area query would return the item: visible, not
    // transparent, its shape met. Items the rectangle does not hold whole,
    // and transparent ones, are left to the toolkit's rules.
    bool known = true;
    const auto hit = [&](QGraphicsItem* item) {
        if (!item->isVisible())
            return false;
        if (item->effectiveOpacity() < 0.01) {
            known = false;
            return false;
        }
        QRectF bounds = item->boundingRect();
        // QRectF::contains answers false for a rectangle without width or height, so a straight
        // horizontal or vertical line would never count as inside without this sliver.
        if (bounds.width() == 0.0)
            bounds.adjust(-0.00001, 0.0, 0.00001, 0.0);
        if (bounds.height() == 0.0)
            bounds.adjust(0.0, -0.00001, 0.0, 0.00001);
        const QTransform transform = item->sceneTransform();
        if (!area.contains(transform.mapRect(bounds))) {
            known = false;
            return false;
        }
        // The shape test wants the path in item coordinates. For an item moved to (100, 50), a
        // path corner at (120, 60) becomes (20, 10); only a scaled or rotated item needs the
        // inverse transform.
        const QPainterPath local = transform.type() <= QTransform::TxTranslate
                                       ? path.translated(-transform.dx(), -transform.dy())
                                       : transform.inverted().map(path);
        return item->collidesWithPath(local, Qt::IntersectsItemShape);
    };

    // Topmost first, as the query answers: higher z, then the later entry;
    // a cabinet's mark before the cabinet.
    std::sort(tops.begin(), tops.end(),
              [](const Top& a, const Top& b) { return a.z != b.z ? a.z > b.z : a.entry > b.entry; });
    ordered->clear();
    ordered->reserve(tops.size() + marks);
    int marksSeen = 0;
    for (const Top& top : qAsConst(tops)) {
        if (top.item->type() == CabinetControl::Type) {
            QGraphicsItem* mark = static_cast<CabinetControl*>(top.item)->getCabinetCenterControl();
            if (mark && mark->parentItem() == top.item && (mark->flags() & QGraphicsItem::ItemIsSelectable)) {
                ++marksSeen;
                if (hit(mark))
                    ordered->append(mark);
            }
        }
        if (hit(top.item))
            ordered->append(top.item);
        if (!known)
            return false;
    }
    // A selectable mark whose cabinet is not selectable was counted above but never visited here,
    // and its place in the order is then unknown.
    return marksSeen == marks;
}

QList<QGraphicsItem*> select(const QVector<QGraphicsItem*>& hits, const QList<QGraphicsItem*>& before, QObject* quiet,
                             bool* changed)
{
    // The former selection less the hits, the hits marked in themselves (a
    // set of a whole screen's items allocates a node per item). Only the
    // editor's items can be hits.
    QList<QGraphicsItem*> unselect;
    if (!before.isEmpty()) {
        const quint64 walk = CabinetControl::nextWalk();
        for (QGraphicsItem* item : hits)
            SelectionCache::markInWalk(item, walk);
        for (QGraphicsItem* item : before) {
            if (!SelectionCache::inWalk(item, walk))
                unselect.append(item);
        }
    }
    *changed = false;
    // The selection in selection order, as the cache would sort it: what
    // stays selected of before (earlier stamps), then the newly selected.
    QList<QGraphicsItem*> selection;
    selection.reserve(before.size() + hits.size());
    QList<QGraphicsItem*> added;
    added.reserve(hits.size());
    {
        // The blocker ends with this block, and quiet gets its former signal state back before the
        // result is put together.
        const QSignalBlocker silent(quiet);
        for (QGraphicsItem* item : hits) {
            // Also on a selected item: a disabled one is cleared by it.
            const bool was = item->isSelected();
            *changed = *changed || !was;
            item->setSelected(true);
            // An item can refuse the selection, and a hit listed twice is already selected the
            // second time; neither is appended.
            if (!was && item->isSelected())
                added.append(item);
        }
        for (QGraphicsItem* item : qAsConst(unselect)) {
            item->setSelected(false);
            *changed = true;
        }
    }
    // With A, B, C selected before and hits D, B, the items A and C are deselected, B keeps its
    // place and D follows: the result is B, D.
    for (QGraphicsItem* item : before) {
        if (item->isSelected())
            selection.append(item);
    }
    selection += added;
    return selection;
}

void deselectInAddressOrder(const QList<QGraphicsItem*>& items, bool onlySelected, QObject* quiet)
{
    QVector<QGraphicsItem*> byAddress;
    byAddress.reserve(items.size());
    // Filtering comes before sorting, so with onlySelected the cost follows the number of selected
    // items. std::less is used because it orders unrelated pointers reliably, which the plain
    // operator does not promise.
    for (QGraphicsItem* item : items) {
        if (!onlySelected || item->isSelected())
            byAddress.append(item);
    }
    // The scene's own list is mostly in address order already.
    if (!std::is_sorted(byAddress.cbegin(), byAddress.cend(), std::less<QGraphicsItem*>()))
        std::sort(byAddress.begin(), byAddress.end(), std::less<QGraphicsItem*>());
    const QSignalBlocker silent(quiet);
    for (int i = 0; i < byAddress.size(); ++i) {
        ItemPrefetch::ahead(byAddress, i);
        byAddress.at(i)->setSelected(false);
    }
}

} // namespace SceneSelection
