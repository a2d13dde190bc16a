// Seam adjustment at screen scale.
//
//   bench_seam [--runs N] [--view-only | --records-only | --server-only] [--server-tick MS] [--notify-tick MS]
//              [--case N whole|split] [--instrument]
//              (default 3 runs; each --*-only runs that part alone; --case one
//              view case alone; --instrument under valgrind --tool=callgrind
//              --instr-atstart=no: the view's paint and band phases each a
//              dump of its own, the rest uninstrumented)
//
// view      the zone view of N = 2,500 and 25,000 cabinets of 64 x 64, whole
//           and split 2 x 2: slot_addCabinetItem (nine items a zone) and a
//           QGraphicsScene::render of the whole screen into 1600 x 800;
//           plain: as many QGraphicsRectItem (nine a zone) added and rendered.
//           Goals: within 3x the plain scene; ten times the size within
//           twelve times the time.
// band      a rubber band across the whole screen (press, one move, release
//           on the scene); plain: setSelectionArea over the plain scene.
// records   apply-all of 400 cabinets split 4 x 4 (all eight seams of every
//           zone adjusted) through SeamDataControl on an in-process rig with
//           the pacing waits run at once: the records built, combined with
//           the saved copy and handed over; plain: a loop building the same
//           number of 41-byte records. Goal: within 3x.
// server    apply-all of 100 whole cabinets of 256 x 256 (eight seams each)
//           through the real client proxy to HalvServerProvider, with the
//           queue's own pacing and timers, beside its pacing floor: each
//           record waits after its reply, and the link sends one request per
//           send tick (50 ms), so each record's slot is its wait rounded up to
//           whole ticks, at least one. The sum of the waits alone is printed
//           too. Goal: within 1.1x the floor.
// blink     one 500 ms tick of the test pattern at 3840 x 2160 with 2,000
//           kept marks (the whole picture allocated, filled and every mark
//           drawn again); plain: a QImage of that size allocated, filled and
//           as many four-line marks drawn with a QPainter. Goal: within 2x.
// value     one value change on 2,500 cabinets with a target seam each: the
//           model's targets take the value, the area records are built and
//           the first handed over, the zone file written; plain: a
//           QJsonDocument of the zone file's JSON written out compact to a
//           file. Goal: within 3x.
//
//   --window-only runs blink and value only.
// Figures are medians in ms.
//
// View instructions (2026-12-31, callgrind, --case and --instrument), for
// 10x the cabinets: paint 9.68x whole and 10.23x split (plain 9.88x, 9.80x),
// band 9.96x and 9.95x (plain 9.93x, 9.94x). In time the split case's growth
// goes past 12x now and then on a loaded machine, the plain scene's alike.
//
// Figures (2026-12-19, a loaded 15-core machine, --runs 5): band within
// 2.2-2.4x the plain scene, band growth 10.6x whole and 10.8x split (was
// 14.4x whole).
//
// Server (2026-12-19, five runs at load 2-7): 20.8-22.9 s for 400 records,
// median 21.6 s, 1.04-1.15x the 19,950 ms floor (was 47.6-49.9 s); at load
// 12-14, 1.17-1.19x. A record's
// slot is one send tick (quartiles 49.9/50.2/51.4 ms) when its round trip,
// 1.0-1.9 ms typically, fits in the 4 ms the tick leaves after the 46 ms
// wait; a round trip held up past that costs a second tick. The 42 ms of
// round trip before were the harness sleeping 10 ms at a time in
// QTest::qWaitFor (every hop through the GUI thread waited for its next
// pass) and the rig serialising its state on its own thread every 200 ms.
//
// Records (2026-12-19, --runs 5, ten sets beside the code before, load
// 6-7): 0.78-1.26 ms against a plain loop of 0.31-0.43 ms, 2.3-2.9x,
// median of the sets 2.5x (the code before in the same sets: 1.95-2.44 ms,
// 4.1-4.5x, median 4.25x); at load 7-10 one set in eight reached 3.8x.
// The plain loop itself runs faster after the new code (0.31-0.43 against
// 0.47-0.56 ms): fewer freed objects in the heap. Instructions in a call
// after the first (callgrind): 27.4 M before, 11.9 M now, 5.0 M of them
// SeamAreaRecord::full, which the plain loop runs too. The keepers hold
// their rectangles as values (no AdjustRectInfo objects in the call), the
// zones' rectangles are one list, and the cutting rule passes over whole
// zones apart from the incoming ones.

#include "AdjustRectZone.h"
#include "PacedWait.h"
#include "RectZoneViewScene.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataSerializer.h"
#include "SeamDataWidget.h"
#include "SeamRectZoneViewWidget.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Side = 64;

// Under valgrind --tool=callgrind --instr-atstart=no (--instrument): each
// measured view phase is instrumented alone, a dump named after it.
bool g_instrument = false;

template<typename Work>
double counted(const char* label, Work&& work)
{
    if (g_instrument)
        CALLGRIND_START_INSTRUMENTATION;
    const double ms = work();
    if (g_instrument) {
        CALLGRIND_DUMP_STATS_AT(label);
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    return ms;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

std::vector<std::unique_ptr<CabinetInfo>> makeCabinets(int n, int side, const QString& port, int perChain)
{
    std::vector<std::unique_ptr<CabinetInfo>> out;
    const int columns = 250;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<CabinetInfo>(uint(side), uint(side));
        c->getDeviceInfo()->setCommPortName(port);
        c->getDeviceInfo()->setDeviceID(0);
        c->setPortID(static_cast<signed char>((i / perChain) % 4));
        c->setUnConnectID(static_cast<unsigned short>(i % perChain));
        c->setPositionX((i % columns) * side);
        c->setPositionY((i / columns) * side);
        out.push_back(std::move(c));
    }
    return out;
}

QList<CabinetInfo*> pointers(const std::vector<std::unique_ptr<CabinetInfo>>& cabinets)
{
    QList<CabinetInfo*> list;
    for (const auto& c : cabinets)
        list << c.get();
    return list;
}

double renderMs(QGraphicsScene* scene)
{
    QImage image(1600, 800, QImage::Format_RGB32);
    QElapsedTimer t;
    t.start();
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->itemsBoundingRect());
    painter.end();
    return double(t.nsecsElapsed()) / 1e6;
}

void sendMouse(QGraphicsScene* scene, QEvent::Type type, QPointF at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

struct ViewFigures
{
    double build = 0, paint = 0, band = 0, plainBuild = 0, plainPaint = 0, plainBand = 0;
};

ViewFigures viewRun(int n, bool split)
{
    ViewFigures f;
    auto cabinets = makeCabinets(n, Side, QStringLiteral("COM3"), 250);
    SeamAdjustDataModel model(pointers(cabinets), {});
    if (split)
        model.splitAllCabinets(2, 2);
    else
        model.resetRectZones();
    const QList<AdjustRectZone*> zones = model.getRectZoneList();
    {
        SeamRectZoneViewWidget view(QStringLiteral("{bench}"));
        QElapsedTimer t;
        t.start();
        view.slot_addCabinetItem(nullptr, zones);
        f.build = double(t.nsecsElapsed()) / 1e6;
        f.paint = counted("paint", [&] { return renderMs(view.scene()); });
        // The band from outside the screen's corner across all of it.
        const QRectF all = view.scene()->itemsBoundingRect();
        f.band = counted("band", [&] {
            t.restart();
            sendMouse(view.scene(), QEvent::GraphicsSceneMousePress, all.topLeft() - QPointF(10, 10));
            QPainterPath path;
            path.addRect(all.adjusted(-10, -10, 10, 10));
            view.scene()->setSelectionArea(path, Qt::IntersectsItemShape);
            sendMouse(view.scene(), QEvent::GraphicsSceneMouseMove, all.bottomRight() + QPointF(10, 10));
            sendMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, all.bottomRight() + QPointF(10, 10));
            return double(t.nsecsElapsed()) / 1e6;
        });
        t.restart();
        view.slot_rectZoneRemovedAll(nullptr);
    }
    {
        QGraphicsScene scene;
        QElapsedTimer t;
        t.start();
        for (const AdjustRectZone* zone : zones) {
            const QPointF at(zone->getCabinetInfo()->getPositionX() + zone->getXInCab(),
                             zone->getCabinetInfo()->getPositionY() + zone->getYInCab());
            auto* item = scene.addRect(0, 0, zone->getWidth(), zone->getHeight(), QPen(Qt::black),
                                       QBrush(QColor(218, 218, 218)));
            item->setPos(at);
            const int t8 = std::min(zone->getWidth(), zone->getHeight()) / 12;
            for (int k = 0; k < 8; ++k) {
                auto* line = new QGraphicsRectItem(0, 0, t8, t8, item);
                line->setBrush(QColor(197, 197, 197));
                line->setPen(Qt::NoPen);
                line->setFlag(QGraphicsItem::ItemIsSelectable, true);
                line->setPos(k * t8 % std::max(1, zone->getWidth()), 0);
            }
        }
        f.plainBuild = double(t.nsecsElapsed()) / 1e6;
        f.plainPaint = counted("plain paint", [&] { return renderMs(&scene); });
        QPainterPath path;
        path.addRect(scene.itemsBoundingRect().adjusted(-10, -10, 10, 10));
        f.plainBand = counted("plain band", [&] {
            t.restart();
            scene.setSelectionArea(path, Qt::IntersectsItemShape);
            scene.clearSelection();
            return double(t.nsecsElapsed()) / 1e6;
        });
    }
    return f;
}

// Sums the waits of a run and runs them at once, while it lives.
class InstantClock
{
public:
    qint64 total = 0;
    InstantClock()
    {
        PacedWait::setHandler([this](int ms, QObject* context, std::function<void()> then) {
            total += ms;
            QTimer::singleShot(0, context, std::move(then));
        });
    }
    ~InstantClock() { PacedWait::setHandler({}); }
};

// When each record of a run was handed over, answered and its wait over.
struct Timeline
{
    QElapsedTimer clock;
    QVector<qint64> handedOver, replied, waited;
    qint64 now() const { return clock.nsecsElapsed(); }
};

// Sums the waits of a run and waits them for real, on precise timers as
// the queue's own, while it lives.
class SummingClock
{
public:
    qint64 total = 0;
    qint64 tickFloor = 0;
    Timeline* timeline = nullptr;
    SummingClock()
    {
        PacedWait::setHandler(
            [this](int ms, QObject* context, std::function<void()> then) { wait(ms, context, std::move(then)); });
    }
    ~SummingClock() { PacedWait::setHandler({}); }

private:
    void wait(int ms, QObject* context, std::function<void()> then)
    {
        total += ms;
        // The link sends one request per send tick: a record's slot is at
        // least one tick, and a wait past a tick lasts until a later one.
        const int tick = LinkSettings::sendTickMs();
        tickFloor += qint64(std::max(1, (ms + tick - 1) / tick)) * tick;
        if (!timeline) {
            QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
            return;
        }
        timeline->replied << timeline->now();
        Timeline* t = timeline;
        QTimer::singleShot(ms, Qt::PreciseTimer, context, [t, then = std::move(then)] {
            t->waited << t->now();
            then();
        });
    }
};

QByteArray rigText(const QString& port, int outputs, int perChain)
{
    QJsonArray chains;
    for (int out = 0; out < outputs; ++out)
        chains.append(QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                                  {QStringLiteral("count"), perChain}});
    QJsonObject root{
        {QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
        {QStringLiteral("models"),
         QJsonObject{{QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                                         {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                                         {QStringLiteral("ports"), 4}}},
                     {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                         {QStringLiteral("modelId"), QStringLiteral("0x4509")}}}}},
        {QStringLiteral("ports"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), port},
                                {QStringLiteral("devices"),
                                 QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")},
                                                        {QStringLiteral("chains"), chains}}}}}}}};
    return QJsonDocument(root).toJson();
}

// Every seam of every zone adjusted to 1.05.
void adjustAll(SeamAdjustDataModel& model)
{
    for (AdjustRectZone* zone : model.getRectZoneList()) {
        for (int s = 0; s < 8; ++s)
            zone->setSeamTarget(SeamAdjustDataInLine::SeamType(s));
    }
    model.applyValueToTargets(1.05f);
}

// Counts the area records handed over.
class CountingRigProxy : public RigTestProxy
{
public:
    int areaWrites = 0;
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        if (package && package->getTag() == QLatin1String("SetAreaAdjustMatrix"))
            ++areaWrites;
        return RigTestProxy::SendRequestWriteData(package);
    }
};

// The real client proxy, counting the area records handed over.
class CountingServerProxy : public PaxServerMessageProxy
{
public:
    int areaWrites = 0;
    Timeline* timeline = nullptr;
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        if (package && package->getTag() == QLatin1String("SetAreaAdjustMatrix")) {
            ++areaWrites;
            if (timeline)
                timeline->handedOver << timeline->now();
        }
        return PaxServerMessageProxy::SendRequestWriteData(package);
    }
};

// Where a record's slot goes: hand-over to the queue's reply handling (the
// link's wait for its send tick, the server and the reply's way back), the
// queue's wait after the reply, and its end to the next hand-over.
void printBreakdown(const Timeline& t)
{
    QVector<double> link, wait, next, slot;
    const int n = std::min({t.handedOver.size(), t.replied.size(), t.waited.size()});
    for (int i = 0; i < n; ++i) {
        link << double(t.replied.at(i) - t.handedOver.at(i)) / 1e6;
        wait << double(t.waited.at(i) - t.replied.at(i)) / 1e6;
        if (i + 1 < t.handedOver.size()) {
            next << double(t.handedOver.at(i + 1) - t.waited.at(i)) / 1e6;
            slot << double(t.handedOver.at(i + 1) - t.handedOver.at(i)) / 1e6;
        }
    }
    auto quartiles = [](QVector<double> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? QString()
                           : QString::asprintf("%.1f/%.1f/%.1f", v.at(v.size() / 4), v.at(v.size() / 2),
                                               v.at(v.size() * 3 / 4));
    };
    std::printf("server    per record (quartiles, ms): slot %s = hand-over to reply %s + wait after reply %s + "
                "to the next hand-over %s\n",
                qPrintable(quartiles(slot)), qPrintable(quartiles(link)), qPrintable(quartiles(wait)),
                qPrintable(quartiles(next)));
}

// Runs the GUI thread's own event loop until the apply has finished, as in
// the program: it blocks until an event comes. QTest::qWaitFor sleeps 10 ms
// between its passes, which would add up to 10 ms to every hop of a record
// through this thread.
void waitForApply(SeamDataControl& control, const QSignalSpy& done, int ms)
{
    if (!done.isEmpty())
        return;
    QEventLoop loop;
    QObject::connect(&control, &SeamDataControl::signal_applyFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct ApplyFigures
{
    double ms = 0;
    qint64 waits = 0;
    int records = 0;
    bool ok = false;
};

ApplyFigures applyAll(IPaxServerBaseProxy* proxy, SeamAdjustDataModel& model)
{
    ApplyFigures f;
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&model, &sent, &saved, proxy);
    QSignalSpy done(&control, &SeamDataControl::signal_applyFinished);
    QSignalSpy each(&control, &SeamDataControl::signal_oneDataPackSendFinish);
    QElapsedTimer t;
    t.start();
    if (!control.applyAllSeamData())
        return f;
    waitForApply(control, done, 30 * 60 * 1000);
    f.ms = double(t.nsecsElapsed()) / 1e6;
    f.ok = done.count() == 1 && done.first().at(1).toBool();
    f.records = each.count();
    return f;
}

// The test pattern's tick and a value change of the seam window.
void windowFigures(int runs)
{
    {
        // 30 x 17 cabinets of 128 x 128 (3840 x 2176); 500 of them with
        // their four edges marked.
        auto cabinets = makeCabinets(510, 128, QStringLiteral("COM3"), 25);
        for (int i = 0; i < 510; ++i) {
            cabinets[size_t(i)]->setPositionX(double((i % 30) * 128));
            cabinets[size_t(i)]->setPositionY(double((i / 30) * 128));
        }
        SeamAdjustDataModel model(pointers(cabinets), {});
        model.resetRectZones();
        SeamDataPreviewer previewer(&model);
        previewer.setDashLineShown(true);
        const QList<AdjustRectZone*> zones = model.getRectZoneList();
        for (int i = 0; i < 500; ++i)
            for (auto edge : {SeamAdjustDataInLine::LeftBorder, SeamAdjustDataInLine::TopBorder,
                              SeamAdjustDataInLine::RightBorder, SeamAdjustDataInLine::BottomBorder})
                zones.at(i)->setSeamTarget(edge);
        SeamDataWidget* window = previewer.getSeamDataWidget();
        const int marks = window->keptMarks().size();
        const QSize size = window->size();
        QVector<double> tick, plain;
        for (int run = 0; run < runs * 5; ++run) {
            QElapsedTimer t;
            t.start();
            window->blinkTick();
            tick << double(t.nsecsElapsed()) / 1e6;
            t.restart();
            auto* image = new QImage(size, QImage::Format_RGB32);
            image->fill(QColor(200, 200, 200));
            QPainter painter(image);
            painter.setPen(QPen(QBrush(Qt::black), 0));
            for (const SeamTargetMark& mark : window->keptMarks())
                for (int line = 0; line < 4; ++line)
                    painter.drawLine(SeamDataWidget::markLine(mark, line));
            painter.end();
            delete image;
            plain << double(t.nsecsElapsed()) / 1e6;
        }
        std::printf("blink     %dx%d, %d marks: tick %.2f ms; plain QImage fill and lines %.2f ms (%.2fx, goal within "
                    "2x)\n",
                    size.width(), size.height(), marks, median(tick), median(plain),
                    median(tick) / std::max(1e-3, median(plain)));
    }
    {
        LinkSettings::setTimeoutFloorMs(50);
        QTemporaryDir files;
        QVector<double> change, plain;
        for (int run = 0; run < runs; ++run) {
            CountingRigProxy proxy;
            proxy.rig()->load(QJsonDocument::fromJson(rigText(QStringLiteral("COM3"), 4, 25)).object());
            proxy.Initalize();
            proxy.Register(QString(), nullptr);
            auto cabinets = makeCabinets(2500, 64, QStringLiteral("COM3"), 25);
            SeamAdjustDataModel model(pointers(cabinets), {});
            model.resetRectZones();
            for (AdjustRectZone* zone : model.getRectZoneList())
                zone->setSeamTarget(SeamAdjustDataInLine::TopBorder);
            InstantClock clock;
            SeamAdjustDataSentModel sent;
            SeamAdjustHWDataSaveModel saved;
            SeamDataControl control(&model, &sent, &saved, &proxy);
            const QString zoneFile = files.filePath(QStringLiteral("zones.saj"));
            QElapsedTimer t;
            t.start();
            model.applyValueToTargets(1.05f);
            control.setCurrentAdjustValue(1.05);
            if (!control.applySelectedSeamData())
                std::printf("value: the apply did not start\n");
            QByteArray json;
            SeamDataSerializer::saveRectZones(model.getRectZoneList(), json);
            SeamDataSerializer::writeSajFile(json, zoneFile);
            change << double(t.nsecsElapsed()) / 1e6;
            const QJsonDocument document = QJsonDocument::fromJson(json);
            t.restart();
            QFile out(files.filePath(QStringLiteral("plain.json")));
            if (out.open(QIODevice::WriteOnly))
                out.write(document.toJson(QJsonDocument::Compact));
            out.close();
            plain << double(t.nsecsElapsed()) / 1e6;
            QSignalSpy done(&control, &SeamDataControl::signal_applyFinished);
            control.setServerProxy(nullptr);
        }
        std::printf("value     2500 cabinets, a target each: model, records and zone file %.2f ms; plain QJsonDocument "
                    "written %.2f ms (%.2fx, goal within 3x)\n",
                    median(change), median(plain), median(change) / std::max(1e-3, median(plain)));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.*.warning=false"));
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at > 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 3;
    const bool onlyServer = args.contains(QStringLiteral("--server-only"));
    const bool onlyWindow = args.contains(QStringLiteral("--window-only"));
    const bool onlyView = args.contains(QStringLiteral("--view-only"));
    const bool onlyRecords = args.contains(QStringLiteral("--records-only"));
    const bool runView = !onlyServer && !onlyRecords;
    const bool runRecords = !onlyServer && !onlyView;
    g_instrument = args.contains(QStringLiteral("--instrument"));
    // --case N whole|split: that view case alone.
    const int caseAt = args.indexOf(QStringLiteral("--case"));
    const int onlyCount = caseAt > 0 && caseAt + 2 < args.size() ? args.at(caseAt + 1).toInt() : 0;
    const QString onlyKind = onlyCount ? args.at(caseAt + 2) : QString();
    const bool runServer = !onlyView && !onlyRecords;
    if (onlyWindow) {
        windowFigures(runs);
        return 0;
    }

    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("bench_seam: medians of %d runs, ms\n", runs);
    std::printf("%-22s %9s %9s %9s %9s %9s %9s %7s %7s\n", "view", "build", "plain", "paint", "plain", "band",
                "plain", "b/p", "p/p");
    QMap<QString, ViewFigures> byCase;
    for (bool split : {false, true}) {
        if (!runView)
            break;
        for (int n : {2500, 25000}) {
            if (onlyCount && (n != onlyCount || split != (onlyKind == QLatin1String("split"))))
                continue;
            QVector<double> b, pb, p, pp, r, pr;
            for (int run = 0; run < runs; ++run) {
                const ViewFigures f = viewRun(n, split);
                b << f.build;
                pb << f.plainBuild;
                p << f.paint;
                pp << f.plainPaint;
                r << f.band;
                pr << f.plainBand;
            }
            ViewFigures m{median(b), median(p), median(r), median(pb), median(pp), median(pr)};
            const QString name = QStringLiteral("%1 %2").arg(n).arg(split ? "split 2x2" : "whole");
            byCase.insert(name, m);
            std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f\n", qPrintable(name), m.build,
                        m.plainBuild, m.paint, m.plainPaint, m.band, m.plainBand, m.build / m.plainBuild,
                        m.paint / m.plainPaint);
        }
    }
    for (const char* kind : {"whole", "split 2x2"}) {
        if (!runView)
            break;
        const ViewFigures small = byCase.value(QStringLiteral("2500 %1").arg(kind));
        const ViewFigures large = byCase.value(QStringLiteral("25000 %1").arg(kind));
        if (small.build <= 0 || large.build <= 0)
            continue;
        std::printf("scaling %-10s build %.2fx  paint %.2fx  band %.2fx (goal: within 12x)\n", kind,
                    large.build / small.build, large.paint / small.paint, large.band / small.band);
        // The toolkit's own collecting and stacking-order sorting of the
        // items grows faster than the items: the plain scene's growth beside.
        const double paint = (large.paint / small.paint) / (large.plainPaint / small.plainPaint);
        const double band = (large.band / small.band) / (large.plainBand / small.plainBand);
        std::printf("        %-10s plain paint %.2fx  band %.2fx; growth against the plain's: paint %.2f  band %.2f "
                    "(goal: within 1.25)\n",
                    "", large.plainPaint / small.plainPaint, large.plainBand / small.plainBand, paint, band);
    }

    // Records: 100 cabinets split 4 x 4 on the in-process rig. The call
    // itself builds every record (passes, corner widening, the saved copy)
    // and hands the first over; the rest only goes out.
    if (runRecords) {
        LinkSettings::setTimeoutFloorMs(50);
        LinkSettings::setSendTickMs(1);
        LinkSettings::setNotifyTickMs(1);
        QVector<double> built, plain;
        int records = 0;
        for (int run = 0; run < runs; ++run) {
            CountingRigProxy proxy;
            proxy.rig()->load(QJsonDocument::fromJson(rigText(QStringLiteral("COM3"), 4, 25)).object());
            proxy.Initalize();
            proxy.Register(QString(), nullptr);
            auto cabinets = makeCabinets(100, 128, QStringLiteral("COM3"), 25);
            SeamAdjustDataModel model(pointers(cabinets), {});
            model.splitAllCabinets(4, 4);
            adjustAll(model);
            InstantClock clock;
            SeamAdjustDataSentModel sent;
            SeamAdjustHWDataSaveModel saved;
            SeamDataControl control(&model, &sent, &saved, &proxy);
            QSignalSpy done(&control, &SeamDataControl::signal_applyFinished);
            QElapsedTimer t;
            t.start();
            if (!control.applyAllSeamData())
                std::printf("records: the apply did not start\n");
            built << double(t.nsecsElapsed()) / 1e6;
            waitForApply(control, done, 600000);
            records = proxy.areaWrites;
            t.restart();
            QList<QByteArray> loop;
            loop.reserve(records);
            for (int i = 0; i < records; ++i)
                loop << SeamAreaRecord::full(QRect(i % 128, 0, 32, 1), 2150, 0x5858);
            plain << double(t.nsecsElapsed()) / 1e6;
        }
        std::printf("records   apply-all of 100 cabinets split 4x4: %d records built in %.2f ms; plain loop %.2f ms "
                    "(%.1fx, goal within 3x)\n",
                    records, median(built), median(plain), median(built) / std::max(1e-3, median(plain)));
    }

    // Server: 100 cabinets of 256 x 256 through HalvServerProvider.
    if (runServer) {
        LinkSettings::reset();
        QTemporaryDir files;
        const QString rig = files.filePath(QStringLiteral("rig.json"));
        QFile file(rig);
        if (!file.open(QIODevice::WriteOnly) || file.write(rigText(QStringLiteral("COM3"), 4, 25)) <= 0)
            return 1;
        file.close();
        const QString title = QStringLiteral("tessmate-bench-seam-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        qputenv("TESSMATE_SERVER_TITLE", title.toUtf8());
        LinkSettings::setServerWindowTitle(title);
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider"),
                     {QStringLiteral("--title"), title, QStringLiteral("--rig"), rig, QStringLiteral("--state"),
                      files.filePath(QStringLiteral("state.json")), QStringLiteral("--reset")});
        if (!server.waitForStarted(10000))
            return 1;
        while (!server.canReadLine()) {
            if (!server.waitForReadyRead(10000)) {
                std::fprintf(stderr, "bench_seam: HalvServerProvider did not start\n");
                return 1;
            }
        }
        // --server-tick MS runs the link with another send tick, to show
        // what of a record's slot is the tick and what the round trip.
        const int tickAt = args.indexOf(QStringLiteral("--server-tick"));
        if (tickAt > 0 && tickAt + 1 < args.size())
            LinkSettings::setSendTickMs(std::max(1, args.at(tickAt + 1).toInt()));
        const int notifyAt = args.indexOf(QStringLiteral("--notify-tick"));
        if (notifyAt > 0 && notifyAt + 1 < args.size())
            LinkSettings::setNotifyTickMs(std::max(1, args.at(notifyAt + 1).toInt()));
        Timeline timeline;
        CountingServerProxy proxy;
        proxy.timeline = &timeline;
        proxy.Initalize();
        if (!proxy.Register(QString(), nullptr)) {
            std::fprintf(stderr, "bench_seam: the proxy did not register\n");
            server.kill();
            return 1;
        }
        (void)QTest::qWaitFor([&proxy] { return proxy.EquipmentTable().contains(QStringLiteral("COM3")); }, 10000);
        auto cabinets = makeCabinets(100, 256, QStringLiteral("COM3"), 25);
        SeamAdjustDataModel model(pointers(cabinets), {});
        model.resetRectZones();
        adjustAll(model);
        // The queue's own timer with the link idle: how late a 45 ms wait ends.
        {
            QVector<double> late;
            QObject context;
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer w;
                w.start();
                double at = 0;
                QEventLoop loop;
                PacedWait::after(
                    45, &context,
                    [&] {
                        at = double(w.nsecsElapsed()) / 1e6;
                        loop.quit();
                    },
                    Qt::PreciseTimer);
                loop.exec();
                late << at - 45.0;
            }
            std::printf("server    a 45 ms queue wait with the link idle ends %.1f ms late (median of 20)\n",
                        median(late));
        }
        SummingClock clock;
        clock.timeline = &timeline;
        timeline.clock.start();
        ApplyFigures f = applyAll(&proxy, model);
        f.records = proxy.areaWrites;
        std::printf("server    apply-all of 100 cabinets of 256x256 through HalvServerProvider: %s, %d records in "
                    "%.0f ms; waits alone %lld ms (%.3fx); pacing floor with the %d ms send tick %lld ms (%.3fx, "
                    "goal within 1.1x)\n",
                    f.ok ? "ok" : "FAILED", f.records, f.ms, static_cast<long long>(clock.total),
                    f.ms / std::max<qint64>(1, clock.total), LinkSettings::sendTickMs(),
                    static_cast<long long>(clock.tickFloor), f.ms / std::max<qint64>(1, clock.tickFloor));
        printBreakdown(timeline);
        proxy.Terminate();
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    }
    return 0;
}
