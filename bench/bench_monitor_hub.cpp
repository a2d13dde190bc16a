// The monitoring window's pages on big installations.
//
//   bench_monitor_hub [--runs N] [--cards N]   (default 5 runs; 2,500 and 25,000 cards)
//
// Part 2, the version page: N receiving cards (two programs each) and 20
// sending devices (three programs each) in the controller's version list,
// for N = 2,500 and 25,000.
// fill    the page's answer to a version notification: the entries copied,
//         the rows made, both tables filled and laid out;
// resize  the page laid out at five widths in turn (1000 to 1800 pixels),
//         each step processed and painted into an image;
// plain   a QTableWidget of the same rows and texts (one item per cell, the
//         lines of a cell joined by newlines, the same row heights), filled
//         the same way and resized the same way.
// Figures are medians in ms. Goals: the page within 3x of the plain table at
// 2,500, and 10x the cards within 12x the time.

#include "CardBasicInformation.h"
#include "CustomTableWidget.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "LoadDeviceScanCardXml.h"
#include "ProgramModelData.h"
#include "StatusModelController.h"
#include "VersionInfo.h"
#include "VersionInfoRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kSenders = 20;
const int kWidths[] = {1000, 1200, 1400, 1600, 1800};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QList<FirmwareVersionInfo*> makeEntries(int cards)
{
    QList<FirmwareVersionInfo*> entries;
    for (int i = 0; i < kSenders + cards; ++i) {
        auto* info = new FirmwareVersionInfo;
        const bool sender = i < kSenders;
        info->setDeviceType(sender ? 0 : 1);
        info->setDeviceName(QStringLiteral("Sender"));
        info->setStePortName(QStringLiteral("COM3"));
        info->setIDeviceID(sender ? i : (i / 400) % 256);
        info->setINetPortID((i / 100) % 16);
        info->setIConnectID(i % 100);
        info->setModeID(0x45);
        QList<ProgramModelData*> programs;
        programs << new ProgramModelData(QStringLiteral("FPGA"), QStringLiteral("V4.%1").arg(i % 10), QStringLiteral("fpga"));
        programs << new ProgramModelData(QStringLiteral("MCU"), QStringLiteral("V1.%1").arg(i % 7), QString());
        if (sender)
            programs << new ProgramModelData(QStringLiteral("Bootloader"), QStringLiteral("V0.9"), QString());
        info->setListProgramInfo(programs);
        entries << info;
    }
    return entries;
}

void giveCatalogue(StatusModelController* controller)
{
    auto* catalogue = new LoadDeviceScanCardXml;
    auto* base = new DeviceScanCardBase;
    CardBasicInformation basic;
    basic.setName(QStringLiteral("TS-R5"));
    base->setBasicInformation(basic);
    catalogue->setMapDeviceScanCardBase({{0x45, base}});
    controller->setLoadDeviceScanCard(catalogue);
}

void paintInto(QWidget* window)
{
    static QImage image(1800, 900, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    window->render(&painter);
}

double resizeSteps(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    for (int width : kWidths) {
        window->resize(width, 900);
        QApplication::processEvents();
        paintInto(window);
    }
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double fill = 0;
    double resize = 0;
};

Figures runPage(int cards)
{
    StatusModelController controller;
    giveCatalogue(&controller);
    QWidget window;
    window.resize(1400, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* page = new VersionInfo(&controller, &window);
    layout->addWidget(page);
    window.show();
    QApplication::processEvents();

    QList<FirmwareVersionInfo*> entries = makeEntries(cards);
    controller.setListFirmwareVersionInfo(entries, false);
    QElapsedTimer timer;
    timer.start();
    page->slot_refreshVersionInfo();
    page->slot_versionInfoModelNotifyData(true, Cmd_AllVersion);
    QApplication::processEvents();
    paintInto(&window);
    Figures f;
    f.fill = timer.nsecsElapsed() / 1e6;
    if (page->receivingTable()->rowCount() != cards)
        std::fprintf(stderr, "page: %d rows for %d cards\n", page->receivingTable()->rowCount(), cards);
    f.resize = resizeSteps(&window);
    return f;
}

// The same rows as plain items: one per cell, its lines joined.
void fillPlain(QTableWidget* table, const QList<CustomTableRow>& rows)
{
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        int most = 0;
        for (const CustomTableCell& cell : rows.at(r)) {
            QStringList lines;
            for (const CustomTableLine& line : cell.lines)
                lines << line.text;
            auto* item = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
            item->setToolTip(cell.lines.value(0).tooltip);
            table->setItem(r, cell.column, item);
            most = std::max(most, int(cell.lines.size()));
        }
        table->setRowHeight(r, most * 25 + 2);
    }
}

Figures runPlain(int cards)
{
    QWidget window;
    window.resize(1400, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* senders = new QTableWidget(0, 4, &window);
    auto* receivers = new QTableWidget(0, 4, &window);
    for (QTableWidget* table : {senders, receivers}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->hide();
        layout->addWidget(table);
    }
    window.show();
    QApplication::processEvents();

    QList<FirmwareVersionInfo*> entries = makeEntries(cards);
    QElapsedTimer timer;
    timer.start();
    // The same work on the data as the page: copies, then rows.
    std::vector<std::unique_ptr<FirmwareVersionInfo>> copies;
    for (FirmwareVersionInfo* entry : entries)
        copies.push_back(std::make_unique<FirmwareVersionInfo>(*entry));
    QList<FirmwareVersionInfo*> all;
    for (const auto& c : copies)
        all << c.get();
    const int longest = VersionInfoRows::longestVersionName(all);
    QList<CustomTableRow> sendingRows;
    QList<CustomTableRow> receivingRows;
    const QMap<int, QString> names{{0x45, QStringLiteral("TS-R5")}};
    for (FirmwareVersionInfo* entry : all) {
        if (entry->getDeviceType() == 0)
            sendingRows << VersionInfoRows::sendingRow(*entry, longest);
        else
            receivingRows << VersionInfoRows::receivingRow(*entry, names);
    }
    fillPlain(senders, sendingRows);
    fillPlain(receivers, receivingRows);
    QApplication::processEvents();
    paintInto(&window);
    Figures f;
    f.fill = timer.nsecsElapsed() / 1e6;
    f.resize = resizeSteps(&window);
    qDeleteAll(entries);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    std::vector<int> sizes{2500, 25000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--cards"))
            sizes = {std::max(1, std::atoi(argv[i + 1]))};
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    std::printf("version page (part 2): medians of %d runs, ms\n", runs);
    std::printf("%8s %10s %10s %10s %10s %8s %8s\n", "cards", "fill", "plain", "resize", "plain", "fill x", "resize x");
    double base[2] = {0, 0};
    for (int cards : sizes) {
        std::vector<double> fill, plainFill, resize, plainResize;
        for (int r = 0; r < runs; ++r) {
            const Figures page = runPage(cards);
            const Figures plain = runPlain(cards);
            fill.push_back(page.fill);
            resize.push_back(page.resize);
            plainFill.push_back(plain.fill);
            plainResize.push_back(plain.resize);
        }
        const double f = median(fill), pf = median(plainFill), rs = median(resize), pr = median(plainResize);
        std::printf("%8d %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f\n", cards, f, pf, rs, pr, f / pf, rs / pr);
        if (base[0] == 0) {
            base[0] = f;
            base[1] = rs;
        } else {
            std::printf("growth at 10x the cards: fill %.2fx, resize %.2fx (goal within 12x)\n", f / base[0],
                        rs / base[1]);
        }
    }
    return 0;
}
