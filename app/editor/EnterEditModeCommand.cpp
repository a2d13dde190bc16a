/*
 * Turns the given items into cabinet ids once, when the command is made, and then has the document
 * set the edit mode on redo and the opposite on undo, doing nothing without a document.
 */
#include "EnterEditModeCommand.h"

#include "ScreenDocument.h"

EnterEditModeCommand::EnterEditModeCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, bool isSetting,
                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinets(document ? document->idsOf(items) : QVector<CabinetId>())
    , m_isSetting(isSetting)
{
}

EnterEditModeCommand::~EnterEditModeCommand() = default;

void EnterEditModeCommand::redo()
{
    if (m_document)
        m_document->setDeviceEditMode(m_cabinets, m_isSetting);
}

void EnterEditModeCommand::undo()
{
    if (m_document)
        m_document->setDeviceEditMode(m_cabinets, !m_isSetting);
}
