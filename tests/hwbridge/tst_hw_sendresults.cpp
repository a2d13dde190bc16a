// The result bookkeeping of the multi-device software-space accessors.

#include "HWAccessorResData.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the follow-up requests and answers them as told.
class Accessor : public HWAccessorResData
{
public:
    // Opens an operation: the failures of the previous one are freed before both counts are set,
    // so that neither an old failure nor an old count can leak into the new result.
    void start(int expected)
    {
        deleteSendFailureList();
        m_receivedResultCount = 0;
        m_expectedResultCount = expected;
    }
    // The return value decides the outcome after the last report: true means a follow-up is under
    // way and nothing is announced yet, false lets the announcement go out. In the false case a
    // failure is added first, which is why "follow-up cannot start" expects one failure and no
    // success although both reports were good.
    bool sendNextLoop(SendDataType type) override
    {
        followUps << int(type);
        if (!followUpStarts)
            m_sendFailureList.append(new DataSendRes(4, QStringLiteral("COM5")));
        return followUpStarts;
    }
    // Failures stay in the list after they are announced, so those of the last operation are freed
    // here.
    ~Accessor() override { deleteSendFailureList(); }

    QList<int> followUps;
    bool followUpStarts = true;
};

} // namespace

class TestHwSendResults : public QObject
{
    Q_OBJECT

private slots:
    void reportsAreCounted_data();
    void reportsAreCounted();
    void nextOperationFreesTheFailures();
};

void TestHwSendResults::reportsAreCounted_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("reports"); // one letter per report: o ok, f failure
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("followUpStarts");
    QTest::addColumn<QList<int>>("followUps");
    QTest::addColumn<int>("announced"); // -1: none
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("success");
    // One report comes in although none is expected, and it still has to produce the announcement.
    QTest::newRow("nothing to do") << 0 << "o" << 7 << true << QList<int>{} << 1 << 0 << true;
    QTest::newRow("one failure among three") << 3 << "ofo" << 1 << true << QList<int>{} << 1 << 1 << false;
    // The follow-up takes over, so the last report leads to a recorded request and no signal.
    QTest::newRow("follow-up after the last") << 2 << "oo" << 1 << true << QList<int>{1} << -1 << 0 << true;
    QTest::newRow("follow-up cannot start") << 2 << "oo" << 4 << false << QList<int>{4} << 1 << 1 << false;
    QTest::newRow("one-shot step ends") << 2 << "oo" << 7 << true << QList<int>{} << 1 << 0 << true;
    QTest::newRow("all failed") << 2 << "ff" << 5 << true << QList<int>{} << 1 << 2 << false;
}

void TestHwSendResults::reportsAreCounted()
{
    QFETCH(int, expected);
    QFETCH(QString, reports);
    QFETCH(int, type);
    QFETCH(bool, followUpStarts);
    QFETCH(QList<int>, followUps);
    QFETCH(int, announced);
    QFETCH(int, failures);
    QFETCH(bool, success);

    Accessor accessor;
    accessor.followUpStarts = followUpStarts;
    accessor.start(expected);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    for (int i = 0; i < reports.size(); ++i) {
        // Nothing is announced before the last expected report.
        if (i > 0)
            QCOMPARE(spy.count(), 0);
        // A null pointer reports a success. A failure gets the report's index as port, so "ofo"
        // yields one for COM1.
        accessor.sendResultManagerSignal(reports.at(i) == 'f' ? new DataSendRes(6, QStringLiteral("COM%1").arg(i))
                                                               : nullptr,
                                         SendDataType(type));
    }
    QCOMPARE(accessor.followUps, followUps);
    QCOMPARE(spy.count(), announced < 0 ? 0 : announced);
    if (announced > 0) {
        const auto list = spy.at(0).at(0).value<QList<DataSendRes*>>();
        QCOMPARE(list.size(), failures);
        QCOMPARE(spy.at(0).at(1).toBool(), success);
        // This compares pointers: the signal carries the very objects in the accessor's list, so a
        // receiver may use them only until that list is freed.
        QCOMPARE(list, accessor.sendFailureList());
    }
}

void TestHwSendResults::nextOperationFreesTheFailures()
{
    Accessor accessor;
    accessor.start(1);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.sendResultManagerSignal(new DataSendRes(3, QStringLiteral("COM1")), SoftSpaceWriteStep);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(accessor.sendFailureList().size(), 1);
    QCOMPARE(accessor.sendFailureList().first()->errorType, 3);
    QCOMPARE(accessor.sendFailureList().first()->portName, QStringLiteral("COM1"));
    QVERIFY(!accessor.sendFailureList().first()->sendFlag);

    // The second operation starts with the failure of the first still listed; without the clearing
    // in start(), its one good report would be announced as unsuccessful.
    accessor.start(1);
    QVERIFY(accessor.sendFailureList().isEmpty());
    accessor.sendResultManagerSignal(nullptr, OneShotStep);
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.at(1).at(1).toBool());
}

QTEST_GUILESS_MAIN(TestHwSendResults)
#include "tst_hw_sendresults.moc"
