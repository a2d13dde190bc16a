// The monitored device list of the polling engine: rebuilt from the
// communication server's equipment table and the capability descriptions,
// put into the model just before the full refresh it queues.

#include "MonitorDaraAccessor.h"

#include "StatusHostLog.h"

#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "EquipmentInfo.h"
#include "InstanceServer.h"
#include "PaxServerMessageProxy.h"
#include "sendProperty.h"

#include "DeviceModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

// Builds a staged record for each port with a known module, then compares the staged ports with
// those of the model. On a difference they stay in m_stagedPorts until updateSendCardModel() moves
// them into the model; otherwise they are freed here.
void MonitorDaraAccessor::refreshDeviceList()
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability*> capabilities =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
    const EquipmentTableMap table = InstanceServer::getInstance()->equipmentTable();

    for (auto port = table.constBegin(); port != table.constEnd(); ++port) {
        const EquipmentInfo* info = port.value().data();
        if (!info)
            continue;
        // A module without a capability description is skipped, so its port is not staged by this
        // call.
        const DeviceCapability* capability = capabilities.value(int(info->moduleID()));
        if (!capability)
            continue;
        int netPorts = 0;
        // With EnableCoaxial set, the coaxial count takes the place of the net port count; without
        // send properties it stays 0.
        if (const sendProperty* send = capability->m_sendProperty)
            netPorts = send->EnableCoaxial ? send->getCoaxialCount() : send->getNetCount();
        QList<DeviceModelData*> devices;
        // Ids start at 0 on each port: a count of 3 gives the devices 0, 1 and 2, all with the
        // same model id and serial number. A count of 0 stages the port with an empty list.
        for (int i = 0; i < info->equipTypeCount(); ++i) {
            auto* device = new DeviceModelData;
            device->setStrCommPortName(port.key());
            device->setModelID(int(info->moduleID()));
            device->setStrSN(info->firstSenderSN());
            device->setDeviceId(i);
            device->setIWorkStatus(1);
            device->setDeviceType(capability->Name);
            device->setNetportCount(netPorts);
            devices.append(device);
        }
        auto* record = new SendCardPortModelData;
        record->setStrCommPortName(port.key());
        record->setListModelSendCardUnit(devices);
        // A port still staged from an earlier call keeps its record in the map, which takes the
        // new contents.
        if (SendCardPortModelData* staged = m_stagedPorts.value(port.key())) {
            *staged = *record;
            delete record;
        } else {
            m_stagedPorts.insert(port.key(), record);
        }
    }

    // A pass still running keeps the engine busy: its end ends the command.
    if (m_busy && !passRunning())
        m_busy = false;

    if (isDeviceChanged()) {
        m_devicesChanged = true;
        addCmd(Cmd_ScreenData);
    } else {
        qDeleteAll(m_stagedPorts);
        m_stagedPorts.clear();
    }
}

// Compares port names, device counts and model ids only: another serial number or net port count
// alone is no change.
bool MonitorDaraAccessor::isDeviceChanged() const
{
    const QMap<QString, SendCardPortModelData*> current = m_model->getSendCardModelData()->getMapModelSendCardPort();
    for (auto staged = m_stagedPorts.constBegin(); staged != m_stagedPorts.constEnd(); ++staged) {
        const SendCardPortModelData* held = current.value(staged.key());
        if (!held)
            return true;
        const QList<DeviceModelData*> stagedDevices = staged.value()->getListModelSendCardUnit();
        const QList<DeviceModelData*> heldDevices = held->getListModelSendCardUnit();
        // The search below would miss this: two held devices with model id 5 both find a match
        // among three staged ones with id 5.
        if (stagedDevices.size() != heldDevices.size())
            return true;
        for (const DeviceModelData* device : heldDevices) {
            bool found = false;
            for (const DeviceModelData* other : stagedDevices) {
                if (other->getModelID() == device->getModelID()) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return true;
        }
    }
    // The loop above walks the staged ports only; a port that the model alone holds is found here.
    for (auto held = current.constBegin(); held != current.constEnd(); ++held) {
        if (!m_stagedPorts.contains(held.key()))
            return true;
    }
    return false;
}

void MonitorDaraAccessor::updateSendCardModel()
{
    SendCardModelData record;
    QMap<QString, SendCardPortModelData*> ports;
    // The member is emptied before the record frees the ports, so it is never left with freed
    // pointers.
    ports.swap(m_stagedPorts);
    // The record takes copies and frees the staged ports.
    record.setMapModelSendCardPort(ports, true);
    m_model->setSendCardModelData(&record);
    qCInfo(lcStatusHost) << "statushost: monitoring" << m_model->getSendCardModelData()->getMapModelSendCardPort().size()
                         << "ports";
}
