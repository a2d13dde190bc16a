#pragma once

#include "MonitorChannelPanel.h"

namespace monitorhub {

// The power supplies of a cabinet as the receiving card reports them: one
// coloured block per supply, good or failed.
class PowerScannerCardWidget : public MonitorChannelPanel
{
    Q_OBJECT

public:
    PowerScannerCardWidget(StatusModelController* controller, QWidget* parent);
};

} // namespace monitorhub
