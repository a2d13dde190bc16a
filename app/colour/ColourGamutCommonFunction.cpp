/*
 * Geometry checks on pairs of chromaticity triangles, and the freeing of record lists. Both checks
 * first make sure that all four CIE values are present, because the small helpers here dereference
 * them untested, and reject a flat gamut before the calibmath functions see it. No state is kept
 * between calls.
 */
#include "ColourGamutCommonFunction.h"

#include "AddColorRestoreInfo.h"
#include "CIEValue.h"
#include "RGBCIE.h"
#include "calibmath/ChromaRegions.h"
#include "calibmath/GamutColorTriangle.h"

#include <cmath>

namespace {
// Below this the triangle is taken as a line or a point.
constexpr double MinimumTriangleArea = 1e-6;

bool complete(const RGBCIE* set)
{
    return set && set->getRLed() && set->getGLed() && set->getBLed() && set->getWLed();
}

ChromaPoint pointOf(const CIEValue* value)
{
    return ChromaPoint{float(value->Cx()), float(value->Cy())};
}

GamutColorTriangle triangleOf(const RGBCIE* set)
{
    GamutTrianglePoint points;
    points.setRedPos(pointOf(set->getRLed()));
    points.setGreenPos(pointOf(set->getGLed()));
    points.setBluePos(pointOf(set->getBLed()));
    GamutColorTriangle triangle;
    triangle.setTrianglePoint(points);
    return triangle;
}

bool degenerate(const RGBCIE* set)
{
    const double area = triangleArea(pointOf(set->getRLed()), pointOf(set->getGLed()), pointOf(set->getBLed()));
    // A NaN area compares false with the limit and would pass as a usable triangle, hence the
    // separate finiteness test.
    return !std::isfinite(area) || area < MinimumTriangleArea;
}
} // namespace

ColourGamutCommonFunction::ColourGamutCommonFunction(QObject* parent)
    : QObject(parent)
{
}

bool ColourGamutCommonFunction::isTargetInsideOriginal(const RGBCIE* original, const RGBCIE* target, int mode)
{
    // Completeness comes before the mode, so a missing set answers false even for a mode that
    // tests nothing.
    if (!complete(original) || !complete(target))
        return false;
    if (mode < RedCorner || mode > AllCorners)
        return true;
    if (degenerate(original))
        return false;
    return isTriangleInsideTriangle(triangleOf(original), triangleOf(target), mode);
}

bool ColourGamutCommonFunction::isWhiteInsideGamut(const RGBCIE* set)
{
    if (!complete(set) || degenerate(set))
        return false;
    const std::vector<ChromaPoint> polygon{pointOf(set->getRLed()), pointOf(set->getGLed()), pointOf(set->getBLed())};
    return isPointInPolygon(pointOf(set->getWLed()), polygon, 3);
}

// The list arrives by value: the caller's own list still holds the freed pointers and has to be
// cleared or overwritten.
QList<AddColorRestoreInfo*> ColourGamutCommonFunction::deleteAll(QList<AddColorRestoreInfo*> records)
{
    while (!records.isEmpty())
        delete records.takeFirst();
    return {};
}
