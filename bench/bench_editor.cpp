// The layout editor's scene on full screens: 2,500 cabinets (the per-screen
// limit) and 25,000 (the limit raised for this run only), each operation
// beside a plain QGraphicsScene doing the same item work and hand-written
// QDomDocument code writing and reading a file of the same size and shape.
//
//   bench_editor [--runs N] [--big-runs M] [--small-only | --big-only]
//                [--move-steps K] [--instrument-timed]
//                (default 7 runs at 2,500, 3 at 25,000, 1 move step)
// --instrument-timed, under valgrind --tool=callgrind --instr-atstart=no:
// only the timed operations run instrumented (a 25,000 run in minutes).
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
// Undo all is set beside three plain floors: the removal of the items it
// takes out, built alike (per cabinet an outline with its centre mark as a
// child, and the line in from the previous cabinet), newest first and kept;
// the removal and deletion of as many polygon items as there are cabinets (a
// third of the items, for the record); and the same work as the undo on the
// editor-shaped plain scene (outline, handle and line per cabinet, in the
// selection the undo finds): the whole-screen moves and the alignment taken
// back, then every line, outline and handle taken out newest first and kept.
// At 25,000 the plain removal is itself quadratic (its items lie in no
// address order: 45x for 10x the items), so the ratio that tells is 2,500's.
//
// In an unindexed scene the toolkit keeps its items sorted by address and
// closes the gap of each one taken out from the nearer end; on the general
// heap a screen's items lie in no order and the undo's removals moved half
// the list each (1.1 M -> 197 M instructions for 10x). The editor's items
// now take their memory at rising addresses in the order made (ItemArena),
// so the undo's newest-first removals find each item at the list's end.
//
// Undo all (2026-12-31, three runs on two cores beside a sanitizer test run):
// 11.7-13.5 ms at 2,500, 3.9-4.6x the plain removal of its items (2.85 ms;
// goal 5x), 11.8-12.5x the n polygon items, 1.4-1.6x the editor-shaped
// plain undo. Instructions (callgrind) for 10x the cabinets: 58.6 M ->
// 567 M (9.7x; before the arena 60.2 M -> 770 M, 12.8x).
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
// timed operation is a dump of its own ("timed"), apart from the untimed
// work between them ("between").
double timeMs(const std::function<void()>& work)
{
    settle();
    CALLGRIND_DUMP_STATS_AT("between");
    if (g_instrumentTimed)
        CALLGRIND_START_INSTRUMENTATION;
    QElapsedTimer clock;
    clock.start();
    work();
    settle();
    const double ms = double(clock.nsecsElapsed()) / 1.0e6;
    CALLGRIND_DUMP_STATS_AT("timed");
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
    result.ms[OpBlockAdd] << timeMs([&] { scene->addCabinetsInArea(press, current, true); });
    check(result, scene->cabinetsInScene().size() == n, "block add: cabinet count", n);

    result.ms[OpSelectAll] << timeMs([&] { scene->setSelectAll(); });
    check(result, scene->getSelectedCabinetItems().size() == n, "select all: selection", n);

    result.ms[OpWiring] << timeMs([&] { scene->setConnectLineType(LeftTopToRightBottom); });
    check(result, isOneChain(scene.get(), n), "wiring: chain positions 0..n-1 on port 0", n);
    check(result, countLines(scene.get()) == n - 1, "wiring: n-1 lines", n);

    // Select all and align: the whole screen is over the alignment limit, so
    // the answer is the refusal, with nothing moved.
    {
        const QVector<int> xs = positionsX(scene.get());
        const int steps = scene->getUndoStack()->count();
        result.ms[OpSelectAlign] << timeMs([&] {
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
        result.ms[OpAlign512] << timeMs([&] { scene->alignSelectedCabinets(AlignmentLeft); });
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
        steps << timeMs([&] { scene->moveSelectionByKey(Qt::Key_Right); });
    result.ms[OpMoveCall] << median(steps);
    const QVector<int> afterCall = positionsX(scene.get());
    check(result, shiftedBy(before, afterCall, g_moveSteps), "move: every record one pixel right per step", n);

    steps.clear();
    for (int i = 0; i < g_moveSteps; ++i) {
        steps << timeMs([&] {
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
    const double saveMs = timeMs([&] { saved = scene->saveScreenXml(path); });
    result.ms[OpSave] << saveMs;
    check(result, saved, "save: written", n);
    {
        auto loaded = newScene(3, n);
        bool ok = false;
        const double loadMs = timeMs([&] { ok = loaded->loadScreenXml(path); });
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
    result.ms[OpUndoAll] << timeMs([&] { stack->setIndex(0); });
    check(result, scene->cabinetsInScene().isEmpty(), "undo all: no cabinet left in the scene", n);
    check(result, countLines(scene.get()) == 0, "undo all: no line left", n);

    ScreenScene* raw = scene.release();
    result.ms[OpTeardown] << timeMs([&] { delete raw; });

    // The new-screen road: records of a numbered chain, taken over as a load.
    CabinetData type;
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("Type"));
    type.setWidth(cell);
    type.setheight(cell);
    DeviceBaseInfo wired = sendingDevice();
    auto fresh = newScene(2, n);
    result.ms[OpNewScreen] << timeMs([&] {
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
                turns << timeMs([&] { fresh->rotateByLever(1.0, false); });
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
                           QGraphicsItem::GraphicsItemFlags flags)
{
    PlainChain chain;
    const double cell = shape.cell;
    const QPolygonF outline(QRectF(0, 0, cell, cell));
    const QPointF half(cell / 2, cell / 2);
    QPointF previous;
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
            if (r || c)
                chain.lines << scene.addLine(QLineF(previous, at + half));
            previous = at + half;
        }
    }
    return chain;
}

void plainSceneRun(const Shape& shape, Result& result)
{
    const int n = shape.count();
    const double cell = shape.cell;
    QGraphicsScene scene;
    // The editor's scene keeps no index either.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setSceneRect(0, 0, 30000, 30000);
    QList<QGraphicsPolygonItem*> items;
    items.reserve(n);
    const QPolygonF outline(QRectF(0, 0, cell, cell));
    result.ms[PlainAdd] << timeMs([&] {
        for (int r = 0; r < shape.rows; ++r) {
            for (int c = 0; c < shape.columns; ++c) {
                auto* item = new QGraphicsPolygonItem(outline);
                item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
                item->setPos(100 + c * cell, 100 + r * cell);
                scene.addItem(item);
                items << item;
            }
        }
    });
    result.ms[PlainMove] << timeMs([&] {
        for (QGraphicsPolygonItem* item : qAsConst(items))
            item->setPos(item->pos() + QPointF(1, 0));
    });
    result.ms[PlainRemove] << timeMs([&] {
        for (QGraphicsPolygonItem* item : qAsConst(items)) {
            scene.removeItem(item);
            delete item;
        }
    });

    // The items undo all takes out of the editor's scene, built alike: per
    // cabinet an outline with a centre mark as its child, and a line in from
    // the previous cabinet. Taken out newest first (the toolkit's cheapest
    // order) and kept, as undo keeps them; freed untimed.
    {
        const PlainChain same = buildPlainChain(scene, shape, true, QGraphicsItem::ItemIsSelectable);
        const int held = scene.items().size();
        result.ms[PlainRemoveSame] << timeMs([&] {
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
    }

    // The item structure of a wired cabinet: its outline, a top-level handle
    // item at its centre and a line from the previous cabinet's centre. A
    // step moves outline and handle and redraws each line once: the floor
    // for a scene built of these items.
    const PlainChain shaped
        = buildPlainChain(scene, shape, false, QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    QList<QGraphicsItem*> moving;
    for (int i = 0; i < n; ++i)
        moving << shaped.outlines.at(i) << shaped.marks.at(i);
    const QList<QGraphicsLineItem*>& lines = shaped.lines;
    result.ms[PlainShapedMove] << timeMs([&] {
        for (QGraphicsItem* item : qAsConst(moving))
            item->setPos(item->pos() + QPointF(1, 0));
        for (QGraphicsLineItem* line : qAsConst(lines))
            line->setLine(line->line().translated(1, 0));
    });
    // Alignment's floor: the first 512 cabinets (outline and handle) put on
    // one left edge, and the lines that end at them redrawn.
    const int k = qMin(512, n);
    QVector<QPointF> beforeAlign;
    for (int i = 0; i < 2 * k; ++i)
        beforeAlign << moving.at(i)->pos();
    result.ms[PlainMove512] << timeMs([&] {
        for (int i = 0; i < k; ++i) {
            QGraphicsItem* outlineItem = moving.at(2 * i);
            QGraphicsItem* handle = moving.at(2 * i + 1);
            const double dx = 100 - outlineItem->pos().x();
            outlineItem->setPos(100, outlineItem->pos().y());
            handle->setPos(handle->pos() + QPointF(dx, 0));
        }
        for (int i = 0; i < qMin(k, lines.size()); ++i)
            lines.at(i)->setLine(QLineF(moving.at(2 * i + 1)->pos(), moving.at(2 * i + 3)->pos()));
    });
    // The lever's floor: every outline and handle turned one degree further
    // about the group's centre, and the turned outlines measured.
    const QPointF centre(100 + shape.columns * cell / 2, 100 + shape.rows * cell / 2);
    for (QGraphicsItem* item : qAsConst(moving))
        item->setTransformOriginPoint(centre - item->pos());
    double measured = 0;
    result.ms[PlainLever] << timeMs([&] {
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
        for (QGraphicsLineItem* line : qAsConst(lines))
            line->setLine(line->line());
        measured = maxX - minX;
    });
    check(result, measured > 0, "plain turn: outlines measured", n);

    // Undo all's floor on the same items in the state the editor's undo finds
    // them (every outline and line selected): the whole-screen steps moved
    // back, the 512 aligned ones put back, then the lines and the outlines
    // with their handles taken out newest first and kept, as undo keeps them
    // for a redo (freed untimed).
    const int wholeMoves = 2 * g_moveSteps;
    for (int i = 0; i < moving.size(); i += 2)
        moving.at(i)->setSelected(true);
    for (QGraphicsLineItem* line : qAsConst(lines)) {
        line->setFlag(QGraphicsItem::ItemIsSelectable);
        line->setSelected(true);
    }
    result.ms[PlainUndoAll] << timeMs([&] {
        for (int step = 0; step < wholeMoves; ++step) {
            for (QGraphicsItem* item : qAsConst(moving))
                item->setPos(item->pos() - QPointF(1, 0));
            for (QGraphicsLineItem* line : qAsConst(lines))
                line->setLine(line->line().translated(-1, 0));
        }
        for (int i = 0; i < 2 * k; ++i)
            moving.at(i)->setPos(beforeAlign.at(i));
        for (int i = 0; i < qMin(k, lines.size()); ++i)
            lines.at(i)->setLine(QLineF(moving.at(2 * i + 1)->pos(), moving.at(2 * i + 3)->pos()));
        // Newest first: the line into a cabinet, its handle, its outline.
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
    scene.clear();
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
    const double writeMs = timeMs([&] {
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
    const double readMs = timeMs([&] {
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

Result runShape(const Shape& shape, int runs, const QString& folder)
{
    Result result;
    std::printf("%d cabinets (%d x %d of %d x %d px), %d runs\n", shape.count(), shape.columns, shape.rows,
                shape.cell, shape.cell, runs);
    std::fflush(stdout);
    g_trace = shape.count() > 5000;
    for (int i = 0; i < runs; ++i) {
        sceneRun(shape, folder, result);
        plainSceneRun(shape, result);
        plainDomRun(shape, folder, result);
        std::printf("  run %d:", i + 1);
        for (int op = 0; op < OpCount; ++op)
            std::printf(" %s", qPrintable(figure(result.ms[op].value(i, -1.0))));
        std::printf("\n");
        std::fflush(stdout);
    }
    result.peakKb = peakKb();
    return result;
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
    if (!loadModel(home.filePath(QStringLiteral("Devices")))) {
        std::fprintf(stderr, "bench_editor: cannot load the device model\n");
        return 1;
    }

    const Shape small{50, 50, 16};
    const Shape big{250, 100, 5};
    std::printf("bench_editor: the layout editor's scene against a plain QGraphicsScene and QDomDocument\n");
    Result a;
    if (!bigOnly)
        a = runShape(small, runs, home.path());
    Result b;
    if (!smallOnly)
        b = runShape(big, bigRuns, home.path());

    std::printf("\nmedians in ms (%d runs at 2,500, %d at 25,000)\n", bigOnly ? 0 : runs, smallOnly ? 0 : bigRuns);
    std::printf("%-42s %10s %10s %8s\n", "operation", "2,500", "25,000", "growth");
    for (int op = 0; op < OpCount; ++op) {
        const double x = median(a.ms[op]);
        const double y = median(b.ms[op]);
        std::printf("%-42s %10s %10s %8s\n", OpNames[op], qPrintable(figure(x)), qPrintable(figure(y)),
                    qPrintable(ratio(y, x)));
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
        {OpNewScreen, PlainAdd, "new screen / plain add"},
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
        std::printf("  undo all at %s within 5x the plain removal of the same items: %s  %s\n", size,
                    qPrintable(ratio(undo, plainSame)), verdict(undo <= 5.0 * plainSame));
        std::printf("  (undo all at %s against the removal of n polygon items, a third of them: %s)\n", size,
                    qPrintable(ratio(undo, median(r->ms[PlainRemove]))));
    }
    const int failures = a.failures + b.failures;
    std::printf("checks: %s\n", failures ? "FAILED (see the messages above)" : "all passed");
    std::fflush(stdout);
    // A scene may still hold items that refer to the collection.
    DeviceCapabilityCollection::deleteInstance();
    return failures ? 2 : 0;
}
