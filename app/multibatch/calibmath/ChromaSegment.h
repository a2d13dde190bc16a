#pragma once

#include "ChromaPoint.h"

// A segment between two chromaticities.
struct ChromaSegment
{
    ChromaPoint p0;
    ChromaPoint p1;
};
