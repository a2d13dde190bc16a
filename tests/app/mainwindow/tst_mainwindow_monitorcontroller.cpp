// The monitor service on its own, without a main window: the hand-off
// pattern's controller must be usable by any window that is handed it.

#include "MonitorServiceController.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMonitorServiceController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsOnceWithoutAServer();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QTemporaryDir m_programFolder;
};

void TestMonitorServiceController::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(m_data.isValid());
    QVERIFY(m_programFolder.isValid());
    // A runtime folder of the test's own: no monitor server of another
    // program answers there.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    // A program folder without the monitor server program.
    ProgramFolder::setPath(m_programFolder.path());
}

void TestMonitorServiceController::cleanupTestCase()
{
    ProgramFolder::setPath(QString());
}

// A missing server program ends the start at once, after start() returned,
// with a failure text; a second start does nothing.
void TestMonitorServiceController::startsOnceWithoutAServer()
{
    MonitorServiceController service;
    QSignalSpy started(&service, &MonitorServiceController::serviceStarted);
    QSignalSpy messages(&service, &MonitorServiceController::statusMessage);
    service.start();
    QCOMPARE(service.state(), MonitorServiceController::State::Starting);
    QCOMPARE(started.count(), 0);
    service.start();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    // An end of the second start, had it made one, is posted by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toBool(), false);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("监控服务未响应，稍后将自动重试连接。"));
    QCOMPARE(messages.first().at(1).toBool(), true);
    QVERIFY(service.isStarted());
    QVERIFY(service.client());
    QVERIFY(service.failedConnections().isEmpty());
    service.start();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(service.state(), MonitorServiceController::State::Started);
    QCOMPARE(started.count(), 1);
}

QTEST_MAIN(TestMonitorServiceController)
#include "tst_mainwindow_monitorcontroller.moc"
