#pragma once

#include "chromaplot_export.h"

#include "CEIAtlasValue.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QWidget>

class QImage;
class QPainter;

// Paints the static background of the CIE 1931 chromaticity diagram into a new
// image: the black field, the horseshoe filled with the colour of each
// chromaticity, and on request the 0.1 grid, the wavelength ticks and the
// Planckian locus with marked temperatures. Never shown; it only paints.
//
// Its xy-to-pixel mapping is the diagram's one mapping: the scene places the
// triangles, markers and the crosshair read-out through pixelOf() and
// chromaticityOf(), so they sit on the grid and the horseshoe exactly.
class CHROMAPLOT_EXPORT DrawCEIPicture : public QWidget
{
    Q_OBJECT
public:
    explicit DrawCEIPicture(QWidget* parent = nullptr);
    ~DrawCEIPicture() override;

    // A new width x height image that the caller owns.
    QImage* drawCEIPicture(int width, int height, bool isDrawCoordinate, bool isDrawBBRLine,
                           bool isDrawWaveLength, QList<int> colorTemperatures);

    // The mapping of the last drawing (both ways), rounded to single precision.
    QPointF pixelOf(const QPointF& chromaticity) const;
    QPointF chromaticityOf(const QPointF& pixel) const;
    // The plotting area of the last drawing in image pixels (edges).
    QRectF plottingArea() const;

    // Colour of a chromaticity in the diagram's colour system, largest
    // component 255 (hue and saturation, not brightness).
    static QRgb colourOf(const CEIAtlasValue::TColorSystem& system, double x, double y);

    // The drawing steps, in the order drawCEIPicture calls them.
    bool GetCoordinateTransformationData(QRectF pixelEdges, QRectF realEdges);
    QPointF CoordinateTransformation();
    void paintCEIEdge(QPainter& painter);
    QPointF DrawPointFToLine(QPainter& painter, CEIAtlasValue::CEIAtlasCoordinate row, QPointF previous);
    void painterPixColor(QImage* image);
    void GetPointRGB(int px, int py, QImage* image);
    void GetRGBValue(CEIAtlasValue::TColorSystem system, double x, double y, double z);
    void GetPointColorRGB(int px, int py, QImage* image);
    void painterCoordinate(QPainter& painter);
    void painterWaveLength(QPainter& painter);
    void DrawEdgeCoordinates(QPainter& painter, CEIAtlasValue::CEIAtlasCoordinate row);
    void ShowAnnotation(QPainter& painter, int x, int y, int x0, int y0, QString text);
    void painterBBRLine(QPainter& painter);
    void DrawColorTempreturePoint(QPainter& painter, QList<QPointF> points, int imageHeight);

    // Helpers the drawing itself does not use.
    void GetPointF(CEIAtlasValue::CEIAtlasCoordinate row);
    void MapPixelToReal(int px, int py);
    static double Clamp(double value, double low, double high);
    static int mulDiv(int a, int b, int c);

    // The sector (0 to 8, counter-clockwise from the right) of a tick from
    // (x0, y0) to (x, y) in image pixels; where ShowAnnotation puts its text.
    static int annotationSector(int x, int y, int x0, int y0);

private:
    QPointF mapToPixel(double x, double y) const;
    int fontPointSize() const;

    // xy window, fixed.
    const float m_realLeft = 0.0f;
    const float m_realTop = 0.0f;
    const float m_realRight = 0.84f;
    const float m_realBottom = 0.84f;

    // Plotting area (pixel edges) and xy window edges of the current drawing.
    double m_pixLeft = 0, m_pixTop = 0, m_pixRight = 0, m_pixBottom = 0;
    double m_winLeft = 0, m_winTop = 0, m_winRight = 0, m_winBottom = 0;
    double m_xPixelsPerUnit = 0, m_yPixelsPerUnit = 0;
    double m_xUnitsPerPixel = 0, m_yUnitsPerPixel = 0;

    CEIAtlasValue m_atlas;

    // Working chromaticity and its last pixel.
    double m_sum = 0, m_x = 0, m_y = 0, m_z = 0;
    QPointF m_pixelPoint;

    // Working colour weights.
    double m_r = 0, m_g = 0, m_b = 0, m_max = 0;

    int m_width = 0, m_height = 0;
    int m_firstColumn = 0, m_lastColumn = 0;

    // Wavelength ticks.
    double m_prevX = 0, m_prevY = 0;
    double m_tickFactor = 0;
    const double m_tickLength = 0.0168;
    QPointF m_normal;

    QLineF m_closingLine;

    QList<int> m_colorTemperatures;
    QList<CEIAtlasValue::TColorTemperature> m_temperatureRows;
    QList<CEIAtlasValue::CEIAtlasCoordinate> m_locusRows;
};
