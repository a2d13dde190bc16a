#pragma once

#include <QObject>

// One entry of the device support list of the sending-device models with coaxial output ports: a model id. Its object
// name is the list's element name in "deviceSupport.xml".
class SendcardSurpportCoaxial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(bool LargeLoad READ getLargeLoad WRITE setLargeLoad)

public:
    static constexpr const char* ElementName = "Sendcard_Surpport_Coaxial";

    explicit SendcardSurpportCoaxial(QObject* parent = nullptr);
    // The values only: no parent, no object name.
    SendcardSurpportCoaxial(const SendcardSurpportCoaxial& other);
    SendcardSurpportCoaxial& operator=(const SendcardSurpportCoaxial& other);
    ~SendcardSurpportCoaxial() override;

    int getDeviceID() const { return m_deviceID; }
    void setDeviceID(int id) { m_deviceID = id; }
    bool getLargeLoad() const { return m_largeLoad; }
    void setLargeLoad(bool large) { m_largeLoad = large; }
    void setParentEntry(QObject* parent) { setParent(parent); }

private:
    // -1 where the file gives no id: no model has it.
    int m_deviceID = -1;
    bool m_largeLoad = false;
};
