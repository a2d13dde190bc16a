/*
 * Implements a list entry with a model id and a large-load flag. Both copy members list the values
 * by hand, so a new field must be added to each of them.
 */
#include "SendcardSurpportCoaxial.h"

SendcardSurpportCoaxial::SendcardSurpportCoaxial(QObject* parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(ElementName));
}

SendcardSurpportCoaxial::SendcardSurpportCoaxial(const SendcardSurpportCoaxial& other)
    : QObject(nullptr)
    , m_deviceID(other.m_deviceID)
    , m_largeLoad(other.m_largeLoad)
{
}

SendcardSurpportCoaxial& SendcardSurpportCoaxial::operator=(const SendcardSurpportCoaxial& other)
{
    if (this != &other) {
        m_deviceID = other.m_deviceID;
        m_largeLoad = other.m_largeLoad;
    }
    return *this;
}

SendcardSurpportCoaxial::~SendcardSurpportCoaxial() = default;
