/*
 * Copies the window record, two integer counts and the flags, field by field. The target's parent,
 * object name and connections stay its own.
 */
#include "WindowProperty.h"

WindowProperty::WindowProperty() = default;

WindowProperty& WindowProperty::operator=(const WindowProperty& other)
{
    if (this == &other)
        return *this;
    WindowCount = other.WindowCount;
    IsImageQuality = other.IsImageQuality;
    IsRotation = other.IsRotation;
    IsTransparent = other.IsTransparent;
    IsLockSync = other.IsLockSync;
    IsWindowCountOfDP = other.IsWindowCountOfDP;
    IsInputSwitch = other.IsInputSwitch;
    IsInputCut = other.IsInputCut;
    IsBorder = other.IsBorder;
    return *this;
}
