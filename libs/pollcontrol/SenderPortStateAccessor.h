#pragma once

#include "pollcontrol_export.h"

#include "PollDeviceKey.h"

#include <QList>
#include <QMap>
#include <QObject>

class DeviceModelData;
class IPaxServerBaseProxy;
class PackageRequestReadData;
class RequestLane;
struct RequestReply;

// Reads the redundancy state of every net port of a list of sending devices
// (blocks of ports 1-4, 5-8, 9-16, one request at a time) and hands the
// whole result over in one signal. Devices are taken by key when the list is
// given, so a model replaced during the read costs nothing but stale keys.
class POLLCONTROL_EXPORT SenderPortStateAccessor : public QObject
{
    Q_OBJECT

public:
    // One net port: its link bit and whether its redundancy field reads 2.
    struct LinkBKinfo
    {
        int Result = 0;
        bool IsRedundant = false;
    };
    using PortMap = QMap<PollDeviceKey, QMap<int, LinkBKinfo>>;

    SenderPortStateAccessor();
    explicit SenderPortStateAccessor(IPaxServerBaseProxy* proxy);
    ~SenderPortStateAccessor() override;

    void setDeviceList(const QList<DeviceModelData*>& devices);
    // False for an empty list; otherwise the read runs and ends with
    // signal_allPortMesReturn.
    bool startReadRedundancy();
    // Factory values of one device; signal_resetDevResult answers.
    void resetDevice(DeviceModelData* device);

    // The port map of one device from the three blocks' lists, trimmed to
    // its net-port count.
    static QMap<int, LinkBKinfo> assemble(const QList<bool>& redundant, const QList<bool>& link, int netPorts);

signals:
    void sigCompletedReadNetworkReadRedundance();
    void signal_dealNextDev();
    void signal_allPortMesReturn(SenderPortStateAccessor::PortMap& ports);
    void signal_resetDevResult(bool success);

private:
    struct Target
    {
        PollDeviceKey key;
        int netPorts = 0;
    };

    void readNextDevice();
    void readBlock(int block);
    void blockReplied(int block, const RequestReply& reply);

    QList<Target> m_devices;
    PortMap m_result;
    int m_index = 0;
    Target m_current;
    QList<bool> m_redundant;
    QList<bool> m_link;
    IPaxServerBaseProxy* m_proxy = nullptr;
    RequestLane* m_lane = nullptr;
};
