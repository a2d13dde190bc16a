/*
 * Assigns the values of one DisplayPort 1.2 input record to another, keeping the target's parent.
 */
#include "DP12Input.h"

DP12Input::DP12Input() = default;

DP12Input& DP12Input::operator=(const DP12Input& other)
{
    if (this == &other)
        return *this;
    Number = other.Number;
    Type = other.Type;
    WidthStep = other.WidthStep;
    return *this;
}
