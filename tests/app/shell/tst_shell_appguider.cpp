// The start window over the real server, started from a program folder of
// the test's own: after initialize() the footer says connected, the device
// list shows the rig's sending devices with model and count, the screen list
// the screen stored on a card, the recent list the configuration's entries
// (equal times included); every choice hands over what it stands for; the
// plug-in's device list text survives port names with '"' and '\'; the
// server going away asks to save the open design, and the retry question's
// "确定" saves the configuration before the program ends.

#include "KRelaySharedFiles.h"
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/FullDisk.h"
#include "fixtures/ShellTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetInDevice.h"
#include "CreateProjectForm.h"
#include "CustomListWidgetItem.h"
#include "CustomListWidgetMulItem.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "EquipListWidget.h"
#include "HWScreenDataAccessor.h"
#include "LabelEx.h"
#include "LanguageSelectedDialog.h"
#include "ListWidgetEx.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenInfPublisher.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TreeViewEx.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Drives a single AppGuider window against a server process started from a temporary program
// folder, and checks what the window shows, writes and hands over. The configuration is put on
// disk before the window is built, and the window then serves all the tests. Signals that would
// reach the editing window end in m_handOver, which also supplies the answer the window gets back.
// Dialogs and file questions are answered through ModalSeam, so none of them waits for a user. The
// tests build on one another's state, and the last one takes the server away for good.
const QString Port = QStringLiteral("COM3");
// A port name that breaks any text pattern of JSON.
const QString OddPort = QStringLiteral("COM\"9\\x");
// Has to agree with "modelId" in rigText(); the device rows show it as "model 0101".
constexpr int Model = 0x0101;
// Upper limit in milliseconds for waits on the server. A QTRY check goes on as soon as its
// condition holds, so a large value costs time only on failure.
constexpr int Bound = 30000;

// Two cascaded 4-port sending cards on COM3 and one on the odd port.
QByteArray rigText()
{
    // Built as JSON objects, not as text, so that the quote and backslash of the odd port name are
    // escaped by QJsonDocument. The two cards on COM3 are told apart by their place in the array,
    // 0 and 1.
    const QJsonObject root{
        {"server", QJsonObject{{"version", "1.0.0"}, {"enumerateMs", 20}, {"byteFormQuery", 0}, {"optionQuery", 0}}},
        {"models", QJsonObject{{"sc4", QJsonObject{{"kind", "sender"}, {"modelId", "0x0101"}, {"ports", 4}}}}},
        {"ports", QJsonArray{QJsonObject{{"name", Port},
                                         {"devices", QJsonArray{QJsonObject{{"model", "sc4"}}, QJsonObject{{"model", "sc4"}}}}},
                             QJsonObject{{"name", OddPort}, {"devices", QJsonArray{QJsonObject{{"model", "sc4"}}}}}}}};
    return QJsonDocument(root).toJson();
}

// The texts of every row of a list panel.
QList<QStringList> rowsOf(EquipListWidget* list)
{
    // The label texts are copied out as values, so a test can sort and compare them without
    // touching the widgets.
    QList<QStringList> rows;
    for (CustomListWidgetMulItem* item : list->getDeviceItemList()) {
        QStringList texts;
        for (LabelEx* label : item->getLabelList())
            texts << label->text();
        rows << texts;
    }
    return rows;
}

QStringList recentRows(AppGuider* guider)
{
    QStringList paths;
    ListWidgetEx* list = guider->recentList()->getListWidget();
    for (int row = 0; row < list->count(); ++row) {
        // A row whose widget is missing or of another class is skipped, so the size of the result
        // counts project entries only.
        if (auto* item = qobject_cast<CustomListWidgetItem*>(list->itemWidget(list->item(row))))
            paths << item->getProjectPath();
    }
    return paths;
}

// Gives null when no row has that port, so callers check the result before they emit its signals.
CustomListWidgetMulItem* deviceRow(AppGuider* guider, const QString& port)
{
    for (CustomListWidgetMulItem* item : guider->deviceListWidget()->getDeviceItemList()) {
        if (item->getName() == port)
            return item;
    }
    return nullptr;
}

QString configFolder()
{
    // Worked out anew on each call from the platform's data location. initTestCase() writes here
    // and later tests read the same files back.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
}

QString deviceFile()
{
    return KRelaySharedFiles::deviceUpdateIniPath();
}

// What the hand-over signals carried, and whether the receiver takes the choice over.
struct HandOver
{
    // Tags in order of arrival. Comparing the whole list with one expected name also shows that no
    // other recorded signal came along.
    QStringList names;
    QList<ScreenCreateParam> params;
    QStringList paths;
    QStringList languages;
    // Stays -1 until the screen signal arrives, so a hand-over of zero screens would differ from
    // none at all.
    int screens = -1;
    // Written back through the signal's bool pointer as the receiver's answer; a test sets it
    // before it triggers the choice.
    bool accept = false;
};

} // namespace

// Qt Test runs the slots in the order declared here, and that order matters. The screen rows of
// handOver() need the screen stored by screenListShowsTheStoredScreen(), the tests expecting four
// recent entries come before the one that deletes an entry, and nothing that needs a server may
// follow the last test.
class TestShellAppGuider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void footerSaysConnected();
    void freshHomeGetsItsDocumentsFolder();
    void alreadyRunningTip();
    void deviceListShowsTheRigsSendingCards();
    void screenListShowsTheStoredScreen();
    void recentListFromTheConfiguration();
    void handOver_data();
    void handOver();
    void languageChoiceOnAFullDiskIsSaid();
    void deviceListText_data();
    void deviceListText();
    void deviceRowWritesTheDeviceFile_data();
    void deviceRowWritesTheDeviceFile();
    void deviceRowOfAModelWithoutPlugInSupport();
    void recentEntryDeleteQuestion_data();
    void recentEntryDeleteQuestion();
    void serverGoneAsksToSaveAndRetryExitSavesConfiguration();

private:
    void writeStoredScreen();
    void connectHandOver();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
    // Made in initTestCase() and deleted by hand in cleanupTestCase(), because the window has to
    // go before the adapter is stopped.
    AppGuider* m_guider = nullptr;
    HandOver m_handOver;
    // Paths inside m_files. Empty files are made for all but m_missing, and the two twins get the
    // same opening time.
    QString m_existing;
    QString m_missing;
    QString m_twinA;
    QString m_twinB;
};

// The order counts: the program folder and capabilities come first, then the configuration file,
// then the window that starts from them. A failed check returns at once and leaves m_guider null.
void TestShellAppGuider::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_files.isValid());
    // The exit choice closes the window: the test goes on.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_folder.create(rigText()));
    ProgramFolder::setPath(m_folder.path());
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);

    // The configuration the window starts from: four recent entries, two of
    // them opened at the same millisecond, one without a file.
    const QDateTime now = QDateTime::currentDateTime();
    m_existing = m_files.filePath(QStringLiteral("live.srcx"));
    m_missing = m_files.filePath(QStringLiteral("gone.srcx"));
    m_twinA = m_files.filePath(QStringLiteral("twinA.srcx"));
    m_twinB = m_files.filePath(QStringLiteral("twinB.srcx"));
    for (const QString& path : {m_existing, m_twinA, m_twinB}) {
        // Opening for writing is enough to create the empty file; it closes at the end of each
        // pass.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()));
        SystemConfig* config = manager->getSystemConfig();
        // Two hours back, older than the 600 and 3600 seconds of the other entries, so both twins
        // belong at the end of the list.
        const QDateTime twins = now.addSecs(-7200);
        config->addRecentProject(m_existing, now.addSecs(-600));
        config->addRecentProject(m_missing, now.addSecs(-3600));
        config->addRecentProject(m_twinA, twins);
        config->addRecentProject(m_twinB, twins);
        config->setLangType(AppConstants::LangZhCN);
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, configFolder()));
        // Drops the object in memory, so that the window has to load these entries from the file
        // just written.
        SystemConfigManager::deleteInstance();
    }

    // Set before the window exists, so that the first connection already runs with the short
    // waits.
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    m_guider = new AppGuider;
    // handOver() checks later that the files of new designs are placed in this folder.
    m_guider->setProjectFolder(m_files.path());
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    // Connected once for the life of the window; doing it in init() would record a signal once
    // more with each test.
    connectHandOver();
    m_guider->show();
}

void TestShellAppGuider::cleanupTestCase()
{
    // The window goes first, while the adapter and the capability collection are still there.
    delete m_guider;
    m_guider = nullptr;
    // Objects released with deleteLater() would otherwise wait for an event loop; this destroys
    // them before the adapter stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
    // The answerers and the exit handler are process-wide, and tests set lambdas that refer to
    // their own local variables. Default-constructed ones replace whatever is left.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    AppGuider::setExitHandler(AppGuider::ExitHandler());
}

// Runs before each data row too, so no row sees the signals of the one before, and accept is false
// again.
void TestShellAppGuider::init()
{
    m_handOver = HandOver();
}

void TestShellAppGuider::connectHandOver()
{
    // Sender and receiver live in the same thread, so the slot runs inside the emit and the answer
    // is in *opened when the emit returns. A queued connection would write it too late.
    connect(m_guider, &AppGuider::signal_openProject, this, [this](QString path, bool* opened) {
        m_handOver.names << QStringLiteral("openProject");
        m_handOver.paths << path;
        *opened = m_handOver.accept;
    });
    // Online and offline designs carry the same parameter type, so the recorded name and
    // param.isOnline are compared with each other later.
    connect(m_guider, &AppGuider::signal_addCabinets, this, [this](ScreenCreateParam param, bool, bool* created) {
        m_handOver.names << QStringLiteral("addCabinets");
        m_handOver.params << param;
        *created = m_handOver.accept;
    });
    connect(m_guider, &AppGuider::signal_offLineDevices, this, [this](ScreenCreateParam param, bool, bool* created) {
        m_handOver.names << QStringLiteral("offLineDevices");
        m_handOver.params << param;
        *created = m_handOver.accept;
    });
    // Only the number of screens is kept; holding the pointers would tie the record to the
    // lifetime of the window's data.
    connect(m_guider, &AppGuider::signal_screenDataList, this,
            [this](QList<ScreenDataInEditZone*> screens, QList<DeviceBaseInfo*>, bool* opened) {
                m_handOver.names << QStringLiteral("screenDataList");
                m_handOver.screens = screens.size();
                *opened = m_handOver.accept;
            });
    connect(m_guider, &AppGuider::signal_languageApplied, this, [this](QString language) {
        m_handOver.names << QStringLiteral("language");
        m_handOver.languages << language;
    });
    connect(m_guider, &AppGuider::signal_exit, this, [this] { m_handOver.names << QStringLiteral("exit"); });
    connect(m_guider, &AppGuider::signal_saveProject, this,
            [this] { m_handOver.names << QStringLiteral("saveProject"); });
}

void TestShellAppGuider::footerSaysConnected()
{
    // Checked without waiting: the connection has to stand by the time initialize() has returned.
    QVERIFY(m_guider->isServerConnected());
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务已连接"));
    // Canonical paths are compared, so a temporary folder reached through a symbolic link does not
    // make equal files look different.
    QCOMPARE(QFileInfo(m_guider->serverProgramPath()).canonicalFilePath(),
             QFileInfo(m_folder.serverPath()).canonicalFilePath());
    // The server runs from the program folder's own copy.
    QCOMPARE(m_folder.servers().size(), 1);
    QCOMPARE(m_guider->size(), QSize(803, 713));
    QVERIFY(m_guider->windowFlags() & Qt::FramelessWindowHint);
}

// The new-project dialog offers the documents folder and refuses one that does
// not exist, so a fresh home must not leave the first design without a folder.
void TestShellAppGuider::freshHomeGetsItsDocumentsFolder()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray previous = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = AppGuider::defaultProjectFolder();
    // Put back before the checks: a failing QVERIFY returns at once and would leave the process
    // with a home folder that is about to be deleted.
    qputenv("HOME", previous);
    QVERIFY(documents.startsWith(home.path()));
    // The folder must exist already, not merely be named.
    QVERIFY(QFileInfo(documents).isDir());
}

void TestShellAppGuider::alreadyRunningTip()
{
    shelltest::ModalRecorder modal(1);
    bool parentless = false;
    QStringList buttons;
    // The dialog exists only during the call, so the handler copies out what the checks below
    // need.
    modal.setHandler([&](QDialog* dialog) {
        parentless = !dialog->parentWidget();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // isVisibleTo() asks whether the button would show together with the dialog, which
            // works even while the dialog itself is not on the screen.
            if (button->isVisibleTo(dialog))
                buttons << button->text();
        }
        return 1;
    });
    AppGuider::showAlreadyRunning();
    QCOMPARE(modal.count(), 1);
    QVERIFY(parentless);
    QVERIFY2(buttons.contains(QStringLiteral("确定")), qPrintable(buttons.join('|')));
    QVERIFY(modal.saw(QStringLiteral("程序已启动。")));
    QVERIFY(modal.saw(QStringLiteral("提示")));
}

void TestShellAppGuider::deviceListShowsTheRigsSendingCards()
{
    // The publisher's first cycle after the registration fills the list.
    QTRY_VERIFY_WITH_TIMEOUT(m_guider->deviceListWidget()->getDeviceItemList().size() == 2, Bound);
    QList<QStringList> rows = rowsOf(m_guider->deviceListWidget());
    // Sorting makes the check independent of the order of arrival. Both names begin with "COM",
    // and the quote (0x22) sorts before "3" (0x33), so the odd port is expected first.
    std::sort(rows.begin(), rows.end());
    // One row per port: the first device's model and the port's device count.
    QCOMPARE(rows, (QList<QStringList>{{OddPort, QStringLiteral("model 0101"), QStringLiteral("1台")},
                                       {Port, QStringLiteral("model 0101"), QStringLiteral("2台")}}));
}

// Stores one screen on card 0 of COM3 through the adapter. A failed check here leaves only this
// function, so the caller has to ask whether the test has failed.
void TestShellAppGuider::writeStoredScreen()
{
    // The map holds the address of this local object, so the write has to be over before the
    // function returns; writeStoredScreens() is given Bound for that.
    DeviceBaseInfo card0(Model, Port, 0, true, 4);
    HWScreenDataAccessor::DeviceScreenMap toWrite;
    auto* screen = new ScreenDataInSoftSpace;
    const QUuid id = QUuid::createUuid();
    screen->uuid = id;
    screen->setUUID(id.toString());
    screen->setScrType(ScreenDataInSoftSpace::Complex);
    // Three cabinets of 128x64 side by side start at x = 0, 128 and 256, so the right edge is at
    // 384. That is the "384x64" the screen list shows.
    for (int i = 0; i < 3; ++i) {
        auto* c = new CabinetInDevice;
        c->setNetPort(0);
        c->setConnectID(uint(i));
        c->setXPos(uint(i) * 128);
        c->setYPos(0);
        c->setWidth(128);
        c->setHeight(64);
        c->setScreenName(QStringLiteral("Stage"));
        screen->cabinetInDeviceList << c;
    }
    toWrite.insert(&card0, new QList<ScreenDataInSoftSpace*>{screen});
    bool success = false;
    const int reports = AdapterTest::writeStoredScreens(toWrite, &success, Bound);
    QCOMPARE(reports, 1);
    QVERIFY(success);
    // Reads four bytes back from the space of card 0, so the test does not rest on the reported
    // success alone.
    QCOMPARE(AdapterTest::peek(m_folder, RigTarget::deviceSpace(Port, 0), 0x05000000, 4), QByteArray("KDSD"));
}

void TestShellAppGuider::screenListShowsTheStoredScreen()
{
    writeStoredScreen();
    // The checks in writeStoredScreen() cannot end this function, and without a stored screen the
    // wait below would run to its limit.
    if (QTest::currentTestFailed())
        return;
    // The device list's refresh reads the screens again.
    QSignalSpy changed(m_guider->publisher(), &ScreenInfPublisher::signal_DataChanged);
    // Emitting the panel's own signal does what the request for a refresh would do, without any
    // mouse input.
    emit m_guider->deviceListWidget()->signal_RefEquipInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!rowsOf(m_guider->screenListWidget()).isEmpty(), Bound);
    QCOMPARE(rowsOf(m_guider->screenListWidget()),
             (QList<QStringList>{{QStringLiteral("Stage"), QStringLiteral("384x64")}}));
    QCOMPARE(m_guider->screenListWidget()->getDeviceItemList().first()->toolTip(), QStringLiteral("双击配屏"));
    // The refresh covers the devices as well and must not list them twice.
    QCOMPARE(m_guider->deviceListWidget()->getDeviceItemList().size(), 2);
}

void TestShellAppGuider::recentListFromTheConfiguration()
{
    // Newest first; the twins both show.
    const QStringList rows = recentRows(m_guider);
    // The entry whose file does not exist counts too: a missing file does not remove it from the
    // list.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.mid(0, 2), (QStringList{m_existing, m_missing}));
    // Compared as a set, because the two have equal times and their order in the window is left
    // open here.
    QCOMPARE(QSet<QString>(rows.begin() + 2, rows.end()), (QSet<QString>{m_twinA, m_twinB}));

    // The order itself: no time first, equal times all kept.
    const QDateTime now = QDateTime::currentDateTime();
    // "c" has no valid time and comes first, "d" is one second old, and "a" and "b" are both five
    // seconds old and follow in key order. Sorting through a map keyed by time would lose one of
    // the equal pair.
    QMap<QString, QDateTime> map{{"a", now.addSecs(-5)}, {"b", now.addSecs(-5)}, {"c", QDateTime()},
                                 {"d", now.addSecs(-1)}};
    QCOMPARE(AppGuider::orderedRecentProjects(map, now), (QStringList{"c", "d", "a", "b"}));
}

void TestShellAppGuider::handOver_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("signal");
    // Expected for both isHidden() and isDesignOpen(), as the window steps aside exactly when a
    // design is taken over. The exit row returns before that common check.
    QTest::addColumn<bool>("hidden");

    QTest::newRow("open button, taken over") << "open" << true << "openProject" << true;
    QTest::newRow("open button, no editing window") << "open" << false << "openProject" << false;
    QTest::newRow("recent entry, taken over") << "recent" << true << "openProject" << true;
    QTest::newRow("new offline design") << "offline" << true << "offLineDevices" << true;
    QTest::newRow("new offline design, no editing window") << "offline" << false << "offLineDevices" << false;
    QTest::newRow("new online design") << "online" << true << "addCabinets" << true;
    QTest::newRow("screen row") << "screen" << true << "screenDataList" << true;
    QTest::newRow("screen row, no editing window") << "screen" << false << "screenDataList" << false;
    QTest::newRow("language") << "language" << true << "language" << false;
    QTest::newRow("exit") << "exit" << true << "exit" << true;
}

// Triggers one choice per row, compares what was handed over, then checks the window's state and
// brings it back for the next row.
void TestShellAppGuider::handOver()
{
    QFETCH(QString, choice);
    QFETCH(bool, accept);
    QFETCH(QString, signal);
    QFETCH(bool, hidden);

    m_handOver.accept = accept;
    shelltest::ModalRecorder modal(1);
    QString chosenFile;
    // Every file question is answered with m_existing. Despite its name, chosenFile keeps the
    // filter of the question, not a path.
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& question) {
        chosenFile = question.filter;
        return m_existing;
    });
    const QString language = AppConstants::LangEn;
    // Answers by dialog type: the new-project form and the language dialog are filled in first,
    // anything else simply gets 1.
    modal.setHandler([&](QDialog* dialog) {
        if (auto* form = qobject_cast<CreateProjectForm*>(dialog)) {
            // A cabinet type ticked, as a design needs one.
            for (TreeViewEx* tree : form->findChildren<TreeViewEx*>()) {
                // Ticks the first child of the first group; trees without such an entry are passed
                // over.
                if (tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
                    tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
            }
            // The result starts as Rejected, so the form returns Accepted only if its accept()
            // really went through.
            form->setResult(QDialog::Rejected);
            form->accept();
            return form->result();
        }
        if (auto* languages = qobject_cast<LanguageSelectedDialog*>(dialog)) {
            // The languages are put in before one is selected, since a selection needs an entry to
            // point at.
            languages->setLanguageList(LanguageSelectedDialog::knownLanguages());
            languages->selectLanguage(language);
        }
        return 1;
    });

    if (choice == QLatin1String("open")) {
        m_guider->slot_openClicked();
        QCOMPARE(chosenFile, QStringLiteral("工程文件 (*.srcx)"));
    } else if (choice == QLatin1String("recent")) {
        ListWidgetEx* list = m_guider->recentList()->getListWidget();
        // Row 0 is the newest entry, m_existing, which the path check below expects.
        auto* item = qobject_cast<CustomListWidgetItem*>(list->itemWidget(list->item(0)));
        QVERIFY(item);
        emit item->signal_notifyProjectPath(item, item->getProjectPath());
    } else if (choice == QLatin1String("offline")) {
        m_guider->slot_newOffLine();
    } else if (choice == QLatin1String("online")) {
        m_guider->slot_newOnLine();
    } else if (choice == QLatin1String("screen")) {
        QVERIFY(!m_guider->screenListWidget()->getDeviceItemList().isEmpty());
        // Works on the row left by screenListShowsTheStoredScreen().
        emit m_guider->screenListWidget()->signal_itemDoubleClicked(
            m_guider->screenListWidget()->getDeviceItemList().first());
    } else if (choice == QLatin1String("language")) {
        m_guider->slot_languageClicked();
    } else if (choice == QLatin1String("exit")) {
        // A change in memory only: the exit writes it.
        SystemConfigManager::getInstance()->getSystemConfig()->setMoveStep(17);
        m_guider->slot_exitClicked();
        QCOMPARE(m_handOver.names, QStringList{signal});
        QVERIFY(!m_guider->isVisible());
        // Reads the file itself, as the manager in memory would show 17 whether or not anything
        // was written.
        QFile file(configFolder() + QStringLiteral("/") + AppConstants::ConfigFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<MoveStep>17</MoveStep>"));
        // This row has had its own checks. The window is shown again because the following tests
        // expect it visible.
        m_guider->show();
        return;
    }

    QCOMPARE(m_handOver.names, QStringList{signal});
    if (signal == QLatin1String("openProject"))
        QCOMPARE(m_handOver.paths, QStringList{m_existing});
    if (signal == QLatin1String("offLineDevices") || signal == QLatin1String("addCabinets")) {
        QCOMPARE(m_handOver.params.size(), 1);
        QCOMPARE(m_handOver.params.first().isOnline, signal == QLatin1String("addCabinets"));
        // The proposed project file must lie in the folder set by setProjectFolder().
        QCOMPARE(QFileInfo(m_handOver.params.first().projectFile).absolutePath(), m_files.path());
    }
    if (signal == QLatin1String("screenDataList"))
        QCOMPARE(m_handOver.screens, 1);
    if (signal == QLatin1String("language")) {
        QCOMPARE(m_handOver.languages, QStringList{language});
        // The choice has to reach the window, the configuration in memory and the language file;
        // each is checked separately.
        QCOMPARE(m_guider->currentLanguage(), language);
        QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), language);
        QSettings file(m_guider->languageFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value(AppConstants::LanguageKey).toString(), language);
        // Back to the configured language for the rest of the tests.
        m_guider->slot_languageChanged(nullptr, AppConstants::LangZhCN);
    }
    QCOMPARE(m_guider->isHidden(), hidden);
    QCOMPARE(m_guider->isDesignOpen(), hidden);
    // A project the editing window did not take is one it could not open.
    const QString refused = signal == QLatin1String("openProject") ? QStringLiteral("工程文件无法打开")
                                                                     : QStringLiteral("编辑窗口尚未提供");
    // Only the beginning is compared, so further text may follow the message.
    if (!accept)
        QVERIFY2(m_guider->statusText().startsWith(refused), qPrintable(m_guider->statusText()));

    // The editing window closes: the start window comes back with its lists.
    m_guider->slot_screenConfigWndClosed(false);
    QVERIFY(m_guider->isVisible());
    QVERIFY(!m_guider->isDesignOpen());
    QCOMPARE(recentRows(m_guider).size(), 4);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
}

// English chosen in the language dialog while every write fails: the
// message box names the language file, it and the configuration are byte
// for byte what they were, and the program stays in the language stored.
void TestShellAppGuider::languageChoiceOnAFullDiskIsSaid()
{
    const QString config = configFolder() + QStringLiteral("/") + AppConstants::ConfigFile;
    // Bytes are compared, not parsed values, so a cut or rewritten file would be noticed even if
    // its settings still read the same.
    const QByteArray languageBefore = FullDisk::bytesOf(m_guider->languageFilePath());
    const QByteArray configBefore = FullDisk::bytesOf(config);
    // The file has to name Chinese before the attempt; otherwise finding it unchanged would not
    // show that English was kept out.
    QVERIFY(languageBefore.contains(AppConstants::LangZhCN.toUtf8()));
    shelltest::ModalRecorder modal(1);
    modal.setHandler([](QDialog* dialog) {
        if (auto* languages = qobject_cast<LanguageSelectedDialog*>(dialog)) {
            languages->setLanguageList(LanguageSelectedDialog::knownLanguages());
            languages->selectLanguage(AppConstants::LangEn);
        }
        return 1;
    });
    // Only the choice itself runs while writes fail; the checks come after, with the disk usable
    // again.
    QVERIFY(FullDisk::whileWritesFail([this] { m_guider->slot_languageClicked(); }));
    QVERIFY2(modal.saw(QStringLiteral("语言设置保存失败：") + m_guider->languageFilePath()),
             qPrintable(modal.texts().join(QLatin1Char('/'))));
    // The dialog and that box only: nothing else is tried.
    QCOMPARE(modal.count(), 2);
    // Nothing may be half applied: both files, the window's language and the configuration in
    // memory keep the old value.
    QCOMPARE(FullDisk::bytesOf(m_guider->languageFilePath()), languageBefore);
    QCOMPARE(FullDisk::bytesOf(config), configBefore);
    QCOMPARE(m_guider->currentLanguage(), AppConstants::LangZhCN);
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), AppConstants::LangZhCN);
    m_guider->slot_languageChanged(nullptr, AppConstants::LangZhCN);
}

void TestShellAppGuider::deviceListText_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QList<int>>("indices");

    QTest::newRow("two devices on one port") << Port << QList<int>{0, 1};
    QTest::newRow("quote and backslash") << OddPort << QList<int>{0};
    // Pasted unescaped into the text, this name would end its string and add a DeviceCount of 99.
    // Escaped, it is just an odd name, and the key count and DeviceCount checks below hold.
    QTest::newRow("member injection") << QStringLiteral("A\",\"DeviceCount\":99,\"x\":\"") << QList<int>{0};
    // The index passes through a signed char, where 255 becomes -1; the text must carry -1.
    QTest::newRow("index 255 is -1") << QStringLiteral("COM1") << QList<int>{255};
}

void TestShellAppGuider::deviceListText()
{
    QFETCH(QString, port);
    QFETCH(QList<int>, indices);
    QList<DeviceBaseInfo*> devices;
    for (int index : indices)
        devices << new DeviceBaseInfo(Model, port, static_cast<signed char>(index), true, 4);
    const QByteArray text = AppGuider::deviceListText(devices);
    // The devices belong to the test and go before the text is parsed, since the text is a
    // finished value by then.
    qDeleteAll(devices);

    // None of the port names holds a space, so one could only come from formatting; the text has
    // to be compact.
    QVERIFY(!text.contains(' '));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), indices.size());
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject object = array.at(i).toObject();
        QCOMPARE(object.keys().size(), 4);
        QCOMPARE(object.value("PortName").toString(), port);
        QCOMPARE(object.value("DeviceID").toInt(), int(qint8(indices.at(i))));
        QCOMPARE(object.value("DeviceModelID").toInt(), Model);
        // Each object repeats the size of the whole list, so with two devices both say 2.
        QCOMPARE(object.value("DeviceCount").toInt(), indices.size());
    }
}

void TestShellAppGuider::deviceRowWritesTheDeviceFile_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("count");
    QTest::newRow("COM3") << Port << 2;
    QTest::newRow("quote and backslash") << OddPort << 1;
}

void TestShellAppGuider::deviceRowWritesTheDeviceFile()
{
    QFETCH(QString, port);
    QFETCH(int, count);
    // The old file goes first, so that what is read below can only come from this double click.
    QFile::remove(deviceFile());
    CustomListWidgetMulItem* row = deviceRow(m_guider, port);
    QVERIFY(row);
    emit row->signal_itemDoubleClicked(row);

    // The plug-in reads the text back from the shared file.
    QSettings file(deviceFile(), QSettings::IniFormat);
    // The text is escaped twice on its way, once as JSON and once as an INI value. The odd port
    // name shows that both layers are undone correctly.
    const QJsonArray array =
        QJsonDocument::fromJson(file.value(AppConstants::DeviceKey).toString().toUtf8()).array();
    QCOMPARE(array.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(array.at(i).toObject().value("PortName").toString(), port);
        // DeviceID follows the device's place on the port: 0 and 1 for COM3.
        QCOMPARE(array.at(i).toObject().value("DeviceID").toInt(), i);
        QCOMPARE(array.at(i).toObject().value("DeviceCount").toInt(), count);
    }
}

void TestShellAppGuider::deviceRowOfAModelWithoutPlugInSupport()
{
    DeviceCapability* capability = DeviceCapabilityCollection::getInstance()->getDeviceCapMap().value(Model);
    QVERIFY(capability);
    // Changes the shared capability object itself, which the window looks up too.
    capability->IsSupportKrelay = false;
    QFile::remove(deviceFile());
    shelltest::ModalRecorder modal(1);
    CustomListWidgetMulItem* row = deviceRow(m_guider, Port);
    QVERIFY(row);
    emit m_guider->deviceListWidget()->signal_everySetting(row);
    // Put back before the checks, because a failing one would return and leave the model without
    // support for later tests.
    capability->IsSupportKrelay = true;
    QCOMPARE(modal.count(), 1);
    QVERIFY(modal.saw(QStringLiteral("K-Relay不支持当前设备的设置!")));
    // The file was removed above, so its absence shows that the refusal came before any write.
    QVERIFY(!QFileInfo::exists(deviceFile()));
}

void TestShellAppGuider::recentEntryDeleteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // Only the answer 1 deletes. That row stands last, so the two refusing rows still work on the
    // full list.
    QTest::newRow("否") << 0 << false;
    QTest::newRow("the box's own close button") << 255 << false;
    QTest::newRow("是") << 1 << true;
}

void TestShellAppGuider::recentEntryDeleteQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    shelltest::ModalRecorder modal(answer);
    ListWidgetEx* list = m_guider->recentList()->getListWidget();
    // The last row is the oldest entry, one of the twins. m_existing and m_missing stay, which the
    // last test depends on.
    auto* item = qobject_cast<CustomListWidgetItem*>(list->itemWidget(list->item(list->count() - 1)));
    QVERIFY(item);
    // Copied before the signal, because the deletion may take the item with it.
    const QString path = item->getProjectPath();
    const int before = list->count();
    emit list->signal_notifydeleteItem(list, item, list->count() - 1);
    QVERIFY(modal.saw(QStringLiteral("是否删除当前历史记录?")));
    QCOMPARE(list->count(), deleted ? before - 1 : before);
    // The entry must leave the configuration as well as the list, or stay in both.
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->recentProjects().contains(path), !deleted);
    QCOMPARE(recentRows(m_guider).contains(path), !deleted);
}

// Goes through the loss of the server in steps: the save question, a repeated report, a retry
// answered "取消" and one answered "确定". The server program is removed on the way, so no test that
// needs it can come later.
void TestShellAppGuider::serverGoneAsksToSaveAndRetryExitSavesConfiguration()
{
    shelltest::ModalRecorder modal(1);
    // A design is open in the editing window.
    m_handOver.accept = true;
    m_guider->slot_newOffLine();
    QVERIFY(m_guider->isDesignOpen());
    // Forgets the dialogs and signals of opening the design, so the counts below concern the loss
    // of the server only.
    modal.clear();
    m_handOver.names.clear();

    // The server goes away: the save question is answered "是".
    m_folder.killServers();
    // The footer may change before the question is asked, so each is waited for on its own.
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->statusText(), QStringLiteral("服务已退出"), Bound);
    // Asked once what runs has ended with its own result.
    QTRY_COMPARE_WITH_TIMEOUT(modal.count(), 1, Bound);
    QVERIFY(modal.saw(QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？")));
    QCOMPARE(m_handOver.names, QStringList{QStringLiteral("saveProject")});
    QVERIFY(!m_guider->isServerConnected());
    QVERIFY(m_guider->isVisible());
    QVERIFY(!m_guider->isDesignOpen());
    QVERIFY(m_guider->deviceListWidget()->getDeviceItemList().isEmpty());
    QVERIFY(m_guider->screenListWidget()->getDeviceItemList().isEmpty());
    // A second report of the same loss asks nothing.
    m_guider->slot_notifyRegisterErrEvent(nullptr, nullptr);
    QCOMPARE(modal.count(), 1);

    // A change that lives only in memory so far.
    SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    // Kept in memory only; the last checks look for this removal in the file to see that the exit
    // saved it.
    config->removeRecentProject(m_existing);

    // The server cannot come back: the retry asks to restart; "取消" stays at
    // the start window, "确定" ends the program.
    QVERIFY(QFile::remove(m_folder.serverPath()));
    // No server can answer now: each retry would only sit out its waits for one.
    DeviceDataAdapter::LinkWaits none = AdapterTest::shortWaits();
    // Cuts three waits to 300 ms, and the passes below to 4, so that attempts bound to fail end
    // soon.
    none.afterRestartMs = none.inRestartMs = none.inReconnectMs = 300;
    DeviceDataAdapter::getInstance()->setLinkWaits(none);
    LinkSettings::setRegisterPasses(4);
    // A scope guard restores the settings even when a failing check leaves the function early.
    const auto restoreWaits = qScopeGuard([] {
        LinkSettings::setRegisterPasses(100);
        DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    });
    // -1 means the exit handler was not called. It stays so after "取消" and becomes 0, the expected
    // exit code, after "确定".
    int exitCode = -1;
    AppGuider::setExitHandler([&](int code) { exitCode = code; });
    modal.clear();
    m_handOver.names.clear();
    modal.setAnswer(0);
    m_guider->slot_newOnLine();
    QVERIFY(modal.saw(QStringLiteral("通讯服务未正常运行,请重新启动软件!")));
    QCOMPARE(exitCode, -1);
    QVERIFY(m_guider->isVisible());
    QVERIFY(m_handOver.names.isEmpty());
    modal.clear();
    modal.setAnswer(1);
    m_guider->slot_newOnLine();
    QVERIFY(modal.saw(QStringLiteral("通讯服务未正常运行,请重新启动软件!")));
    // A single box is the retry question alone: the dialog for a new design must not open without
    // a server.
    QCOMPARE(modal.count(), 1);
    QCOMPARE(exitCode, 0);
    QVERIFY(m_handOver.names.isEmpty());
    QCOMPARE(m_guider->statusText(), QStringLiteral("服务未连接"));

    // The configuration file was written before the end.
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()));
    QVERIFY(!manager->getSystemConfig()->recentProjects().contains(m_existing));
    QVERIFY(manager->getSystemConfig()->recentProjects().contains(m_missing));
}

// The tests create widgets, so they need the full application object that QTEST_MAIN sets up.
QTEST_MAIN(TestShellAppGuider)
#include "tst_shell_appguider.moc"
