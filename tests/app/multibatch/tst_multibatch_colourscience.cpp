// The colour-temperature functions against references computed here,
// independently of their table: the Planckian locus from Planck's law
// integrated over the CIE 1931 2-degree colour-matching functions, and the
// published chromaticities of the CIE daylight illuminants.

#include "calibmath/ColorTemperature.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

struct Cmf
{
    double nm, x, y, z;
};

QVector<Cmf> loadCmf()
{
    QVector<Cmf> rows;
    QFile file(QStringLiteral(TESSMATE_FIXTURES "/colour/cie1931_2deg_1nm.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        bool ok = false;
        const double nm = f.value(0).toDouble(&ok);
        if (ok && f.size() >= 4)
            rows.append({nm, f.at(1).toDouble(), f.at(2).toDouble(), f.at(3).toDouble()});
    }
    return rows;
}

// Chromaticity of a black body at T kelvin (second radiation constant of ITS-90).
void planckXy(const QVector<Cmf>& cmf, double T, double& x, double& y)
{
    constexpr double c2 = 1.4388e-2;
    double X = 0, Y = 0, Z = 0;
    for (const Cmf& r : cmf) {
        const double lambda = r.nm * 1e-9;
        const double m = std::pow(lambda, -5) / std::expm1(c2 / (lambda * T));
        X += m * r.x;
        Y += m * r.y;
        Z += m * r.z;
    }
    x = X / (X + Y + Z);
    y = Y / (X + Y + Z);
}

// The same in CIE 1960 UCS.
void planckUv(const QVector<Cmf>& cmf, double T, double& u, double& v)
{
    double x = 0, y = 0;
    planckXy(cmf, T, x, y);
    const double den = -2 * x + 12 * y + 3;
    u = 4 * x / den;
    v = 6 * y / den;
}

// The CIE daylight locus, 4000-25000 K.
void daylightXy(double T, double& x, double& y)
{
    const double t1 = 1e3 / T;
    const double t3 = t1 * t1 * t1;
    x = T <= 7000 ? -4.6070 * t3 + 2.9678 * t1 * t1 + 0.09911 * t1 + 0.244063
                  : -2.0064 * t3 + 1.9018 * t1 * t1 + 0.24748 * t1 + 0.237040;
    y = -3 * x * x + 2.87 * x - 0.275;
}

void addTemperatureRows(int from, int to, int step, const char* family)
{
    for (int k = from; k <= to; k += step)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 K").arg(QLatin1String(family)).arg(k))) << k;
}

} // namespace

class TestMultiBatchColourScience : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void planckianLocus_data();
    void planckianLocus();
    void levelChordIsBracketed();
    void daylightIlluminants_data();
    void daylightIlluminants();
    void tableRowsLieOnLocus_data();
    void tableRowsLieOnLocus();
    void lociReadWithinTenKelvin_data();
    void lociReadWithinTenKelvin();
    void cctToXyFollowsLocus_data();
    void cctToXyFollowsLocus();

private:
    QVector<Cmf> m_cmf;
};

void TestMultiBatchColourScience::initTestCase()
{
    m_cmf = loadCmf();
    QCOMPARE(m_cmf.size(), 471);
    QCOMPARE(m_cmf.first().nm, 360.0);
    QCOMPARE(m_cmf.last().nm, 830.0);
}

void TestMultiBatchColourScience::planckianLocus_data()
{
    QTest::addColumn<int>("kelvin");
    // The table holds u, v to 5 decimals, 30-600 K apart, and interpolates
    // linearly in reciprocal temperature: the locus is met to 4e-4 in x, y
    // and the temperature to 0.2 %. Left out: above 25000 K (rows 10000 K
    // apart and more). 2600, 4800 and 5800 K are read across the 2632, 4762
    // and 5882 K rows.
    for (int k : {1800, 2000, 2200, 2400, 2600, 3000, 3500, 4000, 4200, 4800, 5300, 5800, 6500, 7000, 8000, 9000, 10000,
                  20000, 25000})
        QTest::newRow(qPrintable(QString::number(k))) << k;
}

void TestMultiBatchColourScience::planckianLocus()
{
    QFETCH(int, kelvin);
    double px = 0, py = 0;
    planckXy(m_cmf, kelvin, px, py);
    double x = 0, y = 0;
    cctToXy(kelvin, x, y);
    const double distance = std::hypot(x - px, y - py);
    QVERIFY2(distance < 4e-4, qPrintable(QStringLiteral("(%1, %2) vs Planck (%3, %4)").arg(x).arg(y).arg(px).arg(py)));
    int cct = 0;
    QCOMPARE(xyToCctRobertson(px, py, cct), 0.0);
    QVERIFY2(std::abs(cct - kelvin) <= kelvin * 0.002, qPrintable(QString::number(cct)));
}

void TestMultiBatchColourScience::levelChordIsBracketed()
{
    // Between 1695 and 1724 K the locus is nearly level in v (the chord
    // slope is close to zero): the temperature must still come out, not a
    // division by zero.
    double px = 0, py = 0;
    planckXy(m_cmf, 1710, px, py);
    int cct = 0;
    QCOMPARE(xyToCctRobertson(px, py, cct), 0.0);
    QVERIFY2(std::abs(cct - 1710) < 10, qPrintable(QString::number(cct)));
}

void TestMultiBatchColourScience::daylightIlluminants_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("cct");
    // CIE 15 chromaticities of the D illuminants (2-degree observer) and
    // their correlated colour temperatures.
    QTest::newRow("D50") << 5003.0 << 0.34567 << 0.35850 << 5003;
    QTest::newRow("D55") << 5503.0 << 0.33242 << 0.34743 << 5503;
    QTest::newRow("D65") << 6504.0 << 0.31271 << 0.32902 << 6504;
    QTest::newRow("D75") << 7504.0 << 0.29902 << 0.31485 << 7504;
}

void TestMultiBatchColourScience::daylightIlluminants()
{
    QFETCH(double, kelvin);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, cct);
    double dx = 0, dy = 0;
    QVERIFY(calcDaylightXy(kelvin, dx, dy));
    // The CIE tabulates these chromaticities from the spectra; the daylight
    // locus polynomial reproduces them to about 1.3e-4 in y.
    QVERIFY2(std::abs(dx - x) < 2e-4 && std::abs(dy - y) < 2e-4,
             qPrintable(QStringLiteral("(%1, %2)").arg(dx).arg(dy)));
    int out = 0;
    QCOMPARE(xyToCctRobertson(x, y, out), 0.0);
    // The daylight points lie off the locus; the table's isotemperature
    // lines place them within 0.5 %.
    QVERIFY2(std::abs(out - cct) <= cct * 0.005, qPrintable(QString::number(out)));
}

void TestMultiBatchColourScience::tableRowsLieOnLocus_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < kCctIsotemperatureRows; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 K").arg(kCctIsotemperatureTable[i].T))) << i;
}

void TestMultiBatchColourScience::tableRowsLieOnLocus()
{
    // Each row is the locus at its temperature to five decimals, and the
    // isotemperature line is normal to the locus there (slope to five
    // significant digits). The message is the row as it should read.
    QFETCH(int, row);
    const CctIsotemperatureRow& r = kCctIsotemperatureTable[row];
    double u = 0, v = 0, u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    planckUv(m_cmf, r.T, u, v);
    planckUv(m_cmf, r.T * (1 - 1e-5), u1, v1);
    planckUv(m_cmf, r.T * (1 + 1e-5), u2, v2);
    const double t = -(u2 - u1) / (v2 - v1);
    const QString expected
        = QStringLiteral("{%1, %2, %3, %4}").arg(r.T).arg(u, 0, 'f', 5).arg(v, 0, 'f', 5).arg(t, 0, 'g', 5);
    QVERIFY2(
        std::abs(r.u - u) <= 5.1e-6 && std::abs(r.v - v) <= 5.1e-6 && std::abs(r.t - t) <= 1e-4 * std::abs(t),
        qPrintable(QStringLiteral("{%1, %2, %3, %4} should be %5").arg(r.T).arg(r.u).arg(r.v).arg(r.t).arg(expected)));
}

void TestMultiBatchColourScience::lociReadWithinTenKelvin_data()
{
    QTest::addColumn<int>("kelvin");
    addTemperatureRows(2000, 10000, 100, "Planck");
    addTemperatureRows(4000, 10000, 100, "daylight");
}

void TestMultiBatchColourScience::lociReadWithinTenKelvin()
{
    // The daylight points lie a little on the green side of the Planckian
    // locus and not quite on the isotemperature line of their nominal
    // temperature: by the nearest-point definition they read up to 7 K low
    // at 10000 K, which leaves the converter 3 K there.
    QFETCH(int, kelvin);
    double x = 0, y = 0;
    if (QByteArray(QTest::currentDataTag()).startsWith("Planck"))
        planckXy(m_cmf, kelvin, x, y);
    else
        daylightXy(kelvin, x, y);
    int cct = 0;
    QCOMPARE(xyToCctRobertson(x, y, cct), 0.0);
    QVERIFY2(std::abs(cct - kelvin) <= 10, qPrintable(QStringLiteral("(%1, %2) reads %3 K").arg(x).arg(y).arg(cct)));
}

void TestMultiBatchColourScience::cctToXyFollowsLocus_data()
{
    QTest::addColumn<int>("kelvin");
    addTemperatureRows(1700, 10000, 100, "Planck");
    addTemperatureRows(10500, 100000, 500, "Planck");
}

void TestMultiBatchColourScience::cctToXyFollowsLocus()
{
    // Between rows the chord stays within 6e-5 of the locus when it is
    // walked in reciprocal temperature, as the locus is nearly uniform in it.
    QFETCH(int, kelvin);
    double px = 0, py = 0;
    planckXy(m_cmf, kelvin, px, py);
    double x = 0, y = 0;
    cctToXy(kelvin, x, y);
    QVERIFY2(std::hypot(x - px, y - py) < 6e-5,
             qPrintable(QStringLiteral("(%1, %2) vs Planck (%3, %4)").arg(x).arg(y).arg(px).arg(py)));
}

QTEST_APPLESS_MAIN(TestMultiBatchColourScience)
#include "tst_multibatch_colourscience.moc"
