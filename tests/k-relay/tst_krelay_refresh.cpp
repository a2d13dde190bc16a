// The device refresh against the server program: the request order of three
// kinds of video processor, the records filled from the rig's registers, the
// rig's video block (derived port states, presets), the version match, the
// block decoder and the refresh's failures.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AudioParas.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MosaicParas.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "controlParas.h"
#include "infoParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>
#include <QTimer>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Base address of the video block in a device's address space. The offsets in the decoder rows
// count from here: the blob at VideoBlock + 0x78 is the preset field at offset 120.
constexpr quint32 VideoBlock = 0x02200000;

// The tags of the refresh's own reads (the EDID read between them is the
// EDID accessor's and tested with it).
const QStringList RefreshTags{"readHWVersionFlag", "IsSupportDeviceRename", "CommunicationProtocol", "MCU", "FPGA",
                              "readInputSourceData", "HasDVISignal", "readDviModel", "readVideoAllData",
                              "NetworkMasterAndSlavePrylOther", "NetworkLinkPrylOther",
                              "NetworkMasterAndSlaveNextPrylOther", "NetworkLinkNextPrylOther",
                              "NetworkMasterAndSlaveLastPrylOther", "NetworkLinkLastPrylOther", "HotBackdata",
                              "m_Read_3DParasPrylOther", "m_Read_3DOpenFlg", "RedundantStatus1_4",
                              "RedundantStatus5_8", "RedundantStatus9_16", "ReadOPTPortState", "ReadMirrorFlip1_3",
                              "ReadMirrorFlip4_6", "ReadZeroFrameDelay", "m_Read_AudioPrylOther"};

} // namespace

// One server and one adapter, connected in initTestCase(), serve all the tests, and the device
// records in m_map are shared too. A test that checks a record therefore refreshes it first or
// decodes its own block into it, and cleanup() disarms faults between data rows.
class tst_krelay_refresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void requestOrder_data();
    void requestOrder();
    void recordsFromTheRig();
    void portStatesFollowTheWiringAndRoles();
    void deviceType1WithUnsetProtocolEndsEarly();
    void capabilityMatch_data();
    void capabilityMatch();
    void decoder_data();
    void decoder();
    void failures_data();
    void failures();

private:
    // The outcome of one refresh. All three lists stay empty when no end arrived in time or the
    // accessor did not come to rest, so comparing ends with {true} or {false} fails in those cases
    // as well.
    struct Run
    {
        QList<bool> ends;
        QList<ST_OperationRes> reports;
        QVector<RigLogEntry> requests;
    };
    // Gives a null pointer for a port or device index that is not in the map; initTestCase()
    // checks the ports COM5 to COM7 once for that reason.
    DeviceSendCardParas* paras(const QString& port, int device = 0) const { return m_map.value(port).value(device); }
    Run refresh(const QString& port, int device = 0);
    // Nothing more of the accessor can come: no delayed step of it or of
    // its EDID accessor waits, and no request is out on the link.
    bool quiet() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    // Filled by the adapter after the connection, but the records are deleted by this class, in
    // cleanupTestCase().
    DeviceDataAdapterForKrelay::ParasMap m_map;
    SendCardforKrelayAccessor::CapabilityMap m_capabilities;
};

void tst_krelay_refresh::initTestCase()
{
    // QSignalSpy can record arguments of these types only once they are registered.
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<enum_TagApply>();
    QVERIFY(m_env.setUp(0.05));
    m_capabilities = m_descriptions.load();
    QVERIFY(m_capabilities.size() >= 6);
    // The values that recordsFromTheRig() expects come from here. The preset bytes 05 08 hold one
    // bit per preset, lowest bit first: 0x05 sets bits 0 and 2 (presets 1 and 3), and bit 3 of the
    // second byte is preset 8 + 3 + 1 = 12. The window bytes are two signed 16-bit values, low
    // byte first: FF FF is -1 and FE FF is -2.
    QJsonArray blobs{// COM6: output 0 in the slave role, presets 1, 3 and 12 stored, a window at (-1, -2)
                     blob(QStringLiteral("COM6|0"), 0x02000018, QByteArray(1, '\x80')),
                     blob(QStringLiteral("COM6|0"), VideoBlock + 0x78, QByteArray::fromHex("0508")),
                     blob(QStringLiteral("COM6|0"), VideoBlock + 17, QByteArray::fromHex("fffffeff")),
                     // COM8: a device type 1 that reports no protocol
                     blob(QStringLiteral("COM8|0"), 0x00000004, QByteArray::fromHex("ffff"))};
    QVERIFY(m_folder.create(withBlobs(krelayRigText(), blobs)));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(m_capabilities);
    // The spy is attached before the link starts, so that a completion signalled during
    // initServerLink() is counted too.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    // wait() waits for a further emission, so a signal that has already come must be looked for
    // first; waiting alone would then time out.
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    // The map is read only after connect all has completed.
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras(QStringLiteral("COM5")));
    QVERIFY(paras(QStringLiteral("COM6")));
    QVERIFY(paras(QStringLiteral("COM7")));
}

void tst_krelay_refresh::cleanupTestCase()
{
    // The adapter goes first, because its accessor was handed pointers to these records by
    // refreshDevice() and setCurrentDevice(). The records follow, and then the server processes.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_refresh::cleanup()
{
    // A failed check in failures() returns before that test disarms its own fault. Doing it here
    // as well keeps the fault from reaching the next row.
    clearFaults();
}

bool tst_krelay_refresh::quiet() const
{
    return KRelayTest::adapterAtRest(m_adapter, false);
}

// Runs one refresh to its end and gathers what it produced: the end signals, the reports and the
// requests that the rig logged for the port. The lists are copied only once the accessor is at
// rest, so a late second signal or a stray request is included in them.
tst_krelay_refresh::Run tst_krelay_refresh::refresh(const QString& port, int device)
{
    Run r;
    SendCardforKrelayAccessor* accessor = m_adapter->getSendCardAccessor();
    QSignalSpy ends(accessor, &IKrelayAccessor::sig_compltedExcuteAdapter);
    QSignalSpy reports(accessor, &IKrelayAccessor::signal_NotifyCompletedApply);
    // Drops the requests of earlier refreshes, so that the log holds this run's alone.
    clearRequestLog();
    accessor->refreshDevice(paras(port, device));
    if (!ends.wait(30000))
        return r;
    // Anything after the end would be a second signal or a stray request.
    if (!quiet()) {
        qWarning("the refresh never came to rest");
        return r;
    }
    // The second argument of the end signal is the success flag. One entry is kept per signal, so
    // a refresh that ended twice gives {true, true} and fails the comparison with {true}.
    for (const QList<QVariant>& e : qAsConst(ends))
        r.ends.append(e.at(1).toBool());
    for (const QList<QVariant>& e : qAsConst(reports))
        r.reports.append(e.at(0).value<ST_OperationRes>());
    r.requests = requestsOf(port);
    return r;
}

// ---- order ------------------------------------------------------------------------------

void tst_krelay_refresh::requestOrder_data()
{
    // The tags are the complete expected sequence, not a subset. blockLength is the length asked
    // for by readVideoAllData; it is 0 for COM5, where that read is not expected and the length
    // check in requestOrder() is never reached.
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<int>("blockLength");

    // The opening reads shared by the first two rows. COM7 spells out its own list because
    // readInputSourceData falls between FPGA and HasDVISignal there.
    const QStringList head{"IsSupportDeviceRename", "CommunicationProtocol", "MCU", "FPGA", "HasDVISignal",
                           "readDviModel"};
    // Without a video block, roles and links are read from the port registers, in one pair of
    // reads per group of four ports. Redundancy is read by group as well: two reads for 8 ports,
    // three for 16 and one for 4.
    QTest::newRow("8 ports, no video block: port groups 1-4 and 5-8")
        << QStringLiteral("COM5")
        << head + QStringList{"ReadOPTPortState", "ReadZeroFrameDelay", "NetworkMasterAndSlavePrylOther",
                              "NetworkLinkPrylOther", "NetworkMasterAndSlaveNextPrylOther", "NetworkLinkNextPrylOther",
                              "m_Read_AudioPrylOther", "RedundantStatus1_4", "RedundantStatus5_8"}
        << 0;
    // The block read takes the place of the role, link and audio reads of the row above. Its
    // length of 498 is twice 249, the length that COM7 asks for.
    QTest::newRow("16 ports, video block with USB part")
        << QStringLiteral("COM6")
        << head + QStringList{"ReadOPTPortState", "ReadZeroFrameDelay", "readVideoAllData", "RedundantStatus1_4",
                              "RedundantStatus5_8", "RedundantStatus9_16"}
        << 498;
    // The 0x1103's description declares colour, mirror and flip and the
    // inputs' hot backup: their reads join the walk.
    QTest::newRow("device type 1, 4 ports, colour, mirror and input backup")
        << QStringLiteral("COM7")
        << QStringList{"IsSupportDeviceRename", "CommunicationProtocol", "MCU", "FPGA", "readInputSourceData",
                       "HasDVISignal", "readDviModel", "ReadOPTPortState", "ReadMirrorFlip1_3", "ReadMirrorFlip4_6",
                       "ReadZeroFrameDelay", "readVideoAllData", "HotBackdata", "RedundantStatus1_4"}
        << 249;
}

void tst_krelay_refresh::requestOrder()
{
    QFETCH(QString, port);
    QFETCH(QStringList, tags);
    QFETCH(int, blockLength);
    const Run r = refresh(port);
    QCOMPARE(r.ends, QList<bool>{true});
    // A successful refresh is silent: only failures produce a report.
    QVERIFY(r.reports.isEmpty());
    QStringList seen;
    for (const RigLogEntry& e : r.requests) {
        if (!RefreshTags.contains(e.request.tag))
            continue; // the EDID read selects its connector first
        seen.append(e.request.tag);
        if (e.request.tag == QLatin1String("readVideoAllData")) {
            // The block must be fetched in one read from its base, with the length that suits the
            // device.
            QCOMPARE(e.request.address, VideoBlock);
            QCOMPARE(e.request.length, blockLength);
        }
        // A refresh must not change the device, so a write under one of these tags fails the row.
        QVERIFY2(!e.request.isWrite(), qPrintable(e.request.tag));
    }
    // Joined into one string, so that a mismatch prints both sequences in full.
    QCOMPARE(seen.join(QLatin1Char(',')), tags.join(QLatin1Char(',')));
}

// ---- values -----------------------------------------------------------------------------

void tst_krelay_refresh::recordsFromTheRig()
{
    const QString port = QStringLiteral("COM6");
    QCOMPARE(refresh(port).ends, QList<bool>{true});
    DeviceSendCardParas* p = paras(port);
    // The expected values are computed from the rig's own bytes, read after the refresh, rather
    // than written out here. A change to the stock rig text then needs no change to most of the
    // checks below.
    const QByteArray block = peek(m_folder, RigTarget::deviceSpace(port, 0), VideoBlock, 249);
    QCOMPARE(block.size(), 249);
    // Reads an unsigned 16-bit value, low byte first: DC 00 gives 0x00DC = 220. The casts to
    // quint8 matter where char is signed, since 0xDC would otherwise widen to a negative number.
    const auto u16 = [&block](int at) { return int(quint8(block.at(at)) | (quint8(block.at(at + 1)) << 8)); };

    QVERIFY(p->isProtocolVersionOK());
    QCOMPARE(m_adapter->getSendCardAccessor()->protocolVersion(), QStringLiteral("1.0"));
    QCOMPARE(p->getPropertyParas()->getVersion(), 1.0);
    const QList<propertyParas::ProgramInfo> programs = p->getPropertyParas()->getProgramInfos();
    QCOMPARE(programs.size(), 2);
    QCOMPARE(programs.at(0).name, QStringLiteral("MCU"));
    QCOMPARE(programs.at(0).version, QStringLiteral("1.2.3.4"));
    QCOMPARE(programs.at(0).remark, QStringLiteral("MCU"));
    QCOMPARE(programs.at(1).version, QStringLiteral("2.0.1.0"));
    QCOMPARE(p->getPropertyParas()->getNewName(), QStringLiteral("Vellumar"));

    const outputParas* out = p->getOutputParas();
    // Comparing with the raw byte holds only while the rig's mode is one that the decoder accepts;
    // mode 5, for instance, would be stored as 0xFF.
    QCOMPARE(out->getScalingParas()->getScalingMode(), int(quint8(block.at(0))));
    QCOMPARE(out->getScalingParas()->getWindowWidth(), u16(13));
    QCOMPARE(out->getScalingParas()->getWindowHeight(), u16(15));
    // -1 and -2 are the offsets planted by initTestCase(). Taken as unsigned they would read 65535
    // and 65534.
    QCOMPARE(out->getScalingParas()->getWindowOffsetX(), -1);
    QCOMPARE(out->getScalingParas()->getWindowOffsetY(), -2);
    // Read by property name. A name that does not exist gives an invalid QVariant, which toInt()
    // turns into 0, so the check has force only while the rig's value is not 0.
    QCOMPARE(out->getMosaicParas()->property("MosaicTotalWidth").toInt(), u16(22));
    QCOMPARE(out->getPipParas()->property("IPWindowWidth").toInt(), u16(51));
    QCOMPARE(out->getPipParas()->property("PIPCropDisabl").toBool(), block.at(59) == 1);
    QCOMPARE(p->getControlParas()->getMainScreenSource(), int(quint8(block.at(45))));
    QCOMPARE(p->getControlParas()->getBackScreenSource(), int(quint8(block.at(49))));
    QCOMPARE(p->getAudioParas()->property("Volume").toInt(), int(quint8(block.at(161))));
    // The temperature is live: the register's value or one degree above.
    const double temperature = p->getInfoParas()->getTemperature();
    QVERIFY2(temperature == u16(224) || temperature == u16(224) + 1, qPrintable(QString::number(temperature)));
    // The register holds tenths of a volt: 220 stands for 22.0.
    QCOMPARE(p->getInfoParas()->getVoltage(), u16(226) / 10.0);
    QCOMPARE(p->getThresholdParas()->getTemperatureUpperLimit(), double(u16(228)));
    // The lower limit may be below zero, hence the cast: F6 FF is 65526 as an unsigned value and
    // -10 as a qint16.
    QCOMPARE(p->getThresholdParas()->getTemperatureLowerLimit(), double(qint16(u16(230))));
    // The division is done in float and widened afterwards, to match how the record's value is
    // formed. For a value such as 221, the float and double quotients differ by far more than
    // QCOMPARE tolerates between doubles.
    QCOMPARE(p->getThresholdParas()->getVoltageUpperLimit(), double(float(u16(232)) / 10.0f));
    // Index k stands for preset k + 1, so presets 1, 3 and 12 are the ones at indexes 0, 2 and 11.
    const QList<int> presets{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int k = 0; k < 16; ++k)
        QCOMPARE(p->getTemplateParas()->getTemplateValue(k), presets.at(k));
}

// Checks both ways of obtaining port states: COM6 takes them from the video block, COM5 from the
// separate role and link registers.
void tst_krelay_refresh::portStatesFollowTheWiringAndRoles()
{
    const QString port = QStringLiteral("COM6");
    QCOMPARE(refresh(port).ends, QList<bool>{true});
    const QMap<int, QPair<int, bool>> states = paras(port)->getInfoParas()->getOutputPortStateMap();
    QCOMPARE(states.size(), 16);
    // The rig's block read gives the same bytes as the role and link registers.
    QCOMPARE(states.value(0).first, 0x10);
    // Only output 0 had its role byte planted by initTestCase(); it reads 0x10 above, and the
    // other fifteen must stay at 0.
    for (int i = 1; i < 16; ++i)
        QCOMPARE(states.value(i).first, 0x00);
    // Ports without the video block: the same truth through the port
    // registers; the output with receiving cards (the first) has its link.
    QCOMPARE(refresh(QStringLiteral("COM5")).ends, QList<bool>{true});
    const QMap<int, QPair<int, bool>> eight = paras(QStringLiteral("COM5"))->getInfoParas()->getOutputPortStateMap();
    QCOMPARE(eight.size(), 8);
    // Here the whole pair is compared, the flag included: (1, false) for the first port and (0,
    // false) for the other seven.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(eight.value(i), qMakePair(i == 0 ? 1 : 0, false));
}

// A protocol value of FF FF on a device type 1 is not a failure: the refresh ends with success and
// without a report, after two reads.
void tst_krelay_refresh::deviceType1WithUnsetProtocolEndsEarly()
{
    const Run r = refresh(QStringLiteral("COM8"));
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY(r.reports.isEmpty());
    QStringList tags;
    // The tags are not filtered by RefreshTags here, so a request of the EDID read would show up
    // in the list as well.
    for (const RigLogEntry& e : r.requests)
        tags.append(e.request.tag);
    QCOMPARE(tags, (QStringList{"IsSupportDeviceRename", "CommunicationProtocol"}));
}

// ---- version match ----------------------------------------------------------------------

void tst_krelay_refresh::capabilityMatch_data()
{
    // major and minor are separate integers, and the match has to compare them as such. As a
    // decimal number 1.10 would lie below 1.5, but minor 10 is above minor 5, so that row expects
    // the 1.5 entry.
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("exact");
    QTest::newRow("1.2: the highest not above") << 1 << 2 << 1.1 << true;
    QTest::newRow("1.5: equal") << 1 << 5 << 1.5 << true;
    // With no entry at or below 0.9, the lowest one above is still returned, and the flag tells
    // the caller that it does not really fit.
    QTest::newRow("0.9: the lowest above, a mismatch") << 0 << 9 << 1.0 << false;
    QTest::newRow("1.10 is above 1.5") << 1 << 10 << 1.5 << true;
    QTest::newRow("2.0") << 2 << 0 << 1.5 << true;
}

void tst_krelay_refresh::capabilityMatch()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(double, expected);
    QFETCH(bool, exact);
    // The map holds pointers to these locals, which outlive the calls below. Only Version is set
    // on three of them, and that is how the test recognises which entry was chosen.
    DeviceCapability v10, v11, v15, other;
    v10.Version = 1.0;
    v11.Version = 1.1;
    v15.Version = 1.5;
    // The 1.2 entry belongs to another device type. Asking for 1.2 of type 0x6105 must pass over
    // it and give 1.1.
    SendCardforKrelayAccessor::CapabilityMap map{
        {{1.0, 0x6105}, &v10}, {{1.1, 0x6105}, &v11}, {{1.5, 0x6105}, &v15}, {{1.2, 0x6116}, &other}};
    // Starts as the opposite of the expected value, so that a match which never writes the flag
    // fails the row.
    bool isExact = !exact;
    const DeviceCapability* cap = SendCardforKrelayAccessor::matchCapability(map, 0x6105, major, minor, &isExact);
    QVERIFY(cap);
    QCOMPARE(cap->Version, expected);
    QCOMPARE(isExact, exact);
    // A device type without an entry gives a null pointer and not the nearest entry of another
    // type.
    QVERIFY(!SendCardforKrelayAccessor::matchCapability(map, 0x1103, 1, 0, &isExact));
    // The high byte is the major number and the low byte the minor, each printed in decimal:
    // 0x010A is 1 and 10, hence "1.10" and not "1.1".
    QCOMPARE(SendCardforKrelayAccessor::protocolVersionText(0x0102), QStringLiteral("1.2"));
    QCOMPARE(SendCardforKrelayAccessor::protocolVersionText(0x010A), QStringLiteral("1.10"));
}

// ---- decoder ----------------------------------------------------------------------------

void tst_krelay_refresh::decoder_data()
{
    // In each row a few bytes are laid at an offset into a block of zeros. The field name selects
    // the getter that decoder() reads afterwards.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    // 0xFF is the stored mark for a value out of range; the port state 0x21 below ends the same
    // way. The mosaic mode is treated differently: 7 is stored as 3.
    QTest::newRow("scaling mode 5 is invalid") << 0 << QByteArray("\x05", 1) << "scaling" << QVariant(0xFF);
    QTest::newRow("scaling mode 2") << 0 << QByteArray("\x02", 1) << "scaling" << QVariant(2);
    QTest::newRow("mosaic mode 7 reads 3") << 21 << QByteArray("\x07", 1) << "mosaic" << QVariant(3);
    QTest::newRow("window x FF FF is -1") << 17 << QByteArray::fromHex("ffff") << "windowX" << QVariant(-1);
    QTest::newRow("voltage DC 00 is 22.0") << 226 << QByteArray::fromHex("dc00") << "voltage" << QVariant(22.0);
    QTest::newRow("port 0x11: master, link") << 96 << QByteArray("\x11", 1) << "port0" << QVariant(0x11);
    QTest::newRow("port 0x21 is invalid") << 96 << QByteArray("\x21", 1) << "port0" << QVariant(0xFF);
    // Two bytes form one number, the first counting hundreds: 2 * 100 + 5 = 205.
    QTest::newRow("test pattern 2, 5 gives 205") << 81 << QByteArray::fromHex("0205") << "pattern" << QVariant(205);
    // Preset bits run on across the byte boundary. Bit 7 of the first byte is preset 8 (index 7)
    // and bit 0 of the second is preset 9 (index 8).
    QTest::newRow("preset bits") << 120 << QByteArray::fromHex("8001") << "preset8and9" << QVariant(true);
    QTest::newRow("temperature limit signed") << 230 << QByteArray::fromHex("f6ff") << "tempLow" << QVariant(-10.0);
}

void tst_krelay_refresh::decoder()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    SendCardforKrelayAccessor* accessor = m_adapter->getSendCardAccessor();
    DeviceSendCardParas* p = paras(QStringLiteral("COM6"));
    // decodeAllParameters() receives nothing but bytes and stores into the current device, so the
    // record must be selected before the call.
    accessor->setCurrentDevice(p);
    QByteArray block(249, '\0');
    // Replaces as many bytes as it inserts, so the block keeps its length of 249. A plain insert
    // would shift the later fields.
    block.replace(offset, bytes.size(), bytes);
    QVERIFY(accessor->decodeAllParameters(block));
    const outputParas* out = p->getOutputParas();
    // A field name that has no branch below leaves this invalid, so the comparison with the
    // expected value fails.
    QVariant got;
    if (field == QLatin1String("scaling"))
        got = out->getScalingParas()->getScalingMode();
    else if (field == QLatin1String("mosaic"))
        got = out->getMosaicParas()->getMosaicMode();
    else if (field == QLatin1String("windowX"))
        got = out->getScalingParas()->getWindowOffsetX();
    else if (field == QLatin1String("voltage"))
        got = p->getInfoParas()->getVoltage();
    else if (field == QLatin1String("port0"))
        got = p->getInfoParas()->getOutputPortStateMap().value(0).first;
    else if (field == QLatin1String("pattern"))
        got = p->getSelfTestParas()->getTestPicture();
    else if (field == QLatin1String("preset8and9"))
        got = p->getTemplateParas()->getTemplateValue(7) == 1 && p->getTemplateParas()->getTemplateValue(8) == 1
              && p->getTemplateParas()->getTemplateValue(0) == 0;
    else if (field == QLatin1String("tempLow"))
        got = p->getThresholdParas()->getTemperatureLowerLimit();
    QCOMPARE(got, expected);

    // A short block stores nothing.
    out->getScalingParas()->setProperty("m_iWindowWidth", 1234);
    // One byte less than the 249 accepted above. The zeros in it would decode to a width of 0, so
    // the 1234 surviving shows that nothing was stored, and not that the same value was written
    // again.
    QByteArray shortBlock(248, '\0');
    QVERIFY(!accessor->decodeAllParameters(shortBlock));
    QCOMPARE(out->getScalingParas()->getWindowWidth(), 1234);
}

// ---- failures ---------------------------------------------------------------------------

void tst_krelay_refresh::failures_data()
{
    // Each row breaks one read of the chain. The message must name the stage that failed, and
    // lastTag is both the faulted read and the last one that may appear in the log.
    QTest::addColumn<QString>("port");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastTag");

    // Silence and a short reply to the same read give different messages; the next row is the
    // counterpart. The video block rows make a similar distinction between a refused read and a
    // short one.
    QTest::newRow("protocol read silent")
        << "COM6" << QByteArray(R"({"kind":"silence","select":{"tag":"CommunicationProtocol"}})")
        << QStringLiteral("协议版本解析失败") << QStringLiteral("CommunicationProtocol");
    QTest::newRow("protocol reply short")
        << "COM6" << QByteArray(R"({"kind":"short","select":{"tag":"CommunicationProtocol"},"size":1})")
        << QStringLiteral("协议版本读取错误") << QStringLiteral("CommunicationProtocol");
    QTest::newRow("program read refused")
        << "COM6" << QByteArray(R"({"kind":"refuse","select":{"tag":"FPGA"}})")
        << QStringLiteral("解析程序版本和备注失败") << QStringLiteral("FPGA");
    QTest::newRow("block not supported (ack 4)")
        << "COM6" << QByteArray(R"({"reply":{"ack":4},"select":{"tag":"readVideoAllData"}})")
        << QStringLiteral("解析Pryl设备参数失败") << QStringLiteral("readVideoAllData");
    QTest::newRow("block short")
        << "COM6" << QByteArray(R"({"kind":"short","select":{"tag":"readVideoAllData"},"by":10})")
        << QStringLiteral("读取Pryl设备参数失败") << QStringLiteral("readVideoAllData");
    // This needs COM5: a device with a video block never sends the separate link reads, so the
    // fault would not be met on COM6.
    QTest::newRow("link 5-8 silent")
        << "COM5" << QByteArray(R"({"kind":"silence","select":{"tag":"NetworkLinkNextPrylOther"}})")
        << QStringLiteral("5-8网口连接状态解析错误！") << QStringLiteral("NetworkLinkNextPrylOther");
    // Only a device with 16 ports reads this group, hence COM6. It is the last read of its chain,
    // so the refresh has to fail even when all the earlier reads went well.
    QTest::newRow("redundancy 9-16 refused")
        << "COM6" << QByteArray(R"({"kind":"refuse","select":{"tag":"RedundantStatus9_16"}})")
        << QStringLiteral("9-16网口冗余解析错误！") << QStringLiteral("RedundantStatus9_16");
}

void tst_krelay_refresh::failures()
{
    QFETCH(QString, port);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    QFETCH(QString, lastTag);
    // If the fault is not armed the refresh would simply succeed, so the row stops here and prints
    // the fault's text.
    QVERIFY2(armFault(fault) > 0, fault.constData());
    const Run r = refresh(port);
    QCOMPARE(r.ends, QList<bool>{false});
    // Exactly one report: the failure must not be announced again as the chain unwinds.
    QCOMPARE(r.reports.size(), 1);
    QCOMPARE(r.reports.first().m_strMessage, message);
    QCOMPARE(r.reports.first().m_eTag, Tag_RefreshDevice);
    // The chain stops at the failing read.
    QVERIFY(!r.requests.isEmpty());
    QString last;
    // Requests outside RefreshTags are skipped, since those of the EDID read may stand between the
    // refresh's own.
    for (const RigLogEntry& e : r.requests) {
        if (RefreshTags.contains(e.request.tag))
            last = e.request.tag;
    }
    QCOMPARE(last, lastTag);
    // The fault must be gone before the second refresh, which would otherwise run into it again.
    clearFaults();
    // The worker is free: the next refresh of the device succeeds.
    QCOMPARE(refresh(port).ends, QList<bool>{true});
}

QTEST_MAIN(tst_krelay_refresh)
#include "tst_krelay_refresh.moc"
