// Random edit sequences on a small screen, reached the way the user reaches
// them (add-mode clicks and drags, records of the add-row dialog, pattern
// wiring, linking and line drawing, drags and arrow keys, line breaking,
// reversal, cabinet deletion, alignment, grouping and ungrouping, copy and
// paste, deletion and cut; with rotations also typed turns of cabinets and
// groups and turns by the rotation lever), with undo k / redo k at random
// points. Every
// undo step must give back exactly the state recorded at that step (every
// record value, every line by its cabinets, the cabinets' line pointers,
// exact positions, device frame membership), every redo the state before
// its undo, and whatever an operation changes must be in its undo steps.
//
// Beside them, with device replacement and release among the edits: the
// layout after any undo or redo equals a fresh screen making the edits still
// on the stack, and two screens making the same edits agree after each one
// (nothing an edit does may follow where its items lie in memory).
//
// A failing seed prints its steps; with UNDOPROPERTY_MINIMISE=1 it also
// prints the shortest failing sequence the test could find, and
// UNDOPROPERTY_SEEDS=7,8 adds rows for more seeds.

#include "EditorTestSupport.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "GroupControl.h"
#include "EditorState.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

using namespace editortest;

namespace {

const QSize Cell(100, 100);
const int Limit = 30;

void sendMouse(ScreenScene* scene, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setLastScenePos(pos);
    event.setButton(button);
    event.setButtons(buttons);
    QApplication::sendEvent(scene, &event);
}

// Press, moves along the way, release.
void drag(ScreenScene* scene, const QPointF& from, const QPointF& to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step)
        sendMouse(scene, QEvent::GraphicsSceneMouseMove, from + (to - from) * step / 3, Qt::NoButton,
                  Qt::LeftButton);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
}

void sendKey(ScreenScene* scene, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(scene, &event);
}

QPointF centreOf(const CabinetControl* cabinet)
{
    return cabinet->scenePos() + QPointF(cabinet->getWidth() / 2, cabinet->getHeight() / 2);
}

QString point(const QPointF& p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// The fixture's snapshot plus what the records alone do not show: exact
// positions of item and record, the lines each cabinet points at, and the
// device frame holding it. `drawing`: taken while a line is being drawn,
// whose loose end belongs to no cabinet; that line is left out.
Snapshot fullSnapshot(ScreenScene* scene, bool drawing = false)
{
    Snapshot s = snapshot(scene);
    const QList<QGraphicsItem*> all = scene->getCabinetItems();
    const auto loose = [&](const LineControl* line) {
        return drawing && (!all.contains(line->getStartItem()) || !all.contains(line->getEndItem()));
    };
    if (drawing) {
        s.lines.erase(std::remove_if(s.lines.begin(), s.lines.end(),
                                     [](const QPair<int, int>& l) { return l.first < 0 || l.second < 0; }),
                      s.lines.end());
    }
    const auto lineEnds = [&](QGraphicsItem* item) {
        LineControl* line = qgraphicsitem_cast<LineControl*>(item);
        if (!line || loose(line))
            return QStringLiteral("-");
        return QStringLiteral("%1>%2%3")
            .arg(all.indexOf(line->getStartItem()))
            .arg(all.indexOf(line->getEndItem()))
            .arg(line->scene() == scene ? QString() : QStringLiteral(" (not in the scene)"));
    };
    for (int i = 0; i < all.size(); ++i) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(all.at(i));
        if (!cabinet)
            continue;
        QVariantMap& values = s.cabinets[i];
        const CabinetInfo* info = cabinet->getCabinetInfo();
        values.insert(QStringLiteral("~itemPos"), cabinet->pos());
        values.insert(QStringLiteral("~recordPos"), QPointF(info->getPosX(), info->getPosY()));
        values.insert(QStringLiteral("~inLine"), lineEnds(cabinet->getInLineItem()));
        values.insert(QStringLiteral("~outLine"), lineEnds(cabinet->getOutLineItem()));
        DeviceControl* frame = cabinet->getDeviceControl();
        QString frameText = QStringLiteral("none");
        if (frame) {
            frameText = QStringLiteral("device %1%2%3")
                            .arg(frame->getDeviceBaseInfo()->getDeviceID())
                            .arg(frame->getCabinetItems().contains(const_cast<CabinetControl*>(cabinet))
                                     ? QString()
                                     : QStringLiteral(" (not listed by it)"))
                            .arg(frame->scene() == scene ? QString() : QStringLiteral(" (not in the scene)"));
        }
        values.insert(QStringLiteral("~frame"), frameText);
        // A cabinet outside any group carries the base colour of the last
        // group it left (an undone grouping leaves FF00FFF6, not the record's
        // default): a colour nothing shows, so it is not compared.
        if (info->getGroupID() == 0)
            values.remove(QStringLiteral("GroupColor"));
        // The group item holding the cabinet, and the turn of the item itself.
        const GroupControl* group = scene->getGroupOfItem(const_cast<CabinetControl*>(cabinet));
        values.insert(QStringLiteral("~group"),
                      group ? QStringLiteral("%1 %2 at %3, %4 deg%5")
                                  .arg(group->getGroupId())
                                  .arg(group->getGroupName())
                                  .arg(point(group->getGroupRect().topLeft()))
                                  .arg(group->getGroupAngle())
                                  .arg(group->scene() == scene ? QString() : QStringLiteral(" (not in the scene)"))
                            : QStringLiteral("none"));
        values.insert(QStringLiteral("~inGroupFlag"), cabinet->isInGroup());
        // Unturned, the origin of the turn shows nowhere.
        values.insert(QStringLiteral("~turn"), qFuzzyIsNull(cabinet->rotation())
                                                   ? QStringLiteral("0")
                                                   : QStringLiteral("%1 about %2")
                                                         .arg(cabinet->rotation())
                                                         .arg(point(cabinet->transformOriginPoint())));
    }
    return s;
}

// First difference of `actual` from `expected`, taken earlier when fewer
// cabinets existed: cabinets placed since then must be out of the scene.
QString differenceFrom(const Snapshot& expected, Snapshot actual)
{
    if (actual.cabinets.size() < expected.cabinets.size())
        return QStringLiteral("cabinet count %1 vs %2").arg(expected.cabinets.size()).arg(actual.cabinets.size());
    for (int i = expected.cabinets.size(); i < actual.cabinets.size(); ++i) {
        if (actual.inScene.at(i))
            return QStringLiteral("cabinet %1, placed later, is in the scene").arg(i);
    }
    actual.inScene = actual.inScene.mid(0, expected.inScene.size());
    actual.cabinets = actual.cabinets.mid(0, expected.cabinets.size());
    QString text = difference(expected, actual);
    if (text.isEmpty()) {
        // Keys only the actual state has (difference() walks the expected keys).
        for (int i = 0; i < expected.cabinets.size(); ++i) {
            if (expected.cabinets.at(i).size() != actual.cabinets.at(i).size())
                return QStringLiteral("cabinet %1: %2 values vs %3")
                    .arg(i)
                    .arg(expected.cabinets.at(i).size())
                    .arg(actual.cabinets.at(i).size());
        }
    }
    return text;
}

// A cabinet by what the layout shows of it.
QString cabinetKey(const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    const DeviceBaseInfo* device = info->getDeviceInfo();
    return QStringLiteral("%1 %2x%3 turned %4 device %5@%6 port %7 chain %8")
        .arg(point(cabinet->pos()))
        .arg(cabinet->getWidth())
        .arg(cabinet->getHeight())
        .arg(cabinet->rotation())
        .arg(device ? device->getDeviceID() : -1)
        .arg(device ? device->getCommPortName() : QString())
        .arg(info->getUnPortID())
        .arg(info->getUnConnectID());
}

QString lineKey(const LineControl* line)
{
    const auto end = [](QGraphicsItem* item) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        return cabinet ? point(cabinet->pos()) : QStringLiteral("-");
    };
    return end(line->getStartItem()) + QStringLiteral(" > ") + end(line->getEndItem());
}

// The random choices of a run. A fresh tape draws from a seeded generator
// and keeps every value; a replayed tape gives back kept values (0 once they
// run out), so that a shortened tape replays a shortened sequence.
class Tape
{
public:
    explicit Tape(quint32 seed) : m_random(seed) {}
    explicit Tape(const QVector<quint32>& values) : m_values(values), m_replay(true) {}

    int pick(int bound)
    {
        if (bound <= 0)
            return 0;
        quint32 value = 0;
        if (!m_replay) {
            value = m_random.generate();
            m_values << value;
        } else if (m_position < m_values.size()) {
            value = m_values.at(m_position);
        }
        ++m_position;
        return int(value % quint32(bound));
    }

    int position() const { return m_position; }
    const QVector<quint32>& values() const { return m_values; }

private:
    QRandomGenerator m_random;
    QVector<quint32> m_values;
    int m_position = 0;
    bool m_replay = false;
};

// One run: the scene, the choices, the steps done so far and the state
// recorded at every undo stack index.
class Run
{
public:
    explicit Run(const Tape& tape, bool withRotations = false)
        : random(tape), scene(makeScene(1, Limit)), rotations(withRotations)
    {
        devices << device(QStringLiteral("COM3"), 0) << device(QStringLiteral("COM3"), 1);
        // Start: a chain of four on device 0 port 0, two more on port 1 and a
        // free 2 x 2 block.
        placeRow(scene.get(), 4, Cell, QPoint(0, 0), &devices.at(0), 0);
        placeRow(scene.get(), 2, Cell, QPoint(0, 200), &devices.at(0), 1);
        placeGrid(scene.get(), 2, 2, Cell, QPoint(600, 400));
        scene->setAddCabinetSize(Cell, -1);
        stack()->clear();
        states.insert(0, fullSnapshot(scene.get()));
        // The state each undo step of an operation leaves (a macro counts
        // once, when it closes).
        QObject::connect(stack(), &QUndoStack::indexChanged, [this](int index) {
            if (recording)
                states.insert(index, fullSnapshot(scene.get(), true));
        });
    }

    QUndoStack* stack() const { return scene->getUndoStack(); }

    int pick(int bound) { return random.pick(bound); }
    bool chance(int percent) { return pick(100) < percent; }

    QList<CabinetControl*> present() const
    {
        QList<CabinetControl*> cabinets = scene->cabinetsInScene();
        if (byLayout)
            std::stable_sort(cabinets.begin(), cabinets.end(), [](const CabinetControl* a, const CabinetControl* b) {
                return cabinetKey(a) < cabinetKey(b);
            });
        return cabinets;
    }

    CabinetControl* anyCabinet()
    {
        const QList<CabinetControl*> cabinets = present();
        return cabinets.isEmpty() ? nullptr : cabinets.at(pick(cabinets.size()));
    }

    // A free-ish point of the working area, on the cell raster.
    QPointF anyPoint() { return QPointF(pick(14) * 100 + 50, pick(10) * 100 + 50); }

    QString name(const QGraphicsItem* item) const
    {
        return QStringLiteral("#%1").arg(scene->getCabinetItems().indexOf(const_cast<QGraphicsItem*>(item)));
    }

    QString names(const QList<QGraphicsItem*>& items) const
    {
        QStringList out;
        for (const QGraphicsItem* item : items) {
            if (const LineControl* line = qgraphicsitem_cast<const LineControl*>(item))
                out << QStringLiteral("line %1>%2").arg(name(line->getStartItem()), name(line->getEndItem()));
            else
                out << name(item);
        }
        return out.join(QLatin1Char(' '));
    }

    void usePort()
    {
        const int d = pick(devices.size());
        const int port = pick(4);
        scene->setCurrentPortInfo(portRecord(devices.at(d), port), true);
        log << QStringLiteral("  current port: device %1 port %2").arg(d).arg(port);
    }

    QList<QGraphicsItem*> selectSome()
    {
        scene->clearSelection();
        QList<QGraphicsItem*> chosen;
        const QList<CabinetControl*> cabinets = present();
        const int percent = chance(30) ? 100 : 40;
        for (CabinetControl* cabinet : cabinets) {
            if (chance(percent))
                chosen << cabinet;
        }
        if (chosen.isEmpty() && !cabinets.isEmpty())
            chosen << cabinets.at(pick(cabinets.size()));
        for (QGraphicsItem* item : qAsConst(chosen))
            item->setSelected(true);
        return chosen;
    }

    QList<LineControl*> linesNow() const
    {
        QList<LineControl*> all = lines(scene.get());
        if (byLayout)
            std::stable_sort(all.begin(), all.end(), [](const LineControl* a, const LineControl* b) {
                return lineKey(a) < lineKey(b);
            });
        return all;
    }

    // One random user operation; its description goes to the log.
    void operate()
    {
        scene->clearSelection();
        scene->setMode(SelectMode);
        const int operation = chooser ? chooser() : pick(rotations ? 20 : 17);
        log << QStringLiteral("  operation %1").arg(operation);
        switch (operation) {
        case 0: { // a click in add mode
            scene->setAutoLined(chance(50));
            usePort();
            const QPointF at = anyPoint();
            log << QStringLiteral("add click at %1 (auto lined %2)").arg(point(at)).arg(scene->isAutoLined());
            scene->setMode(AddCabinetMode);
            sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, at, Qt::NoButton, Qt::NoButton);
            drag(scene.get(), at, at);
            break;
        }
        case 1: { // a block dragged in add mode
            scene->setAutoLined(chance(50));
            usePort();
            const QPointF from = anyPoint();
            const QPointF to = from + QPointF((pick(5) - 2) * 100 + 20, (pick(5) - 2) * 100 + 20);
            log << QStringLiteral("add drag %1 to %2 (auto lined %3)")
                       .arg(point(from), point(to))
                       .arg(scene->isAutoLined());
            scene->setMode(AddCabinetMode);
            sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, from, Qt::NoButton, Qt::NoButton);
            drag(scene.get(), from, to);
            break;
        }
        case 2: { // records of the add-row dialog
            const int rows = 1 + pick(3);
            const int columns = 1 + pick(3);
            const QPoint origin(pick(12) * 100, pick(8) * 100);
            log << QStringLiteral("add %1 x %2 records at %3").arg(rows).arg(columns).arg(point(origin));
            QList<CabinetInfo*> records;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c)
                    records << record(origin + QPoint(c * Cell.width(), r * Cell.height()), Cell);
            }
            scene->addCabinetInfos(records);
            qDeleteAll(records);
            break;
        }
        case 3: { // a wiring pattern on the current port
            usePort();
            const QList<QGraphicsItem*> chosen = selectSome();
            const auto pattern = LineConnectType(pick(8));
            log << QStringLiteral("wire pattern %1: %2").arg(int(pattern)).arg(names(chosen));
            scene->setConnectLineType(pattern);
            break;
        }
        case 4: { // a link by hand
            CabinetControl* first = anyCabinet();
            CabinetControl* second = anyCabinet();
            if (!first || first == second)
                return operate();
            log << QStringLiteral("link %1 -> %2").arg(name(first), name(second));
            scene->linkCabinets(first, second, true, false);
            break;
        }
        case 5: { // a line drawn from centre mark to centre mark
            usePort();
            CabinetControl* first = anyCabinet();
            CabinetControl* second = anyCabinet();
            if (!first || first == second)
                return operate();
            log << QStringLiteral("draw line %1 -> %2").arg(name(first), name(second));
            drag(scene.get(), centreOf(first), centreOf(second));
            sendKey(scene.get(), QEvent::KeyPress, Qt::Key_Escape);
            sendKey(scene.get(), QEvent::KeyRelease, Qt::Key_Escape);
            break;
        }
        case 6: { // a drag of the selection
            const QList<QGraphicsItem*> chosen = selectSome();
            if (chosen.isEmpty())
                return operate();
            auto* grabbed = qgraphicsitem_cast<CabinetControl*>(chosen.at(pick(chosen.size())));
            // Inside the grabbed cabinet, away from its centre mark, also when turned.
            const QPointF from = grabbed->mapToScene(QPointF(10, 10));
            const QPointF to = from + QPointF(pick(301) - 150, pick(301) - 150);
            log << QStringLiteral("drag %1 by %2 grabbing %3")
                       .arg(names(chosen), point(to - from), name(grabbed));
            drag(scene.get(), from, to);
            // Another cabinet's centre mark above the grabbed point turns the
            // press into line drawing; the user ends it with Escape.
            if (scene->getMode() == AddLineMode) {
                log << QStringLiteral("  pressed a centre mark: line drawing, ended with Escape");
                sendKey(scene.get(), QEvent::KeyPress, Qt::Key_Escape);
                sendKey(scene.get(), QEvent::KeyRelease, Qt::Key_Escape);
            }
            break;
        }
        case 7: { // arrow keys
            const QList<QGraphicsItem*> chosen = selectSome();
            const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const int key = keys[pick(4)];
            const int times = 1 + pick(3);
            log << QStringLiteral("arrow key %1 x%2: %3").arg(key, 0, 16).arg(times).arg(names(chosen));
            for (int i = 0; i < times; ++i) {
                sendKey(scene.get(), QEvent::KeyPress, key);
                sendKey(scene.get(), QEvent::KeyRelease, key);
            }
            break;
        }
        case 8:
        case 9: { // breaking lines: picked lines, cabinets, or both
            QList<QGraphicsItem*> chosen;
            const int what = pick(3);
            if (what != 1) {
                for (LineControl* line : linesNow()) {
                    if (chance(30))
                        chosen << line;
                }
            }
            if (what != 0) {
                for (CabinetControl* cabinet : present()) {
                    if (chance(20))
                        chosen << cabinet;
                }
            }
            for (QGraphicsItem* item : qAsConst(chosen))
                item->setSelected(true);
            const bool menu = chance(50);
            log << QStringLiteral("%1: %2")
                       .arg(menu ? QStringLiteral("break lines (menu)") : QStringLiteral("delete selected lines"),
                            names(chosen));
            if (menu)
                scene->cabinetDelLineAction();
            else
                scene->deleteSelectedLines();
            break;
        }
        case 10: { // reversal of one line or of a run of a chain
            QList<QGraphicsItem*> chosen;
            const QList<LineControl*> all = linesNow();
            if (!all.isEmpty() && chance(40)) {
                chosen << all.at(pick(all.size()));
            } else if (CabinetControl* start = anyCabinet()) {
                chosen << start;
                QGraphicsItem* at = start;
                for (int length = 1 + pick(4); length > 0; --length) {
                    auto* cabinet = qgraphicsitem_cast<CabinetControl*>(at);
                    auto* out = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem());
                    if (!out || !qgraphicsitem_cast<CabinetControl*>(out->getEndItem())
                        || chosen.contains(out->getEndItem()))
                        break;
                    at = out->getEndItem();
                    chosen << at;
                }
            }
            for (QGraphicsItem* item : qAsConst(chosen))
                item->setSelected(true);
            log << QStringLiteral("reverse: %1").arg(names(chosen));
            scene->revolveLine();
            break;
        }
        case 11: { // deleting a cabinet
            CabinetControl* cabinet = anyCabinet();
            if (!cabinet)
                return operate();
            log << QStringLiteral("delete cabinet %1").arg(name(cabinet));
            scene->deleteCabinetItem(cabinet);
            break;
        }
        case 12: { // alignment of the cabinets in a rubber band
            const QPointF corner = anyPoint();
            const QRectF band(corner, QSizeF(100 + pick(8) * 100, 100 + pick(6) * 100));
            const int type = pick(6);
            QPainterPath path;
            path.addRect(band);
            scene->selectArea(path);
            log << QStringLiteral("align %1 in (%2,%3 %4x%5): %6")
                       .arg(type)
                       .arg(band.x())
                       .arg(band.y())
                       .arg(band.width())
                       .arg(band.height())
                       .arg(names(scene->selectedItems()));
            scene->alignSelectedCabinets(CabinetAlignMentType(type));
            break;
        }
        case 13: { // grouping the selection (the cabinets leave their old groups)
            const QList<QGraphicsItem*> chosen = selectSome();
            scene->collectSelectedItems(true);
            log << QStringLiteral("group: %1").arg(names(chosen));
            scene->cabinetSetGroupAction();
            break;
        }
        case 14: { // dissolving the groups of the selection
            const QList<QGraphicsItem*> chosen = selectSome();
            log << QStringLiteral("ungroup: %1").arg(names(chosen));
            scene->cabinetUnGroupAction();
            break;
        }
        case 15: { // copy and paste, once or twice
            const QList<QGraphicsItem*> chosen = selectSome();
            const int times = 1 + pick(2);
            log << QStringLiteral("copy and paste x%1: %2").arg(times).arg(names(chosen));
            scene->copyCabinets();
            for (int i = 0; i < times; ++i)
                scene->pasteCabinets();
            break;
        }
        case 16: { // deleting or cutting the selection, lines included
            const QList<QGraphicsItem*> chosen = selectSome();
            for (LineControl* line : linesNow()) {
                if (chance(20))
                    line->setSelected(true);
            }
            const bool cut = chance(40);
            log << QStringLiteral("%1: %2").arg(cut ? QStringLiteral("cut") : QStringLiteral("delete"),
                                                names(scene->selectedItems()));
            if (cut)
                scene->cutCabinets();
            else
                scene->deleteSomethings();
            break;
        }
        case 17: { // a typed angle for the selected cabinets
            const QList<QGraphicsItem*> chosen = selectSome();
            const double angles[] = {-360, -90, 30, 45, 90, 180, 270, 12.5};
            const double angle = angles[pick(8)];
            const bool relative = chance(50);
            log << QStringLiteral("turn cabinets %1%2: %3").arg(relative ? "by " : "to ").arg(angle).arg(names(chosen));
            scene->rotateSelectedCabinets(angle, relative);
            break;
        }
        case 18: { // a typed angle for the groups of the selection
            const QList<QGraphicsItem*> chosen = selectSome();
            const double angles[] = {-360, -90, 30, 45, 90, 180, 270, 12.5};
            const double angle = angles[pick(8)];
            const bool relative = chance(50);
            log << QStringLiteral("turn groups %1%2: %3").arg(relative ? "by " : "to ").arg(angle).arg(names(chosen));
            scene->rotateSelectedGroups(angle, relative);
            break;
        }
        case 19: { // the rotation lever of a group or of one cabinet
            RotationCenterControl* centre = nullptr;
            const QList<GroupControl*> groups = scene->getGroups();
            QString what;
            GroupControl* group = nullptr;
            if (!groups.isEmpty() && chance(60)) {
                group = groups.at(pick(groups.size()));
                if (group->scene() != scene.get() || group->getItemCount() == 0)
                    return operate();
                for (QGraphicsItem* item : group->getItems())
                    item->setSelected(true);
                scene->slot_setGroupProperty(group);
                centre = group->getRotationCenterControl();
                what = QStringLiteral("group %1").arg(group->getGroupId());
            } else {
                CabinetControl* cabinet = anyCabinet();
                if (!cabinet || cabinet->isInGroup())
                    return operate();
                cabinet->setSelected(true);
                scene->collectSelectedItems(true);
                centre = cabinet->getRotationCenterControl();
                what = name(cabinet);
            }
            centre->setHandlesVisible(true);
            RotationControl* knob = centre->rotationControl();
            const QPointF grip = knob->scenePos();
            const QPointF pivot = knob->center();
            // Only a lever the pointer reaches (nothing above it) is turned.
            const QList<QGraphicsItem*> under = scene->items(grip, Qt::IntersectsItemShape, Qt::DescendingOrder);
            QGraphicsItem* top = nullptr;
            for (QGraphicsItem* item : under) {
                if (item->type() != DeviceControl::Type) {
                    top = item;
                    break;
                }
            }
            if (top != knob) {
                centre->setHandlesVisible(false);
                if (group)
                    group->setGroupSelected(false);
                return operate();
            }
            const int steps = 1 + pick(6);
            const double step = (pick(2) ? 1 : -1) * (5 + pick(40));
            log << QStringLiteral("lever of %1: %2 steps of %3 deg").arg(what).arg(steps).arg(step);
            const QPointF arm = grip - pivot;
            sendMouse(scene.get(), QEvent::GraphicsSceneMousePress, grip, Qt::LeftButton, Qt::LeftButton);
            QPointF at = grip;
            for (int i = 1; i <= steps; ++i) {
                const double a = i * step * M_PI / 180;
                at = pivot + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                     arm.x() * std::sin(a) + arm.y() * std::cos(a));
                sendMouse(scene.get(), QEvent::GraphicsSceneMouseMove, at, Qt::NoButton, Qt::LeftButton);
            }
            sendMouse(scene.get(), QEvent::GraphicsSceneMouseRelease, at, Qt::LeftButton, Qt::NoButton);
            centre->setHandlesVisible(false);
            if (group)
                group->setGroupSelected(false);
            break;
        }
        }
        scene->clearSelection();
        scene->setMode(SelectMode);
    }

    // Empty when the current state is the one recorded at `index`.
    QString differenceAt(int index) const
    {
        return differenceFrom(states.value(index), fullSnapshot(scene.get()));
    }

    Tape random;
    std::unique_ptr<ScreenScene> scene;
    QList<DeviceBaseInfo> devices;
    QHash<int, Snapshot> states; // undo stack index -> state
    QStringList log;
    bool recording = false;
    bool rotations = false;
    // Choices by the layout alone (cabinets and lines in layout order, the
    // operation from `chooser`), so that a fresh scene replaying the same
    // values makes the same edits.
    bool byLayout = false;
    std::function<int()> chooser;
};

// A cabinet shown in a device frame is wired to that device.
QString frameMismatch(ScreenScene* scene)
{
    const QList<QGraphicsItem*> all = scene->getCabinetItems();
    for (int i = 0; i < all.size(); ++i) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(all.at(i));
        const DeviceControl* frame = cabinet ? cabinet->getDeviceControl() : nullptr;
        if (!frame || cabinet->scene() != scene)
            continue;
        const int framed = const_cast<DeviceControl*>(frame)->getDeviceBaseInfo()->getDeviceID();
        const int wired = cabinet->getCabinetInfo()->getDeviceInfo()->getDeviceID();
        if (framed != wired)
            return QStringLiteral("cabinet %1 ~frameOfRecord: device %2 vs device %3").arg(i).arg(wired).arg(framed);
    }
    return QString();
}

// Runs `steps` operations with undo k / redo k at random points, then undoes
// and redoes everything, comparing the state at every undo index. Returns
// the first difference (empty when none); `stepStarts` gets the tape
// position at which each step began.
QString runSequence(Run& run, int steps, QVector<int>* stepStarts = nullptr)
{
    QUndoStack* stack = run.stack();
    const auto check = [&](int index, const QString& what) {
        const QString diff = run.differenceAt(index);
        return diff.isEmpty() ? QString() : QStringLiteral("%1 (undo index %2): %3").arg(what).arg(index).arg(diff);
    };
#define CHECK_STATE(index, what)                                                                                       \
    do {                                                                                                               \
        const QString failed = check(index, what);                                                                     \
        if (!failed.isEmpty())                                                                                         \
            return failed;                                                                                             \
    } while (false)

    // A crash prints no log: UNDOPROPERTY_TRACE=1 prints the steps as they run.
    const bool trace = qEnvironmentVariableIsSet("UNDOPROPERTY_TRACE");
    int traced = 0;
    const auto flush = [&]() {
        for (; trace && traced < run.log.size(); ++traced)
            qInfo().noquote() << run.log.at(traced);
    };
    for (int step = 1; step <= steps; ++step) {
        flush();
        if (stepStarts)
            stepStarts->append(run.random.position());
        if (stack->index() > 0 && run.chance(15)) {
            // Undo k and redo k from the middle of the sequence.
            const int top = stack->index();
            const int k = 1 + run.pick(top);
            run.log << QStringLiteral("step %1: undo %2, redo %2").arg(step).arg(k);
            flush();
            for (int i = 1; i <= k; ++i) {
                stack->undo();
                CHECK_STATE(top - i, QStringLiteral("after undo %1 of %2").arg(i).arg(k));
            }
            for (int i = k - 1; i >= 0; --i) {
                stack->redo();
                CHECK_STATE(top - i, QStringLiteral("after redo back to %1").arg(top - i));
            }
            continue;
        }
        run.log << QStringLiteral("step %1 (undo index %2):").arg(step).arg(stack->index());
        run.recording = true;
        run.operate();
        run.recording = false;
        run.log << QStringLiteral("  -> undo index %1").arg(stack->index());
        // Nothing is left open, and whatever changed is in the undo steps.
        if (stack->count() != stack->index())
            return QStringLiteral("undo index %1 of %2 steps after an operation")
                .arg(stack->index())
                .arg(stack->count());
        CHECK_STATE(stack->index(), QStringLiteral("the state after the operation is not its last undo step"));
        const QString mismatch = frameMismatch(run.scene.get());
        if (!mismatch.isEmpty())
            return QStringLiteral("after the operation: %1").arg(mismatch);
    }

    // Undo everything step by step, then redo everything.
    const int top = stack->index();
    run.log << QStringLiteral("undo all %1, redo all").arg(top);
    flush();
    while (stack->canUndo()) {
        stack->undo();
        CHECK_STATE(stack->index(), QStringLiteral("undoing all"));
    }
    if (stack->index() != 0)
        return QStringLiteral("undo index %1 after undoing all").arg(stack->index());
    while (stack->canRedo()) {
        stack->redo();
        CHECK_STATE(stack->index(), QStringLiteral("redoing all"));
    }
    if (stack->index() != top)
        return QStringLiteral("undo index %1 after redoing all, %2 before").arg(stack->index()).arg(top);
#undef CHECK_STATE
    return QString();
}

// What a failure is about: the differing value's name and the expected
// value ("cabinet 7 ~frame: device 1 vs none" -> "~frame: device 1").
QString failureKind(const QString& failure)
{
    const int cabinet = failure.indexOf(QLatin1String("cabinet "));
    if (cabinet < 0)
        return failure.section(QLatin1Char(':'), 0, 0);
    const QString rest = failure.mid(failure.indexOf(QLatin1Char(' '), cabinet + 8) + 1);
    const QString kind = rest.section(QLatin1String(" vs "), 0, 0);
    // A group is shown with its number and name, which a replay counts on
    // from the last run's: left out ("~group: 4 Group4 at ..." -> "~group: at ...").
    if (kind.startsWith(QLatin1String("~group: ")) && kind.count(QLatin1Char(' ')) > 3)
        return QStringLiteral("~group: ") + kind.section(QLatin1Char(' '), 3);
    return kind;
}

// Drops steps from a failing tape while the replay still fails the same way,
// and returns the log of the shortest failing replay found.
QStringList minimise(QVector<quint32> values, QVector<int> starts, int steps, const QString& kind, bool rotations)
{
    QStringList log;
    bool shortened = true;
    for (int chunk = qMax(1, starts.size() / 2); chunk >= 1; chunk = chunk > 1 ? chunk / 2 : int(shortened)) {
        shortened = false;
        for (int first = 0; first + chunk <= starts.size();) {
            QVector<quint32> shorter = values;
            // A replayed run may read past its kept values (they read 0).
            const int from = qMin(starts.at(first), values.size());
            const int end = first + chunk < starts.size() ? starts.at(first + chunk) : values.size();
            const int to = qMin(end, values.size());
            shorter.remove(from, to - from);
            Run replay{Tape(shorter), rotations};
            QVector<int> replayStarts;
            const QString failed = runSequence(replay, steps - chunk, &replayStarts);
            if (!failed.isEmpty() && failureKind(failed) == kind) {
                values = replay.random.values().mid(0, replay.random.position());
                starts = replayStarts;
                steps -= chunk;
                log = replay.log;
                log << failed;
                shortened = true;
            } else {
                ++first;
            }
        }
    }
    return log;
}

// The layout as the user sees it, independent of the order in which the
// items were made: every cabinet (position, size, turn, device, port, chain
// number, receiving-card model, the cabinets its lines come from and go to,
// its device frame, the other members of its group) and every device frame.
QStringList layoutDump(ScreenScene* scene)
{
    const auto at = [](QGraphicsItem* item) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        return cabinet ? point(cabinet->pos()) : QStringLiteral("-");
    };
    const auto lineEnd = [&](QGraphicsItem* item, bool start) {
        const LineControl* line = qgraphicsitem_cast<LineControl*>(item);
        if (!line)
            return QStringLiteral("-");
        return at(start ? line->getStartItem() : line->getEndItem())
            + (line->scene() == scene ? QString() : QStringLiteral(" (not in the scene)"));
    };
    const auto frameName = [](DeviceControl* frame) {
        const DeviceBaseInfo* d = frame->getDeviceBaseInfo();
        return QStringLiteral("%1@%2").arg(d->getDeviceID()).arg(d->getCommPortName());
    };
    QStringList rows;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceControl* frame = cabinet->getDeviceControl();
        QStringList mates;
        GroupControl* group = scene->getGroupOfItem(cabinet);
        if (group) {
            for (QGraphicsItem* item : group->getItems()) {
                if (item != cabinet)
                    mates << at(item);
            }
            mates.sort();
        }
        rows << QStringLiteral("%1 model %2 record at %3 angle %4 from %5 to %6 frame %7 group %8[%9]")
                    .arg(cabinetKey(cabinet))
                    .arg(info->getModelId())
                    .arg(point(QPointF(info->getPosX(), info->getPosY())))
                    .arg(info->getRotationAngle())
                    .arg(lineEnd(cabinet->getInLineItem(), true), lineEnd(cabinet->getOutLineItem(), false),
                         frame ? frameName(frame) : QStringLiteral("none"),
                         group ? QStringLiteral("%1 deg ").arg(group->getGroupAngle()) : QString(),
                         mates.join(QLatin1Char(' ')));
    }
    for (DeviceControl* frame : scene->getDeviceControls()) {
        rows << QStringLiteral("~frame %1 holding %2%3")
                    .arg(frameName(frame))
                    .arg(frame->getCabinetItems().size())
                    .arg(frame->scene() == scene ? QString() : QStringLiteral(" (not in the scene)"));
    }
    rows.sort();
    rows << QStringLiteral("~lines %1").arg(lines(scene).size());
    return rows;
}

// The first row in which two dumps differ, empty when none.
QString dumpDifference(const QStringList& expected, const QStringList& actual)
{
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = expected.value(i, QStringLiteral("(nothing)"));
        const QString have = actual.value(i, QStringLiteral("(nothing)"));
        if (want != have)
            return QStringLiteral("row %1: expected \"%2\", found \"%3\"").arg(i).arg(want, have);
    }
    return QString();
}

// The devices the replacing and releasing edits pick from: the run's two and
// two that no cabinet uses at the start.
QList<DeviceBaseInfo> devicePool()
{
    return {device(QStringLiteral("COM3"), 0), device(QStringLiteral("COM3"), 1), device(QStringLiteral("COM3"), 2),
            device(QStringLiteral("COM5"), 0)};
}

bool isUsed(const Run& run, const DeviceBaseInfo& d)
{
    for (CabinetControl* cabinet : run.present()) {
        if (*cabinet->getCabinetInfo()->getDeviceInfo() == d)
            return true;
    }
    return false;
}

// An edit of the replay test: the main window's device matching (a device
// replaced by one no cabinet uses yet), the release of a deleted device's
// cabinets, or one of the run's own edits.
void editWithDevices(Run& run)
{
    // What an edit leaves besides the layout (the current port, the auto
    // wiring switch, the cabinet the next one added is wired behind) is no
    // part of the undo history: every edit starts from the same.
    run.scene->setAddCabinetFlag(false);
    run.scene->setAutoLined(false);
    run.scene->setCurrentPortInfo(portRecord(run.devices.at(0), 0), true);
    const QList<DeviceBaseInfo> pool = devicePool();
    const int what = run.pick(100);
    if (what < 10) {
        QList<DeviceBaseInfo> used;
        QList<DeviceBaseInfo> unused;
        for (const DeviceBaseInfo& d : pool)
            (isUsed(run, d) ? used : unused) << d;
        if (!used.isEmpty() && !unused.isEmpty()) {
            DeviceBaseInfo from = used.at(run.pick(used.size()));
            DeviceBaseInfo to = unused.at(run.pick(unused.size()));
            run.log << QStringLiteral("  replace device %1@%2 by %3@%4")
                           .arg(from.getDeviceID())
                           .arg(from.getCommPortName())
                           .arg(to.getDeviceID())
                           .arg(to.getCommPortName());
            run.scene->replaceDevice(&from, &to);
            return;
        }
    } else if (what < 18) {
        const DeviceBaseInfo d = pool.at(run.pick(pool.size()));
        run.log << QStringLiteral("  release device %1@%2").arg(d.getDeviceID()).arg(d.getCommPortName());
        run.scene->releaseDeviceCabinets(d.getDeviceID(), d.getCommPortName());
        return;
    }
    run.operate();
}

// One edit of the replay test: its values on the tape, the undo stack
// index before and after it, and the edits without undo steps made after it
// (they change no layout, but what the scene keeps besides, such as the
// marks of reversed lines, may steer later edits).
struct Edit
{
    int tapeFrom = 0;
    int tapeTo = 0;
    int indexBefore = 0;
    int indexAfter = 0;
    QVector<QPair<int, int>> followers;
};

// A run whose edits follow the layout alone. The paste is left out: its
// offset is the editor's, which no undo gives back, so a fresh screen would
// paste elsewhere.
std::unique_ptr<Run> layoutRun(const Tape& tape)
{
    auto run = std::make_unique<Run>(tape);
    run->byLayout = true;
    Run* raw = run.get();
    run->chooser = [raw]() {
        static const int allowed[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
        return allowed[raw->pick(int(std::size(allowed)))];
    };
    return run;
}

// The layout of a fresh screen that makes only the first `count` edits
// (`first`: the edits without undo steps before any other).
QStringList replayed(const Run& run, const QVector<QPair<int, int>>& first, const QList<Edit>& edits, int count)
{
    QVector<QPair<int, int>> ranges = first;
    for (int i = 0; i < count; ++i)
        ranges << qMakePair(edits.at(i).tapeFrom, edits.at(i).tapeTo) << edits.at(i).followers;
    QVector<quint32> values;
    for (const auto& range : qAsConst(ranges))
        values += run.random.values().mid(range.first, range.second - range.first);
    std::unique_ptr<Run> fresh = layoutRun(Tape(values));
    for (int i = 0; i < ranges.size(); ++i) {
        editWithDevices(*fresh);
        fresh->scene->clearSelection();
    }
    return layoutDump(fresh->scene.get());
}

// `steps` edits with undo and redo of whole edits at random points; the
// layout after every undo and redo must be the one a fresh screen shows
// that makes only the edits still on the undo stack. Returns the first
// difference, empty when none; `log` gets the edits.
QString runReplaySequence(quint32 seed, int steps, QStringList* log)
{
    std::unique_ptr<Run> runPtr = layoutRun(Tape(seed));
    Run& run = *runPtr;
    QRandomGenerator undoChoice(seed ^ 0x5bd1e995u);
    QUndoStack* stack = run.stack();
    QList<Edit> edits; // the edits with undo steps that the stack holds
    QVector<QPair<int, int>> first;
    int done = 0;      // edits [0, done) are done, the rest undone
    const QStringList initial = layoutDump(run.scene.get());
    QString failed;
    const auto differs = [&](const QString& when, const QStringList& expected) {
        const QString diff = dumpDifference(expected, layoutDump(run.scene.get()));
        if (!diff.isEmpty())
            failed = QStringLiteral("%1: %2").arg(when, diff);
        *log = run.log;
        return !failed.isEmpty();
    };

    for (int step = 1; step <= steps; ++step) {
        if (done > 0 && undoChoice.bounded(100) < 15) {
            const int k = 1 + int(undoChoice.bounded(quint32(std::min(done, 6))));
            const QStringList top = layoutDump(run.scene.get());
            run.log << QStringLiteral("step %1: undo %2 edits").arg(step).arg(k);
            while (stack->index() > edits.at(done - k).indexBefore)
                stack->undo();
            done -= k;
            if (differs(QStringLiteral("after undoing %1 edits at step %2").arg(k).arg(step),
                        replayed(run, first, edits, done)))
                return failed;
            if (undoChoice.bounded(2) == 0) {
                run.log << QStringLiteral("  and redo them");
                while (stack->index() < edits.at(done + k - 1).indexAfter)
                    stack->redo();
                done += k;
                if (differs(QStringLiteral("after redoing %1 edits at step %2").arg(k).arg(step), top))
                    return failed;
            }
            continue;
        }
        Edit edit;
        edit.tapeFrom = run.random.position();
        edit.indexBefore = stack->index();
        const QStringList before = layoutDump(run.scene.get());
        run.log << QStringLiteral("step %1 (undo index %2):").arg(step).arg(stack->index());
        editWithDevices(run);
        run.scene->clearSelection();
        edit.tapeTo = run.random.position();
        edit.indexAfter = stack->index();
        if (edit.indexAfter == edit.indexBefore) {
            // Nothing on the stack: nothing may have changed either.
            if (differs(QStringLiteral("step %1 changed the layout without an undo step").arg(step), before))
                return failed;
            (done > 0 ? edits[done - 1].followers : first) << qMakePair(edit.tapeFrom, edit.tapeTo);
            continue;
        }
        edits = edits.mid(0, done);
        edits << edit;
        done = edits.size();
        if (step % 10 == 0 && differs(QStringLiteral("after step %1").arg(step), replayed(run, first, edits, done)))
            return failed;
    }
    const QStringList top = layoutDump(run.scene.get());
    if (differs(QStringLiteral("at the end"), replayed(run, first, edits, done)))
        return failed;
    while (stack->canUndo())
        stack->undo();
    if (differs(QStringLiteral("after undoing everything"), initial))
        return failed;
    while (stack->index() < (done > 0 ? edits.at(done - 1).indexAfter : 0))
        stack->redo();
    differs(QStringLiteral("after redoing everything"), top);
    return failed;
}

// Two fresh screens making the same `steps` edits: returns the first edit
// after which their layouts differ, empty when none; `log` gets the edits.
QString runTwinSequence(quint32 seed, int steps, QStringList* log)
{
    const std::unique_ptr<Run> one = layoutRun(Tape(seed));
    const std::unique_ptr<Run> other = layoutRun(Tape(seed));
    QString failed;
    for (int step = 1; step <= steps && failed.isEmpty(); ++step) {
        one->log << QStringLiteral("step %1:").arg(step);
        for (Run* run : {one.get(), other.get()}) {
            editWithDevices(*run);
            run->scene->clearSelection();
        }
        const QString diff = dumpDifference(layoutDump(one->scene.get()), layoutDump(other->scene.get()));
        if (!diff.isEmpty())
            failed = QStringLiteral("after step %1: %2").arg(step).arg(diff);
    }
    *log = one->log;
    return failed;
}

using Action = std::function<void(Run&)>;

// While it lives, the fake sending model can turn its cabinets.
class RotatingModel
{
public:
    RotatingModel(const QTemporaryDir& dir, bool on)
    {
        if (!on)
            return;
        const QString path = dir.filePath(QStringLiteral("deviceSupport.xml"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<Devices_Surpport_Rotation>"
                                      "<DeviceID>%1</DeviceID></Devices_Surpport_Rotation>\n</Root>\n")
                           .arg(NetModel)
                           .toUtf8());
        }
        file.close();
        m_config.loadDeviceSupportFile(path);
        m_initial = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
        DeviceSupportControl::getInstance()->setDeviceSupportConfig(&m_config);
        m_on = true;
    }
    ~RotatingModel()
    {
        if (m_on)
            DeviceSupportControl::getInstance()->setDeviceSupportConfig(m_initial);
    }

private:
    DeviceSupportConfig m_config;
    DeviceSupportConfig* m_initial = nullptr;
    bool m_on = false;
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestEditorUndoProperty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void randomEditsUndoAndRedoExactly_data();
    void randomEditsUndoAndRedoExactly();
    void minimisedSequences_data();
    void minimisedSequences();
    void undoStackReplaysToTheSameLayout_data();
    void undoStackReplaysToTheSameLayout();
    void sameEditsOnTwoScreensAgree_data();
    void sameEditsOnTwoScreensAgree();
    void selectionKeepsItsOrder_data();
    void selectionKeepsItsOrder();
    void cabinetLimitCountsTheScreenAsItStands_data();
    void cabinetLimitCountsTheScreenAsItStands();

private:
    QTemporaryDir m_dir;
};

void TestEditorUndoProperty::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
}

void TestEditorUndoProperty::init()
{
    EditorState::reset();
}

void TestEditorUndoProperty::randomEditsUndoAndRedoExactly_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    // Why the seed fails for now (the shortest sequence it led to is a row
    // of minimisedSequences); empty when it must pass.
    QTest::addColumn<QString>("knownFault");
    QTest::addColumn<bool>("rotations");
    struct Row
    {
        quint32 seed;
        const char* knownFault;
    };
    const Row rows[] = {
        {1, nullptr},
        {2, nullptr},
        {3, nullptr},
        {4, nullptr},
        {5, nullptr},
        {9, nullptr},
        {12, nullptr},
        {13, nullptr},
        {14, nullptr},
        {21, nullptr},
        {23, nullptr},
        {230, nullptr},
        {20261217, nullptr},
    };
    for (const Row& row : rows)
        QTest::addRow("seed %u", row.seed) << row.seed << 40 << QString::fromLatin1(row.knownFault) << false;
    // The same operations and turns of cabinets and groups. 31 and 38: a
    // link that turned a cabinet back left its handle marked for a final
    // move; a later redo moved the handle and pushed a step, which freed
    // the command being redone. 35: a lever drag's undo turned a group's
    // turned cabinets back to 0 (each refit zeroed the angle kept at the
    // press), and a group turn's undo gave a cabinet at 0 back as 360. 27:
    // the undo of a turned cabinet's deletion turned it about its handle,
    // which need not stand at its turn's origin. 58: a group turn's undo
    // refitted the group about its old centre to another frame. 15: the
    // undo of a cut of group members, of an alignment of part of a group
    // and of a lever drag refitted the groups instead of giving back their
    // frames and records. 59: a later redo of an arrow-key move of part of
    // a group refitted it a rounding apart (-5.7e-14 for 0).
    const Row turning[] = {
        {1, nullptr},
        {2, nullptr},
        {3, nullptr},
        {5, nullptr},
        {8, nullptr},
        {13, nullptr},
        {21, nullptr},
        {34, nullptr},
        {27, nullptr},
        {31, nullptr},
        {35, nullptr},
        {38, nullptr},
        {58, nullptr},
        {15, nullptr},
        {59, nullptr},
    };
    for (const Row& row : turning)
        QTest::addRow("seed %u with rotations", row.seed)
            << row.seed << 40 << QString::fromLatin1(row.knownFault) << true;
    // More seeds to try: UNDOPROPERTY_SEEDS=7,8,34
    const QStringList extra = qEnvironmentVariable("UNDOPROPERTY_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& seed : extra)
        QTest::addRow("extra seed %u", seed.toUInt()) << seed.toUInt() << 40 << QString() << true;
}

void TestEditorUndoProperty::randomEditsUndoAndRedoExactly()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    QFETCH(QString, knownFault);
    QFETCH(bool, rotations);

    const RotatingModel turning(m_dir, rotations);
    Run run{Tape(seed), rotations};
    QVector<int> starts;
    const QString failed = runSequence(run, steps, &starts);
    const bool minimising = qEnvironmentVariableIsSet("UNDOPROPERTY_MINIMISE");
    if (!failed.isEmpty() && (knownFault.isEmpty() || minimising)) {
        for (const QString& line : qAsConst(run.log))
            qInfo().noquote() << line;
        if (minimising) {
            qInfo().noquote() << "---- shortest failing sequence found:";
            for (const QString& line : minimise(run.random.values(), starts, steps, failureKind(failed), rotations))
                qInfo().noquote() << line;
        }
    }
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Abort);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failed)));
}

void TestEditorUndoProperty::minimisedSequences_data()
{
    // Start of every row: the Run fixture's screen (cabinets 0-3 a chain on
    // device 0 port 0 with Connect 3, 2, 1, 0; 4-5 on port 1; 6-9 unwired).
    QTest::addColumn<Action>("setup");
    QTest::addColumn<Action>("operation");
    // Why the row fails for now (a fault of the scene's wiring and undo
    // code, to be mended there); empty when it must pass.
    QTest::addColumn<QString>("knownFault");
    // The sending model turns its cabinets.
    QTest::addColumn<bool>("rotations");

    const auto cabinet = [](Run& run, int i) {
        return qgraphicsitem_cast<CabinetControl*>(run.scene->getCabinetItems().at(i));
    };
    const auto wire = [cabinet](Run& run, int device, int port, const QList<int>& which, int pattern) {
        run.scene->setCurrentPortInfo(portRecord(run.devices.at(device), port), true);
        run.scene->clearSelection();
        for (int i : which)
            cabinet(run, i)->setSelected(true);
        run.scene->setConnectLineType(LineConnectType(pattern));
        run.scene->clearSelection();
    };
    const auto select = [cabinet](Run& run, const QList<int>& which) {
        run.scene->clearSelection();
        for (int i : which)
            cabinet(run, i)->setSelected(true);
    };
    const Action nothing = [](Run&) {};

    QTest::newRow("link from a port's tail to an unwired cabinet")
        << nothing
        << Action([cabinet](Run& run) { run.scene->linkCabinets(cabinet(run, 0), cabinet(run, 8), true, false); })
        << QString() << false;
    QTest::newRow("link from an unwired cabinet to one added on the current port")
        << Action([](Run& run) {
               run.scene->setCurrentPortInfo(portRecord(run.devices.at(0), 3), true);
               QList<CabinetInfo*> records{record(QPoint(1000, 1000), Cell)};
               run.scene->addCabinetInfos(records);
               qDeleteAll(records);
           })
        << Action([cabinet](Run& run) { run.scene->linkCabinets(cabinet(run, 6), cabinet(run, 10), true, false); })
        << QString() << false;
    QTest::newRow("a device's only cabinet wired to another device among others")
        << Action([wire](Run& run) { wire(run, 1, 1, {7}, 7); })
        << Action([wire](Run& run) { wire(run, 0, 2, {1, 4, 5, 7}, 5); })
        << QString() << false;
    QTest::newRow("a line drawn on from behind a port's tail")
        << Action([wire](Run& run) { wire(run, 1, 0, {0, 1, 3, 8}, 7); })
        << Action([cabinet](Run& run) {
               run.scene->setCurrentPortInfo(portRecord(run.devices.at(1), 0), true);
               drag(run.scene.get(), centreOf(cabinet(run, 7)), centreOf(cabinet(run, 6)));
               sendKey(run.scene.get(), QEvent::KeyPress, Qt::Key_Escape);
               sendKey(run.scene.get(), QEvent::KeyRelease, Qt::Key_Escape);
           })
        << QString() << false;
    QTest::newRow("link behind a chain that lost its port's only other cabinet")
        << Action([wire, cabinet](Run& run) {
               wire(run, 1, 0, {2, 3, 8}, 3);
               wire(run, 0, 2, {4, 6}, 3);
               run.scene->deleteCabinetItem(cabinet(run, 6));
           })
        << Action([cabinet](Run& run) { run.scene->linkCabinets(cabinet(run, 2), cabinet(run, 5), true, false); })
        << QString() << false;
    QTest::newRow("pattern over cabinets broken off their chains")
        << Action([cabinet, select](Run& run) {
               run.scene->linkCabinets(cabinet(run, 7), cabinet(run, 6), true, false);
               run.scene->setCurrentPortInfo(portRecord(run.devices.at(1), 3), true);
               run.scene->setAutoLined(false);
               run.scene->setMode(AddCabinetMode);
               sendMouse(run.scene.get(), QEvent::GraphicsSceneMouseMove, QPointF(50, 650), Qt::NoButton, Qt::NoButton);
               drag(run.scene.get(), QPointF(50, 650), QPointF(-130, 670));
               run.scene->setMode(SelectMode);
               select(run, {0});
               run.scene->deleteSelectedLines();
               select(run, {2, 6, 8});
               run.scene->cabinetDelLineAction();
               run.scene->clearSelection();
           })
        << Action([wire](Run& run) { wire(run, 0, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2); })
        << QString() << false;
    QTest::newRow("pattern over a screen rewired to another device")
        << Action([wire, cabinet](Run& run) {
               run.scene->deleteCabinetItem(cabinet(run, 0));
               wire(run, 1, 2, {1, 5, 7}, 4);
           })
        << Action([wire](Run& run) { wire(run, 1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0); })
        << QString() << false;
    QTest::newRow("cabinet added behind a chain that took in a port's lone cabinet")
        << Action([wire, select](Run& run) {
               select(run, {3, 2, 1});
               run.scene->revolveLine();
               wire(run, 0, 3, {0, 2, 3, 4, 6, 7}, 6);
           })
        << Action([](Run& run) {
               run.scene->setCurrentPortInfo(portRecord(run.devices.at(0), 3), true);
               run.scene->setAutoLined(true);
               run.scene->setMode(AddCabinetMode);
               sendMouse(run.scene.get(), QEvent::GraphicsSceneMouseMove, QPointF(550, 850), Qt::NoButton,
                         Qt::NoButton);
               drag(run.scene.get(), QPointF(550, 850), QPointF(470, 870));
               run.scene->setMode(SelectMode);
           })
        << QString() << false;
    // A group moved in part is refitted about a centre the move shifted;
    // its undo refitted it to another frame (seed 15).
    QTest::newRow("arrow key on part of a turned group")
        << Action([select](Run& run) {
               select(run, {0, 1, 2, 4});
               run.scene->collectSelectedItems(true);
               run.scene->cabinetSetGroupAction();
               select(run, {0});
               run.scene->rotateSelectedGroups(270, false);
               run.scene->clearSelection();
           })
        << Action([select](Run& run) {
               select(run, {0, 1, 4});
               sendKey(run.scene.get(), QEvent::KeyPress, Qt::Key_Down);
               sendKey(run.scene.get(), QEvent::KeyRelease, Qt::Key_Down);
               run.scene->clearSelection();
           })
        << QString() << true;
}

void TestEditorUndoProperty::minimisedSequences()
{
    QFETCH(Action, setup);
    QFETCH(Action, operation);
    QFETCH(QString, knownFault);
    QFETCH(bool, rotations);

    const RotatingModel turning(m_dir, rotations);
    Run run{Tape(0), rotations};
    setup(run);
    QUndoStack* stack = run.stack();
    const int top = stack->index();
    run.states.insert(top, fullSnapshot(run.scene.get()));
    run.recording = true;
    operation(run);
    run.recording = false;
    const int end = stack->index();
    QVERIFY(end > top);
    // Every undo step of the operation, then every redo step.
    QString failed;
    while (failed.isEmpty() && stack->index() > top) {
        stack->undo();
        failed = run.differenceAt(stack->index());
    }
    while (failed.isEmpty() && stack->index() < end) {
        stack->redo();
        failed = run.differenceAt(stack->index());
    }
    if (!failed.isEmpty())
        qInfo().noquote() << "at undo index" << stack->index() << "of" << top << "-" << end << ":" << failed;
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Abort);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("at undo index %1: %2").arg(stack->index()).arg(failed)));
}

// Device replacement and release among the edits: the layout after any
// undo or redo is the one that the edits still on the stack make on a
// fresh screen.
void TestEditorUndoProperty::undoStackReplaysToTheSameLayout_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 20; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestEditorUndoProperty::undoStackReplaysToTheSameLayout()
{
    QFETCH(quint32, seed);
    QStringList log;
    const QString failed = runReplaySequence(seed, 60, &log);
    if (!failed.isEmpty()) {
        for (const QString& line : qAsConst(log))
            qInfo().noquote() << line;
    }
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failed)));
}

// What an edit does follows the layout and the user's input alone: two
// screens making the same edits show the same layout after each of them
// (before, the scene's selection came in an order of item addresses, and
// ties in wiring patterns and line breaking went by it).
void TestEditorUndoProperty::sameEditsOnTwoScreensAgree_data()
{
    undoStackReplaysToTheSameLayout_data();
}

void TestEditorUndoProperty::sameEditsOnTwoScreensAgree()
{
    QFETCH(quint32, seed);
    QStringList log;
    const QString failed = runTwinSequence(seed, 60, &log);
    if (!failed.isEmpty()) {
        for (const QString& line : qAsConst(log))
            qInfo().noquote() << line;
    }
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failed)));
}

// The selection comes back in the order it was made, and breaking lines
// alone breaks, among lines whose start cabinets have equal numbers, the
// one selected last.
void TestEditorUndoProperty::selectionKeepsItsOrder_data()
{
    QTest::addColumn<bool>("portOneLast");
    QTest::newRow("port 0's line selected last") << false;
    QTest::newRow("port 1's line selected last") << true;
}

void TestEditorUndoProperty::selectionKeepsItsOrder()
{
    QFETCH(bool, portOneLast);
    Run run{Tape(0)};
    ScreenScene* scene = run.scene.get();
    const QList<QGraphicsItem*> all = scene->getCabinetItems();
    // The heads of the fixture's two chains are both numbered 0.
    const auto headLine = [&](int port) -> QGraphicsItem* {
        for (QGraphicsItem* item : all) {
            auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            if (cabinet->getCabinetInfo()->getUnPortID() == port && !cabinet->hasInLine() && cabinet->hasOutLine())
                return cabinet->getOutLineItem();
        }
        return nullptr;
    };
    QGraphicsItem* first = headLine(portOneLast ? 0 : 1);
    QGraphicsItem* last = headLine(portOneLast ? 1 : 0);
    QVERIFY(first && last);

    QList<QGraphicsItem*> order;
    for (int i : {7, 2, 9, 0, 5, 3, 8, 1, 6, 4})
        order << all.at(i);
    order.insert(3, last);
    order.insert(7, first);
    for (QGraphicsItem* item : qAsConst(order))
        item->setSelected(true);
    QCOMPARE(run.names(scene->selectedItems()), run.names(order));
    scene->clearSelection();

    first->setSelected(true);
    last->setSelected(true);
    scene->cabinetDelLineAction();
    QCOMPARE(last->scene(), nullptr);
    QCOMPARE(first->scene(), scene);
}

// The per-screen limit (30 here) counts the cabinets the screen holds when
// records are added, whatever came since the last press in add mode.
void TestEditorUndoProperty::cabinetLimitCountsTheScreenAsItStands_data()
{
    QTest::addColumn<Action>("before");
    QTest::addColumn<int>("adding");
    QTest::addColumn<bool>("accepted");

    const auto addBlock = [](Run& run) {
        QList<CabinetInfo*> records;
        for (int i = 0; i < 20; ++i)
            records << record(QPoint(i % 5 * 100, 600 + i / 5 * 100), Cell);
        run.scene->addCabinetInfos(records);
        qDeleteAll(records);
    };
    const Action nothing = [](Run&) {};
    QTest::newRow("on the 10 cabinets the screen started with, 20 fit") << nothing << 20 << true;
    QTest::newRow("on the 10 cabinets the screen started with, 21 do not") << nothing << 21 << false;
    QTest::newRow("20 added and undone: 20 fit")
        << Action([addBlock](Run& run) {
               addBlock(run);
               run.stack()->undo();
           })
        << 20 << true;
    QTest::newRow("20 added and deleted: 20 fit")
        << Action([addBlock](Run& run) {
               addBlock(run);
               const QList<CabinetControl*> added = run.scene->cabinetsInScene().mid(10);
               for (CabinetControl* cabinet : added)
                   run.scene->deleteCabinetItem(cabinet);
           })
        << 20 << true;
}

void TestEditorUndoProperty::cabinetLimitCountsTheScreenAsItStands()
{
    QFETCH(Action, before);
    QFETCH(int, adding);
    QFETCH(bool, accepted);

    Run run{Tape(0)};
    before(run);
    QCOMPARE(run.scene->cabinetsInScene().size(), 10);
    const int index = run.stack()->index();
    QList<CabinetInfo*> records;
    for (int i = 0; i < adding; ++i)
        records << record(QPoint(700 + i % 5 * 100, i / 5 * 100), Cell);
    run.scene->addCabinetInfos(records);
    qDeleteAll(records);
    QCOMPARE(run.scene->cabinetsInScene().size(), 10 + (accepted ? adding : 0));
    QCOMPARE(run.stack()->index(), index + (accepted ? 1 : 0));
}

QTEST_MAIN(TestEditorUndoProperty)
#include "tst_editor_undoproperty.moc"
