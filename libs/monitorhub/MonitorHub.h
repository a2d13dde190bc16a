#pragma once

#include "monitorhub_export.h"

#include "StatusModelEnums.h"

#include <QFrame>
#include <QString>

class StatusModelController;

namespace monitorhub {

class DeviceSourceAndPortInfoWidget;
class ErrorRateCheck;
class MonitorConfigWidget;
class RealTimeMonitor;
class ScreenMonitorWidget;
class VersionInfo;

// The page selector of the monitoring window. Callers pass what a button
// carries, so a value outside the four is possible: a fixed underlying type
// keeps it well defined, and such a value shows no page.
enum MonitorType : int {
    MonitorType_RealTime = 0,
    MonitorType_VersionInfo = 1,
    MonitorType_ErrorRate = 2,
    MonitorType_MonitorConfig = 3
};

// The monitoring window as the main window embeds it: four pages (real time,
// versions, error rate, configuration), one visible at a time, whose results
// it relays. It reads the main window's controller and never frees it.
class MONITORHUB_EXPORT MonitorHub : public QFrame
{
    Q_OBJECT
public:
    MonitorHub(StatusModelController* controller, QWidget* parent = nullptr);
    explicit MonitorHub(QWidget* parent = nullptr);
    ~MonitorHub() override;

    void buildUI();
    void initData();
    void setCurrentMonitorType(MonitorType type);
    void updateLanguage();

    // The pages, for the main window's tests and tools.
    QWidget* realTimePage() const;
    QWidget* versionPage() const;
    QWidget* errorRatePage() const;
    QWidget* configurationPage() const;
    bool isRealTimeReloadPending() const { return m_realTimeReload; }
    bool isErrorRateReloadPending() const { return m_errorRateReload; }
    // The first screen of the real-time page and the device page of its pane
    // (none before the screens arrived).
    ScreenMonitorWidget* screenPage() const;
    DeviceSourceAndPortInfoWidget* devicePage() const;

signals:
    void signal_refreshNotifyResult(bool ok, QString message);
    void signal_startService();
    void signal_notifyRefreshCommand(bool ok, enum_socket_cmd_Type type);
    void signal_monitorConfigSaveBtnClicked();
    void signal_notifyProcessToStatusBar(QString text);

private:
    StatusModelController* m_controller = nullptr;
    RealTimeMonitor* m_realTime = nullptr;
    VersionInfo* m_version = nullptr;
    MonitorConfigWidget* m_config = nullptr;
    ErrorRateCheck* m_errorRate = nullptr;
    bool m_realTimeReload = false;
    bool m_errorRateReload = false;
};

} // namespace monitorhub
