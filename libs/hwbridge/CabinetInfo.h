/*
 * Keeps the state of one cabinet in plain fields behind inline accessors and offers most of it to
 * Qt's property system, so it can be read and written by name. Code calls the public getters and
 * setters; where a property's type differs from its field, a private adapter converts, and the
 * build flag picks some of these types. Two sentinels describe missing wiring: output port -1 and
 * chain position 0xFFFF. The inline setters store what they get, with no range check and no change
 * signal, so callers must pass valid values and refresh their own views.
 */
#pragma once

#include "hwbridge_export.h"

#include "ScannerBoardFirmwareInfo.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

// Only a pointer to the record is held here, so code that reads through getDeviceInfo() has to
// include DeviceBaseInfo.h itself, as CardName.cpp does.
class DeviceBaseInfo;

// One cabinet of a screen layout: where it sits, how big it is, how it is
// turned, which sending device, output port and chain position it is wired
// to, its group and its cabinet type. The declared properties are the keys
// of the screen and project files.
//
// The cabinet owns one device record (a child object, never null). Copies
// are independent records with their own device record; they leave out the
// associated object, the online flag, the model id, the communication port
// name and the supply voltage.
//
// The main program's build (TESSMATE_MAIN_BUILD, see HwBridgeBuild.h)
// differs: its properties include ScreenOffsetX, ScreenOffsetY and
// cabinetVoltage and not Rotate; setPositionX/Y(double) round the integer
// position instead of truncating it; the wiring texts take a flag for the
// prefixed form; the cabinet type setters take its own number types; and
// equality treats a NaN as unequal to everything, where this build counts
// two NaN values as equal.
class HWBRIDGE_EXPORT CabinetInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Port READ portProperty WRITE setPortProperty)
    Q_PROPERTY(uint Connect READ connectProperty WRITE setConnectProperty)
    Q_PROPERTY(float PixelPitch READ getPixelPitch WRITE setPixelPitch)
    Q_PROPERTY(double Angle READ getRotationAngle WRITE setAngleProperty)
    Q_PROPERTY(double GroupAngle READ getGroupAngle WRITE setGroupAngle)
    Q_PROPERTY(int ScenePosX READ getPositionX WRITE setScenePosXProperty)
    Q_PROPERTY(int ScenePosY READ getPositionY WRITE setScenePosYProperty)
    Q_PROPERTY(uint Width READ getWidth WRITE setWidth)
    Q_PROPERTY(uint Height READ getHeight WRITE setHeight)
    Q_PROPERTY(uint Catalog READ catalogProperty WRITE setCatalogProperty)
#ifndef TESSMATE_MAIN_BUILD
    Q_PROPERTY(int Rotate READ getRotateCenterType WRITE setRotateType)
#endif
    Q_PROPERTY(uint GroupID READ getGroupID WRITE setGroupID)
    Q_PROPERTY(QString Factory READ getFactory WRITE setFactory)
    Q_PROPERTY(QString Name READ getCabinetName WRITE setCabinetName)
    Q_PROPERTY(QString FilePath READ getStrFilePath WRITE setStrFilePath)
    Q_PROPERTY(QString Uuid READ getStrUuid WRITE setStrUuid)
    Q_PROPERTY(int OffsetX READ getOffsetX WRITE setOffsetX)
    Q_PROPERTY(int OffsetY READ getOffsetY WRITE setOffsetY)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(int ScreenOffsetX READ getScreenOffsetX WRITE setScreenOffsetX)
    Q_PROPERTY(int ScreenOffsetY READ getScreenOffsetY WRITE setScreenOffsetY)
#endif
    Q_PROPERTY(float RotationCenterX READ rotationCenterXProperty WRITE setRotationCenterXProperty)
    Q_PROPERTY(float RotationCenterY READ rotationCenterYProperty WRITE setRotationCenterYProperty)
    Q_PROPERTY(QString GroupName READ getGroupName WRITE setGroupName)
    Q_PROPERTY(uint GroupColor READ getGroupColor WRITE setGroupColor)
    Q_PROPERTY(double GroupCenterX READ getGroupCenterX WRITE setGroupCenterX)
    Q_PROPERTY(double GroupCenterY READ getGroupCenterY WRITE setGroupCenterY)
    Q_PROPERTY(double GroupX READ getGroupPosX WRITE setGroupPosX)
    Q_PROPERTY(double GroupY READ getGroupPosY WRITE setGroupPosY)
    Q_PROPERTY(int GroupWidth READ getGroupWidth WRITE setGroupWidth)
    Q_PROPERTY(int GroupHeihgt READ getGroupHeight WRITE setGroupHeight)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(int cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
#else
    Q_PROPERTY(int cabinetsize READ cabinetsizeProperty WRITE setCabinetsize)
    Q_PROPERTY(int cabinetHsize READ cabinetHsizeProperty WRITE setCabinetHsize)
    Q_PROPERTY(int cabinetweight READ cabinetweightProperty WRITE setCabinetweight)
    Q_PROPERTY(float cabinetpower READ cabinetpowerProperty WRITE setCabinetpower)
    Q_PROPERTY(int cabinetPointspace READ cabinetPointspaceProperty WRITE setCabinetPointspace)
#endif
    Q_PROPERTY(QString SCreenName READ getScreenName WRITE setScreenName)
    Q_PROPERTY(QString CabinetConfigPath READ getCabinetConfigPath WRITE setCabinetConfigPath)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(int cabinetVoltage READ getCabinetVoltage WRITE setCabinetVoltage)
#endif

public:
#ifdef TESSMATE_MAIN_BUILD
    using SizeArgument = float;  // cabinetsize, cabinetHsize, cabinetweight, cabinetPointspace
    using PowerArgument = int;   // cabinetpower
#else
    using SizeArgument = int;
    using PowerArgument = float;
#endif
    // The reference point a cabinet turns about; 4 is its centre.
    static constexpr int DefaultRotatePoint = 4;

    explicit CabinetInfo(QObject* parent = nullptr);
    CabinetInfo(unsigned int width, unsigned int height);
    // QObject cannot be copied, so both copy operations are written by hand. A field added below
    // is therefore not carried over by itself; it has to be added to the copying code as well.
    CabinetInfo(const CabinetInfo& other);
    CabinetInfo& operator=(const CabinetInfo& other);
    ~CabinetInfo() override;

    // ChangeCabinetManager skips a cabinet that equals its stored copy, so the fields compared
    // here decide which changes it notices.
    bool operator==(const CabinetInfo& other) const;
    // Being the plain negation of ==, it gives true in the main build for a cabinet with a NaN in
    // a compared field, even against itself.
    bool operator!=(const CabinetInfo& other) const { return !(*this == other); }

    // Counted from 0, with -1 for no output; cardName() adds 1, so port 0 is shown as 1.
    signed char getUnPortID() const { return m_port; }
    void setUnPortID(const signed char& port) { m_port = port; }
    void setPortID(signed char port) { m_port = port; }
    // Counted from 0 along the chain, with 0xFFFF for not connected. Test for that value before
    // doing arithmetic on it: adding 1 gives 65536, not a place on the chain.
    unsigned short getUnConnectID() const { return m_connect; }
    void setUnConnectID(const unsigned short& connect) { m_connect = connect; }
    float getPixelPitch() const { return m_pixelPitch; }
    void setPixelPitch(float pitch) { m_pixelPitch = pitch; }
    int getRotateCenterType() const { return m_rotatePoint; }
    void setRotateType(int point) { m_rotatePoint = point; }
    double getRotationAngle() const { return m_angle; }
    // The argument passes through float, so 0.1 is stored as about 0.100000001. The Angle property
    // writes the double unchanged, which matters where angles are compared exactly.
    void setRotationAngle(const float& angle) { m_angle = angle; }

    int getPositionX() const { return m_scenePosX; }
    int getPositionY() const { return m_scenePosY; }
    // Change only the integer position.
    void setPositionX(int x) { m_scenePosX = x; }
    // The exact position keeps its old value here, so getPosY() and getPositionY() can disagree
    // afterwards. The argument's type picks the overload: setPositionY(3) lands here, while 3.0 or
    // a float goes to the double version.
    void setPositionY(int y) { m_scenePosY = y; }
    // The exact position, and the integer one derived from it.
    void setPositionX(double x);
    // For example, 10.7 gives the integer position 10 in this build and 11 in the main build,
    // while the exact position stays 10.7 in both.
    void setPositionY(double y);
    // ChangeCabinetManager compares these exact values in the main build and the integer ones in
    // this build, so a shift from 10.2 to 10.4 counts as a move only in the main build.
    double getPosX() const { return m_exactX; }
    double getPosY() const { return m_exactY; }

    unsigned int getWidth() const { return m_width; }
    void setWidth(unsigned int width) { m_width = width; }
    unsigned int getHeight() const { return m_height; }
    void setHeight(unsigned int height) { m_height = height; }

    // The cabinet's own record; setDeviceinfo assigns into it and keeps no pointer.
    DeviceBaseInfo* getDeviceInfo() const { return m_device; }
    void setDeviceinfo(DeviceBaseInfo* device);

    unsigned short getCatalogID() const { return m_catalog; }
    void setCatalogID(const unsigned short& catalog) { m_catalog = catalog; }
    unsigned int getGroupID() const { return m_groupId; }
    void setGroupID(unsigned int id) { m_groupId = id; }
    QString getGroupName() const { return m_groupName; }
    void setGroupName(QString name) { m_groupName = name; }
    unsigned int getGroupColor() const { return m_groupColor; }
    void setGroupColor(unsigned int color) { m_groupColor = color; }
    // A plain pointer, not a QPointer: it does not turn null when the object is destroyed, so
    // reset it with setObject(nullptr) before that happens.
    QObject* getObject() const { return m_object; }
    void setObject(QObject* object) { m_object = object; }
    QString getFactory() const { return m_factory; }
    void setFactory(QString factory) { m_factory = factory; }
    QString getCabinetName() const { return m_name; }
    void setCabinetName(QString name) { m_name = name; }
    QString getStrUuid() const { return m_uuid; }
    void setStrUuid(const QString& uuid) { m_uuid = uuid; }
    QString getStrFilePath() const { return m_filePath; }
    void setStrFilePath(const QString& path) { m_filePath = path; }
    int getOffsetX() const { return m_offsetX; }
    void setOffsetX(const int& x) { m_offsetX = x; }
    int getOffsetY() const { return m_offsetY; }
    void setOffsetY(const int& y) { m_offsetY = y; }
    // Both builds have the screen offsets, but only the main build declares them as properties, so
    // code that walks the declared properties does not meet them in this build.
    int getScreenOffsetX() const { return m_screenOffsetX; }
    void setScreenOffsetX(const int& x) { m_screenOffsetX = x; }
    int getScreenOffsetY() const { return m_screenOffsetY; }
    void setScreenOffsetY(const int& y) { m_screenOffsetY = y; }
    // The centre matters only for a turned cabinet: ChangeCabinetManager does not compare it when
    // the angle is 0.
    QPointF getRotationCenter() const { return QPointF(m_centerX, m_centerY); }
    void setRotationCenter(const QPointF& centre);
    void setRotationCenter(const float& x, const float& y);
    bool isOnline() const { return m_online; }
    void setToOnLine(bool online) { m_online = online; }
    double getGroupAngle() const { return m_groupAngle; }
    void setGroupAngle(const double& angle) { m_groupAngle = angle; }
    double getGroupCenterX() const { return m_groupCenterX; }
    void setGroupCenterX(const double& x) { m_groupCenterX = x; }
    double getGroupCenterY() const { return m_groupCenterY; }
    void setGroupCenterY(const double& y) { m_groupCenterY = y; }
    double getGroupPosX() const { return m_groupX; }
    void setGroupPosX(const double& x) { m_groupX = x; }
    double getGroupPosY() const { return m_groupY; }
    void setGroupPosY(const double& y) { m_groupY = y; }
    int getGroupWidth() const { return m_groupWidth; }
    void setGroupWidth(const int& width) { m_groupWidth = width; }
    int getGroupHeight() const { return m_groupHeihgt; }
    void setGroupHeight(const int& height) { m_groupHeihgt = height; }

    float getCabinetsize() const { return m_cabinetsize; }
    // The parameter type follows the build while the field is a float in both. In this build a
    // call with 500.7f is cut to 500 before the body runs; the main build keeps the fraction.
    void setCabinetsize(SizeArgument size) { m_cabinetsize = static_cast<float>(size); }
    float getCabinetHsize() const { return m_cabinetHsize; }
    void setCabinetHsize(SizeArgument size) { m_cabinetHsize = static_cast<float>(size); }
    float getCabinetweight() const { return m_cabinetweight; }
    void setCabinetweight(SizeArgument weight) { m_cabinetweight = static_cast<float>(weight); }
    int getCabinetpower() const { return m_cabinetpower; }
    // The reverse of the sizes: this build accepts a float, but the field is an int, so 12.9 is
    // stored as 12.
    void setCabinetpower(PowerArgument power) { m_cabinetpower = static_cast<int>(power); }
    float getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(SizeArgument pointspace) { m_cabinetPointspace = static_cast<float>(pointspace); }
    // Available in both builds, though only the main build declares it as a property.
    int getCabinetVoltage() const { return m_cabinetVoltage; }
    void setCabinetVoltage(int voltage) { m_cabinetVoltage = voltage; }

    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString& name) { m_screenName = name; }
    QString getCabinetConfigPath() const { return m_configPath; }
    void setCabinetConfigPath(const QString& path) { m_configPath = path; }
    unsigned char getScannerAngle() const { return m_scannerAngle; }
    void setScannerAngle(const unsigned char& angle) { m_scannerAngle = angle; }
    int getModelId() const { return m_modelId; }
    void setModelId(const int& modelId) { m_modelId = modelId; }
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString& name) { m_commPortName = name; }
    // The programs last read from the cabinet's receiving card; a copy of
    // the record starts without them.
    QList<ScannerBoardFirmwareInfo> getFirmwareInfo() const { return m_firmwareInfo; }
    // Replaces the whole list instead of adding to it. Passing the list around is cheap, since Qt
    // shares its data until one side changes it.
    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo>& programs) { m_firmwareInfo = programs; }

    // Looks at the chain position only. A cabinet with position 0 and port -1 counts as connected
    // here, which is why appendCardNames() tests the port as well.
    bool isConnected() const { return m_connect != 0xFFFF; }
    // The device index of the cabinet's device record is set (not -1).
    bool isBelongDevice() const;

    // Short wiring texts: device index + 1, chain position + 1 ("NC" when
    // not connected), output port + 1 (the no-master-device text when none).
#ifdef TESSMATE_MAIN_BUILD
    QString sendInfo(bool prefixed) const;
    // The flag has no default value and this build's versions take no argument, so a caller
    // compiled in both builds needs its own #ifdef around the call.
    QString receiveInfo(bool prefixed) const;
    QString portInfo(bool prefixed) const;
#else
    QString sendInfo() const;     // "C-" form
    QString receiveInfo() const;  // plain number
    QString portInfo() const;     // "P-" form
#endif

private:
    void copyFields(const CabinetInfo& other);

    int portProperty() const { return m_port; }
    // Expects a value from -128 to 127. The cast keeps the low 8 bits, so 255 arrives as -1, which
    // means no output.
    void setPortProperty(int port) { m_port = static_cast<signed char>(port); }
    uint connectProperty() const { return m_connect; }
    // Keeps the low 16 bits: 65535 is the not-connected marker, while 65536 would turn into 0, the
    // first place on the chain.
    void setConnectProperty(uint connect) { m_connect = static_cast<unsigned short>(connect); }
    // Takes the double as it is, so an angle loaded by property name does not go through the float
    // of setRotationAngle().
    void setAngleProperty(double angle) { m_angle = angle; }
    // Writes the integer position alone. After loading by property name, getPosX() still returns
    // its earlier value, 0 in a new record, until setPositionX(double) is called.
    void setScenePosXProperty(int x) { m_scenePosX = x; }
    void setScenePosYProperty(int y) { m_scenePosY = y; }
    uint catalogProperty() const { return m_catalog; }
    void setCatalogProperty(uint catalog) { m_catalog = static_cast<unsigned short>(catalog); }
    // The field is a double but the property a float, so digits are lost on reading: a centre of
    // 1000.123456789 comes out as about 1000.1235.
    float rotationCenterXProperty() const { return static_cast<float>(m_centerX); }
    void setRotationCenterXProperty(float x) { m_centerX = x; }
    float rotationCenterYProperty() const { return static_cast<float>(m_centerY); }
    void setRotationCenterYProperty(float y) { m_centerY = y; }
#ifndef TESSMATE_MAIN_BUILD
    // This build's setter takes an int, so a size stored through it is already whole and the cast
    // drops nothing.
    int cabinetsizeProperty() const { return static_cast<int>(m_cabinetsize); }
    int cabinetHsizeProperty() const { return static_cast<int>(m_cabinetHsize); }
    int cabinetweightProperty() const { return static_cast<int>(m_cabinetweight); }
    // Returns the stored whole number, so a power written as 12.9 reads back as 12.0.
    float cabinetpowerProperty() const { return static_cast<float>(m_cabinetpower); }
    int cabinetPointspaceProperty() const { return static_cast<int>(m_cabinetPointspace); }
#endif

    // This and the 0xFFFF below make a new cabinet start out unwired, so appendCardNames() leaves
    // it out until both are set.
    signed char m_port = -1;
    unsigned short m_connect = 0xFFFF;
    float m_pixelPitch = 0;
    int m_rotatePoint = DefaultRotatePoint;
    // In degrees, as ChangeCabinetManager's main build treats 360 like 0.
    double m_angle = 0;
    // Kept apart from m_exactX and m_exactY. Only the double overloads of setPositionX and
    // setPositionY are meant to update both, so nothing else keeps the two forms in step.
    int m_scenePosX = 0;
    int m_scenePosY = 0;
    unsigned int m_width = 128;
    unsigned int m_height = 128;
    // Null is only the starting value: every constructor has to create the record to keep the
    // never-null rule. As a child object it is deleted by QObject's destructor.
    DeviceBaseInfo* m_device = nullptr;
    unsigned short m_catalog = 0;
    unsigned int m_groupId = 0;
    QString m_groupName;
    unsigned int m_groupColor = 65526;
    QObject* m_object = nullptr;
    QString m_factory;
    QString m_name;
    QString m_uuid;
    QString m_filePath;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_screenOffsetX = 0;
    int m_screenOffsetY = 0;
    double m_centerX = 0;
    double m_centerY = 0;
    bool m_online = false;
    double m_groupAngle = 0;
    double m_exactX = 0;
    double m_exactY = 0;
    double m_groupCenterX = 0;
    double m_groupCenterY = 0;
    double m_groupX = 0;
    double m_groupY = 0;
    int m_groupWidth = 0;
    // The property key GroupHeihgt is spelled the same way and is what stored values are matched
    // by. Changing the key would leave those values unread; this field's own name is free to
    // change.
    int m_groupHeihgt = 0;
    // These size fields are floats in both builds so that the getters have one type everywhere;
    // only the setters and properties differ.
    float m_cabinetsize = 500;
    float m_cabinetHsize = 500;
    float m_cabinetweight = 5;
    int m_cabinetpower = 10;
    float m_cabinetPointspace = 1;
    QString m_screenName;
    QString m_configPath;
    unsigned char m_scannerAngle = 0;
    int m_modelId = 65535;
    QString m_commPortName;
    int m_cabinetVoltage = 220;
    QList<ScannerBoardFirmwareInfo> m_firmwareInfo;
};
