// Saving and opening a project archive through the main window: the
// project of the archive tests (three screens, four devices, backup pairs,
// colour settings, two cabinet types) with 2,500 cabinets in its first
// screen, and the same with 25,000 (ten times the size).
//
//   bench_project [--runs N] [--big-runs M]   (default 5 and 3)
//
// A save is saveProjectFile (working folder, every file, the archive packed,
// read back and renamed over the old one); an open is loadProjectArchive
// into a fresh window (checks, unpacking, the draft, the take-over). Each
// run's figures are printed as they come, then the medians and the goals:
// the large project within 12 times the small one, the small one under 2 s.

#include "fixtures/ProjectTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Figures
{
    double save = 0;
    double open = 0;
    qint64 bytes = 0;
};

bool measure(const char* label, int columns, int rows, int runs, const QString& folder, Figures* figures)
{
    MainWindow window(nullptr);
    QString why;
    if (!projecttest::buildProject(&window, folder, QString::fromLatin1(label), columns, rows, &why)) {
        std::fprintf(stderr, "%s: project not built: %s\n", label, qPrintable(why));
        return false;
    }
    settle();
    const QString archive = folder + QLatin1Char('/') + QString::fromLatin1(label) + QStringLiteral(".srcx");
    QList<double> saves;
    QList<double> opens;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!window.saveProjectFile()) {
            std::fprintf(stderr, "%s: save failed: %s\n", label, qPrintable(window.lastProjectError()));
            return false;
        }
        settle();
        saves << timer.nsecsElapsed() / 1e6;

        MainWindow reader(nullptr);
        timer.restart();
        if (!reader.loadProjectArchive(archive)) {
            std::fprintf(stderr, "%s: open failed: %s\n", label, qPrintable(reader.lastProjectError()));
            return false;
        }
        settle();
        opens << timer.nsecsElapsed() / 1e6;
        const int cabinets = reader.sceneViews().first()->getScreenScene()->cabinetsInScene().size();
        if (cabinets != columns * rows) {
            std::fprintf(stderr, "%s: opened %d cabinets, expected %d\n", label, cabinets, columns * rows);
            return false;
        }
        std::printf("%-6s run %d: save %8.1f ms  open %8.1f ms\n", label, run + 1, saves.last(), opens.last());
        std::fflush(stdout);
    }
    figures->save = median(saves);
    figures->open = median(opens);
    figures->bytes = QFileInfo(archive).size();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int runs = 5;
    int bigRuns = 3;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--runs"))
            runs = qMax(1, arguments.at(i + 1).toInt());
        if (arguments.at(i) == QLatin1String("--big-runs"))
            bigRuns = qMax(1, arguments.at(i + 1).toInt());
    }
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir config;
    QTemporaryDir folder;
    if (!config.isValid() || !folder.isValid() || !ribbon::freshSystemConfig(config))
        return 1;
    // Questions are answered, never shown.
    ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });

    Figures small;
    Figures big;
    if (!measure("small", 50, 50, runs, folder.path(), &small) ||
        !measure("big", 250, 100, bigRuns, folder.path(), &big))
        return 1;

    std::printf("\n%-28s %10s %10s %12s\n", "median", "save ms", "open ms", "archive KiB");
    std::printf("%-28s %10.1f %10.1f %12lld\n", "2,500 cabinets", small.save, small.open, small.bytes / 1024);
    std::printf("%-28s %10.1f %10.1f %12lld\n", "25,000 cabinets", big.save, big.open, big.bytes / 1024);
    const double saveRatio = big.save / qMax(small.save, 0.001);
    const double openRatio = big.open / qMax(small.open, 0.001);
    std::printf("%-28s %10.2f %10.2f\n", "ratio large / small", saveRatio, openRatio);
    const bool ratioMet = saveRatio <= 12.0 && openRatio <= 12.0;
    const bool smallMet = small.save < 2000.0 && small.open < 2000.0;
    std::printf("goal: large within 12x small: %s\n", ratioMet ? "met" : "NOT met");
    std::printf("goal: small under 2 s:        %s\n", smallMet ? "met" : "NOT met");
    return 0;
}
