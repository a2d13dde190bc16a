#pragma once

#include "ChromaPoint.h"
#include "ChromaSegment.h"
#include "EdgeLine.h"
#include "PrimaryTriangle.h"

#include <vector>

// The common gamut of batch triangles: the triangle that lies inside every
// batch's triangle, per primary with the smallest luminance.
bool segmentStraddlesLine(const ChromaSegment& p, const ChromaSegment& q);
bool segmentsIntersect(const ChromaSegment& a, const ChromaSegment& b);
// (0, 0) with a console message for parallel or coincident lines.
ChromaPoint lineIntersection(const ChromaPoint& p1, const ChromaPoint& p2, const ChromaPoint& p3,
                             const ChromaPoint& p4);
double crossProductSnapped(const ChromaPoint& p, const ChromaPoint& q);
PrimaryTriangle intersectTriangles(const PrimaryTriangle& a, const PrimaryTriangle& b);
PrimaryTriangle commonTriangleOfList(const std::vector<PrimaryTriangle>& list);
bool isTriangleInRegions(const PrimaryTriangle& t);
ChromaPoint pointTowards(const ChromaPoint& a, const ChromaPoint& b, double t);
ChromaPoint intersectEdgeLines(const EdgeLine& l1, const EdgeLine& l2);
double minLumPerY(const PrimaryTriangle* triangles, int n, int primary);
PrimaryTriangle commonTriangleByEdgeLines(const std::vector<PrimaryTriangle>& list);
