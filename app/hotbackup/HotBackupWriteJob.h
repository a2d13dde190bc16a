#pragma once

#include "HotBackupPortStates.h"
#include "JobHost.h"
#include "enumDevMStypeReult.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class BackInfo;
class BackupRecords;
class DeviceBaseInfo;
class DeviceDataAdapter;
class IPaxServerBaseProxy;
class QWidget;

// The hot-backup write chain: the roles first, then each port's table, the
// backup cards' montage control after each online port, the port states
// read back to see the pairs held, and only then one save on the devices
// written, so that a write that fails or is cut short leaves the cards'
// flash as it was; after an online write the master ports' mirror modes go
// to their backup ports. Also the read of what the cards hold (tables,
// roles, port states).
//
// One write at a time; every write ends exactly once, with one message.
class HotBackupWriteJob : public QObject
{
    Q_OBJECT

public:
    using EntryMap = QMap<QString, QList<BackInfo*>*>;
    using MirrorMap = QMap<QString, QMap<quint8, QList<quint8>>>;

    // What a write reads of the window it runs for, beside its devices.
    class Window : public JobDevices
    {
    public:
        // The keys (HotBackupGeometry::portKey) of the output ports that
        // carry cabinets of the design.
        virtual QStringList loadedPortKeys() const { return {}; }
        // The gateway of the link, asked anew each time (a new link makes a new one).
        virtual DeviceDataAdapter* adapter() const = 0;
        // The records changed: every copy of them is updated and the port items redrawn.
        virtual void recordsChanged() = 0;
        // The owner of the wait dialog (the table's or the editor's, by
        // where the write came from); null leaves it to the host's window.
        virtual QWidget* waitParent(bool fromTable) const = 0;
        // A write, or the mirror transfer after it, ended: windows asked to
        // close may go now, and the monitoring pause may be lifted.
        virtual void writeEnded() = 0;
    };

    // The host's window owns the write's messages.
    HotBackupWriteJob(BackupRecords& records, JobHost& host, Window& window, QObject* parent = nullptr);
    ~HotBackupWriteJob() override;

    // Takes the entries (their lists and records are freed here); fromTable
    // tells whose window the wait dialog sits on.
    void write(EntryMap entries, bool fromTable);
    // The pairs of one port to its cards; inside a write the chain goes on,
    // on its own it ends with the send's message.
    void sendPort(const QString& port);
    // The roles to write, one device after the other, each saved on its
    // card; the end comes as BackupRecords::rolesWritten, after this
    // returns. Without a link every device counts as failed.
    void writeRoles();
    // The cards' tables of the online ports, then their roles and port states.
    void readFromCards();
    // Reads the master/slave role of every readable device into the records.
    void readRoles();

    bool isWriting() const { return writing; }
    // A write or its mirror transfer runs.
    bool isBusy() const { return writing || mirrorTransferPending; }
    // The entries of the write in progress (empty between writes).
    const EntryMap& entries() const { return writeMap; }
    const HotBackupPortStates& portStates() const { return portLinkStates; }
    // The link's proxy, null without a link.
    IPaxServerBaseProxy* proxy() const;

    // The devices whose hot backup is read: the plug-in's video processors
    // keep theirs in the plug-in.
    static QList<DeviceBaseInfo*> readableDevices(const QList<DeviceBaseInfo*>& devices);
    // The devices a write touches: those of its ports and those given a role.
    static QList<DeviceBaseInfo*> writtenDevices(const QList<DeviceBaseInfo*>& devices, const EntryMap& entries,
                                                 const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles);

private:
    void rolesWritten(const QMap<DeviceBaseInfo*, bool>& results);
    void applyEntry(QList<BackInfo*>* list, const QString& port, bool online);
    void portSent();
    // writeRoles, with or without each card's save.
    void startRoleWrite(bool saveEach);
    void save();
    void saved(bool ok);
    // The port states read back; a written pair on a port with link or
    // cabinets that the cards do not hold as redundant, or a read that
    // failed, fails the write.
    void verify();
    void finishWrite(bool ok);
    // The message comes once the mirror transfer of the send has ended.
    void finishSend(bool ok);
    void showSendResult(bool ok);
    void tablesRead();

    BackupRecords& records;
    JobHost& host;
    Window& window;
    bool writing = false;
    // The entries of the write in progress, owned here, and its position.
    EntryMap writeMap;
    int cursor = 0;
    HotBackupPortStates portLinkStates;
    bool mirrorTransferPending = false;
    MirrorMap mirrorRead;
};
