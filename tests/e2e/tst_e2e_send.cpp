// The main road end to end, as a user walks it, against the communication
// server that the device data adapter starts from the program folder: a new
// online design on the rig's sending card, a 4 x 3 block wired with a
// pattern button, the send through the ribbon, then what the hardware holds,
// read back through fresh accessors and the server's own registers. And the
// server killed in the middle of a send. Every check is listed (qInfo).

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ScreenFileRules.h"
#include "fixtures/SendTestSupport.h"

#include "CabinetButton.h"
#include "CabinetInDevice.h"
#include "CabinetLibraryManager.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "HWBinDataBlockInfo.h"
#include "ProgramFolder.h"
#include "ScannerCardFileAccessor.h"
#include "ScannerCardFileManager.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenInfPublisher.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <climits>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QtTest>

using sendtest::Bound;

namespace {

// Must stay equal to columnCount times rowCount in newDesign, 4 x 3 = 12. The same number sizes
// the rig, is the expected card count in the port register and gives the last chain index, Cards -
// 1 = 11, so changing the block's shape means changing it here too.
constexpr int Cards = 12;

// Only prints a line and verifies nothing itself. It belongs after the assertions it sums up: a
// failed QVERIFY or QCOMPARE returns from the test function, so a printed line means that the
// checks before it passed.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// Reads two bytes, low byte first; the caller must make sure that at + 1 is still inside the
// array.
quint16 le16(const QByteArray& bytes, int at)
{
    // The quint8 casts matter where char is signed. 384 is stored as 80 01: with the casts this
    // gives 0x80 | 0x100 = 0x180, without them 0x80 would widen to a negative number and its set
    // high bits would spoil the result.
    return quint16(quint8(bytes.at(at)) | (quint8(bytes.at(at + 1)) << 8));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. The tests share one adapter and one program folder, so what a test leaves
// on the rig is still there for the next one; the window is what newDesign replaces for each test.
class TestEndToEndSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void onlineDesignToTheHardware();
    void solidifiedScreenOutlastsAPowerCycle();
    void serverKilledDuringTheSend();

private:
    // The cards' flash write after a solidify is not sat out.
    InstantWaits m_instantWaits;
    // The returned window is owned by m_window and dies with the next newDesign or reset. Null
    // means that the project was not created or the adapter did not settle in time, so callers
    // test it before use.
    MainWindow* newDesign();
    // The screens stored on the rig's card, through a fresh accessor.
    QList<ScreenDataInSoftSpace*> readStoredScreens();
    // Takes the list by reference and leaves it empty, which lets a test use the same variable for
    // its next read.
    static void freeScreens(QList<ScreenDataInSoftSpace*>& screens);
    // Every cabinet of the current screen selected and wired by the first pattern button.
    static void wireAll(MainWindow* window);
    static QStringList storedLayout(const ScreenDataInSoftSpace* screen);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    // Holds e2e.srcx, the one project path that newDesign uses for each test.
    QTemporaryDir m_projects;
    // Set once in initTestCase and not deleted by this class; the shutdown goes through
    // stopAdapter with the folder.
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndSend::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    // Moves the standard paths to Qt's test locations, away from the user's own data. The
    // configuration block check later builds its archive path from AppDataLocation, so it depends
    // on this mode too.
    QStandardPaths::setTestModeEnabled(true);
    // The tests close and destroy main windows and then go on waiting in event loops. With the
    // default setting, closing the last window could ask the application to quit in the middle of
    // a test.
    qApp->setQuitOnLastWindowClosed(false);
    // The delivered cabinet types with their receiving-card files.
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // newDesign puts this type into its cabinet list without testing it, so a missing one has to
    // stop the run here.
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    // Checked before the first use of m_adapter, so that a failed link shows up here and not as a
    // puzzling failure in a later test.
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    check("the adapter started HalvServerProvider from the program folder and registered");
    QList<DeviceBaseInfo*> known;
    // The list is filled with objects that the caller has to delete, hence the qDeleteAll after
    // the checks.
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 1);
    QCOMPARE(known.first()->getCommPortName(), QStringLiteral("COM3"));
    qDeleteAll(known);
    // Shorter than the 60000 ms that the tests wait for a send to end, so a single stage that runs
    // into its timeout still leaves time for the result box to appear.
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndSend::cleanupTestCase()
{
    // The window goes first, while the adapter it works with is still running.
    m_window.reset();
    // Objects released with deleteLater are normally destroyed by the event loop. None is running
    // here, so the pending deletions are carried out by hand before the adapter stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

// Reports failure by a null return because QVERIFY expands to a plain return and cannot be used in
// a function that returns a value.
MainWindow* TestEndToEndSend::newDesign()
{
    // Needed although the pointer is assigned again below: make_unique would build the new window
    // before the assignment destroyed the old one, and two main windows would exist side by side.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    // The new-design wizard's block: 4 x 3 cabinets of the delivered type, not wired yet.
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 4;
    param.rowCount = 3;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_projects.filePath(QStringLiteral("e2e.srcx"));
    if (!window->createNewProject(param, false, true))
        return nullptr;
    // Waits until the adapter has finished updating, so that a test does not start its send on top
    // of an update still under way.
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return window;
}

// Works on the current scene and takes effect before it returns: the first test counts connected
// cabinets right after the call without waiting.
void TestEndToEndSend::wireAll(MainWindow* window)
{
    for (CabinetControl* item : window->currentScene()->cabinetsInScene())
        item->setSelected(true);
    window->widgets().lineButtons().first()->click();
}

// Reads the hardware through an accessor and a map that live only for this call, so nothing
// remembered from the send can stand in for the stored data. On a timeout the list comes back
// empty and the callers' check for exactly one screen fails. The caller releases the result with
// freeScreens.
QList<ScreenDataInSoftSpace*> TestEndToEndSend::readStoredScreens()
{
    HWScreenDataAccessor::DeviceScreenMap map;
    QList<ScreenDataInSoftSpace*> screens;
    HWScreenDataAccessor reader(m_adapter->serverProxy(), &map);
    bool ended = false;
    // Connected before the read starts, so that a result signalled early is not missed. The lambda
    // writes to a local variable, which is sound because the reader is local to this function as
    // well.
    QObject::connect(&reader, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool) { ended = true; });
    // The reader gets the address of this stack object, so it has to stay alive for the whole wait
    // below.
    DeviceBaseInfo card(0x0101, QStringLiteral("COM3"), 0, true, 4);
    card.setDevOnlineState(1);
    reader.readScreenDataFromSoftwareSpace({&card});
    if (!QTest::qWaitFor([&] { return ended; }, Bound))
        return screens;
    // The screens are collected first and the map's contents deleted afterwards; the other way
    // round there would be nothing left to collect from.
    reader.getSoftSpaceMapByEveryScreen(screens);
    ScreenDataConvertor::deleteObject(&map);
    return screens;
}

void TestEndToEndSend::freeScreens(QList<ScreenDataInSoftSpace*>& screens)
{
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        screen->clearChildLists();
        delete screen;
    }
    screens.clear();
}

void TestEndToEndSend::onlineDesignToTheHardware()
{
    MainWindow* window = newDesign();
    QVERIFY(window);
    ScreenScene* scene = window->currentScene();
    QCOMPARE(window->onlineDeviceList().size(), 1);
    QCOMPARE(scene->cabinetsInScene().size(), Cards);
    check("a new online design on the rig's sending card holds the 4 x 3 block");

    // Wired with the first pattern button.
    wireAll(window);
    int wired = 0;
    for (CabinetControl* item : scene->cabinetsInScene())
        wired += item->getCabinetInfo()->isConnected() ? 1 : 0;
    QCOMPARE(wired, Cards);
    check("the pattern button wired all 12 cabinets");
    // Kept as plain strings, not as pointers into the scene, so it can still be compared after the
    // window has been destroyed and the project reopened.
    const QStringList layout = sendtest::layoutOf(scene);

    // The send through the edit page's button.
    sendtest::Boxes boxes;
    QVERIFY(window->widgets().editToolWidget()->getSendBtn()->isEnabled());
    QTest::mouseClick(window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    // mouseClick delivers its events before it returns, so the send must already be running here.
    // This and the next checks look at the state before the wait lets the send go on to its end.
    QVERIFY(window->sendJob()->isSendRunning());
    QVERIFY(window->processingDialog()->isVisible());
    QCOMPARE(window->processingDialog()->text(), QStringLiteral("正在发送屏体信息，请稍候。"));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    check("the send paused monitoring and shows its wait dialog");
    QVERIFY(sendtest::waitIdle(window, 60000));
    // Comparing with a list of one text checks the number of boxes as well as the wording: a
    // second box would fail it.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QCOMPARE(sendtest::layoutOf(scene), layout);
    check("one result, \"屏体信息发送成功!\", the wait dialog closed, monitoring resumed");

    // The software space, read back through a fresh accessor.
    QList<ScreenDataInSoftSpace*> screens = readStoredScreens();
    QCOMPARE(screens.size(), 1);
    const QStringList stored = storedLayout(screens.first());
    // Stored positions count from the screen's top-left cabinet.
    QCOMPARE(stored, sendtest::layoutOf(scene, true));
    QCOMPARE(screens.first()->getUUID(), scene->getUuid().toString());
    // Copied out because the screens are freed long before the reopened project is compared with
    // this identity.
    const QString sentIdentity = screens.first()->getUUID();
    check("the sending card's software space holds the screen: its UUID and every cabinet's "
          "position, size, output port and chain position");

    // The sending card's registers: the picture size and the port load.
    const RigTarget sender = RigTarget::deviceSpace(QStringLiteral("COM3"), 0);
    const QByteArray width = AdapterTest::peek(m_folder, sender, 0x0200002C, 2);
    const QByteArray height = AdapterTest::peek(m_folder, sender, 0x02000026, 2);
    QCOMPARE(width.size(), 2);
    // Four columns of 128 pixels make 512, which the register holds as the bytes 00 02.
    QCOMPARE(int(le16(width, 0)), 4 * 128);
    QCOMPARE(int(le16(height, 0)), 3 * 128);
    const QByteArray cardsOnPort = AdapterTest::peek(m_folder, sender, 0x03100000, 2);
    // The pattern button wired the block as a single chain, so one output carries the whole load
    // of 12.
    QCOMPARE(int(le16(cardsOnPort, 0)), Cards);
    check("the server's registers: DVI size 512 x 384, 12 receiving cards on output 1");

    // Every receiving card holds the base information of its cabinet.
    QMap<int, const CabinetInDevice*> byChain;
    // Keyed by chain position. Two cabinets with the same position would share one entry, so the
    // size check of 12 also proves that the positions are distinct. The key then serves as the
    // card's index on the port.
    for (const CabinetInDevice* cabinet : qAsConst(screens.first()->cabinetInDeviceList))
        byChain.insert(int(cabinet->getConnectID()), cabinet);
    QCOMPARE(byChain.size(), Cards);
    for (auto it = byChain.cbegin(); it != byChain.cend(); ++it) {
        const QByteArray held = AdapterTest::peek(
            m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, it.key()), 0x16000000,
            ScannerCardFileAccessor::CabinetBaseInfoSize);
        // The expected bytes are built from the cabinet as read back from the sending card, not
        // from the scene, so this compares two places in the hardware with each other.
        QCOMPARE(held, ScannerCardFileAccessor::cabinetBaseInfoBytes(*it.value()));
        // Does not rely on cabinetBaseInfoBytes, which produced the expected value above; an error
        // shared by the sender and that function would still show here.
        QCOMPARE(held.left(4), QByteArray("KDCI"));
    }
    check("every receiving card holds its cabinet's base information \"KDCI\"");
    // byChain points into these screens, so they may be freed only after its loop.
    freeScreens(screens);

    // The parameter update of the whole screen: the type's configuration blocks.
    boxes.clear();
    window->on_setCabinetsPara(scene->getAllCabinetInfos());
    // The result box marks the end of the parameter update; the adapter is then given time to
    // finish before the cards are read.
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("更新参数成功。")});
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QList<HWBinDataBlockInfo*> blocks;
    // The expected blocks come from the archive of the cabinet type itself, unpacked into a
    // temporary folder.
    const QStringList files = CabinetLibraryManager::getInstance()->extractToTempFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + scene->getAllCabinetInfos().first()->getCabinetConfigPath());
    QVERIFY(ScannerCardFileManager::loadScannerCardFile(CabinetLibraryManager::findFileBySuffix(files, ".bin"), blocks));
    // The blocks are already loaded, so the folder that holds the extracted files can go before
    // the comparison.
    QDir(QFileInfo(files.first()).absolutePath()).removeRecursively();
    QMap<int, const HWBinDataBlockInfo*> last;
    // insert replaces an earlier entry with the same register. If two blocks of the file go to one
    // register, only the later one is compared, as that is what remains in memory after writing
    // them in file order.
    for (const HWBinDataBlockInfo* block : qAsConst(blocks))
        last.insert(block->Register, block);
    // A sample of the chain: its first card, one in the middle and its last, index 11.
    for (int card : {0, 5, Cards - 1}) {
        for (const HWBinDataBlockInfo* block : qAsConst(last)) {
            const QByteArray held = AdapterTest::peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, card),
                                                      quint32(block->Register), block->RealDataLength);
            // Only the first RealDataLength bytes count; Data may be longer than what is read from
            // the card.
            QCOMPARE(held, block->Data.left(block->RealDataLength));
        }
    }
    // The map last borrows its pointers from this list, so the deletion has to follow the loops
    // above.
    qDeleteAll(blocks);
    QVERIFY(!window->processingDialog()->isVisible());
    check("the receiving cards hold the configuration blocks of the cabinet type");

    // Saved, closed and opened again: the same screen, and the hardware's equal to it.
    const QString archive = m_projects.filePath(QStringLiteral("e2e.srcx"));
    QVERIFY2(window->saveProjectFile(), qPrintable(window->lastProjectError()));
    QVERIFY(QFileInfo::exists(archive));
    QCOMPARE(screenfilerules::breaches(archive), QStringList());
    check("the project was saved; its screen files open in the editor's reader and name their screens "
          "as their file names say");
    boxes.clear();
    window->close();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check("the window was closed");
    m_window = std::make_unique<MainWindow>(nullptr);
    window = m_window.get();
    // The new window is told by hand that the server is connected and which devices are online.
    // This comes before openProject, since the project is expected to open as an online one.
    window->setServerConnected(true);
    QList<DeviceBaseInfo> online;
    // getDevice returns null past the last device, which ends the loop. The devices are copied by
    // value, so the window's list does not depend on the adapter's objects.
    for (int i = 0; DeviceBaseInfo* device = m_adapter->getDevice(i); ++i)
        online << *device;
    window->takeOnlineDevices(online);
    QVERIFY2(window->openProject(archive), qPrintable(window->lastProjectError()));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY(window->isOnline());
    // The earlier scene was destroyed with its window, so the pointer has to be fetched again.
    scene = window->currentScene();
    QVERIFY(scene);
    QCOMPARE(sendtest::layoutOf(scene), layout);
    QCOMPARE(scene->getUuid().toString(), sentIdentity);
    check("the reopened project holds the screen as it was sent, under the identity it was sent with");
    screens = readStoredScreens();
    QCOMPARE(screens.size(), 1);
    // The stored rows from before the save are compared with a new read, which shows that saving
    // and reopening left the hardware as it was.
    QCOMPARE(storedLayout(screens.first()), stored);
    // The hardware's screen is this screen by its identity, not by its layout alone.
    QCOMPARE(screens.first()->getUUID(), scene->getUuid().toString());
    freeScreens(screens);
    check("the screen read back from the hardware equals what was sent and is the reopened screen by its UUID");
}

// Sent, then solidified through the edit page's button: after a power
// cycle the sending card still holds the screen and the receiving cards
// their base information, and what the start window reads from the
// hardware opens in the editor as the screen that was sent.
void TestEndToEndSend::solidifiedScreenOutlastsAPowerCycle()
{
    MainWindow* window = newDesign();
    QVERIFY(window);
    ScreenScene* scene = window->currentScene();
    wireAll(window);
    sendtest::Boxes boxes;
    // Calls the slot directly; the path through the send button is covered by the test before.
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QList<ScreenDataInSoftSpace*> screens = readStoredScreens();
    QCOMPARE(screens.size(), 1);
    const QString identity = screens.first()->getUUID();
    QCOMPARE(identity, scene->getUuid().toString());
    freeScreens(screens);
    // The card at the far end of the chain, index 11, stands for the others here.
    const RigTarget lastCard = RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, Cards - 1);
    // Taken before the solidify, to be compared byte for byte after the power cycle.
    const QByteArray baseInfo =
        AdapterTest::peek(m_folder, lastCard, 0x16000000, ScannerCardFileAccessor::CabinetBaseInfoSize);
    QCOMPARE(baseInfo.left(4), QByteArray("KDCI"));

    boxes.clear();
    QVERIFY(window->widgets().editToolWidget()->getSolidifyBtn()->isEnabled());
    QTest::mouseClick(window->widgets().editToolWidget()->getSolidifyBtn(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("固化成功！")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("the solidify through the button: one result, \"固化成功！\", monitoring resumed");

    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("powerCycle")}}), 1);
    // Read anew from the sending card, so the answer reflects what outlived the power cycle and
    // not what an accessor had read earlier.
    screens = readStoredScreens();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first()->getUUID(), identity);
    QCOMPARE(screens.first()->cabinetInDeviceList.size(), Cards);
    freeScreens(screens);
    QCOMPARE(AdapterTest::peek(m_folder, lastCard, 0x16000000, ScannerCardFileAccessor::CabinetBaseInfoSize),
             baseInfo);
    check("after a power cycle the sending card holds the screen and the receiving cards their base information");

    // The start window's picture of the hardware opens as the screen that was sent.
    const QStringList sentLayout = sendtest::layoutOf(scene, true);
    ScreenInfPublisher publisher;
    bool announced = false;
    // Connected before the refresh begins, so an early announcement is not lost.
    connect(&publisher, &ScreenInfPublisher::signal_DataChanged, this, [&] { announced = true; });
    publisher.refreshScreenInfo(this);
    QVERIFY(QTest::qWaitFor([&] { return announced; }, 60000));
    // The signal only ends the wait. Whether the cycle succeeded and how many screens it found are
    // asked separately.
    QVERIFY(!publisher.lastCycleFailed());
    QCOMPARE(publisher.getScreenDataList()->size(), 1);
    QList<DeviceBaseInfo*> devices;
    const QList<DeviceBaseInfo> copies = publisher.getDeviceList();
    // openOnlineScreenConfig takes pointers while the publisher hands out values, so the test
    // makes its own heap copies and deletes them after the call.
    for (const DeviceBaseInfo& device : copies)
        devices << new DeviceBaseInfo(device);
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    window = m_window.get();
    window->setServerConnected(true);
    window->takeOnlineDevices(copies);
    // The screen list still belongs to the publisher, which therefore has to outlive this call.
    QVERIFY(window->openOnlineScreenConfig(*publisher.getScreenDataList(), devices));
    qDeleteAll(devices);
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QCOMPARE(window->screenCount(), 1);
    QCOMPARE(window->currentScene()->getUuid().toString(), identity);
    QCOMPARE(sendtest::layoutOf(window->currentScene(), true), sentLayout);
    check("the screens read back from the hardware open in the editor as the screen that was sent");
}

// Every cabinet of a stored screen: place, size, output port and chain
// position, sorted.
QStringList TestEndToEndSend::storedLayout(const ScreenDataInSoftSpace* screen)
{
    // One row reads, for example, "128,256 128x128 p0 c5". The rows are compared as text with
    // those of sendtest::layoutOf, so a change of format here needs the same change there.
    QStringList rows;
    for (const CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList))
        rows << QStringLiteral("%1,%2 %3x%4 p%5 c%6")
                    .arg(cabinet->getXPos())
                    .arg(cabinet->getYPos())
                    .arg(cabinet->getWidth())
                    .arg(cabinet->getHeight())
                    .arg(cabinet->getNetPort())
                    .arg(cabinet->getConnectID());
    // Makes the comparison independent of the order in which the cabinets were stored. The order
    // is by text, not by number, so "1024,0" comes before "128,0"; that does no harm as long as
    // both sides are sorted alike.
    rows.sort();
    return rows;
}

void TestEndToEndSend::serverKilledDuringTheSend()
{
    MainWindow* window = newDesign();
    QVERIFY(window);
    ScreenScene* scene = window->currentScene();
    wireAll(window);
    const QStringList layout = sendtest::layoutOf(scene);

    sendtest::Boxes boxes;
    window->on_sendToHW();
    // Shows that the send is under way before the server is killed; otherwise the test might only
    // prove that a send cannot start without a server.
    QVERIFY(window->sendJob()->isSendRunning());
    m_folder.killServers();
    QVERIFY(m_folder.servers().isEmpty());
    check("the server was killed while the software space was being written");
    // The send has to end by itself, without an answer from the server, within this time.
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // A failed send must leave the user's wiring and positions as they were.
    QCOMPARE(sendtest::layoutOf(scene), layout);
    check("one result, \"屏体信息发送失败!\", the wait dialog closed, monitoring resumed, the layout unchanged");

    // The server back, the next send works.
    QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 1);
    qDeleteAll(known);
    // Without this the failure text would still be in the list and the comparison with a single
    // success text would fail.
    boxes.clear();
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("after a reconnect the next send succeeds");
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestEndToEndSend)
#include "tst_e2e_send.moc"
