#pragma once

#include "pollcontrol_export.h"

#include "PollDeviceKey.h"
#include "enumDevMStypeReult.h"

#include <QList>
#include <QMap>
#include <QObject>

class DeviceModelData;
class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// Reads the backup role each sending device keeps in its backup register
// (0x5A master, 0xA5 slave, anything else none), and can write roles back
// (port roles, parameter save, backup register). Devices are taken by key
// when the list is given; a device whose read fails is left out of the
// result and the read goes on with the next one.
class POLLCONTROL_EXPORT SingleSenderRedunantAccessor : public QObject
{
    Q_OBJECT

public:
    using RoleMap = QMap<PollDeviceKey, enumDevMStypeReult>;
    using WriteResultMap = QMap<PollDeviceKey, bool>;

    explicit SingleSenderRedunantAccessor(IPaxServerBaseProxy* proxy);
    ~SingleSenderRedunantAccessor() override;

    void setDeviceList(const QList<DeviceModelData*>& devices);
    // False for an empty list; otherwise ends with signal_allMesReturn.
    bool startRead();
    // The roles to write; net-port counts come from the device list.
    void setDevMStypeMap(const RoleMap& roles);
    // Writes the next device of the role map (the first after
    // setDevMStypeMap); signal_allSetMesReturn ends the write.
    void writeNextDeviceData();

    static enumDevMStypeReult roleOfByte(unsigned char byte);
    static unsigned char registerByte(enumDevMStypeReult role);
    static bool portsAreMaster(enumDevMStypeReult role) { return role != devSlave; }

signals:
    void signal_allMesReturn(SingleSenderRedunantAccessor::RoleMap& roles);
    void signal_allSetMesReturn(SingleSenderRedunantAccessor::WriteResultMap& results);

private:
    void readNextDeviceData();
    void roleRead(const RequestReply& reply);
    void roleWritten(const RequestReply& reply);

    QList<PollDeviceKey> m_devices;
    QMap<PollDeviceKey, int> m_netPorts;
    RoleMap m_roles;
    PollDeviceKey m_current;
    int m_index = 0;
    int m_writePosition = 0;
    WriteResultMap m_writeResults;
    IPaxServerBaseProxy* m_proxy = nullptr;
    RequestLane* m_lane = nullptr;
};
