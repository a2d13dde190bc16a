#include "ScalingParas.h"

namespace krelay {

ScalingParas::ScalingParas() = default;

ScalingParas::ScalingParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

ScalingParas::~ScalingParas() = default;

ScalingParas& ScalingParas::operator=(const ScalingParas& other)
{
    if (this == &other)
        return *this;
    m_iScalingMode = other.m_iScalingMode;
    m_iScreenOffsetX = other.m_iScreenOffsetX;
    m_iScreenOffsetY = other.m_iScreenOffsetY;
    m_iInputCutWidth = other.m_iInputCutWidth;
    m_iInputCutHeight = other.m_iInputCutHeight;
    m_iInputCutOffsetX = other.m_iInputCutOffsetX;
    m_iInputCutOffsetY = other.m_iInputCutOffsetY;
    m_iWindowWidth = other.m_iWindowWidth;
    m_iWindowHeight = other.m_iWindowHeight;
    m_iWindowOffsetX = other.m_iWindowOffsetX;
    m_iWindowOffsetY = other.m_iWindowOffsetY;
    m_bIsApplyOtherOpen = other.m_bIsApplyOtherOpen;
    return *this;
}

void ScalingParas::store(int& field, int value, void* sender, bool pip)
{
    if (field == value)
        return;
    field = value;
    if (pip)
        emit sigPIPParasChanged(sender);
    else
        emit sigParasChanged(sender);
}

void ScalingParas::setScalingMode(void* sender, int value)
{
    if (m_iScalingMode == value)
        return;
    m_iScalingMode = value;
    emit sigParasChanged(sender);
    emit sigPIPParasChanged(sender);
}

void ScalingParas::setScreenOffsetX(void* sender, int value)
{
    store(m_iScreenOffsetX, value, sender, false);
}

void ScalingParas::setScreenOffsetY(void* sender, int value)
{
    store(m_iScreenOffsetY, value, sender, false);
}

void ScalingParas::setInputCutWidth(void* sender, int value)
{
    store(m_iInputCutWidth, value, sender, false);
}

void ScalingParas::setInputCutHeight(void* sender, int value)
{
    store(m_iInputCutHeight, value, sender, false);
}

void ScalingParas::setInputCutOffsetX(void* sender, int value)
{
    store(m_iInputCutOffsetX, value, sender, false);
}

void ScalingParas::setInputCutOffsetY(void* sender, int value)
{
    store(m_iInputCutOffsetY, value, sender, false);
}

void ScalingParas::setWindowWidth(void* sender, int value)
{
    store(m_iWindowWidth, value, sender, true);
}

void ScalingParas::setWindowHeight(void* sender, int value)
{
    store(m_iWindowHeight, value, sender, true);
}

void ScalingParas::setWindowOffsetX(void* sender, int value)
{
    store(m_iWindowOffsetX, value, sender, true);
}

void ScalingParas::setWindowOffsetY(void* sender, int value)
{
    store(m_iWindowOffsetY, value, sender, true);
}

QRectF ScalingParas::getWindowRect() const
{
    return QRectF(m_iWindowOffsetX, m_iWindowOffsetY, m_iWindowWidth, m_iWindowHeight);
}

void ScalingParas::setWindowRect(void* sender, QRectF rect)
{
    if (rect == getWindowRect())
        return;
    m_iWindowOffsetX = int(rect.x());
    m_iWindowOffsetY = int(rect.y());
    m_iWindowWidth = int(rect.width());
    m_iWindowHeight = int(rect.height());
    emit sigPIPParasChanged(sender);
}

} // namespace krelay
