#pragma once

#include <QObject>

#include <memory>

class RGBCIE;

// Standard colour sets whose primary luminances add up to a given white:
// the default target sets of colour restore. Class-level operations only;
// the white is always given as luminance, x, y.
class InherentRGBCIE : public QObject
{
    Q_OBJECT

public:
    // The gamut type of the NTSC set; every other type gives BT.709.
    static constexpr int NtscGamutType = 2;

    InherentRGBCIE() = default;

    static std::unique_ptr<RGBCIE> createStandardRGBCIE(int gamutType, double whiteLum, double whiteX, double whiteY);
    static std::unique_ptr<RGBCIE> createBt709RGBCIE(double whiteLum, double whiteX, double whiteY);
    static std::unique_ptr<RGBCIE> createNtscRGBCIE(double whiteLum, double whiteX, double whiteY);
};
