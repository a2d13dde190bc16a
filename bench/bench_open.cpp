// A project archive of 25,000 cabinets (the archive tests' project with
// 250 x 100 cabinets in its first screen) opened through the main window
// until its first screen is drawn, beside a plain pass over the same file.
//
//   bench_open [--runs N] [--columns C] [--rows R] [--real-only]   (default 3, 250, 100)
//   (--real-only: the window's open alone, for a profiler)
//
// load   the window's loadProjectArchive into a fresh window (unpacking,
//        checks, the screens' items, the take-over), to the settled loop;
//        the plain pass unpacks the same archive with the same code, reads
//        every XML file of it with the same streaming reader (QXmlStreamReader,
//        every element's text), and puts a rectangle item per cabinet and a
//        line item per chain link into a QGraphicsScene;
// paint  the first screen fitted into its view and the view's viewport
//        rendered into an image of its size; the plain pass fits a
//        QGraphicsView of the same viewport size and renders it alike.
// Both windows are laid out at 1600 x 900 before the timers start and never
// put on screen (nothing is drawn but what is timed). The plain pass runs in
// a process of its own (this program again, --plain): a heap of its own, as
// a plain program has, not the one the window's run left behind; its
// second pass there is timed (the first warms it, as the window's earlier
// runs warm the window's).
//
// The plain view draws without antialiasing (the editor's view draws with
// it), its wiring two pixels wide as the editor's, and no arrows.
//
// Each run's figures are printed as they come, then the medians, the ratios
// real / plain and the goals (each within 2x).
//
// 2026-12-30, three sets of three runs on two cores at load 6.6-7.7: load
// 1.89, 1.80, 1.88x (1.51-1.60 s against 0.80-0.84 s), paint 1.48, 1.47,
// 1.50x (0.67-0.68 s against 0.45 s). Before the reader's and the wiring's
// changes of that day: load 2.32x, paint 2.17x (one run). Instructions of
// the load at 10,000 cabinets (callgrind): 4.79 G before, 4.06 G after, of
// which the streaming reader's own parsing about 2.3 G.
// 2026-12-31, three runs on two cores beside a cold CI: load 1.86, 1.84,
// 1.86x (1.46-1.50 s against 0.79-0.80 s), paint 1.46, 1.48, 1.44x. The
// selection cache's walk of every item after the drawer selected the first
// device's 25,000 cabinets was 5-9 % of the load (cache misses: 8 M
// instructions); a shown frame now hands its selection over. The load's
// instructions are 1.43x the plain pass's: the rest of the gap is memory.
// 2026-12-31, the fixed cost at 2,500 cabinets (callgrind, the window's
// open alone): 1.19 G instructions before, 1.07 G after the views took their
// sheet in place (their take-over 78.5 M -> 13.6 M) and the first screen's
// take-over and the colour page's targets ran once (51 M -> 29 M). In time,
// three runs of three beside other jobs (plain 86-150 ms at 2,500): load
// 295-338 ms before, 286-302 ms after; at 25,000 2.05-2.08 s before,
// 1.86-2.02 s after. The rest of the fixed cost: the device drawer (74 M)
// and the reader's own parsing.
// 2026-12-31, sheets set again only when they change (drawer ports, ribbon
// buttons, gamut entries, the custom colour list's arrow) and the offline
// drawer's ports made in place: the open at 2,500 cabinets 1.059 G -> 1.021 G
// instructions (setStyleSheet 38 M -> 14 M, the drawer's ports 31 M -> 21 M).
// Three runs of three on one core beside other jobs: at 2,500 load 2.72,
// 2.79, 2.87x before, 2.66, 2.68, 2.54x after (plain 80-83 ms), paint about
// 2.0x both; at 25,000 load 1.86-2.00x before and 1.98-2.05x after, paint
// 1.48-1.57x. Where the 2,500-cabinet load goes (perf, the open and its
// settling): the screen file reader 38 % (as long as the whole plain pass),
// the window taking the draft over 20 % (the drawer 9 %, its two port
// selections 4.5 %), the first polish and paint after the open 20 %, the
// cabinet items 11 %, the chain lines 2.5 %, unpacking 3.4 %.
// 2026-12-31, a mode set again keeps its texts (the open retranslated the
// whole window each time) and the online drawer's rows made in place: the
// open at 2,500 cabinets 1.022 G -> 1.014 G instructions. Three runs of
// three on one core, before and after side by side: at 2,500 load 2.57,
// 2.68x before (one run 3.98x beside another job), 2.45-2.62x after (plain
// 84-87 ms), paint about 2.05x both; at 25,000 load 1.96x before, 1.92x
// after. The drawer's two device selections stay: the first leaves the
// last device's frames raised and, in a screen without the first device,
// its frame current.
// 2026-12-31, the scene menus' widgets made on the first right click and
// the hidden bottom panel's port-load items made as it opens: the open at
// 2,500 cabinets 1.190 G -> 1.159 G instructions (callgrind, the open and
// its settling; the settling 175 M -> 156 M, the take-over 119 M -> 110 M).
// Three runs of three on one core beside other jobs, before and after side
// by side: at 2,500 load 2.54, 2.53, 2.47x before (215-365 ms against
// 87-144 ms), 2.54, 2.52, 2.48x after (205-215 ms against 83-86 ms), paint
// 2.0-2.3x both; at 25,000 load 2.00x before, 1.99x after. The settling of
// one open at 2,500 (time per event): the three views polished 3.7-4.0 ms
// each (two of them hidden tabs: every widget made asks for its polish),
// the window's one paint 16 ms, the scenes' queued calls 5.5 ms, the
// drawer's items 3.5 ms. Polishing also reads the zone file again and
// again (2.7 % of the open: a style sheet image's cache key asks for its
// file's local time). The first selection of the drawer raises the frames
// of every other device and the first device's cabinets (the z values show
// it), so it stays.
// 2026-12-31, the screen file reader (38 % of the open at 2,500 cabinets):
// of its 709 M instructions the streaming reader's own parsing took 582 M,
// as much as the plain pass spends in it (583 M of its 711 M), so the
// reader cost about the whole plain pass. Files in the form the editor
// writes are now scanned in place (any other form goes to the streaming
// reader as before), numbers read in place, properties set through the
// meta-object's call, a cabinet's device read into its own record: the
// reader at 2,500 cabinets 709.2 M -> 101.6 M instructions, at 25,000
// 7,080.8 M -> 1,042.0 M (10.3x for 10x); the open (loadProjectArchive)
// at 2,500 1,012.5 M -> 403.1 M. Three runs of three on one core beside
// other jobs (plain 85-172 ms): at 2,500 load 2.33, 2.77, 2.46x before,
// 1.66, 1.76, 1.77x after (142-280 ms against 203-414 ms before); paint
// 2.0-2.8x both; the open alone (--real-only, ten runs) 198-301 ms before,
// 135-185 ms after. At 25,000 (plain 0.85-1.60 s, too unsteady for a
// ratio) load 1.72-2.04 s before, 1.01-1.58 s after.
// 2026-12-31, the cabinet items' own share (callgrind, the open alone at
// 2,500 cabinets, 2,508 with the small screens): the items 115 M of the
// load's 1.012 G instructions (the item 45 M, of which its rotation handle
// 11 M; placing 69 M, of which the cabinet file name 10.7 M), the chain
// lines 27 M, the device frames' button images parsed per frame. The file
// name is now kept for the next record of its type, the item's flags set
// at once and its outline made at its size, the buttons' images parsed once:
// the load 1.012 G -> 0.998 G instructions, the items 115 M -> 101 M. The
// first paint draws per cabinet beyond the plain rectangle: its centre mark
// (a filled and outlined antialiased path, 36 % of the paint's instructions,
// more than the cabinets' 25 % and the lines' 23 %; now drawn in one pass,
// pixels unchanged), four antialiased edges and the chain line's arrow; the
// paint 317 M -> 313 M instructions. In time, on one core
// beside other jobs (the plain pass 81-170 ms there): at 2,500 load 2.29,
// 2.42, 2.53x before, 2.44, 2.55, 2.60x after, paint 2.4-2.6x both (about
// 2.0x on a quieter core the same evening); at
// 25,000 load 2.14x before, 1.96x after, paint 1.37x and 1.52x: the cut is
// within the noise. Each rotation handle (three items a cabinet, hidden
// until its cabinet is selected in a frame's edit mode) is still made with
// its cabinet: about 4 % of the 2,500-cabinet load.
// 2027-01-01, the paint at 2,500 cabinets (callgrind, the fit, its settling
// and the render, one run): 1.274 G instructions before, 0.622 G after. The
// settling painted the screen twice (0.945 G): each centre mark took its size
// for the new zoom in its own paint, which moved it and dirtied its box, so
// the view painted everything again; the render is one more paint (0.31 G, of
// which the marks 36 %, the cabinets' edges 25 %, the chain lines 23 %). The
// marks now take their size when the zoom changes: the settling paints once
// (0.300 G). The marks' outline was already drawn by the raster engine's
// thin-line stroker (its width times the zoom is one pixel): a cosmetic pen
// changed no pixel and no instruction, and stays out. Three runs of three on
// one core, main's build and this one in turn: at 2,500 paint 2.01, 1.91,
// 1.97x before (159-182 ms against 81-88 ms), 1.15, 1.12, 1.10x after
// (87-104 ms; one run 162 ms beside another job); at 25,000 paint 1.46x and
// 1.49x before (683-1,232 ms), 1.04x and 0.89x after (433-784 ms against
// 485-1,431 ms, unsteady), load unchanged.

#include "fixtures/ProjectTestSupport.h"

#include "GraphicsView.h"
#include "ProjectArchive.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int WindowWidth = 1600;
constexpr int WindowHeight = 900;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

double spread(const QList<double>& values)
{
    if (values.isEmpty())
        return 0.0;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Laid out, never on screen: only what a timer covers is drawn.
void layOut(QWidget* widget)
{
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->resize(WindowWidth, WindowHeight);
    widget->show();
    settle();
}

Q_NEVER_INLINE qint64 renderViewport(QWidget* viewport)
{
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    viewport->render(&image);
    return image.sizeInBytes();
}

// ---- the plain pass ---------------------------------------------------------------

struct PlainCabinet
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int port = -1;
    uint connect = 0xFFFF;
    int device = -1;
    QString portName;
};

// Every element's text of a record, the few the plain items need converted.
void readPlainRecord(QXmlStreamReader& reader, PlainCabinet* cabinet)
{
    while (reader.readNextStartElement()) {
        const QStringRef key = reader.name();
        if (key == QLatin1String("DeviceBaseInfo")) {
            readPlainRecord(reader, cabinet);
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (key == QLatin1String("ScenePosX"))
            cabinet->x = text.toInt();
        else if (key == QLatin1String("ScenePosY"))
            cabinet->y = text.toInt();
        else if (key == QLatin1String("Width"))
            cabinet->width = text.toInt();
        else if (key == QLatin1String("Height"))
            cabinet->height = text.toInt();
        else if (key == QLatin1String("Port"))
            cabinet->port = text.toInt();
        else if (key == QLatin1String("Connect"))
            cabinet->connect = text.toUInt();
        else if (key == QLatin1String("DeviceID"))
            cabinet->device = text.toInt();
        else if (key == QLatin1String("PortName"))
            cabinet->portName = text;
    }
}

// A whole XML file read token by token; the cabinets of a screen file kept.
bool readPlainFile(const QString& path, std::vector<PlainCabinet>* cabinets)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement())
        return false;
    const bool screen = reader.name() == QLatin1String("SceneInfo");
    while (!reader.atEnd()) {
        reader.readNext();
        if (screen && reader.isStartElement() && reader.name() == QLatin1String("CabinetInfo")) {
            cabinets->emplace_back();
            readPlainRecord(reader, &cabinets->back());
        }
    }
    return !reader.hasError();
}

struct PlainScreen
{
    std::unique_ptr<QGraphicsScene> scene;
    int cabinets = 0;
    int lines = 0;
};

Q_NEVER_INLINE bool plainLoad(const QString& archive, const QString& folder, std::vector<PlainScreen>* screens)
{
    QStringList files;
    if (ProjectArchive::extract(archive, folder, &files, ProjectArchive::Content::Project)
        != ProjectArchive::Error::None)
        return false;
    QDirIterator it(folder, {QStringLiteral("*.xml"), QStringLiteral("*.kdcfg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    for (const QString& path : qAsConst(paths)) {
        std::vector<PlainCabinet> cabinets;
        if (!readPlainFile(path, &cabinets))
            return false;
        if (cabinets.empty())
            continue;
        PlainScreen screen;
        screen.scene = std::make_unique<QGraphicsScene>();
        screen.scene->setSceneRect(0, 0, 32768, 32768);
        const QPen outline(Qt::darkGray, 0);
        const QBrush fill(QColor(60, 120, 200));
        // Chains by device and port, in their positions.
        std::map<std::pair<QString, int>, std::map<uint, QGraphicsRectItem*>> chains;
        for (const PlainCabinet& cabinet : cabinets) {
            auto* item = new QGraphicsRectItem(0, 0, cabinet.width, cabinet.height);
            item->setPos(cabinet.x, cabinet.y);
            item->setPen(outline);
            item->setBrush(fill);
            screen.scene->addItem(item);
            ++screen.cabinets;
            if (cabinet.device >= 0 && cabinet.connect != 0xFFFF)
                chains[{cabinet.portName + QString::number(cabinet.device), cabinet.port}][cabinet.connect] = item;
        }
        // Two pixels wide at any zoom, as the editor draws its wiring.
        QPen wire(Qt::red, 2);
        wire.setCosmetic(true);
        for (const auto& chain : chains) {
            const QGraphicsRectItem* previous = nullptr;
            uint previousPosition = 0;
            for (const auto& [position, item] : chain.second) {
                if (previous && position == previousPosition + 1) {
                    auto* line = new QGraphicsLineItem(
                        QLineF(previous->sceneBoundingRect().center(), item->sceneBoundingRect().center()));
                    line->setPen(wire);
                    screen.scene->addItem(line);
                    ++screen.lines;
                }
                previous = item;
                previousPosition = position;
            }
        }
        screens->push_back(std::move(screen));
    }
    return !screens->empty();
}

// ---- one run ------------------------------------------------------------------------

struct Run
{
    double load = 0;
    double paint = 0;
    double plainLoad = 0;
    double plainPaint = 0;
};

// The timed open and its settling, a frame of its own for a profiler.
Q_NEVER_INLINE bool openAndSettle(MainWindow* reader, const QString& archive)
{
    if (!reader->loadProjectArchive(archive)) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(reader->lastProjectError()));
        return false;
    }
    settle();
    return true;
}

// The timed paint, a frame of its own for a profiler.
Q_NEVER_INLINE void fitAndRender(MainWindow* reader, QWidget* viewport)
{
    reader->zoomAllViewsToFit();
    settle();
    renderViewport(viewport);
}

bool realRun(const QString& archive, int expected, Run* run)
{
    MainWindow reader(nullptr);
    layOut(&reader);
    QElapsedTimer timer;
    timer.start();
    if (!openAndSettle(&reader, archive))
        return false;
    run->load = timer.nsecsElapsed() / 1e6;

    SceneView* view = reader.sceneViews().first();
    const int cabinets = view->getScreenScene()->cabinetsInScene().size();
    if (cabinets != expected) {
        std::fprintf(stderr, "opened %d cabinets, expected %d\n", cabinets, expected);
        return false;
    }
    timer.restart();
    fitAndRender(&reader, view->getGraphicsView()->viewport());
    run->paint = timer.nsecsElapsed() / 1e6;
    return true;
}

bool plainRun(const QString& archive, const QString& folder, int expected, const QSize& viewportSize, Run* run)
{
    std::vector<PlainScreen> screens;
    QGraphicsView view;
    view.setRenderHint(QPainter::Antialiasing, false);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOut(&view);
    view.resize(viewportSize);
    settle();
    QDir(folder).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    if (!plainLoad(archive, folder, &screens)) {
        std::fprintf(stderr, "plain pass: the archive could not be read\n");
        return false;
    }
    settle();
    run->plainLoad = timer.nsecsElapsed() / 1e6;
    const PlainScreen* first = &screens.front();
    for (const PlainScreen& screen : screens) {
        if (screen.cabinets > first->cabinets)
            first = &screen;
    }
    if (first->cabinets != expected) {
        std::fprintf(stderr, "plain pass: %d cabinets, expected %d\n", first->cabinets, expected);
        return false;
    }
    view.setScene(first->scene.get());
    timer.restart();
    view.fitInView(first->scene->itemsBoundingRect(), Qt::KeepAspectRatio);
    settle();
    renderViewport(view.viewport());
    run->plainPaint = timer.nsecsElapsed() / 1e6;
    view.setScene(nullptr);
    return true;
}

// The plain pass in a process of its own (this program again, --plain), as
// a plain program would run it: the window's run before it leaves its
// items' memory scattered over the heap.
bool plainChildRun(const QString& archive, const QString& folder, int expected, const QSize& viewportSize, Run* run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--plain"), archive, folder, QString::number(expected),
                 QString::number(viewportSize.width()), QString::number(viewportSize.height())});
    if (!child.waitForStarted(30000) || !child.waitForFinished(600000)) {
        std::fprintf(stderr, "plain pass: its process did not end\n");
        child.kill();
        child.waitForFinished(5000);
        return false;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || words.size() != 3 || words.at(0) != "plain") {
        std::fprintf(stderr, "plain pass: no figures from its process\n");
        return false;
    }
    run->plainLoad = words.at(1).toDouble();
    run->plainPaint = words.at(2).toDouble();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int runs = 3;
    int columns = 250;
    int rows = 100;
    const QStringList arguments = app.arguments();
    const bool realOnly = arguments.contains(QStringLiteral("--real-only"));
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--runs"))
            runs = qMax(1, arguments.at(i + 1).toInt());
        if (arguments.at(i) == QLatin1String("--columns"))
            columns = qMax(1, arguments.at(i + 1).toInt());
        if (arguments.at(i) == QLatin1String("--rows"))
            rows = qMax(1, arguments.at(i + 1).toInt());
    }
    // The plain pass's own process: a heap no window has been through. Its
    // first pass warms code and caches as the window's earlier runs do; the
    // second is timed.
    const int plainAt = arguments.indexOf(QStringLiteral("--plain"));
    if (plainAt > 0 && plainAt + 5 < arguments.size()) {
        Run run;
        const QSize viewportSize(arguments.at(plainAt + 4).toInt(), arguments.at(plainAt + 5).toInt());
        for (int pass = 0; pass < 2; ++pass) {
            if (!plainRun(arguments.at(plainAt + 1), arguments.at(plainAt + 2), arguments.at(plainAt + 3).toInt(),
                          viewportSize, &run))
                return 1;
            settle();
        }
        std::printf("plain %.6f %.6f\n", run.plainLoad, run.plainPaint);
        return 0;
    }
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir config;
    QTemporaryDir folder;
    if (!config.isValid() || !folder.isValid() || !ribbon::freshSystemConfig(config))
        return 1;
    // Questions are answered, never shown.
    ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });

    const QString label = QStringLiteral("open");
    const QString archive = folder.path() + QLatin1Char('/') + label + QStringLiteral(".srcx");
    {
        MainWindow writer(nullptr);
        QString why;
        if (!projecttest::buildProject(&writer, folder.path(), label, columns, rows, &why)) {
            std::fprintf(stderr, "project not built: %s\n", qPrintable(why));
            return 1;
        }
        settle();
        if (!writer.saveProjectFile()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(writer.lastProjectError()));
            return 1;
        }
    }
    settle();
    const int expected = columns * rows;
    const QString plainFolder = folder.path() + QStringLiteral("/plain");

    QList<double> loads, paints, plainLoads, plainPaints, loadRatios, paintRatios;
    for (int r = 0; r < runs; ++r) {
        Run run;
        if (!realRun(archive, expected, &run))
            return 1;
        settle();
        if (realOnly) {
            std::printf("run %d: load %8.1f ms  paint %8.1f ms\n", r + 1, run.load, run.paint);
            continue;
        }
        QSize viewportSize;
        {
            // The real view's viewport size, for the plain view to match.
            MainWindow sizer(nullptr);
            layOut(&sizer);
            viewportSize = sizer.sceneViews().isEmpty()
                               ? QSize(WindowWidth, WindowHeight)
                               : sizer.sceneViews().first()->getGraphicsView()->viewport()->size();
        }
        settle();
        if (!plainChildRun(archive, plainFolder, expected, viewportSize, &run))
            return 1;
        settle();
        loads << run.load;
        paints << run.paint;
        plainLoads << run.plainLoad;
        plainPaints << run.plainPaint;
        loadRatios << run.load / qMax(run.plainLoad, 0.001);
        paintRatios << run.paint / qMax(run.plainPaint, 0.001);
        std::printf("run %d: load %8.1f ms (plain %7.1f, %5.2fx)  paint %8.1f ms (plain %7.1f, %5.2fx)\n", r + 1,
                    run.load, run.plainLoad, loadRatios.last(), run.paint, run.plainPaint, paintRatios.last());
        std::fflush(stdout);
    }

    if (realOnly)
        return 0;
    std::printf("\n%d cabinets, medians of %d runs (spread max - min)\n", expected, runs);
    std::printf("%-8s %10s %10s %10s %10s\n", "", "real ms", "plain ms", "ratio", "spread");
    std::printf("%-8s %10.1f %10.1f %10.2f %10.2f\n", "load", median(loads), median(plainLoads), median(loadRatios),
                spread(loadRatios));
    std::printf("%-8s %10.1f %10.1f %10.2f %10.2f\n", "paint", median(paints), median(plainPaints), median(paintRatios),
                spread(paintRatios));
    std::printf("goal: load within 2x plain:  %s\n", median(loadRatios) <= 2.0 ? "met" : "NOT met");
    std::printf("goal: paint within 2x plain: %s\n", median(paintRatios) <= 2.0 ? "met" : "NOT met");
    return 0;
}
