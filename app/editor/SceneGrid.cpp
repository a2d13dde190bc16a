/*
 * Decides whether a grid is coarse enough to show, and draws the part of it that is exposed: the
 * rectangle is clipped to 0..extent, then turned into a range of line indices for each axis.
 */
#include "SceneGrid.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace SceneGrid {

bool visibleAtScale(int cellWidth, int cellHeight, double scale)
{
    return cellWidth * scale >= 5.0 && cellHeight * scale >= 5.0;
}

void draw(QPainter* painter, const QRectF& rect, const QColor& color, int extent, int cellWidth, int cellHeight)
{
    if (cellWidth < 1 || cellHeight < 1)
        return;
    QPen pen(color);
    // Width 0 makes the pen cosmetic: one pixel at any zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    // Only the lines that cross the exposed rectangle: at step 1 the whole
    // grid would be 60,000 lines per repaint.
    const double top = std::max(0.0, rect.top());
    const double bottom = std::min(double(extent), rect.bottom());
    const double left = std::max(0.0, rect.left());
    const double right = std::min(double(extent), rect.right());
    if (top > bottom || left > right)
        return;
    // The index equal to this count is not drawn: extent 100 with cells of 10 gives lines at 0 to
    // 90.
    const int columns = extent / cellWidth;
    // With cells of 10 and an exposed span of 25 to 47, ceil(2.5) and floor(4.7) give columns 3
    // and 4, at x 30 and 40.
    const int firstColumn = std::max(0, int(std::ceil(left / cellWidth)));
    const int lastColumn = std::min(columns - 1, int(std::floor(right / cellWidth)));
    for (int i = firstColumn; i <= lastColumn; ++i) {
        const double x = double(i) * cellWidth;
        painter->drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    const int rows = extent / cellHeight;
    const int firstRow = std::max(0, int(std::ceil(top / cellHeight)));
    const int lastRow = std::min(rows - 1, int(std::floor(bottom / cellHeight)));
    for (int j = firstRow; j <= lastRow; ++j) {
        const double y = double(j) * cellHeight;
        painter->drawLine(QPointF(left, y), QPointF(right, y));
    }
}

} // namespace SceneGrid
