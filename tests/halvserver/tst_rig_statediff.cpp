// The whole-state comparison the hardware tests use: a change nobody chose,
// a chosen change that did not happen, flash apart from RAM, card patterns.

#include "fixtures/RigStateDiff.h"
#include "fixtures/RigTestSupport.h"

using namespace RigTest;

class TestRigStateDiff : public QObject
{
    Q_OBJECT
private slots:
    void reportsWhatWasNotChosen_data();
    void reportsWhatWasNotChosen();
    void neighbouringFieldsEachChosen();
};

void TestRigStateDiff::reportsWhatWasNotChosen_data()
{
    QTest::addColumn<bool>("saveToFlash");
    QTest::addColumn<QString>("rule"); // "must" or "may" and its target
    QTest::addColumn<QStringList>("want"); // the lines the check reports

    QTest::newRow("exactly the chosen card") << false << QStringLiteral("must net/10.0.0.2,1|0|0|2") << QStringList();
    QTest::newRow("a pattern over the output") << false << QStringLiteral("may net/10.0.0.2,1|0|0|*") << QStringList();
    QTest::newRow("the neighbour changed")
        << false << QStringLiteral("must net/10.0.0.2,1|0|0|1")
        << QStringList{
               QStringLiteral("net/10.0.0.2,1|0|0|2 RAM 0x0a000010..0x0a000011 (0000 -> abcd) changed, not chosen"),
               QStringLiteral("net/10.0.0.2,1|0|0|1 RAM 0x0a000000..0x0a0000ff chosen, unchanged")};
    QTest::newRow("saved though only RAM was chosen")
        << true << QStringLiteral("must net/10.0.0.2,1|0|0|2")
        << QStringList{
               QStringLiteral("net/10.0.0.2,1|0|0|2 flash 0x0a000010..0x0a000011 (0000 -> abcd) changed, not chosen")};
}

void TestRigStateDiff::reportsWhatWasNotChosen()
{
    QFETCH(bool, saveToFlash);
    QFETCH(QString, rule);
    QFETCH(QStringList, want);

    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigStateDiff::Snapshot before = RigStateDiff::take(rig);
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 2);
    QVERIFY(rig.poke(card, 0x0A000010, QByteArray::fromHex("abcd")));
    if (saveToFlash)
        QVERIFY(rig.poke(card, 0x0A000010, QByteArray::fromHex("abcd"), RigStore::Flash));

    RigStateDiff::Expect expect;
    const QString target = rule.section(QLatin1Char(' '), 1);
    if (rule.startsWith(QLatin1String("must")))
        expect.must(target, 0x0A000000, 0x100);
    else
        expect.may(target, 0x0A000000, 0x100);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(rig), expect);
    QCOMPARE(why.isEmpty() ? QStringList() : why.split(QLatin1Char('\n')), want);
}

// Two fields side by side, each chosen by a rule of its own: the run that
// spans both is chosen; a byte beyond them is reported alone.
void TestRigStateDiff::neighbouringFieldsEachChosen()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigStateDiff::Snapshot before = RigStateDiff::take(rig);
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 2);
    QVERIFY(rig.poke(card, 0x0A000010, QByteArray::fromHex("0102030405")));
    RigStateDiff::Expect expect;
    expect.must(card.toString(), 0x0A000010, 2).must(card.toString(), 0x0A000012, 2);
    QCOMPARE(RigStateDiff::check(before, RigStateDiff::take(rig), expect),
             QStringLiteral("net/10.0.0.2,1|0|0|2 RAM 0x0a000014..0x0a000014 (00 -> 05) changed, not chosen"));
}

QTEST_GUILESS_MAIN(TestRigStateDiff)
#include "tst_rig_statediff.moc"
