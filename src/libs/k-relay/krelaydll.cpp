#include "krelaydll.h"

#include "InitSystemCfgFile.h"
#include "KRelayCmdParser.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "LogFolder.h"
#include "Loger/Loger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPointer>

namespace krelay {

namespace {
bool g_bWindowIsOpen = false;
// Guarded: a host that deletes the parent first takes the window with it.
QPointer<KRelayMainWindow> g_pKRelayMainWindow;
// Made with the first window, not at load: a stand-alone program loads the
// library before its application object exists.
InitSystemCfgFile* g_initSystemCfgFile = nullptr;
} // namespace

KRelayMainWindow* KRelayEntry::mainWindow()
{
    return g_pKRelayMainWindow;
}

InitSystemCfgFile* KRelayEntry::settingsFiles()
{
    return g_initSystemCfgFile;
}

bool KRelayEntry::initLog()
{
    QString folder = LogFolder::path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    qDebug() << "LogFile dir is:" << folder;
    LOG_CONFIG_INFO config;
    config.logDir = folder;
    config.logName = QStringLiteral("k_relay.log");
    config.logLevel = 0;
    config.maxSizeMB = 30;
    config.printDebug = true;
    config.logLength = 1024;
    config.keepDays = 3;
    return Loger::GetLoger()->InitLogInfo(config);
}

void KRelayEntry::logArguments(const QStringList& args, const char* source, const char* function)
{
    Loger* log = Loger::GetLoger();
    log->WriteLog(0u, source, function, __LINE__, QStringLiteral("k-relay开始启动..."));
    log->WriteLog(0u, source, function, __LINE__, QStringLiteral("print argv begin..."));
    for (const QString& arg : args)
        log->WriteLog(0u, source, function, __LINE__, arg);
    log->WriteLog(0u, source, function, __LINE__, QStringLiteral("print argv end..."));
}

} // namespace krelay

// The C entries resolved by name stay outside the namespace.
using namespace krelay;

extern "C" int KRelayMainDll(int argc, QStringList* args, bool online, double width, double height, QWidget* parent,
                             bool hidden)
{
    KRelayGlobals::setScreenSize(width, height);
    KRelayGlobals::setOnline(online);
    qDebug() << "KRelay-QApplication::applicationDirPath()" << QCoreApplication::applicationDirPath();
    const char* source = "src/libs/k-relay/krelaydll";
    if (!args || argc < 2 || argc != args->size()) {
        Loger::GetLoger()->WriteLog(0u, source, "KRelayMainDll", __LINE__,
                                    QStringLiteral("KRelayMainDll入参数非法,个数:%1").arg(argc));
        return -1;
    }
    if (!KRelayEntry::initLog()) {
        qDebug() << QCoreApplication::translate("QObject", "初始化日志文件失败！");
        g_bWindowIsOpen = false;
        return -1;
    }
    KRelayEntry::logArguments(*args, source, "KRelayMainDll");
    // A second open without Release: the running window is bound again.
    if (g_pKRelayMainWindow) {
        SetBaseInfoList(online, width, height, parent);
        g_bWindowIsOpen = true;
        SetKRelayWindowActiveShow();
        return 0;
    }
    QList<DeviceBaseInfo> devices;
    const bool noList = KRelayCmdParser::findCmdLineSwitchArgs(*args, QStringLiteral("-sender"), devices);
    qDebug() << "findCmdLineSwitchArgs 返回值:" << (noList ? "true" : "false");
    if (noList)
        Loger::GetLoger()->WriteLog(0u, source, "KRelayMainDll", __LINE__, QStringLiteral("获取设备信息失败!"));
    // Hosted whatever the text held: only the stand-alone program may stop
    // servers or end the process.
    g_pKRelayMainWindow = new KRelayMainWindow(devices, false, parent);
    g_pKRelayMainWindow->updateWidgetUI();
    g_initSystemCfgFile = new InitSystemCfgFile;
    QObject::connect(g_initSystemCfgFile, &InitSystemCfgFile::signalNotifyChangeLanguage, g_pKRelayMainWindow,
                     &KRelayMainWindow::slot_languageChanged);
    QObject::connect(g_pKRelayMainWindow, &KRelayMainWindow::signal_notifyWriteLanguageIni, g_initSystemCfgFile,
                     &InitSystemCfgFile::slot_WriteCurNewLanguage);
    QObject::connect(g_initSystemCfgFile, &InitSystemCfgFile::signalNotifyDeviceAdd, g_pKRelayMainWindow,
                     &KRelayMainWindow::slot_NotifyDeviceAdd);
    if (!g_initSystemCfgFile->LoadIni()) {
        Release();
        return -1;
    }
    if (!hidden)
        g_pKRelayMainWindow->show();
    g_bWindowIsOpen = true;
    return 0;
}

extern "C" void SetBaseInfoList(bool online, double width, double height, QWidget* parent)
{
    KRelayGlobals::setOnline(online);
    KRelayGlobals::setScreenSize(width, height);
    if (!g_pKRelayMainWindow) {
        g_bWindowIsOpen = false;
        return;
    }
    g_pKRelayMainWindow->setParent(parent, g_pKRelayMainWindow->windowFlags() | Qt::Window
                                               | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    g_pKRelayMainWindow->updateWidgetUI();
}

extern "C" bool KRelayWindowIsOpen()
{
    return g_bWindowIsOpen;
}

extern "C" void SetKRelayWindowActiveShow()
{
    if (!g_pKRelayMainWindow)
        return;
    g_pKRelayMainWindow->activateWindow();
    g_pKRelayMainWindow->showWindowMaximized();
}

extern "C" void Release()
{
    g_bWindowIsOpen = false;
    if (g_pKRelayMainWindow) {
        g_pKRelayMainWindow->close();
        delete g_pKRelayMainWindow.data();
    }
    g_pKRelayMainWindow = nullptr;
    delete g_initSystemCfgFile;
    g_initSystemCfgFile = nullptr;
    // Nothing of the library may stay queued once it is unloaded: a request
    // lane whose link went away frees itself through a queued call, then a
    // deferred delete, and its completions' code lies in this library.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
