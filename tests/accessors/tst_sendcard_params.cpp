// The sending-card accessor's video adjustment, source selection, base
// information, scaling, offsets, mirror and flip, mapping and saving against
// the simulated rig behind the in-process test proxy.

#include "SendCardBench.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace SendCardTest;

namespace {

// The block from 0x02200000 has no gaps: one byte of scaling mode, four of screen offset, eight of
// input cut and eight of window. HdEnable lies outside the base information and takes a request of
// its own.
constexpr quint32 Contrast = 0x13050002;
constexpr quint32 BaseInfo = 0x02000000;
constexpr quint32 McuInfo = 0x04000000;
constexpr quint32 HdEnable = 0x03100109;
constexpr quint32 ScreenOffset = 0x02200001;
constexpr quint32 ScalingMode = 0x02200000;
constexpr quint32 InputCut = 0x02200005;
constexpr quint32 Window = 0x0220000D;
constexpr quint32 Mirror1to3 = 0x0200003A;
constexpr quint32 Mirror4to6 = 0x02000087;
constexpr quint32 FrontMapping = 0x19000000;

// Puts a request into one line as tag, card, address and data, for example "m_Set_AudioControl
// 0@0200000b:01". The address is padded to eight lower-case hex digits, and an empty tag leaves a
// leading space. The arg calls have to stay in the order of the markers, since each one fills the
// lowest marker left.
QStringList dataOf(const QVector<RigRequest>& requests)
{
    QStringList out;
    for (const RigRequest& r : requests)
        out << QStringLiteral("%1 %2@%3:%4")
                   .arg(r.tag)
                   .arg(r.desAddr)
                   .arg(r.address, 8, 16, QLatin1Char('0'))
                   .arg(QString::fromLatin1(r.data.toHex()));
    return out;
}

// An empty array counts as success because 0 bytes written equals size 0, which the empty mapping
// file relies on. The file is closed when the function returns, so the accessor reads the complete
// content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes start 7, 38, 69. As 31 is odd, 256 consecutive bytes contain each value once, so data
// shifted by less than 256 bytes or cut short does not compare equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xFF);
    return bytes;
}

} // namespace

// A road here is a chain of requests that ends in one report, and most rows check where the chain
// stops when one step fails. The request tags show how far it got, the report shows which failure
// it passed on. Two exceptions are covered as well: mirror reads and writes end in a signal when
// they succeed, and the screen offset gives no report at all.
class TestSendCardParams : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void videoAdjustmentReadsBackWhatWasWritten_data();
    void videoAdjustmentReadsBackWhatWasWritten();
    void sourceSelection_data();
    void sourceSelection();
    void audioControl();
    void baseInformation_data();
    void baseInformation();
    void mcuVersion();
    void failedInformationReadReportsItsOwnFlag_data();
    void failedInformationReadReportsItsOwnFlag();
    void scalingReportsOnceAfterTheLastWrite_data();
    void scalingReportsOnceAfterTheLastWrite();
    void scalingReadChain_data();
    void scalingReadChain();
    void dviOffsets_data();
    void dviOffsets();
    void videoScreenOffset();
    void mirrorRead_data();
    void mirrorRead();
    void mirrorWrite_data();
    void mirrorWrite();
    void mappingIsWrittenAndSolidified_data();
    void mappingIsWrittenAndSolidified();
    void mappingFilesThatCannotBeSentAreRefused_data();
    void mappingFilesThatCannotBeSentAreRefused();
    void saveParameter_data();
    void saveParameter();

private:
    // Created in init and destroyed in cleanup for each row. It is null while the _data functions
    // run, so rows can hold plain values but nothing taken from the bench.
    std::unique_ptr<Bench> m_bench;
};

void TestSendCardParams::init()
{
    // A new bench per row also means empty report and request lists, which is why the tests can
    // compare absolute counts.
    m_bench = std::make_unique<Bench>();
    QVERIFY(m_bench->start());
}

void TestSendCardParams::cleanup()
{
    m_bench.reset();
}

void TestSendCardParams::videoAdjustmentReadsBackWhatWasWritten_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("hue");
    QTest::addColumn<QByteArray>("registers"); // 0x13050002 to 0x13050006

    // Contrast and saturation are signed bytes, -123 = 0x85 and 16 = 0x10. Hue takes two bytes
    // with the low one first, 34 12. The 22 in second place is not written; it is left from the
    // poke.
    QTest::newRow("-123, 16, 0x1234") << -123 << 16 << 0x1234 << QByteArray("8522103412");
    // The ends of the ranges: signed for contrast and saturation, unsigned for hue, where 0xFFFF
    // must read back as 65535 and not as -1.
    QTest::newRow("extremes") << 127 << -128 << 0xFFFF << QByteArray("7f2280ffff");
    QTest::newRow("zero") << 0 << 0 << 0 << QByteArray("0022000000");
}

void TestSendCardParams::videoAdjustmentReadsBackWhatWasWritten()
{
    QFETCH(int, contrast);
    QFETCH(int, saturation);
    QFETCH(int, hue);
    QFETCH(QByteArray, registers);

    // Whatever the registers held before.
    QVERIFY(m_bench->poke(Contrast, QByteArray::fromHex("11223344556677")));
    SenderDataInfo info;
    info.contrast = contrast;
    info.saturation = saturation;
    info.hue = hue;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetContrast();
    m_bench->accessor().SetSaturation();
    m_bench->accessor().SetHue();
    // The three setters are called without waiting in between. Their reports still have to come in
    // the order of the calls, which the list of flags below checks.
    QVERIFY(m_bench->waitReports(3));
    // 0x13050003 lies between the written registers and keeps its byte.
    QCOMPARE(m_bench->peek(Contrast, 5).toHex(), registers);

    // Clearing the data info first makes sure that the values compared at the end come from the
    // card and are not the ones set above.
    m_bench->accessor().setSendCardDataInfo(SenderDataInfo());
    m_bench->accessor().ReadAllParameter();
    QVERIFY(m_bench->waitReports(4));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 4);
    QList<QList<int>> flags;
    for (const Report& r : m_bench->reports.all) {
        QCOMPARE(r.kind, int(ResultSuccess));
        flags << r.flags;
    }
    QCOMPARE(flags, (QList<QList<int>>{{ContrastSet}, {SaturationSet}, {HueSet}, {DeviceInfoRead}}));
    QVERIFY(m_bench->reports.all.at(2).isWrite && !m_bench->reports.last().isWrite);

    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(back.contrast, contrast);
    QCOMPARE(back.saturation, saturation);
    QCOMPARE(back.hue, hue);
    const QVector<RigRequest> requests = m_bench->requests();
    QCOMPARE(requests.last().tag, QStringLiteral("Read_VideoAllData"));
    QCOMPARE(requests.last().address, Contrast);
    // One read starting at the contrast register brings all three values, in place of one request
    // per value.
    QCOMPARE(requests.last().length, 32);
}

// The chain is mode, select, then a fresh read of the EDID, because the new source may have
// another timing. A failed step drops everything after it.
void TestSendCardParams::sourceSelection_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("all good") << QByteArray() << int(ResultSuccess)
                              << QStringList{"m_writeDviMode", "m_writeDviSelect", "readSenderEDIDSpace"};
    QTest::newRow("select write fails")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"m_writeDviSelect"}})") << int(ResultAckFailed)
        << QStringList{"m_writeDviMode", "m_writeDviSelect"};
    QTest::newRow("mode write fails")
        << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":"m_writeDviMode"}})")
        << int(ResultCommFailed) << QStringList{"m_writeDviMode"};
}

// SetSourceType covers the whole chain with one report, flagged as a write even though its last
// request is a read.
void TestSendCardParams::sourceSelection()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, tags);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    SenderDataInfo info;
    info.dviMode = 0x40;
    info.dviSelectMode = 0x5A;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetSourceType();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    QCOMPARE(m_bench->reports.last().flags, QList<int>{SourceTypeSet});
    QVERIFY(m_bench->reports.last().isWrite);
    QCOMPARE(m_bench->tags(), tags);
    if (kind == ResultSuccess) {
        // The two registers are neighbours, 0x22 for the mode and 0x23 for the selection, so one
        // peek checks both writes.
        QCOMPARE(m_bench->peek(BaseInfo + 0x22, 2).toHex(), QByteArray("405a"));
        // The width was not set by the test. It can be 1920 just because the EDID was read and
        // analysed at the end of the chain.
        QCOMPARE(m_bench->accessor().SendCardDataInfo().activeWidth, 1920);
    }
}

// Writes one byte at 0x0200000B, which is offset 0x0B of the base information. The base
// information test reads the mode back from the same place.
void TestSendCardParams::audioControl()
{
    SenderDataInfo info;
    info.audioControlMode = 1;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetAudioControlMode();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{AudioControlSet});
    QCOMPARE(dataOf(m_bench->requests()), QStringList{"m_Set_AudioControl 0@0200000b:01"});
}

void TestSendCardParams::baseInformation_data()
{
    QTest::addColumn<bool>("readVideoOffset");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");

    QTest::newRow("without the screen offset")
        << false << QStringList{"ControllerBaseInfo", "m_readHDEnable"} << 0x10 << 0x20;
    // With readVideoOffset set, a third request reads the screen offset register, and its values
    // replace the offsets found in the base information. The two places hold different numbers so
    // that the source of the result is clear.
    QTest::newRow("with the screen offset")
        << true << QStringList{"ControllerBaseInfo", "m_readHDEnable", "m_read0220DviOffset"} << 0x1234 << 0xFFFE;
}

// Fills the places in the base information that the parser uses, with a different value in each,
// so a field taken from a wrong offset fails its own comparison.
void TestSendCardParams::baseInformation()
{
    QFETCH(bool, readVideoOffset);
    QFETCH(QStringList, tags);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);

    QVERIFY(m_bench->poke(BaseInfo + 0x0B, QByteArray::fromHex("01")));
    QVERIFY(m_bench->poke(BaseInfo + 0x22, QByteArray::fromHex("405a")));
    // Two 16-bit offsets, low byte first: X = 0x0010 and Y = 0x0020.
    QVERIFY(m_bench->poke(BaseInfo + 0x28, QByteArray::fromHex("10002000")));
    // Starting at 0x46, the bytes are width 0x0780 = 1920, height 0x0438 = 1080, two zeros, A5 at
    // 0x4C, two zeros and A6 at 0x4F, the source type.
    QVERIFY(m_bench->poke(BaseInfo + 0x46, QByteArray::fromHex("800738040000a50000a6")));
    QVERIFY(m_bench->poke(HdEnable, QByteArray::fromHex("05")));
    // FE FF comes back as 65534, not as -2: the screen offset is read without a sign.
    QVERIFY(m_bench->poke(ScreenOffset, QByteArray::fromHex("3412feff")));
    SenderDataInfo info;
    info.readVideoOffset = readVideoOffset;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().ReadSourceInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
    QVERIFY(!m_bench->reports.last().isWrite);
    QCOMPARE(m_bench->tags(), tags);

    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(int(back.audioControlMode), 1);
    QCOMPARE(int(back.dviMode), 0x40);
    QCOMPARE(int(back.dviSelectMode), 0x5A);
    QCOMPARE(back.activeWidth, 1920);
    QCOMPARE(back.activeHeight, 1080);
    QCOMPARE(int(back.baseInfoByte4C), 0xA5);
    QCOMPARE(int(back.edidSourceType), 0xA6);
    QCOMPARE(int(back.hdEnableMode), 5);
    QCOMPARE(back.dviOffsetX, offsetX);
    QCOMPARE(back.dviOffsetY, offsetY);
}

void TestSendCardParams::mcuVersion()
{
    // The version comes from the last four bytes, 01 02 0A 10. Each is printed in hex without a
    // leading zero, so 0x0A shows as "a" and 0x10 as "10", not 16. The FF bytes in front must not
    // appear in the text.
    QVERIFY(m_bench->poke(McuInfo, QByteArray::fromHex("ffffffff01020a10")));
    QVERIFY(m_bench->poke(HdEnable, QByteArray::fromHex("07")));
    m_bench->accessor().ReadMcuEdition();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
    // The HD enable register is read after the version too, so the single report arrives when both
    // values are in place.
    QCOMPARE(m_bench->tags(), (QStringList{"McuProgramInfo", "m_readHDEnable"}));
    QCOMPARE(m_bench->accessor().SendCardDataInfo().mcuVersion, QStringLiteral("1.2.a.10"));
    QCOMPARE(int(m_bench->accessor().SendCardDataInfo().hdEnableMode), 7);
}

// These rows break the two requests behind ReadSendBaseInfo in turn. A failure of the first means
// the second is not sent.
void TestSendCardParams::failedInformationReadReportsItsOwnFlag_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("base information not acknowledged")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"ControllerBaseInfo"}})") << int(ResultAckFailed)
        << QStringList{"ControllerBaseInfo"};
    QTest::newRow("base information short") << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"ControllerBaseInfo"}})")
                                            << int(ResultParseFailed) << QStringList{"ControllerBaseInfo"};
    // The base information has been read successfully at this point, but the road still counts as
    // failed because the HD enable read belongs to it.
    QTest::newRow("HD enable silent")
        << QByteArray(R"({"kind":"reply","comm":5,"select":{"tag":"m_readHDEnable"}})")
        << int(ResultCommFailed) << QStringList{"ControllerBaseInfo", "m_readHDEnable"};
}

void TestSendCardParams::failedInformationReadReportsItsOwnFlag()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, tags);

    QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    m_bench->accessor().ReadSendBaseInfo();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    // The flag is the one a successful read would carry, so a listener recognises the failed road
    // by the same flag and tells the cases apart by kind.
    QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
    QVERIFY(!m_bench->reports.last().isWrite);
    QCOMPARE(m_bench->tags(), tags);
}

// The mode is written first, and without it neither rectangle is sent. The two rectangles do not
// depend on each other: when one fails, the other still goes out, and the report waits for both.
void TestSendCardParams::scalingReportsOnceAfterTheLastWrite_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tags");

    const QStringList all{"Videoscalingmode", "Videoinputcut", "Videowindowrect"};
    QTest::newRow("all good") << QByteArray() << int(ResultSuccess) << all;
    QTest::newRow("input cut fails")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"Videoinputcut"}})") << int(ResultAckFailed) << all;
    QTest::newRow("window fails")
        << QByteArray(R"({"kind":"reply","pack":245,"select":{"tag":"Videowindowrect"}})")
        << int(ResultPackageFailed) << all;
    // The rig wants addresses as decimal numbers in JSON: 35651589 is InputCut (0x02200005) and
    // 35651597 is Window (0x0220000D). Both writes fail, yet there must be one report, not two.
    QTest::newRow("both fail: the first failure") << QByteArray(R"({"kind":"reply","ack":2,"select":{"addr":[35651589,35651597]}})")
                                                  << int(ResultAckFailed) << all;
    QTest::newRow("scaling mode fails: no rectangles")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"Videoscalingmode"}})") << int(ResultAckFailed)
        << QStringList{"Videoscalingmode"};
}

// The count after settle matters most here. A report sent when the first rectangle fails, followed
// by another for the second, would make two.
void TestSendCardParams::scalingReportsOnceAfterTheLastWrite()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, tags);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    SenderDataInfo info;
    info.scalingMode = 1;
    info.inputCutX = 1;
    info.inputCutY = 2;
    info.inputCutWidth = 1920;
    info.inputCutHeight = 1080;
    info.windowX = 0x10;
    info.windowY = 0x20;
    info.windowWidth = 0x300;
    info.windowHeight = 0x400;
    m_bench->accessor().setSendCardDataInfo(info);
    m_bench->accessor().SetIntercept();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    QCOMPARE(m_bench->reports.last().flags, QList<int>{ScalingWritten});
    QVERIFY(m_bench->reports.last().isWrite);
    QCOMPARE(m_bench->tags(), tags);
    if (kind == ResultSuccess) {
        QCOMPARE(m_bench->peek(ScalingMode, 1).toHex(), QByteArray("01"));
        // On the card the size comes before the position: 80 07 and 38 04 are 1920 x 1080, then X
        // = 1 and Y = 2. The window uses the same order.
        QCOMPARE(m_bench->peek(InputCut, 8).toHex(), QByteArray("8007380401000200"));
        QCOMPARE(m_bench->peek(Window, 8).toHex(), QByteArray("0003000410002000"));
    }
}

// Reading goes one step at a time, each request following the reply before it, and the colour
// values are an optional last step.
void TestSendCardParams::scalingReadChain_data()
{
    QTest::addColumn<bool>("adjustColor");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("scaling only") << false
                                  << QStringList{"readVideoscalingmode", "readVideoinputcut", "readVideowindowrect"};
    QTest::newRow("with the colour adjustment")
        << true << QStringList{"readVideoscalingmode", "readVideoinputcut", "readVideowindowrect", "Read_VideoAllData"};
}

void TestSendCardParams::scalingReadChain()
{
    QFETCH(bool, adjustColor);
    QFETCH(QStringList, tags);

    QVERIFY(m_bench->poke(ScalingMode, QByteArray::fromHex("02")));
    // One poke fills both rectangles, because the eight bytes of the input cut end right where the
    // window starts.
    QVERIFY(m_bench->poke(InputCut, QByteArray::fromHex("8007380401000200" "0003000410002000")));
    QVERIFY(m_bench->poke(Contrast, QByteArray::fromHex("8500103412")));
    m_bench->accessor().SetIsAdjustColorParam(adjustColor);
    m_bench->accessor().ReadEnableIntercept();
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
    QCOMPARE(m_bench->tags(), tags);

    const SenderDataInfo back = m_bench->accessor().SendCardDataInfo();
    QCOMPARE(int(back.scalingMode), 2);
    // QRect serves here just to compare four numbers at once. The card has width and height first,
    // so mixed-up fields would show.
    QCOMPARE(QRect(back.inputCutX, back.inputCutY, back.inputCutWidth, back.inputCutHeight), QRect(1, 2, 1920, 1080));
    QCOMPARE(QRect(back.windowX, back.windowY, back.windowWidth, back.windowHeight), QRect(0x10, 0x20, 0x300, 0x400));
    // Without the colour step the poked register is not read, and contrast and hue keep their
    // default of 0 even though the card holds -123 and 0x1234.
    QCOMPARE(back.contrast, adjustColor ? -123 : 0);
    QCOMPARE(back.hue, adjustColor ? 0x1234 : 0);
}

void TestSendCardParams::dviOffsets_data()
{
    QTest::addColumn<bool>("y");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("request");

    // Offsets are written as 16-bit values with the low byte first, negative ones in two's
    // complement: -2 is 0xFFFE and is sent as FE FF. In the next row, 300 = 0x012C is sent as 2C
    // 01.
    QTest::newRow("X -2") << false << -2 << QByteArray() << int(ResultSuccess)
                          << QStringLiteral("m_writeDviOffsetX 1@02000028:feff");
    QTest::newRow("Y 300") << true << 300 << QByteArray() << int(ResultSuccess)
                           << QStringLiteral("m_writeDviOffsetY 1@0200002a:2c01");
    // The fault has no selection, as there is a single request for it to hit.
    QTest::newRow("X not acknowledged") << false << 5 << QByteArray(R"({"kind":"reply","ack":3})")
                                        << int(ResultAckFailed) << QStringLiteral("m_writeDviOffsetX 1@02000028:0500");
}

void TestSendCardParams::dviOffsets()
{
    QFETCH(bool, y);
    QFETCH(int, offset);
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QString, request);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    // The device argument counts, not the target device; the flag changes nothing.
    if (y)
        m_bench->accessor().SetDviOffsetY(device(1), offset, false);
    else
        m_bench->accessor().SetDviOffsetX(device(1), offset, true);
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    // X and Y have flags of their own, so a caller that sets both can match each report to its
    // write.
    QCOMPARE(m_bench->reports.last().flags, QList<int>{y ? DviOffsetYWritten : DviOffsetXWritten});
    QVERIFY(m_bench->reports.last().isWrite);
    QCOMPARE(dataOf(m_bench->requests()), QStringList{request});
}

// This write does not produce a report, even when it succeeds, so the test waits for the request
// itself. The expected line begins with a space because the tag is empty; -3 is sent as FD FF and
// 5 as 05 00.
void TestSendCardParams::videoScreenOffset()
{
    m_bench->accessor().setVideoScreenOffset(Port, 2, -3, 5);
    QVERIFY(QTest::qWaitFor([&] { return m_bench->requests().size() == 1; }, Bound));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 0);
    QCOMPARE(dataOf(m_bench->requests()), QStringList{" 2@02200001:fdff0500"});
}

// The second read starts after a good reply to the first. Success gives no report but one signal
// with both bytes; a failure gives a report and no signal.
void TestSendCardParams::mirrorRead_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind"); // -1: no report, the bytes arrive
    QTest::addColumn<QStringList>("tags");

    const QStringList both{"m_read_mirrorFlip1_3", "m_read_mirrorFlip4_6"};
    QTest::newRow("both bytes") << QByteArray() << -1 << both;
    QTest::newRow("second reply empty")
        << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"m_read_mirrorFlip4_6"}})") << int(ResultParseFailed)
        << both;
    // The reply must be exactly one byte. An extra byte is refused just like a missing one, and
    // the second register is not read.
    QTest::newRow("first reply too long")
        << QByteArray(R"({"kind":"long","by":1,"select":{"tag":"m_read_mirrorFlip1_3"}})") << int(ResultParseFailed)
        << QStringList{"m_read_mirrorFlip1_3"};
    QTest::newRow("first read not acknowledged")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"m_read_mirrorFlip1_3"}})") << int(ResultAckFailed)
        << QStringList{"m_read_mirrorFlip1_3"};
}

void TestSendCardParams::mirrorRead()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, tags);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    // The poke goes to card 2, the card that the read asks for. A read of another card would not
    // find these values.
    QVERIFY(m_bench->poke(Mirror1to3, QByteArray::fromHex("05"), 2));
    QVERIFY(m_bench->poke(Mirror4to6, QByteArray::fromHex("c2"), 2));
    // The spy must exist before the read starts, or it could miss the signal.
    QSignalSpy data(&m_bench->accessor(), &SendCardAccessor::signal_curMirrorData);
    m_bench->accessor().ReadMirrorFlip1_3(Port, 2);
    if (kind < 0) {
        // wait returns true just for a signal that arrives after it was called. The count covers
        // the case where the signal was already there, at the cost of waiting for the full time
        // limit.
        QVERIFY(data.wait(Bound) || data.count() == 1);
    } else {
        QVERIFY(m_bench->waitReports(1));
    }
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->tags(), tags);
    if (kind < 0) {
        QCOMPARE(data.count(), 1);
        // 0xC2 has its top bit set, so this also shows that the bytes arrive unsigned and in the
        // order of the registers.
        QCOMPARE(data.at(0).at(0).value<uchar>(), uchar(0x05));
        QCOMPARE(data.at(0).at(1).value<uchar>(), uchar(0xC2));
        QCOMPARE(m_bench->reports.count(), 0);
    } else {
        QCOMPARE(data.count(), 0);
        QCOMPARE(m_bench->reports.count(), 1);
        QCOMPARE(m_bench->reports.last().kind, kind);
        QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
        QVERIFY(!m_bench->reports.last().isWrite);
    }
}

// The two bytes go out one after the other, the second once the first is acknowledged. As in the
// read, a good end is signalled and a failure is reported.
void TestSendCardParams::mirrorWrite_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QList<uchar>>("values");
    QTest::addColumn<int>("kind"); // -1: no report, the end is signalled
    QTest::addColumn<QStringList>("requests");

    QTest::newRow("both bytes") << QByteArray() << QList<uchar>{0x05, 0x02} << -1
                                << QStringList{"m_write_mirrorFlip1_3 1@0200003a:05",
                                               "m_write_mirrorFlip4_6 1@02000087:02"};
    QTest::newRow("first write fails") << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"m_write_mirrorFlip1_3"}})")
                                       << QList<uchar>{0x05, 0x02} << int(ResultAckFailed)
                                       << QStringList{"m_write_mirrorFlip1_3 1@0200003a:05"};
    // The list is not checked before the start: the first byte reaches the card, and the missing
    // second one then ends the road with a package failure.
    QTest::newRow("second byte missing") << QByteArray() << QList<uchar>{0x05} << int(ResultPackageFailed)
                                         << QStringList{"m_write_mirrorFlip1_3 1@0200003a:05"};
}

void TestSendCardParams::mirrorWrite()
{
    QFETCH(QByteArray, fault);
    QFETCH(QList<uchar>, values);
    QFETCH(int, kind);
    QFETCH(QStringList, requests);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    // Connected before the write, since the end signal comes at most once.
    QSignalSpy end(&m_bench->accessor(), &SendCardAccessor::signal_curPortMirrorEnd);
    m_bench->accessor().writeMirrorFlipPort1_3(Port, 1, values);
    if (kind < 0)
        QVERIFY(end.wait(Bound) || end.count() == 1);
    else
        QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(dataOf(m_bench->requests()), requests);
    if (kind < 0) {
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(m_bench->reports.count(), 0);
        QCOMPARE(m_bench->peek(Mirror4to6, 1, 1).toHex(), QByteArray("02"));
    } else {
        QCOMPARE(end.count(), 0);
        QCOMPARE(m_bench->reports.count(), 1);
        QCOMPARE(m_bench->reports.last().kind, kind);
        // The flag is the one of an information read even though this is a write, so a listener
        // must look at isWrite to tell the two apart.
        QCOMPARE(m_bench->reports.last().flags, QList<int>{DeviceInfoRead});
        // A failed write is reported as a write.
        QVERIFY(m_bench->reports.last().isWrite);
    }
}

// Writing the mapping and making it permanent are two requests. The second goes out after the
// first is acknowledged, so a mapping that did not arrive is not stored.
void TestSendCardParams::mappingIsWrittenAndSolidified_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tags");

    const QStringList both{"WriteMappingFrontToScannerTag", "SolidifyMappingFrontToScannerTag"};
    QTest::newRow("1000 bytes") << 1000 << QByteArray() << int(ResultSuccess) << both;
    // The largest size that fits a 16-bit length, 0xFFFF. The refused sizes below start one byte
    // higher.
    QTest::newRow("65535 bytes, the most one write holds") << 65535 << QByteArray() << int(ResultSuccess) << both;
    QTest::newRow("write fails: not stored")
        << 10 << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"WriteMappingFrontToScannerTag"}})")
        << int(ResultAckFailed) << QStringList{"WriteMappingFrontToScannerTag"};
    QTest::newRow("solidify fails")
        << 10 << QByteArray(R"({"kind":"reply","comm":5,"select":{"tag":"SolidifyMappingFrontToScannerTag"}})")
        << int(ResultCommFailed) << both;
}

void TestSendCardParams::mappingIsWrittenAndSolidified()
{
    QFETCH(int, size);
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, tags);

    if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mapping.bin"));
    const QByteArray content = pattern(size);
    QVERIFY(writeFile(path, content));
    // The return value says that the file was accepted and the write was started. It is true in
    // the failing rows too; how the write ended is told by the report.
    QVERIFY(m_bench->accessor().WriteMappingFrontToScan(path, device(0, 0, 0)));
    QVERIFY(m_bench->waitReports(1));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    // Both steps share this flag, so a failed write is reported under it as well, although nothing
    // was solidified.
    QCOMPARE(m_bench->reports.last().flags, QList<int>{FrontMappingSolidified});
    QVERIFY(m_bench->reports.last().isWrite);
    QCOMPARE(m_bench->tags(), tags);

    const QVector<RigRequest> requests = m_bench->requests();
    QCOMPARE(requests.first().deviceType, 1);
    QCOMPARE(requests.first().address, FrontMapping);
    // The file goes out unchanged in one request, without a header or a split into blocks.
    QCOMPARE(requests.first().data, content);
    if (tags.size() == 2) {
        QCOMPARE(requests.at(1).deviceType, 1);
        QCOMPARE(requests.at(1).address, 0x01000079u);
        QCOMPARE(requests.at(1).data.toHex(), QByteArray("05"));
    }
    if (kind == ResultSuccess)
        QCOMPARE(m_bench->rig().peek(RigTarget::cardSpace(Port, 0, 0, 0), FrontMapping, size), content);
}

void TestSendCardParams::mappingFilesThatCannotBeSentAreRefused_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("unreadable (a folder)") << QStringLiteral("folder");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("65536 bytes") << QStringLiteral("65536");
    QTest::newRow("70000 bytes") << QStringLiteral("70000");
}

// A refusal here is a plain false: no request and no report. A caller must therefore check the
// return value and not wait for a report that will not come.
void TestSendCardParams::mappingFilesThatCannotBeSentAreRefused()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("mapping.bin"));
    // A missing file falls through all branches, so the path stays in the empty folder and nothing
    // is created. The numeric kinds double as the file size.
    if (kind == QLatin1String("folder"))
        path = dir.path();
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeFile(path, QByteArray()));
    else if (kind != QLatin1String("missing"))
        QVERIFY(writeFile(path, pattern(kind.toInt())));

    QVERIFY(!m_bench->accessor().WriteMappingFrontToScan(path, device(0, 0, 0)));
    QVERIFY(m_bench->settle());
    QCOMPARE(m_bench->reports.count(), 0);
    QCOMPARE(m_bench->tags(), QStringList());

    // What the reader gives: nothing for a missing file, an empty mapping for
    // one that cannot be read.
    QByteArray data("kept");
    const bool exists = kind != QLatin1String("missing");
    // The reader returns whether the path exists, not whether there is usable data: a folder and
    // an empty file give true with an empty array. The size limit is not its concern either, as
    // 65536 and 70000 bytes are returned in full; WriteMappingFrontToScan applies it.
    QCOMPARE(SendCardAccessor::ReadMappingDataFromLocalFile(path, data), exists);
    if (!exists)
        QCOMPARE(data, QByteArray("kept"));
    else if (kind == QLatin1String("folder") || kind == QLatin1String("empty"))
        QCOMPARE(data, QByteArray());
    else
        QCOMPARE(data.size(), kind.toInt());
}

// The cards are handled one by one in list order. The last request has a tag of its own,
// writeSaveParameters, so a list with one device uses that tag straight away. A failure stops the
// list, and the cards after it are not saved.
void TestSendCardParams::saveParameter_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QByteArray>("fault"); // "refuse": the link refuses every send
    QTest::addColumn<int>("kind");         // -1: no report
    QTest::addColumn<QStringList>("requests");

    QTest::newRow("three devices")
        << 3 << QByteArray() << int(ResultSuccess)
        << QStringList{"saveCmd 0@01000001:00", "saveCmd 1@01000001:00", "writeSaveParameters 2@01000001:00"};
    QTest::newRow("one device") << 1 << QByteArray() << int(ResultSuccess)
                                << QStringList{"writeSaveParameters 0@01000001:00"};
    // 16777217 is 0x01000001, the save register. All cards are written at the same address, so nth
    // picks the second of them.
    QTest::newRow("second fails: third not sent")
        << 3 << QByteArray(R"({"kind":"reply","ack":3,"nth":2,"select":{"addr":16777217}})") << int(ResultAckFailed)
        << QStringList{"saveCmd 0@01000001:00", "saveCmd 1@01000001:00"};
    // Here the fault follows the card and not the request number. The first card has been saved by
    // the time the second fails to answer, and that save is not undone.
    QTest::newRow("second card silent")
        << 3 << QByteArray(R"({"kind":"dead","select":{"target":"net/10.0.0.7,3|1|sender"}})") << int(ResultCommFailed)
        << QStringList{"saveCmd 0@01000001:00", "saveCmd 1@01000001:00"};
    QTest::newRow("last fails") << 3 << QByteArray(R"({"kind":"reply","pack":245,"select":{"tag":"writeSaveParameters"}})")
                                << int(ResultPackageFailed)
                                << QStringList{"saveCmd 0@01000001:00", "saveCmd 1@01000001:00",
                                               "writeSaveParameters 2@01000001:00"};
    QTest::newRow("refused") << 3 << QByteArray("refuse") << int(ResultPackageFailed) << QStringList();
    // With nothing to save there is neither a request nor a report, so a caller cannot count on a
    // report for an empty list.
    QTest::newRow("empty list") << 0 << QByteArray() << -1 << QStringList();
}

void TestSendCardParams::saveParameter()
{
    QFETCH(int, devices);
    QFETCH(QByteArray, fault);
    QFETCH(int, kind);
    QFETCH(QStringList, requests);

    if (fault == "refuse")
        QVERIFY(m_bench->proxy().UnRegister());
    else if (!fault.isEmpty())
        QVERIFY(m_bench->rig().armFault(json(fault)) > 0);
    QList<DeviceBase> list;
    for (int i = 0; i < devices; ++i) {
        list << device(i);
        // Each card gets a different byte, 0x40, 0x41 and 0x42, so the check at the end can tell
        // that each one stored its own content.
        QVERIFY(m_bench->poke(0x0200003A, QByteArray(1, char(0x40 + i)), i));
    }
    // Returns when the list is done.
    m_bench->accessor().SaveParameter(list);
    // Compared before settle on purpose: the call blocks, so all requests must already be there
    // when it returns. The single report is checked after settle.
    QCOMPARE(dataOf(m_bench->requests()), requests);
    QVERIFY(m_bench->settle());
    if (kind < 0) {
        QCOMPARE(m_bench->reports.count(), 0);
        // Leaves before the comparisons below, because last() needs a report to exist.
        return;
    }
    QCOMPARE(m_bench->reports.count(), 1);
    QCOMPARE(m_bench->reports.last().kind, kind);
    QCOMPARE(m_bench->reports.last().flags, QList<int>{SenderParamsSaved});
    QVERIFY(m_bench->reports.last().isWrite);
    // The value was poked into the working registers and is looked up in Flash, so finding it
    // there shows that the save command took effect on that card.
    if (kind == ResultSuccess) {
        for (int i = 0; i < devices; ++i)
            QCOMPARE(m_bench->rig().peek(SendCardTest::sender(i), 0x0200003A, 1, RigStore::Flash), QByteArray(1, char(0x40 + i)));
    }
}

// The waits need an event loop but no windows, so the guiless main is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestSendCardParams)
#include "tst_sendcard_params.moc"
