#pragma once

#include "crashhook_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Makes the process write a crash report when it dies by SIGSEGV, SIGBUS,
// SIGILL, SIGFPE or SIGABRT, then run the reporter program with the report
// and some facts about the run, wait for it, and die by the same signal.
//
// The state is process-wide (the signal handler gets no context), so the
// setters and getters are static. Everything the handler needs is prepared
// here as plain C strings; the handler itself only makes async-signal-safe
// calls (open, write, close, backtrace, fork, execv, waitpid, sigaction).
//
// The report "<dumpFolder>/<id>.dmp" is a text: signal, times, application,
// version, program path, fault address and a backtrace. The reporter gets
// seven arguments: the report path, the start time (seconds since the epoch),
// the application name, the application version, the argument text, the
// extra text and the path of the running executable.
//
// The handler runs on an alternate signal stack of the installing thread, so
// that a stack overflow there is reported too; other threads report on their
// own stacks. A crash while a report is being made ends the process at once.
class CRASHHOOK_EXPORT CrashDumpHook
{
public:
    // The reporter's file name in the program folder ("" suffix here, ".exe"
    // on Windows).
    static const QString ReporterName;

    // Installs the handler. The dump folder is not created: without it no
    // report is written and no reporter runs. The start time is now, the
    // reporter path programFolder + "/" + ReporterName.
    CrashDumpHook(const QString& programFolder, const QString& dumpFolder);
    // The handler stays installed until the process ends.
    ~CrashDumpHook();

    CrashDumpHook(const CrashDumpHook&) = delete;
    CrashDumpHook& operator=(const CrashDumpHook&) = delete;

    // The argument text becomes "{" + list joined by "," + "}".
    static void setArguments(const QStringList& list);
    static void setExtraText(const QString& text);
    static void setReporterPath(const QString& path);

    // The user's folder for the program's crash reports: "<state>/<program>/crash",
    // <state> being the user's state folder of the logs (LogFolder::stateHome:
    // $XDG_STATE_HOME when that is an absolute path, else "~/.local/state").
    // The program folder may be read-only.
    static QString userReportFolder(const QString& program);
    // Makes the folder, and each missing one above it, owner-only (0700); an
    // existing folder is set to 0700. False when it is no folder afterwards.
    static bool makeReportFolder(const QString& folder);

    static QString argumentsText();
    static QString extraText();
    static QString reporterPath();
    // Invalid until a hook was constructed.
    static QDateTime startTime();

    // The step after a report was written: runs the reporter with the seven
    // arguments for "<dumpFolder>/<dumpId>.dmp" and waits for it. False at
    // once when succeeded is false; else true when the reporter exited 0.
    // Async-signal-safe; called from the signal handler.
    static bool onMinidumpWritten(const char* dumpFolder, const char* dumpId, bool succeeded);
};
