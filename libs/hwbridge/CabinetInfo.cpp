#include "CabinetInfo.h"

#include "DeviceBaseInfo.h"

#include <QCoreApplication>

#include <cmath>

namespace {

bool sameValue(double a, double b)
{
#ifdef TESSMATE_MAIN_BUILD
    return a == b;
#else
    // A record read back with a NaN must still equal its copy.
    return a == b || (std::isnan(a) && std::isnan(b));
#endif
}

// Truncates toward zero; values beyond int saturate rather than being undefined.
int toInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

int scenePosition(double exact)
{
#ifdef TESSMATE_MAIN_BUILD
    return toInt(exact + 0.5);
#else
    return toInt(exact);
#endif
}

} // namespace

CabinetInfo::CabinetInfo(QObject* parent) : QObject(parent), m_device(new DeviceBaseInfo)
{
    m_device->setParent(this);
}

CabinetInfo::CabinetInfo(unsigned int width, unsigned int height) : CabinetInfo(nullptr)
{
    m_width = width;
    m_height = height;
}

CabinetInfo::CabinetInfo(const CabinetInfo& other) : CabinetInfo(nullptr)
{
    copyFields(other);
}

CabinetInfo& CabinetInfo::operator=(const CabinetInfo& other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

CabinetInfo::~CabinetInfo() = default;

void CabinetInfo::copyFields(const CabinetInfo& o)
{
    m_port = o.m_port;
    m_connect = o.m_connect;
    m_pixelPitch = o.m_pixelPitch;
    m_rotatePoint = o.m_rotatePoint;
    m_angle = o.m_angle;
    m_scenePosX = o.m_scenePosX;
    m_scenePosY = o.m_scenePosY;
    m_width = o.m_width;
    m_height = o.m_height;
    m_catalog = o.m_catalog;
    m_groupId = o.m_groupId;
    m_groupName = o.m_groupName;
    m_groupColor = o.m_groupColor;
    m_name = o.m_name;
    m_factory = o.m_factory;
    m_uuid = o.m_uuid;
    m_filePath = o.m_filePath;
    m_offsetX = o.m_offsetX;
    m_offsetY = o.m_offsetY;
    m_screenOffsetX = o.m_screenOffsetX;
    m_screenOffsetY = o.m_screenOffsetY;
    m_centerX = o.m_centerX;
    m_centerY = o.m_centerY;
    m_groupAngle = o.m_groupAngle;
    m_exactX = o.m_exactX;
    m_exactY = o.m_exactY;
    m_groupCenterX = o.m_groupCenterX;
    m_groupCenterY = o.m_groupCenterY;
    m_groupX = o.m_groupX;
    m_groupY = o.m_groupY;
    m_groupWidth = o.m_groupWidth;
    m_groupHeihgt = o.m_groupHeihgt;
    m_cabinetsize = o.m_cabinetsize;
    m_cabinetHsize = o.m_cabinetHsize;
    m_cabinetweight = o.m_cabinetweight;
    m_cabinetpower = o.m_cabinetpower;
    m_cabinetPointspace = o.m_cabinetPointspace;
    m_screenName = o.m_screenName;
    m_configPath = o.m_configPath;
    m_scannerAngle = o.m_scannerAngle;
    *m_device = *o.m_device;
}

bool CabinetInfo::operator==(const CabinetInfo& o) const
{
    if (this == &o)
        return true;
    return m_port == o.m_port && m_connect == o.m_connect && m_rotatePoint == o.m_rotatePoint
           && sameValue(m_angle, o.m_angle) && m_scenePosX == o.m_scenePosX && m_scenePosY == o.m_scenePosY
           && m_width == o.m_width && m_height == o.m_height && m_catalog == o.m_catalog
           && m_groupId == o.m_groupId && m_groupName == o.m_groupName && m_groupColor == o.m_groupColor
           && m_name == o.m_name && m_factory == o.m_factory && m_uuid == o.m_uuid && m_filePath == o.m_filePath
           && m_offsetX == o.m_offsetX && m_offsetY == o.m_offsetY && m_screenOffsetX == o.m_screenOffsetX
           && m_screenOffsetY == o.m_screenOffsetY && sameValue(m_centerX, o.m_centerX)
           && sameValue(m_centerY, o.m_centerY) && sameValue(m_groupAngle, o.m_groupAngle)
           && sameValue(m_exactX, o.m_exactX) && sameValue(m_exactY, o.m_exactY)
           && sameValue(m_groupCenterX, o.m_groupCenterX) && sameValue(m_groupCenterY, o.m_groupCenterY)
           && sameValue(m_groupX, o.m_groupX) && sameValue(m_groupY, o.m_groupY)
           && m_groupWidth == o.m_groupWidth && m_groupHeihgt == o.m_groupHeihgt
           && sameValue(m_cabinetsize, o.m_cabinetsize) && sameValue(m_cabinetHsize, o.m_cabinetHsize)
           && sameValue(m_cabinetweight, o.m_cabinetweight) && m_cabinetpower == o.m_cabinetpower
           && sameValue(m_cabinetPointspace, o.m_cabinetPointspace) && m_screenName == o.m_screenName
           && m_configPath == o.m_configPath && m_scannerAngle == o.m_scannerAngle && *m_device == *o.m_device;
}

void CabinetInfo::setPositionX(double x)
{
    m_exactX = x;
    m_scenePosX = scenePosition(x);
}

void CabinetInfo::setPositionY(double y)
{
    m_exactY = y;
    m_scenePosY = scenePosition(y);
}

void CabinetInfo::setDeviceinfo(DeviceBaseInfo* device)
{
    if (device && device != m_device)
        *m_device = *device;
}

void CabinetInfo::setRotationCenter(const QPointF& centre)
{
    m_centerX = centre.x();
    m_centerY = centre.y();
}

void CabinetInfo::setRotationCenter(const float& x, const float& y)
{
    m_centerX = x;
    m_centerY = y;
}

bool CabinetInfo::isBelongDevice() const
{
    return m_device->getDeviceID() != -1;
}

namespace {

QString noMasterDevice()
{
    return QCoreApplication::translate("CabinetInfo", "无主设备");
}

QString withPrefix(const char* prefix, int number, bool prefixed)
{
    const QString text = QString::number(number);
    return prefixed ? QLatin1String(prefix) + text : text;
}

} // namespace

#ifdef TESSMATE_MAIN_BUILD
QString CabinetInfo::sendInfo(bool prefixed) const
{
    const int index = m_device->getDeviceID();
    return index == -1 ? QStringLiteral("-1") : withPrefix("C-", index + 1, prefixed);
}

QString CabinetInfo::receiveInfo(bool prefixed) const
{
    return m_connect == 0xFFFF ? QStringLiteral("NC") : withPrefix("RV-", m_connect + 1, prefixed);
}

QString CabinetInfo::portInfo(bool prefixed) const
{
    return m_port == -1 ? noMasterDevice() : withPrefix("P-", m_port + 1, prefixed);
}
#else
QString CabinetInfo::sendInfo() const
{
    const int index = m_device->getDeviceID();
    return index == -1 ? QStringLiteral("-1") : withPrefix("C-", index + 1, true);
}

QString CabinetInfo::receiveInfo() const
{
    return m_connect == 0xFFFF ? QStringLiteral("NC") : withPrefix("RV-", m_connect + 1, false);
}

QString CabinetInfo::portInfo() const
{
    return m_port == -1 ? noMasterDevice() : withPrefix("P-", m_port + 1, true);
}
#endif
