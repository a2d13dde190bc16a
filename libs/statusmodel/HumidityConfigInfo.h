#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The humidity item of a screen: a humidity above the threshold is a warning.
class STATUSMODEL_EXPORT HumidityConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(double ThresholdVal READ getThresholdVal WRITE setThresholdVal)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    HumidityConfigInfo();
    HumidityConfigInfo(const HumidityConfigInfo& other);
    ~HumidityConfigInfo() override;
    HumidityConfigInfo& operator=(const HumidityConfigInfo& other);

    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    double getThresholdVal() const { return m_thresholdVal; }
    void setThresholdVal(const double& value) { m_thresholdVal = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collection_data_source getDataSource() const { return enum_collection_data_source(m_collectType); }
    void setDataSource(const enum_collection_data_source& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    double m_thresholdVal = 100.0;
    int m_collectType = sourceMonitorCard;
};
