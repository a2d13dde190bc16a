// The screen document on its own, without a scene or a window: documents of
// a few cabinet records, the undo commands run on them, and what the
// document says it changed. Each command's redo, undo and redo again give
// back every stored field of every record exactly.

#include "AddCabinetCommand.h"
#include "AddLineCommand.h"
#include "AddOneCabinetToDevice.h"
#include "AssignPortCommand.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "DeleteLineCommand.h"
#include "DeleteOneCabinetFromDevice.h"
#include "DeviceBaseInfo.h"
#include "ReplaceCabinetInfo.h"
#include "RotationCenterMoveCommand.h"
#include "ScreenDocument.h"
#include "SetCabinetDataCommand.h"
#include "SetGroupCommand.h"
#include "UnGroupCommand.h"
#include "WiringOperation.h"
#include "WiringState.h"
#include "deleteCabinetCommand.h"
#include "setConnectIDCommand.h"
#include "setPortIDCommand.h"
#include "updateCabinetLineCommand.h"
#include "updateLineCommand.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// A document of n 100 x 100 cabinet records in a row on port 0 and in no
// chain, the first turned by 30 degrees about its own middle, the third
// fifth in the chain of port 1 of device 1 ("COM2"), with device offsets and
// a type's maker and name.
struct Records
{
    explicit Records(int n)
    {
        for (int i = 0; i < n; ++i) {
            CabinetInfo record(100, 100);
            record.setPositionX(static_cast<double>(i * 100));
            record.setPositionY(0.0);
            record.setRotationCenter(QPointF(i * 100 + 50, 50));
            record.setUnPortID(0);
            record.setUnConnectID(0xFFFF);
            // In no group, with the opaque colour a cabinet leaving one
            // takes.
            record.setGroupColor(QColor::fromRgb(65526).rgb());
            if (i == 0)
                record.setRotationAngle(30.0f);
            if (i == 2) {
                DeviceBaseInfo device;
                device.setDeviceID(1);
                device.setCommPortName(QStringLiteral("COM2"));
                device.setDevModelID(7);
                device.setDeviceName(QStringLiteral("sender"));
                record.setDeviceinfo(&device);
                record.setUnPortID(1);
                record.setUnConnectID(5);
                record.setOffsetX(30);
                record.setOffsetY(-40);
                record.setFactory(QStringLiteral("Maker"));
                record.setCabinetName(QStringLiteral("T-1"));
            }
            ids.append(document.addCabinetRecord(record));
            // A copy of a record leaves out the receiving card's model.
            if (i == 2)
                document.cabinetRecord(ids.last())->setModelId(12);
        }
    }

    CabinetInfo* at(int i) const { return document.cabinetRecord(ids.at(i)); }
    QUndoStack* stack() const { return document.undoStack(); }

    // Every stored field of every record, with the exact position and
    // rotation centre besides the file's rounded ones.
    QStringList snapshot() const
    {
        QStringList out;
        for (CabinetId id : ids) {
            const CabinetInfo* record = document.cabinetRecord(id);
            QStringList fields{QString::number(id)};
            for (const QObject* part :
                 {static_cast<const QObject*>(record), static_cast<const QObject*>(record->getDeviceInfo())}) {
                const QMetaObject* meta = part->metaObject();
                for (int p = QObject::staticMetaObject.propertyCount(); p < meta->propertyCount(); ++p) {
                    const QMetaProperty property = meta->property(p);
                    fields << QStringLiteral("%1=%2").arg(property.name(), property.read(part).toString());
                }
            }
            fields << QStringLiteral("model=%1").arg(record->getModelId());
            fields << QStringLiteral("exact=%1,%2 centre=%3,%4")
                          .arg(record->getPosX(), 0, 'g', 17)
                          .arg(record->getPosY(), 0, 'g', 17)
                          .arg(record->getRotationCenter().x(), 0, 'g', 17)
                          .arg(record->getRotationCenter().y(), 0, 'g', 17);
            out << fields.join(' ');
        }
        out << QStringLiteral("chains=%1").arg(document.getChainCounter());
        return out;
    }

    ScreenDocument document;
    QVector<CabinetId> ids;
};

// The record of a port: device index, port index, name, device type.
StructCabinet port(int device, int index, const QString& name, int type)
{
    StructCabinet record;
    record.deviceIndex = device;
    record.portIndex = index;
    record.portName = name;
    record.deviceType = type;
    record.onlineState = 1;
    return record;
}

// A step made for the test to push, or null for one the maker pushed itself.
using Maker = std::function<QUndoCommand*(Records&)>;
using Check = std::function<void(Records&)>;

} // namespace

Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(Check)

// Wiring to a device: device record, port, chain position, model, offsets.
static void addWiringRows()
{
    QTest::newRow("wire a cabinet as a port's first") << Maker([](Records& r) -> QUndoCommand* {
        return new AddOneCabinetToDevice(&r.document, r.ids.at(1), port(3, 4, QStringLiteral("COM9"), 9));
    }) << Check([](Records& r) {
        const CabinetInfo* record = r.at(1);
        QCOMPARE(int(record->getDeviceInfo()->getDeviceID()), 3);
        QCOMPARE(record->getDeviceInfo()->getCommPortName(), QStringLiteral("COM9"));
        QCOMPARE(record->getDeviceInfo()->getDevModelID(), 9);
        QCOMPARE(int(record->getUnPortID()), 4);
        QCOMPARE(int(record->getUnConnectID()), 0);
    });
    QTest::newRow("unwire a chained cabinet") << Maker([](Records& r) -> QUndoCommand* {
        return new DeleteOneCabinetFromDevice(&r.document, r.ids.at(2), port(1, 1, QStringLiteral("COM2"), 7));
    }) << Check([](Records& r) {
        const CabinetInfo* record = r.at(2);
        QCOMPARE(int(record->getDeviceInfo()->getDeviceID()), -1);
        QCOMPARE(record->getDeviceInfo()->getDevModelID(), -1);
        QCOMPARE(int(record->getUnPortID()), -1);
        QCOMPARE(int(record->getUnConnectID()), 0xFFFF);
        QCOMPARE(record->getModelId(), -1);
        QCOMPARE(record->getOffsetX(), 0);
        QCOMPARE(record->getOffsetY(), 0);
    });
    // The port record may name another port: undo goes back to the
    // record's own (checked by the undo against the snapshot).
    QTest::newRow("unwire by another port's record") << Maker([](Records& r) -> QUndoCommand* {
        return new DeleteOneCabinetFromDevice(&r.document, r.ids.at(2), port(0, 6, QStringLiteral("COM1"), 3));
    }) << Check([](Records& r) { QCOMPARE(int(r.at(2)->getUnPortID()), -1); });
    QTest::newRow("a port dropped on a chained cabinet") << Maker([](Records& r) -> QUndoCommand* {
        DeviceBaseInfo device;
        device.setDeviceID(4);
        device.setCommPortName(QStringLiteral("COM5"));
        StructCabinet dropped = port(4, 2, QStringLiteral("COM5"), 0);
        return new ReplaceCabinetInfo(&r.document, r.ids.at(2), &device, 0, dropped);
    }) << Check([](Records& r) {
        const CabinetInfo* record = r.at(2);
        QCOMPARE(int(record->getDeviceInfo()->getDeviceID()), 4);
        QCOMPARE(int(record->getUnPortID()), 2);
        // The receiving card stays the same.
        QCOMPARE(record->getModelId(), 12);
        QCOMPARE(int(record->getUnConnectID()), 5);
    });
    // No frames without a scene: a new chain starts at 0.
    QTest::newRow("a new cabinet on the current port") << Maker([](Records& r) -> QUndoCommand* {
        DeviceBaseInfo device;
        device.setCommPortName(QStringLiteral("COM3"));
        device.setDevModelID(6);
        return new SetCabinetDataCommand(r.ids.at(1), &r.document, port(2, 5, QStringLiteral("COM3"), 6), &device,
                                         false, true, true);
    }) << Check([](Records& r) {
        const CabinetInfo* record = r.at(1);
        QCOMPARE(int(record->getDeviceInfo()->getDeviceID()), 2);
        QCOMPARE(record->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
        QCOMPARE(int(record->getUnPortID()), 5);
        QCOMPARE(int(record->getUnConnectID()), 0);
    });
    QTest::newRow("a chained cabinet's type emptied, chain kept") << Maker([](Records& r) -> QUndoCommand* {
        // Undo gives the device passed in, not the old record: the same here.
        DeviceBaseInfo device(*r.at(2)->getDeviceInfo());
        return new SetCabinetDataCommand(r.ids.at(2), &r.document, port(1, 1, QStringLiteral("COM2"), 7), &device, true,
                                         false, false);
    }) << Check([](Records& r) {
        QCOMPARE(r.at(2)->getFactory(), QString());
        QCOMPARE(r.at(2)->getCabinetName(), QString());
        QCOMPARE(int(r.at(2)->getUnPortID()), 1);
        QCOMPARE(int(r.at(2)->getUnConnectID()), 5);
    });
    // Without a scene no line stands: the cut ends lose their device
    // offsets, and undo gives them and the ports back.
    QTest::newRow("cut the line into a chained cabinet") << Maker([](Records& r) -> QUndoCommand* {
        return new DeleteLineCommand(&r.document, r.ids.at(1), r.ids.at(2), false, true, false);
    }) << Check([](Records& r) {
        QCOMPARE(r.at(2)->getOffsetX(), 0);
        QCOMPARE(r.at(2)->getOffsetY(), 0);
        QCOMPARE(int(r.at(2)->getUnPortID()), 1);
    });
    QTest::newRow("give a chained cabinet another device") << Maker([](Records& r) -> QUndoCommand* {
        DeviceBaseInfo device;
        device.setDeviceID(2);
        device.setCommPortName(QStringLiteral("COM4"));
        device.setDevModelID(5);
        return new AssignPortCommand(&r.document, r.ids.at(2), device, 3);
    }) << Check([](Records& r) {
        const CabinetInfo* record = r.at(2);
        QCOMPARE(int(record->getDeviceInfo()->getDeviceID()), 2);
        QCOMPARE(record->getDeviceInfo()->getCommPortName(), QStringLiteral("COM4"));
        QCOMPARE(int(record->getUnPortID()), 3);
        QCOMPARE(int(record->getUnConnectID()), 5);
    });
}

// A wiring operation as the editor runs one: its first and last step give
// every record exactly its wiring after the operation (redo) or before it
// (undo), also where its own steps would not.
static void addWiringOperationRows()
{
    QTest::newRow("a wiring operation's steps and loose writes") << Maker([](Records& r) -> QUndoCommand* {
        WiringOperation operation(&r.document);
        operation.begin();
        operation.begin();
        operation.push(new setPortIDCommand(&r.document, r.ids.at(1), 3));
        operation.end();
        // Written outside any command.
        DeviceBaseInfo device;
        device.setDeviceID(6);
        device.setCommPortName(QStringLiteral("COM7"));
        device.setDevModelID(4);
        r.at(0)->setDeviceinfo(&device);
        r.at(2)->setOffsetX(70);
        r.at(2)->setModelId(3);
        r.document.stepChainCounter(2);
        operation.end();
        return nullptr;
    }) << Check([](Records& r) {
        QCOMPARE(int(r.at(1)->getUnPortID()), 3);
        QCOMPARE(int(r.at(0)->getDeviceInfo()->getDeviceID()), 6);
        QCOMPARE(r.at(0)->getDeviceInfo()->getCommPortName(), QStringLiteral("COM7"));
        QCOMPARE(r.at(2)->getOffsetX(), 70);
        QCOMPARE(r.at(2)->getModelId(), 3);
        QCOMPARE(r.document.getChainCounter(), 1);
    });
    // The port step alone would give the first cabinet port 5 on undo and 3
    // on redo: the cabinets the operation left as they were stay so.
    QTest::newRow("a wiring operation's step that passes through a cabinet") << Maker([](Records& r) -> QUndoCommand* {
        WiringOperation operation(&r.document);
        operation.begin();
        r.at(0)->setUnPortID(5);
        operation.push(new setPortIDCommand(&r.document, r.ids.at(0), 3));
        r.at(0)->setUnPortID(0);
        r.at(1)->setUnConnectID(2);
        operation.end();
        return nullptr;
    }) << Check([](Records& r) {
        QCOMPARE(int(r.at(0)->getUnPortID()), 0);
        QCOMPARE(int(r.at(1)->getUnConnectID()), 2);
    });
    QTest::newRow("a wiring operation of loose writes alone") << Maker([](Records& r) -> QUndoCommand* {
        WiringOperation operation(&r.document);
        operation.begin();
        r.at(2)->setUnConnectID(0xFFFF);
        r.at(2)->setOffsetY(0);
        operation.end();
        return nullptr;
    }) << Check([](Records& r) {
        QCOMPARE(int(r.at(2)->getUnConnectID()), 0xFFFF);
        QCOMPARE(r.at(2)->getOffsetY(), 0);
    });
}

// A cabinet placed and deleted: its place, device offsets, receiving card
// and rotation centre.
static void addPlacingRows()
{
    QTest::newRow("place a new cabinet") << Maker([](Records& r) -> QUndoCommand* {
        return new AddCabinetCommand(r.ids.at(1), &r.document, QPointF(500, 300), 0, QPointF(20, 20));
    }) << Check([](Records& r) {
        QCOMPARE(r.at(1)->getPosX(), 520.0);
        QCOMPARE(r.at(1)->getPosY(), 320.0);
        QVERIFY(!r.document.isHeldOut(r.ids.at(1)));
    });
    QTest::newRow("delete a chained cabinet")
        << Maker([](Records& r) -> QUndoCommand* { return new deleteCabinetCommand(&r.document, r.ids.at(2)); })
        << Check([](Records& r) {
               QVERIFY(r.document.isHeldOut(r.ids.at(2)));
               QCOMPARE(r.at(2)->getOffsetX(), 0);
               QCOMPARE(r.at(2)->getOffsetY(), 0);
               QCOMPARE(r.at(2)->getModelId(), 12);
               QVERIFY(!r.document.isHeldOut(r.ids.at(1)));
           });
    QTest::newRow("delete a turned cabinet whose centre moved") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        new RotationCenterMoveCommand(&r.document, r.ids.at(0), 0, QPointF(50, 50), QPointF(10, 20), step);
        new deleteCabinetCommand(&r.document, r.ids.at(0), step);
        return step;
    }) << Check([](Records& r) {
        QVERIFY(r.document.isHeldOut(r.ids.at(0)));
        QCOMPARE(r.at(0)->getRotationCenter(), QPointF(10, 20));
    });
}

// A new group's fields as the editor gives them: the colour of a cabinet in
// no group, no turn.
static ScreenDocument::GroupFields newGroup(const Records& r, int number)
{
    ScreenDocument::GroupFields fields;
    fields.number = number;
    fields.name = QStringLiteral("Group%1").arg(number);
    fields.base = QColor::fromRgb(r.at(0)->getGroupColor());
    fields.colour = fields.base;
    return fields;
}

static void addGroupRows()
{
    QTest::newRow("make a group of two, one named twice") << Maker([](Records& r) -> QUndoCommand* {
        return new SetGroupCommand(&r.document, r.document.addGroupRecord(), {r.ids.at(0), r.ids.at(1), r.ids.at(1)},
                                   newGroup(r, 41));
    }) << Check([](Records& r) {
        for (int i : {0, 1}) {
            QCOMPARE(r.at(i)->getGroupID(), 41u);
            QCOMPARE(r.at(i)->getGroupName(), QStringLiteral("Group41"));
        }
        QCOMPARE(r.at(2)->getGroupID(), 0u);
    });
}

// A chain reversed as the scene's reversal makes the step: the numbers
// exchanged, then the lines and line sides; the records carry the numbers
// alone.
static void addReversalRows()
{
    QTest::newRow("reverse a chain of two") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        new setConnectIDCommand(&r.document, r.ids.at(0), 1, step);
        new setConnectIDCommand(&r.document, r.ids.at(1), 0, step);
        new updateCabinetLineCommand(&r.document, r.ids.at(1), true, false, step);
        new updateCabinetLineCommand(&r.document, r.ids.at(0), false, true, step);
        new updateLineCommand(&r.document, r.document.newLineId(), r.ids.at(0), r.ids.at(1), r.ids.at(1), r.ids.at(0),
                              step);
        return step;
    }) << Check([](Records& r) {
        QCOMPARE(int(r.at(0)->getUnConnectID()), 1);
        QCOMPARE(int(r.at(1)->getUnConnectID()), 0);
        QCOMPARE(int(r.at(2)->getUnConnectID()), 5);
    });
    QTest::newRow("reverse a run below a chained cabinet") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        new setConnectIDCommand(&r.document, r.ids.at(0), 7, step);
        new setConnectIDCommand(&r.document, r.ids.at(1), 6, step);
        new updateLineCommand(&r.document, r.document.newLineId(), r.ids.at(2), r.ids.at(0), r.ids.at(2), r.ids.at(1),
                              step);
        new updateCabinetLineCommand(&r.document, r.ids.at(0), false, true, step);
        new updateLineCommand(&r.document, r.document.newLineId(), r.ids.at(0), r.ids.at(1), r.ids.at(1), r.ids.at(0),
                              step);
        return step;
    }) << Check([](Records& r) {
        QCOMPARE(int(r.at(0)->getUnConnectID()), 7);
        QCOMPARE(int(r.at(1)->getUnConnectID()), 6);
    });
}

class TestEditorDocument : public QObject
{
    Q_OBJECT

private slots:
    void commandsChangeTheRecords_data();
    void commandsChangeTheRecords();
    void wiringOperationsSayWhatTheySettled();
    void heldOutRecordsGoWithTheirStep();
    void theDocumentSaysWhatChanged();
    void goneRecordsAreLeftAlone();
    void deviceFramesSeeTheWiredRecord();
    void lineStepsNameTheirLine();
    void reversalStepsNameTheirLines();
    void dissolvingGivesTheGroupBack();
    void chainQueriesReadTheRecords_data();
    void chainQueriesReadTheRecords();
};

void TestEditorDocument::commandsChangeTheRecords_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Check>("afterRedo");

    QTest::newRow("turn a cabinet") << Maker([](Records& r) -> QUndoCommand* {
        return new CabinetRotateCommand(&r.document, r.ids.at(1), QPointF(50, 50), 90, 0);
    }) << Check([](Records& r) {
        QCOMPARE(r.at(1)->getRotationAngle(), 90.0);
        QCOMPARE(r.at(1)->getRotationCenter(), QPointF(150, 50));
    });
    QTest::newRow("turn back a turned cabinet") << Maker([](Records& r) -> QUndoCommand* {
        return new CabinetRotateCommand(&r.document, r.ids.at(0), QPointF(50, 50), 0, 30);
    }) << Check([](Records& r) { QCOMPARE(r.at(0)->getRotationAngle(), 0.0); });
    QTest::newRow("a turn past a full circle") << Maker([](Records& r) -> QUndoCommand* {
        return new CabinetRotateCommand(&r.document, r.ids.at(1), QPointF(50, 50), -450, 0);
    }) << Check([](Records& r) { QCOMPARE(r.at(1)->getRotationAngle(), 270.0); });
    QTest::newRow("a turn that is no number") << Maker([](Records& r) -> QUndoCommand* {
        return new CabinetRotateCommand(&r.document, r.ids.at(0), QPointF(50, 50), qQNaN(), 30);
    }) << Check([](Records& r) { QCOMPARE(r.at(0)->getRotationAngle(), 0.0); });
    QTest::newRow("move a rotation centre") << Maker([](Records& r) -> QUndoCommand* {
        return new RotationCenterMoveCommand(&r.document, r.ids.at(2), 0, QPointF(250, 50), QPointF(200, 0));
    }) << Check([](Records& r) { QCOMPARE(r.at(2)->getRotationCenter(), QPointF(200, 0)); });
    QTest::newRow("put a cabinet on a port")
        << Maker([](Records& r) -> QUndoCommand* { return new setPortIDCommand(&r.document, r.ids.at(1), 3); })
        << Check([](Records& r) { QCOMPARE(int(r.at(1)->getUnPortID()), 3); });
    QTest::newRow("take a cabinet off its port") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        new setPortIDCommand(&r.document, r.ids.at(2), 1, step);
        new setPortIDCommand(&r.document, r.ids.at(2), -1, step);
        return step;
    }) << Check([](Records& r) { QCOMPARE(int(r.at(2)->getUnPortID()), -1); });
    QTest::newRow("number a chain") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        for (int i = 0; i < 3; ++i)
            new setConnectIDCommand(&r.document, r.ids.at(i), static_cast<unsigned short>(2 - i), step);
        return step;
    }) << Check([](Records& r) {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(r.at(i)->getUnConnectID()), 2 - i);
    });
    QTest::newRow("a step of a centre move and two turns") << Maker([](Records& r) -> QUndoCommand* {
        auto* step = new QUndoCommand();
        new RotationCenterMoveCommand(&r.document, r.ids.at(1), 0, QPointF(150, 50), QPointF(100, 0), step);
        new CabinetRotateCommand(&r.document, r.ids.at(0), QPointF(0, 0), 45, 30, step, false);
        new CabinetRotateCommand(&r.document, r.ids.at(2), QPointF(50, 50), 180, 0, step, false);
        return step;
    }) << Check([](Records& r) {
        QCOMPARE(r.at(1)->getRotationCenter(), QPointF(100, 0));
        QCOMPARE(r.at(1)->getRotationAngle(), 0.0);
        QCOMPARE(r.at(0)->getRotationAngle(), 45.0);
        QCOMPARE(r.at(2)->getRotationAngle(), 180.0);
    });
    addWiringRows();
    addWiringOperationRows();
    addPlacingRows();
    addReversalRows();
    addGroupRows();
}

void TestEditorDocument::commandsChangeTheRecords()
{
    QFETCH(Maker, make);
    QFETCH(Check, afterRedo);
    Records r(3);
    const QStringList before = r.snapshot();

    if (QUndoCommand* step = make(r))
        r.stack()->push(step);
    QCOMPARE(r.stack()->count(), 1);
    afterRedo(r);
    if (QTest::currentTestFailed())
        return;
    const QStringList after = r.snapshot();
    QVERIFY(after != before);

    r.stack()->undo();
    QCOMPARE(r.snapshot(), before);
    r.stack()->redo();
    QCOMPARE(r.snapshot(), after);
    r.stack()->undo();
    QCOMPARE(r.snapshot(), before);
}

// A wiring operation that changes nothing leaves no step; one that does
// tells the scene which records it settled, its undo and redo each as one
// edit that ends before the settling.
void TestEditorDocument::wiringOperationsSayWhatTheySettled()
{
    Records r(3);
    QSignalSpy settled(&r.document, &ScreenDocument::wiringSettled);
    QStringList told;
    connect(&r.document, &ScreenDocument::editBegan, this, [&told]() { told << QStringLiteral("began"); });
    connect(&r.document, &ScreenDocument::editEnded, this, [&told]() { told << QStringLiteral("ended"); });
    connect(&r.document, &ScreenDocument::wiringSettled, this, [&told]() { told << QStringLiteral("settled"); });
    WiringOperation operation(&r.document);
    operation.begin();
    operation.end();
    QCOMPARE(r.stack()->count(), 0);

    operation.begin();
    r.at(1)->setUnPortID(4);
    operation.end();
    r.stack()->undo();
    r.stack()->redo();
    QCOMPARE(told, QStringList({"began", "ended", "settled", "began", "ended", "settled"}));
    QCOMPARE(settled.size(), 2);
    for (const QList<QVariant>& args : qAsConst(settled))
        QCOMPARE(args.at(0).value<QVector<CabinetId>>(), QVector<CabinetId>{r.ids.at(1)});
    QCOMPARE(int(r.at(1)->getUnPortID()), 4);
}

// A record a step holds out of the screen goes with the step; one that
// stands stays, and a step that went before it was undone drops nothing.
void TestEditorDocument::heldOutRecordsGoWithTheirStep()
{
    Records r(3);
    QSignalSpy dropped(&r.document, &ScreenDocument::cabinetDropped);
    r.stack()->push(new AddCabinetCommand(r.ids.at(0), &r.document, QPointF(0, 200)));
    r.stack()->push(new deleteCabinetCommand(&r.document, r.ids.at(1)));
    r.stack()->push(new deleteCabinetCommand(&r.document, r.ids.at(2)));
    r.stack()->undo();
    r.stack()->clear();
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).at(0).value<CabinetId>(), r.ids.at(1));
    QVERIFY(r.document.cabinetRecord(r.ids.at(0)));
    QVERIFY(!r.document.cabinetRecord(r.ids.at(1)));
    QVERIFY(r.document.cabinetRecord(r.ids.at(2)));
    QCOMPARE(r.document.takeWiringSnapshot().size(), 2);

    // Gone records are left alone.
    r.stack()->push(new deleteCabinetCommand(&r.document, r.ids.at(1)));
    r.stack()->push(new AddCabinetCommand(r.ids.at(1), &r.document, QPointF(0, 200)));
    r.stack()->undo();
    r.stack()->undo();
    r.stack()->clear();
    QCOMPARE(dropped.size(), 1);
}

void TestEditorDocument::theDocumentSaysWhatChanged()
{
    Records r(2);
    QSignalSpy turned(&r.document, &ScreenDocument::cabinetTurned);
    QSignalSpy placed(&r.document, &ScreenDocument::rotationCentrePlaced);
    QSignalSpy changed(&r.document, &ScreenDocument::changed);

    // The record has the turn when the signal comes; the item turns about
    // the origin given, at the exact angle (the record keeps a float).
    r.document.undoStack()->push(new CabinetRotateCommand(&r.document, r.ids.at(1), QPointF(20, 10), 0.1, 0));
    QCOMPARE(turned.size(), 1);
    QCOMPARE(turned.at(0).at(0).value<CabinetId>(), r.ids.at(1));
    QCOMPARE(turned.at(0).at(1).toDouble(), 0.1);
    QCOMPARE(turned.at(0).at(2).toPointF(), QPointF(20, 10));
    QCOMPARE(turned.at(0).at(3).toBool(), true);
    QCOMPARE(placed.size(), 0);
    QCOMPARE(changed.size(), 1);

    // The undo puts the centre back first, without a forced move, then the
    // angle.
    r.document.undoStack()->undo();
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.at(0).at(0).value<CabinetId>(), r.ids.at(1));
    QCOMPARE(placed.at(0).at(2).toPointF(), QPointF(150, 50));
    QCOMPARE(placed.at(0).at(3).toBool(), false);
    QCOMPARE(turned.size(), 2);
    QCOMPARE(turned.at(1).at(1).toDouble(), 0.0);

    // A centre the user moved is always reported, also onto its own place.
    r.document.undoStack()->push(
        new RotationCenterMoveCommand(&r.document, r.ids.at(0), 0, QPointF(50, 50), QPointF(50, 50)));
    QCOMPARE(placed.size(), 2);
    QCOMPARE(placed.at(1).at(3).toBool(), true);
    QCOMPARE(changed.size(), 3);
}

void TestEditorDocument::goneRecordsAreLeftAlone()
{
    Records r(1);
    const QStringList before = r.snapshot();
    QSignalSpy turned(&r.document, &ScreenDocument::cabinetTurned);
    QSignalSpy placed(&r.document, &ScreenDocument::rotationCentrePlaced);
    const CabinetId unknown = r.ids.last() + 1;

    r.stack()->push(new CabinetRotateCommand(&r.document, unknown, QPointF(), 90, 0));
    r.stack()->push(new CabinetRotateCommand(&r.document, 0, QPointF(), 90, 0));
    r.stack()->push(new RotationCenterMoveCommand(&r.document, unknown, 0, QPointF(), QPointF(1, 1)));
    r.stack()->push(new RotationCenterMoveCommand(&r.document, 0, unknown, QPointF(), QPointF(1, 1)));
    while (r.stack()->canUndo())
        r.stack()->undo();
    while (r.stack()->canRedo())
        r.stack()->redo();

    QCOMPARE(r.snapshot(), before);
    QCOMPARE(turned.size(), 0);
    QCOMPARE(placed.size(), 0);
    QVERIFY(!r.document.cabinetRecord(unknown));
    QVERIFY(!r.document.cabinetItem(r.ids.first()));
}

// A frame is found by the device its cabinet's record names: a cabinet
// leaves it before the record is unwired and joins after it is wired.
void TestEditorDocument::deviceFramesSeeTheWiredRecord()
{
    Records r(3);
    QVector<int> devicesLeft;
    QVector<int> devicesJoined;
    connect(&r.document, &ScreenDocument::deviceFrameLeft, this,
            [&](CabinetId id) { devicesLeft << r.document.cabinetRecord(id)->getDeviceInfo()->getDeviceID(); });
    connect(&r.document, &ScreenDocument::deviceFrameJoined, this,
            [&](CabinetId id) { devicesJoined << r.document.cabinetRecord(id)->getDeviceInfo()->getDeviceID(); });

    r.stack()->push(new DeleteOneCabinetFromDevice(&r.document, r.ids.at(2), port(1, 1, QStringLiteral("COM2"), 7)));
    r.stack()->undo();
    QCOMPARE(devicesLeft, QVector<int>{1});
    QCOMPARE(devicesJoined, QVector<int>{1});

    r.stack()->push(new AddOneCabinetToDevice(&r.document, r.ids.at(1), port(3, 0, QStringLiteral("COM9"), 9)));
    r.stack()->undo();
    QCOMPARE(devicesJoined, (QVector<int>{1, 3}));
    QCOMPARE(devicesLeft, (QVector<int>{1, 3}));

    // A document without a scene has no frames: the record's device alone.
    DeviceBaseInfo other;
    other.setDeviceID(2);
    r.stack()->push(new AssignPortCommand(&r.document, r.ids.at(2), other, 0));
    QVERIFY(!r.document.inDeviceFrame(r.ids.at(2)));
    QCOMPARE(devicesLeft.size(), 2);
    QCOMPARE(int(r.at(2)->getDeviceInfo()->getDeviceID()), 2);
}

// The scene shows a line under the name its step gives: the same name on
// every redo and undo of one step, another for another step; the undo of an
// added line names the chain positions its ends had.
void TestEditorDocument::lineStepsNameTheirLine()
{
    Records r(3);
    QSignalSpy linked(&r.document, &ScreenDocument::cabinetsLinked);
    QSignalSpy unlinked(&r.document, &ScreenDocument::cabinetsUnlinked);
    QSignalSpy cut(&r.document, &ScreenDocument::lineCut);
    QSignalSpy restored(&r.document, &ScreenDocument::lineRestored);
    QSignalSpy dropped(&r.document, &ScreenDocument::lineDropped);

    r.stack()->push(new AddLineCommand(&r.document, r.ids.at(1), r.ids.at(2), false));
    r.stack()->undo();
    r.stack()->redo();
    QCOMPARE(linked.size(), 2);
    QCOMPARE(unlinked.size(), 1);
    const LineId added = linked.at(0).at(0).value<LineId>();
    QVERIFY(added != 0);
    QCOMPARE(linked.at(1).at(0).value<LineId>(), added);
    QCOMPARE(unlinked.at(0).at(0).value<LineId>(), added);
    QCOMPARE(linked.at(0).at(1).value<CabinetId>(), r.ids.at(1));
    QCOMPARE(linked.at(0).at(2).value<CabinetId>(), r.ids.at(2));
    QCOMPARE(unlinked.at(0).at(4).toInt(), 0xFFFF);
    QCOMPARE(unlinked.at(0).at(5).toInt(), 5);

    r.stack()->push(new DeleteLineCommand(&r.document, r.ids.at(1), r.ids.at(2), false, false, false));
    r.stack()->undo();
    QCOMPARE(cut.size(), 1);
    QCOMPARE(restored.size(), 1);
    const LineId cutLine = cut.at(0).at(0).value<LineId>();
    QVERIFY(cutLine != added);
    QCOMPARE(restored.at(0).at(0).value<LineId>(), cutLine);

    // A step that goes with its line out lets the line go; one whose line
    // stands does not. The undone cut is dropped by the clear, the added
    // line stands.
    QCOMPARE(dropped.size(), 0);
    r.stack()->clear();
    QCOMPARE(dropped.size(), 0);
    r.stack()->push(new DeleteLineCommand(&r.document, r.ids.at(1), r.ids.at(2), false, false, false));
    const LineId gone = cut.last().at(0).value<LineId>();
    r.stack()->clear();
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).at(0).value<LineId>(), gone);
}

// A reversal step names its line and its ends by id, the same on every run;
// a step that clears a cabinet's sides names itself, each step apart. Each
// lets go of its name as it goes, so that the scene keeps nothing for it.
void TestEditorDocument::reversalStepsNameTheirLines()
{
    Records r(3);
    QSignalSpy set(&r.document, &ScreenDocument::lineEndsSet);
    QSignalSpy restored(&r.document, &ScreenDocument::lineEndsRestored);
    QSignalSpy cleared(&r.document, &ScreenDocument::cabinetLinesCleared);
    QSignalSpy regained(&r.document, &ScreenDocument::cabinetLinesRestored);
    QSignalSpy dropped(&r.document, &ScreenDocument::lineDropped);
    const QStringList before = r.snapshot();

    const LineId line = r.document.newLineId();
    r.stack()->push(new updateLineCommand(&r.document, line, r.ids.at(0), r.ids.at(1), r.ids.at(1), 0));
    r.stack()->push(new updateCabinetLineCommand(&r.document, r.ids.at(2), true, false));
    r.stack()->push(new updateCabinetLineCommand(&r.document, r.ids.at(2), false, true));
    while (r.stack()->canUndo())
        r.stack()->undo();
    r.stack()->redo();

    QCOMPARE(set.size(), 2);
    QCOMPARE(restored.size(), 1);
    for (const QList<QVariant>& args : {set.at(0), set.at(1), restored.at(0)}) {
        QCOMPARE(args.at(0).value<LineId>(), line);
        QCOMPARE(args.at(1).value<CabinetId>(), r.ids.at(0));
        QCOMPARE(args.at(2).value<CabinetId>(), r.ids.at(1));
        QCOMPARE(args.at(3).value<CabinetId>(), r.ids.at(1));
        QCOMPARE(args.at(4).value<CabinetId>(), CabinetId(0));
    }
    QCOMPARE(cleared.size(), 2);
    QCOMPARE(regained.size(), 2);
    const LineId in = cleared.at(0).at(0).value<LineId>();
    const LineId out = cleared.at(1).at(0).value<LineId>();
    QVERIFY(in != line && out != line && in != out);
    QCOMPARE(cleared.at(0).at(1).value<CabinetId>(), r.ids.at(2));
    QCOMPARE(cleared.at(0).at(2).toBool(), true);
    QCOMPARE(cleared.at(0).at(3).toBool(), false);
    QCOMPARE(cleared.at(1).at(2).toBool(), false);
    QCOMPARE(cleared.at(1).at(3).toBool(), true);
    // Undone last first: the outgoing side comes back before the incoming.
    QCOMPARE(regained.at(0).at(0).value<LineId>(), out);
    QCOMPARE(regained.at(1).at(0).value<LineId>(), in);
    QCOMPARE(r.snapshot(), before);

    QCOMPARE(dropped.size(), 0);
    r.stack()->clear();
    QSet<LineId> gone;
    for (const QList<QVariant>& args : qAsConst(dropped))
        gone.insert(args.at(0).value<LineId>());
    QCOMPARE(gone, (QSet<LineId>{line, in, out}));
}

// A group made and dissolved by its record: dissolving leaves the records as
// they were before the group, its undo gives back every field the group
// gave them. A group the document does not know changes nothing.
void TestEditorDocument::dissolvingGivesTheGroupBack()
{
    Records r(3);
    const QStringList alone = r.snapshot();
    const GroupId group = r.document.addGroupRecord();
    const QVector<CabinetId> members{r.ids.at(2), r.ids.at(0)};
    const ScreenDocument::GroupFields fields = newGroup(r, 42);
    r.stack()->push(new SetGroupCommand(&r.document, group, members, fields));
    const QStringList grouped = r.snapshot();
    QVERIFY(grouped != alone);

    r.stack()->push(new UnGroupCommand(&r.document, group, members, fields));
    QCOMPARE(r.snapshot(), alone);
    r.stack()->undo();
    QCOMPARE(r.snapshot(), grouped);
    QCOMPARE(r.at(2)->getGroupID(), 42u);
    QCOMPARE(r.at(1)->getGroupID(), 0u);
    r.stack()->redo();
    QCOMPARE(r.snapshot(), alone);

    QSignalSpy made(&r.document, &ScreenDocument::groupMade);
    const GroupId unknown = group + 1;
    r.stack()->push(new SetGroupCommand(&r.document, unknown, members, fields));
    r.stack()->push(new SetGroupCommand(&r.document, 0, members, fields));
    r.stack()->undo();
    r.stack()->redo();
    QCOMPARE(r.snapshot(), alone);
    QCOMPARE(made.size(), 0);
}

// Steps pushed one by one for the chain queries to answer.
using Steps = Check;

static void link(Records& r, int start, int end)
{
    r.stack()->push(new AddLineCommand(&r.document, r.ids.at(start), r.ids.at(end), false));
}

// The chain as the document's queries give it, by the records' places in
// the row: each record's next, those a line ends at, those below the first.
static QString chainOf(const Records& r)
{
    const auto place = [&r](CabinetId id) { return QString::number(r.ids.indexOf(id)); };
    QStringList next;
    QStringList lined;
    for (int i = 0; i < r.ids.size(); ++i) {
        if (const CabinetId after = r.document.linkedAfter(r.ids.at(i)))
            next << QStringLiteral("%1>%2").arg(i).arg(place(after));
        if (r.document.hasLines(r.ids.at(i)))
            lined << QString::number(i);
    }
    QStringList below;
    for (CabinetId id : r.document.cabinetsBelow(r.ids.first()))
        below << place(id);
    return QStringLiteral("%1 | lines %2 | below %3").arg(next.join(' '), lined.join(' '), below.join(' '));
}

void TestEditorDocument::chainQueriesReadTheRecords_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("chain");
    QTest::newRow("a line") << Steps([](Records& r) { link(r, 1, 2); }) << "1>2 | lines 1 2 | below ";
    QTest::newRow("a chain of four") << Steps([](Records& r) {
        link(r, 0, 1);
        link(r, 1, 2);
        link(r, 2, 3);
    }) << "0>1 1>2 2>3 | lines 0 1 2 3 | below 1 2 3";
    QTest::newRow("a ring ends at the cabinet met twice") << Steps([](Records& r) {
        link(r, 0, 1);
        link(r, 1, 2);
        link(r, 2, 0);
    }) << "0>1 1>2 2>0 | lines 0 1 2 | below 1 2";
    QTest::newRow("the first line of a chain cut") << Steps([](Records& r) {
        link(r, 0, 1);
        link(r, 1, 2);
        r.stack()->push(new DeleteLineCommand(&r.document, r.ids.at(0), r.ids.at(1), false, false, false));
    }) << "1>2 | lines 1 2 | below ";
    // The third record is wired: cutting the line into it cuts every line
    // below it too.
    QTest::newRow("a line into a wired cabinet cut, and the chain below") << Steps([](Records& r) {
        link(r, 0, 1);
        link(r, 1, 2);
        link(r, 2, 3);
        r.stack()->push(new DeleteLineCommand(&r.document, r.ids.at(1), r.ids.at(2), false, false, true));
    }) << "0>1 | lines 0 1 | below 1";
    QTest::newRow("a chain of two reversed") << Steps([](Records& r) {
        link(r, 0, 1);
        auto* step = new QUndoCommand();
        new updateCabinetLineCommand(&r.document, r.ids.at(1), true, false, step);
        new updateCabinetLineCommand(&r.document, r.ids.at(0), false, true, step);
        new updateLineCommand(&r.document, r.document.newLineId(), r.ids.at(0), r.ids.at(1), r.ids.at(1), r.ids.at(0),
                              step);
        r.stack()->push(step);
    }) << "1>0 | lines 0 1 | below ";
}

// A document without a scene keeps its chains' links: the chain after a
// record, the lines at it and the run below it follow every step, its undo
// and its redo.
void TestEditorDocument::chainQueriesReadTheRecords()
{
    QFETCH(Steps, steps);
    QFETCH(QString, chain);
    Records r(4);
    const QString none = chainOf(r);
    QCOMPARE(none, QStringLiteral(" | lines  | below "));

    QVector<QString> states{none};
    steps(r);
    for (int i = 1; i < r.stack()->count(); ++i) {
        r.stack()->setIndex(i);
        states << chainOf(r);
    }
    r.stack()->setIndex(r.stack()->count());
    QCOMPARE(chainOf(r), chain);
    for (int i = r.stack()->count() - 1; i >= 0; --i) {
        r.stack()->undo();
        QCOMPARE(chainOf(r), states.at(i));
    }
    r.stack()->setIndex(r.stack()->count());
    QCOMPARE(chainOf(r), chain);
}

QTEST_GUILESS_MAIN(TestEditorDocument)
#include "tst_editor_document.moc"
