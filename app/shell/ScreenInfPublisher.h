#pragma once

#include "DeviceBaseInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class DataSendRes;
class DeviceDataAdapter;
class EventArgs;
class HWScreenDataAccessor;
class NotifyRegisterErrorEventArgs;
class QTimer;
class ScreenDataInEditZone;
class ScreenDataInSoftSpace;

// The main program's picture of what is on the hardware: the online sending
// devices and the screens stored in their software space. Each time the
// device data adapter reports that all controllers are connected, one cycle
// runs: the device list is compared with the server's and rebuilt when it
// changed, the coaxial-port state of every device is asked for, the screens
// stored on the devices are read and converted into editable screens, and
// signal_DataChanged announces the result. Every cycle ends with exactly one
// signal_DataChanged, also when the link is down, the server stays silent or
// a read never ends.
//
// What is handed out stays valid: getDeviceList() returns copies, and the
// published screens are replaced only at an announcement, never while a
// cycle runs.
//
// One per process, GUI thread only. It listens to the adapter instance that
// exists when it is constructed.
class ScreenInfPublisher : public QObject
{
    Q_OBJECT

public:
    // Upper bounds of a cycle's waits; tests shorten them.
    struct Waits
    {
        int connectMs = 30000; // from the connect request to the adapter's completion
        int readMs = 60000;    // for the screen read of all devices
    };

    explicit ScreenInfPublisher(QObject* parent = nullptr);
    ~ScreenInfPublisher() override;

    void setWaits(const Waits& waits) { m_waits = waits; }
    Waits waits() const { return m_waits; }

    // Asks for a cycle on behalf of tag; the cycle's announcement carries
    // the tag. A request made while one is pending is ignored (its tag is
    // never announced). During a read the request waits for the read's end.
    void refreshScreenInfo(void* tag);

    // Copies of the devices of the last announcement.
    QList<DeviceBaseInfo> getDeviceList() const;
    // Copies of the devices whose screens are being read (from
    // signal_readScreenData until the announcement); empty otherwise.
    QList<DeviceBaseInfo> devicesBeingRead() const;
    // The screens of the last announcement; the publisher owns them. They
    // stay valid until the next signal_DataChanged.
    const QList<ScreenDataInEditZone*>* getScreenDataList() const { return &m_screens; }

    bool isReading() const { return m_reading; }
    bool isRefreshRequested() const { return m_refreshRequested; }
    // Whether the last announced cycle ended without the devices' answer:
    // no link, no completion of the connect request in time, or a read that
    // did not end in time. Its announcement keeps the previous lists (a
    // timed-out read announces what was read).
    bool lastCycleFailed() const { return m_lastCycleFailed; }

    // The process-wide full-send flag: set before a read-back so that the
    // next screen send skips its comparison with the recorded layout once.
    // The sender's caller takes it (reads and clears it); the editor sets it.
    static void setFullSendFlag(bool value);
    static bool fullSendFlag();
    static bool takeFullSendFlag();

signals:
    void signal_readScreenData(void* publisher, void* tag);
    void signal_DataChanged(void* publisher, void* tag, bool devicesLoaded, bool devicesReloaded);
    void signals_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);

public slots:
    void slot_completeConnectAllController(void* sender, EventArgs* args);
    void slot_completeReadScreenDataAccessor(QList<DataSendRes*> results, bool success);
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);

private:
    // Asks the adapter's link to connect all controllers; a refused request
    // ends the pending request's cycle (posted, never inside the caller).
    void askConnectAll();
    void connectTimedOut();
    // Ends a pending request that can get no completion.
    void failPendingRequest();
    // Fresh copies of the server's devices; true when they differ from m_devices.
    bool takeFreshDevices(QList<DeviceBaseInfo*>* fresh);
    void startRead();
    void readTimedOut();
    // Converts what was read, publishes it and ends the read.
    void finishRead(bool failed);
    // Publishes the device copies (and, when given, the new screens) and
    // emits the announcement.
    void announce(void* tag, bool failed);
    void replaceScreens(const QList<ScreenDataInEditZone*>& screens);
    static void deleteScreens(QList<ScreenDataInEditZone*>* screens);

    QPointer<DeviceDataAdapter> m_adapter;
    Waits m_waits;

    bool m_refreshRequested = false;
    void* m_requestTag = nullptr; // of the pending request
    bool m_askAfterRead = false;  // a request came during a read
    void* m_cycleTag = nullptr;   // of the cycle running
    bool m_reading = false;
    bool m_devicesLoaded = false;
    bool m_devicesReloaded = false;
    bool m_lastCycleFailed = false;

    // The devices of the cycle (owned), and the copies last announced.
    QList<DeviceBaseInfo*> m_devices;
    QList<DeviceBaseInfo> m_published;
    // Filled by the read; released after the conversion.
    QMap<DeviceBaseInfo*, QList<ScreenDataInSoftSpace*>*> m_softSpace;
    QList<ScreenDataInEditZone*> m_screens;
    // Made per read over the adapter's current link: a reconnect replaces
    // the process-wide proxy.
    HWScreenDataAccessor* m_accessor = nullptr;
    QTimer* m_connectTimer = nullptr;
    QTimer* m_readTimer = nullptr;

    static bool s_fullSend;
};
