// The main window's side of the hot-backup records: the records and roles
// themselves are BackupRecords, their runs on the cards HotBackupWriteJob;
// here they meet the device list, the receiving-card accessor and the panels.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetMaintenance.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "HotBackupWriteJob.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenScene.h"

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
    d->m_prestoreLink->distributeBackupRecords();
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
    d->m_hotBackupJob->readFromCards();
}

IPaxServerBaseProxy* MainWindow::hotBackupProxy() const
{
    return d->m_hotBackupJob->proxy();
}

void MainWindow::readDeviceRoles()
{
    d->m_hotBackupJob->readRoles();
}

void MainWindow::on_sendBKToSS(const QString& port)
{
    d->m_hotBackupJob->sendPort(port);
}

void MainWindow::setRolesToWrite(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles)
{
    d->m_pBackup->setRolesToWrite(roles);
}

void MainWindow::writeDeviceRoles()
{
    d->m_hotBackupJob->writeRoles();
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
