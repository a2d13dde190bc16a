/*
 * Builds, copies and destroys the record of one controller model together with its child records,
 * and derives the table of video sources from the input children. The constructor gives each
 * pointer member a child of its own, so the other methods can work through the pointers. Loading
 * may point them at different objects, which is why the destructor deletes what the pointers refer
 * to at that time and leaves the remaining children to QObject. The source table is not filled on
 * construction; it stays empty until initDataForVideoSourceInput() runs or another record is
 * assigned.
 */
#include "DeviceCapability.h"

namespace {

// The record classes are built without a parent, so it is set in a second step; from then on the
// parent frees the child if nothing else does.
template <typename T>
T* makeChild(QObject* parent)
{
    T* child = new T;
    child->setParent(parent);
    return child;
}

// Takes the pointer by reference so that the member itself becomes null. Deleting a QObject also
// removes it from its parent's child list, so the parent does not delete it a second time.
template <typename T>
void destroyChild(T*& child)
{
    delete child;
    child = nullptr;
}

// Each input kind owns a block of sixteen source codes from its base code.
// A single source sits at the base code under the plain name; separate
// sources sit at base + 1 .. base + Number under numbered names. Counts above
// fifteen run on into the next kind's block; the kind visited later wins.
template <typename Input>
void addVideoSources(QMap<int, VideoSourceInput>& table, const Input* input, int base,
                     const QString& name, const QString& numberedName)
{
    // A null input adds nothing and leaves entries from earlier calls in place.
    if (!input)
        return;
    // A count of 1 gives a single source whatever the Type, and Type 1 gives one whatever the
    // count. With base 0x10, Number 4 and Type 1, the table gets one entry at 0x10 named "DVI"
    // that keeps the count 4.
    if (input->Number == 1 || input->Type == 1) {
        table[base] = VideoSourceInput{name, input->Number, input->Type, input->WidthStep};
    } else if (input->Type == 0 && input->Number > 1) {
        // With base 0x10, Number 4 and Type 0, the entries are 0x11 "DVI1" to 0x14 "DVI4", each
        // with a count of 1, and 0x10 is not written. Number 0 with Type 0 adds nothing, nor does
        // a Type other than 0 or 1 with several inputs.
        for (int i = 1; i <= input->Number; ++i)
            table[base + i] = VideoSourceInput{numberedName.arg(i), 1, input->Type, input->WidthStep};
    }
}

} // namespace

// Each child starts with its class defaults, so a feature area that is never written still has a
// record to read.
DeviceCapability::DeviceCapability()
{
    m_sendProperty = makeChild<sendProperty>(this);
    m_inputProperty = makeChild<inputProperty>(this);
    m_outputProperty = makeChild<OutputProperty>(this);
    m_presetProperty = makeChild<PresetProperty>(this);
    m_windowProperty = makeChild<WindowProperty>(this);
    m_osdProperty = makeChild<Osdproperty>(this);
    m_protocolProperty = makeChild<protocolProperty>(this);
    m_systemProperty = makeChild<SystemProperty>(this);
    m_audioInputProperty = makeChild<audioInputProperty>(this);
    m_color = makeChild<Color>(this);
    m_templateProperty = makeChild<TemplateProperty>(this);
    m_monitorProperty = makeChild<MonitorProperty>(this);
    m_lcdProperty = makeChild<LCDProperty>(this);
    m_videoProcessProperty = makeChild<VideoProcessProperty>(this);
    m_programProperty = makeChild<ProgramProperty>(this);
    m_dviInput = makeChild<DVIInput>(this);
    m_cvbsInput = makeChild<CVBSInput>(this);
    m_hdmiInput = makeChild<HDMIInput>(this);
    m_sdiInput = makeChild<SDIInput>(this);
    m_vgaInput = makeChild<VGAInput>(this);
    m_dualDviInput = makeChild<DualDVIInput>(this);
    m_dpInput = makeChild<DPInput>(this);
    m_hdmi14Input = makeChild<HDMI14Input>(this);
    m_hdmi20Input = makeChild<HDMI20Input>(this);
    m_yPbPrInput = makeChild<YPbPrInput>(this);
    m_dp12Input = makeChild<DP12Input>(this);
    m_usbInput = makeChild<USBInput>(this);
    m_hdBaseTInput = makeChild<HDBaseTInput>(this);
    m_selfTestCfg = makeChild<SelfTestCfg>(this);
    m_resolutionParam = makeChild<ResolutionParam>(this);
    m_channelSwitchEffect = makeChild<ChannelSwitchEffect>(this);
    m_effectType = makeChild<EffectType>(this);
    m_characterDiscription = makeChild<CharacterDiscription>(this);
}

// Deletes through the members, which may no longer refer to the children made by the constructor.
// A new pointer member belongs in the constructor, here and in operator=.
DeviceCapability::~DeviceCapability()
{
    destroyChild(m_sendProperty);
    destroyChild(m_inputProperty);
    destroyChild(m_outputProperty);
    destroyChild(m_presetProperty);
    destroyChild(m_windowProperty);
    destroyChild(m_osdProperty);
    destroyChild(m_protocolProperty);
    destroyChild(m_systemProperty);
    destroyChild(m_audioInputProperty);
    destroyChild(m_color);
    destroyChild(m_templateProperty);
    destroyChild(m_monitorProperty);
    destroyChild(m_lcdProperty);
    destroyChild(m_videoProcessProperty);
    destroyChild(m_programProperty);
    destroyChild(m_dviInput);
    destroyChild(m_cvbsInput);
    destroyChild(m_hdmiInput);
    destroyChild(m_sdiInput);
    destroyChild(m_vgaInput);
    destroyChild(m_dualDviInput);
    destroyChild(m_dpInput);
    destroyChild(m_hdmi14Input);
    destroyChild(m_hdmi20Input);
    destroyChild(m_yPbPrInput);
    destroyChild(m_dp12Input);
    destroyChild(m_usbInput);
    destroyChild(m_hdBaseTInput);
    destroyChild(m_selfTestCfg);
    destroyChild(m_resolutionParam);
    destroyChild(m_channelSwitchEffect);
    destroyChild(m_effectType);
    destroyChild(m_characterDiscription);
    m_videoSourceInputs.clear();
    // The object tree frees the children that loading left unreferenced.
}

// Assigns child by child through the pointers, so the members of both records must be non-null.
// Assigning the pointers instead would make two records share children and delete them twice.
DeviceCapability& DeviceCapability::operator=(const DeviceCapability& other)
{
    if (this == &other)
        return *this;
    Version = other.Version;
    Name = other.Name;
    ModelID = other.ModelID;
    DeviceType = other.DeviceType;
    Country = other.Country;
    RestoreFactoryTime = other.RestoreFactoryTime;
    IsSupportNameSetting = other.IsSupportNameSetting;
    IsSupportSetLanguage = other.IsSupportSetLanguage;
    IsSupport0220Address = other.IsSupport0220Address;
    IsSupportUSBAddress = other.IsSupportUSBAddress;
    IsSupportBackupAlone = other.IsSupportBackupAlone;
    IsSupport1300Address = other.IsSupport1300Address;
    IsSupportKrelay = other.IsSupportKrelay;
    IsSupportOfflineKrelay = other.IsSupportOfflineKrelay;
    IsSupportHWVersionFlag = other.IsSupportHWVersionFlag;
    // The table is copied as it stands, not rebuilt from the input records copied below.
    m_videoSourceInputs = other.m_videoSourceInputs;

    *m_sendProperty = *other.m_sendProperty;
    *m_inputProperty = *other.m_inputProperty;
    *m_outputProperty = *other.m_outputProperty;
    *m_presetProperty = *other.m_presetProperty;
    *m_windowProperty = *other.m_windowProperty;
    *m_osdProperty = *other.m_osdProperty;
    *m_protocolProperty = *other.m_protocolProperty;
    *m_systemProperty = *other.m_systemProperty;
    *m_audioInputProperty = *other.m_audioInputProperty;
    *m_color = *other.m_color;
    *m_templateProperty = *other.m_templateProperty;
    *m_monitorProperty = *other.m_monitorProperty;
    *m_lcdProperty = *other.m_lcdProperty;
    *m_videoProcessProperty = *other.m_videoProcessProperty;
    *m_programProperty = *other.m_programProperty;
    *m_dviInput = *other.m_dviInput;
    *m_cvbsInput = *other.m_cvbsInput;
    *m_hdmiInput = *other.m_hdmiInput;
    *m_sdiInput = *other.m_sdiInput;
    *m_vgaInput = *other.m_vgaInput;
    *m_dualDviInput = *other.m_dualDviInput;
    *m_dpInput = *other.m_dpInput;
    *m_hdmi14Input = *other.m_hdmi14Input;
    *m_hdmi20Input = *other.m_hdmi20Input;
    *m_yPbPrInput = *other.m_yPbPrInput;
    *m_dp12Input = *other.m_dp12Input;
    *m_usbInput = *other.m_usbInput;
    *m_hdBaseTInput = *other.m_hdBaseTInput;
    *m_selfTestCfg = *other.m_selfTestCfg;
    *m_resolutionParam = *other.m_resolutionParam;
    *m_channelSwitchEffect = *other.m_channelSwitchEffect;
    *m_effectType = *other.m_effectType;
    *m_characterDiscription = *other.m_characterDiscription;
    return *this;
}

// Reads the counts through the input pointers, so call it once these refer to their final records.
// If the DVI count drops from 4 to 2 between two calls, the entries 0x13 and 0x14 from the first
// call remain.
void DeviceCapability::initDataForVideoSourceInput()
{
    auto& t = m_videoSourceInputs;
    addVideoSources(t, m_dviInput, 0x10, QStringLiteral("DVI"), QStringLiteral("DVI%1"));
    addVideoSources(t, m_cvbsInput, 0x70, QStringLiteral("CVBS"), QStringLiteral("CVBS%1"));
    addVideoSources(t, m_hdmiInput, 0xA0, QStringLiteral("HDMI"), QStringLiteral("HDMI%1"));
    addVideoSources(t, m_sdiInput, 0x40, QStringLiteral("SDI"), QStringLiteral("SDI%1"));
    // The order of these calls matters once a block overflows: a seventeenth separate VGA source
    // lands on 0x11 and, as VGA comes after DVI, replaces "DVI1" there.
    addVideoSources(t, m_vgaInput, 0x00, QStringLiteral("VGA"), QStringLiteral("VGA%1"));
    addVideoSources(t, m_dualDviInput, 0x50, QStringLiteral("DualDVI"), QStringLiteral("DualDVI%1"));
    addVideoSources(t, m_dpInput, 0x90, QStringLiteral("DP"), QStringLiteral("DP%1"));
    // The source number follows the name directly, so the first of several separate sources is
    // called "DP1.21".
    addVideoSources(t, m_dp12Input, 0x30, QStringLiteral("DP1.2"), QStringLiteral("DP1.2%1"));
    addVideoSources(t, m_hdmi14Input, 0x60, QStringLiteral("HDMI1.4"), QStringLiteral("HDMI1.4%1"));
    addVideoSources(t, m_hdmi20Input, 0x20, QStringLiteral("HDMI2.0"), QStringLiteral("HDMI2.0%1"));
    addVideoSources(t, m_yPbPrInput, 0x80, QStringLiteral("YPbPr"), QStringLiteral("YPbPr%1"));
    addVideoSources(t, m_usbInput, 0xB0, QStringLiteral("USB"), QStringLiteral("USB%1"));
    addVideoSources(t, m_hdBaseTInput, 0xC0, QStringLiteral("HDBaseT"), QStringLiteral("HDBaseT%1"));
}

// Widens the stored 16-bit value, so the result lies between 0 and 65535.
int DeviceCapability::modelID() const
{
    return ModelID;
}

// Values outside 16 bits wrap around: 70000 is stored as 4464 and -1 as 65535.
void DeviceCapability::setModelID(int id)
{
    ModelID = static_cast<quint16>(id);
}
