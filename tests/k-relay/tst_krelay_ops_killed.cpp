// The server program killed in the middle of an operation's chain: every
// operation ends once (one end of the worker, one failure report of its own
// tag at most), the worker is free again, the main program hears of an apply
// once, and a backup leaves no file behind. Each row starts the server anew.

#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"
#include "propertyParas.h"
#include "systemParas.h"

#include <QSignalSpy>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Text of the configuration file, trimmed, or an empty string when it cannot be opened.
// killedMidChain() deletes that file before it starts the operation, so a text found afterwards
// was written during that row.
QString commandText()
{
    QFile file(TessmateConfig::getTessmateConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// COM5's processors each get a receiving card (the backup reads it).
QByteArray rigText()
{
    // Qt's JSON values are copies: a change to a device reaches the document once it is put back
    // into its array, the array into its port, the port into the ports and those into the root.
    // Without one of these steps the rig would start without the cards.
    QJsonObject root = QJsonDocument::fromJson(krelayRigText()).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (int i = 0; i < ports.size(); ++i) {
        QJsonObject port = ports.at(i).toObject();
        if (port.value(QStringLiteral("name")).toString() != QLatin1String("COM5"))
            continue;
        QJsonArray devices = port.value(QStringLiteral("devices")).toArray();
        for (int d = 0; d < devices.size(); ++d) {
            QJsonObject device = devices.at(d).toObject();
            device.insert(QStringLiteral("chains"), QJsonArray{QJsonObject{{"out", 0}, {"model", "receiver"}, {"count", 1}}});
            devices[d] = device;
        }
        port.insert(QStringLiteral("devices"), devices);
        ports[i] = port;
    }
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

} // namespace

class tst_krelay_ops_killed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void killedMidChain_data();
    void killedMidChain();

private:
    bool link();
    // value() on both levels yields null for an unknown port or index and adds nothing to the map;
    // link() and the test check for that.
    DeviceSendCardParas* paras(const QString& port, int device = 0) const { return m_map.value(port).value(device); }

    Environment m_env;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    Descriptions m_descriptions;
    DeviceDataAdapterForKrelay::CapabilityMap m_capabilities;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_ops_killed::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    // On Linux Qt takes the user's configuration folder from this variable, so it is pointed at a
    // temporary one before link() first creates the adapter.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(rigText()));
    KRelayGlobals::setOnline(true);
}

// Starts one server and one adapter for the row and fills m_map from it. It returns a bool because
// QVERIFY would need a void function; the caller turns false into a failure.
bool tst_krelay_ops_killed::link()
{
    if (!m_folder.startServer())
        return false;
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(m_capabilities);
    // The spy stands before initServerLink(), and its count is looked at before waiting: wait()
    // notices just the signals that come after it is entered, so a connection completed inside the
    // call would otherwise cost the row its 40 seconds and fail.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), false);
    if (connected.count() == 0 && !connected.wait(40000))
        return false;
    m_adapter->getDeviceSendCardParasMap(m_map);
    m_adapter->getSendCardAccessor()->setBackupFilePath(m_files.filePath(QStringLiteral("killed.pbk")));
    return paras(QStringLiteral("COM5")) && paras(QStringLiteral("COM6")) && paras(QStringLiteral("COM7"));
}

void tst_krelay_ops_killed::cleanup()
{
    // Runs after failed rows too. The adapter goes before the aggregates it handed out, and the
    // map is cleared so that a following link() that fails early does not leave cleanup() deleting
    // the same pointers twice.
    DeviceDataAdapterForKrelay::deleteInstance();
    m_adapter = nullptr;
    for (auto& port : m_map)
        qDeleteAll(port);
    m_map.clear();
    m_folder.killServers();
}

void tst_krelay_ops_killed::cleanupTestCase()
{
    m_folder.killServers();
}

void tst_krelay_ops_killed::killedMidChain_data()
{
    // value fills both m_iValue and m_bValue in the test: 2 is the number 2 and true, 0 is 0 and
    // false. The apply row uses neither, since it goes through applyDevices().
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("held"); // the request the device never answers; the server dies meanwhile
    QTest::newRow("refresh") << "COM6" << 0 << int(Tag_RefreshDevice) << 0 << "readVideoAllData";
    QTest::newRow("apply") << "COM7" << 0 << int(Tag_ApplyConfigFile) << 0 << "writePipWindow";
    QTest::newRow("rename") << "COM6" << 0 << int(Tag_RenameDevice) << 0 << "writeDeviceRename";
    QTest::newRow("preset load") << "COM7" << 0 << int(Tag_LoadTemplate) << 2 << "PresetLoad";
    QTest::newRow("factory reset") << "COM7" << 0 << int(Tag_FactoryReset) << 0 << "m_Set_ReturnFactory";
    QTest::newRow("backup") << "COM5" << 0 << int(Tag_OneKeyBackup) << 1 << "readBackupFile";
    QTest::newRow("restore") << "COM5" << 1 << int(Tag_RestoreSystemConfig) << 0 << "0400";
}

void tst_krelay_ops_killed::killedMidChain()
{
    QFETCH(QString, port);
    QFETCH(int, device);
    QFETCH(int, tag);
    QFETCH(int, value);
    QFETCH(QString, held);
    QVERIFY(link());
    DeviceSendCardParas* p = paras(port, device);
    QVERIFY(p);
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    const QString backupPath = m_adapter->getSendCardAccessor()->backupFilePath();
    QFile::remove(backupPath);

    if (tag == Tag_RestoreSystemConfig) {
        // A backup of the first device to restore onto the second.
        QSignalSpy done(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
        ST_AdapterSetting backup;
        backup.m_eTagApply = Tag_OneKeyBackup;
        backup.m_bValue = true;
        backup.m_device = paras(port, 0)->getDeviceBaseInfo();
        QVERIFY(m_adapter->queueAdapterSetting(backup));
        QVERIFY(done.wait(30000));
        QVERIFY(done.first().at(1).toBool());
        QFile file(backupPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are handed to the target's aggregate, so the file itself can be removed.
        p->getSystemParas()->setRestoreFileBytes(file.readAll());
        QFile::remove(backupPath);
    }
    if (tag == Tag_RenameDevice)
        p->getPropertyParas()->setNewName(QStringLiteral("AB"));

    QList<bool> ends;
    QStringList failures;
    connect(worker, &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [&ends](const ST_AdapterSetting&, bool ok) { ends.append(ok); });
    connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&failures, tag](const ST_OperationRes& r) {
                // Collects final failures of this row's tag; progress reports, successes and
                // reports of other tags are passed over.
                if (int(r.m_eTag) == tag && !r.m_bSuccess && !r.m_bInProgress)
                    failures.append(r.m_strMessage);
            });
    // Armed after the restore row's preparatory backup, which must finish undisturbed. The log is
    // then cleared, so a held tag found below belongs to the operation under test.
    QVERIFY(armFault(QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"}})").arg(held).toUtf8()) > 0);
    clearRequestLog();
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());

    if (tag == Tag_ApplyConfigFile) {
        // An apply of two devices must still give one end: the server dies on the request held at
        // COM7, while COM6 belongs to the same apply.
        QVERIFY(m_adapter->applyDevices({p, paras(QStringLiteral("COM6"))}));
    } else {
        ST_AdapterSetting setting;
        setting.m_eTagApply = enum_TagApply(tag);
        setting.m_device = p->getDeviceBaseInfo();
        setting.m_pDeviceParas = p;
        setting.m_iValue = value;
        setting.m_bValue = value != 0;
        setting.m_pRenameParas = p->getPropertyParas();
        QVERIFY(m_adapter->queueAdapterSetting(setting));
    }
    // The held request has reached the device: the server goes.
    const bool reached = QTest::qWaitFor(
        [&] {
            for (const RigLogEntry& e : requestsOf(port))
                if (e.request.tag == held)
                    return true;
            return false;
        },
        20000);
    if (!reached) {
        // On a timeout the tags that did arrive are printed, which shows how far the chain got or
        // whether the held tag is misspelt.
        for (const RigLogEntry& e : requestsOf(port))
            qWarning() << e.request.tag;
    }
    m_folder.killServers();
    QVERIFY(reached);

    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, 45000));
    // Nothing more may follow: the worker holds nothing and the link has no request out.
    PaxServerMessageProxy* link = m_adapter->getServerProxy();
    // The first end is not enough: waiting until queue and link are empty gives a surplus end time
    // to be appended, so that a size of 1 below means something.
    QVERIFY(QTest::qWaitFor(
        [&] { return !worker->isBusy() && worker->queuedCount() == 0 && link->pendingRequestCount() == 0; }, 60000));
    // The lists are frozen here, as the wait further down runs the event loop again.
    disconnect(worker, nullptr, this, nullptr);
    disconnect(m_adapter, nullptr, this, nullptr);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first(), false);
    QVERIFY2(failures.size() <= 2, qPrintable(failures.join('|'))); // an acknowledge-code text may precede the step's
    QVERIFY(QTest::qWaitFor([&] { return !worker->isBusy(); }, 5000));
    QCOMPARE(worker->queuedCount(), 0);
    // The file was removed before the apply, so this text was written during it and must be the
    // failure text.
    if (tag == Tag_ApplyConfigFile)
        QCOMPARE(commandText(), SendCardforKrelayAccessor::sendFailText());
    if (tag == Tag_OneKeyBackup)
        QVERIFY(!QFile::exists(backupPath));
}

QTEST_MAIN(tst_krelay_ops_killed)
#include "tst_krelay_ops_killed.moc"
