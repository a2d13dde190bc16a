/*
 * Assigns the values of one HDMI 1.4 input record to another, keeping the target's parent.
 */
#include "HDMI14Input.h"

HDMI14Input::HDMI14Input() = default;

HDMI14Input& HDMI14Input::operator=(const HDMI14Input& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
