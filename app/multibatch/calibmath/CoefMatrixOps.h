#pragma once

#include "CoefValues.h"

// Checks, combinations, limits and adjustment kinds of coefficient matrices.
bool isCoefMatrixUsable(const CoefValues& c);
void clampCoefMatrix(const CoefValues& in, CoefValues& out);
bool isCoefMatrixInvertible(const CoefValues& c);
// R with B = R applied after A, on the 2047 scale; a singular A gives A
// itself (callers must check isCoefMatrixInvertible(A) first).
CoefValues calcRelativeCoefMatrix(const CoefValues& a, const CoefValues& b);
// A followed by B: B x A / 2047.
CoefValues multiplyCoefMatrices(const CoefValues& a, const CoefValues& b);

void initCoefLimitsWithSums(CoefLimits& out);
void calcCoefLimits(const CoefValues& c, CoefLimits& out);
void initRgbCoefLimits(CoefLimits& out);
void initHsiCoefLimits(CoefLimits& out);

bool setCoefByKind(int kind, const int value[3], CoefValues& c);
bool setCoefWithSumByKind(int kind, const int value[3], CoefValues& c);
bool setCoefByHsiKind(int kind, const int triple[3], CoefValues& c);
