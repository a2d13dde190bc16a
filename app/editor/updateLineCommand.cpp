/*
 * Redo and undo pass the document the same line id and the same old and new ends, so the command
 * keeps no pointers to items. The caller supplies the id, and the destructor drops it.
 */
#include "updateLineCommand.h"

#include "ScreenDocument.h"

updateLineCommand::updateLineCommand(ScreenDocument* document, LineId line, CabinetId oldStart, CabinetId oldEnd,
                                     CabinetId first, CabinetId second, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_line(line)
    , m_oldStart(oldStart)
    , m_oldEnd(oldEnd)
    , m_first(first)
    , m_second(second)
{
}

updateLineCommand::~updateLineCommand()
{
    if (m_document)
        m_document->dropLine(m_line);
}

void updateLineCommand::redo()
{
    if (m_document)
        m_document->setLineEnds(m_line, m_oldStart, m_oldEnd, m_first, m_second);
}

void updateLineCommand::undo()
{
    if (m_document)
        m_document->restoreLineEnds(m_line, m_oldStart, m_oldEnd, m_first, m_second);
}
