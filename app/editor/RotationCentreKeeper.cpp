#include "RotationCentreKeeper.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "RotationCenterControl.h"
#include "ScreenScene.h"

#include <QSignalBlocker>

bool RotationCentreKeeper::Centre::operator==(const Centre& o) const
{
    return handle == o.handle && pos == o.pos && origin == o.origin && relative == o.relative && record == o.record
        && recordPos == o.recordPos && recordScenePos == o.recordScenePos && groupAngle == o.groupAngle
        && groupCentre == o.groupCentre && groupPos == o.groupPos && groupSize == o.groupSize;
}

RotationCentreKeeper::Centre RotationCentreKeeper::read(CabinetControl* cabinet)
{
    Centre c;
    c.cabinet = cabinet;
    if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
        c.handle = handle->parentItem() ? handle->scenePos() : handle->pos();
    c.pos = cabinet->pos();
    c.origin = cabinet->transformOriginPoint();
    c.relative = cabinet->getRotationCenter();
    const CabinetInfo* info = cabinet->getCabinetInfo();
    c.record = info->getRotationCenter();
    c.recordPos = QPointF(info->getPosX(), info->getPosY());
    c.recordScenePos = QPoint(info->getPositionX(), info->getPositionY());
    c.groupAngle = info->getGroupAngle();
    c.groupCentre = QPointF(info->getGroupCenterX(), info->getGroupCenterY());
    c.groupPos = QPointF(info->getGroupPosX(), info->getGroupPosY());
    c.groupSize = QSize(info->getGroupWidth(), info->getGroupHeight());
    return c;
}

void RotationCentreKeeper::before(const ScreenScene* scene)
{
    before(scene ? scene->getCabinetItems() : QList<QGraphicsItem*>());
}

void RotationCentreKeeper::before(const QList<QGraphicsItem*>& items)
{
    m_captured = true;
    m_before.clear();
    m_before.reserve(items.size());
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
            m_before.append(read(cabinet));
    }
}

void RotationCentreKeeper::after()
{
    // Only what the redo changed is kept. The step has not deleted anything
    // it looked at yet: the cabinets it takes out are held by commands.
    // Compacted in place: a step that moved every cabinet copies nothing.
    int kept = 0;
    for (int i = 0; i < m_before.size(); ++i) {
        if (read(m_before.at(i).cabinet) == m_before.at(i))
            continue;
        if (kept != i)
            m_before[kept] = m_before.at(i);
        ++kept;
    }
    m_before.resize(kept);
    m_before.squeeze();
    m_guards.clear();
    m_guards.reserve(m_before.size());
    for (const Centre& c : qAsConst(m_before))
        m_guards.append(c.cabinet);
}

void RotationCentreKeeper::capture(CabinetControl* cabinet)
{
    m_before.append(read(cabinet));
    m_guards.append(cabinet);
}

void RotationCentreKeeper::keepCaptured()
{
    m_captured = true;
    m_before.squeeze();
    m_guards.squeeze();
}

void RotationCentreKeeper::restore() const
{
    for (int i = 0; i < m_before.size(); ++i) {
        const Centre& c = m_before.at(i);
        CabinetControl* cabinet = m_guards.value(i);
        if (!cabinet)
            continue;
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl()) {
            // Put back as it stood: the scene must not re-anchor on this move.
            const QSignalBlocker quiet(handle);
            handle->setCenterPosition(c.handle);
        }
        cabinet->setPos(c.pos);
        // The toolkit asks the item about every origin it is given, also an
        // unchanged one; a whole screen's undo mostly gives the same.
        const QPointF origin = cabinet->transformOriginPoint();
        if (origin.x() != c.origin.x() || origin.y() != c.origin.y())
            cabinet->setTransformOriginPoint(c.origin);
        cabinet->setRotationCenter(cabinet->scenePos() + c.relative);
        CabinetInfo* info = cabinet->getCabinetInfo();
        info->setRotationCenter(c.record);
        info->setPositionX(c.recordPos.x());
        info->setPositionY(c.recordPos.y());
        info->setPositionX(c.recordScenePos.x());
        info->setPositionY(c.recordScenePos.y());
        info->setGroupAngle(c.groupAngle);
        info->setGroupCenterX(c.groupCentre.x());
        info->setGroupCenterY(c.groupCentre.y());
        info->setGroupPosX(c.groupPos.x());
        info->setGroupPosY(c.groupPos.y());
        info->setGroupWidth(c.groupSize.width());
        info->setGroupHeight(c.groupSize.height());
    }
}
