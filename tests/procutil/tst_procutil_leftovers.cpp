// What a test leaves running ends with it: a test program that started the
// communication server detached, as the main program and the plug-in do,
// and then failed, aborted or was killed with its wrapper, as at ctest's
// time-out, leaves no server of its title behind. (A server started as a
// child, as the fixtures start it, ends with a test program that crashes.)
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>

namespace {

const QString Tests = QDir::cleanPath(QStringLiteral(TESSMATE_FIXTURES "/.."));

// The live processes whose command line holds the title as an argument.
QList<qint64> serversOf(const QString& title)
{
    QList<qint64> found;
    const QByteArray wanted = title.toUtf8();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().split('\0').contains(wanted))
            continue;
        // A zombie has ended; its parent has yet to reap it.
        if (stat.open(QIODevice::ReadOnly) && stat.readAll().split(')').last().trimmed().startsWith('Z'))
            continue;
        found << pid;
    }
    return found;
}

// The children of pid.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            found << entry.toLongLong();
    }
    return found;
}

} // namespace

class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void serverEndsWithItsTest_data();
    void serverEndsWithItsTest();

private:
    QString m_title;
};

void TestLeftovers::cleanup()
{
    // What a failed row left behind stays no longer than the row.
    for (qint64 pid : serversOf(m_title))
        ::kill(pid_t(pid), SIGKILL);
}

void TestLeftovers::serverEndsWithItsTest_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("wrapperKilled");
    QTest::newRow("QFAIL, detached server") << "detachedThenFails" << false;
    QTest::newRow("abort(), detached server") << "detachedThenAborts" << false;
    QTest::newRow("test and wrapper killed, detached server") << "detachedThenWaits" << true;
}

void TestLeftovers::serverEndsWithItsTest()
{
    QFETCH(QString, function);
    QFETCH(bool, wrapperKilled);
    m_title = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A build folder of the row's own: the clean-up after a killed wrapper
    // looks at this row's processes only.
    QTemporaryDir build;
    QVERIFY(build.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSMATE_LEFTOVER_TITLE"), m_title);
    env.insert(QStringLiteral("TESSMATE_TEST_BUILD"), build.path());
    QByteArray said; // what the test program and the clean-up printed
    QProcess wrapper;
    wrapper.setProcessEnvironment(env);
    wrapper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wrapper.start(QStringLiteral("sh"),
                  {Tests + QStringLiteral("/run-private.sh"), QStringLiteral(LEFTOVER_STARTER), function});
    QVERIFY(wrapper.waitForStarted(10000));
    if (wrapperKilled) {
        QTRY_VERIFY_WITH_TIMEOUT(!serversOf(m_title).isEmpty(), 30000);
        // As ctest ends a test at its time-out: the wrapper and the test
        // program, whose detached server is neither's child any more.
        const QList<qint64> tree = QList<qint64>{wrapper.processId()} + childrenOf(wrapper.processId());
        for (qint64 pid : tree)
            ::kill(pid_t(pid), SIGKILL);
        QVERIFY(wrapper.waitForFinished(10000));
        QVERIFY(!serversOf(m_title).isEmpty());
        QProcess end;
        end.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        end.start(QStringLiteral("sh"),
                  {Tests + QStringLiteral("/end-leftovers.sh"), QStringLiteral("--build"), build.path()});
        QVERIFY(end.waitForFinished(30000));
        QCOMPARE(end.exitCode(), 0);
        said = end.readAllStandardOutput();
    } else {
        QVERIFY(wrapper.waitForFinished(60000));
        said = wrapper.readAllStandardOutput();
        // The test program failed or crashed after its server had started,
        // and the wrapper says so.
        QVERIFY2(wrapper.exitStatus() == QProcess::CrashExit || wrapper.exitCode() != 0, said.constData());
        if (function.endsWith(QLatin1String("Fails")))
            QVERIFY2(said.contains("FAIL!  : LeftoverStarter::" + function.toUtf8()), said.constData());
    }
    // The server was still there when the test had ended, and was ended.
    QVERIFY2(said.contains("end-leftovers: ending ") && said.contains(m_title.toUtf8()), said.constData());
    QTRY_VERIFY2_WITH_TIMEOUT(serversOf(m_title).isEmpty(), qPrintable(QStringLiteral("left running: ") + m_title),
                              10000);
}

QTEST_MAIN(TestLeftovers)
#include "tst_procutil_leftovers.moc"
