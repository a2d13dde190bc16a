#pragma once

#include "ConfigWatcher.h"

// Watches the main program's command file, in which the plug-in writes "ResumeTessmateDataSend" or "KRelaySendFail".
class CFGSENTINEL_EXPORT TessmateWatcher : public ConfigWatcher
{
public:
    explicit TessmateWatcher(QObject* parent = nullptr);
    ~TessmateWatcher() override;
};
