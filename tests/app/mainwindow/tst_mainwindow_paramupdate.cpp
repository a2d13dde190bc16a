// The parameter update from the cabinet menu on the delivered monitoring
// rig, read back as the rig's whole state before and after: COM5's sending
// card drives one receiving card on each of its first eight outputs, so a
// design on one output leaves seven cards outside it; COM6's first card has
// two cards on each of two outputs. Exactly the cards of the selection take
// the type file's blocks, whatever the selection counts.

#include "../../fixtures/InstantWaits.h"
#include "ParameterUpdateSupport.h"
#include "RibbonTestSupport.h"

#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "ProgramFolder.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QtTest>

using sendtest::Bound;

namespace {

QList<AdapterTest::CapabilityModel> monitorRigModels()
{
    AdapterTest::CapabilityModel s16;
    s16.modelId = 0x6106;
    s16.netPorts = 16;
    AdapterTest::CapabilityModel sc4;
    AdapterTest::CapabilityModel vp;
    vp.modelId = 0x1103;
    vp.deviceType = 1;
    vp.setInput = true; // as the delivered description says
    return {s16, sc4, vp};
}

} // namespace

class TestMainWindowParamUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void menuUpdateWritesTheSelectedCardsOnly_data();
    void menuUpdateWritesTheSelectedCardsOnly();

private:
    // The receiving cards' save settles without being sat out.
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
};

void TestMainWindowParamUpdate::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
}

void TestMainWindowParamUpdate::cleanupTestCase()
{
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestMainWindowParamUpdate::cleanup()
{
    m_bench.detach();
    sendtest::clearMonitorCommand();
}

void TestMainWindowParamUpdate::menuUpdateWritesTheSelectedCardsOnly_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Places on the output (wiring order) of the cabinets selected; empty: all.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("cards");
    // 25 cabinets against the 8 cards COM5's card drives: one card is theirs.
    QTest::newRow("5 x 5 on COM5's output 2, all selected")
        << QStringLiteral("COM5") << 1 << 5 << 5 << QList<int>() << QStringList{QStringLiteral("COM5|0|1|0")};
    // Two of COM6's four cards, both on the first output: that output whole.
    QTest::newRow("COM6's first output whole")
        << QStringLiteral("COM6") << 0 << 2 << 1 << QList<int>()
        << QStringList{QStringLiteral("COM6|0|0|0"), QStringLiteral("COM6|0|0|1")};
    // Its neighbour on the output is not in the design.
    QTest::newRow("one of two cards of an output")
        << QStringLiteral("COM6") << 1 << 1 << 1 << QList<int>() << QStringList{QStringLiteral("COM6|0|1|0")};
    QTest::newRow("the second card of an output, the first not selected")
        << QStringLiteral("COM6") << 1 << 2 << 1 << QList<int>{1} << QStringList{QStringLiteral("COM6|0|1|1")};
}

void TestMainWindowParamUpdate::menuUpdateWritesTheSelectedCardsOnly()
{
    QFETCH(QString, port);
    QFETCH(int, output);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, cards);
    QVERIFY(m_bench.attachFile(QStringLiteral(TESSMATE_BIN_DIR "/rigs/monitor.json"), monitorRigModels()));
    MainWindow* window = m_bench.design(columns, rows, -1);
    QVERIFY(window);
    const DeviceBaseInfo* device = nullptr;
    for (const DeviceBaseInfo* d : window->deviceList()) {
        if (d->getCommPortName() == port && d->getDeviceID() == 0)
            device = d;
    }
    QVERIFY(device);
    const QList<CabinetControl*> all = window->currentScene()->cabinetsInScene();
    QCOMPARE(all.size(), columns * rows);
    QVERIFY(updatetest::wireTo(window, all, device, output));
    QList<CabinetControl*> chosen;
    for (CabinetControl* item : all) {
        if (selected.isEmpty() || selected.contains(int(item->getCabinetInfo()->getUnConnectID())))
            chosen << item;
    }
    QVERIFY(!chosen.isEmpty());
    updatetest::select(window, chosen);
    const QList<HWBinDataBlockInfo*> blocks
        = updatetest::blocksOfFile(updatetest::typeFileOf(chosen.first()->getCabinetInfo()));
    QVERIFY(!blocks.isEmpty());
    // The window's own reads after the design are over.
    QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));
    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_bench.rig());
    m_bench.rig()->clearLog();

    sendtest::Boxes boxes;
    QString why;
    QVERIFY2(updatetest::chooseFromCabinetMenu(window, chosen.first(), QStringLiteral("更新参数"), &why),
             qPrintable(why));
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, Bound));
    // The devices are read again afterwards.
    QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("更新参数成功。")});
    QVERIFY(!window->processingDialog()->isVisible());

    why = RigStateDiff::check(before, RigStateDiff::take(*m_bench.rig()), updatetest::cardsTakeBlocks(cards, blocks));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    qDeleteAll(blocks);
}

QTEST_MAIN(TestMainWindowParamUpdate)
#include "tst_mainwindow_paramupdate.moc"
