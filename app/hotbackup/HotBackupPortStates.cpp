/*
 * Holds an unchanging map of port states behind a shared pointer, so copies of the object share
 * one map and cost no deep copy. The static read starts a reader, whose finished signal delivers a
 * new object through done.
 */
#include "HotBackupPortStates.h"

#include "LinkBKinfo.h"
#include "SenderPortStateAccessor.h"

#include <QObject>
#include <QTimer>

HotBackupPortStates::HotBackupPortStates()
    : m_map(std::make_shared<const Map>())
{
}

HotBackupPortStates::HotBackupPortStates(const Map& map)
    : m_map(std::make_shared<const Map>(map))
{
}

const HotBackupPortStates::Map& HotBackupPortStates::map() const
{
    return *m_map;
}

bool HotBackupPortStates::isEmpty() const
{
    return m_map->isEmpty();
}

int HotBackupPortStates::deviceCount() const
{
    return m_map->size();
}

int HotBackupPortStates::stateOf(DeviceBaseInfo* device, int port) const
{
    const auto d = m_map->constFind(device);
    if (d == m_map->constEnd() || !d->contains(port))
        return -1;
    const LinkBKinfo& s = d->value(port);
    // A redundant port whose result is portBKLink gives 3, a redundant one without it 2, a plain
    // linked one 1.
    return (s.IsRedundant ? 2 : 0) + (s.Result == portBKLink ? 1 : 0);
}

void HotBackupPortStates::read(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, QObject* context,
                               std::function<void(const HotBackupPortStates&)> done)
{
    if (!proxy || devices.isEmpty()) {
        // The zero timer keeps done from running inside read, and drops the call when context is
        // destroyed first.
        QTimer::singleShot(0, context, [done]() { done(HotBackupPortStates()); });
        return;
    }
    auto* reader = new SenderPortStateAccessor(proxy);
    // The reader frees itself when its run ends, also when the one who asked
    // has gone meanwhile (every run ends).
    QObject::connect(reader, &SenderPortStateAccessor::signal_allPortMesReturn, reader, &QObject::deleteLater);
    QObject::connect(reader, &SenderPortStateAccessor::signal_allPortMesReturn, context,
                     [done](QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& states) {
                         done(HotBackupPortStates(states));
                     });
    reader->setDeviceList(devices);
    reader->startReadRedundancy();
}
