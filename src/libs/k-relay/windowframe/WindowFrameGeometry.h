#pragma once

#include "k-relay_export.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

namespace krelay {

// The border geometry of a frameless frame as a plain value: the eight border
// regions of a working rectangle, the region under a point and the rectangle
// a border drag gives inside a bounding area above a minimum size. The PIP
// layout view keeps one per window rectangle, so it needs no window.
class KRELAY_EXPORT WindowFrameGeometry
{
public:
    // Clockwise from the top-left corner; None is no border.
    enum Region { TopLeft = 0, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, None };
    static constexpr int DefaultBorder = 16;

    WindowFrameGeometry() = default;
    WindowFrameGeometry(const QSizeF& size, const QSizeF& area, const QSizeF& minimum)
        : m_size(size), m_area(area), m_minimum(minimum) {}

    void setItemPos(const QSizeF& size) { m_size = size; }
    void setItemSize(const QSizeF& area) { m_area = area; }
    void setItemMinSize(const QSizeF& minimum) { m_minimum = minimum; }
    QSizeF workingSize() const { return m_size; }
    QSizeF areaSize() const { return m_area; }
    QSizeF minimumSize() const { return m_minimum; }
    int border() const { return m_border; }
    void setBorder(int border) { m_border = border; }

    int getCursorRegion() const { return m_region; }
    void setCursorRegion(int region) { m_region = (region >= 0 && region <= None) ? region : int(None); }
    void resetCursorRegion() { m_region = None; }

    // Region rectangles centred on the edges, or lying just inside them.
    QRectF regionRect(int region) const;
    QRectF innerRegionRect(int region) const;
    static Qt::CursorShape regionCursor(int region);

    // The first region (lowest code) containing the point, edges included,
    // becomes current; None and Qt::SizeAllCursor when no region does.
    bool checkCursorRegion(const QPointF& point, Qt::CursorShape* cursor = nullptr);
    // The new rectangle for the current region, from the top-left corner and
    // the mouse point, both in the area's coordinates.
    QRectF calculateResizeRect(const QPointF& topLeft, const QPointF& mouse) const;
    // A top-left corner moved so that the working rectangle lies in the area.
    QPointF limitItemPos(const QPointF& topLeft) const;

private:
    QSizeF m_size;
    QSizeF m_area;
    QSizeF m_minimum;
    int m_border = DefaultBorder;
    int m_region = None;
};

} // namespace krelay
