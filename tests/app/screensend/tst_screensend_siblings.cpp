// The adapter's control of the sibling programs: a tool of the current user
// running from the program folder is stopped and started again from the
// path found there; a program of the same name elsewhere is left alone;
// a tool that was not running is not started.
//
// The tool inside the folder is a copy of this test program: started under
// the tool's name it only waits for its end, whatever arguments the restart
// gives it (a copy of sleep would end at once on them). The program of the
// same name outside the folder is a copy of sleep.

#include "fixtures/AdapterTestSupport.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

constexpr int Bound = 20000;

QString toolName()
{
    return ProcessControl::executableName(DeviceDataAdapter::toolProgramName());
}

QList<qint64> pidsOf(const QList<ProcessEntry>& entries)
{
    QList<qint64> pids;
    for (const ProcessEntry& e : entries)
        pids << e.pid;
    return pids;
}

// Whether this very program runs under the tool's name.
bool runningAsTool()
{
    return QFileInfo(ProcessControl::exePath(qint64(::getpid()))).fileName() == toolName();
}

} // namespace

class TestScreenSendSiblings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolUnderFolderIsRestartedFromItsPath();
    void noToolRunningNoneStarted();

private:
    // Starts a copy of source named like the tool in folder; its pid.
    qint64 startTool(const QString& source, const QString& folder, const QStringList& arguments);

    AdapterTest::Environment m_env;
    std::unique_ptr<AdapterTest::ProgramFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_outside;
    qint64 m_outsidePid = 0;
};

void TestScreenSendSiblings::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(QFileInfo(QStringLiteral("/bin/sleep")).isExecutable());
}

void TestScreenSendSiblings::init()
{
    m_folder = std::make_unique<AdapterTest::ProgramFolder>();
    QVERIFY(m_folder->create());
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outside->isValid());
    m_outsidePid = startTool(QStringLiteral("/bin/sleep"), m_outside->path(), {QStringLiteral("600")});
    QVERIFY(m_outsidePid > 0);
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
}

void TestScreenSendSiblings::cleanup()
{
    for (const ProcessEntry& e : ProcessControl::findByNameUnder(toolName(), m_folder->path()))
        ProcessControl::terminate(e.pid, 2000);
    for (const ProcessEntry& e : ProcessControl::findByNameUnder(toolName(), m_outside->path()))
        ProcessControl::terminate(e.pid, 2000);
    DeviceDataAdapter::deleteInstance();
    m_folder->killServers();
    m_folder.reset();
    m_outside.reset();
}

qint64 TestScreenSendSiblings::startTool(const QString& source, const QString& folder, const QStringList& arguments)
{
    const QString path = QDir(folder).filePath(toolName());
    if (!QFile::copy(source, path)
        || !QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return 0;
    qint64 pid = 0;
    if (!ProcessControl::startDetached(path, arguments, &pid))
        return 0;
    // Seen once it runs from its own file.
    if (!QTest::qWaitFor([&] { return pidsOf(ProcessControl::findByNameUnder(toolName(), folder)).contains(pid); },
                         Bound))
        return 0;
    return pid;
}

void TestScreenSendSiblings::toolUnderFolderIsRestartedFromItsPath()
{
    const QString toolPath = QDir(m_folder->path()).filePath(toolName());
    const qint64 before = startTool(QCoreApplication::applicationFilePath(), m_folder->path(), {});
    QVERIFY(before > 0);

    DeviceDataAdapter::getInstance()->restartServerProgram(m_folder->serverPath());

    // A new process of the tool, from the file in the folder; the old one is gone.
    QList<ProcessEntry> inside;
    QTRY_VERIFY_WITH_TIMEOUT((inside = ProcessControl::findByNameUnder(toolName(), m_folder->path())).size() == 1
                                 && inside.first().pid != before,
                             Bound);
    QCOMPARE(QFileInfo(inside.first().exePath).canonicalFilePath(), QFileInfo(toolPath).canonicalFilePath());
    QVERIFY(!pidsOf(ProcessControl::findByName(toolName())).contains(before));
    // The program of that name outside the folder still runs, untouched.
    QCOMPARE(pidsOf(ProcessControl::findByNameUnder(toolName(), m_outside->path())), QList<qint64>{m_outsidePid});
    // And the server of the folder was started.
    QTRY_COMPARE_WITH_TIMEOUT(m_folder->servers().size(), 1, Bound);
}

void TestScreenSendSiblings::noToolRunningNoneStarted()
{
    // A tool file in the folder, but no process of it.
    const QString toolPath = QDir(m_folder->path()).filePath(toolName());
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), toolPath));

    DeviceDataAdapter::getInstance()->restartServerProgram(m_folder->serverPath());

    // What the restart starts, it has started by the time it returns.
    QTRY_COMPARE_WITH_TIMEOUT(m_folder->servers().size(), 1, Bound);
    QVERIFY(ProcessControl::findByNameUnder(toolName(), m_folder->path()).isEmpty());
    QCOMPARE(pidsOf(ProcessControl::findByNameUnder(toolName(), m_outside->path())), QList<qint64>{m_outsidePid});
}

int main(int argc, char* argv[])
{
    if (runningAsTool()) {
        // The stand-in tool: runs until it is told to end.
        for (;;)
            ::pause();
    }
    QCoreApplication app(argc, argv);
    TestScreenSendSiblings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensend_siblings.moc"
