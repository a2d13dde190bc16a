// The value tree: what a record becomes and how a tree loads back.

#include "AbstractSerializable.h"
#include "SerializeToJson.h"
#include "SerializeToXML.h"
#include "Serializer.h"
#include "TestRecords.h"

#include <QtTest>

namespace {

// A flat record for the base class; its pure virtual gives the factory key.
class FlatRecord : public AbstractSerializable
{
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(QSize Size MEMBER m_size)
    Q_PROPERTY(Record::Mode RunMode MEMBER m_mode)
    Q_PROPERTY(int Serial READ serial)
public:
    explicit FlatRecord(QObject* parent = nullptr) : AbstractSerializable(parent) {}
    QString serializationKey() const override { return QStringLiteral("FlatRecord"); }
    // Has no WRITE function, so the trees that flatRecords() expects do not contain it.
    int serial() const { return 1; }
    // Counts its calls so that flatRecords() can show that loading through AbstractSerializable
    // makes none, unlike Serializer::deserialize().
    Q_INVOKABLE void setup() { ++setups; }

    int m_count = 0;
    QSize m_size = QSize(0, 0);
    Record::Mode m_mode = Record::Mode_Auto;
    int setups = 0;
};

// Compares type and value: QVariant's own comparison would find "007" equal to 7.
#define COMPARE_VARIANT(actual, expected)                                                                    \
    do {                                                                                                     \
        const QVariant a_ = (actual);                                                                        \
        const QVariant e_ = (expected);                                                                      \
        QCOMPARE(QMetaType::typeName(a_.userType()), QMetaType::typeName(e_.userType()));                    \
        QCOMPARE(a_, e_);                                                                                    \
    } while (false)

} // namespace

class TestSerializerTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerListComparators(); }
    // The log is shared by the whole program and QtTest calls init() before every test function
    // and data row, so each starts with an empty log whatever ran before it.
    void init() { setupLog().clear(); }

    void emptyObjects()
    {
        QObject plain;
        // Even a plain QObject has the property objectName, so the empty tree also shows that this
        // one is left out.
        QVERIFY(Serializer::serialize(&plain).isEmpty());
        QVERIFY(Serializer::serializeEx(nullptr, true, true).isEmpty());
        // There is nothing to compare; the test holds if a null object is passed over without a
        // crash.
        Serializer::deserialize(nullptr, {{QStringLiteral("Count"), 1}}, testFactory());
    }

    void keysInCodeUnitOrder()
    {
        Record r;
        fillRecord(&r);
        // Properties and child records share one sorted list of keys. Capitals have lower code
        // units than small letters, so "alpha" comes last, and "Serial" is absent because it is
        // read-only.
        const QStringList expected = {
            "Any", "Big", "Blob", "Cabinet", "Chip", "Count", "Enabled", "Factor", "Flags", "Gains", "Huge",
            "Ints", "Level", "Levels", "MainPort", "Name", "Offset", "Port", "Ratio", "RunMode", "Size",
            "Sizes", "Stamp", "Tags", "Unsigned", "alpha"};
        QCOMPARE(Serializer::serialize(&r).keys(), expected);
    }

    void childKeys()
    {
        Record r;
        fillRecord(&r);
        const QVariantMap tree = Serializer::serialize(&r);

        // Unnamed children go under their class name, several of one name into a list in child order.
        const QVariantList ports = tree.value("Port").toList();
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports.at(0).toMap().value("Index"), QVariant(1));
        QCOMPARE(ports.at(1).toMap().value("Index"), QVariant(2));
        QCOMPARE(ports.at(0).toMap().value("Label"), QVariant("left"));

        // One child gives a plain nested tree; the named one goes under its name.
        QCOMPARE(tree.value("MainPort").userType(), int(QMetaType::QVariantMap));
        QCOMPARE(tree.value("MainPort").toMap().value("Label"), QVariant("main"));
        const QVariantMap cabinet = tree.value("Cabinet").toMap();
        QCOMPARE(cabinet.value("Column"), QVariant(2));
        // The cabinet's own child is saved by the same rule one level down, under its class name
        // inside the cabinet's tree.
        QCOMPARE(cabinet.value("DeviceInfo").toMap().value("PortName"), QVariant("/dev/ttyUSB0"));
    }

    void readOnlyProperties()
    {
        Record r;
        QVERIFY(!Serializer::serialize(&r).contains("Serial"));
        QVERIFY(!Serializer::serializeEx(&r, false, true).contains("Serial"));
        // The second argument brings read-only properties into the tree. It does not bring in
        // objectName, as the next check shows.
        QCOMPARE(Serializer::serialize(&r, true).value("Serial"), QVariant(4711));
        QVERIFY(!Serializer::serialize(&r, true).contains("objectName"));
    }

    void enumSaving_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("asNames");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number") << QByteArray("RunMode") << 1 << false << QVariant(1);
        // The enum's type name is cut from the front of the key, along with an underscore if one
        // follows: Mode_Auto gives "Auto" and ModeHybrid gives "Hybrid".
        QTest::newRow("prefix and underscore") << QByteArray("RunMode") << 0 << true << QVariant("Auto");
        QTest::newRow("prefix without underscore") << QByteArray("RunMode") << 2 << true << QVariant("Hybrid");
        // A value that has no key cannot be named, so it stays a number even when names are asked
        // for, and nothing is lost.
        QTest::newRow("no key has the value") << QByteArray("RunMode") << 99 << true << QVariant(99);
        // The type is called ChipType, so "Chip_" is not its prefix and the key stays whole, while
        // ChipType_ICN2038 in the next row is trimmed.
        QTest::newRow("other prefix kept") << QByteArray("Chip") << 3 << true << QVariant("Chip_MBI5028");
        QTest::newRow("own prefix trimmed") << QByteArray("Chip") << 7 << true << QVariant("ICN2038");
        QTest::newRow("chip number") << QByteArray("Chip") << 7 << false << QVariant(7);
    }

    void enumSaving()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(bool, asNames);
        QFETCH(QVariant, expected);
        Record r;
        if (property == "RunMode")
            r.m_runMode = Record::Mode(value);
        else
            r.m_chip = Record::ChipType(value);
        // The types are compared as well, because QVariant's own comparison would accept the text
        // "1" for the number 1.
        COMPARE_VARIANT(Serializer::serializeEx(&r, false, asNames).value(property), expected);
    }

    void nestedEnumsStayNumbers()
    {
        Record r;
        auto* port = new Port(&r);
        port->m_kind = Port::Kind_Fibre;
        // The request for names reaches only the record it is made for: the Kind of the port below
        // it is still saved as the number 1.
        COMPARE_VARIANT(Serializer::serializeEx(&r, false, true).value("Port").toMap().value("Kind"), QVariant(1));
    }

    void enumLoading_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("trimmed key") << QByteArray("RunMode") << QVariant("Manual") << 1;
        QTest::newRow("key without underscore") << QByteArray("RunMode") << QVariant("Hybrid") << 2;
        // Both spellings load, so a file with the full key Mode_Manual gives the same value as one
        // with "Manual".
        QTest::newRow("untrimmed key") << QByteArray("RunMode") << QVariant("Mode_Manual") << 1;
        QTest::newRow("number") << QByteArray("RunMode") << QVariant(2) << 2;
        QTest::newRow("number text") << QByteArray("RunMode") << QVariant("1") << 1;
        // Numbers read from JSON arrive as doubles, so a whole double has to do as an enum value.
        QTest::newRow("JSON number") << QByteArray("RunMode") << QVariant(1.0) << 1;
        // Keys are matched by exact case. The 5 expected here and in the next row is the value
        // enumLoading() sets beforehand, so it means that nothing was written.
        QTest::newRow("case differs") << QByteArray("RunMode") << QVariant("manual") << 5;
        QTest::newRow("unknown key") << QByteArray("RunMode") << QVariant("Bogus") << 5;
        QTest::newRow("untrimmable key") << QByteArray("Chip") << QVariant("Chip_MBI5028") << 3;
        QTest::newRow("trimmed chip key") << QByteArray("Chip") << QVariant("ICN2038") << 7;
    }

    void enumLoading()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        Record r;
        // No row expects a successful load to give 5, so finding it afterwards shows that the
        // property was left alone.
        r.m_runMode = Record::Mode(5);
        r.m_chip = Record::ChipType(5);
        // The debug message has to be switched on, because ignoreMessage() fails the test if the
        // message never comes. That proves the value went through the enum branch. The filter is
        // global and stays in force for the tests after this one.
        QLoggingCategory::setFilterRules(QStringLiteral("tessmate.serializer.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("propertyName=" + property + " QMetaEnum type="));
        // No child records are loaded here, so an empty factory is enough.
        Serializer::deserialize(&r, {{QString::fromLatin1(property), value}}, {});
        QCOMPARE(property == "RunMode" ? int(r.m_runMode) : int(r.m_chip), expected);
    }

    void savedForms()
    {
        Record r;
        fillRecord(&r);
        const QVariantMap tree = Serializer::serialize(&r);
        COMPARE_VARIANT(tree.value("Size"), QVariant("1920*1080"));
        COMPARE_VARIANT(tree.value("Blob"), QVariant("AAH+/0FC"));
        COMPARE_VARIANT(tree.value("Stamp"), QVariant("2024-03-05T14:07:09Z"));
        // Both one-byte properties come out as int, not as a character type; the comparison of
        // types would show the difference.
        COMPARE_VARIANT(tree.value("Level"), QVariant(7));
        COMPARE_VARIANT(tree.value("Offset"), QVariant(-3));
        COMPARE_VARIANT(tree.value("Ints"), QVariant(QVariantList{3, -4}));
        COMPARE_VARIANT(tree.value("Flags"), QVariant(QVariantList{true, false}));
        COMPARE_VARIANT(tree.value("Gains"), QVariant(QVariantList{1.5, -0.25}));
        COMPARE_VARIANT(tree.value("Levels"), QVariant(QVariantList{0.25f}));
        COMPARE_VARIANT(tree.value("Sizes"), QVariant(QVariantList{"64*32", "128*64"}));
        // Items of a text list stay text, so "007" keeps its zeros and does not become 7.
        COMPARE_VARIANT(tree.value("Tags"), QVariant(QVariantList{"front", "007"}));

        // An offset of 7200 seconds is written as +02:00 and is not converted to UTC, and the half
        // second is dropped.
        r.m_stamp = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 500), Qt::OffsetFromUTC, 7200);
        COMPARE_VARIANT(Serializer::serialize(&r).value("Stamp"), QVariant("2024-03-05T14:07:09+02:00"));
    }

    // Tree values converted to the destination property's type; an empty
    // expected value means the property keeps what it held.
    void propertyWrite_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // An invalid QVariant marks the rows where the load must not write. propertyWrite() then
        // compares with the value it read before loading.
        const QVariant kept;
        QTest::newRow("text keeps zeros") << QByteArray("Name") << QVariant("007") << QVariant("007");
        QTest::newRow("text keeps capitals") << QByteArray("Name") << QVariant("TRUE") << QVariant("TRUE");
        // The whole double 5.0 becomes "5" without a decimal point, as a text property can meet a
        // number read from JSON.
        QTest::newRow("number to text") << QByteArray("Name") << QVariant(5.0) << QVariant("5");
        QTest::newRow("int from text") << QByteArray("Count") << QVariant("007") << QVariant(7);
        QTest::newRow("int from +3") << QByteArray("Count") << QVariant("+3") << QVariant(3);
        QTest::newRow("int from double") << QByteArray("Count") << QVariant(3.0) << QVariant(3);
        QTest::newRow("int from bool") << QByteArray("Count") << QVariant(true) << QVariant(1);
        // Text that is not wholly a whole number is refused, not read up to the first bad
        // character: "1.5" in the next row does not become 1.
        QTest::newRow("int from word") << QByteArray("Count") << QVariant("abc") << kept;
        QTest::newRow("int from decimal") << QByteArray("Count") << QVariant("1.5") << kept;
        // 5000000000 is past the int limit of 2147483647, and the property keeps its value instead
        // of taking a wrapped one.
        QTest::newRow("int overflow") << QByteArray("Count") << QVariant("5000000000") << kept;
        QTest::newRow("qint64") << QByteArray("Big") << QVariant("5000000000") << QVariant(qint64(5000000000LL));
        // The extreme values of both 64-bit types have to arrive exactly. A way through double
        // would round 18446744073709551615 up to 2^64, which no longer fits.
        QTest::newRow("qint64 min") << QByteArray("Big") << QVariant("-9223372036854775808")
                                    << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("quint64 max") << QByteArray("Huge") << QVariant("18446744073709551615")
                                     << QVariant(std::numeric_limits<quint64>::max());
        // A negative number is refused for an unsigned property; wrapped, -1 would turn into the
        // largest value.
        QTest::newRow("quint64 negative") << QByteArray("Huge") << QVariant("-1") << kept;
        QTest::newRow("uint") << QByteArray("Unsigned") << QVariant("4000000000") << QVariant(4000000000u);
        QTest::newRow("uint negative") << QByteArray("Unsigned") << QVariant(-1) << kept;
        QTest::newRow("bool TRUE") << QByteArray("Enabled") << QVariant("TRUE") << QVariant(true);
        QTest::newRow("bool False") << QByteArray("Enabled") << QVariant("False") << QVariant(false);
        QTest::newRow("bool 1") << QByteArray("Enabled") << QVariant("1") << QVariant(true);
        QTest::newRow("bool word") << QByteArray("Enabled") << QVariant("yes") << kept;
        QTest::newRow("double 1.50") << QByteArray("Ratio") << QVariant("1.50") << QVariant(1.5);
        QTest::newRow("double 1e5") << QByteArray("Ratio") << QVariant("1e5") << QVariant(100000.0);
        QTest::newRow("double .5") << QByteArray("Ratio") << QVariant(".5") << QVariant(0.5);
        QTest::newRow("double 3.") << QByteArray("Ratio") << QVariant("3.") << QVariant(3.0);
        QTest::newRow("double word") << QByteArray("Ratio") << QVariant("x") << kept;
        // This is 0.1f written out as a double, and it must give the same float again.
        QTest::newRow("float") << QByteArray("Factor") << QVariant("0.10000000149011612") << QVariant(0.1f);
        // 1e300 is a valid double but far beyond the float range, so the property is kept instead
        // of becoming infinite.
        QTest::newRow("float overflow") << QByteArray("Factor") << QVariant("1e300") << kept;
        QTest::newRow("uchar decimal") << QByteArray("Level") << QVariant("200") << QVariant::fromValue<uchar>(200);
        // Digits are read as a number before the text is tried as a character: "7" gives 7 and not
        // 55, the code of the digit, while "A" in the next row gives 65.
        QTest::newRow("uchar digit") << QByteArray("Level") << QVariant("7") << QVariant::fromValue<uchar>(7);
        QTest::newRow("uchar character") << QByteArray("Level") << QVariant("A") << QVariant::fromValue<uchar>(65);
        QTest::newRow("uchar number") << QByteArray("Level") << QVariant(200.0) << QVariant::fromValue<uchar>(200);
        // 256 is one past the largest uchar and is refused; wrapped into a byte it would be 0.
        QTest::newRow("uchar overflow") << QByteArray("Level") << QVariant("256") << kept;
        QTest::newRow("qint8") << QByteArray("Offset") << QVariant("-3") << QVariant::fromValue<qint8>(-3);
        QTest::newRow("qint8 overflow") << QByteArray("Offset") << QVariant("200") << kept;
        QTest::newRow("size") << QByteArray("Size") << QVariant("640*480") << QVariant(QSize(640, 480));
        // A size differs from the plain numbers: a side that cannot be read or is missing becomes
        // 0 and the other one is still used, so "x*5" gives 0 by 5 and "12" gives 12 by 0.
        QTest::newRow("size bad width") << QByteArray("Size") << QVariant("x*5") << QVariant(QSize(0, 5));
        QTest::newRow("size no star") << QByteArray("Size") << QVariant("12") << QVariant(QSize(12, 0));
        // The length is given because the bytes begin with a zero. The literal is split so that
        // the hex digits A and B do not run into the \xff escape.
        QTest::newRow("base64") << QByteArray("Blob") << QVariant("AAH+/0FC")
                                << QVariant(QByteArray("\x00\x01\xfe\xff" "AB", 6));
        QTest::newRow("base64 broken") << QByteArray("Blob") << QVariant("no base64!") << kept;
        QTest::newRow("date-time") << QByteArray("Stamp") << QVariant("2024-03-05T14:07:09Z")
                                   << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));
        // The expected QVariant is valid although the date-time in it is not, so the row asks for
        // an invalid date-time and not for the value held before.
        QTest::newRow("date-time unparsable") << QByteArray("Stamp") << QVariant("soon") << QVariant(QDateTime());
        // List items are converted one by one, so text, doubles and ints may stand in the same
        // list.
        QTest::newRow("int list") << QByteArray("Ints") << QVariant(QVariantList{"1", 2.0, 3})
                                  << QVariant::fromValue(QList<int>{1, 2, 3});
        QTest::newRow("size list") << QByteArray("Sizes") << QVariant(QVariantList{"1*2", "3*4"})
                                   << QVariant::fromValue(QList<QSize>{QSize(1, 2), QSize(3, 4)});
        QTest::newRow("float list") << QByteArray("Levels") << QVariant(QVariantList{"0.5", 0.25})
                                    << QVariant::fromValue(QList<float>{0.5f, 0.25f});
        QTest::newRow("text list") << QByteArray("Tags") << QVariant(QVariantList{"007", 5})
                                   << QVariant(QStringList{"007", "5"});
        QTest::newRow("untyped keeps JSON text") << QByteArray("Any") << QVariant("007") << QVariant("007");
        // An entry without a value is still written: Count is set to 99 before the load and must
        // come back as 0. That differs from the rows that keep it.
        QTest::newRow("empty value") << QByteArray("Count") << QVariant() << QVariant(0);
    }

    void propertyWrite()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        Record r;
        // These starting values let a property that was kept be told apart from one reset to zero
        // or empty. A new row that expects its property to be kept needs a starting value here.
        r.m_count = 99;
        r.m_big = -1;
        r.m_huge = 1;
        r.m_unsigned = 2;
        r.m_enabled = true;
        r.m_ratio = 9.5;
        r.m_factor = 8.5f;
        r.m_level = 9;
        r.m_offset = 9;
        r.m_blob = "old";
        // Has to be read before the load, since it is the expected value in every row marked as
        // kept.
        const QVariant before = r.property(property.constData());
        Serializer::deserialize(&r, {{QString::fromLatin1(property), value}}, {});
        COMPARE_VARIANT(r.property(property.constData()), expected.isValid() ? expected : before);
    }

    void roundTrip()
    {
        Record original;
        fillRecord(&original);
        Record copy;
        Serializer::deserialize(&copy, Serializer::serialize(&original), testFactory());

        const QVariantMap a = Serializer::serialize(&original);
        // A child made by the load is named after its key, so it is saved under the same key
        // again, whether that was first a name or a class name.
        QCOMPARE(Serializer::serialize(&copy), a);
        // The tree holds only the saved forms, so the members themselves are compared as well.
        QCOMPARE(copy.m_stamp, original.m_stamp);
        QCOMPARE(copy.m_blob, original.m_blob);
        QCOMPARE(copy.m_factor, original.m_factor);

        // The created children carry the keys as names; the cabinet's own device record was reused.
        const auto ports = copy.findChildren<Port*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(ports.size(), 3);
        // Entries are loaded in key order, and "MainPort" sorts before "Port", so the named port
        // is created first and the two from the list follow.
        QCOMPARE(ports.at(0)->objectName(), QStringLiteral("MainPort"));
        QCOMPARE(ports.at(1)->objectName(), QStringLiteral("Port"));
        QCOMPARE(ports.at(2)->m_index, 2);
        auto* cabinet = copy.findChild<Cabinet*>(QStringLiteral("Cabinet"));
        QVERIFY(cabinet);
        // The cabinet already has a device record when it is made. A count of 1 shows that the
        // nested tree was loaded into that one and no second was created beside it.
        QCOMPARE(cabinet->findChildren<DeviceInfo*>().size(), 1);
        QCOMPARE(cabinet->m_device->m_portName, QStringLiteral("/dev/ttyUSB0"));
    }

    void addMappedData_data()
    {
        QTest::addColumn<QVariantMap>("tree");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariantMap>("expected");
        using M = QVariantMap;
        using L = QVariantList;
        QTest::newRow("new key") << M{} << QVariant(1) << M{{"k", 1}};
        // The first value stands alone under its key, the second turns the entry into a list of
        // both, and later ones are appended.
        QTest::newRow("second value") << M{{"k", 1}} << QVariant(2) << M{{"k", L{1, 2}}};
        QTest::newRow("third value") << M{{"k", L{1, 2}}} << QVariant(3) << M{{"k", L{1, 2, 3}}};
        // A record that is already there is put into the list whole; the two maps are not merged,
        // although both have the key "x".
        QTest::newRow("second record") << M{{"k", M{{"x", 1}}}} << QVariant(M{{"x", 2}})
                                       << M{{"k", L{M{{"x", 1}}, M{{"x", 2}}}}};
        // A map whose only key is int, bool, float, double or string stands for list items, not
        // for a record. It is unwrapped into a list even when there is just one item, so the
        // reader of a list property still gets a list.
        QTest::newRow("one int item") << M{} << QVariant(M{{"int", 5}}) << M{{"k", L{5}}};
        QTest::newRow("int items") << M{} << QVariant(M{{"int", L{5, 6}}}) << M{{"k", L{5, 6}}};
        QTest::newRow("bool item") << M{} << QVariant(M{{"bool", true}}) << M{{"k", L{true}}};
        QTest::newRow("float item") << M{} << QVariant(M{{"float", 1.5}}) << M{{"k", L{1.5}}};
        QTest::newRow("double item") << M{} << QVariant(M{{"double", 1.5}}) << M{{"k", L{1.5}}};
        QTest::newRow("string items") << M{} << QVariant(M{{"string", L{"a", "b"}}}) << M{{"k", L{"a", "b"}}};
        // The item names are matched by exact case, so "Int" is taken as the key of an ordinary
        // record.
        QTest::newRow("item name case") << M{} << QVariant(M{{"Int", 5}}) << M{{"k", M{{"Int", 5}}}};
        // With two keys the map can no longer be a plain run of items, so it stays a record.
        QTest::newRow("two item kinds") << M{} << QVariant(M{{"int", 5}, {"bool", true}})
                                        << M{{"k", M{{"int", 5}, {"bool", true}}}};
    }

    void addMappedData()
    {
        QFETCH(QVariantMap, tree);
        QFETCH(QVariant, value);
        QFETCH(QVariantMap, expected);
        // The tree is changed in place. QFETCH gives a local copy, so the data row itself stays as
        // it was.
        Serializer::addMappedData(tree, QStringLiteral("k"), value);
        QCOMPARE(tree, expected);
    }

    void setupOncePerRecordChildrenFirst()
    {
        Record original;
        fillRecord(&original);
        Record copy;
        copy.setObjectName("copy");
        Serializer::deserialize(&copy, Serializer::serialize(&original), testFactory());
        // A record's setup() runs after those of the records inside it, so it can rely on children
        // that are already loaded: first the device, then its cabinet, then the root.
        QCOMPARE(setupLog(), QStringList({"DeviceInfo:DeviceInfo", "Cabinet:Cabinet", "Record:copy"}));

        setupLog().clear();
        // Even an empty tree calls setup() on the record passed in. The children from the first
        // load are not called again, as nothing was loaded into them.
        Serializer::deserialize(&copy, {}, testFactory());
        QCOMPARE(setupLog(), QStringList({"Record:copy"}));
    }

    void nestedTreeReusesFirstDescendant()
    {
        // Search order: direct children first, then each child's descendants, depth first.
        Record root;
        auto* first = new Port(&root);
        // The target sits under an unnamed port inside the first one, three levels below the root,
        // while its rival under the second port is only two levels down. Going depth first still
        // meets the deeper one first.
        auto* deep = new Port(new Port(first));
        deep->setObjectName("Target");
        auto* second = new Port(&root);
        auto* shallow = new Port(second);
        shallow->setObjectName("Target");
        auto* direct = new Port(&root);
        direct->setObjectName("Direct");
        // This port lies below the first child, which comes before the direct one in child order.
        // It must still lose, because all direct children are looked at before any descendants.
        auto* hiddenDirect = new Port(first);
        hiddenDirect->setObjectName("Direct");

        const int before = root.findChildren<QObject*>().size();
        Serializer::deserialize(&root,
                                {{"Target", QVariantMap{{"Index", 7}}}, {"Direct", QVariantMap{{"Index", 8}}}},
                                testFactory());
        // An unchanged count shows that both trees were loaded into existing records and none was
        // created.
        QCOMPARE(root.findChildren<QObject*>().size(), before);
        QCOMPARE(deep->m_index, 7);
        QCOMPARE(shallow->m_index, 0);
        QCOMPARE(direct->m_index, 8);
        QCOMPARE(hiddenDirect->m_index, 0);
    }

    // A record the load made belongs to the level it was read at: a tree
    // further up gets an object of its own, never the one a file nested in
    // another record (which would then lose the values of its own level).
    void treeAboveGetsNoRecordTheLoadNested_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("text");
        // This row's tree is built in the test function itself, so it has no text.
        QTest::newRow("value tree") << "tree" << QByteArray();
        QTest::newRow("XML") << "xml"
                             << QByteArray("<Record><Cabinet><Port><Index>1</Index></Port></Cabinet>"
                                           "<Port><Index>2</Index></Port></Record>");
        QTest::newRow("JSON") << "json" << QByteArray(R"({"Cabinet":{"Port":{"Index":1}},"Port":{"Index":2}})");
    }
    void treeAboveGetsNoRecordTheLoadNested()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, text);
        Record root;
        if (form == QLatin1String("tree")) {
            // "Cabinet" comes before "Port", so a Port already exists inside the cabinet when the
            // outer one is read. A search through all descendants would find it there, overwrite
            // its 1 with 2 and leave the root without a port.
            Serializer::deserialize(&root,
                                    {{"Cabinet", QVariantMap{{"Port", QVariantMap{{"Index", 1}}}}},
                                     {"Port", QVariantMap{{"Index", 2}}}},
                                    testFactory());
        } else if (form == QLatin1String("xml")) {
            SerializeToXML xml;
            QVERIFY(xml.loadXml(&root, text, testFactory()));
        } else {
            QVERIFY(SerializeToJson::loadJson(&root, text, testFactory()));
        }
        // Only direct children are searched, as a search through all levels would also count the
        // cabinet's port.
        const auto ports = root.findChildren<Port*>("Port", Qt::FindDirectChildrenOnly);
        QCOMPARE(ports.size(), 1);
        QCOMPARE(ports.first()->m_index, 2);
        const auto* cabinet = root.findChild<Cabinet*>("Cabinet", Qt::FindDirectChildrenOnly);
        QVERIFY(cabinet);
        const auto nested = cabinet->findChildren<Port*>("Port");
        QCOMPARE(nested.size(), 1);
        // The inner port must still hold its own 1, which shows that the outer value did not end
        // up in it.
        QCOMPARE(nested.first()->m_index, 1);
    }

    void listsAlwaysCreate()
    {
        Record root;
        auto* existing = new Port(&root);
        existing->setObjectName("Port");
        // A list creates a record for each item, even for a single one, although a port named
        // "Port" is there already. A plain nested tree would have been loaded into that port.
        Serializer::deserialize(&root, {{"Port", QVariantList{QVariantMap{{"Index", 1}}}}}, testFactory());
        Serializer::deserialize(&root, {{"Port", QVariantList{QVariantMap{{"Index", 2}}, QVariantMap{{"Index", 3}}}}},
                                testFactory());
        const auto ports = root.findChildren<Port*>("Port");
        // One port from the start, one from the first load and two from the second. The first
        // keeps its index of 0, so no item was loaded into it.
        QCOMPARE(ports.size(), 4);
        QCOMPARE(ports.at(0), existing);
        QCOMPARE(existing->m_index, 0);
        QCOMPARE(ports.at(1)->m_index, 1);
        QCOMPARE(ports.at(2)->m_index, 2);
        QCOMPARE(ports.at(3)->m_index, 3);
    }

    void factoryGaps()
    {
        Record root;
        Serializer::ObjectFactory factory;
        // The factory can fail in three ways here: it makes no object, its entry has no function,
        // or the key is not in it at all. Each time the entry is skipped and the load goes on.
        factory.insert("Null", [] { return nullptr; });
        factory.insert("Empty", nullptr);
        Serializer::deserialize(&root,
                                {{"Unknown", QVariantMap{{"Index", 1}}},
                                 {"Null", QVariantMap{{"Index", 1}}},
                                 {"Empty", QVariantList{QVariantMap{{"Index", 1}}}},
                                 {"Ints", QVariantList{4, 5}},
                                 {"Serial", 5},
                                 {"NoSuchProperty", 5}},
                                factory);
        QVERIFY(root.children().isEmpty());
        // The list under "Ints" holds no records and goes to the property of that name, although
        // the entries around it are dropped.
        QCOMPARE(root.m_ints, QList<int>({4, 5}));
        // "Serial" cannot be written, so its entry is ignored and the getter gives the same number
        // as before.
        QCOMPARE(root.serial(), 4711);
        // The skipped entries do not stop the load from ending with the root's setup(). Nothing
        // follows the colon because the root has no name.
        QCOMPARE(setupLog(), QStringList({"Record:"}));
    }

    void objectNameEntry()
    {
        Record r;
        // objectName can be set from a tree although serialize() never puts it there.
        Serializer::deserialize(&r, {{"objectName", "Renamed"}}, {});
        QCOMPARE(r.objectName(), QStringLiteral("Renamed"));
    }

    void flatRecords()
    {
        FlatRecord flat;
        flat.setObjectName("named");
        flat.m_count = 4;
        flat.m_size = QSize(3, 2);
        flat.m_mode = Record::ModeHybrid;
        // A flat record saves its own properties only, so this child must not show in the tree.
        // Neither do the name or the read-only Serial, and the enum is saved as a number.
        new Port(&flat);
        const QVariantMap expected{{"Count", 4}, {"Size", "3*2"}, {"RunMode", 2}};
        QCOMPARE(flat.serialize(), expected);
        QCOMPARE(AbstractSerializable::serialize(&flat), expected);

        FlatRecord other;
        // The values go through the same conversions as in a full load: "9" becomes a number and
        // "Manual" the enum value. The list under "Port" creates nothing.
        QVERIFY(other.deserialize(QVariantMap{{"Count", "9"}, {"Size", "5*6"}, {"RunMode", "Manual"},
                                              {"Port", QVariantList{QVariantMap{{"Index", 1}}}}}));
        QCOMPARE(other.m_count, 9);
        QCOMPARE(other.m_size, QSize(5, 6));
        QCOMPARE(other.m_mode, Record::Mode_Manual);
        QVERIFY(other.children().isEmpty());
        QCOMPARE(other.setups, 0);
        QVERIFY(AbstractSerializable::deserialize(QVariantMap{{"Count", 1}}, &other));
        QCOMPARE(other.m_count, 1);

        // The list functions do nothing for these records: saving gives an empty list, and loading
        // returns false and leaves the output list empty.
        QVERIFY(AbstractSerializable::serializeList({&flat, &other}).isEmpty());
        QList<QObject*> out;
        QVERIFY(!AbstractSerializable::deserializeList({QVariantMap{{"Count", 1}}}, &out));
        QVERIFY(out.isEmpty());
    }
};

// No window system is needed, as the macro starts only a QCoreApplication. The moc output below
// covers FlatRecord as well as the test class.
QTEST_GUILESS_MAIN(TestSerializerTree)
#include "tst_serializer_tree.moc"
