/*
 * Assigns one colour record to another field by field, because QObject itself cannot be copied.
 */
#include "Color.h"

Color::Color() = default;

Color& Color::operator=(const Color& other)
{
    if (this == &other)
        return *this;
    // A field left out of this list would keep its old value in the target.
    Brightness = other.Brightness;
    Hue = other.Hue;
    Saturation = other.Saturation;
    Contrast = other.Contrast;
    Sharpness = other.Sharpness;
    Sharpnessmin = other.Sharpnessmin;
    Sharpnessmax = other.Sharpnessmax;
    Sharpnessdefault = other.Sharpnessdefault;
    return *this;
}
