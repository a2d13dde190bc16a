// Wiring cabinets to output ports: the chain order of the eight serpentine
// patterns (with the row tolerance), one undo step per connect, the chains
// of cabinets without a device, the refusals of a single link, the numbers
// of a link before a chain's head, and the port load and resolution limits
// at and one pixel beyond.

#include "WiringTestSupport.h"

#include "DeviceControl.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "SendcardSurpportCoaxial.h"

#include <QSignalSpy>
#include <QtTest>

using namespace wiringtest;

namespace {

// Registered as a coaxial model in initTestCase; the coaxial rows of portLoadLimits pass it to
// usePort in place of kModel and so meet a different load limit.
const int kCoaxialModel = 0x7A01;

// Cabinet i of a cols x rows grid as "col,row".
QString cellOf(int i, int cols)
{
    // Counts row by row from the top left, the order in which placeGrid fills the grid: cabinet 5
    // of a 4 column grid is "1,1".
    return QStringLiteral("%1,%2").arg(i % cols).arg(i / cols);
}

// The cells of the grid in Connect order, read from the records.
QString cellsByConnect(const SceneFixture& f, int cols)
{
    // The map sorts by Connect number and, being a multimap, keeps cabinets that share a number. A
    // duplicate number therefore still lists both cells instead of silently dropping one, and the
    // comparison with the expected order sees it.
    QMultiMap<int, QString> byConnect;
    for (int i = 0; i < f.cabinets.size(); ++i)
        byConnect.insert(f.connectOf(i), cellOf(i, cols));
    return QStringList(byConnect.values()).join(QLatin1Char(' '));
}

} // namespace

// Each test builds its own SceneFixture, so scene, undo stack and cabinets never carry over from
// one test or data row to the next. Shared between the tests is just the device support
// configuration set up in initTestCase. In the expected strings a cabinet is named by its index in
// f.cabinets, which is the order of placing.
class TestEditorWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void patternOrder_data();
    void patternOrder();
    void rowTolerance_data();
    void rowTolerance();
    void connectIsOneUndoStep();
    void rewireSelection_data();
    void rewireSelection();
    void tailSkipsUnconnectedCabinets();
    void chainsWithoutDevice();
    void linkRefusals();
    void headLinkRenumbersTheChain();
    void cabinetsWithoutDeviceJoinTheChain_data();
    void cabinetsWithoutDeviceJoinTheChain();
    void linesFollowTheViewScale();
    void portLoadLimits_data();
    void portLoadLimits();
    void refusedCandidateKeepsTheRest();
    void straddlingCandidateCountsWhole();
    void connectLeavesOverResolutionCabinetsUnwired();
    void portCorners_data();
    void portCorners();
};

// Runs before all tests. It adds the coaxial entry to the configuration behind the
// DeviceSupportControl singleton; the coaxial rows of portLoadLimits depend on it. If the config
// is missing, QtTest does not run the test functions at all.
void TestEditorWiring::initTestCase()
{
    DeviceSupportConfig* config = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    QVERIFY(config);
    auto* coaxial = new SendcardSurpportCoaxial(config);
    coaxial->setDeviceID(kCoaxialModel);
    config->setSendcardSurpportCoaxialList({coaxial});
}

// Even patterns run along rows and odd ones along columns, turning round after each run. They
// start top left for 0 and 5, top right for 1 and 4, bottom right for 2 and 7, bottom left for 3
// and 6; portCorners_data relies on the same pairing. The grids are mostly not square, so that
// swapped rows and columns would show in the order.
void TestEditorWiring::patternOrder_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("order");

    QTest::newRow("4x3 pattern 0") << 4 << 3 << 0 << "0,0 1,0 2,0 3,0 3,1 2,1 1,1 0,1 0,2 1,2 2,2 3,2";
    QTest::newRow("4x3 pattern 1") << 4 << 3 << 1 << "3,0 3,1 3,2 2,2 2,1 2,0 1,0 1,1 1,2 0,2 0,1 0,0";
    QTest::newRow("4x3 pattern 2") << 4 << 3 << 2 << "3,2 2,2 1,2 0,2 0,1 1,1 2,1 3,1 3,0 2,0 1,0 0,0";
    QTest::newRow("4x3 pattern 3") << 4 << 3 << 3 << "0,2 0,1 0,0 1,0 1,1 1,2 2,2 2,1 2,0 3,0 3,1 3,2";
    QTest::newRow("4x3 pattern 4") << 4 << 3 << 4 << "3,0 2,0 1,0 0,0 0,1 1,1 2,1 3,1 3,2 2,2 1,2 0,2";
    QTest::newRow("4x3 pattern 5") << 4 << 3 << 5 << "0,0 0,1 0,2 1,2 1,1 1,0 2,0 2,1 2,2 3,2 3,1 3,0";
    QTest::newRow("4x3 pattern 6") << 4 << 3 << 6 << "0,2 1,2 2,2 3,2 3,1 2,1 1,1 0,1 0,0 1,0 2,0 3,0";
    QTest::newRow("4x3 pattern 7") << 4 << 3 << 7 << "3,2 3,1 3,0 2,0 2,1 2,2 1,2 1,1 1,0 0,0 0,1 0,2";
    QTest::newRow("3x2 pattern 0") << 3 << 2 << 0 << "0,0 1,0 2,0 2,1 1,1 0,1";
    QTest::newRow("3x2 pattern 5") << 3 << 2 << 5 << "0,0 0,1 1,1 1,0 2,0 2,1";
    QTest::newRow("2x2 pattern 0, empty port") << 2 << 2 << 0 << "0,0 1,0 1,1 0,1";
}

void TestEditorWiring::patternOrder()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, pattern);
    QFETCH(QString, order);

    SceneFixture f;
    f.placeGrid(cols, rows);
    f.usePort(0, 2);
    // Given no selection, the fixture's connect wires every cabinet placed so far.
    f.connect(LineConnectType(pattern));

    // The order is checked from the records first and along the lines below, so records and lines
    // must agree with each other as well as with the table.
    QCOMPARE(cellsByConnect(f, cols), order);
    // Numbers 0..n-1 along the lines, every cabinet on the port and framed.
    const QList<int> chain = f.chainThrough(0);
    // Cabinet 0 is not the head in each pattern, in pattern 1 it is the last of twelve, yet
    // chainThrough lists the whole chain from its head. The size is compared first because a
    // broken chain would make the loop below check too few cabinets.
    QCOMPARE(chain.size(), f.cabinets.size());
    for (int k = 0; k < chain.size(); ++k) {
        QCOMPARE(int(f.connectOf(chain[k])), k);
        QCOMPARE(f.portOf(chain[k]), 2);
        QCOMPARE(int(f.cabinets[chain[k]]->getCabinetInfo()->getDeviceInfo()->getDeviceID()), 0);
        QVERIFY(f.cabinets[chain[k]]->getDeviceControl());
    }
}

void TestEditorWiring::rowTolerance_data()
{
    QTest::addColumn<double>("drop");
    QTest::addColumn<QString>("order");
    // A, B, C in a row (C lowered by drop), D one row down right of C. A run
    // keeps what lies less than its start cabinet's height - 0.5 below it.
    QTest::newRow("0.5 inside: same run") << 99.4 << "0,1,2,3";
    // Cabinets are 100 high, so the run starting at A ends at 0 + 100 - 0.5 = 99.5. At 99.4 C
    // still belongs to it and D follows alone. At 99.5 C falls into the second run, which goes
    // from right to left and so takes D at x 300 before C at x 200.
    QTest::newRow("exactly 0.5 inside: next run") << 99.5 << "0,1,3,2";
}

void TestEditorWiring::rowTolerance()
{
    QFETCH(double, drop);
    QFETCH(QString, order);

    SceneFixture f;
    f.place(0, 0);
    f.place(100, 0);
    f.place(200, drop);
    f.place(300, 100);
    f.usePort(0, 0);
    f.connect(LeftTopToRightBottom);
    QCOMPARE(joined(f.chainThrough(0)), order);
}

void TestEditorWiring::connectIsOneUndoStep()
{
    SceneFixture f;
    f.placeGrid(2, 2);
    f.usePort(1, 3);
    const QStringList before = f.snapshot();
    // Placing the cabinets may already have filled the stack, so the test compares with this count
    // and not with zero.
    const int count = f.stack()->count();

    f.connect(LeftTopToRightBottom);
    QCOMPARE(connects(f, 4), QStringLiteral("0,1,3,2"));
    QCOMPARE(f.stack()->count(), count + 1);
    const QStringList wired = f.snapshot();

    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
    // Undo has to take the cabinets out of the port's frame too, not just remove lines and
    // numbers.
    for (CabinetControl* cabinet : f.cabinets)
        QVERIFY(!cabinet->getDeviceControl());
    f.stack()->redo();
    QCOMPARE(f.snapshot(), wired);
}

// Cabinets wired again first leave their chain, then join what remains of it. Taking 1 out of
// 0-1-2-3 leaves 0-2-3 with tail 3, so 1 ends up last.
void TestEditorWiring::rewireSelection_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("chain");
    // A chain 0-1-2-3 on the current port is wired again.
    QTest::newRow("one cabinet from the middle goes behind the tail") << QList<int>{1} << "0,2,3,1";
    // With 0, 1 and 2 taken out, 3 is a single cabinet without lines. It is no tail to append to,
    // which would give 3,0,1,2, but is sorted in with the others by position. The selection is
    // deliberately out of order: the result follows the pattern, not the order of selecting.
    QTest::newRow("all but one: the one left joins") << QList<int>{2, 0, 1} << "0,1,2,3";
    QTest::newRow("the tail alone stays the tail") << QList<int>{3} << "0,1,2,3";
}

void TestEditorWiring::rewireSelection()
{
    QFETCH(QList<int>, selection);
    QFETCH(QString, chain);

    SceneFixture f;
    for (int i = 0; i < 4; ++i)
        f.place(i * 100, 0);
    f.usePort(0, 0);
    f.connect(LeftTopToRightBottom);
    const QStringList before = f.snapshot();

    f.connect(LeftTopToRightBottom, selection);
    const QList<int> order = f.chainThrough(0);
    QCOMPARE(joined(order), chain);
    // The numbers must be closed up again after the rewiring, with no gap where a cabinet was
    // taken out.
    for (int k = 0; k < order.size(); ++k)
        QCOMPARE(int(f.connectOf(order[k])), k);
    // One undo must lead back to the first chain, also in the row where the wiring ends as it
    // began. If that connect pushed no step, this would take back the first connect instead.
    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
}

void TestEditorWiring::tailSkipsUnconnectedCabinets()
{
    // A cabinet in the port's frame without a chain position (as a loaded
    // file can hold) is no tail: new cabinets start their own chain.
    SceneFixture f;
    for (int i = 0; i < 4; ++i)
        f.place(i * 100, 0);
    f.usePort(0, 0);
    // Wiring a single cabinet draws no line but puts it into the port's frame, which is the state
    // needed here.
    f.connect(LeftTopToRightBottom, {3});
    QVERIFY(f.cabinets[3]->getDeviceControl());
    // Written straight into the record, past the undo stack. The value means no chain position and
    // shows as "-" in connects.
    f.cabinets[3]->getCabinetInfo()->setUnConnectID(0xFFFF);

    f.connect(LeftTopToRightBottom, {0, 1, 2});
    // Had cabinet 3 counted as the tail, the chain would read 3,0,1,2.
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("0,1,2"));
    QCOMPARE(connects(f, 4), QStringLiteral("0,1,2,-"));
    QVERIFY(!f.cabinets[3]->hasLine());
}

void TestEditorWiring::chainsWithoutDevice()
{
    SceneFixture f;
    for (int i = 0; i < 5; ++i)
        f.place(i * 100, 0);
    // The counter holds the last number given to a chain without a device, and -1 means that there
    // is none yet. Such a chain keeps its number where a wired one keeps its port, so portOf reads
    // it below.
    QCOMPARE(f.scene->getChainCounter(), -1);

    // The first link opens chain 0, the second extends it without using a new number, and the
    // third joins two free cabinets and opens chain 1.
    QVERIFY(f.scene->linkCabinets(f.cabinets[0], f.cabinets[1], true, false));
    QVERIFY(f.scene->linkCabinets(f.cabinets[1], f.cabinets[2], true, false));
    QVERIFY(f.scene->linkCabinets(f.cabinets[3], f.cabinets[4], true, false));
    QCOMPARE(f.scene->getChainCounter(), 1);
    QCOMPARE(QList<int>({f.portOf(0), f.portOf(1), f.portOf(2), f.portOf(3), f.portOf(4)}),
             QList<int>({0, 0, 0, 1, 1}));
    QCOMPARE(connects(f, 5), QStringLiteral("0,1,2,0,1"));

    // Taking back the second chain's first line gives its number back.
    f.stack()->undo();
    QCOMPARE(f.scene->getChainCounter(), 0);
    QCOMPARE(f.portOf(3), -1);
    QCOMPARE(f.portOf(4), -1);
    QCOMPARE(connects(f, 5), QStringLiteral("0,1,2,-,-"));
    // Taking back a line behind the head keeps the chain's number.
    f.stack()->undo();
    // The line between 1 and 2 is gone but 0-1 still exists, so number 0 stays in use.
    QCOMPARE(f.scene->getChainCounter(), 0);
    QCOMPARE(connects(f, 5), QStringLiteral("0,1,-,-,-"));
}

void TestEditorWiring::linkRefusals()
{
    SceneFixture f;
    for (int i = 0; i < 4; ++i)
        f.place(i * 100, 0);
    QVERIFY(f.scene->linkCabinets(f.cabinets[0], f.cabinets[1], true, false));
    const QStringList before = f.snapshot();
    const int count = f.stack()->count();

    // The third argument switches on the check of the target: with it, a target that has any line
    // is refused, be it incoming as for cabinet 1 or outgoing as for cabinet 0. The first two
    // calls leave the check off and are refused all the same.
    QVERIFY(!f.scene->linkCabinets(f.cabinets[2], f.cabinets[2], false, false)); // itself
    QVERIFY(!f.scene->linkCabinets(f.cabinets[0], f.cabinets[2], false, false)); // has an outgoing line
    QVERIFY(!f.scene->linkCabinets(f.cabinets[2], f.cabinets[1], true, false));  // target has a line
    QVERIFY(!f.scene->linkCabinets(f.cabinets[2], f.cabinets[0], true, false));
    // A refused link must not leave an empty undo step behind, nor change any record.
    QCOMPARE(f.stack()->count(), count);
    QCOMPARE(f.snapshot(), before);

    // Without the target check a cabinet that already heads a chain is taken.
    QVERIFY(f.scene->linkCabinets(f.cabinets[3], f.cabinets[0], false, false));
    QCOMPARE(joined(f.chainThrough(1)), QStringLiteral("3,0,1"));
}

void TestEditorWiring::headLinkRenumbersTheChain()
{
    // Cabinet 0, broken off the head of the chain 0-1-2-3 on device 0, port
    // 1, keeps its device and port; linked before the new head 1 it heads
    // the chain again, numbered 0, 1, 2, 3 from it.
    SceneFixture f;
    for (int i = 0; i < 4; ++i)
        f.place(i * 100, 0);
    f.usePort(0, 1);
    f.connect(LeftTopToRightBottom);
    f.select(f.items({0}));
    // Works on the selection made just before. Cabinet 0 loses its line and number, and the rest
    // of the chain moves up to 0, 1, 2.
    f.scene->cabinetDelLineAction();
    QCOMPARE(joined(f.chainThrough(1)), QStringLiteral("1,2,3"));
    QCOMPARE(connects(f, 4), QStringLiteral("-,0,1,2"));
    QVERIFY(!f.cabinets[0]->hasLine());
    const QStringList before = f.snapshot();
    const int count = f.stack()->count();

    QVERIFY(f.scene->linkCabinets(f.cabinets[0], f.cabinets[1], false, false));
    QCOMPARE(f.stack()->count(), count + 1);
    QCOMPARE(joined(f.chainThrough(3)), QStringLiteral("0,1,2,3"));
    QCOMPARE(connects(f, 4), QStringLiteral("0,1,2,3"));
    QVERIFY(f.outLine(0));
    // Both ends must refer to the same line; the head itself has no incoming one.
    QCOMPARE(f.inLine(1), f.outLine(0));
    QVERIFY(!f.inLine(0));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.portOf(i), 1);
        QCOMPARE(int(f.cabinets[i]->getCabinetInfo()->getDeviceInfo()->getDeviceID()), 0);
    }
    // The chain belongs to a device, so no number for a chain without a device may have been used
    // up.
    QCOMPARE(f.scene->getChainCounter(), -1);

    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
}

void TestEditorWiring::cabinetsWithoutDeviceJoinTheChain_data()
{
    // Cabinets 0-1 are a chain of no device, 2-3-4 the chain of device 0,
    // port 1; the link joins them into one chain on port 1.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("chain");

    QTest::newRow("tail of no device before the head") << 1 << 2 << "0,1,2,3,4";
    QTest::newRow("the device's tail before a head of no device") << 4 << 0 << "2,3,4,0,1";
}

void TestEditorWiring::cabinetsWithoutDeviceJoinTheChain()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, chain);

    SceneFixture f;
    // The chain without a device lies one row lower, which leaves the top row free for cabinets 2
    // to 4.
    f.place(0, 100);
    f.place(100, 100);
    QVERIFY(f.scene->linkCabinets(f.cabinets[0], f.cabinets[1], true, false));
    for (int i = 0; i < 3; ++i)
        f.place(i * 100, 0);
    f.usePort(0, 1);
    f.connect(LeftTopToRightBottom, {2, 3, 4});
    QCOMPARE(connects(f, 5), QStringLiteral("0,1,0,1,2"));
    QCOMPARE(int(f.cabinets[0]->getCabinetInfo()->getDeviceInfo()->getDeviceID()), -1);
    const QStringList before = f.snapshot();

    // In both rows the target heads a chain and already has an outgoing line, so the link is
    // possible only with the target check off.
    QVERIFY(f.scene->linkCabinets(f.cabinets[from], f.cabinets[to], false, false));
    const QStringList order = chain.split(QLatin1Char(','));
    QCOMPARE(joined(f.chainThrough(order.first().toInt())), chain);
    for (int k = 0; k < order.size(); ++k) {
        const int i = order.at(k).toInt();
        QCOMPARE(int(f.connectOf(i)), k);
        // Cabinets 0 and 1 had chain number 0 in this field; the device's port 1 must replace it
        // whichever side of the link they are on.
        QCOMPARE(f.portOf(i), 1);
        QCOMPARE(int(f.cabinets[i]->getCabinetInfo()->getDeviceInfo()->getDeviceID()), 0);
        QVERIFY(f.cabinets[i]->getDeviceControl());
    }

    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
}

void TestEditorWiring::linesFollowTheViewScale()
{
    // Zoomed out, the arrow is larger in scene units: the line's box grows
    // with it, also for a line drawn after the zoom.
    SceneFixture f;
    f.placeGrid(3, 1);
    f.usePort(0, 1);
    f.connect(LeftTopToRightBottom, {0, 1});
    // Taken before the zoom as the reference for the first line.
    const double atOne = f.outLine(0)->boundingRect().height();
    f.scene->setViewScale(0.25);
    QVERIFY(f.outLine(0)->boundingRect().height() > atOne);
    // This line is created at the new scale and has to match the older one, which was resized when
    // the scale changed.
    QVERIFY(f.scene->linkCabinets(f.cabinets[1], f.cabinets[2], true, false));
    QCOMPARE(f.outLine(1)->boundingRect().height(), f.outLine(0)->boundingRect().height());
}

// The load counts the area of the rectangle around all cabinets of the port, not the sum of their
// areas. Two small cabinets in opposite corners therefore set any area wanted: x 924 plus 100
// gives a width of 1024, and y plus 100 gives the height. The column accepted tells how many
// candidates pass, counted from the first; an empty message means that none is sent.
void TestEditorWiring::portLoadLimits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second"); // null: one candidate only
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QString>("message");

    const QString load = QStringLiteral("部分箱体超出当前网口带载，不进行连线。");
    const QString resolution = QStringLiteral("部分箱体超出当前分辨率，不进行连线。");
    const QSize hd(1920, 1080);
    // 1024 x 10555555/16384 is exactly 659722.1875 pixels.
    const double limitHeight = 10555555.0 / 16384.0;
    const QRectF corner(0, 0, 100, 100);

    // 1920 x 344 is 660480 pixels, over 659722.1875, while 1920 x 343 is 658560 and fits.
    QTest::newRow("1920x344 over the port load") << kModel << true << hd << QRectF(0, 0, 1920, 344) << QRectF()
                                                 << 0 << load;
    QTest::newRow("1920x343 within") << kModel << true << hd << QRectF(0, 0, 1920, 343) << QRectF() << 1
                                     << QString();
    // Dividing by a power of two is exact in a double, so the area meets the limit precisely and
    // the row shows that an equal area is still accepted.
    QTest::newRow("area equal to the limit") << kModel << true << hd << corner
                                             << QRectF(924, limitHeight - 100, 100, 100) << 2 << QString();
    QTest::newRow("one pixel beyond the limit") << kModel << true << hd << corner
                                                << QRectF(924, limitHeight - 99, 100, 100) << 1 << load;
    // Without 8-bit load the limit is halved to 329861.09375: 580 x 580 is 336400 and over, 570 x
    // 570 is 324900 and fits.
    QTest::newRow("no 8-bit load: 580x580 over half") << kModel << false << hd << QRectF(0, 0, 580, 580)
                                                      << QRectF() << 0 << load;
    QTest::newRow("no 8-bit load: 570x570 within half") << kModel << false << hd << QRectF(0, 0, 570, 570)
                                                        << QRectF() << 1 << QString();
    // Ethernet without 8-bit load carries 329861.09375 pixels: the next whole pixel, 329862, is over.
    QTest::newRow("no 8-bit load: area equal to half the limit")
        << kModel << false << hd << corner << QRectF(924, limitHeight / 2 - 100, 100, 100) << 2 << QString();
    QTest::newRow("no 8-bit load: 329862 pixels over")
        << kModel << false << hd << corner << QRectF(924, 329862.0 / 1024 - 100, 100, 100) << 1 << load;
    // Coaxial: 1920 wide and 2070000 / 1920 = 1078.125 high, then one pixel more.
    QTest::newRow("coaxial: area equal to the limit")
        << kCoaxialModel << true << hd << corner << QRectF(1820, 2070000.0 / 1920 - 100, 100, 100) << 2
        << QString();
    QTest::newRow("coaxial: one pixel beyond the limit")
        << kCoaxialModel << true << hd << corner << QRectF(1820, 2070001.0 / 1920 - 100, 100, 100) << 1 << load;
    QTest::newRow("coaxial, no 8-bit load: area equal to half the limit")
        << kCoaxialModel << false << hd << corner << QRectF(1820, 1035000.0 / 1920 - 100, 100, 100) << 2
        << QString();
    QTest::newRow("coaxial, no 8-bit load: one pixel beyond half")
        << kCoaxialModel << false << hd << corner << QRectF(1820, 1035001.0 / 1920 - 100, 100, 100) << 1 << load;
    // The full screen fits the resolution, but its 2073600 pixels exceed 2070000, so the load
    // message is expected. 1920 x 1070 is 2054400 and passes.
    QTest::newRow("coaxial 1920x1080 over") << kCoaxialModel << true << hd << QRectF(0, 0, 1920, 1080)
                                            << QRectF() << 0 << load;
    QTest::newRow("coaxial 1920x1070 within") << kCoaxialModel << true << hd << QRectF(0, 0, 1920, 1070)
                                              << QRectF() << 1 << QString();
    QTest::newRow("exactly the resolution") << kModel << true << QSize(800, 600) << QRectF(0, 0, 400, 600)
                                            << QRectF(400, 0, 400, 600) << 2 << QString();
    // The right edge lies at 401 + 400 = 801. These areas stay below the port load, so only the
    // resolution can refuse the cabinet.
    QTest::newRow("one pixel wider than the resolution") << kModel << true << QSize(800, 600)
                                                         << QRectF(0, 0, 400, 600) << QRectF(401, 0, 400, 600)
                                                         << 1 << resolution;
    QTest::newRow("one pixel higher than the resolution") << kModel << true << QSize(800, 600)
                                                          << QRectF(0, 0, 800, 601) << QRectF() << 0 << resolution;
}

void TestEditorWiring::portLoadLimits()
{
    QFETCH(int, model);
    QFETCH(bool, eightBit);
    QFETCH(QSize, resolution);
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    QFETCH(int, accepted);
    QFETCH(QString, message);

    SceneFixture f;
    QList<QGraphicsItem*> candidates;
    for (const QRectF& r : {first, second})
        if (!r.isNull())
            candidates.append(f.place(r.x(), r.y(), r.width(), r.height()));
    f.usePort(0, 0, eightBit, model);
    f.scene->slot_setCurrDeviceResolution(resolution);
    StructCabinet port = f.scene->makeCurrentPortRecord();

    // Created after the setup, so that messages sent while the port is chosen are not counted.
    QSignalSpy messages(f.scene.get(), &ScreenScene::updateStatusBarMessage);
    // Corners of (-1, -1) stand for a port without cabinets, the value getPortCabinetsCorners
    // gives for one; the rectangle then starts with the first candidate.
    const QList<QGraphicsItem*> result =
        f.scene->filterCabinetsByPortLoad(port, QPointF(-1, -1), QPointF(-1, -1), 0, candidates);
    QCOMPARE(result, candidates.mid(0, accepted));
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.first().at(0).toString(), message);
}

// A alone covers 360000 pixels. With B the rectangle would be 1200 x 600 = 720000 and over the
// load, so B must not stay in it when C is tested.
void TestEditorWiring::refusedCandidateKeepsTheRest()
{
    // B would pass the port load, C lies inside A: the walk goes on past B.
    SceneFixture f;
    CabinetControl* a = f.place(0, 0, 600, 600);
    CabinetControl* b = f.place(600, 0, 600, 600);
    CabinetControl* c = f.place(100, 100, 200, 200);
    f.usePort(0, 0);
    QSignalSpy messages(f.scene.get(), &ScreenScene::updateStatusBarMessage);
    const QList<QGraphicsItem*> result = f.scene->filterCabinetsByPortLoad(
        f.scene->makeCurrentPortRecord(), QPointF(-1, -1), QPointF(-1, -1), 0, {a, b, c});
    QCOMPARE(result, QList<QGraphicsItem*>({a, c}));
    QCOMPARE(messages.count(), 1);
}

void TestEditorWiring::straddlingCandidateCountsWhole()
{
    // A candidate reaching past both sides of the port's rectangle grows it
    // on both sides: 1920 x 344 is over the load however the port started.
    SceneFixture f;
    CabinetControl* wide = f.place(0, 0, 1920, 344);
    f.usePort(0, 0);
    // The port starts as 100..200 x 0..100. Growing it to the right and down only would give 1820
    // x 344 = 626080 pixels, which is within the load, and the candidate would wrongly pass.
    const QList<QGraphicsItem*> result = f.scene->filterCabinetsByPortLoad(
        f.scene->makeCurrentPortRecord(), QPointF(100, 0), QPointF(200, 100), 0, {wide});
    QVERIFY(result.isEmpty());
}

// Three cabinets of 800 reach to 2400, past the resolution, while two end at 1600. All three
// together cover just 240000 pixels, below even the halved load, so the refusal comes from the
// resolution.
void TestEditorWiring::connectLeavesOverResolutionCabinetsUnwired()
{
    SceneFixture f;
    for (int i = 0; i < 3; ++i)
        f.place(i * 800, 0, 800, 100);
    f.usePort(0, 1);
    QSignalSpy messages(f.scene.get(), &ScreenScene::updateStatusBarMessage);
    f.connect(LeftTopToRightBottom);

    QCOMPARE(connects(f, 3), QStringLiteral("0,1,-"));
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("0,1"));
    QVERIFY(!f.cabinets[2]->hasLine());
    // A refused cabinet must not end up in the port's frame either.
    QVERIFY(!f.cabinets[2]->getDeviceControl());
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("部分箱体超出当前分辨率，不进行连线。"));
}

// The start is the corner where the pattern of that number begins, the end is the corner opposite
// to it, both taken from the rectangle around the port's cabinets.
void TestEditorWiring::portCorners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    // Port cabinets (100,200 100x50) and (300,400 100x50): 100..400 x 200..450.
    for (int type : {0, 5})
        QTest::newRow(qPrintable(QString("type %1: top left").arg(type))) << type << QPointF(100, 200)
                                                                         << QPointF(400, 450);
    for (int type : {1, 4})
        QTest::newRow(qPrintable(QString("type %1: top right").arg(type))) << type << QPointF(400, 200)
                                                                          << QPointF(100, 450);
    for (int type : {2, 7})
        QTest::newRow(qPrintable(QString("type %1: bottom right").arg(type))) << type << QPointF(400, 450)
                                                                             << QPointF(100, 200);
    for (int type : {3, 6})
        QTest::newRow(qPrintable(QString("type %1: bottom left").arg(type))) << type << QPointF(100, 450)
                                                                            << QPointF(400, 200);
    // Beyond the eight patterns 0 to 7 no corner is chosen and both points come back as (-1, -1).
    QTest::newRow("type 8: none") << 8 << QPointF(-1, -1) << QPointF(-1, -1);
}

void TestEditorWiring::portCorners()
{
    QFETCH(int, type);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);

    SceneFixture f;
    // The lower right cabinet is placed first, so the corners have to come from the extremes of
    // all cabinets and not from the first or last one.
    f.place(300, 400, 100, 50);
    f.place(100, 200, 100, 50);
    f.place(2000, 2000, 100, 50); // unwired: not the port's
    f.usePort(0, 1);
    f.connect(LeftTopToRightBottom, {0, 1});
    QPointF s;
    QPointF e;
    f.scene->getPortCabinetsCorners(type, f.scene->makeCurrentPortRecord(), s, e);
    QCOMPARE(s, start);
    QCOMPARE(e, end);

    StructCabinet other = f.scene->makeCurrentPortRecord();
    // Port 2 has no cabinets. As s still holds the corner from the call above, the check also
    // shows that an empty port overwrites it instead of leaving the old value.
    other.portIndex = 2;
    f.scene->getPortCabinetsCorners(0, other, s, e);
    QCOMPARE(s, QPointF(-1, -1));
}

// Creates the QApplication that the graphics items need and runs the tests. The class is declared
// in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestEditorWiring)
#include "tst_editor_wiring.moc"
