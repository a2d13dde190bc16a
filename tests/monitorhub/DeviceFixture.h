#pragma once

// Sending-device records as the monitor link delivers them: comm ports with
// their devices, per-port states and redundancy links, handed to a
// controller, which copies them as a notification would.

#include "BackInfoModelData.h"
#include "DeviceModelData.h"
#include "NetPortHotBackupStatus.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace devicefixture {

struct Device
{
    int index = 0;
    int model = 0x6106;
    int ports = 16;
    int role = 255;
    QList<int> results; // one per port; missing ports get 1
    QList<int> redundant; // port numbers from 1
};

struct Link
{
    int mstDevice;
    int mstPort;
    int slvDevice;
    int slvPort;
};

inline DeviceModelData* makeDevice(const QString& comm, const Device& d)
{
    auto* device = new DeviceModelData;
    device->setStrCommPortName(comm);
    device->setDeviceId(d.index);
    device->setModelID(d.model);
    device->setDeviceType(QStringLiteral("TS-S16F"));
    device->setNetportCount(d.ports);
    device->setDeviceSHotBackupType(d.role);
    QList<NetPortHotBackupStatus*> states;
    for (int p = 1; p <= d.ports; ++p) {
        auto* state = new NetPortHotBackupStatus;
        state->setResultType(p - 1 < d.results.size() ? d.results.at(p - 1) : 1);
        state->setIsRedundant(d.redundant.contains(p));
        states << state;
    }
    device->setLsNetPortRedundancyStatus(states);
    return device;
}

inline BackInfoModelData* makeLink(const QString& comm, const Link& l)
{
    auto* link = new BackInfoModelData;
    link->setMstComName(comm);
    link->setSlvComName(comm);
    link->setMstDevice(l.mstDevice);
    link->setMstPort(l.mstPort);
    link->setSlvDevice(l.slvDevice);
    link->setSlvPort(l.slvPort);
    return link;
}

// Replaces the controller's sending-card model with one comm port.
inline void deliver(StatusModelController* controller, const QString& comm, const QList<Device>& devices,
                    const QList<Link>& links)
{
    SendCardModelData model;
    auto* port = new SendCardPortModelData;
    port->setStrCommPortName(comm);
    QList<DeviceModelData*> records;
    for (const Device& d : devices)
        records << makeDevice(comm, d);
    port->setListModelSendCardUnit(records);
    QList<BackInfoModelData*> linkRecords;
    for (const Link& l : links)
        linkRecords << makeLink(comm, l);
    port->setListModelSendCardRedundancy(linkRecords);
    QMap<QString, SendCardPortModelData*> map;
    map.insert(comm, port);
    model.setMapModelSendCardPort(map, false);
    controller->setSendCardModelData(&model);
}

inline DeviceModelData* deviceOf(StatusModelController* controller, const QString& comm, int index)
{
    SendCardPortModelData* port = controller->getSendCardModelData()->getMapModelSendCardPort().value(comm);
    if (!port)
        return nullptr;
    for (DeviceModelData* device : port->getListModelSendCardUnit()) {
        if (device->getDeviceId() == index)
            return device;
    }
    return nullptr;
}

} // namespace devicefixture
