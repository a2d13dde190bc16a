// The scene's two context menus, the states of their entries, and the
// selected-item list that menu actions, rotation, alignment and wiring use.

#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceBtnItem.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "ReadBackCabinetSource.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVector>

#include <algorithm>
#include <functional>

void ScreenScene::createMenus()
{
    auto make = [this](bool checkable) {
        auto* action = new QAction(this);
        action->setCheckable(checkable);
        return action;
    };
    m_menus.actProperty = make(false);
    m_menus.actRestoreView = make(false);
    m_menus.actDisableEdit = make(true);
    m_menus.actShowLines = make(true);
    m_menus.actSendInfo = make(true);
    m_menus.actReciveInfo = make(true);
    m_menus.actNetPortInfo = make(true);
    m_menus.actPaste = make(false);
    m_menus.actShrink = make(true);
    m_menus.actSelectAll = make(false);
    m_menus.actFitIn = make(false);
    m_menus.actZoomIn = make(false);
    m_menus.actZoomOut = make(false);
    m_menus.actCut = make(false);
    m_menus.actCopy = make(false);
    m_menus.actGroup = make(false);
    m_menus.actUnGroup = make(false);
    m_menus.actDelete = make(false);
    m_menus.actDelLine = make(false);
    m_menus.actClear = make(false);
    m_menus.actToTop = make(false);
    m_menus.actToBottom = make(false);
    m_menus.actUpdatePara = make(false);
    m_menus.actReadPara = make(false);

    connect(m_menus.actProperty, &QAction::triggered, this, &ScreenScene::showProperty);
    connect(m_menus.actRestoreView, &QAction::triggered, this, &ScreenScene::restoreView);
    connect(m_menus.actDisableEdit, &QAction::triggered, this, &ScreenScene::enableScene);
    connect(m_menus.actShowLines, &QAction::triggered, this, &ScreenScene::showLineCtrl);
    connect(m_menus.actSendInfo, &QAction::triggered, this, &ScreenScene::showSendInfo);
    connect(m_menus.actReciveInfo, &QAction::triggered, this, &ScreenScene::showReciveInfo);
    connect(m_menus.actNetPortInfo, &QAction::triggered, this, &ScreenScene::showNetPortInfo);
    connect(m_menus.actPaste, &QAction::triggered, this, &ScreenScene::pasteCabinets);
    connect(m_menus.actShrink, &QAction::triggered, this, &ScreenScene::slot_shrinkageScence);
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
    connect(m_menus.actToTop, &QAction::triggered, this, QOverload<>::of(&ScreenScene::bringToTop));
    connect(m_menus.actToBottom, &QAction::triggered, this, &ScreenScene::sendToBottom);
    connect(m_menus.actUpdatePara, &QAction::triggered, this, &ScreenScene::updateCabinetPara);
    connect(m_menus.actReadPara, &QAction::triggered, this, &ScreenScene::slot_readCabinetPara);

    // The menus are widgets and cannot be children of the scene; the scene
    // deletes them (and with them the submenus) when it goes.
    m_menus.sceneMenu = new QMenu;
    m_menus.sceneMenu->setObjectName(QStringLiteral("SceneMenu"));
    m_menus.sceneMenu->addAction(m_menus.actProperty);
    m_menus.sceneMenu->addAction(m_menus.actPaste);
    m_menus.sceneMenu->addAction(m_menus.actDisableEdit);
    m_menus.sceneMenu->addAction(m_menus.actShowLines);
    m_menus.sceneMenu->addAction(m_menus.actShrink);
    m_menus.cabinetInfoMenu = m_menus.sceneMenu->addMenu(QString());
    m_menus.cabinetInfoMenu->addAction(m_menus.actReciveInfo);
    m_menus.sceneMenu->addSeparator();
    m_menus.sceneMenu->addAction(m_menus.actRestoreView);
    m_menus.sceneMenu->addAction(m_menus.actFitIn);
    m_menus.sceneMenu->addAction(m_menus.actSelectAll);
    m_menus.sceneMenu->addAction(m_menus.actZoomIn);
    m_menus.sceneMenu->addAction(m_menus.actZoomOut);

    m_menus.cabinetMenu = new QMenu;
    m_menus.cabinetMenu->setObjectName(QStringLiteral("CabinetMenu"));
    m_menus.cabinetMenu->addAction(m_menus.actCut);
    m_menus.cabinetMenu->addAction(m_menus.actCopy);
    m_menus.cabinetMenu->addSeparator();
    m_menus.cabinetMenu->addAction(m_menus.actDelLine);
    m_menus.cabinetMenu->addSeparator();
    m_menus.cabinetMenu->addAction(m_menus.actDelete);
    m_menus.cabinetMenu->addAction(m_menus.actClear);
    m_menus.cabinetMenu->addSeparator();
    m_menus.cabinetMenu->addAction(m_menus.actGroup);
    m_menus.cabinetMenu->addAction(m_menus.actUnGroup);
    m_menus.addToGroupMenu = m_menus.cabinetMenu->addMenu(QString());
    m_menus.cabinetMenu->addSeparator();
    m_menus.cabinetMenu->addAction(m_menus.actToTop);
    m_menus.cabinetMenu->addAction(m_menus.actToBottom);
    m_menus.cabinetMenu->addSeparator();
    m_menus.cabinetMenu->addAction(m_menus.actUpdatePara);
    m_menus.cabinetMenu->addAction(m_menus.actReadPara);

    retranslateMenus();
}

void ScreenScene::retranslateMenus()
{
    if (!m_menus.sceneMenu)
        return;
    m_menus.actProperty->setText(tr("属性"));
    m_menus.actRestoreView->setText(tr("画布 1:1"));
    m_menus.actDisableEdit->setText(tr("禁止编辑"));
    m_menus.actShowLines->setText(tr("显示连线"));
    m_menus.actSendInfo->setText(tr("发送卡信息"));
    m_menus.actReciveInfo->setText(tr("接收卡序号"));
    m_menus.actNetPortInfo->setText(tr("网口信息"));
    m_menus.actPaste->setText(tr("粘贴"));
    m_menus.actShrink->setText(tr("界面收缩"));
    m_menus.actSelectAll->setText(tr("全选"));
    m_menus.actFitIn->setText(tr("自适应"));
    m_menus.actZoomIn->setText(tr("放大"));
    m_menus.actZoomOut->setText(tr("缩小"));
    m_menus.actCut->setText(tr("剪切"));
    m_menus.actCopy->setText(tr("复制"));
    m_menus.actGroup->setText(tr("组合"));
    m_menus.actUnGroup->setText(tr("取消组合"));
    m_menus.actDelete->setText(tr("删除"));
    m_menus.actDelLine->setText(tr("删除连接"));
    m_menus.actClear->setText(tr("清空"));
    m_menus.actToTop->setText(tr("置顶"));
    m_menus.actToBottom->setText(tr("置底"));
    m_menus.actUpdatePara->setText(tr("更新参数"));
    m_menus.actReadPara->setText(tr("回读参数"));
    m_menus.cabinetInfoMenu->setTitle(tr("箱体信息"));
    m_menus.addToGroupMenu->setTitle(tr("添加到组合"));

    // The device frames' offset/rotation button follows the edit mode of now.
    const DeviceControl* current
        = m_document->hasDeviceFrame(m_currentDeviceControl) ? m_currentDeviceControl : nullptr;
    for (DeviceControl* frame : m_document->deviceFrames()) {
        DeviceBtnItem* button = frame ? frame->getDeviceBtnItem() : nullptr;
        if (!button)
            continue;
        if (m_deviceEditMode) {
            button->setToolTip(tr("关闭"));
            continue;
        }
        // Without a current frame each frame's own model decides.
        DeviceControl* decides = current ? const_cast<DeviceControl*>(current) : frame;
        const DeviceBaseInfo* device = decides->getDeviceInfo();
        const bool turns = device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
        button->setToolTip(turns ? tr("旋转") : tr("偏移"));
    }
}

void ScreenScene::updateContextMenuActions(QGraphicsItem* item)
{
    if (!m_menus.sceneMenu)
        return;
    auto enable = [](QAction* action, bool on) { action->setEnabled(on); };

    if (!item) {
        enable(m_menus.actPaste, !m_deviceEditMode && !m_copiedItems.isEmpty());
        m_menus.actDisableEdit->setChecked(m_sceneMode == PanMode);
        m_menus.actShowLines->setChecked(m_showLines);
        m_menus.actSendInfo->setChecked(m_showSendInfo);
        m_menus.actReciveInfo->setChecked(m_showReciveInfo);
        m_menus.actNetPortInfo->setChecked(m_showNetPortInfo);
        return;
    }

    enable(m_menus.actGroup, isSelectionOutsideOneGroup());
    enable(m_menus.actUnGroup, canUnGroup());

    // Parameter entries need data read back from the cabinets' port.
    const ReadBackCabinetSource* readBack = EditorState::readBackSource();
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    bool anyGrouped = false;
    bool anyReadBack = false;
    for (QGraphicsItem* selected : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(selected);
        anyGrouped = anyGrouped || cabinet->isInGroup();
        if (readBack && !anyReadBack)
            anyReadBack = readBack->hasReadBackCabinets(m_currentDevice, cabinet->getCabinetInfo()->getUnPortID());
    }
    enable(m_menus.actUpdatePara, anyReadBack);
    enable(m_menus.actReadPara, anyReadBack && cabinets.size() == 1);

    QAction* addToGroup = m_menus.addToGroupMenu->menuAction();
    if (!anyGrouped && !m_document->groups().isEmpty()) {
        rebuildAddToGroupMenu();
        addToGroup->setEnabled(true);
    } else {
        addToGroup->setEnabled(false);
    }

    for (QAction* action : {m_menus.actCut, m_menus.actCopy, m_menus.actDelete, m_menus.actClear, m_menus.actDelLine})
        enable(action, !m_deviceEditMode);
}

void ScreenScene::rebuildAddToGroupMenu()
{
    m_menus.addToGroupMenu->clear();
    for (GroupControl* group : m_document->groups()) {
        QPixmap pixmap(15, 15);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(group->getGroupColor(), 0));
            painter.setBrush(group->getGroupColor());
            painter.drawEllipse(QRectF(QPointF(3, 3), QPointF(12, 12)));
        }
        QAction* action = m_menus.addToGroupMenu->addAction(QIcon(pixmap), group->getGroupName());
        connect(action, &QAction::triggered, this, &ScreenScene::slot_addCabinetsToGroup);
    }
}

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
    case SelectMode:
        m_menus.actRestoreView->setEnabled(true);
        m_menus.actShowLines->setEnabled(true);
        m_menus.cabinetInfoMenu->menuAction()->setEnabled(true);
        break;
    case PanMode:
        m_menus.actRestoreView->setEnabled(false);
        m_menus.actShowLines->setEnabled(false);
        m_menus.cabinetInfoMenu->menuAction()->setEnabled(false);
        m_menus.addToGroupMenu->menuAction()->setEnabled(false);
        break;
    default:
        break;
    }

    const QPointF pos = event->scenePos();
    const QList<QGraphicsItem*> under = items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    if (under.isEmpty()) {
        updateContextMenuActions(nullptr);
        m_contextPos = pos;
        m_menus.sceneMenu->exec(event->screenPos());
        m_selectedItems.clear();
        emit sceneHasChangedSignal(this);
        return;
    }
    if (m_sceneMode == PanMode)
        return;

    collectSelectedItems(true);
    QGraphicsItem* top = under.first();
    if (top->type() == DeviceControl::Type) {
        CabinetControl* cabinet = nullptr;
        for (QGraphicsItem* item : under) {
            CabinetControl* selected = qgraphicsitem_cast<CabinetControl*>(item);
            if (selected && selected->isSelected()) {
                cabinet = selected;
                break;
            }
            if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(item)) {
                cabinet = marked;
                break;
            }
        }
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
        if (!m_selectedItems.contains(marked))
            m_selectedItems.append(marked);
        updateContextMenuActions(marked);
        m_menus.cabinetMenu->exec(event->screenPos());
    } else if (top->type() == CabinetControl::Type && top->isSelected()) {
        updateContextMenuActions(top);
        m_menus.cabinetMenu->exec(event->screenPos());
    }
    if (top->isSelected())
        emit sceneHasChangedSignal(this);
}

QList<QGraphicsItem*> ScreenScene::selectedItems() const
{
    // The toolkit's list is a new set on every call.
    return m_selectionCache.selection();
}

void ScreenScene::collectSelectedItems(bool keepSingle)
{
    m_selectedItems.clear();
    // The cached selection: the toolkit's builds a new set on each call, and
    // updateSelection reads the same one right after.
    const QList<QGraphicsItem*> selection = m_selectionCache.selection();
    if (selection.size() >= 2) {
        for (QGraphicsItem* item : selection) {
            const int type = item->type();
            if (type == CabinetControl::Type || type == LineControl::Type)
                m_selectedItems.append(item);
        }
        m_document->sortInPlacingOrder(m_selectedItems);
        return;
    }
    if (selection.isEmpty())
        return;
    if (m_groupDoubleClicked) {
        // The double-clicked cabinet of a group was taken alone already.
        m_groupDoubleClicked = false;
        return;
    }
    QGraphicsItem* item = selection.first();
    const int type = item->type();
    if (type == CabinetControl::Type) {
        GroupControl* group = keepSingle ? nullptr : getGroupOfItem(item);
        if (group)
            m_selectedItems = group->getItems();
        else
            m_selectedItems.append(item);
    } else if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(item)) {
        m_selectedItems.append(marked);
    } else if (keepSingle && type == LineControl::Type) {
        m_selectedItems.append(item);
    }
}

void ScreenScene::selectArea(const QPainterPath& path)
{
    setSelectionArea(path, Qt::IntersectsItemShape, QTransform());
    collectSelectedItems(false);
}

void ScreenScene::setSelectAll()
{
    QPainterPath path;
    path.addRect(sceneRect());
    if (selectAllStacked(path))
        collectSelectedItems(false);
    else
        selectArea(path);
    updateSelection();
}

void ScreenScene::clearSelection()
{
    // The toolkit deselects in its hash set's order, a jump through memory
    // from item to item: over a selected screen of tens of thousands of items
    // a cache miss each. A large selection is deselected here in address
    // order first, quietly as the toolkit does it; the toolkit's own clear
    // then finds each item deselected, empties its set and makes its one
    // report (whenever its set held anything, as before). A list no longer
    // current still tells a large selection from a small one; the scene's
    // own item list is then walked instead (in address order, no set built).
    constexpr int AddressOrderFrom = 1024;
    const QList<QGraphicsItem*>* known = m_selectionCache.known();
    if ((known ? known->size() : m_selectionCache.lastSize()) >= AddressOrderFrom) {
        QVector<QGraphicsItem*> byAddress;
        if (known) {
            byAddress = QVector<QGraphicsItem*>(known->begin(), known->end());
        } else {
            const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
            byAddress.reserve(all.size());
            for (QGraphicsItem* item : all) {
                if (item->isSelected())
                    byAddress.append(item);
            }
        }
        std::sort(byAddress.begin(), byAddress.end(), std::less<QGraphicsItem*>());
        const QSignalBlocker quiet(this);
        for (QGraphicsItem* item : qAsConst(byAddress))
            item->setSelected(false);
    }
    QGraphicsScene::clearSelection();
    // Nothing is selected now: the next clear need not look.
    m_selectionCache.take(QList<QGraphicsItem*>(), false);
}

bool ScreenScene::selectAllStacked(const QPainterPath& path)
{
    // The toolkit's area query first sorts every top-level item of the scene
    // by stacking order (again after each added item): after a wiring, tens
    // of thousands of lines and cabinets, each compared through memory far
    // apart. Only the selectable items need an order, and the editor's know
    // theirs: z, then the moment they became top-level items.
    const QRectF area = path.controlPointRect();
    if (!SelectionCache::pathCovers(path, area))
        return false;
    struct Top
    {
        double z;
        quint64 entry;
        QGraphicsItem* item;
    };
    QVector<Top> tops;
    int marks = 0;
    // The index's own list: no sort.
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    tops.reserve(all.size());
    constexpr QGraphicsItem::GraphicsItemFlags Unusual =
        QGraphicsItem::ItemStacksBehindParent | QGraphicsItem::ItemIgnoresTransformations
        | QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape;
    for (QGraphicsItem* item : all) {
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        if (!(flags & QGraphicsItem::ItemIsSelectable))
            continue;
        if (flags & Unusual)
            return false;
        const int type = item->type();
        if (QGraphicsItem* parent = item->parentItem()) {
            // A cabinet's own centre mark, stacked in front of it.
            if (type != CabinetCenterControl::Type || parent->type() != CabinetControl::Type
                || parent->parentItem() || static_cast<CabinetControl*>(parent)->getCabinetCenterControl() != item
                || (parent->flags() & Unusual))
                return false;
            ++marks;
            continue;
        }
        quint64 entry = 0;
        if (type == CabinetControl::Type)
            entry = static_cast<CabinetControl*>(item)->stackEntry();
        else if (type == LineControl::Type)
            entry = static_cast<LineControl*>(item)->stackEntry();
        if (entry == 0)
            return false;
        tops.append({item->zValue(), entry, item});
    }

    // Whether the area query would return the item: visible, not
    // transparent, its shape met. Items the rectangle does not hold whole,
    // and transparent ones, are left to the toolkit's rules.
    bool known = true;
    const auto hit = [&](QGraphicsItem* item) {
        if (!item->isVisible())
            return false;
        if (item->effectiveOpacity() < 0.01) {
            known = false;
            return false;
        }
        QRectF bounds = item->boundingRect();
        if (bounds.width() == 0.0)
            bounds.adjust(-0.00001, 0.0, 0.00001, 0.0);
        if (bounds.height() == 0.0)
            bounds.adjust(0.0, -0.00001, 0.0, 0.00001);
        const QTransform transform = item->sceneTransform();
        if (!area.contains(transform.mapRect(bounds))) {
            known = false;
            return false;
        }
        const QPainterPath local = transform.type() <= QTransform::TxTranslate
                                       ? path.translated(-transform.dx(), -transform.dy())
                                       : transform.inverted().map(path);
        return item->collidesWithPath(local, Qt::IntersectsItemShape);
    };

    // Topmost first, as the query answers: higher z, then the later entry;
    // a cabinet's mark before the cabinet.
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) {
        return a.z != b.z ? a.z > b.z : a.entry > b.entry;
    });
    QVector<QGraphicsItem*> ordered;
    ordered.reserve(tops.size() + marks);
    int marksSeen = 0;
    for (const Top& top : qAsConst(tops)) {
        if (top.item->type() == CabinetControl::Type) {
            QGraphicsItem* mark = static_cast<CabinetControl*>(top.item)->getCabinetCenterControl();
            if (mark && mark->parentItem() == top.item && (mark->flags() & QGraphicsItem::ItemIsSelectable)) {
                ++marksSeen;
                if (hit(mark))
                    ordered.append(mark);
            }
        }
        if (hit(top.item))
            ordered.append(top.item);
        if (!known)
            return false;
    }
    if (marksSeen != marks)
        return false;

    // As the toolkit does it: each hit selected in that order, the rest of
    // the former selection cleared, one report at the end if anything was
    // to change.
    const QList<QGraphicsItem*> before = m_selectionCache.selection();
    // The former selection less the hits, the hits marked in themselves (a
    // set of a whole screen's items allocates a node per item). Only the
    // editor's items can be hits.
    QList<QGraphicsItem*> unselect;
    if (!before.isEmpty()) {
        const quint64 walk = CabinetControl::nextWalk();
        for (QGraphicsItem* item : qAsConst(ordered))
            SelectionCache::markInWalk(item, walk);
        for (QGraphicsItem* item : before) {
            if (!SelectionCache::inWalk(item, walk))
                unselect.append(item);
        }
    }
    bool changed = false;
    // The selection in selection order, as the cache would sort it: what
    // stays selected of before (earlier stamps), then the newly selected.
    QList<QGraphicsItem*> selection;
    selection.reserve(before.size() + ordered.size());
    QList<QGraphicsItem*> added;
    added.reserve(ordered.size());
    {
        const QSignalBlocker quiet(this);
        for (QGraphicsItem* item : qAsConst(ordered)) {
            // Also on a selected item: a disabled one is cleared by it.
            const bool was = item->isSelected();
            changed = changed || !was;
            item->setSelected(true);
            if (!was && item->isSelected())
                added.append(item);
        }
        for (QGraphicsItem* item : qAsConst(unselect)) {
            item->setSelected(false);
            changed = true;
        }
    }
    for (QGraphicsItem* item : before) {
        if (item->isSelected())
            selection.append(item);
    }
    selection += added;
    m_selectionCache.take(selection, changed && !signalsBlocked());
    if (changed)
        emit selectionChanged();
    return true;
}

void ScreenScene::setZoomActionsEnabled(bool zoomIn, bool zoomOut)
{
    if (m_menus.actZoomIn)
        m_menus.actZoomIn->setEnabled(zoomIn);
    if (m_menus.actZoomOut)
        m_menus.actZoomOut->setEnabled(zoomOut);
}
