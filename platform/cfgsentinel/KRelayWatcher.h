#pragma once

#include "ConfigWatcher.h"

// Watches the plug-in's command file.
class CFGSENTINEL_EXPORT KRelayWatcher : public ConfigWatcher
{
public:
    explicit KRelayWatcher(QObject* parent = nullptr);
    ~KRelayWatcher() override;
};
