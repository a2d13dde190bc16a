/*
 * Describes a redundancy link as two matching address triples, master and slave, each made of a
 * connection name, a device number and a port number, plus an identifier text. The fields are
 * independent values with Qt properties over them, so the link can be read and written by name.
 * The setters store what they get without comparing the two ends.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// One redundancy link between a port of a master device and a port of a
// slave device.
class STATUSMODEL_EXPORT BackInfoModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Guid READ getGuid WRITE setGuid)
    Q_PROPERTY(QString MstComName READ getMstComName WRITE setMstComName)
    Q_PROPERTY(int MstDevice READ getMstDevice WRITE setMstDevice)
    Q_PROPERTY(int MstPort READ getMstPort WRITE setMstPort)
    Q_PROPERTY(QString SlvComName READ getSlvComName WRITE setSlvComName)
    Q_PROPERTY(int SlvDevice READ getSlvDevice WRITE setSlvDevice)
    Q_PROPERTY(int SlvPort READ getSlvPort WRITE setSlvPort)

public:
    BackInfoModelData();
    BackInfoModelData(const BackInfoModelData& other);
    ~BackInfoModelData() override;
    // Copies values but no QObject state, so signal connections of the target stay as they were.
    BackInfoModelData& operator=(const BackInfoModelData& other);

    QString getGuid() const { return m_guid; }
    void setGuid(const QString& value) { m_guid = value; }
    QString getMstComName() const { return m_mstComName; }
    void setMstComName(const QString& value) { m_mstComName = value; }
    int getMstDevice() const { return m_mstDevice; }
    void setMstDevice(const int& value) { m_mstDevice = value; }
    int getMstPort() const { return m_mstPort; }
    void setMstPort(const int& value) { m_mstPort = value; }
    QString getSlvComName() const { return m_slvComName; }
    void setSlvComName(const QString& value) { m_slvComName = value; }
    int getSlvDevice() const { return m_slvDevice; }
    void setSlvDevice(const int& value) { m_slvDevice = value; }
    int getSlvPort() const { return m_slvPort; }
    void setSlvPort(const int& value) { m_slvPort = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    // Empty, as there are no child records to create before the values are read in.
    void prepareForDeserializeData() {}

private:
    QString m_guid = QString();
    QString m_mstComName = QString();
    // Device and port start at 255 on both ends, though the int fields hold larger numbers too.
    int m_mstDevice = 255;
    int m_mstPort = 255;
    QString m_slvComName = QString();
    int m_slvDevice = 255;
    int m_slvPort = 255;
};
