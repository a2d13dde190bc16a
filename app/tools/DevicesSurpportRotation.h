#pragma once

#include <QObject>

// One entry of the device support list of the sending-device models whose picture can be rotated: a model id. Its object
// name is the list's element name in "deviceSupport.xml".
class DevicesSurpportRotation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    static constexpr const char* ElementName = "Devices_Surpport_Rotation";

    explicit DevicesSurpportRotation(QObject* parent = nullptr);
    // The values only: no parent, no object name.
    DevicesSurpportRotation(const DevicesSurpportRotation& other);
    DevicesSurpportRotation& operator=(const DevicesSurpportRotation& other);
    ~DevicesSurpportRotation() override;

    int getDeviceID() const { return m_deviceID; }
    void setDeviceID(int id) { m_deviceID = id; }
    void setParentEntry(QObject* parent) { setParent(parent); }

private:
    // -1 where the file gives no id: no model has it.
    int m_deviceID = -1;
};
