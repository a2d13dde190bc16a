// Receiving-card modes, correction, colour and cabinet records: every
// builder's fields and bytes, the builders that must build equal packages,
// and the refusal of arrays shorter than a command's fixed length.

#include "CatalogueTestSupport.h"

using namespace CatalogueTest;
using P = TGProtocolParser;

namespace {

// A builder of caller's bytes, with the fixed length of its command.
using DataBuild = std::function<PackageBase*(bool broadcast, const QByteArray& data)>;

// One row of the table behind both builders_data and shortArraysAreRefused_data. A new entry is
// therefore tested with its exact length, a longer array and an empty one, and also with one byte
// too few when its length is above one.
struct DataWriter
{
    // Becomes part of the row names through a %s format, so it has to be a plain C string.
    const char* name;
    DataBuild build;
    // The register the built package is expected to carry. Several entries share one, such as
    // 0x02000051 for setCorrectionOn and writeCorrectionType.
    quint32 address;
    // Number of bytes the command sends. Longer input is cut to it and shorter input is refused,
    // so a wrong value here fails in both tests.
    int length;
    // Has to agree with the entry's lambda: Bc::Arg where the lambda passes its flag on to the
    // builder, Bc::None where it leaves the flag unnamed and drops it.
    Bc bc;
};

// Builds the table anew on each call and returns it by value. The lambdas capture by copy, so they
// hold their own port and tag and stay usable after this function has returned.
QList<DataWriter> dataWriters()
{
    // Though this is a reference, a [=] capture copies the string it refers to and not the
    // reference.
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;
    using B = QByteArray;
    // Each lambda fits its builder to the common (bool, bytes) signature. Builders without a
    // broadcast parameter still receive the flag from the caller and ignore it, which lets the
    // tests treat all entries alike.
    return {
        {"writeSetLockMode", [=](bool bc, const B& a) { return P::writeSetLockMode(port, d, p, c, t, tag, bc, a); },
         0x02000102, 1, Bc::Arg},
        {"writeSetKillMode", [=](bool bc, const B& a) { return P::writeSetKillMode(port, d, p, c, t, tag, bc, a); },
         0x02000100, 1, Bc::Arg},
        {"writeSelfTestMode",
         [=](bool bc, const B& a) { return P::writeSelfTestMode(port, d, p, c, t, tag, bc, a); }, 0x02000101, 1,
         Bc::Arg},
        {"setSelfTestMode", [=](bool, const B& a) { return P::setSelfTestMode(port, d, p, c, t, tag, a); },
         0x02000101, 1, Bc::None},
        {"writeBeaconStatus", [=](bool, const B& a) { return P::writeBeaconStatus(port, d, p, c, t, tag, a); },
         0x0100009B, 1, Bc::None},
        {"setCorrectionOn", [=](bool, const B& a) { return P::setCorrectionOn(port, d, p, c, t, tag, a); },
         0x02000051, 1, Bc::None},
        {"writeCorrectionType", [=](bool, const B& a) { return P::writeCorrectionType(port, d, p, c, t, tag, a); },
         0x02000051, 1, Bc::None},
        {"setDisplayModeWhenNoSignal",
         [=](bool, const B& a) { return P::setDisplayModeWhenNoSignal(port, d, p, c, t, tag, a); }, 0x02000053, 1,
         Bc::None},
        {"setStoreStartingLogoImage",
         [=](bool, const B& a) { return P::setStoreStartingLogoImage(port, d, p, c, t, tag, a); }, 0x01000015, 1,
         Bc::None},
        {"setAreaCoefsOperate", [=](bool, const B& a) { return P::setAreaCoefsOperate(port, d, p, c, t, tag, a); },
         0x01000024, 41, Bc::None},
        {"setCoefficientReloadFromSpiFlash",
         [=](bool, const B& a) { return P::setCoefficientReloadFromSpiFlash(port, d, p, c, t, tag, a); },
         0x01000006, 1, Bc::None},
        {"setCoefficientStore2SpiFlash",
         [=](bool, const B& a) { return P::setCoefficientStore2SpiFlash(port, d, p, c, t, tag, a); }, 0x01000004,
         1, Bc::None},
        {"saveCoefficientToSpiFlash",
         [=](bool, const B& a) { return P::saveCoefficientToSpiFlash(port, d, p, c, t, tag, a); }, 0x01000004, 1,
         Bc::None},
        {"setCoefficientInSpiFlashErase",
         [=](bool, const B& a) { return P::setCoefficientInSpiFlashErase(port, d, p, c, t, tag, a); }, 0x01000008,
         1, Bc::None},
        {"SetCoefficientInIIcFlashErase",
         [=](bool, const B& a) { return P::SetCoefficientInIIcFlashErase(port, d, p, c, t, tag, a); }, 0x01000009,
         1, Bc::None},
        {"sendSetColorRestoreMatrixAndEnable",
         [=](bool, const B& a) { return P::sendSetColorRestoreMatrixAndEnable(port, d, p, c, t, tag, a); },
         0x02000130, 10, Bc::None},
        {"sendSetColorRestoreInfo",
         [=](bool, const B& a) { return P::sendSetColorRestoreInfo(port, d, p, c, t, tag, a); }, 0x12009000, 256,
         Bc::None},
        {"writeCabinetBaseInfoFlag",
         [=](bool, const B& a) { return P::writeCabinetBaseInfoFlag(port, d, p, c, t, tag, a); }, 0x0100009D, 1,
         Bc::None},
        {"writeCabinetBaseInfo", [=](bool, const B& a) { return P::writeCabinetBaseInfo(port, d, p, c, t, tag, a); },
         0x16000000, 28, Bc::None},
        {"setScannerCabinetID", [=](bool, const B& a) { return P::setScannerCabinetID(port, d, p, c, t, tag, a); },
         0x03000680, 57, Bc::None},
        {"setCabinetCorrectLocationSize",
         [=](bool, const B& a) { return P::setCabinetCorrectLocationSize(port, d, p, c, t, tag, a); }, 0x030006E0,
         20, Bc::None},
        {"writeBrigntnessModeParameters",
         [=](bool bc, const B& a) { return P::writeBrigntnessModeParameters(port, d, p, c, t, tag, bc, a); },
         0x02000171, 1, Bc::Arg},
    };
}

} // namespace

// Lets addColumn and QFETCH carry a DataBuild in a test table. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed, and before
// the first use of the type as a column.
Q_DECLARE_METATYPE(DataBuild)

class TestCatalogueScannerCabinet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, calls the latter first and
    // then runs the test once per row. The two names must be changed together, or the test finds
    // no columns to fetch.
    void builders_data();
    void builders();
    void killModeWorkedExample();
    void sameFields_data();
    void sameFields();
    void shortArraysAreRefused_data();
    void shortArraysAreRefused();
};

// Fills the rows for builders(). The Build in a row is not called here; it runs later, when the
// row is tested, so everything it needs must be captured by value.
void TestCatalogueScannerCabinet::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;

    // Every writer of caller's bytes, once with exactly its length and once
    // with a longer array, of which it sends the first bytes.
    for (const DataWriter& w : dataWriters()) {
        // The second argument changes with the length, so commands of different length get
        // different input: 0x32 for one byte, 0x5A for 41 bytes.
        const QByteArray exact = ramp(w.length, 0x31 + w.length);
        // The list lives only as long as the loop, while the rows run after it. Copying the
        // function out lets the row's lambda keep just this and its bytes.
        const DataBuild build = w.build;
        QTest::addRow("%s, %d bytes", w.name, w.length)
            << Build([=](bool bc) { return build(bc, exact); }) << writeR(w.address, w.bc, exact);
        // For a length of 1 this passes 45 bytes and expects one back; for 256 it passes 300. The
        // expected payload is the left part of the same array, so sending the tail or the whole
        // would fail.
        const QByteArray longer = ramp(w.length + 44, 0x90);
        QTest::addRow("%s, longer array", w.name)
            << Build([=](bool bc) { return build(bc, longer); }) << writeR(w.address, w.bc, longer.left(w.length));
    }

    // Reads have no payload, so the second argument of readR is the number of bytes asked for.
    // Where a register also has an entry in dataWriters, the two lengths agree, as with 28 bytes
    // at 0x16000000 and 57 at 0x03000680.
    QTest::newRow("readSelfTestMode")
        << Build([=](bool) { return P::readSelfTestMode(port, d, p, c, t, tag); }) << readR(0x02000101, 1);
    QTest::newRow("readCorrectionType")
        << Build([=](bool) { return P::readCorrectionType(port, d, p, c, t, tag); }) << readR(0x02000051, 1);
    // This register has no entry in dataWriters, so its 32 bytes are stated only here.
    QTest::newRow("readAverMatrix")
        << Build([=](bool) { return P::readAverMatrix(port, d, p, c, t, tag); }) << readR(0x02000110, 32);
    QTest::newRow("readCabinetBaseInfo")
        << Build([=](bool) { return P::readCabinetBaseInfo(port, d, p, c, t, tag); }) << readR(0x16000000, 28);
    QTest::newRow("readScannerCabinetID")
        << Build([=](bool) { return P::readScannerCabinetID(port, d, p, c, t, tag); }) << readR(0x03000680, 57);
    QTest::newRow("readCabinetCorrectLocationSize")
        << Build([=](bool) { return P::readCabinetCorrectLocationSize(port, d, p, c, t, tag); })
        << readR(0x030006E0, 20);
    QTest::newRow("readBrigntnessModeParameters")
        << Build([=](bool) { return P::readBrigntnessModeParameters(port, d, p, c, t, tag); })
        << readR(0x02000171, 1);

    // Takes no array from the caller and supplies the byte A5 itself, which is why it can't be an
    // entry of dataWriters.
    QTest::newRow("writeCabinetBaseInfoFlagWhileRead")
        << Build([=](bool) { return P::writeCabinetBaseInfoFlagWhileRead(port, d, p, c, t, tag); })
        << writeR(0x0100009D, Bc::None, hex("A5"));

    // Colour temperature: the value's low byte.
    QTest::newRow("writeColorTempRedValue 300")
        << Build([=](bool bc) { return P::writeColorTempRedValue(port, d, p, c, t, tag, bc, 300); })
        << writeR(0x02000002, Bc::Arg, hex("2C"));
    // 300 is 0x012C, so 2C is sent and the upper byte is lost. A builder that limited the value to
    // 255 would send FF and fail here.
    QTest::newRow("writeRedBrightness 300")
        << Build([=](bool bc) { return P::writeRedBrightness(port, d, p, c, t, tag, bc, 300); })
        << writeR(0x02000002, Bc::Arg, hex("2C"));
    QTest::newRow("writeColorTempGreenValue 0x1234")
        << Build([=](bool bc) { return P::writeColorTempGreenValue(port, d, p, c, t, tag, bc, 0x1234); })
        << writeR(0x02000003, Bc::Arg, hex("34"));
    QTest::newRow("writeGreenBrightness 0x7F")
        << Build([=](bool bc) { return P::writeGreenBrightness(port, d, p, c, t, tag, bc, 0x7F); })
        << writeR(0x02000003, Bc::Arg, hex("7F"));
    // The smallest value with the top bit of the byte set; it has to go out unchanged as 80.
    QTest::newRow("writeColorTempBlueValue 0x80")
        << Build([=](bool bc) { return P::writeColorTempBlueValue(port, d, p, c, t, tag, bc, 0x80); })
        << writeR(0x02000004, Bc::Arg, hex("80"));
    // 0x1FF is 511 and its low byte is FF. Limiting to 255 would give the same byte, so it is the
    // rows with 300 and 0x1234 that tell the two apart.
    QTest::newRow("writeBlueBrightness 0x1FF")
        << Build([=](bool bc) { return P::writeBlueBrightness(port, d, p, c, t, tag, bc, 0x1FF); })
        << writeR(0x02000004, Bc::Arg, hex("FF"));
    // A negative value is accepted: -1 has all bits set, so its low byte is FF.
    QTest::newRow("writeColorTempVRedValue -1")
        << Build([=](bool bc) { return P::writeColorTempVRedValue(port, d, p, c, t, tag, bc, -1); })
        << writeR(0x02000005, Bc::Arg, hex("FF"));
    // Zero still sends one byte, 00, and not an empty payload.
    QTest::newRow("writeColorTempVRedValue 0")
        << Build([=](bool bc) { return P::writeColorTempVRedValue(port, d, p, c, t, tag, bc, 0); })
        << writeR(0x02000005, Bc::Arg, hex("00"));
}

// Hands the Build over uncalled, so verifyBuilder decides which broadcast flag it is called with.
void TestCatalogueScannerCabinet::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex | RequestNotEmpty);
}

// Uses port index 2 and card 7 in place of the shared constants. As the two differ, a builder that
// swapped them would be noticed.
void TestCatalogueScannerCabinet::killModeWorkedExample()
{
    PackageBase* package = P::writeSetKillMode(kPort, kDevice, 2, 7, kTimeout, kTag, true, hex("01"));
    // writeR knows nothing of the special position, so the port index and card must be overwritten
    // below with the same numbers as in the call above.
    Expect e = writeR(0x02000100, Bc::Arg, hex("01"));
    e.portIndex = 2;
    e.card = 7;
    // The package is already built, so the flag it was built with has to be repeated here as true.
    verifyPackage(package, e, true, AddressAsHex | RequestNotEmpty);
}

// Pairs of builders that must give equal packages. The broadcast flag is fixed inside each lambda,
// because some of the paired builders have no such parameter.
void TestCatalogueScannerCabinet::sameFields_data()
{
    QTest::addColumn<Build>("first");
    QTest::addColumn<Build>("second");

    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;
    // One byte is enough, since the builders below that receive this array all have a fixed length
    // of 1.
    const QByteArray a = hex("5E");

    QTest::newRow("writeRedBrightness = writeColorTempRedValue")
        << Build([=](bool) { return P::writeRedBrightness(port, d, p, c, t, tag, true, 300); })
        << Build([=](bool) { return P::writeColorTempRedValue(port, d, p, c, t, tag, true, 300); });
    // 0x155 doesn't fit in a byte, so both builders must also cut it down in the same way, to 55.
    QTest::newRow("writeGreenBrightness = writeColorTempGreenValue")
        << Build([=](bool) { return P::writeGreenBrightness(port, d, p, c, t, tag, false, 0x155); })
        << Build([=](bool) { return P::writeColorTempGreenValue(port, d, p, c, t, tag, false, 0x155); });
    QTest::newRow("writeBlueBrightness = writeColorTempBlueValue")
        << Build([=](bool) { return P::writeBlueBrightness(port, d, p, c, t, tag, true, 17); })
        << Build([=](bool) { return P::writeColorTempBlueValue(port, d, p, c, t, tag, true, 17); });
    QTest::newRow("writeCorrectionType = setCorrectionOn")
        << Build([=](bool) { return P::writeCorrectionType(port, d, p, c, t, tag, a); })
        << Build([=](bool) { return P::setCorrectionOn(port, d, p, c, t, tag, a); });
    QTest::newRow("saveCoefficientToSpiFlash = setCoefficientStore2SpiFlash")
        << Build([=](bool) { return P::saveCoefficientToSpiFlash(port, d, p, c, t, tag, a); })
        << Build([=](bool) { return P::setCoefficientStore2SpiFlash(port, d, p, c, t, tag, a); });
    // The same register; the set form never broadcasts.
    QTest::newRow("setSelfTestMode = writeSelfTestMode without broadcast")
        << Build([=](bool) { return P::setSelfTestMode(port, d, p, c, t, tag, a); })
        << Build([=](bool) { return P::writeSelfTestMode(port, d, p, c, t, tag, false, a); });
    // The read flag and the caller's flag address the same register.
    QTest::newRow("writeCabinetBaseInfoFlagWhileRead = writeCabinetBaseInfoFlag A5")
        << Build([=](bool) { return P::writeCabinetBaseInfoFlagWhileRead(port, d, p, c, t, tag); })
        << Build([=](bool) { return P::writeCabinetBaseInfoFlag(port, d, p, c, t, tag, hex("A5")); });
}

// Compares two packages with each other only. The bytes themselves are pinned in builders_data, so
// a mistake shared by both builders shows there and not here.
void TestCatalogueScannerCabinet::sameFields()
{
    QFETCH(Build, first);
    QFETCH(Build, second);
    // The argument is a formality: the lambdas in these rows ignore it.
    verifySameFields(first(false), second(false));
}

void TestCatalogueScannerCabinet::shortArraysAreRefused_data()
{
    QTest::addColumn<DataBuild>("build");
    QTest::addColumn<int>("length");

    for (const DataWriter& w : dataWriters()) {
        QTest::addRow("%s, empty", w.name) << w.build << 0;
        // For a length of 1, one byte short is the empty array already covered above. A 57-byte
        // command gets a second row with 56 bytes.
        if (w.length > 1)
            QTest::addRow("%s, one byte short", w.name) << w.build << w.length - 1;
    }
}

// A refusal means the builder returns null, whatever the broadcast flag.
void TestCatalogueScannerCabinet::shortArraysAreRefused()
{
    QFETCH(DataBuild, build);
    QFETCH(int, length);
    for (bool broadcast : {true, false}) {
        // Stands inside the loop and ahead of the build, so each of the two passes announces its
        // own refusal before it happens.
        expectRefusal();
        PackageBase* package = build(broadcast, ramp(length, 1));
        // QVERIFY leaves the function when it fails, so the guard must hold the pointer before the
        // check in case a package was built after all.
        PackageGuard guard{package};
        QVERIFY(!package);
    }
}

// The guiless form runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCatalogueScannerCabinet)
#include "tst_catalogue_scannercabinet.moc"
