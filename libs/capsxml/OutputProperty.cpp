/*
 * Copies the output fields one by one, since QObject itself cannot be copied; a field added to the
 * class needs its line here.
 */
#include "OutputProperty.h"

OutputProperty::OutputProperty() = default;

OutputProperty& OutputProperty::operator=(const OutputProperty& other)
{
    if (this == &other)
        return *this;
    OutputCount = other.OutputCount;
    DualDVICount = other.DualDVICount;
    IsSupportDualDVI = other.IsSupportDualDVI;
    IsSupportImageQuality = other.IsSupportImageQuality;
    SyncAdjustResolution = other.SyncAdjustResolution;
    return *this;
}
