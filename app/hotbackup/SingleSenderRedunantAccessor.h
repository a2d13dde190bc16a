#pragma once

#include "HardwareInteractBase.h"
#include "enumDevMStypeReult.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class DeviceBaseInfo;
class RequestLane;
struct RequestReply;

// Reads and writes the backup role of sending devices: the backup byte
// (0x5A master, 0xA5 slave, 0xFF none) and, written beside it, the
// master/slave bank of the output ports (0x00 master or none, 0x80 slave).
//
// One instance serves one run. Devices are copied by value when handed in;
// their pointers come back only as keys. Every request goes through a
// RequestLane and is awaited, one at a time, so a run always ends with its
// one signal, also on refusal or silence.
//
// Read run: a device whose role cannot be read is given up alone and marked
// devUnknown; the others are still read. Write run, per device: the banks,
// then the backup byte, then the save of the card's parameters, so that the
// card keeps the new byte; the device counts as written only when all of
// them succeeded. A device marked devUnknown is not written and not listed.
// The first device that fails ends the run; those after it have no entry.
// A run without the save (setSaveAfterWrite(false)) leaves the cards' flash
// alone, for a caller that saves once everything it wrote is checked.
class SingleSenderRedunantAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    using RoleMap = QMap<DeviceBaseInfo*, enumDevMStypeReult>;
    using ResultMap = QMap<DeviceBaseInfo*, bool>;

    explicit SingleSenderRedunantAccessor(IPaxServerBaseProxy* proxy);
    ~SingleSenderRedunantAccessor() override;

    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    // Nothing at all for an empty list; otherwise ends with signal_allMesReturn.
    void startRead();
    void setDevMStypeMap(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles);
    // With nothing to write, signal_allSetMesReturn comes before this returns.
    void startWrite();
    // Whether each device written also saves its parameters (the default).
    void setSaveAfterWrite(bool save) { m_saveAfterWrite = save; }

    static enumDevMStypeReult roleOfByte(const QByteArray& bytes);
    static unsigned char roleByte(enumDevMStypeReult role);
    // The bank flag: true writes 0x00 (master or none), false 0x80 (slave).
    static bool bankFlag(enumDevMStypeReult role) { return role != devSlave; }
    // First ports of the banks a device of this many ports is written in.
    static QList<int> bankPorts(int portCount);
    // Requests that failed during the write run (banks, byte and save).
    int failedRequests() const { return m_failedRequests; }
    void setGraceMs(int ms);

signals:
    void signal_allMesReturn(QMap<DeviceBaseInfo*, enumDevMStypeReult> roles);
    void signal_allSetMesReturn(QMap<DeviceBaseInfo*, bool> results);

public slots:
    void readNextDeviceData();
    void writeNextDeviceData();

private:
    struct Target
    {
        DeviceBaseInfo* key = nullptr;
        QString port;
        unsigned char device = 0;
        int portCount = 0;
        enumDevMStypeReult role = devNone;
    };
    static Target targetOf(DeviceBaseInfo* d);

    void CompletedReadBkInfos(const RequestReply& reply);
    // Sends step `step` of the current device's write.
    void writeStep(int step);
    void stepWritten(int step, const RequestReply& reply);

    const QString m_tagBKinfo;
    // The role write under its own name in the link log, apart from the read.
    const QString m_tagWriteBKinfo;
    const QString m_tagSaveParameters;
    QList<Target> m_deviceList;
    QMap<DeviceBaseInfo*, enumDevMStypeReult> m_devMStypeMap;
    QList<Target> m_writeList;
    Target m_currentDevice;
    int m_deviceIndex = 0;
    int m_writeIndex = 0;
    QByteArray m_readData;
    QMap<DeviceBaseInfo*, bool> m_setResultMap;
    int m_failedRequests = 0;
    bool m_saveAfterWrite = true;
    RequestLane* m_lane = nullptr;
};
