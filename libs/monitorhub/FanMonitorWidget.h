#pragma once

#include "MonitorChannelPanel.h"

namespace monitorhub {

// The fans of a cabinet, one bar per fan, speed in RPM, read through the
// monitor card.
class FanMonitorWidget : public MonitorChannelPanel
{
    Q_OBJECT

public:
    FanMonitorWidget(StatusModelController* controller, QWidget* parent);
};

} // namespace monitorhub
