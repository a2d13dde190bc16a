#pragma once

#include "monitorhub_export.h"

#include "StatusModelEnums.h"

#include <QFrame>
#include <QString>

class DeviceModelData;
class DeviceSourceAndPortInfoWidget;
class ScreenMonitorWidget;
class StatusModelController;

// The monitoring window as the main window embeds it. For now it hosts the
// screen page of the first screen and the device page of the first sending
// device, refreshed by the controller's notifications.
class MONITORHUB_EXPORT MonitorHub : public QFrame
{
    Q_OBJECT
public:
    MonitorHub(StatusModelController* controller, QWidget* parent = nullptr);
    explicit MonitorHub(QWidget* parent = nullptr);
    ~MonitorHub() override;

    void buildUI();
    void initData();
    void updateLanguage();

    ScreenMonitorWidget* screenPage() const { return m_screenPage; }
    DeviceSourceAndPortInfoWidget* devicePage() const { return m_devicePage; }

signals:
    void signal_refreshNotifyResult(bool ok, QString message);

private slots:
    void slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type);

private:
    void showFirstScreen();
    void showFirstDevice();

    StatusModelController* m_controller = nullptr;
    ScreenMonitorWidget* m_screenPage = nullptr;
    DeviceSourceAndPortInfoWidget* m_devicePage = nullptr;
    QString m_deviceComm;
    int m_deviceIndex = -1;
};
