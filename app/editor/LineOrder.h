#pragma once

#include "EditorTypes.h"

#include <QList>

class QGraphicsItem;

// The order a wiring pattern puts cabinets in, built row by row
// (takeRows): the cabinets so far and which way the next row runs.
struct LineOrder
{
    QList<QGraphicsItem*> cabinets;
    qint8 rowParity = 0; // odd rows run the other way in the serpentine patterns

    // Appends the items in the pattern's order, from its corner cabinet.
    void orderFor(QList<QGraphicsItem*> items, LineConnectType type);
    // The pattern's corner cabinet of the items (which it sorts), else null.
    static QGraphicsItem* startCabinet(QList<QGraphicsItem*>& items, LineConnectType type);
    // Appends the runs of the pattern from start, taking them out of working.
    void takeRows(QGraphicsItem* start, QList<QGraphicsItem*>& working, LineConnectType type);
    // Stable sort by scene x or y.
    static void sortByPosition(QList<QGraphicsItem*>& items, bool byX, bool descending);
};
