// The pacing worker thread: its signals, where they arrive, and stopping it.

#include "KvThread.h"

#include <QSignalSpy>
#include <QtTest>

using Kv::COMFUN::KvThread;

// Records each doInfo value in arrival order. It lives on the test's thread, so the auto
// connection queues what the worker emits, and onTick runs only once the test processes events.
class TickReceiver : public QObject
{
    Q_OBJECT

public:
    QList<bool> ticks;
    // Starts true and can only turn false, so one delivery on a wrong thread is remembered to the
    // end.
    bool allOnOwnThread = true;

public slots:
    void onTick(bool finished)
    {
        allOnOwnThread = allOnOwnThread && QThread::currentThread() == thread();
        ticks.append(finished);
    }
};

class TestKvThread : public QObject
{
    Q_OBJECT

private slots:
    void stoppedRightAfterStart_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::newRow("sleeping") << false;
        QTest::newRow("pumping") << true;
    }
    void stoppedRightAfterStart()
    {
        QFETCH(bool, pump);
        KvThread thread;
        thread.setInterval(10);
        thread.setPumpMode(pump);
        TickReceiver receiver;
        connect(&thread, &KvThread::doInfo, &receiver, &TickReceiver::onTick);
        QSignalSpy begun(&thread, &KvThread::begionRunEvent);
        thread.start();
        thread.stop();
        // Checked with no wait in between: stop() itself must not return before the run has ended.
        QVERIFY(thread.isFinished());
        // Ticks may still be queued here, so this spins the event loop; the empty check comes
        // first because last() needs an element.
        QTRY_VERIFY(!receiver.ticks.isEmpty() && receiver.ticks.last());
        QCOMPARE(begun.count(), 1);
        // With exactly one true, two or more ticks mean at least one false came before it, however
        // early the stop.
        QVERIFY(receiver.ticks.size() >= 2);
        QCOMPARE(receiver.ticks.count(true), 1);
        QVERIFY(!receiver.ticks.first());
        QVERIFY(receiver.allOnOwnThread);
    }

    void ticksKeepComingUntilStopped()
    {
        KvThread thread;
        thread.setInterval(5);
        TickReceiver receiver;
        connect(&thread, &KvThread::doInfo, &receiver, &TickReceiver::onTick);
        thread.start();
        QTRY_VERIFY(receiver.ticks.size() >= 5);
        QVERIFY(!receiver.ticks.contains(true));
        thread.stop();
        QTRY_COMPARE(receiver.ticks.last(), true);
        const int count = receiver.ticks.size();
        // The thread has ended, and what it sent before is delivered: no tick is left to come.
        QVERIFY(thread.wait(30000));
        // Delivers at once whatever is still queued for the receiver, so a late tick would raise
        // the count.
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(receiver.ticks.size(), count);
    }

    // Deleting a running thread waits for it instead of aborting the process.
    void deletedWhileRunning()
    {
        auto* thread = new KvThread;
        thread->setInterval(200);
        QSignalSpy begun(thread, &KvThread::begionRunEvent);
        thread->start();
        QVERIFY(begun.wait(2000));
        QVERIFY(thread->isRunning());
        delete thread;
    }
};

// Creates a QCoreApplication without a GUI, enough for queued signals to be delivered.
QTEST_GUILESS_MAIN(TestKvThread)
#include "tst_kvthread.moc"
