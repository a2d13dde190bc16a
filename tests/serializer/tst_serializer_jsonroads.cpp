// The two roads of the JSON form give the same: the direct writer and the
// reader straight from the text against the generic road (the value tree
// and the toolkit's JSON document), on random records and random texts.

#include "SerializeToJson.h"
#include "Serializer.h"
#include "TestRecords.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <optional>

// g++ names AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TESSMATE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test stands in an #if of its own because a preprocessor without __has_feature could
// not parse the call, even behind a defined() check on the same line.
#define TESSMATE_ASAN 1
#endif
#endif
#if defined(TESSMATE_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt 5.15's JSON document leaks the values of a repeated key that are
// objects: the toolkit's leak, not the serialiser's.
class ToolkitParserLeaksIgnored
{
public:
#if defined(TESSMATE_ASAN)
    // LeakSanitizer counts these calls for each thread and needs them in pairs, so the guard's
    // lifetime spans them and an early return still enables the check again. Without
    // AddressSanitizer the class is empty and making one does nothing.
    ToolkitParserLeaksIgnored() { __lsan_disable(); }
    ~ToolkitParserLeaksIgnored() { __lsan_enable(); }
#endif
};

// ---- The generic road: tree and document -----------------------------------------

QJsonObject toObject(const QVariantMap& tree);

// The flag entry says that the value stands directly under a key. A record there is wrapped in a
// list of one, so a Cabinet tree with Row 1 becomes "Cabinet":[{"Row":1}]. List items pass false,
// or records already in a list would be wrapped twice.
QJsonValue toJson(const QVariant& value, bool entry)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::QVariantMap: {
        const QJsonObject object = toObject(value.toMap());
        return entry ? QJsonValue(QJsonArray{object}) : QJsonValue(object);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray array;
        for (const QVariant& item : value.toList())
            array.append(toJson(item, false));
        return array;
    }
    case QMetaType::Bool:
        return value.toBool();
    // JSON numbers are doubles here, so whole numbers past 2^53 lose their low bits:
    // 9007199254740993 goes out as 9007199254740992. The direct writer has to round in the same
    // way for the texts to match.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    // One-byte types go out as numbers, so a uchar of 65 becomes 65 and not the letter A.
    case QMetaType::UChar:
        return double(value.value<uchar>());
    case QMetaType::Char:
        return double(value.value<char>());
    case QMetaType::SChar:
        return double(value.value<signed char>());
    case QMetaType::QString:
        return value.toString();
    // Types without a case of their own go out as their text, and as null when that text is empty.
    // A real QString is handled above, so an empty one stays "" and does not turn into null.
    default: {
        const QString text = value.toString();
        return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
    }
    }
}

// Both containers hold one value per key and sort keys by code unit, so the text keeps the tree's
// order, with "Unsigned" before "alpha".
QJsonObject toObject(const QVariantMap& tree)
{
    QJsonObject object;
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry)
        object.insert(entry.key(), toJson(entry.value(), true));
    return object;
}

QByteArray genericSave(const QObject* object)
{
    // The flags leave read-only properties out and write the record's own enums by name. Loads are
    // also judged by this text, so a property it leaves out is not compared.
    return QJsonDocument(toObject(Serializer::serializeEx(object, false, true))).toJson(QJsonDocument::Compact);
}

QVariant fromJson(const QJsonValue& value);

// The parsed document already holds a single value for a repeated key, so the choice among the
// repeats was the toolkit parser's. The direct reader has to choose the same one.
QVariantMap toTree(const QJsonObject& object)
{
    QVariantMap tree;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member)
        tree.insert(member.key(), fromJson(member.value()));
    return tree;
}

QVariant fromJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    // Every number comes back as a double, even a whole one, so a Count of 4 reaches deserialize()
    // as 4.0 and is converted there to the property's type.
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object:
        return toTree(value.toObject());
    // Null becomes an invalid QVariant. That is still an entry in the tree, unlike a missing key,
    // so the property is written and not skipped.
    default:
        return QVariant();
    }
}

// Objects nesting deeper than the limit are refused, as loadJson does.
int objectDepth(const QJsonValue& value)
{
    // Only objects count as levels, and arrays pass on the depth of what they hold:
    // {"a":[{"b":{}}]} gives 3, while an array of empty arrays gives 0.
    int deepest = 0;
    if (value.isObject()) {
        for (const QJsonValue& member : value.toObject())
            deepest = qMax(deepest, objectDepth(member));
        return deepest + 1;
    }
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            deepest = qMax(deepest, objectDepth(item));
    }
    return deepest;
}

// Both refusals come before deserialize(), so a refused text has not touched the object. A text
// that parses but has an array at its root is refused as well.
bool genericLoad(QObject* object, const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    if (objectDepth(document.object()) > Serializer::MaxDepth)
        return false;
    Serializer::deserialize(object, toTree(document.object()), testFactory());
    return true;
}

// ---- Random records and texts ------------------------------------------------------

class Random
{
public:
    // The same seed gives the same sequence, so a failing index can be run again. Each draw moves
    // the generator on, so one more draw anywhere changes every later record and text.
    explicit Random(quint32 seed) : m_generator(seed) {}
    // Gives 0 to n - 1, so n must be above zero; callers that could pass an empty size have to
    // check first.
    int below(int n) { return int(m_generator.bounded(quint32(n))); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    quint64 bits() { return m_generator.generate64(); }

    QString text()
    {
        QString s;
        for (int n = below(10); n > 0; --n) {
            // The ranges follow the lengths of UTF-8: case 1 ends at U+07FF with two bytes, case 2
            // runs from U+0800 to U+D7FF with three, and case 4 builds a surrogate pair, which
            // takes four. Case 5 reaches U+FFFF and so includes the noncharacters U+FFFE and
            // U+FFFF.
            switch (below(8)) {
            case 0: s += QChar(ushort(below(0x20))); break;
            case 1: s += QChar(ushort(0x80 + below(0x780))); break;
            case 2: s += QChar(ushort(0x800 + below(0xD000))); break;
            case 3: s += QChar(ushort(0xD800 + below(0x800))); break; // lone surrogates
            case 4:
                s += QChar(ushort(0xD800 + below(0x400)));
                s += QChar(ushort(0xDC00 + below(0x400)));
                break;
            case 5: s += QChar(ushort(0xE000 + below(0x2000))); break;
            case 6: s += QLatin1Char("\"\\/\x7f"[below(4)]); break;
            default: s += QLatin1Char(char('a' + below(26)));
            }
        }
        // Qt's UTF-8 decoder drops a byte order mark at the front of its input. A string value
        // that opens with U+FEFF therefore shows whether a reader decodes it as if it were the
        // start of a file.
        if (chance(20))
            s.prepend(QChar(0xFEFF));
        return s;
    }

    double number()
    {
        switch (below(8)) {
        case 0: {
            // Random bits reach every magnitude, tiny denormals included. They are copied with
            // memcpy because reading them through a cast pointer would break the aliasing rules.
            // JSON has no infinity or NaN, so those patterns become 0.5.
            const quint64 b = bits();
            double d;
            std::memcpy(&d, &b, sizeof d);
            return std::isfinite(d) ? d : 0.5;
        }
        case 1: return double(qint64(bits()));
        // Powers of two from 2^-5 to 2^124, of either sign, run across the limits of 32-bit and
        // 64-bit whole numbers.
        case 2: return std::ldexp(1.0, below(130) - 5) * (chance(2) ? 1 : -1);
        // Around 2^53 a double can no longer hold every whole number. With a draw of 3 the sum
        // 2^53 + 3 rounds to 2^53 + 4, and taking off 2 leaves 2^53 + 2.
        case 3: return std::ldexp(1.0, 53) + below(5) - 2;
        case 4: return (below(2000000) - 1000000) / 1000.0;
        // Negative zero compares equal to zero, so only a comparison of the written text can show
        // that one road lost the sign.
        case 5: return -0.0;
        default: return below(1000) - 500;
        }
    }

private:
    QRandomGenerator m_generator;
};

// The order matters: the first 24 names, up to "alpha", are the record's own properties, and
// mutated() draws from just those. A new property name belongs among them, with the 24 there
// raised to match.
const char* const Keys[] = {"Any", "Big", "Blob", "Chip", "Count", "Enabled", "Factor", "Flags", "Gains", "Huge",
                            "Ints", "Level", "Levels", "Name", "Offset", "Ratio", "RunMode", "Serial", "Size",
                            "Sizes", "Stamp", "Tags", "Unsigned", "alpha", "Column", "Row", "Index", "Label",
                            "Kind", "PortName", "DeviceIndex", "Cabinet", "Port", "MainPort", "Record",
                            "DeviceInfo", "objectName", "int", "", "zz", "\xc3\xa9t\xc3\xa9"};

QString randomKey(Random& r)
{
    return QString::fromUtf8(Keys[r.below(int(sizeof Keys / sizeof *Keys))]);
}

QJsonValue randomValue(Random& r, int depth);

QJsonObject randomObject(Random& r, int depth)
{
    // Inserting a key again replaces its value, so an object built here never repeats a key and
    // may hold fewer entries than were drawn. Repeats come in through mutated().
    QJsonObject object;
    for (int n = r.below(7); n > 0; --n)
        object.insert(randomKey(r), randomValue(r, depth + 1));
    return object;
}

QJsonValue randomValue(Random& r, int depth)
{
    // Past depth 4 only the six plain values are drawn, which ends the recursion. An object
    // directly inside another adds 2 to the depth, so objects at 0, 2 and 4 can nest, and the
    // values of the last one, at 5, are plain.
    switch (r.below(depth > 4 ? 6 : 9)) {
    case 0: return QJsonValue::Null;
    case 1: return r.chance(2);
    case 2: return r.number();
    case 3: return r.text();
    // Digits inside a string, and the enum key of the next case, reach the conversions from text
    // that random letters would hardly ever hit.
    case 4: return QString::number(r.below(100000) - 50000);
    case 5: return QStringLiteral("Mode_Manual");
    case 6:
    case 7: {
        QJsonArray array;
        for (int n = r.below(4); n > 0; --n)
            array.append(r.chance(2) ? QJsonValue(randomObject(r, depth + 1)) : randomValue(r, depth + 1));
        return array;
    }
    default: return randomObject(r, depth + 1);
    }
}

// The text changed where the toolkit's writer never would: spaces, other
// escapes, unsorted and repeated keys, lax or extreme numbers, raw bytes,
// a byte order mark, breakage.
QByteArray mutated(Random& r, QByteArray text)
{
    static const char* const Numbers[] = {
        "1e3",  "-0",   "1.",     "-.5",     "01",    "1e999", "1e-400", "123456789012345678901", "4.9e-324",
        "1E+2", "2.5",  "-3.5",   "1e10",    "3.4e39", "true", "null",   "\"12\"",  "-9223372036854775808",
        "9223372036854775808"};
    static const char* const Insertions[] = {
        "\\/", "\\u00E9\\uD83D\\ude00", "\xef\xbb\xbf", "\xee\x80\x80\xf0\x9f\x98\x80", "\xc0\x80", "\xed\xa0\x80",
        "\t", "\\x", "\xef\xbf\xbe"};
    // Makes one to three changes, each on the result of the one before, so a text may be cut short
    // first and extended afterwards.
    for (int n = r.below(3); n >= 0; --n) {
        // An earlier truncation at 0 can leave the text empty, and below() needs a range above
        // zero.
        const int at = text.isEmpty() ? 0 : r.below(text.size());
        switch (r.below(9)) {
        case 0: text.insert(at, r.chance(2) ? " " : "\n\t\r "); break;
        case 1: {
            // The quote found may open or close a string. After an opening one the insertion
            // becomes part of a key or value; after a closing one it breaks the text, and both
            // roads must then refuse alike.
            const int quote = text.indexOf('"', at);
            if (quote >= 0)
                text.insert(quote + 1, Insertions[r.below(int(sizeof Insertions / sizeof *Insertions))]);
            break;
        }
        case 2: {
            // The old value gets a new key: "Name":"x" can become "Name":1e3,"Count":"x". That
            // puts odd numbers under arbitrary keys and makes keys unsorted or repeated.
            const int colon = text.indexOf(':', at);
            if (colon >= 0)
                text.insert(colon + 1, QByteArray(Numbers[r.below(int(sizeof Numbers / sizeof *Numbers))]) + ",\""
                                           + Keys[r.below(24)] + "\":");
            break;
        }
        case 3: {
            // The inserted members end in a comma, so in an empty object they leave a trailing
            // comma before the closing brace.
            const int open = text.indexOf('{', at);
            if (open >= 0)
                text.insert(open + 1, "\"Name\":\"b\",\"Count\":1,\"Count\":2,\"Name\":\"a\",\"\xc3\xa9\":1,\"\\u0041\":3,");
            break;
        }
        case 4: text.truncate(at); break;
        case 5: text.prepend("\xef\xbb\xbf"); break;
        case 6: text.insert(at, ','); break;
        case 7: text.insert(at, char(r.below(0x20))); break;
        default: text.append(" \n"); break;
        }
    }
    return text;
}

void randomise(Random& r, Record* record, int depth)
{
    record->m_any = r.chance(3) ? QVariant() : r.chance(2) ? QVariant(r.text()) : QVariant(r.number());
    // The shift by 0 to 63 spreads the numbers over all sizes. Unshifted random bits would nearly
    // always lie far past 2^53, where a double is no longer exact.
    record->m_big = qint64(r.bits()) >> r.below(64);
    record->m_blob = r.chance(2) ? QByteArray() : QByteArray::number(r.bits());
    record->m_chip = r.chance(2) ? Record::Chip_MBI5028 : Record::ChipType_ICN2038;
    record->m_count = int(r.bits());
    record->m_enabled = r.chance(2);
    record->m_factor = float(r.number());
    record->m_gains = {r.number()};
    record->m_huge = r.bits() >> r.below(64);
    record->m_ints = {int(r.bits()), r.below(10)};
    record->m_level = uchar(r.bits());
    record->m_name = r.text();
    record->m_offset = qint8(r.bits());
    record->m_ratio = r.number();
    record->m_runMode = Record::Mode(r.below(3));
    // Each side runs from -1 to 8, so invalid and empty sizes occur too.
    record->m_size = QSize(r.below(10) - 1, r.below(10) - 1);
    // The range ends in the year 2096. The random milliseconds matter, as the saved form stops at
    // whole seconds.
    record->m_stamp = r.chance(2) ? QDateTime()
                                  : QDateTime::fromMSecsSinceEpoch(qint64(r.bits() % 4000000000000ull), Qt::UTC);
    record->m_tags = r.chance(2) ? QStringList() : QStringList{r.text(), r.text()};
    record->m_unsigned = uint(r.bits());
    record->m_alpha = r.below(3);
    // A record at depth 3 gets values but no child records, so records nest at most four levels
    // deep.
    if (depth >= 3)
        return;
    for (int n = r.below(5); n > 0; --n) {
        switch (r.below(4)) {
        case 0: {
            // The parent owns each child, so all of them go when the outermost record leaves its
            // scope.
            auto* child = new Record(record);
            // The random name can equal a property's name, such as "Count", so that a child and a
            // property meet under one key.
            if (r.chance(2))
                child->setObjectName(randomKey(r));
            randomise(r, child, depth + 1);
            break;
        }
        case 1: {
            auto* cabinet = new Cabinet(record);
            cabinet->m_column = r.below(100);
            cabinet->m_row = int(r.bits());
            break;
        }
        case 2: {
            auto* port = new Port(record);
            // An unnamed port is saved under its class name, so several of them share the key
            // "Port" and form a list.
            port->setObjectName(r.chance(2) ? QStringLiteral("MainPort") : QString());
            port->m_index = r.below(16);
            port->m_label = r.text();
            break;
        }
        default: {
            auto* info = new DeviceInfo(record);
            info->m_portName = r.text();
            info->m_deviceIndex = int(r.bits());
            break;
        }
        }
    }
}

// What a load left, in the generic road's text, and the setup() order.
struct Loaded
{
    bool ok = false;
    QByteArray text;
    QStringList setups;
};

Loaded loadedBy(bool direct, const QByteArray& json)
{
    // The log of setup() calls is shared by all records, so it is emptied before each load and
    // copied after it. Without that the second road would also show the first one's calls.
    setupLog().clear();
    Record record;
    Loaded loaded;
    loaded.ok = direct ? SerializeToJson::loadJson(&record, json, testFactory()) : genericLoad(&record, json);
    // Both roads' results are written by the same writer, so a difference in the text comes from
    // loading and not from saving.
    loaded.text = genericSave(&record);
    loaded.setups = setupLog();
    return loaded;
}

// Texts with repeated keys meet the toolkit's leak on the generic road, and
// on the direct one where the reader leaves them to the toolkit; texts the
// serialiser wrote have none, so their loads stay leak-checked.
enum class Leaks { Checked, ToolkitIgnored };

void compareRoads(const QByteArray& json, Leaks leaks)
{
    // The guard is made only when asked for, and lives to the end of the function. It therefore
    // covers both loads and also ends when a failed check returns early.
    std::optional<ToolkitParserLeaksIgnored> ignored;
    if (leaks == Leaks::ToolkitIgnored)
        ignored.emplace();
    const Loaded direct = loadedBy(true, json);
    const Loaded generic = loadedBy(false, json);
    // QVERIFY2 returns from this function only, so a caller that goes on to more texts has to ask
    // QTest::currentTestFailed() itself.
    QVERIFY2(direct.ok == generic.ok, json.left(300).constData());
    QVERIFY2(direct.text == generic.text, json.left(300).constData());
    QVERIFY2(direct.setups == generic.setups, json.left(300).constData());
}

} // namespace

class TestSerializerJsonRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The thousands of random loads would otherwise fill the test's output with the
        // serialiser's messages.
        QLoggingCategory::setFilterRules(QStringLiteral("tessmate.serializer.*=false"));
        registerListComparators();
    }

    // Random records: the saved text is the generic road's byte for byte,
    // and it loads back as the generic road loads it.
    void randomRecords()
    {
        Random r(20261217);
        for (int i = 0; i < 1500; ++i) {
            Record record;
            randomise(r, &record, 0);
            QByteArray text;
            QVERIFY(SerializeToJson::saveJson(&record, text));
            QCOMPARE(text, genericSave(&record));
            compareRoads(text, Leaks::Checked);
            // Stops at the first difference and names the record. As the seed is fixed, the same
            // number leads to the same record on the next run.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("record %1").arg(i)));
        }
    }

    // Random texts as the toolkit writes them (compact and indented), and
    // changed where it never would: the same outcome, records and setup order.
    void randomTexts()
    {
        Random r(1217);
        for (int i = 0; i < 4000; ++i) {
            const QByteArray text = QJsonDocument(randomObject(r, 0))
                                        .toJson(r.chance(2) ? QJsonDocument::Compact : QJsonDocument::Indented);
            compareRoads(text, Leaks::ToolkitIgnored);
            // mutated() works on its own copy, so the text compared just above is not changed.
            compareRoads(mutated(r, text), Leaks::ToolkitIgnored);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("text %1").arg(i)));
        }
    }

    void edgeTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("unsorted, repeated keys") << QByteArray("{\"Name\":\"b\",\"Count\":3,\"Name\":\"a\",\"Cabinet\":{\"Row\":1}}");
        // The escapes spell Name, Count and Cabinet, so a key has to be decoded before it is
        // matched to a property or a class.
        QTest::newRow("escaped keys") << QByteArray("{\"N\\u0061me\":\"x\",\"Cou\\u006et\":5,\"\\u0043abinet\":[{\"Column\":2}]}");
        QTest::newRow("named child twice") << QByteArray("{\"MainPort\":{\"Index\":1},\"MainPort\":{\"Index\":2},\"Port\":[{\"Index\":3},{\"Index\":4}]}");
        // 1e18 fits a qint64, but 1.8446744073709552e19 reads as 2^64, one past the largest
        // quint64. The others have a fraction, a wrong sign or too large a value for their
        // property.
        QTest::newRow("numbers to whole types") << QByteArray("{\"Count\":2.5,\"Unsigned\":-1,\"Big\":1e18,\"Huge\":1.8446744073709552e19,\"Level\":300,\"Offset\":-3.5}");
        QTest::newRow("number forms") << QByteArray("{\"Ratio\":-0,\"Factor\":3.4e39,\"Any\":12345678901234567890123,\"Gains\":[1E2,-1e-2,0.1]}");
        QTest::newRow("lax numbers") << QByteArray("{\"Ratio\":1.,\"Count\":-.5}");
        QTest::newRow("underflow") << QByteArray("{\"Ratio\":1e-400}");
        QTest::newRow("escapes") << QByteArray("{\"Name\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\uDE00\\ud800\"}");
        QTest::newRow("unknown escape") << QByteArray("{\"Name\":\"\\q\"}");
        QTest::newRow("raw control") << QByteArray("{\"Name\":\"a\tb\"}");
        QTest::newRow("byte order mark in front") << QByteArray("\xef\xbb\xbf{\"Count\":1}");
        // The literal is split before the "a" because that letter is a hex digit and would be
        // taken into the \xbf escape.
        QTest::newRow("byte order mark opening a text") << QByteArray("{\"Name\":\"\xef\xbb\xbf" "a\",\"Label\":\"\xef\xbb\xbf\\n\"}");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"Name\":\"\xc0\x80\"}");
        QTest::newRow("noncharacter") << QByteArray("{\"Name\":\"\xef\xbf\xbe\"}");
        // The two orders differ here: as UTF-8 bytes U+E000 comes before U+1F600, but by UTF-16
        // code unit the surrogate 0xD83D comes before 0xE000. A reader that compares raw bytes
        // would take these sorted keys for something else than the toolkit does.
        QTest::newRow("keys past U+E000") << QByteArray("{\"\xee\x80\x80\":1,\"\xf0\x9f\x98\x80\":2,\"Name\":\"x\"}");
        QTest::newRow("values of other types") << QByteArray("{\"Count\":\"12\",\"Name\":7,\"Enabled\":1,\"Tags\":\"x\",\"Size\":[1,2],\"Blob\":true,\"Stamp\":null}");
        QTest::newRow("lists of lists") << QByteArray("{\"Any\":[[{\"b\":1,\"a\":2,\"b\":3}],[]],\"Ints\":[1,\"2\",true]}");
        QTest::newRow("records among values") << QByteArray("{\"Cabinet\":[1,{\"Row\":2},[{\"Row\":3}],null]}");
        QTest::newRow("empty key") << QByteArray("{\"\":{\"Row\":1},\"Cabinet\":{}}");
        QTest::newRow("spaces everywhere") << QByteArray(" {\n\t\"Count\" :\r 4 , \"Cabinet\" : [ { \"Row\" : 1 } ] }\n");
        QTest::newRow("trailing comma") << QByteArray("{\"Count\":1,}");
        QTest::newRow("garbage after") << QByteArray("{\"Count\":1}x");
        // The length is given because the NUL belongs to the text: eleven characters and the zero
        // byte. Without it the literal would end at the brace.
        QTest::newRow("nul after") << QByteArray("{\"Count\":1}\0", 12);
        QTest::newRow("truncated") << QByteArray("{\"Name\":\"ab");
        QTest::newRow("array") << QByteArray("[{\"Count\":1}]");
        QTest::newRow("empty") << QByteArray();
        // The innermost {} is an object too, so MaxDepth - 1 wrappers make exactly MaxDepth
        // levels; the next row has one more.
        QTest::newRow("objects at the limit") << QByteArray("{\"Record\":").repeated(Serializer::MaxDepth - 1)
                                                     + "{}" + QByteArray("}").repeated(Serializer::MaxDepth - 1);
        QTest::newRow("objects past the limit") << QByteArray("{\"Record\":").repeated(Serializer::MaxDepth)
                                                       + "{}" + QByteArray("}").repeated(Serializer::MaxDepth);
        // The outer object takes one of the parser's 1024 levels, which leaves 1023 for arrays.
        // Arrays do not count towards MaxDepth, so only the parser's own limit applies here.
        QTest::newRow("arrays at the parser's limit") << "{\"Any\":" + QByteArray("[").repeated(1023)
                                                             + QByteArray("]").repeated(1023) + "}";
        QTest::newRow("arrays past the parser's limit") << "{\"Any\":" + QByteArray("[").repeated(1024)
                                                               + QByteArray("]").repeated(1024) + "}";
    }

    void edgeTexts()
    {
        QFETCH(QByteArray, json);
        compareRoads(json, Leaks::ToolkitIgnored);
    }

    // A failed load leaves the record as it was, whichever road refuses.
    void refusedLeavesRecord()
    {
        // Each text has a good Count in front of its fault: a missing end, a second brace, an
        // invalid byte. A reader that wrote values as it went along would leave 5 in the record
        // instead of 9.
        for (const QByteArray& bad : {QByteArray("{\"Count\":5,\"Name\":\"x\","), QByteArray("{\"Count\":5}{"),
                                      QByteArray("{\"Count\":5,\"Name\":\"\xff\"}")}) {
            Record record;
            record.m_count = 9;
            QVERIFY(!SerializeToJson::loadJson(&record, bad, testFactory()));
            QCOMPARE(record.m_count, 9);
            QVERIFY(record.children().isEmpty());
        }
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc output has to be included after it for
// the test to link.
QTEST_GUILESS_MAIN(TestSerializerJsonRoads)
#include "tst_serializer_jsonroads.moc"
