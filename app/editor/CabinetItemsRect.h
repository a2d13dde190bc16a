#pragma once

#include <QList>
#include <QRectF>

class QGraphicsItem;

// The scene rectangle the cabinet items of a list cover, as they show
// (turned ones by their outline); other items are skipped. Empty without a
// cabinet.
QRectF cabinetItemsRect(const QList<QGraphicsItem*>& items);
