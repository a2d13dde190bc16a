/*
 * Holds one temperature reading as three independent values, each exposed as a Qt property. A new
 * record has 0.0 with IsValid false, so 0.0 alone does not say that zero degrees were measured;
 * readers need the flag as well.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The temperature a card reported, in degrees Celsius.
class STATUSMODEL_EXPORT TemperatureModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double tempearature READ getDTempearature WRITE setDTempearature)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    TemperatureModelData();
    TemperatureModelData(const TemperatureModelData& other);
    ~TemperatureModelData() override;
    // QObject cannot be copied, so the fields are copied by hand. A new field has to be added
    // there, and the copy constructor then picks it up too.
    TemperatureModelData& operator=(const TemperatureModelData& other);

    double getDTempearature() const { return m_tempearature; }
    void setDTempearature(const double& value) { m_tempearature = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // A plain cast: 1000 gives collectTemperature, and a number without an enumerator passes
    // through unchanged.
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    double m_tempearature = 0.0;
    bool m_isValid = false;
    int m_collectType = collectTemperature;
};
