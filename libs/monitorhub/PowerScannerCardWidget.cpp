#include "PowerScannerCardWidget.h"

PowerScannerCardWidget::PowerScannerCardWidget(StatusModelController* controller, QWidget* parent)
    : MonitorChannelPanel(MonitorRules::ScannerPowerMember, controller, parent)
{
}
