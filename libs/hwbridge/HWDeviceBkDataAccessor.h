#pragma once

#include "hwbridge_export.h"

#include "HWAccessorResData.h"
#include "HardwareOperResultEventArgs.h"
#include "ReduConfigAccessor.h"
#include "SoftSpaceBackBase.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

class BackInfo;
class DeviceBaseInfo;
class IPaxServerBaseProxy;
class OldSoftspaceOperBackUp;
class ReduConfigAccessor;
class SoftSpaceBackBase;

// The hot-backup operations over every communication port of a system:
// reading each port's backup table from the software space of its sending
// device into the backup map, and sending a port's (or every port's)
// backup configuration: first the redundancy settings through one
// ReduConfigAccessor per port, then, when every port succeeded, the table
// through one OldSoftspaceOperBackUp per port. All sub-operations of a step
// start at once; the bookkeeping of the base ends every operation with
// exactly one notifySendBkResult.
//
// A port without pairs (no list in the map, or a null one) is sent like one
// with an empty list: nothing to make redundant, and the empty table.
//
// Failure records: kind 0 the redundancy settings of a port, kind 1 the
// table write of a port (empty port name: the follow-on write of a
// single-port send did not start), kind 2 the table read of a port.
//
// Ownership: the accessor keeps its own copies of the device records (the
// constructor's and setComDevMap's map stay the caller's) and deletes them
// when they are replaced and on destruction. The backup map and its lists
// belong to the caller; a read replaces the BackInfo records of every port
// it read (deleting the earlier ones) and adds new lists for ports the map
// lacked. Sub-operations are children of the accessor, so destroying it
// drops whatever is still in flight.
//
// One operation at a time: a start while one runs is refused (with a
// warning) and leaves the running one alone.
class HWBRIDGE_EXPORT HWDeviceBkDataAccessor : public HWAccessorResData
{
    Q_OBJECT

public:
    HWDeviceBkDataAccessor(IPaxServerBaseProxy* proxy, QMap<QString, DeviceBaseInfo*> devices,
                           QMap<QString, QList<BackInfo*>*>* backupMap);
    // No proxy: such an accessor runs no hardware operation.
    HWDeviceBkDataAccessor();
    ~HWDeviceBkDataAccessor() override;

    void setBackInfoMap(QMap<QString, QList<BackInfo*>*>* backupMap);
    QMap<QString, QList<BackInfo*>*>* getReadBackInfoMap() const { return m_backupMap; }
    // Replaces the device records with copies of these (null entries are
    // left out); the previous copies are deleted.
    void setComDevMap(QMap<QString, DeviceBaseInfo*> devices);
    QMap<QString, DeviceBaseInfo*> comDevMap() const { return m_devices; }
    bool isBusy() const { return m_running; }

    void readDeviceBkDataFromSoftwareSpace();
    void sendDeviceBkDataToHW();
    // False when the port has no device, an operation runs, or the
    // redundancy step did not start: nothing is reported then.
    bool sendDeviceBkDataToHW(QString comName);
    // Starts one redundancy accessor for one port; false for a null one or
    // when it did not start. It may report inside the call.
    bool sendDeviceBkDataToHW(ReduConfigAccessor* accessor, QString comName, int portCount,
                              QList<BackInfo*>* pairs);
    void writeDeviceBkToSoftwareSpace();
    // False (nothing reported) when the port's write did not start.
    bool writeDeviceBkToSoftwareSpace(QString comName);

    bool sendNextLoop(SendDataType type) override;

private:
#ifdef TESSMATE_MAIN_BUILD
    // The main program hands out the screen data accessor's callbacks; they
    // file the result here.
    friend class HWScreenDataAccessor;
#endif
    // The callbacks handed to the table operators and redundancy accessors.
    static SoftSpaceBackCallback readCallback();
    static ReduConfigCallback reduCallback();
    static void backupReadDone(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result, void* requester);
    static void backupWriteDone(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result, void* requester);
    static void reduConfigDone(QObject* accessor, QString* comName, bool ok, void* requester);

    // The operation's start: no failures, no reports, `expected` of them.
    void beginStep(int expected, const QString& currentPort);
    bool refuseWhileRunning(const char* what) const;
    void startWriteAll();
    bool startWriteOne(const QString& comName);
    // The port's list in the backup map; null for a port without pairs.
    QList<BackInfo*>* pairsOf(const QString& comName) const;
    // The port's table into the operator, the empty one without pairs.
    bool buildTable(OldSoftspaceOperBackUp* oper, const QString& comName) const;
    void fileReadResult(SoftSpaceBackBase* oper, const HardwareOperResultEventArgs& result);
    void clearDevices();

    QMutex m_mutex;
    QString m_currentPort;
    QMap<QString, DeviceBaseInfo*> m_devices;
    QMap<QString, QList<BackInfo*>*>* m_backupMap = nullptr;
    // What a port without an entry is sent as.
    QList<BackInfo*> m_noPairs;
    IPaxServerBaseProxy* m_proxy = nullptr;
    bool m_running = false;
};
