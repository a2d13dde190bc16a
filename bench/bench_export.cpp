// The picture export and the cabinet library's first open.
//
//   bench_export [--runs N] [--library]   (default 3 runs; --library: the library only)
//
// Export: a screen of 2,500 cabinets (50 x 50 of 64 px, one card) and one
// of 25,000 (250 x 100, ten cards), exported by the dialog (device picture
// and screen picture, painted and saved as PNG), beside plain QPainter code
// that draws as many labelled rectangles into an image of the same size and
// saves it alike. The screen picture's time is the export's less that of
// its device picture (an export of the same devices without screens).
// Goals: each within 3x its plain drawing; the large screen within 12x the
// small one.
//
// Library: the first open of a library with 200 delivered types (index
// written, every type unpacked and registered) beside unzipping the 200
// files alone. Goal: within 1.5x.

#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "DeviceBaseInfo.h"
#include "ModalSeam.h"
#include "SafeFile.h"
#include "ScreenDataInEditZone.h"
#include "pictureexport/ExportImage.h"

#include <JlCompress.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The list comes by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values: for 4 runs, index 2, the third smallest. An empty list gives
// 0.0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// Owns both sides of a screen: devices through unique_ptr, cabinets as raw pointers that the
// destructor deletes. The cabinets point at the devices, and the destructor body runs before the
// members go, so no cabinet outlives its device.
struct Screen
{
    Screen(int columns, int rows, int cards)
    {
        for (int i = 0; i < cards; ++i) {
            auto device = std::make_unique<DeviceBaseInfo>();
            device->setCommPortName(QStringLiteral("COM3"));
            device->setDeviceID(static_cast<signed char>(i));
            device->setPortCount(4);
            // The key is taken before the move below empties device. Moving the unique_ptr does
            // not move the object, so the pointer stays valid.
            record.devicePoints.insert(device.get(), QPoint());
            devices.push_back(std::move(device));
        }
        const int total = columns * rows;
        // Both divisions round up, so i / perCard stays below cards and the port below 4. With
        // 25,000 cabinets on ten cards, perCard is 2,500 and perPort 625; cabinet 3,125 then lands
        // on card 1, port 1, as the first in its chain.
        const int perCard = (total + cards - 1) / cards;
        const int perPort = (perCard + 3) / 4;
        for (int i = 0; i < total; ++i) {
            auto* cabinet = new CabinetInfo;
            // Cabinets fill the grid row by row without gaps: with 50 columns, cabinet 51 sits at
            // x 64, y 64.
            cabinet->setPositionX((i % columns) * 64);
            cabinet->setPositionY((i / columns) * 64);
            cabinet->setWidth(64);
            cabinet->setHeight(64);
            cabinet->setDeviceinfo(devices.at(size_t(i / perCard)).get());
            cabinet->setUnPortID(static_cast<signed char>((i % perCard) / perPort));
            cabinet->setUnConnectID(static_cast<unsigned short>((i % perCard) % perPort));
            cabinet->setScreenName(QStringLiteral("Bench"));
            record.cabinets.append(cabinet);
        }
    }
    ~Screen() { qDeleteAll(record.cabinets); }
    QList<DeviceBaseInfo*> deviceList() const
    {
        QList<DeviceBaseInfo*> list;
        for (const auto& device : devices)
            list << device.get();
        return list;
    }
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    ScreenDataInEditZone record;
};

// Plain drawing of as many labelled rectangles into an image of the same size.
double plainDrawing(const Screen& screen, const QSize& size, int scale, const QString& file)
{
    // Started before the image is allocated and read after the file is written, so the figure
    // covers allocation, drawing, PNG encoding and writing.
    QElapsedTimer timer;
    timer.start();
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    QFont font = painter.font();
    // A pixel size must be above zero, and 16 / scale becomes 0 from scale 17 on.
    font.setPixelSize(std::max(1, 16 / scale));
    painter.setFont(font);
    for (const CabinetInfo* cabinet : screen.record.cabinets) {
        // Scale divides here, so it must be at least 1. At scale 2 the cabinet at x 64 starts at
        // 40 + 32 = 72 and is 32 wide.
        const QRect rect(40 + cabinet->getPositionX() / scale, 40 + cabinet->getPositionY() / scale,
                         int(cabinet->getWidth()) / scale, int(cabinet->getHeight()) / scale);
        painter.fillRect(rect, QColor(246, 191, 188));
        painter.drawRect(rect);
        painter.drawText(rect.topLeft() + QPoint(2, 12 / scale), QStringLiteral("RV-%1").arg(cabinet->getUnConnectID() + 1));
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    // Through the suite's one writer, as the export's own picture.
    QString why;
    if (!SafeFile::write(
            file, [&image](QIODevice& out) { return image.save(&out, "PNG"); }, &why)) {
        std::fprintf(stderr, "the plain picture %s could not be written: %s\n", qPrintable(file), qPrintable(why));
        std::exit(1);
    }
    return timer.elapsed();
}

// Medians over the runs, each taken on its own, so exportMs need not match any single run's
// difference from totalMs.
struct ExportFigures
{
    double exportMs = 0; // the screen picture: the whole export less its device picture
    double totalMs = 0;
    double plainMs = 0;
};

// The device picture alone: an export without screens writes only it.
double devicePictureMs(const Screen& screen, const QString& folder)
{
    ExportImage dialog;
    dialog.setDeviceList(screen.deviceList());
    dialog.initDeviceColorTable();
    // Replaces the answerer the caller had installed and holds folder by reference. It serves only
    // while the caller's string lives, so the caller has to install its own again before its next
    // file question.
    ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    dialog.slot_openFileDialog();
    // Only accept() is timed; building the dialog and choosing the folder stay outside, as in
    // measureExport.
    QElapsedTimer timer;
    timer.start();
    dialog.accept();
    return double(timer.elapsed());
}

ExportFigures measureExport(const char* label, int columns, int rows, int cards, int runs)
{
    // Declared before the dialog, which is given pointers to its record and devices, so it is
    // destroyed after the dialog.
    Screen screen(columns, rows, cards);
    QTemporaryDir out;
    ExportImage dialog;
    dialog.setCabinetList({&screen.record});
    dialog.setDeviceList(screen.deviceList());
    dialog.initDeviceColorTable();
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog.slot_openFileDialog();
    // Compression: yes; an existing export folder: replace.
    ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    int n = 0, mx = 0, my = 0;
    // n comes back from this call and is the scale for plainDrawing, so both pictures share size
    // and reduction.
    const QSize size = dialog.screenPictureSize(&screen.record, 1, &n, &mx, &my);
    QList<double> exports, totals, plains;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        dialog.accept();
        totals << double(timer.elapsed());
        const int files = dialog.writtenFiles().size();
        const double device = devicePictureMs(screen, out.filePath(QStringLiteral("devices")));
        // Whole export and device picture are timed in the same run and subtracted as a pair: 900
        // ms less 200 ms leaves 700 ms for the screen picture.
        exports << totals.last() - device;
        plains << plainDrawing(screen, size, n, out.filePath(QStringLiteral("plain.png")));
        std::printf("%s run %d: export %.0f ms (device picture %.0f ms, screen picture %.0f ms), plain %.0f ms "
                    "(%dx%d at 1:%d, %d files)\n",
                    label, run + 1, totals.last(), device, exports.last(), plains.last(), size.width(), size.height(), n,
                    files);
        // devicePictureMs left an answerer naming the devices folder. The dialog is pointed back
        // at the output folder before the next run's accept().
        ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
        dialog.slot_openFileDialog();
    }
    ModalSeam::setDialogAnswerer({});
    // The file answerer refers to out, which is destroyed on return, so it must not stay
    // installed.
    ModalSeam::setFileAnswerer({});
    return {median(exports), median(totals), median(plains)};
}

void measureLibrary(int types, int runs)
{
    QTemporaryDir dir;
    const QString content = dir.filePath(QStringLiteral("content"));
    const QString makers = dir.filePath(QStringLiteral("program/rcfgxFile/Bench"));
    QDir().mkpath(makers);
    // Each type differs in name, width (64 to 263 for 200 types) and the fill byte of its binary
    // file.
    for (int i = 0; i < types; ++i) {
        const QString base = QStringLiteral("T%1").arg(i);
        const QString folder = content + QLatin1Char('/') + base;
        QDir().mkpath(folder);
        QFile xml(folder + QLatin1Char('/') + base + QStringLiteral(".xml"));
        xml.open(QIODevice::WriteOnly);
        xml.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParseHalv><Height>128</Height>"
                                 "<Width>%1</Width></ParseHalv>\n").arg(64 + i).toUtf8());
        // Closing flushes the text to disk, which compressDir needs as it reads the folder below.
        xml.close();
        QFile bin(folder + QLatin1Char('/') + base + QStringLiteral(".bin"));
        bin.open(QIODevice::WriteOnly);
        bin.write(QByteArray("RCCB") + QByteArray(4096, char(i)));
        bin.close();
        JlCompress::compressDir(makers + QLatin1Char('/') + base + QStringLiteral(".rcfgx"), folder, false);
    }
    QList<double> opens, unzips;
    for (int run = 0; run < runs; ++run) {
        // A new data folder for each run keeps every open a first one.
        const QString data = dir.filePath(QStringLiteral("data%1").arg(run));
        QElapsedTimer timer;
        timer.start();
        {
            // The inner scope puts the library's destruction inside the measured time.
            CabinetLibraryManager library(data, dir.filePath(QStringLiteral("program")));
            // One entry more than the delivered types is expected, 201 for 200. Another count is
            // reported, and the run goes on.
            if (library.getCabinetList().size() != types + 1)
                std::fprintf(stderr, "library holds %d types\n", int(library.getCabinetList().size()));
        }
        opens << timer.nsecsElapsed() / 1e6;
        // Created before the restart and removed after the reading, so neither counts as
        // unzipping.
        QTemporaryDir target;
        timer.restart();
        for (const QFileInfo& file : QDir(makers).entryInfoList(QDir::Files))
            JlCompress::extractDir(file.absoluteFilePath(), target.filePath(file.baseName()));
        unzips << timer.nsecsElapsed() / 1e6;
        std::printf("library run %d: first open %.0f ms, unzipping alone %.0f ms: %.2fx\n", run + 1, opens.last(),
                    unzips.last(), opens.last() / std::max(1.0, unzips.last()));
    }
    const double open = median(opens);
    const double unzip = median(unzips);
    std::printf("library: first open with %d delivered types %.0f ms, unzipping them %.0f ms: %.2fx (goal <= 1.5x) %s\n",
                types, open, unzip, open / std::max(1.0, unzip), open <= 1.5 * unzip ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Sends standard paths to test locations, away from the user's own files, and so has to come
    // before any path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    int runs = 3;
    bool libraryOnly = false;
    for (int i = 1; i < argc; ++i) {
        // A trailing --runs without a value is ignored, and text that is no number gives 0, which
        // becomes 1, so the medians always have a value.
        if (qstrcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, atoi(argv[i + 1]));
        libraryOnly = libraryOnly || qstrcmp(argv[i], "--library") == 0;
    }
    if (libraryOnly) {
        measureLibrary(200, runs);
        return 0;
    }
    const ExportFigures small = measureExport("2,500 cabinets", 50, 50, 1, runs);
    const ExportFigures big = measureExport("25,000 cabinets", 250, 100, 10, runs);
    for (const auto& [label, figures] : {std::make_pair("2,500", small), std::make_pair("25,000", big)}) {
        // The floor of 1 ms avoids dividing by zero. A screen picture of 600 ms against 250 ms
        // plain gives 2.40x, met.
        const double ratio = figures.exportMs / std::max(1.0, figures.plainMs);
        std::printf("export of %s cabinets: screen picture %.0f ms (whole export %.0f ms), plain drawing %.0f ms: "
                    "%.2fx (goal <= 3x) %s\n",
                    label, figures.exportMs, figures.totalMs, figures.plainMs, ratio, ratio <= 3.0 ? "met" : "NOT MET");
    }
    // Compares screen pictures alone: 500 ms growing to 5,500 ms is 11.00x, within the goal.
    // Missed goals are only printed and leave the exit code at 0.
    const double growth = big.exportMs / std::max(1.0, small.exportMs);
    std::printf("10x the cabinets: %.2fx the time (goal <= 12x) %s\n", growth, growth <= 12.0 ? "met" : "NOT MET");
    measureLibrary(200, runs);
    return 0;
}
