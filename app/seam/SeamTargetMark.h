#pragma once

#include <QPointF>

// One mark of a target seam on the test pattern: four numbers, twelve
// points of its strokes and the pen flag. Marks are kept by value and a
// list takes a mark only once: equality compares the numbers relatively
// (qFuzzyCompare), the points with an absolute limit of 1e-12, and ignores
// the flag.
struct SeamTargetMark
{
    double numbers[4] = {0, 0, 0, 0};
    QPointF points[12];
    bool flag = false;

    bool operator==(const SeamTargetMark& other) const;
    bool operator!=(const SeamTargetMark& other) const { return !(*this == other); }
};
