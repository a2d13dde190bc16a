#include "DeleteLineCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"
#include "ScreenDocument.h"

DeleteLineCommand::DeleteLineCommand(ScreenDocument* document, LineControl* line, bool reversing, bool rewiring,
                                     bool lineItself, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_line(line)
    , m_guard(line)
    , m_reversing(reversing)
    , m_rewiring(rewiring)
    , m_lineItself(lineItself)
{
    init(true);
}

DeleteLineCommand::DeleteLineCommand(ScreenDocument* document, LineControl* line, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_line(line)
    , m_guard(line)
    , m_lineItself(true)
{
    init(false);
}

void DeleteLineCommand::init(bool cascade)
{
    if (!m_line) {
        return;
    }
    m_start = qgraphicsitem_cast<CabinetControl*>(m_line->getStartItem());
    m_end = qgraphicsitem_cast<CabinetControl*>(m_line->getEndItem());
    if (m_start) {
        const CabinetInfo* info = m_start->getCabinetInfo();
        m_startDevice = new DeviceBaseInfo(*info->getDeviceInfo());
        m_startPort = info->getUnPortID();
        m_startOffsetX = info->getOffsetX();
        m_startOffsetY = info->getOffsetY();
        if (m_document) {
            m_nextCabinets = m_document->getNextCabinets(m_start);
        }
    }
    if (m_end) {
        const CabinetInfo* info = m_end->getCabinetInfo();
        m_endDevice = new DeviceBaseInfo(*info->getDeviceInfo());
        m_endPort = info->getUnPortID();
        m_endOffsetX = info->getOffsetX();
        m_endOffsetY = info->getOffsetY();
    }

    // Deleting the line itself on a wired chain unwires everything below it,
    // so every line below goes too. Those deletions are this command's
    // children, built now from the chain as it stands: one undo step, and a
    // redo repeats exactly the same work without pushing anything.
    if (!cascade || m_reversing || m_rewiring || !m_lineItself || !m_start || !m_end ||
        !m_end->getCabinetInfo()->isBelongDevice()) {
        return;
    }
    for (QGraphicsItem* item : qAsConst(m_nextCabinets)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || !cabinet->getCabinetInfo()->isBelongDevice()) {
            continue;
        }
        LineControl* out = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem());
        if (out && out->getStartItem() && out->getEndItem()) {
            new DeleteLineCommand(m_document, out, this);
        }
    }
}

DeleteLineCommand::~DeleteLineCommand()
{
    delete m_startDevice;
    delete m_endDevice;
    // Only a line this command's redo took out, and that nobody put back.
    // The children free their own lines afterwards (base destructor).
    if (m_holdsLineOut && m_guard && !m_guard->scene()) {
        delete m_guard.data();
    }
}

void DeleteLineCommand::redo()
{
    if (!m_line || !m_document) {
        return;
    }
    m_document->applyLineDeletion(m_line, m_nextCabinets, true, m_reversing, m_rewiring, m_lineItself);
    if (m_start) {
        m_start->removeLines(false, true);
    }
    if (m_end) {
        m_end->removeLines(true, false);
    }
    m_document->removeItemNoUndo(m_line, true);
    m_holdsLineOut = true;
    for (CabinetControl* cabinet : {m_start, m_end}) {
        if (cabinet && !cabinet->hasLine()) {
            cabinet->getCabinetInfo()->setOffsetX(0);
            cabinet->getCabinetInfo()->setOffsetY(0);
        }
    }
    m_document->clearSelection();
    m_document->redraw();
    // The cascade after this line: each child finds its chain cut above it.
    QUndoCommand::redo();
}

void DeleteLineCommand::undo()
{
    if (!m_line || !m_document) {
        return;
    }
    // The cascade first (deepest line first), so this line's renumbering
    // below sees the whole chain again.
    QUndoCommand::undo();
    if (m_start && m_startDevice) {
        CabinetInfo* info = m_start->getCabinetInfo();
        info->setDeviceinfo(m_startDevice);
        info->setOffsetX(m_startOffsetX);
        info->setOffsetY(m_startOffsetY);
    }
    if (m_end && m_endDevice) {
        CabinetInfo* info = m_end->getCabinetInfo();
        info->setDeviceinfo(m_endDevice);
        info->setOffsetX(m_endOffsetX);
        info->setOffsetY(m_endOffsetY);
    }
    m_document->putItemIntoScene(m_line, true);
    m_holdsLineOut = false;
    if (m_start) {
        m_start->setLines(nullptr, m_line);
    }
    if (m_end) {
        m_end->setLines(m_line, nullptr);
    }
    m_line->updateLinePosition();
    m_document->applyLineDeletion(m_line, m_nextCabinets, false, m_reversing, m_rewiring, m_lineItself);
    if (m_start) {
        m_start->getCabinetInfo()->setUnPortID(m_startPort);
    }
    if (m_end) {
        m_end->getCabinetInfo()->setUnPortID(m_endPort);
    }
    m_document->clearSelection();
    m_document->redraw();
}
