/*
 * Assigns the values of one DVI input record to another, keeping the target's parent.
 */
#include "DVIInput.h"

DVIInput::DVIInput() = default;

DVIInput& DVIInput::operator=(const DVIInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
