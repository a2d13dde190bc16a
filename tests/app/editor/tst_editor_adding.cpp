// Adding cabinets: the dragged block, the per-screen limit, clicks and drags
// in add mode with their undo steps, the chain position of a port, and the
// cabinets of the row-add mode.

#include "EditorTestSupport.h"

#include "CabinetPlacement.h"
#include "OpacityControl.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace editortest;

namespace {

// Checks how a press and a release become a block of cabinets, first as plain calculation in
// CabinetPlacement and then through a ScreenScene. The scene tests set a cell size or a port
// entry, add by click, drag or record list, and read back positions, records, lines and the undo
// stack. Several of them compare whole snapshots, where an empty difference text means equal
// states. The helper here sorts positions by y and then x, so expected lists are written row by
// row and do not depend on the order the scene returns.
QList<QPoint> positionsOf(ScreenScene* scene)
{
    QList<QPoint> result;
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        result << QPoint(cabinet->getCabinetInfo()->getPositionX(), cabinet->getCabinetInfo()->getPositionY());
    std::sort(result.begin(), result.end(),
              [](const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return result;
}

} // namespace

class TestEditorAdding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dragBlock_data();
    void dragBlock();
    void limit_data();
    void limit();
    void blockOverTheLimitAddsNothing_data();
    void blockOverTheLimitAddsNothing();

    void clickPlacesCentredOnThePointer();
    void dragAddsOneUndoStep();
    void dragGrowsAwayFromThePressedCell_data();
    void dragGrowsAwayFromThePressedCell();
    void undoAllAndRedoAllOfALargeBlock();
    void clicksOnAPortChainWhenAutoConnecting();
    void rowAddModeDetaches();
    void readBackTypeRunsOut();

    void nextConnectIndexIsAQuery();
    void fileNameAndLever_data();
    void fileNameAndLever();

private:
    // Belongs to the test object, so the folder handed to loadModels() exists until the last test
    // has run.
    QTemporaryDir m_dir;
};

void TestEditorAdding::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

// Counts round up to whole cells: 240 across cells of 100 gives 3 columns. An axis without
// movement still counts as one as long as the other axis moved. For the drag to the right, the new
// end lies the whole columns plus half a cell past the start: 1000 + 300 + 50 = 1350, and 1000 +
// 50 = 1050 on the still axis.
void TestEditorAdding::dragBlock_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPointF>("newStart");
    QTest::addColumn<QPointF>("newEnd");
    const QSize c(100, 100);
    QTest::newRow("right") << c << QPointF(1000, 1000) << QPointF(1240, 1000) << 0 << 3 << 1
                           << QPointF(1000, 1000) << QPointF(1350, 1050);
    QTest::newRow("left and up") << c << QPointF(1000, 1000) << QPointF(760, 760) << 1 << 3 << 3
                                 << QPointF(700, 700) << QPointF(1050, 1050);
    QTest::newRow("right and up") << c << QPointF(1000, 1000) << QPointF(1150, 850) << 2 << 2 << 2
                                  << QPointF(950, 1200) << QPointF(1250, 1050);
    QTest::newRow("left and down") << c << QPointF(1000, 1000) << QPointF(850, 1150) << 3 << 2 << 2
                                   << QPointF(850, 950) << QPointF(1050, 1250);
    QTest::newRow("straight up") << c << QPointF(1000, 1000) << QPointF(1000, 800) << 1 << 1 << 2
                                 << QPointF(900, 800) << QPointF(1050, 1050);
    // The calculation reports 0 x 0 and leaves both points alone here, while the scene still
    // places one cabinet for such a drag, as the "no movement" row of
    // dragGrowsAwayFromThePressedCell shows.
    QTest::newRow("no movement") << c << QPointF(1000, 1000) << QPointF(1000, 1000) << 0 << 0 << 0
                                 << QPointF(1000, 1000) << QPointF(1000, 1000);
    // The end is outside on both axes. The 299 rows fit the new end: 100 + 299 * 100 + 50 = 30050.
    QTest::newRow("clamped into the scene") << c << QPointF(100, 100) << QPointF(-50, 40000) << 3 << 1 << 299
                                            << QPointF(50, 50) << QPointF(150, 30050);
    // 120 down in cells 50 high is 2.4 cells, so 3 rows; the new end is 500 + 150 + 25 = 675.
    QTest::newRow("partly covered rows count") << QSize(100, 50) << QPointF(500, 500) << QPointF(500, 620) << 0
                                               << 1 << 3 << QPointF(500, 500) << QPointF(550, 675);
    // Without a cell size there is nothing to divide by: the block is 1 x 1 and both points stay
    // as they were.
    QTest::newRow("no cell size") << QSize(0, 0) << QPointF(500, 500) << QPointF(900, 900) << 0 << 1 << 1
                                  << QPointF(500, 500) << QPointF(900, 900);
}

void TestEditorAdding::dragBlock()
{
    QFETCH(QSize, cell);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(int, code);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QPointF, newStart);
    QFETCH(QPointF, newEnd);
    // No row expects -7, so a count that is left unwritten fails, even where 0 is the right
    // answer.
    int r = -7;
    int c = -7;
    // Rows come before columns in the argument list. Both points are rewritten by the call, which
    // is why they are compared again below.
    QCOMPARE(CabinetPlacement::dragBlock(start, end, r, c, cell), code);
    QCOMPARE(c, cols);
    QCOMPARE(r, rows);
    QCOMPARE(start, newStart);
    QCOMPARE(end, newEnd);
}

void TestEditorAdding::limit_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("adding");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("after");
    // The limit itself is allowed: 2499 + 1 = 2500 passes, and the next one is refused.
    QTest::newRow("the last one fits") << 2499 << 1 << false << 2500;
    QTest::newRow("one past the limit") << 2500 << 1 << true << 2500;
    // 2498 + 4 = 2502 is refused as a whole; the count does not creep up to 2500 with the part
    // that would fit.
    QTest::newRow("a 2 x 2 block from 2498") << 2498 << 4 << true << 2498;
    // 65536 cut to 16 bits is 0, and 65537 is 1. A sum kept in 16 bits would let both rows pass,
    // so they need a wider type.
    QTest::newRow("a block of 65536 does not wrap") << 0 << 256 * 256 << true << 0;
    QTest::newRow("a block of 65537 does not wrap") << 2 << 65537 << true << 2;
}

void TestEditorAdding::limit()
{
    QFETCH(int, before);
    QFETCH(int, adding);
    QFETCH(bool, refused);
    QFETCH(int, after);
    auto scene = makeScene(1, 2500);
    // isCabinetLimitExceeded() is no mere query: when it accepts, it adds the number to the
    // scene's count. That is how the starting count is set up here without placing cabinets.
    if (before > 0)
        QVERIFY(!scene->isCabinetLimitExceeded(before));
    QCOMPARE(int(scene->getCabinetCount()), before);
    QSignalSpy messages(scene.get(), &ScreenScene::updateStatusBarMessage);
    QCOMPARE(scene->isCabinetLimitExceeded(adding), refused);
    QCOMPARE(int(scene->getCabinetCount()), after);
    // An accepted call stays silent, and a refused one sends a single message.
    QCOMPARE(messages.count(), refused ? 1 : 0);
    if (refused) {
        // The message names the total that was asked for, not the count that remains: 2502 for
        // 2498 + 4. The sum is taken in 64 bits so that the expected text cannot wrap either.
        const QString expected = QStringLiteral("当前已经添加%1个箱体,单屏最多只能添加2500个箱体,最后一次添加箱体操作撤销。")
                                     .arg(qint64(before) + adding);
        QCOMPARE(messages.first().at(0).toString(), expected);
        QCOMPARE(messages.first().at(1).toBool(), true);
    }
}

// Through the drag road: nothing of a refused block reaches the scene.
void TestEditorAdding::blockOverTheLimitAddsNothing_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QPointF>("end");
    // From 50 to 250 is 200, or 2 cells of 100 on each axis: 4 cabinets on top of 2498.
    QTest::newRow("2 x 2 from 2498") << 2500 << QSize(100, 100) << QPointF(250, 250);
    // From 50 to 306 is 256 cells of 1 on each axis. The 65536 cabinets are one more than 65535,
    // the largest limit a quint16 can hold.
    QTest::newRow("256 x 256 under the largest limit") << 65535 << QSize(1, 1) << QPointF(306, 306);
}

void TestEditorAdding::blockOverTheLimitAddsNothing()
{
    QFETCH(int, limit);
    QFETCH(QSize, cell);
    QFETCH(QPointF, end);
    auto scene = makeScene(1, quint16(limit));
    const int before = limit == 2500 ? 2498 : 0;
    if (before)
        QVERIFY(!scene->isCabinetLimitExceeded(before));
    scene->setAddCabinetSize(cell, -1);
    // Copies for the calculation below, because dragBlock() rewrites its points; the scene gets
    // the original ones.
    QPointF s(50, 50);
    QPointF e = end;
    int rows = 0;
    int cols = 0;
    CabinetPlacement::dragBlock(s, e, rows, cols, cell);
    // Guards the test itself: if the block did not pass the limit, an empty scene would prove
    // nothing about refusing it.
    QVERIFY(qint64(before) + qint64(rows) * cols > limit);
    scene->addCabinetsInArea(QPointF(50, 50), end, true);
    QVERIFY(scene->getCabinetItems().isEmpty());
    // A refused block must not leave an empty undo step behind, and the count must stay where it
    // was.
    QCOMPARE(scene->getUndoStack()->count(), 0);
    QCOMPARE(int(scene->getCabinetCount()), before);
}

void TestEditorAdding::clickPlacesCentredOnThePointer()
{
    auto scene = makeScene();
    scene->setAddCabinetSize(QSize(128, 64), -1);
    QVERIFY(scene->setAddCabinetInfo(QStringLiteral("M"), QStringLiteral("X"), 500, 250, 5, 10, 110, 2.5));
    scene->addCabinetAtPoint(QPointF(1000, 500));
    // Half the size is taken off the pointer position: 1000 - 64 = 936 and 500 - 32 = 468.
    QCOMPARE(positionsOf(scene.get()), QList<QPoint>{QPoint(936, 468)});
    QCOMPARE(scene->getUndoStack()->count(), 1);
    const CabinetInfo* info = scene->cabinetsInScene().first()->getCabinetInfo();
    QCOMPARE(info->getWidth(), 128u);
    QCOMPARE(info->getHeight(), 64u);
    QCOMPARE(info->getFactory(), QStringLiteral("M"));
    QCOMPARE(info->getCabinetName(), QStringLiteral("X"));
    QCOMPARE(info->getCabinetVoltage(), 110);
    QCOMPARE(info->getCabinetPointspace(), 2.5f);
    // The path is put together from maker, name and size, in the form that fileNameAndLever()
    // checks on its own.
    QCOMPARE(info->getCabinetConfigPath(), QStringLiteral("/Cabinets/M_X_128x64.rcfgx"));
    // No current port: the cabinet belongs to none.
    QCOMPARE(int(info->getDeviceInfo()->getDeviceID()), -1);
    QCOMPARE(int(info->getUnPortID()), -1);
    QCOMPARE(int(scene->getCabinetCount()), 1);

    scene->getUndoStack()->undo();
    QVERIFY(scene->cabinetsInScene().isEmpty());
    // Redo has to bring the cabinet back to the same place, not merely add one again.
    scene->getUndoStack()->redo();
    QCOMPARE(positionsOf(scene.get()), QList<QPoint>{QPoint(936, 468)});
}

void TestEditorAdding::dragAddsOneUndoStep()
{
    auto scene = makeScene();
    scene->setAddCabinetSize(QSize(128, 128), -1);
    // With false as the last argument the drag is only previewed: the canvas item gets 3 columns
    // (300 / 128 rounded up) and 2 rows (200 / 128 rounded up).
    scene->addCabinetsInArea(QPointF(100, 100), QPointF(400, 300), false);
    QCOMPARE(scene->getCanvasItem()->columns(), 3);
    QCOMPARE(scene->getCanvasItem()->rows(), 2);
    QVERIFY(scene->getCabinetItems().isEmpty()); // the preview adds nothing

    scene->addCabinetsInArea(QPointF(100, 100), QPointF(400, 300), true);
    QList<QPoint> expected;
    // The pressed point is the centre of the first cell, so the block starts at 100 - 64 = 36 on
    // both axes.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            expected << QPoint(36 + c * 128, 36 + r * 128);
    QCOMPARE(positionsOf(scene.get()), expected);
    QCOMPARE(scene->getUndoStack()->count(), 1);
    // Six and not twelve: the preview before it must not have been counted towards the limit.
    QCOMPARE(int(scene->getCabinetCount()), 6);

    const Snapshot placed = snapshot(scene.get());
    scene->getUndoStack()->undo();
    QVERIFY(scene->cabinetsInScene().isEmpty());
    scene->getUndoStack()->redo();
    QCOMPARE(difference(placed, snapshot(scene.get())), QString());
}

// Whichever way the drag goes, the cell under the press is the block's corner
// the drag leaves from; a drag along one axis adds one row or column.
void TestEditorAdding::dragGrowsAwayFromThePressedCell_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("right and down") << QPointF(720, 650) << QPoint(450, 450) << 3 << 2;
    // The pressed cell spans 450 to 550. Going left by 220 needs 3 columns, so the block starts at
    // 450 - 200 = 250; going up by 150 needs 2 rows, so it starts at 450 - 100 = 350.
    QTest::newRow("left and up") << QPointF(280, 350) << QPoint(250, 350) << 3 << 2;
    QTest::newRow("right and up") << QPointF(720, 350) << QPoint(450, 350) << 3 << 2;
    QTest::newRow("left and down") << QPointF(280, 650) << QPoint(250, 450) << 3 << 2;
    QTest::newRow("left only") << QPointF(280, 500) << QPoint(250, 450) << 3 << 1;
    QTest::newRow("up only") << QPointF(500, 350) << QPoint(450, 350) << 1 << 2;
    QTest::newRow("no movement") << QPointF(500, 500) << QPoint(450, 450) << 1 << 1;
}

void TestEditorAdding::dragGrowsAwayFromThePressedCell()
{
    QFETCH(QPointF, release);
    QFETCH(QPoint, topLeft);
    QFETCH(int, columns);
    QFETCH(int, rows);
    auto scene = makeScene();
    scene->setAddCabinetSize(QSize(100, 100), -1);
    scene->addCabinetsInArea(QPointF(500, 500), release, true);
    QList<QPoint> expected;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            expected << topLeft + QPoint(c * 100, r * 100);
    QCOMPARE(positionsOf(scene.get()), expected);
}

// A few hundred cabinets dragged in on one port, wired, aligned in part and
// moved: undoing everything leaves the screen empty, and redoing it all gives
// back every record and line; each step on the way back agrees with the
// state it had going forward.
void TestEditorAdding::undoAllAndRedoAllOfALargeBlock()
{
    const int columns = 20;
    const int rows = 15;
    const int cell = 16;
    // The limit is exactly the 300 cabinets of the block, so the drag has no room to spare.
    auto scene = makeScene(1, quint16(columns * rows));
    const DeviceBaseInfo d = device();
    scene->setCurrentPortInfo(portRecord(d, 0), true);
    scene->getCurrentDevice()->setIsEnabled8BitLoad(true);
    scene->setAddCabinetSize(QSize(cell, cell), -1);
    QVERIFY(scene->setAddCabinetInfo(QStringLiteral("M"), QStringLiteral("X"), 500, 500, 5, 10, 220, 2.5));
    QUndoStack* stack = scene->getUndoStack();
    // Entry i holds the scene as it is at undo index i, starting with the empty one. This only
    // works while each action below makes exactly one undo step.
    QList<Snapshot> states{snapshot(scene.get())};

    // The press is the centre of the first cell, and the drag covers 320 x 240, which is exactly
    // 20 x 15 cells of 16.
    const QPointF press(100 + cell / 2.0, 100 + cell / 2.0);
    scene->addCabinetsInArea(press, press + QPointF(columns * cell, rows * cell), true);
    QCOMPARE(scene->cabinetsInScene().size(), columns * rows);
    states << snapshot(scene.get());
    scene->setSelectAll();
    scene->setConnectLineType(LeftTopToRightBottom);
    // One chain through 300 cabinets has 299 links.
    QCOMPARE(lines(scene.get()).size(), columns * rows - 1);
    states << snapshot(scene.get());
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    scene->clearSelection();
    // The first 60 cabinets, so that the alignment touches a part of the block and leaves the rest
    // alone.
    for (int i = 0; i < columns * 3; ++i)
        cabinets.at(i)->setSelected(true);
    // The items were selected directly above, so the scene gathers its own selection before the
    // alignment uses it.
    scene->collectSelectedItems(false);
    scene->alignSelectedCabinets(AlignmentLeft);
    states << snapshot(scene.get());
    scene->setSelectAll();
    scene->moveSelectionByKey(Qt::Key_Right);
    states << snapshot(scene.get());
    scene->moveSelectionByKey(Qt::Key_Down);
    states << snapshot(scene.get());
    QCOMPARE(stack->count(), states.size() - 1);
    // Neighbouring states must differ; a step that changed nothing would make the comparisons on
    // the way back meaningless.
    for (int i = 1; i < states.size(); ++i)
        QVERIFY2(!difference(states.at(i - 1), states.at(i)).isEmpty(), qPrintable(QString::number(i)));

    // Moving the index runs all five undo steps in one go, and moving it to the count redoes them.
    stack->setIndex(0);
    QVERIFY(scene->cabinetsInScene().isEmpty());
    QVERIFY(lines(scene.get()).isEmpty());
    // The selection must let go of cabinets that undo has taken out of the scene.
    QVERIFY(scene->getSelectedCabinetItems().isEmpty());
    stack->setIndex(stack->count());
    QCOMPARE(difference(states.last(), snapshot(scene.get())), QString());
    QCOMPARE(scene->cabinetsInScene().size(), columns * rows);
    // Starts at the state before the last one, as the stack now stands at the end, and stops at
    // state 1; the empty state 0 was checked above.
    for (int i = states.size() - 2; i >= 1; --i) {
        stack->undo();
        QCOMPARE(difference(states.at(i), snapshot(scene.get())), QString());
    }
    // A second redo, now after single undo steps, must end in the same state as the first.
    stack->setIndex(stack->count());
    QCOMPARE(difference(states.last(), snapshot(scene.get())), QString());
}

// Successive clicks on the current port extend one chain when automatic
// connection is on; without it they stay apart.
void TestEditorAdding::clicksOnAPortChainWhenAutoConnecting()
{
    for (const bool autoConnect : {true, false}) {
        auto scene = makeScene();
        const DeviceBaseInfo d = device();
        scene->setCurrentPortInfo(portRecord(d, 2), true);
        scene->setAutoLined(autoConnect);
        scene->setAddCabinetSize(QSize(100, 100), -1);
        // The two clicks are centres of neighbouring cells of 100, so the cabinets lie side by
        // side.
        scene->addCabinetAtPoint(QPointF(50, 50));
        scene->addCabinetAtPoint(QPointF(150, 50));
        const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
        QCOMPARE(cabinets.size(), 2);
        QCOMPARE(scene->getUndoStack()->count(), 2);
        // The port is taken over with and without automatic connection; the setting only decides
        // about the link and the chain place.
        for (CabinetControl* cabinet : cabinets) {
            QCOMPARE(int(cabinet->getCabinetInfo()->getUnPortID()), 2);
            QCOMPARE(cabinet->getCabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
        }
        const QList<LineControl*> links = lines(scene.get());
        if (!autoConnect) {
            QVERIFY(links.isEmpty());
            continue;
        }
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first()->getStartItem(), cabinets.at(0));
        QCOMPARE(links.first()->getEndItem(), cabinets.at(1));
        QCOMPARE(int(cabinets.at(0)->getCabinetInfo()->getUnConnectID()), 0);
        QCOMPARE(int(cabinets.at(1)->getCabinetInfo()->getUnConnectID()), 1);

        // Each click is one step: undoing the second takes its link too.
        scene->getUndoStack()->undo();
        QCOMPARE(scene->cabinetsInScene().size(), 1);
        QVERIFY(lines(scene.get()).isEmpty());
        // Undoing the second click leaves the first cabinet at the head of the chain.
        QCOMPARE(int(cabinets.at(0)->getCabinetInfo()->getUnConnectID()), 0);
    }
}

void TestEditorAdding::rowAddModeDetaches()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    // A current port and automatic connection are both set, so the cabinets below stay unattached
    // because of row-add mode and not for want of a port.
    scene->setCurrentPortInfo(portRecord(d, 1), true);
    scene->setAutoLined(true);
    scene->setAddCabinetSize(QSize(100, 100), -1);
    scene->setAddRowMode(true);
    QVERIFY(scene->getCanvasItem()->isRowAddMode());
    // Switching the mode on keeps the cell size set before it. Setting the same size again inside
    // the mode gives a larger canvas cell, 150 instead of 100.
    QCOMPARE(scene->getCanvasItem()->cellSize(), QSizeF(100, 100));
    scene->setAddCabinetSize(QSize(100, 100), -1);
    QCOMPARE(scene->getCanvasItem()->cellSize(), QSizeF(150, 150));
    QList<CabinetInfo*> records{record(QPoint(0, 0), QSize(100, 100)), record(QPoint(100, 0), QSize(100, 100))};
    scene->addCabinetInfos(records);
    // The records are freed before the cabinets are read, so the scene must not hold on to these
    // pointers.
    qDeleteAll(records);
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    QCOMPARE(cabinets.size(), 2);
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        QCOMPARE(int(info->getUnPortID()), -1);
        QCOMPARE(int(info->getUnConnectID()), int(Unconnected));
        QCOMPARE(int(info->getDeviceInfo()->getDeviceID()), -1);
        QVERIFY(info->getDeviceInfo()->getCommPortName().isEmpty());
    }
    QVERIFY(lines(scene.get()).isEmpty());
    QCOMPARE(scene->getLastAddedItems().size(), 2);
    QCOMPARE(scene->getUndoStack()->count(), 1); // the whole row is one step
    scene->getUndoStack()->undo();
    QVERIFY(scene->cabinetsInScene().isEmpty());
}

// A port entry that offers three cabinets: a drag of four places three and
// returns to select mode; the next click places nothing.
void TestEditorAdding::readBackTypeRunsOut()
{
    auto scene = makeScene();
    StructCabinet entry;
    entry.cabinetWidth = 100;
    entry.cabinetHeight = 100;
    entry.cabinetCount = 3;
    entry.cabinetVoltage = 110;
    scene->setAddHavedCabinet(entry, true);
    QSignalSpy modes(scene.get(), &ScreenScene::changSceneMode);
    // 370 across cells of 100 asks for 4 columns in one row, one more than the entry offers.
    scene->addCabinetsInArea(QPointF(50, 50), QPointF(420, 50), true);
    QCOMPARE(scene->cabinetsInScene().size(), 3);
    // Running out changes the mode once, not once for each cabinet.
    QCOMPARE(modes.count(), 1);
    QCOMPARE(scene->getMode(), SelectMode);
    scene->addCabinetAtPoint(QPointF(1000, 1000));
    QCOMPARE(scene->cabinetsInScene().size(), 3);
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        QCOMPARE(cabinet->getCabinetInfo()->getCabinetVoltage(), 110);
}

// The next free place after the highest one, counting only cabinets in
// the port's frame; asking changes no record.
void TestEditorAdding::nextConnectIndexIsAQuery()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    const DeviceBaseInfo other = device(QStringLiteral("COM3"), 1);
    // Port 0 of the first device holds places 0, 1 and 4. The 9 is on another port and the 7 on
    // another device, so neither may count for it.
    place(scene.get(), {record(QPoint(0, 0), QSize(100, 100), &d, 0, 0),
                        record(QPoint(100, 0), QSize(100, 100), &d, 0, 1),
                        record(QPoint(200, 0), QSize(100, 100), &d, 0, 4),
                        record(QPoint(300, 0), QSize(100, 100), &d, 1, 9),
                        record(QPoint(400, 0), QSize(100, 100), &other, 0, 7)});
    CabinetControl* loose = place(scene.get(), {record(QPoint(0, 300), QSize(100, 100), &d, 0, 3)}).first();
    // Out of its frame: its place no longer counts.
    scene->detachCabinetFromDevice(loose);
    const Snapshot before = snapshot(scene.get());

    // One past the highest place, 4 + 1 = 5; the gap at 2 and 3 is not filled. A port without
    // cabinets, or an unknown port name, starts at 0.
    QCOMPARE(scene->nextConnectIndex(nullptr, 0, 0, QStringLiteral("COM3")), 5);
    QCOMPARE(scene->nextConnectIndex(nullptr, 0, 1, QStringLiteral("COM3")), 10);
    QCOMPARE(scene->nextConnectIndex(nullptr, 0, 2, QStringLiteral("COM3")), 0);
    QCOMPARE(scene->nextConnectIndex(nullptr, 0, 0, QStringLiteral("COM4")), 0);
    CabinetControl* highest = nullptr;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        if (cabinet->getCabinetInfo()->getUnConnectID() == 4)
            highest = cabinet;
    }
    QVERIFY(highest);
    // The cabinet passed in is left out of the count: without the 4 the highest is 1, so the
    // answer is 2. Had the detached cabinet with place 3 still counted, it would be 4.
    QCOMPARE(scene->nextConnectIndex(highest, 0, 0, QStringLiteral("COM3")), 2);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
    // Detaching keeps the number in the record, so the cabinet is passed over for being outside
    // the frame and not for having lost its place.
    QCOMPARE(int(loose->getCabinetInfo()->getUnConnectID()), 3);
}

void TestEditorAdding::fileNameAndLever_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("lever");
    QTest::newRow("200") << 200.0 << 130.0;
    // Both heights below 256 fit half the height plus 30: 127.5 + 30 = 157.5. From 256 on the
    // length is a fixed 100, so 255 and 256 mark the two sides of the jump.
    QTest::newRow("255") << 255.0 << 157.5;
    QTest::newRow("256") << 256.0 << 100.0;
    QTest::newRow("300") << 300.0 << 100.0;
}

void TestEditorAdding::fileNameAndLever()
{
    QFETCH(double, height);
    QFETCH(double, lever);
    QCOMPARE(CabinetPlacement::leverLength(height), lever);
    QCOMPARE(CabinetPlacement::filePath(QStringLiteral("M"), QStringLiteral("X"), 160, 90),
             QStringLiteral("/Cabinets/M_X_160x90.rcfgx"));
}

QTEST_MAIN(TestEditorAdding)
#include "tst_editor_adding.moc"
