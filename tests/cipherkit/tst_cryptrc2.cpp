/*
 * Checks an RC2 cipher from the single block up to whole files. The lower tests call the static
 * primitives with keys of their own, while the file tests go through crypt(), which writes the
 * input to a temporary folder, runs the file operation and reads the result back. Damaged inputs
 * are built with encryptBlocks(), which yields ciphertext without valid padding. The settings
 * tests start a copy of the executable through programFolder() and runCopy(), and main() then does
 * one file operation instead of running the tests. The temporary folder and the file counter are
 * shared by the whole run.
 */
#include "CryptRc2.h"

#include <QtTest>

#include <cstring>

// Needed so that the two enums can be columns of test data and be fetched again by type.
Q_DECLARE_METATYPE(CRYPTSTYLE)
Q_DECLARE_METATYPE(CRYPTTYPE)

// A copy of this program, started from a folder of its own with
// "--crypt <in> <out> <style> <type>", runs one file operation there: the way
// to see what a cipherkit.ini beside the program does.
static const char CryptMode[] = "--crypt";

class tst_cryptrc2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void rfcVectors_data();
    void rfcVectors();
    void cbcContinuesTheChain();

    void chunkedRoundTrip_data();
    void chunkedRoundTrip();
    void vectorRestartsPerChunk();
    void ecbLeavesPartialBlock();
    void cfbKeepsLength_data();
    void cfbKeepsLength();
    void fileTypesEcbAndCfb_data();
    void fileTypesEcbAndCfb();
    void whitenBlock_data();
    void whitenBlock();

    void failures_data();
    void failures();
    void failureKeepsExistingOutput();
    void refusesHugeInput();
    void refusesUnknownStyleOrType();

    void settingsFileReplacesKeyAndVector();
    void malformedSettingsAreIgnored();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static bool writeFile(const QString& path, const QByteArray& data);
    static QByteArray readFile(const QString& path);
    // Runs the file operation in this process; null when it failed.
    QByteArray crypt(const QByteArray& data, CRYPTSTYLE style, CRYPTTYPE type = CRYPT_CBC_CHUNKED);
    // CBC with the built-in key and vector, no padding: whole blocks only.
    static QByteArray encryptBlocks(const QByteArray& blocks);
    // A program folder with a copy of this test and the given cipherkit.ini.
    QString programFolder(const QString& name, const QByteArray& ini);
    bool runCopy(const QString& folder, const QByteArray& in, QByteArray* out, CRYPTSTYLE style,
                 QByteArray* errors = nullptr);

    // Deletes the folder with everything in it, program copies included, when the test object goes
    // away.
    QTemporaryDir m_dir;
    // Raised by crypt() and runCopy() for each call, so every run gets fresh file names and cannot
    // pick up the output of an earlier one.
    int m_files = 0;
};

// A small linear congruential generator: the same length and seed give the same bytes on each run,
// and the arithmetic wraps at 32 bits. The top byte is taken because the low bits of such a
// generator repeat after short periods. With seed 1 the first byte is 0x3c.
static QByteArray pattern(int length, quint32 seed = 1)
{
    QByteArray data(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = char(seed >> 24);
    }
    return data;
}

// The non-const data() detaches the array from any copy sharing its storage. That is what lets the
// tests encrypt a copy in place and still compare with the untouched original. The pointer is good
// only until the array is next resized.
static unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

// False when the file cannot be opened or takes fewer bytes than given. An existing file is
// overwritten from the start.
bool tst_cryptrc2::writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Null means the file could not be opened; an empty file gives an empty array that is not null.
// The callers rely on this difference to tell a failure from an empty result.
QByteArray tst_cryptrc2::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray data = file.readAll();
    return data.isNull() ? QByteArray("") : data;
}

QByteArray tst_cryptrc2::crypt(const QByteArray& data, CRYPTSTYLE style, CRYPTTYPE type)
{
    const QString in = path(QStringLiteral("in%1").arg(++m_files));
    const QString out = in + QStringLiteral("_out");
    if (!writeFile(in, data))
        return QByteArray();
    CryptRc2 rc2;
    if (!rc2.ReadFileToEncryptOrDecrypt(in, out, style, type))
        return QByteArray();
    return readFile(out);
}

// Input of whole blocks gets one further block of padding, so the buffer is made one block longer
// and that block is cut off again: 8 bytes in, 16 encrypted, 8 returned. Cutting is harmless to
// the rest, since a CBC block depends only on those before it. The caller's own last bytes thus
// end up where the padding is looked for.
QByteArray tst_cryptrc2::encryptBlocks(const QByteArray& blocks)
{
    QByteArray buffer = blocks;
    buffer.resize(blocks.size() + CryptRc2::BlockSize);
    CryptRc2 rc2;
    rc2.encryptPadded(bytes(buffer), blocks.size());
    return buffer.left(blocks.size());
}

void tst_cryptrc2::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Known answers for single blocks. The key length and the effective bits vary separately: the same
// 16-byte key gives different ciphertext with 64 and with 128 bits, so a mix-up of the two shows.
void tst_cryptrc2::rfcVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("effectiveBits");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    const auto row = [](const char* name, const char* key, int bits, const char* plain, const char* cipher) {
        QTest::newRow(name) << QByteArray::fromHex(key) << bits << QByteArray::fromHex(plain)
                            << QByteArray::fromHex(cipher);
    };
    row("8 bytes, 63 bits", "0000000000000000", 63, "0000000000000000", "ebb773f993278eff");
    row("8 bytes, 64 bits, ones", "ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49");
    row("8 bytes, 64 bits", "3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2");
    row("1 byte, 64 bits", "88", 64, "0000000000000000", "61a8a244adacccf0");
    row("7 bytes, 64 bits", "88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f");
    row("16 bytes, 64 bits", "88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1");
    row("16 bytes, 128 bits", "88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6");
    row("33 bytes, 129 bits", "88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129,
        "0000000000000000", "5b78d3a43dfff1f1");
}

void tst_cryptrc2::rfcVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(int, effectiveBits);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    CryptRc2::ExpandedKey expanded;
    CryptRc2::expandKey(&expanded, reinterpret_cast<const unsigned char*>(key.constData()), key.size(), effectiveBits);
    QByteArray block = plain;
    // Input and output are the same buffer, so this also requires cryptBlock to work in place.
    CryptRc2::cryptBlock(bytes(block), bytes(block), expanded, CRYPT_ENCRYPT);
    QCOMPARE(block.toHex(), cipher.toHex());
    CryptRc2::cryptBlock(bytes(block), bytes(block), expanded, CRYPT_DECRYPT);
    QCOMPARE(block.toHex(), plain.toHex());

    // setUserKey is the expansion with 8 bits per key byte.
    if (effectiveBits == 8 * key.size()) {
        CryptRc2::ExpandedKey user;
        // Three rows get here: the two 8-byte keys with 64 bits and the 16-byte key with 128. The
        // 7-byte key does not, as 8 * 7 is 56 and not 64.
        QCOMPARE(CryptRc2::setUserKey(&user, reinterpret_cast<const unsigned char*>(key.constData()), key.size()), 0);
        QByteArray ecb = plain;
        CryptRc2::encryptEcb(&user, bytes(ecb), ecb.size());
        QCOMPARE(ecb.toHex(), cipher.toHex());
    }
}

void tst_cryptrc2::cbcContinuesTheChain()
{
    const QByteArray key = QByteArray::fromHex("88bca90e90875a7f0f79c384627bafb2");
    CryptRc2::ExpandedKey expanded;
    CryptRc2::setUserKey(&expanded, reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    const QByteArray plain = pattern(32);

    unsigned char whole[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    QByteArray once = plain;
    // The vector is updated in place and holds the last ciphertext block afterwards. This is what
    // lets a second call carry on where the first one stopped, and why each run here starts with
    // an array of its own.
    CryptRc2::encryptCbc(&expanded, whole, bytes(once), once.size());

    unsigned char split[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    QByteArray twice = plain;
    CryptRc2::encryptCbc(&expanded, split, bytes(twice), 16);
    // Passes the vector left by the first half; starting again from 1 to 8 would change the third
    // and fourth block.
    CryptRc2::encryptCbc(&expanded, split, bytes(twice) + 16, 16);
    QCOMPARE(twice.toHex(), once.toHex());
    QCOMPARE(QByteArray(reinterpret_cast<char*>(whole), 8).toHex(), once.right(8).toHex());

    unsigned char back[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CryptRc2::decryptCbc(&expanded, back, bytes(once), once.size());
    QCOMPARE(once, plain);

    // A short last block is zero-filled and written whole.
    unsigned char iv[8] = {};
    QByteArray shortPlain = plain.left(11);
    // The call below is told 11 bytes but writes two whole blocks, so the buffer must hold 16.
    shortPlain.resize(16);
    CryptRc2::encryptCbc(&expanded, iv, bytes(shortPlain), 11);
    unsigned char ivBack[8] = {};
    CryptRc2::decryptCbc(&expanded, ivBack, bytes(shortPlain), 16);
    // Decrypting gives the five filler zeros back as well: plain CBC does not record the real
    // length. The file format uses padding for that.
    QCOMPARE(shortPlain, plain.left(11) + QByteArray(5, '\0'));
}

// Each chunk of up to 1024 bytes is padded by 1 to 8 bytes to a multiple of 8, so a full chunk
// grows to 1032. For 5000 bytes that is 4 * 1032 = 4128, plus the remaining 904 padded to 912,
// together 5040. An empty file has no chunk and stays empty.
void tst_cryptrc2::chunkedRoundTrip_data()
{
    QTest::addColumn<int>("plainLength");
    QTest::addColumn<int>("encryptedLength");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("1") << 1 << 8;
    QTest::newRow("5") << 5 << 8;
    QTest::newRow("1023") << 1023 << 1024;
    QTest::newRow("1024") << 1024 << 1032;
    QTest::newRow("1025") << 1025 << 1040;
    QTest::newRow("2048") << 2048 << 2064;
    QTest::newRow("5000") << 5000 << 5040;
}

void tst_cryptrc2::chunkedRoundTrip()
{
    QFETCH(int, plainLength);
    QFETCH(int, encryptedLength);
    const QByteArray plain = pattern(plainLength, quint32(plainLength));

    const QByteArray encrypted = crypt(plain, CRYPT_ENCRYPT);
    // Asked before the size, because a failed run and an empty result both have size 0.
    QVERIFY(!encrypted.isNull());
    QCOMPARE(encrypted.size(), encryptedLength);
    // Shorter texts are left out, since one or a few bytes could turn up in the ciphertext by
    // chance.
    if (plainLength >= 8)
        QVERIFY(!encrypted.contains(plain.left(8)));

    const QByteArray decrypted = crypt(encrypted, CRYPT_DECRYPT);
    QVERIFY(!decrypted.isNull());
    QCOMPARE(decrypted.size(), plainLength);
    QCOMPARE(decrypted, plain);
}

// If the vector ran on across chunks, the second 1032 bytes would depend on the first chunk. Here
// they must equal the encryption of the second chunk as a file of its own.
void tst_cryptrc2::vectorRestartsPerChunk()
{
    const QByteArray plain = pattern(2048, 7);
    const QByteArray whole = crypt(plain, CRYPT_ENCRYPT);
    QCOMPARE(whole.size(), 2064);
    QCOMPARE(whole.left(1032), crypt(plain.left(1024), CRYPT_ENCRYPT));
    QCOMPARE(whole.mid(1032), crypt(plain.mid(1024), CRYPT_ENCRYPT));
    // Same plain chunks, same encrypted chunks.
    const QByteArray twice = crypt(plain.left(1024) + plain.left(1024), CRYPT_ENCRYPT);
    QCOMPARE(twice.mid(1032), twice.left(1032));
}

// Of 13 bytes only the first 8 form a block. The other 5 pass through unencrypted in both
// directions, which keeps the length.
void tst_cryptrc2::ecbLeavesPartialBlock()
{
    const QByteArray plain = pattern(13, 3);
    QByteArray data = plain;
    CryptRc2 rc2;
    rc2.encryptEcbBuiltIn(bytes(data), data.size());
    QCOMPARE(data.size(), 13);
    QVERIFY(data.left(8) != plain.left(8));
    QCOMPARE(data.mid(8), plain.mid(8));
    rc2.decryptEcbBuiltIn(bytes(data), data.size());
    QCOMPARE(data, plain);
}

// The position is the offset within the 8-byte block at which the stream starts. With 13 bytes,
// position 3 uses 5 bytes of the first block and 8 of the next, while position 7 uses 1, then 8,
// then 4.
void tst_cryptrc2::cfbKeepsLength_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("from the block start") << 0;
    QTest::newRow("inside the first block") << 3;
    QTest::newRow("last byte of the first block") << 7;
}

void tst_cryptrc2::cfbKeepsLength()
{
    QFETCH(int, position);
    const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    CryptRc2::ExpandedKey expanded;
    CryptRc2::setUserKey(&expanded, reinterpret_cast<const unsigned char*>(key.constData()), key.size());

    const QByteArray plain = pattern(13, 5);
    QByteArray data = plain;
    CryptRc2::encryptCfb(&expanded, position, bytes(data), data.size());
    QCOMPARE(data.size(), 13);
    QVERIFY(data != plain);
    // A stream: the front of a longer text encrypts as the shorter text.
    QByteArray front = plain.left(9);
    CryptRc2::encryptCfb(&expanded, position, bytes(front), front.size());
    QCOMPARE(front, data.left(9));

    // Decryption has to start from the same position as encryption did.
    CryptRc2::decryptCfb(&expanded, position, bytes(data), data.size());
    QCOMPARE(data, plain);

    QByteArray builtIn = plain;
    CryptRc2 rc2;
    rc2.encryptCfbBuiltIn(bytes(builtIn), builtIn.size());
    QVERIFY(builtIn != plain);
    rc2.decryptCfbBuiltIn(bytes(builtIn), builtIn.size());
    QCOMPARE(builtIn, plain);
}

// Neither type pads, so a 13-byte file stays at 13 bytes. The length is deliberately no multiple
// of 8, to cover the partial block.
void tst_cryptrc2::fileTypesEcbAndCfb_data()
{
    QTest::addColumn<CRYPTTYPE>("type");
    QTest::newRow("ECB") << CRYPT_ECB;
    QTest::newRow("CFB") << CRYPT_CFB;
}

void tst_cryptrc2::fileTypesEcbAndCfb()
{
    QFETCH(CRYPTTYPE, type);
    const QByteArray plain = pattern(13, 11);
    const QByteArray encrypted = crypt(plain, CRYPT_ENCRYPT, type);
    QCOMPARE(encrypted.size(), 13);
    QVERIFY(encrypted != plain);
    QCOMPARE(crypt(encrypted, CRYPT_DECRYPT, type), plain);
}

// The three rows are the same number modulo 16: 19 - 16 = 3 and -13 + 16 = 3. They must whiten
// alike, negative row included.
void tst_cryptrc2::whitenBlock_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("3") << 3;
    QTest::newRow("19") << 19;
    QTest::newRow("-13") << -13;
}

void tst_cryptrc2::whitenBlock()
{
    QFETCH(int, row);
    const QByteArray plain = pattern(8, 9);
    QByteArray reference = plain;
    CryptRc2::whitenBlock(bytes(reference), 3);
    QVERIFY(reference != plain);

    QByteArray block = plain;
    QCOMPARE(CryptRc2::whitenBlock(bytes(block), row), 0);
    QCOMPARE(block, reference);
    // Whitening is its own inverse: a second pass with the same row restores the block.
    CryptRc2::whitenBlock(bytes(block), row);
    QCOMPARE(block, plain);

    QByteArray other = plain;
    CryptRc2::whitenBlock(bytes(other), row + 1);
    QVERIFY(other != reference);
}

// The encrypted inputs are made here with crypt() and encryptBlocks(), so each row breaks a single
// rule of the format and the rest of the file is as it should be.
void tst_cryptrc2::failures_data()
{
    QTest::addColumn<QByteArray>("input");    // null: no input file
    QTest::addColumn<CRYPTSTYLE>("style");
    QTest::addColumn<QString>("outName");

    const QString out = QStringLiteral("out");
    QTest::newRow("missing input") << QByteArray() << CRYPT_ENCRYPT << out;
    QTest::newRow("missing input, decrypting") << QByteArray() << CRYPT_DECRYPT << out;

    const QByteArray encrypted = crypt(pattern(1025), CRYPT_ENCRYPT);
    // The whole file has 1032 + 8 = 1040 bytes; 1037 leaves 5 bytes of the last block.
    QTest::newRow("cut inside the last block") << encrypted.left(1037) << CRYPT_DECRYPT << out;
    QTest::newRow("cut inside a full chunk") << crypt(pattern(2048), CRYPT_ENCRYPT).left(2060) << CRYPT_DECRYPT << out;
    // What remains is whole blocks, so the length gives nothing away; only the padding block of
    // the second chunk is gone. The plain bytes are all 0xaa, so the last decrypted byte is no
    // possible padding length. Random data could end in a valid one by chance.
    QTest::newRow("cut at a block end") << crypt(QByteArray(2048, char(0xaa)), CRYPT_ENCRYPT).left(2056)
                                        << CRYPT_DECRYPT << out;
    QTest::newRow("only a few bytes") << encrypted.left(5) << CRYPT_DECRYPT << out;

    // Padding lengths run from 1 to 8, so this row and the next lie just outside on either side.
    QTest::newRow("pad 0") << encryptBlocks(QByteArray::fromHex("1122334455667700")) << CRYPT_DECRYPT << out;
    QTest::newRow("pad 9") << encryptBlocks(QByteArray::fromHex("1122334455667709")) << CRYPT_DECRYPT << out;
    // The last byte asks for three bytes of value 3, but the third from the end is 07.
    QTest::newRow("pads disagree") << encryptBlocks(QByteArray::fromHex("1122334455070303")) << CRYPT_DECRYPT << out;
    QTest::newRow("pad 7 over eights") << encryptBlocks(QByteArray::fromHex("0808080808080807"))
                                              << CRYPT_DECRYPT << out;
    // The final 01 alone would pass as one byte of padding, but would leave 1031 plain bytes, more
    // than a chunk holds. A full chunk must be followed by a block of eights.
    QTest::newRow("full chunk, wrong padding block")
        << encryptBlocks(pattern(1024) + QByteArray(8, char(1))) << CRYPT_DECRYPT << out;
    // The first chunk decrypts well, so the failure comes when there is already output to discard.
    QTest::newRow("bad second chunk after a good one")
        << encrypted.left(1032) + encryptBlocks(QByteArray::fromHex("1122334455667700")) << CRYPT_DECRYPT << out;

    QTest::newRow("unwritable output") << pattern(100) << CRYPT_ENCRYPT << QStringLiteral("no/such/folder/out");
    QTest::newRow("unwritable output, decrypting") << encrypted << CRYPT_DECRYPT << QStringLiteral("no/such/folder/out");
}

void tst_cryptrc2::failures()
{
    QFETCH(QByteArray, input);
    QFETCH(CRYPTSTYLE, style);
    QFETCH(QString, outName);

    const QString in = path(QStringLiteral("failure_in"));
    // The rows share fixed file names, so both files are removed first; otherwise a row could see
    // what the previous one left.
    QFile::remove(in);
    if (!input.isNull())
        QVERIFY(writeFile(in, input));
    const QString out = path(outName);
    QFile::remove(out);

    CryptRc2 rc2;
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, style, CRYPT_CBC_CHUNKED));
    QVERIFY(!QFile::exists(out));
    // Nothing half-written left beside it either.
    const QStringList left = QDir(QFileInfo(out).absolutePath()).entryList({QStringLiteral("out*")}, QDir::Files);
    // The wildcard applies from the start of the name, so the in..._out files of crypt() in the
    // same folder do not count. A folder that does not exist gives an empty list.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void tst_cryptrc2::failureKeepsExistingOutput()
{
    const QString in = path(QStringLiteral("keep_in"));
    const QString out = path(QStringLiteral("keep_out"));
    QVERIFY(writeFile(in, encryptBlocks(QByteArray::fromHex("1122334455667700"))));
    QVERIFY(writeFile(out, "earlier result"));
    CryptRc2 rc2;
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED));
    QCOMPARE(readFile(out), QByteArray("earlier result"));

    // And a good run replaces it whole.
    QVERIFY(writeFile(in, crypt("fresh", CRYPT_ENCRYPT)));
    // Uses the same object as the failed run, so an error must not leave it unusable.
    QVERIFY(rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED));
    QCOMPARE(readFile(out), QByteArray("fresh"));
}

// The size is taken from the constant, one byte above it, so the test follows when the limit
// changes.
void tst_cryptrc2::refusesHugeInput()
{
    const QString in = path(QStringLiteral("huge"));
    const QString out = path(QStringLiteral("huge_out"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sparse: no gigabyte is written.
    QVERIFY(file.resize(CryptRc2::MaxFileSize + 1));
    file.close();
    CryptRc2 rc2;
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED));
    QVERIFY(!QFile::exists(out));
    QFile::remove(in);
}

// The enum arguments can be any number, as main() casts them from the command line, so the
// operation has to refuse values it does not know. The types are tried on both sides of the range.
void tst_cryptrc2::refusesUnknownStyleOrType()
{
    const QString in = path(QStringLiteral("plain"));
    const QString out = path(QStringLiteral("plain_out"));
    QVERIFY(writeFile(in, pattern(40)));
    CryptRc2 rc2;
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPTSTYLE(2), CRYPT_CBC_CHUNKED));
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_ENCRYPT, CRYPTTYPE(3)));
    QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_DECRYPT, CRYPTTYPE(-1)));
    QVERIFY(!QFile::exists(out));
}

// Returns the folder, or an empty string on failure. A null ini writes no settings file at all,
// while an empty one would write an empty file. QFile::copy does not replace an existing file, so
// each test needs a folder name of its own.
QString tst_cryptrc2::programFolder(const QString& name, const QByteArray& ini)
{
    const QString folder = path(name);
    if (!QDir().mkpath(folder))
        return QString();
    const QString copy = folder + QStringLiteral("/tst_cryptrc2");
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return QString();
    if (!ini.isNull() && !writeFile(folder + QStringLiteral("/cipherkit.ini"), ini))
        return QString();
    return folder;
}

// Writes the input, runs the copy with the arguments main() expects and reads its output. The
// error text is stored before the exit code is judged, so it is there for a failed run too; out is
// set only on success.
bool tst_cryptrc2::runCopy(const QString& folder, const QByteArray& in, QByteArray* out, CRYPTSTYLE style,
                           QByteArray* errors)
{
    const QString inPath = folder + QStringLiteral("/in%1").arg(++m_files);
    const QString outPath = inPath + QStringLiteral("_out");
    if (!writeFile(inPath, in))
        return false;
    QProcess process;
    process.start(folder + QStringLiteral("/tst_cryptrc2"),
                  {QLatin1String(CryptMode), inPath, outPath, QString::number(style), QString::number(CRYPT_CBC_CHUNKED)});
    // Also false when the program could not be started. The limit of 30 seconds keeps a hanging
    // copy from blocking the tests.
    if (!process.waitForFinished(30000))
        return false;
    if (errors)
        *errors = process.readAllStandardError();
    // The exit code means something only after a normal exit, so a crash is checked first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    *out = readFile(outPath);
    return true;
}

void tst_cryptrc2::settingsFileReplacesKeyAndVector()
{
    const QByteArray key = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    const QByteArray iv = QByteArray::fromHex("a1b2c3d4e5f60718");
    // The key is written in lower case and the vector in upper case, so both spellings of hex
    // digits have to be read.
    const QString folder = programFolder(QStringLiteral("configured"),
                                         "[rc2]\nkey=" + key.toHex() + "\niv=" + iv.toHex().toUpper() + "\n");
    QVERIFY(!folder.isEmpty());
    const QByteArray plain = pattern(1500, 21);

    QByteArray encrypted;
    QVERIFY(runCopy(folder, plain, &encrypted, CRYPT_ENCRYPT));
    QVERIFY(encrypted != crypt(plain, CRYPT_ENCRYPT));

    // The format, rebuilt from the primitives with the configured values.
    CryptRc2::ExpandedKey expanded;
    CryptRc2::setUserKey(&expanded, reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    QByteArray expected;
    // For 1500 bytes this makes two chunks: 1024 with 8 bytes of padding and 476 with 4, together
    // 1032 + 480 = 1512.
    for (int at = 0; at < plain.size(); at += CryptRc2::ChunkSize) {
        QByteArray chunk = plain.mid(at, CryptRc2::ChunkSize);
        const int pad = 8 - chunk.size() % 8;
        chunk.append(QByteArray(pad, char(pad)));
        // A fresh copy for each chunk, because encryptCbc changes the vector it is given.
        QByteArray vector = iv;
        CryptRc2::encryptCbc(&expanded, bytes(vector), bytes(chunk), chunk.size());
        expected += chunk;
    }
    QCOMPARE(encrypted.toHex(), expected.toHex());

    QByteArray decrypted;
    QVERIFY(runCopy(folder, encrypted, &decrypted, CRYPT_DECRYPT));
    QCOMPARE(decrypted, plain);

    // Only the vector set: the ciphertext changes as well.
    const QString vectorOnly = programFolder(QStringLiteral("vectoronly"), "[rc2]\niv=" + iv.toHex() + "\n");
    QByteArray withVector;
    QVERIFY(runCopy(vectorOnly, plain, &withVector, CRYPT_ENCRYPT));
    QVERIFY(withVector != crypt(plain, CRYPT_ENCRYPT));
    // Differs from the run with both values set, as the built-in key is still used here.
    QVERIFY(withVector != encrypted);
}

void tst_cryptrc2::malformedSettingsAreIgnored()
{
    const QByteArray plain = pattern(1100, 33);
    const QByteArray builtIn = crypt(plain, CRYPT_ENCRYPT);

    // No file: another program with the defaults reads what this one wrote,
    // and the other way round.
    const QString plainFolder = programFolder(QStringLiteral("defaults"), QByteArray());
    QByteArray fromCopy;
    QVERIFY(runCopy(plainFolder, plain, &fromCopy, CRYPT_ENCRYPT));
    QCOMPARE(fromCopy, builtIn);
    QByteArray back;
    QVERIFY(runCopy(plainFolder, builtIn, &back, CRYPT_DECRYPT));
    QCOMPARE(back, plain);

    // The key has the right 32 characters but ends in two that are not hex digits; the vector is
    // valid hex but only 4 bytes long. Both kinds of mistake must fall back to the built-in value.
    const QByteArray badKey = "0f1e2d3c4b5a69788796a5b4c3d2e1zz";
    const QByteArray shortVector = "a1b2c3d4";
    const QString folder = programFolder(QStringLiteral("malformed"),
                                         "[rc2]\nkey=" + badKey + "\niv=" + shortVector + "\n");
    QByteArray encrypted;
    QByteArray errors;
    QVERIFY(runCopy(folder, plain, &encrypted, CRYPT_ENCRYPT, &errors));
    QCOMPARE(encrypted, builtIn);
    QVERIFY2(errors.contains("rc2/key"), errors.constData());
    QVERIFY2(errors.contains("rc2/iv"), errors.constData());
    // The messages name the setting but must not repeat its value, since even a mistyped key is
    // nearly the real one.
    QVERIFY(!errors.contains(badKey));
    QVERIFY(!errors.contains(shortVector));
}

// Exactly six arguments, counting the program name, with the marker first select the single file
// operation; anything else goes to Qt Test as usual. The exit code, 0 or 1, is how runCopy()
// learns the result.
int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], CryptMode) == 0) {
        QCoreApplication app(argc, argv);
        CryptRc2 rc2;
        const bool ok = rc2.ReadFileToEncryptOrDecrypt(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                                       CRYPTSTYLE(std::atoi(argv[4])), CRYPTTYPE(std::atoi(argv[5])));
        return ok ? 0 : 1;
    }
    // Must exist before the tests run, because programFolder() asks it for the path of the
    // executable.
    QCoreApplication app(argc, argv);
    tst_cryptrc2 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cryptrc2.moc"
