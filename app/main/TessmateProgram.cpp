#include "TessmateProgram.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CrashDumpHook.h"
#include "CustomMegBox.h"
#include "KRelaySharedFiles.h"
#include "MainWindow.h"
#include "MonitorConfig.h"
#include "ProcessInitiation.h"
#include "QtSingleApplication.h"
#include "ScreenInfPublisher.h"
#include "ShellLog.h"
#include "StartedServers.h"
#include "StoredSettings.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

const QString ApplicationId = QStringLiteral("THISISTESSMATE");
const QString RaiseMessage = QStringLiteral("raise_window_noop");
constexpr int RaiseTimeoutMs = 5000;
// The longest the editing window waits for the first reading of the devices.
constexpr int MainWindowBuildBoundMs = 3000;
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

// Set once a quit signal has been read; the program ends from then on.
bool quitSignalled = false;

#ifdef Q_OS_UNIX
// The signal handler only writes a byte; the event loop reads it.
int quitSignalPair[2] = {-1, -1};

void onQuitSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with the buffer full a quit is already pending.
    const ssize_t written = ::write(quitSignalPair[1], &byte, 1);
    (void)written;
    errno = saved;
}

// SIGTERM and SIGINT end the program through its normal quit instead of
// killing it mid-write: the event loops return and the windows and jobs are
// torn down as on any exit. A signal may come while a message box or a
// dialog runs its own loop, also before the main loop has started: quit()
// ends every loop that runs and makes each later one return at once until
// the main loop starts, and run() ends that one at once if it comes to it
// with the quit pending. The handler stays for every later signal. The
// communication server is shared with other clients and stays.
void quitOnSignals(QCoreApplication* app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, quitSignalPair) != 0) {
        qCWarning(lcShell, "no quit on SIGTERM and SIGINT: %s", std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(quitSignalPair[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char bytes[64];
        while (::read(quitSignalPair[0], bytes, sizeof bytes) > 0) {}
        quitSignalled = true;
        qCInfo(lcShell, "quit signal received: the program ends");
        QCoreApplication::quit();
    });
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onQuitSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT}) {
        if (::sigaction(sig, &action, nullptr) != 0)
            qCWarning(lcShell, "cannot handle signal %d: %s", sig, std::strerror(errno));
    }
}
#endif

// "Tessmate <letter>": the letters the test tool is given for the six
// languages, or their language codes.
struct LanguageArgument
{
    const char* letter;
    const char* code;
    const QString& language;
};

const LanguageArgument languageArguments[] = {
    {"z", "zh", AppConstants::LangZhCN}, {"e", "en", AppConstants::LangEn}, {"f", "fr", AppConstants::LangFr},
    {"d", "de", AppConstants::LangDe},   {"s", "es", AppConstants::LangEs}, {"r", "ru", AppConstants::LangRu},
};

// The stored language text of an argument; empty for anything else.
QString languageOfArgument(const QString& argument)
{
    for (const LanguageArgument& known : languageArguments) {
        if (argument == QLatin1String(known.letter) || argument == QLatin1String(known.code))
            return known.language;
    }
    return QString();
}

// What the command line asks for: the normal start, a language to store,
// or an end right away with a text (the help, the version, a usage error).
struct CommandLine
{
    QString language;
    bool ends = false;
    int exitCode = 0;
    QString text;
    bool toError = false;
};

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lays out, wires, sends and monitors LED display screens.\n"
                       "With a language argument, stores the language of the next start and ends."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QStringList letters;
    for (const LanguageArgument& known : languageArguments)
        letters << QStringLiteral("%1 (%2): %3")
                       .arg(QLatin1String(known.letter), QLatin1String(known.code), known.language);
    parser.addPositionalArgument(QStringLiteral("language"),
                                 QStringLiteral("The language the next start shows, one of:\n") + letters.join('\n'),
                                 QStringLiteral("[language]"));
    CommandLine result;
    const bool parsed = parser.parse(arguments);
    if (parsed && parser.isSet(help)) {
        result.ends = true;
        result.text = parser.helpText();
        return result;
    }
    if (parsed && parser.isSet(version)) {
        result.ends = true;
        result.text = QStringLiteral("tessmate %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    QString why = parser.errorText();
    const QStringList positional = parser.positionalArguments();
    if (parsed && positional.size() > 1)
        why = QStringLiteral("one language argument at most, not %1").arg(positional.size());
    else if (parsed && positional.size() == 1) {
        result.language = languageOfArgument(positional.first());
        if (result.language.isEmpty())
            why = QStringLiteral("\"%1\" is no language argument").arg(positional.first());
    }
    if (!why.isEmpty()) {
        result.ends = true;
        result.exitCode = 2;
        result.toError = true;
        result.text = QStringLiteral("tessmate: %1\n\n%2").arg(why, parser.helpText());
    }
    return result;
}

} // namespace

namespace TessmateProgram {

int run(int& argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
#ifdef Q_OS_UNIX
    // Under a file size limit a write past it fails (EFBIG) and the save
    // says so; the signal's default would end the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    QtSingleApplication app(ApplicationId, argc, argv);
#ifdef Q_OS_UNIX
    // Before the first message box: a later start asks its question too.
    quitOnSignals(&app);
#endif
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSMATE_VERSION));
    // The help, the version and a mistyped argument end here, before
    // anything is stored or shown.
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    if (commandLine.ends && commandLine.language.isEmpty()) {
        std::fputs(qUtf8Printable(commandLine.text), commandLine.toError ? stderr : stdout);
        return commandLine.exitCode;
    }

    // Made before the windows, so destroyed after them: their links are let go
    // before the servers they talk to end.
    struct EndStartedServers
    {
        ~EndStartedServers() { StartedServers::endUnused(); }
    } endStartedServers;

    // Its constructor loads the configuration records, also in a process
    // that turns out to be a second instance.
    AppGuider guider;

    if (app.isRunning()) {
        guider.applyLanguage(loadUserConfig()->getLangType());
        qCInfo(lcShell, "another instance runs: this start tells the user so and ends");
        guider.showAlreadyRunning();
        if (quitSignalled)
            return 0;
        app.sendMessage(RaiseMessage, RaiseTimeoutMs);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    if (!commandLine.language.isEmpty()) {
        qCDebug(lcShell) << "*argv[1] " << commandLine.language;
        SystemConfig* config = loadUserConfig();
        config->setLangType(commandLine.language);
        if (!SystemConfigManager::getInstance()->saveSystemConfig()) {
            qCWarning(lcShell, "the language could not be stored: %s",
                      qUtf8Printable(SystemConfigManager::getInstance()->lastError()));
            return 1;
        }
        // And where the plug-in and the next start read it.
        QString why;
        const QString shared = KRelaySharedFiles::languageIniPath();
        if (shared.isEmpty()
            || !StoredSettings::write(StoredSettings::declared(AppConstants::LanguageKey), commandLine.language, &why,
                                      shared)) {
            qCWarning(lcShell, "the language could not be stored in %s: %s", qUtf8Printable(shared),
                      qUtf8Printable(why));
            return 1;
        }
        return 0;
    }

    // The hook writes no report into a folder that does not exist, and makes
    // none in the crashed process: the user's folder is made now.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dumpFolder = CrashDumpHook::userReportFolder(QStringLiteral("tessmate"));
    if (!CrashDumpHook::makeReportFolder(dumpFolder))
        qCWarning(lcShell, "the crash report folder %s cannot be made", qUtf8Printable(dumpFolder));
    // Destroyed first on the way out; its handler stays installed.
    const CrashDumpHook crashHook(programFolder, dumpFolder);

    // Only the first instance gets here: a pause of the monitor server left
    // by a main program that ended between its stop and its resume ends now.
    const bool pauseEnded = ProcessInitiation::getInstance()->resetMonitorPause();
    if (!pauseEnded)
        qCWarning(lcShell, "a pause of the monitor server left behind could not be ended");

    app.setStyleSheet(readStyleSheet());
    guider.initialize();
    // Said in the stored language, as the start window's own boxes: the
    // monitor server would otherwise stay paused without a word.
    if (!pauseEnded)
        CustomMegBox::informationMessageBox(
            &guider, QCoreApplication::translate("AppGuider", "提示"),
            QCoreApplication::translate("AppGuider", "配置保存失败：%1").arg(MonitorConfig::getMonitorConfigFilePath()),
            QCoreApplication::translate("AppGuider", "确定"));
    app.setActivationWindow(&guider, true);
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [](const QString& message) {
        qCInfo(lcShell, "message from a later start: %s", qUtf8Printable(message));
    });
    guider.setApplication(&app);
    // The editing window is made after the start window is drawn and its
    // lists are filled (it costs more than all the rest of the start), or
    // earlier when a choice of the start window hands a design over. It
    // goes before the start window that feeds it.
    std::unique_ptr<MainWindow> mainWindow;
    const auto buildMainWindow = [&mainWindow, &guider] {
        if (mainWindow || quitSignalled)
            return;
        QElapsedTimer building;
        building.start();
        guider.createProjectForm();
        mainWindow = std::make_unique<MainWindow>(guider.publisher());
        mainWindow->attachStartWindow(&guider);
        // The devices the publisher announced before the window existed.
        if (ScreenInfPublisher* publisher = guider.publisher(); publisher && !publisher->getDeviceList().isEmpty())
            mainWindow->takeOnlineDevices(publisher->getDeviceList());
        qCInfo(lcShell, "main window built in %lld ms", building.elapsed());
    };
    guider.setWorkWindowBuilder(buildMainWindow);

    // A signal during the start (while a message box waited, say) ended only
    // the loops that ran then: the main loop ends at once, the start window
    // is not shown.
    if (quitSignalled) {
        qCInfo(lcShell, "the start ends on the quit signal: no start window");
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }

    // Once to the front, without staying on top.
    guider.show();
    guider.raise();
    guider.activateWindow();
    guider.retranslateUi();
    QTimer::singleShot(0, &guider, [&sinceStart] {
        qCInfo(lcShell, "start window shown %lld ms after start (at %s)", sinceStart.elapsed(),
               qUtf8Printable(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)));
    });
    // Built ahead once the first reading of the devices has ended (the
    // link's answers are not held up by it), or soon when there is none.
    const auto buildLater = [&app, buildMainWindow] { QTimer::singleShot(0, &app, buildMainWindow); };
    if (guider.isServerConnected() && guider.publisher()) {
        const auto firstCycle = std::make_shared<QMetaObject::Connection>();
        *firstCycle = QObject::connect(guider.publisher(), &ScreenInfPublisher::signal_DataChanged, &app,
                                       [firstCycle, buildLater] {
                                           QObject::disconnect(*firstCycle);
                                           buildLater();
                                       });
        QTimer::singleShot(MainWindowBuildBoundMs, &app, buildMainWindow);
    } else {
        buildLater();
    }
    return app.exec();
}

} // namespace TessmateProgram
