// The monitor server's pause on its own: a holder whose stop command could
// not be written still holds the pause, so that the last release resumes
// the server all the same.

#include "MonitorConfig.h"
#include "MonitorServerPause.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowMonitorPause : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unwrittenStopStillHolds();

private:
    QTemporaryDir m_runtime;
};

namespace {

QString command()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestMainWindowMonitorPause::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY(!MonitorConfig::getMonitorConfigFilePath().isEmpty());
}

void TestMainWindowMonitorPause::unwrittenStopStillHolds()
{
    using Holder = MonitorServerPause::Holder;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    // A folder where the command file belongs: nothing can be written.
    QVERIFY(QDir().mkpath(path));
    MonitorServerPause pause;
    QVERIFY(!pause.hold(Holder::Send));
    QVERIFY(pause.holds(Holder::Send));
    QVERIFY(pause.isPaused());
    // A second holder writes nothing: the pause was taken already.
    QVERIFY(pause.hold(Holder::Firmware));
    QVERIFY(QDir(path).removeRecursively());

    QVERIFY(pause.release(Holder::Send));
    QVERIFY(command().isEmpty());
    QVERIFY(pause.release(Holder::Firmware));
    QCOMPARE(command(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!pause.isPaused());
}

QTEST_GUILESS_MAIN(TestMainWindowMonitorPause)
#include "tst_mainwindow_monitorpause.moc"
