#include "setPortIDCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ScreenDocument.h"

setPortIDCommand::setPortIDCommand(ScreenDocument* document, CabinetControl* item, signed char newPort,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_newPort(newPort)
{
    if (m_item) {
        m_oldPort = m_item->getCabinetInfo()->getUnPortID();
    }
}

setPortIDCommand::~setPortIDCommand() = default;

void setPortIDCommand::redo()
{
    apply(m_newPort);
}

void setPortIDCommand::undo()
{
    apply(m_oldPort);
}

void setPortIDCommand::apply(signed char port)
{
    if (!m_item) {
        return;
    }
    m_item->getCabinetInfo()->setUnPortID(port);
    m_item->update();
    if (m_document) {
        m_document->clearSelection();
        m_document->redraw();
    }
}
