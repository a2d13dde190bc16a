/*
 * Builds, copies and parents a switch record made of a type number and an on/off value, with no
 * children.
 */
#include "ConfigureProperty.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

ConfigureProperty::ConfigureProperty()
    : QObject(nullptr)
{
    // The name is kept in the QObject base, where objectName() returns it without knowledge of
    // this type.
    setObjectName(CONFIGURE_PROPERTY_NAME);
}

ConfigureProperty::ConfigureProperty(const ConfigureProperty& other)
    : QObject(nullptr)
{
    *this = other;
}

ConfigureProperty::~ConfigureProperty()
{
}

ConfigureProperty& ConfigureProperty::operator=(const ConfigureProperty& other)
{
    if (this == &other)
        return *this;
    m_configureType = other.m_configureType;
    m_isOpen = other.m_isOpen;
    return *this;
}

void ConfigureProperty::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
