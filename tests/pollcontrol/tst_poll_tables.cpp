// The byte tables of the pollers (status package, supply states, input
// sources, program blocks, port redundancy) and the card status walk over
// the in-process rig, with its request log.

#include "PollTestSupport.h"

#include "DeviceSourceStateControllrt.h"
#include "ErrorRateModelData.h"
#include "FirmwareVersionInfo.h"
#include "SignalSourceModelData.h"
#include "HotbackStatusController.h"
#include "RefreshDevVersion.h"
#include "ScannerBoardErrorRate.h"
#include "ScannerBoardVersionController.h"
#include "SoftwareSpaceController.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "HumidityModelData.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "ScannerAndMonitorCardDataCOntroller.h"
#include "SenderCardInfoController.h"
#include "SenderPortStateAccessor.h"
#include "SmokeModelData.h"
#include "TemperatureModelData.h"
#include "VoltageExpModelData.h"
#include "VoltageModelData.h"

#include <QTemporaryDir>

using namespace PollTest;
using Poller = ScannerAndMonitorCardDataCOntroller;

namespace {

// An 82-byte package with a monitor card and valid defaults, then patched.
QByteArray package(const QMap<int, quint8>& patch = {})
{
    // All bytes start at zero. Byte 32 says whether a monitor card is present, and since the patch
    // comes last, a test can override that byte too. Offsets must lie inside the package.
    QByteArray data(Poller::StatusPackageSize, '\0');
    data[32] = char(0xFF);
    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it)
        data[it.key()] = char(it.value());
    return data;
}

} // namespace

// Tests the pollers at two levels. The first group feeds bytes or decoded flags straight to static
// functions, with no proxy involved; the second runs whole passes through RigTestProxy and checks
// the model, the verdict and the rig's request log. Qt Test finds the tests through the private
// slots and calls a slot ending in _data first to supply the rows of its namesake. The class is
// declared in a .cpp file, so the moc include at the end is required.
class TestPollTables : public QObject
{
    Q_OBJECT

private slots:
    void temperature_data();
    void temperature();
    void flagValues_data();
    void flagValues();
    void absentMonitorCardCountsNothing();
    void wrongLengthWritesNothing();
    void supplyStates();
    void sourceTypes_data();
    void sourceTypes();
    void candidates_data();
    void candidates();
    void programUnits_data();
    void programUnits();
    void portRedundancy();

    void copiesAndDeviceOrder();
    void cardWalkOverTheRig();
    void refusedRequestsEndThePass();
    void modelReplacedMidPass_data();
    void modelReplacedMidPass();
    void everyPollerEndsOnceWhenRefused_data();
    void everyPollerEndsOnceWhenRefused();
};

// A temperature takes two bytes: flags, then magnitude in half degrees. Bit 7 of the flags means
// valid, bit 0 means below zero. With 0x81 and 0x2D (45), 45 / 2 = 22.5 becomes -22.5 and valid;
// with 0x01 the number is the same but invalid. The receiving card's pair starts at offset 0, the
// monitor card's at 39.
void TestPollTables::temperature_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("magnitude");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("receiving card below zero") << 0 << 0x81 << 0x2D << -22.5 << true;
    QTest::newRow("receiving card invalid") << 0 << 0x01 << 0x2D << -22.5 << false;
    QTest::newRow("receiving card half degree") << 0 << 0x80 << 0x55 << 42.5 << true;
    QTest::newRow("monitor card") << 39 << 0x80 << 0x46 << 35.0 << true;
    QTest::newRow("monitor card below zero, invalid") << 39 << 0x01 << 0x02 << -1.0 << false;
}

void TestPollTables::temperature()
{
    QFETCH(int, offset);
    QFETCH(int, flags);
    QFETCH(int, magnitude);
    QFETCH(double, value);
    QFETCH(bool, valid);
    StatusModelDataSet values;
    // Both bytes are patched together because the value depends on the pair.
    QVERIFY(Poller::applyStatusPackage(package({{offset, quint8(flags)}, {offset + 1, quint8(magnitude)}}), &values));
    MonitorDataModel* card = offset == 0 ? values.scannerMonitorData() : values.monitorCardMonitorData();
    QCOMPARE(card->getTemperatureModelData()->getDTempearature(), value);
    QCOMPARE(card->getTemperatureModelData()->getIsValid(), valid);
}

// Each of these values is a single byte: bit 7 means valid, the lower seven bits carry the number.
// Fans count in steps of 50, so 0x9E gives 0x1E = 30 and 30 * 50 = 1500. Voltages are tenths
// multiplied in single precision: 0xF8 gives 120, and 120 * 0.1f is 12.000000178813934 once
// widened to double. Humidity is taken as it is, and smoke uses bit 0 as the alarm.
void TestPollTables::flagValues_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("fan 0x9e") << 43 << 0x9E << 1500.0 << true;
    QTest::newRow("stopped fan") << 46 << 0x80 << 0.0 << true;
    QTest::newRow("supply 0xf8, single-precision tenth") << 48 << 0xF8 << 12.000000178813934 << true;
    QTest::newRow("supply 0x78 invalid") << 55 << 0x78 << 12.000000178813934 << false;
    QTest::newRow("receiving card voltage 50 tenths") << 3 << 0xB2 << 5.000000074505806 << true;
    QTest::newRow("receiving card humidity") << 2 << 0xA8 << 40.0 << true;
    QTest::newRow("monitor card humidity invalid") << 41 << 0x28 << 40.0 << false;
    QTest::newRow("smoke alarm") << 42 << 0x81 << 1.0 << true;
    QTest::newRow("smoke invalid") << 42 << 0x01 << 1.0 << false;
}

void TestPollTables::flagValues()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(double, value);
    QFETCH(bool, valid);
    StatusModelDataSet values;
    QVERIFY(Poller::applyStatusPackage(package({{offset, quint8(byte)}}), &values));
    MonitorDataModel* r = values.scannerMonitorData();
    MonitorDataModel* m = values.monitorCardMonitorData();
    // Both start values are wrong on purpose. An offset that no branch below handles, such as 47,
    // then fails the comparison instead of passing unread.
    double got = -1;
    bool gotValid = !valid;
    // Offsets 43 to 46 are the four fans and 48 to 55 the eight supplies, so the list index is the
    // offset minus the start of its block. The index stored in each entry has to agree with it.
    if (offset >= 43 && offset <= 46) {
        const FansModelData* fan = m->getListFanInfo().at(offset - 43);
        QCOMPARE(fan->getFanIndex(), offset - 43);
        got = fan->getFanVeloty();
        gotValid = fan->getIsValid();
    } else if (offset >= 48) {
        const VoltageExpModelData* supply = m->getListVoltageExp().at(offset - 48);
        QCOMPARE(supply->getVoltageExtIndex(), offset - 48);
        got = supply->getVoltageExtValue();
        gotValid = supply->getIsValid();
    } else if (offset == 3) {
        got = r->getVoltageModelData()->getDVoltage();
        gotValid = r->getVoltageModelData()->getIsValid();
    } else if (offset == 2 || offset == 41) {
        const HumidityModelData* h = (offset == 2 ? r : m)->getHumidityModelData();
        got = h->getHumidity();
        gotValid = h->getIsValid();
    } else if (offset == 42) {
        got = m->getSmokeModelData()->getStausSmoke() ? 1.0 : 0.0;
        gotValid = m->getSmokeModelData()->getIsValid();
    }
    // QCOMPARE allows doubles only a tiny relative difference, about one part in 10^12. A plain
    // 12.0 would therefore not match the single-precision result, which is why the rows spell out
    // all the digits.
    QCOMPARE(got, value);
    QCOMPARE(gotValid, valid);
    // The lists have their full length whichever byte was patched, so readers can index them
    // without asking which entries were valid.
    QCOMPARE(m->getListFanInfo().size(), 4);
    QCOMPARE(m->getListVoltageExp().size(), 8);
}

void TestPollTables::absentMonitorCardCountsNothing()
{
    StatusModelDataSet values;
    // The values of an absent card are still written, but none is valid.
    QByteArray data = package({{39, 0x80}, {40, 0x46}, {41, 0xA8}, {42, 0x81}, {43, 0x9E}, {47, 0xB2}, {48, 0xF8}, {65, 1}});
    // Clears the presence byte while every patched flag byte keeps its valid bit, so only the
    // absence of the card can make the values invalid.
    data[32] = 0;
    QVERIFY(Poller::applyStatusPackage(data, &values));
    MonitorDataModel* m = values.monitorCardMonitorData();
    QCOMPARE(m->getIsOnline(), false);
    QCOMPARE(m->getTemperatureModelData()->getDTempearature(), 35.0);
    // 0x9E still decodes to 1500 for an absent card. A reader must therefore check the valid flag
    // and not judge by the number.
    QCOMPARE(m->getListFanInfo().first()->getFanVeloty(), 1500);
    QCOMPARE(m->getGateModelData()->getStatusGate(), true);
    QVERIFY(!m->getGateModelData()->getIsValid());
    QVERIFY(!m->getTemperatureModelData()->getIsValid());
    QVERIFY(!m->getHumidityModelData()->getIsValid());
    QVERIFY(!m->getSmokeModelData()->getIsValid());
    QVERIFY(!m->getVoltageModelData()->getIsValid());
    QVERIFY(!m->getListFanInfo().first()->getIsValid());
    QVERIFY(!m->getListVoltageExp().first()->getIsValid());

    // The same bytes with the card present again, applied to the same object: validity is worked
    // out anew for each package and nothing sticks from the one before. Byte 65 holds 1, without
    // bit 7, yet the gate becomes valid, so its validity follows the card's presence.
    data[32] = char(0xFF);
    QVERIFY(Poller::applyStatusPackage(data, &values));
    QVERIFY(m->getIsOnline());
    QVERIFY(m->getGateModelData()->getIsValid());
    QVERIFY(m->getSmokeModelData()->getIsValid());
}

// Anything but the exact package size is refused before a single value is written.
void TestPollTables::wrongLengthWritesNothing()
{
    StatusModelDataSet values;
    // Sets the reference value: 0x3C is 60 half degrees, so 30.0.
    QVERIFY(Poller::applyStatusPackage(package({{0, 0x80}, {1, 0x3C}}), &values));
    // Had this package, one byte short, been applied, 0x10 would have turned the temperature into
    // 8.0.
    QVERIFY(!Poller::applyStatusPackage(package({{0, 0x80}, {1, 0x10}}).left(81), &values));
    QVERIFY(!Poller::applyStatusPackage(package() + QByteArray(1, '\0'), &values));
    // Still 30.0 after one package that was too short and one that was too long, so neither was
    // applied even in part.
    QCOMPARE(values.scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 30.0);
}

// One byte per channel: 1 is valid with state 0, 0 is valid with state 1, and 2 is invalid with
// state 0. The state is thus the reverse of the byte, not a copy of it.
void TestPollTables::supplyStates()
{
    StatusModelDataSet values;
    QVERIFY(Poller::applySupplyStates(QByteArray::fromHex("01000201"), &values));
    const QList<VoltageExpModelData*> channels = values.scannerMonitorData()->getListVoltageExp();
    QCOMPARE(channels.size(), 4);
    QList<QPair<bool, int>> got;
    for (const VoltageExpModelData* c : channels)
        got.append({c->getIsValid(), c->getVoltExtState()});
    QCOMPARE(got, (QList<QPair<bool, int>>{{true, 0}, {true, 1}, {false, 0}, {true, 0}}));
    // Three bytes are refused, and the four channels from the first call stay in place.
    QVERIFY(!Poller::applySupplyStates(QByteArray::fromHex("010002"), &values));
    QCOMPARE(values.scannerMonitorData()->getListVoltageExp().size(), 4);
}

// Maps the input code reported by a device to the type number the model stores. Different codes
// may share a type: 0 and 0x58 both give 16. modelReplacedMidPass() relies on two of these rows, 5
// to 160 and 0x5F to 144.
void TestPollTables::sourceTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    const QList<QPair<int, int>> table{{1, 64}, {5, 160}, {0x3F, 192}, {0x5A, 96}, {0x5F, 144},
                                       {0x61, 80}, {0x58, 16}, {0, 16}};
    // addRow() formats the row name printf-style, so code 1 appears as "code 0x01" in the test
    // output.
    for (const auto& row : table)
        QTest::addRow("code 0x%02x", row.first) << row.first << row.second;
}

void TestPollTables::sourceTypes()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QCOMPARE(DeviceSourceStateControllrt::GetCurrentSourceType(uchar(code)), type);
}

// Rows for a device that reports only which inputs carry a signal. The result is 255 when none
// does.
void TestPollTables::candidates_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0x00 << 255;
    QTest::newRow("input 1") << 0x01 << 64;
    QTest::newRow("input 1 and 0x5f: the later wins") << 0x41 << 144;
    QTest::newRow("input 5 after 0x5f") << 0x42 << 160;
    QTest::newRow("dual DVI alone") << 0x08 << 80;
    QTest::newRow("dual DVI with input 1") << 0x05 << 80;
}

void TestPollTables::candidates()
{
    QFETCH(int, bits);
    QFETCH(int, type);
    // Turns the row's bits into one flag per code: bit 0 is 0x01, bit 1 is 0x05, any of bits 2 to
    // 5 is 0x61, and bit 6 is 0x5F. Several bits lead to the one 0x61 flag, so 0x08 and 0x04 have
    // the same effect.
    QMap<uchar, bool> flags{{0x01, (bits & 0x01) != 0}, {0x05, (bits & 0x02) != 0},
                            {0x61, (bits & 0x3C) != 0}, {0x58, false}, {0x5F, (bits & 0x40) != 0}};
    // The last candidate in the list with a signal wins, by position and not by code. Bits 0x42
    // set 0x05 and 0x5F; 0x05 stands later in the list, so the result is 160. Code 0x61 is not a
    // candidate at all, yet its flag overrides the list: bits 0x05 set 0x01 and 0x61 and give 80.
    QCOMPARE(DeviceSourceStateControllrt::sourceOfCandidates({0x01, 0x5F, 0x05, 0x58}, flags), type);
}

// Addresses are read as hexadecimal, with or without a reason to expect letters: "1000004" is
// 0x1000004. Four is the smallest usable address, since subtracting 4 from anything less would
// wrap around in unsigned arithmetic.
void TestPollTables::programUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<uint>("address");
    QTest::newRow("hex without prefix") << "1000004" << true << 0x1000004u;
    QTest::newRow("not a number") << "zz" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("below 4 would wrap") << "3" << false << 0u;
    QTest::newRow("4") << "4" << true << 4u;
}

void TestPollTables::programUnits()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QFETCH(uint, address);
    unsigned int got = 0;
    QCOMPARE(SenderCardInfoController::programAddress(text, &got), usable);
    // For rejected text the rows expect 0, which is also the start value of got.
    QCOMPARE(got, address);

    // A program block is 256 bytes long, with the version in bytes 4 to 7 and the remark from byte
    // 8. Each version byte is printed in hexadecimal without a leading zero, so 01 02 0a 10
    // becomes V1.2.a.10. The zero bytes after "RC" must not end up in the remark.
    QByteArray block(256, '\0');
    block.replace(4, 4, QByteArray::fromHex("01020a10"));
    block.replace(8, 2, "RC");
    QString version;
    QString remark;
    QVERIFY(HWDataControllerBase::parseProgramBlock(block, &version, &remark));
    QCOMPARE(version, QStringLiteral("V1.2.a.10"));
    QCOMPARE(remark, QStringLiteral("RC"));
    // One byte less than a full block is refused.
    QVERIFY(!HWDataControllerBase::parseProgramBlock(block.left(255), &version, &remark));
}

// Starts from lists that are already decoded. In 0x8A, binary 10 00 10 10, the two-bit fields read
// from the low end are 2, 2, 0, 2, and a field of 2 counts as redundant. The bits of 0x05 give the
// link states in the same order.
void TestPollTables::portRedundancy()
{
    // Byte 0 = 0x8A, byte 1 = 0x05: fields 2, 2, 0, 2 and link bits 1, 0, 1, 0.
    const QList<bool> redundant{true, true, false, true, false, false, false, false};
    const QList<bool> link{true, false, true, false, false, false, false, false};
    const auto six = SenderPortStateAccessor::assemble(redundant, link, 6);
    QCOMPARE(six.keys(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Ports 0 and 1 are both redundant but only port 0 has its link bit set, so Result is 1 for
    // port 0 and 0 for port 1.
    QCOMPARE(six.value(0).Result, 1);
    QCOMPARE(six.value(1).Result, 0);
    QVERIFY(six.value(1).IsRedundant);
    QVERIFY(!six.value(2).IsRedundant);
    // Asking for 20 ports gives 8, because the two lists hold no more than that.
    QCOMPARE(SenderPortStateAccessor::assemble(redundant, link, 20).size(), 8);
}

void TestPollTables::copiesAndDeviceOrder()
{
    RigTestProxy proxy;
    StatusModelController model;
    HotbackStatusController poller(&proxy, en_Factory_HotbackStatus);
    // Without a model attached the device list is simply empty; this check has to stay ahead of
    // the assignment below.
    QVERIFY(poller.devDataList().isEmpty());
    poller.modelController = &model;
    fillModel(&model);
    // A copy takes over the proxy and the kind but not the model, even though the source has one
    // by now. Whoever copies a poller must attach a model before using it.
    const HotbackStatusController copy(poller);
    QCOMPARE(copy.proxy(), static_cast<IPaxServerBaseProxy*>(&proxy));
    QCOMPARE(copy.kind(), en_Factory_HotbackStatus);
    QVERIFY(!copy.modelController);
    // Ports in name order: COM10 before COM3.
    QStringList ports;
    for (const DeviceModelData* d : poller.devDataList())
        ports << d->getStrCommPortName();
    QCOMPARE(ports, QStringList({Com10, Com3}));
}

void TestPollTables::cardWalkOverTheRig()
{
    RigTestProxy proxy;
    QString error;
    // The rig has to be loaded before the proxy is initialised and registered, so that the proxy
    // finds its ports and cards. A parse problem is reported with the rig's own text.
    QVERIFY2(proxy.rig()->load(QJsonDocument::fromJson(rigText()).object(), QString(), &error), qPrintable(error));
    proxy.Initalize();
    QVERIFY(proxy.Register(QString(), nullptr));
    StatusModelController model;
    fillModel(&model);
    Poller poller(&proxy, en_Factory_ScannerAndMonitorCard);
    poller.modelController = &model;
    bool ok = false;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);

    // A (monitor card), B (none), C, then E and F over the partner's port; D cuts its own chain.
    QStringList requests;
    // The log holds what reached the rig, in order, written here as port, device/output/card and
    // request tag.
    for (const RigLogEntry& e : proxy.rig()->log()) {
        const RigRequest& r = e.request;
        requests << QStringLiteral("%1 %2/%3/%4 %5").arg(r.portName).arg(r.desAddr).arg(r.outputPort).arg(r.cardIndex).arg(r.tag);
    }
    // Each cabinet is first probed with ReadOnePackageSBParameters, and the two status reads
    // follow only if it answers. E fails on COM3 0/0/1 and is probed again at COM10 0/1/1: the
    // port and output come from the backup link, while the card index stays the same. D has no
    // backup, so one probe ends it. That makes 3 requests each for A, B and C, 4 each for E and F,
    // and 1 for D: 18 in all.
    const QStringList expected{
        "COM10 0/0/0 ReadOnePackageSBParameters", "COM10 0/0/0 ReadAllStatus", "COM10 0/0/0 ReadDoubleVoltageStatus",
        "COM10 0/0/1 ReadOnePackageSBParameters", "COM10 0/0/1 ReadAllStatus", "COM10 0/0/1 ReadDoubleVoltageStatus",
        "COM3 0/0/0 ReadOnePackageSBParameters",  "COM3 0/0/0 ReadAllStatus",  "COM3 0/0/0 ReadDoubleVoltageStatus",
        "COM3 0/0/1 ReadOnePackageSBParameters",  "COM10 0/1/1 ReadOnePackageSBParameters",
        "COM10 0/1/1 ReadAllStatus",              "COM10 0/1/1 ReadDoubleVoltageStatus",
        "COM3 0/0/2 ReadOnePackageSBParameters",  "COM10 0/1/2 ReadOnePackageSBParameters",
        "COM10 0/1/2 ReadAllStatus",              "COM10 0/1/2 ReadDoubleVoltageStatus",
        "COM3 0/1/0 ReadOnePackageSBParameters"};
    QCOMPARE(requests, expected);
    // Only E is set to 42.5 in the rig, so this value proves that the answer from the partner's
    // port was stored in E's own record.
    QCOMPARE(card(&model, "E")->getTemperatureModelData()->getDTempearature(), 42.5);
    QVERIFY(cabinet(&model, "E")->getIsOnline());
    QVERIFY(!cabinet(&model, "D")->getIsOnline());
    QVERIFY(monitorCard(&model, "A")->getIsOnline());
    // B answers all its requests; it is only the monitor card that is missing.
    QVERIFY(!monitorCard(&model, "B")->getIsOnline());
    proxy.Terminate();
}

void TestPollTables::refusedRequestsEndThePass()
{
    // An unregistered proxy refuses every request: each poller still ends once.
    RigTestProxy proxy;
    QVERIFY(proxy.rig()->load(QJsonDocument::fromJson(rigText()).object()));
    // There is no Register() call after this, and that is what makes the proxy refuse requests.
    proxy.Initalize();
    StatusModelController model;
    fillModel(&model);
    // Start values the pass has to treat differently: the online flag must be cleared, while the
    // last known temperature must survive.
    cabinet(&model, "A")->setIsOnline(true);
    card(&model, "A")->getTemperatureModelData()->setDTempearature(33.0);
    Poller poller(&proxy, en_Factory_ScannerAndMonitorCard);
    poller.modelController = &model;
    bool ok = true;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok); // unreachable cabinets are a result, not a failed pass
    QVERIFY(!cabinet(&model, "A")->getIsOnline());
    QCOMPARE(card(&model, "A")->getTemperatureModelData()->getDTempearature(), 33.0);
    // Refused requests never get as far as the rig.
    QVERIFY(proxy.rig()->log().isEmpty());
    proxy.Terminate();
}

// The kind is passed as int, so the test casts it back to the enum before choosing a poller.
void TestPollTables::modelReplacedMidPass_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("card status") << int(en_Factory_ScannerAndMonitorCard);
    QTest::newRow("card versions") << int(en_Factory_ScannerBoardVersion);
    QTest::newRow("error rates") << int(en_Factory_ScannerBoardErrorRate);
    QTest::newRow("input signals") << int(en_Factory_DeviceSourceState);
}

// The monitor server rebuilds its records when a client sends new ones; a
// pass in flight then writes into the new records, never the freed ones.
void TestPollTables::modelReplacedMidPass()
{
    QFETCH(int, kind);
    QTemporaryDir caps;
    QVERIFY(loadCapabilities(caps.path()));
    RigTestProxy proxy;
    QVERIFY(proxy.rig()->load(QJsonDocument::fromJson(rigText()).object()));
    proxy.Initalize();
    QVERIFY(proxy.Register(QString(), nullptr));
    StatusModelController model;
    fillModel(&model);
    const auto k = en_dev_Factory_Type(kind);
    // Held by pointer so that the poller can be destroyed explicitly before the proxy is
    // terminated.
    std::unique_ptr<HWDataControllerBase> poller;
    if (k == en_Factory_ScannerAndMonitorCard)
        poller.reset(new Poller(&proxy, k));
    else if (k == en_Factory_ScannerBoardVersion)
        poller.reset(new ScannerBoardVersionController(&proxy, k));
    else if (k == en_Factory_ScannerBoardErrorRate)
        poller.reset(new ScannerBoardErrorRate(&proxy, k));
    else
        poller.reset(new DeviceSourceStateControllrt(&proxy, k));
    poller->modelController = &model;
    bool replaced = false;
    // The swap happens at the first reported result, in the middle of the pass. The flag keeps
    // later results from swapping again.
    connect(poller.get(), &HWDataControllerBase::signal_resultProcess, this, [&] {
        if (replaced)
            return;
        replaced = true;
        // The new records are copies and so carry the same addresses, which lets both the poller
        // and cabinet() find them by address.
        QList<ScreenUnitModelData*> screens;
        for (const ScreenUnitModelData* screen : model.getScreenModeData()->getListScreenUnitModelData())
            screens.append(new ScreenUnitModelData(*screen));
        model.getScreenModeData()->setListScreenUnitModelData(screens, true);
        QMap<QString, SendCardPortModelData*> ports;
        // The copies must be made from the held records before the setter below replaces them.
        const auto held = model.getSendCardModelData()->getMapModelSendCardPort();
        for (auto it = held.constBegin(); it != held.constEnd(); ++it)
            ports.insert(it.key(), new SendCardPortModelData(*it.value()));
        model.getSendCardModelData()->setMapModelSendCardPort(ports, true);
    });
    bool ok = false;
    QVERIFY(runPass(poller.get(), &ok));
    QVERIFY(ok);
    // Without this check, a pass that never reported a result would succeed without having tested
    // a replacement.
    QVERIFY(replaced);
    // All lookups below go through the model again and so read the new records. They pick values
    // that tell one source from another.
    switch (k) {
    case en_Factory_ScannerAndMonitorCard:
        // E comes after A, B and C in the walk, so its values arrive after the swap.
        QVERIFY(cabinet(&model, "E")->getIsOnline());
        QCOMPARE(card(&model, "E")->getTemperatureModelData()->getDTempearature(), 42.5);
        break;
    case en_Factory_ScannerBoardVersion:
        // Six receiving cards less D, which never answers, leaves five entries.
        QCOMPARE(model.getListFirmwareVersionInfo().size(), 5);
        break;
    case en_Factory_ScannerBoardErrorRate:
        // A has the rig's default of 5 bit errors.
        QCOMPARE(card(&model, "A")->getErrorRateModelData()->getErrorRateList(), QList<int>({5}));
        break;
    default:
        // COM10 has no selected input and reports a signal on 95, which is 0x5F and gives 144.
        // COM3 overrides this with selected input 5, which gives 160.
        QCOMPARE(senderDevice(&model, Com10)->getSignalSource()->getSignalType(), 144);
        QCOMPARE(senderDevice(&model, Com3)->getSignalSource()->getSignalType(), 160);
        break;
    }
    // The poller works through the proxy, so it goes first.
    poller.reset();
    proxy.Terminate();
    DeviceCapabilityCollection::deleteInstance();
}

// Finding nothing reachable counts as a successful pass for most kinds. Hot backup and software
// space are the exceptions: they report failure when no read succeeds.
void TestPollTables::everyPollerEndsOnceWhenRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("success");
    QTest::newRow("hot backup: nobody answered") << int(en_Factory_HotbackStatus) << false;
    QTest::newRow("software space: every read failed") << int(en_Factory_SoftwareSpace) << false;
    QTest::newRow("card status") << int(en_Factory_ScannerAndMonitorCard) << true;
    QTest::newRow("card versions") << int(en_Factory_ScannerBoardVersion) << true;
    QTest::newRow("sender programs") << int(en_Factory_SenderCardInfo) << true;
    QTest::newRow("version refresh") << int(en_Factory_RefreshDevVersion) << true;
    QTest::newRow("input signals") << int(en_Factory_DeviceSourceState) << true;
    QTest::newRow("error rates") << int(en_Factory_ScannerBoardErrorRate) << true;
}

void TestPollTables::everyPollerEndsOnceWhenRefused()
{
    QFETCH(int, kind);
    QFETCH(bool, success);
    QTemporaryDir caps;
    QVERIFY(loadCapabilities(caps.path()));
    RigTestProxy proxy;
    QVERIFY(proxy.rig()->load(QJsonDocument::fromJson(rigText()).object()));
    proxy.Initalize();
    QVERIFY(proxy.Register(QString(), nullptr));
    if (kind == en_Factory_SoftwareSpace) {
        // Without an equipment table there is nothing to read, which is no
        // failure: here the ports are known and every read fails instead.
        QVERIFY(proxy.rig()->armFault(QJsonDocument::fromJson(R"({ "reply": { "comm": "timeout" } })").object()) > 0);
    } else {
        // Every request is refused from now on.
        QVERIFY(proxy.UnRegister());
    }
    StatusModelController model;
    fillModel(&model);
    // Two marks that differ from a fresh record. They are compared after the pass to show that
    // failed reads overwrite nothing.
    senderDevice(&model, Com3)->setDeviceSHotBackupType(1);
    card(&model, "C")->getTemperatureModelData()->setDTempearature(31.0);
    std::unique_ptr<HWDataControllerBase> poller;
    const auto k = en_dev_Factory_Type(kind);
    // There is no default branch, so a new row in the data function also needs a case here;
    // otherwise the pointer stays null and is dereferenced right after the switch.
    switch (k) {
    case en_Factory_HotbackStatus: poller.reset(new HotbackStatusController(&proxy, k)); break;
    case en_Factory_SoftwareSpace: poller.reset(new SoftwareSpaceController(&proxy, k)); break;
    case en_Factory_ScannerAndMonitorCard: poller.reset(new Poller(&proxy, k)); break;
    case en_Factory_ScannerBoardVersion: poller.reset(new ScannerBoardVersionController(&proxy, k)); break;
    case en_Factory_SenderCardInfo: poller.reset(new SenderCardInfoController(&proxy, k)); break;
    case en_Factory_RefreshDevVersion: poller.reset(new RefreshDevVersion(&proxy, k)); break;
    case en_Factory_DeviceSourceState: poller.reset(new DeviceSourceStateControllrt(&proxy, k)); break;
    case en_Factory_ScannerBoardErrorRate: poller.reset(new ScannerBoardErrorRate(&proxy, k)); break;
    }
    poller->modelController = &model;
    // Another kind is ignored: nothing is sent, nothing reported.
    QSignalSpy other(poller.get(), &HWDataControllerBase::signal_completedReadData);
    // Picks a kind that is never the poller's own: software space is asked for hot backup, all
    // others for software space. Settling before the check gives a late completion the time to
    // show up.
    poller->readDeviceInfo(k == en_Factory_SoftwareSpace ? en_Factory_HotbackStatus : en_Factory_SoftwareSpace);
    QVERIFY(settle(&proxy));
    QVERIFY(other.isEmpty());

    // Starts as the opposite of the expected verdict, so the comparison passes only if runPass()
    // really stored one.
    bool ok = !success;
    QVERIFY(runPass(poller.get(), &ok));
    QCOMPARE(ok, success);
    QCOMPARE(senderDevice(&model, Com3)->getDeviceHotBackupType(), 1);
    QCOMPARE(card(&model, "C")->getTemperatureModelData()->getDTempearature(), 31.0);
    // Both screens are still there, so a failed pass does not drop records either.
    QCOMPARE(model.getScreenModeData()->getListScreenUnitModelData().size(), 2);
    QVERIFY(model.getListFirmwareVersionInfo().size() <= 2); // sender entries carry the name only
    // Software space is left out because its requests do reach the rig and only their replies time
    // out, so its log is not empty.
    if (kind != en_Factory_SoftwareSpace)
        QVERIFY(proxy.rig()->log().isEmpty());
    poller.reset();
    proxy.Terminate();
    DeviceCapabilityCollection::deleteInstance();
}

// Runs with a QCoreApplication and no GUI: the event loop that signals and waiting need is there,
// and no display is required.
QTEST_GUILESS_MAIN(TestPollTables)
#include "tst_poll_tables.moc"
