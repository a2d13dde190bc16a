// The frameless bases: the title buttons of the main window act on the
// window (minimise, maximise with the restore button in its place, restore,
// close), the window title reaches the bar, and the dialog of this library
// accepts, rejects and closes as the main program's dialogs do, painted in
// the one colour of the process. Every road out of a dialog or window, the
// program's quit included, runs its closeEvent.
#include "kvwidgets/EdgelessDialog.h"
#include "kvwidgets/FramelessWindow.h"
#include "kvwidgets/TitleBar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using Kv::Widgets::TitleBar;

namespace {

// Counts the close events the window accepted.
class Window : public Kv::Widgets::FramelessWindow
{
public:
    using Kv::Widgets::FramelessWindow::FramelessWindow;
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
    }
};

// Keeps its closing in closeEvent, as the seam window does; refuses when
// told to, and hands on to the base's closeEvent when told to.
class Dialog : public Kv::Widgets::EdgelessDialog
{
public:
    int closes = 0;
    bool refuse = false;
    bool callBase = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (refuse)
            event->ignore();
        else if (callBase)
            Kv::Widgets::EdgelessDialog::closeEvent(event);
        else
            event->accept();
    }
};

// The program's quit as the application announces it.
void announceQuit()
{
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
}

bool shown(TitleBar* bar, int id)
{
    return bar->titleButton(id)->isVisibleTo(bar);
}

} // namespace

class TestKvWidgets : public QObject
{
    Q_OBJECT

private slots:
    void windowTitleButtons();
    void windowWithSystemFrame();
    void windowClosesOnQuit();
    void dialogButtons_data();
    void dialogButtons();
    void sizeGripLeavesTheButtons();
    void dialogBackground();
};

void TestKvWidgets::windowTitleButtons()
{
    Window window(true, nullptr);
    window.setCentralWidget(new QLabel(QStringLiteral("centre")));
    window.resize(600, 400);
    window.setWindowTitle(QStringLiteral("Tessmate"));
    TitleBar* bar = window.getTitleBar();
    QVERIFY(bar);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(bar->title(), QStringLiteral("Tessmate"));
    bar->setTitleButtonToolTip(TitleBar::CloseButton, QStringLiteral("Close"));
    QCOMPARE(bar->titleButton(TitleBar::CloseButton)->toolTip(), QStringLiteral("Close"));
    QVERIFY(!bar->titleButton(5));
    QVERIFY(!bar->titleButton(-1));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bar sits above the central widget.
    QVERIFY(bar->geometry().bottom() < window.centralWidget()->geometry().top());
    QCOMPARE(QList<bool>({shown(bar, 0), shown(bar, 1), shown(bar, 2), shown(bar, 3), shown(bar, 4)}),
             QList<bool>({true, true, true, false, true}));

    QTest::mouseClick(bar->titleButton(TitleBar::MaximizeButton), Qt::LeftButton);
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(bar->isMaximized());
    QVERIFY(!shown(bar, TitleBar::MaximizeButton));
    QVERIFY(shown(bar, TitleBar::RestoreButton));

    QTest::mouseClick(bar->titleButton(TitleBar::RestoreButton), Qt::LeftButton);
    QTRY_VERIFY(!window.isMaximized());
    QVERIFY(shown(bar, TitleBar::MaximizeButton));
    QVERIFY(!shown(bar, TitleBar::RestoreButton));

    QTest::mouseClick(bar->titleButton(TitleBar::MinimizeButton), Qt::LeftButton);
    QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
    window.showNormal();

    // A window that hides a button keeps it hidden.
    bar->setTitleButtonVisible(TitleBar::MinimizeButton, false);
    QVERIFY(!shown(bar, TitleBar::MinimizeButton));

    QTest::mouseClick(bar->titleButton(TitleBar::CloseButton), Qt::LeftButton);
    QCOMPARE(window.closes, 1);
    QVERIFY(!window.isVisible());
}

void TestKvWidgets::windowWithSystemFrame()
{
    QWidget parent;
    Window framed(false, nullptr);
    QVERIFY(!framed.isFrameless());
    QVERIFY(!(framed.windowFlags() & Qt::FramelessWindowHint));
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    QVERIFY(!framed.getTitleBar()->isVisible());

    // The parent-only form is the frameless one.
    auto* child = new Window(&parent);
    QVERIFY(child->isFrameless());
    QCOMPARE(child->parentWidget(), &parent);
    QVERIFY(child->windowFlags() & Qt::FramelessWindowHint);
}

void TestKvWidgets::windowClosesOnQuit()
{
    Window window(true, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Window stays(true, nullptr);
    stays.setCloseOnQuit(false);
    stays.show();
    Window hidden(true, nullptr);
    announceQuit();
    QCOMPARE(window.closes, 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(stays.closes, 0);
    QVERIFY(stays.isVisible());
    QCOMPARE(hidden.closes, 0);
}

// Every road out of the dialog passes its closeEvent once, whether that
// hands on to the base or not; a refusal keeps it open on every road.
void TestKvWidgets::dialogButtons_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("callBase");
    QTest::addColumn<bool>("refuse");
    const struct
    {
        const char* name;
        const char* press;
        int result;
    } roads[] = {{"OK", "ok", QDialog::Accepted},          {"Cancel", "cancel", QDialog::Rejected},
                 {"title close", "close", QDialog::Rejected}, {"Esc", "esc", QDialog::Rejected},
                 {"close()", "closeCall", QDialog::Rejected}, {"quit", "quit", QDialog::Rejected}};
    for (const auto& road : roads) {
        for (const bool callBase : {false, true}) {
            QTest::addRow("%s%s", road.name, callBase ? ", base closeEvent" : "")
                << QString::fromLatin1(road.press) << road.result << callBase << false;
        }
        QTest::addRow("%s refused", road.name) << QString::fromLatin1(road.press) << road.result << false << true;
    }
}

void TestKvWidgets::dialogButtons()
{
    QFETCH(QString, press);
    QFETCH(int, result);
    QFETCH(bool, callBase);
    QFETCH(bool, refuse);
    Dialog dialog;
    dialog.callBase = callBase;
    dialog.refuse = refuse;
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("content")));
    dialog.setLayout(layout);
    dialog.setWindowTitle(QStringLiteral("Monitoring"));
    TitleBar* bar = dialog.titleBar();
    QVERIFY(bar);
    QCOMPARE(bar->title(), QStringLiteral("Monitoring"));
    bar->setTitleButtonVisible(TitleBar::LogoButton, false);
    bar->setMaximized(false);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (press == QLatin1String("esc"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (press == QLatin1String("closeCall"))
        dialog.close();
    else if (press == QLatin1String("quit"))
        announceQuit();
    else
        QTest::mouseClick(press == QLatin1String("ok")           ? static_cast<QWidget*>(dialog.okButton())
                              : press == QLatin1String("cancel") ? static_cast<QWidget*>(dialog.cancelButton())
                                                                 : bar->titleButton(TitleBar::CloseButton),
                          Qt::LeftButton);
    QCOMPARE(dialog.closes, 1);
    if (refuse) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
        return;
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(accepted.count(), result == QDialog::Accepted ? 1 : 0);
    QVERIFY(!dialog.isVisible());
}

// The grip of a resizable dialog sits in the corner: a click on the lower
// half of Cancel, the button next to it, reaches the button.
void TestKvWidgets::sizeGripLeavesTheButtons()
{
    Dialog dialog;
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("content")));
    dialog.setLayout(layout);
    dialog.setDialogResizable(true);
    dialog.resize(400, 300);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* cancel = dialog.cancelButton();
    const int low = cancel->height() - 4;
    for (const QPoint& at : {QPoint(cancel->width() - 4, low), QPoint(cancel->width() / 2, low)}) {
        QWidget* hit = dialog.childAt(cancel->mapTo(&dialog, at));
        QCOMPARE(hit, static_cast<QWidget*>(cancel));
    }
    QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, QPoint(cancel->width() - 4, low));
    QCOMPARE(rejected.count(), 1);
}

void TestKvWidgets::dialogBackground()
{
    const QColor before = Kv::Widgets::EdgelessDialog::m_defaultBackgroundColor;
    QCOMPARE(before, QColor(56, 58, 63));
    Kv::Widgets::EdgelessDialog dialog;
    dialog.resize(300, 200);
    // Set after the dialog was built, as the monitoring dialogs do: read at paint time.
    Kv::Widgets::EdgelessDialog::m_defaultBackgroundColor = QColor(10, 120, 30);
    const QImage image = dialog.grab().toImage();
    Kv::Widgets::EdgelessDialog::m_defaultBackgroundColor = before;
    QCOMPARE(QColor(image.pixel(150, 120)), QColor(10, 120, 30));
}

QTEST_MAIN(TestKvWidgets)
#include "tst_kvwidgets.moc"
