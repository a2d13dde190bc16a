// Figures of the PIP layout page, printed in one run (goals: each within 3x
// of its plain form, the 7680 x 4320 canvas within 1.5x of the 1920 x 1080):
//  - a drag of the second window: 100 moves and the release, with the
//    second-screen panel bound to the same record reloading on the commit,
//    beside a plain QGraphicsScene of two rectangles moved alike, painted
//    as the canvas is (grey screen, filled windows, border and label);
//  - an undo and a redo of that step (records written, panel reloaded),
//    beside setting the plain rectangle back and forth.
//
//   bench_krelay_layout [--runs N]     (default 30; the median is printed)
//
// Figures (2026-12-31, three runs at load 30 on 15 cores): the drag at
// 7680 x 4320 1.57-1.94x its plain scene (was 3.20-3.50x, 2.92-3.36x once
// the plain scene painted the canvas's picture): the scene repainted all of
// itself on every mouse event, now only where the windows were and are.

#include "fixtures/KRelayPanelFixtures.h"

#include "BrowseViewPipWidget.h"
#include "KRelayGlobals.h"
#include "OutPutSecondScreenWidget.h"
#include "PipParas.h"
#include "RectItem.h"
#include "ScalingParas.h"
#include "SourceScene.h"
#include "controlParas.h"
#include "infoParas.h"
#include "outputParas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void sceneMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setButton(Qt::LeftButton);
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
    e.setButtonDownScenePos(Qt::LeftButton, at);
    e.setLastScenePos(at);
    QApplication::sendEvent(scene, &e);
}

struct Figures
{
    double drag = 0;
    double undo = 0;
};

// One drag of the second window (from its centre, 100 moves) and one undo/redo round.
Figures measureView(int width, int height, int runs)
{
    auto cap = capability(Kind::Everything);
    Device dev(cap.get());
    dev.paras.getInfoParas()->setResolutionWidth(width);
    dev.paras.getInfoParas()->setResolutionHeight(height);
    dev.paras.getControlParas()->setBackScreenSource(0x41);
    dev.paras.getOutputParas()->getScalingParas()->setWindowRect(nullptr, QRectF(0, 0, width / 2, height / 2));
    PipParas* pip = dev.paras.getOutputParas()->getPipParas();
    pip->setIPWindowRect(nullptr, QRectF(100, 100, 640, 360));
    dev.paras.getOutputParas()->setShowPipParas(nullptr, true);
    BrowseViewPipWidget view(800, 600);
    view.resize(800, 600);
    view.show();
    view.slotCurrentDeviceChange(&dev.handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&dev.paras);
    std::vector<double> drags, undos;
    QElapsedTimer t;
    for (int r = 0; r < runs; ++r) {
        QCoreApplication::processEvents();
        const QPointF start = view.secondItem()->pos() + QPointF(320, 180);
        t.start();
        sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, start);
        for (int i = 1; i <= 100; ++i)
            sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, start + QPointF(i, (r % 2 ? -1 : 1) * i / 2.0));
        sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, start + QPointF(100, (r % 2 ? -1 : 1) * 50));
        QCoreApplication::processEvents();
        drags.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        view.slotUndo();
        view.slotRedo();
        QCoreApplication::processEvents();
        undos.push_back(t.nsecsElapsed() / 1e6);
    }
    return {median(drags), median(undos)};
}

Figures measurePlain(int width, int height, int runs)
{
    // The same picture as the canvas: the grey screen, both windows filled
    // with a two-pixel border and their name and size in the corner.
    QGraphicsScene scene(0, 0, width, height);
    scene.setBackgroundBrush(QColor(156, 156, 156));
    const QPen border(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    auto* main = scene.addRect(0, 0, width / 2, height / 2, border, QColor(112, 168, 188));
    auto* second = scene.addRect(0, 0, 640, 360, border, QColor(115, 190, 165));
    second->setPos(100, 100);
    const QFont font;
    const double top = font.pointSize() + 2 - QFontMetricsF(font).ascent();
    auto label = [&](QGraphicsRectItem* window, const QString& text) {
        auto* item = new QGraphicsSimpleTextItem(text, window);
        item->setPos(1, top);
    };
    label(main, QString::fromUtf8("主屏幕(%1*%2)").arg(width / 2).arg(height / 2));
    label(second, QString::fromUtf8("副屏幕(640*360)"));
    main->setFlag(QGraphicsItem::ItemIsMovable);
    second->setFlag(QGraphicsItem::ItemIsMovable);
    QGraphicsView view(&scene);
    view.resize(800, 600);
    view.show();
    std::vector<double> drags, undos;
    QElapsedTimer t;
    for (int r = 0; r < runs; ++r) {
        QCoreApplication::processEvents();
        const QPointF start = second->pos() + QPointF(320, 180);
        t.start();
        sceneMouse(&scene, QEvent::GraphicsSceneMousePress, start);
        for (int i = 1; i <= 100; ++i)
            sceneMouse(&scene, QEvent::GraphicsSceneMouseMove, start + QPointF(i, (r % 2 ? -1 : 1) * i / 2.0));
        sceneMouse(&scene, QEvent::GraphicsSceneMouseRelease, start + QPointF(100, (r % 2 ? -1 : 1) * 50));
        QCoreApplication::processEvents();
        drags.push_back(t.nsecsElapsed() / 1e6);
        const QPointF now = second->pos();
        t.start();
        second->setPos(now - QPointF(100, 50));
        scene.update();
        second->setPos(now);
        scene.update();
        QCoreApplication::processEvents();
        undos.push_back(t.nsecsElapsed() / 1e6);
    }
    return {median(drags), median(undos)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 30;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
    const Figures small = measureView(1920, 1080, runs);
    const Figures large = measureView(7680, 4320, runs);
    const Figures plainSmall = measurePlain(1920, 1080, runs);
    const Figures plainLarge = measurePlain(7680, 4320, runs);
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("drag 1920x1080: %.3f ms, plain %.3f ms, %.2fx (goal < 3x)\n", small.drag, plainSmall.drag,
                ratio(small.drag, plainSmall.drag));
    std::printf("drag 7680x4320: %.3f ms, plain %.3f ms, %.2fx (goal < 3x); large/small %.2fx (goal < 1.5x)\n",
                large.drag, plainLarge.drag, ratio(large.drag, plainLarge.drag), ratio(large.drag, small.drag));
    std::printf("undo+redo 1920x1080: %.3f ms, plain %.3f ms, %.2fx (goal < 3x)\n", small.undo, plainSmall.undo,
                ratio(small.undo, plainSmall.undo));
    std::printf("undo+redo 7680x4320: %.3f ms, plain %.3f ms, %.2fx (goal < 3x); large/small %.2fx (goal < 1.5x)\n",
                large.undo, plainLarge.undo, ratio(large.undo, plainLarge.undo), ratio(large.undo, small.undo));
    return 0;
}
