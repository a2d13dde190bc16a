/*
 * Copies the OSD fields between records; the QObject base (parent, name, connections) stays
 * untouched.
 */
#include "Osdproperty.h"

Osdproperty::Osdproperty() = default;

Osdproperty& Osdproperty::operator=(const Osdproperty& other)
{
    if (this == &other)
        return *this;
    OSDTotalCount = other.OSDTotalCount;
    IsSupportEditAgainOfText = other.IsSupportEditAgainOfText;
    return *this;
}
