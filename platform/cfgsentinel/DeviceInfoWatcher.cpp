#include "DeviceInfoWatcher.h"

DeviceInfoWatcher::DeviceInfoWatcher(QObject* parent)
    : ConfigWatcher(parent)
{
}

DeviceInfoWatcher::~DeviceInfoWatcher() = default;
