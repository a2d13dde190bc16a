#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// The monitor server's pause as one process holds it. The main program's
// long actions and the plug-in's write the same command file, so they share
// one set of holders: "StopMonitorDataSend" is written when the first
// holder takes the pause and "ResumeMonitorDataSend" when the last one lets
// go, whichever side it belongs to. Holders are named by their side, e.g.
// "k-relay/40".
class CFGSENTINEL_EXPORT MonitorPauseHolders
{
public:
    // False when the stop was due and the file could not take it; the
    // holder counts as holding all the same, so that its release still resumes.
    static bool hold(const QString& holder);
    // Releasing what is not held changes nothing and succeeds. False when
    // the resume was due, the file could not take it and it still tells the
    // server to stop: its polling then stays paused. A file that never took
    // the stop needs no resume.
    static bool release(const QString& holder);
    // Forgets a holder that goes away without its release, writing nothing.
    static void drop(const QString& holder);
    static bool holds(const QString& holder);
    static bool isPaused();
    // The last command written or attempted, empty before the first.
    static QString lastCommand();
};
