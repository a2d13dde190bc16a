// The process-wide capability collection of the library: loading a folder,
// later files winning, the program group split, the single instance.

#include "DeviceCapabilityCollection.h"

#include "DeviceCapability.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// A null programContent leaves the ProgramProperty group out, while an empty but non-null one
// still writes it with an empty Content. Text goes in unescaped, so names and contents must avoid
// characters such as < and &.
QByteArray capability(int modelId, const QString& name, const QString& programContent = QString())
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Name>" + name.toUtf8()
                     + "</Name>\n <ModelID>" + QByteArray::number(modelId) + "</ModelID>\n";
    if (!programContent.isNull())
        xml += " <ProgramProperty>\n  <Content>" + programContent.toUtf8() + "</Content>\n </ProgramProperty>\n";
    return xml + "</DeviceCapability>\n";
}

// False when the open fails or fewer bytes than given are taken. The local QFile closes on return,
// so the bytes are on disk before a loader reads the folder.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Copies the names out by value, in ascending id order. The map is held in a local so that both
// iterators belong to one container even if the getter returns a copy.
QMap<int, QString> namesOf(const DeviceCapabilityCollection* collection)
{
    QMap<int, QString> names;
    const auto map = collection->getDeviceCapMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        names.insert(it.key(), it.value()->Name);
    return names;
}

} // namespace

// The alias is needed here because the comma inside QPair would split the macro's argument. The
// declaration lets Pairs be a test data column.
Q_DECLARE_METATYPE(Pairs)

class TestHwCapabilities : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void loadsTheFixtureFolder();
    void folderContents_data();
    void folderContents();
    void programGroupSplit_data();
    void programGroupSplit();
    void oneCollectionPerProcess();
};

// Qt Test runs this after each test function and each data row. Without it the next createInstance
// would hand back the previous row's collection and ignore the new folder.
void TestHwCapabilities::cleanup()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestHwCapabilities::loadsTheFixtureFolder()
{
    const QString before = QDir::currentPath();
    DeviceCapabilityCollection* collection =
        DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices/"));
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(collection);
    QCOMPARE(DeviceCapabilityCollection::getInstance(), collection);
    const auto map = collection->getDeviceCapMap();
    // QMap sorts its keys, so this order says nothing about load order. In hex the ids are 0x0101,
    // 0x1103 and 0x6106.
    QCOMPARE(map.keys(), (QList<int>{257, 4355, 24838}));
    QCOMPARE(map.value(257)->Name, QStringLiteral("TS-S4 sending card (rev. B)"));
    QCOMPARE(map.value(4355)->DeviceType, 1);
    // The loaded groups are the ones the record reads through its members.
    QCOMPARE(map.value(24838)->m_sendProperty->objectName(), QStringLiteral("sendProperty"));
    QCOMPARE(map.value(4355)->m_programProperty->ContentPairs,
             (Pairs{{"MCU", "04000000"}, {"FPGA", "04100000"}}));
    QCOMPARE(map.value(4355)->m_selfTestCfg->objectName(), QStringLiteral("SelfTestScreen"));
}

void TestHwCapabilities::folderContents_data()
{
    QTest::addColumn<QStringList>("files"); // "name=modelId:deviceName", or "name=raw text"
    QTest::addColumn<QString>("expected");  // "id:name,..."
    QTest::newRow("empty folder") << QStringList{} << "";
    // Both files hold well-formed capability XML, so only their extensions keep them out.
    QTest::newRow("no xml file") << QStringList{"notes.txt=5:A", "b.json=6:B"} << "";
    QTest::newRow("upper-case extension") << QStringList{"dev.XML=5:A", "ok.xml=6:B"} << "6:B";
    // b.xml is written to disk first and still wins, so the order comes from the names and not
    // from creation.
    QTest::newRow("later name wins") << QStringList{"b.xml=5:Second", "a.xml=5:First"} << "5:Second";
    // 'B' (66) sorts before 'a' (97), so a.xml loads last and wins. An order that ignored case
    // would give "5:upper".
    QTest::newRow("case-sensitive order") << QStringList{"a.xml=5:lower", "B.xml=5:upper"} << "5:lower";
    QTest::newRow("hidden file") << QStringList{".hidden.xml=5:A"} << "";
    // The truncated file still leaves a record, under id 0 with an empty name, and b.xml loads
    // after it.
    QTest::newRow("broken file keeps the rest") << QStringList{"a.xml=raw <DeviceCapability><Name>", "b.xml=7:B"}
                                                << "0:,7:B";
}

void TestHwCapabilities::folderContents()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& file : qAsConst(files)) {
        // "a.xml=5:First" gives the name a.xml and the body 5:First, then id 5 and device name
        // First. Only the first '=' splits, so raw text may contain more of them.
        const QString name = file.section('=', 0, 0);
        const QString body = file.section('=', 1);
        const QByteArray bytes = body.startsWith("raw ")
                                     ? body.mid(4).toUtf8()
                                     : capability(body.section(':', 0, 0).toInt(), body.section(':', 1));
        QVERIFY(writeFile(dir.filePath(name), bytes));
    }
    // A directory whose name fits the pattern is present in each row, even "empty folder", and
    // must not show up in the result.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.xml")));

    const QString before = QDir::currentPath();
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::createInstance(dir.path());
    QCOMPARE(QDir::currentPath(), before);
    QStringList got;
    const QMap<int, QString> names = namesOf(collection);
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        got << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    QCOMPARE(got.join(','), expected);
}

void TestHwCapabilities::programGroupSplit_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<Pairs>("pairs");
    QTest::newRow("empty") << "" << Pairs{};
    QTest::newRow("one pair") << "X#Y" << Pairs{{"X", "Y"}};
    QTest::newRow("empty pieces") << "|X#Y|" << Pairs{{"X", "Y"}};
    // Only pieces with exactly two fields count: B#2#3 has three and C has one, so both are
    // dropped without disturbing A#1.
    QTest::newRow("three fields and one") << "A#1|B#2#3|C" << Pairs{{"A", "1"}};
    // The number of fields decides, not their content: "#" alone splits into two empty fields and
    // is kept.
    QTest::newRow("empty fields kept") << "#|N#" << Pairs{{"", ""}, {"N", ""}};
}

void TestHwCapabilities::programGroupSplit()
{
    QFETCH(QString, content);
    QFETCH(Pairs, pairs);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("p.xml"), capability(9, "P", content)));
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::createInstance(dir.path());
    // The 9 must match the id written above, since value() returns a null pointer for a missing
    // key.
    QCOMPARE(collection->getDeviceCapMap().value(9)->m_programProperty->ContentPairs, pairs);
}

void TestHwCapabilities::oneCollectionPerProcess()
{
    QVERIFY(!DeviceCapabilityCollection::getInstance());
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(writeFile(first.filePath("a.xml"), capability(1, "One")));
    QVERIFY(writeFile(second.filePath("b.xml"), capability(2, "Two")));

    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::createInstance(first.path());
    // While an instance exists the path is ignored: the second folder is not read and the keys
    // stay {1}.
    QCOMPARE(DeviceCapabilityCollection::createInstance(second.path()), collection);
    QCOMPARE(collection->getDeviceCapMap().keys(), QList<int>{1});

    // Adding a folder later adds to the map.
    collection->loadDevicesFromXML(second.path());
    QCOMPARE(namesOf(collection), (QMap<int, QString>{{1, "One"}, {2, "Two"}}));

    // The old pointer dangles from here until it is reassigned below. The repeated call further
    // down checks that deleting with no instance is harmless, which cleanup() also relies on.
    DeviceCapabilityCollection::deleteInstance();
    QVERIFY(!DeviceCapabilityCollection::getInstance());
    DeviceCapabilityCollection::deleteInstance();

    const QString before = QDir::currentPath();
    // A missing folder still yields an instance, with an empty map rather than a null pointer.
    collection = DeviceCapabilityCollection::createInstance(first.filePath("missing"));
    QVERIFY(collection);
    QVERIFY(collection->getDeviceCapMap().isEmpty());
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_GUILESS_MAIN(TestHwCapabilities)
#include "tst_hw_capabilities.moc"
