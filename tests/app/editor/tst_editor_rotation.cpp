// Rotation of cabinets and groups in the layout editor: the group geometry,
// the rotation commands, moving a rotation centre (by value, by a drag, by
// the nine rotation points), the receiving-card quarter turns, the lever
// drag with its undo step, and turns refused at the canvas edge.

#include "EditorTestSupport.h"

#include "CabinetRotateCommand.h"
#include "CommonFunction.h"
#include "DeviceControl.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "EditorState.h"
#include "GroupControl.h"
#include "GroupRotateCommand.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

using namespace editortest;

namespace {

// The model id whose receiving card can be turned in this test. It is written into the support
// file in initTestCase and given to a cabinet's record in receivingCardQuarterTurns.
constexpr int ScannerModel = 17796;

// Hands a mouse event straight to the scene, so no view or window is needed. The buttons are those
// down after the event: the left one for a press or move, none for a release.
void sendMouse(ScreenScene* scene, QEvent::Type type, const QPointF& pos, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // The last position equals the present one, so code that took its step from the event would
    // see no movement. The drags tested here have to go by the scene position.
    event.setLastScenePos(pos);
    event.setButtonDownScenePos(Qt::LeftButton, pos);
    event.setButton(Qt::LeftButton);
    event.setButtons(buttons);
    // Handled before the call returns, so a test can look at the result on its next line.
    QApplication::sendEvent(scene, &event);
}

// Two wired cabinets in their frame's edit mode, where a selected cabinet
// shows its turn handles: the second cabinet and its handles.
struct EditModeCabinet
{
    // The fixture owns the scene, and the pointers below lead to items that live with it; they are
    // of no use once the fixture is gone. The unique_ptr also makes the fixture movable but not
    // copyable.
    std::unique_ptr<ScreenScene> scene;
    CabinetControl* cabinet = nullptr;
    RotationCenterControl* handle = nullptr;
    RotationControl* knob = nullptr;
};

} // namespace

// The tests build their own scenes as locals and share only the device and the support
// configuration, which is installed for the whole run and taken out again at its end.
class TestEditorRotation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void groupRectangleTurnsAboutItsCentre();
    void groupRotateCommandTurnsCabinetsByTheDifference();
    void reanchorKeepsTheScenePosition();
    void rotationPoints_data();
    void rotationPoints();
    void rotationCentreByValue();
    void rotationCentreDragStopsAtTheFrame();
    void cabinetHandleShowsInTheSceneAfterUndo();
    void knobIsOnItsLeverAfterAnUndoWhileHidden();
    void receivingCardQuarterTurns();
    void rotationNeedsWiredRotatingDevices();
    void anglesAreNormalised();
    void leverTurnsGroupAndCabinetsInOneStep();
    void refitWhileHeldIsTheTurnThereAndBack_data();
    void refitWhileHeldIsTheTurnThereAndBack();
    void turnOffTheCanvasIsRefusedWhole();
    void blockAddedCabinetTurnsAboutItsCentre_data();
    void blockAddedCabinetTurnsAboutItsCentre();

private:
    // Cabinets of a row on device 0 port 0 (a rotating model), in one frame.
    QList<CabinetControl*> placeWired(ScreenScene* scene, int count, const QPoint& origin,
                                      const QSize& size = QSize(64, 32));
    EditModeCabinet editModeCabinet();

    QTemporaryDir m_dir;
    // The configuration that was in force before the tests, kept so that cleanupTestCase can put
    // it back.
    DeviceSupportConfig* m_initialSupport = nullptr;
    // Installed by address, so it has to stay in place for as long as DeviceSupportControl points
    // at it.
    DeviceSupportConfig m_support;
    // The device that placeWired puts its cabinets on; set once in initTestCase and not changed by
    // the tests.
    DeviceBaseInfo m_device;
};

// The order matters: the support file is written, read into m_support and only then installed, and
// the former configuration is fetched before it is replaced.
void TestEditorRotation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    const QString path = m_dir.filePath(QStringLiteral("deviceSupport.xml"));
    QVERIFY(writeRotationSupport(path, NetModel, ScannerModel));
    m_support.loadDeviceSupportFile(path);
    m_initialSupport = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(&m_support);
    // Asks through the same function the editor uses, so a support file that was not taken in
    // fails here and not as a puzzling refusal in a later test.
    QVERIFY(CommonFunction::isDeviceSurpportRotation(NetModel));
    m_device = device();
}

void TestEditorRotation::cleanupTestCase()
{
    // m_support goes away with the test object, while the DeviceSupportControl instance is shared;
    // it must not be left pointing there.
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(m_initialSupport);
}

void TestEditorRotation::init()
{
    // There is no cleanup to match: a test's scene is a local and is destroyed at its end, before
    // the next reset.
    EditorState::reset();
}

QList<CabinetControl*> TestEditorRotation::placeWired(ScreenScene* scene, int count, const QPoint& origin,
                                                      const QSize& size)
{
    const QList<CabinetControl*> cabinets = placeRow(scene, count, size, origin, &m_device, 0);
    // With the placing forgotten, the stack starts at 0 and the tests can compare its count with
    // plain numbers. An undo can then take back no more than what the test did.
    scene->getUndoStack()->clear();
    return cabinets;
}

EditModeCabinet TestEditorRotation::editModeCabinet()
{
    EditModeCabinet fixture;
    fixture.scene = makeScene();
    const QList<CabinetControl*> cabinets = placeWired(fixture.scene.get(), 2, QPoint(200, 300), QSize(100, 100));
    // Edit mode belongs to the frame, which both cabinets share, so it can be reached through the
    // first although the second is the one under test.
    fixture.scene->applyDeviceEditMode(cabinets.first()->getDeviceControl(), true);
    fixture.cabinet = cabinets.at(1);
    // Nothing is selected yet, so the handle and its knob exist but are still hidden; a test
    // selects the cabinet when it wants them shown.
    fixture.handle = fixture.cabinet->getRotationCenterControl();
    fixture.knob = fixture.handle->rotationControl();
    return fixture;
}

void TestEditorRotation::groupRectangleTurnsAboutItsCentre()
{
    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeGrid(scene.get(), 2, 1, QSize(50, 50), QPoint(10, 20));
    // Declared after the scene, so the group is destroyed before the cabinets it refers to.
    GroupControl group({cabinets.at(0), cabinets.at(1)});
    // The centre is half the size from the corner: (10 + 50, 20 + 25) = (60,45).
    group.updatePosition(QRectF(10, 20, 100, 50));
    QCOMPARE(group.getGroupCenter(), QPointF(60, 45));
    group.setGroupAngle(90);
    // The rectangle is given unturned a second time; the group's angle of 90 is what turns its
    // corner about (60,45).
    group.updatePosition(QRectF(10, 20, 100, 50));
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        // From the centre the corner lies at (-50,-25). A quarter turn clockwise makes that
        // (25,-50), so the records hold (85,-5). Width and height stay those of the unturned
        // rectangle.
        QCOMPARE(info->getGroupPosX(), 85.0);
        QCOMPARE(info->getGroupPosY(), -5.0);
        QCOMPARE(info->getGroupWidth(), 100);
        QCOMPARE(info->getGroupHeight(), 50);
    }
}

void TestEditorRotation::groupRotateCommandTurnsCabinetsByTheDifference()
{
    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 2, QPoint(1000, 1000));
    // Two different angles, so that a command which set the group's angle on its cabinets, instead
    // of adding the difference, would be noticed.
    cabinets.at(0)->getCabinetInfo()->setRotationAngle(30);
    cabinets.at(1)->getCabinetInfo()->setRotationAngle(300);
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    // The selection has to be collected first, since the grouping works on the collected items.
    scene->collectSelectedItems(true);
    scene->cabinetSetGroupAction();
    // value returns a null pointer when there is no group, which the check below reports; an index
    // would run out of range.
    GroupControl* group = scene->getGroups().value(0);
    QVERIFY(group);
    QUndoStack* stack = scene->getUndoStack();
    const Snapshot before = snapshot(scene.get());
    const int steps = stack->count();

    // push carries the command out at once and hands it to the stack, which deletes it. The group
    // goes from 0 to 90, so its cabinets turn by 90: 30 becomes 120, and 300 becomes 390, kept as
    // 30.
    stack->push(new GroupRotateCommand(scene->document(), group, group->getGroupCenter(), 90, false));
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationAngle(), 120.0);
    QCOMPARE(cabinets.at(1)->getCabinetInfo()->getRotationAngle(), 30.0);
    QCOMPARE(group->getGroupAngle(), 90.0);
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getGroupAngle(), 90.0);
    QCOMPARE(cabinets.at(0)->rotation(), 120.0);
    stack->undo();
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationAngle(), 30.0);
    QCOMPARE(cabinets.at(1)->getCabinetInfo()->getRotationAngle(), 300.0);
    QCOMPARE(group->getGroupAngle(), 0.0);
    // An undone command stays on the stack for a redo, so the count does not fall back.
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());

    // Made after a live turn that already set the group's angle: the cabinets stay.
    group->setGroupAngle(90);
    stack->push(new GroupRotateCommand(scene->document(), group, group->getGroupCenter(), 90, false));
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationAngle(), 30.0);
    QCOMPARE(cabinets.at(1)->getCabinetInfo()->getRotationAngle(), 300.0);
}

void TestEditorRotation::reanchorKeepsTheScenePosition()
{
    auto scene = makeScene();
    CabinetControl* cabinet = placeWired(scene.get(), 1, QPoint(100, 100), QSize(100, 100)).first();
    // Turned by 90 about its own top-left corner: the scene position stays (100, 100).
    cabinet->setRotationCenter(QPointF(100, 100));
    scene->rotateItemAbout(cabinet, 90, cabinet->getRotationCenter());
    cabinet->getCabinetInfo()->setRotationAngle(90);
    QCOMPARE(cabinet->scenePos(), QPointF(100, 100));

    RotationCenterControl* handle = cabinet->getRotationCenterControl();
    {
        // An unblocked move of the handle would reach the scene and re-anchor the cabinet by
        // itself. Silenced for this block, it leaves the work to the explicit call below.
        const QSignalBlocker quiet(handle);
        handle->setCenterPosition(QPointF(150, 100));
    }
    scene->reanchorCabinetRotation(cabinet, handle);
    // The position is where the cabinet would stand unturned about the new centre: its corner lies
    // at (-50,0) from (150,100), and turning that back by 90 degrees gives (0,50), so (150,150).
    QCOMPARE(cabinet->pos(), QPointF(150, 150));
    // The item counts its centre from its own position, (150,100) less (150,150), while the record
    // further down keeps the point of the scene.
    QCOMPARE(cabinet->getRotationCenter(), QPointF(0, -50));
    QCOMPARE(cabinet->rotation(), 90.0);
    // This is the point of the whole operation: position and origin both changed, yet the corner
    // shown in the scene did not move.
    QCOMPARE(cabinet->scenePos(), QPointF(100, 100));
    QCOMPARE(cabinet->getCabinetInfo()->getRotationCenter(), QPointF(150, 100));
    QCOMPARE(QPointF(cabinet->getCabinetInfo()->getPosX(), cabinet->getCabinetInfo()->getPosY()),
             QPointF(100, 100));
}

// The nine points are numbered row by row from the top left, with x at 100, 132 or 164 and y at
// 50, 66 or 82.
void TestEditorRotation::rotationPoints_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QPointF>("expected");
    // An unturned 64 x 32 cabinet at (100, 50).
    QTest::newRow("0 top-left") << 0 << QPointF(100, 50);
    QTest::newRow("1 top middle") << 1 << QPointF(132, 50);
    QTest::newRow("2 top-right") << 2 << QPointF(164, 50);
    QTest::newRow("3 left middle") << 3 << QPointF(100, 66);
    QTest::newRow("4 centre") << 4 << QPointF(132, 66);
    QTest::newRow("5 right middle") << 5 << QPointF(164, 66);
    QTest::newRow("6 bottom-left") << 6 << QPointF(100, 82);
    QTest::newRow("7 bottom middle") << 7 << QPointF(132, 82);
    QTest::newRow("8 bottom-right") << 8 << QPointF(164, 82);
    // A value outside 0 to 8 is treated like 4.
    QTest::newRow("other: centre") << 42 << QPointF(132, 66);
}

void TestEditorRotation::rotationPoints()
{
    QFETCH(int, point);
    QFETCH(QPointF, expected);
    auto scene = makeScene();
    CabinetControl* cabinet = placeWired(scene.get(), 1, QPoint(100, 50)).first();
    // A cabinet needs a frame for its centre to be moved, and the frame must reach to the
    // cabinet's left edge for the points on that edge to lie inside it.
    QVERIFY(cabinet->getDeviceControl());
    QVERIFY(cabinet->getDeviceControl()->getFrameRect().topLeft().x() <= 100.0);
    // Puts the handle at a known corner first, so a row that expects another point cannot pass
    // just because the handle was there from the start.
    scene->applyRotatePoint(cabinet, RotateTopLeft);
    scene->applyRotatePoint(cabinet, static_cast<enumRotatePoint>(point));
    QCOMPARE(cabinet->getRotationCenterControl()->scenePos(), expected);
    // The cabinet turns about it from now on, where it stands.
    QCOMPARE(cabinet->getCabinetInfo()->getRotationCenter(), expected);
    QCOMPARE(cabinet->scenePos(), QPointF(100, 50));
    // Choosing a point moves handle and record without a step on the undo stack, which placeWired
    // left empty.
    QCOMPARE(scene->getUndoStack()->count(), 0);

    // A cabinet without a device frame keeps its handle.
    CabinetControl* loose = placeGrid(scene.get(), 1, 1, QSize(64, 32), QPoint(500, 500)).first();
    const QPointF kept = loose->getRotationCenterControl()->scenePos();
    scene->applyRotatePoint(loose, static_cast<enumRotatePoint>(point));
    QCOMPARE(loose->getRotationCenterControl()->scenePos(), kept);
}

void TestEditorRotation::rotationCentreByValue()
{
    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 2, QPoint(200, 300));
    // The frame bounds where a centre may go; it is read here because the limits tested below are
    // measured from its left edge.
    const QRectF frame = cabinets.first()->getDeviceControl()->getFrameRect();
    QUndoStack* stack = scene->getUndoStack();
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    const QPointF firstWas = cabinets.at(0)->getRotationCenterControl()->scenePos();
    const QPointF secondWas = cabinets.at(1)->getRotationCenterControl()->scenePos();

    // A coordinate of 0 means "leave as it is": both handles keep their own x and take y 310.
    scene->setCabinetRotationCenter(0, 310);
    QCOMPARE(cabinets.at(0)->getRotationCenterControl()->scenePos(), QPointF(firstWas.x(), 310));
    QCOMPARE(cabinets.at(1)->getRotationCenterControl()->scenePos(), QPointF(secondWas.x(), 310));
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationCenter(), QPointF(firstWas.x(), 310));
    // Each of the two selected cabinets gets a step of its own, so it takes two undos to have both
    // back.
    QCOMPARE(stack->count(), 2);
    stack->undo();
    stack->undo();
    QCOMPARE(cabinets.at(0)->getRotationCenterControl()->scenePos(), firstWas);
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationCenter(), firstWas);

    // 0.05 left of the frame is accepted, 0.2 left is refused.
    scene->clearSelection();
    cabinets.at(0)->setSelected(true);
    // The y of 0 again leaves that coordinate alone, so only the left limit is put to the test.
    // The tolerance lies somewhere between the two distances tried.
    scene->setCabinetRotationCenter(frame.left() - 0.05, 0);
    QCOMPARE(cabinets.at(0)->getRotationCenterControl()->scenePos().x(), frame.left() - 0.05);
    const QPointF accepted = cabinets.at(0)->getRotationCenterControl()->scenePos();
    const int count = stack->count();
    // A refused value is dropped whole: the handle is not pulled to the frame's edge, as a drag
    // would be, and no step is made.
    scene->setCabinetRotationCenter(frame.left() - 0.2, 0);
    QCOMPARE(cabinets.at(0)->getRotationCenterControl()->scenePos(), accepted);
    QCOMPARE(stack->count(), count);
    // A move by program code without the final mark makes no undo step.
    cabinets.at(0)->getRotationCenterControl()->setCenterPosition(QPointF(230, 310));
    QCOMPARE(stack->count(), count);
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationCenter(), QPointF(230, 310));
}

void TestEditorRotation::rotationCentreDragStopsAtTheFrame()
{
    auto scene = makeScene();
    CabinetControl* cabinet = placeWired(scene.get(), 1, QPoint(200, 300)).first();
    const QRectF frame = cabinet->getDeviceControl()->getFrameRect();
    RotationCenterControl* handle = cabinet->getRotationCenterControl();
    // The handle has to be visible for the scene to deliver a press to it; outside edit mode it
    // would not be.
    handle->setHandlesVisible(true);
    const QPointF start = handle->scenePos();
    const Snapshot before = snapshot(scene.get());
    QUndoStack* stack = scene->getUndoStack();

    sendMouse(scene.get(), QEvent::GraphicsSceneMousePress, start, Qt::LeftButton);
    QVERIFY(handle->isPressed());
    // Far enough up to leave the frame, so y stops at its top edge instead of the move being
    // refused.
    sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, start + QPointF(-10, -100), Qt::LeftButton);
    QCOMPARE(handle->scenePos().y(), frame.top());
    QVERIFY(handle->isHeld());
    // While the button is down the handle moves live and the stack stays untouched; the step comes
    // with the release.
    QCOMPARE(stack->count(), 0);
    // Now both directions are beyond the frame, and the handle ends in its corner.
    sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, start + QPointF(-500, -100), Qt::LeftButton);
    QCOMPARE(handle->scenePos(), frame.topLeft());
    sendMouse(scene.get(), QEvent::GraphicsSceneMouseRelease, start + QPointF(-500, -100), Qt::NoButton);
    QVERIFY(!handle->isPressed());
    QVERIFY(!handle->isHeld());
    // The two moves are one drag and give one step, with the centre put into the record where the
    // handle stopped, not where the pointer was let go.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(cabinet->getCabinetInfo()->getRotationCenter(), frame.topLeft());

    // Goes back to where the drag began, not to the stop in between.
    stack->undo();
    QCOMPARE(handle->scenePos(), start);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
    stack->redo();
    QCOMPARE(handle->scenePos(), frame.topLeft());
}

void TestEditorRotation::cabinetHandleShowsInTheSceneAfterUndo()
{
    const EditModeCabinet fixture = editModeCabinet();
    const std::unique_ptr<ScreenScene>& scene = fixture.scene;
    CabinetControl* cabinet = fixture.cabinet;
    RotationCenterControl* handle = fixture.handle;
    RotationControl* knob = fixture.knob;
    // The visible flag alone says little, since an item outside the scene can carry it too.
    // Looking the items up at their own points shows that a click there would find them.
    const auto shownAndReachable = [&]() {
        const QList<QGraphicsItem*> here = scene->items(handle->scenePos());
        const QList<QGraphicsItem*> atKnob = scene->items(knob->scenePos());
        return handle->isVisible() && knob->isVisible() && knob->lever()->isVisible() && here.contains(handle)
               && atKnob.contains(knob) && knob->lever()->scene() == scene.get();
    };
    // True as soon as one of the three is left behind, so its negation means that handle, knob and
    // lever are all out.
    const auto inScene = [&]() {
        return handle->scene() == scene.get() || knob->scene() == scene.get()
               || knob->lever()->scene() == scene.get();
    };

    // Selected in the frame's edit mode: disc, handle and lever are there to grab.
    cabinet->setSelected(true);
    QVERIFY(shownAndReachable());
    cabinet->setSelected(false);
    QVERIFY(!handle->isVisible() && !knob->isVisible());

    // Deleted, the cabinet takes its handle out with it; back by undo, the
    // handle shows again when it is selected.
    scene->deleteCabinetItem(cabinet);
    QVERIFY(!cabinet->scene());
    QVERIFY(!inScene());
    scene->getUndoStack()->undo();
    QCOMPARE(cabinet->scene(), scene.get());
    // The undo brings the cabinet back unselected, and its handles must not show until it is
    // selected again.
    QVERIFY(!handle->isVisible());
    cabinet->setSelected(true);
    QVERIFY(shownAndReachable());
}

// A step undone while the cabinet is not selected moves its handles hidden;
// selected again, the knob sits on its lever about the centre put back.
void TestEditorRotation::knobIsOnItsLeverAfterAnUndoWhileHidden()
{
    const EditModeCabinet f = editModeCabinet();
    // Sends a key down and up to the scene, so that two calls count as two separate steps and not
    // as one key held down.
    const auto press = [&](int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(f.scene.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(f.scene.get(), &up);
    };
    // Knob, lever and handle keep their places separately, so they are compared with one another:
    // the lever runs from the handle to the knob, its length is the one the knob states, and the
    // scene finds the knob where it claims to be.
    const auto onLever = [&]() {
        const QPointF centre = f.handle->scenePos();
        const QPointF arm = f.knob->scenePos() - centre;
        return f.knob->isVisible() && f.knob->center() == centre && f.knob->lever()->line().p1() == centre
               && f.knob->lever()->line().p2() == f.knob->scenePos()
               && std::abs(std::hypot(arm.x(), arm.y()) - f.knob->leverLength()) < 1e-9
               && f.scene->items(f.knob->scenePos()).contains(f.knob);
    };

    f.cabinet->setSelected(true);
    const QPointF before = f.handle->scenePos();
    QVERIFY(onLever());
    // Two moves in different directions, so that a knob left behind in either x or y is noticed.
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    QVERIFY(f.handle->scenePos() != before);
    QVERIFY(onLever());

    // Clearing the selection hides the handles, so both undos below move them unseen.
    f.scene->clearSelection();
    QVERIFY(!f.knob->isVisible());
    f.scene->getUndoStack()->undo();
    f.scene->getUndoStack()->undo();
    // The handle is back already while hidden; what remains to be shown is that knob and lever
    // came with it.
    QCOMPARE(f.handle->scenePos(), before);
    f.cabinet->setSelected(true);
    QVERIFY(onLever());
}

void TestEditorRotation::receivingCardQuarterTurns()
{
    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 2, QPoint(0, 0));
    // One cabinet with the model that can be turned and one with a model that cannot, each with
    // its own starting angle.
    cabinets.at(0)->getCabinetInfo()->setModelId(ScannerModel);
    cabinets.at(0)->getCabinetInfo()->setScannerAngle(3);
    cabinets.at(1)->getCabinetInfo()->setModelId(1);
    cabinets.at(1)->getCabinetInfo()->setScannerAngle(1);
    // With nothing selected there is nothing to turn.
    QVERIFY(!scene->isSelectionReorientable());

    cabinets.at(0)->setSelected(true);
    QVERIFY(scene->isSelectionReorientable());
    // The angle counts quarter turns from 0 to 3, so the step after 3 is 0 again.
    scene->reorientSelectedCabinets();
    QCOMPARE(int(cabinets.at(0)->getCabinetInfo()->getScannerAngle()), 0);
    scene->reorientSelectedCabinets();
    QCOMPARE(int(cabinets.at(0)->getCabinetInfo()->getScannerAngle()), 1);

    cabinets.at(1)->setSelected(true);
    // One unsuitable cabinet is enough to make the answer no. The call below still turns the
    // suitable one, from 1 to 2, and leaves the other at 1.
    QVERIFY(!scene->isSelectionReorientable());
    scene->reorientSelectedCabinets();
    QCOMPARE(int(cabinets.at(0)->getCabinetInfo()->getScannerAngle()), 2);
    QCOMPARE(int(cabinets.at(1)->getCabinetInfo()->getScannerAngle()), 1);
    // Four quarter turns would come round to the start; none of them is put on the undo stack.
    QCOMPARE(scene->getUndoStack()->count(), 0);
}

void TestEditorRotation::rotationNeedsWiredRotatingDevices()
{
    auto scene = makeScene();
    const QList<CabinetControl*> wired = placeWired(scene.get(), 2, QPoint(0, 0));
    CabinetControl* loose = placeGrid(scene.get(), 1, 1, QSize(64, 32), QPoint(500, 500)).first();
    // An empty list asks whether turning is possible at all, and outside a frame's edit mode it is
    // not.
    QVERIFY(!scene->canRotateItems({}));
    scene->applyDeviceEditMode(wired.first()->getDeviceControl(), true);
    QVERIFY(scene->canRotateItems({}));
    QVERIFY(scene->canRotateItems({wired.at(0), wired.at(1)}));
    // The answer is for the list as a whole: one cabinet without a device spoils it for the wired
    // one.
    QVERIFY(!scene->canRotateItems({wired.at(0), loose}));

    // Having a frame is not enough either: a cabinet on a device of CoaxialModel makes the pair
    // unfit to turn.
    const DeviceBaseInfo plain = device(QStringLiteral("COM4"), 1, CoaxialModel);
    CabinetControl* other = placeRow(scene.get(), 1, QSize(64, 32), QPoint(0, 800), &plain, 0).first();
    QVERIFY(other->getDeviceControl());
    QVERIFY(!scene->canRotateItems({wired.at(0), other}));
    // Leaving edit mode takes the permission away again from a cabinet that had it a moment ago.
    scene->applyDeviceEditMode(wired.first()->getDeviceControl(), false);
    QVERIFY(!scene->canRotateItems({wired.at(0)}));
}

void TestEditorRotation::anglesAreNormalised()
{
    // The result lies from 0 up to but not including 360. Whole turns backwards are the case to
    // watch: they must give 0 and not 360.
    QCOMPARE(CabinetRotateCommand::normalizeAngle(-360), 0.0);
    QCOMPARE(CabinetRotateCommand::normalizeAngle(-720), 0.0);
    QCOMPARE(CabinetRotateCommand::normalizeAngle(-10), 350.0);
    QCOMPARE(CabinetRotateCommand::normalizeAngle(370), 10.0);

    auto scene = makeScene();
    // Well away from the canvas edges, where a turn would be refused and the angles would stay as
    // they were.
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 2, QPoint(1000, 1000));
    cabinets.at(0)->setSelected(true);
    scene->rotateSelectedCabinets(-360, false);
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationAngle(), 0.0);
    scene->rotateSelectedCabinets(-10, true);
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getRotationAngle(), 350.0);

    // A group turned by the lever to -10 keeps 350; by -360 in all, 0.
    scene->clearSelection();
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    scene->collectSelectedItems(true);
    scene->cabinetSetGroupAction();
    GroupControl* group = scene->getGroups().value(0);
    QVERIFY(group);
    // The group is marked as selected and collected again, so that the lever turns it as a group.
    group->setGroupSelected(true);
    scene->collectSelectedItems(true);
    scene->rotateByLever(-10, false);
    QCOMPARE(group->getGroupAngle(), 350.0);
    // The lever gives a change, not a target: 350 less 350 is 0. Read as a target it would have
    // left the group at 10.
    scene->rotateByLever(-350, false);
    QCOMPARE(group->getGroupAngle(), 0.0);
}

void TestEditorRotation::leverTurnsGroupAndCabinetsInOneStep()
{
    auto scene = makeScene();
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 3, QPoint(1000, 1000), QSize(100, 100));
    scene->applyDeviceEditMode(cabinets.first()->getDeviceControl(), true);
    // Only the first two join the group; the third stays in the same frame to show that it is left
    // alone.
    for (CabinetControl* cabinet : cabinets.mid(0, 2))
        cabinet->setSelected(true);
    scene->collectSelectedItems(true);
    scene->cabinetSetGroupAction();
    GroupControl* group = scene->getGroups().value(0);
    QVERIFY(group);
    scene->clearSelection();
    // Grouping is forgotten as well, so the one step counted after the drag is the drag's own.
    scene->getUndoStack()->clear();
    const Snapshot before = snapshot(scene.get());
    const QPointF centre = group->getGroupCenter();
    // The two cabinets cover (1000,1000) to (1200,1100).
    QCOMPARE(centre, QPointF(1100, 1050));

    // The whole group selected: its handle and lever are shown.
    cabinets.at(0)->setSelected(true);
    cabinets.at(1)->setSelected(true);
    scene->slot_setGroupProperty(group);
    RotationControl* knob = group->getRotationCenterControl()->rotationControl();
    QVERIFY(knob->isVisible());
    const QPointF grip = knob->scenePos();
    // The knob stands straight above the centre, which is the zero direction of the circle built
    // below.
    QCOMPARE(grip.x(), centre.x());
    QVERIFY(grip.y() < centre.y());

    // A quarter turn clockwise, in small steps along the circle.
    const double radius = centre.y() - grip.y();
    // The press alone switches the scene to turning; the release switches it back to selecting.
    sendMouse(scene.get(), QEvent::GraphicsSceneMousePress, grip, Qt::LeftButton);
    QCOMPARE(scene->getMode(), RotateMode);
    for (int i = 1; i <= 9; ++i) {
        // Sine for x and minus cosine for y start at the top and go clockwise on the screen: at 90
        // degrees the point is right of the centre, level with it.
        const double a = i * 10 * M_PI / 180;
        const QPointF at(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
        sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton);
    }
    // The same point as the last move, so the release adds no further turn.
    const QPointF end(centre.x() + radius, centre.y());
    sendMouse(scene.get(), QEvent::GraphicsSceneMouseRelease, end, Qt::NoButton);
    QCOMPARE(scene->getMode(), SelectMode);
    QCOMPARE(scene->getUndoStack()->count(), 1);
    QVERIFY(qAbs(group->getGroupAngle() - 90) < 1e-6);
    for (CabinetControl* cabinet : cabinets.mid(0, 2)) {
        // The record's angle is checked more loosely than the group's, since its setter takes a
        // float and nine small turns are added up.
        QVERIFY(qAbs(cabinet->getCabinetInfo()->getRotationAngle() - 90) < 1e-4);
        QVERIFY(qAbs(cabinet->getCabinetInfo()->getGroupAngle() - 90) < 1e-6);
    }
    // Turned about the group's centre: the first cabinet's top-left now stands top right.
    const QPointF corner = cabinets.at(0)->scenePos();
    // The first corner lies at (-100,-50) from the centre. A quarter turn clockwise makes that
    // (50,-100), so it stands at (1150,950).
    QVERIFY2(qAbs(corner.x() - 1150) < 1e-3 && qAbs(corner.y() - 950) < 1e-3,
             qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // The cabinet outside the group did not turn.
    QCOMPARE(cabinets.at(2)->getCabinetInfo()->getRotationAngle(), 0.0);

    // A single undo has to restore the group's angle together with the records of both cabinets.
    scene->getUndoStack()->undo();
    QCOMPARE(group->getGroupAngle(), 0.0);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
    scene->getUndoStack()->redo();
    QVERIFY(qAbs(cabinets.at(0)->getCabinetInfo()->getRotationAngle() - 90) < 1e-4);
}

// A refit while the announcements are held (lever, moves) measures each
// cabinet at the group-relative angle without turning it there and back:
// group frame, items and records come out bit for bit as the turns leave them.
void TestEditorRotation::refitWhileHeldIsTheTurnThereAndBack_data()
{
    // The angles are in degrees. The itemApart value is how far the turn of every second item is
    // off its record, and scale is the size factor set on the items.
    QTest::addColumn<double>("groupAngle");
    QTest::addColumn<double>("ownAngle");
    QTest::addColumn<double>("itemApart");
    QTest::addColumn<double>("scale");
    QTest::newRow("unturned") << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("turned with the group") << 30.0 << 30.0 << 0.0 << 1.0;
    QTest::newRow("group only") << 10.0 << 0.0 << 0.0 << 1.0;
    // Neither 17.3 nor 0.1 has an exact float, so a path that went through a float on one side
    // only would give different last digits.
    QTest::newRow("angles no float holds") << 17.3 << 0.1 << 0.0 << 1.0;
    QTest::newRow("item a rounding from its record") << 12.5 << 12.7 << 1e-9 << 1.0;
    QTest::newRow("relative angle negative") << -20.0 << 5.55 << 0.0 << 1.0;
    QTest::newRow("quarter turns") << 90.0 << 180.0 << 0.0 << 1.0;
    QTest::newRow("zoomed out") << 45.0 << 44.0 << 0.0 << 0.5;
}

void TestEditorRotation::refitWhileHeldIsTheTurnThereAndBack()
{
    QFETCH(double, groupAngle);
    QFETCH(double, ownAngle);
    QFETCH(double, itemApart);
    QFETCH(double, scale);
    // Builds the same scene from nothing on each call and refits the group once, with the
    // announcements held or not. The returned numbers are then the only thing that can differ
    // between the two ways.
    const auto refit = [&](bool held) {
        auto scene = makeScene();
        const QList<CabinetControl*> cabinets = placeWired(scene.get(), 4, QPoint(1000, 1000), QSize(100, 50));
        scene->applyDeviceEditMode(cabinets.first()->getDeviceControl(), true);
        for (CabinetControl* cabinet : cabinets)
            cabinet->setSelected(true);
        scene->collectSelectedItems(true);
        scene->cabinetSetGroupAction();
        GroupControl* group = scene->getGroups().value(0);
        QVector<double> state;
        // QVERIFY cannot be used in a lambda that returns a value, so a group that was not made is
        // reported by an empty list, which the check after the first call catches.
        if (!group)
            return state;
        for (int i = 0; i < cabinets.size(); ++i) {
            CabinetControl* cabinet = cabinets.at(i);
            CabinetInfo* info = cabinet->getCabinetInfo();
            // Each its own angle, centre and scale; the record's angle as a
            // loaded file gives it (a double, not rounded to a float).
            info->setProperty("Angle", ownAngle + i * 0.37);
            cabinet->setScale(scale);
            // A different centre for each cabinet, away from its middle: (7.25, 0) from the corner
            // for the first and (14.5, 3.5) for the second. A mix-up of centres would shift the
            // result.
            cabinet->setRotationCenter(cabinet->pos() + QPointF(7.25 * (i + 1), 3.5 * i));
            cabinet->setTransformOriginPoint(cabinet->getRotationCenter());
            cabinet->setRotation(info->getRotationAngle() + (i % 2 ? itemApart : 0.0));
            // The record's place as a move leaves it: the item's position.
            info->setPositionX(cabinet->pos().x());
            info->setPositionY(cabinet->pos().y());
        }
        group->setGroupAngle(groupAngle);
        // The switch is static and so holds for every cabinet, not just this scene's. It is
        // released right after the refit, or the next scene would be built with its announcements
        // held.
        CabinetControl::holdPositionAnnouncements(held);
        scene->refitGroup(group, false);
        CabinetControl::holdPositionAnnouncements(false);
        const QRectF rect = group->getGroupRect();
        // Four numbers for the group's rectangle, then twelve for each of the four cabinets: the
        // item's turn, position, origin and scene position, and the record's angle and both its
        // positions.
        state << rect.x() << rect.y() << rect.width() << rect.height();
        for (CabinetControl* cabinet : cabinets) {
            const CabinetInfo* info = cabinet->getCabinetInfo();
            state << cabinet->rotation() << cabinet->pos().x() << cabinet->pos().y()
                  << cabinet->transformOriginPoint().x() << cabinet->transformOriginPoint().y()
                  << cabinet->scenePos().x() << cabinet->scenePos().y() << info->getRotationAngle()
                  << info->getPosX() << info->getPosY() << info->getPositionX() << info->getPositionY();
        }
        return state;
    };
    const QVector<double> turned = refit(false);
    // Two empty lists would be equal, so the comparison counts only once the first is known to
    // hold numbers.
    QVERIFY(!turned.isEmpty());
    // The elements of the lists are compared exactly, unlike two doubles given to QCOMPARE
    // directly, which may differ by a small fraction.
    QCOMPARE(refit(true), turned);
}

void TestEditorRotation::turnOffTheCanvasIsRefusedWhole()
{
    auto scene = makeScene();
    // Near the top edge: a quarter turn about the centre takes corners above y 0.
    const QList<CabinetControl*> cabinets = placeWired(scene.get(), 2, QPoint(500, 2), QSize(100, 20));
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    scene->collectSelectedItems(true);
    const Snapshot before = snapshot(scene.get());
    // The item positions are kept besides the records, because a refused turn could leave the one
    // in place and the other moved.
    const QList<QPointF> places{cabinets.at(0)->pos(), cabinets.at(1)->pos()};

    // The middle of the row is at y 12, and half of even one cabinet's width is 50, so its corners
    // would end far above the canvas. The refusal covers both cabinets and makes no step.
    scene->rotateSelectedCabinets(90, false);
    QCOMPARE(scene->getUndoStack()->count(), 0);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());

    // A live turn by the lever is refused as well. Records and items are both checked, since a
    // live turn changes what is shown before anything is recorded.
    scene->rotateByLever(80, false);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
    QCOMPARE(cabinets.at(0)->rotation(), 0.0);
    QCOMPARE(cabinets.at(1)->rotation(), 0.0);
    QCOMPARE(cabinets.at(0)->pos(), places.at(0));
    QCOMPARE(scene->getUndoStack()->count(), 0);

    // A small step stays on the canvas and is kept.
    scene->rotateByLever(1, false);
    QCOMPARE(cabinets.at(1)->getCabinetInfo()->getRotationAngle(), 1.0);
}

void TestEditorRotation::blockAddedCabinetTurnsAboutItsCentre_data()
{
    QTest::addColumn<bool>("movedFirst");
    QTest::newRow("just added") << false;
    QTest::newRow("after a key step there and back") << true;
}

// A cabinet of another size than the record's default, dragged out as a
// block, turns about its centre, before a move as after one and its undo.
void TestEditorRotation::blockAddedCabinetTurnsAboutItsCentre()
{
    QFETCH(bool, movedFirst);
    auto scene = makeScene();
    // The port has to be chosen before the block is added, as this is where the new cabinets are
    // wired to.
    scene->setCurrentPortInfo(editortest::portRecord(m_device, 0), true);
    // Wired as dragged out, so that the block has its device frame.
    scene->setAutoLined(true);
    const QSize cell(40, 24);
    // Size and model data are set beforehand; addCabinetsInArea is given just the two ends of the
    // drag.
    scene->setAddCabinetSize(cell, -1);
    QVERIFY(scene->setAddCabinetInfo(QStringLiteral("M"), QStringLiteral("X"), 500, 250, 5, 10, 110, 2.5));
    // The middle of the first cell, whose corner is (300,200): the press is at (320,212).
    const QPointF press(300 + cell.width() / 2.0, 200 + cell.height() / 2.0);
    // The drag ends two cells to the right and one down, at (400,236), and gives a block of two
    // cabinets.
    scene->addCabinetsInArea(press, press + QPointF(2 * cell.width(), cell.height()), true);
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    QCOMPARE(cabinets.size(), 2);
    CabinetControl* cabinet = cabinets.first();
    QVERIFY(cabinet->getDeviceControl());
    const QPointF corner = cabinet->scenePos();
    // Worked out from the size dragged out, so an origin left over from the default size would not
    // match the turned corners below.
    const QPointF centre = corner + QPointF(cell.width() / 2.0, cell.height() / 2.0);
    const QPointF origin = cabinet->transformOriginPoint();

    cabinet->setSelected(true);
    if (movedFirst) {
        // A step right and one left bring the cabinet back to its place, but leave two more steps
        // on the stack.
        for (const int key : {Qt::Key_Right, Qt::Key_Left}) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(scene.get(), &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(scene.get(), &up);
        }
        QCOMPARE(cabinet->scenePos(), corner);
        // One step for adding the block and one for each key.
        QCOMPARE(scene->getUndoStack()->count(), 3);
        // The moves and their undo keep the turn's origin: it was the centre's already.
        QCOMPARE(cabinet->transformOriginPoint(), origin);
        // Takes back the two key steps only; the block itself stays.
        scene->getUndoStack()->undo();
        scene->getUndoStack()->undo();
        QCOMPARE(cabinet->scenePos(), corner);
        QCOMPARE(cabinet->transformOriginPoint(), origin);
    }

    scene->applyDeviceEditMode(cabinet->getDeviceControl(), true);
    // Selected once more after the change of mode, so that the turn below has its cabinet whatever
    // the change did to the selection.
    cabinet->setSelected(true);
    QVERIFY(scene->canRotateSelection());
    scene->rotateSelectedCabinets(90, false);
    QCOMPARE(cabinet->getCabinetInfo()->getRotationAngle(), 90.0);
    // A quarter turn clockwise (y down) about the centre.
    const QPointF half(cell.width() / 2.0, cell.height() / 2.0);
    // From the centre the top-left corner lies at (-20,-12), and a quarter turn clockwise makes
    // that (12,-20). The opposite corner goes from (20,12) to (-12,20). Both being right fixes the
    // turning point as well as the angle.
    QCOMPARE(cabinet->mapToScene(QPointF(0, 0)), centre + QPointF(half.y(), -half.x()));
    QCOMPARE(cabinet->mapToScene(QPointF(cell.width(), cell.height())), centre + QPointF(-half.y(), half.x()));
    QCOMPARE(cabinet->getCabinetInfo()->getRotationCenter(), centre);
    // The other cabinet stays unturned.
    QCOMPARE(cabinets.at(1)->rotation(), 0.0);
}

// Supplies the main function; the moc output follows it because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestEditorRotation)
#include "tst_editor_rotation.moc"
