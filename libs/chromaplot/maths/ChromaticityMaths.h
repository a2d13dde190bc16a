#pragma once

// The plane geometry and colorimetry on CIE 1931 (x, y) that the chromaticity
// diagram needs: the three colour regions that tell a red, a green and a blue
// primary apart, the polygon and triangle tests, the additive mix of three
// primaries and its inverse, and the polynomial correlated colour temperature.
// Pure functions; the regions are filled once during static initialisation.

#include "ChromaPointF.h"

#include <vector>

namespace chromamaths {

// Colour regions, in the order classifyChromaticity tests them.
enum ChromaRegion { RegionRed = 0, RegionGreen = 1, RegionBlue = 2, RegionNone = 3 };

// Fills the three region polygons; returns true. Run once at load time.
bool initChromaticityRegions();

// 0 red, 1 green, 2 blue, 3 none (red tested first, where regions overlap).
int classifyChromaticity(ChromaPointF point);

// Inside by crossings, or within 1e-5 of one of the first three corners.
bool isPointInPolygon(ChromaPointF point, const std::vector<ChromaPointF>& corners, int count);

double triangleArea(ChromaPointF a, ChromaPointF b, ChromaPointF c);

// The three part areas add up to the triangle's within 0.0001 (edges count as inside).
bool isPointInTriangle(ChromaPointF point, const std::vector<ChromaPointF>& triangle);

// Luminance and chromaticity of the additive mix of three primaries.
void mixPrimariesToWhite(double rL, double rx, double ry, double gL, double gx, double gy,
                         double bL, double bx, double by, double* wL, double* wx, double* wy);

// Luminances the three primaries need to mix to the white (wL, wx, wy);
// negative when the white lies outside their triangle.
void calcPrimaryLuminances(double* rL, double rx, double ry, double* gL, double gx, double gy,
                           double* bL, double bx, double by, double wL, double wx, double wy);

// Polynomial approximation of the correlated colour temperature in kelvin;
// not finite at y = 0.187.
double calcCctFromXy(float x, float y);

} // namespace chromamaths
