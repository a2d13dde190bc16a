// The editor's share of CommonFunction: rectangles of cabinet items, copies
// of the cabinets each device frame holds across the screens' views, and the
// screens and zones of every device.
#include "EditorTestSupport.h"

#include "DeviceControl.h"
#include "EditorCommonFunction.h"
#include "SceneView.h"
#include "ScreenInfoInDevice.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace editortest;

namespace {

// Expected rectangles follow from this size: two cells side by side from (300, 200) cover 200 by
// 100.
const QSize Cell(100, 100);

// QList<CabinetControl*> does not convert to QList<QGraphicsItem*>, so the range constructor
// upcasts each pointer in turn.
QList<QGraphicsItem*> itemsOf(const QList<CabinetControl*>& cabinets)
{
    return QList<QGraphicsItem*>(cabinets.begin(), cabinets.end());
}

// Each view gets a random uuid of its own, which lets the screen and zone tests tell which screen
// an entry came from.
std::unique_ptr<SceneView> makeView(quint8 index)
{
    auto view = std::make_unique<SceneView>(index, QString(), 0);
    view->getScreenScene()->setMaxCabinetNum(2500);
    view->getScreenScene()->setUuid(QUuid::createUuid());
    return view;
}

// Owns a list of copies together with the records in it. A failing QCOMPARE or QVERIFY returns
// from the test at once, and the destructor still frees both. Give each list to one holder only,
// and never a null one, since the destructor dereferences it.
struct CopyList
{
    explicit CopyList(QList<CabinetInfo*>* list) : copies(list) {}
    ~CopyList()
    {
        qDeleteAll(*copies);
        delete copies;
    }
    QList<CabinetInfo*>* copies;
};

// Frees the lists and their records but not the keys, which may be addresses of a test's local
// variables. Use it only on maps that hold copies; records still owned by a scene must not go
// through here.
void freeMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>& map)
{
    for (QList<CabinetInfo*>* list : qAsConst(map)) {
        qDeleteAll(*list);
        delete list;
    }
    map.clear();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, apart from initTestCase, init,
// cleanup and the _data function, which it calls around them.
class TestEditorCommonFunction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemRectanglesSkipOtherItems();
    void itemRectanglesOfATurnedCabinet();

    void deviceCabinetsFromEveryView();
    void relativeCopiesAreMeasuredFromTheFrame();
    void deviceCabinetsMapFilesADeviceOnce();
    void sceneDevicesOfTheGivenModelsOnly();

    void screensOfEachDevice();
    void zonesOfEachDevice_data();
    void zonesOfEachDevice();
    void noZoneLeavesTheMapAlone();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SceneView> m_first;
    std::unique_ptr<SceneView> m_second;
    // Tests pass a local copy of these to the functions under test, so a device has to be matched
    // by its values and not by the address used when placing cabinets.
    DeviceBaseInfo m_com3;
    DeviceBaseInfo m_com4;
};

void TestEditorCommonFunction::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    m_com3 = device();
    m_com4 = device(QStringLiteral("COM4"), 1, CoaxialModel);
}

// Runs before every test and every data row, so cabinets placed by one never count in the next.
void TestEditorCommonFunction::init()
{
    m_first = makeView(1);
    m_second = makeView(2);
}

void TestEditorCommonFunction::cleanup()
{
    m_first.reset();
    m_second.reset();
}

// The list mixes two cabinets with the scene's line items and a null pointer, and only the
// cabinets may shape the result: 200 by 100 at (300, 200). With no cabinet at all, whether the
// list is empty or holds just a line, the rectangle is null.
void TestEditorCommonFunction::itemRectanglesSkipOtherItems()
{
    ScreenScene* scene = m_first->getScreenScene();
    const QList<CabinetControl*> row = placeRow(scene, 2, Cell, QPoint(300, 200), &m_com3, 0);
    QList<QGraphicsItem*> items = itemsOf(row);
    for (LineControl* line : lines(scene))
        items << line;
    items << nullptr;
    QCOMPARE(EditorCommonFunction::getCabinetItemsRectRegion(items), QRectF(300, 200, 200, 100));
    QCOMPARE(EditorCommonFunction::getCabinetItemsSceneRectRegion(items), QRectF(300, 200, 200, 100));
    QVERIFY(EditorCommonFunction::getCabinetItemsRectRegion({}).isNull());
    QVERIFY(EditorCommonFunction::getCabinetItemsRectRegion({lines(scene).first()}).isNull());
}

void TestEditorCommonFunction::itemRectanglesOfATurnedCabinet()
{
    CabinetInfo* r = record(QPoint(1000, 1000), Cell);
    // Angle and centre are set on the record before it is placed, and the rotation() check
    // confirms that the control took the angle over. (1050, 1050) is the middle of the 100 by 100
    // cell at (1000, 1000).
    r->setProperty("Angle", 45.0);
    r->setProperty("RotationCenterX", 1050.0f);
    r->setProperty("RotationCenterY", 1050.0f);
    CabinetControl* turned = place(m_first->getScreenScene(), {r}).first();
    QCOMPARE(turned->rotation(), 45.0);
    // The outline turned about its centre: a diamond 100 * sqrt(2) wide.
    const double half = 50.0 * std::sqrt(2.0);
    // Half the diagonal is about 70.71, so left and top are near 979.29 and the sides near 141.42.
    // The root is not exact in floating point, hence the tolerance.
    for (const QRectF& rect : {EditorCommonFunction::getCabinetItemsRectRegion({turned}),
                               EditorCommonFunction::getCabinetItemsSceneRectRegion({turned})}) {
        QVERIFY2(std::abs(rect.left() - (1050 - half)) < 1e-6, qPrintable(QString::number(rect.left())));
        QVERIFY(std::abs(rect.top() - (1050 - half)) < 1e-6);
        QVERIFY(std::abs(rect.width() - 2 * half) < 1e-6);
        QVERIFY(std::abs(rect.height() - 2 * half) < 1e-6);
    }
}

void TestEditorCommonFunction::deviceCabinetsFromEveryView()
{
    const QList<CabinetControl*> first = placeRow(m_first->getScreenScene(), 2, Cell, QPoint(0, 0), &m_com3, 0);
    // A cabinet of another device in the same view must not be collected; the expected 3 is two
    // from the first view plus one from the second.
    placeRow(m_first->getScreenScene(), 1, Cell, QPoint(0, 500), &m_com4, 0);
    const QList<CabinetControl*> second = placeRow(m_second->getScreenScene(), 1, Cell, QPoint(700, 0), &m_com3, 1);
    DeviceBaseInfo asked = m_com3;

    const CopyList copies(EditorCommonFunction::getDeviceCabinets({m_first.get(), m_second.get()}, &asked, true,
                                                                  false));
    QCOMPARE(copies.copies->size(), 3);
    // First view first (within a view in the frame's order); copies, not the
    // scene's records, with their values.
    QSet<int> firstView;
    // The order inside a view is not fixed here, so each copy is compared with both scene records
    // and the positions are gathered in a set. A cabinet returned twice would leave the set with
    // one value and fail.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(copies.copies->at(i) != first.at(0)->getCabinetInfo());
        QVERIFY(copies.copies->at(i) != first.at(1)->getCabinetInfo());
        QCOMPARE(int(copies.copies->at(i)->getUnPortID()), 0);
        firstView << copies.copies->at(i)->getPositionX();
    }
    QCOMPARE(firstView, (QSet<int>{0, 100}));
    QVERIFY(copies.copies->at(2) != second.first()->getCabinetInfo());
    QCOMPARE(copies.copies->at(2)->getPositionX(), 700);
    QCOMPARE(int(copies.copies->at(2)->getUnPortID()), 1);

    // A device that no view shows gets an empty list.
    DeviceBaseInfo unknown = device(QStringLiteral("COM9"));
    // The result is an empty list, not a null pointer, and still has to be deleted by the caller.
    const CopyList none(EditorCommonFunction::getDeviceCabinets({m_first.get(), m_second.get()}, &unknown, true, false));
    QVERIFY(none.copies->isEmpty());
}

void TestEditorCommonFunction::relativeCopiesAreMeasuredFromTheFrame()
{
    CabinetInfo* r = record(QPoint(1000, 500), QSize(128, 64), &m_com3, 0, 0);
    // The centre of the 128 by 64 cabinet: 1000 + 64 and 500 + 32.
    r->setRotationCenter(1064.0f, 532.0f);
    place(m_first->getScreenScene(), {r});
    DeviceBaseInfo asked = m_com3;
    DeviceControl* frame = m_first->deviceControl(&asked);
    QVERIFY(frame);
    // The origin is read from the frame, not assumed. Were it (1000, 500), the copy would sit at
    // (0, 0) with its centre at (64, 32).
    const QPointF origin = frame->getOriginPoint();

    const CopyList relative(EditorCommonFunction::getDeviceCabinets({m_first.get()}, &asked, true, true));
    QCOMPARE(relative.copies->size(), 1);
    const CabinetInfo* copy = relative.copies->first();
    QCOMPARE(copy->getPosX(), 1000 - origin.x());
    QCOMPARE(copy->getPosY(), 500 - origin.y());
    QCOMPARE(copy->getRotationCenter(), QPointF(1064 - origin.x(), 532 - origin.y()));

    // Asked for after the relative copies, so it also shows that measuring from the frame did not
    // move the scene's own record.
    const CopyList absolute(EditorCommonFunction::getDeviceCabinets({m_first.get()}, &asked, true, false));
    QCOMPARE(absolute.copies->first()->getPositionX(), 1000);
    QCOMPARE(absolute.copies->first()->getPositionY(), 500);
}

void TestEditorCommonFunction::deviceCabinetsMapFilesADeviceOnce()
{
    placeRow(m_first->getScreenScene(), 2, Cell, QPoint(0, 0), &m_com3, 0);
    placeRow(m_second->getScreenScene(), 1, Cell, QPoint(0, 0), &m_com4, 0);
    DeviceBaseInfo com3 = m_com3;
    DeviceBaseInfo com4 = m_com4;
    // &com3 is listed twice. It must give one key with 2 cabinets, not 4, and the keys are the
    // very pointers passed in.
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> map = EditorCommonFunction::getDeviceCabinetsMap(
        {m_first.get(), m_second.get()}, {&com3, &com4, &com3}, true, false);
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(&com3)->size(), 2);
    QCOMPARE(map.value(&com4)->size(), 1);
    freeMap(map);
}

void TestEditorCommonFunction::sceneDevicesOfTheGivenModelsOnly()
{
    placeRow(m_first->getScreenScene(), 2, Cell, QPoint(0, 0), &m_com3, 0);
    placeRow(m_first->getScreenScene(), 1, Cell, QPoint(0, 500), &m_com4, 0);
    // This cabinet is placed with no device given, so it must add no key. COM4 drops out because
    // its model is not in the list asked for.
    placeGrid(m_first->getScreenScene(), 1, 1, Cell, QPoint(900, 900));
    // COM3 also drives a cabinet of the second screen.
    placeRow(m_second->getScreenScene(), 1, Cell, QPoint(0, 0), &m_com3, 1);

    // The devices come from the view given as second argument, but their cabinets from all the
    // views: COM3 has 2 in the first and 1 in the second, hence 3. The map itself is on the heap,
    // so unique_ptr frees it after freeMap has freed its contents.
    std::unique_ptr<QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>> map(EditorCommonFunction::getSceneDevicesCabinetsMap(
        {m_first.get(), m_second.get()}, m_first.get(), {NetModel}, true, true));
    QCOMPARE(map->size(), 1);
    DeviceBaseInfo* key = map->firstKey();
    QCOMPARE(key->getCommPortName(), QStringLiteral("COM3"));
    QCOMPARE(map->value(key)->size(), 3);
    freeMap(*map);

    // Without a current view the result is an empty map, not a null pointer.
    std::unique_ptr<QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>> empty(EditorCommonFunction::getSceneDevicesCabinetsMap(
        {m_first.get()}, nullptr, {NetModel}, true, true));
    QVERIFY(empty->isEmpty());
}

void TestEditorCommonFunction::screensOfEachDevice()
{
    const QList<CabinetControl*> first = placeRow(m_first->getScreenScene(), 2, Cell, QPoint(0, 0), &m_com3, 0);
    const QList<CabinetControl*> second = placeRow(m_second->getScreenScene(), 1, Cell, QPoint(0, 0), &m_com3, 1);
    placeRow(m_second->getScreenScene(), 1, Cell, QPoint(0, 300), &m_com4, 0);
    DeviceBaseInfo com3 = m_com3;
    DeviceBaseInfo com4 = m_com4;
    DeviceBaseInfo unknown = device(QStringLiteral("COM9"));

    QMap<DeviceBaseInfo*, QList<ScreenCabinetsInDevice*>*> screens;
    // COM4 starts with one entry under a random uuid. The call must append to this same list,
    // giving 2 entries, and not replace it.
    auto* earlier = new QList<ScreenCabinetsInDevice*>{new ScreenCabinetsInDevice{QUuid::createUuid(), {}}};
    screens.insert(&com4, earlier);
    // A device without cabinets gets no key at all here, unlike getDeviceCabinets, which answers
    // with an empty list.
    EditorCommonFunction::getAllScreenRectInfo({m_first.get(), m_second.get()}, {&com3, &com4, &unknown}, screens);

    QCOMPARE(screens.size(), 2);
    QVERIFY(!screens.contains(&unknown));
    const QList<ScreenCabinetsInDevice*>& of3 = *screens.value(&com3);
    QCOMPARE(of3.size(), 2);
    QCOMPARE(of3.at(0)->uuid, m_first->getScreenScene()->getUuid());
    QCOMPARE(of3.at(1)->uuid, m_second->getScreenScene()->getUuid());
    // The scene's own records.
    QCOMPARE(of3.at(0)->cabinets.size(), 2);
    QVERIFY(of3.at(0)->cabinets.contains(first.at(0)->getCabinetInfo()));
    QVERIFY(of3.at(0)->cabinets.contains(first.at(1)->getCabinetInfo()));
    QCOMPARE(of3.at(1)->cabinets, QList<CabinetInfo*>{second.first()->getCabinetInfo()});
    // An entry held before stays, and is extended.
    QCOMPARE(screens.value(&com4), earlier);
    QCOMPARE(earlier->size(), 2);
    QCOMPARE(earlier->at(1)->uuid, m_second->getScreenScene()->getUuid());

    // Only the entries and lists are deleted. The cabinets in them are the scenes' own records and
    // must be left alone.
    for (QList<ScreenCabinetsInDevice*>* list : qAsConst(screens)) {
        qDeleteAll(*list);
        delete list;
    }
}

// Both rows run the same layout; only the expected position of the first zone differs.
void TestEditorCommonFunction::zonesOfEachDevice_data()
{
    QTest::addColumn<bool>("zoneOrigin");
    QTest::newRow("zone's own origin") << true;
    QTest::newRow("first cabinet's offsets") << false;
}

void TestEditorCommonFunction::zonesOfEachDevice()
{
    QFETCH(bool, zoneOrigin);
    const QList<CabinetControl*> row = placeRow(m_first->getScreenScene(), 2, Cell, QPoint(200, 100), &m_com3, 0);
    // The head of the chain gives the offsets.
    row.at(0)->getCabinetInfo()->setOffsetX(17);
    // The two cabinets carry different offsets, so (17, 23) can only come from the first, never
    // from the second with (5, 6).
    row.at(0)->getCabinetInfo()->setOffsetY(23);
    row.at(1)->getCabinetInfo()->setOffsetX(5);
    row.at(1)->getCabinetInfo()->setOffsetY(6);
    // A cabinet of another size makes the second screen's zone, 64 by 32, distinct from the first
    // at 200 by 100.
    placeRow(m_second->getScreenScene(), 1, QSize(64, 32), QPoint(10, 20), &m_com3, 1);
    DeviceBaseInfo com3 = m_com3;

    QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*> zones;
    QVERIFY(EditorCommonFunction::getScreenZoneInfo({m_first.get(), m_second.get()}, {&com3}, zoneOrigin, zones));
    QCOMPARE(zones.size(), 1);
    const QList<ScreenInfoInDevice*>& areas = *zones.value(&com3);
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(0)->screenUuid, m_first->getScreenScene()->getUuid());
    QCOMPARE(QSize(areas.at(0)->width, areas.at(0)->height), QSize(200, 100));
    QCOMPARE(QPoint(areas.at(0)->x, areas.at(0)->y), zoneOrigin ? QPoint(200, 100) : QPoint(17, 23));
    QCOMPARE(QSize(areas.at(1)->width, areas.at(1)->height), QSize(64, 32));

    // Must leave the map empty as well, so that no freed list stays reachable through it.
    EditorCommonFunction::deleteAllScreenRectInfo(zones);
    QVERIFY(zones.isEmpty());
}

// The grid is placed with no device given and the second view is empty, so COM3 has no zone: the
// call returns false and adds no key, not even one with an empty list.
void TestEditorCommonFunction::noZoneLeavesTheMapAlone()
{
    placeGrid(m_first->getScreenScene(), 2, 1, Cell);
    DeviceBaseInfo com3 = m_com3;
    QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*> zones;
    QVERIFY(!EditorCommonFunction::getScreenZoneInfo({m_first.get(), m_second.get()}, {&com3}, true, zones));
    QVERIFY(zones.isEmpty());
}

// Supplies main() with the application object that graphics items need. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestEditorCommonFunction)
#include "tst_editor_commonfunction.moc"
