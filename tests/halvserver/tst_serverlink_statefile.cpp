// The server program's own state file: on a full disk its "flush" answers a
// failure and the file keeps the state written before; a FIFO or a link to
// a zero device in the file's place neither holds the start nor is replaced
// by a plain file.

#include "fixtures/ServerLinkSupport.h"

#include "fixtures/FifoRescue.h"
#include "fixtures/FullDisk.h"

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace ServerLink;

namespace {

// A sending card with one receiving card: its whole state is a few KiB,
// below the toolkit's write buffer, where a failed final flush went unseen.
const QByteArray SmallRig = R"({
  "server": { "version": "2.5.1", "enumerateMs": 20 },
  "models": {
    "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
    "rc": { "kind": "receiver", "modelId": "0x4101" }
  },
  "ports": [
    { "name": "net/10.0.0.2,1", "maxPacket": 1024, "firstSN": "SN-7",
      "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] } ] }
  ]
})";

const QString Card = QStringLiteral("net/10.0.0.2,1|0|0|0");

QJsonObject poke(const QString& address, const QString& hex)
{
    return QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                       {QStringLiteral("target"), Card},
                       {QStringLiteral("addr"), address},
                       {QStringLiteral("hex"), hex}};
}

const QJsonObject Flush{{QStringLiteral("cmd"), QStringLiteral("flush")}};

// How long a start may take to say it is ready on a loaded machine.
constexpr int ReadyBoundMs = 60000;

} // namespace

class TestServerLinkStateFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.setUp() && m_env.writeRig(SmallRig)); }
    void fullDiskKeepsTheState();
    void oddStateFileDoesNotHoldTheStart_data();
    void oddStateFileDoesNotHoldTheStart();

private:
    bool start(ServerProcess* server, const QString& state)
    {
        return server->startProgram(ServerProcess::programPath(),
                                    {QStringLiteral("--title"), m_env.title(), QStringLiteral("--rig"), m_env.rigPath(),
                                     QStringLiteral("--state"), state},
                                    m_env.title(), QByteArrayLiteral("ready "), 16, ReadyBoundMs);
    }

    Environment m_env;
};

void TestServerLinkStateFile::fullDiskKeepsTheState()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    const QString state = disk.filePath(QStringLiteral("rig-state.json"));
    {
        ServerProcess server;
        QVERIFY(start(&server, state));
        QCOMPARE(server.control(poke(QStringLiteral("0x100"), QStringLiteral("11223344"))), 1);
        QCOMPARE(server.control(Flush), 1);
        server.kill();
    }
    const QByteArray before = FullDisk::bytesOf(state);
    QVERIFY(before.contains("11223344"));
    QVERIFY(before.size() < 16 * 1024);

    // The server inherits the full disk, or a file size limit that its
    // window's small files stay below and the grown state does not; the
    // state it restored is changed, and cannot be stored.
    if (disk.isTmpfs())
        disk.fill();
    else
        disk.fillLeaving(before.size());
    ServerProcess server;
    const bool started = start(&server, state);
    const qint64 poked
        = started ? server.control(poke(QStringLiteral("0x8000"), QStringLiteral("5566778899aabbccddeeff"))) : -1;
    const qint64 flushed = started ? server.control(Flush) : -1;
    server.kill();
    disk.release();
    QVERIFY(started);
    QCOMPARE(poked, 1);
    QCOMPARE(flushed, 0);
    QCOMPARE(FullDisk::bytesOf(state), before);
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

void TestServerLinkStateFile::oddStateFileDoesNotHoldTheStart_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a zero device") << "zero";
}

void TestServerLinkStateFile::oddStateFileDoesNotHoldTheStart()
{
    QFETCH(QString, shape);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("rig-state.json"));
    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(state).constData(), 0600), 0);
        // Only once a start held in the FIFO has failed for it.
        rescue = std::make_unique<FifoRescue>(state, 2 * ReadyBoundMs);
    } else {
        // A node of the test's own with the numbers of /dev/zero: a server
        // that replaced what the link names must not replace the system's.
        if (::mknod(QFile::encodeName(dir.filePath(QStringLiteral("zero"))).constData(), S_IFCHR | 0666, makedev(1, 5))
            != 0)
            QSKIP("no device node can be made here");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("zero")), state));
    }
    ServerProcess server;
    const bool started = start(&server, state);
    const qint64 flushed = started ? server.control(Flush) : -1;
    server.kill();
    rescue.reset();
    QVERIFY2(started, qPrintable(QStringLiteral("no start within %1 ms").arg(ReadyBoundMs)));
    // Not stored, and said so: the odd file is not the server's to replace.
    QCOMPARE(flushed, 0);
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(state).constData(), &st), 0);
    if (shape == QLatin1String("fifo"))
        QVERIFY(S_ISFIFO(st.st_mode));
    else
        QCOMPARE(QFileInfo(state).symLinkTarget(), dir.filePath(QStringLiteral("zero")));
    const QStringList expected = shape == QLatin1String("fifo")
                                     ? QStringList{QStringLiteral("rig-state.json")}
                                     : QStringList{QStringLiteral("rig-state.json"), QStringLiteral("zero")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
    if (shape != QLatin1String("fifo")) {
        QCOMPARE(::lstat(QFile::encodeName(dir.filePath(QStringLiteral("zero"))).constData(), &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    }
}

QTEST_MAIN(TestServerLinkStateFile)
#include "tst_serverlink_statefile.moc"
