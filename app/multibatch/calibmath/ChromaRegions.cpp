/*
 * Decides which primary colour a chromaticity belongs to, and whether points lie inside given
 * triangles. The region outlines are built once and then shared by reference, while each test
 * works on its own arguments and keeps no state. Polygon tests count edge crossings and triangle
 * tests compare areas, so the two treat borders differently. Classification and the check of a
 * whole set of primaries both rest on the polygon test.
 */
#include "ChromaRegions.h"

#include <cmath>

namespace {

struct Regions
{
    std::vector<ChromaPoint> red;
    std::vector<ChromaPoint> green;
    std::vector<ChromaPoint> blue;
};

const Regions& regions()
{
    // A function-local static is initialised once, on first use, even with several threads; the
    // references handed out stay valid until program exit.
    static const Regions r = [] {
        Regions out;
        out.red = {{0.33f, 0.33f}, {0.493f, 0.517f}, {0.744f, 0.262f}, {0.427f, 0.109f}};
        out.green = {{0.33f, 0.33f},   {0.493f, 0.517f}, {0.22f, 0.77f},   {0.118f, 0.83f},
                     {0.073f, 0.84f},  {0.026f, 0.794f}, {0.007f, 0.726f}, {0.004f, 0.598f},
                     {0.009f, 0.503f}, {0.028f, 0.361f}, {0.041f, 0.309f}};
        out.blue = {{0.33f, 0.33f},   {0.433f, 0.113f}, {0.179f, 0.001f}, {0.16f, 0.002f}, {0.151f, 0.007f},
                    {0.145f, 0.014f}, {0.123f, 0.043f}, {0.08f, 0.146f},  {0.041f, 0.291f}};
        return out;
    }();
    return r;
}

} // namespace

const std::vector<ChromaPoint>& redRegionPolygon()
{
    return regions().red;
}

const std::vector<ChromaPoint>& greenRegionPolygon()
{
    return regions().green;
}

const std::vector<ChromaPoint>& blueRegionPolygon()
{
    return regions().blue;
}

// Builds the outlines ahead of the first test; further calls have no effect, and the result is
// always true.
bool initChromaticityRegions()
{
    regions();
    return true;
}

bool isPointInPolygon(const ChromaPoint& p, std::vector<ChromaPoint> polygon, int n)
{
    // Three elements are required whatever n is, because the vertex checks read polygon[0] to
    // polygon[2].
    if (n < 1 || polygon.size() < 3 || static_cast<int>(polygon.size()) < n)
        return false;
    for (int i = 0; i < 3; ++i)
        if (p.x == polygon[i].x && p.y == polygon[i].y)
            return true;
    // Counts the edges crossed by a ray going right from p; an odd count means inside. For (0.6,
    // 0.3) in the red region only the edge from (0.493, 0.517) to (0.744, 0.262) counts, meeting
    // that height at x of about 0.707.
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        // The last of the n vertices joins back to the first, so outlines are stored without
        // repeating their start.
        const int j = i + 1 == n ? 0 : i + 1;
        const ChromaPoint& a = polygon[i];
        const ChromaPoint& b = polygon[j];
        // Horizontal edges are skipped, which also keeps the division below from having a zero
        // divisor.
        if (a.y == b.y)
            continue;
        // The lower end belongs to the edge and the upper end does not, so a ray through a vertex
        // where the outline keeps rising is counted once rather than twice.
        if (!((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)))
            continue;
        if (p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            ++crossings;
    }
    if (crossings % 2 == 1)
        return true;
    double nearest = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double dx = double(p.x) - polygon[i].x;
        const double dy = double(p.y) - polygon[i].y;
        nearest = std::fmin(nearest, std::sqrt(dx * dx + dy * dy));
    }
    return nearest < 1e-5;
}

// The order decides for points the outlines share: (0.33, 0.33) is a corner of all three and is
// reported as red.
PrimaryColor classifyChromaticity(const ChromaPoint& p)
{
    if (isPointInPolygon(p, redRegionPolygon(), 4))
        return PrimaryRed;
    if (isPointInPolygon(p, greenRegionPolygon(), 11))
        return PrimaryGreen;
    if (isPointInPolygon(p, blueRegionPolygon(), 9))
        return PrimaryBlue;
    return PrimaryUnknown;
}

double triangleArea(const ChromaPoint& a, const ChromaPoint& b, const ChromaPoint& c)
{
    const double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y, x2 = c.x, y2 = c.y;
    // The shoelace formula; the absolute value makes the order of the corners irrelevant.
    return std::fabs(x0 * y1 + x1 * y2 + x2 * y0 - x1 * y0 - y1 * x2 - x0 * y2) * 0.5;
}

bool isPointInTriangle(const ChromaPoint& p, const std::vector<ChromaPoint>& t)
{
    if (t.size() < 3)
        return false;
    const double whole = triangleArea(t[0], t[1], t[2]);
    // The three triangles from p to the sides fill the whole exactly when p is inside or on the
    // border, and exceed it otherwise. For corners (0, 0), (1, 0), (0, 1) the point (1, 1) gives
    // 1.5 against 0.5. The tolerance absorbs rounding.
    const double parts = triangleArea(p, t[0], t[1]) + triangleArea(p, t[1], t[2]) + triangleArea(p, t[2], t[0]);
    return std::fabs(whole - parts) < 0.0001;
}

bool isTriangleInsideTriangle(const GamutColorTriangle& outer, const GamutColorTriangle& inner, int mode)
{
    const std::vector<ChromaPoint> tri = outer.trianglePoint().toArray();
    const GamutTrianglePoint& in = inner.trianglePoint();
    switch (mode) {
    case 0:
        return isPointInTriangle(in.redPos(), tri);
    case 1:
        return isPointInTriangle(in.greenPos(), tri);
    case 2:
        return isPointInTriangle(in.bluePos(), tri);
    // Testing the corners is enough, because a triangle is convex and so contains everything
    // between them.
    case 3:
        return isPointInTriangle(in.redPos(), tri) && isPointInTriangle(in.greenPos(), tri)
               && isPointInTriangle(in.bluePos(), tri);
    // Any other mode passes without a test.
    default:
        return true;
    }
}

void checkPrimariesInRegions(double redX, double redY, double greenX, double greenY, double blueX, double blueY,
                             bool& allInside, std::map<int, bool>& inside)
{
    allInside = true;
    inside.clear();
    // All three keys are always present afterwards, so callers can look each one up, and entries
    // from an earlier call are gone.
    inside[PrimaryRed] = inside[PrimaryGreen] = inside[PrimaryBlue] = true;
    const struct
    {
        int color;
        ChromaPoint p;
        const std::vector<ChromaPoint>& region;
        int n;
    } tests[] = {{PrimaryRed, {float(redX), float(redY)}, redRegionPolygon(), 4},
                 {PrimaryGreen, {float(greenX), float(greenY)}, greenRegionPolygon(), 11},
                 {PrimaryBlue, {float(blueX), float(blueY)}, blueRegionPolygon(), 6}};
    for (const auto& t : tests)
        if (!isPointInPolygon(t.p, t.region, t.n)) {
            allInside = false;
            inside[t.color] = false;
        }
}
