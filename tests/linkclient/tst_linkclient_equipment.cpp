// The equipment table text: records, lines, values and escapes, refilled
// whole by every text.

#include "EquipmentInfo.h"
#include "PaxServerMessageProxy.h"

#include <QTest>

namespace {

// One record: lines 0 and 1 are not read; then port, module id, device
// count, first serial number, package size and, optionally, a spare size.
QString record(const QStringList& values)
{
    // The two opening lines have fixed text, so a test that failed by reading them would find no
    // port or number there.
    QStringList lines{QStringLiteral("<Equipment>"), QStringLiteral("<Info>")};
    for (const QString& v : values)
        lines << QStringLiteral("<v>%1</v>").arg(v);
    // Lines are joined without a trailing newline, so the line count is exactly two plus the
    // number of values: five values give seven lines, six give eight. The table rows rely on this
    // count to reach or miss the optional size line.
    return lines.join(QLatin1Char('\n'));
}

// Expected fields of the first table entry in a data row. It is an aggregate, so Entry{} zeroes
// the numbers and leaves the serial null; rows that expect an empty table use it as a filler that
// is not compared.
struct Entry
{
    ushort moduleId;
    int count;
    QString serial;
    uint size;
};

} // namespace

// QTest stores column values through the meta-type system, so addColumn<Entry> and QFETCH need
// this declaration. It has to stand at global scope, after the complete type and before its first
// use in a column.
Q_DECLARE_METATYPE(Entry)

class TestLinkClientEquipment : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void tableText_data();
    void tableText();
    void refillReplacesEveryEntry();
    void emptyTextEmptiesTheTable();
};

void TestLinkClientEquipment::values_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("has");
    QTest::addColumn<QString>("value");
    QTest::newRow("element") << QStringLiteral("<a>value</a>") << true << QStringLiteral("value");
    // QString compares null and empty as equal, so this row accepts either form for an element
    // with nothing inside.
    QTest::newRow("empty element") << QStringLiteral("<a></a>") << true << QString();
    QTest::newRow("one > and no <") << QStringLiteral("x>rest of it") << true << QStringLiteral("rest of it");
    // The value starts after the first > at index 2 and stops before the last < at index 6, which
    // leaves the characters 3 to 5, "b<c".
    QTest::newRow("up to the last <") << QStringLiteral("<a>b<c<d>e") << true << QStringLiteral("b<c");
    QTest::newRow("no >") << QStringLiteral("plain text") << false << QString();
    QTest::newRow("empty") << QString() << false << QString();
}

void TestLinkClientEquipment::values()
{
    QFETCH(QString, line);
    QFETCH(bool, has);
    QFETCH(QString, value);
    // Preset so that a call which reports success without writing the output fails the comparison
    // below. When no value is expected, the output is not compared.
    QString got = QStringLiteral("untouched");
    QCOMPARE(PaxServerMessageProxy::GetInfo(line, &got), has);
    if (has)
        QCOMPARE(got, value);
}

void TestLinkClientEquipment::tableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<Entry>("first");

    QTest::newRow("full record")
        << record({"COM3", "4660", "2", "SN01", "512"}) << QStringList{"COM3"} << Entry{4660, 2, "SN01", 512};
    QTest::newRow("seven lines, size 0 stays 0")
        << record({"COM3", "1", "1", "S", "0"}) << QStringList{"COM3"} << Entry{1, 1, "S", 0};
    QTest::newRow("eighth line 0 gives 256")
        << record({"COM3", "1", "1", "S", "0", "0"}) << QStringList{"COM3"} << Entry{1, 1, "S", 256};
    QTest::newRow("eighth line used when size is 0")
        << record({"COM3", "1", "1", "S", "0", "1024"}) << QStringList{"COM3"} << Entry{1, 1, "S", 1024};
    QTest::newRow("eighth line ignored when size is set")
        << record({"COM3", "1", "1", "S", "300", "1024"}) << QStringList{"COM3"} << Entry{1, 1, "S", 300};
    // 70000 - 65536 = 4464, so a size that is too large wraps instead of being capped or refused.
    QTest::newRow("size keeps its low 16 bits")
        << record({"COM3", "1", "1", "S", "70000"}) << QStringList{"COM3"} << Entry{1, 1, "S", 4464};
    QTest::newRow("module id keeps its low 16 bits")
        << record({"COM3", "70000", "1", "S", "256"}) << QStringList{"COM3"} << Entry{4464, 1, "S", 256};
    QTest::newRow("not a number reads 0")
        << record({"COM3", "x1", "many", "S", "256"}) << QStringList{"COM3"} << Entry{0, 0, "S", 256};
    // A comma separates records, so a port name has to carry it escaped: *#* becomes a comma and
    // #*# a slash, which turns COM3*#*1#*#2 into COM3,1/2.
    QTest::newRow("escaped port")
        << record({"COM3*#*1#*#2", "1", "1", "S", "256"}) << QStringList{"COM3,1/2"} << Entry{1, 1, "S", 256};
    QTest::newRow("comma alone: two empty records") << QStringLiteral(",") << QStringList() << Entry{};
    // Four values make six lines, one below the seven a record needs. Only that record is dropped;
    // parsing goes on after the comma.
    QTest::newRow("six lines skipped, next record kept")
        << record({"COM1", "1", "1", "S"}) + QLatin1Char(',') + record({"COM2", "2", "2", "T", "128"})
        << QStringList{"COM2"} << Entry{2, 2, "T", 128};
    QTest::newRow("port line without value skipped")
        << QStringLiteral("a\nb\nCOM1\n<m>1</m>\n<c>1</c>\n<s>S</s>\n<z>1</z>") << QStringList() << Entry{};
    // The port and module id 9 are read before the line without > ends the record. The entry still
    // reaches the table, with count 0, a null serial and size 256, although later lines hold
    // usable values.
    QTest::newRow("missing value stops the record, defaults stay")
        << QStringLiteral("a\nb\n<p>COM1</p>\n<m>9</m>\nno value\n<s>S</s>\n<z>1</z>") << QStringList{"COM1"}
        << Entry{9, 0, QString(), 256};
    QTest::newRow("same port twice: the second wins")
        << record({"COM1", "1", "1", "A", "100"}) + QLatin1Char(',') + record({"COM1", "2", "5", "B", "200"})
        << QStringList{"COM1"} << Entry{2, 5, "B", 200};
}

void TestLinkClientEquipment::tableText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ports);
    QFETCH(Entry, first);
    PaxServerMessageProxy proxy;
    // The result is true in every row, including those that leave the table empty; only a text
    // that is itself empty is reported as a failure, as emptyTextEmptiesTheTable shows.
    QVERIFY(proxy.ParseEquipmentTable(text));
    const auto table = proxy.equipmentTable();
    QCOMPARE(table.keys(), ports);
    // Leaves before ports.first(), which must not be called on an empty list.
    if (ports.isEmpty())
        return;
    const QSharedPointer<EquipmentInfo> entry = table.value(ports.first());
    QCOMPARE(entry->moduleID(), first.moduleId);
    QCOMPARE(entry->equipTypeCount(), first.count);
    QCOMPARE(entry->firstSenderSN(), first.serial);
    QCOMPARE(entry->maxCommuPackageSize(), first.size);
    QVERIFY(!entry->bEthenetController());
}

void TestLinkClientEquipment::refillReplacesEveryEntry()
{
    PaxServerMessageProxy proxy;
    QVERIFY(proxy.ParseEquipmentTable(record({"COM1", "1", "1", "A", "100"}) + QLatin1Char(',')
                                      + record({"COM2", "2", "1", "B", "100"})));
    QCOMPARE(proxy.EquipmentTable().size(), 2);
    // COM1 is absent from the second text and must vanish, while COM2 must show the new id and
    // count rather than a merge with the old ones.
    QVERIFY(proxy.ParseEquipmentTable(record({"COM2", "3", "4", "C", "64"})));
    const auto table = proxy.equipmentTable();
    QCOMPARE(table.keys(), QStringList{QStringLiteral("COM2")});
    QCOMPARE(table.value(QStringLiteral("COM2"))->moduleID(), ushort(3));
    QCOMPARE(table.value(QStringLiteral("COM2"))->equipTypeCount(), 4);
}

void TestLinkClientEquipment::emptyTextEmptiesTheTable()
{
    PaxServerMessageProxy proxy;
    QVERIFY(proxy.ParseEquipmentTable(record({"COM1", "1", "1", "A", "100"})));
    // The call reports failure and still empties the table, so a false result does not mean that
    // the earlier entries survive.
    QVERIFY(!proxy.ParseEquipmentTable(QString()));
    QVERIFY(proxy.equipmentTable().isEmpty());
    QVERIFY(proxy.ParseEquipmentTable(record({"COM1", "1", "1", "A", "100"})));
    proxy.ClearEquipmentTable();
    QVERIFY(proxy.equipmentTable().isEmpty());

    // A copy keeps its entries when the table is replaced or emptied.
    const auto own = QSharedPointer<EquipmentInfo>::create();
    own->setModuleID(7);
    proxy.setEquipmentTable({{QStringLiteral("X"), own}});
    // QSharedPointer compares addresses, so this proves that the table holds the very object
    // passed in, not a copy of it.
    QCOMPARE(proxy.EquipmentTable().value(QStringLiteral("X")), own);
    QVERIFY(proxy.ParseEquipmentTable(record({"COM1", "1", "1", "A", "100"})));
    // The copy shares ownership of its entries, which is what keeps COM1 readable after the table
    // has been cleared.
    const EquipmentTableMap held = proxy.equipmentTable();
    proxy.ClearEquipmentTable();
    QCOMPARE(held.value(QStringLiteral("COM1"))->firstSenderSN(), QStringLiteral("A"));
    QCOMPARE(own->moduleID(), ushort(7));
}

QTEST_GUILESS_MAIN(TestLinkClientEquipment)
#include "tst_linkclient_equipment.moc"
