// The hot-backup write as a job of its own, with no window: a small host
// over the adapter's devices, the records, and the communication server
// the adapter starts from the program folder (two 4-port cards on COM3,
// every output of card 0 cabled from card 1; a mirror card on COM4, output
// 0 cabled from its output 3). Each write ends in one message, and what it
// wrote is read back from the server's registers and flash.

#include "HotBackupRoad.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "HWAccessorSender.h"
#include "HotBackupWriteJob.h"
#include "ModalSeam.h"
#include "MonitorServerPause.h"
#include "ProgramFolder.h"

#include <QtTest>

#include <memory>

using namespace HotBackupRoad;

namespace {

constexpr int Bound = 30000;
constexpr quint32 ReduTable = 0x05065000;
constexpr quint32 RoleRegister = 0x0200009D;
const QString Com3 = QStringLiteral("COM3");
const QString Com4 = QStringLiteral("COM4");

// The job's host and window in one: no window to parent its boxes, no
// screens, every status and progress line dropped.
class TestHost : public JobHost, public HotBackupWriteJob::Window
{
public:
    QWidget* dialogParent() const override { return nullptr; }
    void showStatus(const QString&, bool) override {}
    void showProgress(const QString&) override {}
    Dialog_Processing* waitDialog() const override { return nullptr; }
    MonitorServerPause& monitorPause() override { return pause; }
    void checkConnection(const QMetaObject::Connection&, const char*) override {}
    ScreenScene* currentScene() const override { return nullptr; }
    QList<SceneView*> sceneViews() const override { return {}; }

    const QList<DeviceBaseInfo*>& projectDevices() const override { return list; }
    const QList<DeviceBaseInfo*>& onlineDevices() const override { return list; }
    bool isOnlineMode() const override { return online; }
    DeviceDataAdapter* adapter() const override { return DeviceDataAdapter::getInstance(); }
    void recordsChanged() override { ++changes; }
    QWidget* waitParent(bool) const override { return nullptr; }
    void writeEnded() override { ++ends; }

    MonitorServerPause pause;
    QList<DeviceBaseInfo*> list;
    bool online = true;
    int changes = 0;
    int ends = 0;
};

} // namespace

class TestEndToEndHotBackupJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeEndsOnceAndIsReadBack_data();
    void writeEndsOnceAndIsReadBack();

private:
    DeviceBaseInfo* device(const QString& port, int index) const;
    QByteArray peek(const QString& port, int device, quint32 address, int length, RigStore::Image image) const
    {
        return peekImage(m_folder, RigTarget::deviceSpace(port, device), address, length, image);
    }

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    DeviceDataAdapter* m_adapter = nullptr;
    QList<DeviceBaseInfo*> m_devices;
    QByteArray m_initialRoles;
};

void TestEndToEndHotBackupJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(m_folder.create(roadRigText()));
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel mirror;
    mirror.modelId = 0x1107;
    bool linked = false;
    m_adapter
        = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), {sc4, mirror}), &linked);
    QVERIFY(linked);
    QVERIFY(QTest::qWaitFor(
        [this] {
            qDeleteAll(m_devices);
            m_devices.clear();
            m_adapter->updateDeviceList(&m_devices);
            return m_devices.size() == 3;
        },
        Bound));
    QVERIFY(device(Com3, 0) && device(Com3, 1) && device(Com4, 0));
    m_initialRoles = peek(Com3, 0, RoleRegister, 1, RigStore::Flash).toHex()
                     + peek(Com3, 1, RoleRegister, 1, RigStore::Flash).toHex();
    QCOMPARE(m_initialRoles.size(), 4);
    QVERIFY(m_initialRoles != "5aa5");
}

void TestEndToEndHotBackupJob::cleanupTestCase()
{
    qDeleteAll(m_devices);
    m_devices.clear();
    AdapterTest::stopAdapter(m_folder);
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

DeviceBaseInfo* TestEndToEndHotBackupJob::device(const QString& port, int index) const
{
    for (DeviceBaseInfo* d : m_devices) {
        if (d->getCommPortName() == port && d->getDeviceID() == index)
            return d;
    }
    return nullptr;
}

void TestEndToEndHotBackupJob::writeEndsOnceAndIsReadBack_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("links"); // "port:master>slave,…", outputs of card 0 (COM4) or of cards 0 and 1 (COM3)
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("tables"); // the ports whose card 0 holds a table afterwards
    QTest::addColumn<bool>("rolesWritten");
    // The rows run in order on one rig: nothing is written before the online rows.
    QTest::newRow("offline: the records only") << false << "COM3:0>0,1>1"
                                               << "保存成功!" << QStringList() << false;
    QTest::newRow("online, nothing to send") << true << ""
                                             << "无数据发送!" << QStringList() << false;
    // Output 0 has a chain, but no cable runs to it from output 2: written
    // to RAM, not held, and so not saved.
    QTest::newRow("uncabled link: not held") << true << "COM4:0>2"
                                             << "发送并固化备份信息到硬件失败!" << QStringList{Com4} << true;
    // Output 1 has nothing behind it to switch over: its link is not checked.
    QTest::newRow("link on an output without a chain") << true << "COM4:1>2"
                                                       << "发送并固化备份信息到硬件成功!" << QStringList{Com4} << true;
    QTest::newRow("cabled pairs and a mirror link")
        << true << "COM3:0>0,1>1,2>2,3>3;COM4:0>3"
        << "发送并固化备份信息到硬件成功!" << QStringList{Com3, Com4} << true;
}

void TestEndToEndHotBackupJob::writeEndsOnceAndIsReadBack()
{
    QFETCH(bool, online);
    QFETCH(QString, links);
    QFETCH(QString, message);
    QFETCH(QStringList, tables);
    QFETCH(bool, rolesWritten);

    TestHost host;
    host.list = m_devices;
    host.online = online;
    BackupRecords records;
    HotBackupWriteJob job(records, host, host);
    records.setRolesToWrite({{device(Com3, 0), devMaster}, {device(Com3, 1), devSlave}});
    HotBackupWriteJob::EntryMap entries;
    for (const QString& port : links.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = port.section(QLatin1Char(':'), 0, 0);
        auto* list = new QList<BackInfo*>();
        for (const QString& link : port.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            list->append(backup(name, 0, link.section(QLatin1Char('>'), 0, 0).toInt(), name == Com3 ? 1 : 0,
                                link.section(QLatin1Char('>'), 1).toInt()));
        }
        entries.insert(name, list);
    }

    QStringList asked;
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    job.write(entries, false);
    QVERIFY(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, Bound));
    // Nothing more comes: one message, the wait dialog gone, nothing left
    // running, and nothing of the write still out on the link to report.
    QVERIFY(QTest::qWaitFor([&job] { return !job.isBusy() && visibleWaitDialogs() == 0; }, Bound));
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(message), qPrintable(asked.first()));
    QVERIFY(!job.isBusy());
    QVERIFY(job.entries().isEmpty());
    QCOMPARE(visibleWaitDialogs(), 0);
    int kept = 0;
    for (const QList<BackInfo*>* list : records.records())
        kept += list ? list->size() : 0;
    QCOMPARE(kept, int(links.count(QLatin1Char('>'))));

    // Flash: what a power cycle keeps, saved only once the cards held the
    // write (the rows before the first held one saved nothing).
    const bool held = message.contains(QStringLiteral("成功"));
    for (RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
        const bool kept = image == RigStore::Ram || held;
        for (const QString& port : {Com3, Com4})
            QVERIFY2((peek(port, 0, ReduTable, 4, image) == "REDU") == (kept && tables.contains(port)),
                     qPrintable(port));
        QCOMPARE(peek(Com3, 0, RoleRegister, 1, image).toHex() + peek(Com3, 1, RoleRegister, 1, image).toHex(),
                 rolesWritten && kept ? QByteArray("5aa5") : m_initialRoles);
    }
    if (tables.contains(Com3)) {
        // The mirror card's output 3 takes output 0's mode 2: its second byte 0xC2.
        QCOMPARE(peek(Com4, 0, 0x02000087, 1, RigStore::Ram).toHex(), QByteArray("c2"));
        QCOMPARE(job.portStates().stateOf(device(Com4, 0), 0) & 2, 2);
    }
}

QTEST_MAIN(TestEndToEndHotBackupJob)
#include "tst_e2e_hotbackupjob.moc"
