// The device edit mode (through the frames' buttons, the view's device
// button and its undo command), and the device operations of the main
// window: replacing a device, deleting and releasing its cabinets.

#include "EditorTestSupport.h"

#include "DeviceControl.h"
#include "EditorState.h"
#include "EnterEditModeCommand.h"
#include "ReadBackCabinetSource.h"
#include "SceneView.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace editortest;

namespace {

// Size of the cabinets placed here. The rows start 300 apart vertically, so 100 high cabinets of
// different rows do not overlap, which the mouse press at a cabinet's centre needs.
const QSize Cell(100, 100);

// Copies the pointers one by one, since a QList of the derived type does not convert to a QList of
// the base. The order is kept, and ownership stays where it was.
QList<QGraphicsItem*> itemsOf(const QList<CabinetControl*>& cabinets)
{
    QList<QGraphicsItem*> out;
    for (CabinetControl* c : cabinets)
        out << c;
    return out;
}

// Corner of the rectangle that the scene itself computes around the cabinets, so tests compare the
// place of a whole row and not of one cabinet.
QPointF topLeftOf(ScreenScene* scene, const QList<CabinetControl*>& cabinets)
{
    return scene->getRotatedItemsRect(itemsOf(cabinets)).topLeft();
}

// Answers for the ports it is given and notes what it was asked.
class FakeReadBack : public ReadBackCabinetSource
{
public:
    // The answer rests on the port alone; the device is written down for the test to check and
    // does not affect the result. A null device is noted with an empty port name.
    bool hasReadBackCabinets(DeviceBaseInfo* device, int port) const override
    {
        asked << qMakePair(device ? device->getCommPortName() : QString(), port);
        return ports.contains(port);
    }
    QSet<int> ports;
    // Grows by one entry per question and is not emptied, so first() is the earliest one. Mutable
    // because the overridden method is const.
    mutable QList<QPair<QString, int>> asked;
};

QAction* actionNamed(QObject* owner, const QString& text)
{
    // findChildren searches all descendants, not just direct children. The text has to match
    // exactly, and a caller must check for null, which means that no action carries it.
    for (QAction* action : owner->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The line (white) painted alone on black; its arrow head lies on its midpoint.
QRgb midpointOfPaintedLine(LineControl* line)
{
    // The image is four pixels larger than the line's bounding box, and the painter is shifted so
    // that the box starts at (2, 2). A box from (250, 140) sized 100 x 20 gives a 104 x 24 image,
    // and a line centre of (300, 150) is read at pixel (52, 12).
    const QRectF box = line->boundingRect();
    QImage image(box.size().toSize() + QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-box.topLeft() + QPointF(2, 2));
    // The option keeps its defaults and the item is painted directly, without its scene. A
    // difference between two results therefore comes from the item's own state, such as being
    // disabled.
    QStyleOptionGraphicsItem option;
    line->paint(&painter, &option, nullptr);
    painter.end();
    const QPointF mid = line->line().center() - box.topLeft() + QPointF(2, 2);
    return image.pixel(mid.toPoint());
}

} // namespace

// Each test row starts on a new scene from init(). Frames are switched through
// slot_enterEidtMode(), which enters the edit mode and, called again on the same frame, leaves it;
// other tests run the command directly or use the scene's slot. Results are read in several places
// that have to agree: the scene, the frame, the cabinets' enabled state, their records and the
// undo stack. releaseDeviceCabinetsThroughTheView() works on the scene of its own view instead.
class TestEditorDeviceMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameButtonIsOneUndoStep();
    void commandWithoutFramedCabinetDoesNothing_data();
    void commandWithoutFramedCabinetDoesNothing();
    void firstFramedCabinetDecides();
    void leavingPutsTheCabinetsBack_data();
    void leavingPutsTheCabinetsBack();
    void viewButtonFollowsTheCurrentDevice_data();
    void viewButtonFollowsTheCurrentDevice();
    void oneFrameAtATime();
    void showingAFrameSelectsExactlyItsCabinets_data();
    void showingAFrameSelectsExactlyItsCabinets();
    void itemsEnteringDuringEditModeAreFrozen();
    void frozenLinesAreDimmed();

    void replaceDeviceMovesCabinetsToItsFrame_data();
    void replaceDeviceMovesCabinetsToItsFrame();
    void deleteDeviceCabinetsOneStepEach();
    void releaseDeviceCabinetsThroughTheView();

    void updateParametersEntry();
    void parameterEntriesNeedReadBackCabinets();

private:
    // Two chains of two cabinets on devices 0 and 1 of COM3 (one frame
    // each) and one cabinet without device.
    void placeThree();

    QTemporaryDir m_dir;
    std::unique_ptr<ScreenScene> m_scene;
    // Filled once in initTestCase() and shared by all rows, so replaceDevice() and
    // deleteDeviceCabinets() are handed copies.
    DeviceBaseInfo m_d0;
    DeviceBaseInfo m_d1;
    // Not owned here. They point at cabinets of the current scene, so cleanup() empties them when
    // that scene goes.
    QList<CabinetControl*> m_own;
    QList<CabinetControl*> m_other;
    CabinetControl* m_loose = nullptr;
};

void TestEditorDeviceMode::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    // QSignalSpy stores signal arguments as QVariant, which needs these types registered before a
    // spy records them; updateParametersEntry() reads the record list back out of one.
    qRegisterMetaType<DeviceControl*>();
    qRegisterMetaType<OperateDeviceItemStatus>();
    qRegisterMetaType<QList<CabinetInfo*>>();
    m_d0 = device(QStringLiteral("COM3"), 0);
    m_d1 = device(QStringLiteral("COM3"), 1);
}

void TestEditorDeviceMode::init()
{
    m_scene = makeScene();
}

void TestEditorDeviceMode::cleanup()
{
    // QtTest calls this after a failed row too, so no pointer to a cabinet of the old scene
    // reaches the next row.
    m_scene.reset();
    m_own.clear();
    m_other.clear();
    m_loose = nullptr;
}

void TestEditorDeviceMode::placeThree()
{
    // Five cabinets in three groups: both rows are on port 0, but of different devices, so the
    // frames differ although the port number is the same.
    m_own = placeRow(m_scene.get(), 2, Cell, QPoint(200, 100), &m_d0, 0);
    m_other = placeRow(m_scene.get(), 2, Cell, QPoint(200, 400), &m_d1, 0);
    m_loose = placeGrid(m_scene.get(), 1, 1, Cell, QPoint(200, 700)).first();
    // The tests built on this layout use both frames without asking again, and need them to be two
    // objects: one shared frame would make "inside" and "outside" the edited frame meaningless.
    QVERIFY(m_own.first()->getDeviceControl());
    QVERIFY(m_other.first()->getDeviceControl());
    QVERIFY(m_own.first()->getDeviceControl() != m_other.first()->getDeviceControl());
}

// The frame's button, as a click reaches it: one undo step that freezes
// everything outside the frame; undo and redo switch it back and forth.
void TestEditorDeviceMode::frameButtonIsOneUndoStep()
{
    placeThree();
    DeviceControl* frame = m_own.first()->getDeviceControl();
    QUndoStack* stack = m_scene->getUndoStack();
    QSignalSpy entered(m_scene.get(), &ScreenScene::signal_enterEditMode);

    // Compares the whole state for one side of the switch. The frame's own cabinets and their line
    // are enabled on both sides; the other row, its line and the loose cabinet are enabled only
    // outside the edit mode. The move rectangle is the frame's while editing and an empty one
    // otherwise.
    const auto checkEditing = [&](bool editing) {
        QCOMPARE(m_scene->isDeviceEditMode(), editing);
        QCOMPARE(frame->isEditMode(), editing);
        for (CabinetControl* c : m_own) {
            QVERIFY(c->isEnabled());
            QCOMPARE(c->isEditMode(), editing);
            QCOMPARE(c->getMoveRect(), editing ? frame->getFrameRect() : QRectF(0, 0, 0, 0));
        }
        for (CabinetControl* c : m_other + QList<CabinetControl*>{m_loose})
            QCOMPARE(c->isEnabled(), !editing);
        QCOMPARE(m_other.first()->getOutLineItem()->isEnabled(), !editing);
        QVERIFY(m_own.first()->getOutLineItem()->isEnabled());
        QVERIFY(m_scene->selectedItems().isEmpty());
    };

    // Selected beforehand so that the empty selection checkEditing() asks for has to come from
    // entering the mode.
    m_other.first()->setSelected(true);
    frame->slot_enterEidtMode();
    QCOMPARE(stack->count(), 1);
    checkEditing(true);
    // The signal's second argument tells entering (true) from leaving (false); the last emission
    // counts.
    QCOMPARE(entered.last().at(1).toBool(), true);
    // A frozen cabinet cannot be picked by the mouse.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    // The event goes straight to the scene, so no view has to be shown. The position is the middle
    // of a disabled cabinet, where a press would otherwise select it.
    press.setScenePos(m_other.first()->sceneBoundingRect().center());
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(m_scene.get(), &press);
    QVERIFY(!m_other.first()->isSelected());
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(press.scenePos());
    release.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(m_scene.get(), &release);

    stack->undo();
    checkEditing(false);
    stack->redo();
    checkEditing(true);

    // The same slot now leaves. That is a second step on the stack, so a single undo afterwards
    // returns to the edit mode and not to the state before it.
    frame->slot_enterEidtMode();
    QCOMPARE(stack->count(), 2);
    checkEditing(false);
    QCOMPARE(entered.last().at(1).toBool(), false);
    stack->undo();
    checkEditing(true);
}

void TestEditorDeviceMode::commandWithoutFramedCabinetDoesNothing_data()
{
    QTest::addColumn<QString>("list");
    // The table holds names and not items, because QtTest runs the data function before init() has
    // made the row's scene.
    QTest::newRow("empty list") << QStringLiteral("empty");
    QTest::newRow("cabinet without device") << QStringLiteral("loose");
    QTest::newRow("a line only") << QStringLiteral("line");
}

void TestEditorDeviceMode::commandWithoutFramedCabinetDoesNothing()
{
    QFETCH(QString, list);
    placeThree();
    QList<QGraphicsItem*> items;
    if (list == QLatin1String("loose"))
        items << m_loose;
    else if (list == QLatin1String("line"))
        items << m_own.first()->getOutLineItem();
    // The spies start after the placing, so a count of 0 speaks of the command alone.
    QSignalSpy entered(m_scene.get(), &ScreenScene::signal_enterEditMode);
    QSignalSpy states(m_scene.get(), &ScreenScene::signal_editModeChanged);

    // The command runs by hand, without the undo stack, for entering and for leaving. The second
    // redo covers a command that has already been undone once.
    for (const bool isSetting : {true, false}) {
        EnterEditModeCommand command(m_scene->document(), items, isSetting);
        command.redo();
        command.undo();
        command.redo();
    }
    QCOMPARE(entered.count(), 0);
    QCOMPARE(states.count(), 0);
    QVERIFY(!m_scene->isDeviceEditMode());
    for (CabinetControl* c : m_scene->cabinetsInScene()) {
        QVERIFY(c->isEnabled());
        QVERIFY(!c->isEditMode());
    }
    for (DeviceControl* frame : m_scene->getDeviceControls())
        QVERIFY(!frame->isEditMode());
}

void TestEditorDeviceMode::firstFramedCabinetDecides()
{
    placeThree();
    DeviceControl* other = m_other.first()->getDeviceControl();
    // The loose cabinet has no frame and is passed over. The next one, from the other row,
    // decides, so its frame is edited and m_own is frozen although a cabinet of it is in the list
    // too.
    EnterEditModeCommand command(m_scene->document(), {m_loose, m_other.last(), m_own.first()}, true);
    command.redo();
    QVERIFY(other->isEditMode());
    QVERIFY(!m_own.first()->getDeviceControl()->isEditMode());
    QVERIFY(!m_own.first()->isEnabled());
    command.undo();
    QVERIFY(!other->isEditMode());
    QVERIFY(!m_scene->isDeviceEditMode());
    QVERIFY(m_own.first()->isEnabled());
}

// What the cabinets do inside the edit mode does not shift where the
// frame's cabinets start: leaving moves them back, in the same undo step.
void TestEditorDeviceMode::leavingPutsTheCabinetsBack_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("leaveSteps"); // commands in the leaving step
    QTest::newRow("away from the corner") << QPoint(200, 100) << 2;
    // The two children in the row above are the mode change and the move back; here the mode
    // change stands alone.
    QTest::newRow("at exactly (0, 0): no correction") << QPoint(0, 0) << 1;
}

void TestEditorDeviceMode::leavingPutsTheCabinetsBack()
{
    QFETCH(QPoint, origin);
    QFETCH(int, leaveSteps);
    const QList<CabinetControl*> row = placeRow(m_scene.get(), 3, Cell, origin, &m_d0, 0);
    DeviceControl* frame = row.first()->getDeviceControl();
    QUndoStack* stack = m_scene->getUndoStack();

    frame->slot_enterEidtMode();
    const QPointF offset(60, 40);
    // Moves the row without an undo step of its own: the count of 2 below is made up of entering
    // and leaving.
    m_scene->moveCabinets(itemsOf(row), offset, QPointF(), offset, false);
    const QPointF moved = topLeftOf(m_scene.get(), row);
    QCOMPARE(moved, QPointF(origin) + offset);

    frame->slot_enterEidtMode();
    QVERIFY(!m_scene->isDeviceEditMode());
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->command(1)->childCount(), leaveSteps);
    // From (200, 100) the move by (60, 40) leads to (260, 140), and leaving returns the row to
    // (200, 100). A row that started at (0, 0) stays at (60, 40).
    const QPointF expected = leaveSteps == 2 ? QPointF(origin) : moved;
    QCOMPARE(topLeftOf(m_scene.get(), row), expected);
    // The record has to follow the item, so the stored position is compared with the same point as
    // the one on the screen.
    QCOMPARE(QPointF(row.first()->getCabinetInfo()->getPositionX(), row.first()->getCabinetInfo()->getPositionY()),
             expected);

    // Undoing the leave: back where the cabinets stood in the edit mode.
    stack->undo();
    QVERIFY(m_scene->isDeviceEditMode());
    QCOMPARE(topLeftOf(m_scene.get(), row), moved);
    stack->redo();
    QCOMPARE(topLeftOf(m_scene.get(), row), expected);
}

void TestEditorDeviceMode::viewButtonFollowsTheCurrentDevice_data()
{
    QTest::addColumn<QString>("currentPort");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("editing");
    // The enum travels as int, which needs no metatype declaration for the table, and is cast back
    // before the slot is called.
    QTest::newRow("offset, frame of the current device") << QStringLiteral("d0") << int(OperateOffset) << true;
    QTest::newRow("rotate, frame of the current device") << QStringLiteral("d0") << int(OperateRotate) << true;
    QTest::newRow("exit") << QStringLiteral("d0") << int(OperateExit) << false;
    // The current frame is still that of m_d0 while the current port belongs to m_d1, so the
    // request is refused.
    QTest::newRow("frame of another device") << QStringLiteral("d1") << int(OperateRotate) << false;
}

void TestEditorDeviceMode::viewButtonFollowsTheCurrentDevice()
{
    QFETCH(QString, currentPort);
    QFETCH(int, status);
    QFETCH(bool, editing);
    placeThree();
    DeviceControl* frame = m_own.first()->getDeviceControl();
    m_scene->setCurrentPortInfo(portRecord(currentPort == QLatin1String("d0") ? m_d0 : m_d1, 0), true);
    m_scene->setCurrDeviceControl(frame);
    const int before = m_scene->getUndoStack()->count();

    m_scene->slot_currDeviceModeChanged(OperateDeviceItemStatus(status));
    QCOMPARE(m_scene->isDeviceEditMode(), editing);
    QCOMPARE(frame->isEditMode(), editing);
    QCOMPARE(m_other.first()->isEnabled(), !editing);
    // With matching port and frame each status makes one step, also the exit that finds nothing
    // being edited. With the other device's port nothing is pushed.
    QCOMPARE(m_scene->getUndoStack()->count(), before + (currentPort == QLatin1String("d0") ? 1 : 0));
    if (editing) {
        m_scene->slot_currDeviceModeChanged(OperateExit);
        QVERIFY(!m_scene->isDeviceEditMode());
        QVERIFY(!frame->isEditMode());
        QVERIFY(m_other.first()->isEnabled());
    }
}

// Only the edited frame's cabinets and the lines between them stay enabled,
// also for cabinets and lines that enter the screen during the edit (a
// paste, its redo); leaving the edit enables everything again.
void TestEditorDeviceMode::itemsEnteringDuringEditModeAreFrozen()
{
    placeThree();
    DeviceControl* frame = m_own.first()->getDeviceControl();
    QUndoStack* stack = m_scene->getUndoStack();
    // Returns a text for the first item in the wrong state, and an empty one if all agree. A
    // QCOMPARE in the lambda would leave just the lambda; this way the calling test stops and
    // shows the item.
    const auto check = [&](bool editing) -> QString {
        for (CabinetControl* c : m_scene->cabinetsInScene()) {
            const bool enabled = !editing || m_own.contains(c);
            if (c->isEnabled() != enabled)
                return QStringLiteral("cabinet at %1,%2 enabled %3").arg(c->x()).arg(c->y()).arg(c->isEnabled());
        }
        for (LineControl* line : lines(m_scene.get())) {
            // A line counts as inside if both its ends belong to the edited frame. An end that is
            // no cabinet casts to null, which m_own does not contain, so such a line counts as
            // outside.
            const bool inside = m_own.contains(qgraphicsitem_cast<CabinetControl*>(line->getStartItem()))
                && m_own.contains(qgraphicsitem_cast<CabinetControl*>(line->getEndItem()));
            if (line->isEnabled() != (!editing || inside))
                return QStringLiteral("line enabled %1").arg(line->isEnabled());
        }
        return QString();
    };
    // Copied before the edit mode starts, as these cabinets are frozen in it. The clipboard then
    // holds cabinets that do not belong to the frame to be edited.
    for (CabinetControl* c : m_other + QList<CabinetControl*>{m_loose})
        c->setSelected(true);
    m_scene->copyCabinets();
    m_scene->clearSelection();
    frame->slot_enterEidtMode();
    QVERIFY(m_scene->isDeviceEditMode());
    const int before = m_scene->cabinetsInScene().size();
    m_scene->pasteCabinets();
    // The two cabinets of the other row and the loose one arrive, so 5 becomes 8.
    QCOMPARE(m_scene->cabinetsInScene().size(), before + 3);
    QCOMPARE(check(true), QString());
    stack->undo(); // the paste
    stack->undo(); // the edit mode
    QCOMPARE(check(false), QString());
    // Redo enters the mode first and pastes second, so the cabinets come back into a scene that is
    // already frozen.
    stack->redo();
    stack->redo();
    QCOMPARE(m_scene->cabinetsInScene().size(), before + 3);
    QCOMPARE(check(true), QString());
    frame->slot_enterEidtMode();
    QVERIFY(!m_scene->isDeviceEditMode());
    QCOMPARE(check(false), QString());
}

// A frozen line looks as dimmed as the frozen cabinets it joins.
void TestEditorDeviceMode::frozenLinesAreDimmed()
{
    placeThree();
    auto* line = qgraphicsitem_cast<LineControl*>(m_other.first()->getOutLineItem());
    QVERIFY(line);
    const QRgb normal = midpointOfPaintedLine(line);
    // Anything above black shows that the sampled point really lies on the line; otherwise the
    // comparison below would be between two background pixels.
    QVERIFY(qGray(normal) > 0);
    m_own.first()->getDeviceControl()->slot_enterEidtMode();
    QVERIFY(!line->isEnabled());
    const QRgb dimmed = midpointOfPaintedLine(line);
    // Darker than before, but still above black: a frozen line stays visible.
    QVERIFY2(qGray(dimmed) < qGray(normal) && qGray(dimmed) > 0,
             qPrintable(QStringLiteral("%1 vs %2").arg(dimmed, 0, 16).arg(normal, 0, 16)));
}

// A second frame's button while one frame edits is refused: the first one
// would otherwise stay in its edit mode after the scene left it.
void TestEditorDeviceMode::oneFrameAtATime()
{
    placeThree();
    DeviceControl* frame = m_own.first()->getDeviceControl();
    DeviceControl* other = m_other.first()->getDeviceControl();
    frame->slot_enterEidtMode();
    other->slot_enterEidtMode();
    // The one step is the first frame's; the refused button leaves nothing on the stack that undo
    // could run into.
    QCOMPARE(m_scene->getUndoStack()->count(), 1);
    QVERIFY(frame->isEditMode());
    QVERIFY(!other->isEditMode());
    QVERIFY(!m_other.first()->isEnabled());

    // The refusal must not disturb the first frame, which can still leave and set every cabinet
    // free.
    frame->slot_enterEidtMode();
    QVERIFY(!m_scene->isDeviceEditMode());
    for (CabinetControl* c : m_scene->cabinetsInScene())
        QVERIFY(c->isEnabled());
}

void TestEditorDeviceMode::showingAFrameSelectsExactlyItsCabinets_data()
{
    QTest::addColumn<bool>("firstUnselectable");
    QTest::addColumn<bool>("insideABatch");
    QTest::newRow("the frame's cabinets") << false << false;
    QTest::newRow("one of them not selectable") << true << false;
    QTest::newRow("inside a batch that selects one more") << false << true;
}

void TestEditorDeviceMode::showingAFrameSelectsExactlyItsCabinets()
{
    QFETCH(bool, firstUnselectable);
    QFETCH(bool, insideABatch);
    placeThree();
    DeviceControl* frame = m_own.first()->getDeviceControl();
    // Something else selected before, as the operator may have left it.
    for (CabinetControl* c : qAsConst(m_other))
        c->setSelected(true);
    m_loose->setSelected(true);
    // Three cabinets outside the frame are selected, so the exact comparison further down also
    // proves that showing the frame deselects them.
    QCOMPARE(m_scene->selectedItems().size(), 3);
    // Qt ignores setSelected(true) on an item without this flag, so the cabinet must be missing
    // from the result while the rest of its frame is selected.
    if (firstUnselectable)
        m_own.first()->setFlag(QGraphicsItem::ItemIsSelectable, false);

    if (insideABatch)
        m_scene->beginSelectionBatch();
    frame->showDevice(true, true);
    if (insideABatch) {
        // Selected before the batch, dropped by showDevice() and selected again here. It therefore
        // has to come after the frame's cabinets in the result.
        m_loose->setSelected(true);
        m_scene->endSelectionBatch();
    }

    // In the order they were selected: the frame's own.
    QList<QGraphicsItem*> expected;
    for (QGraphicsItem* c : frame->getCabinetItems()) {
        if (!firstUnselectable || c != m_own.first())
            expected << c;
    }
    // Keeps the comparison from passing on an empty frame: two cabinets are expected, or one if
    // the first cannot be selected.
    QCOMPARE(expected.size(), firstUnselectable ? 1 : 2);
    if (insideABatch)
        expected << m_loose;
    const QList<QGraphicsItem*> read = m_scene->selectedItems();
    QCOMPARE(read, expected);
    // The cast calls QGraphicsScene's own selectedItems(). Qt promises no order there, so the two
    // are compared as sets, while the scene's list above has to match in order.
    const QList<QGraphicsItem*> toolkit = static_cast<QGraphicsScene*>(m_scene.get())->selectedItems();
    QCOMPARE(QSet<QGraphicsItem*>(toolkit.cbegin(), toolkit.cend()),
             QSet<QGraphicsItem*>(expected.cbegin(), expected.cend()));
}

void TestEditorDeviceMode::replaceDeviceMovesCabinetsToItsFrame_data()
{
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("inNewFrame");
    // Device 2 has no frame yet: the old one goes, a new one with 2 cabinets comes, and 2 frames
    // remain. Device 1 takes the cabinets into its own frame, which leaves 1 frame with 2 + 2 = 4.
    QTest::newRow("to a device without frame") << 2 << 2 << 2;
    QTest::newRow("to a device that has one") << 1 << 1 << 4;
}

void TestEditorDeviceMode::replaceDeviceMovesCabinetsToItsFrame()
{
    QFETCH(int, newIndex);
    QFETCH(int, frames);
    QFETCH(int, inNewFrame);
    placeThree();
    // A QPointer becomes null when its object is deleted, which shows below that the emptied frame
    // is gone and not just hidden.
    QPointer<DeviceControl> oldFrame = m_own.first()->getDeviceControl();
    m_scene->setCurrDeviceControl(oldFrame);
    const int steps = m_scene->getUndoStack()->count();
    DeviceBaseInfo from = m_d0;
    DeviceBaseInfo to = device(QStringLiteral("COM3"), static_cast<signed char>(newIndex));

    m_scene->replaceDevice(&from, &to);
    QVERIFY(oldFrame.isNull());
    QCOMPARE(m_scene->getDeviceControls().size(), frames);
    DeviceControl* current = m_scene->getCurrDeviceControl();
    // The old frame was the current one. After its deletion the scene may have no current frame,
    // or one from its list, but not the deleted object.
    QVERIFY(!current || m_scene->getDeviceControls().contains(current));
    DeviceControl* newFrame = m_own.first()->getDeviceControl();
    QVERIFY(newFrame);
    QVERIFY(*newFrame->getDeviceBaseInfo() == to);
    QCOMPARE(newFrame->getCabinetItems().size(), inNewFrame);
    for (CabinetControl* c : m_own) {
        QVERIFY(*c->getCabinetInfo()->getDeviceInfo() == to);
        QCOMPARE(c->getDeviceControl(), newFrame);
        QCOMPARE(c->getCabinetInfo()->getUnPortID(), static_cast<signed char>(0)); // the port stays
    }
    // The chain keeps its numbering, 0 and 1, on the new device.
    QCOMPARE(m_own.first()->getCabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(m_own.last()->getCabinetInfo()->getUnConnectID(), quint16(1));
    for (CabinetControl* c : m_other)
        QVERIFY(*c->getCabinetInfo()->getDeviceInfo() == m_d1);
    // One undo step of its own: the steps before it find their wiring again.
    QCOMPARE(m_scene->getUndoStack()->count(), steps + 1);
    m_scene->getUndoStack()->undo();
    for (CabinetControl* c : m_own) {
        QVERIFY(*c->getCabinetInfo()->getDeviceInfo() == m_d0);
        QVERIFY(c->getDeviceControl() && *c->getDeviceControl()->getDeviceBaseInfo() == m_d0);
    }
    // Undo brings back two frames in both rows, also where the replacement had merged them into
    // one.
    QCOMPARE(m_scene->getDeviceControls().size(), 2);
}

void TestEditorDeviceMode::deleteDeviceCabinetsOneStepEach()
{
    placeThree();
    const Snapshot before = snapshot(m_scene.get());
    DeviceBaseInfo gone = m_d0;
    // Null deletes nothing and pushes no step. The count of 0 also shows that placeThree() itself
    // leaves the stack empty.
    m_scene->deleteDeviceCabinets(nullptr);
    QCOMPARE(m_scene->getUndoStack()->count(), 0);

    m_scene->deleteDeviceCabinets(&gone);
    QCOMPARE(m_scene->cabinetsInScene().size(), 3);
    for (CabinetControl* c : m_own)
        QVERIFY(c->scene() != m_scene.get());
    // The frame goes with its last cabinet, so the other device's is the one left.
    QCOMPARE(m_scene->getDeviceControls().size(), 1);
    // Each of the two cabinets is a step of its own, so it takes two undos to reach the snapshot
    // again.
    QCOMPARE(m_scene->getUndoStack()->count(), 2);
    m_scene->getUndoStack()->undo();
    m_scene->getUndoStack()->undo();
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    QCOMPARE(m_scene->getDeviceControls().size(), 2);
}

// The view takes the device index as a byte and hands it on signed.
void TestEditorDeviceMode::releaseDeviceCabinetsThroughTheView()
{
    auto view = std::make_unique<SceneView>(1, QString(), 0);
    ScreenScene* scene = view->getScreenScene();
    scene->setMaxCabinetNum(2500);
    const QList<CabinetControl*> released = placeRow(scene, 3, Cell, QPoint(0, 0), &m_d0, 2);
    const QList<CabinetControl*> kept = placeRow(scene, 2, Cell, QPoint(0, 300), &m_d1, 0);
    // Guarded pointers, because the test follows the lines past the point where they leave the
    // scene and are deleted. A chain of three has two lines.
    QList<QPointer<QObject>> releasedLines;
    for (LineControl* line : lines(scene)) {
        if (released.contains(qgraphicsitem_cast<CabinetControl*>(line->getStartItem())))
            releasedLines << QPointer<QObject>(line);
    }
    QCOMPARE(releasedLines.size(), 2);
    released.first()->setSelected(true);
    QSignalSpy changed(scene, &ScreenScene::sceneHasChangedSignal);

    view->releaseDeviceCabinets(quint8(0), QStringLiteral("COM3"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(scene->selectedItems().isEmpty());
    for (CabinetControl* c : released) {
        const CabinetInfo* info = c->getCabinetInfo();
        QCOMPARE(c->scene(), scene); // the cabinets stay on the screen
        // An unwired record carries 0xFFFF as chain position, -1 for port, device and model, and
        // an empty port name.
        QCOMPARE(info->getUnConnectID(), quint16(0xFFFF));
        QCOMPARE(info->getUnPortID(), static_cast<signed char>(-1));
        QCOMPARE(info->getDeviceInfo()->getDeviceID(), static_cast<signed char>(-1));
        QCOMPARE(info->getModelId(), -1);
        QVERIFY(info->getDeviceInfo()->getCommPortName().isEmpty());
        QVERIFY(!c->hasLine());
        QVERIFY(!c->getDeviceControl());
    }
    // Of the three lines, two belonged to the released chain; the one between the kept cabinets
    // stays.
    QCOMPARE(lines(scene).size(), 1);
    QCOMPARE(scene->getDeviceControls().size(), 1);
    for (CabinetControl* c : kept) {
        QVERIFY(*c->getCabinetInfo()->getDeviceInfo() == m_d1);
        QVERIFY(c->getDeviceControl());
    }
    // One undo step of its own; the cabinets without device below change
    // nothing and make none.
    QCOMPARE(scene->getUndoStack()->count(), 1);
    // 0xFF is the "no device" index: the cabinets without device stay as they are.
    view->releaseDeviceCabinets(quint8(0xFF), QString());
    QCOMPARE(scene->cabinetsInScene().size(), 5);
    QCOMPARE(lines(scene).size(), 1);
    QCOMPARE(scene->getUndoStack()->count(), 1);
    // Its undo gives lines, records and frame back; its redo takes them again.
    scene->getUndoStack()->undo();
    QCOMPARE(lines(scene).size(), 3);
    QCOMPARE(scene->getDeviceControls().size(), 2);
    for (int i = 0; i < released.size(); ++i) {
        const CabinetInfo* info = released.at(i)->getCabinetInfo();
        QVERIFY(*info->getDeviceInfo() == m_d0);
        QCOMPARE(info->getUnPortID(), static_cast<signed char>(2));
        QCOMPARE(info->getUnConnectID(), quint16(i));
        QVERIFY(released.at(i)->getDeviceControl());
    }
    scene->getUndoStack()->redo();
    QCOMPARE(lines(scene).size(), 1);
    QCOMPARE(scene->getDeviceControls().size(), 1);

    // The lines taken out live until the scene goes, and go with it.
    for (const QPointer<QObject>& line : releasedLines)
        QVERIFY(line);
    // Destroying the view destroys its scene, so the loop after it can check that the lines were
    // not leaked.
    view.reset();
    for (const QPointer<QObject>& line : releasedLines)
        QVERIFY(!line);
}

// "更新参数" hands the selected cabinets' records to the main window.
void TestEditorDeviceMode::updateParametersEntry()
{
    placeThree();
    QAction* update = nullptr;
    for (QAction* action : m_scene->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("更新参数"))
            update = action;
    }
    QVERIFY(update);
    QSignalSpy asked(m_scene.get(), &ScreenScene::paraUpdateCabinets);
    m_own.first()->setSelected(true);
    // A selected line has no cabinet record. It must not add an entry to the list, which is
    // compared pointer by pointer with the one expected record.
    m_own.first()->getOutLineItem()->setSelected(true);
    update->trigger();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().value<QList<CabinetInfo*>>(),
             QList<CabinetInfo*>{m_own.first()->getCabinetInfo()});
    m_scene->clearSelection();
    // With nothing selected the signal is still sent, with an empty list, so a receiver has to
    // cope with that.
    update->trigger();
    QCOMPARE(asked.count(), 2);
    QVERIFY(asked.last().first().value<QList<CabinetInfo*>>().isEmpty());
}

// The entries that send or read cabinet parameters are offered only for
// cabinets whose port has read-back cabinets, as the read-back source says.
void TestEditorDeviceMode::parameterEntriesNeedReadBackCabinets()
{
    placeThree();
    m_scene->setCurrentPortInfo(portRecord(m_d0, 0), true);
    QAction* update = actionNamed(m_scene.get(), QStringLiteral("更新参数"));
    QAction* read = actionNamed(m_scene.get(), QStringLiteral("回读参数"));
    QVERIFY(update && read);
    m_own.first()->setSelected(true);

    // Without a source nothing was read back.
    m_scene->updateContextMenuActions(m_own.first());
    QVERIFY(!update->isEnabled());
    QVERIFY(!read->isEnabled());

    FakeReadBack fake;
    fake.ports = {0};
    // The fake lives in this function and is passed by pointer, so it is taken out again below
    // before it goes.
    EditorState::setReadBackSource(&fake);
    m_scene->updateContextMenuActions(m_own.first());
    QVERIFY(update->isEnabled());
    QVERIFY(read->isEnabled());
    QCOMPARE(fake.asked.first(), qMakePair(QStringLiteral("COM3"), 0));

    // Reading back takes one cabinet; updating takes several.
    m_own.at(1)->setSelected(true);
    m_scene->updateContextMenuActions(m_own.first());
    QVERIFY(update->isEnabled());
    QVERIFY(!read->isEnabled());

    // The selected cabinets are on port 0, so read-back cabinets on port 1 do not enable either
    // entry.
    fake.ports = {1};
    m_scene->updateContextMenuActions(m_own.first());
    EditorState::setReadBackSource(nullptr);
    QVERIFY(!update->isEnabled());
    QVERIFY(!read->isEnabled());
}

// Creates a QApplication, which the view in the release test needs. The moc include after it
// supplies the meta object of a class declared in a source file.
QTEST_MAIN(TestEditorDeviceMode)
#include "tst_editor_devicemode.moc"
