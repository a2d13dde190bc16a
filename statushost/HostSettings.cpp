#include "HostSettings.h"

#include "EnvSettings.h"

int HostSettings::cutTickMs()
{
    static const int ms = EnvSettings::number("TESSMATE_STATUSHOST_CUT_MS");
    return ms;
}

int HostSettings::dispatchTickMs()
{
    static const int ms = EnvSettings::number("TESSMATE_STATUSHOST_DISPATCH_MS");
    return ms;
}

int HostSettings::passWatchdogMs()
{
    static const int ms = EnvSettings::number("TESSMATE_STATUSHOST_PASS_MS");
    return ms;
}

int HostSettings::pauseLimitMs()
{
    static const int ms = EnvSettings::number("TESSMATE_STATUSHOST_PAUSE_MS");
    return ms;
}

int HostSettings::clientBacklogBytes()
{
    static const int bytes = EnvSettings::number("TESSMATE_STATUSHOST_BACKLOG");
    return bytes;
}

int HostSettings::frameTimeoutMs()
{
    static const int value = EnvSettings::number("TESSMATE_STATUSHOST_FRAME_MS");
    return value;
}

int HostSettings::unsentBytesCap()
{
    static const int bytes = EnvSettings::number("TESSMATE_STATUSHOST_UNSENT");
    return bytes;
}

int HostSettings::heldBytesCap()
{
    static const int bytes = EnvSettings::number("TESSMATE_STATUSHOST_HELD");
    return bytes;
}
