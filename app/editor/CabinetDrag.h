#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

class CabinetsSelectRectControl;
class QGraphicsItem;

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

    // Where the frame drag moves the cabinets to: the frame's place at the
    // release (the start without a frame).
    QPointF frameEnd(const CabinetsSelectRectControl* frame) const;
    // Ends the frame drag once its move is made: the frame parked off the
    // screen with its outlines cleared, the start forgotten.
    void endFrame(CabinetsSelectRectControl* frame);
    // Cabinets dragged by the toolkit tell their lines to follow.
    static void announceMoved(const QList<QGraphicsItem*>& cabinets);
};
