// The editor's clipboard and deletion: copy and paste within and across
// screens (paste offsets, the context paste, staying on the canvas, what a
// pasted record keeps), cut, deleting cabinets and lines, clearing the
// screen, the cabinet limit, a port's record dropped onto a cabinet, and who
// frees the clipboard clones. Results are read from the cabinet records,
// the items and the lines; every change is undone to the exact state.
#include "EditorTestSupport.h"

#include "DeviceControl.h"
#include "EditorState.h"
#include "ModalSeam.h"
#include "SceneView.h"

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

namespace {

// Runs the editing commands of ScreenScene on small, freshly built scenes and checks the cabinet
// records, item positions, lines and undo stack afterwards. A typical test places cabinets,
// selects some, takes a snapshot, acts, and then compares snapshots after undo and redo. Where
// several screens take part, share() forwards the copy and cut signals between them, which the
// scenes do not do on their own here. The context paste goes through the real popup menu, and
// message boxes are answered by an Answer object while it lives. EditorState is reset before each
// test, so that what it holds does not leak from one to the next.
const QSize Cell(100, 100);

// Gives null for an item of another type, such as a line; a caller has to expect that.
CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// Screens joined the way the main window joins them: a copy on any screen
// reaches every screen, and the cut flag goes round.
void share(const QList<ScreenScene*>& scenes)
{
    for (ScreenScene* from : scenes) {
        // The list is captured by value, as callers pass temporaries, but it holds plain scene
        // pointers. Once one of the joined scenes is destroyed, the others must not copy or cut
        // any more. The loop includes the sender, so the copying scene receives its own items too.
        QObject::connect(from, &ScreenScene::signal_itemCopied, from, [scenes](const QList<QGraphicsItem*>& items) {
            for (ScreenScene* to : scenes)
                to->receiveCopiedItems(items);
        });
        QObject::connect(from, &ScreenScene::signal_cutItemsFlagChanged, from, [scenes](bool cut) {
            for (ScreenScene* to : scenes)
                to->slot_cutItemChanged(cut);
        });
    }
}

// Starts from an empty selection, since copy, cut and delete act on whatever is selected and a
// paste leaves its new cabinets selected.
void select(ScreenScene* scene, const QList<CabinetControl*>& cabinets)
{
    scene->clearSelection();
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
}

// The cabinets in the scene that are not in `before`, in placing order.
QList<CabinetControl*> newCabinets(ScreenScene* scene, const QList<CabinetControl*>& before)
{
    QList<CabinetControl*> result;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        if (!before.contains(cabinet))
            result << cabinet;
    }
    return result;
}

QPoint topLeftOf(const QList<CabinetControl*>& cabinets)
{
    // Starts far outside the canvas so the first cabinet replaces it; an empty list yields 1e9,
    // 1e9. The smallest x and y are found separately, so the corner may belong to no single
    // cabinet: 0,100 and 100,0 give 0,0.
    QPointF corner(1e9, 1e9);
    for (CabinetControl* cabinet : cabinets)
        corner = QPointF(qMin(corner.x(), cabinet->scenePos().x()), qMin(corner.y(), cabinet->scenePos().y()));
    return corner.toPoint();
}

// Scene positions, left to right, top to bottom.
QList<QPoint> positionsOf(const QList<CabinetControl*>& cabinets)
{
    QList<QPoint> result;
    for (CabinetControl* cabinet : cabinets)
        result << cabinet->scenePos().toPoint();
    // Compares x first and y on a tie, so 0,300 comes before 100,0. With a fixed order the tests
    // can compare lists without relying on the order in which a paste creates cabinets.
    std::sort(result.begin(), result.end(),
              [](const QPoint& a, const QPoint& b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return result;
}

// Opens the scene menu at an empty canvas point and chooses "粘贴" there.
void pasteAtContextPoint(ScreenScene* scene, const QPointF& pos)
{
    // The scene's menu runs inside the sendEvent() call below, which does not return while the
    // menu is open. This timer fires in the menu's own event loop and makes the choice from there.
    QTimer chooser;
    chooser.setInterval(0);
    QObject::connect(&chooser, &QTimer::timeout, [&]() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A tick may come before the menu is up, or after it has been closed; it then does nothing
        // and the next tick tries again.
        if (!menu)
            return;
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("粘贴"))
                paste = action;
        }
        // Closing comes first, so the paste does not run under an open popup. The action can still
        // be used after that, because the menu's event loop cannot return to the scene before this
        // handler ends.
        menu->close();
        // A missing or disabled entry pastes nothing; the caller notices because it finds no new
        // cabinets.
        if (paste && paste->isEnabled())
            paste->trigger();
    });
    chooser.start();
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    // Delivered synchronously: when it returns, the menu is closed and the paste is done, and the
    // local timer can go.
    QApplication::sendEvent(scene, &event);
}

// "0,1,-" from the Connect values of the cabinets (- for unconnected).
QString connects(const QList<CabinetControl*>& cabinets)
{
    QStringList out;
    for (CabinetControl* cabinet : cabinets) {
        const quint16 value = cabinet->getCabinetInfo()->getUnConnectID();
        out << (value == editortest::Unconnected ? QStringLiteral("-") : QString::number(value));
    }
    return out.join(QLatin1Char(','));
}

// The state of the cabinets that existed when `before` was taken: a paste
// that was undone leaves its clones registered (held by the undo stack).
editortest::Snapshot firstCabinets(editortest::Snapshot s, int count)
{
    // Trims the copy that was passed in, both lists by the same count so they still match. It
    // relies on pasted cabinets being listed behind the earlier ones: with 3 originals and 3
    // undone clones, mid(0, 3) leaves the originals.
    s.inScene = s.inScene.mid(0, count);
    s.cabinets = s.cabinets.mid(0, count);
    return s;
}

// Answers the next message boxes with `answer` and notes their texts.
class Answer
{
public:
    // Installs itself and keeps the answerer that was there before. The lambda captures this, so
    // the object must stay where it is until its destructor has put the old one back.
    explicit Answer(int answer)
        : m_previous(ModalSeam::setDialogAnswerer([this, answer](QDialog* dialog) {
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            // One entry per dialog, holding the texts of its labels, so asked.size() is the number
            // of questions put.
            asked << texts;
            return answer;
        }))
    {
    }
    // Puts the former answerer back, which lets these objects be nested as long as they end in
    // reverse order.
    ~Answer() { ModalSeam::setDialogAnswerer(std::move(m_previous)); }
    QList<QStringList> asked;

private:
    // Declared after asked, so asked is already constructed when the new answerer, which appends
    // to it, is installed.
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace

class TestEditorClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pasteOffsets_data();
    void pasteOffsets();
    void viewPastesStepOn();
    void pasteStaysOnCanvas_data();
    void pasteStaysOnCanvas();
    void pasteKeepsRecords();
    void pasteIsOneUndoStep();
    void cutIsOneUndoStepAndPastesOnce();
    void cutInDeviceEditModeDoesNothing();
    void deleteSelection_data();
    void deleteSelection();
    void clearScreenAsksFirst_data();
    void clearScreenAsksFirst();
    void cabinetLimitAppliesToPaste_data();
    void cabinetLimitAppliesToPaste();
    void dropOntoCabinet_data();
    void dropOntoCabinet();
    void clipboardClonesAreFreedOnce();

private:
    // Holds the model files for the whole run, as they are loaded once in initTestCase(); the
    // directory is removed with the test object.
    QTemporaryDir m_dir;
};

void TestEditorClipboard::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so none runs without its models.
    QVERIFY(m_dir.isValid());
    editortest::loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

void TestEditorClipboard::init()
{
    // QtTest calls init() before every data row, not just before every function, so each row
    // starts with its paste steps counted from the beginning.
    EditorState::reset();
}

// ---- paste positions -------------------------------------------------------------

void TestEditorClipboard::pasteOffsets_data()
{
    QTest::addColumn<QString>("steps"); // p plain paste, c paste at the context point (500, 300)
    QTest::addColumn<bool>("otherScreen");
    QTest::addColumn<QPoint>("topLeft"); // of the last pasted set

    // A plain paste puts the set 20 further right and down than the last one: from 1000 the corner
    // goes to 1020, 1040, 1060.
    QTest::newRow("plain") << "p" << false << QPoint(1020, 1020);
    QTest::newRow("plain twice") << "pp" << false << QPoint(1040, 1040);
    QTest::newRow("plain three times") << "ppp" << false << QPoint(1060, 1060);
    QTest::newRow("context") << "c" << false << QPoint(500, 300);
    QTest::newRow("context after plain") << "pc" << false << QPoint(500, 300);
    QTest::newRow("plain after context") << "cp" << false << QPoint(1020, 1020);
    // A context paste starts the steps over. The first plain paste lands on 1020, the context
    // paste on 500,300, the next plain one on 1020 again and the last on 1040.
    QTest::newRow("plain, context, plain, plain") << "pcpp" << false << QPoint(1040, 1040);
    QTest::newRow("other screen") << "p" << true << QPoint(1020, 1020);
    QTest::newRow("other screen twice") << "pp" << true << QPoint(1040, 1040);
    QTest::newRow("other screen, context then plain") << "cp" << true << QPoint(1020, 1020);
}

void TestEditorClipboard::pasteOffsets()
{
    QFETCH(QString, steps);
    QFETCH(bool, otherScreen);
    QFETCH(QPoint, topLeft);

    auto first = editortest::makeScene(1);
    auto second = editortest::makeScene(2);
    share({first.get(), second.get()});
    QList<CabinetInfo*> records;
    // Two cabinets touching at their corners: the second lies 64,32 from the first. Both the
    // distance and the corner have to survive the paste.
    records << editortest::record(QPoint(1000, 1000), QSize(64, 32))
            << editortest::record(QPoint(1064, 1032), QSize(64, 32));
    const QList<CabinetControl*> originals = editortest::place(first.get(), records);
    select(first.get(), originals);
    first->copyCabinets();
    // The second screen has its items through share() alone; nothing was copied there.
    QCOMPARE(second->getCopiedItems().size(), 2);

    ScreenScene* target = otherScreen ? second.get() : first.get();
    QList<CabinetControl*> pasted;
    // Takes stock before each step, so pasted ends up holding the set of the last step, which is
    // the one the row describes.
    for (const QChar step : steps) {
        const QList<CabinetControl*> before = target->cabinetsInScene();
        if (step == QLatin1Char('c'))
            pasteAtContextPoint(target, QPointF(500, 300));
        else
            target->pasteCabinets();
        pasted = newCabinets(target, before);
        QCOMPARE(pasted.size(), 2);
    }
    // The set keeps its layout; the copied cabinets stay where they were.
    QCOMPARE(topLeftOf(pasted), topLeft);
    QCOMPARE(positionsOf(pasted), (QList<QPoint>{topLeft, topLeft + QPoint(64, 32)}));
    QCOMPARE(positionsOf(originals), (QList<QPoint>{QPoint(1000, 1000), QPoint(1064, 1032)}));
    // Position is kept twice, in the item and in its record. A paste that moved just the item
    // would look right on the canvas but leave the record at the old place.
    for (CabinetControl* cabinet : pasted) {
        QCOMPARE(cabinet->getCabinetInfo()->getPositionX(), cabinet->scenePos().toPoint().x());
        QCOMPARE(cabinet->getCabinetInfo()->getPositionY(), cabinet->scenePos().toPoint().y());
    }
}

void TestEditorClipboard::viewPastesStepOn()
{
    // The main window pastes through each view with its shared list.
    SceneView firstView(1, QString(), 0);
    SceneView secondView(2, QString(), 0);
    ScreenScene* first = firstView.getScreenScene();
    ScreenScene* second = secondView.getScreenScene();
    // Views make their own scenes, so the cabinet limit that applies to pasting is set here by
    // hand.
    first->setMaxCabinetNum(2500);
    second->setMaxCabinetNum(2500);
    share({first, second});
    const QList<CabinetControl*> originals = editortest::place(first, {editortest::record(QPoint(200, 200), Cell)});
    select(first, originals);
    const QList<QGraphicsItem*> copied = firstView.copyCabinets();
    QCOMPARE(copied.size(), 1);

    QList<QPoint> corners;
    // Two pastes on the second screen, then one on the first. The third lands on 260,260 although
    // it is the first paste on that screen, because the step is carried across screens.
    for (SceneView* view : {&secondView, &secondView, &firstView}) {
        ScreenScene* scene = view->getScreenScene();
        const QList<CabinetControl*> before = scene->cabinetsInScene();
        view->pasteCabinets(copied);
        corners << topLeftOf(newCabinets(scene, before));
    }
    // One offset for all screens, stepping on with every paste.
    QCOMPARE(corners, (QList<QPoint>{QPoint(220, 220), QPoint(240, 240), QPoint(260, 260)}));

    // A screen made after the copy takes the list over at its first paste.
    SceneView laterView(3, QString(), 0);
    laterView.getScreenScene()->setMaxCabinetNum(2500);
    laterView.pasteCabinets(copied);
    // This view was never joined by share() and gets the items through the argument. Its steps
    // begin anew: 220,220, not 280,280.
    QCOMPARE(positionsOf(laterView.getScreenScene()->cabinetsInScene()), QList<QPoint>{QPoint(220, 220)});
}

void TestEditorClipboard::pasteStaysOnCanvas_data()
{
    QTest::addColumn<QList<QPoint>>("origins"); // 100 x 100 cabinets
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QPointF>("contextAt");
    QTest::addColumn<QList<QPoint>>("expected"); // the last pasted set

    // One step shifts x from -50 to -30, which is off the canvas; the sign is turned instead of
    // clamping to 0, so x becomes 30. y moves normally from 500 to 520.
    QTest::newRow("shifted x of -30 becomes 30")
        << QList<QPoint>{QPoint(-50, 500)} << "p" << QPointF() << QList<QPoint>{QPoint(30, 520)};
    QTest::newRow("shifted y of -30 becomes 30")
        << QList<QPoint>{QPoint(500, -50)} << "p" << QPointF() << QList<QPoint>{QPoint(520, 30)};
    // The canvas is 30000 wide, so a 100 wide cabinet may start at 29900 at most. Two steps give
    // 29890, which still fits; the third would give 29910 and is held at 29900, while y goes on to
    // 560.
    QTest::newRow("right edge") << QList<QPoint>{QPoint(29850, 500)} << "ppp" << QPointF()
                                << QList<QPoint>{QPoint(29900, 560)};
    QTest::newRow("bottom edge") << QList<QPoint>{QPoint(500, 29880)} << "pp" << QPointF()
                                 << QList<QPoint>{QPoint(540, 29900)};
    // Two steps would put the pair at 29820 and 29920. The right one is 20 too far, so both move
    // back by 20, to 29800 and 29900; holding back the right one alone would change their
    // distance.
    QTest::newRow("set at the right edge keeps its shape")
        << QList<QPoint>{QPoint(29780, 500), QPoint(29880, 500)} << "pp" << QPointF()
        << QList<QPoint>{QPoint(29800, 540), QPoint(29900, 540)};
    // The set measures 200 by 200 from corner to corner, so its top left can be 29800 at most in
    // both directions, whatever point was clicked beyond that.
    QTest::newRow("context point near the corner")
        << QList<QPoint>{QPoint(1000, 1000), QPoint(1100, 1100)} << "c" << QPointF(29950, 29990)
        << QList<QPoint>{QPoint(29800, 29800), QPoint(29900, 29900)};
}

void TestEditorClipboard::pasteStaysOnCanvas()
{
    QFETCH(QList<QPoint>, origins);
    QFETCH(QString, steps);
    QFETCH(QPointF, contextAt);
    QFETCH(QList<QPoint>, expected);

    auto scene = editortest::makeScene();
    share({scene.get()});
    QList<CabinetInfo*> records;
    for (const QPoint& origin : origins)
        records << editortest::record(origin, Cell);
    const QList<CabinetControl*> originals = editortest::place(scene.get(), records);
    // Exactly there: a record's integer position rounds a negative one up.
    for (int i = 0; i < originals.size(); ++i)
        originals.at(i)->setPos(origins.at(i));
    select(scene.get(), originals);
    scene->copyCabinets();

    QList<CabinetControl*> pasted;
    for (const QChar step : steps) {
        const QList<CabinetControl*> before = scene->cabinetsInScene();
        if (step == QLatin1Char('c'))
            pasteAtContextPoint(scene.get(), contextAt);
        else
            scene->pasteCabinets();
        pasted = newCabinets(scene.get(), before);
        QCOMPARE(pasted.size(), origins.size());
        // Checked after every step and not just the last, so a paste that leaves the canvas on the
        // way is caught as well.
        for (CabinetControl* cabinet : pasted) {
            const QRectF area =
                cabinet->mapToScene(QRectF(0, 0, cabinet->getWidth(), cabinet->getHeight())).boundingRect();
            // QRectF::contains() accepts touching edges, so a cabinet at 29900 that ends exactly
            // at 30000 passes.
            QVERIFY2(QRectF(0, 0, 30000, 30000).contains(area),
                     qPrintable(QStringLiteral("pasted at %1,%2").arg(area.x()).arg(area.y())));
        }
    }
    QCOMPARE(positionsOf(pasted), expected);
}

// ---- what a pasted record keeps ----------------------------------------------------

void TestEditorClipboard::pasteKeepsRecords()
{
    auto first = editortest::makeScene(1);
    auto second = editortest::makeScene(2);
    // A name that differs from the copied records' shows whether a pasted record takes on the
    // screen it lands on.
    second->setScreenName(QStringLiteral("Hall B"));
    share({first.get(), second.get()});
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> chain =
        editortest::placeRow(first.get(), 3, QSize(128, 64), QPoint(400, 200), &device, 1);
    QCOMPARE(editortest::lines(first.get()).size(), 2);
    // Values are set away from what a paste resets them to, and some differ by cabinet, so a field
    // that is lost, kept by mistake or swapped between cabinets shows up.
    for (int i = 0; i < chain.size(); ++i) {
        CabinetInfo* info = chain.at(i)->getCabinetInfo();
        info->setCabinetVoltage(110 + i);
        info->setCatalogID(7);
        info->setPixelPitch(2.5f);
        info->setStrUuid(QStringLiteral("uuid-%1").arg(i));
        info->setStrFilePath(QStringLiteral("cabinet.rcfgx"));
        info->setCabinetweight(9.5f);
        info->setOffsetX(12);
        info->setOffsetY(34);
        info->setGroupID(5);
        info->setGroupName(QStringLiteral("Group5"));
        info->setGroupCenterX(500.0);
        info->setGroupCenterY(230.0);
        info->setGroupColor(0xFF102030u);
    }
    // Taken by value before the paste, so the comparison does not depend on what happens to the
    // copied records later.
    QList<QVariantMap> copied;
    for (CabinetControl* cabinet : chain)
        copied << editortest::properties(cabinet->getCabinetInfo());
    select(first.get(), chain);
    first->copyCabinets();
    const int secondLines = editortest::lines(second.get()).size();

    const QList<CabinetControl*> earlier = second->cabinetsInScene();
    second->pasteCabinets();
    QList<CabinetControl*> pasted = newCabinets(second.get(), earlier);
    QCOMPARE(pasted.size(), 3);
    // Sorted by x so that pasted[i] is the counterpart of chain[i]; the order in which the paste
    // creates cabinets is not part of the check.
    std::sort(pasted.begin(), pasted.end(),
              [](CabinetControl* a, CabinetControl* b) { return a->scenePos().x() < b->scenePos().x(); });

    // What a paste must change; everything else is the copied record's.
    const QVariantMap changed = {{QStringLiteral("Port"), -1},
                                 {QStringLiteral("Connect"), 65535},
                                 {QStringLiteral("DeviceBaseInfo.DeviceID"), -1},
                                 {QStringLiteral("DeviceBaseInfo.PortName"), QString()},
                                 {QStringLiteral("DeviceBaseInfo.DeviceType"), -1},
                                 {QStringLiteral("DeviceBaseInfo.DeviceName"), QString()}, // the model's name
                                 {QStringLiteral("DeviceBaseInfo.OnlineState"), 0},
                                 {QStringLiteral("OffsetX"), 0},
                                 {QStringLiteral("OffsetY"), 0},
                                 {QStringLiteral("GroupID"), 0},
                                 {QStringLiteral("GroupName"), QString()},
                                 {QStringLiteral("GroupCenterX"), 0.0},
                                 {QStringLiteral("GroupCenterY"), 0.0},
                                 {QStringLiteral("SCreenName"), QStringLiteral("Hall B")}};
    // Moved; the rotation centre follows rotation point 4 of the new place.
    const QStringList moved = {QStringLiteral("ScenePosX"), QStringLiteral("ScenePosY"),
                               QStringLiteral("RotationCenterX"), QStringLiteral("RotationCenterY")};
    for (int i = 0; i < pasted.size(); ++i) {
        const CabinetInfo* info = pasted.at(i)->getCabinetInfo();
        const QVariantMap values = editortest::properties(info);
        // Walks through the properties of the copied record instead of a fixed list, so a property
        // added later is compared too. If a paste has to alter it, it must be entered in changed
        // or moved.
        for (auto it = copied.at(i).constBegin(); it != copied.at(i).constEnd(); ++it) {
            if (moved.contains(it.key()))
                continue;
            // Falls back to the copied value when the key is not in changed, so an unlisted
            // property has to be equal.
            const QVariant expected = changed.value(it.key(), it.value());
            QVERIFY2(values.value(it.key()) == expected,
                     qPrintable(QStringLiteral("cabinet %1 %2: %3, expected %4")
                                    .arg(i)
                                    .arg(it.key(), values.value(it.key()).toString(), expected.toString())));
        }
        // The row starts at 400 and a first paste adds 20, with cabinets 128 wide: 420, 548, 676.
        QCOMPARE(info->getPositionX(), 420 + 128 * i);
        QCOMPARE(info->getPositionY(), 220);
        // Values the record's copy leaves out.
        QCOMPARE(info->getCabinetVoltage(), 110 + i);
        QCOMPARE(info->getModelId(), -1);
        QVERIFY(!info->isBelongDevice());
        QVERIFY(!pasted.at(i)->hasLine());
        QVERIFY(!pasted.at(i)->getDeviceControl());
        QVERIFY(!pasted.at(i)->isInGroup());
        QVERIFY(pasted.at(i)->isSelected());
    }
    // No line came along, none of the copied chain went.
    QCOMPARE(editortest::lines(second.get()).size(), secondLines);
    QCOMPARE(editortest::lines(first.get()).size(), 2);
    QCOMPARE(second->getSelectedItemList().size(), 3);

    // Pasted cabinets lie above everything placed before them.
    double below = 0.0;
    // Finds the highest z value among the earlier cabinets. With none there it stays at 0, and the
    // pasted ones must still lie above that.
    for (CabinetControl* cabinet : earlier)
        below = qMax(below, cabinet->zValue());
    for (CabinetControl* cabinet : pasted)
        QVERIFY(cabinet->zValue() > below);
}

void TestEditorClipboard::pasteIsOneUndoStep()
{
    auto scene = editortest::makeScene();
    share({scene.get()});
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> chain = editortest::placeRow(scene.get(), 3, Cell, QPoint(0, 0), &device, 0);
    select(scene.get(), chain);
    scene->copyCabinets();
    // Taken after the copy, so the comparisons cover what the paste changes and not the making of
    // the clones.
    const editortest::Snapshot before = editortest::snapshot(scene.get());
    QUndoStack* stack = scene->getUndoStack();
    const int steps = stack->count();
    QSignalSpy pasted(scene.get(), &ScreenScene::signal_cabinetPaste);

    scene->pasteCabinets();
    // One signal for the whole set of three cabinets, not one per cabinet.
    QCOMPARE(pasted.count(), 1);
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(scene->cabinetsInScene().size(), 6);
    const editortest::Snapshot after = editortest::snapshot(scene.get());

    stack->undo();
    QCOMPARE(scene->cabinetsInScene().size(), 3);
    // The three undone clones are still registered with the scene, so the new snapshot is cut down
    // to the first 3 cabinets before it is compared. After redo the full snapshots can be compared
    // directly.
    QCOMPARE(editortest::difference(before, firstCabinets(editortest::snapshot(scene.get()), 3)), QString());
    stack->redo();
    QCOMPARE(editortest::difference(after, editortest::snapshot(scene.get())), QString());
}

// ---- cut ---------------------------------------------------------------------------

void TestEditorClipboard::cutIsOneUndoStepAndPastesOnce()
{
    auto first = editortest::makeScene(1);
    auto second = editortest::makeScene(2);
    share({first.get(), second.get()});
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> chain = editortest::placeRow(first.get(), 5, Cell, QPoint(0, 0), &device, 1);
    const editortest::Snapshot before = editortest::snapshot(first.get());
    QUndoStack* stack = first->getUndoStack();
    const int steps = stack->count();
    QSignalSpy cutFlag(first.get(), &ScreenScene::signal_cutItemsFlagChanged);

    // Two cabinets that are not neighbours, so the chain has to be closed at two places within a
    // single undo step.
    select(first.get(), {chain.at(1), chain.at(3)});
    first->cutCabinets();
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(cutFlag.count(), 1);
    QCOMPARE(cutFlag.at(0).at(0).toBool(), true);
    QCOMPARE(first->getCopiedItems().size(), 2);
    QCOMPARE(second->getCopiedItems().size(), 2);
    QCOMPARE(positionsOf(first->cabinetsInScene()), (QList<QPoint>{QPoint(0, 0), QPoint(200, 0), QPoint(400, 0)}));
    // The rest of the chain is joined and numbered again.
    QCOMPARE(connects({chain.at(0), chain.at(2), chain.at(4)}), QStringLiteral("0,1,2"));
    // Five cabinets had four lines; the three that remain need two, 0 to 2 and 2 to 4.
    QCOMPARE(editortest::lines(first.get()).size(), 2);
    const editortest::Snapshot after = editortest::snapshot(first.get());

    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(first.get())), QString());
    stack->redo();
    QCOMPARE(editortest::difference(after, editortest::snapshot(first.get())), QString());

    // Cut cabinets are pasted once, on any screen.
    second->pasteCabinets();
    QCOMPARE(second->cabinetsInScene().size(), 2);
    // Pasting on the second screen empties the clipboard of both, so the cut cabinets cannot turn
    // up again on the first.
    QVERIFY(first->getCopiedItems().isEmpty());
    QVERIFY(second->getCopiedItems().isEmpty());
    // A further paste finds nothing and must leave the screen at two cabinets.
    second->pasteCabinets();
    QCOMPARE(second->cabinetsInScene().size(), 2);
}

void TestEditorClipboard::cutInDeviceEditModeDoesNothing()
{
    auto scene = editortest::makeScene();
    share({scene.get()});
    const DeviceBaseInfo device = editortest::device();
    const QList<CabinetControl*> chain = editortest::placeRow(scene.get(), 3, Cell, QPoint(0, 0), &device, 0);
    QVERIFY(chain.at(0)->getDeviceControl());
    // Puts the device frame of the chain into its edit mode. The step count and snapshot are taken
    // after this, so switching the mode is not mistaken for an effect of the cut.
    scene->applyDeviceEditMode(chain.at(0)->getDeviceControl(), true);
    const int steps = scene->getUndoStack()->count();
    const editortest::Snapshot before = editortest::snapshot(scene.get());

    select(scene.get(), chain);
    scene->cutCabinets();
    QCOMPARE(scene->getUndoStack()->count(), steps);
    // The clipboard has to stay empty too: a cut that is refused must not fall back to being a
    // copy.
    QVERIFY(scene->getCopiedItems().isEmpty());
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
}

// ---- deletion ----------------------------------------------------------------------

void TestEditorClipboard::deleteSelection_data()
{
    // A chain 0 -> 1 -> 2 -> 3 on port 1 (lines l0, l1, l2) and an unwired 4.
    QTest::addColumn<QString>("selection"); // c<i> cabinet i, l<i> the line leaving cabinet i
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("connects"); // of the remaining cabinets
    QTest::addColumn<int>("lines");

    // Cabinets 0 and 2 are joined across the gap and the chain is numbered 0, 1, 2 again. Cabinet
    // 4 stays unwired, and three lines become two.
    QTest::newRow("middle cabinet") << "c1" << "0,2,3,4" << "0,1,2,-" << 2;
    QTest::newRow("two middle cabinets") << "c1,c2" << "0,3,4" << "0,1,-" << 1;
    QTest::newRow("chain head") << "c0" << "1,2,3,4" << "0,1,2,-" << 2;
    QTest::newRow("chain tail") << "c3" << "0,1,2,4" << "0,1,2,-" << 2;
    QTest::newRow("unwired cabinet") << "c4" << "0,1,2,3" << "0,1,2,3" << 3;
    // When both kinds are selected the line counts for nothing: the result is the same as for c1
    // alone, and cabinet 3 stays wired behind 2.
    QTest::newRow("cabinets and a line: the cabinets go") << "c1,l2" << "0,2,3,4" << "0,1,2,-" << 2;
    // Removing the line from 1 to 2 leaves 0 and 1 wired and takes 2 and 3 off the chain, so the
    // line between those two goes as well.
    QTest::newRow("a line unwires what is below it") << "l1" << "0,1,2,3,4" << "0,1,-,-,-" << 1;
    // Removing l0 already unwires 1, 2 and 3 and takes l2 along, so the second selected line is
    // gone before its turn. The head is left without a line and ends up unwired too.
    QTest::newRow("two lines of one chain") << "l0,l2" << "0,1,2,3,4" << "-,-,-,-,-" << 0;
    QTest::newRow("everything") << "c0,c1,c2,c3,c4,l0" << "" << "" << 0;
    QTest::newRow("nothing") << "" << "0,1,2,3,4" << "0,1,2,3,-" << 3;
}

void TestEditorClipboard::deleteSelection()
{
    QFETCH(QString, selection);
    QFETCH(QString, remaining);
    QFETCH(QString, connects);
    QFETCH(int, lines);

    auto scene = editortest::makeScene();
    const DeviceBaseInfo device = editortest::device();
    QList<CabinetControl*> cabinets = editortest::placeRow(scene.get(), 4, Cell, QPoint(0, 0), &device, 1);
    cabinets << editortest::placeRow(scene.get(), 1, Cell, QPoint(0, 300));
    QCOMPARE(editortest::lines(scene.get()).size(), 3);
    const editortest::Snapshot before = editortest::snapshot(scene.get());
    QUndoStack* stack = scene->getUndoStack();
    const int steps = stack->count();

    scene->clearSelection();
    for (const QString& part : selection.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The digits after the letter are the index. An l entry needs a cabinet with a line
        // leaving it, here 0 to 2, since the line is used without a check.
        CabinetControl* cabinet = cabinets.at(part.mid(1).toInt());
        if (part.startsWith(QLatin1Char('c')))
            cabinet->setSelected(true);
        else
            cabinet->getOutLineItem()->setSelected(true);
    }
    scene->deleteSomethings();

    QList<CabinetControl*> left;
    QStringList leftIndexes;
    for (int i = 0; i < cabinets.size(); ++i) {
        // Deleted cabinets can still be asked for their scene, because the undo command keeps them
        // alive; they have merely left it.
        if (cabinets.at(i)->scene() == scene.get()) {
            left << cabinets.at(i);
            leftIndexes << QString::number(i);
        }
    }
    QCOMPARE(leftIndexes.join(QLatin1Char(',')), remaining);
    // The leading :: is needed: the fetched variable connects hides the helper function of the
    // same name.
    QCOMPARE(::connects(left), connects);
    QCOMPARE(editortest::lines(scene.get()).size(), lines);
    // Deleting with nothing selected must not push a step that would undo nothing.
    if (selection.isEmpty()) {
        QCOMPARE(stack->count(), steps);
        return;
    }
    QCOMPARE(stack->count(), steps + 1);
    const editortest::Snapshot after = editortest::snapshot(scene.get());

    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
    stack->redo();
    QCOMPARE(editortest::difference(after, editortest::snapshot(scene.get())), QString());
    // A second undo after the redo catches a command that restores the old state correctly just
    // the first time.
    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
}

void TestEditorClipboard::clearScreenAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");

    // Clearing needs the answer 1; both other values, including the one for a closed box, must
    // leave the screen untouched.
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 0 << false;
    QTest::newRow("closed") << 255 << false;
}

void TestEditorClipboard::clearScreenAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    auto scene = editortest::makeScene();
    const DeviceBaseInfo device = editortest::device();
    const DeviceBaseInfo other = editortest::device(QStringLiteral("COM4"), 1);
    editortest::placeRow(scene.get(), 4, Cell, QPoint(0, 0), &device, 0);
    editortest::placeRow(scene.get(), 3, Cell, QPoint(0, 200), &other, 2);
    editortest::placeGrid(scene.get(), 2, 2, Cell, QPoint(0, 400));
    // A chain of four has 3 lines and a chain of three has 2; the grid is placed without a device
    // and adds none.
    QCOMPARE(editortest::lines(scene.get()).size(), 5);
    const editortest::Snapshot before = editortest::snapshot(scene.get());
    QUndoStack* stack = scene->getUndoStack();
    const int steps = stack->count();

    // Has to be in place before the action runs, since the question is asked and answered inside
    // that call.
    Answer asked(answer);
    scene->deleteAllAction();
    QCOMPARE(asked.asked.size(), 1);
    QVERIFY2(asked.asked.first().contains(QStringLiteral("是否清空当前屏幕?")),
             qPrintable(asked.asked.first().join(QLatin1Char('|'))));
    if (!cleared) {
        QCOMPARE(stack->count(), steps);
        QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
        return;
    }
    QVERIFY(scene->cabinetsInScene().isEmpty());
    QVERIFY(editortest::lines(scene.get()).isEmpty());
    QVERIFY(scene->getDeviceControls().isEmpty());
    QCOMPARE(stack->count(), steps + 1);

    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
    // The two wired rows lie on different devices, so undo has to bring back two device frames
    // along with the cabinets.
    QCOMPARE(scene->getDeviceControls().size(), 2);
    stack->redo();
    QVERIFY(scene->cabinetsInScene().isEmpty());
    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
}

// ---- the cabinet limit --------------------------------------------------------------

void TestEditorClipboard::cabinetLimitAppliesToPaste_data()
{
    // Four cabinets on the screen, three of them copied or cut.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("accepted");

    // The limit is inclusive: 4 on the screen and 3 pasted make 7, which is accepted at 7 and
    // refused at 6.
    QTest::newRow("copy, up to the limit") << false << 7 << true;
    QTest::newRow("copy, one over the limit") << false << 6 << false;
    // Cut cabinets no longer count: 1 is left, and 3 pasted make 4, accepted at 4 and refused at
    // 3.
    QTest::newRow("cut, up to the limit") << true << 4 << true;
    QTest::newRow("cut, one over the limit") << true << 3 << false;
}

void TestEditorClipboard::cabinetLimitAppliesToPaste()
{
    QFETCH(bool, cut);
    QFETCH(int, limit);
    QFETCH(bool, accepted);

    auto scene = editortest::makeScene();
    share({scene.get()});
    const QList<CabinetControl*> cabinets = editortest::placeRow(scene.get(), 4, Cell, QPoint(0, 0));
    select(scene.get(), cabinets.mid(0, 3));
    if (cut)
        scene->cutCabinets();
    else
        scene->copyCabinets();
    // Lowered after placing and copying, so that it bears on the paste alone.
    scene->setMaxCabinetNum(quint16(limit));
    const int onScreen = scene->cabinetsInScene().size();
    const int steps = scene->getUndoStack()->count();
    QSignalSpy status(scene.get(), &ScreenScene::updateStatusBarMessage);

    scene->pasteCabinets();
    if (accepted) {
        QCOMPARE(scene->cabinetsInScene().size(), onScreen + 3);
        QCOMPARE(scene->getUndoStack()->count(), steps + 1);
        QCOMPARE(int(scene->getCabinetCount()), limit);
        return;
    }
    QCOMPARE(scene->cabinetsInScene().size(), onScreen);
    QCOMPARE(scene->getUndoStack()->count(), steps);
    // A refusal is reported once in the status bar, with the limit filled into the text, and
    // leaves no undo step behind.
    QCOMPARE(status.count(), 1);
    QVERIFY(status.at(0).at(0).toString().contains(QStringLiteral("单屏最多只能添加%1个箱体").arg(limit)));
    QCOMPARE(status.at(0).at(1).toBool(), true);
    // A refused paste keeps the clipboard, also what was cut, for later.
    QCOMPARE(scene->getCopiedItems().size(), 3);
    // Raised to exactly what the kept clipboard needs: 7 after a copy, 4 after a cut. The same
    // paste then goes through without copying again.
    scene->setMaxCabinetNum(quint16(onScreen + 3));
    scene->pasteCabinets();
    QCOMPARE(scene->cabinetsInScene().size(), onScreen + 3);
}

// ---- a port's record dropped onto a cabinet ------------------------------------------

void TestEditorClipboard::dropOntoCabinet_data()
{
    // Chain A: 0 -> 1 -> 2 on COM3 device 0 port 1; chain B: 3 -> 4 on port 2;
    // 5 alone and unwired; C: 6 -> 7, drawn without a device.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("port");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("ports");    // Port of every cabinet afterwards
    QTest::addColumn<QString>("connects"); // Connect of every cabinet afterwards
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("changes");

    // The record asks for 50 by 50 cabinets while the target is 100 by 100, so the drop is refused
    // and nothing changes.
    QTest::newRow("other size") << 1 << "COM3" << 2 << QSize(50, 50) << "1,1,1,2,2,-1,0,0"
                                << "0,1,2,0,1,-,0,1" << 4 << false;
    // An unwired cabinet has no chain to move. The drop makes the port current but changes no
    // record and pushes no undo step.
    QTest::newRow("lone cabinet: only the current port") << 5 << "COM3" << 2 << Cell << "1,1,1,2,2,-1,0,0"
                                                         << "0,1,2,0,1,-,0,1" << 4 << false;
    // Port 2 already drives 3 and 4 as numbers 0 and 1, so the chain of the target follows as 2,
    // 3, 4. One new line joins the two chains, which makes 5.
    QTest::newRow("behind the port's last cabinet") << 1 << "COM3" << 2 << Cell << "2,2,2,2,2,-1,0,0"
                                                    << "2,3,4,0,1,-,0,1" << 5 << true;
    // Ports, numbers and lines come out the same, yet the drop still counts as a change and pushes
    // one undo step.
    QTest::newRow("chain already on the port") << 2 << "COM3" << 1 << Cell << "1,1,1,2,2,-1,0,0"
                                               << "0,1,2,0,1,-,0,1" << 4 << true;
    // With nothing on the port there is no chain to join: the numbers stay 0, 1, 2, no line is
    // added, and just the port and device change.
    QTest::newRow("port that drives nothing") << 0 << "COM4" << 3 << Cell << "3,3,3,2,2,-1,0,0"
                                              << "0,1,2,0,1,-,0,1" << 4 << true;
    // The target is the second cabinet of its chain, but 6 moves along with it. The whole chain
    // goes to port 2 and is numbered behind 3 and 4, as 2 and 3.
    QTest::newRow("chain without a device") << 7 << "COM3" << 2 << Cell << "1,1,1,2,2,-1,2,2"
                                            << "0,1,2,0,1,-,2,3" << 5 << true;
}

void TestEditorClipboard::dropOntoCabinet()
{
    QFETCH(int, target);
    QFETCH(QString, portName);
    QFETCH(int, port);
    QFETCH(QSize, size);
    QFETCH(QString, ports);
    QFETCH(QString, connects);
    QFETCH(int, lines);
    QFETCH(bool, changes);

    auto scene = editortest::makeScene();
    const DeviceBaseInfo device = editortest::device(QStringLiteral("COM3"), 0);
    QList<CabinetControl*> cabinets = editortest::placeRow(scene.get(), 3, Cell, QPoint(0, 0), &device, 1);
    cabinets << editortest::placeRow(scene.get(), 2, Cell, QPoint(0, 200), &device, 2);
    cabinets << editortest::placeRow(scene.get(), 1, Cell, QPoint(0, 400));
    // A chain drawn before any device: pseudo port 0.
    const QList<CabinetControl*> loose = editortest::placeRow(scene.get(), 2, Cell, QPoint(0, 600));
    QVERIFY(scene->linkCabinets(loose.at(0), loose.at(1), false, false));
    // Appended last, as the order of this list defines the indexes that the data rows use.
    cabinets << loose;
    QCOMPARE(cabinets.size(), 8);
    // The chains of 3, 2 and 2 cabinets bring 2, 1 and 1 lines.
    QCOMPARE(editortest::lines(scene.get()).size(), 4);
    QCOMPARE(::connects(cabinets), QStringLiteral("0,1,2,0,1,-,0,1"));
    for (CabinetControl* cabinet : cabinets)
        cabinet->setDragStatus(true);
    const editortest::Snapshot before = editortest::snapshot(scene.get());
    QUndoStack* stack = scene->getUndoStack();
    const int steps = stack->count();
    const qint16 portBefore = scene->getCurrentPortIndex();
    QSignalSpy status(scene.get(), &ScreenScene::updateStatusBarMessage);

    const DeviceBaseInfo dropDevice = editortest::device(portName, 0);
    StructCabinet dropped = editortest::portRecord(dropDevice, port);
    dropped.cabinetWidth = size.width();
    dropped.cabinetHeight = size.height();
    dropped.cabinetCount = 3;
    // Sends the cabinet's own drop signal instead of playing a mouse drag, so the test covers what
    // the scene does with a drop and not how the drop is recognised.
    emit cabinets.at(target)->cabinetDropSignal(cabinets.at(target), dropped);

    QStringList portsAfter;
    for (CabinetControl* cabinet : cabinets)
        portsAfter << QString::number(cabinet->getCabinetInfo()->getUnPortID());
    QCOMPARE(portsAfter.join(QLatin1Char(',')), ports);
    QCOMPARE(::connects(cabinets), connects);
    QCOMPARE(editortest::lines(scene.get()).size(), lines);
    // A drop that only makes another port current, or is refused, must not leave an empty step on
    // the stack.
    QCOMPARE(stack->count(), changes ? steps + 1 : steps);

    if (size != Cell) {
        // Refused: the current port and cabinet type stay as they were.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("箱体规格不同，不能置换。"));
        QCOMPARE(scene->getCurrentPortIndex(), portBefore);
        QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
        return;
    }
    // The dropped port and its cabinet type are current.
    QCOMPARE(int(scene->getCurrentPortIndex()), port);
    QCOMPARE(scene->getCurrentDevice()->getCommPortName(), portName);
    // The record came with a cabinetCount of 3, but the current port info has to read 1024
    // afterwards: the count in the dropped record is not taken over.
    QCOMPARE(scene->getCurrentPortInfo().cabinetCount, 1024);
    QCOMPARE(scene->getAddCabinetSize(), Cell);
    // The drag mark was set on all eight cabinets before the drop, so this shows that the whole
    // screen is cleared and not just the target.
    for (CabinetControl* cabinet : cabinets)
        QVERIFY(!cabinet->isDragStatus());
    // The re-assigned chain lies on the dropped device.
    if (changes) {
        // Ports were compared above, but two devices can have a port of the same number, so the
        // device's port name is checked as well.
        CabinetControl* moved = cabinets.at(target);
        QCOMPARE(moved->getCabinetInfo()->getDeviceInfo()->getCommPortName(), portName);
        QVERIFY(moved->getDeviceControl());
    }
    if (!changes)
        return;
    const editortest::Snapshot after = editortest::snapshot(scene.get());
    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
    stack->redo();
    QCOMPARE(editortest::difference(after, editortest::snapshot(scene.get())), QString());
    stack->undo();
    QCOMPARE(editortest::difference(before, editortest::snapshot(scene.get())), QString());
}

// ---- who frees the clones ------------------------------------------------------------

void TestEditorClipboard::clipboardClonesAreFreedOnce()
{
    auto first = editortest::makeScene(1);
    auto second = editortest::makeScene(2);
    share({first.get(), second.get()});
    const QList<CabinetControl*> cabinets = editortest::placeRow(first.get(), 3, Cell, QPoint(0, 0));
    // QPointer turns null when its object is deleted, so the clones can be watched without
    // touching freed memory.
    const auto guards = [](const QList<QGraphicsItem*>& items) {
        QList<QPointer<CabinetControl>> out;
        for (QGraphicsItem* item : items)
            out << QPointer<CabinetControl>(asCabinet(item));
        return out;
    };
    const auto alive = [](const QList<QPointer<CabinetControl>>& list) {
        int count = 0;
        for (const auto& p : list)
            count += p ? 1 : 0;
        return count;
    };

    select(first.get(), cabinets);
    first->copyCabinets();
    const auto firstCopy = guards(first->getCopiedItems());
    // Each screen holds clones of its own, so the two lists are watched apart.
    const auto firstReceived = guards(second->getCopiedItems());
    QCOMPARE(alive(firstCopy), 3);
    QCOMPARE(alive(firstReceived), 3);

    // A new copy frees the old clones, here and on the other screen.
    select(first.get(), cabinets.mid(0, 2));
    first->copyCabinets();
    QCOMPARE(alive(firstCopy), 0);
    QCOMPARE(alive(firstReceived), 0);
    const auto secondCopy = guards(first->getCopiedItems());

    // A copy on the other screen: this screen's shared list may still be
    // read by whoever handed it round, so it is kept until the screen goes.
    second->pasteCabinets();
    // Selects the two cabinets just pasted, the only ones on this screen, and copies them. That
    // makes the second screen the source, and the first one receives a new list.
    select(second.get(), second->cabinetsInScene());
    second->copyCabinets();
    // The clones from the first screen's own copy are still alive although its list has been
    // replaced. Compare the second copy above, made on the same screen, which freed its
    // predecessors at once.
    QCOMPARE(alive(secondCopy), 2);
    const auto thirdCopy = guards(second->getCopiedItems());
    const auto thirdReceived = guards(first->getCopiedItems());

    // A paste held out of the scene by its undone command.
    first->pasteCabinets();
    first->getUndoStack()->undo();
    // The undone cabinets are out of the scene but still registered, so they are found behind the
    // three originals in getCabinetItems(), where cabinetsInScene() would leave them out.
    const auto undonePaste = guards(first->getCabinetItems().mid(3));
    QCOMPARE(alive(undonePaste), 2);

    // The end of the first screen frees the kept clones, its received list and the cabinets held
    // by the undone paste. The second screen's own clones must outlive it, and go when that screen
    // goes.
    first.reset();
    QCOMPARE(alive(secondCopy), 0);
    QCOMPARE(alive(thirdReceived), 0);
    QCOMPARE(alive(undonePaste), 0);
    QCOMPARE(alive(thirdCopy), 2);
    second.reset();
    QCOMPARE(alive(thirdCopy), 0);
}

QTEST_MAIN(TestEditorClipboard)
#include "tst_editor_clipboard.moc"
