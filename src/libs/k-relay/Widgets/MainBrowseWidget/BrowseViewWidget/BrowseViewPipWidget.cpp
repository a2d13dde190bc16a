/*
 * Keeps two picture rectangles on a zoomable canvas, the records holding their windows, and one
 * undo stack in step. A committed change of a rectangle is written to the record with this view as
 * sender; a change by another sender reloads the rectangles and, if they differ afterwards, adds
 * an undo command. Presets and the exchange take a longer way: the device is asked, its windows
 * are read back, and the result is announced like a change from outside. slotCurrentDeviceChange
 * has to set the output first, since targetOutput returns null until then and writes are dropped.
 */
#include "BrowseViewPipWidget.h"
#include "KRelaySnapshot.h"

#include "BrowseViewPipBtnWidget.h"
#include "KRelayLayoutRules.h"
#include "KRelayPanelSupport.h"
#include "RectItem.h"
#include "SourceScene.h"

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "infoParas.h"
#include "outputParas.h"

#include "CustomMegBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace krelay {

namespace LR = KRelayLayoutRules;

namespace {
// The preset names as the refusal message shows them, for the translation files.
const char* const kPipPresetNames[] = {QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "左上分布"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "左下分布"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "右上分布"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "右下分布"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "居中"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "垂直分布"),
                                       QT_TRANSLATE_NOOP("krelay::BrowseViewPipWidget", "水平分布")};
} // namespace

BroseGraphicsView::BroseGraphicsView(BrowseViewPipWidget* owner) : m_pOwner(owner)
{
    setCursor(Qt::ArrowCursor);
    // The style sheet leaves the viewport transparent, so every repaint of
    // the canvas also filled the same pixels with each ancestor's
    // background first. The viewport paints all its pixels itself instead:
    // the surround outside the scene here, the scene its grey area.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void BroseGraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Whole pixels surely covered by the scene's fill are left to it.
    const QRectF scene = viewportTransform().mapRect(sceneRect());
    // Edges round inwards, and the last point of a QRect is inclusive, hence the - 1. A scene
    // mapped to 10.4 to 50.6 gives the pixels 11 to 49; 10 and 50 are partly covered and get the
    // surround first.
    const QRect inner(QPoint(int(std::ceil(scene.left())), int(std::ceil(scene.top()))),
                      QPoint(int(std::floor(scene.right())) - 1, int(std::floor(scene.bottom())) - 1));
    // When the scene covers no whole pixel the inner rectangle is invalid, and the whole viewport
    // counts as surround.
    const QRegion around = QRegion(viewport()->rect()).subtracted(inner.isValid() ? QRegion(inner) : QRegion());
    if (!around.isEmpty()) {
        painter->save();
        // The region is in viewport pixels while the painter arrives in scene coordinates. The
        // restore below gives the base class its scene coordinates back.
        painter->resetTransform();
        for (const QRect& r : around)
            painter->fillRect(r, surroundColor());
        painter->restore();
    }
    QGraphicsView::drawBackground(painter, rect);
}

void BroseGraphicsView::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the base class keeps its normal wheel handling, which scrolls the canvas.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    m_pOwner->setFocus(Qt::OtherFocusReason);
    if (event->angleDelta().y() < 1)
        m_pOwner->slotZoomOut(5);
    else
        m_pOwner->slotZoomIn(5);
    event->accept();
}

void BroseGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // The comparison is exact: Ctrl together with Shift or Alt does not undo or redo. The key goes
    // on to the base class in either case, so the scene still sees it.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Z)
            m_pOwner->slotUndo();
        else if (event->key() == Qt::Key_Y)
            m_pOwner->slotRedo();
    }
    QGraphicsView::keyPressEvent(event);
}

BrowseViewPipWidget::BrowseViewPipWidget(int width, int height, QWidget* parent)
    : QFrame(parent), m_iPageWidth(width), m_iPageHeight(height)
{
    setObjectName(QStringLiteral("BrowseViewPipWidget"));
    setStyleSheet(QStringLiteral("#BrowseViewPipWidget{background:rgb(91,96,106);border:none;font:SimSun Arial;}"));

    // The scene is given no owner here; the destructor deletes it.
    m_pScene = new SourceScene(-1, -1);
    const QPointF centre = m_pScene->sceneRect().center();
    // Shared set-up of both rectangles: centred on the scene, so the 500 by 400 one starts 250
    // left of and 200 above the centre. The bounds stay at -1 until updateViewFromParas knows the
    // canvas size. The commands a rectangle announces go to the scene's undo stack, the same one
    // that addUndoIfChanged feeds.
    auto setUp = [&](RectItem* item, const QColor& normal, const QColor& selected) {
        item->setPos(centre - QPointF(item->width() / 2, item->height() / 2));
        item->setBoundWidth(-1);
        item->setBoundHeight(-1);
        item->setColors(normal, selected);
        m_pScene->addItem(item);
        connect(item, &RectItem::signalAddUndoCmd, m_pScene, &SourceScene::slotAddUndoStack);
    };
    m_pMainItem = new RectItem(500, 400);
    m_pMainItem->setObjectName(tr("主屏幕"));
    setUp(m_pMainItem, QColor(112, 168, 188), QColor(110, 165, 185));
    // Below the second rectangle's 1.0, so the second picture is drawn over the main one where
    // they overlap. updateViewFromParas sets both values again on a reload.
    m_pMainItem->setZValue(0.5);
    connect(m_pMainItem, &RectItem::itemPosChange, this, &BrowseViewPipWidget::slotFirstItemChange);

    m_pSecondItem = new RectItem(300, 200);
    m_pSecondItem->setObjectName(tr("副屏幕"));
    setUp(m_pSecondItem, QColor(117, 193, 166), QColor(115, 190, 165));
    m_pSecondItem->setSelected(true);
    m_pSecondItem->setRaiseOnSelect(true);
    m_pSecondItem->setZValue(1.0);
    connect(m_pSecondItem, &RectItem::itemPosChange, this, &BrowseViewPipWidget::slotSecondItemChange);

    m_pView = new BroseGraphicsView(this);
    m_pView->setScene(m_pScene);
    m_pView->setStyleSheet(QStringLiteral("background:rgb(91,96,106);border:none;font:SimSun Arial;"));

    m_pToolBar = new BrowseViewPipBtnWidget(this);
    m_pToolBar->setFixedHeight(30);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalUndo, this, &BrowseViewPipWidget::slotUndo);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRedo, this, &BrowseViewPipWidget::slotRedo);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalZoomOut, this, &BrowseViewPipWidget::slotZoomOut);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalZoomIn, this, &BrowseViewPipWidget::slotZoomIn);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalExChangeViewData, this,
            &BrowseViewPipWidget::slotExChangeViewData);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalHorizontalLay, this, &BrowseViewPipWidget::slotHorizontalLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalVerticalLay, this, &BrowseViewPipWidget::slotVerticalLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalCenterLay, this, &BrowseViewPipWidget::slotCenterLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalLeftTopLay, this, &BrowseViewPipWidget::slotLeftTopLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalLeftBottomLay, this, &BrowseViewPipWidget::slotLeftBottomLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRightTopLay, this, &BrowseViewPipWidget::slotRightTopLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRightBottomLay, this,
            &BrowseViewPipWidget::slotRightBottomLay);
    // The signal carries this view, so the tool bar can ask canUndo, canZoomIn and the like. Code
    // that changes one of those answers has to emit it, or the buttons keep their old state.
    connect(this, &BrowseViewPipWidget::signalUpdateToolBtnsStatus, m_pToolBar,
            &BrowseViewPipBtnWidget::on_updateToolBar);

    // The bars take the global rules that name them; unnamed, none does, and
    // a whole copy of the sheet on each would only be parsed and matched.
    for (QScrollBar* bar : {m_pView->horizontalScrollBar(), m_pView->verticalScrollBar()})
        bar->setStyleSheet(KRelayPanelSupport::globalRulesNaming(bar->objectName()));

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pToolBar);
    m_pLayout->addWidget(m_pView, 1);

    setFocus(Qt::OtherFocusReason);
}

BrowseViewPipWidget::~BrowseViewPipWidget()
{
    // The undo commands point at the rectangles: the stack goes first.
    m_pScene->undoStack()->clear();
    // The view is a child widget and is destroyed after this body has run, later than the scene,
    // so it lets go of the scene first.
    m_pView->setScene(nullptr);
    const auto items = m_pScene->items();
    for (QGraphicsItem* item : items) {
        // removeItem hands ownership back to the caller, so the item is deleted here and the scene
        // no longer knows it when it goes itself.
        m_pScene->removeItem(item);
        delete item;
    }
    delete m_pScene;
    m_pScene = nullptr;
}

bool BrowseViewPipWidget::canZoomIn() const { return LR::canZoomIn(m_dZoom); }
bool BrowseViewPipWidget::canZoomOut() const { return LR::canZoomOut(m_dZoom); }
// History counts only while the main window is editable. In another scaling mode the commands stay
// on the stack but cannot be stepped through until the mode allows it again.
bool BrowseViewPipWidget::canUndo() const { return m_pScene->undoStack()->canUndo() && m_bMainEditable; }
bool BrowseViewPipWidget::canRedo() const { return m_pScene->undoStack()->canRedo() && m_bMainEditable; }

outputParas* BrowseViewPipWidget::targetOutput() const
{
    // A shown output is required offline too, although the record returned there is the one of the
    // adapter's current device. After showNothing the answer is therefore null in both modes.
    if (!m_pOutput)
        return nullptr;
    if (KRelayGlobals::isOnline())
        return m_pOutput;
    DeviceSendCardParas* current = KRelayPanelSupport::currentParas();
    return current ? current->getOutputParas() : nullptr;
}

// Replaces QFrame's painting without calling it, so no frame is drawn; the tool bar and the canvas
// paint themselves.
void BrowseViewPipWidget::paintEvent(QPaintEvent*) {}

void BrowseViewPipWidget::retranslateUi()
{
    m_pMainItem->setObjectName(tr("主屏幕"));
    m_pSecondItem->setObjectName(tr("副屏幕"));
    m_pMainItem->update();
    m_pSecondItem->update();
    m_pToolBar->retranslateUi();
}

void BrowseViewPipWidget::slotUndo()
{
    // Ends a number being typed before the stack moves, even if there is nothing to undo. The next
    // keystroke then opens an entry with a new number instead of joining the one just taken back.
    closeEntry();
    if (!canUndo())
        return;
    m_pScene->undoStack()->undo();
    // The undo command changes the rectangles; this call carries the result into the records.
    storeUndoneWindows();
}

void BrowseViewPipWidget::slotRedo()
{
    closeEntry();
    if (!canRedo())
        return;
    m_pScene->undoStack()->redo();
    storeUndoneWindows();
}

// A step puts back both rectangles as they were, the second one also while
// the second picture is off: its rectangle is then not the device's window
// (never loaded, or from before it went off) and stays out of the record.
void BrowseViewPipWidget::storeUndoneWindows()
{
    m_pScene->update();
    slotFirstItemChange();
    if (m_bPipShown) {
        slotSecondItemChange();
        return;
    }
    // slotSecondItemChange, which sets the visibility otherwise, is skipped on this path, so the
    // rectangle is hidden here. The signal is needed as well, because slotFirstItemChange returns
    // without one when there is no target output.
    m_pSecondItem->setVisible(false);
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotZoomOut(int step)
{
    const double next = LR::zoomOut(m_dZoom, step);
    // An unchanged factor means the step had no effect, so the transform and the buttons are left
    // alone.
    if (next == m_dZoom)
        return;
    m_dZoom = next;
    // The transform is replaced, not multiplied: m_dZoom holds the whole factor, and the view
    // cannot drift away from it over many steps.
    m_pView->setTransform(QTransform::fromScale(m_dZoom, m_dZoom));
    qDebug() << "zoom" << m_dZoom;
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotZoomIn(int step)
{
    const double next = LR::zoomIn(m_dZoom, step);
    if (next == m_dZoom)
        return;
    m_dZoom = next;
    m_pView->setTransform(QTransform::fromScale(m_dZoom, m_dZoom));
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::requestPreset(int preset)
{
    // Also guards the name table: the message below reads entry preset - 1, so the presets must
    // count from 1 in the table's order, LeftTop first and Horizontal last.
    if (preset < LR::LeftTop || preset > LR::Horizontal)
        return;
    if (LR::presetRefused(preset, m_pScene->sceneRect().size())) {
        // Over the plug-in window: a box without an owner can open behind it.
        CustomMegBox::informationMessageBox(
            this, tr("提示"), tr("屏体小于128*64，不支持") + tr(kPipPresetNames[preset - 1]) + tr("!"), tr("确定"));
        return;
    }
    outputParas* output = targetOutput();
    if (!output)
        return;
    // Stored in both modes, and online before the device is asked. The record therefore holds the
    // new preset even if the request is not queued or fails later.
    KRelayPanelSupport::writeLocked(output, "PIPLayoutValue", preset);
    // Offline there is no device to arrange the windows.
    if (KRelayGlobals::isOnline() && m_pDevice)
        requestWithReadBack(Tag_SetPIPLayout, preset);
}

void BrowseViewPipWidget::requestWithReadBack(int tag, int value)
{
    // The device moves the windows itself: its picture block is read back
    // after a success, so that canvas and panels show the new windows and
    // the next Apply does not send the old ones.
    connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            &BrowseViewPipWidget::slotOperationFinished, Qt::UniqueConnection);
    const bool queued = KRelayPanelSupport::requestOperation(m_pDevice, enum_TagApply(tag), [value](ST_AdapterSetting& s) {
        s.m_iValue = value;
        s.m_eRollbackType = Rollback_ReadAll;
    });
    // A request that was not queued leaves the tag alone, so an earlier one can still finish. A
    // queued one replaces it, and the end of an earlier request with a different tag is then
    // ignored by slotOperationFinished.
    if (queued)
        m_iPendingTag = tag;
}

void BrowseViewPipWidget::slotOperationFinished(ST_OperationRes result)
{
    // The adapter reports other operations through the same signal, and progress too. Only a
    // finished one with the awaited tag goes on; -1 stands for nothing awaited.
    if (result.m_bInProgress || int(result.m_eTag) != m_iPendingTag)
        return;
    // Reset before the outcome is looked at, so a failed request ends the wait as well.
    m_iPendingTag = -1;
    outputParas* output = targetOutput();
    if (!result.m_bSuccess || !output)
        return;
    // Announced with the adapter as sender: this view loads the read-back
    // windows as one undo step, the property panels reload.
    void* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Both records are announced, and this view listens to both. The first call already loads the
    // two windows, so the second finds the rectangles unchanged and adds no further undo step.
    if (ScalingParas* scaling = output->getScalingParas())
        emit scaling->sigPIPParasChanged(adapter);
    if (PipParas* pip = output->getPipParas())
        emit pip->sigPIPParasChanged(adapter);
}

void BrowseViewPipWidget::slotHorizontalLay() { requestPreset(LR::Horizontal); }
void BrowseViewPipWidget::slotVerticalLay() { requestPreset(LR::Vertical); }
void BrowseViewPipWidget::slotCenterLay() { requestPreset(LR::Center); }
void BrowseViewPipWidget::slotLeftTopLay() { requestPreset(LR::LeftTop); }
void BrowseViewPipWidget::slotLeftBottomLay() { requestPreset(LR::LeftBottom); }
void BrowseViewPipWidget::slotRightTopLay() { requestPreset(LR::RightTop); }
void BrowseViewPipWidget::slotRightBottomLay() { requestPreset(LR::RightBottom); }

void BrowseViewPipWidget::slotExChangeViewData()
{
    outputParas* output = targetOutput();
    // Unlike a preset, an exchange leaves nothing in the records by itself, so offline there is
    // nothing to do.
    if (!output || !output->getPipParas() || !KRelayGlobals::isOnline() || !m_pDevice)
        return;
    requestWithReadBack(Tag_SwapMainBack, 0);
}

void BrowseViewPipWidget::showNothing()
{
    m_pView->hide();
    // The tool bar and the canvas make two items. With the canvas hidden, a stretch as third item
    // takes the free space and the tool bar stays at the top; the count keeps a repeated call from
    // adding another.
    if (m_pLayout->count() == 2)
        m_pLayout->addStretch();
    setEnabled(false);
    m_pOutput = nullptr;
    m_pInfo = nullptr;
    // Forgetting the previous output makes the next device count as new even if it is the same
    // one, so its capabilities are read again and the history is emptied.
    m_pPreviousOutput = nullptr;
    m_pDevice = nullptr;
}

void BrowseViewPipWidget::connectRecords(outputParas* output)
{
    if (!output)
        return;
    // The cast to QObject lets two record types share one loop; an output may lack either, and a
    // null entry is skipped.
    for (QObject* record : {static_cast<QObject*>(output->getScalingParas()), static_cast<QObject*>(output->getPipParas())}) {
        if (!record)
            continue;
        // One connection per record, however often it is shown.
        if (auto* s = qobject_cast<ScalingParas*>(record))
            connect(s, &ScalingParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged,
                    Qt::UniqueConnection);
        else if (auto* p = qobject_cast<PipParas*>(record))
            connect(p, &PipParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged,
                    Qt::UniqueConnection);
    }
}

void BrowseViewPipWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* device)
{
    DeviceSendCardParas* paras = KRelayPanelSupport::parasOf(device);
    // Offline the records are the adapter's current device's: without one
    // there is nothing to show.
    if (!paras || (!KRelayGlobals::isOnline() && !KRelayPanelSupport::currentParas())) {
        showNothing();
        return;
    }
    setEnabled(true);
    m_pView->show();
    // Three items mean that showNothing added its stretch at index 2. takeAt hands it over, so it
    // has to be deleted here.
    if (m_pLayout->count() == 3)
        delete m_pLayout->takeAt(2);
    m_pDevice = paras;
    m_pInfo = paras->getInfoParas();
    m_pOutput = paras->getOutputParas();
    // Choosing the same output again skips this block, so its undo history survives and only the
    // windows are reloaded.
    if (m_pOutput != m_pPreviousOutput) {
        DeviceCapability* caps = paras->getDeviceCapability();
        if (!caps) {
            // Without a description nothing tells what the device offers.
            showNothing();
            return;
        }
        emit signalSetIsHidePipTab(false);
        // The last signal decides: a DeviceType of 1 leaves the PIP tab shown, any other value
        // hides it.
        if (caps->DeviceType == 1) {
            emit signalSetIsHidePipTab(false);
            if (caps->m_videoProcessProperty) {
                m_bLayoutSupported = caps->m_videoProcessProperty->ABLayout;
                m_bExchangeSupported = caps->m_videoProcessProperty->ABSwap;
                emit signalUpdateToolBtnsStatus(this);
            }
        } else {
            emit signalSetIsHidePipTab(true);
        }
        // The records to listen to are those that writes go to. Offline they belong to the
        // adapter's current device, which need not be the device passed in.
        connectRecords(KRelayGlobals::isOnline() ? m_pOutput.data() : targetOutput());
        // The history belongs to the output it was made on.
        closeEntry();
        m_pScene->undoStack()->clear();
    }
    m_pPreviousOutput = m_pOutput;
    // Called directly, not through slotViewParasChanged, so loading a device leaves no undo step
    // behind.
    updateViewFromParas();
}

void BrowseViewPipWidget::updateViewFromParas()
{
    outputParas* output = targetOutput();
    if (!m_pOutput || !m_pInfo || !output || !output->getScalingParas())
        return;
    const QSize canvas = LR::canvasSize(KRelayGlobals::isOnline(), m_pInfo->getResolutionWidth(),
                                       m_pInfo->getResolutionHeight(), KRelayGlobals::screenWidth(),
                                       KRelayGlobals::screenHeight());
    const QSizeF bounds(canvas);
    // Only the size follows the device; the corner stays, so window positions keep the same
    // origin.
    m_pScene->setSceneRect(QRectF(m_pScene->sceneRect().topLeft(), bounds));
    ScalingParas* scaling = output->getScalingParas();

    m_pMainItem->setBoundWidth(bounds.width());
    m_pMainItem->setBoundHeight(bounds.height());
    // In mode 2 the stored window is not used: the main picture takes the full canvas size at the
    // rectangle's present position. Either way the result passes through fitWindow before it
    // reaches the rectangle.
    QRectF main = scaling->getScalingMode() == 2 ? QRectF(m_pMainItem->pos(), bounds) : scaling->getWindowRect();
    main = LR::fitWindow(main, bounds);
    m_pMainItem->setPos(main.topLeft());
    m_pMainItem->setWidth(main.width());
    m_pMainItem->setHeight(main.height());
    m_pMainItem->setZValue(0.5);

    m_bPipShown = output->isShowPipParas();
    m_pSecondItem->setVisible(m_bPipShown);
    // While the second picture is off its rectangle is hidden but not loaded, and keeps whatever
    // geometry it had. storeUndoneWindows relies on m_bPipShown to keep that geometry out of the
    // record.
    if (m_bPipShown && output->getPipParas()) {
        PipParas* pip = output->getPipParas();
        m_pSecondItem->setBoundWidth(bounds.width());
        m_pSecondItem->setBoundHeight(bounds.height());
        m_pSecondItem->setOpacity(LR::opacityOf(pip->getIpTransparency()));
        const QRectF second = LR::fitWindow(pip->getIPWindowRect(), bounds);
        m_pSecondItem->setPos(second.topLeft());
        m_pSecondItem->setWidth(second.width());
        m_pSecondItem->setHeight(second.height());
        m_pSecondItem->setZValue(1.0);
    }
    // Mode 1 is the one in which the main window can be edited. The flag locks the rectangle and,
    // through canUndo and canRedo, the history; the signal at the end brings the buttons in line.
    m_bMainEditable = scaling->getScalingMode() == 1;
    m_pMainItem->setLocked(!m_bMainEditable);
    m_pScene->update();
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotFirstItemChange()
{
    outputParas* output = targetOutput();
    if (!output || !output->getScalingParas())
        return;
    // Passing this view as sender matters: the record's change signal comes back to
    // slotViewParasChanged, which drops it by that pointer. Otherwise a drag would be loaded again
    // as a change from outside.
    output->getScalingParas()->setWindowRect(
        this, QRectF(m_pMainItem->pos(), QSizeF(m_pMainItem->width(), m_pMainItem->height())));
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotSecondItemChange()
{
    m_pSecondItem->setVisible(m_bPipShown);
    outputParas* output = targetOutput();
    if (!output || !output->getPipParas())
        return;
    PipParas* pip = output->getPipParas();
    // Only what changed is written: each write makes the panels reload.
    const QRectF window(m_pSecondItem->pos(), QSizeF(m_pSecondItem->width(), m_pSecondItem->height()));
    const QRectF stored = pip->getIPWindowRect();
    // Compared in whole units, with fractions cut off: a stored x of 100 and a rectangle at 100.6
    // count as equal, and nothing is written.
    if (int(window.x()) != int(stored.x()) || int(window.y()) != int(stored.y())
        || int(window.width()) != int(stored.width()) || int(window.height()) != int(stored.height()))
        pip->setIPWindowRect(this, window);
    const int transparency = LR::transparencyOf(m_pSecondItem->opacity());
    if (transparency != pip->getIpTransparency())
        pip->setIpTransparency(this, transparency);
    // The rectangle was set from m_bPipShown at the top, so this writes the view's state to a
    // record that disagrees with it, for instance another output than the one last loaded.
    if (m_pSecondItem->isVisible() != output->isShowPipParas())
        output->setShowPipParas(this, m_pSecondItem->isVisible());
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotViewParasChanged(void* sender)
{
    // The view's own writes come back here and must not become undo steps.
    if (sender == this)
        return;
    // Both states have to be saved before the reload: hasChanged then compares the rectangles with
    // what they were before the new windows were loaded. Saved afterwards, the comparison would
    // find no difference and the step would be lost.
    m_pMainItem->saveState();
    m_pSecondItem->saveState();
    updateViewFromParas();
    addUndoIfChanged(sender);
}

void BrowseViewPipWidget::addUndoIfChanged(void* sender)
{
    if (!m_pMainItem->hasChanged() && !m_pSecondItem->hasChanged())
        return;
    // 0 marks a step that stands alone. Typed entries count from 1: entering 128 can change the
    // record three times, and the three commands all carry the number 1; the next entry gets 2.
    int entry = 0;
    if (QAbstractSpinBox* box = typingBox(sender)) {
        // A new entry starts when another box is typed in or when the last entry was closed, even
        // if the box is still the same.
        if (box != m_pEntryBox || m_iEntry == 0) {
            closeEntry();
            m_pEntryBox = box;
            m_iEntry = ++m_iEntryCount;
            // The connection outlives the entry, and one box can open many. UniqueConnection keeps
            // it single, and entryFinished checks whether the box still has an open entry.
            connect(box, &QAbstractSpinBox::editingFinished, this, &BrowseViewPipWidget::entryFinished,
                    Qt::UniqueConnection);
        }
        entry = m_iEntry;
    } else {
        // A change that is not typed also ends an open entry, so keystrokes before and after it do
        // not share a number.
        closeEntry();
    }
    m_pScene->slotAddUndoStack(new PipViewCommand(QList<RectItem*>{m_pMainItem, m_pSecondItem}, entry));
    emit signalUpdateToolBtnsStatus(this);
}

QAbstractSpinBox* BrowseViewPipWidget::typingBox(void* sender) const
{
    QWidget* focus = QApplication::focusWidget();
    auto* box = qobject_cast<QAbstractSpinBox*>(focus);
    // The focus may be on the editor inside the box, whose parent is then the box itself.
    if (!box && focus)
        box = qobject_cast<QAbstractSpinBox*>(focus->parentWidget());
    // A box inside this page does not count as a panel's; only boxes elsewhere open an entry.
    if (!box || isAncestorOf(box))
        return nullptr;
    // Only the panel holding the box: a read-back announced meanwhile (the
    // adapter as sender) is a step of its own. The panels name themselves
    // by their own pointer, the address of their widget.
    for (QWidget* w = box; w; w = w->parentWidget()) {
        if (static_cast<void*>(w) == sender)
            return box;
    }
    return nullptr;
}

void BrowseViewPipWidget::entryFinished()
{
    // A box whose entry is already closed has nothing to end.
    if (sender() == m_pEntryBox.data())
        closeEntry();
}

void BrowseViewPipWidget::closeEntry()
{
    // m_iEntryCount is left alone, so a number is not given out again and a later command cannot
    // be taken for part of an older entry.
    m_pEntryBox = nullptr;
    m_iEntry = 0;
}

void BrowseViewPipWidget::slotSendHardWare()
{
    // Works on the shown output itself, not on targetOutput, since the request goes to the shown
    // device.
    if (!m_pOutput || !m_pOutput->getScalingParas() || !m_pDevice)
        return;
    ScalingParas* scaling = m_pOutput->getScalingParas();
    // The request carries the scaling record alone; the second picture's window and transparency
    // are not part of it.
    KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetScalingParas,
                                         [scaling](ST_AdapterSetting& s) { s.m_pScalingParas = KRelaySnapshot::snapshot(s, scaling); });
}

void BrowseViewPipWidget::slot_syncMainForm()
{
    // Drops the history but leaves the windows as they are. The buttons have to be told, because
    // canUndo and canRedo turn false with the empty stack.
    closeEntry();
    m_pScene->undoStack()->clear();
    emit signalUpdateToolBtnsStatus(this);
}

} // namespace krelay
