// Device frames, their buttons, the placement area and the selection move
// frame: geometry read back from the items and the cabinet records.

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceBtnItem.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceSettingBtnItem.h"
#include "EditorState.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "OpacityControl.h"

#include "fixtures/DeviceSupportTestFile.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A wired (or, with connect 0xFFFF, unwired) 128 x 128 cabinet in the scene.
CabinetControl* addCabinet(QGraphicsScene& scene, QPointF pos, unsigned short connect = 0, double size = 128)
{
    CabinetInfo record;
    record.setUnConnectID(connect);
    auto* cabinet = new CabinetControl(0, &record);
    cabinet->setWidth(size);
    cabinet->setHeight(size);
    // The scene takes ownership of the added item, so the tests never delete a cabinet unless its
    // destruction is what they check. Size comes first and position last, so a cabinet has its
    // full extent by the time it is placed.
    scene.addItem(cabinet);
    cabinet->setPos(pos);
    return cabinet;
}

// Sends a left-button event straight to the scene, so no view is needed and the coordinates are
// exact scene coordinates. The last position is set to the current one, so an item that measured
// its step as scenePos minus lastScenePos would see zero; pressedAt carries the start of the drag
// instead.
void sendMouse(QGraphicsScene& scene, QEvent::Type type, QPointF at, QPointF pressedAt)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setLastScenePos(at);
    event.setButtonDownScenePos(Qt::LeftButton, pressedAt);
    event.setButton(Qt::LeftButton);
    // On release no button is held any more. The scene ends the implicit mouse grab only when the
    // event reports no buttons, so a leftover left button here would keep the item as grabber for
    // the following events.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setAccepted(true);
    QCoreApplication::sendEvent(&scene, &event);
}

// A mouse move without buttons: the scene turns it into hover events.
void hoverTo(QGraphicsScene& scene, QPointF at)
{
    // The scene turns a move into hover events only while no item grabs the mouse and no button is
    // down, so this must not be called between a press and its release.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setScenePos(at);
    event.setLastScenePos(at);
    event.setButtons(Qt::NoButton);
    QCoreApplication::sendEvent(&scene, &event);
}

// Paints a part of the scene through a view-like transform of exactly the given scale.
// A negative scale mirrors left to right, as the editor's back view does.
QImage renderScene(QGraphicsScene& scene, const QRectF& source, double scale)
{
    const double size = std::fabs(scale);
    // Size is rounded up and kept at 1 or more, because a painter cannot work on an image of zero
    // width or height. A 100 x 100 source gives 50 x 50 pixels at scale 0.5 and 200 x 200 at scale
    // 2.
    QImage image(qMax(1, int(std::ceil(source.width() * size))), qMax(1, int(std::ceil(source.height() * size))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // For a mirrored picture the shift by the image width has to come before the negative scale.
    // With width 100 and scale -1, x = 0 lands on 100 and x = 100 on 0; without the shift
    // everything would fall left of the image.
    QPainter painter(&image);
    if (scale < 0)
        painter.translate(image.width(), 0);
    painter.scale(scale, size);
    // Target and source have the same size, so render() adds no scaling of its own and the items
    // see exactly the painter's scale as their zoom. A target of the image size would multiply the
    // two.
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source, Qt::IgnoreAspectRatio);
    return image;
}

// Reads the position from the cabinet's record, not from the item. A comparison through this
// helper therefore also proves that moving the item was written through to its record.
QPointF recordPos(CabinetControl* cabinet)
{
    return QPointF(cabinet->getCabinetInfo()->getPosX(), cabinet->getCabinetInfo()->getPosY());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls each slot once per row
// of the matching _data slot. Items created with new are handed to a local scene, which deletes
// them at the end of the test; items on the stack are never added to a scene, so nothing deletes
// them twice.
class TestEditorFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void itemTypeCodes();
    void frameNameAndResolution_data();
    void frameNameAndResolution();
    void frameEnclosesItsCabinets();
    void frameTakesSmallestCorner_data();
    void frameTakesSmallestCorner();
    void editModeMovesMapPosition_data();
    void editModeMovesMapPosition();
    void batchedMovesRecomputeAtTheEnd();
    void frameDrag_data();
    void frameDrag();
    void rotationModelFollowsTurnedCabinets();
    void frameLabels_data();
    void frameLabels();
    void longNamesAreShortened();
    void frameHoverCursor();

    void buttonScale_data();
    void buttonScale();
    void buttonPressShowsPressedImage();

    void placementAreaGeometry_data();
    void placementAreaGeometry();
    void placementAreaLabels();
    void placementAreaArrow_data();
    void placementAreaArrow();

    void moveFrameGridSnap_data();
    void moveFrameGridSnap();
    void moveFrameCabinetSnap_data();
    void moveFrameCabinetSnap();
    void moveFrameClamp_data();
    void moveFrameClamp();
    void moveFramePositionText_data();
    void moveFramePositionText();
};

void TestEditorFrames::initTestCase()
{
    // Loads the device descriptions that the model lookups in the tests depend on, such as 24838
    // and 4355. A failure here makes Qt Test skip the remaining tests, since none of their
    // expected names and resolutions could be relied on.
    QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
}

void TestEditorFrames::init()
{
    // Runs before every test and before every data row, so editor-wide state changed by one row
    // does not reach the next.
    EditorState::reset();
}

void TestEditorFrames::itemTypeCodes()
{
    DeviceBaseInfo device;
    DeviceControl frame(1, &device);
    OpacityControl area(QPointF(0, 0), 1, 1, QSizeF(64, 64));
    CabinetsSelectRectControl moveFrame;
    DeviceBtnItem button;
    // The codes count up from QGraphicsItem::UserType, which is 65536: 65541 is UserType + 5 and
    // 65551 is UserType + 15. They must stay distinct, because qgraphicsitem_cast trusts the code
    // alone.
    const std::pair<QGraphicsItem*, int> items[] = {
        {&frame, 65541}, {&area, 65542}, {&moveFrame, 65546}, {frame.getSettingBtnItem(), 65550}, {&button, 65551}};
    for (const auto& [item, code] : items)
        QCOMPARE(item->type(), code);

    // The casts go through the base pointer so that the type code decides at run time. The
    // negative cases pair items whose codes differ by as little as one, such as 65550 and 65551,
    // where a shared code would give a pointer of the wrong class.
    QCOMPARE(qgraphicsitem_cast<DeviceControl*>(static_cast<QGraphicsItem*>(&frame)), &frame);
    QCOMPARE(qgraphicsitem_cast<DeviceBtnItem*>(static_cast<QGraphicsItem*>(&button)), &button);
    QCOMPARE(qgraphicsitem_cast<CabinetsSelectRectControl*>(static_cast<QGraphicsItem*>(&moveFrame)), &moveFrame);
    QVERIFY(!qgraphicsitem_cast<DeviceControl*>(static_cast<QGraphicsItem*>(&area)));
    QVERIFY(!qgraphicsitem_cast<OpacityControl*>(static_cast<QGraphicsItem*>(&button)));
    QVERIFY(!qgraphicsitem_cast<DeviceBtnItem*>(static_cast<QGraphicsItem*>(frame.getSettingBtnItem())));
    // The frame's own button and hidden setting label are its children.
    QCOMPARE(frame.getDeviceBtnItem()->parentItem(), &frame);
    QVERIFY(!frame.getSettingBtnItem()->isVisible());
}

void TestEditorFrames::frameNameAndResolution_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("deviceIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("resolution");
    // The number in the name is the device index plus one, so index 2 reads "-3" and index -1
    // reads "-0". A model that is not in the loaded descriptions has an empty model name, leaving
    // just the suffix, and falls back to 1920 x 1080.
    QTest::newRow("known model") << 24838 << 0 << "TS-S16F sending card-1" << QSize(8192, 4096);
    QTest::newRow("third device") << 24838 << 2 << "TS-S16F sending card-3" << QSize(8192, 4096);
    QTest::newRow("unknown model") << 9999 << 0 << "-1" << QSize(1920, 1080);
    QTest::newRow("no device index") << 9999 << -1 << "-0" << QSize(1920, 1080);
}

void TestEditorFrames::frameNameAndResolution()
{
    QFETCH(int, model);
    QFETCH(int, deviceIndex);
    QFETCH(QString, name);
    QFETCH(QSize, resolution);
    // The record is built with the row's model and index before the frame, and the frame is read
    // without any cabinet. Its rectangle then starts at (0, 0) and has the size of the device
    // resolution.
    DeviceBaseInfo device(model, QStringLiteral("COM1"), static_cast<signed char>(deviceIndex), true, 4);
    DeviceControl frame(1, &device, QString());
    QCOMPARE(frame.getName(), name);
    QCOMPARE(frame.getNameItem()->toPlainText(), name);
    QCOMPARE(frame.getResolution(), resolution);
    QCOMPARE(frame.getFrameRect(), QRectF(QPointF(0, 0), QSizeF(resolution)));
    // The frame keeps its own copy of the record.
    QVERIFY(frame.getDeviceInfo() != &device);
    QCOMPARE(frame.getDeviceInfo()->getDevModelID(), model);
}

void TestEditorFrames::frameEnclosesItsCabinets()
{
    QGraphicsScene scene;
    DeviceBaseInfo device;
    device.setDeviceID(0);
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    // The map position is how far the cabinets sit inside the frame. It is set while the frame is
    // still empty, so the first placement already has to use it.
    frame->setMapPosition(QPoint(20, 10));
    CabinetControl* a = addCabinet(scene, QPointF(328, 200), 1);
    CabinetControl* b = addCabinet(scene, QPointF(200, 328), 2);
    CabinetControl* c = addCabinet(scene, QPointF(200, 200), 0);
    c->getCabinetInfo()->setDeviceinfo(&device);
    for (CabinetControl* cabinet : {a, b, c})
        frame->addCabinetItem(cabinet);

    // The three cabinets have their smallest x and y at 200, and the map position is taken off:
    // 200 - 20 = 180 and 200 - 10 = 190. No single cabinet needs to sit at that corner, since x
    // and y are taken separately.
    QCOMPARE(frame->getFrameRect(), QRectF(180, 190, 1920, 1080));
    QCOMPARE(frame->getOriginPoint(), QPointF(180, 190));
    // The item itself stays at (0, 0) and only its rectangle moves, so the frame rectangle can be
    // read as scene coordinates.
    QCOMPARE(frame->pos(), QPointF(0, 0));
    for (CabinetControl* cabinet : {a, b, c}) {
        QCOMPARE(cabinet->getDeviceControl(), frame);
        QCOMPARE(cabinet->getCabinetInfo()->getOffsetX(), 20);
        QCOMPARE(cabinet->getCabinetInfo()->getOffsetY(), 10);
    }
    // Only c's record belongs to a device.
    QCOMPARE(frame->getCabinetInfos(true), QList<CabinetInfo*>{c->getCabinetInfo()});
    QCOMPARE(frame->getCabinetInfos(false).size(), 3);

    // A cabinet of another frame is not taken; a removed one no longer moves the frame.
    DeviceControl other(2, &device);
    // Cabinet a is already listed by the first frame, so this call has to leave both its owner and
    // the second frame's list alone.
    other.addCabinetItem(a);
    QVERIFY(other.getCabinetItems().isEmpty());
    frame->removeCabinetItem(c);
    QVERIFY(!c->getDeviceControl());
    // Nothing shifts here although c is gone: a still gives the smallest y of 200 and b the
    // smallest x of 200. The move of c to (50, 50) below would pull the frame to (30, 40) if c
    // were still followed.
    QCOMPARE(frame->getFrameRect(), QRectF(180, 190, 1920, 1080));
    c->setPos(50, 50);
    QCOMPARE(frame->getFrameRect(), QRectF(180, 190, 1920, 1080));
    // A listed cabinet that moves takes the frame along.
    b->setPos(150, 328);
    // Now b gives x, 150 - 20 = 130, while a still gives y, 200 - 10 = 190.
    QCOMPARE(frame->getFrameRect(), QRectF(130, 190, 1920, 1080));

    // A cabinet destroyed while listed leaves the list (no dangling item).
    delete b;
    QCOMPARE(frame->getCabinetItems(), QList<QGraphicsItem*>{a});
    a->setPos(400, 400);
    // With a as the only cabinet left, the corner is its own position less the map position: 400 -
    // 20 and 400 - 10.
    QCOMPARE(frame->getFrameRect(), QRectF(380, 390, 1920, 1080));
}

void TestEditorFrames::frameTakesSmallestCorner_data()
{
    QTest::addColumn<int>("firstConnect");
    QTest::addColumn<double>("deviceX");
    // The first cabinet sits at x = 0, which counts as "not set" while adding.
    QTest::newRow("first wired: true minimum") << 0 << 0.0;
    // The unwired first cabinet leaves x at the second cabinet's 100, while the wired one brings
    // it back to 0. The y is 60 in both rows, because 60 is not zero and is smaller than the
    // second cabinet's 80.
    QTest::newRow("first unwired: no recomputation") << 0xFFFF << 100.0;
}

void TestEditorFrames::frameTakesSmallestCorner()
{
    QFETCH(int, firstConnect);
    QFETCH(double, deviceX);
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    frame->addCabinetItem(addCabinet(scene, QPointF(0, 60), static_cast<unsigned short>(firstConnect)));
    frame->addCabinetItem(addCabinet(scene, QPointF(100, 80), 1));
    QCOMPARE(frame->getFrameRect().x(), deviceX);
    QCOMPARE(frame->getFrameRect().y(), 60.0);
}

void TestEditorFrames::editModeMovesMapPosition_data()
{
    QTest::addColumn<double>("newX");
    QTest::addColumn<int>("mapX");
    // The frame edge is at x = 500. Moving the left cabinet to 530 leaves the smallest x at 530,
    // so the map position becomes 30. At 470 the difference would be -30, and the map position
    // stops at 0.
    QTest::newRow("30 right of the frame edge") << 530.0 << 30;
    QTest::newRow("left of the frame") << 470.0 << 0;
}

void TestEditorFrames::editModeMovesMapPosition()
{
    QFETCH(double, newX);
    QFETCH(int, mapX);
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    CabinetControl* a = addCabinet(scene, QPointF(500, 400), 0);
    CabinetControl* b = addCabinet(scene, QPointF(628, 400), 1);
    frame->addCabinetItem(a);
    frame->addCabinetItem(b);
    QCOMPARE(frame->getFrameRect(), QRectF(500, 400, 1920, 1080));

    // Edit mode reverses what a cabinet move changes: outside it the frame follows the cabinets
    // and the map position stays, inside it the frame stays and the map position is worked out
    // from the cabinets.
    frame->setEditMode(true);
    a->setPos(newX, 400);
    QCOMPARE(frame->getMapPosition(), QPoint(mapX, 0));
    QCOMPARE(frame->getFrameRect(), QRectF(500, 400, 1920, 1080));
    // The new offset goes into the records of all listed cabinets, including b, which did not
    // move.
    for (CabinetControl* cabinet : {a, b})
        QCOMPARE(cabinet->getCabinetInfo()->getOffsetX(), mapX);
}

void TestEditorFrames::batchedMovesRecomputeAtTheEnd()
{
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    QList<CabinetControl*> cabinets;
    for (int i = 0; i < 4; ++i) {
        cabinets << addCabinet(scene, QPointF(100 + 128 * i, 100), static_cast<unsigned short>(i));
        frame->addCabinetItem(cabinets.last());
    }
    // Set after the cabinets were added, so the frame has to move at once: from x = 100 to 95.
    // That is the corner still expected after the inner end below.
    frame->setMapPosition(QPoint(5, 0));
    frame->beginCabinetMoves();
    frame->beginCabinetMoves(); // nested: only the outer end recomputes
    for (CabinetControl* cabinet : cabinets)
        cabinet->moveBy(-40, 30);
    frame->endCabinetMoves();
    // The cabinets have already moved, but the frame is still at its old corner, 100 - 5 = 95.
    // Code that reads the frame inside a batch sees this earlier geometry.
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(95, 100));
    QVERIFY(frame->isBatchingCabinetMoves());
    frame->endCabinetMoves();
    QVERIFY(!frame->isBatchingCabinetMoves());
    // The outer end catches up in one go: the leftmost cabinet is now at 100 - 40 = 60, less the
    // map position of 5 gives 55, and y is 100 + 30 = 130.
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(55, 130));
    for (CabinetControl* cabinet : cabinets)
        QCOMPARE(cabinet->getCabinetInfo()->getOffsetX(), 5);
    // An unbalanced end does nothing.
    frame->endCabinetMoves();
    QVERIFY(!frame->isBatchingCabinetMoves());
}

void TestEditorFrames::frameDrag_data()
{
    QTest::addColumn<QString>("grab");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("top band") << "top" << false << 2 << QPointF(40, -10);
    QTest::newRow("left band") << "left" << false << 2 << QPointF(40, -10);
    QTest::newRow("name label") << "label" << false << 2 << QPointF(40, -10);
    QTest::newRow("inside the frame") << "inside" << false << 0 << QPointF(0, 0);
    // This row still takes the mouse and still reports a stop, but with a zero offset and no
    // steps. Edit mode blocks the movement, not the grab.
    QTest::newRow("top band in edit mode") << "top" << true << 0 << QPointF(0, 0);
}

void TestEditorFrames::frameDrag()
{
    QFETCH(QString, grab);
    QFETCH(bool, editMode);
    QFETCH(int, steps);
    QFETCH(QPointF, moved);
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    QList<CabinetControl*> cabinets;
    for (int i = 0; i < 3; ++i) {
        cabinets << addCabinet(scene, QPointF(200 + 128 * i, 300), static_cast<unsigned short>(i));
        frame->addCabinetItem(cabinets.last());
    }
    frame->setEditMode(editMode);
    // The scene moves the listed cabinets by each step, as its slot does.
    QList<QPointF> offsets;
    connect(frame, &DeviceControl::signal_deviceCtrlMoving, frame,
            [&offsets](QList<QGraphicsItem*> items, QPointF offset, QPointF, QPointF, bool) {
                // Each signal carries only the step since the previous one, not the distance from
                // the press. The items can therefore be moved by it directly; with running totals
                // the two steps would add up to (60, -15) instead of (40, -10).
                offsets << offset;
                for (QGraphicsItem* item : items)
                    item->moveBy(offset.x(), offset.y());
            });
    QSignalSpy stops(frame, &DeviceControl::signal_deviceCtrlMoveStop);

    // Geometry is read before the press, because the checks at the end compare the moved frame
    // with this starting rectangle. The drag bands lie outside the rectangle, so half a band
    // thickness beyond an edge is the middle of the band.
    const QRectF rect = frame->getFrameRect();
    const double band = frame->getBandThickness();
    QPointF press;
    if (grab == QLatin1String("top"))
        press = QPointF(rect.x() + 900, rect.y() - band / 2);
    else if (grab == QLatin1String("left"))
        press = QPointF(rect.x() - band / 2, rect.y() + 700);
    else if (grab == QLatin1String("label")) {
        // On the label, above the top band.
        const QRectF label = frame->getNameItem()->sceneBoundingRect();
        // One pixel below the label's top edge is clear of the band. The check on the next line
        // makes sure of that, as a point that also lay in the band would pass without testing the
        // label.
        press = QPointF(label.center().x(), label.top() + 1);
        QVERIFY(press.y() < rect.y() - band);
    }
    else
        press = QPointF(rect.x() + 900, rect.y() + 700);

    sendMouse(scene, QEvent::GraphicsSceneMousePress, press, press);
    const bool grabbed = scene.mouseGrabberItem() == frame;
    // Inside the frame the press must not be taken, so that the area between the cabinets stays
    // free for other mouse work. The point used lies 900 right and 700 below the corner, well away
    // from the three cabinets.
    QCOMPARE(grabbed, grab != QLatin1String("inside"));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, press + QPointF(20, -5), press);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, press + QPointF(40, -10), press);
    // The release is at the same point as the last move, so it adds no further step and the signal
    // count stays at two.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, press + QPointF(40, -10), press);

    QCOMPARE(offsets.size(), steps);
    for (const QPointF& offset : offsets)
        QCOMPARE(offset, QPointF(20, -5));
    for (int i = 0; i < cabinets.size(); ++i)
        QCOMPARE(recordPos(cabinets[i]), QPointF(200 + 128 * i, 300) + moved);
    // The rectangle carries the whole movement and the item position is still (0, 0) afterwards. A
    // drag that moved the item as well would shift everything drawn by it twice.
    QCOMPARE(frame->getFrameRect(), rect.translated(moved));
    QCOMPARE(frame->pos(), QPointF(0, 0));
    if (grabbed) {
        QCOMPARE(stops.size(), 1);
        // Unlike the moving signal, the stop signal reports the total from press to release, here
        // (40, -10).
        QCOMPARE(stops.first().at(1).toPointF(), moved);
    } else {
        QCOMPARE(stops.size(), 0);
    }
}

void TestEditorFrames::rotationModelFollowsTurnedCabinets()
{
    DeviceSupportControl* control = DeviceSupportControl::getInstance();
    // The support configuration belongs to a shared object and is replaced by a local one for this
    // test. The earlier pointer is kept so that it can be put back at the end.
    DeviceSupportConfig* initial = control->getDeviceSupportConfig();
    QTemporaryDir dir;
    DeviceSupportConfig config;
    config.loadDeviceSupportFile(writeDeviceSupportFile(
        dir, "<Devices_Surpport_Rotation><DeviceID>4355</DeviceID></Devices_Surpport_Rotation>\n"));
    control->setDeviceSupportConfig(&config);
    // Confirms that the written file really marks the model as able to rotate. Otherwise the frame
    // below would behave like any other and the geometry checks would fail for a reason that is
    // hard to see.
    QVERIFY(CommonFunction::isDeviceSurpportRotation(4355));

    QGraphicsScene scene;
    DeviceBaseInfo device(4355, QStringLiteral("COM1"), 0, true, 4);
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    QCOMPARE(frame->getDeviceBtnItem()->normalImage(),
             QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_normal.svg"));
    QCOMPARE(frame->getDeviceBtnItem()->toolTip(), QStringLiteral("旋转"));

    // One plain cabinet and one turned by 45 degrees about its centre (1250, 1050).
    CabinetControl* plain = addCabinet(scene, QPointF(1000, 1000), 0, 100);
    CabinetControl* turned = addCabinet(scene, QPointF(1200, 1000), 1, 100);
    // The turning point is in the item's own coordinates, so (50, 50) is the centre of the 100 x
    // 100 cabinet. The angle is set both in the record and on the item, which keeps data and
    // picture in step.
    turned->setTransformOriginPoint(50, 50);
    turned->getCabinetInfo()->setRotationAngle(45);
    turned->setRotation(45);
    frame->addCabinetItem(plain);
    frame->addCabinetItem(turned);
    // A square of side 100 turned by 45 degrees reaches half its diagonal from the centre, about
    // 70.7, so its top is near 979.3. That is above the plain cabinet's 1000, while the turned
    // one's left tip at about 1179.3 is right of it: y comes from one cabinet and x from the
    // other.
    const double top = 1050 - 50 * std::sqrt(2.0);
    QCOMPARE(frame->getFrameRect().x(), 1000.0);
    QCOMPARE(frame->getFrameRect().y(), top);

    // While the frame is dragged it is placed by the steps; the release
    // recomputes it from the moved cabinets.
    frame->setMapPosition(QPoint(0, 0));
    connect(frame, &DeviceControl::signal_deviceCtrlMoving, frame,
            [](QList<QGraphicsItem*> items, QPointF offset, QPointF, QPointF, bool) {
                for (QGraphicsItem* item : items)
                    item->moveBy(offset.x(), offset.y());
            });
    const QPointF press(1500, top - frame->getBandThickness() / 2);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, press, press);
    QCOMPARE(scene.mouseGrabberItem(), frame);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, press + QPointF(30, 20), press);
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(1030, top + 20));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, press + QPointF(30, 20), press);
    // The recomputed corner equals the dragged one, so the frame does not jump when the button is
    // let go.
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(1030, top + 20));
    QCOMPARE(frame->pos(), QPointF(0, 0));
    // The record holds the position of the unturned cabinet, (1200, 1000) plus the step, not the
    // corner of its turned outline.
    QCOMPARE(recordPos(turned), QPointF(1230, 1020));

    // Edit mode: the frame stays and the map position follows the cabinets.
    frame->setEditMode(true);
    plain->setPos(1100, 1020);
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(1030, top + 20));
    // The plain cabinet at 1100 is still the leftmost, so x is 1100 - 1030 = 70. In y the turned
    // cabinet's top has not moved and still lies above the plain one's 1020, so y stays 0.
    QCOMPARE(frame->getMapPosition(), QPoint(70, 0));
    QCOMPARE(turned->getCabinetInfo()->getOffsetX(), 70);

    control->setDeviceSupportConfig(initial);
}

void TestEditorFrames::frameLabels_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("row"); // where the name sits: "above", "above-flush" or "below"
    QTest::addColumn<int>("fontSize");
    // The limit is a frame top of 50: below it there is no room above the frame and the name goes
    // under the bottom edge. The font is 12 points at zoom 1 and doubles at both 0.5 and 2.
    QTest::newRow("top at 49: below") << QPointF(100, 49) << 1.0 << "below" << 12;
    QTest::newRow("top at 50: above, 2 higher") << QPointF(100, 50) << 1.0 << "above" << 12;
    QTest::newRow("left of 50: clamped, not lifted") << QPointF(10, 50) << 1.0 << "above-flush" << 12;
    QTest::newRow("zoom 0.5") << QPointF(100, 300) << 0.5 << "above" << 24;
    QTest::newRow("zoom 2") << QPointF(100, 300) << 2.0 << "above" << 24;
    QTest::newRow("mirrored back view") << QPointF(100, 300) << -1.0 << "above" << 12;
}

void TestEditorFrames::frameLabels()
{
    QFETCH(QPointF, corner);
    QFETCH(double, zoom);
    QFETCH(QString, row);
    QFETCH(int, fontSize);
    QGraphicsScene scene;
    DeviceBaseInfo device;
    device.setDeviceID(0);
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    frame->addCabinetItem(addCabinet(scene, corner, 0));
    // A paint at a new zoom lays the labels out again.
    const QRectF corner100 = QRectF(frame->getFrameRect().topLeft() - QPointF(10, 10), QSizeF(100, 100));
    // The returned picture is not used; only the paint matters, because it tells the frame the
    // zoom. The area starts 10 outside the frame corner, so bands and corner are both within it.
    renderScene(scene, corner100, zoom);

    // Gives 2 for zoom 0.5, 2 for zoom 2 and 1 for the mirrored -1. The division is reached only
    // by zooms between 0 and 1, so it needs no absolute value.
    const double factor = std::fabs(zoom) >= 1 ? std::fabs(zoom) : 1 / zoom;
    // In the mirrored view the name and the button are mirrored back to read normally.
    QCOMPARE(frame->getNameItem()->transform().m11() < 0, zoom < 0);
    QCOMPARE(frame->getDeviceBtnItem()->transform().m11() < 0, zoom < 0);
    QCOMPARE(frame->getNameItem()->font().pointSize(), fontSize);
    QCOMPARE(frame->getBandThickness(), (frame->getTextHeight() + 2) * factor);
    const QRectF rect = frame->getFrameRect();
    const QPointF label = frame->getNameItem()->pos();
    // The name never starts left of 50: a frame at x = 10 has its name at 50, one at x = 100 has
    // it at 100.
    QCOMPARE(label.x(), qMax(50.0, rect.x()));
    if (row == QLatin1String("below"))
        QCOMPARE(label.y(), rect.bottom());
    else if (row == QLatin1String("above"))
        QCOMPARE(label.y(), rect.y() - frame->getBandThickness() - 2);
    else
        QCOMPARE(label.y(), rect.y() - frame->getBandThickness());
    // The button follows the name, 30 to its right.
    const double labelWidth = frame->getNameItem()->boundingRect().width();
    QCOMPARE(frame->getDeviceBtnItem()->pos().x(), label.x() + labelWidth + 30);
}

void TestEditorFrames::longNamesAreShortened()
{
    // The fixture's video processor gets long and short names for a while.
    DeviceCapability* capability = DeviceCapabilityCollection::getInstance()->getDeviceCapMap().value(4355);
    QVERIFY(capability);
    // The capability entry is shared by all frames of this model, so its name is put back once the
    // loop is done.
    const QString kept = capability->Name;
    const QFontMetricsF metrics(QFont(QStringLiteral("Calibri"), 12));
    for (const QString& model : {QStringLiteral("Processor with a really quite long model name here"),
                                 QStringLiteral("V6")}) {
        capability->Name = model;
        DeviceBaseInfo device(4355, QStringLiteral("COM2"), 0, true, 4);
        DeviceControl frame(1, &device);
        const QString full = model + QStringLiteral("-1");
        QGraphicsTextItem wholeLabel(full);
        wholeLabel.setFont(frame.getNameItem()->font());
        const QString shown = frame.getNameItem()->toPlainText();
        // The branch is chosen by measuring the complete name in the label's own font, not by
        // which name it is. Qt replaces a font that is not installed, so widths differ between
        // machines.
        if (wholeLabel.boundingRect().width() < 200) {
            QCOMPARE(shown, full);
            QVERIFY(frame.getNameItem()->toolTip().isEmpty());
            continue;
        }
        QVERIFY(shown.endsWith(QStringLiteral("...")));
        const QString prefix = shown.left(shown.size() - 3);
        QVERIFY(full.startsWith(prefix));
        // Together these two checks say that the prefix is the longest one that fits into 184: it
        // fits itself, and one more character would not. The half unit on either side allows for
        // rounding in the text widths.
        QVERIFY(metrics.horizontalAdvance(prefix) <= 184.5);
        QVERIFY(metrics.horizontalAdvance(full.left(prefix.size() + 1)) > 183.5);
        QCOMPARE(frame.getNameItem()->toolTip(), full);
        // Shortening affects only the label. The frame still reports its complete name, and the
        // tooltip shows it because the label no longer does.
        QCOMPARE(frame.getName(), full);
    }
    capability->Name = kept;
}

void TestEditorFrames::frameHoverCursor()
{
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    frame->addCabinetItem(addCabinet(scene, QPointF(200, 300), 0));
    QSignalSpy defaults(frame, &DeviceControl::signal_setDefaultCursor);
    const QRectF rect = frame->getFrameRect();
    // This point is in the bottom band, half a thickness below the rectangle, which the drag test
    // does not touch. Both points stay clear of the only cabinet, which would otherwise receive
    // the hover.
    const QPointF band(rect.x() + 900, rect.bottom() + frame->getBandThickness() / 2);
    const QPointF inside(rect.x() + 900, rect.y() + 700);

    // The second round proves that the cursor keeps changing even though the signal is no longer
    // sent.
    for (int round = 0; round < 2; ++round) {
        hoverTo(scene, band);
        QCOMPARE(frame->cursor().shape(), Qt::OpenHandCursor);
        hoverTo(scene, inside);
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        hoverTo(scene, band);
        QCOMPARE(frame->cursor().shape(), Qt::OpenHandCursor);
        hoverTo(scene, QPointF(9000, 9000));
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
    }
    // Only the first leave in the frame's life asks for the default cursor.
    QCOMPARE(defaults.size(), 1);
}

void TestEditorFrames::buttonScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("size");
    QTest::newRow("1") << 1.0 << 20.0;
    QTest::newRow("2") << 2.0 << 40.0;
    // The side is 20 times the scale from 1 upwards and 20 divided by the scale below it, so
    // zooming out also makes the button larger: 20 / 0.5 = 40, the same as at 2.
    QTest::newRow("0.5") << 0.5 << 40.0;
    QTest::newRow("0.9") << 0.9 << 20 / 0.9;
    QTest::newRow("1.5") << 1.5 << 30.0;
    QTest::newRow("0 leaves the size") << 0.0 << 60.0;
}

void TestEditorFrames::buttonScale()
{
    QFETCH(double, scale);
    QFETCH(double, size);
    DeviceBtnItem button;
    // Starts from a size that no other row expects. In the row with scale 0 the side then stays at
    // 60, which shows that the size was left alone and not set back to 20, while the scale itself
    // is still stored as 0.
    button.setScale(3); // 60
    button.setScale(scale);
    QCOMPARE(button.getSize(), size);
    QCOMPARE(button.boundingRect(), QRectF(0, 0, size, size));
    QCOMPARE(button.getScale(), scale);
}

void TestEditorFrames::buttonPressShowsPressedImage()
{
    QGraphicsScene scene;
    DeviceBaseInfo device;
    auto* frame = new DeviceControl(1, &device);
    scene.addItem(frame);
    frame->addCabinetItem(addCabinet(scene, QPointF(300, 300), 0));
    DeviceBtnItem* button = frame->getDeviceBtnItem();
    QCOMPARE(button->normalImage(), QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg"));
    QSignalSpy clicked(button, &DeviceBtnItem::signal_itemClicked);
    QSignalSpy editMode(frame, &DeviceControl::signal_enterEditMode);
    QSignalSpy stops(frame, &DeviceControl::signal_deviceCtrlMoveStop);

    // A corner of the button that the offset picture leaves plain.
    auto cornerColour = [&]() {
        // The box is read anew at each call, so the sampled point follows the button if a paint
        // has laid it out again. The point is three quarters across and one fifth down.
        const QRectF box = button->sceneBoundingRect();
        QImage image = renderScene(scene, box, 1.0);
        return image.pixelColor(int(box.width() * 0.75), int(box.height() * 0.2));
    };
    const QColor normal = cornerColour();
    QCOMPARE(normal, QColor(0x3A, 0x3F, 0x47));

    const QPointF centre = button->sceneBoundingRect().center();
    sendMouse(scene, QEvent::GraphicsSceneMousePress, centre, centre);
    // The click is reported on the press, not on the release. The count is still 1 after the
    // release further down, so one full click enters edit mode only once.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(editMode.size(), 1);
    QCOMPARE(editMode.first().at(1).toBool(), true);
    QVERIFY(frame->isEditMode());
    QVERIFY(button->isPressed());
    QCOMPARE(cornerColour(), QColor(0x1F, 0x6F, 0xA8));

    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, centre, centre);
    QVERIFY(!button->isPressed());
    // The mouse is still over the button: its hover picture.
    QCOMPARE(cornerColour(), QColor(0x43, 0xAB, 0xF4));
    hoverTo(scene, QPointF(5000, 5000));
    QCOMPARE(cornerColour(), normal);
    QCOMPARE(clicked.size(), 1);
    // The press was the button's: the frame did not start a drag.
    QCOMPARE(stops.size(), 0);

    // New paths change the picture at the next paint.
    button->setImagePaths(QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_pressed.svg"),
                          QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_hover.svg"),
                          QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_normal.svg"));
    // The first path is the resting picture, and the pressed one was passed there on purpose: with
    // the mouse away from the button, its colour can only come from the new paths.
    QCOMPARE(cornerColour(), QColor(0x1F, 0x6F, 0xA8));
}

void TestEditorFrames::placementAreaGeometry_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QString>("sizeText"); // empty: hidden
    // Origin (500, 300), cell 100 x 50: the anchor cell is centred on the origin.
    QTest::newRow("anchor 0") << 3 << 2 << 0 << QPointF(450, 275) << "3X2";
    QTest::newRow("anchor 1") << 3 << 2 << 1 << QPointF(250, 225) << "3X2";
    QTest::newRow("anchor 2") << 3 << 2 << 2 << QPointF(450, 225) << "3X2";
    QTest::newRow("anchor 3") << 3 << 2 << 3 << QPointF(250, 275) << "3X2";
    QTest::newRow("other anchor keeps the place and label") << 4 << 3 << 7 << QPointF(10, 20) << "4X3";
    // The size is hidden only when both counts are 1; a single row or a single column still shows
    // it.
    QTest::newRow("1x1 hides the size") << 1 << 1 << 0 << QPointF(450, 275) << "";
    QTest::newRow("2x1") << 2 << 1 << 0 << QPointF(450, 275) << "2X1";
    QTest::newRow("1x3") << 1 << 3 << 0 << QPointF(450, 275) << "1X3";
}

void TestEditorFrames::placementAreaGeometry()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, anchor);
    QFETCH(QPointF, pos);
    QFETCH(QString, sizeText);
    OpacityControl area(QPointF(0, 0), 1, 1, QSizeF(64, 64));
    area.setCellSize(100, 50);
    area.setOrigin(QPointF(500, 300)); // item at (450, 275)
    area.setPos(10, 20);               // a place no anchor gives, to see "unchanged"
    area.setGridSize(columns, rows, anchor);

    QCOMPARE(area.pos(), pos);
    // The rectangle is in the item's own coordinates and starts at (0, 0) for every anchor. The
    // anchor changes only where the item is placed.
    QCOMPARE(area.areaRect(), QRectF(0, 0, columns * 100, rows * 50));
    QCOMPARE(area.boundingRect(), area.areaRect());
    QCOMPARE(area.sizeLabel()->isVisible(), !sizeText.isEmpty());
    if (!sizeText.isEmpty())
        QCOMPARE(area.sizeLabel()->toPlainText(), sizeText);
    // An unknown anchor does not place the item again, so the label still shows what setOrigin
    // wrote. The direct setPos in between moved the item without refreshing the text.
    if (anchor > 3)
        QCOMPARE(area.positionLabel()->toPlainText(), QStringLiteral("450px,275px"));
    else
        QCOMPARE(area.positionLabel()->toPlainText(),
                 QString::number(int(pos.x())) + "px," + QString::number(int(pos.y())) + "px");
}

void TestEditorFrames::placementAreaLabels()
{
    // Truncated toward zero: (-0.5, 10.7) reads 0px,10px.
    QGraphicsScene scene;
    auto* area = new OpacityControl(QPointF(31.5, 42.7), 1, 1, QSizeF(64, 64));
    scene.addItem(area);
    // The origin is the centre of the 64 x 64 cell, so the item starts 32 to the left and above:
    // 31.5 - 32 = -0.5 and 42.7 - 32 = 10.7.
    QCOMPARE(area->pos(), QPointF(-0.5, 10.7));
    QCOMPARE(area->positionLabel()->toPlainText(), QStringLiteral("0px,10px"));
    const QRectF label = area->positionLabel()->boundingRect();
    // The label ends at the area's left edge and reaches 6 down past its top. It ignores the
    // parent's opacity, so the text stays fully readable on a see-through area.
    QCOMPARE(area->positionLabel()->pos(), QPointF(-label.width(), -label.height() + 6));
    QVERIFY(area->positionLabel()->flags() & QGraphicsItem::ItemIgnoresParentOpacity);

    // After a paint in the mirrored back view the labels read mirrored and
    // the next placement puts the position label at the right.
    area->setGridSize(2, 2, 0);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        // Maps x to 200 - x, a mirror that keeps the picture inside the 200 wide image. The source
        // rectangle covers the whole 128 x 128 area, so area and labels are all painted.
        painter.setTransform(QTransform(-1, 0, 0, 1, 200, 0));
        scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(-50, 0, 200, 200));
    }
    QVERIFY(area->positionLabel()->transform().m11() < 0);
    QVERIFY(area->sizeLabel()->transform().m11() < 0);
    area->setOrigin(QPointF(100, 100));
    // Mirrored text runs to the left from its position. Starting at 128 plus its own width, it
    // covers the strip that begins at the area's edge at 128, two cells of 64.
    QCOMPARE(area->positionLabel()->pos().x(), 128 + area->positionLabel()->boundingRect().width());
}

void TestEditorFrames::placementAreaArrow_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QList<QPointF>>("arrow");
    // Cell 100 x 50.
    QTest::newRow("4x3 anchor 3: left in the top row")
        << 4 << 3 << 3 << QList<QPointF>{{300, 19}, {288, 25}, {300, 31}};
    QTest::newRow("4x3 anchor 2: right in the bottom row")
        << 4 << 3 << 2 << QList<QPointF>{{100, 119}, {112, 125}, {100, 131}};
    // A single column has no neighbour at the side, so the arrow turns vertical: from the bottom
    // row, which starts at y = 150, up to 138. The tip is listed last here but second in the
    // sideways arrows, and the comparison depends on that order.
    QTest::newRow("1x4 anchor 2: up from the bottom row")
        << 1 << 4 << 2 << QList<QPointF>{{44, 150}, {56, 150}, {50, 138}};
    QTest::newRow("1x4 anchor 0: down from the top row")
        << 1 << 4 << 0 << QList<QPointF>{{44, 50}, {56, 50}, {50, 62}};
    QTest::newRow("1x1: none") << 1 << 1 << 0 << QList<QPointF>{};
    QTest::newRow("other anchor: none") << 4 << 3 << 9 << QList<QPointF>{};
}

void TestEditorFrames::placementAreaArrow()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, anchor);
    QFETCH(QList<QPointF>, arrow);
    QGraphicsScene scene;
    auto* area = new OpacityControl(QPointF(500, 500), 1, 1, QSizeF(100, 50));
    scene.addItem(area);
    area->setGridSize(columns, rows, anchor);
    // Both readings of the arrow follow a paint, so they describe what was last drawn and not what
    // an earlier grid left behind.
    renderScene(scene, area->sceneBoundingRect(), 1.0);
    QCOMPARE(area->arrowPoints(), arrow);
    // Without automatic connection there is no preview.
    area->setAutoConnectPreview(false);
    renderScene(scene, area->sceneBoundingRect(), 1.0);
    QVERIFY(area->arrowPoints().isEmpty());
}

void TestEditorFrames::moveFrameGridSnap_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<QPointF>("to");
    // Position is cut to a whole number, divided by the step without remainder, and raised by one
    // step: 33.7 gives 33, then 3, then 40. The division goes toward zero, so -5 gives 0 and ends
    // at 10. A position already on the grid still moves on, 30 to 40.
    QTest::newRow("on the grid moves a full step") << QPointF(30, 30) << 10 << QPointF(40, 40);
    QTest::newRow("between steps") << QPointF(25, 25) << 10 << QPointF(30, 30);
    QTest::newRow("negative") << QPointF(-5, -5) << 10 << QPointF(10, 10);
    QTest::newRow("both axes") << QPointF(30, 25) << 10 << QPointF(40, 30);
    QTest::newRow("fraction truncated") << QPointF(33.7, 41.2) << 10 << QPointF(40, 50);
    // A step of 0 has to leave the position untouched, fraction included, since there is nothing
    // to divide by.
    QTest::newRow("step 0 does not snap") << QPointF(33.5, 7) << 0 << QPointF(33.5, 7);
}

void TestEditorFrames::moveFrameGridSnap()
{
    QFETCH(QPointF, from);
    QFETCH(int, step);
    QFETCH(QPointF, to);
    CabinetsSelectRectControl frame;
    frame.setMoveWidth(step);
    frame.setMoveHeight(step);
    frame.setPos(from);
    frame.snapToNextGridStep();
    QCOMPARE(frame.pos(), to);
}

void TestEditorFrames::moveFrameCabinetSnap_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<bool>("targetSelected");
    QTest::addColumn<QPointF>("to");
    // Target cabinet 100 x 100 at (1000, 1000); frame 200 x 100.
    QTest::newRow("left edges 29.9 apart: x and y snap") << QPointF(1029.9, 1010) << false << QPointF(1000, 1000);
    QTest::newRow("30 apart: stays") << QPointF(1030, 1010) << false << QPointF(1030, 1010);
    QTest::newRow("selected target is no target") << QPointF(1029.9, 1010) << true << QPointF(1029.9, 1010);
    // The frame is 200 wide, so its right edge is at 1010 and moves to the cabinet's left edge at
    // 1000, giving x = 800. The frame's top at 1090 meets the cabinet's bottom at 1100.
    QTest::newRow("frame right to cabinet left") << QPointF(810, 1090) << false << QPointF(800, 1100);
    QTest::newRow("left to cabinet right, top to bottom") << QPointF(1110, 1120) << false << QPointF(1100, 1100);
    QTest::newRow("x snaps, y too far") << QPointF(1020, 1060) << false << QPointF(1000, 1060);
}

void TestEditorFrames::moveFrameCabinetSnap()
{
    QFETCH(QPointF, from);
    QFETCH(bool, targetSelected);
    QFETCH(QPointF, to);
    QGraphicsScene scene(0, 0, 30000, 30000);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    CabinetControl* target = addCabinet(scene, QPointF(1000, 1000), 0, 100);
    // The selection has to be set after the cabinet is in the scene and before the snap, because a
    // selected cabinet is passed over as a target.
    target->setSelected(targetSelected);
    auto* frame = new CabinetsSelectRectControl;
    scene.addItem(frame);
    frame->setFrameWidth(200);
    frame->setFrameHeight(100);
    frame->setPos(from);
    // Off: nothing moves.
    frame->snapToCabinets();
    QCOMPARE(frame->pos(), from);
    frame->setSnapToCabinet(true);
    frame->snapToCabinets();
    QCOMPARE(frame->pos(), to);
}

void TestEditorFrames::moveFrameClamp_data()
{
    QTest::addColumn<QRectF>("limit");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // An empty limit means the whole canvas, 30000 in each direction. The frame must fit
    // completely, so 100 wide stops at 30000 - 100 = 29900, and the fraction in 29990.5 is lost in
    // the clamp.
    QTest::newRow("below zero") << QRectF() << QSizeF(100, 100) << QPointF(-50, -20) << QPointF(0, 0);
    QTest::newRow("past the far edge") << QRectF() << QSizeF(100, 100) << QPointF(29950, 29990.5)
                                       << QPointF(29900, 29900);
    QTest::newRow("inside stays") << QRectF() << QSizeF(100, 100) << QPointF(500, 600) << QPointF(500, 600);
    // With a limit the far stops come from its right and bottom edges: 1000 + 500 - 100 = 1400 in
    // x and 1000 + 400 - 100 = 1300 in y.
    QTest::newRow("edit mode: inside the device frame") << QRectF(1000, 1000, 500, 400) << QSizeF(100, 100)
                                                        << QPointF(1450, 900) << QPointF(1400, 1000);
    QTest::newRow("edit mode: left and bottom") << QRectF(1000, 1000, 500, 400) << QSizeF(100, 100)
                                                << QPointF(900, 1450) << QPointF(1000, 1300);
    // A frame 600 wide cannot fit into 500. The right edge would ask for 1500 - 600 = 900 and the
    // left edge for 1000; the left edge wins.
    QTest::newRow("edit mode: wider than the frame keeps the left edge")
        << QRectF(1000, 1000, 500, 400) << QSizeF(600, 100) << QPointF(1200, 1100) << QPointF(1000, 1100);
    // The limit reaches to 29500 + 1920 = 31420, past the canvas, so the canvas edge decides and x
    // stops at 29900. Both bounds apply at the same time.
    QTest::newRow("edit mode: frame near the far canvas edge")
        << QRectF(29500, 0, 1920, 1080) << QSizeF(100, 100) << QPointF(29950, 10) << QPointF(29900, 10);
}

void TestEditorFrames::moveFrameClamp()
{
    QFETCH(QRectF, limit);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    // The frame is not in a scene here, so the canvas bounds used by the clamp cannot come from a
    // scene rectangle.
    CabinetsSelectRectControl frame;
    frame.setFrameWidth(size.width());
    frame.setFrameHeight(size.height());
    frame.setLimitRect(limit);
    frame.setPos(from);
    frame.clampToScene();
    QCOMPARE(frame.pos(), to);
}

void TestEditorFrames::moveFramePositionText_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("text");
    // The text needs a width of at least 64. It shows whole numbers with the fraction cut off, so
    // 1200.7 reads 1200.
    QTest::newRow("63 wide: none") << 63.0 << "";
    QTest::newRow("64 wide") << 64.0 << "(1200,340)";
}

void TestEditorFrames::moveFramePositionText()
{
    QFETCH(double, width);
    QFETCH(QString, text);
    QGraphicsScene scene(0, 0, 30000, 30000);
    auto* frame = new CabinetsSelectRectControl;
    scene.addItem(frame);
    frame->setFrameWidth(width);
    frame->setFrameHeight(64);
    frame->setPos(1200.7, 340.2);
    QCOMPARE(frame->positionText(), text);
    // The extra 30 is on the left and top only: the rectangle starts at -30 but still ends at the
    // frame's own width and at its height of 64, since -30 + 94 = 64.
    QCOMPARE(frame->boundingRect(), QRectF(-30, -30, width + 30, 94));

    // A drag with snapping: grid steps apply, the clamp holds, and the
    // release drops the edit-mode limit.
    frame->setSnapToGrid(true);
    frame->setLimitRect(QRectF(1000, 0, 400, 1000));
    const QPointF press(1210, 350);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, press, press);
    QVERIFY(frame->isPressed());
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, press + QPointF(3, 3), press);
    // A mouse movement of 3 is enough for a whole grid step. No step size was set, so the default
    // applies: x goes from 1200.7 to 1210 and y from 340.2 to 350.
    QCOMPARE(frame->pos(), QPointF(1210, 350));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, press + QPointF(500, 0), press);
    // The limit's right edge is at 1400, so a frame 63 wide stops at 1337, which is not on the
    // grid. The clamp has the last word over the grid step.
    QCOMPARE(frame->pos(), QPointF(1400 - width, 350));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, press + QPointF(500, 0), press);
    QVERIFY(!frame->isPressed());
    // The limit lasts for one drag. Whoever starts the next one in edit mode has to set it again,
    // or the frame can go anywhere on the canvas.
    QCOMPARE(frame->limitRect(), QRectF());
}

// Supplies a main function with a QApplication, which the fonts, cursors and graphics items in
// these tests need. The generated moc file is included below because the class with Q_OBJECT is
// defined in this source and not in a header.
QTEST_MAIN(TestEditorFrames)
#include "tst_editor_frames.moc"
