/*
 * Copies the three values by hand because QObject itself cannot be copied; a copy therefore starts
 * with no parent, whatever the source had.
 */
#include "ColorAdjustInfoList.h"

ColorAdjustInfoList::ColorAdjustInfoList(QObject* parent)
    : QObject(parent)
{
}

ColorAdjustInfoList::ColorAdjustInfoList(const ColorAdjustInfoList& other)
    : QObject()
{
    *this = other;
}

ColorAdjustInfoList& ColorAdjustInfoList::operator=(const ColorAdjustInfoList& other)
{
    m_tone = other.m_tone;
    m_contrast = other.m_contrast;
    m_saturation = other.m_saturation;
    return *this;
}

ColorAdjustInfoList::~ColorAdjustInfoList() = default;
