// The start window's recent, device and screen lists.
#include "AppGuider.h"
#include "KRelaySharedFiles.h"

#include "AppConstants.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "CustomListWidgetItem.h"
#include "CustomListWidgetMulItem.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "EquipListWidget.h"
#include "ListWidgetEx.h"
#include "ProgramFolder.h"
#include "ScreenDataInEditZone.h"
#include "ScreenInfPublisher.h"
#include "ShellLog.h"
#include "StartPlugApp.h"
#include "SystemConfig.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

// Both bars get the same object name, so a single style sheet selector by that name covers the
// vertical and the horizontal one.
void AppGuider::styleScrollBars(EquipListWidget* list)
{
    ListWidgetEx* inner = list->getListWidget();
    inner->verticalScrollBar()->setObjectName(QStringLiteral("AppGuiderScrollBar"));
    inner->horizontalScrollBar()->setObjectName(QStringLiteral("AppGuiderScrollBar"));
}

void AppGuider::createRecentList()
{
    // The list and the separator are placed by fixed coordinates on the window, outside any
    // layout. Each is shown explicitly, because a child added to a window that is already visible
    // stays hidden until then.
    m_recentList = new EquipListWidget(tr("最近打开"), this);
    m_recentList->setTitleButtonsVisible(false);
    styleScrollBars(m_recentList);
    m_recentList->setGeometry(395, 190, 380, 150);
    m_recentList->show();
    m_recentSeparator = new QFrame(this);
    m_recentSeparator->setGeometry(360, 340, 450, 1);
    m_recentSeparator->setStyleSheet(QStringLiteral("background-color:rgb(225, 225, 225);"));
    m_recentSeparator->show();
    ListWidgetEx* inner = m_recentList->getListWidget();
    connect(inner, &ListWidgetEx::signal_notifydeleteItem, this, &AppGuider::slot_notifydeleteItem);
    connect(inner, &ListWidgetEx::signal_notifyProjectPath, this, &AppGuider::slot_notifyProjectPath);
}

void AppGuider::createDevicePanel()
{
    m_devicePanel = new QWidget(this);
    m_devicePanel->setGeometry(395, 355, 380, 300);
    m_deviceListWidget = new EquipListWidget(tr("设备列表"), m_devicePanel);
    m_deviceListWidget->setLoadingText(tr("正在刷新设备"));
    m_screenListWidget = new EquipListWidget(tr("屏列表"), m_devicePanel);
    m_screenListWidget->hideRefreshButton();
    m_screenListWidget->setLoadingText(tr("正在刷新显示屏信息"));
    styleScrollBars(m_deviceListWidget);
    styleScrollBars(m_screenListWidget);
    auto* layout = new QVBoxLayout(m_devicePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(30);
    layout->addWidget(m_deviceListWidget);
    layout->addWidget(m_screenListWidget);
    layout->addStretch();
    m_devicePanel->show();

    // The refresh button leads to slot_reConnect(), which checks the server link before it asks
    // for new data. In both lists a double click and the setting signal end in the same helper:
    // openDevicePort() for devices, openOnlineScreens() for screens.
    connect(m_deviceListWidget, &EquipListWidget::signal_RefEquipInfo, this, &AppGuider::slot_reConnect);
    connect(m_deviceListWidget, &EquipListWidget::signal_itemDoubleClicked, this,
            &AppGuider::slot_deviceItemDoubleClicked);
    connect(m_deviceListWidget, &EquipListWidget::signal_everySetting, this, &AppGuider::slot_EquipSetOpenProject);
    connect(m_screenListWidget, &EquipListWidget::signal_Setting, this, &AppGuider::slot_ScreenSetOpenProject);
    connect(m_screenListWidget, &EquipListWidget::signal_itemDoubleClicked, this,
            &AppGuider::slot_screenItemDoubleClicked);
}

// ---- recent projects -------------------------------------------------------------

QStringList AppGuider::orderedRecentProjects(const QMap<QString, QDateTime>& projects, const QDateTime& now)
{
    // Equal elapsed times are all kept (in the map's key order): none replaces another.
    QList<QPair<qint64, QString>> entries;
    for (auto it = projects.cbegin(); it != projects.cend(); ++it) {
        // The sort key is the time since the last opening in milliseconds, and an invalid time
        // counts as 0. With now at 12:00, an entry of 11:00 gets 3600000, one of 10:00 gets
        // 7200000 and one without a time 0, so the order is: no time, 11:00, 10:00.
        const qint64 elapsed = it.value().isValid() ? it.value().msecsTo(now) : 0;
        entries.append(qMakePair(elapsed, it.key()));
    }
    // Only the elapsed time is compared. The stable sort is what keeps entries with equal times in
    // the order the map gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QPair<qint64, QString>& a, const QPair<qint64, QString>& b) { return a.first < b.first; });
    QStringList paths;
    for (const auto& entry : qAsConst(entries))
        paths.append(entry.second);
    return paths;
}

void AppGuider::updateRecentProjects()
{
    if (!m_recentList)
        return;
    ListWidgetEx* inner = m_recentList->getListWidget();
    inner->clearItems();
    const QStringList paths = orderedRecentProjects(m_config->recentProjects(), QDateTime::currentDateTime());
    for (const QString& path : paths) {
        // Without a slash lastIndexOf() returns -1, so mid(0) takes the whole path as the name;
        // "D:/work/wall" gives "wall".
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        CustomListWidgetItem* row = inner->addProjectItem(name, path);
        // A project whose file is gone stays in the list and is only marked, so the user can still
        // see it and delete the entry.
        row->setPathWarning(!QFileInfo::exists(path));
    }
}

void AppGuider::slot_notifyProjectPath(CustomListWidgetItem* item, QString path)
{
    // The editing window has to exist before the signal goes out, since it may only then be there
    // to receive it.
    ensureWorkWindow();
    bool opened = false;
    // The receiver answers by writing through the pointer to this local variable. The connection
    // must therefore be direct: a queued one would return here with the flag still false and write
    // to it after the function had ended. Without a receiver the flag stays false as well.
    emit signal_openProject(path, &opened);
    if (opened) {
        m_designOnline = false;
        handOverAccepted();
        return;
    }
    // A refusal has two outcomes: a missing file marks the row and shows no status text, while a
    // file that exists but was not taken gets the status text below.
    if (!QFileInfo::exists(path)) {
        if (item)
            item->setPathWarning(true);
        return;
    }
    showStatus(tr("工程文件无法打开。"));
}

void AppGuider::slot_notifydeleteItem(ListWidgetEx* list, CustomListWidgetItem* item, int index)
{
    if (!list || !item)
        return;
    const int answer = CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"),
                                                        tr("是否删除当前历史记录?"), tr("是"), tr("否"));
    // Only "是" deletes; "否" and the box's own close button (255) keep the entry and its row.
    if (answer != 1)
        return;
    // The path and the row are read while the item is still in the list; after close() and
    // removeItemAt() neither may be asked of it.
    const QString path = item->getProjectPath();
    const int row = list->indexOfItemWidget(item);
    item->close();
    list->removeItemAt(row);
    QMap<QString, QDateTime> projects = m_config->recentProjects();
    if (index < projects.size()) {
        // The entry is removed by path, not by index: the map is ordered by its keys and the rows
        // by time, so a row number says nothing about a place in the map. The map here is a copy,
        // and the change takes effect only through setRecentProjects().
        projects.remove(path);
        m_config->setRecentProjects(projects);
    }
}

// ---- devices -------------------------------------------------------------------

QString AppGuider::modelNameOf(int modelId) const
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return QString();
    const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
    // The match is made on each capability's own modelID(), not on the map's key. An unknown model
    // yields an empty name, and its device is still listed.
    for (DeviceCapability* capability : capabilities) {
        if (capability && capability->modelID() == modelId)
            return capability->Name;
    }
    return QString();
}

void AppGuider::clearDeviceList()
{
    // These objects are the copies made by setDeviceList(), and signal_screenDataList hands out
    // the same pointers. They are valid only until the next clear, which each new device list
    // brings about.
    qDeleteAll(m_deviceList);
    m_deviceList.clear();
    m_deviceRows.clear();
    if (m_deviceListWidget)
        m_deviceListWidget->clearDeviceItems();
}

void AppGuider::setDeviceList(const QList<DeviceBaseInfo>& devices)
{
    QList<DeviceBaseInfo*> copies;
    for (const DeviceBaseInfo& device : devices)
        copies.append(new DeviceBaseInfo(device));
    clearDeviceList();
    m_deviceList = copies;

    QStringList ports;
    QStringList listed;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        const QString port = device->getCommPortName();
        // Each port gets one row, and its first device supplies the model and the count. Devices
        // on COM3, COM3 and COM4 give two rows, while m_deviceList keeps all three for
        // openDevicePort().
        if (ports.contains(port))
            continue;
        ports.append(port);
        const QString count = QString::number(device->getDevConnectCount());
        const QStringList row{port, modelNameOf(device->getDevModelID()), count};
        m_deviceRows.append(row);
        // A port with a count of 0 stays in m_deviceRows but is not shown, so deviceRows() can be
        // longer than the visible list. The stored count is the bare number; the translated unit
        // is added only for display.
        if (device->getDevConnectCount() != 0) {
            m_deviceListWidget->addDeviceItem({row.at(0), row.at(1), count + tr("台")}, true);
            listed.append(QStringLiteral("%1 (%2, %3)").arg(row.at(0), row.at(1), count));
        }
    }
    // What the operator sees, for whoever reads the program's log.
    qCInfo(lcShell, "start window lists %lld sending device(s): %s", qint64(listed.size()),
           qUtf8Printable(listed.join(QStringLiteral("; "))));
}

QByteArray AppGuider::deviceListText(const QList<DeviceBaseInfo*>& devices)
{
    QJsonArray array;
    for (const DeviceBaseInfo* device : devices) {
        QJsonObject object;
        object.insert(QStringLiteral("PortName"), device->getCommPortName());
        // The identifier is written as a signed 8-bit number, so values from 128 up turn negative:
        // 200 becomes -56 and 255 becomes -1. A reader of this text has to expect that.
        object.insert(QStringLiteral("DeviceID"), int(qint8(device->getDeviceID())));
        object.insert(QStringLiteral("DeviceModelID"), device->getDevModelID());
        // This is the number of devices in the list passed in, repeated in every object, and not
        // the connect count shown in the window. Two devices on a port give two objects with a
        // count of 2 each.
        object.insert(QStringLiteral("DeviceCount"), devices.size());
        array.append(object);
    }
    // The compact form has no line breaks, so the text fits into one INI value and one program
    // argument. An empty list gives "[]".
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void AppGuider::slot_deviceItemDoubleClicked(CustomListWidgetMulItem* item)
{
    openDevicePort(item);
}

void AppGuider::slot_EquipSetOpenProject(CustomListWidgetMulItem* item)
{
    openDevicePort(item);
}

void AppGuider::openDevicePort(CustomListWidgetMulItem* item)
{
    if (!item)
        return;
    const QString port = item->getName();
    QList<DeviceBaseInfo*> selected;
    // A row stands for a whole port, so every device on it is collected, not just the one whose
    // data the row shows. If the list has changed and the port is gone, nothing is opened.
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (device->getCommPortName() == port)
            selected.append(device);
    }
    if (selected.isEmpty())
        return;

    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
        for (DeviceCapability* capability : capabilities) {
            // The model of the port's first device decides for the whole port. A model without a
            // capability entry is not held back: the loop then ends without an objection and the
            // plug-in is opened.
            if (!capability || capability->modelID() != selected.first()->getDevModelID())
                continue;
            if (!capability->IsSupportKrelay) {
                CustomMegBox::waringMessageBox(this, tr("提示"), tr("K-Relay不支持当前设备的设置!"), tr("确定"));
                return;
            }
            break;
        }
    }

    const QString text = QString::fromUtf8(deviceListText(selected));
    const QString folder = KRelaySharedFiles::folder();
    // A failed write is only logged and does not stop the start, as the same text is also passed
    // to the plug-in as an argument below.
    if (!writeIniValue(KRelaySharedFiles::deviceUpdateIniPath(), AppConstants::DeviceKey, text))
        qCWarning(lcShell, "AppGuider: the device list could not be written to %s", qPrintable(folder));
    StartPlugApp::getInstance()->openPlugApp(ProgramFolder::path() + QLatin1Char('/') + StartPlugApp::libraryFileName(),
                                             {QStringLiteral("appname"), QStringLiteral("-sender"), text}, true,
                                             128.0, 128.0, this, false);
}

void AppGuider::slot_reConnect()
{
    // Both lists are emptied before the check, so no old rows remain on screen when the server
    // cannot be reached.
    clearDeviceList();
    clearScreenList();
    checkServerConnection();
    if (m_publisher && m_serverConnected) {
        // The refresh delivers its result through the publisher's notices:
        // slot_screenReadStarted() stops the device animation early, and slot_screenDataChanged()
        // stops both.
        m_publisher->refreshScreenInfo(this);
        m_deviceListWidget->slot_ShowRefAnimation();
        m_screenListWidget->slot_ShowRefAnimation();
    }
}

// ---- screens -------------------------------------------------------------------

void AppGuider::clearScreenList()
{
    m_screenRows.clear();
    if (m_screenListWidget)
        m_screenListWidget->clearDeviceItems();
}

void AppGuider::fillScreenList()
{
    if (!m_screenListWidget)
        return;
    m_screenListWidget->clearDeviceItems();
    for (const ScreenRow& row : qAsConst(m_screenRows)) {
        // The translated word is joined to the number at fill time, not stored in the row, so
        // filling again after a language change gives the new text. An unnamed third screen is
        // shown as "屏幕3".
        const QString label = row.name.isEmpty() ? tr("屏幕") + QString::number(row.number) : row.name;
        m_screenListWidget->addDeviceItem({label, row.size}, false);
    }
    // The tool tips belong to the row items, which are new after each fill, so they have to be set
    // again every time.
    for (CustomListWidgetMulItem* item : m_screenListWidget->getDeviceItemList())
        item->setToolTip(tr("双击配屏"));
}

void AppGuider::slot_screenDataChanged(void* /*sender*/, void* /*tag*/, bool /*loaded*/, bool /*reloaded*/)
{
    if (!m_publisher)
        return;
    // The arguments of the notice are ignored; devices and screens are both read afresh from the
    // publisher.
    setDeviceList(m_publisher->getDeviceList());
    m_deviceListWidget->slot_StopRefAnimation();
    m_screenListWidget->slot_StopRefAnimation();
    m_screenRows.clear();
    // This copies the list of pointers, not the screens. The screens are not owned here and must
    // not be deleted; the rows take over plain values only.
    const QList<ScreenDataInEditZone*> screens = *m_publisher->getScreenDataList();
    int number = 0;
    for (ScreenDataInEditZone* screen : screens) {
        // The number is counted before the null check, so it stays the screen's position in the
        // publisher's list. If the second of three is null, the rows are numbered 1 and 3.
        ++number;
        if (!screen)
            continue;
        ScreenRow row;
        row.number = number;
        // A screen's name is taken from its first cabinet. Without one the name stays empty and
        // fillScreenList() uses the number.
        if (!screen->cabinets.isEmpty() && screen->cabinets.first())
            row.name = screen->cabinets.first()->getScreenName();
        QPointF origin;
        QSize size;
        // getZoneNormal() takes a pointer to a modifiable list, so it is given a local copy and
        // the screen's own list keeps its contents. The resulting size becomes text such as
        // "1920x1080".
        QList<CabinetInfo*> cabinets = screen->cabinets;
        CommonFunction::getZoneNormal(&cabinets, origin, size);
        row.size = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        m_screenRows.append(row);
    }
    fillScreenList();
}

// The devices are known as soon as the link has connected them: they are
// listed at once, the screens follow when their read ends.
void AppGuider::slot_screenReadStarted(void* /*sender*/, void* /*tag*/)
{
    if (!m_publisher)
        return;
    const QList<DeviceBaseInfo> devices = m_publisher->devicesBeingRead();
    // An empty answer leaves the rows already listed as they are, instead of clearing them.
    if (devices.isEmpty())
        return;
    setDeviceList(devices);
    // Only the device animation ends here; the screen list keeps its own running, as its data is
    // still being read.
    if (m_deviceListWidget)
        m_deviceListWidget->slot_StopRefAnimation();
}

void AppGuider::slot_ScreenSetOpenProject()
{
    openOnlineScreens();
}

void AppGuider::slot_screenItemDoubleClicked(CustomListWidgetMulItem* /*item*/)
{
    openOnlineScreens();
}

void AppGuider::openOnlineScreens()
{
    // The rows shown act as the gate: until screens are listed, neither a double click nor the
    // setting button does anything.
    if (!m_screenListWidget || m_screenListWidget->getDeviceItemList().isEmpty() || !m_publisher)
        return;
    ensureWorkWindow();
    bool opened = false;
    // The complete set of screens and devices is handed over, whichever row was double-clicked. As
    // with signal_openProject, the receiver must be connected directly to set the flag in time.
    emit signal_screenDataList(*m_publisher->getScreenDataList(), m_deviceList, &opened);
    if (!opened) {
        // The status text appears only when there is no editing window at all. If one exists and
        // declined, the start window stays without a message from here.
        if (!m_workWindow)
            showStatus(tr("编辑窗口尚未提供，显示屏停在交接处。"));
        return;
    }
    // The mode is set before handOverAccepted(), so that it already matches the new design when
    // that runs; the project road does the same with false.
    m_designOnline = true;
    handOverAccepted();
}
