// The window's side of the screen send, the parameter update and the
// solidify: the edit page's buttons, the slots and operations that hand
// over to the ScreenSendJob, the adapter's results in the status bar, and
// the device lookups the send shares with the rest of the window.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetSendTargets.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DeviceOperationTable.h"
#include "DevicePropertyData.h"
#include "EditToolWidget.h"
#include "EditorCommonFunction.h"
#include "HWBinDataBlockInfo.h"
#include "PortInfo.h"
#include "ResultDataOfDevice.h"
#include "SceneView.h"
#include "SendTargetManager.h"

void MainWindowPrivate::initSendActions()
{
    q->initScreenColorParamConfig();
    checkConnection(
        QObject::connect(m_pEditToolWidget, &EditToolWidget::signal_sendClicked, q, &MainWindow::slot_toolSendClicked),
        "editTool.signal_sendClicked");
    checkConnection(QObject::connect(m_pEditToolWidget, &EditToolWidget::signal_solidifyClicked, q,
                                     &MainWindow::slot_toolSaveClicked),
                    "editTool.signal_solidifyClicked");
}

// ---- the send ---------------------------------------------------------------------

void MainWindow::slot_toolSendClicked()
{
    on_sendToHW();
}

void MainWindow::on_sendToHW()
{
    d->m_sendJob.on_sendToHW();
}

void MainWindow::completeScreenDataAccessor(QList<DataSendRes*> results, bool success)
{
    d->m_sendJob.completeScreenDataAccessor(results, success);
}

void MainWindow::completeBkDataAccessor(QList<DataSendRes*> results, bool success)
{
    d->m_sendJob.completeBkDataAccessor(results, success);
}

void MainWindow::slot_krelaySendResults(uchar result)
{
    d->m_sendJob.slot_krelaySendResults(result);
}

void MainWindow::showScreenSendResult(bool success)
{
    d->m_sendJob.showScreenSendResult(success);
}

bool MainWindow::checkBackupPorts(const QList<ScreenDataInEditZone*>& items)
{
    return d->m_sendJob.checkBackupPorts(items);
}

bool MainWindow::checkPortOverload()
{
    return d->m_sendJob.checkPortOverload();
}

// The multi-batch and seam entries' check; a refusal is shown.
bool MainWindow::checkHardwareScreens()
{
    return d->m_multiBatchJob.checkHardwareScreens() == MultiBatchJob::Refusal::None;
}

void MainWindow::keepHardwareScreenData(const QList<ScreenDataInEditZone*>& screens)
{
    d->m_sendJob.keepHardwareScreenData(screens);
}

bool MainWindow::buildScreenDataMap(QMap<DeviceBaseInfo*, ScreenData*>& map)
{
    return d->m_sendJob.buildScreenDataMap(map);
}

// The real-time send's own road frees its maps; here the pause ends.
void MainWindow::slot_sendScreenDataComplete(void* accessor, bool ok)
{
    Q_UNUSED(accessor)
    Q_UNUSED(ok)
    d->m_sendJob.resumeMonitoring();
}

// ---- receiving-card configuration files and the parameter update --------------------

bool MainWindow::collectCabinetConfigFiles()
{
    return d->m_sendJob.collectCabinetConfigFiles();
}

void MainWindow::sendNextCabinetConfigFile()
{
    d->m_sendJob.sendNextCabinetConfigFile();
}

bool MainWindow::sendCabinetConfigFile(const QList<CabinetInfo*>& cabinets, const QString& path)
{
    return d->m_sendJob.sendCabinetConfigFile(cabinets, path);
}

void MainWindow::sendCabinetConfigFileComplete(bool success)
{
    d->m_sendJob.sendCabinetConfigFileComplete(success);
}

void MainWindow::on_setCabinetsPara(QList<CabinetInfo*> cabinets)
{
    d->m_sendJob.on_setCabinetsPara(cabinets);
}

void MainWindow::on_sendUpdateParam(QList<CabinetInfo*> cabinets, QString path)
{
    d->m_sendJob.on_sendUpdateParam(cabinets, path);
}

void MainWindow::saveUpdatedCabinetParameters()
{
    d->m_sendJob.saveUpdatedCabinetParameters();
}

void MainWindow::slot_refreshDeviceInfo(void* sender)
{
    d->m_sendJob.slot_refreshDeviceInfo(sender);
}

// ---- solidify, colour stage and base information --------------------------------------

void MainWindow::slot_toolSaveClicked()
{
    on_saveToHW();
}

void MainWindow::on_saveToHW()
{
    d->m_sendJob.on_saveToHW();
}

void MainWindow::sendColorParam(int step)
{
    d->m_sendJob.sendColorParam(step);
}

void MainWindow::sendNextColorParam(int completedStep)
{
    d->m_sendJob.sendNextColorParam(completedStep);
}

void MainWindow::sendCabinetBaseInfoToCards()
{
    d->m_sendJob.sendCabinetBaseInfoToCards();
}

void MainWindow::slot_setCabinetBaseInfo(void* sender, bool success)
{
    d->m_sendJob.slot_setCabinetBaseInfo(sender, success);
}

// ---- the adapter's results ----------------------------------------------------------

void MainWindow::on_notifyfyCompletedEvent(void* sender, ResultDataOfDevice* result)
{
    Q_UNUSED(sender)
    if (!result)
        return;
    const int row = DeviceOperationTable::rowOf(result->operationFlags);
    const bool ok = result->resultType() == ResultSuccess;
    const bool bothSaves = result->operationFlags.senderParamsSaved && result->operationFlags.scannerParamsSaved;
    // From the adapter the record goes back to it, which frees it once
    // every receiver has read it; one handed in directly is ours.
    auto* adapter = qobject_cast<DeviceDataAdapter*>(QObject::sender());
    if (adapter)
        adapter->releaseResult(result);
    else
        delete result;
    // A read of the devices' refresh is a step of it, not the operator's result.
    const bool refreshStep = adapter && adapter->isUpdating();

    // A switched source brings the devices' input resolutions to their frames.
    if (row == DeviceOperationTable::SwitchSource && ok)
        applyAllDeviceResolutions();
    d->m_sendJob.operationCompleted(row, ok, bothSaves);
    if (row != DeviceOperationTable::DviOffsetX && row != DeviceOperationTable::DviOffsetY)
        d->showStatusLine((ok ? tr("%1-成功！") : tr("%1-失败！")).arg(DeviceOperationTable::text(row)), !ok,
                          refreshStep ? StatusLineRule::Kind::Progress : StatusLineRule::Kind::Result);
}

// ---- device lookups -------------------------------------------------------------------

void MainWindow::sendDviOffset(int x, int y, DeviceBaseInfo* device)
{
    if (!device || CommonFunction::isDeviceSurpportRotation(device->getDevModelID()))
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase({device}, {}, {});
    adapter->SetDviOffsetX(x);
    adapter->SetDviOffsetY(y);
}

QSize MainWindow::getDeviceResolution(DeviceBaseInfo* device)
{
    DevicePropertyData* property = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(device, property);
    if (!property)
        return QSize(0, 0);
    const DeviceSourceParam& source = property->getSourceParam();
    const VideoSourceParam video = source.getSourceParam(source.getCurrentVideoSource());
    const SourceFormatParam& format = video.getFormat();
    return QSize(qint16(format.getWidth()), qint16(format.getHeight()));
}

int MainWindow::indexOfProjectDevice(DeviceBaseInfo* device)
{
    if (!device)
        return -1;
    const auto key = [](const DeviceBaseInfo* d) {
        return d->getCommPortName() + QLatin1Char('-') + QString::number(d->getDeviceID());
    };
    const QString wanted = key(device);
    for (int i = 0; i < d->m_deviceList.size(); ++i) {
        if (key(d->m_deviceList.at(i)) == wanted)
            return i;
    }
    return -1;
}

QPoint MainWindow::updateDeviceScreenOffset(DeviceControl* frame)
{
    if (!frame)
        return QPoint(0, 0);
    DeviceBaseInfo* device = frame->getDeviceInfo();
    QPoint offset(0, 0);
    // The device's map positions on every screen: the smallest corner.
    QList<QPoint> entries;
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        if (DeviceControl* control = view->deviceControl(device))
            entries.append(control->getMapPosition());
    }
    if (entries.size() == 1) {
        offset = entries.first();
    } else if (entries.size() > 1) {
        int x = -1;
        int y = -1;
        for (const QPoint& entry : qAsConst(entries)) {
            if (x < 0) {
                x = entry.x();
                y = entry.y();
            } else {
                x = qMin(x, entry.x());
                y = qMin(y, entry.y());
            }
        }
        offset = x < 0 ? QPoint(0, 0) : QPoint(x, y);
    }
    if (offset.x() < 0 || offset.y() < 0)
        offset = QPoint(0, 0);
    DevicePropertyData* property = nullptr;
    if (DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance())
        adapter->getDevicePropertyData(device, property);
    if (property) {
        property->sourceParam().setDviOffsetX(qint16(offset.x()));
        property->sourceParam().setDviOffsetY(qint16(offset.y()));
    }
    return offset;
}

CabinetSendTargets MainWindow::getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter)
{
    QList<DeviceBaseInfo*> known = d->m_deviceList;
    SendTargetManager manager(&known);
    for (DeviceBaseInfo* device : qAsConst(known)) {
        // By the device itself: the adapter's list is in the server's order.
        DevicePropertyData* property = nullptr;
        if (adapter)
            adapter->getDevicePropertyData(device, property);
        // Each card read back, by its port and its place there: a device or
        // a port is written as a whole only when each of them is selected.
        QMap<int, QSet<int>> places;
        if (property) {
            const QMap<int, QList<ReadBackCabinetInfo>>& read = property->getPortCabinets();
            for (auto it = read.cbegin(); it != read.cend(); ++it) {
                QSet<int>& port = places[it.key()];
                for (const ReadBackCabinetInfo& card : it.value())
                    port.insert(card.getScannerIndex());
            }
        }
        manager.addDevicePortPlaces(device, places);
    }
    QList<CabinetInfo*> selection = cabinets;
    manager.setCabinetList(&selection);
    CabinetSendTargets targets;
    QList<PortInfo*> ports;
    manager.getSendTargets(&targets.devices, &ports, &targets.cabinets);
    for (PortInfo* port : qAsConst(ports))
        targets.portRecords.emplace_back(port);
    return targets;
}

ScreenSendJob* MainWindow::sendJob() const
{
    return &d->m_sendJob;
}
