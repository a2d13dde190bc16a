/*
 * Copies the input features one by one. Two of them start true in a new record, so copying false
 * matters as much as copying true.
 */
#include "inputProperty.h"

inputProperty::inputProperty() = default;

inputProperty& inputProperty::operator=(const inputProperty& other)
{
    if (this == &other)
        return *this;
    IsSupportEDIDMore = other.IsSupportEDIDMore;
    IsSupportHotBack = other.IsSupportHotBack;
    AutoSwitchInput = other.AutoSwitchInput;
    ManualSwitchInput = other.ManualSwitchInput;
    SetInput = other.SetInput;
    Databit8 = other.Databit8;
    Databit10 = other.Databit10;
    Databit12 = other.Databit12;
    SupportInputSwitch = other.SupportInputSwitch;
    IsSupportImageQuality = other.IsSupportImageQuality;
    return *this;
}
