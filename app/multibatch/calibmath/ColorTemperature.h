#pragma once

// Correlated colour temperature and white point of three primaries
// (CIE 1931 x, y; luminance in the caller's unit; temperatures in kelvin).

struct CctIsotemperatureRow
{
    double T;
    double u;
    double v;
    double t;
};

constexpr int kCctIsotemperatureRows = 71;
// The Planckian locus (c2 = 1.4388e-2 m K, CIE 1931 2-degree observer at
// 1 nm) at each T to five decimals, with the slope of its normal there.
extern const CctIsotemperatureRow kCctIsotemperatureTable[kCctIsotemperatureRows];

void mixPrimariesToWhite(double L1, double x1, double y1, double L2, double x2, double y2, double L3, double x3,
                         double y3, double& Lw, double& xw, double& yw);
void calcPrimaryLuminances(double& L1, double x1, double y1, double& L2, double x2, double y2, double& L3, double x3,
                           double y3, double Lw, double xw, double yw);
double calcCctFromXy(float x, float y);
// 0.0 when a pair of table rows brackets the point, -1.0 (and cct 0) when none does;
// cct is rounded to the nearest kelvin.
double xyToCctRobertson(double x, double y, int& cct);
bool calcDaylightXy(double T, double& x, double& y);
// (0, 0) and a message outside 1668 .. 999999 K.
void cctToXy(int T, double& x, double& y);
