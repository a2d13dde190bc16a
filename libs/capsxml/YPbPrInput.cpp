/*
 * Copies an input record's three fields and returns the target for chaining.
 */
#include "YPbPrInput.h"

YPbPrInput::YPbPrInput() = default;

YPbPrInput& YPbPrInput::operator=(const YPbPrInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
