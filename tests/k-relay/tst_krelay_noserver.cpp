// The stand-alone plug-in started where no communication server can be
// started (its folder holds none): the window comes up with the link shown
// as not connected at once, and the program heeds SIGTERM (a session's end)
// and SIGINT (Ctrl+C in its terminal) at once, closing its window as the
// operator would, instead of sitting out the registration's passes on its
// window's thread or dying outright.

#include "ProcessControl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>

namespace {

// Generous for a loaded machine, and still far below the ~7 s the link's
// waits (the server's window, then the registration's passes) would take.
constexpr int PromptMs = 3000;
// Until the program has come as far as its link.
constexpr int StartBoundMs = 60000;

} // namespace

class tst_krelay_noserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkDownAtOnceAndEndSignalHeeded_data();
    void linkDownAtOnceAndEndSignalHeeded();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_app;
    QTemporaryDir m_home;
};

void tst_krelay_noserver::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_app.isValid() && m_home.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The program laid out as installed, without the server beside it.
    const QString built = QStringLiteral(TESSMATE_BIN_DIR);
    const QString program = m_app.filePath(QStringLiteral("K-Relay"));
    QVERIFY(QFile::copy(built + QStringLiteral("/K-Relay"), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(m_app.filePath(QStringLiteral("KRelayRC"))));
    QVERIFY(
        QFile::link(built + QStringLiteral("/KRelayRC/Devices"), m_app.filePath(QStringLiteral("KRelayRC/Devices"))));
    QVERIFY(QFile::link(built + QStringLiteral("/KRelayRC/Lang"), m_app.filePath(QStringLiteral("KRelayRC/Lang"))));
}

void tst_krelay_noserver::linkDownAtOnceAndEndSignalHeeded_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_krelay_noserver::linkDownAtOnceAndEndSignalHeeded()
{
    QFETCH(int, signal);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_STATE_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No other test's server is met under this title.
    env.insert(QStringLiteral("TESSMATE_SERVER_TITLE"),
               QStringLiteral("krelay-noserver-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(m_app.path());
    program.start(m_app.filePath(QStringLiteral("K-Relay")), {});
    QVERIFY(program.waitForStarted(10000));
    const auto kill = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    QByteArray output;
    const auto said = [&](const char* text) {
        output += program.readAll();
        return output.contains(text);
    };
    // The link's start has found no server to start.
    QVERIFY2(QTest::qWaitFor([&] { return said("could not start"); }, StartBoundMs), output.constData());
    QVERIFY2(QTest::qWaitFor([&] { return said("the communication server link is down"); }, PromptMs),
             output.constData());
    ::kill(pid_t(program.processId()), signal);
    QVERIFY2(program.waitForFinished(PromptMs), output.constData());
    output += program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The window was shown and closed as the operator would close it.
    QVERIFY2(output.contains("KRelayMainWindow"), output.constData());
}

QTEST_MAIN(tst_krelay_noserver)
#include "tst_krelay_noserver.moc"
