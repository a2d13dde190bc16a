/*
 * Bundles a gamut's points with the colour and line width for drawing them; a new object is white
 * with width 1. The mutable trianglePoint() lets callers edit the points in place, while
 * setTrianglePoint() replaces positions and luminances together.
 */
#pragma once

#include "GamutTrianglePoint.h"

// A gamut triangle with its drawing colour and line width.
class GamutColorTriangle
{
public:
    struct Rgb
    {
        int r = 255;
        int g = 255;
        int b = 255;
    };

    Rgb foreColor() const { return m_foreColor; }
    void setForeColor(int r, int g, int b) { m_foreColor = Rgb{r, g, b}; }
    int trigleLineWidth() const { return m_trigleLineWidth; }
    void setTrigleLineWidth(int width) { m_trigleLineWidth = width; }
    GamutTrianglePoint& trianglePoint() { return m_trianglePoint; }
    const GamutTrianglePoint& trianglePoint() const { return m_trianglePoint; }
    void setTrianglePoint(const GamutTrianglePoint& point) { m_trianglePoint = point; }

private:
    GamutTrianglePoint m_trianglePoint;
    Rgb m_foreColor;
    int m_trigleLineWidth = 1;
};
