// HalvServerProvider: the communication server the client library talks to,
// with a simulated controller rig behind it.
//
//   --rig FILE     rig description (default: TESSMATE_RIG, a name meaning
//                  rigs/<name>.json beside the program, else rigs/default.json)
//   --title TEXT   title of the server window (default: the link's shared
//                  default, or TESSMATE_SERVER_TITLE when set)
//   --state FILE   rig state kept across runs (default: the description's
//                  "stateFile", else rig-state-<title>.json in the data folder)
//   --reset        start from the description, not from the saved state
//   --dump         print the rig as described and exit
//   --log FILE     request log: every message in and out
//   --print-state  print what the clients changed in the running server of
//                  the title (RAM against the description, flash against
//                  RAM, as the description's "blobs") and exit
//   --print-log    print the running server's log of rig requests and exit
// A relative rig is taken from the program's folder, a relative state or log
// file from the server's data folder (the program folder may be read-only).
// SIGTERM and SIGINT end the server cleanly, with the state saved; before
// the server is up they end it at once (nothing is saved yet). Standard
// output gets "ready <handle>" once the window is open and "window <handle>"
// after a scripted restart (handles in hexadecimal).
//
// Control channel. A second message window, titled "<title>-control",
// takes one JSON object per WM_COPYDATA (UTF-8, a terminating zero
// optional) and answers with the message result:
//   {"cmd":"arm","fault":{...}}   arm a rig fault (RigFault's JSON form,
//                                 server-level kinds included: "unregister",
//                                 "disconnect", "registerError",
//                                 "handshakeMiss" with "count", "serverRestart";
//                                 "refuse": the matching request's message is
//                                 answered 0, so the client fails it as unsent;
//                                 "at": "t+ms" delays it); answers its id, 0 refused
//   {"cmd":"disarm","id":n}       1 when it was armed
//   {"cmd":"clearFaults"}         1
//   {"cmd":"reset"}               the rig back to its description; 1
//   {"cmd":"status","target":"port|device|output|card","status":{...}}
//                                 monitoring values written at once (RigStatus's
//                                 form: a hot cabinet, a dead fan); 1, 0 refused
//   {"cmd":"poke","target":"port|device|...","addr":"0x...","hex":"...","image":"ram|flash|both"}
//                                 bytes written into the target (RAM when no image
//                                 is named), as if the device had changed them; 1, 0 refused
//   {"cmd":"flush"}               state file written now; 1, 0 on failure
//   {"cmd":"log","path":FILE,"clear":b}  the rig's request log (the requests of the last ten
//                                 minutes, up to about 32 MiB) written to FILE (absolute)
//                                 as a JSON array (RigLogEntry's form); the number of
//                                 entries, -1 on failure; "clear" empties the log after
//   {"cmd":"state","path":FILE}   what the clients changed (Rig::changesText) written to
//                                 FILE (absolute); 1, -1 on failure
//   {"cmd":"clearLog"}            empties the request log; 1
//   {"cmd":"powerCycle"}          every device's and card's RAM back to its flash; 1
//   {"cmd":"equipmentChange"}     notify 9 with the table to every registered client; 1
//   {"cmd":"clients"}             number of registered clients
//   {"cmd":"waiting"}             requests queued behind their port's request in flight
//   {"cmd":"quit"}                ends the server as SIGTERM does; 1
// Anything else answers -1. A change of the equipment table (a topology
// fault armed or coming due) is sent to every registered client as
// notification 9 within a quarter of a second.

#include "LinkServer.h"
#include "LinkSettings.h"
#include "Rig.h"
#include "RigLogEntry.h"
#include "SignalWatcher.h"
#include "WinMsg.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int fail(const QString& why)
{
    std::fprintf(stderr, "HalvServerProvider: %s\n", qUtf8Printable(why));
    return 1;
}

// Asks the running server of the title for a file through its control
// window and prints what it wrote.
int printFromServer(const QString& title, const QString& cmd)
{
    const winmsg::HWND window = winmsg::FindWindowW(title + QStringLiteral("-control"));
    if (!window)
        return fail(QStringLiteral("no server with the title %1 is running").arg(title));
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
    const QString path = folder.filePath(cmd + QStringLiteral(".json"));
    QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("cmd"), cmd}, {QStringLiteral("path"), path}})
                           .toJson(QJsonDocument::Compact);
    bytes.append('\0');
    winmsg::COPYDATASTRUCT copyData{0, quint32(bytes.size()), bytes.data()};
    const long answer = long(winmsg::SendMessageW(window, winmsg::WM_COPYDATA, 0,
                                                  reinterpret_cast<winmsg::LPARAM>(&copyData)));
    if (answer < 0 || winmsg::lastError() != winmsg::SendError::None)
        return fail(QStringLiteral("the server did not give its %1").arg(cmd));
    if (cmd == QLatin1String("log")) {
        for (const RigLogEntry& entry : RigLogEntry::readLogFile(path))
            say(entry.toString());
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    say(QString::fromUtf8(file.readAll()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("HalvServerProvider"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Communication server with a simulated controller rig."));
    parser.addHelpOption();
    QString rigWarning;
    QString chosenRig = LinkSettings::rigDescription(QCoreApplication::applicationDirPath(), &rigWarning);
    if (chosenRig.isEmpty())
        chosenRig = QStringLiteral("rigs/default.json");
    const QCommandLineOption rigOption(QStringLiteral("rig"), QStringLiteral("Rig description file."),
                                       QStringLiteral("file"), chosenRig);
    const QCommandLineOption titleOption(QStringLiteral("title"), QStringLiteral("Title of the server window."),
                                         QStringLiteral("guid"), LinkSettings::serverWindowTitle());
    const QCommandLineOption stateOption(QStringLiteral("state"), QStringLiteral("Rig state file."),
                                         QStringLiteral("file"));
    const QCommandLineOption resetOption(QStringLiteral("reset"), QStringLiteral("Ignore the saved rig state."));
    const QCommandLineOption dumpOption(QStringLiteral("dump"), QStringLiteral("Print the rig and exit."));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Request log file."),
                                       QStringLiteral("file"));
    const QCommandLineOption printStateOption(QStringLiteral("print-state"),
                                              QStringLiteral("Print what the running server's clients changed."));
    const QCommandLineOption printLogOption(QStringLiteral("print-log"),
                                            QStringLiteral("Print the running server's request log."));
    parser.addOptions({rigOption, titleOption, stateOption, resetOption, dumpOption, logOption, printStateOption,
                       printLogOption});
    parser.process(app);

    if (parser.isSet(printStateOption) || parser.isSet(printLogOption))
        return printFromServer(parser.value(titleOption),
                               parser.isSet(printStateOption) ? QStringLiteral("state") : QStringLiteral("log"));
    if (!parser.isSet(rigOption) && !rigWarning.isEmpty())
        fail(rigWarning);

    if (parser.isSet(dumpOption)) {
        Rig rig;
        QString why;
        if (!rig.load(parser.value(rigOption), &why))
            return fail(why);
        say(rig.dumpText());
        return 0;
    }

    LinkServer::Options options;
    options.rigPath = parser.value(rigOption);
    options.title = parser.value(titleOption);
    options.statePath = parser.value(stateOption);
    options.reset = parser.isSet(resetOption);
    options.logPath = parser.value(logOption);

    SignalWatcher signalWatcher;
    LinkServer server;
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);
    QObject::connect(&server, &LinkServer::quitRequested, &app, &QCoreApplication::quit);
    QObject::connect(&server, &LinkServer::windowChanged, &app,
                     [](quint64 handle) { say(QStringLiteral("window %1").arg(handle, 0, 16)); });
    if (!server.start(options))
        return 1;
    signalWatcher.handToLoop();
    say(QStringLiteral("ready %1").arg(server.windowHandle(), 0, 16));
    const int code = app.exec();
    server.stop();
    return code;
}
