// The bounded wait for a signal: it ends on the signal, on its bound, or at
// once when the signal came while it began or nothing began; it runs the
// event loop only while it waits.

#include "SignalWait.h"

#include <QtTest>

namespace {

// Generous: the waits below end on their signal long before it.
constexpr int Bound = 30000;
// The bound of a wait that must end on it; short, the test waits it out.
constexpr int ShortBound = 20;

// Renames `object` once the event loop runs: objectNameChanged carries the name.
void renameLater(QObject* object, const QString& name)
{
    QTimer::singleShot(0, object, [object, name] { object->setObjectName(name); });
}

} // namespace

class TestSignalWait : public QObject
{
    Q_OBJECT

private slots:
    void endsAsTheSignalComes_data();
    void endsAsTheSignalComes();
    void aSignalWhileItBeginsOrNothingBegunRunsNoLoop_data();
    void aSignalWhileItBeginsOrNothingBegunRunsNoLoop();
    void waitsForOneSignalPerSender();
};

void TestSignalWait::endsAsTheSignalComes_data()
{
    QTest::addColumn<bool>("emits");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("came");
    QTest::newRow("signal within the bound") << true << Bound << true;
    QTest::newRow("signal without a bound") << true << int(SignalWait::NoBound) << true;
    QTest::newRow("silence until the bound") << false << ShortBound << false;
}

void TestSignalWait::endsAsTheSignalComes()
{
    QFETCH(bool, emits);
    QFETCH(int, bound);
    QFETCH(bool, came);
    QObject sender;
    QString seen;
    const bool result = SignalWait::waitFor(
        &sender, &QObject::objectNameChanged, bound,
        [&] {
            if (emits)
                renameLater(&sender, QStringLiteral("answered"));
            return true;
        },
        [&seen](const QString& name) { seen = name; });
    QCOMPARE(result, came);
    QCOMPARE(seen, came ? QStringLiteral("answered") : QString());
    // The wait's connections ended with it.
    sender.setObjectName(QStringLiteral("later"));
    QCOMPARE(seen, came ? QStringLiteral("answered") : QString());
}

void TestSignalWait::aSignalWhileItBeginsOrNothingBegunRunsNoLoop_data()
{
    QTest::addColumn<bool>("emitAtOnce");
    QTest::addColumn<bool>("began");
    QTest::addColumn<bool>("came");
    QTest::newRow("signal while it begins") << true << true << true;
    QTest::newRow("nothing began") << false << false << false;
}

void TestSignalWait::aSignalWhileItBeginsOrNothingBegunRunsNoLoop()
{
    QFETCH(bool, emitAtOnce);
    QFETCH(bool, began);
    QFETCH(bool, came);
    QObject sender;
    // Posted before the wait: it runs only if the wait ran the event loop.
    bool loopRan = false;
    QTimer::singleShot(0, &sender, [&loopRan] { loopRan = true; });
    const bool result = SignalWait::waitFor(&sender, &QObject::objectNameChanged, Bound, [&] {
        if (emitAtOnce)
            sender.setObjectName(QStringLiteral("at once"));
        return began;
    });
    QCOMPARE(result, came);
    QVERIFY(!loopRan);
}

void TestSignalWait::waitsForOneSignalPerSender()
{
    QObject first;
    QObject second;
    QObject third;
    const QList<QObject*> senders{&first, &second, &third};
    int started = 0;
    // All three answer: the wait ends on the last, well inside its bound.
    QCOMPARE(SignalWait::waitForAll(senders, &QObject::objectNameChanged, Bound,
                                    [&] {
                                        ++started;
                                        for (QObject* sender : senders)
                                            renameLater(sender, QStringLiteral("done"));
                                        return true;
                                    }),
             0);
    // One stays silent: the bound ends the wait with it missing.
    QCOMPARE(SignalWait::waitForAll(senders, &QObject::objectNameChanged, ShortBound,
                                    [&] {
                                        ++started;
                                        renameLater(&first, QStringLiteral("again"));
                                        renameLater(&second, QStringLiteral("again"));
                                        return true;
                                    }),
             1);
    QCOMPARE(started, 2);
    // No sender: nothing to wait for, nothing begun.
    QCOMPARE(SignalWait::waitForAll(QList<QObject*>{}, &QObject::objectNameChanged, Bound,
                                    [&] {
                                        ++started;
                                        return true;
                                    }),
             0);
    QCOMPARE(started, 2);
}

QTEST_GUILESS_MAIN(TestSignalWait)
#include "tst_signal_wait.moc"
