// The device placement built without the main window: a host and a window
// of the test's own, the devices the communication server lists and the
// card records its refresh read from the rig. A device frame placed online
// starts no nearer than the input offset its sending card stores, and its
// cabinets take the model of the receiving card read back at their output,
// connect index and size; offline the frame and its cabinets stay as they are.

#include "FakeJobHost.h"
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePlacement.h"
#include "ProgramFolder.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed
constexpr int Unnamed = 65535; // a cabinet no read-back card named
const QString Com3 = QStringLiteral("COM3");
const QPoint StoredOffset(100, 50);

void put16(QByteArray& block, int at, int value)
{
    block[at] = char(value & 0xFF);
    block[at + 1] = char((value >> 8) & 0xFF);
}

// COM3: one 4-port sending card storing the input offset (100, 50), with
// three 128 x 128 receiving cards on output 0.
QByteArray rigText()
{
    const QJsonObject models{{"sc4", QJsonObject{{"kind", "sender"}, {"modelId", "0x0101"}, {"ports", 4}}},
                             {"rc", QJsonObject{{"kind", "receiver"}, {"modelId", "0x4101"}}}};
    const QJsonObject chain{{"out", 0}, {"model", "rc"}, {"count", 3}};
    const QJsonArray ports{QJsonObject{
        {"name", Com3}, {"devices", QJsonArray{QJsonObject{{"model", "sc4"}, {"chains", QJsonArray{chain}}}}}}};
    QByteArray base(256, '\0');
    base[0x0B] = char(1);
    base[0x22] = char(0x5A);
    base[0x23] = char(0x58);
    put16(base, 0x28, StoredOffset.x());
    put16(base, 0x2A, StoredOffset.y());
    QByteArray card(512, '\0');
    put16(card, 23, 128);
    put16(card, 25, 128);
    QJsonArray blobs{AdapterTest::blob(QStringLiteral("COM3|0"), 0x02000000, base)};
    for (int c = 0; c < 3; ++c)
        blobs.append(AdapterTest::blob(QStringLiteral("COM3|0|0|%1").arg(c), 0x02000000, card));
    return QJsonDocument(QJsonObject{{"clock", QJsonObject{{"fastMissing", true}}},
                                     {"models", models},
                                     {"ports", ports},
                                     {"blobs", blobs}})
        .toJson();
}

// The window's part of the placement: the devices as the server lists
// them, its mode, and what the placement asked of it.
class FakePlacementWindow : public DevicePlacement::Window
{
public:
    explicit FakePlacementWindow(const FakeJobHost& host)
        : m_host(host)
    {
    }
    ~FakePlacementWindow() override { qDeleteAll(devices); }

    const QList<DeviceBaseInfo*>& projectDevices() const override { return devices; }
    bool isOnlineMode() const override { return online; }
    SceneView* currentView() const override
    {
        return m_host.sceneViews().isEmpty() ? nullptr : m_host.sceneViews().last();
    }
    QList<CabinetButton*>& cabinetButtons() override { return m_buttons; }
    void addCabinetButton(CabinetData*) override {}
    ProjectConfig* projectConfig() const override { return nullptr; }
    WidgetControllBoard* controlBoard() const override { return nullptr; }
    Drawer* deviceDrawer() const override { return nullptr; }
    CabinetPropertyFrame* cabinetPropertyFrame() const override { return nullptr; }
    EditToolWidget* editTools() const override { return nullptr; }
    void refreshPendingCabinets() override {}
    void showCurrentDeviceFrames(bool) override {}
    void setHardwareToolsEnabled(bool) override {}
    QPoint updateDeviceScreenOffset(DeviceControl*) override { return QPoint(); }
    void answerCurrentResolution(const QSize& size) override { resolutions << size; }

    QList<DeviceBaseInfo*> devices;
    bool online = true;
    QList<QSize> resolutions;

private:
    const FakeJobHost& m_host;
    QList<CabinetButton*> m_buttons;
};

} // namespace

class TestDevicePlacementJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void placedFrameTakesTheRigsRecords_data();
    void placedFrameTakesTheRigsRecords();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    std::unique_ptr<AdapterTest::ResultSink> m_results;
    std::unique_ptr<FakeJobHost> m_host;
    std::unique_ptr<FakePlacementWindow> m_window;
    std::unique_ptr<DevicePlacement> m_placement;
};

void TestDevicePlacementJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(rigText()));
    QVERIFY(!AdapterTest::loadCapabilities(m_caps.path(), {AdapterTest::CapabilityModel()}).isEmpty());
    bool linked = false;
    DeviceDataAdapter* adapter
        = AdapterTest::startAdapter(m_folder, DeviceCapabilityCollection::getInstance()->getDeviceCapMap(), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(adapter, 1, Bound));
    // The refresh reads the cards' records; its results go to the sink.
    m_results = std::make_unique<AdapterTest::ResultSink>(adapter);
    QSignalSpy refreshed(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    adapter->updateAllDevice();
    QVERIFY(refreshed.wait(Bound));
}

void TestDevicePlacementJob::init()
{
    m_host = std::make_unique<FakeJobHost>();
    m_window = std::make_unique<FakePlacementWindow>(*m_host);
    DeviceDataAdapter::getInstance()->updateDeviceList(&m_window->devices);
    m_placement = std::make_unique<DevicePlacement>(*m_host, *m_window);
}

void TestDevicePlacementJob::cleanup()
{
    m_placement.reset();
    m_window.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDevicePlacementJob::cleanupTestCase()
{
    m_results.reset();
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestDevicePlacementJob::placedFrameTakesTheRigsRecords_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QPoint>("ownOffset");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("model");

    const QPoint near(7, 9);
    QTest::newRow("online: the stored offset, the card's model")
        << true << near << 0 << 1 << 128 << StoredOffset << 0x4101;
    QTest::newRow("online: a farther own offset holds")
        << true << QPoint(120, 9) << 0 << 2 << 128 << QPoint(120, 50) << 0x4101;
    QTest::newRow("online: other connect index") << true << near << 0 << 5 << 128 << StoredOffset << Unnamed;
    QTest::newRow("online: other size") << true << near << 0 << 1 << 64 << StoredOffset << Unnamed;
    QTest::newRow("online: output without cards") << true << near << 1 << 0 << 128 << StoredOffset << Unnamed;
    QTest::newRow("offline: as placed") << false << near << 0 << 1 << 128 << near << Unnamed;
}

void TestDevicePlacementJob::placedFrameTakesTheRigsRecords()
{
    QFETCH(bool, online);
    QFETCH(QPoint, ownOffset);
    QFETCH(int, port);
    QFETCH(int, connect);
    QFETCH(int, size);
    QFETCH(QPoint, position);
    QFETCH(int, model);

    QCOMPARE(m_window->devices.size(), 1);
    DeviceBaseInfo* device = m_window->devices.first();
    m_window->online = online;
    ScreenScene* scene = m_host->addScreen();
    auto* cabinet = new CabinetInfo(unsigned(size), unsigned(size));
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(static_cast<unsigned short>(connect));
    cabinet->setOffsetX(ownOffset.x());
    cabinet->setOffsetY(ownOffset.y());
    cabinet->setScreenName(scene->getScreenName());
    scene->loadCabinets({cabinet});
    delete cabinet;
    DeviceControl* frame = m_host->sceneViews().first()->deviceControl(device);
    QVERIFY(frame);
    QCOMPARE(frame->getCabinetInfos().size(), 1);
    CabinetInfo* placed = frame->getCabinetInfos().first();
    placed->setModelId(Unnamed);

    // As at the end of a refresh: every frame of every screen.
    m_placement->refreshAllDeviceControls();

    QCOMPARE(frame->getMapPosition(), position);
    QCOMPARE(placed->getModelId() & 0xFFFF, model);
    QCOMPARE(int(placed->getScannerAngle()), 0);
    // The offset is kept for the frame's screen, where it now stands.
    const QList<DevicePlacement::DeviceOffsetEntry> entries = m_placement->deviceOffsets(*device);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().screenName, scene->getScreenName());
    QCOMPARE(entries.first().position, position);
    QVERIFY(m_host->failedConnections.isEmpty());
}

QTEST_MAIN(TestDevicePlacementJob)
#include "tst_mainwindow_placementjob.moc"
