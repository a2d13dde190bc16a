// The PIP page, its tool bar, the overview and the tab container over real
// records, offscreen: drags and keys commit one undo step each and write the
// records with the view as sender; changes by others load back as one step;
// binding never writes; the history belongs to one output; the tabs follow
// the device type; the overview picks its row by model id.

#include "fixtures/KRelayPanelFixtures.h"

#include "BrowseViewPipBtnWidget.h"
#include "BrowseViewPipWidget.h"
#include "BrowseViewPreviewWidget.h"
#include "BrowseViewWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "KRelayGlobals.h"
#include "PipParas.h"
#include "RectItem.h"
#include "ScalingParas.h"
#include "SourceScene.h"
#include "infoParas.h"
#include "outputParas.h"

#include "ModalSeam.h"
#include "OutPutSecondScreenWidget.h"
#include "SpinBoxEx.h"
#include "controlParas.h"
#include "inputParas.h"
#include "InputSourceParam.h"
#include "InputSourceEDIDParam.h"

#include <QDialog>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {
// Fills one output's records with the baseline that most tests measure against: main window 1000 x
// 800 at the origin, PIP window 400 x 300 at (100, 100), transparency 3. The sender is null
// throughout, and the tests call this before a view is bound, so none of these writes reaches an
// undo history.
void setUpDevice(DeviceSendCardParas& paras, int w, int h, bool pip = true)
{
    paras.getInfoParas()->setResolutionWidth(w);
    paras.getInfoParas()->setResolutionHeight(h);
    ScalingParas* s = paras.getOutputParas()->getScalingParas();
    // Mode 1 leaves the main window at the size in its record. Mode 2 would stretch it over the
    // whole canvas and lock it, as scalingModeTwoLocksMain checks.
    s->setScalingMode(nullptr, 1);
    s->setWindowRect(nullptr, QRectF(0, 0, 1000, 800));
    PipParas* p = paras.getOutputParas()->getPipParas();
    p->setIPWindowRect(nullptr, QRectF(100, 100, 400, 300));
    p->setIpTransparency(nullptr, 3);
    paras.getOutputParas()->setShowPipParas(nullptr, pip);
}

// Sends a mouse event of the given type to the scene at a scene point.
void sceneMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    // The event goes straight to the scene, with no view and no view transform in between, so the
    // points in the tests are scene coordinates at any zoom.
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setButton(button);
    // A release reports no button as still held, as Qt does for a real one. Press and move report
    // the button as down, which is what makes a move count as a drag.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // The button-down point and the last point both equal the event's own position, even for a
    // move. A drag distance therefore cannot be read from one event; it only shows between the
    // press and the later events.
    e.setButtonDownScenePos(button, at);
    e.setLastScenePos(at);
    QApplication::sendEvent(scene, &e);
}

// Moves the pointer over an item without a button, with the point given in item coordinates. The
// item works out its resize region from this, so a test that drags or resizes calls it before the
// press. The item must already be in a scene.
void hover(RectItem* item, const QPointF& itemPoint)
{
    QGraphicsSceneHoverEvent e(QEvent::GraphicsSceneHoverMove);
    e.setPos(itemPoint);
    e.setScenePos(item->mapToScene(itemPoint));
    QApplication::sendEvent(item->scene(), &e);
    // The event also goes to the item directly, so it receives the move whatever the scene's own
    // hover dispatch decides.
    item->scene()->sendEvent(item, &e);
}

// Position and size in the form in which the records hold them, so a window can be compared with
// its record directly. It leaves out any border that the item paints outside its size.
QRectF rectOf(RectItem* item) { return QRectF(item->pos(), QSizeF(item->width(), item->height())); }
} // namespace

// Each test builds its own records and its own view. Shared between tests are the capability, the
// dialog log, the online flag and screen size in KRelayGlobals, and the adapter singleton; init()
// resets the first four before each run.
class tst_krelay_layoutview : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The online flag
    // and screen size are set here because offlineTarget changes both, and a failed check returns
    // from that test before its last line can restore them.
    void init()
    {
        KRelayGlobals::setOnline(true);
        KRelayGlobals::setScreenSize(1920, 1080);
        // A fresh capability each time, because toolBarFollowsView edits it. Devices get only the
        // raw pointer; they are locals of the tests, so they are gone before this assignment
        // destroys the old object.
        m_cap = capability(Kind::Everything);
        // Answers each dialog with 0 in place of a user and logs one entry for it, so a test can
        // count refusals by the length of the list.
        ModalSeam::setDialogAnswerer([this](QDialog* d) {
            m_dialogs << d->findChildren<QLabel*>().size();
            return 0;
        });
        m_dialogs.clear();
    }
    void cleanupTestCase()
    {
        // The adapter is a singleton that outlives the single tests, so it is removed once, after
        // the last one.
        DeviceDataAdapterForKrelay::deleteInstance();
        // The installed answerer captures this test object, so it has to be taken out before the
        // object is destroyed.
        ModalSeam::setDialogAnswerer({});
    }

    void loadShowsRecordsAndWritesNothing();
    void bindingBAfterAKeepsB();
    void dragCommitsOneStepAndWrites();
    void resizeReleasedAtPressPointCommits();
    void arrowKeysAndBounds();
    void othersChangesLoadAsOneStep();
    void undoRestoresRecords();
    void historyBelongsToOneOutput();
    void scalingModeTwoLocksMain();
    void toolBarFollowsView();
    void presetsAndExchange();
    void presetReadBackIsOneStep();
    void zoomAndKeys();
    void noDeviceAndNoDescription();
    void offlineTarget();
    void tabsFollowDeviceType();
    void previewRows();
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot runs first and
    // the test then runs once for each row. Renaming one without the other breaks the pair.
    void windowPaintsItsStrokedOutline_data();
    void windowPaintsItsStrokedOutline();
    void canvasPaintsEveryPixel();
    void dragLeavesNoTraces_data();
    void dragLeavesNoTraces();
    void iconHolesAreTransparent_data();
    void iconHolesAreTransparent();

private:
    // Owned here and lent as a raw pointer to the devices of the running test.
    std::unique_ptr<DeviceCapability> m_cap;
    // One entry per dialog answered since init(), holding its number of labels. The tests use only
    // the length of the list.
    QList<int> m_dialogs;
};

void tst_krelay_layoutview::loadShowsRecordsAndWritesNothing()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    // The spies are created after the records are filled and before the view is bound, so they
    // count only what binding itself causes. A count of zero shows that loading writes nothing
    // back.
    QSignalSpy pipChanged(dev.paras.getOutputParas()->getPipParas(), &PipParas::sigPIPParasChanged);
    QSignalSpy mainChanged(dev.paras.getOutputParas()->getScalingParas(), &ScalingParas::sigPIPParasChanged);
    view.slotCurrentDeviceChange(&dev.handle);
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 1920, 1080));
    QCOMPARE(rectOf(view.mainItem()), QRectF(0, 0, 1000, 800));
    QCOMPARE(rectOf(view.secondItem()), QRectF(100, 100, 400, 300));
    // Transparency 3 in the record has to come out as opacity 0.8 on the item. The tolerance only
    // absorbs floating point rounding.
    QVERIFY(qAbs(view.secondItem()->opacity() - 0.8) < 1e-12);
    QVERIFY(view.isPipShown());
    QVERIFY(view.secondItem()->isVisible());
    QCOMPARE(pipChanged.count(), 0);
    QCOMPARE(mainChanged.count(), 0);
    QCOMPARE(view.scene()->undoStack()->count(), 0);
}

// The two outputs are chosen so that a mix-up would show: A's window ends at x 1900, far outside
// B's canvas of 1280. If A's window were fitted to B's canvas while switching and then written,
// one of the two records compared below would change.
void tst_krelay_layoutview::bindingBAfterAKeepsB()
{
    Device a(m_cap.get(), 0);
    Device b(m_cap.get(), 1);
    setUpDevice(a.paras, 1920, 1080);
    a.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(900, 0, 1000, 300));
    setUpDevice(b.paras, 1280, 720);
    b.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(0, 0, 1100, 300));
    BrowseViewPipWidget view(800, 600);
    int reloads = 0;
    connect(view.toolBar(), &QObject::destroyed, this, [] {});
    QSignalSpy status(&view, &BrowseViewPipWidget::signalUpdateToolBtnsStatus);
    view.slotCurrentDeviceChange(&a.handle);
    view.slotCurrentDeviceChange(&b.handle);
    QCOMPARE(b.paras.getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(0, 0, 1100, 300));
    QCOMPARE(a.paras.getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(900, 0, 1000, 300));
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 1280, 720));
    // Five rebinds: one connection per record, so one reload per change.
    for (int i = 0; i < 5; ++i) {
        view.slotCurrentDeviceChange(&a.handle);
        view.slotCurrentDeviceChange(&b.handle);
    }
    QObject other;
    // The rebinds emit status signals of their own, so the spy is emptied just before the one
    // change that is counted. With leftover connections from the ten rebinds the count below would
    // be a multiple.
    status.clear();
    b.paras.getOutputParas()->getPipParas()->setIPWindowRect(&other, QRectF(10, 10, 500, 300));
    reloads = status.count();
    QCOMPARE(reloads, 2); // the reload and the undo step it adds
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    QCOMPARE(rectOf(view.secondItem()), QRectF(10, 10, 500, 300));
}

void tst_krelay_layoutview::dragCommitsOneStepAndWrites()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    PipParas* pip = dev.paras.getOutputParas()->getPipParas();
    QList<void*> senders;
    connect(pip, &PipParas::sigPIPParasChanged, this, [&](void* s) { senders << s; });
    RectItem* second = view.secondItem();
    // Item point (200, 150) is the middle of the 400 x 300 window, away from the edge bands. The
    // region must be None there, or the following press would start a resize rather than a move.
    hover(second, QPointF(200, 150));
    QCOMPARE(second->resizeFrame().getCursorRegion(), int(WindowFrameGeometry::None));
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, QPointF(300, 250));
    // Ten moves of (10, 5) add up to (100, 50), which takes the window from (100, 100) to (200,
    // 150). Only the release may commit, so the ten moves give one undo step and not ten.
    for (int i = 1; i <= 10; ++i)
        sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, QPointF(300 + 10 * i, 250 + 5 * i));
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(400, 300));
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    QCOMPARE(pip->getIPWindowRect(), QRectF(200, 150, 400, 300));
    QCOMPARE(pip->getIpTransparency(), 3);
    QVERIFY(!senders.isEmpty());
    // The sender tells listeners who made a change, and the view itself relies on it to skip its
    // own writes. Each notice must therefore name the view or the output record, never null or
    // another object.
    for (void* s : senders)
        QVERIFY(s == &view || s == dev.paras.getOutputParas());
    // A click without moving commits nothing.
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, QPointF(300, 250));
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(300, 250));
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    // A right press neither selects nor drags.
    view.scene()->clearSelection();
    // The selection is cleared first, so a selection left by the earlier left presses cannot be
    // taken for one made by this right press.
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, QPointF(300, 250), Qt::RightButton);
    QVERIFY(!second->isSelected());
}

void tst_krelay_layoutview::resizeReleasedAtPressPointCommits()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    RectItem* second = view.secondItem();
    // The right edge band of the 400-wide window at x 100.
    hover(second, QPointF(396, 150));
    QCOMPARE(second->resizeFrame().getCursorRegion(), int(WindowFrameGeometry::Right));
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, QPointF(496, 250));
    // The left edge stays at x 100, so a pointer at 150 would leave a width of 50. The item stops
    // at its minimum of 128 instead.
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, QPointF(150, 250));
    QCOMPARE(second->width(), 128.0); // never below the minimum
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, QPointF(700, 250));
    // Back at the press point the width is 496 - 100 = 396, not the original 400: the edge follows
    // the pointer itself and does not keep the 4 units between the grab point and the edge.
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, QPointF(496, 250));
    QCOMPARE(second->width(), 396.0);
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(496, 250));
    // Released where it was pressed, but the window changed: committed.
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIPWindowWidth(), 396);
    // The region falls back to None on release, so a later press without a new hover does not go
    // on resizing.
    QCOMPARE(second->resizeFrame().getCursorRegion(), int(WindowFrameGeometry::None));
}

void tst_krelay_layoutview::arrowKeysAndBounds()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    // With x 1520 and width 400 the window ends exactly at 1920, the right bound of the canvas, so
    // one more step to the right has nowhere to go.
    dev.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(1520, 100, 400, 300));
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    RectItem* second = view.secondItem();
    // The scene hands key events to its focus item, so without this line the arrow keys would move
    // nothing.
    view.scene()->setFocusItem(second);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(view.scene(), &right);
    QCOMPARE(second->pos(), QPointF(1520, 100)); // at the bound: clamped back, no step
    QCOMPARE(view.scene()->undoStack()->count(), 0);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(view.scene(), &left);
    QApplication::sendEvent(view.scene(), &left);
    QCOMPARE(second->pos(), QPointF(1518, 100));
    // Each key press is a step of its own. Two presses in a row are not merged, and the x offset
    // goes from 1520 to 1518.
    QCOMPARE(view.scene()->undoStack()->count(), 2);
    QCOMPARE(dev.paras.getOutputParas()->getPipParas()->getIPWindowOffsetX(), 1518);
}

void tst_krelay_layoutview::othersChangesLoadAsOneStep()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    QObject panel;
    ScalingParas* scaling = dev.paras.getOutputParas()->getScalingParas();
    // The sender is an object that is neither the view nor null, which stands for another panel
    // editing the same record. The view has to take the change over and make it undoable.
    scaling->setWindowRect(&panel, QRectF(20, 30, 640, 480));
    QCOMPARE(rectOf(view.mainItem()), QRectF(20, 30, 640, 480));
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    // A window larger than the canvas is shrunk, so no negative offset is written.
    scaling->setWindowRect(&panel, QRectF(900, 0, 2000, 1080));
    // The width is cut from 2000 to 1920. After that the only x that fits is 0, so the requested
    // offset of 900 is dropped as well.
    QCOMPARE(rectOf(view.mainItem()), QRectF(0, 0, 1920, 1080));
    QCOMPARE(view.scene()->undoStack()->count(), 2);
    // The view's own writes never reload it.
    scaling->setWindowRect(&view, QRectF(5, 5, 300, 300));
    // The record now holds (5, 5, 300, 300) while the view still shows the old window. The view
    // skips a notice that names itself as sender, which keeps its commits from coming back as
    // further undo steps.
    QCOMPARE(rectOf(view.mainItem()), QRectF(0, 0, 1920, 1080));
    QCOMPARE(view.scene()->undoStack()->count(), 2);
    scaling->setWindowRect(&panel, QRectF(6, 6, 300, 300));
    QCOMPARE(rectOf(view.mainItem()), QRectF(6, 6, 300, 300));
    QCOMPARE(view.scene()->undoStack()->count(), 3);
    // A reload that changes nothing adds no step.
    view.slotViewParasChanged(&panel);
    // The view already shows (6, 6, 300, 300), the same as the record, so the reload finds no
    // difference and pushes nothing. Without that check, each needless notice would fill the
    // history.
    QCOMPARE(view.scene()->undoStack()->count(), 3);
}

void tst_krelay_layoutview::undoRestoresRecords()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    QObject panel;
    PipParas* pip = dev.paras.getOutputParas()->getPipParas();
    ScalingParas* scaling = dev.paras.getOutputParas()->getScalingParas();
    pip->setIPWindowRect(&panel, QRectF(300, 200, 640, 360));
    scaling->setWindowRect(&panel, QRectF(10, 10, 1200, 900));
    QCOMPARE(view.scene()->undoStack()->count(), 2);
    // The two steps touch different records but share one history, so undo goes back strictly by
    // time: first the main window, while the PIP record keeps its newer value.
    view.slotUndo();
    QCOMPARE(scaling->getWindowRect(), QRectF(0, 0, 1000, 800));
    QCOMPARE(pip->getIPWindowRect(), QRectF(300, 200, 640, 360));
    view.slotUndo();
    QCOMPARE(pip->getIPWindowRect(), QRectF(100, 100, 400, 300));
    // The state loaded at binding is the bottom of the history. Once it is reached again, nothing
    // is left to undo.
    QVERIFY(!view.canUndo());
    view.slotRedo();
    QCOMPARE(pip->getIPWindowRect(), QRectF(300, 200, 640, 360));
    view.slotUndo();
    QCOMPARE(pip->getIPWindowRect(), QRectF(100, 100, 400, 300));
    QCOMPARE(pip->getIpTransparency(), 3);
    // Only the last 100 of 101 steps stay.
    for (int i = 0; i < 101; ++i)
        pip->setIPWindowRect(&panel, QRectF(i, 0, 400, 300));
    // The loop writes x from 0 to 100, and each rectangle differs from the one before, so 101
    // steps are pushed. The limit of 100 drops the oldest.
    QCOMPARE(view.scene()->undoStack()->count(), 100);
}

void tst_krelay_layoutview::historyBelongsToOneOutput()
{
    Device a(m_cap.get(), 0);
    Device b(m_cap.get(), 1);
    setUpDevice(a.paras, 1920, 1080);
    setUpDevice(b.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&a.handle);
    QObject panel;
    a.paras.getOutputParas()->getPipParas()->setIPWindowRect(&panel, QRectF(300, 200, 640, 360));
    QVERIFY(view.canUndo());
    view.slotCurrentDeviceChange(&a.handle); // same output: kept
    QVERIFY(view.canUndo());
    view.slotCurrentDeviceChange(&b.handle);
    QVERIFY(!view.canUndo());
    // Undo on the freshly bound output must do nothing. If A's step had survived the switch, this
    // call would write A's old rectangle back to a record that is no longer shown.
    view.slotUndo();
    QCOMPARE(a.paras.getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(300, 200, 640, 360));
    b.paras.getOutputParas()->getPipParas()->setIPWindowRect(&panel, QRectF(1, 2, 640, 360));
    QVERIFY(view.canUndo());
    // A sync with the main form also ends the history, although the output stays the same.
    view.slot_syncMainForm();
    QVERIFY(!view.canUndo());
}

void tst_krelay_layoutview::scalingModeTwoLocksMain()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    dev.paras.getOutputParas()->getScalingParas()->setScalingMode(nullptr, 2);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    // The record says 1000 x 800, but in mode 2 the item takes the full canvas size and cannot be
    // edited.
    QCOMPARE(view.mainItem()->width(), 1920.0);
    QCOMPARE(view.mainItem()->height(), 1080.0);
    QVERIFY(view.mainItem()->isLocked());
    QVERIFY(!view.isMainEditable());
    QObject panel;
    dev.paras.getOutputParas()->getPipParas()->setIPWindowRect(&panel, QRectF(3, 2, 640, 360));
    // The same change to the PIP record would give an undo step in mode 1. In mode 2 undo stays
    // unavailable, and the tool bar button has to agree with the view.
    QVERIFY(!view.canUndo());
    QVERIFY(!view.toolBar()->button(BrowseViewPipBtnWidget::Undo)->isEnabled());
}

void tst_krelay_layoutview::toolBarFollowsView()
{
    BrowseViewPipBtnWidget bar;
    QVERIFY(!bar.button(BrowseViewPipBtnWidget::Undo)->isEnabled());
    QVERIFY(!bar.button(BrowseViewPipBtnWidget::Redo)->isEnabled());
    // A bar without a view starts with undo and redo off, because there is no history yet, and
    // with the buttons from ZoomIn up to ButtonCount enabled.
    for (int b = BrowseViewPipBtnWidget::ZoomIn; b < BrowseViewPipBtnWidget::ButtonCount; ++b)
        QVERIFY(bar.button(BrowseViewPipBtnWidget::Button(b))->isEnabled());
    QSignalSpy in(&bar, &BrowseViewPipBtnWidget::signalZoomIn);
    bar.button(BrowseViewPipBtnWidget::ZoomIn)->click();
    QCOMPARE(in.count(), 1);
    // The signal carries the zoom step as its argument, and a click on the button sends 2.
    QCOMPARE(in.at(0).at(0).toInt(), 2);

    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080, false);
    // Changed before the view is bound, since the device reads the same capability object through
    // its pointer.
    m_cap->m_videoProcessProperty->ABLayout = false;
    BrowseViewPipWidget view(800, 600);
    view.show();
    view.slotCurrentDeviceChange(&dev.handle);
    BrowseViewPipBtnWidget* tb = view.toolBar();
    QVERIFY(tb->button(BrowseViewPipBtnWidget::HorizontalLay)->isHidden());
    // Two states are kept apart here. A layout that the device lacks has its button hidden, while
    // a button that only needs PIP switched on stays visible but disabled.
    QVERIFY(!tb->button(BrowseViewPipBtnWidget::Exchange)->isHidden());
    QVERIFY(!tb->button(BrowseViewPipBtnWidget::Exchange)->isEnabled()); // PIP off
    QVERIFY(!tb->button(BrowseViewPipBtnWidget::HorizontalLay)->isEnabled());
    QVERIFY(!view.secondItem()->isVisible());
    m_cap->m_videoProcessProperty->ABLayout = true;
}

void tst_krelay_layoutview::presetsAndExchange()
{
    Requests requests;
    {
        BrowseViewPipWidget fresh(800, 600);
        fresh.slotCenterLay(); // -1 x -1 canvas before any device: refused with the message
        QCOMPARE(m_dialogs.size(), 1);
    }
    Device small(m_cap.get(), 1);
    setUpDevice(small.paras, 100, 50);
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&small.handle);
    // A resolution of 100 x 50 does not give a canvas of that size: it is raised to 128 x 64, the
    // same as the smallest window.
    QCOMPARE(view.scene()->sceneRect().size(), QSizeF(128, 64));
    view.slotHorizontalLay();
    view.slotVerticalLay();
    // Both layouts are refused with a dialog on this smallest canvas, so the log grows from one
    // entry to three and no request goes out.
    QCOMPARE(m_dialogs.size(), 3);
    QVERIFY(requests.list.isEmpty());
    view.slotLeftTopLay();
    QCOMPARE(requests.tags(), QList<enum_TagApply>{Tag_SetPIPLayout});
    QCOMPARE(requests.list.at(0).m_iValue, 1);
    // The accepted layout value is stored in the output record at the time of the request, without
    // waiting for a completion notice.
    QCOMPARE(small.paras.getOutputParas()->getPIPLayoutValue(), 1);
    requests.list.clear();
    view.slotCurrentDeviceChange(&dev.handle);
    view.slotHorizontalLay();
    view.slotExChangeViewData();
    QCOMPARE(requests.tags(), (QList<enum_TagApply>{Tag_SetPIPLayout, Tag_SwapMainBack}));
    QCOMPARE(requests.list.at(0).m_iValue, 7);
    // Compared by address: the request must point to the records of the output bound now, not to
    // those of the small one bound before.
    QVERIFY(requests.list.at(1).m_pDeviceParas == &dev.paras);
    // The view moves nothing itself.
    QCOMPARE(rectOf(view.secondItem()), QRectF(100, 100, 400, 300));
}

void tst_krelay_layoutview::presetReadBackIsOneStep()
{
    Requests requests;
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    dev.paras.getControlParas()->setBackScreenSource(0x41);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(&dev.paras);
    QCOMPARE(panel.widthBox()->value(), 400);
    view.slotRightBottomLay();
    QCOMPARE(requests.list.size(), 1);
    // This rollback type makes the device's values be read back after the command. The view
    // depends on that, because it does not work out the new window itself.
    QCOMPARE(requests.list.at(0).m_eRollbackType, Rollback_ReadAll);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The read-back stores silently, as the accessor does.
    PipParas* pip = dev.paras.getOutputParas()->getPipParas();
    // Setting the properties directly emits no change notice that would reload the view, so the
    // new values stay invisible until the completion notice arrives.
    pip->setProperty("IPWindowWidth", 960);
    pip->setProperty("IPWindowHeight", 540);
    pip->setProperty("IPWindowOffsetX", 960);
    pip->setProperty("IPWindowOffsetY", 540);
    ST_OperationRes progress;
    progress.m_eTag = Tag_SetPIPLayout;
    // A notice that is still in progress must not trigger the reload. The records already hold the
    // new values here, so a premature reload would show at once.
    progress.m_bInProgress = true;
    emit adapter->signal_NotifyCompletedApply(progress);
    QCOMPARE(rectOf(view.secondItem()), QRectF(100, 100, 400, 300));
    ST_OperationRes done;
    done.m_eTag = Tag_SetPIPLayout;
    done.m_bSuccess = true;
    done.m_bInProgress = false;
    emit adapter->signal_NotifyCompletedApply(done);
    QCOMPARE(rectOf(view.secondItem()), QRectF(960, 540, 960, 540));
    // Width, height and both offsets changed separately in the record, yet the reload takes them
    // as one rectangle and adds a single undo step.
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    QCOMPARE(panel.widthBox()->value(), 960);
    // A second end of the same tag is no longer awaited.
    pip->setProperty("IPWindowOffsetX", 0);
    emit adapter->signal_NotifyCompletedApply(done);
    // The record now has x 0 and the view still shows 960. The first completion ended the wait, so
    // a repeated notice for the same tag is ignored.
    QCOMPARE(view.secondItem()->pos().x(), 960.0);
    // A failed exchange reads nothing back.
    view.slotExChangeViewData();
    QCOMPARE(requests.list.last().m_eRollbackType, Rollback_ReadAll);
    ST_OperationRes failed;
    failed.m_eTag = Tag_SwapMainBack;
    failed.m_bSuccess = false;
    failed.m_bInProgress = false;
    emit adapter->signal_NotifyCompletedApply(failed);
    // The record still holds x 0 from above, so staying at 960 proves that the failed command
    // caused no reload.
    QCOMPARE(view.secondItem()->pos().x(), 960.0);
    QCOMPARE(view.scene()->undoStack()->count(), 1);
    view.slotUndo();
    QCOMPARE(pip->getIPWindowRect(), QRectF(100, 100, 400, 300));
}

void tst_krelay_layoutview::zoomAndKeys()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&dev.handle);
    for (int i = 0; i < 40; ++i)
        view.toolBar()->button(BrowseViewPipBtnWidget::ZoomOut)->click();
    // Forty clicks are more than enough to reach the lower limit. The factor stops just under 0.2,
    // and the button is then disabled.
    QVERIFY(view.zoomFactor() < 0.2 && view.zoomFactor() > 0.1999);
    QVERIFY(!view.toolBar()->button(BrowseViewPipBtnWidget::ZoomOut)->isEnabled());
    // The zoom exists only as the transform of the canvas view. Items and records keep their
    // coordinates, so no rounding from zooming can get into written values.
    QVERIFY(qAbs(view.canvas()->transform().m11() - view.zoomFactor()) < 1e-12);
    // Called directly, past the disabled button: the slot has to keep the limit itself.
    view.slotZoomOut(2);
    QVERIFY(view.zoomFactor() < 0.2 && view.zoomFactor() > 0.1999);
    view.slotZoomIn(5);
    QVERIFY(view.canZoomOut());
    // The scene coordinates never change with the zoom.
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 1920, 1080));

    QObject panel;
    dev.paras.getOutputParas()->getPipParas()->setIPWindowRect(&panel, QRectF(7, 7, 400, 300));
    QKeyEvent shiftZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+Z is neither undo nor redo here, so the window stays put. Only Ctrl+Z and Ctrl+Y
    // work on the history.
    QApplication::sendEvent(view.canvas(), &shiftZ);
    QCOMPARE(rectOf(view.secondItem()), QRectF(7, 7, 400, 300));
    QKeyEvent ctrlZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(view.canvas(), &ctrlZ);
    QCOMPARE(rectOf(view.secondItem()), QRectF(100, 100, 400, 300));
    QKeyEvent ctrlY(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
    QApplication::sendEvent(view.canvas(), &ctrlY);
    QCOMPARE(rectOf(view.secondItem()), QRectF(7, 7, 400, 300));
}

void tst_krelay_layoutview::noDeviceAndNoDescription()
{
    BrowseViewPipWidget view(800, 600);
    view.show();
    view.slotCurrentDeviceChange(nullptr);
    QVERIFY(!view.isEnabled());
    QVERIFY(view.canvas()->isHidden());
    Device bare(nullptr);
    setUpDevice(bare.paras, 1920, 1080);
    QSignalSpy tabs(&view, &BrowseViewPipWidget::signalSetIsHidePipTab);
    // A device without a capability is treated like no device: the view stays disabled, and no tab
    // request is sent, as the device type is unknown.
    view.slotCurrentDeviceChange(&bare.handle);
    QVERIFY(!view.isEnabled());
    QCOMPARE(tabs.count(), 0);
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    view.slotCurrentDeviceChange(&dev.handle);
    QVERIFY(view.isEnabled());
    QVERIFY(!view.canvas()->isHidden());
    QCOMPARE(tabs.count(), 2);
}

void tst_krelay_layoutview::offlineTarget()
{
    KRelayGlobals::setOnline(false);
    // The fractional width checks the conversion to a canvas: 1920.5 becomes 1920.
    KRelayGlobals::setScreenSize(1920.5, 1080);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Offline, the view takes its target from the adapter's current device and not from the handle
    // it is given. With an empty list there is no current device, so nothing is shown even though
    // a valid handle is passed.
    adapter->setDeviceList({});
    Device shown(m_cap.get());
    setUpDevice(shown.paras, 3840, 2160);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&shown.handle);
    QVERIFY(!view.isEnabled()); // no current device offline: nothing shown
    QVERIFY(view.targetOutput() == nullptr);

    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM9"), 3, false, 1)});
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    QVERIFY(current);
    current->getOutputParas()->setShowPipParas(nullptr, true);
    current->getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(10, 20, 300, 200));
    Requests requests;
    // The same handle is passed again, but now the adapter has a current device. The canvas takes
    // the screen size of 1920 x 1080, not the 3840 x 2160 of the handle's own records.
    view.slotCurrentDeviceChange(&shown.handle);
    QVERIFY(view.isEnabled());
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 1920, 1080));
    QCOMPARE(rectOf(view.secondItem()), QRectF(10, 20, 300, 200));
    view.scene()->setFocusItem(view.secondItem());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view.scene(), &down);
    // The key step goes to the adapter's device, from y 20 to 21, and the records behind the
    // handle stay as they were.
    QCOMPARE(current->getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(10, 21, 300, 200));
    QCOMPARE(shown.paras.getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(100, 100, 400, 300));
    view.slotCenterLay();
    view.slotExChangeViewData();
    // Offline there is no device to carry out a command, so layouts and exchange send no request.
    QVERIFY(requests.list.isEmpty());
    KRelayGlobals::setOnline(true);
}

void tst_krelay_layoutview::tabsFollowDeviceType()
{
    // Declared before the devices, so it is destroyed after the one that keeps a raw pointer to
    // it.
    auto type0 = capability(Kind::DeviceType0);
    Device vp(m_cap.get(), 0);
    Device other(type0.get(), 1);
    setUpDevice(vp.paras, 1920, 1080);
    setUpDevice(other.paras, 1920, 1080);
    BrowseViewWidget container;
    QTabWidget* tabs = container.tabWidget();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("PIP"));
    QSignalSpy output(&container, &BrowseViewWidget::sigShowPutOutProperty);
    // Emitting the container's own signal stands for a device change coming from outside and
    // reaches both pages through it.
    emit container.sigCurrentDeviceChange(&other.handle);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(container.previewPage()));
    QVERIFY(output.count() >= 1);
    output.clear();
    emit container.sigCurrentDeviceChange(&vp.handle);
    QCOMPARE(tabs->count(), 2);
    // The PIP page is put back in front of the overview and becomes the current tab, not appended
    // behind it.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(container.pipPage()));
    QVERIFY(output.count() >= 1);
    tabs->setCurrentIndex(1);
    output.clear();
    container.slot_SetShowPipTab(QStringLiteral("pip"));
    // The tab name is compared with case, so "pip" selects nothing.
    QCOMPARE(tabs->currentIndex(), 1);
    container.slot_SetShowPipTab(QStringLiteral("PIP"));
    QCOMPARE(tabs->currentIndex(), 0);
    // One signal in total: the unmatched name above caused none, and the switch from the overview
    // to the PIP page caused one.
    QCOMPARE(output.count(), 1);
    // A lone hide request never removes the overview.
    container.slotSetIsHidePipTab(true);
    container.slotSetIsHidePipTab(true);
    // The request is sent twice on purpose. Taking out whatever tab is at index 0 would remove the
    // PIP page first and the overview next.
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(container.previewPage()));
}

void tst_krelay_layoutview::previewRows()
{
    BrowseViewPreviewWidget preview;
    QCOMPARE(preview.deviceInfoMap().size(), 22);
    QCOMPARE(preview.deviceInfoMap().value(0x1101).picturePaths,
             (QStringList{":/resource/image/pipView/CorvaP-front.png", ":/resource/image/pipView/CorvaP-back.png"}));
    // Only the first picture of a row has to exist in the resources. A row may name a second one
    // that they do not hold, as the next check shows.
    for (const DevicePreviewInfo& row : preview.deviceInfoMap())
        QVERIFY2(QFile::exists(row.picturePaths.first()), qPrintable(row.picturePaths.first()));
    QVERIFY(!QFile::exists(QStringLiteral(":/resource/image/pipView/CorvaP-back.png")));
    QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 640, 480));
    auto cap = capability(Kind::Everything);
    cap->setModelID(0x1101);
    Device corva(cap.get());
    preview.slotCurrentDeviceChange(&corva.handle);
    QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 620, 930));
    QVERIFY(preview.item()->isShown());
    QCOMPARE(preview.item()->deviceName(), QStringLiteral("CorvaP/CorvaN"));
    QVERIFY(!preview.item()->pixmap().isNull());
    preview.resize(820, 600);
    preview.show();
    // Sizes settle only when the window is really shown, so the checks on the layout have to wait
    // for it.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.view()->width(), 820);
    QCOMPARE(preview.item()->itemWidth(), 800);
    // The item is 20 narrower than the view, 820 - 20 = 800, and centred on the scene, which stays
    // 620 wide: (620 - 800) / 2 = -90.
    QCOMPARE(preview.item()->pos().x(), -90.0);
    QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 620, 930));
    auto unknown = capability(Kind::Everything);
    unknown->setModelID(0x7777);
    Device none(unknown.get());
    preview.slotCurrentDeviceChange(&none.handle);
    // An unknown model id must also clear what the previous device left, both picture and name, so
    // the page does not show the wrong device.
    QVERIFY(preview.item()->pixmap().isNull());
    QVERIFY(preview.item()->deviceName().isEmpty());
    preview.slotCurrentDeviceChange(nullptr);
    QVERIFY(!preview.isEnabled());
    QVERIFY(preview.view()->isHidden());
    // A change of language sets the texts again. Without a device it must not bring a name back.
    preview.retranslateUi();
    QVERIFY(preview.item()->deviceName().isEmpty());
}

// The rows vary what could lead to different pixels: size, offset, zoom, opacity, selection and
// image format. Each combination has to match the same reference drawing.
void tst_krelay_layoutview::windowPaintsItsStrokedOutline_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("whole pixels") << QSizeF(300, 200) << QTransform::fromTranslate(40, 30) << 1.0 << false
                                  << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("minimum size, selected") << QSizeF(128, 64) << QTransform::fromTranslate(3, 5) << 1.0 << true
                                            << QImage::Format_RGB32;
    // Under an opacity every pixel of the outline shows whether it was
    // painted once: the inner half lies below the translucent fill.
    QTest::newRow("translucent") << QSizeF(301, 197) << QTransform::fromTranslate(21, 17) << 0.8 << false
                                 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("nearly invisible") << QSizeF(140, 70) << QTransform::fromTranslate(9, 9) << 1.0 / 15 << true
                                      << QImage::Format_RGB32;
    // On the 420 x 300 image the window runs from -120 to 380 and from -80 to 320, so its left,
    // top and bottom edges are cut off and only the right one is visible.
    QTest::newRow("clipped by the device") << QSizeF(500, 400) << QTransform::fromTranslate(-120, -80) << 0.6
                                           << false << QImage::Format_ARGB32_Premultiplied;
    // At half a pixel each straight edge covers pixels partly, so antialiasing blends them and
    // painting by whole pixels would not match.
    QTest::newRow("half pixel offset") << QSizeF(300, 200) << QTransform::fromTranslate(40.5, 30.5) << 0.8
                                       << false << QImage::Format_ARGB32_Premultiplied;
    // The painted area keeps the fraction, but the label cuts it off and reads 300*200.
    QTest::newRow("fractional size") << QSizeF(300.7, 200.2) << QTransform::fromTranslate(40, 30) << 1.0 << false
                                     << QImage::Format_RGB32;
    QTest::newRow("zoomed") << QSizeF(400, 300) << QTransform::fromScale(0.55, 0.55) << 0.8 << true
                            << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("zoomed in, whole") << QSizeF(150, 80) << QTransform(2, 0, 0, 2, 12, 12) << 1.0 << false
                                      << QImage::Format_RGB32;
}

// The window is painted as the pen strokes its outline, then filled and
// labelled with its current name and size: whichever way the pixels are
// reached, they are those.
void tst_krelay_layoutview::windowPaintsItsStrokedOutline()
{
    QFETCH(QSizeF, size);
    QFETCH(QTransform, transform);
    QFETCH(double, opacity);
    QFETCH(bool, selected);
    QFETCH(QImage::Format, format);
    // Painted first with another name, size and font, which the label
    // must not keep.
    RectItem item(size.width() + 7, size.height() + 3);
    item.setObjectName(QStringLiteral("主屏幕"));
    {
        // This first painting gives the item a chance to keep a label made for the old name, the
        // old size and a 30 point font. Such a leftover would show in the comparison below.
        QImage scratch(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&scratch);
        QFont large;
        large.setPointSize(30);
        p.setFont(large);
        QStyleOptionGraphicsItem plain;
        item.paint(&p, &plain, nullptr);
    }
    item.setWidth(size.width());
    item.setHeight(size.height());
    item.setObjectName(QStringLiteral("副屏幕"));
    const QColor normal(117, 193, 166), chosen(115, 190, 165);
    item.setColors(normal, chosen);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;

    // Both drawings start from an equal background with the same transform and opacity, so a
    // difference between the images can only come from the drawing itself.
    auto canvas = [&](const std::function<void(QPainter&)>& draw) {
        QImage image(420, 300, format);
        image.fill(QColor(112, 168, 188));
        QPainter p(&image);
        p.setTransform(transform);
        p.setOpacity(opacity);
        draw(p);
        return image;
    };
    const QImage painted = canvas([&](QPainter& p) { item.paint(&p, &option, nullptr); });
    const QImage stroked = canvas([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.save();
        // The pen is 2 wide and centred on the outline, so one unit lies outside the window and
        // one inside, where the fill then covers it. This is why the outline has to be drawn
        // before the fill.
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawPath(item.shape());
        p.fillRect(QRectF(QPointF(0, 0), size), selected ? chosen : normal);
        p.setPen(Qt::black);
        // The baseline depends on the application's default font, not on the font of the painter
        // that drew the item first.
        p.drawText(QPointF(1, QFont().pointSize() + 2),
                   QStringLiteral("副屏幕(%1*%2)").arg(uint(size.width())).arg(uint(size.height())));
        p.restore();
    });
    QCOMPARE(painted, stroked);
}

// The canvas paints all its pixels: the surround around a zoomed-out
// scene, the grey output area and the windows, with nothing left from an
// earlier frame.
void tst_krelay_layoutview::canvasPaintsEveryPixel()
{
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    BrowseViewPipWidget view(800, 600);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slotCurrentDeviceChange(&dev.handle);
    for (int i = 0; i < 16; ++i)
        view.slotZoomOut(5);
    QCoreApplication::processEvents();
    const QImage far = view.canvas()->viewport()->grab().toImage();
    const QRect scene = view.canvas()->mapFromScene(view.scene()->sceneRect()).boundingRect();
    // The whole scene has to fit in the viewport, otherwise the corner pixels read below would
    // belong to the scene and not to the surround. At a factor of 0.2 the scene takes about 384 x
    // 216.
    QVERIFY(view.canvas()->viewport()->rect().contains(scene));
    QCOMPARE(far.pixelColor(2, 2), BroseGraphicsView::surroundColor());
    QCOMPARE(far.pixelColor(far.width() - 3, far.height() - 3), BroseGraphicsView::surroundColor());
    // The lower right corner of the scene is free of windows, since the main one ends at (1000,
    // 800) and the PIP one at (500, 400). The plain grey of the output area must show there.
    QCOMPARE(far.pixelColor(scene.right() - 3, scene.bottom() - 3), QColor(156, 156, 156));
    // Back at full size the scene covers the viewport: the surround is gone.
    for (int i = 0; i < 16; ++i)
        view.slotZoomIn(5);
    // Scrolled to the far corner because the windows cover the upper left. At full size a viewport
    // of at most 800 wide starts at x 1120 or more, past the main window's right edge at 1000.
    view.canvas()->horizontalScrollBar()->setValue(view.canvas()->horizontalScrollBar()->maximum());
    view.canvas()->verticalScrollBar()->setValue(view.canvas()->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QImage near = view.canvas()->viewport()->grab().toImage();
    QCOMPARE(near.pixelColor(2, 2), QColor(156, 156, 156));
    QCOMPARE(near.pixelColor(near.width() - 3, near.height() - 3), QColor(156, 156, 156));
}

// The second row pairs the smallest window with a long name, so the label sticks out and
// repainting the window's own area would leave parts of it behind.
void tst_krelay_layoutview::dragLeavesNoTraces_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("label within the window") << QSizeF(400, 300) << QString();
    QTest::newRow("label wider than the window") << QSizeF(128, 64) << QStringLiteral("Picture in picture window");
}

// Each step repaints where the window was and is, or all when its label
// reaches past it: what the screen shows after a drag and arrow-key steps is
// the canvas painted afresh, border and label pixels included.
void tst_krelay_layoutview::dragLeavesNoTraces()
{
    QFETCH(QSizeF, window);
    QFETCH(QString, name);
    Device dev(m_cap.get());
    setUpDevice(dev.paras, 1920, 1080);
    dev.paras.getOutputParas()->getPipParas()->setIPWindowRect(nullptr, QRectF(QPointF(100, 100), window));
    BrowseViewPipWidget view(800, 600);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slotCurrentDeviceChange(&dev.handle);
    // An empty name in the row keeps the name that the window already has.
    if (!name.isEmpty())
        view.secondItem()->setObjectName(name);
    // The first full frame has to be painted before the drag begins, so that later repaints are
    // partial ones on top of it.
    QCoreApplication::processEvents();
    QWidget* viewport = view.canvas()->viewport();
    const QPointF start = view.secondItem()->pos() + QPointF(window.width() / 2, window.height() / 2);
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, start);
    QCoreApplication::processEvents();
    for (int i = 1; i <= 6; ++i) {
        sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, start + QPointF(7 * i, 5 * i));
        // Events are processed after each move so that each one is painted by itself. Otherwise
        // the updates would merge into one region, and traces between the steps would go
        // unnoticed.
        QCoreApplication::processEvents();
    }
    for (int i = 5; i >= 0; --i) {
        // The way back is shifted by (3, 2), so the window crosses the positions of the way out
        // without landing on them, and leftover border pixels are not hidden by an identical
        // frame.
        sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, start + QPointF(7 * i + 3, 5 * i + 2));
        QCoreApplication::processEvents();
    }
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, start + QPointF(3, 2));
    QCoreApplication::processEvents();
    // Then three steps to the left by the arrow key.
    view.scene()->setFocusItem(view.secondItem());
    for (int i = 0; i < 3; ++i) {
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(view.scene(), &left);
        QCoreApplication::processEvents();
    }
    // The drag ends 3 to the right and 2 down, at (103, 102), and the three key steps take x back
    // to 100.
    QCOMPARE(view.secondItem()->pos(), QPointF(100, 102));
    // The screen grab takes coordinates relative to the top-level window, so the viewport's corner
    // is converted first.
    const QPoint at = viewport->mapTo(view.window(), QPoint(0, 0));
    const QImage shown = view.window()
                             ->screen()
                             ->grabWindow(view.window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Grabbing the widget makes it paint itself from scratch, while the screen grab holds what the
    // partial repaints left. Both are brought to one format so that only the colours are compared.
    const QImage fresh = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    QCOMPARE(shown, fresh);
}

void tst_krelay_layoutview::iconHolesAreTransparent_data()
{
    QTest::addColumn<QString>("picture");
    // Pictures whose drawing erases part of a shape: the erased part shows
    // what lies behind, never an opaque black patch.
    for (const char* state : {"normal", "hover", "pressed", "disable"})
        for (const char* button : {"Undo", "Redo"})
            QTest::addRow("%s %s", button, state) << QStringLiteral(":/resource/image/view/%1_%2.png").arg(button, state);
    for (const char* tool : {"btn_backup", "btn_restore", "btn_solidfyUpdate"})
        QTest::addRow("%s", tool) << QStringLiteral(":/resource/image/toolbarImage/%1_normalDouble.png").arg(tool);
}

void tst_krelay_layoutview::iconHolesAreTransparent()
{
    QFETCH(QString, picture);
    const QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    // A missing or unreadable picture loads as a null image. Without this check the loops would
    // not run, and the black count of 0 would look like a pass.
    QVERIFY2(!image.isNull(), qPrintable(picture));
    int black = 0;
    int clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Counts pixels that are more than half opaque and nearly black, with each channel
            // under 16. Faint dark pixels at antialiased edges are left out.
            black += qAlpha(p) > 128 && qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16 ? 1 : 0;
            clear += qAlpha(p) == 0 ? 1 : 0;
        }
    QCOMPARE(black, 0);
    // No black patch alone is not enough, since a picture filled with another colour would pass
    // too. At least one pixel has to be fully transparent.
    QVERIFY(clear > 0);
}

// Supplies main() with an application object, which the widgets need. The include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_krelay_layoutview)
#include "tst_krelay_layoutview.moc"
