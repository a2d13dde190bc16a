// The colour restore core without hardware: the two card records, the
// conversion matrix and its words, the standard sets and the containment
// tests.
#include "CIEValue.h"
#include "ColorRestoreCalcultor.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutCommonFunction.h"
#include "AddColorRestoreInfo.h"
#include "InherentRGBCIE.h"
#include "RGBCIE.h"
#include "calibmath/CalibMatrix.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
void setValue(CIEValue* v, double x, double y, double lum)
{
    v->setCx(x);
    v->setCy(y);
    v->setLum(lum);
}

// The four points are free, but the luminances are fixed: 100, 300 and 50 for red, green and blue,
// and 450, their sum, for white. Equal points give a set without any area, which the standard sets
// can't supply.
std::unique_ptr<RGBCIE> primaries(double rx, double ry, double gx, double gy, double bx, double by)
{
    auto set = std::make_unique<RGBCIE>();
    setValue(set->getRLed(), rx, ry, 100);
    setValue(set->getGLed(), gx, gy, 300);
    setValue(set->getBLed(), bx, by, 50);
    setValue(set->getWLed(), 0.3127, 0.329, 450);
    return set;
}

// Both standard sets share the same white point and a white luminance of 600, so a matrix between
// them reflects the primaries alone.
std::unique_ptr<RGBCIE> bt709() { return InherentRGBCIE::createBt709RGBCIE(600, 0.3127, 0.329); }
std::unique_ptr<RGBCIE> ntsc() { return InherentRGBCIE::createNtscRGBCIE(600, 0.3127, 0.329); }

// Reads two neighbouring bytes with the accessor's own makeWord, so the byte order stays defined
// in one place. The array must reach at least to offset + 1.
quint16 word(const QByteArray& b, int offset)
{
    // The uchar casts matter where char is signed: a byte of 0xFF would otherwise widen to -1
    // instead of 255.
    return ColourGamutAccessor::makeWord(uchar(b.at(offset)), uchar(b.at(offset + 1)));
}
} // namespace

// Qt Test runs each slot that has a _data partner once per row. The class has no members and every
// test builds its own records, so the tests depend on no order among themselves.
class TestColourRestore : public QObject
{
    Q_OBJECT

private slots:
    void newInfoBuildsDefaultRecord();
    void fieldConversions_data();
    void fieldConversions();
    void targetKindRoundTrip_data();
    void targetKindRoundTrip();
    void badSignatureChangesNothing();
    void matrixAndEnableRecord();
    void coefficientMatrixNtscToBt709();
    void equalSetsGiveIdentity();
    void degenerateSetsGiveNoMatrix_data();
    void degenerateSetsGiveNoMatrix();
    void coefficientWords_data();
    void coefficientWords();
    void standardSets();
    void containment_data();
    void containment();
    void whiteInside_data();
    void whiteInside();
    void deleteAllFreesRecords();
};

void TestColourRestore::newInfoBuildsDefaultRecord()
{
    ColorRestoreInfo info;
    const QByteArray bytes = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    // The slices checked below cover the whole record without a gap: 4 + 12 + 48 + 192 = 256
    // bytes. The zero stretch from 16 to 63 includes the CIE words, and the coefficients start at
    // 64.
    QCOMPARE(bytes.size(), 256);
    QCOMPARE(bytes.left(4), QByteArray("\x47\x63\x09\x6D", 4));
    QCOMPARE(bytes.mid(4, 12), QByteArray(12, char(0xFF)));
    QCOMPARE(bytes.mid(16, 48), QByteArray(48, char(0x00)));
    QCOMPARE(bytes.mid(64), QByteArray(192, char(0xFF)));
    // A null record gives an empty array, not a default record of 256 bytes.
    QVERIFY(ColourGamutAccessor::buildColorRestoreInfoData(nullptr).isEmpty());
}

// Chromaticities are written in steps of 0.0001 and luminances in steps of 0.1, both as 16-bit
// words. The written column is the raw word, and readBack is what parsing that word returns, so it
// shows the loss through rounding or clamping.
void TestColourRestore::fieldConversions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("luminance");
    QTest::addColumn<int>("written");
    QTest::addColumn<double>("readBack");
    QTest::newRow("x 0.64") << 0.64 << false << 6400 << 0.64;
    // In double arithmetic 0.57 * 10000 lands just below 5700, so cutting instead of rounding
    // would store 5699.
    QTest::newRow("x 0.57 rounds, no lost unit") << 0.57 << false << 5700 << 0.57;
    QTest::newRow("Y 500") << 500.0 << true << 5000 << 500.0;
    QTest::newRow("Y 123.45 to nearest") << 123.45 << true << 1235 << 123.5;
    // 7000 would need the word 70000. It stops at 65535, which reads back as 6553.5, rather than
    // wrapping to a small value.
    QTest::newRow("Y 7000 clamps") << 7000.0 << true << 65535 << 6553.5;
    QTest::newRow("negative x clamps") << -0.1 << false << 0 << 0.0;
    QTest::newRow("NaN luminance") << std::numeric_limits<double>::quiet_NaN() << true << 0 << 0.0;
}

void TestColourRestore::fieldConversions()
{
    QFETCH(double, value);
    QFETCH(bool, luminance);
    QFETCH(int, written);
    QFETCH(double, readBack);
    ColorRestoreInfo info;
    CIEValue* red = info.getOriganalCIE()->getRLed();
    if (luminance)
        red->storeLum(value);
    else
        red->storeCx(value);
    const QByteArray bytes = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    // The original set's red x sits at offset 16 and its red luminance at offset 32.
    QCOMPARE(int(word(bytes, luminance ? 32 : 16)), written);

    ColourGamutAccessor accessor(nullptr);
    accessor.parseColorRestoreInfo(bytes);
    const CIEValue* back = accessor.colorRestoreInfo()->getOriganalCIE()->getRLed();
    QCOMPARE(luminance ? back->Lum() : back->Cx(), readBack);
    // Clamped and NaN inputs still make a valid record, because validity here follows from the
    // parse and not from the values.
    QVERIFY(accessor.colorRestoreInfo()->isDataValid());
}

// The byte is one less than the kind for 1 and 2, and 0xFF for the others. Kind 3 therefore
// doesn't survive the round trip: it is written as 0xFF and comes back as 0, the same as custom.
void TestColourRestore::targetKindRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("back");
    QTest::newRow("custom") << 0 << 0xFF << 0;
    QTest::newRow("PAL") << 1 << 0x00 << 1;
    QTest::newRow("NTSC") << 2 << 0x01 << 2;
    QTest::newRow("3") << 3 << 0xFF << 0;
}

void TestColourRestore::targetKindRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(int, byte);
    QFETCH(int, back);
    ColorRestoreInfo info;
    info.setTagetType(kind);
    const QByteArray bytes = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    QCOMPARE(int(uchar(bytes.at(4))), byte);
    ColourGamutAccessor accessor(nullptr);
    // The kind starts at 7, which no row expects, so a parse that left the field untouched would
    // fail, also in the rows that expect 0.
    accessor.colorRestoreInfo()->setTagetType(7);
    accessor.parseColorRestoreInfo(bytes);
    QCOMPARE(accessor.colorRestoreInfo()->getTagetType(), back);
}

void TestColourRestore::badSignatureChangesNothing()
{
    ColorRestoreInfo info;
    info.getTagetCIE()->getGLed()->setCx(0.3);
    info.setTagetType(2);
    info.setCoefficientWords({1, 2, 3});
    QByteArray bytes = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    ColourGamutAccessor accessor(nullptr);
    accessor.setColorRestoreInfo(&info);
    // Validity is set beforehand so that its fall to false can be seen. A rejected record clears
    // this flag but leaves the values held before.
    accessor.colorRestoreInfo()->setDataValid(true);
    ColorRestoreInfo other;
    other.getTagetCIE()->getGLed()->setCx(0.5);
    QByteArray foreign = ColourGamutAccessor::buildColorRestoreInfoData(&other);
    // One changed signature byte, 0x09 to 0x08, is enough to have the record refused. Its green x
    // of 0.5 must then not replace the held 0.3.
    foreign[2] = 0x08;
    accessor.parseColorRestoreInfo(foreign);
    ColorRestoreInfo* held = accessor.colorRestoreInfo();
    QVERIFY(!held->isDataValid());
    QCOMPARE(held->getTagetCIE()->getGLed()->Cx(), 0.3);
    QCOMPARE(held->getTagetType(), 2);
    QCOMPARE(held->getCoefficientWords(), (QList<quint16>{1, 2, 3}));
    // A short record with the signature reads its missing bytes as 0.
    accessor.parseColorRestoreInfo(bytes.left(20));
    QVERIFY(held->isDataValid());
    QCOMPARE(held->getTagetCIE()->getGLed()->Cx(), 0.0);
}

void TestColourRestore::matrixAndEnableRecord()
{
    ColorRestoreInfo info;
    // Sixteen words carry the 3 x 3 matrix in rows of four: indexes 0 to 2, 4 to 6 and 8 to 10 are
    // coefficients, and the rest is padding.
    QList<quint16> words{256, 0xFFE7, 3, 0, 4, 256, 6, 0, 7, 8, 256, 0, 0, 0, 0, 0};
    info.setCoefficientWords(words);
    const QByteArray on = ColourGamutAccessor::buildMatrixAndEnableRecord(&info, true);
    const QByteArray off = ColourGamutAccessor::buildMatrixAndEnableRecord(&info, false);
    // The first byte is the switch, 0x02 for on and 0xFF for off. The nine coefficients follow
    // without padding, each as its low byte: 256 gives 00, 0xFFE7 gives e7, 3 gives 03, and the
    // zero at index 3 is skipped. fromHex ignores the space.
    QCOMPARE(on, QByteArray::fromHex("0200e70304000607 0800"));
    QCOMPARE(off.mid(1), on.mid(1));
    QCOMPARE(uchar(off.at(0)), uchar(0xFF));
    const QByteArray record = ColourGamutAccessor::buildColorRestoreInfoData(&info);
    // The full record keeps both bytes of each word, low byte first: 256 becomes 00 01 and 0xFFE7
    // becomes e7 ff.
    QCOMPARE(record.mid(64, 4), QByteArray::fromHex("0001e7ff"));
    // Fewer words leave the rest at 0xFF.
    info.setCoefficientWords({1, 2});
    QCOMPARE(ColourGamutAccessor::buildMatrixAndEnableRecord(&info, true), QByteArray::fromHex("020102ffffffffffffff"));
}

void TestColourRestore::coefficientMatrixNtscToBt709()
{
    const auto original = ntsc();
    const auto target = bt709();
    // The three luminances of each set add up to the white's 600: 173.80 + 363.38 + 62.82, and
    // 127.58 + 429.10 + 43.32. QCOMPARE allows doubles only a tiny relative difference, so the
    // sets must hold values already rounded to two decimals.
    QCOMPARE(original->getRLed()->Lum(), 173.80);
    QCOMPARE(original->getGLed()->Lum(), 363.38);
    QCOMPARE(original->getBLed()->Lum(), 62.82);
    QCOMPARE(target->getRLed()->Lum(), 127.58);
    QCOMPARE(target->getGLed()->Lum(), 429.10);
    QCOMPARE(target->getBLed()->Lum(), 43.32);
    const auto c = ColorRestoreCalcultor::calcCoefMatrix(original.get(), target.get());
    QVERIFY(c);
    // Each row adds up to 1.0000, a quick check when these numbers have to be worked out again.
    const double expected[3][3] = {{0.6902, 0.2764, 0.0334}, {0.0179, 1.0405, -0.0584}, {0.0177, 0.0472, 0.9351}};
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 3; ++n)
            QCOMPARE(ColorRestoreCalcultor::roundToFourDecimals(c->at(m, n)), expected[m][n]);
    QCOMPARE(ColorRestoreCalcultor::roundToFourDecimals(0.123456), 0.1235);
}

void TestColourRestore::equalSetsGiveIdentity()
{
    const auto set = bt709();
    // A white luminance of 0 must not prevent the matrix, unlike a primary's luminance of 0, which
    // does.
    set->getWLed()->storeLum(0);
    const auto c = ColorRestoreCalcultor::calcCoefMatrix(set.get(), set.get());
    QVERIFY(c);
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 3; ++n)
            QVERIFY(std::fabs(c->at(m, n) - (m == n ? 1.0 : 0.0)) < 1e-9);
    // Coefficients are cut, not rounded, when they become words, so a diagonal value noticeably
    // below 1.0 would show up here as 255.
    QCOMPARE(ColorRestoreCalcultor::coefficientWords(*c),
             (QList<quint16>{256, 0, 0, 0, 0, 256, 0, 0, 0, 0, 256, 0, 0, 0, 0, 0}));
}

// Each fault leaves the primaries without a usable conversion: a y of 0 can't be divided by, and
// points on one line or without light give a matrix that has no inverse.
void TestColourRestore::degenerateSetsGiveNoMatrix_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("all zero (a fresh record)") << 0;
    QTest::newRow("y of 0") << 1;
    QTest::newRow("luminance 0") << 2;
    QTest::newRow("primaries on one line") << 3;
    QTest::newRow("NaN") << 4;
}

void TestColourRestore::degenerateSetsGiveNoMatrix()
{
    QFETCH(int, fault);
    auto original = bt709();
    const auto target = bt709();
    switch (fault) {
    case 0:
        original = std::make_unique<RGBCIE>();
        break;
    case 1:
        original->getGLed()->storeCy(0);
        break;
    case 2:
        original->getBLed()->storeLum(0);
        break;
    case 3:
        // All three points lie on the line x = y, so they span no triangle although each is valid
        // by itself.
        setValue(original->getRLed(), 0.2, 0.2, 100);
        setValue(original->getGLed(), 0.3, 0.3, 100);
        setValue(original->getBLed(), 0.4, 0.4, 100);
        break;
    default:
        original->getRLed()->storeCx(std::numeric_limits<double>::quiet_NaN());
        break;
    }
    QVERIFY(!ColorRestoreCalcultor::calcCoefMatrix(original.get(), target.get()));
    // The faulty set is refused in either role, as the original above and as the target here.
    QVERIFY(!ColorRestoreCalcultor::calcCoefMatrix(target.get(), original.get()));
    QVERIFY(!ColorRestoreCalcultor::calcCoefMatrix(nullptr, target.get()));
}

// A word is the coefficient times 256 as a signed 16-bit value. So -0.5 gives -128, stored as
// 65408, and -0.05 gives -12.8, cut to -12 and stored as 0xFFF4. 128 would need 32768, one more
// than fits. A word of -1 in a row means that no words are expected.
void TestColourRestore::coefficientWords_data()
{
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("word");
    QTest::newRow("1.0") << 1.0 << 256;
    QTest::newRow("-0.5") << -0.5 << 65408;
    QTest::newRow("0.999 cut toward zero") << 0.999 << 255;
    QTest::newRow("-0.05") << -0.05 << 0xFFF4;
    QTest::newRow("128 does not fit") << 128.0 << -1;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << -1;
}

void TestColourRestore::coefficientWords()
{
    QFETCH(double, coefficient);
    QFETCH(int, word);
    CalibMatrix m(3, 3);
    m.at(1, 2) = coefficient;
    const QList<quint16> words = ColorRestoreCalcultor::coefficientWords(m);
    if (word < 0) {
        // One coefficient that doesn't fit empties the whole list, so a caller never gets a partly
        // filled matrix.
        QVERIFY(words.isEmpty());
        return;
    }
    QCOMPARE(words.size(), 16);
    // Row 1, column 2 lands at index 1 * 4 + 2 = 6. Index 3 is the padding after the first row and
    // stays 0.
    QCOMPARE(int(words.at(6)), word);
    QCOMPARE(int(words.at(3)), 0);
}

void TestColourRestore::standardSets()
{
    // Only type 2 selects the NTSC primaries. Types 0, 1 and 3 and the unknown -1 all give red x
    // 0.64 and green y 0.6.
    for (int type : {0, 1, 3, -1}) {
        const auto set = InherentRGBCIE::createStandardRGBCIE(type, 600, 0.3127, 0.329);
        QCOMPARE(set->getRLed()->Cx(), 0.64);
        QCOMPARE(set->getGLed()->Cy(), 0.6);
    }
    const auto n = InherentRGBCIE::createStandardRGBCIE(2, 600, 0.3127, 0.329);
    QCOMPARE(n->getRLed()->Cx(), 0.67);
    QCOMPARE(n->getBLed()->Cy(), 0.08);
    QCOMPARE(n->getWLed()->Cx(), 0.3127);
    QCOMPARE(n->getWLed()->Cy(), 0.329);
    QCOMPARE(n->getWLed()->Lum(), 600.0);
}

void TestColourRestore::containment_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inside");
    for (int mode = 0; mode <= 3; ++mode) {
        // The BT.709 blue point lies slightly outside the NTSC triangle. Modes 0 and 1 accept
        // that, while 2 and 3 refuse it.
        QTest::addRow("ntsc/709 mode %d", mode) << "ntsc" << "bt709" << mode << (mode <= 1);
        QTest::addRow("709/ntsc mode %d", mode) << "bt709" << "ntsc" << mode << false;
        QTest::addRow("equal mode %d", mode) << "bt709" << "bt709" << mode << true;
    }
    // Modes outside 0 to 3 skip the comparison, so even a pair that fails in modes 0 to 3 passes.
    // A null target is still refused in such a mode.
    QTest::newRow("mode 4 passes") << "bt709" << "ntsc" << 4 << true;
    QTest::newRow("mode -1 passes") << "bt709" << "ntsc" << -1 << true;
    // These two rows enclose the tolerance of mode 3: a point 0.0002 beyond the edge still counts
    // as inside, one at 0.0003 doesn't.
    QTest::newRow("0.0002 beyond red-green edge") << "bt709" << "edge2" << 3 << true;
    QTest::newRow("0.0003 beyond red-green edge") << "bt709" << "edge3" << 3 << false;
    QTest::newRow("degenerate original") << "point" << "bt709" << 3 << false;
    QTest::newRow("no white in target") << "ntsc" << "nowhite" << 4 << false;
}

void TestColourRestore::containment()
{
    QFETCH(QString, original);
    QFETCH(QString, target);
    QFETCH(int, mode);
    QFETCH(bool, inside);
    const auto make = [](const QString& name) -> std::unique_ptr<RGBCIE> {
        if (name == QLatin1String("ntsc"))
            return ntsc();
        if (name == QLatin1String("point"))
            return primaries(0.3, 0.3, 0.3, 0.3, 0.3, 0.3);
        auto set = bt709();
        if (name.startsWith(QLatin1String("edge"))) {
            // The midpoint of red (0.64, 0.33) - green (0.30, 0.60), moved out along the normal.
            const double d = name == QLatin1String("edge2") ? 0.0002 : 0.0003;
            // The edge runs by (-0.34, 0.27) and is 0.434166 long, so (0.27, 0.34) divided by that
            // length is the outward unit normal. For 0.0002 the point becomes about (0.470124,
            // 0.465157).
            const double nx = 0.27 / 0.434166;
            const double ny = 0.34 / 0.434166;
            // Blue is the corner that moves out over the opposite edge. Red and green stay equal
            // to the original's, so blue alone decides the result.
            set->getBLed()->storeCx(0.47 + nx * d);
            set->getBLed()->storeCy(0.465 + ny * d);
        }
        if (name == QLatin1String("nowhite"))
            set->setWLed(nullptr);
        return set;
    };
    auto o = make(original);
    auto t = make(target);
    if (target == QLatin1String("nowhite")) {
        // A set always keeps its four entries: the missing one is a null set.
        QVERIFY(!ColourGamutCommonFunction::isTargetInsideOriginal(o.get(), nullptr, mode));
        return;
    }
    QCOMPARE(ColourGamutCommonFunction::isTargetInsideOriginal(o.get(), t.get(), mode), inside);
}

// The border belongs to the gamut. The tolerance is tighter than for containment: 0.000005 off a
// corner passes, but 0.0001 outside an edge already fails.
void TestColourRestore::whiteInside_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("D65") << 0.3127 << 0.329 << true;
    QTest::newRow("on red") << 0.64 << 0.33 << true;
    QTest::newRow("0.000005 off a corner") << 0.640005 << 0.33 << true;
    QTest::newRow("0.0001 outside an edge") << 0.47 + 0.0001 * 0.27 / 0.434166 << 0.465 + 0.0001 * 0.34 / 0.434166
                                           << false;
    QTest::newRow("far out") << 0.1 << 0.8 << false;
}

void TestColourRestore::whiteInside()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    const auto set = bt709();
    set->getWLed()->storeCx(x);
    set->getWLed()->storeCy(y);
    QCOMPARE(ColourGamutCommonFunction::isWhiteInsideGamut(set.get()), inside);
    QVERIFY(ColourGamutCommonFunction::isWhiteInsideGamut(ntsc().get()));
    // Primaries at one point carry no white.
    const auto point = primaries(0.3127, 0.329, 0.3127, 0.329, 0.3127, 0.329);
    // The white coincides with all three primaries here, so a test of distance alone would accept
    // it. A triangle without area has to be refused regardless.
    QVERIFY(!ColourGamutCommonFunction::isWhiteInsideGamut(point.get()));
    QVERIFY(!ColourGamutCommonFunction::isWhiteInsideGamut(nullptr));
}

void TestColourRestore::deleteAllFreesRecords()
{
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<AddColorRestoreInfo> a = new AddColorRestoreInfo;
    QPointer<AddColorRestoreInfo> b = new AddColorRestoreInfo;
    const QList<AddColorRestoreInfo*> left = ColourGamutCommonFunction::deleteAll({nullptr, a.data(), b.data()});
    QVERIFY(left.isEmpty());
    // No event loop runs between the call and this check, so the records must be deleted directly;
    // a deleteLater would still be pending. The null entry at the head of the list must not stop
    // the two behind it from being freed.
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
    QVERIFY(ColourGamutCommonFunction::deleteAll({}).isEmpty());
}

// The guiless main creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestColourRestore)
#include "tst_colour_restore.moc"
