// Moving cabinets and device frames: the turned bounding rectangle, moves of
// a device's cabinets (its frame follows) and position input, each read back
// from the cabinet records and undone.
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotation.h"
#include "CabinetsSelectRectControl.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "ScreenScene.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The four components are compared one by one with an absolute tolerance, because corners turned
// through a sine and cosine miss whole numbers by a rounding. A NaN component fails the strict
// comparison, so a broken rectangle does not pass as equal.
bool nearlyEqual(const QRectF& a, const QRectF& b)
{
    const double tolerance = 1e-9;
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance
           && std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

// For failure messages only. The numbers come out with the default six significant digits, so two
// rectangles that differ by less can read the same although nearlyEqual told them apart.
QString text(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Reads the records, not the items on the screen, and keeps the order of the given list, so that
// index i before and after a move is the same cabinet. The doubles getPosX and getPosY are used
// because getPositionX gives whole units: 500 for a cabinet at 500.25.
QList<QPointF> exactPositions(const QList<CabinetControl*>& cabinets)
{
    QList<QPointF> positions;
    for (const CabinetControl* cabinet : cabinets)
        positions << QPointF(cabinet->getCabinetInfo()->getPosX(), cabinet->getCabinetInfo()->getPosY());
    return positions;
}

// What the screen shows of its cabinets beyond their records: each item's
// place, turn origin, rotation centre and handle, each line's ends and each
// frame's rectangle, to the bit.
QStringList shown(ScreenScene* scene, const QList<CabinetControl*>& cabinets)
{
    // Seventeen significant digits tell any two different doubles apart, so comparing the text is
    // as strict as comparing the values.
    const auto point
        = [](const QPointF& p) { return QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17); };
    QStringList state;
    for (CabinetControl* cabinet : cabinets) {
        const RotationCenterControl* handle = cabinet->getRotationCenterControl();
        // A cabinet without a handle gets an empty handle text, so a handle that appears or
        // vanishes between two calls changes the state too.
        state << QStringLiteral("cabinet %1 origin %2 centre %3 handle %4")
                     .arg(point(cabinet->pos()), point(cabinet->transformOriginPoint()),
                          point(cabinet->getRotationCenter()), handle ? point(handle->pos()) : QString());
    }
    for (LineControl* line : editortest::lines(scene))
        state << QStringLiteral("line %1 %2").arg(point(line->line().p1()), point(line->line().p2()));
    for (DeviceControl* frame : scene->getDeviceControls()) {
        const QRectF r = frame->getFrameRect();
        state << QStringLiteral("frame %1 %2").arg(point(r.topLeft()), point(r.bottomRight()));
    }
    // Sorting makes two states equal whatever order the scene hands out its lines and frames in;
    // an undo may put them back in another order.
    state.sort();
    return state;
}

// A list of CabinetControl pointers does not convert to a list of QGraphicsItem pointers, so the
// pointers are copied over one at a time. The items themselves are shared with the caller's list.
QList<QGraphicsItem*> asItems(const QList<CabinetControl*>& cabinets)
{
    QList<QGraphicsItem*> items;
    for (CabinetControl* cabinet : cabinets)
        items << cabinet;
    return items;
}

} // namespace

// QtTest runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data, row by row. The cabinet models are loaded once, while the scene is built anew around
// every test and every data row.
class TestEditorMoving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rotatedItemsRect_data();
    void rotatedItemsRect();
    void deviceCabinetsMoveWithTheirFrame_data();
    void deviceCabinetsMoveWithTheirFrame();
    void frameDragIsOneUndoStep();
    void alignmentRefitsTheDeviceFrame();
    void alignmentUndoShowsTheScreenAsBefore();
    void positionInputIsOneStepPerCabinet();
    void rotatePoint_data();
    void rotatePoint();
    void dragAngle_data();
    void dragAngle();
    void alignment_data();
    void alignment();
    void alignmentLimit_data();
    void alignmentLimit();

private:
    // The directory for the model files; it is removed from disk when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Made by init and dropped by cleanup, so cabinets, selection and undo steps do not carry over
    // from one row to the next.
    std::unique_ptr<ScreenScene> m_scene;
};

void TestEditorMoving::initTestCase()
{
    // A failure here leaves the function at once, and QtTest then skips the tests instead of
    // running them without models.
    QVERIFY(m_dir.isValid());
    // QSignalSpy and queued connections copy signal arguments by their registered type; without
    // this a DeviceControl pointer in a signal could not be recorded.
    qRegisterMetaType<DeviceControl*>();
    editortest::loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

// The shared editor state is reset before the scene is made, so the scene starts from that state
// and not from what the previous row left in it.
void TestEditorMoving::init()
{
    EditorState::reset();
    m_scene = editortest::makeScene();
}

// Runs after a failed row as well, so the old scene is gone before the next init resets the state
// it was built on.
void TestEditorMoving::cleanup()
{
    m_scene.reset();
}

// The expected rectangles take the cabinet's own top-left corner as the turning point and count
// angles clockwise on the screen, where y grows downwards.
void TestEditorMoving::rotatedItemsRect_data()
{
    // Each cabinet: position, size and record angle (degrees).
    using Cabinet = QPair<QRectF, double>;
    QTest::addColumn<QList<Cabinet>>("cabinets");
    QTest::addColumn<QRectF>("expected");

    QTest::newRow("unturned") << QList<Cabinet>{{QRectF(100, 50, 64, 32), 0.0}} << QRectF(100, 50, 64, 32);
    // About (100,50) the width of 64 now points down and the height of 32 points left: x runs from
    // 68 to 100 and y from 50 to 114.
    QTest::newRow("turned 90") << QList<Cabinet>{{QRectF(100, 50, 64, 32), 90.0}} << QRectF(68, 50, 32, 64);
    QTest::newRow("two, one turned 180")
        << QList<Cabinet>{{QRectF(0, 0, 100, 50), 0.0}, {QRectF(200, 100, 50, 50), 180.0}} << QRectF(0, 0, 200, 100);
    // Coordinates of -1 and below count like any other.
    QTest::newRow("left of the canvas") << QList<Cabinet>{{QRectF(-100, -100, 50, 50), 0.0}}
                                        << QRectF(-100, -100, 50, 50);
    // The first cabinet reaches from -1 to 63 both ways, the second from -80 to -70 across, so the
    // box is 63 + 80 = 143 wide. The corner at -1 must not be taken for "nothing measured yet".
    QTest::newRow("corner at -1") << QList<Cabinet>{{QRectF(-1, -1, 64, 64), 0.0}, {QRectF(-80, 10, 10, 10), 0.0}}
                                  << QRectF(-80, -1, 143, 64);
    // With nothing to measure the answer is an empty rectangle at (-1,-1), not one at the origin.
    QTest::newRow("no cabinet") << QList<Cabinet>{} << QRectF(-1, -1, 0, 0);
}

void TestEditorMoving::rotatedItemsRect()
{
    using Cabinet = QPair<QRectF, double>;
    // The alias Cabinet is needed here: the comma inside QPair would split the macro's argument in
    // two.
    QFETCH(QList<Cabinet>, cabinets);
    QFETCH(QRectF, expected);

    QList<CabinetInfo*> records;
    for (const Cabinet& c : cabinets) {
        CabinetInfo* r = editortest::record(QPoint(0, 0), c.first.size().toSize());
        // The record takes its angle as a float; 0, 90 and 180 are held exactly, so the conversion
        // adds no error to the comparison.
        r->setRotationAngle(float(c.second));
        records << r;
    }
    const QList<CabinetControl*> placed = editortest::place(m_scene.get(), records);
    // The loop below indexes both lists with the same i, so they must be of one length first.
    QCOMPARE(placed.size(), cabinets.size());
    QList<QGraphicsItem*> items;
    for (int i = 0; i < placed.size(); ++i) {
        // The measurement reads the record angle and the item's origin.
        placed.at(i)->setRotation(0);
        // With the item itself unturned, its position is the place of its top-left corner whatever
        // its turn origin is, which ties it to the corner given in the table.
        placed.at(i)->setPos(cabinets.at(i).first.topLeft());
        items << placed.at(i);
    }
    items << m_scene->getSelectRectItem(); // not a cabinet: skipped

    // In the "no cabinet" row the list holds just the selection rectangle, so this also checks
    // that an item which is no cabinet does not lend its own extent to the result.
    const QRectF bounds = m_scene->getRotatedItemsRect(items);
    QVERIFY2(nearlyEqual(bounds, expected), qPrintable(text(bounds) + QStringLiteral(" != ") + text(expected)));
}

void TestEditorMoving::deviceCabinetsMoveWithTheirFrame_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("steps");

    QTest::newRow("moved") << QPointF(100, 50) << 1;
    // The negative y is exactly one unit, and x is far beyond it, so this offset is recorded as
    // one step with both parts applied.
    QTest::newRow("backwards") << QPointF(-30, -1) << 1;
    // Below one unit in both directions nothing is recorded.
    QTest::newRow("too small") << QPointF(0.5, -0.9) << 0;
}

void TestEditorMoving::deviceCabinetsMoveWithTheirFrame()
{
    QFETCH(QPointF, offset);
    QFETCH(int, steps);

    const DeviceBaseInfo device = editortest::device();
    // All three cabinets are placed on one device and so share one frame, which is why the frame
    // can be taken from the first of them.
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, QSize(128, 128), QPoint(200, 300),
                                                            &device, 0);
    DeviceControl* frame = row.at(0)->getDeviceControl();
    QVERIFY(frame);
    QCOMPARE(m_scene->getDeviceControls().size(), 1);
    const QRectF frameBefore = frame->getFrameRect();
    const QList<QPointF> before = exactPositions(row);
    const editortest::Snapshot snapshotBefore = editortest::snapshot(m_scene.get());
    // Attached after the row is placed, so that it counts what the move announces and nothing from
    // the placing.
    QSignalSpy offsetChanged(m_scene.get(), &ScreenScene::signal_deviceOffsetChange);
    QUndoStack* stack = m_scene->getUndoStack();
    const int count = stack->count();

    // The cabinets are handed over as the frame lists them, the way the frame's own moves do; the
    // row list stays the test's handle on their order.
    m_scene->moveDeviceCabinets(offset, frame->getCabinetItems());

    // The change is announced once in every row, also for the offset that is too small to be
    // recorded.
    QCOMPARE(offsetChanged.count(), 1);
    QCOMPARE(stack->count(), count + steps);
    // For the row that records nothing this is (0,0), so the same comparisons below then demand
    // that neither cabinets nor frame moved.
    const QPointF applied = steps ? offset : QPointF();
    const QList<QPointF> after = exactPositions(row);
    for (int i = 0; i < row.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) + applied);
    QCOMPARE(frame->getFrameRect(), frameBefore.translated(applied));

    // Without a recorded step an undo would take back something older than the move, so it is done
    // only where a step was made.
    if (steps) {
        stack->undo();
        QCOMPARE(editortest::difference(snapshotBefore, editortest::snapshot(m_scene.get())), QString());
        QCOMPARE(frame->getFrameRect(), frameBefore);
    }
}

// Plays the frame's own signals instead of mouse events, which tests what the scene makes of a
// drag: live moves first, then a single step for the whole of it.
void TestEditorMoving::frameDragIsOneUndoStep()
{
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, QSize(128, 128), QPoint(200, 300),
                                                            &device, 0);
    DeviceControl* frame = row.at(0)->getDeviceControl();
    QVERIFY(frame);
    const QRectF frameBefore = frame->getFrameRect();
    const editortest::Snapshot before = editortest::snapshot(m_scene.get());
    const QList<QPointF> start = exactPositions(row);
    QUndoStack* stack = m_scene->getUndoStack();
    const int count = stack->count();

    // The frame announces its drag step by step, then the whole drag.
    const QList<QGraphicsItem*> items = asItems(row);
    // The start point only has to be consistent between the signals; the distance is what counts.
    const QPointF from(250, 250);
    QPointF at = from;
    // The steps add up to (30,25), and the pointer goes (250,250), (260,250), (275,255),
    // (280,275). Each signal carries its own step and both its ends.
    for (const QPointF& step : {QPointF(10, 0), QPointF(15, 5), QPointF(5, 20)}) {
        emit frame->signal_deviceCtrlMoving(items, step, at, at + step, false);
        at += step;
    }
    // Carries the total (30,25), which the cabinets have already covered. Were it applied once
    // more on top of the live moves, they would stand at (60,50) from their start.
    emit frame->signal_deviceCtrlMoveStop(frame, at - from, from, at);

    const QList<QPointF> moved = exactPositions(row);
    for (int i = 0; i < row.size(); ++i)
        QCOMPARE(moved.at(i), start.at(i) + QPointF(30, 25));
    QCOMPARE(frame->getFrameRect(), frameBefore.translated(30, 25));
    QCOMPARE(stack->count(), count + 1);

    // One undo must go back to the start of the drag, not to the place before its last small step.
    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(m_scene.get())), QString());
    stack->redo();
    QCOMPARE(exactPositions(row), moved);
}

void TestEditorMoving::positionInputIsOneStepPerCabinet()
{
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, QSize(100, 100), QPoint(0, 0));
    // The first and third are selected and the middle one is not; it has to stay at (100,0) below.
    row.at(0)->setSelected(true);
    row.at(2)->setSelected(true);
    const editortest::Snapshot before = editortest::snapshot(m_scene.get());
    QUndoStack* stack = m_scene->getUndoStack();
    const int count = stack->count();

    m_scene->setCabinetPos(500.25, 400);
    // The expected list stands in its own parentheses because the commas in its braces would
    // otherwise end the macro's argument.
    QCOMPARE(exactPositions(row), (QList<QPointF>{{500.25, 400}, {100, 0}, {500.25, 400}}));
    QCOMPARE(row.at(0)->getCabinetInfo()->getPositionX(), 500);
    QCOMPARE(stack->count(), count + 2);

    // A cabinet already in place still gets its own entry.
    m_scene->setCabinetPos(500.25, 400);
    QCOMPARE(stack->count(), count + 4);

    // Takes back the four entries in one go, the two that moved nothing included.
    stack->setIndex(count);
    QCOMPARE(editortest::difference(before, editortest::snapshot(m_scene.get())), QString());
}

// Positive angles turn clockwise on the screen. For "half a turn" the offset (30,-10) from the
// centre becomes (-30,10), which gives (70,110).
void TestEditorMoving::rotatePoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("expected");

    // A cabinet at (100,100) turned 90 degrees about a handle at (150,100):
    // its unturned place about the handle is (150,150).
    QTest::newRow("back about the handle") << QPointF(100, 100) << QPointF(150, 100) << -90.0 << QPointF(150, 150);
    QTest::newRow("a quarter clockwise on the screen") << QPointF(110, 100) << QPointF(100, 100) << 90.0
                                                       << QPointF(100, 110);
    QTest::newRow("half a turn") << QPointF(130, 90) << QPointF(100, 100) << 180.0 << QPointF(70, 110);
    QTest::newRow("the centre stays") << QPointF(5, 5) << QPointF(5, 5) << 37.0 << QPointF(5, 5);
}

void TestEditorMoving::rotatePoint()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, centre);
    QFETCH(double, degrees);
    QFETCH(QPointF, expected);
    // The table is in degrees and rotatePoint takes radians. The distance to the expected point is
    // checked rather than equality, since the sine of a converted angle is not exact.
    const QPointF turned = CabinetRotation::rotatePoint(point, centre, degrees * M_PI / 180.0);
    QVERIFY2(std::hypot(turned.x() - expected.x(), turned.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("(%1,%2)").arg(turned.x()).arg(turned.y())));
}

void TestEditorMoving::dragAngle_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("a quarter clockwise") << QPointF(110, 100) << QPointF(100, 110) << 90.0;
    QTest::newRow("a quarter counter-clockwise") << QPointF(100, 110) << QPointF(110, 100) << -90.0;
    QTest::newRow("straight out: no turn") << QPointF(110, 100) << QPointF(130, 100) << 0.0;
    // Collinear points off the axes, where the cosine may round past 1.
    const QPointF a(102.409, 97.184);
    QTest::newRow("straight out off the axes") << a << QPointF(100, 100) + (a - QPointF(100, 100)) * 5 << 0.0;
    // Half a turn could be counted either way; the row fixes the sign as negative, so callers get
    // one answer for it.
    QTest::newRow("across the centre counts counter-clockwise") << QPointF(110, 100) << QPointF(90, 100) << -180.0;
    QTest::newRow("from the centre itself") << QPointF(100, 100.0005) << QPointF(100, 110) << 0.0;
    QTest::newRow("to the centre itself") << QPointF(110, 100) << QPointF(100.0005, 100) << 0.0;
}

void TestEditorMoving::dragAngle()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, expected);
    // Every row is laid out around the same centre, (100,100).
    const double angle = CabinetRotation::dragAngle(from, to, QPointF(100, 100));
    QVERIFY2(!std::isnan(angle), "NaN angle");
    QVERIFY2(std::abs(angle - expected) < 1e-6, qPrintable(QString::number(angle)));
    // Successive small moves along a circle add up to the whole turn.
    if (expected == 90.0) {
        double sum = 0.0;
        QPointF previous = from;
        // Ninety moves of one degree on a circle of radius 10. A lever drag is summed up from such
        // pieces, so their small errors must not pile up into a visible angle.
        for (int step = 1; step <= 90; ++step) {
            const double r = step * M_PI / 180.0;
            const QPointF next(100 + 10 * std::cos(r), 100 + 10 * std::sin(r));
            sum += CabinetRotation::dragAngle(previous, next, QPointF(100, 100));
            previous = next;
        }
        QVERIFY2(std::abs(sum - 90.0) < 1e-6, qPrintable(QString::number(sum)));
    }
}

// Three cabinets of different sizes, scattered: (100,100) 100x50,
// (300,220) 60x60 and (180,400) 40x100; their box is (100,100) 260x400.
void TestEditorMoving::alignment_data()
{
    // The alignment travels as an int, so that the table can also hold a value outside the
    // enumeration.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QPointF>>("expected");

    QTest::newRow("left") << int(AlignmentLeft)
                          << QList<QPointF>{{100, 100}, {100, 220}, {100, 400}};
    // The right edge of the box is 360, and each x is 360 less the cabinet's width: 260, 300 and
    // 320.
    QTest::newRow("right") << int(AlignmentRight)
                           << QList<QPointF>{{260, 100}, {300, 220}, {320, 400}};
    QTest::newRow("top") << int(AlignmentTop)
                         << QList<QPointF>{{100, 100}, {300, 100}, {180, 100}};
    // The lower edge is 500, less the heights 50, 60 and 100.
    QTest::newRow("bottom") << int(AlignmentBottom)
                            << QList<QPointF>{{100, 450}, {300, 440}, {180, 400}};
    // This one changes y: the middle of the box is at 300, so the first cabinet, 50 high, goes to
    // 275.
    QTest::newRow("vertical middles") << int(AlignmentVerCenter)
                                      << QList<QPointF>{{100, 275}, {300, 270}, {180, 250}};
    // The middle across is 230, so the cabinet of width 100 goes to x 180 and the one of width 40
    // to 210.
    QTest::newRow("horizontal middles") << int(AlignmentHorCenter)
                                        << QList<QPointF>{{180, 100}, {200, 220}, {210, 400}};
    QTest::newRow("unknown value moves nothing") << 9
                                                 << QList<QPointF>{{100, 100}, {300, 220}, {180, 400}};
}

void TestEditorMoving::alignment()
{
    QFETCH(int, type);
    QFETCH(QList<QPointF>, expected);

    QList<CabinetControl*> cabinets = editortest::place(
        m_scene.get(), {editortest::record(QPoint(100, 100), QSize(100, 50)),
                        editortest::record(QPoint(300, 220), QSize(60, 60)),
                        editortest::record(QPoint(180, 400), QSize(40, 100))});
    m_scene->setSelectAll();
    const QList<QPointF> before = exactPositions(cabinets);
    QUndoStack* stack = m_scene->getUndoStack();
    const int count = stack->count();

    m_scene->alignSelectedCabinets(CabinetAlignMentType(type));
    // Holds for the unknown value as well: it moves nothing but still leaves one step on the
    // stack.
    QCOMPARE(stack->count(), count + 1);
    QCOMPARE(exactPositions(cabinets), expected);
    // The items must stand where their records say; a move that changed just one of the two would
    // show here.
    for (CabinetControl* cabinet : qAsConst(cabinets))
        QCOMPARE(cabinet->pos(), QPointF(cabinet->getCabinetInfo()->getPosX(), cabinet->getCabinetInfo()->getPosY()));

    stack->undo();
    QCOMPARE(exactPositions(cabinets), before);
    stack->redo();
    QCOMPARE(exactPositions(cabinets), expected);
}

// The units of an alignment move one by one; the frame of their device must
// still end up at their top-left corner, after the step and after its undo.
void TestEditorMoving::alignmentRefitsTheDeviceFrame()
{
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, QSize(128, 128), QPoint(200, 300),
                                                            &device, 0);
    DeviceControl* frame = row.at(0)->getDeviceControl();
    QVERIFY(frame);
    // The starting point for what follows: the frame's corner is that of the first cabinet.
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(200, 300));
    // Raises the first cabinet by 100, so the row is uneven and the alignment has something to do.
    m_scene->moveCabinets({row.at(0)}, QPointF(0, -100), QPointF(), QPointF(), false);
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(200, 200));

    m_scene->setSelectAll();
    // The cabinets are of one height and the lowest edge is 300 + 128 = 428, so the raised one
    // comes down to y 300 and the frame's top must follow it.
    m_scene->alignSelectedCabinets(AlignmentBottom);
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(200, 300));
    m_scene->getUndoStack()->undo();
    QCOMPARE(frame->getFrameRect().topLeft(), QPointF(200, 200));
}

// The undo of an alignment gives back what was shown before it (cabinets,
// their handles, lines and frames), and its redo what the alignment showed.
void TestEditorMoving::alignmentUndoShowsTheScreenAsBefore()
{
    const DeviceBaseInfo device = editortest::device();
    QList<CabinetControl*> cabinets
        = editortest::placeRow(m_scene.get(), 3, QSize(128, 128), QPoint(200, 300), &device, 0);
    // A cabinet outside the device, without lines or frame, so that the undo is checked for a mix
    // of both kinds.
    cabinets += editortest::placeGrid(m_scene.get(), 1, 1, QSize(64, 64), QPoint(700, 90));
    // The middle cabinet is moved off the row, which gives both lines a slant that the alignment
    // then changes.
    m_scene->moveCabinets({cabinets.at(1)}, QPointF(30, -100), QPointF(), QPointF(), false);
    QCOMPARE(editortest::lines(m_scene.get()).size(), 2);
    const QStringList before = shown(m_scene.get(), cabinets);
    const editortest::Snapshot records = editortest::snapshot(m_scene.get());

    m_scene->setSelectAll();
    m_scene->alignSelectedCabinets(AlignmentBottom);
    const QStringList aligned = shown(m_scene.get(), cabinets);
    // Without a visible change the comparisons after the undo and redo would prove nothing.
    QVERIFY(aligned != before);

    QUndoStack* stack = m_scene->getUndoStack();
    stack->undo();
    QCOMPARE(shown(m_scene.get(), cabinets), before);
    QCOMPARE(editortest::difference(records, editortest::snapshot(m_scene.get())), QString());
    stack->redo();
    QCOMPARE(shown(m_scene.get(), cabinets), aligned);
}

void TestEditorMoving::alignmentLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("aligned");
    // The limit itself is still accepted; one cabinet more is refused.
    QTest::newRow("512 are aligned") << 512 << true;
    QTest::newRow("513 are refused") << 513 << false;
    QTest::newRow("one cabinet aligns with itself") << 1 << true;
}

void TestEditorMoving::alignmentLimit()
{
    QFETCH(int, count);
    QFETCH(bool, aligned);

    // A staircase: every cabinet one pixel lower and further right.
    QList<CabinetInfo*> records;
    for (int i = 0; i < count; ++i)
        records << editortest::record(QPoint(10 + i, 10 + i), QSize(10, 10));
    QList<CabinetControl*> cabinets = editortest::place(m_scene.get(), records);
    m_scene->setSelectAll();
    const QList<QPointF> before = exactPositions(cabinets);
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    // Attached last, so that messages from placing or selecting are not counted.
    QSignalSpy messages(m_scene.get(), &ScreenScene::updateStatusBarMessage);

    m_scene->alignSelectedCabinets(AlignmentLeft);
    if (!aligned) {
        // A refusal is told to the user once and leaves no trace: no step on the stack and no
        // cabinet moved, not even the first 512.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(),
                 QStringLiteral("选择箱体太多，对齐操作最多能操作512个箱体。"));
        QCOMPARE(stack->count(), steps);
        QCOMPARE(exactPositions(cabinets), before);
        return;
    }
    QCOMPARE(messages.count(), 0);
    // One step for the whole selection, also for the single cabinet that already stands on its own
    // left edge.
    QCOMPARE(stack->count(), steps + 1);
    for (const CabinetControl* cabinet : qAsConst(cabinets))
        QCOMPARE(cabinet->getCabinetInfo()->getPosX(), 10.0);
}

// Makes the main function that runs the class. The moc output is included after it because a
// Q_OBJECT class declared in a source file needs its meta-object code in the same unit.
QTEST_MAIN(TestEditorMoving)
#include "tst_editor_moving.moc"
