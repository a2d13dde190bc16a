#pragma once

#include "HardwareOperResultEventArgs.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceCapability;
class IPaxServerBaseProxy;
class ScreenDataSender;

// The real-time update of the edited screen: the cabinets of every device of
// a map go to the cards one device after the other (in the map's key
// order), each through one ScreenDataSender that writes only what changed
// since the device's last send. The first device that fails ends the send;
// the devices after it are not sent.
//
// Every sendScreenData ends with exactly one signal_sendScreenDataComplete:
// true at once for an empty map and after the last device; false for the
// first failed device, a device whose model the capability map lacks (its
// capability is unknown, so nothing is sent to it), a sender that refuses
// the device's data or does not start, and a start while a send runs. The
// signal is the last thing the accessor does: the receiver may delete it
// inside. Both maps stay the caller's (getSendDataMap, getSendObject) and
// must stay valid until the signal.
class HWScreenTPDOAccessor : public QObject
{
    Q_OBJECT

public:
    using CabinetMap = QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>;
    using OffsetMap = QMap<DeviceBaseInfo*, QPoint>;

    // No proxy: every non-empty send fails.
    HWScreenTPDOAccessor();
    // The proxy stays the caller's; the capability map (model id to
    // capability) is copied, its records stay the caller's.
    HWScreenTPDOAccessor(IPaxServerBaseProxy* proxy, QMap<int, DeviceCapability*> capabilities);
    ~HWScreenTPDOAccessor() override;

    // offsets: the screen offset of each device, (0, 0) for a device it
    // lacks (or for all when null).
    void sendScreenData(CabinetMap* data, OffsetMap* offsets);
    CabinetMap* getSendDataMap() const { return m_data; }
    OffsetMap* getSendObject() const { return m_offsets; }
    bool isSending() const { return m_sending; }

    // first: start at the map's first device; otherwise go on with the next
    // one, or end with success after the last.
    void sendNextDevice(bool first);
    static void onDeviceSendFinished(void* sender, HardwareOperResultEventArgs* result, void* context);
    void emitSendComplete(bool success);

signals:
    void signal_sendScreenDataComplete(void* sender, bool success);

private:
    OffsetMap* m_offsets = nullptr;
    IPaxServerBaseProxy* m_proxy = nullptr;
    QMap<int, DeviceCapability*> m_capabilities;
    CabinetMap* m_data = nullptr;
    // The devices of the send, in key order, taken when it starts.
    QList<DeviceBaseInfo*> m_devices;
    int m_next = 0;
    bool m_sending = false;
};
