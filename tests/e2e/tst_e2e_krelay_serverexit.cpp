// The plug-in across an exit of the communication server, as an operator
// walks it from the start window: the processor's port double-clicked opens
// the plug-in, its close hides it, the server is killed, the start window
// says "服务已退出", its device list's refresh starts the server again, the
// port opens the plug-in again and its Reconnect reads the device anew.
// The plug-in is reached through its widgets' meta-objects.

#include "KRelayTestSupport.h"
#include "StartWindowSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "ScreenInfPublisher.h"
#include "SystemConfig.h"

namespace {

void check(const char* what)
{
    qInfo("check: %s", what);
}

// The plug-in tool bar's button of a caption (found by its class name and
// its caption: the test does not link the plug-in).
QWidget* toolButton(const KRelayE2E::Road& road, const QString& caption)
{
    QWidget* bar = road.pluginPart("MainToolBar");
    for (QWidget* button : bar ? bar->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(button->metaObject()->className(), "KvToolButton") != 0)
            continue;
        // A caption too wide for the button is cut; the tip holds it whole.
        if (button->toolTip() == caption)
            return button;
        for (QLabel* label : button->findChildren<QLabel*>()) {
            if (label->text() == caption)
                return button;
        }
    }
    return nullptr;
}

using KRelayE2E::lastResult;
using KRelayE2E::results;
using StartWindow::deviceListRefresh;
using StartWindow::portRow;

} // namespace

class TestEndToEndKRelayServerExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reconnectAfterTheServerCameBack();
    void reconnectStartsADeadServer();
    void serverKilledDuringTheSolidify();

private:
    bool openFromTheStartWindow();
    void reconnectAndRefresh();

    KRelayE2E::Road m_road;
    std::unique_ptr<AppGuider> m_guider;
    QTemporaryDir m_projects;
};

void TestEndToEndKRelayServerExit::initTestCase()
{
    // The plug-in's link keeps settings of its own: its handshake as short
    // as the main program's in tests, so that it notices the exit soon.
    qputenv("TESSMATE_LINK_HANDSHAKE_MS", "250");
    QVERIFY(m_road.setUp());
    const QString program = m_road.folder().path();
    QVERIFY(QFile::link(KRelayE2E::builtLibrary(), program + QLatin1Char('/') + StartPlugApp::libraryFileName()));
    QVERIFY(QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC"), program + QStringLiteral("/KRelayRC")));
    AdapterTest::loadCapabilities(program + AppConstants::DevicesFolder, KRelayE2E::Road::models());
    ProgramFolder::setPath(program);
    SystemConfigManager::getInstance()->getSystemConfig()->setLangType(AppConstants::LangZhCN);
    m_guider = std::make_unique<AppGuider>();
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    m_guider->show();
    QVERIFY(m_guider->isServerConnected());
    QTRY_VERIFY_WITH_TIMEOUT(portRow(m_guider.get(), QStringLiteral("COM5")), 30000);
}

void TestEndToEndKRelayServerExit::cleanupTestCase()
{
    m_road.release();
    m_guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_road.tearDown();
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

bool TestEndToEndKRelayServerExit::openFromTheStartWindow()
{
    CustomListWidgetMulItem* row = portRow(m_guider.get(), QStringLiteral("COM5"));
    if (!row)
        return false;
    emit row->signal_itemDoubleClicked(row);
    return m_road.waitForWindow() && m_road.scalePluginTime(0.05);
}

// The device records the plug-in held before the exit are forgotten with
// the list that held them: a reconnect after the server came back reads the
// server's devices again instead of records already freed.
void TestEndToEndKRelayServerExit::reconnectAfterTheServerCameBack()
{
    sendtest::Boxes boxes;
    const int refreshesBefore = results(QStringLiteral("刷新设备-"));
    QVERIFY(openFromTheStartWindow());
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5")), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("刷新设备-")) > refreshesBefore, 30000);
    m_road.pluginWindow()->close();
    QVERIFY(!m_road.pluginWindow()->isVisible());
    check("the plug-in was opened from the start window, read COM5 and was closed");

    m_road.folder().killServers();
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已退出"), 60000);
    QVERIFY(m_road.folder().servers().isEmpty());
    // The plug-in's own link notices within three of its handshakes; hidden,
    // it shows nothing but its status bar's note of the exit.
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("服务退出"), 60000);
    check("the server was killed; the start window says 服务已退出");

    QToolButton* refresh = deviceListRefresh(m_guider.get());
    QVERIFY(refresh);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.folder().servers().isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已连接"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(portRow(m_guider.get(), QStringLiteral("COM5")), 30000);
    check("the device list's refresh started the server again and lists COM5");

    QVERIFY(openFromTheStartWindow());
    reconnectAndRefresh();
    if (QTest::currentTestFailed())
        return;
    check("the plug-in's Reconnect succeeded; its Refresh read COM5 from the new server");
}

// The plug-in's Reconnect and then its Refresh, pressed by the operator:
// both succeed, and the refresh reads COM5 from the rig.
void TestEndToEndKRelayServerExit::reconnectAndRefresh()
{
    QWidget* reconnect = toolButton(m_road, QStringLiteral("重连设备"));
    QVERIFY(reconnect);
    const int reconnectsBefore = results(QStringLiteral("重连设备-"));
    AdapterTest::clearRequestLog();
    QTest::mouseClick(reconnect, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(results(QStringLiteral("重连设备-")) > reconnectsBefore,
                              qPrintable(m_road.statusText()), 60000);
    QVERIFY2(lastResult(QStringLiteral("重连设备-")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("重连设备-"))));
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5")),
                              qPrintable(m_road.selectedDevice() + QStringLiteral(" | ") + m_road.statusText()), 30000);
    // The operator's Refresh reads the device from the new server.
    QWidget* refreshTool = toolButton(m_road, QStringLiteral("刷新"));
    QVERIFY(refreshTool);
    const int refreshed = results(QStringLiteral("刷新设备-"));
    QTest::mouseClick(refreshTool, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("刷新设备-")) > refreshed, 60000);
    QVERIFY2(lastResult(QStringLiteral("刷新设备-")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("刷新设备-"))));
    QVERIFY(KRelayE2E::rigAnsweredRead(QStringLiteral("COM5")));
}

// The plug-in left open while the server is killed: its own Reconnect
// brings the server back through the start window's road, so that the start
// window is connected and lists COM5 again, and a second exit is announced.
void TestEndToEndKRelayServerExit::reconnectStartsADeadServer()
{
    sendtest::Boxes boxes;
    QVERIFY(openFromTheStartWindow());
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5")), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), 30000);
    m_road.folder().killServers();
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已退出"), 60000);
    QVERIFY(m_road.folder().servers().isEmpty());
    QVERIFY(m_road.pluginWindow()->isVisible());
    check("the server was killed with the plug-in open; the start window says 服务已退出");

    reconnectAndRefresh();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_road.folder().servers().size(), 1);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    QVERIFY(m_guider->isServerConnected());
    QTRY_VERIFY_WITH_TIMEOUT(portRow(m_guider.get(), QStringLiteral("COM5")), 30000);
    check("the plug-in's Reconnect started the server; the start window is connected and lists COM5");

    m_road.folder().killServers();
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已退出"), 60000);
    check("a second exit is announced");
    QTest::mouseClick(deviceListRefresh(m_guider.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已连接"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(portRow(m_guider.get(), QStringLiteral("COM5")), 30000);
    m_road.pluginWindow()->close();
}

// The plug-in opened from the drawer of a design the start window handed
// over, its solidify running, the server killed: the solidify's one
// failure, then the one question on top, and the main window and the
// plug-in's window gone after it.
void TestEndToEndKRelayServerExit::serverKilledDuringTheSolidify()
{
    m_road.release();
    MainWindow window(m_guider->publisher());
    window.attachStartWindow(m_guider.get());
    m_guider->setProjectFolder(m_projects.path());
    StartWindow::Operator op(sendtest::Bench::deliveredType());
    QVERIFY(StartWindow::openOnlineDesign(m_guider.get(), &window, QStringLiteral("COM5"), 60000));
    QVERIFY(m_road.openFromSettingsButton(&window, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5")), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), 30000);
    check("the plug-in was opened from the drawer of the design the start window handed over");

    QWidget* solidify = toolButton(m_road, QStringLiteral("设备固化"));
    QVERIFY(solidify);
    const int before = results(QStringLiteral("参数固化-"));
    op.boxes.clear();
    int endedWhenAsked = -1;
    op.onBox = [&](const StartWindow::Seen& box) {
        if (box.text == StartWindow::ExitQuestion)
            endedWhenAsked = results(QStringLiteral("参数固化-")) - before;
    };
    // The save stays unanswered, so that the kill meets the solidify under way
    // however soon the rig would have answered.
    QVERIFY(AdapterTest::armFault(R"({"kind": "silence", "select": {"addr": "0x01000001"}, "nth": 1, "count": 1})")
            > 0);
    QTest::mouseClick(solidify, Qt::LeftButton);
    int questions = 0;
    QVERIFY(StartWindow::killAndAnswer(
        op, [this] { m_road.folder().killServers(); }, m_guider.get(), &window, &questions));
    QCOMPARE(questions, 1);
    QTRY_COMPARE_WITH_TIMEOUT(results(QStringLiteral("参数固化-")), before + 1, 60000);
    QVERIFY2(lastResult(QStringLiteral("参数固化-")).contains(QStringLiteral("失败")),
             qPrintable(lastResult(QStringLiteral("参数固化-"))));
    QCOMPARE(endedWhenAsked, 1);
    const StartWindow::Seen& question = op.boxes.last();
    QCOMPARE(question.text, StartWindow::ExitQuestion);
    QVERIFY2(question.onTop, qPrintable(question.over ? question.over->metaObject()->className() : "none"));
    QVERIFY(!m_road.pluginWindow() || !m_road.pluginWindow()->isVisible());
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
    check("the solidify's one failure, the question on top; then the main window and the plug-in gone, 服务已退出");
    m_road.release();
}

QTEST_MAIN(TestEndToEndKRelayServerExit)
#include "tst_e2e_krelay_serverexit.moc"
