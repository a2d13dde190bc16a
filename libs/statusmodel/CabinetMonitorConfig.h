#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "MonitorCardConfigInfo.h"
#include "FanConfigInfo.h"
#include "VoltageConfigInfo.h"

#include <QObject>
#include <QString>

// The configuration of one cabinet, identified by port name, device, net
// port and connect index; owns its monitor-card, fan and power-supply items.
class STATUSMODEL_EXPORT CabinetMonitorConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrCommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(int NetportID READ getNetportID WRITE setNetportID)
    Q_PROPERTY(int ConnectID READ getConnectID WRITE setConnectID)

public:
    CabinetMonitorConfig();
    CabinetMonitorConfig(const CabinetMonitorConfig& other);
    ~CabinetMonitorConfig() override;
    CabinetMonitorConfig& operator=(const CabinetMonitorConfig& other);

    QString getStrCommPortName() const { return m_strCommPortName; }
    void setStrCommPortName(const QString& value) { m_strCommPortName = value; }
    unsigned char getDeviceID() const { return m_deviceID; }
    void setDeviceID(const unsigned char& value) { m_deviceID = value; }
    unsigned char getNetportID() const { return m_netportID; }
    void setNetportID(const unsigned char& value) { m_netportID = value; }
    unsigned short getConnectID() const { return m_connectID; }
    void setConnectID(const unsigned short& value) { m_connectID = value; }

    // Made on first use: until then the record stands for items of default
    // values, and a whole screen's records are made at once.
    MonitorCardConfigInfo* getMonitorCardConfigInfo() const;
    FanConfigInfo* getFanConfigInfo() const;
    VoltageConfigInfo* getVoltageExConfigInfo() const;
    // For reading: the item, else one of default values; nothing is made.
    const MonitorCardConfigInfo* monitorCard() const;
    const FanConfigInfo* fans() const;
    const VoltageConfigInfo* voltageEx() const;
    // Take the given item over; the one held before is deleted. Null is refused.
    void setMonitorCardConfigInfo(MonitorCardConfigInfo* item);
    void setFanConfigInfo(FanConfigInfo* item);
    void setVoltageExConfigInfo(VoltageConfigInfo* item);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    mutable MonitorCardConfigInfo* m_monitorCard = nullptr;
    mutable FanConfigInfo* m_fan = nullptr;
    mutable VoltageConfigInfo* m_voltageEx = nullptr;
    QString m_strCommPortName = QString();
    unsigned char m_deviceID = 255;
    unsigned char m_netportID = 255;
    unsigned short m_connectID = 65535;
};
