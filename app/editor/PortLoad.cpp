/*
 * Measures the rectangle that cabinets cover on one output port and picks the further cabinets
 * that still fit on it. collectPortCabinets gathers what is already wired, cabinetsCorners turns
 * such a list into two oriented corners, and filterByLoad takes corners of that form and grows
 * them one cabinet at a time. The corner (-1, -1) from cabinetsCorners is what filterByLoad reads
 * as a port without a rectangle. Nothing is kept between calls; the callers carry the corners and
 * lists.
 */
#include "PortLoad.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace PortLoad {

namespace {

// Absorbs rounding in sums of positions and sizes, so a rectangle that exactly meets a limit is
// still accepted.
const double kTolerance = 0.00001;

// Whether the start corner of a pattern lies on the low side of an axis.
bool startXIsLow(int type)
{
    // Read together with startYIsLow: types 0 and 5 start at low x and low y, 1 and 4 at high x
    // and low y, 3 and 6 at low x and high y, 2 and 7 at high x and high y.
    return type == 0 || type == 3 || type == 5 || type == 6;
}

bool startYIsLow(int type)
{
    return type == 0 || type == 1 || type == 4 || type == 5;
}

// One axis of the port rectangle. start is greater than end when the pattern starts on the high
// side, so a length needs the absolute difference.
struct Span
{
    double start;
    double end;
};

// Grows one axis of a port rectangle by the cabinet edges lo..hi. The result
// is the bounding span of both, kept oriented (start on the pattern's side).
Span growSpan(Span span, double lo, double hi, bool startIsLow)
{
    // Edges 100..228 grow the span 0 to 100 into 0 to 228; on the high side, 100 to 0 becomes 228
    // to 0.
    if (startIsLow)
        return Span{qMin(span.start, lo), qMax(span.end, hi)};
    return Span{qMax(span.start, hi), qMin(span.end, lo)};
}

Span cabinetSpan(double lo, double hi, bool startIsLow)
{
    return startIsLow ? Span{lo, hi} : Span{hi, lo};
}

} // namespace

double portLoadPixels(bool coaxial)
{
    return coaxial ? 2070000.0 : 659722.1875;
}

double portLimit(bool coaxial, bool eightBitLoad)
{
    const double full = portLoadPixels(coaxial);
    // Without 8-bit load a port that is not coaxial gets 659722.1875 * 0.5 = 329861.09375 pixels.
    return eightBitLoad ? full : full * 0.5;
}

void collectPortCabinets(const QList<DeviceControl*>& frames, const QGraphicsScene* scene, const QString& portName,
                         quint8 deviceIndex, quint8 port, QList<QGraphicsItem*>& out)
{
    // Cabinets held by a device frame are exactly the frames' lists, so the
    // walk covers the wired cabinets only, never the whole scene.
    for (DeviceControl* frame : frames) {
        if (!frame)
            continue;
        const QList<QGraphicsItem*> items = frame->getCabinetItems();
        for (QGraphicsItem* item : items) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            if (!cabinet || cabinet->scene() != scene)
                continue;
            CabinetInfo* info = cabinet->getCabinetInfo();
            DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            // Both ids are compared as unsigned bytes, so a port id of -1 matches 255, not 0.
            if (static_cast<quint8>(device->getDeviceID()) == deviceIndex
                && static_cast<quint8>(info->getUnPortID()) == port && device->getCommPortName() == portName)
                out.append(item);
        }
    }
}

void cabinetsCorners(int type, const QList<QGraphicsItem*>& items, QPointF& start, QPointF& end)
{
    start = QPointF(-1, -1);
    end = QPointF(-1, -1);
    if (type < 0 || type > 7 || items.isEmpty())
        return;

    const bool xLow = startXIsLow(type);
    const bool yLow = startYIsLow(type);
    bool first = true;
    Span xs{0, 0};
    Span ys{0, 0};
    for (QGraphicsItem* item : qAsConst(items)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        const QPointF pos = cabinet->scenePos();
        const double w = cabinet->getWidth();
        const double h = cabinet->getHeight();
        // The first cabinet sets the spans outright: growing them from {0, 0} would pull the scene
        // origin into the rectangle.
        if (first) {
            xs = cabinetSpan(pos.x(), pos.x() + w, xLow);
            ys = cabinetSpan(pos.y(), pos.y() + h, yLow);
            first = false;
        } else {
            xs = growSpan(xs, pos.x(), pos.x() + w, xLow);
            ys = growSpan(ys, pos.y(), pos.y() + h, yLow);
        }
    }
    start = QPointF(xs.start, ys.start);
    end = QPointF(xs.end, ys.end);
}

QList<QGraphicsItem*> filterByLoad(QPointF start, QPointF end, int type, const QList<QGraphicsItem*>& items,
                                   double limit, const QSizeF& resolution,
                                   const std::function<void(const QString&)>& refused)
{
    QList<QGraphicsItem*> accepted;
    if (items.isEmpty() || type < 0 || type > 7)
        return accepted;

    const bool xLow = startXIsLow(type);
    const bool yLow = startYIsLow(type);
    // Only start.x() decides this. When it is set, the given corners are ignored and the first
    // accepted cabinet starts the rectangle.
    bool empty = start.x() < -kTolerance;
    Span xs{start.x(), end.x()};
    Span ys{start.y(), end.y()};
    // Translated once: thousands of cabinets may be refused in one walk.
    QString resolutionText;
    QString loadText;
    const double maxWidth = resolution.width();
    const double maxHeight = resolution.height();

    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        const QPointF pos = cabinet->scenePos();
        const double w = cabinet->getWidth();
        const double h = cabinet->getHeight();
        Span nx;
        Span ny;
        if (empty) {
            nx = cabinetSpan(pos.x(), pos.x() + w, xLow);
            ny = cabinetSpan(pos.y(), pos.y() + h, yLow);
        } else {
            nx = growSpan(xs, pos.x(), pos.x() + w, xLow);
            ny = growSpan(ys, pos.y(), pos.y() + h, yLow);
        }
        // The trial spans nx and ny already include this cabinet; xs and ys still describe the
        // accepted ones.
        const double width = std::fabs(nx.start - nx.end);
        const double height = std::fabs(ny.start - ny.end);
        if (width > maxWidth + kTolerance || height > maxHeight + kTolerance) {
            if (resolutionText.isEmpty())
                resolutionText = QCoreApplication::translate("ScreenScene", "部分箱体超出当前分辨率，不进行连线。");
            refused(resolutionText);
            continue;
        }
        // The load is the area of the bounding rectangle, gaps included: 128 x 128 cabinets at x =
        // 0 and x = 256 in one row count as 384 x 128 = 49152 pixels, not 32768.
        if (width * height > limit + kTolerance) {
            if (loadText.isEmpty())
                loadText = QCoreApplication::translate("ScreenScene", "部分箱体超出当前网口带载，不进行连线。");
            refused(loadText);
            continue;
        }
        accepted.append(item);
        // Only an accepted cabinet widens the rectangle. A refused one leaves it as it was, so
        // later cabinets can still join, and the result depends on the order of the items.
        xs = nx;
        ys = ny;
        empty = false;
    }
    return accepted;
}

} // namespace PortLoad
