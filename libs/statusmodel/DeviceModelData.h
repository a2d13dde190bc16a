/*
 * Describes a sending device through plain values offered as Qt properties, plus owned child
 * records reached through pointers. The children and the port list are not properties;
 * prepareForSerializeData hangs them below the device as QObject children instead. Several states
 * are stored as int and can be used either as a number or as an enum.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "ResulutionModelData.h"
#include "SignalSourceModelData.h"
#include "NetPortHotBackupStatus.h"

#include <QList>
#include <QObject>
#include <QString>

// One sending device: its values, its resolution and input signal (owned)
// and the redundancy states of its net ports (owned).
class STATUSMODEL_EXPORT DeviceModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WorkStatus READ getIWorkStatus WRITE setIWorkStatus)
    Q_PROPERTY(int ModelID READ getModelID WRITE setModelID)
    Q_PROPERTY(QString SN READ getStrSN WRITE setStrSN)
    Q_PROPERTY(QString CommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(int DeviceID READ getDeviceId WRITE setDeviceId)
    Q_PROPERTY(int NetportCount READ getNetportCount WRITE setNetportCount)
    Q_PROPERTY(QString DeviceType READ getDeviceType WRITE setDeviceType)
    Q_PROPERTY(int DeviceStatus READ getDeviceStatusValue WRITE setDeviceStatusValue)
    Q_PROPERTY(int DeviceHotBackupType READ getDeviceHotBackupType WRITE setDeviceSHotBackupType)
    Q_PROPERTY(bool ISStitchingMode READ getIsStitchingMode WRITE setIsStitchingMode)
    Q_PROPERTY(bool IsHighVersion READ getIsHighVersion WRITE setIsHighVersion)

public:
    DeviceModelData();
    DeviceModelData(const DeviceModelData& other);
    ~DeviceModelData() override;
    // Replaces the values but not the parent, so a device already placed in a tree stays where it
    // is.
    DeviceModelData& operator=(const DeviceModelData& other);

    int getIWorkStatus() const { return m_workStatus; }
    void setIWorkStatus(const int& value) { m_workStatus = value; }
    int getModelID() const { return m_modelID; }
    void setModelID(const int& value) { m_modelID = value; }
    QString getStrSN() const { return m_sN; }
    void setStrSN(const QString& value) { m_sN = value; }
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString& value) { m_commPortName = value; }
    int getDeviceId() const { return m_deviceID; }
    void setDeviceId(const int& value) { m_deviceID = value; }
    int getNetportCount() const { return m_netportCount; }
    void setNetportCount(const int& value) { m_netportCount = value; }
    QString getDeviceType() const { return m_deviceType; }
    void setDeviceType(const QString& value) { m_deviceType = value; }
    int getDeviceStatusValue() const { return m_deviceStatus; }
    void setDeviceStatusValue(int value) { m_deviceStatus = value; }
    // This number and getDevHotBackupType read the same field. On the writing side
    // setDeviceSHotBackupType takes the number and setDeviceHotBackupType the enum.
    int getDeviceHotBackupType() const { return m_deviceHotBackupType; }
    void setDeviceSHotBackupType(int value) { m_deviceHotBackupType = value; }
    bool getIsStitchingMode() const { return m_iSStitchingMode; }
    void setIsStitchingMode(bool value) { m_iSStitchingMode = value; }
    bool getIsHighVersion() const { return m_isHighVersion; }
    void setIsHighVersion(bool value) { m_isHighVersion = value; }
    // The cast does not check the number, so a value set through the DeviceStatus property can lie
    // outside the enum.
    enum_device_status getDeviceStatus() const { return enum_device_status(m_deviceStatus); }
    void setDeviceStatus(const enum_device_status& value) { setDeviceStatusValue(value); }
    enum_device_hotbackup_type getDevHotBackupType() const { return enum_device_hotbackup_type(m_deviceHotBackupType); }
    void setDeviceHotBackupType(const enum_device_hotbackup_type& value) { setDeviceSHotBackupType(value); }

    // The device keeps ownership: callers may change the record but must not delete it, and the
    // pointer is dead once another record has been set.
    ResulutionModelData* getResulution() const { return m_resulution; }
    SignalSourceModelData* getSignalSource() const { return m_signalSource; }
    // Take the given record over; the one held before is deleted. Null is
    // refused: both children are always there.
    void setResulution(ResulutionModelData* record);
    // Same rules as setResulution; the counterpart getter is getSignalSource.
    void setignalSource(SignalSourceModelData* record);
    // Returns a copy of the list, not of the records: changing a record changes the device, while
    // adding or removing entries in the returned list does not.
    QList<NetPortHotBackupStatus*> getLsNetPortRedundancyStatus() const { return m_netPortStatus; }
    // Takes the given records themselves over; held ones not among them are
    // deleted. The caller's list still names them.
    void setLsNetPortRedundancyStatus(QList<NetPortHotBackupStatus*>& list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Null lasts only until the constructor body runs. Assignment and prepareForSerializeData use
    // both pointers without a test, so they must never become null.
    ResulutionModelData* m_resulution = nullptr;
    SignalSourceModelData* m_signalSource = nullptr;
    // Independent of m_netportCount: neither setter adjusts the other, so a count of 4 beside an
    // empty list is possible.
    QList<NetPortHotBackupStatus*> m_netPortStatus;
    int m_workStatus = 0;
    int m_modelID = 0;
    QString m_sN = QString();
    QString m_commPortName = QString();
    // The same start value as the device ID in CabinetMonitorConfig, so a new record does not read
    // as device 0.
    int m_deviceID = 255;
    int m_netportCount = 0;
    QString m_deviceType = QString();
    int m_deviceStatus = deviceStatusNormal;
    int m_deviceHotBackupType = deviceHotBackupNone;
    // Unlike m_isHighVersion, this starts as true.
    bool m_iSStitchingMode = true;
    bool m_isHighVersion = false;
};
