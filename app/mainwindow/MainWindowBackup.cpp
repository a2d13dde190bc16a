// The project's hot-backup records: kept per communication port, checked
// against the project's devices, read from and sent to the sending cards'
// software space, and the end of a backup send with the mirror bytes of the
// devices that need them.

#include "MainWindow.h"

#include "BackInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "HWDeviceBkDataAccessor.h"
#include "MonitorConfig.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "SceneView.h"
#include "ScannerCardFileAccessor.h"
#include "ScreenScene.h"

#include <QTimer>

#include <memory>

namespace {

// The sending card whose ports 1 to 6 also carry a mirror mode.
constexpr int MirrorModel = 0x1107;
constexpr quint8 MirrorReset = 0xC0;
constexpr int RoleTimeoutMs = 3000;

unsigned char roleByte(enumDevMStypeReult role)
{
    return role == devMaster ? 0x5A : role == devSlave ? 0xA5 : 0xFF;
}

bool sameAddress(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    return a && b && a->getDevModelID() == b->getDevModelID() && a->getCommPortName() == b->getCommPortName() &&
           a->getDeviceID() == b->getDeviceID();
}

QList<BackInfo*>* copyList(const QList<BackInfo*>* list)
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
void dropEntriesNaming(QMap<QString, QList<BackInfo*>*>& map, const QString& port, qint8 index)
{
    const auto found = map.find(port);
    if (found == map.end() || !found.value())
        return;
    bool names = false;
    for (const BackInfo* record : qAsConst(*found.value()))
        names = names || (record && (record->MSTDevice == index || record->SLVDevice == index));
    if (!names)
        return;
    qDeleteAll(*found.value());
    delete found.value();
    map.erase(found);
}

} // namespace

// The records are copied in: the caller keeps its list, and the window's
// earlier records of the port are freed, so that no record has two owners.
void MainWindow::setBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list)
{
    QList<BackInfo*>* copy = copyList(list);
    const auto found = backupRecords.find(port);
    if (found != backupRecords.end() && found.value()) {
        qDeleteAll(*found.value());
        *found.value() = *copy;
        delete copy;
        return;
    }
    backupRecords.insert(port, copy);
}

void MainWindow::setPendingBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list)
{
    if (QList<BackInfo*>* old = pendingBackupRecords.take(port)) {
        qDeleteAll(*old);
        delete old;
    }
    pendingBackupRecords.insert(port, copyList(list));
}

// Frees every record and list and empties the map.
void MainWindow::freeBackupRecords(QMap<QString, QList<BackInfo*>*>& map)
{
    for (QList<BackInfo*>* list : qAsConst(map)) {
        if (!list)
            continue;
        qDeleteAll(*list);
        delete list;
    }
    map.clear();
}

void MainWindow::copyBackupRecords(QMap<QString, QList<BackInfo*>*>& out) const
{
    freeBackupRecords(out);
    for (auto it = backupRecords.constBegin(); it != backupRecords.constEnd(); ++it)
        out.insert(it.key(), copyList(it.value()));
}

void MainWindow::distributeBackupRecords()
{
    QList<BackInfo*> all;
    for (const QList<BackInfo*>* list : qAsConst(backupRecords)) {
        if (list)
            all.append(*list);
    }
    DeviceDataAdapter::getInstance()->setSysBackInfoList(all);
    if (m_pScannerCardFileAccessor)
        m_pScannerCardFileAccessor->setSysBackInfoList(all);
}

QMap<QString, QList<DeviceBaseInfo*>> MainWindow::devicesByCommPort() const
{
    QMap<QString, QList<DeviceBaseInfo*>> map;
    for (const DeviceBaseInfo* device : m_deviceList) {
        if (!device)
            continue;
        const QString port = device->getCommPortName();
        if (map.contains(port))
            continue;
        QList<DeviceBaseInfo*> onPort;
        for (DeviceBaseInfo* other : m_deviceList) {
            if (other && other->getCommPortName() == port)
                onPort.append(other);
        }
        map.insert(port, onPort);
    }
    return map;
}

bool MainWindow::isBackupRecordsInvalid() const
{
    const QMap<QString, QList<DeviceBaseInfo*>> devices = devicesByCommPort();
    for (auto it = backupRecords.constBegin(); it != backupRecords.constEnd(); ++it) {
        const QList<BackInfo*>* list = it.value();
        if (!devices.contains(it.key()) || !list || list->isEmpty())
            continue;
        const QList<DeviceBaseInfo*> onPort = devices.value(it.key());
        if (onPort.isEmpty())
            return true;
        const int ports = int(onPort.first()->getPortCount());
        for (const BackInfo* record : *list) {
            if (!record)
                return true;
            if (record->MSTDevice == record->SLVDevice) {
                if (record->SLVPort != record->MSTPort + ports / 2)
                    return true;
                continue;
            }
            if (record->MSTDevice < 0 || record->SLVDevice < 0 || record->MSTDevice >= onPort.size() ||
                record->SLVDevice >= onPort.size())
                return true;
            int pairs = 0;
            for (const BackInfo* other : *list) {
                if (other && other->MSTDevice != other->SLVDevice && other->MSTDevice == record->MSTDevice &&
                    other->MSTPort == other->SLVPort)
                    ++pairs;
            }
            if (pairs != ports)
                return true;
        }
    }
    return false;
}

QMap<QString, DeviceBaseInfo*>& MainWindow::onlineDeviceByCommPort()
{
    onlineDeviceByPort.clear();
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (!device || onlineDeviceByPort.contains(device->getCommPortName()))
            continue;
        for (DeviceBaseInfo* other : qAsConst(m_deviceList)) {
            if (other && other->getCommPortName() == device->getCommPortName() && other->getDevOnlineState() == 1) {
                onlineDeviceByPort.insert(device->getCommPortName(), other);
                break;
            }
        }
    }
    return onlineDeviceByPort;
}

void MainWindow::readBackupFromSoftSpace()
{
    if (m_deviceList.isEmpty())
        return;
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy)
        return;
    auto* accessor = new HWDeviceBkDataAccessor(proxy, onlineDeviceByCommPort(), &backupRecords);
    connect(accessor, &HWAccessorResData::notifySendBkResult, this,
            [this, accessor](QList<DataSendRes*>, bool) {
                accessor->deleteLater();
                distributeBackupRecords();
            });
    accessor->readDeviceBkDataFromSoftwareSpace();
}

void MainWindow::on_sendBKToSS(const QString& port)
{
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        finishBackupSend(false);
        return;
    }
    // What goes to the cards is what the end of the send looks at.
    setPendingBackupRecordsOfPort(port, backupRecords.value(port));
    auto* accessor = new HWDeviceBkDataAccessor(proxy, onlineDeviceByCommPort(), &backupRecords);
    connect(accessor, &HWAccessorResData::notifySendBkResult, this,
            [this, accessor](QList<DataSendRes*>, bool ok) {
                accessor->deleteLater();
                finishBackupSend(ok);
            });
    if (!accessor->sendDeviceBkDataToHW(port)) {
        delete accessor;
        finishBackupSend(false);
    }
}

void MainWindow::showBackupSendResult(bool ok)
{
    m_backupResultPending = false;
    if (ok)
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("发送并固化备份信息到硬件成功!"), tr("确定"));
    else
        CustomMegBox::criticalMessageBox(this, tr("错误"), tr("发送并固化备份信息到硬件失败!"), tr("确定"));
}

// Success is told only once the mirror bytes that belong to the send are
// read or written; a failed mirror step ends in the error box.
void MainWindow::finishBackupSend(bool ok)
{
    if (backupWaitDialog) {
        backupWaitDialog->hide();
        backupWaitDialog->deleteLater();
        backupWaitDialog = nullptr;
    }
    if (!ok) {
        showBackupSendResult(false);
        return;
    }
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    QMap<QString, QList<DeviceBaseInfo*>> mirrorDevices;
    for (auto it = pendingBackupRecords.constBegin(); it != pendingBackupRecords.constEnd(); ++it) {
        if (!it.value())
            continue;
        QList<DeviceBaseInfo*> found;
        for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
            if (!device || device->getDevModelID() != MirrorModel || found.contains(device))
                continue;
            for (const BackInfo* record : qAsConst(*it.value())) {
                if (record && record->MSTComName == device->getCommPortName() &&
                    (record->MSTDevice == device->getDeviceID() || record->SLVDevice == device->getDeviceID())) {
                    found.append(device);
                    break;
                }
            }
        }
        if (!found.isEmpty())
            mirrorDevices.insert(it.key(), found);
    }

    auto connection = std::make_shared<QMetaObject::Connection>();
    m_backupResultPending = true;
    if (!mirrorDevices.isEmpty()) {
        *connection = connect(adapter, &DeviceDataAdapter::signal_readMirrorEnd, this, [this, connection](bool read) {
            disconnect(*connection);
            showBackupSendResult(read);
        });
        adapter->readMirrorData(mirrorDevices);
        return;
    }
    // No mirror device takes part: the mirror-capable cards on the ports
    // that were sent go back to "no mirror"; cards on other ports keep theirs.
    QMap<QString, QMap<quint8, QList<quint8>>> reset;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (device && device->getDevModelID() == MirrorModel && pendingBackupRecords.contains(device->getCommPortName()))
            reset[device->getCommPortName()].insert(quint8(device->getDeviceID()), {MirrorReset, MirrorReset});
    }
    copyBackupRecords(writtenBackupRecords);
    if (reset.isEmpty()) {
        showBackupSendResult(true);
        return;
    }
    *connection = connect(adapter, &DeviceDataAdapter::signal_writeMirrorEnd, this, [this, connection](bool written) {
        disconnect(*connection);
        showBackupSendResult(written);
    });
    adapter->writeMirrorData(reset);
}

// Each device: its port banks as master or slave and the parameter save go
// first, then the role byte, whose answer decides whether the next device
// is written.
void MainWindow::writeDeviceRoles()
{
    deviceRoles = rolesToWrite;
    m_roleWrites.clear();
    m_roleWriteResults.clear();
    m_roleWriteIndex = 0;
    for (auto it = rolesToWrite.constBegin(); it != rolesToWrite.constEnd(); ++it) {
        if (!it.key())
            continue;
        RoleWrite write;
        write.key = it.key();
        write.portName = it.key()->getCommPortName();
        write.deviceIndex = static_cast<unsigned char>(it.key()->getDeviceID());
        write.ports = int(it.key()->getPortCount());
        write.role = it.value();
        m_roleWrites.append(write);
    }
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        m_roleWrites.clear();
        QTimer::singleShot(0, this, [this]() { emit signal_deviceRolesWritten(m_roleWriteResults); });
        return;
    }
    if (!m_pRoleLane)
        m_pRoleLane = new RequestLane(proxy, this);
    m_pRoleLane->newRun();
    writeNextDeviceRole();
}

void MainWindow::writeNextDeviceRole()
{
    if (m_roleWriteIndex >= m_roleWrites.size()) {
        m_roleWrites.clear();
        QTimer::singleShot(0, this, [this]() { emit signal_deviceRolesWritten(m_roleWriteResults); });
        return;
    }
    const RoleWrite write = m_roleWrites.at(m_roleWriteIndex++);
    const bool master = write.role != devSlave;
    const auto ignore = [](const RequestReply&) {};
    for (int bank = 0; bank < write.ports && bank < 16; bank += 4)
        m_pRoleLane->send(TGProtocolParser::setMasterOrSlaveForDevMaster(write.portName, write.deviceIndex,
                                                                         RoleTimeoutMs, QStringLiteral("WriteDeviceRolePorts"), false,
                                                                         bank, master),
                          ignore);
    m_pRoleLane->send(TGProtocolParser::writeSaveSendCardsParameters(write.portName, write.deviceIndex, RoleTimeoutMs,
                                                                     QStringLiteral("SaveSendCardParam"), false),
                      ignore);
    DeviceBaseInfo* key = write.key;
    m_pRoleLane->send(TGProtocolParser::writeSenderBKinfo(write.portName, write.deviceIndex, RoleTimeoutMs,
                                                          QStringLiteral("WriteDeviceRole"), false,
                                                          QByteArray(1, char(roleByte(write.role)))),
                      [this, key](const RequestReply& reply) {
                          m_roleWriteResults.insert(key, reply.succeeded());
                          if (!reply.succeeded())
                              m_roleWriteIndex = m_roleWrites.size();
                          writeNextDeviceRole();
                      });
}

void MainWindow::slot_saveSendCardParamResult(bool ok)
{
    finishBackupSend(ok);
    if (QObject* accessor = sender(); accessor && accessor->inherits("SaveSendCardParamAccessor"))
        accessor->deleteLater();
}

void MainWindow::slot_closeHotBKWindows()
{
    closeHotBackupWindowsPending = true;
    MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                      QStringLiteral("ResumeMonitorDataSend"));
}

void MainWindow::removeDeviceScreenData(DeviceBaseInfo* device)
{
    if (!device)
        return;
    for (auto it = deviceRoles.begin(); it != deviceRoles.end();) {
        if (sameAddress(it.key(), device))
            it = deviceRoles.erase(it);
        else
            ++it;
    }
    const QString port = device->getCommPortName();
    dropEntriesNaming(pendingBackupRecords, port, device->getDeviceID());
    for (auto it = onlineDeviceByPort.begin(); it != onlineDeviceByPort.end();) {
        if (sameAddress(it.value(), device))
            it = onlineDeviceByPort.erase(it);
        else
            ++it;
    }
    dropEntriesNaming(backupRecords, port, device->getDeviceID());
    for (SceneView* view : qAsConst(m_sceneViews)) {
        if (ScreenScene* scene = view ? view->getScreenScene() : nullptr) {
            forgetBeaconCabinets(scene, device);
            scene->deleteDeviceCabinets(device);
        }
    }
    distributeBackupRecords();
}

BackInfo* MainWindow::newOwnPortBackupPair(const QString& port, const DeviceBaseInfo* device)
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
