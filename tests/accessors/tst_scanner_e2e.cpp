// The receiving-card accessor over the real link: the client proxy on a
// thread of its own in this process, HalvServerProvider as a process of
// its own with the rig behind it.

#include "ScannerTestSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "VellEnumDefine.h"

#include <memory>

using namespace ScannerTest;

namespace {

constexpr int Bound = 20000;
constexpr int GainChip = VellEnumDefine::Chip_MBI5036;

} // namespace

// The server, the rig and the proxy thread are set up once for both tests. The write test changes
// card 1 of output 0, while the read test checks the brightness of card 0, so neither depends on
// the other having run.
class TestScannerE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readWalkOverTheLink();
    void writeWithBackupOverTheLink();

private:
    ServerLink::Environment m_env;
    ServerLink::ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
    QByteArray m_gainWords;
};

void TestScannerE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Only the bytes the read test looks at are set: brightness 0xC8, the chip type, and the load
    // width as low byte 0x80 and high byte 0x02, which is 0x0280 or 640.
    QByteArray block(512, '\0');
    block[1] = char(0xC8);
    block[12] = char(GainChip);
    block[23] = char(0x80);
    block[24] = char(0x02);
    m_gainWords = gainWords(GainChip, 30, 60, 90);
    block.replace(141, 8, m_gainWords);
    QByteArray cabinet(28, '\0');
    cabinet.replace(0, 4, "KDCI");
    // A whole number of 3, low byte first, and 0x19 = 25 hundredths make the point spacing 3.25.
    cabinet.replace(6, 3, QByteArray::fromHex("030019"));

    QJsonObject description = rig({blob(0, 0, 0, 0x02000000, block), blob(0, 1, 0, 0x16000000, cabinet)});
    description.insert(QStringLiteral("server"), QJsonObject{{QStringLiteral("enumerateMs"), 20}});
    QVERIFY(m_env.writeRig(QJsonDocument(description).toJson()));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    // As the main program would run it when completions must cross threads.
    QVERIFY(m_link.start());
}

void TestScannerE2e::cleanupTestCase()
{
    // The proxy stops while its server is still there, so it does not see the connection vanish.
    m_link.stop();
    m_server.kill();
}

void TestScannerE2e::readWalkOverTheLink()
{
    ScannerAccessor accessor(m_link.proxy());
    Recorder recorder(&accessor);
    accessor.setDeviceMsg(DeviceInfo(2, 0));
    accessor.ReadCurrentDeviceOfScanner(card(0, 0, 0, true));
    // The read returns before the walk is over, and this wait runs the event loop that delivers
    // the completions.
    QTRY_VERIFY_WITH_TIMEOUT(!accessor.isReading(), Bound);

    QCOMPARE(recorder.texts(), QStringList({"card 0/0", "card 0/1", "card 1/0", "all"}));
    const auto cards = recorder.cards();
    const ScanBoardMsg& first = *cards.at(0);
    QCOMPARE(first.globalBrightness, uint8_t(0xC8));
    QCOMPARE(first.loadWidth, 640u);
    QCOMPARE(QVector<int>({first.redGain, first.greenGain, first.blueGain}), gainsOf(GainChip, m_gainWords));
    QCOMPARE(cards.at(2)->modelId, 0x4509u);
    QCOMPARE(cards.at(2)->basePointSpace, 3.25f);
}

void TestScannerE2e::writeWithBackupOverTheLink()
{
    ScannerAccessor accessor(m_link.proxy());
    Recorder recorder(&accessor);
    accessor.setWriteDeviceList({card(0, 0, 1)});
    // The pair names device 1 as the partner of output 0 of device 0, so a write to card 1 there
    // must reach card 1 of device 1 as well.
    BackInfo pair;
    pair.MSTComName = Port;
    pair.MSTDevice = 0;
    pair.MSTPort = 0;
    pair.SLVComName = Port;
    pair.SLVDevice = 1;
    accessor.setSysBackupInfoList({pair});
    ScanBoardMsg set;
    set.globalBrightness = 0x5A;
    accessor.SendGlobalBrightness(set);

    // The send waits for its completions itself, so the report is already here. One report covers
    // both cards.
    const auto results = recorder.results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QCOMPARE(results.first().flags, QList<int>({ResultOperationFlags::GlobalBrightnessWrittenIndex}));

    // Both cards hold the value: read them back through the walk.
    accessor.setDeviceMsg(DeviceInfo(1, 0));
    for (const int device : {0, 1}) {
        // The recorder lives through both rounds, and without this the second comparison would
        // still see the first card.
        recorder.events.clear();
        accessor.ReadCurrentDeviceOfScanner(card(device, 0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!accessor.isReading(), Bound);
        QCOMPARE(recorder.texts(), QStringList({"card 0/1"}));
        QCOMPARE(recorder.cards().first()->globalBrightness, uint8_t(0x5A));
        // Both cards hold the same brightness, so only the sender index shows which one answered.
        QCOMPARE(int(recorder.cards().first()->device.senderIndex), device);
    }
}

QTEST_GUILESS_MAIN(TestScannerE2e)
#include "tst_scanner_e2e.moc"
