#pragma once

// A CIE 1931 chromaticity as the calibration routines take it: two 32-bit floats.
struct ChromaPointF
{
    float x = 0.0f;
    float y = 0.0f;
};
