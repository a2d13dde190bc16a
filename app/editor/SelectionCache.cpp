#include "SelectionCache.h"

#include <QGraphicsScene>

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
        m_valid = true;
    }
    return m_items;
}
