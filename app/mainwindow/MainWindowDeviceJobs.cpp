// The window as the Window of its device drawer, device matching and
// placement: their reads of its state and its own slots, which the drawer's
// items and port rows reach.

#include "MainWindowDeviceJobs.h"

#include "MainWindowPrivate.h"

#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "OfflinePortItemFrame.h"
#include "RowLineItem.h"

#include <QPoint>
#include <QSize>

#include <utility>

const QList<DeviceBaseInfo*>& MainWindowDeviceJobs::projectDevices() const
{
    return d.m_deviceList;
}

bool MainWindowDeviceJobs::isOnlineMode() const
{
    return d.m_isOnline;
}

Drawer* MainWindowDeviceJobs::deviceDrawer() const
{
    return d.m_pDeviceDrawer;
}

BackupRecords& MainWindowDeviceJobs::backupRecords()
{
    return *d.m_pBackup;
}

StructCabinet& MainWindowDeviceJobs::currentPort()
{
    return d.m_structCabinet;
}

int MainWindowDeviceJobs::currentPortIndex() const
{
    return d.m_currentPortIndex;
}

SceneView* MainWindowDeviceJobs::currentView() const
{
    return d.q->currentView();
}

DeviceToolWidget* MainWindowDeviceJobs::deviceTools() const
{
    return d.m_pDeviceToolWidget;
}

void MainWindowDeviceJobs::setCurrentPortIndex(int index)
{
    d.m_currentPortIndex = index;
}

DeviceBaseInfo* MainWindowDeviceJobs::currentDevice() const
{
    return d.m_pCurrentDevice;
}

void MainWindowDeviceJobs::setCurrentDevice(DeviceBaseInfo* device)
{
    d.m_pCurrentDevice = device;
}

bool MainWindowDeviceJobs::takeNewProject()
{
    return std::exchange(d.m_newProject, false);
}

void MainWindowDeviceJobs::resizeDeviceDrawer(int ports)
{
    d.q->resizeDeviceDrawer(ports);
}

void MainWindowDeviceJobs::onSelectionChanged(ScreenScene* scene)
{
    d.q->onSelectionChanged(scene);
}

void MainWindowDeviceJobs::connectDrawerItem(DrawerItem* item)
{
    MainWindow* w = d.q;
    d.checkConnection(
        QObject::connect(item, &DrawerItem::signals_selectedCurrentItem, w, &MainWindow::on_selectedCurrentItem),
        "drawerItem.signals_selectedCurrentItem");
    d.checkConnection(QObject::connect(item, &DrawerItem::signal_ItemContentPortItemPressed, w,
                                       &MainWindow::on_itemContentPortItemPressed),
                      "drawerItem.signal_ItemContentPortItemPressed");
    d.checkConnection(QObject::connect(item, &DrawerItem::signal_offlineItemContentPortItemPressed, w,
                                       &MainWindow::slot_offlineItemContentPortItemPressed),
                      "drawerItem.signal_offlineItemContentPortItemPressed");
    d.checkConnection(QObject::connect(item, &DrawerItem::signal_deleteItem, w, &MainWindow::on_deleteDeviceItem),
                      "drawerItem.signal_deleteItem");
    d.checkConnection(QObject::connect(item, &DrawerItem::signal_notifySettings, w, &MainWindow::on_curDeviceSettings),
                      "drawerItem.signal_notifySettings");
}

void MainWindowDeviceJobs::connectPortRows(DrawerItemContent* content)
{
    MainWindow* w = d.q;
    d.checkConnection(QObject::connect(content, &DrawerItemContent::signal_notifyChangedPortInfo, w,
                                       &MainWindow::on_notifyChangedPortInfo),
                      "drawerContent.signal_notifyChangedPortInfo");
    d.checkConnection(QObject::connect(content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel, w,
                                       &MainWindow::on_notifyAddBeenTakenCabinetModel),
                      "drawerContent.signal_notifyAddBeenTakenCabinetModel");
}

const QList<DeviceBaseInfo*>& MainWindowDeviceJobs::onlineDevices() const
{
    return d.m_onlineDeviceList;
}

void MainWindowDeviceJobs::updateDeviceDrawerItem(const QString& portName, int index, bool online)
{
    d.q->updateDeviceDrawerItem(portName, index, online);
}

void MainWindowDeviceJobs::setOnlineMode(bool online)
{
    d.q->setOnlineMode(online);
}

void MainWindowDeviceJobs::fillCabinetProperty(const QList<CabinetInfo*>& cabinets)
{
    d.q->fillCabinetProperty(cabinets);
}

QList<CabinetButton*>& MainWindowDeviceJobs::cabinetButtons()
{
    return d.m_cabinetButtons;
}

void MainWindowDeviceJobs::addCabinetButton(CabinetData* cabinet)
{
    d.q->addCabinetButton(cabinet);
}

ProjectConfig* MainWindowDeviceJobs::projectConfig() const
{
    return d.m_pProjectConfig;
}

WidgetControllBoard* MainWindowDeviceJobs::controlBoard() const
{
    return d.m_pControlBoard;
}

CabinetPropertyFrame* MainWindowDeviceJobs::cabinetPropertyFrame() const
{
    return d.m_pCabinetPropertyFrame;
}

EditToolWidget* MainWindowDeviceJobs::editTools() const
{
    return d.m_pEditToolWidget;
}

void MainWindowDeviceJobs::refreshPendingCabinets()
{
    d.q->on_timerUpdateCanbinet();
}

void MainWindowDeviceJobs::showCurrentDeviceFrames(bool selectCabinets)
{
    d.q->showCurrentDeviceFrames(selectCabinets);
}

void MainWindowDeviceJobs::setHardwareToolsEnabled(bool enabled)
{
    d.q->setHardwareToolsEnabled(enabled);
}

QPoint MainWindowDeviceJobs::updateDeviceScreenOffset(DeviceControl* frame)
{
    return d.q->updateDeviceScreenOffset(frame);
}

void MainWindowDeviceJobs::answerCurrentResolution(const QSize& size)
{
    emit d.q->signal_setCurrResolution(size);
}
