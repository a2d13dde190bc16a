// The multi-batch correction window on full screens, and a slider release
// over the link.
//
//   bench_multibatch_window [--runs N]   (default 3)
//
// load      MultiBatchAdjustMainWidget::loadScreens of one screen of N
//           cabinets (the screen page, its scanner-board records, the
//           previewer) plus a render of the page's scene into a 1600 x 800
//           image; plain: N QGraphicsRectItem added to a scene and the same
//           render. Goals: within 3x the plain scene, and 10x the cabinets
//           within 12x the time.
// release   a slider release on a batch of 200 sample areas on 200 cards,
//           through the client proxy to HalvServerProvider started as a
//           process: from the release to the controller's completion, beside
//           the link's pacing floor (requests x the proxy's send tick, 50 ms
//           by default; the rig itself answers at once). Goal: within 1.2x
//           the floor.
// Figures are medians in ms.

#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "BenchServer.h"
#include "CoefAdjuestCmd.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchViewContentWidget.h"
#include "MultiBatchViewWidget.h"
#include "PacedWait.h"
#include "RGBCoefficientAdjustWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "ScreenDataInEditZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// At 250 cabinets a row, 2,500 cabinets cover 16,000 x 640 scene units and 25,000 cover 16,000 x
// 6,400, so both sizes have the same width and differ only in rows.
constexpr int Side = 64;

// Cabinets fill rows of 250, and each row is one output's chain. Sixteen outputs make 4,000
// cabinets a device: number 4,000 is output 0, position 0 again, but under the next port name, so
// no two cabinets share an address. They have no parent, so the caller must delete them.
QList<CabinetInfo*> makeCabinets(int n)
{
    QList<CabinetInfo*> out;
    for (int i = 0; i < n; ++i) {
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(0x0101, QStringLiteral("net/10.0.0.%1,2").arg(i / 4000), 0, true, 16);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>((i / 250) % 16));
        c->setUnConnectID(static_cast<unsigned short>(i % 250));
        c->setPositionX(double((i % 250) * Side));
        c->setPositionY(double((i / 250) * Side));
        c->setWidth(Side);
        c->setHeight(Side);
        c->setScreenName(QStringLiteral("S"));
        out << c;
    }
    return out;
}

// Takes its vector by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values (of 4, 6, 8, 9 it is 8). The vector must not be empty, which main
// ensures by making at least one run.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bounding rectangle is worked out in here, so its cost counts in the timing of both the
// window and the plain scene. The aspect ratio is kept: 16,000 units of width come down to about a
// tenth.
void render(QGraphicsScene* scene)
{
    QImage image(1600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, 1600, 800), scene->itemsBoundingRect());
}

// Times the load and the first drawing together. Making the cabinets and constructing the window
// happen before the timer starts, and taking them down happens after it is read.
double runWindow(int n)
{
    ScreenDataInEditZone screen;
    screen.cabinets = makeCabinets(n);
    QList<ScreenDataInEditZone*> screens{&screen};
    // The inner block makes the window go before the cabinets do, since the screen it loaded lists
    // them by bare pointer.
    double ms = 0;
    {
        MultiBatchAdjustMainWidget window;
        QElapsedTimer t;
        t.start();
        window.loadScreens(&screens);
        render(window.viewWidget()->pages().first()->screenScene());
        ms = t.nsecsElapsed() / 1e6;
    }
    qDeleteAll(screen.cabinets);
    return ms;
}

// The scene owns its items and is destroyed only after the return value is computed, so their
// deletion is not in the figure. Positions and size follow makeCabinets, so both scenes draw the
// same geometry.
double runPlain(int n)
{
    QElapsedTimer t;
    t.start();
    QGraphicsScene scene;
    for (int i = 0; i < n; ++i) {
        auto* item = new QGraphicsRectItem(0, 0, Side, Side);
        item->setPos((i % 250) * Side, (i / 250) * Side);
        item->setPen(QPen(QColor(84, 84, 84)));
        item->setBrush(QColor(218, 218, 218));
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
    }
    render(&scene);
    return t.nsecsElapsed() / 1e6;
}

// 200 cards on 4 outputs of one sending card.
struct Release
{
    double ms = 0;
    int requests = 0;
};

// The real client proxy, counting what it hands to the server.
class CountingServerProxy : public PaxServerMessageProxy
{
public:
    // Counts calls before they are forwarded, whatever the base class returns. runRelease sets it
    // back to zero just before the release.
    int requests = 0;
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        ++requests;
        return PaxServerMessageProxy::SendRequestWriteData(package);
    }
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        ++requests;
        return PaxServerMessageProxy::SendRequestReadData(package);
    }
};

// Starts the rig, connects the proxy, fills two batches, lets the controller finish its first
// read, then times one coefficient change. If the rig or the registration fails, both fields stay
// zero.
Release runRelease()
{
    Release out;
    LinkSettings::reset();
    LinkSettings::setTimeoutFloorMs(500);
    QTemporaryDir files;
    const QByteArray rigText = R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COM3",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 50 },
                                                             { "out": 1, "model": "rc", "count": 50 },
                                                             { "out": 2, "model": "rc", "count": 50 },
                                                             { "out": 3, "model": "rc", "count": 50 } ] } ] } ]
    })";
    // A fresh UUID gives each run a title of its own. The same string must reach the environment,
    // the link settings and the server's start, and the first two are set before the server
    // starts.
    const QString title = QStringLiteral("tessmate-bench-multibatch-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    qputenv("TESSMATE_SERVER_TITLE", title.toUtf8());
    LinkSettings::setServerWindowTitle(title);
    BenchServer server;
    if (!server.start("bench_multibatch_window", files.path(), rigText, title))
        return out;
    CountingServerProxy proxy;
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr)) {
        std::fprintf(stderr, "bench_multibatch_window: the proxy did not register\n");
        return out;
    }
    // Ignores the requested delay and continues on the next pass of the event loop, so these waits
    // add nothing to the measured time. With the context object given, the continuation is dropped
    // if that object dies first.
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    MultiBatchController::getInstance()->setServerProxy(&proxy);
    CoefAdjuestCmd::getInstance()->setServerProxy(&proxy);
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    {
        // The panel is the context of both connections below. The controller outlives this block,
        // so the connections must end with the panel, or a later signal would write to flags that
        // no longer exist.
        MultiBatchCoefficientAdjustWidget panel;
        for (int b = 0; b < 2; ++b) {
            const QUuid uuid = QUuid::createUuid();
            model->addBatch(uuid);
            SingleBatchData* batch = model->getBatchData(uuid);
            QList<ScanBoardSelectedAreaInfo*> areas;
            for (int k = 0; k < (b == 0 ? 200 : 1); ++k) {
                auto* a = new ScanBoardSelectedAreaInfo;
                ScanBoardRegionInfo* r = a->getScanBoardInfo();
                r->setPortName(QStringLiteral("COM3"));
                r->setSenderIndex(0);
                // Matches the rig's four chains of 50: k = 137 is output 2, position 37. The
                // second batch's single area has k = 0 and so lies on the same card as the first
                // batch's first area.
                r->setPortIndex(k / 50);
                r->setConnectIndex(k % 50);
                r->setWidth(128);
                r->setHeight(64);
                a->SelectedRectInSB = {QRect(0, 0, 32, 32)};
                areas << a;
            }
            batch->setListAreaInfo(areas);
            auto* state = new BatchStateData;
            state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
            batch->setBatchSData({state});
            // The batch with 200 areas is the selected one, and the release below looks it up by
            // that selection.
            if (b == 0)
                model->setSelectedBatchUuid(uuid);
        }
        panel.startCheckBox();
        bool started = false;
        // Connected before startAdjust, so a result that comes during that call is not missed.
        QObject::connect(MultiBatchController::getInstance(), &MultiBatchController::signal_readOriginalCoefResult,
                         &panel, [&started](bool) { started = true; });
        MultiBatchController::getInstance()->startAdjust();
        QElapsedTimer wait;
        wait.start();
        // Nothing else runs an event loop here, so the replies and timers are served by this
        // polling, for at most 300 seconds.
        while (!started && wait.elapsed() < 300000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The requests of the first read are dropped, so the floor counts only those the release
        // causes.
        proxy.requests = 0;
        SingleBatchData* batch = model->getBatchData(model->getSelectedBatchUuid());
        BatchCoefficient next = *batch->getResultBatchSettingCoef();
        CoefValues v = next.toValues();
        // Lowers the first value by 40 but not below zero: 100 becomes 60, 25 becomes 0.
        v[0] = std::max(0, v[0] - 40);
        next.setValues(v);
        bool done = false;
        QObject::connect(MultiBatchController::getInstance(), &MultiBatchController::signal_completeUpdateAdjust,
                         &panel, [&done](bool, int) { done = true; });
        QElapsedTimer t;
        t.start();
        MultiBatchController::getInstance()->updateBatchCoef(batch->getUuidStr(), next, MultiBatchController::RgbAdjust);
        while (!done && t.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        out.ms = t.nsecsElapsed() / 1e6;
        // After a timeout the count is reported as zero, while the time keeps the full wait of
        // about 120,000 ms.
        out.requests = done ? proxy.requests : 0;
    }
    model->clearBatches();
    // Both singletons outlive this function and the proxy does not, so they let go of it before it
    // is terminated and destroyed.
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    PacedWait::setHandler({});
    proxy.Terminate();
    // The program never enters exec(), so objects waiting for deleteLater are deleted explicitly
    // here, while the proxy still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    server.stop();
    LinkSettings::reset();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 3;
    // The bound leaves a following argument for the option to read. Text that is not a number
    // gives 0, which is raised to one run.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, atoi(argv[i + 1]));
    std::printf("%8s %12s %12s %8s\n", "N", "load+paint", "plain", "ratio");
    double small = 0;
    // The small size must come first, because the second pass divides by its median: 100 ms, then
    // 900 ms, prints 9.00x. Window and plain runs alternate, so a change in the machine's load
    // touches both.
    for (int n : {2500, 25000}) {
        std::vector<double> w, p;
        for (int r = 0; r < runs; ++r) {
            w.push_back(runWindow(n));
            p.push_back(runPlain(n));
        }
        const double mw = median(w);
        std::printf("%8d %12.1f %12.1f %8.2f\n", n, mw, median(p), mw / median(p));
        if (n == 2500)
            small = mw;
        else
            std::printf("10x the cabinets: %.2fx the time\n", mw / small);
    }
    std::vector<double> releases;
    int requests = 0;
    for (int r = 0; r < runs; ++r) {
        const Release one = runRelease();
        releases.push_back(one.ms);
        requests = one.requests;
    }
    // The count is the last run's, while the time is the median of all runs. With 400 requests and
    // a tick of 50 ms the floor is 20,000 ms, and a median of 22,000 ms prints 1.10. A count of
    // zero prints a ratio of 0.00 instead of dividing by zero.
    const double floor = requests * double(LinkSettings::sendTickMs());
    std::printf("release on 200 areas: %.1f ms, %d requests, floor %.1f ms, ratio %.2f\n", median(releases),
                requests, floor, floor > 0 ? median(releases) / floor : 0.0);
    return 0;
}
