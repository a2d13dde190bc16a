#pragma once

#include "ConfigWatcher.h"

// Watches the device-information file; signal_dataChanged(QString) carries the device named.
class CFGSENTINEL_EXPORT DeviceInfoWatcher : public ConfigWatcher
{
public:
    explicit DeviceInfoWatcher(QObject* parent = nullptr);
    ~DeviceInfoWatcher() override;
};
