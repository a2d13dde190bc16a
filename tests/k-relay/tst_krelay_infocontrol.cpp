// The lower pane's control, preset and tab pages over real records, with
// the requests caught in place of the adapter: playback speeds and codes,
// the picture-control codes, the source rows per model and their refusal,
// the tab set, preset drops (own drags only) and results, the slot dialogs.

#include "BrowseInfoConrtolWidget.h"
#include "BrowseInfoTemplateDialogs.h"
#include "BrowseInfoTemplateWidget.h"
#include "BrowseInfoWidget.h"
#include "CabinetButton.h"
#include "DualDVIInput.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "KRelayPanelTables.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "PipParas.h"
#include "PushButtonEx.h"
#include "SourceTypeDisplay.h"
#include "TableWidgetEx.h"
#include "TemplateProperty.h"
#include "UDiskParas.h"
#include "controlParas.h"
#include "fixtures/KRelayPanelFixtures.h"
#include "inputParas.h"
#include "inputProperty.h"
#include "outputParas.h"
#include "templateParas.h"

#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {

// Keeps the order of the buttons but drops their positions and pictures, so a row can be checked
// with contains() without tying the test to a column.
QStringList names(const QList<SourceTypeDisplay*>& buttons)
{
    QStringList out;
    for (SourceTypeDisplay* b : buttons)
        out << b->getSourceName();
    return out;
}

// Picks the requests of one tag and keeps the order they were sent in, so one comparison checks
// number, order and values together. Requests with other tags are passed over, so a test that must
// prove nothing at all was sent looks at requests.list instead.
QList<int> values(const Requests& requests, enum_TagApply tag)
{
    QList<int> out;
    for (const ST_AdapterSetting& s : requests.list)
        if (s.m_eTagApply == tag)
            out << s.m_iValue;
    return out;
}

// A dialog answerer that counts what was asked and answers `code`.
struct Answers
{
    // The lambda holds this, so the object must stay in place for as long as its answerer is
    // installed. The answerer found here is kept so that the destructor can put it back.
    explicit Answers(int code)
    {
        previous = ModalSeam::setDialogAnswerer([this, code](QDialog* d) {
            // The name is noted before the answer is given, so asked.size() is the number of
            // dialogs opened, whatever was answered. The codes used, 1 and 0, are
            // QDialog::Accepted and QDialog::Rejected.
            asked << d->metaObject()->className();
            return code;
        });
    }
    // A failing QCOMPARE returns from the test function at once; the destructor still runs then,
    // so the next test does not meet this answerer with a dead this.
    ~Answers() { ModalSeam::setDialogAnswerer(previous); }
    ModalSeam::DialogAnswerer previous;
    QStringList asked;
};

// QApplication hands a drop to the widget that accepted the enter before it, so the enter must go
// first, and a target that refuses the enter gets no drop. Neither event takes over the mime data;
// it stays with the caller.
void dropOn(QWidget* target, QMimeData* mime)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The number goes in twice: as plain text, which any program can offer, and under the slot format,
// which marks the drag as coming from a slot button. The caller deletes the result after the drop.
QMimeData* slotDrag(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setData(CabinetButton::krelaySlotMimeFormat(), text.toUtf8());
    return mime;
}

} // namespace

// QtTest runs init() and cleanup() around each test and around each row of a _data function. What
// the tests share is the online flag in KRelayGlobals; the devices, panels and request catchers
// are locals of each test.
class tst_krelay_infocontrol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fastForwardFiveClicks();
    void fastForwardThenRewind();
    void refreshShowsTheRecord_data();
    void refreshShowsTheRecord();
    void playPauseAndUsbPort();
    void pictureControlCodes();
    void seventeenSourcesFillTwoRows();
    void dualDviRowsOf1103();
    void mosaicRefusesTheMainSwitch();
    void backSourceRedWhileSecondPictureOff();
    void tabSet_data();
    void tabSet();
    void presetDrops_data();
    void presetDrops();
    void presetResultsCarrySlotAndDevice();
    void presetSlotLoadsOnAClickOffItsMiddle();
    void slotDialogs();

private:
    std::unique_ptr<DeviceCapability> usbModel();
};

// Tests start online, and those that need the offline look switch the flag themselves, part way
// through or before binding.
void tst_krelay_infocontrol::init()
{
    KRelayGlobals::setOnline(true);
}

// The flag is global to the process. QtTest calls this after a failed test too, so one that ended
// while switched over does not change the start of the next.
void tst_krelay_infocontrol::cleanup()
{
    KRelayGlobals::setOnline(false);
}

// The Device gets only the raw pointer, so the caller has to keep the returned object for as long
// as the device. The tests do this by declaring cap first, which destroys it last.
std::unique_ptr<DeviceCapability> tst_krelay_infocontrol::usbModel()
{
    auto cap = capability(Kind::Everything);
    // Source 176 is what the playback tests put on the main or the second picture, which makes the
    // panel treat the device as playing from USB.
    cap->m_videoSourceInputs.insert(176, {QStringLiteral("USB"), 1, 0, 1});
    return cap;
}

// The speed goes round in a ring: four clicks reach X2, X4, X8 and X16, and the fifth returns to
// the plain caption. All five send the same value 3, the one that wraps included, so the request
// does not carry the speed.
void tst_krelay_infocontrol::fastForwardFiveClicks()
{
    auto cap = usbModel();
    Device device(cap.get());
    // Set before the bind, because the playback frame is expected to show as soon as
    // slotCurrentDeviceChange() returns.
    device.paras.getControlParas()->setMainScreenSource(176);
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    // The panel itself is never shown, so isVisible() would be false for its children in any case;
    // isHidden() tells whether the frame was hidden explicitly.
    QVERIFY(!panel.playFrame()->isHidden());
    QCOMPARE(panel.playFrame()->maximumSize(), QSize(780, 25));
    QStringList tips;
    for (int i = 0; i < 5; ++i) {
        panel.fastForwardButton()->click();
        tips << panel.fastForwardButton()->toolTip();
    }
    QCOMPARE(tips, QStringList({QString::fromUtf8("快进X2"), QString::fromUtf8("快进X4"), QString::fromUtf8("快进X8"),
                                QString::fromUtf8("快进X16"), QString::fromUtf8("快进")}));
    QCOMPARE(values(requests, Tag_SetPlayOperation), QList<int>({3, 3, 3, 3, 3}));
}

// The two directions exclude each other: starting one puts the other back to its plain caption.
// USB is on the second picture here, where the test above has it on the main one.
void tst_krelay_infocontrol::fastForwardThenRewind()
{
    auto cap = usbModel();
    Device device(cap.get());
    device.paras.getControlParas()->setBackScreenSource(176);
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    panel.fastForwardButton()->click();
    panel.rewindButton()->click();
    QCOMPARE(panel.rewindButton()->toolTip(), QString::fromUtf8("快退X2"));
    QCOMPARE(panel.fastForwardButton()->toolTip(), QString::fromUtf8("快进"));
    // A speed of 1 stands for no speed-up. It had been raised by the click above, and the rewind
    // click brought it back.
    QCOMPARE(panel.fastForwardSpeed(), 1);
    // Stop during a rewind keeps the speeds; a stop from playing resets them.
    panel.stopButton()->click();
    QCOMPARE(panel.rewindButton()->toolTip(), QString::fromUtf8("快退X2"));
    panel.playButton()->click();
    panel.stopButton()->click();
    QCOMPARE(panel.rewindButton()->toolTip(), QString::fromUtf8("快退"));
    // In click order: forward 3, rewind 4, stop 2, play 1, stop 2. The first stop is sent like the
    // second, although it leaves the rewind caption as it was.
    QCOMPARE(values(requests, Tag_SetPlayOperation), QList<int>({3, 4, 2, 1, 2}));
}

// The step counts from zero and the speed doubles with it, so step 1 is X4 and step 2 is X8. The
// status decides which of the two buttons shows the speed; the other keeps its plain caption.
void tst_krelay_infocontrol::refreshShowsTheRecord_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("fastForward");
    QTest::addColumn<QString>("rewind");
    QTest::addColumn<QString>("play");
    QTest::newRow("ff step 2") << 3 << 2 << QString::fromUtf8("快进X8") << QString::fromUtf8("快退")
                               << QString::fromUtf8("播放");
    // Step 3 would be X16, the last speed. A step past it falls back to the plain caption instead
    // of showing a speed that does not exist.
    QTest::newRow("ff step 7") << 3 << 7 << QString::fromUtf8("快进") << QString::fromUtf8("快退")
                               << QString::fromUtf8("播放");
    QTest::newRow("rewind step 1") << 4 << 1 << QString::fromUtf8("快进") << QString::fromUtf8("快退X4")
                                   << QString::fromUtf8("播放");
    // Step 3 is ignored while playing. The play button names what a click would do, hence the
    // pause caption. The status read is not the code sent: 0 read means playing, while the 0 sent
    // in playPauseAndUsbPort() is the pause.
    QTest::newRow("playing") << 0 << 3 << QString::fromUtf8("快进") << QString::fromUtf8("快退")
                             << QString::fromUtf8("暂停");
}

// The whole record is filled before the panel is bound, so what the buttons show can only come
// from reading it on the device change.
void tst_krelay_infocontrol::refreshShowsTheRecord()
{
    QFETCH(int, status);
    QFETCH(int, step);
    auto cap = usbModel();
    Device device(cap.get());
    device.paras.getControlParas()->setMainScreenSource(176);
    UDiskParas* disk = device.paras.getUDiskParas();
    disk->setPlayStatus(status);
    disk->setUDiskState(step);
    disk->setLoopMode(0);
    disk->setUDiskPort(0);
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    QTEST(panel.fastForwardButton()->toolTip(), "fastForward");
    QTEST(panel.rewindButton()->toolTip(), "rewind");
    QTEST(panel.playButton()->toolTip(), "play");
    QCOMPARE(panel.loopButton()->toolTip(), QString::fromUtf8("单曲循环"));
    // Port 0 in the record selects the back button; a click on the front one writes 1, as
    // playPauseAndUsbPort() checks.
    QCOMPARE(panel.backUsbButton()->styleSheet(), panel.usbSelectedStyle());
    QCOMPARE(panel.frontUsbButton()->styleSheet(), panel.usbNormalStyle());
    // Reading the device's state writes nothing.
    QVERIFY(requests.list.isEmpty());
}

void tst_krelay_infocontrol::playPauseAndUsbPort()
{
    auto cap = usbModel();
    Device device(cap.get());
    device.paras.getControlParas()->setMainScreenSource(176);
    // From status 2 the first click has to play and the second to pause, which gives the 1 and the
    // 0 compared below.
    device.paras.getUDiskParas()->setPlayStatus(2);
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    panel.playButton()->click();
    QCOMPARE(panel.playButton()->toolTip(), QString::fromUtf8("暂停"));
    panel.playButton()->click();
    QCOMPARE(panel.playButton()->toolTip(), QString::fromUtf8("播放"));
    // An undocumented status writes nothing.
    device.paras.getUDiskParas()->setPlayStatus(9);
    panel.playButton()->click();
    panel.frontUsbButton()->click();
    QCOMPARE(panel.frontUsbButton()->styleSheet(), panel.usbSelectedStyle());
    QCOMPARE(panel.backUsbButton()->styleSheet(), panel.usbNormalStyle());
    // Three clicks on play but two requests: the third came while the record held status 9.
    QCOMPARE(values(requests, Tag_SetPlayOperation), QList<int>({1, 0}));
    QCOMPARE(values(requests, Tag_SetUDiskPort), QList<int>({1}));
    // The click also changes the record, not just the request list. The cast gives QCOMPARE an int
    // on both sides.
    QCOMPARE(int(device.paras.getUDiskParas()->getUDiskPort()), 1);
    // Offline the playback row stays hidden even for a USB source.
    KRelayGlobals::setOnline(false);
    // The same device is bound again, so the page reads the changed flag; its source is still USB,
    // which leaves the flag as the reason for hiding the row.
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(panel.playFrame()->isHidden());
}

void tst_krelay_infocontrol::pictureControlCodes()
{
    auto cap = capability(Kind::Everything);
    Device device(cap.get());
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    QSignalSpy test(&panel, &BrowseInfoConrtolWidget::signals_testScreen);
    // Clicked before a device is bound, so the signal must not depend on a record. As click() does
    // nothing on a disabled button, this also needs the page to start out enabled.
    panel.testScreenButton()->click();
    QCOMPARE(test.count(), 1);
    panel.slotCurrentDeviceChange(&device.handle);
    panel.blankButton()->click();
    panel.freezeButton()->click();
    panel.normalButton()->click();
    // Blank sends 2, freeze 1 and normal 0. The record follows the clicks, so it ends on the 0 of
    // the last one.
    QCOMPARE(values(requests, Tag_SetDisplayMode), QList<int>({2, 1, 0}));
    QCOMPARE(device.paras.getControlParas()->getDisplayMode(), 0);
    panel.updateWidgetUI();
    QVERIFY(!panel.blankButton()->isHidden());
    KRelayGlobals::setOnline(false);
    // The device stays bound, so the picture controls must go by the online flag at every refresh
    // and not just at a device change.
    panel.updateWidgetUI();
    QVERIFY(panel.blankButton()->isHidden() && panel.pictureControlTitle()->isHidden());
    // Without a device the page is disabled and writes nothing.
    panel.slotCurrentDeviceChange(nullptr);
    QVERIFY(!panel.isEnabled());
    // The slot is called directly because click() on a disabled button would not reach it and
    // would prove nothing. The count of 3 is the blank, freeze and normal requests from above.
    panel.slot_blank();
    QCOMPARE(requests.list.size(), 3);
}

void tst_krelay_infocontrol::seventeenSourcesFillTwoRows()
{
    auto cap = capability(Kind::Everything);
    cap->m_videoSourceInputs.clear();
    // Seventeen codes are one more than a row of 16 holds, so the last button has to go to the
    // second row.
    for (int code : {0, 1, 2, 3, 16, 17, 18, 32, 33, 48, 49, 64, 65, 96, 97, 112, 113})
        cap->m_videoSourceInputs.insert(code, {krelaySourceName(code), 1, 0, 1});
    // A fifth DVI input has no button and leaves no hole.
    cap->m_videoSourceInputs.insert(21, {QStringLiteral("DVI5"), 1, 0, 1});
    Device device(cap.get());
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    // Eighteen sources were inserted, and code 21 is the one left out.
    QCOMPARE(panel.shownMainButtons().size(), 17);
    // Two rows of 16, each button whole in the frame (a wide name widens its column).
    QFrame* frame = panel.mainSourceFrame();
    QCOMPARE(frame->maximumSize().height(), 100);
    // The bound is 80 + 16 * 80 = 1360. It is a lower one, because a long source name may widen
    // its column beyond 80.
    QVERIFY(frame->maximumSize().width() >= 80 + 16 * 80);
    frame->resize(frame->maximumSize());
    // A window that is never shown gets no layout pass by itself. Without this call the buttons
    // would keep their old geometry and the loop below would check nothing real.
    frame->layout()->activate();
    for (const SourceTypeDisplay* button : panel.shownMainButtons())
        QVERIFY2(frame->rect().contains(button->geometry()), qPrintable(button->getSourceName()));
    QCOMPARE(panel.shownBackButtons().size(), 17);
    QVERIFY(panel.shownMainButtons().at(0)->isEnabled());
    // Offline: the same buttons, disabled.
    KRelayGlobals::setOnline(false);
    // Another device on the same capability: the sources are the same, but the buttons must still
    // take on the offline state.
    Device other(cap.get(), 1);
    panel.slotCurrentDeviceChange(&other.handle);
    QVERIFY(!panel.shownMainButtons().at(0)->isEnabled());
}

// A model 0x1103 with three dual inputs gets one main button for each, DualDVI1 to DualDVI3, in
// place of the single one. The second picture keeps the single DualDVI button.
void tst_krelay_infocontrol::dualDviRowsOf1103()
{
    auto cap = capability(Kind::Everything);
    cap->setModelID(0x1103);
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 3, 0, 8});
    cap->m_dualDviInput->Number = 3;
    Device device(cap.get());
    device.paras.getControlParas()->setMainScreenSource(80);
    device.paras.getControlParas()->setMainSourceSignal(true);
    Requests requests;
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    QVERIFY(names(panel.shownMainButtons()).contains(QStringLiteral("DualDVI3")));
    QVERIFY(!names(panel.shownMainButtons()).contains(QStringLiteral("DualDVI")));
    QVERIFY(names(panel.shownBackButtons()).contains(QStringLiteral("DualDVI")));
    int highlighted = 0;
    for (SourceTypeDisplay* b : panel.shownMainButtons())
        highlighted += b->getNormalImagePath().endsWith(QStringLiteral("DVI_signal.png")) ? 1 : 0;
    // The three numbered buttons stand for the same source code, 80. With 80 on the main picture
    // and its signal present, all of them carry the signal picture, not just one.
    QCOMPARE(highlighted, 3);
    // The signal is emitted directly in place of a mouse click. DualDVI2 sends 80, the shared
    // code, and not a code of its own.
    for (SourceTypeDisplay* b : panel.shownMainButtons())
        if (b->getSourceName() == QStringLiteral("DualDVI2"))
            emit b->signal_sourceTypeClicked();
    QCOMPARE(values(requests, Tag_SwitchMainSource), QList<int>({80}));
    // The record's own signal flag is read, never rewritten per button.
    QVERIFY(device.paras.getControlParas()->getMainSourceSignal());

    // 0x1104: "DVI" in place of DualDVI, switching to 80 and shown for 80.
    auto dvi = capability(Kind::Model1104);
    Device second(dvi.get(), 1);
    second.paras.getControlParas()->setMainScreenSource(80);
    // The same panel is bound to a different model, so the row has to be built anew from that
    // capability. The request list is not emptied, which is why 80 appears twice at the end.
    panel.slotCurrentDeviceChange(&second.handle);
    QVERIFY(!names(panel.shownMainButtons()).contains(QStringLiteral("DualDVI")));
    for (SourceTypeDisplay* b : panel.shownMainButtons())
        if (b->getSourceName() == QStringLiteral("DVI")) {
            // No source signal was set on this second record, so source 80 shows the picture for a
            // missing signal although it is the selected one.
            QVERIFY(b->getNormalImagePath().contains(QStringLiteral("DVI_noSignal")));
            emit b->signal_sourceTypeClicked();
        }
    QCOMPARE(values(requests, Tag_SwitchMainSource), QList<int>({80, 80}));
}

// A main source switch is turned down with a dialog while the record has a spliced source; the
// same click on the second picture goes through.
void tst_krelay_infocontrol::mosaicRefusesTheMainSwitch()
{
    auto cap = capability(Kind::Everything);
    cap->setModelID(0x1103);
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 1, 1, 8});
    Device device(cap.get());
    auto* mosaic = new InputSourceParam;
    mosaic->setSplices(0xA8);
    device.paras.getInputParas()->insertSourceParam(80, mosaic);
    Requests requests;
    // The dialog is answered with 1, the accepting code, and still no request may follow: it
    // informs the operator and does not ask for leave.
    Answers answers(1);
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    emit panel.shownMainButtons().at(0)->signal_sourceTypeClicked();
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(requests.list.isEmpty());
    // The second picture is not concerned.
    emit panel.shownBackButtons().at(0)->signal_sourceTypeClicked();
    // All tags are compared, so this also proves that the refused main switch was not sent late.
    QCOMPARE(requests.tags(), QList<enum_TagApply>({Tag_SwitchBackSource}));
}

void tst_krelay_infocontrol::backSourceRedWhileSecondPictureOff()
{
    auto cap = capability(Kind::Everything);
    Device device(cap.get());
    device.paras.getControlParas()->setBackScreenSource(32);
    device.paras.getControlParas()->setBackSourceSignal(true);
    BrowseInfoConrtolWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    // Looks the button up again at every call, so each check reads the present picture. With no
    // such button it returns an empty string, which fails the comparison instead of passing
    // unnoticed.
    auto hdmi = [&] {
        for (SourceTypeDisplay* b : panel.shownBackButtons())
            if (b->getSourceName() == QStringLiteral("HDMI2.0"))
                return b->getNormalImagePath();
        return QString();
    };
    // The source has a signal, yet the picture is red: the second picture being off counts for
    // more than the signal state.
    QCOMPARE(hdmi(), QStringLiteral(":/resource/image/source/HDMI_red.png"));
    QCOMPARE(panel.secondScreenLabel()->text(), QString::fromUtf8("副画面已关闭"));
    // No new bind follows, so the panel has to react to the change in the record by itself.
    device.paras.getOutputParas()->setShowPipParas(nullptr, true);
    QCOMPARE(hdmi(), QStringLiteral(":/resource/image/source/HDMI_signal.png"));
    QCOMPARE(panel.secondScreenLabel()->text(), QString::fromUtf8("副画面已开启"));
    // The old device's record is let go at a change of device.
    Device other(cap.get(), 1);
    // Switched on before the bind, so the label reads "on" for the new device. If the panel still
    // listened to the old record, switching that one off would turn the label to "off".
    other.paras.getOutputParas()->setShowPipParas(nullptr, true);
    panel.slotCurrentDeviceChange(&other.handle);
    device.paras.getOutputParas()->setShowPipParas(nullptr, false);
    QCOMPARE(panel.secondScreenLabel()->text(), QString::fromUtf8("副画面已开启"));
}

// The information tab is always there. Control joins it when online or when the model can switch
// inputs, and presets when online and supported. Offline without switching therefore leaves 1 tab,
// even with presets set. The tab length depends on the count: 196 for one, 101 for two, 66 for
// three.
void tst_krelay_infocontrol::tabSet_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("presets");
    QTest::addColumn<bool>("switching");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("length");
    QTest::newRow("online with presets") << true << true << true << 3 << 66;
    QTest::newRow("offline without switching") << false << true << false << 1 << 196;
    QTest::newRow("offline with switching") << false << true << true << 2 << 101;
    QTest::newRow("online without presets") << true << false << false << 2 << 101;
}

void tst_krelay_infocontrol::tabSet()
{
    QFETCH(bool, online);
    QFETCH(bool, presets);
    QFETCH(bool, switching);
    KRelayGlobals::setOnline(online);
    auto cap = capability(Kind::Everything);
    cap->m_templateProperty->IsSupport = presets;
    cap->m_templateProperty->Number = 8;
    cap->m_inputProperty->SupportInputSwitch = switching;
    Device device(cap.get());
    BrowseInfoWidget pane(nullptr);
    // Emitting the pane's own signal is how a device change reaches it and its pages here, so the
    // test needs no window around the pane.
    emit pane.sigCurrentDeviceChange(&device.handle);
    QTEST(pane.tabWidget()->count(), "tabs");
    QTEST(pane.tabLength(), "length");
    QCOMPARE(pane.tabWidget()->tabText(0), QString::fromUtf8("信息"));
    QCOMPARE(pane.tabWidget()->indexOf(pane.templateArea()) >= 0, online && presets);
    // A null device keeps the tabs; the same capability again changes nothing.
    emit pane.sigCurrentDeviceChange(nullptr);
    QTEST(pane.tabWidget()->count(), "tabs");
    QVERIFY(!pane.controlPage()->isEnabled());
    // Another model and back restores the first set.
    auto plain = capability(Kind::Everything);
    plain->m_inputProperty->SupportInputSwitch = false;
    Device second(plain.get(), 1);
    KRelayGlobals::setOnline(false);
    emit pane.sigCurrentDeviceChange(&second.handle);
    // Offline and without switching, the information tab alone is left, so the first set must
    // really be built again and cannot just have stayed.
    QCOMPARE(pane.tabWidget()->count(), 1);
    KRelayGlobals::setOnline(online);
    emit pane.sigCurrentDeviceChange(&device.handle);
    QTEST(pane.tabWidget()->count(), "tabs");
    // When present, the control page comes straight after the information page and before the
    // presets. With a single tab both sides are false.
    QCOMPARE(pane.tabWidget()->indexOf(pane.controlArea()) == 1, pane.tabWidget()->count() > 1 && (online || switching));
}

// The dragged text counts slots from 1 as the operator sees them, while requests count from 0, so
// "3" gives 2. The questions column is the number of dialogs opened, and answer is what they
// return.
void tst_krelay_infocontrol::presetDrops_data()
{
    QTest::addColumn<bool>("onSave");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<int>("questions");
    QTest::newRow("slot 3 on save, empty") << true << "3" << true << false << 1 << QList<int>{2} << 0;
    QTest::newRow("slot 3 on save, filled, yes") << true << "3" << true << true << 1 << QList<int>{2} << 1;
    // Overwriting a filled slot needs a yes. Here the question is asked, answered with 0, and
    // nothing is sent.
    QTest::newRow("slot 3 on save, filled, no") << true << "3" << true << true << 0 << QList<int>{} << 1;
    QTest::newRow("slot 3 on the bin") << false << "3" << true << true << 1 << QList<int>{2} << 0;
    // Nothing to delete: the operator is told so, no delete goes out to be answered as done.
    QTest::newRow("empty slot 3 on the bin") << false << "3" << true << false << 1 << QList<int>{} << 1;
    // 5 would be a valid slot, but the slot format is missing from the drag, so neither a request
    // nor a dialog may follow.
    QTest::newRow("another program's text") << false << "5" << false << true << 1 << QList<int>{} << 0;
    QTest::newRow("no number opens the dialog") << true << "x" << true << false << 0 << QList<int>{} << 1;
    // Unlike "x" this is a number, so it opens no dialog; it lies past the last slot and is
    // dropped without a word.
    QTest::newRow("17 is ignored") << true << "17" << true << false << 1 << QList<int>{} << 0;
}

void tst_krelay_infocontrol::presetDrops()
{
    QFETCH(bool, onSave);
    QFETCH(QString, text);
    QFETCH(bool, own);
    QFETCH(bool, filled);
    QFETCH(int, answer);
    auto cap = capability(Kind::Everything);
    cap->m_templateProperty->IsSupport = true;
    cap->m_templateProperty->Number = 8;
    Device device(cap.get());
    // The record counts from 0 too: index 2 is the slot shown as 3. A value of 1 means it holds a
    // preset, 0 that it is empty.
    device.paras.getTemplateParas()->setTemplateValue(2, filled ? 1 : 0);
    Requests requests;
    Answers answers(answer);
    BrowseInfoTemplateWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    QCOMPARE(panel.templateButtons().at(2)->styleSheet(), filled ? panel.presetLook() : panel.emptyLook());
    // With 8 slots, index 7 is the last one shown and 8 the first hidden. isVisibleTo() is used
    // because the panel itself is never shown.
    QVERIFY(panel.templateButtons().at(7)->isVisibleTo(&panel) && !panel.templateButtons().at(8)->isVisibleTo(&panel));
    QMimeData* mime = own ? slotDrag(text) : new QMimeData;
    if (!own)
        mime->setText(text);
    QWidget* target = onSave ? static_cast<QWidget*>(panel.saveTarget()) : panel.deleteTarget();
    dropOn(target, mime);
    // The events have been handled by now, and nothing else owns the data.
    delete mime;
    QTEST(values(requests, onSave ? Tag_SaveTemplate : Tag_DeleteTemplate), "requested");
    QTEST(int(answers.asked.size()), "questions");
}

void tst_krelay_infocontrol::presetResultsCarrySlotAndDevice()
{
    auto cap = capability(Kind::Everything);
    cap->m_templateProperty->IsSupport = true;
    cap->m_templateProperty->Number = 16;
    Device device(cap.get());
    Device other(cap.get(), 1);
    Requests requests;
    BrowseInfoTemplateWidget panel(nullptr);
    // Bound first and then replaced, so a connection left over from the other device would show up
    // when its result is emitted below.
    panel.slotCurrentDeviceChange(&other.handle);
    panel.slotCurrentDeviceChange(&device.handle);
    QMimeData* mime = slotDrag(QStringLiteral("3"));
    dropOn(panel.saveTarget(), mime);
    delete mime;
    // The other device's result marks nothing here; this one's marks slot 3.
    emit other.paras.getTemplateParas()->sigTemplateResult(Tag_SaveTemplate, 2, true);
    QCOMPARE(panel.templateButtons().at(2)->styleSheet(), panel.emptyLook());
    // A failed save leaves the slot as it was. Only a successful result fills it, so sending the
    // request alone must not change its look.
    emit device.paras.getTemplateParas()->sigTemplateResult(Tag_SaveTemplate, 2, false);
    QCOMPARE(panel.templateButtons().at(2)->styleSheet(), panel.emptyLook());
    emit device.paras.getTemplateParas()->sigTemplateResult(Tag_SaveTemplate, 2, true);
    QCOMPARE(panel.templateButtons().at(2)->styleSheet(), panel.presetLook());
    QVERIFY(panel.templateButtons().at(2)->getIsHasData());
    emit device.paras.getTemplateParas()->sigTemplateResult(Tag_DeleteTemplate, 2, true);
    QCOMPARE(panel.templateButtons().at(2)->styleSheet(), panel.emptyLook());
    // An unavailable slot is disabled; a click on an empty one loads nothing.
    device.paras.getTemplateParas()->setTemplateValue(4, 3);
    panel.slotCurrentDeviceChange(&device.handle);
    // Value 3 is neither empty nor filled and disables the button, where the empty slot 0 below
    // can still be clicked.
    QVERIFY(!panel.templateButtons().at(4)->isEnabled());
    // Installed only here, so the count below covers the clicks alone. The click on the empty slot
    // opens one dialog, and even the accepting answer loads nothing.
    Answers answers(1);
    panel.templateButtons().at(0)->click();
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(values(requests, Tag_LoadTemplate).isEmpty());
    device.paras.getTemplateParas()->setTemplateValue(0, 1);
    // Bound again so the page takes up the value just written; slot 0 now counts as filled and the
    // click may load it.
    panel.slotCurrentDeviceChange(&device.handle);
    panel.templateButtons().at(0)->click();
    QCOMPARE(values(requests, Tag_LoadTemplate), QList<int>({0}));
}

void tst_krelay_infocontrol::slotDialogs()
{
    BrowseInfoTemplateSaveDialog save(nullptr);
    BrowseInfoTemplateDeleteDialog remove(nullptr);
    // The dialogs are never run with exec(); their sizes, buttons and signals have to work on the
    // bare objects.
    QCOMPARE(save.size(), QSize(395, 245));
    QCOMPARE(save.titleFrame()->maximumHeight(), 30);
    QCOMPARE(save.bodyFrame()->maximumHeight(), 183);
    QCOMPARE(save.buttonFrame()->maximumHeight(), 61);
    save.setTemplateCount(16);
    QCOMPARE(save.templateList()->count(), 16);
    // The labels count from 1 and the list from 0, so the last of 16 entries has index 15. The
    // signal below carries the list index, 2 for the third slot.
    QCOMPARE(save.templateList()->itemText(15), QString::fromUtf8("模板 16"));
    save.templateList()->setCurrentIndex(2);
    QSignalSpy saved(&save, &BrowseInfoTemplateSaveDialog::signals_saveTemplate);
    save.confirmButton()->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toInt(), 2);
    QCOMPARE(save.result(), int(QDialog::Accepted));
    // An empty list confirms -1; cancel and close emit nothing.
    remove.setTemplateCount(0);
    QSignalSpy removed(&remove, &BrowseInfoTemplateDeleteDialog::signals_deleteTemplate);
    remove.cancelButton()->click();
    remove.closeButton()->click();
    QCOMPARE(removed.count(), 0);
    // An empty combo box has no current entry and reports index -1, and this is passed on as it
    // is. A receiver has to expect it.
    remove.confirmButton()->click();
    QCOMPARE(removed.at(0).at(0).toInt(), -1);
    // Dragging by a band moves the window; the right button does not.
    save.move(100, 100);
    QTest::mousePress(save.titleFrame(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent moveRight(QEvent::MouseMove, QPointF(40, 40), QPointF(save.mapToGlobal(QPoint(40, 40))),
                          Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    // Had the right button dragged the window, the way from (10, 10) to (40, 40) would have moved
    // it off (100, 100).
    QApplication::sendEvent(&save, &moveRight);
    QCOMPARE(save.pos(), QPoint(100, 100));
}

// A click as a hand makes it, away from the slot's middle and with the
// pointer moving a pixel while the button is down, loads the preset (after
// its question): it starts no drag of the slot.
void tst_krelay_infocontrol::presetSlotLoadsOnAClickOffItsMiddle()
{
    auto cap = capability(Kind::Everything);
    cap->m_templateProperty->IsSupport = true;
    cap->m_templateProperty->Number = 8;
    Device device(cap.get());
    device.paras.getTemplateParas()->setTemplateValue(2, 1);
    Requests requests;
    Answers answers(1);
    BrowseInfoTemplateWidget panel(nullptr);
    panel.slotCurrentDeviceChange(&device.handle);
    panel.show();
    // The press, move and release below go to a real window, so the test waits until it is on
    // screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CabinetButton* slot = panel.templateButtons().at(2);
    // Near the bottom right corner of the slot, 8 and 6 pixels in from its edges, because QTest
    // would otherwise press the middle.
    const QPoint press(slot->width() - 8, slot->height() - 6);
    QTest::mousePress(slot, Qt::LeftButton, Qt::NoModifier, press);
    // A drag started by the move (its QDrag made under the slot) runs a loop
    // of its own, which on a desktop takes the release: the click is lost.
    struct DragWatch : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Once set, the flag stays set. Returning false lets the slot handle the event as
            // usual, so watching does not alter what is tested.
            dragged = dragged || event->type() == QEvent::ChildAdded;
            return false;
        }
        bool dragged = false;
    } watch;
    // In place only between the press and the release, so children added by either of those are
    // not taken for a drag.
    slot->installEventFilter(&watch);
    // One pixel is far below Qt's default start distance for drags, which is 10. The left button
    // is passed as held, since a move without it could not start a drag at all.
    QMouseEvent move(QEvent::MouseMove, press + QPoint(1, 0), slot->mapToGlobal(press + QPoint(1, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot, &move);
    slot->removeEventFilter(&watch);
    QVERIFY2(!watch.dragged, "the click's small move started a drag of the slot");
    QTest::mouseRelease(slot, Qt::LeftButton, Qt::NoModifier, press + QPoint(1, 0));
    QCOMPARE(answers.asked.size(), 1);
    // The question was answered with 1, so the load goes out, with the slot's index counted from
    // 0.
    QCOMPARE(values(requests, Tag_LoadTemplate), QList<int>({2}));
}

QTEST_MAIN(tst_krelay_infocontrol)
#include "tst_krelay_infocontrol.moc"
