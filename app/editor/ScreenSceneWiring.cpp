// Port chains as the scene offers them: ChainEditor links, connects and
// breaks; the scene reads the selection and the current port, and reports.

#include "ScreenScene.h"

#include "CabinetControl.h"
#include "ChainEditor.h"
#include "ChainNumbering.h"
#include "LineControl.h"
#include "WiringState.h"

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

void ScreenScene::settleWiring(WiringChange& change, bool undoing)
{
    WiringSettling::settle(*m_document, change, undoing,
                           [this](CabinetControl* cabinet, DeviceControl* frame) { leaveDeviceFrame(cabinet, frame); });
    update();
}

void ScreenScene::assignCurrentPortUndoable(CabinetControl* cabinet)
{
    chainEditor().assignPort(cabinet, currentPortOf(*this).device, static_cast<signed char>(m_currentPortIndex));
}

bool ScreenScene::linkCabinets(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers)
{
    return chainEditor().link(first, second, targetCheck, keepNumbers);
}

void ScreenScene::renumberForLine(LineControl* line, bool takingBack, bool keepNumbers, quint16 startConnect,
                                  quint16 endConnect)
{
    ChainNumbering::renumberForLine(*m_document, this, line, takingBack, keepNumbers, startConnect, endConnect);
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
    connect(m_document, &ScreenDocument::deviceFrameJoined, this,
            [this](CabinetId id) { addCabinetToDeviceFrame(m_document->cabinetItem(id)); });
    connect(m_document, &ScreenDocument::deviceFrameLeft, this,
            [this](CabinetId id) { detachCabinetFromDevice(m_document->cabinetItem(id)); });
}
