/*
 * Passes the same step id, cabinet and side flags to the document for clearing and for restoring,
 * so undo touches the sides that redo cleared. The id comes from newLineId though no line is made,
 * and the destructor gives it up through dropLine.
 */
#include "updateCabinetLineCommand.h"

#include "ScreenDocument.h"

updateCabinetLineCommand::updateCabinetLineCommand(ScreenDocument* document, CabinetId cabinet, bool clearIncoming,
                                                   bool clearOutgoing, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_step(document ? document->newLineId() : 0)
    , m_cabinet(cabinet)
    , m_clearIncoming(clearIncoming)
    , m_clearOutgoing(clearOutgoing)
{
}

updateCabinetLineCommand::~updateCabinetLineCommand()
{
    if (m_document)
        m_document->dropLine(m_step);
}

void updateCabinetLineCommand::redo()
{
    if (m_document)
        m_document->clearCabinetLines(m_step, m_cabinet, m_clearIncoming, m_clearOutgoing);
}

void updateCabinetLineCommand::undo()
{
    if (m_document)
        m_document->restoreCabinetLines(m_step, m_cabinet, m_clearIncoming, m_clearOutgoing);
}
