// The undo commands of the layout editor on a real scene: each one's redo,
// undo and redo again give back the records, lines and frames exactly; the
// angle normalisation; unwiring a cabinet from the middle of a chain; the
// line pointers a cabinet keeps through a reversal; a line deletion that
// cascades down a chain as one undo step; and who frees the items that a
// command holds out of the scene.

#include "AddCabinetCommand.h"
#include "AddLineCommand.h"
#include "AddOneCabinetToDevice.h"
#include "AlignCabinetCommand.h"
#include "AlignCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "DeleteLineCommand.h"
#include "DeleteOneCabinetFromDevice.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "MoveCabinetsCommand.h"
#include "ReplaceCabinetInfo.h"
#include "ScreenScene.h"
#include "SetCabinetDataCommand.h"
#include "StructCabinet.h"
#include "deleteCabinetCommand.h"
#include "setConnectIDCommand.h"
#include "setPortIDCommand.h"
#include "updateCabinetLineCommand.h"
#include "updateLineCommand.h"

#include <QMetaProperty>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kPortName = QStringLiteral("COM3");
const int kModel = 0x7302;

// Sets only the four fields named here and leaves the rest of StructCabinet as constructed. The
// device index comes before the port, so portKey(0, 3) is port 3 of device 0.
StructCabinet portKey(int deviceIndex, int port, const QString& portName = kPortName)
{
    StructCabinet key;
    key.portName = portName;
    key.deviceType = kModel;
    key.deviceIndex = deviceIndex;
    key.portIndex = port;
    return key;
}

// A scene with n 100 x 100 cabinets in a row, placed through the scene's own
// add road, and exact snapshots of everything the commands touch.
class Fixture
{
public:
    explicit Fixture(int n)
        : scene(new ScreenScene(0, QString()))
    {
        for (int i = 0; i < n; ++i) {
            auto* cabinet = new CabinetControl(0, nullptr);
            cabinet->setWidth(100);
            cabinet->setHeight(100);
            scene->placeCabinetItem(cabinet, i * 100, 0, false, false);
            cabinets.append(cabinet);
        }
        // Drops whatever the placement left on the stack, so a test counts its steps from 0 and no
        // undo can reach back to the placing of the cabinets.
        stack()->clear();
    }

    QUndoStack* stack() const { return scene->getUndoStack(); }
    CabinetControl* at(int i) const { return cabinets.at(i); }
    // Looked up anew on each call. The commands name a cabinet by this id, while the tests keep
    // the pointer.
    CabinetId key(int i) const { return scene->document()->idOf(cabinets.at(i)); }
    CabinetInfo* info(int i) const { return cabinets.at(i)->getCabinetInfo(); }
    LineControl* outLine(int i) const { return qgraphicsitem_cast<LineControl*>(at(i)->getOutLineItem()); }
    // The line given the ends start and end, as the scene's reversal makes
    // the step.
    QUndoCommand* turnLine(LineControl* line, int start, int end) const
    {
        // Reads the line's ends at the moment turnLine is called. In a sequence of steps it must
        // therefore be called after the earlier ones are pushed, or the command gets stale old
        // ends.
        const auto index = [this](QGraphicsItem* item) {
            return scene->document()->idOf(qgraphicsitem_cast<CabinetControl*>(item));
        };
        return new updateLineCommand(scene->document(), scene->nameLine(line), index(line->getStartItem()),
                                     index(line->getEndItem()), key(start), key(end));
    }

    // Wires cabinets first..last (in that order) to one port with chain
    // positions from `connect0` and lines between them, as setup steps.
    void wireChain(int first, int last, int port = 1, int connect0 = 0)
    {
        DeviceBaseInfo device(kModel, kPortName, 0, true, 16);
        for (int i = first; i <= last; ++i) {
            stack()->push(
                new SetCabinetDataCommand(key(i), scene->document(), portKey(0, port), &device, false, true, false));
            // Positions count from connect0 and not from the cabinet index: wireChain(2, 3, 1, 0)
            // gives cabinet 2 position 0 and cabinet 3 position 1. wireChain(0, 0, 2, 5) puts a
            // lone cabinet at position 5.
            stack()->push(new setConnectIDCommand(scene->document(), key(i), quint16(connect0 + i - first)));
        }
        // Runs after every cabinet has its port and position, and stops one short of last, so a
        // chain of one gets no line. A chain of n cabinets costs 2n + (n - 1) steps on the stack.
        for (int i = first; i < last; ++i) {
            stack()->push(new AddLineCommand(scene->document(), key(i), key(i + 1), true));
        }
    }

    // Gives "0>1" for a line in the scene, "0>1(out)" when a cabinet still points to a line
    // outside it, and "-" for no line. An end that is not in the cabinets list reads -1. Lines are
    // told apart by their ends only, so a test that needs the very same item has to compare
    // pointers as well.
    QString lineText(QGraphicsItem* item) const
    {
        auto* line = qgraphicsitem_cast<LineControl*>(item);
        if (!line) {
            return QStringLiteral("-");
        }
        return QStringLiteral("%1>%2%3")
            .arg(cabinets.indexOf(qgraphicsitem_cast<CabinetControl*>(line->getStartItem())))
            .arg(cabinets.indexOf(qgraphicsitem_cast<CabinetControl*>(line->getEndItem())))
            .arg(line->scene() == scene.get() ? "" : "(out)");
    }

    // Records (every declared property, the device record's too), place,
    // turn, lines, device frame and scene membership of every cabinet.
    QStringList snapshot() const
    {
        QStringList out;
        for (int i = 0; i < cabinets.size(); ++i) {
            CabinetControl* cabinet = cabinets.at(i);
            QStringList fields{QString::number(i), cabinet->scene() == scene.get() ? "in" : "out"};
            fields << properties(cabinet->getCabinetInfo()) << properties(cabinet->getCabinetInfo()->getDeviceInfo());
            // Three decimals hide rounding noise from turning an item there and back, but a shift
            // below about 0.0005 goes unseen too.
            fields << QStringLiteral("pos=%1,%2 rot=%3")
                          .arg(cabinet->scenePos().x(), 0, 'f', 3)
                          .arg(cabinet->scenePos().y(), 0, 'f', 3)
                          .arg(cabinet->rotation(), 0, 'f', 3);
            fields << "in=" + lineText(cabinet->getInLineItem()) << "out=" + lineText(cabinet->getOutLineItem());
            // A frame counts only when the link holds both ways: the cabinet points to it and it
            // lists the cabinet. A pointer left to a frame that has dropped the cabinet reads
            // "none".
            DeviceControl* frame = cabinet->getDeviceControl();
            fields << QStringLiteral("frame=%1")
                          .arg(frame && frame->getCabinetItems().contains(cabinet)
                                   ? QString::number(frame->getDeviceBaseInfo()->getDeviceID())
                                   : QStringLiteral("none"));
            out << fields.join(QLatin1Char('|'));
        }
        // Counted from the scene and not through the cabinets' pointers, so a line left behind
        // with no cabinet pointing to it still shows up.
        int linesInScene = 0;
        for (QGraphicsItem* item : scene->items()) {
            if (qgraphicsitem_cast<LineControl*>(item)) {
                ++linesInScene;
            }
        }
        // Must stay the last entry, because cascadingLineDeletionIsOneStep reads it with last().
        out << QStringLiteral("lines=%1").arg(linesInScene);
        return out;
    }

    std::unique_ptr<ScreenScene> scene;
    // Plain pointers that own nothing. An index stays with its cabinet whether that is in the
    // scene or held by a command. Once a held cabinet is freed with its command, its entry must
    // not be used any more.
    QList<CabinetControl*> cabinets;

private:
    static QStringList properties(const QObject* object)
    {
        QStringList out;
        const QMetaObject* meta = object->metaObject();
        // Starting at propertyOffset() leaves out inherited properties such as objectName. A value
        // that QVariant cannot turn into a string reads as empty, so a change in such a property
        // would not show in a snapshot.
        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            out << QStringLiteral("%1=%2").arg(QLatin1String(property.name()), property.read(object).toString());
        }
        return out;
    }
};

// "" when equal, else the first field that differs (cabinet, name, values).
QString firstDifference(const QStringList& actual, const QStringList& expected)
{
    if (actual.size() != expected.size()) {
        return QStringLiteral("%1 entries instead of %2").arg(actual.size()).arg(expected.size());
    }
    for (int i = 0; i < actual.size(); ++i) {
        const QStringList a = actual.at(i).split(QLatin1Char('|'));
        const QStringList e = expected.at(i).split(QLatin1Char('|'));
        // Goes to the longer of the two lists. value(k) gives an empty string past the end, so a
        // surplus field is reported instead of being read out of range.
        for (int k = 0; k < qMax(a.size(), e.size()); ++k) {
            if (a.value(k) != e.value(k)) {
                return QStringLiteral("entry %1: %2 instead of %3").arg(i).arg(a.value(k), e.value(k));
            }
        }
    }
    return QString();
}

// A macro because QVERIFY2 returns from the function it stands in: in a helper function a failure
// would end only the helper and the test would run on. The do/while makes it one statement.
#define COMPARE_SNAPSHOT(actual, expected)                                                                             \
    do {                                                                                                               \
        const QString difference = firstDifference(actual, expected);                                                  \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                                        \
    } while (false)

// Makes the command under test on a prepared fixture (setup steps may push
// commands of their own first).
using Maker = std::function<QUndoCommand*(Fixture&)>;

} // namespace

// Lets Qt Test keep a Maker in a data column and fetch it again. It specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Maker)

class TestEditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void angleNormalisation_data();
    void angleNormalisation();
    void moveWithSkippedFirstRedo();
    void deleteCabinetKeepsItsTurn();
    void unwiringTheMiddleOfAChainRestoresItsPosition();
    void clearingOneLineSideKeepsTheOther();
    void reversalMacroUndoesExactly();
    void cascadingLineDeletionIsOneStep();
    void heldOutItemsAreFreedOnce_data();
    void heldOutItemsAreFreedOnce();
};

// Each row does its own setup, pushing commands where it needs them, and returns the command under
// test not yet pushed. roundTrip takes its first snapshot after that, so the setup belongs to the
// state that undo must give back.
void TestEditorCommands::roundTrip_data()
{
    QTest::addColumn<Maker>("make");

    QTest::newRow("AddCabinetCommand") << Maker([](Fixture& f) -> QUndoCommand* {
        auto* cabinet = new CabinetControl(0, nullptr);
        // Listed before it is in the scene, so the first snapshot already has it as entry 4,
        // marked "out". Appended later, it would make the snapshots differ in length.
        f.cabinets.append(cabinet);
        f.scene->registerCabinetItem(cabinet);
        return new AddCabinetCommand(f.scene->document()->idOf(cabinet), f.scene->document(), QPointF(500, 300), 0,
                                     QPointF(20, 20));
    });
    QTest::newRow("deleteCabinetCommand of a wired lone cabinet") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(1, 1, 2, 0);
        return new deleteCabinetCommand(f.scene->document(), f.key(1));
    });
    QTest::newRow("SetCabinetDataCommand with chain") << Maker([](Fixture& f) -> QUndoCommand* {
        // Cabinet 0 already holds position 0 of port 1, so cabinet 2 joins a port that is in use.
        f.wireChain(0, 0, 1, 0);
        // This local is gone before roundTrip pushes the command, so the command has to take what
        // it needs from it during construction.
        DeviceBaseInfo device(kModel, kPortName, 0, true, 16);
        return new SetCabinetDataCommand(f.key(2), f.scene->document(), portKey(0, 1), &device, false, true, true);
    });
    QTest::newRow("SetCabinetDataCommand without frame") << Maker([](Fixture& f) -> QUndoCommand* {
        // Set on the record directly and not by a command, so these values are part of the state
        // before and no undo step belongs to them.
        f.info(1)->setFactory(QStringLiteral("Maker"));
        f.info(1)->setCabinetName(QStringLiteral("T-1"));
        DeviceBaseInfo device(kModel, kPortName, 0, true, 16);
        return new SetCabinetDataCommand(f.key(1), f.scene->document(), portKey(0, 3), &device, false, false, true);
    });
    QTest::newRow("ReplaceCabinetInfo") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 0, 1, 0);
        // Port name, device index and port all differ from the wiring that wireChain made, which
        // was COM3, device 0, port 1.
        DeviceBaseInfo other(kModel, QStringLiteral("COM7"), 2, true, 8);
        return new ReplaceCabinetInfo(f.scene->document(), f.key(0), &other, 0, portKey(2, 5, QStringLiteral("COM7")));
    });
    QTest::newRow("MoveCabinetsCommand of a wired chain") << Maker([](Fixture& f) -> QUndoCommand* {
        // Cabinets 0 and 1 move while 2 stays, so one line has both ends moved and the other only
        // one.
        f.wireChain(0, 2);
        return new MoveCabinetsCommand({f.at(0), f.at(1)}, QPointF(30, -40), f.scene->document(), QPointF(), QPointF(),
                                       false);
    });
    QTest::newRow("AlignCommand with two moves") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 1);
        auto* align = new AlignCommand(f.scene->document(), {f.at(0), f.at(1)});
        // The last argument makes the move a child of align. A QUndoCommand owns its children, so
        // the result of new need not be kept, and one push covers both moves.
        new AlignCabinetCommand({f.at(0)}, QPointF(0, 50), f.scene->document(), QPointF(), QPointF(), align);
        new AlignCabinetCommand({f.at(1)}, QPointF(0, 25), f.scene->document(), QPointF(), QPointF(), align);
        return align;
    });
    QTest::newRow("CabinetRotateCommand") << Maker([](Fixture& f) -> QUndoCommand* {
        return new CabinetRotateCommand(f.scene->document(), f.key(1), QPointF(50, 50), -90, 0);
    });
    QTest::newRow("AddOneCabinetToDevice") << Maker([](Fixture& f) -> QUndoCommand* {
        return new AddOneCabinetToDevice(f.scene->document(), f.key(2), portKey(0, 4));
    });
    QTest::newRow("DeleteOneCabinetFromDevice at 5") << Maker([](Fixture& f) -> QUndoCommand* {
        // Position 5 rather than 0, so an undo that put back only a default position would be
        // noticed.
        f.wireChain(0, 0, 1, 5);
        return new DeleteOneCabinetFromDevice(f.scene->document(), f.key(0), portKey(0, 1));
    });
    QTest::newRow("setConnectIDCommand") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 1);
        return new setConnectIDCommand(f.scene->document(), f.key(1), 7);
    });
    QTest::newRow("setPortIDCommand") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 1);
        return new setPortIDCommand(f.scene->document(), f.key(1), 9);
    });
    QTest::newRow("updateLineCommand reversing a line") << Maker([](Fixture& f) -> QUndoCommand* {
        // The line from outLine(1) runs 1>2 and becomes 2>1. Cabinet 0 and its line are there to
        // show a side effect on the rest of the chain.
        f.wireChain(0, 2);
        return f.turnLine(f.outLine(1), 2, 1);
    });
    QTest::newRow("updateCabinetLineCommand both sides") << Maker([](Fixture& f) -> QUndoCommand* {
        // Cabinet 1 is the one in this chain with both an incoming and an outgoing line.
        f.wireChain(0, 2);
        return new updateCabinetLineCommand(f.scene->document(), f.key(1), true, true);
    });
    QTest::newRow("AddLineCommand renumbering") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 1);
        // Both chains are on port 1 and count from 0, so positions 0 and 1 are each taken twice
        // when the new line joins cabinet 1 to cabinet 2.
        f.wireChain(2, 3, 1, 0);
        return new AddLineCommand(f.scene->document(), f.key(1), f.key(2), false);
    });
    QTest::newRow("DeleteLineCommand rewiring") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 3);
        return new DeleteLineCommand(f.scene->document(), f.key(1), f.key(2), false, true, false);
    });
    QTest::newRow("DeleteLineCommand of the line itself") << Maker([](Fixture& f) -> QUndoCommand* {
        f.wireChain(0, 3);
        return new DeleteLineCommand(f.scene->document(), f.key(0), f.key(1), false, false, true);
    });
}

void TestEditorCommands::roundTrip()
{
    QFETCH(Maker, make);
    Fixture f(4);
    QUndoCommand* command = make(f);
    // Read after make, which may have pushed setup steps. wireChain(0, 3) alone pushes 11, so the
    // index goes from 11 to 12 with the command.
    const int index = f.stack()->index();
    const QStringList before = f.snapshot();

    f.stack()->push(command);
    const QStringList done = f.snapshot();
    // Without this check a command that does nothing would pass every comparison below.
    QVERIFY2(done != before, "the command changed nothing");
    QCOMPARE(f.stack()->index(), index + 1);

    f.stack()->undo();
    COMPARE_SNAPSHOT(f.snapshot(), before);
    f.stack()->redo();
    COMPARE_SNAPSHOT(f.snapshot(), done);
    // The second undo catches a command that saves its old state wrongly when redo runs again.
    f.stack()->undo();
    COMPARE_SNAPSHOT(f.snapshot(), before);
}

void TestEditorCommands::angleNormalisation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("stored");

    QTest::newRow("370") << 370.0 << 10.0;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("-10") << -10.0 << 350.0;
    QTest::newRow("-90") << -90.0 << 270.0;
    QTest::newRow("-360") << -360.0 << 0.0;
    QTest::newRow("-720") << -720.0 << 0.0;
    QTest::newRow("-0.5") << -0.5 << 359.5;
    // Adding 360 to so small a negative number rounds to exactly 360 in a double, which is outside
    // the range, so 0 is expected.
    QTest::newRow("1e-20 below 0") << -1e-20 << 0.0;
    // Every ordered comparison with NaN is false, so a plain range check does not catch it.
    QTest::newRow("NaN") << qQNaN() << 0.0;
}

void TestEditorCommands::angleNormalisation()
{
    QFETCH(double, angle);
    QFETCH(double, stored);
    Fixture f(1);
    // The last argument is the old angle. The test never sets -30 on the cabinet, so getting it
    // back after undo shows that the command restores what it was given, without normalising it.
    f.stack()->push(new CabinetRotateCommand(f.scene->document(), f.key(0), QPointF(50, 50), angle, -30));

    QCOMPARE(f.info(0)->getRotationAngle(), stored);
    QCOMPARE(f.at(0)->rotation(), stored);
    // QCOMPARE allows doubles a small relative error; this checks the half-open range from 0 to
    // 360 strictly.
    QVERIFY(f.info(0)->getRotationAngle() >= 0.0 && f.info(0)->getRotationAngle() < 360.0);
    // The old angle comes back as it was given.
    f.stack()->undo();
    QCOMPARE(f.info(0)->getRotationAngle(), -30.0);
}

void TestEditorCommands::moveWithSkippedFirstRedo()
{
    Fixture f(2);
    f.at(0)->setPos(150, 60); // the live move
    f.stack()->push(
        new MoveCabinetsCommand({f.at(0)}, QPointF(150, 60), f.scene->document(), QPointF(), QPointF(), true));
    // The true passed above keeps the push from moving the cabinet again. A second move by the
    // same offset would end at (300, 120).
    QCOMPARE(f.at(0)->scenePos(), QPointF(150, 60));

    f.stack()->undo();
    QCOMPARE(f.at(0)->scenePos(), QPointF(0, 0));
    QCOMPARE(f.info(0)->getPositionX(), 0);
    f.stack()->redo();
    QCOMPARE(f.at(0)->scenePos(), QPointF(150, 60));
    QCOMPARE(QPoint(f.info(0)->getPositionX(), f.info(0)->getPositionY()), QPoint(150, 60));
    // Cabinet 1 is not in the command's list and has to stay where the fixture put it.
    QCOMPARE(f.at(1)->scenePos(), QPointF(100, 0));
}

void TestEditorCommands::deleteCabinetKeepsItsTurn()
{
    Fixture f(2);
    const QPointF centre(50, 50);
    // The setter takes a scene point and the getter returns an item point: (100, 0) + (50, 50)
    // goes in as (150, 50) and comes back as (50, 50).
    f.at(1)->setRotationCenter(f.at(1)->scenePos() + centre);
    QCOMPARE(f.at(1)->getRotationCenter(), centre);
    f.stack()->push(new CabinetRotateCommand(f.scene->document(), f.key(1), centre, 30, 0));
    // scenePos() maps the item's corner through its turn. An item at (100, 0) turned 30 degrees
    // about (50, 50) has that corner near (131.7, -18.3). An undo that took this point for the
    // item's own position would shift the cabinet.
    const QPointF turnedCorner = f.at(1)->scenePos();
    const QStringList before = f.snapshot();

    f.stack()->push(new deleteCabinetCommand(f.scene->document(), f.key(1)));
    QVERIFY(!f.at(1)->scene());
    f.stack()->undo();

    QCOMPARE(f.at(1)->rotation(), 30.0);
    QCOMPARE(f.at(1)->transformOriginPoint(), centre);
    QVERIFY(qAbs(f.at(1)->scenePos().x() - turnedCorner.x()) < 1e-9);
    QVERIFY(qAbs(f.at(1)->scenePos().y() - turnedCorner.y()) < 1e-9);
    COMPARE_SNAPSHOT(f.snapshot(), before);
}

void TestEditorCommands::unwiringTheMiddleOfAChainRestoresItsPosition()
{
    Fixture f(1);
    // One cabinet at position 5 of port 2 stands for the middle of a chain; it has no neighbours
    // and no lines.
    f.wireChain(0, 0, 2, 5);
    // Without a frame at the start, the check below that the frame is gone would prove nothing.
    QVERIFY(f.at(0)->getDeviceControl());

    // The port record handed in may name another port than the cabinet's.
    f.stack()->push(new DeleteOneCabinetFromDevice(f.scene->document(), f.key(0), portKey(0, 6)));
    // An unwired cabinet has 0xFFFF as its chain position and -1 as port and device.
    QCOMPARE(f.info(0)->getUnConnectID(), quint16(0xFFFF));
    QCOMPARE(int(f.info(0)->getUnPortID()), -1);
    QCOMPARE(int(f.info(0)->getDeviceInfo()->getDeviceID()), -1);
    QVERIFY(!f.at(0)->getDeviceControl());

    f.stack()->undo();
    QCOMPARE(f.info(0)->getUnConnectID(), quint16(5));
    QCOMPARE(int(f.info(0)->getUnPortID()), 2);
    QCOMPARE(int(f.info(0)->getDeviceInfo()->getDeviceID()), 0);
    QCOMPARE(f.info(0)->getDeviceInfo()->getDevModelID(), kModel);
    QVERIFY(f.at(0)->getDeviceControl());
    QVERIFY(f.at(0)->getDeviceControl()->getCabinetItems().contains(f.at(0)));
}

void TestEditorCommands::clearingOneLineSideKeepsTheOther()
{
    Fixture f(3);
    f.wireChain(0, 2);
    QGraphicsItem* in = f.at(1)->getInLineItem();
    QGraphicsItem* out = f.at(1)->getOutLineItem();
    // If either pointer were null, the comparisons below could hold without the command doing its
    // work.
    QVERIFY(in && out);

    // The first flag stands for the incoming side, the second for the outgoing one.
    f.stack()->push(new updateCabinetLineCommand(f.scene->document(), f.key(1), true, false));
    QCOMPARE(f.at(1)->getInLineItem(), nullptr);
    QCOMPARE(f.at(1)->getOutLineItem(), out);
    f.stack()->undo();
    QCOMPARE(f.at(1)->getInLineItem(), in);
    QCOMPARE(f.at(1)->getOutLineItem(), out);

    // The restored line still follows the cabinet.
    const QLineF drawn = static_cast<LineControl*>(out)->line();
    // Moves the cabinet directly, past the stack, so only the cabinet's own link to its line can
    // redraw it.
    f.at(1)->setPos(f.at(1)->pos() + QPointF(0, 100));
    QVERIFY(static_cast<LineControl*>(out)->line() != drawn);
}

// Reversing cabinets 0 and 1 of the chain 0 > 1 > 2 the way the scene does
// it (line pointers first, then the lines): undo gives every cabinet back
// exactly its old line pointers, also the outgoing line of cabinet 1 that
// the reversal never cleared.
void TestEditorCommands::reversalMacroUndoesExactly()
{
    Fixture f(3);
    f.wireChain(0, 2);
    // Kept as pointers because outLine() answers differently once the ends are turned.
    LineControl* first = f.outLine(0);
    LineControl* second = f.outLine(1);
    const QStringList before = f.snapshot();

    f.stack()->beginMacro(QString());
    // Cabinet 1 becomes the head of the chain. Neither turned line ends at it, so its incoming
    // pointer is cleared by a step of its own.
    f.stack()->push(new updateCabinetLineCommand(f.scene->document(), f.key(1), true, false));
    // The second line goes from 1 > 2 to 0 > 2, then the first from 0 > 1 to 1 > 0. Each turnLine
    // reads the ends that the step before it left.
    f.stack()->push(f.turnLine(second, 0, 2));
    f.stack()->push(f.turnLine(first, 1, 0));
    f.stack()->endMacro();

    // 1 > 0 > 2
    QCOMPARE(first->getStartItem(), f.at(1));
    QCOMPARE(first->getEndItem(), f.at(0));
    QCOMPARE(second->getStartItem(), f.at(0));
    QCOMPARE(f.at(0)->getInLineItem(), first);
    QCOMPARE(f.at(0)->getOutLineItem(), second);
    QCOMPARE(f.at(1)->getOutLineItem(), first);
    QCOMPARE(f.at(1)->getInLineItem(), nullptr);
    QCOMPARE(f.at(2)->getInLineItem(), second);

    // One undo takes back all three steps, since the macro is a single entry on the stack.
    f.stack()->undo();
    COMPARE_SNAPSHOT(f.snapshot(), before);
    QCOMPARE(f.at(0)->getInLineItem(), nullptr);
    QCOMPARE(f.at(1)->getOutLineItem(), second);
    f.stack()->redo();
    f.stack()->undo();
    COMPARE_SNAPSHOT(f.snapshot(), before);
}

// Deleting the first line of a wired chain of six unwires the five below and
// deletes their lines, as one undo step that a redo repeats without adding
// anything to the stack.
void TestEditorCommands::cascadingLineDeletionIsOneStep()
{
    Fixture f(6);
    f.wireChain(0, 5);
    // The count and not the index: a command that pushed further commands from its redo would
    // raise it. The setup leaves 17 steps, 12 for the cabinets and 5 for the lines.
    const int steps = f.stack()->count();
    const QStringList before = f.snapshot();

    f.stack()->push(new DeleteLineCommand(f.scene->document(), f.key(0), f.key(1), false, false, true));
    QCOMPARE(f.stack()->count(), steps + 1);
    const QStringList done = f.snapshot();
    QVERIFY(done.last() == QStringLiteral("lines=0"));
    // Starts at 0 on purpose: cabinet 0, above the deleted line, is expected to lose its port and
    // position too.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(f.info(i)->getUnConnectID(), quint16(0xFFFF));
        QCOMPARE(int(f.info(i)->getUnPortID()), -1);
        QVERIFY(!f.at(i)->hasLine());
    }

    f.stack()->undo();
    COMPARE_SNAPSHOT(f.snapshot(), before);
    // The second round starts from a state that an undo after a redo rebuilt, so errors that build
    // up over repeats come out.
    for (int round = 0; round < 2; ++round) {
        f.stack()->redo();
        QCOMPARE(f.stack()->count(), steps + 1);
        COMPARE_SNAPSHOT(f.snapshot(), done);
        f.stack()->undo();
        COMPARE_SNAPSHOT(f.snapshot(), before);
    }
}

// The column freed tells whether the item dies with the stack. That holds when it is out of the
// scene at that moment: after an undone add or a deletion that stands.
void TestEditorCommands::heldOutItemsAreFreedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("freed");

    QTest::newRow("added cabinet, undone") << "add cabinet" << true << true;
    QTest::newRow("added cabinet, done") << "add cabinet" << false << false;
    QTest::newRow("deleted cabinet, done") << "delete cabinet" << false << true;
    QTest::newRow("deleted cabinet, undone") << "delete cabinet" << true << false;
    QTest::newRow("added line, undone") << "add line" << true << true;
    QTest::newRow("added line, done") << "add line" << false << false;
    QTest::newRow("deleted line, done") << "delete line" << false << true;
    QTest::newRow("deleted line, undone") << "delete line" << true << false;
}

// The stack lets go of its commands: an item held out of the scene by a
// command is freed with it, an item in the scene stays; then the scene goes,
// freeing the rest (a sanitizer run sees any double free).
void TestEditorCommands::heldOutItemsAreFreedOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, undone);
    QFETCH(bool, freed);

    Fixture f(2);
    f.wireChain(0, 1);
    QObject* item = nullptr;
    if (kind == "add cabinet") {
        auto* cabinet = new CabinetControl(0, nullptr);
        item = cabinet;
        f.scene->registerCabinetItem(cabinet);
        f.stack()->push(
            new AddCabinetCommand(f.scene->document()->idOf(cabinet), f.scene->document(), QPointF(300, 0)));
    } else if (kind == "delete cabinet") {
        item = f.at(1);
        // Takes away the line first, so cabinet 1 has none when it is deleted. The undo below
        // reverts only the last push, so the line stays out in both rows.
        f.stack()->push(new DeleteLineCommand(f.scene->document(), f.key(0), f.key(1), false, true, false));
        f.stack()->push(new deleteCabinetCommand(f.scene->document(), f.key(1)));
    } else if (kind == "add line") {
        f.stack()->push(new DeleteLineCommand(f.scene->document(), f.key(0), f.key(1), false, true, false));
        f.stack()->push(new AddLineCommand(f.scene->document(), f.key(0), f.key(1), true));
        // Read after the push, because the line to watch is the one AddLineCommand put there and
        // not the one from the setup.
        item = f.outLine(0);
    } else {
        // Read before the push, because the deletion clears the cabinet's pointer to the line.
        item = f.outLine(0);
        f.stack()->push(new DeleteLineCommand(f.scene->document(), f.key(0), f.key(1), false, false, true));
    }
    if (undone) {
        f.stack()->undo();
    }
    // Turns null by itself when the object is destroyed, so it can be asked about a freed item
    // where a plain pointer could not.
    QPointer<QObject> guard(item);

    // Deletes the commands without undoing them, so the scene keeps the state it has now.
    f.stack()->clear();
    QCOMPARE(guard.isNull(), freed);
    // Destroys the scene ahead of the fixture. From here on nothing in f that goes through the
    // scene may be called.
    f.scene.reset();
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TestEditorCommands)
#include "tst_editor_commands.moc"
