// Where a question opens on a desktop whose window manager places new
// windows itself: over the window that asked, from its first showing. The
// test runs on an X server with a window manager of its own (openbox); the
// offscreen platform places nothing.
#include "CustomMegBox.h"
#include "ModalSeam.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace {

constexpr int WaitMs = 15000;

QString xprop(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QStringLiteral("xprop"), arguments);
    if (!probe.waitForFinished(5000))
        return QString();
    return QString::fromLocal8Bit(probe.readAllStandardOutput());
}

// The window manager has taken the window once it has given it a state.
bool managed(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    return xprop({QStringLiteral("-id"), id, QStringLiteral("WM_STATE")}).contains(QLatin1String("Normal"));
}

// A frameless dialog of a fixed size, as the kit's own dialogs are.
class FixedDialog : public QDialog
{
public:
    explicit FixedDialog(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("箱体"), this));
        setFixedSize(360, 334);
    }
};

using Ask = std::function<void(QWidget*)>;

} // namespace

Q_DECLARE_METATYPE(Ask)

class TestControlsPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void questionsOpenOverTheirWindow_data();
    void questionsOpenOverTheirWindow();

private:
    QProcess m_windowManager;
};

void TestControlsPlacement::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("placing windows needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("no window manager (openbox, xprop) here");
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());
    QVERIFY2(QTest::qWaitFor(
                 [] {
                     // Its list of the windows it manages comes last in its start.
                     return xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
                         .contains(QLatin1String("window id"));
                 },
                 WaitMs),
             "the window manager did not take the screen");
    // The list is there before the manager's start is through, and a window
    // mapped in that moment is at times never taken (on two busy cores, now
    // and then the first question's window). A window it has taken shows
    // that it answers map requests; one it has not is shown again, with a
    // longer wait each time.
    QWidget probe;
    probe.resize(100, 100);
    bool taken = false;
    for (int bound = 1000; !taken && bound <= WaitMs; bound *= 2) {
        probe.show();
        taken = QTest::qWaitFor([&probe] { return managed(&probe); }, bound);
        if (!taken)
            probe.hide();
    }
    QVERIFY2(taken, "the window manager took no window");
}

void TestControlsPlacement::cleanupTestCase()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(5000))
            m_windowManager.kill();
        m_windowManager.waitForFinished(5000);
    }
}

void TestControlsPlacement::questionsOpenOverTheirWindow_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::newRow("a dialog of the kit") << Ask([](QWidget* owner) {
        FixedDialog dialog(owner);
        ModalSeam::exec(&dialog);
    });
    QTest::newRow("a question") << Ask([](QWidget* owner) {
        CustomMegBox::questionMessageBox(owner, QStringLiteral("提示"), QStringLiteral("确定删除选中的箱体吗？"),
                                         QStringLiteral("确定"), QStringLiteral("取消"));
    });
    QTest::newRow("a file chooser") << Ask(
        [](QWidget* owner) { ModalSeam::getOpenFileName(owner, QStringLiteral("打开文件"), QDir::tempPath()); });
    QTest::newRow("a dialog shown a second time") << Ask([](QWidget* owner) {
        FixedDialog dialog(owner);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        ModalSeam::exec(&dialog);
        // Shown again once the window manager has let the first showing go.
        QVERIFY(QTest::qWaitFor([&dialog] { return !managed(&dialog); }, WaitMs));
        ModalSeam::exec(&dialog);
    });
}

void TestControlsPlacement::questionsOpenOverTheirWindow()
{
    QFETCH(Ask, ask);

    QWidget owner;
    owner.setWindowTitle(QStringLiteral("owner"));
    auto* button = new QPushButton(QStringLiteral("Ask"), &owner);
    owner.resize(600, 500);
    owner.move(500, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner, WaitMs));
    QVERIFY(QTest::qWaitFor([&owner] { return managed(&owner); }, WaitMs));
    QCoreApplication::processEvents();
    const QPoint ownerCentre = owner.frameGeometry().center();

    // Read where the question stands once the window manager has taken it
    // (what it did with the window is in the queue by then), then close it.
    QRect seen;
    QElapsedTimer polling;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &owner, [&] {
        QWidget* question = QApplication::activeModalWidget();
        if (!question || !question->isVisible() || !managed(question)) {
            if (polling.elapsed() > WaitMs) {
                poll.stop();
                if (question)
                    question->close();
            }
            return;
        }
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        seen = question->frameGeometry();
        poll.stop();
        if (auto* dialog = qobject_cast<QDialog*>(question))
            dialog->reject();
        else
            question->close();
    });
    connect(button, &QPushButton::clicked, &owner, [&] {
        polling.start();
        poll.start();
        ask(&owner);
    });
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY2(seen.isValid(), "the question was not shown");
    const QPoint offset = seen.center() - ownerCentre;
    QVERIFY2(offset.manhattanLength() <= 40,
             qPrintable(QStringLiteral("opened at %1,%2 %3x%4; the window that asked is centred at %5,%6")
                            .arg(seen.x())
                            .arg(seen.y())
                            .arg(seen.width())
                            .arg(seen.height())
                            .arg(ownerCentre.x())
                            .arg(ownerCentre.y())));
}

QTEST_MAIN(TestControlsPlacement)
#include "tst_controls_placement.moc"
