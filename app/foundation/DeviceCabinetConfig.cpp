/*
 * Stores the cabinet settings of one device output as independent values. The setters neither
 * check nor combine them: changing the cabinet count leaves the sizes alone, and setting a file
 * path opens nothing.
 */
#include "DeviceCabinetConfig.h"

// Sizes, count, model id, indexes and key all start at 0. Since 0 can also be a real index, a
// reader cannot tell an unset index from the first one.
DeviceCabinetConfig::DeviceCabinetConfig(QObject* parent)
    : QObject(parent)
    , m_cabinetSizeWidth(0)
    , m_cabinetSizeHeight(0)
    , m_cabinetCount(0)
    , m_senderType(QString())
    , m_portName(QString())
    , m_deviceMoudelID(0)
    , m_senderIndex(0)
    , m_portIndex(0)
    , m_scanBoardIndex(0)
    , m_deviceListIndex(0)
    , m_mapKey(0)
    , m_uuid(QString())
    , m_filePath(QString())
{
}

DeviceCabinetConfig::~DeviceCabinetConfig() = default;

// Negative sizes are stored as given, so a caller that needs a positive size has to check it.
void DeviceCabinetConfig::setcabinetSizeWidth(int value)
{
    if (m_cabinetSizeWidth != value)
        m_cabinetSizeWidth = value;
}

void DeviceCabinetConfig::setcabinetSizeHeight(int value)
{
    if (m_cabinetSizeHeight != value)
        m_cabinetSizeHeight = value;
}

void DeviceCabinetConfig::setcabinetCount(int value)
{
    if (m_cabinetCount != value)
        m_cabinetCount = value;
}

void DeviceCabinetConfig::setsenderType(const QString& value)
{
    if (m_senderType != value)
        m_senderType = value;
}

void DeviceCabinetConfig::setportName(const QString& value)
{
    if (m_portName != value)
        m_portName = value;
}

void DeviceCabinetConfig::setdeviceMoudelID(int value)
{
    if (m_deviceMoudelID != value)
        m_deviceMoudelID = value;
}

void DeviceCabinetConfig::setsenderIndex(int value)
{
    if (m_senderIndex != value)
        m_senderIndex = value;
}

void DeviceCabinetConfig::setportIndex(int value)
{
    if (m_portIndex != value)
        m_portIndex = value;
}

void DeviceCabinetConfig::setscanBoardIndex(int value)
{
    if (m_scanBoardIndex != value)
        m_scanBoardIndex = value;
}

void DeviceCabinetConfig::setdeviceListIndex(int value)
{
    if (m_deviceListIndex != value)
        m_deviceListIndex = value;
}

void DeviceCabinetConfig::setmapKey(int value)
{
    if (m_mapKey != value)
        m_mapKey = value;
}

void DeviceCabinetConfig::setuuid(const QString& value)
{
    if (m_uuid != value)
        m_uuid = value;
}

// Only the text is kept; whether the file exists is not looked at.
void DeviceCabinetConfig::setfilePath(const QString& value)
{
    if (m_filePath != value)
        m_filePath = value;
}
