#pragma once

#include "StatusModelEnums.h"

#include <QFrame>

class StatusModelController;

// The hub's monitoring-configuration page. For now an empty page with the
// page's contract: it keeps the controller and listens to its real-time
// notification, and declares the signals the hub relays.
class MonitorConfigWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorConfigWidget(QWidget* parent = nullptr);
    ~MonitorConfigWidget() override;

    void setModelController(StatusModelController* controller);
    StatusModelController* modelController() const { return m_controller; }
    void updateLanguage();

signals:
    void signal_monitorConfigSaveBtnClicked();
    // Declared for the hub; the page never emits it.
    void signal_notiftyRefreshCommand(bool ok, enum_socket_cmd_Type type);

public slots:
    void slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type);

private:
    StatusModelController* m_controller = nullptr;
};
