// The editor view of one screen: zoom steps and their limits, the centre
// marks' size at each zoom, the scale read-out, fitting, front and back view,
// the tool bar, modes, the mirrored wiring patterns of the back view, undo
// through the tool bar and the select-all delete path. Results are read from
// the scene's cabinet records, its items and the view's transform.
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "GraphicsView.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Records = std::vector<std::unique_ptr<CabinetInfo>>;

// Cabinets by top-left corner and size; the caller keeps the records.
Records makeRecords(const QList<QRect>& rects)
{
    // Ownership stays in the returned vector, while the scene is handed bare pointers to these
    // records. unique_ptr keeps every record at a fixed address even when the vector grows or is
    // moved out to the caller.
    Records out;
    for (const QRect& r : rects) {
        // The size goes in through the constructor and the corner through setters. The cast to
        // unsigned would turn a negative width or height into a huge one, so rectangles passed in
        // need positive sizes.
        auto record = std::make_unique<CabinetInfo>(unsigned(r.width()), unsigned(r.height()));
        record->setPositionX(r.x());
        record->setPositionY(r.y());
        out.push_back(std::move(record));
    }
    return out;
}

// Borrowed pointers in the order of the records. They stay valid only as long as the vector behind
// them, so pass a named Records variable and not a temporary.
QList<CabinetInfo*> pointers(const Records& records)
{
    QList<CabinetInfo*> out;
    for (const auto& r : records) {
        out.append(r.get());
    }
    return out;
}

// Finds a button by its place in the tool bar's layout. The result is null when the frame or its
// layout is absent, when the index is past the end, and when the item there holds no tool button,
// as with a stretch. Callers can therefore test the end of the bar with it.
QToolButton* toolButton(SceneView& view, int index)
{
    auto* bar = view.findChild<QFrame*>(QStringLiteral("ViewToolBarFrame"));
    if (bar == nullptr || bar->layout() == nullptr || bar->layout()->itemAt(index) == nullptr) {
        return nullptr;
    }
    return qobject_cast<QToolButton*>(bar->layout()->itemAt(index)->widget());
}

// Finds a button by object name, independent of its position. The offset button at position 13 has
// an empty object name, so the tests reach that one through toolButton() instead.
QToolButton* namedButton(SceneView& view, const char* name)
{
    return view.findChild<QToolButton*>(QLatin1String(name));
}

// The chain positions of a wired block, keyed by each cabinet's top-left corner.
QMap<QPair<int, int>, int> chainPositions(ScreenScene* scene)
{
    // Keying by corner makes two scenes comparable although they hold different records and may
    // list their cabinets in another order. Two cabinets on the same corner would collapse into
    // one entry, so the layout needs distinct corners.
    QMap<QPair<int, int>, int> out;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        // A cabinet that no line has reached reads 0xFFFF here, which the tests use as the sign of
        // an unwired block.
        out.insert(qMakePair(info->getPositionX(), info->getPositionY()), int(info->getUnConnectID()));
    }
    return out;
}

// Lines are told from the other scene items by their type() value. A block wired into one chain
// has one line fewer than it has cabinets, so the six cabinets of wiringBlock() give 5.
int lineCount(ScreenScene* scene)
{
    int lines = 0;
    for (QGraphicsItem* item : scene->items()) {
        lines += item->type() == LineControlType ? 1 : 0;
    }
    return lines;
}

// A 3 x 2 block of unwired cabinets, all selected, with a current port set:
// what a pattern button of the main window finds.
void prepareWiring(SceneView& view, const Records& records)
{
    // Loading comes first because the selection loop below walks the cabinets that are already in
    // the scene. The records must outlive the scene's use of them, which is why the caller passes
    // them in.
    ScreenScene* scene = view.getScreenScene();
    scene->loadCabinets(pointers(records));
    // Both the port and the selection are set up so that a later setConnectLineType() has what it
    // needs. A test that then sees no lines can put that down to the lock or the pattern under
    // test.
    StructCabinet port;
    port.portName = QStringLiteral("COM3");
    port.deviceIndex = 0;
    port.portIndex = 0;
    port.deviceType = 0x1101;
    scene->setCurrentPortInfo(port, true);
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        cabinet->setSelected(true);
    }
}

// Six touching 100 x 100 cabinets, row by row. Row 1, column 2 gives the corner (1200, 1100). With
// more columns than rows and more than one row, different patterns can be told apart by the order
// in which they visit the corners.
QList<QRect> wiringBlock()
{
    QList<QRect> out;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            out << QRect(1000 + col * 100, 1000 + row * 100, 100, 100);
        }
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, feeding each one that has a "_data" partner once per
// row. Every test builds its own SceneView, so the state that could leak from one to the next is
// the static EditorState, which init() and cleanup() reset.
class TestEditorView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomStopsAtItsLimits_data();
    void zoomStopsAtItsLimits();
    void scaleTextAndMirror_data();
    void scaleTextAndMirror();
    void fitToCabinets_data();
    void fitToCabinets();
    void zoomSizesTheMarksBeforeThePaint_data();
    void zoomSizesTheMarksBeforeThePaint();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void toolBarButtons();
    void operateButtonFollowsDeviceStates();
    void sceneModeSetsDragMode_data();
    void sceneModeSetsDragMode();
    void enableViewLocksEditing();
    void selectionIsRelayed();
    void selectionBatchReportsOnce();
    void backViewMirrorsPatterns_data();
    void backViewMirrorsPatterns();
    void undoRedoThroughToolBar();
    void selectAllThenDeleteClearsTheScreen();
    void sceneEmptyCountsCabinetsOnly();
};

// Runs before every test and before each data row. The view model is kept in EditorState as well
// as in the view, so a row that left it at back view would otherwise be visible to the next one.
void TestEditorView::init()
{
    EditorState::reset();
}

// Runs even when a check has failed. QVERIFY and QCOMPARE return from the test function at once,
// so a reset written at the end of a test would be skipped.
void TestEditorView::cleanup()
{
    EditorState::reset();
}

void TestEditorView::zoomStopsAtItsLimits_data()
{
    QTest::addColumn<bool>("zoomingIn");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("lastLevel");
    // Steps of 2 from level 1: in stops at 81 (above 80), out at -61 (below -60).
    QTest::newRow("in") << true << 40 << 81.0;
    QTest::newRow("out") << false << 31 << -61.0;
}

void TestEditorView::zoomStopsAtItsLimits()
{
    QFETCH(bool, zoomingIn);
    QFETCH(int, steps);
    QFETCH(double, lastLevel);
    SceneView view(1, QString(), 0);
    QToolButton* button = namedButton(view, zoomingIn ? "ZoominToolButton" : "ZoomoutToolButton");
    QToolButton* restore = namedButton(view, "RestoreToolButton");
    QVERIFY(button && restore);
    // A new view stands at level 1, the very level that restore leads to, so there is nothing to
    // restore yet.
    QVERIFY(!restore->isEnabled());

    // The limit is tested before a step and not after it, so the last step may overshoot. After 39
    // steps in, the level is 1 + 78 = 79, still under 80, and the 40th click is accepted and lands
    // on 81. Going out, 30 steps give -59 and the 31st lands on -61.
    for (int i = 0; i < steps; ++i) {
        QVERIFY2(button->isEnabled(), qPrintable(QString("step %1").arg(i + 1)));
        button->click();
        QVERIFY(restore->isEnabled());
    }
    QCOMPARE(view.getZoomLevel(), lastLevel);
    QVERIFY(!button->isEnabled());
    // The scale is e^(level / 50): level 81 gives about 5.05 and level -61 about 0.295. The view,
    // the matrix of the graphics view and the scene each report a scale, and all three have to
    // agree after a zoom.
    const double scale = std::exp(lastLevel / 50.0);
    QVERIFY(qFuzzyCompare(view.getZoomScale(), scale));
    QVERIFY(qFuzzyCompare(view.getGraphicsView()->transform().m11(), scale));
    QVERIFY(qFuzzyCompare(view.getScreenScene()->getViewScale(), scale));

    // One step more is refused also when it does not come from the button.
    QSignalSpy scaled(&view, SIGNAL(scaleChanged(double)));
    // click() does nothing on a disabled button, so the slots are called directly to reach the
    // limit check inside the view.
    if (zoomingIn) {
        view.slot_zoominToolButtonClicked();
    } else {
        view.slot_zoomoutToolButtonClicked();
    }
    QCOMPARE(view.getZoomLevel(), lastLevel);
    // A refused step must stay silent too; listeners of scaleChanged hear only of steps that were
    // taken.
    QCOMPARE(scaled.count(), 0);

    // Restoring from beyond the limit has to enable the stopped zoom button again and disable the
    // restore button, as at the start.
    view.slot_restoreToolButtonClicked();
    QCOMPARE(view.getZoomLevel(), 1.0);
    QVERIFY(button->isEnabled());
    QVERIFY(!restore->isEnabled());
}

void TestEditorView::scaleTextAndMirror_data()
{
    QTest::addColumn<int>("steps");     // zoom-in steps, negative for zoom-out steps
    QTest::addColumn<int>("viewModel");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << 0 << QString("100%");
    // One step adds 2 to level 1, and e^(3 / 50) = 1.0618 is cut to 106%. One step out gives level
    // -1 and e^(-1 / 50) = 0.9802, cut to 98%.
    QTest::newRow("one in") << 1 << 0 << QString("106%");   // e^0.06
    QTest::newRow("one out") << -1 << 0 << QString("98%");  // e^-0.02
    QTest::newRow("back at start") << 0 << 1 << QString::fromUtf8("背视图    100%");
    QTest::newRow("back one in") << 1 << 1 << QString::fromUtf8("背视图    106%");
    // Only the value 1 selects the back view. Any other number, here 7, is taken as front and is
    // stored in EditorState as 0.
    QTest::newRow("other model is front") << 1 << 7 << QString("106%");
}

void TestEditorView::scaleTextAndMirror()
{
    QFETCH(int, steps);
    QFETCH(int, viewModel);
    QFETCH(QString, text);
    SceneView view(1, QString(), 0);
    // Zooming comes before the change of view model, so the row also checks that switching sides
    // keeps the level already reached.
    for (int i = 0; i < std::abs(steps); ++i) {
        steps > 0 ? view.zoomIn(2) : view.zoomOut(2);
    }
    view.setViewModel(viewModel);
    QCOMPARE(view.getScaleText(), text);

    const bool back = viewModel == 1;
    const QTransform t = view.getGraphicsView()->transform();
    // The expected matrix is worked out from the level and not from the read-out. At the start the
    // text says 100% although the matrix of level 1 holds e^0.02 = 1.0202.
    const double scale = std::exp(view.getZoomLevel() / 50.0);
    // The back view flips the horizontal axis alone: m11 turns negative while m22 keeps its sign.
    // Code that reads the zoom from m11 must therefore expect a negative value in the back view.
    QVERIFY(qFuzzyCompare(t.m11(), back ? -scale : scale));
    QVERIFY(qFuzzyCompare(t.m22(), scale));
    QCOMPARE(view.isFrontView(), !back);
    QCOMPARE(view.getScreenScene()->isFrontView(), !back);
    QCOMPARE(EditorState::viewModel(), back ? 1 : 0);

    // Back to the front: unmirrored at the same level.
    view.setViewModel(0);
    QVERIFY(qFuzzyCompare(view.getGraphicsView()->transform().m11(), scale));
    QVERIFY(!view.getScaleText().contains(QString::fromUtf8("背视图")));

    // Restore draws with the matrix of level 1 but reads 100%.
    view.restoreView();
    QCOMPARE(view.getScaleText(), QString("100%"));
    QVERIFY(qFuzzyCompare(view.getGraphicsView()->transform().m11(), std::exp(1.0 / 50.0)));
    // The read-out scale is set to exactly 1.0 on restore, so this comparison needs no tolerance.
    // It is the one place here where getZoomScale() and the matrix differ on purpose.
    QCOMPARE(view.getZoomScale(), 1.0);
}

void TestEditorView::fitToCabinets_data()
{
    QTest::addColumn<QList<QRect>>("cabinets");
    QTest::addColumn<bool>("fitButton"); // the button clears the fit limit first
    QTest::addColumn<QRectF>("fitRect"); // empty: the scale becomes 0.6
    QTest::newRow("no cabinets") << QList<QRect>() << false << QRectF();
    QTest::newRow("no cabinets, button") << QList<QRect>() << true << QRectF();
    // With the fit limit still on, a lone small cabinet is not blown up to fill the window: the
    // scale ends at 0.6, the same as for an empty screen.
    QTest::newRow("small, limited") << QList<QRect>{QRect(1000, 1000, 100, 100)} << false << QRectF();
    // The fitted area is the cabinets' bounds plus 200 on every side: 1000 - 200 = 800 for the
    // corner and 100 + 2 * 200 = 500 for the size.
    QTest::newRow("small, button") << QList<QRect>{QRect(1000, 1000, 100, 100)} << true
                                   << QRectF(800, 800, 500, 500);
    // Left and top would be 50 - 200 and 20 - 200, both below 0, and are held at 0. The right edge
    // is 2600 + 200 = 2800 and the bottom edge 120 + 200 = 320.
    QTest::newRow("margin stops at 0") << QList<QRect>{QRect(50, 20, 100, 100), QRect(2500, 20, 100, 100)} << true
                                       << QRectF(0, 0, 2800, 320);
    // The right edge would be 29950 + 200 = 30150 and is held at 30000, which leaves 30000 - 27800
    // = 2200 in width and 30000 - 28800 = 1200 in height. The limit is on in this row but does not
    // show: a viewport at most 1000 wide gives no more than 996 / 2200 = 0.45, which is under 0.6.
    QTest::newRow("margin stops at 30000")
        << QList<QRect>{QRect(29850, 29850, 100, 100), QRect(28000, 29000, 100, 100)} << false
        << QRectF(27800, 28800, 2200, 1200);
    // With its margins the block would be 5300 - 200 = 5100 wide. Beyond 3000 the fit gives up on
    // showing everything and takes a 3000 x 3000 square from the top-left corner, so the second
    // cabinet lies outside it.
    QTest::newRow("wider than 3000") << QList<QRect>{QRect(400, 400, 100, 100), QRect(5000, 400, 100, 100)} << true
                                     << QRectF(200, 200, 3000, 3000);
}

void TestEditorView::fitToCabinets()
{
    QFETCH(QList<QRect>, cabinets);
    QFETCH(bool, fitButton);
    QFETCH(QRectF, fitRect);
    SceneView view(1, QString(), 0);
    // The fit depends on the viewport's real size, which is settled only once the window is laid
    // out and shown. Without the wait, the expected scale could be worked out from another size
    // than the one used by the fit.
    view.resize(1000, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const Records records = makeRecords(cabinets);
    view.getScreenScene()->loadCabinets(pointers(records));
    QCOMPARE(view.getScreenScene()->cabinetsInScene().size(), cabinets.size());

    // The two ways in differ in one flag. The button lifts the fit limit before fitting, while a
    // direct zoomTofit() leaves it in force, and that decides whether a small block may exceed
    // 0.6.
    if (fitButton) {
        namedButton(view, "ZoomTofitToolButton")->click();
        QVERIFY(!view.isFitLimited());
    } else {
        view.zoomTofit();
        QVERIFY(view.isFitLimited());
    }

    double expected = 0.6;
    if (!fitRect.isEmpty()) {
        // The toolkit's fit keeps a margin of 2 pixels on every side.
        const QRectF port = QRectF(view.getGraphicsView()->viewport()->rect()).adjusted(2, 2, -2, -2);
        // The smaller of the two ratios lets the whole area fit in both directions, and 0.1 is the
        // floor for very large areas.
        expected = std::max(0.1, std::min(port.width() / fitRect.width(), port.height() / fitRect.height()));
    }
    QVERIFY2(qFuzzyCompare(view.getZoomScale(), expected),
             qPrintable(QString("scale %1, expected %2").arg(view.getZoomScale()).arg(expected)));
    // The level is brought in line with the fitted scale by the inverse formula, so it need not be
    // a whole number: a scale of 0.6 gives 50 * ln 0.6 = -25.54.
    QVERIFY(qFuzzyCompare(view.getZoomLevel(), 50.0 * std::log(expected)));
    QVERIFY(qFuzzyCompare(view.getGraphicsView()->transform().m11(), expected));
    // The percentage is cut and not rounded. The small addition covers products that floating
    // point holds just under a whole number: 0.29 * 100 would otherwise read 28%.
    QCOMPARE(view.getScaleText(), QString::number(int(expected * 100.0 + 1e-6)) + QLatin1Char('%'));
}

void TestEditorView::zoomSizesTheMarksBeforeThePaint_data()
{
    QTest::addColumn<int>("steps"); // zoom steps in, or out when negative; 0 fits
    QTest::newRow("fit") << 0;
    QTest::newRow("in") << 40;
    QTest::newRow("out, marks at their cap") << -80;
}

// A mark keeps about 14 pixels at every zoom, within its cabinet less 5. Sized
// by the zoom itself, the paint after it changes no geometry: a mark resized
// while painted has the view paint the screen again.
void TestEditorView::zoomSizesTheMarksBeforeThePaint()
{
    QFETCH(int, steps);
    SceneView view(1, QString(), 0);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The third cabinet is wide but only 50 high, so its mark reaches the limit at a zoom where
    // the marks of the two 100 x 100 cabinets still have room.
    const Records records = makeRecords({QRect(0, 0, 100, 100), QRect(100, 0, 100, 100), QRect(0, 100, 200, 50)});
    view.getScreenScene()->loadCabinets(pointers(records));
    QWidget* viewport = view.getGraphicsView()->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    // Painting once at the starting scale gets any first-paint work out of the way, so that later
    // changes of the marks come from the zoom.
    viewport->render(&image);
    if (steps == 0)
        view.zoomTofit();
    else if (steps > 0)
        view.zoomIn(steps);
    else
        view.zoomOut(-steps);
    const double scale = view.getGraphicsView()->transform().m11();
    // Guards the test itself: if the zoom had hardly moved the scale, the marks would keep their
    // size and the checks below would prove nothing.
    QVERIFY(std::fabs(scale - 1.0) > 0.1);

    QList<QRectF> boxes;
    for (CabinetControl* cabinet : view.getScreenScene()->cabinetsInScene()) {
        const CabinetCenterControl* mark = cabinet->getCabinetCenterControl();
        const double limit = std::min(cabinet->getWidth(), cabinet->getHeight());
        // The mark's size in scene units is 14 / scale, which keeps it constant on the screen. At
        // a scale of 0.2 that is 70: a 100 x 100 cabinet takes it as it is, while the 200 x 50 one
        // has a limit of 50 and falls back to 50 - 5 = 45.
        const double size = 14.0 / scale > limit ? limit - 5 : 14.0 / scale;
        QVERIFY2(qFuzzyCompare(mark->currentSize(), size),
                 qPrintable(QString("size %1, expected %2").arg(mark->currentSize()).arg(size)));
        boxes << mark->sceneBoundingRect();
    }
    // The boxes were recorded before this paint. Any difference found afterwards means that
    // painting itself resized or moved a mark.
    viewport->render(&image);
    QList<QRectF> painted;
    for (CabinetControl* cabinet : view.getScreenScene()->cabinetsInScene())
        painted << cabinet->getCabinetCenterControl()->sceneBoundingRect();
    QCOMPARE(painted, boxes);
}

void TestEditorView::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("modifierBits");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("fitLimited");
    // One wheel notch is 120 units and counts as one zoom step of 2, so the level goes from 1 to
    // -1 or to 3. Zooming by wheel also lifts the fit limit; plain scrolling leaves both the level
    // and the limit alone.
    QTest::newRow("ctrl, toward the user") << int(Qt::ControlModifier) << -120 << -1.0 << false;
    QTest::newRow("ctrl, away") << int(Qt::ControlModifier) << 120 << 3.0 << false;
    QTest::newRow("no ctrl scrolls") << int(Qt::NoModifier) << -120 << 1.0 << true;
}

void TestEditorView::ctrlWheelZooms()
{
    QFETCH(int, modifierBits);
    const Qt::KeyboardModifiers modifiers(modifierBits);
    QFETCH(int, delta);
    QFETCH(double, level);
    QFETCH(bool, fitLimited);
    SceneView view(1, QString(), 0);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* viewport = view.getGraphicsView()->viewport();
    const int before = view.getGraphicsView()->verticalScrollBar()->value();
    const QPointF at(100, 100);
    // The event carries the position twice, local to the viewport and global. It goes to the
    // viewport because that is the widget which receives wheel input in a scroll area. sendEvent()
    // delivers it at once, so the results can be read on the next line.
    QWheelEvent wheel(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(view.getZoomLevel(), level);
    QCOMPARE(view.isFitLimited(), fitLimited);
    // The scroll position is checked only without Ctrl, since a zoom can move the scroll bar as
    // well and would tell nothing about scrolling.
    if (!(modifiers & Qt::ControlModifier)) {
        QVERIFY(view.getGraphicsView()->verticalScrollBar()->value() != before);
    }
}

void TestEditorView::toolBarButtons()
{
    SceneView view(1, QString(), 0);
    QCOMPARE(view.objectName(), QString("SceneView"));
    QVERIFY(view.findChild<GraphicsView*>(QStringLiteral("GraphicsView")));
    // The rows stand in layout order, because the loop below uses the running index as the
    // button's position. A button added to or moved in the bar needs the same change here and at
    // the fixed position 13 used for the offset button.
    const struct {
        const char* name;
        const char* tip;
    } buttons[] = {
        {"UndoToolButton", "撤销"},     {"RedoToolButton", "重做"},    {"ZoominToolButton", "放大"},
        {"ZoomoutToolButton", "缩小"},  {"ZoomTofitToolButton", "自适应"}, {"RestoreToolButton", "1:1"},
        {"CopyToolButton", "复制"},     {"PasteToolButton", "粘贴"},   {"SelecteAllToolButton", "全选"},
        {"DeleteToolButton", "删除"},   {"SetGroupToolButton", "组合"}, {"UnGroupToolButton", "解组"},
        {"AlignmentToolButton", "对齐"}, {"", "偏移"},
    };
    int index = 0;
    for (const auto& expected : buttons) {
        QToolButton* button = toolButton(view, index++);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(button->toolTip(), QString::fromUtf8(expected.tip));
        QCOMPARE(button->size(), QSize(20, 20));
    }
    // After the loop the index is 14. The stretch there is a layout item without a widget, so the
    // helper returns null for it.
    QVERIFY(toolButton(view, index) == nullptr); // then the stretch

    // A fresh screen: nothing to undo, copy, delete or paste; 1:1 is where it is.
    view.updateToolButtonState();
    // These depend on history, selection, clipboard or zoom, none of which a fresh screen has. The
    // group, ungroup and offset buttons are in neither list, so their state is not pinned down
    // here.
    for (const char* name : {"UndoToolButton", "RedoToolButton", "CopyToolButton", "PasteToolButton",
                             "DeleteToolButton", "RestoreToolButton"}) {
        QVERIFY2(!namedButton(view, name)->isEnabled(), name);
    }
    for (const char* name : {"ZoominToolButton", "ZoomoutToolButton", "ZoomTofitToolButton", "SelecteAllToolButton",
                             "AlignmentToolButton"}) {
        QVERIFY2(namedButton(view, name)->isEnabled(), name);
    }

    // Copy, paste and alignment only tell the main window.
    QSignalSpy copy(&view, &SceneView::signal_copyToolButtonClicked);
    QSignalSpy paste(&view, &SceneView::signal_pasteToolButtonClicked);
    QSignalSpy align(&view, &SceneView::signal_alignmentToolButtonClicked);
    // Copy and paste are disabled on an empty screen and would ignore a click, so their slots are
    // called directly. Alignment is enabled and can be clicked like a user would do it.
    view.slot_copyToolButtonClicked();
    view.slot_pasteToolButtonClicked();
    namedButton(view, "AlignmentToolButton")->click();
    QCOMPARE(copy.count(), 1);
    QCOMPARE(paste.count(), 1);
    QCOMPARE(align.count(), 1);
}

void TestEditorView::operateButtonFollowsDeviceStates()
{
    SceneView view(1, QString(), 0);
    QToolButton* button = toolButton(view, 13);
    QVERIFY(button);
    QSignalSpy clicked(&view, &SceneView::signal_operateSceneBtnClicked);

    // Outside edit mode the device state drives the button: no device disables it, any usable
    // state sets its tip and icon, and a click passes the current state on as the signal's
    // argument.
    view.slot_devChangeOperateSceneBtnState(OperateNoDevice);
    QVERIFY(!button->isEnabled());
    view.slot_devChangeOperateSceneBtnState(OperateRotate);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QString::fromUtf8("旋转"));
    QVERIFY(button->styleSheet().contains("btn_rotation__normalDouble.png"));
    button->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<OperateDeviceItemStatus>(), OperateRotate);

    // Edit mode: copy, paste, delete and align are blocked; only "exit" acts.
    view.slot_enterEditMode(nullptr, true);
    // Edit mode has its own slot for the button's state. While editing, the device slot is
    // ignored, so a device that disappears cannot disable the exit button.
    view.slot_enterEditOperateSceneBtnState(OperateExit);
    QCOMPARE(button->toolTip(), QString::fromUtf8("退出"));
    QVERIFY(button->styleSheet().contains("btn_close_normalDouble.png"));
    for (const char* name : {"CopyToolButton", "PasteToolButton", "DeleteToolButton", "AlignmentToolButton"}) {
        QVERIFY2(!namedButton(view, name)->isEnabled(), name);
    }
    view.slot_devChangeOperateSceneBtnState(OperateNoDevice); // ignored while editing
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().at(0).value<OperateDeviceItemStatus>(), OperateExit);

    // A device state that is not "exit" does nothing while editing.
    view.slot_enterEditOperateSceneBtnState(OperateOffset);
    // The state is taken over but not acted on: the count stays at 2 because a click while editing
    // reports nothing but "exit".
    button->click();
    QCOMPARE(clicked.count(), 2);

    view.slot_enterEditMode(nullptr, false);
    QVERIFY(namedButton(view, "AlignmentToolButton")->isEnabled());
    // The button keeps the state that was set last during editing and does not go back to the
    // earlier "rotate". With edit mode over, the same click that was ignored above is now
    // reported.
    QCOMPARE(button->toolTip(), QString::fromUtf8("偏移"));
    button->click();
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.last().at(0).value<OperateDeviceItemStatus>(), OperateOffset);
}

void TestEditorView::sceneModeSetsDragMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rowFlag");
    QTest::addColumn<int>("dragMode");
    QTest::addColumn<bool>("rowAddMode");
    QTest::addColumn<int>("cancelled");
    QTest::newRow("add cabinets") << int(AddCabinetMode) << false << int(QGraphicsView::NoDrag) << false << 0;
    QTest::newRow("add a row") << int(AddCabinetMode) << true << int(QGraphicsView::NoDrag) << true << 0;
    // Going back to selecting is the mode that tells the main window to end adding cabinets, hence
    // the single cancel signal in this row and none in the others.
    QTest::newRow("select") << int(SelectMode) << false << int(QGraphicsView::RubberBandDrag) << false << 1;
    QTest::newRow("editing disabled") << int(PanMode) << false << int(QGraphicsView::ScrollHandDrag) << false << 0;
    QTest::newRow("add line") << int(AddLineMode) << false << int(QGraphicsView::NoDrag) << false << 0;
}

void TestEditorView::sceneModeSetsDragMode()
{
    QFETCH(int, mode);
    QFETCH(bool, rowFlag);
    QFETCH(int, dragMode);
    QFETCH(bool, rowAddMode);
    QFETCH(int, cancelled);
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    QSignalSpy cancel(&view, &SceneView::cancelAddCabinetMode);
    // The flag has to be set before the mode is announced, because it is read when the add mode
    // starts.
    view.setAddRowFlag(rowFlag);
    // The scene announces the mode; the view sets it and its picture's drag mode.
    emit scene->changSceneMode(SceneMode(mode));
    QCOMPARE(int(scene->getMode()), mode);
    QCOMPARE(int(view.getGraphicsView()->dragMode()), dragMode);
    QCOMPARE(scene->getCanvasItem()->isRowAddMode(), rowAddMode);
    QCOMPARE(cancel.count(), cancelled);
    // Editing counts as disabled exactly in PanMode; there the mouse drags the picture and cannot
    // change the cabinets.
    QCOMPARE(view.isEditDisabled(), mode == PanMode);

    // The row request is one-shot: the next add mode places single cabinets.
    emit scene->changSceneMode(AddCabinetMode);
    QVERIFY(!scene->getCanvasItem()->isRowAddMode());
}

void TestEditorView::enableViewLocksEditing()
{
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    const Records records = makeRecords(wiringBlock());
    // The block is made fully ready for wiring, so the refusal checked below can come only from
    // the lock.
    prepareWiring(view, records);
    QSignalSpy mainAction(&view, &SceneView::updateMainAction);
    QSignalSpy status(&view, &SceneView::updateStatusBarMessage);

    // Mind the direction of the argument: true locks the editing and false releases it.
    view.setEnableView(true);
    QVERIFY(scene->isEditDisabled());
    QVERIFY(view.isEditDisabled());
    QCOMPARE(view.getGraphicsView()->dragMode(), QGraphicsView::ScrollHandDrag);
    QVERIFY(mainAction.count() >= 1);

    // A locked view answers a wiring request with a status message whose second value is false,
    // and leaves both the scene and the records untouched.
    view.setConnectLineType(LineConnectType(0));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toString(), QString::fromUtf8("当前屏幕已禁止编辑，不能连线。"));
    QCOMPARE(status.at(0).at(1).toBool(), false);
    QCOMPARE(lineCount(scene), 0);
    for (int connect : chainPositions(scene)) {
        QCOMPARE(connect, 0xFFFF);
    }

    view.setEnableView(false);
    QVERIFY(!scene->isEditDisabled());
    // Unlocking always lands in SelectMode with the rubber band, whatever the drag mode was during
    // the lock.
    QCOMPARE(scene->getMode(), SelectMode);
    QCOMPARE(view.getGraphicsView()->dragMode(), QGraphicsView::RubberBandDrag);
}

void TestEditorView::backViewMirrorsPatterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("frontPattern");
    // Seen from behind, pattern p runs the front pattern (p + 4) mod 8: 1 becomes 5, and 5 becomes
    // 9 mod 8 = 1. Values from 8 upward are no pattern; -1 marks that row as one that wires
    // nothing.
    QTest::newRow("0 runs 4") << 0 << 4;
    QTest::newRow("1 runs 5") << 1 << 5;
    QTest::newRow("2 runs 6") << 2 << 6;
    QTest::newRow("3 runs 7") << 3 << 7;
    QTest::newRow("4 runs 0") << 4 << 0;
    QTest::newRow("5 runs 1") << 5 << 1;
    QTest::newRow("6 runs 2") << 6 << 2;
    QTest::newRow("7 runs 3") << 7 << 3;
    QTest::newRow("8 runs nothing") << 8 << -1;
}

void TestEditorView::backViewMirrorsPatterns()
{
    QFETCH(int, pattern);
    QFETCH(int, frontPattern);
    const Records backRecords = makeRecords(wiringBlock());
    SceneView back(1, QString(), 0);
    prepareWiring(back, backRecords);
    back.setViewModel(1);
    QSignalSpy mainAction(&back, &SceneView::updateMainAction);
    back.setConnectLineType(LineConnectType(pattern));
    // The main window is told to refresh even for pattern 8, where nothing was wired, so this
    // check stands before the branch.
    QVERIFY(mainAction.count() >= 1);
    const auto wiredFromBack = chainPositions(back.getScreenScene());

    if (frontPattern < 0) {
        QCOMPARE(lineCount(back.getScreenScene()), 0);
        for (int connect : wiredFromBack) {
            QCOMPARE(connect, 0xFFFF);
        }
        return;
    }
    QCOMPARE(lineCount(back.getScreenScene()), 5);

    const Records frontRecords = makeRecords(wiringBlock());
    SceneView front(1, QString(), 0);
    prepareWiring(front, frontRecords);
    front.setConnectLineType(LineConnectType(frontPattern));
    // Both blocks have the same corners, so equal maps mean that every cabinet got the same place
    // in the chain, although one block was wired from the mirrored view.
    QCOMPARE(wiredFromBack, chainPositions(front.getScreenScene()));

    // The same pattern from the front wires the block differently.
    const Records plainRecords = makeRecords(wiringBlock());
    SceneView plain(1, QString(), 0);
    prepareWiring(plain, plainRecords);
    plain.setConnectLineType(LineConnectType(pattern));
    // The counter-check: without it, the test would also pass if the view model were ignored and
    // all patterns happened to give one chain.
    QVERIFY(wiredFromBack != chainPositions(plain.getScreenScene()));
}

void TestEditorView::undoRedoThroughToolBar()
{
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const Records records = makeRecords({QRect(100, 100, 64, 64), QRect(164, 100, 64, 64)});
    // Unlike loadCabinets(), which the other tests use to fill a scene, this way of adding is
    // checked here through the undo stack. Both cabinets together form one step, so a single undo
    // empties the screen.
    scene->addCabinetInfos(pointers(records));
    QCOMPARE(scene->cabinetsInScene().size(), 2);
    QToolButton* undo = namedButton(view, "UndoToolButton");
    QToolButton* redo = namedButton(view, "RedoToolButton");
    view.updateToolButtonState();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    QSignalSpy mainAction(&view, &SceneView::updateMainAction);
    undo->click();
    QVERIFY(view.isSceneEmpty());
    // No updateToolButtonState() call comes between the click and these checks: the click has to
    // refresh both buttons by itself.
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QVERIFY(mainAction.count() >= 1);
    // One click is one step, however the click reaches the stack.
    QCOMPARE(scene->getUndoStack()->index(), 0);

    redo->click();
    QCOMPARE(scene->getUndoStack()->index(), 1);
    // Corners are compared as a set, so the order in which redo puts the cabinets back does not
    // matter.
    QSet<QPair<int, int>> corners;
    for (CabinetInfo* info : view.getSceneCabinets()) {
        corners.insert(qMakePair(info->getPositionX(), info->getPositionY()));
    }
    // The extra parentheses are needed because the preprocessor would split the braced list at its
    // commas and see too many macro arguments.
    QCOMPARE(corners, (QSet<QPair<int, int>>{{100, 100}, {164, 100}}));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void TestEditorView::selectAllThenDeleteClearsTheScreen()
{
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const Records records = makeRecords({QRect(0, 0, 64, 64), QRect(64, 0, 64, 64), QRect(128, 0, 64, 64)});
    scene->addCabinetInfos(pointers(records));
    QCOMPARE(scene->cabinetsInScene().size(), 3);

    // Deleting one selected cabinet takes only that one.
    scene->clearSelection();
    scene->cabinetsInScene().at(2)->setSelected(true);
    view.deleteSomethings();
    QVERIFY2(scene->cabinetsInScene().size() == 2,
             qPrintable(QStringLiteral("deleting one selected cabinet left %1 of 3 in the scene")
                            .arg(scene->cabinetsInScene().size())));
    // Bringing the cabinet back also leaves a redo step above the current index, which the next
    // deletion replaces.
    scene->getUndoStack()->undo();
    QCOMPARE(scene->cabinetsInScene().size(), 3);

    // Select all, then delete: everything goes, as one undo step.
    const int before = scene->getUndoStack()->index();
    view.setSelecteAll();
    QCOMPARE(view.getSceneSelectedCabients().size(), 3);
    view.deleteSomethings();
    QVERIFY(view.isSceneEmpty());
    // With the numbers: adding is step 1, the first deletion made it 2 and its undo went back to
    // 1. Deleting all three cabinets now gives 2 again; one step per cabinet would give 4.
    QCOMPARE(scene->getUndoStack()->index(), before + 1);
    scene->getUndoStack()->undo();
    QCOMPARE(scene->cabinetsInScene().size(), 3);

    // A selection change after select all ends the delete-everything path.
    view.setSelecteAll();
    // The "everything" state set by select all has to end here. If it lasted, the deletion below
    // would take all three cabinets although only one is selected.
    scene->clearSelection();
    CabinetControl* kept = scene->cabinetsInScene().at(0);
    CabinetControl* doomed = scene->cabinetsInScene().at(1);
    doomed->setSelected(true);
    QCOMPARE(view.getSceneSelectedCabients(), QList<CabinetInfo*>{doomed->getCabinetInfo()});
    view.deleteSomethings();
    // After the deletion the two pointers serve only as addresses to look up in the list; nothing
    // is read through them.
    QCOMPARE(scene->cabinetsInScene().size(), 2);
    QVERIFY(scene->cabinetsInScene().contains(kept));
    QVERIFY(!scene->cabinetsInScene().contains(doomed));
}

void TestEditorView::selectionIsRelayed()
{
    // The signal carries these lists as arguments. QSignalSpy stores arguments as QVariant and
    // needs the types known to the meta-type system before it starts recording.
    qRegisterMetaType<QList<DeviceBaseInfo*>>();
    qRegisterMetaType<QList<CabinetInfo*>>();
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    const Records records = makeRecords({QRect(0, 0, 64, 64), QRect(64, 0, 64, 64), QRect(128, 0, 64, 64)});
    scene->loadCabinets(pointers(records));
    QSignalSpy selected(&view, &SceneView::selectedChanged);
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    cabinets.at(0)->setSelected(true);
    cabinets.at(2)->setSelected(true);
    // Only a lower bound: each of the two selections must be reported, but the test does not fix
    // the exact number of signals. The last one has to carry the full state.
    QVERIFY(selected.count() >= 2);
    const QList<QVariant> last = selected.last();
    QCOMPARE(last.at(0).value<QObject*>(), static_cast<QObject*>(&view));
    QVERIFY(last.at(1).value<QList<DeviceBaseInfo*>>().isEmpty());
    const QList<CabinetInfo*> infos = last.at(2).value<QList<CabinetInfo*>>();
    // The order of the reported cabinets is left open by comparing sets. The line below then
    // requires the getter to return the same list as the signal, in the same order.
    QCOMPARE(QSet<CabinetInfo*>(infos.begin(), infos.end()),
             (QSet<CabinetInfo*>{cabinets.at(0)->getCabinetInfo(), cabinets.at(2)->getCabinetInfo()}));
    QCOMPARE(view.getSceneSelectedCabients(), infos);
    scene->clearSelection();
    QVERIFY(view.getSceneSelectedCabients().isEmpty());
}

void TestEditorView::selectionBatchReportsOnce()
{
    qRegisterMetaType<QList<DeviceBaseInfo*>>();
    qRegisterMetaType<QList<CabinetInfo*>>();
    SceneView view(1, QString(), 0);
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const DeviceBaseInfo device = editortest::device(QStringLiteral("COM3"), 0);
    const QList<CabinetControl*> wired =
        editortest::placeRow(scene, 6, QSize(100, 100), QPoint(600, 600), &device, 0);
    // Placed without a device, so it belongs to no frame. It gives the next step something to
    // deselect.
    const QList<CabinetControl*> loose = editortest::placeRow(scene, 1, QSize(100, 100), QPoint(600, 1100));
    QCOMPARE(wired.size(), 6);
    DeviceControl* frame = wired.first()->getDeviceControl();
    QVERIFY(frame);
    // Selected before the spy exists. Showing the frame must drop this cabinet, since the expected
    // selection holds the six wired ones alone; the change therefore has both removals and
    // additions, yet counts as one report.
    loose.first()->setSelected(true);

    // Showing a frame selects its cabinets one by one: the view hears it once,
    // with the whole selection.
    QSignalSpy selected(&view, &SceneView::selectedChanged);
    frame->showDevice(true, true);
    QVERIFY(!scene->isSelectionBatchOpen());
    QCOMPARE(selected.count(), 1);
    QSet<CabinetInfo*> expected;
    for (CabinetControl* cabinet : wired)
        expected.insert(cabinet->getCabinetInfo());
    const QList<CabinetInfo*> infos = selected.last().at(2).value<QList<CabinetInfo*>>();
    QCOMPARE(QSet<CabinetInfo*>(infos.begin(), infos.end()), expected);
    QCOMPARE(view.getSceneSelectedCabients().size(), 6);

    // Nested batches report when the outer one closes; a batch that changed
    // nothing reports nothing.
    selected.clear();
    // Two opens need two closes. The inner close leaves the batch open and the count at 0; the
    // outer one reports both changes, the clearing and the new selection, in a single signal.
    scene->beginSelectionBatch();
    scene->beginSelectionBatch();
    scene->clearSelection();
    loose.first()->setSelected(true);
    scene->endSelectionBatch();
    QCOMPARE(selected.count(), 0);
    scene->endSelectionBatch();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(view.getSceneSelectedCabients(), QList<CabinetInfo*>{loose.first()->getCabinetInfo()});
    scene->beginSelectionBatch();
    scene->endSelectionBatch();
    // One close more than there were opens. It must neither report anything nor upset the nesting
    // count, otherwise the plain selection change that follows would not be reported.
    scene->endSelectionBatch();
    QCOMPARE(selected.count(), 1);
    // Outside a batch every change is reported as before.
    wired.first()->setSelected(true);
    QCOMPARE(selected.count(), 2);
}

void TestEditorView::sceneEmptyCountsCabinetsOnly()
{
    SceneView view(1, QString(), 0);
    // The placement area and the selection frame are always there.
    QVERIFY(view.getScreenScene()->items().size() >= 2);
    // Emptiness is judged by cabinets and not by the number of scene items, which is at least 2
    // even on a fresh screen.
    QVERIFY(view.isSceneEmpty());
    QVERIFY(view.getSceneCabinets().isEmpty());
    const Records records = makeRecords({QRect(10, 10, 50, 50)});
    view.getScreenScene()->loadCabinets(pointers(records));
    QVERIFY(!view.isSceneEmpty());
    QCOMPARE(view.getSceneCabinets().size(), 1);
    QCOMPARE(view.getSceneCabinets().at(0)->getPositionX(), 10);
}

// Supplies main() with a QApplication, which the widgets in these tests need. The moc file is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its generated code
// in the same unit.
QTEST_MAIN(TestEditorView)
#include "tst_editor_view.moc"
