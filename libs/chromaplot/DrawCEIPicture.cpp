/*
 * Builds the chromaticity background in layers on one QImage. The xy window is fitted into the
 * pixel area, the horseshoe's outline is drawn in red on black, each row is filled between its
 * outermost red pixels, and grid, ticks and Planckian line go on top. The filled horseshoe is
 * cached for all instances before the optional layers are added. Steps hand values on through
 * members: GetPointF or MapPixelToReal sets m_x and m_y for the next call to read, so one
 * instance's steps can't be reordered or run in parallel.
 */
#include "DrawCEIPicture.h"

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTextOption>

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

double det3(double a11, double a12, double a13, double a21, double a22, double a23,
            double a31, double a32, double a33)
{
    return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) + a13 * (a21 * a32 - a22 * a31);
}

// Weights of the three primaries that mix to (x, y, z), by Cramer's rule; the
// white point takes no part.
void weightsOf(const CEIAtlasValue::TColorSystem& s, double x, double y, double z,
               double* r, double* g, double* b)
{
    // z follows from x + y + z = 1, so each primary's column sums to 1 and the three weights of
    // such a point do too. At the red primary itself they are 1, 0, 0.
    const double xr = s.xRed, yr = s.yRed, zr = 1.0 - xr - yr;
    const double xg = s.xGreen, yg = s.yGreen, zg = 1.0 - xg - yg;
    const double xb = s.xBlue, yb = s.yBlue, zb = 1.0 - xb - yb;
    // Zero when the three primaries lie on one line; the divisions below need a real triangle.
    const double d = det3(xr, xg, xb, yr, yg, yb, zr, zg, zb);
    *r = det3(x, xg, xb, y, yg, yb, z, zg, zb) / d;
    *g = det3(xr, x, xb, yr, y, yb, zr, z, zb) / d;
    *b = det3(xr, xg, x, yr, yg, y, zr, zg, z) / d;
}

// A point outside the primaries' triangle has a negative weight, which is cut to 0; the rest is
// scaled so that the largest reaches 255. Weights 1.3, -0.5 and 0.2 become 1, 0 and 0.2, hence
// (255, 0, 51).
QRgb colourOfWeights(double r, double g, double b)
{
    r = DrawCEIPicture::Clamp(r, 0.0, 1.0);
    g = DrawCEIPicture::Clamp(g, 0.0, 1.0);
    b = DrawCEIPicture::Clamp(b, 0.0, 1.0);
    const double m = std::max(r, std::max(g, b));
    if (!(m > 0.0))
        return qRgba(0, 0, 0, 255);
    return qRgba(int(std::lround(r * 255 / m)), int(std::lround(g * 255 / m)), int(std::lround(b * 255 / m)), 255);
}

// The coloured horseshoe depends on the image's size alone and costs a pass
// over every pixel; every main window draws it, so each size is drawn once.
class LocusImages
{
public:
    // The picture drawn before at this size, or a null image.
    QImage find(const QPair<int, int>& size)
    {
        // Held until the copy is made: QCache owns its objects, and an insert from another thread
        // could delete the one found.
        QMutexLocker lock(&m_mutex);
        const QImage* drawn = m_bySize.object(size);
        return drawn ? *drawn : QImage();
    }
    void keep(const QPair<int, int>& size, const QImage& image)
    {
        QMutexLocker lock(&m_mutex);
        // The cost is the image's bytes against a limit of 32 MiB; 512 x 512 pixels of 4 bytes
        // take 1 MiB. QCache owns the new QImage, evicts less recently used ones to make room, and
        // deletes at once an image costing more than the whole limit.
        m_bySize.insert(size, new QImage(image), int(qMin<qsizetype>(image.sizeInBytes(), INT_MAX)));
    }

private:
    QMutex m_mutex;
    QCache<QPair<int, int>, QImage> m_bySize{32 * 1024 * 1024};
};

LocusImages& locusImages()
{
    static LocusImages images;
    return images;
}

} // namespace

DrawCEIPicture::DrawCEIPicture(QWidget* parent)
    : QWidget(parent)
    , m_atlas(nullptr)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

DrawCEIPicture::~DrawCEIPicture() = default;

QImage* DrawCEIPicture::drawCEIPicture(int width, int height, bool isDrawCoordinate, bool isDrawBBRLine,
                                       bool isDrawWaveLength, QList<int> colorTemperatures)
{
    m_width = width;
    m_height = height;
    m_colorTemperatures = colorTemperatures;

    auto* image = new QImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
    // An empty size returns a null image, still the caller's to delete, and leaves the previous
    // drawing's mapping in place.
    if (image->isNull())
        return image;
    // Margins of 5 percent in integer arithmetic: for 512 pixels the area runs from 25 to 486, 461
    // pixels across.
    const int left = 5 * width / 100;
    const int top = 5 * height / 100;
    const int right = 95 * width / 100;
    const int bottom = 95 * height / 100;
    // Both rectangles carry edges, not sizes.
    GetCoordinateTransformationData(QRectF(left, top, right, bottom),
                                    QRectF(m_realLeft, m_realTop, m_realRight, m_realBottom));
    m_locusRows = m_atlas.lsAtlasCoordinate;

    const QPair<int, int> size(width, height);
    const QImage drawn = locusImages().find(size);
    if (!drawn.isNull()) {
        *image = drawn;
        // The edge's walk keeps its end points for the steps below.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter edge(&scratch);
        paintCEIEdge(edge);
    } else {
        QPainter locus(image);
        // Antialiasing would spread the outline into neighbouring pixels, and painterPixColor
        // counts any red above 0 as outline.
        locus.setRenderHint(QPainter::Antialiasing, false);
        locus.fillRect(QRect(0, 0, width, height), QColor(0, 0, 0, 255));
        paintCEIEdge(locus);
        locus.end();
        // Has to run before the white grid and labels, whose red component would be taken for
        // outline.
        painterPixColor(image);
        locusImages().keep(size, *image);
    }

    // QImage shares its pixels until written, and this painter detaches the image, so the cached
    // picture stays free of the optional layers.
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (isDrawCoordinate)
        painterCoordinate(painter);
    if (isDrawWaveLength)
        painterWaveLength(painter);
    if (isDrawBBRLine)
        painterBBRLine(painter);
    painter.end();
    return image;
}

// Reads the width and height of both rectangles as right and bottom edges. If an extent is 0 it
// returns false with the new edges stored but the former scale factors kept.
bool DrawCEIPicture::GetCoordinateTransformationData(QRectF pixelEdges, QRectF realEdges)
{
    m_pixLeft = pixelEdges.x();
    m_pixTop = pixelEdges.y();
    m_pixRight = pixelEdges.width();
    m_pixBottom = pixelEdges.height();
    m_winLeft = realEdges.x();
    m_winTop = realEdges.y();
    m_winRight = realEdges.width();
    m_winBottom = realEdges.height();
    const double pixelWidth = m_pixRight - m_pixLeft;
    const double pixelHeight = m_pixBottom - m_pixTop;
    const double realWidth = m_winRight - m_winLeft;
    const double realHeight = m_winBottom - m_winTop;
    if (pixelWidth == 0 || pixelHeight == 0 || realWidth == 0 || realHeight == 0)
        return false;
    // For 512 pixels, 461 / 0.84 gives about 548.8 pixels per unit.
    m_xPixelsPerUnit = pixelWidth / realWidth;
    m_yPixelsPerUnit = pixelHeight / realHeight;
    m_xUnitsPerPixel = realWidth / pixelWidth;
    m_yUnitsPerPixel = realHeight / pixelHeight;
    return true;
}

// y grows upwards in the diagram but downwards in the image, so it is measured from m_winBottom,
// the largest y. In a 512-pixel square (0, 0) lands on (25, 486) and (0.84, 0.84) on (486, 25).
QPointF DrawCEIPicture::mapToPixel(double x, double y) const
{
    const float px = static_cast<float>((x - m_winLeft) * m_xPixelsPerUnit + m_pixLeft);
    const float py = static_cast<float>(m_pixTop + (m_winBottom - y) * m_yPixelsPerUnit);
    return QPointF(px, py);
}

QPointF DrawCEIPicture::pixelOf(const QPointF& chromaticity) const
{
    return mapToPixel(chromaticity.x(), chromaticity.y());
}

// Inverse of mapToPixel, without its rounding to float; a pixel outside the plotting area yields
// values outside the xy window.
QPointF DrawCEIPicture::chromaticityOf(const QPointF& pixel) const
{
    return QPointF((pixel.x() - m_pixLeft) * m_xUnitsPerPixel + m_winLeft,
                   m_winBottom - (pixel.y() - m_pixTop) * m_yUnitsPerPixel);
}

QRectF DrawCEIPicture::plottingArea() const
{
    // Built from two corners, since the four-number constructor would take the last two as sizes.
    return QRectF(QPointF(m_pixLeft, m_pixTop), QPointF(m_pixRight, m_pixBottom));
}

QPointF DrawCEIPicture::CoordinateTransformation()
{
    m_pixelPoint = mapToPixel(m_x, m_y);
    return m_pixelPoint;
}

// Row 360 sets both ends of m_closingLine; each later row up to 829 draws a segment and moves P1
// on. P2 stays at the 360 point, so the last line closes the horseshoe. Row 360 must come first,
// or the first segment would start from an old point.
void DrawCEIPicture::paintCEIEdge(QPainter& painter)
{
    for (const CEIAtlasValue::CEIAtlasCoordinate& row : m_locusRows) {
        if (row.waveLength == 360) {
            GetPointF(row);
            const QPointF start = CoordinateTransformation();
            m_closingLine = QLineF(start, start);
        } else if (row.waveLength > 360 && row.waveLength < 830) {
            m_closingLine.setP1(DrawPointFToLine(painter, row, m_closingLine.p1()));
        }
    }
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0, 255)));
    painter.drawLine(m_closingLine);
    painter.restore();
}

QPointF DrawCEIPicture::DrawPointFToLine(QPainter& painter, CEIAtlasValue::CEIAtlasCoordinate row, QPointF previous)
{
    GetPointF(row);
    const QPointF point = CoordinateTransformation();
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1));
    painter.drawLine(previous, point);
    painter.restore();
    return point;
}

// Expects 32-bit pixels with just the red outline on black. Each row is searched from both ends
// and recoloured between the hits, outline included: red at columns 40 and 200 means 40 to 200 are
// filled.
void DrawCEIPicture::painterPixColor(QImage* image)
{
    const int width = image->width();
    const int height = image->height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        m_firstColumn = 0;
        for (int x = 0; x < width; ++x) {
            if (qRed(line[x]) > 0) {
                m_firstColumn = x;
                break;
            }
        }
        m_lastColumn = 0;
        for (int x = width - 1; x >= 1; --x) {
            if (qRed(line[x]) > 0) {
                m_lastColumn = x;
                break;
            }
        }
        // 0 stands for "nothing found" as well as for column 0; rows above and below the horseshoe
        // end here.
        if (m_firstColumn == 0 && m_lastColumn == 0)
            continue;
        for (int x = m_firstColumn; x <= m_lastColumn; ++x)
            GetPointRGB(x, y, image);
    }
}

// Order matters: the pixel gives m_x and m_y, these give m_z and the weights, and the weights give
// the colour written back.
void DrawCEIPicture::GetPointRGB(int px, int py, QImage* image)
{
    MapPixelToReal(px, py);
    m_z = 1.0 - m_x - m_y;
    GetRGBValue(m_atlas.colorSystem, m_x, m_y, m_z);
    GetPointColorRGB(px, py, image);
}

void DrawCEIPicture::GetRGBValue(CEIAtlasValue::TColorSystem system, double x, double y, double z)
{
    weightsOf(system, x, y, z, &m_r, &m_g, &m_b);
}

void DrawCEIPicture::GetPointColorRGB(int px, int py, QImage* image)
{
    m_max = std::max(Clamp(m_r, 0, 1), std::max(Clamp(m_g, 0, 1), Clamp(m_b, 0, 1)));
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(py));
    line[px] = colourOfWeights(m_r, m_g, m_b);
}

// Uses the same weights and scaling as the fill, so the result matches the background when given
// the same colour system.
QRgb DrawCEIPicture::colourOf(const CEIAtlasValue::TColorSystem& system, double x, double y)
{
    double r = 0, g = 0, b = 0;
    weightsOf(system, x, y, 1.0 - x - y, &r, &g, &b);
    return colourOfWeights(r, g, b);
}

int DrawCEIPicture::fontPointSize() const
{
    // Tiny images would ask for a point size of 0, which QFont refuses.
    return std::max(1, 2 * m_height / 100);
}

void DrawCEIPicture::painterCoordinate(QPainter& painter)
{
    const QFont font(QStringLiteral("Arial"), fontPointSize());
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int zeroWidth = metrics.horizontalAdvance(QStringLiteral("0.0"));
    const int fontHeight = metrics.height();
    const double step = 0.1;
    const double span = m_realRight - m_realLeft;

    auto gridLine = [&painter](const QPointF& from, const QPointF& to) {
        painter.save();
        painter.setOpacity(0.3);
        painter.setPen(QPen(QBrush(QColor(255, 255, 255, 255)), 2, Qt::SolidLine));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawLine(from, to);
        painter.restore();
    };
    auto label = [&painter](const QRectF& rect, const QString& text) {
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        // Unwrapped: a label a little wider than "0.0" broke after "0.".
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(rect, text, option);
        painter.restore();
    };
    // In the operator's language's form ("0,1" in French).
    auto numberText = [](int i, double value) {
        // 'g' with 6 digits hides inexact products: 3 * 0.1 shows as 0.3. It would show zero
        // without a decimal, hence 'f' for the first label.
        return i == 0 ? QLocale().toString(0.0, 'f', 1) : QLocale().toString(value, 'g', 6);
    };

    // 0.84 / 0.1 is about 8.4, so i runs from 0 to 8 and the lines stand at 0.0 to 0.8. m_realTop
    // is y = 0, the lower edge of the picture.
    for (int i = 0; span / step > i; ++i) {
        const double x = i * step;
        const QPointF bottomEnd = mapToPixel(x, m_realTop);
        gridLine(bottomEnd, mapToPixel(x, m_realBottom));
        label(QRectF(int(bottomEnd.x()) - zeroWidth / 2, int(bottomEnd.y()), zeroWidth, fontHeight),
              numberText(i, x));
    }
    const QPointF xTitle = mapToPixel(m_realRight, m_realTop);
    label(QRectF(int(xTitle.x()), int(xTitle.y()), metrics.horizontalAdvance(QStringLiteral("X")), fontHeight),
          QStringLiteral("X"));

    for (int i = 0; span / step > i; ++i) {
        const double y = i * step;
        const QPointF leftEnd = mapToPixel(m_realLeft, y);
        gridLine(leftEnd, mapToPixel(m_realRight, y));
        // The first label is raised further than the others, away from the x axis's own zero at
        // the same corner.
        const int top = int(leftEnd.y()) - (i == 0 ? fontHeight * 3 / 4 : fontHeight / 2);
        label(QRectF(int(leftEnd.x()) - zeroWidth, top, zeroWidth, fontHeight), numberText(i, y));
    }
    const QPointF yTitle = mapToPixel(m_realLeft, m_realBottom);
    label(QRectF(int(yTitle.x()) - zeroWidth, int(yTitle.y()) - fontHeight / 2,
                 metrics.horizontalAdvance(QStringLiteral("Y")), fontHeight),
          QStringLiteral("Y"));
}

void DrawCEIPicture::painterWaveLength(QPainter& painter)
{
    painter.save();
    QPen pen = painter.pen();
    pen.setColor(Qt::white);
    painter.setPen(pen);
    for (const CEIAtlasValue::CEIAtlasCoordinate& row : m_locusRows) {
        // Draws nothing; supplies the previous point that gives 420 its direction.
        if (row.waveLength == 419) {
            GetPointF(row);
            m_prevX = m_x;
            m_prevY = m_y;
        } else if (row.waveLength >= 420 && row.waveLength <= 680) {
            const int wl = row.waveLength;
            // Multiples of 10 get a full, labelled tick, other multiples of 5 a half one. The
            // ranges below are then silenced, so 455 has a half tick, 460 a full one and 640 none.
            m_tickFactor = (wl % 10 == 0) ? 1.0 : (wl % 5 == 0 ? 0.5 : 0.0);
            if ((wl >= 421 && wl <= 449) || (wl >= 631 && wl <= 679))
                m_tickFactor = 0.0;
            DrawEdgeCoordinates(painter, row);
            GetPointF(row);
            m_prevX = m_x;
            m_prevY = m_y;
        }
    }
    painter.restore();
}

void DrawCEIPicture::DrawEdgeCoordinates(QPainter& painter, CEIAtlasValue::CEIAtlasCoordinate row)
{
    if (m_tickFactor <= 0)
        return;
    GetPointF(row);
    const double dx = m_x - m_prevX;
    const double dy = m_y - m_prevY;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0))
        return;
    // The step from the previous point turned by a right angle, at length 1. Where the curve
    // climbs straight up it is (1, 0), and subtracting it sends the tick left, out of the
    // horseshoe.
    m_normal = QPointF(dy / length, -dx / length);
    const QPointF start = mapToPixel(m_x, m_y);
    const QPointF end = mapToPixel(m_x - m_normal.x() * m_tickFactor * m_tickLength,
                                   m_y - m_normal.y() * m_tickFactor * m_tickLength);
    if (m_tickFactor == 0.5) {
        painter.drawLine(int(start.x()), int(start.y()), int(end.x()), int(end.y()));
    } else {
        ShowAnnotation(painter, int(end.x()), int(end.y()), int(start.x()), int(start.y()),
                       QString::number(row.waveLength));
    }
}

// 0 degrees is right and 90 is up, although image y grows downwards. Adding 22.5 centres the
// 45-degree sectors: straight up gives 112.5 / 45, sector 2, while 350 degrees gives sector 8, the
// right-hand side again.
int DrawCEIPicture::annotationSector(int x, int y, int x0, int y0)
{
    double angle = (std::atan2(double(y - y0), double(x0 - x)) / 3.1415926 + 1) * 180;
    if (angle >= 360)
        angle -= 360;
    return int((angle + 22.5) / 45);
}

void DrawCEIPicture::ShowAnnotation(QPainter& painter, int x, int y, int x0, int y0, QString text)
{
    painter.save();
    const QFont font(QStringLiteral("Arial"), fontPointSize());
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1));
    painter.drawLine(x, y, x0, y0);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    int tx = x;
    int ty = y;
    // The text goes beyond the tick's outer end: in sector 4, pointing left, it ends at x and is
    // centred on y.
    switch (annotationSector(x, y, x0, y0)) {
    case 1: ty = y - h; break;
    case 2: tx = x - w / 2; ty = y - h; break;
    case 3: tx = x - w; ty = y - h; break;
    case 4: tx = x - w; ty = y - h / 2; break;
    case 5: tx = x - w; break;
    case 6: tx = x - w / 2; break;
    case 7: break;
    default: ty = y - h / 2; break; // 0 and 8: to the right
    }
    // Labels of the wavelengths near the image's border (500 nm at the left)
    // are kept whole inside the image.
    tx = std::max(0, std::min(tx, m_width - w));
    // The maximum is applied last, so text larger than the image starts at 0, not at a negative
    // position.
    ty = std::max(0, std::min(ty, m_height - h));
    painter.drawText(QRectF(tx, ty, w, h), text, QTextOption());
    painter.restore();
}

void DrawCEIPicture::painterBBRLine(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_temperatureRows = m_atlas.lsColorTemperature;
    QPolygonF line;
    for (const CEIAtlasValue::TColorTemperature& row : m_temperatureRows)
        line << mapToPixel(row.x, row.y);
    painter.drawPolyline(line);

    QList<QPointF> marked;
    // Matches exact values; a temperature without a row in the table gets no mark.
    for (int kelvin : m_colorTemperatures) {
        for (const CEIAtlasValue::TColorTemperature& row : m_temperatureRows) {
            if (row.kelvin == kelvin) {
                marked << QPointF(row.x, row.y);
                break;
            }
        }
    }
    DrawColorTempreturePoint(painter, marked, m_height);
    painter.restore();
}

void DrawCEIPicture::DrawColorTempreturePoint(QPainter& painter, QList<QPointF> points, int imageHeight)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
    // A height of 512 gives d = 10 and r = 5; heights below 50 give 0.
    const int d = 2 * imageHeight / 100;
    const int r = d / 2;
    for (const QPointF& point : points) {
        const QPointF p = mapToPixel(point.x(), point.y());
        painter.drawEllipse(QRectF(p.x() - r, p.y() - r, d, d));
    }
    painter.restore();
}

// Divides by the sum of the three bars: 1, 1, 1 gives x = y = 1/3. The sum must not be 0. It
// overwrites m_x and m_y, which is why the tick walk saves them as m_prevX and m_prevY.
void DrawCEIPicture::GetPointF(CEIAtlasValue::CEIAtlasCoordinate row)
{
    m_sum = row.xBar + row.yBar + row.zBar;
    m_x = row.xBar / m_sum;
    m_y = row.yBar / m_sum;
}

void DrawCEIPicture::MapPixelToReal(int px, int py)
{
    const QPointF xy = chromaticityOf(QPointF(px, py));
    m_x = xy.x();
    m_y = xy.y();
}

// NaN fails both comparisons and is returned unchanged.
double DrawCEIPicture::Clamp(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

int DrawCEIPicture::mulDiv(int a, int b, int c)
{
    // The product in 64 bits: a 32-bit product could overflow. A zero divisor gives 0.
    if (c == 0)
        return 0;
    const std::int64_t quotient = std::int64_t(a) * b / c;
    return int(double(quotient) + 0.5);
}
