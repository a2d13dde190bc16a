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
// Kept exactly as the adjustment files were made with it, two rows that
// break the locus's monotony included (rows 26 and 47).
extern const CctIsotemperatureRow kCctIsotemperatureTable[kCctIsotemperatureRows];

void mixPrimariesToWhite(double L1, double x1, double y1, double L2, double x2, double y2, double L3, double x3,
                         double y3, double& Lw, double& xw, double& yw);
void calcPrimaryLuminances(double& L1, double x1, double y1, double& L2, double x2, double y2, double& L3, double x3,
                           double y3, double Lw, double xw, double yw);
double calcCctFromXy(float x, float y);
// 0.0 when a pair of table rows brackets the point, -1.0 (and cct 0) when none does.
double xyToCctRobertson(double x, double y, int& cct);
bool calcDaylightXy(double T, double& x, double& y);
// (0, 0) and a message outside 1668 .. 999999 K.
void cctToXy(int T, double& x, double& y);
