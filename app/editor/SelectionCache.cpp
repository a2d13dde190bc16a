#include "SelectionCache.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVector>

#include <algorithm>

namespace {

// Item data key of the selection stamp.
const int SelectionStampKey = 0x5e1ec7;
quint64 s_lastStamp = 0;

} // namespace

void SelectionCache::noteSelected(QGraphicsItem* item)
{
    if (item)
        item->setData(SelectionStampKey, ++s_lastStamp);
}

void SelectionCache::sortBySelection(QList<QGraphicsItem*>& items)
{
    if (items.size() < 2)
        return;
    QVector<QPair<quint64, QGraphicsItem*>> stamped;
    stamped.reserve(items.size());
    for (QGraphicsItem* item : qAsConst(items))
        stamped.append(qMakePair(item->data(SelectionStampKey).toULongLong(), item));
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
