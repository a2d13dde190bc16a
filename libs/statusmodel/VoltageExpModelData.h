/*
 * Holds one power-supply channel as plain values with Qt properties. The index tells a channel
 * apart from its siblings, since the record keeps no link to the list it is in. Voltage, state and
 * validity are set separately, so a writer that has a reading must set IsValid itself.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// One power-supply channel of a card: index, voltage in volts and the
// receiving card's state of the channel.
class STATUSMODEL_EXPORT VoltageExpModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(double VoltageExtValue READ getVoltageExtValue WRITE setVoltageExtValue)
    Q_PROPERTY(int VoltageExtIndex READ getVoltageExtIndex WRITE setVoltageExtIndex)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int VoltExtType READ getVoltExtState WRITE setVoltExtState)

public:
    VoltageExpModelData();
    VoltageExpModelData(const VoltageExpModelData& other);
    ~VoltageExpModelData() override;
    // Copies the index too, so a copy stands for the same channel until setVoltageExtIndex changes
    // it.
    VoltageExpModelData& operator=(const VoltageExpModelData& other);

    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    double getVoltageExtValue() const { return m_voltageExtValue; }
    void setVoltageExtValue(const double& value) { m_voltageExtValue = value; }
    int getVoltageExtIndex() const { return m_voltageExtIndex; }
    void setVoltageExtIndex(const int& value) { m_voltageExtIndex = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    // The property is called VoltExtType while its accessors say state; both mean the one number
    // in m_voltExtType.
    int getVoltExtState() const { return m_voltExtType; }
    void setVoltExtState(int value) { m_voltExtType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }
    // Gives the stored number as an enumerator by a plain cast: 0 is voltExtNormal and 1 is
    // voltExtFault, and other numbers pass through unchanged.
    enum_scannerCard_VoltExtState getScannerCardVoltExtState() const { return enum_scannerCard_VoltExtState(m_voltExtType); }
    void setScannerCardVoltExtState(const enum_scannerCard_VoltExtState& value) { setVoltExtState(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_collectType = collectPowerSupply;
    double m_voltageExtValue = 0.0;
    int m_voltageExtIndex = 0;
    bool m_isValid = false;
    // Equals voltExtNormal, so a channel that was never filled in also reads as normal; m_isValid
    // is what tells the two apart.
    int m_voltExtType = 0;
};
