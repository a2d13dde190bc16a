/*
 * Copies the three input fields; the target keeps its own QObject identity.
 */
#include "SDIInput.h"

SDIInput::SDIInput() = default;

SDIInput& SDIInput::operator=(const SDIInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
