// The video-input panes of a sending device and the advanced input dialog
// against the in-process rig: what each pane writes (read back from the
// rig's registers), what it never writes, and how it shows a record.

#include "PanelsTestSupport.h"

#include "AdvancedSettingsDialog.h"
#include "CheckBoxEx.h"
#include "DevicePropertyData.h"
#include "InputParamAdjustFrame.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ScreenScaleFrame.h"
#include "SelectSourceFrame.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

using PanelsTest::RigFixture;

// Register addresses the tests pass to peek(), waitForWriteTo() and writesTo(). The number of
// bytes read differs by register: one for the mode, source, audio, contrast and saturation
// registers, two for Hue, eight for InputCut and WindowRect, and 128 for a whole EDID image at
// EdidSpace.
constexpr quint32 DviMode = 0x02000022;
constexpr quint32 DviSelect = 0x02000023;
constexpr quint32 SourceType = 0x020001A5;
constexpr quint32 Audio = 0x0200000B;
constexpr quint32 EdidSpace = 0x08000000;
constexpr quint32 HdEnable = 0x03100109;
constexpr quint32 ScalingMode = 0x02200000;
constexpr quint32 InputCut = 0x02200005;
constexpr quint32 WindowRect = 0x0220000D;
constexpr quint32 Contrast = 0x13050002;
constexpr quint32 Saturation = 0x13050004;
constexpr quint32 Hue = 0x13050005;

// The texts offered in the source combos. QComboBox::setCurrentText() on a combo that is not
// editable does nothing when no entry matches, so a source picked in a test has to be in the list
// that was set before it.
const QStringList kSources{"SDI", "HDMI", "DVI", "DP", "DualLinkDVI"};

// Turns expected register bytes into a QByteArray, lowest address first, so a 16-bit value reads
// low byte first: "0005" is 0x0500, or 1280.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The caption the audio box uses for external audio. The tests choose it by this exact text and
// expect register value 01 for it, against 00 for "HDMI".
QString externalAudio()
{
    return QStringLiteral("外部音频");
}

// A record whose current source is source, with the parameters given.
DevicePropertyData* recordWith(int source, const VideoSourceParam& param, int switchMode = 1, int audio = 0)
{
    auto* record = new DevicePropertyData;
    record->sourceParam().setCurrentVideoSource(source);
    record->sourceParam().setFixedSource(switchMode);
    record->sourceParam().setAudioSource(audio);
    record->sourceParam().setSourceParam(source, param);
    return record;
}

// The first detailed timing's sizes of an EDID image.
QSize timingSize(const QByteArray& edid)
{
    // The cast to quint8 comes first because char may be signed: 0x80 would otherwise turn into
    // -128 and spoil the combined value.
    const auto at = [&edid](int i) { return int(quint8(edid.at(i))); };
    return QSize(at(56) | (at(58) & 0xF0) << 4, at(59) | (at(61) & 0xF0) << 4);
}

} // namespace

// Lets a QVariant carry the enum, which QSignalSpy needs to store the argument of
// signal_setCurrentVideoSource and value<enumVideoSource>() needs to read it back.
Q_DECLARE_METATYPE(enumVideoSource)

class TestPanelsInputPanes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, then init() and cleanup() around each test function and, for the
    // data-driven ones, around each data row. Every row therefore begins with a newly started rig
    // and an empty message list.
    void initTestCase();
    void init();
    void cleanup();

    void edidSettingsLayout_data();
    void edidSettingsLayout();
    void edidWrite_data();
    void edidWrite();
    void edidWithoutWriteOnlyKeepsTheSource();
    void edidThatCannotBeWrittenKeepsTheDialogOpen();
    void dialogShowsStoredSettingsAndCapability();

    void sourceSelectionWrites();
    void sourceRefillWritesNothing();
    void showingASourceRecordWritesNothing();
    void sourceCapabilityShowsAndHides_data();
    void sourceCapabilityShowsAndHides();
    void advancedSettingsFlow();
    void sourcePaneWithoutTargetOrSendingWritesNothing();

    void scalingModesWrite();
    void scalingCropWiderThanTheSource();
    void scalingBounds();
    void scalingShowsAndAppliesARecord();

    void inputAdjustReleaseWrites();
    void inputAdjustShowsClampedAndNeverWrites();
    void offlineTargetWritesNothing();

private:
    // Brings a pane to the common starting state for the source tests: device 1 as target, sending
    // on, full capability, both lists filled and an empty write log.
    void makeSourcePane(SelectSourceFrame& pane);

    QTemporaryDir m_capsDir;
    AdapterTest::Environment m_env;
    RigFixture m_rig;
    // Rebuilt in init() for each test. The panes and dialogs receive plain pointers from get(), so
    // the fixture remains the owner for as long as a test's widgets live.
    std::unique_ptr<DeviceBaseInfo> m_device0;
    std::unique_ptr<DeviceBaseInfo> m_device1;
    // Filled once in initTestCase() and shared by all tests, so a test that needs other flags
    // builds its own DeviceCapability instead of changing this one.
    DeviceCapability m_capability;
    // The answerer that was installed before init(), handed back in cleanup().
    ModalSeam::DialogAnswerer m_previousAnswerer;
    // One entry for each dialog the installed answerer was asked to answer. Its size tells a test
    // whether the user was told something, and how often.
    QStringList m_messages;
};

void TestPanelsInputPanes::initTestCase()
{
    // Registers the type by name at run time, so that a signal spy can resolve the enum parameter
    // from the signal's signature.
    qRegisterMetaType<enumVideoSource>("enumVideoSource");
    QVERIFY(m_env.setUp());
    QVERIFY(m_capsDir.isValid());
    PanelsTest::fullInputCapability(&m_capability);
}

void TestPanelsInputPanes::init()
{
    QVERIFY(m_rig.start(m_capsDir));
    m_device0.reset(PanelsTest::makeDevice(0));
    m_device1.reset(PanelsTest::makeDevice(1));
    m_messages.clear();
    // Answers modal dialogs in place of a user, since a dialog waiting for input would stall the
    // run. It notes the class name and accepts; a test that needs another answer installs its own,
    // and cleanup() undoes that as well.
    m_previousAnswerer = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        m_messages << dialog->metaObject()->className();
        return int(QDialog::Accepted);
    });
}

void TestPanelsInputPanes::cleanup()
{
    // Qt Test calls cleanup() after a failed check too, so a test may replace the answerer and
    // return early without passing it on to the next test. The rig is settled before it is
    // stopped, so that no write is still under way.
    ModalSeam::setDialogAnswerer(m_previousAnswerer);
    m_rig.settle();
    m_rig.stop();
}

// ---- advanced input dialog ----------------------------------------------------------

void TestPanelsInputPanes::edidSettingsLayout_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QSize>("total");
    QTest::addColumn<QList<QRect>>("tiles");

    const QSize t(1920, 1080);
    // Places a tile by its column and row: at(1, 0) starts at x = 1920, y = 0 and keeps the size
    // 1920x1080.
    const auto at = [t](int column, int row) { return QRect(QPoint(column * t.width(), row * t.height()), t); };
    QTest::newRow("2X2") << 80 << 0 << QSize(3840, 2160) << QList<QRect>({at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
    QTest::newRow("4X1") << 80 << 1 << QSize(1920, 4320) << QList<QRect>({at(0, 0), at(0, 1), at(0, 2), at(0, 3)});
    QTest::newRow("1X4") << 80 << 2 << QSize(7680, 1080) << QList<QRect>({at(0, 0), at(1, 0), at(2, 0), at(3, 0)});
    QTest::newRow("2X1") << 80 << 3 << QSize(1920, 2160) << QList<QRect>({at(0, 0), at(0, 1)});
    QTest::newRow("1X2") << 80 << 4 << QSize(3840, 1080) << QList<QRect>({at(0, 0), at(1, 0)});
    QTest::newRow("1X3") << 80 << 5 << QSize(5760, 1080) << QList<QRect>({at(0, 0), at(1, 0), at(2, 0)});
    QTest::newRow("3X1") << 80 << 6 << QSize(1920, 3240) << QList<QRect>({at(0, 0), at(0, 1), at(0, 2)});
    // An arrangement outside 0 to 6 falls back to one tile that covers the single-tile size.
    QTest::newRow("unknow") << 80 << 255 << QSize(1920, 1080) << QList<QRect>({QRect(0, 0, 1920, 1080)});
    // Source 160 ignores the arrangement: the same 0 that gives four tiles for source 80 gives
    // none here, and the total stays at the size passed in.
    QTest::newRow("HDMI, no tiles") << 160 << 0 << QSize(1920, 1080) << QList<QRect>();
}

void TestPanelsInputPanes::edidSettingsLayout()
{
    QFETCH(int, source);
    QFETCH(int, arrangement);
    QFETCH(QSize, total);
    QFETCH(QList<QRect>, tiles);
    // Width and height are those of one tile; the returned settings carry the size of the whole
    // arrangement. Refresh rate 60 and depth 120 pass through unchanged, whatever the layout.
    const SourceFormatParam settings = AdvancedSettingsDialog::edidSettingsFor(source, arrangement, 60, 120, 1920, 1080);
    QCOMPARE(QSize(settings.getWidth(), settings.getHeight()), total);
    QCOMPARE(settings.getSplitRegions(), tiles);
    QCOMPARE(settings.getRefreshRate(), 60);
    QCOMPARE(settings.getBitDepth(), 120);
    // Every tile lies inside the total size the same write sends.
    for (const QRect& tile : tiles)
        QVERIFY(QRect(QPoint(0, 0), total).contains(tile));
}

// Each row gives the dialog two competing sizes, the resolution text and the typed one, and
// edidSize tells which must win. No row expects 1920x1080, the size device 0 still holds at the
// end, so a timing that went to the wrong card would show.
void TestPanelsInputPanes::edidWrite_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QSize>("typed");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QByteArray>("sourceByte");
    QTest::addColumn<QSize>("edidSize");
    QTest::addColumn<QByteArray>("depthByte");

    // Custom mode: the typed 1000x700 wins over the listed 1920x1080. The depth byte 0x78 is 120,
    // the number a stored record uses for the choice "12".
    QTest::newRow("custom 1000x700 HDMI, 12 bits")
        << "HDMI" << true << "1920x1080" << QSize(1000, 700) << "12" << hex("20") << QSize(1000, 700) << hex("78");
    // Normal mode: the listed 1280x720 wins and the typed 900x900 is ignored.
    QTest::newRow("normal 1280x720 DVI, 8 bits")
        << "DVI" << false << "1280x720" << QSize(900, 900) << "8" << hex("10") << QSize(1280, 720) << hex("05");
    // No resolution list: the text has no "x", the typed size is taken.
    QTest::newRow("normal without a resolution text")
        << "DP" << false << QString() << QSize(1600, 900) << "12" << hex("30") << QSize(1600, 900) << hex("78");
}

void TestPanelsInputPanes::edidWrite()
{
    QFETCH(QString, source);
    QFETCH(bool, custom);
    QFETCH(QString, resolution);
    QFETCH(QSize, typed);
    QFETCH(QString, depth);
    QFETCH(QByteArray, sourceByte);
    QFETCH(QSize, edidSize);
    QFETCH(QByteArray, depthByte);

    AdvancedSettingsDialog dialog;
    dialog.setDeviceCapability(&m_capability);
    dialog.setSourceTypeList(kSources);
    // An empty resolution also empties the list; with entries in it the combo could still show a
    // text containing "x", and the third row would not reach the typed size.
    dialog.setResolutionList(resolution.isEmpty() ? QStringList() : DataListGet().getResolutionList());
    dialog.setWriteEnabled(true);
    // Device 1 is the target so that a write sent to the first card by default would be noticed.
    dialog.setCurrentDevice(m_device1.get());
    dialog.sourceTypeCombo()->setCurrentText(source);
    dialog.resolutionCombo()->setCurrentText(resolution);
    dialog.refreshRateCombo()->setCurrentText(QStringLiteral("60"));
    dialog.dataBitCombo()->setCurrentText(depth);
    if (custom)
        dialog.customRadio()->click();
    // The typed size is entered in every row, also where it must be ignored. Typed widths should
    // stay at 800 or more: the box raises smaller ones, as
    // dialogShowsStoredSettingsAndCapability() shows with 500.
    dialog.widthBox()->setValue(typed.width());
    dialog.heightBox()->setValue(typed.height());

    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getCurrentSourceText(), source);
    // The wait ends with the first write to HdEnable; settling afterwards gives the other writes
    // of the same confirmation time to arrive before the registers are read.
    QVERIFY(m_rig.waitForWriteTo(HdEnable));
    m_rig.settle();
    // Device 1 holds the new timing in the bank of its source; device 0 is untouched.
    QCOMPARE(m_rig.peek(1, SourceType, 1), sourceByte);
    QCOMPARE(timingSize(m_rig.peek(1, EdidSpace, 128)), edidSize);
    QCOMPARE(m_rig.peek(1, HdEnable, 1), depthByte);
    // Device 0 still carries a 1920x1080 timing, and the loop below checks that none of the logged
    // writes was addressed to it.
    QCOMPARE(timingSize(m_rig.peek(0, EdidSpace, 128)), QSize(1920, 1080));
    for (const RigFixture::Write& w : m_rig.writes())
        QCOMPARE(w.device, 1);
    // A successful write closes the dialog without a further message box.
    QVERIFY(m_messages.isEmpty());
}

// setWriteEnabled() is left out on purpose here: OK then only accepts the dialog and keeps the
// chosen source for the caller, even though a target device is set.
void TestPanelsInputPanes::edidWithoutWriteOnlyKeepsTheSource()
{
    AdvancedSettingsDialog dialog;
    dialog.setDeviceCapability(&m_capability);
    dialog.setSourceTypeList(kSources);
    dialog.setCurrentDevice(m_device0.get());
    dialog.sourceTypeCombo()->setCurrentText(QStringLiteral("DP"));
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getCurrentSourceText(), QStringLiteral("DP"));
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

// Covers two refusals on the same dialog, one without a device and one with a device the adapter
// rejects. In both, OK must not accept the dialog, so the user can correct the choice.
void TestPanelsInputPanes::edidThatCannotBeWrittenKeepsTheDialogOpen()
{
    // Writing on, but no target device: nothing goes out, the user is told.
    AdvancedSettingsDialog dialog;
    dialog.setDeviceCapability(&m_capability);
    dialog.setSourceTypeList(kSources);
    dialog.setWriteEnabled(true);
    dialog.sourceTypeCombo()->setCurrentText(QStringLiteral("DVI"));
    dialog.okButton()->click();
    QVERIFY(dialog.result() != QDialog::Accepted);
    // A refused confirmation does not take over the chosen source: "DVI" is selected in the combo,
    // but the text handed to callers is still empty.
    QCOMPARE(dialog.getCurrentSourceText(), QString());
    QCOMPARE(m_messages.size(), 1);

    // A device the adapter does not know: the adapter refuses, the same answer.
    std::unique_ptr<DeviceBaseInfo> unknown(
        new DeviceBaseInfo(0x0101, QStringLiteral("COM9"), 0, false, 4, 1, 1));
    dialog.setCurrentDevice(unknown.get());
    dialog.okButton()->click();
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The count runs on from the first refusal, since m_messages is emptied only in init(): one
    // message for each failed attempt.
    QCOMPARE(m_messages.size(), 2);
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

void TestPanelsInputPanes::dialogShowsStoredSettingsAndCapability()
{
    AdvancedSettingsDialog dialog;
    DeviceCapability capability;
    // The only flag set on this local capability. The checks below rely on manual switching and
    // input setting being off in a new DeviceCapability.
    capability.m_inputProperty->Databit8 = true;
    dialog.setDeviceCapability(&capability);
    // Without manual switching the read-only field takes the combo's place,
    // without SetInput the combo is disabled, 8 bits only disables the depth.
    QVERIFY(dialog.sourceTypeCombo()->isHidden());
    QVERIFY(!dialog.sourceTypeEdit()->isHidden());
    QVERIFY(!dialog.sourceTypeCombo()->isEnabled());
    QCOMPARE(dialog.sourceTypeCaption()->styleSheet(), QStringLiteral("color:rgb(112,112,112);font: SimSun Arial;"));
    QCOMPARE(dialog.dataBitCombo()->count(), 1);
    QVERIFY(!dialog.dataBitCombo()->isEnabled());
    QVERIFY(dialog.currentSourceCombo()->isHidden());

    dialog.setDeviceCapability(&m_capability);
    dialog.setSourceTypeList(kSources);
    dialog.setWriteEnabled(true);
    VideoSourceParam param;
    param.format().setWidth(1280);
    param.format().setHeight(720);
    param.format().setRefreshRate(50);
    param.format().setBitDepth(120);
    param.format().setSplitMode(3);
    // Replaces the 1280 set above, so the box must show its minimum of 800 while the height of 720
    // is taken as it is.
    param.format().setWidth(500); // below the custom minimum
    std::unique_ptr<DevicePropertyData> record(recordWith(144, param));
    // Source code 144 selects "DP", and only then do the settings stored under that code fill the
    // other fields: refresh rate 50, and depth 120 shown as "12".
    dialog.setDevicePropertyData(record.get());
    QCOMPARE(dialog.sourceTypeCombo()->currentText(), QStringLiteral("DP"));
    QCOMPARE(dialog.refreshRateCombo()->currentText(), QStringLiteral("50"));
    QCOMPARE(dialog.dataBitCombo()->currentText(), QStringLiteral("12"));
    QCOMPARE(dialog.widthBox()->value(), 800);
    QCOMPARE(dialog.heightBox()->value(), 720);
    QCOMPARE(dialog.getCurrentSourceText(), QStringLiteral("DP"));

    // A refill of the source types shows no stored settings.
    dialog.refreshRateCombo()->setCurrentText(QStringLiteral("120"));
    dialog.setSourceTypeList(kSources);
    QCOMPARE(dialog.refreshRateCombo()->currentText(), QStringLiteral("120"));
    // A record that goes away is not read again.
    record.reset();
    dialog.sourceTypeCombo()->setCurrentText(QStringLiteral("HDMI"));
    QCOMPARE(dialog.refreshRateCombo()->currentText(), QStringLiteral("120"));
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

// ---- source selection pane ----------------------------------------------------------

void TestPanelsInputPanes::makeSourcePane(SelectSourceFrame& pane)
{
    pane.setCurrentDevice(m_device1.get());
    pane.setSendEnabled(true);
    pane.setDeviceCapability(&m_capability);
    pane.setVideoSourceList(kSources);
    pane.setAudioSourceList({QStringLiteral("HDMI"), externalAudio()});
    // Settling before clearing matters: a write caused by the setup that arrived after clearLog()
    // would be counted against the test.
    m_rig.settle();
    m_rig.clearLog();
}

void TestPanelsInputPanes::sourceSelectionWrites()
{
    SelectSourceFrame pane;
    makeSourcePane(pane);
    // The spy starts after the setup, so the signals sent while the lists were filled are not
    // counted.
    QSignalSpy current(&pane, &SelectSourceFrame::signal_setCurrentVideoSource);

    // One change of the box has two effects: the signal with code 144 goes to the other panes, and
    // three registers are written. 0x5A in DviMode marks manual switching, 0x5F in DviSelect and
    // 0x30 in SourceType belong to DP.
    pane.videoBox()->setCurrentText(QStringLiteral("DP"));
    QCOMPARE(current.count(), 1);
    QCOMPARE(int(current.at(0).at(0).value<enumVideoSource>()), 144);
    QVERIFY(m_rig.waitForWriteTo(SourceType));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, DviMode, 1), hex("5A"));
    QCOMPARE(m_rig.peek(1, DviSelect, 1), hex("5F"));
    QCOMPARE(m_rig.peek(1, SourceType, 1), hex("30"));

    // Automatic switching: the video box is greyed, the manual flag 0 goes out.
    m_rig.clearLog();
    // Automatic switching puts 0xFF into both DviMode and DviSelect, replacing the 0x5A and 0x5F
    // written for DP.
    pane.autoSwitchBox()->setChecked(true);
    QVERIFY(!pane.videoBox()->isEnabled());
    QCOMPARE(pane.videoCaption()->styleSheet(), QStringLiteral("color:rgb(112,112,112);font: SimSun Arial;"));
    QCOMPARE(pane.manualFlag(), 0);
    QVERIFY(m_rig.waitForWriteTo(DviMode));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, DviMode, 1), hex("FF"));
    QCOMPARE(m_rig.peek(1, DviSelect, 1), hex("FF"));

    m_rig.clearLog();
    // The box stands on "HDMI", the first entry of the list, so choosing external audio is a real
    // change; picking the current entry again would send no change signal.
    pane.audioBox()->setCurrentText(externalAudio());
    QVERIFY(m_rig.waitForWriteTo(Audio));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, Audio, 1), hex("01"));
    pane.audioBox()->setCurrentText(QStringLiteral("HDMI"));
    // The count includes the external-audio write above, because the log was not cleared in
    // between: the second write to Audio is the one for "HDMI".
    QVERIFY(m_rig.waitForWriteTo(Audio, 2));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, Audio, 1), hex("00"));
    for (const RigFixture::Write& w : m_rig.writes())
        QCOMPARE(w.device, 1);
}

// Filling the lists is not a user's choice, so it must not reach the device even with sending on
// and a target set. The signal does go out, since listeners have to follow the new current source.
void TestPanelsInputPanes::sourceRefillWritesNothing()
{
    SelectSourceFrame pane;
    makeSourcePane(pane);
    pane.videoBox()->setCurrentText(QStringLiteral("HDMI"));
    m_rig.settle();
    m_rig.clearLog();
    QSignalSpy current(&pane, &SelectSourceFrame::signal_setCurrentVideoSource);
    pane.setVideoSourceList({QStringLiteral("DVI"), QStringLiteral("SDI")});
    pane.setAudioSourceList({externalAudio()});
    // The refill reports twice: code 0 first, then 16 for "DVI", the first entry of the new list.
    // A listener has to cope with the passing 0.
    QCOMPARE(current.count(), 2);
    QCOMPARE(int(current.at(0).at(0).value<enumVideoSource>()), 0);
    QCOMPARE(int(current.at(1).at(0).value<enumVideoSource>()), 16);
    // An empty video list is refused, an empty audio list empties the box.
    pane.setVideoSourceList({});
    QCOMPARE(pane.videoBox()->count(), 2);
    pane.setAudioSourceList({});
    QCOMPARE(pane.audioBox()->count(), 0);
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

void TestPanelsInputPanes::showingASourceRecordWritesNothing()
{
    SelectSourceFrame pane;
    makeSourcePane(pane);
    // Automatic switching, DVI, HDMI audio: every box changes, nothing is written.
    std::unique_ptr<DevicePropertyData> record(recordWith(16, VideoSourceParam(), 0, 0));
    // Moves the audio box away from "HDMI" first, so that showing the record has to change it. The
    // write this causes is settled and cleared before the check.
    pane.audioBox()->setCurrentText(externalAudio());
    m_rig.settle();
    m_rig.clearLog();
    pane.setVideoSourceParam(record.get());
    QVERIFY(pane.autoSwitchBox()->isChecked());
    QVERIFY(!pane.videoBox()->isEnabled());
    QCOMPARE(pane.videoBox()->currentText(), QStringLiteral("DVI"));
    QCOMPARE(pane.audioBox()->currentText(), QStringLiteral("HDMI"));
    QCOMPARE(pane.currentVideoSourceCode(), 16);
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
    // The user's next choice is written as before.
    pane.autoSwitchBox()->setChecked(false);
    QVERIFY(m_rig.waitForWriteTo(SourceType));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, DviMode, 1), hex("5A"));
    QCOMPARE(m_rig.peek(1, DviSelect, 1), hex("58"));
}

// Each row after the first switches off a single flag, so a widget tied to the wrong flag fails in
// at least one row.
void TestPanelsInputPanes::sourceCapabilityShowsAndHides_data()
{
    QTest::addColumn<bool>("autoSwitch");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("audio");
    QTest::newRow("all") << true << true << true;
    QTest::newRow("no automatic switching") << false << true << true;
    QTest::newRow("no manual choice") << true << false << true;
    QTest::newRow("no audio choice") << true << true << false;
}

void TestPanelsInputPanes::sourceCapabilityShowsAndHides()
{
    QFETCH(bool, autoSwitch);
    QFETCH(bool, manual);
    QFETCH(bool, audio);
    DeviceCapability capability;
    capability.m_inputProperty->AutoSwitchInput = autoSwitch;
    capability.m_inputProperty->ManualSwitchInput = manual;
    capability.m_audioInputProperty->AudioInput = audio;
    SelectSourceFrame pane;
    // Before any capability both the box and the read-only field lie there.
    QVERIFY(!pane.videoBox()->isHidden());
    QVERIFY(!pane.currentSourceField()->isHidden());
    pane.setDeviceCapability(&capability);
    QCOMPARE(pane.autoSwitchBox()->isEnabled(), autoSwitch);
    QCOMPARE(pane.videoBox()->isHidden(), !manual);
    // The read-only field and the video box exclude each other: one of them is hidden once a
    // capability has been set, depending on the manual flag.
    QCOMPARE(pane.currentSourceField()->isHidden(), manual);
    QCOMPARE(pane.videoBox()->isEnabled(), manual);
    QCOMPARE(pane.videoCaption()->styleSheet(),
             manual ? QStringLiteral("color:rgb(210,210,210);font: SimSun Arial;")
                    : QStringLiteral("color:rgb(112,112,112);font: SimSun Arial;"));
    QCOMPARE(pane.audioBox()->isHidden(), !audio);
    QCOMPARE(pane.audioCaption()->isHidden(), !audio);
    // The send flag decides the advanced button.
    QVERIFY(pane.advancedButton()->isEnabled());
    // The advanced button follows the send flag, not the capability: it is still enabled in every
    // row until sending is switched off.
    pane.setSendEnabled(false);
    QVERIFY(!pane.advancedButton()->isEnabled());
}

void TestPanelsInputPanes::advancedSettingsFlow()
{
    SelectSourceFrame pane;
    makeSourcePane(pane);
    // Without a record the dialog is not opened.
    pane.on_sourceAdvanced();
    QVERIFY(m_messages.isEmpty());

    VideoSourceParam param;
    param.format().setWidth(1280);
    param.format().setHeight(720);
    std::unique_ptr<DevicePropertyData> record(recordWith(16, param));
    pane.setVideoSourceParam(record.get());
    pane.videoBox()->setCurrentText(QStringLiteral("DVI"));
    m_rig.settle();
    m_rig.clearLog();

    // The user sets 1280x720 for the pane's source and confirms: the timing
    // reaches the card's bank of that source, the pane's source stays.
    QString pick = QStringLiteral("DVI");
    // Plays the user inside the dialog: picks a source and a resolution, presses OK and returns
    // the dialog's own result, so a refused write would come back as not accepted. Other dialogs,
    // such as a message box, are simply accepted.
    ModalSeam::setDialogAnswerer([this, &pick](QDialog* dialog) {
        auto* advanced = qobject_cast<AdvancedSettingsDialog*>(dialog);
        if (!advanced)
            return int(QDialog::Accepted);
        // The text is taken before anything is changed, so "advanced 1280x720" proves that the
        // pane passed the record's stored size on to the dialog.
        m_messages << QStringLiteral("advanced ") + advanced->resolutionCombo()->currentText();
        // The pane's own source list is empty: the choices come from elsewhere.
        advanced->setSourceTypeList(kSources);
        advanced->sourceTypeCombo()->setCurrentText(pick);
        advanced->resolutionCombo()->setCurrentText(QStringLiteral("1280x720"));
        advanced->okButton()->click();
        return advanced->result();
    });
    pane.on_sourceAdvanced();
    QCOMPARE(m_messages, QStringList({QStringLiteral("advanced 1280x720")}));
    QCOMPARE(record->getSourceParam().getCurrentVideoSource(), 16);
    QVERIFY(m_rig.waitForWriteTo(HdEnable));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, SourceType, 1), hex("10"));
    QCOMPARE(timingSize(m_rig.peek(1, EdidSpace, 128)), QSize(1280, 720));
    // With the source unchanged only the timing is sent. The pane must not select its source
    // again, which would show as a write to DviSelect.
    QVERIFY(m_rig.writesTo(DviSelect).isEmpty());

    // Another source accepted: the pane takes it and writes it as its source.
    pick = QStringLiteral("HDMI");
    pane.on_sourceAdvanced();
    QCOMPARE(pane.videoBox()->currentText(), QStringLiteral("HDMI"));
    // The empty log for DviSelect checked above makes this first write the pane's own selection of
    // HDMI: 0x05 in DviSelect and 0x20 in SourceType.
    QVERIFY(m_rig.waitForWriteTo(DviSelect));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, DviSelect, 1), hex("05"));
    QCOMPARE(m_rig.peek(1, SourceType, 1), hex("20"));

    // Rejected: the pane keeps its source.
    ModalSeam::setDialogAnswerer([](QDialog*) { return int(QDialog::Rejected); });
    pane.videoBox()->setCurrentText(QStringLiteral("SDI"));
    pane.on_sourceAdvanced();
    QCOMPARE(pane.videoBox()->currentText(), QStringLiteral("SDI"));
}

// Two halves with opposite choices: first sending is off with a target set, then sending is on
// without a target. Each value in the second half differs from the first, so every line is a real
// change that would be written if the guard failed.
void TestPanelsInputPanes::sourcePaneWithoutTargetOrSendingWritesNothing()
{
    SelectSourceFrame pane;
    makeSourcePane(pane);
    pane.setSendEnabled(false);
    pane.videoBox()->setCurrentText(QStringLiteral("DP"));
    pane.autoSwitchBox()->setChecked(true);
    pane.audioBox()->setCurrentText(externalAudio());
    pane.setSendEnabled(true);
    pane.setCurrentDevice(nullptr);
    pane.autoSwitchBox()->setChecked(false);
    pane.videoBox()->setCurrentText(QStringLiteral("SDI"));
    pane.audioBox()->setCurrentText(QStringLiteral("HDMI"));
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

// ---- scaling pane -----------------------------------------------------------------

void TestPanelsInputPanes::scalingModesWrite()
{
    ScreenScaleFrame pane;
    pane.setCurrentDevice(m_device0.get());
    // The source is given as a plain constant and cast, because the setter takes the enum type.
    pane.setCurrentVideoSource(enumVideoSource(VideoSourceDVI));
    // Sending off: no click writes.
    pane.enableBox()->setChecked(true);
    // Chooses the automatic mode while nothing can be sent; this choice is what switching scaling
    // on again further down writes.
    pane.autoButton()->click();
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());

    pane.setSendEnabled(true);
    // The box was checked above, so unchecking it is a real change and writes mode 0.
    pane.enableBox()->setChecked(false);
    QVERIFY(!pane.autoButton()->isEnabled());
    QVERIFY(!pane.inputXBox()->isEnabled());
    QCOMPARE(pane.inputCaption()->styleSheet(), QStringLiteral("QLabel{color:rgb(112,112,112);font: SimSun Arial;}"));
    QVERIFY(m_rig.waitForWriteTo(ScalingMode));
    m_rig.settle();
    QCOMPARE(m_rig.peek(0, ScalingMode, 1), hex("00"));

    pane.enableBox()->setChecked(true);
    // Off was the first write to ScalingMode and on is the second. The mode byte is 0 for off, 2
    // for automatic and 1 for the custom area.
    QVERIFY(m_rig.waitForWriteTo(ScalingMode, 2));
    m_rig.settle();
    QCOMPARE(m_rig.peek(0, ScalingMode, 1), hex("02"));
    QVERIFY(pane.applyButton()->isHidden());

    // Custom: the area opens, nothing is written until apply.
    m_rig.clearLog();
    pane.customButton()->click();
    QVERIFY(pane.inputXBox()->isEnabled());
    QVERIFY(!pane.applyButton()->isHidden());
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
    pane.applyButton()->click();
    // The apply click sends the mode together with the window, so the test waits for WindowRect
    // and checks the mode after settling.
    QVERIFY(m_rig.waitForWriteTo(WindowRect));
    m_rig.settle();
    QCOMPARE(m_rig.peek(0, ScalingMode, 1), hex("01"));
}

// A stored crop may be larger than the source. The pane has to fit it into 1920x1080 with ranges
// that are not inverted, and showing it must not write, although sending is on.
void TestPanelsInputPanes::scalingCropWiderThanTheSource()
{
    ScreenScaleFrame pane;
    pane.setCurrentDevice(m_device0.get());
    pane.setScreenSize(QSize(1920, 1080));
    pane.setSendEnabled(true);
    // The first change of every box only arms its bounds.
    for (SpinBoxEx* box : {pane.inputXBox(), pane.inputYBox(), pane.inputWidthBox(), pane.inputHeightBox()})
        box->setValue(box->value() + 1);

    VideoSourceParam param;
    param.setScalingOn(true);
    // QRect built from two points includes both corners, so this crop is 3939 - 100 + 1 = 3840
    // wide, twice the source, and starts at 100.
    param.setInputCrop(QRect(QPoint(100, 0), QPoint(100 + 3839, 1079)));
    param.setOutputWindow(QRect(QPoint(0, 0), QPoint(1919, 1079)));
    std::unique_ptr<DevicePropertyData> record(recordWith(16, param));
    pane.setVideoSourceParam(*record);
    QVERIFY(pane.inputX() + pane.inputWidth() <= 1920);
    QVERIFY(pane.inputY() + pane.inputHeight() <= 1080);
    // Without a lower limit, the room left beside a crop this wide would be negative, 1920 - 3840,
    // and would turn a range upside down.
    QVERIFY(pane.inputWidthBox()->maximum() >= pane.inputWidthBox()->minimum());
    QVERIFY(pane.inputXBox()->maximum() >= 0);
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());

    // A user edit past the source runs the bounds again and stays inside them.
    pane.setInputWidth(4000);
    QVERIFY(pane.inputX() + pane.inputWidth() <= 1920);
    pane.setInputX(3000);
    QVERIFY(pane.inputX() + pane.inputWidth() <= 1920);
    pane.applyButton()->click();
    QVERIFY(m_rig.waitForWriteTo(InputCut));
    m_rig.settle();
    const QByteArray cut = m_rig.peek(0, InputCut, 8);
    // Words are stored low byte first, in the order width, height, left, top: bytes 0 and 1 hold
    // the width, 4 and 5 the left edge. The casts to quint8 prevent sign extension.
    const int width = quint8(cut.at(0)) | quint8(cut.at(1)) << 8;
    const int x = quint8(cut.at(4)) | quint8(cut.at(5)) << 8;
    QCOMPARE(x, pane.inputX());
    QCOMPARE(width, pane.inputWidth());
    QVERIFY(x + width <= 1920);
}

// Position and size limit each other: the maximum of one is the room the other leaves. A box's
// first change sets no ranges, which is why each box is changed twice before its effect is
// checked.
void TestPanelsInputPanes::scalingBounds()
{
    ScreenScaleFrame pane;
    pane.setCurrentDevice(m_device0.get());
    pane.setSendEnabled(true);
    pane.setInputWidth(500);  // first change: nothing
    pane.setInputWidth(1000); // from now on the bounds follow
    // A width of 1000 leaves 1920 - 1000 = 920 for X. X is still 0, so the width may use the full
    // 1920.
    QCOMPARE(pane.inputXBox()->maximum(), 920);
    QCOMPARE(pane.inputWidthBox()->maximum(), 1920);
    pane.setInputX(5); // first change of X
    // Narrowing to 500 first raises the limit of X to 1420. With the earlier limit of 920, the X
    // of 1000 on the next line would not fit.
    pane.setInputWidth(500);
    pane.setInputX(1000);
    // X = 1000 leaves 1920 - 1000 = 920 for the width.
    QCOMPARE(pane.inputWidthBox()->maximum(), 920);

    // The output area bounds the window; an area narrower than the window
    // stops the recomputation after the first minimum.
    pane.setScreenSize(QSize(1920, 1080));
    pane.setOutputWidth(1000); // first change
    // A window as wide as the area leaves no room to move, so X is pinned to the range 0 to 0.
    pane.setOutputWidth(1920);
    QCOMPARE(pane.outputXBox()->minimum(), 0);
    QCOMPARE(pane.outputXBox()->maximum(), 0);
    const int heightMaximum = pane.outputHeightBox()->maximum();
    // The area is now 1000 wide while the window is still 1920. The difference of -920 must not
    // become a maximum: X stays at 0 and the height keeps the limit noted above.
    pane.setScreenSize(QSize(1000, 1080));
    pane.setOutputHeight(100); // first change
    pane.setOutputHeight(200);
    QCOMPARE(pane.outputXBox()->maximum(), 0);
    QCOMPARE(pane.outputHeightBox()->maximum(), heightMaximum);

    // Sending off: no range changes.
    ScreenScaleFrame quiet;
    quiet.setInputWidth(100);
    quiet.setInputWidth(1000);
    // The second change to 1000 would lower this to 920 with sending on, as at the start of this
    // test; here the initial 4096 stays.
    QCOMPARE(quiet.inputXBox()->maximum(), 4096);
}

void TestPanelsInputPanes::scalingShowsAndAppliesARecord()
{
    ScreenScaleFrame pane;
    pane.setCurrentDevice(m_device0.get());
    VideoSourceParam param;
    param.setScalingOn(true);
    // Inclusive corners again: 1289 - 10 + 1 = 1280 and 739 - 20 + 1 = 720. The output window
    // works out as 1920x1080 at (5, 6).
    param.setInputCrop(QRect(QPoint(10, 20), QPoint(1289, 739)));
    param.setOutputWindow(QRect(QPoint(5, 6), QPoint(1924, 1085)));
    std::unique_ptr<DevicePropertyData> record(recordWith(144, param));
    // Sending is still off here, which shows that a record is displayed, and the custom mode
    // chosen, without it.
    pane.setVideoSourceParam(*record);
    QCOMPARE(QList<int>({pane.inputX(), pane.inputY(), pane.inputWidth(), pane.inputHeight()}),
             QList<int>({10, 20, 1280, 720}));
    QCOMPARE(QList<int>({pane.outputX(), pane.outputY(), pane.outputWidth(), pane.outputHeight()}),
             QList<int>({5, 6, 1920, 1080}));
    QVERIFY(pane.customButton()->isChecked());
    QVERIFY(pane.inputXBox()->isEnabled());

    pane.setSendEnabled(true);
    pane.setCurrentVideoSource(enumVideoSource(VideoSourceDP));
    pane.applyButton()->click();
    QVERIFY(m_rig.waitForWriteTo(WindowRect));
    m_rig.settle();
    QCOMPARE(m_rig.peek(0, ScalingMode, 1), hex("01"));
    // Width, height, left, top.
    QCOMPARE(m_rig.peek(0, InputCut, 8), hex("0005D0020A001400"));
    QCOMPARE(m_rig.peek(0, WindowRect, 8), hex("8007380405000600"));

    // A record without parameters for its source: scaling off, positions 0,
    // sizes at their minimums; showing it writes nothing.
    m_rig.clearLog();
    DevicePropertyData empty;
    // Sending is on and a target is set by now, so a write caused by showing the record would
    // appear in the log.
    pane.setVideoSourceParam(empty);
    QVERIFY(!pane.enableBox()->isChecked());
    QCOMPARE(QList<int>({pane.inputX(), pane.inputWidth(), pane.outputHeight()}), QList<int>({0, 64, 64}));
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

// ---- input adjust pane ------------------------------------------------------------

void TestPanelsInputPanes::inputAdjustReleaseWrites()
{
    InputParamAdjustFrame pane;
    pane.setCurrentDevice(m_device1.get());
    pane.setCurrentVideoSource(enumVideoSource(VideoSourceHDMI));
    pane.setSendEnabled(true);

    // Moving follows the pair and writes nothing; the release writes once.
    pane.contrastSlider()->setValue(40);
    QCOMPARE(pane.contrastBox()->value(), 40);
    pane.contrastSlider()->setValue(55);
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
    // A release without a press is enough for the pane. Two moves came before it, yet only the
    // last value, 55 or 0x37, is written, and only once.
    QTest::mouseRelease(pane.contrastSlider(), Qt::LeftButton);
    QVERIFY(m_rig.waitForWriteTo(Contrast));
    m_rig.settle();
    QCOMPARE(m_rig.writesTo(Contrast).size(), 1);
    QCOMPARE(m_rig.peek(1, Contrast, 1), hex("37"));

    pane.hueBox()->setValue(-20);
    QCOMPARE(pane.hueSlider()->value(), -20);
    // setValue() does not emit editingFinished, which Qt sends on Enter or on loss of focus, so
    // the test emits it itself.
    emit pane.hueBox()->editingFinished();
    QVERIFY(m_rig.waitForWriteTo(Hue));
    m_rig.settle();
    // Hue is signed and takes two bytes, low byte first: -20 is 65536 - 20 = 0xFFEC in 16 bits,
    // stored as EC FF.
    QCOMPARE(m_rig.peek(1, Hue, 2), hex("ECFF"));

    pane.saturationSlider()->setValue(9);
    QTest::mouseRelease(pane.saturationSlider(), Qt::LeftButton);
    QVERIFY(m_rig.waitForWriteTo(Saturation));
    m_rig.settle();
    QCOMPARE(m_rig.peek(1, Saturation, 1), hex("09"));
    // A release without movement writes the unchanged value again.
    QTest::mouseRelease(pane.saturationSlider(), Qt::LeftButton);
    // The log still holds the first saturation write, so the repeated one is number two.
    QVERIFY(m_rig.waitForWriteTo(Saturation, 2));
    for (const RigFixture::Write& w : m_rig.writes())
        QCOMPARE(w.device, 1);

    // Sending off or no target: nothing.
    m_rig.settle();
    m_rig.clearLog();
    pane.setSendEnabled(false);
    QTest::mouseRelease(pane.contrastSlider(), Qt::LeftButton);
    pane.setSendEnabled(true);
    pane.setCurrentDevice(nullptr);
    emit pane.hueBox()->editingFinished();
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

void TestPanelsInputPanes::inputAdjustShowsClampedAndNeverWrites()
{
    InputParamAdjustFrame pane;
    pane.setCurrentDevice(m_device0.get());
    pane.setSendEnabled(true);
    VideoSourceParam param;
    // Contrast -5 is raised to 0 and hue 200 lowered to 180, while saturation 70 is in range and
    // stays. Slider and box must agree in all three pairs.
    param.setContrast(-5);
    param.setHue(200);
    param.setSaturation(70);
    std::unique_ptr<DevicePropertyData> record(recordWith(160, param));
    pane.setVideoSourceParam(*record);
    QCOMPARE(QList<int>({pane.contrastSlider()->value(), pane.contrastBox()->value()}), QList<int>({0, 0}));
    QCOMPARE(QList<int>({pane.hueSlider()->value(), pane.hueBox()->value()}), QList<int>({180, 180}));
    QCOMPARE(QList<int>({pane.saturationSlider()->value(), pane.saturationBox()->value()}), QList<int>({70, 70}));
    // Another kind leaves the values; a record without the source shows 0.
    pane.setCurrentVideoSource(enumVideoSource(VideoSourceSDI));
    QCOMPARE(pane.hueBox()->value(), 180);
    pane.setVideoSourceParam(DevicePropertyData());
    QCOMPARE(QList<int>({pane.contrastBox()->value(), pane.hueBox()->value(), pane.saturationBox()->value()}),
             QList<int>({0, 0, 0}));
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

void TestPanelsInputPanes::offlineTargetWritesNothing()
{
    // The adapter keeps only online targets: an offline device leaves it
    // without one, and it sends nothing rather than to an earlier device.
    std::unique_ptr<DeviceBaseInfo> offline(PanelsTest::makeDevice(0, 0));
    InputParamAdjustFrame adjust;
    adjust.setCurrentDevice(offline.get());
    adjust.setSendEnabled(true);
    adjust.contrastSlider()->setValue(30);
    QTest::mouseRelease(adjust.contrastSlider(), Qt::LeftButton);
    ScreenScaleFrame scale;
    scale.setCurrentDevice(offline.get());
    scale.setSendEnabled(true);
    scale.applyButton()->click();
    m_rig.settle();
    QVERIFY(m_rig.writes().isEmpty());
}

// Creates the application object before the test object, as the widgets need one. The moc include
// below is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPanelsInputPanes)
#include "tst_panels_inputpanes.moc"
