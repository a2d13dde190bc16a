// Editing port chains: deleting a cabinet or a line renumbers the chain,
// breaking takes cabinets or one line out, reversing turns lines and runs,
// and one undo brings every record and line back exactly.

#include "WiringTestSupport.h"

#include "DeviceControl.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace wiringtest;

namespace {

// n cabinets in a row wired on device 0, port 0: Connect 0..n-1.
void wiredRow(SceneFixture& f, int n)
{
    for (int i = 0; i < n; ++i)
        f.place(i * 100, 0);
    f.usePort(0, 0);
    f.connect(LeftTopToRightBottom);
}

// The frame of device 0 moved in its edit mode: every cabinet of the frame
// carries the frame's offset.
void shiftFrame(SceneFixture& f, const QPoint& offset)
{
    f.cabinets[0]->getDeviceControl()->setMapPosition(offset);
    for (CabinetControl* cabinet : qAsConst(f.cabinets)) {
        cabinet->getCabinetInfo()->setOffsetX(offset.x());
        cabinet->getCabinetInfo()->setOffsetY(offset.y());
    }
}

QPoint offsetOf(const SceneFixture& f, int i)
{
    const CabinetInfo* info = f.cabinets[i]->getCabinetInfo();
    return QPoint(info->getOffsetX(), info->getOffsetY());
}

// "c1,c3" selects cabinets 1 and 3, "l1" the line leaving cabinet 1.
void selectListed(SceneFixture& f, const QString& listed)
{
    f.scene->clearSelection();
    for (const QString& part : listed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int i = part.mid(1).toInt();
        if (part.startsWith(QLatin1Char('c')))
            f.cabinets[i]->setSelected(true);
        else
            f.outLine(i)->setSelected(true);
    }
}

} // namespace

class TestEditorChains : public QObject
{
    Q_OBJECT

private slots:
    void deleteMiddleCabinet();
    void pickedLineUnwiresEverythingBelow();
    void unwiredChainSplit();
    void breakSelection_data();
    void breakSelection();
    void reverse_data();
    void reverse();
    void olderReversalUndoesAfterNewer();
    void ringWalksEnd();
    void halfLineOutlivesItsRemoval();
};

void TestEditorChains::deleteMiddleCabinet()
{
    // H -> P -> X -> N -> M; X is deleted.
    SceneFixture f;
    wiredRow(f, 5);
    const QStringList before = f.snapshot();
    const int count = f.stack()->count();

    f.scene->deleteCabinetItem(f.cabinets[2]);
    QCOMPARE(f.stack()->count(), count + 1);
    QVERIFY(f.cabinets[2]->scene() != f.scene.get());
    QVERIFY(!f.cabinets[2]->hasLine());
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("0,1,3,4"));
    QCOMPARE(QList<int>({f.connectOf(0), f.connectOf(1), f.connectOf(3), f.connectOf(4)}),
             QList<int>({0, 1, 2, 3}));
    const QStringList after = f.snapshot();

    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
    f.stack()->redo();
    QCOMPARE(f.snapshot(), after);
}

void TestEditorChains::pickedLineUnwiresEverythingBelow()
{
    SceneFixture f;
    wiredRow(f, 7);
    const QStringList before = f.snapshot();

    selectListed(f, "l1");
    f.scene->cabinetDelLineAction();
    QCOMPARE(connects(f, 7), QStringLiteral("0,1,-,-,-,-,-"));
    for (int i = 2; i < 7; ++i) {
        QCOMPARE(f.portOf(i), -1);
        QVERIFY(!f.cabinets[i]->hasLine());
    }
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("0,1"));
    const QStringList after = f.snapshot();

    // The cascade is one step: it comes back whole and redoes exactly.
    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
    f.stack()->redo();
    QCOMPARE(f.snapshot(), after);
    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
}

void TestEditorChains::unwiredChainSplit()
{
    SceneFixture f;
    for (int i = 0; i < 6; ++i)
        f.place(i * 100, 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.scene->linkCabinets(f.cabinets[i], f.cabinets[i + 1], true, false));
    QVERIFY(f.scene->linkCabinets(f.cabinets[4], f.cabinets[5], true, false));
    QCOMPARE(f.scene->getChainCounter(), 1);
    const QStringList before = f.snapshot();

    // Split 0-1-2-3 in the middle: the lower part gets a number of its own.
    f.scene->unlinkItem(f.outLine(1), false, false);
    QCOMPARE(f.scene->getChainCounter(), 2);
    QCOMPARE(QList<int>({f.portOf(0), f.portOf(1), f.portOf(2), f.portOf(3)}), QList<int>({0, 0, 2, 2}));
    QCOMPARE(connects(f, 4), QStringLiteral("0,1,0,1"));

    f.stack()->undo();
    QCOMPARE(f.scene->getChainCounter(), 1);
    QCOMPARE(f.snapshot(), before);

    // The only line of a two-cabinet chain: both unwired, counter unchanged.
    f.scene->unlinkItem(f.outLine(4), false, false);
    QCOMPARE(f.scene->getChainCounter(), 1);
    QCOMPARE(f.portOf(4), -1);
    QCOMPARE(f.portOf(5), -1);
    QCOMPARE(connects(f, 6).section(QLatin1Char(','), 4), QStringLiteral("-,-"));
}

void TestEditorChains::breakSelection_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("connects");
    QTest::addColumn<QString>("chain"); // through cabinet 0, or through 1 when 0 left it
    QTest::addColumn<QString>("offDevice");

    QTest::newRow("middle of three") << 3 << "c1" << "0,-,1" << "0,2" << "";
    QTest::newRow("head of three") << 3 << "c0" << "-,0,1" << "1,2" << "";
    QTest::newRow("tail of three") << 3 << "c2" << "0,1,-" << "0,1" << "";
    QTest::newRow("two cabinets of four") << 4 << "c1,c2" << "0,-,-,1" << "0,3" << "";
    QTest::newRow("two lines: the one nearer the head") << 4 << "l2,l1" << "0,1,-,-" << "0,1" << "";
    QTest::newRow("lone wired cabinet leaves its device") << 1 << "c0" << "-" << "0" << "0";
}

void TestEditorChains::breakSelection()
{
    QFETCH(int, length);
    QFETCH(QString, selection);
    QFETCH(QString, connects);
    QFETCH(QString, chain);
    QFETCH(QString, offDevice);

    SceneFixture f;
    wiredRow(f, length);
    shiftFrame(f, QPoint(20, 10));
    const QStringList before = f.snapshot();
    const int count = f.stack()->count();

    selectListed(f, selection);
    f.scene->cabinetDelLineAction();
    QCOMPARE(f.stack()->count(), count + 1);
    QCOMPARE(wiringtest::connects(f, length), connects);
    const int through = chain.section(QLatin1Char(','), 0, 0).toInt();
    QCOMPARE(joined(f.chainThrough(through)), chain);
    for (int i = 0; i < length; ++i) {
        CabinetInfo* info = f.cabinets[i]->getCabinetInfo();
        // A cabinet out of its chain has no offset; one still in it keeps the
        // device's, and so does the frame.
        if (info->getUnConnectID() == 0xFFFF && !f.cabinets[i]->hasLine())
            QCOMPARE(offsetOf(f, i), QPoint(0, 0));
        else if (f.cabinets[i]->hasLine())
            QCOMPARE(offsetOf(f, i), QPoint(20, 10));
        if (f.cabinets[i]->hasLine())
            QCOMPARE(f.cabinets[i]->getDeviceControl()->getMapPosition(), QPoint(20, 10));
        const bool leaves = offDevice.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(QString::number(i));
        QCOMPARE(int(info->getDeviceInfo()->getDeviceID()), leaves ? -1 : 0);
    }

    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
}

void TestEditorChains::reverse_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("chain"); // from the head, after the reversal
    QTest::addColumn<QString>("message");

    const QString notConsecutive = QStringLiteral("反转连线只能操作连续箱体或单个连线。");
    QTest::newRow("cabinets 2,3,4 of six") << 6 << "c2,c3,c4" << "0,1,4,3,2,5" << QString();
    QTest::newRow("whole chain of three") << 3 << "c0,c1,c2" << "2,1,0" << QString();
    QTest::newRow("middle line of four") << 4 << "l1" << "0,2,1,3" << QString();
    QTest::newRow("only line of two") << 2 << "l0" << "1,0" << QString();
    QTest::newRow("cabinets 1 and 3: refused") << 6 << "c1,c3" << "0,1,2,3,4,5" << notConsecutive;
    QTest::newRow("two lines: refused") << 3 << "l0,l1" << "0,1,2" << notConsecutive;
    QTest::newRow("one cabinet: refused") << 3 << "c1" << "0,1,2"
                                          << QStringLiteral("只选中一个箱体不能反转连线。");
}

void TestEditorChains::reverse()
{
    QFETCH(int, length);
    QFETCH(QString, selection);
    QFETCH(QString, chain);
    QFETCH(QString, message);

    SceneFixture f;
    wiredRow(f, length);
    shiftFrame(f, QPoint(20, 10));
    const QStringList before = f.snapshot();
    const int count = f.stack()->count();

    selectListed(f, selection);
    QSignalSpy messages(f.scene.get(), &ScreenScene::updateStatusBarMessage);
    f.scene->revolveLine();

    const QList<int> order = f.chainThrough(0);
    QCOMPARE(joined(order), chain);
    for (int k = 0; k < order.size(); ++k) {
        QCOMPARE(int(f.connectOf(order[k])), k);
        // A reversed chain stays where its device puts it.
        QCOMPARE(offsetOf(f, order[k]), QPoint(20, 10));
        QCOMPARE(f.cabinets[order[k]]->getDeviceControl()->getMapPosition(), QPoint(20, 10));
    }
    if (!message.isEmpty()) {
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), message);
        QCOMPARE(f.stack()->count(), count);
        QCOMPARE(f.snapshot(), before);
        return;
    }
    QCOMPARE(messages.count(), 0);
    QCOMPARE(f.stack()->count(), count + 1);
    const QStringList after = f.snapshot();
    f.stack()->undo();
    QCOMPARE(f.snapshot(), before);
    f.stack()->redo();
    QCOMPARE(f.snapshot(), after);
}

void TestEditorChains::olderReversalUndoesAfterNewer()
{
    SceneFixture f;
    wiredRow(f, 4);
    const QStringList original = f.snapshot();
    selectListed(f, "l1");
    f.scene->revolveLine();
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("0,2,1,3"));
    const QStringList first = f.snapshot();
    selectListed(f, "l0");
    f.scene->revolveLine();
    QCOMPARE(joined(f.chainThrough(0)), QStringLiteral("2,0,1,3"));
    const QStringList second = f.snapshot();

    f.stack()->undo();
    QCOMPARE(f.snapshot(), first);
    f.stack()->undo();
    QCOMPARE(f.snapshot(), original);
    f.stack()->redo();
    f.stack()->redo();
    QCOMPARE(f.snapshot(), second);
}

void TestEditorChains::ringWalksEnd()
{
    // A ring (as a damaged file could hold) must not make the walks endless.
    SceneFixture f;
    wiredRow(f, 3);
    QVERIFY(f.scene->linkCabinets(f.cabinets[2], f.cabinets[0], false, true));
    QCOMPARE(f.scene->getNextCabinets(f.cabinets[0]).size(), 2);
    QCOMPARE(f.scene->getPreviousCabinets(f.cabinets[0]).size(), 2);
    QCOMPARE(f.scene->getLastCabinetOfPort(f.cabinets[0]), static_cast<QGraphicsItem*>(f.cabinets[2]));
}

void TestEditorChains::halfLineOutlivesItsRemoval()
{
    // A line lacking its end cabinet leaves the scene at once, but is only
    // freed with the scene: a command may still point at it.
    QPointer<LineControl> line;
    {
        SceneFixture f;
        f.place(0, 0);
        line = new LineControl(f.cabinets[0], QPointF(500, 500));
        f.scene->addItem(line);
        const int count = f.stack()->count();
        f.scene->unlinkItem(line, false, false);
        QVERIFY(line);
        QVERIFY(!line->scene());
        QCOMPARE(f.stack()->count(), count);
    }
    QVERIFY(!line);
}

QTEST_MAIN(TestEditorChains)
#include "tst_editor_chains.moc"
