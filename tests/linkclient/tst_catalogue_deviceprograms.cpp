// Whole-card commands of the sending card: factory values, reset, device
// rename and the program areas. Every builder's fields and bytes, the
// address-first program information read, and the program parsers.

#include "CatalogueTestSupport.h"

namespace {

using namespace CatalogueTest;

using BlockParser = bool (*)(PackageRequestReadData*, QByteArray*, int*);

const ReplyLine reply(QStringLiteral("63,COM7,0,254,3,0,0,1024,0,0,read,2345,T"));

// A 256-byte program information block with the given edition and remark
// bytes (the rest zero).
QByteArray infoBlock(const QByteArray& edition, const QByteArray& remarks)
{
    QByteArray block(256, '\0');
    block.replace(0, 4, QByteArray::fromHex("A1A2A3A4"));
    block.replace(4, edition.size(), edition);
    block.replace(8, remarks.size(), remarks);
    return block.left(256);
}

} // namespace

Q_DECLARE_METATYPE(BlockParser)

class TestCatalogueDevicePrograms : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void programInfo_data();
    void programInfo();
    void programInfoFailureKeepsOutputs();
    void blockParsers_data();
    void blockParsers();
};

void TestCatalogueDevicePrograms::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    using P = TGProtocolParser;
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("Set_ReturnFactoryValuesData")
        << Build([=](bool bc) { return P::Set_ReturnFactoryValuesData(port, d, kPortIndex, kCard, t, tag, bc); })
        << writeAt(0,Shape::R, 0x01000002, Bc::Arg, QByteArray::fromHex("01"));
    {
        Expect e = writeAt(0,Shape::All, 0x04080000, Bc::None, QByteArray::fromHex("00"));
        e.destination = 0xFF;
        QTest::newRow("SetSender_Reset") << Build([=](bool) { return P::SetSender_Reset(port, t, tag); }) << e;
    }
    QTest::newRow("setEnabledDeviceRenameData 0x101")
        << Build([=](bool bc) { return P::setEnabledDeviceRenameData(port, d, t, tag, bc, 0x101); })
        << writeAt(0,Shape::S, 0x0F800000, Bc::Arg, QByteArray::fromHex("01"));
    QTest::newRow("setDeviceRenameFileNumberData 0x2E7")
        << Build([=](bool bc) { return P::setDeviceRenameFileNumberData(port, d, t, tag, bc, 0x2E7); })
        << writeAt(0,Shape::S, 0x0F800001, Bc::Arg, QByteArray::fromHex("E7"));
    QTest::newRow("setDeviceRenameData")
        << Build([=](bool bc) { return P::setDeviceRenameData(port, d, t, tag, bc, QByteArray("Hall A")); })
        << writeAt(0,Shape::S, 0x0F800100, Bc::Arg, QByteArray::fromHex("48616C6C2041"));
    QTest::newRow("ReadDeviceRenameData") << Build([=](bool) { return P::ReadDeviceRenameData(port, d, t, tag); })
                                          << readS(0x0F800100, 64);
    QTest::newRow("setDeviceRenameFilePseudoData")
        << Build([=](bool bc) { return P::setDeviceRenameFilePseudoData(port, d, t, tag, bc, ramp(300, 9)); })
        << writeAt(0,Shape::S, 0x0F801000, Bc::Arg, ramp(300, 9));
    QTest::newRow("setFileSendCompleted")
        << Build([=](bool bc) { return P::setFileSendCompleted(port, d, t, tag, bc, QByteArray::fromHex("01")); })
        << writeAt(0,Shape::S, 0x0FF00001, Bc::Arg, QByteArray::fromHex("01"));
    QTest::newRow("ReadSender_McuProgramInfo")
        << Build([=](bool) { return P::ReadSender_McuProgramInfo(port, d, t, tag); }) << readS(0x04000000, 256);
    QTest::newRow("ReadSender_McuProgramEdition")
        << Build([=](bool) { return P::ReadSender_McuProgramEdition(port, d, t, tag); }) << readS(0x04000004, 4);
    QTest::newRow("ReadSender_McuProgramRemarks")
        << Build([=](bool) { return P::ReadSender_McuProgramRemarks(port, d, t, tag); }) << readS(0x04000008, 248);
    QTest::newRow("ReadSender_FPGA_ProgramInfo")
        << Build([=](bool) { return P::ReadSender_FPGA_ProgramInfo(port, d, t, tag); }) << readS(0x04100000, 256);
    QTest::newRow("ReadSender_FPGA_8028ProgramInfo")
        << Build([=](bool) { return P::ReadSender_FPGA_8028ProgramInfo(port, d, t, tag); })
        << readS(0x04500000, 256);
    QTest::newRow("ReadSender_FPGA_8028ProgramEdition")
        << Build([=](bool) { return P::ReadSender_FPGA_8028ProgramEdition(port, d, t, tag); })
        << readS(0x04500004, 4);
    QTest::newRow("ReadSender_FPGA_8028ProgramRemarks")
        << Build([=](bool) { return P::ReadSender_FPGA_8028ProgramRemarks(port, d, t, tag); })
        << readS(0x04500008, 248);
    QTest::newRow("ReadSender_ImageProgramInfo")
        << Build([=](bool) { return P::ReadSender_ImageProgramInfo(port, d, t, tag); }) << readS(0x06000000, 256);
    QTest::newRow("ReadSender_ImageProgramEdition")
        << Build([=](bool) { return P::ReadSender_ImageProgramEdition(port, d, t, tag); }) << readS(0x06000004, 4);
    QTest::newRow("ReadSender_ImageProgramTailEdition")
        << Build([=](bool) { return P::ReadSender_ImageProgramTailEdition(port, d, t, tag); })
        << readS(0x067FF000, 4);
    // The address comes first and names the edition word of the area.
    QTest::newRow("ReadSender_ProgramInfo MCU")
        << Build([=](bool) { return P::ReadSender_ProgramInfo(0x04000004, port, d, t, tag); })
        << readS(0x04000000, 256);
    QTest::newRow("ReadSender_ProgramInfo second FPGA")
        << Build([=](bool) { return P::ReadSender_ProgramInfo(0x04500004, port, d, t, tag); })
        << readS(0x04500000, 256);
    QTest::newRow("ReadSender_ProgramInfo image")
        << Build([=](bool) { return P::ReadSender_ProgramInfo(0x06000004, port, d, t, tag); })
        << readS(0x06000000, 256);
    QTest::newRow("SetSender_Mcu offset 0x12345")
        << Build([=](bool bc) { return P::SetSender_Mcu(port, d, t, tag, bc, 0x12345, ramp(200, 0x10)); })
        << writeAt(0,Shape::All, 0x04012345, Bc::Arg, ramp(200, 0x10));
    QTest::newRow("SetSender_Mcu offset 0")
        << Build([=](bool bc) { return P::SetSender_Mcu(port, d, t, tag, bc, 0, QByteArray::fromHex("0102")); })
        << writeAt(0,Shape::All, 0x04000000, Bc::Arg, QByteArray::fromHex("0102"));
    QTest::newRow("SetSender8028_FPGA offset 0x1000")
        << Build([=](bool bc) { return P::SetSender8028_FPGA(port, d, t, tag, bc, 0x1000, ramp(16, 0x20)); })
        << writeAt(0,Shape::All, 0x04501000, Bc::Arg, ramp(16, 0x20));
    QTest::newRow("SetSender_ImageFileData offset 0x7FF000")
        << Build([=](bool bc) { return P::SetSender_ImageFileData(port, d, t, tag, bc, 0x7FF000, ramp(4, 0x30)); })
        << writeAt(0,Shape::All, 0x067FF000, Bc::Arg, QByteArray::fromHex("30313233"));
    QTest::newRow("SetSender_AllFileProgramLength 0x12345")
        << Build([=](bool) { return P::SetSender_AllFileProgramLength(port, d, t, tag, 0x00012345); })
        << writeAt(0,Shape::All, 0x01F00000, Bc::None, QByteArray::fromHex("45230100"));
    QTest::newRow("SetSender_AllFileProgramLength 0xFEDCBA98")
        << Build([=](bool) { return P::SetSender_AllFileProgramLength(port, d, t, tag, 0xFEDCBA98u); })
        << writeAt(0,Shape::All, 0x01F00000, Bc::None, QByteArray::fromHex("98BADCFE"));
    QTest::newRow("SetSender_CurrentFileProgramLength 0x01020304")
        << Build([=](bool) { return P::SetSender_CurrentFileProgramLength(port, d, t, tag, 0x01020304); })
        << writeAt(0,Shape::All, 0x01F00004, Bc::None, QByteArray::fromHex("04030201"));
}

void TestCatalogueDevicePrograms::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, RequestNotEmpty);
}

void TestCatalogueDevicePrograms::programInfo_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("remarks");

    QTest::newRow("four characters, then zeros")
        << infoBlock(QByteArray::fromHex("01020A0F"), "V1.2") << QString() << QByteArray::fromHex("01020A0F")
        << QStringLiteral("V1.2");
    {
        // No zero byte in the remark bytes: all 248 characters.
        QByteArray text(248, 'r');
        text[0] = 'R';
        text[247] = 'Z';
        QTest::newRow("no zero byte") << infoBlock(QByteArray::fromHex("FFFFFFFF"), text) << QString()
                                      << QByteArray::fromHex("FFFFFFFF") << QString::fromLatin1(text);
    }
    QTest::newRow("UTF-8 text") << infoBlock(QByteArray::fromHex("00000001"), QStringLiteral("屏幕 A").toUtf8())
                                << QString() << QByteArray::fromHex("00000001") << QStringLiteral("屏幕 A");
    QTest::newRow("text stops at the first zero")
        << infoBlock(QByteArray::fromHex("10203040"), QByteArray("ab\0cd", 5)) << QString()
        << QByteArray::fromHex("10203040") << QStringLiteral("ab");
    QTest::newRow("empty text") << infoBlock(QByteArray::fromHex("05060708"), QByteArray()) << QString()
                                << QByteArray::fromHex("05060708") << QString();
    // The text goes in front of what the caller's string holds.
    QTest::newRow("inserted at the start") << infoBlock(QByteArray::fromHex("0A0B0C0D"), "new")
                                           << QStringLiteral("|old") << QByteArray::fromHex("0A0B0C0D")
                                           << QStringLiteral("new|old");
}

void TestCatalogueDevicePrograms::programInfo()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, before);
    QFETCH(QByteArray, edition);
    QFETCH(QString, remarks);

    QCOMPARE(block.size(), 256);
    PackageRequestReadData* package = reply(block);
    PackageGuard guard{package};
    QByteArray outEdition = QByteArray::fromHex("EEEEEEEEEEEE");
    QString outRemarks = before;
    QVERIFY(TGProtocolParser::ParseSender_ProgramInfo(package, outEdition, outRemarks));
    QCOMPARE(outEdition.toHex(' '), edition.toHex(' '));
    QCOMPARE(outRemarks, remarks);
}

void TestCatalogueDevicePrograms::programInfoFailureKeepsOutputs()
{
    for (const BadReply& bad : badReplies(256)) {
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        QByteArray edition = QByteArray::fromHex("99");
        QString remarks = QStringLiteral("kept");
        QVERIFY2(!TGProtocolParser::ParseSender_ProgramInfo(package, edition, remarks), bad.name);
        QCOMPARE(edition, QByteArray::fromHex("99"));
        QCOMPARE(remarks, QStringLiteral("kept"));
    }
    QByteArray edition = QByteArray::fromHex("99");
    QString remarks = QStringLiteral("kept");
    QVERIFY(!TGProtocolParser::ParseSender_ProgramInfo(nullptr, edition, remarks));
    QCOMPARE(remarks, QStringLiteral("kept"));

    // A request that was never answered holds no bytes.
    PackageRequestReadData* unanswered = TGProtocolParser::ReadSender_ProgramInfo(0x04000004, kPort, kDevice,
                                                                                  kTimeout, kTag);
    PackageGuard guard{unanswered};
    QVERIFY(!TGProtocolParser::ParseSender_ProgramInfo(unanswered, edition, remarks));
    QCOMPARE(edition, QByteArray::fromHex("99"));
}

void TestCatalogueDevicePrograms::blockParsers_data()
{
    QTest::addColumn<BlockParser>("parser");
    QTest::addColumn<int>("length");

    QTest::newRow("ParseSender_McuProgramInfo") << BlockParser(&TGProtocolParser::ParseSender_McuProgramInfo) << 256;
    QTest::newRow("ParseSender_FPGA_8028ProgramInfo")
        << BlockParser(&TGProtocolParser::ParseSender_FPGA_8028ProgramInfo) << 256;
    QTest::newRow("ParseSender_ImageProgramInfo") << BlockParser(&TGProtocolParser::ParseSender_ImageProgramInfo)
                                                  << 256;
    QTest::newRow("ParseSender_McuProgramEdition") << BlockParser(&TGProtocolParser::ParseSender_McuProgramEdition)
                                                   << 4;
    QTest::newRow("ParseSender_FPGA_8028ProgramEdition")
        << BlockParser(&TGProtocolParser::ParseSender_FPGA_8028ProgramEdition) << 4;
    QTest::newRow("ParseSender_ImageProgramEdition")
        << BlockParser(&TGProtocolParser::ParseSender_ImageProgramEdition) << 4;
    QTest::newRow("ParseSender_ImageProgramTailEdition")
        << BlockParser(&TGProtocolParser::ParseSender_ImageProgramTailEdition) << 4;
    QTest::newRow("ParseSender_McuProgramRemarks") << BlockParser(&TGProtocolParser::ParseSender_McuProgramRemarks)
                                                   << 248;
    QTest::newRow("ParseSender_FPGA_8028ProgramRemarks")
        << BlockParser(&TGProtocolParser::ParseSender_FPGA_8028ProgramRemarks) << 248;
}

void TestCatalogueDevicePrograms::blockParsers()
{
    QFETCH(BlockParser, parser);
    QFETCH(int, length);
    const QByteArray before = QByteArray::fromHex("CAFE");
    {
        PackageRequestReadData* package = reply(ramp(length, 0x77));
        PackageGuard guard{package};
        QByteArray out = before;
        int count = -3;
        QVERIFY(parser(package, &out, &count));
        QCOMPARE(out, ramp(length, 0x77));
        QCOMPARE(count, -3); // not written
        QVERIFY(!parser(package, nullptr, &count));
    }
    // The array is cleared before the check, so a failed reply leaves it empty.
    for (const BadReply& bad : badReplies(length)) {
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        QByteArray out = before;
        int count = -3;
        QVERIFY2(!parser(package, &out, &count), bad.name);
        QVERIFY2(out.isEmpty(), bad.name);
        QCOMPARE(count, -3);
    }
    QByteArray out = before;
    QVERIFY(!parser(nullptr, &out, nullptr));
    QVERIFY(out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueDevicePrograms)
#include "tst_catalogue_deviceprograms.moc"
