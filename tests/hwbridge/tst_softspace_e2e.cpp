// The sectioned software space end to end: the real server proxy on a
// thread of its own, HalvServerProvider as a process of its own.

#include "HwScreenTestSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "NewSoftSpaceBasicOper.h"
#include "NewSoftSpaceOper.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"

using namespace ServerLink;

namespace {

// Collects what a callback reports, so the test can check it after the operator has finished. The
// result is copied by value because the pointer passed in need not outlive the callback.
struct Report
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    // Stays null until a report arrives, then holds the thread on which the callback ran.
    QThread* thread = nullptr;

    static void record(void*, HardwareOperResultEventArgs* result, void* context)
    {
        auto* report = static_cast<Report*>(context);
        ++report->calls;
        report->result = *result;
        report->thread = QThread::currentThread();
    }
};

} // namespace

class TestSoftSpaceE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void screensThroughTheServer();

private:
    Environment m_env;
    ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
};

// The order matters: the server needs the environment, and the proxy link comes up last. A failed
// QVERIFY returns at once, so later steps never run on a half-made setup.
void TestSoftSpaceE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_link.start());
}

// Takes things down in reverse, with the link stopped while the server process still exists.
void TestSoftSpaceE2e::cleanupTestCase()
{
    m_link.stop();
    m_server.kill();
}

void TestSoftSpaceE2e::screensThroughTheServer()
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setScrX(1920);
    screen->setCabinetCol(2);
    screen->setVirMode(ScreenDataInSoftSpace::Led3);
    // Gives two cabinets side by side, at x 0 and x 256, with connect IDs 0 and 1.
    for (int i = 0; i < 2; ++i) {
        auto* cabinet = new CabinetInDevice;
        cabinet->setXPos(uint(i) * 256);
        cabinet->setWidth(256);
        cabinet->setHeight(128);
        cabinet->setConnectID(uint(i));
        cabinet->setCabinetName(QStringLiteral("P3.9 outdoor"));
        screen->cabinetInDeviceList.append(cabinet);
    }
    screen->onePortLoadInfoList.append(new OnePortLoadInfo);
    QList<ScreenDataInSoftSpace*> screens{screen};
    DeviceBaseInfo device(257, PortA, 0, true, 4);

    NewSoftSpaceOper writer(m_link.proxy());
    writer.setDeviceInfo(&device);
    QVERIFY(writer.setScreenDataList(&screens));
    Report written;
    QVERIFY(writer.writeScreenData(&Report::record, &written));
    QTRY_VERIFY_WITH_TIMEOUT(written.calls > 0, 15000);
    QVERIFY(written.result.isSuccess);
    // The proxy works on another thread, yet the report has to come back on the caller's.
    QCOMPARE(written.thread, QThread::currentThread());

    // A second operator does the reading, so the screens cannot come from state the writer still
    // holds.
    NewSoftSpaceOper reader(m_link.proxy());
    reader.setDeviceInfo(&device);
    Report read;
    QVERIFY(reader.readScreenData(&Report::record, &read));
    QTRY_VERIFY_WITH_TIMEOUT(read.calls > 0, 15000);
    QVERIFY(read.result.isSuccess);
    // One more pass of the event loop lets a duplicate report show up before the counts are
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(written.calls, 1);
    QCOMPARE(read.calls, 1);

    QList<ScreenDataInSoftSpace*> back;
    QVERIFY(reader.getScreenDataList(&back));
    QCOMPARE(back.size(), 1);
    QCOMPARE(HwScreenTest::propertiesOf(back.first()), HwScreenTest::propertiesOf(screen));
    QCOMPARE(back.first()->cabinetInDeviceList.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(HwScreenTest::propertiesOf(back.first()->cabinetInDeviceList.at(i)),
                 HwScreenTest::propertiesOf(screen->cabinetInDeviceList.at(i)));
    QCOMPARE(back.first()->onePortLoadInfoList.size(), 1);
    // Beyond equal properties, the stored section itself must match between both containers.
    QCOMPARE(reader.container()->compressedSection(QStringLiteral("ScreenDataType")),
             writer.container()->compressedSection(QStringLiteral("ScreenDataType")));

    // The test owns the screens it read back as well as the one it built, so both lists are
    // released here.
    for (ScreenDataInSoftSpace* s : qAsConst(back) + screens) {
        s->clearChildLists();
        delete s;
    }
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSoftSpaceE2e)
#include "tst_softspace_e2e.moc"
