// The firmware job built without the main window: a host of the test's
// own, a screen and the cabinet pane's information frame, against the
// communication server and its rig. A read shows its result on the host's
// status line, fills the frame from what the rig's cards hold and lets the
// monitor server poll again; a refused action sends nothing to the rig.

#include "FakeJobHost.h"
#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "FirmwareJob.h"
#include "ProgramFolder.h"

using namespace FirmwareWindow;

namespace {

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

enum class Read { Versions, Serial };

} // namespace

Q_DECLARE_METATYPE(Read)

class TestFirmwareJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void readShowsWhatTheCardHolds_data();
    void readShowsWhatTheCardHolds();
    void refusedActionsSendNothing_data();
    void refusedActionsSendNothing();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceSupportConfig* m_support = nullptr;
    std::unique_ptr<FakeJobHost> m_host;
    std::unique_ptr<CabinetAdvanceInfoFrame> m_frame;
    std::unique_ptr<FirmwareJob> m_job;
    QList<CabinetControl*> m_items;
};

void TestFirmwareJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(m_folder, capabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(QTest::qWaitFor([&] { return adapter->serverProxy()->EquipmentTable().contains(Port); }, Bound));
    m_support = installReadBackSupport();
}

void TestFirmwareJob::init()
{
    m_host = std::make_unique<FakeJobHost>();
    m_frame = std::make_unique<CabinetAdvanceInfoFrame>();
    m_job = std::make_unique<FirmwareJob>(*m_host, FirmwareJob::Panes{[this] { return m_frame.get(); }, {}});
    m_items = placeScreen(m_host->addScreen());
    QCOMPARE(m_items.size(), 3);
}

void TestFirmwareJob::cleanup()
{
    m_items.clear();
    m_job.reset();
    m_frame.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFirmwareJob::cleanupTestCase()
{
    tearDown(m_folder, m_support);
    m_support = nullptr;
}

void TestFirmwareJob::readShowsWhatTheCardHolds_data()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("status");

    QTest::newRow("versions of card 1") << Read::Versions << 1 << QStringLiteral("固件程序版本信息回读成功");
    QTest::newRow("serial number of card 0") << Read::Serial << 0 << QStringLiteral("接收卡序列号回读成功");
}

void TestFirmwareJob::readShowsWhatTheCardHolds()
{
    QFETCH(Read, read);
    QFETCH(int, card);
    QFETCH(QString, status);

    select(m_host->currentScene(), {m_items.at(card)});
    // The rig's copy of what the card holds, read back from the server.
    const QByteArray serial
        = AdapterTest::peek(m_folder, RigTarget::cardSpace(Port, 0, 0, quint16(card)), SerialRegister, 2);
    QCOMPARE(serial, serialBytes(card));
    QVERIFY(AdapterTest::clearRequestLog());
    if (read == Read::Versions) {
        m_job->readVersions();
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        m_job->readSerial();
    }
    QVERIFY(m_host->monitorPause().isPaused());
    // The versions read shows its progress in the wait dialog; the serial
    // number's is quick and shows none.
    if (read == Read::Versions)
        QVERIFY(m_host->waitDialog() && m_host->waitDialog()->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !m_job->isBusy(); }, Bound));

    QCOMPARE(m_host->lastStatus(), status);
    QVERIFY(!m_host->lastWasError());
    QVERIFY(!m_host->waitDialog() || !m_host->waitDialog()->isVisible());
    QVERIFY(!m_host->monitorPause().isPaused());
    QVERIFY(m_host->failedConnections.isEmpty());
    // Every receiving-card request of the read went to the selected card.
    int cardRequests = 0;
    for (const RigLogEntry& entry : AdapterTest::requestLog()) {
        if (entry.request.deviceType == 1) {
            QCOMPARE(int(entry.request.cardIndex), card);
            ++cardRequests;
        }
    }
    QVERIFY(cardRequests > 0);
    if (read == Read::Versions) {
        const QList<ScannerBoardFirmwareInfo> expected
            = {ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("V1.0.0.1"), QStringLiteral("old FPGA")),
               ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("V1.0.a.2"), QStringLiteral("old MCU"))};
        QCOMPARE(m_items.at(card)->getCabinetInfo()->getFirmwareInfo(), expected);
        QCOMPARE(m_frame->programRows().size(), 2);
    } else {
        const int value = quint8(serial.at(0)) | (quint8(serial.at(1)) << 8);
        QCOMPARE(m_frame->serialNumberText(), QString::number(value, 16).toUpper());
    }
}

void TestFirmwareJob::refusedActionsSendNothing_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<QString>("status");

    QTest::newRow("versions, nothing selected") << 0 << false << QStringLiteral("未选中要回读固件程序版本信息的箱体");
    QTest::newRow("upgrade, nothing selected") << 0 << true << QStringLiteral("未选中要升级固件程序的箱体");
    QTest::newRow("upgrade, unwired cabinet") << 3 << true << QStringLiteral("所选箱体未连线，不能进行固件操作");
}

void TestFirmwareJob::refusedActionsSendNothing()
{
    QFETCH(int, selected);
    QFETCH(bool, upgrade);
    QFETCH(QString, status);

    select(m_host->currentScene(),
           selected ? QList<CabinetControl*>{m_items.at(selected - 1)} : QList<CabinetControl*>{});
    QVERIFY(AdapterTest::clearRequestLog());
    if (upgrade)
        m_job->upgradeSelection();
    else
        m_job->readVersions();
    QVERIFY(!m_job->isBusy());
    QCOMPARE(m_host->lastStatus(), status);
    QVERIFY(m_host->lastWasError());
    QVERIFY(!m_host->monitorPause().isPaused());
    QVERIFY(!m_host->waitDialog());
    QVERIFY(AdapterTest::requestLog().isEmpty());
}

QTEST_MAIN(TestFirmwareJob)
#include "tst_mainwindow_firmwarejob.moc"
