#pragma once

#include "k-relay_export.h"

#include <QList>
#include <QObject>
#include <QString>

namespace krelay {

// The plug-in's identity of one video processor: the communication port and
// the index on it open every hardware call, the model id picks the device
// description. A record of the plug-in of its own; it shares only its name
// and some property names with the main program's device record.
class KRELAY_EXPORT DeviceBaseInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PortName READ getCommPortName WRITE setCommPortName)
    Q_PROPERTY(int DeviceID READ deviceIdProperty WRITE setDeviceIdProperty)
    Q_PROPERTY(bool HasChildPort READ isHasChildPort WRITE setHasChildPort)
    Q_PROPERTY(unsigned int PortCount READ portCountProperty WRITE setPortCountProperty)
    Q_PROPERTY(QString DeviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int DeviceType READ getDevModelID WRITE setDevModelID)

public:
    enum enumDevice { Sendal = 0, Velora = 1 };
    Q_ENUM(enumDevice)

    DeviceBaseInfo();
    DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount);
    DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
                   QList<signed char> associated);
    // The copy has no parent and its protocol-version flag is clear.
    DeviceBaseInfo(const DeviceBaseInfo& other);
    // Keeps the target's own protocol-version flag.
    DeviceBaseInfo& operator=(const DeviceBaseInfo& other);
    ~DeviceBaseInfo() override;

    // Model id, port name, device id and the associated ids decide.
    bool operator==(const DeviceBaseInfo& other) const;
    bool operator!=(const DeviceBaseInfo& other) const { return !(*this == other); }

    int getDevModelID() const { return m_iModelId; }
    void setDevModelID(int id) { m_iModelId = id; }
    QString getCommPortName() const { return m_strPortName; }
    void setCommPortName(QString name) { m_strPortName = name; }
    signed char getDeviceID() const { return m_cDeviceId; }
    void setDeviceID(signed char id) { m_cDeviceId = id; }
    bool isHasChildPort() const { return m_bHasChildPort; }
    void setHasChildPort(bool has) { m_bHasChildPort = has; }
    unsigned char getPortCount() const { return m_ucPortCount; }
    void setPortCount(unsigned char count) { m_ucPortCount = count; }
    QString getDeviceName() const { return m_strDeviceName; }
    void setDeviceName(const QString& name) { m_strDeviceName = name; }
    QList<signed char> getDeviceIDAssociate() const { return m_listAssociate; }
    void setDeviceIDAssociate(QList<signed char> ids);
    bool getProtolVersionOK() const { return m_bProtocolVersionOK; }
    void setProtolVersionOK(bool ok) { m_bProtocolVersionOK = ok; }

private:
    int deviceIdProperty() const { return m_cDeviceId; }
    void setDeviceIdProperty(int id) { m_cDeviceId = static_cast<signed char>(id & 0xFF); }
    unsigned int portCountProperty() const { return m_ucPortCount; }
    void setPortCountProperty(unsigned int count) { m_ucPortCount = static_cast<unsigned char>(count & 0xFF); }

    int m_iModelId = -1;
    QString m_strPortName;
    signed char m_cDeviceId = -1;
    bool m_bHasChildPort = true;
    unsigned char m_ucPortCount = 0;
    QString m_strDeviceName = QStringLiteral("NA");
    QList<signed char> m_listAssociate;
    bool m_bProtocolVersionOK = false;
};

} // namespace krelay
