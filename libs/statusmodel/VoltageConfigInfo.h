/*
 * Holds the settings of one voltage item as plain values with a Qt property for each. The setters
 * are independent of one another, and the defaults describe an item that is collected from the
 * receiving card with three power supplies. Unlike the value records, the number behind
 * CollectType here is a data source, not a monitored item.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// A voltage item: the error limit and the two warning limits, and the
// number of power supplies where it is a cabinet's power-supply item. Its
// owner names it.
class STATUSMODEL_EXPORT VoltageConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(double ThresholdWarningValMax READ getThresholdWarningValMax WRITE setThresholdWarningValMax)
    Q_PROPERTY(double ThresholdWarningValMin READ getThresholdWarningValMin WRITE setThresholdWarningValMin)
    Q_PROPERTY(double ThresholdErrorValue READ getThresholdErrorValue WRITE setThresholdErrorValue)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(int PowerSupplyCount READ getPowerSupplyCount WRITE setPowerSupplyCount)

public:
    VoltageConfigInfo();
    VoltageConfigInfo(const VoltageConfigInfo& other);
    ~VoltageConfigInfo() override;
    // The copy constructor relies on this as well, so a new field must be added here to survive
    // either kind of copy.
    VoltageConfigInfo& operator=(const VoltageConfigInfo& other);

    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    double getThresholdWarningValMax() const { return m_thresholdWarningValMax; }
    void setThresholdWarningValMax(const double& value) { m_thresholdWarningValMax = value; }
    double getThresholdWarningValMin() const { return m_thresholdWarningValMin; }
    void setThresholdWarningValMin(const double& value) { m_thresholdWarningValMin = value; }
    double getThresholdErrorValue() const { return m_thresholdErrorValue; }
    // Stores the limit as given without looking at the other two, so keeping the three in a
    // sensible order is up to the caller.
    void setThresholdErrorValue(const double& value) { m_thresholdErrorValue = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    unsigned char getPowerSupplyCount() const { return m_powerSupplyCount; }
    // The count fits 0 to 255, although the property is declared as int: a write of 256 through
    // the property would be narrowed to 0.
    void setPowerSupplyCount(const unsigned char& value) { m_powerSupplyCount = value; }
    // Reads the CollectType number as the card that supplies the value, so 2 gives
    // sourceMonitorCard. It is a plain cast without a range check.
    enum_collection_data_source getDataSource() const { return enum_collection_data_source(m_collectType); }
    void setDataSource(const enum_collection_data_source& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    double m_thresholdWarningValMax = 5.5;
    double m_thresholdWarningValMin = 3.8;
    // With these defaults the error limit of 3.4 lies below the lower warning limit of 3.8, which
    // leaves a band of 0.4 between them.
    double m_thresholdErrorValue = 3.4;
    // An enum_collection_data_source value, here 1, and not one of the enum_collectType numbers
    // from 1000 up.
    int m_collectType = sourceReceivingCard;
    unsigned char m_powerSupplyCount = 3;
};
