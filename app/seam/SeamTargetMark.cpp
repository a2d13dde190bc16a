/*
 * Settles whether two marks are equal, testing the numbers before the points and stopping at the
 * first difference.
 */
#include "SeamTargetMark.h"

#include <QtGlobal>

#include <cmath>

bool SeamTargetMark::operator==(const SeamTargetMark& other) const
{
    if (this == &other)
        return true;
    for (int i = 0; i < 4; ++i) {
        // Zero matches just zero, as the tolerance shrinks with the smaller magnitude.
        if (!qFuzzyCompare(numbers[i], other.numbers[i]))
            return false;
    }
    constexpr double limit = 1e-12;
    for (int i = 0; i < 12; ++i) {
        if (std::abs(points[i].x() - other.points[i].x()) > limit
            || std::abs(points[i].y() - other.points[i].y()) > limit)
            return false;
    }
    return true;
}
