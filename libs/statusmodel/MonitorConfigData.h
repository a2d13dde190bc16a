#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "SignalSourceConfig.h"
#include "ScreenMonitorConfig.h"

#include <QList>
#include <QObject>

// The monitoring configuration: refresh settings, input-signal collection
// and one configuration per screen (all owned). The refresh period is at
// least MinRefreshCycle: a shorter one would keep the server polling.
class STATUSMODEL_EXPORT MonitorConfigData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsAutoRefresh READ getIsAutoRefresh WRITE setIsAutoRefresh)
    Q_PROPERTY(int RefreshCycle READ getRefreshCycle WRITE setRefreshCycle)
    Q_PROPERTY(int RetryTime READ getRetryTime WRITE setRetryTime)
    Q_PROPERTY(bool IsCollectHotbackupStatus READ getIsCollectHotbackupStatus WRITE setIsCollectHotbackupStatus)

public:
    MonitorConfigData();
    MonitorConfigData(const MonitorConfigData& other);
    ~MonitorConfigData() override;
    MonitorConfigData& operator=(const MonitorConfigData& other);

    bool getIsAutoRefresh() const { return m_isAutoRefresh; }
    void setIsAutoRefresh(bool value) { m_isAutoRefresh = value; }
    int getRefreshCycle() const { return m_refreshCycle; }
    void setRefreshCycle(const int& value);
    int getRetryTime() const { return m_retryTime; }
    void setRetryTime(const int& value) { m_retryTime = value; }
    bool getIsCollectHotbackupStatus() const { return m_isCollectHotbackupStatus; }
    void setIsCollectHotbackupStatus(bool value) { m_isCollectHotbackupStatus = value; }

    static constexpr int MinRefreshCycle = 1000;

    SignalSourceConfig* getSignalSourceConfig() const { return m_signalSource; }
    // Copies the given record's values into the owned one.
    void setSignalSourceConfig(SignalSourceConfig* config);
    QList<ScreenMonitorConfig*> getLsScreenConfigData() const { return m_screens; }
    // copy: hold copies (the given ones stay with the caller); otherwise take
    // the given ones over (those held before stay with the caller).
    void setLsScreenConfigData(QList<ScreenMonitorConfig*>& list, bool copy);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    SignalSourceConfig* m_signalSource = nullptr;
    QList<ScreenMonitorConfig*> m_screens;
    bool m_isAutoRefresh = true;
    int m_refreshCycle = 60000;
    int m_retryTime = 0;
    bool m_isCollectHotbackupStatus = true;
};
