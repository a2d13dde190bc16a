// The device data adapter's link, device list, keys and lookups: through the
// server program that the adapter starts from a program folder of the
// test's own, and over the in-process rig for the device-list table.

#include "fixtures/AdapterTestSupport.h"

#include "DeviceBaseInfo.h"
#include "EquipmentInfo.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "ScannerAccessor.h"
#include "SendCardAccessor.h"

#include <QSignalSpy>

using namespace AdapterTest;

namespace {

// An upper limit in milliseconds for the waits on signals. The QTRY macro keeps running the event
// loop and returns as soon as its condition holds, so a larger value costs time only when a test
// is about to fail.
constexpr int Bound = 20000;

// One device reduced to plain values. expectedDevices() fills it from the rig's JSON and listOf()
// from the adapter's records, so a whole device list can be compared with one QCOMPARE, which uses
// operator== and toString() below.
struct Expected
{
    QString port;
    int index = 0;
    int model = 0;
    int portCount = 0;
    // The number of devices on the same port, repeated in each of them: two devices on COM3 both
    // carry 2.
    int connectCount = 0;
};

// The device list a rig description's equipment table gives, in the
// table's order, with the port count each model's capability names.
QList<Expected> expectedDevices(const QByteArray& rigText, const QMap<int, int>& portCounts)
{
    const QJsonObject root = QJsonDocument::fromJson(rigText).object();
    const QJsonObject models = root.value(QStringLiteral("models")).toObject();
    // A QMap is walked in the order of its keys compared as strings, so the result is sorted by
    // port name whatever order the JSON array has. COM10 comes before COM3 because '1' sorts
    // before '3'. A name that occurs twice keeps its last device array.
    QMap<QString, QJsonArray> ports;
    for (const QJsonValue& p : root.value(QStringLiteral("ports")).toArray())
        ports.insert(p.toObject().value(QStringLiteral("name")).toString(),
                     p.toObject().value(QStringLiteral("devices")).toArray());
    QList<Expected> out;
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it) {
        const QJsonArray devices = it.value();
        // A port without devices adds nothing, and first() below needs at least one element.
        if (devices.isEmpty())
            continue;
        // The first device's model stands for the whole port. A rig that mixes models on one port
        // would get wrong expectations from this helper.
        const QString model = devices.first().toObject().value(QStringLiteral("model")).toString();
        // Base 16 accepts the 0x prefix, so "0x0101" gives 257. A model missing from the table
        // gives an empty string and thus id 0, which the next check drops unless the caller listed
        // 0.
        const int id = models.value(model).toObject().value(QStringLiteral("modelId")).toString().toInt(nullptr, 16);
        // A model the caller gave no port count for drops the whole port, as the adapter is
        // expected to do with a model it has no capability for.
        if (!portCounts.contains(id))
            continue;
        for (int i = 0; i < devices.size(); ++i)
            out.append({it.key(), i, id, portCounts.value(id), int(devices.size())});
    }
    return out;
}

QList<Expected> listOf(const QList<DeviceBaseInfo*>& devices)
{
    // Copies the values out and takes no ownership: the callers still have to delete the records
    // they pass in.
    QList<Expected> out;
    for (const DeviceBaseInfo* d : devices)
        out.append({d->getCommPortName(), int(d->getDeviceID()), d->getDevModelID(), int(d->getPortCount()),
                    int(d->getDevConnectCount())});
    return out;
}

bool operator==(const Expected& a, const Expected& b)
{
    return a.port == b.port && a.index == b.index && a.model == b.model && a.portCount == b.portCount
           && a.connectCount == b.connectCount;
}

// Qt Test finds this by argument-dependent lookup and prints its text when a comparison fails, for
// example "COM3-0 model 0101 ports 4 of 2". The returned buffer is allocated, and Qt Test frees
// it.
char* toString(const Expected& e)
{
    return QTest::toString(QStringLiteral("%1-%2 model %3 ports %4 of %5")
                               .arg(e.port)
                               .arg(e.index)
                               .arg(e.model, 4, 16, QLatin1Char('0'))
                               .arg(e.portCount)
                               .arg(e.connectCount));
}

// A rig of sending devices of one model per port: {port, model id, devices}.
QByteArray rigOf(const QList<std::tuple<QString, int, int>>& ports)
{
    QJsonObject models;
    QJsonArray portList;
    for (const auto& [name, model, count] : ports) {
        // The key is derived from the model id, 0x0101 giving "m0101". Two ports with the same
        // model therefore insert the same entry again instead of a second definition.
        const QString key = QStringLiteral("m%1").arg(model, 4, 16, QLatin1Char('0'));
        // The rig's own port count is fixed at 4. It is not what the device list should show: the
        // coaxial row expects 2 from the capability although the rig says 4 here.
        models.insert(key, QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                       {QStringLiteral("modelId"), QStringLiteral("0x%1").arg(model, 4, 16, QLatin1Char('0'))},
                                       {QStringLiteral("ports"), 4}});
        QJsonArray devices;
        for (int i = 0; i < count; ++i)
            devices.append(QJsonObject{{QStringLiteral("model"), key}});
        portList.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("devices"), devices}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}, {QStringLiteral("ports"), portList}}).toJson();
}

} // namespace

// Lets QTest::addColumn and QFETCH store these list types, which the table test below uses as
// columns.
Q_DECLARE_METATYPE(QList<CapabilityModel>)
Q_DECLARE_METATYPE(QList<Expected>)

class TestScreenSendAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration, with this one before the
    // first and cleanupTestCase after the last. The order matters here: the cases up to
    // unregisterReleasesTheProxyAndLinksAgain share one linked adapter and build on the state the
    // case before left.
    void initTestCase();
    void cleanupTestCase();

    // Through the server program of the test's program folder.
    void linkFromProgramFolder();
    // Needs the link and the two devices of linkFromProgramFolder, and has to run before anything
    // refreshes the property data.
    void lookupsOfKnownDevices();
    void secondInitKeepsAccessorsAndConnections();
    void reconnectRegistersWithTheRestartedServer();
    void registerErrorIsRelayedWithItsText();
    void unregisterReleasesTheProxyAndLinksAgain();

    // Without a server.
    void keys_data();
    void keys();
    void waitPasses_data();
    void waitPasses();
    void deviceListFromTable_data();
    void deviceListFromTable();
    void noLinkGivesNoDevices();

private:
    Environment m_env;
    // Holds the copy of the server program that the adapter starts. servers() lists the processes
    // that run from it, which is how the cases see a server start, restart or end.
    ProgramFolder m_folder;
    // Keeps the capability files for the whole run, because noLinkGivesNoDevices loads them a
    // second time.
    QTemporaryDir m_caps;
    // Keyed by model id. The class does not delete the pointers, and it has to load the map again
    // once another loadCapabilities call has replaced the collection behind them.
    QMap<int, DeviceCapability*> m_capabilities;
};

void TestScreenSendAdapter::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    m_capabilities = loadCapabilities(m_caps.filePath(QStringLiteral("Devices")));
    // The two default models, 0x0101 and 0x1103, are the ones the default rig's devices use.
    QCOMPARE(m_capabilities.size(), 2);
}

void TestScreenSendAdapter::cleanupTestCase()
{
    stopAdapter(m_folder);
    // Checked after the adapter has stopped, so a server process left behind fails the run.
    QVERIFY(m_folder.servers().isEmpty());
}

void TestScreenSendAdapter::linkFromProgramFolder()
{
    // Starting from zero processes shows that the server found further down was started by this
    // link.
    QVERIFY(m_folder.servers().isEmpty());
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The spy is connected before the link starts, since the signal may already come while
    // startAdapter() runs.
    QSignalSpy connected(adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    bool ok = false;
    QVERIFY(startAdapter(m_folder, m_capabilities, &ok) == adapter);
    QVERIFY(ok);
    // Canonical paths resolve symbolic links and relative parts, so two spellings of the same
    // temporary folder compare equal.
    QCOMPARE(QDir(adapter->programFolder()).canonicalPath(), QDir(m_folder.path()).canonicalPath());

    // The server runs from the folder's own copy.
    const QList<ProcessEntry> servers = m_folder.servers();
    QCOMPARE(servers.size(), 1);
    QCOMPARE(QFileInfo(servers.first().exePath).canonicalFilePath(), QFileInfo(m_folder.serverPath()).canonicalFilePath());

    QVERIFY(adapter->receivingCardAccessor());
    QVERIFY(adapter->sendingCardAccessor());
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() >= 1, Bound);
    QVERIFY(adapter->isServerConnected());

    QList<DeviceBaseInfo*> out;
    adapter->updateDeviceList(&out);
    // The port counts are keyed by model id, one for the COM3 device and one for the network
    // device. "COM3" sorts before "net/", so COM3 is device 0 in the cases that follow.
    const QList<Expected> expected = expectedDevices(defaultRigText(), {{0x0101, 4}, {0x1103, 4}});
    // Keeps the comparison below from passing with two empty lists if the rig text were not
    // understood.
    QCOMPARE(expected.size(), 2);
    QCOMPARE(listOf(out), expected);
    for (const DeviceBaseInfo* d : qAsConst(out))
        QCOMPARE(int(d->getDevOnlineState()), 1);
    // The copies are the caller's: the adapter's own list is separate.
    QCOMPARE(adapter->deviceCount(), out.size());
    // Were this the same object, the qDeleteAll below would free a record the adapter still uses.
    QVERIFY(adapter->getDevice(0) != out.first());
    qDeleteAll(out);
}

void TestScreenSendAdapter::lookupsOfKnownDevices()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The valid indices are 0 and 1. The next two checks take the values just outside that range
    // and expect null for both.
    QVERIFY(adapter->deviceCount() == 2);
    QVERIFY(!adapter->getDevice(-1));
    QVERIFY(!adapter->getDevice(2));
    QCOMPARE(adapter->getDevice(0)->getCommPortName(), QStringLiteral("COM3"));

    DeviceBase address;
    address.portName = QStringLiteral("COM3");
    address.senderIndex = 0;
    DeviceCapability* capability = adapter->getDeviceCapability(address);
    QVERIFY(capability);
    QCOMPARE(capability->modelID(), 0x0101);
    // A copy of the collection's description, not the description itself.
    QVERIFY(capability != m_capabilities.value(0x0101));
    // COM3 has one device, so index 1 is unknown on it although the list as a whole has a second
    // entry. The lookup goes by port and index together, not by position in the list.
    address.senderIndex = 1;
    QVERIFY(!adapter->getDeviceCapability(address));
    address.portName = QStringLiteral("net/192.168.0.10,5200");
    address.senderIndex = 0;
    QCOMPARE(adapter->getDeviceCapability(address)->modelID(), 0x1103);

    // No refresh yet: no property data anywhere.
    DevicePropertyData* data = reinterpret_cast<DevicePropertyData*>(1);
    // The pointer starts as a non-null marker that is never dereferenced. Finding null afterwards
    // shows that the call wrote its output and did not just leave it alone.
    adapter->getDevicePropertyData(0, data);
    QVERIFY(!data);
    // The marker is set again before each call; otherwise the null from the previous call would
    // satisfy the next check.
    data = reinterpret_cast<DevicePropertyData*>(1);
    adapter->getDevicePropertyData(-1, data);
    QVERIFY(!data);
    data = reinterpret_cast<DevicePropertyData*>(1);
    // The count is one past the last index, the upper edge of the range check.
    adapter->getDevicePropertyData(adapter->deviceCount(), data);
    QVERIFY(!data);
    // A record that does not come from the adapter's list, with a port the rig does not have.
    DeviceBaseInfo stranger;
    stranger.setCommPortName(QStringLiteral("COM9"));
    data = reinterpret_cast<DevicePropertyData*>(1);
    adapter->getDevicePropertyData(&stranger, data);
    QVERIFY(!data);
    QVERIFY(!adapter->findDevicePropertyData(QStringLiteral("COM3-0")));
}

void TestScreenSendAdapter::secondInitKeepsAccessorsAndConnections()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The pointers and the process id are taken before the second init. Equal pointers afterwards
    // mean the objects were kept, and a different id means the server behind them was replaced.
    ScannerAccessor* scanner = adapter->receivingCardAccessor();
    SendCardAccessor* sender = adapter->sendingCardAccessor();
    IPaxServerBaseProxy* proxy = adapter->serverProxy();
    // value(0) gives a default entry when no server runs, where first() would not allow an empty
    // list.
    const qint64 firstServer = m_folder.servers().value(0).pid;

    QSignalSpy connected(adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    QVERIFY(adapter->initServerLink(m_folder.serverPath()));
    QCOMPARE(adapter->receivingCardAccessor(), scanner);
    QCOMPARE(adapter->sendingCardAccessor(), sender);
    QCOMPARE(adapter->serverProxy(), proxy);
    // The old server was stopped and one new one started from the folder.
    const QList<ProcessEntry> servers = m_folder.servers();
    QCOMPARE(servers.size(), 1);
    QVERIFY(servers.first().pid != firstServer);

    // One completion of the connect-all gives one relay, not two.
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() >= 1, Bound);
    // Drops what the init itself caused, so the count below covers the one ConnectController call.
    connected.clear();
    adapter->ConnectController();
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() >= 1, Bound);
    // A second relay would be queued with the first.
    QVERIFY(settleLink(adapter));
    // Exactly one. If the second init had connected the relay again, a single completion would be
    // counted twice here.
    QCOMPARE(connected.count(), 1);

    // One read through the sending-card accessor gives one result signal.
    ResultSink sink(adapter);
    // Only the port name is set; the other address parts keep their defaults, which reach the one
    // device on COM3.
    DeviceBase address;
    address.portName = QStringLiteral("COM3");
    sender->setWriteDevice(address);
    sender->setSendCardDataInfo(SenderDataInfo());
    sender->ReadSourceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!sink.results.isEmpty(), Bound);
    QVERIFY(settleLink(adapter));
    QCOMPARE(sink.results.size(), 1);
    QCOMPARE(sink.results.first().type, int(ResultSuccess));
    QCOMPARE(sink.results.first().kinds, QList<int>{ResultOperationFlags::DeviceInfoReadIndex});
}

void TestScreenSendAdapter::reconnectRegistersWithTheRestartedServer()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The same check as for a second initServerLink, but through reconnectServer: the proxy and
    // accessor stay, and the server's process id changes.
    IPaxServerBaseProxy* proxy = adapter->serverProxy();
    ScannerAccessor* scanner = adapter->receivingCardAccessor();
    const qint64 before = m_folder.servers().value(0).pid;
    QVERIFY(adapter->reconnectServer(m_folder.serverPath()));
    const QList<ProcessEntry> servers = m_folder.servers();
    QCOMPARE(servers.size(), 1);
    QVERIFY(servers.first().pid != before);
    // The same link and accessors, registered with the new server.
    QCOMPARE(adapter->serverProxy(), proxy);
    QCOMPARE(adapter->receivingCardAccessor(), scanner);
    // Polled instead of checked once, because the connection may be complete only some time after
    // reconnectServer returns.
    QTRY_VERIFY_WITH_TIMEOUT(adapter->isServerConnected(), Bound);
    ResultSink sink(adapter);
    DeviceBase address;
    address.portName = QStringLiteral("COM3");
    adapter->sendingCardAccessor()->setWriteDevice(address);
    adapter->sendingCardAccessor()->ReadSourceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!sink.results.isEmpty(), Bound);
    QCOMPARE(sink.results.first().type, int(ResultSuccess));
}

void TestScreenSendAdapter::registerErrorIsRelayedWithItsText()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The lambda below holds references to these two lists, while its context object is the test
    // class, which lives longer. The disconnect at the end of the case therefore has to stay.
    QStringList texts;
    QList<void*> senders;
    // The record must still be readable when the relay reaches the GUI thread.
    connect(adapter, &DeviceDataAdapter::signals_notifyRegisterErrEvent, this,
            [&](void* sender, NotifyRegisterErrorEventArgs* args) {
                senders.append(sender);
                texts.append(args ? args->ErrInfo() : QStringLiteral("(none)"));
            });
    // A positive return value means that the fault was armed; without this check a rejected fault
    // would show up only as a timeout below.
    QVERIFY(armFault(R"({"kind":"registerError"})") > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), Bound);
    QCOMPARE(texts.first(), QStringLiteral("3"));
    QCOMPARE(senders.first(), static_cast<void*>(adapter->serverProxy()));
    disconnect(adapter, &DeviceDataAdapter::signals_notifyRegisterErrEvent, this, nullptr);
}

void TestScreenSendAdapter::unregisterReleasesTheProxyAndLinksAgain()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->unRegisterServer();
    QVERIFY(!adapter->serverProxy());
    QVERIFY(!adapter->isServerConnected());
    QList<DeviceBaseInfo*> out;
    adapter->updateDeviceList(&out);
    // Without a link the list is rebuilt as empty, so the two devices of the earlier cases do not
    // linger.
    QVERIFY(out.isEmpty());
    QCOMPARE(adapter->deviceCount(), 0);
    // Safe to call again.
    adapter->unRegisterServer();

    // A new link gets a new proxy (the old one is gone, not handed out again).
    QSignalSpy connected(adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    QVERIFY(adapter->initServerLink(m_folder.serverPath()));
    QVERIFY(adapter->serverProxy());
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() >= 1, Bound);
    // The list was empty after the first call, so the two entries come from the new link alone.
    adapter->updateDeviceList(&out);
    QCOMPARE(out.size(), 2);
    qDeleteAll(out);

    // The accessors work over the new proxy.
    ResultSink sink(adapter);
    DeviceBase address;
    address.portName = QStringLiteral("COM3");
    adapter->sendingCardAccessor()->setWriteDevice(address);
    adapter->sendingCardAccessor()->ReadSourceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!sink.results.isEmpty(), Bound);
    QCOMPARE(sink.results.first().type, int(ResultSuccess));
}

void TestScreenSendAdapter::keys_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("deviceKey");
    QTest::newRow("first") << "COM3" << 0 << "COM3-0";
    // The index goes through a signed 8-bit value: 255 - 256 = -1. In "COM3--1" the first hyphen
    // is the separator and the second is the minus sign.
    QTest::newRow("255 reads as -1") << "COM3" << 255 << "COM3--1";
    // The same wrap as above: 200 - 256 = -56.
    QTest::newRow("200 reads as -56") << "COM10" << 200 << "COM10--56";
    // Slash, dots and comma of a network port stay in the key as they are.
    QTest::newRow("escaped port") << "net/10.0.0.2,1" << 2 << "net/10.0.0.2,1-2";
}

void TestScreenSendAdapter::keys()
{
    QFETCH(QString, port);
    QFETCH(int, index);
    QFETCH(QString, deviceKey);
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    QCOMPARE(adapter->getDeviceKey(port, index), deviceKey);
    // The two numbers are joined in the order given, so 2 and 10 do not give the same key as 10
    // and 2.
    QCOMPARE(adapter->getCabinetKey(2, 10), QStringLiteral("2-10"));
    QCOMPARE(adapter->getCabinetKey(1, 0), QStringLiteral("1-0"));
}

void TestScreenSendAdapter::waitPasses_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("passes");
    // The rows follow ms / 100 + 1 in integer division: 99 gives 0 + 1, 100 gives 1 + 1 and 4000
    // gives 40 + 1. There is one pass even for a wait of 0.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("99") << 99 << 1;
    QTest::newRow("100") << 100 << 2;
    QTest::newRow("4000") << 4000 << 41;
    // A negative wait still gets one pass: -5 / 100 truncates to 0.
    QTest::newRow("negative") << -5 << 1;
}

void TestScreenSendAdapter::waitPasses()
{
    QFETCH(int, ms);
    QFETCH(int, passes);
    QCOMPARE(DeviceDataAdapter::waitPasses(ms), passes);
}

void TestScreenSendAdapter::deviceListFromTable_data()
{
    QTest::addColumn<QByteArray>("rig");
    QTest::addColumn<QList<CapabilityModel>>("models");
    QTest::addColumn<QList<Expected>>("expected");

    CapabilityModel four;
    four.modelId = 0x0101;
    four.netPorts = 4;
    // The rig names COM3 first, but the expected list has COM10 first, since ports are ordered as
    // strings. Both COM3 entries carry the connect count 2.
    QTest::newRow("COM10 before COM3")
        << rigOf({{"COM3", 0x0101, 2}, {"COM10", 0x0101, 1}}) << QList<CapabilityModel>{four}
        << QList<Expected>{{"COM10", 0, 0x0101, 4, 1}, {"COM3", 0, 0x0101, 4, 2}, {"COM3", 1, 0x0101, 4, 2}};

    // -1 stands for a count the model does not have. Coaxial and fibre are both set, to 2 and 1,
    // so the expected 2 shows that coaxial is taken before fibre.
    CapabilityModel coaxial = four;
    coaxial.netPorts = -1;
    coaxial.coaxialPorts = 2;
    coaxial.fibrePorts = 1;
    QTest::newRow("coaxial count when no Ethernet count")
        << rigOf({{"COM3", 0x0101, 1}}) << QList<CapabilityModel>{coaxial}
        << QList<Expected>{{"COM3", 0, 0x0101, 2, 1}};

    // With the coaxial count gone as well, the fibre count of 1 is the one left.
    CapabilityModel fibre = coaxial;
    fibre.coaxialPorts = -1;
    QTest::newRow("fibre count last") << rigOf({{"COM3", 0x0101, 1}}) << QList<CapabilityModel>{fibre}
                                      << QList<Expected>{{"COM3", 0, 0x0101, 1, 1}};

    CapabilityModel none = fibre;
    none.fibrePorts = -1;
    // Read from a fresh record instead of written as a number, so the row follows the default of
    // DeviceBaseInfo if that changes.
    const int defaultPorts = int(DeviceBaseInfo().getPortCount());
    QTest::newRow("no count keeps the default") << rigOf({{"COM3", 0x0101, 1}}) << QList<CapabilityModel>{none}
                                                << QList<Expected>{{"COM3", 0, 0x0101, defaultPorts, 1}};

    // Model 0x0999 is in the rig but not among the capabilities, so both COM5 devices are left out
    // and COM3 keeps its own connect count of 1.
    QTest::newRow("unknown model adds no device")
        << rigOf({{"COM3", 0x0101, 1}, {"COM5", 0x0999, 2}}) << QList<CapabilityModel>{four}
        << QList<Expected>{{"COM3", 0, 0x0101, 4, 1}};
}

void TestScreenSendAdapter::deviceListFromTable()
{
    QFETCH(QByteArray, rig);
    QFETCH(QList<CapabilityModel>, models);
    QFETCH(QList<Expected>, expected);

    // The linked adapter of the cases above is not needed here.
    stopAdapter(m_folder);
    // A folder for this row alone, so capability files of an earlier row cannot take part.
    QTemporaryDir caps;
    const QMap<int, DeviceCapability*> capabilities = loadCapabilities(caps.filePath(QStringLiteral("Devices")), models);
    InProcessRig inProcess;
    QString error;
    QVERIFY2(inProcess.load(rig, &error), qPrintable(error));
    DeviceDataAdapter* adapter = inProcess.attach(capabilities);
    QVERIFY(adapter);
    QVERIFY(adapter->isServerConnected());

    QList<DeviceBaseInfo*> out;
    adapter->updateDeviceList(&out);
    QCOMPARE(listOf(out), expected);
    QCOMPARE(adapter->deviceCount(), expected.size());
    for (const DeviceBaseInfo* d : qAsConst(out))
        QCOMPARE(int(d->getDevOnlineState()), 1);
    qDeleteAll(out);

    // A rebuild replaces the list; it never grows.
    adapter->updateDeviceList(nullptr);
    // A null output is accepted: the adapter rebuilds its own list and hands out no copies.
    QCOMPARE(adapter->deviceCount(), expected.size());
    inProcess.detach();
    // Detaching has to clear the adapter's proxy, because the rig it belongs to ends with this
    // function.
    QVERIFY(!DeviceDataAdapter::getInstance()->serverProxy());
    // The next row then starts with a new adapter, with no list or capability map from this one.
    DeviceDataAdapter::deleteInstance();
}

void TestScreenSendAdapter::noLinkGivesNoDevices()
{
    // The table cases above replaced the collection that held the map.
    m_capabilities = loadCapabilities(m_caps.filePath(QStringLiteral("Devices")));
    // The last table row deleted the instance, so this is a new adapter that has a capability map
    // but no proxy.
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setDeviceCapabilityMap(m_capabilities);
    QVERIFY(!adapter->isServerConnected());
    adapter->ConnectController(); // nothing to ask
    QList<DeviceBaseInfo*> out;
    adapter->updateDeviceList(&out);
    QVERIFY(out.isEmpty());
    QCOMPARE(adapter->deviceCount(), 0);

    // An empty equipment table is no connection either.
    InProcessRig inProcess;
    QVERIFY(inProcess.load(rigOf({})));
    adapter = inProcess.attach(m_capabilities);
    QVERIFY(adapter);
    // A proxy is attached here, yet the adapter reports no connection: the state depends on the
    // equipment table having devices, not on the proxy alone.
    QVERIFY(!adapter->isServerConnected());
    adapter->updateDeviceList(&out);
    QVERIFY(out.isEmpty());
    inProcess.detach();
}

// Provides this test program's main(). The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestScreenSendAdapter)
#include "tst_screensend_adapter.moc"
