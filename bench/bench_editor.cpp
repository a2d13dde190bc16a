// The layout editor's scene on full screens: 2,500 cabinets (the per-screen
// limit) and 25,000 (the limit raised for this run only), each operation
// beside a plain QGraphicsScene doing the same item work and hand-written
// QDomDocument code writing and reading a file of the same size and shape.
//
//   bench_editor [--runs N] [--big-runs M] [--small-only | --big-only]
//                [--move-steps K] [--instrument-timed] [--instructions]
//                (default 7 runs at 2,500, 3 at 25,000, 1 move step)
// --instrument-timed, under valgrind --tool=callgrind --instr-atstart=no:
// only the timed operations run instrumented (a 25,000 run in minutes).
// --instructions: besides the times, the instructions of every timed
// operation at both sizes, each counted once under callgrind (valgrind on
// the path) in processes of their own, printed beside the time growth.
//
// Each run's figures are printed as they come (a slow run still shows what
// it measured), then the table of medians and the goals.
// One run on a fresh scene, in this order:
//   block add   addCabinetsInArea: the add mode's dragged block (one undo
//               step), every cabinet on output port 0 of one sending device;
//   new screen  CabinetGridBuilder::createCabinetGrid (numbered chain) and
//               loadCabinets into a second fresh scene (lines rebuilt from the
//               chain positions);
//   select all  setSelectAll;
//   wiring      setConnectLineType, serpentine from the top-left corner;
//   align       setSelectAll + alignSelectedCabinets (refused: more than
//               512 selected), then the 512 first placed cabinets selected
//               and aligned left (one undo step);
//   move        moveSelectionByKey(Qt::Key_Right), then the same step as a
//               key press and release sent to the scene (K steps each, the
//               run's figure their median);
//   save/load   saveScreenXml, loadScreenXml into a third fresh scene;
//   undo all    the undo stack back to index 0;
//   teardown    deleting the scene and its stack.
// Then each plain reference in a process of its own (this program again,
// --plain), in a fresh unindexed scene, its items made in the order it uses
// them on a heap no earlier phase has scattered: in one process after the
// editor's runs the toolkit's address-sorted item list made the plain
// removals quadratic (28-64x the instructions for 10x the items) and the
// references unfit. A reference whose instructions grow more than 11x for
// 10x is printed as unfit. The references: polygon items added, moved, and
// removed and deleted; the editor's shape of a wired cabinet (an outline
// with its centre mark as a child, the line in from the previous cabinet)
// added, selected, wired in the serpentine order, and taken out newest first
// and kept, as undo keeps them ("the removal of the undo's items"); the
// shape with a top-level handle per cabinet moved one step, 512 of them
// aligned, all turned one degree, and undone as the editor's undo finds
// them (the moves and the alignment taken back, then every line, handle and
// outline taken out newest first and kept); the screen file written and
// read with QDomDocument. Each editor operation's time growth for 10x the
// cabinets is set beside its reference's (goal: within 1.25x of it).
//
// A process of its own is not yet a heap in creation order: the toolkit's
// start leaves holes that its 16-byte item objects fill in no order (about
// one item in three lies below an earlier one), so the plain removal of the
// undo's items is still quadratic at 25,000: 21.1 M -> 957 M instructions
// (45x; with the tree index 183 M already at 2,500). It is printed unfit,
// and undo all's ratio to it that tells is 2,500's. The other references
// grow 9.5-10.4x (the editor-shaped undo, ending in the same removal, 19x;
// the 512 aligned, the same work at both sizes, 1.4x).
//
// In an unindexed scene the toolkit keeps its items sorted by address and
// closes the gap of each one taken out from the nearer end; on the general
// heap a screen's items lie in no order and the undo's removals moved half
// the list each (1.1 M -> 197 M instructions for 10x). The editor's items
// now take their memory at rising addresses in the order made (ItemArena),
// so the undo's newest-first removals find each item at the list's end.
//
// Undo all (2026-12-31, before the references had processes of their own,
// three runs on two cores beside a sanitizer test run): 11.7-13.5 ms at
// 2,500, 3.9-4.6x the in-process plain removal of its items (2.85 ms).
// Instructions (callgrind) for 10x the cabinets: 58.6 M -> 567 M (9.7x;
// before the arena 60.2 M -> 770 M, 12.8x). Against the fair removal
// (21.1 M at 2,500): 59.2 M, 2.8x.
// Tried before the arena and not kept:
// - the tree index switched on for a long run of removals, nothing indexed,
//   through it and back once so that its waiting list is topmost first: the
//   toolkit's removal turns linear, but that round trip sorts every item by
//   stacking order: 69.1 M and 825 M (12.0x);
// - one switch only: the waiting list is then in address order, searched
//   from the front; removal in address order instead: the top-level list is
//   searched;
// - the tree index built: 49 M against 6 M for 2,500 plain items.
//
// Undo all (2026-12-31, later; the references in processes of their own,
// runs of three on one core of a loaded machine, the day's main and this
// build in turn, four sets of three pairs): main 12.6-23.5 ms (median
// 15.6), 4.2-7.0x the plain removal (median 5.5x); now 12.5-25.0 ms
// (median 13.1), 4.6-9.5x (median 5.15x), below main in 10 of the 12
// pairs. The quietest set: main 14.4, 13.8, 12.6 ms (5.6x, 5.5x, 5.5x),
// now 12.5 ms each (5.0x, 5.0x, 4.8x) against 2.50-2.58 ms.
// Instructions at 2,500: 64.3 M -> 60.1 M (the fair removal 20.8 M: 3.1x ->
// 2.9x); at 25,000: 616 M -> 593 M. Its steps at 2,500 (ms): the two moves
// 1.8 and 1.7, the alignment 1.0 -> 0.5 (its cabinets put back as they
// stood, in one batch, instead of each moved back by its offset), the
// wiring 5.8 -> 5.6 (a walk from a chain's end no longer makes a set), the
// block add 2.3. Where the rest goes: the wiring's first view reset
// deselects 7,498 items in address order (0.75 ms) and the toolkit then
// walks its own set of them (0.9 ms); the toolkit re-sorts its top-level
// items before the first removal (0.7 ms) and after the frame goes (0.2);
// the second move's undo gives back the turn origin a new cabinet has from
// its constructor's default size, which the first move re-anchored
// (2,500 setTransformOriginPoint, 3.5 M).
// Tried and not kept: the toolkit's own clear alone (2.7 ms against 1.7);
// asking for the top-level items before the re-sort (no change); skipping
// a clear while nothing is known selected (0.4 M; an item the editor does
// not know, selected while the scene's signals are blocked, would stay
// selected).
//
// Undo all (2027-01-01; the cabinets' turn origin given where they are made
// and placed, so the moves' undo has none to give back): instructions at
// 2,500 60.1 M -> 56.5 M (no setTransformOriginPoint left in it; the fair
// removal 20.9 M: 2.7x), at 25,000 558 M (9.9x). The moves lose their
// re-anchoring too (key step 12.9 M -> 10.1 M, align 512 8.8 M -> 8.0 M);
// block add gains the origin at the cabinet's size before it enters the
// scene (93.4 M -> 95.9 M). Times, twelve sets of three on one core of a
// machine at load 2-25, main and this build in turn: undo all median 14.2
// -> 14.5 ms (fastest 12.8 -> 11.8), against 2.7-2.9 ms: 5.2x -> 5.3x
// median, the sets' own medians 4.4-10.4x and 3.4-6.9x; the change is below
// the noise of that machine.
//
// Undo all (2027-01-01, later). Its steps at 2,500 timed one by one, before the
// cut below (ms): the wiring 5.3-6.0 (the view reset's clear 1.8-1.9 of it: the
// editor's walk 0.9, the toolkit's own clear 1.0, mostly freeing its set of
// 7,498 entries; the toolkit's re-sort of its top-level items before the first
// removal 0.7-0.8), the block add 2.3-2.6 (the re-sort after the frame goes
// 0.2), the moves 1.5-1.9 each, the alignment 0.4-0.5; settling afterwards
// 0.03. Under callgrind with a 512 KiB last level (this machine's second-level
// cache) undo all missed it 678 k times: the moves 260 k, the wiring 306 k (the
// re-sort 89 k, its comparisons reading each item's private data; the clear
// 93 k), the block add 66 k. Cut: the editor's items answered every change
// notice of the toolkit with a copy of the value, which the toolkit throws
// away, and a scene or parent pointer is copied and destroyed through the type
// registry under its lock; now a notice gets an empty answer and a scene change
// the pointer itself. A settled wiring no longer updates each cabinet beside
// its whole-scene update, and the view reset asks for the whole scene before
// its clear. Instructions at 2,500 56.5 M -> 51.1 M (the fair removal 20.8 M:
// 2.7x -> 2.45x), at 25,000 558 M -> 504 M (9.9x); block add 95.9 -> 91.2 M,
// new screen 136.1 -> 129.7 M, load 249.3 -> 243.0 M. Times, six sets of three
// on one core, main and this build in turn (load 4.6-6.5): main 10.9-19.7 ms
// (median 12.6), 2.6-7.5x the removal (median 4.85x); now 10.5-22.3 ms (median
// 11.8), 3.5-9.3x (median 4.75x). Three of the six sets are within 5x in every
// run (main: two), so the goal is not yet met on this machine. What is left is
// mostly the toolkit's own work per item (the re-sorts, the clear's set, each
// removal's notices and index), not the editor's.
//
// The move (2027-01-01). Under callgrind with a 512 KiB last level a key
// step of 2,500 took 10.0 M instructions (call) and 11.4 M (key): the
// cabinets' setPos 2.2 M and the handles' 1.6 M (the toolkit's change
// notices and their heap-held point variants, 0.6 kinstr of each), the
// chain lines' setLine 0.95 M, the re-anchoring 1.4 M (four scene positions
// read per cabinet), the records' capture 0.46 M but 35 k of the step's 182 k
// last-level misses; the first redo only. Cut: the re-anchoring reads the
// cabinet's scene position once (nothing moves it between the reads): 9.5 M
// and 10.9 M, at 25,000 94.5 M and 108.1 M (9.9x). The moves' undo (putting
// back what the first redo kept) and undo all are unchanged: 51.1 M.
// Times, five sets of three on core 6 (load 12-15), main and this build in
// turn: call 5.72, 3.21, 2.80, 5.91, 3.31 -> 4.52, 2.55, 2.69, 3.16, 2.76
// ms; key 6.01, 3.80, 3.14, 6.91, 3.88 -> 4.96, 2.66, 2.99, 3.60, 3.13 ms;
// against the plain setPos 0.5-0.7x -> 0.5-0.6x (goal 3x, met on both).
// That reference is no bare setPos: without a view each of its items sends
// the scene an update rectangle of its own (42.9 M for 2,500, 17 k a
// setPos), where the editor asks for the whole scene first. Undo all in the
// same sets: 3.9-4.8x -> 4.6-5.3x the removal (12.2-23.8 ms -> 12.2-24.0),
// the same instructions: noise. Left: the toolkit's notices per setPos of a
// cabinet and its handle, which the records and the handle's drag need.
//
// The knob (2027-01-01, later): a rotation knob whose handles are hidden no
// longer follows each move of its centre (its guard, its data and its object,
// three misses a cabinet); it catches up when shown. Three sets of three on
// one core, main and this build in turn, at 2,500: undo all 10.2-10.4 ->
// 9.8-10.0 ms (4.5-4.6x -> 4.4-4.6x the removal), the lever step 3.03-3.08 ->
// 2.75-2.91 ms; the moves 2.16-2.34 -> 2.12-2.25 ms.
//
// Each time runs to the settled event loop (posted events and deferred
// deletions delivered), for the scene and the plain counterparts alike.
// Every run checks what it did in the records (count, positions, chain
// positions, lines) and the program fails when a check fails.
//
// The cabinets are small enough that the one port carries the whole chain
// (port load and the current resolution refuse cabinets otherwise):
// 50 x 50 of 16 x 16 px and 250 x 100 of 5 x 5 px.

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetGridBuilder.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "SafeFile.h"
#include "ScreenScene.h"
#include "StructCabinet.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QVector>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int ModelId = 0x0101;

struct Shape
{
    int columns;
    int rows;
    int cell;
    int count() const { return columns * rows; }
};

enum Op {
    OpBlockAdd,
    OpNewScreen,
    OpSelectAll,
    OpWiring,
    OpSelectAlign,
    OpAlign512,
    OpMoveCall,
    OpMoveKey,
    OpSave,
    OpLoad,
    OpSaveLoad,
    OpUndoAll,
    OpTeardown,
    OpLever,
    PlainAdd,
    PlainMove,
    PlainRemove,
    PlainShapedAdd,
    PlainSelectAll,
    PlainWire,
    PlainRemoveSame,
    PlainShapedMove,
    PlainMove512,
    PlainLever,
    PlainUndoAll,
    DomWrite,
    DomRead,
    DomWriteRead,
    OpCount
};

const char* const OpNames[OpCount] = {
    "block add (addCabinetsInArea)",
    "new screen (grid builder + loadCabinets)",
    "select all (setSelectAll)",
    "automatic wiring (serpentine 0)",
    "select all + align left (refused > 512)",
    "align left 512 (the most accepted)",
    "move one step (moveSelectionByKey)",
    "move one step (key press + release)",
    "save (saveScreenXml)",
    "load (loadScreenXml, fresh scene)",
    "save + load",
    "undo all (stack to index 0)",
    "teardown (delete scene)",
    "lever: group of all, one step",
    "plain scene: add polygon items",
    "plain scene: move all by setPos",
    "plain scene: remove and delete",
    "plain scene, editor-shaped: add wired",
    "plain scene, editor-shaped: select all",
    "plain scene, editor-shaped: wire chain",
    "plain scene: remove the undo's items",
    "plain scene, editor-shaped: move",
    "plain scene, editor-shaped: align 512",
    "plain scene, editor-shaped: turn all",
    "plain scene, editor-shaped: undo all",
    "QDomDocument: build + write",
    "QDomDocument: read + parse",
    "QDomDocument: write + read",
};

// Prints each figure as it is taken (the slow size: a run lasts minutes).
bool g_trace = false;
int g_moveSteps = 1;
bool g_instrumentTimed = false;
// A reference's process first runs its work once on a tenth of the screen:
// code, lazy bindings and the heap's first pages are then what they are for
// the editor's runs, which follow one another in one process.
bool g_warmingUp = false;

QString figure(double ms)
{
    if (ms < 0)
        return QStringLiteral("-");
    return QString::number(ms, 'f', ms < 10 ? 2 : 1);
}

// Figures of one operation over the runs, in milliseconds.
struct Series : QVector<double>
{
    const char* name = nullptr;
    Series& operator<<(double ms)
    {
        append(ms);
        if (g_trace && name) {
            std::printf("    %-42s %10s ms\n", name, qPrintable(figure(ms)));
            std::fflush(stdout);
        }
        return *this;
    }
};

struct Result
{
    Result()
    {
        for (int op = 0; op < OpCount; ++op)
            ms[op].name = OpNames[op];
    }
    Series ms[OpCount];
    long peakKb = 0;
    int failures = 0;
};

double median(QVector<double> s)
{
    if (s.isEmpty())
        return -1.0;
    std::sort(s.begin(), s.end());
    const int n = s.size();
    return n % 2 ? s.at(n / 2) : (s.at(n / 2 - 1) + s.at(n / 2)) / 2.0;
}

// The scenes of this process. A scene with no view keeps every changed
// rectangle in a sorted set until a whole-scene update: the program's
// scenes, each shown in a view, pass their updates on to it instead. So
// before each timed operation the bench's scenes let theirs go, or an
// operation that updates the whole scene (the alignment) would pay for the
// earlier phases' rectangles, more of them the larger the screen.
QVector<QPointer<QGraphicsScene>>& benchScenes()
{
    static QVector<QPointer<QGraphicsScene>> scenes;
    return scenes;
}

void watchScene(QGraphicsScene* scene)
{
    benchScenes().append(scene);
}

// Runs what the operation left for the event loop (deferred deletions,
// queued updates): the user sees the result only after that.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Time of one operation up to the settled event loop; what earlier
// operations left is settled first, outside the time. Under callgrind each
// timed operation is a dump of its own ("timed <op>"), apart from the untimed
// work between them ("between").
double timeMs(Op op, const std::function<void()>& work)
{
    for (const QPointer<QGraphicsScene>& scene : benchScenes()) {
        if (scene)
            scene->update();
    }
    settle();
    CALLGRIND_DUMP_STATS_AT("between");
    const QByteArray label = g_warmingUp ? QByteArray("warm-up") : "timed " + QByteArray::number(int(op));
    if (g_instrumentTimed)
        CALLGRIND_START_INSTRUMENTATION;
    QElapsedTimer clock;
    clock.start();
    work();
    settle();
    const double ms = double(clock.nsecsElapsed()) / 1.0e6;
    CALLGRIND_DUMP_STATS_AT(label.constData());
    if (g_instrumentTimed)
        CALLGRIND_STOP_INSTRUMENTATION;
    return ms;
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool check(Result& result, bool ok, const char* what, int count)
{
    if (!ok) {
        ++result.failures;
        std::fprintf(stderr, "bench_editor: check failed at %d cabinets: %s\n", count, what);
    }
    return ok;
}

// The fake sending-card model the device records name: 4 Ethernet ports.
bool loadModel(const QString& folder)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("model_0101.xml")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Version>4.4</Version>\n"
               " <Name>model 0101</Name>\n <ModelID>257</ModelID>\n <DeviceType>0</DeviceType>\n"
               " <sendProperty>\n  <SupportScreen>true</SupportScreen>\n  <NetPortCount>4</NetPortCount>\n"
               " </sendProperty>\n</DeviceCapability>\n");
    file.close();
    DeviceCapabilityCollection::deleteInstance();
    return DeviceCapabilityCollection::createInstance(folder) != nullptr;
}

DeviceBaseInfo sendingDevice()
{
    DeviceBaseInfo d;
    d.setDevModelID(ModelId);
    d.setCommPortName(QStringLiteral("COM3"));
    d.setDeviceID(0);
    d.setHasChildPort(true);
    d.setIsEnabled8BitLoad(true);
    return d;
}

StructCabinet portRecord(const DeviceBaseInfo& d, int port)
{
    StructCabinet record;
    record.portName = d.getCommPortName();
    record.deviceType = d.getDevModelID();
    record.deviceIndex = d.getDeviceID();
    record.portIndex = port;
    record.onlineState = d.getDevOnlineState();
    return record;
}

std::unique_ptr<ScreenScene> newScene(quint8 index, int limit)
{
    auto scene = std::make_unique<ScreenScene>(index, QString());
    scene->setMaxCabinetNum(quint16(limit));
    watchScene(scene.get());
    return scene;
}

// Lines in the scene whose both ends are cabinets (one walk, not timed).
int countLines(ScreenScene* scene)
{
    int n = 0;
    for (QGraphicsItem* item : scene->items()) {
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(item))
            n += line->getStartItem() && line->getEndItem() ? 1 : 0;
    }
    return n;
}

// Every cabinet on port 0 with chain positions 0 .. n-1, each once.
bool isOneChain(ScreenScene* scene, int count)
{
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    if (cabinets.size() != count)
        return false;
    QVector<bool> seen(count, false);
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const int connect = info->getUnConnectID();
        if (info->getUnPortID() != 0 || connect >= count || seen.at(connect))
            return false;
        seen[connect] = true;
    }
    return true;
}

// Every line runs from its start cabinet's centre to its end cabinet's.
bool linesFollow(ScreenScene* scene)
{
    for (QGraphicsItem* item : scene->items()) {
        LineControl* line = qgraphicsitem_cast<LineControl*>(item);
        if (!line || !line->getStartItem() || !line->getEndItem())
            continue;
        const auto centre = [](QGraphicsItem* end) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(end);
            return cabinet ? cabinet->mapToScene(QPointF(cabinet->getWidth() / 2.0, cabinet->getHeight() / 2.0))
                           : QPointF();
        };
        const QLineF drawn(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2()));
        if (QLineF(drawn.p1(), centre(line->getStartItem())).length() > 1e-6
            || QLineF(drawn.p2(), centre(line->getEndItem())).length() > 1e-6)
            return false;
    }
    return true;
}

QVector<int> positionsX(ScreenScene* scene)
{
    QVector<int> xs;
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        xs << cabinet->getCabinetInfo()->getPositionX();
    return xs;
}

bool shiftedBy(const QVector<int>& before, const QVector<int>& after, int dx)
{
    if (before.size() != after.size())
        return false;
    for (int i = 0; i < before.size(); ++i) {
        if (after.at(i) != before.at(i) + dx)
            return false;
    }
    return true;
}

// ---- the scene ----------------------------------------------------------------

void sceneRun(const Shape& shape, const QString& folder, Result& result)
{
    const int n = shape.count();
    const int cell = shape.cell;
    const DeviceBaseInfo device = sendingDevice();
    auto scene = newScene(1, n);
    scene->setCurrentPortInfo(portRecord(device, 0), true);
    scene->getCurrentDevice()->setIsEnabled8BitLoad(true);
    scene->setAddCabinetSize(QSize(cell, cell), -1);
    scene->setAddCabinetInfo(QStringLiteral("Maker"), QStringLiteral("Type"), 500, 500, 5, 10, 220, 2.5f);

    // The dragged block: from the first cell's centre to the last cell's far
    // corner, so that the block has exactly columns x rows cells.
    const QPointF press(100 + cell / 2.0, 100 + cell / 2.0);
    const QPointF current(press.x() + double(shape.columns) * cell, press.y() + double(shape.rows) * cell);
    result.ms[OpBlockAdd] << timeMs(OpBlockAdd, [&] { scene->addCabinetsInArea(press, current, true); });
    check(result, scene->cabinetsInScene().size() == n, "block add: cabinet count", n);

    result.ms[OpSelectAll] << timeMs(OpSelectAll, [&] { scene->setSelectAll(); });
    check(result, scene->getSelectedCabinetItems().size() == n, "select all: selection", n);

    result.ms[OpWiring] << timeMs(OpWiring, [&] { scene->setConnectLineType(LeftTopToRightBottom); });
    check(result, isOneChain(scene.get(), n), "wiring: chain positions 0..n-1 on port 0", n);
    check(result, countLines(scene.get()) == n - 1, "wiring: n-1 lines", n);

    // Select all and align: the whole screen is over the alignment limit, so
    // the answer is the refusal, with nothing moved.
    {
        const QVector<int> xs = positionsX(scene.get());
        const int steps = scene->getUndoStack()->count();
        result.ms[OpSelectAlign] << timeMs(OpSelectAlign, [&] {
            scene->setSelectAll();
            scene->alignSelectedCabinets(AlignmentLeft);
        });
        check(result, positionsX(scene.get()) == xs && scene->getUndoStack()->count() == steps,
              "select all + align: refused, nothing moved", n);
    }
    // The largest alignment accepted: 512 cabinets of the screen, left.
    {
        const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
        scene->clearSelection();
        const int k = qMin(512, cabinets.size());
        for (int i = 0; i < k; ++i)
            cabinets.at(i)->setSelected(true);
        scene->collectSelectedItems(false);
        const int steps = scene->getUndoStack()->count();
        result.ms[OpAlign512] << timeMs(OpAlign512, [&] { scene->alignSelectedCabinets(AlignmentLeft); });
        bool aligned = scene->getUndoStack()->count() == steps + 1;
        for (int i = 0; i < k && aligned; ++i)
            aligned = cabinets.at(i)->getCabinetInfo()->getPositionX() == 100;
        check(result, aligned, "align 512: one undo step, every left edge on the selection's", n);
        check(result, linesFollow(scene.get()), "align 512: the lines follow their cabinets", n);
    }

    // Each run's move figure is the median of g_moveSteps steps (1 unless
    // asked: more steps give a profiler more to see).
    scene->setSelectAll();
    const QVector<int> before = positionsX(scene.get());
    QVector<double> steps;
    for (int i = 0; i < g_moveSteps; ++i)
        steps << timeMs(OpMoveCall, [&] { scene->moveSelectionByKey(Qt::Key_Right); });
    result.ms[OpMoveCall] << median(steps);
    const QVector<int> afterCall = positionsX(scene.get());
    check(result, shiftedBy(before, afterCall, g_moveSteps), "move: every record one pixel right per step", n);

    steps.clear();
    for (int i = 0; i < g_moveSteps; ++i) {
        steps << timeMs(OpMoveKey, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(scene.get(), &press);
            QCoreApplication::sendEvent(scene.get(), &release);
        });
    }
    result.ms[OpMoveKey] << median(steps);
    check(result, shiftedBy(afterCall, positionsX(scene.get()), g_moveSteps), "key move: one pixel per step", n);
    check(result, linesFollow(scene.get()), "move: the lines follow their cabinets", n);

    const QString path = QDir(folder).filePath(QStringLiteral("SceneInfo_1.xml"));
    QFile::remove(path);
    bool saved = false;
    const double saveMs = timeMs(OpSave, [&] { saved = scene->saveScreenXml(path); });
    result.ms[OpSave] << saveMs;
    check(result, saved, "save: written", n);
    {
        auto loaded = newScene(3, n);
        bool ok = false;
        const double loadMs = timeMs(OpLoad, [&] { ok = loaded->loadScreenXml(path); });
        result.ms[OpLoad] << loadMs;
        result.ms[OpSaveLoad] << saveMs + loadMs;
        check(result, ok, "load: accepted", n);
        check(result, isOneChain(loaded.get(), n), "load: the chain came back", n);
        check(result, countLines(loaded.get()) == n - 1, "load: n-1 lines rebuilt", n);
    }

    // What the undo takes out, against which the plain removal of as many
    // items of the same build is set: outline, its centre mark, and the line in.
    int outlines = 0;
    int marks = 0;
    int chainLines = 0;
    for (QGraphicsItem* item : scene->items()) {
        outlines += item->type() == CabinetControl::Type;
        marks += item->type() == CabinetCenterControl::Type;
        chainLines += item->type() == LineControl::Type;
    }
    check(result, outlines == n && marks == n && chainLines == n - 1,
          "undo all: it finds an outline and a centre mark per cabinet and n-1 lines", n);
    QUndoStack* stack = scene->getUndoStack();
    result.ms[OpUndoAll] << timeMs(OpUndoAll, [&] { stack->setIndex(0); });
    check(result, scene->cabinetsInScene().isEmpty(), "undo all: no cabinet left in the scene", n);
    check(result, countLines(scene.get()) == 0, "undo all: no line left", n);

    ScreenScene* raw = scene.release();
    result.ms[OpTeardown] << timeMs(OpTeardown, [&] { delete raw; });

    // The new-screen road: records of a numbered chain, taken over as a load.
    CabinetData type;
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("Type"));
    type.setWidth(cell);
    type.setheight(cell);
    DeviceBaseInfo wired = sendingDevice();
    auto fresh = newScene(2, n);
    result.ms[OpNewScreen] << timeMs(OpNewScreen, [&] {
        CabinetGridBuilder builder(DeviceCapabilityCollection::getInstance()
                                       ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                       : QMap<int, DeviceCapability*>());
        QList<CabinetInfo*> records;
        builder.createCabinetGrid(&type, shape.rows, shape.columns, 0, true, 0, CabinetGridBuilder::kOrigin,
                                  CabinetGridBuilder::kOrigin, &wired, records);
        fresh->loadCabinets(records);
        qDeleteAll(records);
    });
    check(result, isOneChain(fresh.get(), n), "new screen: chain of records", n);
    check(result, countLines(fresh.get()) == n - 1, "new screen: n-1 lines", n);

    // The rotation lever of a group of every cabinet, one step of one degree:
    // the press moved every member's rotation centre to the group's centre.
    {
        fresh->setSelectAll();
        fresh->collectSelectedItems(true);
        fresh->cabinetSetGroupAction();
        GroupControl* group = fresh->getGroups().value(0);
        if (check(result, group && group->getItemCount() == n, "lever: one group of every cabinet", n)) {
            fresh->setSelectAll();
            fresh->collectSelectedItems(true);
            fresh->slot_setGroupProperty(group);
            const QPointF centre = group->getGroupCenter();
            for (CabinetControl* cabinet : fresh->cabinetsInScene())
                cabinet->getRotationCenterControl()->setCenterPosition(centre);
            QVector<double> turns;
            for (int i = 0; i < g_moveSteps; ++i)
                turns << timeMs(OpLever, [&] { fresh->rotateByLever(1.0, false); });
            result.ms[OpLever] << median(turns);
            bool turned = qAbs(group->getGroupAngle() - g_moveSteps) < 1e-9;
            for (CabinetControl* cabinet : fresh->cabinetsInScene()) {
                if (qAbs(cabinet->getCabinetInfo()->getRotationAngle() - g_moveSteps) > 1e-4) {
                    turned = false;
                    break;
                }
            }
            check(result, turned, "lever: the group and every cabinet one degree further per step", n);
            check(result, linesFollow(fresh.get()), "lever: the lines follow their cabinets", n);
        }
    }
}

// ---- the plain counterparts ------------------------------------------------------

// A wired cabinet's items in a plain scene, made in the editor's order: its
// outline, a mark at its centre (the outline's child, or a top-level
// handle) and the line in from the previous cabinet's centre.
struct PlainChain
{
    QList<QGraphicsItem*> outlines;
    QList<QGraphicsItem*> marks;
    QList<QGraphicsLineItem*> lines;
};

PlainChain buildPlainChain(QGraphicsScene& scene, const Shape& shape, bool markIsChild,
                           QGraphicsItem::GraphicsItemFlags flags, bool withLines = true)
{
    PlainChain chain;
    const double cell = shape.cell;
    const QPolygonF outline(QRectF(0, 0, cell, cell));
    const QPointF half(cell / 2, cell / 2);
    QPointF previous;
    chain.outlines.reserve(shape.count());
    chain.marks.reserve(shape.count());
    chain.lines.reserve(shape.count());
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            const QPointF at(100 + c * cell, 100 + r * cell);
            auto* item = new QGraphicsPolygonItem(outline);
            item->setFlags(flags);
            item->setPos(at);
            QGraphicsItem* mark = nullptr;
            if (markIsChild) {
                mark = new QGraphicsEllipseItem(QRectF(-2, -2, 4, 4), item);
                mark->setPos(half);
                scene.addItem(item);
            } else {
                scene.addItem(item);
                mark = scene.addEllipse(QRectF(-2, -2, 4, 4));
                mark->setPos(at + half);
            }
            chain.outlines << item;
            chain.marks << mark;
            if ((r || c) && withLines)
                chain.lines << scene.addLine(QLineF(previous, at + half));
            previous = at + half;
        }
    }
    return chain;
}

// A scene as a plain program keeps one: unindexed (as the editor's), the
// editor's scene rectangle.
void preparePlainScene(QGraphicsScene& scene)
{
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setSceneRect(0, 0, 30000, 30000);
    watchScene(&scene);
}

QList<QGraphicsPolygonItem*> addPolygons(QGraphicsScene& scene, const Shape& shape)
{
    const double cell = shape.cell;
    const QPolygonF outline(QRectF(0, 0, cell, cell));
    QList<QGraphicsPolygonItem*> items;
    items.reserve(shape.count());
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            auto* item = new QGraphicsPolygonItem(outline);
            item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
            item->setPos(100 + c * cell, 100 + r * cell);
            scene.addItem(item);
            items << item;
        }
    }
    return items;
}

// The chain's lines in the serpentine order from the top-left corner, from
// centre to centre; the marks are the outlines' children.
QList<QGraphicsLineItem*> wireSerpentine(QGraphicsScene& scene, const Shape& shape, const PlainChain& chain)
{
    QList<QGraphicsLineItem*> lines;
    lines.reserve(shape.count());
    QPointF previous;
    for (int r = 0; r < shape.rows; ++r) {
        for (int i = 0; i < shape.columns; ++i) {
            const int c = r % 2 ? shape.columns - 1 - i : i;
            const QPointF centre = chain.marks.at(r * shape.columns + c)->scenePos();
            if (r || i)
                lines << scene.addLine(QLineF(previous, centre));
            previous = centre;
        }
    }
    return lines;
}

// One plain reference, in a fresh scene of its own and, from the parent, in
// a process of its own: its items are made in the order it uses them on a
// heap no earlier phase has scattered (the toolkit's unindexed scene keeps
// its items sorted by address, so scattered items make a removal quadratic
// and the reference unfit). What it builds beyond the timed work is set up
// untimed; what it keeps is freed untimed.
void plainReference(Op op, const Shape& shape, Result& result)
{
    const int n = shape.count();
    const double cell = shape.cell;
    QGraphicsScene scene;
    preparePlainScene(scene);
    const QPolygonF outline(QRectF(0, 0, cell, cell));
    const QGraphicsItem::GraphicsItemFlags movable = QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable;
    switch (op) {
    case PlainAdd: {
        QList<QGraphicsPolygonItem*> items;
        result.ms[op] << timeMs(op, [&] { items = addPolygons(scene, shape); });
        check(result, items.size() == n && scene.items().size() == n, "plain add: n items", n);
        break;
    }
    case PlainMove: {
        const QList<QGraphicsPolygonItem*> items = addPolygons(scene, shape);
        result.ms[op] << timeMs(op, [&] {
            for (QGraphicsPolygonItem* item : items)
                item->setPos(item->pos() + QPointF(1, 0));
        });
        check(result, items.last()->pos().x() == 100 + (shape.columns - 1) * cell + 1, "plain move: moved", n);
        break;
    }
    case PlainRemove: {
        const QList<QGraphicsPolygonItem*> items = addPolygons(scene, shape);
        result.ms[op] << timeMs(op, [&] {
            for (QGraphicsPolygonItem* item : items) {
                scene.removeItem(item);
                delete item;
            }
        });
        check(result, scene.items().isEmpty(), "plain remove: all out", n);
        break;
    }
    case PlainShapedAdd: {
        // The editor's screen of a new screen or a block: outline, its
        // centre mark as its child, and the chain's line in.
        PlainChain chain;
        result.ms[op] << timeMs(op,
                                [&] { chain = buildPlainChain(scene, shape, true, QGraphicsItem::ItemIsSelectable); });
        check(result, scene.items().size() == 3 * n - 1, "plain screen: 3n-1 items", n);
        break;
    }
    case PlainSelectAll: {
        const PlainChain chain = buildPlainChain(scene, shape, true, movable);
        result.ms[op] << timeMs(op, [&] {
            for (QGraphicsItem* item : chain.outlines)
                item->setSelected(true);
        });
        check(result, scene.selectedItems().size() == n, "plain select all: n selected", n);
        break;
    }
    case PlainWire: {
        // Outlines and marks without lines; the chain's lines drawn in the
        // wiring's order.
        const PlainChain chain = buildPlainChain(scene, shape, true, movable, false);
        QList<QGraphicsLineItem*> lines;
        result.ms[op] << timeMs(op, [&] { lines = wireSerpentine(scene, shape, chain); });
        check(result, lines.size() == n - 1, "plain wiring: n-1 lines", n);
        break;
    }
    case PlainRemoveSame: {
        // The items undo all takes out of the editor's scene, built alike:
        // per cabinet an outline with a centre mark as its child, and a
        // line in from the previous cabinet. Taken out newest first (the
        // toolkit's cheapest order) and kept, as undo keeps them.
        const PlainChain same = buildPlainChain(scene, shape, true, QGraphicsItem::ItemIsSelectable);
        const int held = scene.items().size();
        result.ms[op] << timeMs(op, [&] {
            for (int i = n - 1; i >= 0; --i) {
                if (i > 0)
                    scene.removeItem(same.lines.at(i - 1));
                scene.removeItem(same.outlines.at(i));
            }
        });
        check(result, held == 3 * n - 1 && scene.items().isEmpty(),
              "plain removal of the undo's items: 3n-1 items, all out", n);
        qDeleteAll(same.lines);
        qDeleteAll(same.outlines);
        break;
    }
    case PlainShapedMove:
    case PlainMove512:
    case PlainLever:
    case PlainUndoAll: {
        // The item structure of a wired cabinet: its outline, a top-level
        // handle item at its centre and a line from the previous cabinet's
        // centre.
        const PlainChain shaped = buildPlainChain(scene, shape, false, movable);
        QList<QGraphicsItem*> moving;
        for (int i = 0; i < n; ++i)
            moving << shaped.outlines.at(i) << shaped.marks.at(i);
        const QList<QGraphicsLineItem*>& lines = shaped.lines;
        const int k = qMin(512, n);
        const auto moveAll = [&](double dx) {
            for (QGraphicsItem* item : qAsConst(moving))
                item->setPos(item->pos() + QPointF(dx, 0));
            for (QGraphicsLineItem* line : lines)
                line->setLine(line->line().translated(dx, 0));
        };
        // Alignment: the first 512 cabinets (outline and handle) put on one
        // left edge, and the lines that end at them redrawn.
        const auto align = [&] {
            for (int i = 0; i < k; ++i) {
                QGraphicsItem* outlineItem = moving.at(2 * i);
                QGraphicsItem* handle = moving.at(2 * i + 1);
                const double dx = 100 - outlineItem->pos().x();
                outlineItem->setPos(100, outlineItem->pos().y());
                handle->setPos(handle->pos() + QPointF(dx, 0));
            }
            for (int i = 0; i < qMin(k, lines.size()); ++i)
                lines.at(i)->setLine(QLineF(moving.at(2 * i + 1)->pos(), moving.at(2 * i + 3)->pos()));
        };
        if (op == PlainShapedMove) {
            result.ms[op] << timeMs(op, [&] { moveAll(1); });
        } else if (op == PlainMove512) {
            result.ms[op] << timeMs(op, align);
        } else if (op == PlainLever) {
            // Every outline and handle turned one degree further about the
            // group's centre, and the turned outlines measured.
            const QPointF centre(100 + shape.columns * cell / 2, 100 + shape.rows * cell / 2);
            for (QGraphicsItem* item : qAsConst(moving))
                item->setTransformOriginPoint(centre - item->pos());
            double measured = 0;
            result.ms[op] << timeMs(op, [&] {
                double minX = 1e300;
                double maxX = -1e300;
                for (int i = 0; i < moving.size(); ++i) {
                    QGraphicsItem* item = moving.at(i);
                    item->setRotation(item->rotation() + 1.0);
                    if (i % 2 == 0) {
                        const QPolygonF turned = item->mapToScene(outline);
                        for (const QPointF& p : turned) {
                            minX = std::min(minX, p.x());
                            maxX = std::max(maxX, p.x());
                        }
                    }
                }
                for (QGraphicsLineItem* line : lines)
                    line->setLine(line->line());
                measured = maxX - minX;
            });
            check(result, measured > 0, "plain turn: outlines measured", n);
        } else {
            // Undo all on the items in the state the editor's undo finds them
            // (moved, aligned, every outline and line selected): the
            // whole-screen steps moved back, the 512 aligned ones put back,
            // then lines, handles and outlines taken out newest first and
            // kept, as undo keeps them for a redo.
            QVector<QPointF> beforeAlign;
            for (int i = 0; i < 2 * k; ++i)
                beforeAlign << moving.at(i)->pos();
            align();
            const int wholeMoves = 2 * g_moveSteps;
            for (int step = 0; step < wholeMoves; ++step)
                moveAll(1);
            for (int i = 0; i < moving.size(); i += 2)
                moving.at(i)->setSelected(true);
            for (QGraphicsLineItem* line : lines) {
                line->setFlag(QGraphicsItem::ItemIsSelectable);
                line->setSelected(true);
            }
            result.ms[op] << timeMs(op, [&] {
                for (int step = 0; step < wholeMoves; ++step)
                    moveAll(-1);
                for (int i = 0; i < 2 * k; ++i)
                    moving.at(i)->setPos(beforeAlign.at(i));
                for (int i = 0; i < qMin(k, lines.size()); ++i)
                    lines.at(i)->setLine(QLineF(moving.at(2 * i + 1)->pos(), moving.at(2 * i + 3)->pos()));
                for (int i = n - 1; i >= 0; --i) {
                    if (i > 0)
                        scene.removeItem(lines.at(i - 1));
                    scene.removeItem(moving.at(2 * i + 1));
                    scene.removeItem(moving.at(2 * i));
                }
            });
            check(result, scene.items().isEmpty(), "plain undo all: every item out of the scene", n);
            qDeleteAll(lines);
            qDeleteAll(moving);
        }
        break;
    }
    default:
        break;
    }
}

// The element names of a cabinet record of the screen file: 37 values and
// the nested device record of 9.
const char* const CabinetFields[] = {
    "Angle", "CabinetConfigPath", "Catalog", "Connect", "Factory", "FilePath", "GroupAngle", "GroupCenterX",
    "GroupCenterY", "GroupColor", "GroupHeihgt", "GroupID", "GroupName", "GroupWidth", "GroupX", "GroupY",
    "Height", "Name", "OffsetX", "OffsetY", "PixelPitch", "Port", "RotationCenterX", "RotationCenterY",
    "SCreenName", "ScenePosX", "ScenePosY", "ScreenOffsetX", "ScreenOffsetY", "Uuid", "Width", "cabinetHsize",
    "cabinetPointspace", "cabinetVoltage", "cabinetpower", "cabinetsize", "cabinetweight"};
const char* const DeviceFields[] = {"ConnectCount", "DeviceID",  "DeviceName",  "DeviceType", "Enabled8BitLoad",
                                    "HasChildPort", "OnlineState", "PortCount", "PortName"};

QString fieldValue(int cabinet, int field, const Shape& shape)
{
    switch (field) {
    case 1:
        return QStringLiteral("/Cabinets/Maker_Type_%1x%1.rcfgx").arg(shape.cell);
    case 3:
        return QString::number(cabinet);
    case 4:
        return QStringLiteral("Maker");
    case 5:
    case 12:
    case 29:
        return QString();
    case 9:
        return QStringLiteral("4281558681");
    case 16:
    case 30:
        return QString::number(shape.cell);
    case 17:
        return QStringLiteral("Type");
    case 24:
        return QStringLiteral("1");
    case 25:
        return QString::number(100 + (cabinet % shape.columns) * shape.cell);
    case 26:
        return QString::number(100 + (cabinet / shape.columns) * shape.cell);
    case 32:
        return QStringLiteral("2.5");
    default:
        return QStringLiteral("0");
    }
}

void appendText(QDomDocument& document, QDomElement& parent, const QString& name, const QString& value)
{
    QDomElement e = document.createElement(name);
    if (!value.isEmpty())
        e.appendChild(document.createTextNode(value));
    parent.appendChild(e);
}

void plainDomRun(const Shape& shape, const QString& folder, Result& result)
{
    const int n = shape.count();
    const QString path = QDir(folder).filePath(QStringLiteral("plain.xml"));
    bool saved = false;
    const double writeMs = timeMs(DomWrite, [&] {
        QDomDocument document;
        document.appendChild(
            document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = document.createElement(QStringLiteral("SceneInfo"));
        document.appendChild(root);
        appendText(document, root, QStringLiteral("ScnenIndex"), QStringLiteral("1"));
        appendText(document, root, QStringLiteral("ScreenName"), QStringLiteral("1"));
        for (int i = 0; i < n; ++i) {
            QDomElement cabinet = document.createElement(QStringLiteral("CabinetInfo"));
            root.appendChild(cabinet);
            for (int f = 0; f < 37; ++f) {
                appendText(document, cabinet, QLatin1String(CabinetFields[f]), fieldValue(i, f, shape));
                if (f == 3) {
                    QDomElement device = document.createElement(QStringLiteral("DeviceBaseInfo"));
                    cabinet.appendChild(device);
                    for (const char* name : DeviceFields)
                        appendText(document, device, QLatin1String(name),
                                   std::strcmp(name, "PortName") == 0 ? QStringLiteral("COM3")
                                                                       : QStringLiteral("0"));
                }
            }
        }
        // Through the suite's one writer, as the project's own save.
        saved = SafeFile::write(path, document.toByteArray(1));
    });
    long long sum = 0;
    int cabinets = 0;
    const double readMs = timeMs(DomRead, [&] {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return;
        QDomDocument document;
        if (!document.setContent(in.readAll()))
            return;
        // Every value read and converted, as a loader would.
        for (QDomElement cabinet = document.documentElement().firstChildElement(QStringLiteral("CabinetInfo"));
             !cabinet.isNull(); cabinet = cabinet.nextSiblingElement(QStringLiteral("CabinetInfo"))) {
            ++cabinets;
            for (QDomElement e = cabinet.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                if (e.tagName() == QLatin1String("DeviceBaseInfo")) {
                    for (QDomElement d = e.firstChildElement(); !d.isNull(); d = d.nextSiblingElement())
                        sum += d.text().toInt();
                } else {
                    sum += qint64(e.text().toDouble());
                }
            }
        }
    });
    check(result, saved, "plain file: written whole", n);
    check(result, cabinets == n && sum > 0, "plain file: every cabinet read back", n);
    result.ms[DomWrite] << writeMs;
    result.ms[DomRead] << readMs;
    result.ms[DomWriteRead] << writeMs + readMs;
}

const Shape SmallShape{50, 50, 16};
const Shape BigShape{250, 100, 5};

// The references each run takes in a process of its own; the first names
// the file's write and read both.
const Op ChildReferences[] = {PlainAdd,        PlainMove,       PlainRemove,  PlainShapedAdd, PlainSelectAll, PlainWire,
                              PlainRemoveSame, PlainShapedMove, PlainMove512, PlainLever,     PlainUndoAll,   DomWrite};

QStringList childArguments(Op op, const Shape& shape)
{
    return {QStringLiteral("--plain"),
            QString::number(int(op)),
            QStringLiteral("--size"),
            shape.count() == SmallShape.count() ? QStringLiteral("small") : QStringLiteral("big"),
            QStringLiteral("--move-steps"),
            QString::number(g_moveSteps)};
}

// A child's figures: "figure <op> <ms>" lines, then "failures <n>".
bool readChildFigures(const QByteArray& out, Result& result)
{
    bool finished = false;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 3 && words.at(0) == "figure") {
            const int op = words.at(1).toInt();
            if (op >= 0 && op < OpCount)
                result.ms[op] << words.at(2).toDouble();
        } else if (words.size() == 2 && words.at(0) == "failures") {
            result.failures += words.at(1).toInt();
            finished = true;
        }
    }
    return finished;
}

bool runChild(const QString& program, const QStringList& arguments, QByteArray* out, int timeoutMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(30000)) {
        std::fprintf(stderr, "bench_editor: %s does not start\n", qPrintable(program));
        return false;
    }
    if (!child.waitForFinished(timeoutMs)) {
        std::fprintf(stderr, "bench_editor: %s %s ran past its bound\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))));
        child.kill();
        child.waitForFinished(5000);
        return false;
    }
    *out = child.readAllStandardOutput();
    return child.exitStatus() == QProcess::NormalExit;
}

void plainChildRun(Op op, const Shape& shape, Result& result)
{
    QByteArray out;
    const bool ran = runChild(QCoreApplication::applicationFilePath(), childArguments(op, shape), &out, 600000);
    if (!ran || !readChildFigures(out, result))
        check(result, false, "a plain reference's process ended without its figures", shape.count());
}

Result runShape(const Shape& shape, int runs, const QString& folder)
{
    Result result;
    std::printf("%d cabinets (%d x %d of %d x %d px), %d runs\n", shape.count(), shape.columns, shape.rows,
                shape.cell, shape.cell, runs);
    std::fflush(stdout);
    g_trace = shape.count() > 5000;
    for (int i = 0; i < runs; ++i) {
        sceneRun(shape, folder, result);
        for (Op op : ChildReferences)
            plainChildRun(op, shape, result);
        std::printf("  run %d:", i + 1);
        for (int op = 0; op < OpCount; ++op)
            std::printf(" %s", qPrintable(figure(result.ms[op].value(i, -1.0))));
        std::printf("\n");
        std::fflush(stdout);
    }
    result.peakKb = peakKb();
    return result;
}

// Instructions of each timed operation under callgrind: the scene's run and
// each reference in a process of its own, only the timed work instrumented.
// Per operation the median over its dumps (the move steps); -1 where none.
struct Instructions
{
    double count[OpCount];
    Instructions() { std::fill(std::begin(count), std::end(count), -1.0); }
};

bool collectDumps(const QString& folder, Instructions& into)
{
    QMap<int, QVector<double>> found;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile dump(file.absoluteFilePath());
        if (!dump.open(QIODevice::ReadOnly))
            continue;
        int op = -1;
        double total = -1;
        while (!dump.atEnd()) {
            const QByteArray line = dump.readLine().trimmed();
            if (line.startsWith("desc: Trigger: Client Request: timed "))
                op = line.mid(int(std::strlen("desc: Trigger: Client Request: timed "))).toInt();
            else if (line.startsWith("summary: ") || line.startsWith("totals: "))
                total = line.mid(line.indexOf(' ') + 1).split(' ').value(0).toDouble();
        }
        if (op >= 0 && op < OpCount && total >= 0)
            found[op] << total;
    }
    for (auto it = found.begin(); it != found.end(); ++it)
        into.count[it.key()] = median(it.value());
    return !found.isEmpty();
}

bool countUnder(const QStringList& arguments, Instructions& into)
{
    QTemporaryDir dumps;
    const QStringList valgrind{QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                               QStringLiteral("--callgrind-out-file=") + dumps.filePath(QStringLiteral("cg.%p"))};
    QByteArray out;
    if (!runChild(QStringLiteral("valgrind"),
                  valgrind + QStringList{QCoreApplication::applicationFilePath()} + arguments
                      + QStringList{QStringLiteral("--instrument-timed")},
                  &out, 1800000))
        return false;
    return collectDumps(dumps.path(), into);
}

Instructions countInstructions(const Shape& shape)
{
    Instructions counts;
    std::printf("instructions at %d cabinets under callgrind...\n", shape.count());
    std::fflush(stdout);
    QStringList scene = childArguments(PlainAdd, shape);
    scene[0] = QStringLiteral("--scene-once");
    scene.removeAt(1);
    if (!countUnder(scene, counts))
        std::fprintf(stderr, "bench_editor: no instruction counts of the scene at %d\n", shape.count());
    for (Op op : ChildReferences) {
        if (!countUnder(childArguments(op, shape), counts))
            std::fprintf(stderr, "bench_editor: no instruction counts of %s at %d\n", OpNames[op], shape.count());
    }
    return counts;
}

// The process of one plain reference, or of one scene run under a profiler.
int childMain(const QString& folder, const Shape& shape, int plainOp, bool sceneOnce)
{
    Result result;
    if (sceneOnce) {
        sceneRun(shape, folder, result);
    } else {
        const Shape tenth{shape.columns, std::max(1, shape.rows / 10), shape.cell};
        const auto run = [&](const Shape& size, Result& into) {
            if (plainOp == DomWrite)
                plainDomRun(size, folder, into);
            else
                plainReference(Op(plainOp), size, into);
        };
        Result warmUp;
        g_warmingUp = true;
        run(tenth, warmUp);
        g_warmingUp = false;
        result.failures += warmUp.failures;
        run(shape, result);
    }
    for (int op = 0; op < OpCount; ++op) {
        for (double ms : qAsConst(result.ms[op]))
            std::printf("figure %d %.6f\n", op, ms);
    }
    std::printf("failures %d\n", result.failures);
    std::fflush(stdout);
    return result.failures ? 2 : 0;
}

QString ratio(double a, double b)
{
    if (a < 0 || b <= 0)
        return QStringLiteral("-");
    return QString::number(a / b, 'f', 1) + QLatin1Char('x');
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 7;
    int bigRuns = 3;
    bool smallOnly = false;
    bool bigOnly = false;
    bool instructions = false;
    int plainOp = -1;
    bool sceneOnce = false;
    Shape childShape = SmallShape;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qMax(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--big-runs") == 0 && i + 1 < argc)
            bigRuns = qMax(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--small-only") == 0)
            smallOnly = true;
        else if (std::strcmp(argv[i], "--big-only") == 0)
            bigOnly = true;
        else if (std::strcmp(argv[i], "--move-steps") == 0 && i + 1 < argc)
            g_moveSteps = qMax(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--instrument-timed") == 0)
            g_instrumentTimed = true;
        else if (std::strcmp(argv[i], "--instructions") == 0)
            instructions = true;
        else if (std::strcmp(argv[i], "--plain") == 0 && i + 1 < argc)
            plainOp = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--scene-once") == 0)
            sceneOnce = true;
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            childShape = std::strcmp(argv[++i], "big") == 0 ? BigShape : SmallShape;
    }

    // Private settings and data folders: nothing of the user's is read or
    // written.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "bench_editor: no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The refused-cabinet and trace messages are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // A plain reference's process does its one reference on a fresh heap.
    if (plainOp >= PlainAdd && plainOp < OpCount)
        return childMain(home.path(), childShape, plainOp, false);
    if (!loadModel(home.filePath(QStringLiteral("Devices")))) {
        std::fprintf(stderr, "bench_editor: cannot load the device model\n");
        return 1;
    }
    if (sceneOnce) {
        const int status = childMain(home.path(), childShape, -1, true);
        DeviceCapabilityCollection::deleteInstance();
        return status;
    }

    const Shape& small = SmallShape;
    const Shape& big = BigShape;
    std::printf("bench_editor: the layout editor's scene against a plain QGraphicsScene and QDomDocument\n");
    Result a;
    if (!bigOnly)
        a = runShape(small, runs, home.path());
    Result b;
    if (!smallOnly)
        b = runShape(big, bigRuns, home.path());

    // Instructions beside time: a reference is fair only while its own
    // instructions grow as its work does.
    Instructions ia;
    Instructions ib;
    const bool counted = instructions && !smallOnly && !bigOnly;
    if (counted) {
        ia = countInstructions(small);
        ib = countInstructions(big);
    }
    const auto instructionGrowth
        = [&](int op) { return ia.count[op] > 0 && ib.count[op] >= 0 ? ib.count[op] / ia.count[op] : -1.0; };
    const auto unfit = [&](int op) { return op >= PlainAdd && instructionGrowth(op) > 11.0; };

    std::printf("\nmedians in ms (%d runs at 2,500, %d at 25,000)%s\n", bigOnly ? 0 : runs, smallOnly ? 0 : bigRuns,
                counted ? "; instructions (callgrind, the timed work only) in millions" : "");
    std::printf("%-42s %10s %10s %8s", "operation", "2,500", "25,000", "growth");
    if (counted)
        std::printf(" %10s %10s %8s", "M instr", "M instr", "growth");
    std::printf("\n");
    for (int op = 0; op < OpCount; ++op) {
        const double x = median(a.ms[op]);
        const double y = median(b.ms[op]);
        std::printf("%-42s %10s %10s %8s", OpNames[op], qPrintable(figure(x)), qPrintable(figure(y)),
                    qPrintable(ratio(y, x)));
        if (counted) {
            const auto millions
                = [](double c) { return c < 0 ? QStringLiteral("-") : QString::number(c / 1e6, 'f', 1); };
            std::printf(" %10s %10s %8s%s", qPrintable(millions(ia.count[op])), qPrintable(millions(ib.count[op])),
                        qPrintable(ratio(ib.count[op], ia.count[op])), unfit(op) ? "  UNFIT (over 11x for 10x)" : "");
        }
        std::printf("\n");
    }
    std::printf("\nscene against plain (median of scene / median of plain)\n");
    struct Pair
    {
        Op scene;
        Op plain;
        const char* what;
    };
    const Pair pairs[] = {
        {OpBlockAdd, PlainAdd, "block add / plain add"},
        {OpBlockAdd, PlainShapedAdd, "block add / editor-shaped plain add"},
        {OpNewScreen, PlainAdd, "new screen / plain add"},
        {OpNewScreen, PlainShapedAdd, "new screen / editor-shaped plain add"},
        {OpSelectAll, PlainSelectAll, "select all / editor-shaped plain select"},
        {OpWiring, PlainWire, "wiring / editor-shaped plain wiring"},
        {OpMoveCall, PlainMove, "move (call) / plain setPos"},
        {OpMoveKey, PlainMove, "move (key) / plain setPos"},
        {OpMoveCall, PlainShapedMove, "move (call) / editor-shaped plain move"},
        {OpMoveKey, PlainShapedMove, "move (key) / editor-shaped plain move"},
        {OpAlign512, PlainMove512, "align 512 / editor-shaped plain align"},
        {OpLever, PlainLever, "lever one step / editor-shaped plain turn"},
        {OpUndoAll, PlainRemoveSame, "undo all / plain removal of its items"},
        {OpUndoAll, PlainRemove, "undo all / plain remove (n polygons)"},
        {OpUndoAll, PlainUndoAll, "undo all / editor-shaped plain undo"},
        {OpSave, DomWrite, "save / DOM write"},
        {OpLoad, DomRead, "load / DOM read"},
        {OpSaveLoad, DomWriteRead, "save + load / DOM write + read"},
    };
    std::printf("%-42s %10s %10s\n", "pair", "2,500", "25,000");
    for (const auto& p : pairs) {
        std::printf("%-42s %10s %10s\n", p.what, qPrintable(ratio(median(a.ms[p.scene]), median(a.ms[p.plain]))),
                    qPrintable(ratio(median(b.ms[p.scene]), median(b.ms[p.plain]))));
    }

    if (!bigOnly)
        std::printf("\npeak resident memory: %ld MiB after the 2,500 runs", a.peakKb / 1024);
    if (!smallOnly)
        std::printf("%s%ld MiB after the 25,000 runs", bigOnly ? "\npeak resident memory: " : ", ", b.peakKb / 1024);
    std::printf("\n\ngoals\n");
    if (!bigOnly) {
        const double move = std::max(median(a.ms[OpMoveCall]), median(a.ms[OpMoveKey]));
        const double plainMove = median(a.ms[PlainMove]);
        std::printf("  move 2,500 one step (slower of call and key) under 16 ms: %s ms  %s\n",
                    qPrintable(figure(move)), verdict(move < 16.0));
        std::printf("  move 2,500 within 3x the plain scene: %s  %s\n", qPrintable(ratio(move, plainMove)),
                    verdict(move <= 3.0 * plainMove));
        const double align = median(a.ms[OpAlign512]);
        const double plainAlign = median(a.ms[PlainMove512]);
        std::printf("  align 512 within 3x the plain scene: %s  %s\n", qPrintable(ratio(align, plainAlign)),
                    verdict(align <= 3.0 * plainAlign));
        const double lever = median(a.ms[OpLever]);
        const double plainLever = median(a.ms[PlainLever]);
        std::printf("  lever step, group of 2,500, under 16 ms: %s ms  %s\n", qPrintable(figure(lever)),
                    verdict(lever < 16.0));
        std::printf("  lever step, group of 2,500, within 3x the plain scene: %s  %s\n",
                    qPrintable(ratio(lever, plainLever)), verdict(lever <= 3.0 * plainLever));
        const double wiring = median(a.ms[OpWiring]);
        std::printf("  automatic wiring 2,500 under 50 ms: %s ms  %s\n", qPrintable(figure(wiring)),
                    verdict(wiring < 50.0));
        const double file = median(a.ms[OpSaveLoad]);
        std::printf("  save + load 2,500 under 500 ms: %s ms  %s\n", qPrintable(figure(file)),
                    verdict(file < 500.0));
    }
    if (!smallOnly && !bigOnly) {
        QStringList over;
        for (int op = 0; op < PlainAdd; ++op) {
            const double x = median(a.ms[op]);
            const double y = median(b.ms[op]);
            if (x > 0 && y > 12.0 * x)
                over << QString::fromLatin1(OpNames[op]);
        }
        std::printf("  every operation at 25,000 within 12x of 2,500: %s%s%s\n", verdict(over.isEmpty()),
                    over.isEmpty() ? "" : ": ", qPrintable(over.join(QStringLiteral("; "))));
    }
    // Undoing everything against a plain scene taking out the same items, at
    // each size measured; the n-polygon removal beside it for the record.
    for (const Result* r : {&a, &b}) {
        const double undo = median(r->ms[OpUndoAll]);
        const double plainSame = median(r->ms[PlainRemoveSame]);
        if (undo < 0 || plainSame <= 0)
            continue;
        const char* size = r == &a ? "2,500" : "25,000";
        std::printf("  undo all at %s within 5x the plain removal of the same items: %s  %s%s\n", size,
                    qPrintable(ratio(undo, plainSame)), verdict(undo <= 5.0 * plainSame),
                    r == &b && unfit(PlainRemoveSame) ? " (the reference is UNFIT)" : "");
        const Instructions& counts = r == &a ? ia : ib;
        if (counts.count[OpUndoAll] > 0 && counts.count[PlainRemoveSame] > 0) {
            const double times = counts.count[OpUndoAll] / counts.count[PlainRemoveSame];
            std::printf("  undo all at %s within 5x the plain removal's instructions: %.2fx  %s%s\n", size, times,
                        verdict(times <= 5.0), r == &b && unfit(PlainRemoveSame) ? " (the reference is UNFIT)" : "");
        }
        std::printf("  (undo all at %s against the removal of n polygon items, a third of them: %s)\n", size,
                    qPrintable(ratio(undo, median(r->ms[PlainRemove]))));
    }
    // Time growth for 10x the cabinets against a fair reference doing the
    // same kind of item work: memory the larger screen no longer keeps in
    // cache slows both alike.
    if (!smallOnly && !bigOnly) {
        const Pair growthPairs[] = {
            {OpBlockAdd, PlainShapedAdd, "block add"},
            {OpNewScreen, PlainShapedAdd, "new screen"},
            {OpSelectAll, PlainSelectAll, "select all"},
            {OpWiring, PlainWire, "automatic wiring"},
            {OpMoveCall, PlainShapedMove, "move (call)"},
            {OpMoveKey, PlainShapedMove, "move (key)"},
            {OpAlign512, PlainMove512, "align 512"},
            {OpLever, PlainLever, "lever step"},
            {OpUndoAll, PlainRemoveSame, "undo all"},
            {OpSave, DomWrite, "save"},
            {OpLoad, DomRead, "load"},
        };
        // Under callgrind the instructions' growth beside it: where the time
        // is noisy (a shared machine), that is the figure that tells.
        for (const Pair& p : growthPairs) {
            const double scene = median(b.ms[p.scene]) / median(a.ms[p.scene]);
            const double plain = median(b.ms[p.plain]) / median(a.ms[p.plain]);
            std::printf("  %s: time growth %.2fx within 1.25x of %s's %.2fx: %.2f  %s%s\n", p.what, scene,
                        OpNames[p.plain], plain, scene / plain, verdict(scene <= 1.25 * plain),
                        unfit(p.plain) ? " (the reference is UNFIT)" : "");
            const double sceneInstructions = instructionGrowth(p.scene);
            const double plainInstructions = instructionGrowth(p.plain);
            if (sceneInstructions > 0 && plainInstructions > 0)
                std::printf("  %s: instruction growth %.2fx within 1.25x of the reference's %.2fx: %.2f  %s%s\n",
                            p.what, sceneInstructions, plainInstructions, sceneInstructions / plainInstructions,
                            verdict(sceneInstructions <= 1.25 * plainInstructions),
                            unfit(p.plain) ? " (the reference is UNFIT)" : "");
        }
        if (counted) {
            QStringList unfitOnes;
            for (int op = PlainAdd; op < OpCount; ++op) {
                if (unfit(op))
                    unfitOnes << QString::fromLatin1(OpNames[op]);
            }
            std::printf("  every reference's instructions within 11x for 10x the cabinets: %s%s%s\n",
                        verdict(unfitOnes.isEmpty()), unfitOnes.isEmpty() ? "" : ": unfit ",
                        qPrintable(unfitOnes.join(QStringLiteral("; "))));
        }
    }
    const int failures = a.failures + b.failures;
    std::printf("checks: %s\n", failures ? "FAILED (see the messages above)" : "all passed");
    std::fflush(stdout);
    // A scene may still hold items that refer to the collection.
    DeviceCapabilityCollection::deleteInstance();
    return failures ? 2 : 0;
}
