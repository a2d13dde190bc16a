/*
 * Hands the fan member and the controller to the channel panel base class.
 */
#include "FanMonitorWidget.h"

namespace monitorhub {

FanMonitorWidget::FanMonitorWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::FanMember, controller, parent)
{
}

} // namespace monitorhub
