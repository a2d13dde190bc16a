/*
 * Shows a cabinet scene in a zoomable view with a tool bar and a scale label floating over it. The
 * scene exists from the start, while the widgets are made by build(), at once or on first need;
 * until then transform, button states and tool bar state are kept in members and applied later.
 * Buttons, wheel, pinch and timers all end in the zoom slots, which change m_zoomLevel and derive
 * the scale, transform, label and scaleChanged signal from it.
 */
#include "ScreenCanvasView.h"

#include "CabinetBaseItem.h"
#include "MonitorGraphicsView.h"
#include "ScreenCanvasScene.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// The canvas's scene is this large; fits are clipped to it.
constexpr double kSceneExtent = 30000;

// The tool bar's own look: a host's sheet names none of its buttons.
QString toolBarSheet()
{
    // The sheet selects buttons by object name, so these names must match the ones given in
    // buildToolBar().
    QString sheet;
    const QList<QPair<QString, QString>> buttons{{QStringLiteral("ZoomOutBtn"), QStringLiteral("zoomout")},
                                                 {QStringLiteral("ZoomInBtn"), QStringLiteral("zoomin")},
                                                 {QStringLiteral("RestorView"), QStringLiteral("restore")},
                                                 {QStringLiteral("ZoomToFit"), QStringLiteral("fit")}};
    for (const auto& button : buttons) {
        sheet += QStringLiteral("QToolButton#%1{border:none;border-image:url(':/resource/image/toolbar/%2_normal@2x.png');}"
                                "QToolButton#%1:hover{border-image:url(':/resource/image/toolbar/%2_hover@2x.png');}"
                                "QToolButton#%1:pressed{border-image:url(':/resource/image/toolbar/%2_pressed@2x.png');}")
                     .arg(button.first, button.second);
    }
    return sheet;
}

QString foldButtonSheet(const QString& image)
{
    return QStringLiteral("QToolButton{border:none;border-image:url(':/resource/image/toolbar/%1.png');}").arg(image);
}

QToolButton* toolButton(QWidget* parent, const QString& name, const QSize& size)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    return button;
}

} // namespace

ScreenCanvasView::ScreenCanvasView(QWidget* parent)
    : ScreenCanvasView(Build::Now, parent)
{
}

// Unless told to build now, this makes only the scene and the timers. Everything else waits for
// build().
ScreenCanvasView::ScreenCanvasView(Build when, QWidget* parent)
    : QFrame(parent)
    , m_currItemType(CabinetBaseItem::Type)
{
    m_scene = new ScreenCanvasScene;
    m_scene->setSceneRect(0, 0, kSceneExtent, kSceneExtent);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);
    m_zoomInTimer = new QTimer(this);
    m_zoomOutTimer = new QTimer(this);
    // The timers drive the same slots as the buttons, so holding a button repeats its step.
    connect(m_zoomOutTimer, &QTimer::timeout, this, &ScreenCanvasView::slot_zoomOut);
    connect(m_zoomInTimer, &QTimer::timeout, this, &ScreenCanvasView::slot_zoomIn);
    if (when == Build::Now)
        build();
}

ScreenCanvasView::~ScreenCanvasView()
{
    // The view is a child widget and outlives this body, so it must let go of the scene before the
    // scene is deleted.
    if (m_view)
        m_view->setScene(nullptr);
    delete m_scene;
}

// Can be called any number of times: an existing m_view means the work is done. The label and tool
// bar come first because buildView() puts them into its layout.
void ScreenCanvasView::build()
{
    if (m_view)
        return;
    buildScaleLabel();
    buildToolBar();
    buildView();
    // What was asked of the canvas before it had a view.
    if (!m_transform.isIdentity())
        m_view->setTransform(m_transform);
    // The can...() methods may have run before the buttons existed; their last answers are applied
    // here.
    m_zoomInBtn->setEnabled(m_zoomInEnabled);
    m_zoomOutBtn->setEnabled(m_zoomOutEnabled);
    m_restoreBtn->setEnabled(m_restoreEnabled);
    if (!m_toolBarShown)
        applyToolBarShown();
    updateLanguage();
    // Made while on screen (shown as a child, without a show of its own): what
    // is made in a visible widget stays hidden and unplaced until shown.
    if (isVisible()) {
        for (QWidget* child : {static_cast<QWidget*>(m_view), static_cast<QWidget*>(m_scaleLabel)})
            child->show();
        applyToolBarShown();
        layout()->activate();
    }
}

void ScreenCanvasView::setVisible(bool visible)
{
    // Made before the show, so that the parts are shown and laid out with it.
    if (visible)
        build();
    QFrame::setVisible(visible);
}

void ScreenCanvasView::buildScaleLabel()
{
    m_scaleLabel = new QLabel(this);
    m_scaleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Lets clicks and wheel events through to the view beneath the label.
    m_scaleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scaleLabel->setContentsMargins(16, 16, 0, 0);
    m_scaleLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(255,255,255);font:12pt \"Arial\";}"));
    m_scaleLabel->setText(scaleText());
}

// Creates the buttons without placing the tool bar itself, which buildView() does. The two fold
// buttons are children of the canvas rather than of the tool bar, so that they stay usable while
// it is hidden.
void ScreenCanvasView::buildToolBar()
{
    m_toolBar = new QFrame(this);
    m_toolBar->setObjectName(QStringLiteral("ViewContentFrame"));
    m_toolBar->setFixedHeight(30);
    m_toolBar->setStyleSheet(toolBarSheet());
    auto* row = new QHBoxLayout(m_toolBar);
    row->setSpacing(15);
    row->setContentsMargins(0, 0, 12, 0);
    m_zoomOutBtn = toolButton(m_toolBar, QStringLiteral("ZoomOutBtn"), QSize(20, 20));
    m_zoomOutBtn->setShortcut(QKeySequence::ZoomOut);
    m_zoomInBtn = toolButton(m_toolBar, QStringLiteral("ZoomInBtn"), QSize(20, 20));
    m_zoomInBtn->setShortcut(QKeySequence::ZoomIn);
    auto* separator = new QLabel(m_toolBar);
    separator->setFixedSize(1, 20);
    separator->setProperty("class", QStringLiteral("VerSionLineLabel"));
    m_restoreBtn = toolButton(m_toolBar, QStringLiteral("RestorView"), QSize(20, 20));
    m_fitBtn = toolButton(m_toolBar, QStringLiteral("ZoomToFit"), QSize(20, 20));
    row->addWidget(m_zoomOutBtn);
    row->addWidget(m_zoomInBtn);
    row->addWidget(separator);
    row->addWidget(m_restoreBtn);
    row->addWidget(m_fitBtn);
    connect(m_zoomOutBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomOut);
    connect(m_zoomInBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomIn);
    connect(m_restoreBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_restoreView);
    connect(m_fitBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomTofit);
    for (QToolButton* button : {m_zoomOutBtn, m_zoomInBtn}) {
        // The click on release adds one step to those of the timer: a hold of about 350 ms gives
        // three ticks and the click, four steps in all. A press shorter than 100 ms gives just the
        // click.
        connect(button, &QToolButton::pressed, this, &ScreenCanvasView::slot_startTimer);
        connect(button, &QToolButton::released, this, &ScreenCanvasView::slot_stopTimer);
    }

    m_shrinkBtn = toolButton(this, QStringLiteral("ContentToolBtnShrink"), QSize(12, 30));
    m_shrinkBtn->setAttribute(Qt::WA_TranslucentBackground);
    m_shrinkBtn->setStyleSheet(foldButtonSheet(QStringLiteral("shrink")));
    // The tool bar starts open, so only the other fold button shows at first.
    m_shrinkBtn->hide();
    m_noShrinkBtn = toolButton(this, QStringLiteral("ContentToolBtnNoShrink"), QSize(12, 30));
    m_noShrinkBtn->setAttribute(Qt::WA_TranslucentBackground);
    m_noShrinkBtn->setStyleSheet(foldButtonSheet(QStringLiteral("noshrink")));
    connect(m_shrinkBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_showToolBtns);
    connect(m_noShrinkBtn, &QToolButton::clicked, this, &ScreenCanvasView::slot_showToolBtns);
}

// Places the view and the overlay in the same grid cell, so that the controls float over the scene
// instead of taking room from it. The stretches push them to the top right.
void ScreenCanvasView::buildView()
{
    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(0);
    toolRow->setAlignment(Qt::AlignRight);
    toolRow->addStretch();
    toolRow->addWidget(m_shrinkBtn);
    toolRow->addWidget(m_noShrinkBtn);
    toolRow->addWidget(m_toolBar);
    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(0);
    labelRow->setContentsMargins(0, 0, 20, 0);
    labelRow->addStretch();
    labelRow->addWidget(m_scaleLabel);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(toolRow);
    column->addLayout(labelRow);
    column->addStretch();
    auto* rightAligned = new QHBoxLayout;
    rightAligned->addStretch();
    rightAligned->addLayout(column);
    auto* overlay = new QVBoxLayout;
    overlay->setContentsMargins(0, 0, 12, 0);
    overlay->addLayout(rightAligned);
    overlay->addStretch();

    m_view = new MonitorGraphicsView(this, this);
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Zooming keeps the scene point under the cursor in place where the scroll range allows it.
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Without this the view receives no gesture events and its pinch handling never runs.
    m_view->grabGesture(Qt::PinchGesture);
    if (m_scene)
        m_view->setScene(m_scene);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_view, 0, 0);
    grid->addLayout(overlay, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid);
    // The overlay was made before the view, which would stack above it.
    for (QWidget* floating : {static_cast<QWidget*>(m_toolBar), static_cast<QWidget*>(m_shrinkBtn),
                              static_cast<QWidget*>(m_noShrinkBtn), static_cast<QWidget*>(m_scaleLabel)})
        floating->raise();
}

// Builds the widgets if needed, so the result is not null even before the canvas was shown.
MonitorGraphicsView* ScreenCanvasView::view() const
{
    const_cast<ScreenCanvasView*>(this)->build();
    return m_view;
}

ScreenCanvasScene* ScreenCanvasView::scene() const { return m_scene; }

// Replaces the scene and moves the selection signal over to it. Null is accepted and leaves the
// canvas without a scene. The scene in place when the canvas is destroyed is deleted with it, so
// callers must not delete that one themselves.
void ScreenCanvasView::setViewScene(ScreenCanvasScene* scene)
{
    if (m_scene)
        disconnect(m_scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);
    m_scene = scene;
    if (m_view) {
        m_view->setScene(scene);
        // The last fit's area belonged to the old scene.
        m_view->setSceneRect(QRectF());
    }
    if (m_scene)
        connect(m_scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);
}

// Chooses the item type that the fit measures; others are ignored. It takes effect at the next
// fit.
void ScreenCanvasView::setCurrItemType(int type) { m_currItemType = type; }
int ScreenCanvasView::currItemType() const { return m_currItemType; }
double ScreenCanvasView::zoomLevel() const { return m_zoomLevel; }
double ScreenCanvasView::currentScale() const { return m_scale; }

void ScreenCanvasView::updateLanguage()
{
    // Nothing to label yet; build() calls this again once the buttons exist.
    if (!m_view)
        return;
    m_zoomOutBtn->setToolTip(tr("缩小"));
    m_zoomInBtn->setToolTip(tr("放大"));
    m_restoreBtn->setToolTip(tr("1:1"));
    m_fitBtn->setToolTip(tr("自适应"));
}

// Spans the positions of the current type's items plus their right and bottom extents, without
// regard to rotation, then adds the margin and clips to the scene. With a margin of 20, an item at
// x = 10 that is 200 wide gives x from 0 to 230: the left margin is cut at 0. No matching item
// gives an empty rectangle at the origin.
QRectF ScreenCanvasView::calculateItemsRect()
{
    if (!m_scene || m_scene->cabinetItems().isEmpty())
        return QRectF(0, 0, 0, 0);
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    // The scene's own list: its items() sorts the whole screen by stacking
    // order first, which a bounding box does not need.
    for (QGraphicsItem* item : m_scene->cabinetItems()) {
        if (item->type() != m_currItemType)
            continue;
        const QPointF p = item->scenePos();
        const QRectF b = item->boundingRect();
        // The first match sets all four edges; starting from zeros would always pull the origin
        // into the box.
        if (!any) {
            left = p.x();
            top = p.y();
            right = p.x() + b.right();
            bottom = p.y() + b.bottom();
            any = true;
            continue;
        }
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x() + b.right());
        bottom = std::max(bottom, p.y() + b.bottom());
    }
    if (!any)
        return QRectF(0, 0, 0, 0);
    const double x = std::max(0.0, left - m_itemsMargin);
    const double y = std::max(0.0, top - m_itemsMargin);
    return QRectF(x, y, std::min(kSceneExtent, right + m_itemsMargin) - x,
                  std::min(kSceneExtent, bottom + m_itemsMargin) - y);
}

// Unlike calculateItemsRect() this includes each item's rotation and is not clipped to the scene,
// so the margin stays equal on all sides. A null result means there was no matching item, or none
// with any extent.
QRectF ScreenCanvasView::itemsRectAround() const
{
    if (!m_scene)
        return QRectF();
    QRectF bounds;
    for (QGraphicsItem* item : m_scene->cabinetItems()) {
        if (item->type() == m_currItemType)
            bounds |= item->sceneBoundingRect();
    }
    if (bounds.isNull())
        return QRectF();
    return bounds.adjusted(-m_itemsMargin, -m_itemsMargin, m_itemsMargin, m_itemsMargin);
}

// Answers, remembers the answer for a later build() and updates the button if there is one. The
// bound is the one slot_zoomIn() checks. The zoom slots do not call this themselves, so the button
// needs a call here after the level changes.
bool ScreenCanvasView::canZoomIn()
{
    const bool can = m_zoomLevel <= 80;
    m_zoomInEnabled = can;
    if (m_zoomInBtn)
        m_zoomInBtn->setEnabled(can);
    return can;
}

bool ScreenCanvasView::canZoomOut()
{
    const bool can = m_zoomLevel > -60;
    m_zoomOutEnabled = can;
    if (m_zoomOutBtn)
        m_zoomOutBtn->setEnabled(can);
    return can;
}

bool ScreenCanvasView::canRestoreView()
{
    // Exact comparison works because slot_restoreView() assigns 1.0 itself, and steps of 2 from
    // there stay whole numbers.
    const bool can = m_zoomLevel != 1.0;
    m_restoreEnabled = can;
    if (m_restoreBtn)
        m_restoreBtn->setEnabled(can);
    return can;
}

// The level is logarithmic: each step of 2 multiplies the scale by exp(0.04), about 4 percent, at
// any zoom. Level 0 is scale 1 and level 50 is about 2.72.
void ScreenCanvasView::applyScale()
{
    const double s = std::exp(m_zoomLevel / 50);
    setViewTransform(QTransform::fromScale(s, s));
    // Receivers should use the signal's argument: currentScale() still returns the previous value
    // at this point.
    emit scaleChanged(s);
    m_scale = s;
    updateScaleLabel();
}

void ScreenCanvasView::setViewTransform(const QTransform& transform)
{
    // The copy lets a zoom made before the view exists survive until build() applies it.
    m_transform = transform;
    if (m_view)
        m_view->setTransform(transform);
}

void ScreenCanvasView::slot_zoomIn()
{
    // The check precedes the step, so the level can pass 80 by up to 2: from 80 it goes to 82, a
    // scale of about 5.16, and stops there.
    if (m_zoomLevel > 80)
        return;
    m_zoomLevel += 2;
    applyScale();
}

void ScreenCanvasView::slot_zoomOut()
{
    // Likewise, a step from -60 still goes to -62, a scale of about 0.29.
    if (m_zoomLevel < -60)
        return;
    m_zoomLevel -= 2;
    applyScale();
}

// Sets the identity transform directly instead of going through applyScale(), whose formula gives
// about 1.02 for level 1.0.
void ScreenCanvasView::slot_restoreView()
{
    setViewTransform(QTransform());
    m_zoomLevel = 1.0;
    m_scale = 1.0;
    emit scaleChanged(1.0);
    updateScaleLabel();
}

void ScreenCanvasView::slot_zoomTofit()
{
    // The view's area becomes the items with the same margin on every side:
    // fitted in it they sit in the middle, and where they fit the view needs
    // no scroll bars. The scene's own rectangle would pin them to the top
    // left, its origin clipping the margin there. Only items without any
    // area fall back to the span of their positions (a second walk).
    build();
    const QRectF around = itemsRectAround();
    QRectF r;
    if (around.isNull()) {
        r = calculateItemsRect();
        // An empty rectangle makes the view follow the scene's own rectangle again, undoing an
        // earlier fit.
        m_view->setSceneRect(QRectF());
    } else {
        r = around;
        // Set before fitting, because this rectangle limits how far the view can scroll to centre
        // the items.
        m_view->setSceneRect(around);
    }
    m_view->fitInView(r, Qt::KeepAspectRatio);
    m_transform = m_view->transform();
    // The scale is not taken below 0.4, so a very large screen may overflow the view and need
    // scrolling. That is level -45.8, far enough above -60 that the closing slot_zoomOut() still
    // takes its step.
    double s = std::max(std::fabs(m_view->transform().m11()), 0.4);
    // With nothing to measure a fixed 0.6 is used, which the closing step turns into about 0.576,
    // shown as 57%.
    if (r.width() == 0 && r.height() == 0)
        s = 0.6;
    // The inverse of the formula in applyScale(), so that later steps continue from the fitted
    // size. An exact fit at scale 1 gives level 0; the closing step makes it -2, shown as 96%.
    m_zoomLevel = 50 * std::log(s);
    m_scale = std::exp(m_zoomLevel / 50);
    // A fit emits this twice, here and again from slot_zoomOut() with the final scale.
    emit scaleChanged(m_scale);
    updateScaleLabel();
    // One step smaller than the exact fit, so that the margins show.
    slot_zoomOut();
}

QString ScreenCanvasView::scaleText() const
{
    if (m_zoomLevel == 1.0)
        return QStringLiteral("100%");
    // Cuts off the fraction instead of rounding.
    return QString::number(int(100 * m_scale)) + QLatin1Char('%');
}

void ScreenCanvasView::updateScaleLabel()
{
    // Level 1.0 stands for 100%, so the stored scale is set to exactly 1 rather than the formula's
    // 1.02. The scene receives the corrected value below.
    if (m_zoomLevel == 1.0)
        m_scale = 1.0;
    if (m_scaleLabel)
        m_scaleLabel->setText(scaleText());
    if (m_scene)
        m_scene->setScale(m_scale);
}

void ScreenCanvasView::slot_sceneSelectChanged()
{
    emit signal_sceneItemSelectChanged();
}

void ScreenCanvasView::slot_startTimer()
{
    // Relies on sender(), so it works only when called through a button's signal; a direct call
    // starts nothing.
    if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->start(100);
    else if (sender() == m_zoomInBtn)
        m_zoomInTimer->start(100);
}

void ScreenCanvasView::slot_stopTimer()
{
    if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->stop();
    else if (sender() == m_zoomInBtn)
        m_zoomInTimer->stop();
}

// Before build() only the flag flips; build() hides the tool bar later if the flag is off.
void ScreenCanvasView::slot_showToolBtns()
{
    m_toolBarShown = !m_toolBarShown;
    if (m_view)
        applyToolBarShown();
}

// Needs the widgets to exist. Exactly one fold button is shown at a time, the one that leads to
// the other state.
void ScreenCanvasView::applyToolBarShown()
{
    m_noShrinkBtn->setVisible(m_toolBarShown);
    m_toolBar->setVisible(m_toolBarShown);
    m_shrinkBtn->setVisible(!m_toolBarShown);
}

void ScreenCanvasView::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // A canvas shown along with its parent gets this event without a call to setVisible(), so the
    // widgets may still be missing here.
    build();
    // Each show starts from scroll value 0, or the nearest value the bars' range allows.
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
}
