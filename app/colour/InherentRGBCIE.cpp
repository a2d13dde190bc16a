/*
 * Builds a fresh set of three primaries and a white for one of two fixed gamuts, sharing out the
 * given white luminance among red, green and blue. The public functions only pick a table of
 * primaries; build() has calcPrimaryLuminances work out the three luminances, then writes them
 * with the chromaticities into a new RGBCIE that the caller owns.
 */
#include "InherentRGBCIE.h"

#include "CIEValue.h"
#include "RGBCIE.h"
#include "calibmath/ColorTemperature.h"

namespace {
// Held in single precision, as the primaries always were.
struct Primaries
{
    // Widening to double keeps the single-precision rounding: 0.64f becomes about 0.63999999, so
    // it does not compare equal to the literal 0.64.
    float rx, ry, gx, gy, bx, by;
};
constexpr Primaries Bt709{0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f};
constexpr Primaries Ntsc1953{0.67f, 0.33f, 0.21f, 0.71f, 0.14f, 0.08f};

void setValue(CIEValue* value, double x, double y, double lum)
{
    value->setCx(x);
    value->setCy(y);
    value->setLum(lum);
}

std::unique_ptr<RGBCIE> build(const Primaries& p, double whiteLum, double whiteX, double whiteY)
{
    double red = 0;
    double green = 0;
    double blue = 0;
    calcPrimaryLuminances(red, double(p.rx), double(p.ry), green, double(p.gx), double(p.gy), blue, double(p.bx),
                          double(p.by), whiteLum, whiteX, whiteY);
    auto set = std::make_unique<RGBCIE>();
    setValue(set->getRLed(), double(p.rx), double(p.ry), red);
    setValue(set->getGLed(), double(p.gx), double(p.gy), green);
    setValue(set->getBLed(), double(p.bx), double(p.by), blue);
    setValue(set->getWLed(), whiteX, whiteY, whiteLum);
    return set;
}
} // namespace

std::unique_ptr<RGBCIE> InherentRGBCIE::createStandardRGBCIE(int gamutType, double whiteLum, double whiteX,
                                                             double whiteY)
{
    // No type is rejected: 2 gives NTSC, while 0, 1 or -1 all end up as BT.709.
    if (gamutType == NtscGamutType)
        return createNtscRGBCIE(whiteLum, whiteX, whiteY);
    return createBt709RGBCIE(whiteLum, whiteX, whiteY);
}

std::unique_ptr<RGBCIE> InherentRGBCIE::createBt709RGBCIE(double whiteLum, double whiteX, double whiteY)
{
    return build(Bt709, whiteLum, whiteX, whiteY);
}

std::unique_ptr<RGBCIE> InherentRGBCIE::createNtscRGBCIE(double whiteLum, double whiteX, double whiteY)
{
    return build(Ntsc1953, whiteLum, whiteX, whiteY);
}
