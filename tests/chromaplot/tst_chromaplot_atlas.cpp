// The diagram's colorimetric data: the colour-matching rows against the CIE
// table kept beside this test, the black-body rows against Planck's law
// weighted with those rows, and the colour system as stored floats.
#include "CEIAtlasValue.h"

#include <QFile>
#include <QTextStream>
#include <QtTest>

#include <cmath>

namespace {

// Checks the values a CEIAtlasValue holds right after construction; each test builds its own, so
// nothing is shared between them. readCsv supplies the reference rows and sameValue decides how
// far a stored value may stray from them. The colour-matching test also proves that row i holds
// 360 + i nm, which the telling-rows test relies on when it looks rows up by nm - 360. The Planck
// test uses the same rows as weights, so a wrong colour-matching row can surface there as a wrong
// temperature row.
struct CsvRow
{
    int nm;
    double x, y, z;
};

// A file that can't be opened gives an empty list, and a line without exactly four fields is
// dropped without a word. The caller's check for 471 rows turns both into a failure. Text that is
// no number converts to 0 and is left for the value comparison to catch.
QList<CsvRow> readCsv()
{
    QList<CsvRow> rows;
    QFile file(QStringLiteral(TESSMATE_FIXTURES "/colour/cie1931_2deg_1nm.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.readLine(); // header
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(QLatin1Char(','));
        if (parts.size() == 4)
            rows.append({parts[0].toInt(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble()});
    }
    return rows;
}

// The csv copy gives some small values to six significant digits where the
// published table has seven: equal, or equal to six significant digits.
bool sameValue(double atlas, double csv)
{
    // The tolerance is relative: 0.000004393581 against 0.00000439358 differs by 1e-12, and
    // 2.2e-11 is allowed. For a csv value of 0 the tolerance is 0 too, so nothing but an exact
    // zero passes.
    return atlas == csv || std::fabs(atlas - csv) <= 5e-6 * std::fabs(csv);
}

} // namespace

class TestAtlas : public QObject
{
    Q_OBJECT
private slots:
    void colourMatchingRowsAreTheCieTable();
    void tellingRowsCarryThePublishedDigits_data();
    void tellingRowsCarryThePublishedDigits();
    void planckianRowsFollowPlancksLaw();
    void planckianTableShape();
    void colourSystemIsStoredAsFloats();
};

void TestAtlas::colourMatchingRowsAreTheCieTable()
{
    const CEIAtlasValue atlas;
    const QList<CsvRow> csv = readCsv();
    // 360 to 830 nm inclusive makes 471 rows. A failed QCOMPARE leaves the function, so with both
    // sizes checked first the loop can't index past either list.
    QCOMPARE(csv.size(), 471);
    QCOMPARE(atlas.lsAtlasCoordinate.size(), 471);
    for (int i = 0; i < csv.size(); ++i) {
        const CEIAtlasValue::CEIAtlasCoordinate& row = atlas.lsAtlasCoordinate.at(i);
        QCOMPARE(row.waveLength, 360 + i);
        QCOMPARE(row.waveLength, csv[i].nm);
        QVERIFY2(sameValue(row.xBar, csv[i].x) && sameValue(row.yBar, csv[i].y) && sameValue(row.zBar, csv[i].z),
                 qPrintable(QStringLiteral("row %1 nm differs from the csv").arg(row.waveLength)));
    }
}

void TestAtlas::tellingRowsCarryThePublishedDigits_data()
{
    QTest::addColumn<int>("nm");
    QTest::addColumn<double>("xBar");
    QTest::addColumn<double>("yBar");
    QTest::addColumn<double>("zBar");
    QTest::newRow("360") << 360 << 0.0001299 << 0.000003917 << 0.0006061;
    QTest::newRow("361") << 361 << 0.000145847 << 0.000004393581 << 0.0006808792;
    QTest::newRow("380") << 380 << 0.001368 << 0.000039 << 0.006450001;
    QTest::newRow("400") << 400 << 0.01431 << 0.000396 << 0.06785001;
    QTest::newRow("555") << 555 << 0.5120501 << 1.0 << 0.005749999;
    QTest::newRow("600") << 600 << 1.0622 << 0.631 << 0.0008;
    QTest::newRow("700") << 700 << 0.01135916 << 0.004102 << 0.0;
    QTest::newRow("830") << 830 << 0.000001251141 << 0.00000045181 << 0.0;
}

void TestAtlas::tellingRowsCarryThePublishedDigits()
{
    QFETCH(int, nm);
    QFETCH(double, xBar);
    QFETCH(double, yBar);
    QFETCH(double, zBar);
    const CEIAtlasValue atlas;
    // Valid for 360 to 830 nm: 830 gives index 470, the last row.
    const CEIAtlasValue::CEIAtlasCoordinate row = atlas.lsAtlasCoordinate.at(nm - 360);
    QCOMPARE(row.waveLength, nm);
    // QCOMPARE lets doubles differ by about one part in 10^12, so here the seventh digit counts,
    // which sameValue may let pass. Where 0.0 is expected, a tiny non-zero value fails.
    QCOMPARE(row.xBar, xBar);
    QCOMPARE(row.yBar, yBar);
    QCOMPARE(row.zBar, zBar);
    if (nm == 555) {
        // 0.5120501 + 1.0 + 0.005749999 = 1.517800099; the tolerance takes up the rounding of the
        // binary sum.
        const double s = row.xBar + row.yBar + row.zBar;
        QVERIFY(std::fabs(s - 1.517800099) < 1e-12);
    }
}

void TestAtlas::planckianRowsFollowPlancksLaw()
{
    const CEIAtlasValue atlas;
    // In metre kelvin, to go with lambda in metres and t.kelvin, so that the exponent has no unit.
    const double c2 = 1.4388e-2;
    for (const CEIAtlasValue::TColorTemperature& t : atlas.lsColorTemperature) {
        double X = 0, Y = 0, Z = 0;
        for (const CEIAtlasValue::CEIAtlasCoordinate& row : atlas.lsAtlasCoordinate) {
            const double lambda = row.waveLength * 1e-9;
            // Planck's law without its constant factor, and the sums below without the 1 nm step:
            // both scale X, Y and Z alike and cancel in X / (X + Y + Z).
            const double m = std::pow(lambda, -5) / (std::exp(c2 / (lambda * t.kelvin)) - 1);
            X += m * row.xBar;
            Y += m * row.yBar;
            Z += m * row.zBar;
        }
        // The table keeps three decimals, so the computed value is rounded the same way: 0.6527
        // becomes 652.7, then 653, then 0.653. After that 1e-9 has to cover nothing but binary
        // representation.
        const double x = std::round(X / (X + Y + Z) * 1000) / 1000;
        const double y = std::round(Y / (X + Y + Z) * 1000) / 1000;
        QVERIFY2(std::fabs(x - t.x) < 1e-9 && std::fabs(y - t.y) < 1e-9,
                 qPrintable(QStringLiteral("%1 K: computed (%2, %3), stored (%4, %5)")
                                .arg(t.kelvin).arg(x).arg(y).arg(t.x).arg(t.y)));
    }
}

void TestAtlas::planckianTableShape()
{
    const CEIAtlasValue atlas;
    const QList<CEIAtlasValue::TColorTemperature>& rows = atlas.lsColorTemperature;
    QCOMPARE(rows.size(), 54);
    QCOMPARE(rows.first().kelvin, 1000);
    QCOMPARE(rows.first().x, 0.653);
    QCOMPARE(rows.first().y, 0.344);
    QCOMPARE(rows.last().kelvin, 15000);
    QCOMPARE(rows.last().x, 0.264);
    QCOMPARE(rows.last().y, 0.267);
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(rows[i].kelvin > rows[i - 1].kelvin);
    // The colour gamut dialog's temperatures are all rows; y is not monotonic.
    for (int kelvin : {5000, 6000, 6500, 7000, 9000, 3250, 9300}) {
        QVERIFY(std::any_of(rows.begin(), rows.end(), [kelvin](const auto& r) { return r.kelvin == kelvin; }));
    }
    // These four temperatures share one y, so y alone can't tell their rows apart.
    for (int kelvin : {2100, 2200, 2300, 2400}) {
        const auto it = std::find_if(rows.begin(), rows.end(), [kelvin](const auto& r) { return r.kelvin == kelvin; });
        QCOMPARE(it->y, 0.415);
    }
}

void TestAtlas::colourSystemIsStoredAsFloats()
{
    const CEIAtlasValue atlas;
    const CEIAtlasValue::TColorSystem s = atlas.colorSystem;
    // Widening to double shows the float nearest to 0.34. A field holding the double 0.34 would be
    // off by 3.6e-9 and fail, since QCOMPARE on doubles is far stricter than that.
    QCOMPARE(double(s.yRed), 0.3400000035762787);
    QCOMPARE(double(s.xWhite), 0.3127000033855438);
    QCOMPARE(double(s.yWhite), 0.32910001277923584);
    // Compared as floats, where QCOMPARE allows about one part in 100000; the widened checks above
    // are the ones that pin the storage type.
    QCOMPARE(s.xRed, 0.625f);
    QCOMPARE(s.xGreen, 0.275f);
    QCOMPARE(s.yGreen, 0.605f);
    QCOMPARE(s.xBlue, 0.15f);
    QCOMPARE(s.yBlue, 0.065f);
}

QTEST_GUILESS_MAIN(TestAtlas)
#include "tst_chromaplot_atlas.moc"
