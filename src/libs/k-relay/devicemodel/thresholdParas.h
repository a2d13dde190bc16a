/*
 * Declares the monitoring limits of a device, which are stored here and go to the device through
 * applyThreshold(). The limits and the need-to-send flag are properties too, so code that works by
 * property name can read and write them without the getters and setters.
 */
#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Monitoring limits of temperature (degrees Celsius) and voltage (volts).
class KRELAY_EXPORT thresholdParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(double TemperatureUpperLimit MEMBER m_dTemperatureUpperLimit)
    Q_PROPERTY(double TemperatureLowerLimit MEMBER m_dTemperatureLowerLimit)
    Q_PROPERTY(double VoltageUpperLimit MEMBER m_dVoltageUpperLimit)
    Q_PROPERTY(double VoltageLowerLimit MEMBER m_dVoltageLowerLimit)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Asks the owner device to take the record's limits.
    void applyThreshold();
    thresholdParas();
    explicit thresholdParas(DeviceSendCardParas* owner);
    ~thresholdParas() override;
    // Copies the values; owner and lock stay.
    thresholdParas& operator=(const thresholdParas& other);

    double getTemperatureUpperLimit() const;
    void setTemperatureUpperLimit(double value);
    double getTemperatureLowerLimit() const;
    void setTemperatureLowerLimit(double value);
    double getVoltageUpperLimit() const;
    void setVoltageUpperLimit(double value);
    double getVoltageLowerLimit() const;
    void setVoltageLowerLimit(double value);
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    // Only marks the record; the limits are not sent by this call.
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:

    // A new record starts with -20.0 to 85.0 degrees and 3.5 to 7.5 volts, which hold until a
    // limit is set or assigned.
    double m_dTemperatureUpperLimit = 85.0;
    double m_dTemperatureLowerLimit = -20.0;
    double m_dVoltageUpperLimit = 7.5;
    double m_dVoltageLowerLimit = 3.5;
    bool m_bIsNeedToSend = false;
};

} // namespace krelay
