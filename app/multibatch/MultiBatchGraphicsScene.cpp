/*
 * Builds and owns the items of one scene, one per cabinet or one per cell, and turns mouse and
 * menu input into signals. m_items lists what was created; setting a new group of items clears the
 * old one first. The selection lives in the items themselves, and listeners read it from there
 * when signal_itemSelected arrives. The four menu actions start disabled, and the enable setters
 * switch them from outside.
 */
#include "MultiBatchGraphicsScene.h"

#include "LampPanelInfo.h"
#include "MultiBatchGraphicsItem.h"

#include "CabinetInfo.h"

#include <QAction>
#include <QFile>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

#include <cmath>

namespace {

MultiBatchGraphicsScene::MenuRunner& menuRunner()
{
    // One runner shared by all scenes. As a function static it is built on first use, whatever the
    // order of other static objects.
    static MultiBatchGraphicsScene::MenuRunner runner;
    return runner;
}

QString readViewStyle()
{
    QFile file(QStringLiteral(":/multibatchresource/style/multibatchview.css"));
    // Without the resource the style sheet is empty and the menu keeps its default look.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

MultiBatchGraphicsScene::MenuRunner MultiBatchGraphicsScene::setMenuRunner(MenuRunner runner)
{
    // The old runner is handed back so that a caller can restore it. Setting an empty runner
    // brings back the real menu.
    MenuRunner previous = menuRunner();
    menuRunner() = std::move(runner);
    return previous;
}

MultiBatchGraphicsScene::MultiBatchGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    // Cabinets do not move here: the default index keeps hover, rubber band
    // and right-click lookups from walking every item.
    m_addToSample = new QAction(this);
    m_removeSample = new QAction(this);
    m_addToApply = new QAction(this);
    m_removeApply = new QAction(this);
    for (QAction* a : areaActions())
        a->setEnabled(false);
    // A QMenu can only have a widget as parent and the scene is none, so the destructor deletes
    // it.
    m_menu = new QMenu;
    m_menu->addActions(areaActions());
    connect(m_addToSample, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_addToSampleAreaAction);
    connect(m_removeSample, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_removeSampleAreaAction);
    connect(m_addToApply, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_addToApplyAreaAction);
    connect(m_removeApply, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_removeApplyAreaAction);
    m_menu->setStyleSheet(readViewStyle());
    // Gives the actions their texts, so it has to follow their creation above.
    retranslateUi();
}

MultiBatchGraphicsScene::~MultiBatchGraphicsScene()
{
    clearItems();
    delete m_menu;
}

void MultiBatchGraphicsScene::retranslateUi()
{
    m_addToSample->setText(tr("添加采样区域"));
    m_removeSample->setText(tr("移除采样区域"));
    m_addToApply->setText(tr("添加应用区域"));
    m_removeApply->setText(tr("移除应用区域"));
}

QList<QAction*> MultiBatchGraphicsScene::areaActions() const
{
    // The constructor adds the actions in this order, which is therefore the order in the menu.
    return {m_addToSample, m_removeSample, m_addToApply, m_removeApply};
}

QList<MultiBatchGraphicsItem*> MultiBatchGraphicsScene::batchItems() const
{
    QList<MultiBatchGraphicsItem*> out;
    // The list holds base pointers; the type check is what makes the static_cast valid.
    for (QGraphicsItem* item : m_items)
        if (item->type() == MultiBatchGraphicsItem::Type)
            out << static_cast<MultiBatchGraphicsItem*>(item);
    return out;
}

void MultiBatchGraphicsScene::clearItems()
{
    for (QGraphicsItem* item : qAsConst(m_items)) {
        // removeItem() hands ownership back to the caller, so the delete that follows is needed.
        removeItem(item);
        delete item;
    }
    m_items.clear();
}

void MultiBatchGraphicsScene::setCabinetItems(const QList<CabinetInfo*>& cabinets)
{
    clearItems();
    for (CabinetInfo* cabinet : cabinets)
        addCabinetItem(cabinet);
}

void MultiBatchGraphicsScene::addCabinetItem(CabinetInfo* cabinet)
{
    if (!cabinet)
        return;
    auto* item = new MultiBatchGraphicsItem(true, cabinet, nullptr);
    addItem(item);
    // Cabinet items alone get this connection; a double-click on a cell item is not passed on by
    // the scene.
    connect(item, &MultiBatchGraphicsItem::signal_itemDoubleClick, this,
            &MultiBatchGraphicsScene::signal_itemDoubleClick);
    m_items.append(item);
    const double angle = cabinet->getRotationAngle();
    if (std::fabs(angle) > 1e-6) {
        // The origin is wanted in item coordinates, while the centre is given in scene
        // coordinates. An item at (100, 50) with its centre at (164, 114) gets the origin (64,
        // 64). The item must already have its position, which its constructor sets.
        item->setTransformOriginPoint(cabinet->getRotationCenter() - item->scenePos());
        item->setRotation(angle);
    }
}

void MultiBatchGraphicsScene::setCellItems(const QList<LampPanelInfo*>& cells, CabinetInfo* cabinet)
{
    clearItems();
    for (LampPanelInfo* cell : cells)
        addCellItem(cell, cabinet);
}

void MultiBatchGraphicsScene::addCellItem(LampPanelInfo* cell, CabinetInfo* cabinet)
{
    if (!cell)
        return;
    // The cabinet is passed along so that getCabinetInfo() answers for a cell too; place and size
    // come from the cell.
    auto* item = new MultiBatchGraphicsItem(false, cabinet, cell);
    addItem(item);
    m_items.append(item);
}

void MultiBatchGraphicsScene::selectAllItems()
{
    // Every item on the scene rectangle, as an area selection over it would
    // take them; only an item across its edge needs its shape tested, so a
    // large screen builds no path per item.
    const QRectF area = sceneRect();
    QPainterPath all;
    all.addRect(area);
    for (QGraphicsItem* item : qAsConst(m_items)) {
        const QRectF bounds = item->sceneBoundingRect();
        // The cheap test settles an item wholly inside; one wholly outside fails both tests and is
        // deselected below.
        bool inside = area.contains(bounds);
        // collidesWithPath() works in item coordinates, so the scene rectangle is mapped first.
        // This also covers rotated cabinets, whose scene bounds are larger than their shape.
        if (!inside && area.intersects(bounds))
            inside = item->collidesWithPath(item->mapFromScene(all), Qt::IntersectsItemShape);
        item->setSelected(inside);
    }
}

void MultiBatchGraphicsScene::setAddToSampleAreaActionEnabled(bool enabled)
{
    m_addToSample->setEnabled(enabled);
}

void MultiBatchGraphicsScene::setRemoveSampleAreaActionEnabled(bool enabled)
{
    m_removeSample->setEnabled(enabled);
}

void MultiBatchGraphicsScene::setAddToApplyAreaActionEnabled(bool enabled)
{
    m_addToApply->setEnabled(enabled);
}

void MultiBatchGraphicsScene::setRemoveApplyAreaActionEnabled(bool enabled)
{
    m_removeApply->setEnabled(enabled);
}

void MultiBatchGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
}

void MultiBatchGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void MultiBatchGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void MultiBatchGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class settles the selection first, so a listener reads the new one. The signal
    // follows each release, even if the selection did not change.
    QGraphicsScene::mouseReleaseEvent(event);
    emit signal_itemSelected();
}

void MultiBatchGraphicsScene::showMenu(const QPoint& at)
{
    // With no runner set, exec() blocks until the menu closes.
    if (menuRunner())
        menuRunner()(m_menu, at);
    else
        m_menu->exec(at);
}

void MultiBatchGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // Items under the pointer, topmost first. An unselected one is selected and the walk goes on;
    // the first one already selected opens the menu with the rest of the selection kept. So a
    // right-click on one of three selected cabinets offers the actions for all three.
    const QList<QGraphicsItem*> under = items(event->scenePos(), Qt::ContainsItemShape, Qt::DescendingOrder);
    bool any = false;
    for (QGraphicsItem* item : under) {
        if (item->type() != MultiBatchGraphicsItem::Type)
            continue;
        any = true;
        if (!item->isSelected()) {
            item->setSelected(true);
            continue;
        }
        emit signal_itemSelected();
        showMenu(event->screenPos());
        return;
    }
    if (any)
        emit signal_itemSelected();
    // Reached when no item under the pointer was selected before: the selection shrinks to the
    // items under it, and on empty ground to nothing.
    for (MultiBatchGraphicsItem* item : batchItems())
        if (!under.contains(item))
            item->setSelected(false);
    showMenu(event->screenPos());
}
