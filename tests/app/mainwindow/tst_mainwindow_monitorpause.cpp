// The monitor server's pause on its own: a holder whose stop command could
// not be written still holds the pause, so that the last release resumes
// the server all the same; and the main program and the plug-in, which
// write the same command file, never lift each other's pause.

#include "MonitorConfig.h"
#include "MonitorServerPause.h"
#include "ToolDialogApply.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace krelay;

class TestMainWindowMonitorPause : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void unwrittenStopStillHolds();
    void bothSidesHoldAndRelease_data();
    void bothSidesHoldAndRelease();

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

// A row that failed half-way leaves nothing held for the next one.
void TestMainWindowMonitorPause::cleanup()
{
    ToolDialogApply::MonitorPause::release(Tag_FirmwareUpgrade);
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

void TestMainWindowMonitorPause::bothSidesHoldAndRelease_data()
{
    // "M" the main program's firmware upgrade, "K" the plug-in's; "+" takes
    // the pause, "-" lets it go. Every order in which each side's hold comes
    // before its release.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("main, then plug-in") << QStringList{"M+", "M-", "K+", "K-"};
    QTest::newRow("main first, main last") << QStringList{"M+", "K+", "K-", "M-"};
    QTest::newRow("main first, plug-in last") << QStringList{"M+", "K+", "M-", "K-"};
    QTest::newRow("plug-in, then main") << QStringList{"K+", "K-", "M+", "M-"};
    QTest::newRow("plug-in first, plug-in last") << QStringList{"K+", "M+", "M-", "K-"};
    QTest::newRow("plug-in first, main last") << QStringList{"K+", "M+", "K-", "M-"};
}

void TestMainWindowMonitorPause::bothSidesHoldAndRelease()
{
    QFETCH(QStringList, steps);
    using Plugin = ToolDialogApply::MonitorPause;
    QFile::remove(MonitorConfig::getMonitorConfigFilePath());
    MonitorServerPause pause;
    bool mainHolds = false;
    bool pluginHolds = false;
    for (const QString& step : steps) {
        const bool take = step.endsWith(QLatin1Char('+'));
        if (step.startsWith(QLatin1Char('M'))) {
            QVERIFY(take ? pause.hold(MonitorServerPause::Holder::Firmware)
                         : pause.release(MonitorServerPause::Holder::Firmware));
            mainHolds = take;
        } else {
            if (take)
                Plugin::hold(Tag_FirmwareUpgrade);
            else
                Plugin::release(Tag_FirmwareUpgrade);
            pluginHolds = take;
        }
        // What the monitor server reads: paused while either side holds.
        QCOMPARE(command(), mainHolds || pluginHolds ? QStringLiteral("StopMonitorDataSend")
                                                     : QStringLiteral("ResumeMonitorDataSend"));
        QCOMPARE(pause.isPaused() || Plugin::isHeld(), mainHolds || pluginHolds);
    }
}

QTEST_GUILESS_MAIN(TestMainWindowMonitorPause)
#include "tst_mainwindow_monitorpause.moc"
