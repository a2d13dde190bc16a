#pragma once

#include <QList>
#include <QMetaObject>

class CabinetInfo;
struct CabinetSendTargets;
class DeviceBaseInfo;
class DeviceDataAdapter;
class Dialog_Processing;
class MonitorServerPause;
class PortInfo;
class QString;
class QWidget;
class SceneView;
class ScreenColorParamConfig;
class ScreenScene;

// What a job of any area shows and reaches through the window it works
// for: the status line, the wait dialog, the parent of its questions and
// boxes, the monitor server's pause and the screens being edited. The main
// window answers it; a test answers it without a window. Its types are
// only named here, so that an area below the editor or the gateway can
// take a host.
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

// What the jobs read of the window's devices; a job's own window adds what
// only that job reads.
class JobDevices
{
public:
    virtual ~JobDevices() = default;
    // The project's sending devices, and those online now.
    virtual const QList<DeviceBaseInfo*>& projectDevices() const = 0;
    virtual const QList<DeviceBaseInfo*>& onlineDevices() const = 0;
    // The window works on the hardware, not on an offline design.
    virtual bool isOnlineMode() const = 0;
};

// The hardware targets of a set of cabinets and the project's colour
// parameters, which the screen send and the colour page both use.
class JobTargets
{
public:
    virtual ~JobTargets() = default;
    // The devices, ports and single cabinets that cover the cabinets.
    virtual CabinetSendTargets getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter)
        = 0;
    // The project's colour parameters (null until made).
    virtual ScreenColorParamConfig* colourParams() const = 0;
    virtual void makeColourParams() = 0;
};
