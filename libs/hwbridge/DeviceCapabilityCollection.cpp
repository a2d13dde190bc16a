#include "DeviceCapabilityCollection.h"

#include "DeviceCapabilityCreators.h"

#include "DeviceCapability.h"
#include "SerializeToXML.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

DeviceCapabilityCollection* DeviceCapabilityCollection::m_instance = nullptr;

namespace {

// The serialiser files each loaded group as a new child named after its
// element, beside the one the record's constructor made; the member must
// follow it. A group the file lacks keeps the constructor's record.
template <typename T>
void repoint(DeviceCapability* record, T*& member, const char* elementName)
{
    if (T* loaded = record->findChild<T*>(QLatin1String(elementName)))
        member = loaded;
}

void repointMembers(DeviceCapability* r)
{
    repoint(r, r->m_audioInputProperty, "audioInputProperty");
    repoint(r, r->m_inputProperty, "inputProperty");
    repoint(r, r->m_protocolProperty, "protocolProperty");
    repoint(r, r->m_sendProperty, "sendProperty");
    repoint(r, r->m_systemProperty, "SystemProperty");
    repoint(r, r->m_color, "Color");
    repoint(r, r->m_templateProperty, "TemplateProperty");
    repoint(r, r->m_monitorProperty, "MonitorProperty");
    repoint(r, r->m_lcdProperty, "LCDProperty");
    repoint(r, r->m_videoProcessProperty, "VideoProcessProperty");
    repoint(r, r->m_programProperty, "ProgramProperty");
    repoint(r, r->m_dviInput, "DVIInput");
    repoint(r, r->m_cvbsInput, "CVBSInput");
    repoint(r, r->m_hdmiInput, "HDMIInput");
    repoint(r, r->m_sdiInput, "SDIInput");
    repoint(r, r->m_vgaInput, "VGAInput");
    repoint(r, r->m_dualDviInput, "DualDVIInput");
    repoint(r, r->m_dpInput, "DPInput");
    repoint(r, r->m_dp12Input, "DP12Input");
    repoint(r, r->m_hdmi14Input, "HDMI14Input");
    repoint(r, r->m_hdmi20Input, "HDMI20Input");
    repoint(r, r->m_yPbPrInput, "YPbPrInput");
    repoint(r, r->m_usbInput, "USBInput");
    repoint(r, r->m_selfTestCfg, "SelfTestScreen");
    repoint(r, r->m_resolutionParam, "ResolutionParam");
    repoint(r, r->m_channelSwitchEffect, "SwitchEffect");
}

// Items "first#second" separated by "|"; items without exactly two fields
// are dropped.
void splitProgramContent(ProgramProperty* program)
{
    const QStringList items = program->Content.split(QLatin1Char('|'));
    for (const QString& item : items) {
        const QStringList fields = item.split(QLatin1Char('#'));
        if (fields.size() == 2)
            program->ContentPairs.append(qMakePair(fields.at(0), fields.at(1)));
    }
}

QString absoluteFolder(const QString& folder)
{
    if (QDir::isAbsolutePath(folder))
        return folder;
    return QDir(QCoreApplication::applicationDirPath()).filePath(folder);
}

} // namespace

DeviceCapabilityCollection* DeviceCapabilityCollection::createInstance(QString folder)
{
    if (m_instance)
        return m_instance;
    m_instance = new DeviceCapabilityCollection;
    m_instance->loadDevicesFromXML(folder);
    return m_instance;
}

DeviceCapabilityCollection* DeviceCapabilityCollection::getInstance()
{
    return m_instance;
}

void DeviceCapabilityCollection::deleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

DeviceCapabilityCollection::DeviceCapabilityCollection() = default;

DeviceCapabilityCollection::~DeviceCapabilityCollection()
{
    qDeleteAll(m_deviceCapMap);
    m_deviceCapMap.clear();
    qDeleteAll(m_retired);
    m_retired.clear();
}

QMap<int, DeviceCapability*> DeviceCapabilityCollection::getDeviceCapMap() const
{
    return m_deviceCapMap;
}

void DeviceCapabilityCollection::loadDevicesFromXML(QString folder)
{
    const QDir dir(absoluteFolder(folder));
    if (folder.isEmpty() || !dir.exists()) {
        qWarning() << "DeviceCapabilityCollection: capability folder not found:" << folder;
        return;
    }

    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });

    const Serializer::ObjectFactory factory = DeviceCapabilityCreators::factory();
    SerializeToXML reader;
    for (const QString& name : qAsConst(names)) {
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        const QString path = dir.absoluteFilePath(name);

        auto* record = new DeviceCapability;
        if (!reader.loadXml(record, path, factory))
            qWarning() << "DeviceCapabilityCollection: capability file unreadable or malformed, filed with defaults:"
                       << path;
        repointMembers(record);
        if (record->m_programProperty && record->m_programProperty->objectName() == QLatin1String("ProgramProperty")
            && !record->m_programProperty->Content.isEmpty())
            splitProgramContent(record->m_programProperty);

        const int key = record->modelID();
        auto it = m_deviceCapMap.find(key);
        if (it != m_deviceCapMap.end()) {
            m_retired.append(it.value());
            it.value() = record;
        } else {
            m_deviceCapMap.insert(key, record);
        }
    }
}
