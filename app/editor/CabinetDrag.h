#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

// A drag of cabinets by the selection move frame, and the device-frame drag
// that moves their cabinets along.
struct CabinetDrag
{
    // The frame follows the pointer; the cabinets move only at the release.
    bool frameInProgress = false;
    QPointF frameStartPos;
    // Outlines of the cabinets measured last (getRotatedItemsRect), relative
    // to their bounding rectangle: what the move frame draws. A measurement
    // leaves them here, also a const one.
    mutable QList<QPolygonF> outlines;
    // A device frame is dragging its cabinets: the screen data is refreshed
    // once at its end.
    bool deviceFrameDragged = false;
};
