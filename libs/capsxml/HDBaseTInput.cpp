/*
 * Assigns the values of one HDBaseT input record to another, keeping the target's parent.
 */
#include "HDBaseTInput.h"

HDBaseTInput::HDBaseTInput() = default;

HDBaseTInput& HDBaseTInput::operator=(const HDBaseTInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
