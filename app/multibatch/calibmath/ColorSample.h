#pragma once

#include "PrimaryColor.h"

// One primary of a gamut: its kind, luminance and CIE 1931 chromaticity.
struct ColorSample
{
    ColorSample() = default;
    ColorSample(PrimaryColor c, double l, double px, double py) : color(c), lum(l), x(px), y(py) {}

    PrimaryColor color;
    double lum = 0;
    double x = 0;
    double y = 0;

    bool operator==(const ColorSample& o) const
    {
        return int(color) == int(o.color) && lum == o.lum && x == o.x && y == o.y;
    }
};
