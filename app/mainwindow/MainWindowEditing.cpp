// Editing commands of the ribbon, the canvas pane and the views' tool bars,
// forwarded to the screen of the current tab; the editor settings they
// change are kept in the program's settings for later screens.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CabinetsAlignmentDialog.h"
#include "CanvasPropertyFrame.h"
#include "ComboBoxEx.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "CustomMegBox.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"

#include <QGraphicsItem>
#include <QUndoStack>

// Carries editing commands to the view or scene of the current tab and keeps the shared settings
// in step with it. The commands find their target through currentView(), which gives null when no
// tab is current. Settings travel both ways: the change slots and applySettingsToView() push
// values to views, while updateActions() reads the current scene back into the configuration.
// Copy, cut and paste share the item list and the cut flag held in d. The lookup relies on tab i
// belonging to entry i of m_sceneViews, so tabs and views must be added, moved and removed
// together.
SceneView* MainWindow::currentView() const
{
    if (!d->m_pScreenTabWidget)
        return nullptr;
    const int index = d->m_pScreenTabWidget->currentIndex();
    // QTabWidget gives -1 when it has no current tab. The upper test covers a tab without a view
    // in the list: with two views, index 2 returns null here instead of reading past the end.
    if (index < 0 || index >= d->m_sceneViews.size())
        return nullptr;
    return d->m_sceneViews.at(index);
}

ScreenScene* MainWindow::currentScene() const
{
    SceneView* view = currentView();
    return view ? view->getScreenScene() : nullptr;
}

static void forwardLineType(SceneView* view, LineConnectType type)
{
    if (view)
        view->setConnectLineType(type);
}

void MainWindow::on_toolButton_LeftTopToRightBottom_clicked()
{
    forwardLineType(currentView(), LeftTopToRightBottom);
}
void MainWindow::on_toolButton_RightTopToLeftBottom_clicked()
{
    forwardLineType(currentView(), RightTopToLeftBottom);
}
void MainWindow::on_toolButton_RightBottomToLeftTop_clicked()
{
    forwardLineType(currentView(), RightBottomToLeftTop);
}
void MainWindow::on_toolButton_LeftBottomToRightTop_clicked()
{
    forwardLineType(currentView(), LeftBottomToRightTop);
}
void MainWindow::on_toolButton_TopRightToBottomLeft_clicked()
{
    forwardLineType(currentView(), TopRightToBottomLeft);
}
void MainWindow::on_toolButton_TopLeftToBottomRight_clicked()
{
    forwardLineType(currentView(), TopLeftToBottomRight);
}
void MainWindow::on_toolButton_BottomLeftToTopRight_clicked()
{
    forwardLineType(currentView(), BottomLeftToTopRight);
}
void MainWindow::on_toolButton_BottomRightToTopLeft_clicked()
{
    forwardLineType(currentView(), BottomRightToTopLeft);
}

void MainWindow::on_toolButton_ReversalLine_clicked()
{
    if (SceneView* view = currentView()) {
        view->revolveLine();
        // Runs after the change, because updateActions() takes the button states and the settings
        // from the scene as it stands at that moment.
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
    d->m_copiedItems.clear();
    d->m_cutMode = false;
    emit signal_cutItemFlagChanged(false);
    // Filled last on purpose: a slot that clears the list in answer to the signal above cannot
    // empty the new copy. The cut flag is already false by then, so slot_cutItemFlagChanged(false)
    // would not clear it either.
    d->m_copiedItems = view->copyCabinets();
    // The copied list is shared by the screens, so the tool buttons of all views are refreshed and
    // not just those of the view copied from.
    for (SceneView* each : qAsConst(d->m_sceneViews))
        each->updateToolButtonState();
}

void MainWindow::slot_pasteToolButtonClicked()
{
    if (SceneView* view = currentView()) {
        view->pasteCabinets(d->m_copiedItems);
        updateActions();
    }
}

void MainWindow::slot_cutItemFlagChanged(bool cut)
{
    // Only leaving cut mode drops the items. A false that arrives while the flag is already false
    // keeps the list, so an ordinary copy survives it.
    if (d->m_cutMode && !cut)
        d->m_copiedItems.clear();
    d->m_cutMode = cut;
    emit signal_cutItemFlagChanged(cut);
}

void MainWindow::updateCopiedData(const QList<QGraphicsItem*>& items)
{
    d->m_copiedItems = items;
    updateActions();
}

void MainWindow::slot_alignmentToolButtonClicked()
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    // The dialog is made at the first use and kept, so the connection is made once as well. Until
    // then alignmentDialog() returns null.
    if (!d->m_pAlignmentDialog) {
        d->m_pAlignmentDialog = new CabinetsAlignmentDialog(this);
        d->checkConnection(connect(d->m_pAlignmentDialog, &CabinetsAlignmentDialog::signals_alignmentType, this,
                                   &MainWindow::slot_alignmentType),
                           "alignmentDialog.signals_alignmentType");
    }
    // Aligning needs something to align with: one selected cabinet leaves the buttons off, two
    // turn them on. This is worked out at each opening.
    d->m_pAlignmentDialog->setButtonsEnabled(scene->getSelectedCabinetItems().size() > 1);
    d->m_pAlignmentDialog->setClosedByUser(false);
    d->m_pAlignmentDialog->show();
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
    // The choice is stored even when no view is open, so that applySettingsToView() can give it to
    // a later one. View model 0 stands for the front and 1 for the back.
    d->m_pSystemConfig->setFrontMode(true);
}

void MainWindow::viewBackModelAction()
{
    if (SceneView* view = currentView())
        view->setViewModel(1);
    d->m_pSystemConfig->setFrontMode(false);
}

void MainWindow::on_changedViewCurrentIndexChanged(int index)
{
    if (!d->m_pScreenTabWidget || d->m_pScreenTabWidget->count() == 0)
        return;
    if (SceneView* view = currentView())
        view->setViewModel(index != 0 ? 1 : 0);
}

void MainWindow::on_updateGridColor(const QColor& colour)
{
    // Without a current tab the colour is neither applied nor stored. Otherwise it goes to the
    // views of all screens, unlike the step, width and height below, which reach the current view
    // alone.
    if (d->m_pScreenTabWidget->currentIndex() < 0)
        return;
    for (SceneView* view : qAsConst(d->m_sceneViews))
        view->setGridColor(colour);
    d->m_pSystemConfig->setGridColol(colour);
}

void MainWindow::on_notifyStepValue(int step)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveStep(step);
    d->m_pSystemConfig->setMoveStep(step);
}

void MainWindow::slot_notifyWidthValue(int width)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveWidth(width);
    d->m_pSystemConfig->setMoveWidth(width);
}

void MainWindow::slot_notifyHeightValue(int height)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setMoveHeight(height);
    d->m_pSystemConfig->setMoveHeight(height);
}

void MainWindow::on_notifyDisabledCanvas(bool disabled)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->getScreenScene()->clearSelection();
    // The flag is passed on without being inverted: true from the canvas pane means disabled, here
    // and in the stored setting. The selection is cleared first, before the canvas is locked.
    view->setEnableView(disabled);
    d->m_pSystemConfig->setEnableScnee(disabled);
}

void MainWindow::slot_viewConfigChange()
{
    SceneView* view = currentView();
    if (view)
        view->setShowOnlineState(d->m_pSystemConfig->getOnlineStates());
    // Automatic wiring applies to all screens, so this loop also runs when no tab is current. The
    // grid, snapping and card information further down concern the current view only.
    for (SceneView* each : qAsConst(d->m_sceneViews))
        each->setAutoLined(d->m_pSystemConfig->getAutoLine());
    if (!view)
        return;
    view->setShowGrid(d->m_pSystemConfig->getShowGird());
    view->setSnapToGrid(d->m_pSystemConfig->getSnapGird());
    view->setSnapToCabinet(d->m_pSystemConfig->getSnapCabinet());
    view->setShowCabinetReciveInfo(d->m_pSystemConfig->getReciveInfo());
}

void MainWindow::slot_backgroundParaChanged(int type, const QColor& colour, const QString& path)
{
    d->m_pSystemConfig->setSourceMapBackgroundType(type);
    d->m_pSystemConfig->setSourceMapBackgroundGridColor(colour);
    d->m_pSystemConfig->setSourceMapBackgroundImagePath(path);
}

void MainWindow::on_exitApplication(const QString& lang)
{
    d->m_pSystemConfig->setLangType(lang);
    saveSettings();
}

bool MainWindow::saveSettings()
{
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    // The result is false only when saving fails and the manager has an error text to show. A
    // missing manager also ends here with true.
    if (!manager || manager->saveSystemConfig() || manager->lastError().isEmpty())
        return true;
    // The file saved before stays; the user hears why this one did not.
    CustomMegBox::criticalMessageBox(this, tr("提示"), tr("配置保存失败：%1").arg(manager->lastError()),
                                     tr("确定"));
    return false;
}

void MainWindow::applySettingsToView(SceneView* view)
{
    if (!view || !d->m_pSystemConfig)
        return;
    ScreenScene* scene = view->getScreenScene();
    const SystemConfig* config = d->m_pSystemConfig;
    scene->setAutoLined(config->getAutoLine());
    view->setShowOnlineState(config->getOnlineStates());
    // Not taken from the configuration: a view set up here starts with its canvas unlocked,
    // whatever lock was stored for another screen.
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
    SystemConfig* config = d->m_pSystemConfig;
    // The scene is the source and the configuration the copy. After a tab change the settings
    // therefore follow the screen that is now current.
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
        // The blocker keeps the combo's signal from reaching on_changedViewCurrentIndexChanged(),
        // which would set the view model again from inside a refresh.
        const QSignalBlocker blocker(d->m_pViewCombo);
        d->m_pViewCombo->setCurrentIndex(front ? 0 : 1);
    }
    config->setFrontMode(front);
    d->m_pCanvasPropertyFrame->setDisabledCanvas(scene->isEditDisabled());
}

void MainWindow::updateActionsByLoading()
{
    {
        // Here the configuration is the source, the reverse of updateActions(). The blocked signal
        // means the combo shows the stored side without turning any view.
        const QSignalBlocker blocker(d->m_pViewCombo);
        d->m_pViewCombo->setCurrentIndex(d->m_pSystemConfig->getFrontMode() ? 0 : 1);
    }
    showSceneProperty(d->m_pSystemConfig->getGridColol(), d->m_pSystemConfig->getEnableScnee(),
                      d->m_pSystemConfig->getMoveWidth(), d->m_pSystemConfig->getMoveHeight());
}

void MainWindow::undoCurrentScreen()
{
    // Each scene has its own undo stack, so a step on another screen is not touched. QUndoStack
    // does nothing when there is no step left.
    if (ScreenScene* scene = currentScene())
        scene->getUndoStack()->undo();
}

void MainWindow::redoCurrentScreen()
{
    if (ScreenScene* scene = currentScene())
        scene->getUndoStack()->redo();
}

QList<QGraphicsItem*> MainWindow::copiedItems() const
{
    return d->m_copiedItems;
}

CabinetsAlignmentDialog* MainWindow::alignmentDialog() const
{
    return d->m_pAlignmentDialog;
}
