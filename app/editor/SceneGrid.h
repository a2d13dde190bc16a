#pragma once

class QColor;
class QPainter;
class QRectF;

// The move grid drawn behind a screen's items: a line every cell width and
// height over the canvas and a margin, only where the exposed rectangle is.
namespace SceneGrid {

// Whether the grid is drawn at a view scale: its cells are at least five
// pixels wide and high.
bool visibleAtScale(int cellWidth, int cellHeight, double scale);
// Draws the grid lines that cross `rect` over [0, extent] in both axes;
// nothing for a cell narrower than 1.
void draw(QPainter* painter, const QRectF& rect, const QColor& color, int extent, int cellWidth, int cellHeight);

} // namespace SceneGrid
