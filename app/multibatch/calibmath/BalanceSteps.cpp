/*
 * Moves one column of a 3x3 coefficient matrix at a time toward a target column sum, in small
 * integer steps. initBalanceStep measures the errors and resets the state of all three channels,
 * so it must run before any step call. Each step call carries the verdict on the previous step, so
 * a channel's first call must pass accepted as true; false would take back a step that was never
 * made. A false return means the channel has no further step to offer.
 */
#include "BalanceSteps.h"

#include <cstdlib>

namespace {

struct StepState
{
    // Row of the column being stepped; a row is left for good once it is rejected or would
    // overshoot.
    int stage = 0;
    int accumulated = 0;
};

constexpr int FinalStage = 3;

StepState& stateOf(int channel)
{
    static StepState states[3];
    return states[channel];
}

// Large step for the diagonal element of the channel's column, small otherwise.
int stepSize(int error, bool large)
{
    const int e = std::abs(error);
    int size = 0;
    if (e == 0)
        return 0;
    if (e <= 5)
        size = 1;
    else if (e <= 10)
        size = large ? 2 : 1;
    else if (e <= 15)
        size = large ? 3 : 1;
    else if (e <= 20)
        size = large ? 4 : 2;
    else if (e <= 25)
        size = large ? 5 : 2;
    else
        size = large ? 6 : 2;
    return error < 0 ? -size : size;
}

bool inRange(const CoefValues& c)
{
    for (int i = 0; i < 9; ++i)
        if (c[i] < 0 || c[i] > CoefValues::One)
            return false;
    return true;
}

bool balanceStep(int channel, const int errors[3], bool accepted, CoefValues& c, int& changedRow)
{
    StepState& s = stateOf(channel);
    const int e = errors[channel];
    for (;;) {
        if (e == 0 || s.stage >= FinalStage)
            return false;
        auto d = [&](int stage) { return stepSize(e, stage == channel); };
        auto apply = [&](int stage) {
            c[stage * 3 + channel] += d(stage);
            s.accumulated += d(stage);
            changedRow = stage;
        };
        // With error 14 on channel 0, row 0 takes steps of 3 up to 12, because 15 would overshoot.
        // Row 1 then adds two steps of 1, and the next call returns false.
        if (accepted) {
            if (std::abs(s.accumulated + d(s.stage)) <= std::abs(e)) {
                apply(s.stage);
            } else {
                ++s.stage;
                if (std::abs(e) <= std::abs(s.accumulated) || s.stage == FinalStage)
                    return false;
                apply(s.stage);
            }
        } else {
            // The undo recomputes the step from the error, so the caller must pass the same errors
            // throughout a run.
            c[s.stage * 3 + channel] -= d(s.stage);
            s.accumulated -= d(s.stage);
            ++s.stage;
            if (s.stage == FinalStage || std::abs(e) <= std::abs(s.accumulated))
                return false;
            apply(s.stage);
        }
        if (inRange(c))
            return true;
        // Out of range: take the step back and try the next stage.
        accepted = false;
    }
}

} // namespace

void initBalanceStep(int errors[3], const CoefValues& current, const CoefValues& target)
{
    for (int k = 0; k < 3; ++k) {
        errors[k] = (target[k] + target[k + 3] + target[k + 6]) - (current[k] + current[k + 3] + current[k + 6]);
        stateOf(k) = StepState();
    }
}

bool balanceStepRed(const int errors[3], bool accepted, CoefValues& c, int& changedRow)
{
    return balanceStep(0, errors, accepted, c, changedRow);
}

bool balanceStepGreen(const int errors[3], bool accepted, CoefValues& c, int& changedRow)
{
    return balanceStep(1, errors, accepted, c, changedRow);
}

bool balanceStepBlue(const int errors[3], bool accepted, CoefValues& c, int& changedRow)
{
    return balanceStep(2, errors, accepted, c, changedRow);
}
