#pragma once

#include "CoefValues.h"

// Automatic balance: brings the column sums of a matrix to those of a
// target, one coefficient step at a time, each judged by the operator.
// The step state is process-wide: one run at a time.
void initBalanceStep(int errors[3], const CoefValues& current, const CoefValues& target);
bool balanceStepRed(const int errors[3], bool accepted, CoefValues& c, int& changedRow);
bool balanceStepGreen(const int errors[3], bool accepted, CoefValues& c, int& changedRow);
bool balanceStepBlue(const int errors[3], bool accepted, CoefValues& c, int& changedRow);
