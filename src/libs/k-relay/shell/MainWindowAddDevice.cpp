// The add-device dialog: built once, at its first opening, filled at each
// opening from the server's devices and the window's descriptions; the chosen
// ports go to the device tree.

#include "MainWindow.h"

#include "DeviceDataAdapterForKrelay.h"
#include "MainBrowseWidget.h"
#include "ModalSeam.h"
#include "addDeviceDialog.h"

namespace krelay {

void MainWindow::setupAddDeviceDialog()
{
    connect(m_pBrowseWidget, &MainBrowseWidget::signal_addDeviceMainForm, this, &MainWindow::slot_addDeviceMainForm);
}

void MainWindow::slot_addDeviceMainForm()
{
    // A window of its own to build and style: only when the user asks for it.
    if (!m_pAddDeviceDialog) {
        m_pAddDeviceDialog = new addDeviceDialog(this);
        connect(m_pAddDeviceDialog, &addDeviceDialog::signals_addDevice, this, &MainWindow::slot_addDevice);
    }
    QList<DeviceBaseInfo> devices;
    DeviceDataAdapterForKrelay::getInstance()->readDeviceBaseInfoList(&devices);
    m_pAddDeviceDialog->updateLanguage(m_strCurrentLanguage);
    m_pAddDeviceDialog->setDeviceList(devices, m_capabilityMap);
    ModalSeam::exec(m_pAddDeviceDialog);
}

void MainWindow::slot_addDevice(QStringList portNames)
{
    if (m_pBrowseWidget)
        m_pBrowseWidget->addDevice(portNames);
}

} // namespace krelay
