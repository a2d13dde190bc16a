/*
 * Declares the record of device readings: size, frame rate, port states, temperature, voltage and
 * brightness, each stored and fetched on its own.
 */
#pragma once

#include "ParasRecordBase.h"

#include <QMap>
#include <QPair>

namespace krelay {

// Device information read from the device; shown by the information panel.
class KRELAY_EXPORT infoParas : public ParasRecordBase
{
    Q_OBJECT

public:
    infoParas();
    explicit infoParas(DeviceSendCardParas* owner);
    ~infoParas() override;

    int getResolutionWidth() const { return m_iResolutionWidth; }
    void setResolutionWidth(int value) { m_iResolutionWidth = value; }
    int getResolutionHeight() const { return m_iResolutionHeight; }
    void setResolutionHeight(int value) { m_iResolutionHeight = value; }
    double getFrameRate() const;
    void setFrameRate(double value);
    QMap<int, QPair<int, bool>> getOutputPortStateMap() const;
    // To change one port, fetch the map, edit the copy and store it again. The lock is not held
    // between those calls, so two threads doing this must coordinate or one edit is lost.
    void setOutputPortStateMap(const QMap<int, QPair<int, bool>>& value);
    QMap<int, int> getFibrePortStateMap() const;
    void setFibrePortStateMap(const QMap<int, int>& value);
    double getTemperature() const;
    void setTemperature(double value);
    double getVoltage() const;
    void setVoltage(double value);
    int getBrightness() const;
    void setBrightness(int value);

private:

    int m_iResolutionWidth = 0;
    int m_iResolutionHeight = 0;
    double m_dFrameRate = 0.0;
    QMap<int, QPair<int, bool>> m_mapOutputPortState;
    QMap<int, int> m_mapFibrePortState;
    // Zero is the starting value and also a possible reading, so the number alone does not tell
    // whether a temperature was ever stored.
    double m_dTemperature = 0.0;
    double m_dVoltage = 0.0;
    int m_iBrightness = 0;
};

} // namespace krelay
