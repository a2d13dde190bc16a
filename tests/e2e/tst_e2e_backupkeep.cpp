// What the cards hold for hot backup survives the main road, on the
// monitoring rig (COM5 a 16-port card whose outputs 0-7 are backed by 8-15,
// COM6 a master card 0x5A and its slave 0xA5, outputs 0 and 1 cabled, a
// video processor): a fresh online design takes the cards' pairs and roles
// in; a send leaves the backup tables and roles of the ports whose pairs it
// does not change byte for byte as they were; the hot-backup editor opens
// from the ribbon with the cards' pairs drawn, and its apply leaves the
// cards' roles as they are; an apply is success only when the cards hold the
// written pairs as redundant afterwards on the outputs that carry a link,
// and it saves on the devices it wrote only. Every write is read back from
// the server.

#include "HotBackupRoad.h"
#include "HotBackupRuns.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigFileSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackupRecords.h"
#include "CabinetButton.h"
#include "DeviceItemWidget.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "GraphicalHotBackup.h"
#include "HWAccessorSender.h"
#include "KvToolButton.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"

#include <QJsonDocument>
#include <QtTest>

#include <memory>

using namespace HotBackupRoad;
using sendtest::Bound;

namespace {

const QString Card16 = QStringLiteral("COM5");
const QString Pair = QStringLiteral("COM6");
const QString Processor = QStringLiteral("net/192.168.0.10,5200");
constexpr quint32 ReduTable = 0x05065000;
constexpr int ReduLength = 10 + 16 * 8;
constexpr quint32 HardwareTable = 0x02300000;
constexpr int HardwareLength = 64;
constexpr quint32 RoleByte = 0x0200009D;
const QString Fail = QStringLiteral("发送并固化备份信息到硬件失败!");
const QString Success = QStringLiteral("发送并固化备份信息到硬件成功!");

QByteArray monitorRigText()
{
    return RigFileSupport::textWithBlobPaths(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/"),
                                             QStringLiteral("monitor.json"), 50);
}

} // namespace

class TestEndToEndBackupKeep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sendLeavesTheCardsPairs();
    void editorOpensWithTheCardsRoles_data() { gallery::addLanguageRows(); }
    void editorOpensWithTheCardsRoles();
    void applyIsCheckedOnTheCards_data();
    void applyIsCheckedOnTheCards();

private:
    bool newDesign();
    DeviceBaseInfo* device(const QString& port, int index) const;
    // Every backup table and role the rig's devices hold, by "port|device what".
    QMap<QString, QByteArray> heldTables();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndBackupKeep::initTestCase()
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
    AdapterTest::CapabilityModel s16;
    s16.modelId = 0x6106;
    s16.netPorts = 16;
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel vp;
    vp.modelId = 0x1103;
    vp.deviceType = 1;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), {s16, sc4, vp}),
                                          &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 4, Bound));
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndBackupKeep::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

// A fresh online design of two cabinets, once the project holds what the
// cards were read to hold (their roles are the last thing read).
bool TestEndToEndBackupKeep::newDesign()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("keep.srcx"));
    if (!m_window->createNewProject(param, false, true))
        return false;
    return QTest::qWaitFor(
        [this] {
            return !m_adapter->isUpdating() && m_window->deviceList().size() == 4 && device(Pair, 1)
                && m_window->backup()->roles().contains(device(Pair, 1));
        },
        Bound);
}

DeviceBaseInfo* TestEndToEndBackupKeep::device(const QString& port, int index) const
{
    for (DeviceBaseInfo* d : m_window->deviceList()) {
        if (d->getCommPortName() == port && d->getDeviceID() == index)
            return d;
    }
    return nullptr;
}

QMap<QString, QByteArray> TestEndToEndBackupKeep::heldTables()
{
    QMap<QString, QByteArray> held;
    const QList<QPair<QString, int>> devices{{Card16, 0}, {Pair, 0}, {Pair, 1}, {Processor, 0}};
    for (const auto& d : devices) {
        const RigTarget target = RigTarget::deviceSpace(d.first, d.second);
        const QString key = QStringLiteral("%1|%2 ").arg(d.first).arg(d.second);
        held.insert(key + QStringLiteral("REDU"), AdapterTest::peek(m_folder, target, ReduTable, ReduLength));
        held.insert(key + QStringLiteral("hardware table"),
                    AdapterTest::peek(m_folder, target, HardwareTable, HardwareLength));
        held.insert(key + QStringLiteral("role"), AdapterTest::peek(m_folder, target, RoleByte, 1));
    }
    return held;
}

void TestEndToEndBackupKeep::sendLeavesTheCardsPairs()
{
    const QMap<QString, QByteArray> before = heldTables();
    QCOMPARE(before.value(QStringLiteral("COM6|0 role")), QByteArray(1, char(0x5A)));
    QCOMPARE(before.value(QStringLiteral("COM6|1 role")), QByteArray(1, char(0xA5)));
    QVERIFY(before.value(QStringLiteral("COM6|0 REDU")).startsWith("REDU"));
    QVERIFY(newDesign());
    MainWindow* w = m_window.get();
    for (CabinetControl* item : w->currentScene()->cabinetsInScene())
        item->setSelected(true);
    w->widgets().lineButtons().first()->click();

    sendtest::Boxes boxes;
    QTest::mouseClick(w->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(sendtest::waitIdle(w, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});

    const QMap<QString, QByteArray> after = heldTables();
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + QString::fromLatin1(it.value().toHex()) + QStringLiteral(" -> ")
                            + QString::fromLatin1(after.value(it.key()).toHex())));
}

void TestEndToEndBackupKeep::editorOpensWithTheCardsRoles()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    QVERIFY(newDesign());
    MainWindow* w = m_window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    KvToolButton* button = w->widgets().deviceToolWidget()->getHotBackBtn();
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    GraphicalHotBackup* editor = w->widgets().graphicalHotBackup();
    QVERIFY(editor && editor->isVisible());
    // The cards' pairs are drawn: COM6's two cards and the 16-port card.
    QMap<QString, int> roles;
    QTRY_VERIFY_WITH_TIMEOUT((roles = HotBackupRuns::editorRoles(editor)).size() == 3, Bound);
    QCOMPARE(QStringList(roles.keys()), (QStringList{QStringLiteral("COM5|0"), QStringLiteral("COM6|0"), QStringLiteral("COM6|1")}));
    editor->updateLanguage();
    gallery::saveShot(editor, QStringLiteral("hotbackup"),
                      QStringLiteral("editor_monitoring_rig_%1.png").arg(gallery::suffixOf(language)));
    // The legend's entries show their whole text in the room they have; the
    // device list shows each text within its strip, a shortened one whole
    // in its tool tip.
    const QList<QLabel*> labels = editor->findChildren<QLabel*>();
    for (const char* source : {"主网口掉线", "备份网口启用", "主备份设备", "从备份设备"}) {
        const QString text = QCoreApplication::translate("GraphicalHotBackup", source);
        const auto whole
            = std::find_if(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == text; });
        QVERIFY2(whole != labels.end(), qPrintable(text));
        QVERIFY2((*whole)->heightForWidth((*whole)->width()) <= (*whole)->height(), qPrintable(text));
        QVERIFY2((*whole)->wordWrap() || (*whole)->fontMetrics().horizontalAdvance(text) <= (*whole)->width(),
                 qPrintable(text));
    }
    QStringList strips;
    for (DeviceItemWidget* strip : editor->findChildren<DeviceItemWidget*>()) {
        for (QLabel* label : strip->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            strips << label->text();
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QVERIFY(label->toolTip().isEmpty() || label->toolTip().size() > label->text().size());
        }
    }
    QVERIFY2(strips.contains(QStringLiteral("COM6")), qPrintable(strips.join(QLatin1Char('|'))));
    if (!language.isEmpty()) {
        HotBackupRuns::closeEditor(w);
        return;
    }
    // Apply as it opened: the cards keep their pairs and roles, and the
    // apply is held: the rig cables outputs 0 and 1 only, which report
    // redundant; outputs 2 and 3 have nothing behind them to switch over.
    const QMap<QString, QByteArray> before = heldTables();
    QStringList asked;
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    editor->applyButton()->click();
    QVERIFY(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, Bound));
    // A second box could only come from the write still running or from a
    // reply still out on the link.
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().isHotBackupWriting(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(asked.size(), 1);
    const QMap<QString, QByteArray> after = heldTables();
    for (const QString& key : {QStringLiteral("COM6|0 role"), QStringLiteral("COM6|1 role"), QStringLiteral("COM6|0 REDU"),
                               QStringLiteral("COM5|0 REDU")})
        QVERIFY2(after.value(key) == before.value(key),
                 qPrintable(key + QStringLiteral(": ") + QString::fromLatin1(before.value(key).toHex())
                            + QStringLiteral(" -> ") + QString::fromLatin1(after.value(key).toHex())));
    int ends = 0;
    const HotBackupRuns::States states
        = HotBackupRuns::readStates(m_adapter->serverProxy(), {device(Pair, 0)}, &ends, Bound);
    QVERIFY(states.value(device(Pair, 0)).value(0).redundant && states.value(device(Pair, 0)).value(1).redundant);
    QVERIFY(!states.value(device(Pair, 0)).value(2).redundant && !states.value(device(Pair, 0)).value(3).redundant);
    QVERIFY2(asked.first().contains(Success), qPrintable(asked.first()));
    HotBackupRuns::closeEditor(w);
}

void TestEndToEndBackupKeep::applyIsCheckedOnTheCards_data()
{
    QTest::addColumn<QString>("pairs"); // outputs of COM6 card 0 backed by the same of card 1
    QTest::addColumn<int>("masterRole");
    QTest::addColumn<int>("slaveRole");
    QTest::addColumn<QString>("message");
    // Cabled outputs, the cards' own roles: the cards hold the pair.
    QTest::newRow("cabled pair, roles kept") << "0,1" << int(devMaster) << int(devSlave) << Success;
    // As the editor hands out a drawn device pair: no roles, and outputs 2
    // and 3 have no backup cable; the cards cannot hold it.
    QTest::newRow("device pair without roles") << "0,1,2,3" << int(devNone) << int(devNone) << Fail;
}

void TestEndToEndBackupKeep::applyIsCheckedOnTheCards()
{
    QFETCH(QString, pairs);
    QFETCH(int, masterRole);
    QFETCH(int, slaveRole);
    QFETCH(QString, message);
    QVERIFY(newDesign());
    MainWindow* w = m_window.get();
    DeviceBaseInfo* master = device(Pair, 0);
    DeviceBaseInfo* slave = device(Pair, 1);
    QVERIFY(master && slave);
    QVERIFY(AdapterTest::clearRequestLog());
    QStringList asked;
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    w->slot_hotBackClicked();
    auto* list = new QList<BackInfo*>();
    for (const QString& out : pairs.split(QLatin1Char(',')))
        list->append(backup(Pair, 0, out.toInt(), 1, out.toInt()));
    w->slot_backInfoData({{Pair, list}},
                         {{master, enumDevMStypeReult(masterRole)}, {slave, enumDevMStypeReult(slaveRole)}});
    QVERIFY(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, Bound));
    // A second box could only come from the write still running or from a
    // reply still out on the link.
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().isHotBackupWriting(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(message), qPrintable(asked.first()));

    // What the cards report, read by a fresh reader.
    int ends = 0;
    const HotBackupRuns::States states = HotBackupRuns::readStates(m_adapter->serverProxy(), {master}, &ends, Bound);
    const bool held = states.value(master).value(0).redundant && states.value(master).value(1).redundant
                      && (pairs.count(QLatin1Char(',')) < 2
                          || (states.value(master).value(2).redundant && states.value(master).value(3).redundant));
    QCOMPARE(held, message == Success);
    // Saves went to the written port's cards only, and only once they held it.
    QStringList saved;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        const QString tag = e.request.tag;
        if ((tag == QLatin1String("writeSaveParameters") || tag == QLatin1String("saveCmd")
             || tag == QLatin1String("SaveParameters"))
            && !saved.contains(e.request.portName))
            saved << e.request.portName;
    }
    QCOMPARE(saved, message == Success ? QStringList{Pair} : QStringList());
    HotBackupRuns::closeEditor(w);
}

QTEST_MAIN(TestEndToEndBackupKeep)
#include "tst_e2e_backupkeep.moc"
