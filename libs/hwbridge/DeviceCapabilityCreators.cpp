/*
 * Builds the table from XML element names to functions that create the matching capability
 * objects. entries() lists the pairs and factory() turns them into the form the serialiser takes;
 * DeviceCapabilityCollection passes that to the reader for each file.
 */
#include "DeviceCapabilityCreators.h"

#include "DeviceCapability.h"

namespace {

// T needs a default constructor and QObject as a base. The cast gives the lambda the return type
// QObject* whatever T is; whoever calls the creator receives a new object without a parent.
template <typename T>
DeviceCapabilityCreators::Creator creator()
{
    return [] { return static_cast<QObject*>(new T); };
}

} // namespace

// The strings are matched as element names, so renaming a class must leave its string alone. A new
// group needs a line here before this factory can create it.
QList<QPair<QString, DeviceCapabilityCreators::Creator>> DeviceCapabilityCreators::entries()
{
    return {
        {QStringLiteral("audioInputProperty"), creator<audioInputProperty>()},
        {QStringLiteral("inputProperty"), creator<inputProperty>()},
        {QStringLiteral("protocolProperty"), creator<protocolProperty>()},
        {QStringLiteral("sendProperty"), creator<sendProperty>()},
        {QStringLiteral("SystemProperty"), creator<SystemProperty>()},
        {QStringLiteral("Color"), creator<Color>()},
        {QStringLiteral("TemplateProperty"), creator<TemplateProperty>()},
        {QStringLiteral("MonitorProperty"), creator<MonitorProperty>()},
        {QStringLiteral("LCDProperty"), creator<LCDProperty>()},
        {QStringLiteral("VideoProcessProperty"), creator<VideoProcessProperty>()},
        {QStringLiteral("ProgramProperty"), creator<ProgramProperty>()},
        {QStringLiteral("DVIInput"), creator<DVIInput>()},
        {QStringLiteral("CVBSInput"), creator<CVBSInput>()},
        {QStringLiteral("HDMIInput"), creator<HDMIInput>()},
        {QStringLiteral("SDIInput"), creator<SDIInput>()},
        {QStringLiteral("VGAInput"), creator<VGAInput>()},
        {QStringLiteral("DualDVIInput"), creator<DualDVIInput>()},
        {QStringLiteral("DPInput"), creator<DPInput>()},
        {QStringLiteral("DP12Input"), creator<DP12Input>()},
        {QStringLiteral("HDMI14Input"), creator<HDMI14Input>()},
        {QStringLiteral("HDMI20Input"), creator<HDMI20Input>()},
        {QStringLiteral("YPbPrInput"), creator<YPbPrInput>()},
        {QStringLiteral("USBInput"), creator<USBInput>()},
        {QStringLiteral("SelfTestScreen"), creator<SelfTestCfg>()},
        {QStringLiteral("ResolutionParam"), creator<ResolutionParam>()},
        {QStringLiteral("SwitchEffect"), creator<ChannelSwitchEffect>()},
    };
}

Serializer::ObjectFactory DeviceCapabilityCreators::factory()
{
    Serializer::ObjectFactory factory;
    const auto all = entries();
    // Each call fills a new factory, so a caller may change its own without affecting others.
    for (const auto& entry : all)
        factory.insert(entry.first, entry.second);
    return factory;
}
