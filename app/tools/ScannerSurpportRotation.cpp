/*
 * Implements a list entry holding a model id; since QObject itself can't be copied, the copy
 * members start from a fresh base and carry over the id only.
 */
#include "ScannerSurpportRotation.h"

ScannerSurpportRotation::ScannerSurpportRotation(QObject* parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(ElementName));
}

ScannerSurpportRotation::ScannerSurpportRotation(const ScannerSurpportRotation& other)
    : QObject(nullptr)
    , m_deviceID(other.m_deviceID)
{
}

ScannerSurpportRotation& ScannerSurpportRotation::operator=(const ScannerSurpportRotation& other)
{
    if (this != &other) {
        m_deviceID = other.m_deviceID;
    }
    return *this;
}

ScannerSurpportRotation::~ScannerSurpportRotation() = default;
