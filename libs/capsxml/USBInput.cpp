/*
 * Assigns Number, Type and WidthStep; a self-assignment returns before the copying.
 */
#include "USBInput.h"

USBInput::USBInput() = default;

USBInput& USBInput::operator=(const USBInput& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
