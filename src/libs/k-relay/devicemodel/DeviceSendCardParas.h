#pragma once

#include "DeviceBaseInfo.h"

#include <QObject>
#include <QString>

class DeviceCapability;

namespace krelay {

class AudioParas;
class FnParas;
class MirrorFlipParas;
class UDiskParas;
class colorParas;
class commuParas;
class controlParas;
class firmwareParas;
class infoParas;
class inputParas;
class outputParas;
class propertyParas;
class selfTestParas;
class selfTestParasPrylOther;
class sourceParas;
class systemParas;
class templateParas;
class thresholdParas;

// Everything the plug-in holds about one video processor: its identity, its
// device description (not owned) and one record of each parameter group.
// A reduced aggregate (the current device, parameter-file entries) lacks the
// preset, communication, firmware, Fn, both self-test and U-disk records:
// readers check those for null. Records live as long as the aggregate; the
// copy operations only copy values.
class KRELAY_EXPORT DeviceSendCardParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version MEMBER m_strVersion)

public:
    // For the parameter-file factory: no records at all.
    DeviceSendCardParas();
    DeviceSendCardParas(DeviceBaseInfo const& identity, bool reduced);
    ~DeviceSendCardParas() override;

    // Copies the description pointer, the input, output, colour, system,
    // audio, threshold and mirror-flip values and the file identity; the
    // identity, Version and flags stay.
    DeviceSendCardParas& operator=(const DeviceSendCardParas& other);
    // An aggregate of the same identity and kind with the values of this one
    // (as operator=, plus the identity and the flags).
    DeviceSendCardParas* clone() const;

    void setInputParas(inputParas const* paras);
    void setOutputParas(outputParas const* paras);
    void setColorParas(colorParas const* paras);
    void setSystemParas(systemParas const* paras);
    void setAudioParas(AudioParas const* paras);
    void setThresholdParas(thresholdParas const* paras);
    void setMirrorFlipParas(MirrorFlipParas const* paras);
    // The file identity takes the given one's values.
    void setDeviceBaseInfo(DeviceBaseInfo const* identity);
    void setParentAll(QObject* parent);
    // After a parameter-file read into a plain aggregate: the records read
    // as children become its records (the first of each kind).
    Q_INVOKABLE void setup();

    const DeviceBaseInfo& getDeviceBaseInfo() const { return m_deviceBaseInfo; }
    DeviceBaseInfo& deviceBaseInfo() { return m_deviceBaseInfo; }
    DeviceBaseInfo* getFileDeviceBaseInfo() const { return m_pFileDeviceBaseInfo; }
    DeviceCapability* getDeviceCapability() const { return m_pDeviceCapability; }
    void setDeviceCapability(DeviceCapability* capability) { m_pDeviceCapability = capability; }
    QString getVersion() const { return m_strVersion; }
    bool isReduced() const { return m_bReduced; }
    bool isAvailable() const { return m_bAvailable; }
    void setAvailable(bool available) { m_bAvailable = available; }
    bool isProtocolVersionOK() const { return m_bProtocolVersionOK; }
    void setProtocolVersionOK(bool ok) { m_bProtocolVersionOK = ok; }

    infoParas* getInfoParas() const { return m_pInfoParas; }
    controlParas* getControlParas() const { return m_pControlParas; }
    templateParas* getTemplateParas() const { return m_pTemplateParas; }
    propertyParas* getPropertyParas() const { return m_pPropertyParas; }
    inputParas* getInputParas() const { return m_pInputParas; }
    outputParas* getOutputParas() const { return m_pOutputParas; }
    colorParas* getColorParas() const { return m_pColorParas; }
    commuParas* getCommuParas() const { return m_pCommuParas; }
    systemParas* getSystemParas() const { return m_pSystemParas; }
    AudioParas* getAudioParas() const { return m_pAudioParas; }
    firmwareParas* getFirmwareParas() const { return m_pFirmwareParas; }
    thresholdParas* getThresholdParas() const { return m_pThresholdParas; }
    FnParas* getFnParas() const { return m_pFnParas; }
    sourceParas* getSourceParas() const { return m_pSourceParas; }
    selfTestParas* getSelfTestParas() const { return m_pSelfTestParas; }
    selfTestParasPrylOther* getSelfTestParasPrylOther() const { return m_pSelfTestParasPrylOther; }
    UDiskParas* getUDiskParas() const { return m_pUDiskParas; }
    MirrorFlipParas* getMirrorFlipParas() const { return m_pMirrorFlipParas; }

private:
    DeviceSendCardParas(const DeviceSendCardParas&) = delete;

    QString m_strVersion;
    bool m_bAvailable = false;
    bool m_bProtocolVersionOK = true;
    bool m_bReduced = false;
    DeviceBaseInfo m_deviceBaseInfo;
    DeviceCapability* m_pDeviceCapability = nullptr;
    infoParas* m_pInfoParas = nullptr;
    controlParas* m_pControlParas = nullptr;
    templateParas* m_pTemplateParas = nullptr;
    propertyParas* m_pPropertyParas = nullptr;
    inputParas* m_pInputParas = nullptr;
    outputParas* m_pOutputParas = nullptr;
    colorParas* m_pColorParas = nullptr;
    commuParas* m_pCommuParas = nullptr;
    systemParas* m_pSystemParas = nullptr;
    AudioParas* m_pAudioParas = nullptr;
    firmwareParas* m_pFirmwareParas = nullptr;
    thresholdParas* m_pThresholdParas = nullptr;
    FnParas* m_pFnParas = nullptr;
    sourceParas* m_pSourceParas = nullptr;
    selfTestParas* m_pSelfTestParas = nullptr;
    selfTestParasPrylOther* m_pSelfTestParasPrylOther = nullptr;
    UDiskParas* m_pUDiskParas = nullptr;
    MirrorFlipParas* m_pMirrorFlipParas = nullptr;
    DeviceBaseInfo* m_pFileDeviceBaseInfo = nullptr;
};

} // namespace krelay
