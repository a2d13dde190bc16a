// The main window's maintenance actions against the in-process rig: the
// locate blink (all cards of the screen first, then the chosen cards), the
// receiving-card angle kept in the scene only once the cards took it, the
// test patterns' command table read back from the cards, the port-load
// strip, the factory reset with its settling time and the layout kept on a
// failure, the backup records and a backup send read back from the
// software space, and the video-processor hand-off to a fake plug-in.

#include "fixtures/FullDisk.h"

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RibbonTestSupport.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetMaintenance.h"
#include "CheckBoxEx.h"
#include "ConfigFile.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DevicePropertyData.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "EditorCommonFunction.h"
#include "GraphicalHotBackup.h"
#include "HWAccessorSender.h"
#include "HWDeviceBkDataAccessor.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "HotBackupEntries.h"
#include "HotBackupGeometry.h"
#include "MainWindow.h"
#include "MonitorConfig.h"
#include "MonitorServerPause.h"
#include "PacedWait.h"
#include "PortLoadControls.h"
#include "PortLoadInfo.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "RigLogEntry.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenBrightnessAdjustDialog.h"
#include "ScreenDataInEditZone.h"
#include "ScreenInfoInDevice.h"
#include "ScreenScene.h"
#include "StartPlugApp.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"
#include "fixtures/ProjectTestSupport.h"
#include <QToolButton>

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

namespace {

// Drives a real MainWindow against a simulated rig and checks both ends: what the window shows,
// and what the rig's log and registers hold. Most tests start with openWindow, which attaches the
// rig to the device adapter, takes its devices into the project, loads cabinets and clears the
// log. They then call the window's slots, wait for the asynchronous replies and read registers
// back. Faults come from the proxy's refuseTag, dialogs are answered by handlers, and cleanup()
// takes everything down in reverse order.
constexpr int Bound = 15000; // upper bound of every wait; no assertion on speed
const QString Com3 = QStringLiteral("COM3");
// The same model appears in two other notations that must change with it: "0x4101" for "rc" in
// rigText, and the decimal DeviceID 16641 in the support file written by initTestCase.
constexpr int ReceiverModel = 0x4101;
constexpr quint32 BeaconRegister = 0x0100009B;
constexpr quint32 AngleRegister = 0x0200009B;
// First of three neighbouring registers that testPatternsReachTheCards reads in one go. The third
// is 0x02000102, which freezeLeavesTheMappingDisplay reads alone.
constexpr quint32 KillRegister = 0x02000100;
constexpr quint32 MappingRegister = 0x01000088;

// One sending card on COM3 with a chain of four and one of two cards.
// cabled: outputs 0 and 1 of device 0 have backup cables from the same
// outputs of device 1, which carries no chain of its own, so that a pair
// drawn there can be redundant.
QByteArray rigText(int senderModel = 0x0101, int devices = 1, int ports = 4, bool cabled = false)
{
    QJsonArray list;
    for (int i = 0; i < devices; ++i) {
        // Without cabled, each device gets both chains, so a rig of two devices has twelve
        // receiving cards, six on each.
        const char* device = R"({ "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 4 },
                                                         { "out": 1, "model": "rc", "count": 2 } ] })";
        // The backup cables name device 1, so a cabled rig needs at least two devices. Device 1
        // and later ones are then listed without chains.
        if (cabled)
            device = i == 0 ? R"({ "model": "sc", "chains": [
                                 { "out": 0, "model": "rc", "count": 4, "backup": { "device": 1, "out": 0 } },
                                 { "out": 1, "model": "rc", "count": 2, "backup": { "device": 1, "out": 1 } } ] })"
                            : R"({ "model": "sc" })";
        list.append(QJsonDocument::fromJson(device).object());
    }
    // The sender model is written as four hexadecimal digits with leading zeros: 0x0101 becomes
    // "0x0101", not "0x101". All devices share this one model and its number of ports.
    QJsonObject models{
        {QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x%1").arg(senderModel, 4, 16, QLatin1Char('0'))},
                                           {QStringLiteral("ports"), ports}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}};
    QJsonObject port{{QStringLiteral("name"), Com3}, {QStringLiteral("maxPacket"), 512}, {QStringLiteral("devices"), list}};
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}, {QStringLiteral("ports"), QJsonArray{port}}})
        .toJson();
}

// The in-process rig behind a recording proxy, handed to the adapter.
class RecordingRig
{
public:
    // Calling detach here as well is harmless after an explicit detach, since the flag makes a
    // second call return at once.
    ~RecordingRig() { detach(); }

    // Loads the rig, registers the proxy and then gives it to the adapter. A null result means the
    // rig text was not accepted or the registration failed; m_attached is then still false and
    // detach has nothing to undo. The returned adapter is the shared instance, so the caller must
    // not delete it.
    DeviceDataAdapter* attach(const QByteArray& text, const QMap<int, DeviceCapability*>& capabilities)
    {
        if (!m_proxy.rig()->load(QJsonDocument::fromJson(text).object(), QString(), nullptr))
            return nullptr;
        m_proxy.Initalize();
        if (!m_proxy.Register(QString(), nullptr))
            return nullptr;
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        // The short waits and the capabilities are set before the proxy is handed over, so they
        // are in place when the adapter first talks to the rig.
        adapter->setLinkWaits(AdapterTest::shortWaits());
        adapter->setDeviceCapabilityMap(capabilities);
        adapter->setServerProxyForTest(&m_proxy);
        m_attached = true;
        return adapter;
    }

    // Nothing in flight, every completion handled, also the steps it sent on.
    void settle()
    {
        // A timeout is only warned about. The test goes on, and the checks that follow it decide
        // about failure.
        if (!AdapterTest::settle(&m_proxy, Bound))
            qWarning("RecordingRig: the rig did not answer everything in time");
    }

    void detach()
    {
        if (!m_attached)
            return;
        // Cleared first, so that a further call does nothing. After that the order matters: open
        // requests finish, posted events reach an adapter that still exists, the adapter is
        // deleted, and then the proxy it points to is unregistered and terminated.
        m_attached = false;
        settle();
        QCoreApplication::sendPostedEvents();
        DeviceDataAdapter::deleteInstance();
        m_proxy.UnRegister();
        m_proxy.Terminate();
    }

    RecordingRigProxy& proxy() { return m_proxy; }
    Rig* rig() { return m_proxy.rig(); }

    // Card writes to one register, in the order the rig took them.
    QList<RigRequest> cardWrites(quint32 address) const
    {
        // Filters out reads and requests that went to a sending device rather than to a receiving
        // card. It does not look at answered(), so an entry counts as soon as it is in the log.
        // The tests clear the log when they want to count from a certain action on.
        QList<RigRequest> writes;
        for (const RigLogEntry& entry : m_proxy.rig()->log()) {
            if (entry.request.isWrite() && entry.request.isCardRequest() && entry.request.address == address)
                writes.append(entry.request);
        }
        return writes;
    }

private:
    RecordingRigProxy m_proxy;
    bool m_attached = false;
};

QString monitorCommand()
{
    // An absent file gives an empty text. cleanup() removes the file after each test, so an empty
    // result means that no pause or resume command was written during the current test.
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString dialogText(QDialog* dialog)
{
    // Joins the texts of all non-empty labels, at whatever depth they are nested. Their order
    // follows the widget tree, so the tests search the result with contains() instead of comparing
    // it as a whole.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('|'));
}

// Makes a cabinet at height 100 wired to one receiving card of the device. The caller owns it.
// Port -1 with connect index 0xFFFF describes a cabinet without wiring, as
// unwiredCabinetIsNoCardTarget uses it.
CabinetInfo* wiredCabinet(const DeviceBaseInfo* device, int port, int connect, int x, int width, int height)
{
    auto* cabinet = new CabinetInfo;
    cabinet->setWidth(width);
    cabinet->setHeight(height);
    cabinet->setPositionX(x);
    cabinet->setPositionY(100);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(static_cast<unsigned short>(connect));
    cabinet->setModelId(ReceiverModel);
    cabinet->setFactory(QStringLiteral("Maker A"));
    cabinet->setCabinetName(QStringLiteral("P2"));
    // The setter is given a changeable object, so a const device is copied first. The copy ends
    // with this function, so the cabinet may not hold on to its address.
    DeviceBaseInfo copy(*device);
    cabinet->setDeviceinfo(&copy);
    return cabinet;
}

// Makes one backup record with both sides on COM3; tests that need another port overwrite the two
// names. The GUID is the same in each record, so it cannot tell them apart. The caller deletes the
// record.
BackInfo* pair(qint8 masterDevice, qint8 masterPort, qint8 slaveDevice, qint8 slavePort)
{
    auto* record = new BackInfo;
    record->GUID = QStringLiteral("{pair}");
    record->MSTComName = Com3;
    record->MSTDevice = masterDevice;
    record->MSTPort = masterPort;
    record->SLVComName = Com3;
    record->SLVDevice = slaveDevice;
    record->SLVPort = slavePort;
    return record;
}

} // namespace

// The temporary folders, the environment and the support settings last for the whole run, while
// the rig, the result sink and the window are made anew by openWindow and dropped in cleanup().
// Tests that need no window, such as the mirror value table, leave those three pointers null, so
// cleanup() has to cope with that.
class TestMainWindowMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void mirrorTransferValues_data();
    void mirrorTransferValues();
    void hotBackupModeSwitch_data();
    void hotBackupModeSwitch();
    void hotBackupRoad();
    void loadedPortKeysStayApart_data();
    void loadedPortKeysStayApart();
    void hotBackupChainFaults_data();
    void hotBackupChainFaults();
    // Qt Test runs this before the first test wherever it is declared, so the tests listed above
    // it find the environment ready too.
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void beaconGoesToAllCardsThenTheChosenOnes();
    void beaconWithoutSelectionWritesNothing();
    void failedBeaconSwitchOffIsShown();
    void unwiredCabinetIsNoCardTarget();
    void screenRemovedDuringTheBlink();
    void angleIsKeptOnlyWhenTheCardsTookIt_data();
    void angleIsKeptOnlyWhenTheCardsTookIt();
    void testPatternsReachTheCards_data();
    void testPatternsReachTheCards();
    void freezeLeavesTheMappingDisplay();
    void offlineMappingOnlyFlips();
    void kRelayDeviceJson_data();
    void kRelayDeviceJson();
    void pluginHandOff();
    void brightnessTargetsAreEveryScreensCabinets();
    void portLoads_data();
    void portLoads();
    void sceneEditRefreshesThePortLoads();
    void portLoadsCountEachDeviceOwnCabinets();
    void factoryReset_data();
    void factoryReset();
    void factoryResetOfOfflineDeviceIsRefused();
    void factoryResetClearsTheStoredOffset();
    void backupRecordsChecked_data();
    void backupRecordsChecked();
    void backupRecordsAreCopiesAndForgotten();
    void backupSendIsReadBack();
    void backupRecordsReachTheAdapter();
    void deviceRolesAreWritten_data();
    void deviceRolesAreWritten();
    void deviceRolesAreRead();
    void sourceMappingMovesTheFrames();
    void mirrorBytesOfABackupSend_data();
    void mirrorBytesOfABackupSend();
    void configurationFileReadFromTheCard_data();
    void configurationFileReadFromTheCard();

private:
    // A window online on the rig's devices, with one screen holding the
    // cabinets made by `cabinets` for the first device.
    MainWindow* openWindow(const QByteArray& rig,
                           const std::function<QList<CabinetInfo*>(const DeviceBaseInfo*)>& cabinets,
                           QList<AdapterTest::CapabilityModel> models = {});
    // Looks at the current scene only. In a test with two screens, the cabinets of the other one
    // are not in this list.
    QList<CabinetControl*> cabinetItems() const { return m_window->currentScene()->cabinetsInScene(); }
    // Returns the first cabinet with this wiring or null. The wiring is compared without the
    // device, so with several sending cards the pair need not be unique.
    CabinetControl* cabinetItem(int port, int connect) const
    {
        for (CabinetControl* item : cabinetItems()) {
            if (item->getCabinetInfo()->getUnPortID() == port && item->getCabinetInfo()->getUnConnectID() == connect)
                return item;
        }
        return nullptr;
    }

    AdapterTest::Environment m_env;
    QTemporaryDir m_capsDir;
    QTemporaryDir m_configFolder;
    QTemporaryDir m_supportDir;
    QTemporaryDir m_programDir;
    // The support control gets a pointer to this member, so cleanupTestCase has to take the
    // pointer back before the test object goes.
    DeviceSupportConfig m_support;
    // Declared before the sink and the window on purpose: members are destroyed in reverse order,
    // so the window goes first and the rig last, the same order that cleanup() uses.
    std::unique_ptr<RecordingRig> m_rig;
    // Takes and frees the adapter's result records.
    std::unique_ptr<AdapterTest::ResultSink> m_results;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowMaintenance::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Switches Qt's standard locations to test folders, so the run does not touch the settings of
    // the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    // The tests close windows while they still wait for replies. Without this, closing the last
    // one would ask the application to quit.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(ribbon::freshSystemConfig(m_configFolder));
    ProgramFolder::setPath(m_programDir.path());
    // The receiving card of the rig turns.
    const QString support = m_supportDir.filePath(QStringLiteral("deviceSupport.xml"));
    QFile file(support);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n"
               "<Scanner_Surpport_Rotation><DeviceID>16641</DeviceID></Scanner_Surpport_Rotation>\n</Root>\n");
    file.close();
    // Loaded from the file that was just closed, so its content is complete on disk, and before
    // the control gets the pointer.
    m_support.loadDeviceSupportFile(support);
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(&m_support);
}

void TestMainWindowMaintenance::cleanup()
{
    // The handlers go first, because they can hold references to local variables of the test that
    // has just ended. Events handled while settling must not reach them.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    PacedWait::setHandler({});
    if (m_rig)
        m_rig->settle();
    // Reverse of the order in openWindow: the window uses the adapter, the sink was made over the
    // adapter, and dropping the rig deletes the adapter and shuts the proxy down.
    m_window.reset();
    m_results.reset();
    m_rig.reset();
    // The montage sender is made over the first proxy it is given.
    HWAccessorSender::deleteInstance();
    // Dropping an attached rig has deleted the adapter already. This call covers a test that
    // brought the adapter up without attaching a rig.
    DeviceDataAdapter::deleteInstance();
    // Without this, the next test could read the command the last one left and take it for its
    // own.
    QFile::remove(MonitorConfig::getMonitorConfigFilePath());
}

void TestMainWindowMaintenance::cleanupTestCase()
{
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(nullptr);
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
}

MainWindow* TestMainWindowMaintenance::openWindow(
    const QByteArray& rig, const std::function<QList<CabinetInfo*>(const DeviceBaseInfo*)>& cabinets,
    QList<AdapterTest::CapabilityModel> models)
{
    // Each step that fails returns null, which is why the tests check the window before they use
    // it. Members made up to that point stay set and are released by cleanup().
    m_rig = std::make_unique<RecordingRig>();
    DeviceDataAdapter* adapter = m_rig->attach(rig, AdapterTest::loadCapabilities(m_capsDir.path(), models));
    if (!adapter)
        return nullptr;
    m_results = std::make_unique<AdapterTest::ResultSink>(adapter);
    // Made after the adapter has its proxy, so the window meets a working link from its
    // constructor on.
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* w = m_window.get();
    if (!w->addDefaultScreen())
        return nullptr;
    w->setOnlineMode(true);
    w->setServerConnected(true);
    // The server's sending devices become the project's, as after a refresh.
    QList<DeviceBaseInfo*> known;
    // The records filled in here belong to the caller. They are copied by value into the list for
    // the window and then deleted.
    DeviceDataAdapter::getInstance()->updateDeviceList(&known);
    QList<DeviceBaseInfo> online;
    for (const DeviceBaseInfo* device : qAsConst(known))
        online.append(*device);
    qDeleteAll(known);
    w->takeOnlineDevices(online);
    w->loadProjectDevices(true, {});
    if (w->deviceList().isEmpty())
        return nullptr;
    // At this point m_window is set and its device list is filled, so the callback can reach
    // devices beyond the one it is given, as portLoadsCountEachDeviceOwnCabinets does. It has to
    // return cabinets the caller may delete, since they are freed right after loading.
    const QList<CabinetInfo*> made = cabinets(w->deviceList().first());
    w->currentScene()->loadCabinets(made);
    qDeleteAll(made);
    w->selectDeviceByIndex(0);
    // Cleared last, so that the requests of the start-up are not counted and the tests see just
    // the writes they cause themselves.
    m_rig->rig()->clearLog();
    m_rig->proxy().events.clear();
    return w;
}

// Covers three of the six cards of a device: cards 0 and 1 of output 0 and card 0 of output 1. The
// cabinets stand side by side, at 100, 228 and 356 with a width of 128 each. The three cards
// without a cabinet let tests tell a write to the whole device from one to the screen's cards.
QList<CabinetInfo*> threeCabinets(const DeviceBaseInfo* device)
{
    return {wiredCabinet(device, 0, 0, 100, 128, 128), wiredCabinet(device, 0, 1, 228, 128, 128),
            wiredCabinet(device, 1, 0, 356, 128, 128)};
}

// ---- locate blink ------------------------------------------------------------------

void TestMainWindowMaintenance::beaconGoesToAllCardsThenTheChosenOnes()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    QVERIFY(!w->currentScene()->getDeviceControls().isEmpty());
    // Two of the three cabinets are chosen, so three writes are expected: one for all cards and
    // one for each chosen card.
    cabinetItem(0, 1)->setSelected(true);
    cabinetItem(1, 0)->setSelected(true);

    w->slot_beaconBtnClicked();
    QVERIFY(w->maintenance()->isBeaconOn());
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->cardWrites(BeaconRegister).size(), 3, Bound);
    // The wait above ends with the third write. Settling shows whether a surplus one follows,
    // because the loop over the remaining writes would then meet it.
    m_rig->settle();
    const QList<RigRequest> on = m_rig->cardWrites(BeaconRegister);
    // First every card of the device, flagged.
    QCOMPARE(int(on.at(0).cardIndex), int(RigRequest::AllCards));
    QCOMPARE(on.at(0).data.toHex(), QByteArray("05"));
    // Then the chosen cards, locating.
    QSet<QPair<int, int>> chosen;
    // The order among the chosen cards is not fixed, so their addresses are collected in a set.
    // Only the all-cards write has a fixed place, the first.
    for (const RigRequest& write : on.mid(1)) {
        QCOMPARE(write.data.toHex(), QByteArray("a1"));
        chosen.insert(qMakePair(int(write.outputPort), int(write.cardIndex)));
    }
    QCOMPARE(chosen, (QSet<QPair<int, int>>{{0, 1}, {1, 0}}));
    QCOMPARE(m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 1), BeaconRegister, 1).toHex(), QByteArray("a1"));
    // Card 0 was not chosen and keeps the byte of the all-cards write, while card 1 above ended
    // with the later one.
    QCOMPARE(m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), BeaconRegister, 1).toHex(), QByteArray("05"));

    // Off: every card again, cleared.
    m_rig->rig()->clearLog();
    w->slot_beaconBtnClicked();
    QVERIFY(!w->maintenance()->isBeaconOn());
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->cardWrites(BeaconRegister).size(), 1, Bound);
    const RigRequest off = m_rig->cardWrites(BeaconRegister).first();
    QCOMPARE(int(off.cardIndex), int(RigRequest::AllCards));
    QCOMPARE(off.data.toHex(), QByteArray("00"));
    // A logged write and its effect on the card's register need not come together, so the register
    // is polled too.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), BeaconRegister, 1).toHex(),
                              QByteArray("00"), Bound);
}

void TestMainWindowMaintenance::beaconWithoutSelectionWritesNothing()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    w->slot_beaconBtnClicked();
    // The button state must not stay on when nothing was chosen; otherwise the next click would
    // count as switching off.
    QVERIFY(!w->maintenance()->isBeaconOn());
    m_rig->settle();
    QVERIFY(m_rig->cardWrites(BeaconRegister).isEmpty());
    // The toggle fell back: the next click switches on again.
    cabinetItems().at(0)->setSelected(true);
    w->slot_beaconBtnClicked();
    QVERIFY(w->maintenance()->isBeaconOn());
    // One write for all cards and one for the single chosen card.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->cardWrites(BeaconRegister).size(), 2, Bound);
}

void TestMainWindowMaintenance::failedBeaconSwitchOffIsShown()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    cabinetItems().at(0)->setSelected(true);
    w->slot_beaconBtnClicked();
    // The switch-on has to be complete before the refusal is set below, so that the fault hits the
    // switch-off and nothing else.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->cardWrites(BeaconRegister).size(), 2, Bound);
    m_rig->settle();
    // The clearing write of every card goes under this tag.
    m_rig->proxy().refuseTag = ScannerCardFileAccessor::TagCloseAllScannerBeacon;
    w->slot_beaconBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), QStringLiteral("维修模式关闭失败"), Bound);
    // The same colour is checked in unwiredCabinetIsNoCardTarget, where the angle change has no
    // card to go to.
    QCOMPARE(w->statusColor(), QColor(240, 70, 70));
}

// An unwired cabinet's address would name every card of its device.
void TestMainWindowMaintenance::unwiredCabinetIsNoCardTarget()
{
    MainWindow* w = openWindow(rigText(), [](const DeviceBaseInfo* d) {
        QList<CabinetInfo*> cabinets = threeCabinets(d);
        // Added to the three wired cabinets, so the list has one entry that cannot name a card.
        cabinets << wiredCabinet(d, -1, 0xFFFF, 600, 128, 128);
        return cabinets;
    });
    QVERIFY(w);
    CabinetControl* unwired = cabinetItem(-1, 0xFFFF);
    QVERIFY(unwired);
    unwired->setSelected(true);
    cabinetItem(0, 1)->setSelected(true);
    w->slot_beaconBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->cardWrites(BeaconRegister).size(), 2, Bound);
    m_rig->settle();
    const QList<RigRequest> writes = m_rig->cardWrites(BeaconRegister);
    // Checked once more after settling: a third write for the unwired cabinet could have arrived
    // after the wait had ended at two.
    QCOMPARE(writes.size(), 2);
    QCOMPARE(int(writes.at(1).outputPort), 0);
    QCOMPARE(int(writes.at(1).cardIndex), 1);
    // Card 0 still has the byte of the all-cards write. Had the unwired cabinet been treated as a
    // target, its write would have reached this card as well.
    QCOMPARE(m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), BeaconRegister, 1).toHex(), QByteArray("05"));
    // The switch-off's status message must land before the angle's.
    QSignalSpy offDone(w->scannerCardFileAccessor(),
                       &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus);
    w->slot_beaconBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(offDone.size(), 1, Bound);
    // Two writes from switching on and one from switching off. The count runs on because the log
    // is not cleared in between.
    QCOMPARE(m_rig->cardWrites(BeaconRegister).size(), 3);
    m_rig->settle();

    // Its angle is not sent either.
    w->currentScene()->clearSelection();
    // Now the unwired cabinet is the whole selection, so there is no card left to send an angle
    // to. The request has to end with an error colour, no write, no angle kept and no progress
    // dialog left open.
    unwired->setSelected(true);
    m_rig->rig()->clearLog();
    w->slot_reorientCabinet();
    m_rig->settle();
    QVERIFY(m_rig->cardWrites(AngleRegister).isEmpty());
    QCOMPARE(int(unwired->getCabinetInfo()->getScannerAngle()), 0);
    QVERIFY(!w->processingDialog()->isVisible());
    QCOMPARE(w->statusColor(), QColor(240, 70, 70));
}

// A screen removed while its cabinets' blink is being written: the chosen
// cards' step finds nothing of it left.
void TestMainWindowMaintenance::screenRemovedDuringTheBlink()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    QVERIFY(w->addDefaultScreen());
    // Wired to card 1 of output 1, which none of the first screen's cabinets uses, so a write to
    // it could come from the second screen alone.
    const QList<CabinetInfo*> more{wiredCabinet(w->deviceList().first(), 1, 1, 500, 128, 128)};
    w->currentScene()->loadCabinets(more);
    qDeleteAll(more);
    w->currentScene()->cabinetsInScene().first()->setSelected(true);
    // Accepts whatever dialog the removal brings up. The object has to live until on_removeTable
    // has returned.
    ribbon::Answerer answers([](QDialog*) { return 1; });

    w->slot_beaconBtnClicked();
    w->on_removeTable(1); // before the all-cards write has come back
    QCOMPARE(w->screenCount(), 1);
    m_rig->settle();
    const QList<RigRequest> writes = m_rig->cardWrites(BeaconRegister);
    // The all-cards write was already under way and still arrives. The step for the chosen cards
    // looks for the cabinets afterwards and sends nothing.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(writes.first().cardIndex), int(RigRequest::AllCards));
}

// ---- receiving-card angle ------------------------------------------------------------

void TestMainWindowMaintenance::angleIsKeptOnlyWhenTheCardsTookIt_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("cards take it") << false;
    QTest::newRow("write refused") << true;
}

void TestMainWindowMaintenance::angleIsKeptOnlyWhenTheCardsTookIt()
{
    QFETCH(bool, refused);
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    CabinetInfo* cabinet = cabinetItem(0, 1)->getCabinetInfo();
    QCOMPARE(int(cabinet->getScannerAngle()), 0);
    cabinetItem(0, 1)->setSelected(true);
    // Set after the window is open and before the click, so the refusal meets the angle write
    // under this tag.
    if (refused)
        m_rig->proxy().refuseTag = ScannerCardFileAccessor::TagSendScannerBoardAngle;

    w->slot_reorientCabinet();
    QTRY_VERIFY_WITH_TIMEOUT(!w->processingDialog()->isVisible(), Bound);
    // Waits until the text is neither empty nor the initial "状态栏". A comparison right after the
    // dialog has closed could still see the old text.
    QTRY_VERIFY_WITH_TIMEOUT(!w->statusText().isEmpty() && w->statusText() != QStringLiteral("状态栏"), Bound);
    // Checked for both rows: the monitoring must be resumed whether or not the cards took the
    // angle.
    QCOMPARE(monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    m_rig->settle();
    const QByteArray held = m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 1), AngleRegister, 1);
    if (refused) {
        QCOMPARE(w->statusText(), QStringLiteral("接收卡角度修改失败"));
        QCOMPARE(int(cabinet->getScannerAngle()), 0);
        QCOMPARE(held.toHex(), QByteArray("00"));
    } else {
        QCOMPARE(w->statusText(), QStringLiteral("接收卡角度修改成功"));
        // One click takes the angle from 0 to 1, and the scene and the card's register agree on
        // it. In the refused case above both stay at 0.
        QCOMPARE(int(cabinet->getScannerAngle()), 1);
        QCOMPARE(held.toHex(), QByteArray("01"));
    }
}

// ---- test patterns and mapping ---------------------------------------------------------

void TestMainWindowMaintenance::testPatternsReachTheCards_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("kill_mode_lock"); // the three registers after the choice
    QTest::addColumn<QByteArray>("mapping");        // the mapping switch, "" when untouched
    QTest::newRow("normal") << 0 << QByteArray("000000") << QByteArray("01");
    // In the rows from index 1 to 9 the middle byte is the index plus one: 4 gives 05 and 9 gives
    // 0a. Index 0 is the exception with 00, and the last two rows set an outer byte to ff instead.
    QTest::newRow("red") << 1 << QByteArray("000200") << QByteArray("01");
    QTest::newRow("white") << 4 << QByteArray("000500") << QByteArray("01");
    QTest::newRow("256 grey levels") << 8 << QByteArray("000900") << QByteArray("01");
    QTest::newRow("ageing") << 9 << QByteArray("000a00") << QByteArray("01");
    QTest::newRow("freeze") << 10 << QByteArray("0000ff") << QByteArray();
    QTest::newRow("black") << 11 << QByteArray("ff0000") << QByteArray();
}

void TestMainWindowMaintenance::testPatternsReachTheCards()
{
    QFETCH(int, index);
    QFETCH(QByteArray, kill_mode_lock);
    QFETCH(QByteArray, mapping);
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    CabinetMaintenance::SelfTestCommand command;
    QVERIFY(CabinetMaintenance::selfTestCommand(index, &command));
    // The table ends at index 11, so 12 has to be turned down. The command is not used after this
    // call; the window looks up its own below.
    QVERIFY(!CabinetMaintenance::selfTestCommand(12, &command));

    w->on_testDisplayCurrentIndexChanged(index);
    QTRY_VERIFY_WITH_TIMEOUT(!m_results->results.isEmpty(), Bound);
    m_rig->settle();
    // Cards 3 of output 0 and 1 of output 1 end their chains and belong to no cabinet of
    // threeCabinets. That they change too shows the pattern goes to all cards of the device, not
    // just to those on the screen.
    for (const QPair<int, int>& card : {qMakePair(0, 0), qMakePair(0, 3), qMakePair(1, 1)}) {
        const RigTarget target = RigTarget::cardSpace(Com3, 0, card.first, card.second);
        QCOMPARE(m_rig->rig()->peek(target, KillRegister, 3).toHex(), kill_mode_lock);
        if (!mapping.isEmpty())
            QCOMPARE(m_rig->rig()->peek(target, MappingRegister, 1).toHex(), mapping);
    }
    // Comparing the register would not be enough here, since a write of the value already held
    // would go unnoticed. The log shows whether there was a write at all.
    if (mapping.isEmpty())
        QVERIFY(m_rig->cardWrites(MappingRegister).isEmpty());
    // The choice never changes the Mapping button's state.
    QVERIFY(!w->maintenance()->isMappingOn());
}

void TestMainWindowMaintenance::freezeLeavesTheMappingDisplay()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    w->slot_mappingClicked();
    QVERIFY(w->maintenance()->isMappingOn());
    QTRY_COMPARE_WITH_TIMEOUT(
        m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), MappingRegister, 1).toHex(), QByteArray("05"), Bound);
    // Index 10 is the freeze row of the table above. It must set its own register and leave the
    // mapping byte at 05, which only the second click of the mapping button turns back to 01.
    w->on_testDisplayCurrentIndexChanged(10);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), 0x02000102, 1).toHex(), QByteArray("ff"), Bound);
    QCOMPARE(m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), MappingRegister, 1).toHex(), QByteArray("05"));
    w->slot_mappingClicked();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, 0, 0), MappingRegister, 1).toHex(), QByteArray("01"), Bound);
}

void TestMainWindowMaintenance::offlineMappingOnlyFlips()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    // With the window offline the mapping state still flips, so isMappingOn() is true below.
    // Neither that click nor the choice of a pattern may reach the rig, whose log openWindow left
    // empty.
    w->setOnlineMode(false);
    w->slot_mappingClicked();
    w->on_testDisplayCurrentIndexChanged(1);
    QVERIFY(w->maintenance()->isMappingOn());
    m_rig->settle();
    QVERIFY(m_rig->rig()->log().isEmpty());
}

// ---- plug-in hand-off ----------------------------------------------------------------

void TestMainWindowMaintenance::kRelayDeviceJson_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("three on COM3") << "COM3" << 0 << 4355 << 3
                                   << R"([{"PortName":"COM3","DeviceID":0,"DeviceModelID":4355,"DeviceCount":3}])";
    // The index goes through a signed char, where 0xFF becomes -1, and that is the number expected
    // in the text.
    QTest::newRow("unwired index") << "COM3" << 0xFF << 4355 << 3
                                   << R"([{"PortName":"COM3","DeviceID":-1,"DeviceModelID":4355,"DeviceCount":3}])";
    QTest::newRow("network port") << "net/192.168.0.10,5200" << 1 << 5 << 1
                                  << R"([{"PortName":"net/192.168.0.10,5200","DeviceID":1,"DeviceModelID":5,"DeviceCount":1}])";
    // A quote or backslash in the name stays inside the string.
    QTest::newRow("quote in name") << "CO\"M\\3" << 0 << 5 << 2
                                   << R"([{"PortName":"CO\"M\\3","DeviceID":0,"DeviceModelID":5,"DeviceCount":2}])";
}

void TestMainWindowMaintenance::kRelayDeviceJson()
{
    QFETCH(QString, port);
    QFETCH(int, index);
    QFETCH(int, model);
    QFETCH(int, count);
    QFETCH(QString, text);
    const DeviceBaseInfo device(model, port, static_cast<signed char>(index), false, 4);
    const QString json = MainWindow::buildKRelayDeviceJson(&device, count);
    // The text is compared character for character, because the order of the keys and the missing
    // spaces are part of what is handed over. Parsing it again then shows that an escaped port
    // name comes back unchanged.
    QCOMPARE(json, text);
    const QJsonArray parsed = QJsonDocument::fromJson(json.toUtf8()).array();
    QCOMPARE(parsed.size(), 1);
    QCOMPARE(parsed.at(0).toObject().value(QStringLiteral("PortName")).toString(), port);
    QVERIFY(MainWindow::buildKRelayDeviceJson(nullptr, 1).isEmpty());
}

void TestMainWindowMaintenance::pluginHandOff()
{
    // The fake plug-in as the program folder's library.
    const QString library = StartPlugApp::defaultLibraryPath();
    // QFile::copy does not replace an existing file, so a library left by an earlier run would
    // make the copy fail.
    QFile::remove(library);
    QVERIFY(QFile::copy(QStringLiteral(FAKE_KRELAY_NORMAL), library));
    QTemporaryDir logDir;
    const QString log = logDir.filePath(QStringLiteral("krelay.log"));
    // Set before the plug-in is started, which happens with the first settings request further
    // down. It names the file this test reads back.
    qputenv("TESSMATE_FAKE_KRELAY_LOG", QFile::encodeName(log));

    MainWindow* w = openWindow(rigText(0x0101, 2), [](const DeviceBaseInfo* d) {
        return QList<CabinetInfo*>{wiredCabinet(d, 0, 0, 100, 128, 64), wiredCabinet(d, 0, 1, 228, 128, 64)};
    });
    QVERIFY(w);
    w->setOnlineMode(false);
    // The settings button of the first device's drawer entry.
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 2);
    // Emitted directly in place of a click on the entry's button. The hand-over file is read right
    // after it, so the whole hand-off has to be done when the emit returns.
    emit items.first()->signal_notifySettings(items.first());

    // DeviceModelID is decimal: 257 is the 0x0101 given to rigText. DeviceCount is the number of
    // sending cards in the project, not of cabinets.
    const QString first = QStringLiteral(R"([{"PortName":"COM3","DeviceID":0,"DeviceModelID":257,"DeviceCount":2}])");
    QSettings ini(MainWindow::deviceUpdateIniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Device")).toString(), first);
    QVERIFY(MainWindow::deviceUpdateIniPath().endsWith(QStringLiteral("/Application/DeviceUpdate.ini")));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString lines = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY2(lines.contains(QStringLiteral("argv=appname|-sender|") + first), qPrintable(lines));
    // An online device; the size is the bounds of its cabinets.
    QVERIFY2(lines.contains(QStringLiteral("flag=1 size=256x64")), qPrintable(lines));

    // The second device has no cabinet: the plug-in's window is 128 x 128.
    QFile::remove(log);
    w->openKRelayDevice(w->deviceList().at(1));
    // QSettings keeps the values it has read. sync() takes in what the window has written to the
    // file since.
    ini.sync();
    const QString second = QStringLiteral(R"([{"PortName":"COM3","DeviceID":1,"DeviceModelID":257,"DeviceCount":2}])");
    QCOMPARE(ini.value(QStringLiteral("Device")).toString(), second);
    QVERIFY(file.open(QIODevice::ReadOnly));
    lines = QString::fromUtf8(file.readAll());
    QVERIFY2(lines.contains(QStringLiteral("128x128")), qPrintable(lines));
    // The window's own mode stays.
    QVERIFY(!w->isOnline());
    // On a full disk the hand-over file keeps the device before, whole.
    const QByteArray handedOver = FullDisk::bytesOf(MainWindow::deviceUpdateIniPath());
    // The write goes for device 0 while the file names device 1, so a file that had been replaced
    // or cut short would differ from the bytes taken before.
    QVERIFY(FullDisk::whileWritesFail([&] { w->openKRelayDevice(w->deviceList().at(0)); }));
    QCOMPARE(FullDisk::bytesOf(MainWindow::deviceUpdateIniPath()), handedOver);
    QVERIFY2(w->statusText().startsWith(QStringLiteral("设备交接文件保存失败：")), qPrintable(w->statusText()));
    if (QWidget* window = qApp->findChild<QWidget*>(QStringLiteral("FakeKRelayWindow")))
        window->close();
    // Covers plug-in windows that are not children of the application object. Both ways look for
    // the same object name, and the events are processed afterwards so that the closing takes
    // effect before the test ends.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("FakeKRelayWindow"))
            widget->close();
    }
    QCoreApplication::processEvents();
    qunsetenv("TESSMATE_FAKE_KRELAY_LOG");
}

// ---- global brightness ------------------------------------------------------------------

void TestMainWindowMaintenance::brightnessTargetsAreEveryScreensCabinets()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    QVERIFY(w->addDefaultScreen());
    const QList<CabinetInfo*> more{wiredCabinet(w->deviceList().first(), 1, 1, 500, 128, 128)};
    w->currentScene()->loadCabinets(more);
    qDeleteAll(more);
    ScreenBrightnessAdjustDialog* dialog = w->widgets().deviceToolWidget()->getBrightnessDialog();
    QVERIFY(dialog);

    w->setOnlineMode(false);
    // Offline, the dialog must get no targets. This comes before the online call, so the empty
    // list cannot be the result of clearing an earlier one.
    w->slot_setSceensBrightnessSenderObject();
    QVERIFY(dialog->cabinetList().isEmpty());

    w->setOnlineMode(true);
    w->slot_setSceensBrightnessSenderObject();
    // The screens' cards, one by one: the device holds cards no screen has,
    // so it is never written whole.
    QVERIFY(dialog->deviceList().isEmpty());
    QVERIFY(dialog->portList().isEmpty());
    QStringList cards;
    for (const CabinetInfo* c : dialog->cabinetList())
        cards << QStringLiteral("%1:%2").arg(int(c->getUnPortID())).arg(c->getUnConnectID());
    // Sorted because the order of the cabinets is not part of the check. Three entries come from
    // the first screen and "1:1" from the second, though just one of the screens is current.
    cards.sort();
    QCOMPARE(cards,
             (QStringList{QStringLiteral("0:0"), QStringLiteral("0:1"), QStringLiteral("1:0"), QStringLiteral("1:1")}));
    QCOMPARE(dialog->screenId(), w->currentScene()->getUuid().toString());
}

// ---- port loads ------------------------------------------------------------------------

void TestMainWindowMaintenance::portLoads_data()
{
    QTest::addColumn<bool>("coaxial");
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<QSize>("load");
    QTest::addColumn<int>("overloaded");
    // The rows come in pairs around a limit for one output. With 8-bit load 640000 pixels fit and
    // 672400 do not; without it 324900 fit and 336400 do not. On the coaxial model 2054400 fit and
    // 2073600 do not. The last column is 0 or 1 for one output, and the test doubles it for its
    // two outputs.
    QTest::newRow("ethernet 800x800") << false << true << QSize(800, 800) << 0;
    QTest::newRow("ethernet 820x820") << false << true << QSize(820, 820) << 1;
    QTest::newRow("no 8-bit load 580x580") << false << false << QSize(580, 580) << 1;
    QTest::newRow("no 8-bit load 570x570") << false << false << QSize(570, 570) << 0;
    QTest::newRow("coaxial 1920x1080") << true << true << QSize(1920, 1080) << 1;
    QTest::newRow("coaxial 1920x1070") << true << true << QSize(1920, 1070) << 0;
}

void TestMainWindowMaintenance::portLoads()
{
    QFETCH(bool, coaxial);
    QFETCH(bool, eightBit);
    QFETCH(QSize, load);
    QFETCH(int, overloaded);
    AdapterTest::CapabilityModel model;
    // Swaps the kind of outputs in the capability record; the rig itself stays the same. The other
    // rows keep the record's defaults.
    if (coaxial) {
        model.netPorts = -1;
        model.coaxialPorts = 4;
    }
    MainWindow* w = openWindow(
        rigText(),
        [&](const DeviceBaseInfo* d) {
            // Two outputs loaded alike.
            return QList<CabinetInfo*>{wiredCabinet(d, 0, 0, 100, load.width(), load.height()),
                                       wiredCabinet(d, 2, 0, 100 + load.width(), load.width(), load.height())};
        },
        {model});
    QVERIFY(w);
    w->deviceList().first()->setIsEnabled8BitLoad(eightBit);
    // The load limit depends on the 8-bit setting of the device, so that has to be set before the
    // loads are worked out.
    w->updatePortLoads(false);
    QCOMPARE(w->overloadedPortCount(), overloaded * 2);
    QLabel* text = w->widgets().ui()->label_beyondCount;
    QLabel* icon = w->widgets().ui()->label_waining;
    if (overloaded) {
        QCOMPARE(text->text(), QStringLiteral("2个输出口超出带载"));
        QVERIFY(icon->styleSheet().contains(QStringLiteral("icon_Warning_normal.png")));
    } else {
        QCOMPARE(text->text(), QStringLiteral("带载正常"));
        QVERIFY(icon->styleSheet().contains(QStringLiteral("icon_right_normal.png")));
    }
    QCOMPARE(icon->size(), QSize(28, 28));
    // The items wait for the bottom panel, which the user opens.
    QVERIFY(!w->isBottomPanelShown());
    QVERIFY(w->widgets().portLoadControls()->items().isEmpty());
    w->widgets().ui()->pushButton_shrinkDown->click();
    QVERIFY(w->isBottomPanelShown());
    QCOMPARE(w->widgets().portLoadControls()->deviceKeys(), QStringList{QStringLiteral("COM3-model 0101-1")});
    QCOMPARE(w->widgets().portLoadControls()->items().size(), 1);
    // Collects the percentages shown by the items. It is called before, during and after the panel
    // is closed, so that the lists can be compared.
    const auto shares = [w] {
        QStringList texts;
        for (const PortLoadInfo* info : w->widgets().portLoadControls()->findChildren<PortLoadInfo*>())
            texts << info->percentLabel()->text();
        return texts;
    };
    const QStringList loaded = shares();
    QVERIFY(!loaded.isEmpty());
    // An edit that unloads the ports while the panel is closed updates the
    // items as it opens again.
    w->widgets().ui()->pushButton_shrinkDown->click();
    QVERIFY(!w->isBottomPanelShown());
    // Changes the cabinets' data without going through the scene, so nothing announces the edit.
    // The call below has to bring the loads up to date.
    for (CabinetControl* item : cabinetItems())
        item->getCabinetInfo()->setUnPortID(-1);
    w->updatePortLoads(true);
    QCOMPARE(text->text(), QStringLiteral("带载正常"));
    // While the panel is closed the summary text is already new, but the items keep their old
    // percentages. They follow when the panel opens again.
    QCOMPARE(shares(), loaded);
    w->widgets().ui()->pushButton_shrinkDown->click();
    QCOMPARE(w->widgets().portLoadControls()->items().size(), 1);
    const QStringList unloaded = shares();
    QCOMPARE(unloaded.size(), loaded.size());
    QVERIFY(unloaded != loaded);
    // After the unwiring no output carries anything, so each item must read like a load of 0. The
    // text is built by the same function the items use, so the check does not depend on its
    // format.
    for (const QString& share : unloaded)
        QVERIFY2(share == PortLoadInfo::percentText(0, 1), qPrintable(share));
}

// ---- factory reset ------------------------------------------------------------------------

// The scene's announcement of an edit brings the shown loads up to date.
void TestMainWindowMaintenance::sceneEditRefreshesThePortLoads()
{
    MainWindow* w = openWindow(rigText(), [](const DeviceBaseInfo* d) {
        return QList<CabinetInfo*>{wiredCabinet(d, 0, 0, 100, 820, 820)};
    });
    QVERIFY(w);
    w->deviceList().first()->setIsEnabled8BitLoad(true);
    w->updatePortLoads(false);
    QCOMPARE(w->overloadedPortCount(), 1);
    // The cabinets are unwired behind the scene's back. The signal emitted after the loop is then
    // the one thing that can trigger the update, as the test never calls updatePortLoads again.
    for (CabinetControl* item : cabinetItems())
        item->getCabinetInfo()->setUnPortID(-1);
    emit w->currentScene()->signal_screenDataChanged();
    QCOMPARE(w->overloadedPortCount(), 0);
    QCOMPARE(w->widgets().ui()->label_beyondCount->text(), QStringLiteral("带载正常"));
    // The hidden panel's items come as it opens, with the loads of now.
    w->widgets().ui()->pushButton_shrinkDown->click();
    QVERIFY(w->isBottomPanelShown());
    QCOMPARE(w->widgets().portLoadControls()->items().size(), 1);
}

// Two cards of one model on one port, told apart by their index only: each
// measures the cabinets wired to it alone.
void TestMainWindowMaintenance::portLoadsCountEachDeviceOwnCabinets()
{
    MainWindow* w = openWindow(rigText(0x0101, 2), [this](const DeviceBaseInfo* first) {
        const QList<DeviceBaseInfo*> devices = m_window->deviceList();
        // Returning nothing for a wrong number of devices avoids reading past the list. The
        // comparisons of the counts after openWindow then report it.
        if (devices.size() != 2)
            return QList<CabinetInfo*>{};
        const DeviceBaseInfo* second = devices.at(1);
        // Output 1 is used on both cards: 100x100 on the first, 820x820 on the second. Adding them
        // up by port number alone would also report the first card's output 1. The cabinets stand
        // in one row, each starting where the previous one ends.
        return QList<CabinetInfo*>{wiredCabinet(first, 0, 0, 100, 820, 820), wiredCabinet(first, 1, 0, 920, 100, 100),
                                   wiredCabinet(second, 1, 0, 1020, 820, 820),
                                   wiredCabinet(second, 2, 0, 1840, 820, 820)};
    });
    QVERIFY(w);
    QCOMPARE(w->deviceList().size(), 2);
    QCOMPARE(cabinetItems().size(), 4);
    for (DeviceBaseInfo* device : w->deviceList())
        device->setIsEnabled8BitLoad(true);
    w->updatePortLoads(false);
    // Ports 0 of the first, 1 and 2 of the second; a port counted for both
    // cards would make more.
    QCOMPARE(w->overloadedPortCount(), 3);
    w->widgets().ui()->pushButton_shrinkDown->click();
    QCOMPARE(w->widgets().portLoadControls()->deviceKeys().size(), 2);
}

void TestMainWindowMaintenance::factoryReset_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("settleMs");
    // The settling time belongs to the model, not to the outcome: 20 seconds for 0x0101 and 45 for
    // the other two, refused or not. The test checks the number asked for and does not wait that
    // long.
    QTest::newRow("0x0101 reset") << 0x0101 << false << 20000;
    QTest::newRow("0x1105 reset") << 0x1105 << false << 45000;
    QTest::newRow("0x1103 refused") << 0x1103 << true << 45000;
    QTest::newRow("0x0101 refused") << 0x0101 << true << 20000;
}

void TestMainWindowMaintenance::factoryReset()
{
    QFETCH(int, model);
    QFETCH(bool, refused);
    QFETCH(int, settleMs);
    AdapterTest::CapabilityModel capability;
    capability.modelId = model;
    MainWindow* w = openWindow(rigText(model), threeCabinets, {capability});
    QVERIFY(w);
    // Refuses the first of the three writes that make up a reset, so in this case none of them may
    // be found in the rig.
    if (refused)
        m_rig->proxy().refuseTag = QStringLiteral("ResetSoftSpaceFlag");
    QStringList asked;
    // Accepts both dialogs, the question before the reset and the message with its result, and
    // keeps their texts in that order.
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    QList<int> waits;
    QString pausedDuringWait;
    // Replaces the real wait. It notes the requested time and the monitoring command in force at
    // that moment, then continues through a zero timer. That way the next step runs from the event
    // loop, as after a real wait, and is dropped if its context object is gone.
    PacedWait::setHandler([&](int ms, QObject* context, std::function<void()> done) {
        waits << ms;
        pausedDuringWait = monitorCommand();
        QTimer::singleShot(0, context, done);
    });

    w->slot_toolFactoryClicked();
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("是否返回 ") + w->deviceList().first()->getDeviceName() +
                                    QStringLiteral("-1,COM3 的出厂设置?")),
             qPrintable(asked.first()));
    // Exactly one wait is expected, also after a refusal. The monitoring has to be stopped during
    // it and resumed by the time the result is shown.
    QCOMPARE(waits, QList<int>{settleMs});
    QCOMPARE(pausedDuringWait, QStringLiteral("StopMonitorDataSend"));
    QCOMPARE(monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    m_rig->settle();
    // What the device took: the stored screen and backup overwritten, then
    // the factory command (which restores the rig's own defaults).
    QStringList taken;
    // Only writes that were answered count, each noted with its tag and data, so that the order of
    // the steps can be compared below.
    for (const RigLogEntry& entry : m_rig->rig()->log()) {
        if (entry.request.isWrite() && entry.answered())
            taken << entry.request.tag + QLatin1Char(' ') + QString::fromLatin1(entry.request.data.toHex());
    }
    if (refused) {
        QVERIFY2(asked.last().contains(QStringLiteral("返回出厂设置失败!")), qPrintable(asked.last()));
        // A device that kept its screen keeps its layout.
        QCOMPARE(cabinetItems().size(), 3);
        QVERIFY(taken.isEmpty());
    } else {
        QVERIFY2(asked.last().contains(QStringLiteral("返回出厂设置成功!")), qPrintable(asked.last()));
        // The design stays, to be sent again.
        QCOMPARE(cabinetItems().size(), 3);
        QCOMPARE(taken.mid(0, 2), (QStringList{QStringLiteral("ResetSoftSpaceFlag 30303030"),
                                               QStringLiteral("ResetBackupFlag 30303030")}));
        QVERIFY2(taken.size() == 3 && taken.last().startsWith(QStringLiteral("ResetDeviceFlag")),
                 qPrintable(taken.join(QLatin1Char('|'))));
    }
    // The devices are connected again afterwards, also after a failure.
    QVERIFY(!w->isReconnecting());
    QVERIFY(w->statusText().contains(QStringLiteral("重新连接设备")));
    QVERIFY(!w->processingDialog()->isVisible());
}

void TestMainWindowMaintenance::factoryResetOfOfflineDeviceIsRefused()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    // Marks the device offline while the window itself stays online, so the refusal must come from
    // the state of the device.
    w->deviceList().first()->setDevOnlineState(0);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    w->slot_toolFactoryClicked();
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked.last().contains(QStringLiteral("设备不在线")), qPrintable(asked.last()));
    // An empty text means the monitoring was never paused: the refusal comes before any
    // preparation for the reset.
    QVERIFY(monitorCommand().isEmpty());
    m_rig->settle();
    QVERIFY(m_rig->rig()->log().isEmpty());
    QCOMPARE(cabinetItems().size(), 3);

    // No device chosen: the first message, nothing else.
    MainWindow fresh(nullptr);
    asked.clear();
    fresh.slot_toolFactoryClicked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QStringLiteral("无在线设备或未选择设备。")));
}

void TestMainWindowMaintenance::factoryResetClearsTheStoredOffset()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // The property record read below is there once a full refresh has completed. The spy is set up
    // before the refresh starts, so its signal cannot be missed.
    DeviceDataAdapter::getInstance()->updateAllDevice();
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, Bound);
    m_rig->settle();
    w->selectDeviceByIndex(0);
    DevicePropertyData* record = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(w->deviceList().first(), record);
    QVERIFY(record);
    // Gives the stored offset values other than zero, since the check at the end would otherwise
    // pass without any clearing.
    record->sourceParam().setDviOffsetX(20);
    record->sourceParam().setDviOffsetY(40);
    ribbon::Answerer answers([](QDialog*) { return 1; });
    bool settled = false;
    PacedWait::setHandler([&](int, QObject* context, std::function<void()> done) {
        QTimer::singleShot(0, context, [&settled, done]() {
            // The flag is set after done() has returned, so the wait below ends when the steps
            // following the settling time have been started, not when the timer fires.
            done();
            settled = true;
        });
    });
    w->slot_toolFactoryClicked();
    QTRY_VERIFY_WITH_TIMEOUT(settled, Bound);
    // Fetched again rather than reusing the pointer, because the record may have been replaced
    // during the reset.
    DeviceDataAdapter::getInstance()->getDevicePropertyData(w->deviceList().first(), record);
    QVERIFY(record);
    QCOMPARE(QPoint(record->getSourceParam().getDviOffsetX(), record->getSourceParam().getDviOffsetY()), QPoint(0, 0));
}

// ---- backup records --------------------------------------------------------------------

void TestMainWindowMaintenance::backupRecordsChecked_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("records"); // "mDev:mPort>sDev:sPort ..."
    QTest::addColumn<bool>("invalid");
    // Within one card the backup output lies half the number of outputs further on: with 16,
    // output 2 goes with 2 + 8 = 10, and 9 is wrong. Between two cards the numbers are equal and
    // all outputs have to be paired, which is why 7 of 8 is invalid.
    QTest::newRow("port backup 2 by 10 of 16") << 1 << 16 << "0:2>0:10" << false;
    QTest::newRow("port backup 2 by 9 of 16") << 1 << 16 << "0:2>0:9" << true;
    QString eight;
    // Builds "0:0>1:0 0:1>1:1" and so on up to output 7. The single arg() call fills both %1
    // markers. The row with 7 outputs takes the first seven of these parts.
    for (int p = 0; p < 8; ++p)
        eight += QStringLiteral("0:%1>1:%1 ").arg(p);
    QTest::newRow("device backup, all 8 ports") << 2 << 8 << eight.trimmed() << false;
    QTest::newRow("device backup, 7 of 8 ports") << 2 << 8 << eight.section(QLatin1Char(' '), 0, 6) << true;
    QTest::newRow("master device 3 of 2") << 2 << 8 << "3:0>1:0" << true;
    QTest::newRow("no records") << 1 << 4 << "" << false;
}

void TestMainWindowMaintenance::backupRecordsChecked()
{
    QFETCH(int, devices);
    QFETCH(int, ports);
    QFETCH(QString, records);
    QFETCH(bool, invalid);
    AdapterTest::CapabilityModel model;
    model.netPorts = ports;
    MainWindow* w = openWindow(rigText(0x0101, devices, ports), threeCabinets, {model});
    QVERIFY(w);
    QCOMPARE(w->deviceList().size(), devices);
    QList<BackInfo*> list;
    for (const QString& text : records.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList sides = text.split(QLatin1Char('>'));
        // Splits a text such as "0:2>0:10" at '>' and then at ':', into master device 0, output 2
        // and slave device 0, output 10.
        list << pair(qint8(sides.at(0).section(':', 0, 0).toInt()), qint8(sides.at(0).section(':', 1).toInt()),
                     qint8(sides.at(1).section(':', 0, 0).toInt()), qint8(sides.at(1).section(':', 1).toInt()));
    }
    w->setBackupRecordsOfPort(Com3, &list);
    // Records of a port without project devices are not looked at.
    QList<BackInfo*> stray{pair(9, 0, 9, 1)};
    w->setBackupRecordsOfPort(QStringLiteral("COM9"), &stray);
    QCOMPARE(w->isBackupRecordsInvalid(), invalid);
    // Deleted before the window's records are counted, so the last check would not hold if the
    // window had kept these pointers.
    qDeleteAll(list);
    qDeleteAll(stray);
    // The window kept copies.
    QCOMPARE(w->backup()->records().value(Com3)->size(), records.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

void TestMainWindowMaintenance::backupRecordsAreCopiesAndForgotten()
{
    MainWindow* w = openWindow(rigText(0x0101, 2, 4), threeCabinets);
    QVERIFY(w);
    QList<BackInfo*> first{pair(0, 0, 0, 2)};
    w->setBackupRecordsOfPort(Com3, &first);
    first.first()->MSTPort = 3; // the caller's record, not the window's
    QCOMPARE(int(w->backup()->records().value(Com3)->first()->MSTPort), 0);
    QList<BackInfo*> second{pair(0, 1, 0, 3), pair(1, 0, 1, 2)};
    w->setBackupRecordsOfPort(Com3, &second);
    // Two, not three: a second call for the same port replaces its records and does not add to
    // them.
    QCOMPARE(w->backup()->records().value(Com3)->size(), 2);
    qDeleteAll(first);
    qDeleteAll(second);

    QMap<QString, QList<BackInfo*>*> copy;
    w->copyBackupRecords(copy);
    QCOMPARE(copy.value(Com3)->size(), 2);
    // The copy has to hold records of its own, as freeBackupRecords deletes what the map points to
    // as well as emptying the map.
    QVERIFY(copy.value(Com3)->first() != w->backup()->records().value(Com3)->first());
    MainWindow::freeBackupRecords(copy);
    QVERIFY(copy.isEmpty());

    // A device named by a record takes the port's records and its cabinets along.
    DeviceBaseInfo* second0 = w->deviceList().at(1);
    // Device 1 is named by the pair 1:0 to 1:2, so all records of COM3 go, including the pair that
    // concerns device 0 alone.
    w->removeDeviceScreenData(second0);
    QVERIFY(!w->backup()->records().contains(Com3));
    QCOMPARE(cabinetItems().size(), 3); // the cabinets were on device 0
    w->removeDeviceScreenData(w->deviceList().first());
    QCOMPARE(cabinetItems().size(), 0);
}

void TestMainWindowMaintenance::backupSendIsReadBack()
{
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    QList<BackInfo*> records{pair(0, 0, 0, 2), pair(0, 1, 0, 3)};
    // With four outputs the backup lies two further on, so 0 with 2 and 1 with 3 is a valid set.
    // The validity is checked before the send.
    w->setBackupRecordsOfPort(Com3, &records);
    qDeleteAll(records);
    QVERIFY(!w->isBackupRecordsInvalid());

    w->on_sendBKToSS(Com3);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    // The records written are kept apart from those of the project. mirrorBytesOfABackupSend
    // relies on such an earlier send when it removes a pair.
    QCOMPARE(w->backup()->writtenRecords().value(Com3)->size(), 2);
    m_rig->settle();

    // A fresh accessor reads the pairs back from the card's software space.
    QMap<QString, QList<BackInfo*>*> read;
    QMap<QString, DeviceBaseInfo*> devices{{Com3, w->deviceList().first()}};
    // Works directly on the proxy with its own result map, so the pairs can come from the card and
    // not from something the window remembers.
    HWDeviceBkDataAccessor reader(&m_rig->proxy(), devices, &read);
    bool done = false;
    bool ok = false;
    connect(&reader, &HWAccessorResData::notifySendBkResult, this, [&](QList<DataSendRes*>, bool success) {
        done = true;
        ok = success;
    });
    // The read runs asynchronously and reports through the signal connected above, so the
    // connection has to be made first.
    reader.readDeviceBkDataFromSoftwareSpace();
    QTRY_VERIFY_WITH_TIMEOUT(done, Bound);
    QVERIFY(ok);
    QVERIFY(read.value(Com3));
    QList<QString> pairs;
    for (const BackInfo* record : *read.value(Com3))
        pairs << QStringLiteral("%1:%2>%3:%4")
                     .arg(record->MSTDevice)
                     .arg(record->MSTPort)
                     .arg(record->SLVDevice)
                     .arg(record->SLVPort);
    // The order in which the pairs are stored is not checked, hence the sorting before the
    // comparison.
    std::sort(pairs.begin(), pairs.end());
    QCOMPARE(pairs, (QList<QString>{QStringLiteral("0:0>0:2"), QStringLiteral("0:1>0:3")}));
    MainWindow::freeBackupRecords(read);

    // A send refused by the link ends in the error box.
    asked.clear();
    m_rig->proxy().refuseTag = QStringLiteral("(all)");
    w->on_sendBKToSS(QStringLiteral("COM7"));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件失败!")), qPrintable(asked.first()));
}

void TestMainWindowMaintenance::backupRecordsReachTheAdapter()
{
    MainWindow* w = openWindow(rigText(0x0101, 2, 4), threeCabinets);
    QVERIFY(w);
    QList<BackInfo*> com3{pair(0, 0, 0, 2), pair(1, 1, 1, 3)};
    QList<BackInfo*> com4{pair(0, 0, 0, 2)};
    // pair() puts both sides on COM3, so both names have to be changed for a record of COM4.
    com4.first()->MSTComName = com4.first()->SLVComName = QStringLiteral("COM4");
    // COM4 is handed over before COM3 on purpose. The list expected below still starts with COM3,
    // which shows that the ports are ordered by name and not by arrival.
    w->setBackupRecordsOfPort(QStringLiteral("COM4"), &com4);
    w->setBackupRecordsOfPort(Com3, &com3);
    qDeleteAll(com3);
    qDeleteAll(com4);
    w->distributeBackupRecords();
    // Every record, in port order, then list order.
    QStringList handed;
    for (const BackInfo& record : DeviceDataAdapter::getInstance()->getSysBackInfoList())
        handed << QStringLiteral("%1 %2:%3>%4:%5")
                      .arg(record.MSTComName)
                      .arg(record.MSTDevice)
                      .arg(record.MSTPort)
                      .arg(record.SLVDevice)
                      .arg(record.SLVPort);
    QCOMPARE(handed, (QStringList{"COM3 0:0>0:2", "COM3 1:1>1:3", "COM4 0:0>0:2"}));
}

void TestMainWindowMaintenance::deviceRolesAreWritten_data()
{
    QTest::addColumn<QString>("refuseTag");
    QTest::newRow("both written") << QString();
    QTest::newRow("first backup byte refused") << QStringLiteral("writeSenderBKinfoSpace");
    QTest::newRow("first save refused") << QStringLiteral("SaveParameters");
}

// Per device the banks, the backup byte and then the save, each awaited;
// the first device that fails ends the write with one failure result.
void TestMainWindowMaintenance::deviceRolesAreWritten()
{
    QFETCH(QString, refuseTag);
    constexpr quint32 RoleRegister = 0x0200009D;
    MainWindow* w = openWindow(rigText(0x0101, 2, 4), threeCabinets);
    QVERIFY(w);
    DeviceBaseInfo* first = w->deviceList().at(0);
    DeviceBaseInfo* second = w->deviceList().at(1);
    // The banks go with an empty tag: an empty refusal would stop them.
    m_rig->proxy().refuseTag = refuseTag.isEmpty() ? QStringLiteral("(nothing)") : refuseTag;
    m_rig->proxy().events.clear();
    // The spy stores the signal's argument as a QVariant, which needs the map type to be known to
    // Qt's type system first.
    qRegisterMetaType<QMap<DeviceBaseInfo*, bool>>();
    QSignalSpy written(w->backup(), &BackupRecords::rolesWritten);
    w->setRolesToWrite({{first, devMaster}, {second, devSlave}});
    w->writeDeviceRoles();
    // Nothing may be reported during the call itself. The write runs on from the event loop, which
    // the next line starts to process.
    QVERIFY(written.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, Bound);
    QCOMPARE(w->backup()->roles().value(second), devSlave);
    const auto results = written.first().first().value<QMap<DeviceBaseInfo*, bool>>();
    m_rig->settle();
    // Reads the role byte of a device either from the working memory or from the saved image,
    // because the two differ until the save has run.
    const auto role = [&](int device, RigStore::Image image) {
        return m_rig->rig()->peek(RigTarget::deviceSpace(Com3, device), RoleRegister, 1, image).toHex();
    };
    // The map's order is its keys': read which device went first.
    const bool firstIsFirst = std::less<DeviceBaseInfo*>()(first, second);
    const int firstWritten = firstIsFirst ? 0 : 1;
    if (refuseTag.isEmpty()) {
        QCOMPARE(results.size(), 2);
        QVERIFY(results.value(first) && results.value(second));
        // Device 0 was given the master role and holds 5a, device 1 the slave role and holds a5.
        QCOMPARE(role(0, RigStore::Ram) + role(1, RigStore::Ram), QByteArray("5aa5"));
        // Saved after the byte: the cards keep it.
        QCOMPARE(role(0, RigStore::Flash) + role(1, RigStore::Flash), QByteArray("5aa5"));
        QStringList writes = m_rig->proxy().events.filter(QStringLiteral("write "));
        // The first entry is a bank write with an empty tag, followed by the backup byte and the
        // save. Three writes for each of two devices make the six counted below.
        QCOMPARE(writes.mid(0, 3), (QStringList{"write ", "write writeSenderBKinfoSpace", "write SaveParameters"}));
        QCOMPARE(writes.size(), 6);
    } else {
        QCOMPARE(results.size(), 1);
        // The default of true makes this fail when the device is missing from the results, where
        // the usual default of false would pass for a failure that was reported.
        QVERIFY(!results.value(firstIsFirst ? first : second, true));
        // The device after the failed one is not written.
        QCOMPARE(role(1 - firstWritten, RigStore::Ram), QByteArray("00"));
        // A refused save leaves the role byte in working memory, 5a or a5 depending on which
        // device went first. A refused byte write leaves 00. The saved image stays at 00 either
        // way.
        const QByteArray byte = refuseTag == QLatin1String("SaveParameters")
                                    ? QByteArray(firstWritten == 0 ? "5a" : "a5")
                                    : QByteArray("00");
        QCOMPARE(role(firstWritten, RigStore::Ram), byte);
        QCOMPARE(role(firstWritten, RigStore::Flash), QByteArray("00"));
    }
}

// The roles read are kept; a device whose role cannot be read is unknown,
// and a role write of those leaves its card alone.
void TestMainWindowMaintenance::deviceRolesAreRead()
{
    constexpr quint32 RoleRegister = 0x0200009D;
    MainWindow* w = openWindow(rigText(0x0101, 2, 4), threeCabinets);
    QVERIFY(w);
    DeviceBaseInfo* first = w->deviceList().at(0);
    DeviceBaseInfo* second = w->deviceList().at(1);
    // Sets the role bytes in the rig directly, so that the test of reading does not depend on the
    // write chain.
    QVERIFY(m_rig->rig()->poke(RigTarget::deviceSpace(Com3, 0), RoleRegister, QByteArray::fromHex("5a")));
    QVERIFY(m_rig->rig()->poke(RigTarget::deviceSpace(Com3, 1), RoleRegister, QByteArray::fromHex("a5")));
    w->readDeviceRoles();
    QTRY_COMPARE_WITH_TIMEOUT(w->backup()->roles().size(), w->deviceList().size(), Bound);
    QCOMPARE(w->backup()->roles().value(first), devMaster);
    QCOMPARE(w->backup()->roles().value(second), devSlave);

    m_rig->proxy().refuseTag = QStringLiteral("readSenderBKinfoSpace");
    // Emptied so that the wait below is for the new read. With the old entries still there, the
    // size would match at once.
    w->backup()->roles().clear();
    w->readDeviceRoles();
    QTRY_COMPARE_WITH_TIMEOUT(w->backup()->roles().size(), w->deviceList().size(), Bound);
    QCOMPARE(w->backup()->roles().value(first), devUnknown);

    m_rig->proxy().refuseTag = QStringLiteral("(nothing)");
    m_rig->proxy().events.clear();
    qRegisterMetaType<QMap<DeviceBaseInfo*, bool>>();
    QSignalSpy written(w->backup(), &BackupRecords::rolesWritten);
    // Gives back the roles just read, which are unknown after the refused read. The write still
    // has to report its end, with an empty result and no write to the rig.
    w->setRolesToWrite(w->backup()->roles());
    w->writeDeviceRoles();
    QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, Bound);
    using ResultMap = QMap<DeviceBaseInfo*, bool>;
    QVERIFY(written.first().first().value<ResultMap>().isEmpty());
    QVERIFY(m_rig->proxy().events.filter(QStringLiteral("write ")).isEmpty());
    QCOMPARE(m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 0), RoleRegister, 1).toHex(), QByteArray("5a"));
}

void TestMainWindowMaintenance::sourceMappingMovesTheFrames()
{
    MainWindow* w = openWindow(rigText(), [](const DeviceBaseInfo* d) {
        return QList<CabinetInfo*>{wiredCabinet(d, 0, 0, 100, 128, 128), wiredCabinet(d, 0, 1, 228, 128, 128)};
    });
    QVERIFY(w);
    // The device's property record comes with a refresh.
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    DeviceDataAdapter::getInstance()->updateAllDevice();
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, Bound);
    m_rig->settle();
    // The offsets a project file brought along.
    cabinetItem(0, 0)->getCabinetInfo()->setOffsetX(64);
    cabinetItem(0, 0)->getCabinetInfo()->setOffsetY(32);
    DeviceBaseInfo* device = w->deviceList().first();
    // A second screen with one cabinet of the device, its scene unnamed.
    QVERIFY(w->addDefaultScreen());
    QCOMPARE(w->screenCount(), 2);
    // Uses output 1 and a size of its own, 192x96, so that the two areas can be told apart in the
    // labels.
    const QList<CabinetInfo*> second{wiredCabinet(device, 1, 0, 100, 192, 96)};
    w->currentScene()->loadCabinets(second);
    qDeleteAll(second);
    ScreenScene* first = w->sceneViews().at(0)->getScreenScene();
    ScreenScene* other = w->sceneViews().at(1)->getScreenScene();
    // One screen is named and one is not, to cover both forms of the label: the scene's name, or
    // the title of the tab when there is no name.
    first->setScreenName(QStringLiteral("Hall"));
    other->setScreenName(QString());

    // At opening, the frames start at the first cabinet's offsets.
    w->refreshMapPositions(false);
    DeviceControl* frame1 = w->sceneViews().at(0)->deviceControl(device);
    DeviceControl* frame2 = w->sceneViews().at(1)->deviceControl(device);
    QVERIFY(frame1 && frame2);
    QCOMPARE(frame1->getMapPosition(), QPoint(64, 32));

    // Filled by the next call with lists on the heap. They are used as the dialog's answer further
    // down and have to be released at the end by deleteAllScreenRectInfo.
    QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*> zones;
    QVERIFY(EditorCommonFunction::getScreenZoneInfo(w->sceneViews(), w->deviceList(), false, zones));
    QList<ScreenInfoInDevice*>* areas = zones.value(device);
    QVERIFY(areas);
    QCOMPARE(areas->size(), 2);
    const QMap<QUuid, QString> labels = w->sourceMapLabels(*areas);
    // The area is the rectangle around the screen's cabinets on this device: two of 128x128 side
    // by side give 256x128.
    QCOMPARE(labels.value(first->getUuid()), QStringLiteral("Hall(区域:256x128)"));
    QCOMPARE(labels.value(other->getUuid()),
             w->widgets().screenTabWidget()->tabText(1) + QStringLiteral("(区域:192x96)"));

    // The dialog's answer.
    areas->at(0)->x = 100;
    areas->at(0)->y = 40;
    areas->at(1)->x = 20;
    areas->at(1)->y = 300;
    // The point is the smallest x and the smallest y of the two areas, 20 from the second and 40
    // from the first. It becomes the device's stored offset, while each frame keeps the position
    // of its own area.
    w->on_setSourceMapping(*areas, QPoint(20, 40));
    QCOMPARE(frame1->getMapPosition(), QPoint(100, 40));
    QCOMPARE(frame2->getMapPosition(), QPoint(20, 300));
    DevicePropertyData* record = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(device, record);
    QVERIFY(record);
    QCOMPARE(QPoint(record->getSourceParam().getDviOffsetX(), record->getSourceParam().getDviOffsetY()),
             QPoint(20, 40));
    // An area of a screen that does not exist changes nothing.
    ScreenInfoInDevice stray;
    stray.screenUuid = QUuid::createUuid();
    stray.x = 7;
    // The identifier is new and belongs to no scene, so the area has no frame to move and x = 7
    // must not show up anywhere.
    w->applyMapPositions(device, {&stray});
    QCOMPARE(frame1->getMapPosition(), QPoint(100, 40));
    EditorCommonFunction::deleteAllScreenRectInfo(zones);
    QVERIFY(zones.isEmpty());
}

// ---- hot backup windows and their write chain ----------------------------------------

namespace {

// Card 1 backs up card 0, port by port, on COM3.
QMap<QString, QList<BackInfo*>*> devicePair(int ports)
{
    // devicePair(2) gives 0:0 with 1:0 and 0:1 with 1:1. These are exactly the outputs that
    // rigText joins with backup cables when cabled is set.
    auto* list = new QList<BackInfo*>();
    for (int p = 0; p < ports; ++p)
        list->append(pair(0, qint8(p), 1, qint8(p)));
    return {{Com3, list}};
}

int visibleWaitDialogs()
{
    // Counts by class name among the top-level windows and skips hidden ones, so a dialog that
    // still exists but is closed does not count.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("Dialog_Processing"))
            ++n;
    }
    return n;
}

} // namespace

namespace {

// "P:d=hh hh;Q:..." -> mirror bytes; "P:0.0>0.3,..." -> entries (the caller frees).
QMap<QString, QMap<quint8, QList<quint8>>> mirrorBytes(const QString& text)
{
    // For "P:0=04 00/1=00 00" the result has port P with card 0 holding 4 and 0 and card 1 holding
    // 0 and 0. Ports are separated by ';' and cards by '/'. Each card needs two bytes in
    // hexadecimal, as both are read without a check.
    QMap<QString, QMap<quint8, QList<quint8>>> out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString port = part.section(QLatin1Char(':'), 0, 0);
        for (const QString& card : part.section(QLatin1Char(':'), 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QStringList bytes = card.section(QLatin1Char('='), 1).split(QLatin1Char(' '));
            out[port][quint8(card.section(QLatin1Char('='), 0, 0).toInt())] = {quint8(bytes.at(0).toInt(nullptr, 16)),
                                                                            quint8(bytes.at(1).toInt(nullptr, 16))};
        }
    }
    return out;
}

QMap<QString, QList<BackInfo*>*> mirrorEntries(const QString& text)
{
    // "P:0.0>0.3" gives one record on port P from device 0, output 0 to device 0, output 3. "P:"
    // gives a port with an empty list and an empty text gives no port at all. The last two rows of
    // the table depend on this difference.
    QMap<QString, QList<BackInfo*>*> out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString port = part.section(QLatin1Char(':'), 0, 0);
        auto* list = new QList<BackInfo*>();
        for (const QString& e : part.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList n = e.split(QRegularExpression(QStringLiteral("[.>]")));
            BackInfo* b = pair(qint8(n.at(0).toInt()), qint8(n.at(1).toInt()), qint8(n.at(2).toInt()), qint8(n.at(3).toInt()));
            b->MSTComName = b->SLVComName = port;
            list->append(b);
        }
        out.insert(port, list);
    }
    return out;
}

QString mirrorText(const QMap<QString, QMap<quint8, QList<quint8>>>& data)
{
    // Writes the result back in the notation of mirrorBytes, with two hexadecimal digits for each
    // byte. The maps are sorted by key, so ports and cards come out in a fixed order and the texts
    // can be compared directly. A missing byte is shown as 00.
    QStringList ports;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        QStringList cards;
        for (auto c = it.value().constBegin(); c != it.value().constEnd(); ++c)
            cards << QStringLiteral("%1=%2 %3").arg(c.key()).arg(c.value().value(0), 2, 16, QLatin1Char('0'))
                         .arg(c.value().value(1), 2, 16, QLatin1Char('0'));
        ports << it.key() + QLatin1Char(':') + cards.join(QLatin1Char('/'));
    }
    return ports.join(QLatin1Char(';'));
}

} // namespace

void TestMainWindowMaintenance::mirrorTransferValues_data()
{
    // In the row "same card" the first output holds mode 2. It is copied to output 4, the lowest
    // field of the second byte, and the two top bits are set in both: c0 with 02 makes c2 c2.
    // Fields are two bits wide, so mode 1 on output 2 reads 04.
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<QString>("expected");
    // Output 1 (mode 2) backed up by output 4 of the same card.
    QTest::newRow("same card") << "P:0=02 00" << "P:0.0>0.3" << "" << "P:0=c2 c2";
    // Output 2 of card A backed up by output 2 of card B: B changes, A is not written.
    QTest::newRow("two cards") << "P:0=04 00/1=00 00" << "P:0.1>1.1" << "" << "P:0=04 00/1=c4 c0";
    // A link of the snapshot missing from the port's new entries: its backup port goes to 0.
    QTest::newRow("link removed") << "P:0=02 02" << "P:" << "P:0.0>0.3" << "P:0=c2 c0";
    // Every link of a port gone: the first old master card gets the reset value.
    QTest::newRow("port emptied") << "Q:1=15 15" << "" << "Q:1.0>1.3" << "Q:1=c0 c0";
}

void TestMainWindowMaintenance::mirrorTransferValues()
{
    QFETCH(QString, read);
    QFETCH(QString, written);
    QFETCH(QString, snapshot);
    QFETCH(QString, expected);
    QMap<QString, QList<BackInfo*>*> w = mirrorEntries(written);
    QMap<QString, QList<BackInfo*>*> s = mirrorEntries(snapshot);
    // Needs neither a window nor a rig: the function works out the new bytes from those read, the
    // new records and the snapshot of the former ones. The test frees both record maps afterwards.
    QCOMPARE(mirrorText(HotBackupEntries::mirrorTransfer(mirrorBytes(read), w, s)), expected);
    MainWindow::freeBackupRecords(w);
    MainWindow::freeBackupRecords(s);
}

void TestMainWindowMaintenance::hotBackupRoad()
{
    // Cabled, because the write is meant to succeed: the pairs sent below join outputs whose
    // backup cables exist in the rig.
    MainWindow* w = openWindow(rigText(0x0101, 2, 4, true), threeCabinets);
    QVERIFY(w);
    QVERIFY(w->deviceList().size() == 2);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    // The role writer's bank writes carry no tag: refuse nothing at all.
    m_rig->proxy().refuseTag = QStringLiteral("(nothing)");
    SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    // The guide is shown while this setting is on. Ticking its box and closing it turns the
    // setting off, which the later clicks depend on.
    config->setHotBackUpGuiderWidgetVisible(true);
    QVERIFY(w->findChild<DeviceToolWidget*>()->getHotBackBtn()->isEnabled());

    // The guide first; the editor once it is closed with its box ticked.
    w->slot_hotBackClicked();
    HotBackUpGuiderWidget* guide = w->widgets().hotBackUpGuider();
    QVERIFY(guide);
    QVERIFY(!w->widgets().graphicalHotBackup());
    // One click fewer than there are pages, since the guide starts on the first.
    for (int page = 1; page < HotBackUpGuiderWidget::PageCount; ++page)
        guide->nextStepButton()->click();
    guide->tipCheckBox()->setChecked(true);
    guide->closeButton()->click();
    QVERIFY(!config->getHotBackUpGuiderWidgetVisible());
    GraphicalHotBackup* editor = w->widgets().graphicalHotBackup();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->deviceStrips().size(), 2);
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    QVERIFY(monitorCommand().contains(QStringLiteral("StopMonitorDataSend")));
    // Nothing was sent to the cards yet: no port counts as loaded.
    QVERIFY(w->widgets().loadedPortKeys().isEmpty());

    // Apply from the editor: the chain runs under a wait dialog and ends once.
    // The cabled outputs, device 0 the master: the cards hold the pair afterwards.
    w->slot_backInfoData(devicePair(2), {{w->deviceList().at(0), devMaster}, {w->deviceList().at(1), devSlave}});
    // The call returns while the write is still going on. The state and the wait dialog have to be
    // checked here, before the events that finish it are processed.
    QVERIFY(w->widgets().isHotBackupWriting());
    QCOMPARE(visibleWaitDialogs(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")),
             qPrintable(asked.first() + QLatin1Char('\n') + m_rig->proxy().events.join(QLatin1Char('\n'))));
    QVERIFY(!w->widgets().isHotBackupWriting());
    QCOMPARE(visibleWaitDialogs(), 0);
    QCOMPARE(w->backup()->records().value(Com3)->size(), 2);
    m_rig->settle();
    const QStringList events = m_rig->proxy().events;
    // Gives the position of the first event containing the text, or -1. The check below needs the
    // montage step to be found with something before it, and the save to come later.
    const auto firstOf = [&events](const QString& part) {
        for (int i = 0; i < events.size(); ++i)
            if (events.at(i).contains(part))
                return i;
        return -1;
    };
    // Roles, then the port's table, then montage control, then the save.
    const int montage = firstOf(QStringLiteral("screenMontageCtrl"));
    const int save = firstOf(QStringLiteral("writeSaveParameters"));
    QVERIFY2(montage > 0 && save > montage, qPrintable(events.join(QLatin1Char('\n'))));
    // The cards hold the pairs in "REDU", the montage record on the backup
    // card, and the roles written.
    QCOMPARE(m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 0), 0x05065000, 4), QByteArray("REDU"));
    // This one is read from device 1, the backup card, while the pair table above it is read from
    // device 0, the master.
    QCOMPARE(m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 1), 0x020000D4, 5).toHex(), QByteArray("0080008000"));
    QCOMPARE(m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 0), 0x0200009D, 1).toHex(), QByteArray("5a"));
    QCOMPARE(m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 1), 0x0200009D, 1).toHex(), QByteArray("a5"));

    // Still open: the pause holds. Closed: it is lifted.
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    // The pause belongs to the open window and not to the write, so it is closing the editor that
    // lifts it.
    editor->reject();
    QVERIFY(!w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    QVERIFY(monitorCommand().contains(QStringLiteral("ResumeMonitorDataSend")));

    // The next click skips the guide.
    w->slot_hotBackClicked();
    QVERIFY(w->widgets().graphicalHotBackup() && w->widgets().graphicalHotBackup()->isVisible());
    QVERIFY(!w->widgets().hotBackUpGuider() || !w->widgets().hotBackUpGuider()->isVisible());
    w->widgets().graphicalHotBackup()->reject();

    // A table write sends no roles: the empty role step counts as success.
    asked.clear();
    w->openHotBackupTable();
    QVERIFY(w->widgets().hotBackUpDialog() && w->widgets().hotBackUpDialog()->isVisible());
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    // A single pair for COM3. After the write the port has one record in place of the two from the
    // editor, so a table write replaces the records too.
    auto* tableList = new QList<BackInfo*>{pair(0, 1, 1, 1)};
    w->slot_SendHotBackUpInfo(tableList, Com3, {}, true);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    QCOMPARE(w->backup()->records().value(Com3)->size(), 1);

    // Closing during a write: the windows go once the write has finished.
    asked.clear();
    w->widgets().hotBackUpDialog()->reject();
    w->slot_hotBackClicked();
    w->slot_backInfoData(devicePair(2), {});
    QVERIFY(w->widgets().isHotBackupWriting());
    // Rejecting during a write must neither remove the editor nor lift the pause. Both last until
    // the chain has reported its result, and then the window goes by itself.
    w->widgets().graphicalHotBackup()->reject();
    QVERIFY(w->widgets().graphicalHotBackup());
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().graphicalHotBackup(), Bound);
    QVERIFY(!w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));

    // An offline write only stores, with "保存成功!" and no wait dialog.
    asked.clear();
    w->setOnlineMode(false);
    w->slot_backInfoData(devicePair(2), {});
    QCOMPARE(visibleWaitDialogs(), 0);
    // Checked without waiting: offline there is no chain to run, so the message has to be given
    // within the call.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("保存成功!")), qPrintable(asked.first()));
    QCOMPARE(w->backup()->records().value(Com3)->size(), 2);
}

void TestMainWindowMaintenance::loadedPortKeysStayApart_data()
{
    // Cabinets as "device/port" on COM3, and how many loaded keys they make.
    QTest::addColumn<QStringList>("cabinets");
    QTest::addColumn<int>("keys");
    // Joined without a separator both would read "COM3112".
    QTest::newRow("device 1 port 12, device 11 port 2") << QStringList{"1/12", "11/2"} << 2;
    QTest::newRow("two cabinets on one port") << QStringList{"1/12", "1/12"} << 1;
    QTest::newRow("device 0 port 1, device 1 port 0") << QStringList{"0/1", "1/0"} << 2;
}

// The ports that carry cabinets, one key each in the canvas's own form.
void TestMainWindowMaintenance::loadedPortKeysStayApart()
{
    QFETCH(QStringList, cabinets);
    QFETCH(int, keys);
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    ScreenDataInEditZone screen;
    // The screen record does not own its cabinets.
    const std::unique_ptr<void, std::function<void(void*)>> owned(&screen,
                                                                 [&screen](void*) { qDeleteAll(screen.cabinets); });
    QStringList expected;
    for (const QString& c : cabinets) {
        const int device = c.section(QLatin1Char('/'), 0, 0).toInt();
        const int port = c.section(QLatin1Char('/'), 1, 1).toInt();
        DeviceBaseInfo owner(0x0101, Com3, static_cast<signed char>(device), true, 16);
        auto* cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(&owner);
        cabinet->setUnPortID(static_cast<signed char>(port));
        screen.cabinets.append(cabinet);
        // Built with the function for the canvas's keys and collected without duplicates, in the
        // order of first appearance. The comparison of the lists below therefore checks the order
        // as well as the number.
        const QString key = HotBackupGeometry::portKey(Com3, device, port);
        if (!expected.contains(key))
            expected << key;
    }
    QList<ScreenDataInEditZone*> screens{&screen};
    w->rebuildLoadedPortKeys(&screens);
    QCOMPARE(w->widgets().loadedPortKeys().size(), keys);
    QCOMPARE(w->widgets().loadedPortKeys(), expected);
}

void TestMainWindowMaintenance::hotBackupModeSwitch_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("否: the table stays") << 0;
    QTest::newRow("是: an editor without entries") << 1;
}

void TestMainWindowMaintenance::hotBackupModeSwitch()
{
    QFETCH(int, answer);
    MainWindow* w = openWindow(rigText(0x0101, 2, 4), threeCabinets);
    QVERIFY(w);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return answer;
    });
    // Device 7 is not in the project: the editor cannot draw the entry.
    QList<BackInfo*> records{pair(0, 0, 7, 0)};
    w->setBackupRecordsOfPort(Com3, &records);
    qDeleteAll(records);
    // The records alone decide this, before any window is open: one entry that cannot be drawn is
    // enough.
    QVERIFY(w->widgets().hasNonGraphicalBackup());
    w->openHotBackupTable();
    w->slot_simpleModeBtnClicked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QStringLiteral("该备份数据不支持切换")));
    // With 0 the table stays and the editor is not shown; with 1 it is the other way round. In
    // neither case may the entry that cannot be drawn be carried into the editor.
    QCOMPARE(w->widgets().hotBackUpDialog()->isVisible(), answer == 0);
    QCOMPARE(w->widgets().graphicalHotBackup()->isVisible(), answer == 1);
    QCOMPARE(w->widgets().graphicalHotBackup()->keptEntries().size(), 0);
    // The project's entries are unchanged until a write.
    QCOMPARE(w->backup()->records().value(Com3)->size(), 1);
    // Switching from one window to the other must not lift the pause, which ends when the last
    // visible one is closed below.
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    if (w->widgets().hotBackUpDialog()->isVisible())
        w->widgets().hotBackUpDialog()->reject();
    if (w->widgets().graphicalHotBackup()->isVisible())
        w->widgets().graphicalHotBackup()->reject();
    QVERIFY(!w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
}

void TestMainWindowMaintenance::hotBackupChainFaults_data()
{
    QTest::addColumn<QString>("refused"); // the tag the link refuses
    // The backup byte: the role step saves nothing, the save follows the check.
    QTest::newRow("role write") << "writeSenderBKinfoSpace";
    QTest::newRow("montage") << "screenMontageCtrlComplete";
    QTest::newRow("save") << "writeSaveParameters";
}

void TestMainWindowMaintenance::hotBackupChainFaults()
{
    QFETCH(QString, refused);
    MainWindow* w = openWindow(rigText(0x0101, 2, 4, true), threeCabinets);
    QVERIFY(w);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    // Turns the guide off, so that the click below opens the editor at once.
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    w->slot_hotBackClicked();
    QVERIFY(w->widgets().graphicalHotBackup());
    // The role step writes only when the editor sends roles.
    QMap<DeviceBaseInfo*, enumDevMStypeReult> roles{{w->deviceList().at(0), devMaster},
                                                    {w->deviceList().at(1), devSlave}};
    m_rig->proxy().refuseTag = refused;
    w->slot_backInfoData(devicePair(2), roles);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    m_rig->settle();
    // Counted again after settling, since steps that go on after the failure could bring up a
    // second message.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件失败!")), qPrintable(asked.first()));
    QVERIFY(!w->widgets().isHotBackupWriting());
    QCOMPARE(visibleWaitDialogs(), 0);
    QVERIFY(w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));
    w->widgets().graphicalHotBackup()->reject();
    QVERIFY(!w->monitorPause().holds(MonitorServerPause::Holder::HotBackup));

    // The next apply works.
    m_rig->settle();
    m_rig->proxy().refuseTag = QStringLiteral("(nothing)");
    asked.clear();
    w->slot_hotBackClicked();
    // The same pairs and roles as in the failed attempt, so a state left over from it would show
    // here.
    w->slot_backInfoData(devicePair(2), roles);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    w->widgets().graphicalHotBackup()->reject();
}

void TestMainWindowMaintenance::mirrorBytesOfABackupSend_data()
{
    QTest::addColumn<int>("earlierDevice"); // device of a pair sent before, -1 for none
    QTest::addColumn<int>("masterDevice"); // device of the sent pair on COM3, -1 for none
    QTest::addColumn<QByteArray>("com3Mirror"); // the second mirror card's two bytes afterwards
    QTest::addColumn<QString>("mirrorWork");    // what the mirror step did: "read", "write" or "none"
    // A pair on a mirror card: the bytes are read and the master port's mode
    // (port 1: 1) goes onto its backup port 3, bits 6 and 7 set.
    QTest::newRow("pair on a mirror card") << -1 << 1 << QByteArray("d1d1") << "write";
    // The port's pairs removed: the mirror card they named goes back to no mirror.
    QTest::newRow("pairs removed") << 1 << -1 << QByteArray("c0c0") << "write";
    // No pair ever named the card: it keeps its mirror modes.
    QTest::newRow("never linked") << -1 << -1 << QByteArray("1111") << "none";
}

void TestMainWindowMaintenance::mirrorBytesOfABackupSend()
{
    QFETCH(int, earlierDevice);
    QFETCH(int, masterDevice);
    QFETCH(QByteArray, com3Mirror);
    QFETCH(QString, mirrorWork);
    constexpr quint32 Mirror1to3 = 0x0200003A;
    constexpr quint32 Mirror4to6 = 0x02000087;
    // Mirror cards: two on COM3, one on COM4.
    const QByteArray rig = R"({
      "models": { "sm": { "kind": "sender", "modelId": "0x1107", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4101" } },
      "ports": [ { "name": "COM3", "maxPacket": 512,
                   "devices": [ { "model": "sm", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] },
                                { "model": "sm", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] },
                 { "name": "COM4", "maxPacket": 512,
                   "devices": [ { "model": "sm", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ],
      "blobs": [ { "target": "COM3|1", "addr": "0x0200003A", "hex": "11" },
                 { "target": "COM3|1", "addr": "0x02000087", "hex": "11" },
                 { "target": "COM4|0", "addr": "0x0200003A", "hex": "22" },
                 { "target": "COM4|0", "addr": "0x02000087", "hex": "22" } ]
    })";
    AdapterTest::CapabilityModel mirror;
    mirror.modelId = 0x1107;
    MainWindow* w = openWindow(rig, threeCabinets, {mirror});
    QVERIFY(w);
    QCOMPARE(w->deviceList().size(), 3);
    QStringList asked;
    ribbon::Answerer answers([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    // This send puts the pair among the records already written, so the following send can see
    // that it is gone. Its dialog and its requests are cleared so that they do not count below.
    if (earlierDevice >= 0) {
        QList<BackInfo*> earlier{pair(qint8(earlierDevice), 0, qint8(earlierDevice), 2)};
        w->setBackupRecordsOfPort(Com3, &earlier);
        qDeleteAll(earlier);
        w->on_sendBKToSS(Com3);
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
        asked.clear();
        m_rig->settle();
        m_rig->rig()->clearLog();
    }
    // Stays empty when no pair is wanted. The port is still sent, with an empty list of records.
    QList<BackInfo*> records;
    if (masterDevice >= 0)
        records << pair(qint8(masterDevice), 0, qint8(masterDevice), 2);
    w->setBackupRecordsOfPort(Com3, &records);
    qDeleteAll(records);

    w->on_sendBKToSS(Com3);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(QStringLiteral("发送并固化备份信息到硬件成功!")), qPrintable(asked.first()));
    m_rig->settle();
    int mirrorReads = 0;
    int mirrorWrites = 0;
    for (const RigLogEntry& entry : m_rig->rig()->log()) {
        // Requests to receiving cards are skipped, and the first of the two mirror registers
        // stands for both in the count.
        if (!entry.request.isCardRequest() && entry.request.address == Mirror1to3)
            (entry.request.isWrite() ? mirrorWrites : mirrorReads) += 1;
    }
    // For a card that was never linked only writes are ruled out; reading its bytes would be
    // allowed.
    if (mirrorWork == QLatin1String("none"))
        QCOMPARE(mirrorWrites, 0);
    else
        QCOMPARE(mirrorWork == QLatin1String("read") ? mirrorReads > 0 && mirrorWrites == 0 : mirrorWrites > 0, true);
    const QByteArray com3 = m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 1), Mirror1to3, 1) +
                            m_rig->rig()->peek(RigTarget::deviceSpace(Com3, 1), Mirror4to6, 1);
    // In the row with a pair, 11 becomes d1, which is 11 with the two top bits set. Outputs 1 and
    // 3 both held mode 1 before, so copying the mode changes nothing else in the byte.
    QCOMPARE(com3.toHex(), com3Mirror);
    // The mirror card of a port that was not sent keeps its settings.
    const QByteArray com4 = m_rig->rig()->peek(RigTarget::deviceSpace(QStringLiteral("COM4"), 0), Mirror1to3, 1) +
                            m_rig->rig()->peek(RigTarget::deviceSpace(QStringLiteral("COM4"), 0), Mirror4to6, 1);
    QCOMPARE(com4.toHex(), QByteArray("2222"));
}

void TestMainWindowMaintenance::configurationFileReadFromTheCard_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("card answers") << false;
    QTest::newRow("read refused") << true;
}

// The scene's request for a cabinet's configuration file reads the card
// through the window's shared accessor and packs what the card holds.
void TestMainWindowMaintenance::configurationFileReadFromTheCard()
{
    QFETCH(bool, refused);
    MainWindow* w = openWindow(rigText(), threeCabinets);
    QVERIFY(w);
    const QByteArray held(2048, char(0x3C));
    // Put on card 0 of output 1, the card that the cabinet in the request below is wired to.
    QVERIFY(m_rig->rig()->poke(RigTarget::cardSpace(Com3, 0, 1, 0), 0x03000800, held));
    if (refused)
        m_rig->proxy().refuseTag = ScannerCardFileAccessor::TagScannerSmartledCfgFileData;
    QTemporaryDir folder;
    const QString chosen = folder.path() + QStringLiteral("/Card.rcfgx");
    // Answers the question for a file name and keeps the former answerer, which is put back right
    // after the emit. The question therefore has to be asked while the signal is handled, whereas
    // the reading itself goes on later.
    const auto previous = ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    emit w->currentScene()->signal_readScannerConfigFile(cabinetItem(1, 0)->getCabinetInfo());
    ModalSeam::setFileAnswerer(previous);

    const QString expected = refused ? QStringLiteral("读取参数失败") : QStringLiteral("读取参数成功");
    QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), expected, Bound);
    QVERIFY(!w->processingDialog() || !w->processingDialog()->isVisible());
    // A refused read must not leave a file behind, not even an empty one.
    QCOMPARE(QFileInfo::exists(chosen), !refused);
    if (refused)
        return;
    QCOMPARE(projecttest::entryNames(chosen), (QStringList{"Card.bin", "Card.xml"}));
    // The entries in the package take their name from the chosen file, so "Card.rcfgx" holds
    // Card.bin and Card.xml. The 2048 bytes put on the card have to be found in it in one piece.
    const QByteArray blocks = projecttest::readEntry(chosen, QStringLiteral("Card.bin"));
    QVERIFY(blocks.startsWith("RCCB"));
    QVERIFY(blocks.contains(held));
}

QTEST_MAIN(TestMainWindowMaintenance)
#include "tst_mainwindow_maintenance.moc"
