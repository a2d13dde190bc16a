/*
 * Builds, copies and parents a value record without children; DeviceScanCardBase relies on the
 * assignment operator here to copy values into the object it owns.
 */
#include "CardBasicInformation.h"

#include "RecordLists.h"

CardBasicInformation::CardBasicInformation()
    : QObject(nullptr)
{
}

CardBasicInformation::CardBasicInformation(const CardBasicInformation& other)
    : QObject(nullptr)
{
    *this = other;
}

CardBasicInformation::~CardBasicInformation()
{
}

CardBasicInformation& CardBasicInformation::operator=(const CardBasicInformation& other)
{
    // Self-assignment would change nothing, so it returns early.
    if (this == &other)
        return *this;
    m_modelID = other.m_modelID;
    m_name = other.m_name;
    m_loadPixel = other.m_loadPixel;
    m_remarks = other.m_remarks;
    return *this;
}

void CardBasicInformation::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
