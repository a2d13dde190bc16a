#include "setConnectIDCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ScreenDocument.h"

setConnectIDCommand::setConnectIDCommand(ScreenDocument* document, CabinetControl* item, unsigned short newConnect,
                                         QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_newConnect(newConnect)
{
    if (m_item) {
        m_oldConnect = m_item->getCabinetInfo()->getUnConnectID();
    }
}

setConnectIDCommand::~setConnectIDCommand() = default;

void setConnectIDCommand::redo()
{
    apply(m_newConnect);
}

void setConnectIDCommand::undo()
{
    apply(m_oldConnect);
}

void setConnectIDCommand::apply(unsigned short connect)
{
    if (!m_item) {
        return;
    }
    m_item->getCabinetInfo()->setUnConnectID(connect);
    m_item->update();
    if (m_document) {
        m_document->clearSelection();
        m_document->redraw();
    }
}
