// The software-space front on the rig: which of the three places a read
// takes the screens from, how a bad layout flag ends the read, and that a
// write marks the hardware configuration invalid only once it succeeded.

#include "HwScreenTestSupport.h"

#include "DeviceBaseInfo.h"
#include "NewSoftSpaceOper.h"
#include "SoftSpaceOper.h"

using namespace HwScreenTest;

namespace {

// A valid hardware configuration: 2 rows of 3 cabinets 100 x 50, a row per port.
const QByteArray ValidConfig = QByteArray::fromHex("0155 2800 3200 6400 3200 02 03 00 0300");
// Marks the screen that sectionedScreen() builds. A read that returns this id took its screen from
// the sectioned software space and not from the hardware configuration.
const QUuid SectionedId("{5ec7103e-d000-4000-8000-000000000001}");

// The caller owns the returned screen and its cabinets, and frees them with deleteScreens().
ScreenDataInSoftSpace* sectionedScreen()
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setUUID(SectionedId.toString());
    screen->setScrX(64);
    screen->cabinetInDeviceList << cabinet(0, 1, 0, 0, 0, 128, 128) << cabinet(0, 1, 1, 128, 0, 128, 128);
    return screen;
}

// What the software-space reads after the layout flag were.
int softSpaceReads(const QVector<RigLogEntry>& log)
{
    // The flag read also starts at SoftSpace, so it is left out by its tag and not by its address.
    // There is no upper bound, and the counts expected below rely on ScreenConfig lying below
    // SoftSpace.
    int reads = 0;
    for (const RigLogEntry& e : log)
        reads += !e.request.isWrite() && e.request.address >= SoftSpace && e.request.tag != "ReadSoftSpaceFlag";
    return reads;
}

// Only the start address is compared, so a request that begins lower and runs across the address
// does not count.
bool askedFor(const QVector<RigLogEntry>& log, quint32 address, bool write)
{
    return std::any_of(log.cbegin(), log.cend(), [&](const RigLogEntry& e) {
        return e.request.address == address && e.request.isWrite() == write;
    });
}

// A callback that deletes the reporting front, as the accessors may.
struct DeletingReport
{
    int calls = 0;
    bool success = false;
    // Stays at -1 when getScreenDataList() returns false, which keeps "no list" apart from an
    // empty list of 0 screens.
    int screens = -1;
    // The sender must be the SoftSpaceOper itself, since the cast from void* is unchecked.
    // Everything needed is taken out before the delete, and once this returns the front's code may
    // no longer touch its own members.
    static void record(void* sender, HardwareOperResultEventArgs* result, void* context)
    {
        auto* report = static_cast<DeletingReport*>(context);
        auto* front = static_cast<SoftSpaceOper*>(sender);
        ++report->calls;
        report->success = result->isSuccess;
        QList<ScreenDataInSoftSpace*> screens;
        if (front->getScreenDataList(&screens))
            report->screens = screens.size();
        deleteScreens(screens);
        delete front;
    }
};

} // namespace

class TestSoftSpaceFront : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row too, so memory, log and faults from
    // one row do not reach the next.
    void init();
    void cleanup();

    void hardwareConfigurationComesFirst();
    void layoutFlagChoosesTheOperator_data();
    void layoutFlagChoosesTheOperator();
    void badLayoutFlagFails_data();
    void badLayoutFlagFails();
    void writeInvalidatesOnlyAfterSuccess_data();
    void writeInvalidatesOnlyAfterSuccess();
    void frontDeletedInsideItsReport_data();
    void frontDeletedInsideItsReport();
    void nothingStartsWithoutDeviceOrScreens();

private:
    void putSectioned(int device);
    void read(SoftSpaceOper* front, DeviceBaseInfo* device, Report* report);
    void write(IPaxServerBaseProxy* proxy, DeviceBaseInfo* device, Report* report);

    std::unique_ptr<RigTestProxy> m_proxy;
};

void TestSoftSpaceFront::init()
{
    m_proxy = startRig();
    QVERIFY(m_proxy);
}

void TestSoftSpaceFront::cleanup()
{
    stopRig(m_proxy);
}

// Fills the card through NewSoftSpaceOper directly, which leaves the front under test out of the
// setup. The log is cleared at the end, so that a test's log checks start with its own requests.
void TestSoftSpaceFront::putSectioned(int device)
{
    DeviceBaseInfo target(257, PortA, static_cast<signed char>(device), true, 4);
    NewSoftSpaceOper writer(m_proxy.get());
    writer.setDeviceInfo(&target);
    QList<ScreenDataInSoftSpace*> screens{sectionedScreen()};
    QVERIFY(writer.setScreenDataList(&screens));
    Report written;
    QVERIFY(writer.writeScreenData(&Report::record, &written));
    QTRY_VERIFY_WITH_TIMEOUT(written.calls > 0, Bound);
    QVERIFY(written.result.isSuccess);
    // The screens are kept until the write has reported, and only then freed.
    deleteScreens(screens);
    m_proxy->rig()->clearLog();
}

// Runs one read to its end and checks that it reported exactly once, with the front as sender. A
// QVERIFY that fails in here leaves only this helper: the test is marked as failed, but the
// calling function carries on.
void TestSoftSpaceFront::read(SoftSpaceOper* front, DeviceBaseInfo* device, Report* report)
{
    front->setDeviceInfo(device);
    // Set before the read starts, because the report can arrive as soon as the event loop runs.
    report->oper = front;
    QVERIFY(front->readScreenData(&Report::record, report));
    QTRY_VERIFY_WITH_TIMEOUT(report->calls > 0, Bound);
    // Gives a second report the chance to arrive, so that the count of 1 below means something.
    QCoreApplication::processEvents();
    QCOMPARE(report->calls, 1);
    QCOMPARE(report->sender, static_cast<void*>(front));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

// Takes the proxy as its base type so that a RefusingProxy can stand in front of the rig. The
// front lives on the stack, so the function has to wait for the report before it returns.
void TestSoftSpaceFront::write(IPaxServerBaseProxy* proxy, DeviceBaseInfo* device, Report* report)
{
    SoftSpaceOper front(proxy);
    front.setDeviceInfo(device);
    QList<ScreenDataInSoftSpace*> screens{sectionedScreen()};
    QVERIFY(front.setScreenDataList(&screens));
    // Freed before the write starts on purpose: the front has to work from its own copy of the
    // screens, not from the caller's objects.
    deleteScreens(screens);
    QVERIFY(front.writeScreenData(&Report::record, report));
    QTRY_VERIFY_WITH_TIMEOUT(report->calls > 0, Bound);
    QCoreApplication::processEvents();
    QCOMPARE(report->calls, 1);
    QCOMPARE(report->sender, static_cast<void*>(&front));
    // Counted on the rig's proxy even when the front was given a wrapper around it.
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestSoftSpaceFront::hardwareConfigurationComesFirst()
{
    // Both places hold a usable layout here, so the result shows which one wins. The configuration
    // is poked in after the sectioned write.
    putSectioned(0);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, ValidConfig));
    DeviceBaseInfo device(257, PortA, 0, true, 4);
    SoftSpaceOper front(m_proxy.get());
    Report report;
    read(&front, &device, &report);
    QVERIFY(report.result.isSuccess);
    QCOMPARE(report.result.commResult, 1);
    QCOMPARE(report.result.packageResult, 0);
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    // A single request means that the software space was not touched, not even for its layout
    // flag. It also shows that poke() leaves no entry in the log.
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().request.address, ScreenConfig);

    // One screen, copied from the configuration each time it is asked for.
    QCOMPARE(report.screens.size(), 1);
    const ScreenDataInSoftSpace* screen = report.screens.first();
    QCOMPARE(screen->getScrType(), ScreenDataInSoftSpace::Simply);
    // These follow from ValidConfig: 3 columns by 2 rows, and one port for each row gives 2 port
    // entries.
    QCOMPARE(screen->getCabinetCol(), 3u);
    QCOMPARE(screen->getCabinetRow(), 2u);
    QCOMPARE(screen->onePortLoadInfoList.size(), 2);
    QList<ScreenDataInSoftSpace*> again;
    QVERIFY(front.getScreenDataList(&again));
    QCOMPARE(again.size(), 1);
    // A second call must return a new object with equal content, so that each caller can delete
    // its own list.
    QVERIFY(again.first() != screen);
    QCOMPARE(describe(again.first()), describe(screen));
    QVERIFY(!front.getScreenDataList(nullptr));
    deleteScreens(again);
}

// A sectioned space is read the same way on both cards. Without the sectioned flag the card number
// decides: the first card goes on to read the old layout, while the second ends in success with 0
// screens and 0 further reads. A blank first card therefore fails after 1 read, and a blank second
// card succeeds. In the screens column, -1 means that the count is not checked.
void TestSoftSpaceFront::layoutFlagChoosesTheOperator_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("space"); // what the card holds
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("sectioned");
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("reads"); // software-space reads after the flag

    QTest::newRow("sectioned, first card") << 0 << "sectioned" << true << true << 1 << 4;
    QTest::newRow("sectioned, second card") << 1 << "sectioned" << true << true << 1 << 4;
    QTest::newRow("old layout, first card") << 0 << "old" << true << false << 1 << 5;
    QTest::newRow("old layout, second card") << 1 << "old" << true << false << 0 << 0;
    QTest::newRow("blank first card") << 0 << "blank" << false << false << -1 << 1;
    QTest::newRow("blank second card") << 1 << "blank" << true << false << 0 << 0;
}

void TestSoftSpaceFront::layoutFlagChoosesTheOperator()
{
    QFETCH(int, device);
    QFETCH(QString, space);
    QFETCH(bool, success);
    QFETCH(bool, sectioned);
    QFETCH(int, screens);
    QFETCH(int, reads);

    if (space == "sectioned")
        putSectioned(device);
    else if (space == "old")
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, device), SoftSpace,
                                     oldImage({oldComplexRecord(2)}).bytes()));
    // Lets every row start from an empty log, however the card was filled.
    m_proxy->rig()->clearLog();

    DeviceBaseInfo target(257, PortA, static_cast<signed char>(device), true, 4);
    SoftSpaceOper front(m_proxy.get());
    Report report;
    read(&front, &target, &report);
    QCOMPARE(report.result.isSuccess, success);
    QCOMPARE(front.isNewLayout(), sectioned);
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    // Guards the at(0) and at(1) calls below. Whatever the card holds, the configuration is asked
    // for first and the 4-byte flag second.
    QVERIFY(log.size() >= 2);
    QCOMPARE(log.at(0).request.address, ScreenConfig);
    QCOMPARE(log.at(1).request.address, SoftSpace);
    QCOMPARE(log.at(1).request.length, 4);
    QCOMPARE(log.at(1).request.tag, QStringLiteral("ReadSoftSpaceFlag"));
    QCOMPARE(log.at(1).request.timeoutMs, 800);
    QCOMPARE(softSpaceReads(log), reads);
    if (screens >= 0) {
        QCOMPARE(report.screens.size(), screens);
        // Only the sectioned rows carry the known id. The count was compared just before, so
        // first() has an element to return.
        if (sectioned)
            QCOMPARE(report.screens.first()->uuid, SectionedId);
    }
}

// The faults select on the flag read's tag, so the configuration read before it still goes
// through. In the first row the transfer itself reports success, with comm 1 and ack 0, and the
// read must fail on the length alone: 3 bytes where 4 were asked for.
void TestSoftSpaceFront::badLayoutFlagFails_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("ack");
    QTest::newRow("three bytes") << QByteArray(R"({"kind":"short","size":3,"select":{"tag":"ReadSoftSpaceFlag"}})")
                                 << 1 << 0;
    QTest::newRow("refused") << QByteArray(R"({"kind":"reply","ack":4,"select":{"tag":"ReadSoftSpaceFlag"}})")
                             << 1 << 4;
    QTest::newRow("checksum error") << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":"ReadSoftSpaceFlag"}})")
                                    << 2 << 0;
}

void TestSoftSpaceFront::badLayoutFlagFails()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, comm);
    QFETCH(int, ack);
    // The card holds a good sectioned layout, so a failure can only come from the flag read.
    putSectioned(0);
    // Broken JSON text would become an empty object without an error, so the result of arming the
    // fault is checked.
    QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    DeviceBaseInfo device(257, PortA, 0, true, 4);
    SoftSpaceOper front(m_proxy.get());
    Report report;
    read(&front, &device, &report);
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.commResult, comm);
    QCOMPARE(report.result.ackCode, ack);
    QCOMPARE(report.result.packageResult, 0);
    QVERIFY(!report.result.spareFlag);
    // After a failed flag read neither operator may start, because the layout is unknown.
    QCOMPARE(softSpaceReads(m_proxy->rig()->log()), 0);
}

// The two ways to fail differ in what the rig sees. A faulted write reaches the rig and is logged,
// so "flag write fails" has flagWritten true although the configuration stays valid. A refused
// send never gets there, so "flag write refused" has it false. The flag is the fifth send: four go
// out for the software space first, which is why refuseAt is 5 there and 2 for the property block.
void TestSoftSpaceFront::writeInvalidatesOnlyAfterSuccess_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("refuseAt"); // 0: no send refused
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("flagWritten");
    QTest::addColumn<bool>("configValid"); // afterwards
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("pack");

    QTest::newRow("written") << QByteArray() << 0 << true << true << false << 0 << 0;
    // The address range limits the fault to writes from 0x05002000 upwards, so writes below it
    // still succeed.
    QTest::newRow("section write fails")
        << QByteArray(R"({"kind":"reply","comm":5,"select":{"op":"write","addr":["0x05002000","0x0507FFFF"]}})") << 0
        << false << false << true << 0 << 0;
    QTest::newRow("property block write refused") << QByteArray() << 2 << false << false << true << 0 << 9;
    QTest::newRow("flag write fails")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"op":"write","addr":"0x02100000"}})") << 0 << false << true
        << true << 3 << 0;
    QTest::newRow("flag write refused") << QByteArray() << 5 << false << false << true << 0 << 245;
}

void TestSoftSpaceFront::writeInvalidatesOnlyAfterSuccess()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, success);
    QFETCH(bool, flagWritten);
    QFETCH(bool, configValid);
    QFETCH(int, ack);
    QFETCH(int, pack);

    const RigTarget card = RigTarget::deviceSpace(PortA, 0);
    // A valid configuration has to be there first, or there would be nothing for the write to
    // invalidate.
    QVERIFY(m_proxy->rig()->poke(card, ScreenConfig, ValidConfig));
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    DeviceBaseInfo device(257, PortA, 0, true, 4);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    Report report;
    write(&proxy, &device, &report);
    QCOMPARE(report.result.isSuccess, success);
    QCOMPARE(report.result.ackCode, ack);
    QCOMPARE(report.result.packageResult, pack);

    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    QCOMPARE(askedFor(log, ScreenConfig, true), flagWritten);
    // Invalidating earlier would leave the card without a valid configuration while the software
    // space was still incomplete.
    if (flagWritten) {
        // The flag write comes last, once the software space is complete.
        QCOMPARE(log.last().request.address, ScreenConfig);
        QCOMPARE(log.last().request.data, QByteArray::fromHex("5500"));
        QCOMPARE(log.last().request.tag, QStringLiteral("setHardwareScreenConfigFlag"));
    }
    // Only the first two bytes are compared. ValidConfig starts with 01 55, and a successful flag
    // write turns them into 55 00, which ends the match.
    QCOMPARE(m_proxy->rig()->peek(card, ScreenConfig, 2) == ValidConfig.left(2), configValid);

    // What the next read takes.
    m_proxy->rig()->clearFaults();
    // This reader uses the rig's proxy directly, so neither the faults nor the refusals of the
    // write can affect it.
    SoftSpaceOper reader(m_proxy.get());
    Report back;
    read(&reader, &device, &back);
    QVERIFY(back.result.isSuccess);
    QCOMPARE(back.screens.size(), 1);
    // While the configuration is valid, the read takes its screen from there and the id differs.
    // Once it is invalid, the read falls through to the software space and finds the screen just
    // written. After a failed write the card thus still shows its earlier configuration.
    QCOMPARE(back.screens.first()->uuid == SectionedId, !configValid);
}

// Each path ends in a different place in the front's code, and each of these places must cope with
// the front being deleted by the callback.
void TestSoftSpaceFront::frontDeletedInsideItsReport_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("hardware configuration") << "config";
    QTest::newRow("sectioned layout") << "sectioned";
    QTest::newRow("old layout") << "old";
    QTest::newRow("failed flag read") << "flag";
    QTest::newRow("write") << "write";
}

void TestSoftSpaceFront::frontDeletedInsideItsReport()
{
    QFETCH(QString, path);
    const RigTarget card = RigTarget::deviceSpace(PortA, 0);
    if (path == "config")
        QVERIFY(m_proxy->rig()->poke(card, ScreenConfig, ValidConfig));
    if (path == "sectioned")
        putSectioned(0);
    if (path == "old")
        QVERIFY(m_proxy->rig()->poke(card, SoftSpace, oldImage({oldComplexRecord(1)}).bytes()));
    if (path == "flag")
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(
                    R"({"kind":"reply","ack":1,"select":{"tag":"ReadSoftSpaceFlag"}})").object()) > 0);

    DeviceBaseInfo device(257, PortA, 0, true, 4);
    // Allocated on the heap because DeletingReport::record() deletes it. After the wait below the
    // pointer is dangling and must not be used.
    auto* front = new SoftSpaceOper(m_proxy.get());
    front->setDeviceInfo(&device);
    DeletingReport report;
    if (path == "write") {
        QList<ScreenDataInSoftSpace*> screens{sectionedScreen()};
        QVERIFY(front->setScreenDataList(&screens));
        deleteScreens(screens);
        QVERIFY(front->writeScreenData(&DeletingReport::record, &report));
    } else {
        QVERIFY(front->readScreenData(&DeletingReport::record, &report));
    }
    QTRY_VERIFY_WITH_TIMEOUT(report.calls > 0, Bound);
    // Waits instead of comparing once, since requests may still be open when the callback has
    // already deleted the front. Their completion must not reach the deleted object.
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->pendingRequestCount(), 0, Bound);
    QCoreApplication::processEvents();
    QCOMPARE(report.calls, 1);
    // The flag path is the only one that is meant to fail; deleting the front must not change the
    // outcome of the others.
    QCOMPARE(report.success, path != "flag");
    if (path == "config" || path == "sectioned" || path == "old")
        QCOMPARE(report.screens, 1);
}

// When an operation cannot start, the return value is the only sign: it is false, no report
// follows and nothing is sent.
void TestSoftSpaceFront::nothingStartsWithoutDeviceOrScreens()
{
    SoftSpaceOper front(m_proxy.get());
    Report report;
    QVERIFY(!front.readScreenData(&Report::record, &report));
    DeviceBaseInfo device(257, PortA, 0, true, 4);
    front.setDeviceInfo(&device);
    // The device is set by now, so the missing screens alone must stop the write.
    QVERIFY(!front.writeScreenData(&Report::record, &report));
    QList<ScreenDataInSoftSpace*> empty;
    QVERIFY(!front.setScreenDataList(&empty));
    QCoreApplication::processEvents();
    QCOMPARE(report.calls, 0);
    QVERIFY(m_proxy->rig()->log().isEmpty());

    // Refuses the very first send, so the read fails before anything is under way and returns
    // false without a report. A refusal at a later send, as in the write rows above, comes through
    // the callback instead.
    RefusingProxy refusing(m_proxy.get(), 1);
    SoftSpaceOper refused(&refusing);
    refused.setDeviceInfo(&device);
    QVERIFY(!refused.readScreenData(&Report::record, &report));
    QCoreApplication::processEvents();
    QCOMPARE(report.calls, 0);
}

QTEST_GUILESS_MAIN(TestSoftSpaceFront)
#include "tst_softspace_front.moc"
