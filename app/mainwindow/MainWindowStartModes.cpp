// Screen tabs filled from the screens read out of the online devices: the
// start window's online design, and after a refresh of the device list the
// question whether the hardware's screens replace the edited ones. Also the
// default backup pair of a new offline card of model 0x7302.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "DeviceRefresh.h"

#include "BackupRecords.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "GraphicsView.h"
#include "KvTabWidget.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"

#include <kvwidgets/TitleBar.h>

#include <QScrollBar>
#include <QTimer>
#include <QUndoGroup>

void MainWindow::removeAllScreenTabs()
{
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        disconnect(view, nullptr, this, nullptr);
        disconnect(view->getScreenScene(), nullptr, this, nullptr);
        d->m_pUndoGroup->removeStack(view->getScreenScene()->getUndoStack());
    }
    const QList<SceneView*> views = d->m_sceneViews;
    d->m_sceneViews.clear();
    d->m_copiedItems.clear();
    while (d->m_pScreenTabWidget->count() > 0)
        d->m_pScreenTabWidget->removeTab(0);
    qDeleteAll(views);
    clearScreenNumbers();
    d->m_pScreenTabWidget->setIndex(0);
}

void MainWindow::loadScreensIntoTabs(const QList<ScreenDataInEditZone*>& screens, bool cabinetLoading)
{
    if (screens.isEmpty())
        return;
    removeAllScreenTabs();
    for (int i = 0; i < screens.size() && i < MaxScreenCount; ++i) {
        const ScreenDataInEditZone* screen = screens.at(i);
        if (!screen || !createScreenTab(i, QString(), false))
            continue;
        SceneView* view = d->m_sceneViews.last();
        ScreenScene* scene = view->getScreenScene();
        scene->setUuid(screen->uuid);
        QList<CabinetInfo*> copies;
        for (const CabinetInfo* cabinet : screen->cabinets) {
            if (cabinet)
                copies << new CabinetInfo(*cabinet);
        }
        scene->loadCabinets(copies, cabinetLoading);
        qDeleteAll(copies);
        view->getGraphicsView()->verticalScrollBar()->setValue(0);
        view->getGraphicsView()->horizontalScrollBar()->setValue(0);
        scene->update();
    }
    // Tab names: the screen name the cabinets carry, else the default name
    // of the tab's position.
    for (int i = 0; i < d->m_sceneViews.size(); ++i) {
        ScreenScene* scene = d->m_sceneViews.at(i)->getScreenScene();
        // The scene's own records.
        const QList<CabinetInfo*> cabinets = scene->getAllCabinetInfos();
        const QString stored = cabinets.isEmpty() || !cabinets.first() ? QString() : cabinets.first()->getScreenName();
        if (stored.isEmpty()) {
            const QString name = tr("屏幕 ") + QString::number(i + 1);
            scene->setScreenName(name);
            d->m_pScreenTabWidget->setTabText(i, name);
            continue;
        }
        d->m_pScreenTabWidget->setTabText(i, stored);
        scene->setScreenName(stored);
        d->m_usedScreenNumbers.clearBit(i);
        d->reserveScreenNumber(stored);
    }
    if (!d->m_sceneViews.isEmpty()) {
        d->m_pScreenTabWidget->setCurrentIndex(0);
        on_currentTableChanged(0);
    }
    d->m_pRightTabWidget->setCurrentIndex(0);
}

bool MainWindow::openOnlineScreenConfig(const QList<ScreenDataInEditZone*>& screens,
                                        const QList<DeviceBaseInfo*>& devices)
{
    setOnlineMode(true);
    clearScreenNumbers();
    // The drawer shows the online devices as the server reports them; the
    // start window's list stands in while the window has none yet.
    rebuildDeviceDrawer(d->m_onlineDeviceList.isEmpty() ? devices : d->m_onlineDeviceList);
    // What the hardware holds now, for the seam restore and the calibration windows.
    keepHardwareScreenData(screens);
    loadScreensIntoTabs(screens, true);
    if (screens.isEmpty() && d->m_sceneViews.isEmpty())
        addDefaultScreen();
    d->m_currentPortIndex = -1;
    selectDeviceByIndex(0);
    for (SceneView* view : qAsConst(d->m_sceneViews))
        view->getScreenScene()->setCurrentPortInfo(d->m_structCabinet, true);
    // The screens of the hardware are no file yet: named for what they are
    // until the first save names them after the file.
    if (d->m_pProjectConfig)
        d->m_pProjectConfig->setProject(tr("硬件屏幕"));
    setWindowTitle(getProjectName() + QStringLiteral("-") + d->m_windowTitleText);
    showMaximizedOnScreen();
    if (d->m_pTitleBar)
        d->m_pTitleBar->setMaximized(isMaximized());
    setBottomPanelShown(false);
    QTimer::singleShot(0, this, &MainWindow::zoomAllViewsToFit);
    if (!d->m_onlineDeviceList.isEmpty()) {
        d->m_deviceRefresh->readBackupAfterNextRefresh();
        refreshAllDevices();
    }
    d->m_pProjectSession->setHardwareProject(true);
    markProjectSaved();
    return true;
}

void MainWindow::checkOnlineDevicesAndUpdate()
{
    bool anyOnline = false;
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
        const bool online = indexOfOnlineDevice(device) >= 0;
        device->setDevOnlineState(online ? 1 : 0);
        anyOnline = anyOnline || online;
    }
    syncDeviceDrawer();
    if (anyOnline) {
        askUpdateScreensFromHardware();
        refreshAllDevices();
        return;
    }
    if (d->m_pProcessingDialog)
        d->m_pProcessingDialog->hide();
    CustomMegBox::informationMessageBox(this, tr("提示"), tr("无在线设备."), tr("确定"));
}

void MainWindow::askUpdateScreensFromHardware()
{
    // Whatever the answers, the hardware's screens are the last hardware state.
    if (d->m_pScreenInfPublisher && d->m_pScreenInfPublisher->getScreenDataList())
        keepHardwareScreenData(*d->m_pScreenInfPublisher->getScreenDataList());
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否要更新硬件中的屏体数据到编辑区?"), tr("是"),
                                         tr("否")) != 1)
        return;
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否保存编辑区的数据到文件？"), tr("是"), tr("否")) ==
        1) {
        // A failed save is reported; the edited screens are then kept.
        if (!saveProjectFile())
            return;
    }
    if (d->m_pScreenInfPublisher)
        loadScreensIntoTabs(*d->m_pScreenInfPublisher->getScreenDataList(), true);
    markProjectSaved();
}

// A new offline card of model 0x7302 backs up its output 0 by its output
// 1; pairs of other devices on the port are left alone.
void MainWindow::addDefaultBackupPair(const DeviceBaseInfo* device)
{
    d->m_pBackup->addOwnPortPair(device);
}
