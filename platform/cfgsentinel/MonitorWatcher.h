#pragma once

#include "ConfigWatcher.h"

// Watches the monitor server's command file; siganl_stopMonitor(bool) tells it to pause or resume its polling.
class CFGSENTINEL_EXPORT MonitorWatcher : public ConfigWatcher
{
public:
    explicit MonitorWatcher(QObject* parent = nullptr);
    ~MonitorWatcher() override;
};
