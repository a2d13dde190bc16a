// The EDID, splice-block and bit-depth formats as functions over bytes and records.

#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"

#include <QtTest>

using namespace krelay;

using namespace KRelayEdidCodec;

namespace {

QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// The base EDID of the format's example: 1920 x 1080, blanking 280 and 45,
// porches 88 and 4, sync widths 44 and 5, clock word 14850 (148.5 MHz).
QByteArray example(quint8 syncByte = 0x1E)
{
    QByteArray e(256, '\0');
    // Offset 54 is the first detailed timing. Its clock word is little-endian, 0x3A02 = 14850, in
    // steps of 10 kHz. Sizes are split into a low byte and a shared byte of high nibbles: 80 18 71
    // gives width 0x780 = 1920 and blanking 0x118 = 280.
    e.replace(54, 12, fromHex("02 3A 80 18 71 38 2D 40 58 2C 45 00"));
    // Byte 71 is the last of the 18-byte timing (54 + 17) and holds the sync type and polarities.
    e[71] = char(syncByte);
    // A marker in the second half, outside the timing, to show that a build carries over bytes it
    // does not own.
    e[200] = char(0x5C);
    // Must come last: a byte changed after this would leave its half's checksum wrong.
    setChecksums(&e);
    return e;
}

} // namespace

// The timing tests load a record from bytes with storeReadEDID, and most then change it and let
// buildWriteEDID lay it over the same bytes. The splice and bit-depth tests call their decode and
// encode functions directly, so no device or server is needed.
class tst_krelay_codec : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDetailedTiming();
    void buildsTheDetailedTiming();
    void writeTakesOnlyTheDevicesBlanking();
    void polarities_data();
    void polarities();
    void zeroClockIsRefused_data();
    void zeroClockIsRefused();
    void zeroTotalsGiveNoRate();
    void valuesBeyondTheirFieldsAreRefused_data();
    void valuesBeyondTheirFieldsAreRefused();
    void spliceBlock_data();
    void spliceBlock();
    void spliceBlockRoundTrip();
    void bitDepth_data();
    void bitDepth();
};

void tst_krelay_codec::readsTheDetailedTiming()
{
    InputSourceEDIDParam record;
    // With false as the last argument the whole timing is taken from the bytes into the record;
    // writeTakesOnlyTheDevicesBlanking covers true.
    QVERIFY(storeReadEDID(example(), &record, false));
    QCOMPARE(record.getValWidth(), 1920);
    QCOMPARE(record.getValHeight(), 1080);
    QCOMPARE(record.getValHBlank(), 280);
    QCOMPARE(record.getValVBlank(), 45);
    QCOMPARE(record.getValHFrontProch(), 88);
    QCOMPARE(record.getValVFrontProch(), 4);
    QCOMPARE(record.getValHSync(), 44);
    QCOMPARE(record.getValVSync(), 5);
    // Totals are active plus blanking, 1920 + 280 and 1080 + 45. The rate follows from them:
    // 148500000 / (2200 * 1125) = 60.
    QCOMPARE(record.getValHTotal(), 2200);
    QCOMPARE(record.getValVTotal(), 1125);
    QCOMPARE(record.getValRate(), 60);
    QVERIFY(record.getHPolarity() && record.getVPolarity());
    // One byte short of the two 128-byte halves is refused.
    QVERIFY(!storeReadEDID(QByteArray(255, '\0'), &record, false));
}

void tst_krelay_codec::buildsTheDetailedTiming()
{
    InputSourceEDIDParam record;
    QVERIFY(storeReadEDID(example(), &record, false));
    QByteArray built;
    QString detail;
    QCOMPARE(buildWriteEDID(example(), &record, &built, &detail), BuildResult::Built);
    QCOMPARE(built.mid(54, 12), fromHex("02 3A 80 18 71 38 2D 40 58 2C 45 00"));
    QVERIFY(checksumsValid(built));
    // Everything else is carried from the read.
    QCOMPARE(quint8(built.at(200)), quint8(0x5C));
    // Adds up each 128-byte half by hand, so the result does not rest on checksumsValid alone.
    for (int half : {0, 128}) {
        int sum = 0;
        for (int i = half; i < half + 128; ++i)
            sum += quint8(built.at(i));
        QCOMPARE(sum % 256, 0);
    }
}

void tst_krelay_codec::writeTakesOnlyTheDevicesBlanking()
{
    InputSourceEDIDParam record;
    InputSourceEDIDParam::Timing t;
    t.width = 1280;
    t.height = 720;
    t.rate = 50;
    t.hFrontPorch = 110;
    t.hSync = 40;
    t.vFrontPorch = 5;
    t.vSync = 5;
    t.hPolarity = false;
    // Deliberately wrong blankings: the read below must replace both with the device's 280 and 45
    // and leave the other values as set here.
    t.hBlank = 1;
    t.vBlank = 1;
    record.setTiming(t);
    QVERIFY(storeReadEDID(example(), &record, true));
    QCOMPARE(record.getValHBlank(), 280);
    QCOMPARE(record.getValVBlank(), 45);
    QCOMPARE(record.getValWidth(), 1280);
    QCOMPARE(record.getValRate(), 50);
    QCOMPARE(record.getValHFrontProch(), 110);
    QVERIFY(!record.getHPolarity());
    QByteArray built;
    QCOMPARE(buildWriteEDID(example(), &record, &built, nullptr), BuildResult::Built);
    // The totals combine the record's own size with the device's blanking: 1280 + 280 and 720 +
    // 45.
    QCOMPARE(record.getValHTotal(), 1560);
    QCOMPARE(record.getValVTotal(), 765);
    DetailedTiming d;
    QVERIFY(decodeTiming(built, &d));
    QCOMPARE(d.width, 1280);
    QCOMPARE(d.hBlank, 280);
    // The clock word is total pixels times rate in 10 kHz steps: 1560 * 765 * 50 / 10000 = 5967.
    QCOMPARE(d.clockWord, 1560 * 765 * 50 / 10000);
}

void tst_krelay_codec::polarities_data()
{
    QTest::addColumn<int>("sync");
    QTest::addColumn<bool>("h");
    QTest::addColumn<bool>("v");
    QTest::addColumn<int>("written");
    // Bits 0x18 both set mean digital separate sync; only then are 0x02 (horizontal) and 0x04
    // (vertical) polarities. Here 0x1E loses 0x04 and becomes 0x1A.
    QTest::newRow("digital separate, H+ V-") << 0x1E << true << false << 0x1A;
    QTest::newRow("digital separate, H- V+") << 0x18 << false << true << 0x1C;
    QTest::newRow("digital separate, other bits kept") << 0x99 << true << true << 0x9F;
    // With bits 0x18 not both set, the low bits mean something else, so the record's polarities
    // must not be written over them.
    QTest::newRow("analogue: unchanged") << 0x06 << false << false << 0x06;
    QTest::newRow("digital composite: unchanged") << 0x10 << true << true << 0x10;
}

void tst_krelay_codec::polarities()
{
    QFETCH(int, sync);
    QFETCH(bool, h);
    QFETCH(bool, v);
    QFETCH(int, written);
    InputSourceEDIDParam record;
    QVERIFY(storeReadEDID(example(quint8(sync)), &record, false));
    // Set after the read, which has just filled both polarities from the sync byte.
    record.setHPolarity(h);
    record.setVPolarity(v);
    QByteArray built;
    QCOMPARE(buildWriteEDID(example(quint8(sync)), &record, &built, nullptr), BuildResult::Built);
    QCOMPARE(int(quint8(built.at(71))), written);
    QVERIFY(checksumsValid(built));
}

void tst_krelay_codec::zeroClockIsRefused_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("width");
    QTest::newRow("rate 0") << 0.0 << 1920;
    // A width of -280 cancels the blanking of 280, so the horizontal total is 0.
    QTest::newRow("totals 0") << 60.0 << -280;
    // (4000 + 280) * 1125 * 500 / 10000 = 240750, above the 65535 that the clock word can hold. It
    // is refused with the same result as a zero clock.
    QTest::newRow("clock beyond 16 bits") << 500.0 << 4000;
}

void tst_krelay_codec::zeroClockIsRefused()
{
    QFETCH(double, rate);
    QFETCH(int, width);
    InputSourceEDIDParam record;
    QVERIFY(storeReadEDID(example(), &record, false));
    record.setValRate(rate);
    record.setValWidth(width);
    // A sentinel: a refused build must leave the caller's output as it was.
    QByteArray built("untouched");
    QString detail;
    QCOMPARE(buildWriteEDID(example(), &record, &built, &detail), BuildResult::ZeroClock);
    QCOMPARE(built, QByteArray("untouched"));
    QVERIFY2(detail.startsWith(QStringLiteral("hBlanking=280,vBlanking=45,pixl=")), qPrintable(detail));
    QCOMPARE(buildWriteEDID(example(), nullptr, &built, &detail), BuildResult::NoRecord);
}

void tst_krelay_codec::valuesBeyondTheirFieldsAreRefused_data()
{
    QTest::addColumn<QByteArray>("member");
    // A double column holds the integers up to the int limit exactly and also the NaN of the rate
    // row.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("named"); // how the refusal names it
    // The rows step just outside the EDID field widths: 10 bits for horizontal porch and sync (0
    // to 1023), 6 bits for the vertical ones (0 to 63), 12 bits for width and blanking (0 to
    // 4095).
    QTest::newRow("front porch -1") << QByteArray("ValHFrontProch") << -1.0 << QStringLiteral("ValHFrontProch=-1");
    QTest::newRow("front porch 1024") << QByteArray("ValHFrontProch") << 1024.0
                                      << QStringLiteral("ValHFrontProch=1024");
    QTest::newRow("horizontal sync 1024") << QByteArray("ValHSync") << 1024.0 << QStringLiteral("ValHSync=1024");
    QTest::newRow("vertical porch 64") << QByteArray("ValVFrontProch") << 64.0 << QStringLiteral("ValVFrontProch=64");
    QTest::newRow("vertical sync -1") << QByteArray("ValVSync") << -1.0 << QStringLiteral("ValVSync=-1");
    QTest::newRow("width 4096") << QByteArray("ValWidth") << 4096.0 << QStringLiteral("ValWidth=4096");
    QTest::newRow("horizontal blanking 4096") << QByteArray("ValHBlank") << 4096.0 << QStringLiteral("ValHBlank=4096");
    QTest::newRow("rate not a number") << QByteArray("rate") << qQNaN() << QStringLiteral("ValRate=nan");
    // The total would not even fit an int: refused by its clock.
    QTest::newRow("width at the int limit")
        << QByteArray("ValWidth") << 2147483647.0 << QStringLiteral("hBlanking=280");
}

// The boxes of the editor keep each value within its field; a record loaded
// otherwise must not go out cut to the field's low bits.
void tst_krelay_codec::valuesBeyondTheirFieldsAreRefused()
{
    QFETCH(QByteArray, member);
    QFETCH(double, value);
    QFETCH(QString, named);
    InputSourceEDIDParam record;
    QVERIFY(storeReadEDID(example(), &record, false));
    // The rate goes through its setter because NaN has no int value. The other members are set by
    // property name, and setProperty returns false for an undeclared name, so a misspelt row fails
    // here.
    if (member == "rate")
        record.setValRate(value);
    else
        QVERIFY(record.setProperty(member.constData(), int(value)));
    QByteArray built("untouched");
    QString detail;
    // The refusal's code is left open because the rows fail at different checks; the start of the
    // detail tells which one it was.
    QVERIFY(buildWriteEDID(example(), &record, &built, &detail) != BuildResult::Built);
    QCOMPARE(built, QByteArray("untouched"));
    QVERIFY2(detail.startsWith(named), qPrintable(detail));
}

void tst_krelay_codec::zeroTotalsGiveNoRate()
{
    // The clock word is 16 but width, height and blankings are all 0, so working out the rate
    // would divide by zero; 0 is expected instead. The checksums are not set, and the read still
    // accepts the bytes.
    QByteArray e(256, '\0');
    e[54] = char(0x10);
    InputSourceEDIDParam record;
    QVERIFY(storeReadEDID(e, &record, false));
    QCOMPARE(record.getValHTotal(), 0);
    QCOMPARE(record.getValRate(), 0);
}

void tst_krelay_codec::spliceBlock_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("mosaic");
    QTest::addColumn<int>("splices");
    // Only the mark 0xA8 in byte 46 overrides the arrangement of byte 44; with 0 or 0x55 there,
    // the arrangement is the result.
    QTest::newRow("mosaic marked") << 2 << 0xA8 << 0xA8;
    QTest::newRow("split") << 2 << 0 << 2;
    QTest::newRow("other mark") << 3 << 0x55 << 3;
}

void tst_krelay_codec::spliceBlock()
{
    QFETCH(int, arrangement);
    QFETCH(int, mosaic);
    QFETCH(int, splices);
    // The 47 bytes are a 4-byte head, four channel entries of 10 bytes from offset 4, then the
    // arrangement at 44, one byte at 45 and the mosaic mark at 46. Numbers are little-endian: 00
    // 0F is 0x0F00 = 3840.
    QByteArray block(47, '\0');
    block[0] = char(0x00);
    block[1] = char(0x0F); // 3840
    // Channel 2 starts at 4 + 10, with its width at offset 4 of the entry: 0x0780 = 1920.
    block[4 + 10 + 4] = char(0x80);
    block[4 + 10 + 5] = char(0x07); // channel 2 width 1920
    // A channel's value sits at offset 8 of its entry: 0x03E8 = 1000.
    block[4 + 8] = char(0xE8);
    block[4 + 9] = char(0x03); // channel 1 value 1000
    block[44] = char(arrangement);
    block[46] = char(mosaic);
    InputSourceParam record;
    QVERIFY(decodeSpliceBlock(block, &record));
    QCOMPARE(record.getSplices(), splices);
    QCOMPARE(record.getFirstSpliceValue(), 3840);
    QCOMPARE(record.getChannelRects().size(), 4);
    QCOMPARE(record.getChannelRects().at(1).width(), 1920);
    QCOMPARE(record.getChannelValues().first(), 1000);
    // The length must be exactly 47: 46 and 48 bytes are both refused.
    QVERIFY(!decodeSpliceBlock(block.left(46), &record));
    QVERIFY(!decodeSpliceBlock(block + 'x', &record));
}

void tst_krelay_codec::spliceBlockRoundTrip()
{
    InputSourceParam record;
    record.setSplices(2);
    record.setSpliceBlock(1, 2, {QRect(0, 0, 10, 20), QRect(10, 0, 10, 20), QRect(0, 20, 10, 20), QRect(10, 20, 10, 20)},
                          {100, 200, 300, 400});
    // The second argument goes out unchanged as byte 45; it is not taken from the record, so the
    // rebuild below has to pass it again.
    const QByteArray block = buildSpliceBlock(record, 0x13);
    QCOMPARE(block.size(), 47);
    QCOMPARE(quint8(block.at(44)), quint8(2));
    QCOMPARE(quint8(block.at(45)), quint8(0x13));
    QCOMPARE(quint8(block.at(46)), quint8(0));
    // Read and written again, the values neither grow nor shrink.
    InputSourceParam again;
    QVERIFY(decodeSpliceBlock(block, &again));
    QCOMPARE(buildSpliceBlock(again, 0x13), block);
    // Three rectangles are not a splice arrangement: zeros go out.
    record.setSpliceBlock(1, 2, {QRect(0, 0, 10, 20), QRect(10, 0, 10, 20), QRect(0, 20, 10, 20)}, {1, 2, 3});
    const QByteArray partial = buildSpliceBlock(record, 0);
    // Bytes 4 to 43 are the four channel entries; they are zeroed together, not filled for the
    // three rectangles given.
    QCOMPARE(partial.mid(4, 40), QByteArray(40, '\0'));
    record.setSplices(InputSourceParam::Mosaic);
    QCOMPARE(quint8(buildSpliceBlock(record, 0).at(46)), quint8(0xA8));
}

void tst_krelay_codec::bitDepth_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("dataBits");
    QTest::newRow("12 bits") << 0x78 << 0x78;
    QTest::newRow("10 bits") << 0x5A << 0x5A;
    QTest::newRow("8 bits") << 0x05 << 5;
    // A byte outside the known depths falls back to 5, the value for 8 bits, as zero does.
    QTest::newRow("unknown reads as 8") << 0x08 << 5;
    QTest::newRow("zero") << 0x00 << 5;
}

void tst_krelay_codec::bitDepth()
{
    QFETCH(int, byte);
    QFETCH(int, dataBits);
    QCOMPARE(dataBitsFromDevice(quint8(byte)), dataBits);
    // Encodes the decoded value, not the original byte: 0x08 reads as 5 and goes back out as 5.
    QCOMPARE(int(dataBitsToDevice(dataBits)), dataBits);
}

QTEST_MAIN(tst_krelay_codec)
#include "tst_krelay_codec.moc"
