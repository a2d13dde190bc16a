#ifndef LINKSETTINGS_H
#define LINKSETTINGS_H

#include "linkclient_export.h"

#include <QString>

// The settings both ends of the server link read from one place: the title
// of the communication server's message window and the intervals of the
// client proxy. Each value is, in this order of precedence, what a setter
// gave, the environment variable named beside it, or the built-in default.
// The proxy reads the intervals when it starts its workers (Initalize) and
// registers; the title when it creates its message window.
class LINKCLIENT_EXPORT LinkSettings
{
public:
    LinkSettings() = delete;

    // The fixed GUID both programs share unless told otherwise.
    static QString defaultServerWindowTitle();
    // TESSMATE_SERVER_TITLE
    static QString serverWindowTitle();
    // An empty title forgets the override.
    static void setServerWindowTitle(const QString& title);

    // TESSMATE_LINK_TICK_MS: send and notify ticks, default 50.
    static int sendTickMs();
    static void setSendTickMs(int ms);
    static int notifyTickMs();
    static void setNotifyTickMs(int ms);
    // TESSMATE_LINK_HANDSHAKE_MS, default 30000.
    static int handshakeMs();
    static void setHandshakeMs(int ms);
    // TESSMATE_LINK_REGISTER_PASSES (default 100) passes of
    // TESSMATE_LINK_REGISTER_PASS_MS (default 50) while Register waits.
    static int registerPasses();
    static void setRegisterPasses(int passes);
    static int registerPassMs();
    static void setRegisterPassMs(int ms);
    // A request whose reply is overdue is failed locally after its own
    // time-out (never less than the floor, TESSMATE_LINK_TIMEOUT_FLOOR_MS,
    // default 1000) plus the margin, TESSMATE_LINK_TIMEOUT_MARGIN_MS,
    // default 2000.
    static int timeoutFloorMs();
    static void setTimeoutFloorMs(int ms);
    static int timeoutMarginMs();
    static void setTimeoutMarginMs(int ms);

    // TESSMATE_TIME_SCALE, default 1: one factor for the time-out every
    // request is built with, and so for how long the server, the rig and the
    // proxies wait for a silent card. Tests shorten the waits they sit out;
    // a factor of 0 or below means 1.
    static double timeScale();
    static void setTimeScale(double factor);
    // ms times the factor, at least 1 for a positive ms.
    static int scaled(int ms);

    // Forgets every setter value (the environment still counts).
    static void reset();
};

#endif // LINKSETTINGS_H
