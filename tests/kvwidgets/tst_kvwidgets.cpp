// The frameless bases: the title buttons of the main window act on the
// window (minimise, maximise with the restore button in its place, restore,
// close), the window title reaches the bar, and the dialog of this library
// accepts, rejects and closes as the main program's dialogs do, painted in
// the one colour of the process.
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
    void dialogButtons_data();
    void dialogButtons();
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

void TestKvWidgets::dialogButtons_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("ok") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QStringLiteral("cancel") << int(QDialog::Rejected);
    QTest::newRow("title close") << QStringLiteral("close") << int(QDialog::Rejected);
}

void TestKvWidgets::dialogButtons()
{
    QFETCH(QString, press);
    QFETCH(int, result);
    Kv::Widgets::EdgelessDialog dialog;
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
    QWidget* target = press == QLatin1String("ok")       ? static_cast<QWidget*>(dialog.okButton())
                      : press == QLatin1String("cancel") ? static_cast<QWidget*>(dialog.cancelButton())
                                                         : bar->titleButton(TitleBar::CloseButton);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(accepted.count(), result == QDialog::Accepted ? 1 : 0);
    QVERIFY(!dialog.isVisible());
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
