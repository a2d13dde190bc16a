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
    QTest::addColumn<bool>("anomaly");
    // The table holds u, v to 4-5 digits, 30-600 K apart, and interpolates
    // linearly: within that, the locus is met to 4e-4 in x, y and the
    // temperature to 0.2 %. Left out: above 25000 K (rows 10000 K apart and
    // more). Known table anomalies, kept as given: the 2564 K row's v, the
    // 4762 K row's u and the 5714/5882 K rows stray from the locus.
    for (int k : {1800, 2000, 2200, 2400, 3000, 3500, 4000, 4200, 5300, 6500, 7000, 8000, 9000, 10000, 20000, 25000})
        QTest::newRow(qPrintable(QString::number(k))) << k << false;
    for (int k : {2600, 4800, 5800})
        QTest::newRow(qPrintable(QString::number(k))) << k << true;
}

void TestMultiBatchColourScience::planckianLocus()
{
    QFETCH(int, kelvin);
    QFETCH(bool, anomaly);
    double px = 0, py = 0;
    planckXy(m_cmf, kelvin, px, py);
    double x = 0, y = 0;
    cctToXy(kelvin, x, y);
    const double distance = std::hypot(x - px, y - py);
    if (anomaly)
        QEXPECT_FAIL("", "known anomaly of the isotemperature table near this temperature", Abort);
    QVERIFY2(distance < 4e-4, qPrintable(QStringLiteral("(%1, %2) vs Planck (%3, %4)").arg(x).arg(y).arg(px).arg(py)));
    int cct = 0;
    QCOMPARE(xyToCctRobertson(px, py, cct), 0.0);
    QVERIFY2(std::abs(cct - kelvin) <= kelvin * 0.002, qPrintable(QString::number(cct)));
}

void TestMultiBatchColourScience::levelChordIsBracketed()
{
    // Between 1695 and 1724 K the table's v stays 0.3604: the temperature
    // must still come out, not a division by zero.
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
    QEXPECT_FAIL("D50",
                 "known table anomaly: the 4762 K row has u = 0.21 (below the 5000 K row), "
                 "which bends the isotemperature lines between 4545 and 5000 K; D50 reads 4734",
                 Continue);
    QVERIFY2(std::abs(out - cct) <= cct * 0.005, qPrintable(QString::number(out)));
}

QTEST_APPLESS_MAIN(TestMultiBatchColourScience)
#include "tst_multibatch_colourscience.moc"
