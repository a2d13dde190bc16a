// The communication server's process killed outright (SIGKILL) while a
// working window that changes the cards for its own time is open, from the
// start window's online design on the rig's sending card:
//  1. the seam window, opened from the device ribbon with "启用Gamma" ticked
//     (every card of the screen on the straight gamma table);
//  2. the multi-batch correction window, started by hand from the device
//     ribbon (every card on the run's neutral settings).
// The exit question is answered "否" as the operator does, the start
// window's refresh brings the server back, and the rig's whole state must
// then be what it was before the window opened, apart from what the window's
// own close leaves too; the monitor server's pause is let go at once.

#include "StartWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SendTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CheckBoxEx.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "LinkSettings.h"
#include "MainWindowWidgets.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchJob.h"
#include "ProgramFolder.h"
#include "RigCoefficientAreas.h"
#include "RigModel.h"
#include "RigTarget.h"
#include "ScreenInfPublisher.h"
#include "ScreenSendJob.h"
#include "SeamAdjustMainWidget.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamWindowJob.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

using sendtest::Bound;

namespace {

// One card behind each cabinet of the start window's 5 x 5 online design.
constexpr int Cards = 25;
const QString Port = QStringLiteral("COM3");
const QString StopCommand = QStringLiteral("StopMonitorDataSend");

void check(const char* what)
{
    qInfo("check: %s", what);
}

QString cardText(int card)
{
    return RigTarget::cardSpace(Port, 0, 0, card).toString();
}

} // namespace

class TestEndToEndWindowDeath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seamWindow_data();
    void seamWindow();
    void multiBatchWindow_data();
    void multiBatchWindow();

private:
    // Back to a registered server through the start window's refresh.
    bool serverBackThroughTheStartWindow();
    // SIGKILL to every server of the folder; back once they are gone.
    bool killServers();
    // The question asked once and answered "否", the start window back.
    void deathAnswered();
    bool sendFromTheRibbon();
    // The rig as the running server holds it, written out first.
    RigStateDiff::Snapshot state() { return AdapterTest::rigState(m_folder); }
    // Waits until the rig differs from `before` only where `expect` allows;
    // the last difference otherwise.
    QString waitForState(const RigStateDiff::Snapshot& before, const RigStateDiff::Expect& expect);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    std::unique_ptr<AppGuider> m_guider;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StartWindow::Operator> m_operator;
};

void TestEndToEndWindowDeath::initTestCase()
{
    const int programHandshakeMs = LinkSettings::handshakeMs();
    QVERIFY(m_env.setUp());
    // The program's own handshake period: the death is seen by the watch.
    LinkSettings::setHandshakeMs(programHandshakeMs);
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
    m_guider = std::make_unique<AppGuider>();
    m_guider->setProjectFolder(m_projects.path());
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(!m_folder.servers().isEmpty());
    m_window = std::make_unique<MainWindow>(m_guider->publisher());
    m_window->attachStartWindow(m_guider.get());
    m_guider->show();
}

void TestEndToEndWindowDeath::cleanupTestCase()
{
    m_window.reset();
    m_guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    m_operator.reset();
    SystemConfigManager::deleteInstance();
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

void TestEndToEndWindowDeath::init()
{
    // Each case starts on the online design, sent to the rig.
    if (!m_guider->isServerConnected())
        QVERIFY(serverBackThroughTheStartWindow());
    if (!m_window->isVisible())
        QVERIFY(StartWindow::openOnlineDesign(m_guider.get(), m_window.get(), Port, Bound));
    QVERIFY(sendFromTheRibbon());
    m_operator->boxes.clear();
}

bool TestEndToEndWindowDeath::killServers()
{
    return m_folder.killServersOutright(5000);
}

void TestEndToEndWindowDeath::deathAnswered()
{
    QVERIFY(QTest::qWaitFor([&] { return m_operator->questions() > 0; }, 30000));
    QCOMPARE(m_operator->questions(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible() && m_guider->isVisible(), 10000);
}

bool TestEndToEndWindowDeath::serverBackThroughTheStartWindow()
{
    QToolButton* refresh = StartWindow::deviceListRefresh(m_guider.get());
    if (!refresh)
        return false;
    QTest::mouseClick(refresh, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !m_folder.servers().isEmpty() && m_guider->isServerConnected(); }, 30000)
           && QTest::qWaitFor([&] { return StartWindow::portRow(m_guider.get(), Port) != nullptr; }, Bound);
}

bool TestEndToEndWindowDeath::sendFromTheRibbon()
{
    m_operator->boxes.clear();
    KvToolButton* send = m_window->widgets().editToolWidget()->getSendBtn();
    if (!send || !send->isEnabled())
        return false;
    QTest::mouseClick(send, Qt::LeftButton);
    return sendtest::waitIdle(m_window.get(), 60000)
           && QTest::qWaitFor([&] { return !m_operator->boxes.isEmpty(); }, 5000)
           && m_operator->boxes.first().text == QStringLiteral("屏体信息发送成功!");
}

QString TestEndToEndWindowDeath::waitForState(const RigStateDiff::Snapshot& before, const RigStateDiff::Expect& expect)
{
    QString why = QStringLiteral("never read");
    // The reason of the last reading tells what failed.
    (void)QTest::qWaitFor(
        [&] {
            const RigStateDiff::Snapshot now = state();
            why = now.ok ? RigStateDiff::check(before, now, expect) : now.why;
            return why.isEmpty();
        },
        Bound);
    return why;
}

// Without a fault every card gets its table back; with one card refusing
// its table after the server's return, the operator is told which cards
// may still hold the window's gamma, that card among them.
void TestEndToEndWindowDeath::seamWindow_data()
{
    QTest::addColumn<int>("refusing");
    QTest::newRow("every card answers") << -1;
    QTest::newRow("a card refuses its table") << 3;
}

void TestEndToEndWindowDeath::seamWindow()
{
    QFETCH(int, refusing);
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    KvToolButton* button = m_window->widgets().deviceToolWidget()->getApertureBtn();
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    SeamAdjustMainWidget* seam = m_window->widgets().seamWindowJob()->window();
    QVERIFY(seam && seam->isVisible());
    QVERIFY(QTest::qWaitFor(
        [seam] {
            for (int i = 0; i < seam->screenCount(); ++i)
                if (!seam->control(i) || !seam->control(i)->isInitialized())
                    return false;
            return seam->screenCount() > 0;
        },
        Bound));
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    QTest::mouseClick(seam->gammaBox(), Qt::LeftButton);
    QVERIFY(seam->gammaBox()->isChecked());
    const auto allStraight = [this] {
        const RigStateDiff::Snapshot now = state();
        for (int k = 0; k < Cards; ++k) {
            const auto store = now.stores.constFind(cardText(k));
            if (store == now.stores.cend()
                || store->ram.read(RigModel::GammaTableAt, RigModel::GammaTableSize)
                       != SeamAreaRecord::linearGammaTable())
                return false;
        }
        return true;
    };
    // The server has written the cards' working state out before it dies.
    QVERIFY(QTest::qWaitFor(allStraight, Bound));
    QCOMPARE(sendtest::monitorCommand(), StopCommand);
    check("the seam window opened from the ribbon; \"启用Gamma\" put every card on the straight table");

    QVERIFY(killServers());
    deathAnswered();
    QVERIFY(!seam || !seam->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(sendtest::monitorCommand() != StopCommand, 5000);
    check("killed: the question answered \"否\", the start window back, the monitor server's pause let go");

    // Armed as soon as the server is back, before the window's give-back
    // (which waits for the event loop).
    QMetaObject::Connection arming;
    if (refusing >= 0) {
        const QByteArray refuse
            = QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("refuse")},
                                        {QStringLiteral("select"),
                                         QJsonObject{{QStringLiteral("target"), cardText(refusing)},
                                                     {QStringLiteral("tag"), QStringLiteral("WriteGammaTable")}}}})
                  .toJson(QJsonDocument::Compact);
        arming = connect(m_guider.get(), &AppGuider::signal_serverConnected, this, [refuse, &arming](bool connected) {
            if (connected && AdapterTest::armFault(refuse) > 0)
                QObject::disconnect(arming);
        });
    }
    const auto clean = qScopeGuard([&arming] {
        QObject::disconnect(arming);
        AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    });
    m_operator->boxes.clear();
    QVERIFY(serverBackThroughTheStartWindow());
    // What the window's own close leaves too: the correction switch it
    // turned on and the byte it wrote to the save register (no save
    // command: nothing goes into flash), and the seams' areas the cards
    // averaged for the read back, all in RAM.
    RigStateDiff::Expect opening;
    opening.may(QStringLiteral("COM3|0|0|*"), 0x02000051, 1);
    opening.may(QStringLiteral("COM3|0|0|*"), 0x01000011, 1);
    opening.may(QStringLiteral("COM3|0|0|*"), RigCoefficientAreas::AreaRegister, 64);
    opening.may(QStringLiteral("COM3|0|0|*"), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    if (refusing >= 0) {
        // Which of the others got theirs before the refusal is the queue's
        // affair; the refusing card keeps the straight table.
        opening.may(QStringLiteral("COM3|0|0|*"), RigModel::GammaTableAt, RigModel::GammaTableSize);
        const QString name = QStringLiteral("COM3 1-1-%1").arg(refusing + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->widgets().seamWindowJob()->window(), Bound);
        QStringList texts;
        for (const StartWindow::Seen& seen : qAsConst(m_operator->boxes))
            texts << seen.text;
        QVERIFY2(texts.size() == 1, qPrintable(texts.join(QLatin1Char('|'))));
        const QString& told = texts.first();
        QVERIFY2(told.contains(QStringLiteral("未能恢复原Gamma表"))
                     && (told.contains(name + QLatin1Char(',')) || told.endsWith(name)),
                 qPrintable(told));
        const RigStateDiff::Snapshot now = state();
        QCOMPARE(now.stores.value(cardText(refusing)).ram.read(RigModel::GammaTableAt, RigModel::GammaTableSize),
                 SeamAreaRecord::linearGammaTable());
    }
    const QString why = waitForState(before, opening);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(sendtest::monitorCommand() != StopCommand);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->widgets().seamWindowJob()->window(), Bound);
    if (refusing < 0)
        QCOMPARE(m_operator->boxes.size(), 0);
    check(refusing < 0
              ? "the server back: every card has its own gamma table again, nothing else changed, no pause held"
              : "the server back, a card refusing its table: the operator was told which cards may hold what");
}

// Without a fault every card gets exactly its own settings back; with the
// correction switch's write refused after the server's return, the operator
// is told which cards still hold the run's settings, and the run's capture
// is kept for the next start.
void TestEndToEndWindowDeath::multiBatchWindow_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("every card answers") << false;
    QTest::newRow("the correction switch refused") << true;
}

void TestEndToEndWindowDeath::multiBatchWindow()
{
    QFETCH(bool, refused);
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    m_operator->dialogOfItsOwn = [job](QDialog* dialog) {
        auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
        if (!start)
            return -1;
        start->slot_manualAdjustRadioButtonClicked();
        start->slot_oKButtonClicked();
        const bool opened = QTest::qWaitFor([job] { return job->window() && job->window()->isVisible(); }, Bound);
        return opened ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    const auto answerer = qScopeGuard([this] { m_operator->dialogOfItsOwn = nullptr; });
    KvToolButton* button = m_window->widgets().deviceToolWidget()->getMultiBatchBtn();
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(job->window() && job->window()->isVisible() && !m_window->isVisible(), Bound);
    QVERIFY(job->dialog()->holdsCapture());
    const RigStateDiff::Snapshot working = state();
    QVERIFY(working.ok);
    QVERIFY(!RigStateDiff::check(before, working, {}).isEmpty());
    check("the correction window opened from the ribbon, the cards on the run's neutral settings");

    QVERIFY(killServers());
    deathAnswered();
    QVERIFY(!job->window() || !job->window()->isVisible());
    check("killed: the question answered \"否\", the start window back");

    // Armed as soon as the server is back, before the give-back.
    QMetaObject::Connection arming;
    if (refused) {
        const QByteArray refuse
            = QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("refuse")},
                                        {QStringLiteral("select"),
                                         QJsonObject{{QStringLiteral("tag"), QStringLiteral("SetCorrectionSwitch")}}}})
                  .toJson(QJsonDocument::Compact);
        arming = connect(m_guider.get(), &AppGuider::signal_serverConnected, this, [refuse, &arming](bool connected) {
            if (connected && AdapterTest::armFault(refuse) > 0)
                QObject::disconnect(arming);
        });
    }
    const auto clean = qScopeGuard([&arming] {
        QObject::disconnect(arming);
        AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    });
    m_operator->boxes.clear();
    QVERIFY(serverBackThroughTheStartWindow());
    if (refused) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_operator->boxes.isEmpty(), Bound);
        const QString told = m_operator->boxes.first().text;
        QVERIFY2(m_operator->boxes.size() == 1
                     && told.contains(QStringLiteral("多批次校正未能恢复%1张接收卡").arg(Cards))
                     && told.contains(QStringLiteral("COM3 1-1-")),
                 qPrintable(told));
        QVERIFY(job->dialog()->holdsCapture());
        const RigStateDiff::Snapshot now = state();
        constexpr quint32 SwitchAt = 0x02000051;
        QVERIFY(now.stores.value(cardText(0)).ram.read(SwitchAt, 1)
                != before.stores.value(cardText(0)).ram.read(SwitchAt, 1));
        QVERIFY(!m_window->isVisible());
        check("the server back, the switch refused: the operator was told which cards hold the run's settings");
        return;
    }
    const QString why = waitForState(before, {});
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(!job->dialog()->holdsCapture(), Bound);
    QVERIFY(sendtest::monitorCommand() != StopCommand);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_guider->isVisible());
    QCOMPARE(m_operator->boxes.size(), 0);
    check("the server back: every card has exactly its own settings again");
}

QTEST_MAIN(TestEndToEndWindowDeath)
#include "tst_e2e_windowdeath.moc"
