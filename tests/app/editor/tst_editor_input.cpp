// Mouse, key and context-menu input of the screen scene, sent as the view
// delivers it; what an edit did is read back from the cabinet records.
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "PointerGestures.h"
#include "ScreenScene.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using editortest::Unconnected;

namespace {

// Neighbours in a row stand edge to edge, so expected positions below follow from this size: a row
// from x = 100 has its third cabinet at 100 + 2 * 128 = 356. Changing the size means recalculating
// those literals.
const QSize Cell(128, 128);

// Delivers one mouse event straight to the scene, without a view, and returns once it is handled.
// `button` is the one that caused the event and `buttons` the ones still down after it, so a move
// passes NoButton first and a release passes NoButton last.
void sendMouse(ScreenScene* scene, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // The last position equals the current one, so a single event shows no movement. The length of
    // a drag has to come from comparing the positions of separate events.
    event.setLastScenePos(pos);
    event.setButton(button);
    event.setButtons(buttons);
    QApplication::sendEvent(scene, &event);
}

// Press and release share one point with no move between them, so this can never count as a drag.
void click(ScreenScene* scene, const QPointF& pos)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// The event carries no modifier and no text. A test that needs Ctrl held builds its own QKeyEvent
// instead.
void sendKey(ScreenScene* scene, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(scene, &event);
}

// The item's origin is its top left corner: a 128 by 128 cabinet at (0, 0) gives (64, 64), the
// point where the tests expect the centre mark.
QPointF centreOf(const CabinetControl* cabinet)
{
    return cabinet->scenePos() + QPointF(cabinet->getWidth() / 2, cabinet->getHeight() / 2);
}

// Reads the whole-pixel position in the cabinet's record, not that of the graphics item. Comparing
// it tells whether an edit reached the data, as in the drag test, where the record must stay
// unchanged until the release.
QPoint scenePosOf(const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    return QPoint(info->getPositionX(), info->getPositionY());
}

// The menu a context-menu event opened, with the states of its entries
// ("text" -> enabled, "text*" -> checked), submenu entries included.
struct ShownMenu
{
    // Stays empty when no menu opened, which is how the tests check that a menu was refused.
    QString name;
    bool styled = false;
    QStringList titles; // the menus' own, the submenus' titles included
    // Keyed by text over the menu and its submenus together, so two entries with the same text
    // would share one slot and the one read last would win.
    QMap<QString, bool> enabled;
    QSet<QString> checked;
};

// Walks the menu depth first and flattens it into one record. An entry that opens a submenu is
// recorded itself before the submenu's own title and entries are added.
void readMenu(QMenu* menu, ShownMenu* shown)
{
    if (!menu->title().isEmpty())
        shown->titles << menu->title();
    for (QAction* action : menu->actions()) {
        // A separator normally has no text; recording it would add an empty key, which the
        // language test would reject for lacking the "EN " prefix.
        if (action->isSeparator())
            continue;
        shown->enabled.insert(action->text(), action->isEnabled());
        if (action->isChecked())
            shown->checked.insert(action->text());
        if (action->menu())
            readMenu(action->menu(), shown);
    }
}

// Sends a context-menu event and closes whatever menu it opens.
ShownMenu openContextMenu(ScreenScene* scene, const QPointF& pos)
{
    // The menu has to be read while sendEvent is still running, because an open menu holds the
    // handler in its own event loop. The timer gets its turn in that loop, fills the record and
    // closes the menu, which lets sendEvent return. If no menu opens, no loop runs, the timer
    // never fires and the record keeps its defaults.
    ShownMenu shown;
    QTimer closer;
    // Interval 0 fires whenever the loop has nothing else to do, and it repeats, so a tick that
    // comes before the popup is active does no harm: the next one tries again.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown.name = menu->objectName();
            shown.styled = !menu->styleSheet().isEmpty();
            readMenu(menu, &shown);
            // Closing comes last, since everything needed is copied out of the menu while it is
            // surely still there.
            menu->close();
        }
    });
    // Must start before the event is sent; afterwards it would be too late, with the menu waiting
    // for a user who never comes.
    closer.start();
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    QApplication::sendEvent(scene, &event);
    return shown;
}

// Every text of the scene's own context, marked: what a language switch
// retranslates shows as changed.
class MarkingTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one. The language test verifies that result, so this override is required.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here", so texts of other contexts fall through to the
    // next translator or to their source text.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "ScreenScene") != 0)
            return QString();
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
};

} // namespace

class TestEditorInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and again before each data row, with cleanup() after it, so
    // no row sees the scene, selection or undo steps of the one before.
    void init();
    void cleanup();

    void rubberBandSelectsTouchedCabinets();
    void dragOfSelectionIsOneUndoStep();
    void selectedWiredCabinetMovesFromItsMark();
    void keysEndLineDrawing_data();
    void keysEndLineDrawing();
    void centreMarkWithoutPortChangesNothing();
    void addModeClickAndDrag_data();
    void addModeClickAndDrag();
    void arrowKeys_data();
    void arrowKeys();
    void heldArrowKeyUpdatesDataOnRelease();
    void centreMarkPressLinksBehindPortTail();
    void menuStates_data();
    void menuStates();
    void menusFollowTheLanguage_data();
    void menusFollowTheLanguage();

private:
    // Belongs to the test object, so the directory outlives the individual tests and is removed
    // when the object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<ScreenScene> m_scene;
};

// Runs once before the tests. The models loaded here are shared by all of them, and a failed check
// here keeps the test functions from running at all.
void TestEditorInput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    editortest::loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

void TestEditorInput::init()
{
    // The state is reached through a static call and not through the scene, so replacing the scene
    // alone would not clear it. It is reset first so that the new scene starts from the cleared
    // state.
    EditorState::reset();
    m_scene = editortest::makeScene();
    // The view applies every mode change at once.
    connect(m_scene.get(), &ScreenScene::changSceneMode, m_scene.get(), &ScreenScene::setMode);
}

// Also runs after a failed test. A view created on a test's stack is already gone by then, so the
// scene is destroyed after the view that showed it.
void TestEditorInput::cleanup()
{
    m_scene.reset();
}

// Goes through a real view, since the rubber band belongs to QGraphicsView and not to the scene.
// The cabinets span x = 100 to 228, 228 to 356 and 356 to 484, with y from 100 to 228. A band from
// (50, 50) to (300, 150) touches the first two without enclosing either, and ends short of the
// third.
void TestEditorInput::rubberBandSelectsTouchedCabinets()
{
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, Cell, QPoint(100, 100));
    QCOMPARE(row.size(), 3);

    QGraphicsView view(m_scene.get());
    view.setDragMode(QGraphicsView::RubberBandDrag);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setSceneRect(0, 0, 800, 600);
    view.resize(800, 600);
    view.show();
    // The mapping between scene and viewport is used right below, so the window has to be shown
    // and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // From empty canvas above the row into the second cabinet.
    const QPoint from = view.mapFromScene(QPointF(50, 50));
    const QPoint to = view.mapFromScene(QPointF(300, 150));
    QWidget* viewport = view.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // Steps of a quarter of the way, multiplied before dividing so that the fourth lands exactly
    // on the end point. The first is already far longer than the usual start-drag distance, below
    // which the view draws no band.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);

    QVERIFY(row.at(0)->isSelected());
    QVERIFY(row.at(1)->isSelected());
    QVERIFY(!row.at(2)->isSelected());
    // The release refills the list that menu actions work on.
    const QList<QGraphicsItem*> list = m_scene->getSelectedItemList();
    QCOMPARE(list.size(), 2);
    QVERIFY(list.contains(row.at(0)));
    QVERIFY(list.contains(row.at(1)));
    QCOMPARE(m_scene->getMode(), SelectMode);
}

// The drag runs from (110, 110) to (160, 130), an offset of (50, 20). The selected cabinets go
// from x = 100 and 228 to 150 and 278, and from y = 100 to 120, while the unselected third stays
// at (356, 100). Both moves must form a single undo step.
void TestEditorInput::dragOfSelectionIsOneUndoStep()
{
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 3, Cell, QPoint(100, 100));
    row.at(0)->setSelected(true);
    row.at(1)->setSelected(true);
    QUndoStack* stack = m_scene->getUndoStack();
    // Placing the row may itself leave steps on the stack, so the tests compare against a count
    // taken here and not against zero.
    const int steps = stack->count();
    const editortest::Snapshot before = editortest::snapshot(m_scene.get());

    // Grab the first selected cabinet away from its centre mark and drag.
    const QPointF grab(110, 110);
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, grab, Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& at : {QPointF(130, 118), QPointF(150, 126), QPointF(160, 130)})
        sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseMove, at, Qt::NoButton, Qt::LeftButton);
    // Nothing moves before the release.
    QCOMPARE(scenePosOf(row.at(0)), QPoint(100, 100));
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, QPointF(160, 130), Qt::LeftButton, Qt::NoButton);

    QCOMPARE(scenePosOf(row.at(0)), QPoint(150, 120));
    QCOMPARE(scenePosOf(row.at(1)), QPoint(278, 120));
    QCOMPARE(scenePosOf(row.at(2)), QPoint(356, 100));
    QCOMPARE(stack->count(), steps + 1);
    // An item that still grabbed the mouse after the release would receive the next mouse events
    // in place of whatever lies under them.
    QVERIFY(!m_scene->mouseGrabberItem());

    stack->undo();
    // An empty string means that the two snapshots agree, so undo has to restore all that a
    // snapshot records, not only the positions.
    QCOMPARE(editortest::difference(before, editortest::snapshot(m_scene.get())), QString());
    stack->redo();
    QCOMPARE(scenePosOf(row.at(1)), QPoint(278, 120));
}

// A drag from the centre of a selected cabinet of a chain moves it: no line
// is started from its mark.
void TestEditorInput::selectedWiredCabinetMovesFromItsMark()
{
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> chain = editortest::placeRow(m_scene.get(), 3, Cell, QPoint(0, 0), &device, 2);
    QCOMPARE(editortest::lines(m_scene.get()).size(), 2);
    // With a port chosen, a press on the centre mark of an unselected cabinet starts a line.
    // Without this call the test would pass even if selection made no difference to the press.
    m_scene->setCurrentPortInfo(editortest::portRecord(device, 2), true);
    CabinetControl* last = chain.at(2);
    QVERIFY(last->getDeviceControl());
    click(m_scene.get(), last->scenePos() + QPointF(10, 10));
    QVERIFY(last->isSelected());
    QCOMPARE(m_scene->getMode(), SelectMode);
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const QPoint from = scenePosOf(last);

    // On the mark, beside the incoming line that ends at the centre.
    const QPointF grab = centreOf(last) + QPointF(4, 5);
    // Checks the precondition before the drag: the press must hit the centre mark itself, not the
    // line ending beside it. On failure the message gives the type of the item found, or 0 if
    // there was none.
    QGraphicsItem* under = PointerGestures::itemUnderPress(*m_scene, grab);
    QVERIFY2(CabinetCenterControl::cabinetOfMark(under) == last,
             qPrintable(QString::number(under ? under->type() : 0)));
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, grab, Qt::LeftButton, Qt::LeftButton);
    // The offsets are measured from the grab point and do not add up, so the whole drag is (30,
    // 60), which is what the position check expects.
    for (const QPointF& step : {QPointF(10, 20), QPointF(20, 40), QPointF(30, 60)})
        sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseMove, grab + step, Qt::NoButton, Qt::LeftButton);
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, grab + QPointF(30, 60), Qt::LeftButton, Qt::NoButton);

    QCOMPARE(m_scene->getMode(), SelectMode);
    QCOMPARE(editortest::lines(m_scene.get()).size(), 2);
    QCOMPARE(scenePosOf(last), from + QPoint(30, 60));
    QCOMPARE(stack->count(), steps + 1);
}

void TestEditorInput::keysEndLineDrawing_data()
{
    // Key 0 marks the row that uses a right mouse press in place of a key.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("modeAfter");

    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << int(SelectMode);
    // The platform sends the Ctrl press without the modifier; the event
    // reports it held.
    QTest::newRow("ctrl") << int(Qt::Key_Control) << int(Qt::NoModifier) << int(SelectMode);
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << int(SelectMode);
    // Space held pans the view; its release returns to selecting.
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << int(PanMode);
    // A right press drops only the line; its context menu then ends the mode.
    QTest::newRow("right press") << 0 << int(Qt::NoModifier) << int(AddLineMode);
}

// Starts a line from the first cabinet, interrupts it as the row says, and checks that the
// unfinished line is gone from the scene and from both cabinets, whatever mode follows.
void TestEditorInput::keysEndLineDrawing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, modeAfter);

    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 2, Cell, QPoint(0, 0));
    m_scene->setCurrentPortInfo(editortest::portRecord(device, 0), true);

    click(m_scene.get(), centreOf(row.at(0)));
    QCOMPARE(m_scene->getMode(), AddLineMode);
    QCOMPARE(editortest::lines(m_scene.get()).size(), 1); // the line that follows the mouse

    if (key) {
        // Built here because sendKey() cannot carry a modifier, which the Ctrl+A row needs.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(m_scene.get(), &press);
    } else {
        // The point lies on empty canvas, as the two cabinets cover only (0, 0) to (256, 128), so
        // the press concerns the line and no cabinet.
        sendMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, QPointF(600, 600), Qt::RightButton,
                  Qt::RightButton);
    }
    QCOMPARE(int(m_scene->getMode()), modeAfter);
    QVERIFY(editortest::lines(m_scene.get()).isEmpty());
    // The cabinet refers to its outgoing line, so dropping the line has to clear that reference as
    // well as remove the item from the scene.
    QVERIFY(!row.at(0)->getOutLineItem());
    QVERIFY(!row.at(1)->hasLine());

    if (!key) {
        // This first context-menu event is used up by leaving the line mode: it opens no menu, so
        // the name stays empty.
        QCOMPARE(openContextMenu(m_scene.get(), QPointF(600, 600)).name, QString());
        QCOMPARE(m_scene->getMode(), SelectMode);
    }
    if (key == Qt::Key_Space) {
        // Auto-repeat while held keeps the view panning.
        sendKey(m_scene.get(), QEvent::KeyRelease, key, true);
        QCOMPARE(m_scene->getMode(), PanMode);
        // A key held down arrives as pairs of release and press marked as repeats. Only the final
        // release, without that mark, means the key is up and ends panning.
        sendKey(m_scene.get(), QEvent::KeyPress, key, true);
        sendKey(m_scene.get(), QEvent::KeyRelease, key);
        QCOMPARE(m_scene->getMode(), SelectMode);
    }
}

// No port is chosen in the fresh scene, so there is nothing to link to. The same click that starts
// a line elsewhere must leave mode, undo stack, lines and records as they were.
void TestEditorInput::centreMarkWithoutPortChangesNothing()
{
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 1, Cell, QPoint(0, 0));
    const editortest::Snapshot before = editortest::snapshot(m_scene.get());
    const int steps = m_scene->getUndoStack()->count();

    click(m_scene.get(), centreOf(row.at(0)));

    QCOMPARE(m_scene->getMode(), SelectMode);
    QCOMPARE(m_scene->getUndoStack()->count(), steps);
    QVERIFY(editortest::lines(m_scene.get()).isEmpty());
    QCOMPARE(editortest::difference(before, editortest::snapshot(m_scene.get())), QString());
}

void TestEditorInput::addModeClickAndDrag_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QList<QPointF>>("path"); // press, moves..., release
    QTest::addColumn<int>("added");
    QTest::addColumn<QPoint>("firstAt");

    // A new cabinet is centred on the press: a 128 by 64 cell at (1000, 500) starts at (1000 - 64,
    // 500 - 32) = (936, 468). The drag row starts at 100 - 64 = 36 on both axes for the same
    // reason, however far the drag goes.
    QTest::newRow("click") << QSize(128, 64) << QList<QPointF>{{1000, 500}, {1000, 500}} << 1 << QPoint(936, 468);
    QTest::newRow("drag") << QSize(128, 128) << QList<QPointF>{{100, 100}, {250, 200}, {400, 300}, {400, 300}} << 6
                          << QPoint(36, 36);
    // A drag that ends where it began adds nothing.
    QTest::newRow("drag back") << QSize(128, 128) << QList<QPointF>{{100, 100}, {300, 300}, {100, 100}, {100, 100}}
                               << 0 << QPoint();
}

void TestEditorInput::addModeClickAndDrag()
{
    QFETCH(QSize, cell);
    QFETCH(QList<QPointF>, path);
    QFETCH(int, added);
    QFETCH(QPoint, firstAt);

    m_scene->setAddCabinetSize(cell, -1);
    // The size is set before the mode, so the placement area already has its cell when the first
    // mouse move arrives.
    m_scene->setMode(AddCabinetMode);
    const int steps = m_scene->getUndoStack()->count();

    // The placement area follows the mouse, so the press lands on it.
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseMove, path.first(), Qt::NoButton, Qt::NoButton);
    QVERIFY(m_scene->getCanvasItem()->isVisible());
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, path.first(), Qt::LeftButton, Qt::LeftButton);
    // Leaves out the first and last points, which belong to the press and the release. A path of
    // two points sends no move at all and is a plain click; a path of four sends two.
    for (int i = 1; i + 1 < path.size(); ++i)
        sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseMove, path.at(i), Qt::NoButton, Qt::LeftButton);
    sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, path.last(), Qt::LeftButton, Qt::NoButton);

    const QList<CabinetControl*> cabinets = m_scene->cabinetsInScene();
    QCOMPARE(cabinets.size(), added);
    // However many cabinets a drag adds, they undo together as one step, and a drag that adds
    // nothing leaves no empty step behind.
    QCOMPARE(m_scene->getUndoStack()->count(), steps + (added ? 1 : 0));
    if (added) {
        QPoint topLeft = scenePosOf(cabinets.first());
        // Takes the smallest x and y over all cabinets, so the check does not depend on the order
        // in which the scene lists them.
        for (const CabinetControl* cabinet : cabinets)
            topLeft = QPoint(qMin(topLeft.x(), scenePosOf(cabinet).x()), qMin(topLeft.y(), scenePosOf(cabinet).y()));
        QCOMPARE(topLeft, firstAt);
    }
    // Adding does not end the mode, so the next press can place more.
    QCOMPARE(m_scene->getMode(), AddCabinetMode);
}

void TestEditorInput::arrowKeys_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<bool>("front");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("expected");

    // Move width 16 and move height 8 apply only with snapping to the grid.
    QTest::newRow("right by 1") << QPointF(100, 100) << false << true << int(Qt::Key_Right) << QPointF(101, 100);
    QTest::newRow("down by 1") << QPointF(100, 100) << false << true << int(Qt::Key_Down) << QPointF(100, 101);
    QTest::newRow("left by grid") << QPointF(100, 100) << true << true << int(Qt::Key_Left) << QPointF(84, 100);
    // Seen from the back the screen is mirrored, so moving left adds to x: 100 + 16 = 116, against
    // 84 in the front view.
    QTest::newRow("left in back view") << QPointF(100, 100) << true << false << int(Qt::Key_Left) << QPointF(116, 100);
    QTest::newRow("up by grid") << QPointF(100, 100) << true << true << int(Qt::Key_Up) << QPointF(100, 92);
    // One step up would give y = -0.5. The move is refused as a whole, not shortened to end at 0.
    QTest::newRow("up past top") << QPointF(100, 0.5) << false << true << int(Qt::Key_Up) << QPointF(100, 0.5);
    // A right edge of exactly 30000 is refused, 29999.5 accepted.
    QTest::newRow("right edge 30000") << QPointF(29871, 100) << false << true << int(Qt::Key_Right)
                                      << QPointF(29871, 100);
    // The right edge after the step counts: 29870.5 + 1 + 128 = 29999.5 is accepted, while 29871 +
    // 1 + 128 in the row above gives exactly 30000.
    QTest::newRow("right edge 29999.5") << QPointF(29870.5, 100) << false << true << int(Qt::Key_Right)
                                        << QPointF(29871.5, 100);
}

void TestEditorInput::arrowKeys()
{
    QFETCH(QPointF, start);
    QFETCH(bool, snap);
    QFETCH(bool, front);
    QFETCH(int, key);
    QFETCH(QPointF, expected);

    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 2, Cell, QPoint(1000, 1000));
    CabinetControl* cabinet = row.at(0);
    // The refused rows expect the record to hold this start position, so setPos() has to reach the
    // record and not only the item.
    cabinet->setPos(start);
    cabinet->setSelected(true);
    m_scene->applySnapToGrid(snap);
    // Both widths are set in every row, so the rows without snapping also prove that the widths
    // are then ignored and the step is 1.
    m_scene->applyMoveWidth(16);
    m_scene->applyMoveHeight(8);
    m_scene->setFrontView(front);
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();

    sendKey(m_scene.get(), QEvent::KeyPress, key);
    sendKey(m_scene.get(), QEvent::KeyRelease, key);

    const CabinetInfo* info = cabinet->getCabinetInfo();
    QCOMPARE(QPointF(info->getPosX(), info->getPosY()), expected);
    // The whole-pixel position is the exact one rounded half up: 29871.5 becomes 29872. Adding 0.5
    // and cutting off rounds correctly only because the positions here are not negative.
    QCOMPARE(info->getPositionX(), int(expected.x() + 0.5));
    // A refused move must leave no undo step, which the user would otherwise undo without seeing
    // any change.
    QCOMPARE(stack->count(), steps + (expected == start ? 0 : 1));
    // The unselected cabinet stays.
    QCOMPARE(scenePosOf(row.at(1)), QPoint(1128, 1000));
    if (expected != start) {
        stack->undo();
        QCOMPARE(QPointF(info->getPosX(), info->getPosY()), start);
    }
}

// Three presses move the cabinet from x = 100 to 103 and leave three undo steps, but the change
// signal waits for the real release and comes once. The repeated releases in between must not
// count as the end.
void TestEditorInput::heldArrowKeyUpdatesDataOnRelease()
{
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 1, Cell, QPoint(100, 100));
    row.at(0)->setSelected(true);
    // Attached after the row is placed and selected, so only signals caused by the keys are
    // counted.
    QSignalSpy dataChanged(m_scene.get(), &ScreenScene::signal_screenDataChanged);
    const int steps = m_scene->getUndoStack()->count();

    // A held key repeats as release and press pairs marked auto-repeated.
    sendKey(m_scene.get(), QEvent::KeyPress, Qt::Key_Right);
    sendKey(m_scene.get(), QEvent::KeyRelease, Qt::Key_Right, true);
    sendKey(m_scene.get(), QEvent::KeyPress, Qt::Key_Right, true);
    sendKey(m_scene.get(), QEvent::KeyRelease, Qt::Key_Right, true);
    sendKey(m_scene.get(), QEvent::KeyPress, Qt::Key_Right, true);
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(scenePosOf(row.at(0)), QPoint(103, 100));

    sendKey(m_scene.get(), QEvent::KeyRelease, Qt::Key_Right);
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(m_scene->getUndoStack()->count(), steps + 3);
}

void TestEditorInput::centreMarkPressLinksBehindPortTail()
{
    const DeviceBaseInfo device = editortest::device();
    // Three cabinets on port 2 (chain 0, 1, 2) and a free one below them.
    QList<CabinetControl*> chain = editortest::placeRow(m_scene.get(), 3, Cell, QPoint(0, 0), &device, 2);
    const QList<CabinetControl*> free = editortest::placeRow(m_scene.get(), 1, Cell, QPoint(0, 300));
    QCOMPARE(chain.size(), 3);
    QCOMPARE(editortest::lines(m_scene.get()).size(), 2);
    CabinetControl* added = free.at(0);
    m_scene->setCurrentPortInfo(editortest::portRecord(device, 2), true);
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const editortest::Snapshot before = editortest::snapshot(m_scene.get());

    // Links the free cabinet to the chosen port at once and also begins a new line that follows
    // the mouse. Escape then drops that second line, leaving two old lines and one new one.
    click(m_scene.get(), centreOf(added));
    sendKey(m_scene.get(), QEvent::KeyPress, Qt::Key_Escape); // stop drawing

    const CabinetInfo* info = added->getCabinetInfo();
    QCOMPARE(int(info->getUnPortID()), 2);
    // Positions on a port count from 0, so behind 0, 1 and 2 the new cabinet becomes 3.
    QCOMPARE(int(info->getUnConnectID()), 3);
    QVERIFY(added->getDeviceControl());
    // The cast gives null if the item is missing or of another type, so the check after it covers
    // both cases.
    LineControl* line = qgraphicsitem_cast<LineControl*>(added->getInLineItem());
    QVERIFY(line);
    QCOMPARE(line->getStartItem(), static_cast<QGraphicsItem*>(chain.at(2)));
    QCOMPARE(editortest::lines(m_scene.get()).size(), 3);
    // Only the link is an undo step; starting and dropping the following line adds none.
    QCOMPARE(stack->count(), steps + 1);

    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(m_scene.get())), QString());
    QVERIFY(!added->getDeviceControl());
}

void TestEditorInput::menuStates_data()
{
    // The word selects a branch in menuStates(), and an empty menu name means that no menu may
    // open. The enabled and disabled lists name just the entries of interest, while the checked
    // list must be complete, since any other checked entry fails the test.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("checked");

    // Ungrouped cabinets can be grouped; with no group on the screen there is
    // nothing to ungroup or to add to.
    const QStringList notYet = {QStringLiteral("取消组合"), QStringLiteral("添加到组合"), QStringLiteral("更新参数"),
                                QStringLiteral("回读参数")};
    // Off in the device edit mode only.
    const QStringList editing = {QStringLiteral("剪切"), QStringLiteral("复制"), QStringLiteral("删除"),
                                 QStringLiteral("清空")};
    QTest::newRow("empty scene") << QStringLiteral("empty") << QStringLiteral("SceneMenu")
                                 << QStringList{QStringLiteral("属性"), QStringLiteral("画布 1:1"),
                                                QStringLiteral("显示连线"), QStringLiteral("箱体信息")}
                                 << QStringList{QStringLiteral("粘贴")} << QStringList{QStringLiteral("显示连线")};
    QTest::newRow("clipboard") << QStringLiteral("clipboard") << QStringLiteral("SceneMenu")
                               << QStringList{QStringLiteral("粘贴")} << QStringList()
                               << QStringList{QStringLiteral("显示连线")};
    // The clipboard is filled as in the row above, so it is the device edit mode alone that
    // disables pasting.
    QTest::newRow("clipboard, device edit mode")
        << QStringLiteral("clipboard editmode") << QStringLiteral("SceneMenu") << QStringList()
        << QStringList{QStringLiteral("粘贴")} << QStringList{QStringLiteral("显示连线")};
    QTest::newRow("editing disabled") << QStringLiteral("pan") << QStringLiteral("SceneMenu")
                                      << QStringList{QStringLiteral("禁止编辑")}
                                      << QStringList{QStringLiteral("画布 1:1"), QStringLiteral("显示连线"),
                                                     QStringLiteral("箱体信息")}
                                      << QStringList{QStringLiteral("禁止编辑"), QStringLiteral("显示连线")};
    QTest::newRow("one cabinet") << QStringLiteral("one") << QStringLiteral("CabinetMenu")
                                 << (QStringList{QStringLiteral("删除连接"), QStringLiteral("置顶"),
                                                 QStringLiteral("置底"), QStringLiteral("组合")}
                                     + editing)
                                 << notYet << QStringList();
    QTest::newRow("two wired cabinets") << QStringLiteral("wired") << QStringLiteral("CabinetMenu")
                                        << (QStringList{QStringLiteral("删除连接"), QStringLiteral("置顶"),
                                                        QStringLiteral("置底"), QStringLiteral("组合")}
                                            + editing)
                                        << notYet << QStringList();
    QTest::newRow("device edit mode") << QStringLiteral("editmode") << QStringLiteral("CabinetMenu")
                                      << QStringList{QStringLiteral("置顶"), QStringLiteral("置底"),
                                                     QStringLiteral("组合")}
                                      << (QStringList(notYet) + editing << QStringLiteral("删除连接"))
                                      << QStringList();
    // Without the right press an unselected cabinet gets no menu; the right
    // press selects it first.
    QTest::newRow("unselected cabinet") << QStringLiteral("unselected") << QString() << QStringList()
                                        << QStringList() << QStringList();
    QTest::newRow("right press") << QStringLiteral("rightpress") << QStringLiteral("CabinetMenu")
                                 << (QStringList{QStringLiteral("删除连接"), QStringLiteral("组合")} + editing)
                                 << notYet << QStringList();
}

// Each row uses the same layout: two wired cabinets from (0, 0) to (256, 128) and a free one from
// (0, 400) to (128, 528). The setup word then decides mode, clipboard, selection and the point of
// the context-menu event.
void TestEditorInput::menuStates()
{
    QFETCH(QString, setup);
    QFETCH(QString, menu);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, checked);

    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> wired = editortest::placeRow(m_scene.get(), 2, Cell, QPoint(0, 0), &device, 1);
    const QList<CabinetControl*> free = editortest::placeRow(m_scene.get(), 1, Cell, QPoint(0, 400));
    QPointF at(600, 600); // empty canvas
    if (setup == QLatin1String("pan")) {
        m_scene->setMode(PanMode);
    } else if (setup.startsWith(QLatin1String("clipboard"))) {
        free.at(0)->setSelected(true);
        m_scene->copyCabinets();
        // The copied cabinet must not stay selected, so that the row differs from the empty scene
        // only by what is on the clipboard.
        m_scene->clearSelection();
        if (setup.endsWith(QLatin1String("editmode"))) {
            QVERIFY(wired.at(0)->getDeviceControl());
            m_scene->applyDeviceEditMode(wired.at(0)->getDeviceControl(), true);
        }
    } else if (setup == QLatin1String("one")) {
        free.at(0)->setSelected(true);
        at = QPointF(10, 410);
    } else if (setup == QLatin1String("wired") || setup == QLatin1String("editmode")) {
        // Entering the edit mode clears the selection: select afterwards.
        if (setup == QLatin1String("editmode")) {
            QVERIFY(wired.at(0)->getDeviceControl());
            m_scene->applyDeviceEditMode(wired.at(0)->getDeviceControl(), true);
        }
        wired.at(0)->setSelected(true);
        wired.at(1)->setSelected(true);
        // Inside the first wired cabinet but away from its centre at (64, 64), so the event meets
        // the cabinet and not its mark.
        at = QPointF(40, 100);
    } else if (setup == QLatin1String("unselected") || setup == QLatin1String("rightpress")) {
        at = QPointF(10, 410);
        if (setup == QLatin1String("rightpress")) {
            sendMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, at, Qt::RightButton, Qt::RightButton);
            sendMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, at, Qt::RightButton, Qt::NoButton);
            QVERIFY(free.at(0)->isSelected());
        }
    }

    const ShownMenu shown = openContextMenu(m_scene.get(), at);
    QCOMPARE(shown.name, menu);
    for (const QString& text : enabled) {
        QVERIFY2(shown.enabled.contains(text), qPrintable(text));
        QVERIFY2(shown.enabled.value(text), qPrintable(text + QStringLiteral(" should be enabled")));
    }
    for (const QString& text : disabled) {
        // Presence is checked first because value() returns false for a missing key, and an entry
        // that is not in the menu would otherwise pass as disabled.
        QVERIFY2(shown.enabled.contains(text), qPrintable(text));
        QVERIFY2(!shown.enabled.value(text), qPrintable(text + QStringLiteral(" should be disabled")));
    }
    for (const QString& text : checked)
        QVERIFY2(shown.checked.contains(text), qPrintable(text + QStringLiteral(" should be checked")));
    if (!menu.isEmpty()) {
        const QStringList all = shown.enabled.keys();
        // The reverse check: an entry that is checked in the menu but not listed in the row fails
        // as well.
        for (const QString& text : all) {
            if (shown.checked.contains(text))
                QVERIFY2(checked.contains(text), qPrintable(text + QStringLiteral(" should not be checked")));
        }
    }
}

void TestEditorInput::menusFollowTheLanguage_data()
{
    // Covers both orders: menus that may be kept from an earlier opening have to change their
    // texts, and menus opened for the first time afterwards have to come up translated.
    QTest::addColumn<bool>("openedBefore");
    QTest::newRow("first opened after the switch") << false;
    QTest::newRow("opened before the switch") << true;
}

void TestEditorInput::menusFollowTheLanguage()
{
    QFETCH(bool, openedBefore);
    const QList<CabinetControl*> row = editortest::placeRow(m_scene.get(), 1, Cell, QPoint(0, 400));
    QCOMPARE(row.size(), 1);
    const QPointF canvas(600, 600);
    const QPointF cabinet(10, 410);
    if (openedBefore) {
        QCOMPARE(openContextMenu(m_scene.get(), canvas).name, QStringLiteral("SceneMenu"));
        row.at(0)->setSelected(true);
        QCOMPARE(openContextMenu(m_scene.get(), cabinet).name, QStringLiteral("CabinetMenu"));
        // Returns to the unselected state, so that both rows go on from the same point.
        m_scene->clearSelection();
    }

    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // What the window does on a language switch.
    m_scene->retranslateMenus();

    const ShownMenu scene = openContextMenu(m_scene.get(), canvas);
    row.at(0)->setSelected(true);
    const ShownMenu cabinets = openContextMenu(m_scene.get(), cabinet);
    // Removed before the checks, because a failing check returns from the function at once and
    // would skip anything after it.
    QCoreApplication::removeTranslator(&marking);

    QCOMPARE(scene.name, QStringLiteral("SceneMenu"));
    QCOMPARE(cabinets.name, QStringLiteral("CabinetMenu"));
    for (const ShownMenu& shown : {scene, cabinets}) {
        QVERIFY2(shown.styled, qPrintable(shown.name));
        const QStringList texts = shown.titles + shown.enabled.keys();
        // Keeps the loop below from passing on a menu that is empty or nearly so.
        QVERIFY(texts.size() > 5);
        for (const QString& text : texts)
            QVERIFY2(text.startsWith(QLatin1String("EN ")), qPrintable(shown.name + QStringLiteral(": ") + text));
    }
    // These two are looked up among the titles, not the entries, which proves that submenus are
    // retranslated too and not just the top level.
    QVERIFY(scene.titles.contains(QStringLiteral("EN 箱体信息")));
    QVERIFY(cabinets.titles.contains(QStringLiteral("EN 添加到组合")));
}

// Supplies main() with the QApplication that the view and the menus need. The moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditorInput)
#include "tst_editor_input.moc"
