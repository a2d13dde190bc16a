#pragma once

#include <QList>
#include <QObject>

class DeviceControl;
class MainWindow;
struct MainWindowPrivate;

// The real-time send of the current screen to the online devices whose
// model takes it, and the device edit mode of the screens' device frames.
// Sends may overlap: the link runs at high speed and the monitor server's
// polling pauses from the first send until the last one has ended.
class RealTimeSender : public QObject {
public:
    RealTimeSender(MainWindow& window, MainWindowPrivate& shared);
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

    MainWindow& m_window;
    // The window's shared state: its widgets, device lists and screens.
    MainWindowPrivate& m_shared;
    QList<RealTimeSend*> m_realTimeSends;
};
