// The screen scene's own state: a new scene, its teardown (what it and its
// undo stack free), device frames as cabinets come and go, stacking order,
// the current port, the add template and the background grid.

#include "EditorTestSupport.h"

#include "CabinetCenterControl.h"
#include "CabinetPlacement.h"
#include "CabinetsSelectRectControl.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "OpacityControl.h"
#include "SceneInfo.h"
#include "SelectionCache.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <vector>

using namespace editortest;

// Exercises a screen scene without a window: each test builds a fresh scene with makeScene(),
// fills it through the placing helpers, drives it by direct calls and reads the result from
// getters, signal spies or a rendered image. Cabinets placed by the helpers bypass the undo stack,
// while those added by the scene's own methods go through it, which several counts depend on.
// Selection tests run the scene's own code and the toolkit's on equal input and compare the two.
// Only the device models and the registered meta types are shared between tests, and
// initTestCase() prepares both.
class TestEditorScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newSceneHoldsOnlyItsTwoHelpers();
    void teardownFreesEveryCabinetOnce_data();
    void teardownFreesEveryCabinetOnce();
    void teardownWithGroupsUndoneStackAndClipboard();

    void framesFollowTheirCabinets();
    void lineTakenOutDetachesLoneCabinets();
    void currentFrameIsForgottenWithoutFrames();
    void stackingOrder();
    void frameMoveBelowOnePixelRecordsNothing();

    void currentPortKeepOrSelect();
    void addTemplateRefusesNamesLeavingTheFolder_data();
    void addTemplateRefusesNamesLeavingTheFolder();
    void lineStartRestartsOnAnotherPort();
    void readBackWantsExactlyOneCabinet();
    void chainHighlightAndDragOver();
    void selectionListsCabinetsInPlacingOrder();
    void selectAllKeepsTheToolkitsOrder_data();
    void selectAllKeepsTheToolkitsOrder();
    void clearSelectionAsTheToolkitDoes_data();
    void clearSelectionAsTheToolkitDoes();
    void editModeFreezesOtherCabinets();

    void gridVisibilityFollowsTheScale_data();
    void gridVisibilityFollowsTheScale();
    void gridIsDrawnInTheExposedRect();

private:
    // Holds the device model files for the run and is deleted with the test object.
    QTemporaryDir m_dir;
};

void TestEditorScene::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    // Spies store signal arguments as QVariant, so these types have to be known to the meta type
    // system before a test reads them back with value<>().
    qRegisterMetaType<SceneMode>();
    qRegisterMetaType<DeviceControl*>();
    qRegisterMetaType<CabinetInfo*>();
}

// Pins the starting values that the other tests build on, such as an empty undo stack, select mode
// and -1 for "no device" and "no port".
void TestEditorScene::newSceneHoldsOnlyItsTwoHelpers()
{
    auto scene = makeScene(7);
    QList<QGraphicsItem*> topLevel;
    for (QGraphicsItem* item : scene->items()) {
        // items() lists children too, so only items without a parent are counted. The two left are
        // the canvas item and the selection rectangle.
        if (!item->parentItem())
            topLevel << item;
    }
    QCOMPARE(topLevel.size(), 2);
    QVERIFY(scene->getCanvasItem());
    QVERIFY(!scene->getCanvasItem()->isVisible());
    // The selection rectangle is parked at a negative position while it is not in use.
    QCOMPARE(scene->getSelectRectItem()->pos(), QPointF(-1000, -1000));
    QCOMPARE(scene->getMode(), SelectMode);
    QCOMPARE(scene->getCurrentResolution(), QSize(1920, 1080));
    QCOMPARE(scene->getSceneInfo()->getScnenIndex(), 7);
    QVERIFY(scene->getSceneInfo()->getScreenName().isEmpty());
    QCOMPARE(scene->getUndoStack()->count(), 0);
    QCOMPARE(scene->getUndoStack()->undoLimit(), 1000);
    // Without an index the toolkit keeps no search tree for items, so moving or removing many
    // cabinets costs no tree updates, while a lookup walks all the items.
    QCOMPARE(scene->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(scene->getCurrentDeviceIndex(), qint16(-1));
    QCOMPARE(scene->getCurrentPortIndex(), qint16(-1));

    // Built with the same index 7, so differing ids show that the id does not come from the index.
    auto other = makeScene(7);
    QVERIFY(!scene->getUuid().isNull());
    QVERIFY(scene->getUuid() != other->getUuid());
}

// Cabinets end in every state the stack can leave them in: on the canvas,
// held out of the scene by an undone command, and freed early because a new
// push discarded the command that held them. Each one must be destroyed
// exactly once (the sanitizer run also sees double frees).
void TestEditorScene::teardownFreesEveryCabinetOnce_data()
{
    // undoSteps counts back from the three steps the test records, so 3 empties the stack's done
    // part. pushAfterUndo then adds one more cabinet, which makes the stack delete its undone
    // commands.
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<bool>("pushAfterUndo");
    QTest::newRow("all on the canvas") << 0 << false;
    QTest::newRow("all held by undone commands") << 3 << false;
    QTest::newRow("some held, some on the canvas") << 1 << false;
    QTest::newRow("undone commands discarded by a new push") << 2 << true;
}

void TestEditorScene::teardownFreesEveryCabinetOnce()
{
    QFETCH(int, undoSteps);
    QFETCH(bool, pushAfterUndo);

    auto scene = makeScene();
    // The add size must be set before the additions below, which take the size of their cabinets
    // from it.
    scene->setAddCabinetSize(QSize(100, 100), -1);
    scene->addCabinetAtPoint(QPointF(100, 100));
    scene->addCabinetsInArea(QPointF(300, 100), QPointF(520, 100), true); // 3 cabinets, one step
    scene->addCabinetAtPoint(QPointF(100, 400));
    placeRow(scene.get(), 2, QSize(100, 100), QPoint(1000, 1000)); // loaded, outside the stack
    QCOMPARE(scene->getUndoStack()->count(), 3);

    // Two separate checks: a guarded pointer turns null when its cabinet is gone, and the map
    // counts how often destroyed was emitted, so a leak and a repeated destruction both show.
    QList<QPointer<CabinetControl>> cabinets;
    QMap<QObject*, int> destroyed;
    // Runs before any undo, so all the cabinets are still reachable and watched from the start.
    for (QGraphicsItem* item : scene->getCabinetItems()) {
        auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        QVERIFY(cabinet);
        cabinets << cabinet;
        connect(cabinet, &QObject::destroyed, this, [&destroyed](QObject* o) { ++destroyed[o]; });
    }
    // 1 + 3 + 1 from the three steps and 2 loaded ones.
    QCOMPARE(cabinets.size(), 7);

    for (int i = 0; i < undoSteps; ++i)
        scene->getUndoStack()->undo();
    if (pushAfterUndo) {
        scene->addCabinetAtPoint(QPointF(2000, 2000));
        // The discarded commands took their cabinets with them.
        int gone = 0;
        for (const QPointer<CabinetControl>& c : cabinets)
            gone += c.isNull() ? 1 : 0;
        // Two undos take back the single cabinet at (100, 400) and the area step of three, so the
        // new push deletes 1 + 3 = 4.
        QCOMPARE(gone, 4);
        // 7 - 4 are left, plus the one just added.
        QCOMPARE(scene->getCabinetItems().size(), 4);
    }

    scene.reset();
    for (const QPointer<CabinetControl>& c : cabinets)
        QVERIFY(c.isNull());
    // The cabinet added after the undo was never connected, so the map holds the original seven
    // only, including those that went early.
    QCOMPARE(destroyed.size(), 7);
    for (int count : destroyed)
        QCOMPARE(count, 1);
}

// Everything at once: groups (one held by a done ungrouping), cabinets held
// out of the scene by a done deletion and by undone additions and a paste,
// clipboard clones, wired cabinets in a device frame. Every cabinet, its
// record and every group is destroyed exactly once (the sanitizer run also
// sees double frees and use after free during the teardown), and no record
// of the screen before the item that shows it.
void TestEditorScene::teardownWithGroupsUndoneStackAndClipboard()
{
    // Entries start at 0 when an object is watched and go up when it is destroyed, so a leaked
    // object ends at 0 and one destroyed twice at 2. Either fails the final comparison with 1.
    QHash<QObject*, int> freed;
    // Skips null and objects already watched, because a second connection would count one
    // destruction twice.
    const auto watch = [this, &freed](QObject* object) {
        if (!object || freed.contains(object))
            return;
        freed.insert(object, 0);
        connect(object, &QObject::destroyed, this, [&freed](QObject* gone) { ++freed[gone]; });
    };
    // A screen's record goes once its item is gone.
    int recordsBeforeItems = 0;
    int screenRecords = 0;
    // Watches a cabinet together with its record. Clipboard clones pass placed = false: they must
    // be freed once too, but the order of item and record is not checked for them.
    const auto watchCabinet = [this, &watch, &recordsBeforeItems, &screenRecords](QGraphicsItem* item, bool placed) {
        auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        watch(cabinet);
        watch(cabinet->getCabinetInfo());
        if (!placed)
            return;
        ++screenRecords;
        // The guarded pointer is cleared when the cabinet's QObject part is destroyed. A record
        // that goes before that still finds it set and is counted as too early.
        connect(cabinet->getCabinetInfo(), &QObject::destroyed, this,
                [&recordsBeforeItems, alive = QPointer<CabinetControl>(cabinet)]() {
                    recordsBeforeItems += alive.isNull() ? 0 : 1;
                });
    };
    // Replaces the selection and then collects it, since the group, delete and copy actions below
    // work on the collected items. Setting the selected flag alone is not enough.
    const auto select = [](ScreenScene* scene, const QList<CabinetControl*>& cabinets) {
        scene->clearSelection();
        for (CabinetControl* c : cabinets)
            c->setSelected(true);
        scene->collectSelectedItems(false);
    };

    auto scene = makeScene();
    // The device has to outlive only the placing calls that take its address.
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> chain = placeRow(scene.get(), 6, QSize(100, 100), QPoint(0, 0), &d, 0);
    const QList<CabinetControl*> free = placeGrid(scene.get(), 6, 1, QSize(100, 100), QPoint(0, 300));
    QUndoStack* stack = scene->getUndoStack();

    select(scene.get(), free.mid(0, 2));
    scene->cabinetSetGroupAction();
    select(scene.get(), free.mid(2, 2));
    scene->cabinetSetGroupAction();
    // Fetched before the ungrouping, because afterwards the scene no longer lists this group and
    // only the undo step still holds it.
    GroupControl* dissolved = scene->getGroupOfItem(free.at(2));
    // One member is enough: ungrouping dissolves the whole group of free.at(2) and free.at(3),
    // leaving one group in the scene.
    select(scene.get(), {free.at(2)});
    scene->cabinetUnGroupAction();
    QCOMPARE(scene->getGroups().size(), 1);
    select(scene.get(), chain.mid(3, 3));
    scene->deleteSomethings(); // held out by a done step
    // free.at(3) to free.at(5) give three clipboard clones, which are cabinets of their own and
    // belong to no undo step.
    select(scene.get(), free.mid(3, 3));
    scene->copyCabinets();
    QCOMPARE(scene->getCopiedItems().size(), 3);
    scene->setAddCabinetSize(QSize(100, 100), -1);
    scene->addCabinetAtPoint(QPointF(2000, 2000));
    scene->addCabinetAtPoint(QPointF(2200, 2000));
    scene->pasteCabinets();
    const int steps = stack->count();
    stack->undo(); // the paste
    stack->undo(); // and both additions: held out by undone steps
    stack->undo();
    // Undoing lowers the index only. The three commands stay on the stack and keep holding their 2
    // + 3 cabinets.
    QCOMPARE(stack->index(), steps - 3);

    // getCabinetItems() also lists cabinets that are held out of the scene, so one loop reaches
    // the deleted, undone and visible ones alike.
    for (QGraphicsItem* item : scene->getCabinetItems())
        watchCabinet(item, true);
    for (QGraphicsItem* item : scene->getCopiedItems())
        watchCabinet(item, false);
    for (GroupControl* group : scene->getGroups())
        watch(group);
    watch(dissolved);
    int outOfScene = 0;
    for (QGraphicsItem* item : scene->getCabinetItems())
        outOfScene += item->scene() != scene.get() ? 1 : 0;
    QCOMPARE(outOfScene, 3 + 2 + 3); // deleted, added, pasted
    // 12 placed, 2 added, 3 pasted and 3 clones make 20 cabinets. Each counts with its record,
    // which gives 40, and the two groups bring it to 42.
    QCOMPARE(freed.size(), (12 + 2 + 3 + 3) * 2 + 2);

    // The maps and counters captured by the lambdas are still alive here, so the whole teardown is
    // recorded before the checks read them.
    scene.reset();
    for (auto it = freed.cbegin(); it != freed.cend(); ++it)
        QCOMPARE(it.value(), 1);
    // The clones are left out here, so 17 records were checked for order. Without this count, zero
    // early records could also mean that none was watched.
    QCOMPARE(screenRecords, 12 + 2 + 3);
    QCOMPARE(recordsBeforeItems, 0);
}

// A frame exists exactly as long as the scene has a cabinet of its device: the first one creates
// it, later ones join it, and taking out the last one removes it.
void TestEditorScene::framesFollowTheirCabinets()
{
    auto scene = makeScene();
    QSignalSpy added(scene.get(), &ScreenScene::AddDeviceControlSignal);
    QSignalSpy counted(scene.get(), &ScreenScene::HaveDeviceCabinetCountChanged);
    QStringList removed;
    // Notes screen name and port while the signal is delivered, when the frame's device can still
    // be read through the reference.
    connect(scene.get(), &ScreenScene::signal_removeDeviceControl, this,
            [&removed](const QString& screen, const DeviceBaseInfo& frameDevice) {
                removed << screen + QLatin1Char('/') + frameDevice.getCommPortName();
            });
    const DeviceBaseInfo d = device();

    // Three cabinets of one device, one after the other: one frame.
    QList<CabinetControl*> row;
    for (int i = 0; i < 3; ++i)
        row << place(scene.get(), {record(QPoint(i * 100, 0), QSize(100, 100), &d, 0, Unconnected)});
    // One frame for three placings, while the count signal came with each of them.
    QCOMPARE(added.count(), 1);
    QCOMPARE(counted.count(), 3);
    QCOMPARE(scene->getDeviceControls().size(), 1);
    DeviceControl* frame = scene->getDeviceControls().first();
    QCOMPARE(frame->getCabinetItems().size(), 3);
    for (CabinetControl* cabinet : row)
        QCOMPARE(cabinet->getDeviceControl(), frame);

    // A cabinet without a device makes no frame.
    QSignalSpy inDevice(scene.get(), &ScreenScene::signal_cabinetsInDeviceChanged);
    // A record without a device pointer stays outside the frames, yet the change is still
    // reported, with a null frame.
    place(scene.get(), {record(QPoint(0, 500), QSize(100, 100))});
    QCOMPARE(scene->getDeviceControls().size(), 1);
    QCOMPARE(inDevice.count(), 1);
    QCOMPARE(inDevice.first().first().value<DeviceControl*>(), nullptr);

    // Taking cabinets out: the frame goes with its last cabinet.
    scene->setScreenName(QStringLiteral("Hall"));
    scene->removeItemNoUndo(row.at(0), true);
    scene->removeItemNoUndo(row.at(1), true);
    QCOMPARE(scene->getDeviceControls().size(), 1);
    // Two of three cabinets are out, but the remaining one keeps the frame, so no removal may have
    // been signalled yet.
    QVERIFY(removed.isEmpty());
    scene->removeItemNoUndo(row.at(2), true);
    QVERIFY(scene->getDeviceControls().isEmpty());
    QCOMPARE(removed, QStringList{QStringLiteral("Hall/COM3")});
    for (CabinetControl* cabinet : row) {
        QCOMPARE(cabinet->getDeviceControl(), nullptr);
        // Leaving the frame also resets the record's model, so a cabinet taken out no longer
        // claims a device type.
        QCOMPARE(cabinet->getCabinetInfo()->getModelId(), -1);
        QVERIFY(!cabinet->scene());
        // Still the scene's: it frees them.
        QVERIFY(scene->getCabinetItems().contains(cabinet));
    }
}

// A line taken out without undo lets a start cabinet with no other line
// leave its frame; a cabinet that keeps a line stays in it.
void TestEditorScene::lineTakenOutDetachesLoneCabinets()
{
    // Three wired cabinets have two lines, 0 to 1 and 1 to 2. Taking out the first leaves cabinet
    // 0 with no line and cabinet 1 with its outgoing one, so the frame shrinks from three cabinets
    // to two.
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> row = placeRow(scene.get(), 3, QSize(100, 100), QPoint(0, 0), &d, 0);
    QCOMPARE(lines(scene.get()).size(), 2);
    DeviceControl* frame = row.at(0)->getDeviceControl();
    QVERIFY(frame);
    // Kept in a pointer because the cabinet forgets its line once it is taken out.
    QGraphicsItem* first = row.at(0)->getOutLineItem();
    QVERIFY(first);
    scene->removeItemNoUndo(first, true);
    QVERIFY(!first->scene());
    QVERIFY(!row.at(0)->hasLine());
    QCOMPARE(row.at(0)->getDeviceControl(), nullptr);
    QVERIFY(!row.at(1)->hasInLine());
    QCOMPARE(row.at(1)->getDeviceControl(), frame); // keeps its outgoing line
    QCOMPARE(frame->getCabinetItems().size(), 2);
    // A line taken out without undo belongs to neither the scene nor a command, so the caller has
    // to delete it.
    delete first;
}

void TestEditorScene::currentFrameIsForgottenWithoutFrames()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    CabinetControl* cabinet = placeRow(scene.get(), 1, QSize(100, 100), QPoint(0, 0), &d, 0).first();
    // Placing a cabinet with a device made its frame the current one.
    DeviceControl* frame = scene->getCurrDeviceControl();
    QVERIFY(frame);
    scene->removeItemNoUndo(cabinet, true);
    QVERIFY(scene->getDeviceControls().isEmpty());
    // A stale pointer set from outside is not handed back either.
    scene->setCurrDeviceControl(reinterpret_cast<DeviceControl*>(quintptr(0x10)));
    // No object lives at address 0x10, so the getter must look the pointer up among the frames it
    // knows and may not dereference it. With no frames left it finds nothing and returns null.
    QCOMPARE(scene->getCurrDeviceControl(), nullptr);
}

void TestEditorScene::stackingOrder()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> row = placeRow(scene.get(), 3, QSize(100, 100), QPoint(0, 0), &d, 0);
    const QList<LineControl*> links = lines(scene.get());
    QCOMPARE(links.size(), 2);
    // Snapshot of every item's z value, lines and frames included, to prove that raising or
    // lowering with an empty selection changes none of them.
    QMap<QGraphicsItem*, double> before;
    for (QGraphicsItem* item : scene->items())
        before.insert(item, item->zValue());

    // Nothing selected: nothing moves.
    scene->clearSelection();
    scene->bringToTop();
    scene->sendToBottom();
    for (QGraphicsItem* item : scene->items())
        QCOMPARE(item->zValue(), before.value(item));

    row.at(0)->setSelected(true);
    scene->bringToTop();
    // qFuzzyCompare tolerates a relative difference of about 1e-12, so the steps of 0.00001 used
    // for stacking are still told apart.
    QVERIFY(qFuzzyCompare(row.at(0)->zValue(), 1.50002));
    scene->clearSelection();
    row.at(1)->setSelected(true);
    scene->bringToTop();
    // The second raise lands at 1.50005, above the 1.50002 of the first, so the cabinet raised
    // last is on top.
    QVERIFY(qFuzzyCompare(row.at(1)->zValue(), 1.50005));

    scene->clearSelection();
    row.at(2)->setSelected(true);
    scene->sendToBottom();
    const double bottom = row.at(2)->zValue();
    // Lowered cabinets stay within a band: below 0.8, but never down to the frames at 0.1, which
    // would otherwise cover them.
    QVERIFY(bottom < 0.8);
    QVERIFY(bottom > 0.1); // still above the device frames
    QGraphicsItem* in = row.at(2)->getInLineItem();
    QVERIFY(in);
    // The incoming line moves along with its cabinet and stays 0.00001 above it, so it is not
    // hidden behind it.
    QVERIFY(qFuzzyCompare(in->zValue(), bottom + 0.00001));
}

void TestEditorScene::frameMoveBelowOnePixelRecordsNothing()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 0), &d, 0);
    DeviceControl* frame = scene->getDeviceControls().first();
    // Both axes are under one pixel, 0.5 and 0.9, so the move counts as a click and no undo step
    // is made.
    scene->slot_currDeviceMoved(frame, QPointF(0.5, 0.9), QPointF(0, 0), QPointF(0.5, 0.9));
    QCOMPARE(scene->getUndoStack()->count(), 0);
    // One axis reaching exactly 1.0 is enough. The limit itself already counts as a move.
    scene->slot_currDeviceMoved(frame, QPointF(0.5, 1.0), QPointF(0, 0), QPointF(0.5, 1.0));
    QCOMPARE(scene->getUndoStack()->count(), 1);
    // Without a frame the call is ignored, although the distance of 50 would be far enough.
    scene->slot_currDeviceMoved(nullptr, QPointF(50, 50), QPointF(0, 0), QPointF(50, 50));
    QCOMPARE(scene->getUndoStack()->count(), 1);
}

// The second argument decides what happens to the selection. With true, only the current port and
// device change. With false, the scene also goes to select mode, signals that, and selects the
// cabinets of the port.
void TestEditorScene::currentPortKeepOrSelect()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device(QStringLiteral("COM5"), 2);
    const QList<CabinetControl*> port1 = placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 0), &d, 1);
    const QList<CabinetControl*> port2 = placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 200), &d, 2);
    QSignalSpy modes(scene.get(), &ScreenScene::changSceneMode);

    scene->clearSelection();
    port1.first()->setSelected(true);
    scene->setCurrentPortInfo(portRecord(d, 2), true);
    QCOMPARE(scene->getCurrentPortIndex(), qint16(2));
    QCOMPARE(scene->getCurrentDeviceIndex(), qint16(2));
    QCOMPARE(scene->getCurrentDevice()->getCommPortName(), QStringLiteral("COM5"));
    QCOMPARE(scene->getCurrentDevice()->getDevModelID(), NetModel);
    // Port 2 is current now, yet the cabinet of port 1 is still the only selected item.
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem*>() << port1.first());
    QCOMPARE(modes.count(), 0);

    scene->setCurrentPortInfo(portRecord(d, 2), false);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(scene->getMode(), SelectMode);
    QList<QGraphicsItem*> selected = scene->getSelectedCabinetItems();
    // The order of the selection does not matter here, so both lists are sorted by address before
    // they are compared.
    std::sort(selected.begin(), selected.end());
    QList<QGraphicsItem*> expected{port2.at(0), port2.at(1)};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(selected, expected);
}

void TestEditorScene::addTemplateRefusesNamesLeavingTheFolder_data()
{
    // Each row gives a factory and a cabinet name with the file path they should produce. An empty
    // path marks a pair that must be refused.
    QTest::addColumn<QString>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "F" << "C" << "/Cabinets/F_C_500x500.rcfgx";
    // Dots are allowed as part of a name. What is refused is a name that is a parent folder, or
    // that holds a separator, a colon or a control character.
    QTest::newRow("dots inside a name") << "F.1" << "C.2" << "/Cabinets/F.1_C.2_500x500.rcfgx";
    QTest::newRow("parent folder") << ".." << "C" << QString();
    QTest::newRow("traversal in the type") << "F" << "../../etc/x" << QString();
    QTest::newRow("slash") << "a/b" << "C" << QString();
    QTest::newRow("backslash") << "F" << "a\\b" << QString();
    QTest::newRow("drive colon") << "C:" << "x" << QString();
    QTest::newRow("control character") << "F" << QStringLiteral("C\x01") << QString();
    QTest::newRow("line break") << "F\n" << "C" << QString();
}

void TestEditorScene::addTemplateRefusesNamesLeavingTheFolder()
{
    QFETCH(QString, factory);
    QFETCH(QString, name);
    QFETCH(QString, path);
    auto scene = makeScene();
    scene->setAddCabinetSize(QSize(500, 500), -1);
    // A valid template goes in first, so that a refusal has earlier values to preserve. The path
    // expected for it reads 500x500 although 1 and 1 are passed here, so its size comes from
    // setAddCabinetSize().
    QVERIFY(scene->setAddCabinetInfo(QStringLiteral("Old"), QStringLiteral("Kept"), 1, 1, 1, 1, 1, 1));
    QSignalSpy messages(scene.get(), &ScreenScene::updateStatusBarMessage);
    const bool accepted = scene->setAddCabinetInfo(factory, name, 500, 500, 5, 10, 220, 2.5);
    QCOMPARE(accepted, !path.isEmpty());
    if (accepted) {
        QCOMPARE(scene->getAddCabinetFilePath(), path);
        QCOMPARE(scene->getAddFactory(), factory);
        QCOMPARE(messages.count(), 0);
    } else {
        // A refusal leaves path, factory and name as they were. A half-applied change would pair
        // the old path with a new name.
        QCOMPARE(scene->getAddCabinetFilePath(), QStringLiteral("/Cabinets/Old_Kept_500x500.rcfgx"));
        QCOMPARE(scene->getAddFactory(), QStringLiteral("Old"));
        QCOMPARE(scene->getAddCabinetName(), QStringLiteral("Kept"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(1).toBool(), true);
        // The path builder refuses the same names by itself, so callers that bypass the scene get
        // an empty path too.
        QCOMPARE(CabinetPlacement::filePath(factory, name, 500, 500), QString());
    }
}

// A line can only join cabinets of one port, so picking a start on port 1 while one on port 0 is
// pending drops the old start and begins again.
void TestEditorScene::lineStartRestartsOnAnotherPort()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    const CabinetControl* a = placeRow(scene.get(), 1, QSize(100, 100), QPoint(0, 0), &d, 0).first();
    CabinetControl* b = placeRow(scene.get(), 1, QSize(100, 100), QPoint(0, 200), &d, 1).first();
    CabinetControl* c = placeRow(scene.get(), 1, QSize(100, 100), QPoint(0, 400), &d, 1).first();
    QSignalSpy modes(scene.get(), &ScreenScene::changSceneMode);
    // The cast only removes the const of the local pointer. The cabinet itself is not a const
    // object.
    scene->enterAddLineMode(const_cast<CabinetControl*>(a));
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.first().first().value<SceneMode>(), AddLineMode);
    QCOMPARE(scene->getMode(), AddLineMode);
    // b is on port 1, a on port 0: b starts the line instead.
    scene->enterAddLineMode(b);
    scene->enterAddLineMode(c);
    scene->cancelAddLine();
    QCOMPARE(scene->getMode(), SelectMode);
    QCOMPARE(modes.last().first().value<SceneMode>(), SelectMode);
    // Nothing was linked by picking.
    QCOMPARE(lines(scene.get()).size(), 0);
    scene->setMode(AddLineMode);
    // One signal came from picking a, and three came from picking b, picking c and cancelling. A
    // fifth would mean that setMode() signals as well.
    QCOMPARE(modes.count(), 4); // setMode itself is silent
}

// Reading back addresses a single receiving card. No selection is ignored silently, several
// cabinets give a status message and no request, and exactly one sends the request with its
// record.
void TestEditorScene::readBackWantsExactlyOneCabinet()
{
    auto scene = makeScene();
    const QList<CabinetControl*> row = placeGrid(scene.get(), 2, 1, QSize(100, 100));
    QSignalSpy messages(scene.get(), &ScreenScene::updateStatusBarMessage);
    QSignalSpy reads(scene.get(), &ScreenScene::signal_readScannerConfigFile);
    QSignalSpy firmware(scene.get(), &ScreenScene::signal_readScannerFirmware);

    scene->slot_readCabinetPara();
    // Neither a message nor a request, so the sum of both counts has to be zero.
    QCOMPARE(messages.count() + reads.count(), 0);

    row.at(0)->setSelected(true);
    row.at(1)->setSelected(true);
    scene->slot_readCabinetPara();
    scene->slot_readCabinetFirmware();
    QCOMPARE(reads.count() + firmware.count(), 0);
    QCOMPARE(messages.count(), 2);
    // These are the untranslated source texts, since this test installs no translator. They say
    // that reading back works for one cabinet at a time.
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("接收卡参数回读只支持单个箱体操作。"));
    QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("接收卡固件程序回读只支持单个箱体操作。"));

    row.at(1)->setSelected(false);
    scene->slot_readCabinetPara();
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.first().first().value<CabinetInfo*>(), row.at(0)->getCabinetInfo());
}

// The working selection of several items: lines first, then the cabinets in
// the order they were placed (the toolkit's own selection has no order), so
// that an undo taking cabinets out newest first finds each at its back.
void TestEditorScene::selectionListsCabinetsInPlacingOrder()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    QList<CabinetControl*> placed = placeRow(scene.get(), 4, QSize(100, 100), QPoint(0, 0), &d, 0);
    placed += placeGrid(scene.get(), 3, 2, QSize(100, 100), QPoint(0, 300));
    QCOMPARE(lines(scene.get()).size(), 3);

    scene->setSelectAll();
    const QList<QGraphicsItem*> listed = scene->getSelectedItemList();
    // 4 + 6 cabinets and the 3 lines of the wired row make 13 entries.
    QCOMPARE(listed.size(), placed.size() + 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(listed.at(i)->type(), int(LineControl::Type));
    const QList<QGraphicsItem*> order = scene->getCabinetItems();
    QCOMPARE(order.size(), placed.size());
    QCOMPARE(listed.mid(3), order);

    // Two cabinets picked by hand come in placing order too.
    scene->clearSelection();
    // Picked in reverse, 6 before 1, so a list that merely followed the picking order would fail.
    order.at(6)->setSelected(true);
    order.at(1)->setSelected(true);
    // Selecting by hand does not refresh the working list, so it has to be collected before it is
    // read.
    scene->collectSelectedItems(false);
    QCOMPARE(scene->getSelectedItemList(), (QList<QGraphicsItem*>{order.at(1), order.at(6)}));
}

namespace {

// The selection in the order its items were selected.
QList<QGraphicsItem*> selectionOrder(ScreenScene* scene)
{
    // The qualified call goes past the scene's own selectedItems() to the toolkit's, which returns
    // the items unordered. The sort then restores the order in which they were selected.
    QList<QGraphicsItem*> selected = scene->QGraphicsScene::selectedItems();
    SelectionCache::sortBySelection(selected);
    return selected;
}

} // namespace

// A select-all that orders the editor's items itself selects what the
// toolkit's area query selects, in the same order (the order later edits
// break ties by), and reports it once; scenes whose stacking it cannot tell
// are left to the toolkit untouched.
void TestEditorScene::selectAllKeepsTheToolkitsOrder_data()
{
    // shape names the preparation done in the test. ordersItself is the value expected from
    // selectAllStacked(), which is false only where it has to decline.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("ordersItself");
    QTest::newRow("wired rows and loose cabinets") << QStringLiteral("plain") << true;
    QTest::newRow("raised and lowered") << QStringLiteral("stacked") << true;
    QTest::newRow("cut and undone, put back last") << QStringLiteral("readded") << true;
    QTest::newRow("lines hidden") << QStringLiteral("hidden") << true;
    QTest::newRow("part selected before, a mark selectable") << QStringLiteral("partly") << true;
    QTest::newRow("edit mode: other cabinets disabled") << QStringLiteral("editmode") << true;
    QTest::newRow("a cabinet off the canvas") << QStringLiteral("outside") << false;
    QTest::newRow("a group (its members stay top-level)") << QStringLiteral("grouped") << true;
}

// Runs selectAllStacked() and the toolkit's area selection on the same scene from the same
// starting selection, then compares items, order and number of reports. Each shape disturbs one
// thing the order or the selection depends on.
void TestEditorScene::selectAllKeepsTheToolkitsOrder()
{
    QFETCH(QString, shape);
    QFETCH(bool, ordersItself);
    auto scene = makeScene();
    const DeviceBaseInfo d0 = device(QStringLiteral("COM3"), 0);
    const DeviceBaseInfo d1 = device(QStringLiteral("COM3"), 1);
    const QList<CabinetControl*> first = placeRow(scene.get(), 4, QSize(100, 100), QPoint(0, 0), &d0, 0);
    const QList<CabinetControl*> second = placeRow(scene.get(), 3, QSize(100, 100), QPoint(0, 300), &d1, 0);
    const QList<CabinetControl*> loose = placeGrid(scene.get(), 3, 2, QSize(100, 100), QPoint(600, 600));
    // Rows of 4 and 3 wired cabinets give 3 + 2 lines. The loose ones have none.
    QCOMPARE(lines(scene.get()).size(), 5);

    if (shape == QLatin1String("stacked")) {
        scene->clearSelection();
        first.at(2)->setSelected(true);
        loose.at(4)->setSelected(true);
        scene->bringToTop();
        scene->clearSelection();
        second.at(1)->setSelected(true);
        scene->sendToBottom();
        scene->clearSelection();
        // Gives a loose cabinet the same z value as a raised one, so the order between them has to
        // be settled by something other than z.
        loose.at(0)->setZValue(first.at(2)->zValue());
    } else if (shape == QLatin1String("readded")) {
        scene->clearSelection();
        first.at(1)->setSelected(true);
        loose.at(2)->setSelected(true);
        scene->collectSelectedItems(false);
        scene->cutCabinets();
        QVERIFY(!first.at(1)->scene());
        // The undo adds the cut cabinets to the scene again, so they now come after items they
        // used to precede.
        scene->getUndoStack()->undo();
        QCOMPARE(first.at(1)->scene(), scene.get());
    } else if (shape == QLatin1String("hidden")) {
        // The toolkit does not select hidden items, so the lines must be missing from both
        // results.
        scene->showLineCtrl(false);
    } else if (shape == QLatin1String("partly")) {
        first.at(3)->setSelected(true);
        loose.at(1)->setSelected(true);
        // The mark is a child of its cabinet and is now selectable too. One sits on a cabinet that
        // is already selected, the other on one that is not, so both cases are covered.
        loose.at(1)->getCabinetCenterControl()->setFlag(QGraphicsItem::ItemIsSelectable, true);
        loose.at(5)->getCabinetCenterControl()->setFlag(QGraphicsItem::ItemIsSelectable, true);
    } else if (shape == QLatin1String("editmode")) {
        // Disabled items cannot be selected, so the cabinets outside the edited frame must stay
        // out of both results.
        scene->applyDeviceEditMode(first.first()->getDeviceControl(), true);
        QVERIFY(!second.first()->isEnabled());
    } else if (shape == QLatin1String("outside")) {
        // At x = -50 the cabinet leaves the canvas, and selectAllStacked() has to decline.
        loose.at(3)->setPos(-50, 600);
    } else if (shape == QLatin1String("grouped")) {
        scene->clearSelection();
        for (CabinetControl* cabinet : loose)
            cabinet->setSelected(true);
        scene->collectSelectedItems(true);
        scene->cabinetSetGroupAction();
        QCOMPARE(scene->getGroups().size(), 1);
        // Grouping leaves a selection behind. It is cleared so that this shape starts from nothing
        // selected.
        scene->clearSelection();
    }

    QPainterPath all;
    all.addRect(scene->sceneRect());
    // Remembered in selection order, because the toolkit's run further down has to start from
    // exactly this state.
    const QList<QGraphicsItem*> before = selectionOrder(scene.get());
    QSignalSpy reports(scene.get(), &QGraphicsScene::selectionChanged);
    const bool orderedItself = scene->selectAllStacked(all);
    QCOMPARE(orderedItself, ordersItself);
    if (!orderedItself) {
        // A declined call must have changed and reported nothing, since the caller then lets the
        // toolkit do the whole selection.
        QCOMPARE(selectionOrder(scene.get()), before);
        QCOMPARE(reports.count(), 0);
        return;
    }
    const QList<QGraphicsItem*> own = selectionOrder(scene.get());
    // Read before the clear below, which emits selectionChanged again.
    const int ownReports = reports.count();
    // The scene's own list, kept from the select-all, is the same.
    QCOMPARE(scene->selectedItems(), own);

    // The same from the same start through the toolkit.
    scene->clearSelection();
    for (QGraphicsItem* item : before)
        item->setSelected(true);
    QCOMPARE(selectionOrder(scene.get()).size(), before.size());
    // Drops the reports caused by restoring the start, so that only the area selection is counted.
    reports.clear();
    scene->setSelectionArea(all, Qt::IntersectsItemShape, QTransform());
    const QList<QGraphicsItem*> toolkit = selectionOrder(scene.get());
    // Guards against a comparison of two results in which nothing was newly selected.
    QVERIFY(toolkit.size() > before.size());
    QCOMPARE(own, toolkit);
    QCOMPARE(ownReports, reports.count());
    QCOMPARE(ownReports, 1);
}

// The scene's clear of a selection (large ones in address order) changes the
// same items and emits the same signals, as many times, as the toolkit's.
void TestEditorScene::clearSelectionAsTheToolkitDoes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("select all of a large screen") << QStringLiteral("large");
    QTest::newRow("large, with an item the list does not know") << QStringLiteral("unknown");
    QTest::newRow("large, a group among it") << QStringLiteral("grouped");
    QTest::newRow("large, changed since (the list not current)") << QStringLiteral("changed");
    QTest::newRow("large, in edit mode") << QStringLiteral("editmode");
    QTest::newRow("three picked by hand") << QStringLiteral("small");
    QTest::newRow("nothing selected") << QStringLiteral("none");
    QTest::newRow("deselected one by one before") << QStringLiteral("stale");
}

namespace {

// Every signal of the scene counted, every cabinet's selection reports
// noted, and the state each item is left in.
struct ClearTrace
{
    // Keyed by signature. Signals that were not emitted get no entry, so an extra signal in one
    // run shows up as a map difference.
    QMap<QByteArray, int> signalCounts;
    QStringList cabinetReports;
    QStringList state;
    // Sum of the toolkit's selection and the scene's own list. It is 0 only if both are empty,
    // which also catches a list left stale by the clear.
    int selectedAfter = 0;
};

// Builds the given shape in a new scene, clears its selection with the toolkit's code or the
// scene's, and records what happened. Two calls with the same shape start equal, and items are
// noted by index because their addresses differ between the scenes.
ClearTrace traceClear(const QString& shape, bool toolkit)
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    QList<CabinetControl*> cabinets = placeRow(scene.get(), 4, QSize(16, 16), QPoint(0, 0), &d, 0);
    // 36 x 30 = 1080 loose cabinets and the 4 wired ones make 1084.
    cabinets += placeGrid(scene.get(), 36, 30, QSize(16, 16), QPoint(0, 100));
    // An ordinary toolkit item that is no cabinet, line or group. The scene owns it once it is
    // added.
    auto* foreign = new QGraphicsRectItem(0, 0, 10, 10);
    foreign->setFlag(QGraphicsItem::ItemIsSelectable, true);
    foreign->setPos(900, 900);
    scene->addItem(foreign);

    if (shape == QLatin1String("grouped")) {
        for (int i = 4; i < 40; ++i)
            cabinets.at(i)->setSelected(true);
        scene->collectSelectedItems(true);
        scene->cabinetSetGroupAction();
        // Uses the toolkit's clear, so that the preparation does not run the code being compared.
        scene->QGraphicsScene::clearSelection();
    } else if (shape == QLatin1String("editmode")) {
        scene->applyDeviceEditMode(cabinets.first()->getDeviceControl(), true);
    }
    if (shape == QLatin1String("small")) {
        for (int i : {1, 7, 500})
            cabinets.at(i)->setSelected(true);
    } else if (shape == QLatin1String("stale")) {
        for (int i : {1, 7, 500})
            cabinets.at(i)->setSelected(true);
        // The toolkit drops deselected items from its internal set only when selectedItems() is
        // called. Nothing reads it between here and the clear, so the set is still filled although
        // no item is selected.
        for (int i : {1, 7, 500})
            cabinets.at(i)->setSelected(false);
    } else if (shape != QLatin1String("none")) {
        scene->setSelectAll();
        if (shape == QLatin1String("unknown")) {
            // With the scene's signals blocked, the extra item becomes selected without any
            // selectionChanged, so a list kept from the select-all gets no notice of it.
            const QSignalBlocker quiet(scene.get());
            foreign->setSelected(true);
        } else if (shape == QLatin1String("changed")) {
            // Here the signals do go out, so the kept list can be known to be outdated.
            cabinets.at(3)->setSelected(false);
            foreign->setSelected(true);
        }
    }

    ClearTrace trace;
    // Spies can be neither copied nor moved, so the vector holds pointers. They are created after
    // the preparation and therefore count only what the clear emits.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = scene->metaObject();
    // methodCount() includes inherited methods, so the signals of QGraphicsScene are watched along
    // with the scene's own.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        bool known = true;
        for (int p = 0; p < method.parameterCount(); ++p)
            known = known && method.parameterType(p) != QMetaType::UnknownType;
        // A spy cannot record arguments of an unregistered type, so such signals are left out,
        // equally in both runs.
        if (!known)
            continue;
        spies.push_back(std::make_unique<QSignalSpy>(scene.get(), method));
    }
    for (int i = 0; i < cabinets.size(); ++i) {
        QObject::connect(cabinets.at(i), &CabinetControl::cabinetSelectedChanged, scene.get(),
                         [&trace, i](QGraphicsItem*, bool selected) {
                             trace.cabinetReports << QStringLiteral("%1:%2").arg(i).arg(selected);
                         });
    }

    if (toolkit)
        scene->QGraphicsScene::clearSelection();
    else
        scene->clearSelection();
    // Delivers queued calls, so signals that are emitted later from the event loop are counted as
    // well.
    QCoreApplication::processEvents();

    for (const auto& spy : spies) {
        if (spy->count())
            trace.signalCounts[spy->signal()] = spy->count();
    }
    // The two clears may visit the cabinets in a different order. Sorting compares which reports
    // came and how many, not their sequence.
    trace.cabinetReports.sort();
    for (int i = 0; i < cabinets.size(); ++i) {
        CabinetControl* cabinet = cabinets.at(i);
        // Three flags per cabinet: itself selected, its centre mark selected, its rotation handle
        // visible. A missing handle reads as false.
        trace.state << QStringLiteral("%1:%2%3%4").arg(i).arg(cabinet->isSelected())
                           .arg(cabinet->getCabinetCenterControl() && cabinet->getCabinetCenterControl()->isSelected())
                           .arg(cabinet->getRotationCenterControl() && cabinet->getRotationCenterControl()->isVisible());
    }
    for (LineControl* line : lines(scene.get()))
        trace.state << QStringLiteral("line:%1").arg(line->isSelected());
    for (GroupControl* group : scene->getGroups())
        trace.state << QStringLiteral("group:%1").arg(group->isSelected());
    trace.state << QStringLiteral("foreign:%1").arg(foreign->isSelected());
    trace.selectedAfter = scene->QGraphicsScene::selectedItems().size() + scene->selectedItems().size();
    return trace;
}

} // namespace

void TestEditorScene::clearSelectionAsTheToolkitDoes()
{
    QFETCH(QString, shape);
    const ClearTrace own = traceClear(shape, false);
    const ClearTrace toolkit = traceClear(shape, true);
    QCOMPARE(own.signalCounts, toolkit.signalCounts);
    QCOMPARE(own.cabinetReports, toolkit.cabinetReports);
    QCOMPARE(own.state, toolkit.state);
    QCOMPARE(own.selectedAfter, 0);
    QCOMPARE(toolkit.selectedAfter, 0);
    const int reports = own.signalCounts.value(QByteArrayLiteral("selectionChanged()"));
    // One report for every shape that had a selection. "stale" gets one too, although nothing is
    // selected any more, because the toolkit decides by its set, which still holds the three
    // deselected items.
    QCOMPARE(reports, shape == QLatin1String("none") ? 0 : 1);
    if (shape == QLatin1String("large") || shape == QLatin1String("unknown") || shape == QLatin1String("changed"))
        QVERIFY(own.cabinetReports.size() > 1024);
}

void TestEditorScene::chainHighlightAndDragOver()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> chain = placeRow(scene.get(), 5, QSize(100, 100), QPoint(0, 0), &d, 0);
    CabinetControl* alone = placeGrid(scene.get(), 1, 1, QSize(100, 100), QPoint(0, 500)).first();

    // Starting from the middle cabinet reaches the chain in both directions, so all 5 cabinets and
    // the 4 lines between them get selected.
    scene->heightLight(chain.at(2));
    QCOMPARE(scene->getSelectedCabinetItems().size(), 5);
    int selectedLines = 0;
    for (QGraphicsItem* item : scene->selectedItems())
        selectedLines += item->type() == LineControl::Type ? 1 : 0;
    QCOMPARE(selectedLines, 4);
    // The working list holds only the five cabinets, while the toolkit's selection has nine items
    // with the lines.
    QCOMPARE(scene->getSelectedItemList().size(), 5);

    scene->clearSelection();
    scene->heightLight(alone);
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem*>() << alone);

    // Over C of A-B-C-D(-E): the rest of the chain is marked, C is not.
    scene->updateDragStatus(chain.at(2), true, 0);
    QList<bool> marked;
    for (CabinetControl* c : chain)
        marked << c->isDragStatus();
    QCOMPARE(marked, (QList<bool>{true, true, false, true, true}));
    // On to D: C keeps its mark through the move.
    scene->updateDragStatus(chain.at(3), true, 0);
    QVERIFY(chain.at(2)->isKeepDragStatus());
    QVERIFY(chain.at(2)->isDragStatus());
    // Leaving D, the last one entered, clears every mark and D's keep flag.
    scene->updateDragStatus(chain.at(3), false, 0);
    for (CabinetControl* c : chain)
        QVERIFY(!c->isDragStatus());
    QVERIFY(!chain.at(3)->isKeepDragStatus());
}

// While one frame is edited, only its own cabinets react. Cabinets of other frames, their lines
// and cabinets without a device are disabled, and leaving the mode has to enable all of them
// again.
void TestEditorScene::editModeFreezesOtherCabinets()
{
    auto scene = makeScene();
    const DeviceBaseInfo d0 = device(QStringLiteral("COM3"), 0);
    // Same port name but device index 1, which makes it another device with a frame of its own.
    const DeviceBaseInfo d1 = device(QStringLiteral("COM3"), 1);
    const QList<CabinetControl*> own = placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 0), &d0, 0);
    const QList<CabinetControl*> other = placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 300), &d1, 0);
    CabinetControl* loose = placeGrid(scene.get(), 1, 1, QSize(100, 100), QPoint(0, 600)).first();
    DeviceControl* frame = own.first()->getDeviceControl();
    QVERIFY(frame && frame != other.first()->getDeviceControl());
    QSignalSpy states(scene.get(), &ScreenScene::signal_editModeChanged);
    qRegisterMetaType<OperateDeviceItemStatus>();

    scene->applyDeviceEditMode(frame, true);
    QVERIFY(scene->isDeviceEditMode());
    QCOMPARE(states.last().first().value<OperateDeviceItemStatus>(), OperateExit);
    for (CabinetControl* c : own) {
        QVERIFY(c->isEnabled());
        QVERIFY(c->isEditMode());
        // Cabinets being edited get the frame's rectangle as the area they may move in.
        QCOMPARE(c->getMoveRect(), frame->getFrameRect());
    }
    for (CabinetControl* c : other)
        QVERIFY(!c->isEnabled());
    QVERIFY(!other.first()->getOutLineItem()->isEnabled());
    QVERIFY(!loose->isEnabled());

    scene->applyDeviceEditMode(frame, false);
    QVERIFY(!scene->isDeviceEditMode());
    // After leaving, the offered operation depends on the device model. This one cannot rotate, so
    // it is the offset.
    QCOMPARE(states.last().first().value<OperateDeviceItemStatus>(), OperateOffset); // no rotation support
    for (CabinetControl* c : own + other) {
        QVERIFY(c->isEnabled());
        QVERIFY(!c->isEditMode());
    }
    QVERIFY(other.first()->getOutLineItem()->isEnabled());
    QVERIFY(loose->isEnabled());
}

void TestEditorScene::gridVisibilityFollowsTheScale_data()
{
    // The grid is drawn when both steps measure at least 5 pixels on screen. 10 x 0.5 = 5 is drawn
    // and 10 x 0.49 = 4.9 is not. The smaller step decides: 4 x 1.2 = 4.8 hides the grid and 4 x
    // 1.25 = 5 shows it.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("10 at 0.5") << 10 << 10 << 0.5 << true;
    QTest::newRow("10 at 0.49") << 10 << 10 << 0.49 << false;
    QTest::newRow("10 and 4 at 1.2") << 10 << 4 << 1.2 << false;
    QTest::newRow("10 and 4 at 1.25") << 10 << 4 << 1.25 << true;
}

// Whether the grid shows is read from a rendered picture, not the flag.
void TestEditorScene::gridVisibilityFollowsTheScale()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(bool, drawn);
    auto scene = makeScene();
    scene->setGridColor(Qt::red);
    scene->applyMoveWidth(width);
    scene->applyMoveHeight(height);
    scene->setShowGrid(true);
    // Only tells the scene the view's scale. The picture below is rendered one to one, so pixel
    // positions equal scene positions.
    scene->viewScaleChanged(scale);
    QImage image(40, 40, QImage::Format_RGB32);
    // Black is neither the grid's nor the background's colour, so an area left unpainted would be
    // noticed.
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before pixels are read from the image.
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
    }
    // x = 20 is a multiple of 10 and so on a vertical line, while y = 21 is a multiple of neither
    // 10 nor 4, so no horizontal line can colour this pixel.
    QCOMPARE(image.pixelColor(20, 21) == QColor(Qt::red), drawn);
    // (21, 21) lies on no line for any row, so it shows the background colour whether the grid is
    // drawn or not.
    QCOMPARE(image.pixelColor(21, 21), QColor(91, 96, 106));
}

// Only the exposed part is painted, and there the lines sit on the steps.
void TestEditorScene::gridIsDrawnInTheExposedRect()
{
    auto scene = makeScene();
    scene->setGridColor(Qt::red);
    // Steps of 7 and 9 do not divide the exposed corner at 29980 evenly, so lines counted from
    // that corner instead of from the origin would miss the expected pixels.
    scene->applyMoveWidth(7);
    scene->applyMoveHeight(9);
    scene->setShowGrid(true);
    // One pixel per scene unit: pixel p shows scene position 29980 + p, so x = 29988 is found at
    // pixel 8.
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Scene area (29980, 29980)-(30030, 30030): the grid ends at 30020.
        scene->render(&painter, QRectF(0, 0, 50, 50), QRectF(29980, 29980, 50, 50));
    }
    // x = 29988 (7 x 4284) and y = 29997 (9 x 3333) are grid lines.
    QCOMPARE(image.pixelColor(8, 1), QColor(Qt::red));
    QCOMPARE(image.pixelColor(1, 17), QColor(Qt::red));
    // x = 29989 and y = 29981 are multiples of neither step, so this is plain background next to
    // the line.
    QCOMPARE(image.pixelColor(9, 1), QColor(91, 96, 106));
    // The last vertical line is x = 30009 (30020 / 7 = 4288 lines).
    QCOMPARE(image.pixelColor(29, 3), QColor(Qt::red));
    // Pixel 36 is x = 30016 = 7 x 4288. It is still below 30020, but the 4288 lines are numbered
    // from 0 to 4287, so none is drawn there.
    QCOMPARE(image.pixelColor(36, 3), QColor(91, 96, 106));
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditorScene)
#include "tst_editor_scene.moc"
