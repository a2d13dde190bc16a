/*
 * Zoom and cell geometry as free functions that keep no state, so each result depends on the
 * arguments and the named constants alone. Zoom is held as a logarithmic level: scaleOf turns it
 * into a scale factor, and fitLevel goes back from a scale to a level. The rectangle from fitRect
 * suits fitLevel, which treats a zero-sized one as a case of its own.
 */
#include "MultiBatchViewMath.h"

#include <QRegion>

#include <algorithm>
#include <cmath>

namespace MultiBatchViewMath {

double scaleOf(double level)
{
    return std::exp(level / 50.0);
}

bool canZoomIn(double level)
{
    return level <= MaxZoomInLevel;
}

bool canZoomOut(double level)
{
    return level > MinZoomOutLevel;
}

// A level equal to the limit still takes a step, so the result can end up to one LevelStep past
// it.
double zoomInLevel(double level)
{
    return level > MaxZoomInLevel ? level : level + LevelStep;
}

double zoomOutLevel(double level)
{
    return level < MinZoomOutLevel ? level : level - LevelStep;
}

QRectF fitRect(const QList<QRectF>& itemSceneRects)
{
    if (itemSceneRects.isEmpty())
        return QRectF(0, 0, 0, 0);
    // Seeding from the first item rather than from 0 keeps the origin out of the bounds when no
    // item lies there.
    qreal left = itemSceneRects.first().left();
    qreal top = itemSceneRects.first().top();
    qreal right = itemSceneRects.first().right();
    qreal bottom = itemSceneRects.first().bottom();
    for (const QRectF& r : itemSceneRects) {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    left = std::max<qreal>(0, left - FitMargin);
    top = std::max<qreal>(0, top - FitMargin);
    right = std::min<qreal>(SceneExtent, right + FitMargin);
    bottom = std::min<qreal>(SceneExtent, bottom + FitMargin);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

double fitLevel(const QRectF& rect, double fittedScale)
{
    double s = 0.6;
    // The 0.4 floor also keeps log() away from zero.
    if (!(rect.width() == 0 && rect.height() == 0))
        s = std::max(0.4, std::fabs(fittedScale));
    return zoomOutLevel(50.0 * std::log(s));
}

QList<QRect> cellRects(int areaWidth, int areaHeight, int cabinetWidth, int cabinetHeight)
{
    areaWidth = std::max(1, areaWidth);
    areaHeight = std::max(1, areaHeight);
    cabinetWidth = std::max(0, cabinetWidth);
    cabinetHeight = std::max(0, cabinetHeight);
    // A remainder adds a narrower last column: width 100 with areas of 30 gives 4 columns, the
    // last 10 wide.
    const int columns = cabinetWidth / areaWidth + (cabinetWidth % areaWidth ? 1 : 0);
    const int rows = cabinetHeight / areaHeight + (cabinetHeight % areaHeight ? 1 : 0);
    QList<QRect> cells;
    cells.reserve(columns * rows);
    for (int r = 0; r < rows; ++r) {
        const int h = (r == rows - 1 && cabinetHeight % areaHeight) ? cabinetHeight % areaHeight : areaHeight;
        for (int c = 0; c < columns; ++c) {
            const int w = (c == columns - 1 && cabinetWidth % areaWidth) ? cabinetWidth % areaWidth : areaWidth;
            cells.append(QRect(CellOrigin + c * areaWidth, CellOrigin + r * areaHeight, w, h));
        }
    }
    return cells;
}

bool coversWhole(const QList<QRect>& rects, int width, int height)
{
    const QRect whole(0, 0, width, height);
    // Without this an empty target would count as covered, since nothing would be left after the
    // subtraction.
    if (whole.isEmpty())
        return false;
    QRegion covered;
    for (const QRect& r : rects)
        covered += r.intersected(whole);
    return (QRegion(whole) - covered).isEmpty();
}

} // namespace MultiBatchViewMath
