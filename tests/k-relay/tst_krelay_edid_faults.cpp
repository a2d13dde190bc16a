// Fault rows of the EDID road against the server program: a step that stays
// silent, is refused, answers a failure code or a short reply gives one
// report with its text, one end signal, a free worker, and nothing is sent
// after the failing step.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "inputParas.h"

#include <QSignalSpy>
#include <QTimer>

using namespace krelay;

using namespace KRelayTest;

// Checks how reading, switching and writing an EDID end when one step of the exchange goes wrong.
// Two tests call the EDID accessor directly; the other two queue a setting, so that the worker
// thread runs the step. The usual path is to arm one fault in the rig, start the operation, wait
// for its end signal and for rest, then count signals, reports and logged requests. The adapter
// and the device records are set up once and shared by all tests, so a value changed in a record
// lasts into the next test unless it is set again.
class tst_krelay_edid_faults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void readFaults_data();
    void readFaults();
    void appliedFaults_data();
    void appliedFaults();
    void zeroClockSendsNoEdid();
    void serverKilledDuringAWrite(); // last: the server is gone after it

private:
    // Gives nullptr for an unknown port as well as for an unknown device number, because a missing
    // port yields an empty inner map.
    DeviceSendCardParas* paras(const QString& port, int device) const { return m_map.value(port).value(device, nullptr); }
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessors, no EDID operation, no request out on the link.
    bool idle() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    // The test frees these records itself in cleanupTestCase.
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_edid_faults::initTestCase()
{
    // The spies store signal arguments as QVariant, and value<ST_OperationRes>() can take them out
    // again only for registered types.
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    // The worker's time-out (30 s per device, scaled) stays above the
    // requests' own (3 s and 5 s): a silent step ends with its own report.
    QVERIFY(m_env.setUp(0.25));
    const auto capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    // The spy exists before the link is started. A signal sent inside initServerLink is then
    // already counted, which the count() test below catches; wait() alone would only see a later
    // one.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    // Without this record the fault tests have nothing to work on. A failure here makes Qt Test
    // skip them all.
    QVERIFY(paras(QStringLiteral("COM6"), 0));
}

void tst_krelay_edid_faults::cleanupTestCase()
{
    // The adapter was handed pointers to the records in m_map, so it goes before they are deleted.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_edid_faults::init()
{
    // Runs before every data row too. A fault still armed or requests still logged from the row
    // before would change this row's request count.
    QVERIFY(clearFaults());
    QVERIFY(clearRequestLog());
}

bool tst_krelay_edid_faults::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

void tst_krelay_edid_faults::readFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    // An empty text is an expectation too: the report must then carry no message.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("requests"); // that reached the rig, the failing one included
    // A read that has moved the selection puts it back, after a failure too:
    // one write more once a selection has gone through.

    const QByteArray splice = R"("select":{"target":"COM6|0","addr":"0x02000178"})";
    // The splice block read spans the selection byte: the selector names the write.
    const QByteArray source = R"("select":{"target":"COM6|0","addr":"0x020001A5","op":"write"})";
    const QByteArray edid = R"("select":{"target":"COM6|0","addr":"0x08000000"})";
    const QByteArray depth = R"("select":{"target":"COM6|0","addr":"0x03100109"})";
    // Each row joins an opening, one selector and a closing brace into one JSON object. Here the
    // very first request fails, so the count is 1 and no selection has to be put back.
    QTest::newRow("splice block silent") << R"({"kind":"silence",)" + splice + "}" << QString() << 1;
    QTest::newRow("splice block short") << R"({"kind":"short",)" + splice + "}" << QStringLiteral("读取位深时数据解析错误") << 1;
    // The block read and the refused selection make 2. The selection never went through, so no
    // restoring write follows.
    QTest::newRow("source refused") << R"({"kind":"refuse",)" + source + "}" << QStringLiteral("设置当前要操作的源失败") << 2;
    QTest::newRow("source failure code") << R"({"reply":{"ack":4},)" + source + "}" << QStringLiteral("设置当前要操作的源失败") << 2;
    // With nth 2 the first EDID read passes and the second comes back short. That gives 6
    // requests, against 4 in the next row, where the first EDID read already fails: block read,
    // selection, EDID read, restoring write.
    QTest::newRow("second EDID short") << R"({"kind":"short","nth":2,)" + edid + "}" << QStringLiteral("读取EDID错误") << 6;
    QTest::newRow("EDID communication failure") << R"({"reply":{"comm":"timeout"},)" + edid + "}" << QStringLiteral("读取EDID错误") << 4;
    QTest::newRow("bit depth package failure") << R"({"reply":{"pack":3},)" + depth + "}" << QString() << 11;
    QTest::newRow("bit depth long") << R"({"kind":"long",)" + depth + "}" << QStringLiteral("数据解析错误") << 11;
}

void tst_krelay_edid_faults::readFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, text);
    QFETCH(int, requests);
    // Stops the row if the rig did not take the fault; otherwise a healthy read would be tested
    // against a failure's numbers.
    QVERIFY2(armFault(fault) > 0, fault.constData());

    SendCardAccessorEDID* edid = m_adapter->getSendCardAccessor()->edidAccessor();
    // The setting queue is bypassed here, so the record, address, tag and rollback type are given
    // to the accessor by hand.
    edid->setDeviceParas(paras(QStringLiteral("COM6"), 0));
    ST_TargetAddress address;
    address.portName = QStringLiteral("COM6");
    edid->setTargetAddress(address);
    edid->setTagApply(Tag_RefreshDevice);
    edid->setRollbackType(Rollback_None);
    QSignalSpy ends(edid, &SendCardAccessorEDID::sigCompletedReadSourceEDID);
    QSignalSpy reports(edid, &SendCardAccessorEDID::signal_NotifyCompletedApply);
    edid->updateSourceEDID(0x10);
    // wait() only notices a signal sent after it starts, so the read has to end from the event
    // loop and not inside updateSourceEDID.
    QVERIFY(ends.wait(30000));
    // Rest comes before the counts: a second end signal, a late report or one more request would
    // otherwise arrive after the comparison and go unseen.
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.first().first().toBool(), false);
    QCOMPARE(reports.count(), 1);
    const ST_OperationRes report = reports.first().first().value<ST_OperationRes>();
    QCOMPARE(report.m_bSuccess, false);
    QCOMPARE(report.m_strMessage, text);
    QCOMPARE(report.m_strDevice, QStringLiteral("KR-16 video processor-1"));
    QCOMPARE(requestsOf(QStringLiteral("COM6")).size(), requests);
    QVERIFY(!edid->isRunning());
}

void tst_krelay_edid_faults::appliedFaults_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("requests");

    const QByteArray vgaSource = R"("select":{"target":"COM5|0","addr":"0x020001A5","op":"write"})";
    QTest::newRow("switch: cascade silent")
        << int(Tag_SwitchEDID) << QByteArray(R"({"kind":"silence","select":{"target":"COM5|0","addr":"0x020001A4"}})")
        << QString() << 1;
    QTest::newRow("switch: source refused")
        << int(Tag_SwitchEDID) << R"({"kind":"refuse",)" + vgaSource + "}" << QStringLiteral("设置当前要操作的源失败") << 2;
    QTest::newRow("write: splice block failure code")
        << int(Tag_SetEDID) << QByteArray(R"({"reply":{"ack":1},"select":{"target":"COM6|0","addr":"0x02000178","op":"write"}})")
        << QString() << 1;
    // The refused EDID write is the sixth request and the last. The bit depth row below gets one
    // step further, hence 7.
    QTest::newRow("write: EDID refused")
        << int(Tag_SetEDID) << QByteArray(R"({"kind":"refuse","select":{"target":"COM6|0","addr":"0x08000000","op":"write"}})")
        << QString() << 6;
    QTest::newRow("write: bit depth silent")
        << int(Tag_SetEDID) << QByteArray(R"({"kind":"silence","select":{"target":"COM6|0","addr":"0x03100109","op":"write"}})")
        << QString() << 7;
}

void tst_krelay_edid_faults::appliedFaults()
{
    QFETCH(int, tag);
    QFETCH(QByteArray, fault);
    QFETCH(QString, text);
    QFETCH(int, requests);
    QVERIFY2(armFault(fault) > 0, fault.constData());

    // The tag decides everything else: Tag_SetEDID works on COM6 with value 0x10 and
    // Rollback_ReadEDID, Tag_SwitchEDID on COM5 with value 0x01 and Rollback_SwitchEDID.
    const bool write = tag == Tag_SetEDID;
    const QString port = write ? QStringLiteral("COM6") : QStringLiteral("COM5");
    DeviceSendCardParas* device = paras(port, 0);
    // The record outlives the row, so the splice count is set anew and not taken over from an
    // earlier read or test.
    if (write)
        device->getInputParas()->sourceRecord(0x10)->setSplices(2);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device);

    ST_AdapterSetting setting;
    setting.m_eTagApply = enum_TagApply(tag);
    setting.m_eRollbackType = write ? Rollback_ReadEDID : Rollback_SwitchEDID;
    setting.m_iValue = write ? 0x10 : 0x01;
    setting.m_device = device->getDeviceBaseInfo();
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    QSignalSpy ends(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    QVERIFY(m_adapter->queueAdapterSetting(setting));
    // At the scale of 0.25 the worker's 30 s for one device become 7.5 s, so this wait outlasts
    // even its time-out.
    QVERIFY(ends.wait(30000));
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.first().at(1).toBool(), false);
    QVERIFY(!worker->isBusy());
    QCOMPARE(worker->queuedCount(), 0);
    QList<ST_OperationRes> failures;
    // Progress reports share this signal and are left out. Every final report is kept, whatever
    // its tag or result, so a size of 1 also rules out a second ending.
    for (const QList<QVariant>& args : qAsConst(reports)) {
        const ST_OperationRes r = args.first().value<ST_OperationRes>();
        if (!r.m_bInProgress)
            failures.append(r);
    }
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().m_eTag, enum_TagApply(tag));
    QCOMPARE(failures.first().m_strMessage, text);
    QCOMPARE(requestsOf(port).size(), requests);
}

void tst_krelay_edid_faults::zeroClockSendsNoEdid()
{
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(2);
    // No fault is armed in this test. The rate of 0 alone stops the write, and the message shows
    // the resulting clock as pixl=0.
    dvi->edidRecord(0x11)->setValRate(0);
    SendCardAccessorEDID* edid = m_adapter->getSendCardAccessor()->edidAccessor();
    edid->setDeviceParas(device);
    edid->setTagApply(Tag_SetEDID);
    edid->setRollbackType(Rollback_None);
    QSignalSpy ends(edid, &SendCardAccessorEDID::sigCompletedWriteSourceEDID);
    QSignalSpy reports(edid, &SendCardAccessorEDID::signal_NotifyCompletedApply);
    edid->writeSourceEDID(0x10);
    QVERIFY(ends.wait(30000));
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QCOMPARE(reports.count(), 1);
    const QString message = reports.first().first().value<ST_OperationRes>().m_strMessage;
    // Only the two ends of the message are compared, since the blanking value between them is not
    // what is tested.
    QVERIFY2(message.startsWith(QStringLiteral("读取EDID错误hBlanking=")) && message.endsWith(QStringLiteral(",pixl=0")),
             qPrintable(message));
    // Splice block, mosaic switch, selection, EDID read: no EDID write.
    const QVector<RigLogEntry> sent = requestsOf(QStringLiteral("COM6"));
    QCOMPARE(sent.size(), 4);
    for (const RigLogEntry& e : sent)
        QVERIFY(!(e.request.isWrite() && e.request.address == 0x08000000));
    // The record is shared with the next test. With the rate left at 0 its write would stop after
    // 4 requests and never reach the sixth it waits for.
    dvi->edidRecord(0x11)->setValRate(60);
}

void tst_krelay_edid_faults::serverKilledDuringAWrite()
{
    // The EDID write stays unanswered; the server goes while it waits.
    QVERIFY(armFault(R"({"kind":"silence","select":{"target":"COM6|0","addr":"0x08000000","op":"write"}})") > 0);
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    device->getInputParas()->sourceRecord(0x10)->setSplices(2);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device);
    ST_AdapterSetting setting;
    setting.m_eTagApply = Tag_SetEDID;
    setting.m_eRollbackType = Rollback_ReadEDID;
    setting.m_iValue = 0x10;
    setting.m_device = device->getDeviceBaseInfo();
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    QSignalSpy ends(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    QVERIFY(m_adapter->queueAdapterSetting(setting));
    // Six logged requests mean the EDID write has reached the rig and is being held there. Killing
    // the server sooner would break off a different step.
    QTRY_VERIFY_WITH_TIMEOUT(requestsOf(QStringLiteral("COM6")).size() == 6, 30000);
    m_folder.killServers();
    QVERIFY(ends.wait(30000));
    // The server's exit is told apart from the write's failure, and nothing follows.
    QVERIFY(QTest::qWaitFor(
        [&reports] {
            // Scans all reports so far on each pass, so the exit report is found whether it came
            // before or after the worker's end signal.
            for (const QList<QVariant>& args : qAsConst(reports)) {
                const ST_OperationRes r = args.first().value<ST_OperationRes>();
                if (r.m_eTag == Tag_None && r.m_strMessage == QStringLiteral("服务退出"))
                    return true;
            }
            return false;
        },
        30000));
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    QVERIFY(!worker->isBusy());
    // Each final report must be one of two kinds: the server's exit under Tag_None, or the failed
    // write under Tag_SetEDID. One of each is expected; anything else, a successful write
    // included, fails at once.
    int exits = 0;
    int failures = 0;
    for (const QList<QVariant>& args : qAsConst(reports)) {
        const ST_OperationRes r = args.first().value<ST_OperationRes>();
        if (r.m_bInProgress)
            continue;
        if (r.m_eTag == Tag_None && r.m_strMessage == QStringLiteral("服务退出"))
            ++exits;
        else if (r.m_eTag == Tag_SetEDID && !r.m_bSuccess)
            ++failures;
        else
            QFAIL(qPrintable(QStringLiteral("unexpected report %1 %2").arg(int(r.m_eTag)).arg(r.m_strMessage)));
    }
    QCOMPARE(exits, 1);
    QCOMPARE(failures, 1);
}

// The class has Q_OBJECT in a .cpp file, so its moc output is included below; without it the
// meta-object would be missing at link time.
QTEST_MAIN(tst_krelay_edid_faults)
#include "tst_krelay_edid_faults.moc"
