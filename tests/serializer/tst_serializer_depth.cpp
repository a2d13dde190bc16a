// Documents and object trees nested deeper than the serialiser's limit:
// refused with a warning on load and on save, in XML and JSON alike, before
// any recursive walk meets them; trees at the limit still go both ways.

#include "SerializeToJson.h"
#include "SerializeToXML.h"
#include "Serializer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// <r> holding `levels - 1` nested <a>, the innermost with one value.
QByteArray nestedXml(int levels)
{
    QByteArray xml = "<r>";
    for (int i = 1; i < levels; ++i)
        xml += "<a>";
    xml += "<v>1</v>";
    for (int i = 1; i < levels; ++i)
        xml += "</a>";
    return xml + "</r>";
}

// The same records as JSON objects, one inside the other.
QByteArray nestedJson(int levels)
{
    QByteArray json;
    for (int i = 1; i < levels; ++i)
        json += "{\"a\":";
    json += "{\"v\":1}";
    for (int i = 1; i < levels; ++i)
        json += "}";
    return json;
}

Serializer::ObjectFactory plainFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("a"), [] { return new QObject; });
    factory.insert(QStringLiteral("r"), [] { return new QObject; });
    return factory;
}

// A chain of `levels` objects, the first one the root. Freed deepest first,
// so that the test's own clean-up never recurses through the chain.
class Chain
{
public:
    explicit Chain(int levels)
    {
        m_objects.reserve(size_t(levels));
        m_objects.push_back(new QObject);
        m_objects.back()->setObjectName(QStringLiteral("r"));
        for (int i = 1; i < levels; ++i) {
            m_objects.push_back(new QObject(m_objects.back()));
            m_objects.back()->setObjectName(QStringLiteral("a"));
        }
    }
    ~Chain()
    {
        for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
            delete *it;
    }
    QObject* root() const { return m_objects.front(); }

private:
    std::vector<QObject*> m_objects;
};

int depthOf(const QObject* object)
{
    int depth = 1;
    while (!object->children().isEmpty()) {
        object = object->children().first();
        ++depth;
    }
    return depth;
}

const QRegularExpression kTooDeep(QStringLiteral("deeper than 256 levels"));

} // namespace

class TestSerializerDepth : public QObject
{
    Q_OBJECT

private slots:
    void loadRefusesDeepDocuments_data();
    void loadRefusesDeepDocuments();
    void loadAcceptsTheLimit();
    void saveRefusesDeepTrees();
    void saveAcceptsTheLimit();
};

void TestSerializerDepth::loadRefusesDeepDocuments_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("warnsDepth");

    // The document that overflowed the stack of the element walk.
    QByteArray a9000 = QByteArray("<a>").repeated(9000) + QByteArray("</a>").repeated(9000);
    QTest::newRow("xml 9000 elements") << "xml" << a9000 << true;
    QTest::newRow("xml one record past the limit") << "xml" << nestedXml(Serializer::MaxDepth + 1) << true;
    // Qt's own JSON reader stops at 1024 levels; the serialiser's limit is lower.
    QTest::newRow("json 9000 objects") << "json" << nestedJson(9000) << false;
    QTest::newRow("json one record past the limit") << "json" << nestedJson(Serializer::MaxDepth + 1) << true;
}

void TestSerializerDepth::loadRefusesDeepDocuments()
{
    QFETCH(QString, form);
    QFETCH(QByteArray, text);
    QFETCH(bool, warnsDepth);

    QObject target;
    target.setObjectName(QStringLiteral("r"));
    if (warnsDepth)
        QTest::ignoreMessage(QtWarningMsg, kTooDeep);
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("JSON parse error")));
    if (form == QLatin1String("xml")) {
        SerializeToXML xml;
        QVERIFY(!xml.loadXml(&target, text, plainFactory()));
    } else {
        QVERIFY(!SerializeToJson::loadJson(&target, text, plainFactory()));
    }
    QVERIFY(target.children().isEmpty());

    if (form == QLatin1String("xml")) {
        // The file form that creates its record refuses the same document.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("deep.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QTest::ignoreMessage(QtWarningMsg, kTooDeep);
        SerializeToXML xml;
        QCOMPARE(xml.loadXml(path, plainFactory()), nullptr);
    }
}

void TestSerializerDepth::loadAcceptsTheLimit()
{
    SerializeToXML xml;
    QObject fromXml;
    QVERIFY(xml.loadXml(&fromXml, nestedXml(Serializer::MaxDepth), plainFactory()));
    QCOMPARE(depthOf(&fromXml), Serializer::MaxDepth);

    QObject fromJson;
    QVERIFY(SerializeToJson::loadJson(&fromJson, nestedJson(Serializer::MaxDepth), plainFactory()));
    QCOMPARE(depthOf(&fromJson), Serializer::MaxDepth);
}

void TestSerializerDepth::saveRefusesDeepTrees()
{
    // A record tree as deep as the one that overflowed the stack on save.
    const Chain chain(6000);
    QTemporaryDir folder;
    const QString xmlPath = folder.filePath(QStringLiteral("deep.xml"));
    const QString jsonPath = folder.filePath(QStringLiteral("deep.json"));
    for (const QString& path : {xmlPath, jsonPath}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }

    SerializeToXML xml;
    QTest::ignoreMessage(QtWarningMsg, kTooDeep);
    QVERIFY(!xml.saveXml(chain.root(), xmlPath));
    QTest::ignoreMessage(QtWarningMsg, kTooDeep);
    QVERIFY(!SerializeToJson::saveJson(chain.root(), jsonPath));
    QByteArray bytes("kept");
    QTest::ignoreMessage(QtWarningMsg, kTooDeep);
    QVERIFY(!SerializeToJson::saveJson(chain.root(), bytes));
    QCOMPARE(bytes, QByteArray("kept"));

    // Refused files keep what they held.
    for (const QString& path : {xmlPath, jsonPath}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }

    // Appending the deep tree to a document saved before is refused too.
    QObject small;
    QVERIFY(xml.saveXml(&small, xmlPath));
    QTest::ignoreMessage(QtWarningMsg, kTooDeep);
    QVERIFY(!xml.appendXmlNamed(chain.root(), xmlPath));
}

void TestSerializerDepth::saveAcceptsTheLimit()
{
    const Chain chain(Serializer::MaxDepth);
    QTemporaryDir folder;
    const QString xmlPath = folder.filePath(QStringLiteral("limit.xml"));
    SerializeToXML xml;
    QVERIFY(xml.saveXml(chain.root(), xmlPath));
    std::unique_ptr<QObject> back(xml.loadXml(xmlPath, plainFactory()));
    QVERIFY(back);
    QCOMPARE(depthOf(back.get()), Serializer::MaxDepth);

    QByteArray json;
    QVERIFY(SerializeToJson::saveJson(chain.root(), json));
    QObject fromJson;
    QVERIFY(SerializeToJson::loadJson(&fromJson, json, plainFactory()));
    QCOMPARE(depthOf(&fromJson), Serializer::MaxDepth);
}

QTEST_GUILESS_MAIN(TestSerializerDepth)
#include "tst_serializer_depth.moc"
