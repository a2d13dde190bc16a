#include "updateLineCommand.h"

#include "CabinetControl.h"
#include "LineControl.h"

namespace {

void setOutLine(CabinetControl* cabinet, QGraphicsItem* line)
{
    if (!cabinet) {
        return;
    }
    if (LineControl* l = qgraphicsitem_cast<LineControl*>(line)) {
        cabinet->setLines(nullptr, l);
    } else {
        cabinet->removeLines(false, true);
    }
}

void setInLine(CabinetControl* cabinet, QGraphicsItem* line)
{
    if (!cabinet) {
        return;
    }
    if (LineControl* l = qgraphicsitem_cast<LineControl*>(line)) {
        cabinet->setLines(l, nullptr);
    } else {
        cabinet->removeLines(true, false);
    }
}

} // namespace

updateLineCommand::updateLineCommand(LineControl* line, CabinetControl* first, CabinetControl* second,
                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_line(line)
    , m_first(first)
    , m_second(second)
{
    if (m_line) {
        m_oldStart = qgraphicsitem_cast<CabinetControl*>(m_line->getStartItem());
        m_oldEnd = qgraphicsitem_cast<CabinetControl*>(m_line->getEndItem());
    }
    if (m_first) {
        m_firstInLine = m_first->getInLineItem();
        m_firstOutLine = m_first->getOutLineItem();
    }
    if (m_second) {
        m_secondOutLine = m_second->getOutLineItem();
        m_secondInLine = m_second->getInLineItem();
    }
    if (m_oldStart) {
        m_oldStartOutLine = m_oldStart->getOutLineItem();
    }
    if (m_oldEnd) {
        m_oldEndInLine = m_oldEnd->getInLineItem();
    }
}

updateLineCommand::~updateLineCommand() = default;

void updateLineCommand::redo()
{
    if (!m_line) {
        return;
    }
    if (m_first) {
        m_line->setStartItem(m_first);
    }
    if (m_second) {
        m_line->setEndItem(m_second);
    }
}

void updateLineCommand::undo()
{
    if (!m_line) {
        return;
    }
    if (m_oldStart) {
        m_line->setStartItem(m_oldStart);
    }
    if (m_oldEnd) {
        m_line->setEndItem(m_oldEnd);
    }
    // Giving the line its ends back points those cabinets at it, and redo
    // pointed the new ends at it: every such side gets exactly the pointer
    // it had before, so a reversal undoes without stale links.
    setOutLine(m_oldStart, m_oldStartOutLine);
    setInLine(m_oldEnd, m_oldEndInLine);
    setOutLine(m_first, m_firstOutLine);
    setInLine(m_second, m_secondInLine);
    m_line->updateLinePosition();
}
