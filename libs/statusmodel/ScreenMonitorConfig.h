/*
 * Holds what to collect for one screen and the limits that go with it, as plain values plus owned
 * sub-records handed out by pointer. The plain values are Qt properties; the three items and the
 * cabinets are not, and reach the serializer as child objects through prepareForSerializeData.
 * Each plain setter changes its own field alone, so switches, thresholds and the default flag do
 * not influence each other here.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "TempretureConfigInfo.h"
#include "HumidityConfigInfo.h"
#include "VoltageConfigInfo.h"
#include "CabinetMonitorConfig.h"

#include <QList>
#include <QObject>
#include <QString>

// The configuration of one screen, matched to it by screen name: collect
// switches, thresholds, its temperature, humidity and voltage items and its
// cabinet configurations (all owned). Assignment keeps the target's key name.
class STATUSMODEL_EXPORT ScreenMonitorConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsDefaultConfig READ getIsDefaultConfig WRITE setIsDefaultConfig)
    Q_PROPERTY(QString StrScreenName READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(QString KeyName READ getStrKeyName WRITE setStrKeyName)
    Q_PROPERTY(bool IsCollectMonitorCardInfo READ getIsCollectMonitorCardInfo WRITE setIsCollectMonitorCardInfo)
    Q_PROPERTY(bool IsCollectHubCardInfo READ getIsCollectHubCardInfo WRITE setIsCollectHubCardInfo)
    Q_PROPERTY(bool IsCollectSmartModuleInfo READ getIsCollectSmartModuleInfo WRITE setIsCollectSmartModuleInfo)
    Q_PROPERTY(bool IsCollectVoltage READ getIsCollectVoltage WRITE setIsCollectVoltage)
    Q_PROPERTY(bool IsCollectFan READ getIsCollectFan WRITE setIsCollectFan)
    Q_PROPERTY(bool IsCollectPowerSupply READ getIsCollectPowerSupply WRITE setIsCollectPowerSupply)
    Q_PROPERTY(bool IsCollectGateStatus READ getIsCollectGateStatus WRITE setIsCollectGateStatus)
    Q_PROPERTY(bool IsCollectFogStatus READ getIsCollectFogStatus WRITE setIsCollectFogStatus)
    Q_PROPERTY(bool IsCollectCableStatus READ getIsCollectCableStatus WRITE setIsCollectCableStatus)
    Q_PROPERTY(bool IsCollectErrorRate READ getIsCollectErrorRate WRITE setIsCollectErrorRate)
    Q_PROPERTY(int ThresholdPaulsNum READ getThresholdPaulsNum WRITE setThresholdPaulsNum)
    Q_PROPERTY(double ThresholdPowerSupply READ getThresholdPowerSupply WRITE setThresholdPowerSupply)
    Q_PROPERTY(int ThresholdErrorRate READ getThresholdErrorRate WRITE setThresholdErrorRate)
    Q_PROPERTY(int CheckErrorRateNum READ getCheckErrorRateNum WRITE setCheckErrorRateNum)

public:
    ScreenMonitorConfig();
    // A deep copy: the new object gets items and cabinets of its own, but an empty key name.
    ScreenMonitorConfig(const ScreenMonitorConfig& other);
    ~ScreenMonitorConfig() override;
    ScreenMonitorConfig& operator=(const ScreenMonitorConfig& other);

    // True from construction until it is set to false; changing another value does not clear it.
    bool getIsDefaultConfig() const { return m_isDefaultConfig; }
    void setIsDefaultConfig(bool value) { m_isDefaultConfig = value; }
    QString getStrScreenName() const { return m_strScreenName; }
    void setStrScreenName(const QString& value) { m_strScreenName = value; }
    // Exposed as the property KeyName, without the Str of the accessors. It is a value of its own,
    // separate from QObject's objectName.
    QString getStrKeyName() const { return m_keyName; }
    void setStrKeyName(const QString& value) { m_keyName = value; }
    // The switches are only stored here: prepareForSerializeData links the items and cabinets
    // whatever the switches say.
    bool getIsCollectMonitorCardInfo() const { return m_isCollectMonitorCardInfo; }
    void setIsCollectMonitorCardInfo(bool value) { m_isCollectMonitorCardInfo = value; }
    bool getIsCollectHubCardInfo() const { return m_isCollectHubCardInfo; }
    void setIsCollectHubCardInfo(bool value) { m_isCollectHubCardInfo = value; }
    bool getIsCollectSmartModuleInfo() const { return m_isCollectSmartModuleInfo; }
    void setIsCollectSmartModuleInfo(bool value) { m_isCollectSmartModuleInfo = value; }
    bool getIsCollectVoltage() const { return m_isCollectVoltage; }
    void setIsCollectVoltage(bool value) { m_isCollectVoltage = value; }
    bool getIsCollectFan() const { return m_isCollectFan; }
    void setIsCollectFan(bool value) { m_isCollectFan = value; }
    bool getIsCollectPowerSupply() const { return m_isCollectPowerSupply; }
    void setIsCollectPowerSupply(bool value) { m_isCollectPowerSupply = value; }
    bool getIsCollectGateStatus() const { return m_isCollectGateStatus; }
    void setIsCollectGateStatus(bool value) { m_isCollectGateStatus = value; }
    bool getIsCollectFogStatus() const { return m_isCollectFogStatus; }
    void setIsCollectFogStatus(bool value) { m_isCollectFogStatus = value; }
    bool getIsCollectCableStatus() const { return m_isCollectCableStatus; }
    void setIsCollectCableStatus(bool value) { m_isCollectCableStatus = value; }
    bool getIsCollectErrorRate() const { return m_isCollectErrorRate; }
    void setIsCollectErrorRate(bool value) { m_isCollectErrorRate = value; }
    // Thresholds are stored without a range check and kept while their switch is off: turning
    // error rate collection off and on again leaves a threshold of 25 at 25.
    int getThresholdPaulsNum() const { return m_thresholdPaulsNum; }
    void setThresholdPaulsNum(const int& value) { m_thresholdPaulsNum = value; }
    double getThresholdPowerSupply() const { return m_thresholdPowerSupply; }
    void setThresholdPowerSupply(const double& value) { m_thresholdPowerSupply = value; }
    int getThresholdErrorRate() const { return m_thresholdErrorRate; }
    void setThresholdErrorRate(int value) { m_thresholdErrorRate = value; }
    int getCheckErrorRateNum() const { return m_checkErrorRateNum; }
    void setCheckErrorRateNum(int value) { m_checkErrorRateNum = value; }

    // The returned item stays owned here. Assigning to the configuration writes into the same
    // item, so the pointer survives that, but the matching setter deletes the item when it takes
    // over a new one.
    TempretureConfigInfo* getTempretureConfigInfo() const { return m_temperature; }
    HumidityConfigInfo* getHumidityConfigInfo() const { return m_humidity; }
    VoltageConfigInfo* getVoltageConfigInfo() const { return m_voltage; }
    // Take the given item over; the one held before is deleted. Null is refused.
    void setTempretureConfigInfo(TempretureConfigInfo* item);
    void setHumidityConfigInfo(HumidityConfigInfo* item);
    // Unlike the other two setters, this one also gives the item taken over a fixed object name.
    void setVoltageConfigInfo(VoltageConfigInfo* item);
    // The list is a copy, the cabinets in it are not: removing an entry changes nothing here,
    // changing a cabinet does. Assignment replaces the cabinets, so fetch the list again
    // afterwards.
    QList<CabinetMonitorConfig*> getListCabinetsInScreen() const { return m_cabinets; }
    // copy: hold copies (the given ones stay with the caller); otherwise take
    // the given ones over (those held before stay with the caller).
    void setListCabinetsInScreen(QList<CabinetMonitorConfig*>& list, bool copy);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // Not null after construction: both constructors create all three and the setters refuse null.
    // Assignment and prepareForSerializeData rely on this.
    TempretureConfigInfo* m_temperature = nullptr;
    HumidityConfigInfo* m_humidity = nullptr;
    VoltageConfigInfo* m_voltage = nullptr;
    // The destructor deletes every entry, so a cabinet must not be held by two configurations at
    // once.
    QList<CabinetMonitorConfig*> m_cabinets;
    bool m_isDefaultConfig = true;
    QString m_strScreenName = QString();
    QString m_keyName = QString();
    // Of the ten switches four start on: voltage, fan, power supply and error rate. The other six
    // stay off until the caller turns them on.
    bool m_isCollectMonitorCardInfo = false;
    bool m_isCollectHubCardInfo = false;
    bool m_isCollectSmartModuleInfo = false;
    bool m_isCollectVoltage = true;
    bool m_isCollectFan = true;
    bool m_isCollectPowerSupply = true;
    bool m_isCollectGateStatus = false;
    bool m_isCollectFogStatus = false;
    bool m_isCollectCableStatus = false;
    bool m_isCollectErrorRate = true;
    // These defaults hold until a setter or an assignment replaces them; the copy constructor
    // overwrites them from its source.
    int m_thresholdPaulsNum = 1000;
    double m_thresholdPowerSupply = 3.5;
    int m_thresholdErrorRate = 25;
    int m_checkErrorRateNum = 2;
};
