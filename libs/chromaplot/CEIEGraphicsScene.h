#pragma once

#include "chromaplot_export.h"

#include "AddCxCyPointEventArgs.h"
#include "ColorTriangleObject.h"
#include "TargetInfoChangedEventArgs.h"
#include "TriangleObjecIinitializedEventArgs.h"
#include "TrianglePoint.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPointF>

#include <memory>

class DrawCEIPicture;

// The interactive CIE 1931 diagram: the renderer's image as background, the
// gamut triangles over it, markers on the edited (target) triangle, its white
// point with the correlated colour temperature, and a crosshair with the
// chromaticity under the mouse. Element 0 of the list is the reference
// triangle, element 1 the target; a target vertex is kept inside the reference
// and inside its own colour region.
class CHROMAPLOT_EXPORT CEIEGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CEIEGraphicsScene(const QList<ColorTriangleObject>& triangles);
    ~CEIEGraphicsScene() override;

    void setIsDrawWaveLength(bool on);
    void setIsDrawBBRLine(bool on);
    void setIsDrawCoordinate(bool on);
    void setImageWidth(int width);
    void setImageHeight(int height);
    void setLsColorTempertureValuePoints(const QList<int>& kelvins);
    void setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles);
    void setColorTempertureChecked(bool on);
    void setRGBPointEnable(bool enabled);

    bool isDrawWaveLength() const;
    bool isDrawBBRLine() const;
    bool isDrawCoordinate() const;
    int imageWidth() const;
    int imageHeight() const;
    const QImage* image() const;
    QList<int> lsColorTempertureValuePoints() const;
    QList<ColorTriangleObject> lsColorTriangleObject() const;
    bool isEnabled() const;
    void setEnabled(bool enabled);
    int operationMode() const;

    // The one mapping of the diagram, the renderer's: CIE (x, y) to scene pixels and back.
    QPointF realToScene(const QPointF& chromaticity) const;
    QPointF sceneToReal(const QPointF& scenePos) const;
    // Where the crosshair is shown: the grid's square, CIE 0 to 0.8 on both axes.
    bool isInDiagramArea(const QPointF& scenePos) const;
    // The crosshair read-out at a scene position: "X:…,Y:…", three decimals.
    QString crosshairText(const QPointF& scenePos) const;
    // Offset of the read-out from the crosshair for the CIE point (X, Y).
    static QPoint crosshairLabelOffset(double x, double y);
    // The white point's label: "W<kelvin>K", only "W" when the temperature is not finite.
    QString whitePointText() const;
    double colourTemperature() const;

signals:
    void signal_colorGamutValueChanged(ColorTriangleObject colorTriangleObject);
    void signal_colorTempertrueValueChang(double colorTempertureValue);
    void signal_addCxCyPoint(AddCxCyPointEventArgs addCxCyPointEventArgs);
    void signal_mouseCursorChange(QCursor mouseCursorStyle);
    void signal_targetInfoChanged(TargetInfoChangedEventArgs targetInfoChangedEventArgs);
    void signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs triangleObjecIinitializedEventArgs);
    void signal_mouseRelease();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    bool hasTarget() const;
    ColorTriangleObject& target();
    void rebuildImage();
    void refreshTargetCopy();
    void refreshWhitePoint();
    void placeWhitePoint();
    bool isInsideReference(const QPointF& scenePos);
    bool isInsideTarget(const QPointF& scenePos);
    int regionOf(const QPointF& scenePos) const;

    void drawTriangles(QPainter* painter);
    void drawVertexMarker(QPainter* painter, const QPointF& vertex, int code, int vertexNumber);
    void drawWhitePoint(QPainter* painter);
    void drawCrosshair(QPainter* painter, const QPointF& p);

    void applyPosition();
    void applyIfSameRegion();
    void classifyPressRegion();
    void handleLeftPress();
    bool hitWhitePoint(const QPointF& scenePos);
    void hitTargetVertex(const QPointF& scenePos);
    void updateHover(const QPointF& scenePos);
    void projectOntoReferenceEdge();
    bool intersectLines(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4, QPointF* result);
    QPointF clampToReferenceVertex(const QPointF& point);
    double keyAcceleration(int key);
    void applyKeyMove();
    bool fitTargetLuminances();
    void emitInitialized();
    void repaint();

    QList<ColorTriangleObject> m_triangles;
    std::unique_ptr<QImage> m_image;
    std::unique_ptr<DrawCEIPicture> m_renderer;
    int m_imageWidth = 512;
    int m_imageHeight = 512;
    bool m_isDrawCoordinate = true;
    bool m_isDrawBBRLine = true;
    bool m_isDrawWaveLength = true;
    QList<int> m_colorTemperatures;
    bool m_colorTempertureChecked = false;
    int m_operationMode = 0;
    bool m_enabled = true;

    TrianglePoint m_referencePoint;
    TrianglePoint m_targetPoint;
    QPointF m_lastPosition;
    QPointF m_lastAppliedPosition;
    int m_lastRegion = 3;
    int m_pressRegionCode = 0;
    int m_dragVertex = 0;
    bool m_vertexSelected = false;
    bool m_whitePointSelected = false;
    int m_hoverCode = 0;
    bool m_buttonDown = false;
    bool m_leftButtonDown = false;
    bool m_insideTarget = false;
    bool m_outsideReference = false;
    bool m_crosshairVisible = false;
    bool m_crosshairAtKeyPosition = false;
    QPointF m_lastMovePosition;
    QPointF m_whitePointPixel;
    double m_colourTemperature = 0;
    int m_keyRepeatCount = 0;
    int m_keyStepFactor = 0;
    int m_lastKey = Qt::Key_unknown;
    TargetInfoChangedEventArgs m_targetInfo;
    double m_targetWhiteLuminance = 0.0;
    bool m_showColourTemperatureText = true;
};
