// The title bar's close after a message box: one click closes the window,
// whichever way the box went (its button, Return, Escape, its own close),
// whoever opened it.

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"
#include "fixtures/UserBoxAnswers.h"

#include "CustomMegBox.h"
#include "EditToolWidget.h"
#include "HotBackUpDialog.h"
#include "MainWindow.h"
#include "MultiBatchAdjustMainWidget.h"
#include "ProgramFolder.h"
#include "SeamAdjustMainWidget.h"
#include "SystemConfigManager.h"

#include <kvwidgets/TitleBar.h>

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using sendtest::Bound;

using boxtest::UserAnswers;
using boxtest::userClick;

// Runs a window through one message box, then gives its title bar's close a single click and
// checks that the window is hidden. Data rows pair the way the box comes up with the way it is
// dismissed. Main window rows use a fresh window on the rig for solidify and otherwise share one
// plain window, so the state a row leaves in that window carries into the next, and row order
// matters. Tool window rows build their own window each time.
class TestCloseAfterBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void oneClickClosesAfterABox_data();
    void oneClickClosesAfterABox();
    void oneClickClosesAToolWindowAfterABox_data();
    void oneClickClosesAToolWindowAfterABox();

private:
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
    // Built by the first row that does not need the rig, then kept until cleanupTestCase() so that
    // later rows reuse it.
    std::unique_ptr<MainWindow> m_plain;
};

void TestCloseAfterBox::initTestCase()
{
    QVERIFY(sendtest::setUpProgram(m_env, m_config, QStringLiteral(TESSMATE_BIN_DIR)));
}

void TestCloseAfterBox::cleanup()
{
    // Runs after rows that never attached a rig as well; detach() copes with an empty bench. For
    // the solidify row it also destroys the main window, which the bench owns.
    m_bench.detach();
    sendtest::clearMonitorCommand();
}

void TestCloseAfterBox::cleanupTestCase()
{
    // Both main windows go before the configuration singleton is deleted, so neither outlives it.
    m_plain.reset();
    m_bench.detach();
    SystemConfigManager::deleteInstance();
}

void TestCloseAfterBox::oneClickClosesAfterABox_data()
{
    // The road picks the branch that brings up the box. "result" has no branch of its own and
    // takes the final else.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("how");
    // The ribbon's solidify on the rig, its "固化成功！" clicked away.
    QTest::newRow("solidify, its button") << "solidify"
                                          << "button";
    // A job's result box, as the jobs open theirs: from the event loop.
    for (const char* how : {"button", "return", "escape"})
        QTest::newRow(qPrintable(QStringLiteral("result, %1").arg(how))) << "result" << how;
    QTest::newRow("tip box, its own close") << "tip"
                                            << "cross";
    QTest::newRow("seam window's box") << "seam window"
                                       << "button";
    // The close's own save question, given up: the next click asks again.
    // Last: the project stays changed.
    QTest::newRow("save question, 取消") << "question"
                                         << "button:取消";
    QTest::newRow("save question, escape") << "question"
                                           << "escape";
}

void TestCloseAfterBox::oneClickClosesAfterABox()
{
    QFETCH(QString, road);
    QFETCH(QString, how);
    MainWindow* w = nullptr;
    if (road == "solidify") {
        QVERIFY(m_bench.attach(sendtest::rigText(12)));
        w = m_bench.design(4, 3, 0);
        QVERIFY(w);
    } else {
        // One window, closed and shown again, as the start window does.
        if (!m_plain)
            m_plain = std::make_unique<MainWindow>(nullptr);
        w = m_plain.get();
        // The previous row's last click hid the shared window, so it has to be shown again before
        // it can be clicked.
        w->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (road == "solidify") {
        // In place before the click, so that the box finds its answer when it opens. The scope
        // ends it before the answers for the final close are set up.
        UserAnswers answers(how);
        userClick(w->widgets().editToolWidget()->getSolidifyBtn());
        // Both conditions are needed: the job also counts as not running before it has started,
        // and a recorded text alone does not show that it has ended.
        QVERIFY(QTest::qWaitFor([&] { return !answers.texts.isEmpty() && !w->sendJob()->isSolidifyRunning(); }, Bound));
        QCOMPARE(answers.texts, QStringList{QStringLiteral("固化成功！")});
    } else if (road == "question") {
        UserAnswers answers(how);
        // Changes the project so that the close has something to ask about.
        w->on_notifyAddTable(0);
        QVERIFY(w->isProjectModified());
        userClick(w->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton));
        QCOMPARE(answers.texts, QStringList{QStringLiteral("是否保存当前项目？")});
        // Giving up the question must cancel the close. The second click below then has to ask
        // once more, so this road sees the question twice in all.
        QVERIFY(w->isVisible());
    } else if (road == "tip") {
        UserAnswers answers(how);
        bool done = false;
        // Opened from the event loop, which the wait below runs. The flag is set after the call
        // returns, so the wait ends when the box is finished, not when it appears.
        QTimer::singleShot(0, w, [&] {
            CustomMegBox::tipMessageBox(
                w, QStringLiteral("提示"), QStringLiteral("发送数据未固化，固化至用户区还是工厂区？"), false,
                QStringLiteral("用户区"), QStringLiteral("工厂区"), QStringLiteral("关闭不固化"), true, 64, 64, 80);
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done; }, Bound));
        QCOMPARE(answers.texts.size(), 1);
    } else if (road == "seam window") {
        // As the ribbon opens it: over the main window, modal, not waited for.
        auto* seam = new SeamAdjustMainWidget(w);
        seam->setMonitorRelease([] {});
        // Set before show(), because Qt does not apply a modality change to a window that is
        // already visible.
        seam->setWindowModality(Qt::ApplicationModal);
        seam->show();
        QVERIFY(QTest::qWaitForWindowExposed(seam));
        QCOMPARE(
            boxtest::informAndAnswer(seam, QStringLiteral("亮暗线调节数据保存成功。"), QStringLiteral("关闭"), how),
            QStringList{QStringLiteral("亮暗线调节数据保存成功。")});
        userClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton));
        // While this modal window is visible it blocks input to the main window, so the final
        // click has to wait for it to go.
        QVERIFY(QTest::qWaitFor([&] { return !seam->isVisible(); }, Bound));
    } else {
        QCOMPARE(boxtest::informAndAnswer(w, QStringLiteral("更新参数成功。"), QStringLiteral("确定"), how),
                 QStringList{QStringLiteral("更新参数成功。")});
    }
    // A modal widget still open would swallow the click below, and the failure would then say
    // nothing about the close itself.
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, Bound));

    // One click: the window goes, after its save question where the
    // project changed ("不保存").
    UserAnswers atClose(QStringLiteral("button:不保存"));
    userClick(w->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton));
    // One pass over the pending events instead of a bounded wait: the single click must be enough
    // by itself.
    QCoreApplication::processEvents();
    QVERIFY2(!w->isVisible(), "one click on the title bar's close left the window open");
    // Outside the question road no box may appear, which also requires that earlier rows left the
    // shared project unchanged.
    QCOMPARE(atClose.texts, road == "question" ? QStringList{QStringLiteral("是否保存当前项目？")} : QStringList());
}

void TestCloseAfterBox::oneClickClosesAToolWindowAfterABox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    // Three windows by three ways give nine rows, such as "hot backup escape".
    for (const char* window : {"seam", "multi-batch", "hot backup"})
        for (const char* how : {"button", "return", "escape"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(window, how))) << window << how;
}

void TestCloseAfterBox::oneClickClosesAToolWindowAfterABox()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    // Owns the tool window through its base class. The close button is fetched in each branch,
    // where the concrete type with its title bar accessor is still known.
    std::unique_ptr<QWidget> tool;
    QAbstractButton* close = nullptr;
    if (window == "seam") {
        auto* seam = new SeamAdjustMainWidget;
        tool.reset(seam);
        close = seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton);
    } else if (window == "multi-batch") {
        auto* batch = new MultiBatchAdjustMainWidget;
        tool.reset(batch);
        close = batch->getTitleBar()->titleButton(TessmateSpace::TitleBar::CloseButton);
    } else {
        auto* backup = new HotBackUpDialog({}, {});
        tool.reset(backup);
        close = backup->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton);
    }
    tool->show();
    QVERIFY(QTest::qWaitForWindowExposed(tool.get()));
    QCOMPARE(boxtest::informAndAnswer(tool.get(), QStringLiteral("保存成功！"), QStringLiteral("确定"), how),
             QStringList{QStringLiteral("保存成功！")});
    // No box is expected at this close. Should one open, Escape is its answer and its text is
    // recorded, so the comparison below fails.
    UserAnswers atClose(QStringLiteral("escape"));
    userClick(close);
    QCoreApplication::processEvents();
    QVERIFY2(!tool->isVisible(), "one click on the title bar's close left the window open");
    QCOMPARE(atClose.texts, QStringList());
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output is included after it.
QTEST_MAIN(TestCloseAfterBox)
#include "tst_mainwindow_closeafterbox.moc"
