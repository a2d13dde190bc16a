#pragma once

// The group fields of a cabinet record, as the document, the group commands
// and the scene write them. A cabinet's membership is kept twice, in the group item's list
// and in these fields; both change together.

#include "CabinetControl.h"
#include "CabinetInfo.h"

#include <QColor>
#include <QGraphicsItem>
#include <QPointF>
#include <QString>

namespace grouprecord {

inline CabinetInfo* of(QGraphicsItem* item)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    return cabinet ? cabinet->getCabinetInfo() : nullptr;
}

// The item's scene position into the record's exact position.
inline void storePosition(QGraphicsItem* item)
{
    if (CabinetInfo* info = of(item)) {
        const QPointF p = item->scenePos();
        info->setPositionX(p.x());
        info->setPositionY(p.y());
    }
}

// Number, name, colour (opaque RGB) and angle of the group a cabinet joins.
inline void join(CabinetInfo* info, int id, const QString& name, const QColor& colour, double angle)
{
    info->setGroupID(static_cast<unsigned int>(id));
    info->setGroupName(name);
    info->setGroupColor(colour.rgb());
    info->setGroupAngle(angle);
}

inline void join(QGraphicsItem* item, int id, const QString& name, const QColor& colour, double angle)
{
    if (CabinetInfo* info = of(item))
        join(info, id, name, colour, angle);
}

inline void setCentre(CabinetInfo* info, const QPointF& centre)
{
    info->setGroupCenterX(centre.x());
    info->setGroupCenterY(centre.y());
}

inline void setCentre(QGraphicsItem* item, const QPointF& centre)
{
    if (CabinetInfo* info = of(item))
        setCentre(info, centre);
}

// A cabinet that belongs to no group: number 0, no name, the base colour of
// groups, and no group centre, frame or angle (a frame left behind would be
// saved with the screen as if the cabinet still had a group).
inline void leave(CabinetInfo* info, const QColor& baseColour)
{
    info->setGroupID(0);
    info->setGroupName(QString());
    info->setGroupColor(baseColour.rgb());
    info->setGroupCenterX(0);
    info->setGroupCenterY(0);
    info->setGroupPosX(0);
    info->setGroupPosY(0);
    info->setGroupWidth(0);
    info->setGroupHeight(0);
    info->setGroupAngle(0);
}

inline void leave(QGraphicsItem* item, const QColor& baseColour)
{
    if (CabinetInfo* info = of(item))
        leave(info, baseColour);
}

} // namespace grouprecord
