/*
 * Carries one humidity reading with a flag that tells whether it counts and the collect type it
 * belongs to. The setters are independent, so the producer sets the value and then the flag, and a
 * reader checks the flag first.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The relative humidity a card reported, in percent.
class STATUSMODEL_EXPORT HumidityModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Humidity READ getHumidity WRITE setHumidity)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    HumidityModelData();
    HumidityModelData(const HumidityModelData& other);
    ~HumidityModelData() override;
    HumidityModelData& operator=(const HumidityModelData& other);

    double getHumidity() const { return m_humidity; }
    // Stored as given: nothing limits the value to 0 to 100.
    void setHumidity(const double& value) { m_humidity = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Zero is also a possible reading, so m_isValid alone tells a fresh record from a measured 0
    // percent.
    double m_humidity = 0.0;
    bool m_isValid = false;
    int m_collectType = collectHumidity;
};
