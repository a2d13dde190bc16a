#pragma once

#include "HardwareInteractBase.h"
#include "LinkBKinfo.h"

#include <QList>
#include <QMap>
#include <QString>

class DeviceBaseInfo;
class RequestLane;
struct RequestReply;

// Reads the link and redundancy state of every output port of a list of
// sending devices: one device after the other, ports 1-4, 5-8 and 9-16 as
// one request each, and ends with one map for all devices.
//
// The devices are copied by value when the list is given (port name, index,
// port count); the pointers are only handed back as the keys of the result,
// so the caller keeps them valid until the signal or re-keys by value.
// Every request goes through a RequestLane: a refused or silent request is a
// failed reply and gives up its device, so a run always ends.
class SenderPortStateAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    using PortStateMap = QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>;

    explicit SenderPortStateAccessor(IPaxServerBaseProxy* proxy);
    ~SenderPortStateAccessor() override;

    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    // Nothing at all for an empty list; otherwise the run ends with
    // signal_allPortMesReturn, after this returns.
    void startReadRedundancy();
    // Factory values of one device; signal_resetDevResult answers.
    void resetDevice(DeviceBaseInfo* device);

    // How many port groups a device of this many ports is read in (0 to 3).
    static int groupCount(int portCount);
    // Fills base+i from the flags of one group.
    static void mergeGroup(QMap<int, LinkBKinfo>* ports, int base, const QList<bool>& redundant,
                           const QList<bool>& link);
    void setGraceMs(int ms);

signals:
    void sigCompletedReadNetworkReadRedundance();
    void signal_dealNextDev();
    // The map is valid only during the emission: receivers copy it.
    void signal_allPortMesReturn(QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& ports);
    void signal_resetDevResult(bool success);

private slots:
    void slot_CompletedReadNetworkReadRedundance();
    void slot_ondealNextDev();

private:
    struct Target
    {
        DeviceBaseInfo* key = nullptr;
        QString port;
        unsigned char device = 0;
        int portCount = 0;
    };

    void readGroup(int group);
    void groupReplied(int group, const RequestReply& reply);
    void giveUpDevice();
    void clearFlags();

    QList<Target> m_deviceList;
    PortStateMap m_portStateMap;
    Target m_currentDevice;
    int m_deviceIndex = 0;
    QList<bool> m_redundantFlags[3];
    QList<bool> m_linkFlags[3];
    RequestLane* m_lane = nullptr;
};
