// The title bar's close after a message box: one click closes the window,
// whichever way the box went (its button, Return, Escape, its own close),
// whoever opened it.

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "CustomMegBox.h"
#include "CustomMessageBox.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "HotBackUpDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "SeamAdjustMainWidget.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"

#include <kvwidgets/TitleBar.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using sendtest::Bound;

namespace {

// A user's click: the pointer moves onto the widget and presses there, the
// events going through its window as a pointer's do.
void userClick(QWidget* widget)
{
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    const QPoint at = widget->mapTo(top, widget->rect().center());
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

QString describe()
{
    QStringList s;
    s << QStringLiteral("active=%1").arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "null");
    s << QStringLiteral("modal=%1").arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : "null");
    s << QStringLiteral("focusWindow=%1").arg(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName() : "null");
    s << QStringLiteral("grabber=%1").arg(QWidget::mouseGrabber() ? QWidget::mouseGrabber()->objectName() : "null");
    return s.join(' ');
}

// Answers the real message boxes as a user does, each once it shows.
class UserAnswers
{
public:
    explicit UserAnswers(QString how)
        : m_how(std::move(how))
    {
        m_look.setInterval(5);
        QObject::connect(&m_look, &QTimer::timeout, [this] { look(); });
        m_look.start();
    }

    QStringList texts;

private:
    void look()
    {
        auto* box = qobject_cast<CustomMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_answered || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        m_answered = box;
        QStringList shown;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << label->text();
        texts << shown.value(shown.size() - 1);
        qInfo() << "box up" << texts.last() << describe();
        if (m_how.startsWith(QLatin1String("button"))) {
            // "button": the box's last button; "button:<caption>": that one.
            const QString caption = m_how.section(QLatin1Char(':'), 1);
            QPushButton* chosen = nullptr;
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (!b->isVisible())
                    continue;
                if (caption.isEmpty() ? (!chosen || b->mapToGlobal(QPoint()).x() > chosen->mapToGlobal(QPoint()).x())
                                      : b->text() == caption)
                    chosen = b;
            }
            userClick(chosen);
        } else if (m_how == "cross") {
            userClick(box->findChild<QToolButton*>(QStringLiteral("toolButton")));
        } else {
            QTest::keyClick(box->windowHandle(), m_how == "return" ? Qt::Key_Return : Qt::Key_Escape);
        }
    }

    QString m_how;
    QTimer m_look;
    QPointer<CustomMessageBox> m_answered;
};

} // namespace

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
};

void TestCloseAfterBox::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
}

void TestCloseAfterBox::cleanup()
{
    m_bench.detach();
    sendtest::clearMonitorCommand();
}

void TestCloseAfterBox::cleanupTestCase()
{
    m_bench.detach();
    SystemConfigManager::deleteInstance();
}

void TestCloseAfterBox::oneClickClosesAfterABox_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("how");
    for (const char* road : {"solidify", "queued"})
        for (const char* how : {"button", "return", "escape"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(road, how))) << road << how;
    for (const char* how : {"button", "return", "escape"})
        QTest::newRow(qPrintable(QStringLiteral("seam window %1").arg(how))) << "seam window" << how;
    QTest::newRow("tip cross") << "tip" << "cross";
    QTest::newRow("question cancel") << "question" << "button:取消";
    QTest::newRow("question escape") << "question" << "escape";
}

void TestCloseAfterBox::oneClickClosesAfterABox()
{
    QFETCH(QString, road);
    QFETCH(QString, how);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* w = m_bench.design(4, 3, 0);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    qInfo() << "start" << describe();
    {
        UserAnswers answers(how);
        if (road == "solidify") {
            userClick(w->widgets().editToolWidget()->getSolidifyBtn());
            QVERIFY(QTest::qWaitFor([&] { return !answers.texts.isEmpty() && !w->sendJob()->isSolidifyRunning(); }, Bound));
        } else if (road == "question") {
            w->on_notifyAddTable(0);
            QVERIFY(w->isProjectModified());
            userClick(w->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton));
            QVERIFY(w->isVisible());
        } else if (road == "seam window") {
            // As the ribbon opens it: over the main window, modal, not waited for.
            auto* seam = new SeamAdjustMainWidget(w);
            seam->setMonitorRelease([] {});
            seam->setWindowModality(Qt::ApplicationModal);
            seam->show();
            QVERIFY(QTest::qWaitForWindowExposed(seam));
            bool done = false;
            QTimer::singleShot(0, seam, [&] {
                CustomMegBox::informationMessageBox(seam, QStringLiteral("提示"), QStringLiteral("固化成功！"),
                                                    QStringLiteral("确定"));
                done = true;
            });
            QVERIFY(QTest::qWaitFor([&] { return done; }, Bound));
            userClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton));
            QVERIFY(QTest::qWaitFor([&] { return !seam->isVisible(); }, Bound));
        } else if (road == "tip") {
            bool done = false;
            QTimer::singleShot(0, w, [&] {
                CustomMegBox::tipMessageBox(w, QStringLiteral("提示"), QStringLiteral("固化成功！"), false,
                                            QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), true, 64, 64,
                                            64);
                done = true;
            });
            QVERIFY(QTest::qWaitFor([&] { return done; }, Bound));
        } else {
            bool done = false;
            QTimer::singleShot(0, w, [&] {
                CustomMegBox::informationMessageBox(w, QStringLiteral("提示"), QStringLiteral("固化成功！"),
                                                    QStringLiteral("确定"));
                done = true;
            });
            QVERIFY(QTest::qWaitFor([&] { return done; }, Bound));
        }
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, Bound));
        qInfo() << "boxes" << answers.texts;
    }
    qInfo() << "box gone" << describe();

    QToolButton* close = w->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton);
    UserAnswers atClose(QStringLiteral("button:不保存"));
    userClick(close);
    QCoreApplication::processEvents();
    qInfo() << "after one click" << describe() << "visible" << w->isVisible() << "boxes" << atClose.texts;
    QVERIFY2(!w->isVisible(), "one click on the title bar's close left the window open");
}

void TestCloseAfterBox::oneClickClosesAToolWindowAfterABox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    for (const char* window : {"seam", "multi-batch", "hot backup"})
        for (const char* how : {"button", "return", "escape"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(window, how))) << window << how;
}

void TestCloseAfterBox::oneClickClosesAToolWindowAfterABox()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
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
    {
        UserAnswers answers(how);
        bool done = false;
        QTimer::singleShot(0, tool.get(), [&] {
            CustomMegBox::informationMessageBox(tool.get(), QStringLiteral("提示"), QStringLiteral("固化成功！"),
                                                QStringLiteral("确定"));
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done; }, Bound));
        QCOMPARE(answers.texts.size(), 1);
    }
    qInfo() << "box gone" << describe();
    UserAnswers atClose(QStringLiteral("escape"));
    userClick(close);
    QCoreApplication::processEvents();
    qInfo() << "after one click" << describe() << "visible" << tool->isVisible() << "boxes" << atClose.texts;
    QVERIFY2(!tool->isVisible(), "one click on the title bar's close left the window open");
}

QTEST_MAIN(TestCloseAfterBox)
#include "tst_mainwindow_closeafterbox.moc"
