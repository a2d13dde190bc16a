// The small classes the scene keeps its topic state in: the lever drag, the
// wiring operation's one undo step, the exact geometry macro, the lines and clipboard clones kept
// alive for commands and other screens, the edit-mode origin and the
// selection cache.

#include "EditorTestSupport.h"

#include "ChainLineRecords.h"
#include "ClipboardKeeper.h"
#include "EditModeOrigin.h"
#include "GeometryMacro.h"
#include "LeverDrag.h"
#include "LineControl.h"
#include "SelectionCache.h"
#include "WiringOperation.h"

#include "RotationControl.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

using namespace editortest;

namespace {

// An undo step that only counts its redos.
class CountingCommand : public QUndoCommand
{
public:
    // The counter is borrowed from the test and written only in redo, so it has to stay alive for
    // as long as the stack may still run the command.
    explicit CountingCommand(int* redos)
        : m_redos(redos)
    {
    }
    // QUndoStack runs redo once when a command is pushed and again on every later redo, so push,
    // undo, redo leaves the counter at 2.
    void redo() override { ++*m_redos; }
    void undo() override {}

private:
    int* m_redos;
};

} // namespace

class TestEditorSceneTopics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs the two slots by name: it runs the one ending in _data first, then calls the
    // test once for each row. Renaming one without the other breaks the pair.
    void leverDragTurnsBySweptAngle_data();
    void leverDragTurnsBySweptAngle();
    void leverDragReleaseLetsGo();

    void wiringOperationMakesOneStep_data();
    void wiringOperationMakesOneStep();
    void wiringOperationKeepsDroppedFramesOnlyWhileRunning();

    void geometryMacroGivesBackCentresExactly_data();
    void geometryMacroGivesBackCentresExactly();

    void chainLineRecordsFreeOnlyLinesOutOfScenes();
    void chainLineRecordsMarkOneTurnedLine();

    void clipboardKeeperRetiresWhatOthersMayRead_data();
    void clipboardKeeperRetiresWhatOthersMayRead();

    void editModeOriginIsTakenOnce_data();
    void editModeOriginIsTakenOnce();

    void selectionCacheFollowsSelectionChanges();

private:
    // Lives as long as the test object, so the folder given to loadModels exists during every test
    // and is removed after the last one.
    QTemporaryDir m_dir;
};

void TestEditorSceneTopics::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs without its
    // device models.
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.path());
}

void TestEditorSceneTopics::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

// ---- lever drag ------------------------------------------------------------

void TestEditorSceneTopics::leverDragTurnsBySweptAngle_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("angle");

    // Centre at (100, 100); y grows downwards, clockwise is positive.
    QTest::newRow("quarter clockwise") << QPointF(150, 100) << QPointF(100, 150) << 90.0;
    // Seen from the centre the pointer goes from (50, 0) to (0, -50), which is upwards on the
    // screen, so the sweep is a negative quarter turn.
    QTest::newRow("quarter counter-clockwise") << QPointF(150, 100) << QPointF(100, 50) << -90.0;
    // A point exactly opposite could count as +180 or -180. Ending 0.0001 below the centre line
    // settles it as clockwise: the true sweep is about 179.9999 degrees, well inside the tolerance
    // of 0.01.
    QTest::newRow("half turn") << QPointF(150, 100) << QPointF(50, 100.0001) << 180.0;
    QTest::newRow("no move") << QPointF(150, 100) << QPointF(150, 100) << 0.0;
    // A press on the centre gives no direction to measure from, so the expected sweep is 0
    // although the pointer moves 50 away.
    QTest::newRow("press on the centre") << QPointF(100, 100) << QPointF(100, 150) << 0.0;
}

void TestEditorSceneTopics::leverDragTurnsBySweptAngle()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, to);
    QFETCH(double, angle);

    RotationControl lever;
    lever.setCenter(QPointF(100, 100));
    // The lever starts under the pointer, as it would be when it is grabbed, so the position
    // checked after the move is the work of moveTo alone.
    lever.setPos(press);
    LeverDrag drag;
    drag.press(&lever, press);
    QCOMPARE(drag.lever(), &lever);

    QVERIFY(std::abs(drag.moveTo(to) - angle) < 0.01);
    // The lever follows the pointer.
    QCOMPARE(lever.pos(), to);
    // The next move turns from where the last one ended, not from the press.
    QVERIFY(std::abs(drag.moveTo(to)) < 0.001);
}

void TestEditorSceneTopics::leverDragReleaseLetsGo()
{
    // Declared before the drag so that it outlives it; the drag holds only a pointer to the lever.
    RotationControl lever;
    lever.setCenter(QPointF(0, 0));
    // Set by hand, so that the check after release shows the drag clearing the flag and not one
    // that was never set.
    lever.setPressed(true);
    LeverDrag drag;
    drag.press(&lever, QPointF(10, 0));
    // Only the stored position matters here, so a null handle is enough to fill the list with one
    // entry.
    drag.keepMovedHandle(nullptr, QPointF(3, 4));
    QCOMPARE(drag.movedHandles().size(), 1);
    QCOMPARE(drag.movedHandles().first().second, QPointF(3, 4));

    drag.release();
    QVERIFY(!lever.isPressed());
    QCOMPARE(drag.lever(), static_cast<RotationControl*>(nullptr));
    QVERIFY(drag.movedHandles().isEmpty());

    // A new press forgets the handles an unfinished drag moved.
    drag.press(&lever, QPointF(10, 0));
    drag.keepMovedHandle(nullptr, QPointF());
    // There is no release between the two presses, as when a drag is broken off. The list must be
    // emptied by press itself, or the old handle would be taken for part of the new drag.
    drag.press(&lever, QPointF(10, 0));
    QVERIFY(drag.movedHandles().isEmpty());
}

// ---- wiring operation --------------------------------------------------------

void TestEditorSceneTopics::wiringOperationMakesOneStep_data()
{
    QTest::addColumn<int>("nesting");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("unmatchedEnds");
    QTest::addColumn<int>("steps");

    // A plain beginMacro and endMacro pair on a QUndoStack leaves an empty command behind.
    // Expecting 0 steps rules that out, as the user would otherwise undo something that did
    // nothing.
    QTest::newRow("nothing pushed, stack untouched") << 1 << 0 << 0 << 0;
    QTest::newRow("nested, nothing pushed") << 3 << 0 << 0 << 0;
    QTest::newRow("one push") << 1 << 1 << 0 << 1;
    // Three begins, four pushes and three ends: only the outermost pair counts, so the stack grows
    // by 1 while all four commands run.
    QTest::newRow("nested pushes are one step") << 3 << 4 << 0 << 1;
    // With no begin there is nothing to gather the commands into, so each push is undone on its
    // own.
    QTest::newRow("outside an operation each push is a step") << 0 << 2 << 0 << 2;
    // The two surplus ends come after the operation has closed. They must neither reopen it nor
    // split or add to the one step already made.
    QTest::newRow("an end without its begin does nothing") << 1 << 2 << 2 << 1;
}

void TestEditorSceneTopics::wiringOperationMakesOneStep()
{
    QFETCH(int, nesting);
    QFETCH(int, pushes);
    QFETCH(int, unmatchedEnds);
    QFETCH(int, steps);

    auto scene = makeScene();
    QUndoStack* stack = scene->getUndoStack();
    // Steps are counted from here, so the result does not depend on what setting up the scene put
    // on the stack.
    const int before = stack->count();
    WiringOperation operation(scene->document());
    int redos = 0;
    for (int i = 0; i < nesting; ++i)
        operation.begin();
    QCOMPARE(operation.isRunning(), nesting > 0);
    for (int i = 0; i < pushes; ++i)
        operation.push(new CountingCommand(&redos));
    for (int i = 0; i < nesting; ++i)
        operation.end();
    for (int i = 0; i < unmatchedEnds; ++i)
        operation.end();

    QVERIFY(!operation.isRunning());
    QCOMPARE(stack->count() - before, steps);
    // Commands run when they are pushed, not when the operation ends, so the count is already
    // complete here.
    QCOMPARE(redos, pushes);
    // Undone and redone as a whole.
    for (int i = 0; i < steps; ++i)
        stack->undo();
    for (int i = 0; i < steps; ++i)
        stack->redo();
    // In the row with four nested pushes, one undo and one redo of the single step run all four
    // commands again: 4 + 4 = 8.
    QCOMPARE(redos, 2 * pushes);
}

void TestEditorSceneTopics::wiringOperationKeepsDroppedFramesOnlyWhileRunning()
{
    auto scene = makeScene();
    WiringOperation operation(scene->document());
    const DeviceBaseInfo first = device(QStringLiteral("COM3"), 0);
    const DeviceBaseInfo second = device(QStringLiteral("COM3"), 1);
    // The fallback handed to each query. It differs from the stored (5, 6), so the answer tells
    // whether an offset was found.
    const QPoint otherwise(-1, -1);

    // Nothing is running yet, so this offset must be dropped and not picked up by the operation
    // begun below.
    operation.keepDroppedFrameOffset(&first, QPoint(5, 6));
    QCOMPARE(operation.droppedFrameOffset(&first, otherwise), otherwise);

    operation.begin();
    operation.keepDroppedFrameOffset(&first, QPoint(5, 6));
    QCOMPARE(operation.droppedFrameOffset(&first, otherwise), QPoint(5, 6));
    // Known by device index and port: another device has none.
    QCOMPARE(operation.droppedFrameOffset(&second, otherwise), otherwise);
    // The end forgets the offsets, so one left from this operation cannot place a frame in a later
    // one.
    operation.end();

    QCOMPARE(operation.droppedFrameOffset(&first, otherwise), otherwise);
}

// ---- geometry macro ------------------------------------------------------------

void TestEditorSceneTopics::geometryMacroGivesBackCentresExactly_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<bool>("secondGivenBack");

    QTest::newRow("one macro") << false << false << true;
    QTest::newRow("nested macros are one step") << true << false << true;
    // Only the first cabinet is given to the macro, so the undo leaves the second where the test
    // moved it.
    QTest::newRow("limited to the first cabinet") << false << true << false;
}

void TestEditorSceneTopics::geometryMacroGivesBackCentresExactly()
{
    QFETCH(bool, nested);
    QFETCH(bool, limited);
    QFETCH(bool, secondGivenBack);

    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeRow(scene.get(), 2, QSize(100, 100), QPoint(0, 0));
    QCOMPARE(cabinets.size(), 2);
    CabinetInfo* first = cabinets.at(0)->getCabinetInfo();
    CabinetInfo* second = cabinets.at(1)->getCabinetInfo();
    const QPointF firstBefore = first->getRotationCenter();
    const QPointF secondBefore = second->getRotationCenter();
    QUndoStack* stack = scene->getUndoStack();
    const int steps = stack->count();

    GeometryMacro macro(scene->document());
    // An empty list sets no limit: both cabinets are expected back in the rows that pass one.
    macro.begin(limited ? QList<QGraphicsItem*>{cabinets.at(0)} : QList<QGraphicsItem*>());
    if (nested)
        macro.begin();
    // Changed outside any command, as a side effect of a step.
    first->setRotationCenter(firstBefore + QPointF(7, 3));
    // The setters are called directly and push no command, so only what the macro itself noted can
    // bring the centres back.
    second->setRotationCenter(secondBefore + QPointF(-2, 5));
    if (nested)
        macro.end();
    macro.end();
    // One step is added even though no command was pushed, and the inner begin and end of the
    // nested row add none.
    QCOMPARE(stack->count(), steps + 1);

    stack->undo();
    QCOMPARE(first->getRotationCenter(), firstBefore);
    // Compares two truth values: in the limited row the second centre stays off by (-2, 5), so the
    // equality has to be false.
    QCOMPARE(second->getRotationCenter() == secondBefore, secondGivenBack);
}

// ---- lines kept for commands ---------------------------------------------------

void TestEditorSceneTopics::chainLineRecordsFreeOnlyLinesOutOfScenes()
{
    QGraphicsScene scene;
    // A QPointer turns null when its object is deleted, which lets the test see who was freed
    // without touching freed memory.
    QPointer<LineControl> detached = new LineControl(nullptr, QPointF());
    QPointer<LineControl> backInScene = new LineControl(nullptr, QPointF());
    QPointer<LineControl> freedElsewhere = new LineControl(nullptr, QPointF());
    {
        // The inner block ends the records before the scene, so the checks after it see what their
        // destructor freed.
        ChainLineRecords records;
        records.keepDetached(detached);
        records.keepDetached(detached); // kept once, freed once
        records.keepDetached(backInScene);
        records.keepDetached(freedElsewhere);
        records.keepDetached(nullptr);
        // Adding an item hands it to the scene, which deletes it in its own destructor. Records
        // that freed it as well would delete it twice.
        scene.addItem(backInScene);
        // Deleted behind the records' back; they must notice this and not delete the line a second
        // time.
        delete freedElsewhere.data();
    }
    QVERIFY(detached.isNull());
    QVERIFY(!backInScene.isNull());
    QCOMPARE(backInScene->scene(), &scene);
}

void TestEditorSceneTopics::chainLineRecordsMarkOneTurnedLine()
{
    LineControl before(nullptr, QPointF());
    LineControl turned(nullptr, QPointF());
    LineControl after(nullptr, QPointF());
    LineControl elsewhere(nullptr, QPointF());
    ChainLineRecords records;
    // With no neighbours given, marking one line leaves the marks of the others alone, so three
    // lines are marked after these calls.
    records.markReversed(&before, nullptr, nullptr);
    records.markReversed(&after, nullptr, nullptr);
    records.markReversed(&elsewhere, nullptr, nullptr);

    // The second and third arguments name lines that lose their mark as this one gains it. The
    // line elsewhere is not named and keeps its own.
    records.markReversed(&turned, &before, &after);
    QVERIFY(records.isReversed(&turned));
    QVERIFY(!records.isReversed(&before));
    QVERIFY(!records.isReversed(&after));
    QVERIFY(records.isReversed(&elsewhere));
}

// ---- clipboard ------------------------------------------------------------------

void TestEditorSceneTopics::clipboardKeeperRetiresWhatOthersMayRead_data()
{
    QTest::addColumn<bool>("copiedHere");
    QTest::addColumn<bool>("keepFirst");
    QTest::addColumn<int>("freedAtRelease");

    QTest::newRow("received clones are freed") << false << false << 2;
    QTest::newRow("clones handed round are retired") << true << false << 0;
    // Of the two received clones the kept one survives the release and the other is freed, so 2 -
    // 1 = 1 is still alive.
    QTest::newRow("a kept clone is retired") << false << true << 1;
}

void TestEditorSceneTopics::clipboardKeeperRetiresWhatOthersMayRead()
{
    QFETCH(bool, copiedHere);
    QFETCH(bool, keepFirst);
    QFETCH(int, freedAtRelease);

    QList<QPointer<CabinetControl>> watched;
    QList<QGraphicsItem*> clones;
    for (int i = 0; i < 2; ++i) {
        auto* clone = new CabinetControl();
        watched.append(clone);
        clones.append(clone);
    }
    auto alive = [&watched]() {
        return int(std::count_if(watched.cbegin(), watched.cend(), [](const auto& p) { return !p.isNull(); }));
    };
    {
        ClipboardKeeper keeper;
        if (copiedHere)
            keeper.copiedHere(clones);
        else
            keeper.receivedFrom({});
        // Only clones announced through copiedHere count as this keeper's own; that is what
        // decides between retiring and freeing them in release.
        QCOMPARE(keeper.isSource(clones), copiedHere);
        const QList<QGraphicsItem*> keep = keepFirst ? QList<QGraphicsItem*>{clones.first()} : QList<QGraphicsItem*>();
        keeper.release(clones, keep);
        QCOMPARE(alive(), 2 - freedAtRelease);
        if (keepFirst)
            QVERIFY(!watched.first().isNull());
    }
    // Retired clones go with the keeper.
    QCOMPARE(alive(), 0);
}

// ---- edit-mode origin -------------------------------------------------------------

void TestEditorSceneTopics::editModeOriginIsTakenOnce_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<bool>("taken");

    QTest::newRow("nothing kept") << false << QPointF() << false;
    QTest::newRow("an origin") << true << QPointF(120, 40) << true;
    // Both coordinates must be near 0 to count as the corner; an x of 0 with a y of 40 is a real
    // origin.
    QTest::newRow("only x off the corner") << true << QPointF(0, 40) << true;
    QTest::newRow("negative") << true << QPointF(-3, -0.5) << true;
    // An origin at the corner is treated like none at all, so take answers false although keep was
    // called.
    QTest::newRow("the canvas corner") << true << QPointF(0, 0) << false;
    QTest::newRow("within the tolerance of the corner") << true << QPointF(0.000005, -0.000005) << false;
}

void TestEditorSceneTopics::editModeOriginIsTakenOnce()
{
    QFETCH(bool, kept);
    QFETCH(QPointF, origin);
    QFETCH(bool, taken);

    EditModeOrigin keeper;
    if (kept)
        keeper.keep(origin);
    // A value no row uses, so it shows that a take answering false leaves the caller's point
    // untouched.
    QPointF out(-7, -7);
    QCOMPARE(keeper.take(&out), taken);
    QCOMPARE(out, taken ? origin : QPointF(-7, -7));
    // The first take uses the origin up, so a second one finds nothing, whatever the row.
    QVERIFY(!keeper.take(&out));
}

// ---- selection cache ----------------------------------------------------------------

void TestEditorSceneTopics::selectionCacheFollowsSelectionChanges()
{
    QGraphicsScene scene;
    auto* a = scene.addRect(0, 0, 10, 10);
    auto* b = scene.addRect(20, 0, 10, 10);
    // Graphics items are not selectable by default, and setSelected would be ignored without this
    // flag.
    a->setFlag(QGraphicsItem::ItemIsSelectable);
    b->setFlag(QGraphicsItem::ItemIsSelectable);
    // Held by pointer so that the test can end the cache while the scene is still there.
    auto cache = std::make_unique<SelectionCache>(&scene);
    QVERIFY(cache->selection().isEmpty());

    a->setSelected(true);
    QCOMPARE(cache->selection(), QList<QGraphicsItem*>{a});
    b->setSelected(true);
    // Only the size is compared, as the order in which a scene lists its selected items is not
    // fixed.
    QCOMPARE(cache->selection().size(), 2);
    scene.clearSelection();
    QVERIFY(cache->selection().isEmpty());

    // A cache gone before its scene hears no more of it.
    cache.reset();
    // Makes the scene emit selectionChanged once more; a connection outliving the cache would
    // reach a deleted object here.
    a->setSelected(true);
}

// The test class is defined in this source and has Q_OBJECT, so the moc output must be included
// below it for the slots to be found.
QTEST_MAIN(TestEditorSceneTopics)
#include "tst_editor_scenetopics.moc"
