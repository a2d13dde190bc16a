// The devices' refresh built without the main window: a host and a window
// of the test's own (a real drawer, no screens) over the rig of three
// sending cards behind the real communication server. A refresh started
// from the ribbon's button fills the lists and the drawer with the rig's
// devices and the cards on their outputs, holds the monitor server's pause
// while it reads and always ends: also when a card's read fails or gets no
// answer.

#include "DeviceRigSupport.h"
#include "FakeJobHost.h"
#include "fixtures/RibbonTestSupport.h"

#include "BackupRecords.h"
#include "CabinetButton.h"
#include "ConfigFile.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceLists.h"
#include "DeviceRefresh.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "MonitorConfig.h"
#include "ProgramFolder.h"
#include "RowLineItem.h"
#include "SystemConfigManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed
constexpr int RigFirstChain = 3;
const QString Failed = QStringLiteral("刷新设备数据失败！");

QString keyOf(const DeviceBaseInfo* device)
{
    return QStringLiteral("%1/%2").arg(device->getCommPortName()).arg(int(device->getDeviceID()));
}

QStringList keysOf(const QList<DeviceBaseInfo*>& devices)
{
    QStringList keys;
    for (const DeviceBaseInfo* device : devices)
        keys << keyOf(device);
    return keys;
}

// The drawer and what follows a refresh, as the test sees it: items made
// for the devices the lists add, port rows put into them, and a record of
// the window's steps.
class FakeDeviceWindow : public DeviceLists::Window, public DeviceRefresh::DrawerView, public DeviceRefresh::Window
{
public:
    explicit FakeDeviceWindow(const QList<DeviceBaseInfo*>& projectDevices)
        : m_projectDevices(projectDevices)
    {
    }

    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const override
    {
        for (DrawerItem* item : m_drawer.drawerItemList()) {
            if (device && item->getMoudelID() == device->getDevModelID()
                && item->getDevicePortName() == device->getCommPortName()
                && static_cast<signed char>(item->getSenderIndex()) == device->getDeviceID())
                return item;
        }
        return nullptr;
    }
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item) override
    {
        item->setBOnline(device->getDevOnlineState() == 1);
    }
    void updateBackupPortItems() override {}
    void updatePortLoads(bool) override {}
    BackupRecords& backupRecords() override { return m_backup; }

    Drawer* deviceDrawer() const override { return const_cast<Drawer*>(&m_drawer); }
    DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const override
    {
        for (DeviceBaseInfo* device : m_projectDevices) {
            if (findDrawerItem(device) == item)
                return device;
        }
        return nullptr;
    }
    void addDrawerItem(DeviceBaseInfo* device) override
    {
        auto* item = new DrawerItem(&m_drawer);
        item->setMoudelID(device->getDevModelID());
        item->setDevicePortName(device->getCommPortName(), true);
        item->setSenderIndex(static_cast<signed char>(device->getDeviceID()));
        item->setBOnline(device->getDevOnlineState() == 1);
        m_drawer.addDrawerItem(item);
    }
    void fillDrawerItemPorts(DrawerItem*, int) override {}
    void selectDeviceByIndex(int) override {}
    int modelPortCount(int) const override { return 0; }
    void removeDeviceOffsets(const DeviceBaseInfo&) override {}
    void forgetCurrentDevice(const DeviceBaseInfo*) override {}
    void clearCurrentPort() override {}
    void markEditedBesideUndo() override {}

    void setRefreshEnabled(bool enabled) override { refreshEnabled << enabled; }
    bool isOnlineMode() const override { return true; }
    DrawerItemContent* newPortRows(DrawerItem*) override { return new DrawerItemContent(nullptr); }
    void showPortRows(DrawerItem* item, DrawerItemContent* content, int) override { item->addItem(content); }
    void pressSelectedPort() override {}
    void readBackupFromSoftSpace() override { ++backupReads; }
    bool allScreensEmpty() const override { return true; }
    void applyAllDeviceResolutions() override {}
    bool askCloseSeamAfterRefresh() override { return true; }
    void refreshAllDeviceControls() override {}
    void refreshColourPage() override {}
    void prepareReconnect() override {}
    void updateActions() override {}
    void hideHoverBar() override {}
    bool isReconnecting() const override { return false; }
    void setReconnecting(bool) override {}
    bool isServerConnected() const override { return true; }
    void setServerConnected(bool) override {}
    std::function<bool()> serverReviver() const override { return {}; }
    ScreenInfPublisher* publisher() const override { return nullptr; }
    bool isShown() const override { return false; }
    void checkOnlineDevicesAndUpdate() override {}

    // The cabinet buttons of the drawer items' port rows, as "device
    // port:width x height x count", in the project's order.
    QStringList drawerRows() const
    {
        QStringList text;
        for (const DeviceBaseInfo* device : m_projectDevices) {
            DrawerItem* item = findDrawerItem(device);
            if (!item)
                continue;
            if (auto* content = qobject_cast<DrawerItemContent*>(item->getItem())) {
                const QList<RowLineItem*> lines = content->lsRowLineItems();
                for (int port = 0; port < lines.size(); ++port) {
                    for (const CabinetButton* button : lines.at(port)->cabinetButtonList()) {
                        const StructCabinet cabinet = button->getCabnetInfo();
                        text << QStringLiteral("%1 %2:%3x%4x%5")
                                    .arg(keyOf(device))
                                    .arg(port)
                                    .arg(cabinet.cabinetWidth)
                                    .arg(cabinet.cabinetHeight)
                                    .arg(cabinet.cabinetCount);
                    }
                }
            }
        }
        return text;
    }

    QList<bool> refreshEnabled;
    int backupReads = 0;

private:
    const QList<DeviceBaseInfo*>& m_projectDevices;
    QWidget m_parent;
    Drawer m_drawer{&m_parent};
    BackupRecords m_backup;
};

// The rig as its description says: every sending card with its model and
// its outputs' chains of 128 x 128 cards ("device output:128x128xcount").
struct RigDevices
{
    QStringList keys;
    QMap<QString, int> models;
    QStringList chains;
};

RigDevices describedDevices(const QByteArray& rigText)
{
    const QJsonObject rig = QJsonDocument::fromJson(rigText).object();
    const QJsonObject models = rig.value(QStringLiteral("models")).toObject();
    RigDevices devices;
    for (const QJsonValue& port : rig.value(QStringLiteral("ports")).toArray()) {
        const QJsonArray list = port.toObject().value(QStringLiteral("devices")).toArray();
        for (int i = 0; i < list.size(); ++i) {
            const QJsonObject device = list.at(i).toObject();
            const QString key
                = QStringLiteral("%1/%2").arg(port.toObject().value(QStringLiteral("name")).toString()).arg(i);
            devices.keys << key;
            const QJsonObject model = models.value(device.value(QStringLiteral("model")).toString()).toObject();
            devices.models.insert(key, model.value(QStringLiteral("modelId")).toString().toInt(nullptr, 16));
            for (const QJsonValue& chain : device.value(QStringLiteral("chains")).toArray())
                devices.chains << QStringLiteral("%1 %2:128x128x%3")
                                      .arg(key)
                                      .arg(chain.toObject().value(QStringLiteral("out")).toInt())
                                      .arg(chain.toObject().value(QStringLiteral("count")).toInt());
        }
    }
    return devices;
}

} // namespace

class TestDeviceRefreshJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void refreshFindsTheRigsDevices();
    void aFailedReadEndsTheRefresh_data();
    void aFailedReadEndsTheRefresh();
    void anEdidWithoutTimingIsNamed();

private:
    // The ribbon's refresh, until its button is back.
    bool refreshFromTheButton();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QByteArray m_rigText;
    QList<DeviceBaseInfo*> m_projectDevices;
    QList<DeviceBaseInfo*> m_onlineDevices;
    std::unique_ptr<FakeJobHost> m_host;
    std::unique_ptr<FakeDeviceWindow> m_window;
    std::unique_ptr<DeviceLists> m_lists;
    std::unique_ptr<DeviceRefresh> m_refresh;
};

void TestDeviceRefreshJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    m_rigText = devicerig::rigText(RigFirstChain);
    QVERIFY(m_folder.create(m_rigText));
    ProgramFolder::setPath(m_folder.path());
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(
        m_folder, AdapterTest::loadCapabilities(m_caps.path(), devicerig::models()), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(adapter, describedDevices(m_rigText).keys.size(), Bound));
}

// A window just started on the hardware: its wait dialog made, the
// online list as the server lists the devices.
void TestDeviceRefreshJob::init()
{
    m_host = std::make_unique<FakeJobHost>();
    m_host->makeWaitDialog();
    m_window = std::make_unique<FakeDeviceWindow>(m_projectDevices);
    m_lists = std::make_unique<DeviceLists>(*m_host, *m_window, m_projectDevices, m_onlineDevices);
    m_refresh = std::make_unique<DeviceRefresh>(*m_host, *m_window, *m_window, *m_lists);
    m_refresh->initDeviceListConnections();
    m_refresh->takeAdapterDevices();
}

void TestDeviceRefreshJob::cleanup()
{
    m_refresh.reset();
    m_lists->releaseProjectDevices(m_projectDevices);
    m_lists.reset();
    m_window.reset();
    m_host.reset();
    qDeleteAll(m_onlineDevices);
    m_onlineDevices.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDeviceRefreshJob::cleanupTestCase()
{
    ProgramFolder::setPath(QString());
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

bool TestDeviceRefreshJob::refreshFromTheButton()
{
    const int ends = int(m_window->refreshEnabled.count(true));
    m_refresh->slot_refreshClicked();
    if (m_window->refreshEnabled.value(m_window->refreshEnabled.size() - 1, true)) {
        qWarning("the refresh button stayed enabled");
        return false;
    }
    return QTest::qWaitFor([&] { return m_window->refreshEnabled.count(true) > ends; }, Bound);
}

void TestDeviceRefreshJob::refreshFindsTheRigsDevices()
{
    const RigDevices rig = describedDevices(m_rigText);
    const QString commands = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(commands, QStringLiteral("no command")));
    QVERIFY(AdapterTest::clearRequestLog());
    QVERIFY(refreshFromTheButton());

    // The lists hold the rig's sending cards in the server's order, online,
    // with the rig's models.
    QCOMPARE(keysOf(m_onlineDevices), rig.keys);
    QCOMPARE(keysOf(m_projectDevices), rig.keys);
    for (const DeviceBaseInfo* device : qAsConst(m_onlineDevices)) {
        QCOMPARE(int(device->getDevModelID()), rig.models.value(keyOf(device)));
        QCOMPARE(int(device->getDevOnlineState()), 1);
    }
    // One drawer item per device, its port rows the cards the rig has on
    // each output; every device's properties were read.
    QCOMPARE(m_window->drawerRows(), rig.chains);
    QCOMPARE(m_refresh->devicePropertyList().size(), rig.keys.size());
    QCOMPARE(m_window->backupReads, 1);
    // Every sending card was read on the rig.
    QSet<QString> read;
    for (const RigLogEntry& entry : AdapterTest::requestLog()) {
        if (!entry.request.isWrite() && entry.request.deviceType == 0)
            read << QStringLiteral("%1/%2").arg(entry.request.portName).arg(int(entry.request.desAddr));
    }
    QCOMPARE(read, QSet<QString>(rig.keys.begin(), rig.keys.end()));
    // The monitor server was paused while the refresh read and polls again.
    QVERIFY(!m_host->monitorPause().isPaused());
    QCOMPARE(ConfigFile::readText(commands), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(m_host->statuses.isEmpty());
    QVERIFY(m_host->failedConnections.isEmpty());

    // Again, with the drawer filled: the wait dialog tells of the read and
    // goes; nothing new is found, the drawer stays as it is.
    QVERIFY(refreshFromTheButton());
    QCOMPARE(m_host->waitDialog()->text(), QStringLiteral("正在读取硬件信息..."));
    QVERIFY(!m_host->waitDialog()->isVisible());
    QCOMPARE(m_window->refreshEnabled, (QList<bool>{false, true, false, true}));
    QCOMPARE(m_window->drawerRows(), rig.chains);
    QCOMPARE(m_window->deviceDrawer()->drawerItemList().size(), rig.keys.size());
    QCOMPARE(m_window->backupReads, 1);
    QVERIFY(m_host->statuses.isEmpty());
}

// The second card of COM3 holds an EDID whose first detailed timing is
// empty (every bank of its EDID window reads zeros): the status line names
// the device and what its EDID lacks.
void TestDeviceRefreshJob::anEdidWithoutTimingIsNamed()
{
    const auto poke = [](quint32 address, const QByteArray& bytes) {
        return AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                                                {QStringLiteral("target"), QStringLiteral("COM3|1")},
                                                {QStringLiteral("addr"), QString::number(address)},
                                                {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}});
    };
    constexpr quint32 PresenceTable = 0x080F0000;
    constexpr quint32 BankBase = 0x08100000;
    QCOMPARE(poke(BankBase, QByteArray(256 * 256, '\0')), 1);
    QCOMPARE(poke(PresenceTable, QByteArray(256, '\1')), 1);
    const bool refreshed = refreshFromTheButton();
    QCOMPARE(poke(PresenceTable, QByteArray(256, '\0')), 1);
    QVERIFY(refreshed);
    QCOMPARE(m_host->lastStatus(), Failed + QStringLiteral(" COM3 设备2：EDID的第一个详细时序没有总数，得不出刷新率"));
    QVERIFY(m_host->lastWasError());
    QVERIFY(!m_host->monitorPause().isPaused());
}

void TestDeviceRefreshJob::aFailedReadEndsTheRefresh_data()
{
    QTest::addColumn<QByteArray>("fault");

    // The second card of COM3 fails its property read once.
    const QByteArray select = R"("select":{"target":"COM3|1|sender","addr":"0x02000000","op":"read"},"count":1)";
    QTest::newRow("error reply") << QByteArray(R"({"reply":{"comm":"crcErr"},)" + select + "}");
    QTest::newRow("no answer") << QByteArray(R"({"kind":"silence",)" + select + "}");
}

void TestDeviceRefreshJob::aFailedReadEndsTheRefresh()
{
    QFETCH(QByteArray, fault);

    const RigDevices rig = describedDevices(m_rigText);
    const QString failing = QStringLiteral("COM3/1");
    QVERIFY(AdapterTest::armFault(fault) > 0);
    QVERIFY(refreshFromTheButton());

    // The device is named, and the read that failed.
    QCOMPARE(m_host->lastStatus(), Failed + QStringLiteral(" COM3 设备2：设备基本信息未读到"));
    QVERIFY(m_host->lastWasError());
    QVERIFY(!m_host->monitorPause().isPaused());
    // The device stays listed; it alone gets no rows from the read-back.
    QCOMPARE(keysOf(m_projectDevices), rig.keys);
    QCOMPARE(m_window->deviceDrawer()->drawerItemList().size(), rig.keys.size());
    QStringList expected = rig.chains;
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [&](const QString& row) { return row.startsWith(failing + QLatin1Char(' ')); }),
                   expected.end());
    QCOMPARE(m_window->drawerRows(), expected);
    QCOMPARE(m_refresh->devicePropertyList().size(), rig.keys.size() - 1);
}

QTEST_MAIN(TestDeviceRefreshJob)
#include "tst_mainwindow_refreshjob.moc"
