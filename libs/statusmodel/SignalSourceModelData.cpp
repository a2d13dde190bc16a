/*
 * Keeps four plain values about an input signal, which assignment copies and which need no child
 * objects when the record is hung below a parent for serializing.
 */
#include "SignalSourceModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

SignalSourceModelData::SignalSourceModelData()
    : QObject(nullptr)
{
    setObjectName(SIGNALSOURCE_DATA_MODEL_NAME);
}

SignalSourceModelData::SignalSourceModelData(const SignalSourceModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

SignalSourceModelData::~SignalSourceModelData()
{
}

SignalSourceModelData& SignalSourceModelData::operator=(const SignalSourceModelData& other)
{
    if (this == &other)
        return *this;
    // Only these values are copied; the parent and the object name stay as they are.
    m_signalType = other.m_signalType;
    m_statusType = other.m_statusType;
    m_statusBackup = other.m_statusBackup;
    m_dviFlagFor4K = other.m_dviFlagFor4K;
    return *this;
}

void SignalSourceModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
