/*
 * Copies the record by value and attaches it to a parent for serialization. A copy-constructed
 * record starts without a parent, whatever the source hangs under.
 */
#include "ModelIDModelData.h"

#include "RecordLists.h"

ModelIDModelData::ModelIDModelData()
    : QObject(nullptr)
{
}

ModelIDModelData::ModelIDModelData(const ModelIDModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ModelIDModelData::~ModelIDModelData()
{
}

ModelIDModelData& ModelIDModelData::operator=(const ModelIDModelData& other)
{
    if (this == &other)
        return *this;
    // The QObject parent and object name are not copied: the target keeps its own.
    m_modelID = other.m_modelID;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void ModelIDModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
