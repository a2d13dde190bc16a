/*
 * Copies a row's five values, leaving parent and object name behind, and supplies the function
 * through which loadTable has rows created.
 */
#include "ColorTempRGBMapping.h"

ColorTempRGBMapping::ColorTempRGBMapping(QObject* parent)
    : QObject(parent)
{
}

ColorTempRGBMapping::ColorTempRGBMapping(const ColorTempRGBMapping& other)
    : QObject()
{
    *this = other;
}

ColorTempRGBMapping& ColorTempRGBMapping::operator=(const ColorTempRGBMapping& other)
{
    m_colorTemp = other.m_colorTemp;
    m_mapType = other.m_mapType;
    m_red = other.m_red;
    m_green = other.m_green;
    m_blue = other.m_blue;
    return *this;
}

ColorTempRGBMapping::~ColorTempRGBMapping() = default;

QObject* createColorTempRGBMapping()
{
    // Has no parent yet; whoever calls the factory has to give it an owner.
    return new ColorTempRGBMapping;
}
