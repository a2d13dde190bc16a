#include "DeleteLineCommand.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

DeleteLineCommand::DeleteLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, bool reversing,
                                     bool rewiring, bool lineItself, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_start(start)
    , m_end(end)
    , m_reversing(reversing)
    , m_rewiring(rewiring)
    , m_lineItself(lineItself)
{
    init(true);
}

DeleteLineCommand::DeleteLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_start(start)
    , m_end(end)
    , m_lineItself(true)
{
    init(false);
}

void DeleteLineCommand::init(bool cascade)
{
    if (!m_document) {
        return;
    }
    m_line = m_document->newLineId();
    const CabinetInfo* start = m_document->cabinetRecord(m_start);
    const CabinetInfo* end = m_document->cabinetRecord(m_end);
    if (start) {
        m_startDevice = new DeviceBaseInfo(*start->getDeviceInfo());
        m_startPort = start->getUnPortID();
        m_startOffsetX = start->getOffsetX();
        m_startOffsetY = start->getOffsetY();
        m_nextCabinets = m_document->cabinetsBelow(m_start);
    }
    if (end) {
        m_endDevice = new DeviceBaseInfo(*end->getDeviceInfo());
        m_endPort = end->getUnPortID();
        m_endOffsetX = end->getOffsetX();
        m_endOffsetY = end->getOffsetY();
    }

    // Deleting the line itself on a wired chain unwires everything below it,
    // so every line below goes too. Those deletions are this command's
    // children, built now from the chain as it stands: one undo step, and a
    // redo repeats exactly the same work without pushing anything.
    if (!cascade || m_reversing || m_rewiring || !m_lineItself || !start || !end || !end->isBelongDevice()) {
        return;
    }
    for (CabinetId below : qAsConst(m_nextCabinets)) {
        const CabinetInfo* info = m_document->cabinetRecord(below);
        if (!info || !info->isBelongDevice()) {
            continue;
        }
        if (const CabinetId next = m_document->linkedAfter(below)) {
            new DeleteLineCommand(m_document, below, next, this);
        }
    }
}

DeleteLineCommand::~DeleteLineCommand()
{
    delete m_startDevice;
    delete m_endDevice;
    // Only a line this command's redo took out, and that nobody put back.
    // The children let go of their own lines afterwards (base destructor).
    if (m_holdsLineOut && m_document)
        m_document->dropLine(m_line);
}

void DeleteLineCommand::redo()
{
    if (!m_document || !m_startDevice || !m_endDevice) {
        return;
    }
    m_document->cutLine(m_line, m_start, m_end, m_nextCabinets, m_reversing, m_rewiring, m_lineItself);
    m_holdsLineOut = true;
    for (CabinetId cabinet : {m_start, m_end}) {
        if (!m_document->hasLines(cabinet)) {
            m_document->setDeviceOffsets(cabinet, 0, 0);
        }
    }
    m_document->resetView();
    // The cascade after this line: each child finds its chain cut above it.
    QUndoCommand::redo();
}

void DeleteLineCommand::undo()
{
    if (!m_document || !m_startDevice || !m_endDevice) {
        return;
    }
    // The cascade first (deepest line first), so this line's renumbering
    // below sees the whole chain again.
    QUndoCommand::undo();
    m_document->setDeviceRecord(m_start, *m_startDevice);
    m_document->setDeviceOffsets(m_start, m_startOffsetX, m_startOffsetY);
    m_document->setDeviceRecord(m_end, *m_endDevice);
    m_document->setDeviceOffsets(m_end, m_endOffsetX, m_endOffsetY);
    m_document->restoreLine(m_line, m_start, m_end, m_nextCabinets, m_reversing, m_rewiring, m_lineItself);
    m_holdsLineOut = false;
    m_document->setCabinetPort(m_start, m_startPort);
    m_document->setCabinetPort(m_end, m_endPort);
    m_document->resetView();
}
