// The screen send job built without the main window: a host and a window
// of the test's own over the devices the communication server lists, and
// the rig behind the real server. The solidify reaches both sending cards
// and ends with one result and the monitor server's pause let go; a send or
// a solidify without an online device sends nothing.

#include "FakeJobHost.h"
#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackupRecords.h"
#include "ConfigFile.h"
#include "DeviceOperationTable.h"
#include "ProgramFolder.h"
#include "ResultDataOfDevice.h"
#include "ScreenSendJob.h"

#include <QPoint>

using namespace FirmwareWindow;

namespace {

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// The window's part of the send: the devices as the adapter lists them,
// no device matching, and the adapter's results handed to the job by their
// row, as the main window hands them.
class FakeSendWindow : public ScreenSendJob::Window
{
public:
    ~FakeSendWindow() override { qDeleteAll(devices); }

    const QList<DeviceBaseInfo*>& projectDevices() const override { return devices; }
    const QList<DeviceBaseInfo*>& onlineDevices() const override { return online; }
    bool isOnlineMode() const override { return true; }
    void setReconnecting(bool busy) override { reconnecting << busy; }
    BackupRecords& backupRecords() override { return backup; }
    bool matchDevicesBeforeSend() override { return true; }
    bool devicesMatched() const override { return false; }
    void forgetDeviceMatch() override {}
    bool takeRefreshAfterSend() override { return false; }
    void refreshAllDevices() override {}
    QPoint updateDeviceScreenOffset(DeviceControl*) override { return QPoint(); }
    void sendDviOffset(int, int, DeviceBaseInfo*) override {}
    CabinetSendTargets getCabinetSendTargets(const QList<CabinetInfo*>&, DeviceDataAdapter*) override { return {}; }
    ScreenColorParamConfig* colourParams() const override { return nullptr; }
    void makeColourParams() override {}
    void connectResults(DeviceDataAdapter* adapter) override
    {
        QObject::disconnect(m_results);
        m_results = QObject::connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, adapter,
                                     [this, adapter](void*, ResultDataOfDevice* result) {
                                         const int row = DeviceOperationTable::rowOf(result->operationFlags);
                                         const bool ok = result->resultType() == ResultSuccess;
                                         const bool both = result->operationFlags.senderParamsSaved
                                                           && result->operationFlags.scannerParamsSaved;
                                         adapter->releaseResult(result);
                                         if (job)
                                             job->operationCompleted(row, ok, both);
                                     });
    }
    void disconnectResults(DeviceDataAdapter*) override { QObject::disconnect(m_results); }

    ScreenSendJob* job = nullptr;
    QList<DeviceBaseInfo*> devices;
    QList<DeviceBaseInfo*> online;
    QList<bool> reconnecting;
    BackupRecords backup;

private:
    QMetaObject::Connection m_results;
};

} // namespace

class TestScreenSendJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void solidifyReachesTheSendingCard();
    void noOnlineDeviceSendsNothing_data();
    void noOnlineDeviceSendsNothing();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<FakeJobHost> m_host;
    std::unique_ptr<FakeSendWindow> m_window;
    std::unique_ptr<ScreenSendJob> m_job;
    std::unique_ptr<InstantWaits> m_waits;
};

void TestScreenSendJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, capabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 2, Bound));
    // The cards' flash write after a save is not waited for.
    m_waits = std::make_unique<InstantWaits>();
}

void TestScreenSendJob::init()
{
    m_host = std::make_unique<FakeJobHost>();
    m_window = std::make_unique<FakeSendWindow>();
    m_adapter->updateDeviceList(&m_window->devices);
    m_window->online = m_window->devices;
    m_job = std::make_unique<ScreenSendJob>(*m_host, *m_window);
    m_window->job = m_job.get();
}

void TestScreenSendJob::cleanup()
{
    m_job->release();
    m_job.reset();
    m_window.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestScreenSendJob::cleanupTestCase()
{
    m_waits.reset();
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestScreenSendJob::solidifyReachesTheSendingCard()
{
    sendtest::Boxes boxes;
    QVERIFY(AdapterTest::clearRequestLog());
    const QString commands = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(commands, QStringLiteral("no command")));
    m_job->on_saveToHW();
    QVERIFY(QTest::qWaitFor([&] { return !m_job->isSolidifyRunning(); }, Bound));

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("固化成功！")});
    QCOMPARE(m_window->reconnecting, (QList<bool>{true, false}));
    // The monitor server was paused and polls again.
    QVERIFY(!m_host->monitorPause().isPaused());
    QCOMPARE(ConfigFile::readText(commands), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(m_host->failedConnections.isEmpty());
    // Both sending cards' saves reached the rig, on their own ports.
    QSet<QString> savedPorts;
    for (const RigLogEntry& entry : AdapterTest::requestLog()) {
        if (entry.request.isWrite() && entry.request.deviceType == 0)
            savedPorts << entry.request.portName;
    }
    QCOMPARE(savedPorts, (QSet<QString>{Port, OtherPort}));
}

void TestScreenSendJob::noOnlineDeviceSendsNothing_data()
{
    QTest::addColumn<bool>("solidify");
    QTest::addColumn<QString>("box");

    QTest::newRow("send") << false << QStringLiteral("无在线设备，不允许发送!");
    QTest::newRow("solidify") << true << QStringLiteral("无在线设备，不允许固化!");
}

void TestScreenSendJob::noOnlineDeviceSendsNothing()
{
    QFETCH(bool, solidify);
    QFETCH(QString, box);

    m_window->online.clear();
    sendtest::Boxes boxes;
    QVERIFY(AdapterTest::clearRequestLog());
    if (solidify)
        m_job->on_saveToHW();
    else
        m_job->on_sendToHW();
    QCOMPARE(boxes.texts(), QStringList{box});
    QVERIFY(!m_job->isSendRunning());
    QVERIFY(!m_job->isSolidifyRunning());
    QVERIFY(!m_host->monitorPause().isPaused());
    QVERIFY(m_window->reconnecting.isEmpty());
    QVERIFY(AdapterTest::requestLog().isEmpty());
}

QTEST_MAIN(TestScreenSendJob)
#include "tst_mainwindow_sendjob.moc"
