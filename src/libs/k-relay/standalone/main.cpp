// The plug-in as a program of its own: one instance per user, the folder's
// server restarted, the video processors of the rig listed.

#include "InitSystemCfgFile.h"
#include "KRelayCmdParser.h"
#include "KRelayMainWindow.h"
#include "Loger/Loger.h"
#include "MainWindow.h"
#include "QtSingleApplication.h"
#include "KRelayGlobals.h"
#include "krelaydll.h"

#include <QDebug>
#include <QSocketNotifier>

#include <memory>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using namespace krelay;

namespace {
int s_closePipe[2] = {-1, -1};

// A session's end (SIGTERM) or Ctrl+C in its terminal (SIGINT) closes the
// window as the operator would: the link unregisters, the files are written.
void onTerminate(int)
{
    const char byte = 1;
    const ssize_t written = ::write(s_closePipe[1], &byte, 1);
    (void)written;
}
} // namespace

int main(int argc, char** argv)
{
    // A write past a file size limit fails (EFBIG) and is said, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("K-Relay"));
    QtSingleApplication app(QStringLiteral("THISISKRELAY"), argc, argv);
    // Caught from here on: a SIGTERM or SIGINT during the start (the settings
    // files read and written) waits in the pipe until the window can close.
    const bool closePipe = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_closePipe) == 0;
    if (closePipe) {
        std::signal(SIGTERM, onTerminate);
        std::signal(SIGINT, onTerminate);
    }
    if (app.isRunning()) {
        app.sendMessage(QStringLiteral("raise_window_noop"), 5000);
        return 0;
    }
    if (!KRelayEntry::initLog()) {
        qDebug() << QCoreApplication::translate("QObject", "初始化日志文件失败！");
        return 1;
    }
    MainWindow::setProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = QCoreApplication::arguments();
    KRelayEntry::logArguments(args, "src/libs/k-relay/main", "main");
    QList<DeviceBaseInfo> devices;
    if (KRelayCmdParser::findCmdLineSwitchArgs(args, QStringLiteral("-sender"), devices))
        Loger::GetLoger()->WriteLog(0u, "src/libs/k-relay/main", "main", __LINE__, QStringLiteral("获取设备信息失败!"));
    // Stand-alone: the program works on the devices the server finds.
    KRelayGlobals::setOnline(true);
    KRelayMainWindow window(devices, true, nullptr);
    window.setAppCur(&app);
    window.updateWidgetUI();
    InitSystemCfgFile files;
    QObject::connect(&files, &InitSystemCfgFile::signalNotifyChangeLanguage, &window,
                     &KRelayMainWindow::slot_languageChanged);
    QObject::connect(&window, &KRelayMainWindow::signal_notifyWriteLanguageIni, &files,
                     &InitSystemCfgFile::slot_WriteCurNewLanguage);
    QObject::connect(&files, &InitSystemCfgFile::signalNotifyDeviceAdd, &window, &KRelayMainWindow::slot_NotifyDeviceAdd);
    if (!files.LoadIni())
        return 1;
    app.setActivationWindow(&window, true);
    std::unique_ptr<QSocketNotifier> closeNotifier;
    if (closePipe) {
        closeNotifier = std::make_unique<QSocketNotifier>(s_closePipe[0], QSocketNotifier::Read);
        QObject::connect(closeNotifier.get(), &QSocketNotifier::activated, &window, [&window] {
            char byte = 0;
            const ssize_t got = ::read(s_closePipe[0], &byte, 1);
            (void)got;
            window.close();
        });
    }
    window.show();
    return app.exec();
}
