#pragma once

#include "capsxml_export.h"
#include "audioInputProperty.h"
#include "ChannelSwitchEffect.h"
#include "CharacterDiscription.h"
#include "Color.h"
#include "CVBSInput.h"
#include "DP12Input.h"
#include "DPInput.h"
#include "DualDVIInput.h"
#include "DVIInput.h"
#include "EffectType.h"
#include "HDBaseTInput.h"
#include "HDMI14Input.h"
#include "HDMI20Input.h"
#include "HDMIInput.h"
#include "inputProperty.h"
#include "LCDProperty.h"
#include "MonitorProperty.h"
#include "Osdproperty.h"
#include "OutputProperty.h"
#include "PresetProperty.h"
#include "ProgramProperty.h"
#include "protocolProperty.h"
#include "ResolutionParam.h"
#include "SDIInput.h"
#include "SelfTestCfg.h"
#include "sendProperty.h"
#include "SystemProperty.h"
#include "TemplateProperty.h"
#include "USBInput.h"
#include "VGAInput.h"
#include "VideoProcessProperty.h"
#include "WindowProperty.h"
#include "VideoSourceInput.h"
#include "YPbPrInput.h"

#include <QMap>
#include <QObject>
#include <QString>

// What one controller model can do: identity, feature flags and one child
// record per feature area. The pointer members always refer to one child of
// each kind; loading a capability file re-points them to the records the
// file supplied, so read the children through the pointers, never by index.
class CAPSXML_EXPORT DeviceCapability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Version MEMBER Version)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int ModelID READ modelID WRITE setModelID)
    Q_PROPERTY(int DeviceType MEMBER DeviceType)
    Q_PROPERTY(int Country MEMBER Country)
    Q_PROPERTY(int RestoreFactoryTime MEMBER RestoreFactoryTime)
    Q_PROPERTY(bool IsSupportNameSetting MEMBER IsSupportNameSetting)
    Q_PROPERTY(bool IsSupportSetLanguage MEMBER IsSupportSetLanguage)
    Q_PROPERTY(bool IsSupport0220Address MEMBER IsSupport0220Address)
    Q_PROPERTY(bool IsSupportUSBAddress MEMBER IsSupportUSBAddress)
    Q_PROPERTY(bool IsSupportBackupAlone MEMBER IsSupportBackupAlone)
    Q_PROPERTY(bool IsSupport1300Address MEMBER IsSupport1300Address)
    Q_PROPERTY(bool IsSupportKrelay MEMBER IsSupportKrelay)
    Q_PROPERTY(bool IsSupportOfflineKrelay MEMBER IsSupportOfflineKrelay)
    Q_PROPERTY(bool IsSupportHWVersionFlag MEMBER IsSupportHWVersionFlag)

public:
    DeviceCapability();
    ~DeviceCapability() override;

    // Copies every value into this record's own children; the children and
    // the pointer members of this record stay what they were.
    DeviceCapability& operator=(const DeviceCapability& other);

    // Adds the video sources of the input records to m_videoSourceInputs.
    // Entries already present are overwritten, none are removed.
    void initDataForVideoSourceInput();

    // The model id is held in 16 bits; writing keeps the low 16 bits.
    int modelID() const;
    void setModelID(int id);

    double  Version = 4.4;
    QString Name;
    quint16 ModelID = 0;
    int     DeviceType = 0;
    int     Country = 0;
    int     RestoreFactoryTime = 6;
    bool    IsSupportNameSetting = false;
    bool    IsSupportSetLanguage = false;
    bool    IsSupport0220Address = false;
    bool    IsSupportUSBAddress = false;
    bool    IsSupportBackupAlone = true;
    bool    IsSupport1300Address = false;
    bool    IsSupportKrelay = true;
    bool    IsSupportOfflineKrelay = true;
    bool    IsSupportHWVersionFlag = false;

    sendProperty*         m_sendProperty = nullptr;
    inputProperty*        m_inputProperty = nullptr;
    OutputProperty*       m_outputProperty = nullptr;
    PresetProperty*       m_presetProperty = nullptr;
    WindowProperty*       m_windowProperty = nullptr;
    Osdproperty*          m_osdProperty = nullptr;
    protocolProperty*     m_protocolProperty = nullptr;
    SystemProperty*       m_systemProperty = nullptr;
    audioInputProperty*   m_audioInputProperty = nullptr;
    Color*                m_color = nullptr;
    TemplateProperty*     m_templateProperty = nullptr;
    MonitorProperty*      m_monitorProperty = nullptr;
    LCDProperty*          m_lcdProperty = nullptr;
    VideoProcessProperty* m_videoProcessProperty = nullptr;
    ProgramProperty*      m_programProperty = nullptr;
    DVIInput*             m_dviInput = nullptr;
    CVBSInput*            m_cvbsInput = nullptr;
    HDMIInput*            m_hdmiInput = nullptr;
    SDIInput*             m_sdiInput = nullptr;
    VGAInput*             m_vgaInput = nullptr;
    DualDVIInput*         m_dualDviInput = nullptr;
    DPInput*              m_dpInput = nullptr;
    HDMI14Input*          m_hdmi14Input = nullptr;
    HDMI20Input*          m_hdmi20Input = nullptr;
    YPbPrInput*           m_yPbPrInput = nullptr;
    DP12Input*            m_dp12Input = nullptr;
    USBInput*             m_usbInput = nullptr;
    HDBaseTInput*         m_hdBaseTInput = nullptr;
    SelfTestCfg*          m_selfTestCfg = nullptr;
    ResolutionParam*      m_resolutionParam = nullptr;
    ChannelSwitchEffect*  m_channelSwitchEffect = nullptr;
    EffectType*           m_effectType = nullptr;
    CharacterDiscription* m_characterDiscription = nullptr;

    // Input source code -> video source.
    QMap<int, VideoSourceInput> m_videoSourceInputs;
};
