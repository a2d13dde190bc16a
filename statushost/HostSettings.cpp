#include "HostSettings.h"

#include <QtGlobal>

int HostSettings::fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

int HostSettings::cutTickMs()
{
    static const int ms = fromEnvironment("TESSMATE_STATUSHOST_CUT_MS", 500);
    return ms;
}

int HostSettings::dispatchTickMs()
{
    static const int ms = fromEnvironment("TESSMATE_STATUSHOST_DISPATCH_MS", 50);
    return ms;
}

int HostSettings::passWatchdogMs()
{
    static const int ms = fromEnvironment("TESSMATE_STATUSHOST_PASS_MS", 600000);
    return ms;
}

int HostSettings::pauseLimitMs()
{
    static const int ms = fromEnvironment("TESSMATE_STATUSHOST_PAUSE_MS", 1800000);
    return ms;
}

int HostSettings::clientBacklogBytes()
{
    static const int bytes = fromEnvironment("TESSMATE_STATUSHOST_BACKLOG", 32 * 1024 * 1024);
    return bytes;
}

int HostSettings::frameTimeoutMs()
{
    static const int value = fromEnvironment("TESSMATE_STATUSHOST_FRAME_MS", 10000);
    return value;
}

int HostSettings::heldBytesCap()
{
    static const int bytes = fromEnvironment("TESSMATE_STATUSHOST_HELD", 128 * 1024 * 1024);
    return bytes;
}
