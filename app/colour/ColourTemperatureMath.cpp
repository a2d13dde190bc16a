/*
 * Converts between colour temperatures and red, green and blue levels from 0 to 255, for primaries
 * given by chromaticity and luminance. One function computes the levels for a temperature; the way
 * back is either an exact lookup in a table or an estimate from the mixed light. The first two
 * report failure by returning false and leave their output untouched, the last by returning 0.
 */
#include "ColourTemperatureMath.h"

#include "ColorTempData.h"
#include "ColorTempRGBConfig.h"
#include "ColorTempRGBMapping.h"
#include "ColourLog.h"
#include "calibmath/ColorTemperature.h"

#include <cmath>

namespace {
constexpr double FullScale = 255.0;

bool usablePrimaries(const ColorTempData& p)
{
    const double values[9] = {p.getRedCx(),   p.getRedCy(),  p.getRedY(),  p.getGreenCx(), p.getGreenCy(),
                              p.getGreenY(),  p.getBlueCx(), p.getBlueCy(), p.getBlueY()};
    // This test comes first because NaN compares false with everything and would slip through the
    // checks for zero or less below.
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    if (p.getRedCy() <= 0 || p.getGreenCy() <= 0 || p.getBlueCy() <= 0 || p.getRedY() <= 0 || p.getGreenY() <= 0
        || p.getBlueY() <= 0)
        return false;
    // Twice the area of the triangle the primaries span. Near zero they lie on one line, and a
    // white point no longer fixes a unique mix of the three.
    const double area = std::fabs((p.getGreenCx() - p.getRedCx()) * (p.getBlueCy() - p.getRedCy())
                                  - (p.getBlueCx() - p.getRedCx()) * (p.getGreenCy() - p.getRedCy()));
    return area >= 1e-6;
}

// Scales to 0..255 and cuts off the fraction: 50 of 200 gives 63.75, so 63. Negative and
// non-finite results become 0.
int channel(double needed, double full)
{
    const double value = needed / full * FullScale;
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return value >= FullScale ? 255 : int(value);
}
} // namespace

bool calcColorTempRgb(const ColorTempData& p, int kelvin, ColourTemperatureRgb& rgb)
{
    if (!usablePrimaries(p))
        return false;
    double lw = 0;
    double xw = 0;
    double yw = 0;
    mixPrimariesToWhite(p.getRedY(), p.getRedCx(), p.getRedCy(), p.getGreenY(), p.getGreenCx(), p.getGreenCy(),
                        p.getBlueY(), p.getBlueCx(), p.getBlueCy(), lw, xw, yw);
    double x = 0;
    double y = 0;
    if (!calcDaylightXy(kelvin, x, y) || !std::isfinite(lw))
        return false;
    double yr = 0;
    double yg = 0;
    double yb = 0;
    // Starts at the luminance of all primaries at full and goes down in steps of 1 until no
    // primary needs more than it can give: from 700.4 to 699.4 and so on. The test for zero ends
    // the search when nothing fits.
    for (double l = lw;; l -= 1) {
        calcPrimaryLuminances(yr, p.getRedCx(), p.getRedCy(), yg, p.getGreenCx(), p.getGreenCy(), yb,
                              p.getBlueCx(), p.getBlueCy(), l, x, y);
        if (!std::isfinite(yr) || !std::isfinite(yg) || !std::isfinite(yb))
            return false;
        if (l <= 0 || (yr <= p.getRedY() && yg <= p.getGreenY() && yb <= p.getBlueY()))
            break;
    }
    rgb.red = channel(yr, p.getRedY());
    rgb.green = channel(yg, p.getGreenY());
    rgb.blue = channel(yb, p.getBlueY());
    return true;
}

bool findColorTempByRgb(const ColorTempRGBConfig* table, int red, int green, int blue, int& kelvin)
{
    if (!table)
        return false;
    for (const ColorTempRGBMapping* row : table->mappingList) {
        // All three levels must match exactly; the first matching row wins.
        if (row && row->getRedBright() == red && row->getGreenBright() == green && row->getBlueBright() == blue) {
            kelvin = row->getColorTemp();
            return true;
        }
    }
    qCDebug(lcColour) << "配合文件中没有相应色温值";
    return false;
}

int colourTemperatureOfMix(const ColorTempData& p, int red, int green, int blue)
{
    if (red + green + blue <= 0)
        return 0;
    double lw = 0;
    double x = 0;
    double y = 0;
    // A level scales its primary's luminance, not its chromaticity: green at 51 adds a fifth of
    // its full light.
    mixPrimariesToWhite(red / FullScale * p.getRedY(), p.getRedCx(), p.getRedCy(), green / FullScale * p.getGreenY(),
                        p.getGreenCx(), p.getGreenCy(), blue / FullScale * p.getBlueY(), p.getBlueCx(),
                        p.getBlueCy(), lw, x, y);
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0;
    int cct = 0;
    xyToCctRobertson(x, y, cct);
    return cct;
}
