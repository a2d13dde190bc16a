// The diagram scene: one mapping for the grid, the triangles and the
// crosshair read-out; editing the target triangle by clicks, drags and arrow
// keys; the crosshair; the signals; and the guards against lists without a
// target and whites without a temperature.
#include "CEIEGraphicsScene.h"
#include "ChromaticityMaths.h"
#include "ColorTriangleObject.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

// Drives a CEIEGraphicsScene with made-up mouse and key events and judges it by its stored
// triangles, signals, read-out text and rendered pixels. The lists passed in hold the reference at
// index 0 and the target at index 1, and it is the target that the events edit. press and dragTo
// take chromaticities and convert them with realToScene, which follows the image size, so tests
// that depend on positions call sizeTo440 first. Events are sent, not posted, so their effects can
// be checked as soon as the helper returns.
ColorTriangleObject triangle(QPointF red, QPointF green, QPointF blue, QPointF white, double whiteLum = 0,
                             QColor colour = Qt::white)
{
    ColorTriangleObject t;
    t.trianglePoint().setRedPos(red);
    t.trianglePoint().setGreenPos(green);
    t.trianglePoint().setBluePos(blue);
    t.trianglePoint().setWhitePos(white);
    // The three luminances add up to 3000, the white luminance that
    // constructionKeepsTargetLuminances expects after the first edit.
    t.trianglePoint().setRedLum(900);
    t.trianglePoint().setGreenLum(1800);
    t.trianglePoint().setBlueLum(300);
    t.trianglePoint().setWhiteLum(whiteLum);
    t.setForeColor(colour);
    t.setTrigleLineWidth(3);
    return t;
}

// The view's default reference and target.
QList<ColorTriangleObject> defaults()
{
    // Both whites are placeholders close to blue, not the mix of the primaries, so an edit that
    // works out the white again visibly moves it.
    return {triangle({0.69, 0.3}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}),
            triangle({0.67, 0.34}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}, 0, QColor(0, 255, 255))};
}

void sizeTo440(CEIEGraphicsScene& scene)
{
    scene.setImageWidth(440);
    scene.setImageHeight(440);
}

// button is the one that caused the event and buttons those held during it: a press has the left
// button in both, a drag has no cause but the left button held, and a release the reverse.
void mouse(CEIEGraphicsScene& scene, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    event.setButtons(buttons);
    QCoreApplication::sendEvent(&scene, &event);
}

void press(CEIEGraphicsScene& scene, const QPointF& cie)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, scene.realToScene(cie), Qt::LeftButton, Qt::LeftButton);
}

// Goes on from an earlier press, which chose the vertex to move; no release is sent in between.
void dragTo(CEIEGraphicsScene& scene, const QPointF& cie)
{
    mouse(scene, QEvent::GraphicsSceneMouseMove, scene.realToScene(cie), Qt::NoButton, Qt::LeftButton);
}

void key(CEIEGraphicsScene& scene, int code)
{
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &event);
}

// Returns a copy, so it has to be fetched again after each event. The list must have a second
// entry, which is why listsWithoutTarget doesn't use it.
TrianglePoint targetOf(const CEIEGraphicsScene& scene)
{
    return scene.lsColorTriangleObject()[1].trianglePoint();
}

QImage renderScene(CEIEGraphicsScene& scene)
{
    QImage image(scene.imageWidth(), scene.imageHeight(), QImage::Format_ARGB32);
    // A new QImage has undefined contents; without the fill, pixels the scene leaves alone could
    // differ between two renderings and spoil the comparisons.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF all(0, 0, scene.imageWidth(), scene.imageHeight());
    // Source and target are the same rectangle, so one scene unit is one pixel and nothing is
    // scaled or shifted against the background image.
    scene.render(&painter, all, all);
    return image;
}

// Centre of what differs between two images inside a window, weighted by how
// much it differs; pixel i covers [i, i + 1).
QPointF centreOfDifference(const QImage& a, const QImage& b, const QRect& window)
{
    double weight = 0, mx = 0, my = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Red, green and blue count, alpha doesn't. The window must lie within both images,
            // and (-1, -1) tells the caller that nothing in it differs.
            const double w = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            weight += w;
            mx += w * (x + 0.5);
            my += w * (y + 0.5);
        }
    }
    return weight > 0 ? QPointF(mx / weight, my / weight) : QPointF(-1, -1);
}

bool onSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    // The cross product is the distance from the line times the length of a to b. For the
    // reference's red-blue edge, about 0.602 long, 1e-5 allows a distance of about 1.7e-5. The
    // ends aren't looked at, so the caller checks separately how far along the point lies.
    const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    return std::fabs(cross) < 1e-5;
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT
private slots:
    void gridTrianglesAndReadOutShareOneMapping();
    void vertexIsDrawnWhereTheReadOutMapsBack();
    void readOutInTheLanguage_data();
    void readOutInTheLanguage();
    void clickMovesTheVertexOfItsRegion();
    void vertexKeepsToItsRegionAndTheReference();
    void keyAcceleration();
    void crosshairLabelOffset_data();
    void crosshairLabelOffset();
    void crosshairAreaAndCursor();
    void releaseSignals();
    void initializedSignalReachesLateListeners();
    void constructionKeepsTargetLuminances();
    void listsWithoutTarget();
    void whiteWithoutTemperature();
    void colourTemperatureFitEnds();
    void regions_data();
    void regions();
};

void TestScene::gridTrianglesAndReadOutShareOneMapping()
{
    CEIEGraphicsScene scene(defaults());
    // With the other overlays off, the coordinate switch is the one thing that changes between the
    // two pictures, and what differs is the grid.
    scene.setIsDrawBBRLine(false);
    scene.setIsDrawWaveLength(false);
    scene.setIsDrawCoordinate(false);
    sizeTo440(scene);
    // Copied rather than kept as a pointer, so that the scene's next drawing can't change it.
    const QImage plain = *scene.image();
    scene.setIsDrawCoordinate(true);
    const QImage grid = *scene.image();

    // The grid line x = 0.6 across the row of y = 0.15, and y = 0.3 down the column of x = 0.75.
    const QPointF rowAt = scene.realToScene(QPointF(0.6, 0.15));
    // y = 0.15 lies between two horizontal lines, so this row crosses vertical ones alone. Lines
    // are about 47 pixels apart, and the nine pixel window around x = 0.6, at about 304.9, holds
    // just one.
    const QPointF lineX = centreOfDifference(plain, grid, QRect(int(rowAt.x()) - 4, int(rowAt.y()), 9, 1));
    QVERIFY2(std::fabs(lineX.x() - rowAt.x()) < 0.3, qPrintable(QStringLiteral("%1 vs %2").arg(lineX.x()).arg(rowAt.x())));
    const QPointF columnAt = scene.realToScene(QPointF(0.75, 0.3));
    const QPointF lineY = centreOfDifference(plain, grid, QRect(int(columnAt.x()), int(columnAt.y()) - 4, 1, 9));
    QVERIFY2(std::fabs(lineY.y() - columnAt.y()) < 0.3, qPrintable(QStringLiteral("%1 vs %2").arg(lineY.y()).arg(columnAt.y())));
    // The read-out on those lines.
    QCOMPARE(scene.crosshairText(QPointF(lineX.x(), rowAt.y())), QStringLiteral("X:0.6,Y:0.15"));
    // The measured centre goes into the read-out, not the ideal one. The 0.3 pixel allowed above
    // is about 0.0006 in chromaticity, too little to change the text.
    QCOMPARE(scene.crosshairText(QPointF(columnAt.x(), lineY.y())), QStringLiteral("X:0.75,Y:0.3"));
    // The plotting area of the 440 image: 22 to 418 for 0 to 0.84.
    QVERIFY(QLineF(scene.realToScene(QPointF(0, 0)), QPointF(22, 418)).length() < 1e-3);
    QVERIFY(QLineF(scene.realToScene(QPointF(0.84, 0.84)), QPointF(418, 22)).length() < 1e-3);
}

void TestScene::vertexIsDrawnWhereTheReadOutMapsBack()
{
    // Lines of no colour, so that only the target's markers differ from the background.
    QList<ColorTriangleObject> triangles{
        triangle({0.69, 0.3}, {0.17, 0.74}, {0.13, 0.08}, {0.3127, 0.329}, 0, QColor(0, 0, 0, 0)),
        triangle({0.64, 0.33}, {0.3, 0.6}, {0.15, 0.06}, {0.3127, 0.329}, 0, QColor(0, 0, 0, 0))};
    CEIEGraphicsScene scene(triangles);
    sizeTo440(scene);
    const QImage background = *scene.image();
    const QImage drawn = renderScene(scene);
    const QPointF expected = scene.realToScene(QPointF(0.64, 0.33));
    // The window reaches 7 pixels to each side of the vertex. The reference's red vertex is 0.05
    // further right, about 23.6 pixels, so its marker can't pull the centre away.
    const QPointF centre = centreOfDifference(background, drawn, QRect(int(expected.x()) - 7, int(expected.y()) - 7, 15, 15));
    QVERIFY2(std::fabs(centre.x() - expected.x()) <= 0.5 && std::fabs(centre.y() - expected.y()) <= 0.5,
             qPrintable(QStringLiteral("marker at %1, %2; vertex at %3, %4")
                            .arg(centre.x()).arg(centre.y()).arg(expected.x()).arg(expected.y())));
    QCOMPARE(scene.crosshairText(centre), QStringLiteral("X:0.64,Y:0.33"));
}

void TestScene::readOutInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << "en"
                        << "X:0.64,Y:0.33";
    QTest::newRow("fr") << "fr"
                        << "X : 0,64 ; Y : 0,33";
    QTest::newRow("ru") << "ru"
                        << "X: 0,64; Y: 0,33";
}

// The crosshair's read-out in the operator's language: its decimal form,
// and the two coordinates told apart where that form is a comma.
void TestScene::readOutInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    CEIEGraphicsScene scene(defaults());
    sizeTo440(scene);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // A default-constructed QLocale is the current default, kept here so that it can be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const QString shown = scene.crosshairText(scene.realToScene(QPointF(0.64, 0.33)));
    // The locale and the translator are restored before the comparison, because a failed QCOMPARE
    // leaves the function at once and the tests after it would run in this language.
    QLocale::setDefault(before);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

void TestScene::clickMovesTheVertexOfItsRegion()
{
    CEIEGraphicsScene scene(defaults());
    sizeTo440(scene);
    QSignalSpy changed(&scene, &CEIEGraphicsScene::signal_colorGamutValueChanged);
    // Far from the green vertex, but in the green region inside the reference.
    press(scene, QPointF(0.25, 0.55));
    QCOMPARE(changed.count(), 1);
    const QPointF green = targetOf(scene).greenPos();
    // The click went to scene coordinates and back, so the vertex is compared by distance and not
    // for equality.
    QVERIFY(QLineF(green, QPointF(0.25, 0.55)).length() < 1e-6);
    ColorTriangleObject sent = changed.at(0).at(0).value<ColorTriangleObject>();
    // The signal carries its own copy of the triangle; it must already hold the new vertex, not
    // the state before the click.
    QCOMPARE(sent.trianglePoint().greenPos(), green);
    QCOMPARE(targetOf(scene).redPos(), QPointF(0.67, 0.34));
    // The white follows the primaries.
    QVERIFY(std::isfinite(sent.trianglePoint().whitePos().x()));
    QVERIFY(sent.trianglePoint().whitePos() != QPointF(0.135, 0.088));
}

void TestScene::vertexKeepsToItsRegionAndTheReference()
{
    CEIEGraphicsScene scene(defaults());
    sizeTo440(scene);
    // The press picks red for the whole drag. The moves below go into another region and outside
    // the reference, and red stays the vertex they act on.
    press(scene, QPointF(0.6, 0.33));
    QVERIFY(QLineF(targetOf(scene).redPos(), QPointF(0.6, 0.33)).length() < 1e-6);
    // Into the green region: neither red nor green moves.
    dragTo(scene, QPointF(0.3, 0.5));
    QVERIFY(QLineF(targetOf(scene).redPos(), QPointF(0.6, 0.33)).length() < 1e-6);
    QCOMPARE(targetOf(scene).greenPos(), QPointF(0.17, 0.74));
    // Below the reference: along its red-blue edge.
    const QPointF r0(0.69, 0.3), b0(0.13, 0.08);
    // At x = 0.6 the red-blue edge lies at y = 0.3 - 0.09 * 0.22 / 0.56, about 0.265, so y = 0.2
    // is outside and the vertex has to stop on the edge.
    dragTo(scene, QPointF(0.6, 0.2));
    QPointF red = targetOf(scene).redPos();
    QVERIFY2(onSegment(red, r0, b0), qPrintable(QStringLiteral("%1, %2").arg(red.x()).arg(red.y())));
    QVERIFY(red.x() < 0.69);
    // Never beyond the reference red vertex.
    dragTo(scene, QPointF(0.75, 0.25));
    // The pointer is past the end of the edge here, so the vertex stops at the corner itself. The
    // small tolerance leaves room for float rounding.
    red = targetOf(scene).redPos();
    QVERIFY(red.x() <= 0.69 + 1e-5);
    QVERIFY(QLineF(red, r0).length() < 1e-5);
}

void TestScene::keyAcceleration()
{
    CEIEGraphicsScene scene(defaults());
    sizeTo440(scene);
    press(scene, QPointF(0.6, 0.33));
    // Steps are measured in scene pixels because a key press moves the vertex by a part of a
    // pixel: 0.1 pixel is about 0.0002 in chromaticity at this size.
    auto redPixelX = [&scene]() { return scene.realToScene(targetOf(scene).redPos()).x(); };
    QList<double> expected;
    for (int i = 0; i < 11; ++i)
        expected << 0.1;
    // After eleven presses of 0.1 each further one adds 0.1, from 0.1 up to 1.1, and the last
    // entry shows that it stays there. The 23 presses add up to 8.8 pixels and take red from x =
    // 0.6 to about 0.619, still inside the reference, so no step is cut short by its edge.
    for (int factor = 1; factor <= 11; ++factor)
        expected << factor * 0.1;
    expected << 1.1;
    for (int i = 0; i < expected.size(); ++i) {
        const double before = redPixelX();
        key(scene, Qt::Key_Right);
        QVERIFY2(std::fabs(redPixelX() - before - expected[i]) < 1e-3,
                 qPrintable(QStringLiteral("press %1 moved %2").arg(i + 1).arg(redPixelX() - before)));
    }
    // Another key starts over.
    const double before = redPixelX();
    // The step is 0.1 again although the last one was 1.1; without the restart this press would
    // move red 1.1 to the left.
    key(scene, Qt::Key_Left);
    QVERIFY(std::fabs(redPixelX() - before + 0.1) < 1e-3);
    const double up = scene.realToScene(targetOf(scene).redPos()).y();
    key(scene, Qt::Key_Up);
    // Up makes the scene's y smaller, hence + 0.1 to cancel the step. Its size shows that changing
    // from Left to Up starts over as well.
    QVERIFY(std::fabs(scene.realToScene(targetOf(scene).redPos()).y() - up + 0.1) < 1e-3);
}

void TestScene::crosshairLabelOffset_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("offset");
    // The offset is in pixels from the crosshair: a negative x puts the label to its left and a
    // negative y above it.
    QTest::newRow("upper right of the diagram") << 0.7 << 0.25 << QPoint(-100, 15);
    QTest::newRow("near blue") << 0.15 << 0.06 << QPoint(10, -15);
    QTest::newRow("below red") << 0.5 << 0.1 << QPoint(-110, -15);
    QTest::newRow("middle") << 0.3 << 0.3 << QPoint(10, 15);
}

void TestScene::crosshairLabelOffset()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, offset);
    QCOMPARE(CEIEGraphicsScene::crosshairLabelOffset(x, y), offset);
}

void TestScene::crosshairAreaAndCursor()
{
    CEIEGraphicsScene scene(defaults());
    sizeTo440(scene);
    QSignalSpy cursor(&scene, &CEIEGraphicsScene::signal_mouseCursorChange);
    // Taken before the first move, as the picture without a crosshair that a later one has to
    // equal.
    const QImage before = renderScene(scene);
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(200, 200), Qt::NoButton, Qt::NoButton);
    QCOMPARE(cursor.last().at(0).value<QCursor>().shape(), Qt::CrossCursor);
    QVERIFY(renderScene(scene) != before);
    // Beyond x = 0.8 the crosshair goes.
    QVERIFY(scene.realToScene(QPointF(0.8, 0)).x() < 400);
    // x = 0.8 lies at 22 + 0.8 * 396 / 0.84, about 399.1, so 400 is just beyond it.
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(400, 200), Qt::NoButton, Qt::NoButton);
    QCOMPARE(cursor.last().at(0).value<QCursor>().shape(), Qt::ArrowCursor);
    // Equality of the whole picture shows that the label went together with the lines.
    QCOMPARE(renderScene(scene), before);
    // With editing off every move asks for the open hand.
    scene.setRGBPointEnable(false);
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(200, 210), Qt::NoButton, Qt::NoButton);
    QCOMPARE(cursor.last().at(0).value<QCursor>().shape(), Qt::OpenHandCursor);
    // Space asks for it too.
    scene.setRGBPointEnable(true);
    key(scene, Qt::Key_Space);
    QCOMPARE(cursor.last().at(0).value<QCursor>().shape(), Qt::OpenHandCursor);
}

void TestScene::releaseSignals()
{
    CEIEGraphicsScene scene(defaults());
    // Connected by text, so the signature must match the declaration letter for letter, odd
    // spelling included. A spy on a name that isn't found records nothing.
    QSignalSpy info(&scene, SIGNAL(signal_targetInfoChanged(TargetInfoChangedEventArgs)));
    QSignalSpy released(&scene, &CEIEGraphicsScene::signal_mouseRelease);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100), Qt::RightButton, Qt::NoButton);
    QCOMPARE(released.count(), 0);
    // No press came before, so the release of the left button alone is enough for both signals.
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(info.count(), 1);
    QCOMPARE(released.count(), 1);
}

void TestScene::initializedSignalReachesLateListeners()
{
    CEIEGraphicsScene scene(defaults());
    QSignalSpy initialized(&scene, SIGNAL(signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs)));
    QCOMPARE(initialized.count(), 0);
    // The spy was attached after the constructor had returned, so the signal can reach it only
    // through the event loop, which QTRY_COMPARE runs while it waits.
    QTRY_COMPARE(initialized.count(), 1);
    // Nothing more of the construction left queued.
    QCoreApplication::sendPostedEvents(&scene, QEvent::MetaCall);
    QCOMPARE(initialized.count(), 1);
}

void TestScene::constructionKeepsTargetLuminances()
{
    // A target inside the reference passes the check and keeps its luminances;
    // its first edit mixes a real white.
    QList<ColorTriangleObject> triangles{triangle({0.69, 0.3}, {0.17, 0.74}, {0.13, 0.08}, {0.3, 0.3}),
                                         triangle({0.64, 0.33}, {0.3, 0.6}, {0.15, 0.06}, {0.3, 0.3})};
    CEIEGraphicsScene scene(triangles);
    TrianglePoint target = targetOf(scene);
    QCOMPARE(target.redLum(), 900.0);
    QCOMPARE(target.greenLum(), 1800.0);
    QCOMPARE(target.blueLum(), 300.0);
    press(scene, QPointF(0.25, 0.55));
    target = targetOf(scene);
    QVERIFY(std::isfinite(target.whitePos().x()) && std::isfinite(target.whitePos().y()));
    // 900 + 1800 + 300: the target started with a white luminance of 0, so this value can only
    // come from the edit.
    QCOMPARE(target.whiteLum(), 3000.0);
    // The ending tells a white with a temperature from one without, whose text is a bare W.
    QVERIFY(scene.whitePointText().endsWith(QLatin1Char('K')));
}

void TestScene::listsWithoutTarget()
{
    // Neither an empty list nor a reference alone has an entry at index 1. Each kind of input is
    // tried, since each could reach for the target on its own path.
    for (int count : {0, 1}) {
        QList<ColorTriangleObject> triangles = defaults().mid(0, count);
        CEIEGraphicsScene scene(triangles);
        sizeTo440(scene);
        QSignalSpy changed(&scene, &CEIEGraphicsScene::signal_colorGamutValueChanged);
        press(scene, QPointF(0.4, 0.4));
        dragTo(scene, QPointF(0.45, 0.4));
        dragTo(scene, QPointF(0.75, 0.2));
        key(scene, Qt::Key_Right);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!renderScene(scene).isNull());
        QCOMPARE(changed.count(), 0);
        // A list with a target later on is edited again.
        scene.setLsColorTriangleObject(defaults());
        press(scene, QPointF(0.25, 0.55));
        QCOMPARE(changed.count(), 1);
    }
    CEIEGraphicsScene scene(defaults());
    // Here the list shrinks in a scene that had a target, so anything remembered about it must not
    // be used by the press that follows.
    scene.setLsColorTriangleObject(defaults().mid(0, 1));
    press(scene, QPointF(0.4, 0.4));
    QVERIFY(!renderScene(scene).isNull());
}

void TestScene::whiteWithoutTemperature()
{
    QList<ColorTriangleObject> triangles = defaults();
    triangles[1].trianglePoint().setWhitePos(QPointF(0.3, 0.187));
    CEIEGraphicsScene scene(defaults());
    QSignalSpy temperature(&scene, &CEIEGraphicsScene::signal_colorTempertrueValueChang);
    // On the polynomial's pole the temperature is far beyond any kelvin an
    // int holds: the label shows no number.
    scene.setLsColorTriangleObject(triangles);
    QVERIFY(std::fabs(scene.colourTemperature()) > 1e9);
    QCOMPARE(scene.whitePointText(), QStringLiteral("W"));
    QVERIFY(!renderScene(scene).isNull());
    // A white with a temperature shows and sends it.
    temperature.clear();
    triangles[1].trianglePoint().setWhitePos(QPointF(0.3127, 0.329));
    scene.setLsColorTriangleObject(triangles);
    QCOMPARE(temperature.count(), 1);
    QVERIFY(std::fabs(temperature.at(0).at(0).toDouble() - 6510) < 5);
    // The label cuts the fraction off instead of rounding: 6510.7 would show as W6510K.
    QCOMPARE(scene.whitePointText(), QStringLiteral("W%1K").arg(int(scene.colourTemperature())));
}

void TestScene::colourTemperatureFitEnds()
{
    // A reference primary at y = 0 has no luminance mix, and huge luminances
    // take many reductions: both end.
    QList<ColorTriangleObject> flat = defaults();
    // Turning a chromaticity into X and Z divides by y, so a primary at y = 0 gives no usable
    // value.
    flat[0].trianglePoint().setBluePos(QPointF(0.13, 0.0));
    QList<ColorTriangleObject> bright = defaults();
    // The loop goes over pointers so that the points inside the list are changed; over values it
    // would change copies.
    for (TrianglePoint* t : {&bright[0].trianglePoint(), &bright[1].trianglePoint()}) {
        t->setRedLum(1e12);
        t->setGreenLum(1e12);
        t->setBlueLum(1e12);
        t->setWhitePos(QPointF(0.9, 0.05));
    }
    for (const QList<ColorTriangleObject>& triangles : {flat, bright}) {
        CEIEGraphicsScene scene(triangles);
        // Switched on before the spy exists, so the count starts with the press, and the press
        // then runs with the fit on.
        scene.setColorTempertureChecked(true);
        QSignalSpy changed(&scene, &CEIEGraphicsScene::signal_colorGamutValueChanged);
        press(scene, QPointF(0.6, 0.33));
        QCOMPARE(changed.count(), 1);
        const TrianglePoint target = targetOf(scene);
        // Reaching this line shows that the fit came to an end; the check itself makes sure it
        // left no infinity or NaN behind.
        QVERIFY(std::isfinite(target.redLum()) && std::isfinite(target.whiteLum()));
    }
}

void TestScene::regions_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // 0 is red, 1 green, 2 blue and 3 none of them. Where red and blue overlap, red is expected to
    // win, so the order in which the regions are tried matters.
    QTest::addColumn<int>("region");
    QTest::newRow("PAL red") << 0.64 << 0.33 << 0;
    QTest::newRow("PAL green") << 0.30 << 0.60 << 1;
    QTest::newRow("PAL blue") << 0.15 << 0.06 << 2;
    QTest::newRow("white point is a red corner") << 0.33 << 0.33 << 0;
    QTest::newRow("red and blue overlap") << 0.389 << 0.2 << 0;
    QTest::newRow("between green and blue") << 0.1 << 0.3 << 3;
    QTest::newRow("outside") << 0.9 << 0.9 << 3;
}

void TestScene::regions()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, region);
    // The function works on floats, so points on a border such as (0.33, 0.33) are judged at float
    // precision.
    QCOMPARE(chromamaths::classifyChromaticity(ChromaPointF{float(x), float(y)}), region);
}

QTEST_MAIN(TestScene)
#include "tst_chromaplot_scene.moc"
