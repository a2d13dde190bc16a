// The plug-in's device data adapter against the server program: its own
// proxy registers beside the main program's in the same process, connect
// all gives the aggregates of exactly the rig's video processors,
// reconnection reports, the server's exit, and which server a start touches.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PackageRequestReadData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "SendCardAccessorEDID.h"
#include "TGProtocolParser.h"
#include "SendCardforKrelayAccessor.h"
#include "propertyParas.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace krelay;

using namespace KRelayTest;

namespace {

// A call posted to the receiver now has run: so has every call posted to it before.
bool postedBeforeRan(QObject* receiver)
{
    const auto ran = QSharedPointer<bool>::create(false);
    QMetaObject::invokeMethod(
        receiver, [ran] { *ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([ran] { return *ran; }, 30000);
}

} // namespace

class tst_krelay_adapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void registersBesideTheMainProgram();
    void connectAllGivesTheVideoProcessors();
    void reconnectReportsProgressSuccessThenUpdate();
    void hostedNeverTouchesTheServer();
    void standaloneRestartsOnlyTheFoldersServer();
    void serverExitIsReportedOnce();

private:
    void startAdapter(bool standalone);
    void stopAdapter();
    QList<qint64> serverPids(const ProgramFolder& folder) const;
    // Nothing of a reconnection can still come: connect all is not in
    // flight, no delayed call of the adapter's (a retry, the update) waits,
    // no request is out.
    bool settled() const;

    Environment m_env;
    Descriptions m_descriptions;
    QMap<QPair<double, int>, DeviceCapability*> m_capabilities;
    ProgramFolder m_folder;
    QThread m_mainLinkThread;
    PaxServerMessageProxy* m_mainProxy = nullptr;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_adapter::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    QVERIFY(m_env.setUp(0.05));
    m_capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
    QVERIFY(m_folder.startServer());
    // The main program's own link, as it runs in the same process.
    m_mainProxy = new PaxServerMessageProxy;
    m_mainProxy->moveToThread(&m_mainLinkThread);
    m_mainLinkThread.start();
    m_mainProxy->Initalize();
    QVERIFY(QTest::qWaitFor([this] { return m_mainProxy->hasLinkWindow(); }, 3000));
    QVERIFY(m_mainProxy->Register(QString(), nullptr));
    KRelayGlobals::setOnline(true);
}

void tst_krelay_adapter::cleanupTestCase()
{
    stopAdapter();
    if (m_mainProxy) {
        m_mainProxy->UnRegister();
        m_mainProxy->Terminate();
    }
    m_mainLinkThread.quit();
    m_mainLinkThread.wait();
    delete m_mainProxy;
    m_folder.killServers();
}

void tst_krelay_adapter::startAdapter(bool standalone)
{
    stopAdapter();
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(m_capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), standalone);
    QVERIFY(m_adapter->isRegistered());
    QVERIFY(connected.count() > 0 || connected.wait(40000));
}

void tst_krelay_adapter::stopAdapter()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    m_adapter = nullptr;
    for (auto& port : m_map)
        qDeleteAll(port);
    m_map.clear();
}

QList<qint64> tst_krelay_adapter::serverPids(const ProgramFolder& folder) const
{
    QList<qint64> pids;
    for (const ProcessEntry& e : folder.servers())
        pids.append(e.pid);
    return pids;
}

bool tst_krelay_adapter::settled() const
{
    return KRelayTest::connectionAtRest(m_adapter);
}

void tst_krelay_adapter::registersBesideTheMainProgram()
{
    startAdapter(false);
    QCOMPARE(clientCount(), 2);
    QVERIFY(m_mainProxy->isRegisted());
    QVERIFY(m_adapter->getServerProxy() != m_mainProxy);
    QVERIFY(m_adapter->getServerProxy()->thread() != QThread::currentThread());
    // Both links ask at once; each gets its own answer on its own window.
    m_adapter->getDeviceSendCardParasMap(m_map);
    QObject owner;
    auto* mainLane = new RequestLane(m_mainProxy, &owner);
    bool mainAnswered = false;
    QByteArray mainDepth;
    QVERIFY(mainLane->send(TGProtocolParser::readHDEnable(QStringLiteral("COM6"), 0, 3000, QStringLiteral("main")),
                           [&](const RequestReply& reply) {
                               mainAnswered = reply.succeeded();
                               TGProtocolParser::parseHDEnable(dynamic_cast<PackageRequestReadData*>(reply.package),
                                                               &mainDepth);
                           }));
    SendCardAccessorEDID* edid = m_adapter->getSendCardAccessor()->edidAccessor();
    edid->setDeviceParas(m_map.value(QStringLiteral("COM6")).value(0));
    QSignalSpy pluginRead(edid, &SendCardAccessorEDID::sigCompletedReadSourceEDID);
    edid->updateSourceEDID(0x10);
    QVERIFY(pluginRead.wait(10000));
    QVERIFY(pluginRead.first().first().toBool());
    QTRY_VERIFY(mainAnswered);
    QCOMPARE(mainDepth, QByteArray(1, '\x05'));
    // Letting the plug-in go leaves the main program's link as it was.
    stopAdapter();
    // The server forgets a client when it next fails to reach it.
    QCOMPARE(control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("equipmentChange")}}), qint64(1));
    QTRY_COMPARE(clientCount(), 1);
    QVERIFY(m_mainProxy->isRegisted());
}

void tst_krelay_adapter::connectAllGivesTheVideoProcessors()
{
    startAdapter(false);
    m_adapter->getDeviceSendCardParasMap(m_map);
    // The sending card of COM3 has no plug-in description: it is not listed.
    QCOMPARE(m_map.keys(), (QStringList{QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"),
                                        QStringLiteral("COM8"), QStringLiteral("COM9"),
                                        QStringLiteral("net/192.168.0.20,5200")}));
    struct Expected
    {
        QString port;
        int devices;
        int model;
        int ports;
        QString name;
    };
    const QList<Expected> expected{
        {QStringLiteral("COM5"), 2, 0x6105, 8, QStringLiteral("KR-8 video processor")},
        {QStringLiteral("COM6"), 1, 0x6116, 16, QStringLiteral("KR-16 video processor")},
        {QStringLiteral("COM7"), 1, 0x1103, 4, QStringLiteral("CorvaU video processor")},
        {QStringLiteral("COM8"), 1, 0x1104, 4, QStringLiteral("CorvaW video processor")},
        {QStringLiteral("COM9"), 1, 0x1105, 4, QStringLiteral("CorvaT video processor")},
        {QStringLiteral("net/192.168.0.20,5200"), 3, 0x1107, 4, QStringLiteral("KR-B video processor")},
    };
    for (const Expected& e : expected) {
        const QMap<int, DeviceSendCardParas*> port = m_map.value(e.port);
        QCOMPARE(port.keys().size(), e.devices);
        for (auto it = port.constBegin(); it != port.constEnd(); ++it) {
            const DeviceSendCardParas* paras = it.value();
            QVERIFY(paras);
            QCOMPARE(int(paras->getDeviceBaseInfo().getDeviceID()), it.key());
            QCOMPARE(paras->getDeviceBaseInfo().getDevModelID(), e.model);
            QCOMPARE(int(paras->getDeviceBaseInfo().getPortCount()), e.ports);
            QVERIFY(!paras->isReduced());
            QVERIFY(paras->getDeviceCapability());
            QCOMPARE(paras->getPropertyParas()->getModelName(), e.name);
            QCOMPARE(paras->getPropertyParas()->getDeviceNumber(), it.key() + 1);
        }
    }
    // A filled map gets no new aggregates.
    DeviceDataAdapterForKrelay::ParasMap again = m_map;
    m_adapter->getDeviceSendCardParasMap(again);
    QCOMPARE(again, m_map);
}

void tst_krelay_adapter::reconnectReportsProgressSuccessThenUpdate()
{
    startAdapter(false);
    QList<ST_OperationRes> reports;
    QElapsedTimer sinceSuccess;
    qint64 updateAfter = -1;
    connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&](ST_OperationRes r) {
                reports.append(r);
                if (!r.m_bInProgress && r.m_bSuccess)
                    sinceSuccess.start();
            });
    connect(m_adapter, &DeviceDataAdapterForKrelay::sig_autoUpdateController, this,
            [&] { updateAfter = sinceSuccess.isValid() ? sinceSuccess.elapsed() : -2; });
    m_adapter->reconnectServer();
    QTRY_VERIFY_WITH_TIMEOUT(updateAfter != -1, 30000);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).m_eTag, Tag_ReconnectDevice);
    QVERIFY(reports.at(0).m_bInProgress && reports.at(0).m_bSuccess);
    QCOMPARE(reports.at(1).m_eTag, Tag_ReconnectDevice);
    QVERIFY(!reports.at(1).m_bInProgress && reports.at(1).m_bSuccess);
    const int wait = KRelayTimeScale::scaled(m_adapter->linkWaits().autoUpdateMs);
    QVERIFY2(updateAfter >= wait - 5, qPrintable(QString::number(updateAfter)));
    QVERIFY(!m_adapter->getSendCardAccessor()->isConnecting());
    // Nothing more comes later: one report of each.
    QVERIFY(settled());
    QCOMPARE(reports.size(), 2);
}

void tst_krelay_adapter::hostedNeverTouchesTheServer()
{
    const QList<qint64> before = serverPids(m_folder);
    QCOMPARE(before.size(), 1);
    startAdapter(false);
    QSignalSpy update(m_adapter, &DeviceDataAdapterForKrelay::sig_autoUpdateController);
    m_adapter->reconnectServer();
    QVERIFY(update.wait(10000));
    QCOMPARE(serverPids(m_folder), before);
}

void tst_krelay_adapter::standaloneRestartsOnlyTheFoldersServer()
{
    // Another folder's server of this user, under a title of its own.
    ProgramFolder other;
    QVERIFY(other.create(krelayRigText()));
    const QByteArray title = qgetenv("TESSMATE_SERVER_TITLE");
    qputenv("TESSMATE_SERVER_TITLE", title + "-other");
    QVERIFY(ProcessControl::startDetached(other.serverPath(), {}));
    qputenv("TESSMATE_SERVER_TITLE", title);
    QTRY_COMPARE(serverPids(other).size(), 1);
    const QList<qint64> otherBefore = serverPids(other);

    const QList<qint64> before = serverPids(m_folder);
    QCOMPARE(before.size(), 1);
    stopAdapter();
    // The main program's link sees its server go; it is of no concern here.
    startAdapter(true);
    const QList<qint64> after = serverPids(m_folder);
    QCOMPARE(after.size(), 1);
    QVERIFY(after != before);
    QCOMPARE(serverPids(other), otherBefore);
    other.killServers();
}

void tst_krelay_adapter::serverExitIsReportedOnce()
{
    startAdapter(false);
    QList<ST_OperationRes> reports;
    connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&](ST_OperationRes r) { reports.append(r); });
    QSignalSpy exited(m_adapter, &DeviceDataAdapterForKrelay::sig_notifyRegisterErrEvent);
    // The link tells the loss at every handshake it misses, on its own thread.
    const auto notices = QSharedPointer<std::atomic<int>>::create(0);
    const QMetaObject::Connection counting = connect(
        m_adapter->getServerProxy(), &IPaxServerBaseProxy::NotifyRegisterErrEvent, this, [notices] { ++*notices; },
        Qt::DirectConnection);
    m_folder.killServers();
    QVERIFY(exited.wait(30000));
    // Two more notices of the link have passed the accessor, which posted each
    // on to this thread before the marker.
    const int seen = *notices;
    const bool toldAgain = QTest::qWaitFor([notices, seen] { return *notices >= seen + 2; }, 30000);
    disconnect(counting);
    QVERIFY(toldAgain);
    QVERIFY(postedBeforeRan(m_adapter->getSendCardAccessor()));
    QCOMPARE(exited.count(), 1);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().m_eTag, Tag_None);
    QVERIFY(!reports.first().m_bSuccess);
    QCOMPARE(reports.first().m_strMessage, QStringLiteral("服务退出"));

    // A hosted reconnection finds no server: it fails at once, and the queue
    // refuses what needs the hardware.
    reports.clear();
    m_adapter->reconnectServer();
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.at(0).m_bInProgress);
    QVERIFY(!reports.at(1).m_bInProgress && !reports.at(1).m_bSuccess);
    QVERIFY(!m_adapter->getSettingThread()->isBusy());
    stopAdapter();
}

QTEST_MAIN(tst_krelay_adapter)
#include "tst_krelay_adapter.moc"
