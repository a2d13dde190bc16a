// Figures of the sectioned software-space store, per screen size (cabinets):
//  - the whole store, median of several runs: build the screen records,
//    serialise them (NewSoftSpaceOper::setScreenDataList: JSON, LZMA, table,
//    header), write them to a sending card of the in-process rig through the
//    rig test proxy, read the card back with a second operator (every
//    section read and decompressed) and parse the screens out of it
//    (getScreenDataList). The records read back are compared with those
//    written, outside the timed span; any difference aborts the program;
//  - the LZMA SDK alone compressing the same JSON once, with the parameters
//    of LzmaCodec (one run after each store run, so that the two take
//    turns; the ratio is the median of the pairs); its stream must equal
//    the stored section byte for byte;
//  - the floor of a plain program: the same SDK run, then the bytes the
//    store puts on the card (header, property block, section table,
//    section) written and read back in the same requests through the same
//    proxy and link, one after the other, and the section decompressed. No
//    program that stores the screen on the card and reads it back can skip
//    these; LZMA alone leaves out the card, whose round trips (eight, each
//    through the rig's thread) outweigh the encoder at 100 cabinets;
//  - the JSON text alone must equal, byte for byte, the one the value tree
//    of the serialiser gives (the road of the indented form);
//  - peak resident memory of a store run and of the LZMA run (VmHWM,
//    reset before each run), and the time of each step of the store (the
//    read back split into reading the card, with decompression, and
//    getScreenDataList).
// Every size runs in a process of its own, so no size inherits the heap of
// another. Goals: store <= 1.3 x its floor (LZMA alone is printed beside it),
// peak < 300 MB, linear in cabinets.
//
//   bench_softspace [--runs N] [--sizes 100,1000,10000]
//   bench_softspace --cabinets N [--runs N]     (one size, in this process)

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "LzmaCodec.h"
#include "NewSoftSpaceBasicOper.h"
#include "NewSoftSpaceOper.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "SectionFormat.h"

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include "SerializeToJson.h"

#include "Rig.h"
#include "RigTarget.h"
#include "RigTestProxy.h"

#include "LzmaDec.h"
#include "LzmaEnc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QString Port = QStringLiteral("net/10.0.0.2,1");
constexpr int DeviceIndex = 1;
constexpr int OutputPorts = 16;
constexpr int CabinetSide = 128;

[[noreturn]] void die(const QString& why)
{
    std::fprintf(stderr, "bench_softspace: FAILED: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::exit(2);
}

// ---- Memory -----------------------------------------------------------------------

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new high-water mark at the current resident size.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// ---- The screen -------------------------------------------------------------------

// One screen of `cabinets` cabinets of 128 x 128 in a near-square grid, as the
// converter would hand it over: the grid split into OutputPorts bands of
// rows, one port load per band, each port's chain running in serpentine
// order; groups of 10 rows; a few rotated cabinets.
ScreenDataInSoftSpace* buildScreen(int cabinets)
{
    const int columns = int(std::ceil(std::sqrt(double(cabinets))));
    const int rows = (cabinets + columns - 1) / columns;
    const int rowsPerPort = (rows + OutputPorts - 1) / OutputPorts;

    auto* screen = new ScreenDataInSoftSpace;
    screen->setScrType(ScreenDataInSoftSpace::Standard);
    screen->setVirMode(ScreenDataInSoftSpace::Disable);
    screen->setScrX(0);
    screen->setScrY(0);
    screen->setCabinetCol(uint(columns));
    screen->setCabinetRow(uint(rows));
    screen->setPortCols(1);
    screen->setPortRows(uint(qMin(rows, OutputPorts)));
    screen->setDeviceID(DeviceIndex);
    screen->setCabinetWidth(CabinetSide);
    screen->setCabinetHeight(CabinetSide);

    for (int port = 0; port * rowsPerPort < rows; ++port) {
        auto* load = new OnePortLoadInfo;
        load->setLineType(OnePortLoadInfo::LeftTop_Horizontal);
        load->setPort(uint(port));
        load->setStartCabCol(0);
        load->setStartCabRow(uint(port * rowsPerPort));
        load->setEndCabCol(uint(columns - 1));
        load->setEndCabRow(uint(qMin(rows, (port + 1) * rowsPerPort) - 1));
        screen->onePortLoadInfoList.append(load);
    }

    const QString screenName = QStringLiteral("Hall A main screen");
    const QString factory = QStringLiteral("Northwind Displays");
    const QString typeName = QStringLiteral("P2.5 indoor 128x128");
    const QString typePath = QStringLiteral("/home/operator/cabinets/northwind/p2.5_indoor_128x128.rcfgx");
    for (int i = 0; i < cabinets; ++i) {
        const int row = i / columns;
        const int inRow = i % columns;
        const int column = row % 2 ? columns - 1 - inRow : inRow;
        const int port = row / rowsPerPort;
        const int group = row / 10;
        auto* c = new CabinetInDevice;
        c->setDevID(DeviceIndex);
        c->setNetPort(uint(port));
        c->setConnectID(uint((row - port * rowsPerPort) * columns + inRow));
        c->setXPos(uint(column * CabinetSide));
        c->setYPos(uint(row * CabinetSide));
        c->setWidth(CabinetSide);
        c->setHeight(CabinetSide);
        c->setGroupID(uint(group));
        c->setGroupName(QStringLiteral("Group %1").arg(group + 1));
        c->setGroupColor(0xFF202020u + uint(group) * 0x00102030u);
        c->setGroupX(0);
        c->setGroupY(double(group * 10 * CabinetSide));
        c->setGroupWidth(columns * CabinetSide);
        c->setGroupHeihgt(10 * CabinetSide);
        c->setGroupCenterX(columns * CabinetSide / 2.0);
        c->setGroupCenterY(group * 10 * CabinetSide + 5.0 * CabinetSide);
        if (i % 97 == 5) {
            c->setRotationAngle(12.5);
            c->setRotationCenterX(column * CabinetSide + CabinetSide / 2.0);
            c->setRotationCenterY(row * CabinetSide + CabinetSide / 2.0);
        }
        c->setCabinetsize(500);
        c->setCabinetHsize(500);
        c->setCabinetweight(7);
        c->setCabinetpower(0.25f);
        c->setCabinetPointspace(3);
        c->setScreenName(screenName);
        c->setCabinetFactory(factory);
        c->setCabinetName(typeName);
        c->setCabinetConfigFilePath(typePath);
        screen->cabinetInDeviceList.append(c);
    }
    return screen;
}

void release(QList<ScreenDataInSoftSpace*>* screens)
{
    for (ScreenDataInSoftSpace* s : qAsConst(*screens)) {
        s->clearChildLists();
        delete s;
    }
    screens->clear();
}

// ---- Comparing what came back -----------------------------------------------------

void compareProperties(const QObject* read, const QObject* written, const QString& what, const char* skip = nullptr)
{
    const QMetaObject* meta = written->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (skip && qstrcmp(property.name(), skip) == 0)
            continue;
        const QVariant a = property.read(read);
        const QVariant b = property.read(written);
        if (a != b)
            die(QStringLiteral("%1: %2 read back as %3, written %4")
                    .arg(what, QString::fromLatin1(property.name()), a.toString(), b.toString()));
    }
}

void compareScreens(const QList<ScreenDataInSoftSpace*>& read, const QList<ScreenDataInSoftSpace*>& written)
{
    if (read.size() != written.size())
        die(QStringLiteral("%1 screens read back, %2 written").arg(read.size()).arg(written.size()));
    for (int s = 0; s < read.size(); ++s) {
        const ScreenDataInSoftSpace* r = read.at(s);
        const ScreenDataInSoftSpace* w = written.at(s);
        compareProperties(r, w, QStringLiteral("screen %1").arg(s));
        if (r->uuid != w->uuid)
            die(QStringLiteral("screen %1: the identity differs").arg(s));
        if (r->cabinetInDeviceList.size() != w->cabinetInDeviceList.size())
            die(QStringLiteral("screen %1: %2 cabinets read back, %3 written")
                    .arg(s)
                    .arg(r->cabinetInDeviceList.size())
                    .arg(w->cabinetInDeviceList.size()));
        for (int i = 0; i < r->cabinetInDeviceList.size(); ++i) {
            const CabinetInDevice* rc = r->cabinetInDeviceList.at(i);
            // DevID comes back as the index of the device read; ours is that one.
            if (rc->getDevID() != uint(DeviceIndex))
                die(QStringLiteral("screen %1 cabinet %2: DevID %3").arg(s).arg(i).arg(rc->getDevID()));
            compareProperties(rc, w->cabinetInDeviceList.at(i), QStringLiteral("screen %1 cabinet %2").arg(s).arg(i),
                              "DevID");
        }
        if (r->onePortLoadInfoList.size() != w->onePortLoadInfoList.size())
            die(QStringLiteral("screen %1: %2 port loads read back, %3 written")
                    .arg(s)
                    .arg(r->onePortLoadInfoList.size())
                    .arg(w->onePortLoadInfoList.size()));
        for (int i = 0; i < r->onePortLoadInfoList.size(); ++i)
            compareProperties(r->onePortLoadInfoList.at(i), w->onePortLoadInfoList.at(i),
                              QStringLiteral("screen %1 port load %2").arg(s).arg(i));
    }
}

// ---- One size ---------------------------------------------------------------------

QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 16 } },
      "ports": [ { "name": "net/10.0.0.2,1", "devices": [ { "model": "sc" }, { "model": "sc" } ] } ]
    })")
        .object();
}

struct Outcome
{
    bool done = false;
    bool success = false;
    QList<ScreenDataInSoftSpace*>* screens = nullptr;
    NewSoftSpaceOper* reader = nullptr;
    bool listed = false;
    qint64 listNs = 0;

    static void record(void*, HardwareOperResultEventArgs* result, void* context)
    {
        auto* outcome = static_cast<Outcome*>(context);
        outcome->done = true;
        outcome->success = result->isSuccess;
        // Callers take the screens inside the callback.
        if (outcome->reader && result->isSuccess) {
            QElapsedTimer t;
            t.start();
            outcome->listed = outcome->reader->getScreenDataList(outcome->screens);
            outcome->listNs = t.nsecsElapsed();
        }
    }
};

void waitFor(const Outcome& outcome)
{
    while (!outcome.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The steps of one store run, in ns.
// Read: the card read back and decompressed; parse: getScreenDataList.
enum Step { Build, Store, Write, Read, Parse, StepCount };
const char* const StepNames[StepCount] = {"build", "serialise+compress", "write", "read", "parse"};

// The byte runs the store puts on the card, for the floor's round trip.
struct CardRuns
{
    QList<QPair<int, QByteArray>> runs; // offset in the software space, bytes
    QByteArray props;
    int sourceLength = 0;
};

struct RunFigures
{
    qint64 totalNs = 0;
    qint64 stepNs[StepCount] = {};
    qint64 peakKb = -1;
    qint64 baseKb = -1;
    QByteArray json;
    QByteArray section;
    CardRuns card;
};

RunFigures storeOnce(RigTestProxy* proxy, int cabinets, bool keepBytes)
{
    DeviceBaseInfo device(0x0101, Port, DeviceIndex, true, OutputPorts);
    RunFigures f;
    f.baseKb = statusKb("VmRSS");
    resetPeak();
    QList<ScreenDataInSoftSpace*> written;
    QList<ScreenDataInSoftSpace*> read;

    QElapsedTimer total;
    QElapsedTimer step;
    total.start();
    step.start();
    written.append(buildScreen(cabinets));
    f.stepNs[Build] = step.nsecsElapsed();

    step.restart();
    auto writer = std::make_unique<NewSoftSpaceOper>(proxy);
    writer->setDeviceInfo(&device);
    if (!writer->setScreenDataList(&written))
        die(QStringLiteral("%1 cabinets: the store refused the screen").arg(cabinets));
    f.stepNs[Store] = step.nsecsElapsed();

    step.restart();
    Outcome put;
    if (!writer->writeScreenData(&Outcome::record, &put))
        die(QStringLiteral("%1 cabinets: the write was not sent").arg(cabinets));
    waitFor(put);
    if (!put.success)
        die(QStringLiteral("%1 cabinets: the write failed").arg(cabinets));
    f.stepNs[Write] = step.nsecsElapsed();

    step.restart();
    auto reader = std::make_unique<NewSoftSpaceOper>(proxy);
    reader->setDeviceInfo(&device);
    Outcome got;
    got.reader = reader.get();
    got.screens = &read;
    if (!reader->readScreenData(&Outcome::record, &got))
        die(QStringLiteral("%1 cabinets: the read was not sent").arg(cabinets));
    waitFor(got);
    if (!got.success || !got.listed)
        die(QStringLiteral("%1 cabinets: the read failed").arg(cabinets));
    f.stepNs[Parse] = got.listNs;
    f.stepNs[Read] = step.nsecsElapsed() - got.listNs;
    f.totalNs = total.nsecsElapsed();
    f.peakKb = statusKb("VmHWM");

    // Outside the timed span: the card holds what the writer built, and
    // the screens came back as they went.
    const QByteArray section = writer->container()->compressedSection(NewSoftSpaceOper::ScreenSectionType);
    const SectionFormat* descriptor = writer->container()->sectionAt(0);
    if (!descriptor || section.isEmpty())
        die(QStringLiteral("%1 cabinets: no section stored").arg(cabinets));
    const QByteArray onCard = proxy->rig()->peek(RigTarget::deviceSpace(Port, DeviceIndex),
                                                 quint32(descriptor->getAddr()), section.size());
    if (onCard != section)
        die(QStringLiteral("%1 cabinets: the card holds other bytes than were written").arg(cabinets));
    if (reader->container()->compressedSection(NewSoftSpaceOper::ScreenSectionType) != section)
        die(QStringLiteral("%1 cabinets: the read found other bytes than were written").arg(cabinets));
    compareScreens(read, written);
    if (keepBytes) {
        if (!reader->container()->getSectionData(NewSoftSpaceOper::ScreenSectionType,
                                                 NewSoftSpaceOper::ScreenSectionVersion, &f.json))
            die(QStringLiteral("%1 cabinets: no screen section read").arg(cabinets));
        f.section = section;
        const NewSoftSpaceBasicOper* stored = writer->container();
        f.card.runs = {{0, stored->headerImage()},
                       {NewSoftSpaceBasicOper::PropsOffset, stored->propsImage()},
                       {NewSoftSpaceBasicOper::TableOffset, stored->tableImage()},
                       {int(quint32(descriptor->getAddr()) - NewSoftSpaceBasicOper::BaseAddress), section}};
        f.card.props = descriptor->decompressPropsBytes(LzmaCodec::PropsSize);
        f.card.sourceLength = f.json.size();
    }
    release(&written);
    release(&read);
    return f;
}

void* sdkAlloc(void*, size_t size)
{
    return std::malloc(size ? size : 1);
}

void sdkFree(void*, void* address)
{
    std::free(address);
}

ISzAlloc g_sdkAlloc = {sdkAlloc, sdkFree};

// The SDK's one-call encoder with LzmaCodec's parameters (match finder
// sized to the input, as LzmaCodec has it); the stream without end mark.
QByteArray sdkCompress(const QByteArray& json, qint64* ns)
{
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = LzmaCodec::Level;
    props.dictSize = LzmaCodec::DictSize;
    props.lc = LzmaCodec::LiteralContextBits;
    props.lp = LzmaCodec::LiteralPosBits;
    props.pb = LzmaCodec::PosBits;
    props.fb = LzmaCodec::FastBytes;
    props.numThreads = LzmaCodec::Threads;
    props.reduceSize = UInt32(json.size());
    QByteArray out(int(LzmaCodec::outputRoom(json.size())), Qt::Uninitialized);
    SizeT outLength = SizeT(out.size());
    Byte encodedProps[LZMA_PROPS_SIZE];
    SizeT propsLength = LZMA_PROPS_SIZE;
    QElapsedTimer t;
    t.start();
    const SRes res = LzmaEncode(reinterpret_cast<Byte*>(out.data()), &outLength,
                                reinterpret_cast<const Byte*>(json.constData()), SizeT(json.size()), &props,
                                encodedProps, &propsLength, 0, nullptr, &g_sdkAlloc, &g_sdkAlloc);
    *ns = t.nsecsElapsed();
    if (res != SZ_OK)
        die(QStringLiteral("the SDK encoder failed with code %1").arg(res));
    out.truncate(int(outLength));
    return out;
}

// The card's part of the floor: the store's byte runs written at their
// offsets and read back, each request sent once the one before is answered,
// as over any link that answers one request at a time; then the section
// decompressed with the SDK. Returns the ns of the whole; dies on a failure.
qint64 cardOnce(RigTestProxy* proxy, const CardRuns& card)
{
    QObject owner;
    RequestLane lane(proxy, &owner);
    const int writes = card.runs.size();
    int step = 0;
    bool done = false;
    bool failed = false;
    QByteArray section;
    std::function<void()> next;
    auto answered = [&](const RequestReply& reply) {
        if (!reply.succeeded()) {
            failed = done = true;
            return;
        }
        if (step >= writes) {
            auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
            if (!read || read->data().size() != card.runs.at(step - writes).second.size()) {
                failed = done = true;
                return;
            }
            section = read->data();
        }
        ++step;
        next();
    };
    next = [&] {
        if (step == 2 * writes) {
            done = true;
            return;
        }
        const auto& run = card.runs.at(step % writes);
        const int timeout = NewSoftSpaceBasicOper::timeoutFor(run.second.size());
        PackageBase* package
            = step < writes ? static_cast<PackageBase*>(TGProtocolParser::writeSoftwareSpace(
                  Port, DeviceIndex, timeout, QString(), false, run.first, run.second.size(), run.second))
                            : TGProtocolParser::readSoftwareSpace(Port, DeviceIndex, timeout, QString(), run.first,
                                                                  run.second.size());
        if (!lane.send(package, answered))
            failed = done = true;
    };
    QElapsedTimer t;
    t.start();
    next();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failed)
        die(QStringLiteral("the floor's card round trip failed at request %1").arg(step));
    // The last run read is the section.
    QByteArray out(card.sourceLength, Qt::Uninitialized);
    SizeT outLength = SizeT(out.size());
    SizeT inLength = SizeT(section.size());
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    const SRes res = LzmaDecode(reinterpret_cast<Byte*>(out.data()), &outLength,
                                reinterpret_cast<const Byte*>(section.constData()), &inLength,
                                reinterpret_cast<const Byte*>(card.props.constData()), unsigned(card.props.size()),
                                LZMA_FINISH_ANY, &status, &g_sdkAlloc);
    const qint64 ns = t.nsecsElapsed();
    if (res != SZ_OK || int(outLength) != card.sourceLength)
        die(QStringLiteral("the floor's section does not decompress"));
    return ns;
}

// The parts of the store measured on their own, in ns: the JSON text of the
// screen (serialiser), its parse into records, the parse of the text alone
// by the toolkit, and the section's decompression.
enum Part { SaveJson, LoadJson, ParseText, Uncompress, PartCount };
const char* const PartNames[PartCount] = {"saveJson", "loadJson", "JSON parse only", "uncompress"};

std::array<qint64, PartCount> partsOnce(int cabinets, const QByteArray& json, const QByteArray& section,
                                        const QByteArray& props)
{
    std::array<qint64, PartCount> ns{};
    QElapsedTimer t;
    {
        // The shape NewSoftSpaceOper serialises: the screen under a plain
        // parent, its records its children.
        QObject parent;
        ScreenDataInSoftSpace* screen = buildScreen(cabinets);
        for (OnePortLoadInfo* load : qAsConst(screen->onePortLoadInfoList))
            load->setParent(screen);
        for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList))
            cabinet->setParent(screen);
        screen->setParent(&parent);
        QByteArray text;
        t.start();
        SerializeToJson::saveJson(&parent, text, QJsonDocument::Compact);
        ns[SaveJson] = t.nsecsElapsed();
        // Of the same length: only the screen's identity (a new one per
        // screen built) differs from what the store holds.
        if (text.size() != json.size())
            die(QStringLiteral("%1 cabinets: the serialiser gives %2 bytes, the store %3")
                    .arg(cabinets)
                    .arg(text.size())
                    .arg(json.size()));
        // The indented form still goes through the value tree; made compact
        // again it is the text the tree road gives, which stored files and
        // peers read: the direct writer must match it byte for byte.
        QByteArray indented;
        SerializeToJson::saveJson(&parent, indented, QJsonDocument::Indented);
        if (QJsonDocument::fromJson(indented).toJson(QJsonDocument::Compact) != text)
            die(QStringLiteral("%1 cabinets: the JSON differs from the value tree's").arg(cabinets));
    }
    {
        ScreenDataInSoftSpace root;
        t.start();
        SerializeToJson::loadJson(&root, json, NewSoftSpaceOper::screenFactory());
        ns[LoadJson] = t.nsecsElapsed();
    }
    {
        t.start();
        const QJsonDocument document = QJsonDocument::fromJson(json);
        ns[ParseText] = t.nsecsElapsed();
        if (!document.isObject())
            die(QStringLiteral("%1 cabinets: the stored JSON is no object").arg(cabinets));
    }
    {
        QByteArray out;
        t.start();
        const bool ok = LzmaCodec::uncompress(section, props, json.size(), &out);
        ns[Uncompress] = t.nsecsElapsed();
        if (!ok || out != json)
            die(QStringLiteral("%1 cabinets: the section does not decompress to the JSON").arg(cabinets));
    }
    return ns;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Prints one RESULT line for the parent, and the figures in words.
int runSize(int cabinets, int runs)
{
    if (!resetPeak())
        std::fprintf(stderr, "bench_softspace: cannot reset the memory peak; peaks are of the whole process\n");
    RigTestProxy proxy;
    if (!proxy.rig()->load(rigDescription()))
        die(QStringLiteral("the rig description does not load"));
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr))
        die(QStringLiteral("the rig test proxy does not register"));

    // A warm-up run that also keeps the JSON for the SDK run.
    const RunFigures first = storeOnce(&proxy, cabinets, true);
    std::vector<qint64> totals;
    std::vector<qint64> steps[StepCount];
    std::vector<qint64> peaks;
    std::vector<qint64> sdkTimes;
    std::vector<qint64> sdkPeaks;
    // Store and SDK runs take turns, so that a machine whose speed drifts
    // weighs on both alike; the ratio is taken pair by pair.
    std::vector<qint64> ratiosPermille;
    std::vector<qint64> floorTimes;
    std::vector<qint64> floorRatiosPermille;
    qint64 baseKb = 0;
    qint64 sdkBaseKb = 0;
    for (int r = 0; r < runs; ++r) {
        const RunFigures f = storeOnce(&proxy, cabinets, false);
        totals.push_back(f.totalNs);
        for (int s = 0; s < StepCount; ++s)
            steps[s].push_back(f.stepNs[s]);
        peaks.push_back(f.peakKb);
        baseKb = f.baseKb;

        sdkBaseKb = statusKb("VmRSS");
        resetPeak();
        qint64 ns = 0;
        const QByteArray stream = sdkCompress(first.json, &ns);
        sdkPeaks.push_back(statusKb("VmHWM"));
        if (stream != first.section)
            die(QStringLiteral("%1 cabinets: the SDK stream differs from the stored section").arg(cabinets));
        sdkTimes.push_back(ns);
        ratiosPermille.push_back(ns > 0 ? f.totalNs * 1000 / ns : 0);
        const qint64 floorNs = ns + cardOnce(&proxy, first.card);
        floorTimes.push_back(floorNs);
        floorRatiosPermille.push_back(f.totalNs * 1000 / floorNs);
    }

    std::vector<qint64> parts[PartCount];
    const QByteArray sectionProps = QByteArray::fromHex("5D00000001");
    for (int r = 0; r < runs; ++r) {
        const auto ns = partsOnce(cabinets, first.json, first.section, sectionProps);
        for (int p = 0; p < PartCount; ++p)
            parts[p].push_back(ns[p]);
    }

    const qint64 store = median(totals);
    const qint64 sdk = median(sdkTimes);
    std::printf("RESULT cabinets=%d runs=%d json=%d section=%d store_ns=%lld min_ns=%lld max_ns=%lld sdk_ns=%lld "
                "peak_kb=%lld base_kb=%lld sdk_peak_kb=%lld sdk_base_kb=%lld ratio_permille=%lld floor_ns=%lld "
                "floor_ratio_permille=%lld",
                cabinets, runs, first.json.size(), first.section.size(), store,
                *std::min_element(totals.begin(), totals.end()), *std::max_element(totals.begin(), totals.end()), sdk,
                *std::max_element(peaks.begin(), peaks.end()), baseKb,
                *std::max_element(sdkPeaks.begin(), sdkPeaks.end()), sdkBaseKb, median(ratiosPermille),
                median(floorTimes), median(floorRatiosPermille));
    for (int s = 0; s < StepCount; ++s)
        std::printf(" step%d_ns=%lld", s, median(steps[s]));
    for (int p = 0; p < PartCount; ++p)
        std::printf(" part%d_ns=%lld", p, median(parts[p]));
    std::printf("\n");
    std::fflush(stdout);
    proxy.Terminate();
    return 0;
}

// ---- All sizes --------------------------------------------------------------------

QMap<QString, qint64> parseResult(const QByteArray& output)
{
    QMap<QString, qint64> values;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        for (const QByteArray& pair : line.mid(7).split(' ')) {
            const int eq = pair.indexOf('=');
            if (eq > 0)
                values.insert(QString::fromLatin1(pair.left(eq)), pair.mid(eq + 1).toLongLong());
        }
    }
    return values;
}

int runAll(const QList<int>& sizes, int runs)
{
    std::printf("Sectioned software-space store, in-process rig; median of %d runs after one warm-up.\n", runs);
    std::printf("store = build records + serialise + compress + write + read back + decompress + parse.\n");
    std::printf("LZMA  = the SDK encoder alone on the same JSON, LzmaCodec's parameters (level %d, dict %u MiB, "
                "lc %d lp %d pb %d fb %d).\n",
                LzmaCodec::Level, LzmaCodec::DictSize >> 20, LzmaCodec::LiteralContextBits, LzmaCodec::LiteralPosBits,
                LzmaCodec::PosBits, LzmaCodec::FastBytes);
    std::printf("floor = LZMA, then the store's header, property block, table and section written and read\n"
                "        back in the same requests through the same proxy, and the section decompressed.\n");
    std::printf("x LZMA, x floor = medians of store / LZMA and store / floor over the runs (they take turns).\n"
                "Goal: x floor <= 1.3.\n\n");
    std::printf("%9s %10s %9s %10s %10s %7s %10s %8s %10s %9s %9s %12s\n", "cabinets", "JSON B", "section B",
                "store ms", "LZMA ms", "x LZMA", "floor ms", "x floor", "us/cab", "peak MB", "LZMA MB", "store-LZMA");
    QList<QMap<QString, qint64>> results;
    for (int cabinets : sizes) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--cabinets"), QString::number(cabinets), QStringLiteral("--runs"),
                     QString::number(runs)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            die(QStringLiteral("the run of %1 cabinets failed").arg(cabinets));
        const QMap<QString, qint64> r = parseResult(child.readAllStandardOutput());
        if (!r.contains(QStringLiteral("store_ns")))
            die(QStringLiteral("the run of %1 cabinets printed no result").arg(cabinets));
        results.append(r);
        const qint64 store = r.value(QStringLiteral("store_ns"));
        const qint64 sdk = r.value(QStringLiteral("sdk_ns"));
        std::printf("%9d %10lld %9lld %10.1f %10.1f %7.2f %10.1f %8.2f %10.1f %9.1f %9.1f %10.1f ms\n", cabinets,
                    r.value(QStringLiteral("json")), r.value(QStringLiteral("section")), ms(store), ms(sdk),
                    r.value(QStringLiteral("ratio_permille")) / 1000.0, ms(r.value(QStringLiteral("floor_ns"))),
                    r.value(QStringLiteral("floor_ratio_permille")) / 1000.0, double(store) / 1e3 / cabinets,
                    r.value(QStringLiteral("peak_kb")) / 1024.0, r.value(QStringLiteral("sdk_peak_kb")) / 1024.0,
                    ms(store - sdk));
        std::fflush(stdout);
    }

    std::printf("\nSteps of the store (median ms) and the store's spread:\n%9s", "cabinets");
    for (const char* name : StepNames)
        std::printf(" %19s", name);
    std::printf(" %10s %10s %10s\n", "min ms", "max ms", "base MB");
    for (int i = 0; i < results.size(); ++i) {
        const auto& r = results.at(i);
        std::printf("%9d", sizes.at(i));
        for (int s = 0; s < StepCount; ++s)
            std::printf(" %19.1f", ms(r.value(QStringLiteral("step%1_ns").arg(s))));
        std::printf(" %10.1f %10.1f %10.1f\n", ms(r.value(QStringLiteral("min_ns"))),
                    ms(r.value(QStringLiteral("max_ns"))), r.value(QStringLiteral("base_kb")) / 1024.0);
    }

    std::printf("\nParts measured on their own (median ms):\n%9s", "cabinets");
    for (const char* name : PartNames)
        std::printf(" %16s", name);
    std::printf("\n");
    for (int i = 0; i < results.size(); ++i) {
        std::printf("%9d", sizes.at(i));
        for (int p = 0; p < PartCount; ++p)
            std::printf(" %16.1f", ms(results.at(i).value(QStringLiteral("part%1_ns").arg(p))));
        std::printf("\n");
    }

    // Linearity: time per cabinet of each size against the largest one.
    if (results.size() > 1) {
        std::printf("\nLinearity (time per cabinet relative to %d cabinets):", sizes.last());
        const double last = double(results.last().value(QStringLiteral("store_ns"))) / sizes.last();
        for (int i = 0; i < results.size(); ++i)
            std::printf(" %d: %.2f", sizes.at(i),
                        double(results.at(i).value(QStringLiteral("store_ns"))) / sizes.at(i) / last);
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The serialiser's developer traces are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.*.debug=false"));
    const QStringList args = app.arguments();
    int runs = 5;
    int cabinets = 0;
    QList<int> sizes{100, 1000, 10000};
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--runs") && next.toInt() > 0) {
            runs = next.toInt();
            ++i;
        } else if (a == QLatin1String("--cabinets") && next.toInt() > 0) {
            cabinets = next.toInt();
            ++i;
        } else if (a == QLatin1String("--sizes") && !next.isEmpty()) {
            sizes.clear();
            for (const QString& s : next.split(QLatin1Char(','))) {
                if (s.toInt() <= 0)
                    die(QStringLiteral("bad size %1").arg(s));
                sizes.append(s.toInt());
            }
            ++i;
        } else {
            std::fprintf(stderr, "usage: bench_softspace [--runs N] [--sizes 100,1000,10000] | --cabinets N [--runs N]\n");
            return 1;
        }
    }
    return cabinets > 0 ? runSize(cabinets, runs) : runAll(sizes, runs);
}
