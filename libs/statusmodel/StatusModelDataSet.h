#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "MonitorDataModel.h"

#include <QObject>

// The values of one cabinet, one card-value record per source. Only the
// monitor-card and receiving-card records are written.
class STATUSMODEL_EXPORT StatusModelDataSet : public QObject
{
    Q_OBJECT

public:
    StatusModelDataSet();
    StatusModelDataSet(const StatusModelDataSet& other);
    ~StatusModelDataSet() override;
    StatusModelDataSet& operator=(const StatusModelDataSet& other);


    MonitorDataModel* scannerMonitorData() const { return m_scanner; }
    MonitorDataModel* hubMonitorData() const { return m_hub; }
    MonitorDataModel* monitorCardMonitorData() const { return m_monitorCard; }
    MonitorDataModel* cmartModuleMonitorData() const { return m_smartModule; }
    // Each takes the given record over and names it for its slot; the record
    // held before is deleted. Null is refused.
    void setScannerMonitorData(MonitorDataModel* record);
    void setHubMonitorData(MonitorDataModel* record);
    void setMonitorCardMonitorData(MonitorDataModel* record);
    void setCmartModuleMonitorData(MonitorDataModel* record);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    void replaceSlot(MonitorDataModel*& slot, MonitorDataModel* record, const QString& name);

    MonitorDataModel* m_scanner = nullptr;
    MonitorDataModel* m_hub = nullptr;
    MonitorDataModel* m_monitorCard = nullptr;
    MonitorDataModel* m_smartModule = nullptr;
};
