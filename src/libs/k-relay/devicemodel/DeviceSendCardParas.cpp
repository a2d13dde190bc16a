#include "DeviceSendCardParas.h"

#include "AudioParas.h"
#include "FnParas.h"
#include "MirrorFlipParas.h"
#include "UDiskParas.h"
#include "colorParas.h"
#include "commuParas.h"
#include "controlParas.h"
#include "firmwareParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

namespace krelay {

namespace {

template <typename Record>
void release(Record*& record)
{
    delete record;
    record = nullptr;
}

template <typename Record>
void copyValues(Record* target, const Record* source)
{
    if (target && source && target != source)
        *target = *source;
}

} // namespace

DeviceSendCardParas::DeviceSendCardParas() = default;

DeviceSendCardParas::DeviceSendCardParas(DeviceBaseInfo const& identity, bool reduced)
    : m_strVersion(QStringLiteral("1.0")), m_bReduced(reduced), m_deviceBaseInfo(identity)
{
    m_pInfoParas = new infoParas(this);
    m_pControlParas = new controlParas(this);
    m_pPropertyParas = new propertyParas(this);
    m_pInputParas = new inputParas(this);
    m_pOutputParas = new outputParas(this);
    m_pColorParas = new colorParas(this);
    m_pSystemParas = new systemParas(this);
    m_pThresholdParas = new thresholdParas(this);
    m_pSourceParas = new sourceParas(this);
    m_pAudioParas = new AudioParas(this);
    m_pMirrorFlipParas = new MirrorFlipParas(this);
    m_pFileDeviceBaseInfo = new DeviceBaseInfo;
    for (QObject* record : std::initializer_list<QObject*>{m_pInfoParas, m_pControlParas, m_pPropertyParas,
                                                            m_pInputParas, m_pOutputParas, m_pColorParas,
                                                            m_pSystemParas, m_pThresholdParas, m_pSourceParas,
                                                            m_pAudioParas, m_pMirrorFlipParas, m_pFileDeviceBaseInfo})
        record->setParent(this);
    if (reduced)
        return;
    m_pTemplateParas = new templateParas(this);
    m_pFirmwareParas = new firmwareParas(this);
    m_pFnParas = new FnParas(this);
    m_pSelfTestParas = new selfTestParas(this);
    m_pSelfTestParasPrylOther = new selfTestParasPrylOther(this);
    m_pUDiskParas = new UDiskParas(this);
    m_pCommuParas = new commuParas(this);
    for (QObject* record : std::initializer_list<QObject*>{m_pTemplateParas, m_pFirmwareParas, m_pFnParas,
                                                            m_pSelfTestParas, m_pSelfTestParasPrylOther,
                                                            m_pUDiskParas, m_pCommuParas})
        record->setParent(this);
}

DeviceSendCardParas::~DeviceSendCardParas()
{
    release(m_pInfoParas);
    release(m_pControlParas);
    release(m_pPropertyParas);
    release(m_pInputParas);
    release(m_pOutputParas);
    release(m_pColorParas);
    release(m_pSystemParas);
    release(m_pThresholdParas);
    release(m_pSourceParas);
    release(m_pAudioParas);
    release(m_pMirrorFlipParas);
    release(m_pTemplateParas);
    release(m_pFirmwareParas);
    release(m_pFnParas);
    release(m_pSelfTestParas);
    release(m_pSelfTestParasPrylOther);
    release(m_pUDiskParas);
    release(m_pCommuParas);
    // The file identity goes with the object tree.
}

DeviceSendCardParas& DeviceSendCardParas::operator=(const DeviceSendCardParas& other)
{
    if (this == &other)
        return *this;
    m_pDeviceCapability = other.m_pDeviceCapability;
    copyValues(m_pInputParas, other.m_pInputParas);
    copyValues(m_pOutputParas, other.m_pOutputParas);
    copyValues(m_pColorParas, other.m_pColorParas);
    copyValues(m_pSystemParas, other.m_pSystemParas);
    copyValues(m_pAudioParas, other.m_pAudioParas);
    copyValues(m_pThresholdParas, other.m_pThresholdParas);
    copyValues(m_pMirrorFlipParas, other.m_pMirrorFlipParas);
    copyValues(m_pFileDeviceBaseInfo, other.m_pFileDeviceBaseInfo);
    return *this;
}

DeviceSendCardParas* DeviceSendCardParas::clone() const
{
    auto* copy = new DeviceSendCardParas(m_deviceBaseInfo, m_bReduced);
    *copy = *this;
    copy->m_strVersion = m_strVersion;
    copy->m_bAvailable = m_bAvailable;
    copy->m_bProtocolVersionOK = m_bProtocolVersionOK;
    return copy;
}

void DeviceSendCardParas::setInputParas(inputParas const* paras) { copyValues(m_pInputParas, paras); }
void DeviceSendCardParas::setOutputParas(outputParas const* paras) { copyValues(m_pOutputParas, paras); }
void DeviceSendCardParas::setColorParas(colorParas const* paras) { copyValues(m_pColorParas, paras); }
void DeviceSendCardParas::setSystemParas(systemParas const* paras) { copyValues(m_pSystemParas, paras); }
void DeviceSendCardParas::setAudioParas(AudioParas const* paras) { copyValues(m_pAudioParas, paras); }
void DeviceSendCardParas::setThresholdParas(thresholdParas const* paras) { copyValues(m_pThresholdParas, paras); }
void DeviceSendCardParas::setMirrorFlipParas(MirrorFlipParas const* paras) { copyValues(m_pMirrorFlipParas, paras); }

void DeviceSendCardParas::setDeviceBaseInfo(DeviceBaseInfo const* identity)
{
    if (!identity)
        return;
    if (!m_pFileDeviceBaseInfo) {
        m_pFileDeviceBaseInfo = new DeviceBaseInfo;
        m_pFileDeviceBaseInfo->setParent(this);
    }
    *m_pFileDeviceBaseInfo = *identity;
}

namespace {

template <typename Record>
void adopt(QObject* owner, Record*& slot)
{
    if (slot)
        return;
    slot = owner->findChild<Record*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void DeviceSendCardParas::setup()
{
    adopt(this, m_pInfoParas);
    adopt(this, m_pControlParas);
    adopt(this, m_pTemplateParas);
    adopt(this, m_pPropertyParas);
    adopt(this, m_pInputParas);
    adopt(this, m_pOutputParas);
    adopt(this, m_pColorParas);
    adopt(this, m_pCommuParas);
    adopt(this, m_pSystemParas);
    adopt(this, m_pAudioParas);
    adopt(this, m_pFirmwareParas);
    adopt(this, m_pThresholdParas);
    adopt(this, m_pFnParas);
    adopt(this, m_pSourceParas);
    adopt(this, m_pSelfTestParas);
    adopt(this, m_pSelfTestParasPrylOther);
    adopt(this, m_pUDiskParas);
    adopt(this, m_pMirrorFlipParas);
    adopt(this, m_pFileDeviceBaseInfo);
}

void DeviceSendCardParas::setParentAll(QObject* parent)
{
    setParent(parent);
    if (m_pInputParas)
        m_pInputParas->setParentAll(this);
    if (m_pOutputParas)
        m_pOutputParas->setParentAll(this);
    for (QObject* record : std::initializer_list<QObject*>{m_pColorParas, m_pSystemParas, m_pAudioParas,
                                                            m_pThresholdParas, m_pMirrorFlipParas}) {
        if (record)
            record->setParent(this);
    }
}

} // namespace krelay
