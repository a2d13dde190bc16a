// Receiving-card command registers, configuration register, mapping and
// gamma tables: every builder's fields and bytes, the refused short arrays
// and offsets, and the parsers of data and file replies.

#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "TGProtocolParser.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using TG = TGProtocolParser;
using Build = std::function<PackageBase*(bool broadcast)>;
using Make = std::function<PackageBase*()>;

namespace {
enum class Kind { ReadData, WriteData, ReadFile, WriteFile };
// Ways a reply can fail a parser's check.
enum class Bad { Short, Long, Empty, CommTimeout, Ack, PackageFailure, BytesMissing, Null };
} // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Bad)

namespace {

// Distinct argument values, so that a swapped argument shows up as a wrong field.
const QString kPort = QStringLiteral("COM7");
constexpr unsigned char kDevice = 3;
constexpr unsigned char kOutPort = 5;
constexpr unsigned short kCard = 0x0102;
constexpr int kTimeout = 2345;
const QString kTag = QStringLiteral("T");

#define R_ARGS kPort, kDevice, kOutPort, kCard, kTimeout, kTag

constexpr int kScanner = 1;

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QByteArray pattern(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((0xC8 + 13 * i) & 0xFF);
    return bytes;
}

std::unique_ptr<PackageRequestReadData> reply(quint32 address, const QByteArray& bytes, int asked,
                                              unsigned ack = 0, const char* comm = "ok", const char* pack = "ok")
{
    QStringList values;
    for (char c : bytes)
        values << QString::number(static_cast<unsigned char>(c));
    const QString line = QStringLiteral("9,COM7,1,254,3,5,258,%1,%2,0,read,2345,T,%3,%4,%5,%6,data,%7,%8")
                             .arg(address >> 16)
                             .arg(address & 0xFFFF)
                             .arg(QLatin1String(comm), QLatin1String(pack))
                             .arg(ack)
                             .arg(asked)
                             .arg(bytes.size())
                             .arg(values.join(QLatin1Char('/')));
    std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData);
    if (!package->unPackageReply(line))
        return nullptr;
    return package;
}

// A reply to a read of `length` bytes at `address` that fails in the given way.
std::unique_ptr<PackageRequestReadData> badReply(Bad bad, quint32 address, int length)
{
    switch (bad) {
    case Bad::Short: return reply(address, pattern(length - 1), length);
    case Bad::Long: return reply(address, pattern(length + 1), length);
    case Bad::Empty: return reply(address, QByteArray(), length);
    case Bad::CommTimeout: return reply(address, pattern(length), length, 0, "timeout");
    case Bad::Ack: return reply(address, pattern(length), length, 1);
    case Bad::PackageFailure: return reply(address, pattern(length), length, 0, "ok", "failure");
    case Bad::BytesMissing: {
        // Length announced, bytes not there: the parser must not read them.
        std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData(
            kPort, 0xFE, kDevice, kScanner, kOutPort, kCard, address >> 16, address & 0xFFFF, 0, kTimeout, kTag,
            length));
        package->setData(pattern(length / 2));
        package->setCommResult(CommResults::ok);
        return package;
    }
    case Bad::Null: break;
    }
    return nullptr;
}

void addBadRows(const char* parser)
{
    const struct
    {
        const char* name;
        Bad bad;
    } rows[] = {{"short", Bad::Short},
                {"long", Bad::Long},
                {"empty", Bad::Empty},
                {"comm timeout", Bad::CommTimeout},
                {"ack 1", Bad::Ack},
                {"package failure", Bad::PackageFailure},
                {"announced bytes missing", Bad::BytesMissing},
                {"null reply", Bad::Null}};
    for (const auto& row : rows) {
        const QByteArray name = QByteArray(parser) + ": " + row.name;
        QTest::newRow(name.constData()) << row.bad;
    }
}

void addRow(const char* name, const Build& build, bool bc, Kind kind, quint32 address, int length,
            const QByteArray& payload, bool broadcast, const QString& file = QString(), int offset = 0)
{
    QTest::newRow(name) << build << bc << kind << address << length << payload << broadcast << file << offset;
}

void addRead(const char* name, const Make& make, quint32 address, int length)
{
    addRow(name, [make](bool) { return make(); }, false, Kind::ReadData, address, length, QByteArray(), false);
}

void addReadFile(const char* name, const Make& make, quint32 address, int length, const QString& file)
{
    addRow(name, [make](bool) { return make(); }, false, Kind::ReadFile, address, length, QByteArray(), false,
           file);
}

// A write with a broadcast argument gets one row per flag value.
void addWrite(const char* name, const Build& build, quint32 address, const QByteArray& payload)
{
    for (bool bc : {true, false}) {
        const QByteArray row = QByteArray(name) + (bc ? " /bc" : " /no bc");
        addRow(row.constData(), build, bc, Kind::WriteData, address, payload.size(), payload, bc);
    }
}

void addWriteNoBc(const char* name, const Make& make, quint32 address, const QByteArray& payload)
{
    addRow(name, [make](bool) { return make(); }, false, Kind::WriteData, address, payload.size(), payload,
           false);
}

void addWriteFile(const char* name, const Build& build, quint32 address, int length, const QString& file,
                  int offset)
{
    for (bool bc : {true, false}) {
        const QByteArray row = QByteArray(name) + (bc ? " /bc" : " /no bc");
        addRow(row.constData(), build, bc, Kind::WriteFile, address, length, QByteArray(), bc, file, offset);
    }
}

} // namespace

class TestCatalogueScannerCommands : public QObject
{
    Q_OBJECT

private slots:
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
    QTemporaryDir m_dir;
    QString m_tableFile; // 100 bytes, for the write-file rows
};

void TestCatalogueScannerCommands::initTestCase()
{
    // The reply check's reasons are asserted in the frame test; here they
    // would only bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(m_dir.isValid());
    m_tableFile = m_dir.filePath(QStringLiteral("gamma.bin"));
    QFile file(m_tableFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(100, '\x5A')), qint64(100));
}

void TestCatalogueScannerCommands::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("bc");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");

    const QString table = m_tableFile;
    const QByteArray eleven = hex("101112131415161718191a");

    addWriteNoBc("writeScannerBoardRecalculateCmd", [] { return TG::writeScannerBoardRecalculateCmd(R_ARGS); },
                 0x01000012, hex("00"));
    addWrite("writeScannerMoudleOperCmd",
             [eleven](bool bc) { return TG::writeScannerMoudleOperCmd(R_ARGS, bc, eleven); }, 0x01000079, eleven);
    addWrite("writeScannerMoudleOperCmd sends eleven of twelve bytes",
             [eleven](bool bc) { return TG::writeScannerMoudleOperCmd(R_ARGS, bc, eleven + hex("ff")); },
             0x01000079, eleven);
    addWrite("SaveScannerFontLibToFlash", [](bool bc) { return TG::SaveScannerFontLibToFlash(R_ARGS, bc); },
             0x01000079, hex("05"));
    addWriteNoBc("WriteBitErrorRateClearData", [] { return TG::WriteBitErrorRateClearData(R_ARGS, hex("5a")); },
                 0x01000076, hex("5a"));
    addWriteNoBc("WriteBitErrorRateClearData sends one of two bytes",
                 [] { return TG::WriteBitErrorRateClearData(R_ARGS, hex("5a5b")); }, 0x01000076, hex("5a"));
    addWrite("WriteScanerMapping on", [](bool bc) { return TG::WriteScanerMapping(R_ARGS, bc, true); },
             0x01000088, hex("05"));
    addWrite("WriteScanerMapping off", [](bool bc) { return TG::WriteScanerMapping(R_ARGS, bc, false); },
             0x01000088, hex("01"));
    addRead("readConfigRegister", [] { return TG::readConfigRegister(R_ARGS); }, 0x01000019, 11);
    addWrite("writeConfigRegister", [](bool bc) { return TG::writeConfigRegister(R_ARGS, bc, hex("a1b2c3")); },
             0x01000019, hex("a1b2c3"));
    addWrite("WriteMappingFrontToScaner length 64 of 100",
             [](bool bc) { return TG::WriteMappingFrontToScaner(R_ARGS, bc, pattern(100), 64); }, 0x19000000,
             pattern(64));
    addWrite("WriteMappingFrontToScaner whole array",
             [](bool bc) { return TG::WriteMappingFrontToScaner(R_ARGS, bc, pattern(5), 5); }, 0x19000000,
             pattern(5));
    addReadFile("readRedGammaTable to a file", [table] { return TG::readRedGammaTable(R_ARGS, table); },
                0x05000000, 1024, table);
    addRead("readRedGammaTable as data", [] { return TG::readRedGammaTable(R_ARGS); }, 0x05000000, 1024);
    addWriteFile("writeRedGammaTable from a file",
                 [table](bool bc) { return TG::writeRedGammaTable(R_ARGS, bc, table, 12); }, 0x05000000, 100, table,
                 12);
    addWrite("writeRedGammaTable from bytes",
             [](bool bc) { return TG::writeRedGammaTable(R_ARGS, bc, hex("010203")); }, 0x05000000, hex("010203"));
    addWrite("writeRedGammaTableData offset 0x200",
             [](bool bc) { return TG::writeRedGammaTableData(R_ARGS, bc, pattern(512), 0x200); }, 0x05000200,
             pattern(512));
    addWrite("writeRedGammaTableData offset 0",
             [](bool bc) { return TG::writeRedGammaTableData(R_ARGS, bc, pattern(1024), 0); }, 0x05000000,
             pattern(1024));
    addReadFile("readSender_RedGammaTable", [table] { return TG::readSender_RedGammaTable(R_ARGS, table); },
                0x0E000000, 8192, table);
    addWriteFile("writeSender_RedGammaTable",
                 [table](bool bc) { return TG::writeSender_RedGammaTable(R_ARGS, bc, table, 7); }, 0x0E000000, 100,
                 table, 7);
    addWrite("writeSender_RedGammaTableData offset 0x1000",
             [](bool bc) { return TG::writeSender_RedGammaTableData(R_ARGS, bc, hex("abcd"), 0x1000); },
             0x0E001000, hex("abcd"));
    // The offset's carry reaches the high half of the register.
    addWrite("writeSender_RedGammaTableData offset 0x12345",
             [](bool bc) { return TG::writeSender_RedGammaTableData(R_ARGS, bc, hex("ef"), 0x12345); },
             0x0E012345, hex("ef"));
}

void TestCatalogueScannerCommands::builders()
{
    QFETCH(Build, build);
    QFETCH(bool, bc);
    QFETCH(Kind, kind);
    QFETCH(quint32, address);
    QFETCH(int, length);
    QFETCH(QByteArray, payload);
    QFETCH(bool, broadcast);
    QFETCH(QString, file);
    QFETCH(int, offset);

    std::unique_ptr<PackageBase> package(build(bc));
    QVERIFY2(package, "the builder refused valid arguments");
    QCOMPARE(package->getPortName(), kPort);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    QCOMPARE(int(package->getDesAddr()), int(kDevice));
    QCOMPARE(package->getDeviceType(), kScanner);
    QCOMPARE(int(package->getPortAddr()), int(kOutPort));
    QCOMPARE(package->getScanBoardAddr(), int(kCard));
    QCOMPARE(int(package->getHighAddr()), int(address >> 16));
    QCOMPARE(int(package->getLowAddr()), int(address & 0xFFFF));
    QCOMPARE(package->getReserved2(), 0);
    QCOMPARE(package->getTimeout(), kTimeout);
    QCOMPARE(package->getTag(), kTag);

    switch (kind) {
    case Kind::ReadData: {
        auto* read = dynamic_cast<PackageRequestReadData*>(package.get());
        QVERIFY(read);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), length);
        QCOMPARE(int(read->dataLength()), length);
        break;
    }
    case Kind::ReadFile: {
        auto* read = dynamic_cast<PackageRequestReadFile*>(package.get());
        QVERIFY(read);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), length);
        QCOMPARE(read->fileNameWithPath(), file);
        break;
    }
    case Kind::WriteData: {
        auto* write = dynamic_cast<PackageRequestWriteData*>(package.get());
        QVERIFY(write);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), broadcast);
        QCOMPARE(write->dataLength(), length);
        QCOMPARE(write->data().toHex(' '), payload.toHex(' '));
        QCOMPARE(write->getPackResult(), PackageResults::ok);
        break;
    }
    case Kind::WriteFile: {
        auto* write = dynamic_cast<PackageRequestWriteFile*>(package.get());
        QVERIFY(write);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), broadcast);
        QCOMPARE(write->FileNameWithPaht(), file);
        QCOMPARE(write->Offset(), offset);
        QCOMPARE(write->getPackageDataLength(), length);
        break;
    }
    }
}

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
    QTest::newRow("red gamma data: negative offset")
        << Make([] { return TG::writeRedGammaTableData(R_ARGS, true, pattern(4), -1); });
    QTest::newRow("extended gamma data: negative offset")
        << Make([] { return TG::writeSender_RedGammaTableData(R_ARGS, true, pattern(4), -2); });
}

void TestCatalogueScannerCommands::refusedBuilders()
{
    QFETCH(Make, make);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    std::unique_ptr<PackageBase> package(make());
    QVERIFY(!package);
}

void TestCatalogueScannerCommands::configRegister()
{
    std::unique_ptr<PackageRequestReadData> request(TG::readConfigRegister(R_ARGS));
    QVERIFY(request);
    auto package = reply(0x01000019, pattern(11), 11);
    QVERIFY(package);
    QByteArray out = hex("0102"); // replaced, whatever its size
    QVERIFY(TG::parseConfigRegister(package.get(), &out));
    QCOMPARE(out.toHex(' '), pattern(11).toHex(' '));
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
    auto package = badReply(bad, 0x01000019, 11);
    if (bad != Bad::Null)
        QVERIFY(package);
    QByteArray out = hex("aabbcc");
    QVERIFY(!TG::parseConfigRegister(package.get(), &out));
    QCOMPARE(out.toHex(' '), QByteArray("aa bb cc")); // kept on failure
}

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
    auto package = badReply(bad, 0x05000000, 1024);
    if (bad != Bad::Null)
        QVERIFY(package);
    QVERIFY(!TG::parseRedGammaTable(package.get()));
}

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

void TestCatalogueScannerCommands::gammaFiles()
{
    QFETCH(int, fileSize);
    QFETCH(bool, redOk);
    QFETCH(bool, extendedOk);

    const QString path = m_dir.filePath(QStringLiteral("table-%1.bin").arg(fileSize));
    if (fileSize >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(fileSize, '\x22')), qint64(fileSize));
    }

    std::unique_ptr<PackageRequestReadFile> red(TG::readRedGammaTable(R_ARGS, path));
    std::unique_ptr<PackageRequestReadFile> extended(TG::readSender_RedGammaTable(R_ARGS, path));
    QVERIFY(red && extended);
    QString got = QStringLiteral("stale");
    QCOMPARE(TG::parseRedGammaTable(red.get(), got), redOk);
    QCOMPARE(got, redOk ? path : QString());
    got = QStringLiteral("stale");
    QCOMPARE(TG::parseSender_RedGammaTable(extended.get(), got), extendedOk);
    QCOMPARE(got, extendedOk ? path : QString());

    got = QStringLiteral("stale");
    QVERIFY(!TG::parseRedGammaTable(static_cast<PackageRequestReadFile*>(nullptr), got));
    QVERIFY(got.isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueScannerCommands)
#include "tst_catalogue_scannercommands.moc"
