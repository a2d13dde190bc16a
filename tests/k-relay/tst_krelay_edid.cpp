// The EDID road against the server program: the request sequences of a
// read, a switch and a write, and what the rig's EDID banks, selection byte,
// splice block and bit depth hold afterwards.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "inputParas.h"

#include <QSignalSpy>
#include <QTimer>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Drives the EDID accessor of one connected adapter against the rig's server, then checks the
// requests it sent, their order and the bytes left in the device. run() is the shared path: it
// points the accessor at a device, clears the log, starts one read, switch or write and returns
// its ends, reports and requests, which compareSteps() can hold against an expected list. Adapter,
// records and server live from initTestCase() to cleanupTestCase(), so what one test writes is
// still there for the next. Qt Test runs the slots in declaration order, and the read tests, which
// expect the contents loaded at setup, come before the writes.
constexpr quint32 EdidWindow = 0x08000000;
// The block is 47 bytes long, 0x02000178 to 0x020001A6, so its last three bytes are the three
// addresses below: 0x178 + 44 = 0x1A4 is CascadeMode, + 45 = 0x1A5 is Selection and + 46 = 0x1A6
// is MosaicMode. Writing the block therefore rewrites the selection too, and reading it also tells
// which source is selected.
constexpr quint32 SpliceBlock = 0x02000178;
constexpr quint32 Selection = 0x020001A5;
constexpr quint32 MosaicMode = 0x020001A6;
constexpr quint32 CascadeMode = 0x020001A4;
constexpr quint32 BitDepth = 0x03100109;

// A 256-byte EDID with a detailed timing of width x height.
QByteArray edidOf(int width, int height, int hBlank, int vBlank)
{
    QByteArray e(256, '\0');
    // The header begins with a zero byte, so the length has to be given; taken as a C string it
    // would be empty.
    const char head[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    e.replace(0, 8, QByteArray(head, 8));
    // Pixel clock in units of 10 kHz at 60 Hz, stored low byte first. For 1280x720 with blanking
    // 370 and 30: 1650 * 750 * 60 / 10000 = 7425 = 0x1D01, so byte 54 is 0x01 and byte 55 is 0x1D.
    const int clock = (width + hBlank) * (height + vBlank) * 60 / 10000;
    e[54] = char(clock & 0xFF);
    e[55] = char(clock >> 8);
    e[56] = char(width & 0xFF);
    e[57] = char(hBlank & 0xFF);
    // Shares one byte between the top four bits of the 12-bit width and those of the blanking:
    // 1280 = 0x500 and 370 = 0x172 give 0x51. Byte 61 does the same for the vertical values.
    e[58] = char(((width >> 4) & 0xF0) | ((hBlank >> 8) & 0x0F));
    e[59] = char(height & 0xFF);
    e[60] = char(vBlank & 0xFF);
    e[61] = char(((height >> 4) & 0xF0) | ((vBlank >> 8) & 0x0F));
    e[62] = char(110);
    e[63] = char(40);
    e[64] = char(0x55);
    e[71] = char(0x1E);
    // Has to come last, since a byte changed afterwards would make the checksum wrong.
    KRelayEdidCodec::setChecksums(&e);
    return e;
}

// One expected request. Address, direction and length are compared in each step; the data can be
// left open where the test does not fix the bytes, as with an EDID read.
struct Step
{
    quint32 address;
    bool write;
    int length;
    QByteArray data; // empty: not compared
};

} // namespace

class tst_krelay_edid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readMultiLinkSource();
    void readCorvaTSelectsTheSourceOnly();
    void readWithoutEdidEndsAtOnce();
    void switchToVgaSkipsTheEdid();
    void writeMosaic();
    void writeOneEdidForASplitSource();
    void writeSplitOnCorvaT();
    void writeSendsTheValuesItWasGiven();
    void appliedWriteIsReadBack();

private:
    // What one operation left behind. ends counts the end signals of all three kinds, so 1 means
    // that it ended once and that no other kind of end came with it; 0 means that it timed out.
    struct Run
    {
        int ends = 0;
        bool success = false;
        QList<ST_OperationRes> reports;
        QVector<RigLogEntry> requests;
    };
    enum Kind { Read, Switch, Write };
    DeviceSendCardParas* paras(const QString& port, int device) const;
    // values: a write's own values (null: the device's record).
    Run run(const QString& port, int device, Kind kind, int source, const InputSourceParam* values = nullptr);
    static void compareSteps(const QVector<RigLogEntry>& requests, const QList<Step>& steps);
    // Nothing more can come: no setting queued or running, no EDID operation
    // or delayed step of it, no request out on the link.
    bool idle() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_edid::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    QVERIFY(m_env.setUp(0.05));
    const auto capabilities = m_descriptions.load();
    QVERIFY(capabilities.size() >= 6);
    // COM6 (16 links) holds EDIDs of its own on two of its DVI channels.
    QJsonArray blobs = edidBank(QStringLiteral("COM6|0"), 0x12, edidOf(1280, 720, 370, 30));
    // Appended one at a time because appending the array itself would add it as a single nested
    // element.
    for (const QJsonValue& v : edidBank(QStringLiteral("COM6|0"), 0x13, edidOf(1024, 768, 320, 38)))
        blobs.append(v);
    QVERIFY(m_folder.create(withBlobs(krelayRigText(), blobs)));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras(QStringLiteral("COM6"), 0));
}

void tst_krelay_edid::cleanupTestCase()
{
    // The adapter goes before the records, which it has been working with, and before the server
    // it is connected to. The records belong to the test, hence the qDeleteAll().
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

// Gives null for an unknown port as well as for an unknown device, since the lookup of a missing
// port yields an empty map.
DeviceSendCardParas* tst_krelay_edid::paras(const QString& port, int device) const
{
    return m_map.value(port).value(device, nullptr);
}

bool tst_krelay_edid::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

tst_krelay_edid::Run tst_krelay_edid::run(const QString& port, int device, Kind kind, int source,
                                          const InputSourceParam* values)
{
    Run r;
    SendCardAccessorEDID* edid = m_adapter->getSendCardAccessor()->edidAccessor();
    DeviceSendCardParas* target = paras(port, device);
    // The accessor is one shared object that keeps its device, address, tag and rollback type
    // between operations, so each run sets all four before it starts anything.
    edid->setDeviceParas(target);
    ST_TargetAddress address;
    address.deviceIndex = quint8(device);
    address.desAddr = quint8(device);
    address.portName = port;
    edid->setTargetAddress(address);
    edid->setTagApply(kind == Write ? Tag_SetEDID : Tag_SwitchEDID);
    // No read-back is asked for, so the log holds the operation's own requests.
    // appliedWriteIsReadBack() asks for one and finds the requests of the read behind those of the
    // write.
    edid->setRollbackType(Rollback_None);
    clearRequestLog();
    // The spies are in place before the operation starts, so an end emitted from within the call
    // itself is counted too.
    QSignalSpy read(edid, &SendCardAccessorEDID::sigCompletedReadSourceEDID);
    QSignalSpy switched(edid, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID);
    QSignalSpy written(edid, &SendCardAccessorEDID::sigCompletedWriteSourceEDID);
    QSignalSpy reports(edid, &SendCardAccessorEDID::signal_NotifyCompletedApply);
    if (kind == Read)
        edid->updateSourceEDID(source);
    else if (kind == Switch)
        edid->switchSourceEDID(source);
    else if (values)
        edid->writeSourceEDID(source, *values);
    else
        edid->writeSourceEDID(source);
    // Waits for an end of whatever kind, so a wrong signal does not cost the full 30 seconds. The
    // result is not needed here: after a timeout ends stays 0 and the caller's check fails.
    const bool ended = QTest::qWaitFor([&] { return read.count() + switched.count() + written.count() > 0; }, 30000);
    Q_UNUSED(ended)
    // A second end would show by now.
    QTest::qVerify(idle(), "idle()", "", __FILE__, __LINE__);
    r.ends = read.count() + switched.count() + written.count();
    // Success is read from the signal that belongs to the requested kind alone. If a read ended
    // with the switch signal, ends would be 1 but success would stay false.
    QSignalSpy* mine = kind == Read ? &read : kind == Switch ? &switched : &written;
    r.success = !mine->isEmpty() && mine->first().first().toBool();
    for (const QList<QVariant>& args : qAsConst(reports))
        r.reports.append(args.first().value<ST_OperationRes>());
    r.requests = requestsOf(port);
    return r;
}

void tst_krelay_edid::compareSteps(const QVector<RigLogEntry>& requests, const QList<Step>& steps)
{
    // A failed QCOMPARE returns from this function, so the loop below never indexes past the
    // shorter list. The calling test itself goes on.
    QCOMPARE(requests.size(), steps.size());
    for (int i = 0; i < steps.size(); ++i) {
        const RigRequest& q = requests.at(i).request;
        const Step& s = steps.at(i);
        QVERIFY2(q.address == s.address, qPrintable(QStringLiteral("step %1: address %2").arg(i).arg(q.address, 0, 16)));
        QCOMPARE(q.isWrite(), s.write);
        QCOMPARE(q.length, s.length);
        if (!s.data.isEmpty())
            QVERIFY2(q.data == s.data, qPrintable(QStringLiteral("step %1: data %2").arg(i).arg(QString::fromLatin1(q.data.toHex()))));
    }
}

void tst_krelay_edid::readMultiLinkSource()
{
    // The read visits 0x14 last. Had the device started on 0x14, a read that forgot to restore the
    // selection would look the same as one that did, so the test insists on another starting
    // value.
    const QByteArray before = peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM6"), 0), Selection, 1);
    QVERIFY(before != QByteArray(1, '\x14'));
    const Run r = run(QStringLiteral("COM6"), 0, Read, 0x10);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    QVERIFY(r.reports.isEmpty());
    // Eleven requests: the splice block, a selection and an EDID read for each of the four
    // channels, the bit depth, and the selection put back.
    QList<Step> steps{{SpliceBlock, false, 47, {}}};
    for (int channel = 0x11; channel <= 0x14; ++channel) {
        steps << Step{Selection, true, 1, QByteArray(1, char(channel))};
        steps << Step{EdidWindow, false, 256, {}};
    }
    steps << Step{BitDepth, false, 1, {}};
    // The read leaves the selection as it found it (the splice block's byte 45).
    steps << Step{Selection, true, 1, before};
    compareSteps(r.requests, steps);
    QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM6"), 0), Selection, 1), before);

    InputSourceParam* dvi = paras(QStringLiteral("COM6"), 0)->getInputParas()->sourceParam(0x10);
    QVERIFY(dvi);
    // The EDIDs are kept under the channels 0x11 to 0x14, with no entry for the source 0x10
    // itself.
    QCOMPARE(dvi->edidMap().keys(), (QList<int>{0x11, 0x12, 0x13, 0x14}));
    QCOMPARE(dvi->edidMap().value(0x11)->getValWidth(), 1920);
    QCOMPARE(dvi->edidMap().value(0x12)->getValWidth(), 1280);
    // Shows that the blanking was decoded from the bank loaded at setup: 1280 + 370 = 1650.
    QCOMPARE(dvi->edidMap().value(0x12)->getValHTotal(), 1650);
    QCOMPARE(dvi->edidMap().value(0x13)->getValHeight(), 768);
    QCOMPARE(dvi->edidMap().value(0x11)->getValRate(), 60);
    // The rig's splice block: arrangement 2, four quadrants, values as stored.
    QCOMPARE(dvi->getSplices(), 2);
    QCOMPARE(dvi->getChannelRects().value(1), QRect(960, 0, 960, 540));
    QCOMPARE(dvi->getChannelValues(), (QList<int>{100, 200, 300, 400}));
    QCOMPARE(dvi->getDataBits(), 5);
}

void tst_krelay_edid::readCorvaTSelectsTheSourceOnly()
{
    const Run r = run(QStringLiteral("COM9"), 0, Read, 0x10);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    QList<Step> steps{{SpliceBlock, false, 47, {}}};
    // This model is still read four times, but with the source 0x10 selected each time and not a
    // channel of its own. That makes ten requests, one fewer than on COM6, because the selection
    // never moves away from its starting value.
    for (int channel = 0; channel < 4; ++channel)
        steps << Step{Selection, true, 1, QByteArray(1, '\x10')} << Step{EdidWindow, false, 256, {}};
    steps << Step{BitDepth, false, 1, {}};
    // Selected as it was: nothing to put back.
    QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM9"), 0), Selection, 1), QByteArray(1, '\x10'));
    compareSteps(r.requests, steps);
}

void tst_krelay_edid::readWithoutEdidEndsAtOnce()
{
    // For these sources the read must still report one successful end, or whoever waits for it
    // would hang, yet it must send nothing to the device.
    for (int source : {0x71, 0x01, 0xB1, 0xC0, 0x41}) {
        const Run r = run(QStringLiteral("COM6"), 0, Read, source);
        QCOMPARE(r.ends, 1);
        QVERIFY(r.success);
        QVERIFY(r.requests.isEmpty());
    }
}

void tst_krelay_edid::switchToVgaSkipsTheEdid()
{
    const Run r = run(QStringLiteral("COM5"), 1, Switch, 0x01);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    // The cascade mode is read before the source is selected, and no EDID window access follows.
    // Device 1 is used so that the destination address checked below differs from a default of 0.
    compareSteps(r.requests, {{CascadeMode, false, 1, {}}, {Selection, true, 1, QByteArray(1, '\x01')}});
    QCOMPARE(r.requests.first().request.desAddr, quint16(1));
    QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM5"), 1), Selection, 1), QByteArray(1, '\x01'));
}

void tst_krelay_edid::writeMosaic()
{
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(InputSourceParam::Mosaic);
    dvi->setDataBits(0x5A);
    // Each channel gets its own size, 1920x1080, 1600x980, 1280x880 and 1024x780, so a timing
    // written to the wrong bank shows up.
    const int widths[] = {1920, 1600, 1280, 1024};
    for (int i = 0; i < 4; ++i) {
        InputSourceEDIDParam* channel = dvi->edidRecord(0x11 + i);
        InputSourceEDIDParam::Timing t = channel->timing();
        t.width = widths[i];
        t.height = 1080 - i * 100;
        t.rate = 50;
        t.hFrontPorch = 48;
        t.hSync = 32;
        t.vFrontPorch = 3;
        t.vSync = 5;
        channel->setTiming(t);
    }
    const Run r = run(QStringLiteral("COM6"), 0, Write, 0x10);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    QVERIFY(r.reports.isEmpty());
    QList<Step> steps{{MosaicMode, true, 1, QByteArray(1, char(0xA8))}};
    // Each channel is read before it is written because the new EDID keeps the blanking the device
    // holds. The channel is selected again ahead of the write. With the mosaic switch in front and
    // the bit depth at the end this gives 1 + 4 * 4 + 1 = 18 requests.
    for (int channel = 0x11; channel <= 0x14; ++channel) {
        steps << Step{Selection, true, 1, QByteArray(1, char(channel))} << Step{EdidWindow, false, 256, {}}
              << Step{Selection, true, 1, QByteArray(1, char(channel))} << Step{EdidWindow, true, 256, {}};
    }
    steps << Step{BitDepth, true, 1, QByteArray(1, char(0x5A))};
    compareSteps(r.requests, steps);
    QCOMPARE(r.requests.size(), 18);
    // The device rearranges its inputs before the first channel is touched.
    const qint64 wait = r.requests.at(1).atMs - r.requests.at(0).atMs;
    // The bound goes through the same time scale as the wait it checks, with 20 ms allowed for
    // timer and log inaccuracy.
    QVERIFY2(wait >= KRelayTimeScale::scaled(SendCardAccessorEDID::SpliceWaitMs) - 20, qPrintable(QString::number(wait)));

    const RigTarget space = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    for (int i = 0; i < 4; ++i) {
        const QByteArray bank = peek(m_folder, space, RigEdidBanks::bankAddress(0x11 + i), 256);
        QVERIFY(KRelayEdidCodec::checksumsValid(bank));
        KRelayEdidCodec::DetailedTiming t;
        QVERIFY(KRelayEdidCodec::decodeTiming(bank, &t));
        QCOMPARE(t.width, widths[i]);
        QCOMPARE(t.height, 1080 - i * 100);
        QCOMPARE(t.hFrontPorch, 48);
        QCOMPARE(t.vSync, 5);
        // The blanking is the device's: only the clock follows the edited rate.
        InputSourceEDIDParam* channel = dvi->edidMap().value(0x11 + i);
        QCOMPARE(t.hBlank, channel->getValHBlank());
        // For channel 0x12, with the blanking of 370 and 30 loaded at setup, this is (1600 + 370)
        // * (980 + 30) * 50 / 10000 = 9948.5, cut to 9948.
        QCOMPARE(t.clockWord, int(double(channel->getValHTotal()) * channel->getValVTotal() * 50 / 10000));
    }
    QCOMPARE(peek(m_folder, space, MosaicMode, 1), QByteArray(1, char(0xA8)));
    // Unlike a read, a write does not put the selection back: it stays on the last channel
    // written.
    QCOMPARE(peek(m_folder, space, Selection, 1), QByteArray(1, '\x14'));
    QCOMPARE(peek(m_folder, space, BitDepth, 1), QByteArray(1, char(0x5A)));
}

void tst_krelay_edid::writeOneEdidForASplitSource()
{
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(2);
    dvi->setDataBits(0x78);
    dvi->setSpliceBlock(3840, 2160,
                        {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(0, 1080, 1920, 1080),
                         QRect(1920, 1080, 1920, 1080)},
                        {7, 8, 9, 10});
    // A source that is split but not mosaic has one EDID. Its values are edited in the record of
    // the first channel, 0x11, but go out with 0x10 selected and land in the bank of 0x10.
    InputSourceEDIDParam* first = dvi->edidRecord(0x11);
    first->setValWidth(3840);
    first->setValHeight(2160);
    first->setValRate(30);
    // The selection the device holds now goes back unchanged in the block.
    const RigTarget space = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    // Taken before the run, because the write ends with 0x10 selected. In declaration order this
    // is the 0x14 that writeMosaic() left.
    const QByteArray selection = peek(m_folder, space, Selection, 1);
    const Run r = run(QStringLiteral("COM6"), 0, Write, 0x10);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    compareSteps(r.requests, {{SpliceBlock, true, 47, {}},
                              {MosaicMode, true, 1, QByteArray(1, '\0')},
                              {Selection, true, 1, QByteArray(1, '\x10')},
                              {EdidWindow, false, 256, {}},
                              {Selection, true, 1, QByteArray(1, '\x10')},
                              {EdidWindow, true, 256, {}},
                              {BitDepth, true, 1, QByteArray(1, char(0x78))}});
    const QByteArray block = r.requests.first().request.data;
    QCOMPARE(block.size(), 47);
    // Byte 44 carries the arrangement, byte 45 the selection as found and byte 46 a zero, which
    // agrees with the mosaic switch written next.
    QCOMPARE(quint8(block.at(44)), quint8(2));
    QCOMPARE(block.mid(45, 1), selection);
    QCOMPARE(quint8(block.at(46)), quint8(0));

    // Read back, the block gives what was written: no value grows or shrinks.
    InputSourceParam copy;
    QVERIFY(KRelayEdidCodec::decodeSpliceBlock(peek(m_folder, space, SpliceBlock, 47), &copy));
    QCOMPARE(copy.getChannelValues(), (QList<int>{7, 8, 9, 10}));
    QCOMPARE(copy.getChannelRects(), dvi->getChannelRects());
    QCOMPARE(copy.getFirstSpliceValue(), 3840);
    KRelayEdidCodec::DetailedTiming t;
    const QByteArray bank = peek(m_folder, space, RigEdidBanks::bankAddress(0x10), 256);
    QVERIFY(KRelayEdidCodec::checksumsValid(bank));
    QVERIFY(KRelayEdidCodec::decodeTiming(bank, &t));
    QCOMPARE(t.width, 3840);
    QCOMPARE(t.height, 2160);
}

void tst_krelay_edid::writeSplitOnCorvaT()
{
    DeviceSendCardParas* device = paras(QStringLiteral("COM9"), 0);
    device->getInputParas()->sourceRecord(0x10)->setSplices(2);
    const Run r = run(QStringLiteral("COM9"), 0, Write, 0x10);
    QCOMPARE(r.ends, 1);
    QVERIFY(r.success);
    // Guards the two indexed lookups below; the length of the sequence is not checked further
    // here.
    QVERIFY(r.requests.size() >= 2);
    QCOMPARE(r.requests.at(0).request.address, SpliceBlock);
    // No mosaic switch on this model: the wait follows the block.
    QCOMPARE(r.requests.at(1).request.address, Selection);
    QVERIFY(r.requests.at(1).atMs - r.requests.at(0).atMs >= KRelayTimeScale::scaled(SendCardAccessorEDID::SpliceWaitMs) - 20);
}

// A write given its own values sends them, byte for byte what the device's
// record would have sent with the same values, whatever that record holds
// meanwhile (a device read decodes into it); the device's record then holds
// the timing sent, with the blanking the write read.
void tst_krelay_edid::writeSendsTheValuesItWasGiven()
{
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(2);
    dvi->setDataBits(0x78);
    dvi->setSpliceBlock(2560, 1440, {QRect(0, 0, 1280, 720), QRect(1280, 0, 1280, 720)}, {3, 4});
    InputSourceEDIDParam* first = dvi->edidRecord(0x11);
    first->setValWidth(2560);
    first->setValHeight(1440);
    first->setValRate(50);
    // The reference run. Its block carries the selection held at the time, so the byte comparison
    // below relies on both runs starting from the same one: the previous one-EDID write to COM6
    // left 0x10, and this run leaves 0x10 again.
    const Run fromRecord = run(QStringLiteral("COM6"), 0, Write, 0x10);
    QVERIFY(fromRecord.success);

    InputSourceParam values;
    // The copy has to be taken before the record is changed below, otherwise both would hold the
    // same values and the test could not tell which of them was sent.
    values.copyAllFrom(*dvi);
    // What a read of the device puts into its record before the write goes out.
    dvi->setSplices(InputSourceParam::Mosaic);
    dvi->setDataBits(5);
    dvi->setSpliceBlock(1920, 1080, {}, {});
    first->setValWidth(1920);
    first->setValHeight(1080);
    first->setValRate(60);
    // A blanking of 0 can only be replaced by what the write reads from the device, which the last
    // checks of this test look for.
    first->setValHBlank(0);
    const Run given = run(QStringLiteral("COM6"), 0, Write, 0x10, &values);
    QCOMPARE(given.ends, 1);
    QVERIFY(given.success);
    QCOMPARE(given.requests.size(), fromRecord.requests.size());
    // Addresses and directions must match for each request, the data only for writes, since those
    // are the requests that carry the given values.
    for (int i = 0; i < given.requests.size(); ++i) {
        const RigRequest& a = given.requests.at(i).request;
        const RigRequest& b = fromRecord.requests.at(i).request;
        QCOMPARE(a.address, b.address);
        QCOMPARE(a.isWrite(), b.isWrite());
        if (a.isWrite())
            QVERIFY2(a.data == b.data, qPrintable(QStringLiteral("step %1: %2 vs %3")
                                                      .arg(i).arg(QString::fromLatin1(a.data.toHex()), QString::fromLatin1(b.data.toHex()))));
    }
    const RigTarget space = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    KRelayEdidCodec::DetailedTiming t;
    QVERIFY(KRelayEdidCodec::decodeTiming(peek(m_folder, space, RigEdidBanks::bankAddress(0x10), 256), &t));
    QCOMPARE(t.width, 2560);
    QCOMPARE(t.height, 1440);
    QCOMPARE(peek(m_folder, space, BitDepth, 1), QByteArray(1, char(0x78)));
    // The device's record: the timing as it went out, the read blanking in it.
    QCOMPARE(first->getValHBlank(), t.hBlank);
    QCOMPARE(first->getValWidth(), 2560);
    QCOMPARE(first->getValHTotal(), 2560 + t.hBlank);
}

void tst_krelay_edid::appliedWriteIsReadBack()
{
    // The whole road: the adapter's queue, the worker, the operation, the
    // device accessor and the EDID accessor, then the read-back of the source.
    qRegisterMetaType<ST_AdapterSetting>();
    DeviceSendCardParas* device = paras(QStringLiteral("COM6"), 0);
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(2);
    dvi->setDataBits(5);
    dvi->edidRecord(0x11)->setValWidth(2560);
    dvi->edidRecord(0x11)->setValHeight(1440);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device);
    ST_AdapterSetting setting;
    setting.m_eTagApply = Tag_SetEDID;
    setting.m_eRollbackType = Rollback_ReadEDID;
    // For this tag the value is the source to write, the same 0x10 that the other tests hand to
    // run().
    setting.m_iValue = 0x10;
    setting.m_device = device->getDeviceBaseInfo();
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    QSignalSpy ends(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy readBack(worker, &AdapterSettingThread::signal_RollbackOK);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    clearRequestLog();
    QVERIFY(m_adapter->queueAdapterSetting(setting));
    QVERIFY(ends.wait(30000));
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QVERIFY(ends.first().at(1).toBool());
    // The read-back must be signalled once and must not count as a second end of the setting.
    QCOMPARE(readBack.count(), 1);
    // The start, then the final success once the read-back is done.
    QCOMPARE(reports.count(), 2);
    QVERIFY(reports.first().first().value<ST_OperationRes>().m_bInProgress);
    const ST_OperationRes last = reports.last().first().value<ST_OperationRes>();
    QVERIFY(!last.m_bInProgress);
    QVERIFY(last.m_bSuccess);
    QCOMPARE(last.m_eTag, Tag_SetEDID);
    const QVector<RigLogEntry> sent = requestsOf(QStringLiteral("COM6"));
    // Seven steps of the write, the wait, then the ten of the source's read
    // and the selection put back as the write left it.
    QCOMPARE(sent.size(), 18);
    // Index 7 is the first request after the seven of the write. A read there, and not another
    // write, shows that the read-back starts with the splice block.
    QCOMPARE(sent.at(7).request.address, SpliceBlock);
    QVERIFY(!sent.at(7).request.isWrite());
    // The pause lies between the last write, the bit depth at index 6, and the first read, and is
    // scaled like the other waits.
    QVERIFY(sent.at(7).atMs - sent.at(6).atMs >= KRelayTimeScale::scaled(3000) - 20);
    QCOMPARE(sent.at(16).request.address, BitDepth);
    // The read finishes on channel 0x14, while the write had left 0x10 selected, so one more
    // selection is needed. That is the 18th request: 7 + 10 + 1.
    QCOMPARE(sent.last().request.address, Selection);
    QCOMPARE(sent.last().request.data, QByteArray(1, '\x10'));
    // The read gives back what was written, on the first channel.
    QCOMPARE(dvi->edidMap().value(0x11)->getValWidth(), 2560);
}

QTEST_MAIN(tst_krelay_edid)
#include "tst_krelay_edid.moc"
