#pragma once

// One CIE 1931 chromaticity.
struct ChromaPoint
{
    float x = 0;
    float y = 0;
};
