/*
 * Copies the five values of a watched input from record to record. The copy constructor leaves the
 * values to operator=, so a field added to the class needs its line there or copies keep its
 * default.
 */
#include "SignalSourceTypeConfig.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

SignalSourceTypeConfig::SignalSourceTypeConfig()
    : QObject(nullptr)
{
    setObjectName(SIGNALSOURCE_TYPE_CONFIG_NAME);
}

SignalSourceTypeConfig::SignalSourceTypeConfig(const SignalSourceTypeConfig& other)
    : QObject(nullptr)
{
    *this = other;
}

SignalSourceTypeConfig::~SignalSourceTypeConfig()
{
}

SignalSourceTypeConfig& SignalSourceTypeConfig::operator=(const SignalSourceTypeConfig& other)
{
    if (this == &other)
        return *this;
    m_strCommPortName = other.m_strCommPortName;
    m_deviceID = other.m_deviceID;
    m_devModelID = other.m_devModelID;
    m_signalIndex = other.m_signalIndex;
    m_sourceType = other.m_sourceType;
    return *this;
}

void SignalSourceTypeConfig::prepareForSerializeData(QObject* parent)
{
    // From here on the parent deletes this record with itself, so the parent must not outlive its
    // use of it.
    setParent(parent);
}
