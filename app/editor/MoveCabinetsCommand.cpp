#include "MoveCabinetsCommand.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "ScreenScene.h"

MoveCabinetsCommand::MoveCabinetsCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenScene* scene,
                                         const QPointF& ptStart, const QPointF& ptEnd, bool skipFirstRedo,
                                         QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_items(std::move(items))
    , m_offset(ptOffset)
    , m_scene(scene)
    , m_start(ptStart)
    , m_end(ptEnd)
    , m_skipFirstRedo(skipFirstRedo ? 1 : 0)
{
    m_cabinets.reserve(m_items.size());
    for (QGraphicsItem* item : qAsConst(m_items)) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            m_cabinets.append(cabinet);
            m_freeOnly = m_freeOnly && !cabinet->isInGroup();
        }
    }
}

MoveCabinetsCommand::~MoveCabinetsCommand() = default;

void MoveCabinetsCommand::applyRedo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = 0;
        return;
    }
    if (!m_groupsKept)
        keepGroups();
    move(false);
}

void MoveCabinetsCommand::applyUndo()
{
    move(true);
    restoreGroups();
    m_ownCentres.restore();
}

void MoveCabinetsCommand::keepGroups()
{
    m_groupsKept = true;
    if (m_freeOnly || !m_scene)
        return;
    QList<GroupControl*> groups;
    for (CabinetControl* cabinet : qAsConst(m_cabinets))
        m_scene->collectGroupOfItem(cabinet, groups);
    for (GroupControl* group : qAsConst(groups)) {
        m_groups.append({group, group->getGroupRect(), group->getGroupCenter(), group->transformOriginPoint(),
                         group->getGroupAngle(), group->rotation()});
    }
}

void MoveCabinetsCommand::restoreGroups() const
{
    for (const GroupGeometry& kept : m_groups) {
        GroupControl* group = kept.group.data();
        if (!group)
            continue;
        group->setGroupAngle(kept.angle);
        group->setGroupCenter(kept.centre);
        group->setTransformOriginPoint(kept.origin);
        group->setRotation(kept.rotation);
        group->updatePosition(kept.rect);
        m_scene->placeRotationHandle(group);
    }
}

void MoveCabinetsCommand::move(bool isUndo)
{
    if (!m_scene) {
        return;
    }
    // The moved cabinets and their announcements reach each device frame as
    // one batch: a frame recomputes once per step, not once per cabinet.
    QVector<DeviceControl*> frames;
    for (CabinetControl* cabinet : qAsConst(m_cabinets)) {
        DeviceControl* frame = cabinet->getDeviceControl();
        if (frame && !frames.contains(frame)) {
            frames.append(frame);
        }
    }
    for (DeviceControl* frame : qAsConst(frames)) {
        frame->beginCabinetMoves();
    }
    RotationCentreKeeper* capture = !isUndo && m_freeOnly && !m_ownCentres.captured() ? &m_ownCentres : nullptr;
    CabinetControl::holdPositionAnnouncements(true);
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, isUndo, capture);
    CabinetControl::holdPositionAnnouncements(false);
    if (capture)
        capture->keepCaptured();
    CabinetControl::announceMoved(m_cabinets);
    for (DeviceControl* frame : qAsConst(frames)) {
        frame->endCabinetMoves();
    }
}

QList<QGraphicsItem*> MoveCabinetsCommand::keptCabinets() const
{
    if (m_freeOnly)
        return QList<QGraphicsItem*>();
    return m_scene ? m_scene->getCabinetItems() : QList<QGraphicsItem*>();
}
