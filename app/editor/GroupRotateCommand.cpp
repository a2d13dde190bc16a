#include "GroupRotateCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "GroupControl.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

GroupRotateCommand::GroupRotateCommand(ScreenDocument* document, GroupControl* group, QPointF newCentre,
                                       double newAngle, bool fromRotationStart, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_group(group)
    , m_newCentre(newCentre)
    , m_newAngle(CabinetRotateCommand::normalizeAngle(newAngle))
{
    if (group) {
        m_angleAtConstruction = group->getGroupAngle();
        m_oldAngle = fromRotationStart ? group->getRotationStartAngle() : group->getGroupAngle();
        m_oldCentre = group->getGroupCenter();
    }
}

GroupRotateCommand::~GroupRotateCommand() = default;

void GroupRotateCommand::redo()
{
    if (!m_rectKept && m_group) {
        m_rectBefore = m_group->getGroupRect();
        m_rectKept = true;
    }
    apply(m_newAngle, m_newCentre, m_newAngle - m_angleAtConstruction, m_anglesAfter, m_anglesBefore);
}

void GroupRotateCommand::undo()
{
    apply(m_oldAngle, m_oldCentre, m_angleAtConstruction - m_newAngle, m_anglesBefore, m_anglesAfter);
    // The centre and the handle on it are back already.
    if (m_rectKept && m_group)
        m_group->updatePosition(m_rectBefore);
}

void GroupRotateCommand::apply(double groupAngle, const QPointF& centre, double cabinetTurn,
                               QHash<const QGraphicsItem*, double>& targets, QHash<const QGraphicsItem*, double>& sources)
{
    GroupControl* group = m_group.data();
    if (!group || !m_document)
        return;
    m_document->rotateGroup(group, groupAngle, centre);
    const QList<QGraphicsItem*> members = group->getItems();
    for (QGraphicsItem* item : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
            handle->setCenterPosition(centre);
        // No turn: the record keeps its value bit for bit (a float sum and
        // difference need not give it back).
        if (cabinetTurn != 0.0) {
            sources.insert(cabinet, info->getRotationAngle());
            const auto known = targets.constFind(cabinet);
            const double angle = known != targets.constEnd()
                ? *known
                : CabinetRotateCommand::normalizeAngle(info->getRotationAngle() + cabinetTurn);
            targets.insert(cabinet, angle);
            m_document->rotateItemAbout(cabinet, angle, cabinet->getRotationCenter());
            info->setRotationAngle(static_cast<float>(angle));
            const QPointF pos = cabinet->scenePos();
            info->setPositionX(pos.x());
            info->setPositionY(pos.y());
        }
        m_document->placeRotationHandle(cabinet);
        emit cabinet->cabinetPositionChanged(cabinet);
    }
    m_document->refitGroup(group);
}
