/*
 * Copies the three protocol flags; parent, name and connections of the target stay.
 */
#include "protocolProperty.h"

protocolProperty::protocolProperty() = default;

protocolProperty& protocolProperty::operator=(const protocolProperty& other)
{
    if (this == &other)
        return *this;
    DMX = other.DMX;
    ArtNet = other.ArtNet;
    IPSetting = other.IPSetting;
    return *this;
}
