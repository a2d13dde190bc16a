/*
 * Fills and copies a step table whose count follows its map.
 */
#include "CurrentGainStepInfo.h"

CurrentGainStepInfo::CurrentGainStepInfo()
    : QObject(nullptr)
{
}

// QObject itself cannot be copied, so the copy starts as a new object without a parent.
CurrentGainStepInfo::CurrentGainStepInfo(const CurrentGainStepInfo& other)
    : QObject(nullptr)
    , stepCount(other.stepCount)
    , steps(other.steps)
{
}

CurrentGainStepInfo& CurrentGainStepInfo::operator=(const CurrentGainStepInfo& other)
{
    if (this != &other) {
        stepCount = other.stepCount;
        steps = other.steps;
    }
    return *this;
}

CurrentGainStepInfo::~CurrentGainStepInfo() = default;

void CurrentGainStepInfo::addStep(int index, float current, quint16 gain)
{
    CurrentGainStep step;
    step.current = current;
    step.gain = gain;
    steps.insert(index, step);
    // Taken from the map because insert replaces an existing row: indexes 0, 1, 1 give 2.
    stepCount = steps.size();
}
