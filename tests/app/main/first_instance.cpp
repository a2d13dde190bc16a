// A stand-in for a running main program: the primary of the main program's
// single-instance id. Prints "primary" once it is, or "running" and exits 2
// when another process already is; then "message <text>" for every message
// a later start sends. Runs until it is killed.

#include "QtSingleApplication.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    QtSingleApplication app(QStringLiteral("THISISTESSMATE"), argc, argv);
    if (app.isRunning()) {
        std::printf("running\n");
        return 2;
    }
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [](const QString& message) {
        std::printf("message %s\n", qUtf8Printable(message));
        std::fflush(stdout);
    });
    std::printf("primary\n");
    std::fflush(stdout);
    return app.exec();
}
