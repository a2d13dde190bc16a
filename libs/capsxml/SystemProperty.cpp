/*
 * Assigns the option flags one at a time and leaves the target's parent and connections alone. No
 * flag is derived from another, so the order of the lines does not matter.
 */
#include "SystemProperty.h"

SystemProperty::SystemProperty() = default;

SystemProperty& SystemProperty::operator=(const SystemProperty& other)
{
    if (this == &other)
        return *this;
    GenLock = other.GenLock;
    SmartGrey = other.SmartGrey;
    DeInterlace = other.DeInterlace;
    Denoise3D = other.Denoise3D;
    ADCAuto = other.ADCAuto;
    VGAAuto = other.VGAAuto;
    Display3D = other.Display3D;
    LeftFirst3D = other.LeftFirst3D;
    ZeroFrameDelay = other.ZeroFrameDelay;
    MirrorMode = other.MirrorMode;
    return *this;
}
