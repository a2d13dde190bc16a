/*
 * Assigns the values of one HDMI input record to another, keeping the target's parent.
 */
#include "HDMIInput.h"

HDMIInput::HDMIInput() = default;

HDMIInput& HDMIInput::operator=(const HDMIInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
