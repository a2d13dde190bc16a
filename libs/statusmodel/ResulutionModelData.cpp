/*
 * Creates, copies and parents a flat record of three values; the copy constructor leaves all the
 * copying to the assignment operator.
 */
#include "ResulutionModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

ResulutionModelData::ResulutionModelData()
    : QObject(nullptr)
{
    setObjectName(RESULUTION_DATA_MODEL_NAME);
}

ResulutionModelData::ResulutionModelData(const ResulutionModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ResulutionModelData::~ResulutionModelData()
{
}

ResulutionModelData& ResulutionModelData::operator=(const ResulutionModelData& other)
{
    if (this == &other)
        return *this;
    // Only the values are copied; object name and parent stay the target's own.
    m_xResulution = other.m_xResulution;
    m_yResulution = other.m_yResulution;
    m_frequece = other.m_frequece;
    return *this;
}

void ResulutionModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
