// The receiving-card configuration binary: the file form byte for byte, a
// reader that trusts none of an outside file's lengths, the XML description
// and the standard block list.

#include "HWBinDataBlockInfo.h"
#include "HWBinFileHeadInfo.h"
#include "ScannerCardFileManager.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A block header as a foreign writer may have left it.
QByteArray blockBytes(qint32 total, quint16 type, qint32 reg, qint32 length, quint16 timeout, const QByteArray& data)
{
    // The header takes 32 bytes, little-endian: total at 0, type at 4, register at 6, data length
    // at 10, timeout at 14, the rest zero. Nothing here ties `total` or `length` to the size of
    // `data`, so a row can make them contradict each other.
    QByteArray bytes(32, '\0');
    qToLittleEndian<qint32>(total, bytes.data());
    qToLittleEndian<quint16>(type, bytes.data() + 4);
    qToLittleEndian<qint32>(reg, bytes.data() + 6);
    qToLittleEndian<qint32>(length, bytes.data() + 10);
    qToLittleEndian<quint16>(timeout, bytes.data() + 14);
    return bytes + data;
}

// A file around `body` whose header check is right.
QByteArray fileWith(const QByteArray& body)
{
    // The file header takes 64 bytes: tag at 0, file length at 4, check at 8, version text at 10,
    // zeros up to the first block at 64.
    QByteArray file(64, '\0');
    file.replace(0, 4, "RCCB");
    qToLittleEndian<qint32>(64 + body.size(), file.data() + 4);
    // The sum starts at 0x5555 and runs over the body alone, so a test can change a header byte
    // without making the check wrong. An empty body leaves 0x5555.
    quint32 sum = 0x5555;
    for (char c : body)
        sum += quint8(c);
    qToLittleEndian<quint16>(quint16(sum), file.data() + 8);
    file.replace(10, 3, "1.0");
    return file + body;
}

// Owns the records its list points to and deletes them at the end of the scope, also when a failed
// QVERIFY or QCOMPARE returns early. It must not be copied, because both copies would delete the
// same records.
struct Blocks
{
    QList<HWBinDataBlockInfo*> list;
    ~Blocks() { qDeleteAll(list); }
};

// Gives total/type/register/data length/timeout/data as one text, for example
// "33/1/0x02000101/1/25/20". Comparing texts compares the contents, where comparing the pointers
// would compare addresses, and a failure shows which value differs.
QString describe(const HWBinDataBlockInfo* b)
{
    return QStringLiteral("%1/%2/0x%3/%4/%5/%6")
        .arg(b->BlockTotal)
        .arg(int(b->Type))
        .arg(uint(b->Register), 8, 16, QLatin1Char('0'))
        .arg(b->RealDataLength)
        .arg(b->Timeout)
        .arg(QString::fromLatin1(b->Data.toHex()));
}

// Keeps the order of the list, so comparing two results also checks the number and the sequence of
// blocks.
QStringList describe(const QList<HWBinDataBlockInfo*>& blocks)
{
    QStringList out;
    for (const HWBinDataBlockInfo* b : blocks)
        out << describe(b);
    return out;
}

} // namespace

// Drives ScannerCardFileManager with records written to a file and read back, with hand-built
// files that break or bend the format, and with the XML form. Blocks holds the records, describe()
// turns them into comparable text, and blockBytes() and fileWith() build input without going
// through the writer under test.
class TestHwRccb : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleBothWays();
    void emptyListFile();
    void brokenFilesFailAndKeepTheList_data();
    void brokenFilesFailAndKeepTheList();
    void toleratedFiles_data();
    void toleratedFiles();
    void writerUsesTheRealLengths();
    void fileAccess();
    void numbers_data();
    void numbers();
    void xmlDescription();
    void xmlThatDoesNotParseChangesNothing();
    void standardList();

private:
    // Shared by the tests, which keep apart by using different file names. The directory and its
    // files go away with the test object.
    QTemporaryDir m_dir;
};

void TestHwRccb::workedExampleBothWays()
{
    Blocks in;
    in.list << new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 25, QByteArray(1, 0x20));
    const QString path = m_dir.filePath(QStringLiteral("worked.bin"));
    QVERIFY(ScannerCardFileManager::creatScannerCardFile(path, in.list));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The length is 64 + 32 + 1 = 97 = 0x61. The body bytes add up to 0x21 + 1 + 1 + 1 + 2 + 1 +
    // 0x19 + 0x20 = 0x60, so the check is 0x5555 + 0x60 = 0x55B5, stored as B5 55.
    const QByteArray expected = hex("52 43 43 42 61 00 00 00 B5 55 31 2E 30") + QByteArray(51, '\0')
                                + hex("21 00 00 00 01 00 01 01 00 02 01 00 00 00 19 00") + QByteArray(16, '\0')
                                + hex("20");
    QCOMPARE(bytes.size(), 97);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));

    Blocks out;
    QVERIFY(ScannerCardFileManager::loadScannerCardFile(path, out.list));
    QCOMPARE(describe(out.list), QStringList{QStringLiteral("33/1/0x02000101/1/25/20")});
    // Without a parent the loaded records belong to whoever holds the list, here `out`.
    QVERIFY(out.list.first()->parent() == nullptr);
    QCOMPARE(out.list.first()->objectName(), QStringLiteral("HWBinDataBlockInfo"));

    HWBinFileHeadInfo head;
    QVERIFY(ScannerCardFileManager::checkFileHeaderInfo(bytes, head));
    QCOMPARE(head.fileLength, 97);
    QCOMPARE(head.checkCode, quint16(0x55B5));
    QCOMPARE(head.version, QStringLiteral("1.0"));
}

// No blocks is a valid file: a bare header with length 64 = 0x40 and the untouched start value
// 0x5555 as its check. Reading it succeeds and adds nothing.
void TestHwRccb::emptyListFile()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.bin"));
    QVERIFY(ScannerCardFileManager::creatScannerCardFile(path, {}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 64);
    QCOMPARE(bytes.left(13).toHex(' '), hex("52 43 43 42 40 00 00 00 55 55 31 2E 30").toHex(' '));
    QCOMPARE(bytes.mid(13), QByteArray(51, '\0'));

    Blocks out;
    QVERIFY(ScannerCardFileManager::loadScannerCardFile(path, out.list));
    QVERIFY(out.list.isEmpty());
}

void TestHwRccb::brokenFilesFailAndKeepTheList_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = blockBytes(33, 1, 0x02000101, 1, 25, hex("20"));
    QByteArray lowerTag = fileWith(good);
    // The check does not cover the header, so the tag is the one thing wrong in this file.
    lowerTag.replace(0, 4, "rccb");
    QByteArray changedData = fileWith(good);
    // Byte 96 is 64 + 32, the single data byte. With 0x21 in place of 0x20 the body sums to
    // 0x55B6, while the header still says 0x55B5.
    changedData[96] = 0x21;

    QTest::newRow("tag in lower case") << lowerTag;
    QTest::newRow("tag cut by a zero byte") << QByteArray("RCC\0", 4) + fileWith(good).mid(4);
    // Nine bytes end in the middle of the check field, which takes bytes 8 and 9. The explicit
    // size is needed because the literal contains zero bytes.
    QTest::newRow("fewer than ten bytes") << QByteArray("RCCB\x61\0\0\0\0", 9);
    QTest::newRow("block byte changed, check not") << changedData;
    // The walk must end on each of these, not loop or read past the file.
    QTest::newRow("block length 0") << fileWith(blockBytes(0, 1, 0x02000101, 1, 0, hex("20")));
    // Stepping on by a negative total would move the walk back to bytes it has already passed.
    QTest::newRow("block length negative") << fileWith(blockBytes(-32, 1, 0x02000101, 1, 0, hex("20")));
    // One byte less than a block header, so the next block would start inside this one even though
    // good bytes follow.
    QTest::newRow("block length 31") << fileWith(blockBytes(31, 1, 0x02000101, 0, 0, QByteArray()) + good);
    // The block claims 34 bytes, but 33 are left in the file.
    QTest::newRow("block past the end") << fileWith(blockBytes(34, 1, 0x02000101, 1, 0, hex("20")));
    // Added to the start offset 64 = 0x40, this total gives 0x80000030, which no longer fits a
    // signed 32-bit number. An end computed that way would look negative and pass a plain "beyond
    // the file" test.
    QTest::newRow("huge block") << fileWith(blockBytes(0x7FFFFFF0, 1, 0x02000101, 1, 0, hex("20")));
    // A total of 33 leaves room for one data byte, yet two are claimed; the second would come from
    // the bytes after the block.
    QTest::newRow("data longer than its block")
        << fileWith(blockBytes(33, 1, 0x02000101, 2, 0, hex("20")) + good.mid(1));
    QTest::newRow("negative data length") << fileWith(blockBytes(33, 1, 0x02000101, -1, 0, hex("20")));
    // The first block is good and the second stops after 20 header bytes. The whole file must
    // fail, so the first block may not reach the caller's list either.
    QTest::newRow("cut after a good block") << fileWith(good + good.left(20));
}

void TestHwRccb::brokenFilesFailAndKeepTheList()
{
    QFETCH(QByteArray, file);
    Blocks blocks;
    // An earlier record in the list shows whether a failed load removes, changes or adds anything.
    blocks.list << new HWBinDataBlockInfo(40, 1, 0x0E000000, 8, 0, QByteArray(8, 'x'));
    const QStringList before = describe(blocks.list);

    QVERIFY(!ScannerCardFileManager::loadScannerCardData(file, blocks.list));
    QCOMPARE(describe(blocks.list), before);

    const QString path = m_dir.filePath(QStringLiteral("broken.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    // Closing writes out the buffered bytes before loadScannerCardFile opens the same path.
    out.close();
    QVERIFY(!ScannerCardFileManager::loadScannerCardFile(path, blocks.list));
    QCOMPARE(describe(blocks.list), before);
}

void TestHwRccb::toleratedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("blocks");
    const QByteArray good = blockBytes(33, 1, 0x02000101, 1, 25, hex("20"));
    const QString goodText = QStringLiteral("33/1/0x02000101/1/25/20");

    QByteArray wrongLength = fileWith(good);
    // The file has 97 bytes, so a load that succeeds here does not go by the length field.
    qToLittleEndian<qint32>(12345, wrongLength.data() + 4);
    QByteArray reserved = fileWith(good);
    // Byte 40 lies behind the version text and outside the summed body, so the check stays right.
    reserved[40] = 0x7F;

    QTest::newRow("wrong length field") << wrongLength << QStringList{goodText};
    QTest::newRow("reserved header byte set") << reserved << QStringList{goodText};
    QTest::newRow("block without data stepped over")
        << fileWith(blockBytes(40, 1, 0x02000104, 0, 0, QByteArray(8, '\xEE')) + good) << QStringList{goodText};
    // 36 - 32 leaves four bytes, of which the data length claims two. AAAA is dropped, and the
    // next block is found by the total, not by the data length.
    QTest::newRow("padding after the data")
        << fileWith(blockBytes(36, 1, 0x0200009B, 2, 0, hex("0102 AAAA")) + good)
        << QStringList{QStringLiteral("36/1/0x0200009b/2/0/0102"), goodText};
    // Type 0x0201 is cut to 0x01. Timeout 0xFFFF stays 65535 and does not turn into -1.
    QTest::newRow("type keeps its low byte")
        << fileWith(blockBytes(33, 0x0201, 0x02000101, 1, 0xFFFF, hex("20")))
        << QStringList{QStringLiteral("33/1/0x02000101/1/65535/20")};
}

void TestHwRccb::toleratedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, blocks);
    Blocks out;
    // Loading appends: the record already in the list stays first and the blocks from the file
    // follow it.
    out.list << new HWBinDataBlockInfo(40, 1, 0x0E000000, 8, 0, QByteArray(8, 'x'));
    const QString earlier = describe(out.list.first());
    QVERIFY(ScannerCardFileManager::loadScannerCardData(file, out.list));
    QCOMPARE(describe(out.list), QStringList{earlier} + blocks);
}

void TestHwRccb::writerUsesTheRealLengths()
{
    // Stale header values in the records: short data, long data, nonsense total.
    Blocks in;
    // The writer takes the smaller of the stated length and the data present, and derives the
    // total from it. Stated 83 with 3 bytes gives 3 and 32 + 3 = 35; stated 1 with 2 bytes gives
    // 1, so BB is left out.
    in.list << new HWBinDataBlockInfo(100, 1, 0x02000000, 83, 0, hex("010203"))
            << new HWBinDataBlockInfo(0, 1, 0x02000104, 1, 0, hex("AABB"))
            << new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 25, hex("20"));
    const QString path = m_dir.filePath(QStringLiteral("stale.bin"));
    QVERIFY(ScannerCardFileManager::creatScannerCardFile(path, in.list));

    Blocks out;
    QVERIFY(ScannerCardFileManager::loadScannerCardFile(path, out.list));
    QCOMPARE(describe(out.list), (QStringList{QStringLiteral("35/1/0x02000000/3/0/010203"),
                                              QStringLiteral("33/1/0x02000104/1/0/aa"),
                                              QStringLiteral("33/1/0x02000101/1/25/20")}));

    QByteArray one;
    QVERIFY(ScannerCardFileManager::parseByteToData(in.list.first(), one));
    QCOMPARE(one.size(), 35);
    QByteArray all("keep");
    QVERIFY(ScannerCardFileManager::ParseAllBlockDataToBytes(in.list, all));
    // The blocks are added behind what the buffer already holds: 4 for "keep", then 35, 33 and 33,
    // together 105.
    QCOMPARE(all.size(), 4 + 35 + 33 + 33);
    QVERIFY(all.startsWith("keep"));
}

void TestHwRccb::fileAccess()
{
    Blocks blocks;
    QVERIFY(!ScannerCardFileManager::loadScannerCardFile(m_dir.filePath(QStringLiteral("missing.bin")),
                                                         blocks.list));
    QVERIFY(!ScannerCardFileManager::creatScannerCardFile(m_dir.filePath(QStringLiteral("no/such/dir/x.bin")), {}));

}

void TestHwRccb::numbers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("value");
    QTest::newRow("two bytes") << hex("FF 01") << 0 << 2 << (0x5555 + 0x100) << 0x01FF;
    // From start 1 just one byte, 02, exists. The three places past the end count as zero in the
    // sum and in the number.
    QTest::newRow("past the end counts 0") << hex("01 02") << 1 << 4 << (0x5555 + 2) << 0x02;
    QTest::newRow("nothing") << hex("01 02") << 0 << 0 << 0x5555 << 0;
    QTest::newRow("negative count") << hex("01 02") << 0 << -3 << 0x5555 << 0;
    QTest::newRow("sign bit") << hex("00 00 00 80") << 0 << 4 << (0x5555 + 0x80) << int(0x80000000u);
    // 0x5555 + 300 * 255 = 21845 + 76500 = 98345, and less 65536 that is 32809 = 0x8029. The
    // number is -1 because its 32 bits are all set.
    QTest::newRow("wraps in 16 bits") << QByteArray(300, '\xFF') << 0 << 300 << ((0x5555 + 300 * 255) & 0xFFFF)
                                      << -1;
}

void TestHwRccb::numbers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, check);
    QFETCH(int, value);
    QCOMPARE(int(ScannerCardFileManager::calculateCheckCode(bytes, start, count)), check);
    QCOMPARE(ScannerCardFileManager::convertArrayToInt(bytes, start, count), value);
    // The way back is defined here for one to four bytes that are really there from offset 0; the
    // other rows have no byte form to compare with.
    if (count > 0 && count <= 4 && start == 0 && bytes.size() >= count)
        QCOMPARE(ScannerCardFileManager::convertIntToArray(value, count), bytes.left(count));
}

void TestHwRccb::xmlDescription()
{
    Blocks in;
    in.list << new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 25, hex("20"))
            << new HWBinDataBlockInfo(2080, 1, 0x03000800, 2048, 0, QByteArray(2048, '\x11'));
    const QString path = m_dir.filePath(QStringLiteral("blocks.xml"));
    ScannerCardFileManager::SerializerToXml(path, in.list);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("SerializerCfg"));
    // elementsByTagName finds elements at any depth, so the test does not depend on how the list
    // is nested below the root.
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("HWBinDataBlockInfo"));
    QStringList seen;
    for (int i = 0; i < elements.size(); ++i) {
        QStringList keys;
        for (QDomElement child = elements.at(i).firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            keys << child.tagName() + QLatin1Char('=') + child.text();
        // Sorting makes the comparison independent of the order in which the keys were written.
        keys.sort();
        if (!keys.isEmpty())
            seen << keys.join(QLatin1Char(','));
    }
    // Registers are stored in decimal: 0x02000101 is 33554689 and 0x03000800 is 50333696. The
    // block data is not among the keys.
    QCOMPARE(seen, (QStringList{QStringLiteral("BlockTotal=33,RealDataLength=1,Register=33554689,Timeout=25,Type=1"),
                                QStringLiteral("BlockTotal=2080,RealDataLength=2048,Register=50333696,Timeout=0,"
                                               "Type=1")}));

    Blocks out;
    // A default record goes in first. It shows the start values, and that reading XML appends to
    // the list.
    out.list << new HWBinDataBlockInfo;
    QVERIFY(out.list.first()->Timeout == 1000 && out.list.first()->BlockTotal == 0 && out.list.first()->Type == 0);
    ScannerCardFileManager::SerializerFormXml(path, out.list);
    // The texts end in a slash because the XML carries no data: the records come back with their
    // stated length but without bytes.
    QCOMPARE(describe(out.list), (QStringList{QStringLiteral("0/0/0x00000000/0/1000/"),
                                              QStringLiteral("33/1/0x02000101/1/25/"),
                                              QStringLiteral("2080/1/0x03000800/2048/0/")}));
}

void TestHwRccb::xmlThatDoesNotParseChangesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text stops inside a closing tag, after a complete value, so a reader working piece by
    // piece could already have made a record.
    file.write("<SerializerCfg><HWBinDataBlockInfo><BlockTotal>33</Block");
    file.close();
    Blocks out;
    ScannerCardFileManager::SerializerFormXml(path, out.list);
    ScannerCardFileManager::SerializerFormXml(m_dir.filePath(QStringLiteral("missing.xml")), out.list);
    QVERIFY(out.list.isEmpty());
}

void TestHwRccb::standardList()
{
    Blocks standard;
    // `standard` takes over the returned records and deletes them.
    standard.list = ScannerCardFileManager::standardBlockList();
    QCOMPARE(standard.list.size(), 27);
    int dataBytes = 0;
    for (const HWBinDataBlockInfo* b : qAsConst(standard.list)) {
        QCOMPARE(int(b->Type), 1);
        QCOMPARE(b->BlockTotal, 32 + b->RealDataLength);
        // One-byte blocks are presets; the others wait for the card's bytes.
        QCOMPARE(b->Data.size(), b->RealDataLength == 1 ? 1 : 0);
        dataBytes += b->RealDataLength;
    }
    QCOMPARE(dataBytes, 6489);
    QCOMPARE(describe(standard.list.at(0)), QStringLiteral("33/1/0x02000101/1/25/20"));
    // Two neighbouring entries are equal on purpose of the list's sequence; dropping duplicates
    // would break the count of 27 as well.
    QCOMPARE(describe(standard.list.at(13)), describe(standard.list.at(14)));
    QCOMPARE(describe(standard.list.at(15)), QStringLiteral("43/1/0x0100005e/11/0/"));
    QCOMPARE(describe(standard.list.at(22)), QStringLiteral("33/1/0x02000101/1/0/00"));
    QCOMPARE(describe(standard.list.at(23)), QStringLiteral("33/1/0x02000101/1/0/01"));
    QCOMPARE(describe(standard.list.at(24)), QStringLiteral("33/1/0x01000012/1/2000/00"));
    QCOMPARE(describe(standard.list.at(26)), QStringLiteral("33/1/0x02000166/1/0/00"));

    // A whole configuration as read from a card survives the file.
    for (HWBinDataBlockInfo* b : qAsConst(standard.list)) {
        if (b->Data.isEmpty()) {
            // Reading steps over blocks without data, so unfilled ones would be missing from
            // `back`. Byte i is the low byte of (Register >> 16) + i: for 0x0100005e that is
            // 0x0100 + i, giving 00 to 0A over its 11 bytes. Presets keep their own byte.
            for (int i = 0; i < b->RealDataLength; ++i)
                b->Data.append(char((b->Register >> 16) + i));
        }
    }
    const QString path = m_dir.filePath(QStringLiteral("standard.bin"));
    QVERIFY(ScannerCardFileManager::creatScannerCardFile(path, standard.list));
    Blocks back;
    QVERIFY(ScannerCardFileManager::loadScannerCardFile(path, back.list));
    QCOMPARE(describe(back.list), describe(standard.list));
}

QTEST_GUILESS_MAIN(TestHwRccb)
#include "tst_hw_rccb.moc"
