// The second-screen and custom output panels, the input backup row, the
// program version view and the splice arrangement dialog over real records,
// offscreen: ranges and even widths, loading never writes (binding B after A
// keeps B), one reload per change however often a panel is bound, the sender
// guard, offline edits in the adapter's current device, and the dialog's
// checked accept.

#include "fixtures/KRelayPanelFixtures.h"

#include "ConfigurationSettingDialog.h"
#include "DeviceDataAdapterForKrelay.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceOnceWidget.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "OutPutCustomWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PipParas.h"
#include "PropertyPriviewProtocolVersion.h"
#include "ScalingParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {
// An online device: output 1920 x 1080, back source HDMI 0xA1 with an EDID
// of 1920 x 1080, main source SDI1.
void prepare(DeviceSendCardParas& paras, int outW = 1920, int outH = 1080)
{
    // Passing 0 for both sizes stands for a resolution that has not been read yet. The window
    // rectangle set further down stays 1000 x 600 in either case, so a test can tell a clamp in
    // the boxes from a change in the record.
    paras.getInfoParas()->setResolutionWidth(outW);
    paras.getInfoParas()->setResolutionHeight(outH);
    paras.getControlParas()->setBackScreenSource(0xA1);
    paras.getControlParas()->setMainScreenSource(0x41);
    InputSourceEDIDParam* edid = paras.getInputParas()->sourceRecord(0xA1)->edidRecord(0xA1);
    edid->setValWidth(1920);
    edid->setValHeight(1080);
    PipParas* pip = paras.getOutputParas()->getPipParas();
    // The first argument of these setters names the sender. A null sender is not the panel, so a
    // bound panel takes such a write as someone else's change. A 1000 wide window on a 1920 wide
    // output leaves offsets up to 920, the limit several tests check.
    pip->setIPWindowRect(nullptr, QRectF(0, 0, 1000, 600));
    // Despite the setter's name, true is the state in which the panel shows its cut switch ticked,
    // and false is the state with the cut off.
    pip->setPIPCropDisabl(nullptr, true);
    pip->setPIPCropWidth(nullptr, 640);
    pip->setPIPCropHeight(nullptr, 480);
    pip->setIpTransparency(nullptr, 4);
}

// Counts what a record announces from the moment this object is built. Build it after the record
// is prepared and before the bind under test, otherwise the preparing writes are counted too.
struct Writes
{
    explicit Writes(QObject* record)
    {
        // The signals are looked up by their text at run time, so the compiler does not check
        // these signatures. They must follow any rename in the record, or the count stays 0
        // whatever is written.
        spyA = std::make_unique<QSignalSpy>(record, SIGNAL(sigParasChanged(void*)));
        spyB = std::make_unique<QSignalSpy>(record, SIGNAL(sigPIPParasChanged(void*)));
    }
    int count() const { return spyA->count() + spyB->count(); }
    std::unique_ptr<QSignalSpy> spyA;
    std::unique_ptr<QSignalSpy> spyB;
};

// Stands in for a user's edit. QSpinBox clamps the value to the current range and emits
// valueChanged only if the value really changes, so typing the number a box already holds triggers
// nothing.
void type(SpinBoxEx* box, int value)
{
    box->setValue(value);
}
} // namespace

// Qt Test runs the private slots in the order they are declared. Except for init() and
// cleanupTestCase(), each is a test of its own with its own devices and panels, while
// KRelayGlobals and the adapter instance are shared by them all.
class tst_krelay_layoutpanels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. A failed QCOMPARE returns at once and skips the lines that
    // set the globals back at the end of an offline test, so the online state and the screen size
    // are set again here.
    void init()
    {
        KRelayGlobals::setOnline(true);
        KRelayGlobals::setScreenSize(1920, 1080);
        m_cap = capability(Kind::Everything);
    }
    // Runs once after the last test, while the application object still exists, and drops the
    // adapter instance that the offline tests share.
    void cleanupTestCase() { DeviceDataAdapterForKrelay::deleteInstance(); }

    void secondRangesAndEvenWidths();
    void secondBindingNeverWrites();
    void secondSenderGuardAndOneReload();
    void secondCutStoreAndApply();
    void secondHeightsAndOpacity();
    void secondOffline();
    void customRangesAndSources();
    void customOfflineAndReset();
    void inputRowRelaysOnce();
    void versionViewPlainText();
    void spliceOffersAndOffline();
    void spliceAcceptOnline();
    void spliceRefusedAndMosaic();

private:
    // The devices take this as a raw pointer, so it has to outlive them. They are locals of a test
    // and are gone before the next init() replaces it.
    std::unique_ptr<DeviceCapability> m_cap;
};

void tst_krelay_layoutpanels::secondRangesAndEvenWidths()
{
    Device dev(m_cap.get());
    prepare(dev.paras);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&dev.paras);
    QCOMPARE(panel.xBox()->minimum(), 0);
    // 1920 - 1000: the offset may grow until the window's right edge meets the output's.
    QCOMPARE(panel.xBox()->maximum(), 920);
    // Moving the window narrows the range of the other box: with x at 600 the width can reach 1920
    // - 600 = 1320.
    type(panel.xBox(), 600);
    QCOMPARE(panel.widthBox()->minimum(), 128);
    QCOMPARE(panel.widthBox()->maximum(), 1320);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIPWindowOffsetX(), 600);
    // An odd width is lowered to the even number below it, 131 to 130, and the box and the record
    // must agree on the result. The cut width follows the same rule.
    type(panel.widthBox(), 131);
    QCOMPARE(panel.widthBox()->value(), 130);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIPWindowWidth(), 130);
    type(panel.cutWidthBox(), 131);
    QCOMPARE(panel.cutWidthBox()->value(), 130);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getPIPCropWidth(), 130);
    // Heights have no such rule: 101 is stored as typed.
    type(panel.heightBox(), 101);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIPWindowHeight(), 101);
}

void tst_krelay_layoutpanels::secondBindingNeverWrites()
{
    Device a(m_cap.get(), 0);
    Device b(m_cap.get(), 1);
    prepare(a.paras);
    prepare(b.paras);
    // A's offset of 900 leaves at most 1020 for the width. If these limits were still in force
    // while B's 1920 is loaded, the box would clamp it, and a clamped value passed on as an edit
    // would damage B.
    a.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(900, 0, 1000, 600));
    b.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(0, 0, 1920, 1080));
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&a.paras);
    // Placed between the two binds, so that only what the second bind does to B is counted.
    Writes writesB(b.paras.getOutputParas()->getPipParas());
    panel.setDeviceParas(&b.paras);
    QCOMPARE(b.paras.getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(0, 0, 1920, 1080));
    QCOMPARE(b.paras.getOutputParas()->getPipParas()->getIPWindowOffsetX(), 0);
    QCOMPARE(writesB.count(), 0);
    // The full width shows that the box got B's range before B's value.
    QCOMPARE(panel.widthBox()->value(), 1920);
    // A record a resolution not yet read (0) clamps in the boxes, never in the record.
    Device c(m_cap.get(), 2);
    prepare(c.paras, 0, 0);
    Writes writesC(c.paras.getOutputParas()->getPipParas());
    panel.setDeviceParas(&c.paras);
    QCOMPARE(writesC.count(), 0);
    QCOMPARE(c.paras.getOutputParas()->getPipParas()->getIPWindowWidth(), 1000);
}

void tst_krelay_layoutpanels::secondSenderGuardAndOneReload()
{
    Device a(m_cap.get(), 0);
    Device b(m_cap.get(), 1);
    prepare(a.paras);
    prepare(b.paras);
    OutPutSecondScreenWidget panel;
    // Binding back and forth would pile up connections if an earlier one were kept. The checks
    // below then look at both records: B must reach the panel and A must not.
    for (int i = 0; i < 5; ++i) {
        panel.setDeviceParas(&a.paras);
        panel.setDeviceParas(&b.paras);
    }
    // Any object other than the panel will do as a foreign sender.
    QObject other;
    PipParas* pip = b.paras.getOutputParas()->getPipParas();
    int loads = 0;
    // Counts valueChanged of the width box. It is connected after the binds, so it sees only what
    // the record changes below cause.
    connect(panel.widthBox(), QOverload<int>::of(&QSpinBox::valueChanged), this, [&] { ++loads; });
    pip->setIPWindowWidth(&other, 800);
    QCOMPARE(panel.widthBox()->value(), 800);
    // A's record no longer reaches the panel.
    a.paras.getOutputParas()->getPipParas()->setIPWindowWidth(&other, 500);
    QCOMPARE(panel.widthBox()->value(), 800);
    // The panel's own write does not reload it.
    pip->setIPWindowWidth(&panel, 300);
    QCOMPARE(panel.widthBox()->value(), 800);
    QCOMPARE(loads, 0); // loads are silent
}

void tst_krelay_layoutpanels::secondCutStoreAndApply()
{
    // Has to exist before the apply click, since it collects the requests as they are sent.
    Requests requests;
    Device dev(m_cap.get());
    prepare(dev.paras);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&dev.paras);
    QVERIFY(panel.cutSwitch()->isChecked());
    // The switch writes to the record at once; the cut is off there before anything is saved or
    // applied.
    panel.cutSwitch()->click();
    PipParas* pip = dev.paras.getOutputParas()->getPipParas();
    QCOMPARE(pip->getPIPCropDisabl(), false);
    type(panel.cutWidthBox(), 200); // hidden, still a value
    // The record is put back to 640 after the typing, so the checks after saveParas() prove that
    // saving with the cut off leaves the stored cut width alone.
    pip->setPIPCropWidth(nullptr, 640);
    panel.saveParas();
    QCOMPARE(pip->getPIPCropDisabl(), false);
    QCOMPARE(pip->getPIPCropWidth(), 640);
    panel.applyButton()->click();
    // Comparing the whole list also proves that one click sends exactly one request.
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetPipParas});
    // The setting carries a copy of the record as applied, not the record itself.
    const PipParas* sent = requests.list.at(0).m_pPipParas;
    QVERIFY(sent && sent != pip);
    QCOMPARE(sent->getPIPCropDisabl(), false);
    QCOMPARE(sent->getPIPCropWidth(), 640);
    QVERIFY(requests.list.at(0).m_pDeviceParas == &dev.paras);
}

void tst_krelay_layoutpanels::secondHeightsAndOpacity()
{
    Device dev(m_cap.get());
    prepare(dev.paras);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&dev.paras);
    // Six rows of 20, five gaps of 15 and 45 more make 240. Without the cut, two rows and two gaps
    // go, which is 70 less: 170.
    QCOMPARE(panel.height(), 6 * 20 + 5 * 15 + 15 + 30);
    panel.cutSwitch()->click();
    QCOMPARE(panel.height(), 4 * 20 + 3 * 15 + 15 + 30);
    QCOMPARE(panel.opacitySlider()->value(), 4);
    // The box drives the slider, and the new value reaches the record without a save.
    panel.opacityBox()->setValue(9);
    QCOMPARE(panel.opacitySlider()->value(), 9);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIpTransparency(), 9);

    // A model without second-picture opacity: the row is hidden and its
    // slider (the last model's value) is never stored.
    auto noOpacity = capability(Kind::Everything);
    noOpacity->m_videoProcessProperty->ChannelBOpacity = false;
    Device plain(noOpacity.get(), 1);
    prepare(plain.paras);
    // 0 differs from the 9 which the hidden slider may still hold from the first device, so a
    // wrong store would show.
    plain.paras.getOutputParas()->getPipParas()->setIpTransparency(nullptr, 0);
    panel.setDeviceParas(&plain.paras);
    QVERIFY(panel.opacitySlider()->isHidden());
    panel.saveParas();
    QCOMPARE(plain.paras.getOutputParas()->getPipParas()->getIpTransparency(), 0);

    KRelayGlobals::setOnline(false);
    // Built after the switch to offline and never bound. Both heights are 45 below the online
    // ones, 240 to 195 and 170 to 125, and the cut switch still accounts for 70.
    OutPutSecondScreenWidget offline;
    offline.updateWidgetUI();
    QCOMPARE(offline.height(), 195);
    offline.cutSwitch()->click();
    QCOMPARE(offline.height(), 125);
    KRelayGlobals::setOnline(true);
}

void tst_krelay_layoutpanels::secondOffline()
{
    KRelayGlobals::setOnline(false);
    // The fraction is there on purpose: offline the limits come from the screen size, and 1920.5
    // has to be cut to whole pixels.
    KRelayGlobals::setScreenSize(1920.5, 1080);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The adapter outlives a single test, so its list is emptied here to be sure that there is no
    // current device.
    adapter->setDeviceList({});
    Device shown(m_cap.get());
    prepare(shown.paras);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&shown.paras); // no current device: unbound, nothing written
    QVERIFY(panel.target() == nullptr);
    // Typing without a target must do no harm. The check on the shown device's offset at the end
    // covers this edit as well.
    type(panel.xBox(), 10);
    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM9"), 3, false, 1)});
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    QVERIFY(current);
    // Written before the second bind, so the panel loads a window 1000 wide and its limit becomes
    // 920.5, cut to 920.
    current->getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(0, 0, 1000, 500));
    Requests requests;
    // The same device is passed as before, but now the adapter has a current one. Offline that one
    // becomes the target, and the device passed in stays untouched.
    panel.setDeviceParas(&shown.paras);
    QCOMPARE(panel.xBox()->maximum(), 920);
    type(panel.xBox(), 300);
    QCOMPARE(current->getOutputParas()->getPipParas()->getIPWindowOffsetX(), 300);
    QCOMPARE(shown.paras.getOutputParas()->getPipParas()->getIPWindowOffsetX(), 0);
    QVERIFY(panel.applyButton()->isHidden() || !panel.isVisible());
    // Offline edits go into the record only; typing must not send a request.
    QVERIFY(requests.list.isEmpty());
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
}

void tst_krelay_layoutpanels::customRangesAndSources()
{
    Device dev(m_cap.get());
    prepare(dev.paras);
    ScalingParas* scaling = dev.paras.getOutputParas()->getScalingParas();
    scaling->setWindowRect(nullptr, QRectF(0, 200, 1000, 500));
    OutPutCustomWidget panel;
    panel.setDeviceParas(&dev.paras);
    QCOMPARE(panel.heightBox()->minimum(), 64);
    // Loading leaves the full output height as the limit although the window starts at y 200. The
    // limits tighten with the edits below.
    QCOMPARE(panel.heightBox()->maximum(), 1080);
    type(panel.heightBox(), 600);
    // 1080 - 600, worked out anew when the height is typed.
    QCOMPARE(panel.yBox()->maximum(), 480);
    // The box already holds 200 from loading, so typing 200 straight away would emit nothing and
    // the height limit would not be worked out. Going through 100 makes the second edit a real
    // change, giving 1080 - 200 = 880.
    type(panel.yBox(), 100);
    type(panel.yBox(), 200);
    QCOMPARE(panel.heightBox()->maximum(), 880);
    QCOMPARE(scaling->getWindowOffsetY(), 200);
    QCOMPARE(scaling->getWindowHeight(), 600);
    // The cut width is made even like the window's: 65 becomes 64, and the cut offset can then go
    // up to 1920 - 64 = 1856.
    type(panel.cutWidthBox(), 65);
    QCOMPARE(panel.cutWidthBox()->value(), 64);
    QCOMPARE(scaling->getInputCutWidth(), 64);
    // SDI1: the cut limits are 1920 x 1080 whatever the input record holds.
    QCOMPARE(panel.cutXBox()->maximum(), 1920 - 64);

    // HDMI2 without an EDID entry: the device's values are loaded all the
    // same (the last device's stayed before), the cut bounded by full HD.
    Device hdmi(m_cap.get(), 1);
    prepare(hdmi.paras);
    hdmi.paras.getControlParas()->setMainScreenSource(0xA2);
    // 333 is odd on purpose: the even rule belongs to edits, and a load must not turn it into 332.
    hdmi.paras.getOutputParas()->getScalingParas()->setWindowRect(nullptr, QRectF(0, 0, 333, 222));
    panel.setDeviceParas(&hdmi.paras);
    QCOMPARE(panel.widthBox()->value(), 333);
    QCOMPARE(panel.heightBox()->value(), 222);
    // Offset limit plus width is checked as a sum, so the line holds for whatever cut width the
    // record starts with.
    QCOMPARE(panel.cutXBox()->maximum() + panel.cutWidthBox()->value(), 1920);
    // Now the source that prepare() gave an EDID size, so both ways of finding the cut limits are
    // loaded with the same window.
    hdmi.paras.getControlParas()->setMainScreenSource(0xA1);
    panel.setDeviceParas(&hdmi.paras);
    QCOMPARE(panel.widthBox()->value(), 333); // loading shows the record as it is
}

void tst_krelay_layoutpanels::customOfflineAndReset()
{
    KRelayGlobals::setOnline(false);
    KRelayGlobals::setScreenSize(1920.5, 1080);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM9"), 3, false, 1)});
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    QVERIFY(current);
    current->getOutputParas()->getScalingParas()->setWindowRect(nullptr, QRectF(0, 0, 1000, 500));
    Device shown(m_cap.get());
    prepare(shown.paras);
    OutPutCustomWidget panel;
    panel.setDeviceParas(&shown.paras);
    QCOMPARE(panel.xBox()->maximum(), 920); // 920.5 cut
    // Moves the window off the origin first, so that the reset below has something to undo.
    type(panel.xBox(), 900);
    QCOMPARE(current->getOutputParas()->getScalingParas()->getWindowOffsetX(), 900);
    panel.resetOutputWindow();
    // The reset also works on the adapter's current device and fills the whole screen, with 1920.5
    // cut to 1920.
    QCOMPARE(current->getOutputParas()->getScalingParas()->getWindowRect(), QRectF(0, 0, 1920, 1080));
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
}

void tst_krelay_layoutpanels::inputRowRelaysOnce()
{
    InputSourceOnceWidget row;
    QSignalSpy relayed(&row, &InputSourceOnceWidget::siganls_currentTextChanged);
    // Changes made directly in the inner box before the first setComboBoxItems() are not relayed.
    row.comboBox()->addItems({"A", "B"});
    row.comboBox()->setCurrentIndex(1);
    QCOMPARE(relayed.count(), 0);
    row.setComboBoxItems({" ", "DVI", "HDMI"});
    // Filled twice on purpose: if every refill added another connection, the single choice below
    // would be relayed twice.
    row.setComboBoxItems({" ", "DVI", "HDMI"});
    QCOMPARE(relayed.count(), 0); // the refill is not reported
    row.setComboBoxText(QStringLiteral("HDMI"));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).toString(), QStringLiteral("HDMI"));
    // A text that is not in the list leaves the choice as it is and relays nothing, which the
    // total of 2 further down confirms.
    row.setComboBoxText(QStringLiteral("VGA"));
    QCOMPARE(row.getComboBoxText(), QStringLiteral("HDMI"));
    // An empty text picks the blank entry when the list has one. This is the second relayed
    // change, after HDMI.
    row.setComboBoxText(QString());
    QCOMPARE(row.getComboBoxText(), QStringLiteral(" "));
    QCOMPARE(relayed.count(), 2);
    row.setComboBoxItems({"DVI"});
    // Without a blank entry there is nothing to match the empty text, so the one real entry stays
    // chosen.
    row.setComboBoxText(QString());
    QCOMPARE(row.getComboBoxText(), QStringLiteral("DVI"));
    row.setLineEditText(QStringLiteral("HDMI1"));
    QCOMPARE(row.getLineEditText(), QStringLiteral("HDMI1"));
    QCOMPARE(row.lineEdit()->focusPolicy(), Qt::NoFocus);
}

void tst_krelay_layoutpanels::versionViewPlainText()
{
    PropertyPriviewProtocolVersion view;
    // An empty version still shows the prefix, so the view never has a blank field there.
    view.setVersion(QString());
    QCOMPARE(view.versionText(), QStringLiteral("V"));
    // Markup in the name and remark must appear as typed. QLabel's default text format would
    // detect it and render it, hence the plain format checks. The underscore in the remark becomes
    // a space, while the tag is kept.
    view.setEntry(QStringLiteral("<b>MCU</b>"), QStringLiteral("1.2.3"), QStringLiteral("a_b<img src=x>"));
    QCOMPARE(view.versionText(), QStringLiteral("V1.2.3"));
    QCOMPARE(view.remarkText(), QStringLiteral("a b<img src=x>"));
    QCOMPARE(view.remarkLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(view.nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(view.remarkLabel()->width(), 188);
    QVERIFY(view.remarkLabel()->wordWrap());
    // The tool tip carries the full text of a name too long for the label. A short name follows on
    // the same view, which shows that the old tip is cleared.
    view.setProgramName(QStringLiteral("A very long program name of the device"));
    QCOMPARE(view.nameLabel()->toolTip(), QStringLiteral("A very long program name of the device"));
    view.setProgramName(QStringLiteral("FPGA"));
    QVERIFY(view.nameLabel()->toolTip().isEmpty());
}

void tst_krelay_layoutpanels::spliceOffersAndOffline()
{
    KRelayGlobals::setOnline(false);
    auto cap = capability(Kind::Everything);
    // The second field is the number of parts. Four parts give three layouts and four numbered
    // entries in the source box, while the two-part source gets two layouts.
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 4, 0, 8});
    cap->m_videoSourceInputs.insert(81, {QStringLiteral("Twin"), 2, 0, 1});
    Device dev(cap.get());
    ConfigurationSettingDialog dialog;
    // The value before any source is set or accepted.
    QCOMPARE(dialog.getConfigurationIndex(), 3);
    dialog.setInputSourceParas(dev.paras.getInputParas(), 80, cap.get(), dev.paras.getInfoParas());
    QCOMPARE(dialog.layoutBox()->count(), 3);
    QCOMPARE(dialog.layoutBox()->getItemText(0), QStringLiteral("2x2"));
    QCOMPARE(dialog.layoutBox()->getItemText(2), QStringLiteral("1x4"));
    QCOMPARE(dialog.sourceBox()->count(), 4);
    QCOMPARE(dialog.sourceBox()->itemText(1), QStringLiteral("DualDVI-2"));
    dialog.setInputSourceParas(dev.paras.getInputParas(), 81, cap.get(), dev.paras.getInfoParas());
    QCOMPARE(dialog.layoutBox()->count(), 2);
    // The row in the list is not the arrangement number: a two-part source lists arrangements 3
    // and 4, so row 1 is accepted as 4.
    dialog.layoutBox()->setCurrentIndex(1); // "1x2"
    dialog.accept();
    QCOMPARE(dialog.getConfigurationIndex(), 4);
    dialog.setInputSourceParas(dev.paras.getInputParas(), 16, cap.get(), dev.paras.getInfoParas());
    QCOMPARE(dialog.layoutBox()->count(), 0);
    QVERIFY(dialog.sourceBox()->isHidden());
    // With no layout to choose from, accepting keeps the last index, 4.
    dialog.accept();
    QCOMPARE(dialog.getConfigurationIndex(), 4);
    QCOMPARE(dialog.widthBox()->minimum(), 8); // the source's width step
    KRelayGlobals::setOnline(true);
}

void tst_krelay_layoutpanels::spliceAcceptOnline()
{
    auto cap = capability(Kind::Everything);
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 4, 0, 1});
    cap->m_videoSourceInputs.insert(82, {QStringLiteral("Tri"), 3, 0, 1});
    Device dev(cap.get());
    InputSourceParam* record = dev.paras.getInputParas()->sourceRecord(80);
    const QRect p(0, 0, 1920, 1080);
    // The first two arguments are the total width and height; starting from 0 shows that accepting
    // fills them in. The last list holds one value per channel and has to survive the new layout.
    record->setSpliceBlock(0, 0, {p, p, p, p}, {1, 2, 3, 4});
    // Starts with another arrangement, so that the 0 after accepting is a real change.
    record->setSplices(3);
    ConfigurationSettingDialog dialog;
    dialog.setInputSourceParas(dev.paras.getInputParas(), 80, cap.get(), dev.paras.getInfoParas());
    dialog.layoutBox()->setCurrentIndex(0); // "2x2"
    // The index follows the selection before anything is accepted; the record changes only with
    // accept().
    QCOMPARE(dialog.configurationIndex(), 0);
    QCOMPARE(dialog.widthBox()->value(), 1920);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record->getSplices(), 0);
    QCOMPARE(record->getChannelRects(),
             (QList<QRect>{p, p.translated(1920, 0), p.translated(0, 1080), p.translated(1920, 1080)}));
    // Two columns of 1920 and two rows of 1080.
    QCOMPARE(record->getFirstSpliceValue(), 3840);
    QCOMPARE(record->getSecondSpliceValue(), 2160);
    QCOMPARE(record->getChannelValues(), (QList<int>{1, 2, 3, 4}));

    // 1x4 side by side.
    record->setSpliceBlock(0, 0, {p, p, p, p}, {});
    dialog.setInputSourceParas(dev.paras.getInputParas(), 80, cap.get(), dev.paras.getInfoParas());
    dialog.layoutBox()->setCurrentIndex(2);
    dialog.accept();
    // Four widths of 1920 in a row make 7680, and the last part begins after three of them, at
    // 5760.
    QCOMPARE(record->getFirstSpliceValue(), 7680);
    QCOMPARE(record->getChannelRects().at(3).left(), 5760);

    // Showing another part under 4x1 edits nothing; a 3-part source takes the boxes.
    InputSourceParam* tri = dev.paras.getInputParas()->sourceRecord(82);
    tri->setSpliceBlock(0, 0, {QRect(0, 0, 1280, 720), QRect(0, 0, 1024, 768), QRect(0, 0, 800, 600)}, {});
    dialog.setInputSourceParas(dev.paras.getInputParas(), 82, cap.get(), dev.paras.getInfoParas());
    dialog.layoutBox()->setCurrentIndex(1); // "3x1"
    // In a column a width edit reaches every part. If showing the second part counted as an edit,
    // its 1024 would overwrite the first part's 1280.
    dialog.sourceBox()->setCurrentIndex(1);
    QCOMPARE(dialog.widthBox()->value(), 1024);
    QCOMPARE(dialog.currentRects().at(0).width(), 1280);
    // A height in a column belongs to the part on show: 768 becomes 700 for the second part only,
    // and the third moves up to 720 + 700 = 1420.
    dialog.heightBox()->setValue(700);
    dialog.accept();
    const QList<QRect> placed = tri->getChannelRects();
    QCOMPARE(placed.at(1), QRect(0, 720, 1024, 700));
    QCOMPARE(placed.at(2).top(), 1420);
    QCOMPARE(tri->getSecondSpliceValue(), 720 + 700 + 600);
    // The total width of the column is the first part's.
    QCOMPARE(tri->getFirstSpliceValue(), 1280);
}

void tst_krelay_layoutpanels::spliceRefusedAndMosaic()
{
    auto cap = capability(Kind::Everything);
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 4, 0, 1});
    Device dev(cap.get());
    InputSourceParam* record = dev.paras.getInputParas()->sourceRecord(80);
    const QRect p(0, 0, 1920, 1080);
    record->setSpliceBlock(0, 0, {p, p}, {});
    record->setSplices(3);
    ConfigurationSettingDialog dialog;
    dialog.setInputSourceParas(dev.paras.getInputParas(), 80, cap.get(), dev.paras.getInfoParas());
    dialog.layoutBox()->setCurrentIndex(0);
    dialog.accept(); // 4 parts, 2 rectangles: refused, nothing changed
    // A QDialog that has not been closed reports Rejected, so this means that accept() returned
    // without finishing.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(record->getSplices(), 3);
    QCOMPARE(record->getChannelRects(), (QList<QRect>{p, p}));

    record->setSpliceBlock(0, 0, {p, p, p, p}, {});
    // The mosaic mark is not an arrangement and must survive: accepting 2x2 places the parts and
    // sets the totals but leaves the mark in the record.
    record->setSplices(ConfigurationSettingDialog::MosaicSplices);
    dialog.setInputSourceParas(dev.paras.getInputParas(), 80, cap.get(), dev.paras.getInfoParas());
    dialog.layoutBox()->setCurrentIndex(0);
    dialog.accept();
    QCOMPARE(record->getSplices(), int(ConfigurationSettingDialog::MosaicSplices));
    QCOMPARE(record->getFirstSpliceValue(), 3840);
    // No source record: the dialog stays open.
    Device bare(cap.get(), 1);
    // A new dialog is needed because the first one now reports Accepted.
    ConfigurationSettingDialog other;
    other.setInputSourceParas(bare.paras.getInputParas(), 80, cap.get(), bare.paras.getInfoParas());
    other.accept();
    QCOMPARE(other.result(), int(QDialog::Rejected));
}

// Widgets need a QApplication, which this macro creates. The test class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(tst_krelay_layoutpanels)
#include "tst_krelay_layoutpanels.moc"
