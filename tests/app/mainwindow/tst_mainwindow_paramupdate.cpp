// The parameter update from the cabinet menu on the delivered monitoring
// rig, read back as the rig's whole state before and after: COM5's sending
// card drives one receiving card on each of its first eight outputs, so a
// design on one output leaves seven cards outside it; COM6's first card has
// two cards on each of two outputs. A rig with two sending devices on one
// port has cards behind the second that no design holds. Exactly the cards
// of the selection take the type file's blocks, whatever the selection
// counts; every other card holds unsaved settings of an earlier road, which
// the update keeps out of its flash. The same update chosen again, after
// the refresh that ends the first, writes the same cards and no others.

#include "fixtures/InstantWaits.h"
#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/RibbonTestSupport.h"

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

// The delivered rig's models, COM3 with two sending devices: the first
// feeds two cards on its first output and one on its second, the one
// behind it on the same port two more.
QByteArray twoSendersRig()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/rigs/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject rig = QJsonDocument::fromJson(file.readAll()).object();
    rig.remove(QStringLiteral("blobs")); // the delivered screen, a file beside the description
    rig.insert(QStringLiteral("ports"), QJsonDocument::fromJson(R"([
      { "name": "COM3", "maxPacket": 512, "firstSN": "SN-3",
        "devices": [ { "model": "sc4", "chains": [ { "out": 0, "model": "rc", "count": 2 },
                                                  { "out": 1, "model": "rc", "count": 1 } ] },
                     { "model": "sc4", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ])")
                                            .array());
    return QJsonDocument(rig).toJson();
}

// Every card but the chosen ones holds a setting in RAM that it did not save.
void leaveUnsavedSettings(Rig* rig, const QStringList& chosen)
{
    constexpr quint32 GlobalBrightness = 0x02000001;
    for (const RigTarget& target : rig->topology().targets()) {
        if (!target.isCard() || chosen.contains(target.toString()))
            continue;
        const QByteArray saved = rig->peek(target, GlobalBrightness, 1, RigStore::Flash);
        rig->poke(target, GlobalBrightness, QByteArray(1, char(quint8(saved.at(0)) ^ 0x5A)));
    }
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
    QVERIFY(sendtest::setUpProgram(m_env, m_config, QStringLiteral(TESSMATE_BIN_DIR)));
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
    // The rig: the delivered monitoring rig, or two sending devices on one port.
    QTest::addColumn<bool>("twoSenders");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Places on the output (wiring order) of the cabinets selected; empty: all.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("cards");
    // 25 cabinets against the 8 cards COM5's card drives: one card is theirs.
    QTest::newRow("5 x 5 on COM5's output 2, all selected")
        << false << QStringLiteral("COM5") << 1 << 5 << 5 << QList<int>() << QStringList{QStringLiteral("COM5|0|1|0")};
    // Two of COM6's four cards, both on the first output: that output whole.
    QTest::newRow("COM6's first output whole")
        << false << QStringLiteral("COM6") << 0 << 2 << 1 << QList<int>()
        << QStringList{QStringLiteral("COM6|0|0|0"), QStringLiteral("COM6|0|0|1")};
    // Its neighbour on the output is not in the design.
    QTest::newRow("one of two cards of an output")
        << false << QStringLiteral("COM6") << 1 << 1 << 1 << QList<int>() << QStringList{QStringLiteral("COM6|0|1|0")};
    QTest::newRow("the second card of an output, the first not selected")
        << false << QStringLiteral("COM6") << 1 << 2 << 1 << QList<int>{1} << QStringList{QStringLiteral("COM6|0|1|1")};
    // The first device's output whole; a card of its other output and the
    // second device's cards are in no screen.
    QTest::newRow("first of two sending devices, one output whole")
        << true << QStringLiteral("COM3") << 0 << 2 << 1 << QList<int>()
        << QStringList{QStringLiteral("COM3|0|0|0"), QStringLiteral("COM3|0|0|1")};
    QTest::newRow("first of two sending devices, one card")
        << true << QStringLiteral("COM3") << 0 << 1 << 1 << QList<int>() << QStringList{QStringLiteral("COM3|0|0|0")};
}

void TestMainWindowParamUpdate::menuUpdateWritesTheSelectedCardsOnly()
{
    QFETCH(bool, twoSenders);
    QFETCH(QString, port);
    QFETCH(int, output);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, cards);
    if (twoSenders)
        QVERIFY(m_bench.attach(twoSendersRig()));
    else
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
    leaveUnsavedSettings(m_bench.rig(), cards);
    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_bench.rig());
    m_bench.rig()->clearLog();

    // The update, then the same again over the same cabinet: the selection
    // is the operator's, whatever the first update's refresh read back.
    for (const QString& round : {QStringLiteral("first update"), QStringLiteral("second update")}) {
        sendtest::Boxes boxes;
        QString why;
        QVERIFY2(updatetest::chooseFromCabinetMenu(window, chosen.first(), QStringLiteral("更新参数"), &why),
                 qPrintable(round + QStringLiteral(": ") + why));
        QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, Bound));
        // The devices are read again afterwards.
        QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));
        // Every cabinet without its card is told, and how many cards took the file.
        const int absent = columns * rows - cards.size();
        if (selected.isEmpty() && absent > 0) {
            QCOMPARE(boxes.texts().size(), 1);
            const QString said = boxes.texts().first();
            QVERIFY2(said.startsWith(QStringLiteral("更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（COM5 1-2-")
                                         .arg(cards.size())
                                         .arg(absent))
                         && said.endsWith(QStringLiteral(", ...）")),
                     qPrintable(said));
            QVERIFY(!said.contains(QStringLiteral("COM5 1-2-1,")));
            QCOMPARE(window->statusText(), said);
        } else {
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("更新参数成功。")});
        }
        QVERIFY(!window->processingDialog()->isVisible());

        why = RigStateDiff::check(before, RigStateDiff::take(*m_bench.rig()),
                                  updatetest::cardsTakeBlocks(cards, blocks));
        QVERIFY2(why.isEmpty(), qPrintable(round + QStringLiteral(":\n") + why));
    }
    qDeleteAll(blocks);
}

QTEST_MAIN(TestMainWindowParamUpdate)
#include "tst_mainwindow_paramupdate.moc"
