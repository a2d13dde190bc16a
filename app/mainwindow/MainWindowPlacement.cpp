// The window's placement, export-model and real-time slots: each hands its
// work to the job that keeps the state.

#include "MainWindow.h"

#include "DevicePlacement.h"
#include "ExportModels.h"
#include "RealTimeSender.h"

void MainWindow::on_addCabinetClicked() { m_placement->on_addCabinetClicked(); }
void MainWindow::on_notifyAddCabinet(QList<CabinetData*> cabinets) { m_placement->on_notifyAddCabinet(cabinets); }
void MainWindow::on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet)
{
    m_placement->on_notifyAddBeenTakenCabinetModel(cabinet);
}
void MainWindow::on_cancelAddCabinetMode() { m_placement->on_cancelAddCabinetMode(); }
void MainWindow::clearControlBoardCabinets() { m_placement->clearControlBoardCabinets(); }
void MainWindow::addedDeviceControl(DeviceControl* frame) { m_placement->addedDeviceControl(frame); }
void MainWindow::slot_cabinetsInDeviceChanged(DeviceControl* frame)
{
    m_placement->slot_cabinetsInDeviceChanged(frame);
}
void MainWindow::slot_currDeviceOffsetChange(DeviceControl* frame) { m_placement->slot_currDeviceOffsetChange(frame); }
void MainWindow::slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device)
{
    m_placement->slot_removeDeviceControl(screenName, device);
}
void MainWindow::slot_getCurrDeviceResolution(DeviceBaseInfo* device)
{
    m_placement->slot_getCurrDeviceResolution(device);
}
void MainWindow::removeScreenOffsets(const QString& screenName) { m_placement->removeScreenOffsets(screenName); }
void MainWindow::applyAllDeviceResolutions() { m_placement->applyAllDeviceResolutions(); }
void MainWindow::refreshAllDeviceControls() { m_placement->refreshAllDeviceControls(); }
QSize MainWindow::deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const
{
    return m_placement->deviceResolution(device, record);
}
QPoint MainWindow::storedDeviceOffset(DeviceBaseInfo* device) const { return m_placement->storedDeviceOffset(device); }
void MainWindow::applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record)
{
    m_placement->applyDeviceResolution(frame, record);
}
void MainWindow::on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets)
{
    m_placement->on_notifyCabinetPropertyData(cabinets);
}

QList<ScreenDataInEditZone*> MainWindow::collectScreenCabinets(const QList<DeviceBaseInfo*>& devices,
                                                               bool& conflict) const
{
    return m_exportModels->collectScreenCabinets(devices, conflict);
}
void MainWindow::slot_fileExportAction() { m_exportModels->slot_fileExportAction(); }
void MainWindow::slot_getPortInfoModel() { m_exportModels->slot_getPortInfoModel(); }
void MainWindow::slot_getDeviceInfoModel() { m_exportModels->slot_getDeviceInfoModel(); }
void MainWindow::slot_getScreenDataModel() { m_exportModels->slot_getScreenDataModel(); }
void MainWindow::slot_getCommPortInfoModel() { m_exportModels->slot_getCommPortInfoModel(); }
void MainWindow::slot_getMaxScanCardAreaValue() { m_exportModels->slot_getMaxScanCardAreaValue(); }

void MainWindow::slot_currScreenDataChanged() { m_realTimeSender->slot_currScreenDataChanged(); }
void MainWindow::sendRealTimeScreenData() { m_realTimeSender->sendRealTimeScreenData(); }
void MainWindow::slot_deviceEnterEditMode(DeviceControl* frame, bool enter)
{
    m_realTimeSender->slot_deviceEnterEditMode(frame, enter);
}
