// Groups of cabinets in the scene: forming and dissolving them with their
// undo steps, the records the members carry, the process-wide group number,
// the queries behind the menus and the group panel, the panel's setters, the
// add-to-group submenu, and who frees a group held out of the scene.

#include "EditorTestSupport.h"

#include "CabinetCenterControl.h"
#include "GroupControl.h"
#include "ModalSeam.h"
#include "RotationCenterControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGraphicsSceneContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

using namespace editortest;

namespace {

// The opaque base colour of groups, which a cabinet takes when it leaves one.
constexpr unsigned int BaseColour = 0xFF00FFF6u;
// Expected frames in the tests are multiples of this size: a row of three cabinets starting at (0,
// 0) has the frame (0, 0, 300, 100).
const QSize Cell(100, 100);

// A list of CabinetControl pointers does not convert to a list of QGraphicsItem pointers, so each
// one is upcast in turn. The order is kept, which matters where a test compares the result with a
// group's own item list.
QList<QGraphicsItem*> itemsOf(const QList<CabinetControl*>& cabinets)
{
    QList<QGraphicsItem*> items;
    for (CabinetControl* cabinet : cabinets)
        items << cabinet;
    return items;
}

// The members of a group regardless of order (a group takes its cabinets in
// selection order).
QSet<QGraphicsItem*> memberSet(const GroupControl* group)
{
    // Both iterators must come from one and the same list, so the list is held in a local first.
    const QList<QGraphicsItem*> items = group->getItems();
    return QSet<QGraphicsItem*>(items.cbegin(), items.cend());
}

// The counterpart of memberSet for an expected result. A set hides duplicates, so a test that must
// rule out a cabinet listed twice has to check the size of the list as well.
QSet<QGraphicsItem*> setOf(const QList<CabinetControl*>& cabinets)
{
    return QSet<QGraphicsItem*>(cabinets.cbegin(), cabinets.cend());
}

// The rotation keeps a cabinet's recorded rotation centre on its handle
// (ScreenScene::slot_cabinetRotationCenterPosChanged); until it is built
// here, a test that moves handled cabinets puts the records where the
// handles are, as that slot will have done.
void recordHandlePositions(ScreenScene* scene)
{
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        // A cabinet without a handle keeps the rotation centre its record already has.
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
            cabinet->setRotationCenter(handle->scenePos());
    }
}

// A row of ungrouped cabinets as the editor leaves them once they have been
// in a group (the group colour in its opaque form); with a device they form
// one chain 0, 1, 2, ... on `port`.
QList<CabinetControl*> placeFree(ScreenScene* scene, int count, const QPoint& origin,
                                 const DeviceBaseInfo* d = nullptr, int port = -1)
{
    QList<CabinetInfo*> records;
    for (int i = 0; i < count; ++i) {
        // With a device, cabinet i gets place i in the chain, so three cabinets have the places 0,
        // 1, 2 and are joined by two lines. Without one, each place is Unconnected and no line is
        // expected.
        CabinetInfo* r =
            record(origin + QPoint(i * Cell.width(), 0), Cell, d, port, d ? quint16(i) : Unconnected);
        // A fresh record holds the colour without its alpha, while an undone grouping leaves the
        // opaque form. Starting from the opaque form lets a snapshot taken before an operation
        // equal the one taken after its undo, with nothing to adjust.
        r->setGroupColor(BaseColour);
        records << r;
    }
    return place(scene, records);
}

// A row of cabinets whose records say they form group `number`, as a screen
// file carries them; placing them rebuilds the group.
QList<CabinetControl*> placeLoadedGroup(ScreenScene* scene, int count, const QPoint& origin, unsigned int number,
                                        const QString& name, unsigned int colour, double angle)
{
    QList<CabinetInfo*> records;
    // The middle of the unturned row: three cabinets from (100, 100) give (250, 150). The angle
    // goes into the records only; the cabinets are still laid out side by side on a straight row.
    const QPointF centre(origin.x() + count * Cell.width() / 2.0, origin.y() + Cell.height() / 2.0);
    for (int i = 0; i < count; ++i) {
        CabinetInfo* r = record(origin + QPoint(i * Cell.width(), 0), Cell);
        // Each record repeats the full set of group values, since the rebuilt group takes its
        // values from the records and not from any separate entry.
        r->setGroupID(number);
        r->setGroupName(name);
        r->setGroupColor(colour);
        r->setGroupAngle(angle);
        r->setGroupPosX(origin.x());
        r->setGroupPosY(origin.y());
        r->setGroupWidth(count * Cell.width());
        r->setGroupHeight(Cell.height());
        r->setGroupCenterX(centre.x());
        r->setGroupCenterY(centre.y());
        records << r;
    }
    return place(scene, records);
}

// Selects exactly these items; the selected-item list follows as after a
// mouse release (or, with keepSingle, as after a double click).
void select(ScreenScene* scene, const QList<QGraphicsItem*>& items, bool keepSingle = false)
{
    // The old selection is cleared first so that the outcome depends on the given items alone.
    scene->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    // This comes last so that the list is built from the finished selection. With keepSingle
    // false, a single grouped cabinet is replaced by all members of its group; with true it stays
    // alone.
    scene->collectSelectedItems(keepSingle);
}

// Groups the cabinets through the menu action.
GroupControl* makeGroup(ScreenScene* scene, const QList<CabinetControl*>& cabinets)
{
    // With keepSingle true, a list of one cabinet groups just that cabinet. Otherwise one that is
    // already in a group would bring its whole group along.
    select(scene, itemsOf(cabinets), true);
    scene->cabinetSetGroupAction();
    // The new group is found through its first cabinet, so the list must not be empty. Had the
    // action done nothing, this would give whatever group the cabinet was in before, so a test
    // that regroups has to compare the result with the old group.
    return scene->getGroupOfItem(cabinets.first());
}

// Triggers the add-to-group entry that carries a group's name.
void addSelectionTo(ScreenScene* scene, const QString& groupName)
{
    // The triggered signal carries no name, so the slot has to get it from the action that sent
    // it; that is why it is reached through an action and not called directly. The slot runs
    // inside trigger(), while the local action still exists.
    QAction action(groupName, nullptr);
    QObject::connect(&action, &QAction::triggered, scene, &ScreenScene::slot_addCabinetsToGroup);
    action.trigger();
}

// The group fields of a record, in one line for readable failures.
QString groupFields(const CabinetControl* cabinet)
{
    const CabinetInfo* r = cabinet->getCabinetInfo();
    // Each arg() call fills the lowest marker still left, so the calls must stay in the order of
    // the numbers. The colour is written as eight hex digits: 65526 reads 0000fff6 and BaseColour
    // reads ff00fff6, which makes a lost alpha visible.
    return QStringLiteral("id %1 name '%2' colour %3 centre (%4,%5) frame (%6,%7 %8x%9) angle %10")
        .arg(r->getGroupID())
        .arg(r->getGroupName())
        .arg(r->getGroupColor(), 8, 16, QLatin1Char('0'))
        .arg(r->getGroupCenterX())
        .arg(r->getGroupCenterY())
        .arg(r->getGroupPosX())
        .arg(r->getGroupPosY())
        .arg(r->getGroupWidth())
        .arg(r->getGroupHeight())
        .arg(r->getGroupAngle());
}

// What groupFields gives for a cabinet that has left its group. The text must match that format
// character for character, so the two have to be changed together.
QString ungroupedFields()
{
    return QStringLiteral("id 0 name '' colour ff00fff6 centre (0,0) frame (0,0 0x0) angle 0");
}

// Every text of a dialog (labels, then buttons), trimmed.
QStringList dialogTexts(QDialog* dialog)
{
    QStringList texts;
    // Labels and buttons without text are left out, so a caller can look for a given text without
    // minding icons or spacers.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().trimmed().isEmpty())
            texts << label->text().trimmed();
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->text().trimmed().isEmpty())
            texts << button->text().trimmed();
    }
    return texts;
}

// Opens the context menu at a scene point; while it is open, reads the
// entries of the add-to-group submenu and triggers the one named `choose`.
struct GroupMenu
{
    // Stays empty when no popup was seen, so checking the name also proves that a menu was opened
    // at all.
    QString name;
    bool groupEnabled = false;
    bool unGroupEnabled = false;
    bool submenuEnabled = false;
    // The texts in the order the submenu shows them, so that a test can check the order too.
    QStringList entries;
};

GroupMenu openCabinetMenu(ScreenScene* scene, const QPointF& pos, const QString& choose = QString())
{
    GroupMenu shown;
    // Opening the menu blocks the sendEvent call below until the menu closes, so the reading has
    // to happen from a timer inside the menu's own event loop. The timer is declared after `shown`
    // and is therefore destroyed before it, which keeps the lambda's references valid for as long
    // as it can fire.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        // The timer repeats, so a timeout that comes before the popup is up just returns, and the
        // next one tries again.
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown.name = menu->objectName();
        for (QAction* action : menu->actions()) {
            // Entries are recognised by the text they show. If a text changes in the menu, the
            // matching flag here silently stays false.
            if (action->text() == QStringLiteral("组合"))
                shown.groupEnabled = action->isEnabled();
            else if (action->text() == QStringLiteral("取消组合"))
                shown.unGroupEnabled = action->isEnabled();
            else if (action->text() == QStringLiteral("添加到组合") && action->menu()) {
                shown.submenuEnabled = action->isEnabled();
                for (QAction* entry : action->menu()->actions()) {
                    // The text is noted before the entry is triggered, so the chosen entry is in
                    // the list as well.
                    shown.entries << entry->text();
                    if (entry->text() == choose)
                        entry->trigger();
                }
            }
        }
        // Closing the menu ends its event loop and lets sendEvent return. Without this the test
        // would hang on the open menu.
        menu->close();
    });
    // The timer must run before the event is sent, because nothing after sendEvent is reached
    // until the menu has closed.
    closer.start();
    // The event goes straight to the scene without a view. The scene position decides which
    // cabinet the menu is for, so callers pass a point inside one.
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    QApplication::sendEvent(scene, &event);
    return shown;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot once for each of its rows. Each run gets a scene of its own, but the group counter lives on
// for the whole process, so tests compare numbers with one another instead of assuming where they
// start.
class TestEditorGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: it needs the process's group counter untouched by other tests.
    void groupNumberFollowsLoadedScreens();

    void groupingAndItsUndo();
    void ungroupUndoRestoresColourAngleAndFrame();
    void groupingCabinetsOfOtherGroups_data();
    void groupingCabinetsOfOtherGroups();
    void nothingToGroupChangesNothing();
    void selectionQueries_data();
    void selectionQueries();
    void duplicateNameIsRefused();
    void markedGroupsMove_data();
    void markedGroupsMove();
    void addToGroupAndUndo();
    void addToGroupSubmenu();
    void wholeGroupsReachThePanel();
    void showSelectedGroupProperty_data();
    void showSelectedGroupProperty();
    void doubleClickTakesAGroupedCabinetAlone();
    void undoRestoresEveryRecordAndLine_data();
    void undoRestoresEveryRecordAndLine();
    void teardownFreesEveryGroupAndCabinetOnce();
    void droppedGroupingFreesItsGroup();
    void joiningATurnedGroupKeepsItsAngle();

private:
    // Shared by all tests of the run; it holds the device models and the saved screen file, and is
    // removed from disk together with the test object.
    QTemporaryDir m_dir;
    // Made anew by init and dropped by cleanup around each test and each data row, so no group,
    // selection or undo step passes from one to the next.
    std::unique_ptr<ScreenScene> m_scene;
};

void TestEditorGroups::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant values and needs the pointer type registered
    // for that; without it the spies could not give back the group that was shown.
    qRegisterMetaType<GroupControl*>();
    // A failure here stops the whole run, as none of the tests could go on without the directory
    // and the models loaded from it.
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

void TestEditorGroups::init()
{
    m_scene = makeScene(1);
}

void TestEditorGroups::cleanup()
{
    // Destroying the scene here makes a fault in its teardown show up in the test that caused it.
    m_scene.reset();
}

// Follows the counter through one process: loading a largest number of 7 leads to Group8, then
// Group9 on another scene, then Group10. The numbers are written out, so this works only while
// nothing has raised the counter above 7.
void TestEditorGroups::groupNumberFollowsLoadedScreens()
{
    // A screen file whose largest group is 7 (written from records set by
    // hand, so that nothing here has raised the counter yet).
    const QString file = m_dir.filePath(QStringLiteral("SceneInfo_groups.xml"));
    {
        // The source scene lives only in this block, so it is gone before its file is loaded.
        auto source = makeScene(1);
        const QList<CabinetControl*> cabinets = placeFree(source.get(), 3, QPoint(0, 0));
        for (int i = 0; i < 3; ++i) {
            CabinetInfo* r = cabinets.at(i)->getCabinetInfo();
            // The group fields are written after the cabinets were placed, and placing is the step
            // that rebuilds groups. The records therefore name the groups 7, 7 and 3 while the
            // scene has no group yet.
            r->setGroupID(i < 2 ? 7 : 3);
            r->setGroupName(i < 2 ? QStringLiteral("Seven") : QStringLiteral("Three"));
            r->setGroupColor(i < 2 ? 0xFF112233u : 0xFF445566u);
            // The middle of each group's part of the row: cabinets 0 and 1 cover x from 0 to 200,
            // so 100; cabinet 2 covers 200 to 300, so 250.
            r->setGroupCenterX(i < 2 ? 100 : 250);
            r->setGroupCenterY(50);
            r->setGroupPosX(i < 2 ? 0 : 200);
            r->setGroupWidth(i < 2 ? 200 : 100);
            r->setGroupHeight(100);
        }
        QVERIFY(source->saveScreenXml(file));
        // Proves that writing the records built no group, and so that the counter is raised by the
        // loading below and not by this block.
        QVERIFY(source->getGroups().isEmpty());
    }

    ScreenScene loaded(2, file);
    QVERIFY(loaded.lastLoadError().isEmpty());
    const QList<GroupControl*> groups = loaded.getGroups();
    QCOMPARE(groups.size(), 2);
    // In ascending order of number, with the first record's values.
    QCOMPARE(groups.at(0)->getGroupId(), 3);
    // The file lists the cabinets of 7 before the one of 3, so this order comes from sorting the
    // numbers and not from the order of the records.
    QCOMPARE(groups.at(1)->getGroupId(), 7);
    GroupControl* seven = groups.at(1);
    QCOMPARE(seven->getGroupName(), QStringLiteral("Seven"));
    QCOMPARE(seven->getGroupColor().rgb(), 0xFF112233u);
    QCOMPARE(seven->getItemCount(), 2);
    QCOMPARE(seven->getGroupCenter(), QPointF(100, 50));
    QCOMPARE(seven->getGroupRect(), QRectF(0, 0, 200, 100));
    // The handle carries its group's number, which has to be the loaded one.
    QCOMPARE(seven->getRotationCenterControl()->groupIndex(), 7);
    QCOMPARE(seven->scene(), &loaded);
    for (QGraphicsItem* item : seven->getItems())
        QVERIFY(qgraphicsitem_cast<CabinetControl*>(item)->isInGroup());

    // The next group anywhere in the process is Group8: on another screen,
    // then Group9 on the loaded one.
    auto other = makeScene(3);
    const QList<CabinetControl*> free = placeFree(other.get(), 2, QPoint(0, 0));
    GroupControl* made = makeGroup(other.get(), free);
    QVERIFY(made);
    QCOMPARE(made->getGroupName(), QStringLiteral("Group8"));
    QCOMPARE(free.at(0)->getCabinetInfo()->getGroupID(), 8u);
    QCOMPARE(free.at(1)->getCabinetInfo()->getGroupName(), QStringLiteral("Group8"));

    // Placed at y = 300, clear of the loaded row, which ends at y = 100. A single cabinet is
    // enough to form a group.
    const QList<CabinetControl*> loadedFree = placeFree(&loaded, 1, QPoint(0, 300));
    QCOMPARE(makeGroup(&loaded, loadedFree)->getGroupName(), QStringLiteral("Group9"));

    // Loading 7 again, and undoing a grouping, never lowers the counter.
    ScreenScene again(4, file);
    // The same file gives the groups 3 and 7 a second time in another scene, so group numbers may
    // repeat between scenes.
    QCOMPARE(again.getGroups().size(), 2);
    // This takes back Group8. The counter stands at 9 by now and stays there, so the next name is
    // Group10 and neither 8 nor 9 is used again.
    other->getUndoStack()->undo();
    const QList<CabinetControl*> againFree = placeFree(&again, 1, QPoint(0, 300));
    QCOMPARE(makeGroup(&again, againFree)->getGroupName(), QStringLiteral("Group10"));
}

void TestEditorGroups::groupingAndItsUndo()
{
    // Records as new cabinets have them (the record's default colour).
    const QList<CabinetControl*> cabinets = placeRow(m_scene.get(), 3, Cell, QPoint(0, 0));
    // 65526 is 0x0000FFF6, the base colour without its alpha.
    QCOMPARE(cabinets.at(0)->getCabinetInfo()->getGroupColor(), 65526u);
    QUndoStack* stack = m_scene->getUndoStack();
    // Steps are counted relative to this value, so it does not matter whether placing the cabinets
    // left steps of its own.
    const int steps = stack->count();
    Snapshot before = snapshot(m_scene.get());

    // A QPointer turns null when its object is destroyed. That lets the checks below tell a group
    // that was only taken out of the scene from one that was freed.
    QPointer<GroupControl> group = makeGroup(m_scene.get(), cabinets);
    QVERIFY(group);
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(group->scene(), m_scene.get());
    QCOMPARE(m_scene->getGroups(), QList<GroupControl*>{group});
    QCOMPARE(memberSet(group), setOf(cabinets));
    const int id = group->getGroupId();
    QVERIFY(id > 0);
    QCOMPARE(group->getGroupName(), QStringLiteral("Group%1").arg(id));
    QCOMPARE(group->getRotationCenterControl()->groupIndex(), id);
    QCOMPARE(group->getGroupRect(), QRectF(0, 0, 300, 100));
    QCOMPARE(group->getGroupCenter(), QPointF(150, 50));
    // arg() replaces both occurrences of %1, so the number and the name always agree: for number
    // 12 this reads "id 12 name 'Group12'".
    const QString grouped =
        QStringLiteral("id %1 name 'Group%1' colour ff00fff6 centre (150,50) frame (0,0 300x100) angle 0").arg(id);
    for (CabinetControl* cabinet : cabinets) {
        QCOMPARE(groupFields(cabinet), grouped);
        QVERIFY(cabinet->isInGroup());
        QVERIFY(!cabinet->isSelected());
    }
    // Grouping clears the selection in both places, in the items' own selected flags and in the
    // scene's list.
    QVERIFY(m_scene->getSelectedItemList().isEmpty());
    const Snapshot after = snapshot(m_scene.get());

    stack->undo();
    QVERIFY(group); // held by the undone step, not freed
    QVERIFY(!group->scene());
    QVERIFY(m_scene->getGroups().isEmpty());
    for (CabinetControl* cabinet : cabinets) {
        QCOMPARE(groupFields(cabinet), ungroupedFields());
        QVERIFY(!cabinet->isInGroup());
        QVERIFY(!m_scene->getGroupOfItem(cabinet));
    }
    // Everything else as before; the colour comes back in its opaque form.
    for (QVariantMap& values : before.cabinets)
        values.insert(QStringLiteral("GroupColor"), BaseColour);
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());

    // Redoing puts the same object back with the number it had; no new number is drawn, and
    // pointers held from before remain valid.
    stack->redo();
    QCOMPARE(m_scene->getGroups(), QList<GroupControl*>{group});
    QCOMPARE(group->scene(), m_scene.get());
    QCOMPARE(group->getGroupId(), id);
    QCOMPARE(m_scene->getGroupOfItem(cabinets.at(2)), group.data());
    QCOMPARE(difference(after, snapshot(m_scene.get())), QString());
}

void TestEditorGroups::ungroupUndoRestoresColourAngleAndFrame()
{
    const QList<CabinetControl*> cabinets =
        placeLoadedGroup(m_scene.get(), 3, QPoint(100, 100), 41, QStringLiteral("Turned"), 0xFF102030u, 30.0);
    QPointer<GroupControl> group = m_scene->getGroupOfItem(cabinets.at(0));
    QVERIFY(group);
    QCOMPARE(group->getGroupAngle(), 30.0);
    // The panel's setters work on marked groups, not on the selected cabinets, so the group has to
    // be marked before the colour is set.
    group->setGroupSelected(true);
    m_scene->setSelectedGroupColor(QColor(200, 10, 10));
    // QColor(200, 10, 10) in opaque form: 200 is C8 and 10 is 0A. The records follow the group at
    // once.
    QCOMPARE(cabinets.at(1)->getCabinetInfo()->getGroupColor(), 0xFFC80A0Au);
    const QRectF frame = group->getGroupRect();
    const Snapshot turned = snapshot(m_scene.get());
    const int steps = m_scene->getUndoStack()->count();

    // Selecting only the middle cabinet is enough: alone in the selection it stands for its group,
    // and the ungrouping takes all three out.
    select(m_scene.get(), {cabinets.at(1)});
    QVERIFY(m_scene->canUnGroup());
    m_scene->cabinetUnGroupAction();
    QCOMPARE(m_scene->getUndoStack()->count(), steps + 1);
    QVERIFY(group);
    QVERIFY(!group->scene());
    QVERIFY(m_scene->getGroups().isEmpty());
    // The group held by the step is empty and has lost its name and colour, so the undo cannot
    // read them from the object and must bring them back from what the step kept.
    QCOMPARE(group->getItemCount(), 0);
    QCOMPARE(group->getGroupName(), QString());
    QCOMPARE(group->getGroupColor().rgb(), BaseColour);
    for (CabinetControl* cabinet : cabinets)
        QCOMPARE(groupFields(cabinet), ungroupedFields());

    m_scene->getUndoStack()->undo();
    QCOMPARE(group->scene(), m_scene.get());
    QCOMPARE(group->getGroupColor(), QColor(200, 10, 10));
    QCOMPARE(group->getGroupName(), QStringLiteral("Turned"));
    QCOMPARE(group->getGroupId(), 41);
    QCOMPARE(group->getGroupAngle(), 30.0);
    QCOMPARE(group->getGroupRect(), frame);
    // Compared as lists and not as sets, because the undo has to restore the order of the members
    // as well.
    QCOMPARE(group->getItems(), itemsOf(cabinets));
    QCOMPARE(difference(turned, snapshot(m_scene.get())), QString());
}

void TestEditorGroups::groupingCabinetsOfOtherGroups_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<QList<int>>("chosen");  // indexes into the old group, -1 = the free cabinet
    QTest::addColumn<int>("oldLeft");        // cabinets the old group keeps, 0 = dissolved
    QTest::addColumn<QRectF>("oldFrame");

    // The first chosen cabinet leaves, the second (the last member) dissolves it.
    QTest::newRow("both of a pair") << 2 << QList<int>{0, 1} << 0 << QRectF();
    // The cabinet at x = 200 leaves, so the two that stay span 0 to 200 and the frame shrinks.
    QTest::newRow("one of three with a free one") << 3 << QList<int>{2, -1} << 2 << QRectF(0, 0, 200, 100);
    // The cabinets at x = 0 and x = 200 stay, so the frame is still 300 wide even though there is
    // a gap in it.
    QTest::newRow("the middle of three") << 3 << QList<int>{1} << 2 << QRectF(0, 0, 300, 100);
}

void TestEditorGroups::groupingCabinetsOfOtherGroups()
{
    QFETCH(int, oldSize);
    QFETCH(QList<int>, chosen);
    QFETCH(int, oldLeft);
    QFETCH(QRectF, oldFrame);

    const QList<CabinetControl*> members = placeFree(m_scene.get(), oldSize, QPoint(0, 0));
    // Placed for every row, though only one row groups it; the last check makes sure that an undo
    // never leaves it in a group.
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 1, QPoint(0, 300));
    QPointer<GroupControl> old = makeGroup(m_scene.get(), members);
    QVERIFY(old);
    const int oldId = old->getGroupId();
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const Snapshot before = snapshot(m_scene.get());

    QList<CabinetControl*> cabinets;
    for (int index : chosen)
        cabinets << (index < 0 ? free.at(0) : members.at(index));
    // In the row with only the middle cabinet, keepSingle is what stops the selection from growing
    // to all three members.
    select(m_scene.get(), itemsOf(cabinets), true);
    m_scene->cabinetSetGroupAction();
    QCOMPARE(stack->count(), steps + 1);

    GroupControl* made = m_scene->getGroupOfItem(cabinets.first());
    QVERIFY(made);
    QVERIFY(made != old);
    // A new group always draws a higher number, even when it replaces a group that dissolves in
    // the same step.
    QVERIFY(made->getGroupId() > oldId);
    QCOMPARE(memberSet(made), setOf(cabinets));
    for (CabinetControl* cabinet : cabinets)
        QCOMPARE(cabinet->getCabinetInfo()->getGroupID(), unsigned(made->getGroupId()));
    QVERIFY(old); // dissolved or not, still alive
    QCOMPARE(old->getItemCount(), oldLeft);
    if (oldLeft == 0) {
        QVERIFY(!old->scene());
        QVERIFY(!m_scene->getGroups().contains(old));
    } else {
        QCOMPARE(old->scene(), m_scene.get());
        QCOMPARE(old->getGroupRect(), oldFrame);
        // The members that stay must learn of the new frame too, not only the group itself.
        for (QGraphicsItem* item : old->getItems())
            QCOMPARE(qgraphicsitem_cast<CabinetControl*>(item)->getCabinetInfo()->getGroupWidth(),
                     int(oldFrame.width()));
    }

    stack->undo();
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    // The undo brings back the old group object itself, with its pointer unchanged, and not a new
    // group with equal values.
    QCOMPARE(old->scene(), m_scene.get());
    QCOMPARE(old->getItemCount(), oldSize);
    for (CabinetControl* cabinet : members)
        QCOMPARE(m_scene->getGroupOfItem(cabinet), old.data());
    QVERIFY(!m_scene->getGroupOfItem(free.at(0)));
}

void TestEditorGroups::nothingToGroupChangesNothing()
{
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> wired = placeFree(m_scene.get(), 2, QPoint(0, 0), &d, 1);
    // The single line between the two wired cabinets; the second pass of the loop selects it as an
    // item that is not a cabinet.
    QCOMPARE(lines(m_scene.get()).size(), 1);
    const int steps = m_scene->getUndoStack()->count();
    const Snapshot before = snapshot(m_scene.get());

    // Nothing selected, then a line alone.
    for (const QList<QGraphicsItem*>& selection :
         {QList<QGraphicsItem*>(), QList<QGraphicsItem*>{lines(m_scene.get()).first()}}) {
        select(m_scene.get(), selection, true);
        m_scene->cabinetSetGroupAction();
        m_scene->cabinetUnGroupAction();
        QCOMPARE(m_scene->getUndoStack()->count(), steps);
        QVERIFY(m_scene->getGroups().isEmpty());
        QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    }
    Q_UNUSED(wired)
}

void TestEditorGroups::selectionQueries_data()
{
    QTest::addColumn<QStringList>("selection");
    // True when at least one cabinet is selected and the selected cabinets do not all belong to
    // one group. A free cabinet counts as being outside, so it alone is enough.
    QTest::addColumn<bool>("outsideOneGroup");
    // True as soon as one selected cabinet is in a group, whatever else is selected.
    QTest::addColumn<bool>("canUnGroup");
    // True only for exactly the members of G: g0 and g2 fail because g1 is missing, and all three
    // with f fail because f is too much.
    QTest::addColumn<bool>("wholeGroupG");

    // G = g0 g1 g2, H = h0 h1, f = a free cabinet, line = a connection line.
    QTest::newRow("nothing") << QStringList() << false << false << false;
    QTest::newRow("all of G") << QStringList{"g0", "g1", "g2"} << false << true << true;
    QTest::newRow("two of G") << QStringList{"g0", "g2"} << false << true << false;
    QTest::newRow("two of G and a free one") << QStringList{"g0", "g1", "f"} << true << true << false;
    QTest::newRow("all of G and a free one") << QStringList{"g0", "g1", "g2", "f"} << true << true << false;
    QTest::newRow("G and H") << QStringList{"g0", "g1", "g2", "h0", "h1"} << true << true << false;
    QTest::newRow("one of G, one of H") << QStringList{"g1", "h0"} << true << true << false;
    QTest::newRow("a free cabinet") << QStringList{"f"} << true << false << false;
    QTest::newRow("a line only") << QStringList{"line"} << false << false << false;
    // The mark is an item of its own and not a cabinet, so it does not count as g0, although it
    // belongs to it.
    QTest::newRow("the centre mark of g0 alone") << QStringList{"mark"} << false << false << false;
    QTest::newRow("the centre mark of g0 and g0") << QStringList{"mark", "g0"} << false << true << false;
}

void TestEditorGroups::selectionQueries()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, outsideOneGroup);
    QFETCH(bool, canUnGroup);
    QFETCH(bool, wholeGroupG);

    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> g = placeFree(m_scene.get(), 3, QPoint(0, 0), &d, 1);
    const QList<CabinetControl*> h = placeFree(m_scene.get(), 2, QPoint(0, 200));
    const QList<CabinetControl*> f = placeFree(m_scene.get(), 1, QPoint(0, 400));
    GroupControl* groupG = makeGroup(m_scene.get(), g);
    QVERIFY(groupG);
    QVERIFY(makeGroup(m_scene.get(), h));

    // A name missing here would give a null item, which select() would then call setSelected on,
    // so each name used in the data rows must have an entry.
    QMap<QString, QGraphicsItem*> named{{"g0", g.at(0)}, {"g1", g.at(1)}, {"g2", g.at(2)}, {"h0", h.at(0)},
                                        {"h1", h.at(1)}, {"f", f.at(0)}, {"line", lines(m_scene.get()).first()},
                                        {"mark", g.at(0)->getCabinetCenterControl()}};
    QList<QGraphicsItem*> items;
    for (const QString& name : selection)
        items << named.value(name);
    select(m_scene.get(), items, true);
    // Makes sure that each item really took the selection. If a mark or a line refused it, its row
    // would test the wrong selection without anyone noticing.
    QCOMPARE(m_scene->selectedItems().size(), selection.size());

    QCOMPARE(m_scene->isSelectionOutsideOneGroup(), outsideOneGroup);
    QCOMPARE(m_scene->canUnGroup(), canUnGroup);
    QCOMPARE(m_scene->isSelectionWholeGroup(groupG), wholeGroupG);
}

void TestEditorGroups::duplicateNameIsRefused()
{
    QList<QStringList> boxes;
    // Stands in for the user: each dialog has its texts noted and is answered with 1, so no box
    // waits for a click. The number of entries is the number of boxes shown.
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&boxes](QDialog* dialog) {
        boxes << dialogTexts(dialog);
        return 1;
    });
    QWidget parent;
    m_scene->setMessageParent(&parent);

    GroupControl* g = makeGroup(m_scene.get(), placeFree(m_scene.get(), 2, QPoint(0, 0)));
    const QList<CabinetControl*> hCabinets = placeFree(m_scene.get(), 2, QPoint(0, 200));
    GroupControl* h = makeGroup(m_scene.get(), hCabinets);
    const QString gName = g->getGroupName();
    const QString hName = h->getGroupName();

    // Shown in the panel (marked): G only.
    g->setGroupSelected(true);
    // G's own name is refused just like H's, so setting a name that has not changed also brings up
    // the box.
    for (const QString& taken : {hName, gName}) {
        QVERIFY(!m_scene->setSelectedGroupName(taken));
        QCOMPARE(g->getGroupName(), gName);
        QCOMPARE(h->getGroupName(), hName);
    }
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(0).contains(QStringLiteral("提示")), qPrintable(boxes.at(0).join('|')));
    QVERIFY(boxes.at(0).contains(QStringLiteral("该组名已经存在，请重新输入！")));
    QVERIFY(boxes.at(0).contains(QStringLiteral("确定")));

    // A free name is taken by the group and passed on to the records of all its members.
    QVERIFY(m_scene->setSelectedGroupName(QStringLiteral("Front")));
    QCOMPARE(g->getGroupName(), QStringLiteral("Front"));
    for (QGraphicsItem* item : g->getItems())
        QCOMPARE(qgraphicsitem_cast<CabinetControl*>(item)->getCabinetInfo()->getGroupName(), QStringLiteral("Front"));

    // Two marked groups: the first in list order takes a new name.
    h->setGroupSelected(true);
    QVERIFY(m_scene->setSelectedGroupName(QStringLiteral("Back")));
    QCOMPARE(g->getGroupName(), QStringLiteral("Back"));
    QCOMPARE(h->getGroupName(), hName);
    QCOMPARE(hCabinets.at(0)->getCabinetInfo()->getGroupName(), hName);

    // No group shown: nothing takes the name, and no box.
    g->setGroupSelected(false);
    h->setGroupSelected(false);
    // The call fails here for lack of a marked group and not because the name is taken, which is
    // why the count of boxes stays at 2.
    QVERIFY(!m_scene->setSelectedGroupName(QStringLiteral("Nobody")));
    QCOMPARE(boxes.size(), 2);

    ModalSeam::setDialogAnswerer(previous);
}

void TestEditorGroups::markedGroupsMove_data()
{
    // Picks the setter: "x" and "y" set one coordinate, anything else goes through the setter that
    // takes both.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<bool>("markBoth");
    QTest::addColumn<QPointF>("gTo");
    QTest::addColumn<QPointF>("hTo");

    // G starts at (100, 100), H at (100, 400).
    QTest::newRow("new X") << "pos" << QPointF(500, 0) << false << QPointF(500, 100) << QPointF(100, 400);
    QTest::newRow("new Y") << "pos" << QPointF(0, 250) << false << QPointF(100, 250) << QPointF(100, 400);
    QTest::newRow("new X, two marked") << "pos" << QPointF(700, 0) << true << QPointF(700, 100) << QPointF(700, 400);
    QTest::newRow("both given") << "pos" << QPointF(50, 60) << false << QPointF(50, 60) << QPointF(100, 400);
    // In the setter for both coordinates, a 0 means that this coordinate stays, as (500, 0) moving
    // G to (500, 100) shows. Moving a group to 0 therefore needs the setter for the single
    // coordinate.
    QTest::newRow("X of 0") << "x" << QPointF(0, 0) << false << QPointF(0, 100) << QPointF(100, 400);
    QTest::newRow("Y of 0") << "y" << QPointF(0, 0) << true << QPointF(100, 0) << QPointF(100, 0);
    // The target equals the present position, so nothing moves, yet a step is still expected.
    QTest::newRow("unchanged X") << "pos" << QPointF(100, 0) << false << QPointF(100, 100) << QPointF(100, 400);
}

void TestEditorGroups::markedGroupsMove()
{
    QFETCH(QString, call);
    QFETCH(QPointF, value);
    QFETCH(bool, markBoth);
    QFETCH(QPointF, gTo);
    QFETCH(QPointF, hTo);

    const QList<CabinetControl*> gCabinets = placeFree(m_scene.get(), 2, QPoint(100, 100));
    const QList<CabinetControl*> hCabinets = placeFree(m_scene.get(), 1, QPoint(100, 400));
    GroupControl* g = makeGroup(m_scene.get(), gCabinets);
    GroupControl* h = makeGroup(m_scene.get(), hCabinets);
    g->setGroupSelected(true);
    h->setGroupSelected(markBoth);
    // This changes the records, so it has to come before the snapshot that the undo is compared
    // with.
    recordHandlePositions(m_scene.get());
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const Snapshot before = snapshot(m_scene.get());

    if (call == QLatin1String("x"))
        m_scene->setSelectedGroupPosX(value.x());
    else if (call == QLatin1String("y"))
        m_scene->setSelectedGroupPosY(value.y());
    else
        m_scene->setSelectedGroupPos(value.x(), value.y());

    // One undo step, also for an offset of zero.
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(g->getGroupPos(), gTo);
    QCOMPARE(h->getGroupPos(), hTo);
    // The offset all members share. For "new X" it is (400, 0): the second cabinet goes from (200,
    // 100) to (600, 100) and the group centre from (200, 150) to (600, 150).
    const QPointF d = gTo - QPointF(100, 100);
    for (int i = 0; i < gCabinets.size(); ++i) {
        const CabinetInfo* r = gCabinets.at(i)->getCabinetInfo();
        QCOMPARE(gCabinets.at(i)->scenePos(), QPointF(100 + i * 100, 100) + d);
        QCOMPARE(QPointF(r->getPosX(), r->getPosY()), QPointF(100 + i * 100, 100) + d);
        QCOMPARE(QPointF(r->getGroupCenterX(), r->getGroupCenterY()), QPointF(200, 150) + d);
        QCOMPARE(QPointF(r->getGroupPosX(), r->getGroupPosY()), gTo);
    }
    // H moves only when it is marked too, and then to the given coordinate itself and not by G's
    // offset.
    QCOMPARE(hCabinets.at(0)->scenePos(), hTo);

    stack->undo();
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    QCOMPARE(g->getGroupPos(), QPointF(100, 100));

    // Nothing marked: no step at all.
    g->setGroupSelected(false);
    h->setGroupSelected(false);
    // The index is compared and not the count. The undone move is still on the stack, so a wrongly
    // pushed step would replace it and leave the count as it was, while the index would go up by
    // one.
    const int undone = stack->index();
    m_scene->setSelectedGroupPos(300, 0);
    QCOMPARE(stack->index(), undone);
    QCOMPARE(g->getGroupPos(), QPointF(100, 100));
}

void TestEditorGroups::addToGroupAndUndo()
{
    const QList<CabinetControl*> pair = placeFree(m_scene.get(), 2, QPoint(0, 0));
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 2, QPoint(200, 0));
    GroupControl* g = makeGroup(m_scene.get(), pair);
    g->setGroupSelected(true);
    m_scene->setSelectedGroupColor(QColor(0, 128, 255));
    // Unmarked again, and the step count and snapshot are taken only after this, so the colour
    // change is no part of what is compared.
    g->setGroupSelected(false);
    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const Snapshot before = snapshot(m_scene.get());

    // A name no group has does nothing.
    select(m_scene.get(), itemsOf(free));
    addSelectionTo(m_scene.get(), QStringLiteral("No such group"));
    QCOMPARE(stack->count(), steps);

    addSelectionTo(m_scene.get(), g->getGroupName());
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(g->getItemCount(), 4);
    QCOMPARE(g->getGroupRect(), QRectF(0, 0, 400, 100));
    // Joined with the shown colour; the centre stays where it was.
    const QString joined =
        QStringLiteral("id %1 name '%2' colour ff0080ff centre (100,50) frame (0,0 400x100) angle 0")
            .arg(g->getGroupId())
            .arg(g->getGroupName());
    for (CabinetControl* cabinet : pair + free) {
        QCOMPARE(groupFields(cabinet), joined);
        QCOMPARE(m_scene->getGroupOfItem(cabinet), g);
    }

    stack->undo();
    QCOMPARE(memberSet(g), setOf(pair));
    QCOMPARE(g->getGroupRect(), QRectF(0, 0, 200, 100));
    for (CabinetControl* cabinet : free)
        QVERIFY(!cabinet->isInGroup());
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());

    // A cabinet that joined no longer drives the group when it is pressed.
    QSignalSpy selects(g, &GroupControl::signal_groupCabinetsSelect);
    // Emitting the cabinet's signal directly stands for a mouse press. Joining connected it to the
    // group, and the undo has to take that connection away again.
    emit free.at(0)->cabinetmousePress(free.at(0));
    QCOMPARE(selects.count(), 0);
    // The counter-check: a cabinet that was a member all along still reaches the group, so the
    // count of 0 above is not due to a spy that hears nothing.
    emit pair.at(0)->cabinetmousePress(pair.at(0));
    QCOMPARE(selects.count(), 1);
}

void TestEditorGroups::addToGroupSubmenu()
{
    GroupControl* g = makeGroup(m_scene.get(), placeFree(m_scene.get(), 2, QPoint(0, 0)));
    GroupControl* h = makeGroup(m_scene.get(), placeFree(m_scene.get(), 2, QPoint(0, 200)));
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 3, QPoint(0, 400));

    // Three ungrouped cabinets selected: the submenu lists both groups.
    select(m_scene.get(), itemsOf(free));
    // The point lies in the second free cabinet, which covers x from 100 to 200 and y from 400 to
    // 500. H's entry is triggered while the menu is open, so the cabinets have joined by the time
    // this returns.
    GroupMenu shown = openCabinetMenu(m_scene.get(), QPointF(120, 430), h->getGroupName());
    QCOMPARE(shown.name, QStringLiteral("CabinetMenu"));
    QVERIFY(shown.groupEnabled);
    QVERIFY(!shown.unGroupEnabled);
    QVERIFY(shown.submenuEnabled);
    // The groups appear in the order in which they were formed.
    QCOMPARE(shown.entries, (QStringList{g->getGroupName(), h->getGroupName()}));
    QCOMPARE(h->getItemCount(), 5);
    for (CabinetControl* cabinet : free)
        QCOMPARE(m_scene->getGroupOfItem(cabinet), h);

    // A selected cabinet of a group: no adding, but ungrouping.
    select(m_scene.get(), {free.at(0), g->getItems().at(0)});
    shown = openCabinetMenu(m_scene.get(), QPointF(20, 420));
    QCOMPARE(shown.name, QStringLiteral("CabinetMenu"));
    QVERIFY(!shown.submenuEnabled);
    QVERIFY(shown.unGroupEnabled);
    QVERIFY(shown.groupEnabled);
}

void TestEditorGroups::wholeGroupsReachThePanel()
{
    const QList<CabinetControl*> gCabinets = placeFree(m_scene.get(), 2, QPoint(0, 0));
    const QList<CabinetControl*> hCabinets = placeFree(m_scene.get(), 2, QPoint(0, 200));
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 1, QPoint(0, 400));
    GroupControl* g = makeGroup(m_scene.get(), gCabinets);
    GroupControl* h = makeGroup(m_scene.get(), hCabinets);
    // The spies are set up after the groups were formed, so they hear only what the selection
    // updates send.
    QSignalSpy shown(m_scene.get(), &ScreenScene::signal_showGroupProperty);
    QSignalSpy multiple(m_scene.get(), &ScreenScene::signal_showMultipleGroupProperty);

    // Exactly the cabinets of G: G is marked and shown, as one group.
    select(m_scene.get(), itemsOf(gCabinets));
    // The handle is made visible first; otherwise finding it hidden afterwards would prove
    // nothing.
    gCabinets.at(0)->getRotationCenterControl()->setHandlesVisible(true);
    m_scene->updateSelection();
    QVERIFY(g->isGroupSelected());
    QVERIFY(!h->isGroupSelected());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().first().value<GroupControl*>(), g);
    QCOMPARE(multiple.last().first().toBool(), false);
    // Its cabinets' own handles give way to the group's.
    QVERIFY(!gCabinets.at(0)->getRotationCenterControl()->isVisible());

    // Both groups: both marked and shown, each in turn.
    shown.clear();
    select(m_scene.get(), itemsOf(gCabinets + hCabinets));
    m_scene->updateSelection();
    QVERIFY(g->isGroupSelected());
    QVERIFY(h->isGroupSelected());
    QCOMPARE(shown.count(), 2);

    // One ungrouped cabinet more: marked, but nothing is shown.
    g->setGroupSelected(false);
    h->setGroupSelected(false);
    shown.clear();
    select(m_scene.get(), itemsOf(gCabinets + hCabinets + free));
    m_scene->updateSelection();
    QVERIFY(g->isGroupSelected());
    QCOMPARE(shown.count(), 0);

    // Showing a group while more is selected tells the panel so.
    multiple.clear();
    // Both groups and the free cabinet are still selected from the step above, so the flag is true
    // although a single group is handed over.
    m_scene->slot_setGroupProperty(g);
    QCOMPARE(multiple.count(), 1);
    QCOMPARE(multiple.last().first().toBool(), true);
    QCOMPARE(shown.count(), 1);
}

void TestEditorGroups::showSelectedGroupProperty_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("handleVisible");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("multiple"); // -1 = not emitted, else the flag
    QTest::addColumn<bool>("shown");

    QTest::newRow("nothing") << QStringList() << true << false << -1 << false;
    QTest::newRow("G") << QStringList{"g0", "g1"} << true << true << 0 << true;
    // A single selected cabinet stands for its whole group, so this gives the same as selecting
    // all of G.
    QTest::newRow("part of G") << QStringList{"g0"} << true << true << 0 << true;
    // Two groups are announced as multiple, but the panel is still shown just one of them.
    QTest::newRow("G and H") << QStringList{"g0", "g1", "h0"} << true << true << 1 << true;
    // One free cabinet is enough to stop everything: no signal is sent and the result is false.
    QTest::newRow("G and a free one") << QStringList{"g0", "g1", "f"} << true << false << -1 << false;
    // The flag for multiple groups still goes out before the hidden handle stops the showing, so
    // one signal arrives without the other.
    QTest::newRow("G, handle hidden") << QStringList{"g0", "g1"} << false << false << 0 << false;
    QTest::newRow("G and a line") << QStringList{"g0", "g1", "line"} << true << true << 0 << true;
}

void TestEditorGroups::showSelectedGroupProperty()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, handleVisible);
    QFETCH(bool, result);
    QFETCH(int, multiple);
    QFETCH(bool, shown);

    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> g = placeFree(m_scene.get(), 2, QPoint(0, 0), &d, 1);
    const QList<CabinetControl*> h = placeFree(m_scene.get(), 1, QPoint(0, 200));
    const QList<CabinetControl*> f = placeFree(m_scene.get(), 1, QPoint(0, 400));
    GroupControl* groupG = makeGroup(m_scene.get(), g);
    GroupControl* groupH = makeGroup(m_scene.get(), h);
    QMap<QString, QGraphicsItem*> named{{"g0", g.at(0)}, {"g1", g.at(1)}, {"h0", h.at(0)}, {"f", f.at(0)},
                                        {"line", lines(m_scene.get()).first()}};
    QList<QGraphicsItem*> items;
    for (const QString& name : selection)
        items << named.value(name);
    select(m_scene.get(), items);
    // Whether a group's handle shows is the rotation's business; set here.
    groupG->getRotationCenterControl()->setHandlesVisible(handleVisible);
    groupH->getRotationCenterControl()->setHandlesVisible(handleVisible);

    QSignalSpy shownSpy(m_scene.get(), &ScreenScene::signal_showGroupProperty);
    QSignalSpy multipleSpy(m_scene.get(), &ScreenScene::signal_showMultipleGroupProperty);
    QCOMPARE(m_scene->showSelectedGroupProperty(), result);
    // The -1 in the data stands for no signal at all; 0 and 1 both mean exactly one signal and
    // differ only in the flag it carries.
    QCOMPARE(multipleSpy.count(), multiple < 0 ? 0 : 1);
    if (multiple >= 0)
        QCOMPARE(multipleSpy.first().first().toBool(), multiple == 1);
    QCOMPARE(shownSpy.count(), shown ? 1 : 0);
    // `shown` is tested first because the selection is empty in the row "nothing", where first()
    // must not be called. With several groups the row does not settle which one is shown, so the
    // group is checked only when there is one.
    if (shown && selection.first().startsWith('g') && multiple == 0)
        QCOMPARE(shownSpy.first().first().value<GroupControl*>(), groupG);
}

void TestEditorGroups::doubleClickTakesAGroupedCabinetAlone()
{
    const QList<CabinetControl*> members = placeFree(m_scene.get(), 3, QPoint(0, 0));
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 1, QPoint(0, 200));
    makeGroup(m_scene.get(), members);

    // A single selected grouped cabinet stands for its group, unless it was
    // double-clicked.
    select(m_scene.get(), {members.at(1)});
    // One cabinet was selected, but the list holds all three members of its group.
    QCOMPARE(m_scene->getSelectedItemList().size(), 3);
    emit members.at(1)->cabinetDBClick(members.at(1));
    QCOMPARE(m_scene->getSelectedItemList(), QList<QGraphicsItem*>{members.at(1)});
    // The collection after the double click, as a mouse release would start it, does not bring the
    // group back: the list becomes empty instead of growing to the three members.
    m_scene->collectSelectedItems(false);
    QCOMPARE(m_scene->getSelectedItemList(), QList<QGraphicsItem*>());

    // An ungrouped cabinet's double click leaves the list alone.
    select(m_scene.get(), {free.at(0)});
    emit free.at(0)->cabinetDBClick(free.at(0));
    m_scene->collectSelectedItems(false);
    QCOMPARE(m_scene->getSelectedItemList(), QList<QGraphicsItem*>{free.at(0)});
}

void TestEditorGroups::undoRestoresEveryRecordAndLine_data()
{
    // A verb followed by the names of the cabinets to select; "move" has no names, since it works
    // on a marked group.
    QTest::addColumn<QString>("operation");
    QTest::newRow("group free cabinets") << "group f2 f3";
    // Takes one cabinet from each of the two groups and a free one, so a single step has to keep
    // the former state of both old groups.
    QTest::newRow("group across two groups") << "group w2 f0 f2";
    QTest::newRow("group a whole pair") << "group f0 f1";
    QTest::newRow("ungroup") << "ungroup w0";
    QTest::newRow("ungroup two groups") << "ungroup w1 f1";
    QTest::newRow("add to a group") << "add f2 f3";
    QTest::newRow("move a group") << "move";
    // w1 is the middle of the wired chain, so its connection lines are affected along with its
    // group.
    QTest::newRow("delete a grouped cabinet") << "delete w1";
    QTest::newRow("delete a whole group") << "delete f0 f1";
}

void TestEditorGroups::undoRestoresEveryRecordAndLine()
{
    QFETCH(QString, operation);

    // G = a wired chain w0 w1 w2 (two lines), H = f0 f1 with a changed
    // colour, f2 and f3 free.
    const DeviceBaseInfo d = device();
    const QList<CabinetControl*> wired = placeFree(m_scene.get(), 3, QPoint(0, 0), &d, 1);
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 4, QPoint(0, 300));
    GroupControl* g = makeGroup(m_scene.get(), wired);
    GroupControl* h = makeGroup(m_scene.get(), free.mid(0, 2));
    h->setGroupSelected(true);
    // A colour other than the base one, so that an undo that merely put back the default would
    // show up as a difference.
    m_scene->setSelectedGroupColor(QColor(250, 200, 0));
    h->setGroupSelected(false);
    QCOMPARE(lines(m_scene.get()).size(), 2);
    recordHandlePositions(m_scene.get());

    QMap<QString, QGraphicsItem*> named{{"w0", wired.at(0)}, {"w1", wired.at(1)}, {"w2", wired.at(2)},
                                        {"f0", free.at(0)},  {"f1", free.at(1)},  {"f2", free.at(2)},
                                        {"f3", free.at(3)}};
    // The first word is the verb, the rest are names: "group w2 f0 f2" selects w2, f0 and f2 and
    // then groups them.
    QStringList words = operation.split(' ');
    const QString verb = words.takeFirst();
    QList<QGraphicsItem*> items;
    for (const QString& word : words)
        items << named.value(word);
    select(m_scene.get(), items, true);

    QUndoStack* stack = m_scene->getUndoStack();
    const int steps = stack->count();
    const Snapshot before = snapshot(m_scene.get());
    if (verb == QLatin1String("group")) {
        m_scene->cabinetSetGroupAction();
    } else if (verb == QLatin1String("ungroup")) {
        m_scene->cabinetUnGroupAction();
    } else if (verb == QLatin1String("add")) {
        addSelectionTo(m_scene.get(), g->getGroupName());
    } else if (verb == QLatin1String("delete")) {
        m_scene->deleteSomethings();
        // The deleted cabinets left their groups; the last one dissolved its group.
        if (items.contains(wired.at(1))) {
            const QList<QGraphicsItem*> left = g->getItems();
            QCOMPARE(QSet<QGraphicsItem*>(left.cbegin(), left.cend()),
                     (QSet<QGraphicsItem*>{wired.at(0), wired.at(2)}));
            // The set above would hide a member listed twice, so the length of the list is checked
            // as well.
            QCOMPARE(left.size(), 2);
        } else {
            QVERIFY(!m_scene->getGroups().contains(h));
        }
    } else {
        g->setGroupSelected(true);
        // The 0 leaves X as it is, so the group only moves down to y = 800.
        m_scene->setSelectedGroupPos(0, 800);
    }
    // Each operation must be a single step, even one that changes several groups and lines, so
    // that one undo takes all of it back.
    QCOMPARE(stack->count(), steps + 1);
    const Snapshot after = snapshot(m_scene.get());
    // Guards against an operation that did nothing, for which the undo comparisons below would
    // pass without proving anything.
    QVERIFY(!difference(before, after).isEmpty());

    stack->undo();
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    stack->redo();
    QCOMPARE(difference(after, snapshot(m_scene.get())), QString());
    // The second undo shows that the redo left the step in a state from which it can be taken back
    // once more.
    stack->undo();
    QCOMPARE(difference(before, snapshot(m_scene.get())), QString());
    // Both groups are back (an undone ungrouping lists its group last).
    const QList<GroupControl*> groups = m_scene->getGroups();
    // The pointers from the start are compared, so the groups must be the same objects and not new
    // ones with equal values.
    QCOMPARE(QSet<GroupControl*>(groups.cbegin(), groups.cend()), (QSet<GroupControl*>{g, h}));
    QCOMPARE(groups.size(), 2);
}

void TestEditorGroups::teardownFreesEveryGroupAndCabinetOnce()
{
    // Counts how often each watched object was destroyed. It is declared before the scene and so
    // outlives it, which the lambdas writing to it rely on.
    QHash<QObject*, int> freed;
    const auto watch = [this, &freed](QObject* object) {
        connect(object, &QObject::destroyed, this, [&freed](QObject* gone) { ++freed[gone]; });
        // Entered with 0, so an object that is never freed shows up as a wrong count instead of
        // being absent from the table.
        freed.insert(object, 0);
    };
    auto scene = makeScene(2);
    const QList<CabinetControl*> c = placeFree(scene.get(), 8, QPoint(0, 0));
    for (CabinetControl* cabinet : c)
        watch(cabinet);
    QList<GroupControl*> groups;
    // Four pairs: c0 c1, c2 c3, c4 c5 and c6 c7.
    for (int i = 0; i < 8; i += 2)
        groups << makeGroup(scene.get(), {c.at(i), c.at(i + 1)});
    // Held by a done ungrouping.
    select(scene.get(), {c.at(0)});
    scene->cabinetUnGroupAction();
    // The pair c6 c7 regrouped (its old group held by that step), then
    // undone: the new group is held by the undone step.
    select(scene.get(), {c.at(6), c.at(7)});
    scene->cabinetSetGroupAction();
    // The new group must be fetched before the undo, because afterwards c6 belongs to its old
    // group again.
    groups << scene->getGroupOfItem(c.at(6));
    scene->getUndoStack()->undo();
    for (GroupControl* group : qAsConst(groups)) {
        QVERIFY(group);
        watch(group);
    }
    // Four pairs were formed and one was ungrouped, which leaves three. The old group of c6 and c7
    // is back, and the one that replaced it is out of the scene.
    QCOMPARE(scene->getGroups().size(), 3);

    // Takes the undo stack down along with the scene, so groups in the scene and groups held by
    // done or undone steps all have to be freed here.
    scene.reset();
    // A count of 0 would be a leak and 2 a double deletion.
    for (auto it = freed.cbegin(); it != freed.cend(); ++it)
        QCOMPARE(it.value(), 1);
    // Eight cabinets and five groups, namely the four pairs and the regrouped one.
    QCOMPARE(freed.size(), 13);
}

void TestEditorGroups::droppedGroupingFreesItsGroup()
{
    const QList<CabinetControl*> cabinets = placeFree(m_scene.get(), 3, QPoint(0, 0));
    QPointer<GroupControl> group = makeGroup(m_scene.get(), cabinets.mid(0, 2));
    m_scene->getUndoStack()->undo();
    // As long as the step can be redone, it has to keep its group alive.
    QVERIFY(group);
    // A new step drops the undone grouping, and with it its group.
    makeGroup(m_scene.get(), cabinets.mid(1, 2));
    // Pushing a step makes QUndoStack delete the undone ones, and the deleted step frees the group
    // it held.
    QVERIFY(!group);
    QCOMPARE(m_scene->getGroups().size(), 1);
    QCOMPARE(memberSet(m_scene->getGroups().first()), setOf(cabinets.mid(1, 2)));
    // Only the dropped step had grouped this cabinet, so nothing can put it into a group any more.
    QVERIFY(!cabinets.at(0)->isInGroup());
}

void TestEditorGroups::joiningATurnedGroupKeepsItsAngle()
{
    const QList<CabinetControl*> members =
        placeLoadedGroup(m_scene.get(), 2, QPoint(1000, 1000), 61, QStringLiteral("Thirty"), 0xFF224466u, 30.0);
    // Stands directly at the right end of the loaded pair, which covers x from 1000 to 1200.
    const QList<CabinetControl*> free = placeFree(m_scene.get(), 1, QPoint(1200, 1000));
    GroupControl* g = m_scene->getGroupOfItem(members.at(0));
    QVERIFY(g);
    select(m_scene.get(), {free.at(0)});
    addSelectionTo(m_scene.get(), g->getGroupName());

    QCOMPARE(g->getItemCount(), 3);
    QCOMPARE(g->getGroupAngle(), 30.0);
    // The angle kept as a value and the rotation of the graphics item have to agree, since the
    // mapping below uses the latter.
    QCOMPARE(g->rotation(), 30.0);
    // The turned frame holds every cabinet's turned outline.
    const QPolygonF frame = g->mapToScene(g->getGroupRect().adjusted(-0.5, -0.5, 0.5, 0.5));
    // The frame was widened by half a unit on each side, so that corners lying exactly on its edge
    // are not lost to rounding when both shapes are mapped to the scene.
    for (CabinetControl* cabinet : members + free) {
        QCOMPARE(cabinet->getCabinetInfo()->getGroupAngle(), 30.0);
        // Mapping the cabinet's own rectangle includes the cabinet's rotation, so the corners are
        // those of the turned outline and not of an upright bounding box.
        const QPolygonF outline = cabinet->mapToScene(QRectF(0, 0, cabinet->getWidth(), cabinet->getHeight()));
        for (const QPointF& corner : outline)
            QVERIFY2(frame.containsPoint(corner, Qt::OddEvenFill),
                     qPrintable(QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y())));
    }
}

// Provides main() with an application object, which the scenes, menus and dialogs need. The moc
// file is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestEditorGroups)
#include "tst_editor_groups.moc"
