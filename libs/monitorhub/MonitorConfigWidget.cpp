#include "MonitorConfigWidget.h"

#include "StatusModelController.h"

MonitorConfigWidget::MonitorConfigWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MonitorConfigWidget"));
}

MonitorConfigWidget::~MonitorConfigWidget() = default;

void MonitorConfigWidget::setModelController(StatusModelController* controller)
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_realTimeModelNotifyData, this,
                &MonitorConfigWidget::slot_realTimeModelNotifyData);
}

void MonitorConfigWidget::updateLanguage() {}

void MonitorConfigWidget::slot_realTimeModelNotifyData(bool, enum_socket_cmd_Type) {}
