// The clipboard (copy, cut, paste across screens), deleting the selection or
// the whole screen, and a port's cabinet record dropped onto a cabinet. The
// clones, the paste places and what a delete or drop takes are worked out
// by ClipboardKeeper, PastePlacement, DeletionOrder and PortDrop.
#include "ScreenScene.h"

#include "AddCabinetCommand.h"
#include "AppConstants.h"
#include "CabinetControl.h"
#include "ChainNumbering.h"
#include "CustomMegBox.h"
#include "DeletionOrder.h"
#include "OpacityControl.h"
#include "PastePlacement.h"
#include "PortDrop.h"
#include "ReplaceCabinetInfo.h"

#include <QAction>

using ChainNumbering::asCabinet;

// ---- the clipboard -----------------------------------------------------------------

void ScreenScene::copyCabinets()
{
    const QList<QGraphicsItem*> selected = getSelectedCabinetItems();
    // Copying nothing would only throw the clipboard away.
    if (selected.isEmpty()) {
        return;
    }
    m_clipboard.copy(m_copiedItems, selected, *m_document);
    emit signal_itemCopied(m_copiedItems);
}

void ScreenScene::receiveCopiedItems(const QList<QGraphicsItem*>& items)
{
    m_clipboard.receive(m_copiedItems, items);
    if (m_menus.actPaste) {
        m_menus.actPaste->setEnabled(!m_copiedItems.isEmpty());
    }
}

bool ScreenScene::holdsCopiesOf(const QList<QGraphicsItem*>& items) const
{
    return m_clipboard.holdsCopiesOf(m_copiedItems, items);
}

void ScreenScene::cutCabinets()
{
    if (m_deviceEditMode) {
        return;
    }
    const QList<QGraphicsItem*> selected = getSelectedCabinetItems();
    if (selected.isEmpty()) {
        return;
    }
    copyCabinets();
    // The copy makes no undo entry: the deletion is the cut's one step. Its
    // undo gives the groups the cut took members from their frames back
    // exactly, not measured anew around the members put back.
    m_geometryMacro.begin();
    m_wiring.begin();
    for (QGraphicsItem* item : DeletionOrder::cabinetsAndGroups(selected)) {
        deleteItem(item);
    }
    m_wiring.end();
    m_geometryMacro.end();
    emit signal_cutItemsFlagChanged(true);
    updateScreenData();
}

void ScreenScene::pasteCabinets()
{
    // A refused paste keeps the cut clipboard for another try.
    if (pasteCopiedItems()) {
        emit signal_cutItemsFlagChanged(false);
    }
}

bool ScreenScene::pasteCopiedItems()
{
    if (m_copiedItems.isEmpty()) {
        return false;
    }
    recountCabinets();
    if (isCabinetLimitExceeded(m_copiedItems.size())) {
        return false;
    }
    const QList<QPointF> positions = PastePlacement::positions(m_copiedItems, m_contextPos);
    const QString language = m_canvasItem ? m_canvasItem->languageName() : AppConstants::LangZhCN;

    QList<CabinetControl*> clones;
    m_wiring.begin();
    for (int i = 0; i < m_copiedItems.size(); ++i) {
        CabinetControl* clone
            = PastePlacement::unwiredClone(*m_document, asCabinet(m_copiedItems.at(i)), positions.at(i), language);
        connectCabinetSignals(clone);
        applyDisplaySettings(clone);
        PastePlacement::turnAsRecorded(*m_document, clone, m_viewScale);
        registerCabinetItem(clone);

        emit addCabinetsSignal();
        m_wiring.push(new AddCabinetCommand(m_document->idOf(clone), m_document, positions.at(i), 0, QPointF(0, 0)));
        // Above everything placed before.
        m_topZValue += 0.001;
        setItemZValue(clone, m_topZValue);
        clones.append(clone);
    }
    clearSelection();
    m_selectedItems.clear();
    for (CabinetControl* clone : qAsConst(clones)) {
        clone->setSelected(true);
        m_selectedItems.append(clone);
    }
    m_wiring.end();

    m_contextPos = QPointF(0, 0);
    emit sceneHasChangedSignal(this);
    requestMode(SelectMode);
    update();
    emit signal_cabinetPaste();
    return true;
}

// ---- deletion ------------------------------------------------------------------------

void ScreenScene::deleteItem(QGraphicsItem* item)
{
    for (QGraphicsItem* cabinet : DeletionOrder::cabinetsOf(item)) {
        if (cabinet->scene() == this) {
            deleteCabinetItem(cabinet);
        }
    }
}

void ScreenScene::deleteSomethings()
{
    if (m_sceneMode == AddLineMode) {
        endAddLine();
    }
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        return;
    }
    const QList<QGraphicsItem*> cabinetsAndGroups = DeletionOrder::cabinetsAndGroups(selection);
    m_wiring.begin();
    if (cabinetsAndGroups.isEmpty()) {
        for (QGraphicsItem* line : DeletionOrder::lines(selection)) {
            // Deleting a line takes the lines below it along.
            if (line->scene() == this) {
                unlinkItem(line, false, false);
            }
        }
    } else {
        // The cabinets' lines go with them.
        for (QGraphicsItem* item : cabinetsAndGroups) {
            deleteItem(item);
        }
    }
    m_wiring.end();
    updateScreenData();
    update();
}

void ScreenScene::clearScreen()
{
    if (m_sceneMode == AddLineMode) {
        endAddLine();
    }
    m_wiring.begin();
    m_selectedItems.clear();
    setSelectAll();
    for (QGraphicsItem* item : DeletionOrder::cabinetsAndGroups(getSelectedCabinetItems())) {
        deleteItem(item);
    }
    m_wiring.end();
    updateScreenData();
}

// ---- menu actions --------------------------------------------------------------------

void ScreenScene::deleteAllAction()
{
    const int answer =
        CustomMegBox::questionMessageBox(m_messageParent, tr("提示"), tr("是否清空当前屏幕?"), tr("是"), tr("否"));
    if (answer == 1) {
        clearScreen();
    }
}

// ---- a port's cabinet record dropped onto a cabinet ------------------------------------

void ScreenScene::disposeDropEvent(QGraphicsItem* target, StructCabinet dropped)
{
    CabinetControl* cabinet = asCabinet(target);
    if (!cabinet || cabinet->scene() != this || !cabinet->getCabinetInfo()) {
        return;
    }
    if (!PortDrop::fits(cabinet, dropped)) {
        emit updateStatusBarMessage(tr("箱体规格不同，不能置换。"), false);
        return;
    }

    if (m_currentDevice) {
        m_currentDevice->setDevOnlineState(1);
    }
    dropped.onlineState = 1;
    setCurrentPortInfo(dropped, false);
    setAddHavedCabinet(PortDrop::asTemplate(dropped), m_addCabinetFlag);

    m_wiring.begin();
    if (cabinet->hasLine()) {
        const QList<QGraphicsItem*> chain = PortDrop::chainOf(cabinet);
        CabinetControl* predecessor = PortDrop::predecessor(cabinetsInScene(), dropped, chain);
        for (QGraphicsItem* item : chain) {
            m_wiring.push(new ReplaceCabinetInfo(m_document, m_document->idOf(asCabinet(item)), m_currentDevice, 0,
                                                 m_currentPortInfo));
        }
        // Behind the port's last cabinet; the link renumbers the chain.
        if (predecessor && !chain.isEmpty()) {
            linkCabinets(predecessor, asCabinet(chain.first()), false, false);
        }
    }
    PortDrop::clearDragMarks(cabinetsInScene());
    emit HaveDeviceCabinetCountChanged();
    updateScreenData();
    m_wiring.end();
}
