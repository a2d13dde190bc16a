#pragma once

#include "statusmodel_export.h"

#include "MonitorConfigData.h"

#include <QByteArray>
#include <QObject>

// The monitoring configuration as one JSON text.
class STATUSMODEL_EXPORT MonitorConfigDataSet : public QObject
{
    Q_OBJECT

public:
    MonitorConfigDataSet();
    MonitorConfigDataSet(const MonitorConfigDataSet& other);
    ~MonitorConfigDataSet() override;
    MonitorConfigDataSet& operator=(const MonitorConfigDataSet& other);

    MonitorConfigData* configData() const { return m_record; }
    // Takes the given record over; the one held before is deleted. Null is
    // refused.
    void setConfigData(MonitorConfigData* record);

    // The JSON text of the whole group.
    QByteArray serializeData();
    // Replaces the held values by the group read from text; a text that
    // holds no group resets them to a new record's.
    void deserializeData(const QByteArray& text);

private:
    MonitorConfigData* m_record = nullptr;
};
