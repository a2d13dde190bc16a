/*
 * Holds one supply-voltage reading as three plain values with Qt properties. Setting the voltage
 * does not touch IsValid, so a writer sets both, and a reader checks the flag before using the
 * number.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The supply voltage of a card, in volts.
class STATUSMODEL_EXPORT VoltageModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double voltage READ getDVoltage WRITE setDVoltage)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    VoltageModelData();
    VoltageModelData(const VoltageModelData& other);
    ~VoltageModelData() override;
    // Every field is copied by hand here, and the copy constructor uses the same code; a field
    // left out would keep its old or default value.
    VoltageModelData& operator=(const VoltageModelData& other);

    double getDVoltage() const { return m_voltage; }
    void setDVoltage(const double& value) { m_voltage = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // Casts without a check, so 1004 gives collectVoltage and an unlisted number comes back as it
    // is.
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    double m_voltage = 0.0;
    bool m_isValid = false;
    // The voltage item, 1004, unless a caller or loaded data sets another.
    int m_collectType = collectVoltage;
};
