// The hot-backup scene: rebuilding it with N device cards of 16 ports and
// painting it, and one drag step of a card, beside a plain QGraphicsScene of
// N proxy widgets holding 16 labels each, for N = 16 and 160.
//
//   bench_hotbackup [--runs N]   (default 5)
//
// build  HotBackupScene::rebuildItems from N devices with a role (each a
//        card with 16 port columns) / N proxy widgets of 16 QLabels;
// paint  QGraphicsScene::render of the cards' area into a 1600 x 900 image;
// drag   one move of a card by 10 px and the scene's handling of it
//        (clamp, group following, the update) / the same move of a proxy.
// Figures are medians in ms; the goals: the scene within 3x of the plain one,
// and 160 cards within 12x of 16.
//
// Figures (2026-12-19, this build, --runs 3, medians in ms; a shared
// machine): build 19.5 / 11.7 (1.7x) at 16 cards, 214.4 / 133.6 (1.6x) at
// 160, growth 11.0x; paint 7.9 / 5.8 (1.4x), 40.1 / 40.6 (1.0x), growth
// 5.1x; drag 0.050 / 0.050, 0.218 / 0.137 ms.
//
// Then (unless --scene-only) the online write of 8 cards of 16 ports beside
// the link's pacing floor (bench_hotbackup_write.cpp); goal within 1.05x.

#include "DeviceBaseInfo.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupScene.h"
#include "netportTransportData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Figures
{
    double build = 0;
    double paint = 0;
    double drag = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

void render(QGraphicsScene& scene, const QRectF& area)
{
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), area);
}

Figures runScene(int n)
{
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    QMap<DeviceBaseInfo*, enumDevMStypeReult> roles;
    for (int i = 0; i < n; ++i) {
        devices.emplace_back(new DeviceBaseInfo(0x6106, QStringLiteral("COM%1").arg(i / 100),
                                                static_cast<signed char>(i % 100), true, 16));
        roles.insert(devices.back().get(), i % 2 ? devMaster : devNone);
    }
    Figures f;
    HotBackupScene scene;
    QElapsedTimer t;
    t.start();
    scene.setDeviceRoles(roles);
    scene.rebuildItems();
    QCoreApplication::processEvents();
    f.build = ms(t);
    const QRectF area = scene.itemsBoundingRect();
    t.restart();
    render(scene, area);
    f.paint = ms(t);
    HotBackupDeviceitem* item = scene.getDeviceItems().first();
    t.restart();
    item->setPos(item->pos() + QPointF(10, 10));
    QCoreApplication::processEvents();
    f.drag = ms(t);
    scene.clearItems(true);
    return f;
}

Figures runPlain(int n)
{
    Figures f;
    QGraphicsScene scene(0, 0, 10000, 10000);
    QElapsedTimer t;
    t.start();
    QList<QGraphicsProxyWidget*> proxies;
    for (int i = 0; i < n; ++i) {
        auto* w = new QWidget;
        w->setFixedSize(506, 141);
        auto* row = new QHBoxLayout(w);
        for (int p = 0; p < 16; ++p) {
            auto* label = new QLabel(QString::number(p + 1), w);
            label->setStyleSheet(QStringLiteral("background:transparent;color:rgb(153,153,153);"));
            row->addWidget(label);
        }
        QGraphicsProxyWidget* proxy = scene.addWidget(w);
        proxy->setPos(20 + (i / 10) * 538, 20 + (i % 10) * 182);
        proxies << proxy;
    }
    QCoreApplication::processEvents();
    f.build = ms(t);
    const QRectF area = scene.itemsBoundingRect();
    t.restart();
    render(scene, area);
    f.paint = ms(t);
    t.restart();
    proxies.first()->setPos(proxies.first()->pos() + QPointF(10, 10));
    QCoreApplication::processEvents();
    f.drag = ms(t);
    return f;
}

} // namespace

int runOnlineWrite(int runs);

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    if (!runtime.isValid() || !data.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    bool sceneOnly = false;
    for (int i = 1; i < argc; ++i)
        sceneOnly = sceneOnly || qstrcmp(argv[i], "--scene-only") == 0;
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = qMax(1, atoi(argv[i + 1]));
    }
    std::printf("%6s %10s %10s %10s %10s %10s %10s\n", "cards", "build", "plain", "paint", "plain", "drag", "plain");
    double build16 = 0, paint16 = 0;
    for (int n : {16, 160}) {
        std::vector<double> b, pb, p, pp, d, pd;
        for (int r = 0; r < runs; ++r) {
            netportTransportData::resetForTests();
            const Figures s = runScene(n);
            const Figures plain = runPlain(n);
            b.push_back(s.build);
            p.push_back(s.paint);
            d.push_back(s.drag);
            pb.push_back(plain.build);
            pp.push_back(plain.paint);
            pd.push_back(plain.drag);
        }
        std::printf("%6d %10.2f %10.2f %10.2f %10.2f %10.3f %10.3f\n", n, median(b), median(pb), median(p), median(pp),
                    median(d), median(pd));
        if (n == 16) {
            build16 = median(b);
            paint16 = median(p);
        } else {
            std::printf("160 / 16: build %.1fx, paint %.1fx\n", median(b) / build16, median(p) / paint16);
        }
    }
    std::fflush(stdout);
    return sceneOnly ? 0 : runOnlineWrite(runs);
}
