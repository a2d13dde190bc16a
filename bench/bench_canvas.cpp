// The screen canvas on full screens: building and painting N error-rate
// cabinets (with a five-point chart each) beside a plain QGraphicsScene with
// N rectangle items of the same geometry, for N = 625, 2,500 (the per-screen
// limit) and 10,000, so that the growth shows.
//
//   bench_canvas [--runs N]   (default 7)
//
// build   ScreenCanvasScene::addCabinets from the monitoring records (each
//         item copies its record), plus the chart data set on every item;
//         plain: N QGraphicsRectItem with pen and brush added to a scene;
// paint   QGraphicsScene::render of the whole screen into a 1600 x 800 image;
// copies  the record copies alone that the items make (new record, assignment),
//         the part of the build that the monitoring record's size decides;
// filled  the same copies of records whose receiving-card and monitor-card
//         values have been read (as after a screen-data frame), for reference;
//
//   bench_canvas --cabinets N --runs 1   one size only, for callgrind: the
//         phases are the functions buildCanvas, buildPlain, paintCanvas,
//         paintPlain, runCopies (all) and runFilledCopies (filled records).
// Figures are medians in ms; the goal is the canvas within 3x of the plain
// scene at 2,500 and linear growth (time per cabinet steady across N).

#include "CabinetInScreenModelData.h"
#include "MonitorDataModel.h"
#include "StatusModelDataSet.h"
#include "ErrorRateCabinetItem.h"
#include "ScreenCanvasScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = 64;

struct Figures
{
    double build = 0;
    double paint = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Q_NEVER_INLINE void renderWhole(QGraphicsScene& scene, const QRectF& area)
{
    QImage image(1600, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), area);
}

// Counted apart so that the compiler keeps the twins apart (identical code
// would be folded into one function, and callgrind would see one).
volatile int g_canvasPaints = 0;
volatile int g_plainPaints = 0;
volatile int g_filledCopies = 0;

Q_NEVER_INLINE void paintCanvas(QGraphicsScene& scene, const QRectF& area)
{
    g_canvasPaints = g_canvasPaints + 1;
    renderWhole(scene, area);
}

Q_NEVER_INLINE void paintPlain(QGraphicsScene& scene, const QRectF& area)
{
    g_plainPaints = g_plainPaints + 1;
    renderWhole(scene, area);
}

Q_NEVER_INLINE void buildCanvas(ScreenCanvasScene& scene, const QList<CabinetInScreenModelData*>& list)
{
    scene.addCabinets(list, CabinetType_ErrorRate);
    int i = 0;
    for (CabinetBaseItem* item : scene.cabinetItems()) {
        auto* chart = static_cast<ErrorRateCabinetItem*>(item);
        chart->setListChartData({i % 97, i % 53, 300, i % 31, i % 71});
        chart->setLineValue(40);
        ++i;
    }
}

Figures runCanvas(const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records, const QRectF& area)
{
    QList<CabinetInScreenModelData*> list;
    for (const auto& record : records)
        list << record.get();
    Figures f;
    ScreenCanvasScene scene;
    scene.setSceneRect(area);
    QElapsedTimer timer;
    timer.start();
    buildCanvas(scene, list);
    f.build = timer.nsecsElapsed() / 1e6;
    if (scene.cabinetItems().size() != list.size()) {
        std::fprintf(stderr, "canvas made %d items for %d records\n", scene.cabinetItems().size(), list.size());
        std::exit(1);
    }
    timer.restart();
    paintCanvas(scene, area);
    f.paint = timer.nsecsElapsed() / 1e6;
    return f;
}

Q_NEVER_INLINE double runCopies(const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records)
{
    std::vector<CabinetInScreenModelData*> copies;
    copies.reserve(records.size());
    QElapsedTimer timer;
    timer.start();
    for (const auto& record : records) {
        auto* copy = new CabinetInScreenModelData;
        *copy = *record;
        copies.push_back(copy);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    for (CabinetInScreenModelData* copy : copies)
        delete copy;
    return ms;
}

Q_NEVER_INLINE void buildPlain(QGraphicsScene& scene, const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records)
{
    for (const auto& record : records) {
        auto* item = new QGraphicsRectItem(0, 0, record->getWidth(), record->getHeight());
        item->setPos(record->getXPos(), record->getYPos());
        item->setPen(QPen(QColor(84, 84, 84)));
        item->setBrush(QColor(153, 153, 153));
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
    }
}

Q_NEVER_INLINE double runFilledCopies(const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records)
{
    g_filledCopies = g_filledCopies + 1;
    return runCopies(records);
}

Figures runPlain(const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records, const QRectF& area)
{
    Figures f;
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setSceneRect(area);
    QElapsedTimer timer;
    timer.start();
    buildPlain(scene, records);
    f.build = timer.nsecsElapsed() / 1e6;
    timer.restart();
    paintPlain(scene, area);
    f.paint = timer.nsecsElapsed() / 1e6;
    return f;
}

// The values a screen-data frame brings for one card: every value record
// read, two fans and one ribbon-cable group.
void fillCard(MonitorDataModel* card, int seed)
{
    card->setIsOnline(true);
    card->getTemperatureModelData()->setIsValid(true);
    card->getTemperatureModelData()->setDTempearature(30 + seed % 20);
    card->getVoltageModelData()->setIsValid(true);
    card->getVoltageModelData()->setDVoltage(5.0);
    card->getHumidityModelData()->setIsValid(true);
    card->getErrorRateModelData()->setFirstErrorCount(seed % 7);
    card->getVersionModelData();
    card->getWorkModelData();
    card->getSmokeModelData();
    card->getModelIDModelData();
    card->getGateModelData();
    card->getWorkTimeModelData();
    QList<FansModelData*> fans;
    for (int f = 0; f < 2; ++f) {
        fans << new FansModelData;
        fans.last()->setFanIndex(f);
        fans.last()->setFanVeloty(1200 + seed % 100);
    }
    card->setListFanInfo(fans);
    QList<CableConnectModelData*> cables{new CableConnectModelData};
    card->setListCableConnectModelData(cables);
}

std::vector<std::unique_ptr<CabinetInScreenModelData>> filledCopy(
    const std::vector<std::unique_ptr<CabinetInScreenModelData>>& records)
{
    std::vector<std::unique_ptr<CabinetInScreenModelData>> filled;
    int seed = 0;
    for (const auto& record : records) {
        filled.push_back(std::make_unique<CabinetInScreenModelData>(*record));
        StatusModelDataSet* set = filled.back()->getMonitorDataModel();
        fillCard(set->scannerMonitorData(), seed);
        fillCard(set->monitorCardMonitorData(), seed + 1);
        ++seed;
    }
    return filled;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 7;
    int only = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--cabinets")
            only = std::max(1, QByteArray(argv[i + 1]).toInt());
    }
    std::vector<int> sides{25, 50, 100};
    if (only > 0)
        sides = {std::max(1, int(std::lround(std::sqrt(double(only)))))};
    std::printf("%8s %11s %11s %11s %11s %11s %11s %9s %9s %9s %11s\n", "cabinets", "canvas bld", "copies",
                "filled", "plain bld", "canvas pnt", "plain pnt", "ratio bld", "w/o copy", "ratio pnt",
                "us/cabinet");
    for (int columns : sides) {
        const int rows = columns;
        std::vector<std::unique_ptr<CabinetInScreenModelData>> records;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                auto record = std::make_unique<CabinetInScreenModelData>();
                record->setXPos(c * kSize);
                record->setYPos(r * kSize);
                record->setWidth(kSize);
                record->setHeight(kSize);
                record->setConnnectID(static_cast<unsigned short>(r * columns + c));
                records.push_back(std::move(record));
            }
        }
        const QRectF area(0, 0, columns * kSize, rows * kSize);
        const auto filled = filledCopy(records);
        std::vector<double> cb, pb, cp, pp, cc, cf;
        for (int run = 0; run < runs; ++run) {
            const Figures canvas = runCanvas(records, area);
            const Figures plain = runPlain(records, area);
            cc.push_back(runCopies(records));
            cf.push_back(runFilledCopies(filled));
            cb.push_back(canvas.build);
            cp.push_back(canvas.paint);
            pb.push_back(plain.build);
            pp.push_back(plain.paint);
        }
        const double n = double(records.size());
        std::printf("%8d %11.2f %11.2f %11.2f %11.2f %11.2f %11.2f %9.2f %9.2f %9.2f %11.2f\n", int(n), median(cb),
                    median(cc), median(cf), median(pb), median(cp), median(pp), median(cb) / median(pb),
                    (median(cb) - median(cc)) / median(pb), median(cp) / median(pp),
                    (median(cb) + median(cp)) * 1000 / n);
    }
    std::printf("goal: canvas within 3x of the plain scene at 2,500 cabinets; us/cabinet steady as N grows\n");
    return 0;
}
