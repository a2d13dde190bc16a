#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "StatusModelDataSet.h"

#include <QObject>
#include <QString>

#include <memory>

// One cabinet of a screen: position, size, rotation, the device and net
// port that drive it, and its values (owned).
class STATUSMODEL_EXPORT CabinetInScreenModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(int NetPortID READ getNetPortID WRITE setNetPortID)
    Q_PROPERTY(int ConnnectID READ getConnnectID WRITE setConnnectID)
    Q_PROPERTY(double XPos READ getXPos WRITE setXPos)
    Q_PROPERTY(double YPos READ getYPos WRITE setYPos)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)
    Q_PROPERTY(double RotationCenterX READ getRotationCenterX WRITE setRotationCenterX)
    Q_PROPERTY(double RotationCenterY READ getRotationCenterY WRITE setRotationCenterY)
    Q_PROPERTY(double RotationAngle READ getRotationAngle WRITE setRotationAngle)
    Q_PROPERTY(QString StrScreenName READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(QString StrComName READ getStrComName WRITE setStrComName)
    Q_PROPERTY(bool IsRedundancyEffect READ getIsRedundancyEffect WRITE setIsRedundancyEffect)
    Q_PROPERTY(bool IsOnline READ getIsOnline WRITE setIsOnline)
    Q_PROPERTY(int DeviceModelId READ getDeviceModelId WRITE setDeviceModelId)

public:
    CabinetInScreenModelData();
    CabinetInScreenModelData(const CabinetInScreenModelData& other);
    ~CabinetInScreenModelData() override;
    CabinetInScreenModelData& operator=(const CabinetInScreenModelData& other);

    unsigned char getDeviceID() const { return m_deviceID; }
    void setDeviceID(const unsigned char& value) { m_deviceID = value; }
    unsigned char getNetPortID() const { return m_netPortID; }
    void setNetPortID(const unsigned char& value) { m_netPortID = value; }
    unsigned short getConnnectID() const { return m_connnectID; }
    void setConnnectID(const unsigned short& value) { m_connnectID = value; }
    double getXPos() const { return m_xPos; }
    void setXPos(const double& value) { m_xPos = value; }
    double getYPos() const { return m_yPos; }
    void setYPos(const double& value) { m_yPos = value; }
    int getWidth() const { return m_width; }
    void setWidth(const int& value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(const int& value) { m_height = value; }
    double getRotationCenterX() const { return m_rotationCenterX; }
    void setRotationCenterX(const double& value) { m_rotationCenterX = value; }
    double getRotationCenterY() const { return m_rotationCenterY; }
    void setRotationCenterY(const double& value) { m_rotationCenterY = value; }
    double getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(const double& value) { m_rotationAngle = value; }
    QString getStrScreenName() const { return m_strScreenName; }
    void setStrScreenName(const QString& value) { m_strScreenName = value; }
    QString getStrComName() const { return m_strComName; }
    void setStrComName(const QString& value) { m_strComName = value; }
    bool getIsRedundancyEffect() const { return m_isRedundancyEffect; }
    void setIsRedundancyEffect(bool value) { m_isRedundancyEffect = value; }
    bool getIsOnline() const { return m_isOnline; }
    void setIsOnline(bool value) { m_isOnline = value; }
    int getDeviceModelId() const { return m_deviceModelId; }
    void setDeviceModelId(const int& value) { m_deviceModelId = value; }

    // The owned value set, made on first use (until then it reads as defaults).
    // Copies share one set until either side asks for it here: from then on
    // the record has a set of its own, which keeps its object through every
    // later assignment (the caller may hold its pointer). A record that is
    // the only holder of its set also keeps it when assigned over, and takes
    // the values into it instead of sharing the other's.
    StatusModelDataSet* getMonitorDataModel() const;
    // The value set for reading only, possibly shared with copies of this
    // record: asking for it copies nothing. Nothing may be written through it,
    // nor may it be kept past a change of the record.
    const StatusModelDataSet* monitorData() const;
    // Copies the given set's values into the owned set; the given set stays
    // with the caller.
    void setMonitorDataModel(StatusModelDataSet* set);
    // "<device index>-<net port index>", both in decimal.
    QString getConnectKey() const;

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Shared between copies while no pointer to it was handed out; a set
    // handed out is never shared again, as it may be written at any time.
    mutable std::shared_ptr<StatusModelDataSet> m_dataSet;
    mutable bool m_dataSetHandedOut = false;
    unsigned char m_deviceID = 255;
    unsigned char m_netPortID = 255;
    unsigned short m_connnectID = 65535;
    double m_xPos = 0.0;
    double m_yPos = 0.0;
    int m_width = 0;
    int m_height = 0;
    double m_rotationCenterX = 0.0;
    double m_rotationCenterY = 0.0;
    double m_rotationAngle = 0.0;
    QString m_strScreenName = QString();
    QString m_strComName = QString();
    bool m_isRedundancyEffect = false;
    bool m_isOnline = false;
    int m_deviceModelId = 0;
};
