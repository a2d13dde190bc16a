// The polling engine in-process with pollers of the test's own: the order
// of the commands, the bounds on what a client may ask for, and that every
// command is answered, also when a pass fails, never ends, or a pass of
// another poller reports in between.

#include "AnswerOutcome.h"
#include "HWDataControllerBase.h"
#include "HostSettings.h"
#include "MonitorDaraAccessor.h"

#include "AppointRefreshModel.h"
#include "MonitorConfigData.h"
#include "MonitorRefreshResultMode.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends a pass only when the test says so; counts its starts.
class FakePoller : public HWDataControllerBase
{
public:
    explicit FakePoller(en_dev_Factory_Type kind)
        : HWDataControllerBase(kind)
    {
    }
    void readDeviceInfo(en_dev_Factory_Type kind) override
    {
        if (kind != this->kind())
            return;
        ++starts;
        screensAtStart = modelController->getScreenModeData()->getListScreenUnitModelData().size();
        // One screen per pass, as the software-space reader adds them.
        if (kind == en_Factory_SoftwareSpace) {
            QList<ScreenUnitModelData*> list = modelController->getScreenModeData()->getListScreenUnitModelData();
            list.append(new ScreenUnitModelData);
            modelController->getScreenModeData()->setListScreenUnitModelData(list, false);
        }
    }
    void finish(bool ok) { emit signal_completedReadData(ok, kind()); }

    int starts = 0;
    int screensAtStart = 0;
};

struct Answered
{
    int number;
    AnswerOutcome outcome;
};

} // namespace

class TestStatusHostEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queueOrderAndOnePendingRefresh();
    void failedPassAnswersTheCommand_data();
    void failedPassAnswersTheCommand();
    void retriesClearTheScreens();
    void watchdogFailsASilentPass();
    void otherPassesAreIgnored();
    void clientBoundsAreKept();
    void errorRateCountBeforeAnyConfiguration();
    void registrationErrorKeepsTheCommand();
    void reconnectDuringAPassIsAnswered();

private:
    FakePoller* poller(en_dev_Factory_Type kind) const { return m_pollers.value(kind); }
    QList<int> numbers() const;
    bool waitIdle(int ms = 5000) { return QTest::qWaitFor([this] { return !m_engine->isBusy(); }, ms); }

    QTemporaryDir m_runtime;
    MonitorDaraAccessor* m_engine = nullptr;
    QMap<en_dev_Factory_Type, FakePoller*> m_pollers;
    QList<Answered> m_answers;
};

void TestStatusHostEngine::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TESSMATE_STATUSHOST_PASS_MS", "400");
    qputenv("TESSMATE_STATUSHOST_DISPATCH_MS", "10");
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
}

void TestStatusHostEngine::init()
{
    m_answers.clear();
    m_engine = new MonitorDaraAccessor;
    connect(m_engine, &MonitorDaraAccessor::signal_readInfoResult, this,
            [this](enum_socket_cmd_Type answer, QByteArray, AnswerOutcome outcome) {
                m_answers.append({int(answer), outcome});
            });
    m_pollers.clear();
    for (en_dev_Factory_Type kind : {en_Factory_HotbackStatus, en_Factory_SoftwareSpace, en_Factory_ScannerAndMonitorCard,
                                     en_Factory_ScannerBoardVersion, en_Factory_SenderCardInfo,
                                     en_Factory_ScannerBoardErrorRate, en_Factory_DeviceSourceState}) {
        auto* fake = new FakePoller(kind);
        m_engine->setPoller(kind, fake);
        m_pollers.insert(kind, fake);
    }
}

void TestStatusHostEngine::cleanup()
{
    delete m_engine;
    m_engine = nullptr;
}

QList<int> TestStatusHostEngine::numbers() const
{
    QList<int> out;
    for (const Answered& a : m_answers)
        out.append(a.number);
    return out;
}

void TestStatusHostEngine::queueOrderAndOnePendingRefresh()
{
    // Held busy by a version read, the queue fills.
    m_engine->addCmd(Cmd_SenderVersion);
    QTRY_COMPARE(poller(en_Factory_SenderCardInfo)->starts, 1);
    m_engine->addCmd(Cmd_ScannerVersion);
    m_engine->addCmd(Cmd_ScreenData);
    m_engine->addCmd(Cmd_ScreenData);
    m_engine->addCmd(Cmd_SenderVersion);
    QCOMPARE(m_engine->queuedCommands(), (QList<enum_socket_cmd_Type>{Cmd_ScannerVersion, Cmd_ScreenData, Cmd_SenderVersion}));
    poller(en_Factory_SenderCardInfo)->finish(true);
    QTRY_COMPARE(poller(en_Factory_ScannerBoardVersion)->starts, 1);
    poller(en_Factory_ScannerBoardVersion)->finish(true);
    QTRY_COMPARE(poller(en_Factory_SenderCardInfo)->starts, 2);
    poller(en_Factory_SenderCardInfo)->finish(true);
    // The full refresh last: pollers 8, 0, 1, 2.
    for (en_dev_Factory_Type kind : {en_Factory_DeviceSourceState, en_Factory_HotbackStatus, en_Factory_SoftwareSpace,
                                     en_Factory_ScannerAndMonitorCard}) {
        QTRY_COMPARE(poller(kind)->starts, 1);
        poller(kind)->finish(true);
    }
    QVERIFY(waitIdle());
    QCOMPARE(numbers(), (QList<int>{4, 5, 4, 10, 2}));
    for (const Answered& a : m_answers)
        QCOMPARE(a.outcome, AnswerOutcome::Succeeded);
}

void TestStatusHostEngine::failedPassAnswersTheCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("full refresh") << int(Cmd_ScreenData) << int(en_Factory_DeviceSourceState) << QList<int>{12, 10, 2};
    QTest::newRow("error rate") << int(Cmd_ErrorRateData) << int(en_Factory_ScannerBoardErrorRate) << QList<int>{12, 3};
    QTest::newRow("sender versions") << int(Cmd_SenderVersion) << int(en_Factory_SenderCardInfo) << QList<int>{12, 4};
    QTest::newRow("receiver versions") << int(Cmd_ScannerVersion) << int(en_Factory_ScannerBoardVersion) << QList<int>{12, 5};
    QTest::newRow("all versions") << int(Cmd_AllVersion) << int(en_Factory_SenderCardInfo) << QList<int>{12, 6};
}

void TestStatusHostEngine::failedPassAnswersTheCommand()
{
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(QList<int>, answers);
    m_engine->addCmd(enum_socket_cmd_Type(command));
    QTRY_COMPARE(poller(en_dev_Factory_Type(kind))->starts, 1);
    poller(en_dev_Factory_Type(kind))->finish(false);
    QVERIFY(waitIdle());
    QCOMPARE(numbers(), answers);
    // The refresh result names the command and says it failed; the
    // command's own answer carries the failure mark.
    const MonitorRefreshResultMode* result = m_engine->model()->getRefreshResult();
    QCOMPARE(result->getReadTypes(), command);
    QVERIFY(!result->refreshSuccessfull());
    QCOMPARE(m_answers.last().outcome, AnswerOutcome::Failed);
}

void TestStatusHostEngine::retriesClearTheScreens()
{
    QByteArray config;
    {
        StatusModelController source;
        source.getMonitorConfigData()->setRetryTime(2);
        source.getMonitorConfigData()->setIsAutoRefresh(false);
        SerializeController serializer;
        serializer.modelController = &source;
        config = serializer.serializeConfigData();
    }
    m_engine->slot_notifyCmd(Cmd_MonitorConfig, config);
    m_engine->addCmd(Cmd_ScreenData);
    FakePoller* first = poller(en_Factory_DeviceSourceState);
    FakePoller* screens = poller(en_Factory_SoftwareSpace);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QTRY_COMPARE(first->starts, attempt);
        first->finish(true);
        poller(en_Factory_HotbackStatus)->finish(true);
        QTRY_COMPARE(screens->starts, attempt);
        // Each attempt starts from no screens, whatever the last one read.
        QCOMPARE(screens->screensAtStart, 0);
        screens->finish(attempt == 3);
        if (attempt < 3)
            QTRY_COMPARE(first->starts, attempt + 1);
    }
    poller(en_Factory_ScannerAndMonitorCard)->finish(true);
    QVERIFY(waitIdle());
    QCOMPARE(m_engine->model()->getScreenModeData()->getListScreenUnitModelData().size(), 1);
    QVERIFY(!numbers().contains(12));
    QCOMPARE(numbers().mid(numbers().size() - 2), (QList<int>{10, 2}));
}

void TestStatusHostEngine::watchdogFailsASilentPass()
{
    m_engine->addCmd(Cmd_ScreenData);
    QTRY_COMPARE(poller(en_Factory_DeviceSourceState)->starts, 1);
    // Poller 8 never reports: the watchdog (400 ms here) ends the command.
    QTRY_VERIFY_WITH_TIMEOUT(numbers().contains(2), 3000);
    QCOMPARE(numbers(), (QList<int>{12, 10, 2}));
    QCOMPARE(m_answers.last().outcome, AnswerOutcome::Failed);
    QVERIFY(!m_engine->isBusy());
    // Its late report changes nothing; the next command runs.
    poller(en_Factory_DeviceSourceState)->finish(true);
    QCOMPARE(poller(en_Factory_HotbackStatus)->starts, 0);
    m_engine->addCmd(Cmd_SenderVersion);
    QTRY_COMPARE(poller(en_Factory_SenderCardInfo)->starts, 1);
    poller(en_Factory_SenderCardInfo)->finish(true);
    QTRY_COMPARE(numbers().last(), 4);
}

void TestStatusHostEngine::otherPassesAreIgnored()
{
    m_engine->addCmd(Cmd_SenderVersion);
    QTRY_COMPARE(poller(en_Factory_SenderCardInfo)->starts, 1);
    // A device-list rebuild while the pass runs keeps the engine busy.
    m_engine->refreshDeviceList();
    QVERIFY(m_engine->isBusy());
    // The report of a poller the command does not wait for.
    poller(en_Factory_ScannerBoardVersion)->finish(true);
    QVERIFY(m_engine->isBusy());
    QVERIFY(m_answers.isEmpty());
    poller(en_Factory_SenderCardInfo)->finish(true);
    QVERIFY(waitIdle());
    QCOMPARE(numbers(), (QList<int>{4}));
}

void TestStatusHostEngine::clientBoundsAreKept()
{
    StatusModelController source;
    MonitorConfigData* config = source.getMonitorConfigData();
    config->setRefreshCycle(0);
    config->setRetryTime(1000);
    QList<ScreenMonitorConfig*> screens{new ScreenMonitorConfig};
    config->setLsScreenConfigData(screens, false);
    auto* appointed = new AppointRefreshModel;
    appointed->setCheckErrorRateNum(100000);
    source.setAppointRefreshModel(appointed);
    SerializeController serializer;
    serializer.modelController = &source;
    m_engine->slot_notifyCmd(Cmd_MonitorConfig, serializer.serializeConfigData());
    m_engine->slot_notifyCmd(Cmd_ErrorRateData, serializer.serializeAppointRefreshModel());
    delete appointed;
    QTRY_VERIFY(m_engine->refreshTimer()->isActive());
    QCOMPARE(m_engine->refreshTimer()->interval(), HostSettings::MinRefreshCycleMs);
    QCOMPARE(m_engine->getCheckErrorRateNum(), HostSettings::MaxErrorRateReads);
    // Poller 9 runs five times, not a hundred thousand.
    FakePoller* rate = poller(en_Factory_ScannerBoardErrorRate);
    for (int pass = 1; pass <= HostSettings::MaxErrorRateReads; ++pass) {
        QTRY_COMPARE(rate->starts, pass);
        rate->finish(true);
    }
    QTRY_VERIFY(numbers().contains(3));
    QCOMPARE(rate->starts, HostSettings::MaxErrorRateReads);
}

// Before the first configuration save the server knows no screen: the
// check still takes the count the user chose.
void TestStatusHostEngine::errorRateCountBeforeAnyConfiguration()
{
    StatusModelController source;
    auto* appointed = new AppointRefreshModel;
    appointed->setCheckErrorRateNum(5);
    source.setAppointRefreshModel(appointed);
    SerializeController serializer;
    serializer.modelController = &source;
    m_engine->slot_notifyCmd(Cmd_ErrorRateData, serializer.serializeAppointRefreshModel());
    delete appointed;
    QCOMPARE(m_engine->getCheckErrorRateNum(), 5);
    FakePoller* rate = poller(en_Factory_ScannerBoardErrorRate);
    for (int pass = 1; pass <= 5; ++pass) {
        QTRY_COMPARE(rate->starts, pass);
        rate->finish(true);
    }
    QTRY_VERIFY(numbers().contains(3));
    QCOMPARE(rate->starts, 5);
}

void TestStatusHostEngine::registrationErrorKeepsTheCommand()
{
    m_engine->slot_notifyRegisterErrEvent(nullptr, nullptr);
    // The re-registration fails (no link here); the command is carried out all the same.
    m_engine->slot_notifyCmd(Cmd_UserConfigure, QByteArray());
    QTRY_VERIFY(numbers().contains(13));
}

// The reconnect is asked for when command 9 arrives; a pass still running
// holds the command in the queue, and the connect may complete before it is
// dispatched. The answer must not wait for a connect that never comes.
void TestStatusHostEngine::reconnectDuringAPassIsAnswered()
{
    m_engine->addCmd(Cmd_SenderVersion);
    QTRY_COMPARE(poller(en_Factory_SenderCardInfo)->starts, 1);
    m_engine->slot_notifyCmd(Cmd_ReconnectDevice, QByteArray());
    m_engine->slot_CompleteConnectAllController(nullptr, nullptr);
    poller(en_Factory_SenderCardInfo)->finish(true);
    QVERIFY(waitIdle());
    QTRY_VERIFY(numbers().contains(9));
    // Answered once: a later connect of its own brings no second answer, also
    // once the ticks have dealt with every command left.
    m_engine->slot_CompleteConnectAllController(nullptr, nullptr);
    QTRY_VERIFY(m_engine->queuedCommands().isEmpty() && !m_engine->isBusy());
    QCOMPARE(numbers().count(9), 1);
}

QTEST_GUILESS_MAIN(TestStatusHostEngine)
#include "tst_statushost_engine.moc"
