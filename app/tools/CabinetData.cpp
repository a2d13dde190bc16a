#include "CabinetData.h"

CabinetData::CabinetData(QObject* parent)
    : QObject(parent)
    , m_filePath(QString())
    , m_uUID(QString())
    , m_factory(QString())
    , m_cabinet(QString())
    , m_width(-1)
    , m_height(-1)
    , m_cabinetsize(500.0f)
    , m_cabinetHsize(500.0f)
    , m_cabinetweight(5.0f)
    , m_cabinetpower(10)
    , m_cabinetPointspace(1.0f)
    , m_cabinetVoltage(220)
{
}

CabinetData::~CabinetData() = default;

void CabinetData::setFilePath(const QString& value)
{
    if (m_filePath != value)
        m_filePath = value;
}

void CabinetData::setUUID(const QString& value)
{
    if (m_uUID != value)
        m_uUID = value;
}

void CabinetData::setFactory(const QString& value)
{
    if (m_factory != value)
        m_factory = value;
}

void CabinetData::setCabinet(const QString& value)
{
    if (m_cabinet != value)
        m_cabinet = value;
}

void CabinetData::setWidth(int value)
{
    if (m_width != value)
        m_width = value;
}

void CabinetData::setheight(int value)
{
    if (m_height != value)
        m_height = value;
}

void CabinetData::setcabinetsize(float value)
{
    if (m_cabinetsize != value)
        m_cabinetsize = value;
}

void CabinetData::setcabinetHsize(float value)
{
    if (m_cabinetHsize != value)
        m_cabinetHsize = value;
}

void CabinetData::setcabinetweight(float value)
{
    if (m_cabinetweight != value)
        m_cabinetweight = value;
}

void CabinetData::setcabinetpower(int value)
{
    if (m_cabinetpower != value)
        m_cabinetpower = value;
}

void CabinetData::setcabinetPointspace(float value)
{
    if (m_cabinetPointspace != value)
        m_cabinetPointspace = value;
}

void CabinetData::setcabinetVoltage(int value)
{
    if (m_cabinetVoltage != value)
        m_cabinetVoltage = value;
}

CabinetData::CabinetData(const CabinetData& other)
    : CabinetData()
{
    *this = other;
}

CabinetData& CabinetData::operator=(const CabinetData& other)
{
    if (this == &other)
        return *this;
    setFilePath(other.getFilePath());
    setUUID(other.getUUID());
    setFactory(other.getFactory());
    setCabinet(other.getCabinet());
    setWidth(other.getWidth());
    setheight(other.getheight());
    setcabinetsize(other.getcabinetsize());
    setcabinetHsize(other.getcabinetHsize());
    setcabinetweight(other.getcabinetweight());
    setcabinetpower(other.getcabinetpower());
    setcabinetPointspace(other.getcabinetPointspace());
    setcabinetVoltage(other.getcabinetVoltage());
    return *this;
}

void CabinetData::setUUID(const QUuid& uuid)
{
    setUUID(uuid.toString());
}
