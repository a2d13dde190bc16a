#include "ST_AdapterSetting.h"

#include "DeviceSendCardParas.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "colorParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "thresholdParas.h"

namespace krelay {

ST_AdapterSetting::ST_AdapterSetting() = default;

ST_AdapterSetting::ST_AdapterSetting(const ST_AdapterSetting& other)
{
    *this = other;
}

ST_AdapterSetting& ST_AdapterSetting::operator=(const ST_AdapterSetting& other)
{
    if (this == &other)
        return *this;
    m_eTagApply = other.m_eTagApply;
    m_eRollbackType = other.m_eRollbackType;
    m_pDeviceParas = other.m_pDeviceParas;
    m_pColorParas = other.m_pColorParas;
    m_pThresholdParas = other.m_pThresholdParas;
    m_pSelfTestParas = other.m_pSelfTestParas;
    m_pSelfTestParasOther = other.m_pSelfTestParasOther;
    m_pPipParas = other.m_pPipParas;
    m_pMosaicParas = other.m_pMosaicParas;
    m_pScalingParas = other.m_pScalingParas;
    m_inputSourceParam.copyAllFrom(other.m_inputSourceParam);
    m_bInputSourceParam = other.m_bInputSourceParam;
    m_listSourceBackup = other.m_listSourceBackup;
    m_dValue = other.m_dValue;
    m_iValue = other.m_iValue;
    m_bValue = other.m_bValue;
    m_pRenameParas = other.m_pRenameParas;
    m_pMirrorFlipParas = other.m_pMirrorFlipParas;
    m_device = other.m_device;
    m_pSnapshot = other.m_pSnapshot;
    return *this;
}

ST_AdapterSetting::~ST_AdapterSetting() = default;

} // namespace krelay
