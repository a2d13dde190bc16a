#pragma once

#include <QList>
#include <QMap>

#include <functional>
#include <memory>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class QObject;
struct LinkBKinfo;

// The link and redundancy state of every output port of the sending
// devices, as the port-state run last read it, held without naming the
// state's type: the main window's headers see another library's enum of the
// same name, so the two may never meet in one translation unit.
class HotBackupPortStates
{
public:
    using Map = QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>;

    HotBackupPortStates();
    explicit HotBackupPortStates(const Map& map);

    const Map& map() const;
    bool isEmpty() const;
    int deviceCount() const;
    // The port's state for tests: -1 when not read, else redundant*2 + link.
    int stateOf(DeviceBaseInfo* device, int port) const;

    // Reads the states of devices through proxy and hands them to done on
    // context's thread; every run ends, also without a proxy or a device.
    static void read(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, QObject* context,
                     std::function<void(const HotBackupPortStates&)> done);

private:
    std::shared_ptr<const Map> m_map;
};
