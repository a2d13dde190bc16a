/*
 * Draws the chromaticity picture with a reference triangle (index 0) and an editable target
 * triangle (index 1), and lets mouse and arrow keys move the target's vertices. Input handlers
 * turn a scene position into a chromaticity, whose colour region picks the vertex. applyPosition
 * then stores it, works out white and luminances, refreshes the colour temperature, asks for a
 * redraw and emits the new gamut. Painting happens in drawBackground from the stored state.
 * Conversions between pixels and chromaticity go through the renderer that also draws the picture.
 */
#include "CEIEGraphicsScene.h"

#include "ChromaticityMaths.h"
#include "DrawCEIPicture.h"

#include <QFocusEvent>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <cmath>

using namespace chromamaths;

namespace {

ChromaPointF narrowed(const QPointF& point)
{
    return ChromaPointF{static_cast<float>(point.x()), static_cast<float>(point.y())};
}

bool allFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// Colour-temperature fits give up after this many reductions of the white, so
// that a gamut whose sums never settle (collinear primaries) cannot hang the GUI.
constexpr int kMaxFitSteps = 100000;

// The edit keys of the target triangle.
bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

CEIEGraphicsScene::CEIEGraphicsScene(const QList<ColorTriangleObject>& triangles)
    : QGraphicsScene(nullptr)
    , m_triangles(triangles)
    , m_renderer(std::make_unique<DrawCEIPicture>(nullptr))
{
    // Queued connections copy their arguments by registered type, so these types are registered
    // before any signal is emitted.
    qRegisterMetaType<ColorTriangleObject>("ColorTriangleObject");
    qRegisterMetaType<AddCxCyPointEventArgs>("AddCxCyPointEventArgs");
    qRegisterMetaType<TargetInfoChangedEventArgs>("TargetInfoChangedEventArgs");
    qRegisterMetaType<TriangleObjecIinitializedEventArgs>("TriangleObjecIinitializedEventArgs");

    rebuildImage();
    if (!m_triangles.isEmpty()) {
        TrianglePoint& reference = m_triangles[0].trianglePoint();
        m_referencePoint.setRedPos(reference.redPos());
        m_referencePoint.setGreenPos(reference.greenPos());
        m_referencePoint.setBluePos(reference.bluePos());
    }
    if (hasTarget())
        refreshTargetCopy();
    emitInitialized();
    refreshWhitePoint();
}

CEIEGraphicsScene::~CEIEGraphicsScene() = default;

bool CEIEGraphicsScene::hasTarget() const
{
    return m_triangles.size() >= 2;
}

// Callers must check hasTarget() first, because index 1 of a shorter list is out of range. The
// reference lets them edit the stored triangle in place.
ColorTriangleObject& CEIEGraphicsScene::target()
{
    return m_triangles[1];
}

// Each of these five setters redraws the whole picture at once, so changing width and then height
// draws it twice.
void CEIEGraphicsScene::setIsDrawWaveLength(bool on) { m_isDrawWaveLength = on; rebuildImage(); }
void CEIEGraphicsScene::setIsDrawBBRLine(bool on) { m_isDrawBBRLine = on; rebuildImage(); }
void CEIEGraphicsScene::setIsDrawCoordinate(bool on) { m_isDrawCoordinate = on; rebuildImage(); }
void CEIEGraphicsScene::setImageWidth(int width) { m_imageWidth = width; rebuildImage(); }
void CEIEGraphicsScene::setImageHeight(int height) { m_imageHeight = height; rebuildImage(); }

void CEIEGraphicsScene::setLsColorTempertureValuePoints(const QList<int>& kelvins)
{
    m_colorTemperatures = kelvins;
    rebuildImage();
}

// Replaces the whole list while the picture stays. Unlike the constructor it runs no validity
// check and no luminance fit, so signal_triangleObjecIinitialized is not sent again.
void CEIEGraphicsScene::setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles)
{
    m_triangles = triangles;
    if (!m_triangles.isEmpty()) {
        TrianglePoint& reference = m_triangles[0].trianglePoint();
        m_referencePoint.setRedPos(reference.redPos());
        m_referencePoint.setGreenPos(reference.greenPos());
        m_referencePoint.setBluePos(reference.bluePos());
    }
    refreshWhitePoint();
    repaint();
}

void CEIEGraphicsScene::setColorTempertureChecked(bool on) { m_colorTempertureChecked = on; }
// Mode 0 allows editing. Mode 2 stops vertex moves and makes mouse moves show just the open hand.
void CEIEGraphicsScene::setRGBPointEnable(bool enabled) { m_operationMode = enabled ? 0 : 2; }

bool CEIEGraphicsScene::isDrawWaveLength() const { return m_isDrawWaveLength; }
bool CEIEGraphicsScene::isDrawBBRLine() const { return m_isDrawBBRLine; }
bool CEIEGraphicsScene::isDrawCoordinate() const { return m_isDrawCoordinate; }
int CEIEGraphicsScene::imageWidth() const { return m_imageWidth; }
int CEIEGraphicsScene::imageHeight() const { return m_imageHeight; }
const QImage* CEIEGraphicsScene::image() const { return m_image.get(); }
QList<int> CEIEGraphicsScene::lsColorTempertureValuePoints() const { return m_colorTemperatures; }
QList<ColorTriangleObject> CEIEGraphicsScene::lsColorTriangleObject() const { return m_triangles; }
bool CEIEGraphicsScene::isEnabled() const { return m_enabled; }
void CEIEGraphicsScene::setEnabled(bool enabled) { m_enabled = enabled; }
int CEIEGraphicsScene::operationMode() const { return m_operationMode; }
double CEIEGraphicsScene::colourTemperature() const { return m_colourTemperature; }

QPointF CEIEGraphicsScene::realToScene(const QPointF& chromaticity) const
{
    return m_renderer->pixelOf(chromaticity);
}

QPointF CEIEGraphicsScene::sceneToReal(const QPointF& scenePos) const
{
    return m_renderer->chromaticityOf(scenePos);
}

// Tests the square from 0 to 0.8 on both axes, edges included. Scene y grows downwards, so the top
// edge comes from chromaticity y 0.8 and the bottom edge from 0.
bool CEIEGraphicsScene::isInDiagramArea(const QPointF& scenePos) const
{
    const QPointF topLeft = realToScene(QPointF(0.0, 0.8));
    const QPointF bottomRight = realToScene(QPointF(0.8, 0.0));
    return scenePos.x() >= topLeft.x() && scenePos.x() <= bottomRight.x() && scenePos.y() >= topLeft.y()
        && scenePos.y() <= bottomRight.y();
}

QString CEIEGraphicsScene::crosshairText(const QPointF& scenePos) const
{
    const QPointF c = sceneToReal(scenePos);
    // Rounding through text and back drops trailing zeros: 0.3004 becomes 0.300 and is shown as
    // 0.3.
    const double x = QString::number(c.x(), 'f', 3).toDouble();
    const double y = QString::number(c.y(), 'f', 3).toDouble();
    // In the language's form; where its decimal point is a comma, the translation
    // separates the two with a semicolon.
    return tr("X:%1,Y:%2").arg(QLocale().toString(x, 'g', 6), QLocale().toString(y, 'g', 6));
}

// Picks where the label sits relative to the crossing point, in pixels; the first matching test
// wins. (0.7, 0.3) sums to 1.0 and goes left and below; (0.6, 0.2) sums to 0.8 but x - 2y is 0.2,
// so it goes left and above; (0.3, 0.3) matches no test and goes right and below.
QPoint CEIEGraphicsScene::crosshairLabelOffset(double x, double y)
{
    if (x + y >= 0.9)
        return QPoint(-100, 15);
    if (x - 2 * y >= 0.1)
        return QPoint(-110, -15);
    if (x + y <= 0.3)
        return QPoint(10, -15);
    return QPoint(10, 15);
}

QString CEIEGraphicsScene::whitePointText() const
{
    // A white on the polynomial's pole has no temperature to show.
    if (!m_showColourTemperatureText || !std::isfinite(m_colourTemperature) || std::fabs(m_colourTemperature) > 1e9)
        return tr("W");
    // The cast drops the fraction, so 6503.9 reads W6503K. The 1e9 limit above also keeps the
    // value inside the range of int.
    return tr("W%1K").arg(int(m_colourTemperature));
}

void CEIEGraphicsScene::rebuildImage()
{
    // m_image owns the returned picture; the former one is freed here, so a pointer got from
    // image() earlier is no longer valid.
    m_image.reset(m_renderer->drawCEIPicture(m_imageWidth, m_imageHeight, m_isDrawCoordinate, m_isDrawBBRLine,
                                             m_isDrawWaveLength, m_colorTemperatures));
    setSceneRect(0, 0, m_imageWidth, m_imageHeight);
    placeWhitePoint();
    repaint();
}

// Copies the target's vertices into m_targetPoint, the form the polygon test reads. Edits go to
// the triangle itself, so the copy is stale after a move until this runs.
void CEIEGraphicsScene::refreshTargetCopy()
{
    if (!hasTarget())
        return;
    TrianglePoint& t = target().trianglePoint();
    m_targetPoint.setRedPos(t.redPos());
    m_targetPoint.setGreenPos(t.greenPos());
    m_targetPoint.setBluePos(t.bluePos());
}

// The target's white changed: narrow it as the painted point is, take its
// temperature and tell the listeners. Kept out of the paint path.
void CEIEGraphicsScene::refreshWhitePoint()
{
    if (!hasTarget())
        return;
    TrianglePoint& t = target().trianglePoint();
    const QPointF white = t.whitePos();
    t.setWhitePos(QPointF(static_cast<float>(white.x()), static_cast<float>(white.y())));
    // Stored even when not finite: whitePointText then shows a bare W, and the check below keeps
    // the value from listeners.
    m_colourTemperature = calcCctFromXy(static_cast<float>(white.x()), static_cast<float>(white.y()));
    placeWhitePoint();
    if (std::isfinite(m_colourTemperature))
        emit signal_colorTempertrueValueChang(m_colourTemperature);
}

void CEIEGraphicsScene::placeWhitePoint()
{
    if (!hasTarget())
        return;
    const QPointF white = target().trianglePoint().whitePos();
    m_whitePointPixel = realToScene(white);
}

bool CEIEGraphicsScene::isInsideReference(const QPointF& scenePos)
{
    return isPointInPolygon(narrowed(sceneToReal(scenePos)), m_referencePoint.toArray(), 3);
}

bool CEIEGraphicsScene::isInsideTarget(const QPointF& scenePos)
{
    refreshTargetCopy();
    return isPointInPolygon(narrowed(sceneToReal(scenePos)), m_targetPoint.toArray(), 3);
}

int CEIEGraphicsScene::regionOf(const QPointF& scenePos) const
{
    return classifyChromaticity(narrowed(sceneToReal(scenePos)));
}

// update() schedules the painting for later, so state changed after this call in the same handler
// still shows in that frame.
void CEIEGraphicsScene::repaint()
{
    update();
}

// Paints from back to front: picture, triangles, vertex markers, white point, crosshair. Markers
// and white point need a target, the crosshair does not.
void CEIEGraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect)
    if (m_image && !m_image->isNull())
        painter->drawImage(sceneRect(), *m_image);
    drawTriangles(painter);
    if (hasTarget()) {
        TrianglePoint& t = target().trianglePoint();
        // The two numbers are separate codes for one vertex: the hover code set by updateHover
        // (red 4, green 1, blue 3) and the drag number held in m_dragVertex (red 1, green 2, blue
        // 3).
        drawVertexMarker(painter, t.redPos(), 4, 1);
        drawVertexMarker(painter, t.greenPos(), 1, 2);
        drawVertexMarker(painter, t.bluePos(), 3, 3);
        drawWhitePoint(painter);
    }
    if (m_crosshairVisible)
        drawCrosshair(painter, m_crosshairAtKeyPosition ? m_lastPosition : m_lastMovePosition);
}

void CEIEGraphicsScene::drawTriangles(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < m_triangles.size(); ++i) {
        ColorTriangleObject& triangle = m_triangles[i];
        QColor colour = triangle.foreColor();
        // The reference outline turns gold while a move is refused or held at the edge.
        if (i == 0 && m_outsideReference)
            colour = QColor(255, 215, 0);
        painter->setPen(QPen(colour, triangle.trigleLineWidth()));
        TrianglePoint& t = triangle.trianglePoint();
        QPolygonF polygon;
        polygon << realToScene(t.redPos()) << realToScene(t.greenPos()) << realToScene(t.bluePos());
        painter->drawPolygon(polygon);
    }
    painter->restore();
}

// A circle with a cross through the vertex. The marker is drawn at the
// vertex's exact pixel (not truncated), so it sits where the read-out maps back.
void CEIEGraphicsScene::drawVertexMarker(QPainter* painter, const QPointF& vertex, int code, int vertexNumber)
{
    QColor circle = Qt::gray;
    int size = 6;
    if (code == m_hoverCode) {
        circle = Qt::black;
        size = 12;
    } else if (m_dragVertex == vertexNumber) {
        circle = Qt::black;
        size = 12;
    }
    const QPointF centre = realToScene(vertex);
    const double half = size / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(circle, 1));
    painter->drawEllipse(QRectF(centre.x() - half, centre.y() - half, size, size));
    // A red cross would be hard to see on the red region and a green one on the green, so the
    // colour depends on the region under the vertex; blue gets the green cross.
    const int region = classifyChromaticity(narrowed(vertex));
    const QColor cross = (region == RegionGreen || region == RegionNone) ? QColor(255, 0, 0) : QColor(0, 255, 0);
    painter->setPen(QPen(cross, 1));
    painter->drawLine(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
    painter->drawLine(QPointF(centre.x(), centre.y() - half), QPointF(centre.x(), centre.y() + half));
    painter->restore();
}

void CEIEGraphicsScene::drawWhitePoint(QPainter* painter)
{
    int size = m_whitePointSelected ? 12 : 6;
    QColor pen = Qt::gray;
    if (m_hoverCode == 2) {
        pen = Qt::black;
        size = 6;
    }
    if (m_whitePointSelected)
        pen = Qt::black;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(pen, 2));
    const double half = size / 2;
    painter->drawEllipse(QRectF(m_whitePointPixel.x() - half, m_whitePointPixel.y() - half, size, size));
    painter->setFont(QFont(QStringLiteral("Arial"), 10));
    painter->drawText(QPointF(m_whitePointPixel.x() - 12, m_whitePointPixel.y() + 12), whitePointText());
    painter->restore();
}

void CEIEGraphicsScene::drawCrosshair(QPainter* painter, const QPointF& p)
{
    painter->save();
    painter->setPen(QPen(Qt::white));
    painter->setFont(QFont(QStringLiteral("Arial"), 10));
    painter->drawLine(QPointF(0, p.y()), QPointF(m_imageWidth, p.y()));
    painter->drawLine(QPointF(p.x(), 0), QPointF(p.x(), m_imageHeight));
    const QPointF c = sceneToReal(p);
    const QPoint offset = crosshairLabelOffset(QString::number(c.x(), 'f', 3).toDouble(),
                                               QString::number(c.y(), 'f', 3).toDouble());
    painter->drawText(QPoint(int(p.x() + offset.x()), int(p.y() + offset.y())), crosshairText(p));
    painter->restore();
}

// Applies m_lastPosition to the target. The region under the position decides which vertex moves,
// not the marker that was hit. Outside the three regions no vertex moves, yet white or luminances
// are still recomputed and the gamut signal is sent.
void CEIEGraphicsScene::applyPosition()
{
    const QPointF c = sceneToReal(m_lastPosition);
    const int region = regionOf(m_lastPosition);
    m_lastRegion = region;
    // Base of the next arrow-key step; a refused key move does not reach this line, so refused
    // steps do not add up.
    m_lastAppliedPosition = m_lastPosition;
    if (!hasTarget())
        return;
    TrianglePoint& t = target().trianglePoint();
    switch (region) {
    case RegionGreen:
        t.setGreenPos(c);
        m_dragVertex = 2;
        m_vertexSelected = true;
        break;
    case RegionRed:
        t.setRedPos(c);
        m_dragVertex = 1;
        m_vertexSelected = true;
        break;
    case RegionBlue:
        t.setBluePos(c);
        m_dragVertex = 3;
        m_vertexSelected = true;
        break;
    default:
        m_dragVertex = 0;
        m_vertexSelected = false;
        break;
    }

    // Two ways to keep the triangle consistent: unchecked, the white follows from the primaries
    // and their luminances; checked, the white's position stays and the luminances are fitted to
    // it.
    if (!m_colorTempertureChecked) {
        double wL = 0, wx = 0, wy = 0;
        mixPrimariesToWhite(t.redLum(), t.redPos().x(), t.redPos().y(), t.greenLum(), t.greenPos().x(),
                            t.greenPos().y(), t.blueLum(), t.bluePos().x(), t.bluePos().y(), &wL, &wx, &wy);
        // Dark or degenerate primaries have no white: keep the last one.
        if (allFinite({wL, wx, wy})) {
            t.setWhiteLum(wL);
            t.setWhitePos(QPointF(wx, wy));
        }
    } else {
        TrianglePoint& r = m_triangles[0].trianglePoint();
        double w = 0, rx = 0, ry = 0;
        mixPrimariesToWhite(r.redLum(), r.redPos().x(), r.redPos().y(), r.greenLum(), r.greenPos().x(),
                            r.greenPos().y(), r.blueLum(), r.bluePos().x(), r.bluePos().y(), &w, &rx, &ry);
        double lR = 0, lG = 0, lB = 0;
        // Lowers the white by 10 per step until each primary lies between 0 and its reference
        // luminance, or w is below 10: starting at 205 it tries 205, 195 and so on, at the latest
        // down to 5. A non-finite w skips the loop, and the check after it then leaves the
        // target's luminances unchanged.
        for (int step = 0; std::isfinite(w) && step < kMaxFitSteps; ++step) {
            calcPrimaryLuminances(&lR, t.redPos().x(), t.redPos().y(), &lG, t.greenPos().x(), t.greenPos().y(), &lB,
                                  t.bluePos().x(), t.bluePos().y(), w, t.whitePos().x(), t.whitePos().y());
            const bool fits = lR >= 0 && lG >= 0 && lB >= 0 && lR <= r.redLum() && lG <= r.greenLum()
                && lB <= r.blueLum();
            if (fits || w < 10)
                break;
            w -= 10;
        }
        if (allFinite({lR, lG, lB, w})) {
            t.setRedLum(lR);
            t.setGreenLum(lG);
            t.setBlueLum(lB);
            t.setWhiteLum(w);
        }
    }
    // Has to precede the gamut signal, so that receivers get the white already narrowed and can
    // read the matching temperature.
    refreshWhitePoint();
    repaint();
    emit signal_colorGamutValueChanged(target());
}

// Stops a drag or key move from switching vertices: after a press in the red region, a position in
// the green region is ignored until the pointer is back in red.
void CEIEGraphicsScene::applyIfSameRegion()
{
    if (hasTarget() && regionOf(m_lastPosition) == m_lastRegion)
        applyPosition();
}

// Stores the region of the press in the same codes as the hover state (red 4, green 1, blue 3,
// none 0). Moves do not change it, so the edge projection stays with one vertex for the whole
// drag.
void CEIEGraphicsScene::classifyPressRegion()
{
    if (!hasTarget())
        return;
    switch (regionOf(m_lastPosition)) {
    case RegionRed: m_pressRegionCode = 4; break;
    case RegionGreen: m_pressRegionCode = 1; break;
    case RegionBlue: m_pressRegionCode = 3; break;
    default: m_pressRegionCode = 0; break;
    }
}

bool CEIEGraphicsScene::hitWhitePoint(const QPointF& scenePos)
{
    // A 14-pixel square around the cached pixel, its corner truncated: a white at (250.6, 300.2)
    // gives 243 to 257 across and 293 to 307 down.
    const QRectF square(int(m_whitePointPixel.x() - 7), int(m_whitePointPixel.y() - 7), 14, 14);
    return square.contains(scenePos);
}

// Looks for a marker within about 6 pixels of the press, in the order red, green, blue; where
// squares overlap, the first one wins.
void CEIEGraphicsScene::hitTargetVertex(const QPointF& scenePos)
{
    m_dragVertex = 0;
    m_vertexSelected = false;
    if (!hasTarget())
        return;
    TrianglePoint& t = target().trianglePoint();
    const QPointF press(int(scenePos.x()), int(scenePos.y()));
    const QPointF vertices[3] = {t.redPos(), t.greenPos(), t.bluePos()};
    for (int i = 0; i < 3; ++i) {
        const QPointF p = realToScene(vertices[i]);
        if (QRectF(int(p.x() - 6), int(p.y() - 6), 12, 12).contains(press)) {
            m_dragVertex = i + 1;
            m_vertexSelected = true;
            return;
        }
    }
}

void CEIEGraphicsScene::handleLeftPress()
{
    // The white point is tested first, so it wins over a vertex beneath it, and it can be selected
    // with editing off too.
    if (hitWhitePoint(m_lastPosition)) {
        m_whitePointSelected = true;
        m_dragVertex = 0;
        m_vertexSelected = false;
        repaint();
        return;
    }
    m_whitePointSelected = false;
    if (m_operationMode != 0)
        return;
    hitTargetVertex(m_lastPosition);
    applyPosition();
}

void CEIEGraphicsScene::updateHover(const QPointF& scenePos)
{
    m_hoverCode = 0;
    if (!hasTarget())
        return;
    TrianglePoint& t = target().trianglePoint();
    const QPointF centres[4] = {realToScene(t.redPos()), realToScene(t.greenPos()), realToScene(t.bluePos()),
                                m_whitePointPixel};
    // Same order as centres: red, green, blue, white. drawBackground and drawWhitePoint use these
    // values, so they have to change together.
    const int codes[4] = {4, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        if (QRectF(centres[i].x() - 6, centres[i].y() - 6, 12, 12).contains(scenePos)) {
            m_hoverCode = codes[i];
            return;
        }
    }
}

// Intersects two infinite lines, each given by two points, using y = k x + b. (0,0)-(1,1) and
// (0,1)-(1,0) give k 1 and -1, b 0 and 1, hence x = 1 / 2 = 0.5 and y = 0.5. On failure the result
// is left untouched.
bool CEIEGraphicsScene::intersectLines(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                                       QPointF* result)
{
    const float d1 = static_cast<float>(p1.x() - p2.x());
    const float d2 = static_cast<float>(p3.x() - p4.x());
    // A vertical line has no finite slope, and its zero difference would be a divisor below.
    if (d1 == 0 || d2 == 0)
        return false;
    const double k1 = (p1.y() - p2.y()) / d1;
    const double b1 = p1.y() - k1 * p1.x();
    const double k2 = (p3.y() - p4.y()) / d2;
    const double b2 = p3.y() - k2 * p3.x();
    if (k1 == k2)
        return false;
    const float x = static_cast<float>((b2 - b1) / (k1 - k2));
    const float y = static_cast<float>(k1 * x + b1);
    *result = QPointF(x, y);
    return true;
}

// The projection works on infinite lines, so a crossing can lie past the end of the reference
// edge; it is pulled back to the vertex. With reference red at (0.64, 0.33), a crossing at (0.66,
// 0.32) becomes (0.64, 0.33).
QPointF CEIEGraphicsScene::clampToReferenceVertex(const QPointF& point)
{
    const QPointF r0 = m_referencePoint.redPos();
    const QPointF g0 = m_referencePoint.greenPos();
    const QPointF b0 = m_referencePoint.bluePos();
    switch (m_pressRegionCode) {
    case 4: return point.x() > r0.x() ? r0 : point;
    case 1: return point.y() > g0.y() ? g0 : point;
    case 3: return point.y() < b0.y() ? b0 : point;
    default: return point;
    }
}

// Puts a drag that left the reference triangle back on its edge. A line from one of the target's
// other vertices to the pointer is crossed with a reference edge chosen by the pointer's side. For
// a red drag with reference red at y 0.33 and the pointer at y 0.30, the line from target green
// meets the red-blue edge; at y 0.35 the line from target blue meets the red-green edge.
void CEIEGraphicsScene::projectOntoReferenceEdge()
{
    if (!hasTarget())
        return;
    const QPointF d = sceneToReal(m_lastPosition);
    const QPointF r0 = m_referencePoint.redPos(), g0 = m_referencePoint.greenPos(), b0 = m_referencePoint.bluePos();
    TrianglePoint& t = target().trianglePoint();
    const QPointF r1 = t.redPos(), g1 = t.greenPos(), b1 = t.bluePos();
    QPointF hit;
    bool found = false;
    switch (m_pressRegionCode) {
    case 4:
        found = r0.y() > d.y() ? intersectLines(g1, d, r0, b0, &hit) : intersectLines(b1, d, r0, g0, &hit);
        break;
    case 1:
        found = g0.x() > d.x() ? intersectLines(r1, d, g0, b0, &hit) : intersectLines(b1, d, r0, g0, &hit);
        break;
    case 3:
        found = d.x() > b0.x() ? intersectLines(g1, d, b0, r0, &hit) : intersectLines(r1, d, b0, g0, &hit);
        break;
    default:
        break;
    }
    // Stored as a scene position again, because the region test and applyPosition that follow
    // start from m_lastPosition.
    if (found)
        m_lastPosition = realToScene(clampToReferenceVertex(hit));
}

// Returns the step in pixels. After a change of key the first twelve presses in a row give 0.1,
// the thirteenth 0.2, and from the twenty-second on it stays at 1.1; auto-repeat counts as
// presses. A different arrow key or a drag starts over.
double CEIEGraphicsScene::keyAcceleration(int key)
{
    if (m_keyRepeatCount < 11 || key != m_lastKey) {
        if (key != m_lastKey) {
            m_keyRepeatCount = 0;
            m_keyStepFactor = 0;
        }
        return 0.1;
    }
    m_keyStepFactor = std::min(m_keyStepFactor + 1, 11);
    return m_keyStepFactor * 0.1;
}

void CEIEGraphicsScene::applyKeyMove()
{
    if (isInsideReference(m_lastPosition) && m_operationMode == 0) {
        m_outsideReference = false;
        applyIfSameRegion();
    } else {
        m_outsideReference = true;
        repaint();
    }
}

bool CEIEGraphicsScene::fitTargetLuminances()
{
    TrianglePoint& r = m_triangles[0].trianglePoint();
    TrianglePoint& t = target().trianglePoint();
    // Without a white luminance to fit there is nothing to scale; the target
    // keeps its own luminances rather than being set dark.
    double w = m_targetWhiteLuminance;
    if (!(w > 0))
        return true;
    // Luminance over y equals X + Y + Z, so the test compares whole tristimulus sums. A reference
    // red of 21 at y 0.33 allows 63.6; a target red of 20 at y 0.32 needs 62.5 and passes.
    const double ratioR = r.redLum() / r.redPos().y();
    const double ratioG = r.greenLum() / r.greenPos().y();
    const double ratioB = r.blueLum() / r.bluePos().y();
    t.setWhiteLum(w);
    for (int step = 0; step < kMaxFitSteps; ++step) {
        double lR = 0, lG = 0, lB = 0;
        calcPrimaryLuminances(&lR, t.redPos().x(), t.redPos().y(), &lG, t.greenPos().x(), t.greenPos().y(), &lB,
                              t.bluePos().x(), t.bluePos().y(), w, t.whitePos().x(), t.whitePos().y());
        // A white outside the target triangle needs a negative primary, which no mixture can give,
        // so the fit ends here.
        if (!allFinite({lR, lG, lB}) || lR < 0 || lG < 0 || lB < 0)
            return false;
        if (lR / t.redPos().y() <= ratioR && lG / t.greenPos().y() <= ratioG && lB / t.bluePos().y() <= ratioB) {
            t.setRedLum(lR);
            t.setGreenLum(lG);
            t.setBlueLum(lB);
            t.setWhiteLum(w);
            return true;
        }
        w -= 0.01 * w;
    }
    return false;
}

// The check of the triangles given at construction. Sent once the event loop
// runs, so that the view and its users, which connect after construction,
// receive it.
void CEIEGraphicsScene::emitInitialized()
{
    // 3 stands for no vertex outside. Valid false with index 3 therefore means that there is no
    // target or that the luminance fit failed.
    int colorIndex = 3;
    bool valid = false;
    TriangleObjecIinitializedEventArgs record;
    if (hasTarget()) {
        refreshTargetCopy();
        const std::vector<ChromaPointF> reference = m_referencePoint.toArray();
        const std::vector<ChromaPointF> targetVertices = m_targetPoint.toArray();
        valid = true;
        for (int i = 0; i < 3; ++i) {
            if (!isPointInTriangle(targetVertices[size_t(i)], reference)) {
                colorIndex = i;
                valid = false;
                break;
            }
        }
        if (valid)
            valid = fitTargetLuminances();
        // Copied after the fit, so the record carries the fitted luminances.
        record.setLsColorTriangleObject({m_triangles[0], m_triangles[1]});
    }
    record.setIsValid(valid);
    record.setColorIndex(colorIndex);
    // The record is captured by value because this function has returned by the time the call
    // runs; with the scene as context, the call is dropped if the scene is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, record]() { emit signal_triangleObjecIinitialized(record); }, Qt::QueuedConnection);
}

void CEIEGraphicsScene::focusOutEvent(QFocusEvent* event)
{
    // The release may go elsewhere once focus is lost; with the flag still set, later moves would
    // go on dragging.
    m_leftButtonDown = false;
    QGraphicsScene::focusOutEvent(event);
}

void CEIEGraphicsScene::keyPressEvent(QKeyEvent* event)
{
    m_crosshairAtKeyPosition = true;
    const int key = event->key();
    if (isArrowKey(key)) {
        // Asked before m_lastKey is updated, since it compares the new key with the previous one.
        const double step = keyAcceleration(key);
        m_lastKey = key;
        QPointF delta;
        switch (key) {
        case Qt::Key_Left: delta = QPointF(-step, 0); break;
        case Qt::Key_Right: delta = QPointF(step, 0); break;
        case Qt::Key_Up: delta = QPointF(0, -step); break;
        default: delta = QPointF(0, step); break;
        }
        m_lastPosition = m_lastAppliedPosition + delta;
        if (m_vertexSelected) {
            applyKeyMove();
        } else if (m_whitePointSelected) {
            m_lastAppliedPosition = m_whitePointPixel;
            m_lastPosition = m_lastAppliedPosition + delta;
        }
        // Taken here, or the view would scroll.
        event->accept();
    } else if (key == Qt::Key_Space) {
        emit signal_mouseCursorChange(QCursor(Qt::OpenHandCursor));
        m_crosshairVisible = false;
        repaint();
        event->accept();
    } else {
        QGraphicsScene::keyPressEvent(event);
    }
    ++m_keyRepeatCount;
}

void CEIEGraphicsScene::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        m_crosshairVisible = true;
        repaint();
    } else if (m_outsideReference) {
        m_outsideReference = false;
        repaint();
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void CEIEGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_buttonDown = true;
    m_crosshairAtKeyPosition = false;
    m_lastPosition = event->scenePos();
    if (event->button() != Qt::LeftButton) {
        m_leftButtonDown = false;
        return;
    }
    m_leftButtonDown = true;
    // With editing off, the press is left to the view, which scrolls by hand.
    if (m_operationMode == 0)
        event->accept();
    if (!m_enabled || m_triangles.isEmpty())
        return;
    if (!isInsideReference(m_lastPosition))
        return;
    m_outsideReference = false;
    classifyPressRegion();
    handleLeftPress();
}

// Runs in two stages: cursor and crosshair for a changed position, then hover and dragging against
// the reference triangle. With editing off it shows the open hand and does neither.
void CEIEGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_operationMode == 2) {
        repaint();
        emit signal_mouseCursorChange(QCursor(Qt::OpenHandCursor));
        return;
    }
    const QPointF pos = event->scenePos();
    if (pos != m_lastMovePosition) {
        m_crosshairAtKeyPosition = false;
        if (!isInDiagramArea(pos)) {
            m_crosshairVisible = false;
            repaint();
            emit signal_mouseCursorChange(QCursor(Qt::ArrowCursor));
        } else {
            m_lastMovePosition = pos;
            repaint();
            m_crosshairVisible = true;
            emit signal_mouseCursorChange(QCursor(Qt::CrossCursor));
        }
    }
    if (m_triangles.isEmpty())
        return;
    m_lastPosition = pos;
    if (!isInsideReference(pos)) {
        if (m_leftButtonDown && !m_whitePointSelected) {
            m_keyRepeatCount = 0;
            m_keyStepFactor = 0;
            if (m_operationMode == 0) {
                // Projection has to come first: it moves m_lastPosition onto the edge, and the
                // region check then judges the projected point.
                projectOntoReferenceEdge();
                m_outsideReference = true;
                applyIfSameRegion();
            }
        }
    } else {
        m_insideTarget = isInsideTarget(pos) && m_leftButtonDown;
        updateHover(pos);
        if (m_insideTarget)
            repaint();
        if (m_leftButtonDown) {
            m_keyRepeatCount = 0;
            m_keyStepFactor = 0;
            if (!m_whitePointSelected) {
                m_outsideReference = false;
                applyIfSameRegion();
            }
        }
    }
    event->accept();
}

// Ends the drag and the gold outline. A left release sends the target info and then the release
// signal, whether or not a vertex has moved.
void CEIEGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_buttonDown = false;
    m_outsideReference = false;
    if (event->button() == Qt::RightButton) {
        m_dragVertex = 0;
    } else if (event->button() == Qt::LeftButton) {
        emit signal_targetInfoChanged(m_targetInfo);
        emit signal_mouseRelease();
    }
    repaint();
    m_leftButtonDown = false;
    event->accept();
}
