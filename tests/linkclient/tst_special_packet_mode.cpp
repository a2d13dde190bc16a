// The special packet mode's road: which proxy call a start and an end take,
// what they carry, and how the server's answer, or its absence, is read.

#include "SpecialPackageRequest.h"
#include "SpecialPacketMode.h"
#include "fixtures/StubProxy.h"

#include <QTest>

#include <optional>

namespace {

// Answers the special packet calls with a chosen code, or leaves the answer
// untouched as an unregistered proxy does; notes what it was asked.
class AnsweringProxy : public StubProxy
{
public:
    std::optional<int> answer;
    QStringList calls;

    bool SendStartRequestSpecialPacke(SpecialPackageRequest* r, int* result) override
    {
        return note(QStringLiteral("start"), r, result);
    }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest* r, int* result) override
    {
        return note(QStringLiteral("end"), r, result);
    }

private:
    bool note(const QString& what, SpecialPackageRequest* r, int* result)
    {
        calls << QStringLiteral("%1 %2,%3").arg(what).arg(r->id()).arg(r->timeOut());
        if (!answer)
            return false;
        *result = *answer;
        return *answer == 1;
    }
};

} // namespace

class TestSpecialPacketMode : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noProxyReachesNothing();
};

void TestSpecialPacketMode::answers_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("code"); // -1: the proxy leaves the answer untouched
    QTest::addColumn<bool>("reached");
    QTest::addColumn<int>("seen");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("start taken") << true << 1 << true << 1 << true;
    QTest::newRow("start refused by the server") << true << 0 << true << 0 << false;
    QTest::newRow("start answered otherwise") << true << 2 << true << 2 << false;
    QTest::newRow("start not sent") << true << -1 << false << 0 << false;
    QTest::newRow("end taken") << false << 1 << true << 1 << true;
    QTest::newRow("end not sent") << false << -1 << false << 0 << false;
}

void TestSpecialPacketMode::answers()
{
    QFETCH(bool, start);
    QFETCH(int, code);
    QFETCH(bool, reached);
    QFETCH(int, seen);
    QFETCH(bool, accepted);

    AnsweringProxy proxy;
    if (code >= 0)
        proxy.answer = code;
    const SpecialPacketMode mode(10, 6);
    const SpecialPacketAnswer answer = start ? mode.start(&proxy) : mode.end(&proxy);

    QCOMPARE(proxy.calls, QStringList{QStringLiteral("%1 10,6").arg(start ? "start" : "end")});
    QCOMPARE(answer.reached, reached);
    QCOMPARE(answer.code, seen);
    QCOMPARE(answer.accepted(), accepted);
}

void TestSpecialPacketMode::noProxyReachesNothing()
{
    const SpecialPacketAnswer answer = SpecialPacketMode(10, 6).start(nullptr);
    QVERIFY(!answer.reached);
    QCOMPARE(answer.code, 0);
    QVERIFY(!answer.accepted());
}

QTEST_GUILESS_MAIN(TestSpecialPacketMode)
#include "tst_special_packet_mode.moc"
