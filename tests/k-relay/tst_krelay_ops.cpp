// Operations of a video processor against the server program, checked in the
// rig: the apply's input-source group (the custom timing in the EDID bank of
// every link, the data bits after it), the DVI and video screen offsets, the
// refresh's side reads (DVI offsets, temperature, voltage and limits), the
// records' apply operations, and the firmware update through its loader.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "AudioParas.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "FnParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"
#include "SpecialPacketMode.h"
#include "TessmateConfig.h"
#include "UDiskParas.h"
#include "colorParas.h"
#include "controlParas.h"
#include "firmwareParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "loadProgramAcc.h"
#include "outputParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>

#include <functional>

using namespace krelay;

using namespace KRelayTest;

namespace {

constexpr quint32 Block = 0x02200000;
constexpr int Dvi = 0x10;
const QString NetPort = QStringLiteral("net/192.168.0.20,5200");

QString commandText()
{
    QFile file(TessmateConfig::getTessmateConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QByteArray le16(int a, int b)
{
    QByteArray out;
    for (int v : {a, b})
        out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return out;
}

} // namespace

class tst_krelay_ops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void applyWritesTheTimingToEveryLink_data();
    void applyWritesTheTimingToEveryLink();
    void applyWithAZeroClockFailsOnce();
    void refreshReadsOffsetsAndThresholds();
    void refreshWithAFailedSideReadEndsOnceFailed();
    void offsetsReachTheDevice();
    void recordApplyOperations_data();
    void recordApplyOperations();
    void recordsQueueNothingWhenTheyNeedNot();
    void inputEdidThroughTheRecord();
    void factoryResetWhileAnotherModeIsOpen();
    void firmwareUpdateEndsOnceThroughTheLoader();

private:
    DeviceSendCardParas* paras(const QString& port) const { return m_map.value(port).value(0); }
    // Runs action and waits for `count` ends of the worker (none for 0), then
    // for the link to come to rest; the ends' tags and results.
    QList<QPair<int, bool>> run(const std::function<void()>& action, int count = 1, int ms = 20000);
    void select(DeviceSendCardParas* p);
    // Nothing of an operation can still come: no setting queued or running,
    // no request out on the link (an answered one is in the rig's log).
    bool idle() const;

    Environment m_env;
    QTemporaryDir m_config;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_ops::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    const auto capabilities = m_descriptions.load();
    // What the side reads find: DVI offsets -2 and 16 on the device without
    // the video block; temperature 45, 5.0 V and limits 80/-10, 6.0/4.5 V on
    // the model that reads its thresholds one by one.
    const QJsonArray blobs{blob(QStringLiteral("COM5|0"), 0x02000028, le16(-2, 16)),
                           blob(NetPort + QStringLiteral("|0"), Block + 0xE0, le16(45, 50)),
                           blob(NetPort + QStringLiteral("|0"), Block + 0xE4, le16(80, -10) + le16(60, 45))};
    QVERIFY(m_folder.create(withBlobs(krelayRigText(), blobs)));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    for (const QString& port : {QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), NetPort})
        QVERIFY2(paras(port) && paras(port)->getDeviceCapability(), qPrintable(port));
}

void tst_krelay_ops::cleanupTestCase()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_ops::cleanup()
{
    clearFaults();
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->getSettingThread()->isBusy(); }, 20000));
}

QList<QPair<int, bool>> tst_krelay_ops::run(const std::function<void()>& action, int count, int ms)
{
    QList<QPair<int, bool>> ends;
    auto connection = connect(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
                              [&ends](const ST_AdapterSetting& s, bool ok) { ends.append({int(s.m_eTagApply), ok}); });
    clearRequestLog();
    action();
    (void)QTest::qWaitFor([&] { return ends.size() >= count; }, ms);
    // A second end that must not come would have come by now.
    QTest::qVerify(idle(), "idle()", "", __FILE__, __LINE__);
    disconnect(connection);
    return ends;
}

bool tst_krelay_ops::idle() const
{
    return KRelayTest::workerAtRest(m_adapter);
}

void tst_krelay_ops::select(DeviceSendCardParas* p)
{
    m_adapter->restoreSelectedParas(p, {});
}

// ---- the apply's input-source group ------------------------------------------------------

void tst_krelay_ops::applyWritesTheTimingToEveryLink_data()
{
    QTest::addColumn<int>("splices");
    QTest::addColumn<QList<int>>("selections"); // before the read, then before each EDID write
    QTest::newRow("mosaic: four links") << 0xA8 << QList<int>{17, 17, 18, 19, 20};
    QTest::newRow("one EDID for the source") << 2 << QList<int>{16, 16};
}

void tst_krelay_ops::applyWritesTheTimingToEveryLink()
{
    QFETCH(int, splices);
    QFETCH(QList<int>, selections);
    DeviceSendCardParas* p = paras(QStringLiteral("COM6")); // four DVI links
    p->getInputParas()->setSourceType(Dvi);
    InputSourceParam* dvi = p->getInputParas()->sourceRecord(Dvi);
    dvi->setSplices(splices);
    dvi->setDataBits(KRelayEdidCodec::BitDepth10);
    InputSourceEDIDParam* timing = dvi->edidRecord(Dvi);
    timing->setValWidth(1920);
    timing->setValHeight(1080);
    timing->setValHBlank(280);
    timing->setValVBlank(45);
    timing->setValRate(60.0);
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());

    const auto ends = run([&] { QVERIFY(m_adapter->applyDevices({p})); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_ApplyConfigFile), true}}));
    QCOMPARE(commandText(), SendCardforKrelayAccessor::resumeText());
    QCOMPARE(timing->getValHTotal(), 2200);
    QCOMPARE(timing->getValVTotal(), 1125);

    QList<int> sent;
    QStringList order;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6"))) {
        if (e.request.address == 0x020001A5 && e.request.isWrite())
            sent.append(quint8(e.request.data.at(0)));
        if (e.request.address == 0x020001A5 || e.request.address == 0x08000000 || e.request.address == 0x03100109)
            order.append(e.request.tag);
    }
    QCOMPARE(sent, selections);
    QStringList expected{"writeSourceType", "readSendCardEDID"};
    for (int i = 1; i < selections.size(); ++i)
        expected << "writeSendCardSourceType" << "writeSendCardEDID";
    expected << "writeDataBits";
    QCOMPARE(order, expected);

    // The EDID of every link written holds the timing and both checksums.
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    for (int i = 1; i < selections.size(); ++i) {
        const QByteArray edid = peek(m_folder, device, RigEdidBanks::bankAddress(selections.at(i)), 256);
        QCOMPARE(edid.mid(54, 8).toHex(), QByteArray("023a801871382d40"));
        QVERIFY(KRelayEdidCodec::checksumsValid(edid));
    }
    QCOMPARE(peek(m_folder, device, 0x03100109, 1).toHex(), QByteArray("5a"));
}

void tst_krelay_ops::applyWithAZeroClockFailsOnce()
{
    DeviceSendCardParas* p = paras(QStringLiteral("COM6"));
    p->getInputParas()->setSourceType(Dvi);
    InputSourceParam* dvi = p->getInputParas()->sourceRecord(Dvi);
    dvi->setSplices(2);
    InputSourceEDIDParam* timing = dvi->edidRecord(Dvi);
    timing->setValHBlank(280);
    timing->setValVBlank(45);
    timing->setValRate(0.0);
    const QByteArray before = peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM6"), 0),
                                   RigEdidBanks::bankAddress(Dvi), 256);
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    QStringList reports;
    auto c = connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
                     [&reports](const ST_OperationRes& r) {
                         if (!r.m_bSuccess)
                             reports.append(r.m_strMessage);
                     });
    const auto ends = run([&] { QVERIFY(m_adapter->applyDevices({p, paras(QStringLiteral("COM7"))})); });
    disconnect(c);
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_ApplyConfigFile), false}}));
    QCOMPARE(commandText(), SendCardforKrelayAccessor::sendFailText());
    QVERIFY2(!reports.isEmpty() && reports.last().contains("hBlanking=280,vBlanking=45,pixl=0"),
             qPrintable(reports.join('|')));
    // After the read nothing more: no EDID, no data bits, not the second device.
    const QVector<RigLogEntry> six = requestsOf(QStringLiteral("COM6"));
    QCOMPARE(six.last().request.tag, QStringLiteral("readSendCardEDID"));
    QVERIFY(requestsOf(QStringLiteral("COM7")).isEmpty());
    QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM6"), 0), RigEdidBanks::bankAddress(Dvi), 256),
             before);
    timing->setValRate(60.0);
}

// ---- the refresh's side reads ------------------------------------------------------------

void tst_krelay_ops::refreshReadsOffsetsAndThresholds()
{
    DeviceSendCardParas* five = paras(QStringLiteral("COM5"));
    select(five);
    auto ends = run([&] { m_adapter->refreshDevice(); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_RefreshDevice), true}}));
    // Written as signed 16-bit offsets, read back as such.
    QCOMPARE(five->getOutputParas()->getHorOffset(), -2);
    QCOMPARE(five->getOutputParas()->getVerOffset(), 16);

    DeviceSendCardParas* net = paras(NetPort);
    select(net);
    ends = run([&] { m_adapter->refreshDevice(); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_RefreshDevice), true}}));
    QVERIFY(qAbs(net->getInfoParas()->getTemperature() - 45.0) <= 1.0);
    QCOMPARE(net->getInfoParas()->getVoltage(), 5.0);
    QCOMPARE(net->getThresholdParas()->getTemperatureUpperLimit(), 80.0);
    QCOMPARE(net->getThresholdParas()->getTemperatureLowerLimit(), -10.0);
    QCOMPARE(net->getThresholdParas()->getVoltageUpperLimit(), 6.0);
    QCOMPARE(net->getThresholdParas()->getVoltageLowerLimit(), 4.5);
    QStringList tags;
    for (const RigLogEntry& e : requestsOf(NetPort))
        if (e.request.tag.startsWith(QLatin1String("ReadDevice")) || e.request.tag.startsWith(QLatin1String("ReadLimit")))
            tags.append(e.request.tag);
    QCOMPARE(tags, (QStringList{"ReadDeviceTemperature", "ReadDeviceVoltage", "ReadLimitTemperature", "ReadLimitVoltage"}));
}

void tst_krelay_ops::refreshWithAFailedSideReadEndsOnceFailed()
{
    DeviceSendCardParas* five = paras(QStringLiteral("COM5"));
    select(five);
    five->getOutputParas()->setVerOffset(7);
    QVERIFY(armFault(R"({"kind":"refuse","select":{"tag":"readDviOffsetY"}})") > 0);
    const auto ends = run([&] { m_adapter->refreshDevice(); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_RefreshDevice), false}}));
    // The rest of the chain still ran; the value not read stays as it was.
    QCOMPARE(five->getOutputParas()->getVerOffset(), 7);
    QVERIFY(requestsOf(QStringLiteral("COM5")).last().request.tag.startsWith(QLatin1String("RedundantStatus")));
}

// ---- offsets beside the queue --------------------------------------------------------------

void tst_krelay_ops::offsetsReachTheDevice()
{
    DeviceSendCardParas* seven = paras(QStringLiteral("COM7")); // with the video block
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM7"), 0);
    clearRequestLog();
    seven->getOutputParas()->applyOffset(-5, 300);
    QVERIFY(QTest::qWaitFor([&] { return peek(m_folder, device, Block + 0x01, 4) == le16(-5, 300); }, 30000));
    QCOMPARE(peek(m_folder, device, 0x02000028, 2), le16(-5, 0).left(2));
    QCOMPARE(peek(m_folder, device, 0x0200002A, 2), le16(300, 0).left(2));
    QCOMPARE(m_adapter->getSendCardAccessor()->SendCardDataInfo().dviOffsetX, -5);
    QCOMPARE(m_adapter->getSendCardAccessor()->SendCardDataInfo().dviOffsetY, 300);
    // The record keeps its offsets: the refresh is what reads them.
    QCOMPARE(seven->getOutputParas()->getHorOffset(), 0);

    // The device without the video block gets only the DVI offsets.
    DeviceSendCardParas* five = paras(QStringLiteral("COM5"));
    clearRequestLog();
    five->getOutputParas()->applyOffset(12, 34);
    QVERIFY(QTest::qWaitFor(
        [&] {
            return peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM5"), 0), 0x02000028, 4) == le16(12, 34);
        },
        30000));
    // The offsets go out together: with none left out, the rig has logged them all.
    QVERIFY(idle());
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM5")))
        QVERIFY2(e.request.address != Block + 0x01, qPrintable(e.request.toString()));
}

// ---- the records' apply operations ---------------------------------------------------------

using RecordOp = std::function<void(DeviceSendCardParas*)>;
// The record's value after a refresh of the device, and what the rig must give it.
using ReadBack = std::function<int(DeviceSendCardParas*)>;
Q_DECLARE_METATYPE(RecordOp)
Q_DECLARE_METATYPE(ReadBack)

void tst_krelay_ops::recordApplyOperations_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<RecordOp>("op");
    QTest::addColumn<int>("tag");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadBack>("readBack");
    QTest::addColumn<int>("readBackValue");
    const ReadBack none;

    QTest::newRow("channel effect") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getSystemParas()->setChannelEffect(3, ApplyToDevice::Queue);
    }) << int(Tag_SetChannelEffect) << Block + 0x29 << QByteArray("\x03", 1)
        << ReadBack([](DeviceSendCardParas* p) { return p->getSystemParas()->getChannelEffect(); }) << 3;
    QTest::newRow("smart grey") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getSystemParas()->setSmartGrey(true, ApplyToDevice::Queue);
    }) << int(Tag_SetSmartGrey) << Block + 0xF2 << QByteArray("\x01", 1)
        << ReadBack([](DeviceSendCardParas* p) { return int(p->getSystemParas()->getSmartGrey()); }) << 1;
    QTest::newRow("volume") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getAudioParas()->setVolume(quint8(p->getAudioParas()->getVolume() + 7), ApplyToDevice::Queue);
    }) << int(Tag_SetVolume) << Block + 0xA1 << QByteArray()
        << none << 0;
    QTest::newRow("thresholds") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getThresholdParas()->setTemperatureUpperLimit(66);
        p->getThresholdParas()->setTemperatureLowerLimit(-3);
        p->getThresholdParas()->applyThreshold();
    }) << int(Tag_SetThreshold) << Block + 0xE4 << le16(66, -3)
        << ReadBack([](DeviceSendCardParas* p) { return int(p->getThresholdParas()->getTemperatureLowerLimit()); }) << -3;
    QTest::newRow("colour") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getColorParas()->setContrast(40);
        p->getColorParas()->applyColor();
    }) << int(Tag_SetColor) << quint32(0x13050001) << QByteArray()
        << none << 0;
    QTest::newRow("preset save") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getTemplateParas()->saveTemplate(4);
    }) << int(Tag_SaveTemplate) << Block + 0x71 << QByteArray("\x04", 1)
        << none << 0;
    QTest::newRow("sub channel source") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getControlParas()->switchBackSource(0xA0);
    }) << int(Tag_SwitchBackSource) << Block + 0x31 << QByteArray("\xa0", 1)
        << ReadBack([](DeviceSendCardParas* p) { return p->getControlParas()->getBackScreenSource(); }) << 0xA0;
    QTest::newRow("video sync") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getOutputParas()->setSync(true);
    }) << int(Tag_SyncSource) << Block + 0xF4 << QByteArray("\x01", 1)
        << ReadBack([](DeviceSendCardParas* p) { return int(p->getOutputParas()->isSync()); }) << 1;
    QTest::newRow("U-disk port 2") << "COM6" << RecordOp([](DeviceSendCardParas* p) {
        p->getUDiskParas()->setUDiskPort(2, ApplyToDevice::Queue);
    }) << int(Tag_SetUDiskPort) << Block + 0x115 << QByteArray("\x02", 1)
        << none << 0;
    QTest::newRow("mirror") << "COM7" << RecordOp([](DeviceSendCardParas* p) {
        p->getMirrorFlipParas()->setMirroVal1_3(5);
        p->getMirrorFlipParas()->applyMirrorFlip();
    }) << int(Tag_SetMirrorFlip) << quint32(0x0200003A) << QByteArray("\x05", 1)
        << none << 0;
}

void tst_krelay_ops::recordApplyOperations()
{
    QFETCH(QString, port);
    QFETCH(RecordOp, op);
    QFETCH(int, tag);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);
    DeviceSendCardParas* p = paras(port);
    select(p);
    const auto ends = run([&] { op(p); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{tag, true}}));
    int writes = 0;
    QByteArray sent;
    for (const RigLogEntry& e : requestsOf(port)) {
        if (e.request.isWrite() && e.request.address == address) {
            ++writes;
            sent = e.request.data;
        }
    }
    // Once, not twice.
    QCOMPARE(writes, 1);
    const QByteArray stored = peek(m_folder, RigTarget::deviceSpace(port, 0), address, sent.size());
    QCOMPARE(stored, sent);
    if (!bytes.isEmpty())
        QCOMPARE(sent.left(bytes.size()).toHex(), bytes.toHex());
    if (tag == Tag_SetVolume)
        QCOMPARE(int(quint8(sent.at(0))), int(p->getAudioParas()->getVolume()));
    if (tag == Tag_SetColor)
        QCOMPARE(int(quint8(sent.at(1))), 40);
    QFETCH(ReadBack, readBack);
    QFETCH(int, readBackValue);
    if (!readBack)
        return;
    // The read-back fills a fresh aggregate of the device from the rig's registers.
    DeviceSendCardParas fresh(p->getDeviceBaseInfo(), false);
    fresh.setDeviceCapability(p->getDeviceCapability());
    QVERIFY(readBack(&fresh) != readBackValue);
    select(&fresh);
    const auto refreshed = run([&] { m_adapter->refreshDevice(); });
    select(p);
    QCOMPARE(refreshed, (QList<QPair<int, bool>>{{int(Tag_RefreshDevice), true}}));
    QCOMPARE(readBack(&fresh), readBackValue);
}

void tst_krelay_ops::recordsQueueNothingWhenTheyNeedNot()
{
    DeviceSendCardParas* p = paras(QStringLiteral("COM7"));
    select(p);
    // The stored volume again: nothing to send. A queued setting would be
    // running at once, so the resting worker shows that none was queued.
    auto ends = run([&] { p->getAudioParas()->setVolume(p->getAudioParas()->getVolume(), ApplyToDevice::Queue); }, 0);
    QVERIFY(ends.isEmpty());
    ends = run([&] { p->getUDiskParas()->setUDiskVolume(p->getUDiskParas()->getUDiskVolume(), ApplyToDevice::Queue); },
               0);
    QVERIFY(ends.isEmpty());
    // A record without an owner has no device to ask.
    thresholdParas alone;
    ends = run([&] { alone.applyThreshold(); }, 0);
    QVERIFY(ends.isEmpty());
    // No device selected: the operations' methods queue nothing.
    select(nullptr);
    ends = run([&] { p->getSystemParas()->setChannelEffect(2, ApplyToDevice::Queue); }, 0);
    QVERIFY(ends.isEmpty());
    QVERIFY(requestsOf(QStringLiteral("COM7")).isEmpty());
    // The plain setters only store (the refresh and the panels use them).
    select(p);
    ends = run([&] { p->getSystemParas()->setChannelEffect(1); }, 0);
    QVERIFY(ends.isEmpty());
}

void tst_krelay_ops::inputEdidThroughTheRecord()
{
    DeviceSendCardParas* p = paras(QStringLiteral("COM6"));
    select(p);
    InputSourceParam* dvi = p->getInputParas()->sourceRecord(Dvi);
    dvi->setSplices(2);
    p->getControlParas()->setMainScreenSource(Dvi);
    // Writing: the custom timing of the first link goes to the device (tag 28).
    InputSourceEDIDParam* link = dvi->edidRecord(Dvi + 1);
    link->setValWidth(1280);
    link->setValHeight(720);
    link->setValHBlank(160);
    link->setValVBlank(30);
    link->setValRate(60.0);
    auto ends = run([&] { p->getInputParas()->setEDID(Dvi); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_SetEDID), true}}));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    int writes = 0;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6"))) {
        if (e.request.isWrite() && e.request.address == 0x08000000) {
            ++writes;
            QCOMPARE(e.request.data.mid(56, 1).toHex(), QByteArray("00")); // 1280 = 0x500
            QCOMPARE(quint8(e.request.data.at(58)) >> 4, 5);
        }
    }
    QVERIFY(writes >= 1);
    // Switching (tag 29): the source is selected on the device and its EDID read back into the record.
    link->setValWidth(0);
    ends = run([&] { p->getInputParas()->switchEDID(Dvi); });
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_SwitchEDID), true}}));
    QStringList tags;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6")))
        tags.append(e.request.tag);
    QVERIFY2(tags.contains(QStringLiteral("writesenderSourceType")) && tags.contains(QStringLiteral("readSenderEDIDSpace")),
             qPrintable(tags.join(',')));
    // The record holds what the device announces again: the timing written above.
    QCOMPARE(link->getValWidth(), 1280);
}

void tst_krelay_ops::factoryResetWhileAnotherModeIsOpen()
{
    DeviceSendCardParas* p = paras(QStringLiteral("COM7"));
    select(p);
    // Another road holds the server's special packet mode.
    const SpecialPacketMode other(3, 30);
    QVERIFY(other.start(m_adapter->getServerProxy()).accepted());
    QStringList failures;
    auto c = connect(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
                     [&failures](const ST_OperationRes& r) {
                         if (r.m_eTag == Tag_FactoryReset && !r.m_bSuccess)
                             failures.append(r.m_strMessage);
                     });
    const auto ends = run([&] { m_adapter->factoryReset(); });
    disconnect(c);
    QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_FactoryReset), false}}));
    QVERIFY2(failures.contains(QStringLiteral("服务正在处理其他请求")), qPrintable(failures.join('|')));
    // Nothing reached the device, and the other road's mode is still its own.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM7")))
        QVERIFY2(e.request.tag != QLatin1String("m_Set_ReturnFactory"), qPrintable(e.request.toString()));
    QVERIFY(other.end(m_adapter->getServerProxy()).accepted());
}

// ---- firmware ------------------------------------------------------------------------------

void tst_krelay_ops::firmwareUpdateEndsOnceThroughTheLoader()
{
    DeviceSendCardParas* p = paras(QStringLiteral("COM5")); // two devices of the model on the port
    select(p);
    // A folder without a package: the loader refuses it at its start, and the
    // operation ends once, failed, each time it is asked for.
    QTemporaryDir empty;
    p->getFirmwareParas()->setProgramPath(empty.path());
    loadProgramAcc* loader = m_adapter->getSendCardAccessor()->loadProgram();
    QList<QPair<int, bool>> ends;
    auto c = connect(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
                     [&ends](const ST_AdapterSetting& s, bool ok) { ends.append({int(s.m_eTagApply), ok}); });
    for (int round = 0; round < 2; ++round) {
        ends.clear();
        p->getFirmwareParas()->upgradeFirmware();
        QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, 30000));
        QVERIFY(idle());
        QCOMPARE(ends, (QList<QPair<int, bool>>{{int(Tag_FirmwareUpgrade), false}}));
        QVERIFY(!loader->isLoading());
    }
    disconnect(c);
    // Nothing reached the processors.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM5")))
        QVERIFY2(!e.request.isWrite(), qPrintable(e.request.toString()));
}

QTEST_MAIN(tst_krelay_ops)
#include "tst_krelay_ops.moc"
