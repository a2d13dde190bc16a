/*
 * Describes one device by its type, names and position numbers, and carries the list of its
 * program entries. The scalar fields are Qt properties; the list is not, so its entries become
 * reachable as child objects once prepareForSerializeData has parented them to the record. The
 * record deletes the entries in its destructor, whether or not that call was made.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "ProgramModelData.h"

#include <QList>
#include <QObject>
#include <QString>

// The versions of one sending device or receiving card, with its program
// entries (owned).
class STATUSMODEL_EXPORT FirmwareVersionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceType READ getDeviceType WRITE setDeviceType)
    Q_PROPERTY(QString PortName READ getStrPortName WRITE setStePortName)
    Q_PROPERTY(int DeviceID READ getIDeviceID WRITE setIDeviceID)
    Q_PROPERTY(int NetPortID READ getINetPortID WRITE setINetPortID)
    Q_PROPERTY(int ConnectID READ getIConnectID WRITE setIConnectID)
    Q_PROPERTY(QString deviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int modeID READ getModeID WRITE setModeID)
    Q_PROPERTY(QString scannerCardName READ getScannerCardName WRITE setScannerCardName)

public:
    FirmwareVersionInfo();
    FirmwareVersionInfo(const FirmwareVersionInfo& other);
    ~FirmwareVersionInfo() override;
    FirmwareVersionInfo& operator=(const FirmwareVersionInfo& other);

    int getDeviceType() const { return m_deviceType; }
    void setDeviceType(int value) { m_deviceType = value; }
    QString getStrPortName() const { return m_portName; }
    void setStePortName(const QString& value) { m_portName = value; }
    unsigned char getIDeviceID() const { return m_deviceID; }
    // The matching property is an int but the field holds 0 to 255, so a property write of 256
    // would be stored as 0.
    void setIDeviceID(const unsigned char& value) { m_deviceID = value; }
    unsigned char getINetPortID() const { return m_netPortID; }
    void setINetPortID(const unsigned char& value) { m_netPortID = value; }
    unsigned short getIConnectID() const { return m_connectID; }
    // Narrowed from the int property in the same way, here to 0 to 65535.
    void setIConnectID(const unsigned short& value) { m_connectID = value; }
    QString getDeviceName() const { return m_deviceName; }
    void setDeviceName(const QString& value) { m_deviceName = value; }
    int getModeID() const { return m_modeID; }
    void setModeID(int value) { m_modeID = value; }
    QString getScannerCardName() const { return m_scannerCardName; }
    void setScannerCardName(const QString& value) { m_scannerCardName = value; }
    // Shares its storage with getDeviceType; the cast accepts numbers that have no enumerator.
    enum_device_Type getDeviceVersion() const { return enum_device_Type(m_deviceType); }
    void setDeviceVersion(const enum_device_Type& value) { setDeviceType(value); }

    // The list is the caller's own, but the pointers in it still belong to the record and end with
    // it.
    QList<ProgramModelData*> getListProgramInfo() const { return m_programs; }
    // Takes the given entries over; the ones held before stay with the caller.
    void setListProgramInfo(const QList<ProgramModelData*>& list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<ProgramModelData*> m_programs;
    int m_deviceType = deviceTypeSender;
    QString m_portName = QString();
    // The three position numbers start at the largest value of their type, which keeps a fresh
    // record distinct from one set to position 0.
    unsigned char m_deviceID = 255;
    unsigned char m_netPortID = 255;
    unsigned short m_connectID = 65535;
    QString m_deviceName = QString();
    int m_modeID = 0;
    QString m_scannerCardName = QString();
};
