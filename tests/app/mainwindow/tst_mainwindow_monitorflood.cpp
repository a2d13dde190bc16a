// The main window against a monitor server that answers a first refresh and
// then floods the link with an endless frame: the window marks its values as
// not live, the status line never says the refresh worked while nothing
// valid comes (also when the user refreshes again), and the link comes back
// only a few times in the window, not hundreds.

#include "fixtures/HostileMonitorServer.h"
#include "fixtures/RibbonTestSupport.h"

#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessControl.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QGraphicsColorizeEffect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace monitorhub;

namespace {

const QString Refreshed = QStringLiteral("实时监控刷新成功!");
const QString RefreshFailed = QStringLiteral("实时监控刷新失败!");
constexpr int FloodWindowMs = 3000;

QByteArray answerFrame(enum_socket_cmd_Type command, const QByteArray& payload)
{
    return MonitorFrameBuffer::frame(
        SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command)));
}

// The server's answer to a full refresh: one screen.
QByteArray screenAnswer()
{
    StatusModelController model;
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("hall"));
    QList<ScreenUnitModelData*> screens{screen};
    model.getScreenModeData()->setListScreenUnitModelData(screens, false);
    SerializeController serializer;
    serializer.modelController = &model;
    return answerFrame(Cmd_ScreenData, serializer.serializeServerMonitorData(Cmd_ScreenData));
}

PushButtonEx* refreshButtonOf(QWidget* page)
{
    for (PushButtonEx* button : page->findChildren<PushButtonEx*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive"))
            return button;
    }
    return nullptr;
}

} // namespace

class TestMainWindowMonitorFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void floodAfterARefreshIsNotLive();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QTemporaryDir m_config;
    QTemporaryDir m_folder;
};

void TestMainWindowMonitorFlood::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_data.isValid() && m_config.isValid() && m_folder.isValid());
    // A runtime folder of the test's own: only the test's server answers there.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // A server program that stays up and listens on nothing: the service
    // watches it and finds the test's server listening in its place. (One
    // that ended at once would race the service's start: its end, seen after
    // the link came up, counts as the server's death.)
    const QString program = m_folder.filePath(ProcessInitiation::monitorServerPath());
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QVERIFY(QFile::copy(QStringLiteral(IDLE_SERVER), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    ProgramFolder::setPath(m_folder.path());
}

void TestMainWindowMonitorFlood::cleanupTestCase()
{
    // The stand-in programs the service started are ended with the test.
    const QString program = m_folder.filePath(ProcessInitiation::monitorServerPath());
    for (const ProcessEntry& e : ProcessControl::findByNameUnder(QFileInfo(program).fileName(), m_folder.path()))
        ProcessControl::terminate(e.pid, 2000);
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestMainWindowMonitorFlood::floodAfterARefreshIsNotLive()
{
    HostileMonitorServer server;
    server.answers.insert(Cmd_ReconnectDevice, answerFrame(Cmd_ReconnectDevice, "{}"));
    server.answers.insert(Cmd_ScreenData, screenAnswer());
    // Set loose: a frame of the largest length that never ends.
    server.prefix = HostileMonitorServer::lengthField(MonitorFrameBuffer::MaxFrameLength);
    server.repeat = QByteArray(1024 * 1024, 'x');
    server.lifetimeMs = 60000;
    QVERIFY(server.listen());

    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);
    window.widgets().toolTabWidget()->setCurrentIndex(
        window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    QTest::mouseClick(hint, Qt::LeftButton);
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    QCOMPARE(started.first().at(0).toBool(), true);
    // The start's requests, the server's answer 9 and the full refresh it asks for.
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), Refreshed, 30000);
    QVERIFY(window.monitorService()->isLinkUp());
    QVERIFY(!hub->graphicsEffect());

    hub->realTimePage()->setProperty("waitTimeout", 1000);
    PushButtonEx* refresh = refreshButtonOf(hub->realTimePage());
    QVERIFY(refresh);
    const int before = server.connections();
    server.setLoose();
    // Marked once the link has taken a frame's worth, however long that
    // takes on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(window.statusText().startsWith(QStringLiteral("监控数据不是实时的")), 30000);
    QVERIFY(!window.monitorService()->isLinkUp());
    // The user asks again while the flood goes on.
    refresh->click();
    // A fixed span, kept: the reconnections counted in it have no last one to wait for.
    bool refreshedAgain = false;
    (void)QTest::qWaitFor(
        [&] {
            refreshedAgain = refreshedAgain || window.statusText() == Refreshed || window.monitorService()->isLinkUp();
            return refreshedAgain;
        },
        FloodWindowMs);
    const int made = server.connections() - before;
    qInfo("%d connections from the flood's start to %d ms after its first fault, %lld bytes sent", made, FloodWindowMs,
          server.sent());
    QVERIFY(!refreshedAgain);
    QVERIFY2(made <= 5, qPrintable(QString::number(made)));
    // The refresh asked for meanwhile ended by its wait, as failed.
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), RefreshFailed, 30000);
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QVERIFY(!window.monitorService()->isLinkUp());
    QVERIFY(qobject_cast<QGraphicsColorizeEffect*>(hub->graphicsEffect()));
    QVERIFY2(QRegularExpression(QStringLiteral("^监控数据不是实时的，最后刷新于 \\d\\d:\\d\\d:\\d\\d。$"))
                 .match(hub->toolTip())
                 .hasMatch(),
             qPrintable(hub->toolTip()));
}

QTEST_MAIN(TestMainWindowMonitorFlood)
#include "tst_mainwindow_monitorflood.moc"
