// The monitoring pages of the real main window when the program folder has
// no monitor server: the communication server runs with its default rig,
// the window's service finds nothing to start. The hint's first refresh, the
// error-rate check and the version refresh each end with one red result
// at the end of their wait at the latest, with their wait dialog gone and
// nothing started.
#include "fixtures/StatusHostTestSupport.h"

#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "fixtures/RibbonTestSupport.h"

#include "ErrorRateCheck.h"
#include "MonitorHub.h"
#include "RealTimeMonitor.h"
#include "VersionInfo.h"

#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace monitorhub;

using namespace StatusHostTest;

namespace {

constexpr int WaitMs = 2000;
constexpr int Bound = 30000;
const QColor Red(240, 70, 70);

void check(const char* what)
{
    qInfo("check: %s", what);
}

// Whether the page still waits for an answer: its wait timer runs.
bool pageWaits(const QWidget* page)
{
    for (const QTimer* timer : page->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            return true;
    }
    return false;
}

} // namespace

class TestE2eMonitorMissing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageEndsRed_data();
    void everyPageEndsRed();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
    MonitorHub* m_hub = nullptr;
};

void TestE2eMonitorMissing::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    QVERIFY(QFile::remove(m_folder.hostPath()));
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->resize(1600, 1000);
    m_window->show();
    m_window->setOnlineMode(true);
    m_window->widgets().toolTabWidget()->setCurrentIndex(
        m_window->widgets().toolTabWidget()->indexOf(m_window->widgets().monitorWidget()));
    m_hub = m_window->widgets().monitorHub();
    QVERIFY(m_hub);
    for (QWidget* page : {m_hub->realTimePage(), m_hub->errorRatePage(), m_hub->versionPage()})
        page->setProperty("waitTimeout", WaitMs);
}

void TestE2eMonitorMissing::cleanupTestCase()
{
    m_hub = nullptr;
    m_window.reset();
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestE2eMonitorMissing::everyPageEndsRed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("failure");
    // The hint first: its click starts the service.
    QTest::newRow("the hint's first refresh") << 0 << QStringLiteral("实时监控刷新失败!");
    QTest::newRow("error-rate check") << 1 << QStringLiteral("误码率信息刷新失败！");
    QTest::newRow("version refresh") << 2 << QStringLiteral("版本信息刷新失败！");
}

void TestE2eMonitorMissing::everyPageEndsRed()
{
    QFETCH(int, page);
    QFETCH(QString, failure);
    QWidget* widget = page == 0 ? m_hub->realTimePage() : page == 1 ? m_hub->errorRatePage() : m_hub->versionPage();
    QSignalSpy results(widget, SIGNAL(signal_refreshNotifyResult(bool,QString)));
    QSignalSpy started(m_window.get(), &MainWindow::signal_monitorServiceStarted);
    QElapsedTimer clock;
    clock.start();
    if (page == 0) {
        emit static_cast<RealTimeMonitor*>(widget)->hintLabel()->signal_mouseclicked();
        check("the service's start ends at once: nothing to start");
        QVERIFY(started.wait(Bound));
        QCOMPARE(started.first().first().toBool(), false);
    } else if (page == 1) {
        m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
        static_cast<ErrorRateCheck*>(widget)->refreshButton()->click();
    } else {
        m_window->widgets().monitorWidget()->getVersionInfoBtn()->click();
        static_cast<VersionInfo*>(widget)->refreshAllButton()->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), Bound);
    qInfo("measured: the result came %lld ms after the click; the page's wait is %d ms", clock.elapsed(), WaitMs);
    check("one red result, the wait dialog gone");
    // A second result could only come from the page's wait, or from what
    // was posted before it ended: over, and handled here.
    QTRY_VERIFY_WITH_TIMEOUT(!pageWaits(widget), Bound);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(1).toString(), failure);
    QCOMPARE(m_window->statusText(), failure);
    QCOMPARE(m_window->statusColor(), Red);
    auto* dialog = qobject_cast<QWidget*>(widget->property("processingDialog").value<QObject*>());
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    check("no monitor server runs");
    QVERIFY(ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                            m_folder.path())
                .isEmpty());
}

QTEST_MAIN(TestE2eMonitorMissing)
#include "tst_e2e_monitormissing.moc"
