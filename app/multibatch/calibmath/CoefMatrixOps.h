#pragma once

#include "CoefValues.h"

// Checks, combinations, limits and adjustment kinds of coefficient matrices.

// How far the elements of a matrix on its way to the cards may lie outside
// 0..2047 and still go: a card's matrix read back is its batch's up to a
// unit per element (averages, earlier truncations), and the relative matrix
// between two such spreads that to a few units, so that cabinets already
// holding their batch give 2048 on the diagonal, or -1 beside it. A card's
// word holds no negative value: such an element goes as 0 (coefMatrixToSend).
constexpr int CoefRangeTolerance = 4;

// Every element in -tolerance..2047 + tolerance and the matrix as it is
// sent (coefMatrixToSend) invertible.
bool isCoefMatrixUsable(const CoefValues& c, int tolerance = 0);
// The matrix with its elements below 0 raised to 0.
CoefValues coefMatrixToSend(const CoefValues& c);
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
