/*
 * Pairs a feature number with an on/off value and offers both as Qt properties. The number can
 * also be read and set as an enum, through accessors that work on the same int field.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// One feature switch of the user configuration.
class STATUSMODEL_EXPORT ConfigureProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int configureType READ getConfigureType WRITE setConfigureType)
    Q_PROPERTY(bool isOpen READ getIsOpen WRITE setIsOpen)

public:
    ConfigureProperty();
    ConfigureProperty(const ConfigureProperty& other);
    ~ConfigureProperty() override;
    ConfigureProperty& operator=(const ConfigureProperty& other);

    int getConfigureType() const { return m_configureType; }
    void setConfigureType(int value) { m_configureType = value; }
    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool value) { m_isOpen = value; }
    // An unchecked cast, so a number outside the enum passes through unnoticed.
    enum_userConfigure_type getConfigureID() const { return enum_userConfigure_type(m_configureType); }
    void setConfigureID(const enum_userConfigure_type& value) { setConfigureType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_configureType = userConfigTemperature;
    // A new switch starts open; code that wants it off must say so.
    bool m_isOpen = true;
};
