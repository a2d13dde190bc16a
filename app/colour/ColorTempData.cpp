/*
 * Copies the nine primaries and nothing of the QObject side: parent and object name stay with each
 * object. A value added to the class must be added to the assignment too.
 */
#include "ColorTempData.h"

ColorTempData::ColorTempData(QObject* parent)
    : QObject(parent)
{
}

ColorTempData::ColorTempData(const ColorTempData& other)
    : QObject()
{
    *this = other;
}

ColorTempData& ColorTempData::operator=(const ColorTempData& other)
{
    m_redCx = other.m_redCx;
    m_redCy = other.m_redCy;
    m_redY = other.m_redY;
    m_greenCx = other.m_greenCx;
    m_greenCy = other.m_greenCy;
    m_greenY = other.m_greenY;
    m_blueCx = other.m_blueCx;
    m_blueCy = other.m_blueCy;
    m_blueY = other.m_blueY;
    return *this;
}

ColorTempData::~ColorTempData() = default;
