// Device matching before an offline project is sent: whether there is
// anything to pair, the rows of the file devices and of the connected
// ports, and the pairing the user chooses.

#include "MainWindow.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

// Decides whether offline devices can be paired with connected ports before a send, and lets the
// user pair them. matchDevicesBeforeSend drives it: askDeviceMatching turns the state from
// classifyDeviceMatching, and the user's reply where one is needed, into an answer; a Match leads
// on to the file rows, the port rows and the dialog. Both row lists are kept in members and the
// dialog's choices refer to them by index, so neither list may change while the dialog is open.
// The result is true only after the dialog was accepted.
int MainWindow::classifyDeviceMatching() const
{
    const QList<DrawerItem*> items = m_pDeviceDrawer ? m_pDeviceDrawer->drawerItemList() : QList<DrawerItem*>();
    // The first offline drawer item decides: 1 and 2 mean that something is offline, 3 and 0 that
    // nothing is. Within each pair the empty or filled m_deviceList makes the difference, so one
    // offline item gives 2 with a filled list and 1 with an empty one.
    for (const DrawerItem* item : items) {
        if (!item->getBOnline())
            return m_deviceList.isEmpty() ? 1 : 2;
    }
    return m_deviceList.isEmpty() ? 3 : 0;
}

int MainWindow::askDeviceMatching()
{
    switch (classifyDeviceMatching()) {
    case 0:
        return int(MatchingAnswer::NoMatch);
    case 2: {
        // Closing the box by its title bar (255) is a cancel, not a "否".
        const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否进行设备匹配?"), false,
                                                            tr("是"), tr("否"), tr("取消"));
        // The box answers 2 for "是" and 1 for "否"; any other number, the cancel button's included,
        // falls through to Stop.
        if (answer == 2)
            return int(MatchingAnswer::Match);
        if (answer == 1)
            return int(MatchingAnswer::NoMatch);
        return int(MatchingAnswer::Stop);
    }
    // States 1 and 3 meet here: m_deviceList is empty in both, so there is nothing to pair
    // whatever the drawer shows.
    default:
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("未检测到接入设备，终止发送!"), tr("确定"));
        return int(MatchingAnswer::Stop);
    }
}

QList<MainWindow::MatchDeviceRow> MainWindow::buildMatchingPortRows() const
{
    QList<MatchDeviceRow> rows;
    const QMap<int, DeviceCapability*> capabilities = DeviceCapabilityCollection::getInstance()
                                                          ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                          : QMap<int, DeviceCapability*>();
    QString lastPort;
    for (const DeviceBaseInfo* device : m_onlineDeviceList) {
        // Only neighbours are compared, so the list has to keep the devices of one port together:
        // COM1, COM1, COM2 gives two rows, COM1, COM2, COM1 gives three. The test for empty rows
        // lets a first device with an empty port name through, since lastPort starts out equal to
        // it.
        if (!rows.isEmpty() && device->getCommPortName() == lastPort)
            continue;
        lastPort = device->getCommPortName();
        MatchDeviceRow row;
        row.portName = lastPort;
        // A model id that no capability carries leaves the name empty; the row is still added.
        for (const DeviceCapability* capability : capabilities) {
            if (capability && capability->ModelID == device->getDevModelID()) {
                row.deviceName = capability->Name;
                break;
            }
        }
        row.deviceCount = device->getDevConnectCount();
        row.modelId = device->getDevModelID();
        rows.append(row);
    }
    return rows;
}

void MainWindow::collectFileDeviceRows()
{
    QMap<QString, int> counts;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (device->getDevOnlineState() == 1)
            continue;
        // Devices that agree in port, name and model id share one key and become one row: three
        // such devices give a single row with a count of 3.
        ++counts[device->getCommPortName() + QLatin1Char('-') + device->getDeviceName() + QLatin1Char('-')
                 + QString::number(device->getDevModelID())];
    }
    m_fileDeviceRows.clear();
    // QMap walks its keys in string order, not in list order, so a row for COM10 comes before one
    // for COM2.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('-'));
        MatchDeviceRow row;
        row.portName = parts.value(0);
        row.deviceName = parts.value(1);
        bool number = false;
        row.modelId = parts.value(2).toInt(&number);
        if (!number)
            row.modelId = 0;
        row.deviceCount = it.value();
        m_fileDeviceRows.append(row);
    }
}

bool MainWindow::matchDevicesBeforeSend()
{
    const int answer = askDeviceMatching();
    if (answer == int(MatchingAnswer::Stop))
        return false;
    if (answer == int(MatchingAnswer::NoMatch)) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无数据发送!"), tr("确定"));
        return false;
    }
    collectFileDeviceRows();
    m_onlineDeviceChoices = buildMatchingPortRows();

    // The cabinet library has no device matching dialog yet; this is the
    // least of it: one choice of a connected port per file row.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("sendMatchingDialog"));
    dialog.setWindowTitle(tr("设备匹配"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    QList<QComboBox*> choices;
    for (const MatchDeviceRow& row : qAsConst(m_fileDeviceRows)) {
        auto* combo = new QComboBox(&dialog);
        combo->addItem(tr("未知"));
        for (const MatchDeviceRow& online : qAsConst(m_onlineDeviceChoices)) {
            const bool taken = m_matchedPorts.contains(online.portName);
            combo->addItem(online.portName + QStringLiteral(" ") + online.deviceName);
            // Qt's standard item model keeps an item's flags under this role; writing 0 clears
            // them, so a port that is already matched stays visible but cannot be picked.
            if (taken)
                combo->setItemData(combo->count() - 1, 0, Qt::UserRole - 1);
        }
        form->addRow(row.portName + QStringLiteral(" ") + row.deviceName, combo);
        choices.append(combo);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (ModalSeam::exec(&dialog) != QDialog::Accepted)
        return false;
    QList<MatchDeviceRow> files;
    QList<MatchDeviceRow> online;
    for (int i = 0; i < choices.size(); ++i) {
        const int choice = choices.at(i)->currentIndex();
        // Entry 0 is "未知" and leaves the file row unpaired. The ports start at entry 1, hence the
        // minus one below: entry 2 means m_onlineDeviceChoices.at(1).
        if (choice <= 0)
            continue;
        files.append(m_fileDeviceRows.at(i));
        online.append(m_onlineDeviceChoices.at(choice - 1));
    }
    applyDeviceMatching(files, online);
    m_devicesMatched = true;
    return true;
}
