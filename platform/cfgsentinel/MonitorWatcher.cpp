#include "MonitorWatcher.h"

MonitorWatcher::MonitorWatcher(QObject* parent)
    : ConfigWatcher(parent)
{
}

MonitorWatcher::~MonitorWatcher() = default;
