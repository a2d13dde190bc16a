/*
 * Turns a folder of capability XML files into DeviceCapability records and keeps them in a map
 * keyed by version and model id. For each file the loader creates a record, has SerializeToXML
 * fill it with the help of the element-name factory, passes it through CapabilityRepoint and only
 * then reads the key from it. A record displaced by an equal key moves to a retired list, so
 * pointers in earlier map copies stay valid until the loader is destroyed.
 */
#include "DevXmlserialize.h"

#include "CapsXmlLog.h"

#include "CapabilityRepoint.h"
#include "DeviceCapability.h"

#include "Serializer.h"
#include "SerializeToXML.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <functional>

DevXmlserialize* DevXmlserialize::m_instance = nullptr;

namespace {

// The returned function creates an object without a parent, so its caller must take ownership. T
// has to derive from QObject and be default constructible.
template <typename T>
std::function<QObject*()> creator()
{
    return [] { return new T; };
}

// Element name -> record class. The character description has no element:
// every model uses the built-in one.
Serializer::ObjectFactory capabilityFactory()
{
    Serializer::ObjectFactory f;
    f.insert(QStringLiteral("audioInputProperty"), creator<audioInputProperty>());
    f.insert(QStringLiteral("inputProperty"), creator<inputProperty>());
    f.insert(QStringLiteral("outputProperty"), creator<OutputProperty>());
    f.insert(QStringLiteral("presetProperty"), creator<PresetProperty>());
    f.insert(QStringLiteral("windowProperty"), creator<WindowProperty>());
    f.insert(QStringLiteral("OSDProperty"), creator<Osdproperty>());
    f.insert(QStringLiteral("EffectType"), creator<EffectType>());
    f.insert(QStringLiteral("protocolProperty"), creator<protocolProperty>());
    f.insert(QStringLiteral("sendProperty"), creator<sendProperty>());
    f.insert(QStringLiteral("SystemProperty"), creator<SystemProperty>());
    f.insert(QStringLiteral("Color"), creator<Color>());
    f.insert(QStringLiteral("TemplateProperty"), creator<TemplateProperty>());
    f.insert(QStringLiteral("MonitorProperty"), creator<MonitorProperty>());
    f.insert(QStringLiteral("LCDProperty"), creator<LCDProperty>());
    f.insert(QStringLiteral("VideoProcessProperty"), creator<VideoProcessProperty>());
    f.insert(QStringLiteral("ProgramProperty"), creator<ProgramProperty>());
    f.insert(QStringLiteral("DVIInput"), creator<DVIInput>());
    f.insert(QStringLiteral("CVBSInput"), creator<CVBSInput>());
    f.insert(QStringLiteral("HDMIInput"), creator<HDMIInput>());
    f.insert(QStringLiteral("SDIInput"), creator<SDIInput>());
    f.insert(QStringLiteral("VGAInput"), creator<VGAInput>());
    f.insert(QStringLiteral("DualDVIInput"), creator<DualDVIInput>());
    f.insert(QStringLiteral("DPInput"), creator<DPInput>());
    f.insert(QStringLiteral("DP12Input"), creator<DP12Input>());
    f.insert(QStringLiteral("HDMI14Input"), creator<HDMI14Input>());
    f.insert(QStringLiteral("HDMI20Input"), creator<HDMI20Input>());
    f.insert(QStringLiteral("YPbPrInput"), creator<YPbPrInput>());
    f.insert(QStringLiteral("USBInput"), creator<USBInput>());
    f.insert(QStringLiteral("HDBaseTInput"), creator<HDBaseTInput>());
    // The element name need not match the class: SelfTestScreen yields SelfTestCfg, and
    // SwitchEffect yields ChannelSwitchEffect.
    f.insert(QStringLiteral("SelfTestScreen"), creator<SelfTestCfg>());
    f.insert(QStringLiteral("ResolutionParam"), creator<ResolutionParam>());
    f.insert(QStringLiteral("SwitchEffect"), creator<ChannelSwitchEffect>());
    return f;
}

// Versions that print alike to six significant digits are one version.
double keyVersion(double version)
{
    // As raw doubles, 4.4 and 4.4000001 would be two map keys; both print as "4.4" and so come
    // back as the same double.
    return QString::number(version, 'g', 6).toDouble();
}

} // namespace

DevXmlserialize* DevXmlserialize::getInstance()
{
    if (!m_instance)
        m_instance = new DevXmlserialize;
    return m_instance;
}

// Frees the records too, so pointers taken from earlier map copies must not be used afterwards. A
// later getInstance() starts with an empty map.
void DevXmlserialize::deleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

DevXmlserialize::DevXmlserialize() = default;

DevXmlserialize::~DevXmlserialize()
{
    qDeleteAll(m_deviceCapMap);
    m_deviceCapMap.clear();
    qDeleteAll(m_retired);
    m_retired.clear();
}

// Copies the map but not the records, so a copy does not show entries loaded later.
QMap<DevXmlserialize::Key, DeviceCapability*> DevXmlserialize::getDeviceCapMap() const
{
    return m_deviceCapMap;
}

void DevXmlserialize::loadDevicesFromXML(QString folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        qCWarning(lcCapsXml) << "DevXmlserialize: capability folder not found:" << folder;
        return;
    }

    const Serializer::ObjectFactory factory = capabilityFactory();
    SerializeToXML xml;

    // Name order decides between equal keys: if a.xml and b.xml share one, b.xml is read later and
    // its record stays in the map.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        // The match is case-sensitive, so MODEL.XML is passed over without a warning.
        if (!file.fileName().endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        const QString path = file.absoluteFilePath();
        // A file without a record must not be filed under the default key,
        // where it would displace a real model.
        if (file.size() == 0) {
            qCWarning(lcCapsXml) << "DevXmlserialize: skipping empty capability file" << path;
            continue;
        }

        auto* record = new DeviceCapability;
        if (!xml.loadXml(record, path, factory)) {
            qCWarning(lcCapsXml) << "DevXmlserialize: skipping unreadable or malformed capability file" << path;
            // The record is not in the map yet, so nothing else would free it.
            delete record;
            continue;
        }

        CapabilityRepoint::adoptLoadedGroups(record);
        CapabilityRepoint::splitProgramContent(record);

        // Version and ModelID hold their defaults, 4.4 and 0, until the file has been read, so the
        // key cannot be built earlier.
        const Key key(keyVersion(record->Version), record->modelID());
        auto it = m_deviceCapMap.find(key);
        if (it != m_deviceCapMap.end()) {
            // Retire the old record before its slot is overwritten, or the last owning pointer to
            // it would be lost.
            m_retired.append(it.value());
            it.value() = record;
        } else {
            m_deviceCapMap.insert(key, record);
        }
    }
}
