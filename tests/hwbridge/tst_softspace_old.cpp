// The old fixed software-space layout on the rig: the image the writer
// builds, the pieces it goes out in, what the reader takes back, and every
// way a card's space can be wrong.

#include "HwScreenTestSupport.h"

#include "DeviceBaseInfo.h"
#include "OldSoftspaceOper.h"

using namespace HwScreenTest;

namespace {

const QUuid SimplyId("{11111111-2222-3333-4444-555555555555}");
const QUuid StandardId("{a1b2c3d4-0000-4000-8000-00000000beef}");
const QUuid ComplexId("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");

// One screen of each type, with values that show the field widths.
QList<ScreenDataInSoftSpace*> exampleScreens()
{
    auto* simply = new ScreenDataInSoftSpace;
    simply->setUUID(SimplyId.toString());
    simply->setScrType(ScreenDataInSoftSpace::Simply);
    simply->setVirMode(ScreenDataInSoftSpace::Led3);
    simply->setScrX(100);
    simply->setScrY(200);
    simply->setDeviceID(3);
    simply->setPortCols(1);
    simply->setPortRows(2);
    simply->setCabinetCol(3);
    simply->setCabinetRow(2);
    simply->setCabinetWidth(100);
    simply->setCabinetHeight(50);
    simply->onePortLoadInfoList << portLoad(0, 0, 0, 0, 2, 0) << portLoad(3, 1, 2, 1, 0, 1);

    auto* standard = new ScreenDataInSoftSpace;
    standard->setUUID(StandardId.toString());
    standard->setScrType(ScreenDataInSoftSpace::Standard);
    // Chosen for the 16-bit field: -1 is stored as ffff and comes back as 65535, which
    // exampleRoundTrips() puts into its expected screen.
    standard->setScrX(-1);
    standard->setScrY(7);
    standard->setCabinetCol(2);
    standard->setCabinetRow(1);
    // Device 300 doesn't fit the one byte the layout has for it. 300 - 256 leaves 44, the value
    // used in exampleImage() and expected after reading.
    standard->cabinetInDeviceList << cabinet(300, 2, 0, 0, 0, 128, 64, 5) << cabinet(300, 2, 1, 128, 0, 128, 64, 5);
    standard->cabinetInDeviceList.first()->setGroupName(QStringLiteral("not stored"));

    // No type is set here, yet the expected record begins with 02, so this test relies on Complex
    // being what a new screen starts as. atMost31Screens() and the write tests rely on it too.
    auto* complex = new ScreenDataInSoftSpace;
    complex->setUUID(ComplexId.toString());
    complex->setVirMode(ScreenDataInSoftSpace::Led4Mode2);
    complex->setScrX(33); // not stored for this type
    complex->cabinetInDeviceList << cabinet(1, 0, 0, 0, 0, 64, 32, 1) << cabinet(1, 0, 1, 64, 0, 64, 32, 2)
                                 << cabinet(1, 1, 0, 4464, 65535, 64, 32, 3);
    return {simply, standard, complex};
}

// The same screens as the layout stores them, written by hand.
OldImage exampleImage()
{
    // The fixed part of a Simply record is 17 bytes, and byte 0 stays 0 as its type. Each port
    // load adds 10 bytes, so two of them give the 37 bytes that the reader asks for at 327.
    QByteArray simply(17, '\0');
    simply[1] = char(129);
    putU16(&simply, 2, 100);
    putU16(&simply, 4, 200);
    simply[6] = 3;
    simply[7] = 1;
    simply[8] = 2;
    putU16(&simply, 9, 3);
    putU16(&simply, 11, 2);
    putU16(&simply, 13, 100);
    putU16(&simply, 15, 50);
    // A port load is two single bytes and then four 16-bit values, low byte first: portLoad(3, 1,
    // 2, 1, 0, 1) becomes 03 01 0200 0100 0000 0100. Bytes 7 and 8 above, 1 by 2 ports, match the
    // two loads.
    simply += QByteArray::fromHex("0000 0000 0000 0200 0000");
    simply += QByteArray::fromHex("0301 0200 0100 0000 0100");

    // Ten bytes come before the cabinets: type 01, the mode byte, then x, y, columns and rows as
    // 16-bit values. With two cabinets of 16 bytes the record is 42 long.
    QByteArray standard = QByteArray::fromHex("0100 ffff 0700 0200 0100");
    // The argument order differs from cabinet(): the last value there, 5 here, comes before width
    // and height in oldCabinet().
    standard += oldCabinet(44, 2, 0, 0, 0, 5, 128, 64) + oldCabinet(44, 2, 1, 128, 0, 5, 128, 64);

    // Six bytes come before the cabinets: type 02, the mode byte and a 32-bit cabinet count, low
    // byte first. This record has no place for x and y. 6 + 3 * 16 gives 54 bytes.
    QByteArray complex = QByteArray::fromHex("0288 03000000");
    complex += oldCabinet(1, 0, 0, 0, 0, 1, 64, 32) + oldCabinet(1, 0, 1, 64, 0, 2, 64, 32)
               + oldCabinet(1, 1, 0, 4464, 65535, 3, 64, 32);
    return oldImage({simply, standard, complex}, {SimplyId, StandardId, ComplexId});
}

// Turns the logged reads into "offset:length" words, with offsets counted from the start of the
// software space. Writes are left out. One string therefore checks the order, the position and the
// size of the reads at once, and a read too many shows up as well.
QString readsOf(const QVector<RigLogEntry>& log)
{
    QStringList reads;
    for (const RigLogEntry& e : log) {
        if (!e.request.isWrite())
            reads << QStringLiteral("%1:%2").arg(e.request.address - SoftSpace).arg(e.request.length);
    }
    return reads.join(' ');
}

// Gives the length of each logged write in order and appends its offset to *offsets at the same
// index. The list isn't cleared first, so callers pass an empty one.
QList<int> pieceLengths(const QVector<RigLogEntry>& log, QList<int>* offsets)
{
    QList<int> lengths;
    for (const RigLogEntry& e : log) {
        if (e.request.isWrite()) {
            lengths << e.request.data.size();
            offsets->append(int(e.request.address - SoftSpace));
        }
    }
    return lengths;
}

} // namespace

// Images are checked from both sides: hand-built ones are poked into the rig and read back, and
// written ones are compared byte for byte. The layout is a head of 54 bytes, a DVI block of 128, a
// screen head of 133 plus 4 per screen, the records, and a parameter block of 133 plus 40 per
// screen. The offsets in the expected reads and the image lengths follow from these sizes and
// change with them.
class TestSoftSpaceOld : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeouts_data();
    void timeouts();
    void writerBuildsTheLayout();
    void exampleRoundTrips();
    void emptyListGivesTheSmallestImage();
    void imagesGoOutInPieces_data();
    void imagesGoOutInPieces();
    void spacesWithoutScreens_data();
    void spacesWithoutScreens();
    void atMost31Screens_data();
    void atMost31Screens();
    void groupByteFollowsTheVersion_data();
    void groupByteFollowsTheVersion();
    void parameterBlockGivesTheIdentities_data();
    void parameterBlockGivesTheIdentities();
    void corruptSpacesFailCleanly_data();
    void corruptSpacesFailCleanly();
    void refusedSendsEndTheOperation_data();
    void refusedSendsEndTheOperation();
    void failedPieceStopsTheWrite();
    void nullScreenIsNotWritten();

private:
    void putImage(const QByteArray& image, int device = 0);
    // Reads device A/device with a new operator (or the given one); waits
    // for the one report.
    void read(OldSoftspaceOper* oper, Report* report);
    bool write(const QList<ScreenDataInSoftSpace*>& screens, Report* report, OldSoftspaceOper* oper = nullptr);

    // Set anew by init() for each test function and each data row, so neither rig memory nor the
    // log carries over between rows.
    std::unique_ptr<RigTestProxy> m_proxy;
    DeviceBaseInfo m_device{257, PortA, 0, true, 4};
};

void TestSoftSpaceOld::init()
{
    m_proxy = startRig();
    QVERIFY(m_proxy);
}

void TestSoftSpaceOld::cleanup()
{
    stopRig(m_proxy);
}

void TestSoftSpaceOld::putImage(const QByteArray& image, int device)
{
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, device), SoftSpace, image));
    // Tests compare the whole log with the expected reads, so whatever was logged earlier, such as
    // a first read by the same operator, has to go before the next one starts.
    m_proxy->rig()->clearLog();
}

void TestSoftSpaceOld::read(OldSoftspaceOper* oper, Report* report)
{
    oper->setDeviceInfo(&m_device);
    report->oper = oper;
    // True only says that the first request was accepted. The outcome comes later through the
    // callback, so a read that fails on the card also passes this line and is judged by the
    // caller.
    QVERIFY(oper->readScreenData(&Report::record, report));
    QTRY_VERIFY_WITH_TIMEOUT(report->calls > 0, Bound);
    // One more round of events lets a second report that is already queued arrive, so that the
    // count below can catch it.
    QCoreApplication::processEvents();
    QCOMPARE(report->calls, 1);
    QCOMPARE(report->sender, static_cast<void*>(oper));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QVERIFY(!oper->isBusy());
    QVERIFY(!report->result.spareFlag);
}

// Returns false when the write doesn't start, gives no report within Bound, reports more than once
// or leaves work pending. A write that fails on the card still returns true, so callers check
// written.result themselves. The screens stay with the caller, who uses and deletes them after the
// local operator is gone.
bool TestSoftSpaceOld::write(const QList<ScreenDataInSoftSpace*>& screens, Report* report, OldSoftspaceOper* oper)
{
    std::unique_ptr<OldSoftspaceOper> own;
    if (!oper) {
        own = std::make_unique<OldSoftspaceOper>(m_proxy.get());
        oper = own.get();
    }
    oper->setDeviceInfo(&m_device);
    QList<ScreenDataInSoftSpace*> list = screens;
    oper->setScreenDataList(&list);
    if (!oper->writeScreenData(&Report::record, report))
        return false;
    if (!QTest::qWaitFor([&] { return report->calls > 0; }, Bound))
        return false;
    QCoreApplication::processEvents();
    return report->calls == 1 && m_proxy->pendingRequestCount() == 0 && !oper->isBusy();
}

// The rows pin one second for each started 256 bytes: 256 gives 1000 ms, 257 gives 2000, and 4096
// / 256 = 16 gives 16000. The whole space of 0x65000 bytes is 1616 such blocks.
void TestSoftSpaceOld::timeouts_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("ms");
    QTest::newRow("head") << qint64(54) << 1000;
    QTest::newRow("screen head") << qint64(256) << 1000;
    QTest::newRow("257") << qint64(257) << 2000;
    QTest::newRow("one piece") << qint64(4096) << 16000;
    QTest::newRow("whole space") << qint64(0x65000) << 1616000;
    // 2^32 blocks of one second each would overflow an int, so the result has to stop at INT_MAX
    // instead of wrapping to a small or negative timeout.
    QTest::newRow("beyond 32 bits of milliseconds") << qint64(0xFFFFFFFFFFll) << INT_MAX;
}

void TestSoftSpaceOld::timeouts()
{
    QFETCH(qint64, length);
    QFETCH(int, ms);
    QCOMPARE(OldSoftspaceOper::timeoutFor(length), ms);
}

void TestSoftSpaceOld::writerBuildsTheLayout()
{
    QList<ScreenDataInSoftSpace*> screens = exampleScreens();
    QByteArray image;
    QVERIFY(OldSoftspaceOper::buildImage(screens, QByteArray(), &image));
    const OldImage expected = exampleImage();
    // Compared as spaced hex so that a failure shows which bytes differ.
    QCOMPARE(image.toHex(' '), expected.bytes().toHex(' '));
    QCOMPARE(image.left(4), QByteArray("DSCI"));
    QCOMPARE(OldSoftspaceOper::LayoutMagic, QByteArray("DSCI"));

    // A DVI block read from a card is written back with its settings.
    QByteArray dvi(128, char(0x5A));
    QVERIFY(OldSoftspaceOper::buildImage(screens, dvi, &image));
    // The block passed in is 0x5A throughout, so these checks show that its first four bytes are
    // replaced: the version at 0, and at 2 a sum over the bytes from 4 on. The other 124 bytes
    // must come through unchanged.
    QCOMPARE(u16(image, 54), quint16(1001));
    QCOMPARE(image.mid(54 + 4, 124), QByteArray(124, char(0x5A)));
    QCOMPARE(u16(image, 54 + 2), sum16(image.mid(54, 128), 4));
    OldImage reused = expected;
    // Only the DVI block is taken from the built image. The rest comes from the hand-written one,
    // so the comparison also shows that a different block changes nothing else but what sealing
    // recomputes.
    reused.dvi = image.mid(54, 128);
    reused.seal(false);
    QCOMPARE(image, reused.bytes());
    deleteScreens(screens);
}

void TestSoftSpaceOld::exampleRoundTrips()
{
    QList<ScreenDataInSoftSpace*> screens = exampleScreens();
    Report written;
    QVERIFY(write(screens, &written));
    QVERIFY(written.result.isSuccess);
    QCOMPARE(written.result.commResult, 1);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), SoftSpace, exampleImage().bytes().size()),
             exampleImage().bytes());
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        QCOMPARE(e.request.tag, QStringLiteral("writeByteDataToSoftSpace"));
        QVERIFY(!e.request.broadcast);
    }

    m_proxy->rig()->clearLog();
    OldSoftspaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &back);
    QVERIFY(back.result.isSuccess);
    // Each part starts where the one before it ends. The screen head begins at 54 + 128 = 182 and
    // takes 133 + 3 * 4 = 145 bytes, so the records start at 327. They are 37, 42 and 54 long,
    // which puts the parameter block of 133 + 3 * 40 = 253 bytes at 460. The screen head is
    // fetched as 256 bytes whatever its real length.
    QCOMPARE(readsOf(m_proxy->rig()->log()), QStringLiteral("0:54 54:128 182:256 327:37 364:42 406:54 460:253"));
    QCOMPARE(back.screens.size(), 3);

    // What the layout keeps: ScrX as 16 bits, the device index of a cabinet
    // as 8, nothing but the stored fields.
    QList<ScreenDataInSoftSpace*> expected = exampleScreens();
    expected.at(1)->setScrX(65535);
    for (CabinetInDevice* c : qAsConst(expected.at(1)->cabinetInDeviceList)) {
        c->setDevID(44);
        c->setGroupName(QString());
    }
    // The Complex record doesn't hold ScrX, so the 33 set in exampleScreens() comes back as 0.
    expected.at(2)->setScrX(0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(describe(back.screens.at(i)), describe(expected.at(i)));
    QCOMPARE(back.screens.at(0)->uuid, SimplyId);
    deleteScreens(expected);
    deleteScreens(screens);
}

void TestSoftSpaceOld::emptyListGivesTheSmallestImage()
{
    Report written;
    QVERIFY(write({}, &written));
    QVERIFY(written.result.isSuccess);
    QList<int> offsets;
    // 54 + 128 + 133 + 133 bytes: without screens, the screen head and the parameter block shrink
    // to their fixed parts but are still written.
    QCOMPARE(pieceLengths(m_proxy->rig()->log(), &offsets), QList<int>{448});
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), SoftSpace, 448), oldImage({}).bytes());

    m_proxy->rig()->clearLog();
    OldSoftspaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &back);
    QVERIFY(back.result.isSuccess);
    QVERIFY(back.listed);
    QVERIFY(back.screens.isEmpty());
    QCOMPARE(readsOf(m_proxy->rig()->log()), QStringLiteral("0:54 54:128 182:256"));
}

// The cabinet counts place the image right at the piece limit. Three screens need 580 bytes
// besides their records. "SPP" adds 10 + 217 * 16 and twice 17, which makes 4096; "CCP" adds 6 +
// 218 * 16, 6 and 17, which makes 4097. A changed record size moves both rows off the limit.
void TestSoftSpaceOld::imagesGoOutInPieces_data()
{
    QTest::addColumn<QString>("types"); // S grid, C list, P port loads
    QTest::addColumn<int>("cabinets");  // of the first screen
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("one short piece") << "C" << 0 << 498 << QList<int>{498};
    QTest::newRow("exactly 4096") << "SPP" << 217 << 4096 << QList<int>{4096};
    QTest::newRow("4097") << "CCP" << 218 << 4097 << QList<int>{4096, 1};
    QTest::newRow("three pieces") << "C" << 600 << 10098 << QList<int>{4096, 4096, 1906};
}

void TestSoftSpaceOld::imagesGoOutInPieces()
{
    QFETCH(QString, types);
    QFETCH(int, cabinets);
    QFETCH(int, imageLength);
    QFETCH(QList<int>, pieces);

    QList<ScreenDataInSoftSpace*> screens;
    for (QChar type : types) {
        auto* screen = new ScreenDataInSoftSpace;
        screen->setScrType(type == 'S'   ? ScreenDataInSoftSpace::Standard
                           : type == 'P' ? ScreenDataInSoftSpace::Simply
                                         : ScreenDataInSoftSpace::Complex);
        screens << screen;
    }
    for (int i = 0; i < cabinets; ++i)
        screens.first()->cabinetInDeviceList << cabinet(0, 0, uint(i), uint(i), 0, 1, 1);
    QByteArray image;
    QVERIFY(OldSoftspaceOper::buildImage(screens, QByteArray(), &image));
    QCOMPARE(image.size(), imageLength);

    Report written;
    QVERIFY(write(screens, &written));
    QVERIFY(written.result.isSuccess);
    QList<int> offsets;
    QCOMPARE(pieceLengths(m_proxy->rig()->log(), &offsets), pieces);
    // Pieces have to follow each other without gap or overlap, which the lengths alone wouldn't
    // show.
    for (int i = 0; i < offsets.size(); ++i)
        QCOMPARE(offsets.at(i), 4096 * i);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), SoftSpace, imageLength), image);
    deleteScreens(screens);
}

void TestSoftSpaceOld::spacesWithoutScreens_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("reads");

    OldImage noScreens = oldImage({oldComplexRecord(2)});
    // The 32-bit value at 10 in the head covers the screen part. When it is 0 the reader stops
    // after the head and reports success.
    putU32(&noScreens.head, 10, 0);
    QTest::newRow("W 0") << noScreens.bytes() << "0:54";
    OldImage negative = oldImage({oldComplexRecord(2)});
    // The count at 132 is one signed byte, so 200 reads as -56. It is treated like 0: success, and
    // no request for records or parameters.
    negative.screenHead[132] = char(200);
    QTest::newRow("count 200 reads as negative") << negative.bytes() << "0:54 54:128 182:256";
    OldImage zero = oldImage({oldComplexRecord(2)});
    zero.screenHead[132] = 0;
    QTest::newRow("count 0") << zero.bytes() << "0:54 54:128 182:256";
}

void TestSoftSpaceOld::spacesWithoutScreens()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, reads);

    // An operator that read a screen before keeps it; a new one has none.
    putImage(oldImage({oldComplexRecord(1)}).bytes());
    OldSoftspaceOper reused(m_proxy.get());
    Report first;
    read(&reused, &first);
    QCOMPARE(first.screens.size(), 1);

    putImage(image);
    Report again;
    read(&reused, &again);
    QVERIFY(again.result.isSuccess);
    QCOMPARE(readsOf(m_proxy->rig()->log()), reads);
    // The screen from the first read is still there although the second read found none. Success
    // alone therefore doesn't mean that the list was replaced.
    QCOMPARE(again.screens.size(), 1);

    OldSoftspaceOper fresh(m_proxy.get());
    Report report;
    read(&fresh, &report);
    QVERIFY(report.result.isSuccess);
    QVERIFY(report.listed);
    QVERIFY(report.screens.isEmpty());
}

// The limit fits the 256 bytes fetched for the screen head. Record lengths start at 133 with four
// bytes each, so the 31st takes 253 to 256 and loses only its top byte, which is 0 for records of
// 22 bytes. The 32nd would start at 257, wholly outside.
void TestSoftSpaceOld::atMost31Screens_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("success");
    QTest::newRow("31 come back") << 31 << true;
    QTest::newRow("32 do not") << 32 << false;
}

void TestSoftSpaceOld::atMost31Screens()
{
    QFETCH(int, count);
    QFETCH(bool, success);

    QList<ScreenDataInSoftSpace*> screens;
    for (int i = 0; i < count; ++i) {
        screens << new ScreenDataInSoftSpace;
        screens.last()->cabinetInDeviceList << cabinet(0, 0, 0, uint(i), 0, 8, 8);
    }
    Report written;
    QVERIFY(write(screens, &written));
    QVERIFY(written.result.isSuccess);

    m_proxy->rig()->clearLog();
    OldSoftspaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &back);
    QCOMPARE(back.result.isSuccess, success);
    // With 32 screens, a record length that wasn't fetched must not turn into a request for
    // nothing.
    for (const RigLogEntry& e : m_proxy->rig()->log())
        QVERIFY(e.request.length > 0);
    if (success) {
        QCOMPARE(back.screens.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(back.screens.at(i)->getUUID(), screens.at(i)->getUUID());
    }
    deleteScreens(screens);
}

// The group byte counts only from version 1101 on. At 1100 and below the same record bytes give
// group 0 for every cabinet.
void TestSoftSpaceOld::groupByteFollowsTheVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<uint>>("groups");
    QTest::newRow("1101") << 1101 << QList<uint>{0, 1, 2};
    QTest::newRow("1100") << 1100 << QList<uint>{0, 0, 0};
    QTest::newRow("1000") << 1000 << QList<uint>{0, 0, 0};
    QTest::newRow("1200") << 1200 << QList<uint>{0, 1, 2};
}

void TestSoftSpaceOld::groupByteFollowsTheVersion()
{
    QFETCH(int, version);
    QFETCH(QList<uint>, groups);
    OldImage image = oldImage({oldComplexRecord(3)});
    putU16(&image.screenHead, 0, quint16(version));
    // The version belongs to the screen head, which has its own checksum, so the image is sealed
    // again. Otherwise the read would fail for the checksum and not show the version rule.
    image.seal();
    putImage(image.bytes());

    OldSoftspaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &back);
    QVERIFY(back.result.isSuccess);
    QCOMPARE(reader.screenHeadVersion(), quint16(version));
    QCOMPARE(back.screens.size(), 1);
    QList<uint> read;
    for (const CabinetInDevice* c : qAsConst(back.screens.first()->cabinetInDeviceList))
        read << c->getGroupID();
    QCOMPARE(read, groups);
}

// Damage in the parameter block costs only the identities: every row still reads successfully with
// two screens, and kept tells which of them have the stored identifier.
void TestSoftSpaceOld::parameterBlockGivesTheIdentities_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QList<bool>>("kept"); // per screen: identity from the block
    const QUuid first("{12345678-9abc-4def-8123-456789abcdef}");
    const QUuid second("{fedcba98-7654-4321-8fed-cba987654321}");
    const QList<QByteArray> records{oldComplexRecord(1), oldComplexRecord(2)};

    QTest::newRow("both") << oldImage(records, {first, second}).bytes() << QList<bool>{true, true};
    OldImage image = oldImage(records, {first, second});
    image.params[2] = char(image.params.at(2) + 1);
    QTest::newRow("bad checksum") << image.bytes() << QList<bool>{false, false};
    image = oldImage(records, {first, second});
    image.params[132] = 3;
    // The block's checksum is made right again so that only the count, 3 against 2 screens, is
    // wrong.
    putU16(&image.params, 2, sum16(image.params, 4));
    QTest::newRow("count differs") << image.bytes() << QList<bool>{false, false};
    // One identifier for two records: the first screen keeps its own while the second gets a new
    // one, so the decision is made per screen and not for the whole block.
    QTest::newRow("null identifier") << oldImage(records, {first}).bytes() << QList<bool>{true, false};
    image = oldImage(records, {first, second});
    image.params.clear();
    image.seal();
    QTest::newRow("no parameter block") << image.bytes() << QList<bool>{false, false};
}

void TestSoftSpaceOld::parameterBlockGivesTheIdentities()
{
    QFETCH(QByteArray, image);
    QFETCH(QList<bool>, kept);
    const QList<QUuid> ids{QUuid("{12345678-9abc-4def-8123-456789abcdef}"),
                           QUuid("{fedcba98-7654-4321-8fed-cba987654321}")};
    putImage(image);
    OldSoftspaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &back);
    QVERIFY(back.result.isSuccess);
    QCOMPARE(back.screens.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ScreenDataInSoftSpace* screen = back.screens.at(i);
        QCOMPARE(screen->uuid == ids.at(i), kept.at(i));
        // A screen without a stored identifier still needs one of its own: not null, the same in
        // the field and in getUUID(), and different from the other screen's.
        QVERIFY(!screen->uuid.isNull());
        QCOMPARE(screen->getUUID(), screen->uuid.toString());
    }
    QVERIFY(back.screens.at(0)->uuid != back.screens.at(1)->uuid);
}

void TestSoftSpaceOld::corruptSpacesFailCleanly_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("ack");
    // False in the rows that stop early, on a bad head, a length beyond the space or a failed
    // request: the operator keeps the screen it had. True in the rows whose fault lies in the
    // records or checksums: all reads are made first, and the old screens are gone although the
    // read fails.
    QTest::addColumn<bool>("finishing"); // the operator's screens are gone
    QTest::addColumn<QString>("reads");

    const QByteArray none;
    // One screen of two cabinets: screen head 137 bytes, record 38 at 319,
    // parameter block 173 at 357.
    const OldImage good = oldImage({oldComplexRecord(2)});
    const QString all = QStringLiteral("0:54 54:128 182:256 319:38 357:173");

    // commResult is 1 here as in a successful write, so it doesn't tell a rejected space from a
    // good one. isSuccess does.
    QTest::newRow("short head") << good.bytes()
                                << QByteArray(R"({"kind":"short","by":10,"select":{"tag":"readSoftwareSpace_Head"}})")
                                << 1 << 0 << 0 << false << "0:54";
    OldImage image = good;
    image.head.replace(0, 4, "ZUZI");
    QTest::newRow("the layout's name as magic") << image.bytes() << none << 1 << 0 << 0 << false << "0:54";
    QTest::newRow("blank space") << QByteArray(448, '\0') << none << 1 << 0 << 0 << false << "0:54";
    image = good;
    putU32(&image.head, 10, 0x65000);
    QTest::newRow("screens beyond the space") << image.bytes() << none << 1 << 0 << 0 << false << "0:54";
    image = good;
    // 0x64000 for the screens still fits in the space of 0x65000 bytes, but 0xFFFF more for the
    // parameters runs past its end. The row above already fails on the screens alone.
    putU32(&image.head, 10, 0x64000);
    putU16(&image.head, 14, 0xFFFF);
    QTest::newRow("parameters beyond the space") << image.bytes() << none << 1 << 0 << 0 << false << "0:54";
    image = good;
    // The first record length sits at 133 in the screen head. It has to be rejected before a
    // request is made from it, so the reads end with the screen head.
    putU32(&image.screenHead, 133, 0x7FFFFFFF);
    image.seal(false);
    QTest::newRow("record beyond the space") << image.bytes() << none << 1 << 0 << 0 << false
                                             << "0:54 54:128 182:256";
    // The empty record is never requested. The next one starts at the same place, 182 + 141 = 323,
    // and the parameter block for two screens follows at 345. The failure is reported after that.
    image = oldImage({QByteArray(), oldComplexRecord(1)});
    QTest::newRow("record of length 0") << image.bytes() << none << 1 << 0 << 0 << true
                                        << "0:54 54:128 182:256 323:22 345:213";
    image = good;
    image.records[0][0] = 9;
    image.seal();
    QTest::newRow("unknown record type") << image.bytes() << none << 1 << 0 << 0 << true << all;
    image = good;
    // Three cabinets need 6 + 48 = 54 bytes and the record has 38, so the count must be checked
    // against the record's length before the cabinets are taken.
    putU32(&image.records[0], 2, 3);
    image.seal();
    QTest::newRow("fewer cabinets than counted") << image.bytes() << none << 1 << 0 << 0 << true << all;
    image = good;
    // Two columns by two rows ask for four cabinets, or 10 + 64 bytes. This record has 10 + 32 + 4
    // = 46, which leaves a partial third cabinet.
    image.records[0] = QByteArray::fromHex("0100 0000 0000 0200 0200") + oldCabinet(0, 0, 0, 0, 0, 0, 8, 8).repeated(2);
    image.records[0].append(QByteArray(4, '\0'));
    image.seal();
    QTest::newRow("grid shorter than 2 x 2") << image.bytes() << none << 1 << 0 << 0 << true
                                             << "0:54 54:128 182:256 319:46 365:173";
    image = good;
    // A 17-byte fixed part with 1 by 1 ports, then a single port load whose first byte is 8. Sizes
    // and counts agree, so only that value can be the reason for the failure.
    image.records[0] = QByteArray(17, '\0');
    image.records[0][7] = 1;
    image.records[0][8] = 1;
    image.records[0] += QByteArray::fromHex("0800 0000 0000 0000 0000");
    image.seal();
    QTest::newRow("port load of line type 8") << image.bytes() << none << 1 << 0 << 0 << true
                                              << "0:54 54:128 182:256 319:27 346:173";
    image = good;
    putU16(&image.screenHead, 2, quint16(u16(image.screenHead, 2) + 1));
    // Only the total is brought up to date. The screen checksum stays one too high and is the
    // single thing wrong in this image.
    image.sealTotal();
    QTest::newRow("screen checksum") << image.bytes() << none << 1 << 0 << 0 << true << all;
    image = good;
    putU16(&image.head, 4, quint16(u16(image.head, 4) + 1));
    QTest::newRow("total checksum") << image.bytes() << none << 1 << 0 << 0 << true << all;
    QTest::newRow("silent record")
        << good.bytes() << QByteArray(R"({"kind":"silence","select":{"tag":"readSoftwareSpace_readSpecScreenData"}})")
        << 5 << 0 << 0 << false << "0:54 54:128 182:256 319:38";
    QTest::newRow("screen head refused")
        << good.bytes() << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"readSoftwareSpace_readScreenHead"}})")
        << 1 << 0 << 3 << false << "0:54 54:128 182:256";
    QTest::newRow("short screen head")
        << good.bytes() << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readSoftwareSpace_readScreenHead"}})")
        << 1 << 0 << 0 << false << "0:54 54:128 182:256";
    QTest::newRow("short DVI block")
        << good.bytes() << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readSoftwareSpace_readDVIData"}})")
        << 1 << 0 << 0 << false << "0:54 54:128";
}

void TestSoftSpaceOld::corruptSpacesFailCleanly()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, fault);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(int, ack);
    QFETCH(bool, finishing);
    QFETCH(QString, reads);

    putImage(oldImage({oldComplexRecord(1)}).bytes());
    OldSoftspaceOper reader(m_proxy.get());
    Report first;
    read(&reader, &first);
    QCOMPARE(first.screens.size(), 1);

    // poke() covers only the bytes it is given, so the area is zeroed first. Otherwise the end of
    // the 514-byte image above would remain behind a shorter one such as the blank 448 bytes.
    putImage(QByteArray(0x1000, '\0'));
    putImage(image);
    // Armed only after the first read, which would otherwise run into the fault itself.
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    Report report;
    read(&reader, &report);
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.commResult, comm);
    QCOMPARE(report.result.packageResult, pack);
    QCOMPARE(report.result.ackCode, ack);
    QCOMPARE(readsOf(m_proxy->rig()->log()), reads);
    QList<ScreenDataInSoftSpace*> held;
    QVERIFY(reader.getScreenDataList(&held));
    // The one screen left can only come from the first read, since the failed read must not hand
    // over a partly read list.
    QCOMPARE(held.size(), finishing ? 0 : 1);
    deleteScreens(held);
}

// refuseAt counts sends from 1. For reading, the order is head, DVI block, screen head, record,
// parameter block, as in the logged reads; for writing it is the pieces.
void TestSoftSpaceOld::refusedSendsEndTheOperation_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("refuseAt");
    QTest::newRow("head read") << false << 1;
    QTest::newRow("DVI read") << false << 2;
    QTest::newRow("screen head read") << false << 3;
    QTest::newRow("record read") << false << 4;
    QTest::newRow("parameter read") << false << 5;
    QTest::newRow("first piece") << true << 1;
    QTest::newRow("second piece") << true << 2;
}

void TestSoftSpaceOld::refusedSendsEndTheOperation()
{
    QFETCH(bool, writing);
    QFETCH(int, refuseAt);
    putImage(oldImage({oldComplexRecord(2)}).bytes());
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    OldSoftspaceOper oper(&proxy);
    oper.setDeviceInfo(&m_device);
    Report report;
    QList<ScreenDataInSoftSpace*> screens{new ScreenDataInSoftSpace};
    // 300 cabinets make an image of 498 + 4800 = 5298 bytes, so there is a second piece to refuse.
    for (int i = 0; i < 300; ++i)
        screens.first()->cabinetInDeviceList << cabinet(0, 0, uint(i), 0, 0, 1, 1);
    oper.setScreenDataList(&screens);
    const bool started = writing ? oper.writeScreenData(&Report::record, &report)
                                 : oper.readScreenData(&Report::record, &report);
    // A refusal of the very first send is told by the return value alone, and the callback must
    // not run as well. Later refusals happen after the start was confirmed, so they can only
    // arrive as a report.
    if (refuseAt == 1) {
        QVERIFY(!started);
        QVERIFY(!oper.isBusy());
        QCoreApplication::processEvents();
        QCOMPARE(report.calls, 0);
        QCOMPARE(m_proxy->pendingRequestCount(), 0);
    } else {
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(report.calls > 0, Bound);
        QCoreApplication::processEvents();
        QCOMPARE(report.calls, 1);
        QVERIFY(!report.result.isSuccess);
        QCOMPARE(report.result.packageResult, 9);
        // Equal to refuseAt means that nothing was sent after the refused request, neither a retry
        // nor the next part.
        QCOMPARE(proxy.sends(), refuseAt);
        QCOMPARE(m_proxy->pendingRequestCount(), 0);
    }
    deleteScreens(screens);
}

void TestSoftSpaceOld::failedPieceStopsTheWrite()
{
    QList<ScreenDataInSoftSpace*> screens{new ScreenDataInSoftSpace};
    // 600 cabinets give pieces of 4096, 4096 and 1906 bytes. Only the first may appear in the log
    // once its reply reports a failure.
    for (int i = 0; i < 600; ++i)
        screens.first()->cabinetInDeviceList << cabinet(0, 0, uint(i), 0, 0, 1, 1);
    const QByteArray fault = R"({"kind":"reply","comm":2,"select":{"op":"write"}})";
    QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    Report written;
    QVERIFY(write(screens, &written));
    QVERIFY(!written.result.isSuccess);
    QCOMPARE(written.result.commResult, 2);
    QList<int> offsets;
    QCOMPARE(pieceLengths(m_proxy->rig()->log(), &offsets), QList<int>{4096});
    deleteScreens(screens);
}

void TestSoftSpaceOld::nullScreenIsNotWritten()
{
    OldSoftspaceOper oper(m_proxy.get());
    oper.setDeviceInfo(&m_device);
    QList<ScreenDataInSoftSpace*> screens{new ScreenDataInSoftSpace, nullptr};
    // The list is accepted with the null entry in it. The refusal comes from writeScreenData(),
    // before anything is sent and without a report.
    QVERIFY(oper.setScreenDataList(&screens));
    Report report;
    QVERIFY(!oper.writeScreenData(&Report::record, &report));
    QVERIFY(!oper.getScreenDataList(nullptr));
    QCoreApplication::processEvents();
    QCOMPARE(report.calls, 0);
    QVERIFY(m_proxy->rig()->log().isEmpty());

    // Without setDeviceInfo() a read is turned down at once by its return value.
    OldSoftspaceOper withoutDevice(m_proxy.get());
    QVERIFY(!withoutDevice.readScreenData(&Report::record, &report));
    deleteScreens(screens);
}

// The guiless main creates a QCoreApplication, which the timed waits and processEvents() need. The
// moc include after it is required because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestSoftSpaceOld)
#include "tst_softspace_old.moc"
