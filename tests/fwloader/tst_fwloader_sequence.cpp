// The firmware load sequence against the in-process rig (completions from
// the test proxy's worker thread): which requests go where and in which
// order, the data parts with their progress, the counts and lengths, the
// model check, the handshakes, cancellation, and the one result of every
// load that fails, with its code.

#include "fixtures/ProxySettle.h"

#include "fixtures/FirmwareTestSupport.h"

#include "IupdatCommand.h"
#include "LoadProgramAccessor.h"
#include "NLoadprogram.h"
#include "DataCommand.h"
#include "SendFileData_Command.h"
#include "UpdateCommandFactory.h"

#include "LinkSettings.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "PackageRequestWriteData.h"
#include "SpecialPackageRequest.h"

#include <QJsonDocument>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace FirmwareTest;
using Kv::Load::LoadProgramAccessor;
using Kv::Load::NLoadprogram;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::NCDEFINE::ST_DATAPROCESS;

namespace {

// The longest wait in milliseconds for a result or for outstanding requests. The waits end as soon
// as their condition holds, so it costs time only when something hangs.
constexpr int Bound = 20000;
const QString PortA = QStringLiteral("COMA");
const QString PortB = QStringLiteral("COMB");

// COMA has four senders, indices 0 to 3, the first with two receiving cards in a chain on output
// 0; COMB has a single sender. The tests depend on these numbers: device indices up to 3, cards 0
// and 1, and parts of 512 bytes on COMA against 2048 on COMB.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COMA", "maxPacket": 512,
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] },
                                { "model": "sc" }, { "model": "sc" }, { "model": "sc" } ] },
                 { "name": "COMB", "maxPacket": 2048, "devices": [ { "model": "sc" } ] } ]
    })")
        .object();
}

// Sets only the port, the device index and the model; the output and card indices keep their
// defaults unless a test sets them, as cardsNamedOneByOne does.
load_DeviceBase device(const QString& port, int index, int model = 0x0101)
{
    load_DeviceBase d;
    d.commPortName = port;
    d.deviceIndex = quint8(index);
    d.modelId = model;
    return d;
}

// The test proxy, with what the loader asks of it beside requests, and
// refusals and connect answers on demand.
class RecordingProxy : public RigTestProxy
{
public:
    // These switches are set before a load starts. While this one is on, a write is turned down
    // before it is recorded, so it appears neither in events() nor in the rig's log.
    bool refuseWrites = false;
    // Unlike a refused write, a refused start or end request is still recorded, because the record
    // is made before the refusal.
    bool refuseSpecial = false;
    // The connect call reports success but no completion follows, so the loader has to give up by
    // itself.
    bool silentConnect = false;
    int emptyTables = 0; // connects answered with an empty table first

    // Returns a copy taken under the lock, so the caller can go through it while requests are
    // still being recorded on another thread.
    QStringList events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    int connects() const { return events().filter(QStringLiteral("connect")).size(); }

    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        if (refuseWrites)
            return false;
        record(QStringLiteral("write ") + package->getTag());
        return RigTestProxy::SendRequestWriteData(package);
    }
    bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result) override
    {
        record(QStringLiteral("start %1 %2").arg(request->id()).arg(request->timeOut()));
        // With the refusal on, the base class is not called at all, so the rig never learns of the
        // request.
        return !refuseSpecial && RigTestProxy::SendStartRequestSpecialPacke(request, result);
    }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result) override
    {
        record(QStringLiteral("end %1 %2").arg(request->id()).arg(request->timeOut()));
        return !refuseSpecial && RigTestProxy::SendEndRequestSpecialPacke(request, result);
    }
    // Every call is counted first, then answered in one of three ways: with silence, with an empty
    // equipment table as long as emptyTables lasts, or by the rig itself. With emptyTables at 2
    // the third call is the first to see the real devices.
    bool ConnectController() override
    {
        record(QStringLiteral("connect"));
        if (silentConnect)
            return true;
        if (emptyTables > 0) {
            --emptyTables;
            setEquipmentTable({});
            EventArgs args;
            // The completion is raised from inside the call, so a listener may hear of it before
            // ConnectController has returned.
            CallBackCompleteConnectAllController(this, args);
            return true;
        }
        return RigTestProxy::ConnectController();
    }

private:
    void record(const QString& e)
    {
        QMutexLocker lock(&m_mutex);
        m_events << e;
    }
    // Mutable because events() is const and still has to lock it.
    mutable QMutex m_mutex;
    QStringList m_events;
};

// What run() saw of one load. The values of -1 stay when the load was not started or gave no
// result, so they cannot be mistaken for a real return value or code.
struct Outcome
{
    // The return value of update(). The tests expect 4 for a started load, 1 for one started with
    // a list of program types, 2 for an unreadable description and 3 when no device matches the
    // module ID.
    int started = -1;
    // A list and not a single value, so that a result signalled twice shows up as a second entry.
    QList<bool> results;
    int resultsBeforeReturn = 0;
    int code = -1;
    QList<ST_DATAPROCESS> progress;
};

// The fields of one write request that the tests look at. writes() fills it by position, so a
// change in the order of the fields here needs the same change there.
struct Write
{
    QString port;
    int dest;
    int type;
    int output;
    int card;
    quint32 address;
    QByteArray data;
    QString tag;
    // Taken from reserved2 of the request; dataParts expects the special packet ID of the command
    // in it.
    int reserved;
};

} // namespace

// init() and cleanup() run around each test and each data row, so a row starts with a new proxy, a
// new rig and an empty log. Most tests describe a small package, hand it to run() and then compare
// three records: the Outcome, the proxy's events() and the writes that reached the rig.
class TestFwLoaderSequence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceOrderAndBroadcast_data();
    void deviceOrderAndBroadcast();
    void cardsNamedOneByOne();
    void brokenImageSendsNothing_data();
    void brokenImageSendsNothing();
    void dataParts_data();
    void dataParts();
    void countAndLengthBytes();
    void moduleIdMatching_data();
    void moduleIdMatching();
    void commandOrder();
    void filteredEndCommands_data();
    void filteredEndCommands();
    void factoryNames();
    void handshake_data();
    void handshake();
    void exitDuringData();
    void failureEndsOnce_data();
    void failureEndsOnce();
    void workingCopyIsPrivate();

private:
    Outcome run(const Package& package, const QMap<QString, QByteArray>& files, const QList<load_DeviceBase>& devices,
                const std::function<void(NLoadprogram&, const ST_DATAPROCESS&)>& onProgress = {},
                const QList<Kv::NCDEFINE::enum_ProgramType>* types = nullptr);
    // Reads the rig's own log, that is the requests which arrived there, and leaves out the ones
    // that are not writes. A write that the proxy refused is therefore missing here.
    QList<Write> writes() const
    {
        QList<Write> out;
        for (const RigLogEntry& e : m_proxy->rig()->log()) {
            if (e.request.isWrite())
                out << Write{e.request.portName, e.request.desAddr, e.request.deviceType, e.request.outputPort,
                             e.request.cardIndex, e.request.address, e.request.data, e.request.tag,
                             e.request.reserved2};
        }
        return out;
    }
    QString folder(const QString& name) const { return m_dir.filePath(name); }

    std::unique_ptr<RecordingProxy> m_proxy;
    // Read by run() for the next load and set back by cleanup().
    bool m_cardByCard = false;
    QTemporaryDir m_dir;
    QTemporaryDir m_temp;
    // The value of TMPDIR before the test, put back by cleanup().
    QByteArray m_oldTemp;
};

// Builds the rig and the proxy anew. A failed check in here makes QtTest skip the test itself.
void TestFwLoaderSequence::init()
{
    QVERIFY(m_dir.isValid() && m_temp.isValid());
    // The loader's private folders go here, where the test can count them.
    m_oldTemp = qgetenv("TMPDIR");
    // Set before a loader exists. Temporary folders are made below TMPDIR on Unix, so the loader's
    // folders end up in m_temp.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // These two settings hold for the whole process and not for one proxy, which is why cleanup()
    // has to reset them.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

// Runs after a failed test too, so settings changed in a test body, such as the card by card mode
// or the reconnect bound, do not reach the next row.
void TestFwLoaderSequence::cleanup()
{
    m_cardByCard = false;
    m_proxy->Terminate();
    // Objects given to deleteLater() are deleted here, while the proxy still exists; without a
    // running event loop nothing else would deliver these events now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
    // handshake() shortens this bound to 300 ms for the whole process; the other tests run with
    // 30000.
    Kv::NLoad::IupdatCommand::setReconnectBoundMs(30000);
    qputenv("TMPDIR", m_oldTemp);
}

// Writes the package into a folder of its own, loads it with a new loader and collects the signals
// until the load has ended and no request is outstanding. It waits for a result only if update()
// reports a start. With types given it uses the overload that loads the chosen program types
// alone.
Outcome TestFwLoaderSequence::run(const Package& package, const QMap<QString, QByteArray>& files,
                                  const QList<load_DeviceBase>& devices,
                                  const std::function<void(NLoadprogram&, const ST_DATAPROCESS&)>& onProgress,
                                  const QList<Kv::NCDEFINE::enum_ProgramType>* types)
{
    // Counts across all tests of the run, so no load finds the files of an earlier one: package1,
    // package2 and so on.
    static int n = 0;
    const QString dir = folder(QStringLiteral("package%1").arg(++n));
    Outcome out;
    if (!writePackage(dir, package, files)) {
        // QVERIFY cannot be used here, since it returns without a value on failure. The warning
        // explains the problem, and the untouched Outcome with started at -1 then fails the
        // caller's checks.
        qWarning("the package cannot be written");
        return out;
    }
    NLoadprogram loader(m_proxy.get());
    // The walk is told by files of the sizes it counts, not by program images.
    loader.accessor()->setCheckImages(false);
    // Has to be set before update(), which walks through the devices.
    loader.accessor()->setCardByCard(m_cardByCard);
    // With the loader as the context object, a signal raised on the proxy's worker thread is
    // queued to the loader's thread. The two lambdas thus run on the test's thread and need no
    // lock for out, and the connections end with the loader.
    connect(&loader, &NLoadprogram::signal_upDataResult, &loader, [&](bool ok) {
        out.results << ok;
        // Read at the moment of the result, so it is the code that belongs to it.
        out.code = int(loader.lastResultCode());
    });
    connect(&loader, &NLoadprogram::signal_upDatePercent, &loader, [&](ST_DATAPROCESS p) {
        out.progress << p;
        if (onProgress)
            onProgress(loader, p);
    });
    loader.setUpdataDevList(devices);
    out.started = types ? loader.update(dir, *types) : loader.update(dir);
    out.resultsBeforeReturn = out.results.size();
    // The two overloads report a start with different numbers: 1 with a list of types, 4 without.
    // For other values no result is expected, and waiting would only use up the whole bound.
    const bool started = types ? out.started == 1 : out.started == 4;
    if (started) {
        // qWaitFor keeps the event loop running, without which the queued signals would not be
        // delivered.
        if (!QTest::qWaitFor([&] { return !out.results.isEmpty(); }, Bound))
            qWarning("the load did not end");
    }
    // Whatever is still out comes back, and no second result follows.
    if (!ProxySettle::settle(m_proxy.get(), Bound))
        qWarning("requests are still out");
    return out;
}

void TestFwLoaderSequence::deviceOrderAndBroadcast_data()
{
    QTest::addColumn<QString>("deviceTypes");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QList<load_DeviceBase>>("devices");
    QTest::addColumn<QList<int>>("dests");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("type");

    // Falling device index; equal indices keep their order.
    QTest::newRow("device by device") << "FirstScaleDevice" << false
                                      << QList<load_DeviceBase>{device(PortA, 1), device(PortA, 3), device(PortA, 2)}
                                      << QList<int>{3, 2, 1} << PortA << 0;
    // The falling order puts device 2 before device 1, so the first device is the one on COMB. The
    // single write goes there with destination 0xFF, and COMA gets nothing.
    QTest::newRow("broadcast once, first device's port")
        << "FirstScaleDevice" << true << QList<load_DeviceBase>{device(PortA, 1), device(PortB, 2)}
        << QList<int>{0xFF} << PortB << 0;
    // Three devices on two ports, yet one write of device type 1 is expected. Device 1 on COMA has
    // the highest index, so its port is used.
    QTest::newRow("receiving cards once to all")
        << "Scanner" << false
        << QList<load_DeviceBase>{device(PortA, 0, 0x0101), device(PortA, 1, 0x0101), device(PortB, 0, 0x0101)}
        << QList<int>{0xFF} << PortA << 1;
}

// Sends one command that does not depend on the file's contents, so the writes show nothing but
// which devices the loader goes to and in which order.
void TestFwLoaderSequence::deviceOrderAndBroadcast()
{
    QFETCH(QString, deviceTypes);
    QFETCH(bool, broadcast);
    QFETCH(QList<load_DeviceBase>, devices);
    QFETCH(QList<int>, dests);
    QFETCH(QString, port);
    QFETCH(int, type);

    Package p;
    p.deviceTypes = deviceTypes;
    // The three flags stand for broadcast, MCU file and fixed address, in this order.
    File f{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), broadcast, false, false, {}};
    // The last field marks the command as a common one. Such a command goes out as a plain write
    // of its data, here 7 as the byte 07, even though no command class is known for the name Poke.
    f.commands = {Command{QStringLiteral("Poke"), 0x02000050, QStringLiteral("7"), 0, 1000, 0, 0, true}};
    p.files = {f};
    const Outcome o = run(p, {{QStringLiteral("a.dat"), QByteArray(10, 'a')}}, devices);
    QCOMPARE(o.started, 4);
    QCOMPARE(o.results, QList<bool>{true});
    const QList<Write> w = writes();
    QList<int> seen;
    for (const Write& x : w) {
        seen << x.dest;
        QCOMPARE(x.port, port);
        QCOMPARE(x.type, type);
        QCOMPARE(x.tag, QStringLiteral("IsCommonCmd_Tag"));
        QCOMPARE(x.data, QByteArray::fromHex("07"));
        // A write to all devices must also leave the output and the card open, with 0xFF and
        // 0xFFFF.
        if (x.dest == 0xFF) {
            QCOMPARE(x.output, 0xFF);
            QCOMPARE(x.card, 0xFFFF);
        }
    }
    // Compares the number of writes and their order in one step: a device left out, or one written
    // twice, changes the list.
    QCOMPARE(seen, dests);
}

// Receiving cards each named by output and chain position, the load set to
// go card by card: every write goes to one of them, card by card, and no
// card beside them is written; the special packet sequence is opened and
// closed once for the port. (Without it, the rows above: all at once.)
void TestFwLoaderSequence::cardsNamedOneByOne()
{
    Package p = cardPackage(QStringLiteral("4509"));
    // A receiving card is named by the sender it hangs on, here device 0, its output and its
    // position in the chain.
    const auto card = [](int output, int index) {
        load_DeviceBase d = device(PortA, 0, 0x4509);
        d.portIndex = quint8(output);
        d.scannerIndex = quint16(index);
        return d;
    };
    m_cardByCard = true;
    // On COMA the 700 bytes need two parts, 512 and 188, while the 300 bytes fit into one. The
    // number of data steps expected below follows from this.
    const Outcome o = run(
        p, {{QStringLiteral("FPGA.dat"), QByteArray(700, 'f')}, {QStringLiteral("MCU.dat"), QByteArray(300, 'm')}},
        {card(0, 1), card(0, 0)});
    QCOMPARE(o.started, 4);
    QCOMPARE(o.results, QList<bool>{true});
    QStringList seen;
    // Neighbouring writes with the same target and tag are merged, so the list shows the path from
    // card to card and not the number of parts.
    for (const Write& x : writes()) {
        QCOMPARE(x.port, PortA);
        QCOMPARE(x.type, 1);
        // One entry per step and card.
        const QString step = QStringLiteral("%1|%2|%3 %4").arg(x.dest).arg(x.output).arg(x.card).arg(x.tag);
        if (seen.isEmpty() || seen.last() != step)
            seen << step;
    }
    // Card 1 gets the data and the save of the FPGA file before card 0 gets anything, and the MCU
    // file follows in the same way. A file of one part has no SendFileData_Tag, only the end tag.
    // The restarts come last, after both cards have both files.
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("0|0|1 SendFileData_Tag"), QStringLiteral("0|0|1 SendFileDataEnd_Tag"),
                       QStringLiteral("0|0|1 ScannerFPGASave_Tag"), QStringLiteral("0|0|0 SendFileData_Tag"),
                       QStringLiteral("0|0|0 SendFileDataEnd_Tag"), QStringLiteral("0|0|0 ScannerFPGASave_Tag"),
                       QStringLiteral("0|0|1 SendFileDataEnd_Tag"), QStringLiteral("0|0|1 ScannerMCUSave_Tag"),
                       QStringLiteral("0|0|0 SendFileDataEnd_Tag"), QStringLiteral("0|0|0 ScannerMCUSave_Tag"),
                       QStringLiteral("0|0|1 ScannerMCURestart_Tag"), QStringLiteral("0|0|0 ScannerMCURestart_Tag")}));
    // The anchored pattern picks the start and end requests out of the events. Two cards and two
    // files still give one pair with ID 8.
    QCOMPARE(m_proxy->events().filter(QRegularExpression(QStringLiteral("^(start|end) "))),
             (QStringList{QStringLiteral("start 8 3000"), QStringLiteral("end 8 3000")}));
}

void TestFwLoaderSequence::brokenImageSendsNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("file");
    QTest::newRow("a data byte of the FPGA image") << "data"
                                                   << "FPGA.dat";
    QTest::newRow("a header byte of the MCU image") << "header"
                                                    << "MCU.dat";
    QTest::newRow("a check byte of the MCU image") << "check"
                                                   << "MCU.dat";
    QTest::newRow("the FPGA image cut short") << "short"
                                              << "FPGA.dat";
    QTest::newRow("the MCU image missing") << "missing"
                                           << "MCU.dat";
}

// A package with one image that is not whole: the load ends before the
// first request, and the loader names the file.
void TestFwLoaderSequence::brokenImageSendsNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, file);
    QByteArray fpga = withCheck(programImage(700, QByteArray::fromHex("02000001"), "FPGA", 3));
    QByteArray mcu = withCheck(programImage(300, QByteArray::fromHex("02000002"), "MCU", 4));
    // A reference to one of the two images, so the changes below act on the array that is put into
    // the map afterwards.
    QByteArray& broken = file == QLatin1String("FPGA.dat") ? fpga : mcu;
    // The XOR with a bit that is set always changes the byte, whatever it was. The check was
    // computed before, so it no longer fits the data.
    if (fault == QLatin1String("data"))
        broken[400] = char(broken.at(400) ^ 0x10);
    if (fault == QLatin1String("header"))
        broken[20] = char(broken.at(20) ^ 0x01);
    if (fault == QLatin1String("check"))
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x80);
    // Takes the last 100 bytes away, and with them the check at the end of the image.
    if (fault == QLatin1String("short"))
        broken.chop(100);
    // Built after the damage, since the map holds the arrays as they are at this point.
    QMap<QString, QByteArray> files{{QStringLiteral("FPGA.dat"), fpga}, {QStringLiteral("MCU.dat"), mcu}};
    // The description still names the file, but it is not written to the folder.
    if (fault == QLatin1String("missing"))
        files.remove(file);
    const QString dir = folder(QStringLiteral("broken-image-") + fault);
    QVERIFY(writePackage(dir, cardPackage(QStringLiteral("4509")), files));
    // The check is first asked directly, without a loader; it must name the damaged file and not
    // the whole one beside it.
    QCOMPARE(LoadProgramAccessor::checkPackage(dir).fileName, file);

    // Set up by hand instead of with run(), because run() turns the check of the images off.
    NLoadprogram loader(m_proxy.get());
    QList<bool> seen;
    connect(&loader, &NLoadprogram::signal_upDataResult, &loader, [&](bool ok) { seen << ok; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    loader.setUpdataDevList({device(PortA, 0, 0x4509)});
    // The load counts as started. The broken image is reported later, through the result signal
    // and the code.
    QCOMPARE(loader.update(dir), 4);
    QVERIFY(QTest::qWaitFor([&] { return !seen.isEmpty(); }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    // Compared after the settling, so a second result would show up as a second entry.
    QCOMPARE(seen, QList<bool>{false});
    QCOMPARE(int(loader.lastResultCode()), int(Kv::NCDEFINE::Load_FileOpenError));
    QCOMPARE(loader.accessor()->lastProblem().fileName, file);
    QVERIFY(writes().isEmpty());
    // Stronger than the check of the writes: no connect and no special packet request may have
    // been made either.
    QVERIFY(m_proxy->events().isEmpty());
}

// The percentages are cut down to whole numbers: after 512 of 1300 bytes it is 39.38, shown as 39,
// and after 1024 it is 78.77, shown as 78. The last part always gives 100.
void TestFwLoaderSequence::dataParts_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<quint32>>("addresses");
    QTest::addColumn<QList<double>>("percents");

    QTest::newRow("1300 at 512") << PortA << 1300 << false << QList<int>{512, 512, 276}
                                 << QList<quint32>{0x10000, 0x10200, 0x10400} << QList<double>{39, 78, 100};
    // The same parts as in the row above, but the address does not move on with the data.
    QTest::newRow("1300 at one address") << PortA << 1300 << true << QList<int>{512, 512, 276}
                                         << QList<quint32>{0x10000, 0x10000, 0x10000} << QList<double>{39, 78, 100};
    // 1024 is exactly two parts of 512, and no empty part may follow them.
    QTest::newRow("1024 ends on a part") << PortA << 1024 << false << QList<int>{512, 512}
                                         << QList<quint32>{0x10000, 0x10200} << QList<double>{50, 100};
    // The same command on COMB uses that port's limit: 2048, 2048 and the remaining 904 bytes,
    // with the address rising by 0x800 each time.
    QTest::newRow("the port's package size") << PortB << 5000 << false << QList<int>{2048, 2048, 904}
                                             << QList<quint32>{0x10000, 0x10800, 0x11000}
                                             << QList<double>{40, 81, 100};
    // An empty file still gives one write without data, which carries the end tag, and the
    // progress goes to 100 without a division by the length.
    QTest::newRow("empty file") << PortA << 0 << false << QList<int>{0} << QList<quint32>{0x10000}
                                << QList<double>{100};
}

void TestFwLoaderSequence::dataParts()
{
    QFETCH(QString, port);
    QFETCH(int, length);
    QFETCH(bool, fixed);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<quint32>, addresses);
    QFETCH(QList<double>, percents);

    Package p;
    File f{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), false, false, fixed, {}};
    // The special packet ID given here must come back in the reserved field of each data write.
    f.commands = {Command{QStringLiteral("SendFileData"), 0x10000, QString(), 0, 1000, 0, SpecialId}};
    p.files = {f};
    QByteArray plain;
    for (int i = 0; i < length; ++i)
        plain.append(char(i * 13 + 5));
    const Outcome o = run(p, {{QStringLiteral("a.dat"), plain}}, {device(port, 0)});
    QCOMPARE(o.results, QList<bool>{true});

    const QList<Write> w = writes();
    QCOMPARE(w.size(), sizes.size());
    QByteArray sent;
    for (int i = 0; i < w.size(); ++i) {
        QCOMPARE(w.at(i).data.size(), sizes.at(i));
        QCOMPARE(w.at(i).address, addresses.at(i));
        QCOMPARE(w.at(i).reserved, SpecialId);
        // The last part has a tag of its own. A file of one part has only this end tag.
        QCOMPARE(w.at(i).tag, i + 1 == w.size() ? QStringLiteral("SendFileDataEnd_Tag") : QStringLiteral("SendFileData_Tag"));
        sent += w.at(i).data;
    }
    // Joined together, the parts must give the plain contents, although the package holds the file
    // encrypted: the loader sends the decrypted working copy.
    QCOMPARE(sent, plain);
    // One progress signal for each part, in the order of the parts.
    QCOMPARE(o.progress.size(), percents.size());
    for (int i = 0; i < percents.size(); ++i) {
        QCOMPARE(o.progress.at(i).percent, percents.at(i));
        QCOMPARE(o.progress.at(i).fileCount, 1);
        QCOMPARE(o.progress.at(i).currentFileIndex, 0);
        QCOMPARE(o.progress.at(i).programType, 12);
        QCOMPARE(o.progress.at(i).deviceIndex, 0);
    }
    // 64-bit arithmetic: a 4 GB file would overflow 32 bits at 21 MB.
    QCOMPARE(Kv::NLoad::SendFileData_Command::percentOf(qint64(3000000000), qint64(4000000000)), 75.0);
}

// Three files of 100, 200 and 300 bytes, each with a count, a length and a data command. The third
// file is the telling one, since two files lie before it and the sum, the offset and its own
// length all matter.
void TestFwLoaderSequence::countAndLengthBytes()
{
    Package p;
    QMap<QString, QByteArray> files;
    const QList<int> lengths{100, 200, 300};
    for (int i = 0; i < lengths.size(); ++i) {
        const QString name = QStringLiteral("f%1.dat").arg(i);
        File f{name, QStringLiteral("FPGA_A"), false, false, false, {}};
        f.commands = {Command{QStringLiteral("SendFileCount"), CountRegister, QString(), 0, 1000, 0, SpecialId},
                      Command{QStringLiteral("SendFileLength"), LengthRegister, QString(), 0, 1000, 0, SpecialId},
                      Command{QStringLiteral("SendFileData"), 0x20000 + 0x1000 * quint32(i), QString(), 0, 1000, 0,
                              SpecialId}};
        p.files << f;
        files.insert(name, QByteArray(lengths.at(i), char('a' + i)));
    }
    const Outcome o = run(p, files, {device(PortA, 0)});
    QCOMPARE(o.results, QList<bool>{true});
    // Per file: the count, four lengths, the data.
    const QList<Write> w = writes();
    QCOMPARE(w.size(), 3 * 6);
    // Two files of six writes come first, so the third starts at index 12. Five entries are its
    // count and its four lengths; the data write stays outside.
    const QList<Write> third = w.mid(12, 5);
    QCOMPARE(third.at(0).address, CountRegister);
    // Two 16-bit numbers with the low byte first: 3 files in all, and this is number 3, counted
    // from 1.
    QCOMPARE(third.at(0).data, QByteArray::fromHex("03000300"));
    QCOMPARE(third.at(1).address, LengthRegister + 4);
    // The field at offset 4 is written twice, first with zero and then, after the total, with the
    // bytes that lie before this file. The test fixes this order.
    QCOMPARE(third.at(1).data, QByteArray::fromHex("00000000"));
    QCOMPARE(third.at(2).address, LengthRegister);
    // 600 is 0x258, stored with the low byte first.
    QCOMPARE(third.at(2).data, QByteArray::fromHex("58020000")); // 600, all files
    QCOMPARE(third.at(3).address, LengthRegister + 4);
    QCOMPARE(third.at(3).tag, QStringLiteral("SendFileLength_Tag"));
    // The first two files have 100 and 200 bytes, together 300 or 0x12C. The third file's own
    // length is 300 as well, so it is the address that tells this write from the next one.
    QCOMPARE(third.at(3).data, QByteArray::fromHex("2c010000")); // 300 before this file
    QCOMPARE(third.at(4).address, LengthRegister + 12);
    QCOMPARE(third.at(4).data, QByteArray::fromHex("2c010000")); // this file
    // The index starts at 0 and the number sent at 1: index 2 of 5 files gives 5 and 3.
    QCOMPARE(Kv::NLoad::SendFileCount_Command::countBytes(5, 2), QByteArray::fromHex("05000300"));
}

void TestFwLoaderSequence::moduleIdMatching_data()
{
    QTest::addColumn<QString>("moduleId");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<bool>("matches");
    QTest::newRow("hex letters") << "1A" << 26 << true;
    // "1A" is no decimal number, and a failed conversion yields 0. That 0 must not be taken for
    // model 0.
    QTest::newRow("hex letters never model 0") << "1A" << 0 << false;
    // Digits alone can be read both ways, and either reading may match: 26 as hex is 38, and as
    // decimal it is 26. A model of 27 fits neither.
    QTest::newRow("digits as hex") << "26" << 38 << true;
    QTest::newRow("digits as decimal") << "26" << 26 << true;
    QTest::newRow("digits, other") << "26" << 27 << false;
    QTest::newRow("0x prefix") << "0x4509" << 0x4509 << true;
    QTest::newRow("lower case") << "4a" << 0x4A << true;
    // Neither reading works, so the 0 of the failed conversion must not match model 0. The row
    // "zero" shows the contrast, where the text really says 0.
    QTest::newRow("not a number") << "zz" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("zero") << "0" << 0 << true;
}

void TestFwLoaderSequence::moduleIdMatching()
{
    QFETCH(QString, moduleId);
    QFETCH(int, modelId);
    QFETCH(bool, matches);
    QCOMPARE(LoadProgramAccessor::moduleIdMatches(moduleId, modelId), matches);

    // An empty element reads as the default "0".
    if (moduleId.isEmpty())
        return;
    // A package without files and commands: if the model matches, the load starts, has nothing to
    // send and ends well.
    Package p;
    p.moduleId = moduleId;
    const Outcome o = run(p, {}, {device(PortA, 0, modelId)});
    // Without a match update() returns 3 at once, and no result signal follows.
    QCOMPARE(o.started, matches ? 4 : 3);
    QCOMPARE(o.results, matches ? QList<bool>{true} : QList<bool>{});
}

void TestFwLoaderSequence::commandOrder()
{
    // A non-MCU file of a first-level package runs its EndSpecialPack last;
    // an MCU file keeps the written order.
    Package p;
    // The end command stands before the data on purpose, so that a change of the order can be
    // seen.
    const QList<Command> written{Command{QStringLiteral("StartSpecialPack"), 0, QString(), 0, 500, 0, SpecialId},
                                 Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 500, 0, SpecialId},
                                 Command{QStringLiteral("SendFileData"), 0x10000, QString(), 0, 500, 0, SpecialId}};
    p.files = {File{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), false, false, false, written},
               File{QStringLiteral("b.dat"), QStringLiteral("MCU"), false, true, false, written}};
    // Neither name is known, the second because case matters. Both are skipped: they leave no
    // event behind and do not make the load fail.
    p.before = {Command{QStringLiteral("Unknown"), 0, QString(), 0, 500, 0, 0},
                Command{QStringLiteral("sendfiledata"), 0, QString(), 0, 500, 0, 0}};
    const Outcome o = run(p, {{QStringLiteral("a.dat"), QByteArray(10, 'a')}, {QStringLiteral("b.dat"), QByteArray(10, 'b')}},
                          {device(PortA, 0)});
    QCOMPARE(o.results, QList<bool>{true});
    // The first three events belong to the first file, with the data between start and end. The
    // last three belong to the MCU file, where the sequence is closed before the data. Ten bytes
    // fit into one part, so each file has a single write.
    QCOMPARE(m_proxy->events(), (QStringList{QStringLiteral("start 8 500"), QStringLiteral("write SendFileDataEnd_Tag"),
                                             QStringLiteral("end 8 500"), QStringLiteral("start 8 500"),
                                             QStringLiteral("end 8 500"), QStringLiteral("write SendFileDataEnd_Tag")}));
}

void TestFwLoaderSequence::filteredEndCommands_data()
{
    QTest::addColumn<QList<Kv::NCDEFINE::enum_ProgramType>>("types");
    QTest::addColumn<QStringList>("tags");
    // Two writes: the command of the MCU file and the common command of the end group. The two
    // SenderForeReset commands are left out.
    QTest::newRow("MCU alone drops the forced resets")
        << QList<Kv::NCDEFINE::enum_ProgramType>{Kv::NCDEFINE::Program_MCU}
        << QStringList{QStringLiteral("write IsCommonCmd_Tag"), QStringLiteral("write IsCommonCmd_Tag")};
    // With an FPGA file chosen as well, both resets are sent, in their place before the last
    // common command.
    QTest::newRow("MCU and FPGA keep them")
        << QList<Kv::NCDEFINE::enum_ProgramType>{Kv::NCDEFINE::Program_MCU, Kv::NCDEFINE::Program_FPGA_A}
        << QStringList{QStringLiteral("write IsCommonCmd_Tag"), QStringLiteral("write IsCommonCmd_Tag"),
                       QStringLiteral("write SenderForeReset_Tag"), QStringLiteral("write SenderForeReset_Tag"),
                       QStringLiteral("write IsCommonCmd_Tag")};
}

void TestFwLoaderSequence::filteredEndCommands()
{
    QFETCH(QList<Kv::NCDEFINE::enum_ProgramType>, types);
    QFETCH(QStringList, tags);
    Package p;
    const Command poke{QStringLiteral("Poke"), 0x02000050, QStringLiteral("1"), 0, 500, 0, 0, true};
    // The third file has a type that neither row asks for, so a write for it would make the list
    // of events too long.
    p.files = {File{QStringLiteral("m.dat"), QStringLiteral("MCU"), false, true, false, {poke}},
               File{QStringLiteral("f.dat"), QStringLiteral("FPGA_A"), false, false, false, {poke}},
               File{QStringLiteral("i.dat"), QStringLiteral("ImageLib"), false, false, false, {poke}}};
    const Command reset{QStringLiteral("SenderForeReset"), 0x04080000, QStringLiteral("0"), 0, 500, 0, 0};
    // The reset is there twice to show that the filter removes each of them and not just the
    // first.
    p.end = {reset, reset, poke};
    const Outcome o = run(p,
                          {{QStringLiteral("m.dat"), QByteArray(4, 'm')},
                           {QStringLiteral("f.dat"), QByteArray(4, 'f')},
                           {QStringLiteral("i.dat"), QByteArray(4, 'i')}},
                          {device(PortA, 0)}, {}, &types);
    QCOMPARE(o.started, 1);
    QCOMPARE(o.results, QList<bool>{true});
    QCOMPARE(m_proxy->events(), tags);
}

// The factory picks the class by the name, but the common flag goes first: the same name gives a
// plain common command when it is set. The objects belong to the caller, hence the unique_ptr.
void TestFwLoaderSequence::factoryNames()
{
    using Kv::NLoad::UpdateCommandFactory;
    std::unique_ptr<Kv::NLoad::IupdatCommand> common(UpdateCommandFactory::createCommand(QStringLiteral("SendFileData"), true));
    QVERIFY(dynamic_cast<Kv::NLoad::IsCommonCmd_Command*>(common.get()));
    std::unique_ptr<Kv::NLoad::IupdatCommand> data(UpdateCommandFactory::createCommand(QStringLiteral("SendFileData"), false));
    QVERIFY(dynamic_cast<Kv::NLoad::SendFileData_Command*>(data.get()));
    // The first letter is in lower case, which is enough for the name to be unknown; the factory
    // then returns null.
    QVERIFY(!UpdateCommandFactory::createCommand(QStringLiteral("sendFileData"), false));
    // Here the class is not named after the command: SendSenderFileType makes a
    // SendFileType_Command.
    std::unique_ptr<Kv::NLoad::IupdatCommand> type(UpdateCommandFactory::createCommand(QStringLiteral("SendSenderFileType"), false));
    QVERIFY(dynamic_cast<Kv::NLoad::SendFileType_Command*>(type.get()));
}

void TestFwLoaderSequence::handshake_data()
{
    QTest::addColumn<QString>("port");
    // The number of retries after an empty table, so at most one connect more than this: with 2
    // retries there may be three connects.
    QTest::addColumn<int>("executeTimes");
    QTest::addColumn<int>("emptyTables");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("connects");
    QTest::addColumn<bool>("ok");
    // Compared in successful rows as well. 6 stands in rows of both kinds, so it does not tell
    // success from failure by itself.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("endRequest");

    QTest::newRow("port back at once") << PortA << 0 << 0 << false << 1 << true << 6 << false;
    // The rig has no port of this name. The table that comes back is not empty, but the device's
    // port is not in it.
    QTest::newRow("port missing, no retry") << QStringLiteral("COM9") << 0 << 0 << false << 1 << false << 6 << true;
    QTest::newRow("port back after two empty tables") << PortA << 2 << 2 << false << 3 << true << 6 << false;
    // One retry allows two connects, and both get an empty table. The load then fails without
    // closing the special packet sequence.
    QTest::newRow("empty tables beyond the retries") << PortA << 1 << 5 << false << 2 << false << 6 << false;
    // Three retries are allowed, yet only one connect is made: when no completion comes, the
    // command ends with code 4 and does not try again.
    QTest::newRow("connect never completes") << PortA << 3 << 0 << true << 1 << false << 4 << true;
}

void TestFwLoaderSequence::handshake()
{
    QFETCH(QString, port);
    QFETCH(int, executeTimes);
    QFETCH(int, emptyTables);
    QFETCH(bool, silent);
    QFETCH(int, connects);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(bool, endRequest);

    // The silent row waits for this time to run out; with the usual 30000 ms it would outlast the
    // bound that run() waits for a result.
    Kv::NLoad::IupdatCommand::setReconnectBoundMs(300);
    m_proxy->emptyTables = emptyTables;
    m_proxy->silentConnect = silent;
    Package p;
    // The package has no files, so this command of the end group is the only thing that the load
    // does.
    p.end = {Command{QStringLiteral("SoftWareHandshake"), 0, QString(), 10, 3000, executeTimes, SpecialId}};
    const Outcome o = run(p, {}, {device(port, 0)});
    QCOMPARE(o.results, QList<bool>{ok});
    QCOMPARE(o.code, code);
    QCOMPARE(m_proxy->connects(), connects);
    // The space in the filter keeps to the end requests; the write tags with "End" in them do not
    // match.
    const QStringList ends = m_proxy->events().filter(QStringLiteral("end "));
    QCOMPARE(ends.size(), endRequest ? 1 : 0);
    // A port that stays away closes the special packet sequence with 1000 ms.
    if (endRequest && !silent)
        QCOMPARE(ends.first(), QStringLiteral("end 8 1000"));
}

// Cancels from inside the first progress signal, while 19 of the 20 parts are still to be sent.
void TestFwLoaderSequence::exitDuringData()
{
    Package p;
    File f{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    f.commands = {Command{QStringLiteral("SendFileData"), 0x10000, QString(), 0, 1000, 0, SpecialId}};
    p.files = {f};
    bool cancelled = false;
    int resultsAtCancel = -1;
    Outcome o = run(p, {{QStringLiteral("a.dat"), QByteArray(512 * 20, 'x')}}, {device(PortA, 0)},
                    [&](NLoadprogram& loader, const ST_DATAPROCESS&) {
                        // Only the first progress signal cancels; the slot must not be called a
                        // second time.
                        if (cancelled)
                            return;
                        cancelled = true;
                        loader.slot_exitLoad();
                        resultsAtCancel = 0;
                    });
    QVERIFY(cancelled);
    QCOMPARE(resultsAtCancel, 0);
    // A cancelled load gives one result like any other, false, and its code says that it was
    // cancelled.
    QCOMPARE(o.results, QList<bool>{false});
    QCOMPARE(o.code, int(Kv::NCDEFINE::Load_Cancelled));
    // The part in flight answers; the command then closes with the default
    // end request and sends nothing more.
    QCOMPARE(writes().size(), 1);
    QCOMPARE(m_proxy->events().filter(QStringLiteral("end ")), QStringList{QStringLiteral("end 0 1000")});
}

// Each row names a fault, which failureEndsOnce() turns into a damaged file, a changed
// description, a refusing proxy or a fault in the rig. Most of them let the load start and fail
// through the one result; only the unreadable description is turned down by update() itself.
void TestFwLoaderSequence::failureEndsOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("started");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("writes");

    QTest::newRow("file does not decrypt") << "undecryptable" << 4 << QList<bool>{false} << 3 << 0;
    QTest::newRow("file name leaves the folder") << "parent" << 4 << QList<bool>{false} << 3 << 0;
    QTest::newRow("file name with a separator") << "separator" << 4 << QList<bool>{false} << 3 << 0;
    // No result comes, and -1 says that there is no code to compare.
    QTest::newRow("description not well-formed") << "corrupt" << 2 << QList<bool>{} << -1 << 0;
    QTest::newRow("proxy refuses writes") << "refuseWrites" << 4 << QList<bool>{false} << 4 << 0;
    QTest::newRow("proxy refuses special packets") << "refuseSpecial" << 4 << QList<bool>{false} << 4 << 0;
    // 1300 bytes make parts of 512, 512 and 276. The fault hits the second part, which has reached
    // the rig by then, so two writes are logged and the third part is never sent.
    QTest::newRow("device refuses a part") << "replyFault" << 4 << QList<bool>{false} << 4 << 2;
    QTest::newRow("silent device") << "silence" << 4 << QList<bool>{false} << 4 << 2;
}

void TestFwLoaderSequence::failureEndsOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, started);
    QFETCH(QList<bool>, results);
    QFETCH(int, code);
    QFETCH(int, writes);

    Package p;
    // This command comes before any file. The rows with code 3 still expect no start request, so a
    // file that cannot be opened has to be noticed before this group runs.
    p.before = {Command{QStringLiteral("StartSpecialPack"), 0, QString(), 0, 500, 0, SpecialId}};
    File f{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    // The time of 300 differs from the 500 of the other commands, so the end request "end 8 300"
    // shows that the failed step itself closed the sequence.
    f.commands = {Command{QStringLiteral("SendFileData"), 0x10000, QString(), 0, 300, 0, SpecialId}};
    p.files = {f};
    p.end = {Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 500, 0, SpecialId}};
    QMap<QString, QByteArray> files{{QStringLiteral("a.dat"), QByteArray(1300, 'a')}};
    // Only the name in the description changes; the map of files still holds a.dat.
    if (fault == QLatin1String("parent"))
        p.files[0].fileName = QStringLiteral("../a.dat");
    if (fault == QLatin1String("separator"))
        p.files[0].fileName = QStringLiteral("sub/a.dat");
    if (fault == QLatin1String("refuseWrites"))
        m_proxy->refuseWrites = true;
    if (fault == QLatin1String("refuseSpecial"))
        m_proxy->refuseSpecial = true;
    // Checked to be above 0, so that the row cannot go on without its fault in place. It picks the
    // second request with the data tag.
    if (fault == QLatin1String("replyFault"))
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(R"({"select": {"tag": "SendFileData_Tag"}, "nth": 2, "reply": {"pack": 1}})").object()) > 0);
    // The request arrives and is logged, but no answer follows, so the step fails when its time is
    // up.
    if (fault == QLatin1String("silence"))
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(R"({"kind": "silence", "select": {"tag": "SendFileData_Tag"}, "nth": 2})").object()) > 0);

    // writePackage writes whole files, so these two have to be damaged between the writing and the
    // load. run() does both in one go, which is why the loader is set up by hand here.
    if (fault == QLatin1String("undecryptable") || fault == QLatin1String("corrupt")) {
        const QString dir = folder(QStringLiteral("broken-") + fault);
        QVERIFY(writePackage(dir, p, files));
        if (fault == QLatin1String("undecryptable"))
            QVERIFY(writeFile(dir + QStringLiteral("/a.dat"), QByteArray("not an encrypted file")));
        else
            QVERIFY(writeFile(dir + QStringLiteral("/Config.xml"), QByteArray("<DataPackage><FileInfo>")));
        NLoadprogram loader(m_proxy.get());
        QList<bool> seen;
        connect(&loader, &NLoadprogram::signal_upDataResult, &loader, [&](bool ok) { seen << ok; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        loader.setUpdataDevList({device(PortA, 0)});
        QCOMPARE(loader.update(dir), started);
        // The unreadable description gives no result, so there is nothing to wait for.
        if (!results.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return !seen.isEmpty(); }, Bound));
        QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
        QCOMPARE(seen, results);
        if (code >= 0)
            QCOMPARE(int(loader.lastResultCode()), code);
    } else {
        // Must come before run(), where the failing load gives its warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        const Outcome o = run(p, files, {device(PortA, 0)});
        QCOMPARE(o.started, started);
        QCOMPARE(o.results, results);
        QCOMPARE(o.code, code);
    }
    // The column named writes hides the method of the same name, so the call needs the explicit
    // this.
    QCOMPARE(this->writes().size(), writes);
    // Nothing sent: no special packet sequence was opened either.
    if (code == 3 || started == 2)
        QCOMPARE(m_proxy->events().filter(QStringLiteral("start ")).size(), 0);
    // A step that fails on the way closes the sequence with its own id.
    if (writes > 0)
        QCOMPARE(m_proxy->events().filter(QStringLiteral("end ")), QStringList{QStringLiteral("end 8 300")});
}

// Looks into the temporary folder from inside a progress signal, since the working copy exists
// only while the load is running.
void TestFwLoaderSequence::workingCopyIsPrivate()
{
    Package p;
    File f{QStringLiteral("a.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    f.commands = {Command{QStringLiteral("SendFileData"), 0x10000, QString(), 0, 1000, 0, SpecialId}};
    p.files = {f};
    QStringList during;
    QFileDevice::Permissions mode;
    QString packageDir;
    // 2000 bytes make four parts of at most 512, so the first progress signal comes with parts
    // still to be sent.
    const Outcome o = run(p, {{QStringLiteral("a.dat"), QByteArray(2000, 'p')}}, {device(PortA, 0)},
                          [&](NLoadprogram&, const ST_DATAPROCESS&) {
                              // One look is enough; later signals keep the first list.
                              if (!during.isEmpty())
                                  return;
                              during = QDir(m_temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
                              if (!during.isEmpty())
                                  mode = QFile::permissions(m_temp.filePath(during.first()));
                          });
    QCOMPARE(o.results, QList<bool>{true});
    // Exactly one folder: the loader makes one for its copy, and nothing of the earlier loads is
    // left in this place.
    QCOMPARE(during.size(), 1);
    QVERIFY(during.first().startsWith(QStringLiteral("tessmate-fw-")));
    QVERIFY(!(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther)));
    // Gone with the end of the load; nothing beside the package.
    QVERIFY(QDir(m_temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // Covers the package folders of the earlier tests as well, since they all lie in m_dir until
    // the end of the run.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& d : left)
        QVERIFY2(QDir(m_dir.filePath(d)).entryList({QStringLiteral("*_dn")}).isEmpty(), qPrintable(d));
}

// The QCoreApplication made here provides the event loop that brings the queued signals of the
// loader to the tests.
QTEST_GUILESS_MAIN(TestFwLoaderSequence)
#include "tst_fwloader_sequence.moc"
