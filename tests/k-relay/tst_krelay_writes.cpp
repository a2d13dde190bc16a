// Every direct write of the video processor, queued through the adapter as
// the program queues it, against the server program: the packages the rig
// received in order, what its registers hold afterwards, the one end of each
// operation, and the failures (refused, not supported, silent, a preset that
// never finishes loading).

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "AudioParas.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "KRelayTimeScale.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PackageRequestReadData.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "RequestLane.h"
#include "ScalingParas.h"
#include "SendCardAccessOperation.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "TGProtocolParser.h"
#include "colorParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Base of the register block used by the newer form of the device. Rows write Block plus an
// offset, so Block + 0x2D stands for 0x0220002D; addresses outside the block are spelled out in
// full.
constexpr quint32 Block = 0x02200000;

// One package the rig is expected to receive. perTag() compares these in order with the write
// requests in the rig's log, so the position in a list matters as much as the content.
struct Write
{
    quint32 address;
    // Register content in wire order, low byte first: 1280 is 0x0500 and appears as 0005. An empty
    // array means that perTag() checks tag and address but leaves the content uncompared.
    QByteArray bytes;
    QString tag;
    // With 1, perTag() also demands that the request carries output port 0xFF and card index
    // 0xFFFF, and skips the look at the register afterwards.
    int deviceType = 0;
};

// A Qt property name and its value, for setting many properties in a loop. The name must match the
// declared property letter for letter: setProperty() turns an unknown name into a dynamic property
// without stopping the test, so a slip shows up only as wrong bytes in the package.
struct Field
{
    const char* name;
    int value;
};

using Prepare = std::function<void(ST_AdapterSetting&, DeviceSendCardParas*)>;

} // namespace

// addColumn() and QFETCH move values through QVariant, which needs these declarations. They have
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Write>)
Q_DECLARE_METATYPE(Prepare)

class tst_krelay_writes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, all against one adapter and one rig.
    // Registers and parameter records keep what an earlier test left in them, because cleanup()
    // clears nothing but the faults.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void perTag_data();
    void perTag();
    void refreshReadsTheWritesBack();
    void spliceOffWaitsBeforeTheSource();
    void factoryReset();
    void presetLoadPollsUntilLoaded();
    void failures_data();
    void failures();

private:
    // What one queued setting caused, collected by apply(). A default-constructed Run means that
    // the setting was not queued, did not end in time or did not come to rest; as the tests expect
    // exactly one entry in ends, such a Run fails them.
    struct Run
    {
        // One entry for each end signal, true for success. It is a list so that an operation that
        // ends twice shows up as two entries instead of being overlooked.
        QList<bool> ends;
        // All reports of the accessor, followed by the failures reported by the worker thread. A
        // failure told by both would therefore count twice.
        QList<ST_OperationRes> reports;
        // Write requests only, in the order the rig logged them. Reads, such as the polling for a
        // preset's state, are left out and must be looked up with requestsOf().
        QVector<RigLogEntry> writes;
    };
    // Gives the record of the first device on a port, or null for a port the map does not know;
    // initTestCase() relies on the null to check that both ports came up.
    DeviceSendCardParas* paras(const QString& port) const { return m_map.value(port).value(0); }
    // Queues one setting and blocks until it has ended and the adapter is at rest. An empty
    // prepare is allowed for tags that need no values, which is why callers can pass nullptr.
    Run apply(const QString& port, enum_TagApply tag, const Prepare& prepare);
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessors, no EDID operation, no request out on the link.
    bool idle() const;
    // The rig's port has let its request in flight go: a read sent behind it
    // has been answered.
    bool portFree(const QString& port) const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    // Filled once after the connection is complete. The settings carry raw pointers to these
    // records, and the test deletes them itself in cleanupTestCase().
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_writes::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the types must be known to the
    // meta-object system before the first spy is created; apply() later takes ST_OperationRes back
    // out of them.
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    // A silent write must be ended by the apply worker's own time-out, not the request's.
    LinkSettings::setTimeScale(1.0);
    const auto capabilities = m_descriptions.load();
    // COM6: preset 2 (counted from zero) stored, so that loading it finishes.
    QVERIFY(m_folder.create(
        withBlobs(krelayRigText(), {blob(QStringLiteral("COM6|0"), Block + 0x78, QByteArray("\x04", 1))})));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    // The spy has to exist before the link is started, or an early signal would be lost.
    // QSignalSpy::wait() only notices signals that arrive during the wait, hence the check of
    // count() first: without it a connection already complete would be waited for until the 40
    // seconds ran out.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras(QStringLiteral("COM5")) && paras(QStringLiteral("COM6")));
}

void tst_krelay_writes::cleanupTestCase()
{
    // The adapter goes before the records, since it has been given pointers to them with each
    // setting, and the server programs are ended last, once no adapter is left to talk to them.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

// Runs after each test function and each data row, also when a comparison has made the test return
// early, so an armed fault cannot reach the next row.
void tst_krelay_writes::cleanup()
{
    clearFaults();
}

bool tst_krelay_writes::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

bool tst_krelay_writes::portFree(const QString& port) const
{
    QObject owner; // its handler goes with it
    auto* lane = new RequestLane(m_adapter->getServerProxy(), &owner);
    // The reply handler holds a reference to this local. Since owner ends with the function as
    // well, a reply that comes after the wait has been given up finds no handler to write through
    // it.
    bool answered = false;
    lane->send(TGProtocolParser::readHDEnable(port, 0, 30000, QStringLiteral("portFree")),
               [&answered](const RequestReply& reply) { answered = reply.succeeded(); });
    // A failed reply leaves answered false, so the result is true only if the read succeeded
    // within a minute. The wait keeps the event loop running, which the reply needs in order to
    // arrive.
    return QTest::qWaitFor([&answered] { return answered; }, 60000);
}

tst_krelay_writes::Run tst_krelay_writes::apply(const QString& port, enum_TagApply tag, const Prepare& prepare)
{
    Run r;
    DeviceSendCardParas* p = paras(port);
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_eRollbackType = Rollback_None;
    setting.m_pDeviceParas = p;
    setting.m_device = p->getDeviceBaseInfo();
    // The callback runs before the spies are created and before the log is cleared. It may
    // therefore arm a fault or change the record without leaving a trace in the result.
    if (prepare)
        prepare(setting, p);
    // Created before the setting is queued, so that no signal is missed. Two objects can report a
    // result, the accessor and the worker thread, and both are watched to make sure that a failure
    // is told just once.
    QSignalSpy ends(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter->getSendCardAccessor(), &IKrelayAccessor::signal_NotifyCompletedApply);
    QSignalSpy workerReports(m_adapter->getSettingThread(), &AdapterSettingThread::signal_NotifyCompletedApply);
    // From here on the log holds this setting's requests alone. Tests that call requestsOf() after
    // apply() depend on that too.
    clearRequestLog();
    if (!m_adapter->queueAdapterSetting(setting))
        return r;
    if (!ends.wait(30000))
        return r;
    // The end signal alone is not enough: a second end, a late report or a further package could
    // still follow. The lists are read only after the adapter has come to rest, so that such
    // extras are counted.
    if (!idle()) {
        qWarning("the setting never came to rest");
        return r;
    }
    // The second argument of the signal is the success flag.
    for (const QList<QVariant>& e : qAsConst(ends))
        r.ends.append(e.at(1).toBool());
    for (const QList<QVariant>& e : qAsConst(reports))
        r.reports.append(e.at(0).value<ST_OperationRes>());
    // The worker tells each success too; failures are what counts here.
    for (const QList<QVariant>& e : qAsConst(workerReports)) {
        const ST_OperationRes res = e.at(0).value<ST_OperationRes>();
        if (!res.m_bSuccess)
            r.reports.append(res);
    }
    // The log is filtered by port, so traffic to the other device cannot disturb the count or the
    // order.
    for (const RigLogEntry& e : requestsOf(port)) {
        if (e.request.isWrite())
            r.writes.append(e);
    }
    return r;
}

// Each row names the port, the tag, a callback that fills in the setting, and the exact packages
// expected. The number at the start of most row names is only a label; the tag column decides what
// is queued.
void tst_krelay_writes::perTag_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("tag");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QList<Write>>("writes");

    // The callbacks are stored in the table and run later by perTag(), so the number is captured
    // by value; a reference would point to a parameter long gone.
    const auto value = [](int v) { return Prepare([v](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = v; }); };
    const auto flag = [](bool v) { return Prepare([v](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_bValue = v; }); };
    // The two ports stand for two forms of the device. The same tag can lead to different
    // registers: a main source switch is one write to Block + 0x2D on COM6, but two writes to
    // 0x02000022 and 0x02000023 on COM5.
    const QString vp = QStringLiteral("COM6");
    const QString old = QStringLiteral("COM5");
    const auto b = [](const char* hex) { return QByteArray::fromHex(hex); };

    QTest::newRow("0 colour") << vp << int(Tag_SetColor)
                              << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
                                     // The rows with a callback of their own mostly change the
                                     // device's shared record, not a copy, so the values stay for
                                     // later rows. Here 10, 20 and 30 go out as 0a, 14 and 1e, and
                                     // the hue of -2 as a signed 16-bit value, feff.
                                     colorParas* c = p->getColorParas();
                                     c->setContrast(10);
                                     c->setAcutance(20);
                                     c->setSaturation(30);
                                     c->setHue(-2);
                                     s.m_pColorParas = c;
                                 })
                              << QList<Write>{{0x13050001, b("000a141efeff"), "VideoInputSourceSharpnessData"}};
    QTest::newRow("1 communication: nothing sent") << vp << int(Tag_SetCommParas) << value(1) << QList<Write>{};
    QTest::newRow("2 main source") << vp << int(Tag_SwitchMainSource) << value(0x20)
                                   << QList<Write>{{Block + 0x2D, b("20"), "VideoInputsourceCHA"}};
    // The single code 0x50 becomes two packages here, 5a to the mode register and then 61 to the
    // select register. The DVI select row below sends the same two bytes as one package.
    QTest::newRow("2 main source, older form") << old << int(Tag_SwitchMainSource) << value(0x50)
                                               << QList<Write>{{0x02000022, b("5a"), "m_writeDviMode"},
                                                               {0x02000023, b("61"), "m_writeDviSelect"}};
    QTest::newRow("3 sub source") << vp << int(Tag_SwitchBackSource) << value(0x30)
                                  << QList<Write>{{Block + 0x31, b("30"), "VideoInputsourceCHB"}};
    QTest::newRow("4 display control") << vp << int(Tag_SetDisplayMode) << value(2)
                                       << QList<Write>{{Block + 0x50, b("02"), "DisPlayControl"}};
    // Three packages come from one setting, from address 0x02000102 down to 0x02000100. perTag()
    // still demands a single end, so the operation must not end once per answered package.
    QTest::newRow("4 display control, older form: every package answered")
        << old << int(Tag_SetDisplayMode) << value(0)
        << QList<Write>{{0x02000102, b("00"), "DisPlayControl", 1}, {0x02000101, b("00"), "DisPlayControl", 1},
                        {0x02000100, b("00"), "DisPlayControl", 1}};
    QTest::newRow("5 preset load") << vp << int(Tag_LoadTemplate) << value(2)
                                   << QList<Write>{{Block + 0x70, b("02"), "PresetLoad"}};
    QTest::newRow("6 preset save") << vp << int(Tag_SaveTemplate) << value(5)
                                   << QList<Write>{{Block + 0x71, b("05"), "PresetSave"}};
    QTest::newRow("7 preset delete") << vp << int(Tag_DeleteTemplate) << value(5)
                                     << QList<Write>{{Block + 0x72, b("05"), "PresetDelete"}};
    QTest::newRow("8 thresholds: one record for both")
        << vp << int(Tag_SetThreshold)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               thresholdParas* t = p->getThresholdParas();
               t->setTemperatureUpperLimit(75);
               t->setTemperatureLowerLimit(-5);
               // Voltages travel in tenths and temperatures in whole degrees, each as 16 bits: 5.6
               // becomes 56, or 3800, and 4.4 becomes 44, or 2c00, while -5 degrees is fbff. The
               // two pairs go to two registers, temperature first.
               t->setVoltageUpperLimit(5.6);
               t->setVoltageLowerLimit(4.4);
               s.m_pThresholdParas = t;
           })
        << QList<Write>{{Block + 0xE4, b("4b00fbff"), "Temperatureimit"}, {Block + 0xE8, b("38002c00"), "VoltageLimit"}};
    QTest::newRow("9 Fn key") << vp << int(Tag_SetFnKey) << value(1)
                              << QList<Write>{{Block + 0x80, b("01"), "FnKey"}};
    QTest::newRow("10 hot backup table") << vp << int(Tag_SetBackupSource)
                                         << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas*) {
                                                // The table is empty here, and the expected bytes
                                                // are empty as well, so this row checks only that
                                                // one package with this tag and address goes out.
                                                s.m_listSourceBackup = {};
                                            })
                                         << QList<Write>{{0x13120000, QByteArray(), "HotBack"}};
    QTest::newRow("11 ADC") << vp << int(Tag_SetADCCalibration) << value(0)
                            << QList<Write>{{Block + 0xF0, b("00"), "ADC"}};
    QTest::newRow("12 VGA auto") << vp << int(Tag_SetVGAAutoAdjust) << value(0)
                                 << QList<Write>{{Block + 0xEF, b("00"), "VGAautio"}};
    QTest::newRow("13 de-interlace") << vp << int(Tag_SetDeInterlace) << flag(true)
                                     << QList<Write>{{Block + 0xF3, b("01"), "DeInterlace"}};
    QTest::newRow("14 smart grey") << vp << int(Tag_SetSmartGrey) << flag(true)
                                   << QList<Write>{{Block + 0xF2, b("01"), "SmartGery"}};
    QTest::newRow("15 3D denoise") << vp << int(Tag_Set3DDenoise) << value(3)
                                   << QList<Write>{{Block + 0xF1, b("03"), "3DReduceNoise"}};
    QTest::newRow("16 3D mode") << vp << int(Tag_Set3DMode) << value(24)
                                << QList<Write>{{0x02000042, b("18"), "Model3D"}};
    QTest::newRow("17 3D left first") << vp << int(Tag_Set3DSettings) << value(50)
                                      << QList<Write>{{0x02000041, b("32"), "LeftFirstThenRight"}};
    QTest::newRow("18 channel effect") << vp << int(Tag_SetChannelEffect) << value(4)
                                       << QList<Write>{{Block + 0x29, b("04"), "ChannelEffect"}};
    QTest::newRow("19 LCD lock") << vp << int(Tag_HardwareLCDLock) << flag(true)
                                 << QList<Write>{{Block + 0xF7, b("01"), "LCDLockUnlock"}};
    QTest::newRow("20 zero delay") << vp << int(Tag_SetZeroDelay) << value(0x78)
                                   << QList<Write>{{0x02000074, b("78"), "WriteZeroFrameDelay"}};
    QTest::newRow("21 mosaic") << vp << int(Tag_SetMosaicParas)
                               << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
                                      MosaicParas* m = p->getOutputParas()->getMosaicParas();
                                      // The mode is the first byte, followed by six 16-bit values:
                                      // total width and height, area width and height, then the
                                      // offsets. 3840 is 0x0F00 and goes out as 000f, 1920 is
                                      // 0x0780 and goes out as 8007.
                                      m->setMosaicMode(2);
                                      m->setProperty("MosaicTotalWidth", 3840);
                                      m->setProperty("MosaicTotalHeight", 1080);
                                      m->setProperty("MosaicAreaWidth", 1920);
                                      m->setProperty("MosaicAreaHeight", 1080);
                                      m->setProperty("MosaicAreaOffsetX", 1920);
                                      m->setProperty("MosaicAreaOffsetY", 0);
                                      s.m_pMosaicParas = m;
                                  })
                               << QList<Write>{{Block + 0x15, b("02000f38048007380480070000"), "MosaicAllParas"}};
    // Shared by the scaling row and the PIP row, which expect the same chain of packages; both
    // records are therefore put into the setting, whichever tag is queued.
    const Prepare picture = [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
        outputParas* o = p->getOutputParas();
        // The mosaic row has left a total width of 3840 and an offset of 1920 in this record, so
        // all six sizes are set again. The mode is not, and yet the first package of the chain is
        // expected to start with 00.
        o->getMosaicParas()->setProperty("MosaicTotalWidth", 1920);
        o->getMosaicParas()->setProperty("MosaicTotalHeight", 1080);
        o->getMosaicParas()->setProperty("MosaicAreaWidth", 1920);
        o->getMosaicParas()->setProperty("MosaicAreaHeight", 1080);
        o->getMosaicParas()->setProperty("MosaicAreaOffsetX", 0);
        o->getMosaicParas()->setProperty("MosaicAreaOffsetY", 0);
        PipParas* pip = o->getPipParas();
        for (const Field& kv : {Field{"IPWindowWidth", 640}, Field{"IPWindowHeight", 360},
                               Field{"IPWindowOffsetX", 10}, Field{"IPWindowOffsetY", 20},
                               Field{"PIPCropWidth", 320}, Field{"PIPCropHeight", 180},
                               Field{"PIPCropOffsetX", 1}, Field{"PIPCropOffsetY", 2},
                               Field{"ipTransparency", 7}})
            pip->setProperty(kv.name, kv.value);
        // The property is spelled this way; see Field for what a name that does not match would
        // do.
        pip->setProperty("PIPCropDisabl", true);
        pip->setProperty("ShowPipParas", true);
        ScalingParas* sc = o->getScalingParas();
        for (const Field& kv : {Field{"m_iInputCutWidth", 1280}, Field{"m_iInputCutHeight", 720},
                               Field{"m_iInputCutOffsetX", 0}, Field{"m_iInputCutOffsetY", 0},
                               Field{"m_iWindowWidth", 1920}, Field{"m_iWindowHeight", 1080},
                               Field{"m_iWindowOffsetX", -8}, Field{"m_iWindowOffsetY", 0}})
            sc->setProperty(kv.name, kv.value);
        sc->setProperty("ScalingMode", 2);
        s.m_pScalingParas = sc;
        s.m_pPipParas = pip;
    };
    // The order is part of the check. PIPCropRect and PIPCropDisable go to the same address, so
    // swapping them would leave other content in the register. In the window rectangle the offset
    // of -8 appears as f8ff, which shows that offsets are signed. The failure row for WindowRect
    // counts on that package being the tenth.
    const QList<Write> pictureWrites{
        {Block + 0x15, b("00800738048007380400000000"), "ReadDisableSplice"},
        {Block + 0x44, b("00"), "PIPLayout"},
        {Block + 0x33, b("800268010a001400"), "PIPWindowRect"},
        {Block + 0x3B, b("014001b40001000200"), "PIPCropRect"},
        {Block + 0x3B, b("01"), "PIPCropDisable"},
        {Block + 0x30, b("01"), "PIPDisable"},
        {Block + 0x32, b("07"), "PIPTransparency"},
        {Block + 0x44, b("00"), "PIPLayout"},
        {Block + 0x05, b("0005d00200000000"), "InputCutRect"},
        {Block + 0x0D, b("80073804f8ff0000"), "WindowRect"},
        {Block + 0x00, b("02"), "ScalingMode"}};
    QTest::newRow("22 scaling: the picture chain") << vp << int(Tag_SetScalingParas) << picture << pictureWrites;
    QTest::newRow("23 scaling to others") << vp << int(Tag_SetScalingParasToOthers) << flag(true)
                                          << QList<Write>{{Block + 0x2A, b("01"), "ApplyAll"}};
    QTest::newRow("24 PIP: the picture chain") << vp << int(Tag_SetPipParas) << picture << pictureWrites;
    QTest::newRow("25 DVI cascade") << vp << int(Tag_SetSplices) << value(1)
                                    << QList<Write>{{0x020001A4, b("01"), "Splices"}};
    QTest::newRow("26 data bits") << vp << int(Tag_SetDataBits) << value(2)
                                  << QList<Write>{{0x03100109, b("02"), "DataBits"}};
    QTest::newRow("27 DVI select") << vp << int(Tag_SetSourceType) << value(0x61)
                                   << QList<Write>{{0x02000022, b("5a61"), "DVISource"}};
    QTest::newRow("30 volume, then voice mode")
        << vp << int(Tag_SetVolume)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               // The volume comes from the setting, but the voice mode from the device's record,
               // so it has to be placed there first. With 40 and 1 the packages carry 28 and 01.
               p->getAudioParas()->setVoiceMode(1);
               s.m_iValue = 40;
           })
        << QList<Write>{{Block + 0xA1, b("28"), "VedioVolume"}, {Block + 0xA2, b("01"), "VoiceMode"}};
    QTest::newRow("31 audio on: enable, volume, voice mode")
        << vp << int(Tag_SetAudioOpen)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               // Switching on sends the stored volume and voice mode after the enable byte: 33
               // goes out as 21, followed by 00 for the voice mode.
               p->getAudioParas()->setVolume(33);
               p->getAudioParas()->setVoiceMode(0);
               s.m_bValue = true;
           })
        << QList<Write>{{Block + 0xA0, b("01"), "AudioOpen"}, {Block + 0xA1, b("21"), "VedioVolume"},
                        {Block + 0xA2, b("00"), "VoiceMode"}};
    QTest::newRow("32 voice mode") << vp << int(Tag_SetVoiceMode) << value(1)
                                   << QList<Write>{{Block + 0xA2, b("01"), "VoiceMode"}};
    QTest::newRow("32 voice mode, older form") << old << int(Tag_SetVoiceMode) << value(1)
                                               << QList<Write>{{0x0200000B, b("01"), "VoiceMode"}};
    QTest::newRow("33 sync") << vp << int(Tag_SyncSource) << flag(true)
                             << QList<Write>{{Block + 0xF4, b("01"), "setSync"}};
    QTest::newRow("34 PIP layout") << vp << int(Tag_SetPIPLayout) << value(3)
                                   << QList<Write>{{Block + 0x44, b("03"), "PIPLayout"}};
    QTest::newRow("35 3D on") << vp << int(Tag_Set3D) << flag(true)
                              << QList<Write>{{0x02000039, b("a8"), "3DOpenFlg"}};
    QTest::newRow("36 test pattern")
        << vp << int(Tag_SetSelfTest)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               selfTestParas* t = p->getSelfTestParas();
               t->setTestType(2);
               // Picture 205 is expected as 05, whereas the brightness of 200 keeps its full
               // value, c8. The package goes to the same address as the display control.
               t->setTestPicture(205);
               t->setBrightness(200);
               t->setSpacing(4);
               t->setSpeed(9);
               s.m_pSelfTestParas = t;
           })
        << QList<Write>{{Block + 0x50, b("030205c80409"), "SelfTest"}};
    QTest::newRow("37 receiving-card self test")
        << vp << int(Tag_SetSelfTestOther)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               p->getSelfTestParasPrylOther()->setTestPicture(3);
               s.m_pSelfTestParasOther = p->getSelfTestParasPrylOther();
           })
        << QList<Write>{{0x02000101, b("03"), "SelfTestPrylOther", 1}};
    // The reconnection writes nothing: the device list is the rig's table
    // as it stands, here without a device the rig lets die meanwhile.
    QTest::newRow("41 reconnect") << vp << int(Tag_ReconnectDevice)
                                  << Prepare([](ST_AdapterSetting&, DeviceSendCardParas*) {
                                         // The fault is armed inside the callback, so COM5 is
                                         // already dead when the reconnection starts. It stays in
                                         // force until perTag() clears it after the first look at
                                         // the device list.
                                         armFault(R"({"kind":"dead","select":{"target":"COM5|0"}})");
                                     })
                                  << QList<Write>{};
    QTest::newRow("42 save to flash") << vp << int(Tag_Solidify) << value(0)
                                      << QList<Write>{{0x01000001, b("00"), "m_Set_Saveallparas"}};
    QTest::newRow("43 window swap") << vp << int(Tag_SwapMainBack) << value(0)
                                    << QList<Write>{{Block + 0xEE, b("00"), "WindowSwap"}};
    QTest::newRow("44 U-disk play") << vp << int(Tag_SetPlayOperation) << value(1)
                                    << QList<Write>{{Block + 0x100, b("01"), "writesender_UdiskPlayControl"}};
    QTest::newRow("45 U-disk sound") << vp << int(Tag_SetSoundSwitch) << flag(true)
                                     << QList<Write>{{Block + 0x110, b("01"), "writesender_UDiskPlaySound"}};
    QTest::newRow("46 U-disk volume") << vp << int(Tag_SetUDiskVolume) << value(77)
                                      << QList<Write>{{Block + 0x111, b("4d"), "writesender_UDiskPlayVolume"}};
    QTest::newRow("47 U-disk loop") << vp << int(Tag_SetLoopMode) << value(2)
                                    << QList<Write>{{Block + 0x114, b("02"), "writesender_UDiskPlayRoundMode"}};
    QTest::newRow("48 U-disk port") << vp << int(Tag_SetUDiskPort) << value(1)
                                    << QList<Write>{{Block + 0x115, b("01"), "writesender_UDiskInterfaceChoose"}};
    QTest::newRow("50 mirror: one record for both")
        << vp << int(Tag_SetMirrorFlip)
        << Prepare([](ST_AdapterSetting& s, DeviceSendCardParas* p) {
               p->getMirrorFlipParas()->setProperty("MirroVal1_3", 0x15);
               p->getMirrorFlipParas()->setProperty("MirroVal4_6", 0x2A);
               s.m_pMirrorFlipParas = p->getMirrorFlipParas();
           })
        << QList<Write>{{0x0200003A, b("15"), "WriteMirrorFlip1_3"}, {0x02000087, b("2a"), "WriteMirrorFlip4_6"}};
}

// Runs one row that must succeed: one end, no report, and the expected packages with nothing added
// or missing.
void tst_krelay_writes::perTag()
{
    QFETCH(QString, port);
    QFETCH(int, tag);
    QFETCH(Prepare, prepare);
    QFETCH(QList<Write>, writes);
    const Run r = apply(port, enum_TagApply(tag), prepare);
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY(r.reports.isEmpty());
    // Comparing the sizes first also keeps the at() calls in the loop within range.
    QCOMPARE(r.writes.size(), writes.size());
    for (int i = 0; i < writes.size(); ++i) {
        const RigRequest& got = r.writes.at(i).request;
        const Write& want = writes.at(i);
        QCOMPARE(got.tag, want.tag);
        QCOMPARE(got.address, want.address);
        QCOMPARE(got.deviceType, want.deviceType);
        if (want.deviceType == 1) {
            QCOMPARE(int(got.outputPort), 0xFF);
            QCOMPARE(int(got.cardIndex), 0xFFFF);
        }
        if (!want.bytes.isEmpty())
            QCOMPARE(got.data.toHex(), want.bytes.toHex());
    }
    // The device holds the last value of each plain register written.
    if (!writes.isEmpty() && writes.last().deviceType == 0 && !writes.last().bytes.isEmpty()
        && (writes.last().address < Block + 0x70 || writes.last().address > Block + 0x7F)) {
        const Write& last = writes.last();
        QCOMPARE(peek(m_folder, RigTarget::deviceSpace(port, 0), last.address, last.bytes.size()).toHex(),
                 last.bytes.toHex());
    }
    // Whatever the tag, the accessor must not be left in its splice-first state when the operation
    // is over.
    QVERIFY(!m_adapter->getSendCardAccessor()->spliceFirst());
    if (tag == Tag_ReconnectDevice) {
        // Asks the adapter afresh on each call, so the same helper shows the list before and after
        // the second reconnection.
        const auto ports = [this] {
            QList<DeviceBaseInfo> devices;
            m_adapter->readDeviceBaseInfoList(&devices);
            QStringList names;
            for (const DeviceBaseInfo& d : qAsConst(devices))
                names.append(d.getCommPortName());
            return names;
        };
        QVERIFY2(!ports().contains(QStringLiteral("COM5")) && ports().contains(QStringLiteral("COM6")),
                 qPrintable(ports().join(',')));
        // The device back in the rig, a second reconnection finds it again.
        QVERIFY(clearFaults());
        QCOMPARE(apply(port, Tag_ReconnectDevice, nullptr).ends, QList<bool>{true});
        QVERIFY2(ports().contains(QStringLiteral("COM5")), qPrintable(ports().join(',')));
    }
}

void tst_krelay_writes::refreshReadsTheWritesBack()
{
    const QString port = QStringLiteral("COM6");
    DeviceSendCardParas* p = paras(port);
    QCOMPARE(apply(port, Tag_SetChannelEffect, [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 5; }).ends,
             QList<bool>{true});
    QCOMPARE(apply(port, Tag_SaveTemplate, [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 9; }).ends,
             QList<bool>{true});
    QCOMPARE(apply(port, Tag_SetThreshold,
                   [](ST_AdapterSetting& s, DeviceSendCardParas* d) {
                       d->getThresholdParas()->setTemperatureUpperLimit(66);
                       // 4.2 is chosen because it has no exact binary form, which shows the
                       // rounding on the way to the device and back; see the comparison at the
                       // end.
                       d->getThresholdParas()->setVoltageLowerLimit(4.2);
                       s.m_pThresholdParas = d->getThresholdParas();
                   })
                 .ends,
             QList<bool>{true});
    // Spoil the records, then read the device back.
    p->getSystemParas()->setChannelEffect(0);
    p->getThresholdParas()->setTemperatureUpperLimit(0);
    p->getThresholdParas()->setVoltageLowerLimit(0);
    // Zero differs from each value expected below, so a match can only come from the refresh and
    // not from what the test itself stored.
    p->getTemplateParas()->setTemplateValue(9, 0);
    QCOMPARE(apply(port, Tag_RefreshDevice, nullptr).ends, QList<bool>{true});
    QCOMPARE(p->getSystemParas()->getChannelEffect(), 5);
    QCOMPARE(p->getThresholdParas()->getTemperatureUpperLimit(), 66.0);
    // The device holds 42 tenths, and the value read back has the precision of a float. 42.0f /
    // 10.0f is about 4.1999998, too far from the double 4.2 for QCOMPARE, so the expected value is
    // computed the same way.
    QCOMPARE(p->getThresholdParas()->getVoltageLowerLimit(), double(42.0f / 10.0f));
    // The slot saved is the slot read back.
    QCOMPARE(p->getTemplateParas()->getTemplateValue(9), 1);
}

void tst_krelay_writes::spliceOffWaitsBeforeTheSource()
{
    const QString port = QStringLiteral("COM6");
    DeviceSendCardParas* p = paras(port);
    InputSourceParam* current = nullptr;
    // Takes the first source code for which the device has a record and makes it the current main
    // source, because the splice setting of the source being left is what adds the extra write.
    for (int code : {0x10, 0x11, 0x20, 0x21, 0x00, 0x01, 0x30, 0x31, 0x40, 0x41, 0x50, 0x51}) {
        current = p->getInputParas()->sourceParam(code);
        if (current) {
            p->getControlParas()->setMainScreenSource(code);
            break;
        }
    }
    QVERIFY(current);
    // With this value on the current source the switch to 0x20 takes two writes, first 00 to
    // 0x020001A6 and then the source itself. The plain main source row needs only the second.
    current->setSplices(0xA8);
    QElapsedTimer clock;
    clock.start();
    const Run r = apply(port, Tag_SwitchMainSource, [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 0x20; });
    // Put back before any comparison, since a failing QCOMPARE returns at once and would leave the
    // shared record changed for the tests that follow.
    current->setSplices(0);
    QCOMPARE(r.ends, QList<bool>{true});
    QCOMPARE(r.writes.size(), 2);
    QCOMPARE(r.writes.at(0).request.address, quint32(0x020001A6));
    QCOMPARE(r.writes.at(0).request.data.toHex(), QByteArray("00"));
    QCOMPARE(r.writes.at(1).request.tag, QStringLiteral("VideoInputsourceCHA"));
    // The clock covers the whole of apply(), so this is a lower bound only: it fails if the wait
    // is skipped, not if it takes too long.
    QVERIFY(clock.elapsed() >= KRelayTimeScale::scaled(SendCardforKrelayAccessor::SpliceOffWaitMs));
}

void tst_krelay_writes::factoryReset()
{
    const QString port = QStringLiteral("COM6");
    const RigTarget device = RigTarget::deviceSpace(port, 0);
    // The channel effect the rig's description gives the device.
    const QByteArray factory(1, '\0');
    QCOMPARE(apply(port, Tag_SetChannelEffect, [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 6; }).ends,
             QList<bool>{true});
    // Proves that the register really left its factory value; without this the 00 found after the
    // reset would say nothing.
    QCOMPARE(peek(m_folder, device, Block + 0x29, 1).toHex(), QByteArray("06"));
    Run r = apply(port, Tag_FactoryReset, nullptr);
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY(r.reports.isEmpty());
    QCOMPARE(r.writes.size(), 1);
    const RigRequest& reset = r.writes.first().request;
    QCOMPARE(reset.address, quint32(0x01000002));
    QCOMPARE(reset.data.toHex(), QByteArray("01"));
    QCOMPARE(reset.reserved2, SendCardforKrelayAccessor::ResetSpecialId);
    QCOMPARE(int(reset.outputPort), 0xFF);
    // The device is back to what it left the factory with.
    QCOMPARE(peek(m_folder, device, Block + 0x29, 1), factory);

    // A refused reset ends once and closes its mode: the next one goes through.
    QVERIFY(armFault(R"({"kind":"refuse","select":{"tag":"m_Set_ReturnFactory"}})") > 0);
    r = apply(port, Tag_FactoryReset, nullptr);
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.reports.size(), 1);
    // Cleared here and not left to cleanup(), because the same test goes on to a reset that must
    // succeed.
    clearFaults();
    QCOMPARE(apply(port, Tag_FactoryReset, nullptr).ends, QList<bool>{true});
}

void tst_krelay_writes::presetLoadPollsUntilLoaded()
{
    const Run r = apply(QStringLiteral("COM6"), Tag_LoadTemplate,
                        [](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = 2; });
    QCOMPARE(r.ends, QList<bool>{true});
    int polls = 0;
    // The polls are reads, so Run::writes does not hold them and they are counted by tag in the
    // log. At least one is required, as the load may not be called finished without asking the
    // device.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6"))) {
        if (e.request.tag == QLatin1String("PresetLoadStatus"))
            ++polls;
    }
    // The rig finishes after 100 ms; the accessor polls every 500 ms (scaled).
    QVERIFY2(polls >= 1 && polls <= SendCardforKrelayAccessor::PresetPollLimit, qPrintable(QString::number(polls)));
}

// Each row gives the fault to arm, the exact messages in order, and the number of writes that
// still reach the rig. The package that fails is in that count, because the rig logs it before
// refusing it or staying silent.
void tst_krelay_writes::failures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("writes");

    QTest::newRow("not supported (ack 4)")
        << "COM6" << int(Tag_SetDeInterlace) << 1 << QByteArray(R"({"reply":{"ack":4},"select":{"tag":"DeInterlace"}})")
        << QStringList{QStringLiteral("不支持")} << 1;
    QTest::newRow("refused") << "COM6" << int(Tag_SetSmartGrey) << 1
                             << QByteArray(R"({"kind":"refuse","select":{"tag":"SmartGery"}})") << QStringList{QString()}
                             << 1;
    // The worker gives up first: one report of its own, one end.
    QTest::newRow("silent") << "COM6" << int(Tag_SetChannelEffect) << 1
                            << QByteArray(R"({"kind":"silence","select":{"tag":"ChannelEffect"}})")
                            << QStringList{QStringLiteral("超时")} << 1;
    // The temperature package is the one write; the voltage package that follows it in the
    // successful row must not be sent.
    QTest::newRow("threshold chain stops at the temperature")
        << "COM6" << int(Tag_SetThreshold) << 0 << QByteArray(R"({"kind":"refuse","select":{"tag":"Temperatureimit"}})")
        << QStringList{QStringLiteral("设置温度阈值失败")} << 1;
    // WindowRect is the tenth package of the picture chain, so ten writes are logged and the
    // eleventh, ScalingMode, is held back.
    QTest::newRow("picture chain stops at the window")
        << "COM6" << int(Tag_SetPipParas) << 0 << QByteArray(R"({"reply":{"comm":5},"select":{"tag":"WindowRect"}})")
        << QStringList{QStringLiteral("设置窗体区域失败")} << 10;
    // No fault is needed: the setting ends with a message before anything is sent, hence zero
    // writes. The same tag on COM6 takes three.
    QTest::newRow("audio switch on an older device") << "COM5" << int(Tag_SetAudioOpen) << 1 << QByteArray()
                                                     << QStringList{QStringLiteral("当前设备不支持音频的开启/关闭")} << 0;
    // The device answers 3 at once: refused, told without polling on.
    QTest::newRow("preset that is not stored never loads")
        << "COM6" << int(Tag_LoadTemplate) << 16 << QByteArray() << QStringList{QStringLiteral("失败，设备拒绝了此模板操作")} << 1;
    // Preset 2 is stored and loads in the other tests, so the failure comes only from the state
    // replies, which the fault cuts down to no data.
    QTest::newRow("preset state never finished")
        << "COM6" << int(Tag_LoadTemplate) << 2
        << QByteArray(R"({"kind":"short","select":{"tag":"PresetLoadStatus"},"size":0})")
        << QStringList{QStringLiteral("读取加载模板状态失败")} << 1;
}

void tst_krelay_writes::failures()
{
    QFETCH(QString, port);
    QFETCH(int, tag);
    QFETCH(int, value);
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, messages);
    QFETCH(int, writes);
    if (!fault.isEmpty())
        QVERIFY2(armFault(fault) > 0, fault.constData());
    // One callback serves all rows by filling in each field that one of them may need. The
    // threshold and PIP records hold whatever earlier tests left there, which does no harm, as
    // only the messages and the number of writes are compared.
    const Run r = apply(port, enum_TagApply(tag), [value](ST_AdapterSetting& s, DeviceSendCardParas* p) {
        s.m_iValue = value;
        s.m_bValue = value != 0;
        s.m_pThresholdParas = p->getThresholdParas();
        s.m_pPipParas = p->getOutputParas()->getPipParas();
    });
    QCOMPARE(r.ends, QList<bool>{false});
    QStringList got;
    for (const ST_OperationRes& res : r.reports)
        got.append(res.m_strMessage);
    QCOMPARE(got, messages);
    QCOMPARE(r.writes.size(), writes);
    QVERIFY(!m_adapter->getSendCardAccessor()->spliceFirst());
    // The fault must be gone before the two checks below, which expect normal answers from the
    // rig.
    clearFaults();
    // A silent request holds the rig's port until its own time-out.
    if (fault.contains("silence"))
        QVERIFY(portFree(port));
    // The worker is free for the next setting.
    QCOMPARE(apply(QStringLiteral("COM6"), Tag_Solidify, nullptr).ends, QList<bool>{true});
}

// The test class is declared in this source file, so the generated moc file has to be included
// after it; otherwise its meta-object code would be missing at link time.
QTEST_MAIN(tst_krelay_writes)
#include "tst_krelay_writes.moc"
