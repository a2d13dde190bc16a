#pragma once

#include <QList>
#include <QRect>
#include <QRectF>

// The arithmetic of the multi-batch screen page, apart from its widgets:
// zoom levels (the scale shown is e^(L/50)), zoom to fit, the cell grid of
// the detail view and the coverage of a cabinet by its areas.
namespace MultiBatchViewMath {

constexpr double MaxZoomInLevel = 80; // a step in is refused above this
constexpr double MinZoomOutLevel = -60; // a step out is refused below this
constexpr double LevelStep = 2;
constexpr int FitMargin = 200;
constexpr int SceneExtent = 30000;
constexpr int CellOrigin = 50;

double scaleOf(double level);
// The level after one step; unchanged past the limits.
double zoomInLevel(double level);
double zoomOutLevel(double level);
bool canZoomIn(double level);
bool canZoomOut(double level);
// Items' scene rectangles widened by the margin and kept inside the scene;
// (0, 0, 0, 0) without items.
QRectF fitRect(const QList<QRectF>& itemSceneRects);
// The level zoom to fit ends on, for the view's fitted horizontal scale:
// at least 0.4, 0.6 for an empty rectangle, then one step out.
double fitLevel(const QRectF& rect, double fittedScale);
// Cells row by row, left to right, from (50, 50); the last column and row
// take the remainders. Sizes below 1 count as 1, so a grid always ends.
QList<QRect> cellRects(int areaWidth, int areaHeight, int cabinetWidth, int cabinetHeight);
// Whether the union of the rectangles covers the whole rectangle (0, 0,
// width, height); overlapping areas are counted once.
bool coversWhole(const QList<QRect>& rects, int width, int height);

} // namespace MultiBatchViewMath
