#include "TessmateProgram.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CrashDumpHook.h"
#include "MainWindow.h"
#include "ProcessInitiation.h"
#include "QtSingleApplication.h"
#include "ShellLog.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>

namespace {

const QString ApplicationId = QStringLiteral("THISISTESSMATE");
const QString RaiseMessage = QStringLiteral("raise_window_noop");
constexpr int RaiseTimeoutMs = 5000;
const QString StyleSheetResource = QStringLiteral(":/qss/global_style.css");

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
}

SystemConfig* loadUserConfig()
{
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    if (!manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()))
        qCWarning(lcShell, "the configuration folder %s cannot be made", qUtf8Printable(configFolder()));
    return manager->getSystemConfig();
}

// The whole resource as UTF-8 up to its first zero byte; empty when it
// cannot be opened.
QString readStyleSheet()
{
    QFile file(StyleSheetResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcShell, "no application style sheet: %s", qUtf8Printable(file.errorString()));
        return QString();
    }
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

} // namespace

namespace TessmateProgram {

int run(int& argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    QtSingleApplication app(ApplicationId, argc, argv);
    const int argumentCount = QCoreApplication::arguments().size();

    // Its constructor loads the configuration records, also in a process
    // that turns out to be a second instance.
    AppGuider guider;

    if (app.isRunning()) {
        guider.applyLanguage(loadUserConfig()->getLangType());
        guider.showAlreadyRunning();
        app.sendMessage(RaiseMessage, RaiseTimeoutMs);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    if (argumentCount >= 2 && argc >= 2) {
        const char first = argv[1][0];
        qCDebug(lcShell) << "*argv[1] " << first;
        SystemConfig* config = loadUserConfig();
        config->setLangType(first == 'z' ? AppConstants::LangZhCN : AppConstants::LangEn);
        if (!SystemConfigManager::getInstance()->saveSystemConfig())
            qCWarning(lcShell, "the language could not be stored");
        return 0;
    }

    // The hook writes no report into a folder that does not exist.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dumpFolder = programFolder + QStringLiteral("/log");
    if (!QDir().mkpath(dumpFolder))
        qCWarning(lcShell, "the crash report folder %s cannot be made", qUtf8Printable(dumpFolder));
    // Destroyed first on the way out; its handler stays installed.
    const CrashDumpHook crashHook(programFolder, dumpFolder);

    // Only the first instance gets here: a pause of the monitor server left
    // by a main program that ended between its stop and its resume ends now.
    if (!ProcessInitiation::getInstance()->resetMonitorPause())
        qCWarning(lcShell, "a pause of the monitor server left behind could not be ended");

    app.setStyleSheet(readStyleSheet());
    guider.initialize();
    app.setActivationWindow(&guider, true);
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [](const QString& message) {
        qCInfo(lcShell, "message from a later start: %s", qUtf8Printable(message));
    });
    guider.setApplication(&app);
    // The editing window exists from the start and takes the designs over;
    // it goes before the start window that feeds it.
    MainWindow mainWindow(guider.publisher());
    mainWindow.attachStartWindow(&guider);

    // Once to the front, without staying on top.
    guider.show();
    guider.raise();
    guider.activateWindow();
    guider.retranslateUi();
    QTimer::singleShot(0, &guider, [&sinceStart] {
        qCInfo(lcShell, "start window shown %lld ms after start (at %s)", sinceStart.elapsed(),
               qUtf8Printable(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)));
    });
    return app.exec();
}

} // namespace TessmateProgram
