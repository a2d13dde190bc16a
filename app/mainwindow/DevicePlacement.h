#pragma once

#include "StructCabinet.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class CabinetButton;
class CabinetControl;
class CabinetData;
class CabinetPropertyFrame;
class DeviceBaseInfo;
class DeviceControl;
class DevicePropertyData;
class Drawer;
class EditToolWidget;
class JobHost;
class ProjectConfig;
class SceneView;
class ScreenScene;
class WidgetControllBoard;

// Where the device frames of the main window sit: their map position per
// screen, the stored screen offset applied online, each device's input
// resolution and the read-back cabinet data copied onto the frames'
// cabinets; and the add-cabinet mode of the cabinet board and the drawer's
// port rows. The offsets survive a screen rename and a device matching,
// and go with their screen or device.
class DevicePlacement : public QObject {
public:
    // Where a device frame starts on one screen (its map position).
    struct DeviceOffsetEntry {
        QString screenName;
        QPoint position;
    };
    // A device as the offsets know it: model id, port name and index, the
    // values DeviceBaseInfo::operator== compares. A value, so that a device
    // record deleted elsewhere leaves nothing dangling here.
    struct DeviceOffsetKey {
        int modelId = 0;
        QString portName;
        int deviceIndex = 0;
        static DeviceOffsetKey of(const DeviceBaseInfo& device);
        bool operator<(const DeviceOffsetKey& other) const;
    };

    // What the placement reads and asks of the window besides its host.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The project's sending devices.
        virtual const QList<DeviceBaseInfo*>& projectDevices() const = 0;
        // The window works on the hardware, not on an offline design.
        virtual bool isOnlineMode() const = 0;
        virtual SceneView* currentView() const = 0;
        // The cabinet board: its buttons, the project's entries it shows and
        // the board itself (any of them null while the window is built).
        virtual QList<CabinetButton*>& cabinetButtons() = 0;
        virtual void addCabinetButton(CabinetData* cabinet) = 0;
        virtual ProjectConfig* projectConfig() const = 0;
        virtual WidgetControllBoard* controlBoard() const = 0;
        virtual Drawer* deviceDrawer() const = 0;
        virtual CabinetPropertyFrame* cabinetPropertyFrame() const = 0;
        virtual EditToolWidget* editTools() const = 0;
        // A pending refresh of the cards' online states, run now.
        virtual void refreshPendingCabinets() = 0;
        // The current device's frames shown, the others hidden.
        virtual void showCurrentDeviceFrames(bool selectCabinets) = 0;
        // The device tab's hardware buttons.
        virtual void setHardwareToolsEnabled(bool enabled) = 0;
        // A device frame's place on the screens, kept as its input offset.
        virtual QPoint updateDeviceScreenOffset(DeviceControl* frame) = 0;
        // The answer to the editor's question for the current resolution.
        virtual void answerCurrentResolution(const QSize& size) = 0;
    };

    DevicePlacement(JobHost& host, Window& window);

    // Add-cabinet mode.
    void on_addCabinetClicked();
    void on_notifyAddCabinet(QList<CabinetData*> cabinets);
    void on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void on_cancelAddCabinetMode();
    void clearControlBoardCabinets();

    // Offsets.
    void addedDeviceControl(DeviceControl* frame);
    void slot_currDeviceOffsetChange(DeviceControl* frame);
    void slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device);
    void removeScreenOffsets(const QString& screenName);
    // A renamed screen keeps its frames' offsets.
    void renameScreenOffsets(const QString& oldName, const QString& newName);
    // A device that left the device list loses its offsets.
    void removeDeviceOffsets(const DeviceBaseInfo& device);
    // A project device matched with a connected one hands its offsets over.
    void moveDeviceOffsets(const DeviceBaseInfo& from, const DeviceBaseInfo& to);
    void clearOffsets() { m_deviceOffsets.clear(); }
    QList<DeviceOffsetEntry> deviceOffsets(const DeviceBaseInfo& device) const;
    int deviceOffsetCount() const { return m_deviceOffsets.size(); }
    QPoint storedDeviceOffset(DeviceBaseInfo* device) const;

    // Resolution and read-back cabinets.
    QSize deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const;
    void slot_getCurrDeviceResolution(DeviceBaseInfo* device);
    void applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record);
    void applyAllDeviceResolutions();
    void slot_cabinetsInDeviceChanged(DeviceControl* frame);
    void refreshAllDeviceControls();
    void on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets);

    // The device tab's hardware buttons, then the edit tab's wiring tools
    // and cabinet board; off while a device frame is in edit mode.
    void setPlacementHardwareTools(bool enabled);
    bool hardwareToolsEnabled() const { return m_hardwareToolsOn; }
    SceneView* viewOfScene(const ScreenScene* scene) const;

private:
    JobHost& m_host;
    Window& m_window;
    QMap<DeviceOffsetKey, QList<DeviceOffsetEntry>> m_deviceOffsets;
    bool m_hardwareToolsOn = true;
};
