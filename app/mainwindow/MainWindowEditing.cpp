// Editing commands of the ribbon, the canvas pane and the views' tool bars,
// forwarded to the screen of the current tab; the editor settings they
// change are kept in the program's settings for later screens.

#include "MainWindow.h"

#include "CabinetsAlignmentDialog.h"
#include "CanvasPropertyFrame.h"
#include "ComboBoxEx.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"

#include <QGraphicsItem>
#include <QUndoStack>

SceneView* MainWindow::currentView() const
{
    if (!m_pScreenTabWidget)
        return nullptr;
    const int index = m_pScreenTabWidget->currentIndex();
    if (index < 0 || index >= m_sceneViews.size())
        return nullptr;
    return m_sceneViews.at(index);
}

ScreenScene* MainWindow::currentScene() const
{
    SceneView* view = currentView();
    return view ? view->getScreenScene() : nullptr;
}

void MainWindow::forwardLineType(LineConnectType type)
{
    if (SceneView* view = currentView())
        view->setConnectLineType(type);
}

void MainWindow::on_toolButton_LeftTopToRightBottom_clicked() { forwardLineType(LeftTopToRightBottom); }
void MainWindow::on_toolButton_RightTopToLeftBottom_clicked() { forwardLineType(RightTopToLeftBottom); }
void MainWindow::on_toolButton_RightBottomToLeftTop_clicked() { forwardLineType(RightBottomToLeftTop); }
void MainWindow::on_toolButton_LeftBottomToRightTop_clicked() { forwardLineType(LeftBottomToRightTop); }
void MainWindow::on_toolButton_TopRightToBottomLeft_clicked() { forwardLineType(TopRightToBottomLeft); }
void MainWindow::on_toolButton_TopLeftToBottomRight_clicked() { forwardLineType(TopLeftToBottomRight); }
void MainWindow::on_toolButton_BottomLeftToTopRight_clicked() { forwardLineType(BottomLeftToTopRight); }
void MainWindow::on_toolButton_BottomRightToTopLeft_clicked() { forwardLineType(BottomRightToTopLeft); }

void MainWindow::on_toolButton_ReversalLine_clicked()
{
    if (SceneView* view = currentView()) {
        view->revolveLine();
        updateActions();
    }
}

void MainWindow::slot_breakConnectionClicked()
{
    if (SceneView* view = currentView()) {
        view->deleteLine();
        updateActions();
    }
}

void MainWindow::slot_copyToolButtonClicked()
{
    SceneView* view = currentView();
    if (!view)
        return;
    m_copiedItems.clear();
    m_cutMode = false;
    emit signal_cutItemFlagChanged(false);
    m_copiedItems = view->copyCabinets();
    for (SceneView* each : qAsConst(m_sceneViews))
        each->updateToolButtonState();
}

void MainWindow::slot_pasteToolButtonClicked()
{
    if (SceneView* view = currentView()) {
        view->pasteCabinets(m_copiedItems);
        updateActions();
    }
}

void MainWindow::slot_cutItemFlagChanged(bool cut)
{
    if (m_cutMode && !cut)
        m_copiedItems.clear();
    m_cutMode = cut;
    emit signal_cutItemFlagChanged(cut);
}

void MainWindow::updateCopiedData(const QList<QGraphicsItem*>& items)
{
    m_copiedItems = items;
    updateActions();
}

void MainWindow::slot_alignmentToolButtonClicked()
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    if (!m_pAlignmentDialog) {
        m_pAlignmentDialog = new CabinetsAlignmentDialog(this);
        checkConnection(connect(m_pAlignmentDialog, &CabinetsAlignmentDialog::signals_alignmentType, this,
                                &MainWindow::slot_alignmentType),
                        "alignmentDialog.signals_alignmentType");
    }
    m_pAlignmentDialog->setButtonsEnabled(scene->getSelectedCabinetItems().size() > 1);
    m_pAlignmentDialog->setClosedByUser(false);
    m_pAlignmentDialog->show();
}

void MainWindow::slot_alignmentType(CabinetAlignMentType type)
{
    if (ScreenScene* scene = currentScene())
        scene->alignSelectedCabinets(type);
}

void MainWindow::viewFrontModelAction()
{
    if (SceneView* view = currentView())
        view->setViewModel(0);
    m_pSystemConfig->setFrontMode(true);
}

void MainWindow::viewBackModelAction()
{
    if (SceneView* view = currentView())
        view->setViewModel(1);
    m_pSystemConfig->setFrontMode(false);
}

void MainWindow::on_changedViewCurrentIndexChanged(int index)
{
    if (!m_pScreenTabWidget || m_pScreenTabWidget->count() == 0)
        return;
    if (SceneView* view = currentView())
        view->setViewModel(index != 0 ? 1 : 0);
}

void MainWindow::on_updateGridColor(const QColor& colour)
{
    if (m_pScreenTabWidget->currentIndex() < 0)
        return;
    for (SceneView* view : qAsConst(m_sceneViews))
        view->setGridColor(colour);
    m_pSystemConfig->setGridColol(colour);
}

void MainWindow::on_notifyStepValue(int step)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveStep(step);
    m_pSystemConfig->setMoveStep(step);
}

void MainWindow::slot_notifyWidthValue(int width)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveWidth(width);
    m_pSystemConfig->setMoveWidth(width);
}

void MainWindow::slot_notifyHeightValue(int height)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveHeight(height);
    m_pSystemConfig->setMoveHeight(height);
}

void MainWindow::on_notifyDisabledCanvas(bool disabled)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->getScreenScene()->clearSelection();
    view->setEnableView(disabled);
    m_pSystemConfig->setEnableScnee(disabled);
}

void MainWindow::slot_viewConfigChange()
{
    SceneView* view = currentView();
    if (view)
        view->setShowOnlineState(m_pSystemConfig->getOnlineStates());
    for (SceneView* each : qAsConst(m_sceneViews))
        each->setAutoLined(m_pSystemConfig->getAutoLine());
    if (!view)
        return;
    view->setShowGrid(m_pSystemConfig->getShowGird());
    view->setSnapToGrid(m_pSystemConfig->getSnapGird());
    view->setSnapToCabinet(m_pSystemConfig->getSnapCabinet());
    view->setShowCabinetReciveInfo(m_pSystemConfig->getReciveInfo());
}

void MainWindow::slot_backgroundParaChanged(int type, const QColor& colour, const QString& path)
{
    m_pSystemConfig->setSourceMapBackgroundType(type);
    m_pSystemConfig->setSourceMapBackgroundGridColor(colour);
    m_pSystemConfig->setSourceMapBackgroundImagePath(path);
}

void MainWindow::on_exitApplication(const QString& lang)
{
    m_pSystemConfig->setLangType(lang);
    SystemConfigManager::getInstance()->saveSystemConfig();
}

void MainWindow::applySettingsToView(SceneView* view)
{
    if (!view || !m_pSystemConfig)
        return;
    ScreenScene* scene = view->getScreenScene();
    const SystemConfig* config = m_pSystemConfig;
    scene->setAutoLined(config->getAutoLine());
    view->setShowOnlineState(config->getOnlineStates());
    view->setEnableView(false);
    view->setShowGrid(config->getShowGird());
    view->setSnapToGrid(config->getSnapGird());
    view->setSnapToCabinet(config->getSnapCabinet());
    view->setShowCabinetSendInfo(config->getSendInfo());
    view->setShowCabinetReciveInfo(config->getReciveInfo());
    view->setShowCabinetPortInfo(config->getNetInfo());
    view->setGridColor(config->getGridColol());
    view->setMoveWidth(config->getMoveWidth());
    view->setMoveHeight(config->getMoveHeight());
    view->setViewModel(config->getFrontMode() ? 0 : 1);
}

void MainWindow::updateActions()
{
    SceneView* view = currentView();
    if (!view || !view->getScreenScene())
        return;
    ScreenScene* scene = view->getScreenScene();
    view->updateToolButtonState();
    SystemConfig* config = m_pSystemConfig;
    config->setSendInfo(scene->isShowSendInfo());
    config->setReciveInfo(scene->isShowReciveInfo());
    config->setNetInfo(scene->isShowNetPortInfo());
    config->setOnlineStates(scene->isShowOnlineState());
    config->setAutoLine(scene->isAutoLined());
    config->setShowGird(scene->isShowGrid());
    config->setSnapGird(scene->isSnapToGrid());
    config->setSnapCabinet(scene->isSnapToCabinet());
    const bool front = view->isFrontView();
    {
        const QSignalBlocker blocker(m_pViewCombo);
        m_pViewCombo->setCurrentIndex(front ? 0 : 1);
    }
    config->setFrontMode(front);
    m_pCanvasPropertyFrame->setDisabledCanvas(scene->isEditDisabled());
}

void MainWindow::updateActionsByLoading()
{
    {
        const QSignalBlocker blocker(m_pViewCombo);
        m_pViewCombo->setCurrentIndex(m_pSystemConfig->getFrontMode() ? 0 : 1);
    }
    showSceneProperty(m_pSystemConfig->getGridColol(), m_pSystemConfig->getEnableScnee(),
                      m_pSystemConfig->getMoveWidth(), m_pSystemConfig->getMoveHeight());
}

void MainWindow::undoCurrentScreen()
{
    if (ScreenScene* scene = currentScene())
        scene->getUndoStack()->undo();
}

void MainWindow::redoCurrentScreen()
{
    if (ScreenScene* scene = currentScene())
        scene->getUndoStack()->redo();
}
