// The colour panels against the in-process rig through the device data
// adapter: what each commit puts on the targets' cards (and on no other),
// the in-step rules of the controls, records stored per screen, offline
// behaviour, refused sends, and the entry button of the gamut choices.
#include "AdjustRecvingParam.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColorParamConfig.h"
#include "ColorTempData.h"
#include "ColorTempRGBConfig.h"
#include "ColorTempRGBMapping.h"
#include "CustomAdjustBrightness.h"
#include "CustomAdjustGain.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "MultiFunctionButton.h"
#include "PortInfo.h"
#include "PushButtonEx.h"
#include "Rig.h"
#include "ScreenColorParamConfig.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"
#include "VellEnumDefine.h"
#include "fixtures/AdapterTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Drives the panels through their own widgets, setting values and emitting the commit signals by
// hand, then reads the outcome from the simulated cards' memory. init builds a fresh rig, adapter,
// device and port, and cleanup takes them down; the panels are locals of the tests, so they are
// gone before the targets they point to. Bytes expected on a card are polled for with waitFor. A
// claim that nothing was sent calls settled first and then looks at the rig's log. refresh runs
// the adapter's read-back where a test depends on it and leaves the log empty.
const QString Com3 = QStringLiteral("COM3");
// Start of the parameter area the tests look at on a card. They expect gamma times ten at +0,
// global brightness at +1, red, green and blue from +2, the bit mode at +0x19C and the crisp level
// at +0x19D.
constexpr quint32 Block = 0x02000000;
// Longest wait in milliseconds. A wait returns as soon as its condition holds, so the size costs
// time only when something fails.
constexpr int Bound = 20000;
// These two counts must match the chain counts in rigText, as the loops run card indexes from 0 to
// count - 1.
constexpr int CardsOn0 = 4;
constexpr int CardsOn1 = 2;

// One sender on COM3 with four cards on output 0 and two on output 1. The model id, port name and
// number of outputs are repeated in init for m_device and m_port1, so they have to change
// together.
QByteArray rigText()
{
    return R"({
      "models": { "sc4": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4101",
                          "blobs": [ { "addr": "0x0200000C", "hex": "03" } ] } },
      "ports": [ { "name": "COM3", "maxPacket": 512,
                   "devices": [ { "model": "sc4", "chains": [ { "out": 0, "model": "rc", "count": 4 },
                                                             { "out": 1, "model": "rc", "count": 2 } ] } ] } ]
    })";
}

// Output and index count from zero: card(0, 3) is the end of the longer chain and card(1, 1) the
// end of the shorter one.
RigTarget card(int output, int index)
{
    return RigTarget::cardSpace(Com3, 0, output, index);
}
} // namespace

class TestColourPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each test function, and again for each data row, so
    // the five rows of adjustFrameInStepRules get five rigs.
    void init();
    void cleanup();

    void adjustFrameInStepRules_data();
    void adjustFrameInStepRules();
    void brightnessAndGammaReachOnlyTargets();
    void colourTemperatureSendsRgb();
    void offlineStoresButSendsNothing();
    void restoreDefaultsSendsBoth();
    void commitWithoutChangeSendsNothing();
    void refusedSendShowsNote();
    void showReadBackValues();
    void customToggleAndScreenAdjust();
    void rgbPanelSyncAndSends();
    void gainPanelSteps();
    void receivingParamsCrispAndBitMode();
    void multiFunctionButtonFaces();

private:
    bool waitFor(const RigTarget& target, quint32 address, const QByteArray& bytes);
    // Until the rig has answered everything sent to it and the answers have
    // been handled, also what that handling sent: whatever a step sent is in
    // the rig's log by then.
    bool settled() const;
    // Gamma and gain are sent on top of a card's read-back parameters.
    bool refresh();
    // The new record is handed to m_screens. Use the returned pointer within the same test only,
    // because cleanup clears the list.
    ColorParamConfig* addScreenRecord(const QString& uuid);

    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    QTemporaryDir m_caps;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    // Address of the adapter instance, not owned here. deleteInstance ends that instance, so the
    // pointer is set to null next to each call of it.
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;
    std::unique_ptr<PortInfo> m_port1;
    // Unlike the rig and the targets, this list is not rebuilt for a test; clearing it in cleanup
    // keeps records of one test out of the next.
    ScreenColorParamConfig m_screens;
};

void TestColourPanels::initTestCase()
{
    QVERIFY(m_env.setUp());
    // The configuration is loaded once from a temporary directory, so what the set-default button
    // changes stays apart from a user's own settings.
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), m_config.path()));
}

void TestColourPanels::init()
{
    // The configuration outlives a single test, and restoreDefaultsSendsBoth leaves 77 in it as
    // the default brightness. Writing 128 and 24 (gamma 2.4) here gives each new panel the start
    // values that the checks expect, whatever ran before.
    SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    config->setGlobalBrightnessValue(128);
    config->setGlobalGammaValue(24);
    m_rig = std::make_unique<AdapterTest::InProcessRig>();
    QVERIFY(m_rig->load(rigText()));
    m_adapter = m_rig->attach(AdapterTest::loadCapabilities(m_caps.path()));
    QVERIFY(m_adapter);
    // The adapter fills the list with objects the caller has to delete. The tests work with their
    // own m_device, so these are freed at once.
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    qDeleteAll(known);
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Com3, 0, false, 4, 1, quint8(1));
    // Stands for output 1 alone: sends through it are expected on card(1, i), while the cards of
    // output 0 must stay as they are.
    m_port1 = std::make_unique<PortInfo>(0x0101, Com3, 0, false, 4, 1);
    m_port1->setDevOnlineState(1);
}

void TestColourPanels::cleanup()
{
    // refusedSendShowsNote has already dropped the rig and the adapter instance when it gets here,
    // so these first steps must bear being run twice.
    m_rig.reset();
    m_adapter = nullptr;
    DeviceDataAdapter::deleteInstance();
    m_port1.reset();
    m_device.reset();
    m_screens.clearColorParams();
}

bool TestColourPanels::waitFor(const RigTarget& target, quint32 address, const QByteArray& bytes)
{
    // The stored bytes are compared again on each poll, and qWaitFor keeps the event loop running
    // in between. The length of the expected bytes sets how much is read, so a one-byte value
    // leaves its neighbours unchecked.
    return QTest::qWaitFor([&] { return m_rig->rig()->peek(target, address, bytes.size()) == bytes; }, Bound);
}

bool TestColourPanels::settled() const
{
    return m_rig->settle(Bound);
}

bool TestColourPanels::refresh()
{
    bool done = false;
    // The connection is bound to this local object and ends with it. Without it, a completion
    // signal arriving after a timeout would write to the local flag when it no longer exists.
    QObject context;
    connect(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, &context, [&done](void*) { done = true; });
    // Started after connecting, so that a completion signal raised during the call itself is not
    // missed.
    m_adapter->updateAllDevice();
    const bool ended = QTest::qWaitFor([&done] { return done; }, Bound);
    // Drops the traffic of the read-back, so that a later look at the log sees just what the panel
    // under test caused.
    m_rig->rig()->clearLog();
    return ended;
}

ColorParamConfig* TestColourPanels::addScreenRecord(const QString& uuid)
{
    auto* record = new ColorParamConfig;
    record->setScreenUuid(uuid);
    m_screens.addColorParam(record);
    return record;
}

void TestColourPanels::adjustFrameInStepRules_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QString>("percent");
    // The percentage is the share of 255, rounded to the nearest whole number: 128 gives 50.2 and
    // shows 50%, 2 gives 0.78 and shows 1%, 1 gives 0.39 and shows 0%.
    QTest::newRow("255") << 255 << "100%";
    QTest::newRow("128") << 128 << "50%";
    QTest::newRow("2") << 2 << "1%";
    QTest::newRow("1") << 1 << "0%";
    QTest::newRow("0") << 0 << "0%";
}

void TestColourPanels::adjustFrameInStepRules()
{
    QFETCH(int, brightness);
    QFETCH(QString, percent);
    ColorAdjustFrame frame;
    QCOMPARE(frame.globalBrightnessValue(), 128);
    QCOMPARE(frame.gammaValue(), 24);
    QCOMPARE(frame.gammaSpinBox()->value(), 2.4);
    QCOMPARE(frame.colorTempValue(), 6400);
    QVERIFY(frame.isScreenAdjust());
    frame.brightnessSpinBox()->setValue(brightness);
    QCOMPARE(frame.brightnessSlider()->value(), brightness);
    QCOMPARE(frame.percentText(), percent);
    // Colour temperature moves in steps of 100 and is cut down, not rounded: 6550 becomes 6500,
    // and 9499 becomes 9400 although 9500 is nearer.
    frame.colorTempSpinBox()->setValue(6550);
    QCOMPARE(frame.colorTempSlider()->value(), 6500);
    frame.colorTempSpinBox()->setValue(9499);
    QCOMPARE(frame.colorTempValue(), 9400);
    // Gamma is held as ten times its value, so slider position 35 is 3.5 in the box. The coupling
    // runs one way here: typing 2.2 leaves the slider at 35 as long as editing has not been
    // finished.
    frame.gammaSlider()->setValue(35);
    QCOMPARE(frame.gammaSpinBox()->value(), 3.5);
    frame.gammaSpinBox()->setValue(2.2);
    QCOMPARE(frame.gammaSlider()->value(), 35);
}

void TestColourPanels::brightnessAndGammaReachOnlyTargets()
{
    QVERIFY(refresh());
    ColorAdjustFrame frame;
    ColorParamConfig* record = addScreenRecord(QStringLiteral("{a}"));
    frame.setScreenColorParamConfig(&m_screens);
    frame.setScreenUuid(QStringLiteral("{a}"));
    frame.setOnline(true);
    frame.setPortList({m_port1.get()});
    // Setting the value and letting go are separate steps. No mouse is involved, so the release
    // signal that commits the value is emitted by hand; editingFinished does the same for the
    // gamma box.
    frame.brightnessSlider()->setValue(200);
    emit frame.brightnessSlider()->sliderMouseRealse();
    frame.gammaSpinBox()->setValue(2.6);
    emit frame.gammaSpinBox()->editingFinished();
    QCOMPARE(record->getGlobalBrightness(), 200);
    QCOMPARE(record->getGamma(), 26);
    // 1a is gamma 26 and c8 is brightness 200, side by side in the card. Both commits must have
    // arrived for the two bytes to match.
    for (int i = 0; i < CardsOn1; ++i)
        QVERIFY(waitFor(card(1, i), Block, QByteArray::fromHex("1ac8")));
    // Untouched rig memory reads as zero, so 0000 shows that neither value reached the other
    // output.
    for (int i = 0; i < CardsOn0; ++i)
        QCOMPARE(m_rig->rig()->peek(card(0, i), Block, 2), QByteArray::fromHex("0000"));
}

void TestColourPanels::colourTemperatureSendsRgb()
{
    ColorAdjustFrame frame;
    ColorTempData primaries;
    frame.setColorTempData(&primaries);
    frame.setOnline(true);
    frame.setDeviceList({m_device.get()});
    QSignalSpy rgb(&frame, &ColorAdjustFrame::signal_rgbBrightnessValue);
    frame.colorTempSpinBox()->setValue(6500);
    emit frame.colorTempSpinBox()->editingFinished();
    QCOMPARE(rgb.size(), 1);
    const int r = rgb.first().at(0).toInt();
    const int g = rgb.first().at(1).toInt();
    const int b = rgb.first().at(2).toInt();
    // The channel values are taken from the panel's own signal instead of being fixed in the test.
    // The card is expected to hold four bytes, red, green, blue and then red once more.
    QByteArray expected;
    for (int v : {r, g, b, r})
        expected.append(char(v));
    for (int i = 0; i < CardsOn0; ++i)
        QVERIFY(waitFor(card(0, i), Block + 2, expected));
    // A device as target covers its outputs, so the end of the second chain must get the same
    // bytes as the first chain.
    QVERIFY(waitFor(card(1, 1), Block + 2, expected));
}

void TestColourPanels::offlineStoresButSendsNothing()
{
    ColorAdjustFrame frame;
    ColorParamConfig* record = addScreenRecord(QStringLiteral("{b}"));
    frame.setScreenColorParamConfig(&m_screens);
    frame.setScreenUuid(QStringLiteral("{b}"));
    // setOnline is not called, so the panel is in its initial offline state although it has a
    // target. The record still takes 99, but the colour temperature commit does not even raise the
    // RGB signal.
    frame.setDeviceList({m_device.get()});
    QSignalSpy rgb(&frame, &ColorAdjustFrame::signal_rgbBrightnessValue);
    frame.brightnessSlider()->setValue(99);
    emit frame.brightnessSlider()->sliderMouseRealse();
    emit frame.colorTempSlider()->sliderMouseRealse();
    QCOMPARE(record->getGlobalBrightness(), 99);
    QCOMPARE(rgb.size(), 0);
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());
}

void TestColourPanels::restoreDefaultsSendsBoth()
{
    QVERIFY(refresh());
    ColorAdjustFrame frame;
    frame.setOnline(true);
    frame.setCabinetList({});
    frame.setDeviceList({m_device.get()});
    // Moves the slider away from the default without a release, so that the restore has something
    // to change.
    frame.brightnessSlider()->setValue(10);
    frame.restoreDefaultButton()->click();
    QCOMPARE(frame.globalBrightnessValue(), 128);
    // 18 is gamma 24 and 80 is brightness 128, the defaults written by init. The button sends both
    // without a further commit.
    QVERIFY(waitFor(card(0, 3), Block, QByteArray::fromHex("1880")));
    // Set-default keeps the current values as the defaults, sends nothing.
    frame.brightnessSlider()->setValue(77);
    QVERIFY(settled());
    m_rig->rig()->clearLog();
    frame.setDefaultButton()->click();
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getGlobalBrightnessValue(), 77);
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());
}

void TestColourPanels::commitWithoutChangeSendsNothing()
{
    ColorAdjustFrame frame;
    frame.setOnline(true);
    frame.setDeviceList({m_device.get()});
    frame.brightnessSlider()->setValue(150);
    emit frame.brightnessSlider()->sliderMouseRealse();
    QVERIFY(waitFor(card(0, 0), Block + 1, QByteArray(1, char(150))));
    QVERIFY(settled());
    m_rig->rig()->clearLog();
    // The box and the slider share one value, and 150 has already gone to these targets, so a
    // commit from either control is dropped. The log is emptied after settled, otherwise late
    // traffic of the first send would count.
    emit frame.brightnessSpinBox()->editingFinished();
    emit frame.brightnessSlider()->sliderMouseRealse();
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());
    // New targets have not got the value yet.
    frame.setPortList({m_port1.get()});
    frame.setDeviceList({});
    emit frame.brightnessSlider()->sliderMouseRealse();
    QVERIFY(waitFor(card(1, 0), Block + 1, QByteArray(1, char(150))));
}

void TestColourPanels::refusedSendShowsNote()
{
    ColorAdjustFrame frame;
    frame.setOnline(true);
    frame.setDeviceList({m_device.get()});
    QSignalSpy note(&frame, &ColorAdjustFrame::signal_notifyToStatusBar);
    // Taking the rig and the adapter instance away while the panel is online makes the next send
    // fail. The panel has to cope without an adapter and report through the status bar signal,
    // whose second argument is false for a failure.
    m_rig.reset();
    DeviceDataAdapter::deleteInstance();
    m_adapter = nullptr;
    frame.brightnessSlider()->setValue(33);
    emit frame.brightnessSlider()->sliderMouseRealse();
    QCOMPARE(note.size(), 1);
    QCOMPARE(note.first().at(1).toBool(), false);
    // The value is kept to try again, not taken as sent.
    emit frame.brightnessSlider()->sliderMouseRealse();
    QCOMPARE(note.size(), 2);
}

void TestColourPanels::showReadBackValues()
{
    ColorAdjustFrame frame;
    CustomAdjustBrightness rgbPanel;
    ColorTempRGBConfig table;
    auto* row = new ColorTempRGBMapping;
    // The table ties a temperature to an RGB triple: 200, 210, 220 stands for 7300. The panel
    // looks a read-back triple up in it to find the temperature to show.
    row->setColorTemp(7300);
    row->setRedBright(200);
    row->setGreenBright(210);
    row->setBlueBright(220);
    table.mappingList.append(row);
    frame.setColorTempRGBConfig(&table);
    frame.setOnline(true);
    frame.setDeviceList({m_device.get()});
    DevicePropertyData data;
    ScanBoardParam param;
    param.setGlobalBrightness(180);
    param.setGamma(30);
    param.setRedBrightness(200);
    param.setGreenBrightness(210);
    param.setBlueBrightness(220);
    data.setScanBoardParam(QStringLiteral("0-0"), param);
    // The second card differs from the first in blue alone. With 200, 210, 1 no row matches, and
    // the panel shows 4000 instead of keeping 7300.
    param.setBlueBrightness(1);
    data.setScanBoardParam(QStringLiteral("0-1"), param);
    // Emptied right before the panels are filled, since showing values that came from a card must
    // not send them back to it.
    m_rig->rig()->clearLog();
    frame.showScanBoardParam(QStringLiteral("0-0"), data);
    rgbPanel.showScanBoardParam(QStringLiteral("0-0"), data);
    QCOMPARE(frame.globalBrightnessValue(), 180);
    QCOMPARE(frame.gammaSpinBox()->value(), 3.0);
    QCOMPARE(frame.colorTempValue(), 7300);
    QCOMPARE(rgbPanel.blueValue(), 220);
    frame.showScanBoardParam(QStringLiteral("0-1"), data);
    QCOMPARE(frame.colorTempValue(), 4000);
    // An absent key shows nothing new.
    frame.showScanBoardParam(QStringLiteral("9-9"), data);
    QCOMPARE(frame.globalBrightnessValue(), 180);
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());
}

void TestColourPanels::customToggleAndScreenAdjust()
{
    ColorAdjustFrame frame;
    QSignalSpy shown(&frame, &ColorAdjustFrame::notify_isShowCustomColorTemp);
    frame.setOnline(true);
    // takeFirst removes the entry it reads, so each check sees the signal of its own step. Going
    // online already announces the custom part as hidden.
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);
    frame.customColorTempButton()->click();
    QCOMPARE(shown.takeFirst().at(0).toBool(), true);
    QCOMPARE(frame.customColorTempButton()->getLeftImageLabel()->objectName(), QStringLiteral("MoreToolBtnOpenImageLabel"));
    frame.customColorTempButton()->click();
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);

    QSignalSpy adjust(&frame, &ColorAdjustFrame::signal_screenAdjust);
    frame.setScreenAdjust(true, true);
    QVERIFY(frame.isScreenAdjust());
    QVERIFY(!frame.isScreenAdjustEnabled());
    // The box can be used again but keeps its tick, so screen adjusting stays on until the box is
    // unticked.
    frame.setScreenAdjust(false, false);
    QVERIFY(frame.isScreenAdjustEnabled());
    QVERIFY(frame.isScreenAdjust());
    frame.screenAdjustBox()->setChecked(false);
    QCOMPARE(adjust.last().at(0).toBool(), false);
    frame.setOnline(false);
    // Offline this call does not tick the box, which stays as setChecked(false) left it.
    // lockScreenAdjust ticks and disables it even then.
    frame.setScreenAdjust(true, true);
    QVERIFY(!frame.isScreenAdjust());
    frame.lockScreenAdjust();
    QVERIFY(frame.isScreenAdjust());
    QVERIFY(!frame.isScreenAdjustEnabled());
}

void TestColourPanels::rgbPanelSyncAndSends()
{
    CustomAdjustBrightness panel;
    QCOMPARE(panel.redValue(), 254);
    QCOMPARE(panel.percentLabel(CustomAdjustBrightness::Blue)->text(), QStringLiteral("100%"));
    ColorParamConfig* record = addScreenRecord(QStringLiteral("{c}"));
    panel.setScreenColorParamConfig(&m_screens);
    panel.setScreenUuid(QStringLiteral("{c}"));
    panel.setOnline(true);
    panel.setPortList({m_port1.get()});
    panel.setBrightnessValues(10, 20, 30);
    // Shares of 255 rounded to the nearest: 10 is 3.9 and shows 4%, 30 is 11.8 and shows 12%. The
    // initial 254 is 99.6 and shows 100%.
    QCOMPARE(panel.percentLabel(CustomAdjustBrightness::Red)->text(), QStringLiteral("4%"));
    QCOMPARE(panel.percentLabel(CustomAdjustBrightness::Blue)->text(), QStringLiteral("12%"));
    QSignalSpy cct(&panel, &CustomAdjustBrightness::signal_tempColorValue);

    // Without sync one channel goes out alone.
    panel.slider(CustomAdjustBrightness::Red)->setValue(200);
    emit panel.slider(CustomAdjustBrightness::Red)->sliderMouseRealse();
    QCOMPARE(record->getRBrightness(), 200);
    // Green in the record is still 254 and not the 20 set on the panel above: setBrightnessValues
    // does not write to the record, and a commit without sync stores just the channel that was
    // released.
    QCOMPARE(record->getGBrightness(), 254);
    QVERIFY(waitFor(card(1, 0), Block + 2, QByteArray(1, char(200))));
    QCOMPARE(cct.size(), 1);

    // With sync all three move and go out at once.
    panel.syncBox()->setChecked(true);
    panel.slider(CustomAdjustBrightness::Green)->setValue(100);
    QCOMPARE(panel.redValue(), 100);
    QCOMPARE(panel.spinBox(CustomAdjustBrightness::Blue)->value(), 100);
    emit panel.slider(CustomAdjustBrightness::Green)->sliderMouseRealse();
    QCOMPARE(record->getBBrightness(), 100);
    // 64 is 100 in hexadecimal, once for each channel. Output 0 is not among the targets, so its
    // three bytes must still be zero.
    QVERIFY(waitFor(card(1, 1), Block + 2, QByteArray::fromHex("646464")));
    QCOMPARE(m_rig->rig()->peek(card(0, 0), Block + 2, 3), QByteArray(3, '\0'));
    // Three equal channels come out as 6497, so this temperature is not cut to a step of 100 as in
    // ColorAdjustFrame.
    QCOMPARE(cct.last().at(0).toInt(), 6497);
}

void TestColourPanels::gainPanelSteps()
{
    CustomAdjustGain panel;
    panel.setOnline(true);
    panel.setDeviceList({m_device.get()});
    // No chip known yet: nothing moves the hardware, reset is a no-op.
    panel.slider(CustomAdjustGain::Red)->setValue(10);
    emit panel.slider(CustomAdjustGain::Red)->sliderMouseRealse();
    panel.resetButton()->click();
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());

    DevicePropertyData data;
    ScanBoardParam param;
    // The chip type decides how a gain turns into a slider step, so the controls work once it is
    // known. For this chip a gain of 174 is step 43.
    param.setChipType(VellEnumDefine::Chip_MBI5036);
    param.setRedGain(174);
    param.setGreenGain(174);
    param.setBlueGain(174);
    data.setScanBoardParam(QStringLiteral("0-0"), param);
    panel.showScanBoardParam(QStringLiteral("0-0"), data);
    QCOMPARE(panel.redStep(), 43);
    QVERIFY(panel.valueBox(CustomAdjustGain::Red)->value() > 0);
    QVERIFY(!panel.valueBox(CustomAdjustGain::Red)->isEnabled());
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());

    QVERIFY(refresh());
    panel.syncBox()->setChecked(true);
    panel.slider(CustomAdjustGain::Green)->setValue(20);
    QCOMPARE(panel.redStep(), 20);
    QCOMPARE(panel.blueStep(), 20);
    // Green was moved but blue is released. With sync on the three channels share step 20, so a
    // release on any of them commits the set.
    emit panel.slider(CustomAdjustGain::Blue)->sliderMouseRealse();
    QVERIFY(QTest::qWaitFor([&] { return !m_rig->rig()->log().isEmpty(); }, Bound));
    panel.resetButton()->click();
    // The reset takes the panel from step 20 back to 43, the same step that the gain of 174 gave
    // before.
    QCOMPARE(panel.redStep(), 43);
}

void TestColourPanels::receivingParamsCrispAndBitMode()
{
    AdjustRecvingParam panel;
    QSignalSpy crisp(&panel, &AdjustRecvingParam::signal_crispViewEnabled);
    panel.setCabinetList({});
    panel.setDeviceList({m_device.get()});
    // Offline: the level row follows, nothing is sent.
    panel.crispViewBox()->setChecked(true);
    QCOMPARE(crisp.last().at(0).toBool(), true);
    // The panel itself is not shown in this test, so isVisible would be false in either case.
    // isHidden tells whether the row was hidden on purpose.
    QVERIFY(!panel.levelSlider()->isHidden());
    panel.crispViewBox()->setChecked(false);
    QCOMPARE(crisp.last().at(0).toBool(), false);
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());

    panel.setOnline(true);
    // Ticking a box sends at once, while the level slider below needs its release signal.
    panel.bitModeBox()->setChecked(true);
    QVERIFY(waitFor(card(0, 1), Block + 0x19C, QByteArray(1, 0x05)));
    panel.crispViewBox()->setChecked(true);
    panel.levelSlider()->setValue(4);
    QCOMPARE(panel.levelSpinBox()->value(), 4);
    emit panel.levelSlider()->sliderMouseRealse();
    // Level 4 with the box ticked is stored as 05. Releasing again at the same level sends
    // nothing, and unticking writes 00.
    QVERIFY(waitFor(card(1, 1), Block + 0x19D, QByteArray(1, 0x05)));
    QVERIFY(settled());
    m_rig->rig()->clearLog();
    emit panel.levelSlider()->sliderMouseRealse();
    QVERIFY(settled());
    QVERIFY(m_rig->rig()->log().isEmpty());
    panel.crispViewBox()->setChecked(false);
    QVERIFY(waitFor(card(0, 0), Block + 0x19D, QByteArray(1, 0x00)));
}

void TestColourPanels::multiFunctionButtonFaces()
{
    // The sheet and every picture it names are in the resources.
    QFile sheet(QStringLiteral(":/qss/colorconfiguration.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString rules = QString::fromUtf8(sheet.readAll());
    int images = 0;
    for (const QString& name : {QStringLiteral("btn_PAL_normal"), QStringLiteral("btn_PAL__hover"),
                                QStringLiteral("btn_PAL_pressed"), QStringLiteral("btn_delete_normal"),
                                QStringLiteral("btn_delete_hover"), QStringLiteral("btn_delete_pressed")}) {
        for (const QString& size : {QString(), QStringLiteral("@2x")}) {
            const QString path = QStringLiteral(":/Resource/Image/colourgamut/") + name + size + QStringLiteral(".png");
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            // mid(1) drops the leading colon, so the path is found however the sheet writes the
            // resource prefix. Twelve pictures must load, six names in two sizes, but the sheet
            // names just six of the paths.
            images += rules.contains(path.mid(1)) ? 1 : 0;
        }
    }
    QCOMPARE(images, 6);
    MultiFunctionButton button;
    button.setButtonSize(70, 46);
    // The content button leaves 8 pixels free above, below and on the right: 70 - 8 = 62 wide and
    // 46 - 16 = 30 high. The 16 pixel delete button sits 3 pixels from the top and right edges, at
    // 70 - 16 - 3 = 51, and so overlaps the content's corner.
    QCOMPARE(button.contentButton()->geometry(), QRect(0, 8, 62, 30));
    QCOMPARE(button.deleteButton()->geometry(), QRect(51, 3, 16, 16));
    button.enableHoverStyle();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(!button.deleteButton()->isHidden());
    // The faces are dynamic properties read by name, so the spelling has to match the button's
    // own, as in nomalContentBtn. An unknown name reads as false.
    QVERIFY(button.contentButton()->property("hoverContentBtn").toBool());
    button.setSelected(true);
    // Leaving takes the delete button away, but a selected button keeps its pressed face until
    // setSelected(false).
    QCoreApplication::sendEvent(&button, &leave);
    QVERIFY(button.deleteButton()->isHidden());
    QVERIFY(button.contentButton()->property("pressedContentBtn").toBool());
    QVERIFY(button.contentButton()->property("nomalContentBtn").toBool());
    button.setSelected(false);
    QVERIFY(!button.contentButton()->property("pressedContentBtn").toBool());
    button.setDeleteOnHover(false);
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(button.deleteButton()->isHidden());

    const QString wide = QStringLiteral("一个很长很长的自定义色域名称");
    button.setText(wide);
    QCOMPARE(button.text(), wide);
    QCOMPARE(button.toolTip(), wide);
    // The face shows a shortened text when the name is too wide. text() still returns the full
    // name and the tooltip carries it; a name that fits clears the tooltip.
    QVERIFY(button.contentButton()->text() != wide);
    button.setText(QStringLiteral("PAL"));
    QVERIFY(button.toolTip().isEmpty());
    QSignalSpy deleted(&button, &MultiFunctionButton::signal_deleteClicked);
    button.deleteButton()->click();
    QCOMPARE(deleted.size(), 1);
    // A click on the delete button raises its signal without also checking the button it lies on.
    QVERIFY(!button.isChecked());
}

// The panels are widgets and need a full application object, which this main function creates. The
// moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestColourPanels)
#include "tst_colour_panels.moc"
