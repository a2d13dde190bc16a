#pragma once

#include "capsxml_export.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class DeviceCapability;

// The process-wide keeper of the device capability records, one per
// (description version, model id). Records belong to the loader and live
// until it is destroyed; holders of map copies read them and never free them.
class CAPSXML_EXPORT DevXmlserialize
{
public:
    using Key = QPair<double, int>;

    static DevXmlserialize* getInstance();
    static void deleteInstance();

    DevXmlserialize();
    ~DevXmlserialize();

    QMap<Key, DeviceCapability*> getDeviceCapMap() const;

    // Adds every "*.xml" file of the folder to the map; a file whose key is
    // already present replaces that entry. Unreadable and malformed files are
    // skipped with a warning.
    void loadDevicesFromXML(QString folder);

private:
    DevXmlserialize(const DevXmlserialize&) = delete;
    DevXmlserialize& operator=(const DevXmlserialize&) = delete;

    static DevXmlserialize* m_instance;

    QMap<Key, DeviceCapability*> m_deviceCapMap;
    // Records displaced by a later file with an equal key. Map copies handed
    // out earlier may still point at them, so they stay until the loader goes.
    QList<DeviceCapability*> m_retired;
};
