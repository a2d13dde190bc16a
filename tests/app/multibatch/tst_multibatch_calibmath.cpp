// The calibration maths of the multi-batch correction: matrices, colour
// temperature, regions, the common gamut, coefficient kinds and HSI rows,
// the batch calculations and the balance steps, with the values the
// correction files and panels depend on.

#include "calibmath/BalanceSteps.h"
#include "calibmath/BatchCalculations.h"
#include "calibmath/CalibMatrix.h"
#include "calibmath/CalibMatrixCalculator.h"
#include "calibmath/ChromaRegions.h"
#include "calibmath/CoefHsi.h"
#include "calibmath/CoefMatrixOps.h"
#include "calibmath/ColorTemperature.h"
#include "calibmath/CommonGamut.h"

#include <QtTest>

#include <cstring>
#include <limits>
#include <stdexcept>

Q_DECLARE_METATYPE(CoefValues)

namespace {

// Elements go in list order, so the nine numbers read as a matrix row by row. The loop has no
// bound of its own; the list must not exceed nine values.
CoefValues coefs(std::initializer_list<int> values)
{
    CoefValues c;
    int i = 0;
    for (int v : values)
        c[i++] = v;
    return c;
}

// Fills row by row: in a 2x3 matrix the sixth value has i = 5 and lands at (5 / 3, 5 % 3) = (1,
// 2). A short or empty list leaves the other elements as the constructor made them, which is
// enough where a test needs only the shape.
CalibMatrixPtr matrix(int rows, int cols, std::initializer_list<double> values)
{
    CalibMatrixPtr m(new CalibMatrix(rows, cols));
    int i = 0;
    for (double v : values) {
        m->at(i / cols, i % cols) = v;
        ++i;
    }
    return m;
}

// The order is luminance, x, y for red, then green, then blue, so indices 0, 3 and 6 are
// luminances and index 7 is the blue x. The tests below index by this layout.
GamutValues gamut(std::initializer_list<double> values)
{
    GamutValues g;
    int i = 0;
    for (double v : values)
        g[i++] = v;
    return g;
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs a slot with the one of the same
// name plus _data, which fills its table of rows. Renaming one of a pair without the other breaks
// the link.
class TestMultiBatchCalibMath : public QObject
{
    Q_OBJECT

private slots:
    void matrixOperations();
    void matrixRefusals();
    void cctToXyValues_data();
    void cctToXyValues();
    void robertsonValues_data();
    void robertsonValues();
    void daylightAndPolynomial();
    void primaryLuminancesUndoTheMix();
    void classifyChromaticity_data();
    void classifyChromaticity();
    void polygonAndTriangleTests();
    void commonGamutOfTheExampleTriangles();
    void lineIntersectionRefusesParallels();
    void coefficientChecksAndRelativeMatrix();
    void kindsAndLimits();
    void hsiConversions_data();
    void hsiConversions();
    void hsiRowsBack_data();
    void hsiRowsBack();
    void gamutCalculations();
    void targetGamutThresholds_data();
    void targetGamutThresholds();
    void batchRoutines();
    void degenerateGamutsGiveNoCoefficients();
    void balanceSteps_data();
    void balanceSteps();
    void balanceOutOfRangeTakesTheNextRow();
};

void TestMultiBatchCalibMath::matrixOperations()
{
    CalibMatrixCalculator calc;
    // A zero pivot swaps in the first lower row with a non-zero element.
    CalibMatrixPtr a = matrix(3, 3, {0, 1, 2, 1, 0, 3, 4, -3, 8});
    // The calculator hands its results back as pointers which the caller owns, so each is wrapped
    // at once. A null result means refusal, hence the check before the product is formed.
    CalibMatrixPtr inv(calc.inverse(a.get()));
    QVERIFY(inv);
    CalibMatrixPtr product(calc.multiply(a.get(), inv.get()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QVERIFY(qAbs(product->at(r, c) - (r == c ? 1.0 : 0.0)) < 1e-12);

    CalibMatrixPtr column = matrix(3, 1, {1, 2, 3});
    CalibMatrixPtr mc(calc.multiply(a.get(), column.get()));
    QCOMPARE(mc->rows(), 3);
    QCOMPARE(mc->cols(), 1);
    // A 3x1 matrix cannot be multiplied by a 3x3 one, since the inner sizes are 1 and 3.
    // Mismatched shapes give null here, not an exception.
    QVERIFY(!CalibMatrixPtr(calc.multiply(column.get(), a.get())));
    // The source matrix is a temporary that dies at the end of this statement, so the transpose
    // must hold its own data. Element (1, 2) = 6 moves to (2, 1).
    CalibMatrixPtr t(calc.transpose(matrix(2, 3, {1, 2, 3, 4, 5, 6}).get()));
    QCOMPARE(t->rows(), 3);
    QCOMPARE(t->at(2, 1), 6.0);
    QVERIFY(!CalibMatrixPtr(calc.add(a.get(), matrix(3, 2, {}).get())));

    QCOMPARE(calc.determinant(matrix(1, 1, {7}).get()), 7.0);
    CalibMatrixPtr identity = matrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    QCOMPARE(calc.determinant(identity.get()), 1.0);
    // The calculator counts the intermediate matrices it still holds. The count has to be back at
    // zero after each operation, or the recursion into smaller matrices has left something behind.
    QCOMPARE(calc.temporaryCount(), 0);
    CalibMatrixPtr adj(calc.adjugate(matrix(2, 2, {1, 2, 3, 4}).get()));
    QVERIFY(adj);
    // For {1, 2, 3, 4} the diagonal is swapped and the other two elements change sign, giving {4,
    // -2, -3, 1}. The comparison has a tolerance because the results are floating point.
    const double expected[4] = {4, -2, -3, 1};
    for (int i = 0; i < 4; ++i)
        QVERIFY(qAbs(adj->at(i / 2, i % 2) - expected[i]) < 1e-12);
    QCOMPARE(calc.temporaryCount(), 0);
}

void TestMultiBatchCalibMath::matrixRefusals()
{
    CalibMatrixCalculator calc;
    // A column of zeros: no inverse, and nothing left allocated (ASan checks).
    QVERIFY(!CalibMatrixPtr(calc.inverse(matrix(3, 3, {1, 0, 2, 3, 0, 4, 5, 0, 6}).get())));
    // The determinant is 1 * 4 - 2 * 2 = 0, and the calculator answers a singular matrix with null
    // for the adjugate as it does for the inverse.
    QVERIFY(!CalibMatrixPtr(calc.adjugate(matrix(2, 2, {1, 2, 2, 4}).get())));
    CalibMatrixPtr notSquare = matrix(2, 3, {});
    // A matrix that is not square is a misuse and throws, unlike a singular one, which gives null.
    // The thrown object is a plain C string, so a handler for std::exception would not catch it.
    // The text is compared in full, so rewording it fails here.
    try {
        calc.inverse(notSquare.get());
        QFAIL("no exception");
    } catch (const char* message) {
        QCOMPARE(QString::fromLatin1(message),
                 QStringLiteral("Parameter exception! The parameter supplied is not square!"));
    }
    using Message = const char*;
    // The alias lets the const that the macro adds apply to the pointer itself; the bare type
    // would not form a valid handler there.
    QVERIFY_EXCEPTION_THROWN(calc.determinant(notSquare.get()), Message);
    // Still zero after two throws, so the exception path must release the intermediates as well.
    QCOMPARE(calc.temporaryCount(), 0);
    // 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32-bit arithmetic. The size has to be checked
    // before the multiplication can wrap, otherwise a huge matrix would get a tiny buffer.
    QVERIFY_EXCEPTION_THROWN(CalibMatrix(0x10000, 0x10000), std::length_error);
}

void TestMultiBatchCalibMath::cctToXyValues_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // 2700 and 1668 K as the Planckian locus of the 1 nm colour-matching
    // functions has them.
    QTest::newRow("6500") << 6500 << 0.31356 << 0.32361;
    QTest::newRow("2700") << 2700 << 0.45986 << 0.41060;
    QTest::newRow("1668") << 1668 << 0.56492 << 0.40278;
    // 1667 K is one kelvin under the lowest accepted row. Out-of-range temperatures are reported
    // only by both coordinates being 0, as the test reads no status.
    QTest::newRow("below") << 1667 << 0.0 << 0.0;
    QTest::newRow("above") << 1000000 << 0.0 << 0.0;
}

void TestMultiBatchCalibMath::cctToXyValues()
{
    QFETCH(int, kelvin);
    QFETCH(double, x);
    QFETCH(double, y);
    // Starting at -1 means the zeros of the out-of-range rows must really be written by the
    // function; untouched outputs would fail the comparison.
    double ox = -1, oy = -1;
    cctToXy(kelvin, ox, oy);
    QVERIFY2(qAbs(ox - x) < 5e-5 && qAbs(oy - y) < 5e-5, qPrintable(QStringLiteral("%1 %2").arg(ox).arg(oy)));
}

void TestMultiBatchCalibMath::robertsonValues_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("cct");
    QTest::addColumn<double>("status");
    // The nearest-point temperatures, to the kelvin.
    QTest::newRow("D65") << 0.3127 << 0.3290 << 6504 << 0.0;
    QTest::newRow("warm") << 0.4476 << 0.4074 << 2855 << 0.0;
    QTest::newRow("cool") << 0.2831 << 0.2971 << 9300 << 0.0;
    // A saturated colour lies too far from the locus to have a colour temperature. The function
    // then returns -1 and sets the temperature to 0, where success returns 0.
    QTest::newRow("red primary") << 0.64 << 0.33 << 0 << -1.0;
}

void TestMultiBatchCalibMath::robertsonValues()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, cct);
    QFETCH(double, status);
    int out = -1;
    QCOMPARE(xyToCctRobertson(x, y, out), status);
    QCOMPARE(out, cct);
}

void TestMultiBatchCalibMath::daylightAndPolynomial()
{
    double x = 0, y = 0;
    QVERIFY(calcDaylightXy(6500, x, y));
    QVERIFY(qAbs(x - 0.31278) < 5e-5 && qAbs(y - 0.32918) < 5e-5);
    QVERIFY(calcDaylightXy(4000, x, y));
    QVERIFY(calcDaylightXy(25000, x, y));
    QVERIFY(!calcDaylightXy(3999, x, y));
    // The 25000 K call left x non-zero, so a zero here shows that the refused call overwrote the
    // earlier result. Both ends of the range, 4000 and 25000, are accepted.
    QCOMPARE(x, 0.0);
    QVERIFY(!calcDaylightXy(25001, x, y));
    QCOMPARE(y, 0.0);
    // For the same D65 point the Robertson search gives 6504, so the two functions are not
    // interchangeable to the kelvin.
    QVERIFY(qAbs(calcCctFromXy(0.3127f, 0.3290f) - 6510) < 1.0);
}

void TestMultiBatchCalibMath::primaryLuminancesUndoTheMix()
{
    double lw, xw, yw;
    // Luminances add up: 900 + 1800 + 300 = 3000. The white y is that sum over the sum of L / y,
    // 3000 / (3000 + 2432.43 + 3750) = 0.32671, so a primary weighs more in the chromaticity the
    // smaller its y is.
    mixPrimariesToWhite(900, 0.69, 0.30, 1800, 0.17, 0.74, 300, 0.13, 0.08, lw, xw, yw);
    QCOMPARE(lw, 3000.0);
    QVERIFY(qAbs(xw - 0.32355) < 5e-5 && qAbs(yw - 0.32671) < 5e-5);
    double l1, l2, l3;
    // Takes the white just mixed and solves for the three luminances, which must come back as the
    // 900, 1800 and 300 that went in.
    calcPrimaryLuminances(l1, 0.69, 0.30, l2, 0.17, 0.74, l3, 0.13, 0.08, lw, xw, yw);
    QVERIFY(qAbs(l1 - 900) < 1e-6 && qAbs(l2 - 1800) < 1e-6 && qAbs(l3 - 300) < 1e-6);
}

void TestMultiBatchCalibMath::classifyChromaticity_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("color");
    QTest::newRow("red") << 0.64f << 0.33f << int(PrimaryRed);
    QTest::newRow("green") << 0.30f << 0.60f << int(PrimaryGreen);
    QTest::newRow("blue") << 0.15f << 0.06f << int(PrimaryBlue);
    QTest::newRow("white point") << 0.33f << 0.33f << int(PrimaryRed);
    // Where the red and blue regions overlap, red wins, so the result depends on the precedence of
    // the regions. Points in no region, such as the gap below, give PrimaryUnknown.
    QTest::newRow("red and blue overlap") << 0.389f << 0.2f << int(PrimaryRed);
    QTest::newRow("green-blue gap") << 0.1f << 0.3f << int(PrimaryUnknown);
    QTest::newRow("outside") << 0.9f << 0.9f << int(PrimaryUnknown);
}

void TestMultiBatchCalibMath::classifyChromaticity()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, color);
    // The leading :: is needed because the slot has the same name as the free function and would
    // hide it.
    QCOMPARE(int(::classifyChromaticity(ChromaPoint{x, y})), color);
}

void TestMultiBatchCalibMath::polygonAndTriangleTests()
{
    QVERIFY(!isPointInPolygon(ChromaPoint{0.5f, 0.3f}, redRegionPolygon(), 0));
    // Near the first corner counts even where the crossings say outside.
    QVERIFY(isPointInPolygon(ChromaPoint{0.330005f, 0.33f}, redRegionPolygon(), 4));
    const std::vector<ChromaPoint> tri{{0, 0}, {1, 0}, {0, 1}};
    // Rotating the corners must not change the area, here half of 1 * 1.
    QCOMPARE(triangleArea(tri[0], tri[1], tri[2]), 0.5);
    QCOMPARE(triangleArea(tri[2], tri[0], tri[1]), 0.5);
    // The border belongs to the triangle: a corner counts as inside, and so does (0.5, 0.5), which
    // lies exactly on the long side where x + y = 1. (0.6, 0.6) has x + y = 1.2 and is outside.
    QVERIFY(isPointInTriangle(tri[1], tri));
    QVERIFY(isPointInTriangle(ChromaPoint{0.5f, 0.5f}, tri));
    QVERIFY(!isPointInTriangle(ChromaPoint{0.6f, 0.6f}, tri));
    GamutColorTriangle outer, inner;
    outer.trianglePoint().setRedPos({0.7f, 0.3f});
    outer.trianglePoint().setGreenPos({0.2f, 0.7f});
    outer.trianglePoint().setBluePos({0.15f, 0.05f});
    inner.trianglePoint().setRedPos({0.9f, 0.3f});
    inner.trianglePoint().setGreenPos({0.3f, 0.5f});
    inner.trianglePoint().setBluePos({0.2f, 0.1f});
    // Only the inner red corner (0.9, 0.3) lies outside the outer triangle, so the answer hinges
    // on the third argument: 7 and 1 let that corner pass, 3 does not. In the name checks below, 7
    // reads as red and 3 as unknown.
    QVERIFY(isTriangleInsideTriangle(outer, inner, 7));
    QVERIFY(!isTriangleInsideTriangle(outer, inner, 3));
    QVERIFY(isTriangleInsideTriangle(outer, inner, 1));
    QCOMPARE(QString::fromStdString(PrimaryColor(3).name()), QStringLiteral("未知"));
    QCOMPARE(QString::fromStdString(PrimaryColor(7).name()), QStringLiteral("红"));
}

void TestMultiBatchCalibMath::commonGamutOfTheExampleTriangles()
{
    const PrimaryTriangle a(ColorSample(PrimaryRed, 300, 0.69, 0.30), ColorSample(PrimaryGreen, 900, 0.17, 0.74),
                            ColorSample(PrimaryBlue, 100, 0.13, 0.08));
    const PrimaryTriangle b(ColorSample(PrimaryRed, 280, 0.64, 0.33), ColorSample(PrimaryGreen, 950, 0.30, 0.60),
                            ColorSample(PrimaryBlue, 110, 0.15, 0.06));
    const PrimaryTriangle common = commonTriangleOfList({a, b});
    // Each common luminance is the smaller of the two: 280 of 300 and 280, 900 of 900 and 950, 100
    // of 100 and 110. They are taken per primary, so they can come from different triangles.
    QCOMPARE(common.red.lum, 280.0);
    QVERIFY(qAbs(common.red.x - 0.64) < 1e-6 && qAbs(common.red.y - 0.33) < 1e-6);
    QCOMPARE(common.green.lum, 900.0);
    QVERIFY(qAbs(common.green.x - 0.30) < 1e-6 && qAbs(common.green.y - 0.60) < 1e-6);
    QCOMPARE(common.blue.lum, 100.0);
    // The blue corner of b falls below the blue-red side of a, so neither blue survives. The
    // common one is where the green-blue side of b crosses that side: 0.06 + 3.6 * 0.00869 and
    // 0.08 + 0.393 * 0.02869 both give about 0.0913. Red and green of b lie inside a and are kept
    // as they are.
    QVERIFY2(qAbs(common.blue.x - 0.15869) < 1e-4 && qAbs(common.blue.y - 0.09127) < 1e-4,
             qPrintable(QStringLiteral("%1 %2").arg(common.blue.x).arg(common.blue.y)));
    QVERIFY(common.name.empty());

    // With identical triangles the matching sides coincide and have no single crossing point, yet
    // the corners and the luminance must come back unchanged.
    const PrimaryTriangle self = intersectTriangles(a, a);
    QVERIFY(qAbs(self.green.x - 0.17) < 1e-6 && qAbs(self.blue.y - 0.08) < 1e-6 && self.red.lum == 300);

    // Through the batch form: the same common gamut.
    GamutMap originals{{0, gamut({300, 0.69, 0.30, 900, 0.17, 0.74, 100, 0.13, 0.08})},
                       {1, gamut({280, 0.64, 0.33, 950, 0.30, 0.60, 110, 0.15, 0.06})}};
    const GamutValues g = calcCommonGamutOfBatches(originals);
    QVERIFY(qAbs(g[7] - 0.15869) < 1e-4 && g[3] == 900);
}

void TestMultiBatchCalibMath::lineIntersectionRefusesParallels()
{
    // Both lines are vertical at x = 0.1, so an x of 0 cannot be a crossing; it is the value that
    // stands for "none".
    const ChromaPoint p = lineIntersection({0.1f, 0}, {0.1f, 1}, {0.1f, 0.2f}, {0.1f, 0.5f});
    QCOMPARE(p.x, 0.0f);
    // Touching end points count as an intersection, and so do collinear segments that overlap, as
    // the next check has from 0.5 to 1.
    QVERIFY(segmentsIntersect({{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}));
    QVERIFY(segmentsIntersect({{0, 0}, {1, 0}}, {{0.5f, 0}, {2, 0}}));
    // The last argument is a fraction of the way, not a distance: 0.5 gives the midpoint (0.5,
    // 0.5). Two equal points have no direction and yield 0, not the point itself.
    const ChromaPoint mid = pointTowards({1, 1}, {0, 0}, 0.5);
    QVERIFY(qAbs(mid.x - 0.5f) < 1e-6f && qAbs(mid.y - 0.5f) < 1e-6f);
    QCOMPARE(pointTowards({1, 1}, {1, 1}, 0.5).x, 0.0f);
}

void TestMultiBatchCalibMath::coefficientChecksAndRelativeMatrix()
{
    const CoefValues identity = CoefValues::identity();
    CoefValues clamped;
    clampCoefMatrix(coefs({-5, 3000, 0, 0, 2047, 0, 0, 0, 2047}), clamped);
    QCOMPARE(clamped, coefs({0, 2047, 0, 0, 2047, 0, 0, 0, 2047}));
    QVERIFY(isCoefMatrixUsable(identity));
    QVERIFY(!isCoefMatrixUsable(coefs({2048, 0, 0, 0, 2047, 0, 0, 0, 2047})));
    QVERIFY(!isCoefMatrixUsable(CoefValues()));
    // On the way to the cards a few units past the range still go; none below 0.
    QVERIFY(isCoefMatrixUsable(coefs({2048, -1, 0, 0, 2047 + CoefRangeTolerance, 0, 0, -CoefRangeTolerance, 2048}),
                               CoefRangeTolerance));
    // The tolerance is inclusive on both sides: 2047 plus it and minus it pass above, while one
    // unit further is refused here and in the next check.
    QVERIFY(!isCoefMatrixUsable(coefs({2048 + CoefRangeTolerance, 0, 0, 0, 2047, 0, 0, 0, 2047}), CoefRangeTolerance));
    QVERIFY(!isCoefMatrixUsable(coefs({2047, 0, 0, 0, 2047, -1 - CoefRangeTolerance, 0, 0, 2047}), CoefRangeTolerance));
    // One good row does not make a matrix usable: the first two rows hold nothing above 0, and the
    // 2047 in the third does not save it.
    QVERIFY(!isCoefMatrixUsable(coefs({-2, 0, 0, -1, 0, 0, 0, 0, 2047}), CoefRangeTolerance));
    // Only negatives are changed, to 0. Values above 2047 such as 2048 and 2051 go out as they
    // are, unlike in clampCoefMatrix, which cuts them to 2047.
    QCOMPARE(coefMatrixToSend(coefs({2048, -1, 0, 0, 2051, 0, 0, -4, 2047})),
             coefs({2048, 0, 0, 0, 2051, 0, 0, 0, 2047}));

    const CoefValues a = coefs({1800, 100, 50, 80, 1900, 60, 40, 70, 1700});
    // 2047 stands for 1.0, so a matrix relative to itself must be the identity exactly, with no
    // unit lost to truncation. A singular first matrix has no relative one and gives the default
    // CoefValues.
    QCOMPARE(calcRelativeCoefMatrix(a, a), identity);
    QCOMPARE(calcRelativeCoefMatrix(CoefValues(), a), CoefValues());
    // R applied after A gives B (to truncation).
    const CoefValues b = coefs({1500, 200, 30, 60, 1700, 90, 20, 100, 1600});
    const CoefValues r = calcRelativeCoefMatrix(a, b);
    // The argument order matters: a is applied first and r after it. The elements of r are whole
    // numbers, so the product may miss b by a few units, hence the margin of 3.
    const CoefValues back = multiplyCoefMatrices(a, r);
    for (int i = 0; i < 9; ++i)
        QVERIFY2(qAbs(back[i] - b[i]) <= 3, qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(back[i]).arg(b[i])));
    // Converting a NaN to int is undefined in C++, so the helper has to give a fixed result of its
    // own. Ordinary values are cut towards zero, -2.9 to -2.
    QCOMPARE(truncToInt(std::numeric_limits<double>::quiet_NaN()), std::numeric_limits<int>::min());
    QCOMPARE(truncToInt(-2.9), -2);
}

void TestMultiBatchCalibMath::kindsAndLimits()
{
    CoefValues c = CoefValues::identity();
    const int v1[3] = {100, 200, 300};
    // Kinds count from 1, so kind 4 is element 3, the first of the second row, and it takes the
    // first of the three values.
    QVERIFY(setCoefByKind(4, v1, c));
    QCOMPARE(c[3], 100);
    const int minus[3] = {0, -1, 0}, over[3] = {0, 2048, 0};
    QVERIFY(!setCoefByKind(2, minus, c));
    QVERIFY(!setCoefByKind(2, over, c));
    QVERIFY(!setCoefByKind(10, v1, c));

    CoefValues s = coefs({0, 0, 0, 300, 0, 0, 500, 0, 0}); // C3 + C6 = 800
    const int sum[3] = {2000, 0, 0};
    // Kind 10 sets the sum of the first column, and the first row absorbs the difference: 2000 -
    // 800 = 1200. It must itself stay within 0..2047, so the sum may run from 800 to 2847; 799
    // would need -1 and 2848 would need 2048.
    QVERIFY(setCoefWithSumByKind(10, sum, s));
    QCOMPARE(s[0], 1200);
    for (int v : {799, 2848}) {
        const int value[3] = {v, 0, 0};
        QVERIFY(!setCoefWithSumByKind(10, value, s));
    }
    for (int v : {800, 2847}) {
        const int value[3] = {v, 0, 0};
        QVERIFY(setCoefWithSumByKind(10, value, s));
    }
    CoefLimits limits;
    // The limits of the sum kinds follow from the current matrix. With the identity the other two
    // elements of each column are 0, which leaves the plain 0..2047.
    calcCoefLimits(CoefValues::identity(), limits);
    for (int k = 10; k <= 12; ++k) {
        QCOMPARE(limits.minOf(k), 0);
        QCOMPARE(limits.maxOf(k), 2047);
    }
    initCoefLimitsWithSums(limits);
    // The general limit of a sum is three full elements, 3 * 2047 = 6141, whatever the current
    // matrix holds.
    QCOMPARE(limits.maxOf(12), 6141);

    CoefValues h = CoefValues::identity();
    const int triple[3] = {1023, 2047, 682};
    // An HSI kind replaces a whole row, here the red one, and leaves the other rows alone. The
    // full 2047 comes back as 2045 because the triple holds whole numbers. Kinds 12 and 22 are
    // refused as not being HSI kinds.
    QVERIFY(setCoefByHsiKind(14, triple, h));
    QCOMPARE(h, coefs({2045, 0, 0, 0, 2047, 0, 0, 0, 2047}));
    QVERIFY(!setCoefByHsiKind(12, triple, h));
    QVERIFY(!setCoefByHsiKind(22, triple, h));
}

void TestMultiBatchCalibMath::hsiConversions_data()
{
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<int>>("triple");
    // The hue is relative to the row's own primary, with 1023 meaning no shift, so pure red in the
    // red row and pure green in the green row give the same triple. The intensity is the mean,
    // 2047 / 3 = 682.
    QTest::newRow("pure red") << 0 << 2047 << 0 << 0 << true << QVector<int>{1023, 2047, 682};
    QTest::newRow("pure green") << 1 << 0 << 2047 << 0 << true << QVector<int>{1023, 2047, 682};
    // Black is a special case of the red row only: it gets a neutral hue with zero saturation and
    // intensity, while the green row refuses it.
    QTest::newRow("black red row") << 0 << 0 << 0 << 0 << true << QVector<int>{1023, 0, 0};
    QTest::newRow("black green row") << 1 << 0 << 0 << 0 << false << QVector<int>{};
    QTest::newRow("out of range") << 0 << 2048 << 0 << 0 << false << QVector<int>{};
}

void TestMultiBatchCalibMath::hsiConversions()
{
    QFETCH(int, primary);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, triple);
    int out[3] = {-1, -1, -1};
    QCOMPARE(coefRowToHsi(primary, r, g, b, out), ok);
    // The triple is compared only on success, so this test makes no promise about the outputs of a
    // refused row.
    if (ok)
        QCOMPARE((QVector<int>{out[0], out[1], out[2]}), triple);
}

void TestMultiBatchCalibMath::hsiRowsBack_data()
{
    QTest::addColumn<int>("primary");
    QTest::addColumn<QVector<int>>("triple");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<int>>("rgb");
    // Zero saturation makes all three channels equal to the intensity.
    QTest::newRow("grey") << 0 << QVector<int>{1023, 0, 1023} << true << QVector<int>{1023, 1023, 1023};
    QTest::newRow("red") << 0 << QVector<int>{1023, 2047, 682} << true << QVector<int>{2045, 0, 0};
    QTest::newRow("green") << 1 << QVector<int>{1023, 2047, 682} << true << QVector<int>{0, 2045, 0};
    // Refused, and the values that would not fit are written all the same.
    QTest::newRow("too bright") << 0 << QVector<int>{1023, 2047, 2047} << false << QVector<int>{6140, 0, 0};
}

void TestMultiBatchCalibMath::hsiRowsBack()
{
    QFETCH(int, primary);
    QFETCH(QVector<int>, triple);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, rgb);
    int r = -1, g = -1, b = -1;
    QCOMPARE(hsiToCoefRow(primary, triple.constData(), r, g, b), ok);
    // Compared after a refusal too, since the row is written even then: 3 * 2047 comes out as
    // 6140. A caller must look at the result before using the row. The extra parentheses keep the
    // commas of the braces from splitting the macro's arguments.
    QCOMPARE((QVector<int>{r, g, b}), rgb);
}

void TestMultiBatchCalibMath::gamutCalculations()
{
    const GamutValues builtIn = builtInPrimaries();
    const CoefValues halfRed = coefs({1023, 0, 0, 0, 2047, 0, 0, 0, 2047});
    const GamutValues shown = applyCoefToGamut(builtIn, halfRed);
    // Half red dims only the red luminance: 900 * 1023 / 2047 = 449.78. No other primary is mixed
    // in, so the chromaticity stays. The reverse calculation below divides instead, 900 * 2047 /
    // 1023 = 1800.88, and gives 0 for a singular matrix.
    QVERIFY(qAbs(shown[0] - 449.78) < 0.01);
    QVERIFY(qAbs(shown[1] - 0.69) < 1e-9 && qAbs(shown[5] - 0.74) < 1e-9);
    const GamutValues original = calcGamutWithoutCoef(builtIn, halfRed);
    QVERIFY(qAbs(original[0] - 1800.88) < 0.01);
    QCOMPARE(calcGamutWithoutCoef(builtIn, CoefValues())[0], 0.0);

    GamutValues target = builtIn;
    target[0] = 450;
    const CoefValues toTarget = calcCoefToTargetGamut(builtIn, target);
    // 450 of 900 is 1023.5 units, truncated to 1023. For the untouched primaries a result just
    // under 2047 is truncated to 2046, so either value is accepted.
    QCOMPARE(toTarget[0], 1023);
    QVERIFY(toTarget[4] == 2046 || toTarget[4] == 2047);
    QVERIFY(toTarget[8] == 2046 || toTarget[8] == 2047);
    for (int i : {1, 2, 3, 5, 6, 7})
        QCOMPARE(toTarget[i], 0);
    const CoefValues self = calcCoefToTargetGamut(builtIn, builtIn);
    QVERIFY(self[0] >= 2046 && self[4] >= 2046 && self[8] >= 2046);
}

void TestMultiBatchCalibMath::targetGamutThresholds_data()
{
    QTest::addColumn<double>("secondRedLum");
    QTest::addColumn<double>("secondRedX");
    QTest::addColumn<double>("expectedLum");
    QTest::addColumn<double>("expectedX");
    // Against a first red of 1000, 949 is more than 5% lower and pulls the target to 950, which is
    // 0.95 * 1000 and not the lower value itself.
    QTest::newRow("5% spread lowers") << 949.0 << 0.690 << 950.0 << 0.690;
    QTest::newRow("under 5% keeps") << 951.0 << 0.690 << 1000.0 << 0.690;
    QTest::newRow("0.002 apart keeps") << 1000.0 << 0.688 << 1000.0 << 0.690;
    // The target moves by 0.003 of the 0.005, leaving 0.002 to the other batch, the separation
    // that the row above tolerates without a move.
    QTest::newRow("0.005 apart moves") << 1000.0 << 0.685 << 1000.0 << 0.687;
}

void TestMultiBatchCalibMath::targetGamutThresholds()
{
    QFETCH(double, secondRedLum);
    QFETCH(double, secondRedX);
    QFETCH(double, expectedLum);
    QFETCH(double, expectedX);
    const GamutValues first = gamut({1000, 0.690, 0.300, 1800, 0.17, 0.74, 300, 0.13, 0.08});
    GamutValues second = first;
    second[0] = secondRedLum;
    second[1] = secondRedX;
    const GamutValues target = calcTargetGamut({{0, first}, {1, second}}, first);
    QVERIFY(qAbs(target[0] - expectedLum) < 1e-9);
    QVERIFY(qAbs(target[1] - expectedX) < 1e-9);
    // Only the red primary differs between the batches, so the green luminance must not move.
    QCOMPARE(target[3], 1800.0);
}

void TestMultiBatchCalibMath::batchRoutines()
{
    const CoefMap identities{{0, CoefValues::identity()}, {1, CoefValues::identity()}};
    int cct = -1;
    QVERIFY(calcBatchColorTemperature(false, {}, identities, identities, cct));
    QCOMPARE(cct, 5932);
    // There is nothing to match with a single batch, so the call fails and also resets the
    // temperature to 0. calcBatchResultCoefs refuses a single batch in the same way below.
    QVERIFY(!calcBatchColorTemperature(false, {}, {{0, CoefValues::identity()}}, {{0, CoefValues::identity()}}, cct));
    QCOMPARE(cct, 0);

    CoefMap out;
    QVERIFY(!calcBatchResultCoefs(false, false, {}, {{0, CoefValues::identity()}}, 0, out));
    QVERIFY(calcBatchResultCoefs(false, false, {}, identities, 0, out));
    QCOMPARE(out.size(), size_t(2));

    // 4000 to 9500 K is accepted with both ends included. Each pass uses a fresh map, so the
    // emptiness check is not affected by an earlier result.
    for (int t : {3999, 9501}) {
        CoefMap adjusted;
        QVERIFY(!calcColorTempAdjustCoefs(false, {}, identities, identities, t, adjusted));
        QVERIFY(adjusted.empty());
    }
    for (int t : {4000, 9500}) {
        CoefMap adjusted;
        QVERIFY(calcColorTempAdjustCoefs(false, {}, identities, identities, t, adjusted));
        QCOMPARE(adjusted.size(), size_t(2));
    }

    // Measured, with a reference: it keeps its coefficients, the other is mapped onto it.
    const GamutMap gamuts{{0, gamut({900, 0.69, 0.30, 1800, 0.17, 0.74, 300, 0.13, 0.08})},
                          {1, gamut({950, 0.68, 0.31, 1750, 0.18, 0.72, 320, 0.135, 0.075})}};
    CoefMap measured;
    QVERIFY(calcBatchResultCoefs(true, true, gamuts, identities, 0, measured));
    QCOMPARE(measured.at(0), CoefValues::identity());
    QVERIFY(measured.at(1) != CoefValues::identity());
    // Without a reference both go to the target gamut, within 0..2047.
    CoefMap common;
    QVERIFY(calcBatchResultCoefs(true, false, gamuts, identities, 0, common));
    for (const auto& entry : common)
        QVERIFY(isCoefMatrixUsable(entry.second));

    GamutMap gamutsOut;
    GamutValues reference;
    QVERIFY(calcBatchGamuts(true, gamuts, identities, identities, gamutsOut, reference));
    // With identity coefficients the reference gamut is that of batch 0 as measured, hence its red
    // luminance of 900.
    QVERIFY(qAbs(reference[0] - 900) < 1e-6);
}

void TestMultiBatchCalibMath::degenerateGamutsGiveNoCoefficients()
{
    const CoefMap identities{{0, CoefValues::identity()}, {1, CoefValues::identity()}};
    // A primary with y = 0 and a singular matrix at measurement: no result
    // at all, rather than black coefficients for the cards.
    const GamutMap zeroY{{0, builtInPrimaries()}, {1, gamut({900, 0.69, 0.0, 1800, 0.17, 0.74, 300, 0.13, 0.08})}};
    CoefMap out;
    QVERIFY(!calcBatchResultCoefs(true, false, zeroY, identities, 0, out));
    QVERIFY(out.empty());
    const CoefMap singular{{0, CoefValues::identity()}, {1, CoefValues()}};
    const GamutMap fine{{0, builtInPrimaries()}, {1, builtInPrimaries()}};
    // The gamuts are fine here, so the singular matrix of batch 1 alone must stop the calculation,
    // both without and with a reference. One bad batch voids the result for the good one as well.
    QVERIFY(!calcBatchResultCoefs(true, false, fine, singular, 0, out));
    QVERIFY(!calcBatchResultCoefs(true, true, fine, singular, 0, out));
    QVERIFY(out.empty());
}

void TestMultiBatchCalibMath::balanceSteps_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("error");
    // Per call: the accept flag; expected result, changed element and its value.
    QTest::addColumn<QVector<int>>("accepts");
    QTest::addColumn<QVector<int>>("results");
    QTest::addColumn<QVector<int>>("elements");
    QTest::addColumn<QVector<int>>("values");
    // An error of 12 is worked off in four steps of 3 in the red row. The fifth call finds nothing
    // left, returns false and changes nothing. An error of 7 goes as 2 + 2 + 2, and the last unit
    // falls to element 3, one row down.
    QTest::newRow("red 12") << 0 << 12 << QVector<int>{1, 1, 1, 1, 1} << QVector<int>{1, 1, 1, 1, 0}
                            << QVector<int>{0, 0, 0, 0, 0} << QVector<int>{1003, 1006, 1009, 1012, 1012};
    QTest::newRow("red 7") << 0 << 7 << QVector<int>{1, 1, 1, 1, 1} << QVector<int>{1, 1, 1, 1, 0}
                           << QVector<int>{0, 0, 0, 3, 3} << QVector<int>{1002, 1004, 1006, 1001, 1001};
    QTest::newRow("green 3") << 1 << 3 << QVector<int>{1, 1, 1, 1} << QVector<int>{1, 1, 1, 0}
                             << QVector<int>{1, 1, 1, 1} << QVector<int>{1001, 1002, 1003, 1003};
    // The red row takes the small step in the green column first.
    QTest::newRow("green 12") << 1 << 12 << QVector<int>{1, 1} << QVector<int>{1, 1} << QVector<int>{1, 1}
                              << QVector<int>{1001, 1002};
    QTest::newRow("red -12") << 0 << -12 << QVector<int>{1, 1} << QVector<int>{1, 1} << QVector<int>{0, 0}
                             << QVector<int>{997, 994};
    // Rejections take each step back and try the next row; the end is the start.
    QTest::newRow("red 12 rejected") << 0 << 12 << QVector<int>{1, 0, 0, 0} << QVector<int>{1, 1, 1, 0}
                                     << QVector<int>{0, 3, 6, 6} << QVector<int>{1003, 1001, 1001, 1000};
}

void TestMultiBatchCalibMath::balanceSteps()
{
    QFETCH(int, channel);
    QFETCH(int, error);
    QFETCH(QVector<int>, accepts);
    QFETCH(QVector<int>, results);
    QFETCH(QVector<int>, elements);
    QFETCH(QVector<int>, values);
    CoefValues current;
    for (int i = 0; i < 9; ++i)
        current[i] = 1000;
    CoefValues target = current;
    target[channel] += error;
    int errors[3];
    // Must come before the first step of a run. The steps get the errors as const and a row reset
    // to -1 each time, so the memory of the last step, needed to take it back, is kept outside
    // these arguments.
    initBalanceStep(errors, current, target);
    QCOMPARE(errors[channel], error);
    CoefValues c = current;
    using Step = bool (*)(const int*, bool, CoefValues&, int&);
    const Step steps[3] = {balanceStepRed, balanceStepGreen, balanceStepBlue};
    for (int call = 0; call < accepts.size(); ++call) {
        int row = -1;
        QCOMPARE(int(steps[channel](errors, accepts.at(call) != 0, c, row)), results.at(call));
        QCOMPARE(c[elements.at(call)], values.at(call));
    }
    // The row is recognised by its text, so renaming it in the data table would silently drop this
    // check.
    if (QByteArray(QTest::currentDataTag()) == "red 12 rejected")
        QCOMPARE(c, current);
}

void TestMultiBatchCalibMath::balanceOutOfRangeTakesTheNextRow()
{
    CoefValues current = CoefValues::identity();
    // At 2046 the red row has one unit of headroom, while an error of 12 asks it for a step of 3.
    // The 2049 would exceed 2047, so the step goes to row 1 instead, where it is only 1: element 3
    // becomes 1 and element 0 stays.
    current[0] = 2046;
    CoefValues target = current;
    target[3] += 12;
    int errors[3];
    initBalanceStep(errors, current, target);
    int row = -1;
    QVERIFY(balanceStepRed(errors, true, current, row));
    QCOMPARE(row, 1);
    QCOMPARE(current[0], 2046);
    QCOMPARE(current[3], 1);
    int same[3];
    // With current equal to target there is no error in either channel, so the first call already
    // returns false.
    initBalanceStep(same, current, current);
    QVERIFY(!balanceStepRed(same, true, current, row));
    QVERIFY(!balanceStepGreen(same, true, current, row));
}

// The maths needs no application object or event loop, so the main function creates none.
QTEST_APPLESS_MAIN(TestMultiBatchCalibMath)
#include "tst_multibatch_calibmath.moc"
