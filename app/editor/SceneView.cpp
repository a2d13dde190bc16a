/*
 * Builds one screen's editing view: a tool bar above a graphics view, with a scene that it
 * creates, owns and deletes. Buttons and shortcuts end in slots that call the scene or emit a
 * signal for the surrounding window, and the scene's signals come back here to update cached state
 * and be passed on. Zooming runs through one logarithmic level, m_zoomLevel, which applyZoom turns
 * into the transform, the label and the scale given to the scene. Button states are not live:
 * updateToolButtonState must run after a change for them to follow. Editing a device freezes part
 * of them through m_deviceEditing.
 */
#include "SceneView.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "GraphicsView.h"
#include "ScreenScene.h"
#include "StyleHelper.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTransform>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The view's pictures and its tool bar style rules live in this static
// library, where nothing registers them on its own.
static void registerViewResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function has to stay outside the
    // unnamed one below.
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(editor_view);
}
// Runs during static initialisation; the constructor calls the function once more before it reads
// the style sheets from these resources.
Q_CONSTRUCTOR_FUNCTION(registerViewResources)

namespace {

const double kSceneExtent = CanvasSize;
// Both limits are levels, not scales: the scale is e^(level / 50), so 80 is about 4.95 times and
// -60 about 0.30 times.
const double kZoomInLimit = 80.0;
const double kZoomOutLimit = -60.0;
const int kZoomStep = 2;
const int kRepeatInterval = 100;
// These two are scales. The first is used when there is nothing to fit or a limited fit would
// enlarge; the second is the least that a fit may shrink to.
const double kLimitedFitScale = 0.6;
const double kSmallestFitScale = 0.1;

QString operateStyle(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled)
{
    const QString folder = QStringLiteral(":/Resource/Image/viewToolBar/");
    // %1 is the folder and occurs four times; the arg call with several arguments fills every
    // place in one pass. A file named x.png as normal picture gives
    // url(:/Resource/Image/viewToolBar/x.png).
    return QStringLiteral("QToolButton{border-image:url(%1%2);}QToolButton:hover{border-image:url(%1%3);}"
                          "QToolButton:pressed{border-image:url(%1%4);}QToolButton:disabled{border-image:url(%1%5);}")
        .arg(folder, normal, hover, pressed, disabled);
}

const QString& offsetStyle()
{
    // Built at the first call and kept for the program's life, which is why a reference can be
    // returned.
    static const QString style = operateStyle(QStringLiteral("btn_offset_normalDouble.png"),
                                              QStringLiteral("btn_offset_hoverDouble.png"),
                                              QStringLiteral("btn_offset_pressedDouble.png"),
                                              QStringLiteral("btn_offset_disableDouble.png"));
    return style;
}

const QString& rotateStyle()
{
    static const QString style = operateStyle(QStringLiteral("btn_rotation__normalDouble.png"),
                                              QStringLiteral("btn_rotation_hoverDouble.png"),
                                              QStringLiteral("btn_rotation_pressedDouble.png"),
                                              QStringLiteral("btn_rotation__disableDouble.png"));
    return style;
}

const QString& exitStyle()
{
    static const QString style = operateStyle(QStringLiteral("btn_close_normalDouble.png"),
                                              QStringLiteral("btn_close_hoverDouble.png"),
                                              QStringLiteral("btn_close_pressedDouble.png"),
                                              QStringLiteral("btn_close_disableDouble.png"));
    return style;
}

// Front-view pattern that shows the same wiring from the back: left and right swap.
int mirroredPattern(int pattern)
{
    // Pattern 1 becomes 5 and 6 becomes 2, so applying it twice gives the first pattern back. Only
    // 0 to 7 have a partner; the caller checks the range.
    return pattern < 4 ? pattern + 4 : pattern - 4;
}

} // namespace

// The order of construction matters: the tool bar needs its frame, connectScene needs the scene,
// and updateScaleText needs both the label and the scene. retranslateUi and updateToolButtonState
// come last because they touch all of these.
SceneView::SceneView(quint8 screenIndex, const QString& screenFilePath, quint8 flag)
    : QFrame(nullptr)
{
    Q_UNUSED(flag)
    registerViewResources();
    // The global sheet gives the view its look; the tool bar's own rules follow it.
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    m_styleSheet += StyleHelper::readStyleFile(QStringLiteral(":/qss/editor_view.css"));
    setObjectName(QStringLiteral("SceneView"));

    m_undoGroup = new QUndoGroup(this);
    m_toolBarFrame = new QFrame(this);
    m_toolBarFrame->setObjectName(QStringLiteral("ViewToolBarFrame"));
    m_toolBarFrame->setFrameShape(QFrame::NoFrame);
    m_toolBarFrame->setFixedHeight(30);
    buildToolBar();

    m_graphicsView = new GraphicsView(this, this);
    m_graphicsView->setObjectName(QStringLiteral("GraphicsView"));
    // The label shares the grid cell with the graphics view and is created after it, so it lies on
    // top. Being transparent for the mouse, it lets clicks and the wheel through to the picture.
    m_scaleLabel = new QLabel(this);
    m_scaleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_scaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scaleLabel->setContentsMargins(16, 16, 0, 0);
    m_scaleLabel->setStyleSheet(QStringLiteral("QLabel{color: rgb(255, 255, 255); font: 12pt \"Arial\";}"));
    m_scaleLabel->setText(QStringLiteral("100%"));

    m_graphicsView->setRenderHint(QPainter::Antialiasing, true);
    m_graphicsView->setDragMode(QGraphicsView::NoDrag);
    m_graphicsView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // A new transform keeps the scene point under the mouse in place, so code that wants another
    // centre has to call centerOn after setting the transform.
    m_graphicsView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_graphicsView->grabGesture(Qt::PinchGesture);

    // Created without a parent, so the destructor deletes it by hand.
    m_screenScene = new ScreenScene(screenIndex, screenFilePath);
    m_screenScene->setSceneRect(0, 0, kSceneExtent, kSceneExtent);
    m_graphicsView->setScene(m_screenScene);
    connectScene();

    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_graphicsView, 0, 0);
    grid->addWidget(m_scaleLabel, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBarFrame);
    layout->addLayout(grid);

    // The timers repeat a zoom step while a zoom button is held down. They have no parent and are
    // deleted in the destructor.
    m_zoomInTimer = new QTimer();
    m_zoomOutTimer = new QTimer();
    m_zoomInTimer->setInterval(kRepeatInterval);
    m_zoomOutTimer->setInterval(kRepeatInterval);
    connect(m_zoomInTimer, &QTimer::timeout, this, &SceneView::slot_zoominToolButtonClicked);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &SceneView::slot_zoomoutToolButtonClicked);

    // The sheet waits for the view's place (see event()).
    updateScaleText();
    retranslateUi();
    updateToolButtonState();
}

// Set on a parentless view, the sheet would be applied a second time, to
// the whole view, as the view moves into the styled window; it is set once
// the view has its place, or as it is polished without one.
bool SceneView::event(QEvent* event)
{
    if (!m_styleApplied
        && ((event->type() == QEvent::ParentChange && parentWidget()) || event->type() == QEvent::Polish)) {
        // Set before the sheet is applied, so that an event arriving during setStyleSheet cannot
        // apply it again.
        m_styleApplied = true;
        setStyleSheet(m_styleSheet);
    }
    return QFrame::event(event);
}

SceneView::~SceneView()
{
    delete m_zoomInTimer;
    delete m_zoomOutTimer;
    // The picture must let go of the scene before the scene goes.
    m_graphicsView->setScene(nullptr);
    delete m_screenScene;
    // updateToolButtonState tests this pointer and returns early when it is null.
    m_screenScene = nullptr;
}

QToolButton* SceneView::addToolButton(const char* objectName)
{
    auto* button = new QToolButton(m_toolBarFrame);
    // A button without a name cannot be matched by name in the style sheet; the operate button is
    // made so and gets its own sheet.
    if (objectName != nullptr) {
        button->setObjectName(QLatin1String(objectName));
    }
    button->setFixedSize(20, 20);
    button->setFocusPolicy(Qt::NoFocus);
    // Buttons line up in the order of the calls. The frame must already have its layout, which
    // buildToolBar installs first.
    m_toolBarFrame->layout()->addWidget(button);
    return button;
}

void SceneView::buildToolBar()
{
    // Passing the frame installs the layout on it, and addToolButton relies on finding it there.
    auto* bar = new QHBoxLayout(m_toolBarFrame);
    bar->setSpacing(10);
    bar->setContentsMargins(20, 0, 0, 0);

    auto standardAction = [this](QKeySequence::StandardKey key) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key));
        // A shortcut works only while its action belongs to a widget. Adding it to the view keeps
        // the keys alive for zooming too, whose buttons have no default action.
        addAction(action);
        return action;
    };

    // Actions created by an undo group carry a text that follows the command; clearing it keeps
    // words off the buttons.
    m_undoAction = m_undoGroup->createUndoAction(this, QString());
    m_undoAction->setShortcut(QKeySequence(QKeySequence::Undo));
    m_undoAction->setText(QString());
    m_redoAction = m_undoGroup->createRedoAction(this, QString());
    m_redoAction->setShortcut(QKeySequence(QKeySequence::Redo));
    m_redoAction->setText(QString());
    m_copyAction = standardAction(QKeySequence::Copy);
    m_pasteAction = standardAction(QKeySequence::Paste);
    m_selectAllAction = standardAction(QKeySequence::SelectAll);
    m_deleteAction = standardAction(QKeySequence::Delete);
    m_zoomInAction = standardAction(QKeySequence::ZoomIn);
    m_zoomOutAction = standardAction(QKeySequence::ZoomOut);

    m_undoButton = addToolButton("UndoToolButton");
    // A default action lends the button its enabled state and tool tip, and a click on the button
    // triggers the action.
    m_undoButton->setDefaultAction(m_undoAction);
    m_redoButton = addToolButton("RedoToolButton");
    m_redoButton->setDefaultAction(m_redoAction);
    m_zoomInButton = addToolButton("ZoominToolButton");
    m_zoomOutButton = addToolButton("ZoomoutToolButton");
    m_zoomToFitButton = addToolButton("ZoomTofitToolButton");
    m_restoreButton = addToolButton("RestoreToolButton");
    m_copyButton = addToolButton("CopyToolButton");
    m_copyButton->setDefaultAction(m_copyAction);
    m_pasteButton = addToolButton("PasteToolButton");
    m_pasteButton->setDefaultAction(m_pasteAction);
    m_selectAllButton = addToolButton("SelecteAllToolButton");
    m_selectAllButton->setDefaultAction(m_selectAllAction);
    m_deleteButton = addToolButton("DeleteToolButton");
    m_deleteButton->setDefaultAction(m_deleteAction);
    m_setGroupButton = addToolButton("SetGroupToolButton");
    m_unGroupButton = addToolButton("UnGroupToolButton");
    m_alignmentButton = addToolButton("AlignmentToolButton");
    m_operateButton = addToolButton(nullptr);
    // Shows the offset look until a status from the scene changes it through setOperateButtonLook.
    m_operateButton->setStyleSheet(offsetStyle());
    bar->addStretch();

    // The group's own undo and redo reach no stack of this view: the click slots do the work.
    connect(m_undoAction, &QAction::triggered, this, &SceneView::slot_undoToolButtonClicked);
    connect(m_redoAction, &QAction::triggered, this, &SceneView::slot_redoToolButtonClicked);
    // For buttons with a default action only the action is connected. Connecting the button's
    // clicked signal as well would run the slot twice for each click.
    connect(m_copyAction, &QAction::triggered, this, &SceneView::slot_copyToolButtonClicked);
    connect(m_pasteAction, &QAction::triggered, this, &SceneView::slot_pasteToolButtonClicked);
    connect(m_selectAllAction, &QAction::triggered, this, &SceneView::slot_selectAllToolButtonClicked);
    connect(m_deleteAction, &QAction::triggered, this, &SceneView::slot_deleteToolButtonClicked);
    connect(m_zoomInAction, &QAction::triggered, this, &SceneView::slot_zoominToolButtonClicked);
    connect(m_zoomOutAction, &QAction::triggered, this, &SceneView::slot_zoomoutToolButtonClicked);
    // The zoom buttons have no default action, so button and action each need their own connection
    // to the slot.
    connect(m_zoomInButton, &QToolButton::clicked, this, &SceneView::slot_zoominToolButtonClicked);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &SceneView::slot_zoomoutToolButtonClicked);
    for (QToolButton* button : {m_zoomInButton, m_zoomOutButton}) {
        connect(button, &QToolButton::pressed, this, &SceneView::slot_startTimer);
        connect(button, &QToolButton::released, this, &SceneView::slot_stopTimer);
    }
    connect(m_zoomToFitButton, &QToolButton::clicked, this, &SceneView::slot_zoomToFitToolButtonClicked);
    connect(m_restoreButton, &QToolButton::clicked, this, &SceneView::slot_restoreToolButtonClicked);
    connect(m_setGroupButton, &QToolButton::clicked, this, &SceneView::slot_setGroupToolButtonClicked);
    connect(m_unGroupButton, &QToolButton::clicked, this, &SceneView::slot_unGroupToolButtonClicked);
    connect(m_alignmentButton, &QToolButton::clicked, this, &SceneView::slot_alignmentToolButtonClicked);
    connect(m_operateButton, &QToolButton::clicked, this, &SceneView::slot_operateSceneBtnClicked);
}

void SceneView::connectScene()
{
    ScreenScene* scene = m_screenScene;
    // The scale travels from the view to the scene; almost everything below travels the other way,
    // either into this view's slots or on to its listeners.
    connect(this, &SceneView::scaleChanged, scene, &ScreenScene::viewScaleChanged);
    connect(scene, &ScreenScene::restoreViewSignal, this, &SceneView::restoreView);
    connect(scene, &ScreenScene::signal_setViewDefaultCursor, this, &SceneView::slot_setDefaultCursor);
    connect(scene, &ScreenScene::enableViewSignal, this, &SceneView::setEnableView);
    connect(scene, &QGraphicsScene::selectionChanged, this, &SceneView::sceneSelectedChangedEvent);
    connect(scene, &ScreenScene::sendInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(scene, &ScreenScene::receiveInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(scene, &ScreenScene::netportInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(scene, &ScreenScene::signal_enterEditMode, this, &SceneView::slot_enterEditMode);
    connect(scene, &ScreenScene::signal_keySpaceOperate, this, &SceneView::slot_keySpaceOperate);
    connect(scene, &ScreenScene::signal_clearFocus, this, &SceneView::slot_clearFocus);
    connect(scene, &ScreenScene::changSceneMode, this, &SceneView::setSceneMode);
    connect(scene, &ScreenScene::addCabinetsSignal, this, &SceneView::sceneAddCabinet);
    connect(scene, &ScreenScene::showPropertySignal, this, &SceneView::showSceneProperty);
    connect(scene, &ScreenScene::paraUpdateCabinets, this, &SceneView::getCabinetsForUpdatingPara);
    connect(scene, &ScreenScene::updateStatusBarMessage, this, &SceneView::updateStatusBarMessage);
    connect(scene, &ScreenScene::signal_cabinetPaste, this, &SceneView::slot_cabinetPaste);
    connect(scene, &ScreenScene::signal_actionSelectALLTriggered, this, &SceneView::slot_selectAllToolButtonClicked);
    connect(scene, &ScreenScene::signal_actionFitInTriggered, this, &SceneView::slot_zoomToFitToolButtonClicked);
    connect(scene, &ScreenScene::signal_actionZoomInTriggered, this, &SceneView::slot_zoominToolButtonClicked);
    connect(scene, &ScreenScene::signal_actionZoomOutTriggered, this, &SceneView::slot_zoomoutToolButtonClicked);
    // canUndoSlot and canRedoSlot learn of changes only through these signals. Without a stack the
    // two flags keep their initial values.
    if (QUndoStack* stack = scene->getUndoStack()) {
        connect(stack, &QUndoStack::canUndoChanged, this, &SceneView::canUndoSlot);
        connect(stack, &QUndoStack::canRedoChanged, this, &SceneView::canRedoSlot);
    }
    connect(scene, &ScreenScene::signal_editModeChanged, this, &SceneView::slot_enterEditOperateSceneBtnState);
    // Two paths lead to the operate button: edit mode changes are taken over at any time, while
    // device selection changes are ignored during editing.
    connect(scene, &ScreenScene::signal_deviceSelectChanged, this, &SceneView::slot_devChangeOperateSceneBtnState);
    connect(this, &SceneView::signal_operateSceneBtnClicked, scene, &ScreenScene::slot_currDeviceModeChanged);
}

ScreenScene* SceneView::getScreenScene() const
{
    return m_screenScene;
}

GraphicsView* SceneView::getGraphicsView() const
{
    return m_graphicsView;
}

// ---- zoom ------------------------------------------------------------------

void SceneView::applyZoom()
{
    // Equal steps multiply the scale by equal factors: a step of 2 is e^0.04, about 4 percent, at
    // any level. Level 50 gives e, about 2.72.
    const double scale = std::exp(m_zoomLevel / 50.0);
    // The back view mirrors by a negative horizontal scale. The scale that is emitted and stored
    // stays positive, so readers of it need not know about the mirroring.
    const double sx = m_viewModel == 1 ? -scale : scale;
    m_graphicsView->setTransform(QTransform::fromScale(sx, scale));
    emit scaleChanged(scale);
    m_zoomScale = scale;
    updateScaleText();
    // Comes after the transform and the scale are in place, so the labels are placed for the new
    // zoom.
    placeCurrentDeviceLabels();
}

void SceneView::zoomIn(int step)
{
    // The limit is tested before the step is added, so the level can pass it once: from 1 in steps
    // of 2 it reaches 81, and the next call is refused. A step of 0 always passes and just applies
    // the current level again.
    if (m_zoomLevel > kZoomInLimit && step != 0) {
        return;
    }
    m_zoomLevel += step;
    applyZoom();
}

void SceneView::zoomOut(int step)
{
    // As in zoomIn, a step of 0 skips the limit. zoomTofit depends on that, since a fitted level
    // may lie far below it.
    if (m_zoomLevel < kZoomOutLimit && step != 0) {
        return;
    }
    m_zoomLevel -= step;
    applyZoom();
}

// Frames all cabinets with a margin, lets the toolkit compute the fitting scale, then turns that
// into a zoom level so that later steps carry on from it.
void SceneView::zoomTofit()
{
    QRectF fit;
    bool any = false;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    // Rotation is not taken into account.
    const QList<CabinetControl*> cabinets = m_screenScene->cabinetsInScene();
    for (CabinetControl* item : cabinets) {
        const QPointF pos = item->scenePos();
        const QRectF box = item->boundingRect();
        // The first cabinet sets the bounds. Starting from the zeros above would always pull the
        // scene's origin into the frame.
        if (!any) {
            left = pos.x();
            top = pos.y();
            right = pos.x() + box.right();
            bottom = pos.y() + box.bottom();
            any = true;
        } else {
            left = std::min(left, pos.x());
            top = std::min(top, pos.y());
            right = std::max(right, pos.x() + box.right());
            bottom = std::max(bottom, pos.y() + box.bottom());
        }
    }
    if (any) {
        // The margin is added but never past the scene's edges.
        left = std::max(0.0, left - m_fitMargin);
        top = std::max(0.0, top - m_fitMargin);
        right = std::min(kSceneExtent, right + m_fitMargin);
        bottom = std::min(kSceneExtent, bottom + m_fitMargin);
        fit = QRectF(QPointF(left, top), QPointF(right, bottom));
        // An area too large in either direction is cut to a square of m_fitMaxSize at its top left
        // corner, so cabinets further right or below can fall outside the picture.
        if (fit.width() > m_fitMaxSize || fit.height() > m_fitMaxSize) {
            fit = QRectF(fit.topLeft(), QSizeF(m_fitMaxSize, m_fitMaxSize));
        }
    }

    // Stays in force without cabinets, with an empty area, or when m_fitLimited is set and the fit
    // would enlarge beyond 1:1.
    double scale = kLimitedFitScale;
    if (any && !fit.isEmpty()) {
        m_graphicsView->fitInView(fit, Qt::KeepAspectRatio);
        // In the back view the horizontal factor is negative, so only its size is the scale.
        const double fitted = std::abs(m_graphicsView->transform().m11());
        if (!(m_fitLimited && fitted > 1.0)) {
            scale = std::max(fitted, kSmallestFitScale);
        }
    }
    // The inverse of applyZoom: a scale of 0.6 is level -25.5, and the smallest fit of 0.1 is
    // about -115.
    m_zoomLevel = 50.0 * std::log(scale);
    m_zoomScale = scale;
    // Replaces the transform left by fitInView with the one belonging to the chosen level, which
    // may differ after the lower bound or the limited scale was applied.
    zoomOut(0);
    if (any && !fit.isEmpty()) {
        // Must follow the last change of the transform, or the centre would move again.
        m_graphicsView->centerOn(fit.center());
    }
    emit scaleChanged(scale);
    placeCurrentDeviceLabels();
}

double SceneView::getZoomLevel() const
{
    return m_zoomLevel;
}

double SceneView::getZoomScale() const
{
    return m_zoomScale;
}

bool SceneView::isFitLimited() const
{
    return m_fitLimited;
}

void SceneView::setFitLimited(bool limited)
{
    m_fitLimited = limited;
}

void SceneView::restoreView()
{
    m_graphicsView->resetTransform();
    // Level 1.0 exactly marks the restored view: updateScaleText shows it as 100%, and
    // updateToolButtonState switches the restore button off for it.
    m_zoomLevel = 1.0;
    m_zoomScale = 1.0;
    emit scaleChanged(1.0);
    updateScaleText();
    zoomOut(0);
}

void SceneView::updateScaleText()
{
    int percent = 0;
    // The exact comparison holds because restoreView assigns this value and whole steps away from
    // it and back lose nothing: 1, 3, 1.
    if (m_zoomLevel == 1.0) {
        percent = 100;
        m_zoomScale = 1.0;
    } else {
        // The scale comes back from e^(50 ln s / 50): a hair below a whole percentage must not lose it.
        percent = static_cast<int>(m_zoomScale * 100.0 + 1e-6);
    }
    const QString value = QString::number(percent) + QLatin1Char('%');
    if (m_viewModel == 1) {
        m_scaleLabel->setText(tr("背视图") + QStringLiteral("    ") + value);
    } else {
        m_scaleLabel->setText(value);
    }
    // Besides writing the label this hands the scale to the scene, so it needs the scene even when
    // it is only called for a new language.
    m_screenScene->setViewScale(m_zoomScale);
}

QString SceneView::getScaleText() const
{
    return m_scaleLabel->text();
}

void SceneView::placeCurrentDeviceLabels()
{
    // There may be no current device, and then there is nothing to place.
    if (DeviceControl* device = m_screenScene->getCurrDeviceControl()) {
        device->slot_recalculateInfoPos();
    }
}

// ---- view model, modes, wiring ---------------------------------------------

void SceneView::setViewModel(int model)
{
    // Any value other than 1 counts as the front view, so the member holds only 0 or 1.
    m_viewModel = model == 1 ? 1 : 0;
    // Mirror about the middle of the picture, so that the same part of the screen stays in view.
    const QPointF centre = m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().center());
    // A step of 0 applies the level with the new sign. The centre was read before, because
    // afterwards the same viewport point maps to another place in the scene.
    zoomIn(0);
    m_graphicsView->centerOn(centre);
    m_screenScene->setFrontView(m_viewModel == 0);
    EditorState::setViewModel(m_viewModel);
    emit updateMainAction();
    placeCurrentDeviceLabels();
}

int SceneView::getViewModel() const
{
    return m_viewModel;
}

bool SceneView::isFrontView() const
{
    return m_viewModel == 0;
}

// The scene takes the mode first; then drag mode, cursors, the canvas item and the add mode are
// brought in line with it.
void SceneView::setSceneMode(SceneMode mode)
{
    m_screenScene->setMode(mode);
    QWidget* viewport = m_graphicsView->viewport();
    switch (mode) {
    case AddCabinetMode:
        m_graphicsView->setDragMode(QGraphicsView::NoDrag);
        m_graphicsView->setCursor(Qt::ArrowCursor);
        viewport->setCursor(Qt::ArrowCursor);
        // The row flag, set through setAddRowFlag, must be there before this mode is entered. It
        // serves for one entry and is cleared below, so the next one adds single cabinets unless
        // it is set again.
        m_screenScene->setAddRowMode(m_addRowFlag);
        if (!m_addRowFlag) {
            m_screenScene->setCanvasItemVisible(true);
        }
        m_addRowFlag = false;
        m_screenScene->setAddModeActive(true);
        break;
    case PanMode:
        // ScrollHandDrag puts the open hand on the viewport by itself, so this case leaves the
        // viewport's cursor alone, unlike the others.
        m_graphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
        m_graphicsView->setCursor(Qt::BusyCursor);
        m_screenScene->setCanvasItemVisible(false);
        break;
    case SelectMode:
        m_graphicsView->setDragMode(QGraphicsView::RubberBandDrag);
        m_graphicsView->setCursor(Qt::ArrowCursor);
        viewport->setCursor(Qt::ArrowCursor);
        m_screenScene->setCanvasItemVisible(false);
        m_screenScene->setAddModeActive(false);
        // Tells listeners that adding has ended, also when select mode is entered from a mode
        // other than adding.
        emit cancelAddCabinetMode();
        break;
    default:
        m_graphicsView->setDragMode(QGraphicsView::NoDrag);
        m_graphicsView->setCursor(Qt::ArrowCursor);
        viewport->setCursor(Qt::ArrowCursor);
        break;
    }
    emit updateMainAction();
}

void SceneView::slot_setDefaultCursor()
{
    // Pan mode's cursor is the scroll-hand drag's own.
    m_graphicsView->viewport()->setCursor(m_screenScene->getMode() == PanMode ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void SceneView::setEnableView(bool disabled)
{
    // True leads to pan mode through setSceneMode. False sets up select mode directly, without the
    // cancelAddCabinetMode signal that setSceneMode would send.
    if (disabled) {
        m_graphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
        setSceneMode(PanMode);
        m_screenScene->setCanvasItemVisible(false);
    } else {
        m_graphicsView->setDragMode(QGraphicsView::RubberBandDrag);
        m_graphicsView->setCursor(Qt::ArrowCursor);
        m_graphicsView->viewport()->setCursor(Qt::ArrowCursor);
        m_screenScene->setCanvasItemVisible(false);
        m_screenScene->setAddModeActive(false);
        m_screenScene->setMode(SelectMode);
    }
    emit updateMainAction();
}

void SceneView::setConnectLineType(LineConnectType type)
{
    // A refusal is reported in the status bar, and the wiring state stays untouched.
    if (m_screenScene->isEditDisabled()) {
        emit updateStatusBarMessage(tr("当前屏幕已禁止编辑，不能连线。"), false);
        return;
    }
    int pattern = static_cast<int>(type);
    bool run = true;
    if (m_viewModel == 1) {
        // Only the back view checks the range, since mirroring has no meaning outside 0 to 7. In
        // the front view the type goes to the scene as it came.
        if (pattern < 0 || pattern > 7) {
            run = false;
        } else {
            pattern = mirroredPattern(pattern);
        }
    }
    if (run) {
        // In the back view type 2 arrives here as 6, so the scene always works with front view
        // patterns. The item list is passed empty.
        m_screenScene->setConnectLineType(static_cast<LineConnectType>(pattern), QList<QGraphicsItem*>());
    }
    emit updateMainAction();
}

// ---- undo and redo ---------------------------------------------------------

void SceneView::Undo(int steps)
{
    // One call undoes one command, whatever number is passed. A line still being drawn is
    // cancelled before the stack is touched.
    Q_UNUSED(steps)
    m_screenScene->cancelAddLine();
    QUndoStack* stack = m_screenScene->getUndoStack();
    if (stack != nullptr && stack->canUndo()) {
        stack->undo();
        m_screenScene->update();
    }
    // Runs even when there was nothing to undo, because cancelling the line may already have
    // changed the scene.
    m_screenScene->updateScreenData();
    emit updateMainAction();
}

void SceneView::Redo(int steps)
{
    // The counterpart of Undo, with the same order: cancel the open line, redo one command if
    // there is one, then refresh data and listeners.
    Q_UNUSED(steps)
    m_screenScene->cancelAddLine();
    QUndoStack* stack = m_screenScene->getUndoStack();
    if (stack != nullptr && stack->canRedo()) {
        stack->redo();
        m_screenScene->update();
    }
    m_screenScene->updateScreenData();
    emit updateMainAction();
}

// ---- tool bar state --------------------------------------------------------

void SceneView::updateToolButtonState()
{
    if (m_screenScene == nullptr) {
        return;
    }
    QUndoStack* stack = m_screenScene->getUndoStack();
    // Only a stack that belongs to the group can become its active one.
    if (stack != nullptr && m_undoGroup->stacks().contains(stack)) {
        m_undoGroup->setActiveStack(stack);
    }
    // Without an active stack the group leaves its actions disabled, so the flags kept by
    // canUndoSlot and canRedoSlot are set on them here.
    m_undoButton->setEnabled(m_canUndo);
    m_undoAction->setEnabled(m_canUndo);
    m_redoButton->setEnabled(m_canRedo);
    m_redoAction->setEnabled(m_canRedo);

    const bool canZoomIn = m_zoomLevel <= kZoomInLimit;
    const bool canZoomOut = m_zoomLevel > kZoomOutLimit;
    m_zoomInButton->setEnabled(canZoomIn);
    m_zoomInAction->setEnabled(canZoomIn);
    m_zoomOutButton->setEnabled(canZoomOut);
    m_zoomOutAction->setEnabled(canZoomOut);
    // The scene's own zoom actions follow the same two answers as the tool bar.
    m_screenScene->setZoomActionsEnabled(canZoomIn, canZoomOut);

    // While a device is edited, slot_enterEditMode has switched these off, and a selection or
    // clipboard must not bring them back.
    if (!m_deviceEditing) {
        const bool selected = !m_screenScene->getSelectedCabinetItems().isEmpty();
        m_copyButton->setEnabled(selected);
        m_copyAction->setEnabled(selected);
        m_deleteButton->setEnabled(selected);
        m_deleteAction->setEnabled(selected);
        const bool clipboard = !m_screenScene->getCopiedItems().isEmpty();
        m_pasteButton->setEnabled(clipboard);
        m_pasteAction->setEnabled(clipboard);
    }
    // Grouping depends on the scene's view of the selection and is updated during device editing
    // too.
    m_setGroupButton->setEnabled(m_screenScene->isSelectionOutsideOneGroup());
    m_unGroupButton->setEnabled(m_screenScene->canUnGroup());
    m_restoreButton->setEnabled(m_zoomLevel != 1.0);
}

void SceneView::retranslateUi()
{
    // Pairs each button with the action that shares its tip; buttons that work without an action
    // have a null one.
    const struct {
        QToolButton* button;
        QAction* action;
        QString tip;
    } tips[] = {
        {m_undoButton, m_undoAction, tr("撤销")},
        {m_redoButton, m_redoAction, tr("重做")},
        {m_zoomInButton, m_zoomInAction, tr("放大")},
        {m_zoomOutButton, m_zoomOutAction, tr("缩小")},
        {m_zoomToFitButton, nullptr, tr("自适应")},
        {m_restoreButton, nullptr, QStringLiteral("1:1")},
        {m_copyButton, m_copyAction, tr("复制")},
        {m_pasteButton, m_pasteAction, tr("粘贴")},
        {m_selectAllButton, m_selectAllAction, tr("全选")},
        {m_deleteButton, m_deleteAction, tr("删除")},
        {m_setGroupButton, nullptr, tr("组合")},
        {m_unGroupButton, nullptr, tr("解组")},
        {m_alignmentButton, nullptr, tr("对齐")},
    };
    // A button with a default action takes the action's tool tip on every change of the action.
    for (const auto& entry : tips) {
        if (entry.action != nullptr) {
            entry.action->setToolTip(entry.tip);
        }
        entry.button->setToolTip(entry.tip);
    }
    // The operate button's tip depends on its present status, so a change of language has to
    // choose it again.
    switch (m_operateButtonState) {
    case OperateRotate:
        m_operateButton->setToolTip(tr("旋转"));
        break;
    case OperateExit:
        m_operateButton->setToolTip(tr("退出"));
        break;
    default:
        m_operateButton->setToolTip(tr("偏移"));
        break;
    }
    updateScaleText();
}

// ---- device operation button -----------------------------------------------

void SceneView::setOperateButtonLook(OperateDeviceItemStatus status)
{
    // Changes look and tip only. Callers store the status themselves, and a status without a look
    // of its own leaves the button as it is.
    switch (status) {
    case OperateOffset:
        m_operateButton->setToolTip(tr("偏移"));
        m_operateButton->setStyleSheet(offsetStyle());
        break;
    case OperateRotate:
        m_operateButton->setToolTip(tr("旋转"));
        m_operateButton->setStyleSheet(rotateStyle());
        break;
    case OperateExit:
        m_operateButton->setToolTip(tr("退出"));
        m_operateButton->setStyleSheet(exitStyle());
        break;
    default:
        break;
    }
}

void SceneView::slot_enterEditOperateSceneBtnState(OperateDeviceItemStatus status)
{
    // Every status enables the button, but only the three with a look are stored, so
    // m_operateButtonState never takes another value here.
    m_operateButton->setEnabled(true);
    if (status == OperateOffset || status == OperateRotate || status == OperateExit) {
        setOperateButtonLook(status);
        m_operateButtonState = status;
    }
}

void SceneView::slot_devChangeOperateSceneBtnState(OperateDeviceItemStatus status)
{
    // During editing the button belongs to the edit mode; a change of device selection must not
    // replace its exit state.
    if (m_deviceEditing) {
        return;
    }
    switch (status) {
    // The stored status stays, so the button returns with the right meaning once a device is
    // selected again.
    case OperateNoDevice:
        m_operateButton->setEnabled(false);
        break;
    case OperateOffset:
    case OperateRotate:
        m_operateButtonState = status;
        m_operateButton->setEnabled(true);
        setOperateButtonLook(status);
        break;
    case OperateExit:
        // Only the status is stored; the exit look follows when the button is clicked during
        // editing or the edit mode reports it.
        m_operateButtonState = status;
        m_operateButton->setEnabled(true);
        break;
    }
}

void SceneView::slot_operateSceneBtnClicked()
{
    // Outside editing every click is passed on. During editing only the exit status is, so a click
    // cannot start another operation halfway through.
    if (!m_deviceEditing) {
        if (m_operateButtonState == OperateOffset || m_operateButtonState == OperateRotate) {
            setOperateButtonLook(m_operateButtonState);
        }
    } else {
        if (m_operateButtonState != OperateExit) {
            return;
        }
        setOperateButtonLook(OperateExit);
    }
    // The status goes to the scene's slot_currDeviceModeChanged as the wanted operation.
    emit signal_operateSceneBtnClicked(m_operateButtonState);
}

OperateDeviceItemStatus SceneView::getOperateButtonState() const
{
    return m_operateButtonState;
}

void SceneView::slot_enterEditMode(DeviceControl* device, bool editing)
{
    // This flag also steers updateToolButtonState and both ways of handling the operate button, so
    // it is set before anything else.
    m_deviceEditing = editing;
    const bool enabled = !editing;
    for (QAction* action : {m_copyAction, m_pasteAction, m_deleteAction}) {
        // Leaving the edit mode enables these without looking at selection or clipboard; the next
        // updateToolButtonState narrows them down again.
        action->setEnabled(enabled);
    }
    // The alignment button is switched only here; updateToolButtonState does not touch it.
    for (QToolButton* button : {m_copyButton, m_pasteButton, m_deleteButton, m_alignmentButton}) {
        button->setEnabled(enabled);
    }
    emit signal_deviceEnterEditMode(device, editing);
}

// ---- relays from the scene -------------------------------------------------

void SceneView::sceneSelectedChangedEvent()
{
    // A batch reports once when it closes.
    if (m_screenScene->isSelectionBatchOpen())
        return;
    emit updateMainAction();
    // Any reported change of the selection ends the state in which deleteSomethings clears the
    // whole screen.
    m_allSelected = false;
    // Both lists are rebuilt from scratch and in step, so equal positions belong to the same
    // cabinet.
    m_selectedCabinetItems.clear();
    m_selectedCabinetInfos.clear();
    const QList<QGraphicsItem*> selected = m_screenScene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() != CabinetControlType) {
            continue;
        }
        auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet == nullptr) {
            continue;
        }
        m_selectedCabinetItems.append(item);
        m_selectedCabinetInfos.append(cabinet->getCabinetInfo());
    }
    // Sent last, when the lists describe the new selection. The device list is always empty here.
    emit selectedChanged(this, QList<DeviceBaseInfo*>(), m_selectedCabinetInfos);
}

void SceneView::sceneShowInfoChanged(bool show)
{
    Q_UNUSED(show)
    emit updateMainAction();
}

void SceneView::sceneAddCabinet()
{
    emit updateMainAction();
}

void SceneView::slot_keySpaceOperate()
{
    emit updateMainAction();
}

void SceneView::showSceneProperty(QColor gridColor, bool editDisabled, int gridWidth, int gridHeight)
{
    emit sceneProperty(gridColor, editDisabled, gridWidth, gridHeight);
}

void SceneView::getCabinetsForUpdatingPara(QList<CabinetInfo*> cabinets)
{
    emit updateCabinetsPara(cabinets);
}

void SceneView::canUndoSlot(bool canUndo)
{
    // Stored rather than applied to the button; updateToolButtonState reads it on its next run.
    m_canUndo = canUndo;
    emit updateMainAction();
}

void SceneView::canRedoSlot(bool canRedo)
{
    m_canRedo = canRedo;
    emit updateMainAction();
}

void SceneView::slot_clearFocus()
{
    m_graphicsView->clearFocus();
}

void SceneView::slot_cabinetPaste()
{
    // Repaints the picture after a paste at an unchanged scale.
    zoomIn(kZoomStep);
    zoomOut(kZoomStep);
}

// ---- tool bar clicks -------------------------------------------------------

void SceneView::slot_undoToolButtonClicked()
{
    Undo(1);
    updateToolButtonState();
}

void SceneView::slot_redoToolButtonClicked()
{
    Redo(1);
    updateToolButtonState();
}

void SceneView::slot_zoominToolButtonClicked()
{
    zoomIn(kZoomStep);
    updateToolButtonState();
}

void SceneView::slot_zoomoutToolButtonClicked()
{
    zoomOut(kZoomStep);
    updateToolButtonState();
}

void SceneView::slot_zoomToFitToolButtonClicked()
{
    // A click may enlarge beyond 1:1. The limit stays off afterwards, until setFitLimited turns it
    // on again.
    m_fitLimited = false;
    zoomTofit();
    updateToolButtonState();
}

void SceneView::slot_restoreToolButtonClicked()
{
    restoreView();
    updateToolButtonState();
}

void SceneView::slot_copyToolButtonClicked()
{
    // Copying is left to whoever listens to this signal; copyCabinets is the entry for doing the
    // work. Paste and alignment are passed on in the same way.
    emit signal_copyToolButtonClicked();
}

void SceneView::slot_pasteToolButtonClicked()
{
    emit signal_pasteToolButtonClicked();
}

void SceneView::slot_selectAllToolButtonClicked()
{
    setSelecteAll();
    updateToolButtonState();
}

void SceneView::slot_deleteToolButtonClicked()
{
    deleteSomethings();
    updateToolButtonState();
}

void SceneView::slot_setGroupToolButtonClicked()
{
    setGroup();
    updateToolButtonState();
}

void SceneView::slot_unGroupToolButtonClicked()
{
    unGroup();
    updateToolButtonState();
}

void SceneView::slot_alignmentToolButtonClicked()
{
    emit signal_alignmentToolButtonClicked();
}

void SceneView::slot_startTimer()
{
    // sender() names the button only while the slot runs from a signal; called directly, it starts
    // neither timer.
    if (sender() == m_zoomInButton) {
        // Holding the button for 250 ms gives timer steps at 100 and 200 ms and one more from the
        // click on release, so the level rises by 6. A short click gives just the one step.
        m_zoomInTimer->start();
    } else if (sender() == m_zoomOutButton) {
        m_zoomOutTimer->start();
    }
}

void SceneView::slot_stopTimer()
{
    // Both are stopped without asking which button was released; stopping an idle timer does
    // nothing.
    m_zoomInTimer->stop();
    m_zoomOutTimer->stop();
}

// ---- forwarding to the scene -----------------------------------------------

void SceneView::setShowGrid(bool show)
{
    m_screenScene->setShowGrid(show);
}

void SceneView::setSnapToGrid(bool snap)
{
    m_screenScene->applySnapToGrid(snap);
}

void SceneView::setSnapToCabinet(bool snap)
{
    m_screenScene->applySnapToCabinet(snap);
}

void SceneView::setMoveStep(int step)
{
    m_screenScene->applyMoveStep(step);
}

void SceneView::setMoveWidth(int width)
{
    m_screenScene->applyMoveWidth(width);
}

void SceneView::setMoveHeight(int height)
{
    m_screenScene->applyMoveHeight(height);
}

void SceneView::setGridColor(QColor color)
{
    m_screenScene->setGridColor(color);
}

void SceneView::setShowCabinetSendInfo(bool show)
{
    m_screenScene->showSendInfo(show);
}

void SceneView::setShowCabinetReciveInfo(bool show)
{
    m_screenScene->showReciveInfo(show);
}

void SceneView::setShowCabinetPortInfo(bool show)
{
    m_screenScene->showNetPortInfo(show);
}

void SceneView::setShowOnlineState(bool show)
{
    m_screenScene->showOnlineState(show);
}

void SceneView::setAutoLined(bool autoLined)
{
    m_screenScene->setAutoLined(autoLined);
}

void SceneView::setCabinetPos(QPointF pos)
{
    m_screenScene->setCabinetPos(pos.x(), pos.y());
    m_screenScene->update();
}

void SceneView::setCabinetRotation(double angle)
{
    Q_UNUSED(angle)
}

void SceneView::setCabinetRotateType(enumRotatePoint point)
{
    Q_UNUSED(point)
}

void SceneView::setAddCabinetSize(QSize size, int quota)
{
    m_screenScene->setAddCabinetSize(size, quota);
}

void SceneView::setAddCabinetSize(QSize size)
{
    // Passes -1 as the quota where the caller gives none.
    m_screenScene->setAddCabinetSize(size, -1);
}

void SceneView::setAddCabinetInfo(QString factory, QString cabinetName, float cabinetsize, float cabinetHsize,
                                  float cabinetweight, int cabinetpower, int cabinetVoltage, float cabinetPointspace)
{
    m_screenScene->setAddCabinetInfo(factory, cabinetName, cabinetsize, cabinetHsize, cabinetweight, cabinetpower,
                                     cabinetVoltage, cabinetPointspace);
}

void SceneView::setAddHavedCabinet(bool flag, StructCabinet cabinet)
{
    m_screenScene->setAddHavedCabinet(cabinet, flag);
}

void SceneView::setAddCabinetFlag(bool flag)
{
    m_screenScene->setAddCabinetFlag(flag);
}

void SceneView::setSelecteAll()
{
    m_screenScene->setSelectAll();
    // After the selection signals of the select-all, which clear the flag.
    m_allSelected = true;
}

void SceneView::deleteSomethings()
{
    // After a select-all that no later selection change has ended, the scene is cleared as a whole
    // instead of deleting the selected items.
    if (m_allSelected) {
        m_screenScene->clearScreen();
        m_allSelected = false;
    } else {
        m_screenScene->deleteSomethings();
    }
}

QList<QGraphicsItem*> SceneView::copyCabinets()
{
    m_screenScene->copyCabinets();
    // Returns the scene's clipboard after the copy. Handing this list back to pasteCabinets lets
    // the scene recognise its own copies.
    return m_screenScene->getCopiedItems();
}

void SceneView::pasteCabinets(QList<QGraphicsItem*> items)
{
    // The scene pastes its own clipboard. Taking the list over again would
    // start the paste offset anew and put every paste on the first one, so
    // only a list the scene holds no copies of yet is handed over.
    if (!m_screenScene->holdsCopiesOf(items) && !items.isEmpty()) {
        m_screenScene->receiveCopiedItems(items);
    }
    // Also runs for an empty list, and then pastes what the scene's clipboard already holds.
    m_screenScene->pasteCabinets();
}

void SceneView::setGroup()
{
    m_screenScene->cabinetSetGroupAction();
}

void SceneView::unGroup()
{
    m_screenScene->cabinetUnGroupAction();
}

void SceneView::deleteLine()
{
    m_screenScene->cabinetDelLineAction();
}

void SceneView::revolveLine()
{
    m_screenScene->revolveLine();
}

void SceneView::cancelAddLine()
{
    m_screenScene->cancelAddLine();
}

// The index changes its type on the way: 255 reaches the scene as -1, while 0 to 127 keep their
// value.
void SceneView::releaseDeviceCabinets(quint8 deviceIndex, QString portName)
{
    // 0xFF is the "no device" index of the scene's signed form.
    m_screenScene->releaseDeviceCabinets(static_cast<signed char>(deviceIndex), portName);
}

QList<CabinetInfo*> SceneView::getSceneCabinets() const
{
    QList<CabinetInfo*> out;
    const QList<CabinetControl*> cabinets = m_screenScene->cabinetsInScene();
    for (CabinetControl* cabinet : cabinets) {
        out.append(cabinet->getCabinetInfo());
    }
    return out;
}

QList<CabinetInfo*> SceneView::getSceneSelectedCabients() const
{
    // This is the list built at the last reported selection change. While a selection batch is
    // open it still shows the state before the batch.
    return m_selectedCabinetInfos;
}

DeviceControl* SceneView::deviceControl(DeviceBaseInfo* device) const
{
    if (device == nullptr) {
        return nullptr;
    }
    const QList<DeviceControl*> frames = m_screenScene->getDeviceControls();
    for (DeviceControl* frame : frames) {
        DeviceBaseInfo* info = frame != nullptr ? frame->getDeviceBaseInfo() : nullptr;
        // Compares the device data and not the pointers, so a copy of a device's record finds its
        // frame too. The first match wins, and no match gives null.
        if (info != nullptr && *info == *device) {
            return frame;
        }
    }
    return nullptr;
}

bool SceneView::isSceneEmpty() const
{
    return m_screenScene->cabinetsInScene().isEmpty();
}

void SceneView::setAllCabinetsOnline(bool online)
{
    const QList<CabinetControl*> cabinets = m_screenScene->cabinetsInScene();
    for (CabinetControl* cabinet : cabinets) {
        cabinet->setOnLine(online);
    }
}

bool SceneView::isEditDisabled() const
{
    return m_screenScene->isEditDisabled();
}

void SceneView::setAddRowFlag(bool flag)
{
    // Has no effect until setSceneMode enters the add mode, which reads the flag and resets it.
    m_addRowFlag = flag;
}
