// The multi-batch screen page on full screens, beside a plain
// QGraphicsScene of rectangle items of the same geometry, for N = 2,500 and
// 25,000 cabinets (ten times the size must stay within twelve times the
// time; the page within three times the plain scene).
//
//   bench_multibatch_view [--runs N] [--size N]   (default 5 runs, both sizes)
//
// The refresh alone under a cache model (give the sizes: valgrind's own
// guess of the last level is far too large on some machines); name the
// function exactly, since a pattern also matches its lambda, whose entry
// would turn the collection off again:
//   valgrind --tool=callgrind --cache-sim=yes --D1=32768,8,64 --LL=8388608,16,64
//     --toggle-collect='MultiBatchViewContentWidget::refreshAllStates()' bench_multibatch_view --runs 1 --size N
//
// build     MultiBatchViewContentWidget::setCabinets (items, tool tips, fit);
//           plain: N QGraphicsRectItem with pen and brush added to a scene;
// paint     QGraphicsScene::render of the whole screen into a 1600 x 800 image;
// add       select all, then "add to apply area" of the selected batch (one
//           area record per cabinet into the model) and the selection check;
//           plain: select all on the plain scene;
// refresh   with 8 batches sharing the cabinets' areas: the list's state
//           refresh (refreshAllStates, as the window calls it: the area
//           states and the item states in one pass); plain: one brush
//           change per item.
// Figures are medians in ms.

#include "BatchModelManager.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewContentWidget.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Side = 64;

std::vector<std::unique_ptr<CabinetInfo>> makeCabinets(int n)
{
    std::vector<std::unique_ptr<CabinetInfo>> out;
    const int columns = 250;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<CabinetInfo>(nullptr);
        DeviceBaseInfo device(0x0101, QStringLiteral("net/10.0.0.%1,2").arg(i / 4000), 0, true, 16);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>((i / 250) % 16));
        c->setUnConnectID(static_cast<unsigned short>(i % 250));
        c->setPositionX(double((i % columns) * Side));
        c->setPositionY(double((i / columns) * Side));
        c->setWidth(Side);
        c->setHeight(Side);
        c->setScreenName(QStringLiteral("S"));
        out.push_back(std::move(c));
    }
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void render(QGraphicsScene* scene, const QRectF& source)
{
    QImage image(1600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, 1600, 800), source);
}

struct Figures
{
    double build = 0, paint = 0, add = 0, refresh = 0;
};

Figures runPage(int n)
{
    Figures f;
    auto cabinets = makeCabinets(n);
    QList<CabinetInfo*> list;
    for (auto& c : cabinets)
        list << c.get();
    ScreenDataInEditZone screen;
    screen.cabinets = list;
    QList<ScreenDataInEditZone*> screens{&screen};
    MultiBatchScreenStore::getInstance()->setScreens(&screens);
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    QList<QUuid> batches;
    for (int b = 0; b < 8; ++b) {
        batches << QUuid::createUuid();
        model->addBatch(batches.last());
    }
    model->setSelectedBatchUuid(batches.first());
    MultiBatchViewContentWidget page;
    page.resize(1600, 800);
    page.setScreenName(QStringLiteral("S"));
    QElapsedTimer t;
    t.start();
    page.setCabinets(list);
    f.build = t.nsecsElapsed() / 1e6;
    const QRectF all = page.screenScene()->itemsBoundingRect();
    t.restart();
    render(page.screenScene(), all);
    f.paint = t.nsecsElapsed() / 1e6;
    t.restart();
    page.slot_selectAllToolButtonClicked();
    page.slot_addToApplyAreaClicked();
    f.add = t.nsecsElapsed() / 1e6;
    // Spread the areas over the 8 batches, then refresh as the list does.
    SingleBatchData* first = model->getBatchData(batches.first());
    QList<ScanBoardSelectedAreaInfo*> areas = first->getListApplyAreaInfo();
    for (int b = 1; b < 8; ++b) {
        QList<ScanBoardSelectedAreaInfo*> share;
        for (int i = b; i < areas.size(); i += 8) {
            auto* copy = new ScanBoardSelectedAreaInfo;
            *copy = *areas[i];
            share << copy;
        }
        model->getBatchData(batches[b])->setListApplyAreaInfo(share);
    }
    t.restart();
    page.refreshAllStates();
    f.refresh = t.nsecsElapsed() / 1e6;
    screen.cabinets.clear();
    MultiBatchScreenStore::releaseInstance();
    model->clearBatches();
    return f;
}

Figures runPlain(int n)
{
    Figures f;
    QGraphicsScene scene;
    QElapsedTimer t;
    t.start();
    std::vector<QGraphicsRectItem*> items;
    for (int i = 0; i < n; ++i) {
        auto* item = new QGraphicsRectItem(0, 0, Side, Side);
        item->setPos((i % 250) * Side, (i / 250) * Side);
        item->setPen(QPen(QColor(84, 84, 84)));
        item->setBrush(QColor(218, 218, 218));
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
        items.push_back(item);
    }
    f.build = t.nsecsElapsed() / 1e6;
    const QRectF all = scene.itemsBoundingRect();
    t.restart();
    render(&scene, all);
    f.paint = t.nsecsElapsed() / 1e6;
    t.restart();
    QPainterPath path;
    path.addRect(scene.sceneRect());
    scene.setSelectionArea(path);
    f.add = t.nsecsElapsed() / 1e6;
    t.restart();
    for (QGraphicsRectItem* item : items)
        item->setBrush(QColor(204, 138, 10));
    f.refresh = t.nsecsElapsed() / 1e6;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    std::vector<int> sizes{2500, 25000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, atoi(argv[i + 1]));
        // One size alone, for a profiler.
        if (QByteArray(argv[i]) == "--size")
            sizes = {std::max(1, atoi(argv[i + 1]))};
    }
    std::printf("%8s %10s %10s %10s %10s %10s %10s %10s %10s\n", "N", "build", "plain", "paint", "plain", "add",
                "plain", "refresh", "plain");
    for (int n : sizes) {
        std::vector<double> pb, pp, pa, pr, qb, qp, qa, qr;
        for (int r = 0; r < runs; ++r) {
            const Figures page = runPage(n);
            const Figures plain = runPlain(n);
            pb.push_back(page.build), pp.push_back(page.paint), pa.push_back(page.add), pr.push_back(page.refresh);
            qb.push_back(plain.build), qp.push_back(plain.paint), qa.push_back(plain.add), qr.push_back(plain.refresh);
        }
        std::printf("%8d %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n", n, median(pb), median(qb),
                    median(pp), median(qp), median(pa), median(qa), median(pr), median(qr));
    }
    return 0;
}
