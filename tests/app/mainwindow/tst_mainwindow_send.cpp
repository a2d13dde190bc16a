// The screen send of the main window on the in-process rig: the chain's
// result, what the cards hold afterwards, the monitoring pause around it,
// and a matrix of faults, each of which ends in one result with the wait
// dialog closed, monitoring resumed, the project unchanged and a next send
// that works.

#include "SendTestSupport.h"
#include "RibbonTestSupport.h"

#include "BackInfo.h"
#include "ColorParamConfig.h"
#include "DeviceDataAdapter.h"
#include "ScreenColorParamConfig.h"
#include "Dialog_Processing.h"
#include "HWScreenDataAccessor.h"
#include "ProgramFolder.h"
#include "RigFault.h"
#include "RigLogEntry.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QtTest>

using sendtest::Bound;

class TestMainWindowSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sendFillsTheCards();
    void faultMatrix_data();
    void faultMatrix();
    void overloadQuestion_data();
    void overloadQuestion();
    void offlineDeviceRefusedBeforePause();

private:
    // The stored screens of the rig's card, read back through a fresh accessor.
    QList<ScreenDataInSoftSpace*> readBack(int* cabinets);

    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
};

void TestMainWindowSend::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    // The delivered cabinet types and their receiving-card files.
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    // A silent stage ends within the test's patience.
    MainWindow::setSendStageTimeoutMs(8000);
}

void TestMainWindowSend::cleanupTestCase()
{
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestMainWindowSend::cleanup()
{
    m_bench.detach();
    sendtest::clearMonitorCommand();
}

QList<ScreenDataInSoftSpace*> TestMainWindowSend::readBack(int* cabinets)
{
    *cabinets = 0;
    HWScreenDataAccessor::DeviceScreenMap map;
    HWScreenDataAccessor reader(m_bench.adapter()->serverProxy(), &map);
    bool ended = false;
    QObject::connect(&reader, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool) { ended = true; });
    QList<DeviceBaseInfo*> devices;
    for (DeviceBaseInfo* sender : m_bench.senders())
        devices << new DeviceBaseInfo(*sender);
    reader.readScreenDataFromSoftwareSpace(devices);
    if (!QTest::qWaitFor([&] { return ended; }, Bound))
        qWarning("readBack: the read did not end");
    qDeleteAll(devices);
    QList<ScreenDataInSoftSpace*> screens;
    reader.getSoftSpaceMapByEveryScreen(screens);
    for (const ScreenDataInSoftSpace* screen : qAsConst(screens))
        *cabinets += screen->cabinetInDeviceList.size();
    ScreenDataConvertor::deleteObject(&map);
    return screens;
}

void TestMainWindowSend::sendFillsTheCards()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    sendtest::Boxes boxes;
    window->on_sendToHW();
    QVERIFY(window->isSendRunning());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(window->processingDialog()->isVisible());
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    for (const RigLogEntry& entry : m_bench.rig()->log())
        qInfo().noquote() << entry.toString().left(200);

    int stored = 0;
    QList<ScreenDataInSoftSpace*> screens = readBack(&stored);
    QCOMPARE(screens.size(), 1);
    QCOMPARE(stored, 12);
    QCOMPARE(screens.first()->uuid.toString(), window->currentScene()->getUuid().toString());
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        screen->clearChildLists();
        delete screen;
    }
    // The window keeps the screens as the hardware holds them now.
    QVERIFY(window->sentScreenData());
    QCOMPARE(window->sentScreenData()->size(), 1);
    QCOMPARE(window->sentScreenData()->first()->cabinets.size(), 12);
}

void TestMainWindowSend::faultMatrix_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("backupPair");
    QTest::addColumn<bool>("colours");
    const QByteArray softSpace = R"("target":"COM3|0","addr":[83886080,100663295])";
    // Cards silent at each stage, a refused write, failure codes.
    QTest::newRow("software space silent")
        << QByteArray(R"({"kind":"silence","select":{)" + softSpace + R"(,"op":"write"}})") << false << false;
    QTest::newRow("software space refused (ack 4)")
        << QByteArray(R"({"reply":{"ack":4},"select":{)" + softSpace + R"(,"op":"write"}})") << false << false;
    QTest::newRow("software space failure code (comm 2)")
        << QByteArray(R"({"reply":{"comm":2},"select":{)" + softSpace + R"(},"nth":2})") << false << false;
    QTest::newRow("screen parameters silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0","tag":"1writeDVIInfo"}})") << false << false;
    QTest::newRow("backup settings silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0","tag":"SendMasterComplete"}})") << true
        << false;
    QTest::newRow("colour values silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|*|*","op":"write"}})") << false << true;
    QTest::newRow("base information silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|*|*","addr":369098752,"op":"write"}})")
        << false << false;
    QTest::newRow("base information failure code (pack 1)")
        << QByteArray(R"({"reply":{"pack":1},"select":{"target":"COM3|0|*|*","addr":369098752},"nth":3})") << false
        << false;
}

void TestMainWindowSend::faultMatrix()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, backupPair);
    QFETCH(bool, colours);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    auto* pairs = new QList<BackInfo*>;
    if (backupPair) {
        // Port 1 of the card backs up port 0.
        auto* pair = new BackInfo;
        pair->MSTComName = pair->SLVComName = QStringLiteral("COM3");
        pair->MSTPort = 0;
        pair->SLVPort = 1;
        pairs->append(pair);
        window->backupRecordMap().insert(QStringLiteral("COM3"), pairs);
    }
    if (colours) {
        auto* record = new ColorParamConfig;
        record->setScreenUuid(window->currentScene()->getUuid().toString());
        record->setGlobalBrightness(200);
        window->screenColorParamConfig()->addColorParam(record);
        window->setColorParamsPending(true);
    }
    const QStringList layout = sendtest::layoutOf(window->currentScene());
    QString why;
    const int id = m_bench.rig()->armFault(QJsonDocument::fromJson(fault).object(), &why);
    QVERIFY2(id > 0, qPrintable(why));

    sendtest::Boxes boxes;
    window->on_sendToHW();
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(window->processingDialog()->isVisible());
    QVERIFY(sendtest::waitIdle(window));
    // The fault met the stage it is meant for.
    bool fired = false;
    for (const RigLogEntry& entry : m_bench.rig()->log())
        fired = fired || !entry.faults.isEmpty();
    QVERIFY(fired);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!window->isMonitoringPaused());
    QCOMPARE(sendtest::layoutOf(window->currentScene()), layout);
    // Nothing was taken over as the hardware's screens.
    QVERIFY(!window->sentScreenData() || window->sentScreenData()->isEmpty());

    // The next send works.
    m_bench.rig()->disarmFault(id);
    QTest::qWait(100);
    boxes.clear();
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(window->sentScreenData() && window->sentScreenData()->size() == 1);
    window->backupRecordMap().remove(QStringLiteral("COM3"));
    qDeleteAll(*pairs);
    delete pairs;
}

void TestMainWindowSend::overloadQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("是 goes on") << 1 << true;
    QTest::newRow("否 stops") << 0 << false;
    QTest::newRow("closed by the title bar stops") << 255 << false;
}

void TestMainWindowSend::overloadQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    // Twelve cabinets of 1024 x 1024 on the first port: far beyond its capacity.
    for (CabinetControl* item : window->currentScene()->cabinetsInScene()) {
        item->getCabinetInfo()->setWidth(1024);
        item->getCabinetInfo()->setHeight(1024);
    }
    const QStringList layout = sendtest::layoutOf(window->currentScene());
    sendtest::Boxes boxes;
    boxes.answer([answer](const QString& text, QDialog*) { return text.contains(QStringLiteral("超出带载能力")) ? answer : 1; });
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window));
    QVERIFY(!boxes.texts().isEmpty());
    QCOMPARE(boxes.texts().first(), QStringLiteral("发送卡:COM3-1,网口:1超出带载能力，是否继续？"));
    QCOMPARE(boxes.texts().size(), sent ? 2 : 1);
    QCOMPARE(sendtest::monitorCommand().isEmpty(), !sent);
    QVERIFY(m_bench.rig()->log().isEmpty() != sent);
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::layoutOf(window->currentScene()), layout);
}

void TestMainWindowSend::offlineDeviceRefusedBeforePause()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    // The card went away since the design was made.
    DeviceBaseInfo other(0x0101, QStringLiteral("COM9"), 0, false, 4);
    other.setDevOnlineState(1);
    window->takeOnlineDevices({other});
    sendtest::Boxes boxes;
    window->on_sendToHW();
    QVERIFY(!window->isSendRunning());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("发送卡:COM3-1离线，不允许发送!")});
    QVERIFY(sendtest::monitorCommand().isEmpty());
    QVERIFY(m_bench.rig()->log().isEmpty());
}

QTEST_MAIN(TestMainWindowSend)
#include "tst_mainwindow_send.moc"
