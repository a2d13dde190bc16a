// The receiving-card firmware actions of the main window, through the
// cabinet pane's information frame, against the communication server and
// its rig: the program versions, the serial number, an upgrade from a
// sample package whose flashed image a program read-back returns exactly,
// and the failures. Every action pauses the monitor server: its command
// file is read while the action runs and after it. Refused and cancelled
// actions write nothing and send nothing.

#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/FullDisk.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "ConfigFile.h"
#include "ConfigWatcher.h"
#include "Dialog_Processing.h"
#include "FirmwareJob.h"
#include "FirmwareTexts.h"
#include "MainWindow.h"
#include "MonitorConfig.h"
#include "MonitorServerPause.h"
#include "NCDefine.h"
#include "ProgramFolder.h"
#include "SafeFile.h"
#include "SceneView.h"

#include <QDirIterator>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

using namespace FirmwareWindow;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::NCDEFINE::st_updataProcess;

namespace {

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed
const QString Stop = QStringLiteral("StopMonitorDataSend");
const QString Resume = QStringLiteral("ResumeMonitorDataSend");
// Differs from both commands and is not empty, so an untouched file can be told from one that was
// written and from one that reads as empty.
const QString Marker = QStringLiteral("no command");

// The monitor server's command file as the actions leave it: a marker is
// written first, then every command found in the file is kept in order,
// from its watcher and from a look taken whenever something is logged, so
// that a pause that ends before the event loop runs again is seen too.
class MonitorFileProbe
{
public:
    // The marker goes in before the watcher starts, and s_probe is set before the handler is
    // installed, because the handler reaches the probe through that pointer.
    MonitorFileProbe()
    {
        m_path = MonitorConfig::getMonitorConfigFilePath();
        MonitorConfig::writeMonitorConfig(m_path, Marker);
        m_watcher.watcherFile(m_path);
        QObject::connect(&m_watcher, &ConfigWatcher::signal_dataChanged, [this](const QString& text) { note(text); });
        s_probe = this;
        // The handler is global to the process. The one that was there is kept, both to forward
        // messages to it and to put it back.
        m_previous = qInstallMessageHandler(&MonitorFileProbe::onMessage);
    }
    ~MonitorFileProbe()
    {
        // The handler is taken out first, so that no message reaches onMessage() after the pointer
        // is cleared.
        qInstallMessageHandler(m_previous);
        s_probe = nullptr;
    }

    // The commands seen after the marker, with what the file holds now.
    QStringList commands()
    {
        // Reads the file directly, since the watcher's notice of the last command may still be
        // waiting for the event loop.
        note(ConfigFile::readText(m_path));
        QStringList out = m_seen;
        // The marker is dropped from a copy, so commands() can be called again and m_seen stays
        // the full record.
        out.removeAll(Marker);
        return out;
    }
    QString now() const { return ConfigFile::readText(m_path); }

private:
    // Static because Qt takes a plain function as message handler; s_probe leads back to the
    // object.
    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_probe) {
            s_probe->note(ConfigFile::readText(s_probe->m_path));
            // Forwarding keeps Qt Test's own handler in the chain. QTest::ignoreMessage() would
            // not notice the expected warnings without it.
            if (s_probe->m_previous)
                s_probe->m_previous(type, context, text);
        }
    }
    // Empty text and a repeat of the last entry are dropped, since the watcher and the logging
    // often see the same content. Stop, Stop, Resume becomes Stop, Resume, while Stop, Resume,
    // Stop stays three entries.
    void note(const QString& text)
    {
        if (!text.isEmpty() && (m_seen.isEmpty() || m_seen.last() != text))
            m_seen << text;
    }

    // There is room for one probe at a time. Tests that need two put each in its own block, so the
    // first is gone before the second is made.
    static MonitorFileProbe* s_probe;
    QString m_path;
    ConfigWatcher m_watcher;
    QStringList m_seen;
    QtMessageHandler m_previous = nullptr;
};

MonitorFileProbe* MonitorFileProbe::s_probe = nullptr;

// Answers the file choosers: the answer of its kind, every question kept.
class FileAnswers
{
public:
    // Replaces the answerer of the file choosers for this object's lifetime. A directory question
    // gets folder and any other gets savePath; a field left empty stands for a cancelled chooser.
    // The destructor puts the previous answerer back.
    FileAnswers()
    {
        m_previous = ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion& q) {
            questions << q.kind;
            return q.kind == ModalSeam::FileKind::Directory ? folder : savePath;
        });
    }
    ~FileAnswers() { ModalSeam::setFileAnswerer(m_previous); }

    QString folder;
    QString savePath;
    // Lets a test check that exactly the expected chooser was opened, or none at all.
    QList<ModalSeam::FileKind> questions;

private:
    ModalSeam::FileAnswerer m_previous;
};

enum class Action { Versions, ReadBack, Serial, Upgrade };

// Calls the slots of the information frame directly, so whether its buttons are connected is left
// to buttonsAreOn(). The call returns while the action may still be running; finish() waits for
// the end.
void trigger(MainWindow* window, Action action)
{
    CabinetAdvanceInfoFrame* frame = window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    switch (action) {
    case Action::Versions:
        frame->slot_refreshBtnClicked();
        break;
    case Action::ReadBack:
        frame->slot_downLoadBtnClicked();
        break;
    case Action::Serial:
        frame->slot_readFlashInfo();
        break;
    case Action::Upgrade:
        frame->slot_updateBtnClicked();
        break;
    }
}

using FirmwareTest::decrypted;

// The one file under folder whose name ends with suffix.
QString fileEndingWith(const QString& folder, const QString& suffix)
{
    QStringList found;
    // Searches the subfolders too, because the read-back puts its package below the chosen folder.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            found << path;
    }
    // Two matches count as no match, so a duplicate file makes the caller's check fail instead of
    // one being picked at random.
    return found.size() == 1 ? found.first() : QString();
}

// Builds an expected target on output 0. The indexes count from zero while the status texts count
// from one: device 0 with card 1 on COM3 is reported as "COM3 1-1-2".
load_DeviceBase target(const QString& port, int device, int card, int model)
{
    load_DeviceBase t;
    t.commPortName = port;
    t.deviceIndex = quint8(device);
    t.portIndex = 0;
    t.scannerIndex = quint16(card);
    t.modelId = model;
    return t;
}

// The key of a card in the tests' record of what the cards hold.
QString held(const QString& port, int card)
{
    return QStringLiteral("%1|%2").arg(port).arg(card);
}

CabinetInfo* wired(const QString& port, int device, int card, int model = CardModel)
{
    // The record comes wired to device 0 on Port, or unwired when the card is negative. The caller
    // owns the result.
    auto* cabinet = cabinetRecord(0, card, model);
    // Only a wired cabinet on another port or device gets the device information replaced; an
    // unwired one has to stay without.
    if (card >= 0 && (port != Port || device != 0)) {
        DeviceBaseInfo other(SenderModel, port, static_cast<signed char>(device), true, 2);
        cabinet->setDeviceinfo(&other);
    }
    return cabinet;
}

} // namespace

// Needed to carry the enum as a column of the data-driven tests.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QList<load_DeviceBase>)

class TestMainWindowFirmware : public QObject
{
    Q_OBJECT

private slots:
    // The rig and the adapter are started once for the whole run, while init() makes a new window
    // for each data row. What the cards hold therefore lasts from one test to the next, and m_held
    // has to follow it.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void progressAndSerialTexts_data();
    void progressAndSerialTexts();
    void upgradeTargetsOnePerCard_data();
    void upgradeTargetsOnePerCard();

    void buttonsAreOn();
    void versionsOfTheRigsCard();
    void serialNumberOfTheRigsCard();
    void silentCardEndsTheReadAndResumes_data();
    void silentCardEndsTheReadAndResumes();
    void upgradeThenReadBackGivesTheFlashedImage();
    void upgradeReachesTheCardsBehindEveryPort();
    void readBackAsksTheModelOfACardNotReadYet();
    void readBackOnAFullDiskKeepsThePackageBefore_data();
    void readBackOnAFullDiskKeepsThePackageBefore();
    void cardParametersOnAFullDiskKeepTheFile();
    void unansweredCardFailsTheUpgrade_data();
    void unansweredCardFailsTheUpgrade();
    void cardKeepingItsVersionFailsTheUpgrade();
    void failedUpgradeKeepsTheProgramsAndResumes_data();
    void failedUpgradeKeepsTheProgramsAndResumes();
    void refusedActionsStartNothing_data();
    void refusedActionsStartNothing();
    void cancelledChooserStartsNothing_data();
    void cancelledChooserStartsNothing();

private:
    // Waits for the running action's end; its status message.
    QString finish();
    // Reads the rig's memory of the card rather than asking the application, so the result does
    // not depend on the code under test.
    QByteArray cardProgram(int card, quint32 area, int length, const QString& port = Port);
    // Every card of the rig holds what m_held says.
    void checkProgramsUnchanged();
    // Notes the images that the named cards ("port|card") have taken. A test that writes to cards
    // must call it before checkProgramsUnchanged(), or that check and those in later tests compare
    // with outdated images.
    void flashed(const QStringList& cards, const QByteArray& fpga, const QByteArray& mcu);
    // A cabinet wired to card 1 behind COM4's sending card.
    CabinetControl* addOtherPortCabinet();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_work;
    // Set up by installReadBackSupport() and handed to tearDown() at the end of the run.
    DeviceSupportConfig* m_support = nullptr;
    std::unique_ptr<MainWindow> m_window;
    // Cabinets placed on the window's scene. The pointers are of no use once the window is gone,
    // so cleanup() clears the list first.
    QList<CabinetControl*> m_items;
    // What each card ("port|card") holds now: its FPGA and MCU images.
    QMap<QString, QPair<QByteArray, QByteArray>> m_held;
};

void TestMainWindowFirmware::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Several tests leave requests unanswered and wait for the application to give up; shorter
    // timeouts keep that well within Bound.
    AdapterTest::shortTimeouts();
    // Sends QStandardPaths to separate test locations, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // The build's program folder holds the read-back's package template.
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(QFileInfo::exists(ProgramFolder::filePath(QStringLiteral("CfgTemplate/Config.xml"))));
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(m_folder, capabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    // A link to the server does not yet mean that both sending cards are known. Tests with a
    // cabinet behind OtherPort need its entry too, so both ports are awaited here.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto table = adapter->serverProxy()->EquipmentTable();
            return table.contains(Port) && table.contains(OtherPort);
        },
        Bound));
    m_support = installReadBackSupport();
    // Every card behind both ports starts with the old images. Listing cards that no test selects
    // is what lets checkProgramsUnchanged() catch a write to a neighbour.
    for (const QString& port : {Port, OtherPort}) {
        for (int c = 0; c < CardCount; ++c)
            m_held.insert(held(port, c), {oldFpga(), oldMcu()});
    }
}

void TestMainWindowFirmware::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    // The actions talk to the rig, so the window is put online before anything is placed or
    // selected.
    m_window->setOnlineMode(true);
    QVERIFY(m_window->addDefaultScreen());
    m_items = placeScreen(m_window->currentScene());
    // Items 0 and 1 are wired to cards 0 and 1 of Port; item 2 has no wiring and serves the
    // refusal rows.
    QCOMPARE(m_items.size(), 3);
}

void TestMainWindowFirmware::cleanup()
{
    m_items.clear();
    m_window.reset();
    // Objects given to deleteLater() wait for an event loop. They are deleted here so that nothing
    // of this window lives on into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowFirmware::cleanupTestCase()
{
    tearDown(m_folder, m_support);
    m_support = nullptr;
}

QString TestMainWindowFirmware::finish()
{
    // On a timeout it returns a text that no test expects, so the caller's QCOMPARE fails and says
    // why. A helper that returns a string cannot use QVERIFY itself.
    if (!QTest::qWaitFor([&] { return !m_window->firmwareJob()->isBusy(); }, Bound))
        return QStringLiteral("the action did not end");
    // Carries out the deletions that the finished action has posted, before the tests look at the
    // window again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_window->statusText();
}

QByteArray TestMainWindowFirmware::cardProgram(int card, quint32 area, int length, const QString& port)
{
    // Addresses device 0 and output 0 of the port, where the tests' cards sit.
    return AdapterTest::peek(m_folder, RigTarget::cardSpace(port, 0, 0, quint16(card)), area, length);
}

// Compares both program areas of every card in m_held with the recorded images. A failing QVERIFY2
// leaves just this helper, so a caller with more steps must ask QTest::currentTestFailed() before
// it goes on.
void TestMainWindowFirmware::checkProgramsUnchanged()
{
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
        // The key goes back into its parts: "COM3|1" gives port COM3 and card 1.
        const QStringList place = it.key().split(QLatin1Char('|'));
        const int c = place.at(1).toInt();
        // The card holds the image with its check bytes, so the recorded plain image gets them
        // before the comparison.
        const QByteArray fpga = FirmwareTest::withCheck(it.value().first);
        const QByteArray mcu = FirmwareTest::withCheck(it.value().second);
        QVERIFY2(cardProgram(c, FirmwareTest::CardFpgaArea, fpga.size(), place.at(0)) == fpga, qPrintable(it.key()));
        QVERIFY2(cardProgram(c, FirmwareTest::CardMcuArea, mcu.size(), place.at(0)) == mcu, qPrintable(it.key()));
    }
}

void TestMainWindowFirmware::flashed(const QStringList& cards, const QByteArray& fpga, const QByteArray& mcu)
{
    for (const QString& card : cards)
        m_held[card] = {fpga, mcu};
}

CabinetControl* TestMainWindowFirmware::addOtherPortCabinet()
{
    ScreenScene* scene = m_window->currentScene();
    // Card 1 on OtherPort has the same index as a card on Port, so mixing up the two ports would
    // write to the wrong one.
    CabinetInfo* record = cabinetRecord(600, 1, CardModel, OtherPort);
    scene->loadCabinets({record});
    // The record served for loading only; from here on the item's own record is used.
    delete record;
    scene->updateScreenData();
    CabinetControl* other = nullptr;
    // The new item is found as the one that placeScreen() did not return. The result is null if
    // loading added none, and callers must check for it.
    for (CabinetControl* item : scene->cabinetsInScene()) {
        if (!m_items.contains(item))
            other = item;
    }
    // Sets the model on the item's own record instead of depending on what loading took over.
    if (other)
        other->getCabinetInfo()->setModelId(CardModel);
    return other;
}

// ---- texts and targets ----------------------------------------------------------

void TestMainWindowFirmware::progressAndSerialTexts_data()
{
    // The serial rows reuse two columns: files is 0 for a failed read and otherwise 1, and index
    // is the number itself. Their percent is not used.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");

    // The file index counts from zero and the text from one, so index 1 reads as file 2. The
    // percentage is cut off, not rounded: 49.9 gives 49%.
    QTest::newRow("read-back, 49.9 % truncated")
        << "read" << 3 << 1 << 49.9 << QStringLiteral("固件程序共3个文件，当前回读第2个，回读进度：49%");
    QTest::newRow("upgrade, first file done")
        << "upgrade" << 2 << 0 << 100.0 << QStringLiteral("固件程序共2个文件，当前升级第1个，升级进度：100%");
    // Not-a-number has to come out as 0% and not as whatever the conversion to an integer would
    // give.
    QTest::newRow("upgrade, broken percentage")
        << "upgrade" << 1 << 0 << qQNaN() << QStringLiteral("固件程序共1个文件，当前升级第1个，升级进度：0%");
    // The serial number is shown as hexadecimal in capitals: 1715004 is 0x1A2B3C.
    QTest::newRow("serial 1715004") << "serial" << 1 << 1715004 << 0.0 << QStringLiteral("1A2B3C");
    QTest::newRow("serial 0") << "serial" << 1 << 0 << 0.0 << QStringLiteral("0");
    // The number is shown unsigned, so -1 becomes eight F digits and not a minus sign.
    QTest::newRow("serial with the top bit") << "serial" << 1 << -1 << 0.0 << QStringLiteral("FFFFFFFF");
    QTest::newRow("serial read failed") << "serial" << 0 << 1715004 << 0.0 << QStringLiteral("----");
}

void TestMainWindowFirmware::progressAndSerialTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, files);
    QFETCH(int, index);
    QFETCH(double, percent);
    QFETCH(QString, text);
    st_updataProcess p;
    p.fileCount = files;
    p.currentFileIndex = index;
    p.percent = percent;
    if (kind == QLatin1String("read"))
        QCOMPARE(FirmwareTexts::readBackProgressText(p), text);
    else if (kind == QLatin1String("upgrade"))
        QCOMPARE(FirmwareTexts::upgradeProgressText(p), text);
    else
        QCOMPARE(FirmwareTexts::serialNumberText(files != 0, index), text);
}

void TestMainWindowFirmware::upgradeTargetsOnePerCard_data()
{
    // The cabinets are created while the rows are built and deleted by the test function when it
    // runs its row.
    QTest::addColumn<QList<CabinetInfo*>>("cabinets");
    QTest::addColumn<QList<load_DeviceBase>>("targets");

    // Each cabinet's own card, never all the cards of its device.
    QTest::newRow("two cabinets of one device")
        << QList<CabinetInfo*>{wired(Port, 0, 0), wired(Port, 0, 1)}
        << QList<load_DeviceBase>{target(Port, 0, 0, CardModel), target(Port, 0, 1, CardModel)};
    // Card 2 of device 1 is wired to two cabinets and must be listed once. The targets keep the
    // order in which the cabinets first name them: device 1 card 2, then device 0 card 3.
    QTest::newRow("two devices, one card twice")
        << QList<CabinetInfo*>{wired(Port, 1, 2), wired(Port, 0, 3), wired(Port, 1, 2)}
        << QList<load_DeviceBase>{target(Port, 1, 2, CardModel), target(Port, 0, 3, CardModel)};
    // Device and card are equal on both ports, so the port has to take part in telling cards
    // apart.
    QTest::newRow("same index on two ports")
        << QList<CabinetInfo*>{wired(Port, 0, 0), wired(QStringLiteral("COM4"), 0, 0)}
        << QList<load_DeviceBase>{target(Port, 0, 0, CardModel), target(QStringLiteral("COM4"), 0, 0, CardModel)};
    QTest::newRow("unwired cabinets add none") << QList<CabinetInfo*>{wired(Port, 0, -1), wired(Port, 0, 1)}
                                               << QList<load_DeviceBase>{target(Port, 0, 1, CardModel)};
    QTest::newRow("only unwired") << QList<CabinetInfo*>{wired(Port, 0, -1)} << QList<load_DeviceBase>{};
}

void TestMainWindowFirmware::upgradeTargetsOnePerCard()
{
    QFETCH(QList<CabinetInfo*>, cabinets);
    QFETCH(QList<load_DeviceBase>, targets);
    const QList<load_DeviceBase> got = FirmwareJob::upgradeTargets(cabinets);
    // Deleted before the first comparison, because a failing QCOMPARE leaves the function. The
    // targets are values and do not need the cabinets any more.
    qDeleteAll(cabinets);
    // Checked ahead of the loop, which uses the same index for both lists.
    QCOMPARE(got.size(), targets.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).commPortName, targets.at(i).commPortName);
        QCOMPARE(int(got.at(i).deviceIndex), int(targets.at(i).deviceIndex));
        QCOMPARE(int(got.at(i).portIndex), int(targets.at(i).portIndex));
        QCOMPARE(int(got.at(i).scannerIndex), int(targets.at(i).scannerIndex));
        QCOMPARE(got.at(i).modelId, targets.at(i).modelId);
    }
}

// ---- through the window ----------------------------------------------------------

void TestMainWindowFirmware::buttonsAreOn()
{
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    int buttons = 0;
    // The names are looked up with findChildren() because four buttons share these three names.
    for (const char* name : {"rightTabRefreshBtn", "rightTabDownloadBtn", "rightTabUploadBtn"}) {
        for (QPushButton* button : frame->findChildren<QPushButton*>(QLatin1String(name))) {
            QVERIFY2(button->isEnabled(), name);
            QVERIFY(!button->toolTip().contains(QStringLiteral("此功能尚未提供")));
            ++buttons;
        }
    }
    // The count guards the loops above, which would pass without checking anything if no button
    // were found.
    QCOMPARE(buttons, 4);
    // A language switch leaves them on.
    m_window->updateLanguage();
    for (QPushButton* button : frame->findChildren<QPushButton*>(QStringLiteral("rightTabUploadBtn")))
        QVERIFY(button->isEnabled());
    QVERIFY2(m_window->failedConnections().isEmpty(), qPrintable(m_window->failedConnections().join(", ")));

    // The upload button reaches the window: with nothing selected it says so.
    m_window->currentScene()->clearSelection();
    // Goes through the real button. With an empty selection the answer is a refusal, so this shows
    // the connection to the window without starting an upgrade.
    frame->findChild<QPushButton*>(QStringLiteral("rightTabUploadBtn"))->click();
    QCOMPARE(m_window->statusText(), QStringLiteral("未选中要升级固件程序的箱体"));
}

void TestMainWindowFirmware::versionsOfTheRigsCard()
{
    select(m_window->currentScene(), {m_items.at(1)});
    MonitorFileProbe probe;
    trigger(m_window.get(), Action::Versions);
    // Checked before the event loop has run again: the wait dialog must be up as soon as the
    // action has started.
    QVERIFY(m_window->processingDialog()->isVisible());
    QCOMPARE(m_window->processingDialog()->text(), QStringLiteral("正在回读接收卡固件版本信息，请稍侯..."));

    QCOMPARE(finish(), QStringLiteral("固件程序版本信息回读成功"));
    QCOMPARE(m_window->statusColor(), QColor(230, 230, 230));
    QVERIFY(!m_window->processingDialog()->isVisible());
    const QList<ScannerBoardFirmwareInfo> expected = {
        ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("V1.0.0.1"), QStringLiteral("old FPGA")),
        ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("V1.0.a.2"), QStringLiteral("old MCU"))};
    // The result has to reach the cabinet's own record as well as the rows shown in the frame
    // below.
    QCOMPARE(m_items.at(1)->getCabinetInfo()->getFirmwareInfo(), expected);
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    QCOMPARE(frame->programRows().size(), 2);
    QVERIFY(!frame->programVersionText().isEmpty());
    // Exactly one stop and one resume, in this order. A missing resume would leave the monitor
    // server paused, and a second pair would mean that the action paused it twice.
    QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
}

void TestMainWindowFirmware::serialNumberOfTheRigsCard()
{
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    for (int card = 0; card < CardCount; ++card) {
        select(m_window->currentScene(), {m_items.at(card)});
        // Made anew in each round, so the commands of one card's read are not counted with those
        // of the next.
        MonitorFileProbe probe;
        // Accepts one warning of any text and also demands it: Qt Test fails the test if an
        // ignored message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        trigger(m_window.get(), Action::Serial);
        QCOMPARE(finish(), QStringLiteral("接收卡序列号回读成功"));
        // Each card answers with its own number, so a read sent to the wrong card is noticed: card
        // 0 gives 2B3C and card 1 gives 2B3D.
        QCOMPARE(frame->serialNumberText(), QString::number(0x2B3C + card, 16).toUpper());
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
}

void TestMainWindowFirmware::silentCardEndsTheReadAndResumes_data()
{
    // The tag names the request that the rig leaves unanswered. The version read has two such
    // steps, and silence at either must end in the same message.
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("message");

    QTest::newRow("versions, FPGA step") << Action::Versions << "FPGA_Info"
                                         << QStringLiteral("固件程序版本信息回读失败");
    QTest::newRow("versions, MCU step") << Action::Versions << "Mcu_info" << QStringLiteral("固件程序版本信息回读失败");
    QTest::newRow("serial number") << Action::Serial << "ScannerBoardSerialNumber"
                                   << QStringLiteral("接收卡序列号回读失败");
    QTest::newRow("program read-back") << Action::ReadBack << "readPackData_Start"
                                       << QStringLiteral("接收卡固件程序回读失败");
}

void TestMainWindowFirmware::silentCardEndsTheReadAndResumes()
{
    QFETCH(Action, action);
    QFETCH(QString, tag);
    QFETCH(QString, message);

    CabinetInfo* cabinet = m_items.at(0)->getCabinetInfo();
    // Values from an earlier read are put in place first. The checks at the end can then tell a
    // field that was cleared from one that was left alone.
    const QList<ScannerBoardFirmwareInfo> before{
        ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("V0"), QStringLiteral("earlier"))};
    cabinet->setFirmwareInfo(before);
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    frame->setSerialNumber(QStringLiteral("1234"));
    FileAnswers answers;
    answers.savePath = m_work.filePath(QStringLiteral("silent/") + QString::fromLatin1(QTest::currentDataTag()));
    // Leaves the first request with this tag unanswered, once. The returned id is positive if the
    // rig has accepted the fault; without that check the row would be testing a healthy card.
    QVERIFY(AdapterTest::armFault(QStringLiteral(R"({"kind": "silence", "select": {"tag": "%1"}, "nth": 1, "count": 1})")
                                      .arg(tag)
                                      .toUtf8())
            > 0);
    select(m_window->currentScene(), {m_items.at(0)});
    MonitorFileProbe probe;
    trigger(m_window.get(), action);
    QCOMPARE(finish(), message);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QVERIFY(!m_window->processingDialog()->isVisible());
    // The resume is expected after a failure just as after a success.
    QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    // A failed version read clears the old list, so that earlier versions do not pass for the
    // card's present ones. The other two actions have no business with the list and must keep it.
    if (action == Action::Versions)
        QVERIFY(cabinet->getFirmwareInfo().isEmpty());
    else
        QCOMPARE(cabinet->getFirmwareInfo(), before);
    if (action == Action::Serial)
        QCOMPARE(frame->serialNumberText(), QStringLiteral("----"));
    // V1.0.a.2 is the version of the old MCU program. No entry of that name may appear below the
    // save path, as nothing was read.
    if (action == Action::ReadBack)
        QVERIFY(!QFileInfo::exists(answers.savePath + QStringLiteral("/V1.0.a.2")));
}

void TestMainWindowFirmware::upgradeThenReadBackGivesTheFlashedImage()
{
    const QString package = m_work.filePath(QStringLiteral("package"));
    // The two images have different versions, names and sizes, so a program written to the wrong
    // area cannot go unnoticed.
    const QByteArray fpga = FirmwareTest::programImage(3001, QByteArray::fromHex("02000001"), "new FPGA", 11);
    const QByteArray mcu = FirmwareTest::programImage(1101, QByteArray::fromHex("02000002"), "new MCU", 61);
    QVERIFY(FirmwareTest::writePackage(package, FirmwareTest::cardPackage(),
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    FileAnswers answers;
    answers.folder = package;
    QStringList progress;
    // Samples the dialog's text every millisecond while finish() runs the event loop, and keeps
    // each text that differs from the one before. Some steps may still pass between two samples,
    // so the test asks for the last text and for a common beginning of all the others, not for a
    // full sequence.
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        const QString text = m_window->processingDialog()->text();
        if (m_window->processingDialog()->isVisible() && (progress.isEmpty() || progress.last() != text))
            progress << text;
    });
    sampler.start(1);

    // Both cabinets of the sending card: its cards are upgraded once.
    select(m_window->currentScene(), {m_items.at(0), m_items.at(1)});
    {
        MonitorFileProbe probe;
        // The chooser is answered inside this call, so its question can be checked at once; the
        // writing goes on until finish().
        trigger(m_window.get(), Action::Upgrade);
        QCOMPARE(answers.questions, QList<ModalSeam::FileKind>{ModalSeam::FileKind::Directory});
        QCOMPARE(finish(), QStringLiteral("接收卡固件程序更新成功：已写入2张接收卡（COM3 1-1-1, COM3 1-1-2）"));
        QCOMPARE(m_window->statusColor(), QColor(230, 230, 230));
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    sampler.stop();
    QVERIFY(!m_window->processingDialog()->isVisible());
    QVERIFY2(progress.contains(QStringLiteral("固件程序共2个文件，当前升级第2个，升级进度：100%")),
             qPrintable(progress.join(QLatin1Char('\n'))));
    for (const QString& line : qAsConst(progress))
        QVERIFY2(line.startsWith(QStringLiteral("固件程序共2个文件，当前升级第")), qPrintable(line));
    // The new images are recorded first. The check then covers both the written cards and the
    // neighbours behind the other port.
    flashed({held(Port, 0), held(Port, 1)}, fpga, mcu);
    checkProgramsUnchanged();

    // The read-back of card 1 returns the flashed images as the package's files.
    const QString saved = m_work.filePath(QStringLiteral("readback/card1"));
    // The same answerer goes on to serve the save question, so the earlier question and the texts
    // collected so far are cleared.
    answers.savePath = saved;
    answers.questions.clear();
    progress.clear();
    sampler.start(1);
    select(m_window->currentScene(), {m_items.at(1)});
    {
        MonitorFileProbe probe;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        trigger(m_window.get(), Action::ReadBack);
        QCOMPARE(answers.questions, QList<ModalSeam::FileKind>{ModalSeam::FileKind::Save});
        QCOMPARE(finish(), QStringLiteral("接收卡固件程序回读成功"));
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    sampler.stop();
    QVERIFY(!progress.isEmpty());
    for (const QString& line : qAsConst(progress))
        QVERIFY2(line.startsWith(QStringLiteral("固件程序共2个文件，当前回读第")), qPrintable(line));
    const QString fpgaFile = fileEndingWith(saved, QStringLiteral("card1_FPGA.dat"));
    const QString mcuFile = fileEndingWith(saved, QStringLiteral("card1_MCU.dat"));
    QVERIFY(!fpgaFile.isEmpty() && !mcuFile.isEmpty());
    // Compared with the card's memory first and then with the image from the package. The two
    // extra bytes are the check that withCheck() adds.
    QCOMPARE(decrypted(fpgaFile), cardProgram(1, FirmwareTest::CardFpgaArea, fpga.size() + 2));
    QCOMPARE(decrypted(fpgaFile), FirmwareTest::withCheck(fpga));
    QCOMPARE(decrypted(mcuFile), FirmwareTest::withCheck(mcu));
}

void TestMainWindowFirmware::readBackOnAFullDiskKeepsThePackageBefore_data()
{
    QTest::addColumn<bool>("roomForThePlainImage");
    QTest::newRow("no room") << false;
    // The first program's plain image is written; its encrypted copy,
    // made beside it, finds the disk full.
    QTest::newRow("room for the first plain image only") << true;
}

// A read-back through the window again into the same package on a full
// disk: the status line says it failed and the package before is byte for
// byte kept. The files a killed read-back left staged there are swept up at
// the next read-back into that folder, which fails too.
void TestMainWindowFirmware::readBackOnAFullDiskKeepsThePackageBefore()
{
    QFETCH(bool, roomForThePlainImage);
    FullDisk disk;
    QVERIFY(disk.isValid());
    FileAnswers answers;
    answers.savePath = disk.filePath(QStringLiteral("card1"));
    // Maps each file's relative path to its bytes. Hidden files and subfolders are included, so
    // staged files left behind would make a later snapshot differ from the first.
    const auto snapshot = [&answers] {
        QMap<QString, QByteArray> files;
        QDirIterator it(answers.savePath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(answers.savePath).relativeFilePath(path), FullDisk::bytesOf(path));
        }
        return files;
    };
    select(m_window->currentScene(), {m_items.at(1)});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    // The first read-back runs with room on the disk and makes the package that the later ones
    // must not damage.
    trigger(m_window.get(), Action::ReadBack);
    QCOMPARE(finish(), QStringLiteral("接收卡固件程序回读成功"));
    const QMap<QString, QByteArray> before = snapshot();
    // The two program files and the description, Config.xml.
    QCOMPARE(before.size(), 3);

    if (roomForThePlainImage) {
        // The card's programs are as before, so is the first plain image.
        const QByteArray plain = decrypted(fileEndingWith(answers.savePath, QStringLiteral("card1_MCU.dat")));
        // An empty image would make fillLeaving() leave no room, and this row would repeat the
        // other one.
        QVERIFY(!plain.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be encrypted")));
        // Leaves exactly the size of the plain image. Writing that one succeeds and the encrypted
        // copy beside it is the first to fail.
        disk.fillLeaving(plain.size());
    } else {
        disk.fill();
    }
    // The second read-back starts from the button itself, so the whole way from the click to the
    // status line is covered.
    auto* download = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame()->findChild<QPushButton*>(
        QStringLiteral("rightTabDownloadBtn"));
    QVERIFY(download && download->isEnabled());
    QTest::mouseClick(download, Qt::LeftButton);
    const QString full = finish();
    // Released before the checks, because a failing one leaves the function.
    disk.release();
    // Where the file size limit stands in for the full disk, the monitor
    // server's command file could not take the stop either.
    const QString failed = QStringLiteral("接收卡固件程序回读失败");
    const QString unpaused = failed + QStringLiteral("  ") + MonitorServerPause::notPausedText();
    // The condition groups as (tmpfs or room) ? failed : unpaused. On a tmpfs, or with room for
    // one image, the command file can still be written and the text is the plain failure.
    // Otherwise the text also says that the monitor server was not paused.
    QCOMPARE(full, disk.isTmpfs() || roomForThePlainImage ? failed : unpaused);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QCOMPARE(snapshot(), before);
    if (roomForThePlainImage)
        return;

    // All files of the package share one folder, so any key of the snapshot leads to it.
    const QString package = QFileInfo(answers.savePath + QLatin1Char('/') + before.firstKey()).path();
    // Puts in place what an interrupted read-back would have left: staged copies of a program file
    // and of the description.
    for (const QString& name : {QStringLiteral("card1_FPGA.dat.new"), QStringLiteral("Config.xml.new")})
        QVERIFY(SafeFile::write(package + QLatin1Char('/') + name, QByteArray(5000, 'k')));
    QString swept;
    // Writing fails during this read-back, so it cannot succeed; clearing away the old staged
    // files does not depend on writing.
    QVERIFY(FullDisk::whileWritesFail([&] {
        trigger(m_window.get(), Action::ReadBack);
        swept = finish();
    }));
    QCOMPARE(swept, unpaused);
    // Equal to the first snapshot means two things here: the package is untouched and both staged
    // files are gone.
    QCOMPARE(snapshot(), before);
}

// The receiving card's parameters read by the cabinet's context menu into
// an earlier file on a full disk (its scratch folder there too): the status
// line says the read failed, and the file before is byte for byte kept.
void TestMainWindowFirmware::cardParametersOnAFullDiskKeepTheFile()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    const QByteArray scratch = qgetenv("TMPDIR");
    // Puts the scratch folder on the small disk as well, so that filling it affects the temporary
    // files and the target alike.
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    // Runs on every way out, including a failed check, so later tests get their scratch folder
    // back. It is declared after the disk and so runs before the disk is removed.
    const auto restore = qScopeGuard([&scratch] {
        if (scratch.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", scratch);
    });
    FileAnswers answers;
    answers.savePath = disk.filePath(QStringLiteral("card1.rcfgx"));
    select(m_window->currentScene(), {m_items.at(1)});
    m_window->currentScene()->slot_readCabinetPara();
    // finish() watches the firmware job; this read is followed by its status text instead.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusText(), QStringLiteral("读取参数成功"), Bound);
    QCOMPARE(answers.questions, QList<ModalSeam::FileKind>{ModalSeam::FileKind::Save});
    const QByteArray before = FullDisk::bytesOf(answers.savePath);
    // "PK" opens a ZIP archive. This makes sure that the file to be protected is a real result and
    // not an empty one.
    QVERIFY(before.startsWith("PK"));

    disk.fill();
    m_window->currentScene()->slot_readCabinetPara();
    // The line still shows the success of the first read, so the wait ends when the second read
    // has replaced it.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusText(), QStringLiteral("读取参数失败"), Bound);
    disk.release();
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QCOMPARE(FullDisk::bytesOf(answers.savePath), before);
    // Neither staged nor scratch files may remain on the disk after the failure.
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

// Cabinets of sending cards behind two communication ports: their cards
// behind both take the package before the upgrade reports success, and
// their neighbours on the same outputs keep their programs.
void TestMainWindowFirmware::upgradeReachesTheCardsBehindEveryPort()
{
    const QString package = m_work.filePath(QStringLiteral("twoports"));
    const QByteArray fpga = FirmwareTest::programImage(3100, QByteArray::fromHex("02000101"), "both FPGA", 21);
    const QByteArray mcu = FirmwareTest::programImage(1200, QByteArray::fromHex("02000102"), "both MCU", 71);
    QVERIFY(FirmwareTest::writePackage(package, FirmwareTest::cardPackage(),
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    CabinetControl* other = addOtherPortCabinet();
    QVERIFY(other);

    FileAnswers answers;
    answers.folder = package;
    // One card on each port. The second has index 1, so the two targets differ in both port and
    // card.
    select(m_window->currentScene(), {m_items.at(0), other});
    {
        MonitorFileProbe probe;
        trigger(m_window.get(), Action::Upgrade);
        QCOMPARE(finish(), QStringLiteral("接收卡固件程序更新成功：已写入2张接收卡（COM3 1-1-1, COM4 1-1-2）"));
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    QVERIFY(!m_window->processingDialog()->isVisible());
    // Just the two chosen cards are recorded as new. Card 1 on COM3 and card 0 on COM4 are then
    // checked against their earlier images.
    flashed({held(Port, 0), held(OtherPort, 1)}, fpga, mcu);
    checkProgramsUnchanged();
}

// A chosen card that takes the package but does not answer the check after
// its port's load is named, and the upgrade fails. A chosen card that does
// not answer at all is found before anything is written: its model cannot
// be read, and no card is written. Once the card answers, the same upgrade
// is one success, with one program-information read per chosen card on the
// wire; the cards beside them keep their programs throughout.
void TestMainWindowFirmware::unansweredCardFailsTheUpgrade_data()
{
    // The fault's target reads port|device|output|card, counted from zero: "COM3|0|0|1" is the
    // card that the message calls COM3 1-1-2. No number of times is given, so the fault holds
    // until it is disarmed.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("twoPorts");
    QTest::addColumn<QStringList>("taken"); // the cards that take the package, "port|card"
    QTest::addColumn<QString>("message");

    // This silence affects only the read of the FPGA information. The card still takes the
    // package, so it appears in the message both as unanswered and as written.
    QTest::newRow("card silent at the check")
        << R"({"kind": "silence", "select": {"target": "COM3|0|0|1", "tag": "FPGA_Info"}})" << false
        << QStringList{QStringLiteral("COM3|0"), QStringLiteral("COM3|1")}
        << QStringLiteral(
               "接收卡固件程序更新失败：1张接收卡未应答（COM3 1-1-2）；已写入2张接收卡（COM3 1-1-1, COM3 1-1-2）");
    QTest::newRow("two ports, silent at the check behind the second")
        << R"({"kind": "silence", "select": {"target": "COM4|0|0|1", "tag": "FPGA_Info"}})" << true
        << QStringList{QStringLiteral("COM3|0"), QStringLiteral("COM4|1")}
        << QStringLiteral(
               "接收卡固件程序更新失败：1张接收卡未应答（COM4 1-1-2）；已写入2张接收卡（COM3 1-1-1, COM4 1-1-2）");
    // A dead card answers nothing. The upgrade has to find that out before the first write, so the
    // list of cards that take the package is empty, even for the healthy card beside it.
    QTest::newRow("dead card: its model unknown, nothing written")
        << R"({"kind": "dead", "select": {"target": "COM3|0|0|1"}})" << false << QStringList{}
        << QStringLiteral("接收卡固件程序更新失败：1张接收卡的型号尚未读到，未写入任何接收卡（COM3 1-1-2）");
}

void TestMainWindowFirmware::unansweredCardFailsTheUpgrade()
{
    QFETCH(QString, fault);
    QFETCH(bool, twoPorts);
    QFETCH(QStringList, taken);
    QFETCH(QString, message);
    // Gives each row its own folder and its own images. With equal images, a card flashed in an
    // earlier row could pass for one flashed in this row.
    static int n = 0;
    const QString package = m_work.filePath(QStringLiteral("unanswered%1").arg(++n));
    const QByteArray fpga = FirmwareTest::programImage(3200 + n, QByteArray::fromHex("02000201"), "kept FPGA", 31 + n);
    const QByteArray mcu = FirmwareTest::programImage(1300 + n, QByteArray::fromHex("02000202"), "kept MCU", 81 + n);
    QVERIFY(FirmwareTest::writePackage(package, FirmwareTest::cardPackage(),
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    QList<CabinetControl*> selection{m_items.at(0), m_items.at(1)};
    // The cards that must hold the package at the end, after the repeated upgrade; taken holds
    // those that already have it after the first.
    QStringList chosen{held(Port, 0), held(Port, 1)};
    if (twoPorts) {
        CabinetControl* other = addOtherPortCabinet();
        QVERIFY(other);
        selection = {m_items.at(0), other};
        chosen = QStringList{held(Port, 0), held(OtherPort, 1)};
    }

    // The id is kept because this fault has no end of its own and has to be disarmed by it.
    const qint64 armed = AdapterTest::armFault(fault.toUtf8());
    QVERIFY(armed > 0);
    FileAnswers answers;
    answers.folder = package;
    select(m_window->currentScene(), selection);
    {
        MonitorFileProbe probe;
        trigger(m_window.get(), Action::Upgrade);
        const QString text = finish();
        // Disarmed before the first comparison. A failing QCOMPARE would leave the function and
        // the fault would go on silencing the card in later tests.
        AdapterTest::control(
            QJsonObject{{QStringLiteral("cmd"), QStringLiteral("disarm")}, {QStringLiteral("id"), armed}});
        QCOMPARE(text, message);
        QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
        QVERIFY(!m_window->processingDialog()->isVisible());
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    flashed(taken, fpga, mcu);
    checkProgramsUnchanged();
    // The failure may lie inside checkProgramsUnchanged(), which returns to this point. Going on
    // would hide it behind errors that follow from it.
    if (QTest::currentTestFailed())
        return;

    // The card answers: the same upgrade is one success, and every chosen
    // card is asked once for its FPGA information.
    QVERIFY(AdapterTest::clearRequestLog());
    select(m_window->currentScene(), selection);
    {
        MonitorFileProbe probe;
        trigger(m_window.get(), Action::Upgrade);
        QVERIFY(finish().startsWith(QStringLiteral("接收卡固件程序更新成功：已写入2张接收卡")));
        QCOMPARE(m_window->statusColor(), QColor(230, 230, 230));
        QVERIFY(!m_window->processingDialog()->isVisible());
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    QStringList reads;
    for (const RigLogEntry& entry : AdapterTest::requestLog()) {
        // Keeps the address of each program-information request in the order it was sent, written
        // like the fault's target.
        if (entry.request.tag == QLatin1String("FPGA_Info"))
            reads << QStringLiteral("%1|%2|%3|%4")
                         .arg(entry.request.portName)
                         .arg(entry.request.desAddr)
                         .arg(entry.request.outputPort)
                         .arg(entry.request.cardIndex);
    }
    const QStringList expected = twoPorts ? QStringList{QStringLiteral("COM3|0|0|0"), QStringLiteral("COM4|0|0|1")}
                                          : QStringList{QStringLiteral("COM3|0|0|0"), QStringLiteral("COM3|0|0|1")};
    // The whole list is compared, so a second read of a chosen card fails the test, and so does a
    // read of a neighbour.
    QCOMPARE(reads, expected);
    flashed(chosen, fpga, mcu);
    checkProgramsUnchanged();
}

// A package whose FPGA parts all go to one address (a fault of its
// description): the cards answer every part and keep their FPGA program.
// The check after the load names them with the version they should have
// reported, and the upgrade fails.
void TestMainWindowFirmware::cardKeepingItsVersionFailsTheUpgrade()
{
    const QString package = m_work.filePath(QStringLiteral("stale"));
    const QByteArray fpga = FirmwareTest::programImage(3301, QByteArray::fromHex("02000301"), "stale FPGA", 41);
    const QByteArray mcu = FirmwareTest::programImage(1401, QByteArray::fromHex("02000302"), "stale MCU", 91);
    FirmwareTest::Package description = FirmwareTest::cardPackage();
    // Every FPGA part is written to the same address. The card acknowledges them all, so the fault
    // cannot be seen while writing, only from the version the card reports afterwards.
    description.files[0].addressFixed = true;
    QVERIFY(FirmwareTest::writePackage(package, description,
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    FileAnswers answers;
    answers.folder = package;
    select(m_window->currentScene(), {m_items.at(0), m_items.at(1)});
    QString text;
    {
        MonitorFileProbe probe;
        trigger(m_window.get(), Action::Upgrade);
        text = finish();
        QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    }
    // The expected version comes from the package's image: the bytes 02 00 03 01 read as V2.0.3.1.
    // The cards are also listed as written, since they took every part.
    QCOMPARE(text, QStringLiteral("接收卡固件程序更新失败：2张接收卡的版本不是V2.0.3.1（COM3 1-1-1, COM3 1-1-2）"
                                  "；已写入2张接收卡（COM3 1-1-1, COM3 1-1-2）"));
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    // The MCU image went in whole; the FPGA program is the one before.
    for (int c = 0; c < CardCount; ++c)
        m_held[held(Port, c)].second = mcu;
    // Just the second half of each record, the MCU image, was replaced above, so this check also
    // proves that the old FPGA programs are still in place.
    checkProgramsUnchanged();

    // Again with a sound description: one success, every card holds the package.
    const QString sound = m_work.filePath(QStringLiteral("stale-sound"));
    // The same two images as before; only the description differs, so it alone accounts for the
    // different outcome.
    QVERIFY(FirmwareTest::writePackage(sound, FirmwareTest::cardPackage(),
                                       {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(fpga)},
                                        {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(mcu)}}));
    answers.folder = sound;
    select(m_window->currentScene(), {m_items.at(0), m_items.at(1)});
    {
        MonitorFileProbe probe;
        trigger(m_window.get(), Action::Upgrade);
        QCOMPARE(finish(), QStringLiteral("接收卡固件程序更新成功：已写入2张接收卡（COM3 1-1-1, COM3 1-1-2）"));
    }
    flashed({held(Port, 0), held(Port, 1)}, fpga, mcu);
    checkProgramsUnchanged();
}

void TestMainWindowFirmware::failedUpgradeKeepsTheProgramsAndResumes_data()
{
    // The fault is a keyword that the test function turns into a damaged package or an armed rig;
    // the message is the exact status text.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("silent card") << "silent" << QStringLiteral("接收卡固件程序更新失败；已写入1张接收卡（COM3 1-1-1）");
    QTest::newRow("undecryptable program file")
        << "undecryptable" << QStringLiteral("接收卡固件程序更新失败：程序文件MCU.dat无法解密，未写入任何接收卡");
    QTest::newRow("corrupt description") << "corrupt" << QStringLiteral("当前选择路径文件为空或者路径有误");
    QTest::newRow("empty folder") << "empty" << QStringLiteral("当前选择路径文件为空或者路径有误");
    QTest::newRow("package of another model") << "model" << QStringLiteral("当前选择程序包不匹配");
}

void TestMainWindowFirmware::failedUpgradeKeepsTheProgramsAndResumes()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    static int n = 0;
    const QString package = m_work.filePath(QStringLiteral("broken%1").arg(++n));
    // One image serves as both files and carries a version that no other test uses, so a trace of
    // it on a card could come only from here.
    const QByteArray never = FirmwareTest::programImage(2000, QByteArray::fromHex("09000001"), "never", 77);
    if (fault == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(package));
    } else {
        // A complete package is written first, and the rows for broken files then overwrite one
        // file in it. Everything else in the package stays valid, so the damaged file is what
        // causes the failure.
        QVERIFY(FirmwareTest::writePackage(
            package, FirmwareTest::cardPackage(fault == QLatin1String("model") ? QStringLiteral("4101")
                                                                              : QStringLiteral("4509")),
            {{QStringLiteral("FPGA.dat"), FirmwareTest::withCheck(never)},
             {QStringLiteral("MCU.dat"), FirmwareTest::withCheck(never)}}));
    }
    if (fault == QLatin1String("undecryptable"))
        QVERIFY(FirmwareTest::writeFile(package + QStringLiteral("/MCU.dat"), QByteArray(100, 'u')));
    if (fault == QLatin1String("corrupt"))
        QVERIFY(FirmwareTest::writeFile(package + QStringLiteral("/Config.xml"), QByteArray("<DataPackage><FileInfo>")));
    // Two data parts are answered and the third is not, so the failure comes in the middle of the
    // transfer and not at its start.
    if (fault == QLatin1String("silent"))
        QVERIFY(AdapterTest::armFault(R"({"kind": "silence", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})")
                > 0);

    FileAnswers answers;
    answers.folder = package;
    select(m_window->currentScene(), {m_items.at(0)});
    MonitorFileProbe probe;
    trigger(m_window.get(), Action::Upgrade);
    QCOMPARE(finish(), message);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QVERIFY(!m_window->processingDialog()->isVisible());
    // Even a package that is turned down after the choice goes through one stop and one resume.
    QCOMPARE(probe.commands(), (QStringList{Stop, Resume}));
    checkProgramsUnchanged();
}

// A cabinet whose card the hardware's read-back did not name (its model
// unknown): the read-back asks the card for its model, as an upgrade does,
// and reads it like any card of a model with read-back.
void TestMainWindowFirmware::readBackAsksTheModelOfACardNotReadYet()
{
    CabinetInfo* cabinet = m_items.at(1)->getCabinetInfo();
    // -1 stands for a model that has not been read. Without asking the card, the read-back could
    // not tell whether the model supports it.
    cabinet->setModelId(-1);
    select(m_window->currentScene(), {m_items.at(1)});
    FileAnswers answers;
    answers.savePath = m_work.filePath(QStringLiteral("unread-model/card1"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    trigger(m_window.get(), Action::ReadBack);
    QCOMPARE(finish(), QStringLiteral("接收卡固件程序回读成功"));
    QCOMPARE(answers.questions, QList<ModalSeam::FileKind>{ModalSeam::FileKind::Save});
    // Compares the low 16 bits only, so anything the stored value holds above them does not matter
    // here.
    QCOMPARE(cabinet->getModelId() & 0xFFFF, CardModel);
    const QString mcuFile = fileEndingWith(answers.savePath, QStringLiteral("card1_MCU.dat"));
    QVERIFY(!mcuFile.isEmpty());
    // Uses the recorded image and not a fixed one, because the card holds whatever the tests
    // before this one have written.
    QCOMPARE(decrypted(mcuFile), FirmwareTest::withCheck(m_held.value(held(Port, 1)).second));
    checkProgramsUnchanged();
}

void TestMainWindowFirmware::refusedActionsStartNothing_data()
{
    QTest::addColumn<Action>("action");
    // Indexes into m_items; item 2 is the cabinet without wiring.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("message");

    const QList<int> none;
    const QList<int> two{0, 1};
    const QList<int> unwired{2};
    QTest::newRow("versions, none") << Action::Versions << none << CardModel
                                    << QStringLiteral("未选中要回读固件程序版本信息的箱体");
    QTest::newRow("versions, two") << Action::Versions << two << CardModel
                                   << QStringLiteral("固件程序版本信息回读只支持单个箱体操作");
    QTest::newRow("versions, unwired") << Action::Versions << unwired << CardModel
                                       << QStringLiteral("所选箱体未连线，不能进行固件操作");
    QTest::newRow("read-back, none") << Action::ReadBack << none << CardModel
                                     << QStringLiteral("未选中要回读固件程序的箱体");
    QTest::newRow("read-back, two") << Action::ReadBack << two << CardModel
                                    << QStringLiteral("固件程序回读只支持单个箱体操作");
    // The one row whose cabinet is wired and alone in the selection, so the model is the only
    // ground for refusal.
    QTest::newRow("read-back, model without read-back") << Action::ReadBack << QList<int>{0} << 0x4101
                                                        << QStringLiteral("当前接收卡不支持固件程序回读");
    QTest::newRow("read-back, unwired") << Action::ReadBack << unwired << CardModel
                                        << QStringLiteral("所选箱体未连线，不能进行固件操作");
    QTest::newRow("serial, none") << Action::Serial << none << CardModel << QStringLiteral("未选中箱体");
    QTest::newRow("serial, two") << Action::Serial << two << CardModel << QStringLiteral("当前操作只支持单个箱体");
    QTest::newRow("serial, unwired") << Action::Serial << unwired << CardModel
                                     << QStringLiteral("所选箱体未连线，不能进行固件操作");
    QTest::newRow("upgrade, none") << Action::Upgrade << none << CardModel
                                   << QStringLiteral("未选中要升级固件程序的箱体");
    QTest::newRow("upgrade, unwired") << Action::Upgrade << unwired << CardModel
                                      << QStringLiteral("所选箱体未连线，不能进行固件操作");
}

void TestMainWindowFirmware::refusedActionsStartNothing()
{
    QFETCH(Action, action);
    QFETCH(QList<int>, selected);
    QFETCH(int, model);
    QFETCH(QString, message);

    QList<CabinetControl*> items;
    for (int i : selected) {
        items << m_items.at(i);
        // Set on the selected cabinets just before the action; the window is new for each row, so
        // the next one is not affected.
        m_items.at(i)->getCabinetInfo()->setModelId(model);
    }
    select(m_window->currentScene(), items);
    FileAnswers answers;
    MonitorFileProbe probe;
    trigger(m_window.get(), action);
    // Read without finish(): a refusal is decided inside the call, and the job must not have
    // started.
    QCOMPARE(m_window->statusText(), message);
    QCOMPARE(m_window->statusColor(), QColor(240, 70, 70));
    QVERIFY(!m_window->firmwareJob()->isBusy());
    QVERIFY(!m_window->processingDialog()->isVisible());
    // The refusal must come before the chooser, so that nobody is asked for a folder in vain.
    QVERIFY(answers.questions.isEmpty());
    // Lets the link come to rest first, so that a request or a command sent with a delay would
    // still be seen by the checks below.
    QVERIFY(AdapterTest::settleLink(DeviceDataAdapter::getInstance(), Bound));
    // The file still holds the marker now, and the next check makes sure that nothing was written
    // and replaced in between.
    QCOMPARE(probe.now(), Marker);
    QVERIFY(probe.commands().isEmpty());
}

void TestMainWindowFirmware::cancelledChooserStartsNothing_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("upgrade of two cabinets") << Action::Upgrade << QList<int>{0, 1};
    QTest::newRow("read-back") << Action::ReadBack << QList<int>{1};
}

void TestMainWindowFirmware::cancelledChooserStartsNothing()
{
    QFETCH(Action, action);
    QFETCH(QList<int>, selected);
    QList<CabinetControl*> items;
    for (int i : selected)
        items << m_items.at(i);
    select(m_window->currentScene(), items);
    // A known text is put into the status line, to show that cancelling leaves the line as it was
    // instead of reporting a failure.
    m_window->setStatusBarMsg(QStringLiteral("before"), false);
    FileAnswers answers; // answers "cancelled"
    MonitorFileProbe probe;
    trigger(m_window.get(), action);
    // One question proves that the action got as far as the chooser. Without it, a refusal for
    // another reason would pass as a cancellation.
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY(!m_window->firmwareJob()->isBusy());
    QCOMPARE(m_window->statusText(), QStringLiteral("before"));
    QVERIFY(AdapterTest::settleLink(DeviceDataAdapter::getInstance(), Bound));
    QCOMPARE(probe.now(), Marker);
    QVERIFY(probe.commands().isEmpty());
    checkProgramsUnchanged();
}

// The main window needs the QApplication that this macro sets up. As the test class is defined in
// this source file, its moc output is included below.
QTEST_MAIN(TestMainWindowFirmware)
#include "tst_mainwindow_firmware.moc"
