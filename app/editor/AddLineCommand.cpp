#include "AddLineCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"
#include "ScreenDocument.h"

AddLineCommand::AddLineCommand(ScreenDocument* document, LineControl* line, bool keepNumbering, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_line(line)
    , m_guard(line)
    , m_keepNumbering(keepNumbering)
{
    if (m_line) {
        m_start = qgraphicsitem_cast<CabinetControl*>(m_line->getStartItem());
        m_end = qgraphicsitem_cast<CabinetControl*>(m_line->getEndItem());
    }
    if (m_start) {
        m_startDevice = new DeviceBaseInfo(*m_start->getCabinetInfo()->getDeviceInfo());
        m_startConnect = m_start->getCabinetInfo()->getUnConnectID();
    }
    if (m_end) {
        m_endDevice = new DeviceBaseInfo(*m_end->getCabinetInfo()->getDeviceInfo());
        m_endConnect = m_end->getCabinetInfo()->getUnConnectID();
    }
    if (m_document) {
        m_document->clearSelection();
    }
}

AddLineCommand::~AddLineCommand()
{
    delete m_startDevice;
    delete m_endDevice;
    // Only a line this command's undo took out, and that nobody put back.
    if (m_holdsLineOut && m_guard && !m_guard->scene()) {
        delete m_guard.data();
    }
}

void AddLineCommand::redo()
{
    if (!m_line || !m_document) {
        return;
    }
    if (m_start && m_startDevice) {
        m_start->getCabinetInfo()->setDeviceinfo(m_startDevice);
    }
    if (m_end && m_endDevice) {
        m_end->getCabinetInfo()->setDeviceinfo(m_endDevice);
    }
    m_document->renumberForLine(m_line, false, m_keepNumbering, 0xFFFF, 0xFFFF);
    m_document->putItemIntoScene(m_line, true);
    m_holdsLineOut = false;
    if (m_start) {
        m_start->setLines(nullptr, m_line);
        m_start->update();
    }
    if (m_end) {
        m_end->setLines(m_line, nullptr);
        m_end->update();
    }
    m_line->updateLinePosition();
    m_document->clearSelection();
    m_document->redraw();
}

void AddLineCommand::undo()
{
    if (!m_line || !m_document) {
        return;
    }
    m_document->renumberForLine(m_line, true, m_keepNumbering, m_startConnect, m_endConnect);
    if (m_start) {
        m_start->removeLines(false, true);
        m_start->update();
    }
    if (m_end) {
        m_end->removeLines(true, false);
        m_end->update();
    }
    m_document->removeItemNoUndo(m_line, true);
    m_holdsLineOut = true;
    if (m_startConnect == 0) {
        m_document->joinDeviceFrame(m_document->idOf(m_start));
    } else if (m_endConnect == 0) {
        m_document->joinDeviceFrame(m_document->idOf(m_end));
    }
    m_document->clearSelection();
    m_document->redraw();
}
