// The receiving-card accessor over the real link: the client proxy on a
// thread of its own, HalvServerProvider as a process of its own with the
// rig behind it. The blocking-queued completions (angle, recalculate,
// configuration data) cross from the proxy's thread to the test's.

#include "ScannerCardTestSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "ScannerCardFileManager.h"

#include "DeviceInfo.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"

#include <QRandomGenerator>

using namespace ScannerCardTest;

// The three tests share one server process and one link, started once, so what a test writes to
// the rig is still there for the next. Each therefore reads back what it has itself written.
class TestScannerCardE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void angleOverTheLink();
    void configurationOverTheLink();
    void baseInformationOverTheLink();

private:
    ServerLink::Environment m_env;
    ServerLink::ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
    Records m_records;
};

void TestScannerCardE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    // The rig description has to be in the environment before the server starts, because the cards
    // behind the server come from it.
    QVERIFY(m_env.writeRig(rigText()));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    QVERIFY(m_link.start());
}

void TestScannerCardE2e::cleanupTestCase()
{
    m_link.stop();
    m_server.kill();
}

void TestScannerCardE2e::angleOverTheLink()
{
    ScannerCardFileAccessor accessor(m_link.proxy());
    Recorder recorder(&accessor);
    // The two cards get different angles, 0x5A and 0xB4, and the second is read back: had one
    // value gone to both, or the two been swapped, the result would not be 180.
    CabinetInfo* second = m_records.cabinet(0, 1, 0, 0xB4);
    QVERIFY(accessor.sendScannerBoardAgnle({m_records.cabinet(0, 0, 1, 0x5A), second}));
    // The polling also keeps this thread's event loop turning. The proxy's thread is blocked in
    // its completion until the slot here has run, so a plain sleep would stall both.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("angleSent")), 1, Bound);
    QVERIFY(accessor.readScannerBoardAngle(m_records.device(0), m_records.port(0, 1), second));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("angle")), 1, Bound);
    QCOMPARE(recorder.texts(), QStringList({"angleSent true", "angle true"}));
    QCOMPARE(recorder.last(QStringLiteral("angle")).values, QVariantList{0xB4});
}

void TestScannerCardE2e::configurationOverTheLink()
{
    QList<HWBinDataBlockInfo*> blocks = ScannerCardFileManager::standardBlockList();
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(17);
    for (HWBinDataBlockInfo* b : blocks) {
        // Blocks with fewer than two real bytes keep the data the standard list gave them, and are
        // still sent and compared.
        if (b->RealDataLength < 2)
            continue;
        b->Data.resize(b->RealDataLength);
        for (char& c : b->Data)
            c = char(random.bounded(256));
    }
    // As a card keeps them: one value per register, the chip image
    // mirrored into the parameter block.
    blocks.at(14)->Data = blocks.at(13)->Data;
    blocks.at(15)->Data = blocks.at(16)->Data;
    blocks.at(3)->Data[0x0C] = blocks.at(13)->Data.at(0);
    // 0x8D - 0x54 is 57, so bytes 3 to 10 of block 13 are copied to bytes 57 to 64 of block 4.
    // These copies must come after the random fill, which would otherwise leave two different
    // values for one register, and one of the blocks would not read back as sent.
    blocks.at(4)->Data.replace(0x8D - 0x54, 8, blocks.at(13)->Data.mid(3, 8));

    ScannerCardFileAccessor accessor(m_link.proxy());
    Recorder recorder(&accessor);
    CabinetInfo* cabinet = m_records.cabinet(1, 0, 1);
    // The result is kept and checked after the blocks are freed, since a failing QVERIFY returns
    // at once and would leak them.
    const bool started = accessor.sendAllScannerDataPackage(blocks, {}, {}, {cabinet});
    // Keeps the expected bytes, as the blocks themselves are deleted before the send has finished.
    QList<QByteArray> sent;
    for (HWBinDataBlockInfo* b : blocks)
        sent << b->Data;
    // The accessor sends copies.
    qDeleteAll(blocks);
    QVERIFY(started);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("send")), 1, Bound);
    QCOMPARE(recorder.texts(), QStringList{"send true"});

    accessor.readScannerBoardCfgFile(cabinet);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("cfgRead")), 1, Bound);
    QCOMPARE(recorder.texts(), QStringList({"send true", "cfgRead true"}));
    QCOMPARE(recorder.blocksRead.size(), sent.size());
    // Blocks must come back in the order they were sent; the message names the index of the first
    // that differs.
    for (int i = 0; i < sent.size(); ++i)
        QVERIFY2(recorder.blocksRead.at(i)->Data == sent.at(i), qPrintable(QString::number(i)));
}

void TestScannerCardE2e::baseInformationOverTheLink()
{
    CabinetInDevice entry;
    entry.setCommPortName(Port);
    entry.setNetPort(1);
    entry.setCabinetweight(9);
    entry.setCabinetpower(450);
    entry.setCabinetVoltage(110);
    entry.setCabinetsize(640);
    entry.setCabinetHsize(480);
    entry.setCabinetPointspace(2);
    ScannerCardFileAccessor accessor(m_link.proxy());
    Recorder recorder(&accessor);
    QVERIFY(accessor.sendCabinetBaseInfo({&entry}));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("baseInfo")), 1, Bound);
    QCOMPARE(recorder.texts(), QStringList{"baseInfo true"});

    // The record is written by one accessor class and read by another, so the test fails if the
    // two disagree about its layout.
    ScannerAccessor reader(m_link.proxy());
    QList<ScanBoardMsg> cards;
    connect(&reader, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            [&cards](void*, ScanBoardMsg* set) { cards.append(*set); });
    reader.setDeviceMsg(DeviceInfo(2, 0));
    DeviceBase card;
    card.portName = Port;
    card.portIndex = 1;
    reader.ReadCurrentDeviceOfScanner(card);
    // Waits for the end of the whole read and not for the first card, so that an additional card
    // would be counted in the next check.
    QTRY_VERIFY_WITH_TIMEOUT(!reader.isReading(), Bound);
    QCOMPARE(cards.size(), 1);
    // The reader's field names do not follow the writer's, so match them by value: basePointSpace
    // holds the weight of 9, baseWeight the size of 640, basePower the height of 480 and
    // baseValueAt26 the point spacing of 2.
    QCOMPARE(cards.first().basePointSpace, 9.0f);
    QCOMPARE(cards.first().baseWordAt10, 450u);
    QCOMPARE(cards.first().baseWordAt12, 110u);
    QCOMPARE(cards.first().baseWeight, 640.0f);
    QCOMPARE(cards.first().basePower, 480.0f);
    QCOMPARE(cards.first().baseValueAt26, 2.0f);
}

QTEST_GUILESS_MAIN(TestScannerCardE2e)
#include "tst_scannercard_e2e.moc"
