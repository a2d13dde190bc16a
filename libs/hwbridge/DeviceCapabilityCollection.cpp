/*
 * Loads the capability XML files of one folder into a table keyed by model id and shares it
 * through a single instance. createInstance loads once, getInstance hands out the result, and
 * deleteInstance frees the records with it.
 */
#include "DeviceCapabilityCollection.h"

#include "HwBridgeLog.h"
#include "PackageBase.h"

#include "DeviceCapabilityCreators.h"

#include "CapabilityRepoint.h"
#include "DeviceCapability.h"
#include "SerializeToXML.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

DeviceCapabilityCollection* DeviceCapabilityCollection::m_instance = nullptr;

namespace {

// A relative folder lies beside the programs, as every path of the link does.
QString absoluteFolder(const QString& folder)
{
    return PackageBase::localFilePath(folder.isEmpty() ? QStringLiteral(".") : folder);
}

} // namespace

DeviceCapabilityCollection* DeviceCapabilityCollection::createInstance(QString folder)
{
    if (m_instance)
        return m_instance;
    // The instance is set before loading, so getInstance() called during the load returns a partly
    // filled table.
    m_instance = new DeviceCapabilityCollection;
    m_instance->loadDevicesFromXML(folder);
    return m_instance;
}

DeviceCapabilityCollection* DeviceCapabilityCollection::getInstance()
{
    return m_instance;
}

// Record pointers taken from getDeviceCapMap() dangle after this; a later createInstance loads
// afresh.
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
    // The empty name needs its own test, since absoluteFolder turns it into ".", which would pass
    // as a folder.
    if (folder.isEmpty() || !dir.exists()) {
        qCWarning(lcHwBridge) << "DeviceCapabilityCollection: capability folder not found:" << folder;
        return;
    }

    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    // Plain character order decides which duplicate wins: "10.xml" comes before "9.xml".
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
            qCWarning(lcHwBridge) << "DeviceCapabilityCollection: capability file unreadable or malformed, filed with defaults:"
                       << path;
        CapabilityRepoint::adoptLoadedGroups(record);
        CapabilityRepoint::splitProgramContent(record);

        // Read only after loading, because the file sets the model id.
        const int key = record->modelID();
        auto it = m_deviceCapMap.find(key);
        if (it != m_deviceCapMap.end()) {
            // With two files for model id 5, the first record moves here and the second takes its
            // place in the map.
            m_retired.append(it.value());
            it.value() = record;
        } else {
            m_deviceCapMap.insert(key, record);
        }
    }
}
