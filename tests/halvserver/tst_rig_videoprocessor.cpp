// The video processor's block beyond plain memory, in process: U-disk
// playback (status and fast-play step after each operation), presets
// counted from one or, for the models that say so, from zero, and the
// second picture's source set at run time.

#include "fixtures/RigTestSupport.h"

using namespace RigTest;

namespace {

// Start of the block; the tests give registers as offsets from here, so Block + 0x100 is
// 0x02200100.
constexpr quint32 Block = 0x02200000;

// The flag is pasted in as a bare JSON true or false between two pieces of text.
// presetsFromZeroIsABool() relies on the word "true" occurring only there.
QByteArray rigText(bool fromZero)
{
    return QByteArray(R"({ "models": { "vp": { "kind": "videoProcessor", "modelId": "0x1103", "ports": 4,
                                              "presetsFromZero": )")
           + (fromZero ? "true" : "false") + QByteArray(R"( } },
                           "ports": [ { "name": "COM7", "devices": [ { "model": "vp" } ] } ] })");
}

// Writes a single byte, which is how operations and preset numbers are given to the block.
bool write(Rig& rig, quint32 address, quint8 value)
{
    return rig.execute(RigRequest::writeData(QStringLiteral("COM7"), 0, address, QByteArray(1, char(value))))
        .isSuccess();
}

// Hands back the data alone; a read that failed shows up only when the caller compares the bytes.
QByteArray read(Rig& rig, quint32 address, int length)
{
    return rig.execute(RigRequest::readData(QStringLiteral("COM7"), 0, address, length)).data;
}

} // namespace

class TestRigVideoProcessor : public QObject
{
    Q_OBJECT

private slots:
    void playback_data();
    void playback();
    void presetBits_data();
    void presetBits();
    void sourcesAtRunTime();
    void presetsFromZeroIsABool();
};

void TestRigVideoProcessor::playback_data()
{
    QTest::addColumn<QList<int>>("operations");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("step");
    // Operation and status numbers differ for play and pause: operation 1 leads to status 0, and
    // operation 0 to status 1.
    QTest::newRow("play") << QList<int>{1} << 0 << 0;
    QTest::newRow("pause") << QList<int>{1, 0} << 1 << 0;
    QTest::newRow("stop") << QList<int>{1, 2} << 2 << 0;
    QTest::newRow("one fast forward") << QList<int>{3} << 3 << 0;
    QTest::newRow("three fast forwards") << QList<int>{3, 3, 3} << 3 << 2;
    // The step has four values: five operations in a row go 0, 1, 2, 3 and back to 0.
    QTest::newRow("five fast forwards go round") << QList<int>{3, 3, 3, 3, 3} << 3 << 0;
    // A change of direction starts again at step 0 instead of carrying on from the 1 reached by
    // the second fast forward.
    QTest::newRow("rewind after fast forward") << QList<int>{3, 3, 4} << 4 << 0;
    QTest::newRow("next piece keeps the status") << QList<int>{1, 6} << 0 << 0;
}

void TestRigVideoProcessor::playback()
{
    QFETCH(QList<int>, operations);
    Rig rig;
    QVERIFY(rig.load(json(rigText(false))));
    // Operations go to 0x100 one after another, as the outcome depends on those before; status is
    // read from 0x101 and the fast-play step from 0x116.
    for (int operation : operations)
        QVERIFY(write(rig, Block + 0x100, quint8(operation)));
    QTEST(int(quint8(read(rig, Block + 0x101, 1).at(0))), "status");
    QTEST(int(quint8(read(rig, Block + 0x116, 1).at(0))), "step");
}

void TestRigVideoProcessor::presetBits_data()
{
    QTest::addColumn<bool>("fromZero");
    QTest::addColumn<QByteArray>("afterSave");
    // Two bytes hold one bit per saved preset, lowest first. Counted from one, preset 2 is bit 1
    // (0x02); counted from zero it is bit 2 (0x04).
    QTest::newRow("from one: 2 is the second bit") << false << QByteArray::fromHex("0200");
    QTest::newRow("from zero: 2 is the third bit") << true << QByteArray::fromHex("0400");
}

void TestRigVideoProcessor::presetBits()
{
    QFETCH(bool, fromZero);
    Rig rig;
    QVERIFY(rig.load(json(rigText(fromZero))));
    // A write to 0x71 saves the preset with that number, and one to 0x72 further down deletes it.
    QVERIFY(write(rig, Block + 0x71, 2));
    QTEST(read(rig, Block + 0x78, 2), "afterSave");
    // From zero, 15 is the last slot; 16 is none.
    QVERIFY(write(rig, Block + 0x71, 15));
    // The second byte holds bits 8 to 15. Preset 15 is bit 15 (0x80) when counting from zero and
    // bit 14 (0x40) when counting from one.
    QCOMPARE(quint8(read(rig, Block + 0x79, 1).at(0)), quint8(fromZero ? 0x80 : 0x40));
    QVERIFY(write(rig, Block + 0x72, 2));
    QVERIFY(write(rig, Block + 0x72, 15));
    // Deleting has to count the same way as saving, or one of the bits would be left over.
    QCOMPARE(read(rig, Block + 0x78, 2), QByteArray(2, '\0'));
}

void TestRigVideoProcessor::sourcesAtRunTime()
{
    Rig rig;
    QVERIFY(rig.load(json(rigText(true))));
    QString why;
    const RigTarget vp = RigTarget::deviceSpace(QStringLiteral("COM7"), 0);
    QVERIFY2(rig.setStatus(vp, json(R"({"videoBlock": {"source": 32, "signal": true, "backup": false,
                                                      "backSource": 176}})"),
                           &why),
             qPrintable(why));
    QCOMPARE(read(rig, Block + 0x2D, 1), QByteArray(1, char(32)));
    QCOMPARE(read(rig, Block + 0x31, 1), QByteArray(1, char(176)));
    // Two neighbouring flags in one read: the signal is 1 and the backup 0.
    QCOMPARE(read(rig, Block + 0xEC, 2), QByteArray::fromHex("0100"));
    // Without a back source the second picture's source stays.
    QVERIFY(rig.setStatus(vp, json(R"({"videoBlock": {"source": 16, "signal": false}})"), &why));
    QCOMPARE(read(rig, Block + 0x31, 1), QByteArray(1, char(176)));
    // A source is one byte, so 300 does not fit and the whole call is refused.
    QVERIFY(!rig.setStatus(vp, json(R"({"videoBlock": {"source": 16, "backSource": 300}})"), &why));
}

void TestRigVideoProcessor::presetsFromZeroIsABool()
{
    Rig rig;
    // The text stays valid JSON with a 1 in place of true, so load() can only fail over the type
    // of the value.
    QString text = QString::fromUtf8(rigText(true)).replace(QStringLiteral("true"), QStringLiteral("1"));
    QVERIFY(!rig.load(json(text.toUtf8())));
}

QTEST_MAIN(TestRigVideoProcessor)
#include "tst_rig_videoprocessor.moc"
