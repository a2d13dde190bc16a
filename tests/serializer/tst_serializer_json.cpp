// The JSON form: document shape, value forms, loading and bad input.

#include "SerializeToJson.h"
#include "Serializer.h"
#include "TestRecords.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison with non-empty bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The golden record: the filled one with a 2^53 integer, an empty untyped
// value, a one-byte value above 127 and a nested enumeration.
void fillJsonRecord(Record* r)
{
    // Has to come first, since the lines below replace some of its values.
    fillRecord(r);
    r->m_any = QVariant();
    // A JSON number read as a double is exact for each integer up to 2^53.
    r->m_big = 9007199254740992LL;
    r->m_huge = 0;
    r->m_level = 200;
    r->m_name = QStringLiteral("007");
    // Children are listed in creation order, so this is the unnamed port with index 2.
    r->findChildren<Port*>().last()->m_kind = Port::Kind_Fibre;
}

// Drops the one subtree that differs after a load, because a loaded cabinet has an extra device.
// Works on a copy, so the caller's tree keeps it.
QVariantMap withoutCabinet(QVariantMap tree)
{
    tree.remove(QStringLiteral("Cabinet"));
    return tree;
}

} // namespace

// The cases share one temporary folder and use different file names in it. The setup log is shared
// too and is emptied before each case and each data row, so a check of the log sees only the loads
// of its own case.
class TestSerializerJson : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tessmate.serializer.debug=false"));
        QVERIFY(m_dir.isValid());
        registerListComparators();
    }
    void init() { setupLog().clear(); }

    void goldenCompact()
    {
        Record r;
        fillJsonRecord(&r);
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&r, bytes));
        QCOMPARE(bytes, readAll(TESSMATE_TEST_DATA "/record.json"));

        const QString file = m_dir.filePath("golden.json");
        QVERIFY(SerializeToJson::saveJson(&r, file));
        QCOMPARE(readAll(file), bytes);
    }

    void indented()
    {
        Record r;
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&r, bytes, QJsonDocument::Indented));
        // Keys come out sorted, and an unset untyped value is written as null rather than left
        // out.
        QVERIFY(bytes.startsWith("{\n    \"Any\": null,\n    \"Big\": 0,\n"));
    }

    void roundTrip()
    {
        Record original;
        fillJsonRecord(&original);
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&original, bytes));
        Record copy;
        // A value to lose: the document holds null here, which has to clear it.
        copy.m_any = 5;
        QVERIFY(SerializeToJson::loadJson(&copy, bytes, testFactory()));
        QCOMPARE(withoutCabinet(Serializer::serializeEx(&copy, false, true)),
                 withoutCabinet(Serializer::serializeEx(&original, false, true)));
        // Nested records are never matched to existing children: the cabinet's
        // own device record stays as it was and a second one holds the data.
        const auto devices = copy.findChild<Cabinet*>()->findChildren<DeviceInfo*>();
        QCOMPARE(devices.size(), 2);
        QCOMPARE(devices.first()->m_portName, QString());
        QCOMPARE(devices.last()->m_portName, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!copy.m_any.isValid());
        QCOMPARE(copy.m_name, QStringLiteral("007"));
        QCOMPARE(copy.m_runMode, Record::Mode_Manual);
        QCOMPARE(copy.m_chip, Record::ChipType_ICN2038);
        QCOMPARE(copy.findChildren<Port*>().last()->m_kind, Port::Kind_Fibre);
        QCOMPARE(copy.m_level, uchar(200));
        QCOMPARE(copy.m_blob, original.m_blob);
        QCOMPARE(copy.m_stamp, original.m_stamp);
        // Inner records come before those that hold them, each already named. Ports have no
        // setup() and leave no entry, and the name of the top record is empty because loading does
        // not take over "Screen1".
        QCOMPARE(setupLog(), QStringList({"DeviceInfo:DeviceInfo", "Cabinet:Cabinet", "Record:"}));

        const QString file = m_dir.filePath("round.json");
        QVERIFY(SerializeToJson::saveJson(&original, file));
        Record fromFile;
        QVERIFY(SerializeToJson::loadJson(&fromFile, file, testFactory()));
        QCOMPARE(withoutCabinet(Serializer::serialize(&fromFile)), withoutCabinet(Serializer::serialize(&original)));
    }

    void nestedRecordsAreArrays()
    {
        Record r;
        fillJsonRecord(&r);
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&r, bytes));
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        QVERIFY(!object.contains("Screen1"));
        QCOMPARE(object.value("Cabinet").toArray().size(), 1);
        QCOMPARE(object.value("Cabinet").toArray().at(0).toObject().value("DeviceInfo").toArray().size(), 1);
        QCOMPARE(object.value("MainPort").toArray().size(), 1);
        // MainPort is not in this count because it goes by its object name.
        QCOMPARE(object.value("Port").toArray().size(), 2);
        QVERIFY(object.value("Port").toArray().at(1).isObject());
    }

    void loadingAlwaysCreates()
    {
        Record r;
        auto* existing = new Cabinet(&r);
        existing->setObjectName("Cabinet");
        // QByteArray selects the overload that reads JSON text; a QString would be taken as a file
        // path.
        QVERIFY(SerializeToJson::loadJson(&r, QByteArray(R"({"Cabinet":[{"Column":5}]})"), testFactory()));
        const auto cabinets = r.findChildren<Cabinet*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(cabinets.size(), 2);
        QCOMPARE(existing->m_column, 0);
        QCOMPARE(cabinets.at(1)->m_column, 5);
        // The factory's object has no name; the loader gives it the key.
        QCOMPARE(cabinets.at(1)->objectName(), QStringLiteral("Cabinet"));
    }

    void enumerationForms()
    {
        // Names and numbers load alike, at the top and nested.
        Record r;
        // "Hybrid" has to match ModeHybrid, which has no underscore, and 7 is a value, not a
        // position among the keys.
        QVERIFY(SerializeToJson::loadJson(
            &r, QByteArray(R"({"RunMode":"Hybrid","Chip":7,"Port":[{"Kind":1},{"Kind":"Copper"}]})"), testFactory()));
        QCOMPARE(r.m_runMode, Record::ModeHybrid);
        QCOMPARE(r.m_chip, Record::ChipType_ICN2038);
        const auto ports = r.findChildren<Port*>();
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports.at(0)->m_kind, Port::Kind_Fibre);
        QCOMPARE(ports.at(1)->m_kind, Port::Kind_Copper);
    }

    void byteArrays()
    {
        // All 256 byte values, including zero and those above 127, have to survive as Base64 text.
        Record r;
        for (int i = 0; i < 256; ++i)
            r.m_blob.append(char(i));
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&r, bytes));
        QCOMPARE(QJsonDocument::fromJson(bytes).object().value("Blob").toString().toLatin1(), r.m_blob.toBase64());
        Record copy;
        QVERIFY(SerializeToJson::loadJson(&copy, bytes, {}));
        QCOMPARE(copy.m_blob, r.m_blob);
    }

    void emptyValuesAreNull()
    {
        // The members start with other values, since a load that skipped null would otherwise pass
        // with Count still at 0.
        Record r;
        r.m_count = 4;
        r.m_any = 3;
        r.m_name = "x";
        QVERIFY(SerializeToJson::loadJson(&r, QByteArray(R"({"Count":null,"Any":null,"Name":null})"), {}));
        QCOMPARE(r.m_count, 0);
        QVERIFY(!r.m_any.isValid());
        QCOMPARE(r.m_name, QString());
    }

    void appendsToBytes()
    {
        Record a;
        a.m_count = 1;
        Record b;
        b.m_count = 2;
        QByteArray one;
        QByteArray two;
        QVERIFY(SerializeToJson::saveJson(&a, one));
        QVERIFY(SerializeToJson::saveJson(&b, two));
        // Saving appends and adds no separator, so the result is "head:" followed by the two
        // documents and is not itself one JSON document.
        QByteArray bytes("head:");
        QVERIFY(SerializeToJson::saveJson(&a, bytes));
        QVERIFY(SerializeToJson::saveJson(&b, bytes));
        QCOMPARE(bytes, "head:" + one + two);
    }

    void integersUpTo2To53_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("2^53") << (Q_INT64_C(1) << 53);
        QTest::newRow("-2^53") << -(Q_INT64_C(1) << 53);
        QTest::newRow("2^53-1") << (Q_INT64_C(1) << 53) - 1;
        // Cut to 32 bits, this would become 1.
        QTest::newRow("2^32+1") << (Q_INT64_C(1) << 32) + 1;
    }

    void integersUpTo2To53()
    {
        QFETCH(qint64, value);
        Record r;
        r.m_big = value;
        r.m_huge = quint64(qAbs(value));
        QByteArray bytes;
        QVERIFY(SerializeToJson::saveJson(&r, bytes));
        // The comma ends the number, so a longer one or an exponent form cannot match.
        QVERIFY(bytes.contains("\"Big\":" + QByteArray::number(value) + ","));
        Record copy;
        QVERIFY(SerializeToJson::loadJson(&copy, bytes, {}));
        QCOMPARE(copy.m_big, value);
        QCOMPARE(copy.m_huge, quint64(qAbs(value)));
    }

    void oneByteForms_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray(R"({"Level":200})") << 200;
        // The text is read as the number 31, not as characters, while a lone letter gives its
        // code, as A gives 65.
        QTest::newRow("decimal text") << QByteArray(R"({"Level":"31"})") << 31;
        QTest::newRow("character") << QByteArray(R"({"Level":"A"})") << 65;
        QTest::newRow("control character") << QByteArray(R"({"Level":"\u0001"})") << 1;
        // Past 255, so the member keeps the 9 it starts with.
        QTest::newRow("out of range") << QByteArray(R"({"Level":300})") << 9;
        QTest::newRow("two characters") << QByteArray(R"({"Level":"AB"})") << 9;
    }

    void oneByteForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        Record r;
        r.m_level = 9;
        // The load succeeds even in the rows whose value is refused.
        QVERIFY(SerializeToJson::loadJson(&r, json, {}));
        QCOMPARE(int(r.m_level), expected);
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("warning");
        // Count is complete before the break, so a partly applied document would change -12 to 5.
        QTest::newRow("truncated") << QByteArray(R"({"Count":5,"Port":[{"Index":1})") << "JSON parse error:";
        QTest::newRow("empty") << QByteArray() << "JSON parse error:";
        QTest::newRow("trailing garbage") << QByteArray(R"({"Count":5}x)") << "JSON parse error:";
        QTest::newRow("array") << QByteArray(R"([{"Count":5}])") << "not an object";
        // The warning is a regular expression; either the parser or the check for an object may
        // turn down a lone string.
        QTest::newRow("string") << QByteArray(R"("Count")") << "JSON parse error:|not an object";
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, warning);
        Record r;
        fillJsonRecord(&r);
        const QVariantMap before = Serializer::serialize(&r);
        // Counts all descendants, so a leftover created at a deeper level shows too.
        const int children = r.findChildren<QObject*>().size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!SerializeToJson::loadJson(&r, json, testFactory()));
        QCOMPARE(Serializer::serialize(&r), before);
        QCOMPARE(r.findChildren<QObject*>().size(), children);
        QVERIFY(setupLog().isEmpty());

        const QString file = m_dir.filePath("bad.json");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(json);
        // Closing writes out the buffered bytes before the load opens the file by its path.
        out.close();
        // Each announcement covers one message, so the second load needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!SerializeToJson::loadJson(&r, file, testFactory()));
        QCOMPARE(Serializer::serialize(&r), before);
        QVERIFY(setupLog().isEmpty());
    }

    void missingFileAndNullObject()
    {
        Record r;
        r.m_count = 2;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read"));
        QVERIFY(!SerializeToJson::loadJson(&r, m_dir.filePath("missing.json"), testFactory()));
        QCOMPARE(r.m_count, 2);
        QVERIFY(setupLog().isEmpty());

        const QString file = m_dir.filePath("kept.json");
        QVERIFY(SerializeToJson::saveJson(&r, file));
        const QByteArray old = readAll(file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object"));
        // The refusal must leave the file from the successful save as it was.
        QVERIFY(!SerializeToJson::saveJson(nullptr, file));
        QCOMPARE(readAll(file), old);
        QByteArray bytes("x");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object"));
        QVERIFY(!SerializeToJson::saveJson(nullptr, bytes));
        QCOMPARE(bytes, QByteArray("x"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object"));
        // The document itself is valid here, so the refusal is due to the missing target alone.
        QVERIFY(!SerializeToJson::loadJson(nullptr, old, testFactory()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        QVERIFY(!SerializeToJson::saveJson(&r, m_dir.filePath("no/such/folder.json")));
    }
};

QTEST_GUILESS_MAIN(TestSerializerJson)
#include "tst_serializer_json.moc"
