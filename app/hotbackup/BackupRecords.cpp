/*
 * Keeps the backup pairs of each port in four maps: the current, pending, written and hardware
 * sets. Each map owns its lists and the records in them, so lists are copied record by record on
 * the way in and freed together with their records. The current set is compared with the hardware
 * snapshot to see whether a port has changed, while the pending set is matched with the written
 * one to find cards whose mirror mode has to be reset. Devices are borrowed pointers that are
 * looked up and forgotten here but never deleted.
 */
#include "BackupRecords.h"

#include "BackInfo.h"
#include "DeviceBaseInfo.h"
#include "Dialog_Processing.h"
#include "PackageRequestWriteData.h"

#include <QTimer>

namespace {

// The sending card whose ports 1 to 6 also carry a mirror mode.
constexpr int MirrorCapableModel = 0x1107;
constexpr quint8 MirrorResetCode = 0xC0;
// The model with two outputs on one port whose output 1 backs up output 0.
constexpr int DualOutputModelId = 0x7302;

// One device seen twice: the same model at the same place on its port.
bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    // Compares what identifies the device instead of the pointers, so an entry kept under another
    // object for the same device still matches. Null matches nothing, not even another null.
    return a && b && a->getDevModelID() == b->getDevModelID() && a->getCommPortName() == b->getCommPortName()
           && a->getDeviceID() == b->getDeviceID();
}

// The caller owns the result, which is never null: a null list gives an empty one. Null records
// are skipped, so the copy can be shorter than its source.
QList<BackInfo*>* copyRecordList(const QList<BackInfo*>* list)
{
    auto* copy = new QList<BackInfo*>;
    if (list) {
        for (const BackInfo* record : *list) {
            if (record)
                copy->append(new BackInfo(*record));
        }
    }
    return copy;
}

// Drops the entry of the port when one of its records names the device index.
void dropEntriesNaming(BackupRecords::RecordMap& map, const QString& port, qint8 index)
{
    const auto found = map.find(port);
    if (found == map.end() || !found.value())
        return;
    // One hit condemns the whole list of the port: with pairs 0 to 1 and 2 to 3, dropping device 1
    // also removes the pair 2 to 3.
    bool names = false;
    for (const BackInfo* record : qAsConst(*found.value()))
        names = names || (record && (record->MSTDevice == index || record->SLVDevice == index));
    if (!names)
        return;
    // The records and the list are freed before the erase, since the iterator that leads to them
    // is no longer valid afterwards.
    qDeleteAll(*found.value());
    delete found.value();
    map.erase(found);
}

} // namespace

BackupRecords::BackupRecords(QObject* parent)
    : QObject(parent)
{
}

BackupRecords::~BackupRecords()
{
    clear();
}

void BackupRecords::setWaitDialog(Dialog_Processing* dialog)
{
    backupWaitDialog = dialog;
}

// Hands the dialog over once: the pointer is cleared, so a second call returns null until
// setWaitDialog is called again.
Dialog_Processing* BackupRecords::takeWaitDialog()
{
    Dialog_Processing* dialog = backupWaitDialog;
    backupWaitDialog = nullptr;
    return dialog;
}

// The result is a new list, but its records still belong to the current set. Replacing or clearing
// a port's records leaves these pointers dangling, so they must not be kept or deleted.
QList<BackInfo*> BackupRecords::allRecords() const
{
    QList<BackInfo*> all;
    for (const QList<BackInfo*>* list : backupRecords) {
        if (list)
            all.append(*list);
    }
    return all;
}

void BackupRecords::setRecordsOfPort(const QString& port, const QList<BackInfo*>* list)
{
    // Copied before anything is freed, so the caller may pass the very list that is stored for
    // this port.
    QList<BackInfo*>* copy = copyRecordList(list);
    const auto found = backupRecords.find(port);
    if (found != backupRecords.end() && found.value()) {
        // The stored list object stays and gets new contents, so pointers to the list remain valid
        // while pointers to its old records do not.
        qDeleteAll(*found.value());
        *found.value() = *copy;
        // Frees just the container; its records now belong to the stored list.
        delete copy;
        return;
    }
    backupRecords.insert(port, copy);
}

void BackupRecords::rememberHardwareRecords(const QString& port)
{
    // The old snapshot has to go first, because insert would overwrite the pointer and leak the
    // list. A port without current records then gets an empty snapshot, which is not the same as
    // having none.
    forgetHardwareRecords(port);
    hardwareRecords.insert(port, copyRecordList(backupRecords.value(port, nullptr)));
}

void BackupRecords::forgetHardwareRecords(const QString& port)
{
    if (QList<BackInfo*>* old = hardwareRecords.take(port)) {
        qDeleteAll(*old);
        delete old;
    }
}

// A port with no current entry never differs. One with an entry but no snapshot always does, even
// when its list is empty, since what the hardware holds is unknown.
bool BackupRecords::differsFromHardware(const QString& port) const
{
    const QList<BackInfo*>* mine = backupRecords.value(port, nullptr);
    if (!mine)
        return false;
    const QList<BackInfo*>* held = hardwareRecords.value(port, nullptr);
    if (!held || held->size() != mine->size())
        return true;
    // Compared position by position, so the same pairs in another order count as a difference.
    for (int i = 0; i < mine->size(); ++i) {
        const BackInfo* a = mine->at(i);
        const BackInfo* b = held->at(i);
        if (!a || !b || a->MSTComName != b->MSTComName || a->MSTDevice != b->MSTDevice || a->MSTPort != b->MSTPort
            || a->SLVComName != b->SLVComName || a->SLVDevice != b->SLVDevice || a->SLVPort != b->SLVPort)
            return true;
    }
    return false;
}

void BackupRecords::clearPending()
{
    freeRecords(pendingBackupRecords);
}

void BackupRecords::setPendingRecordsOfPort(const QString& port, const QList<BackInfo*>* list)
{
    // The old list is freed before the new one is copied, so the argument must not be the list
    // stored here for this port.
    if (QList<BackInfo*>* old = pendingBackupRecords.take(port)) {
        qDeleteAll(*old);
        delete old;
    }
    pendingBackupRecords.insert(port, copyRecordList(list));
}

void BackupRecords::freeRecords(RecordMap& map)
{
    for (QList<BackInfo*>* list : qAsConst(map)) {
        if (!list)
            continue;
        qDeleteAll(*list);
        delete list;
    }
    map.clear();
}

// The lists already in out are freed first, so they must be heap lists that no other map shares.
// The caller owns the copies and has to free them.
void BackupRecords::copyRecords(RecordMap& out) const
{
    freeRecords(out);
    for (auto it = backupRecords.constBegin(); it != backupRecords.constEnd(); ++it)
        out.insert(it.key(), copyRecordList(it.value()));
}

void BackupRecords::clear()
{
    freeRecords(backupRecords);
    freeRecords(pendingBackupRecords);
    freeRecords(writtenBackupRecords);
    freeRecords(hardwareRecords);
    onlineDeviceByPort.clear();
    deviceRoles.clear();
    rolesToWrite.clear();
}

// Each list keeps the order of the input, which isInvalid depends on when it takes a record's
// device number as a position in the list. Null devices are left out.
QMap<QString, QList<DeviceBaseInfo*>> BackupRecords::devicesByCommPort(const QList<DeviceBaseInfo*>& devices)
{
    QMap<QString, QList<DeviceBaseInfo*>> map;
    for (const DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        const QString port = device->getCommPortName();
        if (map.contains(port))
            continue;
        QList<DeviceBaseInfo*> onPort;
        for (DeviceBaseInfo* other : devices) {
            if (other && other->getCommPortName() == port)
                onPort.append(other);
        }
        map.insert(port, onPort);
    }
    return map;
}

// Ports without devices or without records are skipped, so records of an absent port do not make
// the set invalid.
bool BackupRecords::isInvalid(const QList<DeviceBaseInfo*>& deviceList) const
{
    const QMap<QString, QList<DeviceBaseInfo*>> devices = devicesByCommPort(deviceList);
    for (auto it = backupRecords.constBegin(); it != backupRecords.constEnd(); ++it) {
        const QList<BackInfo*>* list = it.value();
        if (!devices.contains(it.key()) || !list || list->isEmpty())
            continue;
        const QList<DeviceBaseInfo*> onPort = devices.value(it.key());
        if (onPort.isEmpty())
            return true;
        // The first device's port count stands for the whole port; the other cards are not asked
        // for theirs.
        const int ports = int(onPort.first()->getPortCount());
        for (const BackInfo* record : *list) {
            if (!record)
                return true;
            // Within one card the upper half of the ports backs up the lower half: with 16 ports,
            // port 3 must pair with port 11.
            if (record->MSTDevice == record->SLVDevice) {
                if (record->SLVPort != record->MSTPort + ports / 2)
                    return true;
                continue;
            }
            if (record->MSTDevice < 0 || record->SLVDevice < 0 || record->MSTDevice >= onPort.size()
                || record->SLVDevice >= onPort.size())
                return true;
            // A card backed up by another one must be mirrored completely, each port to the same
            // port number. With 4 ports, master card 0 needs the pairs 0 to 0 through 3 to 3; if
            // one is absent the count is 3 and the set is invalid.
            int pairs = 0;
            for (const BackInfo* other : *list) {
                if (other && other->MSTDevice != other->SLVDevice && other->MSTDevice == record->MSTDevice
                    && other->MSTPort == other->SLVPort)
                    ++pairs;
            }
            if (pairs != ports)
                return true;
        }
    }
    return false;
}

// Returns the member map itself, so the next call changes what an earlier reference shows. The
// first device with online state 1 wins for its port, and a port with none gets no entry.
QMap<QString, DeviceBaseInfo*>& BackupRecords::onlineDeviceByCommPort(const QList<DeviceBaseInfo*>& devices)
{
    onlineDeviceByPort.clear();
    for (DeviceBaseInfo* device : devices) {
        if (!device || onlineDeviceByPort.contains(device->getCommPortName()))
            continue;
        for (DeviceBaseInfo* other : devices) {
            if (other && other->getCommPortName() == device->getCommPortName() && other->getDevOnlineState() == 1) {
                onlineDeviceByPort.insert(device->getCommPortName(), other);
                break;
            }
        }
    }
    return onlineDeviceByPort;
}

BackInfo* BackupRecords::newOwnPortPair(const QString& port, const DeviceBaseInfo* device)
{
    auto* pair = new BackInfo;
    pair->MSTComName = port;
    pair->MSTDevice = device->getDeviceID();
    pair->MSTPort = 0;
    pair->SLVComName = port;
    pair->SLVDevice = device->getDeviceID();
    pair->SLVPort = 1;
    return pair;
}

void BackupRecords::addOwnPortPair(const DeviceBaseInfo* device)
{
    if (!device || device->getDevModelID() != DualOutputModelId)
        return;
    const QString port = device->getCommPortName();
    // A reference to the pointer inside the map: a new port starts as a null entry, and the
    // assignment below stores the list straight into the map.
    QList<BackInfo*>*& pairs = backupRecords[port];
    if (!pairs)
        pairs = new QList<BackInfo*>;
    // Makes repeated calls harmless: a device that is already master in a pair of this port gets
    // no second one.
    for (const BackInfo* pair : qAsConst(*pairs)) {
        if (pair && pair->MSTComName == port && pair->MSTDevice == device->getDeviceID())
            return;
    }
    pairs->append(newOwnPortPair(port, device));
}

// Roles and online entries are matched by device identity, while records know just a device number
// and are matched by that within the port.
void BackupRecords::removeDevice(const DeviceBaseInfo* device)
{
    if (!device)
        return;
    for (auto it = deviceRoles.begin(); it != deviceRoles.end();) {
        if (sameDevice(it.key(), device))
            it = deviceRoles.erase(it);
        else
            ++it;
    }
    const QString port = device->getCommPortName();
    dropEntriesNaming(pendingBackupRecords, port, device->getDeviceID());
    for (auto it = onlineDeviceByPort.begin(); it != onlineDeviceByPort.end();) {
        if (sameDevice(it.value(), device))
            it = onlineDeviceByPort.erase(it);
        else
            ++it;
    }
    dropEntriesNaming(backupRecords, port, device->getDeviceID());
    // A device that was reset or left holds what nobody has read.
    forgetHardwareRecords(port);
}

QMap<QString, QList<DeviceBaseInfo*>> BackupRecords::pendingMirrorDevices(const QList<DeviceBaseInfo*>& devices) const
{
    QMap<QString, QList<DeviceBaseInfo*>> mirrorDevices;
    for (auto it = pendingBackupRecords.constBegin(); it != pendingBackupRecords.constEnd(); ++it) {
        if (!it.value())
            continue;
        QList<DeviceBaseInfo*> found;
        for (DeviceBaseInfo* device : devices) {
            // The contains test keeps a device that is listed twice from appearing twice in the
            // result.
            if (!device || device->getDevModelID() != MirrorCapableModel || found.contains(device))
                continue;
            for (const BackInfo* record : qAsConst(*it.value())) {
                // Device numbers are unique only within a port, so the port name has to match as
                // well.
                if (record && record->MSTComName == device->getCommPortName()
                    && (record->MSTDevice == device->getDeviceID() || record->SLVDevice == device->getDeviceID())) {
                    found.append(device);
                    break;
                }
            }
        }
        if (!found.isEmpty())
            mirrorDevices.insert(it.key(), found);
    }
    return mirrorDevices;
}

QMap<QString, QMap<quint8, QList<quint8>>>
BackupRecords::pendingMirrorReset(const QList<DeviceBaseInfo*>& devices) const
{
    // Cards on ports that were not sent, and cards that no earlier pair
    // named, keep their mirror mode.
    QMap<QString, QMap<quint8, QList<quint8>>> reset;
    for (const DeviceBaseInfo* device : devices) {
        // Having a pending entry is what counts, even an empty one. If the written set pairs cards
        // 0 and 1 and the pending list of that port is empty, both cards are reset.
        if (!device || device->getDevModelID() != MirrorCapableModel
            || !pendingBackupRecords.contains(device->getCommPortName()))
            continue;
        const QList<BackInfo*>* before = writtenBackupRecords.value(device->getCommPortName());
        bool linked = false;
        // Without a written entry the loop runs over an empty list and the card stays unlinked.
        // Whether the pending pairs name the card again plays no part in the choice.
        for (const BackInfo* record : before ? *before : QList<BackInfo*>()) {
            if (record && (record->MSTDevice == device->getDeviceID() || record->SLVDevice == device->getDeviceID()))
                linked = true;
        }
        if (linked)
            reset[device->getCommPortName()].insert(quint8(device->getDeviceID()), {MirrorResetCode, MirrorResetCode});
    }
    return reset;
}
