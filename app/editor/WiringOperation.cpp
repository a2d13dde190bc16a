/*
 * Brackets a wiring operation between two snapshots of the screen and turns the difference into
 * one undo macro. The outermost begin takes the first snapshot, push opens the macro on demand,
 * and the outermost end records the change, closes the macro and clears the caches. The macro
 * holds an Open command, the operation's steps and a Close command; Open and Close share one
 * WiringChange. The document must not be null.
 */
#include "WiringOperation.h"

#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"
#include "WiringState.h"
#include "WiringStateCommand.h"

#include <QUndoStack>

namespace {

// A device frame is known by its device index and communication port.
QString droppedFrameKey(const DeviceBaseInfo* device)
{
    // Index 3 on port COM4 gives "3@COM4"; null devices all share the empty key.
    return device ? QString::number(device->getDeviceID()) + QLatin1Char('@') + device->getCommPortName() : QString();
}

// Outside an operation nothing is stored, because the caches are emptied by end() and an answer
// kept there could go stale.
bool cachedAnswer(bool running, QHash<int, bool>& cache, int modelId, bool (*ask)(int))
{
    if (!running)
        return ask(modelId);
    auto it = cache.constFind(modelId);
    if (it != cache.constEnd())
        return it.value();
    const bool answer = ask(modelId);
    cache.insert(modelId, answer);
    return answer;
}

} // namespace

WiringOperation::WiringOperation(ScreenDocument* document)
    : m_document(document)
{
}

WiringOperation::~WiringOperation() = default;

QUndoStack* WiringOperation::undoStack() const
{
    return m_document->undoStack();
}

void WiringOperation::begin()
{
    // Inner begins just raise the depth, so the snapshot shows the screen before the whole
    // operation.
    if (m_depth++ == 0) {
        m_change = std::make_shared<WiringChange>();
        m_change->scratch = m_document->takeWiringSnapshot();
        m_change->counterBefore = m_document->getChainCounter();
    }
}

void WiringOperation::end()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    // Open may already hold this same object, so recording into it here completes that command
    // too.
    std::shared_ptr<WiringChange> change = std::move(m_change);
    m_change.reset();
    if (change) {
        record(*change);
        const bool changed = !change->before.isEmpty() || change->counterBefore != change->counterAfter;
        // A record written outside any command still gets its undo step.
        if (!m_macroOpen && changed) {
            undoStack()->beginMacro(QString());
            undoStack()->push(new WiringStateCommand(m_document, change, WiringStateCommand::Role::Open));
            m_macroOpen = true;
        }
        if (m_macroOpen)
            undoStack()->push(new WiringStateCommand(m_document, change, WiringStateCommand::Role::Close));
    }
    if (m_macroOpen)
        undoStack()->endMacro();
    m_macroOpen = false;
    m_rotationSupport.clear();
    m_coaxialSupport.clear();
    m_droppedFrameOffsets.clear();
}

void WiringOperation::push(QUndoCommand* command)
{
    // Open has to come before the first real step; later pushes find the macro open and skip this.
    if (m_depth > 0 && !m_macroOpen) {
        undoStack()->beginMacro(QString());
        m_macroOpen = true;
        if (m_change)
            undoStack()->push(new WiringStateCommand(m_document, m_change, WiringStateCommand::Role::Open));
    }
    undoStack()->push(command);
}

// Compares the snapshot from begin() with the screen now. If cabinet 2 moves from port 0 to 1 and
// cabinet 3 is placed, before holds 2 and after holds 2 and 3; an unchanged cabinet is in neither.
void WiringOperation::record(WiringChange& change) const
{
    const QVector<CabinetWiringState> now = m_document->takeWiringSnapshot();
    QHash<CabinetId, int> earlier;
    earlier.reserve(change.scratch.size());
    for (int i = 0; i < change.scratch.size(); ++i)
        earlier.insert(change.scratch.at(i).cabinet, i);
    for (const CabinetWiringState& state : now) {
        const auto it = earlier.constFind(state.cabinet);
        if (it == earlier.constEnd()) {
            change.after.append(state); // placed by the operation
            continue;
        }
        const CabinetWiringState& was = change.scratch.at(it.value());
        if (!was.sameAs(state)) {
            change.before.append(was);
            change.after.append(state);
        }
    }
    change.counterAfter = m_document->getChainCounter();
    // The start snapshot is done with; WiringStateCommand fills scratch afresh for each later undo
    // or redo.
    change.scratch.clear();
    change.recorded = true;
}

void WiringOperation::keepDroppedFrameOffset(const DeviceBaseInfo* device, const QPoint& offset)
{
    // A second offset for the same key replaces the first.
    if (m_depth > 0)
        m_droppedFrameOffsets.insert(droppedFrameKey(device), offset);
}

QPoint WiringOperation::droppedFrameOffset(const DeviceBaseInfo* device, const QPoint& otherwise) const
{
    return m_droppedFrameOffsets.value(droppedFrameKey(device), otherwise);
}

bool WiringOperation::deviceSupportsRotation(int modelId)
{
    return cachedAnswer(m_depth > 0, m_rotationSupport, modelId, &CommonFunction::isDeviceSurpportRotation);
}

bool WiringOperation::sendcardSupportsCoaxial(int modelId)
{
    return cachedAnswer(m_depth > 0, m_coaxialSupport, modelId, &CommonFunction::isSendcardSurpportCoaxial);
}
