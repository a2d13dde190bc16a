/*
 * Keeps the screen records as one JSON section in a sectioned container and leaves transport,
 * compression and checks to that container. Setting a list copies the records into an object tree,
 * serialises it and stores the text as a section; a write then sends what the container holds.
 * Getting a list goes the other way: section bytes, parsed tree, fresh records for the caller. So
 * a read has to finish before getting a list shows the card's screens, and a list has to be stored
 * before a write.
 */
#include "NewSoftSpaceOper.h"

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "NewSoftSpaceBasicOper.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"

#include "SerializeToJson.h"

#include <QDebug>

const QString NewSoftSpaceOper::ScreenSectionType = QStringLiteral("ScreenDataType");
const QString NewSoftSpaceOper::ScreenSectionVersion = QStringLiteral("1001");

NewSoftSpaceOper::NewSoftSpaceOper(IPaxServerBaseProxy* proxy)
    : m_container(std::make_unique<NewSoftSpaceBasicOper>(proxy))
{
}

NewSoftSpaceOper::~NewSoftSpaceOper() = default;

void NewSoftSpaceOper::setDeviceInfo(DeviceBaseInfo* device)
{
    // The container keeps its device while a chain runs; so do we.
    if (m_container->isBusy()) {
        qCWarning(lcHwBridge) << "NewSoftSpaceOper: device not changed while a read or write runs";
        return;
    }
    // Own copy, changed together with the container's, so the device index put into cabinets
    // belongs to the device that is read.
    if (device)
        m_device = std::make_unique<DeviceBaseInfo>(*device);
    else
        m_device.reset();
    m_container->setDeviceInfo(device);
}

bool NewSoftSpaceOper::readScreenData(SoftSpaceResultCallback callback, void* context)
{
    return m_container->readSoftSpace(callback, context);
}

bool NewSoftSpaceOper::writeScreenData(SoftSpaceResultCallback callback, void* context)
{
    // A read alone does not set this flag: a write needs a list stored through this operator.
    if (!m_hasScreenSection) {
        qCWarning(lcHwBridge) << "NewSoftSpaceOper: no screens to write";
        return false;
    }
    return m_container->writeSoftSpace(callback, context);
}

bool NewSoftSpaceOper::setScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    if (!screens || screens->isEmpty())
        return false;

    // Screens serialised as children of a plain parent: the serialiser
    // writes the enumerations of children as numbers and every group of
    // children as an array.
    QObject parent;
    for (const ScreenDataInSoftSpace* source : qAsConst(*screens)) {
        if (!source)
            continue;
        // Copies, because setParent() below hands each object to the local parent, which deletes
        // its children on return. The caller's records stay untouched.
        auto* screen = new ScreenDataInSoftSpace;
        screen->copyPropertiesFrom(*source);
        for (const OnePortLoadInfo* load : source->onePortLoadInfoList) {
            auto* copy = new OnePortLoadInfo;
            copy->copyFrom(*load);
            screen->onePortLoadInfoList.append(copy);
            // The parent link is what puts the load into the tree to be serialised; the list entry
            // alone does not make it a child object.
            copy->setParent(screen);
        }
        for (const CabinetInDevice* cabinet : source->cabinetInDeviceList) {
            auto* copy = new CabinetInDevice;
            copy->copyFrom(*cabinet);
            screen->cabinetInDeviceList.append(copy);
            copy->setParent(screen);
        }
        screen->setParent(&parent);
    }
    QByteArray json;
    SerializeToJson::saveJson(&parent, json, QJsonDocument::Compact);

    // Updating works only for a section already listed with this type and version, so the first
    // store has to add it.
    const bool stored = m_container->hasSection(ScreenSectionType, ScreenSectionVersion)
                            ? m_container->updateSection(ScreenSectionType, ScreenSectionVersion, json)
                            : m_container->addSection(ScreenSectionType, ScreenSectionVersion, json);
    if (!stored)
        return false;
    // Set only after the store succeeded, so text and flag keep describing the last accepted list.
    m_json = json;
    m_hasScreenSection = true;
    return true;
}

bool NewSoftSpaceOper::getScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    if (!screens)
        return false;
    m_sectionData.clear();
    if (!m_container->getSectionData(ScreenSectionType, ScreenSectionVersion, &m_sectionData))
        return false;
    screens->clear();

    // Without a device the index is -1, which as an unsigned 32-bit number is 4294967295.
    const unsigned int deviceIndex = static_cast<unsigned int>(int(m_device ? m_device->getDeviceID() : -1));
    ScreenDataInSoftSpace root;
    SerializeToJson::loadJson(&root, m_sectionData, screenFactory());
    // The search goes by type and object name and does not return root itself, although root is of
    // the same type.
    const QList<ScreenDataInSoftSpace*> parsed =
        root.findChildren<ScreenDataInSoftSpace*>(QStringLiteral("ScreenDataInSoftSpace"));
    for (const ScreenDataInSoftSpace* source : parsed) {
        // The parsed objects are deleted with root at the end, so the caller gets copies. They
        // have no parent; the caller owns them.
        auto* screen = new ScreenDataInSoftSpace;
        screen->copyPropertiesFrom(*source);
        const QList<CabinetInDevice*> cabinets = source->findChildren<CabinetInDevice*>(QStringLiteral("CabinetInDevice"));
        for (const CabinetInDevice* cabinet : cabinets) {
            if (cabinet->getWidth() == 0 || cabinet->getHeight() == 0)
                continue;
            auto* copy = new CabinetInDevice;
            copy->copyFrom(*cabinet);
            copy->setDevID(deviceIndex);
            screen->cabinetInDeviceList.append(copy);
        }
        const QList<OnePortLoadInfo*> loads = source->findChildren<OnePortLoadInfo*>(QStringLiteral("OnePortLoadInfo"));
        for (const OnePortLoadInfo* load : loads) {
            auto* copy = new OnePortLoadInfo;
            copy->copyFrom(*load);
            screen->onePortLoadInfoList.append(copy);
        }
        screens->append(screen);
    }
    return true;
}

bool NewSoftSpaceOper::isNewLayoutFlag(const QByteArray& bytes)
{
    return bytes.size() >= 4 && bytes.startsWith("KDSD");
}

Serializer::ObjectFactory NewSoftSpaceOper::screenFactory()
{
    Serializer::ObjectFactory factory;
    // The keys have to match the object names searched for in getScreenDataList().
    factory.insert(QStringLiteral("ScreenDataInSoftSpace"), [] { return static_cast<QObject*>(new ScreenDataInSoftSpace); });
    factory.insert(QStringLiteral("OnePortLoadInfo"), [] { return static_cast<QObject*>(new OnePortLoadInfo); });
    factory.insert(QStringLiteral("CabinetInDevice"), [] { return static_cast<QObject*>(new CabinetInDevice); });
    return factory;
}
