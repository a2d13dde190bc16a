// The monitor server started over a broken start file: the shared
// monitoring command file (MonitorConfig.cfg of the user's runtime folder,
// watched from the start and read at each change) and a capability
// description of its program folder, each empty, cut
// short, garbage, a sparse gibibyte, a FIFO, a link to /dev/zero or a
// folder (what root cannot read as a file). It listens within the start's
// bound, answers a full refresh, leaves what lay there as it was (or kept
// aside), and the next start over a good file is a normal one.

#include "fixtures/StatusHostTestSupport.h"

#include "MonitorConfig.h"

#include <sys/stat.h>

using namespace StatusHostTest;

namespace {

enum class Kind { Empty, Truncated, Garbage, Huge, Fifo, DevZero, Folder };

bool make(const QString& path, Kind kind, const QByteArray& good)
{
    QFile::remove(path);
    QFile file(path);
    switch (kind) {
    case Kind::Empty:
        return file.open(QIODevice::WriteOnly);
    case Kind::Truncated:
        return file.open(QIODevice::WriteOnly) && file.write(good.left(good.size() / 2)) == good.size() / 2;
    case Kind::Garbage: {
        static const char raw[] = "\177ELF\002\001\001\n<\377\376\000\001 no root\n\200\201=\202\n";
        const QByteArray bytes(raw, sizeof raw - 1);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    case Kind::Huge:
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    case Kind::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Kind::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

// The kind, size and content of what lies at path (a link not followed).
QString shapeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    QString shape = QStringLiteral("%1 %2").arg(st.st_mode & S_IFMT).arg(st.st_size);
    if (S_ISREG(st.st_mode) && st.st_size < 4096) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            shape += QLatin1Char(' ') + QString::fromLatin1(file.readAll().toHex());
    }
    return shape;
}

} // namespace

class TestStatusHostStartFiles : public QObject
{
    Q_OBJECT

private slots:
    void brokenStartFile_data();
    void brokenStartFile();
};

void TestStatusHostStartFiles::brokenStartFile_data()
{
    QTest::addColumn<bool>("programFolder");
    QTest::addColumn<int>("kind");
    const struct
    {
        const char* tag;
        Kind kind;
    } kinds[] = {
        {"empty", Kind::Empty},
        {"truncated", Kind::Truncated},
        {"garbage", Kind::Garbage},
        {"1 GiB sparse", Kind::Huge},
        {"FIFO", Kind::Fifo},
        {"link to /dev/zero", Kind::DevZero},
        {"unreadable (a folder)", Kind::Folder},
    };
    for (const bool programFolder : {false, true}) {
        for (const auto& k : kinds)
            QTest::addRow("%s, %s", programFolder ? "SendCard_0101.xml" : "MonitorConfig.cfg", k.tag)
                << programFolder << int(k.kind);
    }
}

void TestStatusHostStartFiles::brokenStartFile()
{
    QFETCH(bool, programFolder);
    QFETCH(int, kind);
    Programs programs;
    QVERIFY(programs.env.setUp() && programs.folder.create());
    QVERIFY(programs.server.start(programs.env, {QStringLiteral("--reset")}));
    const QString path = programFolder
                             ? programs.folder.path() + QStringLiteral("/zizezizAderod/Devices/SendCard_0101.xml")
                             : MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(!path.isEmpty());
    QByteArray good = programFolder ? QByteArray() : QByteArrayLiteral("ResumeMonitorDataSend");
    if (programFolder) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    QVERIFY(make(path, Kind(kind), good));
    const QString shape = shapeOf(path);

    // It listens within the start's bound and answers a full refresh.
    QVERIFY2(programs.host.start(programs.folder.hostPath()), programs.host.output().right(3000).constData());
    {
        Client client;
        QVERIFY(client.connectToHost());
        QVERIFY2(client.waitFor(Cmd_ScreenData, 1, 30000), programs.host.output().right(3000).constData());
    }
    // The server reads the command file when it changes: laid out again,
    // the broken file is read, and the server answers on.
    if (!programFolder) {
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QVERIFY(QDir(path).removeRecursively());
        QVERIFY(make(path, Kind(kind), good));
        Client client;
        QVERIFY(client.connectToHost());
        client.send(Cmd_ScreenData);
        QVERIFY2(client.waitFor(Cmd_ScreenData, 1, 30000), programs.host.output().right(3000).constData());
    }
    QVERIFY2(programs.host.running(), programs.host.output().right(3000).constData());
    // What lay there is as it was, in place or kept aside.
    QVERIFY2(shapeOf(path) == shape || shapeOf(path + QStringLiteral(".bad")) == shape,
             qPrintable(shapeOf(path) + QStringLiteral(" | ") + shape));
    programs.host.kill();

    // The next start, over a good file, is a normal one.
    QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir(path).removeRecursively()
                                                                    : QFile::remove(path));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(good) == good.size());
    }
    QVERIFY2(programs.host.start(programs.folder.hostPath()), programs.host.output().right(3000).constData());
    Client client;
    QVERIFY(client.connectToHost());
    QVERIFY2(client.waitFor(Cmd_ScreenData, 1, 30000), programs.host.output().right(3000).constData());
    QCOMPARE(client.answersOf(Cmd_ScreenData).first().ack, 0);
    programs.stop();
}

QTEST_MAIN(TestStatusHostStartFiles)
#include "tst_statushost_startfiles.moc"
