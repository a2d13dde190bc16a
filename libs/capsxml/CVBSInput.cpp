/*
 * Assignment copies Number, Type and WidthStep; a field added later needs its own line.
 */
#include "CVBSInput.h"

CVBSInput::CVBSInput() = default;

CVBSInput& CVBSInput::operator=(const CVBSInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
