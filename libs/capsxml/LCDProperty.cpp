/*
 * Assigns the front-panel flags of one record to another, keeping the target's parent.
 */
#include "LCDProperty.h"

LCDProperty::LCDProperty() = default;

LCDProperty& LCDProperty::operator=(const LCDProperty& other)
{
    if (this == &other)
        return *this;
    BrightnessAdjust = other.BrightnessAdjust;
    Lock = other.Lock;
    ReturnTime = other.ReturnTime;
    return *this;
}
