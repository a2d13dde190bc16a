// The source mapping canvas while an area is dragged: 100 drag steps of one
// area, each painted before the next, over an 8K picture (7680 x 4320
// source, the picture stretched over it) and over a 30000 x 30000 grid,
// beside a plain QGraphicsView moving one rectangle item over a cached
// pixmap of the same size. The canvas must stay within twice the plain view.
//
//   bench_sourcemap [--runs N]   (default 5)
//
// Each run: a new 960 x 640 view fitted as the canvas fits (the area and 200
// pixels around it), the first frame painted (not timed), then the 100 steps
// timed, each step's repaint processed before the next. Figures are medians
// in ms.

#include "ScreenInfoInDevice.h"
#include "sourcemap/RectItem.h"
#include "sourcemap/SourceGraphicsView.h"
#include "sourcemap/SourceScene.h"
#include "sourcemap/SourceView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Steps = 100;
const QSize ViewSize(960, 640);

QPixmap picture8k()
{
    QImage image(7680, 4320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 7680, 4320);
    gradient.setColorAt(0, QColor(20, 60, 160));
    gradient.setColorAt(1, QColor(200, 120, 30));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 7680; i += 240)
        painter.fillRect(i, 0, 40, 4320, QColor(255, 255, 255, 40));
    painter.end();
    return QPixmap::fromImage(image);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void mouse(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Presses on the item's centre, moves in steps (each painted), releases.
double dragSteps(QGraphicsView* view, const QPointF& grip)
{
    QWidget* viewport = view->viewport();
    const QPoint start = view->mapFromScene(grip);
    mouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    settle();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= Steps; ++i) {
        // Back and forth, so that the area stays on the source.
        const int dx = (i % 40 < 20 ? i % 20 : 20 - i % 20) * 3;
        mouse(viewport, QEvent::MouseMove, start + QPoint(dx, dx / 2), Qt::LeftButton);
        settle();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    mouse(viewport, QEvent::MouseButtonRelease, start, Qt::NoButton);
    return ms;
}

double canvasRun(int sourceW, int sourceH, int type, const QPixmap& picture)
{
    ScreenInfoInDevice area;
    area.screenUuid = QUuid::createUuid();
    area.width = sourceW / 4;
    area.height = sourceH / 4;
    area.x = sourceW / 8;
    area.y = sourceH / 8;
    auto canvas = std::make_unique<SourceView>(nullptr, sourceW, sourceH);
    canvas->resize(ViewSize);
    canvas->show();
    if (type == SourceScene::PictureBackground)
        canvas->sourceScene()->setBackgroundPicture(QStringLiteral("bench.png"), picture);
    canvas->setBackground(type, QColor(126, 126, 126), QStringLiteral("bench.png"));
    canvas->setScreenInfoList({&area});
    settle();
    RectItem* rect = canvas->rectItems().first();
    return dragSteps(canvas->graphicsView(), rect->sceneBoundingRect().center() + QPointF(0, 10));
}

// The plain view: one movable rectangle over a pixmap drawn as a cached background.
class PixmapScene : public QGraphicsScene
{
public:
    explicit PixmapScene(const QPixmap& pixmap)
        : m_pixmap(pixmap)
    {
        setSceneRect(0, 0, pixmap.width(), pixmap.height());
    }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override
    {
        const QRectF exposed = rect.intersected(sceneRect());
        painter->drawPixmap(exposed, m_pixmap, exposed);
    }

private:
    QPixmap m_pixmap;
};

double plainRun(const QPixmap& picture, const QSize& source)
{
    // The pixmap drawn at the source's size, as the canvas stretches its picture.
    PixmapScene scene(picture.scaled(source));
    const QRectF area(source.width() / 8, source.height() / 8, source.width() / 4, source.height() / 4);
    auto* item = scene.addRect(0, 0, area.width(), area.height(), QPen(Qt::black), QBrush(Qt::gray));
    item->setPos(area.topLeft());
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    item->setOpacity(0.5);
    QGraphicsView view(&scene);
    view.setCacheMode(QGraphicsView::CacheBackground);
    view.resize(ViewSize);
    view.show();
    // The same part of the source as the canvas shows after its fit: the area and 200 around it.
    view.fitInView(area.adjusted(-200, -220, 200, 200).intersected(scene.sceneRect()), Qt::KeepAspectRatio);
    settle();
    return dragSteps(&view, item->sceneBoundingRect().center());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    const QPixmap picture = picture8k();
    std::vector<double> onPicture, onGrid, plain;
    for (int r = 0; r < runs; ++r) {
        onPicture.push_back(canvasRun(7680, 4320, SourceScene::PictureBackground, picture));
        onGrid.push_back(canvasRun(30000, 30000, SourceScene::GridBackground, QPixmap()));
        plain.push_back(plainRun(picture, QSize(7680, 4320)));
    }
    const double p = median(onPicture);
    const double g = median(onGrid);
    const double base = median(plain);
    std::printf("bench_sourcemap: %d drag steps, median of %d runs, view %dx%d\n", Steps, runs, ViewSize.width(),
                ViewSize.height());
    std::printf("  canvas over an 8K picture      %8.1f ms  (%.2fx the plain view)\n", p, p / base);
    std::printf("  canvas over a 30000-px grid    %8.1f ms  (%.2fx the plain view)\n", g, g / base);
    std::printf("  plain view over a cached pixmap %7.1f ms\n", base);
    std::printf("  goal: within 2x -> %s\n", (p <= 2 * base && g <= 2 * base) ? "met" : "NOT met");
    return 0;
}
