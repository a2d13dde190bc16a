// The zone view: zone and seam line items (thickness, label, colours from
// the zone's targets and adjust seams, presses and their groups, select
// modes), the view's zoom, fit and rubber band, the arrow-key walk over the
// seams, and the equality of the test pattern's target marks.

#include "AdjustRectZone.h"
#include "RectZoneViewScene.h"
#include "SeamGraphicsView.h"
#include "SeamPixelItem.h"
#include "SeamRectZoneItem.h"
#include "SeamRectZoneLineItem.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamTargetMark.h"
#include "fixtures/SeamFixtures.h"

#include "ModalSeam.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

// One zone of a test layout, a whole cabinet at its screen position.
struct ZoneBox
{
    // The name becomes the zone's number, which item() searches for and targets() prints. It need
    // not be unique: splitItemsAndRemoval() gives two boxes the same one.
    QString name;
    int x, y, w, h;
};
// Lets QList<ZoneBox> serve as a test data column in keyboardWalk_data(). The macro has to stand
// at global scope, which is why ZoneBox lies outside the unnamed namespace below.
Q_DECLARE_METATYPE(ZoneBox)

namespace {

// Zones laid out on a screen, their view and the model's zone objects.
struct Layout
{
    using Box = ZoneBox;

    // Builds the zones first and hands them to the view in one call, as raw pointers; zones keeps
    // the ownership. An empty box list is valid and gives a scene without items.
    explicit Layout(const QList<Box>& boxes)
        : view(QStringLiteral("{screen}"))
    {
        QList<AdjustRectZone*> list;
        for (const Box& box : boxes) {
            // The fixture takes size before position, the reverse of the field order in ZoneBox.
            // The zone then starts at 0, 0 inside its cabinet and spans the full size, so the
            // position comes from the cabinet alone.
            auto cabinet = SeamFixtures::cabinet(box.w, box.h, box.x, box.y);
            zones.push_back(std::make_unique<AdjustRectZone>(cabinet.get(), 0, 0, box.w, box.h, box.name));
            list << zones.back().get();
        }
        view.slot_addCabinetItem(nullptr, list);
        // The order is up, down, left, right. key() depends on this binding, since it sends these
        // same key codes.
        view.setDirectionKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
    }

    RectZoneViewScene* scene() const { return view.scene(); }
    // Gives the first item with that number, or null when there is none. With duplicate numbers
    // the caller can't tell which of them it gets.
    SeamRectZoneItem* item(const QString& name) const
    {
        for (SeamRectZoneItem* i : scene()->zoneItems()) {
            if (i->getRectNum() == name)
                return i;
        }
        return nullptr;
    }
    // Calls the view's key handler directly, so the tests that use it need neither a shown window
    // nor keyboard focus.
    void key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        view.handleKeyPress(&event);
    }
    // The sides drawn as targets, "A.top B.bottom", in name order, and the
    // zone targets behind them must agree.
    QString targets() const
    {
        QStringList out;
        QList<SeamRectZoneItem*> items = scene()->zoneItems();
        // The result is compared as one string, so the order must not depend on how the scene
        // lists its items. The comparison is by text, not by numeric value.
        std::sort(items.begin(), items.end(),
                  [](SeamRectZoneItem* a, SeamRectZoneItem* b) { return a->getRectNum() < b->getRectNum(); });
        for (SeamRectZoneItem* i : items) {
            // This table fixes the order of sides within a zone, as in "1.left 1.right 1.top
            // 1.bottom". Corners are not part of it, so tests that care about corners look at the
            // zone's target list or at the line itself.
            const struct
            {
                const char* side;
                Seam::SeamType type;
            } sides[] = {{"left", Seam::LeftBorder},
                         {"right", Seam::RightBorder},
                         {"top", Seam::TopBorder},
                         {"bottom", Seam::BottomBorder}};
            for (const auto& s : sides) {
                bool target = false;
                for (const SeamAdjustDataInLine* t : i->getAdjustRectZone()->getTargetSeamList())
                    target = target || t->Type == s.type;
                // A mismatch comes back as text instead of the target list. The caller's QCOMPARE
                // then fails and its message names the zone and side.
                if (i->line(s.type)->isSelectedColor() != target)
                    return QStringLiteral("colour and target differ at %1.%2").arg(i->getRectNum(), s.side);
                if (target)
                    out << i->getRectNum() + QLatin1Char('.') + QLatin1String(s.side);
            }
        }
        return out.join(QLatin1Char(' '));
    }
    // Describes the walk's position as "item/group", for example "B/top", or "-/none" when there
    // is no current item.
    QString current() const
    {
        // The index is the numeric value of currentGroup, so the order must follow the scene's
        // enum: 0 none, 1 left, 2 right, 3 bottom, 4 top. The qBound below keeps an unexpected
        // value from reading past the table.
        static const char* const groups[] = {"none", "left", "right", "bottom", "top"};
        const SeamRectZoneItem* c = scene()->m_pCurSeamRectZoneItem;
        return (c ? c->getRectNum() : QStringLiteral("-")) + QLatin1Char('/')
            + QLatin1String(groups[qBound(0, scene()->currentGroup, 4)]);
    }

    // Declared before the view on purpose: members are destroyed in reverse order, so the view
    // goes first and the zones its items refer to outlive it.
    std::vector<std::unique_ptr<AdjustRectZone>> zones;
    SeamRectZoneViewWidget view;
};

// Sends a mouse event straight to the scene in scene coordinates, so no view, zoom or scroll
// position takes part. The default type is a press; releases and double clicks pass their own
// type.
void press(QGraphicsScene* scene, QPointF at, Qt::MouseButton button, QEvent::Type type = QEvent::GraphicsSceneMousePress)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(button);
    // buttons() is the state after the event. On a release nothing is held any more, while a press
    // or double click reports its own button as down.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestSeamView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the
    // test of the same name, which then runs once per row.
    void itemTypes();
    void thicknessAndLabel_data();
    void thicknessAndLabel();
    void linesFromZone_data();
    void linesFromZone();
    void leftPressTargetsTheGroup();
    void rightPressOnANonTarget();
    void doubleClickAsksOnlyWithData_data();
    void doubleClickAsksOnlyWithData();
    void selectModeReleasesTargets();
    void keyboardDeselectRestoresSelectable();
    void splitItemsAndRemoval();
    void zoomBounds();
    void fitRectangle_data();
    void fitRectangle();
    void wheelZoomsOnlyWithControl();
    void rubberBandReplacesTargets();
    void keyboardWalk_data();
    void keyboardWalk();
    void stepCandidates();
    void modifyValueToAllLines();
    void markEquality_data();
    void markEquality();
};

void TestSeamView::itemTypes()
{
    SeamRectZoneItem zone(40, 40, QStringLiteral("1"), false);
    // A null zone is accepted; the item still has its lines, and the checks below work without any
    // model object.
    zone.setAdjustRectZone(nullptr);
    SeamPixelItem pixel;
    // qgraphicsitem_cast decides by comparing type(), so zone, line and pixel items need three
    // different values. The values lie above QGraphicsItem::UserType, which is 65536, and so don't
    // clash with Qt's own items.
    QCOMPARE(zone.type(), 65589);
    QCOMPARE(zone.getLeftLine()->type(), 65587);
    QCOMPARE(pixel.type(), 65588);
    QGraphicsItem* asZone = &zone;
    QGraphicsItem* asLine = zone.getTopRightLine();
    // Wrong casts must give null, not a pointer of the wrong class. The casts below cover zone to
    // line, line to zone, zone to zone and zone to pixel.
    QCOMPARE(qgraphicsitem_cast<SeamRectZoneLineItem*>(asZone), nullptr);
    QCOMPARE(qgraphicsitem_cast<SeamRectZoneItem*>(asLine), nullptr);
    QCOMPARE(qgraphicsitem_cast<SeamRectZoneItem*>(asZone), &zone);
    QCOMPARE(qgraphicsitem_cast<SeamPixelItem*>(asZone), nullptr);
    QCOMPARE(zone.getTopRightLine()->getSeamType(), Seam::RightTopPos);
    QCOMPARE(zone.objectName(), QStringLiteral("SeamRectZoneItem"));
    QVERIFY(zone.getLeftLine()->flags() & QGraphicsItem::ItemIsSelectable);
}

// The right line follows from the thickness t: x = width - t, y = t, height = height - 2t. For
// 120x40 with t = 5 that is 115, 5, 5, 30; the corners fill the t pixels left free at both ends.
void TestSeamView::thicknessAndLabel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("labelSize");
    QTest::addColumn<QRectF>("rightLine");
    QTest::newRow("split 120x40") << 120 << 40 << true << 5 << 11 << QRectF(115, 5, 5, 30);
    // Same size as the row above but not split: the lines are 3 thick instead of 5, while the
    // label keeps its size.
    QTest::newRow("whole 120x40") << 120 << 40 << false << 3 << 11 << QRectF(117, 3, 3, 34);
    // A zone this small gets thickness 0 and no label. The right line still exists, as an empty
    // strip at x = 10.
    QTest::newRow("10x10 has no lines") << 10 << 10 << false << 0 << 0 << QRectF(10, 0, 0, 10);
    // This row and the next sit on either side of a step. One pixel less on the shorter side takes
    // the thickness from 2 to 1 and the label from 6 to 0, which means no label.
    QTest::newRow("shorter side 24") << 60 << 24 << false << 2 << 6 << QRectF(58, 2, 2, 20);
    QTest::newRow("shorter side 23") << 60 << 23 << false << 1 << 0 << QRectF(59, 1, 1, 21);
}

void TestSeamView::thicknessAndLabel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, split);
    QFETCH(int, thickness);
    QFETCH(int, labelSize);
    QFETCH(QRectF, rightLine);
    SeamRectZoneItem zone(width, height, QStringLiteral("7"), split);
    zone.setAdjustRectZone(nullptr);
    QCOMPARE(zone.lineThickness(), thickness);
    QCOMPARE(zone.labelPixelSize(), labelSize);
    SeamRectZoneLineItem* right = zone.getRightLine();
    // pos() is relative to the zone item and boundingRect() to the line, so the position of one is
    // joined with the size of the other to get the line's place in the zone.
    QCOMPARE(QRectF(right->pos(), right->boundingRect().size()), rightLine);
    QCOMPARE(zone.boundingRect(), QRectF(0, 0, width, height));
}

void TestSeamView::linesFromZone_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("partial");
    // The top edge of a 40 wide zone runs from 0 to 37.
    QTest::newRow("whole edge") << 0 << 37 << false;
    QTest::newRow("from 5 to the end") << 5 << 37 << true;
    QTest::newRow("from 0 to short of the end") << 0 << 30 << true;
}

void TestSeamView::linesFromZone()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, partial);
    auto cabinet = SeamFixtures::cabinet(40, 40);
    AdjustRectZone zone(cabinet.get(), 0, 0, 40, 40, QStringLiteral("1"));
    // The data and the target are in the zone before the item receives it, because the line states
    // checked below are what the item reads from that zone.
    zone.appendAdjustSeams({new SeamAdjustDataInLine(Seam::TopBorder, start, end, 1.1f),
                            new SeamAdjustDataInLine(Seam::RightTopPos, 0, 0, 0.9f)});
    zone.setSeamTarget(Seam::LeftBorder);
    SeamRectZoneItem item(40, 40, QStringLiteral("1"), false);
    item.setAdjustRectZone(&zone);
    QCOMPARE(item.getTopLine()->isAdjusted(), true);
    QCOMPARE(item.getTopLine()->isPartAdjusted(), partial);
    // The value passed through a float, and 1.1f widened to double is about 1.10000002. Comparing
    // with the double literal 1.1 would fail, as the gap is far above QCOMPARE's tolerance.
    QCOMPARE(item.getTopLine()->getAdjustValue(), double(1.1f));
    QCOMPARE(item.getTopLine()->stateColor(), QColor(86, 208, 103));
    // A corner always counts as whole.
    QCOMPARE(item.getTopRightLine()->isPartAdjusted(), false);
    QCOMPARE(item.getTopRightLine()->isAdjusted(), true);
    // Target and no data: blue; target and data: dark green.
    QCOMPARE(item.getLeftLine()->stateColor(), QColor(109, 159, 228));
    // Marks the line itself without touching the zone. The corner already has data from above, so
    // this gives the combination of target and data.
    item.getTopRightLine()->setSelectedColor(true);
    QCOMPARE(item.getTopRightLine()->stateColor(), QColor(41, 141, 93));
    QCOMPARE(item.getBottomLine()->stateColor(), QColor(197, 197, 197));

    // The drawn line: one colour, or blue-free grey ends around the state colour.
    QGraphicsScene scene;
    // The scene takes ownership of an added item, but this one lives on the stack. It has to be
    // removed again below, or the scene's destructor would delete it.
    scene.addItem(&item);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
    painter.end();
    scene.removeItem(&item);
    // Top line: x 3..36, y 0..2; its thirds are about 11 wide.
    QCOMPARE(QColor(image.pixel(20, 1)), QColor(86, 208, 103));
    // x = 5 lies in the first third, x = 20 above in the middle one. The row with data from 0 to
    // 30 is grey at x = 5 too, although the data covers that point: the drawing tells that an edge
    // is partial, not where its data lies.
    QCOMPARE(QColor(image.pixel(5, 1)), partial ? QColor(197, 197, 197) : QColor(86, 208, 103));
}

// Pressing one line makes its whole group a target: for the top-right corner that is the top side
// with both of its corners. The signals count the press once at the line and once at the view.
void TestSeamView::leftPressTargetsTheGroup()
{
    Layout layout({{QStringLiteral("1"), 0, 0, 120, 120}});
    SeamRectZoneItem* item = layout.item(QStringLiteral("1"));
    SeamRectZoneLineItem* corner = item->getTopRightLine();
    QSignalSpy leftPress(corner, &SeamRectZoneLineItem::signal_leftBtnPress);
    QSignalSpy value(&layout.view, &SeamRectZoneViewWidget::signal_adjustValue);
    QSignalSpy dash(&layout.view, &SeamRectZoneViewWidget::signal_dashLine);
    // The offset of 2, 2 puts the press inside the corner and not on its border with a
    // neighbouring line.
    press(layout.scene(), corner->scenePos() + QPointF(2, 2), Qt::LeftButton);
    QCOMPARE(leftPress.count(), 1);
    QCOMPARE(leftPress.first().first().value<Seam::SeamType>(), Seam::RightTopPos);
    QCOMPARE(value.count(), 1);
    QCOMPARE(dash.count(), 1);
    QCOMPARE(layout.targets(), QStringLiteral("1.top"));
    QStringList zoneTargets;
    // targets() shows sides only, so the zone's list is read here to see the two corners as well.
    // The comparison also fixes their order, side first.
    for (const SeamAdjustDataInLine* t : item->getAdjustRectZone()->getTargetSeamList())
        zoneTargets << t->typeName();
    QCOMPARE(zoneTargets, (QStringList{"TopBorder", "LeftTopPos", "RightTopPos"}));
    // The pressed line took its flag away and stays unselected; the other two are selected.
    QVERIFY(!corner->isSelected());
    QVERIFY(item->getTopLine()->isSelected());
    QVERIFY(item->getTopLeftLine()->isSelected());
    for (Seam::SeamType t : {Seam::TopBorder, Seam::LeftTopPos, Seam::RightTopPos})
        QVERIFY(item->line(t)->isSelectedColor());
}

void TestSeamView::rightPressOnANonTarget()
{
    Layout layout({{QStringLiteral("1"), 0, 0, 120, 120}});
    SeamRectZoneItem* item = layout.item(QStringLiteral("1"));
    // The target is set in the zone and on the line separately, since neither call here does both.
    // targets() reports an error if the two disagree.
    item->getAdjustRectZone()->setSeamTarget(Seam::LeftBorder);
    item->getLeftLine()->setSelectedColor(true);
    SeamRectZoneLineItem* bottom = item->getBottomLine();
    QSignalSpy right(bottom, &SeamRectZoneLineItem::signal_rightBtnPress);
    press(layout.scene(), bottom->scenePos() + QPointF(20, 2), Qt::RightButton);
    // A right press alone emits nothing; the signal comes with the release.
    QCOMPARE(right.count(), 0);
    press(layout.scene(), bottom->scenePos() + QPointF(20, 2), Qt::RightButton, QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(right.count(), 1);
    QVERIFY(!bottom->isSelectedColor());
    QCOMPARE(layout.targets(), QStringLiteral("1.left"));
    // The right click on the untargeted bottom line neither adds a target nor takes the left one
    // away.
    QCOMPARE(item->getAdjustRectZone()->getTargetSeamList().size(), 1);

    // A right press on a target releases its group from the zone.
    press(layout.scene(), item->getTopLine()->scenePos() + QPointF(20, 2), Qt::LeftButton);
    // The release ends the press properly. An item that accepted a press grabs the mouse until
    // then, and the scene would send the following right press to it instead of to the line under
    // the pointer.
    press(layout.scene(), item->getTopLine()->scenePos() + QPointF(20, 2), Qt::LeftButton,
          QEvent::GraphicsSceneMouseRelease);
    // Four targets are the left side from before plus the top side and its two corners.
    QCOMPARE(item->getAdjustRectZone()->getTargetSeamList().size(), 4);
    QCOMPARE(layout.targets(), QStringLiteral("1.left 1.top"));
    // The click lands on a corner, yet the whole top group goes, just as a left press on a corner
    // takes the whole group. The left side stays, although it meets the same corner.
    press(layout.scene(), item->getTopLeftLine()->scenePos() + QPointF(2, 2), Qt::RightButton);
    press(layout.scene(), item->getTopLeftLine()->scenePos() + QPointF(2, 2), Qt::RightButton,
          QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(layout.targets(), QStringLiteral("1.left"));
}

// A double click asks before it applies a line's value, and only for a line that has data. Only
// the answer 1 applies it; 0 and 255 both leave the lines as they are.
void TestSeamView::doubleClickAsksOnlyWithData_data()
{
    QTest::addColumn<bool>("adjusted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("applied");
    QTest::newRow("no data: no question") << false << 1 << 0 << 0;
    QTest::newRow("yes") << true << 1 << 1 << 1;
    QTest::newRow("no") << true << 0 << 1 << 0;
    QTest::newRow("box closed counts as no") << true << 255 << 1 << 0;
}

void TestSeamView::doubleClickAsksOnlyWithData()
{
    QFETCH(bool, adjusted);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, applied);
    Layout layout({{QStringLiteral("1"), 0, 0, 120, 120}, {QStringLiteral("2"), 120, 0, 120, 120}});
    SeamRectZoneLineItem* line = layout.item(QStringLiteral("1"))->getRightLine();
    line->setAdjusted(adjusted, 1.05);
    int asked = 0;
    // Answers the dialog in place of a user, so the test does not block on it, and counts how
    // often it was asked.
    const auto previous = ModalSeam::setDialogAnswerer([&](QDialog*) {
        ++asked;
        return answer;
    });
    QSignalSpy modified(&layout.view, &SeamRectZoneViewWidget::signal_modifyValueToLine);
    press(layout.scene(), line->scenePos() + QPointF(2, 20), Qt::LeftButton, QEvent::GraphicsSceneMouseDoubleClick);
    // Restored before the first QCOMPARE, since a failing one returns at once. Otherwise the
    // answerer would stay installed with references to local variables that no longer exist.
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(asked, questions);
    QCOMPARE(modified.count(), applied);
    if (applied) {
        QCOMPARE(modified.first().first().toDouble(), 1.05);
        // Every seam of every zone became a target.
        QCOMPARE(layout.targets(), QStringLiteral("1.left 1.right 1.top 1.bottom 2.left 2.right 2.top 2.bottom"));
    }
}

void TestSeamView::selectModeReleasesTargets()
{
    Layout layout({{QStringLiteral("1"), 0, 0, 120, 120}, {QStringLiteral("2"), 120, 0, 120, 120}});
    // Applying a value makes the selectable lines targets. In the starting mode that covers all
    // sides, which gives the mode changes below something to release.
    layout.view.slot_modifyValueToLine(1.0);
    // Mode 1 is the column mode with left and right sides. Switching drops the targets that don't
    // fit the new mode and keeps the rest.
    layout.view.setSelectMode(1);
    QCOMPARE(layout.targets(), QStringLiteral("1.left 1.right 2.left 2.right"));
    layout.view.slot_modifyValueToLine(1.0);
    QCOMPARE(layout.targets(), QStringLiteral("1.left 1.right 2.left 2.right"));
    // Corners don't appear in targets(), so the zone lists are checked as well: in mode 1 no
    // corner may remain a target or become one.
    for (const auto& zone : layout.zones) {
        for (const SeamAdjustDataInLine* t : zone->getTargetSeamList())
            QVERIFY(t->Type == Seam::LeftBorder || t->Type == Seam::RightBorder);
    }
    QVERIFY(!layout.item("1")->getTopLeftLine()->isCanSelect());
    layout.view.setSelectMode(2);
    // Mode 2 takes top and bottom sides, so the left and right targets left over from mode 1 all
    // go and nothing remains.
    QCOMPARE(layout.targets(), QString());
    layout.view.slot_modifyValueToLine(1.0);
    QCOMPARE(layout.targets(), QStringLiteral("1.top 1.bottom 2.top 2.bottom"));
    QVERIFY(!layout.item("1")->getLeftLine()->isCanSelect());
    // Corners belong to the top and bottom groups, so they are selectable in mode 2 but not in
    // mode 1.
    QVERIFY(layout.item("1")->getTopLeftLine()->isCanSelect());
}

// Selecting a line takes its selectable flag away. Deselecting does not return it at once but
// leaves a mark, and the next paint gives the flag back without drawing; the paint after that
// draws normally.
void TestSeamView::keyboardDeselectRestoresSelectable()
{
    SeamRectZoneItem item(120, 120, QStringLiteral("1"), false);
    item.setAdjustRectZone(nullptr);
    SeamRectZoneLineItem* line = item.getLeftLine();
    line->setLineSelected(true);
    QVERIFY(line->isSelectedColor());
    QVERIFY(!(line->flags() & QGraphicsItem::ItemIsSelectable));
    line->setLineSelected(false);
    QVERIFY(!line->isSelectedColor());
    QVERIFY(line->isRestoreSelectable());
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The option and widget are null, so paint() has to work without reading either. It draws in
    // the line's own coordinates, where x = 5, y = 50 lies on the left line.
    line->paint(&painter, nullptr, nullptr);
    // The quiet paint gives the flag back and draws nothing.
    QVERIFY(line->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(QColor(image.pixel(5, 50)), QColor(Qt::black));
    line->paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(QColor(image.pixel(5, 50)), QColor(197, 197, 197));
}

void TestSeamView::splitItemsAndRemoval()
{
    Layout layout({{QStringLiteral("3-1"), 0, 0, 120, 40},
                   {QStringLiteral("31"), 120, 0, 120, 40},
                   {QStringLiteral("3-1"), 0, 40, 120, 40}});
    // The dash in the number marks a part of a split cabinet: "3-1" is one, "31" with the same
    // digits is not.
    QVERIFY(layout.item(QStringLiteral("3-1"))->isSplitPart());
    QVERIFY(!layout.item(QStringLiteral("31"))->isSplitPart());
    QCOMPARE(layout.item(QStringLiteral("31"))->pos(), QPointF(120, 0));
    // The first Down picks the top left zone, a "3-1". That makes the current item one of those
    // removed below, so the scene has to clear its pointer along with the item.
    layout.key(Qt::Key_Down);
    QVERIFY(layout.scene()->m_pCurSeamRectZoneItem);
    // Every item of that number goes, whatever zone object it holds.
    AdjustRectZone other(nullptr, 0, 0, 1, 1, QStringLiteral("3-1"));
    layout.view.slot_rectZoneRemoved(nullptr, &other);
    // Both "3-1" items are gone and "31" is left, although the zone passed in is a different
    // object with another size and no cabinet.
    QCOMPARE(layout.scene()->zoneItems().size(), 1);
    QCOMPARE(layout.scene()->m_pCurSeamRectZoneItem, nullptr);
    layout.view.slot_rectZoneRemovedAll(nullptr);
    QVERIFY(layout.scene()->items().isEmpty());
}

void TestSeamView::zoomBounds()
{
    SeamRectZoneViewWidget view(QStringLiteral("{s}"));
    QCOMPARE(view.currentScale(), 1.0);
    // The level starts at 1 and slot_ZoomIn lowers it by 2 a call, so 50 calls give 1 - 100 = -99.
    // One more reaches -101, where further calls have no effect.
    for (int i = 0; i < 50; ++i)
        view.slot_ZoomIn();
    QCOMPARE(view.zoomLevel(), -99.0);
    view.slot_ZoomIn();
    QCOMPARE(view.zoomLevel(), -101.0);
    view.slot_ZoomIn();
    QCOMPARE(view.zoomLevel(), -101.0);
    // The scale is 2 to the power of level / 50: for -101 that is 2^-2.02, about 0.2466.
    QVERIFY(qAbs(view.currentScale() - 0.2466) < 1e-4);
    view.slot_Scale();
    QCOMPARE(view.currentScale(), 1.0);
    // slot_Scale above also put the level back to 1, so 50 steps up end at exactly 1 + 100 = 101.
    // That is the upper bound, with a scale of 2^2.02, about 4.0558.
    for (int i = 0; i < 50; ++i)
        view.slot_ZoomOut();
    QCOMPARE(view.zoomLevel(), 101.0);
    view.slot_ZoomOut();
    QCOMPARE(view.zoomLevel(), 101.0);
    QVERIFY(qAbs(view.currentScale() - 4.0558) < 1e-3);
}

// The rectangle is the union of the zones with 200 added on each side, cut to the range 0 to
// 30000. No zones give an empty rectangle.
void TestSeamView::fitRectangle_data()
{
    QTest::addColumn<QList<QRect>>("zones");
    QTest::addColumn<QRectF>("fit");
    QTest::newRow("none") << QList<QRect>{} << QRectF(0, 0, 0, 0);
    // The union is 0 to 100 both ways; with the margin it would run from -200 to 300, and the part
    // below 0 is cut off.
    QTest::newRow("near the origin") << QList<QRect>{QRect(0, 0, 50, 50), QRect(50, 50, 50, 50)}
                                     << QRectF(0, 0, 300, 300);
    // Across, 29700 to 29900 becomes 29500 to 30100 and is cut to 30000, so the width is 500.
    // Down, 500 to 600 becomes 300 to 800 with nothing cut.
    QTest::newRow("cut at 30000") << QList<QRect>{QRect(29700, 500, 200, 100)} << QRectF(29500, 300, 500, 500);
}

void TestSeamView::fitRectangle()
{
    QFETCH(QList<QRect>, zones);
    QFETCH(QRectF, fit);
    QList<ZoneBox> boxes;
    int n = 0;
    for (const QRect& r : zones)
        boxes << ZoneBox{QString::number(++n), r.x(), r.y(), r.width(), r.height()};
    Layout layout(boxes);
    QCOMPARE(layout.view.zonesBoundingRect(), fit);
    // The size has to be set before slot_Adjust, because the fitting scale depends on how large
    // the view is.
    layout.view.resize(400, 300);
    layout.view.slot_Adjust();
    if (zones.isEmpty()) {
        QCOMPARE(layout.view.zoomLevel(), 1.0);
        // With nothing to fit, the level returns to 1 and its formula is applied: 2^(1/50), about
        // 1.014. This differs from slot_Scale, which sets the scale to 1.0.
        QVERIFY(qAbs(layout.view.currentScale() - std::pow(2.0, 1.0 / 50)) < 1e-9);
    } else {
        QVERIFY(layout.view.fitScale() >= 0.1);
        QVERIFY(qAbs(layout.view.currentScale() - layout.view.fitScale()) < 1e-9);
    }
}

// Both events carry the same turn of one notch toward the user, so the Control key is the only
// difference. With it the level falls by one step of 2, from 1 to -1.
void TestSeamView::wheelZoomsOnlyWithControl()
{
    SeamRectZoneViewWidget view(QStringLiteral("{s}"));
    view.resize(300, 200);
    QWidget* viewport = view.view()->viewport();
    const QPointF at(50, 50);
    QWheelEvent plain(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, as that is the widget that receives wheel events in a graphics view.
    QCoreApplication::sendEvent(viewport, &plain);
    QCOMPARE(view.zoomLevel(), 1.0);
    QWheelEvent towardUser(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &towardUser);
    QCOMPARE(view.zoomLevel(), -1.0);
}

void TestSeamView::rubberBandReplacesTargets()
{
    Layout layout({{QStringLiteral("1"), 0, 0, 120, 120}, {QStringLiteral("2"), 120, 0, 120, 120}});
    layout.view.setSelectMode(2);
    // An old target outside the band, set in the zone and on the line alike, to show that a new
    // band replaces earlier targets instead of adding to them.
    layout.item("2")->getAdjustRectZone()->setSeamTarget(Seam::TopBorder);
    layout.item("2")->getTopLine()->setSelectedColor(true);
    layout.view.resize(600, 400);
    layout.view.show();
    // The mouse positions come from the view's mapping, so the window has to be up at its final
    // size first. Scale and centre are set before mapFromScene for the same reason.
    QVERIFY(QTest::qWaitForWindowExposed(&layout.view));
    layout.view.slot_Scale();
    SeamGraphicsView* view = layout.view.view();
    view->centerOn(120, 60);
    QSignalSpy value(layout.scene(), &RectZoneViewScene::signal_adjustValue);
    // From empty space inside zone 1 across its top-left corner.
    const QPoint from = view->mapFromScene(QPointF(30, 30));
    const QPoint to = view->mapFromScene(QPointF(4, 4));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // A move changes no button itself but must report the left one as held, or the view would not
    // treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // Row mode: the corner brings the whole top group; no left line; zone 2's target went.
    QCOMPARE(layout.targets(), QStringLiteral("1.top"));
    QCOMPARE(value.count(), 1);
    // The scene's own selection serves just to collect the lines under the band; it is emptied
    // once they have become targets.
    QVERIFY(layout.scene()->selectedItems().isEmpty());
    // A press and release on empty space changes nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(60, 60)));
    QCOMPARE(layout.targets(), QStringLiteral("1.top"));
    QCOMPARE(value.count(), 1);
}

// Each entry of "after" holds the expected targets after one key, and behind an optional "@" the
// current item and group. mode is 0 for all sides, 1 for columns, 2 for rows; twoSides 1 lets
// touching sides of two zones act as one step.
void TestSeamView::keyboardWalk_data()
{
    QTest::addColumn<QList<ZoneBox>>("boxes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("twoSides");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("after");

    const QList<ZoneBox> stacked{{"A", 0, 0, 100, 50}, {"B", 0, 50, 100, 50}};
    // One pixel lies between A, ending at 50, and B, starting at 51. That is enough for the two
    // sides not to count as touching.
    const QList<ZoneBox> gap{{"A", 0, 0, 100, 50}, {"B", 0, 51, 100, 50}};
    const QList<int> down5{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    // The first key picks a start and does not move yet. The walk stops at the last side, so the
    // fifth press repeats B.bottom.
    QTest::newRow("one side, Down x5") << stacked << 0 << 0 << down5
                                       << QStringList{"A.top", "A.bottom", "B.top", "B.bottom", "B.bottom"};
    // A.bottom and B.top are taken in one step and the position moves on to B/top. The next Down
    // therefore goes to B.bottom and the end is reached one key earlier.
    QTest::newRow("two sides, Down x5")
        << stacked << 0 << 1 << down5
        << QStringList{"A.top", "A.bottom B.top @B/top", "B.bottom", "B.bottom", "B.bottom"};
    QTest::newRow("two sides over a gap") << gap << 0 << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                          << QStringList{"A.top", "A.bottom @A/bottom", "B.bottom @B/bottom"};
    // Up starts from the lowest zone's bottom side. On the shared seam the position is the side
    // further along the way, here A/bottom, where Down gave B/top.
    QTest::newRow("two sides, Up")
        << QList<ZoneBox>{{"A", 0, 0, 100, 50}, {"B", 0, 50, 100, 50}} << 0 << 1
        << QList<int>{Qt::Key_Up, Qt::Key_Up} << QStringList{"B.bottom", "A.bottom B.top @A/bottom"};
    // B covers x from 40 to 140 and shares 40 to 100 with A. A partial overlap along the seam is
    // enough to pair the sides.
    QTest::newRow("shifted sideways still touches")
        << QList<ZoneBox>{{"A", 0, 0, 100, 50}, {"B", 40, 50, 100, 50}} << 0 << 1
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << QStringList{"A.top", "A.bottom B.top"};
    QTest::newRow("one zone, Down x3") << QList<ZoneBox>{{"A", 0, 0, 100, 50}} << 0 << 0
                                       << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                       << QStringList{"A.top", "A.bottom", "A.bottom"};
    QTest::newRow("start: same y, the left one")
        << QList<ZoneBox>{{"R", 100, 0, 100, 50}, {"L", 0, 0, 100, 50}} << 0 << 0 << QList<int>{Qt::Key_Down}
        << QStringList{"L.top"};
    // Both zones lie at the same place, so position can't decide. X, the first one given to the
    // layout, is the start.
    QTest::newRow("start: identical, the later in list order")
        << QList<ZoneBox>{{"X", 0, 0, 100, 50}, {"Y", 0, 0, 100, 50}} << 0 << 0 << QList<int>{Qt::Key_Down}
        << QStringList{"X.top"};
    // Row mode has no left or right sides, so Left starts on a bottom side in the rightmost
    // column. Of B and C, both at x = 100, the upper one is taken, and C.top joins as the touching
    // side.
    QTest::newRow("row mode Left start, two sides")
        << QList<ZoneBox>{{"A", 0, 0, 100, 50}, {"B", 100, 0, 100, 50}, {"C", 100, 50, 100, 50}} << 2 << 1
        << QList<int>{Qt::Key_Left} << QStringList{"B.bottom C.top @C/top"};
    QTest::newRow("row mode Left start, one side")
        << QList<ZoneBox>{{"A", 0, 0, 100, 50}, {"B", 100, 0, 100, 50}, {"C", 100, 50, 100, 50}} << 2 << 0
        << QList<int>{Qt::Key_Left} << QStringList{"B.bottom @B/bottom"};
    // Column mode has no top or bottom sides. Up and Down pick the lowest or highest zone as the
    // start, and both begin on its left side.
    QTest::newRow("column mode Up and Down start")
        << QList<ZoneBox>{{"T", 0, 0, 100, 50}, {"M", 0, 50, 100, 50}} << 1 << 1 << QList<int>{Qt::Key_Up}
        << QStringList{"M.left @M/left"};
    QTest::newRow("column mode Down start")
        << QList<ZoneBox>{{"T", 0, 0, 100, 50}, {"M", 0, 50, 100, 50}} << 1 << 1 << QList<int>{Qt::Key_Down}
        << QStringList{"T.left @T/left"};
    // With no zone to step to, Down from a left side turns to the bottom side of the same zone.
    // The next row shows that column mode blocks this turn, and the left side stays.
    QTest::newRow("left side, Down with nothing below or left")
        << QList<ZoneBox>{{"Z", 0, 0, 100, 50}} << 0 << 1 << QList<int>{Qt::Key_Right, Qt::Key_Down}
        << QStringList{"Z.left", "Z.bottom @Z/bottom"};
    QTest::newRow("column mode keeps the left side")
        << QList<ZoneBox>{{"Z", 0, 0, 100, 50}} << 1 << 1 << QList<int>{Qt::Key_Right, Qt::Key_Down}
        << QStringList{"Z.left", "Z.left @Z/left"};
    QTest::newRow("two sides across a column seam")
        << QList<ZoneBox>{{"A", 0, 0, 100, 50}, {"B", 100, 0, 100, 50}} << 0 << 1
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << QStringList{"A.left", "A.right B.left @B/left", "B.right"};
    // A key in an empty scene must do no harm: no targets, no current item and group 0.
    QTest::newRow("empty scene") << QList<ZoneBox>{} << 0 << 1 << QList<int>{Qt::Key_Down} << QStringList{"@-/none"};
}

void TestSeamView::keyboardWalk()
{
    QFETCH(QList<ZoneBox>, boxes);
    QFETCH(int, mode);
    QFETCH(int, twoSides);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, after);
    Layout layout(boxes);
    layout.view.setSelectMode(mode);
    layout.view.setSelectTwoSides(twoSides);
    QSignalSpy cleared(&layout.view, &SeamRectZoneViewWidget::signal_clearSelectItems);
    for (int i = 0; i < keys.size(); ++i) {
        layout.key(keys.at(i));
        // "after" needs at least as many entries as there are keys, because at() does not accept
        // an index past the end.
        QString expected = after.at(i);
        // The text before "@" ends in a space that targets() does not produce, hence the trim. An
        // entry that begins with "@" expects no targets at all.
        QString targets = expected.section(QLatin1Char('@'), 0, 0).trimmed();
        QCOMPARE(layout.targets(), targets);
        if (expected.contains(QLatin1Char('@')))
            QCOMPARE(layout.current(), expected.section(QLatin1Char('@'), 1));
    }
    // The signal comes once per key, also when the walk can't go further or the scene is empty.
    QCOMPARE(cleared.count(), keys.size());
}

void TestSeamView::stepCandidates()
{
    // Row 0: U far left; row 1: P; row 2: W far left. Left from P reaches
    // the row above, never the row below.
    Layout layout({{"U", 0, 0, 100, 50}, {"P", 300, 50, 100, 50}, {"W", 0, 100, 100, 50}});
    RectZoneViewScene* scene = layout.scene();
    scene->m_pCurSeamRectZoneItem = layout.item("P");
    scene->currentGroup = RectZoneViewScene::LeftSelected;
    int previous = -1;
    // The step returns the item it left and writes the group it left to "previous". The new
    // current item starts with group 0, so the caller still has to choose a side on it.
    QCOMPARE(scene->moveCurrentLeft(previous), layout.item("P"));
    QCOMPARE(previous, int(RectZoneViewScene::LeftSelected));
    QCOMPARE(scene->m_pCurSeamRectZoneItem, layout.item("U"));
    QCOMPARE(scene->currentGroup, 0);

    // Two candidates at the same vertical distance: the nearer one horizontally.
    Layout pair({{"F", 0, 0, 100, 50}, {"N", 200, 0, 100, 50}, {"C", 400, 0, 100, 50}});
    // nearestLeftItem measures from the current item, so that has to be set first. From C at 400
    // the gap to N, which ends at 300, is 100; to F, which ends at 100, it is 300.
    pair.scene()->m_pCurSeamRectZoneItem = pair.item("C");
    QCOMPARE(pair.scene()->nearestLeftItem({pair.item("F"), pair.item("N")}), pair.item("N"));
    // The same candidates in reverse order, so that the result can't depend on which one comes
    // first.
    QCOMPARE(pair.scene()->nearestLeftItem({pair.item("N"), pair.item("F")}), pair.item("N"));
    QCOMPARE(pair.scene()->nearestLeftItem({}), nullptr);
}

void TestSeamView::modifyValueToAllLines()
{
    Layout layout({{"1", 0, 0, 120, 120}});
    layout.view.setAllLinesAdjustValue(1.2);
    // One side and one corner stand for the two kinds of line.
    for (Seam::SeamType t : {Seam::LeftBorder, Seam::RightBottomPos})
        QCOMPARE(layout.item("1")->line(t)->getAdjustValue(), 1.2);
    layout.view.slot_modifyValueToLine(1.2);
    // Eight targets are the four sides and the four corners of the single zone.
    QCOMPARE(layout.zones.front()->getTargetSeamList().size(), 8);
    // Takes the adjusted state off the lines. Releasing the targets is a separate step, done by
    // cancelLineTargets below, which clears both the zone's list and the line colours.
    layout.view.resetSelectedLines();
    QVERIFY(!layout.item("1")->getLeftLine()->isAdjusted());
    layout.view.cancelLineTargets();
    QVERIFY(layout.zones.front()->getTargetSeamList().isEmpty());
    QCOMPARE(layout.targets(), QString());
}

void TestSeamView::markEquality_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    // field: 0..3 a number, 4 a point coordinate, -1 the flag.
    QTest::newRow("flag only") << -1 << 0.0 << 1.0 << true;
    QTest::newRow("point 0 against 1e-13") << 4 << 0.0 << 1e-13 << true;
    // Numbers are compared relative to their size. Against 0 even 1e-13 is a difference, while
    // 1e-10 at 1000 is only one part in 1e13 and counts as equal.
    QTest::newRow("number 0 against 1e-13") << 0 << 0.0 << 1e-13 << false;
    QTest::newRow("number 1000 against 1000+1e-10") << 3 << 1000.0 << 1000.0 + 1e-10 << true;
    // Points go the other way, by absolute distance: 1e-13 from 0 is equal, but 1e-10 is too far
    // even at 1000.
    QTest::newRow("point 1000 against 1000+1e-10") << 4 << 1000.0 << 1000.0 + 1e-10 << false;
}

void TestSeamView::markEquality()
{
    QFETCH(int, field);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    SeamTargetMark m1;
    SeamTargetMark m2;
    if (field < 0) {
        m1.flag = a != 0;
        m2.flag = b != 0;
    } else if (field < 4) {
        // "field" is used as the index here, so the rows may use 0 to 3 for numbers and no more.
        m1.numbers[field] = a;
        m2.numbers[field] = b;
    } else {
        // x is the same in both marks and the other points keep their initial values, so this one
        // coordinate decides the result.
        m1.points[11] = QPointF(5, a);
        m2.points[11] = QPointF(5, b);
    }
    QCOMPARE(m1 == m2, equal);
    QVERIFY(m1 == m1);
    QVector<SeamTargetMark> list{m1};
    // contains() goes through the same operator, so list lookups follow these tolerances too.
    QCOMPARE(list.contains(m2), equal);
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSeamView)
#include "tst_seam_view.moc"
