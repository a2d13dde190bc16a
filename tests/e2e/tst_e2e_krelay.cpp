// The video-processor plug-in's road from the main program, as a user walks
// it: the settings button of the rig's processor opens the plug-in hosted,
// the device is selected and refreshed, the tool bar's commands reach the
// rig, the language goes both ways, a close hides, the next open shows the
// same window, and the main program's close unloads the plug-in. Then the
// offline road: the parameter file saved, kept with the project, and the
// main program's send that asks the plug-in first. Every check is listed.

#include "KRelayTabsRoad.h"
#include "fixtures/FullDisk.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetButton.h"
#include "CustomListWidgetMulItem.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "EquipListWidget.h"
#include "KRelaySendExchange.h"
#include "KvToolButton.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "ScreenInfPublisher.h"
#include "SystemConfig.h"

#include "Rig.h"
#include "RigFactoryReset.h"
#include "RigSaveParameters.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>

#include <csignal>

namespace {

void check(const char* what)
{
    qInfo("check: %s", what);
}

// The plug-in's answer to a send, waited for in the main program's command file.
[[maybe_unused]] bool waitForAnswer(const QString& expected, int ms = sendtest::Bound)
{
    return QTest::qWaitFor(
        [&] { return KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()) == expected; }, ms);
}

// A window of a device's space in one of its images, read from the running server.
QByteArray image(const AdapterTest::ProgramFolder& folder, const QString& port, int device, RigStore::Image which)
{
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QByteArray();
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(folder.statePath(), copy))
        return QByteArray();
    Rig rig;
    if (!rig.load(folder.rigPath()) || !rig.attachStateFile(copy))
        return QByteArray();
    return rig.peek(RigTarget::deviceSpace(port, device), 0x02000000, 0x400, which);
}

using KRelayE2E::lastResult;
using KRelayE2E::results;

bool clearFaults()
{
    return AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1;
}

// Whether an armed fault fired on a request to the port.
bool faultFired(const QString& port)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && !e.faults.isEmpty())
            return true;
    }
    return false;
}

// The writes to the processors of COM5 since the log was cleared, each
// read back from the rig equal to what went out.
bool writesHeld(const AdapterTest::ProgramFolder& folder, QStringList* writes)
{
    QMap<quint32, QPair<int, QByteArray>> last;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName != QLatin1String("COM5") || !e.request.isWrite())
            continue;
        *writes << e.request.tag;
        if (e.request.data.isEmpty() || e.request.deviceType != 0)
            continue;
        last[e.request.address] = {e.request.desAddr, e.request.data};
    }
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        const QByteArray held = AdapterTest::peek(folder, RigTarget::deviceSpace(QStringLiteral("COM5"), it.value().first),
                                                  it.key(), it.value().second.size());
        if (held != it.value().second) {
            qWarning("0x%x not held by the rig", it.key());
            return false;
        }
    }
    return !writes->isEmpty();
}

// A file of the stand-alone program's data folder (its name, not the test's).
// The stand-alone program's user log, under its own data folder.
QString programUserLog()
{
    QDirIterator it(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")), {QStringLiteral("*_user.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo day(it.next());
        if (day.filePath().contains(QStringLiteral("/K-Relay/")))
            return KRelayE2E::userLogIn(day.path());
    }
    return QString();
}

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString dest = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(dest).path()) || !QFile::copy(source, dest))
            return false;
        QFile::setPermissions(dest, QFile::permissions(source));
    }
    return true;
}

bool wroteRegister(const QString& port, quint32 address)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && e.request.isWrite() && e.request.address == address)
            return true;
    }
    return false;
}

} // namespace

class TestEndToEndKRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostedFromTheSettingsButton();
    void toolBarCommandsReachTheRig_data();
    void toolBarCommandsReachTheRig();
    void languageGoesBothWays();
    void closeHidesAndTheNextOpenShowsIt();
    void releaseUnloadsThePlugin();
    void releaseWithADelayedCallPending();
    void offlineSaveKeptWithTheProject();
    void sendAsksThePluginFirst();
    void unwiredDesignSendsTheProcessorsParameters();
    void sendWhoseRequestCannotBeWrittenStops();
    void faultsEndWithOneResult_data();
    void faultsEndWithOneResult();
    void timingBeyondItsFieldFailsTheSend();
    void modelMismatchFailsOnce();
    void serverKilledWhileOpen();
    void startWindowDoubleClickOpensIt();
    void standAloneBesideTheMainProgram_data();
    void standAloneBesideTheMainProgram();
    void standAloneProgram_data();
    void standAloneProgram();

private:
    QWidget* openHosted();

    KRelayE2E::Road m_road;
    KRelayE2E::PluginRest m_rest;
};

void TestEndToEndKRelay::initTestCase()
{
    QVERIFY(m_road.setUp());
    QVERIFY(QFileInfo::exists(KRelayE2E::builtLibrary()));
    KRelaySendExchange::setTimeoutMs(20000);
}

void TestEndToEndKRelay::cleanupTestCase()
{
    m_road.tearDown();
}

QWidget* TestEndToEndKRelay::openHosted()
{
    MainWindow* w = m_road.window() ? m_road.window() : m_road.design(true);
    if (!w || !m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0))
        return nullptr;
    m_road.scalePluginTime(0.05);
    return m_road.pluginWindow();
}

void TestEndToEndKRelay::hostedFromTheSettingsButton()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    for (DeviceBaseInfo* d : w->deviceList())
        qInfo("device %s-%d model 0x%x online %d", qPrintable(d->getCommPortName()), int(d->getDeviceID()),
              d->getDevModelID(), int(d->getDevOnlineState()));
    QVERIFY(m_road.device(w, QStringLiteral("COM5"), 0));
    sendtest::Boxes boxes;
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QVERIFY(StartPlugApp::getInstance()->isLoaded());
    QWidget* top = m_road.pluginWindow();
    QVERIFY(top->isWindow());
    QCOMPARE(top->parentWidget(), static_cast<QWidget*>(w));
    check("the settings button of the rig's video processor opened the plug-in hosted in the main window");
    // The device the main program named, after the plug-in's own connect all.
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")), sendtest::Bound);
    check("the plug-in selected the device the main program named (COM5, first device)");
    // Its refresh ends with one result in the status bar and the wait dialog hidden.
    QTRY_VERIFY_WITH_TIMEOUT(m_road.statusText().contains(QStringLiteral("刷新设备-")), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    check("the refresh of the selection ended with its result in the status bar, the wait dialog hidden");
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY2(m_road.statusText().contains(QStringLiteral("刷新设备-成功")), qPrintable(m_road.statusText()));
}

void TestEndToEndKRelay::toolBarCommandsReachTheRig_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("operation");
    QTest::newRow("reconnect") << QByteArray("slot_reconnectMainForm") << QStringLiteral("重连设备-") << QString();
    QTest::newRow("refresh") << QByteArray("slot_refreshMainForm") << QStringLiteral("刷新设备-")
                             << QStringLiteral("refreshDevice");
    QTest::newRow("factory reset") << QByteArray("slot_syncMainForm") << QStringLiteral("恢复出厂-")
                                   << QStringLiteral("resetDevice");
    QTest::newRow("solidify") << QByteArray("slot_solidfyMainForm") << QStringLiteral("参数固化-")
                              << QStringLiteral("saveAllParas");
}

void TestEndToEndKRelay::toolBarCommandsReachTheRig()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, result);
    QFETCH(QString, operation);
    QWidget* top = m_road.pluginWindow() ? m_road.pluginWindow() : openHosted();
    QVERIFY(top);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    sendtest::Boxes boxes; // the factory reset's question, answered "确定"
    AdapterTest::clearRequestLog();
    const int before = m_road.userLog().count(QStringLiteral("operation=") + result);
    // A reconnection's watch waits for the server's connect all of every
    // device: on a loaded machine a twentieth of it is too short.
    const bool reconnect = slot == "slot_reconnectMainForm";
    if (reconnect && KRelayE2E::SlowBuild)
        QSKIP("the sanitizers slow the reconnection past the test's time limit");
    if (reconnect)
        QVERIFY(m_road.scalePluginTime(0.5));
    QVERIFY(m_road.invoke(slot.constData()));
    // The end of the operation, in the status bar and the user log (a
    // reconnection's device list refreshes the selection afterwards).
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.userLog().count(QStringLiteral("operation=") + result) == before + 1,
                              qPrintable(m_road.statusText()), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    if (reconnect)
        QVERIFY(m_road.scalePluginTime(0.05));
    if (slot == "slot_syncMainForm")
        QCOMPARE(boxes.count(QStringLiteral("确定返回出厂设置吗？")), 1);
    const QString log = m_road.userLog();
    const int at = log.lastIndexOf(QStringLiteral("operation=") + result);
    const QString line = log.mid(at, log.indexOf(QLatin1Char('\r'), at) - at);
    qInfo("check: %s ended with \"%s\"", slot.constData(), qPrintable(line));
    QVERIFY2(line.contains(result + QStringLiteral("成功")), qPrintable(line));
    // What the operation did, read back from the rig.
    const QString port = QStringLiteral("COM5");
    if (operation == QLatin1String("refreshDevice")) {
        bool read = false;
        for (const RigLogEntry& e : AdapterTest::requestLog())
            read = read || (e.request.portName == port && !e.request.isWrite());
        QVERIFY(read);
    } else if (operation == QLatin1String("resetDevice")) {
        QVERIFY(wroteRegister(port, RigFactoryReset::Register));
        const QByteArray ram = image(m_road.folder(), port, 0, RigStore::Ram);
        QVERIFY(!ram.isEmpty());
        QCOMPARE(ram, image(m_road.folder(), port, 0, RigStore::Factory));
        check("the factory reset put the device's factory image back into its registers");
    } else if (operation == QLatin1String("saveAllParas")) {
        QVERIFY(wroteRegister(port, RigSaveParameters::Register));
        const QByteArray ram = image(m_road.folder(), port, 0, RigStore::Ram);
        QVERIFY(!ram.isEmpty());
        QCOMPARE(image(m_road.folder(), port, 0, RigStore::Flash), ram);
        check("solidify wrote the device's registers into its flash copy");
    }
}

void TestEndToEndKRelay::languageGoesBothWays()
{
    QWidget* top = m_road.pluginWindow() ? m_road.pluginWindow() : openHosted();
    QVERIFY(top);
    ComboBoxEx* box = m_road.languageBox();
    QVERIFY(box);
    const QString file = KRelaySharedFiles::languageIniPath();
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->getItemText(i);
    // One label per translation file of the plug-in's folder.
    QCOMPARE(offered, (QStringList{"中文(zh-cn)", "English(en)", "français(fr)", "Deutsch(de)", "español(es)",
                                   "русский(ru)"}));
    const int english = offered.indexOf(QStringLiteral("English(en)"));
    box->setCurrentIndex(english);
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Language")).toString(),
                              QStringLiteral("English(en)"), sendtest::Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_road.central()->property("windowTitle").toString(), QStringLiteral("K-Relay"),
                              sendtest::Bound);
    check("a language chosen in the plug-in is written to the shared Language.ini, where the main program reads it");
    // The main program's choice, written as it writes it.
    QVERIFY(AppGuider::writeIniValue(file, AppConstants::LanguageKey, AppConstants::LangZhCN));
    QTRY_COMPARE_WITH_TIMEOUT(box->getItemText(box->currentIndex()), QStringLiteral("中文(zh-cn)"), sendtest::Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_road.central()->property("windowTitle").toString(), QStringLiteral("k-relay"),
                              sendtest::Bound);
    check("the main program's language in Language.ini switches the plug-in back");
}

void TestEndToEndKRelay::closeHidesAndTheNextOpenShowsIt()
{
    QWidget* top = m_road.pluginWindow() ? m_road.pluginWindow() : openHosted();
    QVERIFY(top);
    QPointer<QWidget> first(top);
    top->close();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(m_road.window()->isVisible());
    check("a close hides the plug-in window; the main program keeps running");
    QVERIFY(m_road.openFromSettingsButton(m_road.window(), QStringLiteral("COM5"), 0));
    QCOMPARE(m_road.pluginWindow(), first.data());
    QVERIFY(first->isVisible());
    check("the next open shows the same window again");
}

void TestEndToEndKRelay::releaseUnloadsThePlugin()
{
    QVERIFY(m_road.pluginWindow() || openHosted());
    QPointer<QWidget> top(m_road.pluginWindow());
    QVERIFY(KRelayE2E::libraryMapped());
    // The main program's close releases the plug-in.
    QVERIFY(m_road.window()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!top);
    QVERIFY(!StartPlugApp::getInstance()->isLoaded());
    QVERIFY(!KRelayE2E::libraryMapped());
    check("closing the main program released the plug-in and unloaded libK-Relay.so");
    // Loaded again, it starts afresh.
    QVERIFY(m_road.design(true));
    QVERIFY(openHosted());
    QVERIFY(KRelayE2E::libraryMapped());
    m_road.release();
    QVERIFY(!KRelayE2E::libraryMapped());
}

void TestEndToEndKRelay::releaseWithADelayedCallPending()
{
    QVERIFY(m_road.design(true));
    QVERIFY(openHosted());
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    // A successful reconnection asks for the device list a moment later.
    QVERIFY(m_road.scalePluginTime(0.5));
    const int before = m_road.userLog().count(QStringLiteral("operation=重连设备-"));
    QVERIFY(m_road.invoke("slot_reconnectMainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(m_road.userLog().count(QStringLiteral("operation=重连设备-")) == before + 1, 60000);
    m_road.release();
    QVERIFY(!KRelayE2E::libraryMapped());
    // Had that call outlived the library, it would run unloaded code within
    // its delay (half a second at this scale). Nothing of the unloaded
    // plug-in tells when it would be due: a settle of three times the delay.
    QTest::qWait(1500);
    check("a release with the plug-in's delayed call pending left nothing of it behind");
}

void TestEndToEndKRelay::offlineSaveKeptWithTheProject()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    const QString shared = KRelaySharedFiles::parameterFilePath();
    QFile::remove(shared);
    // The processor as an offline design holds it: the plug-in opens offline.
    DeviceBaseInfo* d = m_road.device(w, QStringLiteral("COM5"), 0);
    QVERIFY(d);
    d->setDevOnlineState(0);
    w->openKRelayDevice(d);
    d->setDevOnlineState(1);
    QVERIFY(m_road.waitForWindow());
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")), sendtest::Bound);
    QWidget* bar = m_road.pluginPart("MainToolBar");
    QVERIFY(bar);
    check("offline, the plug-in offers Save and names the device the main program handed over");
    QVERIFY(m_road.invoke("slot_saveMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    const QByteArray saved = KRelayE2E::commandText(shared).toUtf8();
    QVERIFY(saved.startsWith("<?xml"));
    QVERIFY(saved.contains("<DeviceType>24837</DeviceType>"));
    QVERIFY(saved.contains("<PortName>COM5</PortName>"));
    QVERIFY(saved.contains("<DeviceID>0</DeviceID>"));
    QCOMPARE(saved.count("<DeviceSendCardParas>"), 1);
    QCOMPARE(int(QFile::permissions(QFileInfo(shared).path()) & 0x0077), 0);
    check("Save wrote the parameter file of the device into the per-user shared folder (0700)");

    // Kept through a project save and reopen.
    m_road.release();
    QVERIFY(w->saveProjectFile());
    QFile::remove(shared);
    ProjectConfig* project = w->widgets().projectConfig();
    const QString archive =
        QDir(project->getPath()).absoluteFilePath(ProjectSession::archiveFileName(project->getProject()));
    QVERIFY(QFileInfo(archive).isFile());
    QVERIFY(!archive.isEmpty());
    sendtest::Boxes boxes;
    QVERIFY(w->loadProjectArchive(archive));
    QCOMPARE(KRelayE2E::commandText(shared).toUtf8(), saved);
    check("a project save and reopen brought the same parameter file back into the shared folder");
}

void TestEndToEndKRelay::sendAsksThePluginFirst()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    const QString shared = KRelaySharedFiles::parameterFilePath();
    QVERIFY2(QFileInfo(shared).isFile(), "the offline row's parameter file");
    // The cabinets wired as a user does, before the processor's settings button.
    for (CabinetControl* item : w->currentScene()->cabinetsInScene())
        item->setSelected(true);
    w->widgets().lineButtons().first()->click();
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    sendtest::Boxes boxes;
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    AdapterTest::clearRequestLog();
    w->slot_toolSendClicked();
    QCOMPARE(KRelayE2E::commandText(DeviceInfoConfig::getDeviceInfoFilePath()), QStringLiteral("[24837,COM5]"));
    check("the send of a design with a video processor named the device to the plug-in first");
    QTRY_VERIFY_WITH_TIMEOUT(!KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()).isEmpty(),
                             sendtest::Bound);
    const QString answer = KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath());
    qInfo("check: the plug-in answered \"%s\"", qPrintable(answer));
    QVERIFY(sendtest::waitIdle(w, 60000));
    QCOMPARE(answer, KRelaySharedFiles::sendDone());
    // The apply writes the saved input group of this model; each write to the
    // processor is read back from the rig equal to what went out.
    QStringList writes;
    QVERIFY(writesHeld(m_road.folder(), &writes));
    qInfo("check: the apply wrote %s to COM5, each held by the rig", qPrintable(writes.join(QLatin1Char(','))));
    // The main program went on with its own send and ended it with its own
    // result (the design's cabinets decide which), not the plug-in's failure.
    QVERIFY2(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, 60000), "no result of the main program's send");
    QCOMPARE(boxes.count(QStringLiteral("离线参数发送失败！")), 0);
    qInfo("check: the main program's send ended with \"%s\"", qPrintable(boxes.texts().join(QLatin1Char('|'))));
    check("the plug-in wrote the saved values and answered ResumeTessmateDataSend; the main program went on");
}

// A design with no cabinet wired: the processor's saved parameters are what
// the send has to send. The plug-in writes them, and the send ends with its
// success, not with "无数据发送!".
void TestEndToEndKRelay::unwiredDesignSendsTheProcessorsParameters()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY2(QFileInfo(KRelaySharedFiles::parameterFilePath()).isFile(), "the offline row's parameter file");
    for (CabinetControl* item : w->currentScene()->cabinetsInScene())
        QVERIFY(!item->getCabinetInfo()->isBelongDevice());
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    sendtest::Boxes boxes;
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    AdapterTest::clearRequestLog();
    QTest::mouseClick(w->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QCOMPARE(KRelayE2E::commandText(DeviceInfoConfig::getDeviceInfoFilePath()), QStringLiteral("[24837,COM5]"));
    QTRY_COMPARE_WITH_TIMEOUT(KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()),
                              KRelaySharedFiles::sendDone(), sendtest::Bound);
    QVERIFY2(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, 60000), "no result of the send");
    QVERIFY(sendtest::waitIdle(w, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QStringList writes;
    QVERIFY(writesHeld(m_road.folder(), &writes));
    QVERIFY(!m_road.waitDialog() || !m_road.waitDialog()->isVisible());
    check("an unwired design's send wrote the processor's parameters and ended with \"屏体信息发送成功!\"");
}

// The ribbon's send while every write fails: the request to the plug-in
// cannot be written, so the send stops with the plug-in's failure box naming
// the command file, and the command files keep what they held.
void TestEndToEndKRelay::sendWhoseRequestCannotBeWrittenStops()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY2(QFileInfo(KRelaySharedFiles::parameterFilePath()).isFile(), "the offline row's parameter file");
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    const QString deviceFile = DeviceInfoConfig::getDeviceInfoFilePath();
    const QString requestFile = KRelayConfig::getKRelayConfigFilePath();
    const QByteArray deviceBefore = FullDisk::bytesOf(deviceFile);
    const QByteArray requestBefore = FullDisk::bytesOf(requestFile);
    sendtest::Boxes boxes;
    QVERIFY(FullDisk::whileWritesFail([w] { w->slot_toolSendClicked(); }));
    QCOMPARE(boxes.count(QStringLiteral("离线参数发送失败！")), 1);
    QVERIFY2(boxes.texts().join(QLatin1Char('|')).contains(QDir::toNativeSeparators(deviceFile)),
             qPrintable(boxes.texts().join(QLatin1Char('|'))));
    QVERIFY(!w->sendJob()->isSendRunning());
    QVERIFY(!w->processingDialog() || !w->processingDialog()->isVisible());
    QCOMPARE(FullDisk::bytesOf(deviceFile), deviceBefore);
    QCOMPARE(FullDisk::bytesOf(requestFile), requestBefore);
    check("a send whose request to the plug-in could not be written stopped and said which file");
}

void TestEndToEndKRelay::faultsEndWithOneResult_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("fault");
    const QByteArray reads = R"("select":{"target":"COM5|0","op":"read"})";
    const QByteArray save = R"("select":{"target":"COM5|0","addr":"0x01000001","op":"write"})";
    const QByteArray writes = R"("select":{"target":"COM5|0","op":"write"})";
    QTest::newRow("refresh, device silent") << "refresh" << (R"({"kind":"silence",)" + reads + "}");
    QTest::newRow("refresh, failure code") << "refresh" << (R"({"reply":{"ack":4},)" + reads + "}");
    QTest::newRow("solidify, refused") << "solidify" << (R"({"kind":"refuse",)" + save + "}");
    QTest::newRow("solidify, failure code") << "solidify" << (R"({"reply":{"ack":4},)" + save + "}");
    QTest::newRow("send, refused") << "send" << (R"({"kind":"refuse",)" + writes + "}");
    QTest::newRow("send, failure code") << "send" << (R"({"reply":{"ack":4},)" + writes + "}");
}

// A device that stays silent, a refused request and a failure code: the
// operation ends with one result, the wait dialog goes, the main program is
// answered, and the same operation works again once the device does.
void TestEndToEndKRelay::faultsEndWithOneResult()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, fault);
    const bool send = operation == QLatin1String("send");
    MainWindow* w = m_road.window();
    QVERIFY(w);
    if (!m_road.pluginWindow() || !m_road.pluginWindow()->isVisible())
        QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    const QString label = operation == QLatin1String("refresh") ? QStringLiteral("刷新设备-") : QStringLiteral("参数固化-");
    const QString answerFile = TessmateConfig::getTessmateConfigFilePath();
    sendtest::Boxes boxes;
    // Runs the operation once; true when it ended with one result.
    const auto run = [&](bool failing) -> bool {
        QFile::remove(answerFile);
        AdapterTest::clearRequestLog();
        if (send) {
            const int shown = boxes.count(QStringLiteral("离线参数发送失败！"));
            w->slot_toolSendClicked();
            const QString expected = failing ? KRelaySharedFiles::sendFailed() : KRelaySharedFiles::sendDone();
            if (!QTest::qWaitFor([&] { return KRelayE2E::commandText(answerFile) == expected; }, 30000)) {
                qWarning("answer \"%s\"", qPrintable(KRelayE2E::commandText(answerFile)));
                return false;
            }
            if (!sendtest::waitIdle(w, 60000))
                return false;
            if (failing
                && !QTest::qWaitFor([&] { return boxes.count(QStringLiteral("离线参数发送失败！")) == shown + 1; },
                                    sendtest::Bound))
                return false;
            // A second answer or box would have come once the plug-in is at rest.
            if (!m_rest.wait())
                return false;
            return KRelayE2E::commandText(answerFile) == expected && !w->sendJob()->isSendRunning()
                   && boxes.count(QStringLiteral("离线参数发送失败！")) == shown + (failing ? 1 : 0);
        }
        const int before = results(label);
        if (!m_road.invoke(operation == QLatin1String("refresh") ? "slot_refreshMainForm" : "slot_solidfyMainForm"))
            return false;
        if (!QTest::qWaitFor([&] { return results(label) > before; }, 30000))
            return false;
        // A second result would have come once the plug-in is at rest.
        if (!m_rest.wait())
            return false;
        return results(label) == before + 1;
    };

    QVERIFY(clearFaults());
    QVERIFY2(AdapterTest::armFault(fault) > 0, fault.constData());
    const bool ended = run(true);
    const bool fired = faultFired(QStringLiteral("COM5"));
    QVERIFY(clearFaults());
    QVERIFY2(ended, qPrintable(send ? KRelayE2E::commandText(answerFile) : lastResult(label)));
    QVERIFY2(fired, "the fault never met a request");
    if (!send)
        QVERIFY2(lastResult(label).contains(QStringLiteral("失败")), qPrintable(lastResult(label)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    qInfo("check: %s ended with one result \"%s\", the wait dialog hidden", QTest::currentDataTag(),
          qPrintable(send ? KRelayE2E::commandText(answerFile) : lastResult(label)));

    // The device answers again: the same operation goes through, on the rig.
    // A silent device's requests hold its port at the server until their own
    // time-out, longer than the plug-in's scaled watch: they have ended once
    // the plug-in's link has nothing left in flight.
    QVERIFY(m_rest.wait());
    QVERIFY2(run(false), qPrintable(send ? KRelayE2E::commandText(answerFile) : lastResult(label)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    const QString port = QStringLiteral("COM5");
    if (operation == QLatin1String("refresh")) {
        QVERIFY2(lastResult(label).contains(QStringLiteral("成功")), qPrintable(lastResult(label)));
        bool read = false;
        for (const RigLogEntry& e : AdapterTest::requestLog())
            read = read || (e.request.portName == port && !e.request.isWrite() && e.answered());
        QVERIFY(read);
    } else if (operation == QLatin1String("solidify")) {
        QVERIFY2(lastResult(label).contains(QStringLiteral("成功")), qPrintable(lastResult(label)));
        QVERIFY(wroteRegister(port, RigSaveParameters::Register));
        const QByteArray ram = image(m_road.folder(), port, 0, RigStore::Ram);
        QVERIFY(!ram.isEmpty());
        QCOMPARE(image(m_road.folder(), port, 0, RigStore::Flash), ram);
    } else {
        QStringList writes;
        QVERIFY(writesHeld(m_road.folder(), &writes));
    }
    check("after the fault the same operation ended with success, read back on the rig");
}

// A parameter file whose timing holds a value beyond its EDID field (the
// editor's boxes never make one; a file may): the send is answered with the
// plug-in's failure, the main program says so once, and not a byte of the rig
// changes.
void TestEndToEndKRelay::timingBeyondItsFieldFailsTheSend()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    const QString shared = KRelaySharedFiles::parameterFilePath();
    const QString saved = KRelayE2E::commandText(shared);
    const auto restore = qScopeGuard([&] {
        QFile file(shared);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(saved.toUtf8());
    });
    const QRegularExpression porch(QStringLiteral("<ValHFrontProch>\\d+</ValHFrontProch>"));
    QVERIFY2(saved.contains(porch), "the saved parameters hold a timing");
    QString text = saved;
    text.replace(porch, QStringLiteral("<ValHFrontProch>-1</ValHFrontProch>"));
    {
        QFile file(shared);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    QVERIFY(m_rest.wait());
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
    QVERIFY2(before.why.isEmpty(), qPrintable(before.why));
    sendtest::Boxes boxes;
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    w->slot_toolSendClicked();
    QTRY_COMPARE_WITH_TIMEOUT(KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()),
                              KRelaySharedFiles::sendFailed(), sendtest::Bound);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(QStringLiteral("离线参数发送失败！")), 1, sendtest::Bound);
    QVERIFY(sendtest::waitIdle(w));
    QVERIFY(m_rest.wait());
    const QString why = RigStateDiff::check(before, AdapterTest::rigState(m_road.folder()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(KRelayE2E::commandText(shared), text);
    check("a file with a porch of -1 failed the send (\"离线参数发送失败！\") and left the rig as it was");
}

void TestEndToEndKRelay::modelMismatchFailsOnce()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    const QString shared = KRelaySharedFiles::parameterFilePath();
    QString text = KRelayE2E::commandText(shared);
    QVERIFY(text.contains(QStringLiteral("<DeviceType>24837</DeviceType>")));
    // Saved for another model than the one the main program names.
    text.replace(QStringLiteral("<DeviceType>24837</DeviceType>"), QStringLiteral("<DeviceType>24854</DeviceType>"));
    {
        QFile file(shared);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    sendtest::Boxes boxes;
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    w->slot_toolSendClicked();
    QTRY_COMPARE_WITH_TIMEOUT(KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()),
                              KRelaySharedFiles::sendFailed(), sendtest::Bound);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(QStringLiteral("离线参数发送失败！")), 1, sendtest::Bound);
    check("a model mismatch answered \"KRelaySendFail\" and the main program showed \"离线参数发送失败！\"");
    // Nothing more is written by either program: the main program's send
    // over, the plug-in at rest.
    const QFileInfo request(KRelayConfig::getKRelayConfigFilePath());
    const QFileInfo reply(TessmateConfig::getTessmateConfigFilePath());
    const QDateTime requestTime = request.lastModified();
    const QDateTime replyTime = reply.lastModified();
    QVERIFY(sendtest::waitIdle(w));
    QVERIFY(m_rest.wait());
    QCOMPARE(QFileInfo(KRelayConfig::getKRelayConfigFilePath()).lastModified(), requestTime);
    QCOMPARE(QFileInfo(TessmateConfig::getTessmateConfigFilePath()).lastModified(), replyTime);
    QCOMPARE(KRelayE2E::commandText(KRelayConfig::getKRelayConfigFilePath()), KRelaySharedFiles::sendRequest());
    QCOMPARE(boxes.count(QStringLiteral("离线参数发送失败！")), 1);
    QVERIFY(!w->sendJob()->isSendRunning());
    check("the command files show one request and one answer: no loop");
}

void TestEndToEndKRelay::serverKilledWhileOpen()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(m_road.statusText().contains(QStringLiteral("刷新设备-")), sendtest::Bound);
    sendtest::Boxes boxes;
    m_road.folder().killServers();
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}) < 0,
                             sendtest::Bound);
    QVERIFY(m_road.invoke("slot_refreshMainForm"));
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.statusText().contains(QStringLiteral("失败")),
                              qPrintable(m_road.statusText() + QLatin1Char('\n') + m_road.userLog().right(600)),
                              sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    check("with the server gone, a refresh ends with one failure shown and the wait dialog hidden");
    // The main program's send is answered, not left waiting.
    QVERIFY(QFileInfo(KRelaySharedFiles::parameterFilePath()).isFile());
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    w->slot_toolSendClicked();
    QTRY_COMPARE_WITH_TIMEOUT(KRelayE2E::commandText(TessmateConfig::getTessmateConfigFilePath()),
                              KRelaySharedFiles::sendFailed(), sendtest::Bound);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(QStringLiteral("离线参数发送失败！")), 1, sendtest::Bound);
    QVERIFY(!w->sendJob()->isSendRunning());
    check("the plug-in answered the send with KRelaySendFail; the main program was not left waiting");
}

// The start window's device list: a double-click on the processor's port
// opens the plug-in, which selects and refreshes the device. The start
// window works from the rig's program folder (it restarts the server the
// previous row killed), with the built plug-in beside it.
void TestEndToEndKRelay::startWindowDoubleClickOpensIt()
{
    m_road.release();
    const QString program = m_road.folder().path();
    QVERIFY(QFile::link(KRelayE2E::builtLibrary(), program + QLatin1Char('/') + StartPlugApp::libraryFileName()));
    QVERIFY(QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC"), program + QStringLiteral("/KRelayRC")));
    AdapterTest::loadCapabilities(program + AppConstants::DevicesFolder, KRelayE2E::Road::models());
    ProgramFolder::setPath(program);
    sendtest::Boxes boxes;
    // The start window hands its language to the plug-in: the texts checked are Chinese.
    SystemConfigManager::getInstance()->getSystemConfig()->setLangType(AppConstants::LangZhCN);
    auto guider = std::make_unique<AppGuider>();
    guider->initialize();
    guider->publisher()->setWaits({10000, 20000});
    guider->show();
    QVERIFY(guider->isServerConnected());
    const auto row = [&guider]() -> CustomListWidgetMulItem* {
        for (CustomListWidgetMulItem* item : guider->deviceListWidget()->getDeviceItemList()) {
            if (item->getName() == QLatin1String("COM5"))
                return item;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(row(), 30000);
    check("the start window lists the rig's processors on COM5");
    AdapterTest::clearRequestLog();
    const int before = results(QStringLiteral("刷新设备-"));
    emit row()->signal_itemDoubleClicked(row());
    QVERIFY(m_road.waitForWindow());
    QVERIFY(m_road.scalePluginTime(0.05));
    QCOMPARE(m_road.pluginWindow()->parentWidget(), static_cast<QWidget*>(guider.get()));
    // The start window names every device of the port: one of them is shown.
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5")),
                              qPrintable(m_road.selectedDevice() + QStringLiteral(" | ") + m_road.statusText()),
                              sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("刷新设备-")) > before, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    QVERIFY2(lastResult(QStringLiteral("刷新设备-")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("刷新设备-"))));
    bool read = false;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        read = read || (e.request.portName == QLatin1String("COM5") && !e.request.isWrite() && e.answered());
    QVERIFY(read);
    check("a double-click on the port in the start window opened the plug-in, which read the processor on COM5");
    m_road.release();
    QVERIFY(!KRelayE2E::libraryMapped());
    guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
}

void TestEndToEndKRelay::standAloneProgram_data()
{
    QTest::addColumn<bool>("processors");
    QTest::newRow("the plug-in's rig") << true;
    // The rig's sending card alone: nothing the plug-in can work on.
    QTest::newRow("a sending card only") << false;
}

// The rig of the server folder with only its sending card's port.
static bool keepSendingCardOnly(const QString& serverFolder)
{
    QFile file(serverFolder + QStringLiteral("/rigs/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray ports;
    for (const QJsonValue& port : root.value(QStringLiteral("ports")).toArray()) {
        if (port.toObject().value(QStringLiteral("name")).toString() == QLatin1String("COM3"))
            ports.append(port);
    }
    root.insert(QStringLiteral("ports"), ports);
    root.remove(QStringLiteral("stateFile"));
    return ports.size() == 1 && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(root).toJson()) > 0;
}

// The plug-in as a program of its own, from a folder laid out as installed:
// the program, its descriptions and translations, and the server with the
// rig under KRelayRC/HalvServerProvider.
// The program laid out as installed in a folder of its own, with a copy of
// the road's server (its state file stays the road's).
// Installed, the plug-in's server folder is a link to the server folder
// beside the main program (linked).
static bool layOutStandAlone(const QTemporaryDir& app, const QString& roadFolder, bool linked = false)
{
    const QString built = QStringLiteral(TESSMATE_BIN_DIR);
    const QString program = app.filePath(QStringLiteral("K-Relay"));
    if (!QFile::copy(built + QStringLiteral("/K-Relay"), program))
        return false;
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    return QDir().mkpath(app.filePath(QStringLiteral("KRelayRC")))
           && QFile::link(built + QStringLiteral("/KRelayRC/Devices"), app.filePath(QStringLiteral("KRelayRC/Devices")))
           && QFile::link(built + QStringLiteral("/KRelayRC/Lang"), app.filePath(QStringLiteral("KRelayRC/Lang")))
           && (linked ? QFile::link(roadFolder + QStringLiteral("/HalvServerProvider"),
                                    app.filePath(QStringLiteral("KRelayRC/HalvServerProvider")))
                      : copyFolder(roadFolder + QStringLiteral("/HalvServerProvider"),
                                   app.filePath(QStringLiteral("KRelayRC/HalvServerProvider"))));
}

void TestEndToEndKRelay::standAloneBesideTheMainProgram_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("a server program of its own") << false;
    QTest::newRow("its server folder a link to the main program's, as installed") << true;
}

// Started while the main program's server runs, the program registers with
// that one: no second server, the main program keeps its link, and the rig
// is left as it was.
void TestEndToEndKRelay::standAloneBesideTheMainProgram()
{
    QFETCH(bool, linked);
    m_road.release();
    const QList<ProcessEntry> before = m_road.folder().servers();
    QCOMPARE(before.size(), 1);
    const RigStateDiff::Snapshot rigBefore = AdapterTest::rigState(m_road.folder());
    QVERIFY2(rigBefore.ok, qPrintable(rigBefore.why));
    QTemporaryDir app;
    QVERIFY(layOutStandAlone(app, m_road.folder().path(), linked));
    const QString serverName = ProcessControl::executableName(QStringLiteral("HalvServerProvider"));
    QProcess standAlone;
    standAlone.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    QObject::connect(&standAlone, &QProcess::readyRead, [&] { output += QString::fromUtf8(standAlone.readAll()); });
    standAlone.start(app.filePath(QStringLiteral("K-Relay")), QStringList());
    QVERIFY(standAlone.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("设备列表:")), qPrintable(output.right(2000)), 60000);
    QVERIFY2(output.contains(QStringLiteral("-1,COM5")), qPrintable(output.right(2000)));
    QVERIFY(ProcessControl::findByNameUnder(serverName, app.path()).isEmpty());
    const QList<ProcessEntry> after = m_road.folder().servers();
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().pid, before.first().pid);
    QVERIFY(m_road.adapter()->isServerConnected());
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}), qint64(1));
    QVERIFY(KRelayE2E::rigAnsweredRead(QStringLiteral("COM5")));
    check("one server: the stand-alone program listed the main program's server's devices, the main program kept its link");
    ::kill(pid_t(standAlone.processId()), SIGTERM);
    QVERIFY(standAlone.waitForFinished(30000));
    QCOMPARE(m_road.folder().servers().size(), 1);
    QCOMPARE(m_road.folder().servers().first().pid, before.first().pid);
    check("its end left the main program's server running");
    QVERIFY(m_road.adapter()->isServerConnected());
    const QString why = RigStateDiff::check(rigBefore, AdapterTest::rigState(m_road.folder()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the main program still linked, nothing written to the rig");
}

void TestEndToEndKRelay::standAloneProgram()
{
    QFETCH(bool, processors);
    m_road.release();
    QTemporaryDir app;
    const QString program = app.filePath(QStringLiteral("K-Relay"));
    const QString serverFolder = app.filePath(QStringLiteral("KRelayRC/HalvServerProvider"));
    QVERIFY(layOutStandAlone(app, m_road.folder().path()));
    // The road's own server stopped.
    if (!processors)
        QVERIFY(keepSendingCardOnly(serverFolder));
    m_road.folder().killServers();
    const QString serverName = ProcessControl::executableName(QStringLiteral("HalvServerProvider"));
    const auto servers = [&] { return ProcessControl::findByNameUnder(serverName, app.path()); };
    // Also when a check fails: a server left running would answer the next
    // row's program with this row's rig.
    const auto stopServers = qScopeGuard([&] {
        for (const ProcessEntry& e : servers())
            ProcessControl::terminate(e.pid, 2000);
    });
    QProcess old;
    old.start(serverFolder + QLatin1Char('/') + serverName, QStringList());
    QVERIFY(old.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) == 1,
                             sendtest::Bound);
    const qint64 oldPid = old.processId();

    // The language the operator chose in the start window, written as it writes it.
    QVERIFY(AppGuider::writeIniValue(KRelaySharedFiles::languageIniPath(), AppConstants::LanguageKey,
                                     AppConstants::LangZhCN));
    const int userLogBefore = programUserLog().size();
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    QObject::connect(&first, &QProcess::readyRead, [&] { output += QString::fromUtf8(first.readAll()); });
    first.start(program, QStringList());
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(old.state() == QProcess::NotRunning, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!servers().isEmpty() && servers().first().pid != oldPid, 30000);
    check("K-Relay restarted the server of its folder");
    // The processors of the rig, not its sending card.
    if (!processors) {
        // Its window up, the program lists and reads the rig's processors
        // within about a second. It tells nothing when it finds none: a
        // settle of four times that (the program is no process of this
        // test's), in which no record of the sending card is made, listed
        // or read.
        QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("语言切换:")), qPrintable(output.right(2000)), 60000);
        QTest::qWait(4000);
        QVERIFY2(!output.contains(QStringLiteral("COM3")), qPrintable(output.right(1000)));
        QVERIFY(!programUserLog().mid(userLogBefore).contains(QStringLiteral("刷新设备")));
        check("a sending card alone is not listed");
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        return;
    }
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains(QStringLiteral("设备列表:")), qPrintable(output.right(2000)), 60000);
    const QString listed = output.mid(output.lastIndexOf(QStringLiteral("设备列表:"))).section(QLatin1Char('\n'), 0, 0);
    qInfo("check: the program listed \"%s\"", qPrintable(listed));
    QVERIFY(listed.contains(QStringLiteral("-1,COM5")));
    QVERIFY(listed.contains(QStringLiteral("-2,COM5")));
    QVERIFY(listed.contains(QStringLiteral("-1,COM6")));
    QVERIFY(!listed.contains(QStringLiteral("COM3")));
    // Its first selection is read from the device.
    QTRY_VERIFY2_WITH_TIMEOUT(programUserLog().contains(QStringLiteral("operation=刷新设备-成功")),
                              qPrintable(programUserLog().right(300)), 60000);
    bool read = false;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        read = read || (e.request.portName == QLatin1String("COM5") && !e.request.isWrite() && e.answered());
    QVERIFY(read);
    check("the first processor was refreshed: its reads answered by the rig");
    QVERIFY2(output.contains(QStringLiteral("语言切换:中文(zh-cn)")), qPrintable(output.right(2000)));
    QVERIFY2(!output.contains(QStringLiteral("语言切换:English(en)")), qPrintable(output.right(2000)));
    check("the program opened in the start window's Chinese");
    // The start window switched to English.
    QVERIFY(AppGuider::writeIniValue(KRelaySharedFiles::languageIniPath(), AppConstants::LanguageKey,
                                     AppConstants::LangEn));
    QTRY_VERIFY_WITH_TIMEOUT(output.contains(QStringLiteral("语言切换:English(en)")), sendtest::Bound);
    check("the program took the language written to the shared Language.ini");
    // A second start raises the first and ends.
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(program, QStringList());
    QVERIFY(second.waitForFinished(30000));
    const QString secondOutput = QString::fromUtf8(second.readAll()).right(2000);
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(second.exitCode()).arg(secondOutput)));
    QCOMPARE(first.state(), QProcess::Running);
    check("a second start exited 0, the first kept running");
    // A close (the session's end) ends it.
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    check("a close ended the program");
    QVERIFY(AppGuider::writeIniValue(KRelaySharedFiles::languageIniPath(), AppConstants::LanguageKey,
                                     AppConstants::LangZhCN));
}

QTEST_MAIN(TestEndToEndKRelay)
#include "tst_e2e_krelay.moc"
