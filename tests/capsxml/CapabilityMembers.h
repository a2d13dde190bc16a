/*
 * Gives tests one table to walk over the child records of a DeviceCapability instead of naming
 * each member by hand. Each row ties a class name and an element name to a function that reads the
 * member from a given record. A test can build a file from the element names, load it, and then
 * check through the same rows which child each member refers to.
 */
#pragma once

#include "DeviceCapability.h"

#include <QObject>

#include <iterator>

// The child records of a capability record in construction order: the class,
// the element that a capability file uses for it (none for the character
// description) and the member that must refer to it.
struct CapabilityMember
{
    // Compared with the meta-object's class name, so spelling and case must match the class
    // exactly.
    const char* className;
    // Case matters and the name can differ from the class: OutputProperty is read from
    // outputProperty, SelfTestCfg from SelfTestScreen. Test for null before use.
    const char* element;
    // Reads the member at call time, so after a load it returns the child that the member refers
    // to now.
    QObject* (*get)(const DeviceCapability*);
};

// The lambda captures nothing, so it converts to the plain function pointer. The return type is
// spelled out because the members have different pointer types. The class is only turned into text
// here, so a misspelt one still compiles and shows up in the test that compares names.
#define CAPS_MEMBER(cls, element, member) \
    { #cls, element, [](const DeviceCapability* c) -> QObject* { return c->member; } }

// There are 33 rows, 32 of them with an element; the loader test's child counts rest on these
// numbers. A new child record needs a row here and new counts there.
inline const CapabilityMember kCapabilityMembers[] = {
    CAPS_MEMBER(sendProperty, "sendProperty", m_sendProperty),
    CAPS_MEMBER(inputProperty, "inputProperty", m_inputProperty),
    CAPS_MEMBER(OutputProperty, "outputProperty", m_outputProperty),
    CAPS_MEMBER(PresetProperty, "presetProperty", m_presetProperty),
    CAPS_MEMBER(WindowProperty, "windowProperty", m_windowProperty),
    CAPS_MEMBER(Osdproperty, "OSDProperty", m_osdProperty),
    CAPS_MEMBER(protocolProperty, "protocolProperty", m_protocolProperty),
    CAPS_MEMBER(SystemProperty, "SystemProperty", m_systemProperty),
    CAPS_MEMBER(audioInputProperty, "audioInputProperty", m_audioInputProperty),
    CAPS_MEMBER(Color, "Color", m_color),
    CAPS_MEMBER(TemplateProperty, "TemplateProperty", m_templateProperty),
    CAPS_MEMBER(MonitorProperty, "MonitorProperty", m_monitorProperty),
    CAPS_MEMBER(LCDProperty, "LCDProperty", m_lcdProperty),
    CAPS_MEMBER(VideoProcessProperty, "VideoProcessProperty", m_videoProcessProperty),
    CAPS_MEMBER(ProgramProperty, "ProgramProperty", m_programProperty),
    CAPS_MEMBER(DVIInput, "DVIInput", m_dviInput),
    CAPS_MEMBER(CVBSInput, "CVBSInput", m_cvbsInput),
    CAPS_MEMBER(HDMIInput, "HDMIInput", m_hdmiInput),
    CAPS_MEMBER(SDIInput, "SDIInput", m_sdiInput),
    CAPS_MEMBER(VGAInput, "VGAInput", m_vgaInput),
    CAPS_MEMBER(DualDVIInput, "DualDVIInput", m_dualDviInput),
    CAPS_MEMBER(DPInput, "DPInput", m_dpInput),
    CAPS_MEMBER(HDMI14Input, "HDMI14Input", m_hdmi14Input),
    CAPS_MEMBER(HDMI20Input, "HDMI20Input", m_hdmi20Input),
    CAPS_MEMBER(YPbPrInput, "YPbPrInput", m_yPbPrInput),
    CAPS_MEMBER(DP12Input, "DP12Input", m_dp12Input),
    CAPS_MEMBER(USBInput, "USBInput", m_usbInput),
    CAPS_MEMBER(HDBaseTInput, "HDBaseTInput", m_hdBaseTInput),
    CAPS_MEMBER(SelfTestCfg, "SelfTestScreen", m_selfTestCfg),
    CAPS_MEMBER(ResolutionParam, "ResolutionParam", m_resolutionParam),
    CAPS_MEMBER(ChannelSwitchEffect, "SwitchEffect", m_channelSwitchEffect),
    CAPS_MEMBER(EffectType, "EffectType", m_effectType),
    CAPS_MEMBER(CharacterDiscription, nullptr, m_characterDiscription),
};

#undef CAPS_MEMBER
