// The receiving-card upgrade from the cabinet pane's upgrade button on a rig
// whose sending cards feed cards on two outputs each, some of them outside
// the design: the rig's whole state before and after. A good package
// changes the programs of exactly the chosen cards (not their neighbours on
// the same output, nor the cards outside the design) and the result names
// every card written; a new design's cards are asked for their model first.
// A package with a broken, missing or foreign image, or a chosen card whose
// model cannot be read, changes nothing and sends no write.

#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "Dialog_Processing.h"
#include "FirmwareJob.h"
#include "KvTabWidget.h"
#include "MainWindow.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProgramFolder.h"
#include "SceneView.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"

#include <QPushButton>
#include <QStatusBar>

#include <memory>

using namespace FirmwareWindow;

namespace {

// In milliseconds, as QTest::qWaitFor takes it. The waits end as soon as their condition holds, so
// a large value costs time only in a run that fails.
constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// A card of the rig: "port|device|output|card".
struct Card
{
    QString port;
    // Output and card index both count from zero, as the rig's "out" does; name() adds one to each
    // for the operator's view.
    int output;
    int index;

    // The device field is fixed at 0 because each port of the rig has one sending card. Card
    // {COM3, 1, 1} gives "COM3|0|1|1" here and "COM3 1-2-2" from name().
    QString target() const { return QStringLiteral("%1|0|%2|%3").arg(port).arg(output).arg(index); }
    // As the cabinet pane shows its connection.
    QString name() const { return QStringLiteral("%1 1-%2-%3").arg(port).arg(output + 1).arg(index + 1); }
};

// COM3: three cards on output 1, two on output 2; COM4: two and one.
const QList<Card> RigCards = {{Port, 0, 0}, {Port, 0, 1},      {Port, 0, 2},      {Port, 1, 0},
                              {Port, 1, 1}, {OtherPort, 0, 0}, {OtherPort, 0, 1}, {OtherPort, 1, 0}};
// The design's cabinets, left to right; the other cards are outside it.
const QList<Card> DesignCards = {{Port, 0, 0}, {Port, 0, 1}, {Port, 1, 1}, {OtherPort, 0, 1}};

// Builds the rig's description from two sources that must agree: RigCards, which gives each card
// its old programs, and the chain counts in the JSON. The counts 3 + 2 on COM3 and 2 + 1 on COM4
// make the eight cards of RigCards; change one and the other has to follow.
QByteArray outputsRigText()
{
    QJsonArray blobs;
    for (const Card& card : RigCards) {
        blobs << AdapterTest::blob(card.target(), FirmwareTest::CardFpgaArea, FirmwareTest::withCheck(oldFpga()));
        blobs << AdapterTest::blob(card.target(), FirmwareTest::CardMcuArea, FirmwareTest::withCheck(oldMcu()));
    }
    // The receiver's modelId 0x4509 is what the package's "4509" is matched against; the "model"
    // row of the refused cases relies on "4101" differing from it.
    QJsonObject root = QJsonDocument::fromJson(R"({
      "server": { "version": "2.5.1", "enumerateMs": 20 },
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COM3", "maxPacket": 1024, "firstSN": "SN-3",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 },
                                                             { "out": 1, "model": "rc", "count": 2 } ] } ] },
                 { "name": "COM4", "maxPacket": 1024, "firstSN": "SN-4",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 },
                                                             { "out": 1, "model": "rc", "count": 1 } ] } ] } ]
    })")
                           .object();
    root.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(root).toJson();
}

// Returns a heap record that the caller must delete. Its port, output and card index are the same
// zero-based numbers target() uses, so the cabinet points at exactly that card of the rig.
CabinetInfo* designRecord(int x, const Card& card)
{
    auto* cabinet = new CabinetInfo(128, 128);
    cabinet->setPositionX(x);
    cabinet->setPositionY(0);
    DeviceBaseInfo device(SenderModel, card.port, 0, true, 2);
    device.setDevOnlineState(1);
    cabinet->setDeviceinfo(&device);
    cabinet->setUnPortID(static_cast<signed char>(card.output));
    cabinet->setUnConnectID(quint16(card.index));
    cabinet->setToOnLine(true);
    return cabinet;
}

struct Images
{
    QByteArray fpga;
    QByteArray mcu;
};

// The seed goes into both images, offset by 40 for the MCU: seed 1 passes 3001 and 1 for the FPGA
// image, 1001 and 41 for the MCU image. The cases use seeds 1 to 4, 51 to 57 and 90, so no two
// share one.
Images newImages(int seed)
{
    return {FirmwareTest::withCheck(
                FirmwareTest::programImage(3000 + quint32(seed), QByteArray::fromHex("02000401"), "rig FPGA", seed)),
            FirmwareTest::withCheck(FirmwareTest::programImage(1000 + quint32(seed), QByteArray::fromHex("02000402"),
                                                               "rig MCU", seed + 40))};
}

// Keeps the writes of a request log as readable text, so that a failed comparison shows which card
// was addressed. Reads are left out on purpose: an upgrade that is refused may still have asked
// cards for their model.
QStringList writesIn(const QVector<RigLogEntry>& log)
{
    QStringList out;
    for (const RigLogEntry& entry : log) {
        if (entry.request.isWrite())
            out << QStringLiteral("%1|%2|%3|%4 %5")
                       .arg(entry.request.portName)
                       .arg(entry.request.desAddr)
                       .arg(entry.request.outputPort)
                       .arg(entry.request.cardIndex)
                       .arg(entry.request.tag);
    }
    return out;
}

} // namespace

// One server and one rig serve all cases, while the window is new for each data row. Programs
// written by one row therefore stay on the cards for the next, which is why a case compares the
// rig with its own snapshot and not with the initial images.
class TestMainWindowFirmwareRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest runs init and cleanup around every data row, not just around each test function.
    void init();
    void cleanup();
    void cleanupTestCase();

    void goodPackageChangesOnlyTheChosenCards_data();
    void goodPackageChangesOnlyTheChosenCards();
    void refusedUpgradeChangesNothing_data();
    void refusedUpgradeChangesNothing();
    void failureStaysPastMonitoringRefreshes();

private:
    // Reads the state of the whole rig, cards outside the design included, so a stray write to one
    // of those shows up in the comparison too.
    RigStateDiff::Snapshot snapshot();
    // Selects the design's cabinets of these cards and presses the pane's
    // upgrade button, the folder chooser answering folder; the status line.
    QString upgrade(const QList<int>& cabinets, const QString& folder);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_work;
    // Held by pointer so that cleanup can destroy the window at a chosen moment, before the
    // deferred deletions are flushed.
    std::unique_ptr<MainWindow> m_window;
    // Not owned: the items belong to the window's scene and are valid only while m_window lives.
    // Sorted left to right, so m_items.at(i) is the cabinet of DesignCards.at(i).
    QList<CabinetControl*> m_items;
};

void TestMainWindowFirmwareRig::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(m_folder.create(outputsRigText()));
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(m_folder, capabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    // A link to the server does not yet mean that its ports are enumerated. Both must be in the
    // table, since some rows upgrade cards on the second port. The table is fetched anew at each
    // poll.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto table = adapter->serverProxy()->EquipmentTable();
            return table.contains(Port) && table.contains(OtherPort);
        },
        Bound));
}

void TestMainWindowFirmwareRig::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->setOnlineMode(true);
    QVERIFY(m_window->addDefaultScreen());
    ScreenScene* scene = m_window->currentScene();
    QList<CabinetInfo*> records;
    for (int i = 0; i < DesignCards.size(); ++i)
        records << designRecord(200 * i, DesignCards.at(i));
    // The x positions are 0, 200, 400 and 600 for cabinets 128 wide, so none overlap and the order
    // by x is the order of DesignCards.
    scene->loadCabinets(records);
    scene->updateScreenData();
    qDeleteAll(records);
    // The scene's own order is not relied on; the sort by x restores the match between item index
    // and DesignCards that every row's cabinet list depends on.
    m_items = scene->cabinetsInScene();
    std::sort(m_items.begin(), m_items.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getPositionX() < b->getCabinetInfo()->getPositionX();
    });
    // Stops here if a cabinet is lost in loading, before any m_items.at(i) could go out of range.
    QCOMPARE(m_items.size(), DesignCards.size());
    // The cards' model is known, as after a read-back of the hardware.
    for (CabinetControl* item : qAsConst(m_items))
        item->getCabinetInfo()->setModelId(CardModel);
}

void TestMainWindowFirmwareRig::cleanup()
{
    // A "dead" card would otherwise stay dead for the next row. QTest calls cleanup after a failed
    // row as well, so the fault does not spread.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    // The pointers go before the window whose scene holds the items.
    m_items.clear();
    m_window.reset();
    // Objects released with deleteLater wait for an event loop that does not run between rows;
    // this deletes them now, before the next window is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowFirmwareRig::cleanupTestCase()
{
    // The second argument is null because this class installs no device support configuration.
    tearDown(m_folder, nullptr);
}

RigStateDiff::Snapshot TestMainWindowFirmwareRig::snapshot()
{
    return AdapterTest::rigState(m_folder);
}

// Besides the status line it can return "no upgrade button" or "the upgrade did not end". Neither
// matches an expected text, so the caller's own check fails and shows the reason.
QString TestMainWindowFirmwareRig::upgrade(const QList<int>& cabinets, const QString& folder)
{
    QList<CabinetControl*> items;
    for (int i : cabinets)
        items << m_items.at(i);
    select(m_window->currentScene(), items);
    // The answerer refers to the caller's folder string, so it must be gone before this function
    // returns; every return below comes after the previous one is put back.
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    auto* button = frame->findChild<QPushButton*>(QStringLiteral("rightTabUploadBtn"));
    // A click on a disabled button does nothing. Without this test the wait below would end at
    // once and an old status text would pass for the result.
    if (!button || !button->isEnabled()) {
        ModalSeam::setFileAnswerer(previous);
        return QStringLiteral("no upgrade button");
    }
    QTest::mouseClick(button, Qt::LeftButton);
    ModalSeam::setFileAnswerer(previous);
    // Also true at once for an upgrade refused within the click, as the job is then not busy any
    // more.
    if (!QTest::qWaitFor([&] { return !m_window->firmwareJob()->isBusy(); }, Bound))
        return QStringLiteral("the upgrade did not end");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_window->statusText();
}

void TestMainWindowFirmwareRig::goodPackageChangesOnlyTheChosenCards_data()
{
    QTest::addColumn<QList<int>>("cabinets"); // of DesignCards
    QTest::addColumn<bool>("modelsKnown");

    // Card 1 sits between cards 0 and 2 of the same output. Card 0 is in the design and card 2 is
    // outside it, so both kinds of neighbour are covered.
    QTest::newRow("one card, its neighbours on the output stay") << QList<int>{1} << true;
    QTest::newRow("cards on both outputs of one sending card") << QList<int>{0, 2} << true;
    // These are COM3|0|1|1 and COM4|0|0|1: the same card index behind different ports, so a mix-up
    // of ports would be seen.
    QTest::newRow("cards behind two communication ports") << QList<int>{2, 3} << true;
    QTest::newRow("every cabinet of a new design, models not read yet") << QList<int>{0, 1, 2, 3} << false;
}

void TestMainWindowFirmwareRig::goodPackageChangesOnlyTheChosenCards()
{
    QFETCH(QList<int>, cabinets);
    QFETCH(bool, modelsKnown);
    static int n = 0;
    // New images for each row are needed because cards keep what earlier rows wrote. Cabinet 1 is
    // upgraded in the first row and again in the last; with equal images its programs would not
    // change the second time, though a change is required.
    const Images images = newImages(++n);
    const QString package = m_work.filePath(QStringLiteral("good%1").arg(n));
    QVERIFY(FirmwareTest::writePackage(
        package, FirmwareTest::cardPackage(),
        {{QStringLiteral("FPGA.dat"), images.fpga}, {QStringLiteral("MCU.dat"), images.mcu}}));
    // Takes back the model that init gave the cabinets, so the model check at the end can pass
    // only if the upgrade read it from the cards.
    if (!modelsKnown) {
        for (CabinetControl* item : qAsConst(m_items))
            item->getCabinetInfo()->setModelId(-1);
    }
    QVERIFY(AdapterTest::clearRequestLog());
    const RigStateDiff::Snapshot before = snapshot();
    QVERIFY2(before.ok, qPrintable(before.why));

    const QString text = upgrade(cabinets, package);

    // Exactly the chosen cards' programs changed, in RAM and flash; their
    // program-save and restart registers took the commands.
    RigStateDiff::Expect expect;
    // The programs must change over exactly the length of each image, in both memories; the four
    // bytes at the save register may change. Any other difference on the rig makes the check
    // return a reason.
    for (int i : cabinets) {
        const QString target = DesignCards.at(i).target();
        expect.must(target, FirmwareTest::CardFpgaArea, quint32(images.fpga.size()), RigStateDiff::Both);
        expect.must(target, FirmwareTest::CardMcuArea, quint32(images.mcu.size()), RigStateDiff::Both);
        expect.may(target, FirmwareTest::SaveRegister, 4);
    }
    const QString why = RigStateDiff::check(before, snapshot(), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    for (int i : cabinets) {
        // The comparison above shows where the rig changed; this shows that the new bytes are
        // those of the package.
        const RigTarget card = RigTarget::cardSpace(DesignCards.at(i).port, 0, quint8(DesignCards.at(i).output),
                                                    quint16(DesignCards.at(i).index));
        QCOMPARE(AdapterTest::peek(m_folder, card, FirmwareTest::CardFpgaArea, images.fpga.size()), images.fpga);
        QCOMPARE(AdapterTest::peek(m_folder, card, FirmwareTest::CardMcuArea, images.mcu.size()), images.mcu);
    }

    // The result names every card written, and no other.
    const QString prefix = QStringLiteral("接收卡固件程序更新成功：已写入%1张接收卡（").arg(cabinets.size());
    QVERIFY2(text.startsWith(prefix) && text.endsWith(QStringLiteral("）")), qPrintable(text));
    // Cuts off the prefix and the closing bracket, leaving for example "COM3 1-1-1, COM3 1-2-2".
    // Both lists are sorted because the order of the names is not part of the rule.
    QStringList named = text.mid(prefix.size()).chopped(1).split(QStringLiteral(", "));
    QStringList chosenNames;
    for (int i : cabinets)
        chosenNames << DesignCards.at(i).name();
    named.sort();
    chosenNames.sort();
    QCOMPARE(named, chosenNames);

    // No write addressed all cards of a port or output.
    for (const QString& write : writesIn(AdapterTest::requestLog()))
        QVERIFY2(!write.contains(QStringLiteral("|255")) && !write.contains(QStringLiteral("|65535")),
                 qPrintable(write));
    // The cards' model, read from them, is the design's now.
    for (int i : cabinets)
        QCOMPARE(m_items.at(i)->getCabinetInfo()->getModelId(), CardModel);
}

void TestMainWindowFirmwareRig::refusedUpgradeChangesNothing_data()
{
    // The keyword picks the damage done in the test function; a row with a new keyword needs a
    // branch there.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    const QString tail = QStringLiteral("，未写入任何接收卡");
    QTest::newRow("a byte of the FPGA image flipped")
        << "fpga" << QStringLiteral("接收卡固件程序更新失败：程序文件FPGA.dat校验出错") + tail;
    QTest::newRow("a byte of the MCU image flipped")
        << "mcu" << QStringLiteral("接收卡固件程序更新失败：程序文件MCU.dat校验出错") + tail;
    // The program bytes stay intact here and only the stored check differs, so the check itself
    // must be compared, not just computed.
    QTest::newRow("a check byte of the FPGA image flipped")
        << "check" << QStringLiteral("接收卡固件程序更新失败：程序文件FPGA.dat校验出错") + tail;
    QTest::newRow("the MCU image cut short")
        << "short" << QStringLiteral("接收卡固件程序更新失败：程序文件MCU.dat校验出错") + tail;
    QTest::newRow("the MCU image missing")
        << "missing" << QStringLiteral("接收卡固件程序更新失败：程序包缺少程序文件MCU.dat") + tail;
    QTest::newRow("images of another model") << "model" << QStringLiteral("当前选择程序包不匹配");
    // The dead card is DesignCards.at(2), COM3|0|1|1. Init has already set its model in the
    // design, yet the row expects "not read": a model known beforehand does not let the upgrade go
    // ahead.
    QTest::newRow("a chosen card that does not answer")
        << "dead" << QStringLiteral("接收卡固件程序更新失败：1张接收卡的型号尚未读到，未写入任何接收卡（COM3 1-2-2）");
}

// Every cabinet of the design chosen, across outputs and ports.
void TestMainWindowFirmwareRig::refusedUpgradeChangesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    static int n = 0;
    Images images = newImages(50 + ++n);
    // The damage is done after newImages added the check, so the check still belongs to the intact
    // image. An XOR with a nonzero value always alters the byte.
    if (fault == QLatin1String("fpga"))
        images.fpga[1000] = char(images.fpga.at(1000) ^ 0x21);
    if (fault == QLatin1String("mcu"))
        images.mcu[300] = char(images.mcu.at(300) ^ 0x04);
    if (fault == QLatin1String("check"))
        images.fpga[images.fpga.size() - 2] = char(images.fpga.at(images.fpga.size() - 2) ^ 0x01);
    if (fault == QLatin1String("short"))
        images.mcu.chop(64);
    // Filled only after the images are damaged, as the map takes them as they are at this point.
    QMap<QString, QByteArray> files{{QStringLiteral("FPGA.dat"), images.fpga}, {QStringLiteral("MCU.dat"), images.mcu}};
    if (fault == QLatin1String("missing"))
        files.remove(QStringLiteral("MCU.dat"));
    const QString package = m_work.filePath(QStringLiteral("refused%1").arg(n));
    QVERIFY(FirmwareTest::writePackage(
        package,
        FirmwareTest::cardPackage(fault == QLatin1String("model") ? QStringLiteral("4101") : QStringLiteral("4509")),
        files));
    // A selector that matches no card would leave the rig healthy; the count above zero proves
    // that the fault took hold.
    if (fault == QLatin1String("dead"))
        QVERIFY(AdapterTest::armFault(R"({"kind": "dead", "select": {"target": "COM3|0|1|1"}})") > 0);
    QVERIFY(AdapterTest::clearRequestLog());
    const RigStateDiff::Snapshot before = snapshot();
    QVERIFY2(before.ok, qPrintable(before.why));

    // Set before the call, this also acts as a check: QTest fails the row if the warning does not
    // come. The "model" and "dead" rows are refused for other reasons and expect no such warning.
    if (fault != QLatin1String("model") && fault != QLatin1String("dead"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("firmware package refused")));
    // All four cabinets are chosen, so in the "dead" row the three that do answer must stay
    // unwritten too.
    QCOMPARE(upgrade({0, 1, 2, 3}, package), message);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QVERIFY(!m_window->processingDialog() || !m_window->processingDialog()->isVisible());

    // An empty expectation allows no change at all, on any card.
    const QString why = RigStateDiff::check(before, snapshot(), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Needed beside the state comparison, which would miss a write that put back the bytes already
    // there.
    QCOMPARE(writesIn(AdapterTest::requestLog()), QStringList());
}

// The monitor server's passes go on while the operator reads why the
// upgrade failed: their results take the status line only once the
// operator acted again.
void TestMainWindowFirmwareRig::failureStaysPastMonitoringRefreshes()
{
    m_window->resize(1600, 1000);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The Monitor tab as a user opens it, then back to the editing tabs.
    KvTabWidget* tabs = m_window->widgets().toolTabWidget();
    const int editTab = tabs->currentIndex();
    tabs->setCurrentIndex(tabs->indexOf(m_window->widgets().monitorWidget()));
    QVERIFY(m_window->widgets().monitorHub());
    tabs->setCurrentIndex(editTab);
    // The monitor server has read one screen.
    StatusModelController* model = m_window->monitorService()->modelController();
    QList<ScreenUnitModelData*> screens{new ScreenUnitModelData};
    model->getScreenModeData()->setListScreenUnitModelData(screens, false);
    // Hands the controller a successful result directly, so the test decides when a pass arrives
    // instead of waiting for the monitor server.
    const auto pass = [model] { model->slot_receiveMPNotifyData(true, Cmd_ScreenData); };
    const QString refreshed = QStringLiteral("实时监控刷新成功!");
    // Shows first that a pass does take the status line when nothing holds it. Without this the
    // later check would hold even if passes never wrote there.
    pass();
    QCOMPARE(m_window->statusText(), refreshed);

    Images images = newImages(90);
    images.mcu[300] = char(images.mcu.at(300) ^ 0x04);
    const QString package = m_work.filePath(QStringLiteral("stays"));
    QVERIFY(FirmwareTest::writePackage(
        package, FirmwareTest::cardPackage(),
        {{QStringLiteral("FPGA.dat"), images.fpga}, {QStringLiteral("MCU.dat"), images.mcu}}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("firmware package refused")));
    const QString failure = QStringLiteral("接收卡固件程序更新失败：程序文件MCU.dat校验出错，未写入任何接收卡");
    QCOMPARE(upgrade({0}, package), failure);
    // Two passes, so that a hold used up by the first one would be noticed.
    pass();
    pass();
    QCOMPARE(m_window->statusText(), failure);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    // Nor does a clock take it away.
    QVERIFY(!m_window->widgets().statusBarTimer()->isActive());

    // The operator acts in the window: the next pass is shown.
    QTest::mouseClick(m_window->statusBar(), Qt::LeftButton);
    // The click itself leaves the failure readable; it only lets the next pass replace it.
    QCOMPARE(m_window->statusText(), failure);
    pass();
    QCOMPARE(m_window->statusText(), refreshed);
    QCOMPARE(m_window->statusColor(), QColor(230, 230, 230));
}

QTEST_MAIN(TestMainWindowFirmwareRig)
#include "tst_mainwindow_firmware_rig.moc"
