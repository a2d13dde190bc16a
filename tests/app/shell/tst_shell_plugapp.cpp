// The video-processor plug-in loader against three stand-in libraries built
// in the test tree, each copied into a program folder of the test's own as
// the plug-in's file name: a normal one (its window's code lives in the
// library), one whose main entry fails and one without SetBaseInfoList.
// Every call into a library is read back from the library's own call log,
// and whether it is still mapped from the process's memory map.

#include "ProgramFolder.h"
#include "StartPlugApp.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

const QStringList FirstArguments{QStringLiteral("appname"), QStringLiteral("-sender"),
                                 QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceCount\":2}]")};
const QString FirstMainCall = QStringLiteral(
    "KRelayMainDll argc=3 argv=appname|-sender|[{\"PortName\":\"COM3\",\"DeviceCount\":2}] flag=1 size=128x128 "
    "parent=host hidden=0");

// A program folder holding one stand-in as the plug-in library, and the
// library's call log.
class PlugFolder
{
public:
    bool create(const QString& variant)
    {
        if (!m_dir.isValid() || !QFile::copy(variant, m_dir.filePath(StartPlugApp::libraryFileName())))
            return false;
        qputenv("TESSMATE_FAKE_KRELAY_LOG", QFile::encodeName(logPath()));
        ProgramFolder::setPath(m_dir.path());
        return true;
    }

    QString libraryPath() const { return m_dir.filePath(StartPlugApp::libraryFileName()); }
    QString logPath() const { return m_dir.filePath(QStringLiteral("calls.log")); }

    QStringList calls() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Whether the process maps the library now.
    bool mapped() const
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(libraryPath()));
    }

private:
    QTemporaryDir m_dir;
};

QWidget* pluginWindow(QWidget* host)
{
    return host->findChild<QWidget*>(QStringLiteral("FakeKRelayWindow"));
}

bool closeWindow(QWidget* host)
{
    QPointer<QWidget> window = pluginWindow(host);
    if (!window)
        return false;
    window->close();
    return QTest::qWaitFor([&window] { return window.isNull(); }, 5000);
}

bool open(const QStringList& arguments, QWidget* host, double width = 128.0, double height = 128.0)
{
    return StartPlugApp::getInstance()->openPlugApp(StartPlugApp::defaultLibraryPath(), arguments, true, width,
                                                     height, host, false);
}

} // namespace

class TestShellPlugApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openWhileTheWindowIsOpenOnlyRaisesIt();
    void reopenAfterTheWindowClosedStartsItAgain();
    void noUnloadWhileTheWindowIsOpen();
    void brokenLibrariesAreRefusedWhole_data();
    void brokenLibrariesAreRefusedWhole();

private:
    std::unique_ptr<QWidget> m_host;
};

void TestShellPlugApp::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName(QStringLiteral("host"));
    m_host->show();
}

void TestShellPlugApp::cleanup()
{
    // Nothing stays loaded for the next case: the window first, then the library.
    closeWindow(m_host.get());
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QVERIFY(!StartPlugApp::getInstance()->isLoaded());
    m_host.reset();
    qunsetenv("TESSMATE_FAKE_KRELAY_RELEASE_CLOSES");
    ProgramFolder::setPath(QString());
}

void TestShellPlugApp::openWhileTheWindowIsOpenOnlyRaisesIt()
{
    PlugFolder folder;
    QVERIFY(folder.create(QStringLiteral(FAKE_KRELAY_NORMAL)));
    QCOMPARE(StartPlugApp::defaultLibraryPath(), folder.libraryPath());

    QVERIFY(open(FirstArguments, m_host.get()));
    QCOMPARE(folder.calls(), (QStringList{"loaded", FirstMainCall}));
    QWidget* window = pluginWindow(m_host.get());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(StartPlugApp::getInstance()->lastError().isEmpty());

    // The second open re-binds size and parent, raises the window, ignores
    // its arguments and reports false.
    QVERIFY(!open({QStringLiteral("other")}, m_host.get(), 256.0, 64.0));
    QCOMPARE(folder.calls(), (QStringList{"loaded", FirstMainCall, "SetBaseInfoList flag=1 size=256x64 parent=host",
                                          "KRelayWindowIsOpen true", "SetKRelayWindowActiveShow"}));
    QCOMPARE(pluginWindow(m_host.get()), window);
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(StartPlugApp::getInstance()->lastError().contains(QStringLiteral("不能重复打开")));
}

void TestShellPlugApp::reopenAfterTheWindowClosedStartsItAgain()
{
    PlugFolder folder;
    QVERIFY(folder.create(QStringLiteral(FAKE_KRELAY_NORMAL)));
    QVERIFY(open(FirstArguments, m_host.get()));
    QVERIFY(closeWindow(m_host.get()));

    const QStringList second{QStringLiteral("appname"), QStringLiteral("-sender"), QStringLiteral("[]")};
    QVERIFY(open(second, m_host.get(), 200.0, 100.0));
    QCOMPARE(folder.calls(),
             (QStringList{"loaded", FirstMainCall, "window destroyed",
                          "SetBaseInfoList flag=1 size=200x100 parent=host", "KRelayWindowIsOpen false",
                          "KRelayMainDll argc=3 argv=appname|-sender|[] flag=1 size=200x100 parent=host hidden=0"}));
    QVERIFY(pluginWindow(m_host.get()));
    QVERIFY(pluginWindow(m_host.get())->isVisible());
}

void TestShellPlugApp::noUnloadWhileTheWindowIsOpen()
{
    PlugFolder folder;
    QVERIFY(folder.create(QStringLiteral(FAKE_KRELAY_NORMAL)));
    QVERIFY(open(FirstArguments, m_host.get()));

    // This plug-in's Release leaves its window: the library must stay.
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QVERIFY(StartPlugApp::getInstance()->isLoaded());
    QVERIFY(folder.mapped());
    QVERIFY(!StartPlugApp::getInstance()->lastError().isEmpty());
    QWidget* window = pluginWindow(m_host.get());
    QVERIFY(window);
    // The window's own code still runs.
    QVERIFY(!window->grab().isNull());

    QVERIFY(closeWindow(m_host.get()));
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QVERIFY(!StartPlugApp::getInstance()->isLoaded());
    QVERIFY(!folder.mapped());
    QCOMPARE(folder.calls(), (QStringList{"loaded", FirstMainCall, "Release", "KRelayWindowIsOpen true",
                                          "window destroyed", "Release", "KRelayWindowIsOpen false", "unloaded"}));

    // Loaded again from the path on the next open; a Release that closes
    // the window lets the library go at once.
    qputenv("TESSMATE_FAKE_KRELAY_RELEASE_CLOSES", "1");
    QVERIFY(open(FirstArguments, m_host.get()));
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QVERIFY(!StartPlugApp::getInstance()->isLoaded());
    QVERIFY(!folder.mapped());
    QVERIFY(StartPlugApp::getInstance()->lastError().isEmpty());
    QCOMPARE(folder.calls().mid(8), (QStringList{"loaded", FirstMainCall, "Release", "window destroyed",
                                                 "KRelayWindowIsOpen false", "unloaded"}));
}

void TestShellPlugApp::brokenLibrariesAreRefusedWhole_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("callsPerOpen");
    QTest::addColumn<QString>("error");

    QTest::newRow("main entry fails")
        << QStringLiteral(FAKE_KRELAY_MAINFAILS)
        << QStringList{"loaded", FirstMainCall, "Release", "KRelayWindowIsOpen false", "unloaded"}
        << QStringLiteral("KRelayMainDll function has error! (1)");
    // Refused before any of its code runs.
    QTest::newRow("no SetBaseInfoList") << QStringLiteral(FAKE_KRELAY_NOBASEINFO)
                                        << QStringList{"loaded", "unloaded"}
                                        << QStringLiteral("resolve SetBaseInfoList failed!");
    QTest::newRow("no library") << QString() << QStringList() << QStringLiteral("load K-Relay dll failed!");
}

void TestShellPlugApp::brokenLibrariesAreRefusedWhole()
{
    QFETCH(QString, library);
    QFETCH(QStringList, callsPerOpen);
    QFETCH(QString, error);

    PlugFolder folder;
    if (library.isEmpty()) {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        ProgramFolder::setPath(empty.path());
        QVERIFY(!open(FirstArguments, m_host.get()));
        QVERIFY(StartPlugApp::getInstance()->lastError().startsWith(error));
        QVERIFY(!StartPlugApp::getInstance()->isLoaded());
        return;
    }
    QVERIFY(folder.create(library));
    // Each open starts from scratch: nothing was left half open by the one before.
    QStringList expected;
    for (int round = 0; round < 2; ++round) {
        QVERIFY(!open(FirstArguments, m_host.get()));
        expected << callsPerOpen;
        QCOMPARE(folder.calls(), expected);
        QVERIFY(StartPlugApp::getInstance()->lastError().startsWith(error));
        QVERIFY(!StartPlugApp::getInstance()->isLoaded());
        QVERIFY(!folder.mapped());
        QVERIFY(!pluginWindow(m_host.get()));
    }
}

QTEST_MAIN(TestShellPlugApp)
#include "tst_shell_plugapp.moc"
