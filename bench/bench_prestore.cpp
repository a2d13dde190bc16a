// The pre-stored picture's output window at screen scale.
//
//   bench_prestore [--runs N]   (default 9 runs)
//
// paint   the window's frame with the single-cabinet effect over N = 2,500
//         and 25,000 cabinets of 16 x 16 (250 a row), for tile, stretch and
//         centre, drawn into an image of the window's size: the window's own
//         painter (PrestorePicDataWidget::renderFrame), its scaled copies
//         kept from one paint to the next as in the program; plain: QPainter
//         tiling the same pixmap into as many rectangles of the same image.
//         Goals: within 3x the plain painter; ten times the cabinets within
//         twelve times the time.
// Figures are medians in ms of samples that each average the paints of
// some 20 ms, the two screens' samples taken in turn.

#include "prestore/PrestorePicDataWidget.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int Side = 16;
constexpr int Columns = 250;

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

struct Screen
{
    explicit Screen(int n)
    {
        device = std::make_unique<DeviceBaseInfo>(0x0101, QStringLiteral("COM3"), 0, false, 4);
        record.devicePoints.insert(device.get(), QPoint(0, 0));
        for (int i = 0; i < n; ++i) {
            auto* cabinet = new CabinetInfo(Side, Side);
            cabinet->setPositionX((i % Columns) * Side);
            cabinet->setPositionY((i / Columns) * Side);
            cabinet->setDeviceinfo(device.get());
            record.cabinets.append(cabinet);
        }
    }
    ~Screen() { qDeleteAll(record.cabinets); }
    std::unique_ptr<DeviceBaseInfo> device;
    ScreenDataInEditZone record;
};

QImage picture()
{
    QImage image(40, 24, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 10, 128));
    }
    return image;
}

// A sample is the mean of as many paints as take some 20 ms, each into a
// frame filled black just before (not timed), as the window fills its own:
// one paint of a small screen lasts a fraction of a millisecond.
class Sampler
{
public:
    Sampler(const QSize& size, std::function<void(QPainter&)> paint)
        : m_frame(size, QImage::Format_RGB32)
        , m_paint(std::move(paint))
    {
        once(); // the scaled copies and cells are made once, as in the program
        const double first = std::max(once(), 1e-3);
        m_repeats = std::max(1, std::min(1000, int(20.0 / first)));
    }
    double sample()
    {
        double total = 0;
        for (int k = 0; k < m_repeats; ++k)
            total += once();
        return total / m_repeats;
    }

private:
    double once()
    {
        m_frame.fill(Qt::black);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&m_frame);
        m_paint(painter);
        painter.end();
        return timer.nsecsElapsed() / 1e6;
    }

    QImage m_frame;
    std::function<void(QPainter&)> m_paint;
    int m_repeats = 1;
};

// Medians of the two screens' samples, taken in turn, so that a change of
// the machine's load falls on both.
QPair<double, double> timeInTurn(Sampler& small, Sampler& large, int runs)
{
    QVector<double> a;
    QVector<double> b;
    for (int r = 0; r < runs; ++r) {
        a << small.sample();
        b << large.sample();
    }
    return {median(a), median(b)};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const QImage image = picture();
    const QPixmap pixmap = QPixmap::fromImage(image);
    const char* names[] = {"tile", "stretch", "centre"};
    std::printf("paint (single-cabinet effect, %d x %d cabinets, median of %d runs, ms)\n", Side, Side, runs);
    std::printf("%-8s %8s %10s %10s %7s\n", "effect", "cabinets", "window", "plain", "ratio");
    double windowMs[3][2] = {};
    bool ok = true;
    const int sizes[2] = {2500, 25000};
    std::unique_ptr<Screen> screens[2];
    std::unique_ptr<PrestorePicDataWidget> windows[2];
    for (int s = 0; s < 2; ++s) {
        screens[s] = std::make_unique<Screen>(sizes[s]);
        windows[s] = std::make_unique<PrestorePicDataWidget>();
        windows[s]->setScreenDataModel(&screens[s]->record);
        windows[s]->setPicture(image);
        windows[s]->setEffectScope(PrestorePicDataWidget::CabinetScope);
        if (!windows[s]->calcArea())
            return 1;
    }
    const auto plainSampler = [&pixmap](PrestorePicDataWidget& window) {
        const QList<QRect> rects = window.cabinetRects();
        return Sampler(window.area().size(), [rects, &pixmap](QPainter& painter) {
            for (const QRect& rect : rects)
                painter.drawTiledPixmap(rect, pixmap);
        });
    };
    const auto windowSampler = [](PrestorePicDataWidget& window) {
        return Sampler(window.area().size(),
                       [&window](QPainter& painter) { window.renderFrame(painter, window.area().size()); });
    };
    Sampler plainSmall = plainSampler(*windows[0]);
    Sampler plainLarge = plainSampler(*windows[1]);
    const QPair<double, double> plain = timeInTurn(plainSmall, plainLarge, runs);
    for (int e = 0; e < 3; ++e) {
        for (auto& window : windows)
            window->setEffectType(e);
        Sampler small = windowSampler(*windows[0]);
        Sampler large = windowSampler(*windows[1]);
        const QPair<double, double> ms = timeInTurn(small, large, runs);
        windowMs[e][0] = ms.first;
        windowMs[e][1] = ms.second;
    }
    for (int s = 0; s < 2; ++s) {
        const double plainMs = s == 0 ? plain.first : plain.second;
        for (int e = 0; e < 3; ++e) {
            const double ratio = plainMs > 0 ? windowMs[e][s] / plainMs : 0;
            ok = ok && ratio <= 3.0;
            std::printf("%-8s %8d %10.2f %10.2f %6.2fx\n", names[e], sizes[s], windowMs[e][s], plainMs, ratio);
        }
    }
    for (int e = 0; e < 3; ++e) {
        const double growth = windowMs[e][0] > 0 ? windowMs[e][1] / windowMs[e][0] : 0;
        ok = ok && growth <= 12.0;
        std::printf("%-8s 25,000 / 2,500: %.2fx (goal <= 12x)\n", names[e], growth);
    }
    std::printf("%s\n", ok ? "all goals met" : "a goal was missed");
    return ok ? 0 : 2;
}
