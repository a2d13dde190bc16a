// The canvas view: zoom steps and their limits with the percent label, the
// 1:1 view, the fit (floor 0.4, empty 0.6, one step out, clipped to the
// scene, measuring only the current item type), Control + wheel, the fold
// buttons, held zoom buttons and the texts of the tool tips; a canvas whose
// view is made when first shown ends up as one made at once.
#include "CanvasFixture.h"
#include "CabinetBaseItem.h"
#include "ErrorRateCabinetItem.h"
#include "FanCabinetItem.h"
#include "MonitorGraphicsView.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {

// Finds the percent label by its text, as the first label ending in '%'. Returns null while a
// deferred view has not made its widgets.
QLabel* scaleLabel(ScreenCanvasView& view)
{
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (label->text().endsWith(QLatin1Char('%')))
            return label;
    }
    return nullptr;
}

// Looks up a button by object name, at any depth; null if there is none, as before a deferred view
// is built. The names must match the view's spelling, such as "RestorView".
QToolButton* button(ScreenCanvasView& view, const char* name)
{
    return view.findChild<QToolButton*>(QString::fromLatin1(name));
}

// The event goes to the viewport, where a scroll area receives its wheel input. The delta is the
// vertical angle, 120 for one notch, positive for zooming in. Without a modifier the same event
// scrolls.
void ctrlWheel(ScreenCanvasView& view, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget* viewport = view.view()->viewport();
    const QPointF at(40, 40);
    QWheelEvent event(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

// Drives the canvas through its slots, buttons and wheel events, and reads back zoom level, scale,
// label and transform. The scale is exp(level / 50). A new view has level 1, and each step changes
// the level by 2, between -61 and 81. The later tests run the same steps on a view built at once
// and on one built when shown, then compare the two down to the pixels.
class TestCanvasView : public QObject
{
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void restoreView();
    void fit_data();
    void fit();
    void fitMeasuresTheCurrentTypeOnly();
    void wheel();
    void foldButtons();
    void heldZoomButtonRepeats();
    void selectionIsPassedOn();
    void toolTips();
    void deferredViewTakesWhatWasAsked_data();
    void deferredViewTakesWhatWasAsked();
    void deferredViewShownWithItsParent();
};

void TestCanvasView::zoomSteps_data()
{
    // The label is the scale in percent, cut off and not rounded: 40 steps out end at level -61,
    // and exp(-1.22) = 0.2952 shows as 29%. One step in gives level 3, and exp(0.06) = 1.0618
    // shows as 106%.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("label");
    QTest::newRow("one in") << 1 << true << 3.0 << QStringLiteral("106%");
    QTest::newRow("20 in") << 20 << true << 41.0 << QStringLiteral("227%");
    QTest::newRow("40 in") << 40 << true << 81.0 << QStringLiteral("505%");
    QTest::newRow("45 in stop at 81") << 45 << true << 81.0 << QStringLiteral("505%");
    QTest::newRow("one out") << 1 << false << -1.0 << QStringLiteral("98%");
    QTest::newRow("40 out stop at -61") << 40 << false << -61.0 << QStringLiteral("29%");
}

void TestCanvasView::zoomSteps()
{
    QFETCH(int, steps);
    QFETCH(bool, in);
    QFETCH(double, level);
    QFETCH(QString, label);
    ScreenCanvasView view;
    QSignalSpy scale(&view, &ScreenCanvasView::scaleChanged);
    for (int i = 0; i < steps; ++i)
        in ? view.slot_zoomIn() : view.slot_zoomOut();
    QCOMPARE(view.zoomLevel(), level);
    QCOMPARE(scaleLabel(view)->text(), label);
    // m11 is the horizontal scale of the view's transform.
    QVERIFY(std::fabs(view.view()->transform().m11() - std::exp(level / 50)) < 1e-12);
    // The scene is told the scale as well and must agree with the view.
    QCOMPARE(view.scene()->scale(), view.currentScale());
    // Steps at a limit send no signal. From level 1 there are 40 steps up to 81 and 31 down to
    // -61, so 45 steps in give 40 signals.
    QCOMPARE(scale.count(), std::min(steps, in ? 40 : 31));
}

void TestCanvasView::restoreView()
{
    ScreenCanvasView view;
    view.slot_zoomIn();
    QVERIFY(view.canRestoreView());
    // A disabled button ignores click(), so this works only because the zoom before it has enabled
    // the button.
    QMetaObject::invokeMethod(button(view, "RestorView"), "click");
    QCOMPARE(scaleLabel(view)->text(), QStringLiteral("100%"));
    // The restored view has the identity transform, not the scale of exp(0.02) that level 1 would
    // give.
    QCOMPARE(view.view()->transform(), QTransform());
    QVERIFY(!view.canRestoreView());
    QVERIFY(!button(view, "RestorView")->isEnabled());
    QVERIFY(view.canZoomIn() && view.canZoomOut());
}

void TestCanvasView::fit_data()
{
    // The expected rectangle is that of the cabinets with a margin of 200 on every side, clipped
    // to the scene. For 30 columns from 1000 it starts at 800 and is 30 * 128 + 400 = 4240 wide.
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("x0");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("label");
    QTest::newRow("empty scene") << 0 << 0.0 << QRectF(0, 0, 0, 0) << QStringLiteral("57%");
    // 30 cabinets of 128 in a 600-pixel view: the exact fit is far below 0.4.
    QTest::newRow("below the floor") << 30 << 1000.0 << QRectF(800, 800, 4240, 528) << QStringLiteral("38%");
    // The cabinets cover 50 to 306. The margin would start at -150, so it is cut at 0 and the
    // rectangle ends at 506.
    QTest::newRow("near the origin") << 2 << 50.0 << QRectF(0, 0, 506, 506) << QString();
    // The cabinets end at 29956, and with the margin at 30156. The scene ends at 30000, which
    // leaves 500 from 29500.
    QTest::newRow("near the far edge") << 2 << 29700.0 << QRectF(29500, 29500, 500, 500) << QString();
}

void TestCanvasView::fit()
{
    QFETCH(int, columns);
    QFETCH(double, x0);
    QFETCH(QRectF, rect);
    QFETCH(QString, label);
    ScreenCanvasView view;
    view.resize(600, 600);
    // Zero columns give an empty screen, 2 columns a square of 2 x 2, and 30 columns a single row.
    // x0 serves as the start for both axes.
    const canvasfixture::Screen screen = canvasfixture::grid(columns, columns ? (columns > 2 ? 1 : 2) : 0, 128, x0, x0);
    view.scene()->addCabinets(screen.list(), CabinetType_Base);
    QCOMPARE(view.calculateItemsRect(), rect);
    QSignalSpy scale(&view, &ScreenCanvasView::scaleChanged);
    view.slot_zoomTofit();
    // One signal comes from the fit and one from the step out that follows it. A step is 2 levels,
    // hence the factor exp(-2 / 50) = exp(-0.04).
    QCOMPARE(scale.count(), 2);
    if (!label.isEmpty())
        QCOMPARE(scaleLabel(view)->text(), label);
    // The fitted scale, one step smaller.
    QVERIFY(std::fabs(scale.at(1).at(0).toDouble() - scale.at(0).at(0).toDouble() * std::exp(-0.04)) < 1e-9);
    // Without items the fit is 0.6, and one step out makes it 0.5765, shown as 57%.
    if (columns == 0)
        QVERIFY(std::fabs(view.currentScale() - 0.6 * std::exp(-0.04)) < 1e-9);
    // An empty scene has nothing to centre, and the long row, held at 0.4, is far wider than the
    // view.
    if (columns == 0 || columns > 2)
        return;
    // Cabinets that fit sit in the middle without scroll bars, also next to
    // the scene's origin, where the margin above and left lies outside it.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Fitted again because the viewport may take its final size only when the view is shown.
    view.slot_zoomTofit();
    // A range of zero means there is nothing to scroll in that direction.
    QCOMPARE(view.view()->horizontalScrollBar()->maximum() - view.view()->horizontalScrollBar()->minimum(), 0);
    QCOMPARE(view.view()->verticalScrollBar()->maximum() - view.view()->verticalScrollBar()->minimum(), 0);
    QRectF cabinets;
    for (CabinetBaseItem* item : view.scene()->cabinetItems())
        cabinets |= item->sceneBoundingRect();
    const QPoint middle = view.view()->mapFromScene(cabinets.center());
    const QPoint viewportMiddle = view.view()->viewport()->rect().center();
    // Within the view's rounding of the scene's far coordinates.
    QVERIFY2(std::abs(middle.x() - viewportMiddle.x()) <= 2 && std::abs(middle.y() - viewportMiddle.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));
}

void TestCanvasView::fitMeasuresTheCurrentTypeOnly()
{
    ScreenCanvasView view;
    view.resize(600, 600);
    canvasfixture::Screen near = canvasfixture::grid(1, 1, 100, 1000, 1000);
    canvasfixture::Screen far = canvasfixture::grid(1, 1, 100, 20000, 20000);
    // addCabinet() adds to the scene, unlike addCabinets(), so both kinds stand in it together.
    view.scene()->addCabinet(near.records[0].get(), CabinetType_ErrorRate);
    view.scene()->addCabinet(far.records[0].get(), CabinetType_Fan);
    view.setCurrItemType(ErrorRateCabinetItem::Type);
    QCOMPARE(view.calculateItemsRect(), QRectF(800, 800, 500, 500));
    view.setCurrItemType(FanCabinetItem::Type);
    QCOMPARE(view.calculateItemsRect(), QRectF(19800, 19800, 500, 500));
    // The type is matched exactly. Both items derive from CabinetBaseItem, yet neither counts for
    // its type, and the rectangle is empty.
    view.setCurrItemType(CabinetBaseItem::Type);
    QCOMPARE(view.calculateItemsRect(), QRectF(0, 0, 0, 0));
}

void TestCanvasView::wheel()
{
    ScreenCanvasView view;
    view.resize(400, 400);
    // Shown first, so that the viewport has its size and the scroll bars their range.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ctrlWheel(view, 120);
    QCOMPARE(view.zoomLevel(), 3.0);
    ctrlWheel(view, -120);
    // Back at 1, the level of a new view.
    QCOMPARE(view.zoomLevel(), 1.0);
    const int before = view.view()->verticalScrollBar()->value();
    ctrlWheel(view, -120, Qt::NoModifier);
    QCOMPARE(view.zoomLevel(), 1.0);
    // The same wheel turn without Control scrolls down and leaves the zoom alone.
    QVERIFY(view.view()->verticalScrollBar()->value() > before);
}

void TestCanvasView::foldButtons()
{
    ScreenCanvasView view;
    // isVisible() is false for every child until the window itself is shown.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QToolButton* shrink = button(view, "ContentToolBtnShrink");
    QToolButton* noShrink = button(view, "ContentToolBtnNoShrink");
    QFrame* bar = view.findChild<QFrame*>(QStringLiteral("ViewContentFrame"));
    QVERIFY(!shrink->isVisible() && noShrink->isVisible() && bar->isVisible());
    // The tool bar and the percent label float above the view, not behind it.
    QWidget* top = view.childAt(bar->geometry().center());
    // The topmost child at the middle of the bar has to be the bar or something inside it.
    // childAt() may return null, hence the "nothing" in the message.
    QVERIFY2(top == bar || bar->isAncestorOf(top), top ? top->metaObject()->className() : "nothing");
    // The label lets the mouse through; it is stacked above the view.
    const QObjectList stack = view.children();
    // Qt keeps sibling widgets in children() in stacking order, with the last one on top.
    QVERIFY(stack.indexOf(scaleLabel(view)) > stack.indexOf(view.view()));
    noShrink->click();
    // One button folds the bar and the other unfolds it; just one of the two is visible at a time.
    QVERIFY(shrink->isVisible() && !noShrink->isVisible() && !bar->isVisible());
    shrink->click();
    QVERIFY(!shrink->isVisible() && noShrink->isVisible() && bar->isVisible());
}

void TestCanvasView::heldZoomButtonRepeats()
{
    ScreenCanvasView view;
    QToolButton* zoomIn = button(view, "ZoomInBtn");
    // Sends the signal without a mouse, so nothing but the view's own timers can repeat the step.
    QMetaObject::invokeMethod(zoomIn, "pressed");
    // Level 5 is two steps from the starting level 1, so at least one repeat may be needed. The
    // long timeout only matters on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(view.zoomLevel() >= 5.0, 30000);
    QMetaObject::invokeMethod(zoomIn, "released");
    const double held = view.zoomLevel();
    // Released: the repeat timers are stopped, no further step can come.
    const QList<QTimer*> repeats = view.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // An empty list would let the loop below pass without checking a timer.
    QVERIFY(!repeats.isEmpty());
    for (const QTimer* repeat : repeats)
        QVERIFY(!repeat->isActive());
    // Lets events that are already queued run, so that a late step would show in the level.
    QCoreApplication::processEvents();
    QCOMPARE(view.zoomLevel(), held);
}

void TestCanvasView::selectionIsPassedOn()
{
    ScreenCanvasView view;
    const canvasfixture::Screen screen = canvasfixture::grid(2, 1, 100);
    view.scene()->addCabinets(screen.list(), CabinetType_Base);
    QSignalSpy changed(&view, &ScreenCanvasView::signal_sceneItemSelectChanged);
    view.scene()->cabinetItems().at(1)->setSelected(true);
    QCOMPARE(changed.count(), 1);
}

void TestCanvasView::toolTips()
{
    ScreenCanvasView view;
    // With no translator installed the tips are the Chinese source texts.
    QCOMPARE(button(view, "ZoomOutBtn")->toolTip(), QStringLiteral("缩小"));
    QCOMPARE(button(view, "ZoomInBtn")->toolTip(), QStringLiteral("放大"));
    QCOMPARE(button(view, "RestorView")->toolTip(), QStringLiteral("1:1"));
    QCOMPARE(button(view, "ZoomToFit")->toolTip(), QStringLiteral("自适应"));
    QCOMPARE(button(view, "ZoomInBtn")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The tips are set again while the translator is installed. They are stored as plain strings
    // and stay English after it is removed, and the tests that follow get the source texts back.
    view.updateLanguage();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(button(view, "ZoomOutBtn")->toolTip(), QStringLiteral("Zoom out"));
    QCOMPARE(button(view, "ZoomInBtn")->toolTip(), QStringLiteral("Zoom in"));
    QCOMPARE(button(view, "ZoomToFit")->toolTip(), QStringLiteral("Fit"));
}

namespace {

// Steps by name, as a caller takes them before the canvas is shown.
void apply(ScreenCanvasView& view, const QStringList& steps)
{
    // A name that matches no branch is passed over silently, so a misspelt step would test
    // nothing. The slots called through invokeMethod() are looked up by name at run time.
    for (const QString& step : steps) {
        if (step == QLatin1String("in"))
            view.slot_zoomIn();
        else if (step == QLatin1String("out"))
            view.slot_zoomOut();
        else if (step == QLatin1String("restore"))
            QMetaObject::invokeMethod(&view, "slot_restoreView");
        else if (step == QLatin1String("fold"))
            QMetaObject::invokeMethod(&view, "slot_showToolBtns");
        else if (step == QLatin1String("checks")) {
            // The answers are dropped; asking alone must not make the two views differ.
            view.canZoomIn();
            view.canZoomOut();
            view.canRestoreView();
        } else if (step == QLatin1String("scene")) {
            ScreenCanvasScene* old = view.scene();
            auto* scene = new ScreenCanvasScene;
            // The temporary screen lives until the end of this statement. That is enough, because
            // the items copy their records.
            scene->addCabinets(canvasfixture::grid(3, 2, 100).list(), CabinetType_Base);
            view.setViewScene(scene);
            // The old scene is deleted only after the view has taken the new one, so the view
            // never holds a deleted scene.
            delete old;
        }
    }
}

// What a user sees of a canvas, gathered so that two views can be compared field by field.
// "enabled" and "tips" follow the order of the four zoom buttons; "visible" holds the two fold
// buttons and then the bar.
struct Looks
{
    QTransform transform;
    QString label;
    QList<bool> enabled;
    QList<bool> visible;
    QStringList tips;
    int items = 0;
    bool ownScene = false;
    QImage image;
};

// Needs a view that is already built, since the buttons and the bar are used without a check for
// null. Visibility is only meaningful once the view is shown.
Looks looksOf(ScreenCanvasView& view)
{
    Looks l;
    l.transform = view.view()->transform();
    l.label = scaleLabel(view) ? scaleLabel(view)->text() : QString();
    for (const char* name : {"ZoomOutBtn", "ZoomInBtn", "RestorView", "ZoomToFit"}) {
        l.enabled << button(view, name)->isEnabled();
        l.tips << button(view, name)->toolTip();
    }
    for (const char* name : {"ContentToolBtnShrink", "ContentToolBtnNoShrink"})
        l.visible << button(view, name)->isVisible();
    l.visible << view.findChild<QFrame*>(QStringLiteral("ViewContentFrame"))->isVisible();
    // -1 tells a view without a scene from one whose scene is empty.
    l.items = view.view()->scene() ? view.view()->scene()->items().size() : -1;
    l.ownScene = view.view()->scene() == view.scene();
    l.image = view.grab().toImage();
    return l;
}

} // namespace

void TestCanvasView::deferredViewTakesWhatWasAsked_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("three in") << QStringList{"in", "in", "in"};
    // 35 steps out go past the limit, which is reached after 31; in the next row 45 go past 40.
    QTest::newRow("out to the limit, checked") << (QStringList() << QVector<QString>(35, "out").toList() << "checks");
    QTest::newRow("in to the limit, checked") << (QStringList() << QVector<QString>(45, "in").toList() << "checks");
    QTest::newRow("restored, checked") << QStringList{"in", "restore", "checks"};
    QTest::newRow("tool bar folded") << QStringList{"fold"};
    QTest::newRow("folded twice") << QStringList{"fold", "fold"};
    QTest::newRow("another scene, zoomed") << QStringList{"scene", "out", "out"};
}

void TestCanvasView::deferredViewTakesWhatWasAsked()
{
    QFETCH(QStringList, steps);
    ScreenCanvasView eager;
    ScreenCanvasView deferred(ScreenCanvasView::Build::WhenShown, nullptr);
    // The scene exists before any widget does, so cabinets can be added early.
    QVERIFY(deferred.scene());
    apply(eager, steps);
    apply(deferred, steps);
    QVERIFY(!deferred.isBuilt());
    // Neither the steps nor the questions about zoom may build the widgets early; the view only
    // remembers what was asked.
    QVERIFY(deferred.findChildren<QWidget*>().isEmpty());
    // Level, label text and scene scale already agree before anything is shown.
    QCOMPARE(deferred.zoomLevel(), eager.zoomLevel());
    QCOMPARE(deferred.scaleText(), eager.scaleText());
    QCOMPARE(deferred.scene()->scale(), eager.scene()->scale());
    for (ScreenCanvasView* view : {&eager, &deferred}) {
        // Both get the same size, since the grabbed images are compared pixel by pixel.
        view->resize(640, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QVERIFY(deferred.isBuilt());
    const Looks want = looksOf(eager);
    const Looks got = looksOf(deferred);
    QCOMPARE(got.transform, want.transform);
    QCOMPARE(got.label, want.label);
    QCOMPARE(got.enabled, want.enabled);
    QCOMPARE(got.visible, want.visible);
    QCOMPARE(got.tips, want.tips);
    QCOMPARE(got.items, want.items);
    // Checked within each view: the inner view must show the scene that scene() returns, also
    // after the scene was replaced.
    QVERIFY(got.ownScene && want.ownScene);
    QVERIFY(got.image == want.image);
}

// Shown as a child, without a show of its own: made in the parent's show,
// shown and laid out at once, as the same canvas made at once.
void TestCanvasView::deferredViewShownWithItsParent()
{
    // The frames own the canvases and delete them at the end of the test. Frame 0 holds the canvas
    // made at once, frame 1 the deferred one.
    QWidget frames[2];
    ScreenCanvasView* canvases[2];
    for (int i = 0; i < 2; ++i) {
        auto* layout = new QVBoxLayout(&frames[i]);
        layout->setContentsMargins(0, 0, 0, 0);
        canvases[i] = i == 0 ? new ScreenCanvasView(&frames[i])
                             : new ScreenCanvasView(ScreenCanvasView::Build::WhenShown, &frames[i]);
        layout->addWidget(canvases[i]);
        canvases[i]->scene()->addCabinets(canvasfixture::grid(4, 3, 100).list(), CabinetType_Base);
        // A zoom step asked for before the build, so the transforms compared below are not just
        // the default.
        canvases[i]->slot_zoomOut();
        frames[i].resize(700, 450);
    }
    QVERIFY(!canvases[1]->isBuilt());
    for (QWidget& frame : frames) {
        // Only the frame is shown; the canvas has to build itself on the show event it receives as
        // a child.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }
    QVERIFY(canvases[1]->isBuilt());
    QVERIFY(canvases[1]->view()->isVisible());
    // Equal geometry shows that the late inner view was laid out to the full size of its canvas.
    QCOMPARE(canvases[1]->view()->geometry(), canvases[0]->view()->geometry());
    QCOMPARE(canvases[1]->view()->transform(), canvases[0]->view()->transform());
    QVERIFY(frames[1].grab().toImage() == frames[0].grab().toImage());
}

QTEST_MAIN(TestCanvasView)
#include "tst_screencanvas_view.moc"
