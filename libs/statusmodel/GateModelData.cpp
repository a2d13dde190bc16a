/*
 * Copies the door state together with its validity and collect type, so a copy of an unread record
 * stays marked invalid; the QObject parent is not taken over.
 */
#include "GateModelData.h"

#include "RecordLists.h"

GateModelData::GateModelData()
    : QObject(nullptr)
{
}

GateModelData::GateModelData(const GateModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

GateModelData::~GateModelData()
{
}

GateModelData& GateModelData::operator=(const GateModelData& other)
{
    if (this == &other)
        return *this;
    m_stausGate = other.m_stausGate;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void GateModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
