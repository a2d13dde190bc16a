// The canvas scene: which item each kind of cabinet becomes, replacing the
// items, rotation about the record's centre, and the shared pictures.
#include "CanvasArt.h"
#include "CanvasFixture.h"
#include "CabinetBaseItem.h"
#include "ErrorRateCabinetItem.h"
#include "FanCabinetItem.h"
#include "MonitorCardConfigItem.h"
#include "PowerSupplyCabinetItem.h"
#include "ScreenCanvasScene.h"

#include <QApplication>
#include <QPointer>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

// Checks what the scene makes of records, without any view. Records go in through addCabinet() or
// addCabinets(), and the resulting items are read back through cabinetItems() and Qt's own
// items(). The tests cover the item type per kind, position and rotation, the removal of earlier
// items, and the images that items share through CanvasArt. Coordinates after a rotation are
// compared within 1e-9 because sine and cosine are not exact.
class TestCanvasScene : public QObject
{
    Q_OBJECT
private slots:
    void creationTable_data();
    void creationTable();
    void nothingForNullOrUnknown();
    void addCabinetsReplacesTheItems();
    void rotation_data();
    void rotation();
    void positionAfterRotation();
    void itemsSharePictures();
    void background();
};

void TestCanvasScene::creationTable_data()
{
    // The types are written as numbers, so a changed constant fails here. They start at
    // QGraphicsItem::UserType + 10 = 65546, and their order is not that of the rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("plain") << int(CabinetType_Base) << 65546;
    QTest::newRow("error rate") << int(CabinetType_ErrorRate) << 65547;
    QTest::newRow("monitor card") << int(CabinetType_MonitorCard) << 65550;
    QTest::newRow("fan") << int(CabinetType_Fan) << 65548;
    QTest::newRow("power supply") << int(CabinetType_PowerSupply) << 65549;
}

void TestCanvasScene::creationTable()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    ScreenCanvasScene scene;
    const canvasfixture::Screen screen = canvasfixture::grid(3, 2, 100, 10, 20);
    scene.addCabinets(screen.list(), static_cast<enum_CabinetType>(kind));
    // Six by Qt's count as well as by the scene's own list, so no helper items are added next to
    // the cabinets.
    QCOMPARE(scene.items().size(), 6);
    QCOMPARE(scene.cabinetItems().size(), 6);
    for (int i = 0; i < 6; ++i) {
        // The list keeps the order of the records, so index i is the same cabinet in both.
        CabinetBaseItem* item = scene.cabinetItems().at(i);
        QCOMPARE(item->type(), type);
        QCOMPARE(item->pos(), QPointF(screen.records[i]->getXPos(), screen.records[i]->getYPos()));
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 100, 100));
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        // The item keeps a copy of its own, not the model's record.
        QVERIFY(item->getCabinetInfo() != screen.records[i].get());
        QCOMPARE(item->getCabinetInfo()->getConnnectID(), screen.records[i]->getConnnectID());
    }
    // qgraphicsitem_cast compares type() for equality. The other kinds derive from CabinetBaseItem
    // and still give null here, so such a cast does not find them.
    QCOMPARE(qgraphicsitem_cast<CabinetBaseItem*>(scene.cabinetItems().first()) != nullptr, type == 65546);
}

void TestCanvasScene::nothingForNullOrUnknown()
{
    ScreenCanvasScene scene;
    canvasfixture::Screen screen = canvasfixture::grid(1, 1, 100);
    QVERIFY(!scene.addCabinet(nullptr, CabinetType_Fan));
    // No kind has the value 7: the scene returns null and adds nothing.
    QVERIFY(!scene.addCabinet(screen.records[0].get(), static_cast<enum_CabinetType>(7)));
    QVERIFY(scene.items().isEmpty());
    QList<CabinetInScreenModelData*> withNull = screen.list();
    // A null entry at the front is skipped and the record after it still gets its item.
    withNull.prepend(nullptr);
    scene.addCabinets(withNull, CabinetType_Base);
    QCOMPARE(scene.items().size(), 1);
}

void TestCanvasScene::addCabinetsReplacesTheItems()
{
    ScreenCanvasScene scene;
    const canvasfixture::Screen screen = canvasfixture::grid(4, 1, 100);
    scene.addCabinets(screen.list(), CabinetType_ErrorRate);
    // QPointer turns null when the object is deleted, which makes the removal visible without
    // touching a dead item.
    QPointer<CabinetBaseItem> first = scene.cabinetItems().first();
    QPointer<QWidget> detail = new QWidget;
    first->setWidget(detail);
    // A second call replaces instead of adding: 2 items remain, not 4 + 2.
    scene.addCabinets(screen.list().mid(0, 2), CabinetType_Fan);
    // The earlier items and the widgets they held are gone.
    QVERIFY(first.isNull());
    QVERIFY(detail.isNull());
    QCOMPARE(scene.items().size(), 2);
    QCOMPARE(scene.items().first()->type(), int(FanCabinetItem::Type));
    scene.destroyItemsInScene();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(scene.cabinetItems().isEmpty());
}

void TestCanvasScene::rotation_data()
{
    // The angle is in degrees. The expected point is where the item's own corner (0, 0) ends up in
    // the scene.
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("topLeft");
    QTest::newRow("below the threshold") << 0.0000005 << QPointF(50, 50);
    // About scene point (100, 100): the corner (50, 50) goes to (150, 50).
    QTest::newRow("quarter turn") << 90.0 << QPointF(150, 50);
}

void TestCanvasScene::rotation()
{
    QFETCH(double, angle);
    QFETCH(QPointF, topLeft);
    ScreenCanvasScene scene;
    canvasfixture::Screen screen;
    // The rotation centre (100, 100) lies outside the item, which covers only 50 to 90 across and
    // 50 to 70 down.
    CabinetInScreenModelData* record = screen.add(50, 50, 40, 20);
    record->setRotationAngle(angle);
    record->setRotationCenterX(100);
    record->setRotationCenterY(100);
    CabinetBaseItem* item = scene.addCabinet(record, CabinetType_Base);
    const QPointF corner = item->mapToScene(QPointF(0, 0));
    QVERIFY(QLineF(corner, topLeft).length() < 1e-9);
    // Tells the two rows apart. An angle below the threshold leaves the rotation at exactly 0 and
    // is not applied as a tiny turn.
    if (angle < 1) {
        QCOMPARE(item->rotation(), 0.0);
    } else {
        QCOMPARE(item->rotation(), 90.0);
        // The origin is in item coordinates: 100 - 50 = 50 on both axes.
        QCOMPARE(item->transformOriginPoint(), QPointF(50, 50));
        // The rotation centre stays where it was.
        QVERIFY(QLineF(item->mapToScene(item->transformOriginPoint()), QPointF(100, 100)).length() < 1e-9);
    }
}

void TestCanvasScene::positionAfterRotation()
{
    // This function takes radians, unlike the record's angle. The offset (-50, -50) turns to (50,
    // -50) with y pointing down, which gives (150, 50).
    const QPointF p = ScreenCanvasScene::calculatePositionAfterRotation(QPointF(50, 50), QPointF(100, 100), M_PI / 2);
    QVERIFY(QLineF(p, QPointF(150, 50)).length() < 1e-9);
}

void TestCanvasScene::itemsSharePictures()
{
    ScreenCanvasScene scene;
    // A cabinet of 120 is large enough for the large icon, so the @2x image is the one compared
    // with iconRect() below.
    const canvasfixture::Screen screen = canvasfixture::grid(2, 1, 120);
    scene.addCabinets(screen.list(), CabinetType_Fan);
    auto* a = static_cast<FanCabinetItem*>(scene.cabinetItems().at(0));
    auto* b = static_cast<FanCabinetItem*>(scene.cabinetItems().at(1));
    QVERIFY(a->hasIcon());
    // One image for both items, and one offline renderer for the process.
    const QImage shared = CanvasArt::image(QStringLiteral(":/resource/image/main/icon_fan_jiankongpeizhi@2x.png"));
    QVERIFY(!shared.isNull());
    // Equal addresses mean one pixel buffer. constBits() must be used for this, since bits() would
    // detach the image and give a copy.
    QCOMPARE(CanvasArt::image(QStringLiteral(":/resource/image/main/icon_fan_jiankongpeizhi@2x.png")).constBits(),
             shared.constBits());
    QCOMPARE(CanvasArt::offlineIcon(), CanvasArt::offlineIcon());
    QVERIFY(CanvasArt::offlineIcon()->isValid());
    // The icon is laid out at the image's own pixel size, without scaling.
    QCOMPARE(a->iconRect().size(), shared.size());
    QCOMPARE(b->iconRect().size(), shared.size());
    // Every image the items name exists.
    for (const char* name : {"fan", "power", "PCB"}) {
        for (const char* suffix : {"", "@2x"}) {
            // Giving both arguments in one arg() call fills them in a single pass. The empty
            // suffix names the small image.
            const QString path = QStringLiteral(":/resource/image/main/icon_%1_jiankongpeizhi%2.png")
                                     .arg(QLatin1String(name), QLatin1String(suffix));
            QVERIFY2(!CanvasArt::image(path).isNull(), qPrintable(path));
        }
    }
}

void TestCanvasScene::background()
{
    ScreenCanvasScene scene;
    QCOMPARE(scene.backgroundBrush().color(), QColor(120, 119, 119));
    // Without an index the scene keeps no tree of item positions, and a lookup goes through the
    // items in turn.
    QCOMPARE(scene.itemIndexMethod(), QGraphicsScene::NoIndex);
    scene.setSceneBackgroundColor(QColor(10, 20, 30));
    QCOMPARE(scene.backgroundBrush(), QBrush(QColor(10, 20, 30), Qt::SolidPattern));
    QCOMPARE(scene.scale(), 1.0);
}

QTEST_MAIN(TestCanvasScene)
#include "tst_screencanvas_scene.moc"
