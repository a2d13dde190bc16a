// A test program that starts the communication server and then ends badly,
// as a failing test of the main program or the plug-in does: run by
// tst_procutil_leftovers under tests/run-private.sh, one function at a time.
// The server's title comes from TESSMATE_LEFTOVER_TITLE.
#include "ProcessControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <unistd.h>

namespace {

QString program()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider");
}

QStringList arguments(const QTemporaryDir& dir)
{
    return {QStringLiteral("--title"), qEnvironmentVariable("TESSMATE_LEFTOVER_TITLE"), QStringLiteral("--state"),
            dir.filePath(QStringLiteral("state.json"))};
}

// Whether pid runs the server by now (its command line holds the title).
bool runsTheServer(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly)
           && cmdline.readAll().split('\0').contains(qEnvironmentVariable("TESSMATE_LEFTOVER_TITLE").toUtf8());
}

} // namespace

class LeftoverStarter : public QObject
{
    Q_OBJECT

private slots:
    void detachedThenFails();
    void detachedThenAborts();
    void detachedThenWaits();

private:
    bool startDetached();
    QTemporaryDir m_dir;
};

// As the main program starts its server: detached, to outlive it.
bool LeftoverStarter::startDetached()
{
    qint64 pid = 0;
    return ProcessControl::startDetached(program(), arguments(m_dir), &pid)
           && QTest::qWaitFor([pid] { return runsTheServer(pid); }, 10000);
}

void LeftoverStarter::detachedThenFails()
{
    QVERIFY(startDetached());
    QFAIL("fails with the server running");
}

void LeftoverStarter::detachedThenAborts()
{
    QVERIFY(startDetached());
    std::abort();
}

// Until killed, as ctest kills a test at its time-out; should its wrapper
// go alone, the program goes as well (it is then another's child).
void LeftoverStarter::detachedThenWaits()
{
    QVERIFY(startDetached());
    qInfo("server running");
    const pid_t wrapper = ::getppid();
    QVERIFY(QTest::qWaitFor([wrapper] { return ::getppid() != wrapper; }, 120000));
}

QTEST_MAIN(LeftoverStarter)
#include "leftover_starter.moc"
