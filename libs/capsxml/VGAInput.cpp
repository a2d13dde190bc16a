/*
 * Takes over three values from another record without touching the QObject part.
 */
#include "VGAInput.h"

VGAInput::VGAInput() = default;

VGAInput& VGAInput::operator=(const VGAInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
