#pragma once

#include "procutil_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// One running process: its id and the full path of its executable.
struct PROCUTIL_EXPORT ProcessEntry
{
    qint64 pid = 0;
    QString exePath;
};

// Finds, stops and starts the sibling programs of the system by the file name
// of their executable. Only the processes of the current user are seen or
// touched: a program of another user with the same name is none of ours.
// Nor is one started with another runtime folder (XDG_RUNTIME_DIR): the
// programs of a session meet over sockets in theirs, so it belongs to
// another session.
class PROCUTIL_EXPORT ProcessControl
{
public:
    // "" here, ".exe" on Windows: program names are written without it.
    static const QString ExecutableSuffix;

    // baseName + ExecutableSuffix.
    static QString executableName(const QString& baseName);

    // The full path of the executable of pid; empty when unknown.
    static QString exePath(qint64 pid);

    // The path pid was started by (its argv[0]), links kept as given; empty
    // when unknown. Two programs started through a link and through its
    // target run the same executable but were started by different paths.
    static QString startPath(qint64 pid);

    // The current user's processes whose executable's file name is name
    // exactly, in ascending pid order.
    static QList<ProcessEntry> findByName(const QString& name);

    // As findByName, and whose executable lies inside folder (or a folder
    // below it), compared as canonical paths.
    static QList<ProcessEntry> findByNameUnder(const QString& name, const QString& folder);

    // Asks pid to end (SIGTERM), waits up to graceMs for it to go, then kills
    // it (SIGKILL). Refuses other users' processes, pid 1 and below, and this
    // process. True when the process is gone.
    static bool terminate(qint64 pid, int graceMs = 1000);

    // Whether pid names a process that has not ended (a zombie has).
    static bool isRunning(qint64 pid);

    // Starts path detached, in the folder of the program, with arguments.
    static bool startDetached(const QString& path, const QStringList& arguments = {}, qint64* pid = nullptr);

    // The programs startDetached started in this process that still run the
    // executable they were started with (a pid taken over by another
    // program is not one of them), in the order they were started.
    static QList<ProcessEntry> startedHere();
};
