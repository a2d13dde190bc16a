// The colour gamut dialog and panel.
//
// drag    100 mouse moves dragging the target's red vertex in the colour
//         gamut dialog (the scene's edit, the target table and its
//         re-check), beside the same moves on a bare diagram with the same
//         two triangles. Goal: within 2x.
// server  one choice sent to 200 single-cabinet targets through the real
//         client proxy to HalvServerProvider (two records a target), beside
//         its pacing floor (one request per send tick). Goal: within 1.1x.
//
//   bench_gamut [--runs N]   (default 5)

#include "BenchServer.h"
#include "CEIEGraphicsScene.h"
#include "CEIEGraphicsView.h"
#include "CabinetInfo.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutDialog.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSupport.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "PaxServerMessageProxy.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Takes its own copy, so sorting leaves the caller's run order alone. With an even count the upper
// of the two middle values is returned: four values give index 2, the third smallest. An empty
// list gives 0.0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// Delivers a hand-made event straight to the scene, passing by the view and its viewport.
// sendEvent is synchronous, so the scene has finished handling the event when this returns; the
// repaint it asks for still waits for the event loop.
void mouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    // Qt's convention: button() names the button that caused the event, so a move has none, while
    // buttons() names those held now, so a release has none left. A move without the left button
    // in buttons() would not count as a drag.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

// 100 moves of the target's red vertex, a little each, inside the red region,
// each followed by its repaint.
double dragMs(CEIEGraphicsView* view, int* changes)
{
    CEIEGraphicsScene* scene = view->scene();
    QSignalSpy changed(view, &CEIEGraphicsView::signal_colorGamutValueChanged);
    // The view must already hold two triangles, the target second. The position is copied out
    // before the drag starts to change it.
    const QPointF red = view->lsColorTriangleObject().at(1).trianglePoint().redPos();
    // The vertex is stored in diagram units, but mouse events carry scene coordinates, so it is
    // converted before it can be grabbed.
    const QPointF start = scene->realToScene(red);
    // The press comes before the clock starts, so picking up the vertex is not part of the figure.
    mouse(scene, QEvent::GraphicsSceneMousePress, start);
    QElapsedTimer timer;
    timer.start();
    // Each move painted before the next, as on screen.
    for (int i = 1; i <= 100; ++i) {
        // Offsets are taken from the press point, not from the last move, so they don't add up. i
        // % 20 sweeps them out to (-1.9, 0.95) at i = 19 and back to zero at i = 20; the hundredth
        // move therefore ends on the press point.
        mouse(scene, QEvent::GraphicsSceneMouseMove, start + QPointF(-0.1 * (i % 20), 0.05 * (i % 20)));
        QCoreApplication::processEvents();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    *changes = changed.size();
    // Released outside the measurement (the dialog then sends).
    return ms;
}

// Describes one sending card on COM3 with a chain of perChain receiving cards on each output,
// outputs numbered from 0. rigText(4, 50) gives 4 x 50 = 200 receivers, one for each cabinet
// addressed in main.
QByteArray rigText(int outputs, int perChain)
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
                                                         {QStringLiteral("ports"), outputs}}},
                     {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                         {QStringLiteral("modelId"), QStringLiteral("0x4509")}}}}},
        {QStringLiteral("ports"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("COM3")},
                                {QStringLiteral("devices"),
                                 QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")},
                                                        {QStringLiteral("chains"), chains}}}}}}}};
    return QJsonDocument(root).toJson();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    // Without a value after it, --runs is ignored and the default stays. Text that is not a number
    // converts to 0 and is raised to 1, so there is at least one figure to take a median of.
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());
    // Keeps settings and data written through the standard paths out of the user's own folders;
    // set before anything below looks a path up.
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    // Message boxes are answered at once: no run waits on one.
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer(
        [](QDialog* dialog) { return dialog->inherits("CustomMessageBox") ? 1 : dialog->exec(); });

    {
        QList<double> dialogMs;
        QList<double> bareMs;
        // Both counts are overwritten by each run, so the printed edits are those of the last run,
        // while the times are medians over all of them.
        int dialogChanges = 0;
        int bareChanges = 0;
        for (int run = 0; run < runs; ++run) {
            ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
            dialog.show();
            // Lets the first show and paint finish here, so that they don't fall into the timed
            // moves.
            QCoreApplication::processEvents();
            dialogMs << dragMs(dialog.diagram(), &dialogChanges);
            CEIEGraphicsView bare;
            bare.setImageWidth(440);
            bare.setImageHeight(440);
            bare.setFixedSize(442, 442);
            bare.setLsColorTriangleObject(dialog.diagram()->lsColorTriangleObject());
            bare.show();
            QCoreApplication::processEvents();
            bareMs << dragMs(&bare, &bareChanges);
        }
        std::printf("drag      100 moves of the target's red vertex: dialog %.2f ms (%d edits), bare diagram %.2f ms "
                    "(%d edits) (%.2fx, goal within 2x)\n",
                    median(dialogMs), dialogChanges, median(bareMs), bareChanges,
                    median(dialogMs) / std::max(1e-3, median(bareMs)));
    }

    {
        QTemporaryDir files;
        // A fresh title for each start keeps this client and server from meeting those of another
        // instance on the same machine. It has to be set on both sides before the server starts.
        const QString title = QStringLiteral("tessmate-bench-gamut-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        qputenv("TESSMATE_SERVER_TITLE", title.toUtf8());
        LinkSettings::setServerWindowTitle(title);
        BenchServer server;
        if (!server.start("bench_gamut", files.path(), rigText(4, 50), title))
            return 1;
        PaxServerMessageProxy proxy;
        proxy.Initalize();
        if (!proxy.Register(QString(), nullptr)) {
            std::fprintf(stderr, "bench_gamut: the proxy did not register\n");
            return 1;
        }
        (void)QTest::qWaitFor([&proxy] { return proxy.EquipmentTable().contains(QStringLiteral("COM3")); }, 10000);
        // cabinets owns the objects and targets only points at them. Being declared before the
        // queue, they are destroyed after it.
        std::vector<std::unique_ptr<CabinetInfo>> cabinets;
        QList<CabinetInfo*> targets;
        // Model id, port name and the four outputs must agree with the rig text above.
        const DeviceBaseInfo device(0x0101, QStringLiteral("COM3"), 0, true, 4);
        for (int i = 0; i < 200; ++i) {
            auto cabinet = std::make_unique<CabinetInfo>(128, 128);
            *cabinet->getDeviceInfo() = device;
            // 50 cabinets to an output, in rig order: i = 137 becomes output 2, position 37.
            cabinet->setPortID(static_cast<signed char>(i / 50));
            cabinet->setUnConnectID(static_cast<unsigned short>(i % 50));
            // The pointer is taken before the move below empties cabinet; moving the unique_ptr
            // doesn't move the object.
            targets << cabinet.get();
            cabinets.push_back(std::move(cabinet));
        }
        ColourGamutAccessor accessor(&proxy);
        GamutSendQueue queue(&accessor);
        ColorRestoreInfo record;
        *record.getOriganalCIE() = *ColourGamutSupport::builtInGamut(ColourGamutSupport::PalOriginal);
        *record.getTagetCIE() = *ColourGamutSupport::builtInGamut(ColourGamutSupport::NtscTarget);
        // The words are worked out from the record's own two gamuts, so both must be filled in
        // first.
        record.setCoefficientWords(ColourGamutSupport::gamutWords(record.getOriganalCIE(), record.getTagetCIE()));
        QSignalSpy done(&queue, &GamutSendQueue::finished);
        QElapsedTimer timer;
        timer.start();
        queue.request(record, true, {}, {}, targets);
        // Runs the event loop until finished arrives; false means ten minutes passed without it.
        const bool ended = done.wait(600000);
        const double ms = timer.nsecsElapsed() / 1e6;
        // Calculated, not counted: two records for each of 200 targets make 400 requests, which at
        // a 50 ms tick is a floor of 20,000 ms.
        const int requests = 2 * targets.size();
        const int floorMs = requests * LinkSettings::sendTickMs();
        // ended is tested first because done.first() needs a recorded signal.
        std::printf("server    one choice to 200 single-cabinet targets through HalvServerProvider: %s, %d requests "
                    "in %.0f ms; pacing floor %d ms (%.3fx, goal within 1.1x)\n",
                    ended && done.first().at(0).toBool() ? "ok" : "FAILED", requests, ms, floorMs,
                    ms / std::max(1, floorMs));
        // The client end closes while the server is still running.
        proxy.Terminate();
        server.stop();
    }
    // Put back only after both blocks have destroyed their objects, so a message box raised during
    // teardown is still answered at once.
    ModalSeam::setDialogAnswerer(previous);
    return 0;
}
