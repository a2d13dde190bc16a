// The main window's placement against the communication server and its rig:
// an online design on the rig's sending cards, a device frame's stored
// screen offset applied to a new frame, the device edit mode, and the
// real-time send of a layout change, read back from the rig; a refused
// send ends with one failure message and the monitor server polling again.

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"

#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePlacement.h"
#include "DevicePropertyData.h"
#include "RealTimeSender.h"
#include "MainWindow.h"
#include "MonitorConfig.h"
#include "ProgramFolder.h"
#include "SceneView.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int RealTimeModel = 0x0101;
constexpr int PlainModel = 0x0801;
// Output 0's record of the card: a flag byte, then the width and height of
// the port's picture, 16 bits each.
constexpr quint32 PortRecord = 0x02000050;
const QString Com3 = QStringLiteral("COM3");
const QString Com4 = QStringLiteral("COM4");

QByteArray put16(QByteArray block, int at, int value)
{
    block[at] = char(value & 0xFF);
    block[at + 1] = char((value >> 8) & 0xFF);
    return block;
}

// COM3: two 4-port cards of a real-time model, the first with three
// 128 x 128 cards on output 0; COM4: an 8-port card of a model without
// real-time data, three cards on output 2.
QByteArray rigText()
{
    const auto chain = [](int out, int count) {
        return QJsonObject{{"out", out}, {"model", "rc"}, {"count", count}};
    };
    const QJsonObject models{
        {"sc4", QJsonObject{{"kind", "sender"}, {"modelId", "0x0101"}, {"ports", 4}}},
        {"sc8", QJsonObject{{"kind", "sender"}, {"modelId", "0x0801"}, {"ports", 8}}},
        {"rc", QJsonObject{{"kind", "receiver"}, {"modelId", "0x4101"}}}};
    const QJsonArray ports{
        QJsonObject{{"name", Com3},
                    {"devices", QJsonArray{QJsonObject{{"model", "sc4"}, {"chains", QJsonArray{chain(0, 3)}}},
                                           QJsonObject{{"model", "sc4"}, {"chains", QJsonArray{}}}}}},
        QJsonObject{{"name", Com4},
                    {"devices", QJsonArray{QJsonObject{{"model", "sc8"}, {"chains", QJsonArray{chain(2, 3)}}}}}}};
    QJsonArray blobs;
    QByteArray base(256, '\0');
    base[0x0B] = char(1);
    base[0x22] = char(0x5A);
    base[0x23] = char(0x58);
    for (const char* sender : {"COM3|0", "COM3|1", "COM4|0"})
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x02000000, base));
    const QByteArray card = put16(put16(QByteArray(512, '\0'), 23, 128), 25, 128);
    for (int c = 0; c < 3; ++c) {
        blobs.append(AdapterTest::blob(QStringLiteral("COM3|0|0|%1").arg(c), 0x02000000, card));
        blobs.append(AdapterTest::blob(QStringLiteral("COM4|0|2|%1").arg(c), 0x02000000, card));
    }
    return QJsonDocument(QJsonObject{{"clock", QJsonObject{{"fastMissing", true}}},
                                     {"models", models},
                                     {"ports", ports},
                                     {"blobs", blobs}})
        .toJson();
}

QString monitorCommand()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

} // namespace

class TestMainWindowPlacementRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedOffsetRaisesANewFrame();
    void readBackCardsNameTheCabinets_data();
    void readBackCardsNameTheCabinets();
    void editModeDisablesTheHardwareTools();
    void realTimeSendReachesTheCard();
    void refusedSendEndsWithOneFailure();

private:
    DeviceBaseInfo* projectDevice(const QString& port, int index) const;
    // Moves the wired cabinet at connect index `connect` of COM3/0 to x from
    // the first one and reports the layout change as the editor does after
    // a move.
    void moveCabinet(int connect, int x);
    RigStateDiff::Snapshot rigState() const { return AdapterTest::rigState(m_folder); }
    QByteArray loadArea(const QString& port, int device) const
    {
        return AdapterTest::peek(m_folder, RigTarget::deviceSpace(port, device), PortRecord, 5).toHex();
    }

    AdapterTest::Environment m_env;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    AdapterTest::ProgramFolder m_folder;
    std::unique_ptr<AdapterTest::ResultSink> m_results;
    std::unique_ptr<ScreenInfPublisher> m_publisher;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPlacementRig::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_caps.isValid());
    QVERIFY(m_folder.create(rigText()));
    ProgramFolder::setPath(m_folder.path());
    AdapterTest::CapabilityModel realTime;
    realTime.modelId = RealTimeModel;
    realTime.realTime = true;
    AdapterTest::CapabilityModel plain;
    plain.modelId = PlainModel;
    plain.netPorts = 8;
    QVERIFY(!AdapterTest::loadCapabilities(m_caps.path(), {realTime, plain}).isEmpty());
    QVERIFY(ribbon::freshSystemConfig(m_config));

    bool linked = false;
    DeviceDataAdapter* adapter =
        AdapterTest::startAdapter(m_folder, DeviceCapabilityCollection::getInstance()->getDeviceCapMap(), &linked);
    QVERIFY(linked);
    // The adapter's results go to their receiver, which frees them; the
    // window takes none of the refresh's.
    m_results = std::make_unique<AdapterTest::ResultSink>(adapter);
    m_publisher = std::make_unique<ScreenInfPublisher>(nullptr);
    ScreenInfPublisher::Waits waits;
    waits.connectMs = 10000;
    waits.readMs = 20000;
    m_publisher->setWaits(waits);
    QSignalSpy announced(m_publisher.get(), &ScreenInfPublisher::signal_DataChanged);
    m_publisher->refreshScreenInfo(nullptr);
    QVERIFY(announced.wait(30000));

    m_window = std::make_unique<MainWindow>(m_publisher.get());
    MainWindow* w = m_window.get();
    w->setServerConnected(true);
    QVERIFY(w->failedConnections().isEmpty());
    // An online design of two cabinets in a row on COM3/0, output 0.
    CabinetData type;
    type.setFactory(QStringLiteral("Maker A"));
    type.setCabinet(QStringLiteral("P2"));
    type.setWidth(128);
    type.setheight(128);
    ScreenCreateParam param;
    param.isOnline = true;
    param.cabinetList = {&type};
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QVERIFY(w->createNewProject(param, true, true));
    QVERIFY(refreshed.wait(30000));
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
    QVERIFY(projectDevice(Com3, 0) && projectDevice(Com3, 1) && projectDevice(Com4, 0));
    QVERIFY(w->currentView()->deviceControl(projectDevice(Com3, 0)));
}

void TestMainWindowPlacementRig::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    m_window.reset();
    m_publisher.reset();
    m_results.reset();
    AdapterTest::stopAdapter(m_folder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

DeviceBaseInfo* TestMainWindowPlacementRig::projectDevice(const QString& port, int index) const
{
    for (DeviceBaseInfo* device : m_window->deviceList()) {
        if (device->getCommPortName() == port && device->getDeviceID() == index)
            return device;
    }
    return nullptr;
}

void TestMainWindowPlacementRig::moveCabinet(int connect, int x)
{
    ScreenScene* scene = m_window->sceneViews().first()->getScreenScene();
    const auto onCom3 = [](const CabinetInfo* info, int connect) {
        return info->getDeviceInfo()->getCommPortName() == Com3 && info->getDeviceInfo()->getDeviceID() == 0
               && info->getUnConnectID() == connect;
    };
    double first = 0;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        if (onCom3(cabinet->getCabinetInfo(), 0))
            first = cabinet->getCabinetInfo()->getPosX();
    }
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        if (onCom3(info, connect)) {
            cabinet->setPos(first + x, cabinet->pos().y());
            info->setPositionX(first + x);
        }
    }
    scene->updateScreenData();
}

void TestMainWindowPlacementRig::storedOffsetRaisesANewFrame()
{
    MainWindow* w = m_window.get();
    DeviceBaseInfo* device = projectDevice(Com3, 1);
    DevicePropertyData* record = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(device, record);
    QVERIFY(record);
    record->sourceParam().setDviOffsetX(100);
    record->sourceParam().setDviOffsetY(50);
    QCOMPARE(w->storedDeviceOffset(device), QPoint(100, 50));

    // A frame of COM3/1 at map position (0, 0) on a second screen.
    QVERIFY(w->addDefaultScreen());
    ScreenScene* second = w->sceneViews().at(1)->getScreenScene();
    auto* cabinet = new CabinetInfo(128u, 128u);
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(1);
    cabinet->setUnConnectID(0);
    cabinet->setScreenName(second->getScreenName());
    second->loadCabinets({cabinet});
    delete cabinet;
    DeviceControl* frame = w->sceneViews().at(1)->deviceControl(device);
    QVERIFY(frame);
    QCOMPARE(frame->getMapPosition(), QPoint(100, 50));
    const QList<DevicePlacement::DeviceOffsetEntry> entries = w->placement()->deviceOffsets(*device);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().position, QPoint(100, 50));
    // The device's frame got the input resolution its card reports.
    QCOMPARE(frame->getResolution(), w->deviceResolution(device, record));

    // A frame of a device whose record keeps no offset stays where it is.
    DeviceBaseInfo* other = projectDevice(Com4, 0);
    auto* plain = new CabinetInfo(128u, 128u);
    plain->setDeviceinfo(other);
    plain->setUnPortID(2);
    plain->setUnConnectID(0);
    plain->setOffsetX(7);
    plain->setOffsetY(9);
    plain->setPositionX(300);
    plain->setScreenName(second->getScreenName());
    second->loadCabinets({plain});
    delete plain;
    QVERIFY(w->sceneViews().at(1)->deviceControl(other));
    QCOMPARE(w->sceneViews().at(1)->deviceControl(other)->getMapPosition(), QPoint(7, 9));
    w->widgets().screenTabWidget()->setCurrentIndex(0);
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
}

void TestMainWindowPlacementRig::readBackCardsNameTheCabinets_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("model");
    QTest::newRow("card at its place") << 0 << 2 << 128 << 0x4101;
    QTest::newRow("other connect index") << 0 << 5 << 128 << 65535;
    QTest::newRow("other size") << 0 << 2 << 64 << 65535;
    QTest::newRow("output without cards") << 1 << 0 << 128 << 65535;
}

// A frame's cabinets take the model of the card read back at their output,
// connect index and size; the others keep theirs.
void TestMainWindowPlacementRig::readBackCardsNameTheCabinets()
{
    QFETCH(int, port);
    QFETCH(int, connect);
    QFETCH(int, size);
    QFETCH(int, model);
    MainWindow* w = m_window.get();
    DeviceBaseInfo* device = projectDevice(Com3, 0);
    // The design's own cabinets were named at the end of the refresh.
    for (CabinetControl* cabinet : w->sceneViews().first()->getScreenScene()->cabinetsInScene())
        QCOMPARE(cabinet->getCabinetInfo()->getModelId() & 0xFFFF, 0x4101);

    QVERIFY(w->addDefaultScreen());
    const int index = w->sceneViews().size() - 1;
    ScreenScene* scene = w->sceneViews().at(index)->getScreenScene();
    auto* cabinet = new CabinetInfo(unsigned(size), unsigned(size));
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(static_cast<unsigned short>(connect));
    cabinet->setScreenName(scene->getScreenName());
    scene->loadCabinets({cabinet});
    delete cabinet;
    DeviceControl* frame = w->sceneViews().at(index)->deviceControl(device);
    QVERIFY(frame);
    QCOMPARE(frame->getCabinetInfos().size(), 1);
    CabinetInfo* placed = frame->getCabinetInfos().first();
    placed->setModelId(65535);
    w->slot_cabinetsInDeviceChanged(frame);
    QCOMPARE(placed->getModelId() & 0xFFFF, model);
    QCOMPARE(int(placed->getScannerAngle()), 0);
    {
        ribbon::Answerer yes([](QDialog*) { return 1; });
        w->on_removeTable(index);
    }
    w->widgets().screenTabWidget()->setCurrentIndex(0);
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
}

void TestMainWindowPlacementRig::editModeDisablesTheHardwareTools()
{
    MainWindow* w = m_window.get();
    ScreenScene* scene = w->sceneViews().first()->getScreenScene();
    DeviceControl* frame = w->sceneViews().first()->deviceControl(projectDevice(Com3, 0));
    QVERIFY(frame);
    const QByteArray before = loadArea(Com3, 0);
    scene->applyDeviceEditMode(frame, true);
    QVERIFY(!w->placement()->hardwareToolsEnabled());
    QVERIFY(!w->widgets().lineButtons().first()->isEnabled());
    frame->setMapPosition(QPoint(40, 30));
    scene->applyDeviceEditMode(frame, false);
    QVERIFY(w->placement()->hardwareToolsEnabled());
    // Leaving the mode works the offset out again and keeps it in the
    // device's record; nothing goes to the card.
    DevicePropertyData* record = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(projectDevice(Com3, 0), record);
    QVERIFY(record);
    emit scene->signal_deviceOffsetChange(frame);
    QCOMPARE(QPoint(record->getSourceParam().getDviOffsetX(), record->getSourceParam().getDviOffsetY()),
             QPoint(40, 30));
    QCOMPARE(loadArea(Com3, 0), before);
    frame->setMapPosition(QPoint(0, 0));
    emit scene->signal_deviceOffsetChange(frame);
}

void TestMainWindowPlacementRig::realTimeSendReachesTheCard()
{
    MainWindow* w = m_window.get();
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(), QStringLiteral("marker")));
    w->setStatusBarMsg(QStringLiteral("before"), false);
    const QByteArray com4Before = loadArea(Com4, 0);
    const RigStateDiff::Snapshot before = rigState();
    QVERIFY2(before.ok, qPrintable(before.why));
    // The second cabinet one place to the right: the picture of the card's
    // output 0 grows from 256 to 384 pixels.
    moveCabinet(1, 256);
    QCOMPARE(w->realTimeSender()->realTimeSendsRunning(), 1);
    QCOMPARE(monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
    QCOMPARE(loadArea(Com3, 0), QByteArray("0080018000"));
    // Nothing but that picture's record of COM3's card and the output's own
    // parameters changed, in RAM alone.
    RigStateDiff::Expect expect;
    expect.must(RigTarget::deviceSpace(Com3, 0).toString(), PortRecord, 5)
        .may(RigTarget::deviceSpace(Com3, 0).toString(), 0x03000000, 0x10);
    const QString why = RigStateDiff::check(before, rigState(), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QCOMPARE(w->statusText(), QStringLiteral("before"));
    // The card of the model without real-time data kept its picture.
    QCOMPARE(loadArea(Com4, 0), com4Before);

    // Back: the card follows again.
    moveCabinet(1, 128);
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
    QCOMPARE(loadArea(Com3, 0), QByteArray("0000018000"));
}

void TestMainWindowPlacementRig::refusedSendEndsWithOneFailure()
{
    MainWindow* w = m_window.get();
    w->setStatusBarMsg(QStringLiteral("before"), false);
    // The card refuses every write from now on.
    QVERIFY(AdapterTest::armFault(R"({"reply":{"ack":4},"select":{"target":"COM3|0|sender","op":"write"}})") > 0);
    moveCabinet(1, 256);
    QVERIFY(waitFor([w] { return w->realTimeSender()->realTimeSendsRunning() == 0; }, 20000));
    QCOMPARE(w->statusText(), QStringLiteral("实时数据发送失败!"));
    QCOMPARE(w->statusColor(), QColor(240, 70, 70));
    QCOMPARE(monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // The card kept the picture of the last good send.
    QCOMPARE(loadArea(Com3, 0), QByteArray("0000018000"));
    // Exactly one message: nothing reports the send again later.
    w->setStatusBarMsg(QStringLiteral("after"), false);
    QVERIFY(AdapterTest::settleLink(DeviceDataAdapter::getInstance()));
    QCOMPARE(w->statusText(), QStringLiteral("after"));
}

QTEST_MAIN(TestMainWindowPlacementRig)
#include "tst_mainwindow_placement_rig.moc"
