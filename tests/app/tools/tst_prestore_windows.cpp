// The pre-stored picture's output window and the screen previewer: where
// they sit and how large they are, the centre rule, the hint's size rule and
// keys, and what the painters put into every cabinet.

#include "ScreenPreviewerWidget.h"
#include "prestore/PrestorePicDataWidget.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Position and size in desktop coordinates, before a device's origin is taken off, and the index
// of the device. It stays a plain aggregate, so the tables below can use brace lists.
struct CabinetSpec
{
    int x, y, w, h, device;
};

// A screen record of cabinets on devices 0..n with the given origins; owns everything.
class Screen
{
public:
    // Origin i belongs to device i. A cabinet may name a device that has no entry in the list;
    // missingOriginFallsBack relies on this.
    Screen(const QList<CabinetSpec>& cabinets, const QList<QPoint>& origins)
    {
        for (int i = 0; i < origins.size(); ++i) {
            m_devices.push_back(std::make_unique<DeviceBaseInfo>(0x0101, QStringLiteral("COM3"), char(i), false, 4));
            record.devicePoints.insert(m_devices.back().get(), origins.at(i));
        }
        for (const CabinetSpec& spec : cabinets) {
            auto* cabinet = new CabinetInfo(uint(spec.w), uint(spec.h));
            cabinet->setPositionX(spec.x);
            cabinet->setPositionY(spec.y);
            DeviceBaseInfo device(0x0101, QStringLiteral("COM3"), char(spec.device), false, 4);
            cabinet->setDeviceinfo(&device);
            record.cabinets.append(cabinet);
        }
    }
    // The record's list holds plain pointers, so the cabinets have to be deleted by hand.
    ~Screen() { qDeleteAll(record.cabinets); }
    // An index without a device throws, since at() checks its range.
    DeviceBaseInfo* device(int i) const { return m_devices.at(i).get(); }
    ScreenDataInEditZone record;

private:
    // Each device is allocated on its own, so the pointers used as map keys stay valid while the
    // vector grows.
    std::vector<std::unique_ptr<DeviceBaseInfo>> m_devices;
};

QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Paints one frame off screen at the size of the window's area, so no window has to be shown.
// calcArea has to run first, because area() supplies the size. The black ground makes pixels that
// the painter leaves alone recognisable.
QImage render(PrestorePicDataWidget& window)
{
    QImage frame(window.area().size(), QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    window.renderFrame(painter, frame.size());
    return frame;
}

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs the element type of the
// list declared here.
Q_DECLARE_METATYPE(CabinetSpec)

class TestPrestoreWindows : public QObject
{
    Q_OBJECT

private slots:
    // Functions ending in _data fill the rows for the test of the same name; the others run once.
    // The tests set the screen record on a widget first and then read its geometry or render a
    // frame.
    void area_data();
    void area();
    void missingOriginFallsBack();
    void centreRule_data();
    void centreRule();
    void centredPictureInTheWindow();
    void cabinetTilingStartsAtEachCabinet();
    void stretchFillsEveryCabinet();
    void rowsPaintAsEachCabinetAlone_data();
    void rowsPaintAsEachCabinetAlone();
    void hintSizeRule_data();
    void hintSizeRule();
    void keys();
    void besideThePrimaryScreen();
    void previewer_data();
    void previewer();
    void previewerOffsetResetAndReapply();
};

void TestPrestoreWindows::area_data()
{
    QTest::addColumn<QList<CabinetSpec>>("cabinets");
    QTest::addColumn<QList<QPoint>>("origins");
    QTest::addColumn<QRect>("area");
    // The cabinets reach from (1000, 500) to (1255, 755). Less the origin (1000, 500) this is 256
    // x 256 at (0, 0).
    QTest::newRow("2 x 2 of 128") << QList<CabinetSpec>{{1000, 500, 128, 128, 0}, {1128, 500, 128, 128, 0},
                                                        {1000, 628, 128, 128, 0}, {1128, 628, 128, 128, 0}}
                                  << QList<QPoint>{{1000, 500}} << QRect(0, 0, 256, 256);
    // The wider cabinet further left decides the right edge: 499, not 199.
    QTest::newRow("mixed widths") << QList<CabinetSpec>{{0, 0, 500, 50, 0}, {100, 0, 100, 50, 0}}
                                  << QList<QPoint>{{0, 0}} << QRect(0, 0, 500, 50);
    // The same with heights: the first cabinet ends at 299, the lower one at 100 + 64 - 1 = 163,
    // and the larger value counts.
    QTest::newRow("mixed heights") << QList<CabinetSpec>{{0, 0, 64, 300, 0}, {0, 100, 64, 64, 0}}
                                   << QList<QPoint>{{0, 0}} << QRect(0, 0, 64, 300);
    // Each device's cabinets are placed by that device's own origin.
    QTest::newRow("two devices") << QList<CabinetSpec>{{0, 0, 100, 100, 0}, {2000, 0, 100, 100, 1}}
                                 << QList<QPoint>{{0, 0}, {1900, 0}} << QRect(0, 0, 200, 100);
    // Without cabinets there is nothing to measure, and the area falls back to 128 x 128 at the
    // origin.
    QTest::newRow("no cabinets") << QList<CabinetSpec>{} << QList<QPoint>{{0, 0}} << QRect(0, 0, 128, 128);
}

void TestPrestoreWindows::area()
{
    QFETCH(QList<CabinetSpec>, cabinets);
    QFETCH(QList<QPoint>, origins);
    QFETCH(QRect, area);
    Screen screen(cabinets, origins);
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    // calcArea reports whether a real area was found; it is false for the row without cabinets,
    // although area() still gives the fallback.
    QCOMPARE(window.calcArea(), !cabinets.isEmpty());
    QCOMPARE(window.area(), area);
    // The shown window has to take over the area exactly, in size and in place.
    window.showDataWidget(false, false);
    QCOMPARE(window.size(), area.size());
    QCOMPARE(window.pos(), area.topLeft());
    // The whole area could be right with the cabinets in wrong places, so this row also checks the
    // single rectangles.
    if (QTest::currentDataTag() == QLatin1String("two devices"))
        QCOMPARE(window.cabinetRects(), (QList<QRect>{QRect(0, 0, 100, 100), QRect(100, 0, 100, 100)}));
}

void TestPrestoreWindows::missingOriginFallsBack()
{
    // The second cabinet belongs to device 1, but only device 0 has an origin.
    Screen screen({{0, 0, 100, 100, 0}, {100, 0, 100, 100, 1}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    // One cabinet that cannot be placed makes the whole area invalid; the 100 x 100 of the first
    // cabinet is not used in its stead.
    QVERIFY(!window.calcArea());
    QVERIFY(!window.isAreaValid());
    QCOMPARE(window.area(), QRect(0, 0, 128, 128));
}

// Width and height follow the rule separately: where the picture is smaller it is centred in the
// box, where it is larger its middle part is cut out. The last two rows mix the two cases.
void TestPrestoreWindows::centreRule_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("source");
    // (200 - 101) / 2 is 49.5 and is rounded down to 49; (100 - 50) / 2 is 25. The whole picture
    // is the source.
    QTest::newRow("smaller") << QRect(0, 0, 200, 100) << QSize(101, 50) << QRect(49, 25, 101, 50)
                             << QRect(0, 0, 101, 50);
    // The target is the full box, and the source starts at (300 - 200) / 2 = 50 and (300 - 100) /
    // 2 = 100.
    QTest::newRow("larger") << QRect(0, 0, 200, 100) << QSize(300, 300) << QRect(0, 0, 200, 100)
                            << QRect(50, 100, 200, 100);
    // The box does not start at zero, so its corner has to be added: x is 10 + (200 - 100) / 2 =
    // 60 and y stays 10. In height the source skips (150 - 100) / 2 = 25 rows.
    QTest::newRow("taller") << QRect(10, 10, 200, 100) << QSize(100, 150) << QRect(60, 10, 100, 100)
                            << QRect(0, 25, 100, 100);
    // Here the width is cut: (151 - 100) / 2 is rounded down to 25. The height is centred at (100
    // - 20) / 2 = 40.
    QTest::newRow("wider") << QRect(0, 0, 100, 100) << QSize(151, 20) << QRect(0, 40, 100, 20)
                           << QRect(25, 0, 100, 20);
}

void TestPrestoreWindows::centreRule()
{
    QFETCH(QRect, box);
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(QRect, source);
    QRect t;
    QRect s;
    // A static function, so the rule is tested without a window or a screen.
    PrestorePicDataWidget::centreRule(box, picture, &t, &s);
    QCOMPARE(t, target);
    QCOMPARE(s, source);
}

void TestPrestoreWindows::centredPictureInTheWindow()
{
    Screen screen({{0, 0, 200, 100, 0}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.setPicture(solid(101, 50, Qt::red));
    window.setEffectScope(PrestorePicDataWidget::ScreenScope);
    window.setEffectType(PrestorePicDataWidget::CenterEffect);
    QVERIFY(window.calcArea());
    const QImage frame = render(window);
    // The picture covers x from 49 to 49 + 101 - 1 = 149 and y from 25 to 74. The four pixels lie
    // just inside and just outside of its left and right edges.
    QCOMPARE(frame.pixelColor(49, 25), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(48, 25), QColor(Qt::black));
    QCOMPARE(frame.pixelColor(149, 74), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(150, 74), QColor(Qt::black));
}

void TestPrestoreWindows::cabinetTilingStartsAtEachCabinet()
{
    // A 64-wide picture, left half red and right half blue, in cabinets of 96.
    QImage picture = solid(64, 32, Qt::red);
    {
        // The painter lives in a block of its own, so it has finished before the picture is handed
        // to the window.
        QPainter p(&picture);
        p.fillRect(32, 0, 32, 32, Qt::blue);
    }
    Screen screen({{0, 0, 96, 32, 0}, {96, 0, 96, 32, 0}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.setPicture(picture);
    window.setEffectScope(PrestorePicDataWidget::CabinetScope);
    window.setEffectType(PrestorePicDataWidget::TileEffect);
    QVERIFY(window.calcArea());
    const QImage frame = render(window);
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::red));
    // In the first cabinet the second copy begins at 64, so its red half starts here and is cut
    // off at 96.
    QCOMPARE(frame.pixelColor(64, 0), QColor(Qt::red));
    // The second cabinet starts its own tiling: red again at its corner,
    // where the first cabinet's tiling would have been blue.
    QCOMPARE(frame.pixelColor(96, 0), QColor(Qt::red));
    // 32 pixels into the second cabinet its own first copy changes from red to blue.
    QCOMPARE(frame.pixelColor(96 + 32, 0), QColor(Qt::blue));
}

void TestPrestoreWindows::stretchFillsEveryCabinet()
{
    Screen screen({{0, 0, 50, 40, 0}, {60, 0, 30, 40, 0}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    // At 7 x 3 the picture has another shape than either cabinet, so filling both shows that the
    // proportions are not kept.
    window.setPicture(solid(7, 3, Qt::green));
    window.setEffectScope(PrestorePicDataWidget::CabinetScope);
    window.setEffectType(PrestorePicDataWidget::StretchEffect);
    QVERIFY(window.calcArea());
    const QImage frame = render(window);
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::green));
    // The last pixel of the first cabinet, 50 x 40 from the origin; a picture scaled in proportion
    // would leave part of it black.
    QCOMPARE(frame.pixelColor(49, 39), QColor(Qt::green));
    QCOMPARE(frame.pixelColor(55, 20), QColor(Qt::black)); // the gap between the cabinets
    // The last pixel of the second cabinet, 60 + 30 - 1 = 89.
    QCOMPARE(frame.pixelColor(89, 39), QColor(Qt::green));
}

void TestPrestoreWindows::rowsPaintAsEachCabinetAlone_data()
{
    QTest::addColumn<QList<CabinetSpec>>("cabinets");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QSize>("picture");
    // Three equal cabinets side by side, which can be painted as one strip. The 13 x 7 picture
    // used with them does not divide 30 evenly: two copies take 26 and a cut one the last 4, so
    // tiling that ran on past a cabinet's edge would show.
    const QList<CabinetSpec> row{{0, 0, 30, 20, 0}, {30, 0, 30, 20, 0}, {60, 0, 30, 20, 0}};
    // Wired back the other way, as a serpentine's second row.
    const QList<CabinetSpec> serpentine{{0, 0, 30, 20, 0},  {30, 0, 30, 20, 0},  {60, 0, 30, 20, 0},
                                        {60, 20, 30, 20, 0}, {30, 20, 30, 20, 0}, {0, 20, 30, 20, 0}};
    // A narrower cabinet, a gap and a second row break the strips.
    const QList<CabinetSpec> broken{{0, 0, 30, 20, 0},  {30, 0, 20, 20, 0},  {50, 0, 30, 20, 0},
                                    {90, 0, 30, 20, 0}, {120, 0, 30, 20, 0}, {0, 25, 30, 20, 0}};
    const QList<int> effects{PrestorePicDataWidget::TileEffect, PrestorePicDataWidget::StretchEffect,
                             PrestorePicDataWidget::CenterEffect};
    // Indexed by the effect's own value, so the order of the names has to follow the values of the
    // enumerators.
    const char* names[] = {"tile", "stretch", "centre"};
    for (int effect : effects) {
        QTest::addRow("%s, row", names[effect]) << row << effect << QSize(13, 7);
        // 41 x 23 is larger than a cabinet in both directions, so all three effects have to cut or
        // shrink it.
        QTest::addRow("%s, serpentine", names[effect]) << serpentine << effect << QSize(41, 23);
        QTest::addRow("%s, broken", names[effect]) << broken << effect << QSize(41, 23);
    }
    // A picture smaller than the cabinet leaves its border alone.
    QTest::newRow("centre, smaller picture") << serpentine << int(PrestorePicDataWidget::CenterEffect) << QSize(13, 7);
}

// One strip per row of equal cabinets gives the frame a draw per cabinet gives.
void TestPrestoreWindows::rowsPaintAsEachCabinetAlone()
{
    QFETCH(QList<CabinetSpec>, cabinets);
    QFETCH(int, effect);
    QFETCH(QSize, picture);
    QImage image(picture, QImage::Format_RGB32);
    // Neighbouring pixels differ, so a shift by one pixel is found: (0, 0) gives 0, 0, 0, then (1,
    // 0) gives 19, 0, 11 and (0, 1) gives 0, 37, 11.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 19 % 256, y * 37 % 256, (x + y) * 11 % 256));
    }
    Screen screen(cabinets, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.setPicture(image);
    window.setEffectScope(PrestorePicDataWidget::CabinetScope);
    window.setEffectType(effect);
    QVERIFY(window.calcArea());
    const QImage frame = render(window);

    // The reference frame: one plain draw for each cabinet, without joining any.
    QImage expected(window.area().size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        const QPixmap pixmap = QPixmap::fromImage(image);
        // The painter has to end before the pixels are read, hence the inner block.
        QPainter painter(&expected);
        // The rectangles come from the window itself, so this test compares the painting alone;
        // area() checks the placing.
        for (const QRect& rect : window.cabinetRects()) {
            if (effect == PrestorePicDataWidget::TileEffect) {
                painter.drawTiledPixmap(rect, pixmap);
            } else if (effect == PrestorePicDataWidget::StretchEffect) {
                // Smooth scaling to the size of one cabinet; another filter would give other
                // colours and fail the exact comparison.
                painter.drawPixmap(rect.topLeft(), pixmap.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            } else {
                QRect target;
                QRect source;
                PrestorePicDataWidget::centreRule(rect, pixmap.size(), &target, &source);
                painter.drawPixmap(target, pixmap, source);
            }
        }
    }
    // Compared pixel by pixel instead of as whole images, so that a failure names the first place
    // that differs and both colours.
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, expected %4")
                                     .arg(x).arg(y).arg(frame.pixel(x, y), 0, 16).arg(expected.pixel(x, y), 0, 16)));
        }
    }
    // Painted again from the kept cells: the same frame.
    QCOMPARE(render(window), frame);
}

// Both limits are inclusive: 320 wide and 55 high is just enough, and one pixel less in either
// direction refuses the hint.
void TestPrestoreWindows::hintSizeRule_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("320 x 55") << QSize(320, 55) << true;
    QTest::newRow("319 x 55") << QSize(319, 55) << false;
    QTest::newRow("320 x 54") << QSize(320, 54) << false;
}

void TestPrestoreWindows::hintSizeRule()
{
    QFETCH(QSize, size);
    QFETCH(bool, allowed);
    // A single cabinet of the tested size, so the window gets exactly that size.
    Screen screen({{0, 0, size.width(), size.height(), 0}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.showDataWidget(true, false);
    QCOMPARE(window.isHintAllowed(), allowed);
    QCOMPARE(window.hintLabel()->isVisible(), allowed);
    // The first press hides the hint. In the small window it is not shown anyway, and the result
    // is the same.
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(window.isHintVisible(), false);
    QVERIFY(!window.hintLabel()->isVisible());
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    // Only a window large enough shows it again; a small one records it as hidden.
    QCOMPARE(window.isHintVisible(), allowed);
    QCOMPARE(window.hintLabel()->isVisible(), allowed);
    window.hide();
}

void TestPrestoreWindows::keys()
{
    // At 400 x 100 the window is large enough for the hint, which the last check needs.
    Screen screen({{0, 0, 400, 100, 0}}, {{0, 0}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.showDataWidget(true, false);
    QSignalSpy hide(&window, &PrestorePicDataWidget::signal_isHideDataWidget);
    // An additional modifier makes it another shortcut: only Shift with H may count, so nothing is
    // emitted here.
    QTest::keyClick(&window, Qt::Key_H, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(hide.count(), 0);
    QTest::keyClick(&window, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(hide.count(), 1);
    // Both arguments are false when the request comes from the keyboard.
    QCOMPARE(hide.at(0).at(0).toBool(), false);
    QCOMPARE(hide.at(0).at(1).toBool(), false);
    // Shift and Alt with F1 must not toggle the hint, which therefore stays as it was when the
    // window was shown.
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(window.isHintVisible());
    window.hide();
}

void TestPrestoreWindows::besideThePrimaryScreen()
{
    // Less its origin the cabinet would lie at (80, 40). Beside the primary screen that position
    // is not used, while the size of 64 x 32 is kept.
    Screen screen({{100, 50, 64, 32, 0}}, {{20, 10}});
    PrestorePicDataWidget window;
    window.setScreenDataModel(&screen.record);
    window.showDataWidget(true, true);
    QVERIFY(window.isExtendedScreen());
    QCOMPARE(window.pos(), QPoint(QGuiApplication::primaryScreen()->availableGeometry().width(), 0));
    QCOMPARE(window.size(), QSize(64, 32));
    const Qt::WindowFlags flags = window.windowFlags();
    // The flags are read after showing, when the window has its final set: no frame, and on top of
    // other windows.
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    window.hide();
}

void TestPrestoreWindows::previewer_data()
{
    QTest::addColumn<QList<CabinetSpec>>("cabinets");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("geometry");
    // The position less the offset: 100 - 20 = 80 and 50 - 10 = 40.
    QTest::newRow("one cabinet") << QList<CabinetSpec>{{100, 50, 64, 32, 0}} << QPoint(20, 10)
                                 << QRect(80, 40, 64, 32);
    // Without cabinets the offset plays no part: the fallback is 128 x 128 at (0, 0).
    QTest::newRow("no cabinets") << QList<CabinetSpec>{} << QPoint(20, 10) << QRect(0, 0, 128, 128);
    // The wider cabinet further left reaches 199.
    QTest::newRow("mixed widths") << QList<CabinetSpec>{{0, 0, 200, 50, 0}, {100, 0, 50, 50, 0}} << QPoint(0, 0)
                                  << QRect(0, 0, 200, 50);
    // The first cabinet ends at 199 and the lower one at 149, so the height is 200.
    QTest::newRow("mixed heights") << QList<CabinetSpec>{{0, 0, 50, 200, 0}, {0, 100, 50, 50, 0}} << QPoint(0, 0)
                                   << QRect(0, 0, 50, 200);
}

void TestPrestoreWindows::previewer()
{
    QFETCH(QList<CabinetSpec>, cabinets);
    QFETCH(QPoint, offset);
    QFETCH(QRect, geometry);
    Screen screen(cabinets, {offset});
    // The constructor already computes the rectangle and applies it, so size and position can be
    // checked without showing the widget.
    ScreenPreviewerWidget previewer(screen.record.cabinets, screen.record.devicePoints, false);
    QCOMPARE(previewer.previewRect(), geometry);
    QCOMPARE(previewer.size(), geometry.size());
    QCOMPARE(previewer.pos(), geometry.topLeft());
    QCOMPARE(previewer.palette().color(QPalette::Window), QColor(200, 200, 200));
    // Switching changes the place of the existing widget and leaves its size alone.
    previewer.setBesidePrimaryScreen(true);
    QCOMPARE(previewer.size(), geometry.size());
    QCOMPARE(previewer.pos(), QPoint(QGuiApplication::primaryScreen()->availableGeometry().width(), 0));
}

void TestPrestoreWindows::previewerOffsetResetAndReapply()
{
    // The cabinet belongs to device 0, whose offset (20, 10) is taken at construction.
    Screen screen({{100, 50, 64, 32, 0}}, {{20, 10}});
    ScreenPreviewerWidget previewer(screen.record.cabinets, screen.record.devicePoints, false);
    QCOMPARE(previewer.offset(), QPoint(20, 10));
    // No device of the map matches: no offset of an earlier computation stays.
    Screen other({}, {{5, 5}, {7, 7}});
    // The new map holds device 1 alone, so the cabinet on device 0 finds no entry.
    previewer.setDeviceOffsets({{other.device(1), QPoint(7, 7)}});
    QCOMPARE(previewer.offset(), QPoint(0, 0));
    // With a zero offset the cabinet's own position remains.
    QCOMPARE(previewer.pos(), QPoint(100, 50));
    // The same list again still applies size and place.
    previewer.move(3, 3);
    previewer.setCabinets(screen.record.cabinets);
    QCOMPARE(previewer.pos(), QPoint(100, 50));
}

QTEST_MAIN(TestPrestoreWindows)
#include "tst_prestore_windows.moc"
