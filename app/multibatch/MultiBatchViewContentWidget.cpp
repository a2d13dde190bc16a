/*
 * Shows the cabinets of a screen as selectable items and, after a double-click on one, that
 * cabinet cut into cells, so that sample and apply areas can be put on whole cards or on single
 * cells. A selection change in either scene leads to one slot that compares the chosen items with
 * every batch's areas, switches the buttons and menu entries to match and reports the chosen
 * rectangles. Adding and removing write straight into the selected batch in BatchModelManager and
 * then repaint the items concerned. The refresh functions go the other way, from the batches'
 * lists to the items, grouping areas by card slot in m_areaStates, which has to be synced with the
 * screen scene before its slots are used. The flag m_isScreenView decides which view, scene and
 * menu an operation acts on, so it is set before anything that asks for the current one.
 */
#include "MultiBatchViewContentWidget.h"

#include "MultiBatchAreaRefresh.h"
#include "MultiBatchAreaStates.h"

#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "LampPanelInfo.h"
#include "MultiBatchAreaRules.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchGraphicsView.h"
#include "MultiBatchLog.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewMath.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScannerBoardInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>

using namespace MultiBatchAreaRules;

namespace {

using MultiBatchAreaRefresh::gatherScratch;

void forwardDetail(MultiBatchGraphicsItem* item, bool forwarded)
{
    // Items start forwarded (setCabinets); the scene always relays the
    // double-click and the page drops those of closed items, so a change
    // touches no connection. Only a change resets the tool tip.
    if (forwarded == !item->isDetailClosed())
        return;
    // The closed flag is what opensDetail() reads, both when a double-click arrives and when the
    // tool tips are translated again, so flag and tool tip have to change together.
    item->setDetailClosed(!forwarded);
    item->setToolTip(forwarded ? MultiBatchViewContentWidget::tr("双击查看详情") : QString());
}

// The page's items as the refresh's cards.
class ItemCards : public MultiBatchAreaRefresh::Cards
{
public:
    // Keeps a reference and no copy: the list must outlive this object, and the indexes handed to
    // the methods below are positions in that very list.
    explicit ItemCards(const QList<MultiBatchGraphicsItem*>& items)
        : m_items(items)
    {
    }
    const CabinetInfo* cabinet(int index) const override { return m_items.at(index)->getCabinetInfo(); }
    const QList<QRect>& stateRects(int index, int state) const override
    {
        return m_items.at(index)->stateRectList(state);
    }
    bool takeStateRects(int index, int state, const QList<QRect>& rects) override
    {
        return m_items.at(index)->takeStateRects(state, rects);
    }
    void setCovered(int index, bool covered) override { forwardDetail(m_items.at(index), !covered); }

private:
    const QList<MultiBatchGraphicsItem*>& m_items;
};

// Neighbouring cabinets mostly share a device: one store lookup per run of
// cabinets on the same device and screen, within one operation.
class DevicePoints
{
public:
    // Gives the cabinet's origin in its device's picture, asking the store only when the device or
    // screen differs from the previous call's. Devices are compared by value as well as by
    // pointer, because two cabinets may describe the same device through separate objects. A
    // cabinet without a device is looked up each time.
    QPoint of(CabinetInfo* cabinet)
    {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        if (m_device && device && (device == m_device || *device == *m_device) && cabinet->getScreenName() == m_screen)
            return m_point;
        m_point = MultiBatchScreenStore::getInstance()->getCabinetDevicePoint(cabinet);
        m_device = device;
        m_screen = cabinet->getScreenName();
        return m_point;
    }

private:
    // Borrowed from the cabinet asked about last. An instance is therefore kept as a local of one
    // operation and not as a member, since the cabinets may change between operations.
    const DeviceBaseInfo* m_device = nullptr;
    QString m_screen;
    QPoint m_point;
};

// In pixels. Serves both as the cell size when nothing better is known and as the lower bound of
// the two size boxes.
constexpr int DefaultAreaSize = 16;

// A resource that cannot be opened gives a null string, so the page still comes up, only without
// rules of its own.
QString readViewStyle()
{
    QFile file(QStringLiteral(":/multibatchresource/style/multibatchview.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// An area operation is offered twice: by its button and by the scene's menu.
void enableOperation(QPushButton* button, MultiBatchGraphicsScene* scene, void (MultiBatchGraphicsScene::*set)(bool),
                     bool enabled)
{
    // Both ways to the operation are switched in one place, so the menu cannot offer what the
    // button refuses. The member pointer picks the menu entry, which lets four operations share
    // this function.
    button->setEnabled(enabled);
    (scene->*set)(enabled);
}

// Makes a line whose look comes from the style sheet, which can select it by the dynamic property.
// With a width of 0 only the height is fixed and the layout stretches the line: (0, 1) gives a
// horizontal rule over the full width, (1, 25) an upright one of exactly that size.
QLabel* splitLine(QWidget* parent, const char* property, int width, int height)
{
    auto* line = new QLabel(parent);
    line->setProperty(property, true);
    if (width > 0)
        line->setFixedSize(width, height);
    else
        line->setFixedHeight(height);
    return line;
}

} // namespace

MultiBatchViewContentWidget::MultiBatchViewContentWidget(QWidget* parent)
    : QFrame(parent)
{
    initToolBar();
    QLabel* firstSplit = splitLine(this, "MainWidgetSplitLine", 0, 1);
    initAreaSizeBar();
    QLabel* secondSplit = splitLine(this, "MainWidgetSplitLine", 0, 1);
    initViews();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBar);
    layout->addWidget(firstSplit);
    layout->addWidget(m_areaSizeBar);
    layout->addWidget(secondSplit);
    layout->addWidget(m_screenView);
    layout->addWidget(m_detailView);
    m_areaSizeBar->hide();
    m_detailView->hide();
    // Qt does not evaluate selectors on dynamic properties again when a property changes after the
    // widget was polished. The split lines and buttons have theirs set on creation; code that
    // changes one later has to repolish the widget.
    setStyleSheet(readViewStyle());
    // Holding a zoom button repeats the same slot that a click runs, ten times a second. A short
    // click ends before the first tick and zooms one step; holding for about 350 ms gives three
    // ticks and then the step of the click itself.
    m_zoomInTimer = new QTimer(this);
    m_zoomInTimer->setInterval(100);
    connect(m_zoomInTimer, &QTimer::timeout, this, &MultiBatchViewContentWidget::slot_zoominToolButtonClicked);
    m_zoomOutTimer = new QTimer(this);
    m_zoomOutTimer->setInterval(100);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked);
    // Has to come after the bars and the scenes exist, because it writes to the widgets and calls
    // into both scenes.
    retranslateUi();
    updateZoomControls();
}

MultiBatchViewContentWidget::~MultiBatchViewContentWidget()
{
    // The items refer to the cells: they go first.
    m_detailScene->clearItems();
}

void MultiBatchViewContentWidget::initToolBar()
{
    m_toolBar = new QFrame(this);
    m_toolBar->setFixedHeight(30);
    m_toolBar->setFrameShape(QFrame::NoFrame);
    auto tool = [this](const char* name) {
        auto* b = new QToolButton(m_toolBar);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(20, 20);
        return b;
    };
    m_return = tool("ReturnToolButton");
    connect(m_return, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_returnToolButtonClicked);
    m_returnSplit = splitLine(m_toolBar, "MainWidgetSplitLine", 1, 25);
    m_zoomIn = tool("ZoominToolButton");
    connect(m_zoomIn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoominToolButtonClicked);
    connect(m_zoomIn, &QToolButton::pressed, this, &MultiBatchViewContentWidget::slot_startTimer);
    connect(m_zoomIn, &QToolButton::released, this, &MultiBatchViewContentWidget::slot_stopTimer);
    m_zoomOut = tool("ZoomoutToolButton");
    connect(m_zoomOut, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked);
    connect(m_zoomOut, &QToolButton::pressed, this, &MultiBatchViewContentWidget::slot_startTimer);
    connect(m_zoomOut, &QToolButton::released, this, &MultiBatchViewContentWidget::slot_stopTimer);
    m_fit = tool("ZoomTofitToolButton");
    connect(m_fit, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoomToFitToolButtonClicked);
    m_restore = tool("RestoreToolButton");
    m_restore->setToolTip(QStringLiteral("1:1"));
    connect(m_restore, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_restoreToolButtonClicked);
    m_selectAll = tool("SelecteAllToolButton");
    m_selectAllAction = new QAction(this);
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    // The button takes over text, tool tip and enabled state from the action and reports through
    // it. It also adds the action to itself, which is what makes the shortcut work while the page
    // is in use.
    m_selectAll->setDefaultAction(m_selectAllAction);
    connect(m_selectAllAction, &QAction::triggered, this,
            &MultiBatchViewContentWidget::slot_selectAllToolButtonClicked);
    QLabel* toolSplit = splitLine(m_toolBar, "ViewToolBarSpiltLine", 1, 20);
    // The four area buttons start disabled because nothing is selected yet; slot_itemSelected()
    // decides which of them open.
    auto push = [this]() {
        auto* b = new QPushButton(m_toolBar);
        b->setFixedSize(120, 22);
        b->setProperty("class", QStringLiteral("NoActive"));
        b->setEnabled(false);
        return b;
    };
    m_addSample = push();
    connect(m_addSample, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_addToSmapleAreaClicked);
    m_removeSample = push();
    connect(m_removeSample, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_removeSampleAreaClicked);
    m_addApply = push();
    connect(m_addApply, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_addToApplyAreaClicked);
    m_removeApply = push();
    connect(m_removeApply, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_removeApplyAreaClicked);
    m_runningLabel = new QLabel(m_toolBar);
    m_runningLabel->hide();

    auto* layout = new QHBoxLayout(m_toolBar);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_return, m_returnSplit, m_zoomIn, m_zoomOut, m_fit, m_restore,
                                                      m_selectAll, toolSplit, m_addSample, m_removeSample, m_addApply,
                                                      m_removeApply, m_runningLabel})
        layout->addWidget(w);
    layout->addStretch();
    // Only the detail view offers a way back, so both stay hidden until slot_itemDoubleClick()
    // shows them.
    m_return->hide();
    m_returnSplit->hide();
}

void MultiBatchViewContentWidget::initAreaSizeBar()
{
    m_areaSizeBar = new QFrame(this);
    m_areaSizeBar->setFixedHeight(60);
    m_areaSizeBar->setFrameShape(QFrame::NoFrame);
    auto label = [this](const QString& text) { return new QLabel(text, m_areaSizeBar); };
    m_receiveCardLabel = label(QString());
    // The texts given here and in the next lines only fill the bar; slot_itemDoubleClick() writes
    // the real values before the bar is shown.
    m_receiveCardValue = label(QStringLiteral("(0-0-0)"));
    m_xValue = label(QStringLiteral("128"));
    m_yValue = label(QStringLiteral("128"));
    m_wValue = label(QStringLiteral("128"));
    m_hValue = label(QStringLiteral("128"));
    m_areaSizeLabel = label(QString());
    // Minimum and maximum are equal at first, so the boxes cannot be changed until a cabinet is
    // opened and its size sets the upper bound.
    auto spin = [this]() {
        auto* s = new QSpinBox(m_areaSizeBar);
        s->setFixedWidth(60);
        s->setRange(DefaultAreaSize, DefaultAreaSize);
        s->setValue(DefaultAreaSize);
        return s;
    };
    m_wSpin = spin();
    // editingFinished comes on Enter or on loss of focus, not on each typed digit. The cells are
    // thus not rebuilt for a half-typed number, but leaving the box does rebuild them even if its
    // value is unchanged.
    connect(m_wSpin, &QSpinBox::editingFinished, this, &MultiBatchViewContentWidget::slot_wSpinBoxEditingFinished);
    m_hSpin = spin();
    connect(m_hSpin, &QSpinBox::editingFinished, this, &MultiBatchViewContentWidget::slot_hSpinBoxEditingFinished);
    auto* layout = new QHBoxLayout(m_areaSizeBar);
    layout->setSpacing(0);
    layout->setContentsMargins(34, 0, 0, 0);
    layout->addWidget(m_receiveCardLabel);
    layout->addWidget(m_receiveCardValue);
    layout->addSpacing(16);
    layout->addWidget(label(QStringLiteral("X:")));
    layout->addWidget(m_xValue);
    layout->addSpacing(20);
    layout->addWidget(label(QStringLiteral("Y:")));
    layout->addWidget(m_yValue);
    layout->addSpacing(30);
    layout->addWidget(label(QStringLiteral("W:")));
    layout->addWidget(m_wValue);
    layout->addSpacing(20);
    layout->addWidget(label(QStringLiteral("H:")));
    layout->addWidget(m_hValue);
    layout->addStretch();
    layout->addWidget(m_areaSizeLabel);
    layout->addSpacing(16);
    layout->addWidget(label(QStringLiteral("W")));
    layout->addSpacing(8);
    layout->addWidget(m_wSpin);
    layout->addSpacing(8);
    layout->addWidget(label(QStringLiteral("px")));
    layout->addSpacing(40);
    layout->addWidget(label(QStringLiteral("H")));
    layout->addSpacing(8);
    layout->addWidget(m_hSpin);
    layout->addSpacing(8);
    layout->addWidget(label(QStringLiteral("px")));
    layout->addStretch();
}

void MultiBatchViewContentWidget::initViews()
{
    m_screenView = new MultiBatchGraphicsView(this);
    m_detailView = new MultiBatchGraphicsView(this);
    // The page owns its scenes.
    m_screenScene = new MultiBatchGraphicsScene(this);
    m_detailScene = new MultiBatchGraphicsScene(this);
    // Both scenes report to the same slots as the tool bar buttons. The slots find out through
    // m_isScreenView which scene is meant, so no connection has to carry it.
    for (MultiBatchGraphicsScene* scene : {m_screenScene, m_detailScene}) {
        // A fixed scene rectangle keeps the scrolling range independent of the items, which come
        // and go with every cabinet list and cell size.
        scene->setSceneRect(0, 0, MultiBatchViewMath::SceneExtent, MultiBatchViewMath::SceneExtent);
        scene->setBackgroundBrush(QColor(91, 96, 106));
        connect(scene, &MultiBatchGraphicsScene::signal_addToSampleAreaAction, this,
                &MultiBatchViewContentWidget::slot_addToSmapleAreaClicked);
        connect(scene, &MultiBatchGraphicsScene::signal_removeSampleAreaAction, this,
                &MultiBatchViewContentWidget::slot_removeSampleAreaClicked);
        connect(scene, &MultiBatchGraphicsScene::signal_addToApplyAreaAction, this,
                &MultiBatchViewContentWidget::slot_addToApplyAreaClicked);
        connect(scene, &MultiBatchGraphicsScene::signal_removeApplyAreaAction, this,
                &MultiBatchViewContentWidget::slot_removeApplyAreaClicked);
        connect(scene, &MultiBatchGraphicsScene::signal_itemSelected, this,
                &MultiBatchViewContentWidget::slot_itemSelected);
    }
    // The scene relays every item's double-click; a closed item's opens nothing.
    connect(m_screenScene, &MultiBatchGraphicsScene::signal_itemDoubleClick, this,
            [this](MultiBatchGraphicsItem* item, CabinetInfo* cabinet) {
                // Only the screen scene is connected, so a double-click on a cell in the detail
                // view opens nothing further.
                if (opensDetail(item))
                    slot_itemDoubleClick(item, cabinet);
            });
    m_screenView->setScene(m_screenScene);
    m_detailView->setScene(m_detailScene);
}

void MultiBatchViewContentWidget::retranslateUi()
{
    m_return->setToolTip(tr("返回"));
    m_zoomIn->setToolTip(tr("放大"));
    m_zoomOut->setToolTip(tr("缩小"));
    m_fit->setToolTip(tr("适应窗口"));
    // Set on the action and not on the button, because a tool button copies its tool tip from its
    // default action.
    m_selectAllAction->setToolTip(tr("全选"));
    m_addSample->setText(tr("添加采样区域"));
    m_removeSample->setText(tr("移除采样区域"));
    m_addApply->setText(tr("添加应用区域"));
    m_removeApply->setText(tr("移除应用区域"));
    m_runningLabel->setText(tr("校正进行中"));
    m_receiveCardLabel->setText(tr("接收卡"));
    m_areaSizeLabel->setText(tr("区域大小"));
    // Items whose detail is closed are left out of the loop below: forwardDetail() removed their
    // tool tip on purpose, and a change of language must not bring it back.
    m_screenScene->retranslateUi();
    m_detailScene->retranslateUi();
    for (MultiBatchGraphicsItem* item : m_screenScene->batchItems())
        if (opensDetail(item))
            item->setToolTip(tr("双击查看详情"));
}

QList<QPushButton*> MultiBatchViewContentWidget::areaButtons() const
{
    return {m_addSample, m_removeSample, m_addApply, m_removeApply};
}

MultiBatchGraphicsView* MultiBatchViewContentWidget::currentView() const
{
    return m_isScreenView ? m_screenView : m_detailView;
}

MultiBatchGraphicsScene* MultiBatchViewContentWidget::currentScene() const
{
    return m_isScreenView ? m_screenScene : m_detailScene;
}

// ---- zoom ------------------------------------------------------------------

void MultiBatchViewContentWidget::applyZoom()
{
    // Replaces the view's transform instead of multiplying it, so the level is the one source of
    // the scale and repeated steps gather no rounding error in the matrix.
    m_currentScale = MultiBatchViewMath::scaleOf(m_zoomLevel);
    currentView()->setTransform(QTransform::fromScale(m_currentScale, m_currentScale));
    updateZoomControls();
}

void MultiBatchViewContentWidget::updateZoomControls()
{
    m_zoomIn->setEnabled(MultiBatchViewMath::canZoomIn(m_zoomLevel));
    m_zoomOut->setEnabled(MultiBatchViewMath::canZoomOut(m_zoomLevel));
    // The exact comparison works because slot_restoreToolButtonClicked() assigns precisely 1.0 and
    // does not compute it.
    m_restore->setEnabled(m_zoomLevel != 1.0);
}

void MultiBatchViewContentWidget::slot_zoominToolButtonClicked()
{
    // Checked again although the button is disabled at the limit, because the repeat timer calls
    // this slot too.
    if (!MultiBatchViewMath::canZoomIn(m_zoomLevel))
        return;
    m_zoomLevel = MultiBatchViewMath::zoomInLevel(m_zoomLevel);
    applyZoom();
}

void MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked()
{
    if (m_zoomLevel < MultiBatchViewMath::MinZoomOutLevel)
        return;
    m_zoomLevel = MultiBatchViewMath::zoomOutLevel(m_zoomLevel);
    applyZoom();
}

void MultiBatchViewContentWidget::slot_restoreToolButtonClicked()
{
    currentView()->resetTransform();
    m_zoomLevel = 1.0;
    m_currentScale = 1.0;
    updateZoomControls();
}

// Lets Qt work out the scale that fits all items into the current view, turns it into a zoom level
// and applies that level, so the zoom buttons step on from what is seen. The view must already
// have its final size, which is why callers that just switched views activate the layout first.
void MultiBatchViewContentWidget::slot_zoomToFitToolButtonClicked()
{
    // The union of the items' unrotated rectangles: the fit of one rectangle
    // is that of all (the scene holds only the items it created).
    bool any = false;
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (QGraphicsItem* item : currentScene()->createdItems()) {
        // The bounding rectangle is in the item's own coordinates; adding the scene position moves
        // it into the scene without taking a rotation into account.
        const QRectF b = item->boundingRect();
        const QPointF at = item->scenePos();
        const QRectF r(at.x() + b.x(), at.y() + b.y(), b.width(), b.height());
        // The first rectangle sets the bounds and the others widen them. Starting from the zeros
        // would pull the scene's origin into every fit. Rectangles (100, 0, 128, 128) and (228, 0,
        // 128, 128) give left 100 and right 356, a union of 256 by 128.
        left = any ? std::min(left, r.left()) : r.left();
        top = any ? std::min(top, r.top()) : r.top();
        right = any ? std::max(right, r.right()) : r.right();
        bottom = any ? std::max(bottom, r.bottom()) : r.bottom();
        any = true;
    }
    const QRectF fit = MultiBatchViewMath::fitRect(
        any ? QList<QRectF>{QRectF(QPointF(left, top), QPointF(right, bottom))} : QList<QRectF>());
    currentView()->fitInView(fit, Qt::KeepAspectRatio);
    // With the aspect ratio kept, horizontal and vertical scale are equal, so m11 alone describes
    // the fit.
    m_zoomLevel = MultiBatchViewMath::fitLevel(fit, currentView()->transform().m11());
    applyZoom();
}

void MultiBatchViewContentWidget::slot_startTimer()
{
    // The slot serves both buttons and tells them apart by sender(). Called directly, outside a
    // signal, it finds no sender and starts nothing.
    if (sender() == m_zoomOut)
        m_zoomOutTimer->start();
    else if (sender() == m_zoomIn)
        m_zoomInTimer->start();
}

void MultiBatchViewContentWidget::slot_stopTimer()
{
    if (sender() == m_zoomOut)
        m_zoomOutTimer->stop();
    else if (sender() == m_zoomIn)
        m_zoomInTimer->stop();
}

void MultiBatchViewContentWidget::slot_selectAllToolButtonClicked()
{
    currentScene()->selectAllItems();
    updateZoomControls();
    // The selection was changed by code, so the operations and the reported rectangles are worked
    // out here explicitly.
    slot_itemSelected();
}

// ---- views -----------------------------------------------------------------

void MultiBatchViewContentWidget::showScreenView()
{
    // The flag goes first: currentView(), currentScene() and all operations depend on it.
    m_isScreenView = true;
    m_areaSizeBar->hide();
    m_detailView->hide();
    m_screenView->show();
    m_return->hide();
    m_returnSplit->hide();
    setOperations(false, false, false, false, true);
}

void MultiBatchViewContentWidget::slot_returnToolButtonClicked()
{
    showScreenView();
    if (m_detailItem) {
        m_detailItem->setSelected(false);
        // Areas added to single cells have not yet reached the cabinet's item, so it is brought up
        // to date on the way back, including whether its detail is now closed. Removals need no
        // step here: removeAreas() has repainted the page's items already.
        updateItemAreaState(m_detailItem, m_detailCabinet);
    }
}

// Replaces the page's cabinets and returns to the screen view. It paints no areas, so a refresh
// has to follow if batches already hold some.
void MultiBatchViewContentWidget::setCabinets(const QList<CabinetInfo*>& cabinets)
{
    // The items go before the cells, because they refer to them.
    m_detailScene->clearItems();
    m_cells.clear();
    // The remembered item belongs to the set that is replaced two lines below, and the slots that
    // use these two pointers test them for null.
    m_detailItem = nullptr;
    m_detailCabinet = nullptr;
    m_screenScene->setCabinetItems(cabinets);
    const QString tip = tr("双击查看详情");
    for (MultiBatchGraphicsItem* item : m_screenScene->batchItems())
        item->setToolTip(tip);
    // The screen view first: the fit is for the view that shows the cabinets.
    showScreenView();
    // Showing a widget only schedules its layout. Without this the fit would be computed from the
    // view's previous size.
    layout()->activate();
    slot_zoomToFitToolButtonClicked();
}

void MultiBatchViewContentWidget::setRunningMode()
{
    // Makes addArea() and removeAreas() refuse samples, so hiding the buttons is not the only
    // barrier: the scenes' menus reach the same slots.
    m_runningMode = true;
    // A run started from a file has no apply areas: they can still be
    // added and removed, the sample areas not.
    m_addSample->hide();
    m_removeSample->hide();
    m_runningLabel->show();
    // One call reaches the menu of one scene only, so each scene gets its own; the shared buttons
    // are simply switched twice.
    setOperations(false, false, false, false, true);
    setOperations(false, false, false, false, false);
}

void MultiBatchViewContentWidget::clearItemSelection()
{
    // Deselects in the view that is shown, while the operations are switched off for both scenes.
    for (MultiBatchGraphicsItem* item : currentScene()->batchItems())
        item->setSelected(false);
    setOperations(false, false, false, false, true);
    setOperations(false, false, false, false, false);
}

void MultiBatchViewContentWidget::updateAllItemAreaStates()
{
    // As updateItemAreaState for every item, in one pass over the areas.
    MultiBatchAreaStates& states = m_areaStates;
    // Brings the card slots in line with the scene's present items. Slots, item indexes and the
    // slot count used below are valid only after this.
    states.sync(*m_screenScene);
    const int screen = states.screenIndex(m_screenName);
    // A buffer that the painting functions reuse. The pointers returned by rects() point into it,
    // so they must not be kept across another gather.
    MultiBatchAreaStates::Gather& g = gatherScratch();
    g.reset(3, states.slotCount());
    // Channels 0 and 1: the selected batch's drawn samples and applies of
    // this screen; 2: every other area on the card, for the coverage only.
    auto gather = [&](int channel, const QList<ScanBoardSelectedAreaInfo*>& areas) {
        // Runs parallel to the list, null areas included, which is why the loop goes by index.
        const std::vector<int>& cardSlots = states.slotsOf(areas);
        for (int i = 0; i < areas.size(); ++i)
            if (const ScanBoardSelectedAreaInfo* a = areas.at(i)) {
                const int slot = cardSlots[size_t(i)];
                // An area of the selected batch that lies on the same card but belongs to another
                // screen, or that has an empty rectangle, is not painted. It still goes to channel
                // 2 and so counts towards the coverage.
                const bool drawn = channel >= 0 && states.slotOnScreen(slot, screen) && !a->SelectedRectInSB.isEmpty();
                g.add(drawn ? channel : 2, slot, MultiBatchAreaStates::drawnRect(*a));
            }
    };
    if (m_selectedBatch) {
        gather(0, m_selectedBatch->getListAreaInfo());
        gather(1, m_selectedBatch->getListApplyAreaInfo());
    }
    for (SingleBatchData* other : otherBatches()) {
        gather(-1, other->getListAreaInfo());
        gather(-1, other->getListApplyAreaInfo());
    }
    // Adding has to be closed before rects() is asked for the rectangles of a slot.
    g.finish();
    const QList<MultiBatchGraphicsItem*>& items = states.items();
    // One shared list per painted state: cards with equal rectangles get the same implicitly
    // shared QList instead of a copy each.
    MultiBatchAreaStates::Lists lists[2];
    for (int i = 0; i < items.size(); ++i) {
        MultiBatchGraphicsItem* item = items.at(i);
        const CabinetInfo* cabinet = item->getCabinetInfo();
        if (!cabinet)
            continue;
        const int slot = states.itemSlot(i);
        int counts[3];
        const QRect* rects[3];
        for (int c = 0; c < 3; ++c)
            rects[c] = g.rects(c, slot, &counts[c]);
        // State 1 is fed from channel 0 and state 2 from channel 1. A channel without rectangles
        // is skipped, so this pass never takes paint away; removal goes through paintAreaStates(),
        // which also sets empty lists. The comparisons keep an unchanged item from being set
        // again.
        for (int state = 1; state <= 2; ++state)
            if (counts[state - 1] > 0
                && !lists[state - 1].holds(item->stateRectList(state), rects[state - 1], counts[state - 1])
                && !MultiBatchAreaStates::same(item->stateRectList(state), rects[state - 1], counts[state - 1]))
                item->setStateRects(state, lists[state - 1].of(rects[state - 1], counts[state - 1]));
        // Covered means every pixel: overlapping areas count once. One area
        // over the whole card settles it without a region.
        const QRect whole(0, 0, int(cabinet->getWidth()), int(cabinet->getHeight()));
        // A cabinet without width or height makes the rectangle empty; the loops then do not run
        // and its detail stays open.
        bool covered = false;
        bool any = false;
        for (int c = 0; c < 3 && !covered && !whole.isEmpty(); ++c)
            for (int k = 0; k < counts[c] && !covered; ++k) {
                // Records that there is something to unite, so cards without areas skip the
                // costlier test below.
                any = true;
                covered = rects[c][k].contains(whole);
            }
        // Reached when no single area covers the card. On a card of 128 by 128, two areas of 64 by
        // 128 side by side each fail the test above, but together they leave no pixel free and
        // close the detail.
        if (!covered && any) {
            QList<QRect> all;
            for (int c = 0; c < 3; ++c)
                all += MultiBatchAreaStates::toList(rects[c], counts[c]);
            covered = MultiBatchViewMath::coversWhole(all, whole.width(), whole.height());
        }
        setDetailForwarding(item, !covered);
    }
}

MultiBatchViewContentWidget::AreaIndexes MultiBatchViewContentWidget::areaIndexes() const
{
    // Groups the areas by card key, so that updateItemAreaState() finds those of one cabinet
    // without walking every batch. The lists hold plain pointers into the batches: use the result
    // at once and drop it before areas are removed.
    AreaIndexes indexes;
    if (m_selectedBatch) {
        indexes.samples = indexByCard(m_selectedBatch->getListAreaInfo());
        indexes.applies = indexByCard(m_selectedBatch->getListApplyAreaInfo());
    }
    QList<ScanBoardSelectedAreaInfo*> others;
    for (SingleBatchData* other : otherBatches())
        others += other->getListAreaInfo() + other->getListApplyAreaInfo();
    indexes.others = indexByCard(others);
    return indexes;
}

void MultiBatchViewContentWidget::createAreaCells(int areaWidth, int areaHeight, int cabinetWidth, int cabinetHeight)
{
    // Rebuilds the grid from nothing, which also drops everything painted on the old cells. The
    // items must be gone before the cells they refer to are destroyed.
    m_detailScene->clearItems();
    m_cells.clear();
    QList<LampPanelInfo*> cells;
    for (const QRect& r : MultiBatchViewMath::cellRects(areaWidth, areaHeight, cabinetWidth, cabinetHeight)) {
        // The page owns the cells through m_cells and the scene gets plain pointers. Each cell has
        // its own allocation, so these pointers stay valid while the vector grows.
        auto cell = std::make_unique<LampPanelInfo>();
        cell->setX(r.x());
        cell->setY(r.y());
        cell->setWidth(r.width());
        cell->setHeight(r.height());
        cells << cell.get();
        m_cells.push_back(std::move(cell));
    }
    m_detailScene->setCellItems(cells, m_detailCabinet);
}

void MultiBatchViewContentWidget::slot_wSpinBoxEditingFinished()
{
    // The size is also written into the cabinet's record, from where slot_itemDoubleClick() reads
    // it the next time the cabinet is opened. Without a record the new size lasts only until then.
    if (!m_detailCabinet)
        return;
    createAreaCells(m_wSpin->value(), m_hSpin->value(), int(m_detailCabinet->getWidth()),
                    int(m_detailCabinet->getHeight()));
    if (ScannerBoardInfo* info = BatchModelManager::getInstance()->getScannerBoardInfo(m_detailCabinet)) {
        info->setAreaWidth(m_wSpin->value());
        info->setAreaHeight(m_hSpin->value());
    }
}

void MultiBatchViewContentWidget::slot_hSpinBoxEditingFinished()
{
    // Width and height are read together whichever box was edited, so one slot does the work for
    // both.
    slot_wSpinBoxEditingFinished();
}

QString MultiBatchViewContentWidget::receiveCardText() const
{
    return m_receiveCardValue->text();
}

// ---- the area operations ---------------------------------------------------

void MultiBatchViewContentWidget::setAddToSampleAreaEnabled(bool enabled, bool onScreenScene)
{
    // The button is shared by both views, but each scene has a menu of its own. The flag therefore
    // only chooses which menu follows the button.
    enableOperation(m_addSample, onScreenScene ? m_screenScene : m_detailScene,
                    &MultiBatchGraphicsScene::setAddToSampleAreaActionEnabled, enabled);
}

void MultiBatchViewContentWidget::setRemoveSampleAreaEnabled(bool enabled, bool onScreenScene)
{
    enableOperation(m_removeSample, onScreenScene ? m_screenScene : m_detailScene,
                    &MultiBatchGraphicsScene::setRemoveSampleAreaActionEnabled, enabled);
}

void MultiBatchViewContentWidget::setAddToApplyAreaEnabled(bool enabled, bool onScreenScene)
{
    enableOperation(m_addApply, onScreenScene ? m_screenScene : m_detailScene,
                    &MultiBatchGraphicsScene::setAddToApplyAreaActionEnabled, enabled);
}

void MultiBatchViewContentWidget::setRemoveApplyAreaEnabled(bool enabled, bool onScreenScene)
{
    enableOperation(m_removeApply, onScreenScene ? m_screenScene : m_detailScene,
                    &MultiBatchGraphicsScene::setRemoveApplyAreaActionEnabled, enabled);
}

void MultiBatchViewContentWidget::setOperations(bool addToSample, bool addToApply, bool removeSample, bool removeApply,
                                                bool onScreenScene)
{
    setAddToApplyAreaEnabled(addToApply, onScreenScene);
    setAddToSampleAreaEnabled(addToSample, onScreenScene);
    setRemoveSampleAreaEnabled(removeSample, onScreenScene);
    setRemoveApplyAreaEnabled(removeApply, onScreenScene);
}

QList<ScanBoardSelectedAreaInfo*>
MultiBatchViewContentWidget::getAreasOfScreen(const QList<ScanBoardSelectedAreaInfo*>& areas) const
{
    QList<ScanBoardSelectedAreaInfo*> out;
    // Null entries are dropped along the way, so users of the result need not test for them.
    for (ScanBoardSelectedAreaInfo* a : areas)
        if (a && a->getScanBoardInfo()->getScreenName() == m_screenName)
            out << a;
    return out;
}

QList<ScanBoardSelectedAreaInfo*>
MultiBatchViewContentWidget::getAreasOfCabinet(CabinetInfo* cabinet,
                                               const QList<ScanBoardSelectedAreaInfo*>& areas) const
{
    QList<ScanBoardSelectedAreaInfo*> out;
    if (!cabinet)
        return out;
    for (ScanBoardSelectedAreaInfo* a : areas)
        if (a && liesOnCabinet(*a, *cabinet))
            out << a;
    return out;
}

QList<QRect> MultiBatchViewContentWidget::getAreaRects(QList<ScanBoardSelectedAreaInfo*> areas, bool adjustedOnly) const
{
    return MultiBatchAreaRules::areaRects(areas, adjustedOnly);
}

void MultiBatchViewContentWidget::rereadSelectedBatch()
{
    // Looked up afresh, because the selection can change and batches can go away outside this
    // page. The result may be null when no batch is selected, so every use of m_selectedBatch has
    // to allow for that.
    BatchModelManager* model = BatchModelManager::getInstance();
    m_selectedUuid = model->getSelectedBatchUuid();
    m_selectedBatch = model->getBatchData(m_selectedUuid);
}

QList<SingleBatchData*> MultiBatchViewContentWidget::otherBatches() const
{
    QList<SingleBatchData*> out;
    // The map is keyed by the text form of the uuid, so the selected uuid is converted before
    // comparing. It relies on m_selectedUuid being current, hence rereadSelectedBatch() comes
    // first in the refreshes.
    const QMap<QString, SingleBatchData*> map = BatchModelManager::getInstance()->getBatchMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.key() != m_selectedUuid.toString())
            out << it.value();
    return out;
}

QList<MultiBatchGraphicsItem*> MultiBatchViewContentWidget::selectedItems() const
{
    // In placing order: the scene's own list is rebuilt on every call and
    // comes in no particular order.
    QList<MultiBatchGraphicsItem*> out;
    for (MultiBatchGraphicsItem* item : currentScene()->batchItems())
        if (item->isSelected())
            out << item;
    return out;
}

void MultiBatchViewContentWidget::setDetailForwarding(MultiBatchGraphicsItem* item, bool forwarded)
{
    forwardDetail(item, forwarded);
}

bool MultiBatchViewContentWidget::opensDetail(MultiBatchGraphicsItem* item) const
{
    return item && !item->isDetailClosed();
}

bool MultiBatchViewContentWidget::anyAreaOnCabinet(CabinetInfo* cabinet) const
{
    // Asks all batches, the selected one included, and stops at the first area found.
    for (SingleBatchData* batch : BatchModelManager::getInstance()->getBatchMap())
        if (!getAreasOfCabinet(cabinet, batch->getListAreaInfo()).isEmpty()
            || !getAreasOfCabinet(cabinet, batch->getListApplyAreaInfo()).isEmpty())
            return true;
    return false;
}

void MultiBatchViewContentWidget::updateSpinBoxesForDetail()
{
    // The cell size stays fixed while an area of any batch lies on the cabinet. Removing a cell's
    // area looks for a rectangle equal to the cell: an area of 16 by 16 would never equal a cell
    // of 32 by 32 and could not be removed through the grid.
    const bool free = !anyAreaOnCabinet(m_detailCabinet);
    m_wSpin->setEnabled(free);
    m_hSpin->setEnabled(free);
}

void MultiBatchViewContentWidget::addArea(bool sample)
{
    // Without a selected batch there is nowhere to put the area.
    if (!m_selectedBatch || (m_runningMode && sample))
        return;
    // A widget that is disabled while it has the focus passes it on to the next one that accepts
    // it. Without this a size box could receive it from an area button, and on losing it again
    // would emit editingFinished and rebuild the cells, wiping their painted states.
    m_wSpin->setFocusPolicy(Qt::NoFocus);
    m_hSpin->setFocusPolicy(Qt::NoFocus);
    MultiBatchScreenStore* store = MultiBatchScreenStore::getInstance();
    if (m_isScreenView) {
        // The new areas' cards are known while they are fresh: the next
        // refresh need not look them up.
        auto listOf = [this, sample] {
            return sample ? m_selectedBatch->getListAreaInfo() : m_selectedBatch->getListApplyAreaInfo();
        };
        m_areaStates.sync(*m_screenScene);
        // A copy of the slots of the areas already in the list, taken before the first append. One
        // slot is added per new area below, so the vector stays parallel to the batch's list.
        std::vector<int> known = m_areaStates.slotsOf(listOf());
        // Selected cabinets often share a device, so the origin is not looked up for each of them.
        DevicePoints points;
        // Cabinets of one size share one list of their whole rectangle.
        QList<QRect> whole;
        // The page's items in placing order, as selectedItems() gives them:
        // an area on an item's cabinet is on that item's card slot.
        const QList<MultiBatchGraphicsItem*> all = m_areaStates.items();
        for (int i = 0; i < all.size(); ++i) {
            MultiBatchGraphicsItem* item = all.at(i);
            CabinetInfo* c = item->getCabinetInfo();
            if (!c || !item->isSelected())
                continue;
            // No cell is given, which makes the area stand for the whole card.
            ScanBoardSelectedAreaInfo* area = newArea(*c, points.of(c), nullptr);
            known.push_back(m_areaStates.itemSlot(i));
            if (sample) {
                // A sample area and its state are appended as a pair, so both lists keep the same
                // index for the same sample. removeAreas() depends on that.
                m_selectedBatch->appendListAreaInfo(area);
                m_selectedBatch->appendBatchSData(newSampleState(*c, nullptr));
            } else {
                m_selectedBatch->appendListApplyAreaInfo(area);
            }
            item->setSelected(false);
            const QRect rect(0, 0, int(c->getWidth()), int(c->getHeight()));
            // constFirst: first() would detach, and every item would hold its own copy.
            if (whole.size() != 1 || whole.constFirst() != rect)
                whole = {rect};
            item->setStateRects(sample ? 1 : 2, whole);
            // An area over the whole card leaves no cell to choose, so the detail closes without a
            // coverage test.
            setDetailForwarding(item, false);
        }
        // Done after the loop, because the slots must match the list as it is now: 5 areas before
        // and 3 selected cabinets make 8 entries on both sides.
        m_areaStates.remember(listOf(), std::move(known));
    } else if (m_detailCabinet) {
        const QPoint point = store->getCabinetDevicePoint(m_detailCabinet);
        // The list is a copy, so deselecting an item inside the loop does not disturb the walk.
        for (MultiBatchGraphicsItem* item : selectedItems()) {
            LampPanelInfo* cell = item->getLampPanelInfo();
            if (!cell)
                continue;
            ScanBoardSelectedAreaInfo* area = newArea(*m_detailCabinet, point, cell);
            if (sample) {
                m_selectedBatch->appendListAreaInfo(area);
                m_selectedBatch->appendBatchSData(newSampleState(*m_detailCabinet, cell));
            } else {
                m_selectedBatch->appendListApplyAreaInfo(area);
            }
            item->setSelected(false);
            // The rectangle is relative to the cell itself, hence the origin 0, 0 and not the
            // cell's place on the card.
            item->setCellState(sample ? 1 : 2, {QRect(0, 0, cell->getWidth(), cell->getHeight())});
        }
        m_wSpin->setEnabled(false);
        m_hSpin->setEnabled(false);
    }
    // The items just used are deselected, so there is nothing left to add until the next selection
    // opens these operations again.
    setAddToApplyAreaEnabled(false, m_isScreenView);
    setAddToSampleAreaEnabled(false, m_isScreenView);
    m_wSpin->setFocusPolicy(Qt::StrongFocus);
    m_hSpin->setFocusPolicy(Qt::StrongFocus);
}

// Takes the selected batch's areas off the selected cabinets or cells and deletes them; other
// batches are not touched. For samples the state belonging to each area goes too, so that the two
// lists stay parallel.
void MultiBatchViewContentWidget::removeAreas(bool sample)
{
    if (!m_selectedBatch || (m_runningMode && sample))
        return;
    m_wSpin->setFocusPolicy(Qt::NoFocus);
    m_hSpin->setFocusPolicy(Qt::NoFocus);
    SingleBatchData* batch = m_selectedBatch;
    // Reads the list anew at every call, since each removal shifts the indexes behind it.
    auto list = [batch, sample]() { return sample ? batch->getListAreaInfo() : batch->getListApplyAreaInfo(); };
    auto takeAt
        = [batch, sample](int i) { return sample ? batch->takeListAreaInfoAt(i) : batch->takeListApplyAreaInfoAt(i); };
    const QList<MultiBatchGraphicsItem*> items = selectedItems();
    if (m_isScreenView) {
        for (MultiBatchGraphicsItem* item : items) {
            CabinetInfo* c = item->getCabinetInfo();
            if (!c)
                continue;
            const QList<ScanBoardSelectedAreaInfo*> onCabinet = getAreasOfCabinet(c, list());
            QList<BatchStateData*> states;
            if (sample)
                for (ScanBoardSelectedAreaInfo* a : onCabinet) {
                    // The states are noted as pointers while area and state still share an index.
                    // With areas at 2 and 5, taking the first moves the second to 4 while its
                    // state is still at 5, so finding states by area index after the deletion
                    // would take the wrong one.
                    const int i = list().indexOf(a);
                    // Guards against a state list shorter than the area list; such an area is
                    // removed alone.
                    if (i >= 0 && i < batch->getBatchSData().size())
                        states << batch->getBatchSData().at(i);
                }
            for (ScanBoardSelectedAreaInfo* a : onCabinet)
                delete takeAt(list().indexOf(a));
            for (BatchStateData* s : qAsConst(states))
                delete batch->takeBatchSDataAt(batch->getBatchSData().indexOf(s));
            item->setSelected(false);
            // State 0 is the unmarked one: the whole rectangle is handed back to it, as 1 is used
            // for samples and 2 for applies.
            item->setStateRects(0, {QRect(0, 0, int(c->getWidth()), int(c->getHeight()))});
            setDetailForwarding(item, true);
        }
    } else if (m_detailCabinet) {
        for (MultiBatchGraphicsItem* item : items) {
            LampPanelInfo* cell = item->getLampPanelInfo();
            if (!cell)
                continue;
            // The area is recognised by its exact rectangle on this card, so it must have been
            // made with the same cell size as the grid now shown.
            const QRect wanted = cellRect(*cell);
            const QList<ScanBoardSelectedAreaInfo*> current = list();
            for (int i = 0; i < current.size(); ++i) {
                if (liesOnCabinet(*current[i], *m_detailCabinet) && firstRect(*current[i]) == wanted) {
                    // The state is taken at the same index, which still fits because only the area
                    // list has been shortened so far. The loop ends at once: the copy in current
                    // no longer matches the batch's list, and a second removal by its indexes
                    // would hit a neighbour.
                    delete takeAt(i);
                    if (sample)
                        delete batch->takeBatchSDataAt(i);
                    break;
                }
            }
            item->setSelected(false);
            item->setCellState(0, {QRect(0, 0, cell->getWidth(), cell->getHeight())});
        }
        // The last area on the cabinet may just have gone, in which case the cell size can be
        // chosen again.
        updateSpinBoxesForDetail();
    }
    setRemoveApplyAreaEnabled(false, m_isScreenView);
    setRemoveSampleAreaEnabled(false, m_isScreenView);
    // Repaints from the lists as they are now, for the selected batch and the others. It comes
    // before the size boxes accept focus again, after the operations have been switched off.
    refreshAllAreaStates();
    m_wSpin->setFocusPolicy(Qt::StrongFocus);
    m_hSpin->setFocusPolicy(Qt::StrongFocus);
}

void MultiBatchViewContentWidget::slot_addToSmapleAreaClicked()
{
    addArea(true);
}

void MultiBatchViewContentWidget::slot_addToApplyAreaClicked()
{
    addArea(false);
}

void MultiBatchViewContentWidget::slot_removeSampleAreaClicked()
{
    removeAreas(true);
}

void MultiBatchViewContentWidget::slot_removeApplyAreaClicked()
{
    removeAreas(false);
}

// Decides which area operations are offered for the current selection and reports the selected
// rectangles. Areas of all batches are first sorted by card, so each selected item is compared
// only with those on its own card, then decideOperations() weighs the hits together with the run's
// state.
void MultiBatchViewContentWidget::slot_itemSelected()
{
    rereadSelectedBatch();
    const QList<MultiBatchGraphicsItem*> items = selectedItems();
    HitFlags hits;
    // Every batch's areas by card, once: own samples, own applies, the other
    // batches' samples and applies.
    m_areaStates.sync(*m_screenScene);
    MultiBatchAreaStates::Gather& g = gatherScratch();
    g.reset(4, m_areaStates.slotCount());
    auto gather = [&](int channel, const QList<ScanBoardSelectedAreaInfo*>& areas) {
        const std::vector<int>& cardSlots = m_areaStates.slotsOf(areas);
        for (int i = 0; i < areas.size(); ++i)
            if (const ScanBoardSelectedAreaInfo* a = areas.at(i))
                g.add(channel, cardSlots[size_t(i)], firstRect(*a));
    };
    if (m_selectedBatch) {
        gather(0, m_selectedBatch->getListAreaInfo());
        gather(1, m_selectedBatch->getListApplyAreaInfo());
    }
    for (SingleBatchData* other : otherBatches()) {
        gather(2, other->getListAreaInfo());
        gather(3, other->getListApplyAreaInfo());
    }
    g.finish();
    // No area on any card of the page: nothing can be hit.
    for (MultiBatchGraphicsItem* item : g.isEmpty() ? QList<MultiBatchGraphicsItem*>() : items) {
        CabinetInfo* c = item->getCabinetInfo();
        if (!c)
            continue;
        QRect r;
        QPoint shift;
        if (m_isScreenView) {
            r = QRect(c->getPositionX(), c->getPositionY(), int(c->getWidth()), int(c->getHeight()));
            // Stored rectangles are relative to their card, so they are moved to where the item's
            // rectangle is given. A cabinet at (128, 0) turns an area (16, 16, 16, 16) into (144,
            // 16, 16, 16), which lies inside it and counts as a hit.
            shift = QPoint(c->getPositionX(), c->getPositionY());
        } else if (LampPanelInfo* cell = item->getLampPanelInfo()) {
            r = QRect(cell->getX(), cell->getY(), cell->getWidth(), cell->getHeight());
            // Cells are placed with CellOrigin added on both axes, so the areas get the same shift
            // before the two are compared. An item without a cell keeps a null rectangle, which
            // intersects nothing.
            shift = QPoint(CellOrigin, CellOrigin);
        }
        const int slot = m_areaStates.slotOfCabinet(*c);
        auto touches = [&](int channel) {
            int count = 0;
            const QRect* rects = g.rects(channel, slot, &count);
            for (int k = 0; k < count; ++k)
                if (r.intersects(rects[k].translated(shift)))
                    return true;
            return false;
        };
        // Hits add up over all selected items, and a flag once set is not tested again.
        hits.sample = hits.sample || touches(0);
        hits.apply = hits.apply || touches(1);
        hits.otherSample = hits.otherSample || touches(2);
        hits.otherApply = hits.otherApply || touches(3);
    }
    qCDebug(lcMultiBatch) << "isSampleInsert............" << hits.sample;
    qCDebug(lcMultiBatch) << "isApplyInsert............" << hits.apply;
    qCDebug(lcMultiBatch) << "isotherSampleInsert............" << hits.otherSample;
    qCDebug(lcMultiBatch) << "isOtherApplyInsert............" << hits.otherApply;
    const bool runUnderWay = BatchModelManager::getInstance()->getOpreType() == BatchModelManager::ResumedAdjustment;
    const Operations ops = decideOperations(!items.isEmpty(), m_selectedBatch != nullptr, hits, m_adjustmentStarted,
                                            runUnderWay, m_runningMode);
    setOperations(ops.addToSample, ops.addToApply, ops.removeSample, ops.removeApply, m_isScreenView);
    if (runUnderWay) {
        // While an adjustment is resumed the sample entries are closed in both menus, not only in
        // that of the view shown.
        for (bool screen : {true, false}) {
            (screen ? m_screenScene : m_detailScene)->setAddToSampleAreaActionEnabled(false);
            (screen ? m_screenScene : m_detailScene)->setRemoveSampleAreaActionEnabled(false);
        }
    }

    // The second part turns the selection into rectangles for signal_selectArea; items without a
    // cabinet, or in the detail view without a cell, contribute none.
    DevicePoints points;
    QList<QRect> rects;
    for (MultiBatchGraphicsItem* item : items) {
        CabinetInfo* c = item->getCabinetInfo();
        if (!c)
            continue;
        const QPoint p = points.of(c);
        if (m_isScreenView) {
            rects << QRect(devicePicturePosition(*c, p), QSize(int(c->getWidth()), int(c->getHeight())));
        } else if (LampPanelInfo* cell = item->getLampPanelInfo()) {
            // The cell's place on the card, without the grid's origin, is added to the cabinet's
            // position; the device origin and both offsets are taken off. With position 256, a
            // cell 16 to the right of CellOrigin, a device origin of 100 and no offsets, x becomes
            // 256 + 16 - 100 = 172.
            const int x
                = c->getPositionX() + (cell->getX() - CellOrigin - p.x()) - c->getOffsetX() - c->getScreenOffsetX();
            const int y
                = c->getPositionY() + (cell->getY() - CellOrigin - p.y()) - c->getOffsetY() - c->getScreenOffsetY();
            rects << QRect(x, y, cell->getWidth(), cell->getHeight());
        }
    }
    // Also emitted with an empty list when nothing is selected, so that a receiver learns that the
    // previous rectangles no longer hold.
    emit signal_selectArea(rects);
}

void MultiBatchViewContentWidget::slot_itemDoubleClick(MultiBatchGraphicsItem* item, CabinetInfo* cabinet)
{
    if (!cabinet)
        return;
    // Set before the fit and the operations below, which act on whichever view this flag names.
    m_isScreenView = false;
    m_detailCabinet = cabinet;
    m_detailItem = item;
    m_areaSizeBar->show();
    m_detailView->show();
    m_return->show();
    m_returnSplit->show();
    m_screenView->hide();
    setOperations(false, false, false, false, false);
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    // Numbers are shown counted from 1: device 0, port 1 and connection 2 read (1-2-3). A cabinet
    // without a device gets -1 here and so shows 0.
    const int deviceIndex = device ? int(device->getDeviceID()) : -1;
    m_receiveCardValue->setText(QStringLiteral("(%1-%2-%3)")
                                    .arg(deviceIndex + 1)
                                    .arg(int(cabinet->getUnPortID()) + 1)
                                    .arg(int(cabinet->getUnConnectID()) + 1));
    m_xValue->setText(QString::number(cabinet->getPositionX()));
    m_yValue->setText(QString::number(cabinet->getPositionY()));
    m_wValue->setText(QString::number(cabinet->getWidth()));
    m_hValue->setText(QString::number(cabinet->getHeight()));
    // A cabinet without its record, or with a size below the smallest cell,
    // shows the default grid rather than failing.
    int areaWidth = DefaultAreaSize;
    int areaHeight = DefaultAreaSize;
    if (const ScannerBoardInfo* info = BatchModelManager::getInstance()->getScannerBoardInfo(cabinet)) {
        // Raises a stored size that is too small to the default, so a record holding 0 cannot lead
        // to cells without extent.
        areaWidth = std::max(DefaultAreaSize, info->getAreaWidth());
        areaHeight = std::max(DefaultAreaSize, info->getAreaHeight());
    } else {
        qCWarning(lcMultiBatch) << "multi-batch page: no card record for the cabinet, default area size";
    }
    // The range has to come before the value, because a spin box clamps what it is given: with the
    // initial range of 16 to 16, a width of 32 would be cut back to 16. Setting the value in code
    // emits no editingFinished, so the cells are built once, by the call below.
    m_wSpin->setRange(DefaultAreaSize, std::max(DefaultAreaSize, int(cabinet->getWidth())));
    m_hSpin->setRange(DefaultAreaSize, std::max(DefaultAreaSize, int(cabinet->getHeight())));
    m_wSpin->setValue(areaWidth);
    m_hSpin->setValue(areaHeight);
    createAreaCells(areaWidth, areaHeight, int(cabinet->getWidth()), int(cabinet->getHeight()));
    // The detail view has just been shown: its size must be laid out before it is fitted.
    layout()->activate();
    slot_zoomToFitToolButtonClicked();
    // The fit centres the view; the scroll bars are then put back to the start so that the grid's
    // beginning is in sight.
    m_detailView->horizontalScrollBar()->setValue(0);
    m_detailView->verticalScrollBar()->setValue(0);
    updateSpinBoxesForDetail();
}

// ---- painting the areas ----------------------------------------------------

void MultiBatchViewContentWidget::showBatchAreaStates(SingleBatchData* batch, int sampleState, int applyState)
{
    if (!batch)
        return;
    const QList<ScanBoardSelectedAreaInfo*> samples = batch->getListAreaInfo();
    const QList<ScanBoardSelectedAreaInfo*> applies = batch->getListApplyAreaInfo();
    // The group takes pointers to the two local copies, which live until the call returns.
    // Adjusted areas are painted in state 3 whatever states the caller chose for the other two.
    paintAreaStates({&samples}, {&applies}, {sampleState, applyState, 3});
}

void MultiBatchViewContentWidget::paintAreaStates(const QList<const QList<ScanBoardSelectedAreaInfo*>*>& samples,
                                                  const QList<const QList<ScanBoardSelectedAreaInfo*>*>& applies,
                                                  const QVector<int>& targetStates)
{
    paintAreaStates(QVector<AreaGroup>{{samples, applies, targetStates}});
}

void MultiBatchViewContentWidget::paintAreaStates(const QVector<AreaGroup>& groups)
{
    // Per item and group: the drawn sample and apply rectangles of the areas
    // of this screen on its card, and the adjusted ones of both, in the
    // lists' order; three channels per group.
    MultiBatchAreaStates& states = m_areaStates;
    states.sync(*m_screenScene);
    MultiBatchAreaStates::Gather& g = gatherScratch();
    // Group k owns channels 3k for samples, 3k + 1 for applies and 3k + 2 for the adjusted areas
    // of both. With two groups the second one uses 3, 4 and 5.
    const int channels = 3 * groups.size();
    g.reset(channels, states.slotCount());
    // An area's card slot names its screen too: this page's areas are those on a slot of its screen.
    const int screen = states.screenIndex(m_screenName);
    // One walk per list: every area to its own channel, the adjusted ones
    // also to the group's third; each channel keeps the order of its adds.
    auto gather = [&](int channel, int adjusted, const QList<const QList<ScanBoardSelectedAreaInfo*>*>& lists) {
        for (const QList<ScanBoardSelectedAreaInfo*>* list : lists) {
            // A list not seen before has its cards looked up in this walk:
            // each area is read once.
            const std::vector<int>* known = states.knownSlotsOf(*list);
            std::vector<int> found;
            if (!known)
                found.reserve(size_t(list->size()));
            for (int i = 0; i < list->size(); ++i) {
                const ScanBoardSelectedAreaInfo* a = list->at(i);
                // Null areas get the slot -1 and are still recorded. The remembered vector must
                // have one entry per list position, so the slot is stored before any area is
                // skipped.
                const int slot = known ? (*known)[size_t(i)] : (a ? states.slotOf(*a) : -1);
                if (!known)
                    found.push_back(slot);
                if (!a || !states.slotOnScreen(slot, screen) || a->SelectedRectInSB.isEmpty())
                    continue;
                const QRect drawn = MultiBatchAreaStates::drawnRect(*a);
                g.add(channel, slot, drawn);
                // An adjusted area goes into two channels, its own and the adjusted one, so the
                // item holds its rectangle under both states.
                if (a->IsAreaApplied)
                    g.add(adjusted, slot, drawn);
            }
            if (!known)
                states.remember(*list, std::move(found));
        }
    };
    for (int k = 0; k < groups.size(); ++k) {
        gather(3 * k, 3 * k + 2, groups.at(k).samples);
        gather(3 * k + 1, 3 * k + 2, groups.at(k).applies);
    }
    // From here on the channels are only read.
    g.finish();
    const QList<MultiBatchGraphicsItem*>& items = states.items();
    std::vector<MultiBatchAreaStates::Lists> lists{size_t(channels)};
    std::vector<int> targets;
    // Worked out once instead of per item: channel 4 belongs to group 1 at position 1, which for
    // targets {1, 2, 3} is state 2.
    for (int c = 0; c < channels; ++c)
        targets.push_back(groups.at(c / 3).targetStates.value(c % 3, -1));
    for (int i = 0; i < items.size(); ++i) {
        MultiBatchGraphicsItem* item = items.at(i);
        if (!item->getCabinetInfo())
            continue;
        const int slot = states.itemSlot(i);
        for (int c = 0; c < channels; ++c) {
            int count = 0;
            const QRect* rects = g.rects(c, slot, &count);
            const int target = targets[size_t(c)];
            // Neighbouring cards mostly hold the very list set last: comparing
            // with it reads no rectangle of the item.
            MultiBatchAreaStates::Lists& shared = lists[size_t(c)];
            // The item's present list is compared first and set only if it differs. Zero
            // rectangles are compared like any other count, and that is how the paint of removed
            // areas disappears.
            const QList<QRect>& have = item->stateRectList(target);
            if (shared.holds(have, rects, count))
                continue;
            if (!MultiBatchAreaStates::same(have, rects, count))
                item->setStateRects(target, shared.of(rects, count));
        }
    }
}

void MultiBatchViewContentWidget::refreshSelectedBatchAreas()
{
    // The batch selected in the model may be another one than at the last call, and
    // showBatchAreaStates() does nothing when there is none.
    rereadSelectedBatch();
    showBatchAreaStates(m_selectedBatch, 1, 2);
}

void MultiBatchViewContentWidget::refreshAllAreaStates()
{
    rereadSelectedBatch();
    // Copies keep the lists alive while they are walked.
    std::vector<QList<ScanBoardSelectedAreaInfo*>> lists;
    const QList<SingleBatchData*> others = otherBatches();
    // Needed for correctness, not only for speed: the groups keep pointers to the elements, and a
    // vector that grew would move them. Two lists are added per batch, so 3 other batches reserve
    // exactly the 6 that are used.
    lists.reserve(size_t(others.size()) * 2);
    QList<const QList<ScanBoardSelectedAreaInfo*>*> otherSamples;
    QList<const QList<ScanBoardSelectedAreaInfo*>*> otherApplies;
    for (SingleBatchData* other : others) {
        lists.push_back(other->getListAreaInfo());
        otherSamples << &lists.back();
        lists.push_back(other->getListApplyAreaInfo());
        otherApplies << &lists.back();
    }
    // The selected batch's own states in the same pass over the items.
    QVector<AreaGroup> groups{{otherSamples, otherApplies, {4, 5, 6}}};
    // Declared outside the condition below, because the group holds their addresses until
    // paintAreaStates() has finished.
    const QList<ScanBoardSelectedAreaInfo*> samples
        = m_selectedBatch ? m_selectedBatch->getListAreaInfo() : QList<ScanBoardSelectedAreaInfo*>();
    const QList<ScanBoardSelectedAreaInfo*> applies
        = m_selectedBatch ? m_selectedBatch->getListApplyAreaInfo() : QList<ScanBoardSelectedAreaInfo*>();
    if (m_selectedBatch)
        groups.append({{&samples}, {&applies}, {1, 2, 3}});
    paintAreaStates(groups);
}

// Brings painted states and coverage up to date together, with MultiBatchAreaRefresh working on
// the items through the ItemCards adapter. It reports the indexes of the items that changed, and
// only then is a repaint requested.
void MultiBatchViewContentWidget::refreshAllStates()
{
    rereadSelectedBatch();
    MultiBatchAreaStates& states = m_areaStates;
    states.sync(*m_screenScene);
    const QList<MultiBatchGraphicsItem*>& items = states.items();
    ItemCards cards(items);
    // Both limits must be exceeded for the repaint of the whole scene. With 400 items, 100 changes
    // are updated one by one and 101 repaint the scene; with 50 items, even 50 changes are updated
    // singly, as they do not exceed 64.
    const std::vector<int> changed
        = MultiBatchAreaRefresh::refresh(states, m_screenName, m_selectedBatch, otherBatches(), cards);
    // Where many items changed, one repaint of the scene: a request per item
    // reads each one's toolkit record now and again when the scene collects
    // the requests, and the view repaints nearly everything anyway.
    if (changed.size() > 64 && changed.size() * 4 > size_t(items.size()))
        m_screenScene->update();
    else
        for (const int i : changed)
            items.at(i)->update();
}

void MultiBatchViewContentWidget::updateItemAreaState(MultiBatchGraphicsItem* item, CabinetInfo* cabinet)
{
    // Indexes the areas of all batches for this one item. Code that updates several items should
    // build the indexes once and pass them to the other overload.
    updateItemAreaState(item, cabinet, areaIndexes());
}

void MultiBatchViewContentWidget::updateItemAreaState(MultiBatchGraphicsItem* item, CabinetInfo* cabinet,
                                                      const AreaIndexes& indexes)
{
    if (!item || !cabinet)
        return;
    const QString key = cardKey(*cabinet);
    // A card without areas has no entry, and value() then gives an empty list.
    const QList<ScanBoardSelectedAreaInfo*> ownSamples = indexes.samples.value(key);
    const QList<ScanBoardSelectedAreaInfo*> ownApplies = indexes.applies.value(key);
    // Drawn as showBatchAreaStates draws them: this screen's areas only, a
    // whole card from its origin whatever offset it was stored with.
    const QList<QRect> samples = getAreaRects(getAreasOfScreen(ownSamples), false);
    const QList<QRect> applies = getAreaRects(getAreasOfScreen(ownApplies), false);
    // The coverage counts every area on the card, each as drawn.
    QList<QRect> all;
    for (const QList<ScanBoardSelectedAreaInfo*>& areas : {ownSamples, ownApplies, indexes.others.value(key)})
        for (ScanBoardSelectedAreaInfo* a : areas)
            all << MultiBatchAreaStates::drawnRect(*a);
    // Only states that have areas are set; an empty list leaves the item's earlier paint as it is.
    // After a removal the item must therefore be repainted by refreshAllAreaStates() or
    // refreshAllStates().
    if (!samples.isEmpty())
        item->setStateRects(1, samples);
    if (!applies.isEmpty())
        item->setStateRects(2, applies);
    // Covered means every pixel: overlapping areas count once.
    const bool covered = MultiBatchViewMath::coversWhole(all, int(cabinet->getWidth()), int(cabinet->getHeight()));
    setDetailForwarding(item, !covered);
}
