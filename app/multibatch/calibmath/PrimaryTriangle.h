#pragma once

#include "ColorSample.h"

#include <string>

// A gamut triangle of three primaries. The fields stand red, blue, green;
// the constructor takes red, green, blue.
struct PrimaryTriangle
{
    PrimaryTriangle() = default;
    PrimaryTriangle(const ColorSample& r, const ColorSample& g, const ColorSample& b, const std::string& n = {})
        : red(r), blue(b), green(g), name(n)
    {
    }

    ColorSample red;
    ColorSample blue;
    ColorSample green;
    std::string name;
};
