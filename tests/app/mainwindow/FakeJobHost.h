#pragma once

// A host for a job of the main window without the window: it keeps what
// the job showed (status lines, progress lines), owns a wait dialog and the
// monitor server's pause, and holds the screens the test gives it.

#include "Dialog_Processing.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "SceneView.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class FakeJobHost : public JobHost
{
public:
    QWidget* dialogParent() const override { return const_cast<QWidget*>(&m_parent); }
    void showStatus(const QString& text, bool error) override
    {
        statuses << text;
        errors << error;
    }
    void showProgress(const QString& text) override
    {
        progress << text;
        makeWaitDialog()->setTextLabelValue(text, false);
        m_dialog->show();
    }
    Dialog_Processing* waitDialog() const override { return m_dialog.get(); }
    MonitorServerPause& monitorPause() override { return m_pause; }
    void checkConnection(const QMetaObject::Connection& connection, const char* name) override
    {
        if (!connection)
            failedConnections << QString::fromLatin1(name);
    }
    ScreenScene* currentScene() const override { return m_views.empty() ? nullptr : m_views.back()->getScreenScene(); }
    QList<SceneView*> sceneViews() const override
    {
        QList<SceneView*> views;
        for (const auto& view : m_views)
            views << view.get();
        return views;
    }

    // The wait dialog, hidden until shown; a window has its own from the start.
    Dialog_Processing* makeWaitDialog()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<Dialog_Processing>(&m_parent);
        return m_dialog.get();
    }

    // A new screen, which becomes the current one.
    ScreenScene* addScreen()
    {
        m_views.push_back(std::make_unique<SceneView>(quint8(m_views.size() + 1), QString(), 0));
        return m_views.back()->getScreenScene();
    }
    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }
    bool lastWasError() const { return !errors.isEmpty() && errors.last(); }

    QStringList statuses;
    QList<bool> errors;
    QStringList progress;
    QStringList failedConnections;

private:
    QWidget m_parent;
    std::unique_ptr<Dialog_Processing> m_dialog;
    MonitorServerPause m_pause;
    std::vector<std::unique_ptr<SceneView>> m_views;
};
