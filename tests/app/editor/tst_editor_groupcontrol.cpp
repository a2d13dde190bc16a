// The group item: its geometry and what it writes into its cabinets'
// records, the selection count behind its rotation-centre handle, and its
// connections to members that come and go.
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "RotationCenterControl.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Three 100 x 50 cabinets side by side in a scene, not grouped.
struct Fixture
{
    Fixture()
    {
        for (int i = 0; i < 3; ++i) {
            // The cabinet copies the record.
            CabinetInfo info(100, 50);
            auto* cabinet = new CabinetControl(0, &info);
            cabinet->setPos(i * 100, 0);
            // The scene takes ownership and deletes the cabinets that are still in it when the
            // fixture ends, so the two lists below are plain references.
            scene.addItem(cabinet);
            cabinets << cabinet;
            items << cabinet;
        }
    }
    // Returns the cabinet's own copy, which is the one the group writes to.
    CabinetInfo* record(int i) const { return cabinets.at(i)->getCabinetInfo(); }

    // Tests declare the fixture before the group, so a group on the stack is destroyed first,
    // while its members still exist.
    QGraphicsScene scene;
    QList<CabinetControl*> cabinets;
    QList<QGraphicsItem*> items;
};

} // namespace

class TestGroupControl : public QObject
{
    Q_OBJECT

private slots:
    void emptyGroup();
    void rectangleAndRotatedCorner_data();
    void rectangleAndRotatedCorner();
    void settersReachTheRecords();
    void paintsFrameAroundTheRectangle();
    void selectionCountHidesTheHandle();
    void membersConnectOnceAndLeaveCleanly();
    void pressSelectsTheOtherMembersAndTheirLines();
    void destroyedGroupReleasesItsMembers();
};

void TestGroupControl::emptyGroup()
{
    GroupControl group({});
    // 65540 is QGraphicsItem::UserType (65536) plus 4. qgraphicsitem_cast compares this number, so
    // it has to differ from that of the other item classes.
    QCOMPARE(group.type(), 65540);
    QGraphicsItem* asItem = &group;
    QCOMPARE(qgraphicsitem_cast<GroupControl*>(asItem), &group);
    QVERIFY(!qgraphicsitem_cast<CabinetControl*>(asItem));
    // An empty rectangle at the origin, widened by the 4 pixel frame on each side. The centre (-1,
    // -1) on the next line is the mark for "not set".
    QCOMPARE(group.boundingRect(), QRectF(-4, -4, 8, 8));
    QCOMPARE(group.getGroupCenter(), QPointF(-1, -1));
    QCOMPARE(group.getGroupColor().rgb(), 0xFF00FFF6u);
    QCOMPARE(group.getBaseColor(), group.getGroupColor());
    QCOMPARE(group.zValue(), 0.3);
    QVERIFY(!(group.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(group.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(group.getRotationCenterControl());
    QVERIFY(group.getRotationCenterControl()->isGroupCenter());

    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the origin into the image, so that a frame drawn by mistake from -4 to 4 would land on
    // visible pixels.
    painter.translate(10, 10);
    group.paint(&painter, nullptr);
    painter.end();
    QImage empty(20, 20, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(image, empty);
}

void TestGroupControl::rectangleAndRotatedCorner_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("corner");
    // Rectangle (10, 20, 100, 50) about its centre (60, 45), clockwise.
    QTest::newRow("0") << 0.0 << QPointF(10, 20);
    // The corner lies at (-50, -25) from the centre. With y pointing down, a clockwise quarter
    // turn maps (x, y) to (-y, x), giving (25, -50) and so (85, -5).
    QTest::newRow("90") << 90.0 << QPointF(85, -5);
    QTest::newRow("180") << 180.0 << QPointF(110, 70);
    QTest::newRow("270") << 270.0 << QPointF(35, 95);
}

void TestGroupControl::rectangleAndRotatedCorner()
{
    QFETCH(double, angle);
    QFETCH(QPointF, corner);
    Fixture fixture;
    GroupControl group(fixture.items);
    // The angle is set before the rectangle, so that the update writes the turned corner into the
    // records. The group's own position and rectangle stay unturned.
    group.setGroupAngle(angle);
    group.updatePosition(QRectF(10, 20, 100, 50));
    QCOMPARE(group.getGroupCenter(), QPointF(60, 45));
    QCOMPARE(group.getGroupRect(), QRectF(10, 20, 100, 50));
    QCOMPARE(group.getGroupPos(), QPointF(10, 20));
    QCOMPARE(group.boundingRect(), QRectF(6, 16, 108, 58));
    for (int i = 0; i < 3; ++i) {
        const CabinetInfo* info = fixture.record(i);
        // QCOMPARE compares doubles relative to their size, which is unreliable near zero; adding
        // 1 to both sides moves them away from it.
        QCOMPARE(info->getGroupPosX() + 1.0, corner.x() + 1.0);
        QCOMPARE(info->getGroupPosY() + 1.0, corner.y() + 1.0);
        QCOMPARE(info->getGroupWidth(), 100);
        QCOMPARE(info->getGroupHeight(), 50);
    }

    // A later rectangle keeps the centre; width and height are truncated.
    group.updatePosition(QRectF(0, 0, 30.9, 20.7));
    QCOMPARE(group.getGroupCenter(), QPointF(60, 45));
    QCOMPARE(fixture.record(0)->getGroupWidth(), 30);
    QCOMPARE(fixture.record(0)->getGroupHeight(), 20);

    // A centre set back to (-1, -1) counts as not set.
    group.setGroupCenter(-1, -1);
    // With the mark in place the centre is taken from the rectangle again: the middle of 40 x 20
    // is (20, 10).
    group.updatePosition(QRectF(0, 0, 40, 20));
    QCOMPARE(group.getGroupCenter(), QPointF(20, 10));
}

void TestGroupControl::settersReachTheRecords()
{
    Fixture fixture;
    GroupControl group(fixture.items);
    group.setGroupName("Stage left");
    // The alpha of 128 is kept by the group and its handle, while the records get 0xFF in its
    // place: 10, 20, 30 become 0A, 14, 1E.
    group.setGroupColor(QColor(10, 20, 30, 128));
    group.setGroupCenter(QPointF(150.5, 25.25));
    QCOMPARE(group.getGroupColor(), QColor(10, 20, 30, 128));
    QCOMPARE(group.getRotationCenterControl()->color(), QColor(10, 20, 30, 128));
    QCOMPARE(group.getRotationCenterControl()->pos(), QPointF(150.5, 25.25));
    for (int i = 0; i < 3; ++i) {
        const CabinetInfo* info = fixture.record(i);
        QCOMPARE(info->getGroupName(), QString("Stage left"));
        // The opaque RGB value.
        QCOMPARE(info->getGroupColor(), 0xFF0A141Eu);
        QCOMPARE(info->getGroupCenterX(), 150.5);
        QCOMPARE(info->getGroupCenterY(), 25.25);
    }
    group.moveGroupCenter(7, 8);
    QCOMPARE(fixture.record(2)->getGroupCenterX(), 7.0);
    QCOMPARE(fixture.record(2)->getGroupCenterY(), 8.0);
    // A cabinet that left is no longer written.
    group.removeItem(fixture.items.at(2));
    group.setGroupName("Other");
    QCOMPARE(fixture.record(2)->getGroupName(), QString("Stage left"));
    QCOMPARE(fixture.record(0)->getGroupName(), QString("Other"));
}

void TestGroupControl::paintsFrameAroundTheRectangle()
{
    Fixture fixture;
    GroupControl group(fixture.items);
    group.setGroupColor(QColor(255, 0, 0));
    // The rectangle spans x 10..50 and y 10..30, so with the frame of 4 the painted area reaches
    // from 6 to 54 and from 6 to 34, well inside the image.
    group.updatePosition(QRectF(10, 10, 40, 20));
    QImage image(70, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    group.paint(&painter, nullptr);
    painter.end();
    // Left bar x 6..9, a gap of 1, then the rectangle, which stays clear.
    const QColor bar = image.pixelColor(7, 20);
    QCOMPARE(bar.red(), 255);
    // The bar is translucent: clearly visible but not opaque.
    QVERIFY(bar.alpha() > 64);
    QVERIFY(bar.alpha() < 255);
    QCOMPARE(image.pixelColor(30, 20).alpha(), 0);
    QVERIFY(image.pixelColor(30, 7).alpha() > 64);  // top bar
    QVERIFY(image.pixelColor(52, 20).alpha() > 64); // right bar
    QVERIFY(image.pixelColor(30, 32).alpha() > 64); // bottom bar
}

void TestGroupControl::selectionCountHidesTheHandle()
{
    Fixture fixture;
    // Selected before the group exists, so no signal can reach the group and it must ask the
    // cabinet when it joins. The expected count asks the cabinet too, instead of assuming that the
    // selection took effect.
    fixture.cabinets.at(0)->setSelected(true);
    GroupControl group(fixture.items);
    // A member that is selected when it joins counts.
    QCOMPARE(group.getSelectedCount(), fixture.cabinets.at(0)->isSelected() ? 1 : 0);
    RotationCenterControl* handle = group.getRotationCenterControl();
    fixture.scene.addItem(handle);

    // Cabinets announce a selection before and after the change: each counts once.
    for (CabinetControl* cabinet : qAsConst(fixture.cabinets)) {
        // The signals are emitted by hand to imitate the double announcement. Six emissions for
        // three cabinets, one of them possibly counted before, must still give 3.
        emit cabinet->cabinetSelectedChanged(cabinet, true);
        emit cabinet->cabinetSelectedChanged(cabinet, true);
    }
    QCOMPARE(group.getSelectedCount(), 3);
    group.setGroupSelected(true);
    handle->setHandlesVisible(true);
    // A repeated "selected" must leave the handle alone; the first "deselected" below hides it and
    // ends the group selection, even though two members remain selected.
    emit fixture.cabinets.at(1)->cabinetSelectedChanged(fixture.cabinets.at(1), true);
    QVERIFY(handle->isVisible());
    QVERIFY(group.isGroupSelected());

    emit fixture.cabinets.at(1)->cabinetSelectedChanged(fixture.cabinets.at(1), false);
    emit fixture.cabinets.at(1)->cabinetSelectedChanged(fixture.cabinets.at(1), false);
    QCOMPARE(group.getSelectedCount(), 2);
    QVERIFY(!handle->isVisible());
    QVERIFY(!group.isGroupSelected());

    for (CabinetControl* cabinet : qAsConst(fixture.cabinets)) {
        emit cabinet->cabinetSelectedChanged(cabinet, false);
    }
    // Further deselections of cabinets that are already out must not push the count below zero.
    emit fixture.cabinets.at(0)->cabinetSelectedChanged(fixture.cabinets.at(0), false);
    QCOMPARE(group.getSelectedCount(), 0);
    // Adding the handle gave the scene ownership; removing it takes that back, so the scene does
    // not delete it with its other items.
    fixture.scene.removeItem(handle);
}

void TestGroupControl::membersConnectOnceAndLeaveCleanly()
{
    Fixture fixture;
    CabinetControl* first = fixture.cabinets.at(0);
    CabinetControl* last = fixture.cabinets.at(2);
    GroupControl group(fixture.items);
    QSignalSpy selects(&group, &GroupControl::signal_groupCabinetsSelect);
    for (CabinetControl* cabinet : qAsConst(fixture.cabinets)) {
        QVERIFY(cabinet->isInGroup());
    }

    // Ungrouped (every member let go) and regrouped, as undoing an ungroup
    // does; taking the same list twice changes nothing.
    for (QGraphicsItem* item : qAsConst(fixture.items)) {
        group.removeItem(item);
    }
    QCOMPARE(group.getItemCount(), 0);
    QVERIFY(!first->isInGroup());
    emit first->cabinetmousePress(first);
    QCOMPARE(selects.count(), 0);
    group.setCabinets(fixture.items);
    // If the second call connected the members again, the single press below would be reported
    // twice.
    group.setCabinets(fixture.items);
    QCOMPARE(group.getItems(), fixture.items);
    emit first->cabinetmousePress(first);
    QCOMPARE(selects.count(), 1);
    // The press selected the two others, each counted once.
    QCOMPARE(group.getSelectedCount(), 2);

    // A cabinet that left no longer drives the group and no longer counts.
    group.removeItem(last);
    QVERIFY(!last->isInGroup());
    QCOMPARE(group.getSelectedCount(), 1);
    // Cleared by hand, since the earlier press had selected this cabinet. The press that follows
    // would select the first cabinet if a connection were left, and that one must stay unselected.
    last->setSelected(false);
    emit last->cabinetmousePress(last);
    QCOMPARE(selects.count(), 1);
    QVERIFY(!fixture.cabinets.at(0)->isSelected());
    emit last->cabinetSelectedChanged(last, true);
    QCOMPARE(group.getSelectedCount(), 1);

    // Adding one cabinet connects it, once.
    group.addItem(last);
    group.addItem(last);
    QCOMPARE(group.getItemCount(), 3);
    QVERIFY(last->isInGroup());
    emit last->cabinetmousePress(last);
    QCOMPARE(selects.count(), 2);
    QCOMPARE(selects.last().first().value<GroupControl*>(), &group);

    // A new list lets go of the members it leaves out.
    group.setCabinets({first});
    QVERIFY(!last->isInGroup());
    QVERIFY(first->isInGroup());
    emit last->cabinetmousePress(last);
    QCOMPARE(selects.count(), 2);

    // A member deleted while in the group is dropped from it.
    group.addItem(fixture.items.at(1));
    // The item leaves the scene by itself, but the fixture's lists keep a dangling pointer at
    // index 1, which must not be used from here on. Setting the name afterwards walks the members
    // and would touch the deleted one if it were still listed.
    delete fixture.cabinets.at(1);
    QCOMPARE(group.getItems(), QList<QGraphicsItem*>{first});
    group.setGroupName("After");
    QCOMPARE(first->getCabinetInfo()->getGroupName(), QString("After"));
}

void TestGroupControl::pressSelectsTheOtherMembersAndTheirLines()
{
    Fixture fixture;
    auto* line = new LineControl(fixture.cabinets.at(0), fixture.cabinets.at(1));
    fixture.scene.addItem(line);
    GroupControl group(fixture.items);
    // Called directly with the cabinet that counts as pressed. It is skipped itself, the other two
    // get selected, and so does the line, whose ends are both among them.
    group.selectedChild(fixture.cabinets.at(2));
    QVERIFY(fixture.cabinets.at(0)->isSelected());
    QVERIFY(fixture.cabinets.at(1)->isSelected());
    QVERIFY(!fixture.cabinets.at(2)->isSelected());
    QVERIFY(line->isSelected());
}

void TestGroupControl::destroyedGroupReleasesItsMembers()
{
    Fixture fixture;
    // On the heap, so that the group can be destroyed while its cabinets live on in the scene.
    auto* group = new GroupControl(fixture.items);
    QVERIFY(fixture.cabinets.at(0)->isInGroup());
    delete group;
    for (CabinetControl* cabinet : qAsConst(fixture.cabinets))
        QVERIFY(!cabinet->isInGroup());
    // Nothing of the group is left connected.
    emit fixture.cabinets.at(1)->cabinetmousePress(fixture.cabinets.at(1));
    // A connection that survived would have reacted to the press by selecting this cabinet.
    QVERIFY(!fixture.cabinets.at(0)->isSelected());
}

// Graphics scenes and items need a full application object, unlike the grid builder's tests.
QTEST_MAIN(TestGroupControl)
#include "tst_editor_groupcontrol.moc"
