#pragma once

#include "ChromaPoint.h"
#include "GamutColorTriangle.h"
#include "PrimaryColor.h"

#include <map>
#include <vector>

// The three fixed regions of the chromaticity diagram that tell a red, a
// green and a blue primary apart, and the triangle tests on (x, y).
const std::vector<ChromaPoint>& redRegionPolygon();
const std::vector<ChromaPoint>& greenRegionPolygon();
const std::vector<ChromaPoint>& blueRegionPolygon();

// Inside by crossings, or at (within 1e-5 of) one of the first three corners.
bool isPointInPolygon(const ChromaPoint& p, std::vector<ChromaPoint> polygon, int n);
PrimaryColor classifyChromaticity(const ChromaPoint& p);
double triangleArea(const ChromaPoint& a, const ChromaPoint& b, const ChromaPoint& c);
bool isPointInTriangle(const ChromaPoint& p, const std::vector<ChromaPoint>& triangle);
// Modes 0-2 test one corner of the inner triangle, 3 all of them, others pass.
bool isTriangleInsideTriangle(const GamutColorTriangle& outer, const GamutColorTriangle& inner, int mode);
// The regions are function-local statics, filled on first use.
bool initChromaticityRegions();
// Blue is tested against its first six corners only, as the panels always did.
void checkPrimariesInRegions(double redX, double redY, double greenX, double greenY, double blueX, double blueY,
                             bool& allInside, std::map<int, bool>& inside);
