/*
 * Copying goes through the assignment operator, which takes over the seven values but leaves the
 * target's parent alone; a copy-constructed object has no parent until one is set.
 */
#include "ColorBrightInfo.h"

ColorBrightInfo::ColorBrightInfo(QObject* parent)
    : QObject(parent)
{
}

ColorBrightInfo::ColorBrightInfo(const ColorBrightInfo& other)
    : QObject()
{
    *this = other;
}

ColorBrightInfo& ColorBrightInfo::operator=(const ColorBrightInfo& other)
{
    m_brightValue = other.m_brightValue;
    m_redGain = other.m_redGain;
    m_greenGain = other.m_greenGain;
    m_blueGain = other.m_blueGain;
    m_redBright = other.m_redBright;
    m_greenBright = other.m_greenBright;
    m_blueBright = other.m_blueBright;
    return *this;
}

ColorBrightInfo::~ColorBrightInfo() = default;
