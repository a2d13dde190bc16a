#pragma once

#include <QList>
#include <QObject>

class DeviceBaseInfo;

// One device file of a project: the device record, created with its
// defaults as this entry's child, and a list of further records that the
// project reader fills.
class DeviceConfig : public QObject
{
    Q_OBJECT

public:
    explicit DeviceConfig(QObject* parent = nullptr);
    ~DeviceConfig() override;

    DeviceBaseInfo* getDeviceBaseInfo() const { return m_deviceBaseInfo; }
    QList<QObject*> getRecords() const { return m_records; }
    void setRecords(const QList<QObject*>& records) { m_records = records; }

private:
    DeviceBaseInfo* m_deviceBaseInfo;
    QList<QObject*> m_records;
};
