// The arithmetic of the PIP canvas and the overview as tables: canvas sizes,
// clamps and the loaded-window fit, border resizes, preset refusals, zoom
// steps, opacity, labels, the overview's geometry and the splice layouts.

#include "KRelayLayoutRules.h"
#include "WindowFrameGeometry.h"

#include <QtTest>

using namespace krelay;

namespace R = KRelayLayoutRules;

// Each function ending in _data fills a table, and the function without the ending runs once per
// row. QFETCH finds a column by name at run time, so names and types have to match in both.
class TestKRelayLayoutRules : public QObject
{
    Q_OBJECT

private slots:
    void canvasSize_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("resW");
        QTest::addColumn<int>("resH");
        QTest::addColumn<double>("screenW");
        QTest::addColumn<double>("screenH");
        QTest::addColumn<QSize>("expected");
        // Online the device's resolution decides; the 800 x 600 screen is there to be ignored.
        QTest::newRow("online 1920x1080") << true << 1920 << 1080 << 800.0 << 600.0 << QSize(1920, 1080);
        QTest::newRow("online 3840x2160") << true << 3840 << 2160 << 0.0 << 0.0 << QSize(3840, 2160);
        // Each side is raised on its own to the smallest window, 128 wide and 64 high.
        QTest::newRow("online 100x50 raised") << true << 100 << 50 << 0.0 << 0.0 << QSize(128, 64);
        // Offline it is the other way round: the resolution is ignored and the screen size is cut,
        // not rounded.
        QTest::newRow("offline screen cut") << false << 3840 << 2160 << 1920.5 << 1080.0 << QSize(1920, 1080);
        // 128 is above the least height of 64, so it stays.
        QTest::newRow("offline default 128x128") << false << 0 << 0 << 128.0 << 128.0 << QSize(128, 128);
        QTest::newRow("offline negative") << false << 0 << 0 << -1.0 << -1.0 << QSize(128, 64);
    }
    void canvasSize()
    {
        QFETCH(bool, online);
        QFETCH(int, resW);
        QFETCH(int, resH);
        QFETCH(double, screenW);
        QFETCH(double, screenH);
        QFETCH(QSize, expected);
        QCOMPARE(R::canvasSize(online, resW, resH, screenW, screenH), expected);
    }

    void clampAndFit_data()
    {
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<QPointF>("clamped");
        QTest::addColumn<QRectF>("fitted");
        // The bounds belong to the table's arithmetic; the test function builds its own.
        const QSizeF b(1920, 1080);
        Q_UNUSED(b)
        QTest::newRow("inside") << QRectF(100, 100, 300, 200) << QPointF(100, 100) << QRectF(100, 100, 300, 200);
        QTest::newRow("left top out") << QRectF(-5, -7, 300, 200) << QPointF(0, 0) << QRectF(0, 0, 300, 200);
        // The furthest position that still fits is 1920 - 300 = 1620 and 1080 - 200 = 880. The
        // size does not change.
        QTest::newRow("right bottom out") << QRectF(1800, 1000, 300, 200) << QPointF(1620, 880)
                                          << QRectF(1620, 880, 300, 200);
        // The item's own clamp lets a too wide rectangle end left of 0; a
        // loaded window is shrunk first so no negative offset reaches a record.
        QTest::newRow("wider than canvas") << QRectF(0, 0, 2000, 200) << QPointF(-80, 0) << QRectF(0, 0, 1920, 200);
        // Each side fits on its own, so only the position moves: 1920 - 1100 = 820.
        QTest::newRow("X 900 width 1100") << QRectF(900, 0, 1100, 1080) << QPointF(820, 0)
                                          << QRectF(820, 0, 1100, 1080);
        // The plain clamp gives 1920 - 4000 = -2080 and 1080 - 3000 = -1920. The fit cuts the size
        // to the canvas first, which leaves 0, 0 as the only position.
        QTest::newRow("larger both ways") << QRectF(50, 50, 4000, 3000) << QPointF(-2080, -1920)
                                          << QRectF(0, 0, 1920, 1080);
    }
    void clampAndFit()
    {
        QFETCH(QRectF, window);
        QFETCH(QPointF, clamped);
        QFETCH(QRectF, fitted);
        const QSizeF bounds(1920, 1080);
        // Both functions get the same window, so each row shows where the plain clamp and the fit
        // part ways.
        QCOMPARE(R::clampPosition(window.topLeft(), window.size(), bounds), clamped);
        QCOMPARE(R::fitWindow(window, bounds), fitted);
    }

    void resize_data()
    {
        // Regions run clockwise from the top-left corner: 0 is that corner, 1 the top edge, 3 the
        // right, 4 the bottom-right corner, 5 the bottom and 7 the left. 8 stands for no border.
        QTest::addColumn<int>("region");
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("expected");
        // The pointer would leave a width of 150 - 100 = 50, which is raised to 128. The left edge
        // stays.
        QTest::newRow("right edge to 150: minimum") << 3 << QRectF(100, 100, 300, 200) << QPointF(150, 150)
                                                    << QRectF(100, 100, 128, 200);
        // The pointer is held at 0, 0 while the right edge at 400 and the bottom at 300 stay, so
        // the window grows to 400 x 300.
        QTest::newRow("top-left beyond origin") << 0 << QRectF(100, 100, 300, 200) << QPointF(-30, -20)
                                                << QRectF(0, 0, 400, 300);
        // The bottom edge stops at 1080, leaving 1080 - 100 = 980.
        QTest::newRow("bottom past canvas") << 5 << QRectF(100, 100, 300, 200) << QPointF(200, 5000)
                                            << QRectF(100, 100, 300, 980);
        // When the left edge is dragged, the right one at 400 is fixed. A width of 10 is raised to
        // 128, so x becomes 400 - 128 = 272 and not the pointer's 390.
        QTest::newRow("left under minimum keeps right") << 7 << QRectF(100, 100, 300, 200) << QPointF(390, 150)
                                                        << QRectF(272, 100, 128, 200);
        // The same rule upright: the bottom stays at 300 and y becomes 300 - 64 = 236.
        QTest::newRow("top under minimum keeps bottom") << 1 << QRectF(100, 100, 300, 200) << QPointF(150, 290)
                                                        << QRectF(100, 236, 300, 64);
        QTest::newRow("bottom-right grows") << 4 << QRectF(100, 100, 300, 200) << QPointF(700, 500)
                                            << QRectF(100, 100, 600, 400);
        QTest::newRow("no region unchanged") << 8 << QRectF(100, 100, 300, 200) << QPointF(700, 500)
                                             << QRectF(100, 100, 300, 200);
    }
    void resize()
    {
        QFETCH(int, region);
        QFETCH(QRectF, start);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, expected);
        // The frame knows the window's size, the canvas and the least size, but not the position,
        // so the start corner is passed with the pointer.
        WindowFrameGeometry frame(start.size(), QSizeF(1920, 1080), QSizeF(128, 64));
        frame.setCursorRegion(region);
        QCOMPARE(frame.calculateResizeRect(start.topLeft(), pointer), expected);
    }

    void handles_data()
    {
        // Points are relative to the window's own top-left corner, here in a window of 300 x 200.
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("region");
        QTest::newRow("corner") << QPointF(3, 3) << 0;
        // 7 pixels from the edge still counts as border while 9, in the last row, does not. Near a
        // corner the corner wins over the edge.
        QTest::newRow("top band") << QPointF(150, 7) << 1;
        QTest::newRow("right band") << QPointF(295, 100) << 3;
        QTest::newRow("bottom-right") << QPointF(299, 199) << 4;
        QTest::newRow("inside moves") << QPointF(150, 100) << 8;
        QTest::newRow("just past band") << QPointF(150, 9) << 8;
    }
    void handles()
    {
        QFETCH(QPointF, point);
        QFETCH(int, region);
        WindowFrameGeometry frame(QSizeF(300, 200), QSizeF(1920, 1080), QSizeF(128, 64));
        frame.checkCursorRegion(point);
        QCOMPARE(frame.getCursorRegion(), region);
    }

    void presets_data()
    {
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QString>("refused"); // presets refused, as digits
        // A canvas without a size refuses every preset.
        QTest::newRow("before any device") << QSizeF(-1, -1) << QString("1234567");
        // Preset 7 needs a width of 256 and preset 6 a height of 128, each twice the smallest
        // window's side. This canvas has just one of each.
        QTest::newRow("128x64 (100x50 raised)") << QSizeF(128, 64) << QString("67");
        // This row and the three after it stand directly on either side of the two limits.
        QTest::newRow("width 255") << QSizeF(255, 1080) << QString("7");
        QTest::newRow("width 256") << QSizeF(256, 1080) << QString();
        QTest::newRow("height 127") << QSizeF(1920, 127) << QString("6");
        QTest::newRow("height 128") << QSizeF(1920, 128) << QString();
        QTest::newRow("1920x1080") << QSizeF(1920, 1080) << QString();
    }
    void presets()
    {
        QFETCH(QSizeF, canvas);
        QFETCH(QString, refused);
        // Collecting the refused numbers in one string checks all seven presets at once and shows
        // in a failure which one differs.
        QString got;
        for (int p = 1; p <= 7; ++p)
            if (R::presetRefused(p, canvas))
                got += QString::number(p);
        QCOMPARE(got, refused);
        // A number outside the presets is refused even on a large canvas.
        QVERIFY(R::presetRefused(0, QSizeF(1920, 1080)));
        QCOMPARE(R::presetName(7), QStringLiteral("水平分布"));
        QCOMPARE(R::presetName(5), QStringLiteral("居中"));
    }

    void zoom()
    {
        // Refused only past the limit: from exactly 0.2 one more step goes.
        QCOMPARE(R::zoomOut(0.2, 5), 0.2 - 0.05);
        QVERIFY(!R::canZoomOut(R::zoomOut(0.2, 5)));
        // Below the limit the factor comes back unchanged, which is how a caller sees the refusal.
        QCOMPARE(R::zoomOut(0.15, 5), 0.15);
        QVERIFY(R::canZoomOut(0.2));
        QVERIFY(R::canZoomIn(5.0));
        QVERIFY(!R::canZoomIn(5.01));
        QCOMPARE(R::zoomIn(5.01, 2), 5.01);
        // Zero or negative steps change nothing, so a zoom out can never turn into a zoom in.
        QCOMPARE(R::zoomIn(1.0, 0), 1.0);
        QCOMPARE(R::zoomOut(1.0, -2), 1.0);
        // Forty tool-bar steps from 1.0: the last lands just below 0.2 in
        // floating point and the next is refused.
        double f = 1.0;
        int taken = 0;
        // 60 is only a bound that keeps the loop finite; the refusal is expected to end it after
        // 40 steps, as 1.0 - 40 * 0.02 is 0.2.
        for (int i = 0; i < 60; ++i) {
            const double next = R::zoomOut(f, 2);
            if (next == f)
                break;
            f = next;
            ++taken;
        }
        QCOMPARE(taken, 40);
        QVERIFY(f < 0.2 && f > 0.1999);
        // The same sum without zoomOut() shows that the value just under 0.2 comes from the
        // repeated subtraction itself.
        double forty = 1.0;
        for (int i = 0; i < 40; ++i)
            forty -= 0.02;
        QVERIFY(forty < 0.2 && forty > 0.1999);
        QVERIFY(!R::canZoomOut(forty));
    }

    void opacity_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<double>("opacity");
        QTest::newRow("opaque") << 0 << 1.0;
        // Opacity is 1 - t / 15, so 3 gives 1 - 0.2 = 0.8.
        QTest::newRow("3") << 3 << 0.8;
        QTest::newRow("invisible") << 15 << 0.0;
        QTest::newRow("7") << 7 << 1.0 - 7 / 15.0;
    }
    void opacity()
    {
        QFETCH(int, transparency);
        QFETCH(double, opacity);
        // A fixed tolerance is used because a relative comparison of doubles is of no use when the
        // expected value is 0.
        QVERIFY(qAbs(R::opacityOf(transparency) - opacity) < 1e-12);
        // Every value has to survive the way there and back. For 7 the division is not exact, so
        // cutting instead of rounding could return 6.
        QCOMPARE(R::transparencyOf(R::opacityOf(transparency)), transparency);
    }

    void label()
    {
        QCOMPARE(R::windowLabel(QStringLiteral("主屏幕"), 500, 400), QStringLiteral("主屏幕(500*400)"));
        // Fractions are cut, not rounded: 300.7 is shown as 300.
        QCOMPARE(R::windowLabel(QStringLiteral("V"), 300.7, 200.2), QStringLiteral("V(300*200)"));
    }

    void preview()
    {
        // First device: a 620 x 930 scene; a view 800 wide gives a 780-wide item at x -80.
        const QRectF first = R::previewItemRect(QSizeF(620, 930), 640);
        QCOMPARE(first, QRectF(0, 0, 620, 930));
        // A wider item is centred on the scene: (620 - 780) / 2 = -80. With a view of 801 the half
        // pixel is kept.
        QCOMPARE(R::previewItemRect(QSizeF(620, 930), 800), QRectF(-80, 0, 780, 930));
        QCOMPARE(R::previewItemRect(QSizeF(620, 930), 801).x(), -80.5);
        // Picture 90 % of the item, aspect kept, at most 400 high.
        QCOMPARE(R::previewPictureRect(620, QSize(240, 120)), QRect(31, 50, 558, 279));
        // At 558 wide this upright picture would be 1116 high, so the limit of 400 applies. The
        // name and description are then placed from the limited rectangle.
        const QRect tall = R::previewPictureRect(620, QSize(100, 200));
        QCOMPARE(tall.height(), 400);
        QCOMPARE(R::previewNameRect(tall, 18).y(), 499);
        QCOMPARE(R::previewDescRect(tall, 18, 930), QRect(tall.x(), 541, tall.width(), 930 - 400 - 18 - 94));
        // A picture without a size gives an empty rectangle.
        QCOMPARE(R::previewPictureRect(620, QSize()), QRect());
    }

    void arrangementsOffered_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<QStringList>("captions");
        // The first number of a caption is the rows and the second the columns. The order matters,
        // because a row in this list stands for an arrangement number.
        QTest::newRow("4") << 4 << QStringList{"2x2", "4x1", "1x4"};
        QTest::newRow("2") << 2 << QStringList{"2x1", "1x2"};
        QTest::newRow("3") << 3 << QStringList{"1x3", "3x1"};
        QTest::newRow("1") << 1 << QStringList{};
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("5") << 5 << QStringList{};
        QTest::newRow("6") << 6 << QStringList{};
    }
    void arrangementsOffered()
    {
        QFETCH(int, parts);
        QFETCH(QStringList, captions);
        QStringList got;
        for (int i : R::arrangementsFor(parts))
            got << R::arrangementCaption(i);
        QCOMPARE(got, captions);
    }

    void arrange_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<QList<QRect>>("parts");
        QTest::addColumn<QList<QRect>>("placed");
        QTest::addColumn<QSize>("total");
        const QRect p(0, 0, 1920, 1080);
        // Parts are placed in reading order: the second to the right of the first, the third below
        // it.
        QTest::newRow("2x2") << 0 << QList<QRect>{p, p, p, p}
                             << QList<QRect>{p, p.translated(1920, 0), p.translated(0, 1080), p.translated(1920, 1080)}
                             << QSize(3840, 2160);
        QTest::newRow("1x4") << 2 << QList<QRect>{p, p, p, p}
                             << QList<QRect>{p, p.translated(1920, 0), p.translated(3840, 0), p.translated(5760, 0)}
                             << QSize(7680, 1080);
        QTest::newRow("4x1") << 1 << QList<QRect>{p, p, p, p}
                             << QList<QRect>{p, p.translated(0, 1080), p.translated(0, 2160), p.translated(0, 3240)}
                             << QSize(1920, 4320);
        // Moving the first part to the origin keeps its right and bottom edges, so it grows: 10 +
        // 1910 = 1920 wide and 20 + 1060 = 1080 high.
        QTest::newRow("2x1 origin set") << 3 << QList<QRect>{QRect(10, 20, 1910, 1060), p}
                                        << QList<QRect>{QRect(0, 0, 1920, 1080), p.translated(0, 1080)}
                                        << QSize(1920, 2160);
        QTest::newRow("1x2") << 4 << QList<QRect>{p, p} << QList<QRect>{p, p.translated(1920, 0)} << QSize(3840, 1080);
        QTest::newRow("1x3") << 5 << QList<QRect>{p, p, p}
                             << QList<QRect>{p, p.translated(1920, 0), p.translated(3840, 0)} << QSize(5760, 1080);
        // Each top is the sum of the heights above: 720, then 720 + 1024 = 1744, and 2824 in
        // total. The total width is the first part's 1280 although the third is wider.
        QTest::newRow("3x1 mixed") << 6 << QList<QRect>{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 1024), p}
                                   << QList<QRect>{QRect(0, 0, 1280, 720), QRect(0, 720, 1280, 1024),
                                                   QRect(0, 1744, 1920, 1080)}
                                   << QSize(1280, 2824);
        // With two of four parts the top row is placed and the total height is 0. The number of
        // parts therefore has to be checked before such a total is stored.
        QTest::newRow("2x2 short list") << 0 << QList<QRect>{p, p} << QList<QRect>{p, p.translated(1920, 0)}
                                        << QSize(3840, 0);
        // An unknown number leaves the parts alone and gives an empty total.
        QTest::newRow("unknown") << 9 << QList<QRect>{p, p} << QList<QRect>{p, p} << QSize(0, 0);
    }
    void arrange()
    {
        QFETCH(int, arrangement);
        QFETCH(QList<QRect>, parts);
        QFETCH(QList<QRect>, placed);
        QFETCH(QSize, total);
        // arrangeParts() moves the rectangles in the list it is given, so this call has to come
        // before the list is compared.
        QCOMPARE(R::arrangeParts(arrangement, parts), total);
        QCOMPARE(parts, placed);
    }

    void reaches()
    {
        // Widths reach every part of a column, heights every part of a row.
        QCOMPARE(R::widthReachesAll(1), true);
        QCOMPARE(R::widthReachesAll(3), true);
        QCOMPARE(R::widthReachesAll(6), true);
        QCOMPARE(R::widthReachesAll(0), false);
        QCOMPARE(R::heightReachesAll(2), true);
        QCOMPARE(R::heightReachesAll(4), true);
        QCOMPARE(R::heightReachesAll(5), true);
        QCOMPARE(R::heightReachesAll(0), false);
    }
};

// The rules work on plain numbers and QtCore types, so no GUI application is needed here.
QTEST_GUILESS_MAIN(TestKRelayLayoutRules)
#include "tst_krelay_layoutrules.moc"
