#pragma once

#include "DeviceCapability.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QStringList>

// What the loaders of capability files do with a record right after the
// serialiser has loaded it; shared by this library's keeper and the
// hardware library's collection.
class CapabilityRepoint
{
public:
    // The serialiser files each loaded group as a new child named after its
    // element, beside the one the constructor made; each member follows the
    // record's own child of its name, and a group the file lacks keeps the
    // constructor's record. Only direct children count: a group nested inside
    // another group belongs to that group (which frees it), so a member must
    // never point at it.
    static void adoptLoadedGroups(DeviceCapability* r)
    {
        follow(r, r->m_audioInputProperty, "audioInputProperty");
        follow(r, r->m_inputProperty, "inputProperty");
        follow(r, r->m_outputProperty, "outputProperty");
        follow(r, r->m_presetProperty, "presetProperty");
        follow(r, r->m_windowProperty, "windowProperty");
        follow(r, r->m_osdProperty, "OSDProperty");
        follow(r, r->m_effectType, "EffectType");
        follow(r, r->m_protocolProperty, "protocolProperty");
        follow(r, r->m_sendProperty, "sendProperty");
        follow(r, r->m_systemProperty, "SystemProperty");
        follow(r, r->m_color, "Color");
        follow(r, r->m_templateProperty, "TemplateProperty");
        follow(r, r->m_monitorProperty, "MonitorProperty");
        follow(r, r->m_lcdProperty, "LCDProperty");
        follow(r, r->m_videoProcessProperty, "VideoProcessProperty");
        follow(r, r->m_programProperty, "ProgramProperty");
        follow(r, r->m_dviInput, "DVIInput");
        follow(r, r->m_cvbsInput, "CVBSInput");
        follow(r, r->m_hdmiInput, "HDMIInput");
        follow(r, r->m_sdiInput, "SDIInput");
        follow(r, r->m_vgaInput, "VGAInput");
        follow(r, r->m_dualDviInput, "DualDVIInput");
        follow(r, r->m_dpInput, "DPInput");
        follow(r, r->m_dp12Input, "DP12Input");
        follow(r, r->m_hdmi14Input, "HDMI14Input");
        follow(r, r->m_hdmi20Input, "HDMI20Input");
        follow(r, r->m_yPbPrInput, "YPbPrInput");
        follow(r, r->m_usbInput, "USBInput");
        follow(r, r->m_hdBaseTInput, "HDBaseTInput");
        follow(r, r->m_selfTestCfg, "SelfTestScreen");
        follow(r, r->m_resolutionParam, "ResolutionParam");
        follow(r, r->m_channelSwitchEffect, "SwitchEffect");
    }

    // The program group's Content, items "first#second" separated by "|",
    // into ContentPairs when the file supplied the group; items without
    // exactly two fields are dropped.
    static void splitProgramContent(DeviceCapability* record)
    {
        ProgramProperty* program = record->m_programProperty;
        if (!program || program->objectName() != QLatin1String("ProgramProperty") || program->Content.isEmpty())
            return;
        const QStringList items = program->Content.split(QLatin1Char('|'));
        for (const QString& item : items) {
            const QStringList fields = item.split(QLatin1Char('#'));
            if (fields.size() == 2)
                program->ContentPairs.append(qMakePair(fields.at(0), fields.at(1)));
        }
    }

private:
    template <typename T>
    static void follow(DeviceCapability* record, T*& member, const char* elementName)
    {
        if (T* loaded = record->findChild<T*>(QLatin1String(elementName), Qt::FindDirectChildrenOnly))
            member = loaded;
    }
};
