// The property panels over the records, offscreen: each control writes its
// field and asks for its operation online (checked as the setting queued to
// the adapter), offline it changes the current aggregate and asks for
// nothing; loading writes nothing; the tab container arranges by capability.

#include "fixtures/KRelayPanelFixtures.h"

#include "AudioParas.h"
#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyPriviewWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "BrowsePropertyWidget.h"
#include "ComboBoxEx.h"
#include "ConfigurationSettingDialog.h"
#include "CustomWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PipParas.h"
#include "PreinstallWidget.h"
#include "SpliceShowWidget.h"
#include "UDiskParas.h"
#include "ScalingParas.h"
#include "colorParas.h"
#include "infoParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "systemParas.h"

#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SliderEx.h"
#include "SliderExMouse.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {
// The adapter's current aggregate for offline edits: the first device of the list.
DeviceSendCardParas* offlineCurrent()
{
    // Each caller goes offline first. The list holds one device on COM9, unlike the COM3 of the
    // selected test device, and the aggregate returned stays the adapter's, so it must not be
    // deleted.
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM9"), 3, false, 1)});
    return adapter->getCurrentDeviceSendCardParas();
}

// Sets the index as code would: currentIndexChanged comes if the index really changes, activated
// does not, so tests of an operator's choice emit that one themselves. A failed QVERIFY2 returns
// from this helper only; the calling test runs on, marked as failed.
void selectCombo(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// click() toggles a checkable button and emits its signals even while it is hidden, but does
// nothing on a disabled one. Tests can therefore press a hidden button and check that nothing is
// asked.
void click(QAbstractButton* b)
{
    b->click();
}
} // namespace

// Tests build the request list, then a device with its records, then the panel, and hand the
// device's handle to the panel. They act on the controls and compare three places: the settings
// asked for, the selected device's records and, offline, the adapter's current aggregate.
class tst_krelay_panels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each row of a table;
    // cleanupTestCase() runs once after the last.
    void init();
    void cleanupTestCase();
    void colourApplyAndRows();
    void colourOffline();
    void systemControls_data();
    void systemControls();
    void systemOffline();
    void systemGenLockLooksDisplayOnly();
    void systemUnknownEffectAndCapability();
    void mirrorInterlock();
    void audioVolumeOnRelease();
    void audioModesAndUsb();
    void audioOffline();
    void overviewHeightsAndRename();
    void inputLoadingWritesNothing();
    void inputOfflineSource();
    void inputApplyAndSwitch();
    void inputArrangementButton_data();
    void inputArrangementButton();
    void inputArrangementDialog();
    void inputCurrentResolution_data();
    void inputCurrentResolution();
    void inputRowsAndHeights();
    void customEditorMaxima();
    void outputSpliceAndPicture();
    void outputSpliceOffline();
    void outputSecondPictureSwitch();
    void containerTabs();
    void containerPipCoupling();
    void refusedRequestsKeepThePanels();

private:
    // Owned here and lent as a plain pointer to the devices and sometimes to the adapter's current
    // aggregate. A test may change its flags, since init() makes a new one for the next.
    std::unique_ptr<DeviceCapability> m_cap;
};

void tst_krelay_panels::init()
{
    // The online state and the screen size are global, and the offline tests do not put them back,
    // so each test has to start from known values.
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
    // The adapter's offline aggregate outlives a test function; the capability
    // a function gave it goes with that function.
    if (DeviceSendCardParas* current = DeviceDataAdapterForKrelay::getInstance()->getCurrentDeviceSendCardParas()) {
        // The pointer is cleared while the old capability still exists, before m_cap is replaced
        // below and the old object deleted. A capability from elsewhere is left alone.
        if (m_cap && current->getDeviceCapability() == m_cap.get())
            current->setDeviceCapability(nullptr);
    }
    m_cap = capability(Kind::Everything);
}

void tst_krelay_panels::cleanupTestCase()
{
    // m_cap is still alive here, so an aggregate that points to it goes first and its description
    // after it.
    DeviceDataAdapterForKrelay::deleteInstance();
    ModalSeam::setDialogAnswerer({});
}

// Online path of the colour panel. Rows count from 0: contrast, saturation, hue and sharpness. The
// controls hold the operator's values until apply copies them into the record and queues the
// setting.
void tst_krelay_panels::colourApplyAndRows()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getColorParas()->setContrast(70);
    device.paras.getColorParas()->setHue(20);
    BrowsePropertyColortWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.isEnabled());
    QCOMPARE(panel.spinBox(0)->value(), 70);
    QCOMPARE(panel.slider(0)->value(), 70);
    QCOMPARE(panel.spinBox(3)->maximum(), 24);
    // Loading sets sliders and spin boxes, which emit their change signals; none of that may turn
    // into a request.
    QVERIFY(requests.list.isEmpty());
    // Slider and spin box move together; nothing is stored online until apply.
    panel.slider(0)->setValue(80);
    QCOMPARE(panel.spinBox(0)->value(), 80);
    QCOMPARE(device.paras.getColorParas()->getContrast(), 70);
    // A model without hue: the row is hidden and apply leaves Hue alone.
    m_cap->m_color->Hue = false;
    // The flag was changed in the capability already on show, so the device has to be selected
    // again for the panel to notice. That also reloads contrast 70 from the record, which is why
    // 80 is entered once more below.
    panel.slotCurrentDeviceChange(&device.handle);
    panel.spinBox(0)->setValue(80);
    // Puts a wrong value into the hidden hue row on purpose: if apply took over all rows, the
    // record's 20 would become -90.
    panel.spinBox(2)->setValue(-90);
    click(panel.applyButton());
    QCOMPARE(device.paras.getColorParas()->getContrast(), 80);
    QCOMPARE(device.paras.getColorParas()->getHue(), 20);
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetColor});
    // A copy of the record as applied travels with the setting.
    const colorParas* sentColour = requests.list.first().m_pColorParas;
    // The setting must own its copy. With the record's own pointer, later edits would change what
    // a queued setting sends.
    QVERIFY(sentColour && sentColour != device.paras.getColorParas());
    QCOMPARE(sentColour->getContrast(), 80);
    QCOMPARE(sentColour->getHue(), 20);
    QCOMPARE(requests.list.first().m_device.getCommPortName(), QStringLiteral("COM3"));
    // Default puts the controls back, the device keeps its colour until apply.
    click(panel.defaultButton());
    // 50 and 12 are the defaults for contrast and sharpness. The record keeps 80 and the request
    // count stays at 1, so online the button works on the controls alone.
    QCOMPARE(panel.spinBox(0)->value(), 50);
    QCOMPARE(panel.spinBox(3)->value(), 12);
    QCOMPARE(device.paras.getColorParas()->getContrast(), 80);
    QCOMPARE(requests.list.size(), 1);
    // No device: disabled.
    panel.slotCurrentDeviceChange(nullptr);
    QVERIFY(!panel.isEnabled());
}

void tst_krelay_panels::colourOffline()
{
    Requests requests;
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    Device device(m_cap.get());
    BrowsePropertyColortWidget panel;
    // Goes by the global online state, so the call has to come after the switch to offline; there
    // is nothing to apply when every change is stored at once.
    panel.updateApplyButtonVisible();
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.applyButton()->isHidden());
    // Several values in a row show that every change is stored, not just the first one after
    // loading.
    for (int v : {51, 52, 60}) {
        panel.slider(1)->setValue(v);
        QCOMPARE(current->getColorParas()->getSaturation(), v);
    }
    // The selected device's record still has its 50: offline edits go to the adapter's current
    // aggregate instead.
    QCOMPARE(device.paras.getColorParas()->getSaturation(), 50);
    // Offline the default button stores at once, as there is no apply to wait for.
    click(panel.defaultButton());
    QCOMPARE(current->getColorParas()->getAcutance(), 12);
    QVERIFY(requests.list.isEmpty());
}

Q_DECLARE_METATYPE(std::function<void(BrowsePropertySystemWidget&)>)
Q_DECLARE_METATYPE(std::function<bool(systemParas*)>)

void tst_krelay_panels::systemControls_data()
{
    using Act = std::function<void(BrowsePropertySystemWidget&)>;
    using Check = std::function<bool(systemParas*)>;
    // A row is one press or choice together with the single setting it has to cause: the tag, the
    // whole-number and the boolean value, and a check of the record afterwards. Values a control
    // does not use are expected as 0 and false.
    QTest::addColumn<Act>("act");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("iValue");
    QTest::addColumn<bool>("bValue");
    QTest::addColumn<Check>("stored");
    // The box works by text, the device by code: the setting must carry the code that belongs to
    // the text, here 4, and not the position in the box.
    QTest::newRow("effect 中心收缩 -> 4 / op 18")
        << Act([](BrowsePropertySystemWidget& p) { selectCombo(p.effectBox(), QStringLiteral("中心收缩")); })
        << int(Tag_SetChannelEffect) << 4 << false << Check([](systemParas* r) { return r->getChannelEffect() == 4; });
    QTest::newRow("denoise 较高 -> 5 / op 15")
        << Act([](BrowsePropertySystemWidget& p) { selectCombo(p.denoiseBox(), QStringLiteral("较高")); })
        << int(Tag_Set3DDenoise) << 5 << false << Check([](systemParas* r) { return r->getDenoise() == 5; });
    // systemControls() starts with 3D on, so this one click switches it off. The new state travels
    // in the boolean value.
    QTest::newRow("3D off -> op 35 false")
        << Act([](BrowsePropertySystemWidget& p) { click(p.threeDBox()); })
        << int(Tag_Set3D) << 0 << false << Check([](systemParas* r) { return !r->getIs3DOpen(); });
    QTest::newRow("right eye first -> 50 / op 17")
        << Act([](BrowsePropertySystemWidget& p) { click(p.eyeRadio(1)); })
        << int(Tag_Set3DSettings) << 50 << false << Check([](systemParas* r) { return r->getLeftFirstThenRightType() == 50; });
    QTest::newRow("frame sequential -> 24 / op 16")
        << Act([](BrowsePropertySystemWidget& p) { click(p.modeRadio(2)); })
        << int(Tag_Set3DMode) << 24 << false << Check([](systemParas* r) { return r->getThe3DMode() == 24; });
    QTest::newRow("side by side -> 0 / op 16")
        << Act([](BrowsePropertySystemWidget& p) { click(p.modeRadio(1)); })
        << int(Tag_Set3DMode) << 0 << false << Check([](systemParas* r) { return r->getThe3DMode() == 0; });
    QTest::newRow("LCD lock -> op 19")
        << Act([](BrowsePropertySystemWidget& p) { click(p.lcdLockBox()); })
        << int(Tag_HardwareLCDLock) << 0 << true << Check([](systemParas* r) { return r->getHardwareLCDLock(); });
    QTest::newRow("smart grey -> op 14")
        << Act([](BrowsePropertySystemWidget& p) { click(p.greyBox()); })
        << int(Tag_SetSmartGrey) << 0 << true << Check([](systemParas* r) { return r->getSmartGrey(); });
    QTest::newRow("de-interlace -> op 13")
        << Act([](BrowsePropertySystemWidget& p) { click(p.deinterlaceBox()); })
        << int(Tag_SetDeInterlace) << 0 << true << Check([](systemParas* r) { return r->getDeInterlace(); });
    // This one fills both values: 120 as the number and true as the state. The record keeps the
    // number.
    QTest::newRow("zero delay -> 120 / op 20")
        << Act([](BrowsePropertySystemWidget& p) { click(p.zeroDelayBox()); })
        << int(Tag_SetZeroDelay) << 120 << true << Check([](systemParas* r) { return r->getZeroDelay() == 120; });
    // A plain command to the device with no state to keep, so the check accepts any record; the
    // same holds for the ADC row.
    QTest::newRow("VGA auto -> op 12")
        << Act([](BrowsePropertySystemWidget& p) { click(p.vgaButton()); })
        << int(Tag_SetVGAAutoAdjust) << 0 << false << Check([](systemParas*) { return true; });
    QTest::newRow("ADC -> op 11")
        << Act([](BrowsePropertySystemWidget& p) { click(p.adcButton()); })
        << int(Tag_SetADCCalibration) << 0 << false << Check([](systemParas*) { return true; });
}

void tst_krelay_panels::systemControls()
{
    QFETCH(std::function<void(BrowsePropertySystemWidget&)>, act);
    QFETCH(int, tag);
    QFETCH(int, iValue);
    QFETCH(bool, bValue);
    QFETCH(std::function<bool(systemParas*)>, stored);
    Requests requests;
    Device device(m_cap.get());
    // Set before the panel loads, as the panel takes its state from the record on selection. The
    // "3D off" row depends on it.
    device.paras.getSystemParas()->setIs3DOpen(true);
    // No output may be mirrored here, or the zero delay row would end in the warning that
    // mirrorInterlock() tests instead of a request.
    device.paras.getMirrorFlipParas()->setMirroVal1_3(0);
    device.paras.getMirrorFlipParas()->setMirroVal4_6(0);
    device.paras.getControlParas()->setMainScreenSource(2);
    BrowsePropertySystemWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    // An empty list after loading makes sure that the one request counted below comes from the act
    // alone.
    QVERIFY(requests.list.isEmpty());
    act(panel);
    // Exactly one: a control whose signal reached its handler twice, or which set off a neighbour,
    // would show up here.
    QCOMPARE(requests.list.size(), 1);
    QCOMPARE(int(requests.list.first().m_eTagApply), tag);
    QCOMPARE(requests.list.first().m_iValue, iValue);
    QCOMPARE(requests.list.first().m_bValue, bValue);
    QVERIFY(stored(device.paras.getSystemParas()));
}

void tst_krelay_panels::systemOffline()
{
    Requests requests;
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    Device device(m_cap.get());
    BrowsePropertySystemWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    // These three need a live device, so offline they are hidden even though the capability offers
    // them.
    QVERIFY(panel.genLockBox()->isHidden());
    QVERIFY(panel.vgaButton()->isHidden());
    QVERIFY(panel.adcButton()->isHidden());
    // findText() matches whole texts by default, so this picks level 4 and not level 5, whose text
    // ends in the same character.
    selectCombo(panel.denoiseBox(), QStringLiteral("高"));
    click(panel.greyBox());
    // The hidden button still emits when clicked from code, so this checks that the handler asks
    // for nothing offline, beyond the button being out of sight.
    click(panel.vgaButton());
    QCOMPARE(current->getSystemParas()->getDenoise(), 4);
    QVERIFY(current->getSystemParas()->getSmartGrey());
    // The denoise level of the selected device is untouched; 4 went to the current aggregate
    // alone.
    QCOMPARE(device.paras.getSystemParas()->getDenoise(), 0);
    QVERIFY(requests.list.isEmpty());
}

// The GenLock box only shows the device's state: drawn inside the property
// container's look, its caption is clearly dimmer than a live box's.
void tst_krelay_panels::systemGenLockLooksDisplayOnly()
{
    m_cap->m_systemProperty->GenLock = true;
    Device device(m_cap.get());
    QFrame container;
    container.setStyleSheet(KRelayPanelSupport::globalStyle());
    // Owned by the container, which is declared after the device and so destroyed before it; the
    // panel is gone before the records it points to.
    auto* panel = new BrowsePropertySystemWidget(&container);
    auto* layout = new QVBoxLayout(&container);
    layout->addWidget(panel);
    panel->slotCurrentDeviceChange(&device.handle);
    container.resize(600, 900);
    container.show();
    // Both boxes are grabbed below, which needs the style applied and the layout done, so the test
    // waits until the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QVERIFY(panel->genLockBox()->isVisible() && !panel->genLockBox()->isEnabled());
    QVERIFY(panel->greyBox()->isVisible() && panel->greyBox()->isEnabled());
    // The brightest pixel of a box: its caption's strokes.
    const auto brightest = [](QWidget* box) {
        // Takes the highest grey value, from 0 to 255, over all pixels. This measures the caption
        // as long as the text is the lightest thing in the box, as on the dark look set above.
        const QImage image = box->grab().toImage();
        int best = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = qMax(best, qGray(image.pixel(x, y)));
        }
        return best;
    };
    const int live = brightest(panel->greyBox());
    const int shown = brightest(panel->genLockBox());
    // A gap of more than 60 grey levels is wanted, so that slight differences in text smoothing
    // cannot pass for dimming. The message gives both values for a failure.
    QVERIFY2(shown + 60 < live, qPrintable(QStringLiteral("GenLock %1, live box %2").arg(shown).arg(live)));
}

void tst_krelay_panels::systemUnknownEffectAndCapability()
{
    Requests requests;
    // Leaves the effects with codes 2 and 4, so the 7 put into the record below belongs to no
    // entry.
    setAll(m_cap->m_channelSwitchEffect, false);
    m_cap->m_channelSwitchEffect->IsSupportChannel_Fade = true;
    m_cap->m_channelSwitchEffect->IsSupportChannel_CenterMin = true;
    m_cap->m_systemProperty->GenLock = false;
    m_cap->m_systemProperty->ADCAuto = false;
    m_cap->m_systemProperty->VGAAuto = false;
    Device device(m_cap.get());
    device.paras.getSystemParas()->setChannelEffect(7);
    BrowsePropertySystemWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.effectBox()->count(), 2);
    // An unknown code shows the first entry of the box. That is display alone: the record keeps
    // its 7 and nothing is asked, as checked after the next call.
    QCOMPARE(panel.effectBox()->currentText(), QStringLiteral("淡入淡出"));
    // A text outside the map writes nothing (code 0 may be unsupported).
    panel.slot_effectCurrentIndexChanged(QStringLiteral("关闭"));
    QVERIFY(requests.list.isEmpty());
    QCOMPARE(device.paras.getSystemParas()->getChannelEffect(), 7);
    // Going online keeps a model without GenLock/VGA/ADC without them.
    panel.updateWidgetUI();
    QVERIFY(panel.genLockBox()->isHidden());
    QVERIFY(panel.vgaButton()->isHidden());
    QVERIFY(panel.adcButton()->isHidden());
}

void tst_krelay_panels::mirrorInterlock()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getSystemParas()->setZeroDelay(120);
    device.paras.getMirrorFlipParas()->setMirroVal1_3(0);
    // Bits 2 and 3 of the second byte belong to output 5; their value 2 is one of the codes that
    // block zero delay.
    device.paras.getMirrorFlipParas()->setMirroVal4_6(0x08); // output 5 flipped
    int warnings = 0;
    QString text;
    // Stands in for the operator: the modal dialog is handed to this function, whose result counts
    // as the dialog's answer, so the test does not hang waiting. It refers to locals of this test
    // and has to be taken out again at the end.
    ModalSeam::setDialogAnswerer([&](QDialog* d) {
        ++warnings;
        for (QLabel* l : d->findChildren<QLabel*>())
            text += l->text();
        return 1;
    });
    BrowsePropertySystemWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.zeroDelayBox()->isChecked());
    // Unticking is refused as well: nothing is written.
    click(panel.zeroDelayBox());
    // The box ends up unticked although the record still has 120. The panel shows zero delay as
    // off while mirroring is on, and one warning is given, so putting the box back does not start
    // a second round.
    QVERIFY(!panel.zeroDelayBox()->isChecked());
    QCOMPARE(warnings, 1);
    QVERIFY2(text.contains(QStringLiteral("镜像翻转已开启！")), qPrintable(text));
    QVERIFY(requests.list.isEmpty());
    QCOMPARE(device.paras.getSystemParas()->getZeroDelay(), 120);
    ModalSeam::setDialogAnswerer({});
}

// The volume goes to the device on release and not on every step, as a drag would otherwise queue
// a setting per value. The test emits the release signal itself instead of making mouse events.
void tst_krelay_panels::audioVolumeOnRelease()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getAudioParas()->setVolume(10);
    BrowsePropertyAudioWidget panel;
    panel.resize(400, 400);
    panel.show();
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.volumeSlider()->value(), 10);
    // A press and release without moving writes nothing.
    emit panel.volumeSlider()->sliderMouseRealse();
    QVERIFY(requests.list.isEmpty());
    // Fifty steps stand for a drag. The spin box follows each of them, and the request list has to
    // stay empty until the release.
    for (int v = 11; v <= 60; ++v)
        panel.volumeSlider()->setValue(v);
    QCOMPARE(panel.volumeSpinBox()->value(), 60);
    QVERIFY(requests.list.isEmpty());
    emit panel.volumeSlider()->sliderMouseRealse();
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetVolume});
    QCOMPARE(requests.list.first().m_iValue, 60);
    QCOMPARE(int(device.paras.getAudioParas()->getVolume()), 60);
    // After the first release 60 is the stored value, so a second release without a move adds
    // nothing.
    emit panel.volumeSlider()->sliderMouseRealse();
    QCOMPARE(requests.list.size(), 1);
}

void tst_krelay_panels::audioModesAndUsb()
{
    Requests requests;
    // Without HDMI audio the mode box has a single entry. The record is given mode 1 below, so the
    // panel also has to cope with a stored mode that the box does not offer.
    m_cap->m_audioInputProperty->HDMIAudio = false;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    // 176 is the USB source. One of the two screens showing it is enough for the USB group; the
    // main screen is on 16 here.
    device.paras.getControlParas()->setBackScreenSource(176);
    device.paras.getAudioParas()->setVoiceMode(1);
    BrowsePropertyAudioWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.modeBox()->count(), 1);
    QCOMPARE(panel.modeBox()->currentText(), QStringLiteral("固定模式"));
    // A language change fills the box anew and must leave out the same entry as loading did.
    panel.updateLanguage();
    QCOMPARE(panel.modeBox()->count(), 1);
    QVERIFY(!panel.usbGroup()->isHidden());
    QVERIFY(requests.list.isEmpty());
    click(panel.audioBox());
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetAudioOpen});
    panel.usbSpinBox()->setValue(35);
    QCOMPARE(panel.usbSlider()->value(), 35);
    // setValue() from code does not emit editingFinished, so the test does. The slider follows the
    // value at once; the setting is expected when the entry is finished.
    emit panel.usbSpinBox()->editingFinished();
    QCOMPARE(requests.tags().last(), Tag_SetUDiskVolume);
    QCOMPARE(requests.list.last().m_iValue, 35);
    QCOMPARE(int(device.paras.getUDiskParas()->getUDiskVolume()), 35);
    click(panel.usbBox());
    QCOMPARE(requests.tags().last(), Tag_SetSoundSwitch);
    // Neither screen on USB: the group goes.
    device.paras.getControlParas()->setBackScreenSource(16);
    // The source was changed behind the panel's back, so the same device is selected again to make
    // it look.
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.usbGroup()->isHidden());
}

void tst_krelay_panels::audioOffline()
{
    Requests requests;
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    Device device(m_cap.get());
    // Puts the USB group on show through the selected device, so that the clicks below reach
    // controls in use.
    device.paras.getControlParas()->setMainScreenSource(176);
    BrowsePropertyAudioWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    click(panel.audioBox());
    // The click on the audio box lands in the current aggregate, and the selected device's record
    // stays closed.
    QVERIFY(current->getAudioParas()->isAudioOpen());
    QVERIFY(!device.paras.getAudioParas()->isAudioOpen());
    // Offline sends nothing, the USB group included.
    click(panel.usbBox());
    panel.usbSpinBox()->setValue(40);
    emit panel.usbSpinBox()->editingFinished();
    QVERIFY(requests.list.isEmpty());
}

// Checks the overview panel's height against the rules' numbers: 236 with the name row, 255 more
// while three version entries are open, 216 without the name row.
void tst_krelay_panels::overviewHeightsAndRename()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getPropertyParas()->setVersion(3.25);
    BrowsePropertyPriviewWidget panel;
    panel.updateWidgetUI();
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.height(), 236);
    QCOMPARE(panel.idValue()->text(), QStringLiteral("1"));
    QCOMPARE(panel.protocolValue()->text(), QStringLiteral("V3.25"));
    QCOMPARE(panel.nameEdit()->text(), QStringLiteral("Vellumar"));
    // Three entries, the number for which versionAreaHeight() gives 255. The area stays closed
    // until the button is pressed, and a second press takes the height back to 236.
    panel.setVersionEntries({{"A", "1.0", "x_y"}, {"B", "2.0", ""}, {"C", "3.0", ""}});
    click(panel.moreButton());
    QCOMPARE(panel.height(), 236 + 255);
    click(panel.moreButton());
    QCOMPARE(panel.height(), 236);
    // An empty entry does not become the name: the request goes out with the name the device
    // already has.
    panel.nameEdit()->setText(QString());
    click(panel.changeButton());
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_RenameDevice});
    QCOMPARE(device.paras.getPropertyParas()->getNewName(), QStringLiteral("Vellumar"));
    const propertyParas* sentName = requests.list.first().m_pRenameParas;
    // The setting has its own copy of the properties, so the new name sent does not depend on
    // later changes to the record.
    QVERIFY(sentName && sentName != device.paras.getPropertyParas());
    QCOMPARE(sentName->getNewName(), QStringLiteral("Vellumar"));
    // No name setting, and no description yet (read before the protocol version): 216, no crash.
    m_cap->IsSupportNameSetting = false;
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.height(), 216);
    // A device with no capability at all. The panel must take the missing description like a
    // missing name setting and not follow the null pointer.
    Device early(nullptr);
    panel.slotCurrentDeviceChange(&early.handle);
    QCOMPARE(panel.height(), 216);
}

namespace {
// Writes a size and rate into a source's timing record and returns it. sourceRecord() and
// edidRecord() make what is missing, while sourceParam() used elsewhere gives null for a source
// without a record. The key is the source code for a source in one piece and 17 for the first part
// of source 16 split into several. The record remains owned by the aggregate.
InputSourceEDIDParam* timing(DeviceSendCardParas& paras, int source, int key, int w, int h, double rate)
{
    InputSourceParam* param = paras.getInputParas()->sourceRecord(source);
    InputSourceEDIDParam* edid = param->edidRecord(key);
    edid->setValWidth(w);
    edid->setValHeight(h);
    edid->setValRate(rate);
    return edid;
}
} // namespace

void tst_krelay_panels::inputLoadingWritesNothing()
{
    Requests requests;
    Device device(m_cap.get());
    // The device shows VGA, which the list leaves out: loading must not switch it.
    device.paras.getControlParas()->setMainScreenSource(0);
    timing(device.paras, 16, 16, 1920, 1080, 60);
    BrowsePropertyInputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    // The box has no entry for the device's source, so it has to rest on another one. Taking that
    // for a choice would send a switch and change the record.
    QVERIFY(requests.list.isEmpty());
    QCOMPARE(device.paras.getControlParas()->getMainScreenSource(), 0);

    // Offline, a custom resolution is shown as custom and survives the view.
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    // The offline panel works on the current aggregate, so that one needs the description too.
    // init() takes the pointer away again before m_cap is replaced.
    current->setDeviceCapability(m_cap.get());
    current->getControlParas()->setMainScreenSource(16);
    device.paras.getControlParas()->setMainScreenSource(16);
    // 1000 x 700 is no preset. It is written to the current aggregate, so a panel that read the
    // selected device offline would not show it.
    InputSourceEDIDParam* custom = timing(*current, 16, 16, 1000, 700, 60);
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.customRadio()->isChecked());
    QCOMPARE(custom->getValWidth(), 1000);
    QCOMPARE(custom->getValHeight(), 700);
    QVERIFY(requests.list.isEmpty());
    // An operator's preset choice offline goes into the shown record only.
    panel.slot_preinstallRadioClicked();
    QComboBox* res = panel.presetWidget()->resolutionBox();
    const int index = res->findText(QStringLiteral("1280*720"));
    QVERIFY(index >= 0);
    // activated is the signal of a choice made by the operator. Setting the index from code does
    // not emit it, which is what lets the panel fill its boxes without writing.
    emit res->activated(index);
    QCOMPARE(custom->getValWidth(), 1280);
    QCOMPARE(custom->getValHeight(), 720);
    QVERIFY(requests.list.isEmpty());
}

void tst_krelay_panels::inputOfflineSource()
{
    // Offline the source is the current device's, whose input may hold no
    // record for it yet: the records are made, so that the operator's size
    // is kept; the selected device is not touched, nothing is asked.
    Requests requests;
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    current->getInputParas()->setSourceType(32);
    // States the starting point: without this the records found after loading could have been
    // there before.
    QVERIFY(!current->getInputParas()->sourceParam(32));
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    BrowsePropertyInputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    // The box follows the current device's 32 and not the 16 of the selected device.
    QCOMPARE(panel.sourceBox()->currentData().toInt(), 32);
    InputSourceParam* source = current->getInputParas()->sourceParam(32);
    QVERIFY(source);
    InputSourceEDIDParam* record = source->edidMap().value(32, nullptr);
    QVERIFY(record);
    click(panel.customRadio());
    // 1336 is 167 * 8 and so already a multiple of a width step of 8. The check below still
    // compares with the box and not with the number, since the editor may round a width up.
    panel.customWidget()->widthBox()->setValue(1336);
    emit panel.customWidget()->widthBox()->editingFinished();
    panel.customWidget()->heightBox()->setValue(712);
    emit panel.customWidget()->heightBox()->editingFinished();
    QCOMPARE(record->getValWidth(), panel.customWidget()->widthBox()->value());
    QCOMPARE(record->getValHeight(), 712);
    // Another source chosen offline becomes the current device's.
    const int dvi = panel.sourceBox()->findData(16);
    QVERIFY(dvi >= 0);
    // Index first and signal second, the order in which Qt does it when an operator chooses, so
    // that handlers find the new entry already current.
    panel.sourceBox()->setCurrentIndex(dvi);
    emit panel.sourceBox()->activated(dvi);
    QCOMPARE(current->getInputParas()->getSourceType(), 16);
    QVERIFY(current->getInputParas()->sourceParam(16));
    // Its bit depth is kept there at once; loading it wrote none.
    QCOMPARE(current->getInputParas()->sourceParam(16)->getDataBits(), InputSourceParam().getDataBits());
    selectCombo(panel.dataBitsBox(), QStringLiteral("12"));
    QCOMPARE(current->getInputParas()->sourceParam(16)->getDataBits(), 120);
    // No record was made in the selected device along the way, neither for 16 nor, as checked
    // below, for 32.
    QVERIFY(!device.paras.getInputParas()->sourceParam(16));
    QVERIFY(requests.list.isEmpty());
    QVERIFY(!device.paras.getInputParas()->sourceParam(32));
    QCOMPARE(device.paras.getControlParas()->getMainScreenSource(), 16);
}

void tst_krelay_panels::inputApplyAndSwitch()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    // Both sources get a timing, so the change from 16 to 96 finds a size that each of them can
    // carry: 2560x1600 at 60 is 261.74 MHz and fits the 330 of source 96.
    timing(device.paras, 16, 16, 1920, 1080, 60);
    timing(device.paras, 96, 96, 2560, 1600, 60);
    BrowsePropertyInputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.presetRadio()->isChecked());
    // DVI at 60 Hz leaves out 2560*1600 and 3840*2160; 1366*768 never shows.
    const QStringList dvi = panel.presetWidget()->resolutions();
    QVERIFY(dvi.contains(QStringLiteral("1920*1080")));
    // 261.74 MHz is above the 165 of source 16. The same entry has to come back once source 96 is
    // chosen below.
    QVERIFY(!dvi.contains(QStringLiteral("2560*1600")));
    QVERIFY(!dvi.contains(QStringLiteral("1366*768")));
    QVERIFY(requests.list.isEmpty());
    // The operator picks HDMI1.4: switch-EDID for it.
    QComboBox* sources = panel.sourceBox();
    const int hdmi = sources->findData(96);
    sources->setCurrentIndex(hdmi);
    emit sources->activated(hdmi);
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SwitchEDID});
    QCOMPARE(requests.list.first().m_iValue, 96);
    // The rollback type tells what to undo or read again if the device fails the setting:
    // switching the source and writing its timing have different ones.
    QCOMPARE(requests.list.first().m_eRollbackType, Rollback_SwitchEDID);
    QVERIFY(panel.presetWidget()->resolutions().contains(QStringLiteral("2560*1600")));
    // Choosing a bit depth online asks for nothing by itself; the code 90 is expected in the
    // record after apply.
    selectCombo(panel.dataBitsBox(), QStringLiteral("10"));
    click(panel.applyButton());
    QCOMPARE(requests.tags().last(), Tag_SetEDID);
    QCOMPARE(requests.list.last().m_iValue, 96);
    QCOMPARE(requests.list.last().m_eRollbackType, Rollback_ReadEDID);
    InputSourceParam* param = device.paras.getInputParas()->sourceParam(96);
    QCOMPARE(param->getDataBits(), 90);
    QCOMPARE(param->getSplices(), 168);
    // The write carries the input's values itself: a device read changing
    // the record afterwards changes nothing of what it sends.
    const ST_AdapterSetting& sent = requests.list.last();
    QVERIFY(sent.m_bInputSourceParam);
    QVERIFY(sent.m_inputSourceParam.edidMap().value(96));
    const int width = param->edidMap().value(96)->getValWidth();
    // Changes the original after the request was queued, in the record itself and in the timing
    // below it. A setting that shared either of them would now show 5 or the wider value.
    param->setDataBits(5);
    param->edidMap().value(96)->setValWidth(width + 8);
    QCOMPARE(sent.m_inputSourceParam.getDataBits(), 90);
    QCOMPARE(sent.m_inputSourceParam.getSplices(), 168);
    QCOMPARE(sent.m_inputSourceParam.edidMap().value(96)->getValWidth(), width);
    // Model 0x1104 calls its DualDVI "DVI"; HDBaseT is gated by the flag.
    auto model = capability(Kind::Model1104);
    // The panel from above is used again, so changing the device has to refill the list with this
    // model's names and limits.
    Device dual(model.get());
    panel.slotCurrentDeviceChange(&dual.handle);
    QVERIFY(sources->findText(QStringLiteral("DVI")) >= 0);
    QCOMPARE(sources->itemData(sources->findData(80)).toInt(), 80);
    // The entry for code 80 is found by its data and not by its text, as the text depends on the
    // model.
    QCOMPARE(sources->itemText(sources->findData(80)), QStringLiteral("DVI"));
    // Changed in the capability of the device on show; the list follows when that device is
    // selected again.
    model->IsSupportHWVersionFlag = false;
    panel.slotCurrentDeviceChange(&dual.handle);
    QCOMPARE(sources->findData(192), -1);
    // SetInput false: no list, and apply has no source to write; it says so.
    auto noInput = capability(Kind::NoSetInput);
    Device fixed(noInput.get());
    // Earlier steps left requests in the list, so the refused apply is measured against the count
    // before it.
    const int before = requests.list.size();
    panel.slotCurrentDeviceChange(&fixed.handle);
    // 255 is the code for no source; apply has to test for it before it looks for a record.
    QCOMPARE(panel.currentSource(), 255);
    QStringList told;
    ModalSeam::setDialogAnswerer([&](QDialog* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            told << l->text();
        return 1;
    });
    click(panel.applyButton());
    ModalSeam::setDialogAnswerer({});
    QVERIFY2(told.contains(QStringLiteral("请先选择源类型！")), qPrintable(told.join(QLatin1Char('|'))));
    QCOMPARE(requests.list.size(), before);
}

void tst_krelay_panels::inputArrangementButton_data()
{
    QTest::addColumn<bool>("setInput");
    QTest::addColumn<int>("number");
    // Makes six rows. The button is expected in two of them: a source in two or four parts on a
    // device whose input may be set.
    for (bool setInput : {true, false})
        for (int number : {1, 2, 4})
            QTest::newRow(qPrintable(QStringLiteral("SetInput %1, %2 parts").arg(setInput).arg(number)))
                << setInput << number;
}

void tst_krelay_panels::inputArrangementButton()
{
    QFETCH(bool, setInput);
    QFETCH(int, number);
    Requests requests;
    m_cap->m_inputProperty->SetInput = setInput;
    m_cap->m_videoSourceInputs[16].number = number;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    // A source in several parts keeps the timing of its first part under 17, one in a single piece
    // under its own code 16.
    timing(device.paras, 16, number > 1 ? 17 : 16, 1920, 1080, 60);
    BrowsePropertyInputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    PushButtonEx* button = panel.configurationButton();
    QCOMPARE(button->objectName(), QStringLiteral("NoActivedPushButton"));
    QCOMPARE(button->size(), QSize(90, 30));
    QCOMPARE(button->text(), QStringLiteral("排布设置"));
    // The panel itself is not shown in this test, so isVisible() would be false in every row.
    // isVisibleTo() asks whether the button would be seen if the panel were.
    QCOMPARE(button->isVisibleTo(&panel), setInput && number >= 2);
    if (setInput) {
        // A single-part source chosen afterwards hides it again.
        const int hdmi = panel.sourceBox()->findData(96);
        panel.sourceBox()->setCurrentIndex(hdmi);
        emit panel.sourceBox()->activated(hdmi);
        QVERIFY(!button->isVisibleTo(&panel));
    }
    // One dialog, the pane's own child, whatever was shown; asked for again,
    // the same one.
    ConfigurationSettingDialog* dialog = panel.configurationDialog();
    // As a child of the panel the dialog is deleted with it. The counts below guard against making
    // a further one at each request.
    QCOMPARE(dialog->parent(), &panel);
    QCOMPARE(panel.configurationDialog(), dialog);
    QCOMPARE(panel.findChildren<ConfigurationSettingDialog*>().size(), 1);
}

void tst_krelay_panels::inputArrangementDialog()
{
    Requests requests;
    m_cap->m_videoSourceInputs[16].number = 4;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    timing(device.paras, 16, 17, 1920, 1080, 60);
    InputSourceParam* record = device.paras.getInputParas()->sourceRecord(16);
    // All four parts start at the origin with the same size, so the positions found after
    // accepting can come only from the chosen layout.
    const QRect part(0, 0, 1920, 1080);
    record->setSpliceBlock(1920, 1080, {part, part, part, part}, {1, 2, 3, 4});
    // A value other than the 0 expected for 2x2, so the check below can tell that accepting wrote
    // it.
    record->setSplices(3);
    BrowsePropertyInputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.configurationButton()->isVisibleTo(&panel));

    // Online: the dialog holds the device's records, 2x2 accepted writes the parts.
    int asked = 0;
    QStringList offered;
    QStringList parts;
    ModalSeam::setDialogAnswerer([&](QDialog* d) {
        ++asked;
        auto* dialog = qobject_cast<ConfigurationSettingDialog*>(d);
        // Any other dialog is rejected and leaves the lists empty, which fails the comparisons.
        // The cast to int keeps both returns of the lambda the same type, as its deduced result
        // needs.
        if (dialog != panel.configurationDialog())
            return int(QDialog::Rejected);
        for (int i = 0; i < dialog->layoutBox()->count(); ++i)
            offered << dialog->layoutBox()->getItemText(i);
        for (int i = 0; i < dialog->sourceBox()->count(); ++i)
            parts << dialog->sourceBox()->itemText(i);
        dialog->layoutBox()->setCurrentIndex(0);
        // accept() lets the dialog do its own work, such as writing the parts, before its result
        // is handed back.
        dialog->accept();
        return dialog->result();
    });
    click(panel.configurationButton());
    ModalSeam::setDialogAnswerer({});
    QCOMPARE(asked, 1);
    QCOMPARE(offered, (QStringList{QStringLiteral("2x2"), QStringLiteral("4x1"), QStringLiteral("1x4")}));
    QCOMPARE(parts, (QStringList{QStringLiteral("DVI-1"), QStringLiteral("DVI-2"), QStringLiteral("DVI-3"), QStringLiteral("DVI-4")}));
    QCOMPARE(record->getSplices(), 0);
    // Two parts of 1920 side by side and two of 1080 on top of each other give 3840 x 2160; the
    // fourth part therefore starts at (1920, 1080).
    QCOMPARE(record->getFirstSpliceValue(), 3840);
    QCOMPARE(record->getSecondSpliceValue(), 2160);
    QCOMPARE(record->getChannelRects().at(3), part.translated(1920, 1080));
    // Accepting the layout online changes the record and asks for nothing; the list is still
    // empty.
    QVERIFY(requests.list.isEmpty());

    // Offline: accepted, the editor takes the arrangement; cancelled, nothing changes.
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    current->setDeviceCapability(m_cap.get());
    current->getInputParas()->setSourceType(16);
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.customWidget()->getArrangement(), 3);
    // A copy of the positions as the online part left them, to compare with once the offline
    // choices are made.
    const QList<QRect> rects = record->getChannelRects();
    // Opens the dialog through the button and answers it once, by picking the layout with this
    // caption and then accepting or cancelling. The choice is made before a cancel too, so a
    // dialog that passed it on early would be caught.
    const auto choose = [&](const QString& caption, bool accept) {
        ModalSeam::setDialogAnswerer([=](QDialog* d) {
            auto* dialog = static_cast<ConfigurationSettingDialog*>(d);
            for (int i = 0; i < dialog->layoutBox()->count(); ++i)
                if (dialog->layoutBox()->getItemText(i) == caption)
                    dialog->layoutBox()->setCurrentIndex(i);
            if (!accept) {
                dialog->reject();
                return int(QDialog::Rejected);
            }
            dialog->accept();
            return dialog->result();
        });
        click(panel.configurationButton());
        ModalSeam::setDialogAnswerer({});
    };
    choose(QStringLiteral("1x4"), false);
    QCOMPARE(panel.customWidget()->getArrangement(), 3);
    choose(QStringLiteral("1x4"), true);
    // The editor stores a code for the layout: 2 for 1x4. The cancelled 4x1 after it leaves that 2
    // in place.
    QCOMPARE(panel.customWidget()->getArrangement(), 2);
    choose(QStringLiteral("4x1"), false);
    QCOMPARE(panel.customWidget()->getArrangement(), 2);
    // The dialog writes no record offline, and nothing is asked.
    QCOMPARE(record->getChannelRects(), rects);
    QCOMPARE(record->getSplices(), 0);
    QVERIFY(requests.list.isEmpty());
    current->setDeviceCapability(nullptr);
}

// The resolution shows if the main picture has a signal. Failing that, the second picture counts,
// provided that it is shown, has a signal and the DeviceType is not 0. In the other cases dashes
// stand in its place.
void tst_krelay_panels::inputCurrentResolution_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("mainSignal");
    QTest::addColumn<bool>("showPip");
    QTest::addColumn<bool>("backSignal");
    QTest::addColumn<QString>("shown");
    const QString res = QStringLiteral("1920 * 1080 @60Hz");
    const QString none = QStringLiteral("----");
    QTest::newRow("main signal") << 1 << true << false << false << res;
    QTest::newRow("no signal") << 1 << false << false << false << none;
    QTest::newRow("second picture, back signal") << 1 << false << true << true << res;
    QTest::newRow("second picture hidden, back signal") << 1 << false << false << true << none;
    QTest::newRow("second picture, no back signal") << 1 << false << true << false << none;
    QTest::newRow("DeviceType 0, main signal") << 0 << true << false << false << res;
    QTest::newRow("DeviceType 0, second picture, back signal") << 0 << false << true << true << none;
}

void tst_krelay_panels::inputCurrentResolution()
{
    QFETCH(int, deviceType);
    QFETCH(bool, mainSignal);
    QFETCH(bool, showPip);
    QFETCH(bool, backSignal);
    QFETCH(QString, shown);
    Requests requests;
    m_cap->DeviceType = deviceType;
    Device device(m_cap.get());
    controlParas* control = device.paras.getControlParas();
    control->setMainScreenSource(16);
    control->setMainSourceSignal(mainSignal);
    control->setBackSourceSignal(backSignal);
    // Set on the record before the panel loads, like the two signals, since the text is worked out
    // when the device is selected.
    device.paras.getOutputParas()->setShowPipParas(nullptr, showPip);
    timing(device.paras, 16, 16, 1920, 1080, 60);
    BrowsePropertyInputWidget panel;
    // Before any device is selected the value is already the dashes and not an empty text.
    QCOMPARE(panel.resolutionValue()->text(), QStringLiteral("----"));
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.resolutionValue()->text(), shown);
    QVERIFY(requests.list.isEmpty());
}

void tst_krelay_panels::inputRowsAndHeights()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    timing(device.paras, 16, 16, 1920, 1080, 60);
    BrowsePropertyInputWidget panel;
    QVERIFY(!panel.isEnabled());
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.isEnabled());
    // Captions as the operator reads them.
    QStringList captions;
    for (QLabel* l : panel.findChildren<QLabel*>()) {
        // QLabel::text() is not virtual, so a label of the derived class has to be cast first to
        // get the text that this class reports.
        auto* ex = qobject_cast<LabelEx*>(l);
        captions << (ex ? ex->text() : l->text());
    }
    for (const char* text : {"源类型", "输入源位数", "当前分辨率", "源配置"})
        QVERIFY2(captions.contains(QString::fromUtf8(text)), text);
    // Preset view: the three rows (120), two lines, the resolution frame
    // (20 + 20 + 75 + 30), the apply button, 30 and six spacings of 20.
    QVERIFY(panel.presetRadio()->isChecked());
    QCOMPARE(panel.width(), 382);
    // The sum is 447. Of it 145 belong to the resolution frame, in which the preset part takes 75.
    QCOMPARE(panel.height(), 120 + 1 + 145 + 1 + 30 + 30 + 120);
    // Custom view grows by the editor, and again when its timing rows open.
    click(panel.customRadio());
    const int custom = panel.height();
    // The frame without its preset part is 145 - 75 = 70, and the editor's own height comes on
    // top. The fixed part is thus 372, and the panel has to follow the editor alone.
    QCOMPARE(custom, 120 + 1 + 70 + panel.customWidget()->height() + 1 + 30 + 30 + 120);
    panel.customWidget()->setTimingRowsOpen(true);
    QVERIFY(panel.customWidget()->height() > 100);
    // The same sum with the editor's new height: the panel must hear of the change without the
    // device being selected again.
    QCOMPARE(panel.height(), 120 + 1 + 70 + panel.customWidget()->height() + 1 + 30 + 30 + 120);
    panel.customWidget()->setTimingRowsOpen(false);
    QCOMPARE(panel.height(), custom);

    // SetInput false: online the device's source is named in place of the list.
    auto noInput = capability(Kind::NoSetInput);
    Device fixed(noInput.get());
    fixed.paras.getControlParas()->setMainScreenSource(96);
    panel.slotCurrentDeviceChange(&fixed.handle);
    QVERIFY(!panel.sourceBox()->isVisibleTo(&panel));
    QVERIFY(panel.currentSourceLabel()->isVisibleTo(&panel));
    QCOMPARE(panel.currentSourceLabel()->text(), QStringLiteral("HDMI1.4"));
    // Offline the row is gone and takes no room in the frame.
    KRelayGlobals::setOnline(false);
    // Called for its effect alone: the adapter needs a current device before the panel is loaded
    // offline.
    offlineCurrent();
    panel.updateWidgetUI();
    panel.slotCurrentDeviceChange(&fixed.handle);
    QVERIFY(!panel.currentSourceLabel()->isVisibleTo(&panel));
    QVERIFY(!panel.applyButton()->isVisibleTo(&panel));
    // Kept to compare with the online case below, where the source row is gone for another reason
    // and must leave the same height.
    const int offline = panel.height();
    // Neither chosen nor switchable: the list takes no height either.
    noInput->m_inputProperty->SupportInputSwitch = false;
    KRelayGlobals::setOnline(true);
    panel.updateWidgetUI();
    panel.slotCurrentDeviceChange(&fixed.handle);
    QVERIFY(!panel.currentSourceLabel()->isVisibleTo(&panel));
    // Hiding the list is not enough: its height has to be 0 as well, or the frame would keep an
    // empty row.
    QCOMPARE(panel.sourceBox()->height(), 0);
    QCOMPARE(panel.height(), offline);
    QVERIFY(requests.list.isEmpty());
}

void tst_krelay_panels::customEditorMaxima()
{
    KRelayGlobals::setOnline(false);
    // Declared before the editor and so destroyed after it, as the editor writes through the
    // pointer it gets from setRecord().
    InputSourceEDIDParam record;
    record.setValWidth(3840);
    record.setValHeight(2160);
    record.setValRate(30);
    CustomWidget editor;
    editor.setRefreshRateList({QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("120")}, QStringLiteral("30"));
    // Maxima of a previous, smaller source must not clamp the record on show.
    editor.setSource(16, 8, 100, 40);
    // Source 16 at 3840 wide and 30 Hz allows a height of 165e6 / 30 / 3940 - 40, cut to 1355.
    // Applying that maximum while showing the record would turn its 2160 into 1355.
    editor.setRecord(&record);
    editor.showTiming();
    QCOMPARE(editor.widthBox()->value(), 3840);
    QCOMPARE(editor.heightBox()->value(), 2160);
    editor.setSource(146, 8, 100, 40);
    // The step of 8 takes effect when the entry is finished, not while typing: 1921 becomes 1928
    // in the box and in the record.
    editor.widthBox()->setValue(1921);
    emit editor.widthBox()->editingFinished();
    QCOMPARE(editor.widthBox()->value(), 1928);
    QCOMPARE(record.getValWidth(), 1928);
    // A refused rate returns to the last accepted one and says so.
    editor.setSource(16, 8, 100, 40);
    editor.widthBox()->setValue(1920);
    editor.heightBox()->setValue(1080);
    QSignalSpy spy(&editor, &CustomWidget::sigRefreshRateChanged);
    // 1920x1080 at 60 takes 135.74 MHz and fits the 165 of source 16; at 120 it would take 271.48
    // and is refused. The signal then carries 60 again, so listeners follow the rate that really
    // holds.
    emit editor.rateBox()->activated(editor.rateBox()->findText(QStringLiteral("60")));
    QCOMPARE(spy.last().first().toString(), QStringLiteral("60"));
    emit editor.rateBox()->activated(editor.rateBox()->findText(QStringLiteral("120")));
    QCOMPARE(spy.last().first().toString(), QStringLiteral("60"));
    QCOMPARE(editor.rateBox()->currentText(), QStringLiteral("60"));
    // The height maximum for 1920 at 60 on DVI.
    emit editor.widthBox()->editingFinished();
    // 165e6 / 60 / 2020 = 1361.4, less 40 gives 1321. The rate used is the 60 that was kept, not
    // the refused 120.
    QCOMPARE(editor.heightBox()->maximum(), int(165e6 / 60 / 2020 - 40));
    // An empty rate list item: no maxima, no division by zero.
    editor.setRefreshRateList({QString()}, QString());
    emit editor.widthBox()->editingFinished();
    // The codes of the parts run on from the one given here: 17 for the first, so index 1 means
    // 18.
    editor.setSubInputs({QStringLiteral("DVI-1"), QStringLiteral("DVI-2"), QStringLiteral("DVI-3")}, 17);
    editor.subInputBox()->setCurrentIndex(1);
    QCOMPARE(editor.currentSubInputCode(), 18);
}

void tst_krelay_panels::outputSpliceAndPicture()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(0x70);
    MosaicParas* mosaic = device.paras.getOutputParas()->getMosaicParas();
    // Mode 1 is unequal division, 2 equal division and 0 no splicing. The record is filled before
    // loading, so the ranges checked below come from it.
    mosaic->setMosaicMode(1);
    mosaic->setMosaicTotalWidth(1920);
    mosaic->setMosaicTotalHeight(1080);
    mosaic->setMosaicAreaWidth(1000);
    mosaic->setMosaicAreaHeight(500);
    BrowsePropertyOutputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(requests.list.isEmpty());
    SpliceShowWidget* splice = panel.spliceWidget();
    // The total width less the area, 1920 - 1000. The column and row maxima are 1920 / 128 = 15
    // and 1080 / 64 = 16, cut to whole numbers.
    QCOMPARE(splice->spinBox(SpliceShowWidget::StartX)->maximum(), 920);
    QCOMPARE(splice->spinBox(SpliceShowWidget::Columns)->maximum(), 15);
    QCOMPARE(splice->spinBox(SpliceShowWidget::Rows)->maximum(), 16);
    click(splice->equalRadio());
    // The area number can go up to rows times columns, 4 * 3 = 12, so both have to be entered
    // before the 7 below is safe from clamping.
    splice->spinBox(SpliceShowWidget::Rows)->setValue(4);
    splice->spinBox(SpliceShowWidget::Columns)->setValue(3);
    QCOMPARE(splice->spinBox(SpliceShowWidget::AreaNumber)->maximum(), 12);
    splice->spinBox(SpliceShowWidget::AreaNumber)->setValue(7);
    // A marker in a field that equal division does not use: apply has to leave the 33 alone.
    mosaic->setMosaicAreaOffsetY(33);
    click(splice->applyButton());
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetMosaicParas});
    QCOMPARE(mosaic->getMosaicMode(), 2);
    // Equal division reuses the fields of the unequal one: the area width holds the rows, the area
    // height the columns and the x offset the area number. Whoever reads them has to look at the
    // mode first.
    QCOMPARE(mosaic->getMosaicAreaWidth(), 4);
    QCOMPARE(mosaic->getMosaicAreaHeight(), 3);
    QCOMPARE(mosaic->getMosaicAreaOffsetX(), 7);
    QCOMPARE(mosaic->getMosaicAreaOffsetY(), 33);
    // The main picture's offsets: source 0x70 counts as 1920x1080.
    OutPutMainScreenWidget* main = panel.mainScreenWidget();
    main->updateOffsetRange();
    // The lower end of the offset range: the difference between 1920 and the output's width if
    // that is negative, and 0 if the input is the larger one.
    QCOMPARE(main->offsetX()->minimum(), 1920 - device.paras.getInfoParas()->getResolutionWidth() <= 0
                 ? 1920 - device.paras.getInfoParas()->getResolutionWidth() : 0);
    click(main->modeRadio(OutPutMainScreenWidget::ScalingFull));
    click(main->applyButton());
    QVERIFY(requests.tags().contains(Tag_SetScalingParas));
    QCOMPARE(device.paras.getOutputParas()->getScalingParas()->getScalingMode(), 2);
    // Video source sync.
    click(panel.syncBox());
    // Ticking the box both stores the switch and asks for the setting, with no apply in between.
    QCOMPARE(requests.tags().last(), Tag_SyncSource);
    QVERIFY(device.paras.getOutputParas()->isSync());
    // DeviceType 0: the offset section only.
    auto type0 = capability(Kind::DeviceType0);
    Device flat(type0.get());
    panel.slotCurrentDeviceChange(&flat.handle);
    QVERIFY(!panel.offsetFrame()->isHidden());
    QVERIFY(panel.mainScreenWidget()->isHidden());
    // Offline: splicing stores into the current aggregate, nothing is asked.
    KRelayGlobals::setOnline(false);
    // The online steps above have filled the list, so offline it is the count that must stay the
    // same.
    const int asked = requests.list.size();
    DeviceSendCardParas* current = offlineCurrent();
    panel.slotCurrentDeviceChange(&device.handle);
    // setChecked() puts the box into a known state without the clicked signal, so the click after
    // it is sure to switch splicing on.
    panel.spliceBox()->setChecked(false);
    click(panel.spliceBox());
    QCOMPARE(requests.list.size(), asked);
    QVERIFY(current->getOutputParas()->getMosaicParas()->getMosaicMode() != 0);
    main->updateOffsetRangeOffline();
    QCOMPARE(main->offsetX()->minimum(), 0);
    // Offline the input counts as large as the output, which leaves no room to move: 0 to 0.
    QCOMPARE(main->offsetX()->maximum(), 0);
}

void tst_krelay_panels::outputSpliceOffline()
{
    // Offline the division is edited in the adapter's current device and
    // kept there for the next send; nothing is asked, the selected device's
    // own record is not touched.
    Requests requests;
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    MosaicParas* kept = current->getOutputParas()->getMosaicParas();
    // The adapter's aggregate may carry a division from an earlier test, so the mode is set back
    // before the panel loads.
    kept->setMosaicMode(0);
    Device device(m_cap.get());
    MosaicParas* own = device.paras.getOutputParas()->getMosaicParas();
    MosaicParas before;
    // Copies the values, as the pointer alone would show later changes too and prove nothing at
    // the end.
    before = *own;
    BrowsePropertyOutputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    SpliceShowWidget* splice = panel.spliceWidget();
    QVERIFY(!panel.spliceBox()->isChecked());
    click(panel.spliceBox());
    QVERIFY(!splice->isHidden());
    // Switching splicing on with mode 0 stored starts with unequal division.
    QCOMPARE(kept->getMosaicMode(), 1);
    QVERIFY(splice->equalRadio()->isEnabled() && !splice->equalRadio()->isHidden());
    click(splice->equalRadio());
    QCOMPARE(kept->getMosaicMode(), 2);
    // Enters a value and finishes the entry, which setValue() alone does not signal. The spin box
    // clamps to its range at that moment, so totals have to be typed before the values that depend
    // on them.
    const auto type = [&](SpliceShowWidget::Spin spin, int value) {
        splice->spinBox(spin)->setValue(value);
        emit splice->spinBox(spin)->editingFinished();
    };
    using S = SpliceShowWidget;
    // The order matters: 3840 allows 30 columns, and 2 rows by 3 columns allow an area number up
    // to 6, so the 5 is accepted.
    type(S::EqualWidth, 3840);
    type(S::EqualHeight, 2160);
    type(S::Rows, 2);
    type(S::Columns, 3);
    type(S::AreaNumber, 5);
    QCOMPARE(kept->getMosaicTotalWidth(), 3840);
    QCOMPARE(kept->getMosaicTotalHeight(), 2160);
    QCOMPARE(kept->getMosaicAreaWidth(), 2);
    QCOMPARE(kept->getMosaicAreaHeight(), 3);
    QCOMPARE(kept->getMosaicAreaOffsetX(), 5);
    // A smaller total clamps the columns and the area number: the record
    // holds what the screen shows, never a division the total cannot carry.
    type(S::EqualWidth, 256);
    QCOMPARE(splice->spinBox(S::Columns)->value(), 2);
    QCOMPARE(splice->spinBox(S::AreaNumber)->value(), 4);
    QCOMPARE(kept->getMosaicTotalWidth(), 256);
    QCOMPARE(kept->getMosaicAreaHeight(), 2);
    QCOMPARE(kept->getMosaicAreaOffsetX(), 4);
    QCOMPARE(kept->getMosaicMode(), 2);
    // Unequal division: the area and its start; typing changes no mode.
    click(splice->unequalRadio());
    QCOMPARE(kept->getMosaicMode(), 1);
    // Here the start comes after the area: 1920 - 1000 allows up to 920, so 900 fits, and 1080 -
    // 500 gives exactly the 580 typed for y.
    type(S::UnequalWidth, 1920);
    type(S::AreaWidth, 1000);
    type(S::StartX, 900);
    type(S::UnequalHeight, 1080);
    type(S::AreaHeight, 500);
    type(S::StartY, 580);
    QCOMPARE(kept->getMosaicMode(), 1);
    QCOMPARE(kept->getMosaicTotalWidth(), 1920);
    QCOMPARE(kept->getMosaicAreaWidth(), 1000);
    QCOMPARE(kept->getMosaicAreaOffsetX(), 900);
    QCOMPARE(kept->getMosaicAreaHeight(), 500);
    QCOMPARE(kept->getMosaicAreaOffsetY(), 580);
    // A wider area clamps the start beside it.
    type(S::AreaWidth, 1500);
    QCOMPARE(kept->getMosaicAreaOffsetX(), 420);
    QVERIFY(requests.list.isEmpty());
    // The selected device's own division still equals the copy taken before the panel was made.
    QCOMPARE(own->getMosaicMode(), before.getMosaicMode());
    QCOMPARE(own->getMosaicTotalWidth(), before.getMosaicTotalWidth());
    // The next selection shows the kept division.
    BrowsePropertyOutputWidget again;
    again.slotCurrentDeviceChange(&device.handle);
    QVERIFY(again.spliceBox()->isChecked());
    QVERIFY(again.spliceWidget()->unequalRadio()->isChecked());
    QCOMPARE(again.spliceWidget()->spinBox(S::AreaWidth)->value(), 1500);
    QCOMPARE(again.spliceWidget()->spinBox(S::StartY)->value(), 580);
    // Switching splicing off keeps the division but stores mode 0.
    click(again.spliceBox());
    // Only the mode goes to 0; the area width of 1500 stays in the record, so splicing can be
    // switched on again with it.
    QCOMPARE(kept->getMosaicMode(), 0);
    QCOMPARE(kept->getMosaicAreaWidth(), 1500);
    QVERIFY(requests.list.isEmpty());
    // Online a typed value stores nothing before apply.
    KRelayGlobals::setOnline(true);
    again.slotCurrentDeviceChange(&device.handle);
    type(S::UnequalWidth, 3000);
    QCOMPARE(kept->getMosaicTotalWidth(), 1920);
    QCOMPARE(own->getMosaicTotalWidth(), before.getMosaicTotalWidth());
    // Without equal division in the description: no radios, no equal values.
    auto noEqual = capability(Kind::Everything);
    // A capability of its own and not a change to m_cap, which the other device in this test still
    // uses.
    noEqual->m_videoProcessProperty->AverageMosaic = false;
    Device plain(noEqual.get());
    again.slotCurrentDeviceChange(&plain.handle);
    QVERIFY(again.spliceWidget()->equalRadio()->isHidden());
    QVERIFY(again.spliceWidget()->unequalRadio()->isHidden());
    // The equal values are disabled as well as the radios hidden, so the unequal ones are left as
    // the way to enter a division.
    QVERIFY(!again.spliceWidget()->spinBox(S::Rows)->isEnabled());
    QVERIFY(again.spliceWidget()->spinBox(S::UnequalWidth)->isEnabled());
}

void tst_krelay_panels::outputSecondPictureSwitch()
{
    Requests requests;
    Device device(m_cap.get());
    device.paras.getControlParas()->setMainScreenSource(16);
    outputParas* own = device.paras.getOutputParas();
    // Sets the switch on the record before loading, so that the box starts unticked.
    own->setShowPipParas(nullptr, false);
    BrowsePropertyOutputWidget panel;
    panel.slotCurrentDeviceChange(&device.handle);
    // Off on the device: the editor hidden, online the apply offered.
    QVERIFY(!panel.secondBox()->isChecked());
    QVERIFY(panel.secondScreenWidget()->isHidden());
    QVERIFY(!panel.secondApplyButton()->isHidden());
    // Ticking opens the editor, hides the separate apply button and stores the switch in the
    // record at once, while the request list stays empty.
    click(panel.secondBox());
    QVERIFY(!panel.secondScreenWidget()->isHidden());
    QVERIFY(panel.secondApplyButton()->isHidden());
    QVERIFY(own->isShowPipParas());
    QVERIFY(requests.list.isEmpty());
    // Unchecked and applied: the second picture goes off on the device.
    click(panel.secondBox());
    QVERIFY(!own->isShowPipParas());
    QVERIFY(requests.list.isEmpty());
    // This button sends the switched off state. With the editor hidden there is no other way on
    // show to bring it to the device.
    click(panel.secondApplyButton());
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetPipParas});
    const PipParas* sentPip = requests.list.first().m_pPipParas;
    QVERIFY(sentPip && sentPip != own->getPipParas());
    // The switch travels as a property of the copied record, so the copy is read and not the
    // device's own record, which could have changed since.
    QVERIFY(!sentPip->property("ShowPipParas").toBool());
    QVERIFY(!own->isShowPipParas());
    // A main source above 255 keeps the record's switch.
    device.paras.getControlParas()->setMainScreenSource(0x170);
    click(panel.secondBox());
    // The box itself ticks, but with source 0x170, which is 368, the record must stay off: what is
    // shown and what is stored differ here.
    QVERIFY(panel.secondBox()->isChecked());
    QVERIFY(!own->isShowPipParas());
    // Offline: the current device takes the switch, nothing is asked, no apply.
    KRelayGlobals::setOnline(false);
    DeviceSendCardParas* current = offlineCurrent();
    // The current aggregate is set on while the selected device is off, so the ticked box below
    // shows which of the two the panel reads.
    current->getOutputParas()->setShowPipParas(nullptr, true);
    panel.updateApplyButtonVisible();
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.secondBox()->isChecked());
    click(panel.secondBox());
    QVERIFY(!current->getOutputParas()->isShowPipParas());
    // The switch must be off in both places where it can be read: the output record and the
    // property of the picture's own record.
    QVERIFY(current->getOutputParas()->getPipParas()->property("ShowPipParas") == false);
    QVERIFY(panel.secondApplyButton()->isHidden());
    // The single request is the one from the online apply; nothing that followed added to it.
    QCOMPARE(requests.list.size(), 1);
    QVERIFY(!own->isShowPipParas());
}

void tst_krelay_panels::containerTabs()
{
    BrowsePropertyWidget container;
    using P = BrowsePropertyWidget::Page;
    const QList<P> all{P::Properties, P::Input, P::Colour, P::Output, P::System, P::Audio};
    // With no device selected yet, all six pages are there and the first is current.
    QCOMPARE(container.visiblePages(), all);
    QCOMPARE(container.tabWidget()->currentIndex(), 0);
    auto type0 = capability(Kind::DeviceType0);
    Device flat(type0.get());
    // Emits the container's own signal, the way in which a device change reaches the pages and the
    // arrangement of tabs.
    emit container.sigCurrentDeviceChange(&flat.handle);
    QCOMPARE(container.visiblePages(), (QList<P>{P::Properties, P::Input, P::Colour, P::System, P::Audio}));
    auto noColour = capability(Kind::NoColour);
    Device grey(noColour.get());
    emit container.sigCurrentDeviceChange(&grey.handle);
    // Tabs a device brings back go to their place in the pages' order.
    QCOMPARE(container.visiblePages(), (QList<P>{P::Properties, P::Input, P::Output, P::System, P::Audio}));
    Device full(m_cap.get());
    emit container.sigCurrentDeviceChange(&full.handle);
    // From a device without the Colour tab back to a full one: the missing page returns between
    // Input and Output and is not added at the end.
    QCOMPARE(container.visiblePages(), all);
    // The same description keeps the current tab; no device changes nothing.
    container.tabWidget()->setCurrentWidget(container.page(P::Audio));
    // A second device that shares the capability. The arrangement is the same, so the operator
    // must not be thrown back to the first tab.
    Device twin(m_cap.get(), 1);
    emit container.sigCurrentDeviceChange(&twin.handle);
    QCOMPARE(container.tabWidget()->currentWidget(), container.page(P::Audio));
    emit container.sigCurrentDeviceChange(nullptr);
    // With no device the tabs stay as they were for the last one.
    QCOMPARE(container.visiblePages().size(), 6);
    QSignalSpy shrink(&container, &BrowsePropertyWidget::signal_rightShrink);
    click(container.shrinkButton());
    click(container.shrinkButton());
    // Both presses emit the signal; the button does not go quiet after the first.
    QCOMPARE(shrink.count(), 2);
}

void tst_krelay_panels::containerPipCoupling()
{
    BrowsePropertyWidget container;
    QSignalSpy pip(&container, &BrowsePropertyWidget::sig_SetShowPipViewTab);
    using P = BrowsePropertyWidget::Page;
    // Coming to the Output page announces the second picture with the text "PIP". Leaving it
    // announces nothing, as the count of 2 further below shows.
    container.tabWidget()->setCurrentWidget(container.page(P::Output));
    QCOMPARE(pip.count(), 1);
    QCOMPARE(pip.first().first().toString(), QStringLiteral("PIP"));
    container.tabWidget()->setCurrentIndex(0);
    // An unknown key leaves the current tab alone. The right one comes from pipPageKey(), so
    // callers need not spell the text themselves.
    container.slot_SetShowPutOutPropertyTab(QStringLiteral("something else"));
    QCOMPARE(container.tabWidget()->currentIndex(), 0);
    container.slot_SetShowPutOutPropertyTab(BrowsePropertyWidget::pipPageKey());
    QCOMPARE(container.tabWidget()->currentWidget(), container.page(P::Output));
    QCOMPARE(pip.count(), 2);
    // Without an Output tab nothing happens.
    auto type0 = capability(Kind::DeviceType0);
    Device flat(type0.get());
    emit container.sigCurrentDeviceChange(&flat.handle);
    container.slot_SetShowPutOutPropertyTab(BrowsePropertyWidget::pipPageKey());
    // The Output page was current when this device took it away; the first tab takes over, and
    // asking for the missing page must not change that.
    QCOMPARE(container.tabWidget()->currentIndex(), 0);
}

void tst_krelay_panels::refusedRequestsKeepThePanels()
{
    // The adapter refuses every setting (no equipment): each panel stays
    // usable with the operator's values in its controls.
    int asked = 0;
    // Takes the place of the list used in the other tests: it counts the settings and answers
    // false, which the panels see as a refusal. It refers to a local and is taken out in the last
    // line.
    KRelayPanelSupport::setOperationSink([&asked](const ST_AdapterSetting&) {
        ++asked;
        return false;
    });
    Device device(m_cap.get());
    // Without mirroring the zero delay click passes the interlock and really gets as far as
    // asking.
    device.paras.getMirrorFlipParas()->setMirroVal1_3(0);
    device.paras.getMirrorFlipParas()->setMirroVal4_6(0);
    // The four panels share one device, so a refusal in one must not disturb the records the
    // others show.
    BrowsePropertyColortWidget colour;
    BrowsePropertySystemWidget system;
    BrowsePropertyAudioWidget audio;
    BrowsePropertyOutputWidget output;
    colour.slotCurrentDeviceChange(&device.handle);
    system.slotCurrentDeviceChange(&device.handle);
    audio.slotCurrentDeviceChange(&device.handle);
    output.slotCurrentDeviceChange(&device.handle);
    colour.spinBox(0)->setValue(66);
    click(colour.applyButton());
    click(system.zeroDelayBox());
    audio.volumeSpinBox()->setValue(44);
    emit audio.volumeSpinBox()->editingFinished();
    output.spliceWidget()->spinBox(SpliceShowWidget::UnequalWidth)->setValue(3000);
    click(output.spliceWidget()->applyButton());
    // One request from each panel. A panel that tried again after the refusal, or gave up before
    // asking, would change the count.
    QCOMPARE(asked, 4);
    // The casts give the list one element type, as the four panel classes differ.
    for (QWidget* w : {static_cast<QWidget*>(&colour), static_cast<QWidget*>(&system), static_cast<QWidget*>(&audio),
                       static_cast<QWidget*>(&output)})
        QVERIFY(w->isEnabled());
    // After a refusal the controls keep what the operator entered and do not fall back to the old
    // values, so the same input can be applied again.
    QCOMPARE(colour.spinBox(0)->value(), 66);
    QVERIFY(system.zeroDelayBox()->isChecked());
    QCOMPARE(audio.volumeSpinBox()->value(), 44);
    QCOMPARE(output.spliceWidget()->spinBox(SpliceShowWidget::UnequalWidth)->value(), 3000);
    KRelayPanelSupport::setOperationSink({});
}

// Widgets need a full QApplication, which this macro makes, unlike the one used for the rules.
QTEST_MAIN(tst_krelay_panels)
#include "tst_krelay_panels.moc"
