/*
 * Builds and runs the zoomable view of the adjust zones: a scene of zone items, a floating tool
 * bar and a notice bar. slot_addCabinetItem fills the scene; data changes leave as a signal that
 * each zone item filters by number, and what the lines report comes back through the items or the
 * scene as signals of this widget. Zoom is kept as a level from which applyZoom derives the view's
 * scale. The batch methods walk the scene's lines to select, clear or restrict them.
 */
#include "SeamRectZoneViewWidget.h"

#include "AdjustRectZone.h"
#include "RectZoneViewScene.h"
#include "SeamGraphicsView.h"
#include "SeamRectZoneItem.h"
#include "SeamRectZoneLineItem.h"

#include "CabinetInfo.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using Seam = SeamAdjustDataInLine;

// Stands outside the unnamed namespace because Q_INIT_RESOURCE does not work inside a namespace.
static void initZoneViewResources()
{
    Q_INIT_RESOURCE(seam);
}

namespace {

// A single arg call fills all three places, so the stem zoomin yields zoomin_normal, zoomin_hover
// and zoomin_pressed.
QString buttonStyle(const QString& stem)
{
    return QStringLiteral("QToolButton{border-image: url(:/Resource/Image/Seam/%1_normal.png);}"
                          "QToolButton:hover{border-image: url(:/Resource/Image/Seam/%1_hover.png);}"
                          "QToolButton:pressed{border-image: url(:/Resource/Image/Seam/%1_pressed.png);}")
        .arg(stem);
}

// Needs four pictures for a stem, one more than buttonStyle: the fold buttons also have a disabled
// look.
QString foldStyle(const QString& stem)
{
    return QStringLiteral("QToolButton{border-image: url(':/Resource/Image/Seam/%1_normal@2x.png');}"
                          "QToolButton:hover{border-image: url(':/Resource/Image/Seam/%1_hover@2x.png');}"
                          "QToolButton:pressed{border-image: url(':/Resource/Image/Seam/%1_pressed@2x.png');}"
                          "QToolButton:disabled{border-image: url(':/Resource/Image/Seam/%1_disable@2x.png');}")
        .arg(stem);
}

} // namespace

SeamRectZoneViewWidget::SeamRectZoneViewWidget(const QString& screenId, QWidget* parent)
    : QWidget(parent)
    , m_screenId(screenId)
{
    // Must run before the style sheet below is opened and before a button asks for its picture,
    // since both come from the resource file.
    initZoneViewResources();
    QFile style(QStringLiteral(":/qss/seamadjustment.css"));
    // A sheet that cannot be opened is not an error; the scroll bars then simply go without it.
    if (style.open(QIODevice::ReadOnly | QIODevice::Text))
        m_scrollBarStyle = QString::fromUtf8(style.readAll());

    m_scene = new RectZoneViewScene(this);
    m_scene->setBackgroundBrush(QColor(91, 96, 106));

    m_hoverBar = new QFrame(this);
    m_hoverBar->setFixedHeight(22);
    m_hoverBar->setStyleSheet(QStringLiteral("background:rgb(227,227,188);font:SimuSun Arial;"));
    auto* hoverLayout = new QHBoxLayout(m_hoverBar);
    hoverLayout->setSpacing(10);
    hoverLayout->setContentsMargins(13, 0, 13, 0);
    auto* hoverIcon = new QLabel(m_hoverBar);
    hoverIcon->setFixedSize(16, 16);
    hoverIcon->setStyleSheet(QStringLiteral("border-image:url(:/Resource/Image/hoverBar/question.png);"));
    auto* hoverText = new QLabel(tr("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"), m_hoverBar);
    auto* hoverClose = new QToolButton(m_hoverBar);
    hoverClose->setFixedSize(8, 8);
    hoverClose->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Image/hoverBar/closed_normal.png);}"
                       "QToolButton:pressed{border-image: url(:/Resource/Image/hoverBar/closed_pressed.png);}"));
    connect(hoverClose, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_closeHoverBar);
    hoverLayout->addWidget(hoverIcon);
    hoverLayout->addWidget(hoverText);
    hoverLayout->addStretch();
    hoverLayout->addWidget(hoverClose);
    m_hoverBar->hide();

    m_view = new SeamGraphicsView(this);
    m_view->setScene(m_scene);
    m_view->setStyleSheet(QStringLiteral("background-color:rgb(60,65,71);border:none;font:SimSun Arial;"));
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setCursor(Qt::ArrowCursor);
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    for (QScrollBar* bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_scrollBarStyle);
    }
    auto* viewGrid = new QGridLayout;
    viewGrid->setContentsMargins(0, 0, 0, 0);
    viewGrid->addWidget(m_view, 0, 0);

    m_toolBar = new QFrame(this);
    m_toolBar->setFrameShape(QFrame::NoFrame);
    m_toolBar->setFixedHeight(30);
    m_toolBar->setStyleSheet(QStringLiteral("QFrame{background:rgba(44,44,44,0.9);}"));
    // Creates the buttons as children of m_toolBar, so the bar has to exist by now.
    initToolButtons();

    m_expandButton = new QToolButton(this);
    m_expandButton->setFixedSize(12, 30);
    m_expandButton->setStyleSheet(foldStyle(QStringLiteral("btn_R_xuanfu")));
    m_expandButton->hide();
    m_collapseButton = new QToolButton(this);
    m_collapseButton->setFixedSize(12, 30);
    m_collapseButton->setStyleSheet(foldStyle(QStringLiteral("btn_L_xuanfu")));
    connect(m_expandButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_showToolBtns);
    connect(m_collapseButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_showToolBtns);

    auto* toolLayout = new QHBoxLayout;
    toolLayout->setSpacing(0);
    toolLayout->addStretch();
    toolLayout->addWidget(m_expandButton);
    toolLayout->addWidget(m_collapseButton);
    toolLayout->addWidget(m_toolBar);
    toolLayout->setAlignment(Qt::AlignRight);

    // Both layouts share cell (0, 0), which lets the tools lie over the view instead of taking
    // height from it.
    auto* overlay = new QGridLayout;
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addLayout(viewGrid, 0, 0);
    overlay->addLayout(toolLayout, 0, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hoverBar);
    layout->addLayout(overlay);
    // The view joined the widget with the layout: the tool bar floats above it.
    m_expandButton->raise();
    m_collapseButton->raise();
    m_toolBar->raise();

    m_view->resetTransform();

    // The scene owns the undo history; its state is copied into this widget so that the main
    // actions can be refreshed.
    connect(m_scene->undoStack(), &QUndoStack::canUndoChanged, this, &SeamRectZoneViewWidget::slot_canUndo);
    connect(m_scene->undoStack(), &QUndoStack::canRedoChanged, this, &SeamRectZoneViewWidget::slot_canRedo);
    // Signals connected to signals: whatever the scene reports goes straight on to the listeners
    // of this widget.
    connect(m_scene, &RectZoneViewScene::signal_clearSelectItems, this, &SeamRectZoneViewWidget::signal_clearSelectItems);
    connect(m_scene, &RectZoneViewScene::signal_adjustValue, this, &SeamRectZoneViewWidget::signal_adjustValue);
    connect(m_scene, &RectZoneViewScene::signal_dashLine, this, &SeamRectZoneViewWidget::signal_dashLine);

    // These timers repeat the zoom step while a button is held. They have no parent, so the
    // destructor deletes them.
    m_shrinkTimer = new QTimer;
    m_shrinkTimer->setInterval(100);
    connect(m_shrinkTimer, &QTimer::timeout, this, &SeamRectZoneViewWidget::slot_ZoomIn);
    m_enlargeTimer = new QTimer;
    m_enlargeTimer->setInterval(100);
    connect(m_enlargeTimer, &QTimer::timeout, this, &SeamRectZoneViewWidget::slot_ZoomOut);

    // The filters let a double click close the notice bar and keep arrow keys from moving the
    // scroll bars; see eventFilter.
    m_hoverBar->installEventFilter(this);
    m_view->horizontalScrollBar()->installEventFilter(this);
    m_view->verticalScrollBar()->installEventFilter(this);
}

// The view goes before the scene it shows. Both are deleted by hand ahead of the base destructor,
// which is fine with Qt because a deleted child leaves its parent's list.
SeamRectZoneViewWidget::~SeamRectZoneViewWidget()
{
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
    delete m_shrinkTimer;
    delete m_enlargeTimer;
}

void SeamRectZoneViewWidget::initToolButtons()
{
    auto* layout = new QHBoxLayout(m_toolBar);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 12, 0);
    auto makeButton = [this](const QString& tip, const QString& stem) {
        auto* button = new QToolButton(m_toolBar);
        button->setToolTip(tip);
        button->setFixedSize(m_buttonSize, m_buttonSize);
        button->setStyleSheet(buttonStyle(stem));
        return button;
    };
    // The picture stems and slot names run opposite to the usual words: zoomin and slot_ZoomIn
    // belong to shrinking, zoomout and slot_ZoomOut to enlarging. Keep the pairs together when
    // changing one of them.
    m_shrinkButton = makeButton(tr("缩小"), QStringLiteral("zoomin"));
    m_enlargeButton = makeButton(tr("放大"), QStringLiteral("zoomout"));
    // The standard zoom-in keys enlarge, zoom-out keys shrink.
    m_shrinkButton->setShortcut(QKeySequence::ZoomOut);
    m_enlargeButton->setShortcut(QKeySequence::ZoomIn);
    for (QToolButton* button : {m_shrinkButton, m_enlargeButton}) {
        // The timer first fires after 100 ms, so a quick click zooms only once, through clicked.
        // Holding for 350 ms gives three timer steps and one more from the click on release.
        connect(button, &QToolButton::pressed, this, &SeamRectZoneViewWidget::slot_startTimer);
        connect(button, &QToolButton::released, this, &SeamRectZoneViewWidget::slot_stopTimer);
    }
    connect(m_shrinkButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_ZoomIn);
    connect(m_enlargeButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_ZoomOut);
    auto* separator = new QLabel(m_toolBar);
    separator->setFixedSize(1, 20);
    separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    m_scaleButton = makeButton(QStringLiteral("1:1"), QStringLiteral("1-1"));
    m_fitButton = makeButton(tr("自适应"), QStringLiteral("scale"));
    connect(m_scaleButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_Scale);
    connect(m_fitButton, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_Adjust);
    layout->addWidget(m_shrinkButton);
    layout->addWidget(m_enlargeButton);
    layout->addWidget(separator);
    layout->addWidget(m_scaleButton);
    layout->addWidget(m_fitButton);
}

double SeamRectZoneViewWidget::currentScale() const
{
    // One factor is enough, as applyZoom scales both directions alike and slot_Adjust fits with
    // the aspect ratio kept.
    return m_view->transform().m11();
}

// The level is logarithmic, so equal steps change the size by equal ratios. Each 50 levels double
// the scale: 0 gives 1, 50 gives 2, 100 gives 4 and -100 gives 0.25.
void SeamRectZoneViewWidget::applyZoom()
{
    const double scale = std::pow(2.0, m_zoomLevel / 50.0);
    m_view->setTransform(QTransform::fromScale(scale, scale));
}

void SeamRectZoneViewWidget::decreaseZoom(int step)
{
    // The limit is tested before the step, so a step of 2 from -100 still goes to -102 and the
    // next one is refused. A step of 0 always passes and just applies the present level.
    if (m_zoomLevel < -100 && step != 0)
        return;
    m_zoomLevel -= step;
    applyZoom();
}

void SeamRectZoneViewWidget::increaseZoom(int step)
{
    // Mirrors decreaseZoom at the upper end. A level below -100, as a fit can leave it, does not
    // block the way back up.
    if (m_zoomLevel > 100 && step != 0)
        return;
    m_zoomLevel += step;
    applyZoom();
}

void SeamRectZoneViewWidget::slot_addCabinetItem(QObject*, QList<AdjustRectZone*> zones)
{
    // clear deletes the zone items, so the scene's pointer to the current one has to be reset with
    // it. The zones belong to others and stay alive.
    m_scene->clear();
    m_scene->m_pCurSeamRectZoneItem = nullptr;
    for (AdjustRectZone* zone : qAsConst(zones)) {
        if (!zone)
            continue;
        const QString rectNum = zone->getRectNum();
        // A hyphen in the number marks a split part, so a zone numbered 3-1 gets the thicker
        // lines.
        auto* item = new SeamRectZoneItem(zone->getWidth(), zone->getHeight(), rectNum,
                                          rectNum.contains(QLatin1Char('-')), nullptr);
        // Each item hears each change and picks out its own by number. The connections end by
        // themselves when the item is deleted.
        connect(this, &SeamRectZoneViewWidget::signal_adjustRectZoneDataChange, item,
                &SeamRectZoneItem::slot_adjustRectZoneDataChange);
        connect(item, &SeamRectZoneItem::signal_doubleClickSpliteCabinet, this,
                &SeamRectZoneViewWidget::signal_doubleClickRectZoneItem);
        connect(item, &SeamRectZoneItem::signal_modifyValueToLine, this, &SeamRectZoneViewWidget::slot_modifyValueToLine);
        connect(item, &SeamRectZoneItem::signal_adjustValue, this, &SeamRectZoneViewWidget::signal_adjustValue);
        connect(item, &SeamRectZoneItem::signal_dashLine, this, &SeamRectZoneViewWidget::signal_dashLine);
        const CabinetInfo* cabinet = zone->getCabinetInfo();
        const int x = cabinet ? cabinet->getPositionX() : 0;
        const int y = cabinet ? cabinet->getPositionY() : 0;
        // Scene position is the cabinet's position plus the zone's offset inside it: a cabinet at
        // x 256 with a zone at 64 puts the item at 320. Without a cabinet the offset alone counts.
        item->setPos(x + zone->getXInCab(), y + zone->getYInCab());
        // The lines are built before addItem, so the item is complete when itemChange registers it
        // with the scene.
        item->setAdjustRectZone(zone);
        m_scene->addItem(item);
    }
}

void SeamRectZoneViewWidget::slot_rectZoneRemoved(QObject*, AdjustRectZone* zone)
{
    if (!zone)
        return;
    // Items are matched by number and not by pointer, and the loop runs on after a hit, so every
    // item with that number goes.
    const QString rectNum = zone->getRectNum();
    for (SeamRectZoneItem* item : m_scene->zoneItems()) {
        const AdjustRectZone* own = item->getAdjustRectZone();
        if (!own || own->getRectNum() != rectNum)
            continue;
        // The current item must be forgotten before it is deleted, or the scene would be left with
        // a dangling pointer.
        if (m_scene->m_pCurSeamRectZoneItem == item)
            m_scene->m_pCurSeamRectZoneItem = nullptr;
        // Leaving the scene makes itemChange unregister the item; its destructor then finds no
        // scene and does not unregister again.
        m_scene->removeItem(item);
        delete item;
    }
}

void SeamRectZoneViewWidget::slot_rectZoneRemovedAll(QObject*)
{
    m_scene->clear();
    m_scene->m_pCurSeamRectZoneItem = nullptr;
}

void SeamRectZoneViewWidget::slot_adjustDataChange(QObject*, AdjustRectZone* zone)
{
    emit signal_adjustRectZoneDataChange(this, zone);
}

void SeamRectZoneViewWidget::slot_canUndo(bool canUndo)
{
    // Stored before the signal, so a listener that asks for the state gets the new one.
    m_canUndo = canUndo;
    emit signal_resetmainActionState();
}

void SeamRectZoneViewWidget::slot_canRedo(bool canRedo)
{
    m_canRedo = canRedo;
    emit signal_resetmainActionState();
}

void SeamRectZoneViewWidget::slot_showToolBtns()
{
    // The two fold buttons take turns: collapse shows beside the open tool bar, expand stands
    // alone when the bar is hidden.
    m_toolBarShown = !m_toolBarShown;
    m_collapseButton->setVisible(m_toolBarShown);
    m_toolBar->setVisible(m_toolBarShown);
    m_expandButton->setVisible(!m_toolBarShown);
}

void SeamRectZoneViewWidget::slot_ZoomIn()
{
    // Two levels make a factor of about 1.028, so 25 steps halve the size. With the button held
    // that takes about two and a half seconds.
    decreaseZoom(2);
}

void SeamRectZoneViewWidget::slot_ZoomOut()
{
    increaseZoom(2);
}

void SeamRectZoneViewWidget::slot_Scale()
{
    m_view->resetTransform();
    m_zoomLevel = 1.0;
    m_fitScale = 1.0;
}

// The area slot_Adjust fits: the zones with a margin of 200, kept within 0 to 30000 in both
// directions. A single 128 by 128 zone at (100, 100) gives x and y 0 (from -100) and a width and
// height of 428. No zones give an empty rectangle.
QRectF SeamRectZoneViewWidget::zonesBoundingRect() const
{
    const QList<SeamRectZoneItem*> zones = m_scene->zoneItems();
    if (zones.isEmpty())
        return QRectF(0, 0, 0, 0);
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const SeamRectZoneItem* item : zones) {
        const QPointF p = item->scenePos();
        const QRectF b = item->boundingRect();
        const double r = p.x() + b.x() + b.width();
        const double d = p.y() + b.y() + b.height();
        // The first zone sets all four limits; starting from the zeros would pull the area to the
        // origin even when the zones lie far from it.
        if (first) {
            left = p.x();
            top = p.y();
            right = r;
            bottom = d;
            first = false;
            continue;
        }
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, r);
        bottom = std::max(bottom, d);
    }
    const double x = std::max(left - 200, 0.0);
    const double y = std::max(top - 200, 0.0);
    const double r = std::min(right + 200, 30000.0);
    const double d = std::min(bottom + 200, 30000.0);
    return QRectF(x, y, r - x, d - y);
}

void SeamRectZoneViewWidget::slot_Adjust()
{
    const QRectF rect = zonesBoundingRect();
    // fitInView does nothing with a null rectangle, so without zones the branch below sets the
    // level itself.
    m_view->fitInView(rect, Qt::KeepAspectRatio);
    if (rect.width() == 0 && rect.height() == 0) {
        m_zoomLevel = 1.0;
        m_fitScale = 1.0;
    } else {
        // The level is worked back from the fitted scale, so that later zoom steps start from what
        // is seen. A scale of 0.5 gives 50 * log2(0.5) = -50. Scales under 0.1 are raised to 0.1,
        // about level -166.
        const double s = std::max(std::abs(m_view->transform().m11()), 0.1);
        m_fitScale = s;
        m_zoomLevel = 50.0 * std::log2(s);
    }
    // A step of 0 passes the zoom limits, so a fit at a level such as -166 is applied as well.
    increaseZoom(0);
}

void SeamRectZoneViewWidget::slot_startTimer()
{
    // Both buttons share this slot, and sender() tells them apart. It only works when called
    // through a signal; a direct call starts no timer.
    if (sender() == m_shrinkButton)
        m_shrinkTimer->start();
    else if (sender() == m_enlargeButton)
        m_enlargeTimer->start();
}

void SeamRectZoneViewWidget::slot_stopTimer()
{
    if (sender() == m_shrinkButton)
        m_shrinkTimer->stop();
    else if (sender() == m_enlargeButton)
        m_enlargeTimer->stop();
}

void SeamRectZoneViewWidget::slot_modifyValueToLine(double value)
{
    // Edges come before their corners, in the same grouping that a mouse press uses.
    static const Seam::SeamType order[8] = {Seam::TopBorder,    Seam::LeftTopPos,     Seam::RightTopPos,
                                            Seam::BottomBorder, Seam::LeftBottomPos,  Seam::RightBottomPos,
                                            Seam::LeftBorder,   Seam::RightBorder};
    for (SeamRectZoneItem* item : m_scene->zoneItems()) {
        // Makes each line a target of its zone, apart from those the select mode has switched off.
        // Each line selected this way also emits its own stored value through signal_adjustValue.
        for (Seam::SeamType type : order)
            item->selectLine(type, true);
    }
    // Sent last, when the targets are in place and the lines have reported their old values, so
    // the value to apply is the final word.
    emit signal_modifyValueToLine(value);
}

void SeamRectZoneViewWidget::slot_closeHoverBar()
{
    m_hoverBar->hide();
}

void SeamRectZoneViewWidget::setSelectMode(int mode)
{
    // The mode is held in three places, here, in the scene and in each line, and this method keeps
    // them equal. The current zone item is dropped because its lines may no longer be selectable.
    m_selectMode = mode;
    m_scene->selectMode = mode;
    m_scene->m_pCurSeamRectZoneItem = nullptr;
    for (SeamRectZoneLineItem* line : m_scene->lineItems())
        line->setSelectMode(mode);
}

void SeamRectZoneViewWidget::setSelectTwoSides(int twoSides)
{
    m_scene->selectTwoSides = twoSides;
}

void SeamRectZoneViewWidget::setDirectionKeys(int up, int down, int left, int right)
{
    m_scene->setDirectionKeys(up, down, left, right);
}

void SeamRectZoneViewWidget::setShortcutKeys(const QMap<int, QList<int>>& keys)
{
    // A direction without keys has none here: no stale key walks for it.
    m_shortcutKeys = keys;
    // Directions 0 to 3 are up, down, left and right. Of several codes for a direction only the
    // first reaches the scene, and a missing or empty list counts as 0.
    auto first = [&keys](int direction) {
        const QList<int> codes = keys.value(direction);
        return codes.isEmpty() ? 0 : codes.first();
    };
    m_scene->setDirectionKeys(first(0), first(1), first(2), first(3));
}

void SeamRectZoneViewWidget::handleKeyPress(QKeyEvent* event)
{
    m_scene->handleKeyPress(event);
}

void SeamRectZoneViewWidget::setViewFocus()
{
    // The order matters: the scene gets its focus in between, and this widget asks last for the
    // keyboard focus.
    m_view->setFocus(Qt::OtherFocusReason);
    m_scene->setFocus(Qt::OtherFocusReason);
    setFocus(Qt::OtherFocusReason);
}

void SeamRectZoneViewWidget::setAllLinesAdjustValue(double value)
{
    m_scene->setAllLinesAdjustValue(value);
}

// Keeps the lines in target colour selected and takes off their correction mark, with the value
// back at 1.0. Other lines and the zones' data are not touched.
void SeamRectZoneViewWidget::resetSelectedLines()
{
    for (SeamRectZoneLineItem* line : m_scene->lineItems()) {
        if (!line->isSelectedColor())
            continue;
        line->setSelected(true);
        line->setSelectedColor(true);
        line->setAdjusted(false, 1.0);
    }
    m_scene->update();
}

// Has each item read its own zone again. Since this only adds marks, clearAllAdjusted must come
// first when entries have been removed from a zone.
void SeamRectZoneViewWidget::refreshZoneItems()
{
    for (SeamRectZoneItem* item : m_scene->zoneItems())
        item->slot_adjustRectZoneDataChange(this, item->getAdjustRectZone());
}

void SeamRectZoneViewWidget::clearAllAdjusted()
{
    for (SeamRectZoneLineItem* line : m_scene->lineItems())
        line->clearAdjusted();
}

// Clears what the scene shows and leaves the targets in the zones; cancelLineTargets removes those
// as well.
void SeamRectZoneViewWidget::clearLineSelection()
{
    for (SeamRectZoneLineItem* line : m_scene->lineItems()) {
        line->setSelected(false);
        line->setSelectedColor(false);
    }
    m_scene->m_pCurSeamRectZoneItem = nullptr;
    m_scene->update();
}

void SeamRectZoneViewWidget::cancelLineTargets()
{
    for (SeamRectZoneLineItem* line : m_scene->lineItems()) {
        line->setSelected(false);
        line->setSelectedColor(false);
        // A line may have been built without a zone, and then there is no target to cancel.
        if (AdjustRectZone* zone = line->getAdjustRectZone())
            zone->cancelSeamTarget(line->getSeamType());
        line->setRestoreSelectable(false);
    }
    m_scene->m_pCurSeamRectZoneItem = nullptr;
}

bool SeamRectZoneViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true drops the key, so a focused scroll bar does not scroll on the arrow keys
        // of its own direction. Other keys go through.
        if (watched == m_view->horizontalScrollBar() && (key == Qt::Key_Left || key == Qt::Key_Right))
            return true;
        if (watched == m_view->verticalScrollBar() && (key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == m_hoverBar) {
        // The double click is not consumed: the bar hides and the event still takes its normal
        // way.
        m_hoverBar->hide();
    }
    return QWidget::eventFilter(watched, event);
}
