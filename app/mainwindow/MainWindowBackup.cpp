// The main window's side of the hot-backup records: the records and roles
// themselves are BackupRecords; here they meet the link, the device list,
// the receiving-card accessor and the message boxes.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetMaintenance.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "HWDeviceBkDataAccessor.h"
#include "HotBackupEntries.h"
#include "SceneView.h"
#include "ScannerCardFileAccessor.h"
#include "ScreenScene.h"
#include "SingleSenderRedunantAccessor.h"

#include <QTimer>

#include <memory>

void MainWindow::setBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list)
{
    d->m_pBackup->setRecordsOfPort(port, list);
}

void MainWindow::freeBackupRecords(QMap<QString, QList<BackInfo*>*>& map)
{
    BackupRecords::freeRecords(map);
}

void MainWindow::copyBackupRecords(QMap<QString, QList<BackInfo*>*>& out) const
{
    d->m_pBackup->copyRecords(out);
}

void MainWindow::distributeBackupRecords()
{
    const QList<BackInfo*> all = d->m_pBackup->allRecords();
    DeviceDataAdapter::getInstance()->setSysBackInfoList(all);
    if (ScannerCardFileAccessor* accessor = d->m_pMaintenance->cardAccessor())
        accessor->setSysBackInfoList(all);
    PrestorePanelLink::distributeBackupRecords(*d);
}

QMap<QString, QList<DeviceBaseInfo*>> MainWindow::devicesByCommPort() const
{
    return BackupRecords::devicesByCommPort(d->m_deviceList);
}

bool MainWindow::isBackupRecordsInvalid() const
{
    return d->m_pBackup->isInvalid(d->m_deviceList);
}

QMap<QString, DeviceBaseInfo*>& MainWindow::onlineDeviceByCommPort()
{
    return d->m_pBackup->onlineDeviceByCommPort(d->m_deviceList);
}

// The devices whose hot backup the window reads: the plug-in's video
// processors keep theirs in the plug-in.
QList<DeviceBaseInfo*> MainWindow::hotBackupReadDevices() const
{
    const QMap<int, DeviceCapability*> capabilities =
        DeviceCapabilityCollection::getInstance() ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                  : QMap<int, DeviceCapability*>();
    QList<DeviceBaseInfo*> devices;
    for (DeviceBaseInfo* device : qAsConst(d->m_deviceList)) {
        const DeviceCapability* capability = device ? capabilities.value(device->getDevModelID(), nullptr) : nullptr;
        if (device && !(capability && capability->DeviceType != 0 && capability->IsSupportKrelay))
            devices.append(device);
    }
    return devices;
}

void MainWindow::readBackupFromSoftSpace()
{
    if (d->m_deviceList.isEmpty())
        return;
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy)
        return;
    const QList<DeviceBaseInfo*> readable = hotBackupReadDevices();
    QMap<QString, DeviceBaseInfo*> ports;
    const QMap<QString, DeviceBaseInfo*>& online = onlineDeviceByCommPort();
    for (auto it = online.constBegin(); it != online.constEnd(); ++it) {
        if (readable.contains(it.value()))
            ports.insert(it.key(), it.value());
    }
    auto* accessor = new HWDeviceBkDataAccessor(proxy, ports, &d->m_pBackup->records());
    // A window closed before the cards answered takes the read with it.
    accessor->setParent(this);
    // The roles and port states belong with the tables just read.
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &MainWindow::completeReadBkDataAccessor);
    accessor->readDeviceBkDataFromSoftwareSpace();
}

IPaxServerBaseProxy* MainWindow::hotBackupProxy() const
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    return adapter ? adapter->serverProxy() : nullptr;
}

void MainWindow::readDeviceRoles()
{
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy || d->m_deviceList.isEmpty())
        return;
    auto* accessor = new SingleSenderRedunantAccessor(proxy);
    accessor->setParent(this);
    connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, this, &MainWindow::slot_getDevMStypeMap);
    accessor->setDeviceList(hotBackupReadDevices());
    accessor->startRead();
}

// A device whose role could not be read stays devUnknown, so that a later
// role write leaves that card alone.
void MainWindow::slot_getDevMStypeMap(QMap<DeviceBaseInfo*, enumDevMStypeReult> roles)
{
    d->m_pBackup->roles() = roles;
    if (auto* accessor = qobject_cast<SingleSenderRedunantAccessor*>(sender()))
        accessor->deleteLater();
}

// Inside a hot-backup write the result goes on along the chain; on its own
// it ends the send.
void MainWindow::on_sendBKToSS(const QString& port)
{
    const auto end = [this](bool ok) {
        if (d->m_hotBackupWriting)
            ok ? completeSingleBkDataAccessor({}, true) : finishHotBackupWrite(false);
        else
            finishBackupSend(ok);
    };
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        end(false);
        return;
    }
    // What goes to the cards is what the end of the send looks at.
    d->m_pBackup->setPendingRecordsOfPort(port, d->m_pBackup->records().value(port));
    auto* accessor = new HWDeviceBkDataAccessor(proxy, onlineDeviceByCommPort(), &d->m_pBackup->records());
    connect(accessor, &HWAccessorResData::notifySendBkResult, this,
            [accessor, end](QList<DataSendRes*>, bool ok) {
                accessor->deleteLater();
                end(ok);
            });
    if (!accessor->sendDeviceBkDataToHW(port)) {
        delete accessor;
        end(false);
    }
}

void MainWindowPrivate::showBackupSendResult(bool ok)
{
    if (ok)
        CustomMegBox::informationMessageBox(q, MainWindow::tr("提示"), MainWindow::tr("发送并固化备份信息到硬件成功!"),
                                            MainWindow::tr("确定"));
    else
        CustomMegBox::criticalMessageBox(q, MainWindow::tr("错误"), MainWindow::tr("发送并固化备份信息到硬件失败!"),
                                         MainWindow::tr("确定"));
}

// The message comes once the mirror transfer that belongs to the send has
// ended, so that nothing of the send runs behind it. The transfer copies
// the master ports' modes onto their backup ports; a backup port left with
// another mode would show its picture the wrong way round after a switch,
// so a failed mirror step ends in the error box. Exactly one box.
void MainWindow::finishBackupSend(bool ok)
{
    if (Dialog_Processing* dialog = d->m_pBackup->takeWaitDialog()) {
        dialog->hide();
        dialog->deleteLater();
    }
    if (!ok) {
        d->showBackupSendResult(false);
        return;
    }
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    const QMap<QString, QList<DeviceBaseInfo*>> mirrorDevices = d->m_pBackup->pendingMirrorDevices(d->m_deviceList);
    const auto done = [this](bool transferred) {
        d->m_mirrorTransferPending = false;
        d->m_pBackup->copyRecords(d->m_pBackup->writtenRecords());
        d->showBackupSendResult(transferred);
        if (d->m_hotBackupWindowsClosed && !d->m_hotBackupWriting) {
            delete d->m_pHotBackUpDialog;
            delete d->m_pGraphicalHotBackup;
        }
        releaseHotBackupPauseIfDone();
    };
    const auto writeThen = [this, adapter, done](const QMap<QString, QMap<quint8, QList<quint8>>>& values) {
        bool any = false;
        for (const auto& port : values)
            any = any || !port.isEmpty();
        if (!any) {
            done(true);
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(adapter, &DeviceDataAdapter::signal_writeMirrorEnd, this,
                              [connection, done](bool written) {
                                  disconnect(*connection);
                                  done(written);
                              });
        adapter->writeMirrorData(values);
    };
    d->m_mirrorTransferPending = true;
    if (!mirrorDevices.isEmpty()) {
        d->m_mirrorRead.clear();
        auto data = std::make_shared<QMetaObject::Connection>();
        *data = connect(adapter, &DeviceDataAdapter::signal_allMirrorData, this, &MainWindow::slot_allMirrorData);
        auto end = std::make_shared<QMetaObject::Connection>();
        // The adapter hands over every card it ever read: after a read
        // that ended early the bytes of this send's cards may be old ones,
        // and nothing is written from them.
        *end = connect(adapter, &DeviceDataAdapter::signal_readMirrorEnd, this,
                       [this, data, end, done, writeThen](bool read) {
                           disconnect(*data);
                           disconnect(*end);
                           if (!read) {
                               done(false);
                               return;
                           }
                           writeThen(HotBackupEntries::mirrorTransfer(d->m_mirrorRead, d->m_pBackup->pendingRecords(),
                                                                      d->m_pBackup->writtenRecords()));
                       });
        adapter->readMirrorData(mirrorDevices);
        return;
    }
    // No mirror device takes part: the mirror cards that a removed pair
    // named go back to "no mirror".
    writeThen(d->m_pBackup->pendingMirrorReset(d->m_deviceList));
}

void MainWindow::slot_allMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> data)
{
    d->m_mirrorRead = data;
}

void MainWindow::setRolesToWrite(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles)
{
    d->m_pBackup->setRolesToWrite(roles);
}

// The roles to write, one device after the other on the role accessor's
// write run; the end comes as BackupRecords::rolesWritten, after this
// returns. Without a link every device counts as failed.
void MainWindow::writeDeviceRoles()
{
    BackupRecords* backup = d->m_pBackup;
    const BackupRecords::RoleMap roles = backup->pendingRoles();
    backup->roles() = roles;
    const auto report = [backup](const QMap<DeviceBaseInfo*, bool>& results) {
        QTimer::singleShot(0, backup, [backup, results]() { emit backup->rolesWritten(results); });
    };
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        QMap<DeviceBaseInfo*, bool> failed;
        for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
            if (it.key() && it.value() != devUnknown)
                failed.insert(it.key(), false);
        }
        report(failed);
        return;
    }
    auto* accessor = new SingleSenderRedunantAccessor(proxy);
    connect(accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn, backup,
            [accessor, report](QMap<DeviceBaseInfo*, bool> results) {
                accessor->deleteLater();
                report(results);
            });
    accessor->setDevMStypeMap(roles);
    accessor->startWrite();
}

void MainWindow::slot_saveSendCardParamResult(bool ok)
{
    if (d->m_hotBackupWriting && ok)
        verifyHotBackupWrite();
    else if (d->m_hotBackupWriting)
        finishHotBackupWrite(false);
    else
        finishBackupSend(ok);
    if (QObject* accessor = sender(); accessor && accessor->inherits("SaveSendCardParamAccessor"))
        accessor->deleteLater();
}

// Drops what the window keeps of a device: roles, backup entries that
// name it, its online entry and its cabinets on every screen.
void MainWindow::removeDeviceScreenData(DeviceBaseInfo* device)
{
    if (!device)
        return;
    d->m_pBackup->removeDevice(device);
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        if (ScreenScene* scene = view ? view->getScreenScene() : nullptr) {
            forgetBeaconCabinets(scene, device);
            scene->deleteDeviceCabinets(device);
        }
    }
    distributeBackupRecords();
}

// A device back to its delivered state holds no roles and no pairs: what the
// window kept of them goes. The design's cabinets stay, so that the screen
// can be sent to it again.
void MainWindow::forgetResetDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    d->m_pBackup->removeDevice(device);
    distributeBackupRecords();
}
