// The canvas of the hot-backup editor without a window: its numbers and
// rules as free functions, the link store, port columns taking hand-made
// drops, device items kept inside the scene, and the images the code names.

#include "BackInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupImageButton.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupCloseItem.h"
#include "HotBackupExchangeItem.h"
#include "HotBackupGeometry.h"
#include "HotBackupGroupItem.h"
#include "HotBackupScene.h"
#include "HotBackupView.h"
#include "HotBackupLineItem.h"
#include "LabelEx.h"
#include "connectNetPortPublic.h"
#include "netportTransportData.h"
#include "netportitems.h"

#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGraphicsScene>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Tests the editor in layers: first the geometry, drag encoding and drop rule as plain functions,
// then port columns, cards, whole scenes and the view. The layers share one store of links,
// netportTransportData, which init() resets before each row and which links() reads back as text.
// A drag is played by taking the data of an upper icon and sending it to a lower icon with
// dropOnto(). Device descriptions are owned by the tests and only pointed to by cards, so cards
// have to be cleared before their devices. The last test reads the area's sources and checks the
// images they name.
Q_DECLARE_METATYPE(BackInfo)

using namespace HotBackupGeometry;

namespace {

// Builds a link from its main end (MST) to its backup end (SLV). Devices and ports count from 0
// and are narrowed to eight signed bits, so a device of 255 would be stored as -1.
BackInfo link(const QString& mstCom, int mstDev, int mstPort, const QString& slvCom, int slvDev, int slvPort,
              const QString& guid = QString())
{
    BackInfo b;
    b.GUID = guid;
    b.MSTComName = mstCom;
    b.MSTDevice = qint8(mstDev);
    b.MSTPort = qint8(mstPort);
    b.SLVComName = slvCom;
    b.SLVDevice = qint8(slvDev);
    b.SLVPort = qint8(slvPort);
    return b;
}

// The main end comes first: "COM3/0/0<COM3/0/4" says that port 4 backs up port 0 of the same
// device. The GUID is left out, so links that differ only in it look alike.
QString text(const BackInfo& b)
{
    return QStringLiteral("%1/%2/%3<%4/%5/%6")
        .arg(b.MSTComName)
        .arg(b.MSTDevice)
        .arg(b.MSTPort)
        .arg(b.SLVComName)
        .arg(b.SLVDevice)
        .arg(b.SLVPort);
}

// Lists the store in its own order, so the comparisons also fix the order in which links were
// added.
QStringList links()
{
    QStringList out;
    for (const BackInfo& b : netportTransportData::getInstance()->getBackInfoList())
        out << text(b);
    return out;
}

// A row of port columns of one device, as a card lays them out.
struct Device
{
    std::vector<std::unique_ptr<netportitems>> columns;
    Device(const QString& com, int device, int ports)
    {
        // Columns are labelled from 1, as on a card, while links and port keys count from 0.
        for (int p = 1; p <= ports; ++p) {
            columns.emplace_back(new netportitems(false));
            netportitems* c = columns.back().get();
            c->setPortIdentity(com, static_cast<signed char>(device), QStringLiteral("Card"), ports);
            c->setPortTexts(QString::number(p), Qt::white, QString(), Qt::white);
            c->clearLine();
        }
    }
    // Takes the number on the label. Number 0 would wrap to a huge index, at which at() throws.
    netportitems* port(int number) const { return columns.at(size_t(number - 1)).get(); }
};

// Sends a hand-made drag-enter and, when it is accepted, the drop.
bool dropOnto(connectNetPortPublic* target, QMimeData* data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A platform sends no drop after a refused enter, so the helper stops here as well.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

// The slots run in the order of their declaration, each _data slot supplying the rows for the test
// of the same name.
class TestHotBackupCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void gridPlaces_data();
    void gridPlaces();
    void clamp_data();
    void clamp();
    void zoomSteps();
    void fitStaysWithinTheLimits_data();
    void fitStaysWithinTheLimits();
    void groupLines_data();
    void groupLines();
    void portKeysDiffer();
    void dragPayloadIsRangeChecked_data();
    void dragPayloadIsRangeChecked();

    void linkStore();
    void dropRule_data();
    void dropRule();

    void dropsOnPortColumns_data();
    void dropsOnPortColumns();
    void foreignDropsAreRefused_data();
    void foreignDropsAreRefused();
    void usedAndLoadedPortsStartNoDrag();
    void deleteLineRemovesTheLine();
    void deviceItemKeptInTheScene_data();
    void deviceItemKeptInTheScene();

    void cardStates_data();
    void cardStates();
    void backupButtonProposesTheSecondHalf_data();
    void backupButtonProposesTheSecondHalf();
    void roleButtonCycles();
    void portStatesPaintTheColumns();
    void titleWithoutCapability();
    void sceneGrid();
    void pairsFollowSwapAndDissolve();
    void pairRefusals_data();
    void pairRefusals();
    void rebuildMakesOneCardPerDevice();
    void closingTheBackupEndResetsTheMain();
    void viewZoomAndFit();

    void everyImageResolves();
};

void TestHotBackupCanvas::initTestCase()
{
    // Cards look up their model in this collection for the title and the role button, so it has to
    // exist before the first card is built.
    DeviceCapabilityCollection::createInstance(QStringLiteral(HOTBACKUP_FIXTURE_DEVICES));
    // QSignalSpy can record an argument only if its type is known to the meta-type system.
    qRegisterMetaType<DeviceBaseInfo*>();
}

void TestHotBackupCanvas::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestHotBackupCanvas::init()
{
    // The store is a singleton, so links and loaded ports of one row would otherwise decide what
    // the next row may drag or drop.
    netportTransportData::resetForTests();
}

// Places fill a column of ten before the next one starts, 182 down and 538 across. Number 22 is
// column 2, row 2: x = 20 + 2 * 538 = 1096 and y = 20 + 2 * 182 = 384.
void TestHotBackupCanvas::gridPlaces_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QPointF>("place");
    QTest::newRow("first") << 0 << QPointF(20, 20);
    QTest::newRow("second") << 1 << QPointF(20, 202);
    QTest::newRow("tenth") << 9 << QPointF(20, 1658);
    QTest::newRow("eleventh") << 10 << QPointF(558, 20);
    QTest::newRow("twenty-third") << 22 << QPointF(1096, 384);
}

void TestHotBackupCanvas::gridPlaces()
{
    QFETCH(int, n);
    QFETCH(QPointF, place);
    QCOMPARE(gridPosition(n), place);
}

// An item counts as 510 by 142 in a scene of 10000 by 10000, which gives the limits 9490 and 9858.
// A lower item stays at y 172 or below to leave room for its partner (142 + 30), and an upper item
// stops at 9858 - 172 = 9686 for the same reason.
void TestHotBackupCanvas::clamp_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QPointF>("kept");
    QTest::newRow("negative") << QPointF(-5, -9) << false << false << QPointF(0, 0);
    QTest::newRow("far right and down") << QPointF(9999, 9999) << false << false << QPointF(9490, 9858);
    QTest::newRow("inside") << QPointF(300, 400) << false << false << QPointF(300, 400);
    QTest::newRow("lower item of a pair") << QPointF(50, 100) << false << true << QPointF(50, 172);
    QTest::newRow("lower item at the bottom") << QPointF(50, 9900) << false << true << QPointF(50, 9858);
    QTest::newRow("upper item keeps room below") << QPointF(50, 9800) << true << false << QPointF(50, 9686);
    QTest::newRow("upper item at the top") << QPointF(50, 0) << true << false << QPointF(50, 0);
}

void TestHotBackupCanvas::clamp()
{
    QFETCH(QPointF, pos);
    QFETCH(bool, upper);
    QFETCH(bool, lower);
    QFETCH(QPointF, kept);
    QCOMPARE(clampItem(pos, upper, lower), kept);
}

void TestHotBackupCanvas::zoomSteps()
{
    // This is 0.4 rounded to a float and widened to a double, so the limit lies slightly above
    // 0.4.
    QCOMPARE(MinScale, 0.4000000059604645);
    double s = MaxScale;
    QList<double> out;
    for (int i = 0; i < 6; ++i)
        out << (s = zoomOut(s));
    // Each step takes off about 0.1: the first leads from 1.0 to 0.9, the fifth to 0.5. The
    // tolerance absorbs the rounding that adds up on the way.
    QVERIFY(qAbs(out.at(0) - 0.9) < 1e-6);
    QVERIFY(qAbs(out.at(4) - 0.5) < 1e-6);
    // The sixth step is held at the limit, exactly.
    QCOMPARE(out.at(5), MinScale);
    QCOMPARE(zoomOut(MinScale), MinScale);
    // s is at the lower limit here; six steps lead back up and must end on the upper limit without
    // passing it.
    for (int i = 0; i < 6; ++i)
        s = zoomIn(s);
    QCOMPARE(s, MaxScale);
}

void TestHotBackupCanvas::fitStaysWithinTheLimits_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("scale");
    QTest::newRow("content far larger than the view") << 0.05 << false << MinScale;
    QTest::newRow("a little larger") << 0.7 << false << 0.7;
    QTest::newRow("just smaller than the view") << 1.01 << false << 1.0;
    QTest::newRow("much smaller") << 3.0 << false << 1.0;
    QTest::newRow("nothing on the scene") << 0.0 << true << 1.0;
    // Comparisons with NaN are false, so a plain clamp could let it through; the expected result
    // is the neutral scale 1.0.
    QTest::newRow("degenerate factor") << std::nan("") << false << 1.0;
}

// The fit clamps the view's factor into the zoom limits; the scale never
// jumps, as 50 ln f would, for factors near 1.
void TestHotBackupCanvas::fitStaysWithinTheLimits()
{
    QFETCH(double, factor);
    QFETCH(bool, empty);
    QFETCH(double, scale);
    QCOMPARE(fitScale(factor, empty), scale);
    // The rectangle covers the items only (the origin does not count), within the scene.
    QCOMPARE(contentRect({QRectF(600, 400, 510, 142), QRectF(1200, 900, 510, 142)}), QRectF(600, 400, 1110, 642));
    // The two items above span 600 to 1710 and 400 to 1042, hence 1110 by 642. This one would
    // reach 10310 and 10042, so it is cut at the scene's edge to 200 by 100.
    QCOMPARE(contentRect({QRectF(9800, 9900, 510, 142)}), QRectF(9800, 9900, 200, 100));
    QVERIFY(contentRect({}).isNull());
}

void TestHotBackupCanvas::groupLines_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("alone");
    QTest::addColumn<QList<int>>("xs");
    // The distance between lines is one more than the first x: 96 and then steps of 97, or 93 and
    // then steps of 94 for a model that backs up alone.
    QTest::newRow("4 ports") << 4 << false << QList<int>{96, 193, 290, 387};
    QTest::newRow("4 ports, backs up alone") << 4 << true << QList<int>{93, 187, 281, 375};
    QTest::newRow("no ports") << 0 << false << QList<int>{};
}

void TestHotBackupCanvas::groupLines()
{
    QFETCH(int, ports);
    QFETCH(bool, alone);
    QFETCH(QList<int>, xs);
    QCOMPARE(portLineXs(ports, alone), xs);
    // Both cards of the pair are 506 by 141. The lower one starts 30 below the upper, at y 171, so
    // a port line from 144 to 168 keeps 3 units clear of either card.
    const GroupLines g = HotBackupGeometry::groupLines(ports, alone, 506, 141, 506, 141);
    QCOMPARE(g.portLines.size(), ports);
    if (ports)
        QCOMPARE(g.portLines.first(), QLineF(xs.first(), 144, xs.first(), 168));
    // yB = (3*141) div 2 + 30 = 241; M = (70 + 241) / 2.
    QCOMPARE(g.exchange, QPointF(526, 155.5));
    // The two vertical pieces stop 13 short of the exchange point on either side, at 142.5 and
    // 168.5, which leaves a gap of 26 for the button.
    QCOMPARE(g.c.p2().y() + 13, g.exchange.y());
    QCOMPARE(g.d.p1().y() - 13, g.exchange.y());
    QCOMPARE(g.b, QLineF(498, 241, 526, 241));
}

void TestHotBackupCanvas::portKeysDiffer()
{
    // Without separators both keys would read "COM3112"; the bars keep the device and the port
    // apart.
    QVERIFY(portKey(QStringLiteral("COM3"), 1, 12) != portKey(QStringLiteral("COM3"), 11, 2));
    QVERIFY(portKey(QStringLiteral("COM3"), 1, 2) != portKey(QStringLiteral("COM31"), 0, 2));
    QCOMPARE(portKey(QStringLiteral("P"), 0, 2), QStringLiteral("P|0|2"));
    // A device index of 255 is the same device as -1.
    QCOMPARE(portKey(QStringLiteral("P"), -1, 0), portKey(QStringLiteral("P"), 255, 0));
}

void TestHotBackupCanvas::dragPayloadIsRangeChecked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // Makes a valid payload except for the values under test. The commas in the name would break a
    // format that joins its fields with commas.
    const auto drag = [](int device, int port, int count, const QString& com = QStringLiteral("COM3")) {
        PortDrag d;
        d.commPort = com;
        d.device = device;
        d.portNumber = port;
        d.portCount = count;
        d.deviceName = QStringLiteral("a,b,c");
        d.token = 7;
        return encodeDrag(d);
    };
    QTest::newRow("port 3 of 8") << drag(1, 3, 8) << true;
    // Both values are at their upper limits; device 256 and 17 ports, a few rows further on, are
    // just beyond them.
    QTest::newRow("port 16 of 16, device 255") << drag(255, 16, 16) << true;
    QTest::newRow("port 0") << drag(1, 0, 8) << false;
    QTest::newRow("port beyond the device") << drag(1, 9, 8) << false;
    QTest::newRow("device 256") << drag(256, 1, 8) << false;
    QTest::newRow("17 ports") << drag(0, 1, 17) << false;
    QTest::newRow("no port name") << drag(0, 1, 4, QString()) << false;
    QTest::newRow("plain text") << QByteArray("3,1,COM3,Card") << false;
    QTest::newRow("cut short") << drag(1, 3, 8).left(12) << false;
    // The payload has to be used up completely, so one extra byte after a valid one is enough for
    // a refusal.
    QTest::newRow("trailing bytes") << drag(1, 3, 8) + "x" << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestHotBackupCanvas::dragPayloadIsRangeChecked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    PortDrag d;
    QCOMPARE(decodeDrag(bytes, &d), accepted);
    // The name is free text, so it must come back with its commas whole.
    if (accepted)
        QCOMPARE(d.deviceName, QStringLiteral("a,b,c"));
}

void TestHotBackupCanvas::linkStore()
{
    netportTransportData* store = netportTransportData::getInstance();
    QSignalSpy changed(store, &netportTransportData::signal_backInfoChanged);
    store->clearBackInfo();
    QCOMPARE(changed.size(), 1); // even when empty
    store->addBackInfo(link("COM3", 0, 0, "COM3", 0, 4, "a"));
    store->addBackInfo(link("COM3", 0, 0, "COM3", 0, 4, "other guid"));
    // One signal for the clearing and one for each add. The second add sends its signal although
    // the link is already held and is not stored again.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(links(), QStringList{"COM3/0/0<COM3/0/4"});
    // The store itself takes a second main port for one backup and a second backup for one main
    // port. The limits on that are set by canAcceptDrop, not here.
    store->addBackInfo(link("COM3", 0, 1, "COM3", 0, 4));
    store->addBackInfo(link("COM3", 0, 0, "COM3", 0, 5));
    QCOMPARE(links(), (QStringList{"COM3/0/0<COM3/0/4", "COM3/0/1<COM3/0/4", "COM3/0/0<COM3/0/5"}));
    store->setLoadedPortList({portKey(QStringLiteral("COM3"), 0, 2)});
    // The two adds raised the count from 3 to 5; setting the loaded ports sends no signal of this
    // kind.
    QCOMPARE(changed.size(), 5);
    QVERIFY(store->isLoadedPort(QStringLiteral("COM3|0|2")));
    store->setBackInfoList({});
    QCOMPARE(changed.size(), 6);
    QVERIFY(links().isEmpty());
}

void TestHotBackupCanvas::dropRule_data()
{
    // QTest needs the element type declared as a meta type before such a list can be a column.
    QTest::addColumn<QList<BackInfo>>("held");
    QTest::addColumn<QString>("target"); // com/device/port (1-based port)
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<bool>("accepted");
    const QList<BackInfo> none;
    // Port 1 of device B (1) is backed up by port 1 of device A (0).
    const QList<BackInfo> aBacksB{link("P", 1, 0, "P", 0, 0)};
    QTest::newRow("same port") << none << "P/0/1" << "P/0/1" << false;
    QTest::newRow("another port of the device") << none << "P/0/1" << "P/0/2" << true;
    QTest::newRow("another device") << none << "P/0/1" << "P/1/3" << true;
    QTest::newRow("another comm port") << none << "P/0/1" << "Q/0/2" << false;
    // Port 1 of the target is index 0 of the held link, where it is the main end, so it already
    // has its backup.
    QTest::newRow("target already a main port") << QList<BackInfo>{link("P", 0, 0, "P", 0, 3)} << "P/0/1" << "P/0/2"
                                                << false;
    QTest::newRow("target already a backup") << QList<BackInfo>{link("P", 0, 3, "P", 0, 0)} << "P/0/1" << "P/0/2"
                                             << false;
    // Device 0 already backs up device 1, so device 1 may not back up device 0 in return.
    QTest::newRow("B's port onto A") << aBacksB << "P/0/2" << "P/1/2" << false;
    // A device that backs up another one takes no backup from a third device either; the next row
    // shows that its own ports are still allowed.
    QTest::newRow("another device onto A") << aBacksB << "P/0/2" << "P/2/2" << false;
    QTest::newRow("within A") << aBacksB << "P/0/3" << "P/0/2" << true;
    QTest::newRow("A backs up B again") << aBacksB << "P/1/2" << "P/0/2" << true;
    // A port can back up only one other: port 1 of device 0 is already in use by the held link.
    QTest::newRow("dragged port already a backup") << aBacksB << "P/1/2" << "P/0/1" << false;
}

void TestHotBackupCanvas::dropRule()
{
    QFETCH(QList<BackInfo>, held);
    QFETCH(QString, target);
    QFETCH(QString, dragged);
    QFETCH(bool, accepted);
    const QStringList t = target.split(QLatin1Char('/'));
    const QStringList d = dragged.split(QLatin1Char('/'));
    // The port on which the drop lands comes first, the dragged one second. Swapping them would
    // turn main and backup round.
    QCOMPARE(canAcceptDrop(held, t.at(0), t.at(1).toInt(), t.at(2).toInt(), d.at(0), d.at(1).toInt(), d.at(2).toInt()),
             accepted);
}

void TestHotBackupCanvas::dropsOnPortColumns_data()
{
    QTest::addColumn<int>("draggedDevice");
    QTest::addColumn<int>("draggedPort");
    QTest::addColumn<int>("targetPort");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("port 3 backs up port 1") << 0 << 3 << 1 << true;
    QTest::newRow("onto its own column") << 0 << 2 << 2 << false;
    QTest::newRow("from the other card") << 1 << 4 << 1 << true;
}

// Drops as the platform delivers them: enter, then drop, on the lower icon.
void TestHotBackupCanvas::dropsOnPortColumns()
{
    QFETCH(int, draggedDevice);
    QFETCH(int, draggedPort);
    QFETCH(int, targetPort);
    QFETCH(bool, accepted);
    Device a(QStringLiteral("COM3"), 0, 4);
    Device b(QStringLiteral("COM3"), 1, 4);
    netportitems* source = (draggedDevice == 0 ? a : b).port(draggedPort);
    netportitems* target = a.port(targetPort);
    QSignalSpy linked(target, &netportitems::signal_linkLine);
    // makeDragData() returns null for a port that may not start a drag. Here the caller owns the
    // data, as no real drag object takes it over.
    std::unique_ptr<QMimeData> data(source->getUpperPort()->makeDragData());
    QVERIFY(data);
    QCOMPARE(dropOnto(target->getLowerPort(), data.get()), accepted);
    // Onto an upper icon never.
    QVERIFY(!dropOnto(a.port(4)->getUpperPort(), data.get()));
    if (!accepted) {
        // A refused drop must leave no trace in the store, not just report a refusal.
        QVERIFY(links().isEmpty());
        return;
    }
    // The labels count from 1 and the store from 0: port 3 dropped on port 1 gives
    // "COM3/0/0<COM3/0/2".
    QCOMPARE(links(), QStringList{QStringLiteral("COM3/0/%1<COM3/%2/%3")
                                      .arg(targetPort - 1)
                                      .arg(draggedDevice)
                                      .arg(draggedPort - 1)});
    // The backup text counts both parts from 1, so port 3 of device 0 reads "1-3" and port 4 of
    // device 1 reads "2-4".
    const QString backup = QStringLiteral("%1-%2").arg(draggedDevice + 1).arg(draggedPort);
    QCOMPARE(target->getLowerPort()->getBackupText(), backup);
    QVERIFY(target->getLowerPort()->toolTip().contains(QStringLiteral("%1").arg(draggedPort)));
    // Type 1 is a main port and type 2, checked on the source below, a port used as a backup; 0 is
    // a free one.
    QCOMPARE(target->getPortType(), 1);
    QCOMPARE(linked.size(), 1);
    QVERIFY(target->isLineShown());
    // The source as the drag's end leaves it.
    source->getUpperPort()->markUsedAsBackup();
    QCOMPARE(source->getPortType(), 2);
    QVERIFY(!source->getUpperPort()->isDraggable());
    QVERIFY(source->getUpperPort()->iconStyle().contains(QLatin1String("dotted box2x.png")));
    // The main port now starts no drag, and takes no second backup.
    QVERIFY(!target->getUpperPort()->makeDragData());
    // This data comes from a free port of the other card, so the refusal is due to the target
    // alone.
    std::unique_ptr<QMimeData> again(b.port(2)->getUpperPort()->makeDragData());
    QVERIFY(!dropOnto(target->getLowerPort(), again.get()));
}

void TestHotBackupCanvas::foreignDropsAreRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("plain text from another program") << 0;
    QTest::newRow("a stale drag") << 1;
    QTest::newRow("a payload naming another port than its source") << 2;
    QTest::newRow("port 0") << 3;
    QTest::newRow("locked target") << 4;
}

void TestHotBackupCanvas::foreignDropsAreRefused()
{
    QFETCH(int, kind);
    Device a(QStringLiteral("COM3"), 0, 4);
    std::unique_ptr<QMimeData> data;
    switch (kind) {
    case 0:
        data.reset(new QMimeData);
        data->setText(QStringLiteral("3,0,COM3,Card"));
        break;
    case 1: {
        std::unique_ptr<QMimeData> first(a.port(3)->getUpperPort()->makeDragData());
        data.reset(new QMimeData);
        // The bytes are copied because the first data object goes out of scope at the end of this
        // case.
        data->setData(dragMimeType(), first->data(dragMimeType()));
        // A newer drag: the first one's token no longer counts.
        std::unique_ptr<QMimeData> second(a.port(4)->getUpperPort()->makeDragData());
        break;
    }
    case 2:
    case 3: {
        std::unique_ptr<QMimeData> real(a.port(3)->getUpperPort()->makeDragData());
        PortDrag d;
        // The real payload is taken apart so that the altered one keeps a current token. Kind 2
        // then fails only because port 2 is not the source, and kind 3 because port 0 is out of
        // range.
        QVERIFY(decodeDrag(real->data(dragMimeType()), &d));
        if (kind == 2) {
            d.portNumber = 2;
        } else {
            d.portNumber = 0;
        }
        data.reset(new QMimeData);
        data->setData(dragMimeType(), encodeDrag(d));
        break;
    }
    default:
        // The source is free and its data is genuine; the lock on the target column is the only
        // reason to refuse.
        a.port(1)->setLocked(true);
        data.reset(a.port(3)->getUpperPort()->makeDragData());
        break;
    }
    QVERIFY(!dropOnto(a.port(1)->getLowerPort(), data.get()));
    // Even a drop without an enter first takes nothing.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The drop handler has to make its own checks instead of relying on the enter event having
    // been accepted.
    QCoreApplication::sendEvent(a.port(1)->getLowerPort(), &drop);
    QVERIFY(!drop.isAccepted());
    QVERIFY(links().isEmpty());
}

void TestHotBackupCanvas::usedAndLoadedPortsStartNoDrag()
{
    Device a(QStringLiteral("COM3"), 0, 4);
    // The key counts from 0, so index 1 is the column labelled 2.
    netportTransportData::getInstance()->setLoadedPortList({portKey(QStringLiteral("COM3"), 0, 1)});
    QVERIFY(!a.port(2)->getUpperPort()->makeDragData());
    std::unique_ptr<QMimeData> free(a.port(3)->getUpperPort()->makeDragData());
    QVERIFY(free);
    // The same port has just started a drag, so the lock is the only thing that has changed.
    a.port(3)->setLocked(true);
    QVERIFY(!a.port(3)->getUpperPort()->makeDragData());
    // A loaded port shows no hover image; a free one does.
    a.port(2)->getUpperPort()->slot_NetPortmouseenter();
    QVERIFY(a.port(2)->getUpperPort()->iconStyle().endsWith(QLatin1String("portnormal.png);")));
    a.port(4)->getUpperPort()->slot_NetPortmouseenter();
    QVERIFY(a.port(4)->getUpperPort()->iconStyle().contains(QLatin1String("portnormal_hover.png")));
    a.port(4)->getUpperPort()->slot_NetPortmouseleave();
    // The ending tells the images apart, since the hover image is named portnormal_hover.png.
    QVERIFY(a.port(4)->getUpperPort()->iconStyle().endsWith(QLatin1String("portnormal.png);")));
}

void TestHotBackupCanvas::deleteLineRemovesTheLine()
{
    Device a(QStringLiteral("COM3"), 0, 4);
    std::unique_ptr<QMimeData> data(a.port(3)->getUpperPort()->makeDragData());
    QVERIFY(dropOnto(a.port(1)->getLowerPort(), data.get()));
    netportitems* column = a.port(1);
    // Emitted by hand in place of a pointer entering the column, which is what brings up the
    // delete line.
    emit column->signal_itemsmouseenter();
    QVERIFY(column->isDeleteLineShown());
    QSignalSpy deleted(column, &netportitems::signal_deleteLine);
    const QList<LabelEx*> lines = column->findChildren<LabelEx*>(QString(), Qt::FindDirectChildrenOnly);
    // A column has two direct LabelEx children, and the second is the one whose click deletes the
    // link. The index below relies on that order.
    QCOMPARE(lines.size(), 2);
    emit lines.at(1)->signal_mouseclicked();
    QCOMPARE(deleted.size(), 1);
    // The signal names the backup end as the column showed it, device 1 and port 3 counted from 1.
    QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("1-3"));
    QCOMPARE(deleted.first().at(1).toInt(), 0);
    QVERIFY(!column->isLineShown());
    QVERIFY(!column->isDeleteLineShown());
    // The column is a free port again, as before the drop.
    QCOMPARE(column->getPortType(), 0);
}

// The limits are those of clampItem, this time applied by the item itself when it is moved.
void TestHotBackupCanvas::deviceItemKeptInTheScene_data()
{
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("noClamp");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("kept");
    QTest::newRow("negative") << false << false << QPointF(-40, -3) << QPointF(0, 0);
    QTest::newRow("beyond the scene") << false << false << QPointF(9800, 9990) << QPointF(9490, 9858);
    QTest::newRow("lower item of a pair") << true << false << QPointF(100, 20) << QPointF(100, 172);
    QTest::newRow("following the pointer") << false << true << QPointF(-1000, -1000) << QPointF(-1000, -1000);
}

void TestHotBackupCanvas::deviceItemKeptInTheScene()
{
    QFETCH(bool, lower);
    QFETCH(bool, noClamp);
    QFETCH(QPointF, to);
    QFETCH(QPointF, kept);
    QGraphicsScene scene(0, 0, SceneSize, SceneSize);
    // The scene takes over the item on addItem() and deletes it at the end of the test.
    auto* item = new HotBackupDeviceitem(new QWidget);
    scene.addItem(item);
    item->setGroupLower(lower);
    item->setNoClamp(noClamp);
    QSignalSpy moved(item, &HotBackupDeviceitem::signal_itemPosChanged);
    item->setPos(to);
    QCOMPARE(item->scenePos(), kept);
    QCOMPARE(item->type(), int(QGraphicsItem::UserType + 34));
    // An item that follows the pointer may lie outside the scene and reports no position.
    if (noClamp) {
        QVERIFY(moved.isEmpty());
    } else {
        QVERIFY(!moved.isEmpty());
        // The signal must carry the place where the item ended up, not the one asked for, or
        // anything that follows it would be drawn beside it.
        QCOMPARE(QPointF(moved.last().at(0).toDouble(), moved.last().at(1).toDouble()), kept);
    }
    HotBackupLineItem line;
    QCOMPARE(line.zValue(), 3.0);
    QCOMPARE(line.type(), int(QGraphicsItem::UserType + 33));
}

namespace {

// The card built on this keeps only the pointer, so the result has to outlive the card. Any online
// value other than the default has to be passed explicitly.
std::unique_ptr<DeviceBaseInfo> sendingCard(int model, int index, int ports, int online = 1)
{
    auto d = std::make_unique<DeviceBaseInfo>(model, QStringLiteral("COM3"), static_cast<signed char>(index), true,
                                              static_cast<unsigned char>(ports));
    d->setDevOnlineState(static_cast<unsigned char>(online));
    return d;
}

// The arrow is allowed from outside first, so a result of false comes from the card's own state.
bool arrowOnEnter(HotBackupDeviceWidget* card)
{
    card->setArrowAllowed(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(card, &enter);
    return card->isArrowOffered();
}

} // namespace

// The role numbers are 0 for master, 1 for slave, 255 for none and 254 for a role that was not
// read. A slave, either half of a pair and a card with links inside itself count as bound; a
// master does not.
void TestHotBackupCanvas::cardStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("spliceVisible");
    QTest::addColumn<QString>("stateLook"); // image of the role button
    QTest::addColumn<bool>("stateEnabled");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("single") << "single" << 255 << false << true << "normalDevice" << true << true;
    QTest::newRow("role master") << "master" << 0 << false << true << "mainDevice" << true << true;
    QTest::newRow("role slave") << "slave" << 1 << true << false << "backDevice" << true << false;
    QTest::newRow("pair, master half") << "pair master" << 255 << true << false << "normalDevice" << false << false;
    QTest::newRow("pair, slave half") << "pair slave" << 255 << true << false << "normalDevice" << false << false;
    QTest::newRow("in-device backup") << "in-device" << 255 << true << true << "normalDevice" << false << false;
    QTest::newRow("role not read") << "unknown" << 254 << false << true << "normalDevice" << true << true;
}

void TestHotBackupCanvas::cardStates()
{
    QFETCH(QString, state);
    QFETCH(int, role);
    QFETCH(bool, bound);
    QFETCH(bool, spliceVisible);
    QFETCH(QString, stateLook);
    QFETCH(bool, stateEnabled);
    QFETCH(bool, arrow);
    auto device = sendingCard(0x0101, 0, 4);
    auto partner = sendingCard(0x0101, 1, 4);
    HotBackupDeviceWidget card(device.get());
    // isVisible() is false for any child of a window that has not been shown, so without this the
    // check of the backup button would say nothing.
    card.show();
    if (state == QLatin1String("master"))
        card.setRole(devMaster);
    else if (state == QLatin1String("slave"))
        card.setRole(devSlave);
    else if (state == QLatin1String("pair master"))
        card.setPairMode(true, partner.get());
    else if (state == QLatin1String("pair slave"))
        card.setPairMode(false, partner.get());
    else if (state == QLatin1String("in-device"))
        card.setPendingBackInfoList({link("COM3", 0, 0, "COM3", 0, 2), link("COM3", 0, 1, "COM3", 0, 3)});
    else if (state == QLatin1String("unknown"))
        card.setDevMSTypeMap(QMap<DeviceBaseInfo*, enumDevMStypeReult>{{device.get(), devUnknown}});
    QCOMPARE(card.getRole(), role);
    QCOMPARE(card.isBound(), bound);
    QCOMPARE(card.spliceButton()->isVisible(), spliceVisible);
    // Only the start is compared, the rule for the normal image; the rules after it may differ.
    QVERIFY2(card.stateButton()->look().startsWith(
                 QStringLiteral("QToolButton{border-image:url(:/Resource/Image/graphicsBackup/%1_normal.png);}")
                     .arg(stateLook)),
             qPrintable(card.stateButton()->look()));
    QCOMPARE(card.stateButton()->isEnabled(), stateEnabled);
    QCOMPARE(arrowOnEnter(&card), arrow);
    if (state.startsWith(QLatin1String("pair"))) {
        // Port i of the master is backed up by port i of the slave.
        QCOMPARE(card.getPendingBackInfoList().size(), 4);
        // The last of the four links joins port 3 to port 3. It names the card under test as the
        // main end in the master half and as the backup end in the slave half.
        const BackInfo last = card.getPendingBackInfoList().last();
        QCOMPARE(text(last), state == QLatin1String("pair master") ? QStringLiteral("COM3/0/3<COM3/1/3")
                                                                   : QStringLiteral("COM3/1/3<COM3/0/3"));
    }
    if (state == QLatin1String("in-device"))
        QCOMPARE(links(), (QStringList{"COM3/0/0<COM3/0/2", "COM3/0/1<COM3/0/3"}));

    // An offline card of model 0x7302 keeps its delete and backup buttons to itself.
    auto offline = sendingCard(0x7302, 2, 8, 0);
    HotBackupDeviceWidget locked(offline.get());
    QSignalSpy deleted(&locked, &HotBackupDeviceWidget::signal_deleteDevice);
    locked.deleteButton()->click();
    locked.spliceButton()->click();
    // A spy that failed to connect would be empty as well, so its validity is checked first.
    QVERIFY(deleted.isValid());
    QVERIFY(deleted.isEmpty());
    QVERIFY(!locked.isBound());
    QSignalSpy gone(&card, &HotBackupDeviceWidget::signal_deleteDevice);
    card.deleteButton()->click();
    QCOMPARE(gone.size(), 1);
}

void TestHotBackupCanvas::backupButtonProposesTheSecondHalf_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("proposed");
    // Port i is backed up by port i plus half the port count, so with 8 ports 0 goes with 4 and 3
    // with 7.
    QTest::newRow("8 ports") << 8 << QStringList()
                             << QStringList{"COM3/0/0<COM3/0/4", "COM3/0/1<COM3/0/5", "COM3/0/2<COM3/0/6",
                                            "COM3/0/3<COM3/0/7"};
    // Key index 5 is the backup port of pair 1 and 5. Only that pair is dropped and the others do
    // not move up.
    QTest::newRow("8 ports, port 5 carries cabinets")
        << 8 << QStringList{portKey(QStringLiteral("COM3"), 0, 5)}
        << QStringList{"COM3/0/0<COM3/0/4", "COM3/0/2<COM3/0/6", "COM3/0/3<COM3/0/7"};
    // Half of one port is zero when divided as integers, so there is nothing to propose.
    QTest::newRow("1 port") << 1 << QStringList() << QStringList();
}

void TestHotBackupCanvas::backupButtonProposesTheSecondHalf()
{
    QFETCH(int, ports);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, proposed);
    auto device = sendingCard(0x0101, 0, ports);
    HotBackupDeviceWidget card(device.get());
    // The loaded ports must be known before the click, because the proposal is worked out at that
    // moment.
    card.setLoadedPorts(loaded);
    card.spliceButton()->click();
    QCOMPARE(links(), proposed);
    QCOMPARE(card.getPendingBackInfoList().size(), proposed.size());
    if (proposed.isEmpty())
        return;
    QVERIFY(card.isBound());
    QVERIFY(card.isSpliceOn());
    // Off again: the device's links leave the store, others stay.
    netportTransportData::getInstance()->addBackInfo(link("COM3", 1, 0, "COM3", 1, 1));
    // The store holds links of two devices at this point; the second click may remove only those
    // of the card's own device.
    card.spliceButton()->click();
    QCOMPARE(links(), QStringList{"COM3/1/0<COM3/1/1"});
    QVERIFY(!card.isBound());
    // A link to another device keeps the button from acting.
    netportTransportData::getInstance()->addBackInfo(link("COM3", 0, 0, "COM3", 1, 2));
    card.spliceButton()->click();
    // The two are the foreign link and the one just added; had the button acted, the count would
    // have changed.
    QCOMPARE(links().size(), 2);
}

void TestHotBackupCanvas::roleButtonCycles()
{
    auto device = sendingCard(0x0101, 0, 4);
    HotBackupDeviceWidget card(device.get());
    QList<int> roles;
    for (int i = 0; i < 3; ++i) {
        card.stateButton()->click();
        roles << card.getRole();
    }
    // The cycle starts at no role and returns to it with the third click.
    QCOMPARE(roles, (QList<int>{devMaster, devSlave, devNone}));
    netportTransportData::getInstance()->addBackInfo(link("COM3", 1, 0, "COM3", 0, 2));
    card.stateButton()->click();
    // Port 2 of this card now backs up a port of device 1, so the click must leave the role as it
    // is.
    QCOMPARE(card.getRole(), int(devNone));
}

// Link states paint the columns; a main port takes its peer's state from
// the backup end of its link, on the other device.
void TestHotBackupCanvas::portStatesPaintTheColumns()
{
    auto device = sendingCard(0x0101, 0, 4);
    auto other = sendingCard(0x0101, 1, 4);
    netportTransportData::getInstance()->addBackInfo(link("COM3", 0, 0, "COM3", 1, 2));
    HotBackupDeviceWidget card(device.get());
    card.resetToSingle();
    // Type and text are set by hand to what a drop of port 3 of the second device would have left
    // on this column.
    card.getPortItems().at(0)->setPortType(1);
    card.getPortItems().at(0)->getLowerPort()->setBackupText(QStringLiteral("2-3"));
    LinkBKinfo up;
    up.Result = portBKLink;
    LinkBKinfo redundant;
    redundant.IsRedundant = true;
    // Port 2 of the first card is left out on purpose: a port without an entry has to look like
    // one without a link. Port 2 of the other card is the backup end of the link and colours the
    // lower icon of port 0.
    QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>> states{{device.get(), {{0, up}, {1, up}, {3, redundant}}},
                                                         {other.get(), {{2, up}}}};
    card.setPortLinkStateMap(states);
    const auto style = [&](int port, bool upper) {
        netportitems* c = card.getPortItems().at(port);
        return (upper ? c->getUpperPort() : c->getLowerPort())->iconStyle();
    };
    QVERIFY2(style(0, true).contains(QLatin1String("portonline.png")), qPrintable(style(0, true)));
    QVERIFY2(style(0, false).contains(QLatin1String("backPortEnable.png")), qPrintable(style(0, false)));
    QVERIFY(style(1, true).contains(QLatin1String("portonline.png")));
    QVERIFY(style(2, true).contains(QLatin1String("portnormal.png")));
    // In the master role a redundant port shows offline; an unknown state reads as no link.
    LinkBKinfo odd;
    // 7 stands for a value that the card does not know; it must be painted like no link instead of
    // keeping an earlier image.
    odd.Result = enum_portBK_type_reult(7);
    states[device.get()][2] = odd;
    card.setRole(devMaster);
    card.setPortLinkStateMap(states);
    // The redundant entry has no link result of its own, so this image comes from the flag
    // together with the master role.
    QVERIFY(style(3, true).contains(QLatin1String("offLinePort.png")));
    QVERIFY(style(2, true).contains(QLatin1String("portnormal.png")));
    QVERIFY(style(1, true).contains(QLatin1String("portonline.png")));
}

void TestHotBackupCanvas::titleWithoutCapability()
{
    auto known = sendingCard(0x6106, 0, 16);
    auto unknown = sendingCard(0x7777, 2, 4);
    HotBackupDeviceWidget a(known.get());
    HotBackupDeviceWidget b(unknown.get());
    QCOMPARE(a.getTitle(), QStringLiteral("COM3-TS-S16F sending card-1"));
    // The fixture does not know this model, so the middle part of the title stays blank. The index
    // is shown from 1, which makes index 2 a 3.
    QCOMPARE(b.getTitle(), QStringLiteral("COM3--3"));
    QVERIFY(a.stateButton()->isEnabled());
    // Without a known capability the card offers no change of role.
    QVERIFY(!b.stateButton()->isEnabled());
    QCOMPARE(a.getPortItems().size(), 16);
}

namespace {

// Cards for devices of the bench, on a scene.
struct SceneBench
{
    // Declared before the scene so that the scene, whose cards point to these devices, is
    // destroyed first.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    HotBackupScene scene;
    DeviceBaseInfo* add(int model, const QString& com, int index, int ports)
    {
        devices.emplace_back(new DeviceBaseInfo(model, com, static_cast<signed char>(index), true,
                                                static_cast<unsigned char>(ports)));
        // Set explicitly, since an offline card may refuse what the tests do with its buttons.
        devices.back()->setDevOnlineState(1);
        return devices.back().get();
    }
    HotBackupDeviceitem* card(DeviceBaseInfo* d)
    {
        // With false the card is placed on the grid at once and comes last in the list of items;
        // true would leave it following the pointer.
        scene.addDeviceItem(new HotBackupDeviceWidget(d), false);
        return scene.getDeviceItems().last();
    }
    // The cards go while both the scene and the devices are still whole.
    ~SceneBench() { scene.clearItems(true); }
};

} // namespace

void TestHotBackupCanvas::sceneGrid()
{
    SceneBench b;
    // Eleven cards fill the first column of ten and begin the second one.
    for (int i = 0; i < 11; ++i)
        b.card(b.add(0x0101, QStringLiteral("COM3"), i, 4));
    QCOMPARE(b.scene.getDeviceItems().at(9)->scenePos(), QPointF(20, 1658));
    QCOMPARE(b.scene.getDeviceItems().at(10)->scenePos(), QPointF(558, 20));
    // A card that follows the pointer until placed; another device's card drops it.
    QSignalSpy canceled(&b.scene, &HotBackupScene::signal_itemAddCanceled);
    b.scene.addDeviceItem(new HotBackupDeviceWidget(b.add(0x0101, QStringLiteral("COM3"), 20, 4)), true);
    QCOMPARE(b.scene.pending()->scenePos(), QPointF(-1000, -1000));
    b.scene.addDeviceItem(new HotBackupDeviceWidget(b.add(0x0101, QStringLiteral("COM3"), 21, 4)), true);
    QCOMPARE(canceled.size(), 1);
    // Eleven placed cards and one pending card: the second pending card has replaced the first
    // instead of joining it.
    QCOMPARE(b.scene.getDeviceItems().size(), 12);
}

void TestHotBackupCanvas::pairsFollowSwapAndDissolve()
{
    SceneBench b;
    DeviceBaseInfo* m = b.add(0x0101, QStringLiteral("COM3"), 0, 4);
    DeviceBaseInfo* s = b.add(0x0101, QStringLiteral("COM3"), 1, 4);
    HotBackupDeviceitem* mi = b.card(m);
    HotBackupDeviceitem* si = b.card(s);
    QVERIFY(b.scene.pairAllowed(mi, si));
    // The first candidate becomes the master and the upper card, the second the slave below it.
    b.scene.setCandidates(mi, si);
    b.scene.createDeviceGroup(false);
    QCOMPARE(b.scene.getGroupItems().size(), 1);
    HotBackupGroupItem* g = b.scene.getGroupItems().first();
    QCOMPARE(g->type(), int(QGraphicsItem::UserType + 32));
    // The slave leaves its grid place at y 202 and moves up to 191, which is the master's height
    // of 141 and a gap of 30 below it.
    QCOMPARE(si->scenePos(), QPointF(20, 20 + 141 + 30));
    // One line for each of the four ports and four more that do not depend on the number of ports.
    QCOMPARE(g->getLineItems().size(), 4 + 4);
    // The model backs up alone: 466 div 5.
    QCOMPARE(g->getLineItems().first()->line().p1(), QPointF(20 + 93, 20 + 141 + 3));
    QCOMPARE(b.scene.getDeviceGroups(), (QMap<DeviceBaseInfo*, DeviceBaseInfo*>{{m, s}}));
    QVERIFY(qobject_cast<HotBackupDeviceWidget*>(si->getWidget())->isBound());
    // The frame follows the master; the lower card stays below y 172.
    mi->setPos(600, 400);
    QCOMPARE(g->groupPos(), QPointF(600, 400));
    QCOMPARE(g->getCloseItem()->pos(), QPointF(1150, 400));
    si->setPos(600, 10);
    QCOMPARE(si->scenePos(), QPointF(600, 172));
    // Puts the slave back to its place under the master, 400 + 141 + 30 = 571, before the swap.
    si->setPos(600, 571);
    // Two swaps restore the first state.
    const QPointF mp = mi->scenePos(), sp = si->scenePos();
    // The swap exchanges places as well as roles. It is called directly here, and the second time
    // through the exchange button, so both ways are covered.
    b.scene.slot_exchangePressed(g);
    QCOMPARE(g->getMasterItem(), si);
    QCOMPARE(si->scenePos(), mp);
    QCOMPARE(b.scene.getDeviceGroups(), (QMap<DeviceBaseInfo*, DeviceBaseInfo*>{{s, m}}));
    emit g->getExchangeItem()->singal_itemClicked();
    QCOMPARE(g->getMasterItem(), mi);
    QCOMPARE(mi->scenePos(), mp);
    QCOMPARE(si->scenePos(), sp);
    QCOMPARE(b.scene.getDeviceGroups(), (QMap<DeviceBaseInfo*, DeviceBaseInfo*>{{m, s}}));
    // The close button dissolves the pair.
    emit g->getCloseItem()->singal_itemClicked();
    // Dissolving removes the frame and frees both cards, but the cards themselves stay in use.
    QVERIFY(b.scene.getGroupItems().isEmpty());
    QVERIFY(b.scene.getDeviceGroups().isEmpty());
    QVERIFY(!mi->isInGroup() && !si->isInGroup());
    QVERIFY(!qobject_cast<HotBackupDeviceWidget*>(si->getWidget())->isBound());
}

void TestHotBackupCanvas::pairRefusals_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("another comm port") << "port";
    QTest::newRow("another model") << "model";
    QTest::newRow("a port link on either") << "link";
    QTest::newRow("target already bound") << "bound";
}

// Each row breaks a single condition for a pair of otherwise equal cards; m is the card that would
// become the master.
void TestHotBackupCanvas::pairRefusals()
{
    QFETCH(QString, case_);
    SceneBench b;
    HotBackupDeviceitem* m = b.card(b.add(0x0101, QStringLiteral("COM3"), 0, 4));
    HotBackupDeviceitem* s = nullptr;
    if (case_ == QLatin1String("port"))
        s = b.card(b.add(0x0101, QStringLiteral("COM4"), 1, 4));
    else if (case_ == QLatin1String("model"))
        s = b.card(b.add(0x6106, QStringLiteral("COM3"), 1, 16));
    else
        s = b.card(b.add(0x0101, QStringLiteral("COM3"), 1, 4));
    // The link lies entirely within the second card, so a link on one of the two is enough for a
    // refusal.
    if (case_ == QLatin1String("link"))
        netportTransportData::getInstance()->addBackInfo(link("COM3", 1, 0, "COM3", 1, 2));
    // The slave role makes a card bound, which is enough to keep it from becoming the master of a
    // pair.
    if (case_ == QLatin1String("bound"))
        qobject_cast<HotBackupDeviceWidget*>(m->getWidget())->setRole(devSlave);
    QVERIFY(!b.scene.pairAllowed(m, s));
}

// Devices listed as linked, paired and with a role get one card each.
void TestHotBackupCanvas::rebuildMakesOneCardPerDevice()
{
    SceneBench b;
    DeviceBaseInfo* d0 = b.add(0x0101, QStringLiteral("COM3"), 0, 4);
    DeviceBaseInfo* d1 = b.add(0x0101, QStringLiteral("COM3"), 1, 4);
    DeviceBaseInfo* d2 = b.add(0x0101, QStringLiteral("COM3"), 2, 4);
    // The three lists name devices six times, each of them twice, and still only three cards may
    // come out.
    b.scene.setLinkedDevices({d2});
    b.scene.setDeviceGroups({{d0, d1}});
    b.scene.setDeviceRoles({{d0, devMaster}, {d2, devSlave}, {d1, devNone}});
    b.scene.rebuildItems();
    QCOMPARE(b.scene.getDeviceItems().size(), 3);
    QCOMPARE(b.scene.getGroupItems().size(), 1);
}

void TestHotBackupCanvas::closingTheBackupEndResetsTheMain()
{
    SceneBench b;
    DeviceBaseInfo* a = b.add(0x0101, QStringLiteral("COM3"), 0, 4);
    DeviceBaseInfo* c = b.add(0x0101, QStringLiteral("COM3"), 1, 4);
    HotBackupDeviceitem* ai = b.card(a);
    HotBackupDeviceitem* ci = b.card(c);
    auto* ac = qobject_cast<HotBackupDeviceWidget*>(ai->getWidget());
    auto* cc = qobject_cast<HotBackupDeviceWidget*>(ci->getWidget());
    // Column index 2 is port 3 of the second card, which becomes the backup of the first card's
    // port 1.
    std::unique_ptr<QMimeData> data(cc->getPortItems().at(2)->getUpperPort()->makeDragData());
    QVERIFY(dropOnto(ac->getPortItems().at(0)->getLowerPort(), data.get()));
    QCOMPARE(links(), QStringList{"COM3/0/0<COM3/1/2"});
    // Both cards' backup buttons hide: each takes part in a link with the other.
    QVERIFY(!ac->spliceButton()->isVisibleTo(ac));
    // The click takes this card out of the scene, so neither cc nor ci is used after it.
    cc->deleteButton()->click();
    QVERIFY(links().isEmpty());
    QCOMPARE(b.scene.getDeviceItems().size(), 1);
    QCOMPARE(ac->getPortItems().at(0)->getPortType(), 0);
    QVERIFY(ac->getPortItems().at(0)->getLowerPort()->getBackupText().isEmpty());
    // isVisibleTo() asks whether the button would show if its card did, which matters because this
    // scene is in no view.
    QVERIFY(ac->spliceButton()->isVisibleTo(ac));
}

void TestHotBackupCanvas::viewZoomAndFit()
{
    HotBackupView view;
    view.resize(800, 500);
    view.show();
    QSignalSpy changed(&view, &HotBackupView::scaleChanged);
    for (int i = 0; i < 6; ++i)
        view.zoomOut();
    QCOMPARE(view.scale(), MinScale);
    QVERIFY(!view.canZoomOut());
    QVERIFY(view.canResetZoom());
    view.resetZoom();
    QVERIFY(!view.canResetZoom());
    // Six steps out and one reset, with one signal for each.
    QCOMPARE(changed.size(), 7);
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    // Thirty cards make three columns of ten, which reach from y 20 to 1800. A view 500 high would
    // need a factor of about 0.28, so the fit stops at the lower limit.
    for (int i = 0; i < 30; ++i) {
        devices.emplace_back(new DeviceBaseInfo(0x0101, QStringLiteral("COM3"), static_cast<signed char>(i), true, 4));
        view.getScene()->addDeviceItem(new HotBackupDeviceWidget(devices.back().get()), false);
    }
    view.fitToItems();
    QCOMPARE(view.scale(), MinScale);
    // The cards point to the devices, so they have to be cleared before the devices are.
    view.getScene()->clearItems(true);
    devices.clear();
    devices.emplace_back(new DeviceBaseInfo(0x0101, QStringLiteral("COM3"), 0, true, 4));
    view.getScene()->addDeviceItem(new HotBackupDeviceWidget(devices.back().get()), false);
    view.fitToItems();
    // A single card of 510 by 142 would fit enlarged, but the fit never goes above the natural
    // size.
    QCOMPARE(view.scale(), 1.0);
    QCOMPARE(view.getItemsRect(), QRectF(20, 20, 510, 142));
    // The view is declared before the devices and so outlives them; its cards must be gone before
    // the vector is destroyed.
    view.getScene()->clearItems(true);
}

// Every image path the area's code names is in its resource file.
void TestHotBackupCanvas::everyImageResolves()
{
    // Stops at a quote or a parenthesis, so it finds paths that stand inside a style sheet's url()
    // as well as plain literals.
    const QRegularExpression full(QStringLiteral(R"re(:/Resource/Image/[^"()]+?\.png)re"));
    const QRegularExpression card(QStringLiteral(R"re(cardImage\("([^"]+\.png)"\))re"));
    // Matches bare file names, which are completed below with the folder of the canvas images.
    const QRegularExpression ternary(QStringLiteral(R"re(QStringLiteral\("([A-Za-z_ 0-9]+\.png)"\))re"));
    QStringList named;
    // Without a flag for subdirectories only the files directly in this folder are read.
    QDirIterator it(QStringLiteral(HOTBACKUP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = full.globalMatch(source); m.hasNext();)
            named << m.next().captured(0);
        for (auto m = ternary.globalMatch(source); m.hasNext();)
            named << QStringLiteral(":/Resource/Image/graphicsBackup/") + m.next().captured(1);
        for (auto m = card.globalMatch(source); m.hasNext();)
            named << QStringLiteral(":/Resource/Image/graphicsBackup/") + m.next().captured(1);
    }
    // The card's image sets, plain and for coaxial devices.
    for (const char* base : {"portonline", "portnormal", "backPortEnable", "netportBackupNormal", "offLinePort",
                             "icon_backSucess", "btn_double_normal", "btn_double_hover", "btn_double_pressed",
                             "btn_signal_normal", "btn_signal_hover", "btn_signal_pressed"}) {
        // These names are put together at run time, so no pattern can find them in the sources;
        // each base is checked with and without the suffix.
        for (const char* sola : {"", "_sola"})
            named << QStringLiteral(":/Resource/Image/graphicsBackup/%1%2.png").arg(QLatin1String(base),
                                                                                      QLatin1String(sola));
    }
    named.removeDuplicates();
    QVERIFY(named.size() > 10);
    // Paths beginning with ":/" are looked up in the resources built into the test program, not on
    // the disk.
    for (const QString& path : qAsConst(named))
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

// The cards and columns are widgets, so this test needs the full widget application.
QTEST_MAIN(TestHotBackupCanvas)
#include "tst_hotbackup_canvas.moc"
