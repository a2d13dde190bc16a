// The window's placement, export-model and real-time slots: each hands its
// work to the job that keeps the state.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "DevicePlacement.h"
#include "ExportModels.h"
#include "RealTimeSender.h"

// Passes the window's slots and queries on to three job objects: placement of cabinets and
// devices, export models, and real-time sending. The window adds no checks and keeps no state
// here; arguments and results go through unchanged. The jobs are used without a null test, so all
// three must exist before a signal can reach these slots and must outlive the last one.
void MainWindow::on_addCabinetClicked() { d->m_placement->on_addCabinetClicked(); }
// The list is taken by value, but it holds pointers: the CabinetData objects themselves are not
// duplicated.
void MainWindow::on_notifyAddCabinet(QList<CabinetData*> cabinets) { d->m_placement->on_notifyAddCabinet(cabinets); }
void MainWindow::on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet)
{
    d->m_placement->on_notifyAddBeenTakenCabinetModel(cabinet);
}
void MainWindow::on_cancelAddCabinetMode() { d->m_placement->on_cancelAddCabinetMode(); }
void MainWindow::clearControlBoardCabinets() { d->m_placement->clearControlBoardCabinets(); }
void MainWindow::addedDeviceControl(DeviceControl* frame) { d->m_placement->addedDeviceControl(frame); }
void MainWindow::slot_cabinetsInDeviceChanged(DeviceControl* frame)
{
    d->m_placement->slot_cabinetsInDeviceChanged(frame);
}
void MainWindow::slot_currDeviceOffsetChange(DeviceControl* frame) { d->m_placement->slot_currDeviceOffsetChange(frame); }
void MainWindow::slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device)
{
    // Both arguments go on as references, so the caller's objects must last until the call
    // returns.
    d->m_placement->slot_removeDeviceControl(screenName, device);
}
void MainWindow::slot_getCurrDeviceResolution(DeviceBaseInfo* device)
{
    d->m_placement->slot_getCurrDeviceResolution(device);
}
void MainWindow::removeScreenOffsets(const QString& screenName) { d->m_placement->removeScreenOffsets(screenName); }
void MainWindow::applyAllDeviceResolutions() { d->m_placement->applyAllDeviceResolutions(); }
void MainWindow::refreshAllDeviceControls() { d->m_placement->refreshAllDeviceControls(); }
QSize MainWindow::deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const
{
    return d->m_placement->deviceResolution(device, record);
}
QPoint MainWindow::storedDeviceOffset(DeviceBaseInfo* device) const { return d->m_placement->storedDeviceOffset(device); }
void MainWindow::applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record)
{
    d->m_placement->applyDeviceResolution(frame, record);
}
void MainWindow::on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets)
{
    d->m_placement->on_notifyCabinetPropertyData(cabinets);
}

QList<ScreenDataInEditZone*> MainWindow::collectScreenCabinets(const QList<DeviceBaseInfo*>& devices,
                                                               bool& conflict) const
{
    // The job reports through conflict as well as through the list, so callers need to look at
    // both. The returned objects belong to the caller: on_advanceMapping, for one, copies their
    // ids and then deletes them with qDeleteAll.
    return d->m_exportModels->collectScreenCabinets(devices, conflict);
}
void MainWindow::slot_fileExportAction() { d->m_exportModels->slot_fileExportAction(); }
void MainWindow::slot_getPortInfoModel() { d->m_exportModels->slot_getPortInfoModel(); }
void MainWindow::slot_getDeviceInfoModel() { d->m_exportModels->slot_getDeviceInfoModel(); }
void MainWindow::slot_getScreenDataModel() { d->m_exportModels->slot_getScreenDataModel(); }
void MainWindow::slot_getCommPortInfoModel() { d->m_exportModels->slot_getCommPortInfoModel(); }
void MainWindow::slot_getMaxScanCardAreaValue() { d->m_exportModels->slot_getMaxScanCardAreaValue(); }

void MainWindow::slot_currScreenDataChanged() { d->m_realTimeSender->slot_currScreenDataChanged(); }
void MainWindow::sendRealTimeScreenData() { d->m_realTimeSender->sendRealTimeScreenData(); }
void MainWindow::slot_deviceEnterEditMode(DeviceControl* frame, bool enter)
{
    // Entering and leaving the edit mode share this slot and differ only in the flag.
    d->m_realTimeSender->slot_deviceEnterEditMode(frame, enter);
}

DevicePlacement* MainWindow::placement() const
{
    // The pointer is only lent: d keeps the ownership, so callers must not delete it or hold it
    // longer than the window lives. The same goes for the two getters below.
    return d->m_placement.get();
}

ExportModels* MainWindow::exportModels() const
{
    return d->m_exportModels.get();
}

RealTimeSender* MainWindow::realTimeSender() const
{
    return d->m_realTimeSender.get();
}
