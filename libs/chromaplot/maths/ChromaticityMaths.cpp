/*
 * Sorts chromaticities into colour regions, tests points against polygons and triangles, and
 * converts between primaries and their white. The three region polygons are the only shared state:
 * they are filled while the program loads and only read afterwards by classifyChromaticity.
 * Geometry takes float points but computes in double, which keeps rounding well below the
 * tolerances used.
 */
#include "ChromaticityMaths.h"

#include <algorithm>
#include <cmath>

namespace chromamaths {

namespace {

// These must stay above regionsReady: variables of one file are initialised from top to bottom,
// and the fill needs vectors that already exist.
std::vector<ChromaPointF> redRegionPolygon;
std::vector<ChromaPointF> greenRegionPolygon;
std::vector<ChromaPointF> blueRegionPolygon;

// The regions exist before any caller can classify a point.
[[maybe_unused]] const bool regionsReady = initChromaticityRegions();

// Expands along the first row.
double det3(const double m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace

bool initChromaticityRegions()
{
    // A repeated call leaves the filled polygons as they are.
    if (!redRegionPolygon.empty())
        return true;
    // All three outlines start at (0.33, 0.33), and red and green share the edge from there to
    // (0.493, 0.517). The corner counts 4, 11 and 9 are repeated in classifyChromaticity and must
    // change along with these lists.
    redRegionPolygon = {{0.33f, 0.33f}, {0.493f, 0.517f}, {0.744f, 0.262f}, {0.427f, 0.109f}};
    greenRegionPolygon = {{0.33f, 0.33f}, {0.493f, 0.517f}, {0.22f, 0.77f}, {0.118f, 0.83f},
                          {0.073f, 0.84f}, {0.026f, 0.794f}, {0.007f, 0.726f}, {0.004f, 0.598f},
                          {0.009f, 0.503f}, {0.028f, 0.361f}, {0.041f, 0.309f}};
    blueRegionPolygon = {{0.33f, 0.33f}, {0.433f, 0.113f}, {0.179f, 0.001f}, {0.16f, 0.002f},
                         {0.151f, 0.007f}, {0.145f, 0.014f}, {0.123f, 0.043f}, {0.08f, 0.146f},
                         {0.041f, 0.291f}};
    return true;
}

// The shared corner (0.33, 0.33) matches every region exactly, so the test order makes it red.
int classifyChromaticity(ChromaPointF point)
{
    if (isPointInPolygon(point, redRegionPolygon, 4))
        return RegionRed;
    if (isPointInPolygon(point, greenRegionPolygon, 11))
        return RegionGreen;
    if (isPointInPolygon(point, blueRegionPolygon, 9))
        return RegionBlue;
    return RegionNone;
}

bool isPointInPolygon(ChromaPointF p, const std::vector<ChromaPointF>& c, int n)
{
    // A count larger than the list is cut down, so the loops cannot read past its end.
    n = std::min<int>(n, static_cast<int>(c.size()));
    if (n < 1)
        return false;
    const int near = std::min(n, 3);
    for (int i = 0; i < near; ++i) {
        if (p.x == c[i].x && p.y == c[i].y)
            return true;
    }
    // Counts the edges crossed by a ray running from the point towards larger x; an odd number
    // means inside. For (0.64, 0.33) in the red region, only the edge at x of about 0.677 lies to
    // the right, so the point is inside.
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        const double yi = c[i].y, yj = c[j].y, xi = c[i].x, xj = c[j].x;
        // A horizontal edge would divide by zero below, and the ray's count does not need it.
        if (yi == yj)
            continue;
        // Each edge includes its lower end but not its upper one, so a ray through a corner does
        // not count the same passage twice.
        if (!((yi <= p.y && p.y < yj) || (yj <= p.y && p.y < yi)))
            continue;
        if (p.x < xi + (p.y - yi) * (xj - xi) / (yj - yi))
            inside = !inside;
    }
    if (inside)
        return true;
    double nearest = INFINITY;
    for (int i = 0; i < near; ++i)
        nearest = std::min(nearest, std::hypot(double(p.x) - c[i].x, double(p.y) - c[i].y));
    return nearest < 0.00001;
}

// Shoelace formula; the absolute value makes the result independent of the order of the corners.
double triangleArea(ChromaPointF a, ChromaPointF b, ChromaPointF c)
{
    const double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y, x2 = c.x, y2 = c.y;
    return std::fabs(x0 * y1 + x1 * y2 + x2 * y0 - x1 * y0 - y1 * x2 - x0 * y2) * 0.5;
}

bool isPointInTriangle(ChromaPointF p, const std::vector<ChromaPointF>& t)
{
    if (t.size() < 3)
        return false;
    // For a point outside, the parts overlap beyond the triangle and add up to more than the
    // whole. Just past an edge of length 0.5 the excess is 0.5 times the distance, so points up to
    // about 0.0002 outside still pass.
    const double whole = triangleArea(t[0], t[1], t[2]);
    const double parts = triangleArea(p, t[0], t[1]) + triangleArea(p, t[1], t[2]) + triangleArea(p, t[2], t[0]);
    return std::fabs(whole - parts) < 0.0001;
}

void mixPrimariesToWhite(double rL, double rx, double ry, double gL, double gx, double gy,
                         double bL, double bx, double by, double* wL, double* wx, double* wy)
{
    // Luminance divided by y is the sum X + Y + Z of a primary, so no y may be zero. Luminances
    // 0.2126, 0.7152 and 0.0722 at (0.64, 0.33), (0.3, 0.6) and (0.15, 0.06) mix to about (0.3127,
    // 0.3290).
    const double q1 = rL / ry, q2 = gL / gy, q3 = bL / by;
    const double X = rx * q1 + gx * q2 + bx * q3;
    const double Y = rL + gL + bL;
    const double Z = q1 * (1 - rx - ry) + q2 * (1 - gx - gy) + q3 * (1 - bx - by);
    *wL = Y;
    *wx = X / (X + Y + Z);
    *wy = Y / (X + Y + Z);
}

void calcPrimaryLuminances(double* rL, double rx, double ry, double* gL, double gx, double gy,
                           double* bL, double bx, double by, double wL, double wx, double wy)
{
    // The white's X and Z from its luminance and chromaticity (2 x 2 Cramer).
    const double d = (1 - wx) * wy - (-wx) * wy;
    const double xw = ((wx * wL) * wy - (-wx) * (wL - wy * wL)) / d;
    const double zw = ((1 - wx) * (wL - wy * wL) - (wx * wL) * wy) / d;

    // One column for each primary: its share of Y, X and Z per unit of luminance. The rows must
    // match the order of rhs.
    const double m[3][3] = {{1, 1, 1},
                            {rx / ry, gx / gy, bx / by},
                            {(1 - rx - ry) / ry, (1 - gx - gy) / gy, (1 - bx - by) / by}};
    const double rhs[3] = {wL, xw, zw};
    // Zero when the three primaries lie on one line, so they have to span a real triangle.
    const double d3 = det3(m);
    double out[3];
    // Cramer's rule: the white replaces one column at a time, and the ratio of determinants is
    // that primary's luminance.
    for (int column = 0; column < 3; ++column) {
        double replaced[3][3];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                replaced[r][c] = (c == column) ? rhs[r] : m[r][c];
        }
        out[column] = det3(replaced) / d3;
    }
    *rL = out[0];
    *gL = out[1];
    *bL = out[2];
}

double calcCctFromXy(float x, float y)
{
    // For (0.3127, 0.3290), n is about -0.115 and the result about 6510.
    const double n = (double(x) - 0.329) / (double(y) - 0.187);
    return 669 * std::pow(n, 4) - 779 * std::pow(n, 3) + 3660 * n * n - 7047 * n + 5652;
}

} // namespace chromamaths
