#include "FanMonitorWidget.h"

FanMonitorWidget::FanMonitorWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::FanMember, controller, parent)
{
}
