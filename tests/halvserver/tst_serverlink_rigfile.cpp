// The server program's rig description and its blob files read as the
// programs read their own files: a huge file, a link to a zero device and a
// FIFO are refused with a message and a failed exit at once, the state file
// untouched; a start held by a file is still ended by SIGTERM.

#include "fixtures/ServerLinkSupport.h"

#include <QElapsedTimer>

#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>

using namespace ServerLink;

namespace {

// Generous: the refusal itself takes milliseconds (the figure is printed).
constexpr int EndBoundMs = 10000;

const QByteArray StateText = R"({"format":1,"fingerprint":"kept","targets":{}})";

QByteArray rigWithBlobFile(const QString& file)
{
    return QStringLiteral(R"({"blobs":[{"target":"COM1|0","addr":0,"file":"%1"}]})").arg(file).toUtf8();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file of the given shape at path: "huge" (sparse, 1 GiB), "zero"
// (a link to the zero device) or "fifo".
bool makeShape(const QString& shape, const QString& path)
{
    if (shape == QLatin1String("huge")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    }
    if (shape == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Asleep in an open (the log's FIFO: nothing else at start waits there).
// The kernel names the wait where it shows the names of its functions.
bool waitsInFifoOpen(qint64 pid)
{
    const auto read = [pid](const char* what) {
        QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(what)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    };
    if (read("wchan") == "wait_for_partner")
        return true;
    const QByteArray stat = read("stat");
    const int state = stat.lastIndexOf(')') + 2;
    return state > 1 && stat.mid(state, 1) == "S" && read("syscall").startsWith(QByteArray::number(SYS_openat) + ' ');
}

} // namespace

class TestServerLinkRigFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.setUp()); }
    void oddRigIsRefused_data();
    void oddRigIsRefused();
    void terminateEndsAHeldStart();

private:
    Environment m_env;
};

void TestServerLinkRigFile::oddRigIsRefused_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("asBlob");
    QTest::addColumn<QString>("reason");

    QTest::newRow("1 GiB description") << "huge" << false << "larger than";
    QTest::newRow("description linked to the zero device") << "zero" << false << "not a regular file";
    QTest::newRow("description is a FIFO") << "fifo" << false << "not a regular file";
    QTest::newRow("1 GiB blob file") << "huge" << true << "larger than 64 MiB";
    QTest::newRow("blob file linked to the zero device") << "zero" << true << "not a regular file";
    QTest::newRow("blob file is a FIFO") << "fifo" << true << "not a regular file";
}

void TestServerLinkRigFile::oddRigIsRefused()
{
    QFETCH(QString, shape);
    QFETCH(bool, asBlob);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString rig = dir.filePath(QStringLiteral("rig.json"));
    const QString odd = asBlob ? dir.filePath(QStringLiteral("blob.bin")) : rig;
    QVERIFY(makeShape(shape, odd));
    if (asBlob)
        QVERIFY(writeFile(rig, rigWithBlobFile(QStringLiteral("blob.bin"))));
    const QString state = dir.filePath(QStringLiteral("rig-state.json"));
    QVERIFY(writeFile(state, StateText));

    QProcess server;
    QElapsedTimer clock;
    clock.start();
    server.start(ServerProcess::programPath(), {QStringLiteral("--title"), m_env.title(), QStringLiteral("--rig"), rig,
                                                QStringLiteral("--state"), state});
    QVERIFY(server.waitForStarted(EndBoundMs));
    const bool ended = server.waitForFinished(EndBoundMs);
    const qint64 ms = clock.elapsed();
    if (!ended) {
        server.kill();
        server.waitForFinished(EndBoundMs);
    }
    const QString said = QString::fromLocal8Bit(server.readAllStandardError());
    QVERIFY2(ended, qPrintable(QStringLiteral("still running after %1 ms").arg(ms)));
    qInfo("ended after %lld ms", static_cast<long long>(ms));
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QVERIFY(server.exitCode() != 0);
    QVERIFY2(said.contains(odd) && said.contains(reason), qPrintable(said));
    QVERIFY(server.readAllStandardOutput().isEmpty());
    // Nothing was lost on the way out.
    QCOMPARE(bytesOf(state), StateText);
}

void TestServerLinkRigFile::terminateEndsAHeldStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(m_env.rigPath(), rigText()));
    // A request log that is a FIFO no one reads holds its open, as a log
    // written to a pipe may.
    const QString log = dir.filePath(QStringLiteral("requests.log"));
    QVERIFY(makeShape(QStringLiteral("fifo"), log));

    QProcess server;
    server.start(ServerProcess::programPath(),
                 {QStringLiteral("--title"), m_env.title(), QStringLiteral("--rig"), m_env.rigPath(),
                  QStringLiteral("--state"), dir.filePath(QStringLiteral("rig-state.json")), QStringLiteral("--log"),
                  log});
    QVERIFY(server.waitForStarted(EndBoundMs));
    const bool held = QTest::qWaitFor([&] { return waitsInFifoOpen(server.processId()); }, EndBoundMs);
    server.terminate();
    QElapsedTimer clock;
    clock.start();
    const bool ended = server.waitForFinished(EndBoundMs);
    const qint64 ms = clock.elapsed();
    if (!ended) {
        server.kill();
        server.waitForFinished(EndBoundMs);
    }
    QVERIFY2(held, "the start never waited in the log's open");
    QVERIFY2(ended, qPrintable(QStringLiteral("SIGTERM did not end it within %1 ms").arg(ms)));
    qInfo("ended %lld ms after SIGTERM", static_cast<long long>(ms));
    QCOMPARE(server.exitStatus(), QProcess::CrashExit);
    QVERIFY(server.readAllStandardOutput().isEmpty());
}

QTEST_MAIN(TestServerLinkRigFile)
#include "tst_serverlink_rigfile.moc"
