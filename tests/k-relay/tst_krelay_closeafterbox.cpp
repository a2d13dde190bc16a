// The plug-in's window closed by its title bar after a message box: one
// click, hosted (the window hides) and stand-alone (the program ends).

#include "fixtures/UserBoxAnswers.h"

#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"

#include <kvwidgets/TitleBar.h>

#include <QApplication>
#include <QToolButton>
#include <QtTest>

using namespace krelay;

namespace {

// Upper limit in milliseconds for the box to go away; the wait returns as soon as its condition
// holds.
constexpr int Bound = 20000;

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
    // Each row closes the window it showed; Qt's own quit on the last closed window would mix with
    // the exit that the window itself asks for.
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
    // The rows share one application object, so the property is dropped first: an invalid QVariant
    // removes it, and a hosted row then reads it back as an empty string.
    qApp->setProperty("ExitCmd", QVariant());
    KRelayMainWindow window({}, standalone, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Comparing with a one-entry list demands exactly one box, with this text.
    QCOMPARE(boxtest::informAndAnswer(&window, QStringLiteral("设置成功！"), QStringLiteral("确定"), how),
             QStringList{QStringLiteral("设置成功！")});
    // A modal box that is still up blocks input to the window, and the single click below would be
    // lost to it.
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, Bound));

    boxtest::userClick(window.getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton));
    QCoreApplication::processEvents();
    QVERIFY2(!window.isVisible(), "one click on the title bar's close left the window open");
    QCOMPARE(qApp->property("ExitCmd").toString(), standalone ? QStringLiteral("-ExitKRelay") : QString());
}

QTEST_MAIN(TestKRelayCloseAfterBox)
#include "tst_krelay_closeafterbox.moc"
