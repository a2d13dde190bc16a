/*
 * Links two cabinets by a line and can undo and redo this under the same line id. The constructor
 * reserves the id and copies both ends' device records and chain positions, so it has to run
 * before the ends are changed. If either cabinet had no record then, redo() and undo() do nothing.
 */
#include "AddLineCommand.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

AddLineCommand::AddLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, bool keepNumbering,
                               QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_start(start)
    , m_end(end)
    , m_keepNumbering(keepNumbering)
{
    if (!m_document) {
        return;
    }
    m_line = m_document->newLineId();
    if (const CabinetInfo* info = m_document->cabinetRecord(m_start)) {
        m_startDevice = new DeviceBaseInfo(*info->getDeviceInfo());
        m_startConnect = info->getUnConnectID();
    }
    if (const CabinetInfo* info = m_document->cabinetRecord(m_end)) {
        m_endDevice = new DeviceBaseInfo(*info->getDeviceInfo());
        m_endConnect = info->getUnConnectID();
    }
    m_document->clearSelection();
}

AddLineCommand::~AddLineCommand()
{
    delete m_startDevice;
    delete m_endDevice;
    // Only a line that is out after undo() is dropped; one that is linked stays in the document.
    if (m_holdsLineOut && m_document)
        m_document->dropLine(m_line);
}

void AddLineCommand::redo()
{
    if (!m_document || !m_startDevice || !m_endDevice) {
        return;
    }
    // Written on each redo, so linking starts from the records saved at construction.
    m_document->setDeviceRecord(m_start, *m_startDevice);
    m_document->setDeviceRecord(m_end, *m_endDevice);
    m_document->linkCabinets(m_line, m_start, m_end, m_keepNumbering);
    m_holdsLineOut = false;
}

void AddLineCommand::undo()
{
    if (!m_document || !m_startDevice || !m_endDevice) {
        return;
    }
    m_document->unlinkCabinets(m_line, m_start, m_end, m_keepNumbering, m_startConnect, m_endConnect);
    m_holdsLineOut = true;
    // An end that had chain position 0 rejoins its device frame; at most one does, and the start
    // is checked first.
    if (m_startConnect == 0) {
        m_document->joinDeviceFrame(m_start);
    } else if (m_endConnect == 0) {
        m_document->joinDeviceFrame(m_end);
    }
    m_document->resetView();
}
