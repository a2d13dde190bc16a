#pragma once

// Capability and aggregate fixtures of the property panels: "everything on",
// DeviceType 0, model 0x1104 with DualDVI, SetInput false and no colour flags.

#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "KRelayPanelSupport.h"
#include "MosaicParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"

#include <QList>
#include <QMetaProperty>
#include <memory>

using namespace krelay;

namespace KRelayPanelFixtures {

enum class Kind { Everything, DeviceType0, Model1104, NoSetInput, NoColour };

inline void setAll(QObject* record, bool on)
{
    const QMetaObject* meta = record->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (meta->property(i).type() == QVariant::Bool)
            meta->property(i).write(record, on);
}

inline std::unique_ptr<DeviceCapability> capability(Kind kind)
{
    auto cap = std::make_unique<DeviceCapability>();
    cap->Name = QStringLiteral("VP-Test");
    cap->setModelID(0x1107);
    cap->DeviceType = 1;
    cap->IsSupportNameSetting = true;
    cap->IsSupportHWVersionFlag = true;
    for (QObject* r : {static_cast<QObject*>(cap->m_color), static_cast<QObject*>(cap->m_systemProperty),
                       static_cast<QObject*>(cap->m_lcdProperty), static_cast<QObject*>(cap->m_videoProcessProperty),
                       static_cast<QObject*>(cap->m_channelSwitchEffect), static_cast<QObject*>(cap->m_audioInputProperty),
                       static_cast<QObject*>(cap->m_inputProperty)})
        if (r)
            setAll(r, true);
    cap->m_color->Sharpnessmin = 0;
    cap->m_color->Sharpnessmax = 24;
    cap->m_color->Sharpnessdefault = 12;
    cap->m_sendProperty->VideoSourceSync = true;
    cap->m_resolutionParam->Resolution = QStringLiteral("1024*768|1280*720|1366*768|1920*1080|2560*1600|3840*2160");
    cap->m_resolutionParam->RefresRate = QStringLiteral("30|50|59.94|60|120");
    cap->m_resolutionParam->hBlankPix = 100;
    cap->m_resolutionParam->vBlankPix = 40;
    cap->m_videoSourceInputs.insert(16, {QStringLiteral("DVI"), 1, 0, 8});
    cap->m_videoSourceInputs.insert(32, {QStringLiteral("HDMI2.0"), 1, 0, 8});
    cap->m_videoSourceInputs.insert(96, {QStringLiteral("HDMI1.4"), 1, 0, 8});
    cap->m_videoSourceInputs.insert(0, {QStringLiteral("VGA"), 1, 0, 1});
    cap->m_videoSourceInputs.insert(192, {QStringLiteral("HDBaseT"), 1, 0, 1});
    switch (kind) {
    case Kind::Everything: break;
    case Kind::DeviceType0: cap->DeviceType = 0; break;
    case Kind::Model1104:
        cap->setModelID(0x1104);
        cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 2, 0, 8});
        break;
    case Kind::NoSetInput: cap->m_inputProperty->SetInput = false; break;
    case Kind::NoColour: setAll(cap->m_color, false); break;
    }
    return cap;
}

// A full aggregate of a device on "COM3", index 0, with the capability.
struct Device
{
    explicit Device(DeviceCapability* cap, int index = 0)
        : paras(DeviceBaseInfo(cap ? cap->modelID() : 0x1107, QStringLiteral("COM3"), static_cast<signed char>(index), false, 1), false)
    {
        paras.setDeviceCapability(cap);
        handle.setParas(&paras);
    }
    DeviceSendCardParas paras;
    DeviceSendCardAssociateBase handle;
};

// Records every request a panel makes in place of the adapter.
struct Requests
{
    Requests()
    {
        KRelayPanelSupport::setOperationSink([this](const ST_AdapterSetting& s) {
            list.append(s);
            return true;
        });
    }
    ~Requests() { KRelayPanelSupport::setOperationSink({}); }
    QList<enum_TagApply> tags() const
    {
        QList<enum_TagApply> out;
        for (const ST_AdapterSetting& s : list)
            out << s.m_eTagApply;
        return out;
    }
    QList<ST_AdapterSetting> list;
};

// A device as the pictures show it: main and back sources, firmware 3.25,
// and a 1920x1080 at 60 Hz signal on the first input.
inline void fillDevice(DeviceSendCardParas& paras)
{
    paras.getControlParas()->setMainScreenSource(16);
    paras.getControlParas()->setBackScreenSource(176);
    paras.getPropertyParas()->setVersion(3.25);
    InputSourceEDIDParam* edid = paras.getInputParas()->sourceRecord(16)->edidRecord(16);
    edid->setValWidth(1920);
    edid->setValHeight(1080);
    edid->setValRate(60);
}

// Splicing on (3840x2160 in 2x3 areas, the second offset by 5) and the
// second picture shown: the output page opens its editors.
inline void spliceSample(DeviceSendCardParas& paras)
{
    MosaicParas* mosaic = paras.getOutputParas()->getMosaicParas();
    mosaic->setMosaicMode(2);
    mosaic->setMosaicTotalWidth(3840);
    mosaic->setMosaicTotalHeight(2160);
    mosaic->setMosaicAreaWidth(2);
    mosaic->setMosaicAreaHeight(3);
    mosaic->setMosaicAreaOffsetX(5);
    paras.getOutputParas()->setShowPipParas(nullptr, true);
}

// The delivered description of model, its input sources made (null when
// the folder has none of that model).
inline DeviceCapability* deliveredCapability(const DevXmlserialize& loader, int model)
{
    DeviceCapability* cap = nullptr;
    for (DeviceCapability* c : loader.getDeviceCapMap())
        cap = c->modelID() == model ? c : cap;
    if (cap)
        cap->initDataForVideoSourceInput();
    return cap;
}

// The sample device filled in, and the adapter's current device (COM7) the
// same, so that the pages read what they show.
inline void shareSampleDevice(DeviceCapability* cap, Device& device)
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList({DeviceBaseInfo(quint16(cap->modelID()), QStringLiteral("COM7"), 0, true, 1)});
    fillDevice(device.paras);
    if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas()) {
        current->setDeviceCapability(cap);
        fillDevice(*current);
    }
}

} // namespace KRelayPanelFixtures
