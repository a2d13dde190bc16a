// The LZMA coder of the software space.

#include "LzmaCodec.h"

#include <QRandomGenerator>
#include <QtTest>

// Feeds generated and damaged data to LzmaCodec::compress and uncompress and checks the return
// value, the outputs and their sizes. A slot with a _data twin runs once for each row of that
// twin.
class TestHwLzma : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void propsAreTheCardsParameterSet();
    void brokenStreamsFail_data();
    void brokenStreamsFail();
    void refusesWhatItCannotCode();
};

namespace {

// The same keys repeat in each entry while XPos grows by 128, so the text packs well; the size
// check in propsAreTheCardsParameterSet leans on that.
QByteArray json(int cabinets)
{
    QByteArray text = "{\"ScreenDataInSoftSpace\":[{\"CabinetInDevice\":[";
    for (int i = 0; i < cabinets; ++i) {
        if (i)
            text += ',';
        text += "{\"XPos\":" + QByteArray::number(i * 128) + ",\"Width\":128,\"GroupName\":\"g\"}";
    }
    return text + "]}]}";
}

QByteArray noise(int size)
{
    QByteArray bytes(size, '\0');
    // A fixed seed gives the same bytes on each run, so a failing row can be repeated.
    QRandomGenerator generator(4711);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

} // namespace

void TestHwLzma::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    // Tiny inputs expand: two times their length is not room enough.
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("three bytes") << QByteArray::fromHex("010203");
    QTest::newRow("zero bytes inside") << QByteArray(5, '\0');
    QTest::newRow("incompressible") << noise(3000);
    QTest::newRow("screen JSON") << json(400);
}

void TestHwLzma::roundTrip()
{
    QFETCH(QByteArray, data);
    QByteArray compressed;
    QByteArray props;
    QVERIFY(LzmaCodec::compress(data, &compressed, &props));
    QVERIFY(!compressed.isEmpty());
    QVERIFY(compressed.size() <= LzmaCodec::outputRoom(data.size()));
    QByteArray back;
    // The caller supplies the original length, so it has to be kept beside the stream and the
    // props.
    QVERIFY(LzmaCodec::uncompress(compressed, props, data.size(), &back));
    QCOMPARE(back, data);
}

// The first property byte packs (pb * 5 + lp) * 9 + lc: (2 * 5 + 0) * 9 + 3 = 93 = 0x5D. The other
// four, 00 00 00 01 with the low byte first, are 0x01000000 = 1 << 24.
void TestHwLzma::propsAreTheCardsParameterSet()
{
    const QByteArray data = json(20);
    QByteArray compressed;
    QByteArray props;
    QVERIFY(LzmaCodec::compress(data, &compressed, &props));
    // lc 3, lp 0, pb 2 -> 0x5D; dictionary 1 << 24 as u32 little-endian.
    QCOMPARE(props, QByteArray::fromHex("5D00000001"));
    QVERIFY(compressed.size() < data.size() / 4);
    // Same input, same bytes: what the card holds can be compared.
    QByteArray again;
    QByteArray againProps;
    QVERIFY(LzmaCodec::compress(data, &again, &againProps));
    QCOMPARE(again, compressed);
}

void TestHwLzma::brokenStreamsFail_data()
{
    const QByteArray data = json(200);
    QByteArray compressed;
    QByteArray props;
    LzmaCodec::compress(data, &compressed, &props);

    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("props");
    QTest::addColumn<int>("length");
    QTest::newRow("truncated to half") << compressed.left(compressed.size() / 2) << props << data.size();
    QTest::newRow("last byte missing") << compressed.left(compressed.size() - 1) << props << data.size();
    QTest::newRow("garbage") << QByteArray(64, char(0xFF)) << props << 100;
    // Asking for 500 bytes more than were packed must fail rather than give a shorter result.
    QTest::newRow("longer than the stream") << compressed << props << data.size() + 500;
    // The greatest valid property byte is (4 * 5 + 4) * 9 + 8 = 224, so 0xFF = 255 stands for no
    // parameter set.
    QTest::newRow("property byte out of range") << compressed << QByteArray::fromHex("FF00000001") << data.size();
    QTest::newRow("four property bytes") << compressed << props.left(4) << data.size();
    QTest::newRow("no bytes for data") << QByteArray() << props << 10;
    QTest::newRow("negative length") << compressed << props << -1;
}

void TestHwLzma::brokenStreamsFail()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, props);
    QFETCH(int, length);
    // Filled beforehand, so that the empty check shows a failure clearing the output.
    QByteArray out = "stale";
    QVERIFY(!LzmaCodec::uncompress(stream, props, length, &out));
    QVERIFY(out.isEmpty());
}

void TestHwLzma::refusesWhatItCannotCode()
{
    QByteArray compressed = "stale";
    QByteArray props = "stale";
    // Empty input is a failure, not an empty stream, and both outputs are cleared.
    QVERIFY(!LzmaCodec::compress(QByteArray(), &compressed, &props));
    QVERIFY(compressed.isEmpty());
    QVERIFY(props.isEmpty());
    QVERIFY(!LzmaCodec::compress(QByteArray("x"), nullptr, &props));
}

QTEST_GUILESS_MAIN(TestHwLzma)
#include "tst_hw_lzma.moc"
