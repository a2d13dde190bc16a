#pragma once

#include "hwbridge_export.h"

#include <QObject>
#include <QString>

// One cabinet of a screen as a sending card stores it. The properties are
// the JSON keys of the stored form, letter for letter (GroupHeihgt and the
// lower-case cabinet type data included); a value written through a
// property keeps only the low bits that fit its member. The communication
// port name and model id of the device the cabinet was read from are working
// members that are never stored; so are, in this build, the screen offsets
// and the supply voltage. Copies carry all of them along.
//
// The main program's build (TESSMATE_MAIN_BUILD, see HwBridgeBuild.h)
// declares ScreenOffsetX, ScreenOffsetY and cabinetVoltage as well, keeps
// the cabinet type data with other number types and has other defaults for
// a new cabinet; the one block below holds every such difference.
class HWBRIDGE_EXPORT CabinetInDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint DevID READ getDevID WRITE setDevID)
    Q_PROPERTY(uint NetPort READ getNetPort WRITE setNetPort)
    Q_PROPERTY(uint ConnectID READ getConnectID WRITE setConnectID)
    Q_PROPERTY(uint XPos READ getXPos WRITE setXPos)
    Q_PROPERTY(uint YPos READ getYPos WRITE setYPos)
    Q_PROPERTY(uint Width READ getWidth WRITE setWidth)
    Q_PROPERTY(uint Height READ getHeight WRITE setHeight)
    Q_PROPERTY(uint GroupID READ getGroupID WRITE setGroupID)
    Q_PROPERTY(double RotationCenterX READ getRotationCenterX WRITE setRotationCenterX)
    Q_PROPERTY(double RotationCenterY READ getRotationCenterY WRITE setRotationCenterY)
    Q_PROPERTY(double RotationAngle READ getRotationAngle WRITE setRotationAngle)
    Q_PROPERTY(QString GroupName READ getGroupName WRITE setGroupName)
    Q_PROPERTY(uint GroupColor READ getGroupColor WRITE setGroupColor)
    Q_PROPERTY(double GroupAngle READ getGroupAngle WRITE setGroupAngle)
    Q_PROPERTY(double GroupCenterX READ getGroupCenterX WRITE setGroupCenterX)
    Q_PROPERTY(double GroupCenterY READ getGroupCenterY WRITE setGroupCenterY)
    Q_PROPERTY(double GroupX READ getGroupX WRITE setGroupX)
    Q_PROPERTY(double GroupY READ getGroupY WRITE setGroupY)
    Q_PROPERTY(int GroupWidth READ getGroupWidth WRITE setGroupWidth)
    Q_PROPERTY(int GroupHeihgt READ getGroupHeihgt WRITE setGroupHeihgt)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(int ScreenOffsetX READ getScreenOffsetX WRITE setScreenOffsetX)
    Q_PROPERTY(int ScreenOffsetY READ getScreenOffsetY WRITE setScreenOffsetY)
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(int cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)
    Q_PROPERTY(QString CabinetFactory READ getCabinetFactory WRITE setCabinetFactory)
    Q_PROPERTY(QString CabinetName READ getCabinetName WRITE setCabinetName)
    Q_PROPERTY(QString CabinetConfigFilePath READ getCabinetConfigFilePath WRITE setCabinetConfigFilePath)
    Q_PROPERTY(int cabinetVoltage READ getCabinetVoltage WRITE setCabinetVoltage)

public:
    using SizeDatum = float;  // cabinetsize, cabinetHsize, cabinetweight, cabinetPointspace
    using PowerDatum = int;   // cabinetpower
    static constexpr uint DefaultWidth = 128;
    static constexpr uint DefaultHeight = 128;
    static constexpr SizeDatum DefaultSize = 500.0f;
    static constexpr SizeDatum DefaultHSize = 500.0f;
    static constexpr SizeDatum DefaultWeight = 5.0f;
    static constexpr PowerDatum DefaultPower = 10;
    static constexpr SizeDatum DefaultPointspace = 1.0f;
#else
    Q_PROPERTY(int cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(int cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(int cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(float cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(int cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)
    Q_PROPERTY(QString CabinetFactory READ getCabinetFactory WRITE setCabinetFactory)
    Q_PROPERTY(QString CabinetName READ getCabinetName WRITE setCabinetName)
    Q_PROPERTY(QString CabinetConfigFilePath READ getCabinetConfigFilePath WRITE setCabinetConfigFilePath)

public:
    using SizeDatum = int;
    using PowerDatum = float;
    static constexpr uint DefaultWidth = 0;
    static constexpr uint DefaultHeight = 0;
    static constexpr SizeDatum DefaultSize = 50;
    static constexpr SizeDatum DefaultHSize = 50;
    static constexpr SizeDatum DefaultWeight = 5;
    static constexpr PowerDatum DefaultPower = 0.01f;
    static constexpr SizeDatum DefaultPointspace = 1;
#endif
    static constexpr int DefaultVoltage = 220;

    CabinetInDevice();
    ~CabinetInDevice() override;

    // Every member, the working ones included; parent and object name stay.
    void copyFrom(const CabinetInDevice& other);

    uint getDevID() const { return m_devId; }
    void setDevID(uint id);
    uint getNetPort() const { return m_netPort; }
    void setNetPort(uint port);
    uint getConnectID() const { return m_connectId; }
    void setConnectID(uint id);
    uint getXPos() const { return m_xPos; }
    void setXPos(uint x);
    uint getYPos() const { return m_yPos; }
    void setYPos(uint y);
    uint getWidth() const { return m_width; }
    void setWidth(uint width);
    uint getHeight() const { return m_height; }
    void setHeight(uint height);
    uint getGroupID() const { return m_groupId; }
    void setGroupID(uint id);
    double getRotationCenterX() const { return m_rotationCenterX; }
    void setRotationCenterX(double x);
    double getRotationCenterY() const { return m_rotationCenterY; }
    void setRotationCenterY(double y);
    double getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(double angle);
    QString getGroupName() const { return m_groupName; }
    void setGroupName(const QString& name);
    uint getGroupColor() const { return m_groupColor; }
    void setGroupColor(uint color);
    double getGroupAngle() const { return m_groupAngle; }
    void setGroupAngle(double angle);
    double getGroupCenterX() const { return m_groupCenterX; }
    void setGroupCenterX(double x);
    double getGroupCenterY() const { return m_groupCenterY; }
    void setGroupCenterY(double y);
    double getGroupX() const { return m_groupX; }
    void setGroupX(double x);
    double getGroupY() const { return m_groupY; }
    void setGroupY(double y);
    int getGroupWidth() const { return m_groupWidth; }
    void setGroupWidth(int width);
    int getGroupHeihgt() const { return m_groupHeihgt; }
    void setGroupHeihgt(int height);
    int getScreenOffsetX() const { return m_screenOffsetX; }
    void setScreenOffsetX(int x);
    int getScreenOffsetY() const { return m_screenOffsetY; }
    void setScreenOffsetY(int y);
    SizeDatum getCabinetsize() const { return m_cabinetsize; }
    void setCabinetsize(SizeDatum size);
    SizeDatum getCabinetHsize() const { return m_cabinetHsize; }
    void setCabinetHsize(SizeDatum size);
    SizeDatum getCabinetweight() const { return m_cabinetweight; }
    void setCabinetweight(SizeDatum weight);
    PowerDatum getCabinetpower() const { return m_cabinetpower; }
    void setCabinetpower(PowerDatum power);
    SizeDatum getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(SizeDatum pointspace);
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString& name);
    QString getCabinetFactory() const { return m_cabinetFactory; }
    void setCabinetFactory(const QString& factory);
    QString getCabinetName() const { return m_cabinetName; }
    void setCabinetName(const QString& name);
    QString getCabinetConfigFilePath() const { return m_cabinetConfigFilePath; }
    void setCabinetConfigFilePath(const QString& path);
    int getCabinetVoltage() const { return m_cabinetVoltage; }
    void setCabinetVoltage(int voltage);

    QString getCommPortName() const { return m_commPortName; }
    void setCommPortName(const QString& portName) { m_commPortName = portName; }
    int getDeviceModelId() const { return m_deviceModelId; }
    void setDeviceModelId(int modelId) { m_deviceModelId = modelId; }

private:
    quint32 m_devId = 0;
    quint32 m_netPort = 0;
    quint32 m_connectId = 0;
    quint16 m_xPos = 0;
    quint16 m_yPos = 0;
    quint32 m_width = DefaultWidth;
    quint32 m_height = DefaultHeight;
    quint8 m_groupId = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    double m_rotationAngle = 0;
    QString m_groupName;
    quint32 m_groupColor = 0;
    double m_groupAngle = 0;
    double m_groupCenterX = 0;
    double m_groupCenterY = 0;
    double m_groupX = 0;
    double m_groupY = 0;
    qint32 m_groupWidth = 0;
    qint32 m_groupHeihgt = 0;
    qint32 m_screenOffsetX = 0;
    qint32 m_screenOffsetY = 0;
    SizeDatum m_cabinetsize = DefaultSize;
    SizeDatum m_cabinetHsize = DefaultHSize;
    SizeDatum m_cabinetweight = DefaultWeight;
    PowerDatum m_cabinetpower = DefaultPower;
    SizeDatum m_cabinetPointspace = DefaultPointspace;
    QString m_screenName;
    QString m_cabinetFactory;
    QString m_cabinetName;
    QString m_cabinetConfigFilePath;
    qint32 m_cabinetVoltage = DefaultVoltage;

    QString m_commPortName;
    int m_deviceModelId = 0;
};
