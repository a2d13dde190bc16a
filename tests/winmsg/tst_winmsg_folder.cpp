// The runtime folder the programs reach each other through: when it cannot
// carry the link (another user's folder in its place, one open to others, a
// path too long for a local socket) the layer says what is wrong and where.
#include "WinMsg.h"

#include <QDir>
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
};

void TestWinMsgFolder::problemNamesTheFolder_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sound") << "sound" << QString();
    QTest::newRow("open to others") << "open" << "lets other users in";
    QTest::newRow("a file in its place") << "file" << "not a folder";
    QTest::newRow("another user's folder") << "foreign" << "belongs to uid 65534";
    QTest::newRow("path too long for a socket") << "long" << "too long for local sockets";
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

QTEST_GUILESS_MAIN(TestWinMsgFolder)
#include "tst_winmsg_folder.moc"
