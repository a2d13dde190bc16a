// Rig description: defaults, number and blob forms, refused descriptions,
// the default rig and the equipment table text.

#include "fixtures/RigTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace RigTest;

namespace {

// Opening with WriteOnly empties an existing file but does not create folders, so the parent
// folder must exist first. The check macros return only from this helper: a failure is recorded,
// yet the calling test runs on. The file is closed and flushed when f goes out of scope, so the
// caller can load it straight away.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// The client library's reading of a table text: records at ",", lines at
// line feeds, value = second ">" piece up to its last "<"; line 2 unescaped.
struct TableRecord
{
    QString port;
    // The -1 defaults mean "never filled in". A parsed field that is not a number becomes 0,
    // because toInt() returns 0 on failure.
    int moduleId = -1;
    int count = -1;
    QString firstSN;
    int maxPacket = -1;
};

QVector<TableRecord> readTable(const QString& text)
{
    // "<ModuleID>257</ModuleID>" splits into "<ModuleID", "257</ModuleID" and an empty piece; the
    // second piece cut at its last "<" gives "257". For an empty element the second piece starts
    // with "<", so the cut at 0 gives an empty string.
    const auto value = [](const QString& line) {
        const QStringList pieces = line.split(QLatin1Char('>'));
        // value(1) yields an empty string for a line without ">", where at(1) would assert.
        const QString second = pieces.value(1);
        const int lt = second.lastIndexOf(QLatin1Char('<'));
        return lt < 0 ? second : second.left(lt);
    };
    QVector<TableRecord> out;
    // Splitting at every comma works only because commas inside port names are escaped in the
    // table.
    for (const QString& record : text.split(QLatin1Char(','))) {
        const QStringList lines = record.split(QLatin1Char('\n'));
        // Splitting an empty text still gives one empty record; this check drops it, so an empty
        // table reads as no records.
        if (lines.size() < 7)
            continue;
        TableRecord r;
        r.port = value(lines.at(2)).replace(QLatin1String("*#*"), QLatin1String(",")).replace(QLatin1String("#*#"), QLatin1String("/"));
        r.moduleId = value(lines.at(3)).toInt();
        r.count = value(lines.at(4)).toInt();
        r.firstSN = value(lines.at(5));
        r.maxPacket = value(lines.at(6)).toInt();
        out.append(r);
    }
    return out;
}

} // namespace

// Each test slot builds its own Rig, so faults, pokes and loaded descriptions do not carry over
// from one slot to the next. Qt Test calls a slot named with the suffix _data first and then runs
// the matching slot once per row.
class TestRigDescription : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void threeLineFile();
    void numbersAndBlobs();
    void refused_data();
    void refused();
    void brokenFileKeepsRig();
    void defaultRig();
    void monitorRig();
    void equipmentTable();
    void equipmentTableFollowsDeadDevices();
};

void TestRigDescription::defaults_data()
{
    // The column types must match the QFETCH types in defaults(), and each row must stream its
    // values in column order. Plain string literals are stored as QString, which suits "port",
    // while the description has to be wrapped in QByteArray explicitly.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("maxPacket");
    // The last device's model id and outputs.
    QTest::addColumn<int>("lastModelId");
    QTest::addColumn<int>("lastOutputs");

    // Without a "ports" key the rig still gets one port, COM1, holding one 4-output sending device
    // and a packet limit of 512.
    QTest::newRow("empty object") << QByteArray("{}") << "COM1" << 1 << 0x0101 << 4 << 512 << 0x0101 << 4;
    QTest::newRow("port without devices key") << QByteArray(R"({"ports":[{"name":"A/B,2"}]})") << "A/B,2" << 1
                                              << 0x0101 << 4 << 512 << 0x0101 << 4;
    // The port has no name and so falls back to COM1; "0x400" as a string is read as 1024.
    QTest::newRow("built-in video processor")
        << QByteArray(R"({"ports":[{"devices":[{"model":"videoProcessor"}],"maxPacket":"0x400"}]})") << "COM1" << 1
        << 0x1103 << 4 << 1024 << 0x1103 << 4;
    // Strings are accepted in both bases: "0x6106" is read as hexadecimal and "16" as decimal
    // sixteen.
    QTest::newRow("declared model, hex strings")
        << QByteArray(R"({"models":{"x":{"modelId":"0x6106","ports":"16"}},"ports":[{"devices":[{"model":"x"},{"model":"x"}]}]})")
        << "COM1" << 2 << 0x6106 << 16 << 512 << 0x6106 << 16;
    // Sending cards of two models in one chain: the table names the first.
    QTest::newRow("8- and 16-port cards on one port")
        << QByteArray(R"({"models":{"a":{"modelId":"0x0801","ports":8},"b":{"modelId":"0x6106","ports":16}},)"
                      R"("ports":[{"devices":[{"model":"a"},{"model":"a"},{"model":"b","chains":[{"out":12}]}]}]})")
        << "COM1" << 3 << 0x0801 << 8 << 512 << 0x6106 << 16;
}

void TestRigDescription::defaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, port);
    QFETCH(int, devices);
    QFETCH(int, modelId);
    QFETCH(int, outputs);
    QFETCH(int, maxPacket);
    QFETCH(int, lastModelId);
    QFETCH(int, lastOutputs);

    Rig rig;
    QString error;
    QVERIFY2(rig.load(json(text), QString(), &error), qPrintable(error));
    const RigTopology t = rig.topology();
    QCOMPARE(t.portNames(), QStringList{port});
    QCOMPARE(t.deviceCount(0), devices);
    // The model id is cast because QCOMPARE needs both sides to have the same type, and the column
    // is an int.
    QCOMPARE(int(t.deviceModel(0, 0)->modelId), modelId);
    QCOMPARE(t.deviceModel(0, 0)->outputs, outputs);
    QCOMPARE(t.ports().at(0).maxPacket, maxPacket);
    // With one device, devices - 1 is 0 and this checks the first device again; only the rows with
    // several devices look at another one.
    QCOMPARE(int(t.deviceModel(0, devices - 1)->modelId), lastModelId);
    QCOMPARE(t.deviceModel(0, devices - 1)->outputs, lastOutputs);
    // The table writes the id in decimal, so 0x0101 must appear as 257. For the port with two
    // models, this is the first device's 0x0801, written as 2049.
    QVERIFY(rig.equipmentTableText().contains(QStringLiteral("<ModuleID>%1</ModuleID>").arg(modelId)));
    QVERIFY(t.ports().at(0).devices.at(0).chains.isEmpty());
    QVERIFY(rig.fastMissing());
    QCOMPARE(rig.clockScale(), 1.0);
    // With no chain a card read finds nobody.
    QCOMPARE(rig.execute(RigRequest::readCard(port, 0, 0, 0, 0, 2)).commResult, int(RigReply::CommTimeout));
    // The sending device answers for itself even though no receiving card hangs on it.
    QVERIFY(rig.execute(RigRequest::readData(port, 0, 0x02000000, 4)).isSuccess());
}

// The description names neither a device model, a card model nor an output, so this covers the
// defaults below the port level: a built-in sender with a built-in receiver chain on output 0. A
// count of 2 gives places 0 and 1.
void TestRigDescription::threeLineFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.json"));
    writeFile(path, "{\n  \"ports\": [ { \"name\": \"COM9\", \"devices\": [ { \"chains\": [ { \"count\": 2 } ] } ] } ]\n}\n");
    Rig rig;
    QString error;
    QVERIFY2(rig.load(path, &error), qPrintable(error));
    QCOMPARE(rig.descriptionPath(), path);
    QCOMPARE(rig.topology().reachablePlaces(0, 0, 0), (QVector<int>{0, 1}));
    // The built-in receiver identifies itself through its model id register.
    QCOMPARE(rig.execute(RigRequest::readCard(QStringLiteral("COM9"), 0, 0, 1, 0, 2)).data, QByteArray("\x01\x41", 2));
}

// Covers the accepted spellings of one value (257 against "0x2", "3" against "0x1", hex digits in
// either case with spaces) and the layering of blobs: those of a model apply to every device or
// card of it, those at the top level to a single target.
void TestRigDescription::numbersAndBlobs()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("param.bin")), QByteArray("\xAA\xBB\xCC", 3));
    // writeFile() cannot create the folder, so it has to exist before card.bin is written. Both
    // blob files are named relative to the folder of rig.json.
    QDir(dir.path()).mkdir(QStringLiteral("blobs"));
    writeFile(dir.filePath(QStringLiteral("blobs/card.bin")), QByteArray("\x11\x22", 2));
    const QString path = dir.filePath(QStringLiteral("rig.json"));
    writeFile(path, R"({
      "clock": { "scale": 0.5, "fastMissing": false, "latency": { "baseMs": 2, "bytesPerMs": 100 } },
      "models": {
        "s": { "kind": "sender", "modelId": 257, "ports": "0x2",
               "blobs": [ { "addr": "0x02000000", "file": "param.bin" },
                          { "addr": "0x04008000", "type": 3, "hex": "0a 0B" } ] },
        "r": { "kind": "receiver", "modelId": "0x4509",
               "blobs": [ { "addr": "0x0200000C", "hex": "05" } ] }
      },
      "ports": [ { "name": "P/1,2",
                   "devices": [ { "model": "s", "chains": [ { "out": "0x1", "model": "r", "count": "3" } ] } ] } ],
      "blobs": [ { "target": "P/1,2|0|1|2", "addr": "0x10", "file": "blobs/card.bin" },
                 { "target": "P/1,2|0|sender", "addr": "0x02000001", "hex": "01" } ]
    })");
    Rig rig;
    QString error;
    QVERIFY2(rig.load(path, &error), qPrintable(error));
    const QString port = QStringLiteral("P/1,2");
    QCOMPARE(rig.clockScale(), 0.5);
    QVERIFY(!rig.fastMissing());
    // The per-target blob lands over the model's.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(port, 0), 0x02000000, 4), QByteArray("\xAA\x01\xCC\x00", 4));
    // The blob has "type": 3 and is found only in that space of the device. The third byte was not
    // described and reads as zero.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(port, 0, 3), 0x04008000, 3), QByteArray("\x0A\x0B\x00", 3));
    // The same address in space 0 stays zero, which shows that the type was not ignored.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(port, 0, 0), 0x04008000, 2), QByteArray(2, '\0'));
    for (int card = 0; card < 3; ++card) {
        const RigTarget t = RigTarget::cardSpace(port, 0, 1, card);
        // The model id 0x4509 is read at address 0 with the low byte first, as 09 45.
        QCOMPARE(rig.peek(t, 0, 2), QByteArray("\x09\x45", 2));
        QCOMPARE(rig.peek(t, 0x0200000C, 1), QByteArray("\x05", 1));
        // The target "P/1,2|0|1|2" means port, device 0, output 1, card 2, with the port name
        // unescaped. Cards 0 and 1 share the model but must not receive these bytes.
        QCOMPARE(rig.peek(t, 0x10, 2), card == 2 ? QByteArray("\x11\x22", 2) : QByteArray(2, '\0'));
        // Factory and flash images start as the description.
        QCOMPARE(rig.peek(t, 0, 2, RigStore::Factory), QByteArray("\x09\x45", 2));
        QCOMPARE(rig.peek(t, 0, 2, RigStore::Flash), QByteArray("\x09\x45", 2));
    }
}

// "mentions" is a fragment the error must contain, not the whole message. Rows without "ports"
// rely on the default rig, where COM1|0 exists but has no cards, so each of them fails on the item
// it names.
void TestRigDescription::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("not an object") << QByteArray("[1,2]") << "JSON object";
    QTest::newRow("unknown model") << QByteArray(R"({"ports":[{"devices":[{"model":"nope"}]}]})") << "nope";
    QTest::newRow("receiver as device") << QByteArray(R"({"ports":[{"devices":[{"model":"receiver"}]}]})")
                                        << "no sending-device model";
    QTest::newRow("sender as card") << QByteArray(R"({"ports":[{"devices":[{"chains":[{"model":"sender"}]}]}]})")
                                    << "no receiver model";
    // A default sending device has outputs 0 to 3, so 4 is the first one refused.
    QTest::newRow("output beyond model") << QByteArray(R"({"ports":[{"devices":[{"chains":[{"out":4}]}]}]})")
                                         << "4 outputs";
    QTest::newRow("port twice") << QByteArray(R"({"ports":[{"name":"A"},{"name":"A"}]})") << "twice";
    QTest::newRow("port name breaks the table") << QByteArray(R"({"ports":[{"name":"a<b"}]})") << "name";
    // Unescaping would turn "a#*#b" into "a/b", so such a name could not be told apart after a
    // trip through the table.
    QTest::newRow("port name with escape text") << QByteArray(R"({"ports":[{"name":"a#*#b"}]})") << "name";
    // Only port names are escaped; a comma in the serial would cut its record in two.
    QTest::newRow("serial with comma") << QByteArray(R"({"ports":[{"firstSN":"1,2"}]})") << "firstSN";
    QTest::newRow("bad hex") << QByteArray(R"({"blobs":[{"target":"COM1|0","addr":0,"hex":"0g"}]})") << "hex";
    // The digits are valid here and only the odd length is wrong; the row before has an even
    // length and a bad digit.
    QTest::newRow("odd hex") << QByteArray(R"({"blobs":[{"target":"COM1|0","addr":0,"hex":"abc"}]})") << "hex";
    QTest::newRow("blob without address") << QByteArray(R"({"blobs":[{"target":"COM1|0","hex":"00"}]})") << "addr";
    QTest::newRow("blob for missing card") << QByteArray(R"({"blobs":[{"target":"COM1|0|0|0","addr":0,"hex":"00"}]})")
                                           << "no target";
    QTest::newRow("missing blob file") << QByteArray(R"({"blobs":[{"target":"COM1|0","addr":0,"file":"x.bin"}]})")
                                       << "cannot read";
    // The first chain's backup already ends on output 1, where the second chain wants to start.
    QTest::newRow("two chain ends on one output")
        << QByteArray(R"({"ports":[{"devices":[{"chains":[{"out":0,"backup":{"out":1}},{"out":1}]}]}]})")
        << "two chain ends";
    QTest::newRow("mixed kinds on a port")
        << QByteArray(R"({"ports":[{"devices":[{"model":"sender"},{"model":"videoProcessor"}]}]})") << "port's model";
    QTest::newRow("count not a number") << QByteArray(R"({"ports":[{"devices":[{"chains":[{"count":"many"}]}]}]})")
                                        << "count";
    // 0x100000000 is one past the largest 32-bit address.
    QTest::newRow("address too large") << QByteArray(R"({"blobs":[{"target":"COM1|0","addr":"0x100000000","hex":"00"}]})")
                                       << "addr";
    QTest::newRow("scale out of range") << QByteArray(R"({"clock":{"scale":0}})") << "scale";
    QTest::newRow("unknown fault kind") << QByteArray(R"({"faults":[{"kind":"gremlin"}]})") << "gremlin";
    QTest::newRow("fault on missing card")
        << QByteArray(R"({"faults":[{"kind":"dead","select":{"target":"COM1|0|0|5"}}]})") << "no such";
}

void TestRigDescription::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, mentions);

    Rig rig;
    QVERIFY(rig.load(standard()));
    // The table shows only ports and devices, so a marker in card memory is needed to notice a
    // refused load that resets or replaces the stores.
    rig.poke(RigTarget::cardSpace(PortA, 0, 0, 1), 0x100, QByteArray("kept"));
    const QString table = rig.equipmentTableText();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    writeFile(path, text);
    QString error;
    // Must come before load(). Besides hiding the warning, it makes the test fail if no warning
    // starting with "rig: " is printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^rig: ")));
    QVERIFY(!rig.load(path, &error));
    QVERIFY2(error.contains(mentions), qPrintable(error));
    // Nothing of the refused description is loaded.
    QCOMPARE(rig.equipmentTableText(), table);
    QCOMPARE(rig.peek(RigTarget::cardSpace(PortA, 0, 0, 1), 0x100, 4), QByteArray("kept"));
}

// Three loads fail in turn on the same rig: broken JSON, a missing file, and an object whose blob
// needs a file. After each one the port names of the standard rig must still be there.
void TestRigDescription::brokenFileKeepsRig()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    writeFile(path, "{ \"ports\": [ { \"name\": \"X\" }, ] ");
    Rig rig;
    QVERIFY(rig.load(standard()));
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken JSON at offset")));
    QVERIFY(!rig.load(path, &error));
    QVERIFY2(error.contains(QLatin1String("broken JSON")) && error.contains(path), qPrintable(error));
    QCOMPARE(rig.topology().portNames(), (QStringList{PortA, PortB}));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read")));
    QVERIFY(!rig.load(dir.filePath(QStringLiteral("missing.json")), &error));
    QCOMPARE(rig.topology().portNames(), (QStringList{PortA, PortB}));

    // A description given as an object has no folder for relative blob files.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("needs a description folder")));
    QVERIFY(!rig.load(json(R"({"blobs":[{"target":"COM1|0","addr":0,"file":"x.bin"}]})"), QString(), &error));
    QVERIFY2(error.contains(QLatin1String("folder")), qPrintable(error));
    QCOMPARE(rig.topology().portNames(), (QStringList{PortA, PortB}));
}

void TestRigDescription::defaultRig()
{
    Rig rig;
    QString error;
    QVERIFY2(rig.load(QStringLiteral(HALVRIG_RIGS_DIR "/default.json"), &error), qPrintable(error));
    const RigTopology t = rig.topology();
    // Checked first because the loop below indexes ports 0 and 1.
    QCOMPARE(t.portNames().size(), 2);
    int sender = -1;
    int vp = -1;
    // The order of the two ports is not assumed; the loop finds which index is the sender and
    // which the video processor.
    for (int p = 0; p < 2; ++p) {
        const RigModel* m = t.deviceModel(p, 0);
        (m->kind == RigModel::Sender ? sender : vp) = p;
    }
    // If both ports were of one kind, the other index would still be -1. This must pass before
    // either is used as an index.
    QVERIFY(sender >= 0 && vp >= 0);
    // Model ids of the capability fixture folder.
    QCOMPARE(int(t.deviceModel(sender, 0)->modelId), 257);
    QCOMPARE(t.deviceModel(sender, 0)->outputs, 4);
    QCOMPARE(int(t.deviceModel(vp, 0)->modelId), 4355);
    QCOMPARE(t.reachablePlaces(sender, 0, 0).size(), 4);
    QCOMPARE(t.reachablePlaces(sender, 0, 1).size(), 2);
    const QString vpPort = t.portNames().at(vp);
    // The name holds both characters that need escaping, so the comparison with the table record
    // below also tests the round trip.
    QVERIFY(vpPort.contains(QLatin1Char('/')) && vpPort.contains(QLatin1Char(',')));
    const QVector<TableRecord> table = readTable(rig.equipmentTableText());
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.at(vp).port, vpPort);
    QCOMPARE(table.at(vp).moduleId, 4355);
}

// The monitoring rig: a 16-port card whose outputs 8-15 are the backup
// cables of 0-7, a master and backup pair of 4-port cards, a video
// processor; the cards' software spaces hold their screens and pairs.
void TestRigDescription::monitorRig()
{
    Rig rig;
    QString error;
    QVERIFY2(rig.load(QStringLiteral(HALVRIG_RIGS_DIR "/monitor.json"), &error), qPrintable(error));
    const RigTopology t = rig.topology();
    QCOMPARE(t.portNames(), (QStringList{QStringLiteral("COM5"), QStringLiteral("COM6"),
                                         QStringLiteral("net/192.168.0.10,5200")}));
    QCOMPARE(int(t.deviceModel(0, 0)->modelId), 0x6106);
    QCOMPARE(t.deviceModel(0, 0)->outputs, 16);
    for (int p = 0; p < 8; ++p) {
        // Output 0 pairs with 8 and output 7 with 15. The route found from the upper output must
        // be marked as the backup one.
        const RigTopology::Route backup = t.route(0, 0, p + 8);
        QVERIFY2(backup.isValid() && backup.backup, qPrintable(QString::number(p)));
        QCOMPARE(t.reachablePlaces(0, 0, p).size(), 1);
    }
    QCOMPARE(t.deviceCount(1), 2);
    QVERIFY(t.route(1, 1, 0).backup);
    QCOMPARE(int(t.deviceModel(2, 0)->modelId), 0x1103);
    QCOMPARE(rig.peek(RigTarget::deviceSpace(QStringLiteral("COM5"), 0), 0x05065000, 4), QByteArray("REDU"));
    QCOMPARE(rig.peek(RigTarget::deviceSpace(QStringLiteral("COM6"), 0), 0x05065000, 4), QByteArray("REDU"));
    QCOMPARE(rig.peek(RigTarget::deviceSpace(QStringLiteral("COM6"), 0), 0x05000000, 4), QByteArray("KDSD"));
}

// The text is compared exactly, line feeds and separators included. Port A sets no packet limit
// and shows 512; port B sets no serial and still gets an empty element. EquipTypeCount counts
// sending devices, not receiving cards: 2 for port A, although its chains hold nine cards.
void TestRigDescription::equipmentTable()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const QString expected = QStringLiteral(
        "<Index>0</Index>\n"
        "<Kind>sender</Kind>\n"
        "<PortName>net#*#10.0.0.2*#*1</PortName>\n"
        "<ModuleID>257</ModuleID>\n"
        "<EquipTypeCount>2</EquipTypeCount>\n"
        "<FirstSenderSN>SN-1</FirstSenderSN>\n"
        "<MaxCommuPackageSize>512</MaxCommuPackageSize>"
        ","
        "<Index>1</Index>\n"
        "<Kind>videoProcessor</Kind>\n"
        "<PortName>COM7</PortName>\n"
        "<ModuleID>4355</ModuleID>\n"
        "<EquipTypeCount>1</EquipTypeCount>\n"
        "<FirstSenderSN></FirstSenderSN>\n"
        "<MaxCommuPackageSize>1024</MaxCommuPackageSize>");
    QCOMPARE(rig.equipmentTableText(), expected);

    // The expected text equals the rig's own by now, so this checks that readTable() recovers the
    // unescaped names and numbers from it.
    const QVector<TableRecord> table = readTable(expected);
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.at(0).port, PortA);
    QCOMPARE(table.at(0).count, 2);
    QCOMPARE(table.at(0).firstSN, QStringLiteral("SN-1"));
    QCOMPARE(table.at(1).maxPacket, 1024);
}

void TestRigDescription::equipmentTableFollowsDeadDevices()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // "|1" after the port name selects device 1. The returned id is kept to lift this fault later.
    const int second = rig.armFault(json(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|1"}})"));
    QVERIFY(second > 0);
    QVector<TableRecord> table = readTable(rig.equipmentTableText());
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.at(0).count, 1);

    // Device 0 down: the port leaves the table, and device 1 behind it is cut off too.
    QVERIFY(rig.armFault(json(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0"}})")) > 0);
    // Device 1's own fault is lifted while device 0 stays dead, so the timeout at the end can come
    // only from being cut off behind device 0.
    QVERIFY(rig.disarmFault(second));
    table = readTable(rig.equipmentTableText());
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.at(0).port, PortB);
    QCOMPARE(rig.execute(RigRequest::readData(PortA, 1, 0, 1)).commResult, int(RigReply::CommTimeout));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRigDescription)
#include "tst_rig_description.moc"
