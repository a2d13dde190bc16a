// The cabinet items: the error-rate chart's values and top, the layout of the
// configuration items' icon and badge, and what the items paint for the
// records and values the tests give them; hover, double-click and ownership.
#include "CanvasFixture.h"
#include "CabinetBaseItem.h"
#include "ErrorRateCabinetItem.h"
#include "FanCabinetItem.h"
#include "MonitorCardConfigItem.h"
#include "PowerSupplyCabinetItem.h"
#include "ScreenCanvasScene.h"

#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// The item painted alone on transparent, as the scene would paint it.
QImage paintItem(CabinetBaseItem* item, bool selected = false)
{
    // The image has the size of the bounds and the painter starts at its corner, so item
    // coordinates are pixel coordinates in the result, and anything painted outside the bounds is
    // lost.
    const QRectF bounds = item->boundingRect();
    QImage image(int(bounds.width()), int(bounds.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.rect = bounds.toRect();
    option.exposedRect = bounds;
    // Only the style option says "selected" here; the item's own selection state is left as it is.
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    return image;
}

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    // Both edges of the area are included, and the area must lie inside the image. The comparison
    // covers alpha too, so a blended edge pixel does not count as the colour.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    }
    return n;
}

// Rows of the chart area that hold white line pixels.
QList<int> whiteRows(const QImage& image)
{
    // Rows come out from top to bottom, each at most once, so first() is the highest white row and
    // last() the lowest. Ten columns at either side are left out. The result is empty if no pixel
    // has all three channels above 240.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 10; x < image.width() - 10; ++x) {
            if (qRed(image.pixel(x, y)) > 240 && qGreen(image.pixel(x, y)) > 240 && qBlue(image.pixel(x, y)) > 240) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// Checks the items mostly without a view: values and layout are read through getters, and painting
// is judged by pixels of the image that paintItem() returns. The _data slots feed the slot of the
// same name, one run per row. Each test owns its records in a canvasfixture::Screen, and the items
// work on copies of them, so one record can serve several items.
class TestCanvasItems : public QObject
{
    Q_OBJECT
private slots:
    void chartValues_data();
    void chartValues();
    void chartTop_data();
    void chartTop();
    void chartIsDrawnInsideTheCabinet();
    void connectionIndexAboveSixtyFour();
    void configLayout_data();
    void configLayout();
    void configItemsShowTheirCount();
    void offlineAndSelection();
    void hoverAndDoubleClick();
    void widgetsBelongToTheItem();
    void itemKeepsItsOwnRecord();
};

void TestCanvasItems::chartValues_data()
{
    // The expected value is half the count in whole numbers, held within 0 to 127: 255 gives 127,
    // the same as 254.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("100") << 100 << 50;
    QTest::newRow("254") << 254 << 127;
    QTest::newRow("255") << 255 << 127;
    // Above one byte: pinned to the top, not wrapped to the low byte (300 would show as 22).
    QTest::newRow("300") << 300 << 127;
    QTest::newRow("511") << 511 << 127;
    // Plain halving would give -2; counts below zero are held at 0.
    QTest::newRow("negative") << -5 << 0;
}

void TestCanvasItems::chartValues()
{
    QFETCH(int, count);
    QFETCH(int, value);
    QCOMPARE(ErrorRateCabinetItem::chartValue(count), value);
}

void TestCanvasItems::chartTop_data()
{
    // The top is the larger of the threshold and the highest halved count. The threshold is not
    // halved: with counts 10 and 20 the highest value is 10, so a threshold of 90 gives 90. Both
    // are limited to 127, and with neither the top is 0.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("top");
    QTest::newRow("no counts") << QList<int>{} << 0 << 0;
    QTest::newRow("100, 60, threshold 40") << QList<int>{100, 60} << 40 << 50;
    // The same counts in the other order: the maximum must not depend on which count comes first
    // or last.
    QTest::newRow("60, 100, threshold 40") << QList<int>{60, 100} << 40 << 50;
    QTest::newRow("threshold above") << QList<int>{10, 20} << 90 << 90;
    QTest::newRow("threshold 300") << QList<int>{10} << 300 << 127;
    QTest::newRow("count 300") << QList<int>{300, 10} << 0 << 127;
}

void TestCanvasItems::chartTop()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, threshold);
    QFETCH(int, top);
    canvasfixture::Screen screen;
    ErrorRateCabinetItem item(screen.add(0, 0, 128, 128));
    item.setListChartData(counts);
    item.setLineValue(threshold);
    // The top is read after this call has worked through the counts and the threshold. The getters
    // must still return what was set: a count of 300 stays 300 although it is charted as 127.
    item.getChartData();
    QCOMPARE(item.chartTop(), top);
    QCOMPARE(item.getListChartData(), counts);
    QCOMPARE(item.getLineValue(), threshold);
}

void TestCanvasItems::chartIsDrawnInsideTheCabinet()
{
    canvasfixture::Screen screen;
    ErrorRateCabinetItem item(screen.add(0, 0, 128, 128));
    // A dark fill keeps the background well under the 240 that whiteRows() asks for.
    item.setCabinetBackGroundColor(QColor(40, 40, 40));
    // The largest count sits at the top of the chart (y = 128 - 10 - 5 - 103 = 10).
    item.setListChartData({100, 60, 20});
    // The threshold of 10 lies below the highest value, 100 / 2 = 50, so the count line and not
    // the threshold sets the top.
    item.setLineValue(10);
    QList<int> rows = whiteRows(paintItem(&item));
    QVERIFY(!rows.isEmpty());
    // One row of tolerance leaves room for the width and smoothing of the line.
    QVERIFY2(std::abs(rows.first() - 10) <= 1, qPrintable(QString::number(rows.first())));
    // A count beyond one byte and a threshold beyond the chart stay at its top, inside the item.
    item.setListChartData({300, 300});
    // Both counts chart as 127 and the threshold is pinned to 127 as well, so the line runs flat
    // along the top. Bounding the last white row too shows that nothing white is drawn further
    // down.
    item.setLineValue(400);
    rows = whiteRows(paintItem(&item));
    QVERIFY(!rows.isEmpty());
    QVERIFY(rows.first() >= 8 && rows.last() <= 14);
}

void TestCanvasItems::connectionIndexAboveSixtyFour()
{
    canvasfixture::Screen screen;
    // Both records have the 0-based index 6, which is shown as "7". The sizes 64 and 65 lie on
    // either side of the limit above which a plain item writes its index.
    CabinetInScreenModelData* small = screen.add(0, 0, 64, 64, 6);
    CabinetInScreenModelData* large = screen.add(0, 0, 65, 65, 6);
    const QColor fill(40, 40, 40), border(250, 250, 250);
    for (CabinetInScreenModelData* record : {small, large}) {
        // Two items are made from one record, a plain one and a chart, to compare what each paints
        // at the same size.
        CabinetBaseItem plain(record);
        plain.setCabinetBackGroundColor(fill);
        plain.setCabinetBorderColor(border);
        ErrorRateCabinetItem chart(record);
        chart.setCabinetBackGroundColor(fill);
        chart.setCabinetBorderColor(border);
        chart.setListChartData({10, 40});
        // The index text "7" is drawn below (5, 20) in the border colour; the
        // chart's line lies lower.
        const QImage plainImage = paintItem(&plain);
        // The area is 20 x 14 = 280 pixels where the index would stand. If all 280 have the fill
        // colour there is no text; a single differing pixel counts as text.
        const int textPixels = countColour(plainImage, QRect(4, 6, 20, 14), QColor(fill).rgb());
        const bool hasText = textPixels < 20 * 14;
        QCOMPARE(hasText, record == large);
        // The error-rate item shows its chart at 64 x 64 too.
        QVERIFY(whiteRows(paintItem(&chart)).size() > 0);
    }
}

void TestCanvasItems::configLayout_data()
{
    // The centre is the badge's, in item coordinates. With an icon it follows from the icon's
    // size: for 120 x 200 an icon of 48 x 48 has its right edge at (120 + 48) / 2 = 84 and its top
    // at (200 - 48) / 2 = 76.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("fan 120 x 200") << int(CabinetType_Fan) << QSize(120, 200) << true << true << 11 << QPoint(84, 76);
    // The small icon is 24 wide: (80 + 24) / 2 = 52 and (80 - 24) / 2 = 28.
    QTest::newRow("fan 80 x 80") << int(CabinetType_Fan) << QSize(80, 80) << true << false << 7 << QPoint(52, 28);
    // Too small for an icon: the badge moves to the middle of the cabinet and its radius becomes
    // 18.
    QTest::newRow("fan 40 x 40") << int(CabinetType_Fan) << QSize(40, 40) << false << false << 18 << QPoint(20, 20);
    // Too small for a badge as well; radius 0 and centre (0, 0) stand for "none".
    QTest::newRow("fan 10 x 10") << int(CabinetType_Fan) << QSize(10, 10) << false << false << 0 << QPoint(0, 0);
    QTest::newRow("power 104 x 104") << int(CabinetType_PowerSupply) << QSize(104, 104) << true << true << 11
                                     << QPoint(76, 28);
    // At 103 the item still takes the small icon, while 104 in the row above takes the large one.
    // The odd size also shows the rounding: (103 - 24) / 2 gives 39, and 39 + 24 = 63.
    QTest::newRow("monitor card 103 x 103") << int(CabinetType_MonitorCard) << QSize(103, 103) << true << false
                                            << 7 << QPoint(63, 39);
}

void TestCanvasItems::configLayout()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(bool, icon);
    QFETCH(bool, large);
    QFETCH(int, radius);
    QFETCH(QPoint, centre);
    ScreenCanvasScene scene;
    canvasfixture::Screen screen;
    screen.add(0, 0, size.width(), size.height());
    // The cast to ConfigCabinetItem relies on the rows naming only fan, power supply and monitor
    // card. A plain or error-rate kind must not be added to them.
    auto* item = static_cast<ConfigCabinetItem*>(scene.addCabinet(screen.records[0].get(),
                                                                  static_cast<enum_CabinetType>(kind)));
    QVERIFY(item);
    QCOMPARE(item->hasIcon(), icon);
    QCOMPARE(item->usesLargeIcon(), large);
    QCOMPARE(item->badgeRadius(), radius);
    QCOMPARE(item->badgeCentre(), centre);
    if (icon) {
        // Icon centred in the cabinet, badge on its top-right corner.
        QCOMPARE(item->iconRect().center().x(), size.width() / 2 - 1 + (item->iconRect().width() % 2 ? 1 : 0));
        // QRect::right() is left + width - 1, so the 1 is added to reach the real edge.
        QCOMPARE(centre, QPoint(item->iconRect().right() + 1, item->iconRect().top()));
    }
    // The count is centred on the badge (or at the corner without one).
    const QRect text = item->countRect();
    // The centre of an integer rectangle is rounded, so the text may be one pixel off the badge's
    // centre. Without a badge the text rectangle starts at the item's corner.
    if (radius > 0)
        QVERIFY(std::abs(text.center().x() - centre.x()) <= 1 && std::abs(text.center().y() - centre.y()) <= 1);
    else
        QCOMPARE(text.topLeft(), QPoint(0, 0));
}

void TestCanvasItems::configItemsShowTheirCount()
{
    canvasfixture::Screen screen;
    FanCabinetItem fan(screen.add(0, 0, 128, 128));
    fan.setCabinetBackGroundColor(QColor(40, 40, 40));
    // A new fan item counts 1 and is drawn as configured without any setter being called.
    QCOMPARE(fan.number(), 1);
    const QRgb badge = QColor(249, 64, 64).rgb();
    const QImage one = paintItem(&fan);
    // A badge of radius 11, as the large layout has it, covers about 380 pixels. The limit of 100
    // leaves room for the digits and the smoothed edge.
    QVERIFY(countColour(one, QRect(0, 0, 128, 128), badge) > 100);
    // A wider count widens its text, still centred on the badge.
    const int oneWidth = fan.countRect().width();
    // countRect() must follow the new number at once, before the item is painted again.
    fan.setNumber(12);
    QCOMPARE(fan.number(), 12);
    QVERIFY(fan.countRect().width() > oneWidth);
    QVERIFY(std::abs(fan.countRect().center().x() - fan.badgeCentre().x()) <= 1);
    const QImage twelve = paintItem(&fan);
    QVERIFY(twelve != one);
    // Not configured: neither icon nor badge.
    fan.setIsConfigFan(false);
    // Not one badge pixel may be left, while the item itself is still painted.
    QCOMPARE(countColour(paintItem(&fan), QRect(0, 0, 128, 128), badge), 0);
    PowerSupplyCabinetItem power(screen.add(0, 0, 128, 128));
    power.setIsConfigPowerSupply(false);
    QVERIFY(!power.isConfigured());
    MonitorCardConfigItem card(screen.add(0, 0, 128, 128));
    card.setIsConfigMonitorCard(true);
    QVERIFY(card.isConfigured());
}

void TestCanvasItems::offlineAndSelection()
{
    canvasfixture::Screen screen;
    // A side of 90 divides evenly into thirds, so the middle ninth is exactly the square from 30
    // to 59.
    CabinetInScreenModelData* record = screen.add(0, 0, 90, 90);
    CabinetBaseItem plain(record);
    plain.setCabinetBackGroundColor(QColor(40, 40, 40));
    plain.setCabinetSelectColor(QColor(0, 0, 200));
    // Selected, but not marked for it: the normal fill.
    QCOMPARE(paintItem(&plain, true).pixel(45, 5), QColor(40, 40, 40).rgb());
    // The select colour needs both conditions: the item marked by setIsSelect() and the style
    // option's selected state. The next two lines show that the mark alone keeps the normal fill.
    plain.setIsSelect(true);
    QCOMPARE(paintItem(&plain, true).pixel(45, 5), QColor(0, 0, 200).rgb());
    QCOMPARE(paintItem(&plain, false).pixel(45, 5), QColor(40, 40, 40).rgb());
    // Offline: the offline colour with the icon in the middle ninth.
    plain.setCabinetOfflineBorderColor(QColor(90, 20, 20));
    plain.setIsDrawOffline(true);
    const QImage offline = paintItem(&plain);
    // This point lies outside the middle ninth, so it shows the bare offline colour. In the middle
    // at least one pixel must differ from it, which is the icon.
    QCOMPARE(offline.pixel(10, 80), QColor(90, 20, 20).rgb());
    QVERIFY(countColour(offline, QRect(30, 30, 30, 30), QColor(90, 20, 20).rgb()) < 30 * 30);

    // A selected configuration item is tinted light blue.
    ScreenCanvasScene scene;
    // The item comes from a scene here, since addCabinet() makes it selectable; Qt ignores
    // setSelected() on an item without that flag.
    auto* fan = scene.addCabinet(record, CabinetType_Fan);
    fan->setCabinetBackGroundColor(QColor(40, 40, 40));
    // The point lies in the lower left, away from the centred icon and its badge. Only a rise in
    // blue is checked and not the exact tint.
    const QRgb before = paintItem(fan).pixel(5, 80);
    fan->setSelected(true);
    const QRgb tinted = paintItem(fan, true).pixel(5, 80);
    QVERIFY(tinted != before);
    QVERIFY(qBlue(tinted) > qBlue(before));
}

void TestCanvasItems::hoverAndDoubleClick()
{
    ScreenCanvasScene scene;
    // The cabinet covers 200 to 301 across and 300 to 401 down. The odd side of 101 makes the
    // rounding of its centre visible.
    const canvasfixture::Screen screen = canvasfixture::grid(1, 1, 101, 200, 300);
    scene.addCabinets(screen.list(), CabinetType_Base);
    CabinetBaseItem* item = scene.cabinetItems().first();
    QSignalSpy enter(item, &CabinetBaseItem::signal_itemHoverEnter);
    QSignalSpy leave(item, &CabinetBaseItem::signal_itemHoverLeave);
    QSignalSpy doubleClick(item, &CabinetBaseItem::signal_itemDoubleClick);
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    // Events go straight to the scene, which looks up the item by scene position; no view is
    // needed.
    hover.setScenePos(QPointF(210, 310));
    QCoreApplication::sendEvent(&scene, &hover);
    QGraphicsSceneHoverEvent move(QEvent::GraphicsSceneHoverMove);
    move.setScenePos(QPointF(220, 320));
    QCoreApplication::sendEvent(&scene, &move);
    // Moving on within the same item must not report a second entry.
    QCOMPARE(enter.count(), 1);
    // The centre in integer halves.
    QCOMPARE(enter.at(0).at(0).toPointF(), QPointF(250, 350));
    QGraphicsSceneHoverEvent away(QEvent::GraphicsSceneHoverMove);
    // A position outside the cabinet makes the scene send the leave event to the item hovered
    // before.
    away.setScenePos(QPointF(10, 10));
    QCoreApplication::sendEvent(&scene, &away);
    QCOMPARE(leave.count(), 1);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMouseDoubleClick);
    press.setScenePos(QPointF(220, 320));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &press);
    QCOMPARE(doubleClick.count(), 1);
}

void TestCanvasItems::widgetsBelongToTheItem()
{
    canvasfixture::Screen screen;
    QPointer<QWidget> detail = new QWidget;
    QPointer<QWidget> chart = new QWidget;
    QPointer<QWidget> parent = new QWidget;
    QPointer<QWidget> adopted = new QWidget(parent);
    {
        ErrorRateCabinetItem item(screen.add(0, 0, 100, 100));
        // setWidget() of the error-rate item hides the one of the base class and fills a slot of
        // its own. The cast reaches the base slot, so one item holds two widgets.
        static_cast<CabinetBaseItem&>(item).setWidget(detail);
        item.setWidget(chart);
        QCOMPARE(static_cast<CabinetBaseItem&>(item).getWidget(), detail.data());
        QCOMPARE(item.getWidget(), chart.data());
        CabinetBaseItem other(screen.records[0].get());
        // This widget has a Qt parent as well as the item.
        other.setWidget(adopted);
    }
    // The widgets are gone as soon as the items are, with no event loop run in between. The parent
    // of the adopted widget is not touched.
    QVERIFY(detail.isNull() && chart.isNull() && adopted.isNull());
    QVERIFY(!parent.isNull());
    delete parent;
    // A widget its host already deleted is not deleted again.
    QPointer<QWidget> gone = new QWidget;
    {
        CabinetBaseItem item(screen.records[0].get());
        item.setWidget(gone);
        // The item still holds the widget at this point; its destructor, at the end of the block,
        // has to notice that the widget is gone.
        delete gone.data();
    }
    QVERIFY(gone.isNull());
}

// The class declaration is enough for main, so a slot body may still follow. The moc include at
// the end of the file is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCanvasItems)
// The item's record is a copy: what the caller changes afterwards, values
// read through the item's copy included, stays out of the item, whether the
// caller's values had been read before the copy or not.
void TestCanvasItems::itemKeepsItsOwnRecord()
{
    canvasfixture::Screen screen;
    CabinetInScreenModelData* fresh = screen.add(0, 0, 100, 100);
    CabinetInScreenModelData* read = screen.add(100, 0, 100, 100);
    // This record's nested models are used before the copy, while those of "fresh" are first
    // touched after its item exists.
    read->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(41.5);
    ErrorRateCabinetItem freshItem(fresh);
    ErrorRateCabinetItem readItem(read);
    // Every change here comes after the copies were made, at the top level and in two nested
    // models.
    for (CabinetInScreenModelData* record : {fresh, read}) {
        record->setWidth(50);
        record->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(99.0);
        record->getMonitorDataModel()->hubMonitorData()->setIsOnline(true);
    }
    const auto temperature = [](CabinetBaseItem& item) {
        return item.getCabinetInfo()->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()
            ->getDTempearature();
    };
    // The item of "fresh" keeps the untouched 0, and the other one the 41.5 from before the copy;
    // neither may show 99.
    QCOMPARE(temperature(freshItem), 0.0);
    QCOMPARE(temperature(readItem), 41.5);
    for (CabinetBaseItem* item : {static_cast<CabinetBaseItem*>(&freshItem), static_cast<CabinetBaseItem*>(&readItem)}) {
        QCOMPARE(item->boundingRect().width(), 100.0);
        QVERIFY(!item->getCabinetInfo()->getMonitorDataModel()->hubMonitorData()->getIsOnline());
        // Different nested models are required, not just equal values: with a shared one, a write
        // on either side would show on the other.
        QVERIFY(item->getCabinetInfo()->getMonitorDataModel() != fresh->getMonitorDataModel());
        QVERIFY(item->getCabinetInfo()->getMonitorDataModel() != read->getMonitorDataModel());
    }
    // And the other way round: the item's copy changes nothing of the caller's.
    readItem.getCabinetInfo()->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(7.0);
    // Still the caller's 99, not the 7 just written through the item.
    QCOMPARE(read->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 99.0);
}

#include "tst_screencanvas_items.moc"
