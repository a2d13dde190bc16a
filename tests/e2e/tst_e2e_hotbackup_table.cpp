// The hot-backup table form end to end, as an operator uses it: a new online
// design over two 4-port cards, the graphical editor switched to the table,
// a pair added with the add dialog and a cell edited, Apply and OK; what
// each did is read back from the cards of the communication server.

#include "fixtures/AdapterTestSupport.h"

#include "AddHotBackUpInfo.h"
#include "BackInfo.h"
#include "BackupRecords.h"
#include "ComboBoxEx.h"
#include "GraphicalHotBackup.h"
#include "HWAccessorSender.h"
#include "HotBackUpDialog.h"
#include "HotBackupRoad.h"
#include "HotBackupRuns.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "SystemConfigManager.h"
#include "TableWidgetCustom.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include <QComboBox>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace HotBackupRoad;

namespace {

constexpr int Bound = 30000;

void check(const char* what)
{
    qInfo("check: %s", what);
}

} // namespace

class TestEndToEndHotBackupTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableRoad();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndHotBackupTable::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(roadRigText()));
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel mirror;
    mirror.modelId = 0x1107;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), {sc4, mirror}), &linked);
    QVERIFY(linked && m_adapter->serverProxy());
}

void TestEndToEndHotBackupTable::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    HWAccessorSender::deleteInstance();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestEndToEndHotBackupTable::tableRoad()
{
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 3, Bound));
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("table.srcx"));
    QVERIFY(m_window->createNewProject(param, false, true));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    MainWindow* w = m_window.get();
    QTRY_COMPARE_WITH_TIMEOUT(w->deviceList().size(), 3, Bound);

    QStringList asked;
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        asked << dialogText(dialog);
        return 1;
    });
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);

    // "热备份", then the editor's "高级模式": the table form.
    w->slot_hotBackClicked();
    QVERIFY(HotBackupRuns::windows(w).editorVisible);
    auto* editor = w->findChild<GraphicalHotBackup*>();
    QVERIFY(editor);
    QVERIFY(QMetaObject::invokeMethod(editor, "slot_modeSwitchBtnClicked"));
    QPointer<HotBackUpDialog> table = w->widgets().hotBackUpDialog();
    QVERIFY(table && table->isVisible());
    QVERIFY(!editor->isVisible());
    QVERIFY(HotBackupRuns::windows(w).pauseHeld);
    table->portBox()->setCurrentText(QStringLiteral("COM3"));
    QCOMPARE(table->portBox()->currentText(), QStringLiteral("COM3"));
    QCOMPARE(table->table()->rowCount(), 0);
    check("the editor's advanced mode opens the table on COM3, empty; the monitoring stays paused");

    // Two pairs through the add dialog: card 1's ports 1 and 2 backed up by card 2's.
    table->addButton()->click();
    AddHotBackUpInfo* add = table->addDialog();
    QVERIFY(add && add->isVisible());
    for (int p = 1; p <= 2; ++p) {
        add->masterCardBox()->setValue(1);
        add->masterPortBox()->setValue(p);
        add->backupCardBox()->setValue(2);
        add->backupPortBox()->setValue(p);
        add->accept();
    }
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char(';'))));
    add->reject();
    QCOMPARE(table->table()->rowCount(), 2);

    // The second pair's backup port changed in the table to port 4.
    QTableWidgetItem* cell = table->table()->item(1, 3);
    QVERIFY(cell);
    table->on_itemDoubleClicked(cell);
    cell->setText(QStringLiteral("4"));
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char(';'))));
    QCOMPARE(cell->text(), QStringLiteral("4"));
    check("two rows added, the second's backup port edited to 4 without a question");

    // Apply: one result, the wait dialog gone, the pairs on the cards. The
    // cards hold no master and slave roles, and port 2's backup cable runs
    // to port 2, not 4: read back, the pairs are not redundant, and the
    // apply says so.
    const QString notHeld = QStringLiteral("发送并固化备份信息到硬件失败!");
    const auto peek = [this](int device, quint32 address, int length, RigStore::Image image) {
        return peekImage(m_folder, RigTarget::deviceSpace(QStringLiteral("COM3"), device), address, length, image);
    };
    const QByteArray flashTable = peek(0, 0x05065000, 4, RigStore::Flash);
    const QByteArray flashMarks = peek(1, 0x02000018, 4, RigStore::Flash);
    QCOMPARE(flashTable.size(), 4);
    table->applyButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    // Nothing more can come once the write has ended and the link holds
    // nothing it sent: no second box, nothing that closes the table.
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().isHotBackupWriting(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(notHeld), qPrintable(asked.first()));
    QCOMPARE(visibleWaitDialogs(), 0);
    // The table stays open after Apply, and the monitoring paused.
    QVERIFY(table && table->isVisible());
    QVERIFY(HotBackupRuns::windows(w).pauseHeld);
    // Written to RAM; the failed apply saves nothing, so the flash is as it was.
    QCOMPARE(peek(0, 0x05065000, 4, RigStore::Ram), QByteArray("REDU"));
    QCOMPARE(peek(0, 0x05065000, 4, RigStore::Flash), flashTable);
    const auto records = w->backup()->records();
    QVERIFY(records.value(QStringLiteral("COM3")));
    QStringList pairs;
    for (const BackInfo* b : *records.value(QStringLiteral("COM3")))
        pairs << QStringLiteral("%1.%2>%3.%4").arg(b->MSTDevice).arg(b->MSTPort).arg(b->SLVDevice).arg(b->SLVPort);
    QCOMPARE(pairs, (QStringList{QStringLiteral("0.0>1.0"), QStringLiteral("0.1>1.3")}));
    // The backup card marks its ports 1 and 4 as backup outputs.
    QCOMPARE(peek(1, 0x02000018, 4, RigStore::Ram).toHex(), QByteArray("80000080"));
    QCOMPARE(peek(1, 0x02000018, 4, RigStore::Flash), flashMarks);
    QCOMPARE(peek(1, 0x020000D4, 5, RigStore::Ram).toHex(), QByteArray("0080008000"));
    check("Apply: REDU in RAM, the flash as it was, the project holds the edited pairs; the cards do not hold "
          "them as redundant: \"发送并固化备份信息到硬件失败!\"");

    // OK: written again, then the windows close and the monitoring resumes.
    asked.clear();
    table->confirmButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Bound);
    QVERIFY2(asked.first().contains(notHeld), qPrintable(asked.first()));
    QTRY_VERIFY_WITH_TIMEOUT(!w->widgets().hotBackUpDialog() || !w->widgets().hotBackUpDialog()->isVisible(), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!HotBackupRuns::windows(w).pauseHeld, Bound);
    check("OK: one result, the table closed, the pause lifted");
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

QTEST_MAIN(TestEndToEndHotBackupTable)
#include "tst_e2e_hotbackup_table.moc"
