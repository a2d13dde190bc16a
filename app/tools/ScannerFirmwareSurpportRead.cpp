/*
 * Implements a list entry that copies by its model id alone: a copy starts without parent or name,
 * and assignment leaves the target's own parent and name untouched.
 */
#include "ScannerFirmwareSurpportRead.h"

ScannerFirmwareSurpportRead::ScannerFirmwareSurpportRead(QObject* parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(ElementName));
}

ScannerFirmwareSurpportRead::ScannerFirmwareSurpportRead(const ScannerFirmwareSurpportRead& other)
    : QObject(nullptr)
    , m_deviceID(other.m_deviceID)
{
}

ScannerFirmwareSurpportRead& ScannerFirmwareSurpportRead::operator=(const ScannerFirmwareSurpportRead& other)
{
    if (this != &other) {
        m_deviceID = other.m_deviceID;
    }
    return *this;
}

ScannerFirmwareSurpportRead::~ScannerFirmwareSurpportRead() = default;
