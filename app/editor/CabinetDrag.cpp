/*
 * Handles the end of a cabinet drag: reads where the move frame came to rest, puts the frame away
 * and has dragged cabinets emit their position signal.
 */
#include "CabinetDrag.h"

#include "CabinetControl.h"
#include "CabinetsSelectRectControl.h"

QPointF CabinetDrag::frameEnd(const CabinetsSelectRectControl* frame) const
{
    return frame ? frame->pos() : frameStartPos;
}

void CabinetDrag::endFrame(CabinetsSelectRectControl* frame)
{
    if (frame) {
        frame->setSnapSuppressed(false);
        frame->setPos(-10000, -10000);
        frame->clearCabinetOutlines();
    }
    // The state is reset without a frame too, so no old start position remains.
    frameInProgress = false;
    frameStartPos = QPointF();
}

void CabinetDrag::announceMoved(const QList<QGraphicsItem*>& cabinets)
{
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        emit cabinet->cabinetPositionChanged(cabinet);
    }
}
