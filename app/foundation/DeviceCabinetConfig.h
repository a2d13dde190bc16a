/*
 * Publishes each setting as a Qt property with a getter and a setter, for access by name or by
 * direct call. Property names begin with a small letter, unlike those of BackInfoConfig, and
 * lookup by name is case-sensitive: "portName" is found, "PortName" is not.
 */
#pragma once

#include <QObject>
#include <QString>

// The cabinet configuration of one output of a device in a project's device file.
class DeviceCabinetConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cabinetSizeWidth READ getcabinetSizeWidth WRITE setcabinetSizeWidth)
    Q_PROPERTY(int cabinetSizeHeight READ getcabinetSizeHeight WRITE setcabinetSizeHeight)
    Q_PROPERTY(int cabinetCount READ getcabinetCount WRITE setcabinetCount)
    Q_PROPERTY(QString senderType READ getsenderType WRITE setsenderType)
    Q_PROPERTY(QString portName READ getportName WRITE setportName)
    Q_PROPERTY(int deviceMoudelID READ getdeviceMoudelID WRITE setdeviceMoudelID)
    Q_PROPERTY(int senderIndex READ getsenderIndex WRITE setsenderIndex)
    Q_PROPERTY(int portIndex READ getportIndex WRITE setportIndex)
    Q_PROPERTY(int scanBoardIndex READ getscanBoardIndex WRITE setscanBoardIndex)
    Q_PROPERTY(int deviceListIndex READ getdeviceListIndex WRITE setdeviceListIndex)
    Q_PROPERTY(int mapKey READ getmapKey WRITE setmapKey)
    Q_PROPERTY(QString uuid READ getuuid WRITE setuuid)
    Q_PROPERTY(QString filePath READ getfilePath WRITE setfilePath)

public:
    // QObject cannot be copied, so a second record with the same values has to be filled property
    // by property.
    explicit DeviceCabinetConfig(QObject* parent = nullptr);
    ~DeviceCabinetConfig() override;

    // The accessors keep the property's small first letter after get and set; the READ and WRITE
    // entries above must match them exactly.
    int getcabinetSizeWidth() const { return m_cabinetSizeWidth; }
    void setcabinetSizeWidth(int value);
    int getcabinetSizeHeight() const { return m_cabinetSizeHeight; }
    void setcabinetSizeHeight(int value);
    int getcabinetCount() const { return m_cabinetCount; }
    void setcabinetCount(int value);
    QString getsenderType() const { return m_senderType; }
    void setsenderType(const QString& value);
    QString getportName() const { return m_portName; }
    void setportName(const QString& value);
    // The spelling "deviceMoudelID" is part of the property name, so changing it also changes the
    // key for access by name.
    int getdeviceMoudelID() const { return m_deviceMoudelID; }
    void setdeviceMoudelID(int value);
    int getsenderIndex() const { return m_senderIndex; }
    void setsenderIndex(int value);
    int getportIndex() const { return m_portIndex; }
    void setportIndex(int value);
    int getscanBoardIndex() const { return m_scanBoardIndex; }
    void setscanBoardIndex(int value);
    int getdeviceListIndex() const { return m_deviceListIndex; }
    void setdeviceListIndex(int value);
    // An int here, but a QString in BackInfoConfig.
    int getmapKey() const { return m_mapKey; }
    void setmapKey(int value);
    QString getuuid() const { return m_uuid; }
    void setuuid(const QString& value);
    QString getfilePath() const { return m_filePath; }
    void setfilePath(const QString& value);

private:
    // Members are built in the order declared here, whatever the order of the constructor's list,
    // so keep the two alike when adding one.
    int m_cabinetSizeWidth;
    int m_cabinetSizeHeight;
    int m_cabinetCount;
    QString m_senderType;
    QString m_portName;
    int m_deviceMoudelID;
    int m_senderIndex;
    int m_portIndex;
    int m_scanBoardIndex;
    int m_deviceListIndex;
    int m_mapKey;
    QString m_uuid;
    QString m_filePath;
};
