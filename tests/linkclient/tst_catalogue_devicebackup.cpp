// Backup and restore of a sending card's configuration: every builder's
// fields and bytes, the data register that does not advance, and the
// refusal of short arrays and negative part lengths.

#include "CatalogueTestSupport.h"

using namespace CatalogueTest;
using P = TGProtocolParser;

namespace {

// Holds the fields before the data. It is called like a function with the reply bytes and returns
// a raw pointer that the caller must own.
const ReplyLine reply(QStringLiteral("63,COM7,0,254,3,0,0,512,0,0,read,2345,T"));

} // namespace

class TestCatalogueDeviceBackup : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void dataRegisterDoesNotAdvance();
    void partReplyCarriesTheBytes();
    void refused_data();
    void refused();
};

void TestCatalogueDeviceBackup::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    // These are references, but capture by value copies the strings into each closure. The
    // closures run after this function has returned, so they must not refer to its locals; header
    // and file are copied for the same reason.
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;
    const QByteArray header = ramp(256, 0x11);
    // Longer than the 256-byte header, so that a builder that fails to cut its input shows up as a
    // payload of 300 bytes.
    const QByteArray file = ramp(300, 0x40);

    QTest::newRow("writeBackupStartEn")
        << Build([=](bool bc) { return P::writeBackupStartEn(port, d, t, tag, bc, hex("A5")); })
        << writeS(0x1A000000, Bc::Arg, hex("A5"));
    // Two bytes go in and 5A alone may come out: the builder sends one byte however long the array
    // is.
    QTest::newRow("writeBackupStartEn, first of two bytes")
        << Build([=](bool bc) { return P::writeBackupStartEn(port, d, t, tag, bc, hex("5AFF")); })
        << writeS(0x1A000000, Bc::Arg, hex("5A"));
    // Read builders take no broadcast argument, so the closure ignores the one it is given.
    QTest::newRow("readBackupFinishFlag")
        << Build([=](bool) { return P::readBackupFinishFlag(port, d, t, tag); }) << readS(0x1A000001, 1);
    QTest::newRow("readRestoreFinishFlag")
        << Build([=](bool) { return P::readRestoreFinishFlag(port, d, t, tag); }) << readS(0x1A000002, 1);
    QTest::newRow("writeRestoreFinishFlag, length 1 of three bytes")
        << Build([=](bool bc) { return P::writeRestoreFinishFlag(port, d, t, tag, bc, hex("010203")); })
        << writeS(0x1A000002, Bc::Arg, hex("01"));
    QTest::newRow("readRestoreWaitFinish")
        << Build([=](bool) { return P::readRestoreWaitFinish(port, d, t, tag); }) << readS(0x1A000003, 1);
    QTest::newRow("readBackupFileHeader")
        << Build([=](bool) { return P::readBackupFileHeader(port, d, t, tag); }) << readS(0x1A000100, 256);
    QTest::newRow("writeBackupFileHeader")
        << Build([=](bool bc) { return P::writeBackupFileHeader(port, d, t, tag, bc, header); })
        << writeS(0x1A000100, Bc::Arg, header);
    QTest::newRow("writeBackupFileHeader, 256 of 300 bytes")
        << Build([=](bool bc) { return P::writeBackupFileHeader(port, d, t, tag, bc, file); })
        << writeS(0x1A000100, Bc::Arg, file.left(256));
    // The header's 256 bytes belong to 0x1A000100, yet file data starts at 0x1A000101. The two do
    // not overlap, because the addresses name registers and not byte positions.
    QTest::newRow("readBackupFile 1024")
        << Build([=](bool) { return P::readBackupFile(port, d, t, tag, 1024); }) << readS(0x1A000101, 1024);
    // A length of zero is accepted and builds a request; refusal begins at -1.
    QTest::newRow("readBackupFile 0")
        << Build([=](bool) { return P::readBackupFile(port, d, t, tag, 0); }) << readS(0x1A000101, 0);
    QTest::newRow("writeBackupFile 256 of 300 bytes")
        << Build([=](bool bc) { return P::writeBackupFile(port, d, t, tag, bc, file, 256); })
        << writeS(0x1A000101, Bc::Arg, file.left(256));
    // A length equal to the array size is the upper limit; one more is refused.
    QTest::newRow("writeBackupFile the whole array")
        << Build([=](bool bc) { return P::writeBackupFile(port, d, t, tag, bc, file, 300); })
        << writeS(0x1A000101, Bc::Arg, file);
    // The length decides, not the array: 300 bytes are offered and the payload is still empty.
    QTest::newRow("writeBackupFile empty part")
        << Build([=](bool bc) { return P::writeBackupFile(port, d, t, tag, bc, file, 0); })
        << writeS(0x1A000101, Bc::Arg, QByteArray());
}

void TestCatalogueDeviceBackup::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex | RequestNotEmpty);
}

void TestCatalogueDeviceBackup::dataRegisterDoesNotAdvance()
{
    // Two calls with equal arguments must give equal packages, so no position is counted between
    // parts. The address does not say which part is meant, and the caller has to keep the parts in
    // order.
    verifySameFields(P::readBackupFile(kPort, kDevice, kTimeout, kTag, 1024),
                     P::readBackupFile(kPort, kDevice, kTimeout, kTag, 1024));
    const QByteArray part = ramp(64, 3);
    verifySameFields(P::writeBackupFile(kPort, kDevice, kTimeout, kTag, true, part, 64),
                     P::writeBackupFile(kPort, kDevice, kTimeout, kTag, true, part, 64));
}

void TestCatalogueDeviceBackup::partReplyCarriesTheBytes()
{
    // The area has no parser: the caller takes the part from the reply, which
    // passes the frame's check against the length it asked for.
    PackageRequestReadData* request = P::readBackupFile(kPort, kDevice, kTimeout, kTag, 5);
    // The guard comes before QVERIFY because a failing QVERIFY returns from the function at once.
    PackageGuard requestGuard{request};
    QVERIFY(request);
    PackageRequestReadData* answer = reply(hex("0102030405"));
    PackageGuard guard{answer};
    // Five bytes were asked for and five arrive, so the length check passes; the length comes from
    // the request and not from the answer.
    QVERIFY(P::IsPackageIntegrated(answer, request->getReplyDataLength()));
    QCOMPARE(answer->data(), hex("0102030405"));
}

void TestCatalogueDeviceBackup::refused_data()
{
    QTest::addColumn<Build>("build");

    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;
    const QByteArray empty;

    QTest::newRow("writeBackupStartEn empty")
        << Build([=](bool bc) { return P::writeBackupStartEn(port, d, t, tag, bc, empty); });
    QTest::newRow("writeRestoreFinishFlag empty")
        << Build([=](bool bc) { return P::writeRestoreFinishFlag(port, d, t, tag, bc, empty); });
    // One byte below the required 256. A longer array is cut to size, but a shorter one is refused
    // and not padded.
    QTest::newRow("writeBackupFileHeader 255 bytes")
        << Build([=](bool bc) { return P::writeBackupFileHeader(port, d, t, tag, bc, ramp(255, 0)); });
    QTest::newRow("writeBackupFileHeader empty")
        << Build([=](bool bc) { return P::writeBackupFileHeader(port, d, t, tag, bc, empty); });
    QTest::newRow("writeBackupFile length past the array")
        << Build([=](bool bc) { return P::writeBackupFile(port, d, t, tag, bc, ramp(256, 0), 257); });
    // Needs a check of its own: -1 is not greater than 16, so a test against the array size alone
    // would let it through.
    QTest::newRow("writeBackupFile negative length")
        << Build([=](bool bc) { return P::writeBackupFile(port, d, t, tag, bc, ramp(16, 0), -1); });
    QTest::newRow("readBackupFile negative length")
        << Build([=](bool) { return P::readBackupFile(port, d, t, tag, -1); });
}

void TestCatalogueDeviceBackup::refused()
{
    QFETCH(Build, build);
    // The refusal must not depend on the broadcast flag. For the read row both passes are the same
    // call.
    for (bool broadcast : {true, false}) {
        expectRefusal();
        PackageBase* package = build(broadcast);
        // Takes the pointer before the check, so a package built by mistake is still released when
        // QVERIFY returns early.
        PackageGuard guard{package};
        QVERIFY(!package);
    }
}

QTEST_GUILESS_MAIN(TestCatalogueDeviceBackup)
#include "tst_catalogue_devicebackup.moc"
