// The window's side of a project's working folder: what a save writes,
// gathered from the screens, and the take-over of a draft that opened.

#include "DeviceRefresh.h"
#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "BackupRecords.h"
#include "CabinetData.h"
#include "ColorParamConfig.h"
#include "DeviceToolWidget.h"
#include "GraphicsView.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "SceneInfo.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "TableWidgetEx.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSharedPointer>
#include <QUndoGroup>

bool MainWindow::writeProjectFolder(const QString& folder, QStringList* errors)
{
    ProjectSession::SaveContents contents;
    contents.project = d->m_pProjectConfig;
    contents.backups = &d->m_pBackup->records();
    contents.colours = d->m_pScreenColorParamConfig;
    contents.devices = d->m_deviceList;
    for (int i = 0; i < d->m_sceneViews.size(); ++i) {
        ProjectSession::ScreenToSave screen;
        screen.scene = d->m_sceneViews.at(i)->getScreenScene();
        screen.title = d->m_pScreenTabWidget->tabText(i);
        screen.number = screen.scene->getSceneInfo() ? screen.scene->getSceneInfo()->getScnenIndex()
                                                     : screen.scene->getScreenIndex();
        const QString name = screen.scene->getScreenName();
        // A screen under its own default name counts as unnamed.
        int defaultNumber = 0;
        screen.named =
            !name.isEmpty() && !(parseDefaultScreenName(name, &defaultNumber) && defaultNumber == screen.number);
        contents.screens.append(screen);
    }
    return ProjectSession::writeProjectFolder(folder, contents, errors);
}

void MainWindow::initScreenColorParamConfig()
{
    if (!d->m_pScreenColorParamConfig) {
        d->m_pScreenColorParamConfig = new ScreenColorParamConfig(this);
        if (d->m_pDeviceToolWidget)
            d->m_pDeviceToolWidget->setScreenColorParamConfig(d->m_pScreenColorParamConfig);
    }
}

void MainWindow::installScreenView(SceneView* view, const QString& title)
{
    ScreenScene* scene = view->getScreenScene();
    scene->setMessageParent(this);
    view->getGraphicsView()->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    view->getGraphicsView()->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    auto* layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    const int number = scene->getSceneInfo() ? scene->getSceneInfo()->getScnenIndex() : scene->getScreenIndex();
    d->m_pScreenTabWidget->setIndex(qMax(0, number - 1));
    {
        const QSignalBlocker blocker(d->m_pScreenTabWidget);
        d->m_pScreenTabWidget->addTable(false);
    }
    if (QWidget* page = d->m_pScreenTabWidget->widget(d->m_sceneViews.size()))
        page->setLayout(layout);
    else
        delete layout;
    d->m_pScreenTabWidget->setTabText(d->m_sceneViews.size(), title);
    d->reserveScreenNumber(title);
    applySettingsToView(view);
    d->m_sceneViews.append(view);
    d->m_pUndoGroup->addStack(scene->getUndoStack());
    connectView(view);
    if (d->m_pSystemConfig)
        scene->setMaxCabinetNum(static_cast<quint16>(d->m_pSystemConfig->getMaxCabinetNum()));
    view->getGraphicsView()->verticalScrollBar()->setValue(0);
    view->getGraphicsView()->horizontalScrollBar()->setValue(0);
}

void MainWindow::adoptProjectDraft(ProjectDraft& draft, bool online)
{
    ProjectSession::copyCabinetFilesToLibrary(d->m_pProjectSession->projectWorkFolder(draft.name),
                                              draft.project->cabinetEntries());

    clearProject();
    BackupRecords::freeRecords(d->m_pBackup->records());
    d->m_pBackup->records() = draft.backups;
    draft.backups.clear();

    // The new record, with the board rebuilt from its cabinet types.
    ProjectConfig* old = d->m_pProjectConfig;
    d->m_pProjectConfig = draft.project;
    draft.project = nullptr;
    const QList<CabinetData*> types = d->m_pProjectConfig->cabinetEntries();
    d->m_pProjectConfig->cabinetEntries().clear();
    setCabinetList(types);
    qDeleteAll(types);
    qDeleteAll(old->cabinetEntries());
    old->cabinetEntries().clear();
    delete old;

    setOnlineMode(online);
    clearScreenNumbers();
    for (int i = 0; i < draft.views.size(); ++i)
        installScreenView(draft.views.at(i), draft.titles.value(i));
    draft.views.clear();

    initScreenColorParamConfig();
    *d->m_pScreenColorParamConfig = *draft.colours;
    for (ColorParamConfig* param : d->m_pScreenColorParamConfig->getColorParams()) {
        for (int i = 0; i < d->m_sceneViews.size(); ++i) {
            ScreenScene* scene = d->m_sceneViews.at(i)->getScreenScene();
            // A screen without a name of its own keeps its record under its tab's text.
            const QString name = scene->getScreenName().isEmpty() ? d->m_pScreenTabWidget->tabText(i)
                                                                   : scene->getScreenName();
            if (name == param->getScreenName()) {
                param->setScreenUuid(scene->getUuid().toString());
                break;
            }
        }
    }

    {
        // Showing a device's frames selects its cabinets one by one, and
        // the drawer shows the last device's as it takes the devices; the
        // screens report their selection once, afterwards, instead of per
        // cabinet and device (quadratic on large screens).
        QList<QSharedPointer<QSignalBlocker>> quiet;
        for (SceneView* view : qAsConst(d->m_sceneViews))
            quiet << QSharedPointer<QSignalBlocker>::create(view->getScreenScene());
        // The drawer takes copies; online, the online states and the online
        // devices the project lacks join them.
        loadProjectDevices(online, draft.devices);
        qDeleteAll(draft.devices);
        draft.devices.clear();
        d->m_currentPortIndex = -1;
        selectDeviceByIndex(0);
    }
    for (SceneView* view : qAsConst(d->m_sceneViews))
        emit view->getScreenScene()->selectionChanged();
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        if (!d->m_deviceList.isEmpty())
            view->getScreenScene()->setCurrentPortInfo(d->m_structCabinet, true);
    }
    if (online && !d->m_onlineDeviceList.isEmpty()) {
        d->m_deviceRefresh->readBackupAfterNextRefresh();
        refreshAllDevices();
    }
    d->m_deviceRefresh->requestCabinetRefresh();
    if (!d->m_sceneViews.isEmpty()) {
        {
            // The switch is taken over once, below, whether or not the index changes.
            const QSignalBlocker blocker(d->m_pScreenTabWidget);
            d->m_pScreenTabWidget->setCurrentIndex(0);
        }
        on_currentTableChanged(0);
        d->m_pUndoGroup->setActiveStack(d->m_sceneViews.first()->getScreenScene()->getUndoStack());
    }
    markProjectSaved();
}
