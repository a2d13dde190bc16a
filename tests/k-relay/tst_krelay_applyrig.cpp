// The apply of saved parameters (one device after the other) against the
// server program: the groups a device's description asks for land in the
// rig's registers, the main program's command file says
// "ResumeTessmateDataSend" once after the last device, and a failing device
// stops the apply with "KRelaySendFail" and no further write.

#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MosaicParas.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"
#include "outputParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>

using namespace krelay;

using namespace KRelayTest;

namespace {

constexpr quint32 Block = 0x02200000;

// A file that can't be opened gives a null string, which compares equal to an empty one, so a
// missing and an empty command file look the same to the checks.
QString commandText()
{
    QFile file(TessmateConfig::getTessmateConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

class tst_krelay_applyrig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void twoDevicesThenResume();
    void failingDeviceStopsTheApply();
    void nothingToQueueIsAnswered();

private:
    // Null for a port the map doesn't hold; initTestCase checks COM6 and COM7 once, so the tests
    // use the result unchecked.
    DeviceSendCardParas* paras(const QString& port) const { return m_map.value(port).value(0); }
    // Runs the apply of the devices; the command file's text at each device's end.
    QStringList apply(const QList<DeviceSendCardParas*>& devices, QList<bool>* ends);

    Environment m_env;
    QTemporaryDir m_config;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_applyrig::initTestCase()
{
    // QSignalSpy keeps arguments as QVariant and a queued connection copies them, so both types
    // must be registered before a signal carries them.
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    const auto capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    // The spy exists before the link is opened, and its count is read before waiting: wait()
    // answers to a new signal alone and would sit out the 40 seconds if the completion came during
    // initServerLink.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras(QStringLiteral("COM6")) && paras(QStringLiteral("COM7")));
    QVERIFY(!TessmateConfig::getTessmateConfigFilePath().isEmpty());
}

void tst_krelay_applyrig::cleanupTestCase()
{
    // The adapter goes before the parameter objects, since applyDevices gave it pointers to them.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_applyrig::cleanup()
{
    // Runs after a failed test too, so a refusal armed by one test can't reach the next.
    clearFaults();
}

// Returns one text per device end plus one read at rest, and adds each end's success flag to ends.
// Two good devices give three texts and two flags.
QStringList tst_krelay_applyrig::apply(const QList<DeviceSendCardParas*>& devices, QList<bool>* ends)
{
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    QStringList texts;
    QSignalSpy done(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    // With this as context the lambda runs in the test object's thread, while the waits below turn
    // the event loop.
    auto connection = connect(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
                              [&texts](const ST_AdapterSetting&, bool) { texts.append(commandText()); });
    clearRequestLog();
    // The wait stops at one end per device or at the first false end, after which no more are due.
    // Its result is dropped because a timeout shows in the caller's comparison of ends.
    m_adapter->applyDevices(devices);
    (void)QTest::qWaitFor(
        [&] { return done.count() >= devices.size() || (!done.isEmpty() && !done.last().at(1).toBool()); }, 30000);
    // A further end or text would come while the worker or the link is busy.
    PaxServerMessageProxy* link = m_adapter->getServerProxy();
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    const bool idle = QTest::qWaitFor(
        [&] { return !worker->isBusy() && worker->queuedCount() == 0 && link->pendingRequestCount() == 0; }, 30000);
    // QVERIFY holds a plain return, which doesn't compile in a function that returns a list. The
    // direct call records the failure and carries on to the disconnect.
    QTest::qVerify(idle, "idle", "", __FILE__, __LINE__);
    // The lambda refers to the local texts, so it must be gone before this function returns.
    disconnect(connection);
    for (const QList<QVariant>& e : qAsConst(done))
        ends->append(e.at(1).toBool());
    // The text written after the last end.
    texts.append(commandText());
    return texts;
}

void tst_krelay_applyrig::twoDevicesThenResume()
{
    DeviceSendCardParas* type1 = paras(QStringLiteral("COM7")); // device type 1, video block
    DeviceSendCardParas* type0 = paras(QStringLiteral("COM6"));
    outputParas* out = type1->getOutputParas();
    out->getMosaicParas()->setMosaicMode(0);
    out->getPipParas()->setProperty("IPWindowWidth", 480);
    out->getPipParas()->setProperty("IPWindowHeight", 270);
    out->getScalingParas()->setProperty("m_iWindowWidth", 1280);
    out->getScalingParas()->setProperty("m_iWindowHeight", 720);
    out->getScalingParas()->setProperty("m_iWindowOffsetX", -16);
    out->getScalingParas()->setProperty("ScalingMode", 2);
    type1->getThresholdParas()->setTemperatureUpperLimit(71);
    type0->getThresholdParas()->setVoltageUpperLimit(5.8);

    QList<bool> ends;
    const QStringList texts = apply({type1, type0}, &ends);
    QCOMPARE(ends, (QList<bool>{true, true}));
    // Told once, after the second device.
    QCOMPARE(texts.first(), QString());
    QCOMPARE(texts.last(), SendCardforKrelayAccessor::resumeText());
    QVERIFY(m_adapter->applyList().isEmpty());

    const RigTarget t1 = RigTarget::deviceSpace(QStringLiteral("COM7"), 0);
    // Registers are little-endian: 480 is 0x01E0 and reads e001, 270 is 0x010E and reads 0e01.
    QCOMPARE(peek(m_folder, t1, Block + 0x33, 4).toHex(), QByteArray("e0010e01"));
    // Four 16-bit values: 1280 as 0005, 720 as d002, the offset -16 in two's complement as f0ff,
    // and a zero that this test doesn't set.
    QCOMPARE(peek(m_folder, t1, Block + 0x0D, 8).toHex(), QByteArray("0005d002f0ff0000"));
    QCOMPARE(peek(m_folder, t1, Block + 0x00, 1).toHex(), QByteArray("02"));
    QCOMPARE(peek(m_folder, t1, Block + 0xE4, 2).toHex(), QByteArray("4700"));
    const RigTarget t0 = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    // The voltage is held in tenths: 5.8 becomes 58, or 0x3A. The temperature above is in whole
    // degrees, 71 being 0x47.
    QCOMPARE(peek(m_folder, t0, Block + 0xE8, 2).toHex(), QByteArray("3a00"));
    // A device of type 0 gets no picture sequence.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6")))
        QVERIFY2(e.request.tag != QLatin1String("writeScalingWindow"), qPrintable(e.request.tag));
    QStringList order;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM7")))
        order.append(e.request.tag);
    // The 13 tags must follow each other without a gap: order holds reads as well as writes, so
    // any other request on COM7 in between shifts the slice and fails the comparison.
    const QStringList picture{"writeMosaicMode", "writePipLayout", "writePipWindow", "writePipCrop",
                              "writePipCropDisable", "writePipDisable", "writePipTransparency",
                              "writeLayoutInputCurRect", "writeScalingInputCut", "writeScalingWindow",
                              "writeScalingMode", "writeScalingOther", "writeSync"};
    const int first = order.indexOf(picture.first());
    QVERIFY(first >= 0);
    QCOMPARE(order.mid(first, picture.size()), picture);
}

void tst_krelay_applyrig::failingDeviceStopsTheApply()
{
    // COM7 is applied first, so the refusal hits before COM6 has its turn.
    QVERIFY(armFault(R"({"kind":"refuse","select":{"tag":"writeTemperatureLimit"}})") > 0);
    QList<bool> ends;
    const QStringList texts = apply({paras(QStringLiteral("COM7")), paras(QStringLiteral("COM6"))}, &ends);
    // One false and nothing more: the device that was not reached reports no end of its own.
    QCOMPARE(ends, QList<bool>{false});
    QCOMPARE(texts.last(), SendCardforKrelayAccessor::sendFailText());
    // Nothing after the failing write, on either device.
    const QVector<RigLogEntry> seven = requestsOf(QStringLiteral("COM7"));
    QCOMPARE(seven.last().request.tag, QStringLiteral("writeTemperatureLimit"));
    QVERIFY(requestsOf(QStringLiteral("COM6")).isEmpty());
}

void tst_krelay_applyrig::nothingToQueueIsAnswered()
{
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    // The answer is read right after the call with no event loop in between, so applyDevices must
    // write it before it returns false.
    QVERIFY(!m_adapter->applyDevices({}));
    QCOMPARE(commandText(), SendCardforKrelayAccessor::sendFailText());
}

QTEST_MAIN(tst_krelay_applyrig)
#include "tst_krelay_applyrig.moc"
