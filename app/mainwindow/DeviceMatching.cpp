/*
 * Pairs the project's offline sending devices with the ports connected now and rewrites the
 * project to use those ports. matchDevicesBeforeSend drives the path: the classification becomes
 * an answer, two row builders fill the dialog, and applyDeviceMatching carries out the accepted
 * pairs. For a matched device it first swaps the record in the screens through
 * replaceMatchedDevice, then changes the project's own record, its stored offsets and its drawer
 * item. Two flags outlast the run: one says that a pairing holds, the other asks for a refresh and
 * is cleared when it is read.
 */
#include "DeviceMatching.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDrawerController.h"
#include "DevicePlacement.h"
#include "DevicesMacthing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "JobHost.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "StructCabinet.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMap>

#include <algorithm>
#include <tuple>

// The four collaborators are held by reference and not owned, so they must outlive this object.
DeviceMatching::DeviceMatching(JobHost& host, Window& window, DeviceDrawerController& drawer,
                               DevicePlacement& placement)
    : m_host(host)
    , m_window(window)
    , m_drawer(drawer)
    , m_placement(placement)
{
}

// Row p of one list belongs to row p of the other; surplus rows in the longer list are ignored.
// The window is refreshed only once, after all pairs, and only if at least one device was moved.
void DeviceMatching::applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows)
{
    bool moved = false;
    const int pairs = qMin(fileRows.size(), onlineRows.size());
    for (int p = 0; p < pairs; ++p) {
        const MatchDeviceRow& file = fileRows.at(p);
        const MatchDeviceRow& online = onlineRows.at(p);
        if (file.deviceCount <= 0)
            continue;
        // Device IDs below this number become online, the rest stay offline. With 4 devices in the
        // file and 2 on the port, IDs 0 and 1 go online while 2 and 3 move to the port as offline
        // devices.
        const int connected = qMin(file.deviceCount, online.deviceCount);
        // The list changes under the loop (records are replaced in the
        // screens, not in the list): walk a snapshot.
        const QList<DeviceBaseInfo*> devices = m_window.projectDevices();
        for (int a = 0; a < devices.size(); ++a) {
            DeviceBaseInfo* device = devices.at(a);
            if (device->getDeviceName() != file.deviceName || device->getCommPortName() != file.portName
                || device->getDeviceID() >= file.deviceCount)
                continue;
            const bool isOnline = device->getDeviceID() < connected;
            // The position in the project list doubles as the drawer item index, so both must keep
            // the same order.
            m_window.updateDeviceDrawerItem(online.portName, a, isOnline);
            // This must run before the port name is changed below: it finds the project record by
            // its file port and would find nothing under the new one.
            replaceMatchedDevice(online.deviceName, online.portName, device->getDeviceID(), file.deviceName,
                                 file.portName);
            // The offsets are keyed by model, port and device ID, so a copy with the old port is
            // needed to find them after the record has changed.
            const DeviceBaseInfo before(*device);
            device->setCommPortName(online.portName);
            device->setDevOnlineState(isOnline ? 1 : 0);
            device->setDevConnectCount(static_cast<uchar>(online.deviceCount));
            m_placement.moveDeviceOffsets(before, *device);
            moved = true;
        }
        // The pairs move once per file port. If a second row names the same file port, take()
        // finds no entry any more, and the pairs stay where the first row put them.
        if (file.portName != online.portName) {
            BackupRecords::RecordMap& records = m_window.backupRecords().records();
            if (QList<BackInfo*>* entry = records.take(file.portName)) {
                for (BackInfo* pair : qAsConst(*entry)) {
                    pair->MSTComName = online.portName;
                    pair->SLVComName = online.portName;
                }
                // An entry already under the online port keeps its pairs.
                if (QList<BackInfo*>* existing = records.value(online.portName, nullptr)) {
                    existing->append(*entry);
                    // Only the emptied list container is freed; the pairs themselves now belong to
                    // the list under the online port.
                    delete entry;
                } else {
                    records.insert(online.portName, entry);
                }
            }
        }
    }
    if (!moved)
        return;
    m_window.setOnlineMode(true);
    Drawer* drawer = m_window.deviceDrawer();
    for (DrawerItem* item : drawer->drawerItemList())
        m_drawer.fillDrawerItemPorts(item, item->getMoudelID());
    m_drawer.updateBackupPortItems();
    m_drawer.pressPortItem(drawer->getSelectItem(), m_window.currentPort().portIndex);
    const int selected = drawer->getSelectItem();
    // A negative index means that no drawer item is selected, so there is nothing to select again.
    if (selected >= 0) {
        DrawerItem* item = drawer->drawerItemList().at(selected);
        m_drawer.selectDevice(item, false);
        item->setWorkSpaceisShow(false);
        item->setWorkSpaceisShow(true);
    }
    if (ScreenScene* scene = m_host.currentScene())
        m_window.fillCabinetProperty(scene->getSelectedCabinetInfos());
    // Read and cleared by takeRefreshAfterSend, so one match leads to one refresh.
    m_refreshAfterSend = true;
}

// Works on the screens only: it builds the old and the new record as private copies, lets each
// view replace one by the other, and frees them. The project's own record is left for the caller
// to change.
void DeviceMatching::replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index,
                                          const QString& fileName, const QString& filePort)
{
    QList<DeviceBaseInfo*> from;
    for (const DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
        if (device->getDeviceName() == fileName && device->getCommPortName() == filePort
            && device->getDeviceID() == index)
            from.append(new DeviceBaseInfo(*device));
    }
    QList<DeviceBaseInfo*> to;
    // Model of another device with the same name on the same port, the last one found; it stays -1
    // if there is none. It is used only when no online device has the wanted ID.
    int lentModel = -1;
    for (const DeviceBaseInfo* device : qAsConst(m_window.onlineDevices())) {
        if (device->getDeviceName() != onlineName || device->getCommPortName() != onlinePort)
            continue;
        if (device->getDeviceID() == index) {
            to.append(new DeviceBaseInfo(*device));
            // One entry is added per matched record, so a port with several devices appears
            // several times.
            m_matchedPorts.append(onlinePort);
        } else {
            lentModel = device->getDevModelID();
        }
    }
    // The file has more devices than the port. With 2 connected, index 2 finds no online device,
    // so an offline record is made for it with the model of a neighbour on that port.
    if (to.isEmpty()) {
        auto* record = new DeviceBaseInfo;
        record->setCommPortName(onlinePort);
        record->setDeviceName(onlineName);
        record->setDevModelID(lentModel);
        record->setDeviceID(static_cast<signed char>(index));
        record->setDevOnlineState(0);
        to.append(record);
        m_matchedPorts.append(onlinePort);
    }
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views) {
        // Records are paired by position up to the shorter list; if the project has no such
        // device, the screens stay as they are.
        for (int i = 0; i < from.size() && i < to.size(); ++i)
            view->getScreenScene()->replaceDevice(from.at(i), to.at(i));
    }
    // The copies may go only now, because the same ones are handed to every view.
    qDeleteAll(from);
    qDeleteAll(to);
    const Drawer* drawer = m_window.deviceDrawer();
    if (drawer && drawer->getSelectItem() >= 0)
        m_drawer.pressPortItem(drawer->getSelectItem(), m_window.currentPortIndex());
}

// The first offline drawer item decides between 1 and 2. Without one, only the project list
// matters: 3 when it is empty, otherwise 0.
int DeviceMatching::classifyDeviceMatching() const
{
    const Drawer* drawer = m_window.deviceDrawer();
    // A missing drawer counts as one without items, which leads to 0 or 3.
    const QList<DrawerItem*> items = drawer ? drawer->drawerItemList() : QList<DrawerItem*>();
    for (const DrawerItem* item : items) {
        if (!item->getBOnline())
            return m_window.projectDevices().isEmpty() ? 1 : 2;
    }
    return m_window.projectDevices().isEmpty() ? 3 : 0;
}

int DeviceMatching::askDeviceMatching()
{
    // Only state 2 puts a question to the user. State 0 answers NoMatch silently; 1 and 3 reach
    // the default branch, which reports that no device was found and stops.
    switch (classifyDeviceMatching()) {
    case 0:
        return int(Answer::NoMatch);
    case 2: {
        // Closing the box by its title bar (255) is a cancel, not a "否".
        const int answer = CustomMegBox::questionMessageBox(
            m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
            QCoreApplication::translate("MainWindow", "是否进行设备匹配?"), false,
            QCoreApplication::translate("MainWindow", "是"), QCoreApplication::translate("MainWindow", "否"),
            QCoreApplication::translate("MainWindow", "取消"));
        if (answer == 2)
            return int(Answer::Match);
        if (answer == 1)
            return int(Answer::NoMatch);
        return int(Answer::Stop);
    }
    default:
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "未检测到接入设备，终止发送!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return int(Answer::Stop);
    }
}

// Makes one row per run of neighbouring devices on the same port, described by the first device of
// the run. The online list must therefore be grouped by port: A, A, B gives two rows, but A, B, A
// gives three.
QList<MatchDeviceRow> DeviceMatching::buildMatchingPortRows() const
{
    QList<MatchDeviceRow> rows;
    const QMap<int, DeviceCapability*> capabilities = DeviceCapabilityCollection::getInstance()
                                                          ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                          : QMap<int, DeviceCapability*>();
    QString lastPort;
    for (const DeviceBaseInfo* device : m_window.onlineDevices()) {
        if (!rows.isEmpty() && device->getCommPortName() == lastPort)
            continue;
        lastPort = device->getCommPortName();
        MatchDeviceRow row;
        row.portName = lastPort;
        // The name comes from the capability table by model; a model that is not listed leaves the
        // row's name empty.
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

void DeviceMatching::collectFileDeviceRows()
{
    // One row per port, device name and model; the fields stay apart, for
    // device names carry '-' ("TS-S4 sending card").
    m_fileDeviceRows.clear();
    // The two lists run in parallel: the position of a key is also the position of its row. Three
    // offline devices that share port, name and model end as one row with a count of 3.
    QList<QPair<QPair<QString, QString>, int>> keys;
    QList<MatchDeviceRow> rows;
    for (const DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
        // Only devices that are not online need a partner.
        if (device->getDevOnlineState() == 1)
            continue;
        const QPair<QPair<QString, QString>, int> key{{device->getCommPortName(), device->getDeviceName()},
                                                      device->getDevModelID()};
        const int at = keys.indexOf(key);
        if (at >= 0) {
            ++rows[at].deviceCount;
            continue;
        }
        MatchDeviceRow row;
        row.portName = device->getCommPortName();
        row.deviceName = device->getDeviceName();
        row.modelId = device->getDevModelID();
        row.deviceCount = 1;
        keys.append(key);
        rows.append(row);
    }
    // In the order of the rows' texts, as before.
    QList<int> order;
    for (int i = 0; i < rows.size(); ++i)
        order.append(i);
    // The model is compared as text, so 10 sorts before 9. Keys are unique, so no two rows tie and
    // the result does not depend on the sort being stable.
    std::sort(order.begin(), order.end(), [&rows](int a, int b) {
        const MatchDeviceRow& x = rows.at(a);
        const MatchDeviceRow& y = rows.at(b);
        return std::make_tuple(x.portName, x.deviceName, QString::number(x.modelId))
               < std::make_tuple(y.portName, y.deviceName, QString::number(y.modelId));
    });
    for (int i : qAsConst(order))
        m_fileDeviceRows.append(rows.at(i));
}

// Returns true only after the user has accepted a pairing and it has been applied. On every false
// return the project and the matched flag are unchanged.
bool DeviceMatching::matchDevicesBeforeSend()
{
    const int answer = askDeviceMatching();
    if (answer == int(Answer::Stop))
        return false;
    if (answer == int(Answer::NoMatch)) {
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "无数据发送!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return false;
    }
    collectFileDeviceRows();
    m_onlineDeviceChoices = buildMatchingPortRows();

    const auto toPort = [](const MatchDeviceRow& row) {
        PortDeviceInfo port;
        port.portName = row.portName;
        port.deviceName = row.deviceName;
        port.modelId = row.modelId;
        port.deviceCount = row.deviceCount;
        return port;
    };
    const auto toRow = [](const PortDeviceInfo& port) {
        MatchDeviceRow row;
        row.portName = port.portName;
        row.deviceName = port.deviceName;
        row.modelId = port.modelId;
        row.deviceCount = port.deviceCount;
        return row;
    };
    QList<PortDeviceInfo> choices;
    // Every file row is offered the complete list of online ports.
    for (const MatchDeviceRow& online : qAsConst(m_onlineDeviceChoices))
        choices.append(toPort(online));
    DevicesMacthing dialog(m_host.dialogParent());
    for (const MatchDeviceRow& row : qAsConst(m_fileDeviceRows))
        dialog.addPortRow(toPort(row), choices);
    dialog.setMatchedPortList(m_matchedPorts);
    if (ModalSeam::exec(&dialog) != QDialog::Accepted)
        return false;
    QList<MatchDeviceRow> files;
    QList<MatchDeviceRow> online;
    // Both lists are read in dialog order, because applyDeviceMatching pairs them by position
    // alone.
    for (const PortDeviceInfo& port : dialog.getFileDevices())
        files.append(toRow(port));
    for (const PortDeviceInfo& port : dialog.getOnlineDevices())
        online.append(toRow(port));
    applyDeviceMatching(files, online);
    m_matched = true;
    return true;
}
