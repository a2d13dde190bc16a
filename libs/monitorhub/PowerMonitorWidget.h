#pragma once

#include "MonitorChannelPanel.h"

namespace monitorhub {

// The power supplies of a cabinet as the monitor card reads them, one bar
// per supply, voltage in volts.
class PowerMonitorWidget : public MonitorChannelPanel
{
    Q_OBJECT

public:
    PowerMonitorWidget(StatusModelController* controller, QWidget* parent);
};

} // namespace monitorhub
