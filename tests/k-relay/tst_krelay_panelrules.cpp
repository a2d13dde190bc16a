// The property panels' rules and the frame geometry as tables: pixel clocks
// and limits, the custom maxima, the width step, the tabs by capability, the
// splice and offset ranges, the effect map, the mirror interlock, the
// overview heights and version texts, and the border regions and drags.

#include "KRelayPanelRules.h"
#include "WindowFrameGeometry.h"
#include "fixtures/KRelayPanelFixtures.h"

#include <QtTest>

using namespace krelay;

using namespace KRelayPanelRules;
using namespace KRelayPanelFixtures;

// Makes Range usable as a test data column. It has to stand at global scope and ahead of
// ranges_data(), where addColumn<Range>() needs the type known to the meta-type system.
Q_DECLARE_METATYPE(KRelayPanelRules::Range)

class tst_krelay_panelrules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests in this order. A slot ending in _data is not a test
    // itself: it fills the table for the slot of the same name without the ending, which then runs
    // once per row. A renamed pair must keep that match, or QFETCH finds no data.
    void pixelClock_data();
    void pixelClock();
    void clockLimits_data();
    void clockLimits();
    void customMaxima();
    void widthStep_data();
    void widthStep();
    void sourceList_data();
    void sourceList();
    void tabs_data();
    void tabs();
    void effectsAndDenoise();
    void mirror_data();
    void mirror();
    void overview_data();
    void overview();
    void ranges_data();
    void ranges();
    void regions_data();
    void regions();
    void resize_data();
    void resize();
    void limitItemPos();
};

// The expected clocks are in units of 10 kHz, with the blanking of 100 and 40 that pixelClock()
// below passes. For 1920x1080 at 60: 2020 * 1120 * 60 = 135744000, divided by 10000 and cut to
// 13574, so 135.74 MHz.
void tst_krelay_panelrules::pixelClock_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("clock");
    QTest::newRow("1920x1080@60") << 1920 << 1080 << 60.0 << qint64(13574);
    QTest::newRow("2560x1600@60") << 2560 << 1600 << 60.0 << qint64(26174);
    QTest::newRow("3840x2160@60") << 3840 << 2160 << 60.0 << qint64(52008);
    // The rate is cut to a whole number before the multiplication: 2020 * 1120 * 59 / 10000 gives
    // 13348, where the full 59.94 would give 13560.
    QTest::newRow("59.94 counts as 59") << 1920 << 1080 << 59.94 << qint64(2020 * 1120 * 59 / 10000);
    QTest::newRow("rate 0") << 1920 << 1080 << 0.0 << qint64(0);
    // NaN has no integer value, and converting it to one is undefined in C++, so the rule has to
    // catch it before the rate is cut and answer 0.
    QTest::newRow("rate nan") << 1920 << 1080 << qQNaN() << qint64(0);
}

void tst_krelay_panelrules::pixelClock()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, rate);
    QFETCH(qint64, clock);
    // The namespace has to be written out: inside this class the plain name finds the test slot,
    // which hides the function brought in by the using directive.
    QCOMPARE(KRelayPanelRules::pixelClock(w, h, 100, 40, rate), clock);
}

// Limits are in MHz, while the clocks tested against them are in units of 10 kHz. The two fits
// columns stand for 2560x1600 at 60 (261.74 MHz) and 3840x2160 at 60 (520.08 MHz): 165 admits
// neither, 330 the first, 650 both.
void tst_krelay_panelrules::clockLimits_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("inputLimit");
    QTest::addColumn<int>("customLimit");
    QTest::addColumn<bool>("fits2560");
    QTest::addColumn<bool>("fits3840");
    QTest::newRow("DVI 16") << 16 << 165 << 165 << false << false;
    QTest::newRow("DualDVI 80") << 80 << 330 << 330 << true << false;
    QTest::newRow("HDMI1.4 96") << 96 << 330 << 330 << true << false;
    QTest::newRow("HDMI2.0 32") << 32 << 650 << 650 << true << true;
    // The two limits differ for this source, and the fits columns follow the preset one: 520.08
    // MHz passes under 650 although the custom editor stops at 165.
    QTest::newRow("DP1.2 48: 650 preset, 165 custom") << 48 << 650 << 165 << true << true;
    QTest::newRow("DP 144: 650 preset, 165 custom") << 144 << 650 << 165 << true << true;
    QTest::newRow("146") << 146 << 650 << 650 << true << true;
    QTest::newRow("HDMI 160") << 160 << 165 << 165 << false << false;
}

void tst_krelay_panelrules::clockLimits()
{
    QFETCH(int, source);
    QFETCH(int, inputLimit);
    QFETCH(int, customLimit);
    QFETCH(bool, fits2560);
    QFETCH(bool, fits3840);
    QCOMPARE(inputClockLimitMHz(source), inputLimit);
    QCOMPARE(customClockLimitMHz(source), customLimit);
    // 1920x1080 at 60 needs 135.74 MHz, which is below the smallest limit in the table, so this
    // holds for every row without a column of its own.
    QVERIFY(fitsInputClock(source, 13574));
    QCOMPARE(fitsInputClock(source, 26174), fits2560);
    QCOMPARE(fitsInputClock(source, 52008), fits3840);
    // The preset list wants a clock above 0; the custom editor accepts 0.
    QVERIFY(!fitsInputClock(source, 0));
    QVERIFY(fitsCustomClock(source, 0));
}

// The maximum for one axis is the limit divided by the rate and by the other axis with its
// blanking, less the axis' own blanking, cut to a whole number. Source 146 at 3840 wide: 650e6 /
// 60 / 3940 = 2749.6, less 40 gives 2709.
void tst_krelay_panelrules::customMaxima()
{
    QCOMPARE(customMaxHeight(146, 3840, 100, 40, 60), 2709);
    // DP1.2 has only the base limit in the custom editor.
    QCOMPARE(customMaxHeight(48, 3840, 100, 40, 60), int(165e6 / 60 / 3940 - 40));
    // The other axis: the width for a height, blanking swapped.
    QCOMPARE(customMaxWidth(146, 2160, 100, 40, 60), qMin(CustomMaximumSide, int(650e6 / 60 / 2200 - 100)));
    // Here the clock limit decides: 165e6 / 60 / 1120 = 2455.4, less the 100 of horizontal
    // blanking gives 2355.
    QCOMPARE(customMaxWidth(16, 1080, 100, 40, 60), int(165e6 / 60 / 1120 - 100));
    // No rate, no maximum (never a division by zero).
    QCOMPARE(customMaxHeight(16, 1920, 100, 40, 0), -1);
    // A negative or infinite rate is refused like zero. The result -1 means no maximum can be
    // given, so a caller has to test for it before using it as a bound.
    QCOMPARE(customMaxHeight(16, 1920, 100, 40, -5), -1);
    QCOMPARE(customMaxHeight(16, 1920, 100, 40, qInf()), -1);
    // 1920x1080: 60 Hz is accepted in the custom editor, 120 Hz (271 MHz) is not.
    QVERIFY(fitsCustomClock(16, KRelayPanelRules::pixelClock(1920, 1080, 100, 40, 60)));
    // Doubling the rate doubles the clock from 13574 to 27148, and 271.48 MHz is above the 165 MHz
    // of source 16.
    QVERIFY(!fitsCustomClock(16, KRelayPanelRules::pixelClock(1920, 1080, 100, 40, 120)));
}

// Rounding goes up to the next multiple and leaves a value that already is one: 1921 lies between
// 1920 and 1928 and becomes 1928, and 257 with step 16 becomes 17 * 16 = 272. Steps 0 and 1 hand
// the value back, so a step of 0 must not reach a division.
void tst_krelay_panelrules::widthStep_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rounded");
    QTest::newRow("1921 step 8") << 1921 << 8 << 1928;
    QTest::newRow("1928 stays") << 1928 << 8 << 1928;
    QTest::newRow("step 0 leaves") << 1921 << 0 << 1921;
    QTest::newRow("step 1 leaves") << 1921 << 1 << 1921;
    QTest::newRow("step 16") << 257 << 16 << 272;
}

void tst_krelay_panelrules::widthStep()
{
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(int, rounded);
    QCOMPARE(roundUpToStep(value, step), rounded);
}

void tst_krelay_panelrules::sourceList_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("hwFlag");
    QTest::addColumn<bool>("listed");
    // The flag is true for these codes, which shows that it does not bring a left out source back;
    // it decides for 192 below.
    for (int code : {0, 4, 64, 68, 112, 116, 128, 132, 176, 180})
        QTest::addRow("left out %d", code) << code << true << false;
    QTest::newRow("DVI") << 16 << false << true;
    QTest::newRow("VGA 5 stays") << 5 << false << true;
    QTest::newRow("HDBaseT without flag") << 192 << false << false;
    QTest::newRow("HDBaseT with flag") << 192 << true << true;
    // Code 255 stands for no source and stays off the list even with the flag set.
    QTest::newRow("no source") << 255 << true << false;
}

void tst_krelay_panelrules::sourceList()
{
    QFETCH(int, source);
    QFETCH(bool, hwFlag);
    QFETCH(bool, listed);
    QCOMPARE(sourceListed(source, hwFlag), listed);
    // From here on the checks do not depend on the row; they simply repeat with each one. The same
    // source 80 with the same name given is shown as DVI for model 0x1104 and keeps its name for
    // 0x1107.
    QCOMPARE(sourceDisplayName(0x1104, 80, QStringLiteral("DualDVI")), QStringLiteral("DVI"));
    QCOMPARE(sourceDisplayName(0x1107, 80, QStringLiteral("DualDVI")), QStringLiteral("DualDVI"));
    // The bit depth is stored as a code and not as the number shown: 8 is 5, 10 is 90 and 12 is
    // 120. An unknown text gives -1, and dataBitsText() goes the other way.
    QCOMPARE(dataBitsCode(QStringLiteral("8")), 5);
    QCOMPARE(dataBitsCode(QStringLiteral("10")), 90);
    QCOMPARE(dataBitsCode(QStringLiteral("12")), 120);
    QCOMPARE(dataBitsCode(QStringLiteral("16")), -1);
    QCOMPARE(dataBitsText(90), QStringLiteral("10"));
}

using Tabs = QList<Tab>;
// Tabs is an alias of this list type, so the declaration covers the column added under the alias
// too. The same goes for the function type below and its alias Edit.
Q_DECLARE_METATYPE(QList<KRelayPanelRules::Tab>)
Q_DECLARE_METATYPE(std::function<void(DeviceCapability*)>)

void tst_krelay_panelrules::tabs_data()
{
    using Edit = std::function<void(DeviceCapability*)>;
    // A row carries a function that changes a full capability, so it names just what differs from
    // a device that can do everything.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Tabs>("expected");
    // The lists are compared with their order, so the expected tabs have to be written in the
    // order of the pages.
    const Tabs all{Tab::Properties, Tab::Input, Tab::Colour, Tab::Output, Tab::System, Tab::Audio};
    // Clears each flag that could call for the System tab. Two of them, the LCD lock and the
    // channel switch effect, live outside the system property, so clearing that record alone would
    // leave the tab. The rows below then set a single flag again.
    auto noSystem = [](DeviceCapability* c) {
        setAll(c->m_systemProperty, false);
        c->m_lcdProperty->Lock = false;
        c->m_videoProcessProperty->ChannelSwitchEffect = false;
    };
    QTest::newRow("everything") << Edit([](DeviceCapability*) {}) << all;
    QTest::newRow("DeviceType 0") << Edit([](DeviceCapability* c) { c->DeviceType = 0; })
                                  << Tabs{Tab::Properties, Tab::Input, Tab::Colour, Tab::System, Tab::Audio};
    QTest::newRow("no colour flags") << Edit([](DeviceCapability* c) { setAll(c->m_color, false); })
                                     << Tabs{Tab::Properties, Tab::Input, Tab::Output, Tab::System, Tab::Audio};
    // Brightness by itself does not earn the Colour tab, while sharpness in the next row does.
    QTest::newRow("brightness alone: no empty colour tab") << Edit([](DeviceCapability* c) {
        setAll(c->m_color, false);
        c->m_color->Brightness = true;
    }) << Tabs{Tab::Properties, Tab::Input, Tab::Output, Tab::System, Tab::Audio};
    QTest::newRow("sharpness alone") << Edit([](DeviceCapability* c) {
        setAll(c->m_color, false);
        c->m_color->Sharpness = true;
    }) << all;
    // The row's function takes noSystem by value, as it runs in tabs(), after this data function
    // and its locals are gone.
    QTest::newRow("LeftFirst3D alone: no system") << Edit([noSystem](DeviceCapability* c) {
        noSystem(c);
        c->m_systemProperty->LeftFirst3D = true;
    }) << Tabs{Tab::Properties, Tab::Input, Tab::Colour, Tab::Output, Tab::Audio};
    QTest::newRow("LCD lock alone: system") << Edit([noSystem](DeviceCapability* c) {
        noSystem(c);
        c->m_lcdProperty->Lock = true;
    }) << all;
    QTest::newRow("mirror mode alone: system") << Edit([noSystem](DeviceCapability* c) {
        noSystem(c);
        c->m_systemProperty->MirrorMode = true;
    }) << all;
    QTest::newRow("channel effect alone: system") << Edit([noSystem](DeviceCapability* c) {
        noSystem(c);
        c->m_videoProcessProperty->ChannelSwitchEffect = true;
    }) << all;
    QTest::newRow("no audio input") << Edit([](DeviceCapability* c) { c->m_audioInputProperty->AudioInput = false; })
                                    << Tabs{Tab::Properties, Tab::Input, Tab::Colour, Tab::Output, Tab::System};
}

void tst_krelay_panelrules::tabs()
{
    QFETCH(std::function<void(DeviceCapability*)>, edit);
    QFETCH(Tabs, expected);
    // Built anew for each row, so that one row's edit cannot reach the next.
    auto cap = capability(Kind::Everything);
    edit(cap.get());
    QCOMPARE(tabsOf(cap.get()), expected);
    // Without a capability two tabs remain. The parentheses around the list keep its commas from
    // splitting the macro's arguments.
    QCOMPARE(tabsOf(nullptr), (Tabs{Tab::Properties, Tab::Input}));
}

void tst_krelay_panelrules::effectsAndDenoise()
{
    auto cap = capability(Kind::Everything);
    QCOMPARE(effectMap(cap.get()).size(), 8);
    // With all effects cleared and two set again, the entries keep their own codes 2 and 4 and are
    // not numbered by position. A caller must take the code from the entry, not from the index in
    // a box.
    setAll(cap->m_channelSwitchEffect, false);
    cap->m_channelSwitchEffect->IsSupportChannel_Fade = true;
    cap->m_channelSwitchEffect->IsSupportChannel_CenterMin = true;
    const auto effects = effectMap(cap.get());
    QCOMPARE(effects.size(), 2);
    QCOMPARE(effects.at(0).first, 2);
    QCOMPARE(QString::fromUtf8(effects.at(0).second), QStringLiteral("淡入淡出"));
    QCOMPARE(effects.at(1).first, 4);
    QCOMPARE(QString::fromUtf8(effects.at(1).second), QStringLiteral("中心收缩"));
    QVERIFY(effectMap(nullptr).isEmpty());
    const auto denoise = denoiseMap();
    QCOMPARE(denoise.size(), 6);
    // The six denoise levels end with code 5.
    QCOMPARE(denoise.last().first, 5);
    QCOMPARE(QString::fromUtf8(denoise.last().second), QStringLiteral("较高"));
}

// Each byte holds three outputs at two bits each, lowest bits first, outputs 1 to 3 in the first
// byte and 4 to 6 in the second. So 0x30 is code 3 for output 3, and 0x08 in the second byte is
// code 2 for output 5. Codes 0 and 1 do not block, 2 and 3 do.
void tst_krelay_panelrules::mirror_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("blocks");
    QTest::newRow("all off") << 0 << 0 << false;
    QTest::newRow("code 1 everywhere") << 0x15 << 0x15 << false;
    QTest::newRow("output 1 code 2") << 0x02 << 0 << true;
    QTest::newRow("output 3 code 3") << 0x30 << 0 << true;
    QTest::newRow("output 5 code 2") << 0 << 0x08 << true;
    // The two top bits are no output.
    QTest::newRow("default 192") << 192 << 192 << false;
}

void tst_krelay_panelrules::mirror()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, blocks);
    QCOMPARE(mirrorBlocksZeroDelay(static_cast<unsigned char>(first), static_cast<unsigned char>(second)), blocks);
}

void tst_krelay_panelrules::overview_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("3") << 3.0 << "V3.0";
    QTest::newRow("3.25") << 3.25 << "V3.25";
    // The number is rounded before it becomes text and keeps at least one decimal, so a tiny
    // remainder does not show; a needed second decimal stays, as in 3.25.
    QTest::newRow("1.0000001") << 1.0000001 << "V1.0";
    QTest::newRow("0") << 0.0 << "V0.0";
    QTest::newRow("4.4") << 4.4 << "V4.4";
}

void tst_krelay_panelrules::overview()
{
    QFETCH(double, version);
    QFETCH(QString, text);
    QCOMPARE(protocolVersionText(version), text);
    // The first argument is worth 20 of height, 236 against 216. The height of the version area is
    // added unchanged on top, which the last line checks through the difference.
    QCOMPARE(overviewHeight(true, 0), 236);
    QCOMPARE(overviewHeight(false, 0), 216);
    QCOMPARE(versionAreaHeight(3), 255);
    QCOMPARE(overviewHeight(true, versionAreaHeight(3)) - overviewHeight(true, 0), 255);
}

// A column needs 128 and a row 64, so 1920 gives 15 columns and 1080 gives 16 rows, the rest of 56
// dropped. A start may go up to the total less the area: 1920 - 1000 = 920.
void tst_krelay_panelrules::ranges_data()
{
    QTest::addColumn<Range>("actual");
    QTest::addColumn<Range>("expected");
    QTest::newRow("columns of 1920") << spliceColumns(1920) << Range{1, 15};
    QTest::newRow("rows of 1080") << spliceRows(1080) << Range{1, 16};
    QTest::newRow("area of 4 x 3") << spliceAreaNumber(4, 3) << Range{1, 12};
    QTest::newRow("start x of 1000 wide") << spliceStart(1920, 1000) << Range{0, 920};
    QTest::newRow("one column of 128") << spliceColumns(128) << Range{1, 1};
    QTest::newRow("width of total 128") << spliceAreaWidth(128) << Range{128, 128};
    QTest::newRow("start of total 128") << spliceStart(128, 128) << Range{0, 0};
    QTest::newRow("height of 1080") << spliceAreaHeight(1080) << Range{64, 1080};
    QTest::newRow("offset 1280 in 1920") << offsetRange(1920 - 1280) << Range{0, 640};
    QTest::newRow("offset 720 in 1080") << offsetRange(1080 - 720) << Range{0, 360};
    // A picture larger than the screen gives a negative difference, which becomes the minimum with
    // 0 as maximum. The range thus reads from low to high whichever side is larger.
    QTest::newRow("offset 2560 in 1920") << offsetRange(1920 - 2560) << Range{-640, 0};
    QTest::newRow("offset 1440 in 1080") << offsetRange(1080 - 1440) << Range{-360, 0};
    QTest::newRow("offline host 1920") << offsetRange(1920 - 1920) << Range{0, 0};
}

void tst_krelay_panelrules::ranges()
{
    QFETCH(Range, actual);
    QFETCH(Range, expected);
    // Comparing the two ends separately needs no equality operator for Range and tells in a
    // failure which end is wrong.
    QCOMPARE(actual.minimum, expected.minimum);
    QCOMPARE(actual.maximum, expected.maximum);
    QVERIFY(hasFixedInputSize(0x70));
    QVERIFY(!hasFixedInputSize(0x10));
}

// Regions count clockwise from the top left corner as 0 to the left edge as 7, and 8 means none.
// The border lies across the outline, 8 inside and 8 outside, so the point (208, 108) still
// belongs to the bottom right corner.
void tst_krelay_panelrules::regions_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");
    // A 200 x 100 rectangle, border 16 (h = 8).
    QTest::newRow("corner wins at x = h") << QPointF(8, 0) << 0 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top edge past h") << QPointF(9, 0) << 1 << int(Qt::SizeVerCursor);
    QTest::newRow("top right") << QPointF(200, 0) << 2 << int(Qt::SizeBDiagCursor);
    QTest::newRow("right edge") << QPointF(200, 50) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom right outer edge") << QPointF(208, 108) << 4 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom edge") << QPointF(100, 100) << 5 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom left") << QPointF(-8, 100) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("left edge") << QPointF(0, 50) << 7 << int(Qt::SizeHorCursor);
    QTest::newRow("inside: none") << QPointF(100, 50) << 8 << int(Qt::SizeAllCursor);
    QTest::newRow("far outside: none") << QPointF(-20, -20) << 8 << int(Qt::SizeAllCursor);
}

void tst_krelay_panelrules::regions()
{
    QFETCH(QPointF, point);
    QFETCH(int, region);
    QFETCH(int, cursor);
    WindowFrameGeometry g(QSizeF(200, 100), QSizeF(1000, 800), QSizeF(128, 64));
    // Starts as a shape that no row expects, so a call that left it alone would fail, also for
    // region 8, where the result is false but the cursor is still set.
    Qt::CursorShape shape = Qt::ArrowCursor;
    QCOMPARE(g.checkCursorRegion(point, &shape), region != 8);
    QCOMPARE(g.getCursorRegion(), region);
    QCOMPARE(int(shape), cursor);
    // The inner rectangle lies wholly inside the item: 200 less 16 at both ends leaves 168. The
    // other one straddles the outline: x from 200 - 8 = 192, 16 wide, and 100 - 2 * 8 = 84 high
    // between the corners.
    QCOMPARE(g.innerRegionRect(1), QRectF(16, 0, 168, 16));
    QCOMPARE(g.regionRect(3), QRectF(192, 8, 16, 84));
}

void tst_krelay_panelrules::resize_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QRectF>("expected");
    const QPointF p(100, 100); // a 200 x 100 rectangle in a 1000 x 800 area, minimum 128 x 64
    QTest::newRow("right edge out") << 3 << p << QPointF(400, 150) << QRectF(100, 100, 300, 100);
    // The right edge stands at 100 + 200 = 300. The mouse at 250 would leave a width of 50, so the
    // minimum of 128 applies and the left edge lands on 300 - 128 = 172.
    QTest::newRow("left edge past minimum keeps the right edge") << 7 << p << QPointF(250, 150)
                                                                 << QRectF(172, 100, 128, 100);
    QTest::newRow("top edge past minimum") << 1 << p << QPointF(150, 180) << QRectF(100, 136, 200, 64);
    QTest::newRow("bottom-right below minimum") << 4 << p << QPointF(110, 110) << QRectF(100, 100, 128, 64);
    QTest::newRow("top-left beyond the area pins at 0") << 0 << p << QPointF(-50, -20) << QRectF(0, 0, 300, 200);
    // The end of the area counts for more than the minimum size: from (900, 750) just 100 x 50
    // remain up to 1000 x 800, below 128 x 64, and the rectangle gets that.
    QTest::newRow("bottom-right beyond the area ends at its edge") << 4 << QPointF(900, 750) << QPointF(1200, 900)
                                                                   << QRectF(900, 750, 100, 50);
    QTest::newRow("region 8 unchanged, even outside") << 8 << QPointF(-40, -40) << QPointF(500, 500)
                                                      << QRectF(-40, -40, 200, 100);
    QTest::newRow("bottom-left") << 6 << p << QPointF(50, 260) << QRectF(50, 100, 250, 160);
    QTest::newRow("top-right") << 2 << p << QPointF(350, 50) << QRectF(100, 50, 250, 150);
}

void tst_krelay_panelrules::resize()
{
    QFETCH(int, region);
    QFETCH(QPointF, topLeft);
    QFETCH(QPointF, mouse);
    QFETCH(QRectF, expected);
    WindowFrameGeometry g(QSizeF(200, 100), QSizeF(1000, 800), QSizeF(128, 64));
    // The region is set directly, with no cursor check before it; calculateResizeRect() takes it
    // from the object's state.
    g.setCursorRegion(region);
    QCOMPARE(g.calculateResizeRect(topLeft, mouse), expected);
}

void tst_krelay_panelrules::limitItemPos()
{
    WindowFrameGeometry g(QSizeF(200, 100), QSizeF(1000, 800), QSizeF(128, 64));
    QCOMPARE(g.limitItemPos(QPointF(-5, -7)), QPointF(0, 0));
    // The item has to stay inside as a whole, so its corner may go up to 1000 - 200 = 800 and 800
    // - 100 = 700.
    QCOMPARE(g.limitItemPos(QPointF(900, 750)), QPointF(800, 700));
    QCOMPARE(g.limitItemPos(QPointF(10, 20)), QPointF(10, 20));
    g.resetCursorRegion();
    QCOMPARE(g.getCursorRegion(), 8);
}

// The rules and the geometry need no widgets, so a core application without a GUI is enough here.
QTEST_GUILESS_MAIN(tst_krelay_panelrules)
#include "tst_krelay_panelrules.moc"
