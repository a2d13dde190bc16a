#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// The folder of the programs' logs: "$XDG_STATE_HOME/tessmate", by default
// "~/.local/state/tessmate" ("~/.qttest/state/tessmate" under QStandardPaths'
// test mode). Logs are state kept across runs, neither the user's data nor
// anything of the program folder, which may not be writable. The folder is
// not made here: a writer makes it when it first writes.
class CFGSENTINEL_EXPORT LogFolder
{
public:
    static QString path();
    // The user's state folder every program keeps its state below (its logs,
    // the crash reports): "$XDG_STATE_HOME" when that is an absolute path,
    // else "~/.local/state"; "~/.qttest/state" under the test mode, as the
    // toolkit keeps its own folders there.
    static QString stateHome();
};
