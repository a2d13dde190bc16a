// One result for every failed operation of a video processor, against the
// server program: whatever code the device answers with and wherever in a
// chain it answers, the operator hears once (a box only where the device
// said "not supported"), the worker ends once and is free, and the main
// program waiting on an apply hears once.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"
#include "inputParas.h"
#include "outputParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Base address for seeded memory blobs; initTestCase adds an offset, so Block + 0x78 gives
// 0x02200078.
constexpr quint32 Block = 0x02200000;
const QString NetPort = QStringLiteral("net/192.168.0.20,5200");

using Prepare = std::function<void(ST_AdapterSetting&, DeviceSendCardParas*)>;

// A file that can't be opened gives a null string, so a missing result shows up as a text mismatch
// in the caller. The trim keeps a trailing newline from mattering.
QString commandText()
{
    QFile file(TessmateConfig::getTessmateConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Builds a fault rule as JSON: byTag("VoltageLimit", 4) gives
// {"reply":{"ack":4},"select":{"tag":"VoltageLimit"}}. The tag goes in unescaped, so it must not
// contain quotes or backslashes.
QByteArray byTag(const char* tag, int ack)
{
    return QStringLiteral(R"({"reply":{"ack":%1},"select":{"tag":"%2"}})").arg(ack).arg(QLatin1String(tag)).toUtf8();
}

} // namespace

// Needed by addColumn and QFETCH to carry a Prepare through QVariant. The macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Prepare)

class tst_krelay_ops_results : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void oneResultPerFailure_data();
    void oneResultPerFailure();

private:
    // Ends and reports are kept as separate lists, so a doubled or lost signal of one kind can't
    // be hidden by the other.
    struct Outcome
    {
        // Success flag of each end signal, in order of arrival.
        QList<bool> ends;
        QList<ST_OperationRes> finals; // reports of the operation that are not progress
    };
    // Gives nullptr for an unknown port or an empty slot 0. run() dereferences the result
    // unchecked, so a port used in a new row should join the check at the end of initTestCase.
    DeviceSendCardParas* paras(const QString& port) const { return m_map.value(port).value(0); }
    Outcome run(const QString& port, enum_TagApply tag, const Prepare& prepare);
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessors, no EDID operation, no request out on the link.
    bool idle() const;

    Environment m_env;
    QTemporaryDir m_config;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    // Raw pointers, filled once after the connection and deleted in cleanupTestCase. All rows
    // share these objects, so what a Prepare changes in them stays changed for later rows.
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_ops_results::initTestCase()
{
    // QSignalSpy can only record arguments of registered types, so this comes before the first spy
    // on these signals.
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    // Qt's standard config paths follow this variable on Linux, so it is set before the adapter is
    // created.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    const auto capabilities = m_descriptions.load();
    // COM6: preset 2 stored, so that its load reaches the state poll.
    QVERIFY(m_folder.create(withBlobs(krelayRigText(), {blob(QStringLiteral("COM6|0"), Block + 0x78, QByteArray("\x02", 1))})));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    // The spy exists before the link is opened, because the signal may already fire inside
    // initServerLink. For the same reason the count is tested before wait(), which would only
    // notice a further signal.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    for (const QString& port : {QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), NetPort})
        QVERIFY2(paras(port) && paras(port)->getDeviceCapability(), qPrintable(port));
}

// The adapter goes first, while the parameter objects it worked with still exist; the servers are
// stopped last.
void tst_krelay_ops_results::cleanupTestCase()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

// Qt Test runs this after every row, also when a check has returned early. Disarming the faults
// and waiting for the worker keeps a failed row from spoiling the next one.
void tst_krelay_ops_results::cleanup()
{
    clearFaults();
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->getSettingThread()->isBusy(); }, 20000));
}

bool tst_krelay_ops_results::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

// Starts one operation by the route its tag needs, waits for the first end, then for rest, and
// collects what the two spies saw. If the operation is refused, the Outcome stays empty, which
// fails the caller's comparison of ends.
tst_krelay_ops_results::Outcome tst_krelay_ops_results::run(const QString& port, enum_TagApply tag, const Prepare& prepare)
{
    Outcome out;
    DeviceSendCardParas* p = paras(port);
    QSignalSpy ends(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    // Drops the requests of the connection and of earlier runs, so the later search for a hit
    // fault sees this run alone.
    clearRequestLog();
    if (tag == Tag_ApplyConfigFile) {
        if (prepare) {
            // applyDevices takes just the device parameters, so a Prepare can act here only
            // through p; whatever it writes into this setting is dropped.
            ST_AdapterSetting unused;
            prepare(unused, p);
        }
        // With the old file gone, commandText() can't return a result left by an earlier apply.
        QFile::remove(TessmateConfig::getTessmateConfigFilePath());
        if (!m_adapter->applyDevices({p}))
            return out;
    } else if (tag == Tag_RefreshDevice) {
        // The refresh works on the selected device, so the selection comes first. A Prepare is not
        // called on this route.
        m_adapter->restoreSelectedParas(p, {});
        m_adapter->refreshDevice();
    } else {
        ST_AdapterSetting setting;
        setting.m_eTagApply = tag;
        setting.m_eRollbackType = Rollback_None;
        setting.m_pDeviceParas = p;
        setting.m_device = p->getDeviceBaseInfo();
        // Runs after the common fields are filled, so it can add to or override them. The test for
        // empty is needed because calling an empty std::function throws.
        if (prepare)
            prepare(setting, p);
        if (!m_adapter->queueAdapterSetting(setting))
            return out;
    }
    (void)QTest::qWaitFor([&] { return !ends.isEmpty(); }, 30000);
    // A second report or end that must not come would have come by now.
    QTest::qVerify(idle(), "idle()", "", __FILE__, __LINE__);
    for (const QList<QVariant>& e : qAsConst(ends))
        out.ends.append(e.at(1).toBool());
    // Progress reports are filtered out, so an operation may send several of them and still count
    // as having one result.
    for (const QList<QVariant>& e : qAsConst(reports)) {
        const ST_OperationRes res = e.at(0).value<ST_OperationRes>();
        if (!res.m_bInProgress)
            out.finals.append(res);
    }
    return out;
}

// An expected box of true means the report must not be quiet. The message is compared exactly, so
// an empty one demands an empty text.
void tst_krelay_ops_results::oneResultPerFailure_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("tag");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QList<QByteArray>>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("box");

    const QString vp = QStringLiteral("COM6");
    const Prepare on = [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_bValue = true; };
    const Prepare limits = [](ST_AdapterSetting& s, DeviceSendCardParas* p) { s.m_pThresholdParas = p->getThresholdParas(); };
    // The two halves get different values, 0x15 and 0x2A. The row using this faults the write of
    // the second half.
    const Prepare mirror = [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
        p->getMirrorFlipParas()->setProperty("MirroVal1_3", 0x15);
        p->getMirrorFlipParas()->setProperty("MirroVal4_6", 0x2A);
        s.m_pMirrorFlipParas = p->getMirrorFlipParas();
    };
    const Prepare picture = [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
        s.m_pPipParas = p->getOutputParas()->getPipParas();
        s.m_pScalingParas = p->getOutputParas()->getScalingParas();
    };
    // Matches the preset 2 that initTestCase stored for COM6.
    const Prepare preset = [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 2; };
    // Fills the record of the same source type it selects, 0x10. The timing is consistent: (1920 +
    // 280) x (1080 + 45) x 60 = 148,500,000 pixels per second.
    const Prepare dviInput = [](ST_AdapterSetting&, DeviceSendCardParas* p) {
        p->getInputParas()->setSourceType(0x10);
        InputSourceEDIDParam* timing = p->getInputParas()->sourceRecord(0x10)->edidRecord(0x10);
        timing->setValWidth(1920);
        timing->setValHeight(1080);
        timing->setValHBlank(280);
        timing->setValVBlank(45);
        timing->setValRate(60.0);
    };
    const QString unsupported = QStringLiteral("不支持");

    QTest::newRow("write: not supported") << vp << int(Tag_SetDeInterlace) << on
                                          << QList<QByteArray>{byTag("DeInterlace", 4)} << unsupported << true;
    // Same write as the row above, but code 1 instead of 4: the operation still fails, now quietly
    // and without text.
    QTest::newRow("write: another code") << vp << int(Tag_SetDeInterlace) << on
                                         << QList<QByteArray>{byTag("DeInterlace", 1)} << QString() << false;
    QTest::newRow("chain: second write not supported")
        << vp << int(Tag_SetThreshold) << limits << QList<QByteArray>{byTag("VoltageLimit", 4)} << unsupported << true;
    QTest::newRow("chain: second write, another code")
        << vp << int(Tag_SetThreshold) << limits << QList<QByteArray>{byTag("VoltageLimit", 2)}
        << QStringLiteral("设置电压阈值失败") << false;
    QTest::newRow("mirror chain: second write not supported")
        << vp << int(Tag_SetMirrorFlip) << mirror << QList<QByteArray>{byTag("WriteMirrorFlip4_6", 4)} << unsupported
        << true;
    QTest::newRow("picture chain: window not supported")
        << vp << int(Tag_SetPipParas) << picture << QList<QByteArray>{byTag("WindowRect", 4)} << unsupported << true;
    QTest::newRow("preset load: not supported")
        << vp << int(Tag_LoadTemplate) << preset << QList<QByteArray>{byTag("PresetLoad", 4)} << unsupported << true;
    // Code 4 on the state read does not count as "not supported": the load itself was accepted, so
    // the failure text of the poll is expected, without a box.
    QTest::newRow("preset load: state read refused with a code")
        << vp << int(Tag_LoadTemplate) << preset << QList<QByteArray>{byTag("PresetLoadStatus", 4)}
        << QStringLiteral("解析加载模板状态失败") << false;
    // The exception among the code 4 writes: the text says "not supported", yet the report is
    // quiet.
    QTest::newRow("factory reset: not supported")
        << vp << int(Tag_FactoryReset) << Prepare() << QList<QByteArray>{byTag("m_Set_ReturnFactory", 4)} << unsupported
        << false;
    QTest::newRow("apply: a write not supported")
        << QStringLiteral("COM7") << int(Tag_ApplyConfigFile) << Prepare()
        << QList<QByteArray>{byTag("writeTemperatureLimit", 4)} << unsupported << true;
    QTest::newRow("apply: a write, another code")
        << QStringLiteral("COM7") << int(Tag_ApplyConfigFile) << Prepare()
        << QList<QByteArray>{byTag("writeTemperatureLimit", 3)} << QString() << false;
    QTest::newRow("apply: source selection of the EDID not supported")
        << vp << int(Tag_ApplyConfigFile) << dviInput << QList<QByteArray>{byTag("writeSourceType", 4)} << unsupported
        << true;
    // Every threshold read of the refresh fails: still one result at its end.
    QTest::newRow("refresh: every side read fails")
        << NetPort << int(Tag_RefreshDevice) << Prepare()
        << QList<QByteArray>{byTag("ReadDeviceTemperature", 4), byTag("ReadDeviceVoltage", 4),
                             byTag("ReadLimitTemperature", 4), byTag("ReadLimitVoltage", 4)}
        << QString() << false;
    // Codes 4 and 1 in one refresh must neither give two results nor let one code's text through.
    QTest::newRow("refresh: two side reads fail with two codes")
        << NetPort << int(Tag_RefreshDevice) << Prepare()
        << QList<QByteArray>{byTag("ReadDeviceTemperature", 4), byTag("ReadLimitVoltage", 1)} << QString() << false;
    QTest::newRow("refresh: a DVI offset read fails")
        << QStringLiteral("COM5") << int(Tag_RefreshDevice) << Prepare() << QList<QByteArray>{byTag("readDviOffsetX", 4)}
        << QString() << false;
}

void tst_krelay_ops_results::oneResultPerFailure()
{
    QFETCH(QString, port);
    QFETCH(int, tag);
    QFETCH(Prepare, prepare);
    QFETCH(QList<QByteArray>, faults);
    QFETCH(QString, message);
    QFETCH(bool, box);
    // Faults are armed before the run starts, and a rule that was not accepted stops the row at
    // once.
    for (const QByteArray& fault : qAsConst(faults))
        QVERIFY2(armFault(fault) > 0, fault.constData());

    const Outcome out = run(port, enum_TagApply(tag), prepare);
    // Exactly one failed end: an empty list (refused or timed out), {true} and {false, false} all
    // fail here.
    QCOMPARE(out.ends, QList<bool>{false});
    // Must precede first(), which is not allowed on an empty list.
    QCOMPARE(out.finals.size(), 1);
    const ST_OperationRes& result = out.finals.first();
    QCOMPARE(int(result.m_eTag), tag);
    QVERIFY(!result.m_bSuccess);
    QCOMPARE(result.m_strMessage, message);
    QCOMPARE(!result.m_bQuiet, box);
    // Guards against a row passing because the operation failed for some other reason. With
    // several faults, one hit is enough. It has to run before the next run() clears the log.
    bool hit = false;
    for (const RigLogEntry& e : requestsOf(port))
        hit = hit || !e.faults.isEmpty();
    QVERIFY2(hit, "the fault never reached a request");
    // The waiting main program learns the outcome from this file, so it must hold the failure
    // text.
    if (tag == Tag_ApplyConfigFile) {
        QCOMPARE(commandText(), SendCardforKrelayAccessor::sendFailText());
    }
    QVERIFY(!m_adapter->getSendCardAccessor()->spliceFirst());

    // The worker is free, and the next operation ends with its own one result.
    clearFaults();
    // Runs on COM6 whatever port failed, since the worker is shared. The fresh spies would also
    // catch a late end or report of the failed operation as an extra entry.
    const Outcome next = run(QStringLiteral("COM6"), Tag_Solidify, Prepare());
    QCOMPARE(next.ends, QList<bool>{true});
    QCOMPARE(next.finals.size(), 1);
    QVERIFY(next.finals.first().m_bSuccess);
}

QTEST_MAIN(tst_krelay_ops_results)
#include "tst_krelay_ops_results.moc"
