/*
 * Holds both ends of a group's turn, so that redo and undo are the same turnGroup call with the
 * angles, the centres, the sign of the difference and the two angle maps exchanged.
 */
#include "GroupRotateCommand.h"

#include "CabinetRotateCommand.h"
#include "GroupControl.h"
#include "ScreenDocument.h"

GroupRotateCommand::GroupRotateCommand(ScreenDocument* document, GroupControl* group, QPointF newCentre,
                                       double newAngle, bool fromRotationStart, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_newCentre(newCentre)
    , m_newAngle(CabinetRotateCommand::normalizeAngle(newAngle))
{
    if (group && document) {
        m_group = document->idOf(group);
        // After a live turn this can equal the new angle: started at 30, now at 75 and committed
        // at 75, both directions turn the cabinets by 0, while undo still takes the group back to
        // 30.
        m_angleAtConstruction = group->getGroupAngle();
        m_oldAngle = fromRotationStart ? group->getRotationStartAngle() : group->getGroupAngle();
        m_oldCentre = group->getGroupCenter();
    }
}

GroupRotateCommand::~GroupRotateCommand() = default;

void GroupRotateCommand::redo()
{
    if (!m_document)
        return;
    // Later redos keep the first frame. If the group is not found, nothing is kept and undo places
    // no frame.
    if (!m_rectKept && m_document->groupItem(m_group)) {
        m_rectBefore = m_document->groupFrame(m_group);
        m_rectKept = true;
    }
    m_document->turnGroup(m_group, m_newAngle, m_newCentre, m_newAngle - m_angleAtConstruction, m_anglesAfter,
                          m_anglesBefore);
}

void GroupRotateCommand::undo()
{
    if (!m_document)
        return;
    m_document->turnGroup(m_group, m_oldAngle, m_oldCentre, m_angleAtConstruction - m_newAngle, m_anglesBefore,
                          m_anglesAfter);
    // The centre and the handle on it are back already.
    if (m_rectKept)
        m_document->placeGroupFrame(m_group, m_rectBefore);
}
