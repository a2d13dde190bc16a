/*
 * Exposes each value of the pair as a Qt property over a getter and a setter, so it can be reached
 * by name through the meta-object as well as by direct call. A renamed property still compiles
 * while access by the old name fails at run time.
 */
#pragma once

#include <QObject>
#include <QString>

// One hot-backup pair of a project: the communication ports, sending-card
// indexes and output ports of the main and the backup side.
class BackInfoConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString GUID READ getGUID WRITE setGUID)
    Q_PROPERTY(QString MSTComName READ getMSTComName WRITE setMSTComName)
    Q_PROPERTY(QString SLVComName READ getSLVComName WRITE setSLVComName)
    Q_PROPERTY(QString MapKey READ getMapKey WRITE setMapKey)
    Q_PROPERTY(int MSTDevice READ getMSTDevice WRITE setMSTDevice)
    Q_PROPERTY(int MSTPort READ getMSTPort WRITE setMSTPort)
    Q_PROPERTY(int SLVDevice READ getSLVDevice WRITE setSLVDevice)
    Q_PROPERTY(int SLVPort READ getSLVPort WRITE setSLVPort)

public:
    // A parent, when given, deletes this object with itself.
    explicit BackInfoConfig(QObject* parent = nullptr);
    ~BackInfoConfig() override;

    QString getGUID() const { return m_gUID; }
    void setGUID(const QString& value);
    QString getMSTComName() const { return m_mSTComName; }
    void setMSTComName(const QString& value);
    QString getSLVComName() const { return m_sLVComName; }
    void setSLVComName(const QString& value);
    // A text here, while the mapKey of DeviceCabinetConfig is an int, so comparing the two needs a
    // conversion.
    QString getMapKey() const { return m_mapKey; }
    void setMapKey(const QString& value);
    int getMSTDevice() const { return m_mSTDevice; }
    void setMSTDevice(int value);
    int getMSTPort() const { return m_mSTPort; }
    void setMSTPort(int value);
    int getSLVDevice() const { return m_sLVDevice; }
    void setSLVDevice(int value);
    int getSLVPort() const { return m_sLVPort; }
    void setSLVPort(int value);

private:
    QString m_gUID;
    QString m_mSTComName;
    QString m_sLVComName;
    QString m_mapKey;
    // The four numbers have no initialiser here and rely on the constructor's list; a number added
    // without an entry there would start undefined.
    int m_mSTDevice;
    int m_mSTPort;
    int m_sLVDevice;
    int m_sLVPort;
};
