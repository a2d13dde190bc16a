// The communication server's process killed outright (SIGKILL) while the
// operator works, with the link's handshake at the program's own period: the
// death must be seen from the process itself, not from a handshake that
// misses a minute later. From the start window's online design on the rig's
// sending card:
//  1. killed during Edit ▸ Send: the send ends with its failure, the start
//     window's devices go and it says "服务已退出", and the question comes
//     (the figures from the kill are printed);
//  2. after recovering through the start window, a second death during a
//     send and a third while the design only lies open are announced the
//     same way;
//  3. Device ▸ Reconnect clicked with the server just killed (its death not
//     reported yet) starts the server again and the devices come back,
//     without a question and without the reconnect's own time-out.

#include "StartWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "LinkSettings.h"
#include "ProgramFolder.h"
#include "ScreenInfPublisher.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

// One card behind each cabinet of the start window's 5 x 5 online design.
constexpr int Cards = 25;

void check(const char* what)
{
    qInfo("check: %s", what);
}

} // namespace

class TestEndToEndServerDeath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedDuringTheSend();
    void againAfterEachRecovery();
    void reconnectRestartsAGoneServer();

private:
    // The start window's refresh, back to a registered server and its port row.
    bool recoverThroughTheStartWindow();
    // SIGKILL to every server of the folder, the clock started; back once they are gone.
    bool killServers();
    // The death seen: the start window offline and the question asked (how
    // long after the kill is printed); the start window back in place of the
    // main window.
    void deathAnnounced(const char* when);
    bool sendFromTheRibbon();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    std::unique_ptr<AppGuider> m_guider;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StartWindow::Operator> m_operator;
    // Since the last death, and when the start window went offline and the
    // question came on that clock (-1: not yet).
    QElapsedTimer m_sinceDeath;
    qint64 m_offlineAtMs = -1;
    qint64 m_questionAtMs = -1;
};

void TestEndToEndServerDeath::initTestCase()
{
    const int programHandshakeMs = LinkSettings::handshakeMs();
    QVERIFY(m_env.setUp());
    // The environment's short handshake would see a death within a second
    // by itself: the program's own period leaves it to the watch.
    LinkSettings::setHandshakeMs(programHandshakeMs);
    QVERIFY(programHandshakeMs >= 10000);
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    ScreenSendJob::setSendStageTimeoutMs(8000);
    ProgramFolder::setPath(m_folder.path());
    m_operator = std::make_unique<StartWindow::Operator>(sendtest::Bench::deliveredType());
    m_operator->readMs = 300;
    m_operator->onBox = [this](const StartWindow::Seen& seen) {
        if (seen.text == StartWindow::ExitQuestion && m_questionAtMs < 0 && m_sinceDeath.isValid())
            m_questionAtMs = m_sinceDeath.elapsed();
    };
    m_guider = std::make_unique<AppGuider>();
    m_guider->setProjectFolder(m_projects.path());
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(!m_folder.servers().isEmpty());
    connect(m_guider.get(), &AppGuider::signal_serverConnected, this, [this](bool connected) {
        if (!connected && m_offlineAtMs < 0 && m_sinceDeath.isValid())
            m_offlineAtMs = m_sinceDeath.elapsed();
    });
    m_window = std::make_unique<MainWindow>(m_guider->publisher());
    m_window->attachStartWindow(m_guider.get());
    m_guider->show();
}

void TestEndToEndServerDeath::cleanupTestCase()
{
    m_window.reset();
    m_guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    m_operator.reset();
    SystemConfigManager::deleteInstance();
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

bool TestEndToEndServerDeath::killServers()
{
    m_offlineAtMs = -1;
    m_questionAtMs = -1;
    // From the kill: the kernel's teardown is in the printed figures too.
    m_sinceDeath.start();
    return m_folder.killServersOutright(Bound);
}

void TestEndToEndServerDeath::deathAnnounced(const char* when)
{
    const bool asked = QTest::qWaitFor([&] { return m_operator->questions() > 0; }, Bound);
    qInfo("measured (%s): offline after %lld ms, question after %lld ms", when, m_offlineAtMs, m_questionAtMs);
    QVERIFY2(asked, when);
    QCOMPARE(m_operator->questions(), 1);
    QVERIFY(m_offlineAtMs >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible() && m_guider->isVisible(), Bound);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
    QVERIFY(m_guider->deviceListWidget()->getDeviceItemList().isEmpty());
    QVERIFY(!m_guider->isServerConnected());
    QVERIFY(!m_window->isServerConnected());
}

bool TestEndToEndServerDeath::recoverThroughTheStartWindow()
{
    QToolButton* refresh = StartWindow::deviceListRefresh(m_guider.get());
    if (!refresh)
        return false;
    QTest::mouseClick(refresh, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !m_folder.servers().isEmpty() && m_guider->isServerConnected(); }, 30000)
           && m_guider->statusText() == QStringLiteral("服务已连接")
           && StartWindow::openOnlineDesign(m_guider.get(), m_window.get(), QStringLiteral("COM3"), Bound);
}

bool TestEndToEndServerDeath::sendFromTheRibbon()
{
    m_operator->boxes.clear();
    KvToolButton* send = m_window->widgets().editToolWidget()->getSendBtn();
    if (!send || !send->isEnabled())
        return false;
    QTest::mouseClick(send, Qt::LeftButton);
    return sendtest::waitIdle(m_window.get(), 60000)
           && QTest::qWaitFor([&] { return !m_operator->boxes.isEmpty(); }, Bound)
           && m_operator->boxes.first().text == QStringLiteral("屏体信息发送成功!");
}

void TestEndToEndServerDeath::killedDuringTheSend()
{
    QVERIFY2(StartWindow::openOnlineDesign(m_guider.get(), m_window.get(), QStringLiteral("COM3"), Bound),
             qPrintable(m_guider->statusText()));
    m_operator->boxes.clear();
    QTest::mouseClick(m_window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(m_window->sendJob()->isSendRunning());
    QVERIFY(killServers());
    deathAnnounced("first death, during the send");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_window->sendJob()->isSendRunning());
    QStringList texts;
    for (const StartWindow::Seen& s : qAsConst(m_operator->boxes))
        texts << s.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("屏体信息发送失败!"), StartWindow::ExitQuestion}));
    check("killed during the send: its failure, the start window offline and the question within seconds");
}

void TestEndToEndServerDeath::againAfterEachRecovery()
{
    QVERIFY(recoverThroughTheStartWindow());
    QVERIFY(sendFromTheRibbon());
    m_operator->boxes.clear();
    QTest::mouseClick(m_window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(m_window->sendJob()->isSendRunning());
    QVERIFY(killServers());
    deathAnnounced("second death, during a send after the start window's recovery");
    if (QTest::currentTestFailed())
        return;
    check("the second death, during a send, was announced the same way");

    QVERIFY(recoverThroughTheStartWindow());
    m_operator->boxes.clear();
    QVERIFY(killServers());
    deathAnnounced("third death, the design open and idle");
    if (QTest::currentTestFailed())
        return;
    check("the third death, with nothing running, was announced the same way");
}

void TestEndToEndServerDeath::reconnectRestartsAGoneServer()
{
    QVERIFY(recoverThroughTheStartWindow());
    const QList<ProcessEntry> before = m_folder.servers();
    QCOMPARE(before.size(), 1);
    KvToolButton* reconnect = m_window->widgets().deviceToolWidget()->getReconnectBtn();
    QVERIFY(reconnect && reconnect->isEnabled());
    m_operator->boxes.clear();
    QVERIFY(killServers());
    // At once: the program has not heard of the death yet.
    QVERIFY(m_window->isServerConnected());
    QTest::mouseClick(reconnect, Qt::LeftButton);
    // Well within the reconnect's own time-out, which would end it as failed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->processingDialog()->isVisible(), 30000);
    qInfo("measured: the reconnect ended %lld ms after the death", m_sinceDeath.elapsed());
    const QList<ProcessEntry> after = m_folder.servers();
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first().pid != before.first().pid);
    // The online window goes on to read the devices: its own results follow the reconnect's.
    QVERIFY2(m_window->statusText() != QStringLiteral("重新连接设备失败！"), qPrintable(m_window->statusText()));
    QTRY_VERIFY_WITH_TIMEOUT(StartWindow::portRow(m_guider.get(), QStringLiteral("COM3")), Bound);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(m_window->isServerConnected());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_operator->questions(), 0);
    // The devices are back: the next send reaches the rig's card.
    QVERIFY(sendFromTheRibbon());
    check("Reconnect with the server gone started it again; the devices came back and the send reached the rig");

    // The server started by the reconnect is watched like any other.
    m_operator->boxes.clear();
    QVERIFY(killServers());
    deathAnnounced("death after the reconnect");
}

QTEST_MAIN(TestEndToEndServerDeath)
#include "tst_e2e_serverdeath.moc"
