// The adapter's card operations against the simulated rig: every sending-card
// setter and receiving-card command is checked by reading the rig's registers
// back, the caches by the adapter's property records after a refresh.

#include "fixtures/AdapterTestSupport.h"

#include "BackInfo.h"
#include "CabinetInfo.h"
#include "ChipRegistorConfigBase.h"
#include "CurrentGainStepInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DualDVIInput.h"
#include "GainCaculatorAccessor.h"
#include "PortInfo.h"
#include "ResultDataOfDevice.h"
#include "RigLogEntry.h"
#include "ScannerAccessor.h"
#include "SendCardAccessor.h"
#include "VellEnumDefine.h"
#include "inputProperty.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using MirrorMap = QMap<QString, QMap<quint8, QList<quint8>>>;
using Writes = QVector<QPair<uint, QByteArray>>;

constexpr int Bound = 15000; // upper bound of every wait; no assertion on speed
// The same constant goes into the simulated cards' chip register and into gainImage(), so the
// image a test expects belongs to the chip the cards report.
constexpr int GainChip = VellEnumDefine::Chip_MBI5036;
const QString Com3 = QStringLiteral("COM3");
const QString Com4 = QStringLiteral("COM4");

// Turns hex text into raw bytes, two digits per byte: "2C01" gives 0x2C, 0x01. The texts in the
// tables are in the order in which the bytes lie in the registers.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Describes the receiving cards behind one output. The model name "rc" has to match the key in
// rigText(), as "sc" in sender() does.
QJsonObject chain(int out, int count)
{
    return QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                       {QStringLiteral("count"), count}};
}

QJsonObject sender(const QJsonArray& chains)
{
    return QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")}, {QStringLiteral("chains"), chains}};
}

// A factory EDID whose first detailed timing is 1920 x 1080 at 60 Hz.
QByteArray factoryEdid()
{
    // Only the 8-byte header and the first detailed timing at offset 54 are filled in; the rest
    // stays zero. Tests that compare EDID registers count from this image's start at 0x08000000.
    QByteArray edid(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    edid.replace(0, 8, QByteArray(header, 8));
    // Bytes 54 and 55 are the pixel clock, 0x3A02 = 14850 units of 10 kHz. The width is 0x80 with
    // the high nibble of 0x71, 0x780 = 1920; the height is 0x38 with the high nibble of 0x40,
    // 0x438 = 1080. With blanking the frame is 2200 x 1125, and 148.5 MHz over that is 60 Hz.
    const char timing[] = {0x02, 0x3A, char(0x80), 0x18, 0x71, 0x38, 0x2D, 0x40};
    edid.replace(54, 8, QByteArray(timing, 8));
    return edid;
}

// An EDID format of 12 bits.
SourceFormatParam format12Bit(int width, int height, int rate)
{
    SourceFormatParam format;
    format.setWidth(width);
    format.setHeight(height);
    format.setRefreshRate(rate);
    format.setBitDepth(SourceFormatParam::BitDepth12);
    return format;
}

// COM3: device 0 with two cards on output 0 and two on output 1, device 1
// with one card on output 0. COM4: one device with one card. The cards
// hold a gain chip, calibration on and the colour switch on; the two
// sending devices of COM3 hold mirror bytes 11 22 and 33 44.
QByteArray rigText()
{
    // These are attached to the card model, so each simulated card starts with them. After a
    // refresh the values 01 and 02 show up in the cache as calibration state 1 and colour switch
    // 1, which portTargetChangesOnlyItsCache relies on.
    const QJsonArray cardBlobs{
        QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x0200000C")},
                    {QStringLiteral("hex"), QString::fromLatin1(QByteArray(1, char(GainChip)).toHex())}},
        QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x02000051")}, {QStringLiteral("hex"), QStringLiteral("01")}},
        QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x02000130")}, {QStringLiteral("hex"), QStringLiteral("02")}},
    };
    // The factory EDID belongs to the sending-card model, so the devices on both ports start with
    // it. EDID setters read it and change it, so their expected bytes depend on this content.
    const QJsonObject models{
        {QStringLiteral("sc"),
         QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                     {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                     {QStringLiteral("ports"), 4},
                     {QStringLiteral("blobs"),
                      QJsonArray{QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x08000000")},
                                             {QStringLiteral("hex"), QString::fromLatin1(factoryEdid().toHex())}}}}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")},
                                           {QStringLiteral("blobs"), cardBlobs}}},
    };
    // A device's place in its array is its index on the port, and a card's address is output and
    // position in the chain. COM3 device 0 thus has cards 0-0, 0-1, 1-0 and 1-1.
    const QJsonArray ports{
        QJsonObject{{QStringLiteral("name"), Com3},
                    {QStringLiteral("devices"),
                     QJsonArray{sender(QJsonArray{chain(0, 2), chain(1, 2)}), sender(QJsonArray{chain(0, 1)})}}},
        QJsonObject{{QStringLiteral("name"), Com4}, {QStringLiteral("devices"), QJsonArray{sender({chain(0, 1)})}}},
    };
    // These go to single devices instead of a model, named "port|index". Different bytes per
    // device let the mirror walks show which device a value came from. In both walks 0x0200003A is
    // the first value and 0x02000087 the second.
    const QJsonArray blobs{
        AdapterTest::blob(QStringLiteral("COM3|0"), 0x0200003A, hex("11")),
        AdapterTest::blob(QStringLiteral("COM3|0"), 0x02000087, hex("22")),
        AdapterTest::blob(QStringLiteral("COM3|1"), 0x0200003A, hex("33")),
        AdapterTest::blob(QStringLiteral("COM3|1"), 0x02000087, hex("44")),
    };
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models},
                                     {QStringLiteral("ports"), ports},
                                     {QStringLiteral("blobs"), blobs}})
        .toJson();
}

// What the tests keep of a result. The result object is deleted inside the slot that receives it,
// so its values have to be copied out first.
struct Outcome
{
    // False by default, so an Outcome returned after a timeout fails the caller's check.
    bool ok = false;
    bool isWrite = false;
    // The indices of the flags that are set, in rising order. Expected lists with several flags
    // have to be written in that order too.
    QList<int> flags;
};

// Gives a new record that the caller has to delete or put into m_owned. The model 0x0101 matches
// the rig's sending cards and the capability that start() loads.
DeviceBaseInfo* makeDevice(const QString& port, int index, int online = 1)
{
    return new DeviceBaseInfo(0x0101, port, static_cast<signed char>(index), false, 4, 1, quint8(online));
}

// The device pointer is handed on and stays the caller's. Several cabinets may share one device,
// as the save tests do with m_device0.
CabinetInfo* makeCabinet(DeviceBaseInfo* device, int port, int connect)
{
    auto* cabinet = new CabinetInfo();
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(quint16(connect));
    return cabinet;
}

// Builds the register bytes a card should hold for these three gains, using the chip class itself.
// The returned array is a value and outlives the chip object, which is freed on return.
QByteArray gainImage(int chipType, int red, int green, int blue)
{
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(chipType)));
    chip->redGain = quint8(red);
    chip->greenGain = quint8(green);
    chip->blueGain = quint8(blue);
    chip->buildRegisterData();
    return chip->registerData;
}

// The test proxy with a switch that makes it refuse every request.
class RefusingProxy : public RigTestProxy
{
public:
    // Looked at on every request, so a test can set up its device list first, then switch refusal
    // on, and later off again.
    bool refuse = false;
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        // The refusal comes first, so a refused request never reaches the base class. That is why
        // the rig's log can be expected to stay empty.
        return !refuse && RigTestProxy::SendRequestReadData(package);
    }
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        return !refuse && RigTestProxy::SendRequestWriteData(package);
    }
};

} // namespace

Q_DECLARE_METATYPE(Writes)

class TestScreenSendCardOps : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, while cleanup() runs after each test function and after each row of a data table.
    void initTestCase();
    void cleanup();

    void notConnectedSendsNothing();
    void targetLists();

    void sendingCardSetters_data();
    void sendingCardSetters();
    void fixedDualLinkSource();
    void sendingCardWritesKeepTheCache();
    void setterDuringAnEdidChainWaitsForIt_data();
    void setterDuringAnEdidChainWaitsForIt();

    void receivingCardCommands_data();
    void receivingCardCommands();
    void selfTestMarks_data();
    void selfTestMarks();
    void gammaAndGainBuildOnACardRead();
    void portTargetChangesOnlyItsCache();
    void backupPartnerGetsTheSameValue();
    void commandDuringARunningSendIsRefused();

    void saveAndSyncControl();
    void scannerSaveCommandsToTheCardsGiven();
    void saveParametersToHardware();

    void mirrorReadWalk();
    void mirrorWriteWalk();
    void mirrorWalkFailures_data();
    void mirrorWalkFailures();
    void secondMirrorWalkIsRefused();
    void mirrorWalkWithALostReportEnds();

    void refusedSendsEndOnce();
    void gainConversions();

    void throughTheServerProgram();

private:
    DeviceDataAdapter* start(bool refresh = false);
    // Reads the simulated registers, not the adapter's cache. A check through it shows what
    // arrived on the card, and the cache is checked separately through the property records.
    QByteArray peek(const RigTarget& target, quint32 address, int length) const
    {
        return m_rig->rig()->peek(target, address, length);
    }
    QByteArray peekDevice(int device, quint32 address, int length) const
    {
        return peek(RigTarget::deviceSpace(Com3, device), address, length);
    }
    QByteArray peekCard(int device, int output, int card, quint32 address, int length) const
    {
        return peek(RigTarget::cardSpace(Com3, device, output, card), address, length);
    }
    // Returns log entries to exactly this start address, writes by default and reads with false. A
    // longer write that merely covers the address is not found.
    QList<RigLogEntry> requestsTo(quint32 address, bool writes = true) const;
    // Waits for the next result after `before` results; its outcome.
    Outcome nextResult(int before);
    void targetDevice0();

    AdapterTest::Environment m_env;
    QTemporaryDir m_capsDir;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    DeviceDataAdapter* m_adapter = nullptr;
    // The receiver for the tests' connections to the adapter. Deleting it ends them all, including
    // lambdas that hold references to local variables of a test.
    QObject* m_context = nullptr;
    // Results in order of arrival since start() returned. Nothing is taken out, so a result's
    // index also tells how many came before it.
    QList<Outcome> m_results;
    // The devices and cabinets the test hands over; deleted in cleanup().
    QList<QObject*> m_owned;
    // Also listed in m_owned, which is what deletes it; it must not be deleted on its own.
    DeviceBaseInfo* m_device0 = nullptr;
};

void TestScreenSendCardOps::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Timeouts are scaled down so that cases with a silent device end soon. Expected timeouts are
    // therefore written as LinkSettings::scaled(3000), not as 3000.
    AdapterTest::shortTimeouts();
    QVERIFY(m_capsDir.isValid());
    // The mirror data signal carries this map type, and Qt needs it registered by name to pass it
    // through a queued connection.
    qRegisterMetaType<MirrorMap>("MirrorMap");
}

void TestScreenSendCardOps::cleanup()
{
    // Goes first: slots of a finished test refer to its locals, and taking the rig down could
    // still cause a signal that would call them.
    delete m_context;
    m_context = nullptr;
    // The rig ends before the adapter instance is deleted below, and m_adapter is cleared because
    // it would otherwise point to that deleted instance.
    m_rig.reset();
    m_adapter = nullptr;
    m_results.clear();
    qDeleteAll(m_owned);
    m_owned.clear();
    m_device0 = nullptr;
    // The adapter is a singleton, so without this its targets, cache and backup pairs would carry
    // over into the next test. The call is also fine after a test that has already deleted the
    // instance.
    DeviceDataAdapter::deleteInstance();
}

// Builds the rig, a capability map and a connected adapter, and returns null when one of these
// fails, so callers wrap it in QVERIFY. With refresh the adapter also reads the cards and fills
// its property records; without it there is no cache to check.
DeviceDataAdapter* TestScreenSendCardOps::start(bool refresh)
{
    m_rig = std::make_unique<AdapterTest::InProcessRig>();
    QString error;
    if (!m_rig->load(rigText(), &error)) {
        qWarning() << "rig:" << error;
        return nullptr;
    }
    AdapterTest::CapabilityModel model;
    model.setInput = true;
    QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(m_capsDir.path(), {model});
    // Changed before attach(), since the adapter works on copies of the descriptions. A later
    // change takes effect only after setDeviceCapabilityMap is called again, as
    // fixedDualLinkSource does.
    if (DeviceCapability* cap = caps.value(0x0101)) {
        cap->m_dualDviInput->Number = 2;
        cap->m_inputProperty->Databit12 = true;
    }
    m_adapter = m_rig->attach(caps);
    if (!m_adapter)
        return nullptr;
    m_context = new QObject;
    // Collects each result the adapter reports. The receiver owns the object, so the slot deletes
    // it after copying.
    connect(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, m_context,
            [this](void*, ResultDataOfDevice* result) {
                Outcome o;
                o.ok = result->resultType() == ResultSuccess;
                o.isWrite = result->isWrite();
                for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                    if (result->operationFlags.at(i))
                        o.flags.append(i);
                }
                m_results.append(o);
                delete result;
            });
    // The call makes the adapter build its own device list from the rig; the copies it hands out
    // are not needed and are freed at once.
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    qDeleteAll(known);
    if (refresh) {
        bool done = false;
        connect(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, m_context,
                [&done](void*) { done = true; });
        m_adapter->updateAllDevice();
        // The refresh runs through the event loop, so its end has to be awaited here. Tests that
        // look up a property record right after start(true) depend on it.
        if (!QTest::qWaitFor([&done]() { return done; }, Bound)) {
            qWarning("the refresh run did not end");
            return nullptr;
        }
    }
    // Results and requests of the setup are dropped, so a test can count from zero: nextResult(0)
    // is the first result of its own.
    m_results.clear();
    m_rig->rig()->clearLog();
    m_device0 = makeDevice(Com3, 0);
    m_owned.append(m_device0);
    return m_adapter;
}

// Makes COM3 device 0 the single write target, with no port or cabinet targets. Card commands then
// go to all four cards behind it.
void TestScreenSendCardOps::targetDevice0()
{
    m_adapter->setListDeviceBase({m_device0}, {}, {});
}

QList<RigLogEntry> TestScreenSendCardOps::requestsTo(quint32 address, bool writes) const
{
    QList<RigLogEntry> out;
    for (const RigLogEntry& e : m_rig->rig()->log()) {
        if (e.request.isWrite() == writes && e.request.address == address)
            out.append(e);
    }
    return out;
}

// Pass the number of results already seen: 0 waits for the first, 1 for the second. It reads by
// index and removes nothing, so a result that has already arrived is returned without waiting.
// After a timeout the default Outcome reports failure.
Outcome TestScreenSendCardOps::nextResult(int before)
{
    if (!QTest::qWaitFor([&]() { return m_results.size() > before; }, Bound))
        return Outcome();
    return m_results.at(before);
}

// ---- preconditions ----------------------------------------------------------------

void TestScreenSendCardOps::notConnectedSendsNothing()
{
    // No proxy at all: nothing is connected.
    DeviceDataAdapter* bare = DeviceDataAdapter::getInstance();
    // The address is a valid one on purpose: the refusals below come from the missing connection,
    // not from a missing target.
    std::unique_ptr<DeviceBaseInfo> device(makeDevice(Com3, 0));
    bare->setListDeviceBase({device.get()}, {}, {});
    QVERIFY(!bare->setSourceType(true, 0x10));
    QVERIFY(!bare->setAudioControlMode(1));
    QVERIFY(!bare->setHue(0x10, 0, 5, 0));
    QVERIFY(!bare->SetDviOffsetX(3));
    QVERIFY(!bare->SendGlobalBrightness(10));
    QVERIFY(!bare->SendMappingCmd(true));
    QVERIFY(!bare->sendSaveFlashCommand(device.get()));
    QVERIFY(!bare->sendSyncControlInfo(device.get(), false, 0x80, 0x80));
    // The next part needs an adapter with a rig, and start() takes whatever instance exists.
    DeviceDataAdapter::deleteInstance();

    // Connected, but no receiving card read since start-up: gamma and gain
    // have nothing to build on.
    QVERIFY(start(false));
    targetDevice0();
    // start(false) reads the device list but no cards, so the adapter knows no chip and no card
    // values. gammaAndGainBuildOnACardRead shows the same calls being accepted after a refresh.
    QVERIFY(!m_adapter->SendGammaValue(22));
    QVERIFY(!m_adapter->SendGainValue(1, 2, 3));
    // A device without capability: the setters refuse, the offsets go.
    std::unique_ptr<DeviceBaseInfo> unknown(makeDevice(QStringLiteral("COM9"), 0));
    // The rig has no port COM9, so there is no capability to be found for this target.
    m_adapter->setListDeviceBase({unknown.get()}, {}, {});
    QVERIFY(!m_adapter->setAudioControlMode(1));
    QVERIFY(!m_adapter->setContrast(0x10, 5, 0, 0));
    QVERIFY(m_rig->settle());
    // Checked after settle(), so a request or result that was merely late would still be seen.
    QVERIFY(m_rig->rig()->log().isEmpty());
    QVERIFY(m_results.isEmpty());
}

void TestScreenSendCardOps::targetLists()
{
    // Works on a bare instance: the target lists need no rig and no connection.
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    std::unique_ptr<DeviceBaseInfo> online(makeDevice(Com3, 0));
    // The last argument of makeDevice marks it as offline. It is placed first in the list below,
    // so picking simply the first entry would give the wrong current device.
    std::unique_ptr<DeviceBaseInfo> offline(makeDevice(Com3, 1, 0));
    std::unique_ptr<PortInfo> port(new PortInfo(0x0101, Com3, 0, false, 4, 2));
    std::unique_ptr<CabinetInfo> cabinet(makeCabinet(online.get(), 1, 5));

    QCOMPARE(adapter->currentWriteDevice().portName, QString());
    adapter->setListDeviceBase({offline.get(), online.get()}, {port.get()}, {cabinet.get()});
    // The adapter keeps copies: the caller's records may go.
    online->setDeviceID(7);
    // The cabinet is freed and the device renumbered to 7 before the addresses are built, which
    // must still show index 0 and the cabinet's 1 and 5.
    cabinet.reset();
    const QList<DeviceBase> addresses = adapter->buildWriteDeviceList();
    QCOMPARE(addresses.size(), 3);
    // Sender, port and scanner index per target. 0xFF means every output and 0xFFFF every card:
    // the device entry leaves both open, the port entry fixes output 2, and the cabinet entry
    // names output 1, card 5. The offline device adds no entry.
    const QList<QList<int>> expected{{0, 0xFF, 0xFFFF}, {0, 2, 0xFFFF}, {0, 1, 5}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(addresses.at(i).portName, Com3);
        QCOMPARE(QList<int>({addresses.at(i).senderIndex, addresses.at(i).portIndex, addresses.at(i).scannerIndex}),
                 expected.at(i));
    }
    const DeviceBase current = adapter->currentWriteDevice();
    QCOMPARE(current.portName, Com3);
    // The current device is the first address of the list above, the online one and not the
    // offline one given before it.
    QCOMPARE(QList<int>({current.senderIndex, current.portIndex, current.scannerIndex}), QList<int>({0, 0xFF, 0xFFFF}));

    // Only offline devices: no address at all.
    adapter->setListDeviceBase({offline.get()}, {}, {});
    QVERIFY(adapter->buildWriteDeviceList().isEmpty());

    BackInfo pair;
    pair.GUID = QStringLiteral("{guid}");
    pair.MSTComName = Com3;
    pair.MSTPort = 1;
    pair.SLVComName = Com4;
    pair.SLVDevice = 2;
    adapter->setSysBackInfoList({&pair});
    const QList<BackInfo> pairs = adapter->getSysBackInfoList();
    QCOMPARE(pairs.size(), 1);
    // The copy carries the two addresses but not the GUID, so a caller cannot find a pair again by
    // it.
    QVERIFY(pairs.first().GUID.isEmpty());
    QCOMPARE(pairs.first().MSTComName, Com3);
    QCOMPARE(int(pairs.first().MSTPort), 1);
    QCOMPARE(pairs.first().SLVComName, Com4);
    QCOMPARE(int(pairs.first().SLVDevice), 2);
    adapter->setSysBackInfoList({});
    DeviceDataAdapter::deleteInstance();
}

// ---- sending-card setters ---------------------------------------------------------

void TestScreenSendCardOps::sendingCardSetters_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Writes>("writes");
    // The single flag the result should have. For -1 the test waits for the write in the rig's
    // log, as no result will come.
    QTest::addColumn<int>("flag"); // -1: the write reports nothing

    using F = ResultOperationFlags;
    // The two bytes FF FF stand for automatic selection, and the input code 0xA0 of the call
    // becomes 20 in the source register.
    QTest::newRow("automatic source, HDMI")
        << "sourceAuto" << Writes{{0x02000022, hex("FF")}, {0x02000023, hex("FF")}, {0x020001A5, hex("20")}}
        << int(F::SourceTypeSetIndex);
    // Fixed selection writes 5A 5F in place of FF FF, and the call's code 0x90 becomes 30 in the
    // source register. The caller's source codes and the register's bytes are thus two different
    // numberings.
    QTest::newRow("fixed source, DP")
        << "sourceDp" << Writes{{0x02000022, hex("5A")}, {0x02000023, hex("5F")}, {0x020001A5, hex("30")}}
        << int(F::SourceTypeSetIndex);
    QTest::newRow("external audio") << "audio" << Writes{{0x0200000B, hex("01")}} << int(F::AudioControlSetIndex);
    // 1920 x 1080: timing bytes 56 (0x80), 58 (high nibble 7), 59 (0x38), 61 (high nibble 4).
    QTest::newRow("EDID of DVI, 12 bits")
        << "edid"
        << Writes{{0x020001A5, hex("10")}, {0x08000038, hex("80")}, {0x0800003B, hex("38")}, {0x03100109, hex("78")}}
        << int(F::EdidWrittenIndex);
    // Each rectangle is written as width, height, x, y in 16-bit little-endian. The crop from (10,
    // 20) to (109, 219) includes both corners, so it is 100 x 200: 6400 C800 0A00 1400. The window
    // is 100 x 50 at (5, 6): 6400 3200 0500 0600.
    QTest::newRow("scaling with crop and window")
        << "intercept"
        << Writes{{0x02200000, hex("01")}, {0x02200005, hex("6400C8000A001400")}, {0x0220000D, hex("6400320005000600")}}
        << int(F::ScalingWrittenIndex);
    QTest::newRow("scaling off") << "interceptOff" << Writes{{0x02200000, hex("00")}} << int(F::ScalingWrittenIndex);
    // The contrast, hue and saturation rows pass the same three values 55, -20 and 9. Each expects
    // its own one at its own address: 55 is 0x37.
    QTest::newRow("contrast") << "contrast" << Writes{{0x13050002, hex("37")}} << int(F::ContrastSetIndex);
    // A signed 16-bit value, low byte first: -20 is 0xFFEC, stored as EC FF.
    QTest::newRow("hue") << "hue" << Writes{{0x13050005, hex("ECFF")}} << int(F::HueSetIndex);
    QTest::newRow("saturation") << "saturation" << Writes{{0x13050004, hex("09")}} << int(F::SaturationSetIndex);
    // 300 is 0x012C, stored low byte first as 2C 01.
    QTest::newRow("DVI offset X") << "offsetX" << Writes{{0x02000028, hex("2C01")}} << int(F::DviOffsetXWrittenIndex);
    // Negative offsets are allowed: -2 is 0xFFFE, stored as FE FF.
    QTest::newRow("DVI offset Y") << "offsetY" << Writes{{0x0200002A, hex("FEFF")}} << int(F::DviOffsetYWrittenIndex);
    QTest::newRow("video screen offset") << "screenOffset" << Writes{{0x02200001, hex("05000600")}} << -1;
}

void TestScreenSendCardOps::sendingCardSetters()
{
    QFETCH(QString, operation);
    QFETCH(Writes, writes);
    QFETCH(int, flag);
    QVERIFY(start());
    targetDevice0();

    // The table rows carry only a name, because a lambda on the running adapter cannot be stored
    // before start(). A name missing here gives an empty std::function, and calling that throws,
    // so a new row needs an entry in this map too.
    const QMap<QString, std::function<bool()>> operations{
        {QStringLiteral("sourceAuto"), [&] { return m_adapter->setSourceType(false, 0xA0); }},
        {QStringLiteral("sourceDp"), [&] { return m_adapter->setSourceType(true, 0x90); }},
        {QStringLiteral("audio"), [&] { return m_adapter->setAudioControlMode(1); }},
        {QStringLiteral("edid"), [&] { return m_adapter->setEDID(0x10, format12Bit(1920, 1080, 60)); }},
        {QStringLiteral("intercept"),
         [&] {
             // The QRect constructor with two points takes the second as the inner bottom right
             // corner, which is why 109 and 219 give a size of 100 x 200.
             return m_adapter->setIntercept(0x10, true, false, QRect(QPoint(10, 20), QPoint(109, 219)),
                                            QRect(QPoint(5, 6), QPoint(104, 55)));
         }},
        {QStringLiteral("interceptOff"), [&] { return m_adapter->setIntercept(0x10, false, true, QRect(), QRect()); }},
        {QStringLiteral("contrast"), [&] { return m_adapter->setContrast(0x10, 55, -20, 9); }},
        {QStringLiteral("hue"), [&] { return m_adapter->setHue(0x10, 55, -20, 9); }},
        {QStringLiteral("saturation"), [&] { return m_adapter->setSaturation(0x10, 55, -20, 9); }},
        {QStringLiteral("offsetX"), [&] { return m_adapter->SetDviOffsetX(300); }},
        {QStringLiteral("offsetY"), [&] { return m_adapter->SetDviOffsetY(-2); }},
        {QStringLiteral("screenOffset"), [&] { return m_adapter->setVideoScreenOffset(m_device0, 5, 6); }},
    };
    QVERIFY(operations.value(operation)());

    if (flag >= 0) {
        const Outcome result = nextResult(0);
        QVERIFY(result.ok);
        QVERIFY(result.isWrite);
        QCOMPARE(result.flags, QList<int>({flag}));
    } else {
        // The write reports nothing, so its arrival in the log is the one sign that it is done.
        QVERIFY(QTest::qWaitFor([&] { return !requestsTo(writes.first().first).isEmpty(); }, Bound));
        QVERIFY(m_rig->settle());
        QVERIFY(m_results.isEmpty());
    }
    for (const auto& write : writes)
        QCOMPARE(peekDevice(0, write.first, write.second.size()).toHex(), write.second.toHex());
    // Only the first online target is written to.
    for (const RigLogEntry& e : m_rig->rig()->log())
        QVERIFY(!e.request.isWrite() || (e.request.portName == Com3 && e.request.desAddr == 0));
    // Only one report per setter.
    QVERIFY(m_rig->settle());
    // After settle(), so a second report that came late would be counted as well.
    QCOMPARE(m_results.size(), flag >= 0 ? 1 : 0);
}

void TestScreenSendCardOps::fixedDualLinkSource()
{
    // Two dual-link DVI inputs and a card in mosaic mode: the source byte of
    // the dual link input (0x50) selects its two inputs one after the other.
    QVERIFY(start());
    targetDevice0();
    // Puts the card into mosaic mode directly in the rig. The setter has to find this by reading
    // the register, so it must be in place before the call.
    QVERIFY(m_rig->rig()->poke(RigTarget::deviceSpace(Com3, 0), 0x020001A6, hex("A8")));
    QVERIFY(m_adapter->setSourceType(true, 0x50));
    const Outcome result = nextResult(0);
    QVERIFY(result.ok);
    QCOMPARE(result.flags, QList<int>({ResultOperationFlags::SourceTypeSetIndex}));
    // 5A marks the fixed source, and 61 stands where an ordinary fixed DP source has 5F.
    QCOMPARE(peekDevice(0, 0x02000022, 2).toHex(), QByteArray("5a61"));
    // The dual-link mark makes the accessor read the mode first.
    QCOMPARE(requestsTo(0x020001A6, false).size(), 1);
    // The register holds just the last value in the end, so the order of the two selections can be
    // seen only in the log.
    QStringList selected;
    for (const RigLogEntry& e : requestsTo(0x020001A5))
        selected << QString::fromLatin1(e.request.data.toHex());
    QCOMPARE(selected, QStringList({QStringLiteral("51"), QStringLiteral("52")}));

    // Without the dual-link inputs the same code selects its input directly.
    cleanup();
    // The rig, adapter and results start afresh after cleanup(), and start() sets the input count
    // to 2 again, so it has to be changed once more below.
    QVERIFY(start());
    targetDevice0();
    QMap<int, DeviceCapability*> caps = DeviceCapabilityCollection::getInstance()->getDeviceCapMap();
    caps.value(0x0101)->m_dualDviInput->Number = 1;
    // The adapter holds copies of the descriptions, so the changed count reaches it only when the
    // map is handed over again.
    m_adapter->setDeviceCapabilityMap(caps);
    QVERIFY(m_adapter->setSourceType(true, 0x50));
    QVERIFY(nextResult(0).ok);
    // With one dual-link input there is nothing to choose between, so the mode register is not
    // read at all.
    QVERIFY(requestsTo(0x020001A6, false).isEmpty());
    QCOMPARE(peekDevice(0, 0x020001A5, 1).toHex(), QByteArray("50"));
}

void TestScreenSendCardOps::sendingCardWritesKeepTheCache()
{
    QVERIFY(start(true));
    targetDevice0();
    // This is the adapter's own record, not a copy. It can be read again after each write and then
    // shows the new values.
    DevicePropertyData* record = m_adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(record);

    // A fixed DP source becomes the current source, as a source code.
    QVERIFY(m_adapter->setSourceType(true, 0x90));
    QVERIFY(nextResult(0).ok);
    // The cache holds the caller's code 0x90, although the register on the card holds 30 for the
    // same source.
    QCOMPARE(record->getSourceParam().getCurrentVideoSource(), 0x90);
    QCOMPARE(record->getSourceParam().getFixedSource(), 1);
    // Its format comes from the EDID the write read back (bit depth 5 for a new entry).
    const SourceFormatParam read = record->getSourceParam().getSourceParam(0x90).getFormat();
    QCOMPARE(QList<int>({read.getWidth(), read.getHeight(), read.getRefreshRate(), read.getBitDepth()}),
             QList<int>({1920, 1080, 60, 5}));

    // The setters take the source code first, and the cache entry of that source is the one that
    // changes.
    QVERIFY(m_adapter->setContrast(0x90, 42, 0, 0));
    QVERIFY(nextResult(1).ok);
    QCOMPARE(record->getSourceParam().getSourceParam(0x90).getContrast(), 42);

    QVERIFY(m_adapter->setIntercept(0x90, true, true, QRect(QPoint(10, 20), QPoint(109, 219)),
                                    QRect(QPoint(0, 0), QPoint(99, 49))));
    QVERIFY(nextResult(2).ok);
    const VideoSourceParam dp = record->getSourceParam().getSourceParam(0x90);
    // The scaling switch, the full-screen flag and both rectangles of one call have to arrive
    // together in the same cache entry.
    QVERIFY(dp.isScalingOn());
    QVERIFY(dp.isAutoFullScreen());
    QCOMPARE(dp.getInputCrop(), QRect(QPoint(10, 20), QPoint(109, 219)));
    QCOMPARE(dp.getOutputWindow(), QRect(QPoint(0, 0), QPoint(99, 49)));

    QVERIFY(m_adapter->SetDviOffsetY(-7));
    QVERIFY(nextResult(3).ok);
    QCOMPARE(int(record->getSourceParam().getDviOffsetY()), -7);

    // A written EDID: the format as sent, its parts laid out two by two.
    QVERIFY(m_adapter->setEDID(0x90, format12Bit(1280, 720, 50)));
    const Outcome edid = nextResult(4);
    QVERIFY(edid.ok);
    QCOMPARE(edid.flags, QList<int>({ResultOperationFlags::EdidWrittenIndex}));
    // Here the bit depth is 0x78, the value written to the card, whereas the format read back from
    // the EDID above had 5.
    const SourceFormatParam written = record->getSourceParam().getSourceParam(0x90).getFormat();
    QCOMPARE(QList<int>({written.getWidth(), written.getHeight(), written.getRefreshRate(), written.getBitDepth(),
                         written.getSplitMode()}),
             QList<int>({1280, 720, 50, 0x78, 0}));
    // Each part has the full 1280 x 720 size, and the four are offset by one width or one height:
    // left and right in the first row, then left and right in the second.
    QCOMPARE(written.getSplitRegions(),
             QList<QRect>({QRect(0, 0, 1280, 720), QRect(1280, 0, 1280, 720), QRect(0, 720, 1280, 720),
                           QRect(1280, 720, 1280, 720)}));
    // The new format replaces just the format of the entry; the contrast set earlier is still
    // there.
    QCOMPARE(record->getSourceParam().getSourceParam(0x90).getContrast(), 42);

    // A failed write leaves the cache as it was.
    QVERIFY(m_rig->rig()->armFault(QJsonDocument::fromJson(R"({"select":{"addr":"0x13050002"},"reply":{"ack":4}})")
                                       .object())
            > 0);
    QVERIFY(m_adapter->setContrast(0x90, 99, 0, 0));
    // The setter itself returned true, because the request was sent. The refusal by the card comes
    // later, as a failed result.
    const Outcome failed = nextResult(5);
    QVERIFY(!failed.ok);
    QCOMPARE(record->getSourceParam().getSourceParam(0x90).getContrast(), 42);
}

void TestScreenSendCardOps::setterDuringAnEdidChainWaitsForIt_data()
{
    QTest::addColumn<int>("secondDevice");
    QTest::newRow("same card") << 0;
    QTest::newRow("another card") << 1;
}

void TestScreenSendCardOps::setterDuringAnEdidChainWaitsForIt()
{
    QFETCH(int, secondDevice);
    QVERIFY(start());
    targetDevice0();
    DeviceBaseInfo* other = makeDevice(Com3, 1);
    m_owned.append(other);
    // Taken from the device that the audio setter does not address: device 1 in the first row,
    // device 0 in the second. It must be unchanged at the end.
    const QByteArray audioBefore = peekDevice(secondDevice == 0 ? 1 : 0, 0x0200000B, 1);

    // 1280 x 720: timing bytes 56 (0x00), 58 (high nibble 5), 59 (0xD0), 61 (high nibble 2).
    QVERIFY(m_adapter->setEDID(0x10, format12Bit(1280, 720, 60)));
    // A second setter while the EDID chain still reads and writes.
    if (secondDevice != 0)
        m_adapter->setListDeviceBase({other}, {}, {});
    // Accepted at once although the EDID chain is still running. The setter has to wait its turn
    // without losing its target or its value, and without changing those of the chain.
    QVERIFY(m_adapter->setAudioControlMode(1));

    // The results come in the order of the calls, so index 0 has to be the EDID and index 1 the
    // audio setter, whichever device the second one addresses.
    const Outcome edid = nextResult(0);
    const Outcome audio = nextResult(1);
    QVERIFY(edid.ok);
    QCOMPARE(edid.flags, QList<int>({ResultOperationFlags::EdidWrittenIndex}));
    QVERIFY(audio.ok);
    QCOMPARE(audio.flags, QList<int>({ResultOperationFlags::AudioControlSetIndex}));
    // The chain kept its card and its format.
    const QList<RigLogEntry> edidWrites = requestsTo(0x08000000);
    QCOMPARE(edidWrites.size(), 1);
    // In the second row the target list was replaced while the chain was running, yet the chain's
    // write still goes to device 0.
    QCOMPARE(int(edidWrites.first().request.desAddr), 0);
    const QByteArray written = edidWrites.first().request.data;
    // 1280 is 0x500, low byte 00 and high nibble 5; 720 is 0x2D0, low byte D0 and high nibble 2.
    // These differ from the factory EDID's 1920 x 1080, so they prove that the new format was
    // used.
    QCOMPARE(quint8(written.at(56)), 0x00);
    QCOMPARE(quint8(written.at(58)) >> 4, 5);
    QCOMPARE(quint8(written.at(59)), 0xD0);
    QCOMPARE(quint8(written.at(61)) >> 4, 2);
    QCOMPARE(peekDevice(0, 0x020001A5, 1).toHex(), QByteArray("10"));
    QCOMPARE(peekDevice(0, 0x03100109, 1).toHex(), QByteArray("78"));
    // The second setter went to its own card, after the chain.
    QCOMPARE(peekDevice(secondDevice, 0x0200000B, 1).toHex(), QByteArray("01"));
    QCOMPARE(peekDevice(secondDevice == 0 ? 1 : 0, 0x0200000B, 1), audioBefore);
    QCOMPARE(requestsTo(0x0200000B).size(), 1);
    // In the rig's order: the audio write only after the chain's last write.
    int edidAt = -1;
    // Both positions start at -1 and keep the last match, so a missing write fails the check after
    // the loop instead of passing by chance.
    int audioAt = -1;
    const QVector<RigLogEntry> log = m_rig->rig()->log();
    for (int i = 0; i < log.size(); ++i) {
        if (log.at(i).request.isWrite() && log.at(i).request.address == 0x08000000)
            edidAt = i;
        if (log.at(i).request.isWrite() && log.at(i).request.address == 0x0200000B)
            audioAt = i;
    }
    QVERIFY(edidAt >= 0 && audioAt > edidAt);
    QVERIFY(m_rig->settle());
    // One result per setter, with no extra report from the chain's intermediate steps.
    QCOMPARE(m_results.size(), 2);
}

// ---- receiving-card commands ------------------------------------------------------

void TestScreenSendCardOps::receivingCardCommands_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<uint>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("flags");

    using F = ResultOperationFlags;
    // Brightness uses four neighbouring registers: global at ...01, then red, green and blue. The
    // three colour rows check that a single colour goes to its own register and reports its own
    // flag.
    QTest::newRow("global brightness") << "global" << 0x02000001u << hex("77") << QList<int>({F::GlobalBrightnessWrittenIndex});
    QTest::newRow("red brightness") << "red" << 0x02000002u << hex("10") << QList<int>({F::RedBrightnessWrittenIndex});
    QTest::newRow("green brightness") << "green" << 0x02000003u << hex("20") << QList<int>({F::GreenBrightnessWrittenIndex});
    QTest::newRow("blue brightness") << "blue" << 0x02000004u << hex("30") << QList<int>({F::BlueBrightnessWrittenIndex});
    // One write of three bytes from the red register on covers red, green and blue, and its single
    // result carries all three flags.
    QTest::newRow("all three brightnesses")
        << "all" << 0x02000002u << hex("404040")
        << QList<int>({F::RedBrightnessWrittenIndex, F::GreenBrightnessWrittenIndex, F::BlueBrightnessWrittenIndex});
    // Red 10, green 20, blue 30, then 10 again: the fourth byte repeats the red value and has a
    // flag of its own.
    QTest::newRow("colour temperature")
        << "colourTemp" << 0x02000002u << hex("10203010")
        << QList<int>({F::ColorTempRedWrittenIndex, F::ColorTempVRedWrittenIndex, F::ColorTempGreenWrittenIndex,
                       F::ColorTempBlueWrittenIndex});
    QTest::newRow("mapping on") << "mapping" << 0x01000088u << hex("05") << QList<int>({F::MappingWrittenIndex});
    QTest::newRow("18-bit mode") << "bitMode" << 0x0200019Cu << hex("05") << QList<int>({F::BitModeWrittenIndex});
    // Level 2: first level 144, strength -8.
    QTest::newRow("picture quality") << "crisp" << 0x0200019Du << hex("059088") << QList<int>({F::CrispViewWrittenIndex});
}

void TestScreenSendCardOps::receivingCardCommands()
{
    QFETCH(QString, operation);
    QFETCH(uint, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, flags);
    QVERIFY(start());
    targetDevice0();

    // The names match the table's operation column. A row without an entry here would call an
    // empty std::function, which throws.
    const QMap<QString, std::function<bool()>> operations{
        {QStringLiteral("global"), [&] { return m_adapter->SendGlobalBrightness(0x77); }},
        {QStringLiteral("red"), [&] { return m_adapter->SendRBrightness(0x10); }},
        {QStringLiteral("green"), [&] { return m_adapter->SendGBrightness(0x20); }},
        {QStringLiteral("blue"), [&] { return m_adapter->SendBBrightness(0x30); }},
        {QStringLiteral("all"), [&] { return m_adapter->SendALLBrightness(0x40); }},
        {QStringLiteral("colourTemp"), [&] { return m_adapter->sendColorTempValue(6500, 0x10, 0x20, 0x30); }},
        {QStringLiteral("mapping"), [&] { return m_adapter->SendMappingCmd(true); }},
        {QStringLiteral("bitMode"), [&] { return m_adapter->SendenableBitCmd(1); }},
        {QStringLiteral("crisp"), [&] { return m_adapter->SendBitCrispViewCmd(1, 2); }},
    };
    QVERIFY(operations.value(operation)());
    const Outcome result = nextResult(0);
    QVERIFY(result.ok);
    QVERIFY(result.isWrite);
    QCOMPARE(result.flags, flags);
    // The device target reaches every card behind it, and no other device.
    for (int output = 0; output < 2; ++output) {
        // One command addressed to the device has to reach both cards on both of its outputs, so
        // all four are read.
        for (int card = 0; card < 2; ++card)
            QCOMPARE(peekCard(0, output, card, address, bytes.size()).toHex(), bytes.toHex());
    }
    // Device 1 on the same port has a card too, but it is not a target and must not hold the new
    // bytes.
    QVERIFY(peekCard(1, 0, 0, address, bytes.size()) != bytes);
    QVERIFY(m_rig->settle());
    QCOMPARE(m_results.size(), 1);
}

void TestScreenSendCardOps::selfTestMarks_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QByteArray>("bytes"); // second, pattern, third as the card holds them

    // With a pattern given, all three bytes are written, and the unused marks become 00.
    QTest::newRow("pattern 5") << 5 << 0 << 0 << hex("000500");
    // With pattern 0 and one mark set, that mark is the one byte written. The EE bytes are the
    // filling from before and show what was left alone.
    QTest::newRow("second alone") << 0 << 255 << 0 << hex("FFEEEE");
    QTest::newRow("third alone") << 0 << 0 << 255 << hex("EEEEFF");
    // Two marks lie on either side of the pattern byte, and that byte keeps its EE: the marks are
    // written without rewriting what is between them.
    QTest::newRow("second and third") << 0 << 255 << 255 << hex("FFEEFF");
}

void TestScreenSendCardOps::selfTestMarks()
{
    QFETCH(int, pattern);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(QByteArray, bytes);
    QVERIFY(start());
    targetDevice0();
    // Fills the three registers of all four cards with a value no row uses, so an untouched byte
    // can be told from one written as 00.
    for (int output = 0; output < 2; ++output) {
        for (int card = 0; card < 2; ++card)
            QVERIFY(m_rig->rig()->poke(RigTarget::cardSpace(Com3, 0, output, card), 0x02000100, hex("EEEEEE")));
    }
    QVERIFY(m_adapter->SendSelfTestCmd(pattern, second, third));
    const Outcome result = nextResult(0);
    QVERIFY(result.ok);
    QCOMPARE(result.flags, QList<int>({ResultOperationFlags::SelfTestWrittenIndex}));
    QCOMPARE(peekCard(0, 1, 1, 0x02000100, 3).toHex(), bytes.toHex());
}

void TestScreenSendCardOps::gammaAndGainBuildOnACardRead()
{
    QVERIFY(start(true));
    targetDevice0();
    // Accepted here because the refresh has read the cards. 22 is 0x16, the byte expected on the
    // cards below.
    QVERIFY(m_adapter->SendGammaValue(22));
    Outcome result = nextResult(0);
    QVERIFY(result.ok);
    QCOMPARE(result.flags, QList<int>({ResultOperationFlags::GammaWrittenIndex}));
    QCOMPARE(peekCard(0, 0, 0, 0x02000000, 1).toHex(), QByteArray("16"));
    QCOMPARE(peekCard(0, 1, 1, 0x02000000, 1).toHex(), QByteArray("16"));

    // The gain image of the chip the cards reported.
    QVERIFY(m_adapter->SendGainValue(0x40, 90, 250));
    result = nextResult(1);
    QVERIFY(result.ok);
    QCOMPARE(result.flags, QList<int>({ResultOperationFlags::GainWrittenIndex}));
    // The expected image is built for the chip type the rig's cards hold, so the comparison fails
    // if the adapter picks another chip's layout.
    const QByteArray image = gainImage(GainChip, 0x40, 90, 250);
    QCOMPARE(peekCard(0, 1, 0, 0x01000019, image.size()).toHex(), image.toHex());

    // Both land in the cache of every card of the target.
    DevicePropertyData* record = m_adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(record);
    // Two outputs with two cards each. The count makes sure that the loop below does not pass on
    // an empty map.
    QCOMPARE(record->getScanBoardParams().size(), 4);
    for (const ScanBoardParam& card : record->getScanBoardParams()) {
        QCOMPARE(int(card.getGamma()), 22);
        QCOMPARE(QList<int>({card.getRedGain(), card.getGreenGain(), card.getBlueGain()}), QList<int>({0x40, 90, 250}));
    }
}

void TestScreenSendCardOps::portTargetChangesOnlyItsCache()
{
    QVERIFY(start(true));
    DevicePropertyData* record = m_adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(record);
    // Card keys are output and position, so "1-0" is the first card on output 1. These starting
    // values come from the rig's card registers and are compared again after the write.
    QCOMPARE(record->getScanBoardParam(QStringLiteral("1-0")).getCalibrationState(), 1);
    QCOMPARE(int(record->getScanBoardParam(QStringLiteral("1-0")).getColorSwitch()), 1);

    std::unique_ptr<PortInfo> port(new PortInfo(0x0101, Com3, 0, false, 4, 1));
    // With the device list empty, the port is the one target; its last constructor argument
    // selects output 1.
    m_adapter->setListDeviceBase({}, {port.get()}, {});
    QVERIFY(m_adapter->SendGlobalBrightness(0x55));
    QVERIFY(nextResult(0).ok);
    QCOMPARE(peekCard(0, 1, 1, 0x02000001, 1).toHex(), QByteArray("55"));
    // The cards on output 0 belong to the same sending device but lie outside the target.
    QVERIFY(peekCard(0, 0, 0, 0x02000001, 1) != hex("55"));
    for (const QString& key : {QStringLiteral("1-0"), QStringLiteral("1-1")}) {
        const ScanBoardParam card = record->getScanBoardParam(key);
        QCOMPARE(int(card.getGlobalBrightness()), 0x55);
        // A brightness write does not touch calibration or the colour switch.
        QCOMPARE(card.getCalibrationState(), 1);
        QCOMPARE(int(card.getColorSwitch()), 1);
    }
    // The same limit holds for the cache: entries of output 0 keep their old brightness.
    for (const QString& key : {QStringLiteral("0-0"), QStringLiteral("0-1")})
        QVERIFY(int(record->getScanBoardParam(key).getGlobalBrightness()) != 0x55);

    // All three colours together land as all three.
    QVERIFY(m_adapter->SendALLBrightness(0x21));
    QVERIFY(nextResult(1).ok);
    // Fetched again after the second write: getScanBoardParam is read into a value here, so a copy
    // taken earlier would still show the old colours.
    const ScanBoardParam card = record->getScanBoardParam(QStringLiteral("1-1"));
    QCOMPARE(QList<int>({card.getRedBrightness(), card.getGreenBrightness(), card.getBlueBrightness()}),
             QList<int>({0x21, 0x21, 0x21}));

    // A cabinet target: only its own entry; the cache-only updates change
    // nothing on the cards.
    std::unique_ptr<CabinetInfo> cabinet(makeCabinet(m_device0, 0, 1));
    m_adapter->setListDeviceBase({}, {}, {cabinet.get()});
    // Cleared so that the final check covers just the two cache updates that follow.
    m_rig->rig()->clearLog();
    // The target is output 0, card 1, so entry "0-1" changes while its neighbour "0-0" keeps state
    // 1.
    QVERIFY(m_adapter->updateCorrectionState(0));
    QCOMPARE(record->getScanBoardParam(QStringLiteral("0-1")).getCalibrationState(), 0);
    QCOMPARE(record->getScanBoardParam(QStringLiteral("0-0")).getCalibrationState(), 1);
    QVERIFY(m_adapter->updateColorSwitchState(0));
    QCOMPARE(int(record->getScanBoardParam(QStringLiteral("0-1")).getColorSwitch()), 0);
    QCOMPARE(int(record->getScanBoardParam(QStringLiteral("1-1")).getColorSwitch()), 1);
    QVERIFY(m_rig->rig()->log().isEmpty());
}

void TestScreenSendCardOps::backupPartnerGetsTheSameValue()
{
    QVERIFY(start());
    // Output 0 of COM3 device 0 is the main side and output 0 of device 1 its backup partner. Both
    // are on one port here, so the device index is what tells them apart.
    BackInfo pair;
    pair.MSTComName = Com3;
    pair.MSTDevice = 0;
    pair.MSTPort = 0;
    pair.SLVComName = Com3;
    pair.SLVDevice = 1;
    pair.SLVPort = 0;
    m_adapter->setSysBackInfoList({&pair});
    std::unique_ptr<PortInfo> port(new PortInfo(0x0101, Com3, 0, false, 4, 0));
    // Only the main side is a target. The partner has to be added by the adapter from the pair
    // list.
    m_adapter->setListDeviceBase({}, {port.get()}, {});
    QVERIFY(m_adapter->SendGlobalBrightness(0x42));
    QVERIFY(nextResult(0).ok);
    // Both sides are checked after a single result, so the result must not come before the partner
    // has its value too.
    QCOMPARE(peekCard(0, 0, 1, 0x02000001, 1).toHex(), QByteArray("42"));
    QCOMPARE(peekCard(1, 0, 0, 0x02000001, 1).toHex(), QByteArray("42"));
    // Output 1 of the main device is in neither half of the pair and stays as it was.
    QVERIFY(peekCard(0, 1, 0, 0x02000001, 1) != hex("42"));
    m_adapter->setSysBackInfoList({});
}

void TestScreenSendCardOps::commandDuringARunningSendIsRefused()
{
    // A command issued from a slot while a send waits for its replies.
    QVERIFY(start(true));
    targetDevice0();
    // Starts as true, so the false expected below also proves that the timer's slot ran.
    bool second = true;
    // A timer of 0 ms fires when the event loop next runs, which is while the global brightness
    // send waits for its replies. The red command is therefore issued in the middle of that send.
    QTimer::singleShot(0, m_context, [&] { second = m_adapter->SendRBrightness(0x66); });
    QVERIFY(m_adapter->SendGlobalBrightness(0x31));
    QVERIFY(nextResult(0).ok);
    QVERIFY(m_rig->settle());
    QVERIFY(!second);
    // The refused command reports nothing; its return value is the one sign of the refusal.
    QCOMPARE(m_results.size(), 1);
    QVERIFY(peekCard(0, 0, 0, 0x02000002, 1) != hex("66"));
    // The running send's result updated the cache with its own values.
    DevicePropertyData* record = m_adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(record);
    QCOMPARE(int(record->getScanBoardParam(QStringLiteral("0-0")).getGlobalBrightness()), 0x31);
    // The refused red value must not slip into the cache together with the result of the running
    // send.
    QVERIFY(int(record->getScanBoardParam(QStringLiteral("0-0")).getRedBrightness()) != 0x66);
}

// ---- saving ---------------------------------------------------------------------

void TestScreenSendCardOps::saveAndSyncControl()
{
    QVERIFY(start());
    QVERIFY(m_adapter->sendSyncControlInfo(m_device0, false, 0x80, 0x80));
    // This write gives no result signal, so the rig's log is what the test waits on.
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(0x020000D4).isEmpty(); }, Bound));
    // The switch byte 00, then both values as 16-bit little-endian: 0x80 becomes 80 00 twice. The
    // second call gives 01, 12 00 and 34 00 in the same way.
    QCOMPARE(peekDevice(0, 0x020000D4, 5).toHex(), QByteArray("0080008000"));
    const RigLogEntry sync = requestsTo(0x020000D4).first();
    QCOMPARE(sync.request.tag, QStringLiteral("WriteSyncControlInfo"));
    QCOMPARE(sync.request.timeoutMs, LinkSettings::scaled(3000));

    QVERIFY(m_adapter->sendSyncControlInfo(m_device0, true, 0x12, 0x34));
    // The log still holds the first write, so the second one is there when the count reaches two.
    QVERIFY(QTest::qWaitFor([&] { return requestsTo(0x020000D4).size() == 2; }, Bound));
    QCOMPARE(peekDevice(0, 0x020000D4, 5).toHex(), QByteArray("0112003400"));

    QVERIFY(m_adapter->sendSaveFlashCommand(m_device0));
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(0x01000001).isEmpty(); }, Bound));
    const RigLogEntry save = requestsTo(0x01000001).first();
    QCOMPARE(save.request.data.toHex(), QByteArray("00"));
    QCOMPARE(save.request.tag, QStringLiteral("writeSaveSendCardsParameters"));
    QCOMPARE(save.request.timeoutMs, LinkSettings::scaled(3000));
    QCOMPARE(int(save.request.desAddr), 0);

    // A null device is refused with false. The unchanged request counts after settle() show that
    // nothing was sent for it.
    QVERIFY(!m_adapter->sendSaveFlashCommand(nullptr));
    QVERIFY(!m_adapter->sendSyncControlInfo(nullptr, false, 0x80, 0x80));
    QVERIFY(m_rig->settle());
    QCOMPARE(requestsTo(0x01000001).size(), 1);
    QCOMPARE(requestsTo(0x020000D4).size(), 2);
    // These report nothing of their own.
    QVERIFY(m_results.isEmpty());
}

void TestScreenSendCardOps::scannerSaveCommandsToTheCardsGiven()
{
    QVERIFY(start());
    // Counts completions over the whole test and is not reset, so the later parts wait for 2 and
    // then 3.
    int completed = 0;
    connect(m_adapter, &DeviceDataAdapter::signal_scannerSaveParamCompleted, m_context, [&](void*) { ++completed; });
    // Lists the logged card saves as "port/device/output/card", so a whole set of addresses can be
    // compared at once.
    const auto saves = [this] {
        QStringList out;
        for (const RigLogEntry& e : requestsTo(0x01000011))
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(e.request.portName)
                       .arg(e.request.desAddr)
                       .arg(e.request.outputPort)
                       .arg(e.request.cardIndex);
        // Ports are served side by side: the log's order is not the sending order.
        out.sort();
        return out;
    };

    // Each cabinet's own card, once; never every card of the port.
    std::unique_ptr<DeviceBaseInfo> com4(makeDevice(Com4, 0));
    std::unique_ptr<CabinetInfo> a(makeCabinet(m_device0, 0, 0));
    std::unique_ptr<CabinetInfo> b(makeCabinet(m_device0, 1, 1));
    // The same address as the cabinet before it but a separate object, so duplicates have to be
    // recognised by address and not by pointer.
    std::unique_ptr<CabinetInfo> again(makeCabinet(m_device0, 1, 1));
    std::unique_ptr<CabinetInfo> c(makeCabinet(com4.get(), 0, 0));
    m_adapter->sendScannerSaveCmd({a.get(), b.get(), again.get(), c.get()});
    QVERIFY(QTest::qWaitFor([&] { return completed > 0; }, Bound));
    QCOMPARE(saves(),
             (QStringList{QStringLiteral("COM3/0/0/0"), QStringLiteral("COM3/0/1/1"), QStringLiteral("COM4/0/0/0")}));
    QVERIFY(m_rig->settle());
    // One completion for the whole group, not one per card or per port.
    QCOMPARE(completed, 1);

    // The targets of a write: a whole device, an output port, a cabinet.
    m_rig->rig()->clearLog();
    std::unique_ptr<PortInfo> port(new PortInfo(0x0101, Com3, 0, false, 4, 2));
    m_adapter->sendScannerSaveCmd({com4.get()}, {port.get()}, {b.get()});
    QVERIFY(QTest::qWaitFor([&] { return completed == 2; }, Bound));
    // 255 in the output place means every output and 65535 every card. The whole device is thus
    // one broadcast save, the port entry is limited to output 2, and the cabinet names its single
    // card.
    QCOMPARE(saves(), (QStringList{QStringLiteral("COM3/0/1/1"), QStringLiteral("COM3/0/2/65535"),
                                   QStringLiteral("COM4/0/255/65535")}));
    QVERIFY(m_rig->settle());
    QCOMPARE(completed, 2);

    // Nothing to save still ends.
    m_rig->rig()->clearLog();
    m_adapter->sendScannerSaveCmd({});
    // The completion comes even though no request was sent; a caller waiting for it would
    // otherwise wait for ever.
    QVERIFY(QTest::qWaitFor([&] { return completed == 3; }, Bound));
    QVERIFY(saves().isEmpty());
}

void TestScreenSendCardOps::saveParametersToHardware()
{
    QVERIFY(start());
    // Offline, and given both as a device and behind a cabinet below, so both paths have to leave
    // it out.
    DeviceBaseInfo* offline = makeDevice(Com3, 1, 0);
    m_owned.append(offline);
    std::unique_ptr<CabinetInfo> cabinet(makeCabinet(m_device0, 1, 1));
    std::unique_ptr<CabinetInfo> offlineCabinet(makeCabinet(offline, 0, 0));
    m_adapter->saveParametersToHW({m_device0, offline}, {cabinet.get(), offlineCabinet.get()});
    // Unlike sendSaveFlashCommand on its own, this route reports results.
    QVERIFY(QTest::qWaitFor([&] { return m_results.size() >= 2; }, Bound));
    const QList<RigLogEntry> sendSaves = requestsTo(0x01000001);
    // One sending-card save, for device 0; the offline device 1 gets none.
    QCOMPARE(sendSaves.size(), 1);
    QCOMPARE(int(sendSaves.first().request.desAddr), 0);
    QStringList cardSaves;
    for (const RigLogEntry& e : requestsTo(0x01000011))
        cardSaves << QStringLiteral("%1/%2/%3").arg(e.request.desAddr).arg(e.request.outputPort).arg(e.request.cardIndex);
    // The cards are saved first by a broadcast to the whole device, then by the cabinet's own
    // address. Everything is on COM3 here, so the log's order is the sending order and the list
    // needs no sorting.
    QCOMPARE(cardSaves, QStringList({QStringLiteral("0/255/65535"), QStringLiteral("0/1/1")}));
    for (const Outcome& o : qAsConst(m_results))
        QVERIFY(o.ok);
}

// ---- mirror walks -------------------------------------------------------------------

void TestScreenSendCardOps::mirrorReadWalk()
{
    QVERIFY(start());
    DeviceBaseInfo* device1 = makeDevice(Com3, 1);
    m_owned.append(device1);
    QList<MirrorMap> data;
    QList<bool> ends;
    connect(m_adapter, &DeviceDataAdapter::signal_allMirrorData, m_context, [&](const MirrorMap& d) { data << d; });
    connect(m_adapter, &DeviceDataAdapter::signal_readMirrorEnd, m_context, [&](bool ok) { ends << ok; });
    // The request names the port and the device records to read, in order. The answer is keyed by
    // port and device index instead.
    m_adapter->readMirrorData({{Com3, {m_device0, device1}}});
    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, Bound));
    QVERIFY(m_rig->settle());
    QCOMPARE(ends, QList<bool>({true}));
    // One data signal for the whole walk, not one per device.
    QCOMPARE(data.size(), 1);
    // For each device the two mirror bytes in their fixed order: the one from 0x0200003A, then the
    // one from 0x02000087, as rigText() set them.
    const MirrorMap expected{{Com3, {{0, {0x11, 0x22}}, {1, {0x33, 0x44}}}}};
    QCOMPARE(data.first(), expected);

    // An empty walk ends at once.
    m_adapter->readMirrorData({});
    // Checked without waiting: for an empty request the end signal has to be emitted before
    // readMirrorData returns.
    QCOMPARE(ends, QList<bool>({true, true}));
}

void TestScreenSendCardOps::mirrorWriteWalk()
{
    QVERIFY(start());
    QList<bool> ends;
    connect(m_adapter, &DeviceDataAdapter::signal_writeMirrorEnd, m_context, [&](bool ok) { ends << ok; });
    // Per device the first value goes to 0x0200003A and the second to 0x02000087. COM4 is included
    // so that the walk has to move on to another port.
    m_adapter->writeMirrorData({{Com3, {{0, {0x01, 0x02}}, {1, {0x03, 0x04}}}}, {Com4, {{0, {0x05, 0x06}}}}});
    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, Bound));
    QVERIFY(m_rig->settle());
    QCOMPARE(ends, QList<bool>({true}));
    QCOMPARE(peekDevice(0, 0x0200003A, 1).toHex() + peekDevice(0, 0x02000087, 1).toHex(), QByteArray("0102"));
    QCOMPARE(peekDevice(1, 0x0200003A, 1).toHex() + peekDevice(1, 0x02000087, 1).toHex(), QByteArray("0304"));
    const RigTarget com4 = RigTarget::deviceSpace(Com4, 0);
    QCOMPARE(peek(com4, 0x0200003A, 1).toHex() + peek(com4, 0x02000087, 1).toHex(), QByteArray("0506"));
}

void TestScreenSendCardOps::mirrorWalkFailures_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("nullDevice"); // read: list entry that is null, -1 none
    QTest::addColumn<bool>("shortValues");
    QTest::addColumn<QString>("afterwards"); // read: the data; write: device 1's ports 1-3 byte

    // Device 1 fails on its second register, after the first was read. Its half-read value is
    // dropped, and the data holds device 0 alone.
    QTest::newRow("read refused by the second device")
        << false << QByteArray(R"({"select":{"target":"COM3|1","addr":"0x02000087"},"reply":{"ack":4}})") << -1
        << false << "0:1122";
    // A silent device gives no reply at all, so the failure comes from the timeout, which
    // initTestCase has shortened.
    QTest::newRow("read of a silent device")
        << false << QByteArray(R"({"kind":"silence","select":{"target":"COM3|1","addr":"0x0200003A"}})") << -1
        << false << "0:1122";
    // The null entry stands in the second place, so the first device is still read before the walk
    // fails.
    QTest::newRow("read with a null device") << false << QByteArray() << 1 << false << "0:1122";
    // "33" is device 1's original first mirror byte. It shows that the walk stops at the failing
    // device and does not go on to write the next one.
    QTest::newRow("write refused by the first device")
        << true << QByteArray(R"({"select":{"target":"COM3|0","addr":"0x02000087"},"reply":{"ack":4}})") << -1
        << false << "33";
    QTest::newRow("write of a silent device")
        << true << QByteArray(R"({"kind":"silence","select":{"target":"COM3|0","addr":"0x0200003A"}})") << -1
        << false << "33";
    // The first device has one value in place of two. The test also expects an empty log for this
    // row: not even the one value present is written.
    QTest::newRow("write with one value only") << true << QByteArray() << -1 << true << "33";
}

void TestScreenSendCardOps::mirrorWalkFailures()
{
    QFETCH(bool, write);
    QFETCH(QByteArray, fault);
    QFETCH(int, nullDevice);
    QFETCH(bool, shortValues);
    QFETCH(QString, afterwards);
    QVERIFY(start());
    if (!fault.isEmpty())
        QVERIFY(m_rig->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    QList<bool> ends;
    QList<MirrorMap> data;
    connect(m_adapter, &DeviceDataAdapter::signal_readMirrorEnd, m_context, [&](bool ok) { ends << ok; });
    connect(m_adapter, &DeviceDataAdapter::signal_writeMirrorEnd, m_context, [&](bool ok) { ends << ok; });
    connect(m_adapter, &DeviceDataAdapter::signal_allMirrorData, m_context, [&](const MirrorMap& d) { data << d; });

    // The first device's list is what differs between the write rows; device 1 gets two valid
    // values in all of them, so only the stop can keep them from being written.
    if (write) {
        const QList<quint8> first = shortValues ? QList<quint8>({0x01}) : QList<quint8>({0x01, 0x02});
        m_adapter->writeMirrorData({{Com3, {{0, first}, {1, {0x03, 0x04}}}}});
    } else {
        DeviceBaseInfo* device1 = makeDevice(Com3, 1);
        m_owned.append(device1);
        QList<DeviceBaseInfo*> devices{m_device0, device1};
        if (nullDevice >= 0)
            devices[nullDevice] = nullptr;
        m_adapter->readMirrorData({{Com3, devices}});
    }
    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, Bound));
    QVERIFY(m_rig->settle());
    // One end signal with false, even though settle() gave time for another.
    QCOMPARE(ends, QList<bool>({false}));
    if (write) {
        QCOMPARE(peekDevice(1, 0x0200003A, 1).toHex(), afterwards.toLatin1());
        if (shortValues)
            QVERIFY(m_rig->rig()->log().isEmpty());
    } else {
        // The data signal also comes when a read walk fails, carrying what was read before the
        // failure.
        QCOMPARE(data.size(), 1);
        const QStringList parts = afterwards.split(QLatin1Char(':'));
        const MirrorMap expected{{Com3, {{quint8(parts.at(0).toInt()), {0x11, 0x22}}}}};
        QCOMPARE(data.first(), expected);
    }

    // The next walk works.
    m_rig->rig()->clearFaults();
    ends.clear();
    // Started on the same adapter right after the failure, so a walk state left marked as running
    // would make this one fail.
    m_adapter->writeMirrorData({{Com3, {{1, {0x07, 0x08}}}}});
    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, Bound));
    QCOMPARE(ends, QList<bool>({true}));
    QCOMPARE(peekDevice(1, 0x02000087, 1).toHex(), QByteArray("08"));
}

void TestScreenSendCardOps::secondMirrorWalkIsRefused()
{
    QVERIFY(start());
    QList<QString> ends;
    connect(m_adapter, &DeviceDataAdapter::signal_readMirrorEnd, m_context,
            [&](bool ok) { ends << QStringLiteral("read %1").arg(ok); });
    connect(m_adapter, &DeviceDataAdapter::signal_writeMirrorEnd, m_context,
            [&](bool ok) { ends << QStringLiteral("write %1").arg(ok); });
    m_adapter->readMirrorData({{Com3, {m_device0}}});
    // Called before the event loop has run, so the read walk is still under way.
    m_adapter->writeMirrorData({{Com3, {{0, {0x09, 0x09}}}}});
    QVERIFY(QTest::qWaitFor([&] { return ends.size() == 2; }, Bound));
    QVERIFY(m_rig->settle());
    // The refused walk ends first, as its false needs no reply from a card. The read that was
    // already running is not disturbed and ends with success.
    QCOMPARE(ends, QStringList({QStringLiteral("write 0"), QStringLiteral("read 1")}));
    // The byte from rigText() is still there: the refused walk wrote nothing.
    QCOMPARE(peekDevice(0, 0x0200003A, 1).toHex(), QByteArray("11"));
}

void TestScreenSendCardOps::mirrorWalkWithALostReportEnds()
{
    // The card refuses the read, and its failure report never reaches the
    // walk (as when the dispatch gives it to a refresh step): the walk still ends.
    QVERIFY(start());
    QVERIFY(disconnect(m_adapter->sendingCardAccessor(), &HardwareInteractBase::OnNotifyCompletedEvent, m_adapter,
                       nullptr));
    // Whoever got the report instead owns it.
    connect(m_adapter->sendingCardAccessor(), &HardwareInteractBase::OnNotifyCompletedEvent, m_context,
            [](ResultDataBase* result) { delete result; });
    // With the connection to the adapter cut above, this refusal is a failure that the walk will
    // not be told about. The walk has to notice the end of the operation in another way.
    QVERIFY(m_rig->rig()->armFault(
                QJsonDocument::fromJson(R"({"select":{"target":"COM3|0","addr":"0x0200003A"},"reply":{"ack":4}})")
                    .object())
            > 0);
    QList<bool> ends;
    connect(m_adapter, &DeviceDataAdapter::signal_readMirrorEnd, m_context, [&](bool ok) { ends << ok; });
    m_adapter->readMirrorData({{Com3, {m_device0}}});
    QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, Bound));
    QVERIFY(m_rig->settle());
    QCOMPARE(ends, QList<bool>({false}));
}

// ---- refused sends --------------------------------------------------------------

void TestScreenSendCardOps::refusedSendsEndOnce()
{
    // Set up by hand instead of through start(), because the tests' usual rig cannot refuse a
    // request. It is declared first, so it is destroyed after everything that uses it.
    RefusingProxy proxy;
    QVERIFY(proxy.rig()->load(QJsonDocument::fromJson(rigText()).object()));
    proxy.Initalize();
    QVERIFY(proxy.Register(QString(), nullptr));
    AdapterTest::CapabilityModel model;
    model.setInput = true;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setDeviceCapabilityMap(AdapterTest::loadCapabilities(m_capsDir.path(), {model}));
    adapter->setServerProxyForTest(&proxy);
    // Runs on each way out, also when a QVERIFY returns early. The adapter goes first because it
    // still holds the pointer to the proxy; the proxy is unregistered and terminated after that.
    auto detach = qScopeGuard([&proxy] {
        DeviceDataAdapter::deleteInstance();
        proxy.UnRegister();
        proxy.Terminate();
    });
    // The device list is read while requests still pass; the setters further down need the
    // capability of a known device.
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    qDeleteAll(known);
    std::unique_ptr<DeviceBaseInfo> device(makeDevice(Com3, 0));
    adapter->setListDeviceBase({device.get()}, {}, {});

    QList<Outcome> results;
    QList<bool> walkEnds;
    // Declared after the two lists, so it is destroyed before them and the connections end while
    // the lists still exist.
    QObject context;
    connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, &context,
            [&results](void*, ResultDataOfDevice* result) {
                Outcome o;
                o.ok = result->resultType() == ResultSuccess;
                for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                    if (result->operationFlags.at(i))
                        o.flags.append(i);
                }
                results << o;
                delete result;
            });
    connect(adapter, &DeviceDataAdapter::signal_readMirrorEnd, &context, [&walkEnds](bool ok) { walkEnds << ok; });
    proxy.refuse = true;

    // Requests of the adapter's own: false at once, nothing reported later.
    QVERIFY(!adapter->sendSyncControlInfo(device.get(), false, 0x80, 0x80));
    // These two send their request directly, so the refusal is known at once and is the return
    // value.
    QVERIFY(!adapter->sendSaveFlashCommand(device.get()));
    // Handed to an accessor: one failure each, from the event loop.
    QVERIFY(adapter->setAudioControlMode(1));
    // The setter returned true although nothing will be sent. The failure is reported as a normal
    // result, so a caller that waits for one is not left hanging.
    QVERIFY(QTest::qWaitFor([&] { return results.size() == 1; }, Bound));
    QVERIFY(adapter->SendGlobalBrightness(0x12));
    QVERIFY(QTest::qWaitFor([&] { return results.size() == 2; }, Bound));
    adapter->readMirrorData({{Com3, {device.get()}}});
    QVERIFY(QTest::qWaitFor([&] { return !walkEnds.isEmpty(); }, Bound));
    // The walk's failure report too, and nothing after it.
    QVERIFY(QTest::qWaitFor([&] { return results.size() >= 3; }, Bound));
    // Gives late reports time to arrive before the counts are taken.
    QVERIFY(AdapterTest::settle(&proxy));
    QCOMPARE(walkEnds, QList<bool>({false}));
    // One result each for the audio setter, the brightness command and the mirror walk. A report
    // that came twice would make this four.
    QCOMPARE(results.size(), 3);
    QCOMPARE(results.at(0).flags, QList<int>({ResultOperationFlags::AudioControlSetIndex}));
    QCOMPARE(results.at(1).flags, QList<int>({ResultOperationFlags::GlobalBrightnessWrittenIndex}));
    for (const Outcome& o : qAsConst(results))
        QVERIFY(!o.ok);
    QVERIFY(proxy.rig()->log().isEmpty());

    // Nothing is left pending: the next operations go and end as usual.
    proxy.refuse = false;
    results.clear();
    // The same calls as before, now with the proxy letting requests through. An operation still
    // marked as running from the refused round would block them.
    QVERIFY(adapter->sendSyncControlInfo(device.get(), false, 0x80, 0x80));
    QVERIFY(adapter->setAudioControlMode(1));
    QVERIFY(QTest::qWaitFor([&] { return results.size() == 1; }, Bound));
    QVERIFY(results.first().ok);
    adapter->readMirrorData({{Com3, {device.get()}}});
    QVERIFY(QTest::qWaitFor([&] { return walkEnds.size() == 2; }, Bound));
    QCOMPARE(walkEnds.last(), true);
    const RigTarget target = RigTarget::deviceSpace(Com3, 0);
    QCOMPARE(proxy.rig()->peek(target, 0x020000D4, 5).toHex(), QByteArray("0080008000"));
    QCOMPARE(proxy.rig()->peek(target, 0x0200000B, 1).toHex(), QByteArray("01"));
}

// ---- gain conversions --------------------------------------------------------------

void TestScreenSendCardOps::gainConversions()
{
    // The conversions use chip tables only, so a bare adapter without rig or link is enough.
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    QVERIFY(adapter->isChipSupportGain(GainChip));
    QVERIFY(!adapter->isChipSupportGain(VellEnumDefine::Chip_MBI5028));
    QVERIFY(!adapter->isChipSupportGain(250));

    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(GainChip)));
    // A reference into the chip object, valid as long as the unique_ptr above holds it.
    const CurrentGainStepInfo& table = chip->chipInfo->stepInfo;
    QVERIFY(table.steps.size() > 3);
    // The map is sorted by step, so these are the lowest and the highest step of the table.
    const int firstStep = table.steps.firstKey();
    const int lastStep = table.steps.lastKey();

    // The table lookup: present gives its gain and current, missing gives -1
    // and keeps the current.
    float current = -5.0f;
    QCOMPARE(adapter->lookupGainStep(lastStep, table, current), int(table.steps.value(lastStep).gain));
    QCOMPARE(current, table.steps.value(lastStep).current);
    current = -5.0f;
    // The highest key plus 1000 cannot be in the table, so this is the missing case. The -5.0 put
    // in before shows that the current was not written.
    QCOMPARE(adapter->lookupGainStep(lastStep + 1000, table, current), -1);
    QCOMPARE(current, -5.0f);

    // Gain to step and current, per colour.
    ChipGainRecord record;
    // Red and blue get the same gain and green a different one, so a mix-up between green and the
    // others shows.
    record.chipType = GainChip;
    record.redGain = table.steps.value(lastStep).gain;
    record.greenGain = table.steps.value(firstStep).gain;
    record.blueGain = table.steps.value(lastStep).gain;
    adapter->calcCurrentByGain(record);
    QCOMPARE(record.stepCount, table.stepCount);
    int step = 0;
    float expectedCurrent = 0;
    // The expected step and current come from the chip's own conversion, so the test checks that
    // the adapter passes each colour through it, not the formula itself.
    chip->gainToCurrent(record.greenGain, step, expectedCurrent);
    QCOMPARE(record.greenStep, step);
    QCOMPARE(record.greenCurrent, expectedCurrent);
    chip->gainToCurrent(record.redGain, step, expectedCurrent);
    QCOMPARE(record.redStep, step);
    QCOMPARE(record.blueStep, step);

    // Step to gain: every step in the table.
    record.redStep = firstStep;
    record.greenStep = lastStep;
    record.blueStep = firstStep;
    // All three steps are in the table, so the record is valid and each gain comes from the entry
    // of its own colour.
    QVERIFY(adapter->calcGainByCurrent(record));
    QCOMPARE(record.redGain, int(table.steps.value(firstStep).gain));
    QCOMPARE(record.greenGain, int(table.steps.value(lastStep).gain));
    QCOMPARE(record.greenCurrent, table.steps.value(lastStep).current);

    // A step missing from the table never becomes a gain of -1 (0xFFFF on
    // the card): that colour keeps its gain and current, the record is not valid.
    ChipGainRecord before = record;
    record.greenStep = lastStep + 1000;
    // Red stays valid while green is not. The call returns false, yet red is still converted: one
    // bad colour does not hold back the others.
    record.redStep = lastStep;
    QVERIFY(!adapter->calcGainByCurrent(record));
    QCOMPARE(record.greenGain, before.greenGain);
    QCOMPARE(record.greenCurrent, before.greenCurrent);
    QCOMPARE(record.redGain, int(table.steps.value(lastStep).gain));

    // All colours to the chip's default step.
    ChipGainRecord all;
    all.chipType = GainChip;
    // Nothing but the chip type is set; steps, gains and the step count all have to come from the
    // chip's table.
    QVERIFY(adapter->calcAllGainByCurrent(all));
    const int defaultStep = chip->defaultStep();
    QCOMPARE(QList<int>({all.redStep, all.greenStep, all.blueStep}), QList<int>({defaultStep, defaultStep, defaultStep}));
    const int defaultGain = table.steps.value(defaultStep).gain;
    QCOMPARE(QList<int>({all.redGain, all.greenGain, all.blueGain}), QList<int>({defaultGain, defaultGain, defaultGain}));
    QCOMPARE(all.stepCount, table.stepCount);

    // A chip without gain leaves the record as it was.
    ChipGainRecord none;
    // Chip_MBI5028 is the type for which isChipSupportGain gave false above. The values 7 and 3
    // set below are there to show that nothing is overwritten.
    none.chipType = VellEnumDefine::Chip_MBI5028;
    none.redGain = 7;
    none.redStep = 3;
    adapter->calcCurrentByGain(none);
    QVERIFY(!adapter->calcGainByCurrent(none));
    QVERIFY(!adapter->calcAllGainByCurrent(none));
    QCOMPARE(none.redGain, 7);
    QCOMPARE(none.redStep, 3);
    QCOMPARE(none.stepCount, 0);
    DeviceDataAdapter::deleteInstance();
}

// ---- the real server road -----------------------------------------------------------

void TestScreenSendCardOps::throughTheServerProgram()
{
    // The server is a separate program that may not have been built; the test is then reported as
    // skipped instead of failed.
    if (!QFileInfo::exists(AdapterTest::builtServerFolder()))
        QSKIP("the server program is not built");
    AdapterTest::ProgramFolder folder;
    QVERIFY(folder.create());
    AdapterTest::CapabilityModel model;
    model.setInput = true;
    QTemporaryDir capsDir;
    const QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(capsDir.path(), {model});
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(folder, caps, &linked);
    // Created before the link is checked, so a server that was started is stopped even when the
    // check below fails.
    auto stop = qScopeGuard([&folder] { AdapterTest::stopAdapter(folder); });
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    auto freeKnown = qScopeGuard([&known] { qDeleteAll(known); });
    // The server's device list may still be empty right after linking, so the query is repeated
    // until it has entries.
    QVERIFY(QTest::qWaitFor(
        [&] {
            adapter->updateDeviceList(&known);
            return !known.isEmpty();
        },
        Bound));

    QList<Outcome> results;
    // Declared after results, so the connection ends before the list it fills is destroyed.
    QObject context;
    connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, &context,
            [&results](void*, ResultDataOfDevice* result) {
                Outcome o;
                o.ok = result->resultType() == ResultSuccess;
                results << o;
                delete result;
            });
    std::unique_ptr<DeviceBaseInfo> device(makeDevice(Com3, 0));
    adapter->setListDeviceBase({device.get()}, {}, {});

    QVERIFY(adapter->setAudioControlMode(1));
    QVERIFY(QTest::qWaitFor([&] { return results.size() == 1; }, Bound));
    QVERIFY(results.first().ok);
    // Read back from the server process of this folder, because the rig lives there and not in the
    // test.
    QCOMPARE(AdapterTest::peek(folder, RigTarget::deviceSpace(Com3, 0), 0x0200000B, 1).toHex(), QByteArray("01"));

    QVERIFY(adapter->SendGlobalBrightness(0x33));
    QVERIFY(QTest::qWaitFor([&] { return results.size() == 2; }, Bound));
    QVERIFY(results.at(1).ok);
    // The last card on output 1, to show that a command to the whole device also reaches the far
    // end through the server.
    QCOMPARE(AdapterTest::peek(folder, RigTarget::cardSpace(Com3, 0, 1, 1), 0x02000001, 1).toHex(), QByteArray("33"));
}

QTEST_MAIN(TestScreenSendCardOps)
#include "tst_screensend_cardops.moc"
