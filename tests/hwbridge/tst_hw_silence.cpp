// A proxy that takes every request and never completes one: every sequence
// of the receiving-card, redundancy and backup-table accessors still ends
// with its one failure report once the request's time-out has passed, and
// what the proxy holds is freed once when it goes.

#include "ScannerCardTestSupport.h"
#include "fixtures/StubProxy.h"

#include "OldSoftspaceOperBackUp.h"
#include "ReduConfigAccessor.h"

#include "BackInfo.h"
#include "EquipmentInfo.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

using namespace ScannerCardTest;

namespace {

// Owns what it takes, as a proxy does, and answers nothing.
class SilentProxy : public StubProxy
{
public:
    ~SilentProxy() override
    {
        for (PackageBase* package : qAsConst(held))
            PackageBase::clear(package);
    }
    bool SendRequestReadData(PackageRequestReadData* package) override { return hold(package); }
    bool SendRequestWriteData(PackageRequestWriteData* package) override { return hold(package); }

    QList<PackageBase*> held;

private:
    bool hold(PackageBase* package)
    {
        held.append(package);
        return true;
    }
};

} // namespace

class TestHwSilence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scannerCardSequencesEnd_data();
    void scannerCardSequencesEnd();
    void redundancySendEnds();
    void backupTableReadEnds();
    void accessorGoneBeforeTheProxy();

private:
    std::unique_ptr<SilentProxy> m_proxy;
    std::unique_ptr<Records> m_records;
};

void TestHwSilence::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(50);
    LinkSettings::setTimeScale(0.1); // nothing answers: the time-outs only make the test wait
    m_proxy = std::make_unique<SilentProxy>();
    m_records = std::make_unique<Records>();
}

void TestHwSilence::cleanup()
{
    // The lanes of gone accessors wait for the proxy, then go themselves.
    m_proxy.reset();
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_records.reset();
    LinkSettings::reset();
}

void TestHwSilence::scannerCardSequencesEnd_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QString>("result");
    QTest::newRow("cabinet beacons") << 0 << QStringLiteral("beacon false");
    QTest::newRow("base information") << 1 << QStringLiteral("baseInfo false");
    QTest::newRow("correction switch") << 2 << QStringLiteral("correctionSet false");
    QTest::newRow("model id on its own") << 3 << QStringLiteral("modelId false");
}

void TestHwSilence::scannerCardSequencesEnd()
{
    QFETCH(int, sequence);
    QFETCH(QString, result);

    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    CabinetInDevice entry;
    entry.setCommPortName(Port);
    entry.setNetPort(1);
    switch (sequence) {
    case 0:
        QVERIFY(accessor.sendBeaconStatus({m_records->cabinet(0, 0, 0), m_records->cabinet(0, 0, 1)}, true));
        break;
    case 1:
        QVERIFY(accessor.sendCabinetBaseInfo({&entry}));
        break;
    case 2:
        accessor.setListDeviceBase({m_records->device(0)}, {}, {});
        QVERIFY(accessor.changeCorrectionType(QByteArray::fromHex("01")));
        break;
    default:
        QVERIFY(accessor.readScannerBoardModelID(m_records->device(0), m_records->port(0, 1),
                                                 m_records->cabinet(0, 1, 0)));
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.all.isEmpty(), Bound);
    // Nothing further comes: the sequence stopped at its silent first step.
    // Its one request has had its report, and a next step's refusal would
    // have been posted by now.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.texts(), QStringList{result});
    QCOMPARE(m_proxy->held.size(), 1);
}

void TestHwSilence::redundancySendEnds()
{
    QList<BackInfo*> pairs;
    BackInfo pair;
    pair.MSTPort = 0;
    pair.SLVDevice = 1;
    pair.SLVPort = 0;
    pairs << &pair;
    struct Outcome
    {
        int calls = 0;
        bool ok = true;
    } outcome;
    ReduConfigAccessor accessor(m_proxy.get());
    accessor.setComName(Port);
    accessor.setPortCount(2);
    QVERIFY(accessor.sendReduConfig(&pairs,
                                    [](QObject*, QString*, bool ok, void* userData) {
                                        auto* o = static_cast<Outcome*>(userData);
                                        ++o->calls;
                                        o->ok = ok;
                                    },
                                    &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Bound);
    // Its one request has had its report; what the report left posted runs.
    QCoreApplication::processEvents();
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.ok);
    QCOMPARE(m_proxy->held.size(), 1);
}

void TestHwSilence::backupTableReadEnds()
{
    struct Outcome
    {
        int calls = 0;
        HardwareOperResultEventArgs result;
    } outcome;
    auto* oper = new OldSoftspaceOperBackUp(m_proxy.get());
    oper->setDeviceBaseInfo(m_records->device(0));
    QVERIFY(oper->readBackupData(
        [](SoftSpaceBackBase* done, HardwareOperResultEventArgs result, void* requester) {
            auto* o = static_cast<Outcome*>(requester);
            ++o->calls;
            o->result = result;
            delete static_cast<OldSoftspaceOperBackUp*>(done);
        },
        &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Bound);
    // The operation deleted itself in its report: nothing of it is left to
    // call once what it left posted has run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.isSuccess);
    // The codes the proxy gives its own time-out: the link's, the package fine.
    QCOMPARE(outcome.result.commResult, int(CommResults::timeout));
    QCOMPARE(outcome.result.packageResult, int(PackageResults::ok));
}

void TestHwSilence::accessorGoneBeforeTheProxy()
{
    {
        ScannerCardFileAccessor accessor(m_proxy.get());
        Recorder recorder(&accessor);
        QVERIFY(accessor.sendScannerBoardAgnle({m_records->cabinet(0, 0, 1, 0x5A)}));
        QVERIFY(accessor.readScannerBoardSerialNumber(m_records->cabinet(0, 1, 0)));
        QCoreApplication::processEvents();
        QVERIFY(recorder.all.isEmpty());
    }
    // The proxy frees what it holds when it goes (in cleanup); nothing of the
    // accessor is left to call.
    QCOMPARE(m_proxy->held.size(), 2);
}

QTEST_GUILESS_MAIN(TestHwSilence)
#include "tst_hw_silence.moc"
