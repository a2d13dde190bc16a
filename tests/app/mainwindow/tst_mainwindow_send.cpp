// The screen send of the main window on the in-process rig: the chain's
// result, what the cards hold afterwards, the monitoring pause around it,
// and a matrix of faults, each of which ends in one result with the wait
// dialog closed, monitoring resumed, the project unchanged and a next send
// that works.

#include "fixtures/FullDisk.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetLibraryManager.h"
#include "DeviceControl.h"
#include "DevicePropertyData.h"
#include "HWBinDataBlockInfo.h"
#include "MonitorServerPause.h"
#include "ResultDataOfDevice.h"
#include "RigTarget.h"
#include "ScannerCardFileManager.h"
#include "SceneView.h"

#include "ColorParamConfig.h"
#include "DeviceDataAdapter.h"
#include "EditToolWidget.h"
#include "Dialog_Processing.h"
#include "HWScreenDataAccessor.h"
#include "ProgramFolder.h"
#include "RigFault.h"
#include "RigLogEntry.h"
#include "ScreenColorParamConfig.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QApplication>
#include <QtTest>

using sendtest::Bound;

// Sends a small screen design from a real main window to simulated cards and judges the outcome
// from outside: the message boxes, the monitor command file, the rig's request log and what the
// cards hold. Most tests attach the bench to a rig, have it build a design, start one action and
// let the event loop run until the window is idle. Environment, configuration folder and bench are
// shared by all tests, so cleanup() detaches the bench and clears the command file after each data
// row. Faults are armed on the rig after the design exists and before the action starts.
class TestMainWindowSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sendFillsTheCards();
    void faultMatrix_data();
    void faultMatrix();
    void overloadQuestion_data();
    void overloadQuestion();
    void offlineDeviceRefusedBeforePause();
    void overlappingActionsShareOnePause();
    void switchedSourceAppliesTheResolutions();
    void matchedOfflineDesignSendsTheConfigurationFiles_data();
    void matchedOfflineDesignSendsTheConfigurationFiles();
    void parameterUpdateOfSelectedCabinets_data();
    void parameterUpdateOfSelectedCabinets();
    void failedCardSaveReachesTheUser_data();
    void failedCardSaveReachesTheUser();
    void deadCardFailsTheSolidify();
    void unwritableMonitorCommandIsShown_data();
    void unwritableMonitorCommandIsShown();

private:
    // The cards' flash write after a solidify is not sat out.
    InstantWaits m_instantWaits;
    // The stored screens of the rig's card, read back through a fresh accessor.
    QList<ScreenDataInSoftSpace*> readBack(int* cabinets);

    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    // Declared after the environment and the configuration folder, so it is destroyed before them.
    // Tests attach it themselves, each with the rig text it needs.
    sendtest::Bench m_bench;
};

void TestMainWindowSend::initTestCase()
{
    // When this check fails the function returns at once and QtTest runs none of the tests, so
    // they can rely on the program being set up.
    QVERIFY(sendtest::setUpProgram(m_env, m_config, QStringLiteral(TESSMATE_BIN_DIR)));
    // A silent stage ends within the test's patience.
    ScreenSendJob::setSendStageTimeoutMs(8000);
}

void TestMainWindowSend::cleanupTestCase()
{
    // cleanup() has already detached the bench after the last test, so detach() runs twice in a
    // row here and has to allow that. It comes before the system configuration is deleted, so that
    // no bench is attached when that goes.
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestMainWindowSend::cleanup()
{
    // Runs after every data row, also after a failed one. The command file is cleared because
    // later tests read an empty file as "the pause never began"; a resume left by the previous row
    // would make them fail.
    m_bench.detach();
    sendtest::clearMonitorCommand();
}

// Reads the stored screens from the senders and adds up their cabinets into *cabinets, which
// starts at zero. A read that does not end in time only warns, so it is the caller's comparison of
// the counts that fails the test. The returned screens are the caller's to delete.
QList<ScreenDataInSoftSpace*> TestMainWindowSend::readBack(int* cabinets)
{
    *cabinets = 0;
    HWScreenDataAccessor::DeviceScreenMap map;
    // Made after the map it gets a pointer to, so that it is destroyed first when the function
    // returns.
    HWScreenDataAccessor reader(m_bench.adapter()->serverProxy(), &map);
    bool ended = false;
    QObject::connect(&reader, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool) { ended = true; });
    // The read works on copies, which qDeleteAll() can free after the wait while the bench keeps
    // its own devices.
    QList<DeviceBaseInfo*> devices;
    for (DeviceBaseInfo* sender : m_bench.senders())
        devices << new DeviceBaseInfo(*sender);
    reader.readScreenDataFromSoftwareSpace(devices);
    if (!QTest::qWaitFor([&] { return ended; }, Bound))
        qWarning("readBack: the read did not end");
    qDeleteAll(devices);
    QList<ScreenDataInSoftSpace*> screens;
    reader.getSoftSpaceMapByEveryScreen(screens);
    for (const ScreenDataInSoftSpace* screen : qAsConst(screens))
        *cabinets += screen->cabinetInDeviceList.size();
    // The cabinets have been counted by now; nothing in this function looks into the screens once
    // the map's objects are released.
    ScreenDataConvertor::deleteObject(&map);
    return screens;
}

// The plain case against which the fault rows can be read: 4 x 3 cabinets make 12, one for each of
// the 12 cards in the rig text, so the read-back must find one screen with 12 cabinets.
void TestMainWindowSend::sendFillsTheCards()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    sendtest::Boxes boxes;
    window->on_sendToHW();
    // on_sendToHW() returns while the job is still running. The stop command and the open wait
    // dialog can therefore be checked here, before waitIdle() lets the event loop finish the send.
    QVERIFY(window->sendJob()->isSendRunning());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(window->processingDialog()->isVisible());
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // For diagnosis only: each request goes to the test output, cut to 200 characters, and nothing
    // is asserted on it.
    for (const RigLogEntry& entry : m_bench.rig()->log())
        qInfo().noquote() << entry.toString().left(200);

    int stored = 0;
    QList<ScreenDataInSoftSpace*> screens = readBack(&stored);
    QCOMPARE(screens.size(), 1);
    QCOMPARE(stored, 12);
    // The counts alone could also come from some other screen of 12 cabinets; the uuid ties the
    // stored screen to the one in the window.
    QCOMPARE(screens.first()->uuid.toString(), window->currentScene()->getUuid().toString());
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        // The lists are emptied before the delete because readBack() has already run
        // deleteObject() on the map these screens were gathered from.
        screen->clearChildLists();
        delete screen;
    }
    // The window keeps the screens as the hardware holds them now.
    QVERIFY(window->sendJob()->sentScreenData());
    QCOMPARE(window->sendJob()->sentScreenData()->size(), 1);
    QCOMPARE(window->sendJob()->sentScreenData()->first()->cabinets.size(), 12);
}

void TestMainWindowSend::faultMatrix_data()
{
    // The fault is JSON handed to the rig as it stands. The two flags prepare the window for their
    // stage: backupPair gives the send a backup pair to write, and colours leaves colour values
    // waiting to be sent.
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("backupPair");
    QTest::addColumn<bool>("colours");
    // The two addresses are 0x05000000 and 0x05FFFFFF in hexadecimal, so the range covers that
    // whole block of the sending card. Its first part, "COM3|0", names the port and the sender's
    // index.
    const QByteArray softSpace = R"("target":"COM3|0","addr":[83886080,100663295])";
    // Cards silent at each stage, a refused write, failure codes.
    QTest::newRow("software space silent")
        << QByteArray(R"({"kind":"silence","select":{)" + softSpace + R"(,"op":"write"}})") << false << false;
    QTest::newRow("software space refused (ack 4)")
        << QByteArray(R"({"reply":{"ack":4},"select":{)" + softSpace + R"(,"op":"write"}})") << false << false;
    QTest::newRow("software space failure code (comm 2)")
        << QByteArray(R"({"reply":{"comm":2},"select":{)" + softSpace + R"(},"nth":2})") << false << false;
    QTest::newRow("screen parameters silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0","tag":"1writeDVIInfo"}})") << false << false;
    QTest::newRow("backup settings silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0","tag":"SendMasterComplete"}})") << true
        << false;
    // A target of four parts goes on to the output and the receiving card, here with a wildcard
    // for both. No address is given, so a write to any card behind this sender matches, whereas
    // the next row narrows the same target to one address.
    QTest::newRow("colour values silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|*|*","op":"write"}})") << false << true;
    QTest::newRow("base information silent")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0|*|*","addr":369098752,"op":"write"}})")
        << false << false;
    QTest::newRow("base information failure code (pack 1)")
        << QByteArray(R"({"reply":{"pack":1},"select":{"target":"COM3|0|*|*","addr":369098752},"nth":3})") << false
        << false;
}

// Runs one fault through a whole send, then sends again in the same window without it. The second
// send shows that the failure left no state behind that would block the button, the pause or the
// rig.
void TestMainWindowSend::faultMatrix()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, backupPair);
    QFETCH(bool, colours);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    // Allocated in every row so that the end of the test can free it without asking for the flag;
    // without a backup pair it stays empty and is never given to the window.
    auto* pairs = new QList<BackInfo*>;
    if (backupPair) {
        // Port 1 of the card backs up port 0.
        auto* pair = new BackInfo;
        // Master and slave are on the same port, and the records are keyed by that port's name.
        // The same key takes the entry out again at the end.
        pair->MSTComName = pair->SLVComName = QStringLiteral("COM3");
        pair->MSTPort = 0;
        pair->SLVPort = 1;
        pairs->append(pair);
        window->backup()->records().insert(QStringLiteral("COM3"), pairs);
    }
    if (colours) {
        // The screen got its colour record when it became current.
        const QString uuid = window->currentScene()->getUuid().toString();
        // Looks through all records and keeps the one whose uuid is the current screen's. Without
        // a match it stays null, which the check after the loop catches before the record is used.
        ColorParamConfig* record = nullptr;
        for (ColorParamConfig* r : window->screenColorParamConfig()->getColorParams())
            record = r->screenUuid() == uuid ? r : record;
        QVERIFY(record);
        record->setGlobalBrightness(200);
        // Changing the record is not enough for this row: the job is told as well that colour
        // parameters are waiting.
        window->sendJob()->setColorParamsPending(true);
    }
    const QStringList layout = sendtest::layoutOf(window->currentScene());
    QString why;
    // Armed only after the design is built, so that building it cannot meet the fault. An id above
    // zero means the rig took it; otherwise the reason is in the text passed along.
    const int id = m_bench.rig()->armFault(QJsonDocument::fromJson(fault).object(), &why);
    QVERIFY2(id > 0, qPrintable(why));

    sendtest::Boxes boxes;
    window->on_sendToHW();
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(window->processingDialog()->isVisible());
    QVERIFY(sendtest::waitIdle(window));
    // The fault met the stage it is meant for.
    bool fired = false;
    // Guards against a selector that matches nothing. A send that failed for some other reason
    // would show the same message box, but no log entry would carry a fault.
    for (const RigLogEntry& entry : m_bench.rig()->log())
        fired = fired || !entry.faults.isEmpty();
    QVERIFY(fired);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!window->monitorPause().isPaused());
    // The snapshot was taken before the send, so any change that the failed send made to the
    // cabinets' layout shows up as a difference.
    QCOMPARE(sendtest::layoutOf(window->currentScene()), layout);
    // Nothing was taken over as the hardware's screens.
    QVERIFY(!window->sendJob()->sentScreenData() || window->sendJob()->sentScreenData()->isEmpty());

    // The next send works.
    m_bench.rig()->disarmFault(id);
    // Whatever the failed send left with the rig is over before the next one.
    QVERIFY(QTest::qWaitFor([this] { return m_bench.rig()->pendingCount() == 0; }, Bound));
    // No pending request on the rig is not yet enough: the proxy on the program's side has to
    // settle too, or a late reply to the failed send could fall into the next one.
    QVERIFY(AdapterTest::settle(qobject_cast<RigTestProxy*>(m_bench.adapter()->serverProxy()), Bound));
    // The failure text is dropped here, so that the comparison below sees the second send's box
    // alone.
    boxes.clear();
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(window->sendJob()->sentScreenData() && window->sendJob()->sentScreenData()->size() == 1);
    // Taken out of the window's records before the pairs are freed, so the window never holds a
    // pointer to a deleted list.
    window->backup()->records().remove(QStringLiteral("COM3"));
    qDeleteAll(*pairs);
    delete pairs;
}

// The answer is the result code of the question's dialog: 1 for yes, 0 for no, 255 for the title
// bar. Just the 1 may go on; the 255 row makes sure that the code does not take every value other
// than 0 for a yes.
void TestMainWindowSend::overloadQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("是 goes on") << 1 << true;
    QTest::newRow("否 stops") << 0 << false;
    QTest::newRow("closed by the title bar stops") << 255 << false;
}

void TestMainWindowSend::overloadQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    // Twelve cabinets of 1024 x 1024 on the first port: far beyond its capacity.
    for (CabinetControl* item : window->currentScene()->cabinetsInScene()) {
        // Twelve cabinets of 1024 x 1024 come to 12,582,912 pixels. The size is set on the
        // cabinets' data directly, after the wiring, so that all of them stay on the port they
        // were given.
        item->getCabinetInfo()->setWidth(1024);
        item->getCabinetInfo()->setHeight(1024);
    }
    const QStringList layout = sendtest::layoutOf(window->currentScene());
    sendtest::Boxes boxes;
    // The row's answer goes to the overload question alone; a later box, such as the send's
    // result, is closed with 1.
    boxes.answer([answer](const QString& text, QDialog*) { return text.contains(QStringLiteral("超出带载能力")) ? answer : 1; });
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window));
    // Checked first because first() must not be called on an empty list.
    QVERIFY(!boxes.texts().isEmpty());
    QCOMPARE(boxes.texts().first(), QStringLiteral("发送卡:COM3-1,网口:1超出带载能力，是否继续？"));
    // A send that goes on shows the question and then its result, two boxes; a stopped one shows
    // the question only.
    QCOMPARE(boxes.texts().size(), sent ? 2 : 1);
    // The question comes before the pause: after a no, the command file is still empty and the rig
    // has logged no request. Both comparisons turn around with the expected answer.
    QCOMPARE(sendtest::monitorCommand().isEmpty(), !sent);
    QVERIFY(m_bench.rig()->log().isEmpty() != sent);
    QVERIFY(!window->processingDialog()->isVisible());
    QCOMPARE(sendtest::layoutOf(window->currentScene()), layout);
}

void TestMainWindowSend::offlineDeviceRefusedBeforePause()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    // The card went away since the design was made.
    DeviceBaseInfo other(0x0101, QStringLiteral("COM9"), 0, false, 4);
    // The list handed over is complete and names COM9 alone. The design's card on COM3 is missing
    // from it and so counts as offline, although the rig would still answer.
    other.setDevOnlineState(1);
    window->takeOnlineDevices({other});
    sendtest::Boxes boxes;
    window->on_sendToHW();
    // No wait is needed: the refusal and its box come within on_sendToHW() itself, before a job is
    // started.
    QVERIFY(!window->sendJob()->isSendRunning());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("发送卡:COM3-1离线，不允许发送!")});
    QVERIFY(sendtest::monitorCommand().isEmpty());
    QVERIFY(m_bench.rig()->log().isEmpty());
}

void TestMainWindowSend::overlappingActionsShareOnePause()
{
    // A refresh, a send and a firmware action that overlap: the server is
    // told to stop once, and to resume only when the last one lets go, in
    // whatever order they end.
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    using Pause = MonitorServerPause::Holder;
    QVERIFY(window->monitorPause().hold(Pause::Refresh));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    // With the stop command wiped from the file, any write by the next holds and releases becomes
    // visible; the file has to stay empty until the last holder lets go.
    sendtest::clearMonitorCommand();
    QVERIFY(window->monitorPause().hold(Pause::Send));
    QVERIFY(window->monitorPause().hold(Pause::Firmware));
    QVERIFY(window->monitorPause().release(Pause::Refresh));
    QVERIFY(window->monitorPause().release(Pause::Send));
    // Releasing twice, or what was never held, changes nothing.
    QVERIFY(window->monitorPause().release(Pause::Send));
    QVERIFY(window->monitorPause().release(Pause::Solidify));
    QVERIFY(sendtest::monitorCommand().isEmpty());
    QVERIFY(window->monitorPause().isPaused());
    // Firmware is the last of the three holders. Its release alone writes the resume, although it
    // was neither the first to hold nor the one that caused the stop.
    QVERIFY(window->monitorPause().release(Pause::Firmware));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!window->monitorPause().isPaused());
}

namespace {

// The blocks of the configuration file of a cabinet's type.
QList<HWBinDataBlockInfo*> typeBlocks(const CabinetInfo* cabinet)
{
    // The caller owns the blocks. The list stays empty when the archive has no .bin file, so
    // callers check for that before they compare anything.
    QList<HWBinDataBlockInfo*> blocks;
    // The cabinet's path is appended to the data folder without a separator, so it has to bring
    // its own.
    const QStringList files = CabinetLibraryManager::getInstance()->extractToTempFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + cabinet->getCabinetConfigPath());
    const QString binary = CabinetLibraryManager::findFileBySuffix(files, QStringLiteral(".bin"));
    if (!binary.isEmpty())
        ScannerCardFileManager::loadScannerCardFile(binary, blocks);
    // The unpacked folder can go as soon as the blocks are loaded. It is found through the first
    // file, and an empty list means there is no folder to name.
    if (!files.isEmpty())
        QDir(QFileInfo(files.first()).absolutePath()).removeRecursively();
    return blocks;
}

// Whether every card of COM3's first output holds every block; a register
// written twice holds the later block.
bool cardsHoldBlocks(Rig* rig, int cards, const QList<HWBinDataBlockInfo*>& blocks, QString* why)
{
    // Keyed by register: with two blocks for one register the second insert replaces the first,
    // and the comparison expects just the later data.
    QMap<int, const HWBinDataBlockInfo*> last;
    for (const HWBinDataBlockInfo* block : blocks)
        last.insert(block->Register, block);
    for (int card = 0; card < cards; ++card) {
        for (const HWBinDataBlockInfo* block : qAsConst(last)) {
            // Just RealDataLength bytes are read and compared. Data may be longer; with 200 real
            // bytes in a block of 256, the last 56 are left out.
            const QByteArray held =
                rig->peek(RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, card), quint32(block->Register),
                          block->RealDataLength);
            if (held != block->Data.left(block->RealDataLength)) {
                *why = QStringLiteral("card %1, register 0x%2: %3 held, %4 in the file")
                           .arg(card)
                           .arg(block->Register, 8, 16, QLatin1Char('0'))
                           .arg(QString::fromLatin1(held.left(16).toHex(' ')))
                           .arg(QString::fromLatin1(block->Data.left(16).toHex(' ')));
                return false;
            }
        }
    }
    // An empty list of blocks also ends here with true, which is why callers first make sure that
    // there are blocks.
    return true;
}

} // namespace

void TestMainWindowSend::switchedSourceAppliesTheResolutions()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    SceneView* view = window->currentView();
    QVERIFY(view);
    QVERIFY(!window->deviceList().isEmpty());
    DeviceBaseInfo* device = window->deviceList().first();
    DeviceControl* frame = view->deviceControl(device);
    QVERIFY(frame);
    DevicePropertyData* record = nullptr;
    m_bench.adapter()->getDevicePropertyData(device, record);
    const QSize expected = window->deviceResolution(device, record);
    QVERIFY(expected.isValid());
    // 64 wider and 32 higher than the expected size, so the two can't be equal and the frame shows
    // which one it holds.
    const QSize other(expected.width() + 64, expected.height() + 32);
    // The failed result comes first and must leave the frame alone. The frame is set back to the
    // other size in each round, so the success is seen to change it by itself.
    for (const EResultType kind : {ResultCommFailed, ResultSuccess}) {
        frame->setResolution(other);
        auto* result = new ResultDataOfDevice;
        result->operationFlags[ResultOperationFlags::SourceTypeSetIndex] = true;
        result->setResultType(kind);
        window->on_notifyfyCompletedEvent(nullptr, result);
        // Only a switch that succeeded brings the input's size to the frame.
        QCOMPARE(frame->getResolution(), kind == ResultSuccess ? expected : other);
    }
}

void TestMainWindowSend::matchedOfflineDesignSendsTheConfigurationFiles_data()
{
    // An empty deviceName leaves the model list empty as well, and the bench is then attached
    // without models of the test's own.
    QTest::addColumn<bool>("cardsSilent");
    QTest::addColumn<QString>("deviceName"); // empty: the fixtures' name
    QTest::newRow("the files reach the cards") << false << QString();
    // Receiving cards of 0x4101 take no base information: the first card
    // write of the send is the configuration files'.
    QTest::newRow("the cards silent during the files") << true << QString();
    // The delivered names carry '-': the same device on the same port matches.
    QTest::newRow("a device name with '-'") << false << QStringLiteral("TS-S4 sending card");
}

// The design is made while its device is offline, then the rig's card is reported online. The send
// has to ask for matching, move the design to the found device, ask for the configuration files
// and deliver them, all within one send and one result.
void TestMainWindowSend::matchedOfflineDesignSendsTheConfigurationFiles()
{
    QFETCH(bool, cardsSilent);
    QFETCH(QString, deviceName);
    QList<AdapterTest::CapabilityModel> models;
    if (!deviceName.isEmpty()) {
        AdapterTest::CapabilityModel card;
        // Only the name is set; the other values stay at the defaults of CapabilityModel.
        card.name = deviceName;
        AdapterTest::CapabilityModel vp;
        vp.modelId = 0x1103;
        vp.deviceType = 1;
        models = {card, vp};
    }
    QVERIFY(m_bench.attach(cardsSilent ? sendtest::rigText(12, QStringLiteral("0x4101")) : sendtest::rigText(12),
                           models));
    // An offline design on a device of the rig's model, then the card is found.
    auto window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.deviceModelId = 0x0101;
    param.columnCount = 4;
    param.rowCount = 3;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    QVERIFY(window->createNewProject(param, false, false));
    QVERIFY(!window->deviceList().isEmpty());
    if (!deviceName.isEmpty())
        QCOMPARE(window->deviceList().first()->getDeviceName(), deviceName);
    const QList<HWBinDataBlockInfo*> blocks = typeBlocks(window->currentScene()->getAllCabinetInfos().first());
    QVERIFY(!blocks.isEmpty());
    QString why;
    // The cards must not hold the file's data yet, or the same comparison after the send would
    // prove nothing.
    QVERIFY(!cardsHoldBlocks(m_bench.rig(), 12, blocks, &why));
    QList<DeviceBaseInfo> online;
    for (const DeviceBaseInfo* sender : m_bench.senders())
        online << *sender;
    window->takeOnlineDevices(online);

    sendtest::Boxes boxes;
    int matchingDialogs = 0;
    // Tells the dialogs apart by object name or text. In the matching dialog every combo box is
    // set to its second entry before it is accepted. The matching question takes 2 as yes, unlike
    // the boxes that are answered with 1, among them the question about the configuration files.
    boxes.answer([&matchingDialogs](const QString& text, QDialog* dialog) {
        if (dialog->objectName() == QLatin1String("DevicesMacthing")) {
            ++matchingDialogs;
            for (QComboBox* choice : dialog->findChildren<QComboBox*>())
                choice->setCurrentIndex(1);
            return int(QDialog::Accepted);
        }
        if (text == QStringLiteral("是否进行设备匹配?"))
            return 2; // 是
        return 1;
    });
    int fault = 0;
    if (cardsSilent) {
        fault = m_bench.rig()->armFault(
            QJsonDocument::fromJson(R"({"kind":"silence","select":{"target":"COM3|0|*|*","op":"write"}})").object(),
            &why);
        QVERIFY2(fault > 0, qPrintable(why));
    }
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window.get(), 60000));
    QCOMPARE(matchingDialogs, 1);
    if (cardsSilent) {
        bool fired = false;
        for (const RigLogEntry& entry : m_bench.rig()->log())
            fired = fired || !entry.faults.isEmpty();
        QVERIFY(fired);
        // One result: no second message of the files' own.
        QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("是否进行设备匹配?"), boxes.texts().value(1),
                                             QStringLiteral("是否发送接收卡配置文件？"),
                                             QStringLiteral("屏体信息发送失败!")}));
        QVERIFY(!window->sendJob()->sentScreenData() || window->sendJob()->sentScreenData()->isEmpty());
        m_bench.rig()->disarmFault(fault);
        // The matching moved the devices: they are read again after the send.
        QVERIFY(QTest::qWaitFor([&] { return !m_bench.adapter()->isUpdating(); }, Bound));
        QVERIFY(!window->processingDialog()->isVisible());
        QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
        QVERIFY(!window->monitorPause().isPaused());
        // Counted again after the devices have been read anew: that read may not add a box of its
        // own to the four.
        QCOMPARE(boxes.texts().size(), 4);
        // The window goes while the bench is still attached, and its deferred deletions are run at
        // once instead of in a later test.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(blocks);
        return;
    }
    // The second text is that of the matching dialog and is compared with itself, so its wording
    // is left open. The number of boxes, their order and the other three texts are fixed.
    QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("是否进行设备匹配?"), boxes.texts().value(1),
                                         QStringLiteral("是否发送接收卡配置文件？"),
                                         QStringLiteral("屏体信息发送成功!")}));
    QVERIFY2(cardsHoldBlocks(m_bench.rig(), 12, blocks, &why), qPrintable(why));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // The matching moved the devices: they are read again after the send.
    QVERIFY(QTest::qWaitFor([&] { return !m_bench.adapter()->isUpdating(); }, Bound));
    QVERIFY(!window->processingDialog()->isVisible());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(blocks);
}

void TestMainWindowSend::parameterUpdateOfSelectedCabinets_data()
{
    QTest::addColumn<bool>("fileBroken");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the type's file") << false << QStringList{QStringLiteral("更新参数成功。")};
    QTest::newRow("an archive reaching outside its folder")
        << true << QStringList{QStringLiteral("文件不合法，请选择rcfgx文件！")};
}

void TestMainWindowSend::parameterUpdateOfSelectedCabinets()
{
    QFETCH(bool, fileBroken);
    QFETCH(QStringList, messages);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    QList<CabinetInfo*> cabinets = window->currentScene()->getAllCabinetInfos();
    QVERIFY(!cabinets.isEmpty());
    const QList<HWBinDataBlockInfo*> blocks = typeBlocks(cabinets.first());
    QVERIFY(!blocks.isEmpty());
    QTemporaryDir outside;
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + cabinets.first()->getCabinetConfigPath();
    if (fileBroken) {
        // An entry named "../x.bin" would land beside the unpack folder.
        path = outside.filePath(QStringLiteral("slip.rcfgx"));
        // The entry is closed before the archive, since QuaZip finishes an entry's record on its
        // close.
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("../slip.bin"))));
        entry.write("RCCB");
        entry.close();
        zip.close();
    }
    sendtest::Boxes boxes;
    window->on_sendUpdateParam(cabinets, path);
    QString why;
    // The broken archive is refused within the call, so its box is already there. The good file is
    // written through the event loop and has to be waited for, then the new reading of the
    // devices, before the cards are compared.
    if (!fileBroken) {
        QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, Bound));
        // The devices are read again afterwards.
        QVERIFY(QTest::qWaitFor([&] { return !m_bench.adapter()->isUpdating(); }, Bound));
        QVERIFY2(cardsHoldBlocks(m_bench.rig(), 12, blocks, &why), qPrintable(why));
    }
    QCOMPARE(boxes.texts(), messages);
    QVERIFY(!window->processingDialog()->isVisible());
    QVERIFY(!window->monitorPause().isPaused());
    // Either the pause never began and the file is empty, or it has ended with a resume. A stop
    // command left in the file would fail here.
    QVERIFY(sendtest::monitorCommand().isEmpty() || sendtest::monitorCommand() == QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath() + QStringLiteral("/slip.bin")));
    qDeleteAll(blocks);
}

// ---- the screen data accessor's save commands --------------------------------------

void TestMainWindowSend::failedCardSaveReachesTheUser_data()
{
    // The command chooses the accessor's call, and the address is the one at which the rig refuses
    // it. Both have to name the same request, or the fault never fires.
    QTest::addColumn<QString>("command");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("duringSolidify");
    QTest::newRow("flash save refused by the card") << "save" << 0x01000001u << false;
    QTest::newRow("sync control block refused by the card") << "sync" << 0x020000D4u << false;
    QTest::newRow("sync control block refused while solidifying") << "sync" << 0x020000D4u << true;
}

void TestMainWindowSend::failedCardSaveReachesTheUser()
{
    QFETCH(QString, command);
    QFETCH(quint32, address);
    QFETCH(bool, duringSolidify);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    DeviceBaseInfo* sender = m_bench.senders().first();
    sendtest::Boxes boxes;
    if (!duringSolidify) {
        // A solidify that works first: the window hears the adapter from then on.
        window->on_saveToHW();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().value(0), QStringLiteral("固化成功！"), Bound);
        m_bench.rig()->clearLog();
        boxes.clear();
    }
    QString why;
    // The address is padded to eight hexadecimal digits: 0x020000D4 becomes "0x020000d4" in the
    // selector.
    const QByteArray fault = QStringLiteral(R"({"select":{"addr":"0x%1"},"reply":{"ack":4}})")
                                 .arg(address, 8, 16, QLatin1Char('0'))
                                 .toLatin1();
    QVERIFY2(m_bench.rig()->armFault(QJsonDocument::fromJson(fault).object(), &why) > 0, qPrintable(why));
    // A known text in the status line, so that the failure message waited for below can only come
    // from the command sent after it.
    window->setStatusBarMsg(QStringLiteral("before"), false);
    // What the screen data accessor forwards to the device data adapter.
    QVERIFY(command == QLatin1String("save") ? HWScreenDataAccessor::sendSaveFlashCommand(sender)
                                             : HWScreenDataAccessor::sendSyncControlInfo(sender, false, 0x80, 0x80));
    if (duringSolidify) {
        // The card refuses the block while the solidify waits for the cards.
        window->on_saveToHW();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), Bound);
        QCOMPARE(boxes.texts().first(), QStringLiteral("固化失败！"));
        QVERIFY(!boxes.texts().contains(QStringLiteral("固化成功！")));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(window->statusText(), QStringLiteral("设置发送卡保存命令-失败！"), Bound);
        QCOMPARE(window->statusColor(), QColor(240, 70, 70));
        QVERIFY(boxes.texts().isEmpty());
    }
    // The card was asked, and refused.
    bool refused = false;
    // Address and fault must be on the same entry: a request that went through, or a fault met
    // elsewhere, does not count as the refusal.
    for (const RigLogEntry& entry : m_bench.rig()->log())
        refused = refused || (entry.request.address == address && !entry.faults.isEmpty());
    QVERIFY(refused);
    QVERIFY(sendtest::waitIdle(window));
}

// The receiving cards' save goes to all cards at once and is answered by
// whichever card is there: a card dead at the save fails the solidify by
// name, and with it back the same button says success.
void TestMainWindowSend::deadCardFailsTheSolidify()
{
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    QString why;
    // The target counts from zero, the message from one: sender 0, output 0 and card 11 are shown
    // as "1-1-12".
    const int dead = m_bench.rig()->armFault(
        QJsonDocument::fromJson(R"({"kind":"dead","select":{"target":"COM3|0|0|11"}})").object(), &why);
    QVERIFY2(dead > 0, qPrintable(why));
    sendtest::Boxes boxes;
    QAbstractButton* solidify = window->widgets().editToolWidget()->getSolidifyBtn();
    QVERIFY(solidify->isEnabled());
    QTest::mouseClick(solidify, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), Bound);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("固化失败：1张接收卡未应答（COM3 1-1-12）")});
    QVERIFY(!window->processingDialog()->isVisible());
    // Read back: the broadcast save went out, and each card was asked after it.
    int saves = 0;
    // A set, because a card may be asked more than once. Twelve different indexes mean that the
    // dead card was asked along with the living ones.
    QSet<int> asked;
    for (const RigLogEntry& entry : m_bench.rig()->log()) {
        if (entry.request.isWrite() && entry.request.deviceType == 1 && entry.request.address == 0x01000011u)
            ++saves;
        else if (!entry.request.isWrite() && entry.request.tag == QLatin1String("CardAnswerCheckTag"))
            asked.insert(entry.request.cardIndex);
    }
    QVERIFY(saves > 0);
    QCOMPARE(asked.size(), 12);
    QVERIFY(sendtest::waitIdle(window));

    QVERIFY(m_bench.rig()->disarmFault(dead));
    boxes.clear();
    QTest::mouseClick(solidify, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), Bound);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("固化成功！")});
    QVERIFY(sendtest::waitIdle(window));
}

void TestMainWindowSend::unwritableMonitorCommandIsShown_data()
{
    // The two flags give four rows: which button is clicked, and which of the two writes to the
    // command file fails.
    QTest::addColumn<bool>("solidify");
    QTest::addColumn<bool>("stopFails");
    QTest::newRow("send, stop not written") << false << true;
    QTest::newRow("send, resume not written") << false << false;
    QTest::newRow("solidify, stop not written") << true << true;
    QTest::newRow("solidify, resume not written") << true << false;
}

// The monitor server's command file cannot take the stop (or, later, the
// resume): the action still reaches the cards, its result box comes, and
// the status line says in red, while the box is up and after it, that the
// server was not paused (or may stay paused). The file keeps its bytes.
void TestMainWindowSend::unwritableMonitorCommandIsShown()
{
    QFETCH(bool, solidify);
    QFETCH(bool, stopFails);
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    // Written while the disk still takes writes. It gives the file known bytes, so a failed stop
    // can be told from one that emptied or cut the file.
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QStringLiteral("ResumeMonitorDataSend")));
    EditToolWidget* tools = window->widgets().editToolWidget();
    QAbstractButton* button = solidify ? tools->getSolidifyBtn() : tools->getSendBtn();
    QVERIFY(button->isEnabled());
    sendtest::Boxes boxes;
    QString statusAtTheBox;
    // The status line is recorded at the moment the box comes up, before the box is answered,
    // because the text has to be there at both times.
    boxes.answer([&](const QString&, QDialog*) {
        statusAtTheBox = window->statusText();
        return 1;
    });
    // The file size limit: every write of this process fails from fill() on.
    qputenv("TESSMATE_FULLDISK_LIMIT", "1");
    // The variable is set for the constructor alone and removed right after it, so nothing later
    // in the process sees it.
    FullDisk disk;
    qunsetenv("TESSMATE_FULLDISK_LIMIT");
    QVERIFY(disk.isValid());
    // Full from the start, or once the stop has been written: the solidify
    // gets to its paced wait within the click, the send returns to the
    // event loop with its first write.
    QByteArray atTheFill;
    // May be called repeatedly and acts once: the first call keeps the file's bytes and fills the
    // disk, and later calls find the bytes and do nothing.
    const auto fillNow = [&] {
        if (atTheFill.isEmpty()) {
            atTheFill = FullDisk::bytesOf(path);
            disk.fill();
        }
    };
    if (stopFails)
        disk.fill();
    else
        m_instantWaits.onWait = [&](int) { fillNow(); };
    QTest::mouseClick(button, Qt::LeftButton);
    // For the send this is normally the call that fills the disk; for the solidify the wait hook
    // has done it during the click, and this call changes nothing.
    if (!stopFails)
        fillNow();
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), Bound);
    QVERIFY(sendtest::waitIdle(window));
    // Read before the disk is released, so the bytes are those left by the failed writes.
    const QByteArray kept = FullDisk::bytesOf(path);
    disk.release();
    // The hook refers to variables of this function but sits in a member that outlives it, so it
    // has to be removed before the function ends.
    m_instantWaits.onWait = nullptr;
    // Shows that the disk was filled after the stop had been written; otherwise the row would test
    // a failed stop instead of a failed resume.
    if (!stopFails)
        QCOMPARE(atTheFill, QByteArray("StopMonitorDataSend"));
    QCOMPARE(kept, stopFails ? QByteArray("ResumeMonitorDataSend") : QByteArray("StopMonitorDataSend"));
    QCOMPARE(boxes.texts(), QStringList{solidify ? QStringLiteral("固化成功！") : QStringLiteral("屏体信息发送成功!")});
    const QString said = stopFails ? MonitorServerPause::notPausedText() : MonitorServerPause::notResumedText();
    const QString notSaid = stopFails ? MonitorServerPause::notResumedText() : MonitorServerPause::notPausedText();
    QVERIFY2(statusAtTheBox.contains(said), qPrintable(statusAtTheBox));
    QVERIFY2(window->statusText().contains(said), qPrintable(window->statusText()));
    QVERIFY2(!window->statusText().contains(notSaid), qPrintable(window->statusText()));
    QCOMPARE(window->statusColor(), QColor(240, 70, 70));
    // The pause counts as ended inside the program even when the resume could not be written, so a
    // later action can start a new one.
    QVERIFY(!window->monitorPause().isPaused());

    // The cards were written all the same.
    if (solidify) {
        // The solidify leaves no screen to compare, so the broadcast save in the request log is
        // the proof. The send is proved by reading its 12 cabinets back.
        int saves = 0;
        for (const RigLogEntry& entry : m_bench.rig()->log())
            saves += entry.request.isWrite() && entry.request.deviceType == 1 && entry.request.address == 0x01000011u
                         ? 1
                         : 0;
        QVERIFY(saves > 0);
    } else {
        int stored = 0;
        QList<ScreenDataInSoftSpace*> screens = readBack(&stored);
        QCOMPARE(stored, 12);
        for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
            screen->clearChildLists();
            delete screen;
        }
    }
}

QTEST_MAIN(TestMainWindowSend)
#include "tst_mainwindow_send.moc"
