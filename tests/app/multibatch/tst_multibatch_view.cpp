// The multi-batch screen page's parts: zoom levels, zoom to fit, the cell
// grid and area coverage as plain arithmetic; the cabinet and cell items as
// painted pixels; the scene's right-click rules.

#include "LampPanelInfo.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchViewMath.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<CabinetInfo> cabinet(int x, int y, int w, int h, int card = 0, int deviceId = 0)
{
    auto c = std::make_unique<CabinetInfo>(nullptr);
    DeviceBaseInfo device(0x0101, QStringLiteral("net/10.0.0.5,2"), static_cast<signed char>(deviceId), true, 4);
    c->setDeviceinfo(&device);
    c->setUnPortID(0);
    c->setUnConnectID(static_cast<unsigned short>(card));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

QImage render(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

} // namespace

class TestMultiBatchView : public QObject
{
    Q_OBJECT

private slots:
    void zoomLimits();
    void zoomToFit_data();
    void zoomToFit();
    void cellGrid_data();
    void cellGrid();
    void coverageIsAUnion_data();
    void coverageIsAUnion();
    void itemPixels();
    void itemTexts_data();
    void itemTexts();
    void rotation();
    void rightClickRules();
    void sceneOwnsItsItems();
};

void TestMultiBatchView::zoomLimits()
{
    using namespace MultiBatchViewMath;
    double level = 1;
    for (int i = 0; i < 40; ++i)
        level = zoomInLevel(level);
    QCOMPARE(level, 81.0);
    QVERIFY(!canZoomIn(level));
    QVERIFY(qAbs(scaleOf(level) - 5.05) < 0.01);
    QCOMPARE(zoomInLevel(level), 81.0);
    level = 1;
    for (int i = 0; i < 31; ++i)
        level = zoomOutLevel(level);
    QCOMPARE(level, -61.0);
    QVERIFY(!canZoomOut(level));
    QVERIFY(qAbs(scaleOf(level) - 0.295) < 0.001);
    QCOMPARE(zoomOutLevel(level), -61.0);
    QVERIFY(canZoomIn(80) && !canZoomIn(80.5) && canZoomOut(-59) && !canZoomOut(-60));
}

void TestMultiBatchView::zoomToFit_data()
{
    QTest::addColumn<QList<QRectF>>("items");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("fitted");
    QTest::addColumn<double>("scale");
    const double step = std::exp(-0.04);
    QTest::newRow("empty scene") << QList<QRectF>{} << QRectF(0, 0, 0, 0) << 3.0 << 0.6 * step;
    QTest::newRow("item at origin") << QList<QRectF>{QRectF(0, 0, 100, 50)} << QRectF(0, 0, 300, 250) << 1.5 << 1.5 * step;
    QTest::newRow("reaching the far edge")
        << QList<QRectF>{QRectF(29900, 100, 50, 50), QRectF(500, 400, 10, 10)} << QRectF(300, 0, 29700, 610) << 0.01
        << 0.4 * step;
    QTest::newRow("mirrored view") << QList<QRectF>{QRectF(1000, 1000, 10, 10)} << QRectF(800, 800, 410, 410) << -0.9
                                   << 0.9 * step;
}

void TestMultiBatchView::zoomToFit()
{
    QFETCH(QList<QRectF>, items);
    QFETCH(QRectF, rect);
    QFETCH(double, fitted);
    QFETCH(double, scale);
    const QRectF got = MultiBatchViewMath::fitRect(items);
    QCOMPARE(got, rect);
    QVERIFY(qAbs(MultiBatchViewMath::scaleOf(MultiBatchViewMath::fitLevel(got, fitted)) - scale) < 1e-9);
    if (items.isEmpty())
        QVERIFY(qAbs(scale - 0.576) < 0.001);
}

void TestMultiBatchView::cellGrid_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("cabinet");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("last");
    QTest::newRow("remainders") << QSize(16, 16) << QSize(100, 70) << 35 << QRect(50, 50, 16, 16) << QRect(146, 114, 4, 6);
    QTest::newRow("exact") << QSize(16, 16) << QSize(128, 128) << 64 << QRect(50, 50, 16, 16) << QRect(162, 162, 16, 16);
    QTest::newRow("area as big as the cabinet") << QSize(128, 64) << QSize(128, 64) << 1 << QRect(50, 50, 128, 64)
                                                << QRect(50, 50, 128, 64);
    // A size of 0 read from a file would divide by zero: it counts as 1.
    QTest::newRow("zero area size") << QSize(0, 0) << QSize(3, 2) << 6 << QRect(50, 50, 1, 1) << QRect(52, 51, 1, 1);
    QTest::newRow("empty cabinet") << QSize(16, 16) << QSize(0, 0) << 0 << QRect() << QRect();
}

void TestMultiBatchView::cellGrid()
{
    QFETCH(QSize, area);
    QFETCH(QSize, cabinet);
    QFETCH(int, count);
    QFETCH(QRect, first);
    QFETCH(QRect, last);
    const QList<QRect> cells =
        MultiBatchViewMath::cellRects(area.width(), area.height(), cabinet.width(), cabinet.height());
    QCOMPARE(cells.size(), count);
    if (count) {
        QCOMPARE(cells.first(), first);
        QCOMPARE(cells.last(), last);
        int pixels = 0;
        for (const QRect& c : cells)
            pixels += c.width() * c.height();
        QCOMPARE(pixels, cabinet.width() * cabinet.height());
    }
}

void TestMultiBatchView::coverageIsAUnion_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole card") << QList<QRect>{QRect(0, 0, 64, 32)} << true;
    QTest::newRow("two halves") << QList<QRect>{QRect(0, 0, 32, 32), QRect(32, 0, 32, 32)} << true;
    // The areas add up to the card's pixels, but one corner is left.
    QTest::newRow("overlap counted once")
        << QList<QRect>{QRect(0, 0, 48, 32), QRect(16, 0, 32, 32), QRect(0, 0, 16, 16)} << false;
    QTest::newRow("outside the card does not count") << QList<QRect>{QRect(0, 0, 32, 32), QRect(64, 0, 32, 32)}
                                                     << false;
    QTest::newRow("nothing") << QList<QRect>{} << false;
}

void TestMultiBatchView::coverageIsAUnion()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(bool, whole);
    QCOMPARE(MultiBatchViewMath::coversWhole(rects, 64, 32), whole);
}

void TestMultiBatchView::itemPixels()
{
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, 400, 200);
    auto a = cabinet(0, 0, 100, 100);
    auto b = cabinet(200, 0, 100, 100, 1);
    scene.setCabinetItems({a.get(), b.get()});
    QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->type(), 65556);
    items[0]->setStateRects(1, {QRect(10, 10, 40, 40)});
    items[0]->setStateRects(6, {QRect(30, 30, 40, 40)});
    items[0]->setStateRects(7, {QRect(0, 0, 100, 100)});
    items[1]->setStateRects(2, {QRect(0, 0, 100, 100)});
    items[1]->setSelected(true);
    const QImage image = render(scene, scene.sceneRect());
    QCOMPARE(QColor(image.pixel(5, 80)), MultiBatchGraphicsItem::stateColor(0));
    QCOMPARE(QColor(image.pixel(15, 15)), MultiBatchGraphicsItem::stateColor(1));
    QCOMPARE(QColor(image.pixel(40, 40)), MultiBatchGraphicsItem::stateColor(6));
    QCOMPARE(QColor(image.pixel(65, 65)), MultiBatchGraphicsItem::stateColor(6));
    QCOMPARE(QColor(image.pixel(0, 50)), MultiBatchGraphicsItem::borderColor());
    // A selected item is wholly the selection colour.
    QCOMPARE(QColor(image.pixel(250, 50)), MultiBatchGraphicsItem::selectedColor());
    QCOMPARE(QColor(image.pixel(205, 95)), MultiBatchGraphicsItem::selectedColor());

    // A cell takes its one state.
    MultiBatchGraphicsScene detail;
    detail.setSceneRect(0, 0, 100, 100);
    LampPanelInfo cell;
    cell.setX(50);
    cell.setY(50);
    detail.setCellItems({&cell}, a.get());
    detail.batchItems().first()->setCellState(2, {QRect(0, 0, 16, 16)});
    QCOMPARE(QColor(render(detail, detail.sceneRect()).pixel(58, 58)), MultiBatchGraphicsItem::stateColor(2));
}

void TestMultiBatchView::itemTexts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("texts");
    QTest::newRow("64 x 200") << QSize(64, 200) << 0 << 0 << false;
    QTest::newRow("65 x 65") << QSize(65, 65) << 0 << 0 << true;
    QTest::newRow("not connected") << QSize(128, 128) << 0xFFFF << 0 << false;
    QTest::newRow("no device") << QSize(128, 128) << 0 << 0xFF << false;
}

void TestMultiBatchView::itemTexts()
{
    QFETCH(QSize, size);
    QFETCH(int, card);
    QFETCH(int, device);
    QFETCH(bool, texts);
    auto c = cabinet(0, 0, size.width(), size.height(), card, device);
    QCOMPARE(MultiBatchGraphicsItem::showsTexts(*c), texts);
    // Texts are drawn in the border colour on the base colour: count such pixels away from the outline.
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, size.width(), size.height());
    scene.setCabinetItems({c.get()});
    const QImage image = render(scene, scene.sceneRect());
    int dark = 0;
    for (int y = 2; y < size.height() - 2; ++y)
        for (int x = 2; x < size.width() - 2; ++x)
            if (QColor(image.pixel(x, y)) != MultiBatchGraphicsItem::stateColor(0))
                ++dark;
    QCOMPARE(dark > 0, texts);
}

void TestMultiBatchView::rotation()
{
    MultiBatchGraphicsScene scene;
    auto turned = cabinet(100, 100, 100, 50);
    turned->setRotationAngle(90);
    turned->setRotationCenter(QPointF(150, 125));
    auto barely = cabinet(300, 100, 100, 50);
    barely->setRotationAngle(0.0000005f);
    barely->setRotationCenter(QPointF(350, 125));
    scene.setCabinetItems({turned.get(), barely.get()});
    const QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    QCOMPARE(items[0]->rotation(), 90.0);
    const QRectF bounds = items[0]->sceneBoundingRect();
    QVERIFY(qAbs(bounds.left() - 125) < 1e-6 && qAbs(bounds.top() - 75) < 1e-6);
    QCOMPARE(bounds.size(), QSizeF(50, 100));
    QCOMPARE(items[1]->rotation(), 0.0);
}

void TestMultiBatchView::rightClickRules()
{
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, 1000, 200);
    auto a = cabinet(0, 0, 100, 100);
    auto b = cabinet(200, 0, 100, 100, 1);
    auto c = cabinet(400, 0, 100, 100, 2);
    scene.setCabinetItems({a.get(), b.get(), c.get()});
    const QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    int menus = 0;
    MultiBatchGraphicsScene::setMenuRunner([&](QMenu* menu, const QPoint&) {
        QCOMPARE(menu->actions().size(), 4);
        ++menus;
    });
    QList<int> selectedAtSignal;
    connect(&scene, &MultiBatchGraphicsScene::signal_itemSelected,
            [&] { selectedAtSignal << scene.selectedItems().size(); });
    auto rightClick = [&](const QPointF& at) {
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        QCoreApplication::sendEvent(&scene, &event);
    };
    // Unselected item with two others selected: it joins, the signal sees three, then the others go.
    items[0]->setSelected(true);
    items[1]->setSelected(true);
    rightClick(QPointF(450, 50));
    QCOMPARE(selectedAtSignal, QList<int>{3});
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{items[2]});
    QCOMPARE(menus, 1);
    // An already selected item keeps the whole selection.
    items[0]->setSelected(true);
    rightClick(QPointF(450, 50));
    QCOMPARE(selectedAtSignal.last(), 2);
    QCOMPARE(scene.selectedItems().size(), 2);
    // Empty ground: all deselected, no signal, the menu still shown.
    selectedAtSignal.clear();
    rightClick(QPointF(150, 150));
    QVERIFY(selectedAtSignal.isEmpty());
    QVERIFY(scene.selectedItems().isEmpty());
    QCOMPARE(menus, 3);
    // The actions start disabled and follow the page.
    QVERIFY(!scene.areaActions().first()->isEnabled());
    scene.setAddToSampleAreaActionEnabled(true);
    QVERIFY(scene.areaActions().first()->isEnabled());
    QSignalSpy add(&scene, &MultiBatchGraphicsScene::signal_addToSampleAreaAction);
    scene.areaActions().first()->trigger();
    QCOMPARE(add.count(), 1);
    scene.selectAllItems();
    QCOMPARE(scene.selectedItems().size(), 3);
    MultiBatchGraphicsScene::setMenuRunner({});
}

void TestMultiBatchView::sceneOwnsItsItems()
{
    auto a = cabinet(0, 0, 10, 10);
    QPointer<MultiBatchGraphicsItem> item;
    {
        MultiBatchGraphicsScene scene;
        scene.setCabinetItems({a.get(), nullptr});
        QCOMPARE(scene.createdItems().size(), 1);
        item = scene.batchItems().first();
        QSignalSpy doubled(&scene, &MultiBatchGraphicsScene::signal_itemDoubleClick);
        emit item->signal_itemDoubleClick(item, a.get());
        QCOMPARE(doubled.count(), 1);
        scene.setCabinetItems({a.get()});
        QVERIFY(!item);
        item = scene.batchItems().first();
    }
    QVERIFY(!item);
}

QTEST_MAIN(TestMultiBatchView)
#include "tst_multibatch_view.moc"
