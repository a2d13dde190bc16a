/*
 * Assigns the values of one DualDVI input record to another, keeping the target's parent.
 */
#include "DualDVIInput.h"

DualDVIInput::DualDVIInput() = default;

DualDVIInput& DualDVIInput::operator=(const DualDVIInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
