// The source mapping canvas and dialog: where areas are placed and how far
// they may go, the zoom steps, the selection rules, what OK sends and what
// Cancel leaves, the background picture through the capped loader, and what
// the view releases.

#include "CabinetButton.h"
#include "ComboBoxEx.h"
#include "ModalSeam.h"
#include "PictureLoader.h"
#include "PushButtonEx.h"
#include "ScreenInfoInDevice.h"
#include "SpinBoxEx.h"
#include "fixtures/PngCrc.h"
#include "sourcemap/RectItem.h"
#include "sourcemap/SourceGraphicsView.h"
#include "sourcemap/SourceScene.h"
#include "sourcemap/SourceView.h"
#include "sourcemap/sourceMapDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Area records the way the main window hands them over.
struct Areas
{
    QList<ScreenInfoInDevice*> list;
    // Frees the records, so a test declares its Areas ahead of the dialog or view that gets the
    // list: locals go in reverse order, and the records then outlive whatever points at them.
    ~Areas() { qDeleteAll(list); }
    ScreenInfoInDevice* add(int w, int h, int x, int y)
    {
        auto* a = new ScreenInfoInDevice;
        a->screenUuid = QUuid::createUuid();
        a->width = w;
        a->height = h;
        a->x = x;
        a->y = y;
        list.append(a);
        return a;
    }
};

// Message box texts; every box answered with OK.
struct Boxes
{
    QStringList texts;
    // The answerer that was in place before; the destructor puts it back, so the tests that follow
    // find the seam as it was.
    ModalSeam::DialogAnswerer previous;
    Boxes()
    {
        // The lambda holds a pointer to this object, so it must not stay installed once the object
        // is gone. The destructor sees to that.
        previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QString last;
            // A box can hold several labels, for instance one without text for an icon. The last
            // non-empty one in findChildren order is taken as the message.
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    last = label->text();
            texts << last;
            return 1;
        });
    }
    ~Boxes() { ModalSeam::setDialogAnswerer(previous); }
};

// File dialogs answered with a fixed path, counted.
struct Files
{
    QString answer;
    int asked = 0;
    ModalSeam::FileAnswerer previous;
    Files()
    {
        previous = ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) {
            ++asked;
            // Read at the moment of the question, so a test can change the answer between two
            // choices. An empty string plays a cancelled dialog.
            return answer;
        });
    }
    ~Files() { ModalSeam::setFileAnswerer(previous); }
};

// Delivers one mouse event straight to the viewport and returns after it was handled, so checks
// can follow at once. As in Qt, button is the one that changed and buttons are those held after
// the event: a move passes NoButton with LeftButton held, a release passes LeftButton with none
// held.
void sendMouse(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

// A drag in scene coordinates, in a few steps; returns after the release.
void drag(QGraphicsView* view, const QPointF& from, const QPointF& to, int steps = 4)
{
    QWidget* viewport = view->viewport();
    // Both ends are turned into whole viewport pixels before the press, so a view that scrolls or
    // changes its scale during the drag does not shift the target. The rounding also means that
    // the distance in the scene can differ slightly from to - from.
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    sendMouse(viewport, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    // The moves are spaced evenly and the last one, i == steps, lands exactly on b. The release at
    // b therefore adds no movement of its own. With steps = 1 the whole way is a single move.
    for (int i = 1; i <= steps; ++i)
        sendMouse(viewport, QEvent::MouseMove, a + (b - a) * i / steps, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // No format is passed, so QImage picks it from the suffix of the name; a name without a known
    // suffix would write nothing.
    image.save(path);
    return path;
}

// A PNG whose header claims a canvas far beyond any source.
QString writeHugeHeader(const QTemporaryDir& dir)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The chunk type goes into the same buffer as the data because a PNG checksum covers both,
    // while the length field stays outside it.
    QByteArray ihdr("IHDR");
    uchar be[4];
    // The one encoded number is appended twice, as width and as height: 200000 x 200000 is 40
    // billion pixels, claimed by a file of a few dozen bytes.
    qToBigEndian<quint32>(200000, be);
    ihdr.append(reinterpret_cast<char*>(be), 4);
    ihdr.append(reinterpret_cast<char*>(be), 4);
    // The length is given because the literal contains zero bytes, at which the constructor for
    // plain C strings would stop.
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    // The data length of the chunk: 4 + 4 bytes of size and the 5 bytes after them. The type is
    // not counted. The buffer can be reused, since append() copied its bytes.
    qToBigEndian<quint32>(13, be);
    png.append(reinterpret_cast<char*>(be), 4);
    png.append(ihdr);
    qToBigEndian<quint32>(pngtest::crc32(ihdr), be);
    png.append(reinterpret_cast<char*>(be), 4);
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // No image data follows the header, so a loader has to refuse the file from the claimed size
    // or fail on the missing data. The QFile closes and flushes when the function returns.
    file.write(png);
    return path;
}

} // namespace

class TestSourceMap : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in the order of their declaration. A slot whose name ends in
    // _data fills the table for the slot of the same name, which then runs once per row.
    void placement_data();
    void placement();
    void dragStaysOnTheSource();
    void zoomSteps();
    void fitWithoutAreas();
    void selectionRules();
    void oneRoundingForShownAndStored();
    void confirmSendsAreasThenBackground();
    void cancelPutsEveryAreaBack();
    void selectingNeverMovesAnArea();
    void typedValuesMoveTheSelection();
    void okNeedsAnArea();
    void givenPictureWithoutPath();
    void pictureThroughTheCappedLoader();
    void backgroundPaintsOnlyWhatIsExposed();
    void viewLeavesItsFrame();
};

// All rows use a source of 800 x 600. An axis on which the area fills or exceeds the source is
// placed at 0, the other keeps its recorded value. The box maxima are source minus area while the
// area is smaller on both axes; if it is not on one of them, both maxima are 30000.
void TestSourceMap::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("recorded");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("maxima");
    QTest::addColumn<int>("maxReports");
    QTest::newRow("as large as the source") << QSize(800, 600) << QPoint(50, 60) << QPoint(0, 0)
                                             << QPoint(30000, 30000) << 3;
    // The maxima are 800 - 300 = 500 and 600 - 200 = 400. The recorded x of 600 lies beyond 500
    // and is kept all the same: the build does not pull such an area inside, a drag does.
    QTest::newRow("partly outside") << QSize(300, 200) << QPoint(600, 100) << QPoint(600, 100) << QPoint(500, 400)
                                    << 1;
    // Only the width fills the source, so x goes from 40 to 0 and y stays 70. The y maximum is
    // still 30000 and not 600 - 100 = 500.
    QTest::newRow("as wide as the source") << QSize(800, 100) << QPoint(40, 70) << QPoint(0, 70)
                                           << QPoint(30000, 30000) << 1;
    // Here the height of 700 exceeds 600, so y goes to 0 and x stays 40.
    QTest::newRow("as tall as the source") << QSize(100, 700) << QPoint(40, 70) << QPoint(40, 0)
                                           << QPoint(30000, 30000) << 1;
}

void TestSourceMap::placement()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, recorded);
    QFETCH(QPoint, placed);
    QFETCH(QPoint, maxima);
    QFETCH(int, maxReports);
    Areas areas;
    ScreenInfoInDevice* area = areas.add(size.width(), size.height(), recorded.x(), recorded.y());
    sourceMapDialog dialog(nullptr, 800, 600);
    // Attached before the list is handed over, because the maxima are reported while
    // setScreenInfoList() builds the rectangles.
    QSignalSpy maxSpy(dialog.sourceView(), &SourceView::setMappingMaxPos);
    dialog.setScreenInfoList(areas.list);
    // Compared first, since a failed QCOMPARE leaves the function and last() must not be called on
    // an empty spy. Where several reports arrive, the last one counts.
    QCOMPARE(maxSpy.size(), maxReports);
    QCOMPARE(maxSpy.last().at(0).toInt(), maxima.x());
    QCOMPARE(maxSpy.last().at(1).toInt(), maxima.y());
    QCOMPARE(dialog.xBox()->maximum(), maxima.x());
    QCOMPARE(dialog.yBox()->maximum(), maxima.y());
    QCOMPARE(dialog.sourceView()->rectItems().first()->pos().toPoint(), placed);
    // The placement is written through to the caller's record, not just to the rectangle.
    QCOMPARE(QPoint(area->x, area->y), placed);
}

void TestSourceMap::dragStaysOnTheSource()
{
    Areas areas;
    ScreenInfoInDevice* partly = areas.add(300, 200, 600, 100);
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setScreenInfoList(areas.list);
    dialog.show();
    // The drag needs the view laid out at its final size, as mapFromScene() depends on the size
    // and the scale it has by then.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QGraphicsView* view = dialog.sourceView()->graphicsView();
    // The first drag step already puts the area back inside.
    drag(view, QPointF(700, 200), QPointF(720, 210), 1);
    QVERIFY2(partly->x <= 500, qPrintable(QString::number(partly->x)));
    // The area starts at x 600 and is pulled further right by about 20, yet ends at 800 - 300 =
    // 500, the last position where it still fits.
    QCOMPARE(partly->x, 500);
    // The vertical move of about 10 is allowed, so y is just held to its range, up to 600 - 200 =
    // 400. An exact value would depend on the rounding to viewport pixels.
    QVERIFY(partly->y >= 100 && partly->y <= 400);

    // An area as large as the source only keeps its corner at 0 or more.
    Areas whole;
    ScreenInfoInDevice* full = whole.add(800, 600, 0, 0);
    sourceMapDialog second(nullptr, 800, 600);
    second.setScreenInfoList(whole.list);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // Pulled by -100 on both axes, which would put the corner at (-100, -100); it is held at (0,
    // 0).
    drag(second.sourceView()->graphicsView(), QPointF(400, 300), QPointF(300, 200));
    QCOMPARE(QPoint(full->x, full->y), QPoint(0, 0));
    // The same area may leave the source to the right and downwards. Just the sign is checked,
    // because the exact distance depends on pixel rounding.
    drag(second.sourceView()->graphicsView(), QPointF(400, 300), QPointF(450, 330));
    QVERIFY(full->x > 0 && full->y > 0);
}

void TestSourceMap::zoomSteps()
{
    sourceMapDialog dialog(nullptr, 800, 600);
    SourceView* view = dialog.sourceView();
    view->resetZoom();
    // From level 1 the steps of 2 give 3, 5 and so on, so the odd level 99 is hit exactly. The
    // loop relies on zoomIn() still raising the level at every value below 99.
    while (view->zoomLevel() < 99)
        view->zoomIn(2);
    QCOMPARE(view->zoomLevel(), 99.0);
    QVERIFY(view->canZoomIn());
    view->zoomIn(2);
    // The limit is tested before the step, not after it: 99 still allows a step, which ends at
    // 101, and from there no further one is taken.
    QCOMPARE(view->zoomLevel(), 101.0);
    // The scale is 2^(level / 50), here 2^(101 / 50) = 2^2.02, or about 4.0558. Comparing the
    // rounded ten-thousandths avoids a comparison of long decimals.
    QCOMPARE(qRound(view->graphicsView()->transform().m11() * 10000), 40558);
    QVERIFY(!view->canZoomIn());
    QVERIFY(!dialog.zoomInButton()->isEnabled());
    view->zoomIn(2);
    QCOMPARE(view->zoomLevel(), 101.0);
    QVERIFY(dialog.oneToOneButton()->isEnabled());
    dialog.oneToOneButton()->click();
    QCOMPARE(view->zoomLevel(), 1.0);
    // Level 1 is the exception to the formula: its scale is exactly 1 and not 2^(1 / 50), so the
    // picture is shown pixel for pixel.
    QVERIFY(view->graphicsView()->transform().isIdentity());
    QVERIFY(!dialog.oneToOneButton()->isEnabled());
    // Level 1 is one to one: the first step out gives 2^(-1/50).
    dialog.zoomOutButton()->click();
    QCOMPARE(view->zoomLevel(), -1.0);
    QCOMPARE(view->graphicsView()->transform().m11(), std::pow(2.0, -1.0 / 50));
    // Ctrl + wheel zooms; the scene never sees it.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    // One wheel notch of 120 with Ctrl held is one step in, from level -1 back to 1.
    QApplication::sendEvent(view->graphicsView()->viewport(), &wheel);
    QCOMPARE(view->zoomLevel(), 1.0);
}

void TestSourceMap::fitWithoutAreas()
{
    sourceMapDialog dialog(nullptr, 800, 600);
    SourceView* view = dialog.sourceView();
    view->zoomIn(2);
    // Taken after the zoom, so that it differs from the identity and a reset of the transform
    // would show.
    const QTransform before = view->graphicsView()->transform();
    QCOMPARE(view->mappingRect(), QRectF(0, 0, 0, 0));
    view->fitToAreas();
    // With an empty mapping rectangle there is nothing to fit. The level goes back to 1 while the
    // transform stays as it was.
    QCOMPARE(view->zoomLevel(), 1.0);
    QCOMPARE(view->graphicsView()->transform(), before);
}

void TestSourceMap::selectionRules()
{
    Areas areas;
    areas.add(100, 100, 10, 10);
    areas.add(100, 100, 300, 300);
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setScreenInfoList(areas.list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The rectangles come in the order of the records, so index 0 is the area at (10, 10) and
    // index 1 the one at (300, 300), which lies on top.
    const QList<RectItem*> rects = dialog.sourceView()->rectItems();
    QCOMPARE(rects.size(), 2);
    // After the build the last record's rectangle, the topmost, is selected.
    QVERIFY(!rects.at(0)->isSelected());
    QVERIFY(rects.at(1)->isSelected());

    QGraphicsView* view = dialog.sourceView()->graphicsView();
    QWidget* viewport = view->viewport();
    // A press beside every area changes nothing.
    sendMouse(viewport, QEvent::MouseButtonPress, view->mapFromScene(QPointF(600, 50)), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, view->mapFromScene(QPointF(600, 50)), Qt::LeftButton,
              Qt::NoButton);
    QVERIFY(rects.at(1)->isSelected());
    // A right press on an area does not select it.
    sendMouse(viewport, QEvent::MouseButtonPress, view->mapFromScene(QPointF(50, 50)), Qt::RightButton,
              Qt::RightButton);
    // The point (50, 50) lies inside the first area, which covers 10 to 110 on both axes, so the
    // button alone decides here.
    QVERIFY(!rects.at(0)->isSelected());

    // Releasing a key with both selected keeps the topmost.
    rects.at(0)->setSelected(true);
    // setSelected() adds to the selection without clearing it, unlike a plain click, so both
    // rectangles are selected at this point.
    rects.at(1)->setSelected(true);
    // The rule hangs on the release of a key, so no press is needed, and the key goes to the
    // viewport.
    QTest::keyRelease(viewport, Qt::Key_A);
    QVERIFY(!rects.at(0)->isSelected());
    QVERIFY(rects.at(1)->isSelected());
    // With none selected the topmost becomes selected.
    dialog.sourceView()->sourceScene()->clearSelection();
    QTest::keyRelease(viewport, Qt::Key_A);
    QVERIFY(rects.at(1)->isSelected());
}

void TestSourceMap::oneRoundingForShownAndStored()
{
    Areas areas;
    ScreenInfoInDevice* area = areas.add(100, 100, 0, 0);
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setScreenInfoList(areas.list);
    RectItem* rect = dialog.sourceView()->rectItems().first();
    // A position change can be reported more than once for one setPos(), so the checks below read
    // the last report.
    QSignalSpy reports(rect, &RectItem::itemPosChange);
    // One value rounds up and one down: 10.6 becomes 11 and 20.4 becomes 20. Signal, record, box
    // and the rectangle itself must all agree, or the shown and the stored position would drift
    // apart.
    rect->setPos(10.6, 20.4);
    QCOMPARE(reports.last().at(0).toInt(), 11);
    QCOMPARE(reports.last().at(1).toInt(), 20);
    QCOMPARE(QPoint(area->x, area->y), QPoint(11, 20));
    QCOMPARE(dialog.xBox()->value(), 11);
    QCOMPARE(rect->pos(), QPointF(11, 20));
}

void TestSourceMap::confirmSendsAreasThenBackground()
{
    Areas areas;
    areas.add(100, 100, 100, 50);
    areas.add(100, 100, 40, 80);
    // The smallest x and the smallest y are taken separately: 40 from the second area and 50 from
    // the first. The result need not be the corner of an area.
    QCOMPARE(sourceMapDialog::areasTopLeft(areas.list), QPoint(40, 50));
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setGridColor(QColor(10, 20, 30));
    dialog.setScreenInfoList(areas.list);
    QStringList order;
    QPoint offset;
    QList<ScreenInfoInDevice*> sent;
    // Connected directly, so the lambdas run inside click() and their results are ready on the
    // line after it. Both append to the same list, which records the order of the two signals.
    connect(&dialog, &sourceMapDialog::sendData, this, [&](QList<ScreenInfoInDevice*> list, QPoint point) {
        order << QStringLiteral("areas");
        sent = list;
        offset = point;
    });
    QColor colour;
    int type = -1;
    connect(&dialog, &sourceMapDialog::signals_backgroundParaChanged, this, [&](int t, QColor c, QString) {
        order << QStringLiteral("background");
        type = t;
        colour = c;
    });
    dialog.okButton()->click();
    QCOMPARE(order, (QStringList{QStringLiteral("areas"), QStringLiteral("background")}));
    // The receiver gets the caller's own record pointers in the given order, not copies.
    QCOMPARE(sent, areas.list);
    QCOMPARE(offset, QPoint(40, 50));
    // The default entry paints grey but reports the dialog's grid colour.
    QCOMPARE(type, 0);
    QCOMPARE(colour, QColor(10, 20, 30));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSourceMap::cancelPutsEveryAreaBack()
{
    Areas areas;
    ScreenInfoInDevice* first = areas.add(100, 100, 100, 40);
    // As wide as the source, so the build changes its record. Cancel must therefore go back to the
    // values from before the build, not to those after it.
    ScreenInfoInDevice* second = areas.add(800, 100, 300, 300);
    sourceMapDialog dialog(nullptr, 800, 600);
    bool sent = false;
    // Both signals set the same flag, so that one check after the cancel covers them.
    connect(&dialog, &sourceMapDialog::sendData, this, [&] { sent = true; });
    connect(&dialog, &sourceMapDialog::signals_backgroundParaChanged, this, [&] { sent = true; });
    dialog.setScreenInfoList(areas.list);
    // The build already moved the wide one to x 0; a typed move follows.
    QCOMPARE(second->x, 0);
    // The last record's area is selected after the build, so the box moves the second area. 77 is
    // accepted because the maxima are 30000 for an area that fills the width.
    dialog.xBox()->setValue(77);
    QCOMPARE(second->x, 77);
    dialog.cancelButton()->click();
    QCOMPARE(QPoint(first->x, first->y), QPoint(100, 40));
    QCOMPARE(QPoint(second->x, second->y), QPoint(300, 300));
    QVERIFY(!sent);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSourceMap::selectingNeverMovesAnArea()
{
    Areas areas;
    ScreenInfoInDevice* outside = areas.add(300, 200, 700, 100);
    areas.add(100, 100, 0, 0);
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setScreenInfoList(areas.list);
    // The box maxima come from the last area (700, 500); the first area lies beyond them.
    RectItem* far = dialog.sourceView()->rectItems().first();
    // A position set directly on the rectangle is not bounded, which takes the area to 750, beyond
    // the box maximum of 800 - 100 = 700.
    far->setPos(750, 100);
    QCOMPARE(outside->x, 750);
    // Drops the selection the build left on the last area, so that selecting the first one is a
    // real change of the selection alone.
    dialog.sourceView()->sourceScene()->clearSelection();
    // Selecting loads 750 into a box that stops at 700. The resulting value change must not be
    // written back to the selection, or a mere click would move the area by 50.
    far->setSelected(true);
    // The box holds at its maximum; the area stays where it is.
    QCOMPARE(dialog.xBox()->value(), dialog.xBox()->maximum());
    QCOMPARE(outside->x, 750);
    QCOMPARE(far->pos().x(), 750.0);
}

void TestSourceMap::typedValuesMoveTheSelection()
{
    Areas areas;
    ScreenInfoInDevice* a = areas.add(100, 100, 0, 0);
    ScreenInfoInDevice* b = areas.add(100, 100, 300, 300);
    sourceMapDialog dialog(nullptr, 800, 600);
    dialog.setScreenInfoList(areas.list);
    // The second area is still selected from the build, so both are selected now and a typed value
    // applies to both.
    dialog.sourceView()->rectItems().first()->setSelected(true);
    // The value is set as given on every selected area rather than added: from x 0 and 300 both go
    // to 900, past the 800 of the source, and their distance is lost.
    dialog.sourceView()->moveSelectedToX(900);
    // No bound applies to typed positions.
    QCOMPARE(a->x, 900);
    QCOMPARE(b->x, 900);
    // The same path through the box, whose own maximum of 600 - 100 = 500 leaves 123 as it is.
    dialog.yBox()->setValue(123);
    QCOMPARE(a->y, 123);
    QCOMPARE(b->y, 123);
}

void TestSourceMap::okNeedsAnArea()
{
    sourceMapDialog dialog(nullptr, 800, 600);
    QVERIFY(!dialog.okButton()->isEnabled());
    // An empty list is accepted and leaves the button disabled, the same as no list at all.
    dialog.setScreenInfoList({});
    QVERIFY(!dialog.okButton()->isEnabled());
    Areas areas;
    areas.add(10, 10, 0, 0);
    sourceMapDialog other(nullptr, 800, 600);
    other.setScreenInfoList(areas.list);
    QVERIFY(other.okButton()->isEnabled());
}

void TestSourceMap::givenPictureWithoutPath()
{
    Files files;
    sourceMapDialog dialog(nullptr, 800, 600);
    // The path is set ahead of the type, so that the picture entry finds out at once whether it
    // has a picture.
    dialog.setBackgroundImage(QString());
    dialog.setBackgroundType(2);
    // Setting the type from code must not open a file dialog, even with no path. A change of the
    // entry in the box does.
    QCOMPARE(files.asked, 0);
    QCOMPARE(dialog.backgroundChoice()->currentIndex(), 2);
    // isHidden() is used because the dialog is not shown: isVisible() would be false for all its
    // children.
    QVERIFY(!dialog.selectButton()->isHidden());
    QCOMPARE(dialog.selectButton()->text(), QStringLiteral("选择图片"));
    // After another entry, the picture entry asks for a file.
    dialog.backgroundChoice()->setCurrentIndex(1);
    dialog.backgroundChoice()->setCurrentIndex(2);
    // The combo box reports a change of its index, so the test goes to entry 1 and back. The empty
    // answer counts as a cancelled choice, and exactly one question was asked.
    QCOMPARE(files.asked, 1);
}

void TestSourceMap::pictureThroughTheCappedLoader()
{
    QTemporaryDir dir;
    const QString good = writePicture(dir, QStringLiteral("good.png"), QSize(160, 120), QColor(200, 30, 30));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, so its bytes are on disk before the loader reads them.
        QFile file(broken);
        file.open(QIODevice::WriteOnly);
        file.write("not a picture at all");
    }
    const QString huge = writeHugeHeader(dir);
    Files files;
    Boxes boxes;
    sourceMapDialog dialog(nullptr, 800, 600);
    // Set before the entry changes, because that change asks for the file immediately.
    files.answer = good;
    dialog.backgroundChoice()->setCurrentIndex(2);
    QCOMPARE(dialog.picturePath(), good);
    SourceScene* scene = dialog.sourceView()->sourceScene();
    QCOMPARE(scene->backgroundType(), 2);
    QCOMPARE(scene->backgroundPicture().size(), QSize(160, 120));
    // The cache key stays the same as long as the image is not replaced or modified. An equal key
    // later proves that the picture was kept and not decoded again.
    const qint64 cached = scene->backgroundPicture().cacheKey();
    QVERIFY(boxes.texts.isEmpty());

    // Two different reasons to refuse, content that is no image and a claimed size beyond the cap,
    // lead to the same message and the same kept state.
    for (const QString& refused : {broken, huge}) {
        files.answer = refused;
        dialog.selectButton()->click();
        QCOMPARE(boxes.texts.last(), QStringLiteral("图片格式不正确"));
        // The previous background stays, decoded once.
        QCOMPARE(dialog.picturePath(), good);
        QCOMPARE(scene->backgroundPicture().cacheKey(), cached);
    }
    // One message per refused file, with none for the good picture.
    QCOMPARE(boxes.texts.size(), 2);
    // A cancelled choice keeps the picture too.
    files.answer.clear();
    dialog.selectButton()->click();
    QCOMPARE(dialog.picturePath(), good);
    QCOMPARE(scene->backgroundPicture().cacheKey(), cached);

    // A stored picture that no longer loads comes up as "选择图片".
    sourceMapDialog again(nullptr, 800, 600);
    // Here no earlier picture exists to fall back on, so the path that failed to load is dropped
    // as well.
    again.setBackgroundImage(broken);
    again.setBackgroundType(2);
    QCOMPARE(again.selectButton()->text(), QStringLiteral("选择图片"));
    QVERIFY(again.picturePath().isEmpty());
}

void TestSourceMap::backgroundPaintsOnlyWhatIsExposed()
{
    // A grid on a source whose width is a multiple of the grid size draws
    // no line on the far edge; only the exposed part is painted.
    SourceScene scene(100, 50);
    // A format without alpha, so that the pixels can be compared with opaque colours exactly.
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Source and target rectangle are equal, so one scene unit is one pixel and the
        // coordinates below can be read as scene positions.
        scene.render(&painter, QRectF(0, 0, 100, 50), QRectF(0, 0, 100, 50));
    }
    // Grid lines lie at x 0 and x 10; between them, at x 5, the plain background shows. Column 99
    // is the last one and has the background colour too, as the line at x 100 would fall outside.
    QCOMPARE(QColor(image.pixel(0, 5)), QColor(126, 126, 126));
    QCOMPARE(QColor(image.pixel(10, 5)), QColor(126, 126, 126));
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(120, 119, 119));
    QCOMPARE(QColor(image.pixel(99, 5)), QColor(120, 119, 119));

    QImage part(100, 50, QImage::Format_RGB32);
    part.fill(Qt::black);
    {
        QPainter painter(&part);
        painter.setClipRect(QRect(0, 0, 30, 50));
        scene.render(&painter, QRectF(0, 0, 100, 50), QRectF(0, 0, 100, 50));
    }
    // x 5 lies inside the clip of 30 columns and is painted, x 60 lies outside it and keeps the
    // black fill.
    QCOMPARE(QColor(part.pixel(5, 5)), QColor(120, 119, 119));
    QCOMPARE(QColor(part.pixel(60, 5)), QColor(Qt::black));
}

void TestSourceMap::viewLeavesItsFrame()
{
    // The view is its frame's child; destroying it leaves the frame whole.
    auto frame = std::make_unique<SourceView>(nullptr, 800, 600);
    // QPointer turns null when its object is destroyed, so it tells afterwards which of the two is
    // gone.
    QPointer<SourceGraphicsView> view = frame->graphicsView();
    QPointer<SourceView> alive = frame.get();
    QCOMPARE(view->sourceView(), frame.get());
    // Deleting a child takes it out of its parent's list, so the frame will not delete it a second
    // time.
    delete view.data();
    QVERIFY(view.isNull());
    QVERIFY(!alive.isNull());
    // The scene can still be reached through the frame, so it does not go with the view.
    QCOMPARE(alive->sourceScene()->items().size(), 0);
    Areas areas;
    areas.add(10, 10, 1, 2);
    // Destroying a whole canvas frees its scene and rectangles, never the records.
    auto canvas = std::make_unique<SourceView>(nullptr, 800, 600);
    canvas->setScreenInfoList(areas.list);
    canvas.reset();
    // Reads the record after the canvas is gone. Areas deletes it later, which would be a double
    // delete if the canvas owned it.
    QCOMPARE(areas.list.first()->x, 1);
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSourceMap)
#include "tst_sourcemap.moc"
