#include "SelectionCache.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "LineControl.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVector>

#include <algorithm>

quint64 SelectionCache::s_lastStamp = 0;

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

SelectionCache::SelectionCache(QGraphicsScene* scene)
    : m_scene(scene)
{
    m_follow = QObject::connect(scene, &QGraphicsScene::selectionChanged, scene, [this]() { m_valid = false; });
}

SelectionCache::~SelectionCache()
{
    QObject::disconnect(m_follow);
}

const QList<QGraphicsItem*>& SelectionCache::selection()
{
    if (!m_valid) {
        m_items = m_scene->selectedItems();
        sortBySelection(m_items);
        m_valid = true;
    }
    return m_items;
}
