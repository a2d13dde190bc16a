/*
 * Assigns one preset record to another field by field; parent and signal connections of the target
 * are kept.
 */
#include "PresetProperty.h"

PresetProperty::PresetProperty() = default;

PresetProperty& PresetProperty::operator=(const PresetProperty& other)
{
    if (this == &other)
        return *this;
    PresetCount = other.PresetCount;
    IsSupportOutputSplice = other.IsSupportOutputSplice;
    IsSupportAutoPlay = other.IsSupportAutoPlay;
    return *this;
}
