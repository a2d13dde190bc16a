// Screen tabs: numbering and names, the set-up of a screen's view and
// scene, removal, the add-row flow and the cabinets of a new screen.

#include "DeviceMatching.h"
#include "MainWindow.h"
#include "ColourPage.h"
#include "MainWindowPrivate.h"

#include "AddCabinetsDialog.h"
#include "CabinetData.h"
#include "CabinetGridBuilder.h"
#include "CabinetInfo.h"
#include "CanvasPropertyFrame.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DevicePlacement.h"
#include "GraphicsView.h"
#include "GroupControl.h"
#include "ModalSeam.h"
#include "SceneInfo.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "TableWidgetEx.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QUndoGroup>
#include <QUndoStack>

#include <cmath>

namespace {

constexpr int CanvasEnd = 30000;

} // namespace

// ---- numbers and names ------------------------------------------------------

int MainWindow::firstFreeScreenNumber() const
{
    for (int n = 0; n < MaxScreenCount; ++n) {
        if (!d->m_usedScreenNumbers.testBit(n))
            return n;
    }
    return -1;
}

void MainWindow::clearScreenNumbers()
{
    d->m_usedScreenNumbers.fill(false);
}

bool MainWindow::isScreenNumberUsed(int number) const
{
    return number >= 1 && number <= MaxScreenCount && d->m_usedScreenNumbers.testBit(number - 1);
}

// "屏幕 7" is the default name of screen 7; screen numbers run from 1 to 256.
bool MainWindow::parseDefaultScreenName(const QString& name, int* number) const
{
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0 || name.left(blank) != tr("屏幕"))
        return false;
    bool ok = false;
    const int value = name.mid(blank + 1).toInt(&ok);
    if (!ok || value < 1 || value > MaxScreenCount)
        return false;
    if (number)
        *number = value;
    return true;
}

void MainWindowPrivate::releaseScreenNumber(const QString& title)
{
    int number = 0;
    if (q->parseDefaultScreenName(title, &number))
        m_usedScreenNumbers.clearBit(number - 1);
}

void MainWindowPrivate::reserveScreenNumber(const QString& title)
{
    int number = 0;
    if (q->parseDefaultScreenName(title, &number))
        m_usedScreenNumbers.setBit(number - 1);
}

// ---- one screen tab ---------------------------------------------------------

bool MainWindow::createScreenTab(int number, const QString& name, bool flag)
{
    if (d->m_sceneViews.size() >= MaxScreenCount || (name.isEmpty() && firstFreeScreenNumber() < 0)) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("最多只能创建256个屏幕。"), tr("确定"));
        return false;
    }
    d->m_deviceMatching->forgetMatch();
    // The view's index is a byte; the scene's record keeps the whole number.
    auto* view = new SceneView(static_cast<quint8>(number + 1), QString(), 0);
    ScreenScene* scene = view->getScreenScene();
    if (number >= 0)
        scene->getSceneInfo()->setScnenIndex(number + 1);
    scene->setMessageParent(this);
    if (!name.isEmpty())
        scene->setScreenName(name);
    view->getGraphicsView()->verticalScrollBar()->setValue(0);
    view->getGraphicsView()->horizontalScrollBar()->setValue(0);
    view->getGraphicsView()->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    view->getGraphicsView()->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    auto* layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    const int free = firstFreeScreenNumber();
    d->m_pScreenTabWidget->setIndex(number >= 0 ? number : qMax(free, 0));
    {
        // Adding the tab makes it current before its view is listed.
        const QSignalBlocker blocker(d->m_pScreenTabWidget);
        d->m_pScreenTabWidget->addTable(flag);
    }
    if (number >= 0 && name.isEmpty())
        d->m_usedScreenNumbers.setBit(number);
    QWidget* page = d->m_pScreenTabWidget->widget(d->m_sceneViews.size());
    if (!page) {
        delete layout;
        delete view;
        return false;
    }
    page->setLayout(layout);
    if (!name.isEmpty())
        d->m_pScreenTabWidget->setTabText(d->m_sceneViews.size(), name);
    applySettingsToView(view);
    if (!d->m_sceneViews.isEmpty())
        scene->receiveCopiedItems(d->m_sceneViews.first()->getScreenScene()->getCopiedItems());
    d->m_sceneViews.append(view);
    d->m_pUndoGroup->addStack(scene->getUndoStack());
    d->m_pUndoGroup->setActiveStack(scene->getUndoStack());
    connectView(view);
    if (!d->m_deviceList.isEmpty())
        scene->setCurrentPortInfo(d->m_structCabinet, true);
    if (d->m_pSystemConfig)
        scene->setMaxCabinetNum(static_cast<quint16>(d->m_pSystemConfig->getMaxCabinetNum()));
    view->getGraphicsView()->verticalScrollBar()->setValue(0);
    view->getGraphicsView()->horizontalScrollBar()->setValue(0);
    applySettingsToView(view);
    return true;
}

void MainWindow::connectView(SceneView* view)
{
    ScreenScene* scene = view->getScreenScene();
    d->checkConnection(connect(view, &SceneView::updateMainAction, this, &MainWindow::updateActions),
                       "view.updateMainAction");
    d->checkConnection(connect(view, &SceneView::scaleChanged, this, &MainWindow::updateActions), "view.scaleChanged");
    d->checkConnection(connect(view, &SceneView::sceneProperty, this, &MainWindow::showSceneProperty),
                       "view.sceneProperty");
    d->checkConnection(
        connect(view, &SceneView::selectedChanged, this,
                [this, scene](QObject*, QList<DeviceBaseInfo*>, QList<CabinetInfo*>) { onSelectionChanged(scene); }),
        "view.selectedChanged");
    // The colour targets follow the selection.
    d->checkConnection(connect(view, &SceneView::selectedChanged, this,
                               [this, scene](QObject*, QList<DeviceBaseInfo*>, QList<CabinetInfo*>) {
                                   if (d->m_pColourPage)
                                       d->m_pColourPage->sceneHaveChanged(scene);
                               }),
                       "view.selectedChanged.colour");
    d->checkConnection(connect(scene, &ScreenScene::sceneHasChangedSignal, this,
                               [this, scene](QObject*) {
                                   if (d->m_pColourPage)
                                       d->m_pColourPage->sceneHaveChanged(scene);
                               }),
                       "scene.sceneHasChangedSignal");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_itemCopied, this, &MainWindow::slot_notifyCopiedItemsToAllScreen),
        "scene.signal_itemCopied");
    d->checkConnection(connect(scene, &ScreenScene::signal_cabinetRoteted, this, &MainWindow::slot_setCabinetAngle),
                       "scene.signal_cabinetRoteted");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_showGroupProperty, this, &MainWindow::slot_showGroupProperty),
        "scene.signal_showGroupProperty");
    d->checkConnection(connect(scene, &ScreenScene::signal_showMultipleGroupProperty, this,
                               &MainWindow::slot_showMultipleGroupProperty),
                       "scene.signal_showMultipleGroupProperty");
    d->checkConnection(
        connect(this, &MainWindow::signal_languageChanged, scene, &ScreenScene::signal_sysLanguageChanged),
        "window.signal_languageChanged");
    d->checkConnection(connect(scene, &ScreenScene::signal_clickedInScene, this, &MainWindow::slot_clickedInScene),
                       "scene.signal_clickedInScene");
    d->checkConnection(connect(view, &SceneView::setCutItems, this, &MainWindow::updateCopiedData), "view.setCutItems");
    // A cabinet clicked selects its device's port in the drawer.
    d->checkConnection(connect(scene, &ScreenScene::signal_selectPortChanged, this, &MainWindow::slot_selectPortChanged),
                       "scene.signal_selectPortChanged");
    // The scene menu's "Update parameters" of the selected cabinets.
    d->checkConnection(connect(view, &SceneView::updateCabinetsPara, this, &MainWindow::on_setCabinetsPara),
                       "view.updateCabinetsPara");
    d->checkConnection(connect(view, &SceneView::updateStatusBarMessage, this, &MainWindow::setStatusBarMsg),
                       "view.updateStatusBarMessage");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_opControlPosChanged, this, &MainWindow::slot_opControlPosChanged),
        "scene.signal_opControlPosChanged");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_cutItemsFlagChanged, this, &MainWindow::slot_cutItemFlagChanged),
        "scene.signal_cutItemsFlagChanged");
    d->checkConnection(connect(this, &MainWindow::signal_cutItemFlagChanged, scene, &ScreenScene::slot_cutItemChanged),
                       "window.signal_cutItemFlagChanged");
    d->checkConnection(
        connect(view, &SceneView::signal_copyToolButtonClicked, this, &MainWindow::slot_copyToolButtonClicked),
        "view.signal_copyToolButtonClicked");
    d->checkConnection(
        connect(view, &SceneView::signal_pasteToolButtonClicked, this, &MainWindow::slot_pasteToolButtonClicked),
        "view.signal_pasteToolButtonClicked");
    d->checkConnection(connect(view, &SceneView::signal_alignmentToolButtonClicked, this,
                               &MainWindow::slot_alignmentToolButtonClicked),
                       "view.signal_alignmentToolButtonClicked");
    d->checkConnection(connect(scene, &ScreenScene::signal_shrinkageScence, this, &MainWindow::slot_shrinkScence),
                       "scene.signal_shrinkageScence");
    d->checkConnection(connect(this, &MainWindow::signal_shrinkChecked, scene, &ScreenScene::slot_shrinkChecked),
                       "window.signal_shrinkChecked");
    d->checkConnection(connect(scene, &ScreenScene::signal_setBeaconStatus, this, &MainWindow::slot_setBeaconStatus),
                       "scene.signal_setBeaconStatus");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_readScannerConfigFile, this, &MainWindow::slot_readScannerConfigFile),
        "scene.signal_readScannerConfigFile");
    d->checkConnection(connect(this, &MainWindow::signal_setCurrResolution, scene,
                               &ScreenScene::slot_setCurrDeviceResolution, Qt::DirectConnection),
                       "window.signal_setCurrResolution");
    d->checkConnection(connect(scene, &ScreenScene::updateStatusBarMessage, this, &MainWindow::setStatusBarMsg),
                       "scene.updateStatusBarMessage");
    // Undo and redo move cabinets between device frames without a screen
    // data change: the online marks follow the frames' cabinets.
    d->checkConnection(connect(scene, &ScreenScene::HaveDeviceCabinetCountChanged, this, &MainWindow::updateDeviceList),
                       "scene.HaveDeviceCabinetCountChanged");
    d->checkConnection(connect(scene, &ScreenScene::addHaveDeviceCabinet, this, &MainWindow::updateDeviceInfo),
                       "scene.addHaveDeviceCabinet");
    // What the placement of devices hears of the screen and its view.
    d->checkConnection(connect(scene, &ScreenScene::AddDeviceControlSignal, this, &MainWindow::addedDeviceControl),
                       "scene.AddDeviceControlSignal");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_cabinetsInDeviceChanged, this, &MainWindow::slot_cabinetsInDeviceChanged),
        "scene.signal_cabinetsInDeviceChanged");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_deviceOffsetChange, this, &MainWindow::slot_currDeviceOffsetChange),
        "scene.signal_deviceOffsetChange");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_removeDeviceControl, this, &MainWindow::slot_removeDeviceControl),
        "scene.signal_removeDeviceControl");
    // Answered before the scene's call returns: the scene reads the
    // resolution right after it asked.
    d->checkConnection(connect(scene, &ScreenScene::signal_getCurrDeviceResolution, this,
                               &MainWindow::slot_getCurrDeviceResolution, Qt::DirectConnection),
                       "scene.signal_getCurrDeviceResolution");
    d->checkConnection(
        connect(scene, &ScreenScene::signal_screenDataChanged, this, &MainWindow::slot_currScreenDataChanged),
        "scene.signal_screenDataChanged");
    d->checkConnection(connect(scene, &ScreenScene::signal_enterEditMode, this, &MainWindow::slot_deviceEnterEditMode),
                       "scene.signal_enterEditMode");
    d->checkConnection(connect(view, &SceneView::cancelAddCabinetMode, this, &MainWindow::on_cancelAddCabinetMode),
                       "view.cancelAddCabinetMode");
}

bool MainWindow::addDefaultScreen()
{
    const int number = firstFreeScreenNumber();
    if (number < 0 || d->m_sceneViews.size() >= MaxScreenCount) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("最多只能创建256个屏幕。"), tr("确定"));
        return false;
    }
    if (!createScreenTab(number, QString(), false))
        return false;
    const QString name = tr("屏幕 ") + QString::number(number + 1);
    d->m_sceneViews.last()->getScreenScene()->setScreenName(name);
    d->m_pScreenTabWidget->setTabText(d->m_sceneViews.size() - 1, name);
    d->m_pScreenTabWidget->setCurrentIndex(d->m_sceneViews.size() - 1);
    // A new screen starts with nothing selected: its canvas pane shows.
    on_currentTableChanged(d->m_pScreenTabWidget->currentIndex());
    return true;
}

void MainWindow::on_notifyAddTable(int index)
{
    Q_UNUSED(index)
    if (d->m_pScreenTabWidget && addDefaultScreen())
        d->m_editedBesideUndo = true;
    if (ScreenScene* scene = currentScene()) {
        const QSignalBlocker blocker(d->m_pCanvasPropertyFrame);
        d->m_pCanvasPropertyFrame->setScreenName(scene->getScreenName());
    }
}

// Only a "是" removes the screen: "否" and closing the question keep it.
void MainWindow::on_removeTable(int index)
{
    if (d->m_sceneViews.size() <= 1 || index < 0 || index >= d->m_sceneViews.size())
        return;
    const int answer = CustomMegBox::questionMessageBox(
        this, tr("提示"), tr("是否要删除") + d->m_pScreenTabWidget->tabText(index) + QStringLiteral(" ?"), tr("是"),
        tr("否"));
    if (answer != 1)
        return;
    SceneView* view = d->m_sceneViews.at(index);
    ScreenScene* scene = view->getScreenScene();
    // The shared clipboard may be this screen's own clones: take the copies
    // another screen holds, so that no pointer outlives the screen.
    const bool clipboardOfThisScreen = d->m_copiedItems == scene->getCopiedItems() || scene->holdsCopiesOf(d->m_copiedItems);
    d->m_pUndoGroup->removeStack(scene->getUndoStack());
    d->releaseScreenNumber(d->m_pScreenTabWidget->tabText(index));
    disconnect(view, nullptr, this, nullptr);
    disconnect(scene, nullptr, this, nullptr);
    removeScreenOffsets(scene->getScreenName());
    forgetBeaconCabinets(scene);
    d->m_sceneViews.removeAt(index);
    d->m_pScreenTabWidget->removeTab(index);
    delete view;
    d->m_editedBesideUndo = true;
    if (clipboardOfThisScreen)
        d->m_copiedItems = d->m_sceneViews.isEmpty() ? QList<QGraphicsItem*>()
                                               : d->m_sceneViews.first()->getScreenScene()->getCopiedItems();
    updatePortLoads(true);
    updateActions();
}

void MainWindow::on_currentTableChanged(int index)
{
    if (index < 0 || index >= d->m_sceneViews.size())
        return;
    ScreenScene* scene = d->m_sceneViews.at(index)->getScreenScene();
    d->m_pUndoGroup->setActiveStack(scene->getUndoStack());
    // The port picked in the drawer is the new screen's wiring target too.
    if (!d->m_deviceList.isEmpty())
        scene->setCurrentPortInfo(d->m_structCabinet, true);
    updateActions();
    onSelectionChanged(scene);
    if (d->m_pColourPage) {
        d->m_pColourPage->syncScreenColorParams(true);
        d->m_pColourPage->sceneHaveChanged(scene);
    }
}

void MainWindow::slot_changeScreenName(const QString& name)
{
    d->m_pCanvasPropertyFrame->clearFocus();
    const int index = d->m_pScreenTabWidget->currentIndex();
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    const QString oldTitle = d->m_pScreenTabWidget->tabText(index);
    if (name.trimmed().isEmpty()) {
        scene->setScreenName(oldTitle);
        d->m_pScreenTabWidget->setTabText(index, oldTitle);
        const QSignalBlocker blocker(d->m_pCanvasPropertyFrame);
        d->m_pCanvasPropertyFrame->setScreenName(oldTitle);
        return;
    }
    for (int i = 0; i < d->m_pScreenTabWidget->count(); ++i) {
        if (d->m_pScreenTabWidget->tabText(i) == name)
            return;
    }
    d->releaseScreenNumber(oldTitle);
    const QString oldName = scene->getScreenName();
    scene->setScreenName(name);
    d->m_pScreenTabWidget->setTabText(index, name);
    d->reserveScreenNumber(name);
    if (name != oldName)
        d->m_editedBesideUndo = true;
    d->m_placement->renameScreenOffsets(oldName, name);
    // The screen's colour record goes by the new name.
    if (d->m_pColourPage)
        d->m_pColourPage->syncScreenColorParams(false);
}

// ---- rows of cabinets -------------------------------------------------------

void MainWindow::slot_addRowCabinetClicked()
{
    SceneView* view = currentView();
    ScreenScene* scene = currentScene();
    if (!view || !scene)
        return;
    if (scene->isEditDisabled()) {
        setStatusBarMsg(tr("当前屏已禁止编辑，不能添加箱体。"), false);
        return;
    }
    d->m_pAddCabinetsDialog->updateCabinetList();
    d->m_pAddCabinetsDialog->setAddParam(d->m_addRowParam);
    if (ModalSeam::exec(d->m_pAddCabinetsDialog) != QDialog::Accepted)
        return;
    d->m_addRowParam = d->m_pAddCabinetsDialog->getAddParam();
    if (d->m_addRowParam.cabinetList.isEmpty() || !d->m_addRowParam.cabinetList.first())
        return;
    const CabinetData* model = d->m_addRowParam.cabinetList.first();
    view->setAddRowFlag(true);
    scene->setCanvasInfoText(tr("行数：") + QString::number(d->m_addRowParam.rowCount),
                             tr("列数：") + QString::number(d->m_addRowParam.columnCount),
                             tr("大小：") + QString::number(model->getWidth()) + QStringLiteral("x") +
                                 QString::number(model->getheight()));
    view->setSceneMode(AddCabinetMode);
    view->setAddCabinetSize(QSize(model->getWidth(), model->getheight()), -1);
    view->setAddCabinetInfo(model->getFactory(), model->getCabinet(), model->getcabinetsize(),
                            model->getcabinetHsize(), model->getcabinetweight(), model->getcabinetpower(),
                            model->getcabinetVoltage(), model->getcabinetPointspace());
}

void MainWindow::slot_opControlPosChanged(const QPointF& pos)
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    const QList<CabinetInfo*> cabinets = buildRowCabinets(d->m_addRowParam, pos);
    scene->addCabinetInfos(cabinets);
    qDeleteAll(cabinets);
}

// A row never leaves the canvas: it starts no further right (or lower)
// than the canvas end less its own size, and never before 0.
QList<CabinetInfo*> MainWindow::buildRowCabinets(const ScreenCreateParam& param, const QPointF& pos)
{
    QList<CabinetInfo*> cabinets;
    if (param.cabinetList.isEmpty() || !param.cabinetList.first())
        return cabinets;
    const CabinetData* model = param.cabinetList.first();
    const int width = model->getWidth();
    const int height = model->getheight();
    const int columns = qMax<int>(1, param.columnCount);
    const int rows = qMax<int>(1, param.rowCount);
    int x0 = qRound(pos.x());
    int y0 = qRound(pos.y());
    // A row whose last cabinet would start past the canvas end turns back
    // by its length; whatever still overhangs is pulled inside.
    if ((columns - 1) * width + x0 > CanvasEnd)
        x0 -= (columns - 1) * width;
    if ((rows - 1) * height + y0 > CanvasEnd)
        y0 -= (rows - 1) * height;
    x0 = qBound(0, x0, qMax(0, CanvasEnd - columns * width));
    y0 = qBound(0, y0, qMax(0, CanvasEnd - rows * height));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* cabinet = new CabinetInfo(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
            cabinet->setFactory(model->getFactory());
            cabinet->setCabinetName(model->getCabinet());
            cabinet->setCabinetsize(model->getcabinetsize());
            cabinet->setCabinetHsize(model->getcabinetHsize());
            cabinet->setCabinetweight(model->getcabinetweight());
            cabinet->setCabinetpower(model->getcabinetpower());
            cabinet->setCabinetVoltage(model->getcabinetVoltage());
            cabinet->setCabinetPointspace(model->getcabinetPointspace());
            cabinet->setPositionX(x0 + width * c);
            cabinet->setPositionY(y0 + height * r);
            cabinets.append(cabinet);
        }
    }
    return cabinets;
}

bool MainWindow::buildNewScreenCabinets(const ScreenCreateParam& param, QList<CabinetInfo*>& cabinets,
                                        QList<DeviceBaseInfo*>& devices)
{
    if (param.cabinetList.isEmpty() || !param.cabinetList.first())
        return false;
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    CabinetGridBuilder builder(collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>());
    const CabinetData* model = param.cabinetList.first();
    bool built = false;
    if (param.lineDirection < 0) {
        built = builder.buildUnwiredGrid(model, param.columnCount, param.rowCount, cabinets);
    } else if (!param.isOnline) {
        const int coaxial = CommonFunction::isSendcardSurpportCoaxial(param.deviceModelId) ? 1 : 0;
        built = builder.buildGridForModel(model, param.deviceModelId, coaxial, param.columnCount, param.rowCount,
                                          param.lineDirection, cabinets, devices, param.maxLoadWidth,
                                          param.maxLoadHeight);
    } else {
        bool notEnough = false;
        built = builder.buildGridForDevices(model, d->m_onlineDeviceList, 0, param.columnCount, param.rowCount,
                                            param.lineDirection, cabinets, &notEnough, param.maxLoadWidth,
                                            param.maxLoadHeight);
        if (notEnough)
            setStatusBarMsg(tr("在线设备不足，部分箱体未连线。"), true);
    }
    if (!built && !builder.lastError().isEmpty())
        setStatusBarMsg(builder.lastError(), true);
    return built;
}

void MainWindow::slot_notifyCopiedItemsToAllScreen(const QList<QGraphicsItem*>& items)
{
    d->m_copiedItems.clear();
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        ScreenScene* scene = view->getScreenScene();
        if (!scene->holdsCopiesOf(items))
            scene->receiveCopiedItems(items);
    }
    d->m_copiedItems = items;
    updateActions();
}

void MainWindow::zoomAllViewsToFit()
{
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        view->zoomTofit();
        view->getScreenScene()->update();
    }
}

int MainWindow::screenCount() const
{
    return d->m_sceneViews.size();
}

QList<SceneView*> MainWindow::sceneViews() const
{
    return d->m_sceneViews;
}
