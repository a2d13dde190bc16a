// The hot-backup write chain of the main window under faults, against the
// communication server the device data adapter starts: a card silent, a
// request refused, a failure code, at each step of the chain (the roles,
// the port's tables, the montage record, the save, the mirror modes, the
// read-back of port states and roles), and a
// killed server. Each apply ends with one message, "发送并固化备份信息到硬件失败!"
// where a step of the write failed, the mirror transfer included. No
// wait dialog is left, the pause holds while the editor is open and is
// lifted when it closes, and the next apply works.

#include "HotBackupRoad.h"
#include "HotBackupRuns.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackupRecords.h"
#include "HWAccessorSender.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"
#include "enumDevMStypeReult.h"

#include <QJsonDocument>
#include <QtTest>

#include <memory>

using namespace HotBackupRoad;

namespace {

constexpr int Bound = 30000;
const QString Fail = QStringLiteral("发送并固化备份信息到硬件失败!");
const QString Success = QStringLiteral("发送并固化备份信息到硬件成功!");

} // namespace

class TestEndToEndHotBackupFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeChainFaults_data();
    void writeChainFaults();

private:
    bool openRoad();
    // Applies the pair of COM3 and the mirror card's link; the boxes shown.
    QStringList apply();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    QMap<int, DeviceBaseInfo*> m_cards; // COM3 0, 1; the mirror card 2
};

bool TestEndToEndHotBackupFaults::openRoad()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    // The shared sender keeps the proxy it was made with: a new adapter is a
    // new program run.
    HWAccessorSender::deleteInstance();
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel mirror;
    mirror.modelId = 0x1107;
    bool linked = false;
    m_adapter =
        AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), {sc4, mirror}), &linked);
    if (!linked)
        return false;
    QList<DeviceBaseInfo*> known;
    const bool listed = QTest::qWaitFor(
        [&] {
            qDeleteAll(known);
            known.clear();
            m_adapter->updateDeviceList(&known);
            return known.size() == 3;
        },
        Bound);
    qDeleteAll(known);
    if (!listed)
        return false;
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("faults.srcx"));
    if (!m_window->createNewProject(param, false, true)
        || !QTest::qWaitFor([this] { return !m_adapter->isUpdating() && m_window->deviceList().size() == 3; }, Bound))
        return false;
    m_cards.clear();
    for (DeviceBaseInfo* d : m_window->deviceList())
        m_cards.insert(d->getCommPortName() == QLatin1String("COM4") ? 2 : d->getDeviceID(), d);
    return m_cards.size() == 3;
}

void TestEndToEndHotBackupFaults::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(roadRigText()));
    QVERIFY(openRoad());
}

void TestEndToEndHotBackupFaults::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

QStringList TestEndToEndHotBackupFaults::apply()
{
    QStringList asked;
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    MainWindow* w = m_window.get();
    w->slot_hotBackClicked();
    auto* com3 = new QList<BackInfo*>();
    for (int p = 0; p < 4; ++p)
        com3->append(backup(QStringLiteral("COM3"), 0, p, 1, p));
    auto* com4 = new QList<BackInfo*>{backup(QStringLiteral("COM4"), 0, 0, 0, 3)};
    w->slot_backInfoData({{QStringLiteral("COM3"), com3}, {QStringLiteral("COM4"), com4}},
                         {{m_cards.value(0), devMaster}, {m_cards.value(1), devSlave}, {m_cards.value(2), devNone}});
    (void)QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, Bound);
    // A second box could only come from the write still running or from a
    // reply still out on the link.
    (void)QTest::qWaitFor([w] { return !w->widgets().isHotBackupWriting() && visibleWaitDialogs() == 0; }, Bound);
    (void)AdapterTest::settleLink(m_adapter, Bound);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    return asked;
}

void TestEndToEndHotBackupFaults::writeChainFaults_data()
{
    QTest::addColumn<QString>("fault"); // armed on the server; empty: the server is killed
    QTest::addColumn<QString>("message");
    QTest::newRow("roles: backup byte, card silent")
        << R"({ "kind": "silence", "select": { "tag": "writeSenderBKinfoSpace" } })" << Fail;
    // The roles go to the cards' RAM only: their save is the one after the check.
    QTest::newRow("roles: bank write refused")
        << R"({ "kind": "refuse", "select": { "addr": "0x02000018", "op": "write" } })" << Fail;
    QTest::newRow("port table: image write, failure code")
        << R"({ "select": { "tag": "WriteSenderParameters" }, "reply": { "ack": 4 } })" << Fail;
    QTest::newRow("port table: REDU table refused")
        << R"({ "kind": "refuse", "select": { "tag": "writeBKDataToSoftSpace" } })" << Fail;
    QTest::newRow("port table: hardware table, card silent")
        << R"({ "kind": "silence", "select": { "tag": "WriteHardWareBackupFlagComplete" } })" << Fail;
    QTest::newRow("montage: failure code")
        << R"({ "select": { "tag": "screenMontageCtrlComplete" }, "reply": { "ack": 4 } })" << Fail;
    QTest::newRow("save: refused") << R"({ "kind": "refuse", "select": { "tag": "writeSaveParameters" } })" << Fail;
    // By their tags: the image and montage writes also span the mirror bytes.
    QTest::newRow("mirror: write refused")
        << R"({ "kind": "refuse", "select": { "tag": "m_write_mirrorFlip4_6" } })" << Fail;
    QTest::newRow("mirror: read, card silent")
        << R"({ "kind": "silence", "select": { "tag": "m_read_mirrorFlip1_3" } })" << Fail;
    QTest::newRow("mirror: read, failure code")
        << R"({ "select": { "tag": "m_read_mirrorFlip4_6" }, "reply": { "ack": 4 } })" << Fail;
    QTest::newRow("read-back: port states, card silent")
        << R"({ "kind": "silence", "select": { "tag": "RedundantStatus1_4" } })" << Fail;
    QTest::newRow("read-back: roles refused")
        << R"({ "kind": "refuse", "select": { "addr": "0x0200009D", "op": "read" } })" << Fail;
    // A reply of the wrong length or byte count is no answer either.
    QTest::newRow("read-back: roles, short reply")
        << R"({ "kind": "short", "select": { "addr": "0x0200009D", "op": "read" } })" << Fail;
    QTest::newRow("read-back: roles, long reply")
        << R"({ "kind": "long", "select": { "addr": "0x0200009D", "op": "read" } })" << Fail;
    QTest::newRow("read-back: roles, count mismatch")
        << R"({ "kind": "countMismatch", "select": { "addr": "0x0200009D", "op": "read" } })" << Fail;
    QTest::newRow("read-back: port states, short reply")
        << R"({ "kind": "short", "select": { "tag": "RedundantStatus1_4" } })" << Fail;
    QTest::newRow("read-back: port states, long reply")
        << R"({ "kind": "long", "select": { "tag": "RedundantStatus1_4" } })" << Fail;
    QTest::newRow("read-back: port states, count mismatch")
        << R"({ "kind": "countMismatch", "select": { "tag": "RedundantStatus1_4" } })" << Fail;
    QTest::newRow("server killed") << QString() << Fail;
}

void TestEndToEndHotBackupFaults::writeChainFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    if (fault.isEmpty())
        m_folder.killServers();
    else
        QVERIFY(AdapterTest::armFault(fault.toUtf8()) > 0);
    QVERIFY(fault.isEmpty() || AdapterTest::clearRequestLog());
    MainWindow* w = m_window.get();
    const QStringList asked = apply();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(message), qPrintable(asked.first()));
    if (!fault.isEmpty()) {
        // The fault met the step it names.
        const QString tag =
            QJsonDocument::fromJson(fault.toUtf8()).object().value(QStringLiteral("select")).toObject().value(
                QStringLiteral("tag")).toString();
        QStringList hit;
        const QVector<RigLogEntry> log = AdapterTest::requestLog(true);
        for (const RigLogEntry& e : log) {
            if (!e.faults.isEmpty())
                hit << e.request.tag;
        }
        QVERIFY2(!hit.isEmpty(), "the armed fault never fired");
        if (!tag.isEmpty())
            QVERIFY2(hit.first() == tag, qPrintable(hit.join(QLatin1Char(','))));
        // A malformed reply ends the chain where it falls, but never between
        // the montage writes: the pair's second card gets its montage record
        // whenever the mirror card gets one.
        const QString kind = QJsonDocument::fromJson(fault.toUtf8()).object().value(QStringLiteral("kind")).toString();
        if (QStringList{QStringLiteral("short"), QStringLiteral("long"), QStringLiteral("countMismatch")}.contains(
                kind)) {
            QMap<QString, int> montaged;
            for (const RigLogEntry& e : log) {
                if (e.request.isWrite() && e.request.tag.startsWith(QLatin1String("screenMontageCtrl")))
                    ++montaged[QStringLiteral("%1/%2").arg(e.request.portName).arg(e.request.desAddr)];
            }
            QCOMPARE(montaged.value(QStringLiteral("COM3/1")), montaged.value(QStringLiteral("COM4/0")));
        }
    }
    QCOMPARE(visibleWaitDialogs(), 0);
    QVERIFY(HotBackupRuns::windows(w).pauseHeld);
    HotBackupRuns::closeEditor(w);
    QVERIFY(!HotBackupRuns::windows(w).pauseHeld);
    QVERIFY(sendtest::monitorCommand().contains(QStringLiteral("ResumeMonitorDataSend")));
    // The port's entries are the project's once that port was applied: none
    // yet or the four handed in, never a part.
    const QList<BackInfo*>* kept = w->backup()->records().value(QStringLiteral("COM3"));
    QVERIFY(!kept || kept->size() == 4);

    // The next apply works, once the card answers again.
    if (fault.isEmpty()) {
        QVERIFY(openRoad());
    } else {
        QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
        // A silent card keeps its port until the server's own wait for it
        // ends, which under load can outlast the client's time-out: the next
        // apply starts once every card answers a read again, which the rig
        // serves only after what held its port.
        QVERIFY(QTest::qWaitFor(
            [this] {
                int ends = 0;
                const QMap<DeviceBaseInfo*, int> roles
                    = HotBackupRuns::readRoles(m_adapter->serverProxy(), m_cards.values(), &ends, Bound);
                return ends == 1 && roles.size() == m_cards.size() && !roles.values().contains(int(devUnknown));
            },
            4 * Bound));
    }
    const QStringList again = apply();
    QCOMPARE(again.size(), 1);
    QVERIFY2(again.first().contains(Success), qPrintable(again.first()));
    HotBackupRuns::closeEditor(m_window.get());
}

QTEST_MAIN(TestEndToEndHotBackupFaults)
#include "tst_e2e_hotbackup_faults.moc"
