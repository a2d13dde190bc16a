// The restart of sending devices: a write to a model's restart address is
// answered (or times out for a silent restart), then the device and what
// hangs behind it answer nothing for the restart's time, the port drops out
// of the equipment table while its first device is down, and everything
// answers again afterwards. Descriptions that cannot restart are refused.

#include "fixtures/RigTestSupport.h"

using namespace RigTest;

namespace {

// The descriptions in this file spell the same address as JSON text, so a change here has to be
// made there too, or the writes miss the action.
constexpr quint32 Restart = 0x04080000;

// Splices the reply word between quotes and rebootMs in as a bare number, so the "unknown reply"
// style of fault could not be told from a typing slip here: pass only words the rig knows. Both
// devices sit on one port, the first with two cards and the second with one, which lets a restart
// of device 0 show its effect on device 1. The port name has to be the one PortB stands for.
QByteArray description(const QByteArray& reply, int rebootMs)
{
    return QByteArray(R"({
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2,
                "actions": [ { "addr": "0x04080000", "kind": "reboot", "reply": ")")
           + reply + QByteArray(R"(", "rebootMs": )") + QByteArray::number(rebootMs) + QByteArray(R"( } ] },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "COM7",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] },
                       { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] } ] }
      ]
    })");
}

// Probes with a small read at an address well away from the restart address, so asking does not
// itself start a restart. A timeout and an error reply both count as no answer.
bool answers(Rig& rig, int device)
{
    return rig.execute(RigRequest::readData(PortB, quint16(device), 0x02000000, 4)).isSuccess();
}

// Asks the first card on output 0, which both devices have, so one probe serves for either.
bool cardAnswers(Rig& rig, int device)
{
    return rig.execute(RigRequest::readCard(PortB, quint16(device), 0, 0, 0x02000000, 2)).isSuccess();
}

} // namespace

class TestRigReboot : public QObject
{
    Q_OBJECT

private slots:
    void restartSilencesTheDevice_data();
    void restartSilencesTheDevice();
    void otherWritesRestartNothing();
    void refusedDescriptions_data();
    void refusedDescriptions();
};

void TestRigReboot::restartSilencesTheDevice_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("commResult");
    // The live count equals the index of the restarted device, because the devices before it stay
    // up: 0 for device 0, 1 for device 1.
    QTest::addColumn<int>("liveWhileDown");

    QTest::newRow("first device, answered") << QByteArray("ok") << 0 << int(RigReply::CommOk) << 0;
    QTest::newRow("first device, silent") << QByteArray("silent") << 0 << int(RigReply::CommTimeout) << 0;
    QTest::newRow("second device, answered") << QByteArray("ok") << 1 << int(RigReply::CommOk) << 1;
}

void TestRigReboot::restartSilencesTheDevice()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, device);
    QFETCH(int, commResult);
    QFETCH(int, liveWhileDown);

    Rig rig;
    QString error;
    QVERIFY2(rig.load(json(description(reply, 2000)), QString(), &error), qPrintable(error));
    // Everything has to answer first, otherwise a rig that never answered would pass the checks
    // made while the device is down.
    QVERIFY(answers(rig, 0) && answers(rig, 1) && cardAnswers(rig, 0) && cardAnswers(rig, 1));

    RigRequest reset = RigRequest::writeData(PortB, quint16(device), Restart, QByteArray(1, '\0'));
    reset.timeoutMs = 1000;
    QCOMPARE(rig.execute(reset).commResult, commResult);

    // Down: the device, the devices behind it and their cards.
    for (int d = 0; d < 2; ++d) {
        // With device 1 restarting, d = 0 is up and d = 1 is down; with device 0 restarting, both
        // are down.
        const bool up = d < device;
        QCOMPARE(answers(rig, d), up);
        QCOMPARE(cardAnswers(rig, d), up);
    }
    QCOMPARE(rig.topology().liveDeviceCount(0), liveWhileDown);
    // The port stays listed as long as one device is live, so the second-device row still expects
    // COM7 in the table.
    QCOMPARE(rig.equipmentTableText().contains(QStringLiteral("COM7")), liveWhileDown > 0);

    // The 2000 ms restart is passed in two halves on the rig's own clock: after 1000 ms the device
    // is still down, after exactly 2000 ms it answers.
    rig.advanceClock(1000);
    QVERIFY(!answers(rig, device));
    rig.advanceClock(1000);
    QVERIFY(answers(rig, 0) && answers(rig, 1) && cardAnswers(rig, 0) && cardAnswers(rig, 1));
    QCOMPARE(rig.topology().liveDeviceCount(0), 2);
    QVERIFY(rig.equipmentTableText().contains(QStringLiteral("<EquipTypeCount>2</EquipTypeCount>")));
}

void TestRigReboot::otherWritesRestartNothing()
{
    Rig rig;
    QVERIFY(rig.load(json(description("ok", 2000))));
    // Beside the restart address, and a write that only starts behind it.
    QVERIFY(rig.execute(RigRequest::writeData(PortB, 0, Restart + 1, QByteArray(4, '\0'))).isSuccess());
    // Four bytes from Restart - 4 end at 0x0407FFFF, one byte short of the restart address.
    QVERIFY(rig.execute(RigRequest::writeData(PortB, 0, Restart - 4, QByteArray(4, '\0'))).isSuccess());
    // This has to come before the covering write, which takes the same device down.
    QVERIFY(answers(rig, 0));
    // A write that covers it restarts.
    QVERIFY(rig.execute(RigRequest::writeData(PortB, 0, Restart - 2, QByteArray(4, '\0'))).isSuccess());
    // Four bytes from Restart - 2 span 0x0407FFFE to 0x04080001, so the restart address is the
    // third byte written and being inside the range is enough.
    QVERIFY(!answers(rig, 0));
}

void TestRigReboot::refusedDescriptions_data()
{
    // The port lists are empty, so a refusal has to come from reading the model's actions.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("receiver restart") << QByteArray(R"({"models":{"rc":{"kind":"receiver",
        "actions":[{"addr":"0x01000032","kind":"reboot"}]}},"ports":[]})");
    QTest::newRow("unknown reply") << QByteArray(R"({"models":{"sc":{"kind":"sender",
        "actions":[{"addr":"0x04080000","reply":"late"}]}},"ports":[]})");
    QTest::newRow("unknown kind") << QByteArray(R"({"models":{"sc":{"kind":"sender",
        "actions":[{"addr":"0x04080000","kind":"explode"}]}},"ports":[]})");
    QTest::newRow("no address") << QByteArray(R"({"models":{"sc":{"kind":"sender",
        "actions":[{"kind":"reboot"}]}},"ports":[]})");
    QTest::newRow("negative time") << QByteArray(R"({"models":{"sc":{"kind":"sender",
        "actions":[{"addr":"0x04080000","rebootMs":-1}]}},"ports":[]})");
}

void TestRigReboot::refusedDescriptions()
{
    QFETCH(QByteArray, text);
    Rig rig;
    QString error;
    QVERIFY(!rig.load(json(text), QString(), &error));
    // The message must name the entry at fault, so a refusal for some unrelated reason does not
    // pass.
    QVERIFY2(error.contains(QStringLiteral("actions[0]")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestRigReboot)
#include "tst_rig_reboot.moc"
