// The Colour page's targets on large screens: every cabinet of a screen
// selected, the time from the selection to the targets handed to the colour
// panels and the cabinet property pane (the whole-device and whole-port
// reduction included), beside a plain pass that puts the same selection
// into a QSet; on 2,500 and on 25,000 cabinets. Then a whole-screen commit:
// the requests one slider release makes (one per target handed on, as the
// device data adapter writes one command per target) beside the pacing
// floor of the link (one request per send tick).
//
//   bench_colour [--runs N]   (default 5)
//
// Goals: the targets within 3 times the plain pass; 25,000 within 12 times
// 2,500.

#include "../tests/app/mainwindow/ProjectTestSupport.h"

#include "CabinetControl.h"
#include "ColorAdjustFrame.h"
#include "ColourPage.h"
#include "LinkSettings.h"
#include "TableWidgetEx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

struct Figures
{
    double targets = 0;
    double plain = 0;
    int cabinets = 0;
    int requests = 0;
};

bool measure(const char* label, int columns, int rows, int runs, Figures* out)
{
    QTemporaryDir folder;
    MainWindow window(nullptr);
    QString why;
    if (!projecttest::buildProject(&window, folder.path(), QString::fromLatin1(label), columns, rows, &why)) {
        std::fprintf(stderr, "%s: project not built: %s\n", label, qPrintable(why));
        return false;
    }
    window.setOnlineMode(true);
    // The large screen is the first.
    window.widgets().screenTabWidget()->setCurrentIndex(0);
    ScreenScene* scene = window.currentScene();
    ColourPage* page = window.widgets().colourPage();
    {
        // One selection change for the whole screen, as a rubber band makes.
        const QSignalBlocker quiet(scene);
        for (CabinetControl* item : scene->cabinetsInScene())
            item->setSelected(true);
    }
    out->cabinets = scene->getSelectedCabinetInfos().size();
    QList<double> targets;
    QList<double> plain;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        page->on_isScreenAdjust(false, false);
        targets << timer.nsecsElapsed() / 1e6;
        timer.restart();
        const QList<CabinetInfo*> selected = scene->getSelectedCabinetInfos();
        const QSet<CabinetInfo*> set(selected.cbegin(), selected.cend());
        plain << timer.nsecsElapsed() / 1e6;
        if (set.size() != out->cabinets || page->targetCabinets().size() != out->cabinets) {
            std::fprintf(stderr, "%s: %d targets for %d cabinets\n", label, page->targetCabinets().size(),
                         out->cabinets);
            return false;
        }
        std::printf("%-6s run %d: targets %8.2f ms  plain QSet %8.2f ms\n", label, run + 1, targets.last(),
                    plain.last());
    }
    // The whole screen: what one commit addresses.
    page->on_isScreenAdjust(true, false);
    out->requests = page->targetDevices().size() + page->targetPorts().size() + page->targetCabinets().size();
    out->targets = median(targets);
    out->plain = median(plain);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int runs = 5;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    QTemporaryDir config;
    SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), config.path());

    Figures small;
    Figures big;
    if (!measure("2500", 50, 50, runs, &small) || !measure("25000", 250, 100, runs, &big))
        return 1;
    const double smallRatio = small.targets / qMax(small.plain, 1e-6);
    const double bigRatio = big.targets / qMax(big.plain, 1e-6);
    const double growth = big.targets / qMax(small.targets, 1e-6);
    std::printf("\n%-22s %12s %12s %10s\n", "median", "targets ms", "QSet ms", "ratio");
    std::printf("%-22s %12.2f %12.2f %10.2f\n", "2,500 cabinets", small.targets, small.plain, smallRatio);
    std::printf("%-22s %12.2f %12.2f %10.2f\n", "25,000 cabinets", big.targets, big.plain, bigRatio);
    std::printf("%-22s %12.2f\n", "25,000 / 2,500", growth);
    const int tick = LinkSettings::sendTickMs();
    std::printf("\nwhole-screen commit: %d requests for %d cabinets (floor %d ms at %d ms a request)\n",
                small.requests, small.cabinets, small.requests * tick, tick);
    std::printf("whole-screen commit: %d requests for %d cabinets (floor %d ms at %d ms a request)\n",
                big.requests, big.cabinets, big.requests * tick, tick);
    const bool ratioMet = smallRatio <= 3.0 && bigRatio <= 3.0;
    const bool growthMet = growth <= 12.0;
    std::printf("goal: targets within 3x the plain pass: %s\n", ratioMet ? "met" : "NOT met");
    std::printf("goal: 25,000 within 12x 2,500:          %s\n", growthMet ? "met" : "NOT met");
    return 0;
}
