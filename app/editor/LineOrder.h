#pragma once

#include <QList>

class QGraphicsItem;

// The order a wiring pattern puts cabinets in, built row by row
// (takeLineRow): the cabinets so far and which way the next row runs.
struct LineOrder
{
    QList<QGraphicsItem*> cabinets;
    qint8 rowParity = 0; // odd rows run the other way in the serpentine patterns
};
