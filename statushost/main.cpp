// The monitor server: polls the hardware and serves the monitoring data to
// the main program over the monitor socket.

#include "MainWindow.h"
#include "StatusHostLog.h"

#include "QtSingleApplication.h"

#include <csignal>

int main(int argc, char* argv[])
{
    // A write past a file size limit fails (EFBIG) and is said, instead of
    // ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    QtSingleApplication app(QStringLiteral("EULUQORCWVTKPJFHVCB"), argc, argv);
    if (app.isRunning()) {
        app.sendMessage(QStringLiteral("raise_window_noop"), 5000);
        return 0;
    }
    // Closing the hidden window must not end the server.
    app.setQuitOnLastWindowClosed(false);
    MainWindow window;
    app.setActivationWindow(&window, true);
    QObject::connect(&app, &QtSingleApplication::messageReceived, &window, [](const QString& message) {
        qCInfo(lcStatusHost).noquote() << "statushost: another start asked to raise the window:" << message;
    });
    window.show();
    return app.exec();
}
