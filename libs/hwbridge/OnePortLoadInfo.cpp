/*
 * Holds one port's cabinet rectangle and narrows the wide property values to the small members
 * that store them.
 */
#include "OnePortLoadInfo.h"

OnePortLoadInfo::OnePortLoadInfo() = default;

OnePortLoadInfo::~OnePortLoadInfo() = default;

// Copies member by member, as a QObject has no copy assignment. A new member must be added here
// too, or copies lose it.
void OnePortLoadInfo::copyFrom(const OnePortLoadInfo& other)
{
    if (this == &other)
        return;
    m_lineType = other.m_lineType;
    m_port = other.m_port;
    m_startCabCol = other.m_startCabCol;
    m_startCabRow = other.m_startCabRow;
    m_endCabCol = other.m_endCabCol;
    m_endCabRow = other.m_endCabRow;
    m_rotationAngle = other.m_rotationAngle;
    m_rotationCenterX = other.m_rotationCenterX;
    m_rotationCenterY = other.m_rotationCenterY;
    m_spareByte = other.m_spareByte;
}

void OnePortLoadInfo::setLineType(LineConnectType type)
{
    m_lineType = type;
}

// Values above 255 wrap instead of failing: 300 is kept as 44.
void OnePortLoadInfo::setPort(uint port)
{
    m_port = quint8(port);
}

// Wraps above 65535, so 65537 is kept as 1.
void OnePortLoadInfo::setStartCabCol(uint column)
{
    m_startCabCol = quint16(column);
}

void OnePortLoadInfo::setStartCabRow(uint row)
{
    m_startCabRow = quint16(row);
}

void OnePortLoadInfo::setEndCabCol(uint column)
{
    m_endCabCol = quint16(column);
}

void OnePortLoadInfo::setEndCabRow(uint row)
{
    m_endCabRow = quint16(row);
}
