// The main window's side of the hot-backup records: the records and roles
// themselves are BackupRecords; here they meet the link, the device list,
// the receiving-card accessor and the message boxes.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetMaintenance.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "HWDeviceBkDataAccessor.h"
#include "MonitorConfig.h"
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

void MainWindow::readBackupFromSoftSpace()
{
    if (d->m_deviceList.isEmpty())
        return;
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy)
        return;
    auto* accessor = new HWDeviceBkDataAccessor(proxy, onlineDeviceByCommPort(), &d->m_pBackup->records());
    connect(accessor, &HWAccessorResData::notifySendBkResult, this,
            [this, accessor](QList<DataSendRes*>, bool) {
                accessor->deleteLater();
                distributeBackupRecords();
                // The roles belong with the tables just read.
                readDeviceRoles();
            });
    accessor->readDeviceBkDataFromSoftwareSpace();
}

void MainWindow::readDeviceRoles()
{
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy || d->m_deviceList.isEmpty())
        return;
    auto* accessor = new SingleSenderRedunantAccessor(proxy);
    connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, this, &MainWindow::slot_getDevMStypeMap);
    accessor->setDeviceList(d->m_deviceList);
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

void MainWindow::on_sendBKToSS(const QString& port)
{
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        finishBackupSend(false);
        return;
    }
    // What goes to the cards is what the end of the send looks at.
    d->m_pBackup->setPendingRecordsOfPort(port, d->m_pBackup->records().value(port));
    auto* accessor = new HWDeviceBkDataAccessor(proxy, onlineDeviceByCommPort(), &d->m_pBackup->records());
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

void MainWindowPrivate::showBackupSendResult(bool ok)
{
    if (ok)
        CustomMegBox::informationMessageBox(q, MainWindow::tr("提示"), MainWindow::tr("发送并固化备份信息到硬件成功!"),
                                            MainWindow::tr("确定"));
    else
        CustomMegBox::criticalMessageBox(q, MainWindow::tr("错误"), MainWindow::tr("发送并固化备份信息到硬件失败!"),
                                         MainWindow::tr("确定"));
}

// Success is told only once the mirror bytes that belong to the send are
// read or written; a failed mirror step ends in the error box.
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
    auto connection = std::make_shared<QMetaObject::Connection>();
    if (!mirrorDevices.isEmpty()) {
        *connection = connect(adapter, &DeviceDataAdapter::signal_readMirrorEnd, this, [this, connection](bool read) {
            disconnect(*connection);
            d->showBackupSendResult(read);
        });
        adapter->readMirrorData(mirrorDevices);
        return;
    }
    // No mirror device takes part: the mirror-capable cards on the ports
    // that were sent go back to "no mirror".
    const QMap<QString, QMap<quint8, QList<quint8>>> reset = d->m_pBackup->pendingMirrorReset(d->m_deviceList);
    d->m_pBackup->copyRecords(d->m_pBackup->writtenRecords());
    if (reset.isEmpty()) {
        d->showBackupSendResult(true);
        return;
    }
    *connection = connect(adapter, &DeviceDataAdapter::signal_writeMirrorEnd, this, [this, connection](bool written) {
        disconnect(*connection);
        d->showBackupSendResult(written);
    });
    adapter->writeMirrorData(reset);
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
    finishBackupSend(ok);
    if (QObject* accessor = sender(); accessor && accessor->inherits("SaveSendCardParamAccessor"))
        accessor->deleteLater();
}

void MainWindow::slot_closeHotBKWindows()
{
    d->m_pBackup->setHotBackupWindowsClosing(true);
    MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                      QStringLiteral("ResumeMonitorDataSend"));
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
