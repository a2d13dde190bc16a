/*
 * Runs the child commands and then refits the groups they turned, which it keeps by id and not by
 * pointer.
 */
#include "LeverRotateCommand.h"

#include "RotationCentreKeeper.h"
#include "ScreenDocument.h"

LeverRotateCommand::LeverRotateCommand(ScreenDocument* document, const QList<GroupControl*>& groups,
                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
{
    for (GroupControl* group : groups) {
        // A group with id 0 is left out, and without a document the list stays empty.
        if (const GroupId key = document ? document->idOf(group) : 0)
            m_groups.append(key);
    }
}

LeverRotateCommand::~LeverRotateCommand() = default;

void LeverRotateCommand::redo()
{
    QUndoCommand::redo();
    if (m_document)
        m_document->refitGroups(m_groups);
}

void LeverRotateCommand::undo()
{
    // The base class undoes the children, last one first; the refit has to measure the places they
    // leave.
    QUndoCommand::undo();
    if (m_document)
        m_document->refitGroups(m_groups);
    if (m_geometry)
        m_geometry->restore();
}
