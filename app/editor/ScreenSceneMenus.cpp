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

void ScreenScene::createMenus()
{
    auto make = [this](bool checkable) {
        auto* action = new QAction(this);
        action->setCheckable(checkable);
        return action;
    };
    m_actProperty = make(false);
    m_actRestoreView = make(false);
    m_actDisableEdit = make(true);
    m_actShowLines = make(true);
    m_actSendInfo = make(true);
    m_actReciveInfo = make(true);
    m_actNetPortInfo = make(true);
    m_actPaste = make(false);
    m_actShrink = make(true);
    m_actSelectAll = make(false);
    m_actFitIn = make(false);
    m_actZoomIn = make(false);
    m_actZoomOut = make(false);
    m_actCut = make(false);
    m_actCopy = make(false);
    m_actGroup = make(false);
    m_actUnGroup = make(false);
    m_actDelete = make(false);
    m_actDelLine = make(false);
    m_actClear = make(false);
    m_actToTop = make(false);
    m_actToBottom = make(false);
    m_actUpdatePara = make(false);
    m_actReadPara = make(false);

    connect(m_actProperty, &QAction::triggered, this, &ScreenScene::showProperty);
    connect(m_actRestoreView, &QAction::triggered, this, &ScreenScene::restoreView);
    connect(m_actDisableEdit, &QAction::triggered, this, &ScreenScene::enableScene);
    connect(m_actShowLines, &QAction::triggered, this, &ScreenScene::showLineCtrl);
    connect(m_actSendInfo, &QAction::triggered, this, &ScreenScene::showSendInfo);
    connect(m_actReciveInfo, &QAction::triggered, this, &ScreenScene::showReciveInfo);
    connect(m_actNetPortInfo, &QAction::triggered, this, &ScreenScene::showNetPortInfo);
    connect(m_actPaste, &QAction::triggered, this, &ScreenScene::pasteAction);
    connect(m_actShrink, &QAction::triggered, this, &ScreenScene::slot_shrinkageScence);
    connect(m_actSelectAll, &QAction::triggered, this, &ScreenScene::signal_actionSelectALLTriggered);
    connect(m_actFitIn, &QAction::triggered, this, &ScreenScene::signal_actionFitInTriggered);
    connect(m_actZoomIn, &QAction::triggered, this, &ScreenScene::signal_actionZoomInTriggered);
    connect(m_actZoomOut, &QAction::triggered, this, &ScreenScene::signal_actionZoomOutTriggered);
    connect(m_actCut, &QAction::triggered, this, &ScreenScene::cabinetCutAction);
    connect(m_actCopy, &QAction::triggered, this, &ScreenScene::cabinetCopyAction);
    connect(m_actGroup, &QAction::triggered, this, &ScreenScene::cabinetSetGroupAction);
    connect(m_actUnGroup, &QAction::triggered, this, &ScreenScene::cabinetUnGroupAction);
    connect(m_actDelete, &QAction::triggered, this, &ScreenScene::cabinetDeleteAction);
    connect(m_actDelLine, &QAction::triggered, this, &ScreenScene::cabinetDelLineAction);
    connect(m_actClear, &QAction::triggered, this, &ScreenScene::deleteAllAction);
    connect(m_actToTop, &QAction::triggered, this, QOverload<>::of(&ScreenScene::bringToTop));
    connect(m_actToBottom, &QAction::triggered, this, &ScreenScene::sendToBottom);
    connect(m_actUpdatePara, &QAction::triggered, this, &ScreenScene::updateCabinetPara);
    connect(m_actReadPara, &QAction::triggered, this, &ScreenScene::slot_readCabinetPara);

    // The menus are widgets and cannot be children of the scene; the scene
    // deletes them (and with them the submenus) when it goes.
    m_sceneMenu = new QMenu;
    m_sceneMenu->setObjectName(QStringLiteral("SceneMenu"));
    m_sceneMenu->addAction(m_actProperty);
    m_sceneMenu->addAction(m_actPaste);
    m_sceneMenu->addAction(m_actDisableEdit);
    m_sceneMenu->addAction(m_actShowLines);
    m_sceneMenu->addAction(m_actShrink);
    m_cabinetInfoMenu = m_sceneMenu->addMenu(QString());
    m_cabinetInfoMenu->addAction(m_actReciveInfo);
    m_sceneMenu->addSeparator();
    m_sceneMenu->addAction(m_actRestoreView);
    m_sceneMenu->addAction(m_actFitIn);
    m_sceneMenu->addAction(m_actSelectAll);
    m_sceneMenu->addAction(m_actZoomIn);
    m_sceneMenu->addAction(m_actZoomOut);

    m_cabinetMenu = new QMenu;
    m_cabinetMenu->setObjectName(QStringLiteral("CabinetMenu"));
    m_cabinetMenu->addAction(m_actCut);
    m_cabinetMenu->addAction(m_actCopy);
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(m_actDelLine);
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(m_actDelete);
    m_cabinetMenu->addAction(m_actClear);
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(m_actGroup);
    m_cabinetMenu->addAction(m_actUnGroup);
    m_addToGroupMenu = m_cabinetMenu->addMenu(QString());
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(m_actToTop);
    m_cabinetMenu->addAction(m_actToBottom);
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(m_actUpdatePara);
    m_cabinetMenu->addAction(m_actReadPara);

    retranslateMenus();
}

void ScreenScene::retranslateMenus()
{
    if (!m_sceneMenu)
        return;
    m_actProperty->setText(tr("属性"));
    m_actRestoreView->setText(tr("画布 1:1"));
    m_actDisableEdit->setText(tr("禁止编辑"));
    m_actShowLines->setText(tr("显示连线"));
    m_actSendInfo->setText(tr("发送卡信息"));
    m_actReciveInfo->setText(tr("接收卡序号"));
    m_actNetPortInfo->setText(tr("网口信息"));
    m_actPaste->setText(tr("粘贴"));
    m_actShrink->setText(tr("界面收缩"));
    m_actSelectAll->setText(tr("全选"));
    m_actFitIn->setText(tr("自适应"));
    m_actZoomIn->setText(tr("放大"));
    m_actZoomOut->setText(tr("缩小"));
    m_actCut->setText(tr("剪切"));
    m_actCopy->setText(tr("复制"));
    m_actGroup->setText(tr("组合"));
    m_actUnGroup->setText(tr("取消组合"));
    m_actDelete->setText(tr("删除"));
    m_actDelLine->setText(tr("删除连接"));
    m_actClear->setText(tr("清空"));
    m_actToTop->setText(tr("置顶"));
    m_actToBottom->setText(tr("置底"));
    m_actUpdatePara->setText(tr("更新参数"));
    m_actReadPara->setText(tr("回读参数"));
    m_cabinetInfoMenu->setTitle(tr("箱体信息"));
    m_addToGroupMenu->setTitle(tr("添加到组合"));

    // The device frames' offset/rotation button follows the edit mode of now.
    const DeviceControl* current = m_deviceControls.contains(m_currentDeviceControl) ? m_currentDeviceControl : nullptr;
    for (DeviceControl* frame : qAsConst(m_deviceControls)) {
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
    if (!m_sceneMenu)
        return;
    auto enable = [this](QAction* action, bool on) { action->setEnabled(on && !m_laterActions.contains(action)); };

    if (!item) {
        enable(m_actPaste, !m_deviceEditMode && !m_copiedItems.isEmpty());
        m_actDisableEdit->setChecked(m_sceneMode == PanMode);
        m_actShowLines->setChecked(m_showLines);
        m_actSendInfo->setChecked(m_showSendInfo);
        m_actReciveInfo->setChecked(m_showReciveInfo);
        m_actNetPortInfo->setChecked(m_showNetPortInfo);
        return;
    }

    enable(m_actGroup, isSelectionOutsideOneGroup());
    enable(m_actUnGroup, canUnGroup());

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
    enable(m_actUpdatePara, anyReadBack);
    enable(m_actReadPara, anyReadBack && cabinets.size() == 1);

    QAction* addToGroup = m_addToGroupMenu->menuAction();
    if (!anyGrouped && !m_groups.isEmpty() && !m_laterActions.contains(addToGroup)) {
        rebuildAddToGroupMenu();
        addToGroup->setEnabled(true);
    } else {
        addToGroup->setEnabled(false);
    }

    for (QAction* action : {m_actCut, m_actCopy, m_actDelete, m_actClear, m_actDelLine})
        enable(action, !m_deviceEditMode);
}

void ScreenScene::rebuildAddToGroupMenu()
{
    m_addToGroupMenu->clear();
    for (GroupControl* group : qAsConst(m_groups)) {
        QPixmap pixmap(15, 15);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(group->getGroupColor(), 0));
            painter.setBrush(group->getGroupColor());
            painter.drawEllipse(QRectF(QPointF(3, 3), QPointF(12, 12)));
        }
        QAction* action = m_addToGroupMenu->addAction(QIcon(pixmap), group->getGroupName());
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
        m_actRestoreView->setEnabled(true);
        m_actShowLines->setEnabled(true);
        m_cabinetInfoMenu->menuAction()->setEnabled(true);
        break;
    case PanMode:
        m_actRestoreView->setEnabled(false);
        m_actShowLines->setEnabled(false);
        m_cabinetInfoMenu->menuAction()->setEnabled(false);
        m_addToGroupMenu->menuAction()->setEnabled(false);
        break;
    default:
        break;
    }

    const QPointF pos = event->scenePos();
    const QList<QGraphicsItem*> under = items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    if (under.isEmpty()) {
        updateContextMenuActions(nullptr);
        m_contextPos = pos;
        m_sceneMenu->exec(event->screenPos());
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
            m_cabinetMenu->exec(event->screenPos());
        } else {
            m_sceneMenu->exec(event->screenPos());
            m_selectedItems.clear();
        }
    } else if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(top)) {
        marked->setSelected(true);
        if (!m_selectedItems.contains(marked))
            m_selectedItems.append(marked);
        updateContextMenuActions(marked);
        m_cabinetMenu->exec(event->screenPos());
    } else if (top->type() == CabinetControl::Type && top->isSelected()) {
        updateContextMenuActions(top);
        m_cabinetMenu->exec(event->screenPos());
    }
    if (top->isSelected())
        emit sceneHasChangedSignal(this);
}

void ScreenScene::collectSelectedItems(bool keepSingle)
{
    m_selectedItems.clear();
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() >= 2) {
        for (QGraphicsItem* item : selection) {
            const int type = item->type();
            if (type == CabinetControl::Type || type == LineControl::Type)
                m_selectedItems.append(item);
        }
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
    selectArea(path);
    updateSelection();
}

void ScreenScene::setZoomActionsEnabled(bool zoomIn, bool zoomOut)
{
    if (m_actZoomIn)
        m_actZoomIn->setEnabled(zoomIn);
    if (m_actZoomOut)
        m_actZoomOut->setEnabled(zoomOut);
}
