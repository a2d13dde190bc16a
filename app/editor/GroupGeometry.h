#pragma once

#include "RecordIds.h"

#include <QPointF>
#include <QRectF>

// A group's place and turn as its item shows them: what a step keeps to give
// back exactly.
struct GroupGeometry
{
    GroupId group = 0;
    QRectF rect;
    QPointF centre;
    QPointF origin;
    double angle = 0.0;
    double rotation = 0.0;

    bool operator==(const GroupGeometry& o) const
    {
        return group == o.group && rect == o.rect && centre == o.centre && origin == o.origin && angle == o.angle
               && rotation == o.rotation;
    }
};
