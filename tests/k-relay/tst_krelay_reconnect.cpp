// Reconnection rows against servers whose rigs misbehave: no device comes
// back (two retries, then one failure), and connect all never completes
// (the watchdog's one failure, after which a reconnection can start again).

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"

#include <QSignalSpy>
#include <QTimer>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Builds a rig description from the stock text. Keys in server overwrite or extend the stock
// "server" object one by one, so {"enumerateMs": 600000} changes that key and leaves the others,
// and an empty object changes nothing. The ports array is not merged: it replaces the stock ports
// whole.
QByteArray rigWith(const QJsonObject& server, const QJsonArray& ports)
{
    QJsonObject root = QJsonDocument::fromJson(krelayRigText()).object();
    QJsonObject s = root.value(QStringLiteral("server")).toObject();
    for (auto it = server.constBegin(); it != server.constEnd(); ++it)
        s.insert(it.key(), it.value());
    // QJsonObject::value() returned a copy, so the edited object has to be put back or the changes
    // would be lost.
    root.insert(QStringLiteral("server"), s);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

QJsonArray onePort(bool dead)
{
    return QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("COM5")},
                                  {QStringLiteral("devices"),
                                   QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("vp8")},
                                                          {QStringLiteral("dead"), dead}}}}}};
}

} // namespace

// The tests share the environment and the capability map, but each one makes its own program
// folder and fetches the adapter anew inside reconnect(). cleanup() deletes that adapter, so no
// state of one reconnection reaches the next test.
class tst_krelay_reconnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noDeviceRetriesTwiceThenFails();
    void silentConnectAllFailsOnceByTheWatchdog();

private:
    // Returns the reconnection's reports in the order they came. The list is empty when the
    // adapter never registered or did not settle, so the callers' checks on the number of reports
    // also catch those two cases.
    QList<ST_OperationRes> reconnect(const ProgramFolder& folder, const QByteArray& title, int waitMs);
    // Nothing of the reconnection can still come: connect all is not in
    // flight, no delayed call of the adapter's (a retry) waits, no request is out.
    bool settled() const;

    Environment m_env;
    Descriptions m_descriptions;
    QMap<QPair<double, int>, DeviceCapability*> m_capabilities;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
};

void tst_krelay_reconnect::initTestCase()
{
    // Queued signal connections can carry this type only once it is registered.
    qRegisterMetaType<ST_OperationRes>();
    QVERIFY(m_env.setUp(0.05));
    m_capabilities = m_descriptions.load();
    KRelayGlobals::setOnline(true);
}

void tst_krelay_reconnect::cleanup()
{
    // Deleting the instance leaves m_adapter dangling, hence the reset; the next reconnect()
    // fetches the adapter again.
    DeviceDataAdapterForKrelay::deleteInstance();
    m_adapter = nullptr;
}

QList<ST_OperationRes> tst_krelay_reconnect::reconnect(const ProgramFolder& folder, const QByteArray& title, int waitMs)
{
    // The title has to be in the environment before the adapter is fetched and the link is
    // started. Both callers add a fresh UUID, so two runs do not meet under one title.
    qputenv("TESSMATE_SERVER_TITLE", title);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(m_capabilities);
    m_adapter->initServerLink(folder.serverPath(), true);
    QList<ST_OperationRes> reports;
    // Connected before reconnectServer() so that the first "in progress" report is not missed.
    // Reports with other tags are dropped.
    connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&reports](ST_OperationRes r) {
                if (r.m_eTag == Tag_ReconnectDevice)
                    reports.append(r);
            });
    const bool registered = m_adapter->isRegistered();
    if (registered)
        m_adapter->reconnectServer();
    // Spins the event loop until a report that is no longer in progress arrives. Announcements of
    // retries do not end the wait. A timeout is not checked here: it shows as a missing end report
    // in the caller's counts.
    const bool ended = QTest::qWaitFor(
        [&reports] {
            for (const ST_OperationRes& r : reports) {
                if (!r.m_bInProgress)
                    return true;
            }
            return false;
        },
        waitMs);
    Q_UNUSED(ended)
    const bool quiet = settled(); // nothing more should follow
    if (!quiet)
        qWarning("the reconnection never settled");
    // The lambda holds a reference to the local list, so it must be disconnected before this
    // function returns.
    disconnect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this, nullptr);
    return registered && quiet ? reports : QList<ST_OperationRes>();
}

bool tst_krelay_reconnect::settled() const
{
    return KRelayTest::connectionAtRest(m_adapter);
}

void tst_krelay_reconnect::noDeviceRetriesTwiceThenFails()
{
    // The server settings stay as they are; the only device, on COM5, is marked dead.
    ProgramFolder folder;
    QVERIFY(folder.create(rigWith({}, onePort(true))));
    const QList<ST_OperationRes> reports
        = reconnect(folder, "tessmate-krelay-nodevice-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces), 30000);
    QList<ST_OperationRes> ends;
    int starts = 0;
    for (const ST_OperationRes& r : reports) {
        if (r.m_bInProgress)
            ++starts;
        else
            ends.append(r);
    }
    // The first attempt and two retries, each announced; one end, a failure.
    QCOMPARE(starts, 1 + DeviceDataAdapterForKrelay::MaxReconnectRetries);
    QCOMPARE(ends.size(), 1);
    QVERIFY(!ends.first().m_bSuccess);
    QCOMPARE(ends.first().m_strMessage, QStringLiteral("未找到设备"));
    folder.killServers();
}

void tst_krelay_reconnect::silentConnectAllFailsOnceByTheWatchdog()
{
    ProgramFolder folder;
    QVERIFY(folder.create(rigWith({{QStringLiteral("enumerateMs"), 600000}}, onePort(false))));
    // The wait must outlast the watchdog, or the list would hold the start report alone. The
    // watchdog time is scaled, while the 30000 ms of slack on top is not.
    const int watchdog = KRelayTimeScale::scaled(DeviceDataAdapterForKrelay::LinkWaits().watchdogMs);
    const QList<ST_OperationRes> reports = reconnect(
        folder, "tessmate-krelay-silent-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces), watchdog + 30000);
    // One start and one failure. A retry would announce itself with another report in progress, so
    // the size of 2 also shows that this failure is not retried.
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.at(0).m_bInProgress);
    QVERIFY(!reports.at(1).m_bInProgress && !reports.at(1).m_bSuccess);
    QCOMPARE(reports.at(1).m_strMessage, QStringLiteral("超时"));
    // The failure must also release the accessor's connecting state, not just report the timeout.
    QVERIFY(!m_adapter->getSendCardAccessor()->isConnecting());
    folder.killServers();
}

QTEST_MAIN(tst_krelay_reconnect)
#include "tst_krelay_reconnect.moc"
