// The cabinet record, the change tracking of the cabinets sent to each
// device, and the sorting of a selection into device, port and cabinet targets.

#include "CabinetInfo.h"
#include "ChangeCabinetManager.h"
#include "DeviceBaseInfo.h"
#include "PortInfo.h"
#include "SendTargetManager.h"

#include <QMetaProperty>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Mutation = std::function<void(QList<CabinetInfo*>&, std::vector<std::unique_ptr<CabinetInfo>>&)>;

// The caller owns the returned record; the layouts and rigs here hand it straight to a unique_ptr.
// Port and chain place are narrowed to the field types, a signed char and an unsigned short, so
// callers must stay within those ranges to get back the number they passed.
CabinetInfo* makeCabinet(const QString& name, int port, int connect, double x, double y, unsigned w = 128,
                         unsigned h = 128)
{
    auto* cabinet = new CabinetInfo;
    cabinet->setCabinetName(name);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(static_cast<unsigned short>(connect));
    // The argument is a double, which picks the setter that stores the exact position together
    // with its truncated integer. An int argument would set the integer alone and leave the exact
    // value as it was.
    cabinet->setPositionX(x);
    cabinet->setPositionY(y);
    cabinet->setWidth(w);
    cabinet->setHeight(h);
    return cabinet;
}

// Port 1: "1.0" "1.1" "1.2" in a row; port 2: "2.0" "2.1" "2.2" below;
// port 3: "3.0" alone.
std::vector<std::unique_ptr<CabinetInfo>> referenceLayout()
{
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    for (int port = 1; port <= 2; ++port) {
        // For port 2 and i = 2 this makes "2.2" at x 256, y 128 with chain place 2. Within a port,
        // list order and chain order are therefore the same until a mutation changes them.
        for (int i = 0; i < 3; ++i)
            cabinets.emplace_back(makeCabinet(QStringLiteral("%1.%2").arg(port).arg(i), port, i, 128 * i, 128 * (port - 1)));
    }
    cabinets.emplace_back(makeCabinet(QStringLiteral("3.0"), 3, 0, 0, 256));
    return cabinets;
}

CabinetInfo* named(const QList<CabinetInfo*>& list, const QString& name)
{
    // The first match wins and an unknown name gives null. The mutations use the result unchecked,
    // so a row has to name a cabinet that is still in the list at that moment.
    for (CabinetInfo* cabinet : list) {
        if (cabinet->getCabinetName() == name)
            return cabinet;
    }
    return nullptr;
}

QStringList names(const QList<CabinetInfo*>& list)
{
    // The order of the list is kept, so comparing this result with an expected list checks the
    // order of the cabinets as well as their presence.
    QStringList out;
    for (const CabinetInfo* cabinet : list)
        out << cabinet->getCabinetName();
    return out;
}

} // namespace

// QTest::addColumn and QFETCH carry the mutation through QVariant, which needs the function type
// declared as a metatype. The macro specializes a template of Qt and therefore has to stand at
// global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Mutation)

class TestCabinetTracking : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row too, not just around each test function,
    // so references and offsets stored in the singleton by one row cannot reach the next.
    void init();
    void cleanup();

    void cabinetCopyAndEquality();
    void cabinetPositionsAndTexts();
    void cabinetProperties();

    void changeTypes_data();
    void changeTypes();
    void compareCabinet_data();
    void compareCabinet();
    void firstSendAndDeviceMatching();
    void rotationFlagAndOffsets();
    void newInstanceIsEmpty();

    void sendTargets_data();
    void sendTargets();
    void sameKeyKeepsTheLastDevice();
    void nothingToGroup();

private:
    // The device under which most tests store their reference. Model, port name and index identify
    // it; the last two arguments do not, as firstSendAndDeviceMatching shows with a record that
    // differs in both.
    DeviceBaseInfo m_device{0x1104, QStringLiteral("net/10.0.0.9,1"), 0, true, 4};
};

void TestCabinetTracking::init()
{
    // The manager outlives a test function because it is reached through a static accessor.
    // Dropping it here makes the following getInstance start without references, even if something
    // created one earlier.
    ChangeCabinetManager::deleteInstance();
}

void TestCabinetTracking::cleanup()
{
    ChangeCabinetManager::deleteInstance();
}

void TestCabinetTracking::cabinetCopyAndEquality()
{
    CabinetInfo original;
    // Voltage, model id, online state and port name are given values unlike their defaults, so
    // that the checks on the copy can tell a field left at its default from a copied one.
    original.setCabinetVoltage(110);
    original.setModelId(7);
    original.setToOnLine(true);
    original.setStrCommPortName(QStringLiteral("COM1"));
    original.setPixelPitch(3.9f);
    original.setGroupName(QStringLiteral("G"));
    original.setRotationAngle(12.5f);
    original.getDeviceInfo()->setDeviceID(3);

    CabinetInfo copy(original);
    // Copy construction leaves these fields at the values of a new record: 220 instead of 110, and
    // 65535 instead of 7.
    QCOMPARE(copy.getCabinetVoltage(), 220);
    QCOMPARE(copy.getModelId(), 65535);
    QVERIFY(!copy.isOnline());
    QVERIFY(copy.getStrCommPortName().isEmpty());
    QCOMPARE(copy.getPixelPitch(), 3.9f); // copied, though never compared
    // The copy owns a device record of its own with equal content. If the pointer were shared,
    // changing the device of one cabinet would silently change the other.
    QVERIFY(copy.getDeviceInfo() != original.getDeviceInfo());
    QCOMPARE(copy.getDeviceInfo()->getDeviceID(), static_cast<signed char>(3));
    QVERIFY(copy == original);

    // What is not copied is not compared either.
    copy.setPixelPitch(1.0f);
    copy.setModelId(1);
    copy.setCabinetVoltage(12);
    QVERIFY(copy == original);

    // Assignment leaves the same fields out, but on an existing object that means they keep their
    // old values: 48 and 9 stay, where copy construction gave 220 and 65535.
    CabinetInfo target;
    target.setCabinetVoltage(48);
    target.setModelId(9);
    target = original;
    QCOMPARE(target.getCabinetVoltage(), 48);
    QCOMPARE(target.getModelId(), 9);
    QVERIFY(target == original);

    // Cabinet equality looks into the device record, so a different device id makes two otherwise
    // equal cabinets differ. The id is set back to 3 so that the NaN check below depends on the
    // angle alone.
    target.getDeviceInfo()->setDeviceID(4);
    QVERIFY(target != original);
    target.getDeviceInfo()->setDeviceID(3);
    // A NaN compares unequal to itself under the plain operator. Equality has to treat two NaN
    // angles as the same, or such a cabinet would count as changed against its own copy.
    target.setRotationAngle(std::numeric_limits<float>::quiet_NaN());
    original.setRotationAngle(std::numeric_limits<float>::quiet_NaN());
    QVERIFY(target == original); // a record read back with a NaN still equals its copy
}

void TestCabinetTracking::cabinetPositionsAndTexts()
{
    CabinetInfo cabinet;
    // The integer is cut towards zero: -1.7 becomes -1, where rounding or flooring would give -2.
    cabinet.setPositionX(-1.7);
    QCOMPARE(cabinet.getPosX(), -1.7);
    QCOMPARE(cabinet.getPositionX(), -1);
    cabinet.setPositionY(2.5);
    QCOMPARE(cabinet.getPositionY(), 2); // this build truncates
    cabinet.setPositionX(40);
    QCOMPARE(cabinet.getPositionX(), 40);
    QCOMPARE(cabinet.getPosX(), -1.7); // the integer setter leaves the exact value

    // Nothing is assigned yet, so the texts show the unset state: "-1" for the sender and "NC" for
    // the receiver. The port text is merely required not to be empty.
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("NC"));
    QVERIFY(!cabinet.isConnected());
    QVERIFY(!cabinet.isBelongDevice());
    QVERIFY(!cabinet.portInfo().isEmpty());
    // Ids count from zero and the texts from one, so the zeros set here must show as "C-1", "1"
    // and "P-1". Zero is a valid id and must not be taken for unset.
    cabinet.setUnPortID(0);
    cabinet.setUnConnectID(0);
    cabinet.getDeviceInfo()->setDeviceID(0);
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("C-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("1"));
    QCOMPARE(cabinet.portInfo(), QStringLiteral("P-1"));
    QVERIFY(cabinet.isBelongDevice());

    DeviceBaseInfo device(0x1104, QStringLiteral("COM5"), 2, true, 4);
    // The cabinet takes over the content of the device, not the pointer, so a device on the stack
    // may go away while the cabinet lives on.
    cabinet.setDeviceinfo(&device);
    QVERIFY(cabinet.getDeviceInfo() != &device);
    QVERIFY(*cabinet.getDeviceInfo() == device);
}

void TestCabinetTracking::cabinetProperties()
{
    CabinetInfo cabinet;
    QStringList keys;
    const QMetaObject* meta = cabinet.metaObject();
    // Starting at propertyOffset skips what the base classes declare, such as objectName. The
    // remaining indices follow the order of declaration, so the list below pins names, spelling
    // and order; renaming or moving a property fails here.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        keys << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(keys, (QStringList{"Port", "Connect", "PixelPitch", "Angle", "GroupAngle", "ScenePosX", "ScenePosY",
                                "Width", "Height", "Catalog", "Rotate", "GroupID", "Factory", "Name", "FilePath",
                                "Uuid", "OffsetX", "OffsetY", "RotationCenterX", "RotationCenterY", "GroupName",
                                "GroupColor", "GroupCenterX", "GroupCenterY", "GroupX", "GroupY", "GroupWidth",
                                "GroupHeihgt", "cabinetsize", "cabinetHsize", "cabinetweight", "cabinetpower",
                                "cabinetPointspace", "SCreenName", "CabinetConfigPath"}));
    QCOMPARE(cabinet.property("Port").toInt(), -1);
    // The unset chain place is the largest unsigned 16-bit number, whereas the unset port is -1 in
    // a signed type.
    QCOMPARE(cabinet.property("Connect").toUInt(), 65535u);
    QCOMPARE(cabinet.property("GroupColor").toUInt(), 65526u);
    // 300 is 256 + 44, so the low byte that remains is 44. setProperty still reports success,
    // which means that a caller gets no sign of the narrowing.
    QVERIFY(cabinet.setProperty("Port", 300)); // narrowed to the byte
    QCOMPARE(int(cabinet.getUnPortID()), 44);
    // The int in the variant is converted to the float type of the property, so a writer need not
    // match the type exactly.
    QVERIFY(cabinet.setProperty("cabinetsize", 640));
    QCOMPARE(cabinet.getCabinetsize(), 640.0f);
}

void TestCabinetTracking::changeTypes_data()
{
    QTest::addColumn<Mutation>("mutate");
    // The codes used by the rows: 0 for a first send or added cabinets, 1 for removed ones, 2 for
    // a move, 3 for a change of port, chain place or size, 4 for a turn, 5 when no such change is
    // found.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("changed");

    using L = QList<CabinetInfo*>;
    using O = std::vector<std::unique_ptr<CabinetInfo>>;
    QTest::newRow("identical") << Mutation([](L&, O&) {}) << 5 << QStringList{};
    // "1.1" stands at x 128, so 138 is a pure move. A move concerns this cabinet alone, and its
    // neighbours on the port are not listed.
    QTest::newRow("moved") << Mutation([](L& l, O&) { named(l, "1.1")->setPositionX(138.0); }) << 2
                           << QStringList{"1.1"};
    QTest::newRow("turned") << Mutation([](L& l, O&) { named(l, "2.1")->setRotationAngle(30.0f); }) << 4
                            << QStringList{"2.1"};
    // The type and the list answer different questions. The record differs from its reference and
    // is listed, yet a rotation centre has no effect at angle 0, so the type stays 5.
    QTest::newRow("centre of an unturned cabinet")
        << Mutation([](L& l, O&) { named(l, "2.1")->setRotationCenter(QPointF(5, 5)); }) << 5 << QStringList{"2.1"};
    // Two cabinets change in different ways, and the one type returned is that of the turn, 4.
    // Both are listed all the same, so a caller must not assume that each listed cabinet changed
    // in the way the type says.
    QTest::newRow("moved on port 1, turned on port 2") << Mutation([](L& l, O&) {
        named(l, "1.1")->setPositionY(9.0);
        named(l, "2.1")->setRotationAngle(90.0f);
    }) << 4 << QStringList{"1.1", "2.1"};
    QTest::newRow("other field only") << Mutation([](L& l, O&) { named(l, "1.0")->setGroupName("X"); }) << 5
                                      << QStringList{"1.0"};
    // A change of type 3 lists the whole port, including "1.0" and "1.1", which are unchanged
    // themselves. Ports 2 and 3 stay out of the list.
    QTest::newRow("chain position renumbered")
        << Mutation([](L& l, O&) { named(l, "1.2")->setUnConnectID(5); }) << 3 << QStringList{"1.0", "1.1", "1.2"};
    QTest::newRow("cabinet resized") << Mutation([](L& l, O&) { named(l, "2.1")->setWidth(100); }) << 3
                                     << QStringList{"2.0", "2.1", "2.2"};
    // Both the port left and the port joined are listed. "1.2" comes after "2.2", in line with its
    // new chain place 3, although it still stands third in the caller's list.
    QTest::newRow("moved to another port") << Mutation([](L& l, O&) {
        named(l, "1.2")->setUnPortID(2);
        named(l, "1.2")->setUnConnectID(3);
    }) << 3 << QStringList{"1.0", "1.1", "2.0", "2.1", "2.2", "1.2"};
    // Port 3 has no cabinets left in the current list, so there is nothing to report for it; the
    // cabinet appears with port 2, where it is now.
    QTest::newRow("the only cabinet of a port moved") << Mutation([](L& l, O&) {
        named(l, "3.0")->setUnPortID(2);
        named(l, "3.0")->setUnConnectID(3);
    }) << 3 << QStringList{"2.0", "2.1", "2.2", "3.0"};
    // The new record goes to the owner vector first, which keeps it alive until the check is over.
    // With eight cabinets against seven the type is 0, and the whole list is returned in the
    // caller's order.
    QTest::newRow("added") << Mutation([](L& l, O& o) {
        o.emplace_back(makeCabinet("2.3", 2, 3, 384, 128));
        l.append(o.back().get());
    }) << 0 << QStringList{"1.0", "1.1", "1.2", "2.0", "2.1", "2.2", "3.0", "2.3"};
    // Only the pointer leaves the list; the owner vector still holds the record. Six cabinets
    // against seven give type 1, and all the remaining ones are returned.
    QTest::newRow("removed") << Mutation([](L& l, O&) { l.removeOne(named(l, "2.2")); }) << 1
                             << QStringList{"1.0", "1.1", "1.2", "2.0", "2.1", "3.0"};
}

void TestCabinetTracking::changeTypes()
{
    QFETCH(Mutation, mutate);
    QFETCH(int, type);
    QFETCH(QStringList, changed);

    std::vector<std::unique_ptr<CabinetInfo>> reference = referenceLayout();
    QList<CabinetInfo*> referenceList;
    for (auto& c : reference)
        referenceList.append(c.get());
    ChangeCabinetManager* manager = ChangeCabinetManager::getInstance();
    manager->setDeviceCabinets(&m_device, referenceList);
    // The manager keeps copies: changing the caller's records changes nothing.
    named(referenceList, "1.0")->setPositionX(999.0);

    // The layout is built a second time, so current and reference cabinets are equal in content
    // but are different objects. The manager has to match them by what they hold, never by
    // address.
    std::vector<std::unique_ptr<CabinetInfo>> current = referenceLayout();
    QList<CabinetInfo*> currentList;
    for (auto& c : current)
        currentList.append(c.get());
    // The mutation receives the list and its owner, because a row that adds a cabinet needs a
    // place to keep it.
    mutate(currentList, current);

    QList<CabinetInfo*> found;
    // Type and list are checked together: a row may have type 5 and still list a cabinet.
    QCOMPARE(manager->checkCabinetChange(&m_device, currentList, found), type);
    QCOMPARE(names(found), changed);
    for (CabinetInfo* cabinet : found)
        QVERIFY(currentList.contains(cabinet)); // the caller's own pointers
}

void TestCabinetTracking::compareCabinet_data()
{
    QTest::addColumn<Mutation>("mutate"); // applied to the current cabinet
    // When set, the reference and the current cabinet both stand at 45 degrees before the mutation
    // runs.
    QTest::addColumn<bool>("turnedReference");
    QTest::addColumn<int>("code");
    using L = QList<CabinetInfo*>;
    using O = std::vector<std::unique_ptr<CabinetInfo>>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("equal") << Mutation([](L&, O&) {}) << false << 5;
    // Within one cabinet a move hides a turn, giving 2. Across several cabinets it is the other
    // way round: the changeTypes row with a move and a turn gives 4.
    QTest::newRow("position and angle: position wins")
        << Mutation([](L& l, O&) {
               l[0]->setPositionX(1.0);
               l[0]->setRotationAngle(3.0f);
           })
        << false << 2;
    QTest::newRow("chain position") << Mutation([](L& l, O&) { l[0]->setUnConnectID(9); }) << false << 3;
    QTest::newRow("height") << Mutation([](L& l, O&) { l[0]->setHeight(64); }) << false << 3;
    QTest::newRow("angle") << Mutation([](L& l, O&) { l[0]->setRotationAngle(0.5f); }) << false << 4;
    // A NaN on one side only is a difference. Together with the NaN check in
    // cabinetCopyAndEquality this fixes the rule: NaN equals NaN and nothing else.
    QTest::newRow("NaN angle against 0") << Mutation([nan](L& l, O&) { l[0]->setRotationAngle(float(nan)); })
                                         << false << 4;
    // This row and the next apply the same mutation. At angle 0 the centre changes nothing and
    // gives 5; at 45 degrees it shifts the cabinet and gives 4, the code of a turn.
    QTest::newRow("centre, unturned") << Mutation([](L& l, O&) { l[0]->setRotationCenter(QPointF(1, 1)); })
                                      << false << 5;
    QTest::newRow("centre, turned") << Mutation([](L& l, O&) { l[0]->setRotationCenter(QPointF(1, 1)); }) << true
                                    << 4;
}

void TestCabinetTracking::compareCabinet()
{
    QFETCH(Mutation, mutate);
    QFETCH(bool, turnedReference);
    QFETCH(int, code);
    // The angle has to be set before the copy is made. Turning the reference afterwards would
    // leave the current cabinet at 0 and add an angle difference to the one under test.
    std::unique_ptr<CabinetInfo> reference(makeCabinet("r", 1, 0, 0, 0));
    if (turnedReference)
        reference->setRotationAngle(45.0f);
    CabinetInfo current(*reference);
    // The rows reach the current cabinet as l[0]. The owner vector is there just to satisfy the
    // signature, since no row here adds a cabinet.
    QList<CabinetInfo*> list{&current};
    std::vector<std::unique_ptr<CabinetInfo>> unused;
    mutate(list, unused);
    QCOMPARE(ChangeCabinetManager::compareCabinet(&current, reference.get()), code);
    // Two nulls count as equal, while a cabinet without a reference gives 3, so the caller treats
    // it like a changed connection. These checks do not depend on the row and simply repeat with
    // each one.
    QCOMPARE(ChangeCabinetManager::compareCabinet(nullptr, nullptr), 5);
    QCOMPARE(ChangeCabinetManager::compareCabinet(&current, nullptr), 3);
    QCOMPARE(ChangeCabinetManager::compareCabinet(&current, &current), 5);
}

void TestCabinetTracking::firstSendAndDeviceMatching()
{
    std::vector<std::unique_ptr<CabinetInfo>> layout = referenceLayout();
    QList<CabinetInfo*> list;
    for (auto& c : layout)
        list.append(c.get());
    ChangeCabinetManager* manager = ChangeCabinetManager::getInstance();
    QList<CabinetInfo*> changed;
    // Without a stored reference the check reports 0 and returns the whole list, the same answer
    // as for added cabinets.
    QCOMPARE(manager->checkCabinetChange(&m_device, list, changed), 0);
    QCOMPARE(changed, list);

    // The key is deleted right after the call. If the manager held the pointer instead of a copy,
    // the lookup below would read freed memory.
    auto* givenOnce = new DeviceBaseInfo(m_device);
    manager->setDeviceCabinets(givenOnce, list);
    delete givenOnce; // the manager kept its own copy
    // Model, port name and index match while the flag and the port count differ (false and 16
    // against true and 4). The device is still recognized, so the reference is found and the type
    // is 5.
    DeviceBaseInfo sameDevice(0x1104, m_device.getCommPortName(), 0, false, 16);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&sameDevice, list, changed), 5);
    QVERIFY(changed.isEmpty());

    // Another index, another model: other devices without a reference.
    DeviceBaseInfo otherIndex(0x1104, m_device.getCommPortName(), 1, true, 4);
    DeviceBaseInfo otherModel(0x1103, m_device.getCommPortName(), 0, true, 4);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&otherIndex, list, changed), 0);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&otherModel, list, changed), 0);

    // Replacing the reference replaces it whole.
    manager->setDeviceCabinets(&sameDevice, list.mid(0, 2));
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&m_device, list, changed), 0);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&m_device, list.mid(0, 1), changed), 1);

    // The map stores references for the devices it names and leaves the others alone. The first
    // device is not in it, so its two cabinets from above must still be the reference at the end.
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>> map{{&otherIndex, list}, {&otherModel, list.mid(0, 3)}};
    manager->setDeviceCabinetMap(map);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&otherIndex, list, changed), 5);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&otherModel, list.mid(0, 3), changed), 5);
    changed.clear();
    QCOMPARE(manager->checkCabinetChange(&m_device, list.mid(0, 2), changed), 5); // kept its reference
}

void TestCabinetTracking::rotationFlagAndOffsets()
{
    ChangeCabinetManager* manager = ChangeCabinetManager::getInstance();
    // A device without a reference has no turned cabinet; the question must not fail or answer
    // yes.
    QVERIFY(!manager->hasRotatedCabinet(&m_device));
    std::unique_ptr<CabinetInfo> plain(makeCabinet("p", 0, 0, 0, 0));
    std::unique_ptr<CabinetInfo> turned(makeCabinet("t", 0, 1, 128, 0));
    manager->setDeviceCabinets(&m_device, {plain.get()});
    QVERIFY(!manager->hasRotatedCabinet(&m_device));
    // NaN differs from 0 and so counts as turned. The manager keeps copies, hence
    // setDeviceCabinets has to be called again after each change of angle for the flag to follow.
    turned->setRotationAngle(std::numeric_limits<float>::quiet_NaN());
    manager->setDeviceCabinets(&m_device, {plain.get(), turned.get()});
    QVERIFY(manager->hasRotatedCabinet(&m_device));
    turned->setRotationAngle(360.0f); // this build counts every angle but 0
    manager->setDeviceCabinets(&m_device, {turned.get()});
    QVERIFY(manager->hasRotatedCabinet(&m_device));

    int x = -1;
    int y = -1;
    // When no offset is stored, the call returns false and leaves the outputs alone, so x keeps
    // its -1. A caller can preset defaults and ignore the result.
    QVERIFY(!manager->getDeviceOffset(&m_device, &x, &y));
    QCOMPARE(x, -1);
    manager->setDeviceOffset(&m_device, 10, 20);
    // An equal device in another object addresses the same entry: the second call overwrites 10,
    // 20 instead of adding a rival entry.
    DeviceBaseInfo same(m_device);
    manager->setDeviceOffset(&same, 30, 40);
    QVERIFY(manager->getDeviceOffset(&m_device, &x, &y));
    QCOMPARE(QPoint(x, y), QPoint(30, 40));
}

void TestCabinetTracking::newInstanceIsEmpty()
{
    std::unique_ptr<CabinetInfo> one(makeCabinet("p", 0, 0, 0, 0));
    // Both kinds of state are filled, a reference and an offset, so the check after deleteInstance
    // shows that neither of them survives into the next instance.
    ChangeCabinetManager::getInstance()->setDeviceCabinets(&m_device, {one.get()});
    ChangeCabinetManager::getInstance()->setDeviceOffset(&m_device, 1, 2);
    ChangeCabinetManager::deleteInstance();
    QList<CabinetInfo*> changed;
    QCOMPARE(ChangeCabinetManager::getInstance()->checkCabinetChange(&m_device, {one.get()}, changed), 0);
    // Null outputs are acceptable here because nothing is found and nothing is written.
    QVERIFY(!ChangeCabinetManager::getInstance()->getDeviceOffset(&m_device, nullptr, nullptr));
}

// ---- Send targets -------------------------------------------------------------

namespace {

// Device "A": COM1 index 0, counts {0: 2, 1: 3}. "B": COM1 index 1 with an
// empty count map. "C": COM2 index 0 without counts.
struct TargetRig
{
    DeviceBaseInfo a{0x1104, QStringLiteral("COM1"), 0, true, 4};
    DeviceBaseInfo b{0x1104, QStringLiteral("COM1"), 1, true, 4};
    DeviceBaseInfo c{0x1104, QStringLiteral("COM2"), 0, true, 4};
    // The device is whole with 2 + 3 = 5 cards: places 0 and 1 on port 0, and places 0 to 2 on
    // port 1.
    QMap<int, int> countsA{{0, 2}, {1, 3}};
    QMap<int, int> countsB;
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;

    // Each cabinet takes the next place of its device's port, as wiring gives them.
    QMap<QPair<const DeviceBaseInfo*, int>, int> nextPlace;

    CabinetInfo* add(const QString& name, DeviceBaseInfo* device, int port)
    {
        // A missing key starts at 0 and is raised after use, so cabinets get places in the order
        // they are added, separately for each device and port. "b0" has place 0 although "a0" has
        // it too.
        cabinets.emplace_back(makeCabinet(name, port, nextPlace[qMakePair(device, port)]++, 0, 0));
        // Without a device the cabinet keeps its default device record, which makes it unwired
        // even though its port is 0.
        if (device)
            cabinets.back()->setDeviceinfo(device);
        return cabinets.back().get();
    }

    TargetRig()
    {
        // The order of these calls sets the places: "a0" and "a1" take 0 and 1 on port 0, "a2" to
        // "a4" take 0 to 2 on port 1. Inserting a call in between would shift the rows' meaning.
        add("a0", &a, 0);
        add("a1", &a, 0);
        add("a2", &a, 1);
        add("a3", &a, 1);
        add("a4", &a, 1);
        add("a9", &a, 2); // a port the counts do not list
        // Places the hardware does not have: design cabinets past the chain's end.
        add("a0+2", &a, 0);
        add("a0+3", &a, 0);
        add("a0+4", &a, 0);
        add("a1+3", &a, 1);
        add("b0", &b, 0);
        add("c0", &c, 0);
        add("loose", nullptr, 0);
    }

    QList<CabinetInfo*> pick(const QStringList& names) const
    {
        // The result follows the order of the names, not that of the rig, because some rows test
        // selection order. A name the rig does not have is skipped without notice.
        QList<CabinetInfo*> list;
        for (const QString& name : names) {
            for (const auto& cabinet : cabinets) {
                if (cabinet->getCabinetName() == name)
                    list.append(cabinet.get());
            }
        }
        return list;
    }
};

} // namespace

void TestCabinetTracking::sendTargets_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("devices");
    // A port target is written as the device key, a colon and the port index, for example
    // "COM1-0:0".
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("cabinets");
    // All five places are covered, whatever the order of selection. A whole device replaces its
    // ports and cabinets, so the other two lists stay empty and nothing is sent twice.
    QTest::newRow("every cabinet of a device") << QStringList{"a4", "a0", "a1", "a2", "a3"} << QStringList{"COM1-0"}
                                               << QStringList{} << QStringList{};
    QTest::newRow("more than the counts") << QStringList{"a0", "a1", "a2", "a3", "a4", "a9"} << QStringList{"COM1-0"}
                                          << QStringList{} << QStringList{};
    // As many cabinets as the device has cards, or as its port has, but not its cards.
    QTest::newRow("device's count, all on one port")
        << QStringList{"a0", "a1", "a0+2", "a0+3", "a0+4"} << QStringList{} << QStringList{"COM1-0:0"} << QStringList{};
    // Five are selected and the counts add up to five, but place 2 of port 1 is missing. Port 0
    // has places 0 and 1 and is whole, with the extra "a0+2" absorbed; the two on port 1 go out
    // singly.
    QTest::newRow("device's count, a card of another port missing")
        << QStringList{"a0", "a1", "a0+2", "a2", "a3"} << QStringList{} << QStringList{"COM1-0:0"}
        << QStringList{"a2", "a3"};
    // The three chosen hold places 1, 2 and 3 while the port has 0, 1 and 2. Counting alone would
    // take it for whole and also send to the unselected card at place 0.
    QTest::newRow("port's count, its first card missing")
        << QStringList{"a3", "a4", "a1+3"} << QStringList{} << QStringList{} << QStringList{"a3", "a4", "a1+3"};
    QTest::newRow("one short: whole port and cabinets") << QStringList{"a3", "a0", "a1", "a2"} << QStringList{}
                                                        << QStringList{"COM1-0:0"} << QStringList{"a3", "a2"};
    QTest::newRow("part of a port") << QStringList{"a2", "a3"} << QStringList{} << QStringList{}
                                    << QStringList{"a2", "a3"};
    QTest::newRow("unlisted port") << QStringList{"a9", "a0"} << QStringList{} << QStringList{} << QStringList{"a0", "a9"};
    // An empty map sums to 0, so no card could ever be missing from it. It must not count as
    // complete on that ground, and the cabinet goes out on its own.
    QTest::newRow("empty counts are never whole") << QStringList{"b0"} << QStringList{} << QStringList{}
                                                  << QStringList{"b0"};
    QTest::newRow("no counts at all") << QStringList{"c0"} << QStringList{} << QStringList{} << QStringList{"c0"};
    QTest::newRow("unwired cabinet") << QStringList{"loose"} << QStringList{} << QStringList{} << QStringList{};
    // Keys sort as COM1-0, COM1-1, COM2-0, so "c0" moves from first to last. Within port 1 the
    // selection order holds and "a4" stays before "a3".
    QTest::newRow("order: keys, then ports, then selection")
        << QStringList{"c0", "a1", "b0", "a0", "a4", "a3"} << QStringList{} << QStringList{"COM1-0:0"}
        << QStringList{"a4", "a3", "b0", "c0"};
}

void TestCabinetTracking::sendTargets()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, ports);
    QFETCH(QStringList, cabinets);
    TargetRig rig;
    QList<DeviceBaseInfo*> all{&rig.a, &rig.b, &rig.c};
    SendTargetManager manager(&all);
    manager.addDevicePortCabinets(&rig.a, &rig.countsA);
    manager.addDevicePortCabinets(&rig.b, &rig.countsB);
    manager.addDevicePortCabinets(&rig.c, nullptr);
    QList<CabinetInfo*> selected = rig.pick(selection);
    // The manager is given the address of the list, so the selection stays alive in this function
    // until the targets have been fetched.
    manager.setCabinetList(&selected);

    QList<DeviceBaseInfo*> outDevices;
    QList<PortInfo*> outPorts;
    QList<CabinetInfo*> outCabinets;
    manager.getSendTargets(&outDevices, &outPorts, &outCabinets);
    QStringList gotDevices;
    for (DeviceBaseInfo* d : outDevices) {
        QVERIFY(d == &rig.a || d == &rig.b || d == &rig.c); // the given records, not copies
        gotDevices << SendTargetManager::makeDeviceKey(d);
    }
    QStringList gotPorts;
    for (PortInfo* p : outPorts) {
        // Port targets are compared as text because they are new objects whose addresses say
        // nothing; a port carries its device's name and index, so it can be passed to
        // makeDeviceKey.
        gotPorts << SendTargetManager::makeDeviceKey(p) + QLatin1Char(':') + QString::number(p->getPortIndex());
        // A port target carries its device's port count, which its writers check the index against.
        const DeviceBaseInfo* owner = p->getCommPortName() == rig.a.getCommPortName() && p->getDeviceID() == rig.a.getDeviceID()
            ? &rig.a
            : &rig.b;
        QCOMPARE(p->getPortCount(), owner->getPortCount());
        QVERIFY(p->getPortIndex() < p->getPortCount());
    }
    // The port targets belong to the caller, unlike the devices and cabinets, which are the given
    // records. They are freed once their texts have been taken.
    qDeleteAll(outPorts);
    QCOMPARE(gotDevices, devices);
    QCOMPARE(gotPorts, ports);
    QCOMPARE(names(outCabinets), cabinets);
}

void TestCabinetTracking::sameKeyKeepsTheLastDevice()
{
    DeviceBaseInfo first(0x1104, QStringLiteral("COM1"), 0, true, 4);
    // The model is not part of the key, so this device and the first share "COM1-0" despite their
    // different models.
    DeviceBaseInfo second(0x1103, QStringLiteral("COM1"), 0, true, 4);
    QCOMPARE(SendTargetManager::makeDeviceKey(&first), QStringLiteral("COM1-0"));
    DeviceBaseInfo unset(0x1104, QStringLiteral("COM1"), -1, true, 4);
    QCOMPARE(SendTargetManager::makeDeviceKey(&unset), QStringLiteral("COM1--1"));
    // 200 does not fit a signed char and becomes 200 - 256 = -56. The key then has two dashes, the
    // separator and the minus sign, just as for index -1.
    DeviceBaseInfo high(0x1104, QStringLiteral("COM1"), static_cast<signed char>(200), true, 4);
    QCOMPARE(SendTargetManager::makeDeviceKey(&high), QStringLiteral("COM1--56"));

    QList<DeviceBaseInfo*> all{&first, &second};
    SendTargetManager manager(&all);
    QMap<int, int> counts{{0, 1}};
    manager.addDevicePortCabinets(&first, &counts);
    std::unique_ptr<CabinetInfo> cabinet(makeCabinet("x", 0, 0, 0, 0));
    // Counts and cabinet both refer to the first device. The lookup goes through the shared key,
    // so the later entry of the list is returned in its place.
    cabinet->setDeviceinfo(&first);
    QList<CabinetInfo*> selected{cabinet.get()};
    manager.setCabinetList(&selected);
    QList<DeviceBaseInfo*> devices;
    // Outputs the caller has no use for may be null.
    manager.getSendTargets(&devices, nullptr, nullptr);
    QCOMPARE(devices, (QList<DeviceBaseInfo*>{&second}));
    QCOMPARE(SendTargetManager::sumPortCounts(&counts), 1);
    QCOMPARE(SendTargetManager::sumPortCounts(nullptr), 0);
}

void TestCabinetTracking::nothingToGroup()
{
    TargetRig rig;
    // Each of these two lists starts with one null entry. A size of 1 at the end shows that the
    // calls neither added to them nor cleared them.
    QList<DeviceBaseInfo*> devices{nullptr};
    QList<PortInfo*> ports;
    QList<CabinetInfo*> cabinets{nullptr};
    SendTargetManager withoutList(nullptr);
    QList<CabinetInfo*> selected = rig.pick({"a0"});
    withoutList.setCabinetList(&selected);
    withoutList.getSendTargets(&devices, &ports, &cabinets); // no devices: nothing
    QList<DeviceBaseInfo*> all{&rig.a};
    // This manager has devices but never gets a selection, the opposite of the one above.
    SendTargetManager noSelection(&all);
    noSelection.getSendTargets(&devices, &ports, &cabinets);
    QCOMPARE(devices.size(), 1);
    QVERIFY(ports.isEmpty());
    QCOMPARE(cabinets.size(), 1);
}

// Builds a main with QCoreApplication, so the test runs without a display. The include after it
// brings in the moc output that a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(TestCabinetTracking)
#include "tst_cabinet_tracking.moc"
