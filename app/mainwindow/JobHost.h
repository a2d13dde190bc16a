#pragma once

#include <QList>
#include <QMetaObject>

class Dialog_Processing;
class MonitorServerPause;
class QString;
class QWidget;
class SceneView;
class ScreenScene;

// What a job of the main window shows and reaches through the window it
// works for: the status line, the wait dialog, the parent of its questions,
// the monitor server's pause and the screens being edited. The window
// answers it; a test answers it without a window.
class JobHost
{
public:
    virtual ~JobHost() = default;

    // The parent of the job's questions (through ModalSeam) and boxes.
    virtual QWidget* dialogParent() const = 0;
    // A result on the status line, red when it is an error.
    virtual void showStatus(const QString& text, bool error) = 0;
    // A progress line in the wait dialog, which shows it.
    virtual void showProgress(const QString& text) = 0;
    // The wait dialog, null until a progress line made it.
    virtual Dialog_Processing* waitDialog() const = 0;
    // The monitor server's pause, which every hardware job holds while it runs.
    virtual MonitorServerPause& monitorPause() = 0;
    // Records a connection made by function pointer; a failed one is kept
    // by name, so that a test sees it.
    virtual void checkConnection(const QMetaObject::Connection& connection, const char* name) = 0;

    // The screens: the one shown and all of them, in their tabs' order.
    virtual ScreenScene* currentScene() const = 0;
    virtual QList<SceneView*> sceneViews() const = 0;
};
