/*
 * Selects the power rules of the shared channel panel, adding nothing else.
 */
#include "PowerMonitorWidget.h"

namespace monitorhub {

PowerMonitorWidget::PowerMonitorWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::PowerMember, controller, parent)
{
}

} // namespace monitorhub
