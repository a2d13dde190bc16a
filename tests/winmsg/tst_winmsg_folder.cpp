// The runtime folder the programs reach each other through: when it cannot
// carry the link (another user's folder in its place, one open to others, a
// path too long for a local socket) the layer says what is wrong and where.
#include "WinMsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestWinMsgFolder : public QObject
{
    Q_OBJECT

private slots:
    void problemNamesTheFolder_data();
    void problemNamesTheFolder();
    void plantedTmpFolderIsPassedOver_data();
    void plantedTmpFolderIsPassedOver();
    void longRuntimeFolderStillLinks();
};

void TestWinMsgFolder::problemNamesTheFolder_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sound") << "sound" << QString();
    QTest::newRow("open to others") << "open" << "lets other users in";
    QTest::newRow("a file in its place") << "file" << "not a folder";
    QTest::newRow("another user's folder") << "foreign" << "belongs to uid 65534";
    // The sockets then lie in a short private folder.
    QTest::newRow("path too long for a socket") << "long" << QString();
}

void TestWinMsgFolder::problemNamesTheFolder()
{
    QFETCH(QString, shape);
    QFETCH(QString, expected);
    if (shape == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("needs root to give a folder away");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QString base = runtime.path();
    if (shape == QLatin1String("long")) {
        base += QStringLiteral("/a-runtime-folder-of-a-rather-long-name-that-no-socket-address-can-hold");
        QVERIFY(QDir().mkpath(base));
    }
    const QString folder = base + QStringLiteral("/tessmate-winmsg");
    const QByteArray native = QFile::encodeName(folder);
    if (shape == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(native.constData(), 0755), 0);
    } else if (shape == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (shape == QLatin1String("foreign")) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
    // A refused folder is also logged; a long path only makes sockets fail.
    if (!expected.isEmpty() && shape != QLatin1String("long"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    const QString problem = winmsg::folderProblem();
    qputenv("XDG_RUNTIME_DIR", before);
    if (expected.isEmpty()) {
        QCOMPARE(problem, QString());
        return;
    }
    QVERIFY2(problem.contains(expected) && problem.contains(folder), qPrintable(problem));
}

void TestWinMsgFolder::plantedTmpFolderIsPassedOver_data()
{
    QTest::addColumn<QString>("plant");
    QTest::newRow("nothing there") << QString();
    QTest::newRow("another user's folder") << QStringLiteral("mkdir -m 700 \"$F\" && chown 65534:65534 \"$F\"");
    QTest::newRow("another user's open folder") << QStringLiteral("mkdir -m 777 \"$F\" && chown 65534:65534 \"$F\"");
    QTest::newRow("a link to another user's folder") << QStringLiteral(
        "mkdir -m 700 /tmp/elsewhere && chown 65534:65534 /tmp/elsewhere && ln -s /tmp/elsewhere \"$F\"");
    QTest::newRow("our folder, open to others") << QStringLiteral("mkdir -m 777 \"$F\"");
}

// Without a runtime folder the programs meet in /tmp, where any user may
// make the folder's name first: a planted one is passed over for a private
// folder of the user's own, and two programs still reach each other there.
// Run in a mount namespace of its own, on a /tmp of its own.
void TestWinMsgFolder::plantedTmpFolderIsPassedOver()
{
    QFETCH(QString, plant);
    if (::geteuid() != 0)
        QSKIP("needs root to give a folder away");
    // Not in /tmp: the programs see a /tmp of their own.
    QTemporaryDir home(QCoreApplication::applicationDirPath() + QStringLiteral("/winmsg-home-XXXXXX"));
    QVERIFY(home.isValid());
    const QString peer = QStringLiteral(WINMSG_PEER_PATH);
    const QString script
        = QStringLiteral(
              // The fresh /tmp is made aside and moved over the old one; a
              // build that lies in /tmp is bound into it at its own place.
              "mount --make-rprivate / && mkdir -p \"$HOME/tmp\" || exit 90\n"
              "mount -t tmpfs -o mode=1777 tmpfs \"$HOME/tmp\" || exit 90\n"
              "case \"$0\" in /tmp/*) top=${0#/tmp/}; top=${top%%/*}\n"
              "  mkdir \"$HOME/tmp/$top\" && mount --bind \"/tmp/$top\" \"$HOME/tmp/$top\" || exit 91;; esac\n"
              "mount --move \"$HOME/tmp\" /tmp || exit 90\n"
              "F=/tmp/tessmate-winmsg-$(id -u)\n"
              "%1\n"
              "before=$(ls -land \"$F\" 2>/dev/null)\n"
              "echo \"folder $(\"$0\" --print-folder)\"\n"
              "\"$0\" --title planted-peer > /tmp/peer.out 2>&1 &\n"
              "peer=$!\n"
              "n=0; until grep -q ready /tmp/peer.out; do n=$((n+1)); [ $n -gt 300 ] && break; sleep 0.1; done\n"
              "\"$0\" --send-title planted-peer --wparam 1 --lparam 42\n"
              "kill $peer\n"
              "[ \"$before\" = \"$(ls -land \"$F\" 2>/dev/null)\" ] && echo planted-kept\n")
              .arg(plant.isEmpty() ? QStringLiteral(":") : plant);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.insert(QStringLiteral("HOME"), home.path());
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script, peer});
    QVERIFY(run.waitForFinished(60000));
    const QString output = QString::fromUtf8(run.readAll());
    if (run.exitCode() == 90)
        QSKIP("no mount namespace with a /tmp of its own here");
    QVERIFY2(output.contains(QStringLiteral("sent 42 ")), qPrintable(output));
    const QString tmpFolder = QStringLiteral("/tmp/tessmate-winmsg-%1").arg(::geteuid());
    const QString own = home.path() + QStringLiteral("/.cache/tessmate-runtime/tessmate-winmsg");
    if (plant.isEmpty()) {
        QVERIFY2(output.contains(QStringLiteral("folder ") + tmpFolder + QLatin1Char('\n')), qPrintable(output));
        return;
    }
    QVERIFY2(output.contains(QStringLiteral("folder ") + own + QLatin1Char('\n')), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("planted-kept")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("refusing the socket folder ") + tmpFolder)
                 && output.contains(QStringLiteral("using ") + own + QStringLiteral(" instead")),
             qPrintable(output));
    for (const QString& folder : {own, QFileInfo(own).path()}) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }
}

// A runtime folder of some 150 characters leaves no room in a local
// socket's address (108 bytes) for the window sockets: two programs still
// reach each other, the limit named in the log, the sockets in a short
// private folder.
void TestWinMsgFolder::longRuntimeFolderStillLinks()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QString base = runtime.path();
    while (base.size() < 150)
        base += QStringLiteral("/a-runtime-folder-of-a-long-name");
    QVERIFY(QDir().mkpath(base));
    QVERIFY(QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base);
    QProcess window;
    window.setProcessEnvironment(env);
    window.setProcessChannelMode(QProcess::MergedChannels);
    window.start(QStringLiteral(WINMSG_PEER_PATH), {QStringLiteral("--title"), QStringLiteral("long-folder-peer")});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += window.readAll()).contains("ready") || window.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(said.contains("ready"), said.constData());
    QVERIFY2(said.contains("too long for local sockets") && said.contains("at most 107")
                 && said.contains(QStringLiteral("/tmp/tessmate-sockets-%1/").arg(::geteuid()).toUtf8()),
             said.constData());
    QProcess sender;
    sender.setProcessEnvironment(env);
    sender.setProcessChannelMode(QProcess::MergedChannels);
    sender.start(QStringLiteral(WINMSG_PEER_PATH),
                 {QStringLiteral("--send-title"), QStringLiteral("long-folder-peer"), QStringLiteral("--wparam"),
                  QStringLiteral("1"), QStringLiteral("--lparam"), QStringLiteral("42")});
    QVERIFY(sender.waitForFinished(30000));
    const QByteArray sent = sender.readAll();
    window.kill();
    window.waitForFinished(5000);
    QVERIFY2(sent.contains("sent 42 "), sent.constData());
}

QTEST_GUILESS_MAIN(TestWinMsgFolder)
#include "tst_winmsg_folder.moc"
