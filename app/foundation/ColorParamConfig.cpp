/*
 * Stores the colour values of one screen without limiting their range, and copies them between
 * records through the same setters. No setter emits a signal.
 */
#include "ColorParamConfig.h"

// A new record starts with the three colour channels at 254, but global brightness and gamma at 0.
ColorParamConfig::ColorParamConfig(QObject* parent)
    : QObject(parent)
    , m_globalBrightness(0)
    , m_gamma(0)
    , m_rBrightness(254)
    , m_gBrightness(254)
    , m_bBrightness(254)
    , m_screenName(QString())
{
    setObjectName(QStringLiteral("ColorParamConfig"));
}

ColorParamConfig::~ColorParamConfig() = default;

void ColorParamConfig::setGlobalBrightness(int value)
{
    if (m_globalBrightness != value)
        m_globalBrightness = value;
}

void ColorParamConfig::setGamma(int value)
{
    if (m_gamma != value)
        m_gamma = value;
}

void ColorParamConfig::setRBrightness(int value)
{
    if (m_rBrightness != value)
        m_rBrightness = value;
}

void ColorParamConfig::setGBrightness(int value)
{
    if (m_gBrightness != value)
        m_gBrightness = value;
}

void ColorParamConfig::setBBrightness(int value)
{
    if (m_bBrightness != value)
        m_bBrightness = value;
}

void ColorParamConfig::setScreenName(const QString& value)
{
    if (m_screenName != value)
        m_screenName = value;
}

// Parent and object name also stay as they are. A property added to the class needs a line here,
// or copies keep their old value for it.
void ColorParamConfig::copyValuesFrom(const ColorParamConfig& other)
{
    setGlobalBrightness(other.getGlobalBrightness());
    setGamma(other.getGamma());
    setRBrightness(other.getRBrightness());
    setGBrightness(other.getGBrightness());
    setBBrightness(other.getBBrightness());
    setScreenName(other.getScreenName());
}
