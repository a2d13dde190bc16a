#include "MoveCabinetsCommand.h"

#include "CabinetControl.h"
#include "CabinetRotation.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "ScreenDocument.h"

MoveCabinetsCommand::MoveCabinetsCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenDocument* document,
                                         const QPointF& ptStart, const QPointF& ptEnd, bool skipFirstRedo,
                                         QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_items(std::move(items))
    , m_offset(ptOffset)
    , m_document(document)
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
        m_groupsAfter = currentGroups();
        m_afterKept = true;
        return;
    }
    if (!m_groupsKept)
        keepGroups();
    move(false);
    // A later redo refits the groups about their moved members, which can
    // come out a rounding apart from the first: it gives back the first's.
    if (!m_afterKept) {
        m_groupsAfter = currentGroups();
        m_afterKept = true;
    } else {
        restoreGroups(m_groupsAfter);
    }
}

void MoveCabinetsCommand::applyUndo()
{
    // The first redo kept every moved cabinet as it stood before: putting
    // that back is the whole undo. Shifting them back by rule first would
    // move, re-anchor and redraw each once more only to be overwritten.
    if (m_freeOnly && m_document && m_ownCentres.restoresExactly(m_cabinets)) {
        putBackOwnCentres();
        return;
    }
    move(true);
    restoreGroups(m_groups);
    m_ownCentres.restore();
}

void MoveCabinetsCommand::keepGroups()
{
    m_groupsKept = true;
    m_groups = currentGroups();
}

QVector<MoveCabinetsCommand::GroupGeometry> MoveCabinetsCommand::currentGroups() const
{
    QVector<GroupGeometry> kept;
    if (m_freeOnly || !m_document)
        return kept;
    QList<GroupControl*> groups;
    for (CabinetControl* cabinet : qAsConst(m_cabinets))
        m_document->collectGroupOfItem(cabinet, groups);
    for (GroupControl* group : qAsConst(groups)) {
        kept.append({group, group->getGroupRect(), group->getGroupCenter(), group->transformOriginPoint(),
                     group->getGroupAngle(), group->rotation()});
    }
    return kept;
}

void MoveCabinetsCommand::restoreGroups(const QVector<GroupGeometry>& groups) const
{
    for (const GroupGeometry& kept : groups) {
        GroupControl* group = kept.group.data();
        if (!group)
            continue;
        group->setGroupAngle(kept.angle);
        group->setGroupCenter(kept.centre);
        group->setTransformOriginPoint(kept.origin);
        group->setRotation(kept.rotation);
        group->updatePosition(kept.rect);
        CabinetRotation::placeRotationHandle(group);
    }
}

void MoveCabinetsCommand::move(bool isUndo)
{
    if (!m_document) {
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
    m_document->moveCabinets(m_items, m_offset, m_start, m_end, isUndo, capture);
    CabinetControl::holdPositionAnnouncements(false);
    if (capture)
        capture->keepCaptured();
    CabinetControl::announceMoved(m_cabinets);
    for (DeviceControl* frame : qAsConst(frames)) {
        frame->endCabinetMoves();
    }
}

void MoveCabinetsCommand::putBackOwnCentres()
{
    // Batched as a move: each frame recomputes once, each line is redrawn
    // once, from the places put back.
    QVector<DeviceControl*> frames;
    for (CabinetControl* cabinet : qAsConst(m_cabinets)) {
        DeviceControl* frame = cabinet->getDeviceControl();
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    for (DeviceControl* frame : qAsConst(frames))
        frame->beginCabinetMoves();
    if (m_cabinets.size() > 64)
        m_document->redraw();
    CabinetControl::holdPositionAnnouncements(true);
    m_ownCentres.restore();
    CabinetControl::holdPositionAnnouncements(false);
    CabinetControl::announceMoved(m_cabinets);
    for (DeviceControl* frame : qAsConst(frames))
        frame->endCabinetMoves();
}

QList<QGraphicsItem*> MoveCabinetsCommand::keptCabinets() const
{
    if (m_freeOnly)
        return QList<QGraphicsItem*>();
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
