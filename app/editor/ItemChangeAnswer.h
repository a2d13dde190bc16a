#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVariant>

// What an item's change handler hands back to the toolkit. The answer to a
// notice of a change already made is thrown away; the toolkit's own
// handler answers with a copy of the value, which for a pointer (the item's
// new scene or parent) is a look-up in the type registry under its lock,
// and another to destroy it: on every item a batch adds, takes out, moves
// or deselects.
namespace ItemChangeAnswer {

inline bool isIgnored(QGraphicsItem::GraphicsItemChange change)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemVisibleHasChanged:
    case QGraphicsItem::ItemEnabledHasChanged:
    case QGraphicsItem::ItemSelectedHasChanged:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemFlagsHaveChanged:
    case QGraphicsItem::ItemZValueHasChanged:
    case QGraphicsItem::ItemOpacityHasChanged:
    case QGraphicsItem::ItemScenePositionHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
        return true;
    default:
        return false;
    }
}

// The toolkit's answer where it reads one, nothing where it does not. The
// scene an item enters or leaves goes back as the pointer it is: a copy of
// the value would construct it through the registry.
inline QVariant of(QGraphicsItem::GraphicsItemChange change, const QVariant& value)
{
    if (isIgnored(change))
        return QVariant();
    if (change == QGraphicsItem::ItemSceneChange && value.userType() == qMetaTypeId<QGraphicsScene*>())
        return QVariant::fromValue(*static_cast<QGraphicsScene* const*>(value.constData()));
    return value;
}

} // namespace ItemChangeAnswer
