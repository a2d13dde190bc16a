// The seam data below the window: zones and their seams, the model's cabinet
// order and splits, the corrected rectangles with their two combining rules,
// the cabinet key and the preview of a write against the saved copy.

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamCabinetKey.h"
#include "fixtures/SeamFixtures.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;
using SeamFixtures::cabinet;

namespace {

// "type start end value" per seam, ";"-separated, for compact tables.
QString describe(const QList<SeamAdjustDataInLine*>& seams)
{
    // The type is printed as its enum number: 0 is the left border, 1 top, 2 right, 3 bottom, and
    // 4 to 7 are the corners. Seams come out in list order, so comparing the text also checks the
    // order.
    QStringList parts;
    for (const SeamAdjustDataInLine* seam : seams)
        parts << QStringLiteral("%1 %2 %3 %4").arg(int(seam->Type)).arg(seam->StartIndex).arg(seam->EndIndex).arg(
            double(seam->AdjustValue));
    return parts.join(QLatin1Char(';'));
}

// Reads back what describe writes for seams. An empty string gives an empty list; a part with
// fewer than four fields would be indexed past its end. The seams are made with new and have no
// owner here, so the list has to be handed straight to a zone, as the tests do.
QList<SeamAdjustDataInLine*> parseSeams(const QString& text)
{
    QList<SeamAdjustDataInLine*> seams;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(' '));
        seams << new SeamAdjustDataInLine(static_cast<Seam::SeamType>(f[0].toInt()), f[1].toInt(), f[2].toInt(),
                                          f[3].toFloat());
    }
    return seams;
}

// "x,y,w,h" zones of a list with labels.
QString describe(const QList<AdjustRectZone*>& zones)
{
    // A zone prints as label@x,y,widthxheight, with x and y counted inside its cabinet:
    // 1-2@64,0,65x32. A zone without a number starts with the bare @.
    QStringList parts;
    for (const AdjustRectZone* zone : zones)
        parts << QStringLiteral("%1@%2,%3,%4x%5")
                     .arg(zone->getRectNum())
                     .arg(zone->getXInCab())
                     .arg(zone->getYInCab())
                     .arg(zone->getWidth())
                     .arg(zone->getHeight());
    return parts.join(QLatin1Char(' '));
}

// "top bottom value" of column rectangles at x 0 (x1 y1 x2 y2 value for others).
// Read through the values, so describing a keeper makes no objects of them.
QString describe(const CabinetAdjustKeeper& keeper)
{
    // Corners are inclusive, as QRect keeps them: 0,1-0,30 is one pixel wide and 30 high. Six
    // significant digits hide float noise, so expected products must be computed in float and
    // printed the same way. The order of the rectangles is part of the text.
    QStringList parts;
    const CabinetAdjustKeeper::Rects rects = keeper.rects();
    for (const AdjustRectData& rect : rects) {
        const QRect r = rect.area;
        parts << QStringLiteral("%1,%2-%3,%4:%5")
                     .arg(r.left())
                     .arg(r.top())
                     .arg(r.right())
                     .arg(r.bottom())
                     .arg(double(rect.AdjustValue), 0, 'g', 6);
    }
    return parts.join(QLatin1Char(' '));
}

QRect parseRect(const QString& text)
{
    // "x1,y1-x2,y2"
    const QStringList ends = text.split(QLatin1Char('-'));
    // The two points are inclusive corners, so 0,1-0,30 gives width 1 and height 30. A second
    // corner one before the first, as in 5,5-4,4, gives width and height 0, which is how a row
    // writes an empty area. The split on "-" leaves no way to write negative coordinates.
    const QStringList a = ends[0].split(QLatin1Char(','));
    const QStringList b = ends[1].split(QLatin1Char(','));
    return QRect(QPoint(a[0].toInt(), a[1].toInt()), QPoint(b[0].toInt(), b[1].toInt()));
}

// Adds the rectangles from left to right, each one meeting what the earlier ones left, so the
// order in the string affects the result. With split false overlapping areas stay side by side;
// with split true they are cut.
void fillKeeper(CabinetAdjustKeeper& keeper, const QString& rects, bool split)
{
    for (const QString& part : rects.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(':'));
        // The object is handed to the keeper and not touched again here.
        auto* rect = new AdjustRectInfo(parseRect(f[0]), f[1].toFloat());
        if (split)
            keeper.addRectSplit(rect);
        else
            keeper.addRect(rect);
    }
}

// fillKeeper on the values: each rectangle merged in from a keeper holding
// it as a value, so no object is made.
void fillKeeperWithValues(CabinetAdjustKeeper& keeper, const QString& rects, bool split)
{
    for (const QString& part : rects.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(':'));
        // This keeper lives for one pass of the loop, so what is merged must be the target's own
        // by the time the pass ends.
        CabinetAdjustKeeper one;
        one.appendRectData({AdjustRectData::fromArea(parseRect(f[0]), f[1].toFloat())});
        if (split)
            keeper.mergeKeeperSplit(&one);
        else
            keeper.mergeKeeper(&one);
    }
}

} // namespace

// Holds no members: each test builds its own cabinets, zones and keepers, so the tests do not
// depend on the order they run in. Cabinets are held by unique_ptr in the tests, while zones,
// models and keepers are given raw pointers to them, so a cabinet is created before the objects
// that use it.
class TestSeamData : public QObject
{
    Q_OBJECT

private slots:
    void wholeEdgeTargets_data();
    void wholeEdgeTargets();
    void targetsSignalThroughTheModel();
    void applyValue_data();
    void applyValue();
    void resetAdjustSeamsCoversEveryEdge();
    void resetAllSeamDataSignalsFirst();
    void cabinetOrder_data();
    void cabinetOrder();
    void split_data();
    void split();
    void resplitKeepsTheNumber();
    void assignmentCopiesSeams();

    void addRectRule_data();
    void addRectRule();
    void addRectSplitRule_data();
    void addRectSplitRule();
    void rectanglesAsValuesAndObjects();
    void intersectAndSubtract_data();
    void intersectAndSubtract();
    void cabinetKey_data();
    void cabinetKey();
    void mergePreviewWorkedExample();
    void mergePreviewOwnership();
    void previewOfSeveralKeepers_data();
    void previewOfSeveralKeepers();
    void sentCopyMultipliesSavedCopyCuts();
};

void TestSeamData::wholeEdgeTargets_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("end");

    // An edge leaves out its two corner points, and indexes start at 0, so the last one is length
    // - 3. For 10x6 the left edge ends at 6 - 3 = 3 and the top edge at 10 - 3 = 7. A corner is
    // the single index 0.
    QTest::newRow("left of 10x6") << 10 << 6 << int(Seam::LeftBorder) << 3;
    QTest::newRow("right of 10x6") << 10 << 6 << int(Seam::RightBorder) << 3;
    QTest::newRow("top of 10x6") << 10 << 6 << int(Seam::TopBorder) << 7;
    QTest::newRow("bottom of 10x6") << 10 << 6 << int(Seam::BottomBorder) << 7;
    QTest::newRow("corner") << 10 << 6 << int(Seam::RightBottomPos) << 0;
    // 2 - 3 = -1: the end lies before the start, which marks an edge with no points between its
    // corners. The target is still set.
    QTest::newRow("left of height 2 is empty") << 10 << 2 << int(Seam::LeftBorder) << -1;
    QTest::newRow("corner of height 2 is one point") << 10 << 2 << int(Seam::LeftTopPos) << 0;
}

void TestSeamData::wholeEdgeTargets()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, type);
    QFETCH(int, end);
    auto cab = cabinet(width, height);
    AdjustRectZone zone(cab.get(), 0, 0, width, height, QStringLiteral("1"));
    QSignalSpy set(&zone, &AdjustRectZone::signal_seamSetTarget);
    const auto seam = static_cast<Seam::SeamType>(type);
    QVERIFY(zone.setSeamTarget(seam));
    QVERIFY(zone.setSeamTarget(seam)); // the same target again, not a second one
    // One entry after two calls, with the neutral factor 1. The signal, in contrast, goes out for
    // both calls, so a listener has to cope with hearing about the same target twice.
    QCOMPARE(describe(zone.getTargetSeamList()), QStringLiteral("%1 0 %2 1").arg(type).arg(end));
    QCOMPARE(set.count(), 2);
    // In the zone's signal the start and end indexes are arguments 2 and 3. The model's version
    // puts itself in front, which moves the end to argument 4.
    QCOMPARE(set.last().at(2).toInt(), 0);
    QCOMPARE(set.last().at(3).toInt(), end);
}

void TestSeamData::targetsSignalThroughTheModel()
{
    auto cab = cabinet(20, 10);
    SeamAdjustDataModel model({cab.get()}, {});
    // Builds the zones the next line picks from; first() on an empty list is not allowed.
    QVERIFY(model.resetRectZones());
    AdjustRectZone* zone = model.getRectZoneList().first();
    QSignalSpy set(&model, &SeamAdjustDataModel::signal_seamSetTarget);
    QSignalSpy cancel(&model, &SeamAdjustDataModel::signal_seamCancelTarget);
    QSignalSpy changed(&model, &SeamAdjustDataModel::signal_adjustDataChanged);

    zone->setSeamTarget(Seam::TopBorder);
    zone->setSeamTarget(Seam::LeftBorder);
    QCOMPARE(set.count(), 2);
    QCOMPARE(set.first().at(0).value<QObject*>(), &model);
    QCOMPARE(set.first().at(1).value<AdjustRectZone*>(), zone);

    // Two targets in one zone give one change signal, not one for each target.
    model.applyValueToTargets(1.1f);
    QCOMPARE(changed.count(), 1);
    zone->cancelSeamTarget(Seam::TopBorder);
    QCOMPARE(cancel.count(), 1);
    // The top edge of a cabinet 20 wide ends at 20 - 3 = 17.
    QCOMPARE(cancel.first().at(4).toInt(), 17);
    // Cancelling a target leaves the adjust seams alone.
    QCOMPARE(zone->getAdjustSeamList().size(), 2);
    QCOMPARE(zone->getTargetSeamList().size(), 1);
    // A model with no targets applies nothing and says nothing.
    model.cancelAllTarget(false);
    model.applyValueToTargets(0.5f);
    QCOMPARE(changed.count(), 1);
}

void TestSeamData::applyValue_data()
{
    QTest::addColumn<QString>("adjust");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QString>("after");

    // A target that meets no seam of its type becomes a new seam with the applied value, which
    // every row sets to 1.1.
    QTest::newRow("new seam") << "" << "1 0 7 1" << "1 0 7 1.1";
    // The seam grows to the union of the ranges: 5..10 with 0..6 gives 0..10, and with 9..20 it
    // gives 0..20. The value is replaced by 1.1, not multiplied onto 0.9.
    QTest::newRow("two targets widen one seam, no second")
        << "0 5 10 0.9" << "0 0 6 1;0 9 20 1" << "0 0 20 1.1";
    QTest::newRow("touching at one index overlaps") << "0 5 10 0.9" << "0 10 12 1" << "0 5 12 1.1";
    // Overlap means sharing an index. Ranges ending at 10 and starting at 11 are neighbours but
    // share none, so the target becomes a seam of its own.
    QTest::newRow("one short does not") << "0 5 10 0.9" << "0 11 12 1" << "0 5 10 0.9;0 11 12 1.1";
    QTest::newRow("other type untouched") << "2 0 3 0.9" << "0 0 3 1" << "2 0 3 0.9;0 0 3 1.1";
    // The union of 0..20 and 5..6 is 0..20, so the whole seam takes the new value although the
    // target covers just two of its indexes.
    QTest::newRow("narrow target inside keeps the range") << "3 0 20 0.8" << "3 5 6 1" << "3 0 20 1.1";
}

void TestSeamData::applyValue()
{
    QFETCH(QString, adjust);
    QFETCH(QString, targets);
    QFETCH(QString, after);
    auto cab = cabinet(40, 40);
    auto* holder = new AdjustRectZone(cab.get(), 0, 0, 40, 40, QStringLiteral("1"));
    holder->appendAdjustSeams(parseSeams(adjust));
    holder->appendTargetSeams(parseSeams(targets));
    // Attached after the seams are filled in, so the count below belongs to applyValueToTargets
    // alone.
    QSignalSpy changed(holder, &AdjustRectZone::signal_adjustDataChanged);
    QVERIFY(holder->applyValueToTargets(1.1f));
    QCOMPARE(describe(holder->getAdjustSeamList()), after);
    QCOMPARE(changed.count(), 1);
    delete holder;
}

void TestSeamData::resetAdjustSeamsCoversEveryEdge()
{
    auto cab = cabinet(10, 6);
    AdjustRectZone zone(cab.get(), 0, 0, 10, 6, QStringLiteral("1"));
    // A short seam with another value; none of it may survive the reset, which replaces the list
    // instead of adding to it.
    zone.appendAdjustSeams(parseSeams("0 1 1 0.5"));
    QSignalSpy changed(&zone, &AdjustRectZone::signal_adjustDataChanged);
    zone.resetAdjustSeams(1.05f);
    // For 10x6 the left and right edges end at 3, top and bottom at 7, and the four corners hold
    // index 0.
    QCOMPARE(describe(zone.getAdjustSeamList()),
             QStringLiteral("0 0 3 1.05;1 0 7 1.05;2 0 3 1.05;3 0 7 1.05;4 0 0 1.05;5 0 0 1.05;6 0 0 1.05;7 0 0 1.05"));
    QCOMPARE(changed.count(), 1);
}

void TestSeamData::resetAllSeamDataSignalsFirst()
{
    auto cab = cabinet(10, 6);
    SeamAdjustDataModel model({cab.get()}, {});
    model.resetRectZones();
    model.getRectZoneList().first()->appendAdjustSeams(parseSeams("0 0 3 1.1"));
    // -1 tells a signal that never came from one that came after the list was emptied, which would
    // leave 0.
    int seen = -1;
    connect(&model, &SeamAdjustDataModel::signal_seamResetAllSeamData, this,
            [&] { seen = model.getRectZoneList().first()->getAdjustSeamList().size(); });
    // The listener still finds the one seam, so the signal goes out before the data is cleared.
    // Code that wants to look at the old seams relies on this order.
    model.resetAllSeamData(true);
    QCOMPARE(seen, 1);
    QVERIFY(model.getRectZoneList().first()->getAdjustSeamList().isEmpty());

    QSignalSpy reset(&model, &SeamAdjustDataModel::signal_seamResetAllSeamData);
    model.resetAllSeamData(false);
    QCOMPARE(reset.count(), 0);
}

void TestSeamData::cabinetOrder_data()
{
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<QList<int>>("order");

    // The order lists indexes into the positions as given. Sorting goes by y, then by x: (0,0) is
    // index 2, (100,0) is index 0 and (0,50) is index 1.
    QTest::newRow("row then column") << QList<QPoint>{{100, 0}, {0, 50}, {0, 0}} << QList<int>{2, 0, 1};
    // Rows are not grouped with any tolerance: y 9 comes before y 10 even though its x is 500.
    QTest::newRow("one pixel higher comes first even to the right")
        << QList<QPoint>{{0, 10}, {500, 9}} << QList<int>{1, 0};
    QTest::newRow("single cabinet") << QList<QPoint>{{7, 7}} << QList<int>{0};
}

void TestSeamData::cabinetOrder()
{
    QFETCH(QList<QPoint>, positions);
    QFETCH(QList<int>, order);
    std::vector<std::unique_ptr<CabinetInfo>> cabs;
    QList<CabinetInfo*> list;
    for (const QPoint& p : positions) {
        // The vector owns the cabinets and the list borrows them. When the vector grows it moves
        // the unique_ptrs, not the records, so the raw pointers stay valid.
        cabs.push_back(cabinet(10, 10, p.x(), p.y()));
        list << cabs.back().get();
    }
    SeamAdjustDataModel model(list, {});
    QList<int> got;
    // Looking up by pointer works because the model lists the very records it was given, not
    // copies.
    for (CabinetInfo* cab : model.getCabinetList())
        got << list.indexOf(cab);
    QCOMPARE(got, order);
    QVERIFY(model.resetRectZones());
    // Zones follow the sorted cabinets. The position is compared instead of the pointer, since a
    // zone carries its own copy of the record.
    QCOMPARE(model.getRectZoneList().first()->getCabinetInfo()->getPositionX(), positions.at(order.first()).x());
}

void TestSeamData::split_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("zones");

    // Sizes come from integer division and the last column or row takes the rest: 129 / 2 = 64,
    // which leaves 65 for the second column, while 64 splits evenly into 32 and 32. Parts are
    // numbered row by row after the cabinet's number.
    QTest::newRow("129x64 in 2x2") << 129 << 64 << 2 << 2
                                   << "1-1@0,0,64x32 1-2@64,0,65x32 1-3@0,32,64x32 1-4@64,32,65x32";
    // A cabinet left whole has no part number: the label is 1, not 1-1.
    QTest::newRow("whole") << 129 << 64 << 1 << 1 << "1@0,0,129x64";
    // 10 / 3 = 3, so the widths are 3, 3 and 10 - 6 = 4.
    QTest::newRow("3 columns of 10") << 10 << 4 << 3 << 1 << "1-1@0,0,3x4 1-2@3,0,3x4 1-3@6,0,4x4";
    // Zero rows give no zones, yet the call still returns true and sends both signals.
    QTest::newRow("no rows") << 10 << 4 << 3 << 0 << "";
}

void TestSeamData::split()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, zones);
    auto cab = cabinet(width, height);
    SeamAdjustDataModel model({cab.get()}, {});
    QSignalSpy removedAll(&model, &SeamAdjustDataModel::signal_rectZoneRemovedAll);
    QSignalSpy added(&model, &SeamAdjustDataModel::signal_RectZoneAdded);
    QVERIFY(model.splitAllCabinets(columns, rows));
    QCOMPARE(describe(model.getRectZoneList()), zones);
    QCOMPARE(removedAll.count(), 1);
    // One signal covers all the new zones, not one per zone.
    QCOMPARE(added.count(), 1);

    // With no cabinets there is nothing to split, and both calls say so by returning false.
    SeamAdjustDataModel empty;
    QVERIFY(!empty.splitAllCabinets(2, 2));
    QVERIFY(!empty.resetRectZones());
}

void TestSeamData::resplitKeepsTheNumber()
{
    std::vector<std::unique_ptr<CabinetInfo>> cabs;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 7; ++i) {
        // The last argument gives each cabinet its own wiring number; with equal numbers all seven
        // would share one cabinet key.
        cabs.push_back(cabinet(64, 32, i * 64, 0, QStringLiteral("COM3"), 0, 0, i));
        list << cabs.back().get();
    }
    SeamAdjustDataModel model(list, {});
    model.resetRectZones();
    QSignalSpy removed(&model, &SeamAdjustDataModel::signal_rectZoneRemoved);
    // Index 6 is the seventh cabinet in the sorted row, so its parts are numbered 7-1 and 7-2.
    model.splitCabinet(list.at(6), 2, 1);
    QCOMPARE(model.getRectZoneList().last()->getRectNum(), QStringLiteral("7-2"));

    // The split dialog hands in the zone's own copy, which is not in the list.
    AdjustRectZone* own = model.getRectZoneList().last();
    // The record passed in belongs to a zone that this very call removes. It stays valid because
    // the model does not free removed zones. The cabinet has to be recognised without its pointer
    // being in the list, or the number 7 would be lost.
    model.splitCabinet(own->getCabinetInfo(), 3, 1);
    // One removal for the whole zone in the first split, then two for its halves in the second.
    QCOMPARE(removed.count(), 3);
    // The six untouched cabinets come first and are skipped. 64 / 3 = 21, so the last part is 64 -
    // 42 = 22 wide.
    QCOMPARE(describe(model.getRectZoneList().mid(6)), QStringLiteral("7-1@0,0,21x32 7-2@21,0,21x32 7-3@42,0,22x32"));
    // A record neither in the list nor with zones gets no number.
    auto stranger = cabinet(20, 10, 0, 100, QStringLiteral("COM9"));
    model.splitCabinet(stranger.get(), 2, 1);
    // The cabinet's number is empty, which leaves just the dash and the part number. Kept whole,
    // as below, it has an empty label.
    QCOMPARE(model.getRectZoneList().last()->getRectNum(), QStringLiteral("-2"));
    model.splitCabinet(stranger.get(), 1, 1);
    QCOMPARE(model.getRectZoneList().last()->getRectNum(), QString());
    // The model forgets removed zones; the listener frees them.
    for (const QVariantList& args : qAsConst(removed))
        delete args.at(1).value<AdjustRectZone*>();
}

void TestSeamData::assignmentCopiesSeams()
{
    auto cab = cabinet(20, 10, 5, 6);
    AdjustRectZone zone(cab.get(), 2, 3, 8, 4, QStringLiteral("2-1"));
    zone.appendAdjustSeams(parseSeams("1 0 5 1.1"));
    zone.setSeamTarget(Seam::LeftBorder);
    AdjustRectZone copy;
    copy = zone;
    // Assigning through a reference to the same object: code that cleared its seams before copying
    // them would end up with none.
    const AdjustRectZone& same = copy;
    copy = same; // self-assignment changes nothing
    QCOMPARE(describe(copy.getAdjustSeamList()), QStringLiteral("1 0 5 1.1"));
    // A zone 4 high has a left edge ending at 4 - 3 = 1.
    QCOMPARE(describe(copy.getTargetSeamList()), QStringLiteral("0 0 1 1"));
    // The seams must be separate objects, or a change in one zone would show in the other.
    QVERIFY(copy.getAdjustSeamList().first() != zone.getAdjustSeamList().first());
    // The screen position adds the cabinet's position and the zone's place in it: 5 + 2 = 7 and 6
    // + 3 = 9.
    QCOMPARE(copy.getPosInScreen(), QPoint(7, 9));
    QCOMPARE(copy.getRectNum(), QStringLiteral("2-1"));
}

void TestSeamData::addRectRule_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("held");

    // The same area added three times stays one rectangle with the product 1.1 * 1.1 * 0.9 =
    // 1.089. The product is taken in float, as the factors are, so that the printed digits agree.
    QTest::newRow("equal areas multiply") << "0,1-0,30:1.1 0,1-0,30:1.1 0,1-0,30:0.9"
                                          << QStringLiteral("0,1-0,30:%1").arg(double(1.1f * 1.1f * 0.9f), 0, 'g', 6);
    // Rows 21 to 30 are shared, but without the split rule only equal areas combine, so both
    // rectangles stay as they are.
    QTest::newRow("overlap keeps both") << "0,1-0,30:1.1 0,21-0,40:0.9" << "0,1-0,30:1.1 0,21-0,40:0.9";
}

void TestSeamData::addRectRule()
{
    QFETCH(QString, added);
    QFETCH(QString, held);
    CabinetAdjustKeeper keeper;
    fillKeeper(keeper, added, false);
    QCOMPARE(describe(keeper), held);
    // The same rows run through merged values must give the same rectangles in the same order as
    // adding objects.
    CabinetAdjustKeeper values;
    fillKeeperWithValues(values, added, false);
    QCOMPARE(describe(values), held);
}

void TestSeamData::addRectSplitRule_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("held");

    // Rows 21 to 30 are shared and get 1.1 * 0.9 = 0.99. The old rectangle keeps 1 to 20 at 1.1
    // and the new one keeps 31 to 40 at 0.9. The result is listed in that order: shared part, rest
    // of the old, rest of the new.
    QTest::newRow("worked example") << "0,1-0,30:1.1 0,21-0,40:0.9"
                                    << QStringLiteral("0,21-0,30:%1 0,1-0,20:1.1 0,31-0,40:0.9")
                                           .arg(double(1.1f * 0.9f), 0, 'g', 6);
    // Nothing of the old rectangle is left over, so both remaining pieces carry the new value 0.9.
    // In the next row it is the other way round and both carry 1.1.
    QTest::newRow("new covers old") << "0,10-0,20:1.1 0,1-0,40:0.9"
                                    << QStringLiteral("0,10-0,20:%1 0,1-0,9:0.9 0,21-0,40:0.9")
                                           .arg(double(1.1f * 0.9f), 0, 'g', 6);
    QTest::newRow("new inside old") << "0,1-0,40:1.1 0,10-0,20:0.9"
                                    << QStringLiteral("0,10-0,20:%1 0,1-0,9:1.1 0,21-0,40:1.1")
                                           .arg(double(1.1f * 0.9f), 0, 'g', 6);
    QTest::newRow("disjoint appended") << "0,1-0,5:1.1 1,1-1,5:0.9" << "0,1-0,5:1.1 1,1-1,5:0.9";
    // The new 5..15 meets 1..10 first. That one leaves its place, so 11..20 moves to the front,
    // and 5..10 at 0.55, 1..4 at 1.1 and the rest 11..15 at 0.5 follow. This rest overlaps 11..20
    // but is not combined with it: the search ends at the first hit.
    QTest::newRow("only the first overlap combines")
        << "0,1-0,10:1.1 0,11-0,20:1.2 0,5-0,15:0.5"
        << QStringLiteral("0,11-0,20:1.2 0,5-0,10:%1 0,1-0,4:1.1 0,11-0,15:0.5").arg(double(1.1f * 0.5f), 0, 'g', 6);
}

void TestSeamData::addRectSplitRule()
{
    QFETCH(QString, added);
    QFETCH(QString, held);
    CabinetAdjustKeeper keeper;
    fillKeeper(keeper, added, true);
    QCOMPARE(describe(keeper), held);
    // Position and size are stored twice, in the area and in plain fields. A cut has to update
    // both, or readers of the fields would see the old size.
    for (const AdjustRectInfo* rect : keeper.getRectList()) {
        QCOMPARE(rect->X, rect->getRect().left());
        QCOMPARE(rect->Height, rect->getRect().height());
    }
    CabinetAdjustKeeper values;
    fillKeeperWithValues(values, added, true);
    QCOMPARE(describe(values), held);
    for (const AdjustRectData& rect : values.rects()) {
        QCOMPARE(rect.X, rect.area.left());
        QCOMPARE(rect.Height, rect.area.height());
    }
}

// A keeper holds values until objects are asked for or handed in; from then
// on the objects are the rectangles, and copies hold values again.
void TestSeamData::rectanglesAsValuesAndObjects()
{
    auto cab = cabinet(64, 64);
    // Every property gets a value that is not its default where it matters, so one forgotten on
    // the way from value to object shows up below.
    AdjustRectInfo working;
    working.AdjustValue = 1.25f;
    working.setGeometry(2, 3, 8, 1);
    working.IsUsed = true;
    working.SeamInfoStr = QStringLiteral("COM3-0-0-0");
    working.IsReCalCul = true;
    CabinetAdjustKeeper keeper(cab.get());
    keeper.appendRectData({working.data(), AdjustRectData::fromArea(QRect(0, 10, 1, 20), 0.9f)});
    QCOMPARE(keeper.rectCount(), 2);

    // Every property reaches the object.
    const QList<AdjustRectInfo*> objects = keeper.getRectList();
    QCOMPARE(objects.size(), 2);
    // The objects are made once: a second call returns the same pointers, so callers may keep them
    // while the keeper leaves them in place.
    QCOMPARE(keeper.getRectList(), objects);
    const AdjustRectInfo* first = objects.first();
    QCOMPARE(double(first->AdjustValue), 1.25);
    QCOMPARE(first->getRect(), QRect(2, 3, 8, 1));
    QCOMPARE(QList<int>({first->X, first->Y, first->Width, first->Height}), QList<int>({2, 3, 8, 1}));
    QVERIFY(first->IsUsed);
    QVERIFY(first->IsReCalCul);
    QCOMPARE(first->SeamInfoStr, QStringLiteral("COM3-0-0-0"));
    // Objects from getRectList have no parent yet; prepareForSave makes them children further
    // down.
    QVERIFY(first->parent() == nullptr);

    // A change through a pointer handed out is the keeper's, and the rules
    // work on the objects themselves: the one not cut stays.
    objects.first()->AdjustValue = 2.0f;
    // The second rectangle covers rows 10 to 29 and this one 25 to 34. They share 25 to 29 at 0.9
    // * 0.5 = 0.45, which leaves 10 to 24 at 0.9 and 30 to 34 at 0.5. The first rectangle is not
    // met and keeps its place and the factor 2 written through the pointer.
    keeper.addRectSplit(new AdjustRectInfo(QRect(0, 25, 1, 10), 0.5f));
    QCOMPARE(keeper.getRectList().first(), objects.first());
    QCOMPARE(describe(keeper),
             QStringLiteral("2,3-9,3:2 0,25-0,29:%1 0,10-0,24:0.9 0,30-0,34:0.5").arg(double(0.9f * 0.5f), 0, 'g', 6));
    // Source and target are the same list here, which would be walked while it changes if it were
    // treated like any other keeper. The count stays at four.
    keeper.mergeKeeper(&keeper);
    keeper.mergeKeeperSplit(&keeper);
    QCOMPARE(keeper.rectCount(), 4);

    // Copies hold values of their own.
    CabinetAdjustKeeper copy(keeper);
    QCOMPARE(describe(copy), describe(keeper));
    QCOMPARE(copy.rects().first().SeamInfoStr, QStringLiteral("COM3-0-0-0"));
    // Shared pointers would let a change or a delete in one keeper reach the other.
    QVERIFY(!keeper.getRectList().contains(copy.getRectList().first()));
    CabinetAdjustKeeper assigned;
    // The target already holds an object, so assignment has to replace old contents and not just
    // fill an empty keeper.
    assigned.appendRects({new AdjustRectInfo(QRect(5, 5, 1, 1), 3.0f)});
    assigned = keeper;
    QCOMPARE(describe(assigned), describe(keeper));

    // Objects taken from a keeper holding them stay those objects.
    CabinetAdjustKeeper taker(cab.get());
    taker.appendRectData({AdjustRectData::fromArea(QRect(40, 0, 1, 10), 1.1f)});
    // Taking moves the rectangles over: 1 + 4 = 5 in the taker, none left in the source. The taken
    // objects come after the one the taker had, so the former first is now at index 1, still under
    // the same pointer.
    taker.takeKeeperSplit(&keeper);
    QCOMPARE(keeper.rectCount(), 0);
    QCOMPARE(taker.rectCount(), 5);
    QCOMPARE(taker.getRectList().at(1), objects.first());

    // The serializer writes children: the cabinet record and every rectangle.
    copy.prepareForSave();
    // Direct children only, since a serializer walking the children would miss rectangles that are
    // merely in the list.
    QCOMPARE(copy.findChildren<AdjustRectInfo*>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
    QCOMPARE(copy.findChildren<CabinetInfo*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void TestSeamData::intersectAndSubtract_data()
{
    QTest::addColumn<QRect>("a");
    QTest::addColumn<QRect>("b");
    QTest::addColumn<QRect>("intersection");
    QTest::addColumn<QList<QRect>>("bands");

    QTest::newRow("same point") << QRect(3, 3, 1, 1) << QRect(3, 3, 1, 1) << QRect(3, 3, 1, 1) << QList<QRect>{};
    // The left edge is the larger of 5 and 6, the right edge the smaller, so the result runs from
    // 6 to 5 and has width 0. The rows 0 to 9 are still filled in. Callers have to test isEmpty
    // and not compare with a null rectangle.
    QTest::newRow("touching columns share nothing")
        << QRect(5, 0, 1, 10) << QRect(6, 0, 1, 10) << QRect(QPoint(6, 0), QPoint(5, 9)) << QList<QRect>{};
    // The bands come in the order left, top, right, bottom. Each runs along the full side, so
    // neighbours share a corner: 0,0 to 2,2 lies in both the left and the top band. For lines one
    // pixel wide there are no such corners.
    QTest::newRow("four bands of a centre")
        << QRect(QPoint(0, 0), QPoint(9, 9)) << QRect(QPoint(3, 3), QPoint(5, 5)) << QRect(QPoint(3, 3), QPoint(5, 5))
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(2, 9)), QRect(QPoint(0, 0), QPoint(9, 2)),
                        QRect(QPoint(6, 0), QPoint(9, 9)), QRect(QPoint(0, 6), QPoint(9, 9))};
}

void TestSeamData::intersectAndSubtract()
{
    QFETCH(QRect, a);
    QFETCH(QRect, b);
    QFETCH(QRect, intersection);
    QFETCH(QList<QRect>, bands);
    const QRect got = CabinetAdjustKeeper::intersectRect(a, b);
    QCOMPARE(got, intersection);
    // Bands are compared only for a real intersection; with an empty one there is nothing to cut
    // out.
    if (!got.isEmpty())
        QCOMPARE(CabinetAdjustKeeper::subtractRect(a, got), bands);
    // Nothing is cut from a rectangle that does not hold the other.
    QVERIFY(CabinetAdjustKeeper::subtractRect(QRect(0, 0, 2, 2), QRect(1, 1, 5, 5)).isEmpty());
}

void TestSeamData::cabinetKey_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("outPort");
    QTest::addColumn<int>("connect");
    QTest::addColumn<QString>("key");

    // The key joins port name, device, output and connection number with dashes.
    QTest::newRow("wired") << 1 << 2 << 3 << "COM3-1-2-3";
    // An output of -1 keeps its sign, which gives the double dash. 65535 is the largest value the
    // unsigned short can hold.
    QTest::newRow("unwired") << 0 << -1 << 65535 << "COM3-0--1-65535";
    // The cabinet stores the device as a signed char, so 0xFF becomes -1 in the key.
    QTest::newRow("device 0xFF is signed") << 0xFF << 0 << 0 << "COM3--1-0-0";
}

void TestSeamData::cabinetKey()
{
    QFETCH(int, device);
    QFETCH(int, outPort);
    QFETCH(int, connect);
    QFETCH(QString, key);
    auto cab = cabinet(10, 10, 0, 0, QStringLiteral("COM3"), device, outPort, connect);
    // Both models must build the same key for a cabinet, or what was sent could not be matched
    // with what was saved.
    QCOMPARE(SeamAdjustDataSentModel::makeKeeperKey(cab.get()), key);
    QCOMPARE(SeamAdjustHWDataSaveModel::makeKeeperKey(cab.get()), key);
    // Equal wiring elsewhere on the screen gives the same key; any other field does not.
    auto moved = cabinet(20, 20, 64, 32, QStringLiteral("COM3"), device, outPort, connect);
    QVERIFY(SeamCabinetKey::sameKey(cab.get(), moved.get()));
    // Four records, each differing from the first in one field of the key. The remainder keeps the
    // connection number in range, so 65535 turns into 0. Device 0xFF + 1 is stored as 0 and still
    // differs from -1.
    const std::unique_ptr<CabinetInfo> others[] = {
        cabinet(10, 10, 0, 0, QStringLiteral("COM4"), device, outPort, connect),
        cabinet(10, 10, 0, 0, QStringLiteral("COM3"), device + 1, outPort, connect),
        cabinet(10, 10, 0, 0, QStringLiteral("COM3"), device, outPort + 1, connect),
        cabinet(10, 10, 0, 0, QStringLiteral("COM3"), device, outPort, (connect + 1) % 65536)};
    for (const auto& other : others) {
        QVERIFY(SeamAdjustHWDataSaveModel::makeKeeperKey(other.get()) != key);
        QVERIFY(!SeamCabinetKey::sameKey(cab.get(), other.get()));
    }
}

void TestSeamData::mergePreviewWorkedExample()
{
    auto cab = cabinet(64, 64);
    auto* saved = new CabinetAdjustKeeper(cab.get());
    fillKeeper(*saved, "0,1-0,30:1.1", false);
    SeamAdjustHWDataSaveModel save({saved});
    CabinetAdjustKeeper fresh(cab.get());
    fillKeeper(fresh, "0,21-0,40:0.9", false);
    const auto preview = save.mergePreview({&fresh});
    QCOMPARE(preview.size(), 1);
    CabinetAdjustKeeper* merged = preview.first();
    // The card sets what it is sent: the new factor takes the overlap, it
    // does not multiply onto the saved one.
    QCOMPARE(describe(*merged), QStringLiteral("0,21-0,30:0.9 0,1-0,20:1.1 0,31-0,40:0.9"));
    // The saved cabinet's preview is a new keeper, which the test has to free, and the saved copy
    // keeps its single rectangle.
    QVERIFY(merged != saved);
    QCOMPARE(describe(*saved), QStringLiteral("0,1-0,30:1.1"));
    qDeleteAll(preview);
    delete saved;
    QVERIFY(save.mergePreview({}).isEmpty());
}

void TestSeamData::mergePreviewOwnership()
{
    auto a = cabinet(64, 64, 0, 0, QStringLiteral("COM3"), 0, 0, 0);
    // Same port, device and output as the first cabinet; the connection number alone makes it
    // another key.
    auto b = cabinet(64, 64, 64, 0, QStringLiteral("COM3"), 0, 0, 1);
    auto* saved = new CabinetAdjustKeeper(a.get());
    fillKeeper(*saved, "0,0-0,9:1.1", false);
    auto* other = new CabinetAdjustKeeper(b.get());
    fillKeeper(*other, "0,0-0,9:1.2", false);
    SeamAdjustHWDataSaveModel save({saved, other});

    // A new keeper of an unsaved cabinet comes back itself; saved cabinets not
    // touched by the write stay out of the preview.
    auto c = cabinet(64, 64, 128, 0, QStringLiteral("COM3"), 0, 0, 2);
    CabinetAdjustKeeper newC(c.get());
    fillKeeper(newC, "5,0-5,9:0.9", false);
    auto preview = save.mergePreview({&newC});
    QCOMPARE(preview.size(), 1);
    // The result is the very keeper passed in, here a stack object, so this preview must not be
    // freed with qDeleteAll.
    QCOMPARE(preview.first(), &newC);
    // A preview does not add the new cabinet to the saved list.
    QCOMPARE(save.getKeeperList().size(), 2);
    delete saved;
    delete other;
}

// The preview of several new keepers of one cabinet (the zones of a split
// cabinet) equals cutting every new rectangle into the saved ones one by
// one, each taking the place of what it overlaps, whether the preview
// copies the new keepers' rectangles or takes them.
void TestSeamData::previewOfSeveralKeepers_data()
{
    // Each string in the keepers column is one keeper. An empty saved column means that the model
    // starts without a keeper for this cabinet.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("keepers");
    QTest::newRow("zones apart, nothing saved")
        << QString() << QStringList{"0,0-0,9:1.1 1,0-8,0:1.2", "20,0-20,9:0.9", "10,0-10,9:1.05 11,0-18,0:0.8"};
    QTest::newRow("zones apart, a saved line across them")
        << QStringLiteral("0,5-30,5:1.1") << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9"};
    // The second keeper's first line replaces rows 5 to 9 and leaves 0 to 4 at 1.1 and 10 to 15 at
    // 0.9. Its second line then cuts 10 to 15: 12 to 15 becomes 1.2, 10 to 11 stays 0.9, and 16 to
    // 20 is added at 1.2.
    QTest::newRow("a zone cutting the one before")
        << QString() << QStringList{"0,0-0,9:1.1", "0,5-0,15:0.9 0,12-0,20:1.2"};
    // The two equal areas fold into one while the keeper is built, with 1.2 * 2 = 2.4, and that
    // one then cuts the 0.9 line of its own zone.
    QTest::newRow("a zone apart whose own rectangles overlap")
        << QString() << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9 20,5-20,15:1.2 20,5-20,15:2"};
    QTest::newRow("a zone meeting only the second held rectangle")
        << QString() << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9", "20,5-20,15:1.2"};
    QTest::newRow("a saved line apart, a zone cutting the zone before")
        << QStringLiteral("0,0-0,3:1.1") << QStringList{"20,0-20,9:0.9", "20,5-20,15:1.2"};
    QTest::newRow("a third zone meeting the first")
        << QString() << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9", "0,5-0,15:1.2"};
    // 0,12-0,14 meets none of the rectangles first put in but the rest 10 to 15 left by the cut,
    // so leftovers have to be searched as well.
    QTest::newRow("a cut, then zones meeting what it left")
        << QString() << QStringList{"0,0-0,9:1.1", "0,5-0,15:0.9", "30,0-30,9:1.3", "0,12-0,14:2 30,9-30,12:0.5"};
    // The cut takes the first rectangle out of the list, so the one at x 40 moves from index 2 to
    // index 1 before the last zone meets it. A remembered index would be wrong by then.
    QTest::newRow("a cut moving later zones forward")
        << QString() << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9", "40,0-40,9:1.3", "0,5-0,15:1.2", "40,5-40,6:2"};
    // An equal area leaves no rest on either side, so the new value simply takes over: 2 for 0.9
    // and later 3 for 1.5.
    QTest::newRow("a zone folding into an earlier one")
        << QString() << QStringList{"0,0-0,9:1.1", "20,0-20,9:0.9", "20,0-20,9:2 40,0-40,3:1.5", "40,0-40,3:3"};
    QTest::newRow("an empty area among them")
        << QString() << QStringList{"0,0-0,9:1.1 5,5-4,4:1.5", "20,0-20,9:0.9 5,5-4,4:2"};
}

void TestSeamData::previewOfSeveralKeepers()
{
    QFETCH(QString, saved);
    QFETCH(QStringList, keepers);
    auto cab = cabinet(64, 64);
    // The rule itself: the first new keeper as built (or the saved one),
    // then every later rectangle cut in, walking all held ones.
    CabinetAdjustKeeper expected(cab.get());
    fillKeeper(expected, saved.isEmpty() ? keepers.first() : saved, false);
    // With nothing saved the first keeper is already in place uncut, so cutting starts with the
    // second. With a saved one every new keeper is cut in.
    for (int i = saved.isEmpty() ? 1 : 0; i < keepers.size(); ++i) {
        CabinetAdjustKeeper zone(cab.get());
        fillKeeper(zone, keepers.at(i), false);
        for (const AdjustRectInfo* rect : zone.getRectList())
            expected.addRectSplit(new AdjustRectInfo(*rect), CabinetAdjustKeeper::Overlap::Replace);
    }

    std::unique_ptr<CabinetAdjustKeeper> savedKeeper;
    QList<CabinetAdjustKeeper*> savedList;
    if (!saved.isEmpty()) {
        savedKeeper = std::make_unique<CabinetAdjustKeeper>(cab.get());
        fillKeeper(*savedKeeper, saved, false);
        savedList << savedKeeper.get();
    }
    SeamAdjustHWDataSaveModel save(savedList);
    // Makes a fresh set for each call, because the taking preview uses up the keepers it is given.
    auto build = [&] {
        QList<CabinetAdjustKeeper*> list;
        for (const QString& rects : keepers) {
            list << new CabinetAdjustKeeper(cab.get());
            fillKeeper(*list.last(), rects, false);
        }
        return list;
    };

    const QList<CabinetAdjustKeeper*> copied = build();
    const auto merged = save.mergePreview(copied);
    QCOMPARE(merged.size(), 1);
    QCOMPARE(describe(*merged.first()), describe(expected));
    // With nothing saved the preview may be the first of the passed keepers, so that one is left
    // for qDeleteAll below; freeing it here as well would free it twice.
    for (CabinetAdjustKeeper* keeper : copied) {
        if (keeper != merged.first())
            delete keeper;
    }
    qDeleteAll(merged);

    // The taking preview frees what it absorbed (the sanitizer pass sees a
    // double free or a leak).
    const auto taken = save.takePreview(build());
    QCOMPARE(taken.size(), 1);
    QCOMPARE(describe(*taken.first()), describe(expected));
    qDeleteAll(taken);

    // Zone by zone, without a keeper per zone: the same.
    CabinetAdjustKeeper::Rects all;
    // Here the rectangles of all zones lie in one list, and a zone is a cabinet with a range in
    // it.
    QVector<SeamAdjustHWDataSaveModel::ZoneRects> zones;
    for (const QString& rects : keepers) {
        CabinetAdjustKeeper zone(cab.get());
        fillKeeper(zone, rects, false);
        SeamAdjustHWDataSaveModel::ZoneRects z;
        z.cabinet = cab.get();
        // begin is read before the zone's rectangles are appended and end after, so end is one
        // past the last. A zone of two rectangles behind one of two gets 2 and 4.
        z.begin = all.size();
        all += zone.rects();
        z.end = all.size();
        zones << z;
    }
    const auto zoned = save.takePreview(all, zones);
    QCOMPARE(zoned.size(), 1);
    QCOMPARE(describe(*zoned.first()), describe(expected));
    qDeleteAll(zoned);
    if (savedKeeper)
        QCOMPARE(describe(*savedKeeper), describe(*save.getKeeperList().first()));
}

void TestSeamData::sentCopyMultipliesSavedCopyCuts()
{
    auto cab = cabinet(64, 64);
    auto* first = new CabinetAdjustKeeper(cab.get());
    fillKeeper(*first, "0,1-0,30:1.1", false);
    CabinetAdjustKeeper second(cab.get());
    // The two areas overlap in rows 21 to 30 but stay separate, because the keeper is filled
    // without the split rule.
    fillKeeper(second, "0,1-0,30:0.5 0,21-0,40:0.9", false);

    SeamAdjustDataSentModel sent({first});
    // The sent copy multiplies equal areas and keeps the rest: 1.1 * 0.5 = 0.55 for 1 to 30, and
    // 21 to 40 is added uncut.
    sent.insertKeeper(&second);
    // A null keeper is ignored; the list still has one entry.
    sent.insertKeeper(nullptr);
    QCOMPARE(sent.getKeeperList().size(), 1);
    QCOMPARE(describe(*sent.getKeeperList().first()),
             QStringLiteral("0,1-0,30:%1 0,21-0,40:0.9").arg(double(1.1f * 0.5f), 0, 'g', 6));

    auto* savedFirst = new CabinetAdjustKeeper(cab.get());
    fillKeeper(*savedFirst, "0,1-0,30:1.1", false);
    SeamAdjustHWDataSaveModel save({savedFirst});
    CabinetAdjustKeeper cut(cab.get());
    fillKeeper(cut, "0,21-0,40:0.9", false);
    // The saved copy cuts and multiplies: the shared rows 21 to 30 get 1.1 * 0.9 = 0.99.
    // mergePreview on the same numbers would put the plain 0.9 there.
    save.insertKeeper(&cut);
    QCOMPARE(describe(*save.getKeeperList().first()),
             QStringLiteral("0,21-0,30:%1 0,1-0,20:1.1 0,31-0,40:0.9").arg(double(1.1f * 0.9f), 0, 'g', 6));
    // Empties the list without freeing the keepers, which the test deletes itself below.
    save.clear();
    QVERIFY(save.getKeeperList().isEmpty());
    delete first;
    delete savedFirst;
}

// The main without a GUI is enough, since the test opens no window and needs no widgets.
QTEST_GUILESS_MAIN(TestSeamData)
#include "tst_seam_data.moc"
