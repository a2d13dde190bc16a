/*
 * Wraps the interactive diagram in a frame that owns a graphics view and its scene. Construction
 * builds the default triangles first, then the view and the scene from them, and finally links the
 * scene's signals to the frame's own. Settings go down through setters, most of which keep a copy
 * here before passing the value to the scene, and the matching getters answer from that copy.
 * Changes inside the scene come back only as forwarded signals. Zooming leaves the scene alone and
 * changes just the view's transform.
 */
#include "CEIEGraphicsView.h"

#include "CEIEBaseGraphicsView.h"
#include "CEIEGraphicsScene.h"

#include <QHBoxLayout>
#include <QVariant>

#include <cmath>

namespace {

// The three primaries always get the same luminances, 900 + 1800 + 300 = 3000, while the white
// luminance is up to the caller.
ColorTriangleObject defaultTriangle(const QPointF& red, const QPointF& green, const QPointF& blue,
                                    const QPointF& white, double whiteLum, const QColor& colour, int width)
{
    ColorTriangleObject triangle;
    // This must stay a reference: the setters below write through it into the triangle that is
    // returned.
    TrianglePoint& t = triangle.trianglePoint();
    t.setRedPos(red);
    t.setGreenPos(green);
    t.setBluePos(blue);
    t.setWhitePos(white);
    t.setRedLum(900);
    t.setGreenLum(1800);
    t.setBlueLum(300);
    t.setWhiteLum(whiteLum);
    triangle.setForeColor(colour);
    triangle.setTrigleLineWidth(width);
    return triangle;
}

} // namespace

CEIEGraphicsView::CEIEGraphicsView(QWidget* parent)
    : QFrame(parent)
{
    // initData must run before buildUI, which hands m_triangles to the scene's constructor, and
    // the connections below need the scene to exist.
    initData();
    buildUI();
    auto* layout = new QHBoxLayout();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_graphicsView);
    setLayout(layout);

    CEIEGraphicsScene* scene = m_scene.get();
    // Queued, so the cursor changes from the event loop after the scene's handler has returned.
    // The other connections simply re-emit the scene's signals.
    connect(scene, &CEIEGraphicsScene::signal_mouseCursorChange, this, &CEIEGraphicsView::slot_mouseCursorChange,
            Qt::QueuedConnection);
    connect(scene, &CEIEGraphicsScene::signal_addCxCyPoint, this, &CEIEGraphicsView::signal_addCxCyPoint);
    connect(scene, &CEIEGraphicsScene::signal_colorTempertrueValueChang, this,
            &CEIEGraphicsView::signal_colorTempertrueValueChang);
    connect(scene, &CEIEGraphicsScene::signal_targetInfoChanged, this, &CEIEGraphicsView::signal_targetInfoChanged);
    connect(scene, &CEIEGraphicsScene::signal_triangleObjecIinitialized, this,
            &CEIEGraphicsView::signal_triangleObjecIinitialized);
    connect(scene, &CEIEGraphicsScene::signal_colorGamutValueChanged, this,
            &CEIEGraphicsView::signal_colorGamutValueChanged);
    connect(scene, &CEIEGraphicsScene::signal_mouseRelease, this, &CEIEGraphicsView::signal_mouseRelease);
}

// The scene is a member and is destroyed right after this body, but the graphics view is a child
// widget that lives until the base class destructor deletes it.
CEIEGraphicsView::~CEIEGraphicsView()
{
    // The graphics view lets go of the scene before the scene goes.
    m_graphicsView->setScene(nullptr);
}

void CEIEGraphicsView::buildUI()
{
    m_graphicsView = new CEIEBaseGraphicsView(this);
    m_graphicsView->setAttribute(Qt::WA_MouseTracking);
    m_graphicsView->setMouseTracking(true);
    m_graphicsView->setProperty("class", QStringLiteral("CEIEGraphicsView"));
    m_graphicsView->grabGesture(Qt::PinchGesture);
    m_scene = std::make_unique<CEIEGraphicsScene>(m_triangles);
    m_graphicsView->setScene(m_scene.get());
}

// The order of the appends matters, because the scene takes a triangle's role from its index.
void CEIEGraphicsView::initData()
{
    m_triangles.append(defaultTriangle({0.69, 0.3}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}, 0,
                                       QColor(255, 255, 255, 255), 3));
    m_triangles.append(defaultTriangle({0.67, 0.34}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}, 0,
                                       QColor(0, 255, 255, 255), 3));
    m_triangles.append(defaultTriangle({0.683, 0.305}, {0.19, 0.71}, {0.135, 0.088}, {0.135, 0.088}, 3000,
                                       QColor(0, 0, 0, 255), 1));
}

CEIEBaseGraphicsView* CEIEGraphicsView::getCEIEBaseGraphicsView() { return m_graphicsView; }
// Ownership stays with the frame, so callers must not delete the scene or keep the pointer beyond
// the frame's lifetime.
CEIEGraphicsScene* CEIEGraphicsView::scene() const { return m_scene.get(); }

int CEIEGraphicsView::imageWidth() const { return m_imageWidth; }
int CEIEGraphicsView::imageHeight() const { return m_imageHeight; }
void CEIEGraphicsView::setImageWidth(int width) { m_imageWidth = width; m_scene->setImageWidth(width); }
void CEIEGraphicsView::setImageHeight(int height) { m_imageHeight = height; m_scene->setImageHeight(height); }
bool CEIEGraphicsView::isDrawWaveLength() const { return m_isDrawWaveLength; }
bool CEIEGraphicsView::isDrawBBRLine() const { return m_isDrawBBRLine; }
bool CEIEGraphicsView::isDrawCoordinate() const { return m_isDrawCoordinate; }
void CEIEGraphicsView::setIsDrawWaveLength(bool on) { m_isDrawWaveLength = on; m_scene->setIsDrawWaveLength(on); }
void CEIEGraphicsView::setIsDrawBBRLine(bool on) { m_isDrawBBRLine = on; m_scene->setIsDrawBBRLine(on); }
void CEIEGraphicsView::setIsDrawCoordinate(bool on) { m_isDrawCoordinate = on; m_scene->setIsDrawCoordinate(on); }
QList<ColorTriangleObject> CEIEGraphicsView::lsColorTriangleObject() const { return m_triangles; }

void CEIEGraphicsView::setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles)
{
    m_triangles = triangles;
    m_scene->setLsColorTriangleObject(triangles);
}

QList<int> CEIEGraphicsView::lsColorTempertureValuePoints() const { return m_colorTemperatures; }

void CEIEGraphicsView::setLsColorTempertureValuePoints(const QList<int>& kelvins)
{
    m_colorTemperatures = kelvins;
    m_scene->setLsColorTempertureValuePoints(kelvins);
}

void CEIEGraphicsView::setColorTempertureChecked(bool on) { m_scene->setColorTempertureChecked(on); }

void CEIEGraphicsView::setRGBPointEnable(bool enabled)
{
    // With point editing on, a drag is left to the scene; with it off, dragging pans the view.
    m_graphicsView->setDragMode(enabled ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
    m_scene->setRGBPointEnable(enabled);
}

void CEIEGraphicsView::zoomIn(int steps)
{
    // The test comes before the step, so the level can pass 50 by one step.
    if (m_zoomLevel > 50 && steps != 0)
        return;
    // A call with 0 steps passes the test at any level and just reapplies the current zoom.
    m_zoomLevel += steps;
    applyZoom();
}

void CEIEGraphicsView::zoomOut(int steps)
{
    // Mirrors zoomIn: at -50 a step of 1 still goes through to -51, and the next one is refused.
    if (m_zoomLevel < -50 && steps != 0)
        return;
    m_zoomLevel -= steps;
    applyZoom();
}

double CEIEGraphicsView::zoomLevel() const { return m_zoomLevel; }

void CEIEGraphicsView::applyZoom()
{
    // Fifty levels double or halve the size: level 50 gives 2.0, 0 gives 1.0 and -50 gives 0.5.
    const double scale = std::pow(2.0, m_zoomLevel / 50.0);
    // Replaces the whole transform instead of multiplying it, so repeated zooming builds up no
    // rounding error, but any other transform set on the view is lost.
    m_graphicsView->setTransform(QTransform::fromScale(scale, scale));
}

void CEIEGraphicsView::slot_mouseCursorChange(QCursor cursor)
{
    unsetCursor();
    setCursor(cursor);
}
