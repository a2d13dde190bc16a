// The diagram widget: its defaults, the zoom and its limits, Control + wheel
// and pinches, the editing switch, the settings handed to the scene and the
// signals passed on from it.
#include "CEIEBaseGraphicsView.h"
#include "CEIEGraphicsScene.h"
#include "CEIEGraphicsView.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {

// The view is expected to be scaled evenly and not rotated, so the horizontal factor m11 stands
// for the whole zoom.
double scaleOf(CEIEGraphicsView& view)
{
    return view.getCEIEBaseGraphicsView()->transform().m11();
}

// Sent to the viewport because a scroll area receives its wheel input there and hands it on to the
// view. The pixel delta stays empty and the turn goes into the angle delta, counted in eighths of
// a degree: 120 is one notch of a common mouse wheel, and the sign gives the direction.
void wheel(CEIEGraphicsView& view, int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget* viewport = view.getCEIEBaseGraphicsView()->viewport();
    const QPointF at(50, 50);
    QWheelEvent event(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

// Each call builds a new gesture, so nothing links one pinch to the next except what the view
// itself remembers. Gesture and event can live on the stack because sendEvent returns only after
// delivery.
void pinch(CEIEGraphicsView& view, double scale)
{
    QPinchGesture gesture;
    gesture.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    gesture.setScaleFactor(scale);
    QGestureEvent event(QList<QGesture*>{&gesture});
    QCoreApplication::sendEvent(view.getCEIEBaseGraphicsView(), &event);
}

// Feeds the scene directly, without the view's mapping, so pos is in scene coordinates. On a
// release the button that went up is named by button() but no longer belongs to buttons(), as with
// real mouse events.
void sceneMouse(CEIEGraphicsScene* scene, QEvent::Type type, const QPointF& pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

// Each test builds its own view, so no zoom level, pinch scale or setting carries over from one
// slot to the next.
class TestView : public QObject
{
    Q_OBJECT
private slots:
    void freshView();
    void zoomSteps_data();
    void zoomSteps();
    void zoomLimits();
    void wheelZoomsWithControlOnly();
    void pinchZooms();
    void editingSwitch();
    void settingsReachTheScene();
    void signalsArePassedOn();
};

void TestView::freshView()
{
    CEIEGraphicsView view;
    QCOMPARE(view.imageWidth(), 512);
    QCOMPARE(view.imageHeight(), 512);
    QVERIFY(view.isDrawBBRLine() && view.isDrawCoordinate() && view.isDrawWaveLength());
    QCOMPARE(view.lsColorTriangleObject().size(), 3);
    QCOMPARE(view.scene()->lsColorTriangleObject().size(), 3);
    QCOMPARE(view.scene()->image()->size(), QSize(512, 512));
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 512, 512));
    QCOMPARE(view.getCEIEBaseGraphicsView()->scene(), view.scene());
    QCOMPARE(view.getCEIEBaseGraphicsView()->transform(), QTransform());
    // The level starts at 1 while the transform is still the identity; the factor 2^(level / 50)
    // comes in with the first zoom call.
    QCOMPARE(view.zoomLevel(), 1.0);
    QCOMPARE(view.getCEIEBaseGraphicsView()->property("class").toString(), QStringLiteral("CEIEGraphicsView"));
    QVERIFY(view.getCEIEBaseGraphicsView()->hasMouseTracking());
    ColorTriangleObject reference = view.lsColorTriangleObject().at(0);
    QCOMPARE(reference.trianglePoint().redPos(), QPointF(0.69, 0.3));
    QCOMPARE(reference.trigleLineWidth(), 3);
    ColorTriangleObject third = view.lsColorTriangleObject().at(2);
    QCOMPARE(third.foreColor(), QColor(0, 0, 0));
    QCOMPARE(third.trianglePoint().whiteLum(), 3000.0);
    QCOMPARE(third.trigleLineWidth(), 1);
}

// The tests call with steps of 2 from level 1, so the levels stay odd and meet the limits exactly:
// 1 + 25 * 2 = 51 and 1 - 26 * 2 = -51. The rows with more calls show that the level stops there.
void TestView::zoomSteps_data()
{
    QTest::addColumn<int>("calls");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("level");
    QTest::newRow("one step in") << 1 << true << 3.0;
    QTest::newRow("25 steps in") << 25 << true << 51.0;
    QTest::newRow("30 steps in stop at 51") << 30 << true << 51.0;
    QTest::newRow("one step out") << 1 << false << -1.0;
    QTest::newRow("26 steps out") << 26 << false << -51.0;
    QTest::newRow("40 steps out stop at -51") << 40 << false << -51.0;
}

void TestView::zoomSteps()
{
    QFETCH(int, calls);
    QFETCH(bool, in);
    QFETCH(double, level);
    CEIEGraphicsView view;
    for (int i = 0; i < calls; ++i)
        in ? view.zoomIn(2) : view.zoomOut(2);
    QCOMPARE(view.zoomLevel(), level);
    // Ties the level to the scale actually applied: 50 levels double the size, so level 3 gives
    // 2^(3/50), about 1.0425.
    QVERIFY(std::fabs(scaleOf(view) - std::pow(2.0, level / 50)) < 1e-12);
}

void TestView::zoomLimits()
{
    CEIEGraphicsView view;
    view.zoomIn(2);
    QVERIFY(std::fabs(scaleOf(view) - 1.0425) < 1e-4);
    // From level 3 the limit is reached after 24 of these calls; the other six must leave the
    // scale at 2^(51/50), about 2.0279.
    for (int i = 0; i < 30; ++i)
        view.zoomIn(2);
    QVERIFY(std::fabs(scaleOf(view) - 2.0279) < 1e-4);
    // Zero steps re-apply the scale; from the top level out is still possible.
    view.getCEIEBaseGraphicsView()->setTransform(QTransform());
    // The transform was just cleared by hand, so the right scale can only come from the stored
    // level, which a step of zero leaves at 51.
    view.zoomIn(0);
    QVERIFY(std::fabs(scaleOf(view) - std::pow(2.0, 51.0 / 50)) < 1e-12);
    view.zoomOut(2);
    QCOMPARE(view.zoomLevel(), 49.0);
    CEIEGraphicsView other;
    for (int i = 0; i < 30; ++i)
        other.zoomOut(2);
    QVERIFY(std::fabs(scaleOf(other) - 0.4931) < 1e-4);
    other.zoomIn(2);
    QCOMPARE(other.zoomLevel(), -49.0);
}

void TestView::wheelZoomsWithControlOnly()
{
    CEIEGraphicsView view;
    // Smaller than the 512 pixel scene, so that the vertical scroll bar has a range to move in for
    // the last check.
    view.resize(300, 300);
    wheel(view, 120, Qt::ControlModifier);
    QCOMPARE(view.zoomLevel(), 3.0);
    wheel(view, -120, Qt::ControlModifier);
    QCOMPARE(view.zoomLevel(), 1.0);
    // Without Control the view scrolls and the level stays.
    const int before = view.getCEIEBaseGraphicsView()->verticalScrollBar()->value();
    // A negative delta scrolls down, which raises the scroll bar's value. The start value is read
    // after the zooming, because zooming may move the bar as well.
    wheel(view, -120, Qt::NoModifier);
    QCOMPARE(view.zoomLevel(), 1.0);
    QVERIFY(view.getCEIEBaseGraphicsView()->verticalScrollBar()->value() > before);
}

void TestView::pinchZooms()
{
    CEIEGraphicsView view;
    // Fingers apart enlarge, together shrink.
    pinch(view, 1.2);
    QCOMPARE(view.zoomLevel(), 3.0);
    QCOMPARE(view.getCEIEBaseGraphicsView()->lastPinchScale(), 1.2);
    pinch(view, 1.5);
    QCOMPARE(view.zoomLevel(), 5.0);
    // The direction comes from comparing with the last scale, not with 1: a factor of 1.1 would
    // enlarge on its own, but after 1.5 the fingers have moved together, so the level drops from 5
    // to 3.
    pinch(view, 1.1);
    QCOMPARE(view.zoomLevel(), 3.0);
}

void TestView::editingSwitch()
{
    CEIEGraphicsView view;
    view.setImageWidth(440);
    view.setImageHeight(440);
    CEIEGraphicsScene* scene = view.scene();
    QSignalSpy changed(&view, &CEIEGraphicsView::signal_colorGamutValueChanged);
    view.setRGBPointEnable(false);
    QCOMPARE(view.getCEIEBaseGraphicsView()->dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(scene->operationMode(), 2);
    sceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(200, 200), Qt::NoButton);
    // The cursor request is queued to the frame.
    QTRY_COMPARE(view.cursor().shape(), Qt::OpenHandCursor);
    // The same point is pressed again after editing is switched on, so only the switch can explain
    // why the signal comes the second time and not the first.
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, scene->realToScene(QPointF(0.25, 0.55)), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    view.setRGBPointEnable(true);
    QCOMPARE(view.getCEIEBaseGraphicsView()->dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(scene->operationMode(), 0);
    sceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(201, 200), Qt::NoButton);
    QTRY_COMPARE(view.cursor().shape(), Qt::CrossCursor);
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, scene->realToScene(QPointF(0.25, 0.55)), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
}

void TestView::settingsReachTheScene()
{
    CEIEGraphicsView view;
    CEIEGraphicsScene* scene = view.scene();
    view.setImageWidth(440);
    // Checked between the two setters: each side must take effect alone, giving 440 x 512 before
    // the height follows.
    QCOMPARE(scene->image()->size(), QSize(440, 512));
    view.setImageHeight(440);
    QCOMPARE(scene->image()->size(), QSize(440, 440));
    QCOMPARE(view.imageWidth(), 440);

    // New triangles repaint without a new image.
    const QImage* image = scene->image();
    // Works on a shortened list that the view learns of only through the setter. The image pointer
    // taken before must still be the scene's afterwards.
    QList<ColorTriangleObject> two = view.lsColorTriangleObject().mid(0, 2);
    two[1].trianglePoint().setGreenPos(QPointF(0.2, 0.7));
    view.setLsColorTriangleObject(two);
    QCOMPARE(scene->image(), image);
    QCOMPARE(scene->lsColorTriangleObject().size(), 2);
    QCOMPARE(view.lsColorTriangleObject().at(1).trianglePoint().greenPos(), QPointF(0.2, 0.7));

    view.setLsColorTempertureValuePoints({5000, 6500});
    QVERIFY(scene->image() != nullptr);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(scene->lsColorTempertureValuePoints(), (QList<int>{5000, 6500}));
    QCOMPARE(view.lsColorTempertureValuePoints(), (QList<int>{5000, 6500}));
    view.setIsDrawBBRLine(false);
    view.setIsDrawCoordinate(false);
    view.setIsDrawWaveLength(false);
    QVERIFY(!scene->isDrawBBRLine() && !scene->isDrawCoordinate() && !scene->isDrawWaveLength());
    QVERIFY(!view.isDrawBBRLine() && !view.isDrawCoordinate() && !view.isDrawWaveLength());
}

void TestView::signalsArePassedOn()
{
    CEIEGraphicsView view;
    // The SIGNAL() form looks the signal up by its text at run time, so its spelling must match
    // the declaration, or the spy records nothing. The spies have to be attached before the event
    // loop runs, or the first signal would be missed.
    QSignalSpy initialized(&view, SIGNAL(signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs)));
    QSignalSpy changed(&view, &CEIEGraphicsView::signal_colorGamutValueChanged);
    QSignalSpy temperature(&view, &CEIEGraphicsView::signal_colorTempertrueValueChang);
    QSignalSpy info(&view, SIGNAL(signal_targetInfoChanged(TargetInfoChangedEventArgs)));
    QSignalSpy released(&view, &CEIEGraphicsView::signal_mouseRelease);
    // The check of the construction reaches the view's listeners once the event loop runs.
    QTRY_COMPARE(initialized.count(), 1);
    CEIEGraphicsScene* scene = view.scene();
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, scene->realToScene(QPointF(0.25, 0.55)), Qt::LeftButton);
    sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, scene->realToScene(QPointF(0.25, 0.55)), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // Through the scene's pixels and back: within float precision.
    QVERIFY(std::fabs(changed.at(0).at(0).value<ColorTriangleObject>().trianglePoint().greenPos().x() - 0.25) < 1e-6);
    QCOMPARE(temperature.count(), 1);
    QCOMPARE(info.count(), 1);
    QCOMPARE(released.count(), 1);
    // Still one: pressing and releasing must not announce the triangles again.
    QCOMPARE(initialized.count(), 1);
}

// Creates the QApplication that widgets need before the first view is built.
QTEST_MAIN(TestView)
#include "tst_chromaplot_view.moc"
