/*
 * Lets the user pick the border lines of zones in a graphics scene, by walking with direction keys
 * or by dragging a rectangle. The walk keeps a current zone and a current side; each step clears
 * the old selection, finds the next zone by geometry and selects one side, or the two sides that
 * meet at a seam. Dragging works on whole sides too, and the release passes the chosen lines to
 * their zones as adjustment targets and forgets the current zone. selectMode limits both ways: 1
 * to left and right sides, 2 to top and bottom, 0 to neither.
 */
#include "RectZoneViewScene.h"

#include "AdjustRectZone.h"
#include "SeamRectZoneItem.h"
#include "SeamRectZoneLineItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QSet>
#include <QUndoStack>

#include <cmath>

using Seam = SeamAdjustDataInLine;

namespace {

// Edges are sums of floating-point positions and sizes, so they are compared within this margin
// rather than for equality.
constexpr double Tolerance = double(0.000001f);

bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < Tolerance;
}

// b's top edge lies on a's bottom edge.
bool isLowerNeighbour(const SeamRectZoneItem* a, const SeamRectZoneItem* b)
{
    return std::abs((b->y() - a->y()) - a->getHeight()) < Tolerance;
}

// b's left edge lies on a's right edge.
bool isRightNeighbour(const SeamRectZoneItem* a, const SeamRectZoneItem* b)
{
    return std::abs((b->x() - a->x()) - a->getWidth()) < Tolerance;
}

int frontOf(int direction)
{
    // Read by the numeric value of the direction, so the order of the entries must follow the
    // Direction enumeration.
    static const int front[4] = {RectZoneViewScene::UpSelected, RectZoneViewScene::DownSelected,
                                 RectZoneViewScene::LeftSelected, RectZoneViewScene::RightSelected};
    return front[direction];
}

int opposite(int group)
{
    switch (group) {
    case RectZoneViewScene::LeftSelected: return RectZoneViewScene::RightSelected;
    case RectZoneViewScene::RightSelected: return RectZoneViewScene::LeftSelected;
    case RectZoneViewScene::DownSelected: return RectZoneViewScene::UpSelected;
    case RectZoneViewScene::UpSelected: return RectZoneViewScene::DownSelected;
    default: return RectZoneViewScene::NoneSelected;
    }
}

// Does b touch a's edge on the given side?
bool touches(const SeamRectZoneItem* a, const SeamRectZoneItem* b, int side)
{
    // A step that finds no zone leaves the current one in place, so callers may pass the same item
    // twice; that counts as not touching and leads them to the outer edge.
    if (!a || !b || a == b)
        return false;
    switch (side) {
    case RectZoneViewScene::DownSelected: return isLowerNeighbour(a, b);
    case RectZoneViewScene::UpSelected: return isLowerNeighbour(b, a);
    case RectZoneViewScene::RightSelected: return isRightNeighbour(a, b);
    case RectZoneViewScene::LeftSelected: return isRightNeighbour(b, a);
    default: return false;
    }
}

} // namespace

RectZoneViewScene::RectZoneViewScene(QObject* parent)
    : QGraphicsScene(parent)
    , m_undoStack(new QUndoStack(this))
{
    // QUndoStack accepts a limit only while it is empty, so it is set before any command is
    // pushed. Past 20 commands the oldest ones are dropped.
    m_undoStack->setUndoLimit(20);
}

RectZoneViewScene::~RectZoneViewScene()
{
    // The zone items leave the list while it still exists.
    clear();
}

void RectZoneViewScene::registerZoneItem(SeamRectZoneItem* item)
{
    // An index of zero or more means the item is already listed, so a second registration changes
    // nothing.
    if (!item || item->sceneListIndex() >= 0)
        return;
    item->setSceneListIndex(m_zoneItems.size());
    m_zoneItems.append(item);
}

void RectZoneViewScene::unregisterZoneItem(SeamRectZoneItem* item)
{
    const int at = item ? item->sceneListIndex() : -1;
    // The slot must really hold this item; a stale index, or one from another scene's list, would
    // otherwise remove a different zone.
    if (at < 0 || at >= m_zoneItems.size() || m_zoneItems.at(at) != item)
        return;
    // The last item fills the gap, so removal needs no search or shifting but does not keep the
    // order. Removing A from A, B, C leaves C, B, with C's stored index changed from 2 to 0.
    SeamRectZoneItem* last = m_zoneItems.takeLast();
    if (last != item) {
        m_zoneItems[at] = last;
        last->setSceneListIndex(at);
    }
    item->setSceneListIndex(-1);
}

QList<SeamRectZoneItem*> RectZoneViewScene::zoneItems() const
{
    QList<SeamRectZoneItem*> zones;
    // items() returns the topmost item first, and that order reaches nearestItem, where it settles
    // complete ties. The registered list has no such order.
    for (QGraphicsItem* item : items()) {
        if (item->type() == SeamRectZoneItem::Type)
            zones << static_cast<SeamRectZoneItem*>(item);
    }
    return zones;
}

QList<SeamRectZoneLineItem*> RectZoneViewScene::lineItems() const
{
    QList<SeamRectZoneLineItem*> lines;
    for (QGraphicsItem* item : items()) {
        if (item->type() == SeamRectZoneLineItem::Type)
            lines << static_cast<SeamRectZoneLineItem*>(item);
    }
    return lines;
}

void RectZoneViewScene::setDirectionKeys(int up, int down, int left, int right)
{
    m_keyUp = up;
    m_keyDown = down;
    m_keyLeft = left;
    m_keyRight = right;
}

void RectZoneViewScene::handleKeyPress(QKeyEvent* event)
{
    if (!event)
        return;
    const int key = event->key();
    // A direction key of 0 is unset; the second test keeps an event with key code 0 from
    // triggering it. If two directions share a key, the first in this chain wins.
    if (key == m_keyUp && m_keyUp != 0)
        selectSeamUp();
    else if (key == m_keyDown && m_keyDown != 0)
        selectSeamDown();
    else if (key == m_keyLeft && m_keyLeft != 0)
        selectSeamLeft();
    else if (key == m_keyRight && m_keyRight != 0)
        selectSeamRight();
    else if (m_pCurSeamRectZoneItem)
        selectSide(m_pCurSeamRectZoneItem, currentGroup);
}

void RectZoneViewScene::keyPressEvent(QKeyEvent* event)
{
    QGraphicsScene::keyPressEvent(event);
}

void RectZoneViewScene::cancelAllLineTargets()
{
    for (SeamRectZoneLineItem* line : lineItems()) {
        line->setSelected(false);
        line->setSelectedColor(false);
        // The zone's data keeps its own target mark besides the item's selection and colour, so
        // all three are cleared together.
        if (AdjustRectZone* zone = line->getAdjustRectZone())
            zone->cancelSeamTarget(line->getSeamType());
    }
}

void RectZoneViewScene::setAllLinesAdjustValue(double value)
{
    for (SeamRectZoneItem* zone : zoneItems())
        zone->setLinesAdjustValue(value);
}

void RectZoneViewScene::selectSide(SeamRectZoneItem* item, int group)
{
    if (!item)
        return;
    // A left or right side is a single line, but a top or bottom side is a border and its two
    // corner pieces, which are always selected together here. The current side is not updated;
    // callers do that themselves.
    switch (group) {
    case LeftSelected:
        item->selectLine(Seam::LeftBorder, true);
        break;
    case RightSelected:
        item->selectLine(Seam::RightBorder, true);
        break;
    case DownSelected:
        item->selectLine(Seam::BottomBorder, true);
        item->selectLine(Seam::LeftBottomPos, true);
        item->selectLine(Seam::RightBottomPos, true);
        break;
    case UpSelected:
        item->selectLine(Seam::TopBorder, true);
        item->selectLine(Seam::LeftTopPos, true);
        item->selectLine(Seam::RightTopPos, true);
        break;
    default:
        break;
    }
}

SeamRectZoneItem* RectZoneViewScene::nearestItem(Direction d, const QList<QGraphicsItem*>& list) const
{
    QList<SeamRectZoneItem*> zones;
    for (QGraphicsItem* item : list) {
        if (item && item->type() == SeamRectZoneItem::Type)
            zones << static_cast<SeamRectZoneItem*>(item);
    }
    if (zones.isEmpty())
        return nullptr;
    const SeamRectZoneItem* c = m_pCurSeamRectZoneItem;
    if (!c) {
        // The start zone: the one nearest the edge the walk starts from.
        auto key = [d](const SeamRectZoneItem* z) {
            // The key is the edge facing the start of the walk: an upward walk begins at the zone
            // with the lowest bottom edge, a rightward one at the zone with the leftmost left
            // edge.
            switch (d) {
            case Up: return z->y() + z->getHeight();
            case Down: return z->y();
            case Left: return z->x() + z->getWidth();
            default: return z->x();
            }
        };
        // Among equal edges the leftmost zone wins for a vertical walk and the topmost for a
        // horizontal one. With bottoms at 100, 200 and 200 and x at 0, 50 and 0, an upward walk
        // starts at the third zone.
        auto tie = [d](const SeamRectZoneItem* z) { return d == Up || d == Down ? z->x() : z->y(); };
        const bool largerWins = d == Up || d == Left;
        SeamRectZoneItem* best = zones.first();
        for (int i = 1; i < zones.size(); ++i) {
            SeamRectZoneItem* z = zones.at(i);
            const double kz = key(z);
            const double kb = key(best);
            if (largerWins ? kz > kb : kz < kb)
                best = z;
            else if (nearlyEqual(kz, kb) && (tie(z) < tie(best) || nearlyEqual(tie(z), tie(best))))
                best = z;
        }
        return best;
    }
    const bool vertical = d == Up || d == Down;
    // Ranking has two stages: p is the offset sideways to the walk and decides first; q is the
    // distance along it and only separates zones with equal p. Going down from (0,0), a zone at
    // (0,100) beats both (0,200) and the closer but shifted (50,50).
    auto p = [c, vertical](const SeamRectZoneItem* z) {
        return vertical ? std::abs(z->x() - c->x()) : std::abs(z->y() - c->y());
    };
    auto q = [c, vertical](const SeamRectZoneItem* z) {
        return vertical ? std::abs(z->y() - c->y()) : std::abs(z->x() - c->x());
    };
    SeamRectZoneItem* best = zones.first();
    QList<SeamRectZoneItem*> nearGroup;
    for (int i = 1; i < zones.size(); ++i) {
        SeamRectZoneItem* z = zones.at(i);
        if (z == best || z == c)
            continue;
        if (p(z) < p(best)) {
            best = z;
            if (!nearGroup.contains(z))
                nearGroup << z;
            const double pz = p(z);
            // A better aligned zone drops the earlier ones that are no better aligned than itself.
            // Going backwards keeps the remaining indexes valid during removal.
            for (int k = nearGroup.size() - 1; k >= 0; --k) {
                if (nearGroup.at(k) != z && !(p(nearGroup.at(k)) < pz))
                    nearGroup.removeAt(k);
            }
        } else if (nearlyEqual(p(z), p(best))) {
            if (!nearGroup.contains(best))
                nearGroup << best;
            best = z;
            nearGroup << z;
        }
    }
    // The comparison is strict, so at equal distance the zone already held as best stays. With an
    // empty group, the first candidate was never matched or beaten and is returned.
    for (SeamRectZoneItem* e : qAsConst(nearGroup)) {
        if (q(e) < q(best))
            best = e;
    }
    return best;
}

SeamRectZoneItem* RectZoneViewScene::nearestUpItem(QList<QGraphicsItem*> items) { return nearestItem(Up, items); }
SeamRectZoneItem* RectZoneViewScene::nearestDownItem(QList<QGraphicsItem*> items) { return nearestItem(Down, items); }
SeamRectZoneItem* RectZoneViewScene::nearestLeftItem(QList<QGraphicsItem*> items) { return nearestItem(Left, items); }
SeamRectZoneItem* RectZoneViewScene::nearestRightItem(QList<QGraphicsItem*> items) { return nearestItem(Right, items); }

SeamRectZoneItem* RectZoneViewScene::moveCurrent(Direction d, int& previousGroup)
{
    previousGroup = currentGroup;
    SeamRectZoneItem* start = m_pCurSeamRectZoneItem;
    if (!start)
        return nullptr;
    QList<QGraphicsItem*> candidates;
    for (SeamRectZoneItem* z : zoneItems()) {
        if (z == start)
            continue;
        bool ok = false;
        switch (d) {
        // A candidate must start further along the walk and before the far edge of the current
        // zone. Going down from a zone at x 0 with width 100, one at x 50 qualifies and one at x
        // 100 does not. Zones on the near side are not limited here; nearestItem ranks them by
        // their offset.
        case Up: ok = z->y() < start->y() && z->x() < start->x() + start->getWidth(); break;
        case Down: ok = z->y() > start->y() && z->x() < start->x() + start->getWidth(); break;
        case Left: ok = z->x() < start->x() && z->y() < start->y() + start->getHeight(); break;
        case Right: ok = z->x() > start->x() && z->y() < start->y() + start->getHeight(); break;
        }
        if (ok)
            candidates << z;
    }
    // Only a successful move resets the side, so callers must set it again afterwards. Without a
    // candidate both zone and side stay, and callers recognise this by the unchanged current zone.
    if (SeamRectZoneItem* found = nearestItem(d, candidates)) {
        m_pCurSeamRectZoneItem = found;
        currentGroup = NoneSelected;
    }
    return start;
}

SeamRectZoneItem* RectZoneViewScene::moveCurrentUp(int& previousGroup) { return moveCurrent(Up, previousGroup); }
SeamRectZoneItem* RectZoneViewScene::moveCurrentDown(int& previousGroup) { return moveCurrent(Down, previousGroup); }
SeamRectZoneItem* RectZoneViewScene::moveCurrentLeft(int& previousGroup) { return moveCurrent(Left, previousGroup); }
SeamRectZoneItem* RectZoneViewScene::moveCurrentRight(int& previousGroup) { return moveCurrent(Right, previousGroup); }

void RectZoneViewScene::prologue()
{
    emit signal_dashLine();
    // The old selection and targets go before a step selects anything, so even a step that cannot
    // move has to select its side again.
    cancelAllLineTargets();
    emit signal_clearSelectItems();
    setFocus(Qt::OtherFocusReason);
}

void RectZoneViewScene::selectSeamUp() { selectSeam(Up); }
void RectZoneViewScene::selectSeamDown() { selectSeam(Down); }
void RectZoneViewScene::selectSeamLeft() { selectSeam(Left); }
void RectZoneViewScene::selectSeamRight() { selectSeam(Right); }

void RectZoneViewScene::selectSeam(Direction d)
{
    prologue();
    const bool vertical = d == Up || d == Down;
    // alongMode is the mode whose sides the walk crosses: top and bottom for a vertical walk, left
    // and right for a horizontal one. crossMode is the other, whose sides run parallel to the
    // walk.
    const int alongMode = vertical ? 2 : 1;
    const int crossMode = vertical ? 1 : 2;
    const bool twoSides = selectTwoSides != 0;
    // front is the side facing the walk's direction and back the one it comes from: going down,
    // front is the bottom and back the top.
    const int front = frontOf(d);
    const int back = opposite(front);
    int previous = 0;
    auto step = [this, &previous](Direction dir) { moveCurrent(dir, previous); };
    auto setCurrent = [this](SeamRectZoneItem* item, int group) {
        m_pCurSeamRectZoneItem = item;
        currentGroup = group;
    };

    // 4a: the start.
    if (!m_pCurSeamRectZoneItem) {
        // The choice is made among all items of the scene. The result becomes current at once
        // because step moves from the current zone.
        SeamRectZoneItem* s = nearestItem(d, items());
        if (!s)
            return;
        setCurrent(s, NoneSelected);
        if (selectMode == 0 || selectMode == alongMode) {
            // The walk enters through the back side. With A above B, going down one side at a time
            // selects A's top, A's bottom, B's top, B's bottom, and then stays there.
            selectSide(s, back);
            currentGroup = back;
        } else if (vertical) {
            selectSide(s, LeftSelected);
            currentGroup = LeftSelected;
        } else if (!twoSides) {
            selectSide(s, DownSelected);
            currentGroup = DownSelected;
        } else {
            step(Down);
            SeamRectZoneItem* q = m_pCurSeamRectZoneItem;
            // The pair is the seam between the start zone and the one below. The step has already
            // made q current, so its top becomes the current side; otherwise the next branch
            // returns to the start zone.
            if (touches(s, q, DownSelected)) {
                selectSide(s, DownSelected);
                selectSide(q, UpSelected);
                currentGroup = UpSelected;
            } else {
                setCurrent(s, DownSelected);
                selectSide(s, DownSelected);
            }
        }
        return;
    }

    SeamRectZoneItem* p = m_pCurSeamRectZoneItem;
    const int s = currentGroup;
    if (s == back) { // 4b
        if (!twoSides) {
            selectSide(p, front);
            currentGroup = front;
            return;
        }
        step(d);
        SeamRectZoneItem* q = m_pCurSeamRectZoneItem;
        // The seam is p's front with q's back, and the walk continues from q on its back side, so
        // the next press in the same direction comes here again. With a gap or no further zone, p
        // becomes current again and shows its front side alone.
        if (touches(p, q, front)) {
            selectSide(p, front);
            selectSide(q, back);
            currentGroup = back;
        } else {
            setCurrent(p, front);
            selectSide(p, front);
        }
        return;
    }
    if (s == front) { // 4c
        if (!twoSides) {
            step(d);
            SeamRectZoneItem* n = m_pCurSeamRectZoneItem;
            if (n != p) {
                selectSide(n, back);
                currentGroup = back;
            } else {
                selectSide(p, front);
                currentGroup = front;
            }
            return;
        }
        // Two steps are needed because the current side already belongs to the seam on the way. In
        // a column A, B, C with B's bottom and C's top selected, C is current; going up moves to
        // B, then A, and selects B's top with A's bottom.
        step(d);
        SeamRectZoneItem* c = m_pCurSeamRectZoneItem;
        step(d);
        SeamRectZoneItem* q = m_pCurSeamRectZoneItem;
        if (touches(c, q, front)) {
            selectSide(c, front);
            selectSide(q, back);
            currentGroup = back;
        } else {
            setCurrent(c, front);
            selectSide(c, front);
        }
        return;
    }
    if (s >= LeftSelected && s <= UpSelected) { // 4d: an across side
        const int a = s;
        if (!twoSides) {
            step(d);
            SeamRectZoneItem* n = m_pCurSeamRectZoneItem;
            // The same side is carried to the next zone. At the end of the row or column the walk
            // stays on it if only such sides may be chosen, and otherwise turns to the front side.
            if (n != p) {
                selectSide(n, a);
                currentGroup = a;
            } else if (selectMode == crossMode) {
                selectSide(p, a);
                currentGroup = a;
            } else {
                selectSide(p, front);
                currentGroup = front;
            }
            return;
        }
        step(d);
        SeamRectZoneItem* c = m_pCurSeamRectZoneItem;
        const Direction toward = a == LeftSelected ? Left : a == RightSelected ? Right : a == UpSelected ? Up : Down;
        // After the step along the walk, a second one crosses the chosen side to find its partner.
        // The partner becomes current with the opposite side, so in two columns the current zone
        // alternates between left and right while the selected seam stays the one between them.
        step(toward);
        SeamRectZoneItem* q = m_pCurSeamRectZoneItem;
        if (touches(c, q, a)) {
            selectSide(c, a);
            selectSide(q, opposite(a));
            currentGroup = opposite(a);
        } else {
            m_pCurSeamRectZoneItem = c;
            // When neither step finds a zone, q is still p; the walk then turns to the front side
            // unless only the sides parallel to it may be chosen.
            if (q == p && selectMode != crossMode) {
                selectSide(c, front);
                currentGroup = front;
            } else {
                selectSide(c, a);
                currentGroup = a;
            }
        }
    }
}

void RectZoneViewScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = event->scenePos();
    m_pressX = int(pos.x() + 0.5);
    m_pressY = int(pos.y() + 0.5);
    const QList<QGraphicsItem*> hits = items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    // Only the topmost item counts: a press on a line is left to the scene's normal item handling,
    // while one on a zone or empty ground starts a drag.
    if (!hits.isEmpty() && hits.first()->type() == SeamRectZoneLineItem::Type) {
        rubberBanding = false;
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // Left unaccepted, so the view starts its rubber band.
    rubberBanding = true;
}

void RectZoneViewScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!rubberBanding) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    selectLinesInDragRect(event->scenePos());
}

void RectZoneViewScene::selectLinesInDragRect(const QPointF& scenePos)
{
    const int cx = int(scenePos.x() + 0.5);
    const int cy = int(scenePos.y() + 0.5);
    // The corners are ordered so that a drag in any direction works, and the width is at least 5
    // so that a straight vertical drag still covers lines. From (40,10) to (38,90) the area starts
    // at (38,10) and is 5 wide and 80 high.
    const QRectF drag(std::min(cx, m_pressX), std::min(cy, m_pressY), std::max(std::abs(m_pressX - cx), 5),
                      std::abs(m_pressY - cy));
    const QList<QGraphicsItem*> hitList = items(drag, Qt::IntersectsItemShape, Qt::DescendingOrder);
    const QSet<QGraphicsItem*> hits(hitList.begin(), hitList.end());
    for (const SeamRectZoneItem* zoneItem : qAsConst(m_zoneItems)) {
        // The cast relies on the seam types being numbered 0 to 7. Lines the drag has left lose
        // their selection, colour and target, so shrinking the rectangle takes them back.
        for (int t = 0; t < 8; ++t) {
            SeamRectZoneLineItem* line = zoneItem->line(Seam::SeamType(t));
            if (!line || hits.contains(line))
                continue;
            line->setSelected(false);
            line->setSelectedColor(false);
            if (AdjustRectZone* zone = line->getAdjustRectZone())
                zone->cancelSeamTarget(line->getSeamType());
        }
    }
    QSet<SeamRectZoneItem*> seen;
    for (QGraphicsItem* item : hitList) {
        if (item->type() != SeamRectZoneLineItem::Type)
            continue;
        auto* zoneItem = static_cast<SeamRectZoneItem*>(static_cast<SeamRectZoneLineItem*>(item)->parentItem());
        if (!zoneItem || seen.contains(zoneItem))
            continue;
        seen.insert(zoneItem);
        auto group = [zoneItem](std::initializer_list<Seam::SeamType> types) {
            bool any = false;
            // Being inside the drag is not enough: one line of the side must already be selected.
            // Then the whole side follows, so catching one corner piece selects the border and
            // both corners.
            for (Seam::SeamType t : types)
                any = any || zoneItem->line(t)->isSelected();
            if (!any)
                return;
            for (Seam::SeamType t : types) {
                zoneItem->line(t)->setSelected(true);
                zoneItem->line(t)->setSelectedColor(true);
            }
        };
        if (selectMode == 0 || selectMode == 2) {
            group({Seam::TopBorder, Seam::LeftTopPos, Seam::RightTopPos});
            group({Seam::BottomBorder, Seam::LeftBottomPos, Seam::RightBottomPos});
        }
        if (selectMode == 0 || selectMode == 1) {
            group({Seam::LeftBorder});
            group({Seam::RightBorder});
        }
    }
}

void RectZoneViewScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    rubberBanding = false;
    if (!selectionArea().isEmpty()) {
        // A drag replaces the keyboard position, so the next direction key begins again from a
        // start zone.
        m_pCurSeamRectZoneItem = nullptr;
        QList<SeamRectZoneLineItem*> collected;
        for (QGraphicsItem* item : selectedItems()) {
            if (item->type() != SeamRectZoneLineItem::Type)
                continue;
            auto* line = static_cast<SeamRectZoneLineItem*>(item);
            if (line->isCanSelect() && line->getAdjustRectZone())
                line->getAdjustRectZone()->setSeamTarget(line->getSeamType());
            collected << line;
        }
        // One value stands for the whole selection. selectedItems has no defined order, so it may
        // come from any of the collected lines.
        if (!collected.isEmpty())
            emit signal_adjustValue(collected.last()->getAdjustValue());
        // Setting an empty area also deselects the items, so it has to follow the loop that turns
        // the selection into targets.
        setSelectionArea(QPainterPath(), Qt::IntersectsItemShape);
    }
    QGraphicsScene::mouseReleaseEvent(event);
}
