/*
 * Assigns the monitoring flags of one record to another, keeping the target's parent.
 */
#include "MonitorProperty.h"

MonitorProperty::MonitorProperty() = default;

MonitorProperty& MonitorProperty::operator=(const MonitorProperty& other)
{
    if (this == &other)
        return *this;
    Temperature = other.Temperature;
    Voltage = other.Voltage;
    return *this;
}
