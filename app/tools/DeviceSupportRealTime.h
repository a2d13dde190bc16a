#pragma once

#include <QObject>

// One entry of the device support list of device models of the real-time list (read and kept; nothing asks it): a model id. Its object
// name is the list's element name in "deviceSupport.xml".
class DeviceSupportRealTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    static constexpr const char* ElementName = "Device_Support_RealTime";

    explicit DeviceSupportRealTime(QObject* parent = nullptr);
    // The values only: no parent, no object name.
    DeviceSupportRealTime(const DeviceSupportRealTime& other);
    DeviceSupportRealTime& operator=(const DeviceSupportRealTime& other);
    ~DeviceSupportRealTime() override;

    int getDeviceID() const { return m_deviceID; }
    void setDeviceID(int id) { m_deviceID = id; }
    void setParentEntry(QObject* parent) { setParent(parent); }

private:
    // -1 where the file gives no id: no model has it.
    int m_deviceID = -1;
};
