#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QMap>
#include <QString>

class DeviceCapability;

// The process-wide table of controller capability descriptions of this
// library, one record per model id, loaded once from the capability folder
// (one XML file per model). Files are opened by absolute path: loading never
// changes the process's current directory, which the server-link threads
// may be using at the time.
//
// The records belong to the collection and live until deleteInstance().
class HWBRIDGE_EXPORT DeviceCapabilityCollection
{
public:
    // Creates the collection and loads the folder; once it exists, returns
    // it and ignores the folder (there is no reload). A relative folder is
    // taken from the program's folder.
    static DeviceCapabilityCollection* createInstance(QString folder);
    // Null before createInstance().
    static DeviceCapabilityCollection* getInstance();
    static void deleteInstance();

    DeviceCapabilityCollection();
    ~DeviceCapabilityCollection();

    // Model id -> record; the records stay the collection's.
    QMap<int, DeviceCapability*> getDeviceCapMap() const;

    // Adds every file of the folder whose name ends in ".xml" (case
    // sensitive), in name order; a later file with a model id already
    // present takes its place. A folder that does not exist loads nothing.
    // A file the reader cannot parse is filed with what the reader managed
    // to set (and a warning), under the model id the record then holds.
    void loadDevicesFromXML(QString folder);

private:
    DeviceCapabilityCollection(const DeviceCapabilityCollection&) = delete;
    DeviceCapabilityCollection& operator=(const DeviceCapabilityCollection&) = delete;

    static DeviceCapabilityCollection* m_instance;

    QMap<int, DeviceCapability*> m_deviceCapMap;
    // Records displaced by a later file with the same model id; map copies
    // handed out before may still point at them.
    QList<DeviceCapability*> m_retired;
};
