// The sending-card accessor's EDID, source type, mosaic and DVI 4K roads
// against the simulated rig behind the in-process test proxy.

#include "SendCardBench.h"

#include <cmath>

using namespace SendCardTest;

namespace {

// SourceType and MosaicMode sit directly behind the 45-byte DVI 4K block, since 0x02000178 + 45 =
// 0x020001A5. Poking or peeking 47 bytes at DviOf4K therefore covers both registers as well, and
// the DVI 4K tests below depend on that layout.
constexpr quint32 SourceType = 0x020001A5;
constexpr quint32 MosaicMode = 0x020001A6;
constexpr quint32 DviOf4K = 0x02000178;
constexpr quint32 HdEnable = 0x03100109;

// Checks the EDID checksum rule: the 128 bytes of a block, its last byte included, add up to a
// multiple of 256. The bytes go through quint8 because a plain char may be signed. The caller must
// pass an array that reaches first + 128, as at() does not accept an index past the end.
bool blockSumsToZero(const QByteArray& edid, int first)
{
    int sum = 0;
    for (int i = first; i < first + 128; ++i)
        sum += quint8(edid.at(i));
    return sum % 256 == 0;
}

// The fixture with another first detailed timing (both checksums fixed), for
// the other sources of a card.
QByteArray edidWithTiming(int width, int height, int hBlank, int vBlank, int clock)
{
    // The clock counts in units of 10 kHz and is stored low byte first, so 14850 (148.5 MHz,
    // 0x3A02) becomes 02 3A. Width, height and blanking have 12 bits each, so values above 4095
    // would spill out of their bytes.
    QByteArray e = fixtureEdid();
    e[54] = char(clock & 0xFF);
    e[55] = char(clock >> 8);
    e[56] = char(width & 0xFF);
    e[57] = char(hBlank & 0xFF);
    // One byte holds the top four bits of two values, active size in the high nibble and blanking
    // in the low one. For 1280 (0x500) and 370 (0x172) it is 0x51, with 0x00 and 0x72 in the two
    // bytes before it.
    e[58] = char((width >> 8) << 4 | (hBlank >> 8));
    e[59] = char(height & 0xFF);
    e[60] = char(vBlank & 0xFF);
    e[61] = char((height >> 8) << 4 | (vBlank >> 8));
    for (int block : {0, 128}) {
        int sum = 0;
        for (int i = block; i < block + 127; ++i)
            sum += quint8(e.at(i));
        // The checksum is what brings the other 127 bytes up to a multiple of 256: a sum ending in
        // 0x30 gives 0xD0. The outer remainder turns 256 into 0 when the sum is already a
        // multiple.
        e[block + 127] = char((256 - sum % 256) % 256);
    }
    return e;
}

// Keeps the order in which the requests were sent, so a test can compare the sequence of values
// written under one tag and not just the final register content.
QStringList writtenBytes(const QVector<RigRequest>& requests, const QString& tag)
{
    QStringList out;
    for (const RigRequest& r : requests) {
        if (r.tag == tag)
            out << QString::fromLatin1(r.data.toHex());
    }
    return out;
}

} // namespace

// Most tests follow one pattern: prepare the rig's registers, put a SenderDataInfo into the
// accessor, start a road, wait for its report, then compare the report, the order of the request
// tags and the card's content. Qt Test finds the tests by their private slots, and a slot ending
// in _data supplies the rows for the slot of the same name.
class TestSendCardEdid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixtureIsTheTimingOfTheRoad();
    void analysisOfTheFirstTiming_data();
    void analysisOfTheFirstTiming();
    void readGivesResolutionAndRefresh();
    void setEdidPatchesTheTimingOnly_data();
    void setEdidPatchesTheTimingOnly();
    void timingsThatDoNotFitAreRefused_data();
    void timingsThatDoNotFitAreRefused();
    void multipleSourceLayoutWritesTheSourceTypeFirst_data();
    void multipleSourceLayoutWritesTheSourceTypeFirst();
    void mosaicReadFillsBothSources();
    void modeReadWithoutEachSourceReadsOneEdid();
    void otherModeReadsTheDvi4KBlock();
    void setEdidOfEachSourceSendsTheDvi4KBlockFirst();
    void dvi4KBlockBytes_data();
    void dvi4KBlockBytes();
    void failuresEndTheRoad_data();
    void failuresEndTheRoad();

private:
    // Exists from init to cleanup, which run around each data row. The _data functions run before
    // init, so they must not touch it.
    std::unique_ptr<Bench> m_bench;
};

// Each row gets a new bench, so pokes, armed faults and accessor switches such as
// SetIsEachSourceCanSet do not leak into the next row. If start fails, Qt Test skips the test
// body.
void TestSendCardEdid::init()
{
    m_bench = std::make_unique<Bench>();
    QVERIFY(m_bench->start());
}

void TestSendCardEdid::cleanup()
{
    m_bench.reset();
}

void TestSendCardEdid::fixtureIsTheTimingOfTheRoad()
{
    const QByteArray edid = fixtureEdid();
    QCOMPARE(edid.size(), 256);
    // Pins the numbers that the other tests calculate with: clock 0x3A02 = 14850, width 0x780 =
    // 1920 with blanking 0x118 = 280, height 0x438 = 1080 with blanking 0x2D = 45.
    QCOMPARE(edid.mid(54, 8).toHex(), QByteArray("023a801871382d40"));
    QVERIFY(blockSumsToZero(edid, 0));
    QVERIFY(blockSumsToZero(edid, 128));
}

void TestSendCardEdid::analysisOfTheFirstTiming_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("refresh");

    // Refresh is the pixel clock divided by the total size including blanking: 148500000 / ((1920
    // + 280) x (1080 + 45)) = 148500000 / 2475000 = 60.
    QTest::newRow("1920x1080, 148.5 MHz") << fixtureEdid() << true << 1920 << 1080 << 60.0;
    // The high nibbles of bytes 58 and 61 carry bits 8-11.
    QTest::newRow("3840x2160, 297 MHz") << edidWithTiming(3840, 2160, 560, 90, 29700) << true << 3840 << 2160 << 30.0;
    // The blanking of 370 needs the low nibble of byte 58. Losing it would leave 114 and a line
    // total of 1394 in place of 1650, and the refresh would no longer be 60.
    QTest::newRow("blanking above 255") << edidWithTiming(1280, 720, 370, 30, 7425) << true << 1280 << 720 << 60.0;
    // Bytes past the end read as 0: the timing has no total.
    QTest::newRow("58 bytes") << fixtureEdid().left(58) << false << 7 << 8 << 9.0;
    // Clock and totals are both 0 here, so there is nothing to divide by and the analysis has to
    // return false.
    QTest::newRow("all zero") << QByteArray(256, '\0') << false << 7 << 8 << 9.0;
}

// Works on a local accessor without the card, since AnalysisNewValue needs just the stored EDID.
// It turns those bytes into activeWidth, activeHeight and refreshRate.
void TestSendCardEdid::analysisOfTheFirstTiming()
{
    QFETCH(QByteArray, edid);
    QFETCH(bool, ok);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, refresh);

    SendCardAccessor accessor;
    // The values 7, 8 and 9.0 are markers that no valid row produces. The failing rows expect them
    // back, which shows that a refused analysis leaves the earlier resolution and refresh alone.
    SenderDataInfo before;
    before.activeWidth = 7;
    before.activeHeight = 8;
    before.refreshRate = 9.0;
    accessor.setSendCardDataInfo(before);
    accessor.setStoredEDID(edid);
    QCOMPARE(accessor.AnalysisNewValue(), ok);
    const SenderDataInfo after = accessor.SendCardDataInfo();
    QCOMPARE(after.activeWidth, width);
    QCOMPARE(after.activeHeight, height);
    QVERIFY2(std::fabs(after.refreshRate - refresh) < 1e-9, qPrintable(QString::number(after.refreshRate, 'g', 17)));
}

// The plain read road: with neither the multiple-source layout nor the each-source switch set,
// ReadEDIDInfo sends a single request and analyses the reply before it reports.
void TestSendCardEdid::readGivesResolutionAndRefresh()
{
    m_bench->accessor().ReadEDIDInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    // Waiting ends with the first report, so the count is compared after settle: a second report
    // that arrives in the meantime fails the test.
    QCOMPARE(m_bench->reports.count(), 1);
    const Report r = m_bench->reports.last();
    QCOMPARE(r.kind, int(ResultSuccess));
    QCOMPARE(r.comm, int(CommResults::ok));
    QCOMPARE(r.flags, QList<int>{EdidRead});
    QVERIFY(!r.isWrite);

    const SenderDataInfo info = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(info.activeWidth, 1920);
    QCOMPARE(info.activeHeight, 1080);
    QCOMPARE(info.refreshRate, 60.0);
    QCOMPARE(m_bench->accessor().storedEDID(), fixtureEdid());

    // Both 128-byte blocks come in one request. Splitting the read or moving its address would
    // break this test even if the resolution still came out right.
    const QVector<RigRequest> requests = m_bench->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).tag, QStringLiteral("readSenderEDIDSpace"));
    QCOMPARE(requests.at(0).address, 0x08000000u);
    QCOMPARE(requests.at(0).length, 256);
    QCOMPARE(requests.at(0).timeoutMs, 5000);
}

void TestSendCardEdid::setEdidPatchesTheTimingOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QByteArray>("timing"); // bytes 54-61 afterwards

    // 59.94 rounds to 60: the pixel clock stays 14850.
    QTest::newRow("1920x1080 at 59.94") << 1920 << 1080 << 59.94 << QByteArray("023a801871382d40");
    // (1280 + 280) x (720 + 45) x 50 / 10000 = 5967 (truncated).
    QTest::newRow("1280x720 at 50") << 1280 << 720 << 50.0 << QByteArray("4f17001851d02d20");
    // (3840 + 280) x (2160 + 45) x 30 / 10000 = 27253.8. The fraction is dropped, so the clock is
    // 27253 = 0x6A75, stored as 75 6A.
    QTest::newRow("3840x2160 at 30") << 3840 << 2160 << 30.0 << QByteArray("756a0018f1702d80");
    // 4095 is 0xFFF, the widest value that 12 bits hold. The rate 23.6 is rounded to 24 first,
    // then (4095 + 280) x (100 + 45) x 24 / 10000 = 1522.5 is cut to 1522 = 0x05F2.
    QTest::newRow("4095x100 at 24") << 4095 << 100 << 23.6 << QByteArray("f205ff18f1642d00");
}

void TestSendCardEdid::setEdidPatchesTheTimingOnly()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);
    QFETCH(QByteArray, timing);

    SenderDataInfo info;
    info.activeWidth = width;
    info.activeHeight = height;
    info.refreshRate = rate;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetEDID();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    const Report r = m_bench->reports.last();
    QCOMPARE(r.kind, int(ResultSuccess));
    QCOMPARE(r.flags, QList<int>{EdidWritten});
    QVERIFY(r.isWrite);
    // The read has to come before the write: the bytes outside the timing are taken from the
    // card's own EDID, and writing without them would lose the rest of its content.
    QCOMPARE(m_bench->tags(), (QStringList{"readSenderEDIDSpace", "writeSenderEDIDSpace"}));

    const QByteArray written = m_bench->edidBank(0);
    const QByteArray original = fixtureEdid();
    QCOMPARE(written.size(), 256);
    QCOMPARE(written.mid(54, 8).toHex(), timing);
    QVERIFY(blockSumsToZero(written, 0));
    QVERIFY(blockSumsToZero(written, 128));
    // Besides the eight timing bytes just byte 127, the checksum of the first block, may differ.
    // Byte 255 is compared too, because nothing in the second block changes and its checksum must
    // stay as it was.
    for (int i = 0; i < 256; ++i) {
        if ((i >= 54 && i <= 61) || i == 127)
            continue;
        QVERIFY2(written.at(i) == original.at(i), qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }

    // What was written reads back as the new timing.
    m_bench->accessor().ReadEDIDInfo();
    // The second report belongs to the read that has just been started; the first one came from
    // SetEDID.
    QVERIFY(m_bench->waitReports(2));
    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(back.activeWidth, width);
    QCOMPARE(back.activeHeight, height);
    // The tolerance covers rounding the rate to a whole number and cutting the clock. At 4095x100
    // a request for 23.6 reads back as 15220000 / 634375, about 23.99, which is 0.39 away.
    QVERIFY2(std::fabs(back.refreshRate - rate) < 0.5, qPrintable(QString::number(back.refreshRate)));
}

void TestSendCardEdid::timingsThatDoNotFitAreRefused_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");

    // 4096 is 0x1000 and needs a thirteenth bit, one more than the timing has room for. The height
    // row tests the same limit for the other field.
    QTest::newRow("width 4096") << 4096 << 1080 << 60.0;
    QTest::newRow("height 4096") << 1920 << 4096 << 60.0;
    QTest::newRow("width 0") << 0 << 1080 << 60.0;
    QTest::newRow("negative height") << 1920 << -1 << 60.0;
    // Rates are rounded to whole numbers before use, so 0.4 becomes 0 and would give a pixel clock
    // of 0.
    QTest::newRow("refresh rounds to 0") << 1920 << 1080 << 0.4;
    QTest::newRow("not a number") << 1920 << 1080 << std::nan("");
    // (4000 + 280) x (4000 + 45) x 60 / 10000 = 103875: above 655.35 MHz.
    QTest::newRow("pixel clock too high") << 4000 << 4000 << 60.0;
}

// A refusal still ends in one report, flagged as an EDID write with a parse failure, although just
// the read went out. Callers waiting for the end of SetEDID therefore get an answer for an
// impossible timing as well.
void TestSendCardEdid::timingsThatDoNotFitAreRefused()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);

    SenderDataInfo info;
    info.activeWidth = width;
    info.activeHeight = height;
    info.refreshRate = rate;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetEDID();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    const Report r = m_bench->reports.last();
    QCOMPARE(r.kind, int(ResultParseFailed));
    QCOMPARE(r.flags, QList<int>{EdidWritten});
    QVERIFY(r.isWrite);
    // The card's EDID is read, and nothing is written.
    QCOMPARE(m_bench->tags(), QStringList{"readSenderEDIDSpace"});
    QCOMPARE(m_bench->edidBank(0), fixtureEdid());

    // The same refusal without the card: the stored EDID stays as it was.
    SendCardAccessor offline;
    offline.setSendCardDataInfo(info);
    offline.setStoredEDID(fixtureEdid());
    // ReplaceNewValue is the step that patches the stored EDID from the data info, the reverse of
    // AnalysisNewValue. It must check all values before it changes a byte, or a refusal would
    // leave a half-patched EDID behind.
    QVERIFY(!offline.ReplaceNewValue());
    QCOMPARE(offline.storedEDID(), fixtureEdid());
}

void TestSendCardEdid::multipleSourceLayoutWritesTheSourceTypeFirst_data()
{
    QTest::addColumn<bool>("hdEnableSupported");
    QTest::addColumn<QStringList>("tags");

    // The HD enable write comes last and depends on hdEnableSupported alone. In the other row the
    // mode 5 set below must not reach the card.
    QTest::newRow("HD enable supported")
        << true << QStringList{"writesenderSourceType", "readSenderEDIDSpace", "writeSenderEDIDSpace", "m_writeHDEnable"};
    QTest::newRow("HD enable not supported")
        << false << QStringList{"writesenderSourceType", "readSenderEDIDSpace", "writeSenderEDIDSpace"};
}

// The rig keeps a separate EDID for each source type value. The source type register has to be
// written first, since it decides which of them the following read and write work on.
void TestSendCardEdid::multipleSourceLayoutWritesTheSourceTypeFirst()
{
    QFETCH(bool, hdEnableSupported);
    QFETCH(QStringList, tags);

    SenderDataInfo info;
    info.activeWidth = 1280;
    info.activeHeight = 720;
    info.refreshRate = 50.0;
    info.edidSourceType = 0x10;
    info.hdEnableSupported = hdEnableSupported;
    info.hdEnableMode = 5;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetIsMutiplySourceLayout(true);
    m_bench->accessor().SetEDID();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{EdidWritten});

    QCOMPARE(m_bench->tags(), tags);
    QCOMPARE(m_bench->peek(SourceType, 1).toHex(), QByteArray("10"));
    QCOMPARE(m_bench->peek(HdEnable, 1).toHex(), QByteArray(hdEnableSupported ? "05" : "00"));
    // Only the EDID of the chosen source changed.
    QCOMPARE(m_bench->edidBank(0x10).mid(54, 8).toHex(), QByteArray("4f17001851d02d20"));
    // Source 0 would be the one changed if the EDID requests went out before the source type.
    QCOMPARE(m_bench->edidBank(0), fixtureEdid());
}

// Mosaic mode 0xA8 makes the read visit two sources in turn: write the source type, read the EDID,
// then the same again for the second source, with one report at the end.
void TestSendCardEdid::mosaicReadFillsBothSources()
{
    QVERIFY(m_bench->poke(MosaicMode, QByteArray(1, '\xA8')));
    // The two sources get different timings, so swapped sizes or one EDID read twice would show in
    // sourceSizes.
    QVERIFY(m_bench->setEdidBank(0x21, edidWithTiming(1280, 720, 370, 30, 7425)));
    QVERIFY(m_bench->setEdidBank(0x22, edidWithTiming(3840, 2160, 560, 90, 29700)));
    SenderDataInfo info;
    info.edidSourceType = 0x20;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetIsEachSourceCanSet(true);
    m_bench->accessor().ReadEDIDInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{EdidRead});

    QCOMPARE(m_bench->tags(), (QStringList{"m_Read4KMode", "writesenderSourceType", "readSenderEDIDSpace",
                                           "writesenderSourceType", "readSenderEDIDSpace"}));
    // The source numbers 1 and 2 go into the low digit of the configured type 0x20. The same
    // numbers are the keys of sourceSizes.
    QCOMPARE(writtenBytes(m_bench->requests(), "writesenderSourceType"), (QStringList{"21", "22"}));
    // The register is left on the source visited last and does not return to 0x20.
    QCOMPARE(m_bench->peek(SourceType, 1).toHex(), QByteArray("22"));
    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    // 0xA8 must be taken as an unsigned byte; as a signed one it would be -88.
    QCOMPARE(back.mosaicMode, 0xA8);
    const QMap<int, QSize> sizes{{1, QSize(1280, 720)}, {2, QSize(3840, 2160)}};
    QCOMPARE(back.sourceSizes, sizes);
}

// Same mosaic mode, but without SetIsEachSourceCanSet. The road stops after the first source,
// 0x21, and sourceSizes stays empty because it is filled just when each source can be set.
void TestSendCardEdid::modeReadWithoutEachSourceReadsOneEdid()
{
    QVERIFY(m_bench->poke(MosaicMode, QByteArray(1, '\xA8')));
    SenderDataInfo info;
    info.edidSourceType = 0x20;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().Read4KMode();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().flags, QList<int>{EdidRead});
    QCOMPARE(m_bench->tags(), (QStringList{"m_Read4KMode", "writesenderSourceType", "readSenderEDIDSpace"}));
    QCOMPARE(m_bench->peek(SourceType, 1).toHex(), QByteArray("21"));
    QVERIFY(m_bench->accessor().SendCardDataInfo().sourceSizes.isEmpty());
}

void TestSendCardEdid::otherModeReadsTheDvi4KBlock()
{
    // Totals 3840 x 2160, four areas, refresh 60 in each, layout byte 2.
    const QByteArray block = QByteArray::fromHex("000F7008"
                                                 "00000000800738043C00"
                                                 "80070000800738043C00"
                                                 "00003804800738043C00"
                                                 "80073804800738043C00"
                                                 "02"
                                                 // source type and mosaic mode
                                                 "0000");
    // 4 bytes of totals, four areas of 10 bytes (x, y, width, height, refresh, each two bytes with
    // the low one first) and one layout byte make 45. The last two bytes set the mosaic mode to 0,
    // which leads to this road.
    QCOMPARE(block.size(), 47);
    QVERIFY(m_bench->poke(DviOf4K, block));
    m_bench->accessor().SetIsEachSourceCanSet(true);
    m_bench->accessor().ReadEDIDInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{EdidRead});
    // No EDID is requested here: in this mode the report follows directly after the DVI 4K block.
    QCOMPARE(m_bench->tags(), (QStringList{"m_Read4KMode", "m_ReadDviOf4KInfo"}));

    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(back.totalWidth4K, 3840);
    QCOMPARE(back.totalHeight4K, 2160);
    const QList<QRect> rects{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(0, 1080, 1920, 1080),
                             QRect(1920, 1080, 1920, 1080)};
    QCOMPARE(back.sourceRects, rects);
    QCOMPARE(int(back.layout4K), 2);
    QCOMPARE(back.mosaicMode, 0);
}

// With both switches on, the DVI 4K block goes out between the source type and the EDID. All four
// requests share a single report.
void TestSendCardEdid::setEdidOfEachSourceSendsTheDvi4KBlockFirst()
{
    SenderDataInfo info;
    info.activeWidth = 1280;
    info.activeHeight = 720;
    info.refreshRate = 50.0;
    info.edidSourceType = 0x30;
    info.totalWidth4K = 3840;
    info.totalHeight4K = 1080;
    // A default QRect has position 0 and size 0, so the two unused areas are sent as zeros. They
    // still have to be in the list, as the block writer wants exactly four. Their refresh bytes
    // are filled all the same, hence 32 00 (50) in each area.
    info.sourceRects = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(), QRect()};
    info.layout4K = 1;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetIsMutiplySourceLayout(true);
    m_bench->accessor().SetIsEachSourceCanSet(true);
    m_bench->accessor().SetEDID();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{EdidWritten});
    QCOMPARE(m_bench->tags(), (QStringList{"writesenderSourceType", "WriteDviOf4KInfo", "readSenderEDIDSpace",
                                           "writeSenderEDIDSpace"}));
    // The 45-byte block, then the last two bytes of the 47-byte register,
    // which are the source-type and mosaic registers: they keep the source
    // just chosen and the mode.
    QCOMPARE(m_bench->peek(DviOf4K, 47).toHex(), QByteArray("000f3804"
                                                            "00000000800738043200"
                                                            "80070000800738043200"
                                                            "00000000000000003200"
                                                            "00000000000000003200"
                                                            "01"
                                                            "3000"));
    QCOMPARE(m_bench->peek(SourceType, 1).toHex(), QByteArray("30"));
    QCOMPARE(m_bench->edidBank(0x30).mid(54, 8).toHex(), QByteArray("4f17001851d02d20"));
    QCOMPARE(m_bench->edidBank(0), fixtureEdid());
}

void TestSendCardEdid::dvi4KBlockBytes_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QByteArray>("bytes");

    // The last area has a different value in each field and in most bytes, so swapped fields or a
    // wrong byte order cannot go unnoticed.
    const QList<QRect> four{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(0, 1080, 1920, 1080),
                            QRect(0x1234, 0x5678, 0x10, 0x20)};
    // The refresh is cut here, not rounded: 59.94 becomes 59 = 0x3B, while the EDID timing above
    // rounds the same rate to 60.
    QTest::newRow("four areas")
        << four << 59.94
        << QByteArray("000f7008"
                      "00000000800738043b00"
                      "80070000800738043b00"
                      "00003804800738043b00"
                      "34127856100020003b00"
                      "07");
    // Without exactly four areas every area is zero; the refresh stays.
    QTest::newRow("three areas") << four.mid(0, 3) << 120.7
                                 << QByteArray("000f7008"
                                               "00000000000000007800"
                                               "00000000000000007800"
                                               "00000000000000007800"
                                               "00000000000000007800"
                                               "07");
    // The totals and the layout byte are written even when there are no areas, and the block keeps
    // its length.
    QTest::newRow("no areas, no refresh") << QList<QRect>() << 0.0
                                          << QByteArray("000f7008"
                                                        "00000000000000000000"
                                                        "00000000000000000000"
                                                        "00000000000000000000"
                                                        "00000000000000000000"
                                                        "07");
}

void TestSendCardEdid::dvi4KBlockBytes()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(double, rate);
    QFETCH(QByteArray, bytes);

    SenderDataInfo info;
    info.totalWidth4K = 3840;
    info.totalHeight4K = 2160;
    info.sourceRects = rects;
    info.refreshRate = rate;
    info.layout4K = 7;
    SendCardAccessor accessor;
    accessor.setSendCardDataInfo(info);
    // The buffer starts with old content to show that From4KInfoToBytes replaces it. Appending
    // would give 54 bytes.
    QByteArray out("left over");
    accessor.From4KInfoToBytes(&out);
    QCOMPARE(out.size(), 45);
    QCOMPARE(out.toHex(), bytes);
}

void TestSendCardEdid::failuresEndTheRoad_data()
{
    QTest::addColumn<QByteArray>("fault"); // empty: the link refuses every send
    QTest::addColumn<bool>("set");         // SetEDID, else ReadEDIDInfo
    QTest::addColumn<bool>("mosaic");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("isWrite");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("tags");

    // A fault bound to the target, not to a tag, so whichever request comes first gets no answer.
    const QByteArray silent = R"({"kind":"dead","select":{"target":"net/10.0.0.7,3|0|sender"}})";
    // The refusal happens before a request reaches the rig, so the tag list is empty. It shows up
    // as a package result, with the communication result still ok.
    QTest::newRow("read refused") << QByteArray() << false << false << int(EdidRead) << false
                                  << int(ResultPackageFailed) << int(CommResults::ok)
                                  << int(PackageResults::sendError) << QStringList();
    QTest::newRow("write refused") << QByteArray() << true << false << int(EdidWritten) << true
                                   << int(ResultPackageFailed) << int(CommResults::ok)
                                   << int(PackageResults::sendError) << QStringList();
    QTest::newRow("silent card, read") << silent << false << false << int(EdidRead) << false
                                       << int(ResultCommFailed) << int(CommResults::timeout)
                                       << int(PackageResults::ok) << QStringList{"readSenderEDIDSpace"};
    // The request that times out is the read, yet the report carries the write flag: flag and
    // direction follow the road that was started, not the step that failed.
    QTest::newRow("silent card, write: nothing written")
        << silent << true << false << int(EdidWritten) << true << int(ResultCommFailed) << int(CommResults::timeout)
        << int(PackageResults::ok) << QStringList{"readSenderEDIDSpace"};
    QTest::newRow("short EDID") << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readSenderEDIDSpace"}})")
                                << false << false << int(EdidRead) << false << int(ResultParseFailed)
                                << int(CommResults::ok) << int(PackageResults::ok)
                                << QStringList{"readSenderEDIDSpace"};
    QTest::newRow("EDID write not acknowledged")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"writeSenderEDIDSpace"}})") << true << false
        << int(EdidWritten) << true << int(ResultAckFailed) << int(CommResults::ok) << int(PackageResults::ok)
        << QStringList{"readSenderEDIDSpace", "writeSenderEDIDSpace"};
    // The fault hits the second source type write. The first source has been read by then, but the
    // road ends without a second EDID read and reports a failed read, not a partial success.
    QTest::newRow("mosaic: second source fails")
        << QByteArray(R"({"kind":"reply","ack":3,"nth":2,"select":{"tag":"writesenderSourceType"}})") << false
        << true << int(EdidRead) << false << int(ResultAckFailed) << int(CommResults::ok) << int(PackageResults::ok)
        << QStringList{"m_Read4KMode", "writesenderSourceType", "readSenderEDIDSpace", "writesenderSourceType"};
}

void TestSendCardEdid::failuresEndTheRoad()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, set);
    QFETCH(bool, mosaic);
    QFETCH(int, flag);
    QFETCH(bool, isWrite);
    QFETCH(int, kind);
    QFETCH(int, comm);
    QFETCH(int, result);
    QFETCH(QStringList, tags);

    // The fault must be in place before the road starts. An empty one means that the proxy is
    // unregistered, so that sending itself fails.
    if (fault.isEmpty())
        QVERIFY(m_bench->proxy().UnRegister());
    else
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    SenderDataInfo info;
    info.activeWidth = 1280;
    info.activeHeight = 720;
    info.refreshRate = 50.0;
    m_bench->accessor().setSendCardDataInfo(info);
    if (mosaic) {
        QVERIFY(m_bench->poke(MosaicMode, QByteArray(1, '\xA8')));
        m_bench->accessor().SetIsEachSourceCanSet(true);
    }
    if (set)
        m_bench->accessor().SetEDID();
    else
        m_bench->accessor().ReadEDIDInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    const Report r = m_bench->reports.last();
    QCOMPARE(r.flags, QList<int>{flag});
    QCOMPARE(r.isWrite, isWrite);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.comm, comm);
    QCOMPARE(r.result, result);
    QCOMPARE(m_bench->tags(), tags);
    // Holds in each row, including the one where the EDID write is answered with a failure: the
    // bank still has the fixture.
    QCOMPARE(m_bench->edidBank(0), fixtureEdid());
}

// A guiless main gives the event loop that the waits need without a display. QSize and QRect
// belong to QtCore, so they do not need one either.
QTEST_GUILESS_MAIN(TestSendCardEdid)
#include "tst_sendcard_edid.moc"
