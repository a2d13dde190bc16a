// The stand-alone plug-in started over a broken shared settings file
// (Language.ini, DeviceUpdate.ini): it opens on its defaults, the broken
// entry kept aside as "<name>.bad" and said in its log, and never hangs on
// what lies there or reads it whole.

#include "ProcessControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int BoundMs = 60000;

enum class Kind { Empty, Truncated, Garbage, Huge, Fifo, DevZero, Folder };

// Lays kind out at path; false when it could not be made.
bool make(const QString& path, Kind kind)
{
    const QByteArray native = QFile::encodeName(path);
    QFile file(path);
    switch (kind) {
    case Kind::Empty:
        return file.open(QIODevice::WriteOnly);
    case Kind::Truncated:
        // A save cut short inside its first line.
        return file.open(QIODevice::WriteOnly) && file.write("[Gene") == 5;
    case Kind::Garbage: {
        const QByteArray bytes("\177ELF\002\001\001\n[\377\376\000\001 no section\n\200\201=\202\n", 30);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    case Kind::Huge:
        // Sparse: a gibibyte on no disk space.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    case Kind::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Kind::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Folder:
        // Root reads any file: a folder is what it cannot read as one.
        return QDir().mkdir(path);
    }
    return false;
}

// The entry at path is still the one kind made (lstat: a link stays a link).
bool isKind(const QString& path, Kind kind)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case Kind::Empty:
        return S_ISREG(st.st_mode) && st.st_size == 0;
    case Kind::Truncated:
        return S_ISREG(st.st_mode) && st.st_size == 5;
    case Kind::Garbage:
        return S_ISREG(st.st_mode) && st.st_size == 30;
    case Kind::Huge:
        return S_ISREG(st.st_mode) && st.st_size == qint64(1) << 30;
    case Kind::Fifo:
        return S_ISFIFO(st.st_mode);
    case Kind::DevZero:
        return S_ISLNK(st.st_mode) && QFileInfo(path).symLinkTarget() == QLatin1String("/dev/zero");
    case Kind::Folder:
        return S_ISDIR(st.st_mode);
    }
    return false;
}

} // namespace

class tst_krelay_startfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void brokenSharedFile_data();
    void brokenSharedFile();
    void startsUnderAFileSizeLimit();
    void endOfSessionDuringTheStart();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_app;
};

void tst_krelay_startfiles::initTestCase()
{
    // A runtime folder and server title of this test's own: no other
    // test's plug-in or server is met.
    QVERIFY(m_runtime.isValid() && m_app.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TESSMATE_SERVER_TITLE",
            (QStringLiteral("krelay-startfiles-") + QUuid::createUuid().toString(QUuid::WithoutBraces)).toUtf8());
    // The program laid out as installed, the server beside it: without one,
    // every start would sit out the link's time-outs before it heeds SIGTERM.
    const QString built = QStringLiteral(TESSMATE_BIN_DIR);
    const QString program = m_app.filePath(QStringLiteral("K-Relay"));
    QVERIFY(QFile::copy(built + QStringLiteral("/K-Relay"), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(m_app.filePath(QStringLiteral("KRelayRC"))));
    QVERIFY(
        QFile::link(built + QStringLiteral("/KRelayRC/Devices"), m_app.filePath(QStringLiteral("KRelayRC/Devices"))));
    QVERIFY(QFile::link(built + QStringLiteral("/KRelayRC/Lang"), m_app.filePath(QStringLiteral("KRelayRC/Lang"))));
    QVERIFY(QFile::link(built + QStringLiteral("/HalvServerProvider"),
                        m_app.filePath(QStringLiteral("KRelayRC/HalvServerProvider"))));
}

void tst_krelay_startfiles::cleanupTestCase()
{
    // The server the first start started; only this test's runtime folder's
    // processes are found.
    const QString server = QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider");
    for (const ProcessEntry& entry :
         ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("HalvServerProvider")), server))
        ProcessControl::terminate(entry.pid, 3000);
}

void tst_krelay_startfiles::brokenSharedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("setAside");
    const struct
    {
        const char* tag;
        Kind kind;
        bool aside;
    } kinds[] = {
        {"empty", Kind::Empty, false},
        {"truncated", Kind::Truncated, true},
        {"garbage", Kind::Garbage, true},
        {"1 GiB sparse", Kind::Huge, true},
        {"FIFO", Kind::Fifo, true},
        {"link to /dev/zero", Kind::DevZero, true},
        {"unreadable (a folder)", Kind::Folder, true},
    };
    for (const QString& name : {QStringLiteral("Language.ini"), QStringLiteral("DeviceUpdate.ini")}) {
        for (const auto& k : kinds)
            QTest::addRow("%s %s", qPrintable(name), k.tag) << name << int(k.kind) << k.aside;
    }
}

void tst_krelay_startfiles::brokenSharedFile()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, setAside);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(QStringLiteral("data"));
    const QString shared = data + QStringLiteral("/Tessmate/Application");
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString path = shared + QLatin1Char('/') + name;
    QVERIFY(make(path, Kind(kind)));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&program, &QProcess::readyRead, [&] { output += program.readAll(); });
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    program.start(m_app.filePath(QStringLiteral("K-Relay")), QStringList());
    QVERIFY(program.waitForStarted());
    // It opens on the default language, read from the shared file.
    const QByteArray opened = QStringLiteral("语言切换:中文(zh-cn)").toUtf8();
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(opened) || program.state() == QProcess::NotRunning,
                              output.right(2000).constData(), BoundMs);
    QVERIFY2(
        program.state() == QProcess::Running,
        qPrintable(QStringLiteral("exit %1: %2").arg(program.exitCode()).arg(QString::fromUtf8(output.right(2000)))));
    QVERIFY2(output.contains(opened), output.right(2000).constData());

    const QString aside = path + QStringLiteral(".bad");
    if (setAside) {
        QVERIFY2(isKind(aside, Kind(kind)), qPrintable(aside));
        QVERIFY2(output.contains(QStringLiteral("settings file %1 cannot be used").arg(path).toUtf8())
                     && output.contains(QStringLiteral("kept as %1").arg(aside).toUtf8()),
                 output.right(2000).constData());
    } else {
        QVERIFY(!QFileInfo::exists(aside));
    }
    // Both files are the defaults' regular files again.
    const QFileInfo language(shared + QStringLiteral("/Language.ini"));
    const QFileInfo devices(shared + QStringLiteral("/DeviceUpdate.ini"));
    QVERIFY(language.isFile() && !language.isSymLink());
    QVERIFY(devices.isFile() && !devices.isSymLink());
    QSettings settings(language.filePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    if (name == QLatin1String("Language.ini") && kind == int(Kind::Empty))
        QVERIFY(settings.value(QStringLiteral("Language")).toString().isEmpty());
    else
        QCOMPARE(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("中文(zh-cn)"));
    if (name == QLatin1String("DeviceUpdate.ini"))
        QCOMPARE(devices.size(), 0);

    // A session's end closes it as usual.
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(BoundMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Under a file size limit of nothing ("ulimit -f 0") every write to a file
// fails: the program still opens on its defaults and stays until closed.
void tst_krelay_startfiles::startsUnderAFileSizeLimit()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&program, &QProcess::readyRead, [&] { output += program.readAll(); });
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    // The limit is the shell's, handed on by exec, as a user's session sets it.
    program.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -f 0 && exec \"$0\""),
                                              m_app.filePath(QStringLiteral("K-Relay"))});
    QVERIFY(program.waitForStarted());
    const QByteArray opened = QStringLiteral("语言切换:中文(zh-cn)").toUtf8();
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(opened) || program.state() == QProcess::NotRunning,
                              output.right(2000).constData(), BoundMs);
    QVERIFY2(program.state() == QProcess::Running,
             qPrintable(QStringLiteral("ended (%1, exit %2): %3")
                            .arg(program.exitStatus() == QProcess::CrashExit ? "crashed" : "normally")
                            .arg(program.exitCode())
                            .arg(QString::fromUtf8(output.right(2000)))));
    // Nothing could be written; the failure is said.
    QVERIFY2(output.contains("创建配置文件-写语言初始值失败"), output.right(2000).constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(BoundMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// A session's end while the program still reads and writes its settings
// files (its log's first line is written then, its window not yet shown):
// the program ends as closed, not killed by the signal.
void tst_krelay_startfiles::endOfSessionDuringTheStart()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&program, &QProcess::readyRead, [&] { output += program.readAll(); });
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    program.start(m_app.filePath(QStringLiteral("K-Relay")), QStringList());
    QVERIFY(program.waitForStarted());
    const QByteArray started = QStringLiteral("k-relay开始启动").toUtf8();
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(started) || program.state() == QProcess::NotRunning,
                              output.right(2000).constData(), BoundMs);
    QVERIFY2(program.state() == QProcess::Running, output.right(2000).constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(BoundMs));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("ended by signal %1: %2")
                                                                          .arg(program.exitCode())
                                                                          .arg(QString::fromUtf8(output.right(2000)))));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(tst_krelay_startfiles)
#include "tst_krelay_startfiles.moc"
