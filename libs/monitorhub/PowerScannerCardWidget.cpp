/*
 * Selects the scanner supply rules of the shared channel panel, adding nothing else.
 */
#include "PowerScannerCardWidget.h"

namespace monitorhub {

PowerScannerCardWidget::PowerScannerCardWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::ScannerPowerMember, controller, parent)
{
}

} // namespace monitorhub
