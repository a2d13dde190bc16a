#include "CommonGamut.h"

#include "ChromaRegions.h"

#include <cmath>
#include <iostream>

namespace {

constexpr double Snap = 0.00001;

const char* const CoincidentVertical = "Kwen:ColorManager--两条直线互相重合，且平行于Y轴，无法计算交点";
const char* const ParallelVertical = "Kwen:ColorManager--两条直线互相平行，且平行于Y轴，无法计算交点";
const char* const ParallelOrCoincident = ":Kwen:ColorManager--两条直线平行或重合，无法计算交点";

ChromaPoint toPoint(const ColorSample& s)
{
    return ChromaPoint{float(s.x), float(s.y)};
}

// Height of the line through q with the slope of qr at p.x, minus p.y.
double heightAt(const ColorSample& p, const ColorSample& q, const ColorSample& r)
{
    return (p.x - q.x) * (q.y - r.y) / (q.x - r.x) + q.y - p.y;
}

bool beyondPositive(double d, double s)
{
    return (d >= 0 && s >= 0) || (d < 0 && s < 0);
}

bool beyondNegative(double d, double s)
{
    return (d >= 0 && s <= 0) || (d < 0 && s > 0);
}

// The crossing of segment a1a2 with b1b2, when they cross.
bool crossing(const ColorSample& a1, const ColorSample& a2, const ColorSample& b1, const ColorSample& b2,
              ColorSample* out)
{
    const ChromaPoint pa1 = toPoint(a1), pa2 = toPoint(a2), pb1 = toPoint(b1), pb2 = toPoint(b2);
    if (!segmentsIntersect({pa1, pa2}, {pb1, pb2}))
        return false;
    const ChromaPoint p = lineIntersection(pa1, pa2, pb1, pb2);
    out->x = p.x;
    out->y = p.y;
    return true;
}

ColorSample vertexAt(const ColorSample& from)
{
    ColorSample s;
    s.x = from.x;
    s.y = from.y;
    return s;
}

} // namespace

bool segmentStraddlesLine(const ChromaSegment& p, const ChromaSegment& q)
{
    const ChromaPoint qs[2] = {q.p0, q.p1};
    double c[2];
    for (int k = 0; k < 2; ++k) {
        c[k] = (double(qs[k].x) - p.p1.x) * (double(p.p0.y) - p.p1.y)
               - (double(qs[k].y) - p.p1.y) * (double(p.p0.x) - p.p1.x);
        if (std::fabs(c[k]) < Snap)
            c[k] = 0;
    }
    return c[0] * c[1] <= Snap;
}

bool segmentsIntersect(const ChromaSegment& a, const ChromaSegment& b)
{
    return segmentStraddlesLine(a, b) && segmentStraddlesLine(b, a);
}

ChromaPoint lineIntersection(const ChromaPoint& p1, const ChromaPoint& p2, const ChromaPoint& p3,
                             const ChromaPoint& p4)
{
    if (p1.x == p2.x) {
        if (p3.x == p4.x) {
            std::cout << (p1.x == p3.x ? CoincidentVertical : ParallelVertical) << std::endl;
            return ChromaPoint{};
        }
        return ChromaPoint{p1.x, p3.y + (p1.x - p3.x) * (p3.y - p4.y) / (p3.x - p4.x)};
    }
    const float k1 = (p2.y - p1.y) / (p2.x - p1.x);
    if (p3.x == p4.x)
        return ChromaPoint{p3.x, k1 * (p3.x - p1.x) + p1.y};
    const float k2 = (p4.y - p3.y) / (p4.x - p3.x);
    if (k1 == k2) {
        std::cout << ParallelOrCoincident << std::endl;
        return ChromaPoint{};
    }
    const float x = ((p1.x * k1 - p3.x * k2) - p1.y + p3.y) / (k1 - k2);
    const float y = (x * k1 - p1.x * k1) + p1.y;
    return ChromaPoint{x, y};
}

double crossProductSnapped(const ChromaPoint& p, const ChromaPoint& q)
{
    const double v = double(p.x) * q.y - double(q.x) * p.y;
    return std::fabs(v) < Snap ? 0.0 : v;
}

PrimaryTriangle intersectTriangles(const PrimaryTriangle& a, const PrimaryTriangle& b)
{
    const ColorSample &Ar = a.red, &Ag = a.green, &Ab = a.blue;
    const ColorSample &Br = b.red, &Bg = b.green, &Bb = b.blue;
    ColorSample red, green, blue;

    // Green.
    const bool gBeyondGb = beyondNegative(Bg.x - Bb.x, heightAt(Ag, Bg, Bb));
    const bool gBeyondGr = beyondPositive(Bg.x - Br.x, heightAt(Ag, Bg, Br));
    if (!gBeyondGb && !gBeyondGr)
        green = vertexAt(Ag);
    else if (gBeyondGr && !gBeyondGb) {
        if (!crossing(Ag, Ab, Bg, Br, &green) && !crossing(Ag, Ab, Bg, Bb, &green))
            green = vertexAt(Bg);
    } else if (gBeyondGb && !gBeyondGr) {
        if (!crossing(Ag, Ar, Bg, Bb, &green) && !crossing(Ag, Ar, Bg, Br, &green))
            green = vertexAt(Bg);
    } else {
        green = vertexAt(Bg);
    }

    // Red.
    const bool rBeyondRg = beyondPositive(Bg.x - Br.x, heightAt(Ar, Bg, Br));
    const bool rBeyondRb = heightAt(Ar, Br, Bb) > 0;
    if (!rBeyondRg && !rBeyondRb)
        red = vertexAt(Ar);
    else if (rBeyondRg && !rBeyondRb) {
        if (!crossing(Ar, Ab, Bg, Br, &red) && !crossing(Ar, Ab, Bb, Br, &red))
            red = vertexAt(Br);
    } else if (rBeyondRb && !rBeyondRg) {
        if (!crossing(Ag, Ar, Bb, Br, &red))
            red = vertexAt(Br);
    } else {
        red = vertexAt(Br);
    }

    // Blue.
    const bool bBeyondBg = beyondNegative(Bg.x - Bb.x, heightAt(Ab, Bg, Bb));
    const bool bBeyondBr = heightAt(Ab, Bb, Br) > 0;
    if (!bBeyondBg && !bBeyondBr)
        blue = vertexAt(Ab);
    else if (bBeyondBg && !bBeyondBr) {
        if (!crossing(Ab, Ar, Bg, Bb, &blue) && !crossing(Ab, Ar, Bg, Br, &blue))
            blue = vertexAt(Bb);
    } else if (bBeyondBr && !bBeyondBg) {
        if (!crossing(Ab, Ag, Bb, Br, &blue))
            blue = vertexAt(Bb);
    } else {
        blue = vertexAt(Bb);
    }

    red.color = PrimaryRed;
    green.color = PrimaryGreen;
    blue.color = PrimaryBlue;
    red.lum = std::fmin(Ar.lum, Br.lum);
    green.lum = std::fmin(Ag.lum, Bg.lum);
    blue.lum = std::fmin(Ab.lum, Bb.lum);
    return PrimaryTriangle(red, green, blue);
}

PrimaryTriangle commonTriangleOfList(const std::vector<PrimaryTriangle>& list)
{
    if (list.empty())
        return PrimaryTriangle();
    PrimaryTriangle result = list.front();
    for (const PrimaryTriangle& t : list)
        result = intersectTriangles(result, t);
    result.name.clear();
    return result;
}

bool isTriangleInRegions(const PrimaryTriangle& t)
{
    return int(classifyChromaticity(toPoint(t.red))) == PrimaryRed
           && int(classifyChromaticity(toPoint(t.green))) == PrimaryGreen
           && int(classifyChromaticity(toPoint(t.blue))) == PrimaryBlue;
}

ChromaPoint pointTowards(const ChromaPoint& a, const ChromaPoint& b, double t)
{
    ChromaPoint out;
    if (a.x == b.x && a.y == b.y)
        return out;
    if (a.x == b.x) {
        out.x = b.x;
        out.y = float(b.y + (a.y > b.y ? 1 : -1) * t * std::fabs(double(a.y) - b.y));
        return out;
    }
    out.x = float(b.x + (a.x > b.x ? 1 : -1) * t * std::fabs(double(a.x) - b.x));
    if (a.y == b.y) {
        out.y = a.y;
        return out;
    }
    const double k = (double(a.y) - b.y) / (double(a.x) - b.x);
    out.y = float(b.y + k * (double(out.x) - b.x));
    return out;
}

ChromaPoint intersectEdgeLines(const EdgeLine& l1, const EdgeLine& l2)
{
    if (l1.vertical && l2.vertical) {
        std::cout << (l1.b == l2.b ? CoincidentVertical : ParallelVertical) << std::endl;
        return ChromaPoint{};
    }
    if (l1.vertical)
        return ChromaPoint{float(l1.b), float(l2.k * l1.b + l2.b)};
    if (l2.vertical)
        return ChromaPoint{float(l2.b), float(l1.k * l2.b + l1.b)};
    if (l1.k == l2.k) {
        std::cout << ParallelOrCoincident << std::endl;
        return ChromaPoint{};
    }
    return ChromaPoint{float((l2.b - l1.b) / (l1.k - l2.k)), float((l1.b * l2.k - l2.b * l1.k) / (l2.k - l1.k))};
}

namespace {

const ColorSample& sampleOf(const PrimaryTriangle& t, int primary)
{
    return primary == PrimaryGreen ? t.green : primary == PrimaryBlue ? t.blue : t.red;
}

EdgeLine edgeThrough(const ColorSample& from, const ColorSample& to, const ColorSample& anchor)
{
    EdgeLine e;
    if (from.x == to.x) {
        e.vertical = true;
        e.b = anchor.x;
        return e;
    }
    e.k = (from.y - to.y) / (from.x - to.x);
    e.b = anchor.y - anchor.x * e.k;
    return e;
}

} // namespace

double minLumPerY(const PrimaryTriangle* triangles, int n, int primary)
{
    double best = 0;
    for (int i = 0; i < n; ++i) {
        const ColorSample& s = sampleOf(triangles[i], primary);
        const double v = s.lum / s.y;
        if (i == 0 || v < best)
            best = v;
    }
    return best;
}

PrimaryTriangle commonTriangleByEdgeLines(const std::vector<PrimaryTriangle>& list)
{
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return PrimaryTriangle();
    std::vector<EdgeLine> e1, e2, e3;
    for (const PrimaryTriangle& t : list) {
        e1.push_back(edgeThrough(t.green, t.blue, t.blue));
        e2.push_back(edgeThrough(t.green, t.red, t.red));
        e3.push_back(edgeThrough(t.red, t.blue, t.blue));
    }
    auto candidates = [n](const std::vector<EdgeLine>& a, const std::vector<EdgeLine>& b) {
        std::vector<ChromaPoint> out;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                out.push_back(intersectEdgeLines(a[i], b[j]));
        return out;
    };
    auto pass = [](std::vector<ChromaPoint>& v, bool (*swapWhen)(const ChromaPoint&, const ChromaPoint&)) {
        for (size_t i = 0; i + 1 < v.size(); ++i)
            if (swapWhen(v[i], v[i + 1]))
                std::swap(v[i], v[i + 1]);
    };
    std::vector<ChromaPoint> g = candidates(e1, e2);
    pass(g, [](const ChromaPoint& a, const ChromaPoint& b) { return a.y < b.y; });
    std::vector<ChromaPoint> bl = candidates(e1, e3);
    pass(bl, [](const ChromaPoint& a, const ChromaPoint& b) { return b.x < a.x; });
    pass(bl, [](const ChromaPoint& a, const ChromaPoint& b) { return b.y < a.y; });
    std::vector<ChromaPoint> r = candidates(e3, e2);
    pass(r, [](const ChromaPoint& a, const ChromaPoint& b) { return a.x < b.x; });

    const ChromaPoint gv = g.back(), bv = bl.back(), rv = r.back();
    ColorSample red(PrimaryRed, minLumPerY(list.data(), n, PrimaryRed) * rv.y, rv.x, rv.y);
    ColorSample green(PrimaryGreen, minLumPerY(list.data(), n, PrimaryGreen) * gv.y, gv.x, gv.y);
    ColorSample blue(PrimaryBlue, minLumPerY(list.data(), n, PrimaryBlue) * bv.y, bv.x, bv.y);
    return PrimaryTriangle(red, green, blue);
}
