#include "SelectionCache.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "LineControl.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QGraphicsScene>
#include <QVector>

#include <algorithm>

quint64 SelectionCache::s_lastStamp = 0;
quint64 SelectionCache::s_lastEntry = 0;
quint64 SelectionCache::s_changes = 0;

quint64 SelectionCache::stampOf(const QGraphicsItem* item)
{
    switch (item->type()) {
    case CabinetControl::Type:
        return static_cast<const CabinetControl*>(item)->selectionStamp();
    case CabinetCenterControl::Type:
        return static_cast<const CabinetCenterControl*>(item)->selectionStamp();
    case LineControl::Type:
        return static_cast<const LineControl*>(item)->selectionStamp();
    default:
        return 0;
    }
}

void SelectionCache::markInWalk(QGraphicsItem* item, quint64 walk)
{
    switch (item->type()) {
    case CabinetControl::Type:
        static_cast<CabinetControl*>(item)->markWalk(walk);
        break;
    case CabinetCenterControl::Type:
        static_cast<CabinetCenterControl*>(item)->markWalk(walk);
        break;
    case LineControl::Type:
        static_cast<LineControl*>(item)->markWalk(walk);
        break;
    default:
        break;
    }
}

bool SelectionCache::inWalk(const QGraphicsItem* item, quint64 walk)
{
    switch (item->type()) {
    case CabinetControl::Type:
        return static_cast<const CabinetControl*>(item)->inWalk(walk);
    case CabinetCenterControl::Type:
        return static_cast<const CabinetCenterControl*>(item)->inWalk(walk);
    case LineControl::Type:
        return static_cast<const LineControl*>(item)->inWalk(walk);
    default:
        return false;
    }
}

void SelectionCache::sortBySelection(QList<QGraphicsItem*>& items)
{
    if (items.size() < 2)
        return;
    QVector<QPair<quint64, QGraphicsItem*>> stamped;
    stamped.reserve(items.size());
    for (QGraphicsItem* item : qAsConst(items))
        stamped.append(qMakePair(stampOf(item), item));
    std::stable_sort(stamped.begin(), stamped.end(),
                     [](const QPair<quint64, QGraphicsItem*>& a, const QPair<quint64, QGraphicsItem*>& b) {
                         return a.first < b.first;
                     });
    for (int i = 0; i < stamped.size(); ++i)
        items[i] = stamped.at(i).second;
}

bool SelectionCache::pathCovers(const QPainterPath& path, const QRectF& rect)
{
    if (rect.isEmpty() || path.elementCount() != 5)
        return false;
    const QPainterPath::Element a = path.elementAt(0);
    const QPainterPath::Element b = path.elementAt(1);
    const QPainterPath::Element c = path.elementAt(2);
    const QPainterPath::Element d = path.elementAt(3);
    const QPainterPath::Element e = path.elementAt(4);
    if (!a.isMoveTo() || !b.isLineTo() || !c.isLineTo() || !d.isLineTo() || !e.isLineTo())
        return false;
    if (e.x != a.x || e.y != a.y)
        return false;
    // Either way round: along x first or along y first.
    const bool xFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool yFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!xFirst && !yFirst)
        return false;
    const QRectF area = QRectF(QPointF(a.x, a.y), QPointF(c.x, c.y)).normalized();
    return !area.isEmpty() && area.contains(rect);
}

SelectionCache::SelectionCache(QGraphicsScene* scene)
    : m_scene(scene)
{
    m_follow = QObject::connect(scene, &QGraphicsScene::selectionChanged, scene, [this]() {
        if (m_keepThroughReport) {
            m_keepThroughReport = false;
            return;
        }
        m_valid = false;
    });
}

SelectionCache::~SelectionCache()
{
    QObject::disconnect(m_follow);
}

const QList<QGraphicsItem*>& SelectionCache::selection()
{
    if (!m_valid || m_changesSeen != s_changes) {
        // After many changes (a select-all, a rubber band over a screen) one
        // walk over the scene's item list beats the toolkit's answer, which
        // copies its whole selection into a new hash set on every call.
        if (s_changes - m_changesSeen > BulkChanges) {
            m_items.clear();
            const QList<QGraphicsItem*> all = m_scene->items(Qt::AscendingOrder);
            for (QGraphicsItem* item : all) {
                if (item->isSelected())
                    m_items.append(item);
            }
        } else {
            m_items = m_scene->selectedItems();
        }
        sortBySelection(m_items);
        m_valid = true;
        m_changesSeen = s_changes;
    }
    return m_items;
}

void SelectionCache::take(const QList<QGraphicsItem*>& items, bool reportFollows)
{
    m_items = items;
    m_valid = true;
    m_changesSeen = s_changes;
    m_keepThroughReport = reportFollows;
}
