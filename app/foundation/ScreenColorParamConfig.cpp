/*
 * Manages a list of heap-allocated colour records that this object alone frees.
 */
#include "ScreenColorParamConfig.h"

#include "ColorParamConfig.h"

ScreenColorParamConfig::ScreenColorParamConfig(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ScreenColorParamConfig"));
}

ScreenColorParamConfig::~ScreenColorParamConfig()
{
    clearColorParams();
}

// Makes deep copies, so both objects can free their own lists. The self-check matters because
// clearing first would destroy the source.
ScreenColorParamConfig& ScreenColorParamConfig::operator=(const ScreenColorParamConfig& other)
{
    if (this == &other)
        return *this;
    clearColorParams();
    for (const ColorParamConfig* param : other.m_colorParams) {
        ColorParamConfig* copy = new ColorParamConfig;
        copy->copyValuesFrom(*param);
        m_colorParams.append(copy);
    }
    return *this;
}

void ScreenColorParamConfig::clearColorParams()
{
    const QList<ColorParamConfig*> params = m_colorParams;
    // Emptied before the deletes, so the member never holds freed pointers.
    m_colorParams.clear();
    qDeleteAll(params);
}

void ScreenColorParamConfig::addColorParam(ColorParamConfig* param)
{
    // A null or repeated pointer is ignored; a repeat would be deleted twice.
    if (param && !m_colorParams.contains(param))
        m_colorParams.append(param);
}
