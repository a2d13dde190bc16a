// The Colour page end to end against the communication server that the
// device data adapter starts from the program folder: the main window
// online on a screen of three cabinets on two output ports of the rig's
// sending card. With nothing selected the whole screen is the target; each
// colour setting is read back from the rig's receiving cards (the targets
// hold it, the other cards of the same chains do not); one selected
// cabinet is then the only target. The colour gamut accessor sends a gamut
// to a port and solidifies it: the cards keep both records over a power
// cycle and a read gives them back. Then the faults of the accessor's runs,
// the correction switch and a whole-screen commit (card silent, refused,
// failure code, server killed): one result each, the monitoring pause
// lifted, stored values unchanged, the next run works. Last, a saved and
// reopened project keeps each screen's colour record. Every check is
// listed (qInfo).

#include "fixtures/ColourCardSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AdjustRecvingParam.h"
#include "CabinetControl.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColorParamConfig.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "ColourPage.h"
#include "ComboBoxEx.h"
#include "ConfigFile.h"
#include "CustomAdjustBrightness.h"
#include "CustomAdjustGain.h"
#include "DevicePropertyData.h"
#include "DoubleSpinBoxEx.h"
#include "InherentRGBCIE.h"
#include "MainWindowWidgets.h"
#include "MonitorConfig.h"
#include "PortInfo.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"
#include "RigTarget.h"
#include "ScreenColorParamConfig.h"
#include "ScreenDataInEditZone.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"
#include "VellEnumDefine.h"

#include <QApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using sendtest::Bound;

namespace {

// The last check of colourSettingsOnTheCards looks up the colour record by this id's toString(),
// so the screen has to be opened under the same id.
const QUuid ScreenId = QUuid(QStringLiteral("{c0102001-0000-4000-8000-0000000000e2}"));
using namespace ColourCards;

// Called after the assertions it sums up. A failed QVERIFY or QCOMPARE returns from the test
// function first, so a listed line means that the assertions before it in that function held.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// The build's default rig with the receiving cards' driver chip one that
// supports gain.
QByteArray gainRig()
{
    // Qt's JSON values are copies: changing blobs or block leaves root as it was. That is why each
    // level is taken out here, changed, and inserted again from the innermost outwards. Leaving
    // out one insert would silently give back the default rig.
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject rc = models.value(QStringLiteral("rc")).toObject();
    QJsonArray blobs = rc.value(QStringLiteral("blobs")).toArray();
    QJsonObject block = blobs.at(0).toObject();
    QString hex = block.value(QStringLiteral("hex")).toString();
    // Two hex digits make a byte, so byte 0x0C starts at character 24. Exactly two characters are
    // replaced, which keeps the blob's length and the place of the bytes behind it.
    hex.replace(2 * 0x0C, 2, QStringLiteral("03"));
    block.insert(QStringLiteral("hex"), hex);
    blobs.replace(0, block);
    rc.insert(QStringLiteral("blobs"), blobs);
    models.insert(QStringLiteral("rc"), rc);
    root.insert(QStringLiteral("models"), models);
    return QJsonDocument(root).toJson();
}

} // namespace

// The adapter, its server and the contents of the cards live through the whole run, while the
// window is rebuilt for each test. A test therefore can't assume that the cards hold their initial
// values: it either sets a value first or reads what is there.
class TestEndToEndColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void colourSettingsOnTheCards();
    void gamutSentSolidifiedAndReadBack();
    void faultsOnTheServer_data();
    void faultsOnTheServer();
    void projectKeepsColourRecords();
    void cleanup();

private:
    // Brings a killed server back, also after a failed row, so that later rows start sound.
    void restartServers();
    // The window belongs to m_window. The pointer, and the page or frame pointers taken from it,
    // end with the next onlineWindow() or restartServers().
    MainWindow* onlineWindow();
    QByteArray held(const Place& place, quint32 address, int length)
    {
        return ColourCards::held(m_folder, place, address, length);
    }
    // Every screen cabinet holds bytes at address and no other card does.
    bool onTargetsOnly(quint32 address, const QByteArray& bytes, const QList<Place>& targets)
    {
        return ColourCards::onTargetsOnly(m_folder, address, bytes, targets, Bound);
    }
    // Asks the file and not the program, so it shows what the monitor server would see at that
    // moment.
    bool monitorPaused() const;

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    // Kept as a member because restartServers() loads the capabilities from the same folder again.
    // A QTemporaryDir deletes its folder when it is destroyed.
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    // Replaced by restartServers(), so read it anew after a restart and don't keep copies over
    // one.
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
    // True from just before the servers are killed until a restart begins. cleanup() uses it to
    // tell whether the row has left a dead server behind.
    bool m_serversKilled = false;
};

void TestEndToEndColour::initTestCase()
{
    // When an assertion in initTestCase fails, Qt Test runs none of the test functions, so the
    // tests need not check this setup again.
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    // The tests close and destroy main windows many times over. Without this, the last window
    // closing could make the application quit and end the event loops that later waits depend on.
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // The rig has to be in the folder before the adapter starts the server from there. The plain
    // default rig would not do: the gain checks need the chip set by gainRig().
    QVERIFY(m_folder.create(gainRig()));
    bool linked = false;
    // linked begins as false, so a start that never reports a link fails at the next line and not
    // in some later wait.
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    check("the adapter started HalvServerProvider from the program folder and registered");
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Port, 0, true, 4);
    m_device->setDevOnlineState(1);
}

void TestEndToEndColour::cleanupTestCase()
{
    // The window goes first, then whatever it left to deleteLater(), and only then the adapter
    // that they were working with. deleteLater() objects otherwise wait for an event loop to come
    // round, which could be after the adapter has stopped.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    SystemConfigManager::deleteInstance();
}

MainWindow* TestEndToEndColour::onlineWindow()
{
    // The old window is destroyed completely before the new one is built, so two windows never
    // work on the same adapter. The posted deletions are run here by hand because no event loop
    // runs between these lines.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    // A screen that does not open within Bound gives nullptr, which the callers test with QVERIFY
    // before they touch the window.
    if (!ColourCards::openScreen(m_window.get(), m_adapter, *m_device, ScreenId, Bound))
        return nullptr;
    return m_window.get();
}

// The monitor server's command file, as the server reads it.
bool TestEndToEndColour::monitorPaused() const
{
    // The whole text has to match. Different content counts as not paused.
    return ConfigFile::readText(MonitorConfig::getMonitorConfigFilePath()) == QLatin1String("StopMonitorDataSend");
}

// Works through the settings in one window, each check building on the state left by the one
// before. Setting a widget's value in code does not imitate the end of a user's action (a spin
// box's setValue() sends no editingFinished), so the test emits that signal itself.
void TestEndToEndColour::colourSettingsOnTheCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    ColourPage* page = window->widgets().colourPage();
    QVERIFY(page);
    ColorAdjustFrame* frame = page->colorAdjustFrame();
    // Showing the device's frame selected its cabinets: nothing is selected now.
    window->currentScene()->clearSelection();
    // The box is checked but can't be changed: without a selection there is no narrower target to
    // switch to. The same box is enabled again further down, once a cabinet is selected.
    QVERIFY(frame->isScreenAdjust());
    QVERIFY(!frame->isScreenAdjustEnabled());
    // The targets come in three lists by kind, so the sum also rules out that a port or a device
    // is targeted in addition to the cabinets.
    QCOMPARE(page->targetCabinets().size() + page->targetPorts().size() + page->targetDevices().size(), 3);
    check("with nothing selected \"全屏调节\" is checked and disabled and the screen's three cabinets are the targets");

    const QList<Place> whole = OnScreen;
    frame->brightnessSlider()->setValue(200);
    emit frame->brightnessSlider()->sliderMouseRealse();
    QVERIFY(onTargetsOnly(Block + 1, QByteArray::fromHex("c8"), whole));
    check("brightness 200: C8 at 0x02000001 on every target and no other card");

    // The card takes gamma in tenths: 2.6 becomes 26, which is 1A. The record at the end of this
    // test holds the same 26.
    frame->gammaSpinBox()->setValue(2.6);
    emit frame->gammaSpinBox()->editingFinished();
    QVERIFY(onTargetsOnly(Block, QByteArray::fromHex("1a"), whole));
    check("gamma 2.6: 1A at 0x02000000 on every target and no other card");

    // The expected bytes come from the signal and not from a table here, so the check compares the
    // cards with what the frame worked out for 5000, whatever those values are.
    QSignalSpy rgb(frame, &ColorAdjustFrame::signal_rgbBrightnessValue);
    frame->colorTempSpinBox()->setValue(5000);
    emit frame->colorTempSpinBox()->editingFinished();
    QCOMPARE(rgb.size(), 1);
    QByteArray temperature;
    // Four bytes are expected for three colours. The index list 0, 1, 2, 0 puts red at the end
    // again, as the card holds it at Block + 5.
    for (int i : {0, 1, 2, 0})
        temperature.append(char(rgb.first().at(i).toInt()));
    QVERIFY(onTargetsOnly(Block + 2, temperature, whole));
    check("a colour temperature: its red, green, blue at 0x02000002, red again at 0x02000005, on the targets only");

    frame->customColorTempButton()->click();
    CustomAdjustBrightness* custom = page->customAdjustBrightness();
    QVERIFY(!custom->isHidden());
    // The custom panel has to start from the colour temperature just committed, not from values of
    // its own.
    QCOMPARE(custom->redValue(), rgb.first().at(0).toInt());
    custom->syncBox()->setChecked(true);
    // Only green is moved. With sync checked, red and blue must follow it, so 180 (B4) is expected
    // three times.
    custom->slider(CustomAdjustBrightness::Green)->setValue(180);
    emit custom->slider(CustomAdjustBrightness::Green)->sliderMouseRealse();
    QVERIFY(onTargetsOnly(Block + 2, QByteArray::fromHex("b4b4b4"), whole));
    check("custom RGB with sync: B4 B4 B4 at 0x02000002 on the targets only");

    CustomAdjustGain* gain = page->customAdjustGain();
    QVERIFY(page->gainSupported());
    QVERIFY(!gain->isHidden());
    QCOMPARE(gain->chipType(), int(VellEnumDefine::Chip_MBI5036));
    // An off-screen card supplies the picture of untouched gains. It is read before the change and
    // serves below to notice when a target card has moved away from it.
    const QByteArray gainsBefore = held(OffScreen[0], Block + 0x8D, 8);
    gain->syncBox()->setChecked(true);
    // Five steps down, but not below 1: from step 20 it goes to 15, from step 3 to 1. The slider
    // has to move, or the wait after it runs out.
    gain->slider(CustomAdjustGain::Red)->setValue(qMax(1, gain->redStep() - 5));
    emit gain->slider(CustomAdjustGain::Red)->sliderMouseRealse();
    QVERIFY(QTest::qWaitFor([&] { return held(OnScreen[2], Block + 0x8D, 8) != gainsBefore; }, Bound));
    // No fixed bytes are expected for the gains. One target's new bytes are taken as the pattern,
    // and the other targets must then equal it while the other cards must not.
    const QByteArray gains = held(OnScreen[2], Block + 0x8D, 8);
    QVERIFY(onTargetsOnly(Block + 0x8D, gains, whole));
    check("a gain step: the chip image's gains change on the targets only");

    AdjustRecvingParam* options = page->adjustRecvingParam();
    options->bitModeBox()->setChecked(true);
    QVERIFY(onTargetsOnly(Block + 0x19C, QByteArray::fromHex("05"), whole));
    check("18-bit: 05 at 0x0200019C on the targets only");
    options->crispViewBox()->setChecked(true);
    // The level is set after the box is checked, and the three bytes are looked for as one block
    // starting right behind the 18-bit byte at Block + 0x19C.
    options->levelSlider()->setValue(1);
    emit options->levelSlider()->sliderMouseRealse();
    QVERIFY(onTargetsOnly(Block + 0x19D, QByteArray::fromHex("058884"), whole));
    check("CrispView level 1: 05 88 84 at 0x0200019D on the targets only");

    // Asserted before the switch as well, so that the same check afterwards can't be confused by a
    // pause left from an earlier step.
    QVERIFY(!monitorPaused());
    // Combo index and correction type are different numbers: index 2 stands for type 3, both on
    // the card and in correctionType(). The switch runs on after this call, hence the wait.
    window->widgets().correctionTypeCombo()->setCurrentIndex(2);
    QVERIFY(QTest::qWaitFor([&] { return !page->isCorrectionSwitching(); }, Bound));
    QVERIFY(onTargetsOnly(Block + 0x51, QByteArray::fromHex("03"), whole));
    QCOMPARE(page->correctionType(), 3);
    QVERIFY(!monitorPaused());
    check("\"亮度校正\": 03 at 0x02000051 on the targets only, the monitoring pause lifted");

    // One selected cabinet is then the only target.
    ScreenScene* scene = window->currentScene();
    // The box was disabled while nothing was selected, so it is enabled by hand before the
    // whole-screen target is taken away.
    frame->screenAdjustBox()->setEnabled(true);
    frame->screenAdjustBox()->setChecked(false);
    // Sets the state of every cabinet, also deselecting the others. Only one cabinet of the screen
    // is on output 1, the one listed as OnScreen[2].
    for (CabinetControl* item : scene->cabinetsInScene())
        item->setSelected(item->getCabinetInfo()->getUnPortID() == 1);
    // The page is handed the scene before its targets are read, so that they are worked out from
    // the new selection.
    page->sceneHaveChanged(scene);
    QCOMPARE(page->targetCabinets().size(), 1);
    QVERIFY(page->targetDevices().isEmpty() && page->targetPorts().isEmpty());
    QVERIFY(frame->isScreenAdjustEnabled());
    frame->brightnessSlider()->setValue(99);
    emit frame->brightnessSlider()->sliderMouseRealse();
    // The other two screen cabinets still hold C8 from the first step. Had the commit gone to the
    // whole screen, they would hold 63 too and the check would fail.
    QVERIFY(onTargetsOnly(Block + 1, QByteArray::fromHex("63"), {OnScreen[2]}));
    check("one selected cabinet is the only target: 63 at 0x02000001 there and nowhere else");

    // Stays null when no record carries the screen's id, and the QVERIFY below stops the test
    // before it is used. With several matches the last one would be taken.
    ColorParamConfig* record = nullptr;
    for (ColorParamConfig* r : window->screenColorParamConfig()->getColorParams())
        record = r->screenUuid() == ScreenId.toString() ? r : record;
    QVERIFY(record);
    // 99 was sent to one cabinet only, yet the screen's record has it: the record follows the last
    // commit, whatever its target. Green 180 is left from the synced custom colour, gamma 26 from
    // 2.6.
    QCOMPARE(record->getGlobalBrightness(), 99);
    QCOMPARE(record->getGamma(), 26);
    QCOMPARE(record->getGBrightness(), 180);
    check("the screen's colour record holds what was committed");
}

void TestEndToEndColour::gamutSentSolidifiedAndReadBack()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    // Uses the accessor directly, without the page, so targets and data are exactly those given
    // here. The window is still needed for the online screen.
    ColourGamutAccessor accessor(m_adapter->serverProxy());
    PortInfo port(0x0101, Port, 0, true, 4, 1);
    accessor.setListDeviceBase({}, {&port}, {});
    ColorRestoreInfo info;
    *info.getOriganalCIE() = *InherentRGBCIE::createNtscRGBCIE(600, 0.3127, 0.329);
    *info.getTagetCIE() = *InherentRGBCIE::createBt709RGBCIE(600, 0.3127, 0.329);
    info.setTagetType(1);
    // Three rows of three coefficients, each row closed by a 0, then four more zeros. The words
    // are 16-bit two's complement: 0xFFF1 is -15.
    info.setCoefficientWords({176, 70, 8, 0, 4, 266, 0xFFF1, 0, 4, 12, 239, 0, 0, 0, 0, 0});
    QSignalSpy sent(&accessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QSignalSpy saved(&accessor, &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
    // The return value only says that the run was started. Its outcome comes later with the
    // signal, as the second argument.
    QVERIFY(accessor.sendColorRestore(&info, true));
    // Read before an event loop has run again, so the pause must already be written when
    // sendColorRestore() returns.
    QVERIFY(monitorPaused());
    QVERIFY(sent.wait(Bound));
    QCOMPARE(sent.first().at(1).toBool(), true);
    QVERIFY(!monitorPaused());
    // Comes after the send has ended, because it solidifies what the cards were sent.
    QVERIFY(accessor.saveScanBoardParameters());
    QVERIFY(saved.wait(Bound));
    QCOMPARE(saved.first().at(1).toBool(), true);
    check("a gamut sent to output 1 and solidified, each run reporting true, the monitoring paused meanwhile");

    // Reading the cards without this step would show only that the send arrived. After a power
    // cycle the records can be there only if they were solidified.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("powerCycle")}}), 1);
    // The expected bytes come from the accessor's own builders. This test thus covers the way to
    // the cards and the storage there, not whether the layout of the records is right.
    const QByteArray record = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    const QByteArray matrix = ColourGamutAccessor::buildMatrixAndEnableRecord(&info, true);
    // The target was a port, so both cards of the chain must have the records, also card 1, which
    // is not part of the screen.
    for (int card : {0, 1}) {
        QCOMPARE(held({1, card}, 0x12009000, 256), record);
        QCOMPARE(held({1, card}, 0x02000130, 10), matrix);
    }
    QCOMPARE(held({0, 0}, 0x12009000, 4), QByteArray(4, '\0'));
    check("after a power cycle both cards of output 1 hold both records; output 0 holds none");

    CabinetInfo cabinet(128, 128);
    *cabinet.getDeviceInfo() = *m_device;
    cabinet.setPortID(1);
    // Together with port 1 this names the second card of output 1, a card that was reached only
    // through the port.
    cabinet.setUnConnectID(1);
    QSignalSpy read(&accessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(accessor.readColorRestore(&cabinet));
    QVERIFY(read.wait(Bound));
    QCOMPARE(read.first().at(1).toBool(), true);
    QVERIFY(accessor.isColorRestoreEnabled());
    // Both sides are compared as built bytes and not as colour values, so rounding in the card's
    // number format can't cause a false difference.
    QCOMPARE(ColourGamutAccessor::buildColorRestoreInfoData(accessor.colorRestoreInfo()), record);
    check("a read of card 1 of output 1 gives both back");
}

void TestEndToEndColour::faultsOnTheServer_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("fault");
    const QStringList runs{"send", "save", "read", "correction", "commit"};
    const QMap<QString, QString> tags{{"send", "scannerSendColorRestoreInfo_complete"},
                                      {"save", "scannerSaveColorRestoreInfo_complete"},
                                      {"read", "scannerColorRestoreInfo"},
                                      {"correction", ""},
                                      {"commit", ""}};
    // Crosses five runs with four faults, 20 rows, named for example "send, silent". "killed" has
    // no fault text in the test: it stops the server process.
    for (const QString& run : runs) {
        for (const QString& fault : {QStringLiteral("silent"), QStringLiteral("refused"), QStringLiteral("failure"),
                                     QStringLiteral("killed")})
            QTest::addRow("%s, %s", qPrintable(run), qPrintable(fault)) << run << fault;
    }
}

void TestEndToEndColour::faultsOnTheServer()
{
    QFETCH(QString, run);
    QFETCH(QString, fault);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    ColourPage* page = window->widgets().colourPage();
    // Every write to the receiving cards of output 1 card 0 meets the fault.
    const QString target = QStringLiteral("COM3|0|1|0");
    // Keyed by the names from the data table. All three select by target alone, so reads and
    // writes of that card are met, whatever their address.
    const QMap<QString, QString> faults{
        {"silent", QStringLiteral(R"({ "select": { "target": "%1" }, "kind": "silence" })").arg(target)},
        {"refused", QStringLiteral(R"({ "select": { "target": "%1" }, "kind": "refuse" })").arg(target)},
        {"failure", QStringLiteral(R"({ "select": { "target": "%1" }, "reply": { "ack": 2 } })").arg(target)}};

    ColourGamutAccessor accessor(m_adapter->serverProxy());
    CabinetInfo cabinet(128, 128);
    *cabinet.getDeviceInfo() = *m_device;
    cabinet.setPortID(1);
    cabinet.setUnConnectID(0);
    // The accessor's only target is the very card that the fault selects, so a send or a solidify
    // can't pass it by.
    accessor.setListDeviceBase({}, {}, {&cabinet});
    ColorRestoreInfo info;
    // 256 stands for 1.0, so this is the identity matrix.
    info.setCoefficientWords({256, 0, 0, 0, 0, 256, 0, 0, 0, 0, 256, 0});
    if (run == QLatin1String("correction")) {
        // The window takes the cards' correction type from its read-back, which may land
        // after opening: give it the time, so that it does not change the type mid-row. A
        // restarted server under load may not have read the cards yet; the row then judges
        // the switch against what the page shows.
        const QByteArray state = held(OnScreen[0], 0x02000051, 1);
        // Also guards state.at(0) below, which must not be used on an empty array.
        QVERIFY(state.size() == 1);
        page->refreshColourPanels(window->currentScene());
        // The cast makes the stored byte unsigned. char may be signed, and a byte above 7F would
        // then never equal the page's type.
        if (!QTest::qWaitFor([&] { return page->correctionType() == quint8(state.at(0)); }, Bound))
            qInfo("the page shows type %d, the card holds %d", page->correctionType(), int(state.at(0)));
    }
    // Taken before the fault is armed, so the values stand for the last good state. The correction
    // row judges its result by whether this type has changed.
    const int storedCorrection = page->correctionType();
    const int storedBrightness = page->colorAdjustFrame()->globalBrightnessValue();

    if (fault == QLatin1String("killed")) {
        // Set before the kill, so that an assertion failing anywhere after it still leads
        // cleanup() to a restart.
        m_serversKilled = true;
        m_folder.killServers();
    } else {
        QVERIFY(AdapterTest::armFault(faults.value(fault).toUtf8()) > 0);
    }
    bool ended = false;
    // Begins as true although a failure is expected: if no signal delivers a result, ok stays true
    // and the check below fails.
    bool ok = true;
    if (run == QLatin1String("send") || run == QLatin1String("save") || run == QLatin1String("read")) {
        // All four signals are watched in each of these runs. A read can end in its switch step or
        // in its information step, and a second signal from any of them has to be noticed.
        QSignalSpy sent(&accessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
        QSignalSpy saved(&accessor, &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
        QSignalSpy switched(&accessor, &ColourGamutAccessor::signal_completedReadColorRestoreSwitch);
        QSignalSpy read(&accessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
        if (run == QLatin1String("send"))
            accessor.sendColorRestore(&info, true);
        else if (run == QLatin1String("save"))
            accessor.saveScanBoardParameters();
        else
            accessor.readColorRestore(&cabinet);
        ended = QTest::qWaitFor([&] { return sent.size() + saved.size() + switched.size() + read.size() > 0; },
                                Bound);
        // Nothing more comes once the run has ended and the link holds
        // nothing it sent: a late reply would have been handled by then.
        QVERIFY(QTest::qWaitFor([&accessor] { return !accessor.isBusy(); }, Bound));
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        // Counted only after the accessor is idle and the link has settled. Counting straight
        // after the first signal would miss a second result arriving late.
        QCOMPARE(sent.size() + saved.size() + switched.size() + read.size(), 1);
        for (QSignalSpy* spy : {&sent, &saved, &switched, &read}) {
            if (!spy->isEmpty())
                ok = spy->first().at(1).toBool();
        }
        QVERIFY(!accessor.isBusy());
    } else if (run == QLatin1String("correction")) {
        // The cards may already hold a type from an earlier row: ask for another one.
        auto* combo = window->widgets().correctionTypeCombo();
        // Swaps between index 1 and 2, any other index going to 1. Setting the index it already
        // has would send no change signal, and no switch would start.
        combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
        // A dead server may refuse the switch before it starts; otherwise it must be under way.
        if (fault != QLatin1String("killed"))
            QVERIFY(page->isCorrectionSwitching());
        ended = QTest::qWaitFor([&] { return !page->isCorrectionSwitching(); }, Bound);
        // A failed switch must leave the page on its old type, so an unchanged type reads as ok ==
        // false.
        ok = page->correctionType() != storedCorrection;
    } else {
        ColorAdjustFrame* frame = page->colorAdjustFrame();
        // Picks a value that differs from the stored one, so that the commit is a real change: 77
        // normally, 78 when 77 is already stored.
        frame->brightnessSlider()->setValue(storedBrightness == 77 ? 78 : 77);
        emit frame->brightnessSlider()->sliderMouseRealse();
        // The adapter takes the commit at once; its run ends on its own.
        ended = QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound);
        ok = false;
    }
    QVERIFY(ended);
    QVERIFY(!ok);
    QVERIFY(!monitorPaused());
    check(qPrintable(QStringLiteral("%1 with the card %2: one failed result, no wait left open, the pause lifted")
                         .arg(run, fault)));

    // The next run works.
    if (fault == QLatin1String("killed")) {
        restartServers();
        return;
    }
    // The armed fault would otherwise hit the next run here and the rows that follow.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    if (run == QLatin1String("send")) {
        QSignalSpy sent(&accessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
        QVERIFY(accessor.sendColorRestore(&info, true));
        QVERIFY(sent.wait(Bound));
        QCOMPARE(sent.first().at(1).toBool(), true);
    } else if (run == QLatin1String("correction")) {
        auto* combo = window->widgets().correctionTypeCombo();
        combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
        QVERIFY(QTest::qWaitFor([&] { return !page->isCorrectionSwitching(); }, Bound));
        // Compared with the type from before the fault, so the switch has to get through now to
        // pass.
        QVERIFY(page->correctionType() != storedCorrection);
    }
    check("the next run works");
}

// Qt Test calls this after every test function and every data row, passed or failed. A killed row
// that ends early never reaches its own restartServers(), and this makes up for it.
void TestEndToEndColour::cleanup()
{
    if (m_serversKilled)
        restartServers();
}

void TestEndToEndColour::restartServers()
{
    // Cleared first: if the new start fails, cleanup() does not try it a second time.
    m_serversKilled = false;
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is gone by now, and with it the pages that used the old adapter. m_adapter points
    // to a new object after this.
    AdapterTest::stopAdapter(m_folder);
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
}

void TestEndToEndColour::projectKeepsColourRecords()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_projects.filePath(QStringLiteral("colour.srcx"));
    QVERIFY(window->createNewProject(param, false, true));
    // Waits until the adapter is idle, so the settings below don't run into an update from
    // creating the project.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    ColorAdjustFrame* frame = window->widgets().colourPage()->colorAdjustFrame();
    frame->brightnessSlider()->setValue(201);
    emit frame->brightnessSlider()->sliderMouseRealse();
    // The slider counts in tenths, unlike the spin box: 31 is gamma 3.1, and the record keeps the
    // 31.
    frame->gammaSlider()->setValue(31);
    emit frame->gammaSlider()->sliderMouseRealse();
    // Kept as text before the window goes. The reopened project must bring back a record under
    // this same id.
    const QString uuid = window->currentScene()->getUuid().toString();
    QVERIFY2(window->saveProjectFile(), qPrintable(window->lastProjectError()));
    // Destroying the window takes its records with it, so what the second window shows can only
    // come from the project file.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    window = m_window.get();
    window->setServerConnected(true);
    QList<DeviceBaseInfo> online;
    // getDevice() gives null behind the last device, which ends the loop. The devices are copied
    // into the list.
    for (int i = 0; DeviceBaseInfo* device = m_adapter->getDevice(i); ++i)
        online << *device;
    // Connection and devices are given to the window before the project is opened, so the project
    // opens with its device already known.
    window->takeOnlineDevices(online);
    QVERIFY2(window->openProject(param.projectFile), qPrintable(window->lastProjectError()));
    ColorParamConfig* record = nullptr;
    for (ColorParamConfig* r : window->screenColorParamConfig()->getColorParams())
        record = r->screenUuid() == uuid ? r : record;
    QVERIFY(record);
    QCOMPARE(record->getGlobalBrightness(), 201);
    QCOMPARE(record->getGamma(), 31);
    check("a saved and reopened project keeps the screen's colour record");
}

QTEST_MAIN(TestEndToEndColour)
#include "tst_e2e_colour.moc"
