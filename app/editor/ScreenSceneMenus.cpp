// The scene's two context menus, the states of their entries, and the
// selected-item list that menu actions, rotation, alignment and wiring use.

#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "DeviceControl.h"
#include "DeviceEditMode.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "SceneSelection.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainterPath>

// Connects the menu entries to the scene, sets their states at the moment of a right click, and
// keeps the working selection. contextMenuEvent picks the scene or the cabinet menu by what lies
// under the pointer, after the selection has been collected and the entries updated. Select-all
// and clearing do part of the toolkit's work themselves and then hand the result to
// m_selectionCache. collectSelectedItems reads that cache and not the scene, so the two must agree
// before it is called.
void ScreenScene::createMenus()
{
    m_menus.build(this);
    connect(m_menus.actProperty, &QAction::triggered, this, &ScreenScene::showProperty);
    connect(m_menus.actRestoreView, &QAction::triggered, this, &ScreenScene::restoreView);
    connect(m_menus.actDisableEdit, &QAction::triggered, this, &ScreenScene::enableScene);
    connect(m_menus.actShowLines, &QAction::triggered, this, &ScreenScene::showLineCtrl);
    connect(m_menus.actSendInfo, &QAction::triggered, this, &ScreenScene::showSendInfo);
    connect(m_menus.actReciveInfo, &QAction::triggered, this, &ScreenScene::showReciveInfo);
    connect(m_menus.actNetPortInfo, &QAction::triggered, this, &ScreenScene::showNetPortInfo);
    connect(m_menus.actPaste, &QAction::triggered, this, &ScreenScene::pasteCabinets);
    connect(m_menus.actShrink, &QAction::triggered, this, &ScreenScene::slot_shrinkageScence);
    // Connected to a signal, not a slot: the scene only passes the request on, as with the fit and
    // zoom entries.
    connect(m_menus.actSelectAll, &QAction::triggered, this, &ScreenScene::signal_actionSelectALLTriggered);
    connect(m_menus.actFitIn, &QAction::triggered, this, &ScreenScene::signal_actionFitInTriggered);
    connect(m_menus.actZoomIn, &QAction::triggered, this, &ScreenScene::signal_actionZoomInTriggered);
    connect(m_menus.actZoomOut, &QAction::triggered, this, &ScreenScene::signal_actionZoomOutTriggered);
    connect(m_menus.actCut, &QAction::triggered, this, &ScreenScene::cutCabinets);
    connect(m_menus.actCopy, &QAction::triggered, this, &ScreenScene::copyCabinets);
    connect(m_menus.actGroup, &QAction::triggered, this, &ScreenScene::cabinetSetGroupAction);
    connect(m_menus.actUnGroup, &QAction::triggered, this, &ScreenScene::cabinetUnGroupAction);
    connect(m_menus.actDelete, &QAction::triggered, this, &ScreenScene::deleteSomethings);
    connect(m_menus.actDelLine, &QAction::triggered, this, &ScreenScene::cabinetDelLineAction);
    connect(m_menus.actClear, &QAction::triggered, this, &ScreenScene::deleteAllAction);
    // bringToTop is overloaded, so QOverload has to name the version without parameters.
    connect(m_menus.actToTop, &QAction::triggered, this, QOverload<>::of(&ScreenScene::bringToTop));
    connect(m_menus.actToBottom, &QAction::triggered, this, &ScreenScene::sendToBottom);
    connect(m_menus.actUpdatePara, &QAction::triggered, this, &ScreenScene::updateCabinetPara);
    connect(m_menus.actReadPara, &QAction::triggered, this, &ScreenScene::slot_readCabinetPara);
}

void ScreenScene::retranslateMenus()
{
    // A change of language may come before createMenus has run; there is nothing to translate
    // then.
    if (!m_menus.isBuilt())
        return;
    m_menus.retranslate();
    // The device frames' offset/rotation button follows the edit mode of now.
    DeviceControl* current = m_document->hasDeviceFrame(m_currentDeviceControl) ? m_currentDeviceControl : nullptr;
    // current is null unless the document still lists the frame, so a frame that has been taken
    // out is not passed on.
    DeviceEditMode::retranslateButtons(m_document->deviceFrames(), current, m_deviceEditMode);
}

// A null item stands for the empty scene and sets up the scene menu; anything else sets up the
// cabinet menu for the whole selection, not just for that item.
void ScreenScene::updateContextMenuActions(QGraphicsItem* item)
{
    if (!item) {
        // Paste is offered only outside device edit mode and with something copied.
        m_menus.showSceneState(!m_deviceEditMode && !m_copiedItems.isEmpty(), m_sceneMode == PanMode, m_showLines,
                               m_showSendInfo, m_showReciveInfo, m_showNetPortInfo);
        return;
    }
    const bool canGroup = isSelectionOutsideOneGroup();
    const bool canUngroup = canUnGroup();
    // On false the list of groups is neither filled nor connected.
    if (!m_menus.showCabinetState(selectedCabinetItems(), m_currentDevice, canGroup, canUngroup, m_deviceEditMode,
                                  !m_document->groups().isEmpty()))
        return;
    for (QAction* action : m_menus.listGroups(m_document->groups()))
        connect(action, &QAction::triggered, this, &ScreenScene::slot_addCabinetsToGroup);
}

// While cabinets or lines are being added, a right click only ends that mode and opens no menu. In
// the other modes the menu follows the topmost item.
void ScreenScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    switch (m_sceneMode) {
    case AddCabinetMode:
        requestMode(SelectMode);
        if (m_canvasItem)
            m_canvasItem->hide();
        return;
    case AddLineMode:
        requestMode(SelectMode);
        return;
    default:
        m_menus.ensureMenus();
        m_menus.enableForMode(m_sceneMode);
        break;
    }

    const QPointF pos = event->scenePos();
    // Descending order puts the topmost item first, which under.first() below relies on.
    const QList<QGraphicsItem*> under = items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    if (under.isEmpty()) {
        updateContextMenuActions(nullptr);
        // exec() blocks until the menu closes and the chosen action runs inside it, so the
        // position has to be stored before.
        m_contextPos = pos;
        m_menus.sceneMenu->exec(event->screenPos());
        // Cleared only now, because the action may have needed the list.
        m_selectedItems.clear();
        emit sceneHasChangedSignal(this);
        return;
    }
    // In pan mode only the empty scene has a menu.
    if (m_sceneMode == PanMode)
        return;

    collectSelectedItems(true);
    QGraphicsItem* top = under.first();
    if (top->type() == DeviceControl::Type) {
        // A device frame lies above its cabinets, so the click is looked up again beneath it. If
        // no cabinet is there, the frame counts as empty scene.
        CabinetControl* cabinet = SceneMenus::cabinetUnderFrame(under);
        updateContextMenuActions(cabinet);
        m_contextPos = pos;
        if (cabinet) {
            m_menus.cabinetMenu->exec(event->screenPos());
        } else {
            m_menus.sceneMenu->exec(event->screenPos());
            m_selectedItems.clear();
        }
    } else if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(top)) {
        marked->setSelected(true);
        // The list was collected before setSelected, so the cabinet may be missing from it; the
        // test keeps it from being entered twice.
        if (!m_selectedItems.contains(marked))
            m_selectedItems.append(marked);
        updateContextMenuActions(marked);
        m_menus.cabinetMenu->exec(event->screenPos());
    } else if (top->type() == CabinetControl::Type && top->isSelected()) {
        // An unselected cabinet on top gets no menu.
        updateContextMenuActions(top);
        m_menus.cabinetMenu->exec(event->screenPos());
    }
    if (top->isSelected())
        emit sceneHasChangedSignal(this);
}

// Replaces the list instead of adding to it. m_groupDoubleClicked goes in by address, so the
// helper can change it as well as read it.
void ScreenScene::collectSelectedItems(bool keepSingle)
{
    // The cached selection: the toolkit's builds a new set on each call, and
    // updateSelection reads the same one right after.
    m_selectedItems
        = SceneSelection::workingList(m_selectionCache.selection(), keepSingle, &m_groupDoubleClicked, *m_document);
}

void ScreenScene::selectArea(const QPainterPath& path)
{
    // Touching the path is enough; an item need not lie wholly inside it.
    setSelectionArea(path, Qt::IntersectsItemShape, QTransform());
    collectSelectedItems(false);
}

void ScreenScene::setSelectAll()
{
    QPainterPath path;
    path.addRect(sceneRect());
    // The quick way may decline, and the toolkit's own area selection then does the work. Both
    // ways collect the list before updateSelection runs.
    if (selectAllStacked(path))
        collectSelectedItems(false);
    else
        selectArea(path);
    updateSelection();
}

// Hides the toolkit's method, which is not virtual: a call through a QGraphicsScene pointer does
// not come here and leaves the cache untouched.
void ScreenScene::clearSelection()
{
    // A large selection is deselected in address order first (see
    // SceneSelection). A list no longer current still tells a large
    // selection from a small one; the scene's own item list is then walked.
    constexpr int AddressOrderFrom = 1024;
    const QList<QGraphicsItem*>* known = m_selectionCache.known();
    // With a current list of 1023 items the toolkit clears alone; from 1024 on the helper goes
    // first. If the list is out of date but its last size was 3000, all items of the scene are
    // walked, and !known tells the helper that they are not just the selected ones.
    if ((known ? known->size() : m_selectionCache.lastSize()) >= AddressOrderFrom)
        SceneSelection::deselectInAddressOrder(known ? *known : items(Qt::AscendingOrder), !known, this);
    QGraphicsScene::clearSelection();
    // Nothing is selected now: the next clear need not look.
    m_selectionCache.take(QList<QGraphicsItem*>(), false);
}

// Answers false before anything has been changed, so the caller can still select by area.
bool ScreenScene::selectAllStacked(const QPainterPath& path)
{
    // The index's own list: no sort.
    QVector<QGraphicsItem*> hits;
    if (!SceneSelection::hitsTopmostFirst(items(Qt::AscendingOrder), path, &hits))
        return false;
    bool changed = false;
    const QList<QGraphicsItem*> selection = SceneSelection::select(hits, m_selectionCache.selection(), this, &changed);
    // The cache takes the new selection before the signal, so that slots read the right one. The
    // flag is true only if the signal below will really go out, which blocked signals prevent.
    m_selectionCache.take(selection, changed && !signalsBlocked());
    // One signal for the whole change, and none if everything hit was already selected.
    if (changed)
        emit selectionChanged();
    return true;
}
