// The hot-backup editor on the delivered monitoring rig (COM5 a 16-port card
// whose outputs 0-7 are backed by its own 8-15, COM6 a master card 0x5A and
// its slave 0xA5 with backup cables on outputs 0 and 1 only, a video
// processor beside them), driven as an operator does: Device > Hot Backup,
// the editor's canvas, Apply, the title bar's close. Every write is held
// against the rig's whole state before and after it (every device's and
// card's RAM and flash): exactly what the operator chose on exactly the
// devices written, nothing on the others.

#include "HotBackupRoad.h"
#include "HotBackupRuns.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigFileSupport.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SendTestSupport.h"

#include "BackupRecords.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceToolWidget.h"
#include "GraphicalHotBackup.h"
#include "HWAccessorSender.h"
#include "HotBackupCloseItem.h"
#include "HotBackupGroupItem.h"
#include "HotBackupScene.h"
#include "HotBackupView.h"
#include "KvToolButton.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "SystemConfigManager.h"
#include "TitleBar.h"

#include <QGraphicsView>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace HotBackupRoad;
using sendtest::Bound;

namespace {

const QString Card16 = QStringLiteral("COM5|0|sender");
const QString Master = QStringLiteral("COM6|0|sender");
const QString Slave = QStringLiteral("COM6|1|sender");
const QString Pair = QStringLiteral("COM6");
const QStringList Written{Card16, Master, Slave};
const QString Fail = QStringLiteral("发送并固化备份信息到硬件失败!");
const QString Success = QStringLiteral("发送并固化备份信息到硬件成功!");
// The cards drawn when the editor opens on the rig as delivered.
const QStringList AllCards{QStringLiteral("COM5|0"), QStringLiteral("COM6|0"), QStringLiteral("COM6|1")};

constexpr quint32 RoleByte = 0x0200009D;
constexpr quint32 HardwareTable = 0x02300000;
constexpr quint32 ReduTable = 0x05065000;
constexpr quint32 MontageRecord = 0x020000D4;

QByteArray monitorRigText()
{
    return RigFileSupport::textWithBlobPaths(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/"),
                                             QStringLiteral("monitor.json"), 50);
}

// What a device written by an apply may show besides the chosen change:
// the link and redundancy status the cards derive (copied along with the
// master's parameters into a backup card's image), the tables and the
// montage record rewritten as they were, and in flash, once saved, what its
// RAM held unsaved before.
void allowWritten(RigStateDiff::Expect& expect, const RigStateDiff::Snapshot& before, const QStringList& devices)
{
    for (const QString& d : devices) {
        expect.may(d, 0x0200001E, 2, RigStateDiff::Both)
            .may(d, 0x0200009E, 2, RigStateDiff::Both)
            .may(d, 0x02000120, 8, RigStateDiff::Both)
            .may(d, HardwareTable, 0x100, RigStateDiff::Both)
            .may(d, ReduTable, 0x200, RigStateDiff::Both)
            .may(d, MontageRecord, 5, RigStateDiff::Both);
        const RigStore store = before.stores.value(d);
        for (const auto& run : store.ram.differences(store.flash))
            expect.may(d, run.first, quint32(qMax(1, run.second.size())), RigStateDiff::FlashOnly);
    }
}

} // namespace

class TestEndToEndHotBackupMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void applyAsReadIsHeld();
    void sameSessionAgain();
    void dissolvedPairLosesItsRoles_data();
    void dissolvedPairLosesItsRoles();
    void failedApplyLeavesTheFlash_data();
    void failedApplyLeavesTheFlash();

private:
    bool newDesign();
    DeviceBaseInfo* device(const QString& port, int index) const;
    RigStateDiff::Snapshot state(bool serverAlive = true);
    GraphicalHotBackup* openEditor();
    void closeEditor(GraphicalHotBackup* editor);
    bool dissolvePair(GraphicalHotBackup* editor);
    // Apply clicked; the boxes shown until the first and until nothing more can come.
    QStringList apply(GraphicalHotBackup* editor, const std::function<void()>& meanwhile = {});

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndHotBackupMonitor::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    QVERIFY(sendtest::Bench::deliveredType());
    const QByteArray rig = monitorRigText();
    QVERIFY(!rig.isEmpty());
    QVERIFY(m_folder.create(rig));
    // The models as the program ships them.
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection* shipped
        = DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_BIN_DIR "/Devices"));
    QVERIFY(shipped);
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, shipped->getDeviceCapMap(), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 4, Bound));
}

// Each case starts from the rig as delivered and a fresh online design
// that has read what the cards hold.
void TestEndToEndHotBackupMonitor::init()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(newDesign());
}

void TestEndToEndHotBackupMonitor::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

bool TestEndToEndHotBackupMonitor::newDesign()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("monitor.srcx"));
    if (!m_window->createNewProject(param, false, true))
        return false;
    const bool ready = QTest::qWaitFor(
        [this] {
            return !m_adapter->isUpdating() && m_window->deviceList().size() == 4 && device(Pair, 1)
                   && m_window->backup()->roles().contains(device(Pair, 1));
        },
        Bound);
    if (!ready)
        return false;
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

DeviceBaseInfo* TestEndToEndHotBackupMonitor::device(const QString& port, int index) const
{
    for (DeviceBaseInfo* d : m_window->deviceList()) {
        if (d->getCommPortName() == port && d->getDeviceID() == index)
            return d;
    }
    return nullptr;
}

// A dead server's state is the file it last wrote.
RigStateDiff::Snapshot TestEndToEndHotBackupMonitor::state(bool serverAlive)
{
    return serverAlive ? AdapterTest::rigState(m_folder) : RigStateDiff::take(m_folder.rigPath(), m_folder.statePath());
}

GraphicalHotBackup* TestEndToEndHotBackupMonitor::openEditor()
{
    QTest::mouseClick(m_window->widgets().deviceToolWidget()->getHotBackBtn(), Qt::LeftButton);
    GraphicalHotBackup* editor = m_window->widgets().graphicalHotBackup();
    if (!editor || !editor->isVisible() || !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    // The port states it reads on opening are in.
    return QTest::qWaitFor([editor] { return editor->refreshButton()->isEnabled(); }, Bound) ? editor : nullptr;
}

void TestEndToEndHotBackupMonitor::closeEditor(GraphicalHotBackup* editor)
{
    const QPointer<GraphicalHotBackup> closed(editor);
    editor->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
    // The closed editor goes later, out of its own slot: the next opening
    // makes a new one.
    QTRY_VERIFY_WITH_TIMEOUT(closed.isNull(), Bound);
}

// The close button at the pair's corner, clicked on the canvas.
bool TestEndToEndHotBackupMonitor::dissolvePair(GraphicalHotBackup* editor)
{
    HotBackupScene* scene = editor->view()->getScene();
    if (scene->getGroupItems().size() != 1)
        return false;
    QGraphicsView* view = editor->view()->graphicsView();
    const QPoint at = view->mapFromScene(scene->getGroupItems().first()->getCloseItem()->scenePos());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return scene->getGroupItems().isEmpty();
}

QStringList TestEndToEndHotBackupMonitor::apply(GraphicalHotBackup* editor, const std::function<void()>& meanwhile)
{
    QStringList asked;
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    if (meanwhile)
        meanwhile();
    (void)QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, Bound);
    // A second box could only come from the write still running or from a
    // reply still out on the link.
    MainWindow* w = m_window.get();
    (void)QTest::qWaitFor([w] { return !w->widgets().isHotBackupWriting() && visibleWaitDialogs() == 0; }, Bound);
    (void)AdapterTest::settleLink(m_adapter, Bound);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    return asked;
}

// Hot Backup, then Apply at once: the cards take what the pairs need (the
// hardware tables, the backup ports' marks, the montage record of the
// backup cards), the roles stay as the cards hold them, and the apply is
// held although COM6's outputs 2 and 3, with nothing behind them, report
// no redundancy.
void TestEndToEndHotBackupMonitor::applyAsReadIsHeld()
{
    GraphicalHotBackup* editor = openEditor();
    QVERIFY(editor);
    QCOMPARE(QStringList(HotBackupRuns::editorRoles(editor).keys()), AllCards);
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    const QStringList asked = apply(editor);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(Success), qPrintable(asked.first()));

    RigStateDiff::Expect expect;
    for (const QString& d : Written) {
        expect.must(d, HardwareTable, 0x100, RigStateDiff::RamOnly)
            .must(d, HardwareTable, 0x100, RigStateDiff::FlashOnly);
    }
    // The backup ports: COM5's 8-15 on its own card, COM6's on the slave.
    expect.must(Slave, 0x02000018, 4, RigStateDiff::RamOnly)
        .must(Slave, 0x02000018, 4, RigStateDiff::FlashOnly)
        .may(Card16, 0x02000100, 8, RigStateDiff::Both);
    allowWritten(expect, before, Written);
    const QString why = RigStateDiff::check(before, state(), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    closeEditor(editor);
}

// Apply, close, open again in the same session and Apply unchanged: every
// device is drawn again, and the second apply is held and changes nothing
// (the pair keeps its roles).
void TestEndToEndHotBackupMonitor::sameSessionAgain()
{
    GraphicalHotBackup* editor = openEditor();
    QVERIFY(editor);
    QStringList asked = apply(editor);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(Success), qPrintable(asked.first()));
    closeEditor(editor);

    editor = openEditor();
    QVERIFY(editor);
    QCOMPARE(QStringList(HotBackupRuns::editorRoles(editor).keys()), AllCards);
    QCOMPARE(editor->view()->getScene()->getGroupItems().size(), 1);
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    asked = apply(editor);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(Success), qPrintable(asked.first()));
    RigStateDiff::Expect expect;
    allowWritten(expect, before, Written);
    const QString why = RigStateDiff::check(before, state(), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    closeEditor(editor);

    editor = openEditor();
    QVERIFY(editor);
    QCOMPARE(QStringList(HotBackupRuns::editorRoles(editor).keys()), AllCards);
    closeEditor(editor);
}

void TestEndToEndHotBackupMonitor::dissolvedPairLosesItsRoles_data()
{
    QTest::addColumn<bool>("spliced"); // each of the two cards then backs up half its outputs by the other half
    QTest::newRow("dissolved") << false;
    // The cards cannot hold those splices (no cable runs from output 2 or 3):
    // the apply fails, and nothing goes to the flash.
    QTest::newRow("dissolved, each card spliced") << true;
}

// The pair's close button, then Apply: the two devices, shown unpaired,
// no longer hold the roles that came with the pair.
void TestEndToEndHotBackupMonitor::dissolvedPairLosesItsRoles()
{
    QFETCH(bool, spliced);
    GraphicalHotBackup* editor = openEditor();
    QVERIFY(editor);
    QVERIFY(dissolvePair(editor));
    if (spliced) {
        QVERIFY(HotBackupRuns::clickSplice(editor, Pair, 0));
        QVERIFY(HotBackupRuns::clickSplice(editor, Pair, 1));
    }
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    const QStringList asked = apply(editor);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(spliced ? Fail : Success), qPrintable(asked.first()));

    RigStateDiff::Expect expect;
    const RigStateDiff::Images images = spliced ? RigStateDiff::RamOnly : RigStateDiff::Both;
    for (const QString& d : {Master, Slave}) {
        expect.must(d, RoleByte, 1, RigStateDiff::RamOnly);
        // A role of none writes the banks of a card that is not a slave.
        expect.may(d, RoleByte, 1, images).may(d, 0x02000018, 4, images);
    }
    if (!spliced) {
        expect.must(Master, RoleByte, 1, RigStateDiff::FlashOnly)
            .must(Slave, RoleByte, 1, RigStateDiff::FlashOnly)
            .must(Master, ReduTable, 0x200, RigStateDiff::FlashOnly);
        expect.may(Card16, 0x02000100, 8, RigStateDiff::Both);
        allowWritten(expect, before, Written);
    } else {
        // Whatever the failed apply wrote stays in RAM; the flash is as it was.
        for (const QString& d : Written)
            expect.may(d, 0, 0xFFFFFFFF, RigStateDiff::RamOnly);
    }
    const RigStateDiff::Snapshot after = state();
    const QString why = RigStateDiff::check(before, after, expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    for (const QString& d : {Master, Slave})
        QCOMPARE(after.stores.value(d).ram.read(RoleByte, 1).toHex(), QByteArray("ff"));
    closeEditor(editor);
}

void TestEndToEndHotBackupMonitor::failedApplyLeavesTheFlash_data()
{
    QTest::addColumn<QString>("fault"); // armed on the server before Apply; empty: the server is killed
    QTest::addColumn<QString>("killAt"); // the tag of the request after which the server is killed
    QTest::newRow("a backup table write unanswered")
        << R"({ "kind": "silence", "select": { "tag": "writeBKDataToSoftSpace" } })" << QString();
    QTest::newRow("the montage record refused")
        << R"({ "kind": "refuse", "select": { "tag": "screenMontageCtrlComplete" } })" << QString();
    QTest::newRow("the port states read back unanswered")
        << R"({ "kind": "silence", "select": { "tag": "RedundantStatus1_4" } })" << QString();
    // Last: no server runs after it.
    QTest::newRow("the server killed at the first table write")
        << QString() << QStringLiteral("writeBKDataToSoftSpace");
}

// The pair dissolved and applied, and the apply cut short partway: one
// failure message, and the flash of every device and card is as it was,
// so that a power cycle brings back the working backup; only the written
// devices' RAM took anything.
void TestEndToEndHotBackupMonitor::failedApplyLeavesTheFlash()
{
    QFETCH(QString, fault);
    QFETCH(QString, killAt);
    GraphicalHotBackup* editor = openEditor();
    QVERIFY(editor);
    QVERIFY(dissolvePair(editor));
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    QVERIFY(AdapterTest::clearRequestLog());
    if (!fault.isEmpty())
        QVERIFY(AdapterTest::armFault(fault.toUtf8()) > 0);
    bool killed = false;
    const QStringList asked = apply(editor, [&] {
        if (killAt.isEmpty())
            return;
        killed = QTest::qWaitFor(
            [&killAt] {
                for (const RigLogEntry& e : AdapterTest::requestLog()) {
                    if (e.request.tag == killAt)
                        return true;
                }
                return false;
            },
            Bound);
        m_folder.killServers();
    });
    QVERIFY(killAt.isEmpty() || killed);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(Fail), qPrintable(asked.first()));

    RigStateDiff::Expect expect;
    for (const QString& d : Written)
        expect.may(d, 0, 0xFFFFFFFF, RigStateDiff::RamOnly);
    const QString why = RigStateDiff::check(before, state(killAt.isEmpty()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    closeEditor(editor);
}

QTEST_MAIN(TestEndToEndHotBackupMonitor)
#include "tst_e2e_hotbackup_monitor.moc"
