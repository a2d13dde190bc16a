#pragma once

#include "JobHost.h"

#include <QList>
#include <QObject>

class DeviceControl;
class QPoint;

// The real-time send of the current screen to the online devices whose
// model takes it, and the device edit mode of the screens' device frames.
// Sends may overlap: the link runs at high speed and the monitor server's
// polling pauses from the first send until the last one has ended.
class RealTimeSender : public QObject {
public:
    // What the send reads and asks of the window besides what its host shows.
    class Window : public JobDevices
    {
    public:
        ~Window() override = default;
        // The drawer's current device, null when none is.
        virtual DeviceBaseInfo* currentDevice() const = 0;
        // A device's input offset as the hardware holds it.
        virtual QPoint storedDeviceOffset(DeviceBaseInfo* device) const = 0;
        // A device frame's place on the screens, sent as its input offset.
        virtual QPoint updateDeviceScreenOffset(DeviceControl* frame) = 0;
        // The screen's data changed: the port loads and the cabinet pane follow.
        virtual void updatePortLoads() = 0;
        virtual void requestCabinetRefresh() = 0;
        // The placement's hardware tools, off while a device frame is edited.
        virtual void setPlacementHardwareTools(bool enabled) = 0;
    };

    RealTimeSender(JobHost& host, Window& window);
    ~RealTimeSender() override;

    void slot_currScreenDataChanged();
    void sendRealTimeScreenData();
    void slot_deviceEnterEditMode(DeviceControl* frame, bool enter);
    void slot_realTimeSendComplete(void* sender, bool success);
    int realTimeSendsRunning() const { return m_realTimeSends.size(); }
    // Drops the sends still in flight without reporting (the window closes).
    void releaseSends();

private:
    struct RealTimeSend;
    void finishRealTimeSend(RealTimeSend* send, bool success);

    JobHost& m_host;
    Window& m_window;
    QList<RealTimeSend*> m_realTimeSends;
};
