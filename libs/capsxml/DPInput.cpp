/*
 * Assigns the values of one DP input record to another, keeping the target's parent.
 */
#include "DPInput.h"

DPInput::DPInput() = default;

DPInput& DPInput::operator=(const DPInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
