// The seam entries of the device page: the restore and repeal of a seam
// file, the screen name map they show, and the check of the screens last
// read from or sent to the hardware that the calibration windows need.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CustomMegBox.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "SeamAdjustRestoreDialog.h"
#include "TableWidgetEx.h"

#include <QPointer>

#include <memory>

QMap<QString, QString> MainWindow::screenNameMap() const
{
    QMap<QString, QString> names;
    for (int i = 0; i < d->m_sceneViews.size(); ++i) {
        const ScreenScene* scene = d->m_sceneViews.at(i)->getScreenScene();
        if (scene)
            names.insert(scene->getUuid().toString(), d->m_pScreenTabWidget->tabText(i));
    }
    return names;
}

void MainWindow::slot_toolSeamAdjustClicked()
{
    d->m_seamWindowJob.open();
}

void MainWindow::slot_toolSeamRecoveryAction()
{
    // The dialog keeps the list's address: it must exist, if empty.
    if (!d->m_sendJob.sentScreenData())
        keepHardwareScreenData({});
    auto* dialog = new SeamAdjustRestoreDialog(this);
    dialog->setCabinetListSource(d->m_sendJob.sentScreenData());
    dialog->setScreenNameMap(screenNameMap());
    dialog->setServerProxy(hotBackupProxy());
    // Each restore or repeal holds the monitor server's pause until its
    // flash save has ended; a window gone first has nothing to release.
    QPointer<MainWindow> window(this);
    dialog->setPauseFactory([window]() -> std::shared_ptr<void> {
        if (!window)
            return nullptr;
        window->monitorPause().hold(MonitorServerPause::Holder::SeamRestore);
        return std::shared_ptr<void>(nullptr, [window](void*) {
            if (window)
                window->monitorPause().release(MonitorServerPause::Holder::SeamRestore);
        });
    });
    dialog->show();
}
