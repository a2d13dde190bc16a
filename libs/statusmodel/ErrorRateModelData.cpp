/*
 * Builds and copies an error-counter record and hands it to an object tree. The copy constructor
 * starts from the header's defaults and then runs the assignment operator, so a new field has to
 * be added to that operator to be copied at all.
 */
#include "ErrorRateModelData.h"

#include "RecordLists.h"

ErrorRateModelData::ErrorRateModelData()
    : QObject(nullptr)
{
}

ErrorRateModelData::ErrorRateModelData(const ErrorRateModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ErrorRateModelData::~ErrorRateModelData()
{
}

ErrorRateModelData& ErrorRateModelData::operator=(const ErrorRateModelData& other)
{
    if (this == &other)
        return *this;
    m_firstErrorCount = other.m_firstErrorCount;
    m_secondErrorCount = other.m_secondErrorCount;
    m_thirdErrorCount = other.m_thirdErrorCount;
    m_fourthErrorCount = other.m_fourthErrorCount;
    m_fifthErrorCount = other.m_fifthErrorCount;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void ErrorRateModelData::prepareForSerializeData(QObject* parent)
{
    // A non-null parent deletes the record with its other children; null makes it top-level again.
    setParent(parent);
}
