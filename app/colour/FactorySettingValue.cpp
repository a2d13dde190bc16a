/*
 * Holds a gamut and a brightness object that exist from construction to destruction, so the
 * methods use both pointers without a null test.
 */
#include "FactorySettingValue.h"

#include "ColorBrightInfo.h"
#include "RGBCIE.h"

FactorySettingValue::FactorySettingValue(QObject* parent)
    : QObject(parent)
    , m_original(new RGBCIE)
    , m_bright(new ColorBrightInfo)
{
    m_original->setObjectName(QStringLiteral("OriganalRGBCIE"));
}

FactorySettingValue::FactorySettingValue(const FactorySettingValue& other)
    : FactorySettingValue()
{
    *this = other;
}

FactorySettingValue& FactorySettingValue::operator=(const FactorySettingValue& other)
{
    *m_original = *other.m_original;
    *m_bright = *other.m_bright;
    return *this;
}

FactorySettingValue::~FactorySettingValue()
{
    // Deleting a child takes it out of its parent's list, so QObject does not delete it again.
    delete m_original;
    delete m_bright;
}

void FactorySettingValue::setOriganalRGBCIE(RGBCIE* set)
{
    if (set)
        *m_original = *set;
}

void FactorySettingValue::setColorBrightInfo(ColorBrightInfo* info)
{
    if (!info || info == m_bright)
        return;
    // The new object takes over the old one's place in the object tree before the old one is
    // deleted.
    info->setParent(m_bright->parent());
    delete m_bright;
    m_bright = info;
}

void FactorySettingValue::attachTo(QObject* parent)
{
    setParent(parent);
    m_original->attachTo(this);
    m_bright->attachTo(this);
}
