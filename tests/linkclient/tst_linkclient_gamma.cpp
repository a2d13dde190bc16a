/*
 * Checks the gamma functions of VellCurrencyCommon, from the 256-level integer curve through the
 * low-grey lift to the packed byte tables. Two small wrappers turn the raw arrays into vectors,
 * which the tests compare with golden files, with closed formulas or with each other. Packed
 * tables are read back as little-endian 16-bit entries. The data functions supply the rows and the
 * test of the same name fetches them, so columns and fetches have to agree in name and type. The
 * tests share no state and may run in any order.
 */
#include "VellCurrencyCommon.h"

#include <QFile>
#include <QMap>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Curve = QVector<int>;

// Calls the short overload and returns its result as a vector. A count other than 256 gives an
// empty curve, so callers check the size before they index; comparing two curves without that
// check would let two failures pass as equal.
Curve curve(double gamma, int depth, double ratio, bool endSmoothing, bool weightedLift,
            int maximum)
{
    // Starts at a value no valid curve has, so a call that leaves the count unwritten ends in the
    // empty result.
    int count = -1;
    // The function hands over an array that the caller must free. The int[] form of unique_ptr
    // releases it with delete[], on the early return as well.
    std::unique_ptr<int[]> values(VellCurrencyCommon::CountGammaCurve(
        &count, gamma, depth, ratio, endSmoothing, weightedLift, maximum));
    if (count != 256)
        return Curve();
    return Curve(values.get(), values.get() + count);
}

// Calls the long overload, which also takes a low-grey mode and a realize type, with the ratio
// fixed at 1.0. Both selectors come in as plain ints so that data rows can also hold values
// outside the ones that cause a lift.
Curve liftedCurve(double gamma, int depth, bool endSmoothing, bool weightedLift, int mode,
                  int realize, int maximum = 0)
{
    int count = -1;
    std::unique_ptr<int[]> values(VellCurrencyCommon::CountGammaCurve(
        &count, gamma, depth, 1.0, endSmoothing, weightedLift, LowGrayQueryMode(mode),
        GrayRealizeType(realize), maximum));
    if (count != 256)
        return Curve();
    return Curve(values.get(), values.get() + count);
}

// Reads entry i from bytes 2i and 2i + 1, low byte first: 34 12 gives 0x1234. The casts to quint8
// matter because char may be signed, and a byte such as 0xff would otherwise fill the upper bits.
// The table must hold at least 2i + 2 bytes.
int entry16(const QByteArray &table, int i)
{
    return quint8(table.at(2 * i)) | (quint8(table.at(2 * i + 1)) << 8);
}

// A golden file holds four curves keyed "<endSmoothing> <weightedLift>".
QMap<QString, Curve> goldenCurves(int depth)
{
    QMap<QString, Curve> curves;
    QFile file(QStringLiteral(TESSMATE_TEST_DATA "/gamma_2_8_depth%1.txt").arg(depth));
    // A file that cannot be opened yields an empty map. Looking up a key then gives an empty
    // curve, and the size check in the calling test reports it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return curves;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The part before the colon is the key, such as "0 1", and the rest is the list of
        // numbers. Empty fields are skipped because a space after the colon would otherwise be
        // read as an extra 0.
        const int colon = line.indexOf(QLatin1Char(':'));
        Curve values;
        const QStringList fields = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &field : fields)
            values << field.toInt();
        curves.insert(line.left(colon), values);
    }
    return curves;
}

} // namespace

class tst_linkclient_gamma : public QObject
{
    Q_OBJECT

private slots:
    void goldenCurve_data();
    void goldenCurve();
    void edgeCurves_data();
    void edgeCurves();
    void replacedParametersActAsDefaults_data();
    void replacedParametersActAsDefaults();
    void straightLineForGammaOne();
    void maximumCaps();
    void outOfRangeDepthsAreClamped_data();
    void outOfRangeDepthsAreClamped();
    void baseParameters_data();
    void baseParameters();
    void lowGreyLiftOfGoldenCurve();
    void lowGreyLiftStaysRising_data();
    void lowGreyLiftStaysRising();
    void lowGreyLiftClampsToSixteenBits();
    void packedTable();
    void signedByteTable();
    void gammaValueTable_data();
    void gammaValueTable();
    void gammaValueShortForm();
    void gammaValueOddGammaStaysInRange_data();
    void gammaValueOddGammaStaysInRange();
};

void tst_linkclient_gamma::goldenCurve_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("endSmoothing");
    QTest::addColumn<bool>("weightedLift");
    // Depth 12 moves the smoothing window of the full lift off the straight
    // lifted part, where any symmetric average would pass.
    for (int depth : {16, 12}) {
        QTest::addRow("depth %d, full lift", depth) << depth << false << false;
        QTest::addRow("depth %d, weighted lift", depth) << depth << false << true;
        QTest::addRow("depth %d, end smoothing, full lift", depth) << depth << true << false;
        QTest::addRow("depth %d, end smoothing, weighted lift", depth) << depth << true << true;
    }
}

void tst_linkclient_gamma::goldenCurve()
{
    QFETCH(int, depth);
    QFETCH(bool, endSmoothing);
    QFETCH(bool, weightedLift);
    const QMap<QString, Curve> golden = goldenCurves(depth);
    // The key is built from the two flags as 0 or 1, in the order used in the file; false and true
    // give "0 1".
    const Curve expected =
        golden.value(QStringLiteral("%1 %2").arg(int(endSmoothing)).arg(int(weightedLift)));
    QCOMPARE(expected.size(), 256);

    // The comparison is exact for all 256 levels, so a change in rounding or in the order of the
    // calculation steps shows up here even when the curve still looks right.
    QCOMPARE(curve(2.8, depth, 1.0, endSmoothing, weightedLift, 0), expected);
    // Without a low-grey mode or realize type the long form adds nothing.
    QCOMPARE(liftedCurve(2.8, depth, endSmoothing, weightedLift, 0, 0), expected);
}

void tst_linkclient_gamma::edgeCurves_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<double>("ratio");
    // At depth d the values are multiples of 2^(16 - d), so depth 12 moves in steps of 16 and
    // depth 8 in steps of 256. The last value is the largest such multiple in 16 bits: 4095 * 16 =
    // 65520 and 255 * 256 = 65280.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("last");
    QTest::newRow("depth 16") << 16 << 1.0 << 1 << 65535;
    QTest::newRow("depth 12") << 12 << 1.0 << 16 << 65520;
    QTest::newRow("depth 8 (top raised to 1023)") << 8 << 1.0 << 256 << 65280;
    // Half of 65535 is 32767.5, and the expected 32767 shows that the fraction is dropped.
    QTest::newRow("depth 16, ratio 0.5") << 16 << 0.5 << 1 << 32767;
    QTest::newRow("depth 21 acts as 16") << 21 << 1.0 << 1 << 65535;
}

void tst_linkclient_gamma::edgeCurves()
{
    QFETCH(int, depth);
    QFETCH(double, ratio);
    QFETCH(int, step);
    QFETCH(int, last);
    // The end points, the step and the rising order have to hold for all four flag combinations,
    // since smoothing and lift may reshape the curve between its ends but not break these rules.
    for (bool endSmoothing : {false, true}) {
        for (bool weightedLift : {false, true}) {
            const Curve values = curve(2.8, depth, ratio, endSmoothing, weightedLift, 0);
            QCOMPARE(values.size(), 256);
            QCOMPARE(values.first(), 0);
            QCOMPARE(values.last(), last);
            for (int i = 0; i < 256; ++i) {
                QVERIFY2(values[i] % step == 0, qPrintable(QString::number(i)));
                if (i > 0)
                    QVERIFY2(values[i] >= values[i - 1], qPrintable(QString::number(i)));
            }
        }
    }
}

void tst_linkclient_gamma::replacedParametersActAsDefaults_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("ratio");
    QTest::newRow("gamma 0.5") << 0.5 << 1.0;
    QTest::newRow("gamma 4.01") << 4.01 << 1.0;
    // NaN fails every ordered comparison, so a test written as "below the minimum or above the
    // maximum" would let it through. This row makes sure it is replaced as well.
    QTest::newRow("gamma NaN") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    QTest::newRow("ratio 1.5") << 2.8 << 1.5;
    QTest::newRow("ratio -0.1") << 2.8 << -0.1;
}

void tst_linkclient_gamma::replacedParametersActAsDefaults()
{
    QFETCH(double, gamma);
    QFETCH(double, ratio);
    // Each curve is compared with one made from gamma 2.8 and ratio 1.0, the values that take the
    // place of unusable ones. An unusable gamma is thus not moved to the nearest limit: 4.01 acts
    // as 2.8, not as 4.
    for (bool weightedLift : {false, true})
        QCOMPARE(curve(gamma, 16, ratio, true, weightedLift, 0),
                 curve(2.8, 16, 1.0, true, weightedLift, 0));
}

void tst_linkclient_gamma::straightLineForGammaOne()
{
    // No end treatment and no lift, whatever the flags: 65535 * i / 255.
    for (bool endSmoothing : {false, true}) {
        for (bool weightedLift : {false, true}) {
            const Curve values = curve(1.0, 16, 1.0, endSmoothing, weightedLift, 0);
            QCOMPARE(values.size(), 256);
            for (int i = 0; i < 256; ++i)
                QCOMPARE(values[i], 257 * i);
        }
    }
}

// A maximum of 0 means no cap, which the last uncapped value of 65535 confirms. With a cap of
// 1000, lower values stay as they are and higher ones become 1000; the curve is cut off, not
// scaled down.
void tst_linkclient_gamma::maximumCaps()
{
    const Curve uncapped = curve(2.8, 16, 1.0, false, false, 0);
    const Curve capped = curve(2.8, 16, 1.0, false, false, 1000);
    QCOMPARE(capped.size(), 256);
    int cappedEntries = 0;
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(capped[i], qMin(uncapped[i], 1000));
        cappedEntries += uncapped[i] > 1000;
    }
    // Makes sure that the cap really took effect on a large part of the curve; otherwise the loop
    // above could pass with two equal curves.
    QVERIFY(cappedEntries > 100);
    QCOMPARE(uncapped.last(), 65535);
}

void tst_linkclient_gamma::outOfRangeDepthsAreClamped_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("sameAs");
    // Depths 17 to 20 would shift by a negative count.
    QTest::newRow("17") << 17 << 16;
    QTest::newRow("20") << 20 << 16;
    QTest::newRow("64") << 64 << 16;
    // Depths below the range act as depth 1, the lowest usable one, just as those above it act as
    // 16.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-40") << -40 << 1;
}

void tst_linkclient_gamma::outOfRangeDepthsAreClamped()
{
    QFETCH(int, depth);
    QFETCH(int, sameAs);
    for (bool weightedLift : {false, true}) {
        const Curve values = curve(2.2, depth, 1.0, true, weightedLift, 0);
        QCOMPARE(values, curve(2.2, sameAs, 1.0, true, weightedLift, 0));
        for (int v : values)
            QVERIFY(v >= 0 && v <= 65535);
    }
    // One bit of depth leaves the values 0 and 1, shifted up by 15 to 0 and 32768. This is checked
    // without end smoothing and with the full lift.
    if (sameAs == 1) {
        for (int v : curve(2.2, depth, 1.0, false, false, 0))
            QVERIFY(v == 0 || v == 32768);
    }
}

void tst_linkclient_gamma::baseParameters_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("realize");
    // The base is 4 for mode 1 or realize type 3 and 8 for mode 2, shifted left by 16 - depth.
    // Depth 12 with mode 2 gives 8 << 4 = 128, and depth 1 gives 8 << 15 = 2^18.
    QTest::addColumn<int>("base");
    QTest::newRow("16, mode 1") << 16 << 1 << 0 << 4;
    QTest::newRow("16, mode 2") << 16 << 2 << 0 << 8;
    QTest::newRow("12, mode 1") << 12 << 1 << 0 << 64;
    QTest::newRow("12, mode 2") << 12 << 2 << 0 << 128;
    QTest::newRow("16, realize 3") << 16 << 0 << 3 << 4;
    // Mode 2 alone would give 128 here; the expected 64 shows that realize type 3 takes precedence
    // over the mode.
    QTest::newRow("12, mode 2, realize 3 wins") << 12 << 2 << 3 << 64;
    QTest::newRow("1, mode 2") << 1 << 2 << 0 << (1 << 18);
    QTest::newRow("16, mode 0") << 16 << 0 << 0 << 0;
    QTest::newRow("16, mode 3") << 16 << 3 << 2 << 0;
    // Unlike the curve functions, which clamp the depth, this one answers 0 for a depth outside 1
    // to 16, even when mode and realize type would both ask for a lift.
    QTest::newRow("depth 0") << 0 << 1 << 3 << 0;
    QTest::newRow("depth 17") << 17 << 1 << 3 << 0;
}

void tst_linkclient_gamma::baseParameters()
{
    QFETCH(int, depth);
    QFETCH(int, mode);
    QFETCH(int, realize);
    QFETCH(int, base);
    QCOMPARE(VellCurrencyCommon::GetGammaBaseParameters(depth, LowGrayQueryMode(mode),
                                                        GrayRealizeType(realize)),
             base);
}

void tst_linkclient_gamma::lowGreyLiftOfGoldenCurve()
{
    const Curve plain = goldenCurves(16).value(QStringLiteral("0 0"));
    QCOMPARE(plain.size(), 256);
    // The first level above 511 also climbs by more than the base of 4, so
    // the walk ends there.
    int stop = 1;
    // Finds the first level above 511. The size check above has to come first, because the loop
    // has no bound of its own and would run past an empty curve.
    while (plain[stop] <= 511)
        ++stop;
    QVERIFY(plain[stop] > plain[stop - 1] + 4);

    // Mode 1 and realize type 3 both lead to a base of 4 at depth 16, so the two ways of asking
    // for the lift must give the same curve.
    for (const auto &modes : {qMakePair(1, 0), qMakePair(0, 3)}) {
        const Curve lifted = liftedCurve(2.8, 16, false, false, modes.first, modes.second);
        QCOMPARE(lifted.size(), 256);
        QCOMPARE(lifted[0], 0);
        // Level 1 is expected at the base itself, while the levels after it are their plain value
        // plus the base. Level 0 has to stay black.
        QCOMPARE(lifted[1], 4);
        for (int i = 2; i < stop; ++i)
            QCOMPARE(lifted[i], plain[i] + 4);
        for (int i = stop; i < 256; ++i)
            QCOMPARE(lifted[i], plain[i]);
    }
}

void tst_linkclient_gamma::lowGreyLiftStaysRising_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("weightedLift");
    QTest::newRow("12, mode 2") << 12 << 2 << false;
    QTest::newRow("12, mode 2, weighted") << 12 << 2 << true;
    QTest::newRow("10, mode 1") << 10 << 1 << false;
    QTest::newRow("14, mode 2") << 14 << 2 << true;
}

// Compares a lifted curve with its plain form at depths where the base spans several quantisation
// steps: at depth 12 with mode 2 the base is 128 and the step 16. A lift that ended at a fixed
// level could then make the curve drop where it stops.
void tst_linkclient_gamma::lowGreyLiftStaysRising()
{
    QFETCH(int, depth);
    QFETCH(int, mode);
    QFETCH(bool, weightedLift);
    const Curve plain = curve(2.8, depth, 1.0, true, weightedLift, 0);
    const Curve lifted = liftedCurve(2.8, depth, true, weightedLift, mode, 0);
    const int base = VellCurrencyCommon::GetGammaBaseParameters(depth, LowGrayQueryMode(mode),
                                                                GrayRealizeType(0));
    QCOMPARE(lifted.size(), 256);
    int changed = 0;
    for (int i = 1; i < 256; ++i) {
        QVERIFY2(lifted[i] >= lifted[i - 1], qPrintable(QString::number(i)));
        changed += lifted[i] != plain[i];
    }
    // The quantised dark end rises more slowly than the base, so the lift
    // carries on past 511 until the curve outgrows it.
    int lastChanged = 0;
    for (int i = 0; i < 256; ++i) {
        if (lifted[i] != plain[i])
            lastChanged = i;
    }
    // Without at least one changed level, lastChanged would still be 0 and the checks below would
    // say nothing about the lift.
    QVERIFY(changed > 0);
    QVERIFY(plain[lastChanged] > 511);
    // The first level left alone must lie above the last lifted one, so there is no dip at the
    // seam. The next check states the reason: the plain curve climbs by more than the base at that
    // point.
    QVERIFY(plain[lastChanged + 1] > lifted[lastChanged]);
    QVERIFY(plain[lastChanged + 1] - plain[lastChanged] > base);
}

void tst_linkclient_gamma::lowGreyLiftClampsToSixteenBits()
{
    // Depth 1 with mode 2 lifts by 2^18: every lit level ends at the top.
    const Curve plain = curve(2.8, 1, 1.0, false, false, 0);
    const Curve lifted = liftedCurve(2.8, 1, false, false, 2, 0);
    QCOMPARE(lifted.size(), 256);
    // Depth 1 leaves just 0 and 32768. This makes sure that lit levels exist, so the loop tests
    // the clamp as well as the zeros: 32768 + 262144 is far above 65535.
    QVERIFY(plain.contains(32768));
    for (int i = 0; i < 256; ++i)
        QCOMPARE(lifted[i], plain[i] == 0 ? 0 : 65535);
}

void tst_linkclient_gamma::packedTable()
{
    // Each value keeps its low 16 bits, written low byte first: 0x12345 loses its top digit and
    // becomes 45 23, and -1 becomes ff ff. The old content "stale" must be replaced, not appended
    // to.
    int values[] = {1, 0x1234, 0x12345, -1};
    QByteArray table("stale");
    VellCurrencyCommon::GetGammaTable(values, 2, &table);
    QCOMPARE(table, QByteArray::fromHex("01003412"));
    VellCurrencyCommon::GetGammaTable(values, 4, &table);
    QCOMPARE(table, QByteArray::fromHex("010034124523ffff"));
    VellCurrencyCommon::GetGammaTable(values, 0, &table);
    QVERIFY(table.isEmpty());
    table = "stale";
    // A negative count is treated like 0: the output is emptied, not left with its former bytes.
    VellCurrencyCommon::GetGammaTable(values, -3, &table);
    QVERIFY(table.isEmpty());

    int count = 0;
    std::unique_ptr<int[]> curveValues(
        VellCurrencyCommon::CountGammaCurve(&count, 2.8, 16, 1.0, false, false, 0));
    VellCurrencyCommon::GetGammaTable(curveValues.get(), count, &table);
    QCOMPARE(table.size(), 512);
    QCOMPARE(entry16(table, 255), 65535);
}

void tst_linkclient_gamma::signedByteTable()
{
    // Each byte is read as signed and widened to 16 bits, low byte first. So 7f becomes 7f 00,
    // while 80 is -128, or 0xff80, and becomes 80 ff.
    QCOMPARE(VellCurrencyCommon::GetGammaTable(QByteArray::fromHex("007f80ff01")),
             QByteArray::fromHex("00007f0080ffffff0100"));
    QVERIFY(VellCurrencyCommon::GetGammaTable(QByteArray()).isEmpty());
}

void tst_linkclient_gamma::gammaValueTable_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<QVector<int>>("probes"); // pairs: index, expected entry

    // Straight line: 65535 * j / 255 = 257 j.
    QTest::newRow("linear") << 0 << 255 << 0 << 65535 << 1.0
                            << QVector<int>{0, 0, 1, 257, 128, 32896, 254, 65278, 255, 65535};
    // 1000 + 49000 * ((j - 10) / 190)^2.2, worked out by hand for j = 11, 100, 199.
    QTest::newRow("window") << 10 << 200 << 1000 << 50000 << 2.2
                            << QVector<int>{0, 1000, 9, 1000, 10, 1000, 11, 1000, 100, 10468,
                                            199, 49434, 200, 50000, 255, 50000};
    // With the start behind the end there is no ramp. The table jumps from low to high at the end
    // index, so entry 99 is 7 and entry 100 is already 9.
    QTest::newRow("start after end") << 200 << 100 << 7 << 9 << 2.0
                                     << QVector<int>{0, 7, 99, 7, 100, 9, 150, 9, 255, 9};
    QTest::newRow("start equals end") << 50 << 50 << 3 << 4 << 2.0
                                      << QVector<int>{0, 3, 49, 3, 50, 4, 255, 4};
    // The arguments are brought to 0, 255, 0 and 65535, which gives the straight line of the first
    // row.
    QTest::newRow("clamped arguments") << -5 << 300 << -1 << 70000 << 1.0
                                       << QVector<int>{0, 0, 1, 257, 255, 65535};
}

void tst_linkclient_gamma::gammaValueTable()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(double, gamma);
    QFETCH(QVector<int>, probes);
    const QByteArray table = VellCurrencyCommon::GetGammaValue(start, end, low, high, gamma);
    // Two bytes per entry: 16-bit values do not fit the one-byte cells.
    QCOMPARE(table.size(), 512);
    // Takes the probes two at a time; the bound k + 1 keeps an unpaired last number from being
    // read as an index. The message names the entry, which a plain comparison would not do.
    for (int k = 0; k + 1 < probes.size(); k += 2)
        QVERIFY2(entry16(table, probes[k]) == probes[k + 1],
                 qPrintable(QStringLiteral("entry %1 is %2, expected %3")
                                .arg(probes[k])
                                .arg(entry16(table, probes[k]))
                                .arg(probes[k + 1])));
}

void tst_linkclient_gamma::gammaValueShortForm()
{
    // The short form takes the start index, the low value and gamma; the end index is then 255 and
    // the high value 65535.
    QCOMPARE(VellCurrencyCommon::GetGammaValue(0, 0, 2.2),
             VellCurrencyCommon::GetGammaValue(0, 255, 0, 65535, 2.2));
    QCOMPARE(VellCurrencyCommon::GetGammaValue(30, 500, 1.8),
             VellCurrencyCommon::GetGammaValue(30, 255, 500, 65535, 1.8));
}

void tst_linkclient_gamma::gammaValueOddGammaStaysInRange_data()
{
    QTest::addColumn<double>("gamma");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    // An infinite gamma drives the ramp to 0 below its end, while -1 makes the power infinite at
    // its start, where the position is 0. NaN spreads through the whole ramp. Converting such a
    // result to an integer without a range check is undefined in C++.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void tst_linkclient_gamma::gammaValueOddGammaStaysInRange()
{
    QFETCH(double, gamma);
    const QByteArray table = VellCurrencyCommon::GetGammaValue(20, 200, 100, 40000, gamma);
    QCOMPARE(table.size(), 512);
    for (int j = 0; j < 256; ++j) {
        const int v = entry16(table, j);
        QVERIFY2(v >= 100 && v <= 40000, qPrintable(QString::number(j)));
    }
    // Entries before the start and from the end index on do not depend on gamma, so they must be
    // exact even here.
    QCOMPARE(entry16(table, 19), 100);
    QCOMPARE(entry16(table, 200), 40000);
}

QTEST_GUILESS_MAIN(tst_linkclient_gamma)
#include "tst_linkclient_gamma.moc"
