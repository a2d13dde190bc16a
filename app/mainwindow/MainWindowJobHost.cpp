// The window as the host of its jobs: what they show goes to its status
// line and wait dialog, their questions to the window.

#include "MainWindowPrivate.h"

QWidget* MainWindowPrivate::dialogParent() const
{
    return q;
}

void MainWindowPrivate::showStatus(const QString& text, bool error)
{
    q->setStatusBarMsg(text, error);
}

void MainWindowPrivate::showProgress(const QString& text)
{
    q->showProgressText(text);
}

Dialog_Processing* MainWindowPrivate::waitDialog() const
{
    return m_pProcessingDialog;
}

MonitorServerPause& MainWindowPrivate::monitorPause()
{
    return m_monitorPause;
}

ScreenScene* MainWindowPrivate::currentScene() const
{
    return q->currentScene();
}

QList<SceneView*> MainWindowPrivate::sceneViews() const
{
    return m_sceneViews;
}
