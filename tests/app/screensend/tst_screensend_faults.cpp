// Faults of the rig against the adapter, through HalvServerProvider started
// by the adapter from a program folder of the test's own: each operation
// ends with exactly one result carrying the failure, nothing waits for
// ever, and the operation after it works again.

#include "fixtures/AdapterTestSupport.h"

#include "DeviceBaseInfo.h"
#include "DevicePropertyData.h"
#include "ResultDataOfDevice.h"

#include <QSignalSpy>

#include <csignal>
#include <memory>

namespace {

// Generous: a silent request ends after its own time-out plus the link's margin.
constexpr int Bound = 30000;
const QString Port = QStringLiteral("COM3");
const QString DeviceKey = QStringLiteral("COM3-0");
// Audio control byte of the sending card's parameter area.
constexpr quint32 AudioRegister = 0x0200000B;

// What one sending-card setter result said; the result itself is freed,
// as the receivers of the adapter's signal must.
struct Outcome
{
    int resultType = -1;
    bool isWrite = false;
};

// How a refresh row disturbs the rig before or during the run, and how the
// link is made whole again afterwards.
enum class Disturbance { KillServerInRun, Unregister, ArmFault };
enum class Recovery { None, Register, Reconnect };

// The default rig with an EDID of 1920x1080 at 60 Hz behind COM3's sending
// card, so that a refresh without faults reads the device whole.
QByteArray rigText()
{
    QByteArray edid(256, '\0');
    edid.replace(0, 8, QByteArray::fromHex("00FFFFFFFFFFFF00"));
    const int clock = 14850; // 10 kHz units
    const int hActive = 1920, hBlank = 280, vActive = 1080, vBlank = 45;
    edid[54] = char(clock & 0xFF);
    edid[55] = char(clock >> 8);
    edid[56] = char(hActive & 0xFF);
    edid[57] = char(hBlank & 0xFF);
    edid[58] = char(((hActive >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    edid[59] = char(vActive & 0xFF);
    edid[60] = char(vBlank & 0xFF);
    edid[61] = char(((vActive >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    return AdapterTest::withBlobs(AdapterTest::defaultRigText(),
                                  QJsonArray{AdapterTest::blob(QStringLiteral("COM3|0"), 0x08000000, edid)});
}

// Whether the running server's rig holds a request that a silence fault caught.
bool rigHoldsASilencedRequest()
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        for (const QString& fault : e.faults) {
            if (fault.endsWith(QLatin1String(" silence")))
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Disturbance)
Q_DECLARE_METATYPE(Recovery)

class TestScreenSendFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void noServerProgramFailsAndRecovers();
    void setterFaultEndsOnce_data();
    void setterFaultEndsOnce();
    void refreshFaultEndsOnce_data();
    void refreshFaultEndsOnce();

private:
    // The adapter linked over m_folder, its device list built and COM3-0
    // the target of the card operations.
    void ensureLinked();
    void selectTarget();
    QByteArray audioByte() const;

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QMap<int, DeviceCapability*> m_capabilities;
    DeviceDataAdapter* m_adapter = nullptr;
    QVector<Outcome> m_outcomes;
    int m_nextValue = 0x20;
};

void TestScreenSendFaults::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_caps.isValid());
    QVERIFY(m_folder.create(rigText()));
    m_capabilities = AdapterTest::loadCapabilities(m_caps.path());
    QVERIFY(m_capabilities.contains(0x0101));
}

void TestScreenSendFaults::cleanupTestCase()
{
    if (m_adapter)
        AdapterTest::stopAdapter(m_folder);
    m_adapter = nullptr;
}

void TestScreenSendFaults::cleanup()
{
    // A row that failed half-way must not leave its fault to the next one.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
}

void TestScreenSendFaults::ensureLinked()
{
    if (!m_adapter) {
        bool linked = false;
        m_adapter = AdapterTest::startAdapter(m_folder, m_capabilities, &linked);
        QVERIFY(linked);
        connect(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, this,
                [this](void*, ResultDataOfDevice* result) {
                    if (!result)
                        return;
                    m_outcomes.append(Outcome{int(result->resultType()), result->isWrite()});
                    result->deleteLater();
                });
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_adapter->isServerConnected(), Bound);
    selectTarget();
}

void TestScreenSendFaults::selectTarget()
{
    QList<DeviceBaseInfo*> devices;
    m_adapter->updateDeviceList(&devices);
    QList<DeviceBaseInfo*> target;
    for (DeviceBaseInfo* d : qAsConst(devices)) {
        if (d->getCommPortName() == Port && d->getDeviceID() == 0)
            target << d;
    }
    QCOMPARE(target.size(), 1);
    m_adapter->setListDeviceBase(target, {}, {});
    qDeleteAll(devices);
}

QByteArray TestScreenSendFaults::audioByte() const
{
    return AdapterTest::peek(m_folder, RigTarget::deviceSpace(Port, 0), AudioRegister, 1);
}

// ---- No server program ---------------------------------------------------------------

void TestScreenSendFaults::noServerProgramFailsAndRecovers()
{
    // A folder that does not hold the server program yet.
    AdapterTest::ProgramFolder empty;
    QVERIFY(!QFileInfo::exists(empty.serverPath()));

    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    DeviceDataAdapter::LinkWaits waits = AdapterTest::shortWaits();
    waits.afterRestartMs = 300;
    waits.inRestartMs = 300;
    waits.inReconnectMs = 300;
    adapter->setLinkWaits(waits);
    adapter->setDeviceCapabilityMap(m_capabilities);
    LinkSettings::setRegisterPasses(10);
    const bool linked = adapter->initServerLink(empty.serverPath());
    LinkSettings::setRegisterPasses(100);
    QVERIFY(!linked);
    QVERIFY(!adapter->isServerConnected());
    QList<DeviceBaseInfo*> none;
    adapter->updateDeviceList(&none);
    QVERIFY(none.isEmpty());
    // Every card operation refuses at once rather than waiting for a link.
    QVERIFY(!adapter->setAudioControlMode(1));
    QVERIFY(!adapter->SendGlobalBrightness(10));

    // Once the program is there, a reconnect over the same link works.
    QVERIFY(empty.create());
    adapter->setLinkWaits(AdapterTest::shortWaits());
    QVERIFY(adapter->reconnectServer(empty.serverPath()));
    QTRY_VERIFY_WITH_TIMEOUT(adapter->isServerConnected(), Bound);
    QList<DeviceBaseInfo*> devices;
    adapter->updateDeviceList(&devices);
    QStringList keys;
    for (const DeviceBaseInfo* d : qAsConst(devices))
        keys << adapter->getDeviceKey(d->getCommPortName(), d->getDeviceID());
    qDeleteAll(devices);
    QCOMPARE(keys, (QStringList{DeviceKey, QStringLiteral("net/192.168.0.10,5200-0")}));
    QCOMPARE(empty.servers().size(), 1);

    AdapterTest::stopAdapter(empty);
    QTRY_VERIFY_WITH_TIMEOUT(empty.servers().isEmpty(), Bound);
}

// ---- Sending-card setter ----------------------------------------------------------------

void TestScreenSendFaults::setterFaultEndsOnce_data()
{
    QTest::addColumn<QList<QByteArray>>("faults");
    QTest::addColumn<int>("firstResult");

    // Every fault acts on the first write of the audio byte only.
    const QByteArray select = R"("select":{"target":"COM3|0|sender","addr":"0x0200000B","op":"write"},"count":1)";
    const QByteArray late =
        QByteArray(R"({"kind":"late","lateMs":)") + QByteArray::number(LinkSettings::timeoutMarginMs() + 2000) + ","
        + select + "}";
    QTest::newRow("silent card") << QList<QByteArray>{"{\"kind\":\"silence\"," + select + "}"}
                                 << int(ResultCommFailed);
    QTest::newRow("failure code, comm") << QList<QByteArray>{R"({"reply":{"comm":"crcErr"},)" + select + "}"}
                                        << int(ResultCommFailed);
    QTest::newRow("failure code, ack") << QList<QByteArray>{R"({"reply":{"ack":4},)" + select + "}"}
                                       << int(ResultAckFailed);
    // Answered ok, but after the link gave the request up.
    QTest::newRow("late reply") << QList<QByteArray>{late} << int(ResultCommFailed);
    QTest::newRow("late duplicate reply")
        << QList<QByteArray>{late, "{\"kind\":\"duplicate\"," + select + "}"} << int(ResultCommFailed);
    // In time, twice: one success, no second report.
    QTest::newRow("duplicate reply") << QList<QByteArray>{"{\"kind\":\"duplicate\"," + select + "}"}
                                     << int(ResultSuccess);
}

void TestScreenSendFaults::setterFaultEndsOnce()
{
    QFETCH(QList<QByteArray>, faults);
    QFETCH(int, firstResult);

    ensureLinked();
    const int first = m_nextValue++;
    const int second = m_nextValue++;
    m_outcomes.clear();
    for (const QByteArray& fault : faults)
        QVERIFY2(AdapterTest::armFault(fault) > 0, fault.constData());

    QVERIFY(m_adapter->setAudioControlMode(first));
    QTRY_VERIFY_WITH_TIMEOUT(m_outcomes.size() >= 1, Bound);
    QCOMPARE(m_outcomes.at(0).resultType, firstResult);
    QVERIFY(m_outcomes.at(0).isWrite);

    // The next write queues behind whatever the rig still holds for the
    // first one on this port, so every stray reply has come in by the time
    // it completes.
    QVERIFY(m_adapter->setAudioControlMode(second));
    QTRY_VERIFY_WITH_TIMEOUT(m_outcomes.size() >= 2, Bound);
    QCOMPARE(m_outcomes.at(1).resultType, int(ResultSuccess));
    QCOMPARE(audioByte().toHex(), QByteArray(1, char(second)).toHex());
    // One report per operation, none from a late or repeated reply.
    QVERIFY(AdapterTest::settleLink(m_adapter));
    QCOMPARE(m_outcomes.size(), 2);
}

// ---- Refresh run -----------------------------------------------------------------------

void TestScreenSendFaults::refreshFaultEndsOnce_data()
{
    QTest::addColumn<Disturbance>("disturbance");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<Recovery>("recovery");
    QTest::addColumn<bool>("deviceReadOk");
    QTest::addColumn<QStringList>("cabinetsMissing");

    // The second receiving card of output 0 is silent once: the walk of
    // that output stops there, output 1 is still read.
    QTest::newRow("silent receiving card")
        << Disturbance::ArmFault << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|0|1"},"count":1})")
        << Recovery::None << true << QStringList{QStringLiteral("0-1")};
    // The server is told to drop the registration: every send is refused.
    QTest::newRow("refused sends") << Disturbance::Unregister << QByteArray(R"({"kind":"unregister"})")
                                   << Recovery::Register << false << QStringList();
    // The first request of the run is held unanswered when the server dies.
    QTest::newRow("server killed during the refresh")
        << Disturbance::KillServerInRun
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|sender","op":"read"},"count":1})")
        << Recovery::Reconnect << false << QStringList();
}

void TestScreenSendFaults::refreshFaultEndsOnce()
{
    QFETCH(Disturbance, disturbance);
    QFETCH(QByteArray, fault);
    QFETCH(Recovery, recovery);
    QFETCH(bool, deviceReadOk);
    QFETCH(QStringList, cabinetsMissing);

    ensureLinked();
    QSignalSpy runsEnded(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QSignalSpy devicesDone(m_adapter, &DeviceDataAdapter::signals_updateDeviceCompleted);
    QVERIFY(runsEnded.isValid());
    QVERIFY(devicesDone.isValid());
    const int devices = m_adapter->deviceCount();
    QVERIFY(devices > 0);

    if (!fault.isEmpty())
        QVERIFY2(AdapterTest::armFault(fault) > 0, fault.constData());
    if (disturbance == Disturbance::Unregister) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isServerConnected(), Bound);
        // A setter refused for want of a link says so at once, and only so.
        m_outcomes.clear();
        QVERIFY(!m_adapter->setAudioControlMode(1));
        QCOMPARE(m_outcomes.size(), 0);
    }
    bool killed = false;
    if (disturbance == Disturbance::KillServerInRun)
        QVERIFY(AdapterTest::clearRequestLog());

    m_adapter->updateAllDevice();
    if (disturbance == Disturbance::KillServerInRun) {
        // Once the rig holds the run's first request, unanswered.
        QVERIFY(QTest::qWaitFor([] { return rigHoldsASilencedRequest(); }, Bound));
        for (const ProcessEntry& e : m_folder.servers())
            ::kill(pid_t(e.pid), SIGKILL);
        killed = true;
    }
    QTRY_COMPARE_WITH_TIMEOUT(runsEnded.count(), 1, Bound * 4);
    // Every device ended once, failed or not.
    QCOMPARE(devicesDone.count(), devices);
    if (disturbance == Disturbance::KillServerInRun) {
        QVERIFY(killed);
        QTRY_VERIFY_WITH_TIMEOUT(m_folder.servers().isEmpty(), Bound);
    }
    QVERIFY(!m_adapter->isUpdating());
    {
        const DevicePropertyData* data = m_adapter->findDevicePropertyData(DeviceKey);
        if (deviceReadOk) {
            QVERIFY(data);
            QVERIFY(data->isReadOk());
            QVERIFY(data->getScanBoardParams().contains(QStringLiteral("0-0")));
            QVERIFY(data->getScanBoardParams().contains(QStringLiteral("1-0")));
            for (const QString& key : qAsConst(cabinetsMissing))
                QVERIFY2(!data->getScanBoardParams().contains(key), qPrintable(key));
        } else {
            // Either no record at all or one that says the read failed.
            QVERIFY(!data || !data->isReadOk());
        }
    }

    switch (recovery) {
    case Recovery::None:
        break;
    case Recovery::Register:
        QVERIFY(m_adapter->registerServer());
        break;
    case Recovery::Reconnect:
        QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_adapter->isServerConnected(), Bound);
    selectTarget();

    // The next run reads everything, and the disturbed one never reports again.
    m_adapter->updateAllDevice();
    QTRY_COMPARE_WITH_TIMEOUT(runsEnded.count(), 2, Bound * 4);
    const DevicePropertyData* data = m_adapter->findDevicePropertyData(DeviceKey);
    QVERIFY(data);
    QVERIFY(data->isReadOk());
    for (const QString& key : {QStringLiteral("0-0"), QStringLiteral("0-1"), QStringLiteral("0-3"),
                               QStringLiteral("1-1")})
        QVERIFY2(data->getScanBoardParams().contains(key), qPrintable(key));
    QVERIFY(AdapterTest::settleLink(m_adapter));
    QCOMPARE(runsEnded.count(), 2);
    QCOMPARE(devicesDone.count(), 2 * devices);
}

QTEST_GUILESS_MAIN(TestScreenSendFaults)
#include "tst_screensend_faults.moc"
