/*
 * Does the arithmetic for borders and dragging, without touching a widget. checkCursorRegion finds
 * and stores the region under a point, and calculateResizeRect then uses that stored region, so
 * the hit test or setCursorRegion has to come first. limitItemPos works without a region and needs
 * only the working and area sizes.
 */
#include "WindowFrameGeometry.h"

namespace krelay {

QRectF WindowFrameGeometry::regionRect(int region) const
{
    // Regions reach half a border to each side of the edge. With border 16 and a 400x300 size, the
    // top-left square runs from -8 to 8, the top strip from 8 to 392, and the top-right square
    // starts at 392. Fractions of the size are cut off.
    const int b = m_border;
    const int h = b / 2;
    const int w = int(m_size.width());
    const int ht = int(m_size.height());
    switch (region) {
    case TopLeft: return QRectF(-h, -h, b, b);
    case Top: return QRectF(h, -h, w - b, b);
    case TopRight: return QRectF(w - h, -h, b, b);
    case Right: return QRectF(w - h, h, b, ht - b);
    case BottomRight: return QRectF(w - h, ht - h, b, b);
    case Bottom: return QRectF(h, ht - h, w - b, b);
    case BottomLeft: return QRectF(-h, ht - h, b, b);
    case Left: return QRectF(-h, h, b, ht - b);
    default: return QRectF();
    }
}

QRectF WindowFrameGeometry::innerRegionRect(int region) const
{
    // Here the full border lies inside: at width 400 the top strip starts at 16 and is 368 wide.
    const int b = m_border;
    const int w = int(m_size.width());
    const int ht = int(m_size.height());
    switch (region) {
    case TopLeft: return QRectF(0, 0, b, b);
    case Top: return QRectF(b, 0, w - 2 * b, b);
    case TopRight: return QRectF(w - b, 0, b, b);
    case Right: return QRectF(w - b, b, b, ht - 2 * b);
    case BottomRight: return QRectF(w - b, ht - b, b, b);
    case Bottom: return QRectF(b, ht - b, w - 2 * b, b);
    case BottomLeft: return QRectF(0, ht - b, b, b);
    case Left: return QRectF(0, b, b, ht - 2 * b);
    default: return QRectF();
    }
}

Qt::CursorShape WindowFrameGeometry::regionCursor(int region)
{
    // Opposite corners share a diagonal cursor, and opposite edges a straight one.
    switch (region) {
    case TopLeft: case BottomRight: return Qt::SizeFDiagCursor;
    case TopRight: case BottomLeft: return Qt::SizeBDiagCursor;
    case Top: case Bottom: return Qt::SizeVerCursor;
    case Right: case Left: return Qt::SizeHorCursor;
    default: return Qt::SizeAllCursor;
    }
}

// QRectF::contains leaves out the right and bottom edges; the regions keep them.
static bool containsClosed(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

bool WindowFrameGeometry::checkCursorRegion(const QPointF& point, Qt::CursorShape* cursor)
{
    // The old region is forgotten first, so a miss leaves None.
    m_region = None;
    if (cursor)
        *cursor = Qt::SizeAllCursor;
    // Neighbouring regions share their edges, so the order decides: with border 16, point (8, 0)
    // lies in both the top-left and the top region, and the corner wins.
    for (int region = TopLeft; region < None; ++region) {
        if (containsClosed(regionRect(region), point)) {
            m_region = region;
            if (cursor)
                *cursor = regionCursor(region);
            return true;
        }
    }
    return false;
}

QRectF WindowFrameGeometry::calculateResizeRect(const QPointF& p, const QPointF& m) const
{
    const double W = m_size.width();
    const double H = m_size.height();
    double x = p.x(), y = p.y(), w = W, h = H;
    // With no region the rectangle keeps its size and sits at the given corner.
    if (m_region == None)
        return QRectF(x, y, w, h);
    const double right = p.x() + W;
    const double bottom = p.y() + H;
    const double minW = m_minimum.width();
    const double minH = m_minimum.height();

    // A corner sets one horizontal and one vertical flag, so each axis is worked out separately.
    const bool dragsLeft = m_region == TopLeft || m_region == BottomLeft || m_region == Left;
    const bool dragsRight = m_region == TopRight || m_region == BottomRight || m_region == Right;
    const bool dragsTop = m_region == TopLeft || m_region == Top || m_region == TopRight;
    const bool dragsBottom = m_region == BottomRight || m_region == Bottom || m_region == BottomLeft;
    if (dragsLeft) {
        x = m.x();
        w = W - (m.x() - p.x());
        // At the minimum the opposite edge stays put. With x 100, width 400 and minimum 200, a
        // mouse at 350 would leave 150, so x becomes 500 - 200 = 300.
        if (w < minW) {
            x = right - minW;
            w = minW;
        }
    }
    if (dragsRight) {
        // The left edge is fixed here, so the width is simply the distance from it to the mouse.
        w = m.x() - p.x();
        if (w < minW)
            w = minW;
    }
    if (dragsTop) {
        y = m.y();
        h = H - (m.y() - p.y());
        if (h < minH) {
            y = bottom - minH;
            h = minH;
        }
    }
    if (dragsBottom) {
        h = m.y() - p.y();
        if (h < minH)
            h = minH;
    }

    // The area wins over the minimum size.
    if (x < 0) {
        // x is negative, so adding it shortens the width and keeps the right edge: x -20 with
        // width 420 becomes x 0 with width 400.
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    // This can go below the minimum: in an area 1920 wide, x 1800 with width 200 is cut to 120.
    if (x + w >= m_area.width())
        w = m_area.width() - x;
    if (y + h >= m_area.height())
        h = m_area.height() - y;
    return QRectF(x, y, w, h);
}

QPointF WindowFrameGeometry::limitItemPos(const QPointF& topLeft) const
{
    QPointF p = topLeft;
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < 0)
        p.setY(0);
    // The far edges are checked last and so decide if the rectangle is larger than the area. For
    // width 400 in an area of 1920, x 1700 becomes 1520.
    if (p.x() + m_size.width() > m_area.width())
        p.setX(m_area.width() - m_size.width());
    if (p.y() + m_size.height() > m_area.height())
        p.setY(m_area.height() - m_size.height());
    return p;
}

} // namespace krelay
