// The diagram's background image: colours of chromaticities, where the
// spectral locus and the plotting area land, the grid, the marked
// temperatures and the wavelength ticks, probed on rendered images.
#include "CEIAtlasValue.h"
#include "DrawCEIPicture.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

#include <memory>

namespace {

using Image = std::unique_ptr<QImage>;

// Draws one picture and takes ownership of the image the renderer returns. The renderer keeps the
// mapping of its latest drawing with pixels, so pixelOf, chromaticityOf and plottingArea are asked
// after the render call whose size they should describe. Most tests build on this helper: they
// render twice with one switch changed and look with differsNear, or pixel by pixel, at where the
// two pictures part.
Image render(DrawCEIPicture& renderer, int size, bool grid, bool planck, bool waves, const QList<int>& kelvins = {})
{
    return Image(renderer.drawCEIPicture(size, size, grid, planck, waves, kelvins));
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

QPointF locusPoint(int nm)
{
    const CEIAtlasValue atlas;
    const CEIAtlasValue::CEIAtlasCoordinate row = atlas.lsAtlasCoordinate.at(nm - 360);
    const double s = row.xBar + row.yBar + row.zBar;
    return QPointF(row.xBar / s, row.yBar / s);
}

// Whether any pixel within the square of the given half size around p differs.
bool differsNear(const QImage& a, const QImage& b, const QPointF& p, int half)
{
    // The square includes both ends, so a half size of 3 looks at 7 by 7 pixels. Positions outside
    // a are skipped; b isn't asked, so both images must have the same size.
    for (int y = int(p.y()) - half; y <= int(p.y()) + half; ++y) {
        for (int x = int(p.x()) - half; x <= int(p.x()) + half; ++x) {
            if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT
private slots:
    void colourOfChromaticity_data();
    void colourOfChromaticity();
    void plottingAreaOfASmallImage();
    void spectralLocusWhereTheMappingPutsIt_data();
    void spectralLocusWhereTheMappingPutsIt();
    void switchesOffLeaveFieldAndHorseshoe();
    void gridHasNineLinesEachWay();
    void onlyTableTemperaturesAreMarked();
    void wavelengthTicks();
    void annotationSectors_data();
    void annotationSectors();
    void helpers();
    void degenerateSizes();
    void drawnAgainAlike();
};

void TestRender::colourOfChromaticity_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QColor>("expected");
    // The primaries pass through float because the colour system stores them so; the double 0.34
    // would lie 3.6e-9 beside the stored vertex.
    QTest::newRow("red primary") << double(0.625f) << double(0.34f) << QColor(255, 0, 0);
    QTest::newRow("green primary") << double(0.275f) << double(0.605f) << QColor(0, 255, 0);
    QTest::newRow("blue primary") << double(0.15f) << double(0.065f) << QColor(0, 0, 255);
    // This is the colour system's own white, yet the expected colour isn't (255, 255, 255): the
    // largest component is brought to 255 and the others keep their ratio to it.
    QTest::newRow("D65") << 0.3127 << 0.3291 << QColor(162, 238, 255);
    QTest::newRow("0.4, 0.4") << 0.4 << 0.4 << QColor(255, 247, 106);
    QTest::newRow("520 nm, clamped") << 0.0743 << 0.8338 << QColor(0, 255, 0);
}

void TestRender::colourOfChromaticity()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QColor, expected);
    const CEIAtlasValue atlas;
    const QRgb colour = DrawCEIPicture::colourOf(atlas.colorSystem, x, y);
    QCOMPARE(QColor(colour), expected);
    QCOMPARE(qAlpha(colour), 255);
}

void TestRender::plottingAreaOfASmallImage()
{
    DrawCEIPicture renderer;
    const Image image = render(renderer, 100, false, false, false);
    QCOMPARE(image->size(), QSize(100, 100));
    // The margin is a twentieth of the size on each side: 5 pixels of 100, or 22 of 440.
    QCOMPARE(renderer.plottingArea(), QRectF(QPointF(5, 5), QPointF(95, 95)));
    // The window's 0.84 is a float: the corners land within float precision.
    auto near = [](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 1e-4; };
    // The 90 pixels between the margins span 0.84, about 107.1 pixels per unit. Chromaticity y
    // grows upwards and image y downwards, so the largest x and y land at the top right.
    QVERIFY(near(renderer.pixelOf(QPointF(0.84, 0.84)), QPointF(95, 5)));
    QVERIFY(near(renderer.pixelOf(QPointF(0, 0)), QPointF(5, 95)));
    QVERIFY(near(renderer.chromaticityOf(QPointF(95, 5)), QPointF(0.84, 0.84)));
}

void TestRender::spectralLocusWhereTheMappingPutsIt_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("nm");
    QTest::addColumn<QPoint>("outside");
    QTest::newRow("520 nm at 440: above is black") << 440 << 520 << QPoint(0, -4);
    QTest::newRow("520 nm at 512") << 512 << 520 << QPoint(0, -4);
    // 380 nm has the chromaticity (0.1741, 0.0050), which a 440 image puts at about (104.1,
    // 415.7). Four pixels down is row 419, already below the plotting area's edge at 418.
    QTest::newRow("380 nm at 440: below is black") << 440 << 380 << QPoint(0, 4);
    QTest::newRow("380 nm at 440: left is black") << 440 << 380 << QPoint(-4, 0);
    QTest::newRow("380 nm at 512") << 512 << 380 << QPoint(0, 4);
}

void TestRender::spectralLocusWhereTheMappingPutsIt()
{
    QFETCH(int, size);
    QFETCH(int, nm);
    QFETCH(QPoint, outside);
    DrawCEIPicture renderer;
    const Image image = render(renderer, size, false, false, false);
    const QPointF p = renderer.pixelOf(locusPoint(nm));
    // The locus pixel itself, or its neighbour, belongs to the filled horseshoe.
    bool filled = false;
    // Filling may round the edge to either side of the mapped point, so one coloured pixel among
    // the nine is enough.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            filled = filled || !isBlack(image->pixel(int(p.x()) + dx, int(p.y()) + dy));
    }
    QVERIFY2(filled, qPrintable(QStringLiteral("nothing drawn at %1, %2").arg(p.x()).arg(p.y())));
    QVERIFY(isBlack(image->pixel(int(p.x()) + outside.x(), int(p.y()) + outside.y())));
    if (nm == 520) {
        // The top of the horseshoe is the 520 nm row: the first filled pixel
        // of its column lies within a pixel of the mapped point.
        int top = 0;
        // Without grid or labels everything above the horseshoe is black, so the first other pixel
        // is its edge. The height check ends the search in a column with nothing drawn.
        while (top < image->height() && isBlack(image->pixel(int(p.x()), top)))
            ++top;
        QVERIFY2(std::abs(top - p.y()) <= 1.0, qPrintable(QString::number(top) + " vs " + QString::number(p.y())));
        // Two pixels below the edge is inside the fill, still far above the green primary, so red
        // and blue are clamped to 0 as for 520 nm itself.
        QCOMPARE(QColor(image->pixel(int(p.x()), top + 2)), QColor(0, 255, 0));
    }
}

void TestRender::switchesOffLeaveFieldAndHorseshoe()
{
    DrawCEIPicture renderer;
    const Image image = render(renderer, 200, false, false, false);
    const CEIAtlasValue atlas;
    // Every pixel is black or a fill colour: largest component 255, opaque, no red outline left over.
    int filled = 0;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const QRgb p = image->pixel(x, y);
            QCOMPARE(qAlpha(p), 255);
            if (isBlack(p))
                continue;
            ++filled;
            QCOMPARE(std::max({qRed(p), qGreen(p), qBlue(p)}), 255);
            // The pixel's corner is used, not its centre at x + 0.5. The comparison below is
            // exact, so the fill has to take its colour at this same point.
            const QPointF c = renderer.chromaticityOf(QPointF(x, y));
            QCOMPARE(p, DrawCEIPicture::colourOf(atlas.colorSystem, c.x(), c.y()));
        }
    }
    // Keeps the loop from passing on a picture with nothing in it: 5000 of the 40000 pixels must
    // be coloured.
    QVERIFY(filled > 5000);
}

void TestRender::gridHasNineLinesEachWay()
{
    DrawCEIPicture renderer;
    const Image plain = render(renderer, 440, false, false, false);
    const Image grid = render(renderer, 440, true, false, false);
    // Along the row of y = 0.05 and the column of x = 0.05: one run of
    // changed pixels per line, the last at 0.8 (no line at 0.84).
    auto runs = [&](bool alongRow) {
        QList<double> centres;
        // 0.05 lies halfway between the lines at 0 and 0.1. On a grid line the scan would run
        // along it, see every pixel changed and find one long run instead of nine short ones.
        const QPointF at = renderer.pixelOf(QPointF(0.05, 0.05));
        int start = -1;
        double weight = 0, moment = 0;
        for (int i = 0; i < 440; ++i) {
            const int x = alongRow ? i : int(at.x());
            const int y = alongRow ? int(at.y()) : i;
            const bool changed = plain->pixel(x, y) != grid->pixel(x, y);
            if (changed) {
                if (start < 0)
                    start = i;
                // The weight is the change in grey plus 1, so a pixel that changed colour but not
                // grey still counts and the division below never meets 0. Changes of 30 at pixel
                // 21 and 10 at pixel 22 weigh 31 and 11 and give the centre (31 * 21.5 + 11 *
                // 22.5) / 42 = 21.76.
                const double w = std::abs(qGray(grid->pixel(x, y)) - qGray(plain->pixel(x, y))) + 1;
                weight += w;
                moment += w * (i + 0.5);
            } else if (start >= 0) {
                // A run is stored at the first unchanged pixel after it. The line at 0.8 lies near
                // pixel 399, so the last run closes well before the scan ends at 439.
                centres << moment / weight;
                start = -1;
                weight = moment = 0;
            }
        }
        return centres;
    };
    const QList<double> vertical = runs(true);
    QCOMPARE(vertical.size(), 9);
    for (int i = 0; i < 9; ++i)
        QVERIFY(std::abs(vertical[i] - renderer.pixelOf(QPointF(i * 0.1, 0)).x()) < 0.3);
    const QList<double> horizontal = runs(false);
    QCOMPARE(horizontal.size(), 9);
    // The column is scanned from the top, where y is largest, so the first run is the line at 0.8
    // and the last one the line at 0; hence 8 - i.
    for (int i = 0; i < 9; ++i)
        QVERIFY(std::abs(horizontal[8 - i] - renderer.pixelOf(QPointF(0, i * 0.1)).y()) < 0.3);
}

void TestRender::onlyTableTemperaturesAreMarked()
{
    DrawCEIPicture renderer;
    const Image none = render(renderer, 440, false, true, false);
    // All three pictures have the black-body line on and differ in the list of temperatures alone,
    // so a difference between them comes from the marks.
    const Image marked = render(renderer, 440, false, true, false, {6500});
    const Image notInTable = render(renderer, 440, false, true, false, {6600});
    const Image line = render(renderer, 440, false, false, false);
    const QPointF p6500 = renderer.pixelOf(QPointF(0.314, 0.324));
    QVERIFY(differsNear(*none, *marked, p6500, 3));
    QVERIFY(!differsNear(*none, *marked, renderer.pixelOf(QPointF(0.380, 0.377)), 3));
    // 6600 has no row, and the whole picture stays as it was: no mark is interpolated or moved to
    // the nearest row.
    QCOMPARE(*none, *notInTable);
    // The black-body line itself: drawn through the table, here at 4000 K.
    QVERIFY(differsNear(*line, *none, renderer.pixelOf(QPointF(0.380, 0.377)), 1));
}

void TestRender::wavelengthTicks()
{
    DrawCEIPicture renderer;
    const Image plain = render(renderer, 512, false, false, false);
    const Image waves = render(renderer, 512, false, false, true);
    auto outward = [](int nm, double length) {
        // The tick leaves the locus on its outer side.
        const QPointF before = locusPoint(nm - 1), here = locusPoint(nm);
        // The step from the previous wavelength is turned a quarter anticlockwise, from (dx, dy)
        // to (-dy, dx). The locus runs clockwise as the wavelength grows, so this points outwards:
        // at the top a step to the right, (1, 0), gives (0, 1), which is up. Two equal
        // neighbouring points would have no direction.
        const double dx = here.x() - before.x(), dy = here.y() - before.y();
        const double n = std::sqrt(dx * dx + dy * dy);
        return QPointF(here.x() - dy / n * length, here.y() + dx / n * length);
    };
    // 0.0084 is a hundredth of the 0.84 window, about 4.6 pixels in a 512 image: clear of the
    // outline but still on the tick.
    QVERIFY(differsNear(*plain, *waves, renderer.pixelOf(outward(680, 0.0084)), 1));
    QVERIFY(differsNear(*plain, *waves, renderer.pixelOf(outward(520, 0.0084)), 1));
    // 650 nm has no tick. The larger half size makes the claim that nothing changed there
    // stronger.
    QVERIFY(!differsNear(*plain, *waves, renderer.pixelOf(outward(650, 0.0084)), 2));
}

void TestRender::annotationSectors_data()
{
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("sector");
    // From the start (100, 100); image y grows downwards.
    QTest::newRow("right") << QPoint(110, 100) << 0;
    QTest::newRow("up right") << QPoint(110, 90) << 1;
    QTest::newRow("up") << QPoint(100, 90) << 2;
    QTest::newRow("up left") << QPoint(90, 90) << 3;
    QTest::newRow("left") << QPoint(90, 100) << 4;
    QTest::newRow("down left") << QPoint(90, 110) << 5;
    QTest::newRow("down") << QPoint(100, 110) << 6;
    QTest::newRow("down right") << QPoint(110, 110) << 7;
    // The direction is about 354.3 degrees anticlockwise from the right, 7.87 steps of 45, and
    // counts as 8. Right therefore has two numbers, 0 and 8, and code that chooses by sector has
    // to handle both.
    QTest::newRow("right, just below") << QPoint(110, 101) << 8;
}

void TestRender::annotationSectors()
{
    QFETCH(QPoint, end);
    QFETCH(int, sector);
    // The end point comes first and the start second; swapped, each direction would turn into its
    // opposite.
    QCOMPARE(DrawCEIPicture::annotationSector(end.x(), end.y(), 100, 100), sector);
}

void TestRender::helpers()
{
    QCOMPARE(DrawCEIPicture::Clamp(-0.5, 0, 1), 0.0);
    QCOMPARE(DrawCEIPicture::Clamp(1.5, 0, 1), 1.0);
    QCOMPARE(DrawCEIPicture::Clamp(0.25, 0, 1), 0.25);
    // 7 * 3 / 2 is 10.5 and gives 10: a positive result loses its fraction and isn't rounded up.
    QCOMPARE(DrawCEIPicture::mulDiv(7, 3, 2), 10);
    QCOMPARE(DrawCEIPicture::mulDiv(-7, 3, 2), -9);
    // Beyond 32 bits in the product, and a zero divisor.
    QCOMPARE(DrawCEIPicture::mulDiv(100000, 100000, 100000), 100000);
    QCOMPARE(DrawCEIPicture::mulDiv(1, 2, 0), 0);
}

void TestRender::degenerateSizes()
{
    DrawCEIPicture renderer;
    // A normal drawing comes first so that there is a mapping which the drawing without pixels
    // could disturb.
    const Image normal = render(renderer, 100, true, true, true, {6500});
    const QPointF before = renderer.pixelOf(QPointF(0.3, 0.3));
    // No pixels: nothing painted and the mapping stays.
    const Image empty = render(renderer, 0, true, true, true);
    // The renderer still hands back an image object for size 0; it is the QImage inside that is
    // null, so the pointer can be used.
    QVERIFY(empty->isNull());
    QCOMPARE(renderer.pixelOf(QPointF(0.3, 0.3)), before);
    // A plotting area without extent keeps the scale factors; nothing divides by zero.
    const Image tiny = render(renderer, 1, true, true, true, {6500});
    QCOMPARE(tiny->size(), QSize(1, 1));
    QVERIFY(std::isfinite(renderer.pixelOf(QPointF(0.3, 0.3)).x()));
}

// A size drawn before is taken from what was drawn then: the same pixels
// and the same mapping as a first drawing, whatever was drawn in between.
void TestRender::drawnAgainAlike()
{
    DrawCEIPicture first;
    const Image drawn = render(first, 173, true, true, true, {3000, 6500});
    const Image bare = render(first, 173, false, false, false);
    DrawCEIPicture second;
    // Another size and other switches come in between, so a mapping or picture left over from this
    // drawing would show in the next one.
    const Image other = render(second, 91, true, false, true);
    const Image again = render(second, 173, true, true, true, {3000, 6500});
    QCOMPARE(again->size(), drawn->size());
    QVERIFY(*again == *drawn);
    QVERIFY(*render(second, 173, false, false, false) == *bare);
    // If the switches were ignored when an earlier drawing is taken up again, bare and drawn would
    // be one picture and the two checks above could pass for the wrong reason.
    QVERIFY(*bare != *drawn);
    QCOMPARE(other->size(), QSize(91, 91));
    // The latest drawing of both renderers is 173 wide. A second renderer that took up the picture
    // but kept the mapping of size 91 would fail here.
    QCOMPARE(second.pixelOf(QPointF(0.3, 0.3)), first.pixelOf(QPointF(0.3, 0.3)));
    QCOMPARE(second.plottingArea(), first.plottingArea());
}

QTEST_MAIN(TestRender)
#include "tst_chromaplot_render.moc"
