#pragma once

#include "enumDevMStypeReult.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class BackInfo;
class DeviceBaseInfo;
class Dialog_Processing;

// The project's hot-backup records and the master/slave roles of its
// sending devices: the pairs per communication port (the lists and the
// records are owned here), the pairs being sent and the copy taken after a
// send, the first online device of each port, and the role write, one
// device after the other.
//
// Knows no widget and no window: the device list is the caller's and is
// passed in where a rule needs it.
class BackupRecords : public QObject
{
    Q_OBJECT

public:
    // Communication port name -> the backup pairs of that port.
    using RecordMap = QMap<QString, QList<BackInfo*>*>;
    using RoleMap = QMap<DeviceBaseInfo*, enumDevMStypeReult>;

    explicit BackupRecords(QObject* parent = nullptr);
    ~BackupRecords() override;

    RecordMap& records() { return backupRecords; }
    const RecordMap& records() const { return backupRecords; }
    const RecordMap& pendingRecords() const { return pendingBackupRecords; }
    // A deep copy of records() taken after a backup send without a mirror device.
    const RecordMap& writtenRecords() const { return writtenBackupRecords; }
    RecordMap& writtenRecords() { return writtenBackupRecords; }
    // Every pair of every port, in port order.
    QList<BackInfo*> allRecords() const;

    // The pairs the cards of a port are known to hold: read from them or
    // written to them. A port the cards hold as the project has it needs no
    // table write; a port without such a copy is unknown.
    void rememberHardwareRecords(const QString& port);
    void forgetHardwareRecords(const QString& port);
    // Whether the project's pairs of the port are to be written: it has an
    // entry, and the cards are not known to hold the same pairs.
    bool differsFromHardware(const QString& port) const;

    // Copies the list in: the caller keeps its list, and the earlier records
    // of the port are freed, so that no record has two owners.
    void setRecordsOfPort(const QString& port, const QList<BackInfo*>* list);
    void setPendingRecordsOfPort(const QString& port, const QList<BackInfo*>* list);
    // Forgets the pairs of the previous send, before a new one.
    void clearPending();
    // Deep copy of records() into out (whose earlier content is freed).
    void copyRecords(RecordMap& out) const;
    // Frees every record and list and empties the map.
    static void freeRecords(RecordMap& map);
    // Everything: pairs, pending and written copies, ports and roles.
    void clear();

    // Communication port -> the devices on it, in the order of the list.
    static QMap<QString, QList<DeviceBaseInfo*>> devicesByCommPort(const QList<DeviceBaseInfo*>& devices);
    // True when a pair names a device or an output the project lacks, or a
    // device backs up another with fewer than all of its outputs.
    bool isInvalid(const QList<DeviceBaseInfo*>& devices) const;
    // Communication port name -> its first online device, built anew.
    QMap<QString, DeviceBaseInfo*>& onlineDeviceByCommPort(const QList<DeviceBaseInfo*>& devices);
    QMap<QString, DeviceBaseInfo*>& onlineDevices() { return onlineDeviceByPort; }

    // The default pair of a device with two outputs on one port: its
    // output 1 backs up output 0.
    static BackInfo* newOwnPortPair(const QString& port, const DeviceBaseInfo* device);
    // Adds that pair once per device.
    void addOwnPortPair(const DeviceBaseInfo* device);
    // Drops what is kept of a device: its roles, the entries of its port
    // that name it and its online entry.
    void removeDevice(const DeviceBaseInfo* device);

    // The mirror-capable sending cards among devices that a pending pair
    // names, per pending port; empty when none takes part.
    QMap<QString, QList<DeviceBaseInfo*>> pendingMirrorDevices(const QList<DeviceBaseInfo*>& devices) const;
    // The mirror reset of the mirror-capable cards on a pending port that a
    // written pair named before (writtenRecords()): a card never in a link
    // keeps its mirror mode.
    QMap<QString, QMap<quint8, QList<quint8>>> pendingMirrorReset(const QList<DeviceBaseInfo*>& devices) const;

    // Master/slave roles last read from or written to the sending devices,
    // and the roles to be written next.
    RoleMap& roles() { return deviceRoles; }
    const RoleMap& roles() const { return deviceRoles; }

    // The hot-backup windows asked to close; they go at the next send result.
    void setHotBackupWindowsClosing(bool closing) { closeHotBackupWindowsPending = closing; }
    bool hotBackupWindowsClosing() const { return closeHotBackupWindowsPending; }
    // The wait dialog of a backup send, owned by whoever opened it; taking
    // it leaves none.
    void setWaitDialog(Dialog_Processing* dialog);
    Dialog_Processing* takeWaitDialog();
    RoleMap& pendingRoles() { return rolesToWrite; }
    void setRolesToWrite(const RoleMap& roles) { rolesToWrite = roles; }

signals:
    // Per device whether it took its role; a device after a failed one is
    // not written and not listed.
    void rolesWritten(QMap<DeviceBaseInfo*, bool> results);

private:
    RecordMap backupRecords;
    RecordMap pendingBackupRecords;
    RecordMap writtenBackupRecords;
    RecordMap hardwareRecords;
    QMap<QString, DeviceBaseInfo*> onlineDeviceByPort;
    RoleMap deviceRoles;
    RoleMap rolesToWrite;
    bool closeHotBackupWindowsPending = false;
    QPointer<Dialog_Processing> backupWaitDialog;
};
