#include "LeverRotateCommand.h"

#include "GroupControl.h"
#include "RotationCentreKeeper.h"
#include "ScreenDocument.h"

LeverRotateCommand::LeverRotateCommand(ScreenDocument* document, QList<GroupControl*> groups, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
{
    for (GroupControl* group : groups)
        m_groups.append(group);
}

LeverRotateCommand::~LeverRotateCommand() = default;

void LeverRotateCommand::redo()
{
    QUndoCommand::redo();
    refit();
}

void LeverRotateCommand::undo()
{
    QUndoCommand::undo();
    refit();
    if (m_geometry)
        m_geometry->restore();
}

void LeverRotateCommand::refit()
{
    if (!m_document)
        return;
    for (const QPointer<GroupControl>& group : qAsConst(m_groups)) {
        if (group)
            m_document->refitGroup(group.data());
    }
}
