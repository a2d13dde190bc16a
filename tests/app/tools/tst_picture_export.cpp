// The picture export: picture sizes and scale, margins, mirror, backup
// labels, the painters' geometry (probed pixels, never whole pictures), the
// dialog's sizes and palette, and one export written to disk.

#include "fixtures/FullDisk.h"

#include "BackInfo.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "ScreenDataInEditZone.h"
#include "pictureexport/DeviceConnectionRow.h"
#include "pictureexport/DeviceTable.h"
#include "pictureexport/DrawScreenInfo.h"
#include "pictureexport/ExportImage.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <zlib.h>

#include <memory>

namespace {

// Builds the smallest device the pictures need. The caller owns it, and the maps and lists below
// store the bare pointer, so it has to outlive their use. The index is narrowed to a signed char:
// 0xFF arrives as -1, which is what the "index 0xFF" row of labelTexts relies on.
std::unique_ptr<DeviceBaseInfo> device(const QString& port, int index, int ports)
{
    auto d = std::make_unique<DeviceBaseInfo>();
    d->setCommPortName(port);
    d->setDeviceID(static_cast<signed char>(index));
    d->setPortCount(static_cast<unsigned char>(ports));
    d->setDeviceName(QStringLiteral("Dev"));
    return d;
}

// A screen of `columns` x `rows` cabinets of w x h on port 0 of the device, chained row by row.
struct Screen
{
    Screen(DeviceBaseInfo* dev, int columns, int rows, int w, int h, const QString& name = QStringLiteral("S1"))
    {
        // Every cabinet below names this device, so it is entered among the zone's devices too.
        record.devicePoints.insert(dev, QPoint(0, 0));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                auto* cabinet = new CabinetInfo;
                cabinet->setPositionX(c * w);
                cabinet->setPositionY(r * h);
                cabinet->setWidth(unsigned(w));
                cabinet->setHeight(unsigned(h));
                cabinet->setDeviceinfo(dev);
                cabinet->setUnPortID(0);
                // The place in the chain counts on across rows, each row starting again at the
                // left: in a screen 4 columns wide, row 1, column 0 gets 1 * 4 + 0 = 4.
                cabinet->setUnConnectID(static_cast<unsigned short>(r * columns + c));
                cabinet->setScreenName(name);
                record.cabinets.append(cabinet);
            }
        }
    }
    // The list is emptied after the deletes so that `record`, destroyed afterwards, holds no
    // dangling pointers.
    ~Screen() { qDeleteAll(record.cabinets); record.cabinets.clear(); }
    ScreenDataInEditZone record;
};

// Three cabinets of side x side chained left to right on port 0 (start,
// middle and end), turned by `angle` about their corners, painted at
// `scale` on white.
struct PaintedChain
{
    PaintedChain(int side, int scale, double angle = 0.0)
        : dev(device("COM1", 0, 1))
        , image(40 * 2 + side * 4, 40 * 2 + side, QImage::Format_ARGB32)
    {
        for (int i = 0; i < 3; ++i) {
            // A quarter turn lays a cabinet left of its corner.
            records[i].posX = 40 + side * i + (angle != 0.0 ? side : 0);
            records[i].posY = 40;
            records[i].width = side;
            records[i].height = side;
            records[i].rotationAngle = angle;
            records[i].device = dev.get();
            records[i].portId = 0;
            // Places 0, 1 and 2 make the cabinets the start, middle and end of one chain, so each
            // kind of marker is painted once.
            records[i].connectId = static_cast<unsigned short>(i);
            records[i].color = QColor(255, 200, 200);
        }
        CabinetMap map;
        // The map borrows the records by address. They are members, so they are still valid after
        // this local map and the painter object are gone.
        map[dev.get()][0] = {&records[0], &records[1], &records[2]};
        DrawScreenInfo painterObject;
        painterObject.setCabinetMap(map);
        // A fresh QImage has undefined pixels. The white ground makes the later colour probes
        // repeatable.
        image.fill(Qt::white);
        // The painter is a local, so it ends with the constructor and the image is complete before
        // a test reads it.
        QPainter p(&image);
        painterObject.drawScreen(&p, true, scale);
    }
    std::unique_ptr<DeviceBaseInfo> dev;
    DrawCabinetInfo records[3];
    QImage image;
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The answerers set through ModalSeam outlive a single
// test, so a test that sets one puts the previous one back, or an empty one for files.
class TestPictureExport : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths to separate test locations, so a run neither reads nor
    // overwrites the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void deviceImageSize();
    void screenPictureSize_data();
    void screenPictureSize();
    void mixedSizesAndRotationMargin();
    void mirrorAndRedundancyLabels();
    void painterGeometry();
    void labelsOnlyOnLargeCabinets();
    void labelTexts_data();
    void labelTexts();
    void tableOrderAndPlacement();
    void connectionTableTextsWhole();
    void legendCaptionsWholeAndPlanned();
    void chainLinesPassUnderLabels();
    void markersBesideTheLabels_data();
    void markersBesideTheLabels();
    void dialogSizesAndPalette();
    void swatchColourIsAskedThroughTheSeam();
    void exportWritesPictures();
    void backViewStatesTheSameFigures();
    void screenFileNames();
    void brokenOrHugeLogosAreRefused();
    void painterTeardownKeepsRecords();
    void replaceOnAFullDiskKeepsThePictures();
};

void TestPictureExport::deviceImageSize()
{
    ExportImage dialog;
    // The size with no devices is the base that the growth below is added to.
    QCOMPARE(dialog.getDeviceImageSize(), QSize(1100, 1000));
    auto a = device("COM3", 0, 8);
    auto b = device("COM3", 1, 16);
    dialog.setDeviceList({a.get(), b.get()});
    // Width follows the device with the most ports, not the sum: 1100 + 160 * 16 = 3660. Height
    // follows the number of devices: 1000 + 160 * 2 = 1320.
    QCOMPARE(dialog.getDeviceImageSize(), QSize(3660, 1320));
}

void TestPictureExport::screenPictureSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("scale");
    // The picture is the screen plus 80 px across and 540 px down: 1920 + 80 = 2000 and 1080 + 540
    // = 1620.
    QTest::newRow("1920x1080") << 1920 << 1080 << QSize(2000, 1620) << 1;
    // 640 + 80 = 720 would be narrower than the least width, so 1100 is used. The height has no
    // such floor here: 480 + 540 = 1020.
    QTest::newRow("640x480") << 640 << 480 << QSize(1100, 1020) << 1;
    // The screen is halved first and the fixed margins are added at full size: 6000 / 2 + 80 =
    // 3080 and 3000 / 2 + 540 = 2040.
    QTest::newRow("6000x3000 asks, then n = 2") << 6000 << 3000 << QSize(3080, 2040) << 2;
}

void TestPictureExport::screenPictureSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, picture);
    QFETCH(int, scale);
    auto dev = device("COM1", 0, 4);
    Screen screen(dev.get(), 1, 1, width, height);
    ExportImage dialog;
    int asked = 0;
    // Counts the questions and answers each with 1, which lets the scaled size go ahead. Without
    // an answerer the large row would wait on a real dialog.
    const auto previous = ModalSeam::setDialogAnswerer([&asked](QDialog*) { ++asked; return 1; });
    int n = 0, mx = 0, my = 0;
    QCOMPARE(dialog.screenPictureSize(&screen.record, 1, &n, &mx, &my), picture);
    QCOMPARE(n, scale);
    // Only a picture that has to be scaled down may ask, and it asks once; the two smaller rows
    // must pass without a question.
    QCOMPARE(asked, scale > 1 ? 1 : 0);
    ModalSeam::setDialogAnswerer(previous);
    // Seven devices in 1100 px: q 5, two rows.
    QCOMPARE(DrawScreenInfo::legendRows(7, 1100), 2);
}

void TestPictureExport::mixedSizesAndRotationMargin()
{
    auto dev = device("COM1", 0, 4);
    ScreenDataInEditZone zone;
    zone.devicePoints.insert(dev.get(), QPoint());
    CabinetInfo wide, narrow;
    // The wide one ends further right although the narrow one sits further right.
    wide.setPositionX(0); wide.setWidth(499); wide.setHeight(100);
    narrow.setPositionX(100); narrow.setWidth(99); narrow.setHeight(100);
    zone.cabinets = {&wide, &narrow};
    ExportImage dialog;
    // The extent is the largest position plus width, not the extent of the cabinet with the
    // largest position: 0 + 499 = 499 against 100 + 99 = 199.
    QCOMPARE(dialog.getScreenImageSize(&zone, 1).width(), 499);

    CabinetInfo turned;
    turned.setWidth(100);
    turned.setHeight(50);
    turned.setRotationAngle(90);
    zone.cabinets = {&turned};
    // Called for its effect: the margin read on the next line belongs to the screen measured last.
    dialog.getScreenImageSize(&zone, 1);
    // A 100 x 50 cabinet turned by 90 about its top left corner swings its height out to the left,
    // so it needs 50 px of room there.
    QCOMPARE(dialog.getRotationMargin(1).width(), 50);
    // The cabinets are locals declared after the zone and are destroyed before it, so the list
    // must not still point at them.
    zone.cabinets.clear();
}

void TestPictureExport::mirrorAndRedundancyLabels()
{
    CabinetMap map;
    DrawCabinetInfo record;
    record.posX = 100;
    record.width = 200;
    auto dev = device("COM1", 0, 2);
    map[dev.get()][0] = {&record};
    // Works in place: the map holds pointers, so the caller's record itself is moved.
    ExportImage::mirrorCabinetMap(1100, map);
    // A plain reflection would put the left edge at 1100 - 100 - 200 = 800; the expected place is
    // 41 px to the left of that.
    QCOMPARE(record.posX, 759);

    auto first = device("COM1", 0, 2);
    auto second = device("COM1", 1, 2);
    ExportImage dialog;
    dialog.setDeviceList({first.get(), second.get()});
    BackInfo pair;
    // Devices and ports are counted from 0 in the pair and from 1 in the texts: port 1 of device 0
    // is backed up by port 0 of device 1.
    pair.MSTDevice = 0;
    pair.MSTPort = 1;
    pair.SLVDevice = 1;
    pair.SLVPort = 0;
    QList<BackInfo*> pairs{&pair};
    dialog.setBackupInfoMap({{QStringLiteral("COM1"), &pairs}});
    const auto rows = dialog.buildRedundancyMap().value(QStringLiteral("COM1"));
    // One row for each device on the COM port, although there is only one pair.
    QCOMPARE(rows.size(), 2);
    // The master's port shows its own name, device 1 port 2. The backup's port shows its master's
    // name with a B, not its own "2-1".
    QCOMPARE(rows.at(0).portTexts.value(1), QStringLiteral("1-2"));
    QCOMPARE(rows.at(1).portTexts.value(0), QStringLiteral("1-2B"));
    // A port that belongs to no pair gets no entry at all, rather than an empty text.
    QVERIFY(!rows.at(0).portTexts.contains(0));
}

void TestPictureExport::painterGeometry()
{
    DrawScreenInfo painter;
    DrawCabinetInfo record;
    record.posX = 100;
    record.posY = 100;
    record.width = 200;
    record.height = 100;
    record.rotationAngle = 90;
    record.portId = 0;
    record.connectId = 0;
    // The same cabinet is placed in both views. In front it turns about its top left corner (100,
    // 100): the local centre (100, 50) becomes (-50, 100), which gives (50, 200). From behind, the
    // expected point is that of a turn the other way about the top right corner (300, 100): (300 +
    // 50, 100 + 100) = (350, 200).
    for (bool front : {true, false}) {
        painter.addCabinetCenter(QPointF(100, 50), &record, 100, 100,
                                 front ? QRectF(0, 0, 200, 100) : QRectF(-200, 0, 200, 100), front);
        const QPointF centre = painter.centerMap().first();
        const QPointF expected = front ? QPointF(50, 200) : QPointF(350, 200);
        // The rotation goes through sines and cosines, so the result is compared with a tolerance
        // rather than exactly.
        QVERIFY2(std::abs(centre.x() - expected.x()) < 1e-6 && std::abs(centre.y() - expected.y()) < 1e-6,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }
    QPointF m, a, b;
    // The tip sits at the middle of the line. The two other corners lie 10 px from it, about 30
    // degrees to either side and back towards the start: roughly 8.7 px back and 5 px up or down.
    // They are not exact mirror images of each other, hence separate figures for a and b.
    DrawScreenInfo::arrowTriangle(QPointF(100, 100), QPointF(300, 100), &m, &a, &b);
    QCOMPARE(m, QPointF(200, 100));
    QVERIFY(std::abs(a.x() - 191.36) < 0.01 && std::abs(a.y() - 94.97) < 0.01);
    QVERIFY(std::abs(b.x() - 191.32) < 0.01 && std::abs(b.y() - 104.96) < 0.01);

    // Empty map.
    painter.setCabinetMap(CabinetMap());
    int w = 0, h = 0, area = 0, cabinets = 0;
    painter.getScreenArea(w, h, area, cabinets);
    // An empty map does not give zeros: width and height come out as -40 each, and the area is
    // their product, 1600. The cabinet count is 0.
    QCOMPARE(QList<int>({w, h, area, cabinets}), QList<int>({-40, -40, 1600, 0}));
}

void TestPictureExport::labelsOnlyOnLargeCabinets()
{
    // Probe for any black pixel in the label band of a white-filled cabinet.
    auto labelled = [](int width, int height, int scale) {
        auto dev = device("COM1", 0, 1);
        DrawCabinetInfo record;
        record.posX = 40;
        record.posY = 40;
        record.width = width;
        record.height = height;
        record.device = dev.get();
        record.portId = 0;
        record.connectId = 5; // no markers at the label corner
        record.color = Qt::white;
        CabinetMap map;
        map[dev.get()][0] = {&record};
        DrawScreenInfo painterObject;
        painterObject.setCabinetMap(map);
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        painterObject.drawScreen(&p, true, scale);
        // The painter has to let go of the image before its pixels are read.
        p.end();
        int dark = 0;
        // The probe starts at 42, two pixels in from the cabinet's corner at 40, to stay off the
        // outline. It shrinks with the scale as the labels do: at scale 1 it covers x 42 to 99 and
        // y 42 to 119.
        for (int y = 42; y < 40 + 80 / scale; ++y)
            for (int x = 42; x < 40 + 60 / scale; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark > 0;
    };
    // Being 200 px tall does not help: at 100 px wide the cabinet is still too small for labels.
    // The next check, with 104 px both ways, has them.
    QVERIFY(!labelled(100, 200, 1));
    QVERIFY(labelled(104, 104, 1));
    // Scale 17: the label size would be 0 px; no labels rather than huge ones.
    QVERIFY(!labelled(200, 200, 17));
}

void TestPictureExport::labelTexts_data()
{
    QTest::addColumn<int>("deviceIndex");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QStringList>("labels");
    // Device, port and chain place are stored from 0 and printed from 1, so 0, 1 and 2 read C-1,
    // P-2 and RV-3. The angle loses its fraction and is not rounded: 45.7 prints 45.
    QTest::newRow("first card, 45.7") << 0 << 45.7 << QStringList{"C-1", "P-2", "RV-3", "A-45°", "WH-64x32"};
    // The fraction is cut towards zero, so -45.7 gives -45 and not -46. The doubled dash is the
    // label's separator followed by the minus sign.
    QTest::newRow("-45.7") << 2 << -45.7 << QStringList{"C-3", "P-2", "RV-3", "A--45°", "WH-64x32"};
    // The stored index is -1 after the narrowing in device(), and counting from 1 turns it into 0.
    QTest::newRow("index 0xFF") << 0xFF << 0.0 << QStringList{"C-0", "P-2", "RV-3", "A-0°", "WH-64x32"};
}

void TestPictureExport::labelTexts()
{
    QFETCH(int, deviceIndex);
    QFETCH(double, angle);
    QFETCH(QStringList, labels);
    auto dev = device("COM1", deviceIndex, 4);
    DrawCabinetInfo record;
    record.device = dev.get();
    record.portId = 1;
    record.connectId = 2;
    record.rotationAngle = angle;
    // A 128 x 64 cabinet at scale 2.
    record.width = 64;
    record.height = 32;
    // The size label prints the record's width and height as they stand, already divided by the
    // scale: 64x32, not 128x64. The function is given no scale to multiply back with.
    QCOMPARE(DrawScreenInfo::cabinetLabels(record), labels);
}

void TestPictureExport::tableOrderAndPlacement()
{
    DeviceTable table;
    table.setConnectionRowCount(1);
    QCOMPARE(table.redundancyTitleY(), 115);
    DeviceRedundancyRow row;
    row.portCount = 2;
    // These three are copies taken before the port name is set, so that name applies to the COM3
    // row alone.
    QList<DeviceRedundancyRow> three{row, row, row};
    row.commPortName = QStringLiteral("COM3");
    QMap<QString, QList<DeviceRedundancyRow>> map;
    map.insert(QStringLiteral("COM3"), {row});
    // QMap sorts its keys as text, and "COM10" comes before "COM3" because '1' is less than '3'.
    // The drawing order follows from that, not from the order of these inserts.
    map.insert(QStringLiteral("COM10"), three);
    table.setRedundancyMap(map);
    table.setRedundancyHeaders({"a", "b", "c"});
    QImage image(1600, 800, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    table.drawRedundancyTables(&p);
    p.end();
    // COM10 first (three rows), then COM3 180 px below its header.
    QCOMPARE(table.redundancyTableY(), 115 + 40 + 180);
    QCOMPARE(table.getRedundancyHeaders(), (QStringList{"a", "b", "c"}));
}

// The connection table draws each port and model name whole in its cell:
// the ink of a column spans the longest text's width (it was cut at both
// ends to the header's width).
void TestPictureExport::connectionTableTextsWhole()
{
    DeviceTable table;
    table.setConnectionHeaders(
        {QStringLiteral("Port"), QStringLiteral("No."), QStringLiteral("Device"), QStringLiteral("Colour")});
    table.setConnectionColumnCount(4);
    table.setConnectionRows({DeviceConnectionRow{QStringLiteral("net/192.168.0.10,5200"), 0,
                                                 QStringLiteral("TS-S4 sending card (rev. B)"), Qt::red}});
    table.setConnectionRowCount(2);
    QImage image(1600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = p.font();
    // The widths are measured with this same font further down, so it is set on the painter before
    // the table is drawn or its edges are asked for.
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(Qt::black);
    table.drawConnectionTable(&p);
    // Asked for while the painter is still active, since the column widths depend on its font.
    const QList<int> edges = table.connectionColumnEdges(&p);
    p.end();
    const QFontMetrics metrics(font);
    // The row's index 0 is printed as "1". The fourth column shows a colour and has no text to
    // measure.
    const QStringList texts{QStringLiteral("net/192.168.0.10,5200"), QStringLiteral("1"),
                            QStringLiteral("TS-S4 sending card (rev. B)")};
    for (int column = 0; column < 3; ++column) {
        // Two pixels in from both edges keep the vertical grid lines out of the count.
        const int left = edges.at(column) + 2;
        const int right = edges.at(column + 1) - 2;
        // The span starts inside out, so the first dark pixel sets both ends. A column without any
        // ink keeps last below first and fails the width check.
        int first = right;
        int last = left;
        for (int y = 0; y < image.height(); ++y) {
            int dark = 0;
            int from = right;
            int to = left;
            for (int x = left; x <= right; ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    from = qMin(from, x);
                    to = qMax(to, x);
                }
            }
            // A grid line crosses the whole cell.
            if (dark == 0 || dark > (right - left) * 3 / 4)
                continue;
            first = qMin(first, from);
            last = qMax(last, to);
        }
        QVERIFY2(last - first + 1 >= metrics.tightBoundingRect(texts.at(column)).width() - 2,
                 qPrintable(QStringLiteral("%1: ink %2 px in a cell of %3")
                                .arg(texts.at(column))
                                .arg(last - first + 1)
                                .arg(right - left)));
    }
}

// The legend writes each delivered model's name whole beside its swatch,
// and the picture's height plans the rows the painting wraps into.
void TestPictureExport::legendCaptionsWholeAndPlanned()
{
    // The model names come from this shared collection, so it must exist before the first
    // legendLabel call. It is removed at the end so that the tests after this one run without it.
    QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    QList<DeviceBaseInfo*> pointers;
    for (int i = 0; i < 14; ++i) {
        // The vector may move its unique_ptrs as it grows, but the devices themselves stay where
        // they are, so the bare pointers collected beside it remain valid.
        devices.push_back(device("COM1", i, 4));
        devices.back()->setDevModelID(0x0101);
        pointers << devices.back().get();
    }
    // The delivered sending card's name (of either revision) and its number.
    const QString caption = DrawScreenInfo::legendLabel(pointers.first());
    QVERIFY2(caption.startsWith(QStringLiteral("TS-S4 sending card")) && caption.endsWith(QStringLiteral("-1")),
             qPrintable(caption));

    DrawCabinetInfo record;
    record.device = pointers.first();
    record.color = Qt::red;
    CabinetMap map;
    // Only one device goes into the drawn map, so the ink found below belongs to a single caption.
    // All 14 are used later for the planning.
    map[pointers.first()][0] = {&record};
    DrawScreenInfo painterObject;
    painterObject.setCabinetMap(map);
    QImage image(1100, 800, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painterObject.drawDeviceLegend(&p, image, map);
    p.end();
    // Right of the swatch (40..70) on the entry's band.
    int first = image.width();
    int last = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 75; x < image.width(); ++x) {
            // A looser limit than the 128 used for the table, so that the paler edge pixels of the
            // letters count as ink as well.
            if (qGray(image.pixel(x, y)) < 192) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    // Antialiased edges aside.
    const int whole = QFontMetrics(DrawScreenInfo::legendFont()).tightBoundingRect(caption).width();
    QVERIFY2(last - first + 1 >= whole - 4,
             qPrintable(QStringLiteral("ink %1 px of %2").arg(last - first + 1).arg(whole)));

    // As many rows planned as drawn: each row takes as many entries as fit
    // whole, and the picture grows by the rows past the second.
    const int pitch = DrawScreenInfo::legendPitch(pointers, 1100);
    // An entry is its caption plus at least 40 px for the swatch and the gaps, so neighbouring
    // entries cannot run into each other.
    QVERIFY2(pitch >= 40 + whole, qPrintable(QString::number(pitch)));
    const int perRow = (1100 - 40) / pitch;
    // Rounds up: if 3 entries fit in a row, 14 devices need (14 + 2) / 3 = 5 rows.
    const int rows = (14 + perRow - 1) / perRow;
    ScreenDataInEditZone zone;
    for (DeviceBaseInfo* d : pointers)
        zone.devicePoints.insert(d, QPoint());
    CabinetInfo cabinet;
    cabinet.setWidth(640);
    cabinet.setHeight(480);
    cabinet.setDeviceinfo(pointers.first());
    zone.cabinets = {&cabinet};
    ExportImage dialog;
    int n = 0, mx = 0, my = 0;
    // The 480 + 540 is the height with a one-row legend. Two rows and three rows both add 40 px,
    // and five rows add 5 * 40 - 80 = 120.
    QCOMPARE(dialog.screenPictureSize(&zone, 1, &n, &mx, &my).height(),
             480 + 540 + (rows > 2 ? 40 * rows - 80 : 40 * rows - 40));
    // The zone outlives the local cabinet, so its list is emptied first.
    zone.cabinets.clear();
    DeviceCapabilityCollection::deleteInstance();
}

// A chain's line runs under the labels of the cabinets it crosses: the
// label boxes hold no line colour, the markers aside.
void TestPictureExport::chainLinesPassUnderLabels()
{
    const PaintedChain chain(128, 1);
    const DrawCabinetInfo* records = chain.records;
    const QImage& image = chain.image;
    const QFontMetrics metrics(DrawScreenInfo::labelFont(1));
    // The middle cabinet: the line enters and leaves through its centre.
    const QStringList labels = DrawScreenInfo::cabinetLabels(records[1]);
    // The middle cabinet starts at x = 40 + 128 = 168, which puts its centre at (232, 104). The 15
    // px square around it is left out, since the marker there may be blue.
    const QRect marker(168 + 64 - 7, 40 + 64 - 7, 15, 15);
    const QList<int> baselines = DrawScreenInfo::labelBaselines(records[1], 1);
    int blue = 0;
    for (int i = 0; i < 5; ++i) {
        // The baselines count from the cabinet's top edge, so the box begins one ascent above the
        // baseline and ends one descent below it. Its width is the text's full advance.
        const QRect box(170, 40 + baselines[i] - metrics.ascent(), metrics.horizontalAdvance(labels[i]),
                        metrics.ascent() + metrics.descent());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The cabinet's fill is reddish and white and black are neutral, so none of them
                // has blue 40 above red. The chain's line does.
                if (!marker.contains(x, y) && c.blue() > c.red() + 40)
                    ++blue;
            }
        }
    }
    QCOMPARE(blue, 0);
}

// The chain's markers and the port number lie off the cabinets' labels: on
// no pixel row does one come between a label's first and last dark pixel.
// The cabinets of a three-cabinet chain (start, middle, end), the smallest
// that carry labels among them, a turned chain and a scaled one.
void TestPictureExport::markersBesideTheLabels_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("angle");
    QTest::newRow("128 px") << 128 << 1 << 0.0;
    QTest::newRow("104 px, the least with labels") << 104 << 1 << 0.0;
    QTest::newRow("turned 90") << 128 << 1 << 90.0;
    // The side is given in picture pixels, so this is the 128 px cabinet of the first row drawn at
    // half size.
    QTest::newRow("scale 2") << 64 << 2 << 0.0;
}

void TestPictureExport::markersBesideTheLabels()
{
    QFETCH(int, side);
    QFETCH(int, scale);
    QFETCH(double, angle);
    const PaintedChain chain(side, scale, angle);
    const DrawCabinetInfo* records = chain.records;
    const QImage& image = chain.image;
    // Label ink is both dark and nearly grey. Darkness alone would also catch the blue of the
    // chain's line.
    const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 110 && std::abs(c.red() - c.blue()) < 40; };
    // The markers' fills and outlines and the port number: green, red, white, blue.
    const auto marker = [](const QColor& c) {
        // The cabinet's fill of (255, 200, 200) must match none of these, or every label would
        // appear to touch a marker: its green is neither above 200 nor below 80.
        return (c.green() > 200 && c.red() < 80) || (c.red() > 200 && c.green() < 80 && c.blue() < 80)
               || (c.red() > 245 && c.green() > 245 && c.blue() > 245) || c.blue() > c.red() + 40;
    };
    QStringList met;
    for (int i = 0; i < 3; ++i) {
        // Inside the cabinet's outline.
        const QRect inside = angle != 0.0 ? QRect(records[i].posX - side + 3, 43, side - 6, side - 6)
                                          : QRect(records[i].posX + 3, 43, side - 6, side - 6);
        const bool turned = angle != 0.0;
        // Along the labels' lines: rows, or columns where the cabinet is turned.
        for (int line = 0; line < side - 6; ++line) {
            int first = -1;
            int last = -1;
            for (int along = 0; along < side - 6; ++along) {
                const QPoint at = turned ? QPoint(inside.right() - line, inside.top() + along)
                                         : QPoint(inside.left() + along, inside.top() + line);
                if (dark(image.pixelColor(at))) {
                    first = first < 0 ? along : first;
                    last = along;
                }
            }
            // A line without any ink keeps first at -1 and is skipped. Otherwise only the stretch
            // between its first and last dark pixel counts, so a marker may stand beside a text
            // but not within it.
            for (int along = first; first >= 0 && along <= last; ++along) {
                const QPoint at = turned ? QPoint(inside.right() - line, inside.top() + along)
                                         : QPoint(inside.left() + along, inside.top() + line);
                if (marker(image.pixelColor(at))) {
                    met << QStringLiteral("cabinet %1 at %2,%3").arg(i).arg(at.x()).arg(at.y());
                    // One report for each line is enough.
                    break;
                }
            }
        }
    }
    QVERIFY2(met.isEmpty(), qPrintable(met.mid(0, 4).join(QStringLiteral(", "))));
    // Every label is still drawn inside its cabinet.
    const QFontMetrics metrics(DrawScreenInfo::labelFont(scale));
    for (int i = 0; i < 3; ++i) {
        const QList<int> baselines = DrawScreenInfo::labelBaselines(records[i], scale);
        // Guards against passing the check above by pushing labels out of the cabinet: the lowest
        // text, descent included, has to end within the side.
        QVERIFY2(baselines.last() + metrics.descent() <= side, qPrintable(QString::number(baselines.last())));
    }
}

void TestPictureExport::dialogSizesAndPalette()
{
    ExportImage dialog;
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    QList<DeviceBaseInfo*> list;
    for (int i = 0; i < 21; ++i) {
        devices.push_back(device("COM1", i, 4));
        list.append(devices.back().get());
    }
    QCOMPARE(dialog.size(), QSize(480, 227));
    dialog.setDeviceList(list.mid(0, 3));
    // The table is built from the device list, so this call comes after setDeviceList whenever the
    // list changes.
    dialog.initDeviceColorTable();
    dialog.findChild<QCheckBox*>()->setChecked(true);
    // setChecked does not emit clicked(), so the slot is called by hand.
    dialog.slot_customCheckboxClicked();
    QCOMPARE(dialog.size(), QSize(480, 532));
    dialog.setDeviceList(list.mid(0, 10));
    dialog.initDeviceColorTable();
    // Seven more devices add only 18 px, so the dialog does not grow by a full row for each
    // device.
    QCOMPARE(dialog.size(), QSize(480, 550));
    dialog.setDeviceList(list);
    dialog.initDeviceColorTable();
    // The 21st device lies one past the end of the 20 colours in the palette and must still be
    // given a colour.
    QCOMPARE(dialog.colorCells().at(20).color, QColor("#f6bfbc"));
    QCOMPARE(ExportImage::getDeviceColorList().size(), 20);
}

// A click on a device's swatch asks for its colour like every other
// question: a test answers it, nothing blocks offscreen.
void TestPictureExport::swatchColourIsAskedThroughTheSeam()
{
    ExportImage dialog;
    auto dev = device("COM1", 0, 4);
    dialog.setDeviceList({dev.get()});
    dialog.initDeviceColorTable();
    dialog.findChild<QCheckBox*>()->setChecked(true);
    dialog.slot_customCheckboxClicked();
    dialog.show();
    // The click further down goes to a real child widget, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* swatch = dialog.colorCells().at(0).label;
    const QColor before = dialog.colorCells().at(0).color;
    // Without the seam a real dialog would wait for ever: closed here, the
    // test fails instead of hanging.
    QTimer guard;
    guard.setInterval(5000);
    // A modal dialog runs its own event loop, in which this timer still fires. That is how it can
    // close the dialog while mouseClick has not yet returned.
    connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start();
    const QColor chosen(0x12, 0x34, 0x56);
    // The refusal comes first, while the swatch still has its old colour. After an accepted pass a
    // refused one could no longer be compared with `before`.
    for (const bool accepted : {false, true}) {
        int asked = 0;
        const auto previous = ModalSeam::setDialogAnswerer([&](QDialog* question) {
            ++asked;
            auto* colours = qobject_cast<QColorDialog*>(question);
            if (!colours)
                return int(QDialog::Rejected);
            // The colour is set in both passes, so the refused one shows that picking alone
            // changes nothing until the dialog is accepted.
            colours->setCurrentColor(chosen);
            accepted ? colours->accept() : colours->reject();
            return colours->result();
        });
        QTest::mouseClick(swatch, Qt::LeftButton);
        ModalSeam::setDialogAnswerer(previous);
        QCOMPARE(asked, 1);
        QCOMPARE(dialog.colorCells().at(0).color, accepted ? chosen : before);
    }
}

void TestPictureExport::exportWritesPictures()
{
    QTemporaryDir out;
    auto dev = device("COM1", 0, 4);
    Screen screen(dev.get(), 4, 3, 128, 256, QStringLiteral("Main"));
    ExportImage dialog;
    dialog.setCabinetList({&screen.record});
    dialog.setDeviceList({dev.get()});
    dialog.initDeviceColorTable();
    // Answers the folder question with the temporary directory, so the export writes there. The
    // answerer is needed for this one call only and is emptied right after it.
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog.slot_openFileDialog();
    ModalSeam::setFileAnswerer({});
    QSignalSpy outcome(&dialog, &ExportImage::exportImageIsSuccess);
    dialog.accept();
    QCOMPARE(outcome.count(), 1);
    // The second argument is true when the export failed, so false means success here. The first
    // is the message shown to the user.
    QCOMPARE(outcome.at(0).at(1).toBool(), false);
    const QString folder = out.filePath(QStringLiteral("ScreenExport"));
    QCOMPARE(outcome.at(0).at(0).toString(), QString::fromUtf8("已导出到目录") + folder);
    QVERIFY(!dialog.hasExportHelpers());
    // One device with 4 ports, by the rule of deviceImageSize: 1740 x 1160.
    QCOMPARE(QImageReader(folder + QString::fromUtf8("/设备.png")).size(), QSize(1100 + 160 * 4, 1000 + 160));
    const QImage picture(folder + QStringLiteral("/Main.png"));
    // The screen is 512 x 768. 512 + 80 = 592 stays under the limit, so the width is 1100; the
    // height is 768 + 540 = 1308.
    QCOMPARE(picture.size(), QSize(4 * 128 + 80 > 1000 ? 4 * 128 + 80 : 1100, 3 * 256 + 540));
    // The first cabinet's fill (its device colour at opacity 0.8 over white) and the start marker.
    const QColor fill = picture.pixelColor(40 + 100, 40 + 100);
    QVERIFY2(fill != QColor(Qt::white) && fill.red() > fill.blue(), qPrintable(fill.name()));
    // Beside the port number and off the chain's line, inside the marker.
    const QColor start = picture.pixelColor(40 + 64 - 6, 40 + 128 + 6);
    QVERIFY2(start.green() > 200 && start.red() < 80, qPrintable(start.name()));

    // Again, "keep both": ScreenExport (1).
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 2; });
    dialog.setCabinetList({&screen.record});
    dialog.accept();
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("ScreenExport (1)/Main.png"))));
    // Cancelled folder question: closed, and no red empty message.
    ModalSeam::setDialogAnswerer([](QDialog*) { return 0; });
    // Drops the signals of the exports before, so the count below is about the cancelled one
    // alone.
    outcome.clear();
    dialog.accept();
    QCOMPARE(outcome.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    ModalSeam::setDialogAnswerer(previous);
}

// The back view mirrors the picture, not the screen: its load, width and
// area are the front view's.
void TestPictureExport::backViewStatesTheSameFigures()
{
    QTemporaryDir out;
    auto dev = device("COM1", 0, 4);
    // The same screen serves both passes. If mirroring changed the cabinets themselves, the second
    // pass would start from the changed positions.
    Screen screen(dev.get(), 5, 5, 128, 128, QStringLiteral("Main"));
    ExportImage dialog;
    dialog.setDeviceList({dev.get()});
    dialog.initDeviceColorTable();
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog.slot_openFileDialog();
    ModalSeam::setFileAnswerer({});
    // The second pass finds the folder written by the first and is told to keep both.
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 2; });
    QList<QList<int>> figures;
    for (const QString& view : {QStringLiteral("正视图"), QStringLiteral("背视图")}) {
        QAbstractButton* radio = nullptr;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            // The view buttons are looked up by their visible text, so the test depends on these
            // two captions.
            if (button->text() == view)
                radio = button;
        }
        QVERIFY2(radio, qPrintable(view));
        radio->click();
        QCOMPARE(dialog.isFrontView(), view == QStringLiteral("正视图"));
        dialog.setCabinetList({&screen.record});
        QSignalSpy outcome(&dialog, &ExportImage::exportImageIsSuccess);
        dialog.accept();
        QCOMPARE(outcome.count(), 1);
        figures << dialog.lastScreenFigures();
    }
    ModalSeam::setDialogAnswerer(previous);
    // Five cabinets of 128 px make 640 px each way. They leave no gaps, so the load and the area
    // are the same 409600 pixels.
    QCOMPARE(figures.first(), (QList<int>{640, 640, 640 * 640, 640 * 640}));
    QCOMPARE(figures.last(), figures.first());
}

void TestPictureExport::screenFileNames()
{
    // The list is both input and output: each call adds the name it gives out, so the order of the
    // calls below matters. It starts with the name of the device picture, which lies in the same
    // folder.
    QStringList used{QStringLiteral("设备")};
    // The dots at the front are dropped and the slashes become underscores, so a screen's name
    // cannot lead out of the export folder.
    QCOMPARE(ExportImage::screenFileName(QStringLiteral("../x/y"), 1, &used), QStringLiteral("_x_y.png"));
    // A screen without a name is called after the number passed in.
    QCOMPARE(ExportImage::screenFileName(QString(), 2, &used), QStringLiteral("Screen_2.png"));
    QCOMPARE(ExportImage::screenFileName(QStringLiteral("A"), 3, &used), QStringLiteral("A.png"));
    // The second screen with the same name gets a number rather than overwriting the first one's
    // file.
    QCOMPARE(ExportImage::screenFileName(QStringLiteral("A"), 4, &used), QStringLiteral("A (2).png"));
    // Without the seeded entry this screen would take the file of the device picture.
    QCOMPARE(ExportImage::screenFileName(QString::fromUtf8("设备"), 5, &used), QString::fromUtf8("设备 (2).png"));
}

void TestPictureExport::brokenOrHugeLogosAreRefused()
{
    QTemporaryDir dir;
    // A PNG whose header claims 100000 x 100000 pixels, and a file that is no picture.
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // Points at the chunk's type. The width follows 4 bytes later, the height 8 and the checksum
    // 17.
    const int ihdr = png.indexOf("IHDR");
    QByteArray huge = png;
    // 100000 as four bytes with the highest first, the way PNG stores it: 0x000186A0.
    const uchar side[] = {0x00, 0x01, 0x86, 0xA0};
    // The lengths are given explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    huge.replace(ihdr + 4, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(ihdr + 8, 4, reinterpret_cast<const char*>(side), 4);
    // The checksum covers the type and the 13 data bytes, 17 in all. It is made to match the new
    // size, so the header reads as valid and the picture has to be refused for its size, not for a
    // damaged chunk.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(huge.constData() + ihdr), 17));
    const char crcBytes[] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    huge.replace(ihdr + 17, 4, crcBytes, 4);
    const QMap<QString, QByteArray> files{{dir.filePath("huge.png"), huge}, {dir.filePath("broken.png"), "not a picture"}};
    ExportImage dialog;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
        file.close();
        QStringList asked;
        // Collects the texts of the box that appears, then answers 1 to close it.
        const auto previous = ModalSeam::setDialogAnswerer([&asked](QDialog* box) {
            for (const QLabel* label : box->findChildren<QLabel*>())
                asked << label->text();
            return 1;
        });
        ModalSeam::setFileAnswerer([&it](const ModalSeam::FileQuestion&) { return it.key(); });
        dialog.slot_selectLogo();
        ModalSeam::setFileAnswerer({});
        ModalSeam::setDialogAnswerer(previous);
        // A refusal must not be silent: some text has to have been shown.
        QVERIFY2(!asked.join(QString()).isEmpty(), qPrintable(it.key()));
        // The logo stays unchosen: the preview shows its hint.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("logoShowLabel"))->toolTip().isEmpty());
    }
}

void TestPictureExport::painterTeardownKeepsRecords()
{
    auto dev = device("COM1", 0, 1);
    // One array rather than two separate objects: its elements cannot be deleted singly, so a
    // painter that took ownership of the pointers would corrupt the heap here.
    auto* records = new DrawCabinetInfo[2];
    records[1].connectId = 1;
    records[0].device = records[1].device = dev.get();
    CabinetMap map;
    map[dev.get()][0] = {&records[0], &records[1]};
    {
        DrawScreenInfo painter;
        painter.setCabinetMap(map);
        QImage image(300, 300, QImage::Format_ARGB32);
        QPainter p(&image);
        painter.drawScreen(&p, true, 1);
    }
    // Still ours, still whole: the painter freed its maps only.
    QCOMPARE(records[1].connectId, static_cast<unsigned short>(1));
    QCOMPARE(records[0].device, dev.get());
    QCOMPARE(dev->getCommPortName(), QStringLiteral("COM1"));
    // The test is the only owner, so this is the one delete the records get.
    delete[] records;
}

// "Replace" on a full disk: the export says it failed, and the pictures of
// the export before are byte for byte what they were.
void TestPictureExport::replaceOnAFullDiskKeepsThePictures()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    auto dev = device("COM1", 0, 4);
    Screen screen(dev.get(), 2, 2, 128, 128, QStringLiteral("Main"));
    ExportImage dialog;
    dialog.setDeviceList({dev.get()});
    dialog.initDeviceColorTable();
    ModalSeam::setFileAnswerer([&disk](const ModalSeam::FileQuestion&) { return disk.path(); });
    dialog.slot_openFileDialog();
    ModalSeam::setFileAnswerer({});
    dialog.setCabinetList({&screen.record});
    QSignalSpy outcome(&dialog, &ExportImage::exportImageIsSuccess);
    // The first export runs while there is still room and leaves the pictures that the second one
    // must not harm.
    dialog.accept();
    QCOMPARE(outcome.count(), 1);
    QCOMPARE(outcome.at(0).at(1).toBool(), false);
    const QString folder = disk.filePath(QStringLiteral("ScreenExport"));
    const QStringList pictures{folder + QString::fromUtf8("/设备.png"), folder + QStringLiteral("/Main.png")};
    QList<QByteArray> before;
    for (const QString& picture : pictures)
        before << FullDisk::bytesOf(picture);
    // Makes sure there are real files to compare. Two missing files would otherwise count as
    // equal.
    QVERIFY(before.first().size() > 100 && before.last().size() > 100);

    // The answer 1 chooses "replace", the case in which the old pictures are at stake.
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    outcome.clear();
    dialog.setCabinetList({&screen.record});
    // Filled only around the export itself: the room is given back before anything is checked.
    disk.fill();
    dialog.accept();
    disk.release();
    ModalSeam::setDialogAnswerer(previous);
    QVERIFY(outcome.count() >= 1);
    // More than one failure may be reported, but no report may claim success. The first is about
    // the device picture.
    for (const QList<QVariant>& told : qAsConst(outcome))
        QVERIFY2(told.at(1).toBool(), qPrintable(told.at(0).toString()));
    QCOMPARE(outcome.at(0).at(0).toString(), QString::fromUtf8("设备关系表导出失败"));
    for (int i = 0; i < pictures.size(); ++i)
        QCOMPARE(FullDisk::bytesOf(pictures.at(i)), before.at(i));
    // Nothing half-written may be left beside the old pictures.
    QCOMPARE(disk.leftovers(folder), QStringList());
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The include
// after it brings in the meta-object code, needed here because the class is declared in a source
// file and not in a header.
QTEST_MAIN(TestPictureExport)
#include "tst_picture_export.moc"
