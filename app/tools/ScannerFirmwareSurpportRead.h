#pragma once

#include <QObject>

// One entry of the device support list of the receiving-card models whose firmware program can be read back: a model id. Its object
// name is the list's element name in "deviceSupport.xml".
class ScannerFirmwareSurpportRead : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    static constexpr const char* ElementName = "Scanner_Firmware_Surpport_Read";

    explicit ScannerFirmwareSurpportRead(QObject* parent = nullptr);
    // The values only: no parent, no object name.
    ScannerFirmwareSurpportRead(const ScannerFirmwareSurpportRead& other);
    ScannerFirmwareSurpportRead& operator=(const ScannerFirmwareSurpportRead& other);
    ~ScannerFirmwareSurpportRead() override;

    int getDeviceID() const { return m_deviceID; }
    void setDeviceID(int id) { m_deviceID = id; }
    void setParentEntry(QObject* parent) { setParent(parent); }

private:
    // -1 where the file gives no id: no model has it.
    int m_deviceID = -1;
};
