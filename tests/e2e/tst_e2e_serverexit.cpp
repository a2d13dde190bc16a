// The communication server killed while the operator works, end to end as
// the operator meets it: the start window's online design on the rig's
// sending card, the send from the ribbon, the server killed by its pid
// meanwhile. The send ends with its one failure, then the one question
// comes on top of what the operator sees; after the answer the main window
// is hidden and the start window says "服务已退出". The start window's
// refresh and the main window's Reconnect each start the server again, the
// next send reaches the rig, and each further exit is announced again.

#include "SendTestSupport.h"
#include "StartWindowSupport.h"
#include "RibbonTestSupport.h"

#include "AppConstants.h"
#include "AddHotBackUpInfo.h"
#include "ComboBoxEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "TableWidgetCustom.h"
#include "AppGuider.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CreateProjectForm.h"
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
#include "TreeItem.h"
#include "TreeViewEx.h"

#include <QApplication>
#include <QtTest>

using sendtest::Bound;

namespace {

constexpr int Cards = 4;
const QString ExitQuestion = QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？");

void check(const char* what)
{
    qInfo("check: %s", what);
}

// What the operator saw of each box: its text, and whether it was the
// window on top where it was shown (or the active one), with the window it
// was parented to.
struct Seen
{
    QString text;
    bool onTop = false;
    QWidget* over = nullptr;
};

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

private:
    bool openOnlineDesign();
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
    QList<Seen> m_seen;
    ModalSeam::DialogAnswerer m_previous;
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
    m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        if (auto* form = qobject_cast<CreateProjectForm*>(dialog)) {
            // The operator ticks the delivered type in the wizard's tree.
            for (TreeViewEx* tree : form->findChildren<TreeViewEx*>()) {
                for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                    for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                        QTreeWidgetItem* item = tree->topLevelItem(i)->child(j);
                        TreeItem* row = tree->treeItemOf(item);
                        item->setCheckState(0, row && row->getCabinetData() == sendtest::Bench::deliveredType()
                                                   ? Qt::Checked
                                                   : Qt::Unchecked);
                    }
                }
            }
            form->setAutoLineChecked(false);
            form->accept();
            return form->result();
        }
        Seen seen;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                seen.text = label->text();
        }
        seen.over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QCoreApplication::processEvents();
        seen.onTop = QApplication::topLevelAt(dialog->mapToGlobal(dialog->rect().center())) == dialog
                     || QApplication::activeWindow() == dialog;
        seen.onTop = seen.onTop && seen.over && seen.over->isVisible();
        m_seen << seen;
        // "否": no save.
        return seen.text == ExitQuestion ? 0 : 1;
    });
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
    ModalSeam::setDialogAnswerer(m_previous);
    SystemConfigManager::deleteInstance();
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

bool TestEndToEndServerExit::openOnlineDesign()
{
    // The start window lists the rig's card first: the design is laid on it.
    const bool listed =
        QTest::qWaitFor([this] { return StartWindow::portRow(m_guider.get(), QStringLiteral("COM3")); }, 30000);
    if (!listed)
        return false;
    m_guider->slot_newOnLine();
    const bool shown = QTest::qWaitFor(
        [this] { return m_window->isVisible() && !DeviceDataAdapter::getInstance()->isUpdating(); }, Bound);
    const int cabinets = m_window->currentScene() ? m_window->currentScene()->cabinetsInScene().size() : -1;
    if (!shown || cabinets <= 0) {
        qWarning("design: shown %d, %d cabinets, %s", shown, cabinets, qPrintable(m_window->statusText()));
        return false;
    }
    // Every cabinet selected and wired by the first pattern button.
    for (CabinetControl* item : m_window->currentScene()->cabinetsInScene())
        item->setSelected(true);
    m_window->widgets().lineButtons().first()->click();
    return true;
}

bool TestEndToEndServerExit::sendFromTheRibbon(const QString& expected)
{
    m_seen.clear();
    AdapterTest::clearRequestLog();
    KvToolButton* send = m_window->widgets().editToolWidget()->getSendBtn();
    if (!send || !send->isEnabled())
        return false;
    QTest::mouseClick(send, Qt::LeftButton);
    if (!sendtest::waitIdle(m_window.get(), 60000))
        return false;
    return QTest::qWaitFor([&] { return !m_seen.isEmpty(); }, 5000) && m_seen.size() == 1
        && m_seen.first().text == expected && answeredWrites() > 0;
}

bool TestEndToEndServerExit::killAndAnswer(int* questions)
{
    m_folder.killServers();
    if (!m_folder.servers().isEmpty())
        return false;
    const bool asked = QTest::qWaitFor(
        [this] {
            for (const Seen& s : qAsConst(m_seen)) {
                if (s.text == ExitQuestion)
                    return true;
            }
            return false;
        },
        120000);
    *questions = 0;
    for (const Seen& s : qAsConst(m_seen))
        *questions += s.text == ExitQuestion ? 1 : 0;
    const bool back = asked && QTest::qWaitFor([this] { return !m_window->isVisible() && m_guider->isVisible(); }, 10000);
    if (!back)
        qWarning("after the question: main window %d, start window %d", m_window->isVisible(), m_guider->isVisible());
    return back;
}

void TestEndToEndServerExit::serverKilledDuringTheSend()
{
    QVERIFY2(openOnlineDesign(), qPrintable(m_guider->statusText()));
    QVERIFY(!m_guider->isVisible());
    check("the start window's online design opened the main window on the rig's card");

    m_seen.clear();
    QTest::mouseClick(m_window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(m_window->sendJob()->isSendRunning());
    int questions = 0;
    QVERIFY2(killAndAnswer(&questions), qPrintable(QString::number(m_seen.size())));
    QVERIFY(!m_window->sendJob()->isSendRunning());
    QStringList texts;
    for (const Seen& s : qAsConst(m_seen))
        texts << s.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("屏体信息发送失败!"), ExitQuestion}));
    const Seen& question = m_seen.last();
    QVERIFY2(question.onTop, qPrintable(question.over ? question.over->metaObject()->className() : "none"));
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
    m_seen.clear();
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
    m_seen.clear();
    QTest::mouseClick(reconnect, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder.servers().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->processingDialog()->isVisible(), 60000);
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    QVERIFY(m_guider->isServerConnected());
    QVERIFY(m_window->isServerConnected());
    QVERIFY(sendFromTheRibbon(QStringLiteral("屏体信息发送成功!")));
    check("the main window's Reconnect started the server, both windows say connected, the next send reached the rig");

    m_seen.clear();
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

    m_seen.clear();
    table->applyButton()->click();
    int questions = 0;
    QVERIFY(killAndAnswer(&questions));
    QCOMPARE(questions, 1);
    QCOMPARE(m_seen.size(), 2);
    QVERIFY2(m_seen.first().text.contains(QStringLiteral("失败")), qPrintable(m_seen.first().text));
    const Seen& question = m_seen.last();
    QVERIFY2(question.onTop, qPrintable(question.over ? question.over->metaObject()->className() : "none"));
    QCOMPARE(question.over, static_cast<QWidget*>(table.data()));
    QVERIFY(!table || !table->isVisible());
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已退出"));
    check("the apply's one failure, then the question on top of the table; then the windows gone, 服务已退出");
}

QTEST_MAIN(TestEndToEndServerExit)
#include "tst_e2e_serverexit.moc"
