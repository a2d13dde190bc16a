#include "PipParas.h"

namespace krelay {

PipParas::PipParas() = default;

PipParas::PipParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

PipParas::~PipParas() = default;

PipParas& PipParas::operator=(const PipParas& other)
{
    if (this == &other)
        return *this;
    m_bShowPipParas = other.m_bShowPipParas;
    m_iIpTransparency = other.m_iIpTransparency;
    m_iIPWindowWidth = other.m_iIPWindowWidth;
    m_iIPWindowHeight = other.m_iIPWindowHeight;
    m_iIPWindowOffsetX = other.m_iIPWindowOffsetX;
    m_iIPWindowOffsetY = other.m_iIPWindowOffsetY;
    m_bPIPCropDisabl = other.m_bPIPCropDisabl;
    m_iPIPCropWidth = other.m_iPIPCropWidth;
    m_iPIPCropHeight = other.m_iPIPCropHeight;
    m_iPIPCropOffsetX = other.m_iPIPCropOffsetX;
    m_iPIPCropOffsetY = other.m_iPIPCropOffsetY;
    return *this;
}

void PipParas::setIpTransparency(void* pSender, int value)
{
    m_iIpTransparency = value;
    emit sigPIPParasChanged(pSender);
}

void PipParas::setIPWindowWidth(void* pSender, int value)
{
    m_iIPWindowWidth = value;
    emit sigPIPParasChanged(pSender);
}

void PipParas::setIPWindowHeight(void* pSender, int value)
{
    m_iIPWindowHeight = value;
    emit sigPIPParasChanged(pSender);
}

void PipParas::setIPWindowOffsetX(void* pSender, int value)
{
    m_iIPWindowOffsetX = value;
    emit sigPIPParasChanged(pSender);
}

void PipParas::setIPWindowOffsetY(void* pSender, int value)
{
    m_iIPWindowOffsetY = value;
    emit sigPIPParasChanged(pSender);
}

void PipParas::setPIPCropDisabl(void* pSender, bool value)
{
    m_bPIPCropDisabl = value;
    emit sigParasChanged(pSender);
}

void PipParas::setPIPCropWidth(void* pSender, int value)
{
    m_iPIPCropWidth = value;
    emit sigParasChanged(pSender);
}

void PipParas::setPIPCropHeight(void* pSender, int value)
{
    m_iPIPCropHeight = value;
    emit sigParasChanged(pSender);
}

void PipParas::setPIPCropOffsetX(void* pSender, int value)
{
    m_iPIPCropOffsetX = value;
    emit sigParasChanged(pSender);
}

void PipParas::setPIPCropOffsetY(void* pSender, int value)
{
    m_iPIPCropOffsetY = value;
    emit sigParasChanged(pSender);
}

QRectF PipParas::getIPWindowRect() const
{
    return QRectF(m_iIPWindowOffsetX, m_iIPWindowOffsetY, m_iIPWindowWidth, m_iIPWindowHeight);
}

void PipParas::setIPWindowRect(void* pSender, QRectF const& rect)
{
    m_iIPWindowOffsetX = int(rect.x());
    m_iIPWindowOffsetY = int(rect.y());
    m_iIPWindowWidth = int(rect.width());
    m_iIPWindowHeight = int(rect.height());
    emit sigPIPParasChanged(pSender);
}

} // namespace krelay
