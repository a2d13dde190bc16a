// The programs on a program folder the user cannot write: the build's
// program folder copied into a folder of the test's, this test program laid
// beside the main program, everything made read-only and its listing (names,
// sizes, times) kept, and a home, data, configuration, state and runtime
// folder of a user of its own. The test then runs again from that copy, so
// that the code that finds the program folder by the executable's place
// finds the copy. Each road that writes is driven as the user drives it (a
// start of the main program, the ribbon's save, the cabinet pane's read-back
// button, the monitoring window over the monitor server of the copy, the
// plug-in's Save) and leaves its file below the user's folders and the
// program folder as it was. Root writes to a read-only folder, so the
// listing, not the permission, is the check.

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetAdvanceInfoFrame.h"
#include "CabinetLibraryManager.h"
#include "CabinetPropertyFrame.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "FirmwareJob.h"
#include "KRelaySharedFiles.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "LanguageSelectedDialog.h"
#include "LinkSettings.h"
#include "LogFolder.h"
#include "MainWindowWidgets.h"
#include "MonitorClientProxy.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessControl.h"
#include "ProgramFolder.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "ProjectToolWidget.h"
#include "PushButtonEx.h"
#include "StartPlugApp.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QDirIterator>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <dlfcn.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* ChildKey = "TESSMATE_USERFOLDERS_PROGRAMS";
const char* ListingKey = "TESSMATE_USERFOLDERS_LISTING";
constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// Every entry below the folder, links not followed: "name<TAB>kind size
// mtime" (a folder's time changes when an entry is made or removed in it).
QStringList listing(const QString& folder)
{
    QStringList lines;
    struct stat top;
    if (::lstat(QFile::encodeName(folder).constData(), &top) == 0)
        lines << QStringLiteral(".\td 0 %1.%2").arg(qint64(top.st_mtim.tv_sec)).arg(qint64(top.st_mtim.tv_nsec));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const char kind = S_ISDIR(st.st_mode) ? 'd' : S_ISLNK(st.st_mode) ? 'l' : 'f';
        lines << QStringLiteral("%1\t%2 %3 %4.%5")
                     .arg(QDir(folder).relativeFilePath(path))
                     .arg(QLatin1Char(kind))
                     .arg(S_ISDIR(st.st_mode) ? 0 : qint64(st.st_size))
                     .arg(qint64(st.st_mtim.tv_sec))
                     .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
    }
    lines.sort();
    return lines;
}

// What differs between two listings, one line an entry; empty when none.
QString changes(const QStringList& before, const QStringList& now)
{
    QStringList out;
    for (const QString& line : now) {
        if (!before.contains(line))
            out << QStringLiteral("  now:    ") + line;
    }
    for (const QString& line : before) {
        if (!now.contains(line))
            out << QStringLiteral("  before: ") + line;
    }
    return out.join(QLatin1Char('\n'));
}

bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            // The build's links are relative (the plug-in's server): they lead into the copy.
            char buffer[4096];
            const ssize_t n = ::readlink(QFile::encodeName(info.filePath()).constData(), buffer, sizeof buffer - 1);
            if (n <= 0 || ::symlink(QByteArray(buffer, int(n)).constData(), QFile::encodeName(target).constData()) != 0)
                return false;
        } else if (info.isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(info.filePath(), target)) {
            return false;
        }
    }
    return true;
}

bool run(const QString& program, const QStringList& args, int ms = Bound)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    return p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// In the start window's language dialog the user opens the list, clicks
// the language and presses OK; whether the dialog took it.
bool chooseLanguage(AppGuider* guider, const QString& language)
{
    bool chosen = false;
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        auto* choice = qobject_cast<LanguageSelectedDialog*>(dialog);
        if (!choice)
            return 1;
        choice->show();
        if (!QTest::qWaitForWindowExposed(choice))
            return int(QDialog::Rejected);
        ComboBoxEx* combo = choice->comboBox();
        combo->showPopup();
        QListWidget* list = combo->getPListWidget();
        for (int row = 0; list && row < combo->count(); ++row) {
            if (combo->getItemText(row) != language)
                continue;
            if (auto* item = qobject_cast<ComboboxItem*>(list->itemWidget(list->item(row)))) {
                QTest::mousePress(item, Qt::LeftButton);
                QTest::mouseRelease(item, Qt::LeftButton);
            }
        }
        chosen = combo->getText() == language;
        QTest::mouseClick(chosen ? choice->okButton() : choice->cancelButton(), Qt::LeftButton);
        return choice->result();
    });
    QTest::mouseClick(guider->functionButtons().at(3), Qt::LeftButton);
    ModalSeam::setDialogAnswerer(previous);
    return chosen;
}

// The parent's part: the read-only copy and the user's folders, the test
// run again from the copy, the copy's listing checked once more after
// every program of the run has ended.
int runFromReadOnlyCopy(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    const QString programs = root.filePath(QStringLiteral("programs"));
    const QString self = programs + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!copyTree(QStringLiteral(TESSMATE_BIN_DIR), programs)
        || !QFile::copy(QCoreApplication::applicationFilePath(), self)) {
        std::fprintf(stderr, "the program folder could not be copied\n");
        return 2;
    }
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("run"));
    for (const QString& folder : {home, runtime, root.filePath(QStringLiteral("tmp"))})
        QDir().mkpath(folder);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w"), programs}))
        return 2;
    const QStringList before = listing(programs);
    const QString listingFile = root.filePath(QStringLiteral("listing.txt"));
    {
        QFile out(listingFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(before.join(QLatin1Char('\n')).toUtf8()) < 0)
            return 2;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    env.insert(QString::fromLatin1(ChildKey), programs);
    env.insert(QString::fromLatin1(ListingKey), listingFile);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args = QCoreApplication::arguments().mid(1);
    child.start(self, args);
    const bool ended = child.waitForFinished(240000);
    if (!ended)
        child.kill();
    child.waitForFinished(5000);
    int code = ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 3;

    // What the run started from the copy and left running, by its ids (a
    // program counts as one of the run's by the run's runtime folder).
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    for (const QString& name : {QStringLiteral("HalvServerProvider"), QStringLiteral("statushost")}) {
        for (const ProcessEntry& entry :
             ProcessControl::findByNameUnder(ProcessControl::executableName(name), programs))
            ProcessControl::terminate(entry.pid, 3000);
    }
    // Also what a program wrote on its way out.
    const QString late = changes(before, listing(programs));
    if (!late.isEmpty()) {
        std::fprintf(stderr, "FAIL: the program folder changed during the run:\n%s\n", qPrintable(late));
        code = code ? code : 1;
    }
    run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), programs});
    return code;
}

} // namespace

class TestEndToEndUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void cabinetLibraryFirstOpen();
    void languageChoiceAtAStart();
    void mainProgramStart();
    void mainProgramCrash();
    void languageChoiceInTheStartWindow();
    void serverStateAndLogNamedRelatively();
    void projectSave();
    void firmwareReadBack();
    void monitoringConfiguration();
    void pluginEntryRefused();
    void pluginParameterFile();
    void standAlonePluginProgram();

private:
    bool startAdapter(const QString& rig);
    void stopAdapter();
    MainWindow* onlineDesign(const QString& name);
    // The file exists and lies below the user's home.
    bool underHome(const QString& path) const
    {
        const QString full = QFileInfo(path).absoluteFilePath();
        return QFileInfo::exists(full) && full.startsWith(m_home + QLatin1Char('/'));
    }
    QWidget* pluginWindow() const;

    QString m_programs;
    QString m_home;
    QStringList m_listing;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndUserFolders::initTestCase()
{
    m_programs = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    QCOMPARE(m_programs, QDir(qEnvironmentVariable(ChildKey)).canonicalPath());
    QCOMPARE(ProgramFolder::path(), QCoreApplication::applicationDirPath());
    m_home = QDir(qEnvironmentVariable("HOME")).canonicalPath();
    QVERIFY(!m_home.isEmpty() && !m_home.startsWith(m_programs));
    QFile file(qEnvironmentVariable(ListingKey));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_listing = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVERIFY(m_listing.size() > 50);
    QCOMPARE(changes(m_listing, listing(m_programs)), QString());

    // One server of the test's own, with the adapter tests' short waits,
    // also for the monitor server this run starts.
    qputenv("TESSMATE_SERVER_TITLE",
            (QStringLiteral("tessmate-userfolders-") + QUuid::createUuid().toString(QUuid::WithoutBraces)).toUtf8());
    const QList<QPair<const char*, const char*>> values = {{"TESSMATE_LINK_TICK_MS", "10"},
                                                           {"TESSMATE_LINK_HANDSHAKE_MS", "250"},
                                                           {"TESSMATE_LINK_REGISTER_PASS_MS", "50"},
                                                           {"TESSMATE_LINK_TIMEOUT_FLOOR_MS", "100"},
                                                           {"TESSMATE_LINK_TIMEOUT_MARGIN_MS", "1000"},
                                                           {"TESSMATE_DEVREGISTRY_RETRY_MS", "500"},
                                                           {"TESSMATE_STATUSHOST_CUT_MS", "20"}};
    for (const auto& v : values)
        qputenv(v.first, v.second);
    LinkSettings::reset();
    LinkSettings::setSendTickMs(10);
    LinkSettings::setNotifyTickMs(10);
    LinkSettings::setHandshakeMs(250);
    LinkSettings::setRegisterPasses(100);
    LinkSettings::setRegisterPassMs(50);
    LinkSettings::setTimeoutFloorMs(100);
    LinkSettings::setTimeoutMarginMs(1000);
    qApp->setQuitOnLastWindowClosed(false);
    // The user's settings record, where the program keeps it.
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(
        AppConstants::ConfigFile,
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder));
}

void TestEndToEndUserFolders::cleanupTestCase()
{
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdapter();
    // The monitor server outlives the window that started it, as it does the program.
    for (const ProcessEntry& entry :
         ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")), m_programs))
        ProcessControl::terminate(entry.pid, 3000);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

void TestEndToEndUserFolders::cleanup()
{
    // Every road leaves the program folder as it found it.
    const QString changed = changes(m_listing, listing(m_programs));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the program folder changed:\n") + changed));
}

bool TestEndToEndUserFolders::startAdapter(const QString& rig)
{
    stopAdapter();
    // The server program of the copy reads the copy's rigs/<name>.json.
    qputenv("TESSMATE_RIG", rig.toUtf8());
    m_adapter = DeviceDataAdapter::getInstance();
    m_adapter->setLinkWaits(AdapterTest::shortWaits());
    // The delivered descriptions, as the start window reads them.
    DeviceCapabilityCollection::createInstance(ProgramFolder::path() + AppConstants::DevicesFolder);
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance())
        m_adapter->setDeviceCapabilityMap(collection->getDeviceCapMap());
    const QString server = ProgramFolder::path() + QLatin1Char('/') + DeviceDataAdapter::serverProgramName()
                           + QLatin1Char('/') + ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
    if (!m_adapter->initServerLink(server))
        return false;
    QList<DeviceBaseInfo*> known;
    const bool listed = QTest::qWaitFor(
        [&] {
            qDeleteAll(known);
            known.clear();
            m_adapter->updateDeviceList(&known);
            return !known.isEmpty();
        },
        Bound);
    qDeleteAll(known);
    return listed;
}

void TestEndToEndUserFolders::stopAdapter()
{
    if (!m_adapter)
        return;
    m_adapter->unRegisterServer();
    DeviceDataAdapter::deleteInstance();
    m_adapter = nullptr;
    const QString name = ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
    for (const ProcessEntry& entry : ProcessControl::findByNameUnder(name, m_programs))
        ProcessControl::terminate(entry.pid, 3000);
}

MainWindow* TestEndToEndUserFolders::onlineDesign(const QString& name)
{
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = documents + QLatin1Char('/') + name + QStringLiteral(".srcx");
    if (!param.cabinetList.first() || !m_window->createNewProject(param, false, true))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    m_window->show();
    return m_window.get();
}

QWidget* TestEndToEndUserFolders::pluginWindow() const
{
    for (QWidget* top : QApplication::allWidgets()) {
        if (qstrcmp(top->metaObject()->className(), "krelay::KRelayMainWindow") == 0)
            return top;
    }
    return nullptr;
}

void TestEndToEndUserFolders::languageChoiceAtAStart()
{
    // The main program started with a language letter stores the choice and ends.
    QVERIFY(run(m_programs + QStringLiteral("/Tessmate"), {QStringLiteral("f")}));
    const QString stored = m_home + QStringLiteral("/.local/share/Tessmate") + AppConstants::DatasFolder
                           + QLatin1Char('/') + AppConstants::ConfigFile;
    QFile file(stored);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(stored));
    QVERIFY(file.readAll().contains(AppConstants::LangFr.toUtf8()));
}

void TestEndToEndUserFolders::mainProgramStart()
{
    // The main program of the program folder, started as a user starts it:
    // its start window lists the rig's devices, its crash report folder is
    // made below the user's state folder, and SIGTERM ends it.
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    connect(&program, &QProcess::readyRead, this, [&] { output += QString::fromUtf8(program.readAll()); });
    program.start(m_programs + QStringLiteral("/Tessmate"), QStringList());
    QVERIFY(program.waitForStarted(Bound));
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("start window lists")), qPrintable(output.right(2000)),
                              Bound);
    QVERIFY(QFileInfo(m_home + QStringLiteral("/.local/state/tessmate/crash")).isDir());
    program.terminate();
    QVERIFY(program.waitForFinished(Bound));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

void TestEndToEndUserFolders::mainProgramCrash()
{
    // A crash of the main program of the program folder: its report lands
    // in the user's state folder, and the reporter of the program folder is
    // started with it.
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    connect(&program, &QProcess::readyRead, this, [&] { output += QString::fromUtf8(program.readAll()); });
    program.start(m_programs + QStringLiteral("/Tessmate"), QStringList());
    QVERIFY(program.waitForStarted(Bound));
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("start window lists")), qPrintable(output.right(2000)),
                              Bound);
    ::kill(pid_t(program.processId()), SIGSEGV);
    const QString reporter = ProcessControl::executableName(QStringLiteral("faultreporter"));
    QList<ProcessEntry> reporters;
    QTRY_VERIFY_WITH_TIMEOUT(!(reporters = ProcessControl::findByNameUnder(reporter, m_programs)).isEmpty(), Bound);
    // Its window would wait for the user.
    for (const ProcessEntry& entry : reporters)
        ProcessControl::terminate(entry.pid, 3000);
    QVERIFY(program.waitForFinished(Bound));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    const QDir reports(m_home + QStringLiteral("/.local/state/tessmate/crash"));
    const QStringList dumps = reports.entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QFile report(reports.filePath(dumps.first()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains("SIGSEGV"));
}

void TestEndToEndUserFolders::languageChoiceInTheStartWindow()
{
    // The start window of the program folder (it starts the server of the
    // copy, as a start does); its language dialog stores the choice in the
    // shared language file and in the user's settings record.
    auto* guider = new AppGuider;
    guider->initialize();
    m_adapter = DeviceDataAdapter::getInstance();
    guider->show();
    QVERIFY(QTest::qWaitForWindowExposed(guider));
    QVERIFY(chooseLanguage(guider, AppConstants::LangDe));
    QCOMPARE(guider->currentLanguage(), AppConstants::LangDe);
    const QString shared = guider->languageFilePath();
    QVERIFY2(underHome(shared), qPrintable(shared));
    QSettings file(shared, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    QCOMPARE(file.value(AppConstants::LanguageKey).toString(), AppConstants::LangDe);
    delete guider;
    stopAdapter();
    // The start window took the process's settings record with it.
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(
        AppConstants::ConfigFile,
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder));
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), AppConstants::LangDe);
}

void TestEndToEndUserFolders::serverStateAndLogNamedRelatively()
{
    // The communication server of the program folder, its rig state and
    // request log named without a folder: both lie in its data folder, and
    // the state is there once it ended.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(m_programs + QLatin1Char('/') + DeviceDataAdapter::serverProgramName() + QLatin1Char('/')
                     + ProcessControl::executableName(DeviceDataAdapter::serverProgramName()),
                 {QStringLiteral("--title"),
                  QStringLiteral("userfolders-") + QUuid::createUuid().toString(QUuid::WithoutBraces),
                  QStringLiteral("--state"), QStringLiteral("relative.state.json"), QStringLiteral("--log"),
                  QStringLiteral("relative.log")});
    QVERIFY(server.waitForStarted(Bound));
    QVERIFY(QTest::qWaitFor([&] { return server.readAllStandardOutput().contains("ready"); }, Bound));
    server.terminate();
    QVERIFY(server.waitForFinished(Bound));
    QCOMPARE(server.exitCode(), 0);
    const QString data = m_home + QStringLiteral("/.local/share/") + DeviceDataAdapter::serverProgramName();
    QVERIFY2(underHome(data + QStringLiteral("/relative.state.json")), qPrintable(data));
    QVERIFY(underHome(data + QStringLiteral("/relative.log")));
}

void TestEndToEndUserFolders::cabinetLibraryFirstOpen()
{
    // The first open copies the delivered types into the user's library.
    const QString index = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          + AppConstants::CabinetsFolder + QLatin1Char('/') + AppConstants::CabinetManageFile;
    QVERIFY(!QFileInfo::exists(index));
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    QVERIFY(underHome(index));
    QVERIFY(underHome(library->getLibraryPath()));
    QVERIFY(underHome(library->getLibraryPath() + AppConstants::CabinetManageFile));
    int delivered = 0;
    for (const CabinetData* type : library->getCabinetList()) {
        if (type->getFilePath().isEmpty())
            continue;
        QVERIFY2(underHome(type->getFilePath()), qPrintable(type->getFilePath()));
        ++delivered;
    }
    QVERIFY(delivered > 0);
}

void TestEndToEndUserFolders::projectSave()
{
    QVERIFY(startAdapter(QStringLiteral("default")));
    MainWindow* w = onlineDesign(QStringLiteral("readonly-programs"));
    QVERIFY(w);
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    ProjectConfig* project = w->widgets().projectConfig();
    const QString archive
        = QDir(project->getPath()).absoluteFilePath(ProjectSession::archiveFileName(project->getProject()));
    QVERIFY2(underHome(archive), qPrintable(archive));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(2) == "PK");
}

void TestEndToEndUserFolders::firmwareReadBack()
{
    MainWindow* w = m_window.get();
    QVERIFY(w);
    // The cabinet on the rig's second card, its model read back.
    ScreenScene* scene = w->currentScene();
    CabinetControl* chosen = nullptr;
    for (CabinetControl* item : scene->cabinetsInScene()) {
        const CabinetInfo* info = item->getCabinetInfo();
        if (info->getDeviceInfo() && info->getUnConnectID() == 1)
            chosen = item;
    }
    QVERIFY(chosen);
    QTRY_VERIFY_WITH_TIMEOUT(chosen->getCabinetInfo()->getModelId() != 0, Bound);
    scene->clearSelection();
    chosen->setSelected(true);
    QCoreApplication::processEvents();

    const QString saved = m_home + QStringLiteral("/card-programs");
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return saved; });
    auto* button = w->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame()->findChild<QPushButton*>(
        QStringLiteral("rightTabDownloadBtn"));
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([w] { return !w->firmwareJob()->isBusy(); }, Bound));
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(w->statusText(), QStringLiteral("接收卡固件程序回读成功"));
    // The package: its description beside the programs, below the chosen folder.
    bool described = false;
    QDirIterator it(saved, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        described |= it.next().endsWith(QStringLiteral("/Config.xml"));
    QVERIFY(described);
}

void TestEndToEndUserFolders::monitoringConfiguration()
{
    MainWindow* w = m_window.get();
    QVERIFY(w);
    // The Monitor tab's window; its real-time page's hint starts the monitor
    // server of the program folder.
    QSignalSpy started(w, &MainWindow::signal_monitorServiceStarted);
    w->widgets().toolTabWidget()->setCurrentIndex(w->widgets().toolTabWidget()->indexOf(w->widgets().monitorWidget()));
    QVERIFY(w->widgets().monitorHub());
    LabelEx* hint = nullptr;
    for (LabelEx* label : w->widgets().monitorHub()->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("请点击“刷新”获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + Bound));
    QCOMPARE(started.first().at(0).toBool(), true);
    const QString host = ProcessControl::executableName(QStringLiteral("statushost"));
    QCOMPARE(ProcessControl::findByNameUnder(host, m_programs).size(), 1);

    // The ribbon's configuration button, then the page's Save.
    KvToolButton* configure = w->widgets().monitorWidget()->getMonitorConfigureBtn();
    QVERIFY(configure->isEnabled());
    configure->click();
    monitorhub::MonitorHub* hub = w->widgets().monitorHub();
    QVERIFY(hub->configurationPage()->isVisible());
    QPushButton* save = nullptr;
    for (QPushButton* button : hub->configurationPage()->findChildren<QPushButton*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive")
            && button->text() == QStringLiteral("保存"))
            save = button;
    }
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(w->statusText(), QStringLiteral("监控配置信息保存成功！"));
    QVERIFY2(underHome(MainWindow::monitorConfigFilePath()), qPrintable(MainWindow::monitorConfigFilePath()));
    // The server takes the configuration and runs on: it answers the next one.
    int configAnswers = 0;
    QObject context;
    connect(w->monitorService(), &MonitorServiceController::answerReceived, &context,
            [&configAnswers](bool, enum_socket_cmd_Type cmd) { configAnswers += cmd == Cmd_MonitorConfig ? 1 : 0; });
    w->monitorService()->client()->sendCmd(Cmd_MonitorConfig);
    QTRY_VERIFY_WITH_TIMEOUT(configAnswers > 0, Bound);
    QCOMPARE(ProcessControl::findByNameUnder(host, m_programs).size(), 1);
}

void TestEndToEndUserFolders::pluginEntryRefused()
{
    // A host that calls the plug-in's entry wrongly gets a refusal; the line
    // logged about it goes to the user's log folder, not beside the host.
    const QString library = ProgramFolder::filePath(StartPlugApp::libraryFileName());
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(handle, dlerror());
    using Entry = int (*)(int, QStringList*, bool, double, double, QWidget*, bool);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "KRelayMainDll"));
    QVERIFY(entry);
    QStringList args{QStringLiteral("K-Relay")};
    QCOMPARE(entry(2, &args, false, 1920, 1080, nullptr, true), -1);
    dlclose(handle);
}

void TestEndToEndUserFolders::pluginParameterFile()
{
    QVERIFY(startAdapter(QStringLiteral("krelay")));
    MainWindow* w = onlineDesign(QStringLiteral("readonly-krelay"));
    QVERIFY(w);
    // The processor the design names opens the plug-in of the program folder, offline.
    DeviceBaseInfo* device = nullptr;
    for (DeviceBaseInfo* d : w->deviceList()) {
        if (d && d->getCommPortName() == QStringLiteral("COM5") && d->getDeviceID() == 0)
            device = d;
    }
    QVERIFY(device);
    device->setDevOnlineState(0);
    w->openKRelayDevice(device);
    device->setDevOnlineState(1);
    QVERIFY(QTest::qWaitFor([this] { return pluginWindow() && pluginWindow()->isVisible(); }, Bound));
    QObject* central = pluginWindow()->findChild<QWidget*>(QStringLiteral("MainWindow"));
    QVERIFY(central);
    const QString shared = KRelaySharedFiles::parameterFilePath();
    QVERIFY(!QFileInfo::exists(shared));
    QTRY_VERIFY_WITH_TIMEOUT(QMetaObject::invokeMethod(central, "slot_saveMainForm", Qt::DirectConnection)
                                 && QFileInfo::exists(shared),
                             Bound);
    QVERIFY2(underHome(shared), qPrintable(shared));
    // The plug-in's log, in the users' log folder.
    QVERIFY(LogFolder::path().startsWith(m_home + QStringLiteral("/.local/state/")));
    QVERIFY(!QDir(LogFolder::path()).entryList({QStringLiteral("*_k_relay.log")}, QDir::Files).isEmpty());
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestEndToEndUserFolders::standAlonePluginProgram()
{
    // The plug-in's own program of the program folder, beside the running
    // server: it lists the devices, then ends on SIGTERM.
    StartPlugApp::getInstance()->ReleaseAllPlugApp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    connect(&program, &QProcess::readyRead, this, [&] { output += QString::fromUtf8(program.readAll()); });
    program.start(m_programs + QStringLiteral("/K-Relay"), QStringList());
    QVERIFY(program.waitForStarted(Bound));
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("设备列表:")), qPrintable(output.right(2000)), Bound);
    program.terminate();
    QVERIFY(program.waitForFinished(Bound));
    // Its user log in its data folder, its own log in the users' log folder.
    QVERIFY(!QDir(m_home + QStringLiteral("/.local/share/K-Relay/KRelayRC/log"))
                 .entryList({QStringLiteral("*_user.log")}, QDir::Files)
                 .isEmpty());
    QVERIFY(!QDir(LogFolder::path()).entryList({QStringLiteral("*_k_relay.log")}, QDir::Files).isEmpty());
}

int main(int argc, char** argv)
{
    // First the copy and the user's folders, then this program from the copy.
    if (!qEnvironmentVariableIsSet(ChildKey))
        return runFromReadOnlyCopy(argc, argv);
    QApplication app(argc, argv);
    TestEndToEndUserFolders test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_userfolders.moc"
