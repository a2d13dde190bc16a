// The communication server killed while the operator works, end to end as
// the operator meets it: the start window's online design on the rig's
// sending card, the send from the ribbon, the server killed by its pid
// meanwhile. The send ends with its one failure, then the one question
// comes on top of what the operator sees; after the answer the main window
// is hidden and the start window says "服务已退出". The start window's
// refresh and the main window's Reconnect each start the server again, the
// next send reaches the rig, and each further exit is announced again.
// The same holds with the hot-backup table, the seam window, the
// multi-batch correction window (shown in place of the main window) and a
// receiving-card upgrade running.

#include "StartWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AppConstants.h"
#include "AddHotBackUpInfo.h"
#include "ComboBoxEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "TableWidgetCustom.h"
#include "AppGuider.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "GraphicalHotBackup.h"
#include "HotBackUpDialog.h"
#include "KvToolButton.h"
#include "ProgramFolder.h"
#include "ScreenInfPublisher.h"
#include "ScreenSendJob.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "FirmwareJob.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchJob.h"
#include "PacedWait.h"
#include "SeamAdjustMainWidget.h"
#include "SeamDataControl.h"
#include "SeamWindowJob.h"
#include "fixtures/FirmwareTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

// One card behind each cabinet of the start window's 5 x 5 online design:
// the multi-batch start reads every wired card.
constexpr int Cards = 25;
void check(const char* what)
{
    qInfo("check: %s", what);
}

// Writes answered by the rig's sending card since the log was cleared.
int answeredWrites()
{
    int n = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        n += (e.request.portName == QLatin1String("COM3") && e.request.isWrite() && e.answered()) ? 1 : 0;
    return n;
}

} // namespace

class TestEndToEndServerExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void serverKilledDuringTheSend();
    void refreshAndReconnectBringItBack();
    void serverKilledDuringTheHotBackupApply();
    void serverKilledDuringTheSeamSolidify();
    void serverKilledDuringTheMultiBatchRun();
    void serverKilledDuringTheFirmwareUpgrade();

private:
    bool openOnlineDesign();
    // After the kill: the operation's one failure, then the one question
    // on top (over the window given, when given), the main window gone.
    void oneFailureThenTheQuestion(int questions, QWidget* over);
    // The last box is the exit question, on top (over the window given,
    // when given); afterwards only the start window is shown.
    void oneQuestionOnTop(QWidget* over);
    bool sendFromTheRibbon(const QString& expected);
    // Kills the server and waits for the question and the start window.
    bool killAndAnswer(int* questions);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    std::unique_ptr<AppGuider> m_guider;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StartWindow::Operator> m_operator;
};

void TestEndToEndServerExit::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    ScreenSendJob::setSendStageTimeoutMs(8000);
    // The start window works from the rig's program folder: it starts the
    // server there, as the program does at its start.
    ProgramFolder::setPath(m_folder.path());
    m_operator = std::make_unique<StartWindow::Operator>(sendtest::Bench::deliveredType());
    // The operator reads each result for a while: the exit question waits
    // for that instead of coming over the box being read.
    m_operator->readMs = 300;
    m_guider = std::make_unique<AppGuider>();
    m_guider->setProjectFolder(m_projects.path());
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(!m_folder.servers().isEmpty());
    m_window = std::make_unique<MainWindow>(m_guider->publisher());
    m_window->attachStartWindow(m_guider.get());
    m_guider->show();
    check("the start window started the server of its folder and registered");
}

void TestEndToEndServerExit::cleanupTestCase()
{
    m_window.reset();
    m_guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    m_operator.reset();
    SystemConfigManager::deleteInstance();
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

bool TestEndToEndServerExit::openOnlineDesign()
{
    return StartWindow::openOnlineDesign(m_guider.get(), m_window.get(), QStringLiteral("COM3"), Bound);
}

bool TestEndToEndServerExit::sendFromTheRibbon(const QString& expected)
{
    m_operator->boxes.clear();
    AdapterTest::clearRequestLog();
    KvToolButton* send = m_window->widgets().editToolWidget()->getSendBtn();
    if (!send || !send->isEnabled())
        return false;
    QTest::mouseClick(send, Qt::LeftButton);
    if (!sendtest::waitIdle(m_window.get(), 60000))
        return false;
    return QTest::qWaitFor([&] { return !m_operator->boxes.isEmpty(); }, 5000) && m_operator->boxes.size() == 1
        && m_operator->boxes.first().text == expected && answeredWrites() > 0;
}

bool TestEndToEndServerExit::killAndAnswer(int* questions)
{
    return StartWindow::killAndAnswer(
        *m_operator, [this] { m_folder.killServers(); }, m_guider.get(), m_window.get(), questions);
}

void TestEndToEndServerExit::serverKilledDuringTheSend()
{
    QVERIFY2(openOnlineDesign(), qPrintable(m_guider->statusText()));
    QVERIFY(!m_guider->isVisible());
    check("the start window's online design opened the main window on the rig's card");

    m_operator->boxes.clear();
    QTest::mouseClick(m_window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(m_window->sendJob()->isSendRunning());
    int questions = 0;
    QVERIFY2(killAndAnswer(&questions), qPrintable(QString::number(m_operator->boxes.size())));
    QVERIFY(!m_window->sendJob()->isSendRunning());
    QStringList texts;
    for (const StartWindow::Seen& s : qAsConst(m_operator->boxes))
        texts << s.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("屏体信息发送失败!"), StartWindow::ExitQuestion}));
    const StartWindow::Seen& question = m_operator->boxes.last();
    QVERIFY2(question.onTop, qPrintable(question.over ? question.over->metaObject()->className() : "none"));
    QVERIFY(!question.overAnother);
    QVERIFY(question.over != m_guider.get());
    check("the send ended with its one failure, then the one question came on top of the main window");
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
    QVERIFY(!m_guider->isServerConnected());
    QVERIFY(!m_window->isServerConnected());
    check("after \"否\" the main window is hidden, the start window shown with 服务已退出");
}

void TestEndToEndServerExit::refreshAndReconnectBringItBack()
{
    // The start window's refresh.
    QToolButton* refresh = StartWindow::deviceListRefresh(m_guider.get());
    QVERIFY(refresh);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(openOnlineDesign());
    QVERIFY(m_window->isServerConnected());
    QVERIFY(sendFromTheRibbon(QStringLiteral("屏体信息发送成功!")));
    check("the start window's refresh started the server; the next send reached the rig");

    // A second exit is announced like the first.
    m_operator->boxes.clear();
    int questions = 0;
    QVERIFY(killAndAnswer(&questions));
    QCOMPARE(questions, 1);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
    check("the second exit was announced: one question, the main window hidden");

    // The main window's Reconnect, in the window opened again on its design.
    m_window->show();
    m_window->activateWindow();
    KvToolButton* reconnect = m_window->widgets().deviceToolWidget()->getReconnectBtn();
    QVERIFY(reconnect);
    m_operator->boxes.clear();
    QTest::mouseClick(reconnect, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->processingDialog()->isVisible(), 60000);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(m_window->isServerConnected());
    QVERIFY(sendFromTheRibbon(QStringLiteral("屏体信息发送成功!")));
    check("the main window's Reconnect started the server, both windows say connected, the next send reached the rig");

    m_operator->boxes.clear();
    QVERIFY(killAndAnswer(&questions));
    QCOMPARE(questions, 1);
    check("the exit after the Reconnect was announced again");
}

// The hot-backup table open on its own window, Apply pressed, the server
// killed: the apply's one failure, then the question on top of the table
// (the modal window the operator sees), and both windows gone after it.
void TestEndToEndServerExit::serverKilledDuringTheHotBackupApply()
{
    QTest::mouseClick(StartWindow::deviceListRefresh(m_guider.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QVERIFY(openOnlineDesign());
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    m_window->slot_hotBackClicked();
    auto* editor = m_window->findChild<GraphicalHotBackup*>();
    QVERIFY(editor && editor->isVisible());
    QVERIFY(QMetaObject::invokeMethod(editor, "slot_modeSwitchBtnClicked"));
    QPointer<HotBackUpDialog> table = m_window->widgets().hotBackUpDialog();
    QVERIFY(table && table->isVisible());
    table->portBox()->setCurrentText(QStringLiteral("COM3"));
    table->addButton()->click();
    AddHotBackUpInfo* add = table->addDialog();
    QVERIFY(add);
    add->masterCardBox()->setValue(1);
    add->masterPortBox()->setValue(1);
    add->backupCardBox()->setValue(1);
    add->backupPortBox()->setValue(2);
    add->accept();
    add->reject();
    QCOMPARE(table->table()->rowCount(), 1);
    check("the hot-backup table is open on COM3 with one pair");

    m_operator->boxes.clear();
    table->applyButton()->click();
    int questions = 0;
    QVERIFY(killAndAnswer(&questions));
    oneFailureThenTheQuestion(questions, table);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!table || !table->isVisible());
    check("the apply's one failure, then the question on top of the table; then the windows gone, 服务已退出");
}

void TestEndToEndServerExit::oneFailureThenTheQuestion(int questions, QWidget* over)
{
    QCOMPARE(questions, 1);
    QStringList texts;
    for (const StartWindow::Seen& s : qAsConst(m_operator->boxes))
        texts << s.text;
    // Questions of the operation itself may come first ("是否固化？"); some
    // windows still have English source texts ("Solid failure!").
    const QRegularExpression failure(QStringLiteral("失败|failure"), QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(texts.size() >= 2 && texts.at(texts.size() - 2).contains(failure) && texts.filter(failure).size() == 1,
             qPrintable(texts.join(QLatin1Char('|'))));
    oneQuestionOnTop(over);
}

void TestEndToEndServerExit::oneQuestionOnTop(QWidget* over)
{
    const StartWindow::Seen& question = m_operator->boxes.last();
    QCOMPARE(question.text, StartWindow::ExitQuestion);
    QVERIFY2(question.onTop, qPrintable(question.over ? question.over->metaObject()->className() : "none"));
    QVERIFY(!question.overAnother);
    if (over)
        QCOMPARE(question.over, over);
    QVERIFY(!m_window->isVisible());
    // Every working window gone: the start window is the one shown.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() == Qt::Window)
            QVERIFY2(top == m_guider.get(), top->metaObject()->className());
    }
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
}

// The seam window open on the design, its solidify pressed, the server
// killed: the solidify's one failure, then the question on top, and the
// seam window gone with the main window.
void TestEndToEndServerExit::serverKilledDuringTheSeamSolidify()
{
    QTest::mouseClick(StartWindow::deviceListRefresh(m_guider.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QVERIFY(openOnlineDesign());
    KvToolButton* aperture = m_window->widgets().deviceToolWidget()->getApertureBtn();
    QVERIFY(aperture && aperture->isEnabled());
    QTest::mouseClick(aperture, Qt::LeftButton);
    QPointer<SeamAdjustMainWidget> seam = m_window->widgets().seamWindowJob()->window();
    QVERIFY(seam && seam->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(seam->screenCount() > 0 && seam->control(0) && seam->control(0)->isInitialized()
                                 && !seam->waitDialog()->isVisible(),
                             Bound);
    check("the seam window is open on the design");

    m_operator->boxes.clear();
    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    int questions = 0;
    QVERIFY(killAndAnswer(&questions));
    oneFailureThenTheQuestion(questions, nullptr);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!seam || !seam->isVisible());
    check("the solidify's one failure, then the question on top; then the seam window gone, 服务已退出");
}

// The multi-batch correction window open from the ribbon on the sent
// design (it replaces the main window), its Solid pressed, the server
// killed: the solidify's one failure, then the question on top of the
// correction window, and every working window gone after it.
void TestEndToEndServerExit::serverKilledDuringTheMultiBatchRun()
{
    QTest::mouseClick(StartWindow::deviceListRefresh(m_guider.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QVERIFY(openOnlineDesign());
    QVERIFY(sendFromTheRibbon(QStringLiteral("屏体信息发送成功!")));
    // The cards' own averaging and settling times run at once here.
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    m_operator->dialogOfItsOwn = [job](QDialog* dialog) {
        auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
        if (!start)
            return -1;
        start->slot_manualAdjustRadioButtonClicked();
        start->slot_oKButtonClicked();
        const bool opened = QTest::qWaitFor([job] { return job->window() && job->window()->isVisible(); }, Bound);
        return opened ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m_operator->boxes.clear();
    QTest::mouseClick(m_window->widgets().deviceToolWidget()->getMultiBatchBtn(), Qt::LeftButton);
    m_operator->dialogOfItsOwn = {};
    QPointer<MultiBatchAdjustMainWidget> correction = job->window();
    QVERIFY2(correction && correction->isVisible(),
             qPrintable(m_operator->boxes.isEmpty() ? QString() : m_operator->boxes.first().text));
    QVERIFY(!m_window->isVisible());
    check("the ribbon's multi-batch start opened the correction window in place of the main window");

    m_operator->boxes.clear();
    QTest::mouseClick(correction->solidButton(), Qt::LeftButton);
    int questions = 0;
    const bool answered = killAndAnswer(&questions);
    PacedWait::setHandler({});
    QVERIFY(answered);
    oneFailureThenTheQuestion(questions, correction);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!correction || !correction->isVisible());
    check("the solidify's one failure, then the question on top of the correction window; then every working "
          "window gone, 服务已退出");
}

// A receiving-card package chosen for a cabinet of the design from its
// pane's upgrade button, the server killed while it loads: the upgrade's
// one failure in the status bar, then the question on top of the main
// window, and the main window gone after it.
void TestEndToEndServerExit::serverKilledDuringTheFirmwareUpgrade()
{
    QTest::mouseClick(StartWindow::deviceListRefresh(m_guider.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QVERIFY(openOnlineDesign());
    QTemporaryDir work;
    const QString package = work.filePath(QStringLiteral("package"));
    const QByteArray fpga = FirmwareTest::programImage(60000, QByteArray::fromHex("02000001"), "new FPGA", 11);
    const QByteArray mcu = FirmwareTest::programImage(1101, QByteArray::fromHex("02000002"), "new MCU", 61);
    QVERIFY(FirmwareTest::writePackage(package, FirmwareTest::cardPackage(),
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&package](const ModalSeam::FileQuestion&) { return package; });
    ScreenScene* scene = m_window->currentScene();
    scene->clearSelection();
    scene->cabinetsInScene().first()->setSelected(true);
    QCoreApplication::processEvents();
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    auto* upgrade = frame->findChild<QPushButton*>(QStringLiteral("rightTabUploadBtn"));
    QVERIFY(upgrade);
    QStringList statusAtTheQuestion;
    m_operator->onBox = [&](const StartWindow::Seen& seen) {
        if (seen.text == StartWindow::ExitQuestion)
            statusAtTheQuestion << m_window->statusText();
    };
    m_operator->boxes.clear();
    upgrade->click();
    ModalSeam::setFileAnswerer(previous);
    QVERIFY2(m_window->firmwareJob()->isBusy(), qPrintable(m_window->statusText()));
    check("the upgrade runs on the design's first cabinet");
    int questions = 0;
    const bool answered = killAndAnswer(&questions);
    m_operator->onBox = {};
    QVERIFY(answered);
    QCOMPARE(questions, 1);
    QCOMPARE(m_operator->boxes.size(), 1);
    QCOMPARE(statusAtTheQuestion.size(), 1);
    QVERIFY2(statusAtTheQuestion.first().startsWith(QStringLiteral("接收卡固件程序更新失败")),
             qPrintable(statusAtTheQuestion.first()));
    QVERIFY(!m_window->firmwareJob()->isBusy());
    oneQuestionOnTop(m_window.get());
    check("the upgrade's one failure, then the question on top of the main window; then the window gone, 服务已退出");
}

QTEST_MAIN(TestEndToEndServerExit)
#include "tst_e2e_serverexit.moc"
