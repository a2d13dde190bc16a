/*
 * Moves backup pairs between the backup map, the devices' software space and their redundancy
 * settings, with one sub-operation per port. A send sets the redundancy first and, if no device
 * failed, goes on through sendNextLoop to write the tables; reading and writing tables can also be
 * started alone. beginStep sets the expected count, static callbacks turn finished sub-operations
 * into reports, and the base class picks the next step or the end. m_running covers all steps of
 * an operation and refuses a second one meanwhile.
 */
#include "HWDeviceBkDataAccessor.h"

#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "OldSoftspaceOperBackUp.h"
#include "ReduConfigAccessor.h"

#include "BackInfo.h"

#ifdef TESSMATE_MAIN_BUILD
#include "HWScreenDataAccessor.h"

// The main program's callbacks are the screen data accessor's; they come back here.
SoftSpaceBackCallback HWDeviceBkDataAccessor::readCallback()
{
    return &HWScreenDataAccessor::onBackupDataRead;
}

ReduConfigCallback HWDeviceBkDataAccessor::reduCallback()
{
    return &HWScreenDataAccessor::onBackupDataWritten;
}
#else
SoftSpaceBackCallback HWDeviceBkDataAccessor::readCallback()
{
    return &HWDeviceBkDataAccessor::backupReadDone;
}

ReduConfigCallback HWDeviceBkDataAccessor::reduCallback()
{
    return &HWDeviceBkDataAccessor::reduConfigDone;
}
#endif

// The devices are copied, but the backup map is kept by pointer: it stays the caller's and has to
// remain valid while this object uses it.
HWDeviceBkDataAccessor::HWDeviceBkDataAccessor(IPaxServerBaseProxy* proxy, QMap<QString, DeviceBaseInfo*> devices,
                                               QMap<QString, QList<BackInfo*>*>* backupMap)
    : m_backupMap(backupMap), m_proxy(proxy)
{
    // First receiver of the end: whoever is told may start the next operation.
    connect(this, &HWAccessorResData::notifySendBkResult, this, [this]() { m_running = false; },
            Qt::DirectConnection);
    setComDevMap(devices);
}

HWDeviceBkDataAccessor::HWDeviceBkDataAccessor() : HWDeviceBkDataAccessor(nullptr, {}, nullptr) {}

// The base class leaves the failure records to its subclass, so they are freed here.
// Sub-operations are children of this object and go with it.
HWDeviceBkDataAccessor::~HWDeviceBkDataAccessor()
{
    clearDevices();
    deleteSendFailureList();
}

void HWDeviceBkDataAccessor::clearDevices()
{
    qDeleteAll(m_devices);
    m_devices.clear();
}

// Null is accepted: a read then reports a failure for each port, while sends and writes treat each
// port as having no pairs.
void HWDeviceBkDataAccessor::setBackInfoMap(QMap<QString, QList<BackInfo*>*>* backupMap)
{
    m_backupMap = backupMap;
}

void HWDeviceBkDataAccessor::setComDevMap(QMap<QString, DeviceBaseInfo*> devices)
{
    // The sub-operations keep copies of their own, so a running one is safe.
    clearDevices();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (!it.value()) {
            qCWarning(lcHwBridge).noquote() << "HWDeviceBkDataAccessor: no device given for" << it.key();
            // A skipped port is not in m_devices, so no report is expected for it.
            continue;
        }
        m_devices.insert(it.key(), new DeviceBaseInfo(*it.value()));
    }
}

// Has to run before the first sub-operation starts, because a failed start reports at once. It
// frees the failure records of the previous step. An empty currentPort means all ports, and
// sendNextLoop later reads it to choose between one table and all.
void HWDeviceBkDataAccessor::beginStep(int expected, const QString& currentPort)
{
    deleteSendFailureList();
    m_receivedResultCount = 0;
    m_expectedResultCount = expected;
    m_currentPort = currentPort;
}

bool HWDeviceBkDataAccessor::refuseWhileRunning(const char* what) const
{
    if (!m_running)
        return false;
    qCWarning(lcHwBridge) << "HWDeviceBkDataAccessor:" << what << "refused, another backup operation is running";
    return true;
}

// ---- Reading ------------------------------------------------------------------------

void HWDeviceBkDataAccessor::readDeviceBkDataFromSoftwareSpace()
{
    if (refuseWhileRunning("the table read"))
        return;
    m_running = true;
    beginStep(m_devices.size(), QString());
    if (m_devices.isEmpty()) {
        // With no devices the expected count is 0; this report makes the received count 1, and
        // OneShotStep then ends the operation with success.
        sendResultManagerSignal(nullptr, OneShotStep);
        return;
    }
    // The last report may arrive inside the loop and end the operation, and a receiver may then
    // call setComDevMap. Walking a copy keeps the iterator valid.
    const QMap<QString, DeviceBaseInfo*> devices = m_devices;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        auto* oper = new OldSoftspaceOperBackUp(m_proxy);
        oper->setParent(this);
        oper->setDeviceBaseInfo(it.value());
        // Without a map the tables read would have nowhere to go.
        if (!m_backupMap || !oper->readBackupData(readCallback(), this)) {
            if (!m_backupMap)
                qCWarning(lcHwBridge) << "HWDeviceBkDataAccessor: no backup map to read the tables into";
            delete oper;
            // A failed start counts as that port's report. With three ports and one failed start,
            // the end comes after the two remaining callbacks, with success false.
            sendResultManagerSignal(new DataSendRes(DataSendRes::BackupTableReadFailed, it.key()), OneShotStep);
        }
    }
}

void HWDeviceBkDataAccessor::backupReadDone(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result,
                                            void* requester)
{
    // requester is the this pointer handed over with the callback when the read was started.
    static_cast<HWDeviceBkDataAccessor*>(requester)->fileReadResult(oper, result);
}

// Takes over the entries of a finished read. On success the port's list in the backup map is
// refilled with copies; on failure the map stays as it was and a failure record is reported.
// Either way the entries are freed here and the sub-operation is released.
void HWDeviceBkDataAccessor::fileReadResult(SoftSpaceBackBase* base, const HardwareOperResultEventArgs& result)
{
    auto* oper = static_cast<OldSoftspaceOperBackUp*>(base);
    DataSendRes* failure = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        const QString port = oper->deviceBaseInfo() ? oper->deviceBaseInfo()->getCommPortName() : QString();
        const QList<BackInfo*> entries = oper->getBackupList();
        if (result.isSuccess && m_backupMap) {
            // An existing list object is emptied and reused, so pointers to the list stay valid,
            // while pointers to its old pairs do not.
            QList<BackInfo*>* list = m_backupMap->value(port, nullptr);
            if (list) {
                qDeleteAll(*list);
                list->clear();
            } else {
                list = new QList<BackInfo*>;
            }
            for (const BackInfo* entry : entries) {
                auto* pair = new BackInfo;
                pair->MSTComName = entry->MSTComName;
                pair->MSTDevice = entry->MSTDevice;
                pair->MSTPort = entry->MSTPort;
                pair->SLVComName = entry->SLVComName;
                pair->SLVDevice = entry->SLVDevice;
                pair->SLVPort = entry->SLVPort;
                list->append(pair);
            }
            m_backupMap->insert(port, list);
        } else {
            failure = new DataSendRes(DataSendRes::BackupTableReadFailed, port);
        }
        qDeleteAll(entries);
        oper->deleteLater();
    }
    // Reported after the lock is released, since this may emit the end signal and run receivers
    // that start another operation.
    sendResultManagerSignal(failure, OneShotStep);
}

// ---- Sending ------------------------------------------------------------------------

void HWDeviceBkDataAccessor::sendDeviceBkDataToHW()
{
    if (refuseWhileRunning("the backup send"))
        return;
    m_running = true;
    beginStep(m_devices.size(), QString());
    if (m_devices.isEmpty()) {
        sendResultManagerSignal(nullptr, OneShotStep);
        return;
    }
    const QMap<QString, DeviceBaseInfo*> devices = m_devices;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        auto* accessor = new ReduConfigAccessor(m_proxy);
        accessor->setParent(this);
        if (!sendDeviceBkDataToHW(accessor, it.key(), it.value()->getPortCount(), pairsOf(it.key()))) {
            accessor->deleteLater();
            // One failure in the list is enough to keep sendNextLoop from being called, so no
            // table is written, even if the other devices took their settings.
            sendResultManagerSignal(new DataSendRes(DataSendRes::RedundancySettingsFailed, it.key()), BackupDataStep);
        }
    }
}

// Sends one port's settings and then writes its table. False means nothing was started and no end
// signal follows; after true the outcome comes through notifySendBkResult.
bool HWDeviceBkDataAccessor::sendDeviceBkDataToHW(QString comName)
{
    if (refuseWhileRunning("the backup send"))
        return false;
    DeviceBaseInfo* device = m_devices.value(comName, nullptr);
    if (!device) {
        qCWarning(lcHwBridge).noquote() << "HWDeviceBkDataAccessor: no device for" << comName;
        return false;
    }
    m_running = true;
    // Keeping the port name here makes sendNextLoop write only this port's table.
    beginStep(1, comName);
    auto* accessor = new ReduConfigAccessor(m_proxy);
    accessor->setParent(this);
    if (!sendDeviceBkDataToHW(accessor, comName, device->getPortCount(), pairsOf(comName))) {
        accessor->deleteLater();
        m_running = false;
        return false;
    }
    return true;
}

bool HWDeviceBkDataAccessor::sendDeviceBkDataToHW(ReduConfigAccessor* accessor, QString comName, int portCount,
                                                  QList<BackInfo*>* pairs)
{
    if (!accessor)
        return false;
    accessor->setComName(comName);
    accessor->setPortCount(portCount);
    // A port without pairs is sent as having none, as its table is.
    return accessor->sendReduConfig(pairs ? pairs : &m_noPairs, reduCallback(), this);
}

void HWDeviceBkDataAccessor::reduConfigDone(QObject* accessor, QString* comName, bool ok, void* requester)
{
    auto* self = static_cast<HWDeviceBkDataAccessor*>(requester);
    // Deletion waits for the event loop, so comName can still be read below even if it points into
    // the accessor.
    accessor->deleteLater();
    self->sendResultManagerSignal(
        ok ? nullptr : new DataSendRes(DataSendRes::RedundancySettingsFailed, comName ? *comName : QString()),
        BackupDataStep);
}

// Reached when all reports of a step are in without a failure. Only the settings step has a
// successor, the table write.
bool HWDeviceBkDataAccessor::sendNextLoop(SendDataType type)
{
    if (type != BackupDataStep)
        return true;
    if (!m_currentPort.isEmpty()) {
        const QString port = m_currentPort;
        if (!startWriteOne(port)) {
            // Appended after startWriteOne, whose beginStep empties the list. On the false
            // returned below, the base class emits the end signal with this record.
            m_sendFailureList.append(new DataSendRes(DataSendRes::BackupTableWriteFailed, QString()));
            qCDebug(lcHwBridge, "ccccccccccccccc");
            qCWarning(lcHwBridge).noquote() << "HWDeviceBkDataAccessor: the table write of" << port << "did not start";
            return false;
        }
        return true;
    }
    // Start failures in here are reported port by port, so there is none to return.
    startWriteAll();
    return true;
}

// ---- Writing ------------------------------------------------------------------------

QList<BackInfo*>* HWDeviceBkDataAccessor::pairsOf(const QString& comName) const
{
    return m_backupMap ? m_backupMap->value(comName, nullptr) : nullptr;
}

// Fills the sub-operation with the table for one port; the list and map made for a port without
// pairs live only until buildBackupData returns.
bool HWDeviceBkDataAccessor::buildTable(OldSoftspaceOperBackUp* oper, const QString& comName) const
{
    if (pairsOf(comName))
        return oper->buildBackupData(comName, m_backupMap);
    // A port without pairs gets the empty table: no stale pairs stay on its cards.
    QList<BackInfo*> none;
    QMap<QString, QList<BackInfo*>*> empty{{comName, &none}};
    return oper->buildBackupData(comName, &empty);
}

void HWDeviceBkDataAccessor::writeDeviceBkToSoftwareSpace()
{
    if (refuseWhileRunning("the table write"))
        return;
    m_running = true;
    startWriteAll();
}

bool HWDeviceBkDataAccessor::writeDeviceBkToSoftwareSpace(QString comName)
{
    if (refuseWhileRunning("the table write"))
        return false;
    m_running = true;
    // On a failed start the flag is reset by hand, because no end signal will come to do it.
    if (!startWriteOne(comName)) {
        m_running = false;
        return false;
    }
    return true;
}

// Serves both the separate table write and the step after a send, so it does not test m_running;
// the caller has set it. Its reports are OneShotStep, which makes this the last step.
void HWDeviceBkDataAccessor::startWriteAll()
{
    beginStep(m_devices.size(), QString());
    if (m_devices.isEmpty()) {
        sendResultManagerSignal(nullptr, OneShotStep);
        return;
    }
    const QMap<QString, DeviceBaseInfo*> devices = m_devices;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        auto* oper = new OldSoftspaceOperBackUp(m_proxy);
        oper->setParent(this);
        oper->setDeviceBaseInfo(it.value());
        if (!buildTable(oper, it.key()) || !oper->writeBackupData(&HWDeviceBkDataAccessor::backupWriteDone, this)) {
            delete oper;
            sendResultManagerSignal(new DataSendRes(DataSendRes::BackupTableWriteFailed, it.key()), OneShotStep);
        }
    }
}

// Reports a failed start only by its return value: sendNextLoop turns false into a failure record,
// while the public write passes it to its caller. The expected count becomes 1 only once the write
// has started.
bool HWDeviceBkDataAccessor::startWriteOne(const QString& comName)
{
    beginStep(0, comName);
    DeviceBaseInfo* device = m_devices.value(comName, nullptr);
    if (!device) {
        qCWarning(lcHwBridge).noquote() << "HWDeviceBkDataAccessor: no device for" << comName;
        return false;
    }
    auto* oper = new OldSoftspaceOperBackUp(m_proxy);
    oper->setParent(this);
    oper->setDeviceBaseInfo(device);
    if (!buildTable(oper, comName) || !oper->writeBackupData(&HWDeviceBkDataAccessor::backupWriteDone, this)) {
        delete oper;
        return false;
    }
    m_expectedResultCount = 1;
    return true;
}

void HWDeviceBkDataAccessor::backupWriteDone(SoftSpaceBackBase* base, HardwareOperResultEventArgs result,
                                             void* requester)
{
    auto* self = static_cast<HWDeviceBkDataAccessor*>(requester);
    // The cast holds because this callback is passed only to writeBackupData of
    // OldSoftspaceOperBackUp objects.
    auto* oper = static_cast<OldSoftspaceOperBackUp*>(base);
    const QString port = oper->deviceBaseInfo() ? oper->deviceBaseInfo()->getCommPortName() : QString();
    oper->deleteLater();
    self->sendResultManagerSignal(
        result.isSuccess ? nullptr : new DataSendRes(DataSendRes::BackupTableWriteFailed, port), OneShotStep);
}
