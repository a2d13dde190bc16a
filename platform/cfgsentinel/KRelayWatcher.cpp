#include "KRelayWatcher.h"

KRelayWatcher::KRelayWatcher(QObject* parent)
    : ConfigWatcher(parent)
{
}

KRelayWatcher::~KRelayWatcher() = default;
