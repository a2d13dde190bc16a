#pragma once

#include "CoefValues.h"

#include <map>

// The primaries of one gamut: red Lum, x, y, green Lum, x, y, blue Lum, x, y.
struct GamutValues
{
    double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
    // Every value finite and every y non-zero: a gamut the matrices can use.
    bool isUsable() const;
};

using GamutMap = std::map<int, GamutValues>;
using CoefMap = std::map<int, CoefValues>;

// Used when the batches were not measured.
GamutValues builtInPrimaries();

GamutValues applyCoefToGamut(const GamutValues& g, const CoefValues& c);
GamutValues calcGamutWithoutCoef(const GamutValues& g, const CoefValues& c);
CoefValues calcCoefToTargetGamut(const GamutValues& g1, const GamutValues& g2);
double calcGamutColorTemperature(const GamutValues& g);
// Stops lowering the white at 0; the luminances are then all 0.
GamutValues limitWhiteForColorTemperature(const GamutValues& g, int temperature);
GamutValues calcCommonGamutOfBatches(const GamutMap& originals);
GamutValues calcTargetGamut(const GamutMap& originals, const GamutValues& reference);

// False, with nothing added, when a gamut is degenerate or a result
// matrix cannot be inverted: such coefficients would blank the cards.
bool calcBatchResultCoefs(bool measured, bool hasReference, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                          int referenceKey, CoefMap& out);
bool calcBatchGamuts(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure, const CoefMap& current,
                     GamutMap& out, GamutValues& reference);
bool calcBatchColorTemperature(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                               const CoefMap& current, int& temperature);
bool calcColorTempAdjustCoefs(bool measured, const GamutMap& gamuts, const CoefMap& coefsAtMeasure,
                              const CoefMap& current, int temperature, CoefMap& out);
