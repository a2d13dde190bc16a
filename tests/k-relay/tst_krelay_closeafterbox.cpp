// The plug-in's window closed by its title bar after a message box: one
// click, hosted (the window hides) and stand-alone (the program ends).

#include "CustomMegBox.h"
#include "CustomMessageBox.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"

#include <kvwidgets/TitleBar.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace krelay;

namespace {

constexpr int Bound = 20000;

// A user's click: the pointer moves onto the widget and presses there,
// through its window as a pointer's events go.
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

// A real box over the window, in its own loop, answered once it shows.
bool answerBox(QWidget* parent, const QString& how)
{
    QTimer look;
    look.setInterval(5);
    bool answered = false;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<CustomMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        look.stop();
        answered = true;
        if (how == QLatin1String("button")) {
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->isVisible()) {
                    userClick(button);
                    return;
                }
            }
        }
        QTest::keyClick(box->windowHandle(), how == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
    });
    look.start();
    bool done = false;
    QTimer::singleShot(0, parent, [&] {
        CustomMegBox::informationMessageBox(parent, QStringLiteral("提示"), QStringLiteral("设置成功！"),
                                            QStringLiteral("确定"));
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, Bound) && answered;
}

} // namespace

class TestKRelayCloseAfterBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneClickCloses_data();
    void oneClickCloses();
};

void TestKRelayCloseAfterBox::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    KRelayGlobals::setOnline(false);
}

void TestKRelayCloseAfterBox::oneClickCloses_data()
{
    QTest::addColumn<bool>("standalone");
    QTest::addColumn<QString>("how");
    for (const char* how : {"button", "return", "escape"})
        QTest::newRow(qPrintable(QStringLiteral("hosted %1").arg(how))) << false << how;
    // Last: the program's end, once asked for, stays asked for in this process.
    QTest::newRow("stand-alone button") << true << "button";
}

void TestKRelayCloseAfterBox::oneClickCloses()
{
    QFETCH(bool, standalone);
    QFETCH(QString, how);
    qApp->setProperty("ExitCmd", QVariant());
    KRelayMainWindow window({}, standalone, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(answerBox(&window, how));
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, Bound));

    userClick(window.getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton));
    QCoreApplication::processEvents();
    QVERIFY2(!window.isVisible(), "one click on the title bar's close left the window open");
    QCOMPARE(qApp->property("ExitCmd").toString(), standalone ? QStringLiteral("-ExitKRelay") : QString());
}

QTEST_MAIN(TestKRelayCloseAfterBox)
#include "tst_krelay_closeafterbox.moc"
