#include "CabinetInDevice.h"

CabinetInDevice::CabinetInDevice() = default;

CabinetInDevice::~CabinetInDevice() = default;

void CabinetInDevice::copyFrom(const CabinetInDevice& other)
{
    if (this == &other)
        return;
    m_devId = other.m_devId;
    m_netPort = other.m_netPort;
    m_connectId = other.m_connectId;
    m_xPos = other.m_xPos;
    m_yPos = other.m_yPos;
    m_width = other.m_width;
    m_height = other.m_height;
    m_groupId = other.m_groupId;
    m_rotationCenterX = other.m_rotationCenterX;
    m_rotationCenterY = other.m_rotationCenterY;
    m_rotationAngle = other.m_rotationAngle;
    m_groupName = other.m_groupName;
    m_groupColor = other.m_groupColor;
    m_groupAngle = other.m_groupAngle;
    m_groupCenterX = other.m_groupCenterX;
    m_groupCenterY = other.m_groupCenterY;
    m_groupX = other.m_groupX;
    m_groupY = other.m_groupY;
    m_groupWidth = other.m_groupWidth;
    m_groupHeihgt = other.m_groupHeihgt;
    m_screenOffsetX = other.m_screenOffsetX;
    m_screenOffsetY = other.m_screenOffsetY;
    m_cabinetsize = other.m_cabinetsize;
    m_cabinetHsize = other.m_cabinetHsize;
    m_cabinetweight = other.m_cabinetweight;
    m_cabinetpower = other.m_cabinetpower;
    m_cabinetPointspace = other.m_cabinetPointspace;
    m_screenName = other.m_screenName;
    m_cabinetFactory = other.m_cabinetFactory;
    m_cabinetName = other.m_cabinetName;
    m_cabinetConfigFilePath = other.m_cabinetConfigFilePath;
    m_cabinetVoltage = other.m_cabinetVoltage;
    m_commPortName = other.m_commPortName;
    m_deviceModelId = other.m_deviceModelId;
}

void CabinetInDevice::setDevID(uint id) { m_devId = id; }
void CabinetInDevice::setNetPort(uint port) { m_netPort = port; }
void CabinetInDevice::setConnectID(uint id) { m_connectId = id; }
void CabinetInDevice::setXPos(uint x) { m_xPos = quint16(x); }
void CabinetInDevice::setYPos(uint y) { m_yPos = quint16(y); }
void CabinetInDevice::setWidth(uint width) { m_width = width; }
void CabinetInDevice::setHeight(uint height) { m_height = height; }
void CabinetInDevice::setGroupID(uint id) { m_groupId = quint8(id); }
void CabinetInDevice::setRotationCenterX(double x) { m_rotationCenterX = x; }
void CabinetInDevice::setRotationCenterY(double y) { m_rotationCenterY = y; }
void CabinetInDevice::setRotationAngle(double angle) { m_rotationAngle = angle; }
void CabinetInDevice::setGroupName(const QString& name) { m_groupName = name; }
void CabinetInDevice::setGroupColor(uint color) { m_groupColor = color; }
void CabinetInDevice::setGroupAngle(double angle) { m_groupAngle = angle; }
void CabinetInDevice::setGroupCenterX(double x) { m_groupCenterX = x; }
void CabinetInDevice::setGroupCenterY(double y) { m_groupCenterY = y; }
void CabinetInDevice::setGroupX(double x) { m_groupX = x; }
void CabinetInDevice::setGroupY(double y) { m_groupY = y; }
void CabinetInDevice::setGroupWidth(int width) { m_groupWidth = width; }
void CabinetInDevice::setGroupHeihgt(int height) { m_groupHeihgt = height; }
void CabinetInDevice::setScreenOffsetX(int x) { m_screenOffsetX = x; }
void CabinetInDevice::setScreenOffsetY(int y) { m_screenOffsetY = y; }
void CabinetInDevice::setCabinetsize(SizeDatum size) { m_cabinetsize = size; }
void CabinetInDevice::setCabinetHsize(SizeDatum size) { m_cabinetHsize = size; }
void CabinetInDevice::setCabinetweight(SizeDatum weight) { m_cabinetweight = weight; }
void CabinetInDevice::setCabinetpower(PowerDatum power) { m_cabinetpower = power; }
void CabinetInDevice::setCabinetPointspace(SizeDatum pointspace) { m_cabinetPointspace = pointspace; }
void CabinetInDevice::setScreenName(const QString& name) { m_screenName = name; }
void CabinetInDevice::setCabinetFactory(const QString& factory) { m_cabinetFactory = factory; }
void CabinetInDevice::setCabinetName(const QString& name) { m_cabinetName = name; }
void CabinetInDevice::setCabinetConfigFilePath(const QString& path) { m_cabinetConfigFilePath = path; }
void CabinetInDevice::setCabinetVoltage(int voltage) { m_cabinetVoltage = voltage; }
