// Reading the stored screens of all sending cards the way the monitor
// server's pollers do: one report for all cards, the merge into whole
// screens, their names and check values, and the expansion of port-load
// screens into cabinets.

#include "HwScreenTestSupport.h"

#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "NewSoftSpaceOper.h"

#include "SerializeToJson.h"

using namespace HwScreenTest;

namespace {

// The test threeCardsOneReport pokes these bytes at ScreenConfig and expects them to become six
// cabinets on two ports, 100 apart in x and 50 in y. A change here has to be matched by the
// positions listed there.
const QByteArray ValidConfig = QByteArray::fromHex("0155 2800 3200 6400 3200 02 03 00 0300");
// The two ids let threeCardsOneReport tell which card a merged screen came from, because a screen
// keeps its stored UUID through the read and the merge.
const QUuid SectionedId("{5ec7103e-d000-4000-8000-000000000001}");
const QUuid OldId("{01d01d00-0000-4000-8000-000000000002}");

// A poller: one accessor per poll, the signal connected directly, the
// accessor deleted inside the slot.
class Poller : public QObject
{
public:
    // The accessor works on this map through a pointer, so the map must live longer than the
    // accessor. The destructor's body deletes a remaining accessor before the members go.
    HWScreenDataAccessor::DeviceScreenMap map;
    HWScreenDataAccessor* accessor = nullptr;
    QList<ScreenDataInSoftSpace*> screens;
    // A count and not a flag, so that a second report for the same poll shows up; waitFor requires
    // exactly one.
    int reports = 0;
    bool success = false;
    QStringList failures;  // "type port"
    QStringList mapDevices; // device key: screens, before the map was emptied

    // Starts one poll. The signal is connected before the read begins, because with an empty list
    // the report arrives inside beginReadScreenDataFromSoftSpace and would otherwise be missed.
    void start(IPaxServerBaseProxy* proxy, const QList<SoftSpaceReadInfo>& infos)
    {
        accessor = new HWScreenDataAccessor(proxy, &map);
        connect(accessor, &HWAccessorResData::notifySendBkResult, this,
                [this](QList<DataSendRes*> list, bool ok) { onResult(list, ok); });
        for (const SoftSpaceReadInfo& info : infos)
            accessor->setReadSoftSpaceInfo(info.modelId, info.portName, info.deviceCount);
        // This has to stay the last statement. When there is nothing to read, onResult has already
        // deleted the accessor and set the pointer to null by the time the call returns.
        accessor->beginReadScreenDataFromSoftSpace();
    }
    void onResult(const QList<DataSendRes*>& list, bool ok)
    {
        // Takes everything it needs out of the map first, then lets the accessor free the map's
        // contents, and deletes the accessor last. The screens outlive this because the merge
        // hands out copies of the map's records.
        ++reports;
        success = ok;
        for (const DataSendRes* f : list)
            failures << QStringLiteral("%1 %2").arg(f->errorType).arg(f->portName);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            mapDevices << QStringLiteral("%1-%2: %3")
                              .arg(it.key()->getCommPortName())
                              .arg(int(it.key()->getDeviceID()))
                              .arg(it.value()->size());
        // Sorted so that the expected list does not depend on the order in which the map iterates
        // over its device pointers.
        mapDevices.sort();
        // The merge reads the map's records, so it must come before deleteSoftSpaceMap. After a
        // failed poll it is skipped and screens stays empty, even if some cards were read well.
        if (ok)
            accessor->getSoftSpaceMapByEveryScreen(screens);
        // The map's records and keys are the accessor's to free.
        accessor->deleteSoftSpaceMap();
        // Deletes the sender while its signal is still being delivered, so the accessor must not
        // touch its own members after emitting. The null pointer keeps the destructor from
        // deleting it a second time and lets waitFor see that the slot ran to its end.
        delete accessor;
        accessor = nullptr;
    }
    ~Poller() override
    {
        // Only has work to do if the test ended before the report came; after a report the pointer
        // is null and the delete does nothing.
        delete accessor;
        deleteScreens(screens);
    }
};

SoftSpaceReadInfo info(int modelId, const QString& port, int count)
{
    SoftSpaceReadInfo entry;
    entry.modelId = modelId;
    entry.portName = port;
    entry.deviceCount = count;
    return entry;
}

// Shows one name per screen, taken from the first cabinet, since the name is kept in the cabinets
// and not in the screen. A screen without cabinets has nowhere to keep one and shows as "-", so a
// named and an empty screen give "Hall | -".
QString namesOf(const QList<ScreenDataInSoftSpace*>& screens)
{
    QStringList names;
    for (const ScreenDataInSoftSpace* s : screens)
        names << (s->cabinetInDeviceList.isEmpty() ? QStringLiteral("-")
                                                   : s->cabinetInDeviceList.first()->getScreenName());
    return names.join(" | ");
}

// The byte sum of the screen's JSON as the serialiser writes a screen with
// its records under a plain parent.
qint32 jsonByteSum(const ScreenDataInSoftSpace& screen)
{
    // The stack object owns the copy, and the copy owns its records once they are reparented, so
    // all of them are freed on return. This relies on the screen's copy constructor duplicating
    // the records; the caller's screen must keep its own.
    QObject parent;
    auto* copy = new ScreenDataInSoftSpace(screen);
    copy->setParent(&parent);
    for (QObject* child : copy->onePortLoadInfoList)
        child->setParent(copy);
    for (QObject* child : copy->cabinetInDeviceList)
        child->setParent(copy);
    QByteArray json;
    SerializeToJson::saveJson(&parent, json, QJsonDocument::Compact);
    // Guards against agreement by accident: if the serialiser left the cabinets out, the
    // accessor's value and this sum could both lack them and still match. The result -1 cannot
    // equal a sum of byte values.
    if (!json.contains("\"CabinetInDevice\":[") && !copy->cabinetInDeviceList.isEmpty())
        return -1;
    qint32 sum = 0;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise count as
    // -61 and not as 195.
    for (char c : qAsConst(json))
        sum += quint8(c);
    return sum;
}

// Writes a cabinet as "port:connect(x,y)", so "1:2(200,50)" is the third cabinet in the chain of
// port 1, at x 200 and y 50. List order is kept, which makes a comparison check the order of the
// chain as well.
QString positionsOf(const ScreenDataInSoftSpace* screen)
{
    QStringList cells;
    for (const CabinetInDevice* c : screen->cabinetInDeviceList)
        cells << QStringLiteral("%1:%2(%3,%4)")
                     .arg(c->getNetPort())
                     .arg(c->getConnectID())
                     .arg(c->getXPos())
                     .arg(c->getYPos());
    return cells.join(' ');
}

// Puts the cabinets side by side in steps of 64, so three of them start at x 0, 64 and 128, all
// with the same name. With a count of 0 the name is not stored at all. The caller owns the result.
ScreenDataInSoftSpace* namedScreen(const QString& name, int cabinets = 1)
{
    auto* screen = new ScreenDataInSoftSpace;
    for (int i = 0; i < cabinets; ++i) {
        screen->cabinetInDeviceList << cabinet(0, 0, uint(i), uint(i) * 64, 0, 64, 64);
        screen->cabinetInDeviceList.last()->setScreenName(name);
    }
    return screen;
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each starts on
// a new rig and no stored screen or armed fault carries over to the next. The slots ending in
// _data supply the rows for the slot of the same name.
class TestSoftSpaceRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threeCardsOneReport();
    void cardsShareAScreen();
    void failedCardIsReported();
    void noEntriesCompleteAtOnce();
    void mergedScreensAreNamed_data();
    void mergedScreensAreNamed();
    void checkValueIsTheJsonByteSum();
    void portLoadsBecomeCabinets_data();
    void portLoadsBecomeCabinets();
    void doubtfulPortLoadsAreRefused_data();
    void doubtfulPortLoadsAreRefused();

private:
    void putSectioned(const QString& port, int device, ScreenDataInSoftSpace* screen);
    void waitFor(Poller* poller);

    std::unique_ptr<RigTestProxy> m_proxy;
};

void TestSoftSpaceRead::init()
{
    m_proxy = startRig();
    QVERIFY(m_proxy);
}

void TestSoftSpaceRead::cleanup()
{
    stopRig(m_proxy);
}

// Stores the screen through the real operator, so the card holds what a normal write leaves. Takes
// ownership of the screen and frees it once the write has reported. The write's requests stay in
// the rig's log; a test that counts requests has to clear it afterwards.
void TestSoftSpaceRead::putSectioned(const QString& port, int device, ScreenDataInSoftSpace* screen)
{
    DeviceBaseInfo target(257, port, static_cast<signed char>(device), true, 4);
    NewSoftSpaceOper writer(m_proxy.get());
    writer.setDeviceInfo(&target);
    QList<ScreenDataInSoftSpace*> screens{screen};
    QVERIFY(writer.setScreenDataList(&screens));
    Report written;
    QVERIFY(writer.writeScreenData(&Report::record, &written));
    // The write is a chain of asynchronous requests. Target, writer and report are locals it works
    // with, so the function must not return before the callback has come.
    QTRY_VERIFY_WITH_TIMEOUT(written.calls > 0, Bound);
    QVERIFY(written.result.isSuccess);
    deleteScreens(screens);
}

void TestSoftSpaceRead::waitFor(Poller* poller)
{
    // The order makes a second report visible: wait for the first, let the outstanding requests
    // drain, run what is still posted, and only then compare the count with 1.
    QTRY_VERIFY_WITH_TIMEOUT(poller->reports > 0, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->pendingRequestCount(), 0, Bound);
    // Objects released with deleteLater are not destroyed by a plain processEvents at this loop
    // level, so the deferred deletes are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(poller->reports, 1);
    QVERIFY(!poller->accessor);
}

void TestSoftSpaceRead::threeCardsOneReport()
{
    // A/0: the card's own configuration; A/1: the sectioned layout; B/0: the old layout.
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, ValidConfig));
    auto* sectioned = new ScreenDataInSoftSpace;
    sectioned->setUUID(SectionedId.toString());
    sectioned->cabinetInDeviceList << cabinet(1, 0, 0, 0, 0, 128, 128) << cabinet(1, 0, 1, 128, 0, 128, 128);
    putSectioned(PortA, 1, sectioned);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortB, 0), SoftSpace,
                                 oldImage({oldComplexRecord(3)}, {OldId}).bytes()));
    // Drops the requests made by putSectioned, so that the count at the end covers the poll alone.
    m_proxy->rig()->clearLog();

    Poller poller;
    poller.start(m_proxy.get(), {info(257, PortA, 2), info(4356, PortB, 1)});
    waitFor(&poller);
    QVERIFY(poller.success);
    QVERIFY(poller.failures.isEmpty());
    QCOMPARE(poller.mapDevices, (QStringList{"COM7-0: 1", PortA + "-0: 1", PortA + "-1: 1"}));
    QVERIFY(poller.map.isEmpty());

    // In device key order: COM7-0, then the two cards of port A.
    QCOMPARE(poller.screens.size(), 3);
    const ScreenDataInSoftSpace* old = poller.screens.at(0);
    const ScreenDataInSoftSpace* configured = poller.screens.at(1);
    const ScreenDataInSoftSpace* stored = poller.screens.at(2);
    QCOMPARE(old->uuid, OldId);
    QCOMPARE(stored->uuid, SectionedId);
    // None of the three had a name, so they are numbered by their place in the merged list and not
    // by card or port.
    QCOMPARE(namesOf(poller.screens), QStringLiteral("Screen (S-1) | Screen (S-2) | Screen (S-3)"));

    // The configuration's port loads became its cabinets.
    QCOMPARE(configured->getScrType(), ScreenDataInSoftSpace::Complex);
    QVERIFY(configured->onePortLoadInfoList.isEmpty());
    QCOMPARE(positionsOf(configured),
             QStringLiteral("0:0(0,0) 0:1(100,0) 0:2(200,0) 1:0(0,50) 1:1(100,50) 1:2(200,50)"));
    // The stored data does not decide where a cabinet belongs: port name and model id must be
    // those of the card it was read from, whichever of the three layouts that card used.
    for (const ScreenDataInSoftSpace* screen : qAsConst(poller.screens)) {
        const bool portB = screen == old;
        for (const CabinetInDevice* c : screen->cabinetInDeviceList) {
            QCOMPARE(c->getCommPortName(), portB ? PortB : PortA);
            QCOMPARE(c->getDeviceModelId(), portB ? 4356 : 257);
        }
        QVERIFY(screen->checkValue > 0);
    }
    QCOMPARE(old->cabinetInDeviceList.size(), 3);
    QCOMPARE(stored->cabinetInDeviceList.size(), 2);
    // Check values are taken before the names are given.
    ScreenDataInSoftSpace unnamed(*stored);
    for (CabinetInDevice* c : qAsConst(unnamed.cabinetInDeviceList))
        c->setScreenName(QString());
    QCOMPARE(stored->checkValue, jsonByteSum(unnamed));
    unnamed.clearChildLists();

    // Every card was read once: configuration, then flag, then its layout.
    int configReads = 0;
    // The comparison adds 1 for each request at ScreenConfig. Three cards must give exactly 3, so
    // a card that was read twice or left out would show.
    for (const RigLogEntry& e : m_proxy->rig()->log())
        configReads += e.request.address == ScreenConfig;
    QCOMPARE(configReads, 3);
}

void TestSoftSpaceRead::cardsShareAScreen()
{
    const QUuid shared("{5aa4ed00-0000-4000-8000-000000000003}");
    auto* left = new ScreenDataInSoftSpace;
    left->setUUID(shared.toString());
    left->setScrX(10);
    left->cabinetInDeviceList << cabinet(0, 0, 0, 0, 0, 128, 128) << cabinet(0, 0, 1, 128, 0, 128, 128);
    auto* right = new ScreenDataInSoftSpace;
    right->setUUID(shared.toString());
    // Differs from the 10 of the left half on purpose: the merged screen must show 10, so taking
    // the properties from card 1 would be noticed.
    right->setScrX(99);
    right->cabinetInDeviceList << cabinet(1, 0, 0, 256, 0, 128, 128);
    // Card 1 is written before card 0, so the order of writing cannot be what puts the left half
    // first.
    putSectioned(PortA, 1, right);
    putSectioned(PortA, 0, left);

    // Whatever order the device records lie in memory, the first card by
    // device key gives the merged screen its properties.
    for (int round = 0; round < 3; ++round) {
        Poller poller;
        poller.start(m_proxy.get(), {info(257, PortA, 2)});
        waitFor(&poller);
        QVERIFY(poller.success);
        QCOMPARE(poller.screens.size(), 1);
        const ScreenDataInSoftSpace* merged = poller.screens.first();
        QCOMPARE(merged->uuid, shared);
        QCOMPARE(merged->getScrX(), 10);
        QCOMPARE(merged->cabinetInDeviceList.size(), 3);
        QStringList xs;
        // Writes "x/device", so "256/1" is the right half's cabinet read from card 1. The expected
        // order is card 0's two cabinets followed by card 1's one.
        for (const CabinetInDevice* c : merged->cabinetInDeviceList)
            xs << QString::number(c->getXPos()) + '/' + QString::number(c->getDevID());
        QCOMPARE(xs.join(' '), QStringLiteral("0/0 128/0 256/1"));
        QCOMPARE(namesOf(poller.screens), QStringLiteral("Screen (S-1)"));
    }
}

void TestSoftSpaceRead::failedCardIsReported()
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->cabinetInDeviceList << cabinet(0, 0, 0, 0, 0, 128, 128);
    putSectioned(PortA, 0, screen);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortB, 0), SoftSpace, oldImage({oldComplexRecord(1)}).bytes()));
    // The selector limits the fault to the second card of port A. Card 0 on the same port and the
    // card on port B go on answering normally.
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"reply","comm":4,"select":{"target":"net/10.0.0.2,1|1"}})").object())
            > 0);

    Poller poller;
    poller.start(m_proxy.get(), {info(257, PortA, 2), info(257, PortB, 1)});
    waitFor(&poller);
    QVERIFY(!poller.success);
    // One card's failure fails the whole poll but is listed once, with the port and without the
    // card's index. The two cards that were read still have their entries in the map.
    QCOMPARE(poller.failures, QStringList{"6 " + PortA});
    QCOMPARE(poller.mapDevices, (QStringList{"COM7-0: 1", PortA + "-0: 1"}));
    QVERIFY(poller.screens.isEmpty());
}

void TestSoftSpaceRead::noEntriesCompleteAtOnce()
{
    Poller poller;
    // No event loop runs between this call and the checks, so a report count of 1 proves that an
    // empty poll completes synchronously.
    poller.start(m_proxy.get(), {});
    QCOMPARE(poller.reports, 1);
    QVERIFY(poller.success);
    QVERIFY(poller.failures.isEmpty());
    QVERIFY(poller.screens.isEmpty());

    // A card that holds no screens answers well and adds nothing.
    Poller blank;
    blank.start(m_proxy.get(), {info(257, PortA, 2)});
    waitFor(&blank);
    // Card 0 is read in the old layout, which a blank space is not; card 1 has no screens.
    QVERIFY(!blank.success);
    QCOMPARE(blank.failures, QStringList{"6 " + PortA});
    QVERIFY(blank.mapDevices.isEmpty());
}

void TestSoftSpaceRead::mergedScreensAreNamed_data()
{
    QTest::addColumn<QStringList>("names"); // of the first cabinet per screen, "-" for none
    QTest::addColumn<QString>("named");
    // The rows fix the naming rules. An unnamed screen becomes "Screen (S-n)", and the first
    // screen with a given name keeps it while later ones get "(S-n)" added. In "one counter for
    // both" the repeated Hall takes number 1 and the unnamed screen number 2, although it is
    // listed earlier. A screen without cabinets uses up no number.
    QTest::newRow("three unnamed") << QStringList{"", "", ""}
                                   << "Screen (S-1) | Screen (S-2) | Screen (S-3)";
    QTest::newRow("two named Hall") << QStringList{"Hall", "Hall"} << "Hall | Hall(S-1)";
    QTest::newRow("three named Hall") << QStringList{"Hall", "Hall", "Hall"} << "Hall | Hall(S-1) | Hall(S-2)";
    QTest::newRow("one counter for both") << QStringList{"Hall", "", "Hall"} << "Hall | Screen (S-2) | Hall(S-1)";
    QTest::newRow("distinct names stay") << QStringList{"Hall", "Foyer"} << "Hall | Foyer";
    QTest::newRow("screen without cabinets") << QStringList{"-", ""} << "- | Screen (S-1)";
}

void TestSoftSpaceRead::mergedScreensAreNamed()
{
    QFETCH(QStringList, names);
    QFETCH(QString, named);
    HWScreenDataAccessor::DeviceScreenMap map;
    // One card per screen; the cards' keys sort as the screens are listed.
    QList<DeviceBaseInfo*> keys;
    for (int i = 0; i < names.size(); ++i) {
        // Ports P0, P1 and P2 sort in the order of the rows' names, so the merged list can be
        // compared by position wherever the device objects lie in memory.
        auto* device = new DeviceBaseInfo(257, QStringLiteral("P%1").arg(i), 0, true, 4);
        keys << device;
        map.insert(device, new QList<ScreenDataInSoftSpace*>{namedScreen(names.at(i), names.at(i) == "-" ? 0 : 2)});
    }
    HWScreenDataAccessor accessor(m_proxy.get(), &map);
    QList<ScreenDataInSoftSpace*> merged;
    accessor.getSoftSpaceMapByEveryScreen(merged);
    QCOMPARE(namesOf(merged), named);
    // namesOf looks at the first cabinet only; this makes sure that the second one was given the
    // same name.
    for (const ScreenDataInSoftSpace* s : qAsConst(merged)) {
        for (const CabinetInDevice* c : s->cabinetInDeviceList)
            QCOMPARE(c->getScreenName(), s->cabinetInDeviceList.first()->getScreenName());
    }
    // The map keeps its own records.
    QCOMPARE(map.size(), names.size());
    // The map is emptied before its keys are deleted. These keys were made by the test and stay
    // its own to free; checkValueIsTheJsonByteSum even uses keys on the stack, so
    // deleteSoftSpaceMap must not delete keys it did not create.
    accessor.deleteSoftSpaceMap();
    QVERIFY(map.isEmpty());
    qDeleteAll(keys);
    deleteScreens(merged);
}

void TestSoftSpaceRead::checkValueIsTheJsonByteSum()
{
    HWScreenDataAccessor::DeviceScreenMap map;
    DeviceBaseInfo a(257, QStringLiteral("A"), 0, true, 4);
    DeviceBaseInfo b(257, QStringLiteral("B"), 0, true, 4);
    ScreenDataInSoftSpace* five = namedScreen(QStringLiteral("Hall"), 3);
    five->setScrX(5);
    // Adds a record of the second child list, so the sum covers port loads as well as cabinets.
    five->onePortLoadInfoList << portLoad(1, 2, 0, 0, 2, 0);
    ScreenDataInSoftSpace* six = new ScreenDataInSoftSpace(*five);
    // The copy has the same UUID as the original. Without the new one below, the merge would join
    // both into a single screen.
    six->setScrX(6);
    six->setUUID(QUuid::createUuid().toString());
    for (CabinetInDevice* c : qAsConst(six->cabinetInDeviceList))
        c->setScreenName(QStringLiteral("Foyer"));
    map.insert(&a, new QList<ScreenDataInSoftSpace*>{five});
    map.insert(&b, new QList<ScreenDataInSoftSpace*>{six});

    HWScreenDataAccessor accessor(m_proxy.get(), &map);
    QList<ScreenDataInSoftSpace*> merged;
    accessor.getSoftSpaceMapByEveryScreen(merged);
    QCOMPARE(merged.size(), 2);
    // The names Hall and Foyer are already distinct, so the merge leaves them alone and the sum
    // can be taken from the finished screen without clearing names first.
    QCOMPARE(merged.at(0)->checkValue, jsonByteSum(*merged.at(0)));
    QCOMPARE(merged.at(1)->checkValue, jsonByteSum(*merged.at(1)));
    // The two differ in ScrX ("5", "6"), their UUID texts and three names.
    qint32 delta = 1;
    for (char ch : merged.at(1)->getUUID().toLatin1())
        delta += quint8(ch);
    for (char ch : merged.at(0)->getUUID().toLatin1())
        delta -= quint8(ch);
    qint32 names = 0;
    for (char ch : QByteArray("Foyer"))
        names += ch;
    for (char ch : QByteArray("Hall"))
        names -= ch;
    QCOMPARE(merged.at(1)->checkValue - merged.at(0)->checkValue, delta + 3 * names);
    accessor.deleteSoftSpaceMap();
    deleteScreens(merged);
}

void TestSoftSpaceRead::portLoadsBecomeCabinets_data()
{
    QTest::addColumn<int>("lineType");
    QTest::addColumn<QString>("positions");
    // A grid of 3 by 2 cabinets, 100 wide and 50 high, walked as one snake. Types 0 to 3 run along
    // the rows and turn back at the end, 4 to 7 along the columns. Within each group the start is
    // left top, left bottom, right top, right bottom.
    QTest::newRow("0") << 0 << "(0,0) (100,0) (200,0) (200,50) (100,50) (0,50)";
    QTest::newRow("1") << 1 << "(0,50) (100,50) (200,50) (200,0) (100,0) (0,0)";
    QTest::newRow("2") << 2 << "(200,0) (100,0) (0,0) (0,50) (100,50) (200,50)";
    QTest::newRow("3") << 3 << "(200,50) (100,50) (0,50) (0,0) (100,0) (200,0)";
    QTest::newRow("4") << 4 << "(0,0) (0,50) (100,50) (100,0) (200,0) (200,50)";
    QTest::newRow("5") << 5 << "(0,50) (0,0) (100,0) (100,50) (200,50) (200,0)";
    QTest::newRow("6") << 6 << "(200,0) (200,50) (100,50) (100,0) (0,0) (0,50)";
    QTest::newRow("7") << 7 << "(200,50) (200,0) (100,0) (100,50) (0,50) (0,0)";
}

void TestSoftSpaceRead::portLoadsBecomeCabinets()
{
    QFETCH(int, lineType);
    QFETCH(QString, positions);
    // Runs the expansion with and without a device. Only with one do the cabinets take over the
    // load's rotation and the port name, and only then does the type change to Complex. Positions,
    // port, size and device id are the same both ways, and the port loads are used up in both.
    for (bool withDevice : {false, true}) {
        ScreenDataInSoftSpace screen;
        screen.setScrType(ScreenDataInSoftSpace::Simply);
        screen.setDeviceID(2);
        screen.setPortCols(1);
        screen.setPortRows(1);
        screen.setCabinetCol(3);
        screen.setCabinetRow(2);
        screen.setCabinetWidth(100);
        screen.setCabinetHeight(50);
        // Start and end are both inclusive: columns 0 to 2 and rows 0 to 1 give six cabinets. The
        // connect id counts along the chain from 0.
        screen.onePortLoadInfoList << portLoad(lineType, 5, 0, 0, 2, 1);
        screen.onePortLoadInfoList.first()->setRotationAngle(30);
        screen.onePortLoadInfoList.first()->setRotationCenterX(650);
        screen.onePortLoadInfoList.first()->setRotationCenterY(550);
        DeviceBaseInfo device(4356, PortB, 2, true, 4);
        HWScreenDataAccessor::parseCabinetsForSimplyScreen(&screen, withDevice ? &device : nullptr);

        QStringList cells;
        for (const CabinetInDevice* c : qAsConst(screen.cabinetInDeviceList)) {
            cells << QStringLiteral("(%1,%2)").arg(c->getXPos()).arg(c->getYPos());
            QCOMPARE(c->getConnectID(), uint(cells.size() - 1));
            QCOMPARE(c->getNetPort(), 5u);
            QCOMPARE(c->getDevID(), 2u);
            QCOMPARE(c->getWidth(), 100u);
            QCOMPARE(c->getHeight(), 50u);
            QCOMPARE(c->getRotationAngle(), withDevice ? 30.0 : 0.0);
            QCOMPARE(c->getRotationCenterX(), withDevice ? 650.0 : 0.0);
            QCOMPARE(c->getCommPortName(), withDevice ? PortB : QString());
        }
        QCOMPARE(cells.join(' '), positions);
        QVERIFY(screen.onePortLoadInfoList.isEmpty());
        QCOMPARE(screen.getScrType(), withDevice ? ScreenDataInSoftSpace::Complex : ScreenDataInSoftSpace::Simply);
        screen.clearChildLists();
    }
}

void TestSoftSpaceRead::doubtfulPortLoadsAreRefused_data()
{
    QTest::addColumn<int>("gridCols");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<int>("portCols");
    QTest::addColumn<int>("portRows");
    QTest::addColumn<QString>("loads"); // "lineType port sc sr ec er" separated by ";"
    QTest::addColumn<QString>("cabinets");
    // The second load starts at the right end of its own rectangle, so its chain runs (200,50),
    // (100,50), (0,50), and its connect ids begin at 0 again.
    QTest::newRow("two ports, chains restart")
        << 3 << 2 << 1 << 2 << "0 0 0 0 2 0; 2 1 0 1 2 1"
        << "0:0(0,0) 0:1(100,0) 0:2(200,0) 1:0(200,50) 1:1(100,50) 1:2(0,50)";
    // The number of ports, columns times rows, is an upper limit for the loads that are read: with
    // 3 ports and 2 loads both are expanded, with 1 port in the next row the second load is
    // ignored.
    QTest::newRow("fewer loads than ports") << 3 << 2 << 1 << 3 << "0 0 0 0 2 0; 0 1 0 1 2 1"
                                            << "0:0(0,0) 0:1(100,0) 0:2(200,0) 1:0(0,50) 1:1(100,50) 1:2(200,50)";
    QTest::newRow("loads beyond the ports are not read") << 3 << 2 << 1 << 1 << "0 0 0 0 2 0; 0 1 0 1 2 1"
                                                         << "0:0(0,0) 0:1(100,0) 0:2(200,0)";
    QTest::newRow("no port columns") << 3 << 2 << 0 << 2 << "0 0 0 0 2 0" << "";
    // A refused load is skipped and not fatal: port 0 gives nothing, while port 1 is still
    // expanded at its own place.
    QTest::newRow("column end before start") << 3 << 2 << 1 << 2 << "0 0 2 0 0 0; 0 1 0 1 2 1"
                                              << "1:0(0,50) 1:1(100,50) 1:2(200,50)";
    QTest::newRow("row end before start") << 3 << 2 << 1 << 1 << "0 0 0 1 2 0" << "";
    // Columns 0 to 3 and rows 0 to 1 would be 8 cabinets in a grid of 6, so the load is dropped
    // whole and not cut to fit.
    QTest::newRow("more cabinets than the grid") << 3 << 2 << 1 << 2 << "0 0 0 0 3 1; 0 1 0 1 2 1"
                                                 << "1:0(0,50) 1:1(100,50) 1:2(200,50)";
    // The limit holds for the sum over the ports: the first load already makes 6 cabinets, so the
    // 3 of the second no longer fit.
    QTest::newRow("grid full after the first port") << 3 << 2 << 1 << 2 << "0 0 0 0 2 1; 0 1 0 1 2 1"
                                                    << "0:0(0,0) 0:1(100,0) 0:2(200,0) 0:3(200,50) 0:4(100,50) 0:5(0,50)";
    // Inclusive ends make 65536 * 65536 = 4294967296 cabinets, more than the grid's 4294836225. In
    // 32 bits that product would wrap to 0 and pass the limit, so the count needs a wider type.
    QTest::newRow("a card's rectangle of 65535 x 65535") << 65535 << 65535 << 1 << 1 << "0 0 0 0 65535 65535" << "";
}

void TestSoftSpaceRead::doubtfulPortLoadsAreRefused()
{
    QFETCH(int, gridCols);
    QFETCH(int, gridRows);
    QFETCH(int, portCols);
    QFETCH(int, portRows);
    QFETCH(QString, loads);
    QFETCH(QString, cabinets);
    ScreenDataInSoftSpace screen;
    screen.setScrType(ScreenDataInSoftSpace::Simply);
    screen.setPortCols(uint(portCols));
    screen.setPortRows(uint(portRows));
    screen.setCabinetCol(uint(gridCols));
    screen.setCabinetRow(uint(gridRows));
    screen.setCabinetWidth(100);
    screen.setCabinetHeight(50);
    for (const QString& load : loads.split(';')) {
        // The part after a ";" begins with a space; without simplified() its first field would be
        // empty and the other numbers would shift by one.
        const QStringList v = load.simplified().split(' ');
        screen.onePortLoadInfoList << portLoad(v[0].toInt(), v[1].toUInt(), v[2].toUInt(), v[3].toUInt(),
                                               v[4].toUInt(), v[5].toUInt());
    }
    screen.cabinetInDeviceList << cabinet(0, 0, 0, 0, 0, 1, 1); // replaced by the expansion
    HWScreenDataAccessor::parseCabinetsForSimplyScreen(&screen, nullptr);
    QCOMPARE(positionsOf(&screen), cabinets);
    QVERIFY(screen.onePortLoadInfoList.isEmpty());
    screen.clearChildLists();

    // Screens of the other types are left as they are.
    ScreenDataInSoftSpace complex;
    complex.cabinetInDeviceList << cabinet(0, 0, 0, 7, 7, 1, 1);
    complex.onePortLoadInfoList << portLoad(0, 0, 0, 0, 1, 1);
    HWScreenDataAccessor::parseCabinetsForSimplyScreen(&complex, nullptr);
    QCOMPARE(positionsOf(&complex), QStringLiteral("0:0(7,7)"));
    QCOMPARE(complex.onePortLoadInfoList.size(), 1);
    complex.clearChildLists();
    // A null screen must be accepted as nothing to do; the check is simply that the call returns.
    HWScreenDataAccessor::parseCabinetsForSimplyScreen(nullptr, nullptr);
}

QTEST_GUILESS_MAIN(TestSoftSpaceRead)
#include "tst_softspace_read.moc"
