/*
 * Paints a screen's cabinets as port chains, with labels, connecting lines, arrows and markers,
 * and separately a colour legend of the devices. drawScreen() fixes the scale and then handles one
 * port at a time: its cabinets are drawn while their centres are collected in m_centerMap, and the
 * lines, arrows, markers and port number are then drawn from that map. Labels come between the
 * arrows and the markers. The legend reads the same stored cabinet map, in the same device order.
 * The map holds pointers that are read during painting, so the records and devices must outlive
 * it.
 */
#include "DrawScreenInfo.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double screenPi = 3.141592653589793;
// Used to count the legend's rows, while drawDeviceLegend() places entries by m_margin; the count
// fits the painting only while both have the same value.
constexpr int legendMargin = 40;
// The swatch and the gap before its caption, and the room after it.
constexpr int legendSwatch = 40;
// legendPitch() adds the whole gap and the caption's room gives up half of it, so the widest name
// has 10 pixels to spare.
constexpr int legendGap = 20;
constexpr int legendLeastPitch = 200;

// Saves the painter state and restores it on every way out.
class PainterState
{
public:
    explicit PainterState(QPainter* painter) : m_painter(painter) { m_painter->save(); }
    ~PainterState() { m_painter->restore(); }
    // A copy would call restore() a second time for a single save(), so copying is ruled out.
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter* m_painter;
};

// Outline with a one-pixel pen, then filled with `fill`.
template <typename Draw>
void outlineThenFill(QPainter* painter, QPen pen, const QColor& fill, Draw draw)
{
    // The shape is drawn twice, so `draw` must give the same result on each call. The pen and
    // brush set here stay on the painter; callers restore or replace them.
    painter->setBrush(Qt::NoBrush);
    pen.setWidth(1);
    painter->setPen(pen);
    draw();
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    draw();
}

// The radius of a chain's start and end markers.
int endMarkerRadius(int scale)
{
    // Integer division, so scale must be at least 1. Scale 1 gives 10 and scale 2 gives 5; at
    // scale 3 the result 3 is raised to 5, which keeps the marker visible.
    const int r = 10 / scale;
    return r <= 4 ? 5 : r;
}

// The box the port number is drawn in, beside a chain's first centre.
QRectF portNumberBox(const QPointF& centre, int scale)
{
    // Scale 1 gives a 20 pixel box centred on the point. At scale 2, b is 5 and fails the test, so
    // a centre of (50, 50) gives a 10 pixel box starting at (47, 43).
    const int a = 20 / scale;
    const int b = 10 / scale;
    const int w = a > 9 ? a : 10;
    const int dx = b > 5 ? b : 3;
    const int dy = b > 5 ? b : 7;
    return QRectF(centre.x() - dx, centre.y() - dy, w, w);
}

} // namespace

DrawScreenInfo::DrawScreenInfo(QWidget* parent)
    : QWidget(parent)
{
}

DrawScreenInfo::~DrawScreenInfo() = default;

void DrawScreenInfo::setCabinetMap(const CabinetMap& cabinetMap)
{
    // Copies the map but not the records, which stay shared with the caller.
    m_cabinetMap = cabinetMap;
}

QList<DeviceBaseInfo*> DrawScreenInfo::orderedDevices(const CabinetMap& cabinetMap)
{
    QList<DeviceBaseInfo*> devices = cabinetMap.keys();
    // The keys are pointers, whose order says nothing about the devices, so they are sorted by
    // port name and then by ID. Null devices go last, and equal ones keep their order.
    std::stable_sort(devices.begin(), devices.end(), [](const DeviceBaseInfo* a, const DeviceBaseInfo* b) {
        if (!a || !b)
            return a && !b;
        if (a->getCommPortName() != b->getCommPortName())
            return a->getCommPortName() < b->getCommPortName();
        return a->getDeviceID() < b->getDeviceID();
    });
    return devices;
}

QString DrawScreenInfo::modelName(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return QString();
    const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
    // Searches the values for the model ID, not the map's key. The first match wins, and an
    // unknown model gives an empty name.
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (it.value() && int(it.value()->ModelID) == modelId)
            return it.value()->Name;
    }
    return QString();
}

QFont DrawScreenInfo::legendFont()
{
    QFont font;
    // A size in pixels keeps the legend independent of the screen's resolution. Measuring and
    // painting must both use this font, or names would be cut at the wrong place.
    font.setPixelSize(20);
    return font;
}

QString DrawScreenInfo::legendLabel(const DeviceBaseInfo* device)
{
    // Needs a device that is not null. The ID is 0-based, so ID 0 ends in "-1".
    return modelName(device->getDevModelID()) + QLatin1Char('-') + QString::number(int(device->getDeviceID()) + 1);
}

int DrawScreenInfo::legendPitch(const QList<DeviceBaseInfo*>& devices, int width)
{
    const QFontMetrics metrics(legendFont());
    int widest = 0;
    for (const DeviceBaseInfo* device : devices) {
        // Skips the same devices as the painting, so a name that is not shown cannot widen the
        // columns.
        if (device && device->getPortCount() != 0xFF)
            widest = std::max(widest, metrics.horizontalAdvance(legendLabel(device)));
    }
    // A name wider than the picture is elided rather than run off its edge.
    const int most = std::max(legendLeastPitch, width - 2 * legendMargin);
    // In a picture 1000 wide, a widest name of 250 gives 40 + 250 + 20 = 310, and one of 100 gives
    // 160, raised to 200. The upper limit there is 920.
    return std::min(most, std::max(legendLeastPitch, legendSwatch + widest + legendGap));
}

int DrawScreenInfo::legendRows(int devices, int width, int pitch)
{
    // As many entries a row as the painting places before it wraps.
    const int perRow = std::max(1, (width - legendMargin) / std::max(1, pitch));
    // Rounds up: with width 1000 and pitch 310 a row holds 960 / 310 = 3 entries, so 5 devices
    // need (5 + 2) / 3 = 2 rows. No devices give 0 rows.
    return (devices + perRow - 1) / perRow;
}

QStringList DrawScreenInfo::cabinetLabels(const DrawCabinetInfo& cabinet)
{
    // Signed 8-bit indices: 0xFF reads as -1 and prints 0.
    const int deviceIndex = cabinet.device ? int(cabinet.device->getDeviceID()) : -1;
    // Five lines, matching the five designed baselines in labelBaselines(); a sixth would read
    // past that array. The angle is cut, not rounded, so 89.9 shows as 89.
    return {QStringLiteral("C-%1").arg(deviceIndex + 1),
            QStringLiteral("P-%1").arg(int(cabinet.portId) + 1),
            QStringLiteral("RV-%1").arg(unsigned(cabinet.connectId) + 1),
            QStringLiteral("A-%1°").arg(int(std::trunc(cabinet.rotationAngle))),
            QStringLiteral("WH-%1x%2").arg(unsigned(cabinet.width)).arg(unsigned(cabinet.height))};
}

QFont DrawScreenInfo::labelFont(int scale)
{
    QFont font(QStringLiteral("Calibri"));
    // Scale 3 gives 5 pixels. The lower limit of 1 is there because Qt does not accept a pixel
    // size of 0.
    font.setPixelSize(std::max(1, int(16.0 / std::max(1, scale))));
    return font;
}

QList<int> DrawScreenInfo::labelBaselines(const DrawCabinetInfo& cabinet, int scale)
{
    scale = std::max(1, scale);
    const QFontMetrics metrics(labelFont(scale));
    // Works in the cabinet's own coordinates with its left edge at 0. In the back view the labels
    // also start 2 pixels from the left edge, so the same baselines serve both views.
    const QRectF rect(0, 0, cabinet.width, cabinet.height);
    const QPointF centre = rect.center();
    // What the chain draws over the centre, the outline's pixel included;
    // turned with the cabinet, so a square that holds it at any angle.
    const double radius = endMarkerRadius(scale);
    const QRectF drawn
        = QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)) | portNumberBox(centre, scale);
    // Takes the farther side each way, so that the zone is symmetrical about the centre. At scale
    // 2 the drawn area reaches 5 to the left and 7 to the right, which gives 7.
    double across = std::max(centre.x() - drawn.left(), drawn.right() - centre.x());
    double down = std::max(centre.y() - drawn.top(), drawn.bottom() - centre.y());
    // The markers stay upright while the cabinet turns, so seen from the labels they are rotated.
    // Multiples of 90 degrees keep the square's outline; at other angles the distance to its
    // corner is used, for instance hypot(10, 10), about 14.1. The small tolerance absorbs rounding
    // in the angle.
    const double turned = std::fmod(std::abs(cabinet.rotationAngle), 90.0);
    if (turned > 1e-9 && turned < 90.0 - 1e-9)
        across = down = std::hypot(across, down);
    const double half = std::max(across, down) + 1;
    const QRectF zone(centre - QPointF(half, half), QSizeF(2 * half, 2 * half));

    const QStringList labels = cabinetLabels(cabinet);
    const int designed[] = {12, 28, 44, 60, 76};
    QList<int> baselines;
    int shift = 0;
    for (int i = 0; i < labels.size(); ++i) {
        // The shift of an earlier line is carried along, which keeps the spacing of the lines
        // after it.
        int baseline = designed[i] / scale + shift;
        const QRectF box(2, baseline - metrics.ascent(), metrics.horizontalAdvance(labels[i]),
                         metrics.ascent() + metrics.descent());
        if (box.intersects(zone)) {
            // The line moves so that its top clears the zone. In an unturned 128 x 128 cabinet at
            // scale 1 the zone ends at 75; with an ascent of 15 a line at 60 that reaches the zone
            // goes to 75 + 1 + 15 = 91, and the next one from 76 to 107.
            const int below = int(std::ceil(zone.bottom())) + 1 + metrics.ascent();
            // Kept where it is when the cabinet has no room below the marker.
            if (below + metrics.descent() <= rect.bottom()) {
                shift += below - baseline;
                baseline = below;
            }
        }
        baselines << baseline;
    }
    return baselines;
}

// Takes the farthest right and bottom edges of the unrotated boxes and removes the margin in front
// of them: an edge at 168 with a margin of 40 gives 128. cabinetArea adds up every record in full,
// even where cabinets overlap.
void DrawScreenInfo::getScreenArea(int& width, int& height, int& area, int& cabinetArea) const
{
    unsigned int right = 0;
    unsigned int bottom = 0;
    unsigned int cabinets = 0;
    for (const auto& ports : m_cabinetMap) {
        for (const QList<DrawCabinetInfo*>& records : ports) {
            for (const DrawCabinetInfo* record : records) {
                if (!record)
                    continue;
                right = std::max(right, unsigned(record->posX + record->width));
                bottom = std::max(bottom, unsigned(record->posY + record->height));
                cabinets += unsigned(record->width) * unsigned(record->height);
            }
        }
    }
    width = int(right) - m_margin;
    height = int(bottom) - m_margin;
    area = width * height;
    cabinetArea = int(cabinets);
}

void DrawScreenInfo::drawScreen(QPainter* painter, bool frontView, int scale)
{
    // The scale is a divisor in the marker and label sizes, so it must not be 0. It has to be
    // stored before drawCabinets(), whose helpers read the member.
    m_scale = std::max(1, scale);
    drawCabinets(painter, frontView);
}

void DrawScreenInfo::drawCabinets(QPainter* painter, bool frontView)
{
    const QPen basePen = painter->pen();
    for (DeviceBaseInfo* device : orderedDevices(m_cabinetMap)) {
        const QMap<int, QList<DrawCabinetInfo*>> ports = m_cabinetMap.value(device);
        for (const QList<DrawCabinetInfo*>& records : ports) {
            // Each port is a chain of its own; without this, lines would run on from the previous
            // port's cabinets.
            m_centerMap.clear();
            for (const DrawCabinetInfo* record : records) {
                if (!record)
                    continue;
                // placeCabinet() moves and turns the coordinate system, so each cabinet needs its
                // own saved state. It ends with the loop body, which puts the lines below back
                // into picture coordinates.
                PainterState state(painter);
                QPen pen = basePen;
                pen.setColor(Qt::black);
                pen.setStyle(Qt::SolidLine);
                painter->setOpacity(0.8);
                const QRectF rect = placeCabinet(painter, *record, frontView);
                outlineThenFill(painter, pen, record->color, [&] { painter->drawRect(rect); });
                // Passes the centre as it lies in the unrotated box, together with the position,
                // because the map needs picture coordinates and not those of the turned painter.
                addCabinetCenter(QPointF(0.5 * rect.width(), 0.5 * rect.height()), record, record->posX,
                                 record->posY, rect, frontView);
            }
            drawConnectLines(painter);
            drawConnectArrows(painter);
            // Over the lines, so that a line through a cabinet's centre does
            // not strike through its labels; the markers stay on top.
            for (const DrawCabinetInfo* record : records) {
                if (record)
                    drawCabinetLabels(painter, *record, frontView);
            }
            drawChainPoints(painter);
            drawPortNumber(painter);
        }
    }
}

// Changes the painter's transformation, so the caller must save the state first. The returned
// rectangle is valid only in the new coordinates.
QRectF DrawScreenInfo::placeCabinet(QPainter* painter, const DrawCabinetInfo& record, bool frontView)
{
    if (frontView) {
        painter->translate(record.posX, record.posY);
        painter->rotate(record.rotationAngle);
        return QRectF(0, 0, record.width, record.height);
    }
    // The back view mirrors the front: the cabinet turns the other way about its top right corner,
    // so its rectangle lies to the left of the origin.
    painter->translate(record.posX + record.width, record.posY);
    painter->rotate(-record.rotationAngle);
    return QRectF(-record.width, 0, record.width, record.height);
}

void DrawScreenInfo::drawCabinetLabels(QPainter* painter, const DrawCabinetInfo& record, bool frontView)
{
    const int labelPixels = int(16.0 / m_scale);
    // The least side for five lines shrinks with the scale: 104 at scale 1, 52 at scale 2. Smaller
    // cabinets get no labels at all.
    const int labelSide = 104 / m_scale;
    // Below one pixel Qt keeps the previous font: labels would come out huge.
    if (record.width < labelSide || record.height < labelSide || labelPixels < 1)
        return;
    PainterState state(painter);
    const QRectF rect = placeCabinet(painter, record, frontView);
    const QFont font = labelFont(m_scale);
    painter->setFont(font);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetrics metrics(font);
    // The cabinet's own fill as it shows over the white picture.
    const QColor fill = record.color;
    // Mixes the fill with white in the 0.8 opacity used for the cabinet, so pure red becomes (255,
    // 51, 51) and the box blends in.
    const QColor backing(int(0.8 * fill.red() + 0.2 * 255), int(0.8 * fill.green() + 0.2 * 255),
                         int(0.8 * fill.blue() + 0.2 * 255));
    const int x = int(rect.left() + 2);
    const QStringList labels = cabinetLabels(record);
    const QList<int> baselines = labelBaselines(record, m_scale);
    for (int i = 0; i < labels.size(); ++i) {
        const int baseline = baselines[i];
        // The backing must be opaque to hide the chain line beneath it; the text goes back to the
        // cabinet's opacity.
        painter->setOpacity(1.0);
        // Within the cabinet: the first line's accents reach above its edge.
        const QRectF box(x, baseline - metrics.ascent(), metrics.horizontalAdvance(labels[i]),
                         metrics.ascent() + metrics.descent());
        painter->fillRect(box.intersected(rect), backing);
        painter->setOpacity(0.8);
        painter->setPen(Qt::black);
        painter->drawText(QPoint(x, baseline), labels[i]);
    }
}

// Does by calculation what placeCabinet() does with the painter, so the two must use the same
// corner and direction. For a 100 x 50 cabinet at 90 degrees the centre (50, 25) goes to (-25, 50)
// in the front view and to its mirror image (125, 50) in the back view.
void DrawScreenInfo::rotatePoint(QPointF& point, double angle, const QRectF& rect, bool frontView)
{
    const double theta = angle * screenPi / 180;
    const double d = frontView ? 0.0 : rect.width();
    const double phi = frontView ? theta : -theta;
    const double x = point.x() - d;
    const double y = point.y();
    point = QPointF(x * std::cos(phi) - y * std::sin(phi) + d, x * std::sin(phi) + y * std::cos(phi));
}

void DrawScreenInfo::addCabinetCenter(const QPointF& halfSize, const DrawCabinetInfo* cabinet, int x, int y,
                                      const QRectF& rect, bool frontView)
{
    QPointF point = halfSize;
    if (cabinet->rotationAngle != 0.0)
        rotatePoint(point, cabinet->rotationAngle, rect, frontView);
    CabinetKey key;
    key.port = cabinet->portId;
    key.connectId = cabinet->connectId;
    // Keys compare by chain index alone, so a repeated index replaces the centre, while the key
    // stored first keeps its port.
    m_centerMap[key] = QPointF(x + point.x(), y + point.y());
}

void DrawScreenInfo::drawConnectLines(QPainter* painter)
{
    PainterState state(painter);
    painter->setPen(QPen(Qt::blue, 1));
    painter->setBrush(Qt::NoBrush);
    // An x of -1 means that there is no previous centre yet; the test below therefore counts on
    // real centres having a positive x. The map runs in chain order, whatever the order of the
    // records.
    QPointF previous(-1, -1);
    for (const QPointF& centre : qAsConst(m_centerMap)) {
        if (previous.x() > 0)
            painter->drawLine(previous, centre);
        previous = centre;
    }
}

// Puts the arrow's tip `m` at the middle of the line and `a` and `b` 10 pixels behind it on either
// side. From (0, 0) to (100, 0) the tip is (50, 0) and the others are near (41, -5) and (41, 5),
// so it points right.
void DrawScreenInfo::arrowTriangle(const QPointF& from, const QPointF& to, QPointF* m, QPointF* a, QPointF* b)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // acos() gives the same angle for lines going up and down, so the sign of dy has to tell them
    // apart. The length test avoids dividing by 0.
    double alpha = length > 0 ? std::acos(dx / length) : 0.0;
    if (dy >= 0)
        alpha = 6.28 - alpha;
    const double k = 1.0466666666666666;
    *m = QPointF(to.x() - 0.5 * dx, to.y() - 0.5 * dy);
    *a = *m - 10 * QPointF(std::sin(alpha + k), std::cos(alpha + k));
    *b = *m - 10 * QPointF(std::sin(alpha + 3.14 - k), std::cos(alpha + 3.14 - k));
}

void DrawScreenInfo::drawConnectArrows(QPainter* painter)
{
    PainterState state(painter);
    QPointF previous(-1, -1);
    for (const QPointF& centre : qAsConst(m_centerMap)) {
        // A line of length zero has no direction: no arrowhead.
        if (centre.x() > 0 && previous.x() > 0 && centre != previous) {
            QPointF m, a, b;
            arrowTriangle(previous, centre, &m, &a, &b);
            const QPolygonF triangle({m, a, b});
            outlineThenFill(painter, QPen(Qt::blue, 1), Qt::blue,
                            [&] { painter->drawPolygon(triangle, Qt::OddEvenFill); });
        }
        previous = centre;
    }
}

void DrawScreenInfo::drawChainPoints(QPainter* painter)
{
    PainterState state(painter);
    const int r = endMarkerRadius(m_scale);
    // The end is recognised by index n - 1, which relies on indices that run from 0 without gaps.
    // With 4 cabinets, 0 is green, 1 and 2 are small and white, and 3 is red; a lone cabinet
    // counts as a start and is green.
    const int n = m_centerMap.size();
    for (auto it = m_centerMap.cbegin(); it != m_centerMap.cend(); ++it) {
        const int c = it.key().connectId;
        const QPointF centre = it.value();
        QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        QColor fill(255, 0, 0);
        if (c == 0) {
            fill = QColor(0, 255, 0);
        } else if (c != n - 1) {
            circle = QRectF(centre.x() - 5, centre.y() - 5, 10, 10);
            fill = QColor(255, 255, 255);
        }
        outlineThenFill(painter, QPen(Qt::blue, 1), fill, [&] { painter->drawEllipse(circle); });
    }
}

void DrawScreenInfo::drawPortNumber(QPainter* painter)
{
    PainterState state(painter);
    painter->setPen(QPen(Qt::blue, 1));
    painter->setBrush(Qt::NoBrush);
    for (auto it = m_centerMap.cbegin(); it != m_centerMap.cend(); ++it) {
        // Only the start of the chain carries the number, drawn over its marker, so this must
        // follow drawChainPoints().
        if (it.key().connectId != 0)
            continue;
        painter->drawText(portNumberBox(it.value(), m_scale), Qt::AlignCenter, QString::number(int(it.key().port) + 1));
    }
}

void DrawScreenInfo::drawDeviceLegend(QPainter* painter, const QImage& image, const CabinetMap& cabinetMap)
{
    const QList<DeviceBaseInfo*> devices = orderedDevices(m_cabinetMap);
    const int pitch = legendPitch(devices, image.width());
    // The row count comes from the argument but the entries come from the stored map, so both
    // should hold the same devices.
    const int rows = legendRows(cabinetMap.size(), image.width(), pitch);
    int offset = 0;
    if (rows >= 3)
        offset = 40 * rows - 80;
    else if (rows == 2)
        offset = 35;
    else if (rows == 1)
        offset = -35;
    // More rows start higher up: in a picture 2000 high, one row starts at 1575, two at 1505,
    // three at 1500 and four at 1460.
    int y = image.height() - offset - 460;

    PainterState state(painter);
    painter->setFont(legendFont());
    const QFontMetrics metrics(legendFont());
    int column = 0;
    for (DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        // A device without a port count has no place in the legend; the
        // others keep theirs.
        if (device->getPortCount() == 0xFF)
            continue;
        const int room = pitch - legendSwatch - legendGap / 2;
        const QString label = metrics.elidedText(legendLabel(device), Qt::ElideRight, room);
        QColor colour;
        // Each port with a first record overwrites the colour, so the last such port decides the
        // swatch.
        for (const QList<DrawCabinetInfo*>& records : m_cabinetMap.value(device)) {
            if (!records.isEmpty() && records.first())
                colour = records.first()->color;
        }
        int x = pitch * column + m_margin;
        // Wraps when a full pitch no longer fits. With width 1000, pitch 310 and a margin of 40,
        // entries stand at 40, 350 and 660; the fourth would start at 970 and goes to the next
        // row.
        if (image.width() - x < pitch) {
            column = 0;
            y += m_margin;
            x = m_margin;
        }
        const QRect square(x, y, 30, 30);
        outlineThenFill(painter, QPen(colour, 0), colour, [&] { painter->drawRect(square); });
        // The swatch leaves its own colour in the pen and brush, so both are set again for the
        // caption.
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawText(QRect(x + legendSwatch, y, room, 30), Qt::AlignLeft | Qt::AlignVCenter, label);
        ++column;
    }
}
