// Receiving-card command registers, configuration register, mapping and
// gamma tables: every builder's fields and bytes, the refused short arrays
// and offsets, and the parsers of data and file replies.

#include "CatalogueTestSupport.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CatalogueTest;

namespace {

// Called directly it makes a reply from an address, bytes and a length; its bad() makes the faulty
// kinds. The parser tests below take their packages from here, so no device is involved.
const ReplyAt reply(kScanner);

} // namespace

// Builder tests look at packages as built, parser tests at made-up replies and at files. The file
// tests share the temporary directory, so their file names must not clash.
class TestCatalogueScannerCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and their data functions. builders_data
    // depends on that, because it reads m_tableFile.
    void initTestCase();
    void builders_data();
    void builders();
    void refusedBuilders_data();
    void refusedBuilders();
    void configRegister();
    void configRegisterRefusesBadReplies_data();
    void configRegisterRefusesBadReplies();
    void redGammaData();
    void redGammaDataRefusesBadReplies_data();
    void redGammaDataRefusesBadReplies();
    void gammaFiles_data();
    void gammaFiles();

private:
    // Removes the directory and the files in it when the test object is destroyed, so the tests
    // don't delete what they write.
    QTemporaryDir m_dir;
    QString m_tableFile; // 100 bytes, for the write-file rows
};

void TestCatalogueScannerCommands::initTestCase()
{
    // The reply check's reasons are asserted in the frame test; here they
    // would only bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // A failure in initTestCase keeps the remaining tests from running, so they can rely on the
    // directory and the file.
    QVERIFY(m_dir.isValid());
    m_tableFile = m_dir.filePath(QStringLiteral("gamma.bin"));
    // Closed by its destructor at the end of this function, which puts the bytes on disk before a
    // builder is given the path.
    QFile file(m_tableFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write() returns a qint64 and QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(file.write(QByteArray(100, '\x5A')), qint64(100));
}

void TestCatalogueScannerCommands::builders_data()
{
    builderRowColumns();

    // A local copy lets the lambdas capture the string alone instead of the test object.
    const QString table = m_tableFile;
    const QByteArray eleven = hex("101112131415161718191a");

    addWriteNoBc("writeScannerBoardRecalculateCmd", [] { return TG::writeScannerBoardRecalculateCmd(R_ARGS); },
                 kScanner,
                 0x01000012, hex("00"));
    addWrite("writeScannerMoudleOperCmd",
             [eleven](bool bc) { return TG::writeScannerMoudleOperCmd(R_ARGS, bc, eleven); }, kScanner, 0x01000079,
             eleven);
    // The twelfth byte, ff, must not appear in the package. The opposite case, ten bytes, is among
    // the refused builders.
    addWrite("writeScannerMoudleOperCmd sends eleven of twelve bytes",
             [eleven](bool bc) { return TG::writeScannerMoudleOperCmd(R_ARGS, bc, eleven + hex("ff")); }, kScanner,
             0x01000079, eleven);
    // Same register as the module operation, but with a single byte that the builder supplies
    // itself, so the length of eleven doesn't apply.
    addWrite("SaveScannerFontLibToFlash", [](bool bc) { return TG::SaveScannerFontLibToFlash(R_ARGS, bc); }, kScanner,
             0x01000079, hex("05"));
    addWriteNoBc("WriteBitErrorRateClearData", [] { return TG::WriteBitErrorRateClearData(R_ARGS, hex("5a")); },
                 kScanner,
                 0x01000076, hex("5a"));
    addWriteNoBc("WriteBitErrorRateClearData sends one of two bytes",
                 [] { return TG::WriteBitErrorRateClearData(R_ARGS, hex("5a5b")); }, kScanner, 0x01000076, hex("5a"));
    // The flag picks the byte: 05 for true and 01 for false, which differ in one bit, 0x04.
    addWrite("WriteScanerMapping on", [](bool bc) { return TG::WriteScanerMapping(R_ARGS, bc, true); }, kScanner,
             0x01000088, hex("05"));
    addWrite("WriteScanerMapping off", [](bool bc) { return TG::WriteScanerMapping(R_ARGS, bc, false); }, kScanner,
             0x01000088, hex("01"));
    addRead("readConfigRegister", [] { return TG::readConfigRegister(R_ARGS); }, kScanner, 0x01000019, 11);
    // The three bytes go out as given, although a read of the same register asks for eleven.
    addWrite("writeConfigRegister", [](bool bc) { return TG::writeConfigRegister(R_ARGS, bc, hex("a1b2c3")); },
             kScanner,
             0x01000019, hex("a1b2c3"));
    // The length argument decides how much is sent: the first 64 of 100 bytes. It may equal the
    // array's size, as in the next row, but not exceed it.
    addWrite("WriteMappingFrontToScaner length 64 of 100",
             [](bool bc) { return TG::WriteMappingFrontToScaner(R_ARGS, bc, pattern(100), 64); }, kScanner, 0x19000000,
             pattern(64));
    addWrite("WriteMappingFrontToScaner whole array",
             [](bool bc) { return TG::WriteMappingFrontToScaner(R_ARGS, bc, pattern(5), 5); }, kScanner, 0x19000000,
             pattern(5));
    // Passing a path selects the overload that reads into a file; without one, the next row gets
    // the same 1024 bytes as data.
    addReadFile("readRedGammaTable to a file", [table] { return TG::readRedGammaTable(R_ARGS, table); }, kScanner,
                0x05000000, 1024, table);
    addRead("readRedGammaTable as data", [] { return TG::readRedGammaTable(R_ARGS); }, kScanner, 0x05000000, 1024);
    // The expected 100 is the size of the file written in initTestCase and must change with it.
    // The 12 is passed in and expected back unchanged.
    addWriteFile("writeRedGammaTable from a file",
                 [table](bool bc) { return TG::writeRedGammaTable(R_ARGS, bc, table, 12); }, kScanner, 0x05000000, 100,
                 table,
                 12);
    addWrite("writeRedGammaTable from bytes",
             [](bool bc) { return TG::writeRedGammaTable(R_ARGS, bc, hex("010203")); }, kScanner, 0x05000000,
             hex("010203"));
    // The offset is added to the start of the table: 0x05000000 + 0x200 = 0x05000200. It moves the
    // register only; the 512 bytes are still sent from the first one.
    addWrite("writeRedGammaTableData offset 0x200",
             [](bool bc) { return TG::writeRedGammaTableData(R_ARGS, bc, pattern(512), 0x200); }, kScanner, 0x05000200,
             pattern(512));
    addWrite("writeRedGammaTableData offset 0",
             [](bool bc) { return TG::writeRedGammaTableData(R_ARGS, bc, pattern(1024), 0); }, kScanner, 0x05000000,
             pattern(1024));
    addReadFile("readSender_RedGammaTable", [table] { return TG::readSender_RedGammaTable(R_ARGS, table); }, kScanner,
                0x0E000000, 8192, table);
    addWriteFile("writeSender_RedGammaTable",
                 [table](bool bc) { return TG::writeSender_RedGammaTable(R_ARGS, bc, table, 7); }, kScanner,
                 0x0E000000, 100,
                 table, 7);
    addWrite("writeSender_RedGammaTableData offset 0x1000",
             [](bool bc) { return TG::writeSender_RedGammaTableData(R_ARGS, bc, hex("abcd"), 0x1000); }, kScanner,
             0x0E001000, hex("abcd"));
    // The offset's carry reaches the high half of the register.
    addWrite("writeSender_RedGammaTableData offset 0x12345",
             [](bool bc) { return TG::writeSender_RedGammaTableData(R_ARGS, bc, hex("ef"), 0x12345); }, kScanner,
             0x0E012345, hex("ef"));
}

void TestCatalogueScannerCommands::builders()
{
    // The row's columns were set up by builderRowColumns and are fetched inside this helper, so
    // there is no QFETCH here.
    verifyBuilderRow(WriteResultOk);
}

// Each row is a call that must give null. The sizes sit just below the limit, ten bytes for eleven
// and 63 for 64, or are empty.
void TestCatalogueScannerCommands::refusedBuilders_data()
{
    QTest::addColumn<Make>("make");

    QTest::newRow("module operation: ten bytes")
        << Make([] { return TG::writeScannerMoudleOperCmd(R_ARGS, true, pattern(10)); });
    QTest::newRow("module operation: empty")
        << Make([] { return TG::writeScannerMoudleOperCmd(R_ARGS, false, QByteArray()); });
    QTest::newRow("bit error clear: empty")
        << Make([] { return TG::WriteBitErrorRateClearData(R_ARGS, QByteArray()); });
    QTest::newRow("front mapping: 63 bytes for length 64")
        << Make([] { return TG::WriteMappingFrontToScaner(R_ARGS, true, pattern(63), 64); });
    QTest::newRow("front mapping: empty for length 1")
        << Make([] { return TG::WriteMappingFrontToScaner(R_ARGS, true, QByteArray(), 1); });
    // Added to 0x05000000, an offset of -1 would give 0x04FFFFFF, a register before the table, so
    // the builder has to refuse it.
    QTest::newRow("red gamma data: negative offset")
        << Make([] { return TG::writeRedGammaTableData(R_ARGS, true, pattern(4), -1); });
    QTest::newRow("extended gamma data: negative offset")
        << Make([] { return TG::writeSender_RedGammaTableData(R_ARGS, true, pattern(4), -2); });
}

void TestCatalogueScannerCommands::refusedBuilders()
{
    QFETCH(Make, make);
    // Must come before the build. It matches a warning with this word anywhere in it, and the test
    // fails if no such warning appears, so a silent null isn't enough.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    // Owns the result, so a package built by mistake is deleted even though the check below fails.
    std::unique_ptr<PackageBase> package(make());
    QVERIFY(!package);
}

void TestCatalogueScannerCommands::configRegister()
{
    std::unique_ptr<PackageRequestReadData> request(TG::readConfigRegister(R_ARGS));
    QVERIFY(request);
    // The reply is made separately and isn't tied to the request above, which is checked only for
    // being built.
    auto package = reply(0x01000019, pattern(11), 11);
    QVERIFY(package);
    QByteArray out = hex("0102"); // replaced, whatever its size
    QVERIFY(TG::parseConfigRegister(package.get(), &out));
    QCOMPARE(out.toHex(' '), pattern(11).toHex(' '));
    // With the same good reply, a missing output pointer must give false and not be written
    // through.
    QVERIFY(!TG::parseConfigRegister(package.get(), nullptr));
}

void TestCatalogueScannerCommands::configRegisterRefusesBadReplies_data()
{
    QTest::addColumn<Bad>("bad");
    addBadRows("config register");
}

void TestCatalogueScannerCommands::configRegisterRefusesBadReplies()
{
    QFETCH(Bad, bad);
    auto package = reply.bad(bad, 0x01000019, 11);
    // Only the Null case may lack a package. Without this check, a helper that failed to make one
    // of the others would let the test pass for the wrong reason.
    if (bad != Bad::Null)
        QVERIFY(package);
    // Filled beforehand so that a parser which clears or partly writes its output before refusing
    // is caught.
    QByteArray out = hex("aabbcc");
    QVERIFY(!TG::parseConfigRegister(package.get(), &out));
    QCOMPARE(out.toHex(' '), QByteArray("aa bb cc")); // kept on failure
}

// This overload has no output parameter: it judges the package, and the caller then takes the
// bytes from package->data().
void TestCatalogueScannerCommands::redGammaData()
{
    auto package = reply(0x05000000, pattern(1024), 1024);
    QVERIFY(package);
    QVERIFY(TG::parseRedGammaTable(package.get()));
    QCOMPARE(package->data(), pattern(1024));
}

void TestCatalogueScannerCommands::redGammaDataRefusesBadReplies_data()
{
    QTest::addColumn<Bad>("bad");
    // A full 1024 bytes from a failed exchange are refused as well.
    addBadRows("red gamma data");
}

void TestCatalogueScannerCommands::redGammaDataRefusesBadReplies()
{
    QFETCH(Bad, bad);
    auto package = reply.bad(bad, 0x05000000, 1024);
    if (bad != Bad::Null)
        QVERIFY(package);
    QVERIFY(!TG::parseRedGammaTable(package.get()));
}

// The two tables accept exactly one size each, 1024 and 8192 bytes, so no row expects both to
// succeed. One byte less or more is refused.
void TestCatalogueScannerCommands::gammaFiles_data()
{
    QTest::addColumn<int>("fileSize"); // -1: no file
    QTest::addColumn<bool>("redOk");
    QTest::addColumn<bool>("extendedOk");

    QTest::newRow("1024 bytes") << 1024 << true << false;
    QTest::newRow("8192 bytes") << 8192 << false << true;
    QTest::newRow("1023 bytes") << 1023 << false << false;
    QTest::newRow("8193 bytes") << 8193 << false << false;
    QTest::newRow("empty file") << 0 << false << false;
    QTest::newRow("no file") << -1 << false << false;
}

// Neither request is sent. The file is written here as if the read had finished, and the parsers
// then judge it through the path held in the request.
void TestCatalogueScannerCommands::gammaFiles()
{
    QFETCH(int, fileSize);
    QFETCH(bool, redOk);
    QFETCH(bool, extendedOk);

    // The size gives each row a file of its own. With -1 the name is table--1.bin, which is never
    // created.
    const QString path = m_dir.filePath(QStringLiteral("table-%1.bin").arg(fileSize));
    // Zero must pass this test, since an empty file and a missing one are separate cases.
    if (fileSize >= 0) {
        // Its scope ends with this block, so the file is closed and fully written before the
        // parsers look at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(fileSize, '\x22')), qint64(fileSize));
    }

    std::unique_ptr<PackageRequestReadFile> red(TG::readRedGammaTable(R_ARGS, path));
    std::unique_ptr<PackageRequestReadFile> extended(TG::readSender_RedGammaTable(R_ARGS, path));
    QVERIFY(red && extended);
    // The old text shows that the parser sets the output either way: to the path on success and to
    // an empty string on failure. This differs from parseConfigRegister, which leaves its output
    // alone when it refuses.
    QString got = QStringLiteral("stale");
    QCOMPARE(TG::parseRedGammaTable(red.get(), got), redOk);
    QCOMPARE(got, redOk ? path : QString());
    got = QStringLiteral("stale");
    QCOMPARE(TG::parseSender_RedGammaTable(extended.get(), got), extendedOk);
    QCOMPARE(got, extendedOk ? path : QString());

    got = QStringLiteral("stale");
    // The cast gives the null pointer the type of a file request, so the call goes to the same
    // overload as above. Here too the old path must be cleared.
    QVERIFY(!TG::parseRedGammaTable(static_cast<PackageRequestReadFile*>(nullptr), got));
    QVERIFY(got.isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueScannerCommands)
#include "tst_catalogue_scannercommands.moc"
