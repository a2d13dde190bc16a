#pragma once

#include "hwbridge_export.h"

#include <QObject>
#include <QString>

// One sending device as the whole system addresses it: the communication
// port name and the device index on that port open every hardware request,
// the model id selects its capability description. The declared properties
// are the element names of the screen and project files; each reads and
// writes its field directly, so loading a file never derives the name from
// the model id.
//
// The main program's build (TESSMATE_MAIN_BUILD, see HwBridgeBuild.h) also
// declares Enabled8BitLoad.
class HWBRIDGE_EXPORT DeviceBaseInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PortName READ getCommPortName WRITE setCommPortName)
    Q_PROPERTY(int DeviceID READ deviceIdProperty WRITE setDeviceIdProperty)
    Q_PROPERTY(bool HasChildPort READ isHasChildPort WRITE setHasChildPort)
    Q_PROPERTY(uint PortCount READ portCountProperty WRITE setPortCountProperty)
    Q_PROPERTY(QString DeviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int DeviceType READ getDevModelID WRITE setDevModelIdProperty)
    Q_PROPERTY(uint ConnectCount READ connectCountProperty WRITE setConnectCountProperty)
    Q_PROPERTY(int OnlineState READ onlineStateProperty WRITE setOnlineStateProperty)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(bool Enabled8BitLoad READ getIsEnabled8BitLoad WRITE setIsEnabled8BitLoad)
#endif

public:
    DeviceBaseInfo();
    // setDevModelID (which derives the name), then the other values.
    DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount);
    DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
                   unsigned char connectCount, unsigned char onlineState);
    // Copies every field; the copy keeps the source's name.
    DeviceBaseInfo(const DeviceBaseInfo& other);
    DeviceBaseInfo& operator=(const DeviceBaseInfo& other);
    ~DeviceBaseInfo() override;

    // Same model id, communication port name and device index.
    bool operator==(const DeviceBaseInfo& other) const;
    bool operator!=(const DeviceBaseInfo& other) const { return !(*this == other); }

    int getDevModelID() const { return m_modelId; }
    // Sets the model id and takes the device name from the process's
    // capability collection: the name of the first capability with this
    // model id, or an empty name when none has it or none is loaded.
    void setDevModelID(int modelId);

    QString getCommPortName() const { return m_portName; }
    void setCommPortName(QString portName);
    signed char getDeviceID() const { return m_deviceId; }
    void setDeviceID(signed char deviceId);
    bool isHasChildPort() const { return m_hasChildPort; }
    void setHasChildPort(bool hasChildPort);
    unsigned char getPortCount() const { return m_portCount; }
    void setPortCount(unsigned char portCount);
    QString getDeviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    unsigned char getDevConnectCount() const { return m_connectCount; }
    void setDevConnectCount(const unsigned char& count);
    unsigned char getDevOnlineState() const { return m_onlineState; }
    void setDevOnlineState(const unsigned char& state);
    bool getIsEnabled8BitLoad() const { return m_enabled8BitLoad; }
    void setIsEnabled8BitLoad(bool enabled);
    double getRefreshValue() const { return m_refreshValue; }
    void setRefreshValue(double value);
    bool getBIsLowLatency() const { return m_lowLatency; }
    void setBIsLowLatency(bool lowLatency);
    bool getBIs3DSwitch() const { return m_3dSwitch; }
    void setBIs3DSwitch(bool on);
    int getWidthActive() const { return m_widthActive; }
    void setWidthActive(int width);
    int getHeightActive() const { return m_heightActive; }
    void setHeightActive(int height);

protected:
    // Every field but the model id and name handling: for the copies of
    // this class and of PortInfo.
    void copyDeviceFields(const DeviceBaseInfo& other);
    bool allDeviceFieldsEqual(const DeviceBaseInfo& other) const;

private:
    // The property forms: the device index and the online state read back
    // sign-extended, the one-byte counts zero-extended; writes keep the low byte.
    int deviceIdProperty() const { return m_deviceId; }
    void setDeviceIdProperty(int value) { setDeviceID(static_cast<signed char>(value)); }
    uint portCountProperty() const { return m_portCount; }
    void setPortCountProperty(uint value) { setPortCount(static_cast<unsigned char>(value)); }
    void setDevModelIdProperty(int value) { m_modelId = value; }
    uint connectCountProperty() const { return m_connectCount; }
    void setConnectCountProperty(uint value) { setDevConnectCount(static_cast<unsigned char>(value)); }
    int onlineStateProperty() const { return static_cast<signed char>(m_onlineState); }
    void setOnlineStateProperty(int value) { setDevOnlineState(static_cast<unsigned char>(value)); }

    int m_modelId = -1;
    QString m_portName;
    signed char m_deviceId = -1;
    bool m_hasChildPort = true;
    unsigned char m_portCount = 0;
    QString m_deviceName = QStringLiteral("NA");
    unsigned char m_connectCount = 0;
    unsigned char m_onlineState = 0;
    bool m_enabled8BitLoad = true;
    double m_refreshValue = 60.0;
    bool m_lowLatency = false;
    bool m_3dSwitch = false;
    int m_widthActive = 1920;
    int m_heightActive = 1080;
};
