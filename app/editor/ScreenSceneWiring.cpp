// Port chains as the scene offers them: ChainEditor links, connects and
// breaks; the scene reads the selection and the current port, and reports.

#include "ScreenScene.h"

#include "CabinetControl.h"
#include "ChainEditor.h"
#include "ChainNumbering.h"
#include "LineControl.h"

namespace {

ChainEditor::CurrentPort currentPortOf(const ScreenScene& scene)
{
    ChainEditor::CurrentPort current;
    if (scene.getCurrentDevice())
        current.device = *scene.getCurrentDevice();
    current.device.setDeviceID(static_cast<signed char>(scene.getCurrentDeviceIndex()));
    current.key = scene.makeCurrentPortRecord();
    return current;
}

// A cabinet side given back the line it had: setting a line only ever
// points a side at it, so a side that had none is cleared.
enum class Side { In, Out };
void setSideLine(CabinetControl* cabinet, Side side, LineControl* line)
{
    if (!cabinet)
        return;
    const bool in = side == Side::In;
    if (line)
        cabinet->setLines(in ? line : nullptr, in ? nullptr : line);
    else
        cabinet->removeLines(in, !in);
}

} // namespace

ChainEditor ScreenScene::chainEditor()
{
    return ChainEditor(*m_document, m_wiring, m_lineRecords, this, m_bottomZValue, [this](LineControl* line) {
        // Out of the scene at once, but kept alive with the scene because a
        // command may still point at it.
        removeItemNoUndo(line, true);
        m_lineRecords.keepDetached(line);
    });
}

void ScreenScene::assignCurrentPortUndoable(CabinetControl* cabinet)
{
    chainEditor().assignPort(cabinet, currentPortOf(*this).device, static_cast<signed char>(m_currentPortIndex));
}

bool ScreenScene::linkCabinets(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers)
{
    return chainEditor().link(first, second, targetCheck, keepNumbers);
}

LineControl* ScreenScene::lineBetween(CabinetId start, CabinetId end) const
{
    CabinetControl* from = m_document->cabinetItem(start);
    LineControl* line = from ? ChainNumbering::outLineOf(from) : nullptr;
    return line && line->getEndItem() && line->getEndItem() == m_document->cabinetItem(end) ? line : nullptr;
}

void ScreenScene::followDocumentLines()
{
    // A line that comes back is the item that went out, so that every step
    // naming it still finds it.
    const auto lineOf = [this](LineId key, CabinetControl* start, CabinetControl* end) {
        LineControl* line = m_lineRecords.takeCut(key);
        return line ? line : new LineControl(start, end);
    };
    const auto showLine = [this](LineControl* line, CabinetControl* start, CabinetControl* end) {
        putItemIntoScene(line, true);
        start->setLines(nullptr, line);
        end->setLines(line, nullptr);
    };
    const auto hideLine = [this](LineId key, LineControl* line) {
        auto* start = static_cast<CabinetControl*>(line->getStartItem());
        auto* end = static_cast<CabinetControl*>(line->getEndItem());
        start->removeLines(false, true);
        end->removeLines(true, false);
        removeItemNoUndo(line, true);
        m_lineRecords.keepCut(key, line);
        start->update();
        end->update();
    };
    connect(m_document, &ScreenDocument::cabinetsLinked, this,
            [this, lineOf, showLine](LineId key, CabinetId startId, CabinetId endId, bool keepNumbers) {
                CabinetControl* start = m_document->cabinetItem(startId);
                CabinetControl* end = m_document->cabinetItem(endId);
                if (start && end) {
                    // Numbered before it shows: a new line points its
                    // cabinets at itself already, one that comes back does
                    // not yet.
                    LineControl* line = lineOf(key, start, end);
                    ChainNumbering::renumberForLine(*m_document, this, line, false, keepNumbers, 0xFFFF, 0xFFFF);
                    showLine(line, start, end);
                    start->update();
                    end->update();
                    line->updateLinePosition();
                }
                clearSelection();
                update();
            });
    connect(m_document, &ScreenDocument::cabinetsUnlinked, this,
            [this, hideLine](LineId key, CabinetId start, CabinetId end, bool keepNumbers, quint16 startConnect,
                             quint16 endConnect) {
                LineControl* line = lineBetween(start, end);
                if (!line)
                    return;
                ChainNumbering::renumberForLine(*m_document, this, line, true, keepNumbers, startConnect, endConnect);
                hideLine(key, line);
                if (CabinetControl* from = m_document->cabinetItem(start))
                    from->prefetchLineIn();
            });
    connect(m_document, &ScreenDocument::lineCut, this,
            [this, hideLine](LineId key, CabinetId start, CabinetId end, const QVector<CabinetId>& below,
                             bool reversing, bool rewiring, bool lineItself) {
                LineControl* line = lineBetween(start, end);
                if (!line)
                    return;
                applyLineDeletion(line, m_document->itemsOf(below), true, reversing, rewiring, lineItself);
                hideLine(key, line);
            });
    // The step's line back between its ends as it went out; null when an
    // end is gone.
    const auto putBack = [this, lineOf, showLine](LineId key, CabinetId startId, CabinetId endId) {
        CabinetControl* start = m_document->cabinetItem(startId);
        CabinetControl* end = m_document->cabinetItem(endId);
        if (!start || !end)
            return static_cast<LineControl*>(nullptr);
        LineControl* line = lineOf(key, start, end);
        showLine(line, start, end);
        line->updateLinePosition();
        return line;
    };
    connect(m_document, &ScreenDocument::lineRestored, this,
            [this, putBack](LineId key, CabinetId start, CabinetId end, const QVector<CabinetId>& below, bool reversing,
                            bool rewiring, bool lineItself) {
                if (LineControl* line = putBack(key, start, end))
                    applyLineDeletion(line, m_document->itemsOf(below), false, reversing, rewiring, lineItself);
            });
    connect(m_document, &ScreenDocument::lineTakenOut, this,
            [this, hideLine](LineId key, CabinetId start, CabinetId end) {
                if (LineControl* line = lineBetween(start, end))
                    hideLine(key, line);
            });
    connect(m_document, &ScreenDocument::linePutBack, this, putBack);
    connect(m_document, &ScreenDocument::lineDropped, this, [this](LineId key) {
        m_lineRecords.dropCut(key);
        m_lineRecords.forgetStep(key);
    });
    followDocumentReversal();
}

LineId ScreenScene::nameLine(LineControl* line)
{
    const LineId key = m_document->newLineId();
    m_lineRecords.name(key, line);
    return key;
}

void ScreenScene::followDocumentReversal()
{
    connect(m_document, &ScreenDocument::lineEndsSet, this,
            [this](LineId key, CabinetId oldStart, CabinetId oldEnd, CabinetId firstId, CabinetId secondId) {
                LineControl* line = m_lineRecords.named(key);
                if (!line)
                    return;
                CabinetControl* first = m_document->cabinetItem(firstId);
                CabinetControl* second = m_document->cabinetItem(secondId);
                m_lineRecords.keepSides(key, m_document->cabinetItem(oldStart), m_document->cabinetItem(oldEnd), first,
                                        second);
                if (first)
                    line->setStartItem(first);
                if (second)
                    line->setEndItem(second);
            });
    connect(m_document, &ScreenDocument::lineEndsRestored, this,
            [this](LineId key, CabinetId oldStartId, CabinetId oldEndId, CabinetId first, CabinetId second) {
                LineControl* line = m_lineRecords.named(key);
                const ChainLineRecords::Sides* sides = m_lineRecords.keptSides(key);
                if (!line || !sides)
                    return;
                CabinetControl* oldStart = m_document->cabinetItem(oldStartId);
                CabinetControl* oldEnd = m_document->cabinetItem(oldEndId);
                if (oldStart)
                    line->setStartItem(oldStart);
                if (oldEnd)
                    line->setEndItem(oldEnd);
                // Giving the line its ends back points those cabinets at it,
                // and the run pointed the new ends at it: every such side gets
                // exactly the pointer it had before, so a reversal undoes
                // without stale links.
                setSideLine(oldStart, Side::Out, sides->startOut);
                setSideLine(oldEnd, Side::In, sides->endIn);
                setSideLine(m_document->cabinetItem(first), Side::Out, sides->firstOut);
                setSideLine(m_document->cabinetItem(second), Side::In, sides->secondIn);
                line->updateLinePosition();
            });
    connect(m_document, &ScreenDocument::cabinetLinesCleared, this,
            [this](LineId step, CabinetId id, bool incoming, bool outgoing) {
                CabinetControl* cabinet = m_document->cabinetItem(id);
                if (!cabinet)
                    return;
                m_lineRecords.keepSides(step, cabinet, cabinet, nullptr, nullptr);
                cabinet->removeLines(incoming, outgoing);
            });
    connect(m_document, &ScreenDocument::cabinetLinesRestored, this,
            [this](LineId step, CabinetId id, bool incoming, bool outgoing) {
                CabinetControl* cabinet = m_document->cabinetItem(id);
                const ChainLineRecords::Sides* sides = m_lineRecords.keptSides(step);
                if (!cabinet || !sides)
                    return;
                // Only the sides the step cleared: the other side may hold a
                // line of the chain that the step never touched.
                cabinet->setLines(incoming ? sides->endIn.data() : nullptr,
                                  outgoing ? sides->startOut.data() : nullptr);
            });
}

void ScreenScene::sortByConnect(QList<QGraphicsItem*>& items) const
{
    ChainEditor::sortByConnect(items);
}

void ScreenScene::setConnectLineType(LineConnectType type, const QList<QGraphicsItem*>& newItems)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0)
        return;
    m_wiring.begin();
    connectCabinets(type, newItems);
    m_wiring.end();
    update();
}

void ScreenScene::connectCabinets(LineConnectType type, const QList<QGraphicsItem*>& newItems)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0)
        return;
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty() && newItems.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体，不能连线。"), false);
        return;
    }
    m_wiring.begin();
    m_selectedItems = ChainEditor::cabinetsAmong(selection);

    emit signal_getCurrDeviceResolution(m_currentDevice);

    ChainEditor chains = chainEditor();
    ChainEditor::PortGroups groups;
    // A single selected cabinet is re-wired on the current port; cabinets
    // just added come as a list instead and are never taken for it.
    if (m_selectedItems.size() == 1 && newItems.isEmpty()) {
        CabinetControl* cabinet = ChainNumbering::asCabinet(m_selectedItems.first());
        deleteSelectedLines();
        groups.append(qMakePair(makeCurrentPortRecord(), QList<QGraphicsItem*>{cabinet}));
        chains.turnBackUnlessRotatable(cabinet, m_currentDevice ? m_currentDevice->getDevModelID() : -1);
    } else {
        groups = chains.collectPortGroups(newItems, m_selectedItems, currentPortOf(*this));
    }
    chains.connectGroups(
        m_lineOrder, type, groups, newItems, m_selectedItems,
        [this, type](const StructCabinet& port, QPointF start, QPointF end, const QList<QGraphicsItem*>& items) {
            return filterCabinetsByPortLoad(port, start, end, type, items);
        });

    for (QGraphicsItem* item : qAsConst(m_selectedItems))
        item->setSelected(true);
    m_wiring.end();
    update();
    updateScreenData();
    updateSelection();
}

void ScreenScene::followDocumentWiring()
{
    connect(m_document, &ScreenDocument::cabinetWiringChanged, this, [this](CabinetId id) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id))
            cabinet->update();
        clearSelection();
        redraw();
    });
    connect(m_document, &ScreenDocument::cabinetRewired, this, [this](CabinetId id, bool dropped) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id)) {
            if (dropped)
                cabinet->setDragStatus(false);
            else
                cabinet->update();
        }
    });
    connect(m_document, &ScreenDocument::cabinetAssignedToPort, this, [this](CabinetId id) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id))
            cabinet->setDragStatus(false);
        emit addHaveDeviceCabinet(m_currentPortInfo);
    });
    connect(m_document, &ScreenDocument::deviceFrameJoined, this,
            [this](CabinetId id) { addCabinetToDeviceFrame(m_document->cabinetItem(id)); });
    connect(m_document, &ScreenDocument::deviceFrameLeft, this,
            [this](CabinetId id) { detachCabinetFromDevice(m_document->cabinetItem(id)); });
    connect(m_document, &ScreenDocument::deviceFrameQuit, this, [this](CabinetId id) {
        CabinetControl* cabinet = m_document->cabinetItem(id);
        if (DeviceControl* frame = cabinet ? cabinet->getDeviceControl() : nullptr)
            leaveDeviceFrame(cabinet, frame);
    });
    // The whole scene is repainted: an update of each settled cabinet on
    // top would only look up and touch every one of them.
    connect(m_document, &ScreenDocument::wiringSettled, this, [this](const QVector<CabinetId>&) { update(); });
}
