#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "MonitorDataModel.h"

#include <QObject>

// The values of one cabinet, one card-value record per source; all four are
// written. A card-value record is made, with its slot's name, on first use;
// until then it reads as defaults.
class STATUSMODEL_EXPORT StatusModelDataSet : public QObject
{
    Q_OBJECT

public:
    StatusModelDataSet();
    StatusModelDataSet(const StatusModelDataSet& other);
    ~StatusModelDataSet() override;
    StatusModelDataSet& operator=(const StatusModelDataSet& other);


    MonitorDataModel* scannerMonitorData() const;
    MonitorDataModel* hubMonitorData() const;
    MonitorDataModel* monitorCardMonitorData() const;
    MonitorDataModel* cmartModuleMonitorData() const;
    // The same for reading only: an absent record is not made, one of
    // default values is read instead. Nothing may be written through these.
    const MonitorDataModel* scannerData() const;
    const MonitorDataModel* hubData() const;
    const MonitorDataModel* monitorCardData() const;
    const MonitorDataModel* smartModuleData() const;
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
    void replaceSlot(MonitorDataModel*& held, MonitorDataModel* record, const QString& name);
    static MonitorDataModel* madeSlot(MonitorDataModel*& held, const QString& name);
    static void assignSlot(MonitorDataModel*& held, const MonitorDataModel* given, const QString& name);

    mutable MonitorDataModel* m_scanner = nullptr;
    mutable MonitorDataModel* m_hub = nullptr;
    mutable MonitorDataModel* m_monitorCard = nullptr;
    mutable MonitorDataModel* m_smartModule = nullptr;
};
