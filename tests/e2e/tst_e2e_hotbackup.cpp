// The hot-backup runs end to end against the communication server that the
// device data adapter starts from the program folder: the role write (the
// accessor's and the main window's), the role read and the port-state read
// over two 8-port and one 16-port sending card on one communication port
// (the 8-port pair with backup cables between them), checked in the
// server's registers, RAM and flash. Then each run under a silent card, a
// refused request, a failure code and a killed server: one final signal,
// the window's write one failure result, and the next run works. Last, the
// operator's road over a new online design (two 4-port cards and a mirror
// card): the guide, the editor, Apply, the cards read back, the link
// deleted, the project saved and reopened.

#include "fixtures/AdapterTestSupport.h"

#include "DeviceBaseInfo.h"
#include "GraphicalHotBackup.h"
#include "HotBackupRoad.h"
#include "HotBackupRuns.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "HWAccessorSender.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace HotBackupRoad;

namespace {

constexpr int Bound = 30000;
constexpr quint32 RoleRegister = 0x0200009D;
constexpr int portBKLink = 1;

void check(const char* what)
{
    qInfo("check: %s", what);
}

// COM3: cards 0 and 1 of 8 ports, card 2 of 16; outputs 0 and 1 of card 0
// have backup cables from outputs 0 and 1 of card 1, output 0 of card 2
// from its own output 8.
QByteArray rigText()
{
    return QByteArrayLiteral(R"({
      "clock": { "fastMissing": true },
      "models": {
        "sc8": { "kind": "sender", "modelId": "0x0801", "ports": 8 },
        "sc16": { "kind": "sender", "modelId": "0x6106", "ports": 16 },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "COM3", "devices": [
          { "model": "sc8", "chains": [ { "out": 0, "model": "rc", "count": 1, "backup": { "device": 1, "out": 0 } },
                                        { "out": 1, "model": "rc", "count": 1, "backup": { "device": 1, "out": 1 } } ] },
          { "model": "sc8", "chains": [ { "out": 2, "model": "rc", "count": 1 } ] },
          { "model": "sc16", "chains": [ { "out": 0, "model": "rc", "count": 1, "backup": { "device": 2, "out": 8 } } ] } ] }
      ]
    })");
}

} // namespace

class TestEndToEndHotBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rolesAndStatesOnTheCards();
    void windowWritesTheRoles();
    void faultsEndEachRunOnce_data();
    void faultsEndEachRunOnce();
    void userRoad();

private:
    bool start();
    QMap<DeviceBaseInfo*, bool> write(const QMap<DeviceBaseInfo*, int>& roles, int* ends);
    QMap<DeviceBaseInfo*, int> read(int* ends);
    HotBackupRuns::States states(int* ends);
    QList<DeviceBaseInfo*> devices() const;
    QByteArray roleBytes(RigStore::Image image);
    // A fresh window with a new online design over the adapter's three devices.
    bool newOnlineDesign(const QString& fileName);
    QMap<DeviceBaseInfo*, bool> windowWrite(const QMap<DeviceBaseInfo*, int>& roles, int* ends);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    AdapterTest::ProgramFolder m_roadFolder;
    QTemporaryDir m_files;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::vector<std::unique_ptr<DeviceBaseInfo>> m_devices;
};

bool TestEndToEndHotBackup::start()
{
    AdapterTest::CapabilityModel sc8;
    sc8.modelId = 0x0801;
    sc8.netPorts = 8;
    AdapterTest::CapabilityModel sc16;
    sc16.modelId = 0x6106;
    sc16.netPorts = 16;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), {sc8, sc16}), &linked);
    return linked && m_adapter->serverProxy();
}

void TestEndToEndHotBackup::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(rigText()));
    QVERIFY(start());
    check("the adapter started HalvServerProvider from the program folder and registered");
    for (int d = 0; d < 2; ++d)
        m_devices.emplace_back(new DeviceBaseInfo(0x0801, QStringLiteral("COM3"), static_cast<signed char>(d), true, 8));
    m_devices.emplace_back(new DeviceBaseInfo(0x6106, QStringLiteral("COM3"), 2, true, 16));
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestEndToEndHotBackup::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    m_roadFolder.killServers();
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

QMap<DeviceBaseInfo*, bool> TestEndToEndHotBackup::windowWrite(const QMap<DeviceBaseInfo*, int>& roles, int* ends)
{
    return HotBackupRuns::windowWriteRoles(m_window.get(), roles, ends, Bound);
}

QMap<DeviceBaseInfo*, bool> TestEndToEndHotBackup::write(const QMap<DeviceBaseInfo*, int>& roles, int* ends)
{
    return HotBackupRuns::writeRoles(m_adapter->serverProxy(), roles, ends, Bound);
}

QList<DeviceBaseInfo*> TestEndToEndHotBackup::devices() const
{
    QList<DeviceBaseInfo*> list;
    for (const auto& d : m_devices)
        list << d.get();
    return list;
}

QMap<DeviceBaseInfo*, int> TestEndToEndHotBackup::read(int* ends)
{
    return HotBackupRuns::readRoles(m_adapter->serverProxy(), devices(), ends, Bound);
}

HotBackupRuns::States TestEndToEndHotBackup::states(int* ends)
{
    return HotBackupRuns::readStates(m_adapter->serverProxy(), devices(), ends, Bound);
}

bool TestEndToEndHotBackup::newOnlineDesign(const QString& fileName)
{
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
    param.projectFile = m_files.filePath(fileName);
    return m_window->createNewProject(param, false, true)
        && QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound);
}

QByteArray TestEndToEndHotBackup::roleBytes(RigStore::Image image)
{
    QByteArray out;
    for (int d = 0; d < 3; ++d)
        out += peekImage(m_folder, RigTarget::deviceSpace(QStringLiteral("COM3"), d), RoleRegister, 1, image);
    return out.toHex();
}

void TestEndToEndHotBackup::rolesAndStatesOnTheCards()
{
    DeviceBaseInfo* d0 = m_devices.at(0).get();
    DeviceBaseInfo* d1 = m_devices.at(1).get();
    DeviceBaseInfo* d2 = m_devices.at(2).get();
    int ends = 0;
    // Before: no pair, so no redundancy anywhere.
    auto before = states(&ends);
    QCOMPARE(ends, 1);
    QCOMPARE(before.size(), 3);
    QVERIFY(!before.value(d0).value(0).redundant);

    const auto written = write({{d0, devMaster}, {d1, devSlave}, {d2, devNone}}, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(written.size(), 3);
    for (bool ok : written)
        QVERIFY(ok);
    QCOMPARE(roleBytes(RigStore::Ram), QByteArray("5aa5ff"));
    // Saved after the backup byte: the cards keep it over a power cycle.
    QCOMPARE(roleBytes(RigStore::Flash), QByteArray("5aa5ff"));
    const RigTarget slave = RigTarget::deviceSpace(QStringLiteral("COM3"), 1);
    QCOMPARE(peekImage(m_folder, slave, 0x02000018, 4, RigStore::Ram).toHex(), QByteArray("80808080"));
    QCOMPARE(peekImage(m_folder, slave, 0x02000098, 4, RigStore::Ram).toHex(), QByteArray("80808080"));
    QCOMPARE(peekImage(m_folder, RigTarget::deviceSpace(QStringLiteral("COM3"), 2), 0x02000100, 8, RigStore::Flash)
                 .toHex(),
             QByteArray("0000000000000000"));
    check("roles in RAM and flash, the slave's banks 80, the others 00");

    // Switched off and on: the runs below read what the cards kept.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("powerCycle")}}), 1);
    QCOMPARE(roleBytes(RigStore::Ram), QByteArray("5aa5ff"));
    QCOMPARE(peekImage(m_folder, slave, 0x02000018, 4, RigStore::Ram).toHex(), QByteArray("80808080"));
    check("after a power cycle the roles and the slave's banks are still there");

    const auto roles = read(&ends);
    QCOMPARE(ends, 1);
    QCOMPARE(roles, (QMap<DeviceBaseInfo*, int>{{d0, devMaster}, {d1, devSlave}, {d2, devNone}}));
    check("the read run gives the roles written");

    const auto after = states(&ends);
    QCOMPARE(ends, 1);
    // The pair's outputs 0 and 1 have their cables: redundant on both cards.
    for (DeviceBaseInfo* d : {d0, d1}) {
        QVERIFY(after.value(d).value(0).redundant);
        QVERIFY(after.value(d).value(1).redundant);
        QVERIFY(!after.value(d).value(2).redundant);
    }
    QCOMPARE(after.value(d0).value(0).result, portBKLink);
    QCOMPARE(after.value(d1).value(2).result, portBKLink);
    // The 16-port card on the same port: all its ports read, and its cabled
    // output 0 is in no pair, so not redundant.
    QCOMPARE(after.value(d2).size(), 16);
    QVERIFY(!after.value(d2).value(0).redundant);
    QCOMPARE(after.value(d2).value(0).result, portBKLink);
    check("port states follow the pair written: redundancy on the cabled outputs of the pair only");

    // Back to no roles: the redundancy goes.
    write({{d0, devNone}, {d1, devNone}}, &ends);
    QVERIFY(!states(&ends).value(d0).value(0).redundant);
}

// The main window's role write on an online design of the rig's three
// cards, read back from the rig: the cards' roles in RAM and flash and the
// slave's banks; the role read gives them back.
void TestEndToEndHotBackup::windowWritesTheRoles()
{
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(newOnlineDesign(QStringLiteral("roles.srcx")));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->deviceList().size(), 3, Bound);
    QMap<int, DeviceBaseInfo*> online;
    for (DeviceBaseInfo* d : m_window->deviceList())
        online.insert(d->getDeviceID(), d);
    DeviceBaseInfo* w0 = online.value(0);
    DeviceBaseInfo* w1 = online.value(1);
    DeviceBaseInfo* w2 = online.value(2);
    QVERIFY(w0 && w1 && w2);
    DeviceBaseInfo* d0 = m_devices.at(0).get();
    DeviceBaseInfo* d1 = m_devices.at(1).get();
    DeviceBaseInfo* d2 = m_devices.at(2).get();
    int ends = 0;
    const auto written = windowWrite({{w0, devSlave}, {w1, devNone}, {w2, devMaster}}, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(written, (QMap<DeviceBaseInfo*, bool>{{w0, true}, {w1, true}, {w2, true}}));
    QCOMPARE(roleBytes(RigStore::Ram), QByteArray("a5ff5a"));
    QCOMPARE(roleBytes(RigStore::Flash), QByteArray("a5ff5a"));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM3"), 0);
    QCOMPARE(peekImage(m_folder, first, 0x02000018, 4, RigStore::Flash).toHex(), QByteArray("80808080"));
    QCOMPARE(peekImage(m_folder, first, 0x02000098, 4, RigStore::Flash).toHex(), QByteArray("80808080"));
    const RigTarget sixteen = RigTarget::deviceSpace(QStringLiteral("COM3"), 2);
    QCOMPARE(peekImage(m_folder, sixteen, 0x02000100, 8, RigStore::Flash).toHex(), QByteArray("0000000000000000"));
    QCOMPARE(read(&ends), (QMap<DeviceBaseInfo*, int>{{d0, devSlave}, {d1, devNone}, {d2, devMaster}}));
    check("the main window's role write is on the cards and read back");
    windowWrite({{d0, devNone}, {d1, devNone}, {d2, devNone}}, &ends);
    QCOMPARE(roleBytes(RigStore::Flash), QByteArray("ffffff"));
}

void TestEndToEndHotBackup::faultsEndEachRunOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("card silent") << R"({ "kind": "silence", "select": { "target": "COM3|1" } })";
    QTest::newRow("refused") << R"({ "kind": "refuse", "select": { "target": "COM3|1" } })";
    QTest::newRow("failure code") << R"({ "select": { "target": "COM3|1" }, "reply": { "ack": 4 } })";
    QTest::newRow("server killed") << QString();
}

void TestEndToEndHotBackup::faultsEndEachRunOnce()
{
    QFETCH(QString, fault);
    DeviceBaseInfo* d1 = m_devices.at(1).get();
    if (fault.isEmpty())
        m_folder.killServers();
    else
        QVERIFY(AdapterTest::armFault(fault.toUtf8()) > 0);
    int ends = 0;
    const auto roles = read(&ends);
    QCOMPARE(ends, 1);
    QCOMPARE(roles.value(d1), devUnknown);
    if (!fault.isEmpty())
        QCOMPARE(roles.value(m_devices.at(2).get()), devNone);
    const auto st = states(&ends);
    QCOMPARE(ends, 1);
    QVERIFY(!st.contains(d1));
    const auto written = write({{d1, devSlave}}, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(written, (QMap<DeviceBaseInfo*, bool>{{d1, false}}));
    const auto windowWritten = windowWrite({{m_devices.at(0).get(), devMaster}, {d1, devSlave}}, &ends);
    QCOMPARE(ends, 1);
    QVERIFY(windowWritten.values().contains(false));
    check("each run ends once with what it got; the window's role write with one failure result");

    // The next run works.
    if (fault.isEmpty()) {
        // The window goes with the adapter it was built on.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdapterTest::stopAdapter(m_folder);
        QVERIFY(start());
        m_window = std::make_unique<MainWindow>(nullptr);
    } else {
        QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    }
    QCOMPARE(read(&ends).value(d1), devNone);
    QCOMPARE(ends, 1);
    QCOMPARE(windowWrite({{d1, devNone}}, &ends), (QMap<DeviceBaseInfo*, bool>{{d1, true}}));
}

// The operator's road over a new online design: the guide, the editor, a
// device pair and a link on the mirror card applied under the wait dialog,
// read back from the server's registers and flash; the pause of the
// monitoring around it; the link deleted and applied; the guide skipped.
void TestEndToEndHotBackup::userRoad()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    // The shared sender keeps the proxy it was made with.
    HWAccessorSender::deleteInstance();
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_roadFolder.create(roadRigText()));
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel mirror;
    mirror.modelId = 0x1107;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_roadFolder, AdapterTest::loadCapabilities(m_caps.path(), {sc4, mirror}),
                                          &linked);
    QVERIFY(linked);
    QVERIFY(newOnlineDesign(QStringLiteral("road.srcx")));
    MainWindow* w = m_window.get();
    QTRY_COMPARE_WITH_TIMEOUT(w->deviceList().size(), 3, Bound);
    DeviceBaseInfo* card0 = nullptr;
    DeviceBaseInfo* card1 = nullptr;
    DeviceBaseInfo* mirrorCard = nullptr;
    for (DeviceBaseInfo* d : w->deviceList()) {
        if (d->getCommPortName() == QLatin1String("COM4"))
            mirrorCard = d;
        else if (d->getDeviceID() == 0)
            card0 = d;
        else
            card1 = d;
    }
    QVERIFY(card0 && card1 && mirrorCard);
    check("a new online design over two 4-port cards on COM3 and a mirror card on COM4");

    QStringList asked;
    int waitDialogsWhileWriting = 0;
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    config->setHotBackUpGuiderWidgetVisible(true);
    sendtest::clearMonitorCommand();

    // "热备份": the guide's six pages, ticked and closed.
    w->slot_hotBackClicked();
    QVERIFY(HotBackupRuns::windows(w).guideVisible);
    QVERIFY(!HotBackupRuns::windows(w).editorVisible);
    QVERIFY(HotBackupRuns::passGuide(w));
    QVERIFY(!config->getHotBackUpGuiderWidgetVisible());
    QVERIFY(HotBackupRuns::windows(w).editorVisible);
    QVERIFY(HotBackupRuns::windows(w).pauseHeld);
    QVERIFY(sendtest::monitorCommand().contains(QStringLiteral("StopMonitorDataSend")));
    check("the guide's pages, ticked: the configuration keeps it off; the editor opens and the monitoring pauses");

    // Card 1 backs up card 0; port 1 of the mirror card is backed up by its port 4.
    auto* com3 = new QList<BackInfo*>();
    for (int p = 0; p < 4; ++p)
        com3->append(backup(QStringLiteral("COM3"), 0, p, 1, p));
    auto* com4 = new QList<BackInfo*>{backup(QStringLiteral("COM4"), 0, 0, 0, 3)};
    w->slot_backInfoData({{QStringLiteral("COM3"), com3}, {QStringLiteral("COM4"), com4}},
                         {{card0, devMaster}, {card1, devSlave}, {mirrorCard, devNone}});
    waitDialogsWhileWriting = visibleWaitDialogs();
    QCOMPARE(waitDialogsWhileWriting, 1);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    // A second box could only come from the write still running or from a
    // reply still out on the link.
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().isHotBackupWriting(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    QCOMPARE(visibleWaitDialogs(), 0);
    check("Apply: the wait dialog, then \"发送并固化备份信息到硬件成功!\"");

    const auto peek = [this](const QString& port, int device, quint32 address, int length, RigStore::Image image) {
        return peekImage(m_roadFolder, RigTarget::deviceSpace(port, device), address, length, image);
    };
    const QString c3 = QStringLiteral("COM3"), c4 = QStringLiteral("COM4");
    // Flash: what a power cycle keeps.
    for (RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
        QCOMPARE(peek(c3, 0, 0x05065000, 4, image), QByteArray("REDU"));
        QCOMPARE(peek(c4, 0, 0x05065000, 4, image), QByteArray("REDU"));
        // The slave keeps its role through the port's table write.
        QCOMPARE(peek(c3, 0, RoleRegister, 1, image).toHex() + peek(c3, 1, RoleRegister, 1, image).toHex(),
                 QByteArray("5aa5"));
    }
    // The hardware table: cross-card pairs have no record; the mirror card's in-card pair has one.
    QCOMPARE(peek(c3, 0, 0x02300000, 9, RigStore::Ram).toHex(' '), QByteArray("9a 02 00 09 00 00 09 00 00"));
    QCOMPARE(peek(c4, 0, 0x02300000, 10, RigStore::Ram).toHex(' '), QByteArray("9a 01 00 06 00 01 00 00 00 03"));
    // The backup card's montage record and its ports marked as backup.
    QCOMPARE(peek(c3, 1, 0x020000D4, 5, RigStore::Ram).toHex(), QByteArray("0080008000"));
    QCOMPARE(peek(c3, 1, 0x02000018, 4, RigStore::Flash).toHex(), QByteArray("80808080"));
    // The mirror card's port 4 takes port 1's mode 2: its second byte 0xC2.
    QCOMPARE(peek(c4, 0, 0x02000087, 1, RigStore::Ram).toHex(), QByteArray("c2"));
    check("the rig holds REDU, the hardware tables, the roles (5a a5), the montage record, all in flash; the "
          "mirror card's second mirror byte c2");

    // Switched off and on, the cards work with what they saved.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("powerCycle")}}), 1);
    QCOMPARE(peek(c3, 0, 0x05065000, 4, RigStore::Ram), QByteArray("REDU"));
    QCOMPARE(peek(c4, 0, 0x05065000, 4, RigStore::Ram), QByteArray("REDU"));
    QCOMPARE(peek(c3, 0, RoleRegister, 1, RigStore::Ram).toHex() + peek(c3, 1, RoleRegister, 1, RigStore::Ram).toHex(),
             QByteArray("5aa5"));
    QCOMPARE(peek(c3, 1, 0x02000018, 4, RigStore::Ram).toHex(), QByteArray("80808080"));
    QCOMPARE(peek(c3, 1, 0x020000D4, 5, RigStore::Ram).toHex(), QByteArray("0080008000"));
    check("after a power cycle the cards still hold REDU, the roles, the backup ports and the montage record");

    // The port states read back: the pair's cabled ports are redundant.
    int ends = 0;
    const auto states =
        HotBackupRuns::readStates(m_adapter->serverProxy(), {card0, card1, mirrorCard}, &ends, Bound);
    QCOMPARE(ends, 1);
    for (int p = 0; p < 4; ++p)
        QVERIFY(states.value(card0).value(p).redundant);
    QVERIFY(states.value(mirrorCard).value(0).redundant);
    QVERIFY(!states.value(mirrorCard).value(1).redundant);
    // The editor's own refresh button reads the same.
    auto* editor = w->findChild<GraphicalHotBackup*>();
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor->refreshButton()->isEnabled());
    editor->refreshButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(editor->refreshButton()->isEnabled() && editor->portLinkStates().deviceCount() > 0, Bound);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(editor->portLinkStates().stateOf(card0, p) / 2, 1);
    QCOMPARE(editor->portLinkStates().stateOf(mirrorCard, 0) / 2, 1);
    QCOMPARE(editor->portLinkStates().stateOf(mirrorCard, 1) / 2, 0);
    QCOMPARE(visibleWaitDialogs(), 0);
    check("the port states, and the editor's refresh, show the paired ports redundant");

    // Closed: the pause is lifted.
    HotBackupRuns::closeEditor(w);
    QVERIFY(!HotBackupRuns::windows(w).pauseHeld);
    QVERIFY(sendtest::monitorCommand().contains(QStringLiteral("ResumeMonitorDataSend")));
    check("closed: \"ResumeMonitorDataSend\"");


    // The next click skips the guide; the mirror link deleted and applied.
    w->slot_hotBackClicked();
    QVERIFY(HotBackupRuns::windows(w).editorVisible);
    QVERIFY(!HotBackupRuns::windows(w).guideVisible);
    asked.clear();
    auto* kept = new QList<BackInfo*>();
    for (int p = 0; p < 4; ++p)
        kept->append(backup(QStringLiteral("COM3"), 0, p, 1, p));
    w->slot_backInfoData({{QStringLiteral("COM3"), kept}, {QStringLiteral("COM4"), new QList<BackInfo*>()}},
                         {{card0, devMaster}, {card1, devSlave}, {mirrorCard, devNone}});
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    QVERIFY(!w->backup()->records().value(c4) || w->backup()->records().value(c4)->isEmpty());
    // Gone from the card: no record in its tables, its backup port's mode 0.
    QCOMPARE(peek(c4, 0, 0x02300000, 6, RigStore::Flash).toHex(' '), QByteArray("9a 01 00 06 00 00"));
    QCOMPARE(peek(c4, 0, 0x02000087, 1, RigStore::Ram).toHex(), QByteArray("c0"));
    QCOMPARE(peek(c3, 0, 0x05065000, 4, RigStore::Flash), QByteArray("REDU"));
    HotBackupRuns::closeEditor(w);
    check("the link deleted and applied: gone from the card, its backup port's mode 0; the guide skipped");

    // Saved and reopened (the last write): the pairs come back from "BackInfo.xml", the roles
    // and port states from the cards.
    const auto pairsText = [](MainWindow* window) {
        QStringList out;
        const auto records = window->backup()->records();
        for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
            for (const BackInfo* b : *it.value())
                out << QStringLiteral("%1 %2.%3>%4.%5").arg(it.key()).arg(b->MSTDevice).arg(b->MSTPort)
                           .arg(b->SLVDevice).arg(b->SLVPort);
        }
        return out;
    };
    const QStringList written = pairsText(w);
    QCOMPARE(written.size(), 4);
    QVERIFY2(w->saveProjectFile(), qPrintable(w->lastProjectError()));
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    w = m_window.get();
    // Opened as from the start window: it tells the server's connection and
    // its publisher the online devices before the user can open, so the
    // project opens online on its devices, each with its online state; no
    // device matching is needed for that.
    w->setServerConnected(true);
    QList<DeviceBaseInfo> online;
    for (int i = 0; DeviceBaseInfo* device = m_adapter->getDevice(i); ++i)
        online << *device;
    w->takeOnlineDevices(online);
    asked.clear();
    QVERIFY2(w->openProject(m_files.filePath(QStringLiteral("road.srcx"))), qPrintable(w->lastProjectError()));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char(';'))));
    QVERIFY(w->isOnline());
    QCOMPARE(pairsText(w), written);
    QTRY_COMPARE_WITH_TIMEOUT(w->deviceList().size(), 3, Bound);
    for (const DeviceBaseInfo* d : w->deviceList())
        QCOMPARE(int(d->getDevOnlineState()), 1);
    for (DeviceBaseInfo* d : w->deviceList()) {
        if (d->getCommPortName() == QLatin1String("COM4"))
            mirrorCard = d;
        else if (d->getDeviceID() == 0)
            card0 = d;
        else
            card1 = d;
    }
    w->backup()->roles().clear();
    w->readDeviceRoles();
    QTRY_COMPARE_WITH_TIMEOUT(w->backup()->roles().size(), 3, Bound);
    QCOMPARE(w->backup()->roles().value(card0), devMaster);
    QCOMPARE(w->backup()->roles().value(card1), devSlave);
    QCOMPARE(w->backup()->roles().value(mirrorCard), devNone);
    const auto reopened =
        HotBackupRuns::readStates(m_adapter->serverProxy(), {card0, card1, mirrorCard}, &ends, Bound);
    for (int p = 0; p < 4; ++p)
        QVERIFY(reopened.value(card0).value(p).redundant);
    // The mirror card's link is gone: its output no longer redundant.
    QVERIFY(!reopened.value(mirrorCard).value(0).redundant);
    check("saved and reopened: the pairs through \"BackInfo.xml\", the roles and states from the cards as written");

    // The reopened project writes over its devices: the mirror link again.
    asked.clear();
    w->slot_hotBackClicked();
    QVERIFY(HotBackupRuns::windows(w).editorVisible);
    auto* again = new QList<BackInfo*>();
    for (int p = 0; p < 4; ++p)
        again->append(backup(QStringLiteral("COM3"), 0, p, 1, p));
    w->slot_backInfoData({{QStringLiteral("COM3"), again},
                          {QStringLiteral("COM4"), new QList<BackInfo*>{backup(QStringLiteral("COM4"), 0, 0, 0, 3)}}},
                         {{card0, devMaster}, {card1, devSlave}, {mirrorCard, devNone}});
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    QCOMPARE(peek(c3, 0, 0x02300000, 9, RigStore::Ram).toHex(' '), QByteArray("9a 02 00 09 00 00 09 00 00"));
    QCOMPARE(peek(c3, 0, RoleRegister, 1, RigStore::Flash).toHex() + peek(c3, 1, RoleRegister, 1, RigStore::Flash).toHex(),
             QByteArray("5aa5"));
    QCOMPARE(peek(c4, 0, 0x02300000, 10, RigStore::Ram).toHex(' '), QByteArray("9a 01 00 06 00 01 00 00 00 03"));
    // Port 4 takes port 1's mode as the card holds it now (the removed link
    // reset the whole card to 0xC0, 0xC0).
    const QByteArray first = peek(c4, 0, 0x0200003A, 1, RigStore::Ram);
    QCOMPARE(first.size(), 1);
    QCOMPARE(peek(c4, 0, 0x02000087, 1, RigStore::Ram), QByteArray(1, char(0xC0 | (quint8(first.at(0)) & 0x03))));
    HotBackupRuns::closeEditor(w);
    check("the reopened online project writes over its own devices: the pairs, roles and the mirror link again");
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

QTEST_MAIN(TestEndToEndHotBackup)
#include "tst_e2e_hotbackup.moc"
