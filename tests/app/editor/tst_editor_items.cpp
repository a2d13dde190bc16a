// The editor's cabinet, line and rotation items: type codes and casts, the
// centre handle's size at every zoom, the painted port colours and texts,
// the bounding boxes while moving and when zoomed out, the drag payload, the
// process-wide last drag item and the rotation handle on its lever.

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"
#include "SelectionCache.h"
#include "StructCabinet.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The scene region `source` drawn 1:1 (or scaled to `size`) over black.
QImage renderScene(QGraphicsScene& scene, const QRectF& source, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The opaque black ground makes the result predictable: a colour painted at some alpha ends up
    // as colour times alpha, which is what overBlack works out.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The source is stretched to fill the whole target, so the painter's scale is size divided by
    // source. Callers choose the zoom the items are painted at this way: a 400 unit source drawn
    // into 100 pixels gives 0.25.
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source, Qt::IgnoreAspectRatio);
    // Painting is closed before the image is handed to the caller, so no painter is still active
    // on it.
    painter.end();
    return image;
}

// A colour painted at `alpha` over black.
QColor overBlack(const QColor& c, double alpha)
{
    // Gives an opaque colour with rounded channels. The unwired grey 218 at 0.8 is 174.4 and
    // becomes 174.
    return QColor(qRound(c.red() * alpha), qRound(c.green() * alpha), qRound(c.blue() * alpha));
}

// The tolerance applies to each channel by itself and alpha is not compared. One channel that is
// too far off is enough for false, so a negated call means at least one channel differs by more
// than the tolerance.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Text for failure messages, with alpha left out as in near.
QString rgb(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A cabinet item of the given size with its centre handle sized, as the
// scene builds them.
std::unique_ptr<CabinetControl> makeCabinet(double w, double h)
{
    // The caller owns the result. Tests that put the cabinet into a scene call release() on it,
    // because addItem makes the scene the owner and two owners would delete it twice.
    auto cabinet = std::make_unique<CabinetControl>();
    cabinet->setWidth(w);
    cabinet->setHeight(h);
    // The handle is given the size in a call of its own. The positions expected of it are worked
    // out from this size: a 14 wide handle in a 128 wide cabinet sits at (128 - 14) / 2 = 57.
    cabinet->getCabinetCenterControl()->setCabinetSize(w, h);
    return cabinet;
}

// Size and count vary by caller; the names, the weight and the voltage are fixed here and compared
// literally at the end of dragPayload, so the two places must change together. 7.5 has an exact
// float form, so it can be compared without a margin.
StructCabinet cabinetType(int w, int h, int count)
{
    StructCabinet type;
    type.cabinetWidth = w;
    type.cabinetHeight = h;
    type.cabinetCount = count;
    type.deviceName = QStringLiteral("Maker A");
    type.portName = QStringLiteral("COM7");
    type.cabinetweight = 7.5f;
    type.cabinetVoltage = 110;
    return type;
}

// Delivers a drag event of `type` carrying `mime` to the item through the scene.
void sendDrag(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type, QMimeData* mime)
{
    // Event and payload can both live on the stack because the scene delivers synchronously: the
    // item has handled the event when sendEvent returns.
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(mime);
    // The scene position and the item position name the same point, the middle of the item, each
    // in its own coordinates.
    event.setScenePos(item->sceneBoundingRect().center());
    event.setPos(item->boundingRect().center());
    // Goes straight to the given item with no search for what lies under the position, so
    // neighbours and stacking order play no part.
    scene.sendEvent(item, &event);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Tests build their own scene and items and share nothing but EditorState,
// which init() resets, so they can run alone or in another order.
class EditorItemsTest : public QObject
{
    Q_OBJECT

private slots:
    // Signal spies store arguments as variants, so the item pointer type must be registered before
    // a spy records it. positionChangesReachRecordAndLines reads such a pointer back with
    // value<QGraphicsItem*>().
    void initTestCase() { qRegisterMetaType<QGraphicsItem*>(); }
    // Qt Test calls this before each test and before each data row. A view model or last drag item
    // set in one row is therefore gone in the next.
    void init() { EditorState::reset(); }

    void typeCodesAndCasts();
    void centreHandleGeometry_data();
    void centreHandleGeometry();
    void paintedColours_data();
    void paintedColours();
    void textFontAndMarks_data();
    void textFontAndMarks();
    void textReadsFromTheScreenLeftInBothViews_data();
    void textReadsFromTheScreenLeftInBothViews();
    void boundingBoxWhileMoving();
    void positionChangesReachRecordAndLines();
    void lineArrow_data();
    void lineArrow();
    void lineBoundsContainArrowWhenZoomedOut();
    void degenerateLines();
    void cloneIsUnwired();
    void mouseSequences_data();
    void mouseSequences();
    void dragPayload_data();
    void dragPayload();
    void lastDragItemForgottenWithCabinet();
    void rotationHandleOnLever_data();
    void rotationHandleOnLever();
    void rotationHandleSizesFollowScale();
    void rotationCentreDragClampsAndHolds();
    void areaSelectionMatchesTheShapes_data();
    void areaSelectionMatchesTheShapes();
    void selectionReadInsideABatchIsCurrent();
    void hiddenHandlesHideAgainAfterAShow();
    void hiddenKnobTakesItsPlaceWhenShown_data();
    void hiddenKnobTakesItsPlaceWhenShown();
};

// Checks the type codes together with the casts, since qgraphicsitem_cast decides by comparing
// type() with the target's Type and nothing else. Two classes with the same code would be cast
// into each other without a warning.
void EditorItemsTest::typeCodesAndCasts()
{
    auto cabinet = makeCabinet(128, 128);
    auto other = makeCabinet(128, 128);
    // Declared after its two cabinets, so it is destroyed before them.
    LineControl line(cabinet.get(), other.get());
    RotationCenterControl centre;
    QGraphicsRectItem foreign;

    struct Row
    {
        QGraphicsItem* item;
        int type;
    };
    // The codes are the toolkit's UserType, 65536, plus 1, 2, 3, 11, 12 and 13. The toolkit's own
    // items lie below that base, so they cannot clash with these.
    const Row rows[] = {
        {cabinet->getCabinetCenterControl(), 65537},
        {cabinet.get(), 65538},
        {&line, 65539},
        {&centre, 65547},
        {centre.rotationControl(), 65548},
        {centre.rotationControl()->lever(), 65549},
    };
    // Six casts are tried on each of the six items: one must succeed and the other five must give
    // null.
    for (const Row& row : rows) {
        QCOMPARE(row.item->type(), row.type);
        // Each cast succeeds only for its own class.
        QCOMPARE(qgraphicsitem_cast<CabinetControl*>(row.item) != nullptr, row.type == 65538);
        QCOMPARE(qgraphicsitem_cast<CabinetCenterControl*>(row.item) != nullptr, row.type == 65537);
        QCOMPARE(qgraphicsitem_cast<LineControl*>(row.item) != nullptr, row.type == 65539);
        QCOMPARE(qgraphicsitem_cast<RotationCenterControl*>(row.item) != nullptr, row.type == 65547);
        QCOMPARE(qgraphicsitem_cast<RotationControl*>(row.item) != nullptr, row.type == 65548);
        QCOMPARE(qgraphicsitem_cast<RotationLeverControl*>(row.item) != nullptr, row.type == 65549);
    }
    // A plain rectangle item has a built-in type code, so it must not pass for one of the editor's
    // classes.
    QVERIFY(!qgraphicsitem_cast<CabinetControl*>(static_cast<QGraphicsItem*>(&foreign)));
    QVERIFY(!qgraphicsitem_cast<LineControl*>(static_cast<QGraphicsItem*>(&foreign)));
    QVERIFY(!qgraphicsitem_cast<RotationCenterControl*>(static_cast<QGraphicsItem*>(&foreign)));

    // The handle belongs to its cabinet; under another parent it has none.
    QCOMPARE(cabinet->getCabinetCenterControl()->cabinet(), cabinet.get());
    // Declared after foreign and so destroyed first. In the other order the parent would delete
    // its child on the way out, and this child is on the stack.
    CabinetCenterControl loose(0, 0);
    loose.attachToCabinet(&foreign);
    QVERIFY(!loose.cabinet());
    const QRectF before = loose.boundingRect();
    // With no cabinet there is no size to work from, so the call must leave the rectangle as it
    // is.
    loose.updateSize(true);
    QCOMPARE(loose.boundingRect(), before);
}

// The expected size is 14 divided by the scale, or 30 divided by the scale when hovered, so the
// handle looks the same on the screen at each zoom. A result larger than the side is replaced by
// side - 5, with 0 as the lower limit. The position is (side - size) / 2, which keeps the handle
// centred.
void EditorItemsTest::centreHandleGeometry_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<double>("size");
    QTest::addColumn<QPointF>("pos");

    QTest::newRow("128 at 1") << 128.0 << 1.0 << false << 14.0 << QPointF(57, 57);
    // Hovered, the handle grows about its middle: (128 - 30) / 2 = 49, while the 14 wide one sits
    // at 57.
    QTest::newRow("128 at 1 hovered") << 128.0 << 1.0 << true << 30.0 << QPointF(49, 49);
    QTest::newRow("128 at 0.5") << 128.0 << 0.5 << false << 28.0 << QPointF(50, 50);
    QTest::newRow("128 at 0.5 hovered") << 128.0 << 0.5 << true << 60.0 << QPointF(34, 34);
    QTest::newRow("128 at 4") << 128.0 << 4.0 << false << 3.5 << QPointF(62.25, 62.25);
    QTest::newRow("40 at 1 hovered") << 40.0 << 1.0 << true << 30.0 << QPointF(5, 5);
    // 30 / 0.5 = 60 does not fit into 40, so the size is 40 - 5 = 35 and the position (40 - 35) /
    // 2 = 2.5.
    QTest::newRow("40 at 0.5 hovered: limit - 5") << 40.0 << 0.5 << true << 35.0 << QPointF(2.5, 2.5);
    // The limit holds without hover too: 14 / 0.1 = 140 is more than 12, which leaves 12 - 5 = 7.
    QTest::newRow("12 at 0.1: limit - 5") << 12.0 << 0.1 << false << 7.0 << QPointF(2.5, 2.5);
    // Smaller than 5: the handle shrinks to nothing, it never turns negative.
    QTest::newRow("4 at 1: size 0") << 4.0 << 1.0 << false << 0.0 << QPointF(2, 2);
    // A zero scale changes nothing: the handle keeps its size as built.
    QTest::newRow("128 at 0") << 128.0 << 0.0 << true << 14.0 << QPointF(57, 57);
}

void EditorItemsTest::centreHandleGeometry()
{
    QFETCH(double, side);
    QFETCH(double, scale);
    QFETCH(bool, hovered);
    QFETCH(double, size);
    QFETCH(QPointF, pos);

    auto cabinet = makeCabinet(side, side);
    CabinetCenterControl* handle = cabinet->getCabinetCenterControl();
    cabinet->setScale(scale);
    // The scale has to be set first, because the size is worked out from it.
    handle->updateSize(hovered);
    // The rectangle starts at the handle's own origin; the centring is carried by pos() alone.
    QCOMPARE(handle->boundingRect(), QRectF(0, 0, size, size));
    QCOMPARE(handle->pos(), pos);

    // Leaving the hover brings back the normal size.
    if (hovered && scale > 0) {
        handle->updateSize(false);
        // The same rule for the unhovered size, worked out on the spot: side 40 at 0.5 gives 14 /
        // 0.5 = 28, which fits. The zero scale row is kept out by the condition above, as it would
        // divide by zero. The lower limit of 0 is not needed here, since the hovered rows have
        // sides of 40 and 128.
        const double normal = 14.0 / scale > side ? side - 5 : 14.0 / scale;
        QCOMPARE(handle->boundingRect().width(), normal);
    }
}

// The columns hold the plain colours before blending; alpha is the share in which the fill covers
// the black ground. An invalid border colour, as in the beacon row, tells the test to skip the
// border check.
void EditorItemsTest::paintedColours_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<double>("alpha");

    // Shared by the three wired rows: selection and drag change the fill, while the border keeps
    // showing the port.
    const QColor port2Border(19, 147, 6);
    QTest::newRow("unwired") << "unwired" << QColor(218, 218, 218) << QColor(84, 84, 84) << 0.8;
    QTest::newRow("wired on port 2") << "wired" << QColor(95, 199, 84) << port2Border << 0.8;
    QTest::newRow("wired, selected") << "selected" << QColor(76, 184, 254) << port2Border << 0.8;
    QTest::newRow("wired, drag over") << "dragover" << QColor(72, 109, 154) << port2Border << 0.8;
    // The locate look overrides port and selection: filled, then its
    // outlined rectangle filled once more with the same brush (0.8 + 0.2 x 0.8).
    QTest::newRow("beacon") << "beacon" << QColor(0, 255, 126) << QColor() << 0.96;
}

void EditorItemsTest::paintedColours()
{
    QFETCH(QString, state);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    QFETCH(double, alpha);

    QGraphicsScene scene(0, 0, 400, 400);
    DeviceControl frame(1, nullptr);
    CabinetControl* cabinet = makeCabinet(128, 128).release();
    scene.addItem(cabinet);
    // Half a unit in: the 1-pixel border then covers whole pixels.
    cabinet->setPos(0.5, 0.5);
    // Being wired takes both the device and the port record. cloneIsUnwired shows the other side:
    // a cabinet whose record names a port but which has no device is painted grey.
    if (state != QLatin1String("unwired")) {
        StructCabinet port;
        port.portIndex = 2;
        cabinet->setDeviceControl(&frame);
        // The second argument is the position in the chain; cloneIsUnwired passes 4 and reads it
        // back from the record.
        cabinet->setPortInfo(port, 0);
    }
    if (state == QLatin1String("selected"))
        cabinet->setSelected(true);
    if (state == QLatin1String("dragover"))
        cabinet->setDragStatus(true);
    if (state == QLatin1String("beacon")) {
        // Selected as well, so the row proves that the locate look wins over the selection colour
        // and not just over the port.
        cabinet->setSelected(true);
        cabinet->setBeaconStatus(true);
    }

    const QImage image = renderScene(scene, QRectF(0, 0, 200, 200), QSize(200, 200));
    // Inside, away from the handle, the corner mark and the beacon's rhombus.
    const QColor inside = image.pixelColor(110, 110);
    // A margin of 3 covers rounding in the blending. For the unwired row the expected grey is 218
    // x 0.8, rounded to 174.
    QVERIFY2(near(inside, overBlack(fill, alpha), 3), qPrintable(rgb(inside)));
    if (border.isValid()) {
        // The bottom border: the fill reaches half of the pixel, the border all of it.
        const QColor edge = image.pixelColor(100, 128);
        // The cabinet ends at y 128.5, so the fill covers half of pixel row 128 and has an
        // effective alpha of 0.4 there. The border then covers the whole pixel at 0.8 and lets 0.2
        // of that through: 0.2 x 0.4 = 0.08. For the green of port 2 this gives 147 x 0.8 + 199 x
        // 0.08 = 133.5.
        const QColor expected(qRound(border.red() * 0.8 + fill.red() * 0.08),
                              qRound(border.green() * 0.8 + fill.green() * 0.08),
                              qRound(border.blue() * 0.8 + fill.blue() * 0.08));
        // The margin is twice that of the inside, since this pixel comes from a partly covered
        // fill and a second blend on top.
        QVERIFY2(near(edge, expected, 6), qPrintable(rgb(edge) + " expected " + rgb(expected)));
    }
    // Nothing is painted outside the cabinet.
    QCOMPARE(image.pixelColor(150, 150), QColor(Qt::black));

    // A port without a colour row gives an invalid colour and paints on.
    QVERIFY(!cabinet->portFillColor(16).isValid());
    // A negative port index is answered with an invalid colour too.
    QVERIFY(!cabinet->portBorderColor(-1).isValid());
}

// The expected point size is 12 divided by the scale below 1 and stays 12 from 1 upwards. Texts
// and the corner mark need a scale of at least 0.4 and a width above 64, so the rows sit right on
// either side of both limits. The family follows the language.
void EditorItemsTest::textFontAndMarks_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("marked");

    const QString zh = QStringLiteral("中文(zh-cn)");
    QTest::newRow("scale 0.5") << 128.0 << 0.5 << zh << 24 << QStringLiteral("宋体") << true;
    QTest::newRow("scale 0.8") << 128.0 << 0.8 << zh << 15 << QStringLiteral("宋体") << true;
    QTest::newRow("scale 1") << 128.0 << 1.0 << zh << 12 << QStringLiteral("宋体") << true;
    // 12 / 3 would be 4; above scale 1 the size is no longer reduced, so the text grows with the
    // cabinet.
    QTest::newRow("scale 3, English") << 128.0 << 3.0 << "English" << 12 << QStringLiteral("Calibri") << true;
    QTest::newRow("scale 0.4") << 128.0 << 0.4 << zh << 30 << QStringLiteral("宋体") << true;
    // The font is still worked out when no text is drawn: 12 / 0.39 = 30.8, rounded to 31.
    QTest::newRow("scale 0.39: no text") << 128.0 << 0.39 << zh << 31 << QStringLiteral("宋体") << false;
    // 64 itself is still too narrow; the next row shows that one unit more is enough.
    QTest::newRow("64 wide: no text") << 64.0 << 1.0 << zh << 12 << QStringLiteral("宋体") << false;
    QTest::newRow("65 wide") << 65.0 << 1.0 << zh << 12 << QStringLiteral("宋体") << true;
}

// Compares three things that must agree: the font, the answer of drawsText() and the pixels that
// are really painted.
void EditorItemsTest::textFontAndMarks()
{
    QFETCH(double, side);
    QFETCH(double, scale);
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    QFETCH(QString, family);
    QFETCH(bool, marked);

    QGraphicsScene scene(0, 0, 400, 400);
    CabinetControl* cabinet = makeCabinet(side, side).release();
    scene.addItem(cabinet);
    cabinet->setScale(scale);
    cabinet->slot_sysLanguageChanged(nullptr, language);
    QCOMPARE(cabinet->textFont().pointSize(), pointSize);
    QCOMPARE(cabinet->textFont().family(), family);
    QCOMPARE(cabinet->drawsText(), marked);

    // The corner mark (80, 80, 80) crosses pixel (3, 3): drawn exactly when texts are.
    const QImage image = renderScene(scene, QRectF(0, 0, 100, 100), QSize(100, 100));
    // The scene is drawn 1:1 from the origin and the cabinet stands at (0, 0), so this pixel lies
    // near its top left corner at each of the scales used.
    const QColor corner = image.pixelColor(3, 3);
    const QColor fill = overBlack(QColor(218, 218, 218), 0.8);
    // The two margins leave a gap on purpose. A mark has to differ from the fill by more than 20
    // in some channel and its absence has to match within 3, so a pixel somewhere between fails
    // both kinds of row.
    QVERIFY2(marked ? !near(corner, fill, 20) : near(corner, fill, 3), qPrintable(rgb(corner)));
}

void EditorItemsTest::textReadsFromTheScreenLeftInBothViews_data()
{
    QTest::addColumn<int>("viewModel");
    QTest::newRow("front view") << 0;
    QTest::newRow("back view, picture mirrored") << 1;
}

// The picture is mirrored by the painter, as a view would do it, so the cabinet has to place its
// text at its own other end for it to come out at the left of the screen.
void EditorItemsTest::textReadsFromTheScreenLeftInBothViews()
{
    QFETCH(int, viewModel);

    QGraphicsScene scene(0, 0, 400, 400);
    CabinetControl* cabinet = makeCabinet(128, 128).release();
    scene.addItem(cabinet);
    cabinet->receiveInfoVisableChanged(true);
    // The view model is shared by the whole process and the cabinet is not handed it here. It must
    // be set before the render, because the render shows where the text goes.
    EditorState::setViewModel(viewModel);

    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (viewModel == 1) {
        // The back view mirrors the picture left to right.
        painter.translate(128, 0);
        // Together with the shift before it this maps x to 128 - x, so a point 2 units from the
        // left lands at 126. The shift has to come first: the other way round x would become -(x +
        // 128), which is off the image.
        painter.scale(-1, 1);
    }
    scene.render(&painter, QRectF(0, 0, 128, 128), QRectF(0, 0, 128, 128));
    painter.end();

    // Text pixels ("NC", pen (80, 80, 80)) in a band below the corner mark,
    // inside the borders.
    auto inkIn = [&](int x0, int x1) {
        // Counts dark pixels in rows 12 to 27. The fill blended over black has a red of 174 and
        // stays above the limit of 150, while strokes of the pen at 80 fall below it.
        int ink = 0;
        for (int y = 12; y < 28; ++y)
            for (int x = x0; x < x1; ++x)
                ink += image.pixelColor(x, y).red() < 150 ? 1 : 0;
        return ink;
    };
    // Some ink at the left and none from 60 to 125. The strip from 40 to 59 is left open, so the
    // exact text width does not matter.
    QVERIFY2(inkIn(2, 40) > 0, "no text at the cabinet's left as seen on the screen");
    QCOMPARE(inkIn(60, 126), 0);
}

// While moving, the box grows by 20 to the left and the top, and the right and bottom edges stay
// at 128: -20 + 148 = 128.
void EditorItemsTest::boundingBoxWhileMoving()
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    CabinetControl* cabinet = makeCabinet(128, 128).release();
    scene.addItem(cabinet);
    cabinet->setPos(300, 300);

    cabinet->slot_updateItemCallapse(true);
    // The box starts at a negative corner, so the cabinet's own origin and position do not shift
    // when it grows.
    QCOMPARE(cabinet->boundingRect(), QRectF(-20, -20, 148, 148));
    QVERIFY(cabinet->shape().contains(QPointF(-10, -10)));
    // The scene sees the larger box (the trail left while moving is repainted).
    QCOMPARE(cabinet->sceneBoundingRect(), QRectF(280, 280, 148, 148));
    // (285, 285) is (-15, -15) in the cabinet, inside the larger box and outside the normal one.
    // The hit also shows that the scene was told of the new geometry, as its index finds items by
    // their bounding boxes.
    QVERIFY(scene.items(QPointF(285, 285)).contains(cabinet));

    // Shrinking has to be announced to the scene just like growing, or the lookup below could
    // still find the cabinet at its old extent.
    cabinet->slot_updateItemCallapse(false);
    QCOMPARE(cabinet->boundingRect(), QRectF(0, 0, 128, 128));
    QVERIFY(!scene.items(QPointF(285, 285)).contains(cabinet));
}

// Follows one setPos into the places that depend on it: the record, the two signals and the end of
// the line.
void EditorItemsTest::positionChangesReachRecordAndLines()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    CabinetControl* start = makeCabinet(128, 128).release();
    CabinetControl* end = makeCabinet(128, 64).release();
    scene.addItem(start);
    scene.addItem(end);
    // 0 is a valid chain position, so the start counts as wired as much as the end does with 5.
    // The value for unwired is 0xFFFF.
    start->getCabinetInfo()->setUnConnectID(0);
    end->getCabinetInfo()->setUnConnectID(5);
    auto* line = new LineControl(start, end);
    scene.addItem(line);

    // The two signals differ in their condition: cabinetPositionChanged needs a chain position,
    // positionChange comes with a move either way.
    QSignalSpy chained(end, &CabinetControl::cabinetPositionChanged);
    QSignalSpy moved(end, &CabinetControl::positionChange);
    end->setPos(1000.4, -1.7);
    // The record keeps the exact value and the integer (value + 0.5, toward zero).
    QCOMPARE(end->getCabinetInfo()->getPosX(), 1000.4);
    // 1000.4 + 0.5 = 1000.9 is cut to 1000.
    QCOMPARE(end->getCabinetInfo()->getPositionX(), 1000);
    // -1.7 + 0.5 = -1.2 is cut toward zero to -1, where rounding to the nearest integer would give
    // -2. Negative positions therefore differ from a plain qRound.
    QCOMPARE(end->getCabinetInfo()->getPositionY(), -1);
    QCOMPARE(chained.count(), 1);
    QCOMPARE(chained.first().first().value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(end));
    QCOMPARE(moved.count(), 1);
    // The line follows the centre of the moved cabinet.
    QCOMPARE(line->line().p2(), QPointF(1064.4, 30.3));
    // The other end belongs to the start cabinet, which has not moved: half of 128 by 128 at the
    // origin.
    QCOMPARE(line->line().p1(), QPointF(64, 64));

    // A turned cabinet: the line ends at its true centre.
    // Turned about (64, 64): the record holds the turned top-left corner.
    end->setRotation(90);
    // A quarter turn about (64, 64) takes the corner (0, 0) to (128, 0), so x is 1000.4 + 128 =
    // 1128.4 and y stays -1.7, which again gives the integer -1.
    QCOMPARE(end->getCabinetInfo()->getPosX(), 1128.4);
    QCOMPARE(end->getCabinetInfo()->getPositionY(), -1);
    // The middle of this 128 by 64 cabinet is (64, 32), not the point it turns about. It moves
    // with the turn to (96, 64), and the line has to move with it although pos() is unchanged.
    const QPointF centre = end->mapToScene(QPointF(64, 32));
    // Compared as a distance with a small margin, since the coordinates have gone through a
    // rotation.
    QVERIFY(std::hypot(line->line().p2().x() - centre.x(), line->line().p2().y() - centre.y()) < 1e-9);

    // An unwired cabinet (0xFFFF) only reports the move.
    QSignalSpy unchained(start, &CabinetControl::cabinetPositionChanged);
    QSignalSpy startMoved(start, &CabinetControl::positionChange);
    // Taken out of the chain before the move, because the position change is the moment the chain
    // position is looked at.
    start->getCabinetInfo()->setUnConnectID(0xFFFF);
    start->setPos(200, 0);
    QCOMPARE(unchained.count(), 0);
    QCOMPARE(startMoved.count(), 1);

    // Unlinked lines are no longer moved.
    QVERIFY(end->removeLines(true, false) == false);
    // The line is still in the scene but keeps its last geometry: once the end has let go of it,
    // the end's move must not drag it along.
    const QLineF kept = line->line();
    end->setPos(5000, 5000);
    QCOMPARE(line->line(), kept);
    QVERIFY(start->removeLines(false, true));
    // The second flag cut the outgoing line, the one link this cabinet had.
    QVERIFY(!start->hasLine());
}

void EditorItemsTest::lineArrow_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("zoom");

    QTest::newRow("left to right") << QPointF(0, 0) << QPointF(400, 0) << 1.0;
    QTest::newRow("left to right at zoom 4") << QPointF(0, 0) << QPointF(400, 0) << 4.0;
    QTest::newRow("top to bottom") << QPointF(0, 0) << QPointF(0, 400) << 1.0;
    QTest::newRow("bottom to top") << QPointF(0, 400) << QPointF(0, 0) << 1.0;
    QTest::newRow("right to left at zoom 0.5") << QPointF(400, 0) << QPointF(0, 0) << 0.5;
    QTest::newRow("diagonal up") << QPointF(0, 300) << QPointF(300, 0) << 2.0;
}

// Checks the links a line makes on construction and then the shape of its arrow, measured along
// and across the line so that one set of checks serves each direction.
void EditorItemsTest::lineArrow()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, zoom);

    QGraphicsScene scene(-1000, -1000, 3000, 3000);
    CabinetControl* start = makeCabinet(100, 100).release();
    CabinetControl* end = makeCabinet(100, 100).release();
    scene.addItem(start);
    scene.addItem(end);
    // The cabinets are 100 by 100, so moving them by half of that puts their centres exactly on
    // the given points.
    start->setPos(from - QPointF(50, 50));
    end->setPos(to - QPointF(50, 50));
    auto* line = new LineControl(start, end);
    scene.addItem(line);
    QCOMPARE(line->line(), QLineF(from, to));
    QCOMPARE(line->getStartItem(), static_cast<QGraphicsItem*>(start));
    // The constructor has entered the line in both cabinets, as the outgoing line of the start and
    // the incoming line of the end. No further call is needed to link them.
    QCOMPARE(start->getOutLineItem(), static_cast<QGraphicsItem*>(line));
    QCOMPARE(end->getInLineItem(), static_cast<QGraphicsItem*>(line));

    const QRectF source(-100, -100, 600, 600);
    // The image is not used. The render is there because the arrow is sized for the zoom of a
    // paint, so it is read after one: 600 units at zoom 4 make 2400 pixels.
    renderScene(scene, source, (source.size() * zoom).toSize());
    const QPolygonF arrow = line->arrowHead();
    QCOMPARE(arrow.size(), 3);

    // Tip at the middle; the back corners 10 sin 60 behind it and 10 cos 60
    // to either side, in screen pixels whatever the zoom.
    const QPointF middle = (from + to) / 2;
    const QLineF direction(from, to);
    const QPointF u = (to - from) / direction.length();
    // The unit vector along the line turned by a quarter, so along and across can be read off as
    // two dot products.
    const QPointF n(-u.y(), u.x());
    QVERIFY(std::hypot(arrow[0].x() - middle.x(), arrow[0].y() - middle.y()) < 1e-9);
    for (int i = 1; i <= 2; ++i) {
        // From scene units to screen pixels. At zoom 4 a back corner lies about 2.17 units behind
        // the tip, which is 8.66 pixels again after this step.
        const QPointF v = (arrow[i] - middle) * zoom;
        const double along = v.x() * u.x() + v.y() * u.y();
        const double across = v.x() * n.x() + v.y() * n.y();
        // The corner must lie behind the tip, so along is about -8.66 and adding 10 sin 60 brings
        // it to zero. A reversed arrow would give about 17.3 and fail.
        QVERIFY2(std::fabs(along + 10 * std::sin(M_PI / 3)) < 0.1, qPrintable(QString::number(along)));
        // Half the width is 10 cos 60 = 5 pixels. The sign is dropped here, and the product at the
        // end makes up for it.
        QVERIFY2(std::fabs(std::fabs(across) - 10 * std::cos(M_PI / 3)) < 0.1, qPrintable(QString::number(across)));
    }
    const QPointF side1 = arrow[1] - middle;
    const QPointF side2 = arrow[2] - middle;
    // The two offsets across the line must have opposite signs. Without this, two corners on the
    // same side would pass the checks above.
    QVERIFY((side1.x() * n.x() + side1.y() * n.y()) * (side2.x() * n.x() + side2.y() * n.y()) < 0);
}

// The line is short and level, from (1064, 1064) to (1192, 1064), so its own extent has no height.
// At zoom 0.25 the arrow's 5 pixels to either side are 20 scene units, and the bounding box has to
// make room for them or the scene would clip or leave behind parts of the arrow.
void EditorItemsTest::lineBoundsContainArrowWhenZoomedOut()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    CabinetControl* start = makeCabinet(128, 128).release();
    CabinetControl* end = makeCabinet(128, 128).release();
    scene.addItem(start);
    scene.addItem(end);
    start->setPos(1000, 1000);
    end->setPos(1128, 1000);
    auto* line = new LineControl(start, end);
    scene.addItem(line);
    const double zoom = 0.25;

    // Told the scale (the scene relays the view's): the box holds the arrow at once.
    line->setScale(zoom);
    const QRectF source(900, 900, 400, 400);
    renderScene(scene, source, (source.size() * zoom).toSize());
    QVERIFY(!line->arrowHead().isEmpty());
    // Read after the paint, so this compares the box with the arrow that was really drawn.
    QVERIFY2(line->boundingRect().contains(line->arrowHead().boundingRect()),
             qPrintable(QStringLiteral("arrow reaches y %1").arg(line->arrowHead().boundingRect().top())));
    // The 2-pixel pen at this zoom is 8 units wide: its half fits too.
    QVERIFY(line->boundingRect().top() <= line->line().p1().y() - 10 / zoom * 0.5 - 1 / zoom);

    // Not told: the first paint at another zoom corrects the box outside the paint.
    line->setScale(1.0);
    // Makes sure the box is small again at scale 1: the probe reaches 20 units above and below the
    // line, where the arrow now takes about 5. Otherwise the check after the next render would
    // prove nothing.
    QVERIFY(!line->boundingRect().contains(QRectF(1064, 1064 - 20, 1, 40)));
    renderScene(scene, source, (source.size() * zoom).toSize());
    // The correction arrives through the event loop, because an item must not change its geometry
    // inside its own paint. Without this call viewScale() would still be 1.
    QCoreApplication::processEvents();
    QCOMPARE(line->viewScale(), zoom);
    QVERIFY(line->boundingRect().contains(line->arrowHead().boundingRect()));
}

// Three lines without a proper course: both ends on one cabinet, two centres on the same point,
// and a line still being drawn that has no end cabinet.
void EditorItemsTest::degenerateLines()
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    CabinetControl* a = makeCabinet(128, 128).release();
    CabinetControl* b = makeCabinet(128, 128).release();
    scene.addItem(a);
    scene.addItem(b);
    a->setPos(100, 100);
    b->setPos(100, 100);

    // Same cabinet at both ends: no links, not selectable, nothing drawn.
    auto* self = new LineControl(a, a);
    scene.addItem(self);
    // The refusal has to be complete: no ends in the line and no link in the cabinet. A half-made
    // link would have the cabinet moving a line that does not know it.
    QVERIFY(!self->getStartItem() && !self->getEndItem());
    QVERIFY(!a->hasLine());
    QVERIFY(!(self->flags() & QGraphicsItem::ItemIsSelectable));

    // Two cabinets whose centres coincide: a zero-length line paints nothing.
    auto* zero = new LineControl(a, b);
    scene.addItem(zero);
    QCOMPARE(zero->line().length(), 0.0);
    // The cabinets lie on the same spot, so they are hidden; a pixel that is not black could then
    // come only from a line.
    a->setVisible(false);
    b->setVisible(false);
    const QImage image = renderScene(scene, QRectF(0, 0, 400, 400), QSize(400, 400));
    QVERIFY(zero->arrowHead().isEmpty());
    // Images compare equal only with the same size and matching format, so both are taken from the
    // rendered one.
    QImage black(image.size(), image.format());
    black.fill(Qt::black);
    QCOMPARE(image, black);

    // The drawing form follows the mouse until it gets its end cabinet.
    a->setVisible(true);
    // The start of the line is the centre of cabinet a, 100 + 64 = 164 in both directions, and not
    // the point passed in.
    LineControl drawing(a, QPointF(0, 0));
    drawing.setLineStyle(1);
    drawing.setEndPoint(QPointF(700, 400));
    QCOMPARE(drawing.line(), QLineF(QPointF(164, 164), QPointF(700, 400)));
    // A line without an end is not entered in its start cabinet, so the earlier line is still the
    // outgoing one there.
    QCOMPARE(a->getOutLineItem(), static_cast<QGraphicsItem*>(zero));
    b->setPos(600, 600);
    // From here on the end is the centre of cabinet b, 600 + 64 = 664, and the cabinet knows the
    // line as its incoming one.
    drawing.setEndItem(b);
    QCOMPARE(b->getInLineItem(), static_cast<QGraphicsItem*>(&drawing));
    // With an end cabinet in place a free end point is ignored, so a late mouse move cannot pull
    // the line off it.
    drawing.setEndPoint(QPointF(1, 1));
    QCOMPARE(drawing.line().p2(), QPointF(664, 664));
    // The drawing line is on the stack and goes before the scene and its cabinets. The links are
    // cut while all of them still exist, so no cabinet is left with a pointer to it.
    b->removeLines(true, true);
    a->removeLines(true, true);
}

// A clone takes over the look and the record but none of the ties to other objects: no scene, no
// device, no lines, no selection.
void EditorItemsTest::cloneIsUnwired()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    DeviceControl frame(1, nullptr);
    CabinetControl* source = makeCabinet(128, 64).release();
    CabinetControl* next = makeCabinet(128, 64).release();
    scene.addItem(source);
    scene.addItem(next);
    // A position with a fraction, so a copy that went through the integer position would show.
    source->setPos(250.25, 300);
    StructCabinet port;
    port.portIndex = 3;
    port.portName = QStringLiteral("COM3");
    source->setDeviceControl(&frame);
    // Port 3 and chain position 4 differ from the values used elsewhere, so finding them in the
    // copy means they came from the source's record.
    source->setPortInfo(port, 4);
    source->getCabinetInfo()->setCabinetName(QStringLiteral("T1"));
    source->setSnaptoGrid(true);
    source->setShowOnlineState(true);
    auto* line = new LineControl(source, next);
    scene.addItem(line);
    source->setSelected(true);

    // The clone belongs to no scene yet, so the caller is responsible for deleting it.
    std::unique_ptr<CabinetControl> copy(source->clone());
    QVERIFY(!copy->scene());
    QVERIFY(!copy->getDeviceControl());
    QVERIFY(!copy->hasLine());
    QVERIFY(!copy->isSelected());
    QVERIFY(copy->isShowOnlineState());
    QCOMPARE(copy->pos(), QPointF(250.25, 300));
    QCOMPARE(copy->getWidth(), 128.0);
    QCOMPARE(copy->getHeight(), 64.0);
    // The record is the source's (port, chain position and all).
    QVERIFY(*copy->getCabinetInfo() == *source->getCabinetInfo());
    // The casts are needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(copy->getCabinetInfo()->getUnPortID(), static_cast<signed char>(3));
    QCOMPARE(copy->getCabinetInfo()->getUnConnectID(), static_cast<unsigned short>(4));
    // This one compares the pointers: equal contents in two separate records, so that a change to
    // the copy leaves the source alone.
    QVERIFY(copy->getCabinetInfo() != source->getCabinetInfo());
    // Its own handle, sized to the copy.
    QVERIFY(copy->getCabinetCenterControl() != source->getCabinetCenterControl());
    // Centred by width and height separately: (128 - 14) / 2 = 57 and (64 - 14) / 2 = 25.
    QCOMPARE(copy->getCabinetCenterControl()->pos(), QPointF(57, 25));
    // Painted grey: unwired, whatever the record says.
    QGraphicsScene other(0, 0, 400, 400);
    other.addItem(copy.get());
    copy->setPos(0, 0);
    const QImage image = renderScene(other, QRectF(0, 0, 128, 64), QSize(128, 64));
    QVERIFY(near(image.pixelColor(110, 50), overBlack(QColor(218, 218, 218), 0.8), 3));
    // Adding the item made the scene its owner, and a scene deletes its items when it goes. Taking
    // the copy out gives it back to the unique_ptr, so it is deleted once.
    other.removeItem(copy.get());
}

void EditorItemsTest::mouseSequences_data()
{
    // Events: L left press, R right press, M move by (40, 30), U release of
    // the last pressed button, D left double click.
    QTest::addColumn<QString>("events");
    // Whether the cabinet belongs to a group decides if a click is reported: the first two rows
    // differ in nothing else and give 0 and 1 clicks.
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("selectedBefore");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("doubleClicks");
    QTest::addColumn<bool>("selectedAfter");

    // The press alone selects nothing; the toolkit's release selects on a click.
    QTest::newRow("left click") << "LU" << false << false << 0 << 0 << 0 << true;
    QTest::newRow("left click in a group") << "LU" << true << false << 1 << 0 << 0 << true;
    // The click is reported on the release, so a press alone in a group changes neither the count
    // nor the selection.
    QTest::newRow("left press") << "L" << true << false << 0 << 0 << 0 << false;
    QTest::newRow("right press selects") << "RU" << true << false << 0 << 0 << 0 << true;
    // The release selects nothing here, because the toolkit selects on release only when the mouse
    // is still where it was pressed.
    QTest::newRow("drag unselected") << "LMU" << true << false << 0 << 1 << 0 << false;
    // The same events as the row above. Being selected before turns the drag into a click and
    // suppresses the move signal.
    QTest::newRow("drag over selected is a click") << "LMU" << true << true << 1 << 0 << 0 << true;
    // The first press and release give the one click; the release after the double click adds no
    // second.
    QTest::newRow("double click in a group") << "LUDU" << true << false << 1 << 0 << 1 << true;
}

// Plays the letters as hand-made mouse events on one cabinet and counts its signals.
void EditorItemsTest::mouseSequences()
{
    QFETCH(QString, events);
    QFETCH(bool, grouped);
    QFETCH(bool, selectedBefore);
    QFETCH(int, clicks);
    QFETCH(int, moves);
    QFETCH(int, doubleClicks);
    QFETCH(bool, selectedAfter);

    QGraphicsScene scene(0, 0, 1000, 1000);
    CabinetControl* cabinet = makeCabinet(128, 128).release();
    scene.addItem(cabinet);
    cabinet->setPos(100, 100);
    cabinet->setInGroup(grouped);
    cabinet->setSelected(selectedBefore);
    QSignalSpy clickSpy(cabinet, &CabinetControl::cabinetmousePress);
    QSignalSpy moveSpy(cabinet, &CabinetControl::moveCabinetSignal);
    QSignalSpy doubleSpy(cabinet, &CabinetControl::cabinetDBClick);

    // 50 units into the cabinet. One move ends at (190, 180), still within its 128 units, so the
    // mouse does not leave it.
    const QPointF down(150, 150);
    QPointF at = down;
    Qt::MouseButton button = Qt::LeftButton;
    for (const QChar e : events) {
        QEvent::Type type = QEvent::GraphicsSceneMousePress;
        // A move keeps this default: the button pressed last is still held.
        Qt::MouseButtons held = button;
        if (e == 'L' || e == 'R') {
            button = e == 'L' ? Qt::LeftButton : Qt::RightButton;
            held = button;
        } else if (e == 'D') {
            type = QEvent::GraphicsSceneMouseDoubleClick;
            button = Qt::LeftButton;
            held = button;
        } else if (e == 'M') {
            type = QEvent::GraphicsSceneMouseMove;
            at += QPointF(40, 30);
        } else {
            type = QEvent::GraphicsSceneMouseRelease;
            // Nothing is held after a release, while button keeps its value so the event can still
            // say which one was let go.
            held = Qt::NoButton;
        }
        QGraphicsSceneMouseEvent event(type);
        // The toolkit reports a move without a causing button and lists the held ones separately,
        // so the events here do the same.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(held);
        event.setScenePos(at);
        event.setPos(cabinet->mapFromScene(at));
        // The press position is normally filled in on the way from the view. These events are
        // built by hand, so it is set here; the toolkit's release compares it with the current
        // position to tell a click from a drag.
        event.setButtonDownScenePos(button, down);
        event.setButtonDownPos(button, cabinet->mapFromScene(down));
        scene.sendEvent(cabinet, &event);
    }
    QCOMPARE(clickSpy.count(), clicks);
    QCOMPARE(moveSpy.count(), moves);
    QCOMPARE(doubleSpy.count(), doubleClicks);
    QCOMPARE(cabinet->isSelected(), selectedAfter);
    // The cabinet never moves itself; a drag reports where it stood at the press.
    QCOMPARE(cabinet->pos(), QPointF(100, 100));
    // The spy's list is empty in rows without a move, so its first entry may be read only when one
    // is expected.
    if (moves)
        QCOMPARE(moveSpy.first().at(1).toPointF(), QPointF(100, 100));
}

// matches says whether the drag enter highlights the cabinet, dropped whether the drop is
// reported. They are separate because a cabinet type of another size may still be dropped.
void EditorItemsTest::dragPayload_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("dropped");

    const QByteArray good = StructCabinet::encodeCabinetInfo(cabinetType(128, 128, 6));
    QTest::newRow("same size") << "CabinetInfo" << good << true << true;
    QTest::newRow("other size: dropped, not highlighted")
        << "CabinetInfo" << StructCabinet::encodeCabinetInfo(cabinetType(128, 256, 6)) << false << true;
    // Half of a valid payload: decoding must notice the missing end and refuse it, not report a
    // partly filled type.
    QTest::newRow("short payload") << "CabinetInfo" << good.left(good.size() / 2) << false << false;
    // The length is given explicitly because the bytes contain zeros, and a byte array made from a
    // plain C string would stop at the first of them.
    QTest::newRow("raw memory of three ints")
        << "CabinetInfo" << QByteArray("\x80\x00\x00\x00\x80\x00\x00\x00\x06\x00\x00\x00", 12) << false << false;
    // The bytes are valid, so it is the format name alone that makes the cabinet ignore them.
    QTest::newRow("foreign format") << "text/plain" << good << false << false;
}

// Walks through enter, drop and leave on one cabinet of 128 by 128, with the same payload
// throughout.
void EditorItemsTest::dragPayload()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QFETCH(bool, matches);
    QFETCH(bool, dropped);

    QGraphicsScene scene(0, 0, 1000, 1000);
    CabinetControl* cabinet = makeCabinet(128, 128).release();
    scene.addItem(cabinet);
    QSignalSpy entered(cabinet, &CabinetControl::cabinetDragEnterSignal);
    QSignalSpy drops(cabinet, &CabinetControl::cabinetDropSignal);
    QMimeData mime;
    mime.setData(format, payload);

    sendDrag(scene, cabinet, QEvent::GraphicsSceneDragEnter, &mime);
    QCOMPARE(cabinet->isDragStatus(), matches);
    // An enter that does not match is silent: it sends no signal, not even one with false.
    QCOMPARE(entered.count(), matches ? 1 : 0);
    if (matches) {
        QCOMPARE(entered.first().at(1).toBool(), true);
        // The count from the payload travels with the signal, here the 6 given to cabinetType.
        QCOMPARE(entered.first().at(2).toInt(), 6);
        // Highlighted while the drag is over it.
        const QImage image = renderScene(scene, QRectF(0, 0, 128, 128), QSize(128, 128));
        QVERIFY(near(image.pixelColor(110, 110), overBlack(QColor(72, 109, 154), 0.8), 3));
    }

    sendDrag(scene, cabinet, QEvent::GraphicsSceneDrop, &mime);
    // No leave event comes before a drop, so the drop itself has to take the highlight away.
    QVERIFY(!cabinet->isDragStatus());
    QCOMPARE(drops.count(), dropped ? 1 : 0);
    if (dropped) {
        const StructCabinet got = drops.first().at(1).value<StructCabinet>();
        // Decodes the payload a second time to get the expected size, since one row sends 256 as
        // the height.
        const StructCabinet sent = [&] {
            StructCabinet s;
            StructCabinet::decodeCabinetInfo(payload, &s);
            return s;
        }();
        QCOMPARE(got.cabinetWidth, sent.cabinetWidth);
        QCOMPARE(got.cabinetHeight, sent.cabinetHeight);
        QCOMPARE(got.cabinetCount, 6);
        QCOMPARE(got.deviceName, QStringLiteral("Maker A"));
        QCOMPARE(got.portName, QStringLiteral("COM7"));
        QCOMPARE(got.cabinetweight, 7.5f);
        QCOMPARE(got.cabinetVoltage, 110);
    }

    // Leaving always reports (false, 0); the keep flag keeps the highlight.
    cabinet->setDragStatus(true);
    cabinet->setKeepDragStatus(true);
    // The mime data plays no part in leaving, so this works the same in the rows with an unusable
    // payload.
    sendDrag(scene, cabinet, QEvent::GraphicsSceneDragLeave, &mime);
    QVERIFY(cabinet->isDragStatus());
    cabinet->setKeepDragStatus(false);
    // The second leave differs from the first only in the keep flag, which shows that the flag
    // alone held the highlight.
    sendDrag(scene, cabinet, QEvent::GraphicsSceneDragLeave, &mime);
    QVERIFY(!cabinet->isDragStatus());
    // Two leaves have been sent by now, so the spy has an entry even in rows where the enter was
    // ignored.
    QCOMPARE(entered.last().at(1).toBool(), false);
    QCOMPARE(entered.last().at(2).toInt(), 0);
}

// EditorState holds a plain pointer to a cabinet it does not own, so the end of that cabinet has
// to clear it. Otherwise the next drag would work with a deleted item.
void EditorItemsTest::lastDragItemForgottenWithCabinet()
{
    auto kept = makeCabinet(128, 128);
    {
        auto gone = makeCabinet(128, 128);
        EditorState::setLastDragItem(gone.get());
        QCOMPARE(EditorState::lastDragItem(), gone.get());
    }
    // The cabinet was destroyed at the closing brace, without help from the test.
    QVERIFY(!EditorState::lastDragItem());

    // The scene that owns the cabinet goes: the reference goes with it.
    {
        QGraphicsScene scene;
        CabinetControl* inScene = makeCabinet(128, 128).release();
        scene.addItem(inScene);
        EditorState::setLastDragItem(inScene);
    }
    QVERIFY(!EditorState::lastDragItem());

    // Another cabinet's end leaves the reference alone.
    EditorState::setLastDragItem(kept.get());
    // Made and destroyed on the spot while the reference points to another cabinet: clearing must
    // depend on which cabinet ends.
    makeCabinet(64, 64).reset();
    QCOMPARE(EditorState::lastDragItem(), kept.get());

    // The other shared values start over with reset().
    EditorState::setViewModel(1);
    QCOMPARE(EditorState::nextGroupId(), 1u);
    // The counter stood at 1 after the call above; raised to 7, it hands out 8 next, so new groups
    // do not reuse numbers already taken.
    EditorState::raiseGroupCounter(7);
    QCOMPARE(EditorState::nextGroupId(), 8u);
    EditorState::setPasteOffset(QPointF(20, 20));
    EditorState::reset();
    QCOMPARE(EditorState::viewModel(), 0);
    QCOMPARE(EditorState::groupCounter(), 0u);
    QCOMPARE(EditorState::pasteOffset(), QPointF());
    // reset() drops the reference even though the cabinet it named is still alive.
    QVERIFY(!EditorState::lastDragItem());
}

// The angle runs clockwise from straight up, with y growing downwards. From the centre (100, 100)
// the knob is at (100 + length x sin angle, 100 - length x cos angle). For 45 degrees and 130 that
// is about (191.9, 8.1).
void EditorItemsTest::rotationHandleOnLever_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("length");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("0: straight above") << 0.0 << 100.0 << QPointF(100, 0);
    QTest::newRow("90") << 90.0 << 100.0 << QPointF(200, 100);
    QTest::newRow("180") << 180.0 << 100.0 << QPointF(100, 200);
    QTest::newRow("270") << 270.0 << 100.0 << QPointF(0, 100);
    QTest::newRow("45, lever 130") << 45.0 << 130.0 << QPointF(100 + 130 * M_SQRT1_2, 100 - 130 * M_SQRT1_2);
}

void EditorItemsTest::rotationHandleOnLever()
{
    QFETCH(double, angle);
    QFETCH(double, length);
    QFETCH(QPointF, expected);

    QGraphicsScene scene(0, 0, 30000, 30000);
    auto* centre = new RotationCenterControl();
    RotationControl* handle = centre->rotationControl();
    // Disc, knob and lever are added one by one, as separate items of the scene.
    scene.addItem(centre);
    scene.addItem(handle);
    scene.addItem(handle->lever());
    // Angle and length come first, because setting the centre places the knob from both.
    handle->setAngle(angle);
    handle->setLeverLength(length);

    QSignalSpy changed(centre, &RotationCenterControl::signal_rotationCenterChanged);
    centre->setChangeFinished(false);
    centre->setCenterPosition(100, 100);
    // The knob's place comes from sines and cosines, so 180 degrees need not give exactly 100. A
    // distance with a margin replaces the exact comparison.
    auto close = [](const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9; };
    QCOMPARE(centre->scenePos(), QPointF(100, 100));
    QCOMPARE(handle->center(), QPointF(100, 100));
    QVERIFY2(close(handle->scenePos(), expected),
             qPrintable(QStringLiteral("(%1, %2)").arg(handle->scenePos().x()).arg(handle->scenePos().y())));
    QVERIFY(close(handle->lever()->line().p1(), QPointF(100, 100)));
    QVERIFY(close(handle->lever()->line().p2(), expected));
    // How often the signal comes is left open; the last one counts, and its second argument is the
    // finished flag.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(changed.last().at(1).toBool(), false);

    // The point form does the same, with the current finished flag.
    centre->setChangeFinished(true);
    QVERIFY(centre->isChangeFinished());
    centre->setCenterPosition(QPointF(300, 400));
    // The centre went from (100, 100) to (300, 400), so the knob must be shifted by (200, 300)
    // with its angle and length unchanged.
    QVERIFY(close(handle->scenePos(), expected + QPointF(200, 300)));
    QCOMPARE(changed.last().at(1).toBool(), true);

    // All three show and hide together; deleting the centre deletes the rest.
    centre->setHandlesVisible(false);
    QVERIFY(!centre->isVisible() && !handle->isVisible() && !handle->lever()->isVisible());
    // These pointers turn null when their object is destroyed. They have to be set before the
    // delete, since handle itself would be left dangling.
    QPointer<RotationControl> guardHandle(handle);
    QPointer<RotationLeverControl> guardLever(handle->lever());
    delete centre;
    QVERIFY(guardHandle.isNull() && guardLever.isNull());
    QVERIFY(scene.items().isEmpty());
}

// All sizes are divided by the scale to look constant on the screen: the disc is 10 pixels wide,
// the knob's shape 14 and its bounding box 16.
void EditorItemsTest::rotationHandleSizesFollowScale()
{
    struct Row
    {
        double scale;
        double centreWidth;
        double handleShape;
    };
    const Row rows[] = {{1.0, 10, 14}, {2.0, 5, 7}, {0.5, 20, 28}};
    RotationCenterControl centre;
    RotationControl* handle = centre.rotationControl();
    for (const Row& row : rows) {
        // The geometry follows at once, before any paint.
        centre.slot_setCurrScale(row.scale);
        // The disc's rectangle is centred on its origin, so its position is at the same time its
        // centre.
        QCOMPARE(centre.boundingRect(), QRectF(-row.centreWidth / 2, -row.centreWidth / 2, row.centreWidth, row.centreWidth));
        QCOMPARE(handle->shape().boundingRect().width(), row.handleShape);
        // The box is larger than the shape by 16 to 14: at scale 2 the shape is 7 and the box 8.
        QCOMPARE(handle->boundingRect().width(), row.handleShape * 16 / 14);
        QCOMPARE(handle->lever()->viewScale(), row.scale);
    }
    // The cursor pictures the handle shows are compiled in.
    QVERIFY(!QImage(QStringLiteral(":/Resource/Image/cabinet/rotation_hover.png")).isNull());
    // An image loaded from a missing resource is null and raises no error, so a picture left out
    // of the build would otherwise go unnoticed.
    QVERIFY(!QImage(QStringLiteral(":/Resource/Image/cabinet/rotation_press.png")).isNull());
}

// Drags the disc with hand-made events. The disc is kept inside the scene, while knob and lever
// follow the mouse itself.
void EditorItemsTest::rotationCentreDragClampsAndHolds()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    auto* centre = new RotationCenterControl();
    RotationControl* handle = centre->rotationControl();
    scene.addItem(centre);
    scene.addItem(handle);
    scene.addItem(handle->lever());
    handle->setAngle(90);
    centre->setCenterPosition(100, 100);
    // The lever length is not set in this test; the position shows a default of 100.
    QCOMPARE(handle->scenePos(), QPointF(200, 100));

    auto mouse = [&](QEvent::Type type, const QPointF& at, const QPointF& down) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setScenePos(at);
        event.setPos(centre->mapFromScene(at));
        // The last position equals the current one, so a step worked out from the two would be
        // zero. The disc has to follow the position itself or the place of the press.
        event.setLastScenePos(at);
        event.setButtonDownScenePos(Qt::LeftButton, down);
        event.setButtonDownPos(Qt::LeftButton, centre->mapFromScene(down));
        scene.sendEvent(centre, &event);
    };
    QSignalSpy changed(centre, &RotationCenterControl::signal_rotationCenterChanged);

    // Dragged past the left edge: the disc stops touching x = 0.
    mouse(QEvent::GraphicsSceneMousePress, QPointF(100, 100), QPointF(100, 100));
    QVERIFY(centre->isPressed());
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(-50, 130), QPointF(100, 100));
    // At scale 1 the disc is 10 wide, so its centre can come no closer to the edge than 5. Only x
    // is changed; 130 is within the scene and stays.
    QCOMPARE(centre->scenePos(), QPointF(5, 130));
    // The rotation handle follows the mouse, its centre and lever too.
    QCOMPARE(handle->scenePos(), QPointF(50, 130));
    // The unclamped mouse position is the knob's centre, which is why the knob stands at -50 + 100
    // = 50 and not at 5 + 100.
    QCOMPARE(handle->center(), QPointF(-50, 130));

    // Held at a bound: the centre moves, the rotation handle stays.
    centre->setHeld(true);
    // Well inside the scene, so no clamping takes part and the difference comes from the held
    // state alone.
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(300, 300), QPointF(100, 100));
    QCOMPARE(centre->scenePos(), QPointF(300, 300));
    QCOMPARE(handle->scenePos(), QPointF(50, 130));

    // Forgets the signals of the moves, so the count below is that of the release alone: one,
    // marked as finished.
    changed.clear();
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(300, 300), QPointF(100, 100));
    QVERIFY(!centre->isPressed());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).toBool(), true);
}

// Supplies main(). Tests defined further down run as well, since the list of slots comes from the
// class declaration and not from the order of the definitions.
QTEST_MAIN(EditorItemsTest)
// The quick hit of an area over an item must select exactly what the
// toolkit's outline intersection selects, for areas that cover, cut or miss
// cabinets, a turned cabinet, lines and centre marks.
void EditorItemsTest::areaSelectionMatchesTheShapes_data()
{
    // Closed polygons: a rectangle becomes the path a select-all draws.
    QTest::addColumn<QPolygonF>("polygon");
    // The same square as in the first row with its corners in the opposite order. The result must
    // not depend on which way round the outline runs.
    const QPolygonF downFirst({QPointF(0, 0), QPointF(0, 1000), QPointF(1000, 1000), QPointF(1000, 0), QPointF(0, 0)});
    const QPolygonF triangle({QPointF(0, 0), QPointF(1000, 0), QPointF(0, 1000), QPointF(0, 0)});
    QTest::newRow("whole scene") << QPolygonF(QRectF(0, 0, 1000, 1000));
    QTest::newRow("whole scene, down first") << downFirst;
    // The area lies wholly inside the first cabinet, which spans 100 to 228, so no outlines need
    // to cross for a hit. It also covers that cabinet's centre mark, from 157 to 171.
    QTest::newRow("cuts the first cabinet") << QPolygonF(QRectF(150, 150, 40, 40));
    // In the gap between x 228 and 300, and above the line, which runs at y 164. The bounds are
    // near, yet nothing is touched.
    QTest::newRow("only between the cabinets") << QPolygonF(QRectF(240, 120, 15, 10));
    QTest::newRow("holds the first cabinet exactly") << QPolygonF(QRectF(100, 100, 128, 128));
    // A cabinet turned by 30 degrees has an upright bounding box larger than its outline, so an
    // area near a corner can touch the one and miss the other.
    QTest::newRow("near the turned cabinet's corner") << QPolygonF(QRectF(560, 560, 30, 30));
    // The slanted edge runs along x + y = 1000, right through the point (500, 500) where the
    // turned cabinet is placed. Rectangles alone cannot decide there.
    QTest::newRow("triangle") << triangle;
    QTest::newRow("empty") << QPolygonF();
}

// Works out the expected set with the toolkit's own method, then lets the scene select through the
// items' quick test and compares the two.
void EditorItemsTest::areaSelectionMatchesTheShapes()
{
    QFETCH(QPolygonF, polygon);
    QPainterPath area;
    area.addPolygon(polygon);
    QGraphicsScene scene(0, 0, 1000, 1000);
    CabinetControl* a = makeCabinet(128, 128).release();
    CabinetControl* b = makeCabinet(128, 128).release();
    CabinetControl* turned = makeCabinet(128, 64).release();
    for (CabinetControl* cabinet : {a, b, turned})
        scene.addItem(cabinet);
    a->setPos(100, 100);
    b->setPos(300, 100);
    turned->setPos(500, 500);
    turned->setRotation(30);
    auto* line = new LineControl(a, b);
    scene.addItem(line);
    line->updateLinePosition();
    // Lets a child item take part in the comparison beside the cabinets and the line.
    a->getCabinetCenterControl()->setFlag(QGraphicsItem::ItemIsSelectable, true);

    QSet<QGraphicsItem*> expected;
    for (QGraphicsItem* item : scene.items()) {
        // The qualified call bypasses an override in the item's class and runs the toolkit's
        // version, which is the reference here. That method expects the path in the item's own
        // coordinates, hence the mapping. Hidden and unselectable items are left out, as the scene
        // would not select them either.
        if (item->isVisible() && (item->flags() & QGraphicsItem::ItemIsSelectable)
            && item->QGraphicsItem::collidesWithPath(item->mapFromScene(area), Qt::IntersectsItemShape))
            expected.insert(item);
    }
    scene.setSelectionArea(area, Qt::IntersectsItemShape, QTransform());
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    // Compared as sets, because the order of the selected items carries no promise.
    QCOMPARE(QSet<QGraphicsItem*>(selected.begin(), selected.end()), expected);
}

// A reader inside the toolkit's batch (an item's change handler during a
// rubber band) gets the selection as it stands, not the list of before.
void EditorItemsTest::selectionReadInsideABatchIsCurrent()
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    SelectionCache cache(&scene);
    QList<CabinetControl*> cabinets;
    for (int i = 0; i < 3; ++i) {
        CabinetControl* cabinet = makeCabinet(100, 100).release();
        scene.addItem(cabinet);
        cabinet->setPos(100 + 150 * i, 100);
        cabinets << cabinet;
    }
    // An early read, so the cache has had the chance to keep an empty list. A cache that missed
    // the later changes would go on returning it.
    QVERIFY(cache.selection().isEmpty());
    int reads = 0;
    bool current = true;
    for (CabinetControl* cabinet : qAsConst(cabinets)) {
        // The signal comes before and after a change. In the first call the cabinet's state does
        // not yet agree with the argument, and that call is skipped.
        QObject::connect(cabinet, &CabinetControl::cabinetSelectedChanged, cabinet,
                         [&, cabinet](QGraphicsItem*, bool selected) {
                             if (cabinet->isSelected() != selected)
                                 return;  // the call before the change
                             ++reads;
                             // Holds in both directions: a cabinet just selected must be in the
                             // list and one just deselected must not. One failure keeps current
                             // false to the end.
                             current = current && cache.selection().contains(cabinet) == selected;
                         });
    }
    QPainterPath all;
    all.addRect(scene.sceneRect());
    scene.setSelectionArea(all, Qt::IntersectsItemShape, QTransform());
    // One counted read per cabinet. Without this check the test would pass even if the signal
    // never came.
    QCOMPARE(reads, 3);
    QVERIFY(current);
    // The cabinets and their centre marks.
    QCOMPARE(cache.selection().size(), scene.selectedItems().size());
    QVERIFY(cache.selection().size() >= 3);
    scene.clearSelection();
    // Three more reads from clearing the selection, this time for cabinets leaving it.
    QCOMPARE(reads, 6);
    QVERIFY(current);
    QVERIFY(cache.selection().isEmpty());

    // A selected cabinet taken out or deleted leaves the list.
    scene.setSelectionArea(all, Qt::IntersectsItemShape, QTransform());
    QVERIFY(cache.selection().contains(cabinets.at(0)));
    // removeItem hands the cabinet back to the test, which is why it is deleted by hand below.
    scene.removeItem(cabinets.at(0));
    QVERIFY(!cache.selection().contains(cabinets.at(0)));
    QCOMPARE(cache.selection().size(), scene.selectedItems().size());
    delete cabinets.at(0);
    // Keeps the address as an item pointer, converted while the cabinet still exists. After the
    // delete it is used for the lookup alone and never followed.
    QGraphicsItem* second = cabinets.at(1);
    delete cabinets.at(1);
    // This cabinet was deleted while still in the scene, so the list had to drop it without a
    // removeItem before.
    QVERIFY(!cache.selection().contains(second));
    QCOMPARE(cache.selection().size(), scene.selectedItems().size());
}

// Hiding skips handles hidden already; one shown by another road since
// (a plain show) is hidden again, its knob and lever with it.
void EditorItemsTest::hiddenHandlesHideAgainAfterAShow()
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    RotationCenterControl centre;
    scene.addItem(&centre);
    RotationControl* knob = centre.rotationControl();
    QVERIFY(knob);
    centre.setHandlesVisible(false);
    QVERIFY(!centre.isVisible() && !knob->isVisible());
    // A plain show reaches the disc without passing through setHandlesVisible, so knob and lever
    // are not shown with it.
    centre.show();
    centre.setHandlesVisible(false);
    QVERIFY(!centre.isVisible());
    centre.setHandlesVisible(true);
    QVERIFY(centre.isVisible() && knob->isVisible());
    centre.setHandlesVisible(false);
    QVERIFY(!centre.isVisible() && !knob->isVisible());
    scene.removeItem(&centre);
}

// Moves while the handles are hidden leave the knob where it was; shown, it
// sits on its lever about the last centre, whatever showed the disc between.
void EditorItemsTest::hiddenKnobTakesItsPlaceWhenShown_data()
{
    QTest::addColumn<bool>("plainShowBetween");
    QTest::newRow("hidden throughout") << false;
    QTest::newRow("the disc shown alone between the moves") << true;
}

// While hidden, moves need not place the knob; showing the handles has to make up for it. The test
// moves twice, so a knob placed from the first hidden move would be caught.
void EditorItemsTest::hiddenKnobTakesItsPlaceWhenShown()
{
    QFETCH(bool, plainShowBetween);
    QGraphicsScene scene(0, 0, 30000, 30000);
    RotationCenterControl centre;
    RotationControl* knob = centre.rotationControl();
    scene.addItem(&centre);
    scene.addItem(knob);
    scene.addItem(knob->lever());
    knob->setAngle(90.0);
    knob->setLeverLength(100.0);
    centre.setCenterPosition(QPointF(100, 100));
    centre.setHandlesVisible(false);

    centre.setCenterPosition(QPointF(400, 250));
    if (plainShowBetween)
        centre.show();
    centre.setCenterPosition(QPointF(700, 300.5));
    // Neither the moves nor the plain show of the disc may bring out the knob.
    QVERIFY(!knob->isVisible());

    centre.setHandlesVisible(true);
    QVERIFY(knob->isVisible() && knob->lever()->isVisible());
    // The last of the two hidden moves counts, not (400, 250).
    QCOMPARE(knob->center(), QPointF(700, 300.5));
    // 90 degrees points to the right, so the knob belongs at 700 + 100 = 800 with the centre's y.
    QVERIFY2(std::hypot(knob->scenePos().x() - 800, knob->scenePos().y() - 300.5) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(knob->scenePos().x()).arg(knob->scenePos().y())));
    // The lever has to catch up as well: it runs from the new centre to the knob.
    QCOMPARE(knob->lever()->line().p1(), QPointF(700, 300.5));
    QCOMPARE(knob->lever()->line().p2(), knob->scenePos());

    // Shown, it follows each move at once again.
    centre.setCenterPosition(QPointF(50, 60));
    QCOMPARE(knob->center(), QPointF(50, 60));
    // The disc is on the stack and, as rotationHandleOnLever shows, deletes knob and lever with
    // it. All three are taken out of the scene before that happens.
    scene.removeItem(&centre);
    scene.removeItem(knob);
    scene.removeItem(knob->lever());
}

#include "tst_editor_items.moc"
