// The XML form: file layout, element rules, reading rules, append flows and
// bad input.

#include "SerializeToXML.h"
#include "Serializer.h"
#include "TestRecords.h"

#include <QtTest>

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextCodec>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file, so callers cannot
// tell the two apart from the result.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A short write counts as failure. The QFile is closed when the function returns, so the bytes are
// flushed before a test reads or loads the path.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The body goes in unescaped, so callers can pass child elements as well as text. Characters such
// as < or & must already be escaped by the caller.
QByteArray recordXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Record>" + body + "</Record>\n";
}

// Lowers the file size limit of the process for one scope, so that writes
// beyond it fail as on a full disk (root is bound by it too).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default a write past the limit raises SIGXFSZ and ends the process. With the signal
        // ignored, the write call returns an error that the serializer can report. The signal
        // stays ignored after the scope ends; the destructor restores just the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Starting from a copy keeps the hard limit unchanged. Only the soft limit drops, so the
        // destructor may raise it again without special rights.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool active() const { return m_active; }

private:
    // Holds the limits found on construction, which the destructor puts back.
    rlimit m_old{};
    bool m_active = false;
};

// Compares the type names before the values, because QVariant equality can convert between types:
// an int 7 equals a double 7.0. It has to be a macro, since a failing QCOMPARE returns from the
// function it stands in, which must be the test itself. The local copies evaluate each argument
// once.
#define COMPARE_VARIANT(actual, expected)                                                                    \
    do {                                                                                                     \
        const QVariant a_ = (actual);                                                                        \
        const QVariant e_ = (expected);                                                                      \
        QCOMPARE(QMetaType::typeName(a_.userType()), QMetaType::typeName(e_.userType()));                    \
        QCOMPARE(a_, e_);                                                                                    \
    } while (false)

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share the temporary folder and the log behind setupLog(), so
// each one uses its own file names, and the log is emptied in between.
class TestSerializerXml : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object and deletes the folder with its files on destruction.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this once before the other slots. A failed check here stops the whole run, so
    // no test works with an invalid folder.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tessmate.serializer.debug=false"));
        QVERIFY(m_dir.isValid());
        registerListComparators();
    }
    // Runs before each test and each data row, so a check on setupLog() sees just the loads made
    // by that test or row.
    void init() { setupLog().clear(); }

    // The comparison is byte for byte, so a change in indentation, element order, escaping or
    // number format fails here until record.xml is changed to match.
    void goldenFile()
    {
        Record r;
        fillRecord(&r);
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&r, path("golden.xml")));
        QCOMPARE(readAll(path("golden.xml")), readAll(TESSMATE_TEST_DATA "/record.xml"));
    }

    void codecAndUnicode()
    {
        SerializeToXML xml;
        // This check stands after the construction of the serializer, so it covers the locale
        // codec as it is once a serializer exists.
        QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
        Record r;
        r.m_name = QString::fromUtf8("屏幕 Ω");
        QVERIFY(xml.saveXml(&r, path("unicode.xml")));
        const QByteArray bytes = readAll(path("unicode.xml"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Record>\n"));
        // The bytes are compared before loading, because a wrong encoding used for both writing
        // and reading could still give back the same string.
        QVERIFY(bytes.contains(" <Name>" + QString::fromUtf8("屏幕 Ω").toUtf8() + "</Name>\n"));
        Record copy;
        QVERIFY(xml.loadXml(&copy, path("unicode.xml"), testFactory()));
        QCOMPARE(copy.m_name, r.m_name);
    }

    void roundTrip()
    {
        Record original;
        fillRecord(&original);
        // The parent owns the object, and being a child also makes it part of what is saved for
        // the record.
        auto* extras = new Extras(&original);
        extras->m_colour = QColor(255, 0, 16);
        extras->m_letter = 'A';
        extras->m_small = -300;
        extras->m_port = 65000;
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&original, path("round.xml")));
        // Colours are written as two hex digits per channel: 255 is ff, 0 is 00 and 16 is 10.
        QVERIFY(readAll(path("round.xml")).contains("<Colour>#ff0010</Colour>"));
        // A char is written as its numeric code, 65 for 'A', not as the letter.
        QVERIFY(readAll(path("round.xml")).contains("<Letter>65</Letter>"));

        Record copy;
        Serializer::ObjectFactory factory = testFactory();
        // The factory is keyed by element name. Without this entry the loader would have no way to
        // create the Extras child.
        factory.insert("Extras", [] { return new Extras; });
        QVERIFY(xml.loadXml(&copy, path("round.xml"), factory));
        // Comparing the two serialized maps covers the whole tree at once, but a value that
        // serialize() left out would be absent from both sides. The checks that follow therefore
        // read the members directly.
        QCOMPARE(Serializer::serialize(&copy), Serializer::serialize(&original));
        QCOMPARE(copy.m_name, QStringLiteral("a<b & c"));
        QCOMPARE(copy.m_tags, QStringList({"front", "007"}));
        QCOMPARE(copy.m_huge, original.m_huge);
        QCOMPARE(copy.m_big, original.m_big);
        QCOMPARE(copy.m_factor, 0.1f);
        auto* extrasCopy = copy.findChild<Extras*>();
        QVERIFY(extrasCopy);
        QCOMPARE(extrasCopy->m_colour, QColor(255, 0, 16));
        QCOMPARE(extrasCopy->m_letter, 'A');
        QCOMPARE(extrasCopy->m_small, short(-300));
        QCOMPARE(extrasCopy->m_port, ushort(65000));
        QCOMPARE(copy.findChildren<Port*>().size(), 3);
        // The entry for the root must come last and appear once, so children are finished before
        // the record that holds them, and the record is not set up twice.
        QCOMPARE(setupLog().last(), QStringLiteral("Record:"));
        QCOMPARE(setupLog().count(QStringLiteral("Record:")), 1);
    }

    void rootNamePlaysNoPart()
    {
        SerializeToXML xml;
        Record r;
        // The argument type picks the overload: a QByteArray is the XML itself, a QString is a
        // path. With a target object given, the root name is not looked up, so the empty factory
        // is enough here. Loading without a target does need the name; see loadNewObject().
        QVERIFY(xml.loadXml(&r, QByteArray("<Anything><Count>3</Count></Anything>"), {}));
        QCOMPARE(r.m_count, 3);
    }

    // Element text loads by the type of the property it goes into.
    void textByDestinationType_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text 007") << QByteArray("Name") << "007" << QVariant("007");
        QTest::newRow("text 1.50") << QByteArray("Name") << "1.50" << QVariant("1.50");
        QTest::newRow("text TRUE") << QByteArray("Name") << "TRUE" << QVariant("TRUE");
        QTest::newRow("text -0") << QByteArray("Name") << "-0" << QVariant("-0");
        // The text column may hold markup, which is why the test puts it into the element without
        // escaping.
        QTest::newRow("text list item") << QByteArray("Tags") << "<string>007</string>" << QVariant(QStringList{"007"});
        QTest::newRow("int 007") << QByteArray("Count") << "007" << QVariant(7);
        QTest::newRow("bool TRUE") << QByteArray("Enabled") << "TRUE" << QVariant(true);
        QTest::newRow("double 1.50") << QByteArray("Ratio") << "1.50" << QVariant(1.5);
        QTest::newRow("double 1e5") << QByteArray("Ratio") << "1e5" << QVariant(100000.0);
        // An enum property accepts either the key name or the number.
        QTest::newRow("enum key") << QByteArray("RunMode") << "Manual" << QVariant::fromValue(Record::Mode_Manual);
        QTest::newRow("enum number") << QByteArray("RunMode") << "2" << QVariant::fromValue(Record::ModeHybrid);
        // The lowest qint64 and the highest quint64 have more digits than a double can hold
        // exactly, so these two rows fail if the text passes through a double on its way.
        QTest::newRow("qint64") << QByteArray("Big") << "-9223372036854775808"
                                << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("quint64") << QByteArray("Huge") << "18446744073709551615"
                                 << QVariant(std::numeric_limits<quint64>::max());
        // Digits are read as a decimal number, so "10" gives 10. A single letter gives its
        // character code, so "A" gives 65.
        QTest::newRow("uchar code") << QByteArray("Level") << "A" << QVariant::fromValue<uchar>(65);
        QTest::newRow("uchar decimal") << QByteArray("Level") << "10" << QVariant::fromValue<uchar>(10);
        QTest::newRow("qint8") << QByteArray("Offset") << "-128" << QVariant::fromValue<qint8>(-128);
        QTest::newRow("size") << QByteArray("Size") << "3*4" << QVariant(QSize(3, 4));
        // A list element with one item must still load as a list, not as the bare value 5.
        QTest::newRow("one-item list") << QByteArray("Ints") << "<int>5</int>" << QVariant::fromValue(QList<int>{5});
        QTest::newRow("bool items") << QByteArray("Flags") << "<bool>TRUE</bool><bool>false</bool>"
                                    << QVariant::fromValue(QList<bool>{true, false});
    }

    void textByDestinationType()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        Record r;
        SerializeToXML xml;
        const QByteArray element = "<" + property + ">" + text.toUtf8() + "</" + property + ">";
        QVERIFY(xml.loadXml(&r, recordXml(element), {}));
        // Reading back through property() gives the variant with the property's declared type,
        // which COMPARE_VARIANT checks along with the value.
        COMPARE_VARIANT(r.property(property.constData()), expected);
    }

    // Repeated elements of one name are gathered into a list in document order. The destination
    // still decides the item type: the string list keeps "007", while the untyped property turns
    // it into the int 7 and leaves "x" as text.
    void siblingElementsLoadAsList()
    {
        Record r;
        SerializeToXML xml;
        QVERIFY(xml.loadXml(&r, recordXml("<Tags>a</Tags><Tags>007</Tags><Any>007</Any><Any>x</Any>"), {}));
        QCOMPARE(r.m_tags, QStringList({"a", "007"}));
        QCOMPARE(r.m_any, QVariant(QVariantList{7, "x"}));
        // The list comparison above may convert between item types, so the type of the first item
        // is checked separately.
        COMPARE_VARIANT(r.m_any.toList().first(), QVariant(7));
    }

    // A property without a declared type gets the value the text is recognised as.
    void recognition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("true") << "true" << QVariant(true);
        // Upper and lower case make no difference for true and false.
        QTest::newRow("TRUE") << "TRUE" << QVariant(true);
        QTest::newRow("False") << "False" << QVariant(false);
        QTest::newRow("007") << "007" << QVariant(7);
        QTest::newRow("-0") << "-0" << QVariant(0);
        QTest::newRow("-12") << "-12" << QVariant(-12);
        QTest::newRow("int max") << "2147483647" << QVariant(2147483647);
        // 2147483647 is the largest int, so one more moves to a 64-bit type. Values too large for
        // qlonglong become qulonglong, and 18446744073709551616, one past its maximum, stays text
        // so that no digits are lost.
        QTest::newRow("beyond int") << "2147483648" << QVariant(qlonglong(2147483648LL));
        QTest::newRow("qint64 min") << "-9223372036854775808" << QVariant(std::numeric_limits<qlonglong>::min());
        QTest::newRow("quint64 max") << "18446744073709551615" << QVariant(std::numeric_limits<qulonglong>::max());
        QTest::newRow("beyond 64 bits") << "18446744073709551616" << QVariant("18446744073709551616");
        QTest::newRow("1.50") << "1.50" << QVariant(1.5);
        QTest::newRow("-0.25") << "-0.25" << QVariant(-0.25);
        // Recognition is stricter than loading into a double property: "1e5" stays text here but
        // gives 100000 for Ratio. A leading plus sign, or a dot without digits on both sides, also
        // leaves the value as text.
        QTest::newRow("1e5") << "1e5" << QVariant("1e5");
        QTest::newRow("+3") << "+3" << QVariant("+3");
        QTest::newRow(".5") << ".5" << QVariant(".5");
        QTest::newRow("3.") << "3." << QVariant("3.");
        QTest::newRow("1.2.3") << "1.2.3" << QVariant("1.2.3");
        QTest::newRow("12abc") << "12abc" << QVariant("12abc");
        QTest::newRow("-") << "-" << QVariant("-");
        QTest::newRow("tru") << "tru" << QVariant("tru");
        // Digits from other scripts do not count as numbers, even though Unicode classes them as
        // digits.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣") << QVariant(QString::fromUtf8("٣"));
    }

    void recognition()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        Record r;
        SerializeToXML xml;
        QVERIFY(xml.loadXml(&r, recordXml("<Any>" + text.toUtf8() + "</Any>"), {}));
        COMPARE_VARIANT(r.m_any, expected);
    }

    // Checks the tree before any destination type is known. Attributes and child elements share
    // one map, and comments and loose text beside elements are dropped.
    void treeShapes()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray("<R Name=\"007\"><Count>007</Count><!-- note -->loose text"
                                               "<Ints><int>1</int></Ints><Tags>a</Tags><Tags>b</Tags>"
                                               "<Empty/><Blank>   </Blank><Nested><x>1.50</x></Nested></R>")));
        SerializeToXML xml;
        const QVariantMap tree = xml.parseXml(document.documentElement(), {});
        // Plain text stays a string at this stage, so "007" keeps its zeros. An item inside a
        // typed tag such as <int> is converted at once. Empty and blank elements both become an
        // empty map, which is the same shape as a nested record without properties.
        const QVariantMap expected{{"Name", "007"},
                                   {"Count", "007"},
                                   {"Ints", QVariantList{1}},
                                   {"Tags", QVariantList{"a", "b"}},
                                   {"Empty", QVariantMap()},
                                   {"Blank", QVariantMap()},
                                   {"Nested", QVariantMap{{"x", "1.50"}}}};
        QCOMPARE(tree, expected);
        // Type checks are needed beside the map comparison, which could accept a number in place
        // of its text.
        COMPARE_VARIANT(tree.value("Count"), QVariant("007"));
        COMPARE_VARIANT(tree.value("Ints").toList().first(), QVariant(1));
    }

    void attributes()
    {
        Record r;
        fillRecord(&r);
        SerializeToXML xml;
        // The names apply at every depth checked here: Count and Name move to the root's
        // attributes, and Index moves to an attribute of the nested MainPort.
        QVERIFY(xml.saveXml(&r, path("attributes.xml"), {"Count", "Name", "Index"}));
        QDomDocument document;
        QVERIFY(document.setContent(readAll(path("attributes.xml"))));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.attribute("Count"), QStringLiteral("-12"));
        QCOMPARE(root.attribute("Name"), QStringLiteral("a<b & c"));
        // A value written as an attribute must not appear a second time as an element.
        QVERIFY(root.firstChildElement("Count").isNull());
        QCOMPARE(root.firstChildElement("MainPort").attribute("Index"), QStringLiteral("0"));
        QVERIFY(!root.firstChildElement("Ints").isNull());

        Record copy;
        QVERIFY(xml.loadXml(&copy, path("attributes.xml"), testFactory()));
        QCOMPARE(Serializer::serialize(&copy), Serializer::serialize(&r));

        // The fourth argument turns simple values into attributes without naming them. Lists such
        // as Sizes have no attribute form and remain elements.
        QVERIFY(xml.saveXml(&r, path("all.xml"), {}, true));
        QVERIFY(document.setContent(readAll(path("all.xml"))));
        const QDomElement all = document.documentElement();
        QCOMPARE(all.attribute("Stamp"), QStringLiteral("2024-03-05T14:07:09Z"));
        QCOMPARE(all.attribute("Level"), QStringLiteral("7"));
        QVERIFY(all.firstChildElement("Stamp").isNull());
        QVERIFY(!all.firstChildElement("Sizes").isNull());
        QCOMPARE(all.firstChildElement("Cabinet").attribute("Column"), QStringLiteral("2"));

        // Attributes are never recognised: an untyped property keeps the text.
        Record fromAttributes;
        QVERIFY(xml.loadXml(&fromAttributes, QByteArray("<Record Any=\"007\" Name=\"007\" Count=\"5\"/>"), {}));
        // The same "007" written as element text would load as the int 7; see recognition_data().
        COMPARE_VARIANT(fromAttributes.m_any, QVariant("007"));
        QCOMPARE(fromAttributes.m_name, QStringLiteral("007"));
        QCOMPARE(fromAttributes.m_count, 5);
    }

    void emptyValues()
    {
        Record r;
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&r, path("skip.xml")));
        // The search text has no closing bracket, so it would find <Name>, <Name/> and a Name
        // element with attributes alike.
        QVERIFY(!readAll(path("skip.xml")).contains("<Name"));
        // Leaving out empty values applies to the empty string but not to an empty list, which is
        // still written.
        QVERIFY(readAll(path("skip.xml")).contains(" <Ints/>\n"));
        QVERIFY(xml.saveXml(&r, path("keep.xml"), {}, false, false));
        QVERIFY(readAll(path("keep.xml")).contains(" <Name/>\n"));

        // An element without content is an empty nested record: the property keeps its value.
        Record loaded;
        loaded.m_name = "kept";
        loaded.m_ints = {1, 2};
        // An empty list in the file therefore does not clear the target: m_ints still holds 1 and
        // 2 after loading <Ints/>.
        QVERIFY(xml.loadXml(&loaded, path("keep.xml"), testFactory()));
        QCOMPARE(loaded.m_name, QStringLiteral("kept"));
        QCOMPARE(loaded.m_ints, QList<int>({1, 2}));
        QVERIFY(loaded.children().isEmpty());
    }

    void appendFlows()
    {
        Record base;
        base.m_count = 1;
        SerializeToXML xml;
        // Appending works on the document kept by this serializer from its last save, so the save
        // must come first and the same instance must be used throughout.
        QVERIFY(xml.saveXml(&base, path("append.xml")));
        for (int i = 1; i <= 2; ++i) {
            // appendXml() writes what the object contains, not an element for the object itself.
            // The holder is thus a throwaway parent whose Port lands directly under the root.
            QObject holder;
            auto* port = new Port(&holder);
            port->m_index = i;
            QVERIFY(xml.appendXml(&holder, path("append.xml")));
        }
        Port named;
        named.setObjectName("Extra");
        named.m_index = 9;
        // The named form writes the object itself and takes the element name from objectName(),
        // giving <Extra> instead of <Port>.
        QVERIFY(xml.appendXmlNamed(&named, path("append.xml")));

        const QByteArray bytes = readAll(path("append.xml"));
        QVERIFY2(bytes.endsWith(" <Port>\n  <Index>1</Index>\n  <Kind>0</Kind>\n </Port>\n"
                                " <Port>\n  <Index>2</Index>\n  <Kind>0</Kind>\n </Port>\n"
                                " <Extra>\n  <Index>9</Index>\n  <Kind>0</Kind>\n </Extra>\n</Record>\n"),
                 bytes.constData());

        Serializer::ObjectFactory factory = testFactory();
        // Factory lookup goes by element name, not by class, so the renamed Port needs its own
        // entry.
        factory.insert("Extra", [] { return new Port; });
        Record copy;
        QVERIFY(xml.loadXml(&copy, path("append.xml"), factory));
        const auto ports = copy.findChildren<Port*>();
        QCOMPARE(ports.size(), 3);
        // The loaded tree is a map sorted by key, so Extra is created before the Port elements
        // although it was appended last. The two Port elements share one key and keep their
        // document order.
        QCOMPARE(ports.at(0)->objectName(), QStringLiteral("Extra"));
        QCOMPARE(ports.at(0)->m_index, 9);
        QCOMPARE(ports.at(1)->m_index, 1);
        QCOMPARE(ports.at(2)->m_index, 2);
        QCOMPARE(copy.m_count, 1);
    }

    // A file that already exists on disk does not count as a saved document. A new serializer must
    // refuse both append calls and leave the bytes as they were.
    void appendWithoutSaveIsRefused()
    {
        const QByteArray old = recordXml("<Count>5</Count>");
        QVERIFY(writeAll(path("refused.xml"), old));
        SerializeToXML xml;
        Port port;
        // The message has to be announced before the call that causes it. Qt Test also fails the
        // test if it never arrives, so this line checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing saved yet"));
        QVERIFY(!xml.appendXml(&port, path("refused.xml")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing saved yet"));
        QVERIFY(!xml.appendXmlNamed(&port, path("refused.xml")));
        QCOMPARE(readAll(path("refused.xml")), old);
    }

    void failedWriteKeepsOldFile()
    {
        Record small;
        small.m_count = 5;
        SerializeToXML xml;
        const QString file = path("limited.xml");
        QVERIFY(xml.saveXml(&small, file));
        const QByteArray old = readAll(file);

        Record big;
        big.m_name = QString(4096, QLatin1Char('x'));
        {
            // The limit leaves room for the old document plus 64 bytes, while the 4096-character
            // name needs far more, so both writes below must fail. The block ends the limit before
            // the later append, which has to succeed.
            FileSizeLimit limit(old.size() + 64);
            QVERIFY(limit.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
            QVERIFY(!xml.saveXml(&big, file));
            QCOMPARE(readAll(file), old);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
            // The earlier failed save must not have replaced the old file, and this failed append
            // must not either.
            QVERIFY(!xml.appendXml(&big, file));
            QCOMPARE(readAll(file), old);
        }

        // The failed append left nothing behind in the kept document.
        Port port;
        port.setObjectName("Tail");
        QVERIFY(xml.appendXmlNamed(&port, file));
        const QByteArray bytes = readAll(file);
        // If the failed save or append had stayed in the kept document, the next successful write
        // would bring the long name into the file.
        QVERIFY(!bytes.contains("xxxx"));
        // Properties are written in key order, with upper case before lower case, which is why
        // alpha comes last. The appended Tail follows them just before the root closes.
        QVERIFY(bytes.endsWith(" <Count>5</Count>\n"
                               " <Enabled>false</Enabled>\n"
                               " <Factor>0</Factor>\n"
                               " <Flags/>\n"
                               " <Gains/>\n"
                               " <Huge>0</Huge>\n"
                               " <Ints/>\n"
                               " <Level>0</Level>\n"
                               " <Levels/>\n"
                               " <Offset>0</Offset>\n"
                               " <Ratio>0</Ratio>\n"
                               " <RunMode>0</RunMode>\n"
                               " <Size>0*0</Size>\n"
                               " <Sizes/>\n"
                               " <Tags/>\n"
                               " <Unsigned>0</Unsigned>\n"
                               " <alpha>0</alpha>\n"
                               " <Tail>\n  <Index>0</Index>\n  <Kind>0</Kind>\n </Tail>\n</Record>\n"));
    }

    void oneByteValues()
    {
        Record r;
        // 10 is also the code of a line feed. Written as a character it would be mere white space
        // in the element, so one-byte integers must be written as numbers.
        r.m_level = 10;
        r.m_offset = -128;
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&r, path("bytes.xml")));
        const QByteArray bytes = readAll(path("bytes.xml"));
        QVERIFY(bytes.contains(" <Level>10</Level>\n"));
        QVERIFY(bytes.contains(" <Offset>-128</Offset>\n"));
        Record copy;
        QVERIFY(xml.loadXml(&copy, path("bytes.xml"), {}));
        QCOMPARE(copy.m_level, uchar(10));
        QCOMPARE(copy.m_offset, qint8(-128));
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unclosed") << QByteArray("<Record><Count>5</Count>") << "setContent error:.*on line: 1";
        QTest::newRow("mismatched") << QByteArray("<Record>\n<Count>5</Name>\n</Record>") << "setContent error:.*on line: 2";
        QTest::newRow("empty") << QByteArray() << "setContent error:";
        QTest::newRow("only text") << QByteArray("Count=5") << "setContent error:";
        QTest::newRow("no root element") << QByteArray("<?xml version=\"1.0\"?>\n<!-- nothing -->")
                                         << "setContent error:";
        // The root element is complete and valid before the error, so this row shows that nothing
        // is applied until the whole input has been parsed.
        QTest::newRow("garbage after root") << QByteArray("<Record><Count>5</Count></Record><x>") << "setContent error:";
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, warning);
        Record r;
        fillRecord(&r);
        const QVariantMap before = Serializer::serialize(&r);
        // The child count reveals objects that a failed load created and left under the record.
        const int children = r.findChildren<QObject*>().size();

        SerializeToXML serializer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!serializer.loadXml(&r, xml, testFactory()));
        QCOMPARE(Serializer::serialize(&r), before);
        QCOMPARE(r.findChildren<QObject*>().size(), children);
        // An empty log shows that no setup ran for the failed load.
        QVERIFY(setupLog().isEmpty());

        // The same bytes go through a file as well, so both ways of loading into an object, and
        // the one that creates an object, must reject them.
        QVERIFY(writeAll(path("bad.xml"), xml));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!serializer.loadXml(&r, path("bad.xml"), testFactory()));
        QCOMPARE(Serializer::serialize(&r), before);
        QVERIFY(setupLog().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!serializer.loadXml(path("bad.xml"), testFactory()));
    }

    void unreadableOrMissing()
    {
        Record r;
        r.m_count = 3;
        SerializeToXML xml;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read"));
        QVERIFY(!xml.loadXml(&r, path("missing.xml"), testFactory()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read"));
        // A folder exists but cannot be read as a file, so it must end in the same warning as a
        // missing path.
        QVERIFY(!xml.loadXml(&r, m_dir.path(), testFactory()));
        QCOMPARE(r.m_count, 3);
        QVERIFY(setupLog().isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object"));
        QVERIFY(!xml.loadXml(nullptr, recordXml("<Count>1</Count>"), testFactory()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object"));
        QVERIFY(!xml.saveXml(nullptr, path("none.xml")));
        // The null check has to come before the file is opened, or an empty file would be left
        // behind.
        QVERIFY(!QFile::exists(path("none.xml")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        // Missing parent folders are not created; the save fails instead.
        QVERIFY(!xml.saveXml(&r, path("no/such/folder.xml")));
    }

    void wrongTypeLeavesProperty()
    {
        Record r;
        r.m_count = 3;
        r.m_blob = "old";
        SerializeToXML xml;
        // Text that cannot be converted leaves that one property at its old value. The load still
        // succeeds, and the valid Name beside it is set.
        QVERIFY(xml.loadXml(&r, recordXml("<Count>abc</Count><Blob>%%%</Blob><Name>ok</Name>"), {}));
        QCOMPARE(r.m_count, 3);
        QCOMPARE(r.m_blob, QByteArray("old"));
        QCOMPARE(r.m_name, QStringLiteral("ok"));
    }

    void loadNewObject()
    {
        Record r;
        r.m_count = 8;
        new Port(&r);
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&r, path("new.xml")));

        // The returned object has no parent, so the caller owns it and must delete it; here the
        // unique_ptr does.
        std::unique_ptr<QObject> object(xml.loadXml(path("new.xml"), testFactory()));
        auto* record = qobject_cast<Record*>(object.get());
        QVERIFY(record);
        QVERIFY(!record->parent());
        QCOMPARE(record->m_count, 8);
        QCOMPARE(record->findChildren<Port*>().size(), 1);
        QCOMPARE(setupLog(), QStringList({"Record:"}));

        Serializer::ObjectFactory withoutRecord = testFactory();
        // Here the root name matters, since it is the key for creating the object. A missing entry
        // and an entry that returns null fail with different warnings, so both are checked.
        withoutRecord.remove("Record");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not create"));
        QVERIFY(!xml.loadXml(path("new.xml"), withoutRecord));
        withoutRecord.insert("Record", [] { return nullptr; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("created no"));
        QVERIFY(!xml.loadXml(path("new.xml"), withoutRecord));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read"));
        QVERIFY(!xml.loadXml(path("missing.xml"), testFactory()));
    }
};

// Provides main() with a QCoreApplication, so the test runs without a display. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSerializerXml)
#include "tst_serializer_xml.moc"
