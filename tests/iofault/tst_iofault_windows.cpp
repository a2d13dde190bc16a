// The saves that only a window drives, under one failing file call on
// their file each: the project (the ribbon's Save over a saved project) and
// the monitoring configuration (the configuration page's Save), and the
// monitor server's pause taken and given back (its shared command file); and
// the feature switches of the program folder, read when the Monitor tab
// starts the monitoring service, broken in every way a start file can be. The fault
// library is linked into this process, since the windows are driven here.
// The old file stays whole or the new one is, a failure is said (a box, the
// status line; never success), nothing else in the file's folder changes,
// and the next Save without the fault is a normal one.
#include "fixtures/FaultRow.h"
#include "fixtures/FifoRescue.h"
#include "fixtures/ProjectTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "MainWindowWidgets.h"
#include "MonitorConfig.h"
#include "MonitorConfigData.h"
#include "MonitorHub.h"
#include "MonitorServerPause.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProgramFolder.h"
#include "ProjectToolWidget.h"
#include "StatusModelController.h"
#include "SystemConfigManager.h"
#include "UserConfigureInfo.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace projecttest;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder's entries but the archive: names, sizes and times.
QStringList listing(const QString& folder, const QString& archive)
{
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.filePath() != archive)
            entries << QStringLiteral("%1 %2 %3")
                           .arg(it.filePath())
                           .arg(it.fileInfo().size())
                           .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

bool opens(const QString& archive)
{
    MainWindow reader(nullptr);
    shelltest::ModalRecorder answers(1);
    return reader.openProject(archive);
}

} // namespace

class TestIoFaultWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveUnderAFault_data();
    void saveUnderAFault();
    void monitorConfigurationUnderAFault_data() { saveUnderAFault_data(); }
    void monitorConfigurationUnderAFault();
    void monitorPauseUnderAFault_data();
    void monitorPauseUnderAFault();
    // Last: it points the program folder at one of its own.
    void brokenFeatureSwitches_data();
    void brokenFeatureSwitches();

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
};

void TestIoFaultWindows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    // The shared command files in a folder of this test's own.
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    loadFixtureCapabilities();
    QVERIFY(DeviceCapabilityCollection::getInstance());
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultWindows::cleanupTestCase()
{
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    SystemConfigManager::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

void TestIoFaultWindows::saveUnderAFault_data()
{
    faultrow::addFaultRows();
}

void TestIoFaultWindows::saveUnderAFault()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto w = std::make_unique<MainWindow>(nullptr);
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(buildProject(w.get(), folder.path(), QStringLiteral("hall"), 10, 10, &why, 1), qPrintable(why));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    const QString archive = folder.filePath(QStringLiteral("hall.srcx"));
    const QByteArray before = bytesOf(archive);
    QVERIFY(before.startsWith("PK"));
    const QStringList listed = listing(folder.path(), archive);

    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    answers.clear();
    // The archive and its temporary file beside it (".hall.srcx.XXXXXX").
    const QByteArray pattern = QFile::encodeName(folder.path() + QStringLiteral("/*hall.srcx*"));
    iofault_arm(pattern.constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    const bool played = iofault_played();
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    const QString shown = answers.texts().join(QLatin1Char('/'));
    QVERIFY2(played, qPrintable(QStringLiteral("the fault was not met: ") + shown));

    // Saved (the archive may hold the same bytes: its times are to the
    // second) or refused with a box and the old archive whole.
    const bool saved = !w->isProjectModified();
    if (saved) {
        QVERIFY2(!answers.saw(QStringLiteral("失败")), qPrintable(shown));
        QVERIFY2(bytesOf(archive).startsWith("PK") && opens(archive), qPrintable(shown));
    } else {
        QVERIFY2(answers.saw(QStringLiteral("保存工程失败")), qPrintable(shown));
        QVERIFY(bytesOf(archive) == before);
    }
    QCOMPARE(listing(folder.path(), archive), listed);

    // The next Save, without the fault, is a normal one.
    answers.clear();
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit again")));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    QVERIFY2(!answers.saw(QStringLiteral("失败")), qPrintable(answers.texts().join(QLatin1Char('/'))));
    QVERIFY(!w->isProjectModified());
    QVERIFY(opens(archive));
    QCOMPARE(listing(folder.path(), archive), listed);
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The configuration page's Save button, reached by the ribbon's button.
static QPushButton* monitorSaveButton(MainWindow* w)
{
    w->widgets().toolTabWidget()->setCurrentIndex(w->widgets().toolTabWidget()->indexOf(w->widgets().monitorWidget()));
    monitorhub::MonitorHub* hub = w->widgets().monitorHub();
    if (!hub)
        return nullptr;
    w->slot_monitorConfigureClicked();
    for (QPushButton* button : hub->configurationPage()->findChildren<QPushButton*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive")
            && button->text() == QStringLiteral("保存"))
            return button;
    }
    return nullptr;
}

static int savedRefreshCycle(const QByteArray& text)
{
    const QJsonObject record = QJsonDocument::fromJson(text)
                                   .object()
                                   .value(QStringLiteral("Monitor_Config_Data_Name"))
                                   .toArray()
                                   .at(0)
                                   .toObject();
    return record.value(QStringLiteral("RefreshCycle")).toInt(-1);
}

void TestIoFaultWindows::monitorConfigurationUnderAFault()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    QPushButton* save = monitorSaveButton(&window);
    QVERIFY(save);
    const QString path = MainWindow::monitorConfigFilePath();
    const QString folder = QFileInfo(path).path();
    MonitorConfigData* config = window.monitorService()->modelController()->getMonitorConfigData();
    config->setRefreshCycle(7000);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
    const QByteArray before = bytesOf(path);
    QCOMPARE(savedRefreshCycle(before), 7000);
    const QStringList listed = listing(folder, path);

    const QByteArray pattern = QFile::encodeName(path + QLatin1Char('*'));
    if (call == QLatin1String("read")) {
        // The save reads nothing; the next window's load does: it keeps the
        // defaults over what it could not read, leaves the file, and reads
        // it at the next load.
        MainWindow next(nullptr);
        MonitorConfigData* loaded = next.monitorService()->modelController()->getMonitorConfigData();
        iofault_arm(pattern.constData(), "read", 1, qPrintable(code), qPrintable(mode));
        next.loadMonitorConfig();
        const bool played = iofault_played();
        iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
        QVERIFY(played);
        QCOMPARE(loaded->getRefreshCycle(), 60000);
        QVERIFY(bytesOf(path) == before);
        next.loadMonitorConfig();
        QCOMPARE(loaded->getRefreshCycle(), 7000);
        return;
    }
    config->setRefreshCycle(9000);
    iofault_arm(pattern.constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
    QTest::mouseClick(save, Qt::LeftButton);
    const bool played = iofault_played();
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    const QString said = window.statusText();
    QVERIFY2(played, qPrintable(QStringLiteral("the fault was not met: ") + said));
    if (said == QStringLiteral("监控配置信息保存成功！")) {
        QCOMPARE(savedRefreshCycle(bytesOf(path)), 9000);
    } else {
        QVERIFY2(said.startsWith(QStringLiteral("监控配置信息保存失败！ ")), qPrintable(said));
        QVERIFY(bytesOf(path) == before);
    }
    QCOMPARE(listing(folder, path), listed);

    // The next Save, without the fault, is a normal one.
    config->setRefreshCycle(11000);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
    QCOMPARE(savedRefreshCycle(bytesOf(path)), 11000);
    QCOMPARE(listing(folder, path), listed);
}

void TestIoFaultWindows::monitorPauseUnderAFault_data()
{
    QTest::addColumn<bool>("resume");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const bool resume : {false, true})
        for (const faultrow::Fault& fault : faultrow::Faults) {
            // Neither command reads the file first.
            if (!strcmp(fault.call, "read"))
                continue;
            QTest::addRow("%s, %s", resume ? "resume" : "stop", fault.tag)
                << resume << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                << QString::fromLatin1(fault.mode);
        }
}

// The seam window's pause, as its opening takes it and its close gives it
// back, under one failing call on the shared command file: the file holds
// the old command or the new one whole, a command not written is said on
// the status line, and the next hold and release are normal ones.
void TestIoFaultWindows::monitorPauseUnderAFault()
{
    QFETCH(bool, resume);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    using Holder = MonitorServerPause::Holder;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(!path.isEmpty());
    MainWindow window(nullptr);
    MonitorServerPause& pause = window.monitorPause();
    const QString stop = QStringLiteral("StopMonitorDataSend");
    const QString resumed = QStringLiteral("ResumeMonitorDataSend");
    const auto command = [&path] { return QString::fromUtf8(faultrow::bytesOf(path)); };

    faultrow::Writer row;
    row.folder = QFileInfo(path).path();
    row.whole = [&path, &stop, &resumed](const QString& name, const QByteArray& bytes) {
        return name == QFileInfo(path).fileName() && (bytes == stop.toUtf8() || bytes == resumed.toUtf8());
    };
    // Before each use: the pause in the state the use starts from, without
    // the fault, and the status line's time over.
    row.prepare = [&](int) {
        // A release writes only what a hold before it took.
        if (!resume && !pause.holds(Holder::SeamWindow))
            pause.hold(Holder::SeamWindow);
        const bool ok = resume ? pause.hold(Holder::SeamWindow) && command() == stop
                               : pause.release(Holder::SeamWindow) && command() == resumed;
        window.slot_cancelStatusBar();
        return ok && window.statusText().isEmpty();
    };
    row.use = [&](int) {
        faultrow::Use outcome;
        const bool written = resume ? pause.release(Holder::SeamWindow) : pause.hold(Holder::SeamWindow);
        outcome.said = window.statusText();
        const QString warning = resume ? MonitorServerPause::notResumedText() : MonitorServerPause::notPausedText();
        outcome.failed = outcome.said.contains(warning);
        outcome.done = written && !outcome.failed && command() == (resume ? resumed : stop);
        return outcome;
    };
    QVERIFY(row.prepare(0));
    int uses = 0;
    // The command file and its temporary beside it.
    faultrow::faultRow(row, row.folder + QStringLiteral("/*") + QFileInfo(path).fileName() + QLatin1Char('*'), call,
                       code, mode, &uses);
    QVERIFY(pause.release(Holder::SeamWindow));
    QCOMPARE(command(), resumed);
}

void TestIoFaultWindows::brokenFeatureSwitches_data()
{
    QTest::addColumn<QString>("shape");
    for (const char* shape :
         {"empty", "truncated", "garbage", "1 GiB sparse", "FIFO", "link to a device", "unreadable"})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

namespace {

QStringList g_warnings;
QtMessageHandler g_shown = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
    if (g_shown)
        g_shown(type, context, text);
}

// The Monitor tab as the user opens it, then the real-time page's hint:
// the first refresh starts the monitoring service, which reads the program
// folder's feature switches. False when the start did not end in time.
bool startMonitoring(MainWindow* window)
{
    QSignalSpy started(window, &MainWindow::signal_monitorServiceStarted);
    KvTabWidget* tabs = window->widgets().toolTabWidget();
    tabs->setCurrentIndex(tabs->indexOf(window->widgets().monitorWidget()));
    if (!window->widgets().monitorHub())
        return false;
    LabelEx* hint = nullptr;
    for (LabelEx* label : window->widgets().monitorHub()->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("请点击“刷新”获取监控数据")))
            hint = label;
    }
    if (!hint)
        return false;
    emit hint->signal_mouseclicked();
    return started.count() > 0 || started.wait(MonitorServiceController::ServerStartBoundMs + 5000);
}

int switchesOf(MainWindow* window)
{
    UserConfigureInfo* info = window->monitorService()->modelController()->getUserConfigureInfo();
    return info ? info->getListConfigureProperty().size() : -1;
}

} // namespace

// Each start ends in time, the broken file is refused with its name and
// the reason (every feature off, nothing half switched on), the file is
// left as it was, and the next start with a good file is a normal one.
void TestIoFaultWindows::brokenFeatureSwitches()
{
    QFETCH(QString, shape);
    const QString good
        = QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).path() + QStringLiteral("/config/userConfigure.xml");
    const QByteArray goodBytes = bytesOf(good);
    QVERIFY(goodBytes.contains("<configureType>"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("config/userConfigure.xml"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray name = QFile::encodeName(path);
    if (shape == QLatin1String("FIFO")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (shape == QLatin1String("link to a device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (shape == QLatin1String("truncated") || shape == QLatin1String("unreadable"))
            out.write(shape == QLatin1String("truncated") ? goodBytes.left(goodBytes.size() / 2) : goodBytes);
        else if (shape == QLatin1String("garbage"))
            out.write(QByteArray::fromHex("00ff13fe7f8081c0feff0000efbbbf3c00"));
        else if (shape == QLatin1String("1 GiB sparse"))
            QVERIFY(out.resize(qint64(1) << 30));
    }
    const bool asOther = shape == QLatin1String("unreadable");
    if (asOther)
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const QStringList listed = listing(folder.path(), QString());

    ProgramFolder::setPath(folder.path());
    // Far beyond the start's own bound: only a reader stuck in the FIFO's
    // open is still there to be let go.
    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("FIFO"))
        rescue = std::make_unique<FifoRescue>(path, 4 * (MonitorServiceController::ServerStartBoundMs + 5000));
    g_warnings.clear();
    g_shown = qInstallMessageHandler(keepWarnings);
    bool ended = false;
    int switches = -1;
    {
        MainWindow window(nullptr);
        // Root reads every file: the start reads as another user where the
        // file is the unreadable one.
        if (asOther && ::geteuid() == 0)
            ::setfsuid(65534);
        ended = startMonitoring(&window);
        if (asOther && ::geteuid() == 0)
            ::setfsuid(0);
        switches = switchesOf(&window);
    }
    qInstallMessageHandler(g_shown);
    g_shown = nullptr;
    // A reader stuck in the FIFO's open comes back only through the rescue,
    // whose read end then stays open until it ends (as would a reader the
    // start left open): a writer gets in only while one is there.
    bool stuck = false;
    if (rescue) {
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        stuck = writer >= 0;
        if (writer >= 0)
            ::close(writer);
    }
    rescue.reset();
    QVERIFY(ended);
    QVERIFY(!stuck);
    QCOMPARE(switches, 0);
    const QStringList said = g_warnings.filter(QStringLiteral("user configuration"));
    QVERIFY2(said.size() == 1 && said.first().contains(path) && said.first().contains(QStringLiteral("not used:"))
                 && !said.first().endsWith(QStringLiteral("not used:  - every feature switch is off")),
             qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(listing(folder.path(), QString()), listed);

    // The next start, with the file mended, is a normal one.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(good, path));
    {
        MainWindow window(nullptr);
        QVERIFY(startMonitoring(&window));
        QVERIFY(switchesOf(&window) > 0);
    }
    ProgramFolder::setPath(QString());
}

QTEST_MAIN(TestIoFaultWindows)
#include "tst_iofault_windows.moc"
