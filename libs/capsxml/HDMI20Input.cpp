/*
 * Assigns the values of one HDMI 2.0 input record to another, keeping the target's parent.
 */
#include "HDMI20Input.h"

HDMI20Input::HDMI20Input() = default;

HDMI20Input& HDMI20Input::operator=(const HDMI20Input& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
