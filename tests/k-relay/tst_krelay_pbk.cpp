// The device backup file: a file laid out by hand is read, the writer's
// files read back equal, and every file whose parts disagree is refused
// before a write could come of it.

#include "KRelayPbk.h"

#include <QtTest>

using namespace krelay;

using namespace KRelayPbk;

namespace {

// Model 0x6116, sending section 01 02 03, one record of AA BB at 0x02000100.
QByteArray goldenFile()
{
    QByteArray header(256, '\0');
    const QByteArray head = QByteArray::fromHex("1661" "8f000000" "5b55");
    header.replace(0, head.size(), head);
    header[130] = char(0xBF);
    header[131] = char(0x56);
    const QByteArray send = QByteArray::fromHex("010203");
    const QByteArray receive = QByteArray::fromHex("00010002" "0000" "02000000" "aabb");
    QByteArray t1(64, '\0');
    t1.replace(0, 8, QByteArray::fromHex("55aacc33" "03000000"));
    QByteArray t2(64, '\0');
    t2.replace(0, 8, QByteArray::fromHex("55aacc33" "0c000000"));
    return header + send + receive + t1 + t2;
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

class tst_krelay_pbk : public QObject
{
    Q_OBJECT

private slots:
    void goldenFileReads();
    void writtenFilesReadBack();
    void refusals_data();
    void refusals();
    void largeAreaPieces_data();
    void largeAreaPieces();
};

void tst_krelay_pbk::goldenFileReads()
{
    File f;
    QCOMPARE(parse(goldenFile(), 0x6116, &f), Error::None);
    QCOMPARE(f.modelId(), quint16(0x6116));
    QCOMPARE(f.sendSection, QByteArray::fromHex("010203"));
    QCOMPARE(f.sendPart().size(), 3 + 64);
    QCOMPARE(f.records.size(), 1);
    QCOMPARE(f.records.first().address, quint32(0x02000100));
    QCOMPARE(f.records.first().data, QByteArray::fromHex("aabb"));
    // The writer lays the same parts out byte for byte.
    QCOMPARE(build(0x6116, QByteArray::fromHex("010203"), {{0x02000100, QByteArray::fromHex("aabb")}}).toHex(),
             goldenFile().toHex());
}

void tst_krelay_pbk::writtenFilesReadBack()
{
    QByteArray area(4096 * 3 + 5, '\0');
    for (int i = 0; i < area.size(); ++i)
        area[i] = char(i * 7);
    const QList<Record> records{{0x02000000, QByteArray(512, '\x11')}, {LargeArea, area}, {0x05000000, QByteArray()}};
    const QByteArray file = build(0x1103, QByteArray(1000, '\x42'), records);
    File f;
    QCOMPARE(parse(file, 0x1103, &f), Error::None);
    QCOMPARE(f.records.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.records.at(i).address, records.at(i).address);
        QCOMPARE(f.records.at(i).data, records.at(i).data);
    }
    QCOMPARE(parse(file, -1, nullptr), Error::None);
}

void tst_krelay_pbk::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("error");

    const QByteArray good = goldenFile();
    QTest::newRow("another model") << good << 0x6105 << int(Error::Model);
    QByteArray noMark = good;
    noMark[noMark.size() - 64] = 0;
    QTest::newRow("second trailer without its mark") << noMark << 0x6116 << int(Error::Trailer);
    QByteArray noFirst = good;
    noFirst[noFirst.size() - 128 + 3] = 0;
    QTest::newRow("first trailer without its mark") << noFirst << 0x6116 << int(Error::Trailer);
    QTest::newRow("truncated") << good.left(good.size() - 1) << 0x6116 << int(Error::Trailer);
    QTest::newRow("header only") << good.left(256) << 0x6116 << int(Error::TooShort);
    QTest::newRow("empty") << QByteArray() << 0x6116 << int(Error::TooShort);
    QByteArray l1 = good;
    put32(l1, l1.size() - 128 + 4, 4);
    QTest::newRow("L1 does not add up") << l1 << 0x6116 << int(Error::Sizes);
    QByteArray giant = good;
    put32(giant, 2, 0x40000000);
    QTest::newRow("header claims 1 GiB") << giant << 0x6116 << int(Error::Sizes);
    QByteArray sendCheck = good;
    sendCheck[256] = 9;
    QTest::newRow("sending section changed") << sendCheck << 0x6116 << int(Error::SendCheck);
    QByteArray receiveCheck = good;
    receiveCheck[256 + 3 + 10] = 0;
    QTest::newRow("receiving section changed") << receiveCheck << 0x6116 << int(Error::ReceiveCheck);
    {
        // A record that claims more data than its section holds.
        QByteArray records = recordBytes({{0x02000100, QByteArray::fromHex("aabb")}});
        put32(records, 6, 3);
        QByteArray f = build(0x6116, {}, {});
        QByteArray header = f.left(256);
        put32(header, 2, quint32(records.size() + 128));
        const quint16 check = checkValue(records);
        header[130] = char(check & 0xFF);
        header[131] = char(check >> 8);
        QByteArray t2(64, '\0');
        t2.replace(0, 4, QByteArray::fromHex("55aacc33"));
        put32(t2, 4, quint32(records.size()));
        f = header + records + f.mid(256, 64) + t2;
        QTest::newRow("record length beyond the section") << f << 0x6116 << int(Error::Record);
    }
    QTest::newRow("address beyond the receiving cards")
        << build(0x6116, {}, {{0x1FFFFFFF, QByteArray(2, '\0')}}) << 0x6116 << int(Error::Address);
    QTest::newRow("large area below 4096 bytes")
        << build(0x6116, {}, {{LargeArea, QByteArray(4095, '\0')}}) << 0x6116 << int(Error::LargeAreaSize);
    QTest::newRow("over the size limit") << QByteArray(int(MaxFileSize) + 1, '\0') << 0x6116 << int(Error::TooLarge);
}

void tst_krelay_pbk::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(int, model);
    QFETCH(int, error);
    File f;
    f.sendSection = "kept";
    QCOMPARE(int(parse(file, model, &f)), error);
    if (error != int(Error::None))
        QCOMPARE(f.sendSection, QByteArray("kept")); // nothing half-read is handed out
}

void tst_krelay_pbk::largeAreaPieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("lastSize");
    QTest::newRow("4096 bytes: 4096 pieces of 1") << 4096 << 4096 << 1;
    QTest::newRow("8192 + 3: the remainder goes last") << 8195 << 4098 << 1;
    QTest::newRow("2 MiB") << 2 * 1024 * 1024 << 4096 << 512;
}

void tst_krelay_pbk::largeAreaPieces()
{
    QFETCH(int, size);
    QFETCH(int, pieces);
    QFETCH(int, lastSize);
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i);
    const auto got = areaPieces({LargeArea, data});
    QCOMPARE(got.size(), pieces);
    QCOMPARE(got.last().second.size(), lastSize);
    QByteArray joined;
    quint32 next = LargeArea;
    for (const auto& p : got) {
        QCOMPARE(p.first, next);
        next += quint32(p.second.size());
        joined += p.second;
    }
    QCOMPARE(joined, data); // nothing dropped
}

QTEST_GUILESS_MAIN(tst_krelay_pbk)
#include "tst_krelay_pbk.moc"
