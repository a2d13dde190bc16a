// Monitoring values of the rig: the description's "status" form as the
// pollers read it back, changes at run time, derived link bits, and a
// backup cable from a partner on another port.

#include "fixtures/RigTestSupport.h"

#include "RigStatus.h"

using namespace RigTest;

namespace {

QByteArray statusRigText()
{
    return QByteArrayLiteral(R"({
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4,
                "status": { "backupRole": "master", "hwFlag": "0x98", "signal": true } },
        "rc": { "kind": "receiver", "modelId": "0x4101",
                "status": { "temperature": 30, "humidity": 40, "voltage": 5.0, "monitorCard": false,
                            "fpga": { "version": "01.02.0a.10", "remark": "RC" } } }
      },
      "ports": [
        { "name": "COM10", "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] } ] },
        { "name": "COM3",
          "devices": [ { "model": "sc",
                         "chains": [ { "out": 0, "model": "rc", "count": 3,
                                       "backup": { "port": "COM10", "device": 0, "out": 1 } },
                                     { "out": 1, "model": "rc", "count": 1 } ] } ] }
      ],
      "status": [
        { "target": "COM3|0|0|1", "temperature": -22.5,
          "monitorCard": { "temperature": 41, "smoke": true, "fans": [1500, 0, 1500, 1500],
                           "supplies": [12, 12, 5], "door": true },
          "supplyStates": [1, 0, 2, 1], "bitErrors": 10000 },
        { "target": "COM3|0", "backupRole": "slave", "redundant": [0, 3], "selected": 5, "signals": [1, 95] }
      ]
    })");
}

QByteArray read(Rig& rig, const RigRequest& request)
{
    const RigReply reply = rig.execute(request);
    return reply.isSuccess() ? reply.data : QByteArray();
}

} // namespace

class TestRigStatus : public QObject
{
    Q_OBJECT

private slots:
    void cardValuesAsDescribed_data();
    void cardValuesAsDescribed();
    void deviceValuesAsDescribed();
    void runTimeChangeAndLinkBits();
    void backupCableFromAnotherPort();
    void redundancyFollowsThePairs_data();
    void redundancyFollowsThePairs();
    void bitErrorsOnePerRead_data();
    void bitErrorsOnePerRead();
    void badStatusIsRefused_data();
    void badStatusIsRefused();
};

void TestRigStatus::cardValuesAsDescribed_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("expected");
    // model default: 30 degrees, 40 %, 5.0 V, no monitor card
    QTest::newRow("default values") << 0 << 0x0A000000u << 4 << QByteArray::fromHex("803ca8b2");
    QTest::newRow("no monitor card") << 0 << 0x0A000020u << 1 << QByteArray::fromHex("00");
    QTest::newRow("below zero") << 1 << 0x0A000000u << 2 << QByteArray::fromHex("812d");
    QTest::newRow("keeps the model's humidity") << 1 << 0x0A000002u << 1 << QByteArray::fromHex("a8");
    QTest::newRow("monitor card present") << 1 << 0x0A000020u << 1 << QByteArray::fromHex("ff");
    QTest::newRow("monitor temperature, smoke, fans") << 1 << 0x0A000027u << 8
                                                       << QByteArray::fromHex("8052" "00" "81" "9e809e9e");
    QTest::newRow("supplies") << 1 << 0x0A000030u << 4 << QByteArray::fromHex("f8f8b200");
    QTest::newRow("door open") << 1 << 0x0A000041u << 1 << QByteArray::fromHex("01");
    QTest::newRow("supply states") << 1 << 0x14000420u << 4 << QByteArray::fromHex("01000201");
    QTest::newRow("bit errors") << 1 << 0x0200014Bu << 2 << QByteArray::fromHex("1027");
    QTest::newRow("fpga version") << 2 << 0x08000004u << 6 << QByteArray::fromHex("01020a10") + "RC";
    // After the header (length 0), the check bytes a burnt program carries:
    // 0x5555 plus the header's bytes, low byte first.
    QTest::newRow("fpga check bytes") << 2 << 0x08000100u << 3 << QByteArray::fromHex("075600");
}

void TestRigStatus::cardValuesAsDescribed()
{
    QFETCH(int, card);
    QFETCH(quint32, address);
    QFETCH(int, length);
    QFETCH(QByteArray, expected);
    Rig rig;
    QString error;
    QVERIFY2(rig.load(json(statusRigText()), QString(), &error), qPrintable(error));
    QCOMPARE(read(rig, RigRequest::readCard(QStringLiteral("COM3"), 0, 0, quint16(card), address, length)).toHex(),
             expected.toHex());
}

void TestRigStatus::deviceValuesAsDescribed()
{
    Rig rig;
    QVERIFY(rig.load(json(statusRigText())));
    const QString com3 = QStringLiteral("COM3");
    QCOMPARE(read(rig, RigRequest::readData(QStringLiteral("COM10"), 0, RigStatus::BackupRole, 1)).toHex(), QByteArray("5a"));
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, RigStatus::BackupRole, 1)).toHex(), QByteArray("a5"));
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, RigStatus::HwFlag, 1)).toHex(), QByteArray("98"));
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, RigStatus::SignalFlag, 1)).toHex(), QByteArray("01"));
    const QByteArray block = read(rig, RigRequest::readData(com3, 0, RigStatus::SourceBlock, 46));
    QCOMPARE(block.size(), 46);
    QCOMPARE(block.mid(2, 2).toHex(), QByteArray("5a05"));
    QCOMPARE(quint8(block.at(45)), quint8(0x41));
    // Outputs 0 and 3 redundant (fields of value 2); outputs 0 and 1 have a card.
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, 0x0200001E, 2)).toHex(), QByteArray("8203"));
}

void TestRigStatus::runTimeChangeAndLinkBits()
{
    Rig rig;
    QVERIFY(rig.load(json(statusRigText())));
    const QString com3 = QStringLiteral("COM3");
    // A hot cabinet with a dead fan.
    QString error;
    QVERIFY2(rig.setStatus(RigTarget::cardSpace(com3, 0, 0, 2),
                           json(R"({ "temperature": 85.5, "monitorCard": { "fans": [1500, 0] } })"), &error),
             qPrintable(error));
    QCOMPARE(read(rig, RigRequest::readCard(com3, 0, 0, 2, 0x0A000000, 2)).toHex(), QByteArray("80ab"));
    QCOMPARE(read(rig, RigRequest::readCard(com3, 0, 0, 2, 0x0A00002B, 4)).toHex(), QByteArray("9e800000"));
    QVERIFY(!rig.setStatus(RigTarget::cardSpace(com3, 0, 0, 9), json(R"({ "temperature": 1 })"), &error));
    QVERIFY(error.contains(QLatin1String("no target")));

    // Cut before the first card of output 1: its link bit goes.
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, 0x0200001F, 1)).toHex(), QByteArray("03"));
    QVERIFY(rig.armFault(json(R"({ "kind": "dead", "select": { "target": "COM3|0|1|0" } })")) > 0);
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, 0x0200001F, 1)).toHex(), QByteArray("01"));
    // The 8-byte read of outputs 9-16 holds the link bytes at 6 and 7.
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, 0x02000120, 8)).toHex(), QByteArray("0000000000000000"));
}

void TestRigStatus::backupCableFromAnotherPort()
{
    Rig rig;
    QVERIFY(rig.load(json(statusRigText())));
    QVERIFY(rig.armFault(json(R"({ "kind": "cutAfter", "k": 0, "select": { "target": "COM3|0|0" } })")) > 0);
    // Behind the cut, place 1 answers only over the partner's port.
    QCOMPARE(rig.execute(RigRequest::readCard(QStringLiteral("COM3"), 0, 0, 1, 0x0A000000, 82)).commResult,
             int(RigReply::CommTimeout));
    const QByteArray viaPartner = read(rig, RigRequest::readCard(QStringLiteral("COM10"), 0, 1, 1, 0x0A000000, 2));
    QCOMPARE(viaPartner.toHex(), QByteArray("812d"));
    // The partner's output 1 carries a link now that it reaches cards.
    QCOMPARE(read(rig, RigRequest::readData(QStringLiteral("COM10"), 0, 0x0200001F, 1)).toHex(), QByteArray("03"));
    QVERIFY(rig.dumpText().contains(QLatin1String("via backup COM10|0/1 [1 2]")));
}

namespace {

// Two 8-port cards on COM3: output 0 of card 0 has a backup cable from its
// own output 4, output 1 one from output 1 of card 1; output 2 has none.
QByteArray pairRigText()
{
    return QByteArrayLiteral(R"({
      "models": {
        "sc8": { "kind": "sender", "modelId": "0x0801", "ports": 8 },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "COM3", "devices": [
          { "model": "sc8", "chains": [ { "out": 0, "model": "rc", "count": 1, "backup": { "device": 0, "out": 4 } },
                                        { "out": 1, "model": "rc", "count": 1, "backup": { "device": 1, "out": 1 } },
                                        { "out": 2, "model": "rc", "count": 1 } ] },
          { "model": "sc8", "chains": [ { "out": 3, "model": "rc", "count": 1 } ] } ] }
      ]
    })");
}

} // namespace

void TestRigStatus::redundancyFollowsThePairs_data()
{
    QTest::addColumn<QStringList>("writes"); // "device address hex"
    QTest::addColumn<QString>("fault");
    // Fields of outputs 0-3 and 4-7 of card 0, then of card 1.
    QTest::addColumn<QByteArray>("fields");
    // The hardware table of card 0 with one pair: 0x9A, two devices, card 0's pairs at 9.
    const auto table = [](const char* pair) {
        return QStringLiteral("0 02300000 9a0200090001" "0d0000") + QLatin1String(pair);
    };
    QTest::newRow("nothing configured") << QStringList() << QString() << QByteArray("00000000");
    QTest::newRow("table pair with its cable") << QStringList{table("00000004")} << QString()
                                               << QByteArray("02020000");
    QTest::newRow("table pair without a cable") << QStringList{table("00020006")} << QString()
                                                << QByteArray("00000000");
    const QStringList banks{"0 0200009d 5a", "1 0200009d a5", "1 02000018 80808080", "1 02000098 80808080"};
    QTest::newRow("master/slave banks, cable on output 1") << banks << QString() << QByteArray("08000800");
    QTest::newRow("banks, backup cable missing")
        << banks << QStringLiteral(R"({ "kind": "backupMissing", "select": { "target": "COM3|0|1" } })")
        << QByteArray("00000000");
    QTest::newRow("banks of a slave without a master")
        << QStringList{"1 0200009d a5", "1 02000018 80808080"} << QString() << QByteArray("00000000");
    QTest::newRow("master banks only")
        << QStringList{"0 0200009d 5a", "1 0200009d a5"} << QString() << QByteArray("00000000");
}

// The redundancy field reads 2 while the output is in a pair whose backup
// cable exists, in the 2-byte and in the 8-byte reads.
void TestRigStatus::redundancyFollowsThePairs()
{
    QFETCH(QStringList, writes);
    QFETCH(QString, fault);
    QFETCH(QByteArray, fields);
    Rig rig;
    QString error;
    QVERIFY2(rig.load(json(pairRigText()), QString(), &error), qPrintable(error));
    const QString com3 = QStringLiteral("COM3");
    for (const QString& w : writes) {
        const QStringList part = w.split(QLatin1Char(' '));
        QVERIFY(rig.execute(RigRequest::writeData(com3, quint16(part.at(0).toInt()), part.at(1).toUInt(nullptr, 16),
                                                  QByteArray::fromHex(part.at(2).toLatin1())))
                    .isSuccess());
    }
    if (!fault.isEmpty())
        QVERIFY(rig.armFault(json(fault.toUtf8())) > 0);
    QByteArray got;
    for (quint16 device = 0; device < 2; ++device) {
        got += read(rig, RigRequest::readData(com3, device, 0x0200001E, 2)).left(1).toHex();
        got += read(rig, RigRequest::readData(com3, device, 0x0200009E, 2)).left(1).toHex();
    }
    QCOMPARE(got, fields);
    // The 8-byte read of outputs 9-16 shows nothing for an 8-port card.
    QCOMPARE(read(rig, RigRequest::readData(com3, 0, 0x02000120, 2)).toHex(), QByteArray("0000"));
}

void TestRigStatus::bitErrorsOnePerRead_data()
{
    // Status objects given to card COM3|0|0|2 in turn, before the reads.
    QTest::addColumn<QStringList>("given");
    // Where the reads start and how long they are; the counter sits at 0x0200014B.
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("reads");
    const QString list = QStringLiteral(R"({ "bitErrors": [51, 52, 255] })");
    QTest::newRow("list, round at its end") << QStringList{list} << 0x0200014Bu << 2
                                             << QList<int>{51, 52, 255, 51, 52};
    // A block read around the counter shows the value last answered; none yet: the first.
    QTest::newRow("a wider read takes no value") << QStringList{list} << 0x02000149u << 6 << QList<int>{51, 51, 51};
    QTest::newRow("one value") << QStringList{QStringLiteral(R"({ "bitErrors": 7 })")} << 0x0200014Bu << 2
                               << QList<int>{7, 7};
    QTest::newRow("a value ends the list") << QStringList{list, QStringLiteral(R"({ "bitErrors": 9 })")}
                                           << 0x0200014Bu << 2 << QList<int>{9, 9, 9};
    QTest::newRow("a new list starts at its first")
        << QStringList{list, QStringLiteral(R"({ "bitErrors": [1000, 2] })")} << 0x0200014Bu << 2
        << QList<int>{1000, 2, 1000};
    QTest::newRow("other values leave the list")
        << QStringList{list, QStringLiteral(R"({ "temperature": 40 })")} << 0x0200014Bu << 2
        << QList<int>{51, 52, 255};
}

// The error-rate check reads the counter once per round: each read answers
// the list's next value, from the run-time control as from the description.
void TestRigStatus::bitErrorsOnePerRead()
{
    QFETCH(QStringList, given);
    QFETCH(quint32, address);
    QFETCH(int, length);
    QFETCH(QList<int>, reads);
    Rig rig;
    QVERIFY(rig.load(json(statusRigText())));
    const QString com3 = QStringLiteral("COM3");
    const int offset = int(0x0200014Bu - address);
    for (const QString& status : given) {
        QString error;
        QVERIFY2(rig.setStatus(RigTarget::cardSpace(com3, 0, 0, 2), json(status.toUtf8()), &error), qPrintable(error));
    }
    QList<int> got;
    for (int i = 0; i < reads.size(); ++i) {
        const QByteArray data = read(rig, RigRequest::readCard(com3, 0, 0, 2, address, length));
        QCOMPARE(data.size(), length);
        got << (quint8(data.at(offset)) | quint8(data.at(offset + 1)) << 8);
    }
    QCOMPARE(got, reads);
    // A parameter block read afterwards shows the value last answered, twice.
    for (int i = 0; i < 2; ++i) {
        const QByteArray block = read(rig, RigRequest::readCard(com3, 0, 0, 2, 0x02000100, 0x50));
        QCOMPARE(quint8(block.at(0x4B)) | quint8(block.at(0x4C)) << 8, reads.last());
    }
    // The neighbouring card keeps its own counter.
    QCOMPARE(read(rig, RigRequest::readCard(com3, 0, 0, 1, 0x0200014B, 2)).toHex(), QByteArray("1027"));

    // A description's list reads the same way.
    QJsonObject description = json(statusRigText());
    description.insert(QStringLiteral("status"),
                       QJsonArray{json(R"({ "target": "COM3|0|0|0", "bitErrors": [51, 52, 255] })")});
    Rig described;
    QString error;
    QVERIFY2(described.load(description, QString(), &error), qPrintable(error));
    QList<int> firstThree;
    for (int i = 0; i < 3; ++i) {
        const QByteArray counter = read(described, RigRequest::readCard(com3, 0, 0, 0, 0x0200014B, 2));
        firstThree << (counter.isEmpty() ? -1 : int(quint8(counter.at(0))));
    }
    QCOMPARE(firstThree, (QList<int>{51, 52, 255}));
}

void TestRigStatus::badStatusIsRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("why");
    QTest::newRow("too hot") << QByteArray(R"({ "target": "COM3|0|0|0", "temperature": 200 })") << "temperature";
    QTest::newRow("five supply states") << QByteArray(R"({ "target": "COM3|0|0|0", "supplyStates": [1,1,1,1,1] })")
                                        << "supplyStates";
    QTest::newRow("bit errors, empty list") << QByteArray(R"({ "target": "COM3|0|0|0", "bitErrors": [] })")
                                             << "bitErrors";
    QTest::newRow("bit errors, a value too large")
        << QByteArray(R"({ "target": "COM3|0|0|0", "bitErrors": [51, 65536] })") << "bitErrors[1]";
    QTest::newRow("bad role") << QByteArray(R"({ "target": "COM3|0", "backupRole": "boss" })") << "backupRole";
    QTest::newRow("no such card") << QByteArray(R"({ "target": "COM3|0|0|7", "temperature": 20 })") << "no target";
}

void TestRigStatus::badStatusIsRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, why);
    QJsonObject description = json(statusRigText());
    description.insert(QStringLiteral("status"), QJsonArray{json(status)});
    Rig rig;
    QString error;
    QVERIFY(!rig.load(description, QString(), &error));
    QVERIFY2(error.contains(why), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestRigStatus)
#include "tst_rig_status.moc"
