/*
 * Reads the support file into five lists of entries, answers model queries from four of them, and
 * copies or frees the entries along with the configuration. Loading turns elements into child
 * objects, sorts those children into the lists by type and object name, and then installs the
 * configuration in DeviceSupportControl, which the destructor undoes. The lists hold bare
 * pointers, so entries passed to a setter are freed with the configuration only after
 * setParentWithEntries() has adopted them.
 */
#include "DeviceSupportConfig.h"

#include "DeviceSupportControl.h"
#include "DeviceSupportRealTime.h"
#include "DevicesSurpportRotation.h"
#include "ScannerFirmwareSurpportRead.h"
#include "ScannerSurpportRotation.h"
#include "SendcardSurpportCoaxial.h"
#include "SerializeToXML.h"

#include <QCoreApplication>

namespace {

// Gives the entry types one common signature, so the factory table can hold these functions side
// by side under their element names.
template <typename Entry>
QObject* createEntry()
{
    return new Entry;
}

// The entries directly under the root; one nested in another entry, where
// the file has none, is no entry and goes with the entry it is in.
template <typename Entry>
QList<Entry*> collect(const QObject* root)
{
    // Both the C++ type and the object name must match, so an entry is found only while its object
    // name is ElementName.
    return root->findChildren<Entry*>(QLatin1String(Entry::ElementName), Qt::FindDirectChildrenOnly);
}

template <typename Entry>
QList<Entry*> copies(const QList<Entry*>& list)
{
    QList<Entry*> result;
    for (const Entry* entry : list) {
        // Built with the default constructor and then assigned: an entry's copy constructor, as in
        // DevicesSurpportRotation, leaves the object name empty, and collect() would pass over
        // such a copy.
        Entry* copy = new Entry;
        *copy = *entry;
        result.append(copy);
    }
    return result;
}

template <typename Entry>
bool hasModel(const QList<Entry*>& list, int modelId)
{
    // A plain scan that stops at the first match: with ids 3 and 7 listed, 7 is found at the
    // second entry and 5 not at all. An empty list supports no model.
    for (const Entry* entry : list) {
        if (entry->getDeviceID() == modelId)
            return true;
    }
    return false;
}

template <typename Entry>
void adopt(const QList<Entry*>& list, QObject* parent)
{
    for (Entry* entry : list)
        entry->setParentEntry(parent);
}

} // namespace

DeviceSupportConfig::DeviceSupportConfig(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Device_Support_Config"));
}

// The delegated constructor gives the copy its object name and no parent, whatever parent the
// other one has.
DeviceSupportConfig::DeviceSupportConfig(const DeviceSupportConfig& other)
    : DeviceSupportConfig()
{
    copyEntriesFrom(other);
}

DeviceSupportConfig& DeviceSupportConfig::operator=(const DeviceSupportConfig& other)
{
    // Without this test, assigning a configuration to itself would delete the entries before they
    // could be copied. The target keeps its own parent and object name.
    if (this != &other) {
        deleteEntries();
        copyEntriesFrom(other);
    }
    return *this;
}

// Only empties the lists; the entries themselves are deleted as children by QObject's destructor,
// after this body. The control is looked up with existingInstance() because getInstance() could
// create one, with a new configuration, in the middle of the teardown.
DeviceSupportConfig::~DeviceSupportConfig()
{
    // The process's control must not keep pointing at a configuration that is gone.
    if (DeviceSupportControl* control = DeviceSupportControl::existingInstance()) {
        if (control->getDeviceSupportConfig() == this)
            control->setDeviceSupportConfig(nullptr);
    }
    // Copied entries are adopted, so the children are every entry there is.
    m_realTime.clear();
    m_coaxial.clear();
    m_firmwareRead.clear();
    m_scannerRotation.clear();
    m_devicesRotation.clear();
}

void DeviceSupportConfig::copyEntriesFrom(const DeviceSupportConfig& other)
{
    m_devicesRotation = copies(other.m_devicesRotation);
    m_scannerRotation = copies(other.m_scannerRotation);
    m_firmwareRead = copies(other.m_firmwareRead);
    m_coaxial = copies(other.m_coaxial);
    m_realTime = copies(other.m_realTime);
    // Passing the present parent back leaves it unchanged; the call is made for the adoption,
    // which ties the new entries to this object's lifetime.
    setParentWithEntries(parent());
}

void DeviceSupportConfig::deleteEntries()
{
    // An entry being deleted takes itself off its parent's children, so it is not freed a second
    // time later. The lists know nothing of that and must be cleared below, or they would keep
    // dead pointers.
    qDeleteAll(m_devicesRotation);
    qDeleteAll(m_scannerRotation);
    qDeleteAll(m_firmwareRead);
    qDeleteAll(m_coaxial);
    qDeleteAll(m_realTime);
    m_devicesRotation.clear();
    m_scannerRotation.clear();
    m_firmwareRead.clear();
    m_coaxial.clear();
    m_realTime.clear();
}

void DeviceSupportConfig::setDevicesSurpportRotationList(const QList<DevicesSurpportRotation*>& list)
{
    // Lists compare by pointer, not by model id: different entry objects with equal ids still
    // count as a change. The other four setters work the same way.
    if (m_devicesRotation != list)
        m_devicesRotation = list;
}

void DeviceSupportConfig::setScannerSurpportRotationList(const QList<ScannerSurpportRotation*>& list)
{
    if (m_scannerRotation != list)
        m_scannerRotation = list;
}

void DeviceSupportConfig::setScannerFirmwareSurpportReadList(const QList<ScannerFirmwareSurpportRead*>& list)
{
    if (m_firmwareRead != list)
        m_firmwareRead = list;
}

void DeviceSupportConfig::setSendcardSurpportCoaxialList(const QList<SendcardSurpportCoaxial*>& list)
{
    if (m_coaxial != list)
        m_coaxial = list;
}

void DeviceSupportConfig::setDeviceSupportRealTimeList(const QList<DeviceSupportRealTime*>& list)
{
    if (m_realTime != list)
        m_realTime = list;
}

QString DeviceSupportConfig::defaultFilePath()
{
    // Taken from the executable's folder, not the working directory, so the result does not depend
    // on where the program was started from.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/deciveSupport/deviceSupport.xml");
}

void DeviceSupportConfig::loadDeviceSupportFile()
{
    loadDeviceSupportFile(defaultFilePath());
}

void DeviceSupportConfig::loadDeviceSupportFile(const QString& path)
{
    // The keys are the same ElementName constants that collect() searches by, so a new kind of
    // entry needs a row here and a collect() call below.
    const Serializer::ObjectFactory factory{
        {QLatin1String(DevicesSurpportRotation::ElementName), createEntry<DevicesSurpportRotation>},
        {QLatin1String(ScannerSurpportRotation::ElementName), createEntry<ScannerSurpportRotation>},
        {QLatin1String(ScannerFirmwareSurpportRead::ElementName), createEntry<ScannerFirmwareSurpportRead>},
        {QLatin1String(SendcardSurpportCoaxial::ElementName), createEntry<SendcardSurpportCoaxial>},
        {QLatin1String(DeviceSupportRealTime::ElementName), createEntry<DeviceSupportRealTime>},
    };
    SerializeToXML xml;
    xml.loadXml(this, path, factory);
    // Has to follow loadXml(), which creates the children. Each list is replaced, so a kind with
    // no matching child ends up empty.
    setDevicesSurpportRotationList(collect<DevicesSurpportRotation>(this));
    setScannerSurpportRotationList(collect<ScannerSurpportRotation>(this));
    setScannerFirmwareSurpportReadList(collect<ScannerFirmwareSurpportRead>(this));
    setSendcardSurpportCoaxialList(collect<SendcardSurpportCoaxial>(this));
    setDeviceSupportRealTimeList(collect<DeviceSupportRealTime>(this));
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(this);
}

void DeviceSupportConfig::setParentWithEntries(QObject* parent)
{
    // The given parent is for the configuration alone; the entries become children of the
    // configuration.
    setParent(parent);
    adopt(m_devicesRotation, this);
    adopt(m_scannerRotation, this);
    adopt(m_firmwareRead, this);
    adopt(m_coaxial, this);
    adopt(m_realTime, this);
}

bool DeviceSupportConfig::isDeviceRotationSupported(int modelId) const
{
    return hasModel(m_devicesRotation, modelId);
}

bool DeviceSupportConfig::isScannerRotationSupported(int modelId) const
{
    return hasModel(m_scannerRotation, modelId);
}

bool DeviceSupportConfig::isScannerFirmwareReadSupported(int modelId) const
{
    return hasModel(m_firmwareRead, modelId);
}

bool DeviceSupportConfig::isSendcardCoaxialSupported(int modelId) const
{
    return hasModel(m_coaxial, modelId);
}
