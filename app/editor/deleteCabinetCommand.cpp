/*
 * Redo removes the cabinet and undo restores it, with m_kept carrying the removed data between
 * them. The hold flag changes after a successful call, so the destructor drops the cabinet just
 * while it is out.
 */
#include "deleteCabinetCommand.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

deleteCabinetCommand::deleteCabinetCommand(ScreenDocument* document, CabinetId cabinet, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
{
    // Without a document or record the type stays -1.
    if (const CabinetInfo* record = document ? document->cabinetRecord(cabinet) : nullptr)
        m_deviceType = record->getDeviceInfo()->getDevModelID();
}

deleteCabinetCommand::~deleteCabinetCommand()
{
    if (m_holdsItemOut && m_document)
        m_document->dropCabinet(m_cabinet);
}

void deleteCabinetCommand::redo()
{
    if (!m_document || !m_document->removeCabinet(m_cabinet, m_kept)) {
        return;
    }
    m_holdsItemOut = true;
    m_document->resetView();
}

void deleteCabinetCommand::undo()
{
    if (!m_document || !m_document->restoreCabinet(m_cabinet, m_kept, m_deviceType)) {
        return;
    }
    m_holdsItemOut = false;
    m_document->resetView();
}
