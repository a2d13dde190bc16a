#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// How many cabinets of one screen are normal, in warning and in error for
// one monitored item.
class STATUSMODEL_EXPORT MonitorStatisticsModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WarningData READ getWarningData WRITE setWarningData)
    Q_PROPERTY(int NoWarningData READ getNoWarningData WRITE setNoWarningData)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(int ErrorData READ getErrorData WRITE setErrorData)

public:
    MonitorStatisticsModelData();
    MonitorStatisticsModelData(const MonitorStatisticsModelData& other);
    ~MonitorStatisticsModelData() override;
    MonitorStatisticsModelData& operator=(const MonitorStatisticsModelData& other);

    int getWarningData() const { return m_warningData; }
    void setWarningData(const int& value) { m_warningData = value; }
    int getNoWarningData() const { return m_noWarningData; }
    void setNoWarningData(const int& value) { m_noWarningData = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    int getErrorData() const { return m_errorData; }
    void setErrorData(const int& value) { m_errorData = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_warningData = 0;
    int m_noWarningData = 0;
    int m_collectType = 0;
    int m_errorData = 0;
};
