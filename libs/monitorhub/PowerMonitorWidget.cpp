#include "PowerMonitorWidget.h"

PowerMonitorWidget::PowerMonitorWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::PowerMember, controller, parent)
{
}
