/*
 * Compares items by record or scene values for sorting, and puts cabinets, their in and out lines
 * and groups at a z value. The comparators read the live items, so the keys must not change during
 * a sort. stackAt() runs setZ() over a list between a begin and an end call on each device frame
 * involved.
 */
#include "ItemOrder.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"

namespace ItemOrder {

namespace {

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

} // namespace

bool lessByPort(CabinetControl* a, CabinetControl* b)
{
    return a->getCabinetInfo()->getUnPortID() < b->getCabinetInfo()->getUnPortID();
}

// Both items must be cabinets with a record: the cast gives null for an item of another type.
bool greaterByConnect(QGraphicsItem* a, QGraphicsItem* b)
{
    return asCabinet(a)->getCabinetInfo()->getUnConnectID() > asCabinet(b)->getCabinetInfo()->getUnConnectID();
}

bool lessByX(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->scenePos().x() < b->scenePos().x();
}

bool greaterByX(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->scenePos().x() > b->scenePos().x();
}

bool lessByY(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->scenePos().y() < b->scenePos().y();
}

bool greaterByY(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->scenePos().y() > b->scenePos().y();
}

bool lessByZ(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->zValue() < b->zValue();
}

void setZ(QGraphicsItem* item, double z, double step)
{
    if (!item)
        return;
    // With z 1 and step 0.2 the cabinet lies at 1 and its lines at 1.2. Either line may be absent.
    if (CabinetControl* cabinet = asCabinet(item)) {
        cabinet->setZValue(z);
        if (QGraphicsItem* in = cabinet->getInLineItem())
            in->setZValue(z + step);
        if (QGraphicsItem* out = cabinet->getOutLineItem())
            out->setZValue(z + step);
    } else if (item->type() == GroupControl::Type) {
        item->setZValue(z);
    }
}

void stackAt(const QList<QGraphicsItem*>& items, double z, double step)
{
    QList<DeviceControl*> frames;
    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = asCabinet(item);
        DeviceControl* frame = cabinet ? cabinet->getDeviceControl() : nullptr;
        // Several cabinets can share a frame; listing it once gives it one begin and one end call.
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    for (DeviceControl* frame : qAsConst(frames))
        frame->beginCabinetMoves();
    for (QGraphicsItem* item : items) {
        // The z is set first, so the cabinet is already stacked when it announces its place.
        setZ(item, z, step);
        if (CabinetControl* cabinet = asCabinet(item))
            cabinet->notifyPositionChanged();
    }
    for (DeviceControl* frame : qAsConst(frames))
        frame->endCabinetMoves();
}

} // namespace ItemOrder
